#pragma once

#include "engine/core/Math.h"

/// The game's colours. Green helps, red harms, gold is money.
namespace palette {

using engine::Color;

inline constexpr Color Ink = Color::Hex(0x1B1F4B);     ///< Outlines, borders and shadows.
inline constexpr Color Panel = Color::Hex(0x3D4BB8);   ///< Popups and bars.
inline constexpr Color Sky = Color::Hex(0x5EC8FF);     ///< Also buttons that are not the main action.
inline constexpr Color Action = Color::Hex(0xFFB51F);  ///< The one thing to press.
inline constexpr Color Good = Color::Hex(0x35D463);
inline constexpr Color Bad = Color::Hex(0xFF4D5A);
inline constexpr Color Gold = Color::Hex(0xFFD53E);
inline constexpr Color Gem = Color::Hex(0xD45CFF);

inline constexpr Color Well = Color::Hex(0x283185);   ///< A hollow in a panel.
inline constexpr Color Card = Color::Hex(0x5B6FE6);   ///< Something lying on a panel.
inline constexpr Color Pale = Color::Hex(0xC9D6FF);   ///< Lesser text.
inline constexpr Color Muted = Color::Hex(0x8E96B8);  ///< What is locked or switched off.

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{1, 1, 1, 0};

}  // namespace palette
