#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
class Text;
}

/// The booster that starts each run with two hands. It goes by the wall clock, also while the game is closed.
class DoubleHandManager : public PersistentSingleton<DoubleHandManager> {
public:
    static constexpr std::string_view _dateKey = "AddHandActiveUntil";

    std::optional<engine::DateTime> DoubleHandActiveUntil;  ///< Local time. Cleared in the frame after it has passed.
    engine::List<engine::Ref<engine::Text>> _buttonTexts;   ///< Each shows its word of "Double Hand", or the time left.
    engine::Ref<engine::SceneObject> _popup;

    bool DoubleHandActive() const;
    /// Reads the stored end, unless one is known, and gives the row its second hand if the booster is running.
    void Init();
    /// An earlier end is replaced, not extended.
    void ActivateDoubleHand(int minutes);

    /// The booster's button: stops time and opens the offer, unless the booster is running.
    void CheckPopup();
    /// Does not start time again.
    void HidePopup();

private:
    void OnEnable() override { Init(); }
    void OnFrame() override { RefreshButtons(); }

    void RefreshButtons();
    void ResetPlayer();
};
