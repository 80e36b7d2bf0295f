#include "content/kit/Interface.h"
#include "content/scenes/RunnerScene.h"
#include "content/screens/Screens.h"
#include "engine/input/Input.h"
#include "game/marketing/CheatMenu.h"

using namespace engine;

namespace screens {
namespace {

constexpr float LegendLineHeight = 40;
/// Under the row, clear of the balances, the progress bar and the run's hints.
constexpr float RunLegendTop = 830;

}  // namespace

void AddCheatLegend(SceneObject& screen, CheatMenu& menu, float top) {
    SceneObject& legend = kit::Group(screen, "Key Legend");
    for (int line = 0; line < int(CheatMenu::Hints.size()); ++line) {
        const kit::Place place{kit::TopLeft, {250, -top - LegendLineHeight * float(line)}, {480, LegendLineHeight}};
        kit::Label(legend, CheatMenu::Hints[line], place,
                   {.size = 30, .color = palette::White.WithAlpha(0.5f), .align = TextAlign::Left});
    }
    legend.SetActive(false);
    menu._legend = legend;
}

void AddCheatKeys(RunnerScene& s) {
    // A phone has no keyboard: without the developers' keys these neither act nor show.
    CheatMenu& menu = s.AddManager<CheatMenu>("CheatMenu");
    s.cheats = menu;
    menu.EnableHeroButtons = menu._showHints = Input::DevKeysOn();
    AddCheatLegend(*s.canvas, menu, RunLegendTop);
}

}  // namespace screens
