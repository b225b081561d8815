/*
 * Builds a row of buttons at start, one per enumerator of eHaptic, each named after its kind and
 * playing it on a click.
 */
#include "tools/debug/device/HapticsDemo.h"

#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/core/sound/HapticManager.h"

using namespace engine;
using platform::eHaptic;

void HapticsDemo::StartHook()
{
    OriginalButton = GetInChildren<Button>();
    SceneObject* parent = OriginalButton->Owner()->Parent();
    // The existing button serves the first kind. The exchange then leaves null here, so each later
    // kind gets a new copy under the same parent.
    Button* unused = OriginalButton;
    ForEachEnumerator<eHaptic>([&](std::string_view i_Name, eHaptic i_Kind) {
        Button* button = unused ? std::exchange(unused, nullptr) : ButtonTemplate.Instantiate(parent)->Get<Button>();
        // The kind is captured by value, because the click comes long after the enumeration has
        // ended.
        button->OnClick.Set([i_Kind] { sdk::Managers::Instance()->HapticManager->Haptic(i_Kind); });
        button->GetInChildren<Text>()->SetText(i_Name);
        button->Owner()->SetName(std::string(i_Name));
    });
}
