#pragma once

#include "engine/Core.h"

/// A placeholder until the menu tutorials come: for now it only marks the merge and colour tutorials as seen, so that
/// nothing waits for them.
class TutorialHelper : public engine::Component {
private:
    void OnEnable() override;
};
