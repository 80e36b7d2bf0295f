/*
 * Plays vibration patterns on an optional motor and remembers the recent ones. The free functions
 * share one `HapticState`; `Play` asks its switch and then hands over to `PlayRegardless`, which
 * logs and notes the pattern before any motor gets it. A motor from `OpenRumbleMotor` is used only
 * once it has been given to `SetMotor`.
 */
#include "engine/audio/Haptics.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/RecentList.h"
#include "engine/core/System.h"

namespace engine {
namespace {

class RumbleMotor final : public HapticMotor {
public:
    RumbleMotor() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (_started && SDL_NumHaptics() > 0) _device = SDL_HapticOpen(0);
    }
    ~RumbleMotor() override {
        // The device is closed before the subsystem it belongs to.
        if (_device) SDL_HapticClose(_device);
        if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    // SDL needs this before a rumble can play. `OpenRumbleMotor` gives out only motors that passed
    // it, so `Play` uses the device unchecked.
    bool Prepare() { return _device && SDL_HapticRumbleInit(_device) == 0; }

    void Play(const HapticPattern& pattern) override {
        // SDL takes milliseconds: 0.02 s becomes 20.
        SDL_HapticRumblePlay(_device, Clamp01(pattern.strength), uint32_t(RoundToInt(pattern.seconds * 1000)));
    }

private:
    bool _started;
    SDL_Haptic* _device = nullptr;
};

struct HapticState final : System {
    bool enabled = true;
    std::unique_ptr<HapticMotor> motor;
    RecentList<HapticPattern> played;
};

}  // namespace

std::unique_ptr<HapticMotor> OpenRumbleMotor() {
    auto motor = std::make_unique<RumbleMotor>();
    return motor->Prepare() ? std::move(motor) : nullptr;
}

void Haptics::Play(const HapticPattern& pattern) {
    if (IsEnabled()) PlayRegardless(pattern);
}

void Haptics::PlayRegardless(const HapticPattern& pattern) {
    HapticState& state = Use<HapticState>();
    Log::Debug("Vibration of strength {} for {} s", pattern.strength, pattern.seconds);
    state.played.Add(pattern);
    // A pattern without strength or length is noted like the others, but not sent to the motor.
    if (state.motor && pattern.strength > 0 && pattern.seconds > 0) state.motor->Play(pattern);
}

void Haptics::SetEnabled(bool enabled) {
    Use<HapticState>().enabled = enabled;
}

bool Haptics::IsEnabled() {
    return Use<HapticState>().enabled;
}

void Haptics::SetMotor(std::unique_ptr<HapticMotor> motor) {
    Use<HapticState>().motor = std::move(motor);
}

const List<HapticPattern>& Haptics::Played() {
    return Use<HapticState>().played;
}

}  // namespace engine
