/*
 * Each late frame compares the cell's crystal and the selector's two grids with what was
 * remembered from the frame before, and derives size, light, number and markers from that. Landing
 * is not reported by an event: it is noticed when the crystal differs from `_lying`.
 */
#include "game/merge/display/CellFeedback.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Selector.h"

using namespace engine;

namespace {

/// The share of the way to a new size or colour that is covered in a second.
constexpr float Briskness = 18;

float Beat() {
    return std::sin(Time::Now() * 11);
}

}  // namespace

void CellFeedback::OnCreate() {
    _cell = Get<GridPart>();
}

void CellFeedback::OnLateFrame() {
    const Ref<Chest> crystal = _cell->Chest();
    const bool lifted = selector->FirstGrid() == _cell;
    if (crystal) Animate(*crystal);
    // Must follow `Animate`, which still needs last frame's value. Storing none while lifted makes
    // a crystal that is put back on its own cell count as landing too.
    _lying = lifted ? nullptr : crystal;

    // Dragged onto its twin, a crystal's number would run into the twin's; its look tells its level meanwhile.
    if (_unnumbered && _unnumbered != crystal)
        SetActive(std::exchange(_unnumbered, nullptr)->_levelTextContainer, true);
    if (crystal) SetActive(crystal->_levelTextContainer, !lifted);
    // Remembered so that the number can be shown again once the crystal has left this cell, where
    // the line above no longer reaches it.
    if (lifted) _unnumbered = crystal;

    light->color = Lerp(light->color, LightWanted(), Briskness * Time::Delta());
    SetActive(whileEmpty, !crystal || lifted);
    SetActive(whileFull, crystal && crystal->Level() >= _cell->MaxLevel());
}

Ref<Chest> CellFeedback::Carried() const {
    const Ref<GridPart> source = selector->FirstGrid();
    return source && source != _cell ? source->Chest() : nullptr;
}

bool CellFeedback::WouldTake(const Chest& crystal) const {
    // An occupied cell takes only a crystal of equal level.
    if (!_cell->IsEmpty()) return _cell->Chest()->Level() == crystal.Level();
    return _cell->IsValid(crystal.Level()) && !MergeManager::Instance().IsOfferedOn(*_cell);
}

Color CellFeedback::LightWanted() const {
    const Ref<Chest> carried = Carried();
    // Only the alpha goes to 0, so the light fades out in the colour it had.
    if (!carried) return light->color.WithAlpha(0);
    const bool takes = WouldTake(*carried), gains = takes && (_cell->HasSlot() || !_cell->IsEmpty());
    // While the drag is over another cell, only cells where the drop gains something pulse, with
    // alpha between 0.40 and 0.70. A plain empty cell stays dark until the crystal is over it.
    if (selector->SecondGrid() != _cell) return welcome.WithAlpha(gains ? 0.55f + 0.15f * Beat() : 0);
    return gains ? welcome : takes ? Color{}.WithAlpha(0.3f) : refusal.WithAlpha(0.7f);
}

void CellFeedback::Animate(Chest& crystal) {
    const bool lifted = selector->FirstGrid() == _cell;
    _sinceLanding += Time::Delta();
    // The new crystal starts from normal size with the bounce timer at zero, so nothing of the
    // last one's swelling carries over.
    if (!lifted && _lying != Ref(crystal)) {
        _sinceLanding = 0;
        _swell = 1;
        for (const Ref<ParticleSystem>& system : tinted) system->settings.startColor = crystal.Color.Lighter(0.25f);
    }

    const Ref<Chest> carried = Carried();
    const float wanted = lifted ? 1.35f : carried && WouldTake(*carried) ? 1.12f + 0.08f * Beat() : 1;
    _swell = Lerp(_swell, wanted, Briskness * Time::Delta());

    // The bounce dies away exponentially. At landing, with `_swell` at 1, wobble and squash are
    // 0.45 and size is 1.27, so the crystal is about 1.56 wide and 0.98 high; half a second later
    // wobble is below 0.02.
    const float wobble = 0.45f * std::exp(-7 * _sinceLanding);
    const float squash = wobble * std::cos(24 * _sinceLanding), size = _swell + 0.6f * wobble;
    crystal.Crystal()->SetLocalScale(size * Vec3(1 + 0.5f * squash, 1 - 0.5f * squash, 1));
}
