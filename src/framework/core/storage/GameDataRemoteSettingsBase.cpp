#include "framework/core/storage/GameDataRemoteSettingsBase.h"

#include "engine/base/Errors.h"

namespace MirvaneSDKSlim {

void GameDataRemoteSettingsBase::Init(std::optional<std::string_view> i_JsonString, engine::Action<>)
{
    LoadFromGameConfiguration();
    if (i_JsonString)
        SetJson(*i_JsonString);
}

void GameDataRemoteSettingsBase::SetJson(std::string_view i_JsonString)
{
    try {
        overwriteFields(engine::Json::Parse(i_JsonString));
    } catch (const engine::DataError&) {
        // A bad text from outside must not stop the game: the values in hand will do.
    }
}

}  // namespace MirvaneSDKSlim
