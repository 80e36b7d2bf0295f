#pragma once

#include "engine/Core.h"
#include "engine/ui/ScrollList.h"

/// Arrows beside a sideways list that say there is more of it that way, each shown while the list can still go on
/// towards its side.
class ScrollArrows : public engine::Component {
public:
    engine::Ref<engine::ScrollList> list;
    engine::Ref<engine::SceneObject> before, after;

private:
    void OnLateFrame() override;
};
