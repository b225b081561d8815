/*
 * Finds scene objects by the end of their path, and condenses preferences and poses into one
 * number by which two states can be compared. The search walks the active objects first and looks
 * at the rest only if that finds nothing.
 */
#include "driver/SceneQueries.h"

#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"

#include <fmt/core.h>

using namespace engine;

namespace driver {
namespace {

// Compares one name per level, from the last to the first: "Counter/Pad" takes off "Pad", needs
// the slash, and asks the parent for "Counter". Names must match whole, so "Pad" does not find
// "Big Pad".
bool pathEndsWith(const SceneObject* i_Object, std::string_view i_End)
{
    if (!i_Object || !i_End.ends_with(i_Object->Name()))
        return false;
    i_End.remove_suffix(i_Object->Name().size());
    return i_End.empty() ||
           (i_End.ends_with('/') && pathEndsWith(i_Object->Parent(), i_End.substr(0, i_End.size() - 1)));
}

// FNV-1a.
class Hasher {
public:
    void Add(const std::string& i_Text) { addBytes(i_Text.data(), i_Text.size()); }
    // Takes the raw bytes, so it suits only types without pointers or padding. Strings have their
    // own overload for that reason.
    void Add(const auto& i_Plain) { addBytes(&i_Plain, sizeof i_Plain); }
    uint64_t Value() const { return m_Value; }

private:
    void addBytes(const void* i_Bytes, size_t i_Count)
    {
        for (size_t i = 0; i < i_Count; ++i)
            m_Value = (m_Value ^ static_cast<const uint8_t*>(i_Bytes)[i]) * 0x100000001B3u;
    }

    uint64_t m_Value = 0xCBF29CE484222325u;
};

}  // namespace

SceneObject* FindObject(std::string_view i_Name)
{
    SceneObject* found = nullptr;
    for (const eSearch search : {eSearch::ActiveOnly, eSearch::All}) {
        Scenes::ForEachObject(search, [&](SceneObject& i_Object) {
            // The first match in the order of the walk wins; later ones are passed over.
            if (!found && pathEndsWith(&i_Object, i_Name))
                found = &i_Object;
        });
        if (found)
            break;
    }
    return found;
}

SceneObject& RequireObject(std::string_view i_Name)
{
    if (SceneObject* object = FindObject(i_Name))
        return *object;
    throw Failure(fmt::format("there is no object '{}'", i_Name));
}

uint64_t StateHash()
{
    Hasher hasher;
    for (const auto& [key, value] : Prefs::All()) {
        hasher.Add(key);
        std::visit([&](const auto& i_Value) { hasher.Add(i_Value); }, value);
    }
    // The hash depends on the order of the visits, so the same poses met in another order give
    // another value.
    Scenes::ForEachObject(eSearch::ActiveOnly, [&](const SceneObject& i_Object) {
        hasher.Add(i_Object.LocalPosition());
        hasher.Add(i_Object.LocalRotation());
        hasher.Add(i_Object.LocalScale());
    });
    return hasher.Value();
}

}  // namespace driver
