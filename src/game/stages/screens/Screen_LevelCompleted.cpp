/*
 * Offers the level reward and sees it through to payment. Enabling fixes the amount, stores it as
 * unclaimed and hands it to both claim buttons. Either claim clears the stored amount, and
 * onClaimFinished then closes the screen after a short delay; the end of closing resets the game.
 * PayUnclaimedReward settles an amount that was left in storage.
 */
#include "game/stages/screens/Screen_LevelCompleted.h"

#include "engine/base/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/collectables/CollectableSender.h"
#include "game/stages/screens/ScreenServices.h"
#include "services/monetisation/rewarded/Button_ClaimMoney_RV.h"

using namespace engine;

namespace {
constexpr int c_REWARD = 100;
/// More than the screen ever offers: a larger stored amount was never earned, and is not paid.
constexpr int c_MOST_UNCLAIMED = c_REWARD;
constexpr float c_CLOSE_DELAY = 0.5f;
}  // namespace

void Screen_LevelCompleted::SetRefs()
{
    MenuScreenBase::SetRefs();
    FindReference(m_ClaimRV, this, {"Claim RV Button"});
    FindReference(m_NoThanks, this, {"No Thanks Button"});
    // The coin sender sits on the same object as the "No thanks" button, hence the same name
    // twice.
    FindReference(m_CoinSender, this, {"No Thanks Button"});
    FindReference(m_NormalAmountMoneyToReceiveText, this, {"Normal Amount to Receive"});
}

void Screen_LevelCompleted::EnableHook()
{
    m_NoThanks->Setup(screens::NoThanksTween(), {this, &Screen_LevelCompleted::OnNoThanksButtonClick});
    // This comes first because the store, the sender and the video button below all read the
    // amount it sets.
    SetNormalAmountMoneyToReceive(c_REWARD);
    // Stored before the player can claim, so a game that ends on this screen still owes the
    // reward.
    s_Unclaimed.Set(m_NormalAmountMoneyToReceive);
    m_CoinSender->Set(m_NormalAmountMoneyToReceive);
    m_ClaimRV->Set(m_NormalAmountMoneyToReceive, {this, &Screen_LevelCompleted::onRVButtonCallback},
                   {this, &Screen_LevelCompleted::onRVClaimSuccess}, {this, &Screen_LevelCompleted::onRVClaimFailed},
                   {this, &Screen_LevelCompleted::onClaimFinished});
    screens::ShowLevelNumber(m_LevelNumber);
    // The effects wake after this hook.
    CallLater("playConfetti", 0, &Screen_LevelCompleted::playConfetti);
}

void Screen_LevelCompleted::OnScreenCloseEnd()
{
    MenuScreenBase::OnScreenCloseEnd();
    sdk::GameManager::Instance()->ResetGame();
}

void Screen_LevelCompleted::SetNormalAmountMoneyToReceive(int i_Amount)
{
    m_NormalAmountMoneyToReceive = i_Amount;
    m_NormalAmountMoneyToReceiveText->SetText(Format("+ {0}", i_Amount));
}

void Screen_LevelCompleted::playConfetti()
{
    for (ParticleSystem* confetti : m_Confetti)
        confetti->Play();
}

void Screen_LevelCompleted::onRVButtonCallback(sdk::eRewardVideoCallResult i_Result)
{
    screens::BlockForVideo(*this, i_Result);
}

void Screen_LevelCompleted::PayUnclaimedReward()
{
    const int amount = s_Unclaimed();
    // Only 1 to 100 is paid. A stored 100 adds 100 cash, while 0, -5 or 250 adds nothing.
    if (amount > 0 && amount <= c_MOST_UNCLAIMED)
        sdk::StorageManager::Instance()->AddCollectable(sdk::eCollectableType::Cash, amount);
    // Cleared whether or not it was paid, so a second call finds 0 and pays nothing.
    s_Unclaimed.Set(0);
}

// The coins are on their way by now.
void Screen_LevelCompleted::onRVClaimSuccess()
{
    // The video claim settles the reward, so the plain amount must not be paid as well at the next
    // start.
    s_Unclaimed.Set(0);
    ResetButtonsState();
    playConfetti();
}

void Screen_LevelCompleted::OnNoThanksButtonClick()
{
    // A tap while the ad is showing is ignored, or the reward could be claimed both ways.
    if (m_ClaimRV->IsShowingAd())
        return;
    ResetButtonsState();
    // Cleared before the coins are sent, so the same reward is not paid again at the next start.
    s_Unclaimed.Set(0);
    m_CoinSender->Send({this, &Screen_LevelCompleted::onClaimFinished});
}

void Screen_LevelCompleted::onClaimFinished()
{
    tween::DelayedCall(this, c_CLOSE_DELAY, {this, [this] { Close(); }});
}
