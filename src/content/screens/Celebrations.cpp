/*
 * Builds the effects that celebrate a win or a gain, hidden, and hands them to the game, which
 * holds them until they are wanted. The bursts look up their balances in the top bar and the menu,
 * so both must be built before `AddCelebrations` runs.
 */
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/behaviours/ConfettiCannon.h"
#include "game/behaviours/UiParticleMover.h"

using namespace engine;

namespace screens {
namespace {

// The icons that `kit::Burst` makes are the burst's children, and the mover takes them as its
// particles.
SceneObject& AddBurst(RunnerScene& s, const char* name, const char* icon, Ref<SceneObject> balance) {
    SceneObject& burst = kit::Burst(*s.overlay, name, {.icon = icon}).SetActive(false);
    auto& mover = burst.Add<UiParticleMover>();
    mover._particles = burst.Children();
    mover._lastPosition = balance;
    mover._blastRadius = 90;
    mover._blastDuration = 0.5f;
    return burst;
}

}  // namespace

// `side` is -1 for the left corner and 1 for the right; it sets the corner, the offset and the
// direction of the shot.
SceneObject& AddConfettiCannon(SceneObject& parent, float side) {
    constexpr Color Colors[] = {palette::Gold, palette::Good, palette::Bad, palette::Sky, palette::Gem, palette::White};
    constexpr int Pieces = 42;

    const kit::Place corner{side < 0 ? kit::BottomLeft : kit::BottomRight, {side * 20, 160}};
    SceneObject& cannon = kit::Group(parent, "Confetti", corner);
    for (int i = 0; i < Pieces; ++i) {
        Image& paper = kit::Group(cannon, "Paper", {.size = {18, 12}}).Add<Image>();
        paper.color = Colors[i % std::size(Colors)];
        paper.blocksPointer = false;
    }
    // The minus sign aims inwards: the left cannon gets 760, to the right, and the right one -760.
    cannon.Add<ConfettiCannon>()._velocity = {-side * 760, 2200};
    return cannon;
}

void AddCelebrations(RunnerScene& s) {
    s.game.ConfettiParticle = AddConfettiCannon(*s.overlay, -1).SetActive(false);
    s.game.ConfettiParticle2 = AddConfettiCannon(*s.overlay, 1).SetActive(false);

    s.game._coinParticle = AddBurst(s, "CoinBurst", kit::icon::Coin, s.topBar->FindChild("Coins"));
    s.game._gemParticle = AddBurst(s, "GemBurst", kit::icon::Gem, s.topBar->FindChild("Gems"));
    s.game._skipItParticle = AddBurst(s, "TicketBurst", TicketIcon, s.topBar->FindChild("Tickets"));
    s.game._energyParticle = AddBurst(s, "EnergyBurst", kit::icon::Energy, s.menu->FindChild("Energy"));
}

}  // namespace screens
