#include "game/marketing/GateCPI.h"

#include "engine/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/Layers.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

void GateCPI::OnEnable() {
    const int kind = int(gateEnumType);
    if (iconHolder && kind >= 0 && kind <= 11 && icon.HasIndex(kind)) iconHolder->sprite = icon[kind];
    const bool down = buffType == BuffType::Decrase;
    for (const Ref<MeshRenderer>& holder : gateColorHolder)
        holder->SetSharedMaterial(down ? gateNegativeMaterial : gatePositiveMaterial);
    if (insideMesh) insideMesh->SetSharedMaterial(down ? gateInsideNegative : gateInsidePositive);
}

void GateCPI::OnTriggerEnter(Collider& other) {
    Player& row = *GameManager::Instance().Player;
    if (other.Layer() == Layers::Player) {
        const int current = RosterIndex(SuperHeroType(WeaponManager::Instance().CurrentWeaponIndex()));
        if (buffType == BuffType::Decrase) {
            if (current == BadViewEntry) {
                row.Rebound(true);
            } else {
                row.HitGate(current == GoodViewEntry ? GateEnumType::BruntBadView : GateEnumType::BruntGoodView, 0);
            }
        } else {
            row.HitGate(current == BadViewEntry ? GateEnumType::BruntGoodView : gateEnumType, 0);
        }
    }
    // Whatever touched it, the hands lie down until the row joins them.
    row.CpiDispose();
}
