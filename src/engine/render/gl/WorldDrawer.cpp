/*
 * Turns a draw list into GL calls. Draw first uploads what the passes share (uniforms, instances,
 * joined and effect geometry, bone rows), then draws the shadow map if the list casts any, and
 * then the solid batches, the sky and the see-through batches into the given framebuffer. Mesh
 * batches pass through DrawMeshes, which copies a mesh to the GPU on first use and again when its
 * revision differs, and through UseSurfaceProgram, which picks a program compiled for exactly the
 * features asked for. GL's bindings are state shared by these helpers, so the order of binding and
 * filling matters throughout.
 */
#include "engine/render/gl/WorldDrawer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <bit>
#include <cstddef>

namespace engine {
namespace {

using gl::Attribute;
using Vertex = DrawList::Vertex;
using Instance = DrawList::Instance;
using JoinedVertex = DrawList::JoinedVertex;
using EffectVertex = DrawList::EffectVertex;

// Entry 600 of a table lies in row 2, column 88. The shaders get the same number as TABLE_WIDTH,
// so both sides have to change together.
constexpr int TableWidth = 256;
enum TextureUnit { MainUnit, ShadowUnit, BoneUnit, ShapeUnit };

/// The features that only drawing knows of, after those of the draw list.
enum PassFeature : uint32_t { Rigid = 128, Shadow = 256, Shadowed = 512, DoubleSided = 1024 };
// A name's place is its bit: SurfaceProgram defines entry n when bit n is set, so RIGID, at place
// 7, answers to 128. A new feature needs its name at the matching place.
constexpr const char* FeatureNames[] = {"LIT",   "TEXTURED", "CUT",    "SKINNED",  "SHAPED",      "SEE_THROUGH",
                                        "SHINY", "RIGID",    "SHADOW", "SHADOWED", "DOUBLE_SIDED"};

/// Laid out as assets/shaders/frame.glsl reads it.
struct FrameUniforms {
    Mat4 viewProjection;
    Mat4 worldToShadow;
    // Each Vec3 is followed by a float that fills its fourth slot, so the next vector starts at a
    // multiple of 16 bytes, as std140 blocks want it. The struct is uploaded as raw bytes, so a
    // member added or moved here shifts all that follow it.
    Vec3 eye;
    float curvature;
    Vec3 toSun;
    float shadowStrength;
    Vec3 sunColor;
    // The wider side of the sun's view over the map's texels: a half size of 32 by 20 over 1024
    // texels would give 2 * 32 / 1024 = 0.0625.
    float shadowTexelMetres;
    Vec3 skyFill;
    float shadowDistance;
    Vec3 groundFill;
    float fogStart;
    Vec3 rimColor;
    // With fog from 50 to 250 this is 1 / 200 = 0.005, and 0 where the staging has no fog. An end
    // at or before the start counts as 0.01 past it, which avoids dividing by 0.
    float fogPerMetre;
    Vec4 fogColor;
    Vec4 forward;
};

constexpr Attribute VertexLayout[] = {
    {3, Attribute::Float, offsetof(Vertex, position)},  {4, Attribute::Float, offsetof(Vertex, normalGlow)},
    {2, Attribute::Float, offsetof(Vertex, uv)},        {4, Attribute::UnitByte, offsetof(Vertex, color)},
    {4, Attribute::Byte, offsetof(Vertex, skin.bones)}, {4, Attribute::Float, offsetof(Vertex, skin.weights)},
};

// These ten follow the six of VertexLayout at locations 6 to 15. That makes 16, all that OpenGL ES
// 3.0 guarantees, so a further value has to be packed into an existing attribute.
constexpr Attribute InstanceLayout[] = {
    {4, Attribute::Float, offsetof(Instance, rows[0])},
    {4, Attribute::Float, offsetof(Instance, rows[1])},
    {4, Attribute::Float, offsetof(Instance, rows[2])},
    {4, Attribute::Float, offsetof(Instance, color)},
    {4, Attribute::Float, offsetof(Instance, emission)},
    {4, Attribute::Float, offsetof(Instance, uvScale)},
    {4, Attribute::Float, offsetof(Instance, cutoff)},
    {4, Attribute::Float, offsetof(Instance, shapeWeights)},
    {4, Attribute::UnitByte, offsetof(Instance, dissolveEdge)},
    {4, Attribute::UnitByte, offsetof(Instance, takesShadow)},
};
constexpr int FirstInstanceLocation = std::size(VertexLayout);

/// The same locations, all read for each vertex.
constexpr auto JoinedLayout = [] {
    std::array<Attribute, std::size(VertexLayout) + std::size(InstanceLayout)> layout{};
    // The offsets are copied as they are, which is right only while a joined vertex begins with
    // the members of a plain one.
    std::ranges::copy(VertexLayout, layout.begin());
    for (size_t i = 0; i < std::size(InstanceLayout); ++i) {
        layout[FirstInstanceLocation + i] = InstanceLayout[i];
        // Moves the offset from the start of an Instance to the start of the JoinedVertex that
        // holds it.
        layout[FirstInstanceLocation + i].offset += offsetof(JoinedVertex, instance);
    }
    return layout;
}();

// Replaces the buffer's whole content and leaves it bound, which the attribute setup after it
// relies on. An index buffer is also recorded in whichever vertex array is bound at the time.
template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size_bytes()), items.data(), usage);
}

void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Acts on the texture bound to the active unit, so BindTexture comes first. GL's default minifying
// filter expects mipmaps, and without them a texture counts as incomplete.
void SetFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Wraps a list of vectors into the rows of a texture, where a vertex shader can look them up. Its height is a power
/// of 2 whatever the count, since the driver compiles anew for a texture that is not.
void FillTable(TextureUnit unit, GLuint texture, std::span<const Vec4> entries) {
    // 600 entries make 2 full rows and a rest of 88, in a texture bit_ceil(3) = 4 rows high. No
    // entries still make a texture of one row.
    const int fullRows = int(entries.size()) / TableWidth, rest = int(entries.size()) % TableWidth;
    BindTexture(unit, texture);
    SetFilter(GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, TableWidth, int(std::bit_ceil(unsigned(fullRows + 1))), 0, GL_RGBA,
                 GL_FLOAT, nullptr);
    // Two uploads, since sending the last row at full width would read past the end of the
    // entries.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TableWidth, fullRows, GL_RGBA, GL_FLOAT, entries.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, rest, 1, GL_RGBA, GL_FLOAT, entries.last(rest).data());
}

// Two entries for each shape of each vertex, offset then normal: with 3 shapes, shape 2 of vertex
// 10 starts at 2 * (10 * 3 + 2) = 64. Shapes without normals get zeros, to keep this spacing.
std::vector<Vec4> ShapeEntries(const Mesh& mesh) {
    std::vector<Vec4> entries;
    for (size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        for (const BlendShape& shape : mesh.blendShapes) {
            entries.emplace_back(shape.positionOffsets[vertex], 0);
            entries.emplace_back(shape.normalOffsets.empty() ? Vec3(0) : shape.normalOffsets[vertex], 0);
        }
    }
    return entries;
}

FrameUniforms UniformsOf(const DrawList& list) {
    const Staging& staging = list.staging;
    const Atmosphere& air = staging.atmosphere;
    return {
        .viewProjection = staging.view.viewProjection,
        .worldToShadow = list.sunView.viewProjection,
        .eye = staging.view.position,
        .curvature = air.Curvature(),
        .toSun = -staging.sunDirection,
        .shadowStrength = air.shadowStrength,
        .sunColor = staging.sunColor.ToVec4(),
        .shadowTexelMetres = 2 * std::max(list.sunView.halfSize.x, list.sunView.halfSize.y) / DrawList::ShadowMapSize,
        .skyFill = air.skyFill.ToVec4(),
        .shadowDistance = air.shadowDistance,
        .groundFill = air.groundFill.ToVec4(),
        .fogStart = air.fogStart,
        .rimColor = air.rimColor.ToVec4(),
        .fogPerMetre = staging.fog ? 1 / std::max(air.fogEnd - air.fogStart, 0.01f) : 0,
        .fogColor = air.fogColor.ToVec4(),
        .forward = Vec4(staging.view.forward, 0)};
}

}  // namespace

// Only a weak pointer is kept, so the copy does not keep the mesh alive and Sweep can tell when it
// is gone.
WorldDrawer::MeshCopy::MeshCopy(const MeshPtr& mesh) : source(mesh) {
    Send(*mesh);
}

void WorldDrawer::MeshCopy::Send(const Mesh& mesh) {
    // Kept from one mesh to the next, since cut pieces are sent again every time they are rewritten.
    thread_local std::vector<Vertex> packed;
    thread_local std::vector<uint16_t> narrow;
    revision = mesh.revision;
    // At 65535 vertices the highest index is 65534, so 16 bits suffice and 65535, which GL can
    // treat as a restart mark, never occurs.
    shortIndexes = !mesh.wideIndexes && mesh.VertexCount() <= UINT16_MAX;
    // Also true of a mesh without weights, but DrawMeshes asks only for skinned batches.
    rigid = std::ranges::all_of(mesh.boneWeights, [](const BoneWeights& skin) { return skin.weights.x == 1; });
    packed.clear();
    for (size_t i = 0; i < mesh.positions.size(); ++i) packed.push_back(Vertex::Of(mesh, i));
    // Bound before the buffers, because the attributes and the index buffer set below are recorded
    // in it.
    glBindVertexArray(array);
    Fill<Vertex>(GL_ARRAY_BUFFER, vertices, packed, GL_STATIC_DRAW);
    gl::SetAttributes(VertexLayout, sizeof(Vertex));
    // Advances these once for each instance. The divisor stays with the vertex array, while
    // DrawMeshes sets the pointers anew for each batch.
    for (size_t i = 0; i < std::size(InstanceLayout); ++i) glVertexAttribDivisor(FirstInstanceLocation + i, 1);

    if (shortIndexes) {
        narrow.assign(mesh.indexes.begin(), mesh.indexes.end());
        Fill<uint16_t>(GL_ELEMENT_ARRAY_BUFFER, indexes, narrow, GL_STATIC_DRAW);
    } else {
        Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indexes, mesh.indexes, GL_STATIC_DRAW);
    }
    if (!mesh.blendShapes.empty()) {
        if (!shapeTable) shapeTable.emplace(gl::Object::Kind::Texture);
        FillTable(ShapeUnit, *shapeTable, ShapeEntries(mesh));
    }
}

// The device is held by reference and has to outlive the drawer.
WorldDrawer::WorldDrawer(gl::Device& device, int shadowMapSize)
    : _device(device),
      _shadowMapSize(shadowMapSize),
      _joined(sizeof(JoinedVertex), JoinedLayout),
      _effects(sizeof(EffectVertex), {{3, Attribute::Float, offsetof(EffectVertex, position)},
                                      {2, Attribute::Float, offsetof(EffectVertex, uv)},
                                      {4, Attribute::UnitByte, offsetof(EffectVertex, color)},
                                      {1, Attribute::Float, offsetof(EffectVertex, takesFog)}}) {
    BindTexture(ShadowUnit, _shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, shadowMapSize, shadowMapSize);
    // Sampling now yields the result of a depth comparison instead of a depth, and GL_LINEAR can
    // smooth between neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    SetFilter(GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
}

void WorldDrawer::Sweep() {
    // Only expiry counts: a mesh that is alive but no longer drawn keeps its copy.
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

void WorldDrawer::Draw(const DrawList& list, unsigned framebuffer) {
    const Staging& staging = list.staging;
    // Without shadow batches the map is not redrawn, so no program may read what an earlier list
    // left in it.
    const uint32_t features = list.shadowBatches.empty() ? 0u : Shadowed;
    // Comes before the shadows, whose batches read the same instances and bones.
    Upload(list);
    if (features & Shadowed) DrawShadows(list);

    constexpr gl::State Solid{.blend = false, .depth = gl::Depth::TestAndWrite};
    // Premultiplied: (0.8, 0.4, 0) at alpha 0.5 clears to (0.4, 0.2, 0, 0.5). Setting alpha to 1
    // first keeps it from being multiplied by itself.
    const Vec4 background = staging.background.WithAlpha(1).ToVec4() * staging.background.a;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, staging.view.pixelSize.x, staging.view.pixelSize.y);
    // Applied before the clear, since glClear leaves depth alone while depth writes are off.
    _device.Apply(Solid);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (staging.clear == ClearMode::Color) glClearBufferfv(GL_COLOR, 0, &background.x);

    for (const DrawList::Batch& batch : list.solidBatches) DrawMeshes(batch, features, Solid);
    if (staging.clear == ClearMode::Sky) DrawSky(staging);
    for (const DrawList::Batch& batch : list.seeThroughBatches) DrawSeeThrough(list, batch, features);
}

void WorldDrawer::Upload(const DrawList& list) {
    const FrameUniforms uniforms = UniformsOf(list);
    Fill<FrameUniforms>(GL_UNIFORM_BUFFER, _frameUniforms, {&uniforms, 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameUniforms);  // Where every program's block points by default.
    Fill<Instance>(GL_ARRAY_BUFFER, _instances, list.instances, GL_STREAM_DRAW);
    if (!list.joinedIndexes.empty()) _joined.Upload(std::as_bytes(std::span(list.joinedVertices)), list.joinedIndexes);
    _effects.Upload(std::as_bytes(std::span(list.effectVertices)), list.effectIndexes);
    // Even when empty: the driver compiles for each texture that a program could read, read or not.
    FillTable(BoneUnit, _boneTable, list.boneRows);
}

void WorldDrawer::DrawShadows(const DrawList& list) {
    constexpr gl::State DepthOnly{.blend = false, .depth = gl::Depth::TestAndWrite};
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    _device.Apply(DepthOnly);
    glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, _shadowMapSize, _shadowMapSize);
    // Passes Shadow without Shadowed, so that no program samples the map while it is being drawn.
    for (const DrawList::Batch& batch : list.shadowBatches) DrawMeshes(batch, Shadow, DepthOnly);
}

void WorldDrawer::DrawSky(const Staging& staging) {
    const View& view = staging.view;
    // Parallel rays would see a single point of the sky, so an orthographic view borrows a lens: a
    // half size of 16 by 8 gives slopes of 1 and 0.5.
    const Vec2 slope = view.lens.orthographic ? view.halfSize / view.halfSize.y / 2.0f : view.halfSize;
    _device.Apply({.blend = false, .depth = gl::Depth::Test});
    _skyProgram.Use();
    _skyProgram.Set("forward", view.forward);
    _skyProgram.Set("toRightEdge", view.right * slope.x);
    _skyProgram.Set("toTopEdge", view.up * slope.y);
    _skyProgram.Set("skyColor", Vec3(staging.background.ToVec4()));
    _skyProgram.Set("skyHeight", std::sin(Radians(Clamp(staging.skyHeight, 0.1f, 90))));
    _device.CoverPicture();
}

// What first and count measure depends on the batch: instances for a mesh, ids for a painter, a
// stretch of the effect stream otherwise. Meshes leave before Apply because UseSurfaceProgram
// applies the state itself, with the faces added.
void WorldDrawer::DrawSeeThrough(const DrawList& list, const DrawList::Batch& batch, uint32_t passFeatures) {
    const gl::State state{.depth = batch.key.depthTest ? gl::Depth::Test : gl::Depth::Ignore};
    if (batch.mesh) return DrawMeshes(batch, passFeatures, state);

    _device.Apply(state);
    if (Painter* painter = batch.key.painter) {
        painter->DrawItems(_device, list.staging.view, std::span(list.paintedIds).subspan(batch.first, batch.count));
    } else {
        _effectProgram.Use();
        _device.Bind(batch.key.texture);
        _effects.Draw(batch.first, batch.count);
    }
}

void WorldDrawer::DrawMeshes(const DrawList::Batch& batch, uint32_t passFeatures, gl::State state) {
    const DrawList::Key& key = batch.key;
    if (key.joined) {
        UseSurfaceProgram(key, key.features | passFeatures, state);
        return _joined.Draw(batch.first, batch.count);
    }
    // Builds and sends the copy only if the mesh has none yet; a fresh copy already has the right
    // revision.
    MeshCopy& copy = _meshes.try_emplace(key.mesh, *batch.mesh).first->second;
    if (copy.revision != key.mesh->revision) copy.Send(*key.mesh);

    uint32_t features = key.features | passFeatures;
    if (features & DrawList::Skinned && copy.rigid) features |= Rigid;
    const gl::Program& program = UseSurfaceProgram(key, features, state);
    if (features & DrawList::Shaped) {
        BindTexture(ShapeUnit, *copy.shapeTable);
        program.Set("shapeCount", int(key.mesh->blendShapes.size()));
    }

    glBindVertexArray(copy.array);

    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // OpenGL ES 3.0 cannot start a draw at a later instance, so the pointers are moved instead: a
    // batch whose first is 10 starts 10 instances into the buffer.
    gl::SetAttributes(InstanceLayout, sizeof(Instance), FirstInstanceLocation, batch.first * sizeof(Instance));
    const SubMesh part = key.mesh->SubMeshAt(int(key.part));
    // GL wants the start in bytes: index 300 lies at 600 with short indexes and at 1200 with wide
    // ones.
    const size_t indexSize = copy.shortIndexes ? sizeof(uint16_t) : sizeof(uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(part.indexCount),
                            copy.shortIndexes ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(part.firstIndex * indexSize), GLsizei(batch.count));
}

const gl::Program& WorldDrawer::UseSurfaceProgram(const DrawList::Key& key, uint32_t features, gl::State state) {
    // Unlit surfaces drop the flag, so they share one program with and without shadows.
    if (!(features & DrawList::Lit)) features &= ~Shadowed;
    if (features & DrawList::Lit && key.doubleSided) features |= DoubleSided;
    const gl::Program& program = SurfaceProgram(features);
    program.Use();
    // The same for every program that reads none, for the driver compiles for what is bound there all the same.
    _device.Bind(features & DrawList::Textured ? key.texture : nullptr, MainUnit);
    // Mirroring reverses a triangle's winding, so the other side counts as its front. Double-sided
    // wins over both.
    state.faces = key.doubleSided ? gl::Faces::Both : key.mirrored ? gl::Faces::MirroredFront : gl::Faces::Front;
    _device.Apply(state);
    return program;
}

const gl::Program& WorldDrawer::SurfaceProgram(uint32_t features) {
    if (const auto known = _surfacePrograms.find(features); known != _surfacePrograms.end()) return known->second;

    std::string defines =
        fmt::format("#define TABLE_WIDTH {}\n#define SHADOW_MAP_SIZE {}\n", TableWidth, DrawList::ShadowMapSize);
    for (size_t bit = 0; bit < std::size(FeatureNames); ++bit) {
        if (features >> bit & 1) defines += fmt::format("#define {}\n", FeatureNames[bit]);
    }
    // The map's elements stay put when it grows, so references handed out earlier remain valid.
    const gl::Program& program = _surfacePrograms.try_emplace(features, "surface", defines).first->second;
    program.Use();
    // A program keeps its sampler units, so setting them once is enough. The main texture needs
    // none, as samplers start at unit 0, which is MainUnit.
    program.Set("shadowMap", ShadowUnit);
    program.Set("boneTable", BoneUnit);
    program.Set("shapeTable", ShapeUnit);
    return program;
}

}  // namespace engine
