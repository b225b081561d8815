/*
 * A base class calls fit once the component has started and again for each new screen size; one
 * subclass blends a canvas scaler's match, another widens a camera's view. Separately, a third
 * component ties a canvas to the UI camera when it is created.
 */
#include "framework/presentation/layout/ScreenFitters.h"

#include "engine/animation/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ExecutionOrder.h"
#include "framework/presentation/FindReference.h"

namespace MirvaneSDKSlim {

using namespace engine;

void ScreenFitter::EnableHook()
{
    Screen::OnResized.Add(this, &ScreenFitter::follow);
    follow();
}

void ScreenFitter::StartHook()
{
    m_HasStarted = true;
    follow();
}

void ScreenFitter::DisableHook()
{
    Screen::OnResized.Remove(this, &ScreenFitter::follow);
}

void ScreenFitter::follow()
{
    // Before the start the size must not even be stored, or StartHook would see no change and skip
    // the first fit. It is stored before fit runs because GetFov reads it.
    if (m_HasStarted && std::exchange(m_Size, Screen::Size()) != Screen::Size())
        fit();
}

// Two straight ramps that meet at 0.5. With the default limits, 0.512 lies midway on the lower one
// and gives 0.25; 0.656 lies midway on the upper one and gives 0.75.
float DynamicCanvasScaler::MatchFor(float i_Aspect) const
{
    if (i_Aspect > m_MaxAspect)
        return Lerp(0.5f, 1.f, InverseLerp(m_MaxAspect, m_MaxAspectIpad, i_Aspect));
    return Lerp(0.f, 0.5f, InverseLerp(m_MinAspect, m_MaxAspect, i_Aspect));
}

void DynamicCanvasScaler::ValidateHook()
{
    m_CanvasScaler = Get<CanvasScaler>();
}

void DynamicCanvasScaler::fit()
{
    if (!m_DefaultResolution)
        m_DefaultResolution = m_CanvasScaler->ReferenceResolution();
    m_CanvasScaler->SetReferenceResolution(*m_DefaultResolution);
    m_CanvasScaler->SetMatchWidthOrHeight(MatchFor(Screen::Aspect()));
}

int ForceCanvasRenderCameraSpace::ExecutionOrder() const
{
    return eExecutionOrder::ForceProjectSettings;
}

void ForceCanvasRenderCameraSpace::ValidateHook()
{
    FindReference(m_Canvas, this);
}

void ForceCanvasRenderCameraSpace::CreateHook()
{
    m_Canvas->SetRenderMode(eDrawSpace::Camera);
    m_Canvas->SetWorldCamera(FindDeepChild<Camera>(Scenes::Root(), "Camera UI"));
}

// Starts from the angle kept at the first fit, so repeated fits do not build on each other. With
// the defaults, an aspect of 0.448 gives 60 * 0.56 / 0.448 = 75 degrees.
float CameraFOVSize::GetFov() const
{
    const float fov = m_FOVOriginal.value_or(FOV);
    const float aspect = static_cast<float>(FittedSize().x) / static_cast<float>(FittedSize().y);
    return aspect < MinWH ? fov * MinWH / aspect : fov;
}

void CameraFOVSize::ValidateHook()
{
    m_Camera = Get<VirtualCamera>();
}

void CameraFOVSize::fit()
{
    m_FOVOriginal = m_FOVOriginal.value_or(FOV);
    m_Camera->SetFieldOfView(GetFov());
}

}  // namespace MirvaneSDKSlim
