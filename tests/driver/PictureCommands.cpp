/*
 * Adds two commands: one saves the current picture as a PNG, the other runs frames for a given
 * time and reports what they cost. The benchmark draws once before it measures, then takes one
 * sample of each figure per frame and condenses the lists to percentiles or a mean. Peak memory
 * and process age come from /proc, so they cover the whole life of the process and not just the
 * measured frames.
 */
#include "driver/Allocations.h"
#include "driver/Commands.h"
#include "support/Offscreen.h"

#include <chrono>
#include <fstream>
#include <numeric>
#include <sstream>
#include <time.h>
#include <unistd.h>

using namespace engine;

namespace driver {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point i_Start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - i_Start).count();
}

// Picks a real sample and does not interpolate: the index is rounded down, so of 60 samples p99 is
// number 59 * 99 / 100 = 58 counted from 0, the second largest. The list must not be empty, or
// size() - 1 wraps round. It is taken by value because sorting reorders it.
double percentile(std::vector<double> i_Samples, size_t i_Percent)
{
    std::ranges::sort(i_Samples);
    return std::round(i_Samples[(i_Samples.size() - 1) * i_Percent / 100] * 1000) / 1000;
}

Json spread(const std::vector<double>& i_Samples)
{
    return Json::Object({{"p50", percentile(i_Samples, 50)}, {"p99", percentile(i_Samples, 99)}});
}

double mean(const std::vector<double>& i_Samples)
{
    return std::round(std::reduce(i_Samples.begin(), i_Samples.end()) / static_cast<double>(i_Samples.size()) * 10) /
           10;
}

/// The most memory this process has held, in MB, or 0 where the system does not say.
double peakMegabytes()
{
    // The VmHWM line gives kilobytes, hence the division by 1024.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::round(std::stod(line.substr(6)) / 1024);
    return 0;
}

/// Seconds since the system started this process, counted from its own start time in /proc.
double secondsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // Field 2 is the program's name in brackets, and it may hold spaces or brackets itself.
    // Counting therefore starts behind the last bracket and the space after it, at field 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 3; index < 22; ++index)  // the start time is field 22, in ticks since boot
        fields >> field;
    double ticks = 0;
    fields >> ticks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return std::round((seconds - ticks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000) / 1000;
}

void shot(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    const std::string path = io_Arguments.Rest();
    if (!io_Driver.Graphics().Capture().SavePng(path))
        throw Failure("cannot write " + path);
}

void bench(Driver& io_Driver, Arguments& io_Arguments, Json& o_Answer)
{
    // The argument is in seconds. At least one frame is run, since the percentiles and the mean
    // need a sample.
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
        // The count is read before push_back runs, so growth of the sample lists is not charged to
        // a frame.
        allocations.push_back(static_cast<double>(AllocationCount() - allocatedBefore));
        frameTimes.push_back(millisecondsSince(start));
        // All that the frame did besides drawing: a frame of 9 ms with 6 ms of drawing gives 3 ms.
        updateTimes.push_back(frameTimes.back() - drawTime);
        drawCalls.push_back(graphics.LastFrame().DrawCalls);
        triangles.push_back(graphics.LastFrame().Triangles);
    }
    o_Answer.Set("update_ms", spread(updateTimes));
    o_Answer.Set("frame_ms", spread(frameTimes));
    o_Answer.Set("draw_calls", static_cast<int>(percentile(drawCalls, 50)));
    o_Answer.Set("triangles", static_cast<int>(percentile(triangles, 50)));
    o_Answer.Set("allocations", mean(allocations));
    o_Answer.Set("peak_mb", peakMegabytes());
    o_Answer.Set("process_s", secondsSinceProcessStart());
}

}  // namespace

void AddPictureCommands(Commands& io_Commands)
{
    io_Commands["shot"] = shot;
    io_Commands["bench"] = bench;
}

}  // namespace driver
