#pragma once

#include "engine/Core.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

/// The first screen: loads the game behind a progress bar, and holds it back until the advertising service is up.
class LoadingScene : public engine::Component {
public:
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _sliderText;
    engine::Ref<engine::SceneObject> _privacyPopup;
    engine::Ref<engine::SceneObject> _privacyPage;  ///< The game's own policy, for when no browser shows one.

    /// Opens the privacy policy in the browser, or the game's own page where there is no address to open.
    void ShowDataPrivacy();
    void AcceptPolicy();
    /// Child 0 of the container is the backdrop, an image, and child 1 the panel.
    void ShowPopup(engine::Ref<engine::SceneObject> container);
    void HidePopup(engine::Ref<engine::SceneObject> container);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Sequence Load();

    float _target = 0;  ///< The progress that the bar moves towards.
};
