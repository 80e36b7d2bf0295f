#pragma once

#include "engine/Core.h"
#include "engine/ui/CanvasGroup.h"

/// Fades a panel in and out. It takes taps, or stops taking them, at once.
class CanvasGroupTweener : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool startOpen = false;

    void Open() { FadeTo(true); }
    void Close() { FadeTo(false); }
    void SetZero() { canvasGroup->alpha = 0; }

private:
    void OnFirstFrame() override {
        fadeTween.Kill();
        if (!startOpen) Close();
    }

    void FadeTo(bool open) {
        fadeTween.Kill();
        canvasGroup->interactable = canvasGroup->blocksPointer = open;
        fadeTween = engine::tween::Fade(*canvasGroup, open ? 1 : 0, 0.1f);
    }

    engine::Tween fadeTween;
};
