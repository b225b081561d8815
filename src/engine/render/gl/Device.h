#pragma once

#include "engine/render/Material.h"

#include <GLES3/gl31.h>

#include <initializer_list>
#include <span>
#include <unordered_map>
#include <utility>

/// Thin owners of OpenGL ES objects. All need the context to be current, also when they are destroyed.
namespace engine::gl {

template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Create(1, &m_Name); }
    Object(Object&& i_Other) noexcept : m_Name(std::exchange(i_Other.m_Name, 0)) {}
    Object& operator=(Object&& i_Other) noexcept
    {
        std::swap(m_Name, i_Other.m_Name);
        return *this;
    }
    ~Object() { Delete(1, &m_Name); }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// A vertex and a fragment shader. The samplers `uImage` and `uSecond` read texture units 0 and 1.
class Program {
public:
    /// Throws std::runtime_error with the compiler's message.
    Program(const char* i_Vertex, const char* i_Fragment, const char* i_Defines = "");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(m_Name); }

    void Use() const { glUseProgram(m_Name); }
    /// The setters need the program to be in use.
    void Set(const char* i_Uniform, float i_Value) const;
    void Set(const char* i_Uniform, Vec2 i_Value) const;
    void Set(const char* i_Uniform, Vec3 i_Value) const;
    void Set(const char* i_Uniform, Vec4 i_Value) const;
    void Set(const char* i_Uniform, const Mat4& i_Value) const;

private:
    GLuint m_Name;
};

/// Something to draw into.
class Target {
public:
    enum class eKind {
        Image,        ///< Colour alone, to be read as a texture.
        Screen,       ///< The same, with depth from the first time a pass needs it.
        Multisampled  ///< Colour and depth, each pixel sampled four times; its colour is read sample by sample.
    };

    static constexpr GLsizei c_SAMPLES = 4;  ///< Of a multisampled target's pixels.

    explicit Target(eKind i_Kind = eKind::Image) : m_Kind(i_Kind) {}

    /// Draws into it from now on. What it holds is lost if the size is a new one.
    void Bind(Vec2Int i_Size, bool i_NeedsDepth = false);
    GLuint Image() const { return m_Image; }
    bool IsMultisampled() const { return m_Kind == eKind::Multisampled; }

private:
    void allocate();
    void attachDepth();
    void attach(GLuint i_Buffer, GLenum i_Format, GLenum i_Attachment) const;

    eKind m_Kind;
    Vec2Int m_Size{0};
    bool m_HasDepth = false;
    Framebuffer m_Framebuffer;
    TextureName m_Image;
    Renderbuffer m_Depth;
};

/// A run of floats in a vertex.
struct Attribute {
    GLint Floats;
    std::size_t Offset;
};

/// Vertices and indices on the device.
struct Triangles {
    /// The attributes take the locations from 0 up.
    Triangles(GLsizei i_Stride, std::initializer_list<Attribute> i_Attributes);
    /// Leaves the vertex array bound.
    void Upload(std::span<const std::byte> i_Vertices, std::span<const std::uint32_t> i_Indices, GLenum i_Usage) const;

    VertexArray Layout;
    Buffer Vertices;
    Buffer Indices;
};

/// What the passes of a frame share: textures, blending and the counted draw calls.
class Device {
public:
    Device();

    /// Brings the device's copy up to date and binds it to unit 0.
    void BindTexture(const TexturePtr& i_Texture);
    static void BindImage(GLuint i_Unit, GLuint i_Image);
    static void BindImage(GLuint i_Unit, const Target& i_Target);
    /// Blended colours are premultiplied. The target's alpha gathers `i_Glow`, for Bloom to read.
    static void SetBlend(eBlend i_Blend, float i_Glow = 0);

    void Draw(std::size_t i_FirstIndex, std::size_t i_IndexCount, std::size_t i_Instances = 1);
    /// Runs the program in use, whose vertex shader is `c_COVER_VERTEX`, over the whole target.
    void Cover();

    /// Zeroes the counts and frees the copies of textures that are gone.
    void BeginFrame();
    int DrawCalls() const { return m_DrawCalls; }
    int TriangleCount() const { return m_Triangles; }

private:
    struct Mirror {
        std::weak_ptr<Texture> Source;
        TextureName Name;
        Vec2Int Size{0};
    };

    std::unordered_map<const Texture*, Mirror> m_Textures;
    VertexArray m_NoVertices;
    bool m_IsSoftware;
    int m_TrianglesAtFlush = 0;
    int m_DrawCalls = 0;
    int m_Triangles = 0;
};

}  // namespace engine::gl
