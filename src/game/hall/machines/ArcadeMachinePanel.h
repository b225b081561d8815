#pragma once

#include "engine/render/Sprite.h"
#include "game/hall/pads/ActivatePanel.h"

/// The pad that leads into a machine. Its full ring starts the transition, behind which the machine is entered.
class ArcadeMachinePanel final : public ActivatePanel {
public:
    /// The ring of any machine's pad is full.
    static inline engine::StaticEvent<> OnComplete;

    void Initialize(engine::SpritePtr i_Preview, std::string_view i_LavelText);

private:
    void ValidateHook() override;
    void onShowDetailed() override;
    void onHideDetailed() override;
    void onPreActivateComplete() override;

    void scaleIncome(float i_Scale, float i_Seconds, engine::eEase i_Ease);

    engine::Ref<engine::SceneObject> m_IncomePanel;
};
