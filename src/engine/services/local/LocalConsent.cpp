/*
 * Stands in for a consent service using only what is on the device. ShowForm keeps the callback
 * and posts formOpened; Answer saves the choice and then closes through Dismiss, which posts the
 * kept callback.
 */
#include "engine/services/local/LocalConsent.h"

#include "engine/services/Device.h"
#include "engine/storage/Stores.h"

namespace engine {
namespace {

constexpr std::string_view AnswerKey = "PersonalizedAds";
/// The European Economic Area, and the two countries with the same rules.
constexpr std::string_view GdprRegions =
    "AT BE BG CY CZ DE DK EE ES FI FR GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK CH GB";

}  // namespace

Consent::Geography LocalConsent::UserGeography() const {
    const std::string region = Device::Region();
    // An empty region would be found at position 0 and count as Gdpr, hence the first test.
    return !region.empty() && GdprRegions.find(region) != GdprRegions.npos ? Geography::Gdpr : Geography::Other;
}

void LocalConsent::ShowForm(Callback<std::optional<AdError>> onClosed) {
    log.Write("consent: show the form");
    // The callback kept for a form that is already open must not be overwritten here.
    if (_formOpen || !formOpened.HasListeners()) return Post([onClosed] { onClosed(AdError{}); });
    _formOpen = true;
    _onClosed = std::move(onClosed);
    Post([this] { formOpened.Raise(); });
}

bool LocalConsent::IsGiven() const {
    return Prefs::GetInt(AnswerKey) == 1;
}

void LocalConsent::Answer(bool given) {
    if (!_formOpen) return;
    log.Write("consent: {}", given ? "given" : "refused");
    Prefs::SetInt(AnswerKey, given);
    Dismiss();
}

void LocalConsent::Dismiss() {
    // The exchange clears the flag first, so a second Dismiss posts nothing.
    if (std::exchange(_formOpen, false)) Post([onClosed = _onClosed] { onClosed(std::nullopt); });
}

}  // namespace engine
