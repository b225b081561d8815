/*
 * Runs systems in order of construction, since their constructor enlists them and their destructor
 * takes them out, and ends services last first.
 */
#include "engine/scene/Services.h"

#include <vector>

namespace engine {
namespace {

std::vector<System*> s_Systems;
std::vector<std::function<void()>> s_Endings;

}  // namespace

System::System()
{
    s_Systems.push_back(this);
}

System::~System()
{
    std::erase(s_Systems, this);
}

void System::RunAll(ePhase i_Phase)
{
    // By index: a system may bring another into being.
    for (size_t i = 0; i < s_Systems.size(); ++i)
        Guarded([&] { s_Systems[i]->Run(i_Phase); });
}

void System::PauseAll(bool i_IsPaused)
{
    for (size_t i = 0; i < s_Systems.size(); ++i)
        Guarded([&] { s_Systems[i]->PauseChanged(i_IsPaused); });
}

void Services::adopt(std::function<void()> i_End)
{
    s_Endings.push_back(std::move(i_End));
}

void Services::EndAll()
{
    while (!s_Endings.empty()) {
        // Taken off the list before it runs, so an ending may adopt another service; the loop then
        // ends that one too.
        const auto end = std::move(s_Endings.back());
        s_Endings.pop_back();
        end();
    }
}

}  // namespace engine
