/*
 * Moves each dot along a sine of the stage's clock and spreads a segment's lines over half a turn.
 * Segment hands a new line its record, then lays out all its lines again, because angle, phase
 * step and speed depend on how many it holds.
 */
#include "game/stages/diameters/Level5.h"

#include "engine/render/LineRenderer.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/shop/LineStageButtons.h"

using namespace engine;
using namespace Project::Level5Namespace;

constinit const Project::LineDesign Level5::c_DESIGN{
    .Channels = s_Channels,
    .OnLinePurchase = LineButton::OnPurchase,
    .OnIncomePurchase = IncomeButton::OnPurchase,
    .Screen = "Screen_Level5",
    .LinePool = ePoolType::Level5Line,
    .Payment = {.Coin = sdk::eCollectableType::Coin3,
                .ShowMessage = &sdk::CollectableManager::ShowEarnMessage_Level5,
                .Message = sdk::eCollectableEarnMessageAnimType::Level5,
                .Volume = 0.65f},
};

const Level5Parameters& Level5::m_Parameters()
{
    return GameConfig::Instance()->GamePlay.Level5;
}

void Line::CreateHook()
{
    CircleLine::CreateHook();
    // Half the gap between the end points: 4 units apart gives a swing from -2 to 2.
    m_Amplitude = glm::distance(m_LeftPoint->Position(), m_RightPoint->Position()) / 2;
}

void Line::updateVisuals()
{
    CircleLine::updateVisuals();
    m_Line->SetPosition(0, m_LeftPoint->LocalPosition());
    m_Line->SetPosition(1, m_RightPoint->LocalPosition());
}

void Line::onTimeUpdate(float i_Time)
{
    const float x = std::sin(m_Speed * i_Time + m_Offset * static_cast<float>(Data().Level())) * m_Amplitude;
    tip().SetLocalPosition({x, 0, 0});
    // Strict comparisons leave x = 0 on the old side, so a crossing pays once: 0.1, 0, -0.1 pays
    // at -0.1.
    if (m_IsRight ? x < 0 : x > 0) {
        m_IsRight = !m_IsRight;
        spawnIncome();
    }
}

void Segment::spawnLine(Line& io_Line, const LineData& i_Data)
{
    io_Line.Initialize(i_Data);
    updateLinesShape();
}

void Segment::updateLinesShape()
{
    const DiameterTable& table = Level5::m_Parameters().Data;
    const int count = LineAmount();
    for (int index = 0; index < count; ++index) {
        auto& line = static_cast<Line&>(*Lines()[index]);
        // Four lines stand at 90, 135, 180 and 225 degrees.
        line.SetAngle(180 / static_cast<float>(count) * static_cast<float>(index) + 90);
        // Both tables are indexed by the count less one, so they need an entry for each count a
        // segment can reach.
        line.SetOffset(table.Offsets[count - 1]);
        line.SetSpeed(table.Speeds[count - 1]);
    }
}
