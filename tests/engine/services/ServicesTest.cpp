/*
 * Drives settings, local advertisements, analytics timers and the service log through a running
 * engine. The settings tests write a file, relaunch and read back, since a value counts as kept
 * only once a new launch finds it. The advertising tests note events by name in one shared list
 * and empty it after running time, so the calls made between two readings decide what is expected.
 */
#include "engine/services/Services.h"

#include "engine/services/Device.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

class SettingsTest : public EngineTest {
protected:
    static constexpr Setting Unit{"ads", "unit", "usual"};

    std::filesystem::path File() const { return dataFolder.Path() / "settings.json"; }
    void LaunchWith(std::string_view text) {
        WriteFileDurably(File(), text);
        Relaunch();
    }
};

TEST_F(SettingsTest, TheFileOverridesDefaultsAndKeepsWhatItHeldWhenSaved) {
    EXPECT_EQ(Unit.Get(), "usual");
    LaunchWith(R"({"ads": {"unit": ""}, "remote": {"a.b": 1}})");
    EXPECT_EQ(Unit.Get(), "");

    Unit.Set("mine");
    ASSERT_TRUE(Settings::Save());
    Relaunch();
    EXPECT_EQ(Unit.Get(), "mine");
    // The dot is part of one key, not a step into a nested object, and the number 1 comes back as
    // text.
    EXPECT_EQ((Setting{"remote", "a.b"}.Get()), "1");
}

TEST_F(SettingsTest, AMalformedFileGivesAMessageAndTheDefaultsAndIsLeftAlone) {
    for (const char* text : {"", R"({"ads": {"unit": "secret)", R"(["secret"])", R"({"ads": "secret"})",
                             R"({"ads": {"unit": "secret", "more": []}})"}) {
        LaunchWith(text);
        // The last text holds a good unit beside a list, yet the default is expected: one bad
        // value discards the whole file.
        EXPECT_EQ(Unit.Get(), "usual") << text;
        EXPECT_EQ(Log::Count("Using the default settings"), 1) << text;
        EXPECT_FALSE(Log::Contains("secret")) << text;
        // Saving now would replace the owner's text with defaults, so it has to be refused.
        EXPECT_FALSE(Settings::Save());
        EXPECT_EQ(ReadFile(File()), text);
    }
}

class AdvertisingTest : public EngineTest {
protected:
    AdvertisingTest() {
        AdEvents& events = ads.EventsOf(AdFormat::Rewarded);
        const auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
        events.loaded.Join(note("loaded"));
        events.loadFailed.Join(note("load failed"));
        events.displayed.Join(note("displayed"));
        events.displayFailed.Join(note("display failed"));
        events.revenuePaid.Join(note("revenue"));
        events.rewardReceived.Join(note("reward"));
        events.hidden.Join(note("hidden"));
    }

    void Load() { ads.Load(AdFormat::Rewarded, "unit"); }
    void Show() { ads.Show(AdFormat::Rewarded, "unit"); }
    // Anything already heard came from inside a call, which counts as a failure. The exchange
    // empties the list, so the next reading holds later events only.
    std::vector<std::string> HeardWithin(float seconds) {
        EXPECT_THAT(heard, IsEmpty()) << "an event arrived inside a call";
        RunSeconds(seconds);
        return std::exchange(heard, {});
    }

    LocalAdvertising& ads = Use<LocalAdvertising>();
    std::vector<std::string> heard;
};

TEST_F(AdvertisingTest, EachOutcomeIsReportedOnceAndInALaterFrame) {
    Time::SetScale(0);
    Show();
    EXPECT_THAT(HeardWithin(10), ElementsAre("display failed"));

    Load();
    EXPECT_THAT(HeardWithin(1), ElementsAre("loaded"));
    Show();
    Load();
    EXPECT_THAT(HeardWithin(1), ElementsAre("displayed", "revenue", "loaded"));
    // The first advertisement is still showing, so this call fails, and then the first one ends
    // with its reward. The one loaded meanwhile is not used up: the next Show displays it.
    Show();
    EXPECT_THAT(HeardWithin(10), ElementsAre("display failed", "reward", "hidden"));

    Show();
    // Closing early costs the reward, and the second call adds no second "hidden".
    ads.Close();
    ads.Close();
    EXPECT_THAT(HeardWithin(10), ElementsAre("displayed", "revenue", "hidden"));

    App::SetOnline(false);
    Load();
    EXPECT_THAT(HeardWithin(1), ElementsAre("load failed"));
}

TEST_F(AdvertisingTest, PressesThatBeginOnAnAdvertisementNeverReachTheGame) {
    const auto feed = [this](bool down) {
        Input::FeedPointerButton({100, 100}, down);
        RunFrames();
    };
    Load();
    feed(true);
    Show();
    feed(false);
    EXPECT_TRUE(Input::PointerReleased()) << "a drag that was under way must still end";

    feed(true);
    EXPECT_FALSE(Input::PointerPressed() || Input::PointerHeld());
    ads.Close();
    // This press began on the advertisement, so its release is withheld although the advertisement
    // has closed by now.
    feed(false);
    EXPECT_FALSE(Input::PointerReleased());
    feed(true);
    EXPECT_TRUE(Input::PointerPressed());
}

using ServicesTest = EngineTest;

TEST_F(ServicesTest, TimersSkipTheirPausesAndAnUnknownOneGivesZero) {
    GameAnalytics& analytics = Services::GameAnalytics();
    analytics.StartTimer("ad");
    RunSeconds(2);
    analytics.SetTimerPaused("ad", true);
    RunSeconds(5);
    // The 2 s running count and the 5 s paused do not, which makes 2000 ms. Stopping ends the
    // timer, so a second stop gives 0.
    EXPECT_EQ(analytics.StopTimer("ad"), 2000);
    EXPECT_EQ(analytics.StopTimer("ad"), 0);
}

TEST_F(ServicesTest, TheLogIsBoundedAndOnlyWebPagesAreOpened) {
    for (int i = 0; i < 20000; ++i) Services::GameAnalytics().SendDesign("ShowPopup:Settings", {});
    EXPECT_LT(Use<ServiceLog>().Recent().Count(), 1000);
    EXPECT_LT(std::filesystem::file_size(dataFolder.Path() / "logs/services.log"), 1 << 20);

    for (const char* address : {"/bin/sh", "file:///etc/passwd"}) EXPECT_FALSE(Device::OpenAddress(address));
    EXPECT_TRUE(Device::OpenAddress("https://korvel.example/secret"));
    // Exactly one line: the refused addresses leave none, and the opened one is logged without its
    // path.
    EXPECT_THAT(Use<ServiceLog>().Lines("browser"), ElementsAre(Not(HasSubstr("secret"))));
}

}  // namespace
