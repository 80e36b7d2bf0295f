#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/flow/GameManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/popups/PopUpManager.h"

// GameManager's work for the interface: popups, celebrations, the network check and the screen's size.

using namespace engine;

namespace {

constexpr float PopupSeconds = 0.5f;
/// Shorter, and shrinking from the start: taps go through a popup as soon as it is told to close, so it must not
/// look open for long after.
constexpr float ClosingSeconds = 0.3f;
constexpr float BackdropAlpha = 0.8f;
constexpr float ConfettiSeconds = 3;
constexpr float SmallestTabletInches = 6.5f;
/// How soon after a finger came down it may still be tapping: a quick tap, or the next of a few.
constexpr float TappingSeconds = 0.4f;

/// Fades a popup's backdrop in from nothing, or out. Gives no tween when there is nothing on it to fade.
Tween FadeBackdrop(SceneObject& backdrop, bool in) {
    const auto fade = [in](Component& owner, float& alpha) {
        tween::Kill(owner);  // A hide that is still running would close the popup being shown.
        if (in) alpha = 0;
        return tween::Field(owner, alpha, in ? BackdropAlpha : 0, in ? PopupSeconds : ClosingSeconds).Unscaled();
    };
    if (const auto image = backdrop.Get<Image>()) return fade(*image, image->color.a);
    if (const auto group = backdrop.Get<CanvasGroup>()) return fade(*group, group->alpha);
    return {};
}

/// A popup that is going away lets every tap through from the moment it is told to, backdrop and all: a second tap
/// would otherwise close it, or pay, twice, and the control under it would stay covered while it fades.
void SetTakesTaps(SceneObject& container, bool takesTaps) {
    CanvasGroup& group = container.GetOrAdd<CanvasGroup>();
    group.interactable = takesTaps;
    group.blocksPointer = takesTaps;
}

/// Whether this is a popup that has been shown and not yet told to close.
bool IsOpenPopup(Ref<SceneObject> container) {
    if (!container || !container->IsActive()) return false;
    const Ref<CanvasGroup> group = container->Get<CanvasGroup>();
    return group && group->interactable;
}

Sequence ActivateAtEndOfFrame(Ref<SceneObject> object) {
    co_await EndOfFrame();
    object->SetActive(true);
}

void Report(std::string_view action, const SceneObject& container, std::optional<float> seconds) {
    AnalyticsManager::Instance().SendDesignEvent(fmt::format("{}:{}", action, container.Name()), seconds);
}

}  // namespace

void GameManager::OpenPopup(Ref<SceneObject> container, bool atOnce) {
    _uiTimerDict[container] = Time::Now();
    Report("ShowPopup", *container, SecondsShown(container));

    const Tween fade = FadeBackdrop(container->Child(0), true);
    SceneObject& panel = container->Child(1);
    tween::Kill(panel);
    panel.SetLocalScale(0);
    SetTakesTaps(*container, true);
    const Tween grow = tween::Scale(panel, 1.0f, PopupSeconds).Eased(Ease::OutBack).Unscaled();
    if (atOnce) {
        fade.Complete();
        grow.Complete();
    }

    container->SetActive(true);
    PopupActive = true;
}

void GameManager::HidePopup(Ref<SceneObject> container) {
    PopUpManager::OnPopUpClosed.Raise();
    Report("HidePopup", *container, SecondsShown(container));

    FadeBackdrop(container->Child(0), false).OnComplete(container, &SceneObject::SetActive, false);
    SceneObject& panel = container->Child(1);
    tween::Kill(panel);
    SetTakesTaps(*container, false);
    tween::Scale(panel, 0.0f, ClosingSeconds).Unscaled();

    // Another may lie under it or over it.
    PopupActive = std::ranges::any_of(_uiTimerDict, [](const auto& shown) { return IsOpenPopup(shown.first); });
}

bool GameManager::IsPointerFree() {
    // In the frame of a release, too: what opens before the click is handed out would take it.
    const Input::PointerState pointer = Input::InterfacePointer();
    return !pointer.held && !pointer.released && Input::SecondsSincePress() >= TappingSeconds;
}

void GameManager::ShowPopupWhenFree(Ref<SceneObject> container) {
    if (IsPointerFree()) return ShowPopup(container);
    Run(ShowPopupOncePointerFree(container));
}

Sequence GameManager::ShowPopupOncePointerFree(Ref<SceneObject> container) {
    co_await Until(&GameManager::IsPointerFree);
    if (!IsGameInProgress()) ShowPopup(container);
}

void GameManager::ShowObject(Ref<SceneObject> container) {
    _uiTimerDict[container] = Time::Now();
    Report("ShowObject", *container, std::nullopt);
    container->SetActive(true);
}

void GameManager::HideObject(Ref<SceneObject> container) {
    Report("HideObject", *container, SecondsShown(container));
    container->SetActive(false);
}

std::optional<float> GameManager::SecondsShown(Ref<SceneObject> container) const {
    const auto shown = _uiTimerDict.find(container);
    if (shown == _uiTimerDict.end()) return std::nullopt;
    return Time::Now() - shown->second;
}

void GameManager::ShowCountrySelect(Ref<Image> flag) {
    PlayerCountryImage = flag;
    const bool overLeaderboard = InGameLeaderboardCanvas && InGameLeaderboardCanvas->IsActive();
    ShowPopup(overLeaderboard ? CountrySelectionInGamePopup : CountrySelectionPopup);
}

void GameManager::ShowConfetti() {
    SetActive(ConfettiParticle, true);
    SetActive(ConfettiParticle2, true);
    Schedule(ConfettiSeconds, &GameManager::HideConfetti);
}

void GameManager::HideConfetti() {
    SetActive(ConfettiParticle, false);
    SetActive(ConfettiParticle2, false);
}

void GameManager::BurstAtPointer(Ref<SceneObject> burst) {
    // Off and on again, so that one still playing starts over.
    burst->SetActive(false).SetPosition({Input::PointerPosition(), 0});
    Run(ActivateAtEndOfFrame(burst));
}

bool GameManager::CheckNetwork() {
    if (NetworkPopups.empty()) return true;
    SetActive(NetworkPopups, !App::IsOnline());
    return App::IsOnline();
}

float GameManager::DeviceDiagonalSizeInInches() {
    return glm::length(Screen::Size() / Screen::Dpi());
}

bool GameManager::IsTablet() const {
    const Int2 pixels = Screen::Size();
    return DeviceDiagonalSizeInInches() > SmallestTabletInches &&
           std::max(pixels.x, pixels.y) < 2 * std::min(pixels.x, pixels.y);
}
