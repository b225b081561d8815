/*
 * Lists the plugin's files and the app identifiers, and on waking asks FB to initialise unless it
 * already reports that it is; the callback passes the readiness on.
 */
#include "services/analytics/modules/Module_Facebook.h"

namespace MirvaneSDKSlim::Analytics {

std::string Module_Facebook::GetFacebookAppIds()
{
    const auto& ids = FacebookSettings::AppIds;
    if (ids.empty())
        return {};
    // The empty list has returned above, so ids[0] exists, and ids[1] is read only when there are
    // at least two.
    return ids.size() == 1 ? ids[0] : ids[0] + " " + ids[1];
}

std::vector<std::string> Module_Facebook::PluginDataPaths() const
{
    return {pluginPath("FacebookSDK"), "/_Project_Specific_Folder/Resources/FacebookSDK",
            "/Plugins/Android/FacebookSDK-android-wrapper-7.19.2.aar",
            "/Plugins/Android/FacebookSDK-android-wrapper-8.1.0.aar",
            "/Plugins/Android/FacebookSDK-android-wrapper-8.1.1.aar"};
}

void Module_Facebook::onServiceAwakeImpl(const InitializationDataBase&)
{
    if (FB::IsInitialized)
        return;
    FB::Init({this, [this] {
                  m_IsModuleInit = FB::IsInitialized;
                  onInitialized();
              }});
}

}  // namespace MirvaneSDKSlim::Analytics
