/*
 * Counts bullet hits down to zero, then moves a hand model onto the first weapon of the row. Init
 * sets the count and the shown model, each bullet takes one off, and SendUpgrade starts the
 * flight, whose end calls Land to apply the upgrade. The model index ties the steps together: it
 * picks the model, its material, the view given to the row and whether fever starts.
 */
#include "game/marketing/HandUpgradeGateCPI.h"

#include "engine/Physics.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/marketing/CpiFeverModeManager.h"
#include "game/marketing/GatePulse.h"
#include "game/pets/colouring/ColorSetter.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr Vec3 CrashOffset{0, 0, -1};
constexpr float GateCloseSeconds = 0.1f;

}  // namespace

void HandUpgradeGateCPI::Init(int value, int modelLevel) {
    _gateCount = float(value);
    gateModelIndex = modelLevel;
    if (_gateCountText) _gateCountText->text = fmt::format("{}", std::abs(value));
    // Hiding comes first: for level 0 both lines touch the same model, which must end up shown.
    if (!hands.empty()) SetActive(hands[0], false);
    if (hands.HasIndex(modelLevel)) SetActive(hands[modelLevel], true);
}

void HandUpgradeGateCPI::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Bullet) return;
    if (const Ref<Bullet> bullet = other.Object().Get<Bullet>()) bullet->OnHit();
    if (PrefabManager::Instance) PrefabManager::Instance->GetBridgeCrash(Position() + CrashOffset);
    PulseGate(*this, _scaleTween);
    _gateCount -= 1;
    if (_gateCountText) _gateCountText->text = fmt::format("{}", std::abs(RoundToInt(_gateCount)));
    // Equality makes this fire once: a gate started at 3 upgrades on the third hit, and later hits
    // take the count below zero.
    if (_gateCount == 0) SendUpgrade();
}

void HandUpgradeGateCPI::SendUpgrade() {
    const Player& row = *GameManager::Instance().Player;
    if (!hands.HasIndex(gateModelIndex) || row.WeaponCount() == 0) return;
    const Ref<SceneObject> view = hands[gateModelIndex]->Parent();
    if (const Ref<ColorSetter> layer = view->GetInChildren<ColorSetter>()) {
        const Ref<SkinnedMeshRenderer> skin = layer->Get<SkinnedMeshRenderer>();
        if (skin && _shineMaterials.HasIndex(gateModelIndex)) skin->SetSharedMaterial(_shineMaterials[gateModelIndex]);
    }

    // Parented before the tweens start, because they work in local space: zero then means the
    // weapon's own origin.
    view->SetParent(row.GetFirstWeapon()->Object());
    tween::RotateLocalTo(*view, {}, _animationDuration);
    tween::Scale(*view, Vec3(1), _animationDuration);
    tween::JumpLocal(*view, {}, _jumpPower, 1, _animationDuration).OnComplete(this, &HandUpgradeGateCPI::Land, view);
    TweenExtension::CloseBounce(Object(), GateCloseSeconds, true, false, 0);
}

void HandUpgradeGateCPI::Land(Ref<SceneObject> view) {
    Player& row = *GameManager::Instance().Player;
    CpiFeverModeManager& fever = CpiFeverModeManager::Instance();
    fever.IncreaseBulletNo();
    row.ShowLevelUpParticle();
    row.HitGate(GateEnumType::FireRate, _fireRateIncrease);
    row.SetCPIView(gateModelIndex);
    if (gateModelIndex == FeverLevel) fever.EnableFeverMode();
    SetActive(view, false);
}
