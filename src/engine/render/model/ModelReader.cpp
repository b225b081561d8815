/*
 * Turns the JSON of a model into a blueprint of named nodes and the pieces they own. A recursive
 * walk passes a scope down by copy, so what a node sets in it reaches its descendants but not its
 * siblings. At a node come mirror images, then repeats, then its own transform, then its contents,
 * which may lead on to parts and other models. A shape is filed relative to its named node and, if
 * active, to the root as well. Meshes are set up from both lists after the walk.
 */
#include "engine/render/model/ModelReader.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/render/model/Paint.h"
#include "engine/render/model/Palette.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view k_SharedPalette = "palette";
// Children, parts and includes all count as levels. The 49th fails, which stops a model that leads
// back to itself.
constexpr int c_DEEPEST_NESTING = 48;
constexpr int c_MOST_COPIES = 1000;
constexpr std::array k_FileKeys{"looks", "parts", "shadow"};
constexpr std::array k_NodeKeys{"name", "active",  "at",      "rotate", "scale",  "shape",  "children",
                                "use",  "include", "palette", "only",   "mirror", "repeat", "note"};

// Scopes keep pointers into these files while includes add more; the elements of a std::map stay
// put when it grows.
PerRun<std::map<std::string, Json, std::less<>>> s_Files;

std::string assetOf(std::string_view i_Model)
{
    return "models/" + std::string(i_Model) + ".json";
}
std::string_view withoutLook(std::string_view i_Model)
{
    // lamp:red gives lamp. Without a colon, find returns npos and the name comes back whole.
    return i_Model.substr(0, i_Model.find(':'));
}

const Json& loadFile(std::string_view i_Model)
{
    const auto found = s_Files->find(i_Model);
    return found != s_Files->end() ? found->second
                                   : s_Files->emplace(i_Model, Assets::LoadJson(assetOf(i_Model))).first->second;
}

Vec3 vectorOr(const Json& i_Node, std::string_view i_Key, Vec3 i_Default)
{
    const Json* value = i_Node.Find(i_Key);
    return value ? ReadVector(*value) : i_Default;
}

Mat4 scaling(Vec3 i_Scale)
{
    return ComposeMatrix(c_ZERO, c_IDENTITY, i_Scale);
}

Mat4 readTransform(const Json& i_Node)
{
    const Json* uniform = i_Node.Find("scale");
    const Vec3 scale = uniform && uniform->IsNumber() ? Vec3(uniform->AsFloat()) : vectorOr(i_Node, "scale", c_ONE);
    // A scale of 0 would leave a matrix without the inverse that addNamedNode takes.
    i_Node.Expect(scale.x * scale.y * scale.z != 0, "scale", "must not be 0");
    return ComposeMatrix(vectorOr(i_Node, "at", c_ZERO), Euler(vectorOr(i_Node, "rotate", c_ZERO)), scale);
}

/// A value that may be one item or a list of them.
std::span<const Json> oneOrMany(const Json* i_Value)
{
    if (!i_Value)
        return {};
    return i_Value->IsArray() ? std::span(i_Value->Items()) : std::span(i_Value, 1);
}

// Changes the first match and reports whether there was one, so that a caller can try another
// word.
bool replace(std::string& i_Text, std::string_view i_Old, std::string_view i_New)
{
    const std::size_t at = i_Text.find(i_Old);
    if (at != std::string::npos)
        i_Text.replace(at, i_Old.size(), i_New);
    return at != std::string::npos;
}

/// What a node inherits from those above it.
struct Scope {
    const Json* File = nullptr;
    std::string_view Look;
    // Points at a local palette of Read, readFile or readNode, which lives until the walk below it
    // is done.
    const Palette* Colors = nullptr;
    Paint Coat;
    std::size_t Owner = 0;  ///< The nearest named node.
    Mat4 ToOwner{1};
    Mat4 ToRoot{1};
    Vec3 Flip{1};  ///< -1 on the axes across which this is a mirror image.
    int Copy = 0;
    int Depth = 0;
    bool IsActive = true;

    // Multiplying on the right places i_By inside the space reached so far. Flip is left for the
    // caller to update.
    Scope Moved(const Mat4& i_By) const
    {
        Scope moved = *this;
        moved.ToOwner *= i_By;
        moved.ToRoot *= i_By;
        return moved;
    }
};

class Reader {
public:
    Blueprint Read(std::string_view i_Model, const Repaint& i_Repaint);

private:
    void readFile(std::string_view i_Model, Scope i_Scope);
    void readNode(const Json& i_Node, Scope i_Scope);
    void readRepeats(const Json& i_Node, std::span<const Json> i_Repeats, const Scope& i_Scope);
    void readCopy(const Json& i_Node, const Scope& i_Parent);
    void readContents(const Json& i_Node, const Scope& i_Scope);
    void addNamedNode(const Json& i_Node, Scope& i_Scope);

    Blueprint m_Model;
    // Runs parallel to the nodes of m_Model: whatever adds a node must add a list here.
    std::vector<std::vector<Piece>> m_PiecesByNode;
    std::vector<Piece> m_AllPieces;
};

eShadow readShadow(const Json& i_File)
{
    const std::string name = i_File.Find("shadow") ? i_File["shadow"].AsText() : "cast";
    i_File.Expect(name == "cast" || name == "blob" || name == "none", "shadow", "must be cast, blob or none");
    return name == "cast" ? eShadow::Cast : name == "blob" ? eShadow::Blob : eShadow::None;
}

MeshPtr meshOf(std::vector<Piece> i_Pieces, eShadow i_Shadow)
{
    // The lambda owns the pieces, so they can be merged after the reader is gone.
    return std::make_shared<Mesh>([pieces = std::move(i_Pieces)] { return MergePieces(pieces); }, i_Shadow);
}

void checkKeys(const Json& i_Node, bool i_IsFile)
{
    for (const Json& member : i_Node.Members()) {
        const std::string_view key = member.Key();
        if (!std::ranges::count(k_NodeKeys, key) && !Paint::IsKey(key) && !IsShapeKey(i_Node, key) &&
            !(i_IsFile && std::ranges::count(k_FileKeys, key)))
            member.Fail("is not a key of this node");
    }
}

bool isInLook(const Json& i_Node, const Scope& i_Scope)
{
    const Json* looks = i_Scope.File->Find("looks");
    bool isIn = !i_Node.Find("only");
    for (const Json& look : oneOrMany(i_Node.Find("only"))) {
        if (!looks || !looks->Find(look.AsText()))
            look.Fail("is not one of the model's looks");
        // There is no early exit, so an unknown look is reported even when another one has
        // matched.
        isIn |= look.AsText() == i_Scope.Look;
    }
    return isIn;
}

std::vector<Vec3> readFlips(const Json& i_Node)
{
    const std::string axes = i_Node.Find("mirror") ? i_Node["mirror"].AsText() : "";
    i_Node.Expect(axes.find_first_not_of("xyz") == std::string::npos && axes.size() <= 3, "mirror",
                  "must be axes, such as x or xz");
    std::vector<Vec3> flips{c_ONE};
    for (const char axis : axes) {
        // Goes over a copy because the loop appends to the list. The axes xz give four flips:
        // none, x, z and both.
        for (Vec3 flip : std::vector(flips)) {
            flip[axis - 'x'] *= -1;
            flips.push_back(flip);
        }
    }
    return flips;
}

Blueprint Reader::Read(std::string_view i_Model, const Repaint& i_Repaint)
{
    Palette colors;
    if (Assets::Exists(assetOf(k_SharedPalette)))
        colors.Define(loadFile(k_SharedPalette));
    for (const auto& [name, color] : i_Repaint)
        colors.Force(name, color);

    const std::string_view file = withoutLook(i_Model);
    // Node 0 is the root and the default owner. props/lamp:red names it lamp; without a slash,
    // npos + 1 is 0 and the name stays whole.
    m_Model.Nodes.push_back({std::string(file.substr(file.rfind('/') + 1))});
    m_PiecesByNode.emplace_back();
    readFile(i_Model, {.Colors = &colors});

    // The shadow is taken from the model asked for, not from those it includes.
    const eShadow shadow = readShadow(loadFile(file));
    for (std::size_t node = 0; node < m_Model.Nodes.size(); ++node) {
        // One blob serves the whole model, not one for each limb.
        if (!m_PiecesByNode[node].empty())
            m_Model.Nodes[node].Shapes =
                meshOf(std::move(m_PiecesByNode[node]), shadow == eShadow::Blob ? eShadow::None : shadow);
    }
    m_Model.Whole = meshOf(std::move(m_AllPieces), shadow);
    // This empties the reader, so it serves for one model.
    return std::move(m_Model);
}

void Reader::readFile(std::string_view i_Model, Scope i_Scope)
{
    const std::string_view name = withoutLook(i_Model);
    const Json& file = loadFile(name);
    // A copy, so that the colours of an included model do not leak back into the one that includes
    // it.
    Palette colors = *i_Scope.Colors;
    if (const Json* palette = file.Find("palette"))
        colors.Define(*palette);
    // lamp:red gives red. Without a colon the offset is held at the length and the look is empty,
    // so an included model does not inherit the look of its includer.
    i_Scope.Look = i_Model.substr(std::min(name.size() + 1, i_Model.size()));
    if (!i_Scope.Look.empty())
        colors.Define(file["looks"][i_Scope.Look]);
    i_Scope.File = &file;
    i_Scope.Colors = &colors;
    readNode(file, i_Scope);
}

void Reader::readNode(const Json& i_Node, Scope i_Scope)
{
    const bool isFile = &i_Node == i_Scope.File;
    checkKeys(i_Node, isFile);
    if (++i_Scope.Depth > c_DEEPEST_NESTING)
        i_Node.Fail("uses or includes itself");
    // The keys were checked first, so a mistake shows even on a node that the look leaves out.
    if (!isInLook(i_Node, i_Scope))
        return;

    Palette colors;
    // The palette of the file itself was already defined in readFile.
    if (const Json* palette = i_Node.Find("palette"); palette && !isFile) {
        colors = *i_Scope.Colors;
        colors.Force(*palette);
        i_Scope.Colors = &colors;
    }
    i_Scope.Coat.Read(i_Node);
    // The flip goes in ahead of the node's own transform and so works in the parent's space: a
    // node at x = 1 mirrored across x also appears at x = -1.
    for (const Vec3& flip : readFlips(i_Node)) {
        Scope image = i_Scope.Moved(scaling(flip));
        image.Flip *= flip;
        readRepeats(i_Node, oneOrMany(i_Node.Find("repeat")), image);
    }
}

void Reader::readRepeats(const Json& i_Node, std::span<const Json> i_Repeats, const Scope& i_Scope)
{
    if (i_Repeats.empty())
        return readCopy(i_Node, i_Scope);

    // The last repeat is the outermost loop. With counts of 2 and 3 it runs 3 times, the other
    // twice within it, and Copy goes from 0 to 5 as outer * 2 + inner.
    const Json& repeat = i_Repeats.back();
    repeat.AllowOnly({"count", "step", "turn", "colors"});
    const int count = repeat["count"].AsInt();
    repeat.Expect(count >= 1 && count <= c_MOST_COPIES, "count", "must be from 1 to 1000");
    const std::span colors = oneOrMany(repeat.Find("colors"));
    const bool isOutermost = i_Repeats.size() == oneOrMany(i_Node.Find("repeat")).size();
    for (int i = 0; i < count; ++i) {
        const auto times = static_cast<float>(i);
        // Step and turn grow with i. The node's own position is applied inside them, so four
        // quarter turns without a step set it around a ring.
        Scope copy = i_Scope.Moved(ComposeMatrix(vectorOr(repeat, "step", c_ZERO) * times,
                                                 Euler(vectorOr(repeat, "turn", c_ZERO) * times), c_ONE));
        copy.Copy = (isOutermost ? 0 : i_Scope.Copy * count) + i;
        // Overrides the node's own color but leaves colorTop as it is.
        if (!colors.empty())
            copy.Coat.Bottom = &colors[i % colors.size()];
        readRepeats(i_Node, i_Repeats.first(i_Repeats.size() - 1), copy);
    }
}

void Reader::readCopy(const Json& i_Node, const Scope& i_Parent)
{
    Scope scope = i_Parent.Moved(readTransform(i_Node));
    if (i_Node.Find("name"))
        addNamedNode(i_Node, scope);
    else
        i_Node.Expect(!i_Node.Find("active"), "active", "needs a name beside it");
    readContents(i_Node, scope);
}

void Reader::readContents(const Json& i_Node, const Scope& i_Scope)
{
    if (i_Node.Find("shape")) {
        Piece piece = i_Scope.Coat.Apply(i_Node, *i_Scope.Colors);
        m_PiecesByNode[i_Scope.Owner].emplace_back(piece).Place = i_Scope.ToOwner;
        // A piece under an inactive node stays with its owner but is left out of the whole.
        if (i_Scope.IsActive)
            m_AllPieces.emplace_back(std::move(piece)).Place = i_Scope.ToRoot;
    }
    if (const Json* part = i_Node.Find("use")) {
        const Json* parts = i_Scope.File->Find("parts");
        i_Node.Expect(parts && parts->Find(part->AsText()), "use", "is not one of the model's parts");
        readNode((*parts)[part->AsText()], i_Scope);
    }
    if (const Json* model = i_Node.Find("include")) {
        i_Node.Expect(Assets::Exists(assetOf(withoutLook(model->AsText()))), "include", "is not a model");
        readFile(model->AsText(), i_Scope);
    }
    for (const Json& child : oneOrMany(i_Node.Find("children")))
        readNode(child, i_Scope);
}

/// A named node is never mirrored itself, so that clips turn both of a pair the same way: its shapes are.
void Reader::addNamedNode(const Json& i_Node, Scope& i_Scope)
{
    // The owner so far becomes the parent, so this has to come before Owner changes below.
    Blueprint::Node node{i_Node["name"].AsText(), i_Scope.Owner, i_Scope.ToOwner[3]};
    replace(node.Name, "#", std::to_string(i_Scope.Copy));
    // LegLeft becomes LegRight. The second replacement is tried when the first found nothing, as
    // it would otherwise turn the name back.
    if (i_Scope.Flip.x < 0 && !replace(node.Name, "Left", "Right"))
        replace(node.Name, "Right", "Left");

    // ToOwner contains the mirror, and the same flip again cancels it, which leaves axes that a
    // rotation can express.
    const Mat4 axes = i_Scope.ToOwner * scaling(i_Scope.Flip);
    node.Rotation = LookRotation(axes[2], axes[1]);
    node.Scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    node.IsActive = !i_Node.Find("active") || i_Node["active"].AsBool();

    // What position, rotation and scale cannot hold stays in ToOwner and reaches the shapes. For a
    // plain mirror across x that is a scaling by (-1, 1, 1).
    i_Scope.ToOwner = glm::inverse(ComposeMatrix(node.Position, node.Rotation, node.Scale)) * i_Scope.ToOwner;
    i_Scope.Owner = m_Model.Nodes.size();
    // An inactive node keeps its descendants out of the whole, whatever they say themselves.
    i_Scope.IsActive &= node.IsActive;
    m_Model.Nodes.push_back(std::move(node));
    m_PiecesByNode.emplace_back();
}

}  // namespace

Blueprint ReadModel(std::string_view i_Model, const Repaint& i_Repaint)
{
    return Reader().Read(i_Model, i_Repaint);
}

}  // namespace engine
