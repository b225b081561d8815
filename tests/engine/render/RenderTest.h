#pragma once

#include "engine/base/Files.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

/// A run on a small square screen, whose assets the test writes itself.
class RenderTest : TempFolder, public EngineTest {
protected:
    static constexpr int c_SCREEN = 100;

    RenderTest() : EngineTest({.AssetsFolder = Path(), .ScreenSize = {c_SCREEN, c_SCREEN}}) {}

    void Asset(const std::string& i_Name, std::string_view i_Text)
    {
        ASSERT_TRUE(engine::WriteFile(Path() + "/" + i_Name, i_Text));
    }

    /// Stores a model and gives its name.
    std::string Model(std::string_view i_Json)
    {
        const std::string name = "model" + std::to_string(++m_ModelCount);
        Asset("models/" + name + ".json", i_Json);
        return name;
    }

private:
    int m_ModelCount = 0;
};
