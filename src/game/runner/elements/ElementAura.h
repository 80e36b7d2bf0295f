#pragma once

#include "game/runner/elements/ElementModeManager.h"

/// Dresses its object in the run's element.
class ElementAura : public engine::Component {
public:
    engine::List<engine::Ref<engine::SceneObject>> looks;  ///< Fire, ice, lightning.

private:
    void OnLateFrame() override {
        const ElementModeManager& element = ElementModeManager::Instance();
        const int shown = element.IsInElementMode() ? element.ElementLevel() - 1 : -1;
        for (int i = 0; i < looks.Count(); ++i) looks[i]->SetActive(i == shown);
    }
};
