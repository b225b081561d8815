#pragma once

#include "engine/render/model/Contour.h"

namespace engine {

/// The bare surface of one primitive. Its triangles may have either winding or no area: MeshBuilder sorts that out.
struct Geometry {
    struct Point {
        Vec3 Position{0};
        Vec3 Normal{0};
        Vec2 Uv{0};
    };

    /// A profile of (radius, y), from the bottom outwards and up, turned about the y axis.
    static Geometry Lathe(const Contour& i_Profile, int i_Segments);
    /// An outline in the xy plane, drawn out along z and bevelled at both ends.
    static Geometry Prism(const Contour& i_Outline, float i_Depth, float i_Bevel);
    /// An outline in the xy plane, filled and facing +z.
    static Geometry Sheet(const Contour& i_Outline);
    /// A round tube along a path; an open one has blunt ends.
    static Geometry Tube(const std::vector<Vec3>& i_Path, float i_Radius, int i_Sides, bool i_IsClosed);

    void Transform(const Mat4& i_Matrix);
    /// Scales x and z by 1 at the bottom and by `i_TopScale` at the top of a shape that is centred on y = 0.
    void Taper(Vec2 i_TopScale, float i_Height);

    std::vector<Point> Points;
    std::vector<std::uint32_t> Indices;
    bool HasUvs = false;  ///< Without, a texture is projected on it from six sides.
};

}  // namespace engine
