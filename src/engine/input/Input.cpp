#include "engine/input/Input.h"

#include <strings.h>

#include <bitset>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr size_t PointerButton = size_t(Key::Count);

/// Turns what the window feeds it, whenever that comes, into one steady state for each frame.
class InputQueue : public System {
public:
    struct Change {
        std::optional<Vec2> position;
        std::optional<size_t> button;  ///< A key, or `PointerButton`.
        bool down = false;
        std::string text;  ///< Letters typed, which keep their place among the keys.
    };

    struct Extras {
        float wheel = 0, pinch = 0;
        std::string text;
    };
    struct Finger {
        int64_t id;
        Vec2 position;
    };

    InputQueue() { Join(Stage::Input); }

    void Run(Stage) override {
        const Vec2 before = position;
        changed.reset();
        extras = std::exchange(nextExtras, {});
        touchCount = int(fingers.size());

        // Stop where a button would change twice, or the pointer would leave the spot where it has just changed; and
        // keep letters and keys in frames of their own, so that an erase that came between letters lands between them.
        auto change = queue.begin();
        for (; change != queue.end(); ++change) {
            if (!change->text.empty()) {
                if (changed.any()) break;
                extras.text += change->text;
                continue;
            }
            if (change->button && !extras.text.empty()) break;
            if ((change->button && changed[*change->button]) || (change->position && changed[PointerButton])) break;
            position = change->position.value_or(position);
            if (change->button && held[*change->button] != change->down) {
                held.flip(*change->button);
                changed.set(*change->button);
            }
        }
        queue.erase(queue.begin(), change);
        delta = Pressed(PointerButton) ? Vec2(0) : position - before;
        if (Pressed(PointerButton)) {
            swallowed = interfaceOnly;
            pressedAt = Time::PreciseUnscaledNow();
        }
    }

    /// A press does not outlast a pause, since its release may go to another window. Nor does what came meanwhile.
    void OnPause(bool paused) override {
        if (paused) queue.push_back({.button = PointerButton, .down = false});
        nextExtras = {};
        fingers.clear();
    }

    bool Pressed(size_t button) const { return changed[button] && held[button]; }
    bool Released(size_t button) const { return changed[button] && !held[button]; }

    std::vector<Change> queue;
    Vec2 position, delta;
    std::bitset<PointerButton + 1> held, changed;
    Extras extras, nextExtras;
    std::vector<Finger> fingers;  ///< As fed, in the order they came down.
    int touchCount = 0;
    bool devKeys = false;
    bool textEntry = false;
    bool interfaceOnly = false;
    bool swallowed = false;                                       ///< The latest press is the interface's alone.
    double pressedAt = -std::numeric_limits<double>::infinity();  ///< Unscaled.
};

InputQueue& State() {
    return Use<InputQueue>();
}

float Axis(Key negative, Key positive) {
    return float(Input::KeyHeld(positive)) - float(Input::KeyHeld(negative));
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    if (name.size() == 1) {
        const int letter = std::toupper(static_cast<unsigned char>(name[0]));
        if (letter >= 'A' && letter <= 'Z') return Key(letter - 'A');
        if (letter >= '0' && letter <= '9') return Key(int(Key::Digit0) + letter - '0');
    }
    constexpr const char* Names[] = {"Space", "Shift", "Control", "Tab",       "Left",  "Right",
                                     "Up",    "Down",  "Enter",   "Backspace", "Escape"};
    for (size_t i = 0; i < std::size(Names); ++i) {
        if (strcasecmp(std::string(name).c_str(), Names[i]) == 0) return Key(size_t(Key::Space) + i);
    }
    return std::nullopt;
}

namespace Input {

Vec2 PointerPosition() {
    return State().position;
}
Vec2 PointerDelta() {
    return State().delta;
}
bool PointerPressed() {
    return InterfacePointer().pressed && !State().swallowed;
}
bool PointerHeld() {
    return InterfacePointer().held && !State().swallowed;
}
bool PointerReleased() {
    return InterfacePointer().released && !State().swallowed;
}
void SetInterfaceOnly(bool on) {
    State().interfaceOnly = on;
}
float SecondsSincePress() {
    return float(Time::PreciseUnscaledNow() - State().pressedAt);
}

PointerState InterfacePointer() {
    const InputQueue& state = State();
    return {state.Pressed(PointerButton), state.held[PointerButton], state.Released(PointerButton)};
}
bool KeyPressed(Key key) {
    return State().Pressed(size_t(key));
}
bool KeyHeld(Key key) {
    return State().held[size_t(key)];
}
bool KeyReleased(Key key) {
    return State().Released(size_t(key));
}
float HorizontalAxis() {
    return Axis(Key::Left, Key::Right);
}
float VerticalAxis() {
    return Axis(Key::Down, Key::Up);
}
float Wheel() {
    return State().extras.wheel;
}
float Pinch() {
    return State().extras.pinch;
}
int TouchCount() {
    return State().touchCount;
}
const std::string& TypedText() {
    return State().extras.text;
}

void FeedPointerMove(Vec2 position) {
    // Only the last of a row of moves counts, and no frame takes them while the game is paused.
    auto& queue = State().queue;
    if (queue.empty() || queue.back().button) queue.emplace_back();
    queue.back().position = position;
}
void FeedPointerButton(Vec2 position, bool down) {
    State().queue.push_back({position, PointerButton, down});
}
void FeedWheel(float notches) {
    State().nextExtras.wheel += notches;
}
void FeedPinch(float pixels) {
    State().nextExtras.pinch += pixels;
}
void FeedTouch(int64_t finger, Vec2 position, bool down) {
    auto& fingers = State().fingers;
    const auto spread = [&] { return glm::distance(fingers[0].position, fingers[1].position); };
    const auto found = std::ranges::find(fingers, finger, &InputQueue::Finger::id);
    if (found == fingers.end()) {
        if (down) fingers.push_back({finger, position});
    } else if (!down) {
        fingers.erase(found);
    } else if (fingers.size() == 2) {
        // Only a move of one of the same two fingers pinches, never one coming or going.
        const float before = spread();
        found->position = position;
        State().nextExtras.pinch += spread() - before;
    } else {
        found->position = position;
    }
}
void FeedText(std::string_view text) {
    if (!text.empty()) State().queue.push_back({.text = std::string(text)});
}
void SetTextEntry(bool on) {
    State().textEntry = on;
}
bool IsTextEntryOn() {
    return State().textEntry;
}
void SetDevKeys(bool on) {
    State().devKeys = on;
}
bool DevKeysOn() {
    return State().devKeys;
}

void FeedKey(Key key, bool down) {
    // While a field takes letters, the keys that type them are not also commands.
    const bool letter = key < Key::Left;
    if (!letter || (State().devKeys && !State().textEntry))
        State().queue.push_back({.button = size_t(key), .down = down});
}

}  // namespace Input
}  // namespace engine
