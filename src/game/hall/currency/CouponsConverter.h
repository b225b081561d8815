#pragma once

#include "game/hall/pads/ActivatePanel.h"

namespace engine {
class AudioSource;
}

/// Refuses to fill for a player whose coupons would buy nothing.
class CouponsConverterPanel final : public ActivatePanel {
public:
    void Deactivate() { onDeactivate(); }

private:
    const PadData& padData() const override;
    void onActivate() override;
};

/// Turns coupons into cash pickups, one at a time. Each is paid for as it is thrown, so leaving loses nothing.
class CouponsConverter final : public engine::Component {
public:
    /// A batch of at least one unit of cash has started.
    static inline engine::StaticEvent<> OnConvert;

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onActivateComplete();
    void onDeactivate();
    engine::Routine spawnCash(int i_Units);

    engine::Ref<CouponsConverterPanel> m_Panel;
    engine::Ref<engine::SceneObject> m_SpawnPoint;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::RoutineHandle m_SpawnCoroutine;
};
