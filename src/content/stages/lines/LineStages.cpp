/*
 * Builds the five line stages in turn and then defines two pools of links, which share one builder
 * that differs only in the component it adds.
 */
#include "content/stages/lines/LineStages.h"

#include "content/stages/lines/LineArt.h"
#include "game/stages/logos/LogoChain.h"

using namespace engine;

namespace content {
namespace {

template <class Link>
void buildLink(SceneObject* i_Root)
{
    LineRenderer* stroke = AddStroke(i_Root, {c_ZERO, c_ZERO}, {c_WHITE.WithAlpha(0.7f), 0.035f, art::c_LINK_ORDER});
    // AddStroke makes points local; in world space, a link's ends do not depend on where its own
    // object stands.
    stroke->m_UseWorldSpace = true;
    i_Root->Add<Link>()->m_LineRenderer = stroke;
}

}  // namespace

void BuildLineStages(const GameScene& i_Scene)
{
    BuildPendulumStage(i_Scene);
    BuildLogoStage(i_Scene);
    BuildRingStage(i_Scene);
    BuildDiameterStage(i_Scene);
    BuildOscillatorStage(i_Scene);
    i_Scene.DefinePool(ePoolType::Level3ConnectLine, {"Chain Link", buildLink<Project::Level3Namespace::ConnectLine>},
                       0);
    i_Scene.DefinePool(ePoolType::Level4ConnectLine, {"Ring Link", buildLink<Project::RingConnectLine>}, 0);
}

}  // namespace content
