#pragma once

#include "engine/Core.h"

namespace engine {
class Image;
}

/// The row of hero buttons of the marketing area: shows one hero's hand and sets it shooting.
class HandSwitcherMerge : public engine::Component {
public:
    int _initalSelection = 0;
    engine::List<engine::Ref<engine::SceneObject>> _handParents;  ///< One for each hero, each holding a `CPIAreaHand`.
    engine::List<engine::Ref<engine::Image>> _heroButtons;
    engine::Color _buttonSelectionColor{1, 0.84f, 0.24f, 1};

    void OpenHandByIndex(int index);

private:
    void OnFirstFrame() override { OpenHandByIndex(_initalSelection); }
};
