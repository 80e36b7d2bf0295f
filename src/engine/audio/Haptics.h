#pragma once

#include <memory>

#include "engine/core/List.h"

namespace engine {

/// One buzz.
struct HapticPattern {
    float strength = 0;  ///< From 0, which is not felt, to 1.
    float seconds = 0;

    static const HapticPattern None, Light, Medium, Heavy;

    bool operator==(const HapticPattern&) const = default;
};

inline constexpr HapticPattern HapticPattern::None{};
inline constexpr HapticPattern HapticPattern::Light{0.3f, 0.02f};
inline constexpr HapticPattern HapticPattern::Medium{0.6f, 0.04f};
inline constexpr HapticPattern HapticPattern::Heavy{1, 0.08f};

/// Something that can shake.
class HapticMotor {
public:
    virtual ~HapticMotor() = default;
    virtual void Play(const HapticPattern& pattern) = 0;
};

/// The device's own motor, or null when it has none.
std::unique_ptr<HapticMotor> OpenRumbleMotor();

/// Vibration. Without a motor, patterns are only noted.
namespace Haptics {

void Play(const HapticPattern& pattern);
/// Plays even while the global switch is off.
void PlayRegardless(const HapticPattern& pattern);
/// The global switch; on at first.
void SetEnabled(bool enabled);
bool IsEnabled();
void SetMotor(std::unique_ptr<HapticMotor> motor);
/// The last few patterns played, oldest first.
const List<HapticPattern>& Played();

}  // namespace Haptics
}  // namespace engine
