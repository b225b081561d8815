/*
 * Builds a scene with a circle stage and a square stage and drives their clocks. The circle stage
 * loads a JSON record from Prefs on activation, so a test writes that record before StartScene()
 * or Reenter(). Clock behaviour is measured over real frames, while exact positions are checked by
 * calling the time events directly with chosen times.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/input/InputManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/pendulums/Level2.h"
#include "game/stages/prototypes/Circle.h"
#include "game/stages/prototypes/Gates.h"
#include "game/stages/prototypes/Level2_old.h"
#include "game/stages/prototypes/Square.h"
#include "game/stages/view/BackgroundReSize.h"
#include "support/FrameworkTest.h"

using namespace engine;

namespace {

constexpr Color c_FIRST = Color::Hex(0xFF0000);
constexpr Color c_LAST = Color::Hex(0x0000FF);

SpriteRenderer* addSprite(SceneObject* i_Parent, const char* i_Name)
{
    auto* sprite = i_Parent->AddChild(i_Name)->Add<SpriteRenderer>();
    sprite->SetSprite(Sprite::White());
    return sprite;
}

void buildCircle(SceneObject* i_Root)
{
    SceneObject* look = i_Root->AddChild("Look");
    for (const char* name : {"Base", "Line", "Tip"})
        addSprite(look, name);
    i_Root->Add<Circle>();
}

/// A scene of its own for the two stages that no machine holds: three circle levels, two gates and one square.
class PrototypesTest : public FrameworkTest {
protected:
    // Tests that need a stored record or their own coordinate ranges set them before calling this,
    // because the stages read the record as the scene starts.
    void StartScene()
    {
        Start([this](const content::GameScene& i_Scene) {
            i_Scene.DefinePool(ePoolType::Circles, {"Circle", buildCircle}, 0);
            buildCircles(i_Scene.Root->AddChild("Circles"));
            buildSquares(i_Scene.Root->AddChild("Squares"));
        });
    }

    // Switching the owner off and on makes the stage start over from what is stored now.
    void Reenter()
    {
        m_Circles->Owner()->SetActive(false);
        m_Circles->Owner()->SetActive(true);
    }

    /// The stage's seconds in one of the game's.
    float ClockSpeed()
    {
        // The stage's time gained in one frame, divided by the length of that frame, is 1 at
        // normal speed.
        const float before = m_Circles->GlobalTime();
        Frames(1);
        return (m_Circles->GlobalTime() - before) / c_FRAME;
    }

    static int Coins() { return sdk::StorageManager::Instance()->GetCollectable(sdk::eCollectableType::Coin1); }

    Level2_old* m_Circles = nullptr;
    SquareLevel* m_Squares = nullptr;

private:
    void buildCircles(SceneObject* i_Root)
    {
        m_Circles = i_Root->Add<Level2_old>();
        m_Circles->m_CircleHolder = i_Root->AddChild("Holder");
        m_Circles->m_Background = addSprite(i_Root, "Background")->Owner()->Add<BackgroundReSize>();
        m_Circles->m_Gates = i_Root->AddChild("Gates")->Add<Gates>();
        for (const char* name : {"First Gate", "Second Gate"})
            m_Circles->m_Gates->Owner()->AddChild(name)->Add<Gate>();
        // The amount, gradient and ranges must be set before the data is generated from them.
        // Three circles get lengths 1, 2 and 3 and speeds 1, 0.75 and 0.5.
        m_Circles->m_CircleAmount = 3;
        m_Circles->m_Gradient = Gradient::Between(c_FIRST, c_LAST);
        m_Circles->m_LenghtRange = {1, 3};
        m_Circles->m_SpeedRange = {1, 0.5f};
        m_Circles->generateCirclesData();
    }

    void buildSquares(SceneObject* i_Root)
    {
        m_Squares = i_Root->Add<SquareLevel>();
        m_Squares->m_Gradient = Gradient::Between(c_FIRST, c_LAST);
        m_Squares->m_SpeedRange = {1, 3};
        m_Squares->m_Sounds.resize(1);
        SpriteRenderer* sprite = addSprite(i_Root, "Square");
        // The square is handed its sprite renderer here, so it needs no search of its own.
        m_Squares->m_Test = sprite->Owner()->Add<Square>();
        m_Squares->m_Test->m_SpriteRenderer = sprite;
        m_Squares->generateSquareData();
    }
};

}  // namespace

TEST_F(PrototypesTest, TheCircleStageLoadsItsRecordCutToFitAndForgetsItOnCompletion)
{
    // The record asks for far more gates than the two in the scene and is cut to those. Its two
    // circles and 77 coins are taken as they are.
    Prefs::SetString("Level2", R"({"CircleCount":2,"GatesCount":2000000000,"Coins":77})");
    StartScene();
    EXPECT_EQ(m_Circles->m_CircleHolder->ChildCount(), 2);
    EXPECT_EQ(m_Circles->EnabledGatesCount(), 2);
    // An enabled gate's own object is inactive, so the count and the visible gates run opposite
    // ways.
    EXPECT_FALSE(m_Circles->Owner()->FindDescendant("First Gate")->IsActiveSelf());
    EXPECT_EQ(Coins(), 77);
    // The factors 1 and 0.75 are the speeds of the first two circles.
    EXPECT_FLOAT_EQ(m_Circles->IncomePerSecond(), 4 * 1 + 8 * 0.75f);

    // There is room for one more circle only, so the second call has no effect.
    m_Circles->AddCircle();
    m_Circles->AddCircle();
    EXPECT_EQ(m_Circles->CircleCount(), 3);

    sdk::GameManagerBase::OnLevelCompleted();
    EXPECT_FALSE(Prefs::Has("Level2"));
    // The text breaks off in the middle of the object. It must count as no record at all, giving
    // an empty holder and 10 coins, not a failed start.
    Prefs::SetString("Level2", R"({"CircleCount":)");
    Reenter();
    EXPECT_EQ(m_Circles->m_CircleHolder->ChildCount(), 0);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(PrototypesTest, TheCircleStagesClockRunsFastOnlyWhileTapsKeepComing)
{
    StartScene();
    // The taps come a little over 0.4 seconds apart, and each keeps the clock at 2.4 until the
    // next. Half a second after the last check it is back at 1.
    for (int tap = 0; tap < 3; ++tap) {
        sdk::InputManager::OnInputDown({});
        Wait(0.4f);
        EXPECT_NEAR(ClockSpeed(), 2.4f, 0.01f);
    }
    Wait(0.5f);
    EXPECT_NEAR(ClockSpeed(), 1, 0.01f);

    // The loop above shows that the clock is still fast 0.4 seconds after a tap, so the drop to 1
    // here comes from entering again.
    sdk::InputManager::OnInputDown({});
    Wait(0.4f);
    Reenter();
    EXPECT_NEAR(ClockSpeed(), 1, 0.01f);
}

TEST_F(PrototypesTest, ACircleSwingsOnThePendulumStagesClockAndPaysUntilItIsQueued)
{
    StartScene();
    m_Circles->AddCircle();
    auto* circle = m_Circles->m_CircleHolder->GetInChildren<Circle>();
    // This stage is not part of the scene, so time reaches the circle only through the
    // OnTimeUpdate calls below.
    Level2 stoppedStage;
    circle->Initilize(&stoppedStage, m_Circles->m_CircleData[2]);
    EXPECT_EQ(circle->Owner()->FindDescendant("Tip")->LocalPosition(), Vec3(0, 3, 0));

    // The third level crosses in two seconds and pays three coins.
    const int before = Coins();
    // Crossings end at two and four seconds. The step to 2.5 passes the first end and pays 3; the
    // step to 3.5 passes none.
    Level2::OnTimeUpdate(2.5f);
    Level2::OnTimeUpdate(3.5f);
    EXPECT_EQ(Coins() - before, 3);
    EXPECT_NEAR(circle->Owner()->LocalEuler().z, 168.148f / 2, 0.01f);

    // After queueing, 4.5 seconds would be past the next end, yet nothing more is paid, and the
    // tip is back at its normal scale.
    circle->Queue();
    Level2::OnTimeUpdate(4.5f);
    EXPECT_EQ(Coins() - before, 3);
    EXPECT_EQ(circle->Owner()->FindDescendant("Tip")->LocalScale(), c_ONE);
}

TEST_F(PrototypesTest, ASquareTurnsAtTheWallsAndStopsWithItsClock)
{
    GameConfig::Instance()->GamePlay.m_XCoordinateRange = {0, 4};
    GameConfig::Instance()->GamePlay.m_YCoordinateRange = {-8, 8};
    StartScene();
    Square* square = m_Squares->m_Test;
    square->Initialize(m_Squares, m_Squares->m_SquareData[0], {1, -0.5f});
    EXPECT_EQ(square->m_SpriteRenderer->GetColor(), c_FIRST);
    // The first square's speed is 1, so x covers its range 0 to 4 in one second and turns: at 1.25
    // it is at three quarters, 3. With -0.5, y takes two seconds for -8 to 8: 0 after one second,
    // 2 after 1.25 and 8 after two. The sign of the direction does not take it out of the range.
    for (const auto& [time, place] : {std::pair(1.f, Vec3(4, 0, 0)), {1.25f, {3, 2, 0}}, {2.f, {0, 8, 0}}}) {
        m_Squares->OnTimeUpdate(time);
        EXPECT_EQ(square->Owner()->Position(), place) << time;
    }

    const auto moves = [&] {
        const Vec3 before = square->Owner()->Position();
        Wait(0.1f);
        return square->Owner()->Position() != before;
    };
    m_Squares->moveSquare();
    EXPECT_TRUE(moves());
    // Disabling the stage stops the clock, and the square with it.
    m_Squares->SetEnabled(false);
    EXPECT_FALSE(moves());
    // The clock runs again here, so it is the queueing that has to hold the square still.
    m_Squares->SetEnabled(true);
    square->OnQueue();
    EXPECT_FALSE(moves());
}
