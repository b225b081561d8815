#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "framework/core/utils/CollectionExtensions.h"
#include "framework/core/utils/HierarchyExtensions.h"
#include "framework/core/utils/TransformExtensions.h"

namespace engine {
class Button;
class Material;
class Sprite;
class Text;
class Texture;
}  // namespace engine

// Small free functions on everything; the three headers above hold the larger families.
namespace MirvaneSDKSlim::inline ExtensionMethods {

inline engine::Color SetAlpha(engine::Color i_Color, float i_Alpha)
{
    return i_Color.WithAlpha(i_Alpha);
}
void SetAlpha(engine::Material& io_Material, float i_Alpha);
/// A null text is skipped.
void SetAlpha(engine::Text* i_Text, float i_Alpha);
/// The text inside a colour tag.
std::string SetColor(std::string_view i_String, engine::Color i_Color);
std::shared_ptr<const engine::Sprite> ConvertToSprite(std::shared_ptr<engine::Texture> i_Texture);

/// A null button is skipped.
void AddListener(engine::Button* i_Button, const engine::Action<>& i_Action);
void RemoveListener(engine::Button* i_Button, const engine::Action<>& i_Action);
/// Calls the action, with the values given, unless it is empty. The buttons' callbacks are actions too.
template <class... Args>
void InvokeSafe(const engine::Action<Args...>& i_Action, std::type_identity_t<Args>... i_Values)
{
    if (i_Action)
        i_Action(i_Values...);
}

/// Raises the listener list unless there is none.
template <class... Args>
void InvokeSafe(const engine::Event<Args...>* i_Event, std::type_identity_t<Args>... i_Values)
{
    if (i_Event)
        (*i_Event)(i_Values...);
}

/// The callback hears the event's next raise only.
void RegisterOnce(engine::Event<>& io_Event, engine::Action<> i_Callback);

/// True only for 1.
constexpr bool ToBoolean(int i_Value)
{
    return i_Value == 1;
}

constexpr int ToInt(bool i_Value)
{
    return i_Value ? 1 : 0;
}

/// Both ends count.
template <class Bound>
constexpr bool IsBetween(std::type_identity_t<Bound> i_Value, Bound i_Low, Bound i_High)
{
    return i_Low <= i_Value && i_Value <= i_High;
}

/// A random 32-bit number as text, not certain to be unique. Any thread may ask.
std::string GetUniqueHash();

// Reports for developers. They go to the log, which is silent once the managers are up.
void Process(const std::exception& i_Exception, std::string_view i_Class, std::string_view i_FunctionName);
void ShowDebugErrorIfNull(const void* i_Target, std::string_view i_ClassName, std::string_view i_FuncName,
                          std::string_view i_VariableName);

inline void ReferenceCheck(const void* i_Item, std::string_view i_ClassName = {}, std::string_view i_MemberName = {})
{
    ShowDebugErrorIfNull(i_Item, i_ClassName, "ReferenceCheck", i_MemberName);
}

/// Reports the first that is missing.
template <class T>
void ReferenceCheck(const std::vector<T>& i_Items, std::string_view i_ClassName = {},
                    std::string_view i_MemberName = {})
{
    if (std::ranges::any_of(i_Items, IsNull<T>))
        ReferenceCheck(nullptr, i_ClassName, i_MemberName);
}

}  // namespace MirvaneSDKSlim::inline ExtensionMethods
