/*
 * Wraps the OpenGL ES work that the passes share: it builds shader programs, sizes render targets,
 * fills vertex buffers, mirrors textures on the device and counts draws. BindTexture finds or
 * makes the copy of a texture, then sends what changed through upload, which cuts an atlas into
 * strips, and uploadRows, which flips the rows and makes the smaller levels. Most helpers act on
 * the texture, framebuffer or program that was bound just before, so the order of calls matters.
 * Draw relies on the program, vertex array and blending its caller has set, while Cover needs only
 * the program.
 */
#include "engine/render/gl/Device.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace engine::gl {
namespace {

constexpr int c_TRIANGLES_A_FLUSH = 3000;
constexpr int c_STRIP_ROWS = 128;
/// Rows of zeros sent at a time to clear a texture: few, since nothing reads them afterwards.
constexpr int c_CLEARED_ROWS = 16;
static_assert(c_STRIP_ROWS % (1 << (Atlas::c_LEVELS - 1)) == 0, "a strip must start on a whole pixel of every level");
constexpr const char* k_Preamble = "#version 310 es\nprecision highp float;\nprecision highp sampler2DMS;\n";

void attachShader(GLuint i_Program, GLenum i_Stage, const char* i_Defines, const char* i_Source)
{
    const GLuint shader = glCreateShader(i_Stage);
    // The order is fixed: GLSL wants `#version` first, and the defines must precede the source
    // that tests them.
    const std::array sources{k_Preamble, i_Defines, i_Source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(i_Program, shader);
    // This only marks the shader for deletion. It lives on while it is attached to the program, so
    // the status and the log can still be read below.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not compile as OpenGL ES 3.1: ") + log.data());
    }
}

/// Gives the bound texture its storage.
void allocateTexture(Vec2Int i_Size, int i_Levels, GLint i_Wrap)
{
    // Storage made this way can never be resized, which is why both callers start from a fresh
    // texture name when the size changes.
    glTexStorage2D(GL_TEXTURE_2D, i_Levels, GL_RGBA8, i_Size.x, i_Size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, i_Levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, i_Wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, i_Wrap);
}

// By default a texture gets the full chain down to one pixel: a longer side of 300 needs 9 levels,
// namely 300, 150, 75, 37, 18, 9, 4, 2 and 1.
int levelsOf(const Texture& i_Texture)
{
    switch (i_Texture.Kind()) {
    case Texture::eKind::Stream: return 1;
    case Texture::eKind::Atlas: return Atlas::c_LEVELS;
    default:
        return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(i_Texture.Width(), i_Texture.Height()))));
    }
}

// Averages blocks of two by two pixels. An odd last row or column is dropped, so 5 by 4 becomes 2
// by 2, the size OpenGL expects of the next level. Once a side is down to one pixel, that pixel is
// read twice instead of reading past the edge.
Bitmap halve(const Bitmap& i_Source)
{
    Bitmap half(std::max(i_Source.Width / 2, 1), std::max(i_Source.Height / 2, 1));
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            const int right = std::min(2 * x + 1, i_Source.Width - 1), next = std::min(2 * y + 1, i_Source.Height - 1);
            const Pixel a = i_Source.At(2 * x, 2 * y), b = i_Source.At(right, 2 * y);
            const Pixel c = i_Source.At(2 * x, next), d = i_Source.At(right, next);
            const auto mean = [&](std::uint8_t Pixel::*i_Channel) {
                // Adding 2 before dividing by 4 rounds to the nearest value: 0, 0, 1 and 1 give 1,
                // not 0.
                return static_cast<std::uint8_t>((a.*i_Channel + b.*i_Channel + c.*i_Channel + d.*i_Channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
        }
    }
    return half;
}

/// Sends rows of `i_Source` to the bound texture, whose first row is the bottom one, with their upper left corner at
/// `i_To`. The smaller levels are made here, since the driver would remake a whole atlas page for one new glyph.
void uploadRows(const Texture& i_Texture, const Bitmap& i_Source, const Texture::Area& i_Rows, Vec2Int i_To)
{
    const int end = i_Rows.Y + i_Rows.Height;
    Bitmap patch(i_Rows.Width, i_Rows.Height);
    // Row 0 of the patch is the lowest row of the area, as OpenGL counts rows upwards.
    for (int y = 0; y < patch.Height; ++y)
        std::copy_n(&i_Source.Pixels[static_cast<std::size_t>(end - 1 - y) * i_Source.Width + i_Rows.X], patch.Width,
                    &patch.At(0, y));
    // Turns the distance from the top into one from the bottom: 128 rows at the top of a texture
    // 256 high start at row 128.
    const int bottom = i_Texture.Height() - i_To.y - i_Rows.Height;
    for (int level = 0; level < levelsOf(i_Texture); ++level) {
        if (level > 0)
            patch = halve(patch);
        // The shifts drop any remainder, so the corner must be a multiple of the level's pixel
        // size, or the smaller levels would land beside their place.
        glTexSubImage2D(GL_TEXTURE_2D, level, i_To.x >> level, bottom >> level, patch.Width, patch.Height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.Pixels.data());
    }
}

/// An atlas page goes in strips, each a small copy, since a copy of the whole page would double its memory. Only an
/// atlas may be cut: its cells, and so its strips, start on whole pixels of the smallest level.
void upload(const Texture& i_Texture, const Bitmap& i_Source, const Texture::Area& i_Area, Vec2Int i_To)
{
    // An atlas area of 300 rows goes as 128, 128 and 44. Any other kind goes in one piece.
    const int strip = i_Texture.Kind() == Texture::eKind::Atlas ? c_STRIP_ROWS : i_Area.Height;
    for (int top = 0; top < i_Area.Height; top += strip) {
        const int rows = std::min(strip, i_Area.Height - top);
        uploadRows(i_Texture, i_Source, {i_Area.X, i_Area.Y + top, i_Area.Width, rows}, i_To + Vec2Int(0, top));
    }
}

/// Makes every level of the bound texture transparent, in strips.
void clear(const Texture& i_Texture)
{
    // Sized for the widest level, so the smaller ones read just a part of it.
    const std::vector<Pixel> zeros(static_cast<std::size_t>(i_Texture.Width()) * c_CLEARED_ROWS);
    for (int level = 0; level < levelsOf(i_Texture); ++level) {
        const int width = std::max(i_Texture.Width() >> level, 1), height = std::max(i_Texture.Height() >> level, 1);
        for (int bottom = 0; bottom < height; bottom += c_CLEARED_ROWS)
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, bottom, width, std::min(c_CLEARED_ROWS, height - bottom), GL_RGBA,
                            GL_UNSIGNED_BYTE, zeros.data());
    }
}

}  // namespace

Program::Program(const char* i_Vertex, const char* i_Fragment, const char* i_Defines) : m_Name(glCreateProgram())
{
    attachShader(m_Name, GL_VERTEX_SHADER, i_Defines, i_Vertex);
    attachShader(m_Name, GL_FRAGMENT_SHADER, i_Defines, i_Fragment);
    glLinkProgram(m_Name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error("A shader program does not link");
    // glUniform1i writes to the program in use. The value stays with the program, so once is
    // enough, and `uImage` needs no call because samplers start at unit 0.
    Use();
    glUniform1i(glGetUniformLocation(m_Name, "uSecond"), 1);
}

// A name the program does not have yields location -1, which OpenGL ignores without an error.
// Callers can therefore set the same uniforms on variants that do not use all of them, but a
// misspelt name goes unnoticed too.
void Program::Set(const char* i_Uniform, float i_Value) const
{
    glUniform1f(glGetUniformLocation(m_Name, i_Uniform), i_Value);
}

void Program::Set(const char* i_Uniform, Vec2 i_Value) const
{
    glUniform2fv(glGetUniformLocation(m_Name, i_Uniform), 1, &i_Value.x);
}

void Program::Set(const char* i_Uniform, Vec3 i_Value) const
{
    glUniform3fv(glGetUniformLocation(m_Name, i_Uniform), 1, &i_Value.x);
}

void Program::Set(const char* i_Uniform, Vec4 i_Value) const
{
    glUniform4fv(glGetUniformLocation(m_Name, i_Uniform), 1, &i_Value.x);
}

void Program::Set(const char* i_Uniform, const Mat4& i_Value) const
{
    // GLM stores matrices by column, as OpenGL reads them, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(m_Name, i_Uniform), 1, GL_FALSE, &i_Value[0].x);
}

void Target::Bind(Vec2Int i_Size, bool i_NeedsDepth)
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, i_Size.x, i_Size.y);
    // The size starts at zero, so the first Bind with a real size allocates. Both members are
    // updated before the branches below, since allocate reads the new size and also attaches depth
    // if this call is the first to ask for it.
    const bool isNewSize = std::exchange(m_Size, i_Size) != i_Size;
    const bool isDepthNew = i_NeedsDepth && !std::exchange(m_HasDepth, m_HasDepth || i_NeedsDepth);
    if (isNewSize)
        allocate();
    else if (isDepthNew)
        attachDepth();
}

void Target::allocate()
{
    // The assignment swaps in a new name, and the temporary deletes the old texture with its
    // storage.
    m_Image = {};
    if (m_Kind == eKind::Multisampled) {
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m_Image);
        // The fixed sample locations are required here, because a framebuffer that mixes a
        // multisampled texture with a renderbuffer is incomplete without them.
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, c_SAMPLES, GL_RGBA8, m_Size.x, m_Size.y, GL_TRUE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, m_Image, 0);
    } else {
        Device::BindImage(0, m_Image);
        allocateTexture(m_Size, 1, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Image, 0);
    }
    // Depth has to follow the colour image to its new size.
    if (m_Kind == eKind::Multisampled || m_HasDepth)
        attachDepth();
}

void Target::attachDepth()
{
    attach(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Target::attach(GLuint i_Buffer, GLenum i_Format, GLenum i_Attachment) const
{
    glBindRenderbuffer(GL_RENDERBUFFER, i_Buffer);
    // The sample count must equal that of the colour image for the framebuffer to be complete; 0
    // means plain single-sampled storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Kind == eKind::Multisampled ? c_SAMPLES : 0, i_Format, m_Size.x,
                                     m_Size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, i_Attachment, GL_RENDERBUFFER, i_Buffer);
}

// The vertex array records the index buffer and, with each attribute pointer, the vertex buffer
// bound at that moment, so binding Layout later is enough to draw. It stays bound on return, and
// MeshStream counts on that to add its instance attributes.
Triangles::Triangles(GLsizei i_Stride, std::initializer_list<Attribute> i_Attributes)
{
    glBindVertexArray(Layout);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
    GLuint location = 0;
    for (const Attribute& attribute : i_Attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Floats, GL_FLOAT, GL_FALSE, i_Stride,
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

void Triangles::Upload(std::span<const std::byte> i_Vertices, std::span<const std::uint32_t> i_Indices,
                       GLenum i_Usage) const
{
    glBindVertexArray(Layout);
    // The array buffer binding is not part of the vertex array, unlike that of the indices, so it
    // has to be set again.
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(i_Vertices), i_Vertices.data(), i_Usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(i_Indices.size_bytes()), i_Indices.data(), i_Usage);
}

Device::Device()
    : m_IsSoftware(std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe"))
{}

void Device::BindTexture(const TexturePtr& i_Texture)
{
    Mirror& mirror = m_Textures[i_Texture.get()];
    const Vec2Int size(i_Texture->Width(), i_Texture->Height());
    // The map is keyed by address, and a new texture may sit where a dead one was; the expired
    // source reveals that. A fresh entry has an empty source and so counts as new too.
    const bool isNew = mirror.Source.expired() || mirror.Size != size;
    if (isNew) {
        mirror = {i_Texture, {}, size};
        BindImage(0, mirror.Name);
        allocateTexture(size, levelsOf(*i_Texture),
                        i_Texture->Kind() == Texture::eKind::Pattern ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    BindImage(0, mirror.Name);

    if (!i_Texture->KeepsPixels()) {
        if (isNew)
            clear(*i_Texture);
        for (const Texture::Patch& patch : i_Texture->TakePatches())
            upload(*i_Texture, patch.Pixels, {0, 0, patch.Where.Width, patch.Where.Height},
                   {patch.Where.X, patch.Where.Y});
        return;
    }
    // Only the cells of an atlas line up with the pixels of its smaller levels.
    std::vector<Texture::Area> changes = i_Texture->TakeChanges();
    // New storage holds nothing defined, so the whole picture is sent whatever the list of changes
    // says.
    if (isNew || (!changes.empty() && i_Texture->Kind() != Texture::eKind::Atlas))
        changes = {{0, 0, size.x, size.y}};
    for (const Texture::Area& area : changes)
        upload(*i_Texture, i_Texture->Pixels(), area, {area.X, area.Y});
}

void Device::BindImage(GLuint i_Unit, GLuint i_Image)
{
    glActiveTexture(GL_TEXTURE0 + i_Unit);
    glBindTexture(GL_TEXTURE_2D, i_Image);
}

void Device::BindImage(GLuint i_Unit, const Target& i_Target)
{
    glActiveTexture(GL_TEXTURE0 + i_Unit);
    // A unit has separate bindings for the two kinds of texture, so the shader's sampler type must
    // match the target.
    glBindTexture(i_Target.IsMultisampled() ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D, i_Target.Image());
}

void Device::SetBlend(eBlend i_Blend, float i_Glow)
{
    if (i_Blend == eBlend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    const GLenum behind = i_Blend == eBlend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glEnable(GL_BLEND);
    glBlendColor(0, 0, 0, i_Glow);
    // Colour is already multiplied by its alpha, hence GL_ONE. The alpha channel adds the source
    // alpha times the glow: with source 0.5, glow 0.4 and 0.2 in the target, alpha blending leaves
    // 0.2 + 0.1 = 0.3, and additive 0.2 + 0.2 = 0.4.
    glBlendFuncSeparate(GL_ONE, behind, GL_CONSTANT_ALPHA, behind);
}

void Device::Draw(std::size_t i_FirstIndex, std::size_t i_IndexCount, std::size_t i_Instances)
{
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(i_IndexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(i_FirstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(i_Instances));
    ++m_DrawCalls;
    m_Triangles += static_cast<int>(i_IndexCount / 3 * i_Instances);
    // A software rasteriser sets triangles up on this thread, and its others idle until they are handed some.
    if (m_IsSoftware && m_Triangles - m_TrianglesAtFlush > c_TRIANGLES_A_FLUSH) {
        // With draws of 1000 triangles each, the fourth is the first to pass the limit and flush.
        // A single large draw is never split.
        m_TrianglesAtFlush = m_Triangles;
        glFlush();
    }
}

void Device::Cover()
{
    // None of this is restored, so a pass that follows must set its own depth test, culling and
    // blending.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(eBlend::Opaque);
    // This array has no attributes, so the vertex shader must place the three corners without any
    // input.
    glBindVertexArray(m_NoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_DrawCalls;
    ++m_Triangles;
}

void Device::BeginFrame()
{
    // The mark of the last flush must fall back together with the triangle count, or the
    // difference would start negative and delay the next flush.
    m_DrawCalls = m_Triangles = m_TrianglesAtFlush = 0;
    std::erase_if(m_Textures, [](const auto& i_Entry) { return i_Entry.second.Source.expired(); });
}

}  // namespace engine::gl
