#pragma once

#include "framework/core/Singleton.h"
#include "framework/presentation/collectables/CollectableType.h"

#include <map>

namespace engine {
class Canvas;
}

enum class eGamePhase;
enum class ePoolType;

namespace MirvaneSDKSlim::inline Collectable {

class CollectableUpdater;
class UniversalCollectableSender;

/// Knows the HUD's counter of each currency, sends icons to them and shows earn messages. Its object carries a world
/// canvas and stands under the same parent as the HUD, whose child "Collectable Sender" it uses.
class CollectableManager final : public Singleton<CollectableManager> {
public:
    using EarnAnim = eCollectableEarnMessageAnimType;

    engine::Canvas* HUDCanvas() const { return m_HUDCanvas; }
    /// The first counter of that currency under the HUD. There must be one.
    CollectableUpdater* DefaultCollectableTarget(eCollectableType i_Type) const;

    /// The icons credit the amount as they land. The position is in the world, or in pixels.
    void SendCollectables(eCollectableType i_CollectableType, int i_SendAmount, eCollectableSendAnimType i_AnimType,
                          engine::Vec3 i_Position, bool i_IsScreenSpace);

    // A message rises from a world position; nothing is credited. It goes back to the pool of its animation, so pair
    // each operation with the animation of its name, and the first with Currency.
    void ShowEarnMessage(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, engine::Vec3 i_Position);
    void ShowEarnMessage_Level1(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, engine::Vec3 i_Position);
    void ShowEarnMessage_Level2(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, engine::Vec3 i_Position);
    void ShowEarnMessage_Level3(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, engine::Vec3 i_Position);
    void ShowEarnMessage_Level4(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, engine::Vec3 i_Position);
    void ShowEarnMessage_Level5(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, engine::Vec3 i_Position);
    void ShowEarnMessage_Level6(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, engine::Vec3 i_Position);

    bool m_IsOverrideCollectableParent = false;  ///< The counters stand under the parent below, not under the HUD.
    engine::Ref<engine::SceneObject> m_DefaultCollectableParent;

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onPhaseChanged(eGamePhase i_Phase);
    void hideCoupons();
    void showCounter(eCollectableType i_Type, bool i_IsShown) const;
    void showMessage(ePoolType i_Pool, eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, engine::Vec3 i_Position);

    engine::Ref<engine::Canvas> m_HUDCanvas;
    engine::Ref<engine::Canvas> m_WorldCanvas;
    std::map<eCollectableType, engine::Ref<CollectableUpdater>> m_DefaultCollectableTargetDictionary;
    engine::Ref<UniversalCollectableSender> m_CollectableSender;
    bool m_IsInHall = true;
};

}  // namespace MirvaneSDKSlim::inline Collectable
