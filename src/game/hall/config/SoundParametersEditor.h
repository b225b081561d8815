/*
 * Holds the game's sounds as categories of interchangeable clips. A caller takes a variant from
 * GetRandomClip and calls Play on it. Each category remembers its own last choice, so picking
 * changes the category and needs non-const access.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"

#include <vector>

struct SFXData {
    engine::AudioClip Clip;
    float Volume = 0.5f;
    float Pitch = 1;
    // Play passes on neither this flag nor the position.
    bool m_IsWorldPosition = false;
    engine::Vec3 m_WorldPosition;

    bool IsWorldPosition() const { return m_IsWorldPosition; }
    const engine::Vec3& WorldPosition() const { return m_WorldPosition; }
    void Play() const;
};

/// The variants of one sound.
struct SFXDataCategory {
    // GetRandomClip returns a reference into this vector, so resizing it can leave that reference
    // dangling.
    std::vector<SFXData> Clips;

    /// Never the same of several twice in a row. There must be at least one.
    const SFXData& GetRandomClip();

private:
    // -1 matches no index, so the first draw is kept as it is.
    int m_PreviousClipId = -1;
    int m_NewClipId = -1;
};

struct SoundParametersEditor {
    SFXDataCategory Steps;
    SFXDataCategory ArcadeMachineEnter;
    SFXDataCategory ArcadeMachineExit;
    SFXDataCategory CashItemLandOnUnlocking;
    SFXDataCategory UnlockMachine;
    SFXDataCategory HitDoors;
    SFXDataCategory CustomerServed;
    SFXDataCategory CollectCash;
    SFXDataCategory CollectCoupon;
    SFXDataCategory ConvertCoupons;
    SFXDataCategory CustomerHappy;
    SFXDataCategory CustomerAngry;
    SFXDataCategory ArcadeMachineWorking;
    SFXDataCategory FoodMachineWorking;
    SFXDataCategory CovertMachineWorking;
    SFXDataCategory FoodMachineGivesFood;
    SFXDataCategory EatingSound;
};
