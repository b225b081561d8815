#include "framework/core/utils/Utils.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Managers.h"
#include "platform/device/AddressOpener.h"
#include "services/analytics/AnalyticsManager.h"

using namespace engine;

namespace MirvaneSDKSlim::Utils {
namespace {

PerRun<std::vector<Ref<AudioSource>>> s_MutedSources;

void openStorePage(const std::string& i_GooglePlayId, const std::string& i_Category)
{
    if (i_GooglePlayId.empty())
        return;
    Services::Get<platform::AddressOpener>().Open(GetUrlStore(i_GooglePlayId, {}));
    Managers::Instance()->Analytics->LogEvent(i_Category, i_GooglePlayId, "None", 0);
}

}  // namespace

void MuteAllAudioSources()
{
    for (const auto& source : Scenes::FindAll<AudioSource>()) {
        if (source->IsPlaying() && !source->IsMuted()) {
            source->SetMuted(true);
            s_MutedSources->push_back(source);
        }
    }
}

void UnMuteAllAudioSources()
{
    // Forgetting them keeps a later call from undoing a mute that the player has chosen since.
    for (const auto& source : std::exchange(*s_MutedSources, {}))
        if (source)
            source->SetMuted(false);
}

void OpenUrlStore(const std::string& i_GooglePlayId, const std::string& /*i_AppStoreId*/)
{
    openStorePage(i_GooglePlayId, "OpenStoreURL");
}

void OpenCrossPromoUrlStore(const std::string& i_GooglePlayId, const std::string& /*i_AppStoreId*/)
{
    openStorePage(i_GooglePlayId, "OpenCrossPromoUrlStore");
}

std::string GetUrlStore(const std::string& i_GooglePlayId, const std::string& /*i_AppStoreId*/)
{
    return i_GooglePlayId.empty() ? "" : "market://details?id=" + i_GooglePlayId;
}

Vec3 WorldToUISpace(const Canvas& i_ParentCanvas, const Vec3& i_WorldPos)
{
    return ScreenToUISpace(i_ParentCanvas, Camera::Main()->WorldToScreenPoint(i_WorldPos));
}

Vec3 ScreenToUISpace(const Canvas& i_ParentCanvas, const Vec3& i_ScreenPos)
{
    return i_ParentCanvas.ScreenToWorld(Vec2(i_ScreenPos));
}

SceneObject* InstantiateResourcesObject(const ResourcesObject& i_Object)
{
    return AddModel(Scenes::Root(), i_Object.Path());
}

void SetVertexColor(Color i_Color, Mesh& io_Mesh)
{
    io_Mesh.SetColors(std::vector(io_Mesh.VertexCount(), i_Color));
}

void QuitApplication()
{
    Runtime::RequestQuit();
}

}  // namespace MirvaneSDKSlim::Utils
