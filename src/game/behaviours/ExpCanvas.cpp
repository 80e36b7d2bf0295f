#include "game/behaviours/ExpCanvas.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

constexpr float RiseSeconds = 2.5f, FadeSeconds = 0.75f;
/// In the badge's own units: far enough to be seen going up, and over the crystal all the way, since above it the
/// card names the slot.
constexpr float RiseHeight = 2;
/// From the slot's middle, in the world: a little left, as the words stand right of the star.
constexpr Vec3 StartOffset{-0.5f, 0.1f, 0};

void ShowAndFade(Graphic& graphic) {
    tween::Kill(graphic);
    graphic.color.a = 1;
    tween::Fade(graphic, 0, FadeSeconds).Delayed(RiseSeconds - FadeSeconds);
}

}  // namespace

void ExpCanvas::PlayExpAnim(bool firstSlot) {
    if (texts.empty()) return;
    const Slot& slot =
        *WeaponManager::Instance().Weapons()[DataManager::Instance().WeaponIndex].Slots[firstSlot ? 0 : 1];
    SceneObject& badge = image->Object();
    badge.Parent()->SetPosition(slot.Position() + StartOffset);

    tween::Kill(badge);
    badge.SetLocalScale(0.5f).SetLocalPosition({});
    tween::MoveLocalY(badge, RiseHeight, RiseSeconds).OnComplete(this, [this] { image->Object().SetLocalScale(0); });
    ShowAndFade(*image);
    for (const Ref<Text>& text : texts) ShowAndFade(*text);
}
