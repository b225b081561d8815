#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "platform/consent/Consent.h"

namespace platform {

/// Sits on the root of the consent window, whose two buttons call it. The first answer removes the window.
class ConsentWindow final : public engine::Component {
public:
    void Accept() { answer(true); }
    void Decline() { answer(false); }

private:
    friend class LocalConsent;

    void answer(bool i_IsGiven);

    engine::Action<bool> m_OnAnswer;
};

/// Asks with a window in the current scene.
class LocalConsent final : public Consent {
public:
    /// The template's root must carry a ConsentWindow.
    explicit LocalConsent(engine::Template i_Window) : m_WindowTemplate(std::move(i_Window)) {}

    /// Asking again while the window is open keeps that window, and only the later caller hears the answer.
    void Ask(engine::Action<bool> i_OnAnswer) override;

private:
    engine::Template m_WindowTemplate;
    engine::Ref<ConsentWindow> m_Window;
};

}  // namespace platform
