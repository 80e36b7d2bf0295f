#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class Button;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

/// A button that pays a reward for one or more videos, or for a ticket in place of each. It reads "Loading" beside a
/// spinner until either can be had. A subclass says what is paid; one that overrides a step calls this one's too.
class RewardedButton : public engine::Component {
public:
    int _minRequiredAd = 1;
    engine::Ref<engine::Button> _rewardedAdButton;  ///< Its object's own, when none is given.
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  ///< An icon in the world, which takes the place of `_icon`.
    std::string _placement;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::SceneObject> _shine;                     ///< Shown while the button can be used.
    engine::Sprite _loadingSprite, _videoSprite, _skipItSprite;  ///< AdManager's serve for those left out.
    bool _disabled = false;
    bool _showConfetti = false;
    bool _addParenthesesToText = true;  ///< Around the count of videos.
    bool _dontUseSkipit = false;

    virtual void RewardPlayer() = 0;
    /// Counts one video or ticket, and pays when there have been enough.
    virtual void AdWatched();
    virtual void OnRewardedButtonClicked();

    /// Refreshes the button; `status` tells whether a video is ready.
    void SetClickable(bool status);
    /// Takes effect at the next refresh.
    void SetDisabled(bool status) { _disabled = status; }
    void RefreshText();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnFrame() override;

    /// Whether a click would be paid for with a ticket.
    bool _skipIt() const;

    bool _ready = false;

private:
    /// When they have been, it also starts the count again.
    bool _allAdsWatched();
    void ShowIcon();

    std::string _startText;
    bool _showsTicket = false;
    int _currentAd = 1;  ///< The number of the next video needed.
};
