#pragma once

#include "engine/core/System.h"
#include "engine/ui/paint/UiPainter.h"
#include "engine/ui/system/PointerRouter.h"
#include "engine/ui/system/Survey.h"

namespace engine {

class Text;

/// Knows the enabled canvases and texts; each frame it hands them the pointer, lays them out and has them painted.
class Interface : public System {
public:
    Interface();
    ~Interface() override;

    List<Canvas*> canvases;
    List<Text*> worldTexts;  ///< Those that were on no canvas when they were enabled.

    void Run(Stage stage) override;
    void OnPause(bool paused) override;
    void LayOut();
    /// Walks the canvases as they are now.
    const Survey& TakeSurvey();
    const PointerRouter& Router() const { return _router; }

private:
    Survey _survey;
    PointerRouter _router;
    UiPainter _painter{*this};
    Vec2 _screenSize;  ///< At the last layout.
};

}  // namespace engine
