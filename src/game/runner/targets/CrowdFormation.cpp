/*
 * Counts the standing members late in each frame. A growing count spreads the crowd anew and
 * resizes its collider and shadow; a count that changed either way updates the badge.
 */
#include "game/runner/targets/CrowdFormation.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/runner/targets/Human.h"
#include "game/runner/targets/HumanGroup.h"

using namespace engine;

void CrowdFormation::OnLateFrame() {
    const auto isStanding = [this](const Ref<Human>& human) { return _crowd->IsMember(human) && !human->IsDead(); };
    const int standing = int(std::ranges::count_if(_crowd->humans, isStanding));
    // Deaths don't rearrange the crowd, so the survivors keep their places.
    if (standing > _shown) Arrange();
    if (standing != _shown) Show(standing);
}

/// Like the seeds of a sunflower, which lie evenly and never in lines.
void CrowdFormation::Arrange() {
    constexpr float GoldenShare = 0.381966f, Margin = 0.25f;
    const float count = float(_crowd->humans.Count());
    const float area = (count - 1) * _roomPerMember;
    // Eleven members need 2.4 square units. A circle of that area would have a radius of 0.87, so
    // the width stops at 0.85 and the length grows to 0.90.
    const float halfWidth = std::min(std::sqrt(area / Pi), _maxHalfWidth);
    const Vec3 reach{halfWidth, 0, halfWidth > 0 ? area / (Pi * halfWidth) : 0};
    const Vec3 center = _collider->center * Vec3(1, 0, 1);

    float seed = 0;
    for (const Ref<Human>& human : _crowd->humans) {
        const float turn = Repeat(seed * GoldenShare, 1);
        const Vec3 heading{Sine(turn), 0, -Sine(turn + 0.25f)};
        // The square root keeps the density even from the centre to the rim.
        human->Object().SetLocalPosition(center + heading * reach * std::sqrt((seed + 0.5f) / count));
        human->Animator().Play("Running", turn);
        ++seed;
    }
    _collider->size = {2 * (reach.x + Margin), _collider->size.y, 2 * (reach.z + Margin)};
    _shadow->SetLocalScale(reach + Vec3(2 * Margin, 1, 2 * Margin));
}

void CrowdFormation::Show(int standing) {
    _shown = standing;
    _shadow->SetActive(standing > 0);
    _badge->SetActive(standing > 0);
    if (standing == 0) return;
    _countText->text = std::to_string(standing);
    // Ends a pop that is still running before the next one starts.
    tween::Kill(*_badge);
    tween::Scale(_badge->SetLocalScale(1.35f), 1.0f, 0.18f);
}
