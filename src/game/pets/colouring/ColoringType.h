#pragma once

/// Which of a hand's two colour layers is meant.
enum class ColoringType { Undecided, Color1, Color2 };

/// What a setter's layer is made of; nothing reads it yet.
enum class ShaderColorLayer { Color, Texture };

/// "Color1" and "Color2", as keys spell them.
inline const char* MemberName(ColoringType type) {
    constexpr const char* Names[] = {"Undecided", "Color1", "Color2"};
    return Names[int(type)];
}
