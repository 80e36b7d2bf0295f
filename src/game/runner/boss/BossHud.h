#pragma once

#include "engine/Core.h"

class Player;
class VoxelBoss;

namespace engine {
class Image;
class Text;
class UiRect;
}  // namespace engine

/// The run's screen once the row stands before the boss: what is left of it, and what the player is to do.
class BossHud : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _healthBar;
    engine::Ref<engine::SceneObject> _progressBar;  ///< The level's, which makes way for it.
    engine::Ref<engine::Text> _title, _healthText;
    engine::Ref<engine::Image> _health;
    engine::Ref<engine::Image> _lostHealth;  ///< Trails behind, to show what a hit has taken.
    engine::Ref<engine::SceneObject> _holdHint, _releaseHint, _defeatBanner;
    engine::Ref<engine::SceneObject> _letGoHint;     ///< In the hold hint's place while a press from the run goes on.
    engine::Ref<engine::SceneObject> _holdFinger;    ///< Taps in the air when nobody has touched for a while.
    engine::Ref<engine::Text> _releaseText;          ///< Says how many shots letting go fires.
    engine::Ref<engine::Text> _shotsLeft;            ///< While the volley goes on.
    engine::Ref<engine::SceneObject> _resultBanner;  ///< Once it has gone, unless the boss fell.
    engine::Ref<engine::Text> _result;
    engine::Ref<engine::UiRect> _sights;  ///< Kept over the aim marker.

private:
    void OnLateFrame() override;
    void OnDisable() override { ShowBar(false); }
    void ShowBar(bool shown);
    void ShowHealth(float share);
    /// Counts the volley down, then says what it came to.
    void FollowVolley(const Player& row, bool aiming);
    void Nudge(bool waiting);

    int _shownPercent = -1;
    bool _aimed = false;       ///< At this stop of the row.
    int _volleyShots = 0;      ///< Of the whole row, as the release hint last said.
    float _sinceLastShot = 0;  ///< Seconds.
    int _toldDown = -1;        ///< The share down that the result line says, so that it is written once for each.
    float _waited = 0;         ///< Seconds that the hold hint has shown without a touch.
    engine::Tween _tap;
    engine::Vec3 _fingerHome;
};
