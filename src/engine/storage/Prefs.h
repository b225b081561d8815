#pragma once

#include "engine/base/Action.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;
/// Keys with their new values; none for a key that is deleted.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

/// The preference store. A value of another type than asked for reads as the default.
/// What one frame changes is saved together or not at all, within a second.
class Prefs {
public:
    /// Backs the store with "prefs.db" in the data folder; without this it lives in memory only.
    /// Throws StartError when the folder cannot be written or another game holds it.
    static void Open();

    static int GetInt(std::string_view i_Key, int i_Default = 0);
    static float GetFloat(std::string_view i_Key, float i_Default = 0);
    static std::string GetString(std::string_view i_Key, std::string_view i_Default = {});
    static bool Has(std::string_view i_Key);
    static const PrefMap& All();

    static void SetInt(std::string_view i_Key, int i_Value) { Set(i_Key, i_Value); }
    static void SetFloat(std::string_view i_Key, float i_Value) { Set(i_Key, i_Value); }
    static void SetString(std::string_view i_Key, std::string_view i_Value) { Set(i_Key, std::string(i_Value)); }
    static void Set(std::string_view i_Key, PrefValue i_Value);
    static void Delete(std::string_view i_Key);
    static void DeleteAll();

    /// Has this frame's changes written as soon as it ends, without waiting for the disk.
    static void Save();
    /// The same, but the frame's end waits for the disk. The callback runs once the changes are safely there.
    static void SaveThen(Action<> i_OnSaved);

    /// Shows each batch of changes as it leaves for the disk, for tools that follow what is saved. Until the run ends.
    static void Watch(std::function<void(const PrefChanges&)> i_OnSubmit);
};

}  // namespace engine
