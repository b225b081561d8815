#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "platform/ads/AdMediation.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// What the local ad mediation shows. Each of these sits on the root of a template, whose buttons call it.
namespace platform {

/// A full-screen test ad that counts down in real time.
class TestAdCard final : public engine::Component {
public:
    static constexpr float c_SECONDS = 3;

    engine::Action<> OnFinished;
    engine::Action<> OnClicked;
    engine::Action<> OnClosed;

    engine::Ref<engine::Text> m_Status;
    engine::Ref<engine::Image> m_Progress;

    void Begin(bool i_IsRewarded);
    void Click() { OnClicked(); }
    void Close();

private:
    void FrameHook() override;
    void showStatus();

    bool m_IsRewarded = false;
    float m_SecondsLeft = c_SECONDS;
};

class TestBanner final : public engine::Component {
public:
    engine::Action<> OnClicked;

    engine::Ref<engine::RectTransform> m_Strip;  ///< A child of the template's canvas.
    engine::Ref<engine::Image> m_Background;

    void SetLook(eBannerPosition i_Position, engine::Color i_Background);
    void Click() { OnClicked(); }

private:
    void EnableHook() override { fit(); }
    void FrameHook() override { fit(); }
    void fit();

    eBannerPosition m_Position = eBannerPosition::BottomCenter;
};

class MediationDebuggerPage final : public engine::Component {
public:
    std::function<std::string()> Describe;

    engine::Ref<engine::Text> m_Report;

    void Close();

private:
    void FrameHook() override;
};

struct TestAdTemplates {
    engine::Template Card;
    engine::Template Banner;
    engine::Template Debugger;
};

}  // namespace platform
