#pragma once

#include <span>
#include <vector>

#include "engine/render/Atmosphere.h"
#include "engine/render/Painter.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/surfaces/Material.h"

namespace engine {

class Renderer;

/// Everything about a picture but the things in it.
struct Staging {
    View view;
    Atmosphere atmosphere;
    Vec3 sunDirection;
    Color sunColor;
    bool fog = false;
    bool shadows = false;
    ClearMode clear = ClearMode::DepthOnly;
    Color background;
    float skyHeight = 0;
    float time = 0;  ///< Seconds, for scrolling textures.
};

/// One copy of a mesh, as a renderer asks for it.
struct MeshDraw {
    Mat4 matrix{1};
    Color tint;
    const Texture* texture = nullptr;  ///< Takes the place of the material's.
    Rect uv{{0, 0}, {1, 1}};
    Vec2 wipeSpan{0, 1};  ///< The stretch of the material's cut-off that this piece covers.
    int firstBone = -1;   ///< From `DrawList::NextBone`. The matrix then only tells whether it is mirrored.
    Vec4 shapeWeights;
    const MeshPtr* plainMesh = nullptr;   ///< May be drawn instead when the picture is over its budget. Of one part.
    const MeshPtr* shadowMesh = nullptr;  ///< Casts the shadow in its place, and has the same sub-meshes.
    bool isEffect = false;                ///< Casts no shadow, and is sorted as loosely as particles are.
    int firstMaterial = 0;                ///< Which of the renderer's materials the first sub-mesh takes.
};

/// A point on a ribbon.
struct RibbonPoint {
    Vec3 position;
    float width = 0;
    Color color;
    float u = 0;
};

/// What one view shows, culled, sorted and merged into as few draws as may be. It is plain memory, built with no GL
/// context and reused from frame to frame. It points into the renderers, so it is good only until they change.
class DrawList {
public:
    static constexpr int ShadowMapSize = 1536;
    /// A picture with more triangles than this, shadows included, gives up detail until it fits.
    static constexpr int TriangleBudget = 76000;
    /// A picture that would take more draws than this joins small meshes that are drawn only once each, such as cut
    /// pieces, into one draw for each look, until it fits. With the interface's draws that keeps it well within 200.
    static constexpr int JoinDrawsPast = 140;

    /// What the surface shader needs to be compiled with.
    enum Feature : uint32_t { Lit = 1, Textured = 2, Cut = 4, Skinned = 8, Shaped = 16, SeeThrough = 32, Shiny = 64 };

    /// What two things must agree in to share a draw. Everything else travels with each `Instance`.
    struct Key {
        const Mesh* mesh = nullptr;  ///< None for effect triangles and painted items.
        const Texture* texture = nullptr;
        Painter* painter = nullptr;
        uint32_t part = 0;  ///< The sub-mesh, or the painter's batch.
        uint32_t features = 0;
        bool mirrored = false, doubleSided = false, depthTest = true;
        bool joined = false;  ///< Its run is of `joinedIndexes`, and `mesh` is none.

        auto operator<=>(const Key&) const = default;
    };

    /// One draw call. Its run is of `instances`, of `effectIndexes` or of `paintedIds`, as the key says.
    struct Batch {
        Key key;
        const MeshPtr* mesh = nullptr;
        uint32_t first = 0, count = 0;
    };

    /// Laid out as assets/shaders/surface.vert reads it.
    struct Vertex {
        Vec3 position;
        Vec4 normalGlow;
        Vec2 uv;
        uint32_t color;
        BoneWeights skin;

        static Vertex Of(const Mesh& mesh, size_t index);
    };

    /// Laid out as assets/shaders/surface.vert reads it.
    struct Instance {
        Vec4 rows[3];
        Color color;
        Vec3 emission;
        float gloss;
        Vec2 uvScale, uvOffset;
        float cutoff, dissolve, rim, firstBone;
        Vec4 shapeWeights;  ///< Or, for a mesh without blend shapes, its material's second colour layer.
        uint32_t dissolveEdge;
        uint8_t takesShadow, takesFog, covers, unused;  ///< Each 0 or 255. What only adds light does not cover.
    };

    /// A vertex of a mesh that is joined with others into one draw, with its copy's instance.
    struct JoinedVertex {
        Vertex vertex;
        Instance instance;
    };

    /// Laid out as assets/shaders/effect.vert reads it.
    struct EffectVertex {
        Vec3 position;
        Vec2 uv;
        uint32_t color;  ///< Premultiplied.
        float takesFog;
    };

    void Begin(const Staging& staging);
    /// Asks it to submit itself, unless neither it nor its shadow can be seen.
    void Add(const Renderer& renderer);
    void Add(Painter& painter);
    void Finish();
    /// Makes room for joining that many draws of that many vertices in all, so that a picture that joins them takes
    /// nothing new.
    void ReserveJoins(size_t draws, size_t vertices);

    // For a renderer that is submitting itself.
    const View& CurrentView() const { return staging.view; }
    /// Every sub-mesh, with the renderer's materials.
    void AddMesh(const MeshPtr& mesh, const MeshDraw& draw);
    int NextBone() const { return int(boneRows.size() / 3); }
    void AddBone(const Mat4& matrix);
    /// A parallelogram that reaches `alongU` and `alongV` to either side of its centre.
    void AddQuad(Vec3 center, Vec3 alongU, Vec3 alongV, Color color);
    template <class PointAt>
    void AddRibbon(size_t count, PointAt pointAt) {
        _ribbon.clear();
        for (size_t i = 0; i < count; ++i) _ribbon.push_back(pointAt(i));
        BuildRibbon();
    }

    // The result.
    Staging staging;
    View sunView;
    std::vector<Batch> shadowBatches, solidBatches, seeThroughBatches;
    std::vector<Instance> instances;
    std::vector<Vec4> boneRows;  ///< Three to a bone.
    std::vector<EffectVertex> effectVertices;
    std::vector<uint32_t> effectIndexes;
    std::vector<uint32_t> paintedIds;
    std::vector<JoinedVertex> joinedVertices;
    std::vector<uint32_t> joinedIndexes;
    DrawCost cost;

private:
    /// One thing that waits to be sorted. Its run is of `_looseInstances` or `_looseIndexes`, or is a painter's id.
    struct Item {
        Key key;
        const MeshPtr* mesh = nullptr;
        const MeshPtr* plainMesh = nullptr;
        uint32_t first = 0, count = 1;
        int triangles = 0;
        int sortingOrder = 0;
        float depth = 0;
        uint32_t rank = 0;  ///< Settles ties, so that the picture never depends on where things lie in memory.
        bool isEffect = false;
    };

    /// A solid thing in the sun's view, with its run of `_casterItems`.
    struct Caster {
        Bounds bounds;
        float depth = 0;
        int triangles = 0;
        uint32_t firstItem = 0, itemCount = 0;
    };

    /// A mesh's run of `joinedVertices` as it was copied, so that the next picture copies it again only when the mesh,
    /// its revision or its instance has changed, or when it has moved along the list. The mesh is held, so that another
    /// cannot take its place in memory and pass for it.
    struct JoinedCopy {
        MeshPtr mesh;
        uint32_t revision = 0, part = 0, first = 0, count = 0;
        Instance instance;
    };

    /// The renderer that is submitting itself.
    struct Subject {
        const Renderer* renderer = nullptr;
        float depth = 0;
        bool seen = false, casts = false;
    };

    float SortingDepth(Vec3 point) const { return glm::dot(point - staging.view.position, _sortingAxis); }
    Bounds Curved(Bounds bounds) const;
    Instance InstanceOf(const MeshDraw& draw, const Material& material) const;
    void AddSubMesh(const MeshPtr& mesh, int part, const MeshDraw& draw);
    void AddEffectVertex(Vec3 position, Vec2 uv, Color color);
    void JoinLastVertices();
    void BuildRibbon();
    void AddEffectItem(uint32_t firstIndex);

    void KeepToBudget();
    /// These two answer with what is left of the excess of triangles.
    int ThinParticles(int excess, int keep);
    int SimplifyMeshes(int excess);
    void ChooseShadows(int budget);
    void AddBlob(const Bounds& bounds);
    void GroupSolids(std::vector<Item>& items);
    void SortSeeThrough();
    int DrawsToCome() const;
    void SetAsideLoneMeshes(int excess);
    void Merge(std::span<const Item> items, std::vector<Batch>& batches);
    void Join(std::span<const Item> items, std::vector<Batch>& batches);

    Subject _subject;
    Vec3 _sortingAxis;
    std::vector<Item> _solids, _seeThrough, _casterItems, _shadows, _lone;
    std::vector<Caster> _casters;
    std::vector<std::pair<float, Item*>> _ranked;  ///< What may be cut or joined, the first to go first.
    std::vector<Instance> _looseInstances;
    std::vector<uint32_t> _looseIndexes;
    std::vector<RibbonPoint> _ribbon;
    std::vector<PaintedItem> _painted;
    std::vector<Key> _keys;                 ///< The different ones met so far, in whichever pass is under way.
    std::vector<JoinedCopy> _joinedCopies;  ///< What `joinedVertices` holds, in its order.
};

}  // namespace engine
