/*
 * Plays the part of an advertising service, whose events go out through `Post` and not inside the
 * call that causes them. `Show` uses up a loaded unit and sets `_showing`, `Run` advances its
 * clock, and `Close` ends it, whether called by the clock or for the player. While `_showing` is
 * set, input is limited to the interface and another `Show` is refused. The banner has its own
 * state and may be shown at the same time.
 */
#include "engine/services/local/LocalAdvertising.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

/// A hitch must not count as watching.
constexpr float LongestStep = 0.25f;

bool Rewards(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

AdInfo HouseAd(AdFormat format, const std::string& unit) {
    return {.format = format, .unit = unit, .network = "local", .revenue = Rewards(format) ? 0.02 : 0.01};
}

}  // namespace

void LocalAdvertising::Initialize(const std::string&, const std::string&) {
    log.Write("ads: initialise");
    // Only a flag is set, so that `Run` can hold the event back for as long as `silentStart` is on
    // and raise it once that is cleared.
    Post([this] { _starting = true; });
}

void LocalAdvertising::Load(AdFormat format, const std::string& unit) {
    log.Write("ads: load {}", NameOf(format));
    Post([this, ad = HouseAd(format, unit)] {
        // Judged when the posted call runs, not when `Load` is called. Being offline outranks a
        // failure that a test has asked for.
        const std::optional<AdError> error = App::IsOnline() ? failures.load : AdError{AdError::NoNetwork};
        if (error) return EventsOf(ad.format).loadFailed.Raise(*error);
        // A unit is listed once however often it is loaded, so one `Show` uses it up.
        if (!IsLoaded(ad.unit)) _loadedUnits.push_back(ad.unit);
        EventsOf(ad.format).loaded.Raise(ad);
    });
}

void LocalAdvertising::Show(AdFormat format, const std::string& unit) {
    // The order matters, because `Remove` both tests and takes the unit. A show refused because
    // another is running leaves its unit loaded, while a requested display failure has already
    // spent it.
    const std::optional<AdError> error = _showing                     ? AdError{AdError::AlreadyShowing}
                                         : !_loadedUnits.Remove(unit) ? AdError{AdError::NotReady}
                                                                      : failures.display;
    if (error) {
        log.Write("ads: cannot show {}, error {}", NameOf(format), error->code);
        return Post([this, format, error] { EventsOf(format).displayFailed.Raise(error); });
    }
    log.Write("ads: show {}", NameOf(format));
    _showing = {HouseAd(format, unit), Rewards(format) ? RewardedSeconds : InterstitialSeconds};
    Input::SetInterfaceOnly(true);
    Report(&AdEvents::displayed, _showing->info);
    Report(&AdEvents::revenuePaid, _showing->info);
}

void LocalAdvertising::CreateBanner(const std::string& unit, const std::string& placement) {
    log.Write("ads: create banner {}", placement);
    _banner = HouseAd(AdFormat::Banner, unit);
    _banner->placement = placement;
}

void LocalAdvertising::SetBannerShown(const std::string& unit, bool shown) {
    // The exchange comes last, so a call for another unit leaves the state alone. Repeating the
    // same value does nothing, and each change from hidden to shown pays once.
    if (!_banner || _banner->unit != unit || std::exchange(_bannerShown, shown) == shown) return;
    log.Write("ads: {} banner", shown ? "show" : "hide");
    if (shown) Report(&AdEvents::revenuePaid, *_banner);
}

void LocalAdvertising::Close() {
    if (!_showing) return;
    log.Write("ads: close {}", NameOf(_showing->info.format));
    // `Report` copies the info into its posted call, so the reset below cannot leave it dangling.
    Report(&AdEvents::hidden, _showing->info);
    _showing.reset();
    Input::SetInterfaceOnly(false);
}

void LocalAdvertising::Click() {
    // `_bannerShown` can only become true once `_banner` is set, so the banner is there to read.
    if (_showing || _bannerShown) Report(&AdEvents::clicked, _showing ? _showing->info : *_banner);
}

void LocalAdvertising::Run(Stage stage) {
    LocalService::Run(stage);
    if (_starting && !failures.silentStart) {
        _starting = false;
        initialized.Raise();
    }
    if (_showing) Advance();
}

void LocalAdvertising::Advance() {
    FullScreenAd& ad = *_showing;
    // A stall of two seconds counts as 0.25.
    ad.elapsed += std::min(Time::UnscaledDelta(), LongestStep);
    if (ad.elapsed < ad.length) return;
    // A rewarded advertisement earns its reward at 5 seconds and closes at 5.8. This is reached
    // again throughout the linger, and the exchange keeps the reward to one.
    if (!std::exchange(ad.watchedOut, true) && Rewards(ad.info.format)) Report(&AdEvents::rewardReceived, ad.info);
    // `Close` resets `_showing`, to which `ad` refers, so nothing may use `ad` after this.
    if (ad.elapsed >= ad.length + LingerSeconds) Close();
}

void LocalAdvertising::Report(Event<const AdInfo&> AdEvents::*event, const AdInfo& ad) {
    Post([this, event, ad] { (EventsOf(ad.format).*event).Raise(ad); });
}

}  // namespace engine
