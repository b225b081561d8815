#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace MirvaneSDKSlim {

/// Scrolls the texture coordinates of a private copy of a mesh.
class UVPanner final : public engine::Component {
public:
    float AnimationSpeed = 0;
    engine::Vec2 UVPanDirection;
    engine::Vec2 UVScale{1, 1};
    engine::Ref<engine::MeshRenderer> MeshFilter;

private:
    void StartHook() override;
    void FrameHook() override;

    std::shared_ptr<engine::Mesh> m_Mesh;
    std::vector<engine::Vec2> m_UVs;
};

/// Scrolls a material's texture, for everything that is drawn with it.
class UVPannerPerformance final : public engine::Component {
public:
    std::shared_ptr<engine::Material> Material;
    std::string TextureName;
    float AnimationSpeed = 0;
    engine::Vec2 AnimationDir;

private:
    void FrameHook() override;

    engine::Vec2 m_TextureOffset;
};

}  // namespace MirvaneSDKSlim
