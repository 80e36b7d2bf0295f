#pragma once

#include "engine/services/Advertising.h"
#include "engine/services/local/LocalService.h"

namespace engine {

/// Advertising with no advertiser. It keeps the time of a full-screen advertisement, which closes by itself, and takes
/// the pointer from the game meanwhile; the pictures are up to whoever watches `Showing` and `IsBannerShown`.
class LocalAdvertising final : public LocalService, public Advertising {
public:
    /// The advertisement that covers the screen. Times are unscaled seconds.
    struct FullScreenAd {
        AdInfo info;
        float length = 0;
        float elapsed = 0;  ///< Runs a little past `length`, so that the player sees that it is over.
        bool watchedOut = false;
    };

    /// Trouble for tests to ask for. Each holds until it is taken back.
    struct Failures {
        bool silentStart = false;
        std::optional<AdError> load, display;
    };

    static constexpr float RewardedSeconds = 5, InterstitialSeconds = 3, LingerSeconds = 0.8f;

    Failures failures;

    void Initialize(const std::string& key, const std::string& userId) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsLoaded(const std::string& unit) const override { return _loadedUnits.Contains(unit); }
    void Show(AdFormat format, const std::string& unit) override;
    void CreateBanner(const std::string& unit, const std::string& placement) override;
    void SetBannerShown(const std::string& unit, bool shown) override;

    const std::optional<FullScreenAd>& Showing() const { return _showing; }
    bool IsBannerShown() const { return _bannerShown; }

    // What the player can do.
    /// Before the end, this forfeits the reward.
    void Close();
    /// On the full-screen advertisement, else on the banner.
    void Click();

private:
    void Run(Stage stage) override;
    void Advance();
    void Report(Event<const AdInfo&> AdEvents::*event, const AdInfo& ad);

    List<std::string> _loadedUnits;
    std::optional<FullScreenAd> _showing;
    std::optional<AdInfo> _banner;
    bool _bannerShown = false;
    bool _starting = false;
};

}  // namespace engine
