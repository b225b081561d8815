/*
 * Commands for the device around the game: its network and its sound output. Both leave their
 * effect with Driver::Keep, so it is applied again after a restart.
 */
#include "driver/Commands.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "platform/device/LocalDevice.h"

using namespace engine;

namespace driver {
namespace {

void network(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    // The word is read once, here, and the closure holds just the resulting bool: it runs again
    // after restarts, when the arguments are long gone.
    io_Driver.Keep("network", [isOnline = io_Arguments.Choice({"off", "on"}) == 1] {
        dynamic_cast<platform::LocalReachability&>(Services::Get<platform::Reachability>()).SetOnline(isOnline);
    });
}

void sound(Driver& io_Driver, Arguments& io_Arguments, Json& o_Answer)
{
    if (io_Arguments.Choice({"capture", "save"}) == 0)
        return io_Driver.Keep("sound", [] { Audio::Get().StartCapture(); });

    const Waveform& recording = Audio::Get().Recording();
    if (recording.Samples.empty())
        throw Failure("nothing was captured: begin with 'sound capture'");
    // The file name is the whole rest of the line, so it may contain blanks.
    if (const std::string file = io_Arguments.Rest(); !WriteFile(file, recording.ToWav()))
        throw Failure(file + " cannot be written");
    o_Answer.Set("seconds", recording.Seconds()).Set("peak", recording.Peak());
}

}  // namespace

void AddDeviceCommands(Commands& io_Commands)
{
    io_Commands["network"] = network;
    io_Commands["sound"] = sound;
}

}  // namespace driver
