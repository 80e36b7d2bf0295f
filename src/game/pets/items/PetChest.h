#pragma once

#include "engine/Core.h"

namespace engine {
class TransformSpring;
}
class PetItemBox;

/// A chest of the pets tab in 3D: when a draw picks an item, it shakes, lifts its lid and shines until the player taps
/// it away. One tap skips to the open chest; the next closes it.
class PetChest : public engine::Component {
public:
    engine::Ref<PetItemBox> petItemBox;
    engine::Ref<engine::TransformSpring> mainSpring;  ///< On the chest's body.
    engine::Ref<engine::SceneObject> head;            ///< The lid.
    engine::Ref<engine::SceneObject> vfx, unboxVfx;
    engine::Ref<engine::SceneObject> tabBar;  ///< Hidden while the chest is open.
    float _waitOneSec = 1, _waitForHalf = 0.5f;
    engine::Tween _headTween;

    static constexpr float LidDegrees = 60, LidSeconds = 0.2f;

    void Open();

private:
    engine::Sequence Opening();
    engine::Sequence SkipWaiter();
    engine::Sequence CloseWaiter();
    void ShowEffects(bool shown);

    engine::SequenceHandle _opening;
};
