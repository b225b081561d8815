#pragma once

#include "engine/base/TypeRegistry.h"

#include <vector>

// Look-ups in the engine's type registry, by full names such as "MirvaneSDKSlim.LogEntries".
namespace MirvaneSDKSlim::Utils {

/// The first of these that the earliest module has; null for none.
const engine::TypeInfo* GetTypeByString(const std::vector<std::string>& i_Types);
const engine::TypeInfo* GetTypeByName(const std::string& i_TypeName);
bool TypeExists(const std::vector<std::string>& i_Types);

/// A static property, else a static field, else the result of a method of the type's static `afInstance`.
/// Empty when the type, the member or that instance is missing. What the member throws passes on.
std::any GetFieldValue(const std::string& i_TypeName, std::string_view i_FieldName);

/// Wipes the terminal that shows the log.
void ClearConsole();

}  // namespace MirvaneSDKSlim::Utils
