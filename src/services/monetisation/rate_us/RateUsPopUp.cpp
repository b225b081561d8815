/*
 * Asks for a rating when chosen levels load or are completed, and acts on the answer. Both level
 * events lead to TryShowRateUsOnSpecificLevel, which checks the settings, the stored list of
 * levels already asked and the stored permission. The rating has no variable of its own:
 * lightStars sets the sprites of the star images, and the counts are read back from them. Every
 * answer raises OnRateUsEvent and hides the prompt.
 */
#include "services/monetisation/rate_us/RateUsPopUp.h"

#include "engine/base/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchShield.h"
#include "framework/core/VantaIDs.h"
#include "framework/core/config/GameSettings.h"
#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/core/utils/Utils.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;

namespace MirvaneSDKSlim {

namespace {

const Stored<std::string> k_AskedLevels{"RateUsLevelsBlackList"};
const Stored<bool> k_IsAllowedToShow{"IsAllowedToShow", true};

}  // namespace

void RateUsPopUp::ValidateHook()
{
    lightStars(StarsOnByDefault ? static_cast<int>(Stars.size()) : 0);
}

void RateUsPopUp::EnableHook()
{
    ButtonLater->OnClick.Add(this, &RateUsPopUp::onLater);
    ButtonNo->OnClick.Add(this, &RateUsPopUp::onNo);
    ButtonYes->OnClick.Add(this, &RateUsPopUp::onYes);
    // Unless the stars start lit, yes stays disabled until a star is clicked, so an answer of yes
    // carries a rating.
    ButtonYes->SetInteractable(StarsOnByDefault);
    for (Button* star : StarsButtons)
        star->OnClick.Add(this, [this, star] { onStarClicked(*star); });
    GameManagerBase::OnLevelLoaded.Add(this, &RateUsPopUp::onLevelLoaded);
    GameManagerBase::OnLevelCompleted.Add(this, &RateUsPopUp::onLevelCompleted);
}

void RateUsPopUp::DisableHook()
{
    ButtonLater->OnClick.Remove(this, &RateUsPopUp::onLater);
    ButtonNo->OnClick.Remove(this, &RateUsPopUp::onNo);
    ButtonYes->OnClick.Remove(this, &RateUsPopUp::onYes);
    // The star handlers are lambdas, which cannot be named again for Remove, so every listener on
    // these buttons is dropped.
    for (Button* star : StarsButtons)
        star->OnClick.Clear();
    GameManagerBase::OnLevelLoaded.Remove(this, &RateUsPopUp::onLevelLoaded);
    GameManagerBase::OnLevelCompleted.Remove(this, &RateUsPopUp::onLevelCompleted);
}

bool RateUsPopUp::TryShowRateUsOnSpecificLevel(int i_LevelId, ePopupMode i_PopupMode)
{
    // Cleared first, so that an attempt turned down below leaves it false.
    m_IsShownRateUs = false;
    const RateUsEditor& settings = GameSettings::Instance()->RateUs;
    // The underscores on both sides keep numbers apart: after levels 3 and 12 the list is
    // "_3__12_", in which "_1_" is not found.
    const std::string entry = Format("_{0}_", i_LevelId);
    const bool isDue = settings.IsRateUsEnabled() && i_PopupMode == settings.RateUsPopupMode &&
                       std::ranges::count(settings.RateUsLevels, i_LevelId) > 0;
    if (!isDue || k_AskedLevels().find(entry) != std::string::npos || !k_IsAllowedToShow())
        return false;
    // Noted before the prompt appears, so the level is not asked about again even if the player
    // leaves without answering.
    k_AskedLevels.Set(k_AskedLevels() + entry);
    ShowRateUs();
    m_IsShownRateUs = true;
    m_ShowReason = Format("level_{0}", i_LevelId);
    return m_IsShownRateUs;
}

bool RateUsPopUp::IsShown() const
{
    return CanvasRoot && CanvasRoot->IsActive();
}

void RateUsPopUp::setShown(bool i_IsShown)
{
    if (!CanvasRoot)
        return;
    // It hides at once, over the level's end, whose buttons lie under its own.
    if (!i_IsShown && CanvasRoot->IsActive())
        TouchShield::Raise(*CanvasRoot);
    CanvasRoot->SetActive(i_IsShown);
    // It comes up as a level ends, under a finger that may still be tapping the stage's buttons.
    if (auto* group = CanvasRoot->Get<CanvasGroup>(); group && i_IsShown) {
        // Taps are ignored until the delayed call below switches them back on. A prompt without a
        // CanvasGroup accepts them at once.
        group->SetInteractable(false);
        tween::DelayedCall(this, GameConfig::Instance()->Menus.ScreenFadeInDuration, [group] {
            group->SetInteractable(true);
        }).Id(VantaIDsBase::NoKillOnReset);
    }
}

void RateUsPopUp::lightStars(int i_Count)
{
    // A count of 3 lights indices 0 to 2 and darkens the rest; empty references keep their place
    // in the count.
    for (int i = 0; i < std::ssize(Stars); ++i)
        if (Stars[i])
            Stars[i]->SetSprite(i < i_Count ? SelectedSchema.StarOn : SelectedSchema.StarOff);
}

int RateUsPopUp::countStars(const SpritePtr& i_Look) const
{
    // Stars are told apart by sprite alone, so StarOn and StarOff must differ. An empty reference
    // counts as neither.
    const auto hasLook = [&](const Image* i_Star) { return i_Star && i_Star->GetSprite() == i_Look; };
    return static_cast<int>(std::ranges::count_if(Stars, hasLook));
}

void RateUsPopUp::onLevelLoaded()
{
    TryShowRateUsOnSpecificLevel(StorageManager::Instance()->CurrentLevel(), ePopupMode::LevelLoad);
}

void RateUsPopUp::onLevelCompleted()
{
    TryShowRateUsOnSpecificLevel(StorageManager::Instance()->CurrentLevel(), ePopupMode::LevelComplete);
}

void RateUsPopUp::onStarClicked(const Button& i_Star)
{
    ButtonYes->SetInteractable(true);
    // The sibling index starts at 0, so the third star has index 2 and lights three. This needs
    // the star buttons to be the first children of their parent.
    lightStars(i_Star.Owner()->SiblingIndex() + 1);
}

void RateUsPopUp::onLater()
{
    // The stored permission is left alone, so another level in the settings can ask again.
    OnRateUsEvent(m_ShowReason, RateUsConsts::c_RateUsLater, 0);
    CloseRateUs();
}

void RateUsPopUp::onNo()
{
    // Stored for good, so no later level brings the prompt up by itself; ShowRateUs still can.
    k_IsAllowedToShow.Set(false);
    OnRateUsEvent(m_ShowReason, RateUsConsts::c_RateUsNo, 0);
    CloseRateUs();
}

void RateUsPopUp::onYes()
{
    k_IsAllowedToShow.Set(false);
    OnRateUsEvent(m_ShowReason, RateUsConsts::c_RateUsYes, NumberOfStars());
    // Tests that no star is dark, whatever their number: with four of five lit, one StarOff
    // remains and the store stays closed.
    if (IsFiveStars()) {
        const GeneralEditor& general = GameSettings::Instance()->General;
        Utils::OpenUrlStore(general.GooglePlayId, general.AppStoreId);
    }
    CloseRateUs();
}

}  // namespace MirvaneSDKSlim
