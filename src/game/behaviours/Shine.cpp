/*
 * Measures a path from left to right once, on the first frame, then moves along it by a timer that
 * each switch on or off resets.
 */
#include "game/behaviours/Shine.h"

#include "engine/ui/UiRect.h"

using namespace engine;

void Shine::OnFirstFrame() {
    constexpr float Margin = 10;
    // Far enough to clear the edge: widths 300 and 100 give 200 + 10 = 210 either side.
    const float reach = (mainRectTransform->Width() + Get<UiRect>()->Width()) / 2 + Margin;
    const float y = Object().LocalPosition().y, z = mainRectTransform->Object().LocalPosition().z;
    startPosition = {-reach, y, z};
    endPosition = {reach, y, z};
    Object().SetLocalPosition(startPosition);
}

void Shine::Animated(bool isAnimated) {
    animated = isAnimated;
    currentTime = 0;
    Object().SetLocalPosition(startPosition);
}

void Shine::OnFrame() {
    if (!animated) return;
    currentTime += Time::Delta();
    if (currentTime > timeOfTravel + waitDuration) currentTime = 0;
    Object().SetLocalPosition(Lerp(startPosition, endPosition, currentTime / timeOfTravel));
}
