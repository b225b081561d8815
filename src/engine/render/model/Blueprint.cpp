/*
 * Reads a model once per run for each set of repainted colours, and hands out the kept Blueprint
 * from then on.
 */
#include "engine/render/model/Blueprint.h"

#include "engine/base/PerRun.h"
#include "engine/render/model/ModelReader.h"

namespace engine {

static PerRun<std::map<std::string, Blueprint>> s_Blueprints;

const Blueprint& Blueprint::Load(std::string_view i_Model, const Repaint& i_Repaint)
{
    std::string key(i_Model);
    for (const auto& [name, color] : i_Repaint)
        key += " " + name + color.ToHex();
    // A std::map leaves its nodes in place, so references handed out earlier survive later
    // inserts.
    const auto found = s_Blueprints->find(key);
    return found != s_Blueprints->end() ? found->second
                                        : s_Blueprints->emplace(key, ReadModel(i_Model, i_Repaint)).first->second;
}

}  // namespace engine
