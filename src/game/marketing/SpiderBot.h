#pragma once

#include "engine/Core.h"

class SpiderBotRow;

/// One bot of a spider-bot row. It grows in when it is shown and takes the next free slot of its row when told to.
class SpiderBot : public engine::Component {
public:
    engine::Ref<SpiderBotRow> parentObj;
    float _startScale = 0.05f;
    float _endScale = 0.2f;
    engine::Ref<engine::SceneObject> _destroyParticle;  ///< A pooled template, or none.

    /// Slides to the slot that its place among its siblings gives it: 0, then +1, -1, +2, -2 ... slot widths.
    void Move();

private:
    void OnEnable() override;
    void OnDisable() override;
};
