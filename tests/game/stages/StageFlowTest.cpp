/*
 * Builds small scenes of stage frames and buttons and drives the managers that work across stages:
 * entering a level, listing the stages, muting the sound and levelling up a machine. Results are
 * read back mostly from Prefs and StorageManager, because the stored state is what a later session
 * sees.
 */
#include "content/kit/Buttons.h"
#include "content/stages/StageFrame.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/LevelManager.h"
#include "game/stages/machine/MachineUpgradeManager.h"
#include "game/stages/settings/SettingsButtons.h"
#include "support/FrameworkTest.h"

using namespace engine;

namespace {

using StageFlow = FrameworkTest;

TEST_F(StageFlow, ASwitchLeavesOneStageActiveAndABadIdChangesNothing)
{
    GameConfig::Instance()->Levels.Levels = {"First", "Second", "Missing"};
    std::vector<SceneObject*> stages;
    Start([&](const content::GameScene& i_Scene) {
        for (const char* name : {"First", "Second"})
            stages.push_back(content::AddStageFrame(i_Scene, {.Name = name}).Root->Add<Level>()->Owner());
    });

    // Ids 0 and 1 are entered. -1 and 3 lie outside the list, and 2 names a stage that the scene
    // does not have, which makes the three logged errors. The stored level is one more than the
    // id, so the last good id, 1, reads as 2.
    for (const int id : {0, 1, -1, 2, 3})
        LevelManager::Instance()->EnterLevel(id);
    EXPECT_EQ(Log::Count(eLogLevel::Error), 3);
    EXPECT_EQ(sdk::StorageManager::Instance()->CurrentLevel(), 2);
    EXPECT_FALSE(stages[0]->IsActive());
    EXPECT_TRUE(stages[1]->FindChild("Backdrop")->IsActive());
}

TEST_F(StageFlow, TheConfigListsTheStagesOfTheScene)
{
    Start([](const content::GameScene& i_Scene) {
        for (const char* name : {"Second", "First"})
            content::AddStageFrame(i_Scene, {.Name = name}).Root->Add<Level>();
    });

    // The names come in the order in which the stages were added, not sorted.
    EXPECT_EQ(GameConfig::Instance()->Levels.levelNames(), (std::vector<std::string>{"Second", "First"}));
}

TEST_F(StageFlow, TheVolumeButtonFollowsTheEffectsAndSwitchesBoth)
{
    // Only the music starts muted. As the button goes by the effects, the first click mutes both;
    // going by the music it would have unmuted them.
    Prefs::SetInt("IsMusicMuted", 1);
    sdk::ExtendedButton* button = nullptr;
    Start([&](const content::GameScene& i_Scene) {
        button = content::AddIconButton(i_Scene.Screens, "Volume", content::Cell(130, 130), content::eHue::Violet,
                                        "icons/sound");
        button->Owner()->Add<VolumeButton>();
    });
    for (const int muted : {1, 0}) {
        button->OnClick();
        EXPECT_EQ(Prefs::GetInt("IsMusicMuted", -1), muted);
        EXPECT_EQ(Prefs::GetInt("IsSFXMuted", -1), muted);
    }
}

TEST_F(StageFlow, ALevelUpRunsThroughLowThresholdsAndAlwaysEnds)
{
    struct Case {
        std::vector<int> Thresholds;
        int Level;
    };
    Start();
    GamePlayVariablesEditor& tuning = GameConfig::Instance()->GamePlay;
    tuning.GlobalMap.ArcadeMachine.DefaultIncome[0] = 0;
    MachineUpgradeManager& upgrades = *MachineUpgradeManager::Instance();
    // Progression starts again at 1, which already meets a threshold of 1. With {3, 1, 1, 4} the
    // level therefore passes 1 and 2 and rests at 3, where 4 is needed. {3, 1, 1} stops at its
    // last entry and {0} at level 1, so a threshold that is met at once cannot keep the climb
    // going for ever.
    for (const auto& [thresholds, level] : {Case{{3}, 1}, Case{{3, 1, 1, 4}, 3}, Case{{3, 1, 1}, 2}, Case{{0}, 1}}) {
        tuning.UpgradeMachine.UpgradeValue = thresholds;
        upgrades.SetCurrentMachineLevel(0);
        upgrades.LevelUp();
        EXPECT_EQ(Prefs::GetInt("MachineLevel_0", -1), level);
        EXPECT_EQ(Prefs::GetInt("MachineProgression_0", -1), 1);
    }
    // The last case leaves a threshold of 0, for which the coefficient must still be a plain 0.
    EXPECT_EQ(upgrades.ProgressionCoef(), 0);
}

TEST_F(StageFlow, AStoredMachineLevelOutOfRangeReadsAsTheNearestEnd)
{
    Start();
    // Levels are held to 0 through 10 when read, whatever Prefs contains.
    for (const auto& [stored, level] : {std::pair{INT_MAX, 10}, {-1, 0}, {INT_MIN, 0}, {7, 7}}) {
        Prefs::SetInt("MachineLevel_3", stored);
        EXPECT_EQ(MachineUpgradeManager::Instance()->GetMachineLevel(3), level) << stored;
    }
}

}  // namespace
