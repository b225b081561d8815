#pragma once

#include "framework/core/flow/LevelBase.h"

struct GamePlayVariablesEditor;

namespace MirvaneSDKSlim {
class StorageManager;
inline namespace MenuManagerV1 {
class MenuManager;
}
}  // namespace MirvaneSDKSlim

/// The root component of a machine's stage. An override of one of its hooks calls this class's first.
class Level : public sdk::LevelBase {
public:
    /// Raised once for each payment of a line.
    static inline engine::StaticEvent<> OnIncome;

    /// The lines bought in this stage.
    virtual int Progression() const { return 0; }
    /// Reaches the active stage alone.
    virtual void OnLevelStarted() {}

    /// These two slide the descendant "Move Root" out to one side, and back in to the world's origin.
    void MoveTo(bool i_IsMoveLeft, engine::Action<> i_OnComplete = {});
    void AppearFrom(bool i_IsFromLeft, engine::Action<> i_OnComplete = {});

protected:
    static GamePlayVariablesEditor& m_GameplayVariables();
    static sdk::StorageManager* m_StorageManager();
    static sdk::MenuManager* m_MenuMangaer();

    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    engine::Ref<engine::SceneObject> m_MoveRoot;
};
