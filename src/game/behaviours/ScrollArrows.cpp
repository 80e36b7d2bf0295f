#include "game/behaviours/ScrollArrows.h"

#include "engine/ui/UiRect.h"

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
