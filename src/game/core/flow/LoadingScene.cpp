/*
 * Loads the runner scene in the background while a bar follows its progress, and lets it open once
 * several conditions hold together. Load, a sequence begun on the first frame, writes the progress
 * into _target, and OnFrame moves the slider towards it. The privacy popup takes part too: while
 * it is active, Load keeps the scene held.
 */
#include "game/core/flow/LoadingScene.h"

#include "engine/render/Graphics.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/GameManager.h"
#include "game/services/ads/LinkOpener.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace {

// At this rate the slider covers 0.9 in 0.3 seconds.
constexpr float BarsPerSecond = 3;
constexpr float ProgressWhenBuilt = 0.9f;
constexpr float PrivacyPopupSeconds = 0.5f;
constexpr float PrivacyBackdropAlpha = 0.9f;
/// Past this a warm-up that has stalled no longer keeps the menu shut.
constexpr float MostSecondsWarming = 3;

}  // namespace

void LoadingScene::OnFirstFrame() {
    Run(Load());
}

void LoadingScene::OnFrame() {
    _slider->SetValue(MoveTowards(_slider->Value(), _target, BarsPerSecond * Time::Delta()));
}

Sequence LoadingScene::Load() {
    co_await NextFrame();
    const std::shared_ptr<SceneLoad> load = Scenes::Load(GameManager::RunnerSceneIndex);
    // Set before the loop's first wait, so the scene stays shut until the loop releases it.
    load->held = true;
    float warmedFor = 0;
    while (!load->isDone || !AnalyticsManager::Instance().MaxInitialized) {
        _target = load->progress;
        _sliderText->text = fmt::format("LOADING... {}%", FormatNumber(_target * 100, "0"));
        const bool beingRead = _privacyPopup && _privacyPopup->IsActiveSelf();
        // The menu's first frame would otherwise compile its shaders again, and stand still for it.
        const Graphics* graphics = TryUse<Graphics>();
        const bool warming = graphics && graphics->IsWarmingUp() && warmedFor < MostSecondsWarming;
        // Counts only from 0.9 on, so time spent loading does not use up the three seconds allowed
        // for warming.
        if (_target >= ProgressWhenBuilt) warmedFor += Time::UnscaledDelta();
        if (_target >= ProgressWhenBuilt && AnalyticsManager::Instance().MaxInitialized && !beingRead && !warming) {
            load->held = false;
            _slider->SetValue(_target);  // This picture stands still for as long as the game takes to start.
        }
        co_await NextFrame();
    }
}

void LoadingScene::ShowDataPrivacy() {
    if (!LinkOpener::OpenPrivacyAddress()) ShowPopup(_privacyPage);
}

void LoadingScene::AcceptPolicy() {
    Prefs::SetInt(PreferenceKeys::PrivacyAccepted, 1);
    // Load checks this popup on each pass, so hiding it lifts one of the conditions that hold the
    // scene.
    SetActive(_privacyPopup, false);
}

void LoadingScene::ShowPopup(Ref<SceneObject> container) {
    Image& backdrop = *container->Child(0).Get<Image>();
    // The clear backdrop and the zero-sized panel are set before the container is activated, so
    // the popup does not flash up at full size.
    backdrop.color.a = 0;
    tween::Fade(backdrop, PrivacyBackdropAlpha, PrivacyPopupSeconds);
    tween::Scale(container->Child(1).SetLocalScale(0), 1.0f, PrivacyPopupSeconds).Eased(Ease::OutBack);
    container->SetActive(true);
}

void LoadingScene::HidePopup(Ref<SceneObject> container) {
    container->SetActive(false);
}
