/*
 * Drives the logos from one shared clock: advanceClock wraps the time at the period and hands on
 * the fraction passed, which a line turns into a distance along its own spline. Loops of different
 * lengths therefore take the same time. Payment comes from trigger contacts, not from the clock.
 */
#include "game/stages/logos/Level3.h"

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/logos/SplinePath.h"
#include "game/stages/shop/LineStageButtons.h"

using namespace engine;
using namespace Project::Level3Namespace;

// constinit forces constant initialization, so the design is ready even for a constructor that
// runs during static initialization.
constinit const Project::LineDesign Level3::c_DESIGN{
    .Channels = s_Channels,
    .OnLinePurchase = LineButton::OnPurchase,
    .OnIncomePurchase = IncomeButton::OnPurchase,
    .Screen = "Screen_Level3",
    .LinePool = ePoolType::Level3Line,
    .Payment = {.Coin = sdk::eCollectableType::Coin2,
                .ShowMessage = &sdk::CollectableManager::ShowEarnMessage_Level3,
                .Message = sdk::eCollectableEarnMessageAnimType::Level3,
                .Punch = 0.2f},
    .SpawnsBeforeCounting = true,
    .ClosesScreenOnDisable = false,
    .AnnouncesRebuiltLines = false,
};

const Level3Parameters& Level3::m_Parameters()
{
    return GameConfig::Instance()->GamePlay.Level3;
}

void Level3::onLevelLoaded()
{
    // The base comes first, since OnInit tells its listeners that the stored lines stand.
    LineStage::onLevelLoaded();
    OnInit();
}

float Level3::advanceClock(float& io_Time, float i_Seconds)
{
    const float period = m_Parameters().Data.GlobalPeriod;
    // With a period of 8, 7.5 s plus 1 s wraps to 0.5 s, a fraction of 0.0625. A period of 0 holds
    // the clock at 0, where fmod would give NaN.
    s_GlobalTime = io_Time = period == 0 ? 0 : std::fmod(io_Time + i_Seconds, period);
    return InverseLerp(0, period, io_Time);
}

void Line::Initialize(const LineData& i_LineData, SplinePath* i_Spline, float i_StartDistance)
{
    m_Spline = i_Spline;
    m_SplinePositioner->m_Spline = i_Spline;
    m_SplinePositioner->SetDistance(i_StartDistance);
    Initialize(i_LineData);
}

void Line::updateVisuals()
{
    LineBase::updateVisuals();
    m_SortingGroup->SetSortingOrder(Data().Level());
    m_Base->SetColor(Data().Color());
    m_DVD->SetColor(Data().DVDColor());
    m_Glow->SetColor(Data().Color().WithAlpha(m_GlowAlpha));
}

void Line::onTimeUpdate(float i_Time)
{
    // The time is a fraction here: 0.25 on a spline of length 12 gives distance 3.
    m_SplinePositioner->SetDistance(m_Spline->Length() * i_Time);
}

void Line::performIncome()
{
    constexpr float c_MESSAGE_SCATTER = 0.1f;
    pay(Vec3(Random::Decoration().InsideUnitCircle() * c_MESSAGE_SCATTER, 0));
}

void Segment::ValidateHook()
{
    SegmentOf::ValidateHook();
    m_Splines = Owner()->GetAllInChildren<SplinePath>();
}

void Segment::spawnLine(Line& io_Line, const LineData& i_Data)
{
    // A level without a spline makes at() throw, so the segment needs one for each level it
    // spawns.
    io_Line.Initialize(i_Data, m_Splines.at(i_Data.Level()), Level3::GlobalTime());
}
