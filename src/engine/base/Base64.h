#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// In the standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view i_Bytes);
/// White space is skipped. None for anything that is not whole, padded base64.
std::optional<std::string> DecodeBase64(std::string i_Text);

}  // namespace engine
