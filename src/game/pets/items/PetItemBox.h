#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CanvasGroupTweener;

/// What skips and closes a reveal: the pointer going down anywhere, this frame.
bool RevealTapped();

/// The panel that shows what a chest gave: after a moment its card pops in and flies up. One tap skips to the card in
/// place; the next closes the panel and brings the pets tab back.
class PetItemBox : public engine::Component {
public:
    engine::Ref<engine::Image> itemIcon, itemBg;
    engine::Ref<engine::Text> qualityText, itemNameText;
    engine::Ref<engine::Image> vfxImage;          ///< The glow, in the quality's colour.
    engine::Ref<engine::SceneObject> itemParent;  ///< The card that flies in.
    engine::Ref<engine::SceneObject> exitPoint;   ///< Where it starts.
    engine::Ref<engine::SceneObject> petsSection;
    engine::Ref<engine::Image> firstDrawIcon;
    engine::Ref<CanvasGroupTweener> tweener;
    float _waitOneSec = 1;
    bool hasSkip = false;  ///< The panel has closed.
    engine::Tween _moveTween, _bounceTween;
    bool _scaleCached = false;
    engine::Vec3 _initialScale{1};

    /// How far the card flies, in the panel's units.
    static constexpr float FlightHeight = 800;
    static constexpr float FlightSeconds = 0.5f, BounceSeconds = 0.3f;

    void InitalizePanel(engine::Sprite icon, std::string quality, std::string itemName, std::string categoryName,
                        engine::Color textColor, engine::Color bgColor, bool firstDraw);
    void CloseItemDrawPanel();

private:
    engine::Sequence Reveal(engine::Sprite icon, std::string quality, std::string itemName, std::string categoryName,
                            engine::Color textColor, engine::Color bgColor, bool firstDraw);
    engine::Sequence SkipWaiter();
    engine::Sequence CloseWaiter();
    void CardArrived();
    void ShowTexts(bool shown);

    engine::SequenceHandle _reveal;
};
