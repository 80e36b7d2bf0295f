#include "engine/render/DrawList.h"

#include <cstring>
#include <ranges>
#include <tuple>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A material's colour for the vertices that its mesh marks with an alpha of 0, where it has been written.
constexpr std::string_view SecondLayerColor = "_Layer1Color";

/// Past this many triangles in the shadow map, the further small things cast a blob instead of their shape.
constexpr int ShadowTriangleBudget = 14000;
constexpr int LeanShadowBudget = 5000;  ///< The same, in a picture that is over its budget.
/// The same goes past this many draws, which things with meshes of their own, such as cut halves, soon reach.
constexpr size_t ShadowDrawBudget = 32;
constexpr int LeanParticleBudget = 7000, LeastParticleBudget = 500;
constexpr float LargestBlob = 4;  ///< Metres.
/// Effects are sorted exactly against this many of the nearest panes and texts; those beyond share their draws.
constexpr int EffectBands = 5;
/// A mesh with more vertices than this keeps a draw of its own, as copying it every frame would cost more.
constexpr int JoinedVertexLimit = 1500;

/// A spindle of diameter 1 with few triangles; the shadow map's blur rounds it off.
const MeshPtr& BlobMesh() {
    static const MeshPtr blob = [] {
        constexpr uint32_t Sides = 6, Top = 2 * Sides, Bottom = Top + 1;
        Mesh mesh;
        for (uint32_t side = 0; side < Sides; ++side) {
            const float angle = 2 * Pi * float(side) / Sides;
            for (float y : {0.28f, -0.28f}) mesh.positions.emplace_back(std::cos(angle) / 2, y, std::sin(angle) / 2);
            const uint32_t a = 2 * side, b = 2 * (side + 1) % Top;
            mesh.indexes.insert(mesh.indexes.end(), {Top, b, a, a, b, a + 1, b, b + 1, a + 1, Bottom, a + 1, b + 1});
        }
        mesh.positions.insert(mesh.positions.end(), {{0, 0.5f, 0}, {0, -0.5f, 0}});
        return Share(std::move(mesh));
    }();
    return blob;
}

/// Looks along the sun's rays at the near part of what a camera sees. It grows in steps and moves by whole texels,
/// or the shadows' edges would crawl.
View SunViewOf(const Staging& staging) {
    constexpr float SizeStep = 4, Headroom = 30;
    const Quat rotation = LookRotation(staging.sunDirection, axis::Forward);  // Lengthways along the road.
    const View& view = staging.view;
    const float far = std::min(staging.atmosphere.shadowDistance, view.lens.farClip);
    Bounds box{Vec3(Infinity), Vec3(-Infinity)};
    for (int corner = 0; corner < 8; ++corner) {
        box.Include(glm::conjugate(rotation) * view.FromViewport({corner & 1, corner >> 1 & 1, corner & 4 ? far : 0}));
    }
    const Vec2 size = SizeStep * (glm::floor(Vec2(box.Size()) / SizeStep) + 1.0f);
    const Vec2 texel = size / float(DrawList::ShadowMapSize);
    const Vec3 eye(glm::round(Vec2(box.Center()) / texel) * texel, box.min.z - Headroom);
    const Lens lens{.orthographic = true,
                    .orthographicSize = size.y / 2,
                    .nearClip = 0,
                    .farClip = box.max.z - eye.z,
                    .designAspect = 0};
    return {rotation * eye, rotation, lens, size};  // The map is square, but only the shape of this size matters.
}

/// Seen from above, a label low on a pane is further off than the pane's middle; along the ground it is not.
Vec3 SortingAxisOf(const View& view) {
    constexpr float SteepestSine = 0.85f;
    return std::abs(view.forward.y) > SteepestSine ? view.forward : Normalized(view.forward * Vec3(1, 0, 1));
}

/// Spelt out, since every bone of every figure comes through here each frame, and glm's own is much slower.
Vec4 RowOf(const Mat4& matrix, int i) {
    return {matrix[0][i], matrix[1][i], matrix[2][i], matrix[3][i]};
}

/// The first three rows, as the shaders read a placement.
void SetRows(Vec4* rows, const Mat4& matrix) {
    for (int i = 0; i < 3; ++i) rows[i] = RowOf(matrix, i);
}

uint8_t UnitByte(bool on) {
    return on ? 255 : 0;
}

template <class T>
T EntryOr(const std::vector<T>& list, size_t index, T otherwise = {}) {
    return list.empty() ? otherwise : list[index];
}

/// Equal for things that may be joined into one draw: everything but the mesh.
DrawList::Key LookOf(DrawList::Key key) {
    key.mesh = nullptr;
    key.part = 0;
    key.joined = true;
    return key;
}

}  // namespace

DrawList::Vertex DrawList::Vertex::Of(const Mesh& mesh, size_t index) {
    return {mesh.positions[index], Vec4(EntryOr(mesh.normals, index, axis::Up), EntryOr(mesh.glow, index)),
            EntryOr(mesh.uvs, index), EntryOr(mesh.colors, index).Pack(), EntryOr(mesh.boneWeights, index)};
}

void DrawList::Begin(const Staging& newStaging) {
    staging = newStaging;
    if (staging.view.lens.orthographic) staging.atmosphere.curveStrength = 0;
    if (staging.shadows) sunView = SunViewOf(staging);
    _sortingAxis = SortingAxisOf(staging.view);
    cost = {};
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    // The joined vertices stay for `Join` to keep what has not changed.
    clear(shadowBatches, solidBatches, seeThroughBatches, instances, boneRows, effectVertices, effectIndexes,
          paintedIds, joinedIndexes);
    clear(_solids, _seeThrough, _casterItems, _shadows, _lone, _casters, _looseInstances, _looseIndexes);
}

Bounds DrawList::Curved(Bounds bounds) const {
    const float eye = staging.view.position.z;
    const float furthest = std::max(std::abs(bounds.min.z - eye), std::abs(bounds.max.z - eye));
    const float drop = staging.atmosphere.Curvature() * furthest * furthest;
    (drop > 0 ? bounds.min : bounds.max).y -= drop;
    return bounds;
}

void DrawList::Add(const Renderer& renderer) {
    if (!staging.view.SeesLayer(renderer.Object().Layer())) return;
    const Bounds bounds = renderer.WorldBounds();
    _subject = {.renderer = &renderer,
                .depth = SortingDepth(bounds.Center()),
                .seen = staging.view.Sees(Curved(bounds)),
                .casts = staging.shadows && renderer.castShadows && sunView.Sees(bounds)};
    if (!(_subject.seen || _subject.casts) || !std::isfinite(_subject.depth)) return;

    const auto firstIndex = uint32_t(_looseIndexes.size());
    Caster caster{.bounds = bounds, .depth = _subject.depth, .firstItem = uint32_t(_casterItems.size())};
    renderer.Submit(*this);
    if (_looseIndexes.size() > firstIndex) AddEffectItem(firstIndex);
    for (const Item& item : std::span(_casterItems).subspan(caster.firstItem)) {
        caster.triangles += item.triangles;
        ++caster.itemCount;
    }
    if (caster.itemCount > 0) _casters.push_back(caster);
}

void DrawList::Add(Painter& painter) {
    _painted.clear();
    painter.PlanView(staging.view, _painted);
    for (const PaintedItem& item : _painted) {
        const float depth = SortingDepth(item.position);
        if (!std::isfinite(depth)) continue;
        _seeThrough.push_back({.key = {.painter = &painter, .part = item.batch},
                               .first = item.id,
                               .triangles = item.triangles,
                               .sortingOrder = item.sortingOrder,
                               .depth = depth});
    }
}

void DrawList::AddMesh(const MeshPtr& mesh, const MeshDraw& draw) {
    for (int part = 0; mesh && part < mesh->SubMeshCount(); ++part) AddSubMesh(mesh, part, draw);
}

DrawList::Instance DrawList::InstanceOf(const MeshDraw& draw, const Material& material) const {
    // A mesh without blend shapes has no weights to carry, and carries its second colour layer there instead.
    const Vec4 layer = draw.shapeWeights != Vec4(0) || !material.Has(SecondLayerColor)
                           ? draw.shapeWeights
                           : Vec4(Vec3((material.GetColor(SecondLayerColor) * draw.tint).ToVec4()), 1);
    const Vec2 scrolled = material.uvOffset + glm::fract(material.uvScroll * staging.time);
    Instance instance{.color = material.color * draw.tint,
                      .emission = material.emission.ToVec4(),
                      .gloss = material.gloss,
                      .uvScale = material.uvScale * draw.uv.Size(),
                      .uvOffset = draw.uv.min + scrolled * draw.uv.Size(),
                      .cutoff = 1 - InverseLerp(draw.wipeSpan.x, draw.wipeSpan.y, 1 - material.cutoff),
                      .dissolve = material.dissolve,
                      .rim = material.rim,
                      .firstBone = float(draw.firstBone),
                      .shapeWeights = layer,
                      .dissolveEdge = material.dissolveEdge.Pack(),
                      .takesShadow = UnitByte(true),
                      .takesFog = UnitByte(material.fog),
                      .covers = UnitByte(material.shading != Shading::Additive)};
    SetRows(instance.rows, draw.matrix);
    return instance;
}

void DrawList::AddSubMesh(const MeshPtr& mesh, int part, const MeshDraw& draw) {
    const Material& material = _subject.renderer->MaterialAt(draw.firstMaterial + part);
    const Instance instance = InstanceOf(draw, material);
    const int triangles = int(mesh->SubMeshAt(part).indexCount / 3);
    const bool solid = material.IsSolid();
    if (triangles == 0 || instance.dissolve >= 1 || instance.cutoff >= 1 || (!solid && instance.color.a <= 0)) return;

    const Texture* texture = draw.texture ? draw.texture : material.texture.get();
    const auto feature = [](bool on, Feature which) { return on ? uint32_t(which) : 0; };
    const uint32_t shape = feature(draw.firstBone >= 0, Skinned) | feature(draw.shapeWeights != Vec4(0), Shaped) |
                           feature(instance.cutoff > 0 || instance.dissolve > 0, Cut);
    const bool lit = material.shading == Shading::Lit || material.shading == Shading::Glass;
    const uint32_t look = feature(lit, Lit) | feature(lit && (material.gloss > 0 || material.rim > 0), Shiny) |
                          feature(texture, Textured) | feature(!solid, SeeThrough);
    Item item{.key = {.mesh = mesh.get(),
                      .part = uint32_t(part),
                      .features = shape,
                      .mirrored = glm::determinant(glm::mat3(draw.matrix)) < 0,
                      .doubleSided = material.doubleSided},
              .mesh = &mesh,
              .plainMesh = draw.plainMesh,
              .first = uint32_t(_looseInstances.size()),
              .triangles = triangles,
              .depth = _subject.depth};
    _looseInstances.push_back(instance);
    if (_subject.casts && solid && !draw.isEffect) {
        Item& caster = _casterItems.emplace_back(item);
        if (draw.shadowMesh) {
            caster.mesh = draw.shadowMesh;
            caster.key.mesh = draw.shadowMesh->get();
            caster.triangles = int(caster.key.mesh->SubMeshAt(part).indexCount / 3);
        }
    }
    if (!_subject.seen) return;

    item.key.features |= look;
    item.key.texture = texture;
    item.key.depthTest = material.depthTest;
    item.sortingOrder = _subject.renderer->sortingOrder;
    item.isEffect = draw.isEffect || material.shading == Shading::Additive;
    (solid && material.depthTest ? _solids : _seeThrough).push_back(item);
}

void DrawList::AddBone(const Mat4& matrix) {
    for (int i = 0; i < 3; ++i) boneRows.push_back(RowOf(matrix, i));
}

void DrawList::AddEffectVertex(Vec3 position, Vec2 uv, Color color) {
    const Material& material = _subject.renderer->MaterialAt(0);
    color = color * material.color;
    const float alpha = Clamp01(color.a), cover = material.shading == Shading::Additive ? 0 : alpha;
    uv = uv * material.uvScale + material.uvOffset + glm::fract(material.uvScroll * staging.time);
    const Color premultiplied{color.r * alpha, color.g * alpha, color.b * alpha, cover};
    effectVertices.push_back({position, uv, premultiplied.Pack(), material.fog ? 1.0f : 0.0f});
}

void DrawList::JoinLastVertices() {
    const auto first = uint32_t(effectVertices.size() - 4);
    _looseIndexes.insert(_looseIndexes.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void DrawList::AddQuad(Vec3 center, Vec3 alongU, Vec3 alongV, Color color) {
    if (!_subject.seen) return;
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        AddEffectVertex(center + alongU * (2 * uv.x - 1) + alongV * (2 * uv.y - 1), uv, color);
    }
    JoinLastVertices();
}

void DrawList::BuildRibbon() {
    if (!_subject.seen || _ribbon.size() < 2) return;
    const View& view = staging.view;
    Vec3 side = view.right;
    for (size_t i = 0; i < _ribbon.size(); ++i) {
        const RibbonPoint& point = _ribbon[i];
        const Vec3 along = _ribbon[std::min(i + 1, _ribbon.size() - 1)].position - _ribbon[i ? i - 1 : 0].position;
        const Vec3 sight = view.lens.orthographic ? view.forward : point.position - view.position;
        if (const Vec3 across = Normalized(glm::cross(sight, along)); across != Vec3(0)) side = across;
        AddEffectVertex(point.position - side * (point.width / 2), {point.u, 0}, point.color);
        AddEffectVertex(point.position + side * (point.width / 2), {point.u, 1}, point.color);
        if (i > 0) JoinLastVertices();
    }
}

void DrawList::AddEffectItem(uint32_t firstIndex) {
    const Material& material = _subject.renderer->MaterialAt(0);
    const auto count = uint32_t(_looseIndexes.size() - firstIndex);
    _seeThrough.push_back({.key = {.texture = material.texture.get(), .depthTest = material.depthTest},
                           .first = firstIndex,
                           .count = count,
                           .triangles = int(count / 3),
                           .sortingOrder = _subject.renderer->sortingOrder,
                           .depth = _subject.depth,
                           .isEffect = true});
}

void DrawList::Finish() {
    KeepToBudget();
    GroupSolids(_shadows);
    GroupSolids(_solids);
    SortSeeThrough();
    if (const int excess = DrawsToCome() - JoinDrawsPast; excess > 0) SetAsideLoneMeshes(excess);
    Merge(_shadows, shadowBatches);
    Merge(_solids, solidBatches);
    Join(_lone, solidBatches);
    Merge(_seeThrough, seeThroughBatches);
    cost.drawCalls = int(shadowBatches.size() + solidBatches.size() + seeThroughBatches.size()) +
                     (staging.clear == ClearMode::Sky ? 1 : 0);
}

void DrawList::ReserveJoins(size_t draws, size_t vertices) {
    // Written once now, since memory fresh from the system costs more the first time it is written than the copy.
    if (joinedVertices.capacity() < vertices) {
        const size_t kept = joinedVertices.size();
        joinedVertices.resize(vertices);
        joinedVertices.resize(kept);
    }
    // A closed mesh has about two triangles for each vertex.
    joinedIndexes.reserve(6 * vertices);
    _joinedCopies.reserve(draws);
    _lone.reserve(draws);
    _ranked.reserve(draws);
}

/// Shadows are missed least, then the bulk of the particles, then the detail of figures.
void DrawList::KeepToBudget() {
    const auto triangles = [](const std::vector<Item>& items) {
        int sum = 0;
        for (const Item& item : items) sum += item.triangles;
        return sum;
    };
    const int shown = triangles(_solids) + triangles(_seeThrough);
    ChooseShadows(std::clamp(TriangleBudget - shown, LeanShadowBudget, ShadowTriangleBudget));

    int excess = shown + triangles(_shadows) - TriangleBudget;
    if (excess > 0) excess = ThinParticles(excess, LeanParticleBudget);
    if (excess > 0) excess = SimplifyMeshes(excess);
    if (excess > 0) ThinParticles(excess, LeastParticleBudget);
}

/// The smallest go first: most of them are about to vanish anyway.
int DrawList::ThinParticles(int excess, int keep) {
    _ranked.clear();
    int total = 0;
    for (Item& item : _solids) {
        if (!item.isEffect) continue;
        _ranked.emplace_back(Length(_looseInstances[item.first].rows[0]), &item);
        total += item.triangles;
    }
    std::ranges::sort(_ranked);
    int saved = 0;
    for (const auto& [size, item] : _ranked) {
        if (saved >= std::min(excess, total - keep)) break;
        saved += std::exchange(item->triangles, 0);
    }
    std::erase_if(_solids, [](const Item& item) { return item.triangles == 0; });
    return excess - saved;
}

/// The furthest go first.
int DrawList::SimplifyMeshes(int excess) {
    _ranked.clear();
    for (Item& item : _solids) {
        if (item.plainMesh) _ranked.emplace_back(-item.depth, &item);
    }
    std::ranges::sort(_ranked);
    for (const auto& [nearness, item] : _ranked) {
        if (excess <= 0) break;
        const MeshPtr& plain = *item->plainMesh;
        excess -= item->triangles - plain->TriangleCount();
        item->triangles = plain->TriangleCount();
        item->mesh = &plain;
        item->key.mesh = plain.get();
    }
    return excess;
}

void DrawList::ChooseShadows(int budget) {
    std::ranges::sort(_casters, {}, [](const Caster& caster) { return std::pair(caster.depth, caster.firstItem); });
    const auto isNew = [this](const Item& item) { return std::ranges::find(_keys, item.key) == _keys.end(); };
    _keys.clear();
    int spent = 0;
    for (const Caster& caster : _casters) {
        const std::span items = std::span(_casterItems).subspan(caster.firstItem, caster.itemCount);
        const bool blobWillDo = caster.triangles > BlobMesh()->TriangleCount() &&
                                glm::all(glm::lessThan(caster.bounds.Size(), Vec3(LargestBlob)));
        spent += caster.triangles;
        const bool affordable =
            spent <= budget && (_keys.size() < ShadowDrawBudget || std::ranges::none_of(items, isNew));
        if (affordable || !blobWillDo) {
            for (const Item& item : items) {
                if (isNew(item)) _keys.push_back(item.key);
            }
            _shadows.insert(_shadows.end(), items.begin(), items.end());
            continue;
        }
        AddBlob(caster.bounds);
        // The blob is not its shape, and would leave blotches on it.
        for (const Item& item : items) _looseInstances[item.first].takesShadow = UnitByte(false);
    }
}

void DrawList::AddBlob(const Bounds& bounds) {
    constexpr Vec3 Fullness{0.55f, 0.85f, 0.55f};  // Things seldom fill their bounds.
    _shadows.push_back({.key = {.mesh = BlobMesh().get()},
                        .mesh = &BlobMesh(),
                        .first = uint32_t(_looseInstances.size()),
                        .triangles = BlobMesh()->TriangleCount()});
    SetRows(_looseInstances.emplace_back().rows, Compose(bounds.Center(), {}, bounds.Size() * Fullness));
}

/// Brings equal keys together, and puts near groups first so that what they hide is never shaded.
void DrawList::GroupSolids(std::vector<Item>& items) {
    std::ranges::sort(items, {}, [](const Item& item) { return std::tie(item.key, item.depth, item.first); });
    for (size_t i = 0; i < items.size(); ++i) {
        const bool follows = i > 0 && items[i].key == items[i - 1].key;
        items[i].depth = follows ? items[i - 1].depth : items[i].depth;
        items[i].rank = follows ? items[i - 1].rank : items[i].first;
    }
    std::ranges::sort(items, {}, [](const Item& item) { return std::tie(item.depth, item.rank, item.first); });
}

/// Far to near. Effects with nothing else between them form a band, inside which only their keys are sorted.
void DrawList::SortSeeThrough() {
    const auto sort = [&] {
        std::ranges::sort(_seeThrough, {}, [](const Item& item) {
            return std::tuple(item.sortingOrder, -item.depth, item.rank, item.first);
        });
    };
    for (size_t i = 0; i < _seeThrough.size(); ++i) _seeThrough[i].rank = uint32_t(i);
    sort();

    int bands = 0;
    const Item* nearer = nullptr;
    _keys.clear();
    for (Item& item : _seeThrough | std::views::reverse) {
        const bool sameOrder = nearer && nearer->sortingOrder == item.sortingOrder;
        if (!sameOrder) bands = 0;
        if (item.isEffect) {
            if (sameOrder && nearer->isEffect) {
                item.depth = nearer->depth;
            } else if (++bands >= EffectBands) {
                item.depth = Infinity;
            }
            auto known = std::ranges::find(_keys, item.key);
            if (known == _keys.end()) known = _keys.insert(known, item.key);
            item.rank = uint32_t(_seeThrough.size() + (known - _keys.begin()));
        }
        nearer = &item;
    }
    sort();
}

/// As `Merge` will make them.
int DrawList::DrawsToCome() const {
    int draws = 0;
    for (const std::vector<Item>* items : {&_shadows, &_solids, &_seeThrough}) {
        for (size_t i = 0; i < items->size(); ++i) draws += i == 0 || (*items)[i].key != (*items)[i - 1].key;
    }
    return draws;
}

/// Takes out solid things whose key no other shares, the smallest first, until joining them saves `excess` draws,
/// and sorts them by look. The groups of `_solids` lie side by side, so such a thing has different neighbours.
void DrawList::SetAsideLoneMeshes(int excess) {
    const auto isLone = [&](size_t i) {
        const Key& key = _solids[i].key;
        return _solids[i].mesh && !(key.features & (Skinned | Shaped)) && (i == 0 || _solids[i - 1].key != key) &&
               (i + 1 == _solids.size() || _solids[i + 1].key != key) && key.mesh->VertexCount() <= JoinedVertexLimit;
    };
    _ranked.clear();
    for (size_t i = 0; i < _solids.size(); ++i) {
        if (isLone(i)) _ranked.emplace_back(float(_solids[i].key.mesh->VertexCount()), &_solids[i]);
    }
    std::ranges::sort(_ranked, {}, [](const auto& ranked) { return std::pair(ranked.first, ranked.second->first); });
    _keys.clear();
    for (const auto& [size, item] : _ranked) {
        if (int(_lone.size() - _keys.size()) >= excess) break;
        if (std::ranges::find(_keys, LookOf(item->key)) == _keys.end()) _keys.push_back(LookOf(item->key));
        _lone.push_back(*item);
        item->count = 0;  // Taken.
    }
    std::erase_if(_solids, [](const Item& item) { return item.count == 0; });
    std::ranges::sort(_lone, {}, [](const Item& item) { return std::tuple(LookOf(item.key), item.depth, item.first); });
}

/// Copies the meshes into `joinedVertices`, each vertex with its instance, and makes one draw of each look. A run that
/// the last picture left in the same place with the same mesh and instance is not copied again: a cut piece that lies
/// still is most of them. Of one that has only moved, the instance alone is written again.
void DrawList::Join(std::span<const Item> items, std::vector<Batch>& batches) {
    uint32_t end = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        const Key look = LookOf(item.key);
        if (batches.empty() || batches.back().key != look)
            batches.push_back({look, nullptr, uint32_t(joinedIndexes.size())});
        const Mesh& mesh = *item.key.mesh;
        const SubMesh part = mesh.SubMeshAt(int(item.key.part));
        const std::span indexes = std::span(mesh.indexes).subspan(part.firstIndex, part.indexCount);
        const auto [lowest, highest] = std::ranges::minmax(indexes);
        const uint32_t count = highest - lowest + 1;
        const Instance& instance = _looseInstances[item.first];

        if (k == _joinedCopies.size()) _joinedCopies.emplace_back();
        JoinedCopy& copy = _joinedCopies[k];
        if (copy.mesh.get() != &mesh || copy.revision != mesh.revision || copy.part != item.key.part ||
            copy.first != end || copy.count != count) {
            copy = {*item.mesh, mesh.revision, uint32_t(item.key.part), end, count, instance};
            if (joinedVertices.size() < end + count) joinedVertices.resize(end + count);
            for (uint32_t vertex = 0; vertex < count; ++vertex)
                joinedVertices[end + vertex] = {Vertex::Of(mesh, lowest + vertex), instance};
        } else if (std::memcmp(&copy.instance, &instance, sizeof(Instance)) != 0) {
            copy.instance = instance;
            for (uint32_t vertex = 0; vertex < count; ++vertex) joinedVertices[end + vertex].instance = instance;
        }
        const uint32_t base = end - lowest;
        for (uint32_t index : indexes) joinedIndexes.push_back(base + index);
        end += count;
        batches.back().count += uint32_t(indexes.size());
        cost.triangles += item.triangles;
    }
    _joinedCopies.resize(items.size());
    joinedVertices.resize(end);
}

void DrawList::Merge(std::span<const Item> items, std::vector<Batch>& batches) {
    for (const Item& item : items) {
        const size_t end = item.mesh ? instances.size() : item.key.painter ? paintedIds.size() : effectIndexes.size();
        if (batches.empty() || batches.back().key != item.key) batches.push_back({item.key, item.mesh, uint32_t(end)});
        batches.back().count += item.count;
        cost.triangles += item.triangles;
        if (item.mesh) {
            instances.push_back(_looseInstances[item.first]);
        } else if (item.key.painter) {
            paintedIds.push_back(item.first);
        } else {
            const auto first = _looseIndexes.begin() + item.first;
            effectIndexes.insert(effectIndexes.end(), first, first + item.count);
        }
    }
}

}  // namespace engine
