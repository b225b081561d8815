#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/pool/PoolType.h"
#include "framework/core/utils/SerializedDictionary.h"

namespace MirvaneSDKSlim {

class PoolManager;

/// What one key's objects are made from.
struct PoolConfig {
    bool UseList = false;  ///< Objects come from `CorvelList` at random, instead of from `Corvel`.
    engine::Template Corvel;
    std::vector<engine::Template> CorvelList;
    int InitialQuantity = 0;  ///< Copies of each template made at the start.
};

struct NodusList {
    std::vector<engine::Ref<engine::SceneObject>> List;
};

using DictionaryPoolTypeListPoolConfig = KeltoSerializedDictionary<ePoolType, PoolConfig>;
using DictionaryPoolTypeListNodus = KeltoSerializedDictionary<ePoolType, NodusList>;
using DictionaryPoolTypeListTransform = KeltoSerializedDictionary<ePoolType, engine::Ref<engine::SceneObject>>;

/// Hands out and takes back the objects that come and go. Using a key without a definition throws UsageError.
class PoolManagerBase : public Singleton<PoolManager> {
public:
    DictionaryPoolTypeListPoolConfig PoolItemsDefinition;
    DictionaryPoolTypeListNodus ActiveObjects;  ///< In the order handed out.
    DictionaryPoolTypeListNodus AvailableObjects;
    engine::Ref<engine::SceneObject> PoolHolder;
    DictionaryPoolTypeListTransform PoolHolderType;

    int ExecutionOrder() const override { return eExecutionOrder::PoolManager; }

    /// An available object, or else a new one. Position and rotation are the world's, and the scale stays with the
    /// object. Its enable hooks have run when this returns.
    engine::SceneObject* Dequeue(ePoolType i_Type, std::optional<engine::Vec3> i_Position = {},
                                 std::optional<engine::Quat> i_Rotation = {}, std::optional<engine::Vec3> i_Scale = {},
                                 engine::SceneObject* i_Parent = nullptr, bool i_Enabled = true);
    /// Gives an object back, which deactivates it. Doing so twice is harmless.
    void Queue(ePoolType i_Type, engine::SceneObject* i_Object);

    /// Takes back all that is out, except the hall's customers, tokens and pickups.
    virtual void OnCoreLoop_Reset();

    /// Destroys all below the manager, and makes the holders and the initial objects.
    void Prebake();
    /// Adopts the holders and objects that stand below the manager.
    void CreateFromExistingTransforms();

protected:
    void OnAwakeEvent() override;
    void EnableHook() override;
    void DisableHook() override;

private:
    void removeTransforms();
    void createTransforms();
    void clearLists();
    void rebuildLists();
    engine::SceneObject* dequeueObject(ePoolType i_Type);
    engine::SceneObject* makeCopy(ePoolType i_Type, const engine::Template& i_Template, std::string_view i_Suffix = {});
};

}  // namespace MirvaneSDKSlim
