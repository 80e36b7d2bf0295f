/*
 * Lets the player pick a hero from the panel's list and seat it on a stand. The choice lives in
 * the shared panel as an index, so selecting one socket first clears all the others. Seating takes
 * a hand from the pool, lists it on the panel and switches off the socket's button, which the
 * frame update then shows as dimmed.
 */
#include "game/city/IdleHandSocket.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

constexpr Color Unselected{1, 1, 1, 1}, Selected{0, 1, 0, 1};
constexpr Vec3 OnStand{0, 1, 0};
constexpr float StandScale = 3;
/// Of the outline and the picture of a hero who cannot be chosen now.
constexpr float DimmedAlpha = 0.5f;

// An index of -1 means that no hero is selected.
void ClearSelection(SpecialMissionPanel& panel) {
    for (const Ref<IdleHandSocket>& socket : panel.IdleHandSocketList) socket->BgImageOutline->color = Unselected;
    panel.lastHeroIndex = -1;
}

}  // namespace

void IdleHandSocket::PlaceHero() {
    SpecialMissionPanel& panel = *SpecialMissionPanel::Instance;
    ClearSelection(panel);
    BgImageOutline->color = Selected;
    panel.lastHeroIndex = heroIndex;
}

void IdleHandSocket::GetFreeSeat(SceneObject& standPlace) {
    SpecialMissionPanel& panel = *SpecialMissionPanel::Instance;
    if (standPlace.ChildCount() == 0) {
        Button->interactable = false;  // Each hero takes one stand.
        const Ref<Hand>& hero = WeaponManager::Instance().Weapons()[heroIndex].Weapon;
        Hand& hand = *LevelManager::Instance().GetOrAddPool(hero->Object()).Get().Get<Hand>();
        // The two lists grow together, so the same position in both belongs to the same hero.
        panel.CurrentHands.push_back(hand);
        panel.CurrentHeroIndexes.push_back(heroIndex);
        hand.ResetUpgrades();
        hand.ResetColors(true);
        // The local values are relative to the stand, so the parent is set first.
        hand.Object().SetParent(standPlace).SetLocalPosition(OnStand).SetLocalScale(StandScale).SetLocalRotation({});
    }
    // Runs for a taken stand too, so a tap on one only drops the selection.
    ClearSelection(panel);
}

void IdleHandSocket::OnFrame() {
    const float alpha = Button->interactable ? 1 : DimmedAlpha;
    // Selecting and clearing write whole colours with an alpha of 1, so the dimming is put back
    // each frame.
    for (const Ref<Image>& image : {BgImageOutline, HeroImage}) {
        if (image) image->color.a = alpha;
    }
}
