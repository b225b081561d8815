/*
 * Turns contacts with tagged objects into one flag and two events. Stay contacts take the same
 * path as entries, so the flag recovers while an object is still inside.
 */
#include "framework/presentation/effects/TriggerCheckBase.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace MirvaneSDKSlim {

using namespace engine;

void TriggerCheckBase::Reset()
{
    IsActive = false;
    ObjectsInsideTrigger.clear();
}

void TriggerCheckBase::TriggerEnterHook(Collider& i_Other)
{
    if (IsActive || !CheckTag(i_Other.Owner()->Tag()))
        return;
    IsActive = true;
    // An object whose flag was cleared by another's exit is still listed when it sets the flag
    // again; erasing it first prevents a duplicate.
    std::erase(ObjectsInsideTrigger, i_Other.Owner());
    ObjectsInsideTrigger.emplace_back(i_Other.Owner());
    OnIsActive();
}

void TriggerCheckBase::TriggerExitHook(Collider& i_Other)
{
    if (!IsActive || !CheckTag(i_Other.Owner()->Tag()))
        return;
    IsActive = false;
    std::erase(ObjectsInsideTrigger, i_Other.Owner());
    OnIsNotActive();
}

bool TriggerCheckBase::CheckTag(std::string_view i_Tag) const
{
    const auto tag = ParseEnum<eTags>(i_Tag);
    return tag && std::ranges::count(TagsToCheck, *tag) > 0;
}

}  // namespace MirvaneSDKSlim
