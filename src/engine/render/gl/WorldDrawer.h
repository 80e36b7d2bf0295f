#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Device.h"

namespace engine {

/// Carries out draw lists: the shadow map, the solid things, the sky, then what is see-through.
/// It keeps the GPU's copies of meshes for as long as the meshes live.
class WorldDrawer {
public:
    /// A drawer that only warms shaders up gets by with a small shadow map, though the shaders still read the full one.
    explicit WorldDrawer(gl::Device& device, int shadowMapSize = DrawList::ShadowMapSize);

    void Draw(const DrawList& list, unsigned framebuffer);
    /// Frees the copies of meshes that are gone.
    void Sweep();

private:
    struct MeshCopy {
        explicit MeshCopy(const MeshPtr& mesh);
        /// Again, when the mesh has been rewritten.
        void Send(const Mesh& mesh);

        std::weak_ptr<const Mesh> source;
        gl::Object array{gl::Object::Kind::VertexArray};
        gl::Object vertices{gl::Object::Kind::Buffer};
        gl::Object indexes{gl::Object::Kind::Buffer};
        std::optional<gl::Object> shapeTable;
        uint32_t revision = 0;
        bool shortIndexes = false;
        bool rigid = false;  ///< No vertex follows more than one bone.
    };

    void Upload(const DrawList& list);
    void DrawShadows(const DrawList& list);
    void DrawSky(const Staging& staging);
    void DrawMeshes(const DrawList::Batch& batch, uint32_t passFeatures, gl::State state);
    void DrawSeeThrough(const DrawList& list, const DrawList::Batch& batch, uint32_t passFeatures);
    /// Also binds the texture and sets the faces that are drawn.
    const gl::Program& UseSurfaceProgram(const DrawList::Key& key, uint32_t features, gl::State state);
    const gl::Program& SurfaceProgram(uint32_t features);

    gl::Device& _device;
    int _shadowMapSize;
    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<uint32_t, gl::Program> _surfacePrograms;  ///< By their features; compiled when first needed.
    gl::Program _skyProgram{"sky"};
    gl::Program _effectProgram{"effect"};
    gl::Stream _joined;
    gl::Stream _effects;
    gl::Object _frameUniforms{gl::Object::Kind::Buffer};
    gl::Object _instances{gl::Object::Kind::Buffer};
    gl::Object _boneTable{gl::Object::Kind::Texture};
    gl::Object _shadowMap{gl::Object::Kind::Texture};
    gl::Object _shadowFramebuffer{gl::Object::Kind::Framebuffer};
};

}  // namespace engine
