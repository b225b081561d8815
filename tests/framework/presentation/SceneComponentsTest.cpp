/*
 * Builds small scenes in code and checks how components answer to being enabled, reset, resized,
 * exploded or entered. A test sets up its object inside the callback given to Make or Build, so
 * the settings are there when the component first runs. It then changes activity, screen or
 * position, lets time pass with Wait or Frames where the effect needs it, and reads back
 * transforms, anchors or recorded events.
 */
#include "engine/animation/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VantaIDs.h"
#include "framework/core/flow/GameManager.h"
#include "framework/presentation/animators/Animators.h"
#include "framework/presentation/effects/ExplodingObjectBase.h"
#include "framework/presentation/effects/TriggerCheckBase.h"
#include "framework/presentation/layout/SafeArea.h"
#include "framework/presentation/layout/ScreenFitters.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace sdk;

namespace {

class SceneComponentsTest : public EngineTest {
protected:
    // Adds the component within Build's callback, lets i_Author fill in its fields there, and
    // fetches it from the finished object. Fields set after Make returns would come too late for
    // whatever runs on enabling, such as PlayOnEnable.
    template <class T>
    static T* Make(const std::function<void(T&)>& i_Author)
    {
        return Build([&](SceneObject* i_Root) { i_Author(*i_Root->Add<T>()); })->template Get<T>();
    }
};

TEST_F(SceneComponentsTest, AnAnimatorEndsWhenDisabledAndStartsAfreshWhenEnabled)
{
    SceneObject* object = Make<Scaler>([](Scaler& io_Scaler) {
                              io_Scaler.PlayOnEnable = true;
                              io_Scaler.FinalScale = Vec3(3);
                              io_Scaler.StartTime = 0.5f;
                          })->Owner();
    // No time has passed yet: the scale starts halfway from 1 to 3, at 1 + 2 * 0.5 = 2.
    EXPECT_FLOAT_EQ(object->LocalScale().x, 2);
    object->SetActive(false);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 3);
    object->SetActive(true);
    Wait(0.25f);
    // The second run starts at 0.5 again, and a quarter of a second brings it to 1 + 2 * 0.75 =
    // 2.5. An animation that merely stayed finished would still show 3.
    EXPECT_NEAR(object->LocalScale().x, 2.5f, 0.01f);
}

TEST_F(SceneComponentsTest, OnlyTheFrameworksIdentifiersSpareAnAnimatorFromAReset)
{
    // The spared rotator turns for both quarter seconds and reaches half of 90 degrees. The others
    // must read 0 and not 22.5, so a reset has to put the rotation back as well as stop it.
    for (const auto& [id, angle] :
         {std::pair{VantaIDsBase::NoKillOnReset, 45}, {VantaIDsBase::Default, 0}, {VantarIDs::Example, 0}}) {
        auto* rotator = Make<Rotator>([](Rotator& io_Rotator) { io_Rotator.FinalLocalRotation = {0, 0, 90}; });
        rotator->Id = id;
        rotator->StartAnimation();
        Wait(0.25f);
        GameManager::OnGameReset();
        Wait(0.25f);
        EXPECT_NEAR(rotator->Owner()->LocalEuler().z, angle, 0.1f) << id;
    }
}

TEST_F(SceneComponentsTest, TheSafeAreaKeepsTheChosenInsets)
{
    Screen::SetSize({1000, 2000});
    // The area spans 100 to 1800 of 2000 in height, hence the anchors 0.05 and 0.9. It is inset by
    // 50 at the sides too, which must not show: the x anchors stay 0 and 1.
    Screen::SetSafeArea(Rect{{50, 100}, {900, 1700}});
    using enum eSafeAreaType;
    const std::tuple<eSafeAreaType, float, float> cases[] = {
        {TopAndBottom, 0.05f, 0.9f}, {OnlyTop, 0, 0.9f}, {OnlyBottom, 0.05f, 1}, {None, 0, 1}};
    for (const auto& [type, bottom, top] : cases) {
        const auto* panel = Build([kind = type](SceneObject* i_Root) {
                                i_Root->Add<RectTransform>();
                                i_Root->Add<SafeArea>()->m_SafeAreaType = kind;
                            })->Get<RectTransform>();
        EXPECT_EQ(panel->AnchorMin(), Vec2(0, bottom));
        EXPECT_EQ(panel->AnchorMax(), Vec2(1, top));
    }
}

TEST_F(SceneComponentsTest, CanvasAndCameraFollowTheScreensShape)
{
    SceneObject* object = Build([](SceneObject* i_Root) {
        i_Root->Add<CanvasScaler>();
        i_Root->Add<DynamicCanvasScaler>();
        i_Root->Add<VirtualCamera>();
        i_Root->Add<CameraFOVSize>();
    });
    // The match follows width over height. 500x1000 gives 0.5, about 38% of the way from 0.4615
    // (900x1950) to 0.5625 (540x960), hence 0.38 * 0.5 = 0.19. The field of view widens on screens
    // narrower than 540x960 and stays at 60 on the square one.
    const std::tuple<Vec2Int, float, float> cases[] = {
        {{900, 1950}, 0, 72.8f}, {{500, 1000}, 0.19f, 67.2f}, {{540, 960}, 0.5f, 60}, {{1000, 1000}, 1, 60}};
    // In the second pass the size changes while the object is inactive, so the components have to
    // catch up when they are enabled.
    for (const bool isHiddenMeanwhile : {false, true}) {
        for (const auto& [size, match, fov] : cases) {
            object->SetActive(!isHiddenMeanwhile);
            Screen::SetSize(size);
            object->SetActive(true);
            Frames(1);
            EXPECT_NEAR(object->Get<CanvasScaler>()->MatchWidthOrHeight(), match, 0.005f);
            EXPECT_NEAR(object->Get<VirtualCamera>()->FieldOfView(), fov, 0.05f);
        }
    }
}

TEST_F(SceneComponentsTest, EachExplosionStartsFromTheAssembledPieces)
{
    SceneObject* piece = nullptr;
    auto* crate = Make<ExplodingObjectBase>([&](ExplodingObjectBase& io_Crate) {
        io_Crate.Owner()->AddChild("Model");
        piece = io_Crate.Owner()->AddChild("Exploded Model")->AddChild("Piece", c_RIGHT);
        piece->Add<BoxCollider>();
        // Equal bounds leave nothing to chance in the force.
        io_Crate.ExplosionForceRange = {4, 4};
    });
    EXPECT_FALSE(piece->IsActive());
    for (int round = 0; round < 2; ++round) {
        crate->Explode(c_ZERO);
        Wait(0.5f);
        // From x = 1 at a speed of 4, half a second leads to 1 + 4 * 0.5 = 3. A second round that
        // went on from where the first one ended would land well beyond that.
        EXPECT_NEAR(piece->Position().x, 3, 0.2f);
    }
}

TEST_F(SceneComponentsTest, ATriggerCheckComesBackWhileAnotherStaysInside)
{
    std::string heard;
    Make<TriggerCheckBase>([&](TriggerCheckBase& io_Check) {
        io_Check.Owner()->Add<BoxCollider>()->m_IsTrigger = true;
        io_Check.TagsToCheck = {eTags::Door};
        io_Check.OnIsActive.Add([&] { heard += '+'; });
        io_Check.OnIsNotActive.Add([&] { heard += '-'; });
    });
    std::vector<SceneObject*> visitors;
    for (const char* tag : {"Window", "Door", "Door"}) {
        visitors.push_back(Build([&](SceneObject* i_Root) {
            i_Root->SetTag(tag);
            i_Root->Add<Rigidbody>()->SetKinematic(true);
            i_Root->Add<BoxCollider>();
        }));
    }
    // The window leaves unnoticed, as its tag is not checked. The first door's leaving gives '-',
    // and '+' again because the second door is still inside; the second door's leaving gives the
    // last '-'. The wait before each move lets physics register the state that the move ends.
    for (SceneObject* visitor : visitors) {
        Wait(0.1f);
        visitor->SetPosition({9, 0, 0});
    }
    Wait(0.1f);
    EXPECT_EQ(heard, "+-+-");
}

}  // namespace
