#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

/// One hero on the hands tab.
class HandSocket : public engine::Component {
public:
    int WeaponIndex = 0;  ///< Also its place on the panel.
    engine::Sprite HandSprite;
    engine::Ref<engine::SceneObject> _selected;
    engine::Ref<engine::Image> _bg;  ///< Its parent is the look of a socket that is not chosen.
    engine::Sprite _activeBg, _lockedBg;
    engine::Ref<engine::Image> _lockPng;
    engine::Ref<engine::Image> _handPng;
    engine::Color _lockedColor;                  ///< Tints the picture while the hero is locked.
    engine::Ref<engine::Slider> progressSlider;  ///< The hero's experience bar; may be none.
    engine::Ref<engine::Text> expText;           ///< May be none.

    /// The experience that fills this hero's bar.
    int GetFullExpValue() const;
    /// The same together with that of all earlier heroes, and theirs alone.
    float TotalFullExp() const { return TotalFullExpMinusOne() + float(GetFullExpValue()); }
    float TotalFullExpMinusOne() const;
    /// How full the hero's bar is by the experience earned, from 0 to 1; 0 while it is locked.
    float Progress() const;
    void CheckProgress();
    /// Shows the experience earned toward this hero out of its own full amount. `value` is the running total at which
    /// its bar is full, as the panel passes it.
    void SetExpText(int value);

    void Unlock(bool unlock, bool selected);
    void UnSelect() { ShowSelected(false); }
    /// Chooses this hero, unless it is locked.
    void Switch();
    /// Unlocks the socket after this one, whose bar then starts empty.
    void OpenHand();

private:
    engine::Sequence FinishSwitch();
    void ShowSelected(bool selected);

    bool _isLocked = true;
};
