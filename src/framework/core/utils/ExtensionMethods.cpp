#include "framework/core/utils/ExtensionMethods.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <mutex>

using namespace engine;

namespace MirvaneSDKSlim::inline ExtensionMethods {

void SetAlpha(Material& io_Material, float i_Alpha)
{
    io_Material.m_Tint.a = i_Alpha;
}

void SetAlpha(Text* i_Text, float i_Alpha)
{
    if (i_Text)
        i_Text->SetAlpha(i_Alpha);
}

std::string SetColor(std::string_view i_String, Color i_Color)
{
    return fmt::format("<color={:.7}>{}</color>", i_Color.ToHex(), i_String);
}

SpritePtr ConvertToSprite(TexturePtr i_Texture)
{
    return Sprite::FromTexture(std::move(i_Texture));
}

void AddListener(Button* i_Button, const Action<>& i_Action)
{
    if (i_Button)
        i_Button->OnClick.Add(i_Action);
}

void RemoveListener(Button* i_Button, const Action<>& i_Action)
{
    if (i_Button)
        i_Button->OnClick.Remove(i_Action);
}

void RegisterOnce(Event<>& io_Event, Action<> i_Callback)
{
    // The listener's owner ends with its first call, and an event drops handlers whose owner is gone.
    const auto owner = std::make_shared<std::optional<Object>>(std::in_place);
    io_Event.Add(&**owner, [owner, i_Callback] {
        owner->reset();
        i_Callback();
    });
}

std::string GetUniqueHash()
{
    static std::mutex s_Lock;
    static Random s_Random(static_cast<uint64_t>(DateTime::UtcNow().Ticks()));

    const auto ticks = static_cast<uint64_t>(DateTime::Now().Ticks());
    const auto timeHash = static_cast<uint32_t>(ticks ^ ticks >> 32);
    const std::scoped_lock lock(s_Lock);
    return std::to_string(static_cast<int32_t>(s_Random.Bits() * timeHash));
}

void Process(const std::exception& i_Exception, std::string_view i_Class, std::string_view i_FunctionName)
{
    Log::Error("{}-{} - Error: {}  Stack: {}", i_Class, i_FunctionName, i_Exception.what(), "unknown");
}

void ShowDebugErrorIfNull(const void* i_Target, std::string_view i_ClassName, std::string_view i_FuncName,
                          std::string_view i_VariableName)
{
    if (!i_Target)
        Log::Error("{}: {}: {} is missing", i_ClassName, i_FuncName, i_VariableName);
}

}  // namespace MirvaneSDKSlim::inline ExtensionMethods
