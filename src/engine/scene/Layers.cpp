/*
 * Maps names to layer numbers; setting a known name again replaces its number, and several names
 * may share one layer.
 */
#include "engine/scene/Layers.h"

#include "engine/base/PerRun.h"

#include <map>

namespace engine {
namespace {

PerRun<std::map<std::string, int, std::less<>>> s_Layers;

}

void Layers::SetName(int i_Layer, std::string i_Name)
{
    s_Layers->insert_or_assign(std::move(i_Name), i_Layer);
}

int Layers::Find(std::string_view i_Name)
{
    const auto found = s_Layers->find(i_Name);
    return found == s_Layers->end() ? -1 : found->second;
}

}  // namespace engine
