#pragma once

#include "engine/scene/Component.h"

namespace scenes {

/// Runs an action over and over, for as long as its page is shown.
class Repeater : public engine::Component {
public:
    Repeater(float seconds, std::function<void(engine::SceneObject&)> action)
        : _seconds(seconds), _action(std::move(action)) {}

    float firstAfter = 0.5f;  ///< As a share of the interval.

private:
    void OnFirstFrame() override {
        ScheduleRepeating(firstAfter * _seconds, _seconds, [this] { _action(Object()); });
    }

    float _seconds;
    std::function<void(engine::SceneObject&)> _action;
};

}  // namespace scenes
