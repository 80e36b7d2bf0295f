/*
 * Adds the managers for advertisements, tests, analytics and notifications, and fits the menu
 * around them. `AddServices` must run first, for it sets `s.ads` and `s.abTest`, which
 * `AddMenuServices` uses without a check. The second also needs `s.canvas` with its screens, and
 * `s.homeTab`. From then on the banner's container works as a switch: while it is active, the
 * listed screens end above the banner.
 */
#include "content/scenes/Services.h"

#include "content/scenes/RunnerScene.h"
#include "content/screens/Advertisements.h"
#include "content/screens/Layout.h"
#include "content/screens/RewardedButton.h"
#include "engine/storage/Stores.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AbTestManager.h"
#include "game/services/analytics/MmpManager.h"
#include "game/services/analytics/RevenueReporters.h"
#include "game/services/notifications/GameNotificationManager.h"
#include "game/services/rewards/RewardedButtons.h"

using namespace engine;

namespace scenes {
namespace {

constexpr int AboveEverything = 1000;

/// Keeps the bottom of some screens clear for as long as it is active.
class BannerRoom : public Component {
public:
    List<Ref<UiRect>> _screens;

private:
    void OnEnable() override { RaiseFloor(screens::BannerHeight); }
    void OnDisable() override { RaiseFloor(0); }

    // Suits screens that fill their parent with no offset of their own, since it overwrites both
    // values. A height of 100 makes a screen 100 shorter and moves its middle up 50, so the top
    // edge stays and the bottom rises by 100. A height of 0 undoes that.
    void RaiseFloor(float height) {
        for (const Ref<UiRect>& screen : _screens) {
            if (!screen) continue;
            screen->size.y = -height;
            screen->SetAnchoredPosition({0, height / 2});
        }
    }
};

void AddServiceScreens(RunnerScene& s) {
    SceneObject& canvas = kit::Screen(s.scene.Add("ServiceScreens"), {.sortOrder = AboveEverything});
    screens::AddBanner(canvas);
    screens::AddConsentForm(canvas);
    screens::AddAdvertisementCard(canvas);
}

void AddAds(RunnerScene& s) {
    s.ads = s.AddManager<AdManager>("AdManager");
    AdManager& ads = *s.ads;
    ads.ReadServiceIds();
    ads._interstitialIntervalSettings = 120;
    ads._rewardedResetsInterstitialDelay = true;
    ads._showBannerOnInit = true;
    ads._loadingSprite = screens::SpinnerSprite();
    ads._videoSprite = kit::Emoji(kit::icon::Video);
    ads._skipItSprite = kit::Emoji(screens::TicketIcon);
}

}  // namespace

void AddServices(RunnerScene& s) {
    AddAds(s);
    AddServiceScreens(s);
    // Kept in `s`, unlike the managers below, because `AddMenuServices` hangs a button on it.
    s.abTest = s.AddManager<AbTestManager>("AbTestManager");
    s.AddManager<MmpManager>("MmpManager");
    s.AddManager<FirebaseManager>("AppAnalytics");
    s.AddManager<MetaManager>("SocialEvents");
    ReadTable("notifications",
              Archived(s.AddManager<GameNotificationManager>("GameNotificationManager")._notifications));
}

void AddMenuServices(RunnerScene& s) {
    // Inactive before the component is added, so that the floor is not raised while the list is
    // still empty.
    s.ads->_bannerContainer = s.scene.Add("BannerRoom").SetActive(false);
    auto& room = s.ads->_bannerContainer->Add<BannerRoom>();
    // The list is taken once: a screen that joins the canvas after this keeps its full height
    // under the banner.
    for (const Ref<SceneObject>& screen : s.canvas->Children()) room._screens.push_back(screen->Get<UiRect>());

    // The running test hides it at every level, in favour of the five-minute double hand.
    s.abTest->_addHandBtn = screens::AddRewardedButton<AddHandRewardedButton>(
                                *s.homeTab, "AddHand", {kit::TopLeft, {84, -110}, {150, 60}}, {"+1 HAND", "add_hand"})
                                .Object();
}

}  // namespace scenes
