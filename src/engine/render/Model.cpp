/*
 * Turns a model's list of nodes into a tree of objects under the parent and returns its root,
 * adding renderers where there is something to draw.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject* AddModel(SceneObject* i_Parent, std::string_view i_Model, const Repaint& i_Repaint)
{
    const Blueprint& model = Blueprint::Load(i_Model, i_Repaint);
    std::vector<SceneObject*> objects;
    for (const Blueprint::Node& node : model.Nodes) {
        const bool isRoot = objects.empty();
        // Parents must come before their children in the list, since the index looks up objects
        // already made. Every node is pushed, even one without shapes, to keep the indices
        // matching.
        SceneObject* object = (isRoot ? i_Parent : objects[node.Parent])->AddChild(node.Name, node.Position);
        objects.push_back(object);
        object->SetLocalRotation(node.Rotation);
        object->SetLocalScale(node.Scale);
        object->SetActive(node.IsActive);

        const bool hasBlob = isRoot && model.Whole->Shadow() == eShadow::Blob;
        if (!node.Shapes && !hasBlob)
            continue;
        auto* renderer = object->Add<MeshRenderer>();
        renderer->SetSharedMesh(node.Shapes);
        renderer->m_BlobShape = hasBlob ? model.Whole : nullptr;
    }
    return objects.front();
}

}  // namespace engine
