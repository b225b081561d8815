/*
 * Keeps a list of objects in use and a list of idle ones for each key, and moves objects between
 * them. Waking either builds the holders and first copies from the definitions or adopts those
 * already in the hierarchy; both routes fill the lists that Dequeue and Queue look up, so one must
 * run first. Dequeue takes an idle object or makes one, places it and sets its active state. Queue
 * switches it off, parks it under its key's holder and lists it as idle, and a game reset sends
 * objects in use down that same path.
 */
#include "framework/core/pool/PoolManagerBase.h"

#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/utils/CollectionExtensions.h"
#include "framework/core/utils/HierarchyExtensions.h"

#include <map>
#include <span>

using namespace engine;

namespace MirvaneSDKSlim {
namespace {

constexpr std::array c_KEPT_OUT_AT_RESET{ePoolType::CouponItem, ePoolType::CashItem, ePoolType::Token,
                                         ePoolType::Customer};

/// Built once a type: objects are given back many times a frame.
const std::string& objectName(ePoolType i_Type)
{
    // A map's nodes stay put as it grows, so references returned earlier remain valid.
    static std::map<ePoolType, std::string> s_Names;
    auto found = s_Names.find(i_Type);
    if (found == s_Names.end())
        found = s_Names.emplace(i_Type, EnumName(i_Type) + " Pool ").first;
    return found->second;
}

std::vector<Ref<SceneObject>>& listOf(DictionaryPoolTypeListNodus& i_Lists, ePoolType i_Type)
{
    NodusList* objects = i_Lists.Find(i_Type);
    if (!objects)
        throw UsageError("the pool has no definition for " + EnumName(i_Type) + ": add one to PoolItemsDefinition");
    return objects->List;
}

}  // namespace

void PoolManagerBase::OnAwakeEvent()
{
    // Existing holders are adopted only when their number equals that of the definitions: 24
    // definitions but 23 children mean a full rebuild.
    const int definitions = PoolItemsDefinition.Count();
    if (definitions > 0 && (!PoolHolder || PoolHolder->ChildCount() != definitions))
        Prebake();
    else
        CreateFromExistingTransforms();
}

void PoolManagerBase::EnableHook()
{
    GameManagerBase::OnGameReset.Add(this, &PoolManagerBase::OnCoreLoop_Reset);
}

void PoolManagerBase::DisableHook()
{
    GameManagerBase::OnGameReset.Remove(this, &PoolManagerBase::OnCoreLoop_Reset);
}

void PoolManagerBase::Prebake()
{
    removeTransforms();
    clearLists();
    createTransforms();
}

void PoolManagerBase::CreateFromExistingTransforms()
{
    clearLists();
    rebuildLists();
}

void PoolManagerBase::removeTransforms()
{
    // Destroyed at once rather than later, so that the child count falls with each pass and the
    // loop ends.
    while (Owner()->ChildCount() > 0)
        Owner()->Children().back()->DestroyNow();
}

void PoolManagerBase::clearLists()
{
    ActiveObjects.Clear();
    AvailableObjects.Clear();
    PoolHolderType.Clear();
}

void PoolManagerBase::createTransforms()
{
    PoolHolder = Owner()->AddChild("Pool Holder");
    for (const auto& [type, config] : PoolItemsDefinition) {
        PoolHolderType.Add(type, PoolHolder->AddChild(EnumName(type)));
        ActiveObjects.Add(type, {});
        auto& available = AvailableObjects.Add(type, {}).List;

        // A single template is viewed as a span of one, so the same loops serve both cases. The
        // quantity counts rounds: 5 with three templates gives 15 copies, and an empty template is
        // passed over.
        const auto recipes = config.UseList ? std::span(config.CorvelList) : std::span(&config.Corvel, 1);
        for (int round = 0; round < config.InitialQuantity; ++round)
            for (const Template& recipe : recipes)
                if (recipe)
                    available.emplace_back(makeCopy(type, recipe, std::to_string(round)));
    }
}

void PoolManagerBase::rebuildLists()
{
    for (const auto& [type, config] : PoolItemsDefinition) {
        // The key's name ties a holder to its definition. All children found under it start out as
        // available.
        const Ref<SceneObject> holder = PoolHolderType.Add(type, FindDeepChild(Owner(), EnumName(type)));
        ActiveObjects.Add(type, {});
        AvailableObjects.Add(type, {}).List.assign(holder->Children().begin(), holder->Children().end());
    }
}

// A copy starts inactive, so that its enable hook runs once for each hand-out, and only when it stands in its place.
SceneObject* PoolManagerBase::makeCopy(ePoolType i_Type, const Template& i_Template, std::string_view i_Suffix)
{
    SceneObject* copy = i_Template.InstantiateInactive(PoolHolderType.At(i_Type));
    copy->SetName(objectName(i_Type) + std::string(i_Suffix));
    return copy;
}

SceneObject* PoolManagerBase::dequeueObject(ePoolType i_Type)
{
    auto& available = listOf(AvailableObjects, i_Type);
    const PoolConfig& config = PoolItemsDefinition.At(i_Type);

    SceneObject* object = nullptr;
    // An entry can read as null; it is erased all the same, and the search goes on until a live
    // object turns up or the list is empty.
    while (!object && !available.empty()) {
        const int count = static_cast<int>(available.size());
        // Objects of a list key come from different templates, hence the random pick. Otherwise
        // the last one goes, index 3 of 4, which leaves nothing to shift on erasing.
        const auto picked = available.begin() + (config.UseList ? Random::Game().Range(0, count) : count - 1);
        object = *picked;
        available.erase(picked);
    }
    // With nothing idle the pool grows by one. The new copy goes straight to the active list and
    // joins the available one when it is given back.
    if (!object)
        object = makeCopy(i_Type, config.UseList ? Random::Game().Pick(config.CorvelList) : config.Corvel);
    return listOf(ActiveObjects, i_Type).emplace_back(object);
}

SceneObject* PoolManagerBase::Dequeue(ePoolType i_Type, std::optional<Vec3> i_Position, std::optional<Quat> i_Rotation,
                                      std::optional<Vec3> i_Scale, SceneObject* i_Parent, bool i_Enabled)
{
    SceneObject* object = dequeueObject(i_Type);
    if (i_Position)
        object->SetPosition(*i_Position);
    if (i_Rotation)
        object->SetRotation(*i_Rotation);
    if (i_Scale)
        object->SetLocalScale(*i_Scale);
    if (i_Parent)
        object->SetParent(i_Parent);
    // Comes after placing, scaling and parenting, so that enable hooks see the object where it
    // will stand.
    object->SetActive(i_Enabled);
    return object;
}

void PoolManagerBase::Queue(ePoolType i_Type, SceneObject* i_Object)
{
    std::erase(listOf(ActiveObjects, i_Type), i_Object);
    auto& available = listOf(AvailableObjects, i_Type);
    // A second entry for the same object would let two later callers be handed it at once.
    if (!i_Object || Contains(available, i_Object))
        return;

    // Off first: an object from under a hidden parent would otherwise wake up as it moves under the holder.
    i_Object->SetActive(false);
    i_Object->SetParent(PoolHolderType.At(i_Type));
    i_Object->SetPosition(c_ZERO);
    i_Object->SetRotation(c_IDENTITY);
    // Initial copies carry their round as a suffix, which the first return removes; after that the
    // names match and no rename is needed.
    if (i_Object->Name() != objectName(i_Type))
        i_Object->SetName(objectName(i_Type));
    // Last, or the hooks above could be handed this very object; they may also have given it back themselves.
    if (!Contains(available, i_Object))
        available.emplace_back(i_Object);
}

void PoolManagerBase::OnCoreLoop_Reset()
{
    for (auto& [type, handedOut] : ActiveObjects) {
        if (Contains(c_KEPT_OUT_AT_RESET, type))
            continue;
        // A disable hook may give others back.
        const auto objects = handedOut.List;
        // Newest first, because a plain key is served from the back: A, B, C handed out in that
        // order return as C, B, A, and the next three calls give A, B, C again.
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            Queue(type, *object);
    }
}

}  // namespace MirvaneSDKSlim
