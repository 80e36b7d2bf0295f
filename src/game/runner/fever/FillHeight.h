#pragma once

/// The material value that says how high a block of cubes is drawn.
namespace FillHeight {

inline constexpr char Name[] = "_HeightColorsHeight";

inline constexpr float EmptyTank = 15, FullTank = 32;  ///< Of the fever piece's teseract.
inline constexpr float RocketFloor = 13;               ///< A rocket's slot at local y lies this much higher.
inline constexpr float Whole = 33;

}  // namespace FillHeight
