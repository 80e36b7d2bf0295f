#pragma once

#include "engine/Core.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class Chest;
class Hand;

/// The one popup that celebrates an unlock. It presents the new thing, offers an extra reward for a video, and when it
/// closes tells whoever waits: the menu, or the win screen with its queue of popups. It sits on the popup's container.
class CrystalPopup : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _crystalContainer;  ///< Holds the crystal or hand on show.
    engine::Ref<engine::SceneObject> _skinHand;          ///< Wears the skin on offer; its parent is that preview.
    engine::Ref<engine::Text> _headerText, _decriptionText;
    engine::Ref<engine::SceneObject> _tierUi, petUI;
    engine::Ref<engine::Image> PetImage;
    engine::Ref<engine::Text> _tierText;
    engine::Ref<engine::Button> _confirmButton;        ///< The plain way out.
    engine::Ref<engine::Text> _confirmText;            ///< Its label, which says where it leads. Optional.
    engine::Ref<engine::Button> _confirmRvButton;      ///< Gift crystals for a video.
    engine::Ref<engine::Button> _confirmRvButtonSkin;  ///< The skin for a video.
    engine::Ref<engine::SceneObject> _rvGiftContainer;
    engine::Ref<engine::Text> _rvText;
    engine::List<engine::Ref<engine::SceneObject>>
        _textParticles;        ///< One plays after each close in the menu, in turn.
    engine::Event<> _onShown;  ///< For decoration that suits what is on show.

    /// The kinds are "hand", "pet", "skin", "tier" and "crystal".
    void ShowPopup(std::string_view popUpString);
    /// Passing over a skin moves on to the next one.
    void HidePopup();
    /// Closes it as the win screen's, whatever the state, and keeps the same skin on offer.
    void HideWinPopup();

    engine::Ref<Chest> LastChest() const { return _lastChest; }
    engine::Ref<Hand> LastHand() const { return _lastHand; }

private:
    void OnDisable() override { ReturnChest(); }

    void ResetOffer();
    void PreviewCrystal();
    void PreviewHand();
    void PreviewSkin();
    void PreviewPet();
    void ReturnChest();
    void HideHand();

    void ShowTextParticle();
    void HideTextParticles() { SetActive(_textParticles, false); }
    void OnWinPopupClosedDelay();

    engine::Ref<Chest> _lastChest;
    engine::Ref<Hand> _lastHand;
    int _particleIndex = 0;
    bool _open = false;  ///< A second close would advance whoever waits for it twice.
};
