#pragma once

#include "engine/render/effects/LineRenderer.h"
#include "game/marketing/CpiManager.h"

/// In marketing mode, gives a line the colour that the scene has chosen for webs.
class ChangeMaterialColor : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> _lineRenderer;

private:
    void OnCreate() override {
        const CpiManager& marketing = CpiManager::Instance();
        if (marketing.CpiModeActive) _lineRenderer->SetColor(marketing.SpiderWebColor);
    }
};
