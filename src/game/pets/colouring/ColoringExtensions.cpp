/*
 * Writes colours and maps to a renderer's materials, and keeps a snapshot of them for resets.
 * Changes go through OwnMaterial, while the snapshot and the comparison before a restore read
 * MaterialAt. `inGame` must be the same when a snapshot is taken and when it is applied, because
 * it picks the map names.
 */
#include "game/pets/colouring/ColoringExtensions.h"

using namespace engine;

namespace ColoringExtensions {
namespace {

/// The run's hand shader blows a full red out to pink.
constexpr Color InGameRed{0.6f, 0, 0, 1};

}  // namespace

void ChangeColor(Renderer& renderer, Color color, bool inGame, std::vector<int> materialIndexes) {
    if (materialIndexes.empty()) materialIndexes = {0};
    // The match is exact and replaces the alpha too: {1, 0, 0} becomes {0.6, 0, 0, 1}, while
    // {0.99, 0, 0} passes unchanged.
    if (inGame && color.r == 1 && color.g == 0 && color.b == 0) color = InGameRed;
    for (const int index : materialIndexes) renderer.OwnMaterial(index).SetColor("_Color", color);
}

void ChangeTexture(Renderer& renderer, const TexturePtr& diffuse, const TexturePtr& normal, bool inGame,
                   std::vector<int> materialIndexes) {
    if (materialIndexes.empty()) materialIndexes = {0};
    for (const int index : materialIndexes) {
        Material& material = renderer.OwnMaterial(index);
        // A null map is written as well, which is what removes the skin worn before.
        material.SetTexture(DiffuseName(inGame), diffuse);
        material.SetTexture(NormalName(inGame), normal);
        if (inGame) material.SetFloat("_NormalStrength", normal ? 5 : 0);
    }
}

}  // namespace ColoringExtensions

CacheHandMaterials CacheHandMaterials::Of(engine::Renderer& renderer, bool inGame) {
    CacheHandMaterials cache{.Renderer = renderer};
    for (int index = 0; index < renderer.MaterialCount(); ++index) {
        const Material& material = renderer.MaterialAt(index);
        cache.colors.push_back(material.GetColor("_Color"));
        const auto map = [&](std::string_view name) {
            // A material without that map stores null instead of being left out, so the three
            // lists keep one entry per material and share their index.
            return material.Has(name) ? material.GetTexture(name) : nullptr;
        };
        cache.diffuseTextures.push_back(map(ColoringExtensions::DiffuseName(inGame)));
        cache.normalTextures.push_back(map(ColoringExtensions::NormalName(inGame)));
    }
    return cache;
}

void CacheHandMaterials::ApplyDefaultMaterials(bool inGame) const {
    if (!Renderer) return;
    const std::string_view diffuse = ColoringExtensions::DiffuseName(inGame);
    const std::string_view normal = ColoringExtensions::NormalName(inGame);
    for (int index = 0; index < colors.Count(); ++index) {
        // A pooled hand is restored each time it is taken out: only one that was dressed needs a material of its own.
        const Material& shown = Renderer->MaterialAt(index);
        // All three values must match for a material to be skipped; if only its colour differs,
        // the maps are rewritten with it.
        if (shown.GetColor("_Color") == colors[index] && shown.GetTexture(diffuse) == diffuseTextures[index] &&
            shown.GetTexture(normal) == normalTextures[index])
            continue;
        Material& material = Renderer->OwnMaterial(index);
        material.SetColor("_Color", colors[index]);
        material.SetTexture(diffuse, diffuseTextures[index]);
        material.SetTexture(normal, normalTextures[index]);
    }
}

const CacheHandMaterials* FindCache(const List<CacheHandMaterials>& cache, const Renderer* renderer) {
    // Entries are matched by the renderer's address, so two renderers with equal materials are
    // still told apart.
    for (const CacheHandMaterials& entry : cache)
        if (entry.Renderer && &*entry.Renderer == renderer) return &entry;
    return nullptr;
}
