#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/behaviours/AutoLooper.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/flow/MenuButtons.h"
#include "game/merge/panels/GateSwitchPanel.h"

using namespace engine;

namespace screens {
namespace {

struct GateKindRow {
    const char* name;
    const char* description;
    int level;  ///< Whose win unlocks it.
    const char* icon;
    Color color;
};

constexpr GateKindRow GateKinds[] = {
    {"Damage", "Shoot it to hit harder.", 0, "💥", palette::Good},
    {"Fire Rate", "Shoot it to fire faster.", 0, "⏩", palette::Good},
    {"Range", "Shoot it to reach further.", 0, "🎯", palette::Good},
    {"Extra Hand", "Shoot it down to zero and another hand joins your row.", 5, "🙌", palette::Sky},
    {"Hero Swap", "Shoot it down to zero to run as another hero.", 15, "🦸", palette::Gem},
    {"Fire", "Shoot it down to zero to set your shots ablaze.", 20, "🔥", palette::Action},
    {"Ice", "Shoot it down to zero to freeze what you hit.", 35, "🧊", palette::Sky},
    {"Lightning", "Shoot it down to zero to electrify your shots.", 50, "🌩", palette::Gold},
};

/// A hand that weaves about before the gate.
void BuildClip(SceneObject& root, const GateKindRow& kind) {
    SceneObject& gate = kit::Panel(root, "Gate", {kit::Center, {0, 26}, {170, 170}}, {kind.color}).Object();
    kit::Icon(gate, kind.icon, {.size = {104, 104}}).Object().Add<AutoScaler>()._maxScale = 1.2f;
    auto& weave = kit::Icon(root, "👆", {kit::Center, {-60, -92}, {84, 84}}).Object().Add<AutoLooper>();
    weave.ToMoveX = 60;
    weave.Duration = 0.8f;
}

UnlockableGates AddGateKind(SceneObject& list, const GateKindRow& kind) {
    SceneObject& row =
        kit::Panel(list, kind.name, {.size = {492, 104}}, {palette::Card, 20, kit::Finish::Card}).Object();
    SceneObject& pane =
        kit::Panel(row, "Pane", {kit::Left, {56, 0}, {80, 80}}, {kind.color, 16, kit::Finish::Card}).Object();
    kit::Icon(pane, kind.icon, kit::Inset(12));
    kit::Label(row, kind.name, {kit::Left, {290, 26}, {360, 34}}, {.size = 30, .align = TextAlign::Left});
    kit::Label(row, kind.description, {kit::Left, {290, -18}, {360, 48}},
               {.size = 20, .color = palette::Pale, .align = TextAlign::Left, .wrap = true});
    Text& requirement = kit::LockBadge(row, "", 20);

    return {
        .Name = kind.name,
        .Description = kind.description,
        .MinLevel = kind.level,
        .Icon = kit::Emoji(kind.icon),
        .lockIcon = requirement.Object().Parent(),
        .unlockText = requirement,
        .videoClip = Template(fmt::format("{} Clip", kind.name), [&](SceneObject& root) { BuildClip(root, kind); }),
    };
}

}  // namespace

void AddGatesTab(RunnerScene& s) {
    auto& panel = s.gatesTab->Add<GateSwitchPanel>();
    s.game.GateSwitchPanel = s.tabs->gateSwitchPanel = panel;

    SceneObject& list = kit::Scroll(*s.gatesTab, "GateKinds", kit::Inset(0, 0, 0, 96));
    for (const GateKindRow& kind : GateKinds) panel.Gates.push_back(AddGateKind(list, kind));
}

}  // namespace screens
