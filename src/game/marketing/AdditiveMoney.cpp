/*
 * Shows a sum and starts its rise and fade together: the fade waits 0.5 s and takes 0.5 s, so both
 * end after 1 s.
 */
#include "game/marketing/AdditiveMoney.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void AdditiveMoney::SetAmount(int amount) {
    constexpr float Rise = 30, RiseSeconds = 1, FadeSeconds = 0.5f, FadeAfter = 0.5f;
    Amount = amount;
    if (_textTmp) _textTmp->text = fmt::format("+{}$", amount);
    tween::MoveY(Object(), Position().y + Rise, RiseSeconds);
    if (_textTmp) tween::Fade(*_textTmp, 0, FadeSeconds).Delayed(FadeAfter);
    if (_image) tween::Fade(*_image, 0, FadeSeconds).Delayed(FadeAfter);
}
