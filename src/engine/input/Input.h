#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Shift, Control, Tab,
    // From here on they are never held back from the game.
    Left, Right, Up, Down, Enter, Backspace, Escape,
    Count
    // clang-format on
};

/// "A", "7", "Left", "Space" and so on, in either case.
std::optional<Key> KeyNamed(std::string_view name);

/// The raw pointer (the first finger, or the mouse) and the keys, as they stand for this frame. The interface does
/// not block any of it. A press and its release never fall into the same frame.
namespace Input {

/// In screen pixels from the bottom left.
Vec2 PointerPosition();
/// Since the last frame; zero in the frame of a press.
Vec2 PointerDelta();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

/// While this is on, a press that begins is kept from the three questions above, up to and including its release.
void SetInterfaceOnly(bool on);
/// The pointer as the interface sees it, from which nothing is kept.
struct PointerState {
    bool pressed, held, released;
};
PointerState InterfacePointer();
/// Unscaled seconds since the latest press began, kept from nobody; infinite before the first.
float SecondsSincePress();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
/// -1, 0 or 1, from the arrows.
float HorizontalAxis();
float VerticalAxis();
/// Notches turned this frame; positive is away from the player.
float Wheel();
/// Pixels by which two fingers moved apart this frame, while no other finger was down.
float Pinch();
/// The fingers on the screen in this frame. The mouse is none.
int TouchCount();
/// UTF-8 typed this frame. Letters come only while a field asks for them, since a phone then shows its keyboard and a
/// desktop's input method follows the window.
const std::string& TypedText();
void SetTextEntry(bool on);
bool IsTextEntryOn();

// For the window and the play driver. What is fed shows from the next frame on.

void FeedPointerMove(Vec2 position);
void FeedPointerButton(Vec2 position, bool down);
void FeedKey(Key key, bool down);
void FeedWheel(float notches);
void FeedPinch(float pixels);
/// A finger that comes down, moves or lifts (`down` false), in screen pixels. Two fingers that move apart pinch.
void FeedTouch(int64_t finger, Vec2 position, bool down);
void FeedText(std::string_view text);
/// A phone has no keyboard, so the keys before the arrows reach the game only when this is on.
void SetDevKeys(bool on);
bool DevKeysOn();

}  // namespace Input
}  // namespace engine
