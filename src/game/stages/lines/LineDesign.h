#pragma once

#include "engine/base/Event.h"
#include "framework/core/pool/PoolType.h"
#include "framework/core/storage/CollectableType.h"
#include "framework/presentation/collectables/CollectableManager.h"

namespace Project {

class LineBase;

/// How a stage and its pooled lines hear of each other without a reference. Each design has one set.
struct LineChannels {
    engine::StaticEvent<> OnFeverModeEnter;
    engine::StaticEvent<> OnFeverModeExit;
    engine::StaticEvent<> OnLineAdded;
    engine::StaticEvent<LineBase*> OnLineAddedHolder;
    engine::StaticEvent<int> OnTotalIncomeChanged;
    engine::StaticEvent<float> OnTimeUpdate;
    engine::StaticEvent<> OnIncome;
    engine::PerRun<bool> IsFeverMode;
};

/// What a line does when it pays.
struct LinePayment {
    MirvaneSDKSlim::eCollectableType Coin;
    decltype(&MirvaneSDKSlim::CollectableManager::ShowEarnMessage) ShowMessage;
    MirvaneSDKSlim::eCollectableEarnMessageAnimType Message;
    bool UsesLevelPitch = true;
    float Volume = 1;
    float Punch = 0.6f;
};

/// All in which the line stages differ, but for their lines' motion.
struct LineDesign {
    LineChannels& Channels;
    engine::Event<>& OnLinePurchase;
    engine::Event<>& OnIncomePurchase;
    const char* Screen;
    ePoolType LinePool;
    LinePayment Payment;
    /// A bought line is spawned before it is counted.
    bool SpawnsBeforeCounting = false;
    bool ClosesScreenOnDisable = true;
    /// Whether OnLineAddedHolder also carries the lines of a rebuild.
    bool AnnouncesRebuiltLines = true;
};

}  // namespace Project
