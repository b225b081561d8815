// bake-loops > assets/config/LogoLoops.json
// Bakes the logos' loops anew, after their box or a K or M has changed in GameConfig.json.

#include "content/stages/lines/LogoLoops.h"
#include "engine/scene/Runtime.h"
#include "game/stages/logos/Level3.h"

#include <fmt/format.h>

int main()
{
    engine::Runtime runtime;
    std::vector<std::string> loops;
    for (const auto& level : Level3::m_Parameters().Data.Data) {
        std::vector<std::string> corners;
        for (const engine::Vec3& corner : content::BakeLogoLoop(runtime, level.Level()))
            corners.push_back(fmt::format("[{:.2f}, {:.2f}]", corner.x, corner.y));
        loops.push_back(fmt::format("  [{}]", fmt::join(corners, ", ")));
    }
    fmt::print("// Written by bake-loops: the corners of each logo's loop.\n[\n{}\n]\n", fmt::join(loops, ",\n"));
}
