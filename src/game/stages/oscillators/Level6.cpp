/*
 * Adds to the shared line stage what Level6 does its own way: its design record, dots that move
 * along y, and a track that flashes. SwingingLine calls the overrides here; a reversal both
 * flashes the track and pays. The track rests at FadeColor, which is also where each flash ends.
 */
#include "game/stages/oscillators/Level6.h"

#include "engine/render/LineRenderer.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/shop/LineStageButtons.h"

using namespace engine;
using namespace Project::Level6Namespace;

constinit const Project::LineDesign Level6::c_DESIGN{
    .Channels = s_Channels,
    .OnLinePurchase = LineButton::OnPurchase,
    .OnIncomePurchase = IncomeButton::OnPurchase,
    .Screen = "Screen_Level6",
    .LinePool = ePoolType::Level6Line,
    .Payment = {.Coin = sdk::eCollectableType::Coin4,
                .ShowMessage = &sdk::CollectableManager::ShowEarnMessage_Level6,
                .Message = sdk::eCollectableEarnMessageAnimType::Level6,
                .Volume = 0.8f},
};

const Level6Parameters& Level6::m_Parameters()
{
    return GameConfig::Instance()->GamePlay.Level6;
}

void Line::moveTo(float i_Reach)
{
    // Reach is a factor of the tuned distance: 0.5 of a distance of 4 puts the dot at y = 2.
    tip().SetLocalPosition({0, i_Reach * Level6::m_Parameters().Data.MoveDistance, 0});
}

void Line::onReversed()
{
    lineFadeBounce();
    pay();
}

void Line::updateVisuals()
{
    SwingingLine::updateVisuals();
    const OscillatorStageMisc& look = Level6::m_Parameters().Misc;
    // The inactive width is a factor of the full one, so 0.5 and 0.04 give 0.02.
    m_Line->SetWidth(look.LineWidthInactive * look.LineWidth);
    m_Line->SetColor(look.FadeColor);
}

void Line::lineFadeBounce()
{
    const OscillatorStageMisc& look = Level6::m_Parameters().Misc;
    const auto blendFrom = [this, &look, target = Data().Color()](Color i_From) {
        return [this, &look, target, i_From](float i_Fraction) {
            m_Line->SetColor(Lerp(i_From, target, i_Fraction).WithAlpha(look.ColorAlpha));
        };
    };
    // The flash starts from the colour the track has now, so it begins without a jump. The second
    // tween runs its fraction from 1 to 0: it takes over at the line's own colour and finishes at
    // FadeColor.
    tween::Value(this, 0, 1, look.FadeInDuration, blendFrom(m_Line->StartColor()))
        .Ease(look.FadeInEase)
        .OnComplete([this, &look, blendFrom] {
            tween::Value(this, 1, 0, look.FadeOutDuration, blendFrom(look.FadeColor)).Ease(look.FadeOutEase);
        });
}

void Segment::spawnLine(Line& io_Line, const LineData& i_Data)
{
    // Level 1 stands at x = 0.875 and level 2 at 0.625.
    io_Line.Owner()->SetLocalPosition({TrackX(i_Data.Level()), 0, 0});
    io_Line.Initialize(i_Data);
}
