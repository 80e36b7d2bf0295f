#include "content/scenes/Services.h"

#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/RewardedButton.h"
#include "engine/storage/Stores.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AbTestManager.h"
#include "game/services/analytics/MmpManager.h"
#include "game/services/analytics/RevenueReporters.h"
#include "game/services/notifications/GameNotificationManager.h"

using namespace engine;

namespace scenes {
namespace {

void AddAds(RunnerScene& s) {
    AdManager& ads = s.AddManager<AdManager>("AdManager");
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
    s.abTest = s.AddManager<AbTestManager>("AbTestManager");
    s.AddManager<MmpManager>("MmpManager");
    s.AddManager<FirebaseManager>("AppAnalytics");
    s.AddManager<MetaManager>("SocialEvents");
    ReadTable("notifications",
              Archived(s.AddManager<GameNotificationManager>("GameNotificationManager")._notifications));
}

}  // namespace scenes
