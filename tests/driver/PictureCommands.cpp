#include "driver/Allocations.h"
#include "driver/Commands.h"
#include "support/Offscreen.h"

#include <chrono>

using namespace engine;

namespace driver {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point i_Start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - i_Start).count();
}

double percentile(std::vector<double> i_Samples, size_t i_Percent)
{
    std::ranges::sort(i_Samples);
    return std::round(i_Samples[(i_Samples.size() - 1) * i_Percent / 100] * 1000) / 1000;
}

Json spread(const std::vector<double>& i_Samples)
{
    return Json::Object({{"p50", percentile(i_Samples, 50)}, {"p99", percentile(i_Samples, 99)}});
}

void shot(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    const std::string path = io_Arguments.Rest();
    if (!io_Driver.Graphics().Capture().SavePng(path))
        throw Failure("cannot write " + path);
}

void bench(Driver& io_Driver, Arguments& io_Arguments, Json& o_Answer)
{
    const auto frames = std::max(std::llround(io_Arguments.Number() / Driver::c_FRAME), 1LL);
    Graphics& graphics = io_Driver.Graphics();
    graphics.DrawOffscreen();  // compiles the shaders, which is no part of a frame

    double drawTime = 0;
    const std::function<void()> draw = [&] {
        const auto start = Clock::now();
        graphics.DrawOffscreen();
        drawTime = millisecondsSince(start);
    };
    std::vector<double> frameTimes, updateTimes, drawCalls, triangles, allocations;
    for (auto frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        const int64_t allocatedBefore = AllocationCount();
        io_Driver.Frame(draw);
        allocations.push_back(static_cast<double>(AllocationCount() - allocatedBefore));
        frameTimes.push_back(millisecondsSince(start));
        updateTimes.push_back(frameTimes.back() - drawTime);
        drawCalls.push_back(graphics.LastFrame().DrawCalls);
        triangles.push_back(graphics.LastFrame().Triangles);
    }
    o_Answer.Set("update_ms", spread(updateTimes));
    o_Answer.Set("frame_ms", spread(frameTimes));
    o_Answer.Set("draw_calls", static_cast<int>(percentile(drawCalls, 50)));
    o_Answer.Set("triangles", static_cast<int>(percentile(triangles, 50)));
    o_Answer.Set("allocations", static_cast<int>(percentile(allocations, 50)));
}

}  // namespace

void AddPictureCommands(Commands& io_Commands)
{
    io_Commands["shot"] = shot;
    io_Commands["bench"] = bench;
}

}  // namespace driver
