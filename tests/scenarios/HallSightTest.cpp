#include "driver/HallQueries.h"
#include "driver/SceneQueries.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/hall/phases/GamePhaseController.h"
#include "game/hall/unlocks/UnlockArea.h"
#include "support/Scenario.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>

using namespace engine;

namespace {

/// Between the places tried on the floor, in metres.
constexpr float c_STEP = 0.1f;
/// Of the points in sight on the player's face, no larger share loses the player from sight, however much of the body
/// shows.
constexpr float c_SEEN = 0.5f;
/// Of the player's middle above its feet, and how far the player reaches from there, in metres.
constexpr float c_MIDDLE = 1;
constexpr float c_REACH = 1.2f;
/// How near the middle of a closed gate the player comes.
constexpr float c_GATE_REACH = 0.5f;
/// How much nearer than the customers' paths the player, who is thinner, comes to the furniture.
constexpr float c_BEYOND_PATHS = 0.1f;
/// The least alpha of an image in the world that hides what is behind it.
constexpr float c_OPAQUE = 0.5f;
/// Of the normal of an image that lies on the floor.
constexpr float c_FLAT = 0.9f;
/// Of a sight line, short of which a surface hides its end: a point is not hidden by the surface that it lies on.
constexpr float c_SHORT_OF_END = 0.999f;

/// Whether the segment from the point along the step meets the triangle.
bool meets(const Vec3& i_From, const Vec3& i_Step, const Vec3& i_A, const Vec3& i_B, const Vec3& i_C)
{
    const Vec3 ab = i_B - i_A, ac = i_C - i_A, toFrom = i_From - i_A;
    const Vec3 p = glm::cross(i_Step, ac), q = glm::cross(toFrom, ab);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < 1e-9f)
        return false;
    const float u = glm::dot(toFrom, p) / det, v = glm::dot(i_Step, q) / det, t = glm::dot(ac, q) / det;
    return u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < c_SHORT_OF_END;
}

bool meets(const Bounds& i_Box, const Vec3& i_From, const Vec3& i_Step)
{
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float a = (i_Box.Min[axis] - i_From[axis]) / i_Step[axis];
        const float b = (i_Box.Max[axis] - i_From[axis]) / i_Step[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

/// The alpha that an image is drawn with.
float shownAlpha(const Image& i_Image)
{
    float alpha = i_Image.Alpha();
    for (const SceneObject* object = i_Image.Owner(); object; object = object->Parent())
        if (const auto* group = object->Get<CanvasGroup>())
            alpha *= group->Alpha();
    return alpha;
}

/// Opaque meshes, and images that stand up in the world, which are drawn.
class Scenery {
public:
    /// Those of active objects for which the condition holds.
    template <class Condition>
    static Scenery Where(const Condition& i_Condition)
    {
        Scenery chosen;
        for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
            const SceneObject* owner = renderer->Owner();
            if (renderer->SharedMesh() && owner->IsActive() && i_Condition(*owner))
                chosen.m_Pieces.push_back({renderer, renderer->WorldBounds(), glm::inverse(owner->WorldMatrix())});
        }
        for (const auto& image : Scenes::FindAll<Image>()) {
            const auto* canvas = image->Owner()->GetInParents<Canvas>();
            if (canvas && canvas->Root()->RenderMode() == eDrawSpace::World && shownAlpha(*image) >= c_OPAQUE &&
                i_Condition(*image->Owner()))
                chosen.addBoard(*image);
        }
        return chosen;
    }

    /// Those that may come between the eye and anything within the reach of the point.
    Scenery Around(const Vec3& i_Eye, const Vec3& i_Point, float i_Reach) const
    {
        const auto isNear = [&](const Bounds& i_Box) {
            return meets(Bounds{i_Box.Min - i_Reach, i_Box.Max + i_Reach}, i_Eye, i_Point - i_Eye);
        };
        Scenery near;
        std::ranges::copy_if(m_Pieces, std::back_inserter(near.m_Pieces), isNear, &Piece::Box);
        std::ranges::copy_if(m_Boards, std::back_inserter(near.m_Boards), isNear, &Board::Box);
        return near;
    }

    /// What is between the eye and the point, or null.
    const SceneObject* Cover(const Vec3& i_Eye, const Vec3& i_Point) const
    {
        const Vec3 step = i_Point - i_Eye;
        for (const Piece& piece : m_Pieces)
            if (meets(piece.Box, i_Eye, step) && hides(piece, i_Eye, i_Point))
                return piece.Renderer->Owner();
        for (const Board& board : m_Boards) {
            const auto& [a, b, c, d] = board.Corners;
            if (meets(i_Eye, step, a, b, c) || meets(i_Eye, step, a, c, d))
                return board.Owner;
        }
        return nullptr;
    }

private:
    struct Piece {
        const MeshRenderer* Renderer;
        Bounds Box;
        Mat4 ToLocal;
    };

    /// A rectangle in the world.
    struct Board {
        const SceneObject* Owner;
        std::array<Vec3, 4> Corners;
        Bounds Box;
    };

    void addBoard(const Image& i_Image)
    {
        const Rect rect = i_Image.Get<RectTransform>()->LocalRect();
        const Mat4& toWorld = i_Image.Owner()->WorldMatrix();
        Board board{i_Image.Owner()};
        for (int i = 0; i < 4; ++i) {
            const Vec2 corner = rect.Min + rect.Size * Vec2(i == 1 || i == 2, i >= 2);
            board.Corners[i] = toWorld * Vec4(corner, 0, 1);
            board.Box.Add(board.Corners[i]);
        }
        const Vec3 normal = glm::cross(board.Corners[1] - board.Corners[0], board.Corners[3] - board.Corners[0]);
        if (glm::length(normal) > 0 && std::abs(glm::normalize(normal).y) < c_FLAT)
            m_Boards.push_back(board);
    }

    static bool hides(const Piece& i_Piece, const Vec3& i_Eye, const Vec3& i_Point)
    {
        const Vec3 from = i_Piece.ToLocal * Vec4(i_Eye, 1);
        const Vec3 step = i_Piece.ToLocal * Vec4(i_Point - i_Eye, 0);
        const MaterialPtr& shared = i_Piece.Renderer->SharedMaterial();
        for (const MeshSection& section : i_Piece.Renderer->SharedMesh()->AllSections()) {
            const MaterialPtr& surface = shared ? shared : section.Surface;
            if ((surface && surface->m_Blend != eBlend::Opaque) || !meets(section.Box, from, step))
                continue;
            const auto& corner = section.Vertices;
            const auto& index = section.Indices;
            for (size_t i = 0; i + 2 < index.size(); i += 3)
                if (meets(from, step, corner[index[i]].Position, corner[index[i + 1]].Position,
                          corner[index[i + 2]].Position))
                    return true;
        }
        return false;
    }

    std::vector<Piece> m_Pieces;
    std::vector<Board> m_Boards;
};

bool isOfHead(const SceneObject* i_Part, const SceneObject& i_Player)
{
    for (; i_Part != &i_Player; i_Part = i_Part->Parent())
        if (i_Part->Name() == "Head")
            return true;
    return false;
}

/// The points of the player's face, up to its eyes, that the camera would see with no scenery, from its feet. Hair and
/// hats are left out.
std::vector<Vec3> faceOfPlayer(const Vec3& i_Offset)
{
    SceneObject& player = driver::PlayerObject();
    const Scenery self = Scenery::Where([&](const SceneObject& i_Part) { return i_Part.IsWithin(&player); });
    const Vec3 eye = player.Position() + i_Offset;
    std::vector<Vec3> face;
    float eyesTop = 0;
    for (const auto& renderer : player.GetAllInChildren<MeshRenderer>(eSearch::ActiveOnly)) {
        const SceneObject* part = renderer->Owner();
        if (!renderer->SharedMesh() || !isOfHead(part, player))
            continue;
        if (part->Name() == "Eyes")
            eyesTop = renderer->WorldBounds().Max.y - player.Position().y;
        const Mat4& toWorld = part->WorldMatrix();
        for (const MeshSection& section : renderer->SharedMesh()->AllSections())
            for (const MeshVertex& corner : section.Vertices) {
                const Vec3 point = toWorld * Vec4(corner.Position, 1);
                if (glm::dot(Vec3(toWorld * Vec4(corner.Normal, 0)), eye - point) > 0 && !self.Cover(eye, point))
                    face.push_back(point - player.Position());
            }
    }
    std::erase_if(face, [&](const Vec3& i_Point) { return i_Point.y > eyesTop; });
    return face;
}

/// Where the player can stand: by the floor that customers walk, and short of the first closed gate.
std::function<bool(const Vec3&)> openFloor()
{
    float end = std::numeric_limits<float>::max();
    for (const auto& gate : Scenes::FindAll<UnlockArea>())
        if (gate->m_Root->IsActive())
            end = std::min(end, gate->Owner()->Position().z - c_GATE_REACH);
    return [end](const Vec3& i_Place) {
        const Vec3 path = NavSurface::NextCorner(i_Place, i_Place);
        return i_Place.z < end && glm::length((path - i_Place) * Vec3(1, 0, 1)) <= c_BEYOND_PATHS;
    };
}

/// What the hall's camera, at rest, sees of the player on the floor, with the scene as it is.
class Sight {
public:
    Sight()
        : m_Offset(driver::RequireObject("Hall Camera/State1").Get<VirtualCamera>()->m_FollowOffset),
          m_Face(faceOfPlayer(m_Offset)), m_IsOpenFloor(openFloor())
    {
        const SceneObject* player = &driver::PlayerObject();
        const SceneObject* people = GamePhaseController::Instance()->GlobalMapPhaseRoot();
        m_Scenery = Scenery::Where(
            [&](const SceneObject& i_Object) { return !i_Object.IsWithin(player) && !i_Object.IsWithin(people); });
    }

    /// The places on the open floor where it would lose sight of the player.
    std::vector<Vec3> PlacesOutOfSight() const
    {
        const Rect floor = Scenes::Find<NavSurface>()->m_Area;
        std::vector<Vec3> lost;
        // In the middle of each square of the grid, so that no place lies just on the edge of a path.
        for (float z = floor.Min.y + c_STEP / 2; z < floor.Max().y; z += c_STEP)
            for (float x = floor.Min.x + c_STEP / 2; x < floor.Max().x; x += c_STEP)
                if (const Vec3 place{x, 0, z}; m_IsOpenFloor(place) && HiderAt(place))
                    lost.push_back(place);
        return lost;
    }

    /// What hides most of the player's face at the place, or null.
    const SceneObject* HiderAt(const Vec3& i_Place) const
    {
        const Vec3 eye = i_Place + m_Offset;
        return hiderOf(m_Scenery.Around(eye, i_Place + c_UP * c_MIDDLE, c_REACH), eye, i_Place, m_Face);
    }

private:
    /// What hides the most of the points from the eye, if too few of them are seen; else null.
    static const SceneObject* hiderOf(const Scenery& i_Scenery, const Vec3& i_Eye, const Vec3& i_Feet,
                                      const std::vector<Vec3>& i_Points)
    {
        std::map<const SceneObject*, int> hidden;
        const auto mostSeen = static_cast<int>(c_SEEN * static_cast<float>(i_Points.size()));
        int seen = 0;
        for (const Vec3& point : i_Points) {
            if (const SceneObject* cover = i_Scenery.Cover(i_Eye, i_Feet + point))
                ++hidden[cover];
            else if (++seen > mostSeen)
                return nullptr;
        }
        return std::ranges::max_element(hidden, {}, [](const auto& i_Entry) { return i_Entry.second; })->first;
    }

    Vec3 m_Offset;
    std::vector<Vec3> m_Face;
    std::function<bool(const Vec3&)> m_IsOpenFloor;
    Scenery m_Scenery;
};

class HallSight : public Scenario, public testing::WithParamInterface<int> {};

// Some of the player's face shows over the scenery wherever they stand, since a body without it reads as nobody: in the
// lobby among the stand-ins of what is still to be bought, and in the whole hall.
TEST_P(HallSight, NoPlaceOnTheFloorHidesThePlayer)
{
    Do(fmt::format("set IsFirstLaunch 0\nset UnlockedAmount {}\nset TutorialStep 4\nads nofill\nplay hall",
                   GetParam()));
    std::vector<std::string> lost;
    for (const Vec3& place : Sight().PlacesOutOfSight()) {
        // Signs fade out over the player: look again with the player there.
        driver::PlayerObject().SetPosition(place);
        Do("wait 0.5");
        if (const SceneObject* hider = Sight().HiderAt(place))
            lost.push_back(fmt::format("({:.2f}, {:.2f}) behind {}", place.x, place.z, hider->Path()));
    }
    EXPECT_TRUE(lost.empty()) << fmt::format("{}", fmt::join(lost, "\n"));
}

INSTANTIATE_TEST_SUITE_P(EarlyAndWhole, HallSight, testing::Values(3, 14));

}  // namespace
