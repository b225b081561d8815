#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/Sdk.h"

#include <array>

namespace engine {
class Text;
}

namespace MirvaneSDKSlim {
class ExtendedButton;
class StorageManager;
}  // namespace MirvaneSDKSlim

struct GamePlayVariablesEditor;

enum class e_State {
    Normal,
    RV,  ///< A video or an ad ticket pays.
    Disabled,
    Completed,
};

/// One text in each of a shop button's three looks: the enabled, the video and the disabled one.
class StateTexts {
public:
    static constexpr int c_LOOKS = 3;

    /// The child of each look that holds the text.
    enum eSlot { Title, Price };

    StateTexts() = default;
    StateTexts(const engine::SceneObject* i_Button, eSlot i_Slot, engine::eSearch i_Search = engine::eSearch::All);

    void Set(std::string_view i_Text) const;

private:
    std::array<engine::Ref<engine::Text>, c_LOOKS> m_Texts;
};

/// A button of a stage's shop, whose state the stage's screen chooses. Its object has an ExtendedButton, and as its
/// children the enabled, video and disabled looks and the tutorial's hand. The video look holds an "RV Label" and a
/// "Ticket Label".
class UIButton : public engine::Component {
public:
    e_State State() const { return m_State; }
    void SetState(e_State i_State);
    void SetTutorial(bool i_IsActive) { m_TutorialHand->SetActive(i_IsActive); }

protected:
    virtual void setRefs();
    void EnableHook() override;
    /// The click in the normal state.
    virtual void onClick() {}
    /// A video or a ticket has paid.
    virtual void onRVSuccess() {}
    virtual void purchase() {}

    /// Does nothing while the button is completed.
    void setPrice(int i_Price);

    static sdk::StorageManager* m_StorageManager();
    static const GamePlayVariablesEditor& m_GamePlayVariables();

private:
    void ValidateHook() final { setRefs(); }
    void processClick();
    void startTicketsCooldown();
    void stopTicketCooldown();

    engine::Ref<sdk::ExtendedButton> m_ExtendedButton;
    StateTexts m_PriceTexts;
    engine::Ref<engine::SceneObject> m_EnabledRoot;
    engine::Ref<engine::SceneObject> m_RVsRoot;
    engine::Ref<engine::SceneObject> m_DisabledRoot;
    engine::Ref<engine::SceneObject> m_TutorialHand;
    engine::Ref<engine::SceneObject> m_RvLabel;
    engine::Ref<engine::SceneObject> m_TicketLabel;
    e_State m_State = e_State::Normal;
    bool m_IsTicketCooldown = false;
};
