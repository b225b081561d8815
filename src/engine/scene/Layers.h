#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The names that a run gives to the layers of its scene objects.
class Layers {
public:
    static void SetName(int i_Layer, std::string i_Name);
    /// -1 when no layer has that name.
    static int Find(std::string_view i_Name);
};

}  // namespace engine
