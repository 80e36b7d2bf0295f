#pragma once

// The pictures that the interface is made of. Each is drawn on first use and then kept.

#include <string_view>

#include "engine/render/surfaces/Sprite.h"

namespace kit {

/// Emoji that the kit draws in its own style. Like any other they can be an `Icon` or stand inside a text.
namespace icon {
inline constexpr const char* Coin = "🪙";
inline constexpr const char* Gem = "💎";
inline constexpr const char* Energy = "⚡";
inline constexpr const char* Video = "🎬";
inline constexpr const char* Lock = "🔒";
inline constexpr const char* Star = "⭐";
inline constexpr const char* Check = "✔";
inline constexpr const char* Close = "✖";
inline constexpr const char* Plus = "➕";
inline constexpr const char* Play = "▶";
inline constexpr const char* Back = "◀";
inline constexpr const char* Up = "⬆";
inline constexpr const char* Gear = "⚙";
inline constexpr const char* Gate = "⛩";
inline constexpr const char* Sound = "🔊";
inline constexpr const char* Music = "🎵";
inline constexpr const char* Haptics = "📳";
inline constexpr const char* Pencil = "✏";
}  // namespace icon

/// Any emoji or flag.
engine::Sprite Emoji(std::string_view emoji);
/// Puts the kit's own icons in place of the font's. The kit's recipes see to this.
void InstallIcons();

enum class Finish {
    Raised,  ///< Border, drop shadow and a lit upper edge.
    Card,    ///< The same but lighter, for what lies on a panel.
    Sunken,  ///< A hollow.
    Glossy,  ///< A boiled sweet without a border: the filling of a bar.
    Flat,    ///< One plain colour.
    Frame,   ///< Only a thick border, to mark what is selected.
};

/// Nine-slice. A radius of half the height makes a pill or a disc.
engine::Sprite PanelSprite(engine::Color color, float radius = 24, Finish finish = Finish::Raised);

inline constexpr float ButtonLip = 7;
/// Nine-slice, with a darker lower lip that all but goes when it is pressed.
engine::Sprite ButtonSprite(engine::Color color, float radius = 18, bool pressed = false);
/// A banner with folded tails, 84 high; it stretches sideways.
engine::Sprite RibbonSprite(engine::Color color);

// White, to be tinted.
engine::Sprite RaysSprite();
engine::Sprite GlowSprite();
/// Opaque at the top and clear at the bottom.
engine::Sprite FadeSprite();
engine::Sprite RingSprite();
engine::Sprite SparkleSprite();

}  // namespace kit
