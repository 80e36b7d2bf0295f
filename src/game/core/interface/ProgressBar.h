#pragma once

#include "engine/Core.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Shows the level's number and how far the row has come.
class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _player;
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<engine::Text> _levelText;
    /// How far the row runs to fill the bar, for a scene whose run ends short of the level's own finish; 0 keeps the
    /// level's distance.
    float finishDistance = 0;

    void Refresh() { Object().SetActive(true); }
    void SetLevel(int level);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    int _currentLevel = 0;
    float _finishDistance = 0;
};
