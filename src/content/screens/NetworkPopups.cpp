#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"

using namespace engine;

namespace screens {

void AddNetworkPopups(RunnerScene& s) {
    const auto popup = kit::Popup(
        *s.popups, "NetworkPopup",
        {.title = "NO CONNECTION", .size = {440, 440}, .titleColor = palette::Bad, .closesOnBackdrop = true});
    kit::Icon(popup.panel, "📡", {kit::Top, {0, -136}, {120, 120}});
    kit::Label(popup.panel, "Connect to the internet to keep playing.", {kit::Center, {0, -32}, {360, 80}},
               {.wrap = true});
    kit::Button(popup.panel, "Retry", {kit::Bottom, {0, 76}, {250, 84}}, {.text = "RETRY"})
        .onClick.Wire(s.game, &GameManager::CheckNetworkButton);

    // The network check switches it on without the popup animation, so it must go off the same way.
    popup.close->onClick.Wire(s.game, &GameManager::HideObject, Ref(popup.root));
    s.game.NetworkPopups.push_back(popup.root);
}

}  // namespace screens
