#include "game/services/ads/LinkOpener.h"

#include "engine/services/Device.h"
#include "engine/services/Services.h"

using namespace engine;

void LinkOpener::DisplayGDPR() {
    Consent& consent = Services::Consent();
    if (consent.UserGeography() == Consent::Geography::Gdpr) return consent.ShowForm({});
    Device::OpenAddress(DATA_PRIVACY_URL.Get());
}
