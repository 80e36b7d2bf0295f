#pragma once

// The engine's own thin layer over OpenGL ES. Nothing outside the engine includes this.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/surfaces/Texture.h"

namespace engine::gl {

/// Owns the name of one GL object.
class Object {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Object(Kind kind);
    Object(Object&& other) noexcept;
    Object& operator=(Object&& other) noexcept;
    ~Object();

    operator unsigned() const { return _name; }

private:
    Kind _kind;
    unsigned _name = 0;
};

/// A shader pair: assets/shaders/NAME.vert and NAME.frag. They leave out the version and the default precision, and
/// may `#include "other.glsl"`. Uniforms are set on the program in use; unknown ones are ignored.
class Program {
public:
    /// Throws StartupError when a file is missing or does not compile.
    explicit Program(std::string_view name, std::string_view defines = {});

    void Use() const;
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;
    unsigned Name() const { return _program; }

private:
    Object _program{Object::Kind::Program};
};

/// One input of a vertex shader. The n-th of a layout feeds `layout(location = n)`.
struct Attribute {
    enum Type { Float, UnitByte, Byte };  ///< A unit byte reads as 0..1, a plain one as 0..255.

    int components;
    Type type;
    size_t offset;
};

/// Points the locations from `firstLocation` on at the bound array buffer, starting `base` bytes into it.
void SetAttributes(std::span<const Attribute> layout, size_t stride, int firstLocation = 0, size_t base = 0);

/// Indexed triangles that are sent anew whenever they change.
class Stream {
public:
    Stream(size_t vertexSize, std::span<const Attribute> layout);
    Stream(size_t vertexSize, std::initializer_list<Attribute> layout)
        : Stream(vertexSize, std::span(layout.begin(), layout.size())) {}

    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indexes);
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    Object _array{Object::Kind::VertexArray};
    Object _vertices{Object::Kind::Buffer};
    Object _indexes{Object::Kind::Buffer};
};

enum class Depth { Ignore, Test, TestAndWrite };
enum class Faces { Both, Front, MirroredFront };

struct State {
    bool blend = true;  ///< Premultiplied: a shader that answers with alpha 0 adds its colour.
    Depth depth = Depth::Ignore;
    Faces faces = Faces::Both;
};

/// Whether the current context draws with the processor, for want of a GPU.
bool IsSoftwareDriver();
/// Whether that driver keeps what it compiles in its cache on disk, where another context finds it. It does unless
/// told not to.
bool KeepsCompiledShaders();

/// The living GL context, and everything that must go before it does.
class Device {
public:
    Device();
    ~Device();

    /// Off where nothing drawn is ever seen, since the driver's first mipmaps in a context take it a tenth of a second.
    /// A texture then still has its smaller levels, as far as the shaders can tell, but they hold nothing.
    bool makesMipmaps = true;

    void Apply(State state);
    /// Sends the texture first if need be; none binds plain white. On the GPU every texture is PREMULTIPLIED, and an
    /// alpha-only one reads as (a, a, a, a). The texture must be owned by a shared_ptr. Painters have units 0 and 4
    /// to 7.
    void Bind(const Texture* texture, int unit = 0);

    /// Draws one triangle over everything, for a vertex shader that includes screen.glsl.
    void CoverPicture() const;

    /// The device's one T, default-constructed on first use: the place for a painter's programs and streams.
    template <class T>
    T& Resources() {
        std::shared_ptr<void>& slot = _resources[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    /// The GL texture to draw a target into. It is left bound to unit 0.
    unsigned TargetName(const Texture& target);
    /// The portraits that were bound since the last call but have never been drawn.
    std::vector<TexturePtr> TakeBlankPortraits() { return std::exchange(_blankPortraits, {}); }
    /// Frees the GPU's copies of textures that are gone.
    void Sweep();

private:
    struct TextureCopy {
        std::weak_ptr<const Texture> source;
        Object name{Object::Kind::Texture};
        bool blankPortrait = false;
    };

    TextureCopy& BindCopy(const Texture& texture);

    TexturePtr _white;
    Object _noVertices{Object::Kind::VertexArray};
    std::unordered_map<const Texture*, TextureCopy> _textures;
    std::vector<TexturePtr> _blankPortraits;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _resources;
};

}  // namespace engine::gl
