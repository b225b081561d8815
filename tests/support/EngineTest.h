#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

/// A wall clock that the test moves by hand. As a first base it outlives the run, whose last pause still reads it.
struct WithWallClock {
    explicit WithWallClock(double i_UnixSeconds) : m_WallClock(i_UnixSeconds) {}
    void Install()
    {
        engine::DateTime::SetClock([clock = &m_WallClock] { return *clock; });
    }

    double m_WallClock;
};

/// A bare run of the engine with preferences in memory. A test fails when it leaves exceptions it did not expect.
class EngineTest : public testing::Test {
protected:
    static constexpr float c_FRAME = 1.f / 60;

    explicit EngineTest(const engine::RunOptions& i_Options = {}) : m_Runtime(i_Options) {}
    void TearDown() override { EXPECT_EQ(engine::Log::Count(engine::eLogLevel::Exception), m_ExpectedExceptions); }

    void Frames(int i_Count)
    {
        while (i_Count-- > 0)
            m_Runtime.Frame(c_FRAME);
    }

    void Wait(float i_Seconds) { Frames(static_cast<int>(std::lround(i_Seconds / c_FRAME))); }

    /// Builds an object as a scene would: whole, then validated, then active.
    static engine::SceneObject* Build(const engine::Builder& i_Build)
    {
        return engine::Template("Object", i_Build).Instantiate();
    }

    engine::Runtime m_Runtime;
    int m_ExpectedExceptions = 0;
};
