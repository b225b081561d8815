/*
 * Keeps one shared picture in step with the current stage, choosing its sprite when enabled and
 * again at each level load until disabled.
 */
#include "content/kit/StageIcon.h"

#include "content/kit/Currency.h"
#include "engine/base/Format.h"
#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/storage/StorageManager.h"

#include <algorithm>

namespace content {
namespace {

constexpr int c_LAST_MACHINE = 5;

}  // namespace

void StageIcon::ValidateHook()
{
    m_Image = Get<engine::Image>();
}

void StageIcon::EnableHook()
{
    // Levels loaded while it was disabled went unheard, so it catches up here.
    show();
    sdk::GameManagerBase::OnLevelLoaded.Add(this, &StageIcon::show);
}

void StageIcon::DisableHook()
{
    sdk::GameManagerBase::OnLevelLoaded.Remove(this, &StageIcon::show);
}

void StageIcon::show()
{
    const sdk::StorageManager& storage = *sdk::StorageManager::Instance();
    // Sprites count from 0: level 1 gives "icons/machine0", and level 6 or later stays at
    // "icons/machine5".
    const std::string name =
        m_Shows == eShows::Coin
            ? std::string(CurrencyIcon(storage.CurrentCoin()))
            : engine::Format("icons/machine{0}", std::clamp(storage.CurrentLevel() - 1, 0, c_LAST_MACHINE));
    m_Image->SetSprite(engine::Sprite::Load(name));
}

}  // namespace content
