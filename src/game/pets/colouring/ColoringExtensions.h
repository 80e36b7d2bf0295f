#pragma once

#include "engine/render/Renderer.h"

/// Dresses the materials of hands.
namespace ColoringExtensions {

/// The hands of a run and those of the menus know their maps by different names.
inline void ChangeTexture(engine::Renderer& renderer, const engine::TexturePtr& diffuse,
                          const engine::TexturePtr& normal, bool inGame,
                          const std::vector<int>& materialIndexes = {0}) {
    for (const int index : materialIndexes) {
        engine::Material& material = renderer.OwnMaterial(index);
        material.SetTexture(inGame ? "_MainTex" : "_Albedo", diffuse);
        material.SetTexture(inGame ? "_NormalTex" : "_NormalTexture", normal);
        if (inGame) material.SetFloat("_NormalStrength", normal ? 5 : 0);
    }
}

}  // namespace ColoringExtensions
