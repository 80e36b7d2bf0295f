/*
 * Each frame projects the boss part plus the offset to the viewport and places the element there
 * on its canvas.
 */
#include "game/marketing/FollowObjectUI.h"

#include "engine/Physics.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/marketing/Boss.h"

using namespace engine;

void FollowObjectUI::OnFirstFrame() {
    mainCamera = Camera::Main();
}

void FollowObjectUI::OnFrame() {
    if (!uiElement || !Boss::instance || !mainCamera) return;
    const Vec3 at = Boss::instance->bodyColliders[index]->Position() + offset;
    const Vec3 viewport = mainCamera->WorldToViewportPoint(at);
    const Vec2 size = uiElement->GetInParent<Canvas>()->Get<UiRect>()->Size();
    // Viewport coordinates start at a corner, anchored ones here at the centre: 0.75 of a width of
    // 1000 gives 750 - 500 = 250.
    uiElement->SetAnchoredPosition({viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2});
}
