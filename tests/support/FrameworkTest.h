#pragma once

#include "app/Application.h"
#include "content/GameScene.h"
#include "engine/base/Files.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

/// As a first base it outlives the run, which still writes to it while quitting.
struct WithTempFolder {
    TempFolder m_Folder;
};

/// The framework's managers, the HUD and the local services with the shipped tuning, but no hall, stage or screen.
/// Consent has been given. Change preferences and `GameConfig::Instance()` first, then call Start.
class FrameworkTest : protected WithTempFolder, public EngineTest {
protected:
    explicit FrameworkTest(const engine::RunOptions& i_Options = {}) : EngineTest(i_Options)
    {
        engine::DataFolder::SetPath(m_Folder.Path());
        engine::Prefs::SetInt("cons", 1);
        engine::Log::SetListener([](engine::eLogLevel i_Level, std::string_view i_Line) {
            if (i_Level == engine::eLogLevel::Exception)
                fmt::print(stderr, "{}\n", i_Line);
        });
        app::ProvideServices();
    }

    /// Builds the scene with what the test adds to it, wakes it, and runs its first frame.
    void Start(const std::function<void(const content::GameScene&)>& i_Add = [](const content::GameScene&) {})
    {
        Build([&](engine::SceneObject* i_Root) { i_Add(m_Scene = content::BuildFramework(i_Root)); });
        Frames(1);
    }

    content::GameScene m_Scene;
};
