#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <string>

namespace engine {

class Component;

/// All that a run takes from outside, besides frame times, touches and services.
struct RunOptions {
    std::string DataFolder;
    /// Empty for the folder beside the program.
    std::string AssetsFolder;
    Vec2Int ScreenSize{540, 960};
    uint64_t Seed = 1;
    /// Seconds since 1970; empty for the system's clock.
    std::function<double()> WallClock;
    bool IsDevelopment = false;
};

/// One run of the application, from a clean slate through a last pause to the quit hooks. One at a time.
class Runtime {
public:
    explicit Runtime(const RunOptions& i_Options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame of that many real seconds; nothing while paused. The game is the same with or without drawing.
    /// The two frames after a scene starts last a frame at the aimed rate at most: their length is mostly that scene's
    /// first drawing, which would otherwise show as a jump.
    void Frame(float i_Seconds, const std::function<void()>& i_Draw = {});

    bool IsPaused() const { return m_IsPaused; }
    void SetPaused(bool i_IsPaused);
    void SetFocused(bool i_HasFocus);

    static bool IsDevelopment();
    static void RequestQuit();
    static bool IsQuitRequested();

private:
    static void advanceClocks(float i_Seconds);
    static void runPhysicsSteps();
    static void tellComponents(const std::function<void(Component&)>& i_Tell);

    bool m_IsPaused = false;
    bool m_HasFocus = true;
    int m_SettlingFrames = 0;
};

}  // namespace engine
