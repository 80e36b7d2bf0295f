#include "game/behaviours/ScrollArrows.h"

#include "engine/ui/UiRect.h"

namespace {

/// A tap moves the list by this share of the view, so that the item at the far edge stays in sight to follow.
constexpr float PageShare = 0.8f;

}  // namespace

void ScrollArrows::OnLateFrame() {
    if (!list || !list->content) return;
    // Within this much of an end, the list shows all that lies that way.
    constexpr float Slack = 0.02f;
    const engine::Ref<engine::UiRect> view = list->Get<engine::UiRect>();
    const bool scrolls = view && list->content->Width() > view->Width() + 1;
    const float progress = list->Progress().x;
    SetActive(before, scrolls && progress > Slack);
    SetActive(after, scrolls && progress < 1 - Slack);
}

void ScrollArrows::Turn(float direction) {
    if (!list || !list->content) return;
    const engine::Ref<engine::UiRect> view = list->Get<engine::UiRect>();
    if (!view) return;
    const float spare = list->content->Width() - view->Width();
    if (spare <= 0) return;
    const engine::Vec2 progress = list->Progress();
    const float to = std::clamp(progress.x + direction * PageShare * view->Width() / spare, 0.0f, 1.0f);
    list->ScrollTo({to, progress.y});
}
