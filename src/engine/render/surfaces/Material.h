#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/surfaces/Texture.h"

namespace engine {

enum class Shading : uint8_t {
    Lit,          ///< Solid, under the sun and the sky.
    Unlit,        ///< Solid, in exactly its own colour.
    Glass,        ///< Lit and see-through; its highlights stay bright.
    Transparent,  ///< Unlit and see-through.
    Additive,     ///< Only ever brightens what is behind it.
};

/// How a surface looks: vertex colour x `color` x `texture`, lit or not. Plain data that any thread may build:
///
///     MaterialPtr gold = Share(Material{.color = Color::Hex(0xFFD53E), .gloss = 0.8f});
///
/// Copies of a mesh are drawn together even when their materials differ, as long as they agree in `shading`,
/// `texture` and the three switches.
struct Material {
    Shading shading = Shading::Lit;
    Color color;              ///< "_Color"
    TexturePtr texture;       ///< "_MainTex", which some shaders call "_Albedo"
    Color emission{0, 0, 0};  ///< "_EmissionColor": added after lighting, for glows and hit flashes.
    float gloss = 0.3f;       ///< "_Gloss": 0 is chalk, 1 is polished.
    float rim = 1;            ///< "_Rim": how much of the rim light it takes. Give floors 0.
    float cutoff = 0;         ///< "_Cutoff": the share that is wiped away, starting from the side where u is 1.
    float dissolve = 0;       ///< "_DissolveAmount": 0 is whole, 1 is gone.
    Color dissolveEdge = Color::Hex(0x7DF3FF);  ///< "_DissolveColor": the glow where it is being eaten away.
    Vec2 uvScale{1, 1};
    Vec2 uvOffset;
    Vec2 uvScroll;  ///< Added to the offset for each second of game time.
    bool doubleSided = false;
    bool fog = true;
    bool depthTest = true;  ///< When off, it shows through whatever stands before it.
    /// Values under names that no field answers to. They are kept, and change nothing in the picture.
    std::map<std::string, std::variant<float, Color, TexturePtr>, std::less<>> otherValues;

    bool IsSolid() const { return shading == Shading::Lit || shading == Shading::Unlit; }

    /// A name that was never set reads as 0, white or no texture.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, TexturePtr value);
    bool Has(std::string_view name) const;
};

/// A change made through this pointer shows on everything that shares it. See `Renderer::OwnMaterial`.
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr Share(Material material) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
