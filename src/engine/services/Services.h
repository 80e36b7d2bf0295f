#pragma once

#include "engine/services/Advertising.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"

/// The outside services. Whatever one reports arrives on the main thread in a later frame, never inside the call.
/// Those handed out here are the ones in `local/`, so nothing leaves the device.
namespace engine::Services {

engine::Advertising& Advertising();
engine::Consent& Consent();
engine::GameAnalytics& GameAnalytics();
engine::Attribution& Attribution();
engine::AppAnalytics& AppAnalytics();
engine::SocialEvents& SocialEvents();
engine::Notifications& Notifications();

}  // namespace engine::Services
