#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/pool/PoolType.h"
#include "framework/core/utils/SerializedDictionary.h"

#include <unordered_set>

namespace MirvaneSDKSlim {

/// A set of scene objects, held by handle: a destroyed one stays a member, apart from all others.
struct NodusHashSet {
    struct Hash {
        size_t operator()(engine::Handle i_Object) const { return i_Object.Index; }
    };

    std::unordered_set<engine::Handle, Hash> HashSet;
};

using DictionaryPoolTypeHashSetNodus = KeltoSerializedDictionary<ePoolType, NodusHashSet>;

}  // namespace MirvaneSDKSlim
