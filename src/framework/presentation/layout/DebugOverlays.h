#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace MirvaneSDKSlim {

/// Shows the first canvas on or below its object only on screens of one shape.
class IphoneXDiagram final : public engine::Component {
public:
    float IphoneXAspectRatio = 2.165333f;  ///< Height over width; two decimals count.

private:
    void CreateHook() override;
    void FrameHook() override;

    engine::Ref<engine::Canvas> Canvas;
};

/// Writes the frame rate in the screen's upper left corner.
class Fps final : public engine::Component {
public:
    engine::Color textColor = engine::c_WHITE;

private:
    void EnableHook() override;
    void StartHook() override;
    void DisableHook() override { StopRoutines(); }

    engine::Routine measure();

    engine::Ref<engine::Text> m_Label;
};

}  // namespace MirvaneSDKSlim
