/*
 * Commands that bring the game through its start and tell which menu screens are open. The start
 * command runs frames until the splash is gone and then answers the consent window, if there is
 * one.
 */
#include "driver/Commands.h"
#include "driver/Touching.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/screens/MenuScreensRefs.h"
#include "framework/core/startup/SplashScreenManager.h"
#include "platform/consent/LocalConsent.h"

using namespace engine;

namespace driver {
namespace {

constexpr double c_LONGEST_START = 30;

// False as long as the splash manager does not exist, so the loading scene before it counts as
// part of the start.
bool isStartOver()
{
    return !sdk::SplashScreenManager::IsInstanceNull() &&
           !sdk::SplashScreenManager::Instance()->Owner()->FindDescendant("SplashBackground")->IsActive();
}

void start(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    const bool accepts = io_Arguments.IsEmpty() || io_Arguments.Choice({"accept", "decline"}) == 0;
    // In virtual seconds: at most about 1800 frames, however long they really take.
    const double deadline = io_Driver.Seconds() + c_LONGEST_START;
    while (!isStartOver()) {
        if (io_Driver.Seconds() > deadline)
            throw Failure("the game did not get past its loading scene and splash");
        io_Driver.Frame();
    }
    // No window means there is nothing to answer, and the command still succeeds.
    if (const auto* window = Scenes::Find<platform::ConsentWindow>())
        Tap(io_Driver, *window->Owner()->FindDescendant(accepts ? "Accept Button" : "Decline Button"));
}

void screens(Driver&, Arguments&, Json& o_Answer)
{
    Json open = Json::Array();
    // Before the registry is there the answer is an empty list, and the menu manager is not
    // touched.
    if (const auto* registry = Scenes::Find<sdk::MenuScreensRefs>())
        for (const auto& [name, screen] : registry->MenuScreenList)
            if (sdk::MenuManager::Instance()->IsScreenOpened(name))
                open.Append(name);
    o_Answer.Set("open", std::move(open));
}

}  // namespace

void AddFlowCommands(Commands& io_Commands)
{
    io_Commands["start"] = start;
    io_Commands["screens"] = screens;
}

}  // namespace driver
