#pragma once

#include <filesystem>

#include "engine/core/Math.h"

namespace engine {

/// What the game may know of the program it runs in.
namespace App {

/// Where progress is kept.
const std::filesystem::path& DataFolder();
/// The files packed with the game.
const std::filesystem::path& AssetFolder();

bool IsOnline();
void SetOnline(bool online);

/// Under the play driver and in tests, where a run must repeat exactly and nothing may depend on real time.
bool IsLockstep();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Ends the program after this frame, as closing the window would.
void RequestQuit();
bool IsQuitRequested();

}  // namespace App

/// The picture that the player sees, in pixels from its bottom left. In a wide window it is narrower than the window.
namespace Screen {

Vec2 Size();
inline float Width() {
    return Size().x;
}
inline float Height() {
    return Size().y;
}
float Dpi();

void SetSize(Int2 pixels);
void SetDpi(float dotsPerInch);

}  // namespace Screen
}  // namespace engine
