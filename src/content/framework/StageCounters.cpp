/*
 * Each frame, activates only the current coin's holder and copies the first counter's own active
 * flag to the stage part.
 */
#include "content/framework/StageCounters.h"

#include "framework/core/storage/StorageManager.h"

namespace content {

void StageCounters::FrameHook()
{
    const sdk::eCollectableType current = sdk::StorageManager::Instance()->CurrentCoin();
    for (const auto& [coin, holder] : m_Holders)
        holder->SetActive(coin == current);
    m_StagePart->SetActive(m_FirstCoinCounter->IsActiveSelf());
}

}  // namespace content
