/*
 * On enabling, the gate dresses itself with the icon of its hero and the materials of its buff
 * type. When the runner enters, the look that the row wears at that moment decides, together with
 * the buff type, which switch is asked of the row.
 */
#include "game/marketing/GateCPI.h"

#include "engine/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/Layers.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

constexpr int LastIconGate = 11;
constexpr int GoodViewEntry = RosterIndex(SuperHeroType::BruntGoodView);
constexpr int BadViewEntry = RosterIndex(SuperHeroType::BruntBadView);

}  // namespace

void GateCPI::OnEnable() {
    const int kind = int(gateEnumType);
    // A kind outside 0 to 11, or one without a sprite in the list, leaves the holder's sprite as
    // it is.
    if (kind >= 0 && kind <= LastIconGate && iconHolder && icon.HasIndex(kind)) iconHolder->sprite = icon[kind];
    const bool harms = buffType == BuffType::Decrase;
    for (const Ref<MeshRenderer>& holder : gateColorHolder)
        holder->SetSharedMaterial(harms ? gateNegativeMaterial : gatePositiveMaterial);
    if (insideMesh) insideMesh->SetSharedMaterial(harms ? gateInsideNegative : gateInsidePositive);
}

void GateCPI::OnTriggerEnter(Collider& other) {
    Player& row = *GameManager::Instance().Player;
    if (other.Layer() == Layers::Player) {
        // Converted to a roster index like the two constants above, so that the comparisons below
        // are between like values.
        const int shown = RosterIndex(SuperHeroType(WeaponManager::Instance().CurrentWeaponIndex()));
        if (buffType == BuffType::Decrase) {
            if (shown == BadViewEntry) {
                row.Rebound(true);
            } else {
                row.HitGate(shown == GoodViewEntry ? GateEnumType::BruntBadView : GateEnumType::BruntGoodView, 0);
            }
        } else {
            // The bad view is turned good first, whatever hero the gate offers; any other look
            // gets the gate's own hero.
            row.HitGate(shown == BadViewEntry ? GateEnumType::BruntGoodView : gateEnumType, 0);
        }
    }
    row.CpiDispose();
}
