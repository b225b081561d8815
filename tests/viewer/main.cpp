/*
 * Renders models into a grid of pictures saved as one PNG, and prints each one's place, triangle
 * count and size. The arguments become a Request, which drawSheet walks model by model and turn by
 * turn, filling the grid row by row. One floor stays in the scene throughout, while photograph
 * builds a stage for a single picture and destroys it again. Exceptions derived from
 * std::exception end in main as a message and a failing exit code.
 */
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/model/Piece.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "support/Offscreen.h"

#include <filesystem>
#include <fmt/core.h>
#include <set>

using namespace engine;

namespace {

constexpr std::string_view k_Usage = R"(Draws models side by side, under the game's light and from its camera's angle.
usage: model-viewer [--turn] [--low] [--small] SHEET.png MODEL[:LOOK]|FOLDER/...
  --turn   each model from four sides
  --low    from a low angle
  --small  at about the size they have in the game
)";

constexpr int c_SHEET_WIDTH = 1600;
constexpr int c_LARGEST_CELL = 800;
constexpr float c_FIELD_OF_VIEW = 24;
constexpr float c_GAME_PIXELS_PER_METRE = 80;

struct Request {
    std::string Sheet;
    std::vector<std::string> Models;
    // Degrees about the vertical axis, one picture per entry. drawSheet uses four columns whenever
    // there is more than one entry, matching the four that --turn sets.
    std::vector<float> Turns{155};
    float Pitch = 50;
    bool IsSmall = false;
};

// The set gives a sorted order whatever order the directory is read in. Each model is followed by
// its looks as NAME:LOOK, and a folder that does not exist throws.
void addFolder(std::vector<std::string>& o_Models, const std::string& i_Folder)
{
    const std::filesystem::path root = Assets::Folder() + "/models/";
    std::set<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root.string() + i_Folder)) {
        if (file.path().extension() == ".json" && file.path().stem() != "palette")
            names.insert(file.path().lexically_relative(root).replace_extension());
    }
    for (const std::string& name : names) {
        o_Models.push_back(name);
        const Json model = Assets::LoadJson("models/" + name + ".json");
        for (const Json& look : model.Find("looks") ? model["looks"].Members() : std::vector<Json>())
            o_Models.push_back(name + ":" + look.Key());
    }
}

// Flags may stand anywhere, but the first other argument is the sheet, even if it ends in a slash.
Request readRequest(std::span<char*> i_Arguments)
{
    Request request;
    for (const std::string argument : i_Arguments) {
        if (argument == "--turn")
            request.Turns = {155, 245, 335, 65};
        else if (argument == "--low")
            request.Pitch = 15;
        else if (argument == "--small")
            request.IsSmall = true;
        else if (request.Sheet.empty())
            request.Sheet = argument;
        else if (argument.ends_with('/'))
            addFolder(request.Models, argument);
        else
            request.Models.push_back(argument);
    }
    return request;
}

/// Without the pools of light, which are much wider than what stands in them.
Bounds solidBounds(const Mesh& i_Mesh)
{
    Bounds bounds;
    for (const MeshSection& section : i_Mesh.AllSections()) {
        if (section.Surface->m_Blend != eBlend::Additive)
            bounds.Add(section.Box);
    }
    // A mesh made only of additive sections would leave nothing to frame, so its full bounds are
    // used.
    return bounds.IsEmpty() ? i_Mesh.LocalBounds() : bounds;
}

void addFloor()
{
    constexpr Color c_CARPET = Color::Hex(0x4B34A8);
    const Piece floor{ReadShape(Json::Parse(R"({"shape": "plane", "size": [300, 300]})")), Mat4(1), Material::Solid(),
                      c_CARPET, c_CARPET};
    SceneObject* object = SceneObject::Create("Floor");
    object->Add<MeshRenderer>()->SetSharedMesh(
        std::make_shared<Mesh>([floor] { return MergePieces({floor}); }, eShadow::None));
    // Slightly below zero, so that it does not coincide with undersides resting at height 0. The
    // floor is not a child of any stage and so outlives them.
    object->SetLocalPosition({0, -0.01f, 0});
}

Bitmap photograph(const Request& i_Request, const std::string& i_Model, float i_Turn, int i_Pixels,
                  Graphics& io_Graphics)
{
    SceneObject* stage = SceneObject::Create("Stage");
    SceneObject* model = AddModel(stage, i_Model);
    const Bounds shape = solidBounds(*Mesh::Load(i_Model));
    model->SetLocalEuler({0, i_Turn, 0});
    // Lifts a model that reaches below zero, but never lowers one: a lowest point of -0.3 raises
    // it by 0.3, while 0.5 leaves it hovering.
    model->SetLocalPosition({0, shape.IsEmpty() ? 0 : std::max(-shape.Min.y, 0.0f), 0});

    // With IsSmall the scale ignores the model's size: a 400 pixel cell gives 400 / 2 / 80 = 2.5
    // m. Otherwise the minimum keeps the distance above zero for a tiny or empty shape.
    const float radius = i_Request.IsSmall ? static_cast<float>(i_Pixels) / 2 / c_GAME_PIXELS_PER_METRE
                                           : std::max(glm::length(shape.Extents()), 0.05f);
    const float distance = radius / std::tan(c_FIELD_OF_VIEW / 2 * c_DEG_TO_RAD);
    SceneObject* eye = stage->AddChild("Camera");
    eye->SetLocalEuler({i_Request.Pitch, 0, 0});
    // Needs the model's turn and position and the eye's pitch to be set already. Stepping back
    // along the view direction keeps the shape's centre in the middle of the picture.
    eye->SetLocalPosition(model->TransformPoint(shape.Center()) - eye->Forward() * distance);
    auto* camera = eye->Add<Camera>();
    camera->SetFieldOfView(c_FIELD_OF_VIEW);
    // Both planes scale with the distance, so far to near stays at 80 to 1 for small and large
    // models alike.
    camera->m_NearClip = distance / 4;
    camera->m_FarClip = distance * 20;

    Bitmap picture = io_Graphics.Capture();
    // Must happen before the next picture, or this model and camera would still be in the scene.
    stage->DestroyNow();
    return picture;
}

void drawSheet(const Request& i_Request)
{
    const int cells = static_cast<int>(i_Request.Models.size() * i_Request.Turns.size());
    // With several turns each row holds one model. Otherwise ten models give ceil(sqrt(15)) = 4
    // columns, 400 pixel cells and, rounding up, 3 rows.
    const int columns = i_Request.Turns.size() > 1 ? 4 : static_cast<int>(std::ceil(std::sqrt(cells * 1.5)));
    const int cell = std::min(c_SHEET_WIDTH / columns, c_LARGEST_CELL);
    Bitmap sheet(std::min(columns, cells) * cell, (cells + columns - 1) / columns * cell, {0, 0, 0, 255});
    Screen::SetSize(Vec2Int(cell));
    Offscreen graphics;
    addFloor();

    int place = 0;
    for (const std::string& model : i_Request.Models) {
        const MeshPtr mesh = Mesh::Load(model);
        const Vec3 size = solidBounds(*mesh).Size();
        // Gives the place of the model's first picture, counted from 1.
        fmt::print("row {} column {}: {:<32} {:>6} triangles, {} sections, {:.2f} x {:.2f} x {:.2f} m\n",
                   place / columns + 1, place % columns + 1, model, mesh->TriangleCount(), mesh->AllSections().size(),
                   size.x, size.y, size.z);
        for (const float turn : i_Request.Turns) {
            sheet.Paste(photograph(i_Request, model, turn, cell, graphics), place % columns * cell,
                        place / columns * cell);
            ++place;
        }
    }
    if (!sheet.SavePng(i_Request.Sheet))
        throw std::runtime_error("cannot write " + i_Request.Sheet);
}

}  // namespace

int main(int i_Count, char** i_Arguments)
try {
    const Runtime run;
    const Request request = readRequest(std::span(i_Arguments, i_Count).subspan(1));
    // Also reached when a named folder holds no models.
    if (request.Models.empty()) {
        fmt::print(stderr, "{}", k_Usage);
        return EXIT_FAILURE;
    }
    drawSheet(request);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
