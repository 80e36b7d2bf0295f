/*
 * Shrinks every listed hand out of view, waits a moment, then pops the chosen one back to its
 * resting size, all in a coroutine that the public call starts. Both halves rely on the table of
 * resting scales.
 */
#include "game/marketing/HandSwitchMarketing.h"

#include "game/core/tweening/TweenExtension.h"

using namespace engine;

namespace Marketing::DIY {
namespace {

constexpr double HandSwapMilliseconds = 10;
constexpr float HandPopSeconds = 0.1f;

}  // namespace

void HandSwitchMarketing::OpenHand(int index) {
    RunAsync(SwitchTo(index));
}

Sequence HandSwitchMarketing::SwitchTo(int index) {
    // A hand caught halfway through its pop would otherwise keep the size it had then.
    if (_restScales.Count() != hands.Count()) {
        _restScales.clear();
        for (const Ref<SceneObject>& hand : hands) _restScales.push_back(hand->LocalScale());
    }
    for (int i = 0; i < hands.Count(); ++i) {
        tween::Kill(*hands[i]);
        hands[i]->SetLocalScale(_restScales[i]);
        TweenExtension::CloseBounce(*hands[i], 0, true);
    }
    co_await Milliseconds(HandSwapMilliseconds);
    // An index outside the list stops here, after the hands have been closed, so it serves to hide
    // them all.
    if (index < 0 || index >= hands.Count()) co_return;
    SceneObject& hand = *hands[index];
    tween::Kill(hand);
    hand.SetLocalScale(_restScales[index]);
    TweenExtension::Bounce(hand, HandPopSeconds, Ease::Linear);
}

}  // namespace Marketing::DIY
