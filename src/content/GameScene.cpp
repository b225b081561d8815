#include "content/GameScene.h"

#include "content/analytics/Analytics.h"
#include "content/debug/DebugTools.h"
#include "content/framework/Startup.h"
#include "content/hall/Hall.h"
#include "content/monetisation/Monetisation.h"
#include "content/screens/Screens.h"
#include "content/stages/MachineFlow.h"
#include "content/stages/lines/LineStages.h"
#include "content/stages/shop/StageShops.h"
#include "content/stages/squads/SquadsStage.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace content {
namespace {

constexpr const char* k_GameSceneName = "Game";

// Components of one execution order wake in hierarchy order: the managers, the HUD, the hall, the screens.
void buildGameScene(SceneObject* i_Root)
{
    const GameScene scene = BuildFramework(i_Root);
    BuildSplash(scene.Managers);

    // The hall and its people.
    BuildHall(scene);

    // The machines' stages.
    BuildMachineFlow(scene);
    BuildSquadsStage(scene);
    BuildLineStages(scene);

    // The screens. Of two with one sorting order, the later lies on top.
    BuildStageShops(scene);
    BuildScreens(scene.Screens);

    // The shop, offers and rewards.
    BuildMonetisation(scene);

    // Last, since one of them hides all the canvases above.
    BuildDebugTools(scene);
}

}  // namespace

void RegisterScenes()
{
    Scenes::Register("Loading", [](SceneObject* i_Root) { BuildLoadingScene(i_Root, k_GameSceneName); });
    Scenes::Register(k_GameSceneName, buildGameScene);
}

void CheckSceneSettings()
{
    Template("Trial", BuildAnalytics).InstantiateInactive()->DestroyNow();
}

}  // namespace content
