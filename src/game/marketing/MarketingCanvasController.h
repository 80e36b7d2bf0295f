#pragma once

#include "engine/Core.h"
#include "engine/ui/Image.h"

class CanvasGroupTweener;

namespace Marketing::DIY {

/// Switches the panels of a customisation video, and fades the screen to black when the recording starts.
class MarketingCanvasController : public engine::Component {
public:
    float blackScreenFadeTime = 0;               ///< Seconds.
    engine::Ref<engine::Image> fadeScreenImage;  ///< Covers the screen.
    engine::List<engine::Ref<CanvasGroupTweener>> canvasGroupTweeners;

    /// Closes every panel, then opens that one.
    void Open(CanvasGroupTweener& tweener);
    void OnClickStart();
};

}  // namespace Marketing::DIY
