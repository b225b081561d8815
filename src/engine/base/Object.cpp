/*
 * Gives each object an instance number and a handle to a table slot, and makes type names
 * readable. A handle is alive while its generation equals its slot's, so Expire ends every copy by
 * raising that number.
 */
#include "engine/base/Object.h"

#include "engine/base/PerRun.h"

#include <cstdlib>
#include <cxxabi.h>
#include <vector>

namespace engine {
namespace {

struct HandleTable {
    std::vector<uint32_t> Generations;
    std::vector<uint32_t> FreeSlots;
};

// Never destroyed: objects of static lifetime may outlive any other static.
HandleTable& table()
{
    static auto* s_Table = new HandleTable;
    return *s_Table;
}

PerRun<int> s_LastInstanceId;

}  // namespace

Object::Object() : m_InstanceId(++*s_LastInstanceId)
{
    auto& [generations, freeSlots] = table();
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        // Starts at 1 because generation 0 marks an unset handle.
        generations.push_back(1);
        // The push may have moved the array that IsAlive reads through this pointer.
        Handle::s_Generations = generations.data();
    }
    m_Handle = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object()
{
    Expire();
}

void Object::Expire()
{
    // The destructor calls this again after an early Expire; the slot must not be freed twice.
    if (!m_Handle.IsAlive())
        return;
    ++table().Generations[m_Handle.Index];
    table().FreeSlots.push_back(m_Handle.Index);
}

std::string FullTypeName(const std::type_info& i_Type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(i_Type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : i_Type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

std::string TypeName(const std::type_info& i_Type)
{
    const std::string name = FullTypeName(i_Type);
    // Searches back from the first "<", so "a.List<b.Item>" gives "List<b.Item>".
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace engine
