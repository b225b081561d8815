#include "services/monetisation/skins/Skins.h"

#include "framework/core/storage/StorageManager.h"

namespace {

// Null for a skin that cannot be bought.
const sdk::Stored<bool>* purchaseFlagOf(eSkinType i_Skin)
{
    const sdk::StorageManager* storage = sdk::StorageManager::Instance();
    switch (i_Skin) {
    case eSkinType::Warrio: return &storage->IsSkinPurchased_Warrio;
    case eSkinType::MrFries: return &storage->IsSkinPurchased_MrFries;
    case eSkinType::Dino: return &storage->IsSkinPurchased_Dino;
    case eSkinType::Boss: return &storage->IsSkinPurchased_Boss;
    default: return nullptr;
    }
}

}  // namespace

int SkinId(eSkinType i_Skin)
{
    using enum eSkinType;
    constexpr eSkinType k_ById[] = {Warrio, MrFries, Dino, Default, Boss};
    const auto* found = std::ranges::find(k_ById, i_Skin);
    return found == std::end(k_ById) ? 0 : static_cast<int>(found - k_ById);
}

bool IsSkinPurchased(eSkinType i_Skin)
{
    const auto* flag = purchaseFlagOf(i_Skin);
    return flag ? (*flag)() : i_Skin == eSkinType::Default;
}

void GrantSkin(eSkinType i_Skin)
{
    if (const auto* flag = purchaseFlagOf(i_Skin))
        flag->Set(true);
}
