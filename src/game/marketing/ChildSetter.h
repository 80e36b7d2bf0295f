#pragma once

#include "engine/Core.h"

namespace Marketing {

/// Lines its children up in pairs across the road, one pair behind the other, for a shot of many things at once.
class ChildSetter : public engine::Component {
public:
    float startOffset = 5;  ///< World depth of the first pair.
    float offsetZ = 0;      ///< Half the depth between two pairs.

    /// Children 0 and 1 at x -1 and +1, then 2 and 3 further on, and so on; an odd last one stands alone at x -1.
    void Set();
};

}  // namespace Marketing
