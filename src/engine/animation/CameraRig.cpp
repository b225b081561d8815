/*
 * Puts the main camera where the foremost virtual camera asks, once per run of the cameras phase.
 * The system holds one rig, the last enabled.
 */
#include "engine/animation/CameraRig.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"

namespace engine {

class CameraSystem final : public System {
public:
    void Run(ePhase i_Phase) override
    {
        if (i_Phase == ePhase::Cameras && m_Rig && m_Rig->IsLive())
            m_Rig->advance();
    }

    Ref<CameraRig> m_Rig;
};

void CameraRig::EnableHook()
{
    Services::Get<CameraSystem>().m_Rig = this;
}

void CameraRig::advance()
{
    VirtualCamera* foremost = VirtualCamera::Foremost();
    if (!foremost)
        return;
    const Shot shot = m_Blend.Towards(*foremost);
    Owner()->SetPosition(shot.Position);
    Owner()->SetRotation(shot.Rotation);

    Camera* camera = Camera::Main();
    // Without a main camera the exchange is not reached, so the lens still counts as new when a
    // camera appears.
    if (!camera || std::exchange(m_Lens, shot.Optics) == shot.Optics)
        return;
    camera->SetOrthographic(shot.Optics.IsOrthographic);
    camera->SetOrthographicSize(shot.Optics.OrthographicSize);
    camera->SetFieldOfView(shot.Optics.FieldOfView);
}

}  // namespace engine
