#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace MirvaneSDKSlim {

class ExtendedButton;
enum class ePopupMode;

struct RateUsConsts {
    static constexpr const char* c_RateUsYes = "Yes";
    static constexpr const char* c_RateUsLater = "Later";
    static constexpr const char* c_RateUsNo = "No";
};

/// One look of the prompt. Only the stars are switched while it runs; the rest is painted when it is built.
struct RateUsPopupSchema {
    engine::SpritePtr StarOn;
    engine::SpritePtr StarOff;
    engine::SpritePtr PanelBg;
    engine::SpritePtr TitleBg;
    engine::Color TitleTextColor = engine::c_WHITE;
    engine::SpritePtr YesButtonBg;
    engine::Color YesButtonTextColor = engine::c_WHITE;
};

/// Asks for a rating after the levels that the settings name, once for each, until the player says yes or no.
/// Only a rating with every star lit leads on to the store's page.
class RateUsPopUp final : public engine::Component {
public:
    /// Carries why it was shown ("level_6"), the answer (one of RateUsConsts) and the stars given.
    static inline engine::StaticEvent<const std::string&, const std::string&, int> OnRateUsEvent;

    engine::Ref<engine::Button> ButtonLater;
    engine::Ref<engine::Button> ButtonNo;
    engine::Ref<ExtendedButton> ButtonYes;
    engine::Ref<engine::SceneObject> CanvasRoot;  ///< What is shown and hidden.
    std::vector<RateUsPopupSchema> Schemas;       ///< The looks to choose from.
    RateUsPopupSchema SelectedSchema;
    bool StarsOnByDefault = false;
    // The painted parts of the look.
    engine::Ref<engine::Image> PanelBg;
    engine::Ref<engine::Image> TitleBg;
    engine::Ref<engine::Text> TitleText;
    std::vector<engine::Ref<engine::Image>> Stars;
    std::vector<engine::Ref<engine::Button>> StarsButtons;  ///< Siblings, in the stars' order.
    engine::Ref<engine::Image> YesButtonBg;
    engine::Ref<engine::Text> YesButtonTextColor;
    std::string Message = "This field is missing a reference.";
    bool m_RepaintCanvas = false;

    /// Tells whether the rules let it show.
    bool TryShowRateUsOnSpecificLevel(int i_LevelId, ePopupMode i_PopupMode);
    /// Whatever the rules say.
    void ShowRateUs() { setShown(true); }
    void CloseRateUs() { setShown(false); }
    bool IsShown() const;

    int NumberOfStars() const { return countStars(SelectedSchema.StarOn); }
    bool IsFiveStars() const { return countStars(SelectedSchema.StarOff) == 0; }

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void setShown(bool i_IsShown);
    void lightStars(int i_Count);
    int countStars(const engine::SpritePtr& i_Look) const;

    void onLevelLoaded();
    void onLevelCompleted();
    void onStarClicked(const engine::Button& i_Star);
    void onLater();
    void onNo();
    void onYes();

    bool m_IsShownRateUs = false;  ///< By the last attempt.
    std::string m_ShowReason;
};

}  // namespace MirvaneSDKSlim
