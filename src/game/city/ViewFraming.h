#pragma once

#include "engine/Core.h"

namespace engine {
class UiRect;
class VirtualCamera;
}  // namespace engine

/// Tilts a fixed view of the city's battle ground so that one point of the ground stands at a set height on the
/// screen, whatever the window's shape. A window taller than the lens was made for shows more above and below its
/// middle, which would float the hands up towards the middle and leave bare sand under them; and a panel over the
/// lower screen should have what it is about just above it, not a strip of ground between.
class ViewFraming : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> view;   ///< Its `lookAt` is moved; it stays as far from the view.
    engine::Ref<engine::SceneObject> subject;  ///< On the view's middle line, left to right.
    float fromBottom = 0.15f;                  ///< The subject's height on the screen, as a share of it.
    /// When shown, the subject stands this much above its top edge instead, as a share of the screen.
    engine::Ref<engine::UiRect> above;
    float overPanel = 0.03f;

    /// The height on the screen, as a share from the bottom, at which the subject is held now.
    float HeldAt() const;

private:
    void OnFrame() override;
};
