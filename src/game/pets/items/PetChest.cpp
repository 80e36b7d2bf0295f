/*
 * Plays a chest's opening and waits for taps. Open starts two sequences side by side: Opening
 * shakes the chest, then lifts the lid, while SkipWaiter jumps to the open state on a tap. Both
 * lead to CloseWaiter, which hides the chest and brings the tab bar back.
 */
#include "game/pets/items/PetChest.h"

#include "engine/animation/Springs.h"
#include "game/pets/items/PetItemBox.h"

using namespace engine;

void PetChest::Open() {
    SetActive(tabBar, false);
    Object().SetActive(true);
    StopSequences();
    _opening = Run(Opening());
    Run(SkipWaiter());
}

void PetChest::ShowEffects(bool shown) {
    SetActive(vfx, shown);
    SetActive(unboxVfx, shown);
}

Sequence PetChest::Opening() {
    ShowEffects(false);
    if (head) head->SetLocalRotation({});
    if (mainSpring) {
        // A radian a second: a wobble the eye catches.
        mainSpring->AddRotationVelocity(glm::degrees(Vec3{0, 0, 1}));
        mainSpring->AddScaleVelocity({1, 3, 1});
        mainSpring->AddPositionVelocity({1.2f, 1.2f, 1.2f});
    }
    co_await Seconds(_waitOneSec);
    ShowEffects(true);
    if (head) _headTween = tween::RotateLocal(*head, {LidDegrees, 0, 0}, LidSeconds, tween::Turn::AddLocal);
    if (mainSpring) mainSpring->AddScaleVelocity({0, 5, 0});
    co_await Seconds(_waitForHalf);
    co_await NextFrame();
    Run(CloseWaiter());
}

Sequence PetChest::SkipWaiter() {
    co_await Until(RevealTapped);
    // Stopped before the lid is set, or an early tap would let Opening turn it by another 60
    // degrees later.
    _opening.Stop();
    ShowEffects(true);
    _headTween.Kill();
    if (head) head->SetLocalAngles({LidDegrees, 0, 0});
    Run(CloseWaiter());
}

Sequence PetChest::CloseWaiter() {
    // Without this frame's wait, the tap that skipped would also close the chest.
    co_await NextFrame();
    co_await Until(RevealTapped);
    SetActive(tabBar, true);
    Object().SetActive(false);
}
