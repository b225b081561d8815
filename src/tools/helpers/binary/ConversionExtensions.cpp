#include "tools/helpers/binary/ConversionExtensions.h"

#include "engine/base/Base64.h"
#include "engine/base/Errors.h"

namespace ConversionExtensions {

std::string ToBase64(ByteView i_Bytes)
{
    return engine::EncodeBase64(AsText(i_Bytes));
}

Bytes FromBase64(std::string_view i_Text)
{
    const auto bytes = engine::DecodeBase64(std::string(i_Text));
    if (!bytes)
        throw engine::DataError("base64 text: is cut short, wrongly padded, or holds a character that is no digit");
    return ToBytes(*bytes);
}

}  // namespace ConversionExtensions
