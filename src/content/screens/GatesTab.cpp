/*
 * Builds the gates page as one scrolling list: for each rarity a heading with a count, then a row
 * per gate from the gate table. AddGatesTab walks the table and hands what it builds to a
 * GateSwitchPanel, which holds the rows, count texts and totals. No gate is locked or unlocked
 * here; a row is built with the colours and parts for both states. The game and the tabs must
 * exist first, as both are given the panel.
 */
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "content/templates/targets/GateTable.h"
#include "content/templates/targets/Gates.h"
#include "engine/storage/Stores.h"
#include "game/core/flow/MenuButtons.h"
#include "game/merge/panels/GateSocket.h"
#include "game/merge/panels/GateSwitchPanel.h"

using namespace engine;

namespace screens {
namespace {

constexpr float RowWidth = 496;

struct Rarity {
    const char* name;
    Color color;
};

/// In the order of GateKind.
constexpr Rarity Rarities[] = {
    {"COMMON", palette::Good}, {"RARE", palette::Sky}, {"EPIC", palette::Gem}, {"LEGENDARY", palette::Action}};

// AddGatesTab uses one number to index both this array and the table's rows, so a rarity added to
// one alone must stop the build.
static_assert(std::size(Rarities) == templates::GateTable::RarityCount);

// Returns the pill's text, not the heading, so that the panel can write the count into it later.
Text& AddHeading(SceneObject& list, const Rarity& rarity) {
    SceneObject& heading = kit::Group(list, rarity.name, {.size = {RowWidth, 44}});
    kit::Label(heading, rarity.name, {kit::Left, {156, -4}, {300, 36}},
               {.size = 32, .color = rarity.color.Lighter(0.3f), .align = TextAlign::Left});
    return kit::Pill(heading, "Count", {kit::Right, {-48, -4}, {92, 34}}).label;
}

GateSocket& AddSocket(SceneObject& list, const templates::GateRow& gate, const Rarity& rarity, const Sprite& icon) {
    Image& plate = kit::Panel(list, gate.name, {.size = {RowWidth, 104}}, {palette::White, 22, kit::Finish::Card});
    SceneObject& row = plate.Object();
    auto& socket = row.Add<GateSocket>();
    socket.bgSprite = plate;
    socket._unlockedColor = Lerp(palette::Card, rarity.color, 0.1f);
    socket._lockedColor = palette::Panel;
    socket._unlockedBottomGlowColor = rarity.color.WithAlpha(0.85f);
    socket._lockedBottomColor = palette::Ink.WithAlpha(0.6f);

    // The glow is clipped to the card: inset by 3, the window's corner radius of 19 follows the
    // card's 22.
    SceneObject& window = kit::Group(row, "Window", kit::Inset(3));
    window.Add<Mask>().cornerRadius = 19;
    socket.bottomGlow = kit::Stretched(window, "Glow", {kit::AlongBottom, {}, {120, 110}}, kit::GlowSprite());

    // The kind is dereferenced unchecked here and in AddGate, so a row in the table must have one.
    const Color glass = templates::LookOf(*gate.Kind()).color;
    SceneObject& pane =
        kit::Panel(row, "Pane", {kit::Left, {56, 0}, {80, 80}}, {glass.Lighter(0.25f), 16, kit::Finish::Card}).Object();
    socket.GateSprite = kit::Picture(pane, "Icon", kit::Inset(12), icon);
    kit::Label(row, gate.name, {kit::Left, {290, 26}, {360, 34}}, {.size = 30, .align = TextAlign::Left});
    socket.gateText = kit::Label(row, gate.description, {kit::Left, {290, -17}, {360, 48}},
                                 {.size = 20, .align = TextAlign::Left, .wrap = true});
    return socket;
}

UnlockableGates AddGate(SceneObject& list, const templates::GateRow& gate, GateKind rarity) {
    // A gate's own icon wins; an empty one falls back to the icon of its kind.
    const Sprite icon = kit::Emoji(gate.icon.empty() ? templates::LookOf(*gate.Kind()).icon : gate.icon);
    GateSocket& socket = AddSocket(list, gate, Rarities[int(rarity)], icon);
    // The padlock and unlock text lie over the band of the description, so a row has room for one
    // or the other.
    return {
        .Name = gate.name,
        .Description = gate.description,
        .MinLevel = gate.afterLevel,
        .Icon = icon,
        .lockIcon = kit::Icon(socket.Object(), kit::icon::Lock, {kit::Left, {126, -18}, {34, 34}}).Object(),
        .unlockText = kit::Label(socket.Object(), "", {kit::Left, {310, -18}, {320, 30}},
                                 {.size = 23, .color = palette::Gold, .align = TextAlign::Left}),
        .videoClip = templates::GateClip(*gate.Kind()),
        .gateKind = rarity,
        .gateSocket = socket,
    };
}

}  // namespace

void AddGatesTab(RunnerScene& s) {
    const templates::GateTable& table = templates::Gates();
    auto& panel = s.gatesTab->Add<GateSwitchPanel>();
    s.game.GateSwitchPanel = s.tabs->gateSwitchPanel = panel;

    SceneObject& list = AddPageList(*s.gatesTab, "GateKinds", 102, 10);
    for (int rarity = 0; rarity < int(std::size(Rarities)); ++rarity) {
        // Pushed even for a rarity without gates, so that index 2 means EPIC in both lists.
        panel.gateUnlockTexts.push_back(AddHeading(list, Rarities[rarity]));
        panel.gateTotalCount.push_back(table.rows[rarity].Count());
        // Gates is one flat list in rarity order: after three common gates, the first rare one is
        // Gates[3].
        for (const templates::GateRow& gate : table.rows[rarity])
            panel.Gates.push_back(AddGate(list, gate, GateKind(rarity)));
    }
}

}  // namespace screens
