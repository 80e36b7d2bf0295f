#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "content/templates/Heroes.h"
#include "game/merge/panels/HandSocket.h"
#include "game/merge/panels/HandSwitchPanel.h"

using namespace engine;

namespace screens {
namespace {

HandSocket& AddSocket(SceneObject& list, SuperHeroType hero) {
    const std::string name(NameOf(hero));
    SceneObject& card = kit::Panel(list, name, {.size = {156, 172}}, {palette::Card, 20, kit::Finish::Card}).Object();
    auto& socket = card.Add<HandSocket>();
    socket.WeaponIndex = int(hero);
    socket.HandSprite = templates::HeroIcon(hero);
    socket._handPng = kit::Picture(card, "Hand", {kit::Center, {0, 14}, {132, 132}}, socket.HandSprite);
    socket._lockedColor = palette::Ink;
    socket._lockPng = kit::Icon(card, kit::icon::Lock, {kit::TopRight, {-26, -26}, {36, 36}});
    socket._selected = kit::Panel(card, "Selected", kit::Inset(-3), {palette::Gold, 22, kit::Finish::Frame}).Object();
    kit::Label(card, name, {kit::Bottom, {0, 24}, {136, 28}}, {.size = 24});
    return socket;
}

}  // namespace

void AddHandsTab(RunnerScene& s) {
    auto& panel = s.AddManager<HandSwitchPanel>("HandSwitchPanel");
    s.game.HandSwitchPanel = panel;

    kit::Label(*s.handsTab, "Break through the finish to win a new hand!", {kit::Top, {0, -112}, {500, 30}},
               {.size = 24, .color = palette::Pale});
    SceneObject& list = kit::Scroll(*s.handsTab, "Heroes", kit::Inset(0, 0, 0, 132), {.columns = 3});
    for (int hero = 0; hero <= int(SuperHeroType::Mystaro); ++hero) {
        panel.HandSockets.push_back(AddSocket(list, SuperHeroType(hero)));
    }
}

}  // namespace screens
