/*
 * Keeps a coin label in step with the stored amount while it is enabled. Change events lead
 * through CoinsChanged to SetCoins, which writes the label and may pop the icon.
 */
#include "framework/presentation/coins/CoinUpdater.h"

#include "engine/ui/Text.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/animators/Animators.h"
#include "game/hall/config/GameConfig.h"

namespace MirvaneSDKSlim {

using namespace engine;

namespace {

Event<int>& coinEvent()
{
    // Chosen anew at each call, so the config flag must not change between enabling and disabling,
    // or the listener would be removed from the wrong event.
    return GameConfig::Instance()->HUD.IsUseCollectables ? StorageManager::OnCoinsAmountChanged
                                                         : StorageManagerBase::OnCoinsAmountChanged;
}

}  // namespace

void CoinContainer::SetCoins(int i_Value, bool i_PopAnim)
{
    ShowAmount(*m_CoinText, i_Value);
    if (i_PopAnim)
        PopAnim();
}

void CoinContainer::PopAnim()
{
    if (m_IconScaler)
        m_IconScaler->StartAnimation();
}

void CoinContainer::ValidateHook()
{
    FindReference(m_CoinText, this, {"CoinText"});
    FindReference(m_CoinIcon, this, {"CoinIcon"});
    FindReference(m_CoinMoveTarget, this, {"CoinMoveTarget"});
    // The scalers are searched for from the label and the icon, so those have to be found first.
    FindReference(m_TextScaler, m_CoinText);
    FindReference(m_IconScaler, m_CoinIcon);
}

void CoinUpdater::EnableHook()
{
    coinEvent().Add(this, &CoinUpdater::CoinsChanged);
    // Catches up with changes missed while disabled, without a pop, as nothing was earned just
    // now.
    SetCoins(StorageManager::Instance()->CoinsAmount(), false);
}

void CoinUpdater::DisableHook()
{
    coinEvent().Remove(this, &CoinUpdater::CoinsChanged);
}

}  // namespace MirvaneSDKSlim
