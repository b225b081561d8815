#pragma once

#include "content/hall/Hall.h"
#include "driver/HallQueries.h"
#include "driver/SceneQueries.h"
#include "framework/core/VantaIDs.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/currency/CurrencyItem.h"
#include "game/hall/phases/GamePhaseController.h"
#include "support/FrameworkTest.h"

/// The shipped hall on the bare framework. The player is put in places rather than steered.
class HallTest : public FrameworkTest {
protected:
    using Currency = sdk::eCollectableType;

    static GlobalMapParameters& Tuning() { return GameConfig::Instance()->GamePlay.GlobalMap; }

    /// No customers come before tutorial step 2.
    void Open(int i_Unlocked, engine::PrefValue i_TutorialStep = 0)
    {
        engine::Prefs::SetInt("UnlockedAmount", i_Unlocked);
        engine::Prefs::Set("TutorialStep", std::move(i_TutorialStep));
        Start(content::BuildHall);
        Wait(0.5f);
    }

    static engine::SceneObject& Object(std::string_view i_Name) { return driver::RequireObject(i_Name); }
    static void StandOn(std::string_view i_Name) { driver::PlayerObject().SetPosition(Object(i_Name).Position()); }
    static void StandAside() { driver::PlayerObject().SetPosition({-8, 0, -3}); }

    static int Held(Currency i_Currency) { return sdk::StorageManager::Instance()->GetCollectable(i_Currency); }
    static void Hold(Currency i_Currency, int i_Amount)
    {
        sdk::StorageManager::Instance()->SetCollectable(i_Currency, i_Amount);
    }

    /// Held, or lying on the floor.
    template <class Item>
    static int Wealth(Currency i_Currency)
    {
        int sum = Held(i_Currency);
        for (const CurrencyItem* pickup : driver::PickupsOnFloor())
            sum += dynamic_cast<const Item*>(pickup) ? pickup->Value() : 0;
        return sum;
    }

    /// False if the condition has not come about in that time.
    bool WaitFor(const std::function<bool()>& i_Condition, float i_Seconds = 120)
    {
        for (float waited = 0; waited < i_Seconds && !i_Condition(); waited += c_FRAME)
            Frames(1);
        return i_Condition();
    }

    /// What a stay in a machine and a completed stage do to the hall.
    static void HideAndReset()
    {
        GamePhaseController::OnPhaseChanged(eGamePhase::ArcadeMachine);
        sdk::PoolManager::Instance()->OnCoreLoop_Reset();
        tween::KillAll(sdk::VantaIDsBase::IdsToExcludeFromGameReset());
    }

    static void ShowHall() { GamePhaseController::OnPhaseChanged(eGamePhase::GlobalMap); }
};
