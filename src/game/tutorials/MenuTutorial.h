#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Canvas;
class Text;
}  // namespace engine

/// What the menu's first-time tutorials share: a canvas of their own over the menu, and a finger on it that shows the
/// way. One runs at a time, and while it does the board's own hint keeps quiet.
class MenuTutorial : public engine::Component {
public:
    /// A tap where `from` and `to` are the same, otherwise a drag; in screen pixels.
    struct Gesture {
        engine::Vec2 from, to;
    };

    /// An overlay, like the menu's, so that a world position on it is a screen pixel as it is on the menu.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::SceneObject> _finger;  ///< On the canvas; its origin is the fingertip.
    /// On the canvas, in a bubble that is its parent: says in a few words what the finger asks for. Optional.
    engine::Ref<engine::Text> _caption;

    /// The tutorial that is running, if any.
    static engine::Ref<MenuTutorial> Running() { return _running; }
    /// What the finger asks for just now; none while it is hidden.
    std::optional<Gesture> Asks() const;
    /// Whether its caption shows.
    bool Speaks() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// A run started from a page that the tutorial does not hold ends it.
    void OnFrame() override;

    /// Ends the tutorial before its last step, with all that it held given back.
    virtual void GiveUp(std::string_view why) = 0;

    /// Pops the finger in at a point of the screen and has it pulse there.
    void PlaceAndBounceFinger(engine::Vec3 position);
    /// Shows the finger, growing from nothing to its scale in `PopInSeconds`.
    void PopInFinger();
    void PulseFinger(float delay = 0);
    /// Has the finger drag from where it stands to `to`, and again from the start, over and over.
    void DragFingerTo(engine::Vec3 to, float seconds);
    /// The same, from `from`, unless the finger drags between those points already.
    void AimDrag(engine::Vec3 from, engine::Vec3 to, float seconds);
    void HideFinger();
    /// Shows the caption with these words at a point of the screen, or hides it when they are empty.
    void Say(std::string_view words, engine::Vec3 position = {});
    /// A point `offset` canvas units from `position`, which the canvas's scale turns into pixels.
    engine::Vec3 Beside(engine::Vec3 position, engine::Vec2 offset) const;
    /// The screen point of a thing on the merge board.
    static engine::Vec3 OnBoard(engine::Vec3 worldPosition);
    static void SetInteractable(const engine::List<engine::Ref<engine::Button>>& buttons, bool interactable);
    /// Frees the screen and takes the copy away.
    void End();

    static constexpr float PopInSeconds = 0.1f;

    engine::Vec3 _fingerInitialScale{};
    engine::Tween fingerScaleTween;
    engine::Tween fingerMoveTween;

private:
    static inline engine::Ref<MenuTutorial> _running;
    engine::Vec3 _dragFrom{}, _dragTo{};
};
