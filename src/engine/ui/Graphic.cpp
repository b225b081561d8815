/*
 * Computes the state tint on demand from the real time left, so a fade needs no update per frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Time.h"

namespace engine {

Color Graphic::StateTint() const
{
    const auto left = static_cast<float>(m_StateFadeEnd - Time::UnscaledNow());
    return Lerp(m_StateTo, m_StateFrom, InverseLerp(0, m_StateFadeSeconds, left));
}

void Graphic::FadeStateTint(Color i_Tint, float i_Seconds)
{
    // Read before the other fields change, so an interrupted fade continues from the tint now
    // showing.
    m_StateFrom = StateTint();
    m_StateTo = i_Tint;
    m_StateFadeSeconds = i_Seconds;
    m_StateFadeEnd = Time::UnscaledNow() + i_Seconds;
}

}  // namespace engine
