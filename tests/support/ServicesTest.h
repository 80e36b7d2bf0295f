#pragma once

#include "engine/services/Settings.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/services/local/LocalAnalytics.h"
#include "game/services/ads/AdManager.h"
#include "support/GameTest.h"

/// A test on the real game that watches its advertisements and reads what its services are sent.
class ServicesTest : public GameTest {
protected:
    static AdManager& Ads() { return AdManager::Instance(); }
    static engine::LocalAdvertising& AdService() { return engine::Use<engine::LocalAdvertising>(); }
    /// The lines of the services' log that contain `text`.
    static std::vector<std::string> Sent(std::string_view text) {
        return engine::Use<engine::ServiceLog>().Lines(text);
    }

    static void SetRemote(std::string_view key, std::string value) {
        engine::Setting{engine::LocalGameAnalytics::RemoteSection, key}.Set(std::move(value));
    }
    void UpdateRemote(std::string_view key, std::string value) {
        SetRemote(key, std::move(value));
        engine::Use<engine::LocalGameAnalytics>().DeliverRemoteConfig();
        RunFrames(2);
    }

    /// Sits through the advertisement that is showing, until the next one has loaded.
    void WatchOut() {
        ASSERT_TRUE(AdService().Showing());
        ASSERT_TRUE(RunUntil([] { return !AdService().Showing(); }, 10));
        RunFrames(3);
    }
};
