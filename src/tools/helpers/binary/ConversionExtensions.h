#pragma once

#include "tools/helpers/binary/Bytes.h"

namespace ConversionExtensions {

std::string ToBase64(ByteView i_Bytes);
/// White space is skipped. Throws DataError for anything that is not whole, padded base64.
Bytes FromBase64(std::string_view i_Text);

}  // namespace ConversionExtensions
