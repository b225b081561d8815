#include "framework/presentation/animators/UVPanner.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace MirvaneSDKSlim {

using namespace engine;

void UVPanner::StartHook()
{
    m_Mesh = MeshFilter->SharedMesh()->Copy();
    MeshFilter->SetSharedMesh(m_Mesh);
    m_UVs = m_Mesh->Uvs();
    for (Vec2& uv : m_UVs)
        uv *= UVScale;
    m_Mesh->SetUvs(m_UVs);
}

void UVPanner::FrameHook()
{
    for (Vec2& uv : m_UVs)
        uv += UVPanDirection * AnimationSpeed * Time::Delta();
    m_Mesh->SetUvs(m_UVs);
}

void UVPannerPerformance::FrameHook()
{
    Material->SetTextureOffset(TextureName, m_TextureOffset);
    m_TextureOffset += AnimationDir * AnimationSpeed * Time::Delta();
}

}  // namespace MirvaneSDKSlim
