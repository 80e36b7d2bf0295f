/*
 * Chooses what a privacy button opens: the consent form under GDPR, otherwise the configured web
 * page, or the `showOwnPage` event if that page does not open.
 */
#include "game/services/ads/LinkOpener.h"

#include "engine/services/Device.h"
#include "engine/services/Services.h"

using namespace engine;

void LinkOpener::DisplayGDPR() {
    Consent& consent = Services::Consent();
    if (consent.UserGeography() == Consent::Geography::Gdpr) return consent.ShowForm({});
    OpenPolicy();
}

void LinkOpener::OpenPolicy() {
    if (!OpenPrivacyAddress()) showOwnPage.Raise();
}

bool LinkOpener::OpenPrivacyAddress() {
    const std::string address = DATA_PRIVACY_URL.Get();
    return !address.empty() && Device::OpenAddress(address);
}
