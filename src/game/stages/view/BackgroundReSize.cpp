/*
 * Scales the sprite by the ratio of view to sprite size, on enabling and when told that the
 * camera's size changed.
 */
#include "game/stages/view/BackgroundReSize.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void BackgroundReSize::EnableHook()
{
    m_SpriteRenderer = Get<SpriteRenderer>();
    m_MainCamera = Camera::Main();
    updateScale();
}

void BackgroundReSize::OnCameraPositionChanged(Vec2 i_NewPosition)
{
    Owner()->SetPosition({i_NewPosition, 0});
}

void BackgroundReSize::updateScale()
{
    // OrthographicSize is half the view's height: 5 at aspect 0.5 gives a view of 5 by 10.
    const Vec2 view = 2 * m_MainCamera->OrthographicSize() * Vec2(m_MainCamera->Aspect(), 1);
    Owner()->SetLocalScale({view / m_SpriteRenderer->Size(), 1});
}
