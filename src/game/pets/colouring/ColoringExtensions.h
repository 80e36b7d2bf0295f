#pragma once

#include "engine/Core.h"
#include "engine/render/Renderer.h"

/// Dresses the materials of hands and pets. The hands of a run and the models of the menus know their maps by
/// different names; `inGame` picks the run's.
namespace ColoringExtensions {

inline std::string_view DiffuseName(bool inGame) {
    return inGame ? "_MainTex" : "_Albedo";
}
inline std::string_view NormalName(bool inGame) {
    return inGame ? "_NormalTex" : "_NormalTexture";
}

/// Writes "_Color" on the listed materials (none listed: the first). A run's hands show a pure red darker, since their
/// shader burns it out.
void ChangeColor(engine::Renderer& renderer, engine::Color color, bool inGame, std::vector<int> materialIndexes = {});
/// Puts the maps on the listed materials; a run's hands also take their normal map's strength.
void ChangeTexture(engine::Renderer& renderer, const engine::TexturePtr& diffuse, const engine::TexturePtr& normal,
                   bool inGame, std::vector<int> materialIndexes = {});

}  // namespace ColoringExtensions

/// The materials that a renderer had before anyone recoloured it, so that a reset can bring them back.
struct CacheHandMaterials {
    engine::Ref<engine::Renderer> Renderer;
    engine::List<engine::Color> colors;  ///< By material.
    engine::List<engine::TexturePtr> diffuseTextures, normalTextures;

    /// Reads every material of the renderer.
    static CacheHandMaterials Of(engine::Renderer& renderer, bool inGame);
    void ApplyDefaultMaterials(bool inGame) const;
};

/// The entry for that renderer, or null.
const CacheHandMaterials* FindCache(const engine::List<CacheHandMaterials>& cache, const engine::Renderer* renderer);
