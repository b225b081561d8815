/*
 * Opens the consent window, reusing a live one, and reports the player's choice.
 */
#include "platform/consent/LocalConsent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/TouchShield.h"

namespace platform {

void ConsentWindow::answer(bool i_IsGiven)
{
    engine::TouchShield::Raise(*Owner());
    Owner()->SetActive(false);
    Owner()->Destroy();
    // Empties the member before the call, so nothing the callback sets there is lost.
    std::exchange(m_OnAnswer, nullptr)(i_IsGiven);
}

void LocalConsent::Ask(engine::Action<bool> i_OnAnswer)
{
    if (!m_Window || !m_Window->IsLive())
        m_Window = m_WindowTemplate.Instantiate()->Get<ConsentWindow>();
    m_Window->m_OnAnswer = std::move(i_OnAnswer);
}

}  // namespace platform
