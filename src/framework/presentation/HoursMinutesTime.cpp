#include "framework/presentation/HoursMinutesTime.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "framework/presentation/FindReference.h"

namespace MV::Game::UI {

void HoursMinutesTime::SetText(std::string_view i_String)
{
    m_Text->SetText(i_String);
}

void HoursMinutesTime::SetSeconds(int i_Seconds)
{
    SetText(engine::Format("{0:D2}:{1:D2}", i_Seconds / 60 % 60, i_Seconds % 60));
}

void HoursMinutesTime::ValidateHook()
{
    sdk::FindReference(m_Text, this);
}

}  // namespace MV::Game::UI
