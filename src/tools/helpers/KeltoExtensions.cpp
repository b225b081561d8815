#include "tools/helpers/KeltoExtensions.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"

#include <iconv.h>

using namespace std::string_view_literals;

namespace {

struct Encoding {
    std::string_view Mark;
    const char* Name;
    size_t UnitSize;
};

constexpr std::string_view k_Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view k_Replacement = "\uFFFD";

// The first whose mark fits is taken, so a longer mark stands before its own beginning.
constexpr Encoding k_Encodings[] = {
    {k_Utf8Mark, "UTF-8", 1},    {"\xFF\xFE\0\0"sv, "UTF-32LE", 4}, {"\0\0\xFE\xFF"sv, "UTF-32BE", 4},
    {"\xFF\xFE", "UTF-16LE", 2}, {"\xFE\xFF", "UTF-16BE", 2},       {"", "UTF-8", 1},
};

std::string toUtf8(std::string i_Encoded, const Encoding& i_Encoding)
{
    const iconv_t converter = iconv_open("UTF-8", i_Encoding.Name);
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw engine::DataError(engine::Format("this system cannot read {0} text", i_Encoding.Name));
    const std::unique_ptr<void, decltype(&iconv_close)> closer(converter, &iconv_close);

    // No byte of the input gives more than one replacement character.
    std::string text(i_Encoded.size() * k_Replacement.size(), '\0');
    char* in = i_Encoded.data();
    char* out = text.data();
    size_t inLeft = i_Encoded.size();
    size_t outLeft = text.size();
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
        const size_t broken = std::min(inLeft, i_Encoding.UnitSize);
        in += broken;
        inLeft -= broken;
        out = std::ranges::copy(k_Replacement, out).out;
        outLeft -= k_Replacement.size();
    }
    text.resize(text.size() - outLeft);
    return text;
}

}  // namespace

namespace KeltoExtensions {

std::string KeltoBytesToString(ByteView i_Bytes)
{
    const std::string_view encoded = AsText(i_Bytes);
    const Encoding& encoding =
        *std::ranges::find_if(k_Encodings, [&](const Encoding& i_Known) { return encoded.starts_with(i_Known.Mark); });
    return toUtf8(std::string(encoded.substr(encoding.Mark.size())), encoding);
}

std::optional<Bytes> KeltoStringToBytes(std::string_view i_Text)
{
    if (i_Text.empty())
        return std::nullopt;
    return ToBytes(std::string(k_Utf8Mark).append(i_Text));
}

std::string ToV3String(const engine::Vec3& i_Vector)
{
    return engine::Format("{0}, {1}, {2}", i_Vector.x, i_Vector.y, i_Vector.z);
}

std::string ToStringParentHierarchy(const engine::SceneObject* i_Object)
{
    if (!i_Object)
        return {};
    const engine::SceneObject* parent = i_Object->Parent();
    const bool isTopLevel =
        !parent || !parent->Parent() || !parent->Parent()->Parent();  // Below a scene, in the world.
    return isTopLevel ? i_Object->Name() : ToStringParentHierarchy(parent) + " > " + i_Object->Name();
}

}  // namespace KeltoExtensions

bool KeltoGoExtensions::IsActive(const engine::SceneObject* i_Object)
{
    return i_Object && i_Object->IsActiveSelf();
}
