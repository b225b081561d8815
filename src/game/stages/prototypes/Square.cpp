/*
 * Moves a square back and forth between the tuned coordinate ranges, on the time that its
 * SquareLevel broadcasts. Initialize() subscribes it and OnQueue() unsubscribes it.
 */
#include "game/stages/prototypes/Square.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;

void Square::Initialize(SquareLevel* i_SquareLevel, const SquareData& i_SquareData, Vec2 i_Direction)
{
    // Has to run before m_SquareLevel is replaced, since it unsubscribes from the level held
    // there; the former level would otherwise go on moving the square.
    stopMovement();
    m_SquareLevel = i_SquareLevel;
    m_SquareData = i_SquareData;
    m_SpriteRenderer->SetColor(m_SquareData.Color());
    m_Direction = i_Direction;
    startMovement();
}

void Square::OnQueue()
{
    stopMovement();
    m_SquareLevel = nullptr;
}

void Square::startMovement()
{
    m_SquareLevel->OnTimeUpdate.Add(this, &Square::onTimeUpdate);
}

void Square::stopMovement()
{
    if (m_SquareLevel)
        m_SquareLevel->OnTimeUpdate.Remove(this, &Square::onTimeUpdate);
}

void Square::onTimeUpdate(float i_GlobalTime)
{
    // Each axis bounces by itself. Direction (0.8, 0.6) at time 5 and speed 0.5 gives 2 and 1.5
    // crossings, so x is back at its start and y is halfway.
    const Vec2 crossings = m_Direction * i_GlobalTime * m_SquareData.Speed();
    m_localTimeX = PingPong(crossings.x, 1);
    m_localTimeY = PingPong(crossings.y, 1);
    updateSquarePosition();
}

void Square::updateSquarePosition()
{
    const Vec2 across = GameConfig::Instance()->GamePlay.XCoordinateRange();
    const Vec2 up = GameConfig::Instance()->GamePlay.YCoordinateRange();
    Owner()->SetPosition({Lerp(across.x, across.y, m_localTimeX), Lerp(up.x, up.y, m_localTimeY), 0});
}
