#pragma once

#include "engine/Core.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

/// When the player hesitates on the home tab, a finger mimes a good next move: a purchase, a merge, or filling a slot.
class MoveHint : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::SceneObject> finger;  ///< On the screen's canvas.
    engine::Ref<engine::Text> caption;

private:
    void OnEnable() override { _idleSeconds = 0; }
    void OnFrame() override;

    /// False when there is nothing to suggest.
    bool Suggest(float seconds);
    /// A drag between two screen points, or a tap when they are the same.
    void Mime(const char* text, engine::Vec2 from, engine::Vec2 to, float seconds);

    float _idleSeconds = 0;
};
