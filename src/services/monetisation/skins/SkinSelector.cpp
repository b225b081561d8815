#include "services/monetisation/skins/SkinSelector.h"

#include "engine/animation/Animator.h"
#include "framework/core/storage/StorageManager.h"
#include "services/monetisation/purchases/iAPManager.h"
#include "services/monetisation/skins/PurchaseSkinButtonHandler.h"
#include "services/monetisation/skins/Skins.h"

void Skin::ValidateHook()
{
    m_Animator = GetInChildren<engine::Animator>();
}

void SkinSelector::ValidateHook()
{
    m_Skins = Owner()->GetAllInChildren<Skin>();
    engine::Require(std::ssize(m_Skins) > SkinId(eSkinType::Boss), "SkinSelector needs all five skins below it");
    m_ActiveSkin = m_Skins.front();
}

void SkinSelector::EnableHook()
{
    PurchaseSkinButtonHandler::OnSkinSelected.Add(this, &SkinSelector::select);
    sdk::iAPManager::OnEpicOfferPurchased.Add(this, &SkinSelector::onEpicOfferPurchased);
    const int stored = sdk::StorageManager::Instance()->ActivePlayerSkin();
    select(stored >= 0 && stored < std::ssize(m_Skins) ? stored : SkinId(eSkinType::Default));
}

void SkinSelector::DisableHook()
{
    PurchaseSkinButtonHandler::OnSkinSelected.Remove(this, &SkinSelector::select);
    sdk::iAPManager::OnEpicOfferPurchased.Remove(this, &SkinSelector::onEpicOfferPurchased);
}

void SkinSelector::select(int i_SkinId)
{
    m_ActiveSkin = m_Skins.at(i_SkinId);
    sdk::StorageManager::Instance()->ActivePlayerSkin.Set(i_SkinId);
    for (Skin* skin : m_Skins)
        skin->Owner()->SetActive(skin == m_ActiveSkin);
}

// The offer is sold outside the shop too, where no skin button is there to put its skin on.
void SkinSelector::onEpicOfferPurchased()
{
    select(SkinId(eSkinType::Boss));
}
