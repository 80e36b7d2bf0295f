#pragma once

#include "game/core/flow/Singleton.h"

namespace KorvelEngine::Scripts::Services {

/// Where the game is found in the stores and on social networks. The publisher fills in the bracketed values; the
/// links are prefixes until the first frame completes them.
class AppInfo : public PersistentSingleton<AppInfo> {
public:
    std::string AppName = "[APP_NAME]";
    std::string AppStoreId = "[APP_STORE_ID]";
    std::string PlayStoreBundleId = "[BUNDLE_ID]";
    std::string AppStoreBaseLink = "[APP_STORE_LINK]";
    std::string PlayStoreBaseLink = "[PLAY_STORE_LINK]";
    std::string AppstoreShareLink = "[APP_STORE_SHARE_LINK]";
    std::string PlaystoreShareLink = "[PLAY_STORE_SHARE_LINK]";
    std::string AppstoreHomepage = "[APP_STORE_HOMEPAGE]";
    std::string PlaystoreHomepage = "[PLAY_STORE_HOMEPAGE]";
    std::string SocialPageId = "[PAGE_ID]";
    std::string SocialAccountName = "[ACCOUNT_NAME]";
    std::string SupportEmail = "[SUPPORT_EMAIL]";
    std::string SocialPageLink = "[PAGE_LINK]";
    std::string SocialAccountLink = "[ACCOUNT_LINK]";

private:
    void OnFirstFrame() override {
        AppStoreBaseLink += AppStoreId;
        AppstoreShareLink += AppStoreId;
        PlayStoreBaseLink += PlayStoreBundleId;
        PlaystoreShareLink += PlayStoreBundleId;
        SocialPageLink += SocialPageId;
        SocialAccountLink += SocialAccountName;
    }
};

}  // namespace KorvelEngine::Scripts::Services

using KorvelEngine::Scripts::Services::AppInfo;
