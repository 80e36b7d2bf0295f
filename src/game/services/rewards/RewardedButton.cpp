/*
 * Turns a click into a reward by way of a ticket or a video. SetClickable settles whether the
 * button is ready and redraws shine, icon and label; it runs on enabling, when an ad has loaded,
 * and from OnFrame when tickets or readiness have changed. A click spends a ticket or asks for a
 * video, both lead to AdWatched, and that calls the subclass's RewardPlayer once the count is
 * full.
 */
#include "game/services/rewards/RewardedButton.h"

#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace {

constexpr float SpinnerDegreesPerSecond = 160;
// Of an icon in the world.
constexpr float TicketScale = 60, VideoScale = 200;

const Sprite& Either(const Sprite& own, const Sprite& usual) {
    return own ? own : usual;
}

}  // namespace

void RewardedButton::OnCreate() {
    // Kept because RefreshText overwrites the label with "Loading" or adds a count to it.
    if (_text) _startText = _text->text;
    if (!_rewardedAdButton) _rewardedAdButton = Get<Button>();
    _rewardedAdButton->onClick.Join(this, &RewardedButton::OnRewardedButtonClicked);
}

void RewardedButton::OnFirstFrame() {
    Services::Advertising().EventsOf(AdFormat::Rewarded).loaded.Join(this, &RewardedButton::SetClickable, true);
}

void RewardedButton::OnEnable() {
    SetClickable(AdManager::Instance().IsRewardedAdReady());
}

void RewardedButton::OnFrame() {
    // Tickets come and go elsewhere while the button shows.
    if (_showsTicket != _skipIt()) SetClickable(AdManager::Instance().IsRewardedAdReady());
    // Past this point the button is still waiting: it spins its icon and asks again each frame, so
    // it does not hang on the loaded event alone.
    if (_ready) return;
    const Quat turn = AngleAxis(SpinnerDegreesPerSecond * Time::Delta(), -axis::Forward);
    if (_icon) _icon->Object().TurnLocal(turn);
    if (_spriteRenderer) _spriteRenderer->Object().TurnLocal(turn);
    if (AdManager::Instance().IsRewardedAdReady()) SetClickable(true);
}

bool RewardedButton::_skipIt() const {
    return !_dontUseSkipit && SkipItManager::Instance().Amount() > 0;
}

void RewardedButton::SetClickable(bool status) {
    _showsTicket = _skipIt();
    // A ticket makes the button ready even when no video is.
    _ready = status || _showsTicket;
    SetActive(_shine, _ready);
    // Disabling stops clicks only; shine, icon and label still follow _ready.
    _rewardedAdButton->interactable = _ready && !_disabled;
    ShowIcon();
    RefreshText();
}

void RewardedButton::ShowIcon() {
    const AdManager& ads = AdManager::Instance();
    const Sprite& sprite = _skipIt() ? Either(_skipItSprite, ads.SkipItSprite())
                           : _ready  ? Either(_videoSprite, ads.VideoSprite())
                                     : Either(_loadingSprite, ads.LoadingSprite());
    if (_spriteRenderer) {
        _spriteRenderer->sprite = sprite;
        // Undoes the spinner's turn, so that the ready icon stands straight.
        if (_ready) _spriteRenderer->Object().SetLocalAngles({}).SetLocalScale(_skipIt() ? TicketScale : VideoScale);
    } else if (_icon) {
        _icon->sprite = sprite;
        if (_ready) _icon->Object().SetLocalAngles({});
    }
}

void RewardedButton::RefreshText() {
    if (!_text) return;
    _text->text = _ready ? _startText : "Loading";
    if (!_ready || _minRequiredAd <= 1) return;
    const std::string count = fmt::format("{}/{}", _currentAd, _minRequiredAd);
    _text->text += _addParenthesesToText ? " (" + count + ")" : " " + count;
}

void RewardedButton::OnRewardedButtonClicked() {
    if (_skipIt()) {
        SkipItManager::Instance().SpendCurrency(1);
        AnalyticsManager::Instance().SendResourceSinkEvent(AnalyticsManager::ResourceCurrency::SkipIt, 1,
                                                           AnalyticsManager::ResourceItemType::RewardedVideo,
                                                           _placement);
        return AdWatched();
    }
    const auto afterRewarded = [this](bool earned) {
        // A video that earned nothing leaves the count as it was.
        if (earned) AdWatched();
    };
    AdManager::Instance().ShowRewarded({this, afterRewarded}, _placement);
}

void RewardedButton::AdWatched() {
    ++_currentAd;
    // The count is back at 1 before RewardPlayer runs, so the refresh below shows a new round.
    if (_allAdsWatched()) {
        RewardPlayer();
        SoundManager::Play(&SoundManager::Rewarded);
        if (_showConfetti && !GameManager::Instance().IsGameInProgress()) GameManager::Instance().ShowConfetti();
    }
    RefreshText();
}

bool RewardedButton::_allAdsWatched() {
    // With 3 required, the count goes from 1 to 2 to 3 unpaid; the third video lifts it to 4,
    // which pays and resets it.
    if (_currentAd <= _minRequiredAd) return false;
    _currentAd = 1;
    return true;
}
