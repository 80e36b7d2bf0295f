/*
 * Wraps OpenGL ES objects in owning C++ types and keeps a copy on the GPU for each engine texture
 * that gets bound. Shader pairs are read from the assets folder, with their includes pasted in,
 * and a failure to read, compile or link ends in a StartupError. Textures are sent lazily: binding
 * one looks up its copy by address, allocates storage if the copy is new, and sends what has
 * changed, premultiplied unless it holds alpha alone. The copies hold weak references, so Sweep
 * must be called now and then to free those whose texture has died. All of it works on the
 * context's bindings, which makes the order of the bind calls matter.
 */
#include "engine/render/gl/Device.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <bit>
#include <fstream>

#include "engine/core/App.h"
#include "engine/core/Fault.h"

namespace engine::gl {
namespace {

// GLSL demands the version before anything else, so this goes ahead of the defines and the
// shader's own text.
constexpr std::string_view ShaderPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";

// Pastes included files in by calling itself. Names are looked up in the shaders folder, even from
// within an included file. Nothing remembers what was pasted, so a file included twice appears
// twice, and includes must not form a circle.
std::string ReadShader(const std::string& name) {
    const std::filesystem::path path = App::AssetFolder() / "shaders" / name;
    std::ifstream file(path);
    if (!file) throw StartupError(fmt::format("Cannot read {}; restore the assets folder.", path.string()));
    constexpr std::string_view Include = "#include \"";
    std::string source;
    for (std::string line; std::getline(file, line);) {
        // The name is what lies between the quotes: in `#include "screen.glsl"` it starts at 10
        // and the last quote is at 21, which leaves 11 characters. An include must start its line,
        // without indentation. Other lines get back the line break that getline took.
        source += line.starts_with(Include) ? ReadShader(line.substr(Include.size(), line.rfind('"') - Include.size()))
                                            : line + '\n';
    }
    return source;
}

// Shows the first line of the driver's log alone. Without a line break, find gives npos and the
// whole log is taken.
[[noreturn]] void Reject(std::string_view shader, std::string_view log) {
    throw StartupError(fmt::format("The graphics driver rejects the shader {} ({}); try updating it.", shader,
                                   log.substr(0, log.find('\n'))));
}

void AttachShader(GLuint program, GLenum stage, const std::string& name, std::string_view defines) {
    const std::string source = fmt::format("{}{}\n{}", ShaderPreamble, defines, ReadShader(name));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    char log[512] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);  // It lives on until the program goes.
    // Throwing from Program's constructor still destroys its `_program` member, so neither the
    // program nor the shaders attached to it leak.
    if (!compiled) Reject(name, log);
}

void Enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Acts on the texture bound to the active unit, as do Allocate and Send; BindCopy binds it first.
void SetSampling(const TextureOptions& options) {
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // With mipmaps, a texture that is not smooth is still blended when it shrinks; `smooth` then
    // decides on magnifying alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    if (!options.alphaOnly) return;
    // A one-channel texture would read as (r, 0, 0, 1). Pointing the other three at red gives (a,
    // a, a, a), which is premultiplied white of that alpha.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

/// Filtering premultiplied pixels keeps the colour of clear ones from bleeding into an edge.
/// Without a branch or a division, so that the atlas's pages, 4 million pixels each, are sent in a few milliseconds;
/// (t + 1 + t / 256) / 256 is t / 255, rounded down, for every t that two bytes can make.
void Premultiply(std::span<uint8_t> bytes) {
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const unsigned alpha = bytes[pixel + 3];
        for (size_t i = pixel; i < pixel + 3; ++i) {
            // Adding 127 before the division rounds to the nearest. A byte of 200 with alpha 128
            // makes 25727, then (25727 + 1 + 100) >> 8 = 100; with alpha 255 it stays 200.
            const unsigned scaled = bytes[i] * alpha + 127;
            bytes[i] = uint8_t((scaled + 1 + (scaled >> 8)) >> 8);
        }
    }
}

void Allocate(const Texture& texture) {
    const Int2 size = texture.Size();
    // The bit width of the longer side counts the levels down to a single pixel: 1024 x 256 gives
    // 11. Storage made by glTexStorage2D can never be resized, so this may run once for each GL
    // name.
    const int levels = texture.Options().mipmaps ? int(std::bit_width(unsigned(std::max(size.x, size.y)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, texture.Options().alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y);
    SetSampling(texture.Options());
}

/// A few rows at a time, so that a large texture needs no second copy of itself.
void Send(const Texture& texture, PixelBox box, bool makeMipmaps) {
    constexpr int BandRows = 32;
    const bool alphaOnly = texture.Options().alphaOnly;
    const int width = box.end.x - box.min.x;
    const size_t pixelBytes = alphaOnly ? 1 : 4, rowBytes = width * pixelBytes;
    std::vector<uint8_t> band(rowBytes * BandRows);  // A target has no bytes of its own, and starts out clear.

    // By default GL expects rows to start at multiples of 4 bytes, which would skew an alpha-only
    // box whose width is, say, 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int y = box.min.y; y < box.end.y; y += BandRows) {
        const int rows = std::min(BandRows, box.end.y - y);
        for (int row = 0; row < rows && !texture.IsTarget(); ++row) {
            // Counts pixels in the whole texture, not in the box: at a width of 100, row 3 of a
            // box that starts at x = 10 begins at pixel 310, which is byte 1240 with four bytes a
            // pixel.
            const size_t first = size_t(y + row) * texture.Size().x + box.min.x;
            std::copy_n(&texture.Bytes()[first * pixelBytes], rowBytes, &band[row * rowBytes]);
        }
        // The whole band is converted, though the last one may be short. Rows beyond `rows` are
        // then left over from the band before, but they are not sent.
        if (!alphaOnly) Premultiply(band);
        glTexSubImage2D(GL_TEXTURE_2D, 0, box.min.x, y, width, rows, alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }
    if (texture.Options().mipmaps && makeMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

Object::Object(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

// The source keeps the name 0, which the glDelete functions ignore.
Object::Object(Object&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}

// Swapping leaves the old GL object to `other`, whose destructor deletes it.
Object& Object::operator=(Object&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    return *this;
}

Object::~Object() {
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

Program::Program(std::string_view name, std::string_view defines) {
    AttachShader(_program, GL_VERTEX_SHADER, fmt::format("{}.vert", name), defines);
    AttachShader(_program, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines);
    glLinkProgram(_program);
    GLint linked = 0;
    char log[512] = "";
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(_program, sizeof log, nullptr, log);
    if (!linked) Reject(name, log);
}

void Program::Use() const {
    glUseProgram(_program);
}

void Program::Set(const char* uniform, int value) const {
    // The location is looked up by name on each call. An unknown name yields -1, which glUniform
    // ignores.
    glUniform1i(glGetUniformLocation(_program, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_program, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_program, uniform), 1, GL_FALSE, &value[0].x);
}

// Writes into the bound vertex array, which also remembers the array buffer bound at this moment.
// Both must therefore be bound before the call.
void SetAttributes(std::span<const Attribute> layout, size_t stride, int firstLocation, size_t base) {
    GLuint location = firstLocation;
    for (const Attribute& attribute : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components,
                              attribute.type == Attribute::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == Attribute::UnitByte, GLsizei(stride),
                              reinterpret_cast<const void*>(base + attribute.offset));
    }
}

// The vertex array must be bound first, because the binding of the index buffer is stored inside
// it.
Stream::Stream(size_t vertexSize, std::span<const Attribute> layout) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexes);
    SetAttributes(layout, vertexSize);
}

void Stream::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indexes) {
    glBindVertexArray(_array);
    // The array buffer is not part of the vertex array's state and has to be bound again, whereas
    // the index buffer came back with `_array`.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexes.size_bytes()), indexes.data(), GL_STREAM_DRAW);
}

void Stream::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(_array);
    // GL wants the start in bytes: index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

Device::Device() : _white(Texture::Paint({1, 1}, [](Vec2) { return Color{}; }, {.mipmaps = false})) {
    // Colours arrive already multiplied by their alpha, so the source is added whole: half-clear
    // red (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5, 1). Apply leaves these three settings
    // alone.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Device::~Device() = default;

// Needs a current context, without which there is no name to read. Both names belong to Mesa's
// drivers that draw on the processor.
bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

bool KeepsCompiledShaders() {
    for (const char* setting : {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"}) {
        const std::string_view value = std::getenv(setting) ? std::getenv(setting) : "";
        if (value == "1" || value == "true" || value == "yes") return false;
    }
    return true;
}

// Sets every part of the state, whatever was set before, so a caller need not undo what the last
// one chose.
void Device::Apply(State state) {
    Enable(GL_BLEND, state.blend);
    Enable(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    glDepthMask(state.depth == Depth::TestAndWrite);
    Enable(GL_CULL_FACE, state.faces != Faces::Both);
    // In a left-handed space the front of a triangle winds clockwise on the screen.
    glFrontFace(state.faces == Faces::MirroredFront ? GL_CCW : GL_CW);
}

void Device::Bind(const Texture* texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    TextureCopy& copy = BindCopy(texture ? *texture : *_white);
    // The exchange reports a blank portrait at its first bind and not again, however often it is
    // bound before it gets drawn.
    if (std::exchange(copy.blankPortrait, false)) _blankPortraits.push_back(copy.source.lock());
}

void Device::CoverPicture() const {
    // An empty vertex array keeps attributes of earlier draws out; the vertex shader has to make
    // the three corners by itself.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

unsigned Device::TargetName(const Texture& target) {
    glActiveTexture(GL_TEXTURE0);
    return BindCopy(target).name;
}

Device::TextureCopy& Device::BindCopy(const Texture& texture) {
    // A texture seen for the first time gets an empty entry here, whose weak pointer counts as
    // expired, so it takes the same path as a reused address. A texture that no shared_ptr owns
    // would look new at every bind and be sent whole each time.
    TextureCopy& copy = _textures[&texture];
    // A dead source means that a new texture has taken over its address.
    const bool isNew = copy.source.expired();
    // The assignment brings a new GL name and deletes the old one, as is needed because the old
    // storage has a fixed size and format.
    if (isNew) copy = {.source = texture.weak_from_this(), .blankPortrait = texture.ShownPortrait() != nullptr};
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const PixelBox changes = texture.TakeChanges();
    if (isNew) Allocate(texture);
    if (isNew || !changes.IsEmpty()) Send(texture, isNew ? PixelBox{{0, 0}, texture.Size()} : changes, makesMipmaps);
    return copy;
}

void Device::Sweep() {
    // Erasing an entry destroys its Object, and that deletes the GL texture.
    std::erase_if(_textures, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine::gl
