#pragma once

#include "engine/base/Color.h"
#include "engine/base/Errors.h"
#include "tools/helpers/binary/Bytes.h"

namespace engine {
class SceneObject;
}

namespace KeltoExtensions {

/// Reads UTF-8, or what a leading byte-order mark announces, and drops the mark. Broken sequences read as U+FFFD.
std::string KeltoBytesToString(ByteView i_Bytes);
/// UTF-8 behind its byte-order mark; none for an empty text.
std::optional<Bytes> KeltoStringToBytes(std::string_view i_Text);

std::string ToV3String(const engine::Vec3& i_Vector);
/// As in "Hall > Counter > Pad"; empty for no object.
std::string ToStringParentHierarchy(const engine::SceneObject* i_Object);

inline engine::Vec3 ZeroY(const engine::Vec3& i_Vector)
{
    return {i_Vector.x, 0, i_Vector.z};
}

/// Takes the target to the height of the one that faces it, so that facing it turns about y alone.
inline engine::Vec3 RotateAroundY(const engine::Vec3& i_Target, const engine::Vec3& i_From)
{
    return {i_Target.x, i_From.y, i_Target.z};
}

inline engine::Color WithAlpha(engine::Color i_Color, float i_Alpha)
{
    return i_Color.WithAlpha(i_Alpha);
}

/// A sprite, a mesh or a sound by name; none when it cannot be loaded, whatever the flag.
template <class T>
auto LoadFromResources(std::string_view i_ResourcePath, bool /*i_ErrorOnNull*/ = false)
    -> std::optional<decltype(T::Load(i_ResourcePath))>
{
    try {
        return T::Load(i_ResourcePath);
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
}

template <class In, class Converter>
auto KeltoConvertAll(const std::vector<In>& i_List, Converter i_Converter)
{
    std::vector<std::decay_t<std::invoke_result_t<Converter, const In&>>> converted;
    converted.reserve(i_List.size());
    for (const In& item : i_List)
        converted.push_back(i_Converter(item));
    return converted;
}

}  // namespace KeltoExtensions

namespace KeltoGoExtensions {

/// The object exists and its own flag is set.
bool IsActive(const engine::SceneObject* i_Object);

}  // namespace KeltoGoExtensions
