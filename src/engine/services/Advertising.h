#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, MediumRectangle, Count };

/// In capitals, such as "REWARDED".
std::string_view NameOf(AdFormat format);

/// One advertisement, as its events describe it.
struct AdInfo {
    AdFormat format = AdFormat::Banner;
    std::string unit;
    std::string network;
    std::string placement;
    double revenue = 0;  ///< US dollars.
};

/// Why an advertisement could not be loaded or shown.
struct AdError {
    static constexpr int Unspecified = -1, NoFill = 204, NoNetwork = -1009, AlreadyShowing = -23, NotReady = -24;

    int code = Unspecified;
};

/// What becomes of the advertisements of one format. A show leads either to `displayFailed` alone, or to `displayed`,
/// `revenuePaid`, `rewardReceived` if a reward was earned, and `hidden`, once each.
struct AdEvents {
    Event<const AdInfo&> loaded, displayed, revenuePaid, clicked, rewardReceived, hidden;
    Event<AdError> loadFailed;
    Event<std::optional<AdError>> displayFailed;
};

/// The service that loads and shows advertisements. A unit is the id of one place for them.
class Advertising {
public:
    Event<> initialized;
    AdEvents& EventsOf(AdFormat format) { return _events.at(size_t(format)); }

    virtual void Initialize(const std::string& key, const std::string& userId) = 0;

    // Those that cover the screen.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsLoaded(const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    /// At the bottom centre, and hidden at first.
    virtual void CreateBanner(const std::string& unit, const std::string& placement) = 0;
    virtual void SetBannerShown(const std::string& unit, bool shown) = 0;

protected:
    ~Advertising() = default;

private:
    std::array<AdEvents, size_t(AdFormat::Count)> _events;
};

/// The service that asks for the player's consent to personalised advertisements.
class Consent {
public:
    /// Whether the General Data Protection Regulation covers the player.
    enum class Geography { Other, Gdpr };

    virtual Geography UserGeography() const = 0;
    /// Lets the player choose again. `onClosed` is given the error, if there was one.
    virtual void ShowForm(Callback<std::optional<AdError>> onClosed) = 0;

protected:
    ~Consent() = default;
};

}  // namespace engine
