#pragma once

#include "tools/helpers/binary/Bytes.h"

namespace CompressionExtensions {

/// The length as a 32-bit little-endian number, then the bzip2 stream; none for no bytes.
std::optional<Bytes> CompressBytes(ByteView i_Bytes);
/// None for no bytes. Throws DataError unless they are one whole stream of exactly the stated length.
std::optional<Bytes> DecompressBytes(ByteView i_Bytes);

}  // namespace CompressionExtensions
