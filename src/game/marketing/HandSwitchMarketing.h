#pragma once

#include "engine/Core.h"

namespace Marketing::DIY {

/// Shows one hand of a customisation video at a time.
class HandSwitchMarketing : public engine::Component {
public:
    engine::List<engine::Ref<engine::SceneObject>> hands;

    /// Every hand goes at once, and a moment later that one pops in.
    void OpenHand(int index);

private:
    engine::Sequence SwitchTo(int index);

    engine::List<engine::Vec3> _restScales;  ///< Of each hand, taken at the first switch.
};

}  // namespace Marketing::DIY
