/*
 * Binds each service interface to its local implementation, so that callers name only the
 * interface and a change of implementation stays within one accessor.
 */
#include "engine/services/Services.h"

#include "engine/services/local/LocalAdvertising.h"
#include "engine/services/local/LocalAnalytics.h"
#include "engine/services/local/LocalConsent.h"
#include "engine/services/local/LocalNotifications.h"

namespace engine {

// This return type is looked up in `engine`; inside `Services` the same word names the function.
Advertising& Services::Advertising() {
    return Use<LocalAdvertising>();
}

Consent& Services::Consent() {
    return Use<LocalConsent>();
}

GameAnalytics& Services::GameAnalytics() {
    return Use<LocalGameAnalytics>();
}

Attribution& Services::Attribution() {
    return Use<LocalAttribution>();
}

AppAnalytics& Services::AppAnalytics() {
    return Use<LocalAppAnalytics>();
}

SocialEvents& Services::SocialEvents() {
    return Use<LocalSocialEvents>();
}

Notifications& Services::Notifications() {
    return Use<LocalNotifications>();
}

}  // namespace engine
