#pragma once

#include "engine/Core.h"
#include "engine/ui/ScrollList.h"

/// Arrows beside a sideways list that say there is more of it that way, each shown while the list can still go on
/// towards its side, and each turning the list that way by most of a view when tapped.
class ScrollArrows : public engine::Component {
public:
    engine::Ref<engine::ScrollList> list;
    engine::Ref<engine::SceneObject> before, after;

    void Before() { Turn(-1); }
    void After() { Turn(1); }

private:
    void OnLateFrame() override;
    void Turn(float direction);
};
