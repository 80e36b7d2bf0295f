#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
}

/// A ball that leaps at the row, and gives it one more hand if it is shot often enough.
class HandBall : public engine::Component {
public:
    engine::Ref<engine::Text> _countText;
    int _jumpPower = 1;
    float _duration = 4;  ///< Seconds of flight.
    float _scaleDuration = 0.1f;
    int _count = 15;                              ///< The hits it still takes.
    engine::Vec3 _offset;                         ///< From the first hand to where it lands.
    engine::Ref<engine::SceneObject> _explosion;  ///< Stays behind when the ball is gone.
    engine::Ref<engine::SceneObject> _explosion2;

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Burst();

    engine::Vec3 _startScale;  ///< Of the count text.
};
