#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline Bytes ToBytes(std::string_view i_Text)
{
    return Bytes(i_Text.begin(), i_Text.end());
}

/// The same memory as characters, with no decoding.
inline std::string_view AsText(ByteView i_Bytes)
{
    return {reinterpret_cast<const char*>(i_Bytes.data()), i_Bytes.size()};
}
