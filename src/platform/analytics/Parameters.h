#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// What an analytics event can carry under one name. The first alternative is a missing value.
using ParameterValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

/// Values by name, in the order in which they were added.
template <class Key, class Value>
using OrderedDictionary = std::vector<std::pair<Key, Value>>;

using Parameters = OrderedDictionary<std::string, ParameterValue>;
using TextParameters = OrderedDictionary<std::string, std::optional<std::string>>;

}  // namespace platform
