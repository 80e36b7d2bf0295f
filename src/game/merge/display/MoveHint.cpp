/*
 * Counts how long the board has been left alone and, past a patience limit, fades in a finger that
 * mimes one useful move. Each frame, OnFrame updates the idle time and passes the time beyond the
 * limit to Suggest, which picks a board move first and a purchase second. Mime turns that same
 * time into the finger's pose, so the gesture starts from its beginning whenever the hint appears.
 */
#include "game/merge/display/MoveHint.h"

#include "engine/Ui.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "game/core/data/DataManager.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeAdvice.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Selector.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/WeaponManager.h"
#include "game/tutorials/MenuTutorial.h"

using namespace engine;

namespace {

// A player who has won a second hero knows the board, and is given longer.
constexpr float NovicePatience = 0.7f, Patience = 6;
constexpr float DragSeconds = 1.7f, TapSeconds = 0.8f;

/// In the order of MergeAdvice::Purpose.
constexpr const char* Captions[] = {"Drag to merge!", "Drag it into a slot!", "Make room in the slot!"};

}  // namespace

void MoveHint::OnFrame() {
    // A tutorial's finger shows the way already.
    const bool busy =
        Input::PointerHeld() || !MergeManager::Instance().GetSelector()->TakesInput() || MenuTutorial::Running();
    _idleSeconds = busy ? 0 : _idleSeconds + Time::Delta();
    // Suggest runs only once this is positive, so no advice is sought while waiting. With a
    // patience of 6, 6.1 idle seconds give 0.1 here and an alpha of 0.5; the fade takes 0.2
    // seconds.
    const float shownFor = _idleSeconds - (DataManager::Instance().WeaponMaxIndex == 0 ? NovicePatience : Patience);
    group->alpha = shownFor > 0 && Suggest(shownFor) ? Clamp01(shownFor * 5) : 0;
}

bool MoveHint::Suggest(float seconds) {
    const MergeManager& board = MergeManager::Instance();
    if (const std::optional<MergeAdvice> move = AdviseMove()) {
        const Camera& camera = *board.GetSelector()->MergeCamera;
        Mime(Captions[int(move->purpose)], camera.WorldToScreenPoint(move->from->CrystalPosition()),
             camera.WorldToScreenPoint(move->to->CrystalPosition()), seconds);
        return true;
    }
    if (!board.CanBuyOutright()) return false;
    const bool gift = !DataManager::Instance().Gifts.empty();
    // Slots that hold the best that they take want nothing more, and a crystal bought for them only clutters the board.
    const auto wantsBetter = [](const Ref<Slot>& slot) { return slot->CurrentLevel() < slot->MaxLevel; };
    if (!gift && std::ranges::none_of(WeaponManager::Instance().CurrentSlots(), wantsBetter)) return false;
    // The same point goes in as both ends, which is how Mime knows to tap instead of drag.
    const Vec2 button = board.GetBuyButton()->Get<UiRect>()->LocalToScreen({92, 12});
    Mime(gift ? "Open your gift!" : "Buy a crystal!", button, button, seconds);
    return true;
}

void MoveHint::Mime(const char* text, Vec2 from, Vec2 to, float seconds) {
    // Runs from 0 to 1 and starts over: 2.55 seconds into a drag is 1.5 cycles, so phase 0.5.
    const float phase = Repeat(seconds / (from == to ? TapSeconds : DragSeconds), 1);
    const float pressed = SmoothStep(phase / 0.2f) * SmoothStep((0.95f - phase) / 0.2f);
    caption->text = text;
    // The finger travels between phases 0.2 and 0.72, after the press is complete and before the
    // release begins at 0.75.
    finger->SetPosition({Lerp(from, to, SmoothStep(InverseLerp(0.2f, 0.72f, phase))), 0});
    finger->SetLocalScale(Lerp(1.12f, 0.92f, pressed));
}
