#pragma once

#include "engine/services/Advertising.h"
#include "engine/services/local/LocalService.h"

namespace engine {

/// Goes by the device's region, and keeps the player's answer in the preferences. The form itself is up to whoever
/// joins `formOpened`, and ends with `Answer` or `Dismiss`.
class LocalConsent final : public LocalService, public Consent {
public:
    Event<> formOpened;

    Geography UserGeography() const override;
    void ShowForm(Callback<std::optional<AdError>> onClosed) override;

    /// No, until the player has said otherwise.
    bool IsGiven() const;
    void Answer(bool given);
    void Dismiss();

private:
    Callback<std::optional<AdError>> _onClosed;
    bool _formOpen = false;
};

}  // namespace engine
