#pragma once

#include "engine/Core.h"

/// One row of the spider-bot army: lays its bots out from the middle outwards and leans the way the row before it
/// leans.
class SpiderBotRow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> followTransform;  ///< The row before it; none for the leader.
    float plusXAmount = 0, minusXAmount = 0;           ///< The next free slot on the right and on the left.
    float startPlusXAmount = 0, startMinusXAmount = 0;
    float increaseAmount = 0;  ///< The width of a slot.

    /// Puts every shown bot in its slot again, from the middle.
    void MoveBalls();
    void ResetAmounts() {
        plusXAmount = startPlusXAmount;
        minusXAmount = startMinusXAmount;
    }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};
