/*
 * Builds the first stage: a frame, the Level1 component that receives its camera and fever
 * controller, and four squads turned about one centre, each with a fan. The stage gets its line
 * data before the squads are made, because the fans ask it for line types and lengths. Last comes
 * the pool of arc lines, sized by the number of line types.
 */
#include "content/stages/squads/SquadsStage.h"

#include "content/GameScene.h"
#include "content/stages/StageFrame.h"
#include "content/stages/squads/Fan.h"
#include "game/stages/fever/FeverController.h"
#include "game/stages/squads/Level1.h"
#include "game/stages/view/CameraSwitcher.h"

using namespace engine;

namespace content {
namespace {

constexpr StagePalette c_PALETTE{Color::Hex(0x0C0730), Color::Hex(0x2C0D4E), Color::Hex(0xB45BFF)};
constexpr std::array<StageView, 4> c_VIEWS{{{2.2f, {0, 1.45f}}, {3.1f}, {3.2f}, {3.2f}}};
/// Degrees. The second faces the first, so that the picture is balanced early.
constexpr std::array c_SQUAD_TURNS{0.f, 180.f, 90.f, 270.f};

}  // namespace

void BuildSquadsStage(const GameScene& i_Scene)
{
    const StageFrame frame = AddStageFrame(i_Scene, {std::string(Level1::k_Name), c_PALETTE, c_VIEWS});
    auto* stage = frame.Root->Add<Level1>();
    stage->m_LinesData = LinesSO::Load();
    stage->m_CameraSwitcher = frame.Camera;
    stage->m_FeverController = frame.Fever;

    for (int number = 1; const float turn : c_SQUAD_TURNS) {
        auto* squad = frame.MoveRoot->AddChild("Squad " + std::to_string(number++))->Add<Squad>();
        // Must come before AddFan, which reaches the stage through the squad.
        squad->m_SquadLevel = stage;
        // Squad 2 is turned by 180, so the numbers do not run round the wheel.
        squad->Owner()->SetLocalEuler({0, 0, turn});
        // A line's length is then in world units.
        squad->Owner()->SetLocalScale(c_ONE / Squad::c_LINE_SCALE);
        AddFan(squad);
    }
    i_Scene.DefinePool(ePoolType::ArcLines, {"Arc Line", BuildArcLine}, stage->LineTypeCount());
}

}  // namespace content
