#pragma once

#include "engine/base/Action.h"
#include "engine/base/Serialize.h"
#include "framework/core/Sdk.h"

namespace MirvaneSDKSlim {

/// Settings that start from the tuning, and that a JSON text can overwrite. Derive from GameDataRemoteSettings.
class GameDataRemoteSettingsBase {
public:
    engine::Action<> OnValueChangedEditorCallback;

    virtual ~GameDataRemoteSettingsBase() = default;

    virtual void LoadFromGameConfiguration() = 0;
    /// Loads the tuning's values, then those of the text, if there is one. The callback is not kept.
    virtual void Init(std::optional<std::string_view> i_JsonString, engine::Action<> i_OnValueChangedCallback = {});
    /// Stops in silence at the first fault, and keeps what it has overwritten until then.
    virtual void SetJson(std::string_view i_JsonString);

    std::string SettingsJsonParsedPretty() const { return fields().Dump(true); }
    void SetSettingsJsonParsedPretty(std::string_view i_JsonString) { SetJson(i_JsonString); }
    std::string SettingsJsonParsedNonPretty() const { return fields().Dump(); }
    void OnValueChangedEditor() {}

private:
    virtual engine::Json fields() const = 0;
    virtual void overwriteFields(const engine::Json& i_Json) = 0;
};

/// Takes the fields from the description of `Settings`, the class that derives from this.
template <class Settings>
class GameDataRemoteSettings : public GameDataRemoteSettingsBase {
    engine::Json fields() const final { return engine::ToJson(static_cast<const Settings&>(*this)); }

    void overwriteFields(const engine::Json& i_Json) final
    {
        engine::ReadJson(i_Json, static_cast<Settings&>(*this), engine::eUnknownKeys::Ignore);
    }
};

}  // namespace MirvaneSDKSlim
