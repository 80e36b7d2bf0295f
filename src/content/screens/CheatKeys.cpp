#include "content/kit/Interface.h"
#include "content/scenes/RunnerScene.h"
#include "content/screens/Screens.h"
#include "engine/input/Input.h"
#include "game/marketing/CheatMenu.h"

using namespace engine;

namespace screens {
namespace {

constexpr float LegendLineHeight = 28;
constexpr float LegendPadding = 10;
constexpr float LegendWidth = 430;
/// Under the balances and the progress bar, above the road ahead, and far from the row at the foot of the screen.
constexpr float RunLegendTop = 196;

}  // namespace

void AddCheatLegend(SceneObject& screen, CheatMenu& menu, float top) {
    // A dark card of its own, so that the keys read over a light road or a bright sky alike. It lets taps through.
    const int lines = int(CheatMenu::Hints.size());
    const float height = LegendLineHeight * float(lines) + 2 * LegendPadding;
    Image& card = kit::Panel(screen, "Key Legend", {kit::Top, {0, -top - height / 2}, {LegendWidth, height}},
                             {.color = palette::Ink.WithAlpha(0.82f), .radius = 18});
    card.blocksPointer = false;
    for (int line = 0; line < lines; ++line) {
        const kit::Place place{kit::Top,
                               {0, -LegendPadding - LegendLineHeight * (float(line) + 0.5f)},
                               {LegendWidth - 2 * LegendPadding, LegendLineHeight}};
        kit::Label(card.Object(), CheatMenu::Hints[line], place,
                   {.size = 21, .color = palette::White, .align = TextAlign::Left});
    }
    card.Object().SetActive(false);
    menu._legend = card.Object();
}

void AddCheatKeys(RunnerScene& s) {
    // A phone has no keyboard: without the developers' keys these neither act nor show.
    CheatMenu& menu = s.AddManager<CheatMenu>("CheatMenu");
    s.cheats = menu;
    menu.EnableHeroButtons = menu._showHints = Input::DevKeysOn();
    AddCheatLegend(*s.canvas, menu, RunLegendTop);
}

}  // namespace screens
