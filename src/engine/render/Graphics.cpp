/*
 * Draws a frame from the live cameras in order of depth: the first goes through a scene target and
 * bloom, later ones go straight onto the output, and the overlay comes last. The output is the
 * window or an off-screen target, by a flag set at the start of each frame. One queue serves all
 * views, so each gathered batch must be drawn before the next is gathered.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/FlatQueue.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/Bloom.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

// Counts the living Graphics objects, so that the static IsOpen can answer without one.
int s_Open = 0;

void clear(Color i_Color, GLbitfield i_Buffers)
{
    glClearColor(i_Color.r, i_Color.g, i_Color.b, i_Color.a);
    glClear(i_Buffers);
}

}  // namespace

class Graphics::Passes {
public:
    void DrawFrame(bool i_IsOffscreen)
    {
        m_IsOffscreen = i_IsOffscreen;
        m_Device.BeginFrame();
        m_Cameras.clear();
        std::ranges::copy_if(Roster<Camera>::All(), std::back_inserter(m_Cameras), &Camera::IsLive);
        // Cameras of equal depth fall back on their ids, which keeps their order the same from
        // frame to frame.
        std::ranges::sort(m_Cameras, {},
                          [](const Camera* i_Camera) { return std::pair(i_Camera->m_Depth, i_Camera->InstanceId()); });

        if (m_Cameras.empty()) {
            // Without a camera no scene is composed, so the overlay would otherwise land on
            // whatever the output held before.
            bindOutput();
            clear(c_BLACK, GL_COLOR_BUFFER_BIT);
        }
        for (const Camera* camera : m_Cameras)
            camera == m_Cameras.front() ? drawScene(*camera) : drawOver(*camera);
        const View overlay = View::Overlay(Screen::Size());
        m_Flats.Draw(m_Queue.Gather(nullptr, overlay), overlay);
    }

    Stats Counts() const { return {m_Device.DrawCalls(), m_Device.TriangleCount()}; }

private:
    /// Only meshes need multisampling: all that is flat smooths its own edges.
    void drawScene(const Camera& i_Camera)
    {
        const View view = i_Camera.CurrentView();
        const bool hasMeshes = m_Meshes.Prepare(i_Camera, view);
        (hasMeshes ? m_Multisampled : m_Scene).Bind(Screen::Size());
        clear(i_Camera.BackgroundColor().WithAlpha(0), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_Meshes.Draw(view);
        m_Flats.Draw(m_Queue.Gather(&i_Camera, view), view);
        if (hasMeshes)
            m_Meshes.DrawLateShadows();

        // Must be the same choice as at the bind above, for that target now holds the picture.
        const gl::Target& scene = hasMeshes ? m_Multisampled : m_Scene;
        m_Bloom.Gather(scene, Screen::Size());
        bindOutput();
        m_Bloom.Compose(scene, i_Camera.m_Bloom, i_Camera.m_Vignette);
    }

    void drawOver(const Camera& i_Camera)
    {
        const View view = i_Camera.CurrentView();
        // Flat things write no depth, so over a cleared depth every test of theirs passes: they need none.
        const bool hasMeshes = m_Meshes.Prepare(i_Camera, view);
        bindOutput(hasMeshes);
        // Only depth is cleared: the colours of earlier cameras stay as the backdrop, while their
        // meshes cannot hide this camera's.
        if (hasMeshes)
            glClear(GL_DEPTH_BUFFER_BIT);
        m_Meshes.Draw(view);
        m_Flats.Draw(m_Queue.Gather(&i_Camera, view), view);
        m_Meshes.DrawLateShadows();
        bindOutput();
    }

    void bindOutput(bool i_NeedsDepth = false)
    {
        if (m_IsOffscreen)
            return m_Offscreen.Bind(Screen::Size(), i_NeedsDepth);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Size().x, Screen::Size().y);
    }

    gl::Device m_Device;
    gl::MeshPass m_Meshes{m_Device};
    gl::FlatPass m_Flats{m_Device};
    gl::Bloom m_Bloom{m_Device};
    gl::Target m_Multisampled{gl::Target::eKind::Multisampled};
    gl::Target m_Scene;
    gl::Target m_Offscreen{gl::Target::eKind::Screen};
    FlatQueue m_Queue;
    std::vector<const Camera*> m_Cameras;
    bool m_IsOffscreen = false;
};

Graphics::Graphics() : m_Passes(std::make_unique<Passes>())
{
    // Runs after the passes are made, so a constructor that throws there leaves the count as it
    // was.
    ++s_Open;
}

Graphics::~Graphics()
{
    --s_Open;
}

bool Graphics::IsOpen()
{
    return s_Open > 0;
}

void Graphics::Draw()
{
    m_Passes->DrawFrame(false);
}

void Graphics::DrawOffscreen()
{
    m_Passes->DrawFrame(true);
    glFinish();
}

Bitmap Graphics::Capture()
{
    DrawOffscreen();
    Bitmap frame(Screen::Size().x, Screen::Size().y);
    // OpenGL counts rows from the bottom and the bitmap from the top: in a frame 100 high, row 0
    // is read from row 99.
    for (int y = 0; y < frame.Height; ++y)
        glReadPixels(0, frame.Height - 1 - y, frame.Width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &frame.At(0, y));
    // The alpha left by drawing is no transparency of the picture, so the capture is made opaque.
    for (Pixel& pixel : frame.Pixels)
        pixel.A = 255;
    return frame;
}

Graphics::Stats Graphics::LastFrame() const
{
    return m_Passes->Counts();
}

}  // namespace engine
