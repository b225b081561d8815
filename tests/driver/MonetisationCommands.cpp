/*
 * Commands that choose how the local ad and payment services respond. Each choice is kept, so it
 * also holds for the services of a restarted game.
 */
#include "driver/Commands.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/store/LocalStore.h"

using namespace engine;
using namespace platform;

namespace driver {
namespace {

void ads(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    // The word's place is cast straight to the enum, so the words must stay in the order of its
    // values. The same goes for the payment modes below.
    const auto supply = static_cast<eAdSupply>(io_Arguments.Choice({"fill", "nofill", "fail"}));
    io_Driver.Keep("ads",
                   [supply] { dynamic_cast<LocalAdMediation&>(Services::Get<AdMediation>()).SetSupply(supply); });
}

void store(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    const auto mode = static_cast<ePaymentMode>(io_Arguments.Choice({"ask", "approve", "decline"}));
    io_Driver.Keep("store", [mode] { dynamic_cast<LocalStore&>(Services::Get<Store>()).SetPaymentMode(mode); });
}

}  // namespace

void AddMonetisationCommands(Commands& io_Commands)
{
    io_Commands["ads"] = ads;
    io_Commands["store"] = store;
}

}  // namespace driver
