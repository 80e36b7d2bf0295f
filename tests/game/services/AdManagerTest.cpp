/*
 * Plays ads through a local ad service and checks what the player notices: time stops and resumes,
 * taps land where they should, and ads keep their distance. Failures, settings and remote values
 * are put in place before BootToMenu where the launch has to see them. The second fixture fetches
 * service ids from a small HTTP server and looks at what reaches the settings file and the log.
 */
#include "engine/services/Device.h"
#include "engine/services/local/LocalConsent.h"
#include "engine/storage/Files.h"
#include "game/services/GameSettings.h"
#include "game/services/ads/ConfigImport.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

using namespace engine;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs, testing::StartsWith;

namespace {

class AdManagerTest : public ServicesTest {
protected:
    // Each answer is kept with the asker's name in front, so a test can tell which request was
    // answered and which was dropped. The two frames let the ad appear before the caller goes on.
    void AskForVideo(std::string asker = "") {
        Ads().ShowRewarded([this, asker](bool earned) { answers.push_back(asker + (earned ? "paid" : "unpaid")); },
                           "test");
        RunFrames(2);
    }

    // Tells whether an ad is now on the screen. If so, it stays there, and the caller has to watch
    // it out before going on.
    bool TryInterstitial() {
        Ads().ShowInterstitial("test");
        RunFrames(2);
        return AdService().Showing().has_value();
    }

    std::vector<std::string> answers;
};

TEST_F(AdManagerTest, TimeStandsStillForAVideoAndRunsOnAfterEveryOutcome) {
    BootToMenu();
    // A scale other than 1 shows that the earlier value comes back, rather than a fixed one.
    Time::SetScale(0.5f);
    AskForVideo();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(FindTapTarget("Play").state, TapTarget::State::Covered);
    WatchOut();
    EXPECT_EQ(Time::Scale(), 0.5f);

    AskForVideo();
    Tap("Close");
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 0.5f);

    // An ad that cannot be displayed must give time back too, although its asker gets no answer.
    AdService().failures.display = AdError{};
    AskForVideo("failed ");
    EXPECT_EQ(Time::Scale(), 0.5f);

    AdService().failures = {};
    AskForVideo("first ");
    // The second request takes the place of the first, so one video pays out once, to the later
    // asker.
    AskForVideo("second ");
    WatchOut();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_THAT(answers, ElementsAre("paid", "unpaid", "second paid"));
}

TEST_F(AdManagerTest, ATapMeantForTheCloseOfAnAdThatWentByItselfOpensNothingUnderIt) {
    BootToMenu();
    const auto settingsOpen = [] { return FindTapTarget("Music").state == TapTarget::State::Reachable; };
    // Read before the ad opens, since the same point is tapped after it has gone.
    const Vec2 gear = FindTapTarget("Settings").screenPoint;  // Where the ad's close stands.
    for (const bool itself : {true, false}) {
        AskForVideo();
        if (itself) {
            WatchOut();
        } else {
            Tap("Close");
            RunFrames(3);
        }
        TapAt(gear);
        RunFrames(3);
        // After an ad that went by itself the tap is swallowed. After one that the player closed,
        // the same tap opens the settings.
        EXPECT_EQ(settingsOpen(), !itself) << itself;
        if (!itself) Tap("Close");  // The settings' own.
        RunSeconds(1);
        Tap("Play");  // Never held up anywhere else.
        EXPECT_EQ(State(), GameStateName::GameInProgress) << itself;
        // Play has left the menu, so the second round needs a new launch.
        Relaunch();
        BootToMenu();
    }
}

TEST_F(AdManagerTest, AFailedLoadIsTriedAgainEveryTwoSecondsHoweverOftenThePlayerAsks) {
    // Set before the boot so that the very first load fails.
    AdService().failures.load = AdError{AdError::NoFill};
    BootToMenu();
    for (int i = 0; i < 5; ++i) AskForVideo();
    // Drops the load from the launch, so that the retries alone are counted.
    Use<ServiceLog>().Clear();
    RunSeconds(6.3f);
    // One try every two seconds makes three in 6.3 seconds. The five requests have added none of
    // their own.
    EXPECT_THAT(Sent("load REWARDED"), SizeIs(3));

    AdService().failures = {};
    EXPECT_TRUE(RunUntil([] { return Ads().IsRewardedAdReady(); }, 2.1f));
    // An ad that becomes ready later does not answer the old requests.
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(AdManagerTest, InterstitialsKeepTheirDistanceFromEachOtherAndFromRewards) {
    // Asks for ten seconds between ads.
    SetRemote("Interstitial", "10");
    BootToMenu();
    RunSeconds(9);
    EXPECT_FALSE(TryInterstitial());
    // Time stands still from here, yet the 1.1 seconds complete the wait, so it is measured in
    // real time and not in game time.
    Time::SetScale(0);
    RunSeconds(1.1f);
    EXPECT_TRUE(TryInterstitial());
    WatchOut();

    RunSeconds(9);
    EXPECT_FALSE(TryInterstitial());
    AskForVideo();
    WatchOut();
    RunSeconds(8);
    // More than ten seconds have passed since the last interstitial, but the video has started the
    // wait again and just 8 of them count.
    EXPECT_FALSE(TryInterstitial());
    RunSeconds(2);
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(AdManagerTest, OnlyTheFormatsThatHaveAUnitAreOn) {
    BootToMenu();
    Ads().SetBanner(true);
    // There is no banner unit in the settings yet, so switching the banner on shows nothing.
    EXPECT_FALSE(AdService().IsBannerShown());
    const float tabHeight = FindTapTarget("HomeTab").screenPoint.y;

    Relaunch();
    Setting{"advertising", "androidBanner"}.Set("banner");
    // An empty unit turns the format off, so the request below must not even reach the service.
    Setting{"advertising", "androidRewarded"}.Set("");
    BootToMenu();
    AskForVideo();
    EXPECT_THAT(Sent("REWARDED"), IsEmpty());
    // The tabs move up to make room for the banner, and they come back down when it is hidden.
    EXPECT_GT(FindTapTarget("HomeTab").screenPoint.y, tabHeight + 50);
    Tap("Banner");
    EXPECT_THAT(Sent("ad clicked banner bottom_banner"), SizeIs(1));

    Ads().SetBanner(false);
    RunFrames(2);
    EXPECT_EQ(FindTapTarget("Banner").state, TapTarget::State::Hidden);
    EXPECT_NEAR(FindTapTarget("HomeTab").screenPoint.y, tabHeight, 1);
}

TEST_F(AdManagerTest, ThePrivacyButtonAsksForConsentOnlyWhereTheLawCallsForIt) {
    BootToMenu();
    Tap("Settings");
    RunSeconds(0.6f);
    Device::RegionOverride.Set("US");
    // Opens the policy from the settings and tells whether the game's own page came up. That page
    // is closed again, so the next call starts from the settings.
    const auto readPolicy = [&](const char* address) {
        GameSettings::PrivacyAddress.Set(address);
        Tap("Privacy");
        RunSeconds(0.6f);
        const bool ownPage = Shows("PRIVACY POLICY");
        if (ownPage) Tap("GotIt");
        RunSeconds(0.6f);
        return ownPage;
    };
    EXPECT_TRUE(readPolicy("")) << "the game's own page";
    EXPECT_FALSE(readPolicy("https://korvel.example/privacy"));
    // An address that is not a web page is not opened, and the game's own page takes its place.
    EXPECT_TRUE(readPolicy("file:///etc/passwd")) << "in place of one that cannot be opened";
    EXPECT_FALSE(Shows("PRIVACY POLICY"));
    EXPECT_TRUE(Shows("SETTINGS"));
    EXPECT_THAT(Sent("consent"), IsEmpty());

    // Here the button brings up the consent form first. The region is given in small letters and
    // still has to match.
    Device::RegionOverride.Set("de");
    Tap("Privacy");
    RunSeconds(0.5f);
    GameSettings::PrivacyAddress.Set("");
    Tap("ReadPolicy");
    EXPECT_TRUE(Shows("NOTHING IS SENT")) << "the form leads on to the policy";
    Tap("GotIt");
    Tap("Accept");
    EXPECT_TRUE(Use<LocalConsent>().IsGiven());
    EXPECT_FALSE(Shows("YOUR CHOICE"));
    // The single browser call is the web address from the first half, so the form has opened none.
    EXPECT_THAT(Sent("browser"), SizeIs(1));
}

class ConfigImportTest : public EngineTest {
protected:
    // Points the import at the given server. The address ends in an open parameter, to which the
    // import adds the package id and then the database id.
    bool ImportFrom(LoopbackServer& server) {
        ConfigImport::_appInfoUrl.Set(server.Address() + "/Api/GetInfo?packageId=");
        ConfigImport::_appDbId.Set("7");
        return ConfigImport::EditorImportConfig();
    }

    std::optional<std::string> File() const { return ReadFile(dataFolder.Path() / "settings.json"); }
};

TEST_F(ConfigImportTest, KeepsTheIdsAndLogsOnlyTheName) {
    LoopbackServer server({R"({"name": "Korvel", "androidBanner": "b1", "clientToken": "hush", "secretKey": "psst"})"});
    ASSERT_TRUE(ImportFrom(server));
    EXPECT_THAT(server.Requests(), ElementsAre(StartsWith("GET /Api/GetInfo?packageId=example.korvel.run&dbId=7 ")));
    EXPECT_TRUE(Log::Contains("Info: Korvel"));
    EXPECT_FALSE(Log::Contains("hush") || Log::Contains("psst"));
    // The secret key is left out of the file altogether, not merely out of the log.
    EXPECT_THAT(File(), Optional(Not(HasSubstr("psst"))));

    // A new launch has to read the ids from the saved file, since nothing in memory is left to
    // supply them.
    Relaunch();
    AdManager::Instance().ReadServiceIds();
    EXPECT_EQ(AdManager::Instance().AndroidBanner, "b1");
    // The client token is stored because a service needs it, though it never shows in the log.
    EXPECT_EQ(AdManager::Instance().SocialClientToken, "hush");
}

TEST_F(ConfigImportTest, ABadAnswerOrPathChangesNothing) {
    // In order: an empty body, one that is not JSON, one without a name, and a good body under an
    // error status.
    const LoopbackServer::Reply replies[] = {
        {""}, {"<html>"}, {R"({"androidBanner": "b1"})"}, {R"({"name": "K"})", 500}};
    for (const LoopbackServer::Reply& reply : replies) {
        LoopbackServer server(reply);
        EXPECT_FALSE(ImportFrom(server)) << reply.body;
    }
    // After four refused answers there is still no file, so nothing is written before an answer
    // has been checked.
    EXPECT_EQ(File(), std::nullopt);
    // Each path would end outside the assets folder. The middle one starts inside it and climbs
    // out.
    for (const char* path : {"../out", "a/../../out", "/tmp/out"})
        EXPECT_FALSE(ConfigImport::CreateOrUpdateFileInAssets(path, "text")) << path;
}

}  // namespace
