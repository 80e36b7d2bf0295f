/*
 * Brings the models of one weapon part in line with the saved grid cell. Reset loads the data,
 * pays experience for a newly reached level, turns the cell into a step and hands over to one of
 * three ways of showing it: nothing, all steps up to the saved one, or a single step. Models
 * change by scale tweens, by dissolves or by both, as the skip flags say. CurrentUpgrade carries
 * the shown model over to the next Reset, which needs it to know what to replace.
 */
#include "game/runner/hands/WeaponPart.h"

#include "engine/storage/Stores.h"
#include "game/behaviours/ExpCanvas.h"
#include "game/core/data/DataManager.h"
#include "game/runner/hands/HandDissolve.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

constexpr float SwapSeconds = 0.2f;
constexpr float SpiderBotScale = 0.2907392f;

bool IsSame(Vec3 a, Vec3 b) {
    return Distance(a, b) < 0.00001f;
}

/// The preference under the cell's id remembers the highest level that has been paid for.
void GrantExperience(GridData& cell) {
    // The preference decides whether anything is due, while the amount counts from the cell's
    // HighestLevel: going from 2 to 5 pays three times perSlotLevel. Writing the level back keeps
    // a repeated Reset from paying again.
    if (cell.Level <= Prefs::GetInt(cell.ID)) return;
    const int paidLevel = std::exchange(cell.HighestLevel, cell.Level);
    Prefs::SetInt(cell.ID, cell.Level);
    DataManager::Instance().HeroExperience +=
        float((cell.Level - paidLevel) * WeaponManager::Instance().Experience.perSlotLevel);

    const bool firstSlot = cell.ID.size() > 4 && cell.ID[4] == '1';
    ExpCanvas::Instance().PlayExpAnim(firstSlot);
}

Tween Grow(SceneObject& model, Vec3 scale, float seconds) {
    // The scale drops to zero as soon as the tween is built, not when it starts to play.
    return tween::Scale(model.SetLocalScale(0), scale, seconds).Eased(Ease::OutBack);
}

Tween ShrinkAway(SceneObject& model, float seconds) {
    return tween::Scale(model, 0, seconds).Eased(Ease::InBack);
}

}  // namespace

void WeaponPart::GetScales() {
    if (SkipUpgrades) return;
    UpgradeScales.clear();
    for (const Ref<SceneObject>& model : Upgrades) {
        // A zero scale would be recorded as the full size and the model would never grow back, so
        // it is replaced first.
        if (model && IsSame(model->LocalScale(), {})) {
            model->SetLocalScale(model->NameContains("SpiderBot") ? SpiderBotScale : 1);
        }
        // A missing model still gets an entry, which keeps the indices equal to those of Upgrades.
        UpgradeScales.push_back(model ? model->LocalScale() : Vec3());
    }
}

void WeaponPart::Reset(bool playAnimation) {
    // The clamp below needs at least one model, as its upper bound would otherwise fall under -1.
    if (SkipUpgrades || Upgrades.empty()) return;
    DataManager& data = DataManager::Instance();
    data.LoadData();
    GridData* cell = data.GridData.Find([this](const GridData& saved) { return saved.ID == GridId; });
    if (cell) GrantExperience(*cell);
    if (UpgradeScales.empty()) GetScales();

    // A save may name a step that this hand does not have.
    const int savedStep = cell ? std::clamp(cell->UpgradeIndex, -1, Upgrades.Count() - 2) + 1 : -1;
    // UpgradeIndex counts from the first upgrade, so it is shifted by one past the bare look: with
    // four models, -1 gives step 0 and 7 is clamped to 2 and gives step 3. Without a cell,
    // savedStep stays -1, which lies below every index, while step falls back to 0.
    const int step = cell && cell->Level >= 1 ? savedStep : 0;
    const float seconds = playAnimation ? SwapSeconds : 0;
    if (!Upgrades[step]) {
        ShowNothing();
    } else if (Cumulative) {
        ShowUpTo(savedStep, step, seconds);
    } else {
        ShowOnly(step, seconds);
    }
    CurrentUpgrade = Upgrades[step];
}

void WeaponPart::ShowNothing() {
    for (const Ref<SceneObject>& model : Upgrades) {
        if (model) Shrink(*model, SwapSeconds);
    }
    for (const Ref<HandDissolve>& dissolve : _handDissolve) {
        if (dissolve) skipDissolve ? dissolve->DefaultDissolve() : dissolve->Hide();
    }
}

void WeaponPart::ShowUpTo(int lastStep, int step, float seconds) {
    for (int i = 0; i < Upgrades.Count(); ++i) {
        const Ref<SceneObject> model = Upgrades[i];
        if (!model) continue;
        if (i > lastStep) {
            Shrink(*model, seconds);
            continue;
        }
        // Has to be asked before the model is activated, since only a model that was off dissolves
        // in.
        if (!model->IsActiveSelf() && DissolveAt(step)) DissolveIn(i);
        model->SetActive(true);
        if (!skipScale && !IsSame(model->LocalScale(), UpgradeScales[i])) Grow(*model, UpgradeScales[i], seconds);
    }
}

void WeaponPart::ShowOnly(int step, float seconds) {
    const Ref<SceneObject> next = Upgrades[step], previous = CurrentUpgrade;
    if (!next->IsActiveSelf()) DissolveIn(step);
    next->SetActive(true);
    if (next == previous) return;

    if (!skipScale && !previous) {
        Grow(*next, UpgradeScales[step], seconds);
    } else if (!skipScale) {
        const Tween swap = tween::Chain(*next).Then(ShrinkAway(*previous, seconds));
        // Building Grow already shrinks the new model to zero, so it stays out of sight until the
        // old one has gone.
        swap.Then(Grow(*next, UpgradeScales[step], seconds));
        if (skipDissolve) swap.ThenCall(previous, &SceneObject::SetActive, false);
    }
    if (previous && !skipDissolve && !_handDissolve.empty()) SwapDissolves(Upgrades.IndexOf(previous), step);
}

void WeaponPart::SwapDissolves(int from, int to) {
    SetActive(Upgrades, false);
    // The old dissolve object must be active here, because DisableEnable ignores an inactive one.
    SetActive(DissolveAt(from), true);
    SetActive(DissolveAt(to), true);
    if (from < to) DissolveIn(to);
    if (const Ref<HandDissolve> old = DissolveAt(from)) {
        old->Hide();
        old->DisableEnable(false, bool(DissolveAt(0)));
    }
}

void WeaponPart::DissolveIn(int step) {
    // It waits its turn only where there is a bare look to dissolve away first.
    if (!skipDissolve && DissolveAt(step)) DissolveAt(step)->Show(bool(DissolveAt(0)));
}

void WeaponPart::Shrink(SceneObject& model, float seconds) const {
    if (skipScale) return;
    const Tween shrink = ShrinkAway(model, seconds);
    // With dissolves in use, switching off is left to HandDissolve.
    if (skipDissolve) shrink.OnComplete(model, &SceneObject::SetActive, false);
}

Ref<HandDissolve> WeaponPart::DissolveAt(int step) const {
    return _handDissolve.HasIndex(step) ? _handDissolve[step] : nullptr;
}
