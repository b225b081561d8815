#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Colours that replace those of the same names in a model's palette.
using Repaint = std::map<std::string, Color>;

/// A model as read from its file: its named nodes, each with the merged mesh of the unnamed ones under it.
struct Blueprint {
    struct Node {
        std::string Name;
        std::size_t Parent = 0;
        Vec3 Position{0};
        Quat Rotation = c_IDENTITY;
        Vec3 Scale{1};
        bool IsActive = true;
        MeshPtr Shapes;  ///< None for a marker.
    };

    /// "people/customer", or "people/customer:punk" for one of its looks. Cached for the run; throws DataError.
    static const Blueprint& Load(std::string_view i_Model, const Repaint& i_Repaint = {});

    std::vector<Node> Nodes;  ///< The root, then the others, each after its parent.
    MeshPtr Whole;            ///< All that is active, at rest.
};

}  // namespace engine
