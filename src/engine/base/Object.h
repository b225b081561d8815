#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

/// Names an Object without keeping it alive: an index into a table, and the generation of that slot.
struct Handle {
    uint32_t Index = 0;
    uint32_t Generation = 0;

    bool IsSet() const { return Generation != 0; }
    bool IsAlive() const { return IsSet() && s_Generations[Index] == Generation; }
    /// It named an object, and that object is gone.
    bool IsExpired() const { return IsSet() && !IsAlive(); }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    static inline constinit uint32_t* s_Generations = nullptr;
};

/// Base of all that a Ref can point to, and whose handlers and tweens end with it. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle WeakHandle() const { return m_Handle; }
    /// Unique among the objects of one run.
    int InstanceId() const { return m_InstanceId; }

protected:
    /// Makes every reference read as null from now on, ahead of the destructor.
    void Expire();

private:
    Handle m_Handle;
    int m_InstanceId;
};

/// A type's name with its namespaces joined by dots, as in "MirvaneSDKSlim.StorageManager".
std::string FullTypeName(const std::type_info& i_Type);
/// A type's name without its namespaces.
std::string TypeName(const std::type_info& i_Type);

}  // namespace engine
