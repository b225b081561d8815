/*
 * Builds meshes, scene objects and sprites from short JSON and SVG texts and compares volumes,
 * counts, bounds, colours and error messages with values worked out by hand. Most tests hand their
 * text to the fixture's Model, which writes it to a file under a fresh name, and then load by that
 * name. Solids are measured through volumeOf, colours are read from a loaded Blueprint. The last
 * test starts a plain Runtime instead and walks through its asset folder.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTest.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using ModelTest = RenderTest;

/// Right only for a closed surface whose triangles all face outwards.
float volumeOf(const Mesh& i_Mesh)
{
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. Triangles
    // that face away from the origin add and the others subtract, which leaves the inside of the
    // surface.
    float volume = 0;
    for (const MeshSection& section : i_Mesh.AllSections()) {
        const auto& [vertices, indices] = std::tie(section.Vertices, section.Indices);
        // The shift moves the mesh off the origin. It cancels out on a closed surface, but without
        // it a missing face whose plane runs through the origin would go unnoticed, because such a
        // face adds 0 anyway.
        const auto corner = [&](size_t i_Index) { return vertices[indices[i_Index]].Position + Vec3(1, 2, 3); };
        for (size_t i = 0; i < indices.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndHaveTheirVolume)
{
    // The mirrored box counts twice, 2 * 6. The tapered one is a frustum with a base of 4, a top
    // of 1 and a height of 3, so 3 / 3 * (4 + 1 + 2) = 7. A bevel of 1 turns a cube of 2 into a
    // ball of radius 1. The capsule's height includes its caps: 2 pi + 4 pi / 3. The tube is about
    // 20 + 20.6 long with a section of pi / 4. The sphere scaled by -1 would give a negative
    // volume if its winding were not reversed too.
    const std::pair<const char*, float> cases[] = {
        {R"("shape": "box", "size": [1, 2, 3], "bevel": 0)", 6},
        {R"("shape": "box", "size": [1, 2, 3], "bevel": 0.1, "mirror": "x")", 12},
        {R"("shape": "box", "size": [2, 3, 2], "taper": 0.5, "bevel": 0)", 7},
        {R"("shape": "box", "size": [2, 2, 2], "bevel": 1)", 4 * c_PI / 3},
        {R"("shape": "cylinder", "radius": 1, "height": 2)", 2 * c_PI},
        {R"("shape": "cone", "radius": 1, "height": 3)", c_PI},
        {R"("shape": "sphere", "size": [2, 4, 2], "scale": [-1, 1, 1])", 8 * c_PI / 3},
        {R"("shape": "dome", "radius": 1)", 2 * c_PI / 3},
        {R"("shape": "capsule", "radius": 1, "height": 4)", 10 * c_PI / 3},
        {R"("shape": "torus", "radius": 2, "thickness": 0.5)", c_PI * c_PI},
        {R"("shape": "tube", "path": [[0, 0, 0], [0, 20, 0], [20, 20, 5]], "radius": 0.5)", 10.15f * c_PI},
        {R"("shape": "lathe", "profile": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]])", 3 * c_PI},
        {R"("shape": "extrusion", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1, "round": 0.1)",
         3},
    };
    // Flat facets and bevels change the ideal volume a little, hence the tolerance of 5 percent.
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(volumeOf(*Mesh::Load(Model(std::string("{") + shape + "}"))), volume, volume * 0.05f) << shape;
}

TEST_F(ModelTest, ABevelledBoxSharesItsVertices)
{
    // A box that names no bevel still gets one: 6 faces and 12 edges of 2 triangles each and 8
    // corners of 1 make 44. A corner needs one vertex for each of the 3 faces that meet there, so
    // 8 * 3 = 24 are enough if edges and corners reuse them.
    const MeshPtr box = Mesh::Load(Model(R"({"shape": "box", "size": [1, 1, 1]})"));
    EXPECT_EQ(box->TriangleCount(), 44);
    EXPECT_EQ(box->VertexCount(), 24);
}

TEST_F(ModelTest, OnlyNamedNodesBecomeObjectsAndMirroredOnesKeepTheirAxes)
{
    SceneObject* model = AddModel(Scenes::Root(), Model(R"({"children": [
        {"shape": "sphere", "radius": 1, "repeat": {"count": 3, "step": [1, 0, 0]}},
        {"at": [0, 1, 0], "children": [
            {"name": "Arm Right", "at": [2, 0, 0], "mirror": "x", "children": [{"shape": "box", "size": [1, 1, 1], "at": [1, 0, 0]}]}]},
        {"name": "Seat #", "active": false, "at": [0, 0, 1], "repeat": {"count": 2, "turn": [0, 90, 0]}}]})"));

    // Both arms and both seats. The spheres and the group around the arm have no name and become
    // no objects.
    ASSERT_EQ(model->ChildCount(), 4);
    // The group's offset and the arm's own add up to (2, 1, 0), which the mirror turns into (-2,
    // 1, 0). The object's axes stay unflipped, so the mirroring must be in the mesh: its box lies
    // at -2 - 1 = -3.
    const SceneObject* left = model->FindChild("Arm Left");
    EXPECT_EQ(left->LocalPosition(), Vec3(-2, 1, 0));
    EXPECT_NEAR(left->Right().x, 1, 1e-5);
    EXPECT_NEAR(left->Get<MeshRenderer>()->WorldBounds().Center().x, -3, 1e-5);
    // Copies count from 0, so Seat 1 has been turned once, and 90 degrees about y take (0, 0, 1)
    // to (1, 0, 0).
    EXPECT_NEAR(model->FindChild("Seat 1")->Position().x, 1, 1e-5);
    EXPECT_FALSE(model->FindChild("Seat 1")->IsActive());
    // The unnamed spheres lie at x 0, 1 and 2 with radius 1 and end at 3. The right arm's box
    // would reach 3.5 if it were merged into this mesh as well.
    EXPECT_NEAR(model->Get<MeshRenderer>()->WorldBounds().Max.x, 3, 0.05);
}

TEST_F(ModelTest, LooksRepaintsAndIncludesChooseTheColours)
{
    const std::string hat =
        Model(R"({"palette": {"main": "#FF0000", "dark": "main*0.5"}, "looks": {"sea": {"main": "#0000FF"}},
        "children": [{"shape": "quad", "size": [1, 1], "color": "dark"}, {"shape": "quad", "size": [1, 1], "only": "sea"}]})");
    // Reads the first colour of the merged mesh, which belongs to the quad painted "dark", so a
    // change of "main" shows up at half strength.
    const auto colorOf = [](const std::string& i_Model, const Repaint& i_Repaint = {}) {
        return Blueprint::Load(i_Model, i_Repaint).Whole->Colors().front();
    };
    EXPECT_EQ(colorOf(hat), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(colorOf(hat + ":sea"), (Color{0, 0, 0.5f, 1}));
    // A repaint is stronger than the look: white * 0.5 wins over the sea's blue.
    EXPECT_EQ(colorOf(hat + ":sea", {{"main", c_WHITE}}), (Color{0.5f, 0.5f, 0.5f, 1}));
    // A palette at the top of the including file leaves the included model's colours alone, while
    // one on a child node repaints what that node includes. The raw string stops right after an
    // opening quote, so the name lands inside the quotes.
    EXPECT_EQ(colorOf(Model(R"({"palette": {"main": "#00FF00"}, "include": ")" + hat + "\"}")), colorOf(hat));
    EXPECT_EQ(colorOf(Model(R"({"children": [{"palette": {"main": "#00FF00"}, "include": ")" + hat + "\"}]}")),
              (Color{0, 0.5f, 0, 1}));
    // The second quad exists in the sea look alone, which doubles the triangles.
    EXPECT_EQ(Mesh::Load(hat + ":sea")->TriangleCount(), 2 * Mesh::Load(hat)->TriangleCount());
}

TEST_F(ModelTest, ABadModelNamesItsFileAndFault)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shape": "blob"})", "not a known shape"},
        {R"({"children": [{"shape": "sphere", "radius": 1, "colour": "#FFFFFF"}]})", "colour"},
        {R"({"shape": "box", "size": [1, 0, 1]})", "above 0"},
        {R"({"shape": "sphere", "radius": 1, "color": "mauve"})", "mauve"},
        {R"({"shape": "sphere", "radius": 1, "color": "a", "palette": {"a": "b", "b": "a"}})", "itself"},
        {R"({"parts": {"loop": {"use": "loop"}}, "use": "loop"})", "itself"},
        {R"({"include": "nothing"})", "not a model"},
        {R"({"shape": "quad", "size": [1, 1], "texture": "textures/nothing"})", "textures/nothing.svg"},
    };
    for (const auto& [text, fault] : cases) {
        // The message must hold both the file's name and the fault, so that a fault deep inside a
        // model can be traced to its file.
        const std::string name = Model(text);
        EXPECT_THAT([&] { Mesh::Load(name); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(name + ".json"), HasSubstr(fault))));
    }
}

TEST_F(ModelTest, ABadSpriteNamesItsFileAndFault)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<svg width="8" height="8"><g></svg>)", "mismatch"},
        {R"(<svg viewBox="0 0 8 8"/>)", "width"},
        {R"(<svg width="8" height="8"><g><text>Hi</text></g></svg>)", "<text>"},
        {R"(<svg width="8" height="8" data-border="5 0 5 0"/>)", "data-border"},
    };
    for (const auto& [text, fault] : cases) {
        // Every case overwrites the same file, so the test also relies on a failed load not being
        // remembered.
        Asset("sprites/bad.svg", text);
        EXPECT_THAT([] { Sprite::Load("bad"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("bad.svg"), HasSubstr(fault))));
    }
}

TEST(ShippedArt, EveryModelAndSpriteLoads)
{
    const Runtime run;
    // Turns a path such as root/a/b.svg into the name "a/b" that the loaders take. There is no
    // expectation here, because a load that throws already fails the test. Files called palette
    // are skipped, as they are not loaded by themselves.
    const auto forEach = [](const std::string& i_Folder, const char* i_Extension, void (*i_Load)(const std::string&)) {
        const std::filesystem::path root = Assets::Folder() + "/" + i_Folder;
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.path().extension() == i_Extension && file.path().stem() != "palette")
                i_Load(file.path().lexically_relative(root).replace_extension());
        }
    };
    forEach("sprites", ".svg", [](const std::string& i_Name) { Sprite::Load(i_Name); });
    forEach("models", ".json", [](const std::string& i_Name) { Mesh::Load(i_Name); });
}

}  // namespace
