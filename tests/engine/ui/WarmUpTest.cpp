/*
 * Checks that warming up prepares the pictures and meshes of active objects ahead of use and
 * respects its deadline. The fixture puts a shown image, a hidden one and a model below the
 * canvas, and the tests look at what has been rasterised or built after Run.
 */
#include "engine/ui/WarmUp.h"
#include "UiTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "support/Offscreen.h"

using namespace engine;

namespace {

class WarmUpTest : public UiTest {
protected:
    using Clock = std::chrono::steady_clock;

    SpritePtr m_Shown = Sprite::Load("icons/arrow_down");
    SpritePtr m_Hidden = Sprite::Load("icons/arrow_left");
    MeshPtr m_Mesh = Mesh::Load("hall/counter");  // painted with pictures

    void SetUp() override
    {
        AddAt<Image>(m_Canvas, {{0, 0}, {10, 10}})->SetSprite(m_Shown);
        auto* hidden = AddAt<Image>(m_Canvas, {{0, 0}, {10, 10}});
        hidden->SetSprite(m_Hidden);
        hidden->Owner()->SetActive(false);
        m_Canvas->Owner()->AddChild("Model")->Add<MeshRenderer>()->SetSharedMesh(m_Mesh);
    }
};

}  // namespace

TEST_F(WarmUpTest, PreparesWhatActiveObjectsShowAndNothingElse)
{
    Offscreen graphics;
    WarmUp work(*m_Canvas->Owner());
    // With the deadline already past, Run reports that work remains and has not touched the
    // picture.
    EXPECT_FALSE(work.Run(Clock::now() - std::chrono::seconds(1)));
    EXPECT_FALSE(m_Shown->IsRasterised());

    EXPECT_TRUE(work.Run(Clock::now() + std::chrono::seconds(10)));
    EXPECT_TRUE(m_Shown->IsRasterised());
    EXPECT_TRUE(m_Mesh->IsBuilt());
    // A surface without a picture has nothing to rasterise and passes.
    for (const MeshSection& section : m_Mesh->AllSections())
        EXPECT_TRUE(!section.Surface->m_Image || section.Surface->m_Image->IsRasterised());
    EXPECT_FALSE(m_Hidden->IsRasterised());
}

TEST_F(WarmUpTest, DoesNothingWhileNothingDraws)
{
    WarmUp work(*m_Canvas->Owner());
    // No Offscreen exists here, so Run reports that it is finished at once, and neither picture
    // nor mesh is prepared.
    EXPECT_TRUE(work.Run(Clock::now() + std::chrono::seconds(10)));
    EXPECT_FALSE(m_Shown->IsRasterised());
    EXPECT_FALSE(m_Mesh->IsBuilt());
}
