#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/tools/UiFeedbackAnimation.h"

using namespace engine;

namespace screens {
namespace {

Text& AddBalance(RunnerScene& s, const char* name, const char* icon, float x, float width) {
    return kit::Pill(*s.topBar, name, {kit::TopLeft, {x, TopBarY}, {width, 44}}, {.icon = icon}).label;
}

/// The amount that floats up from the finger when some is spent.
UiFeedbackAnimation& AddSpendFeedback(RunnerScene& s, const char* name, const char* icon) {
    SceneObject& root = kit::Group(*s.overlay, name, {.size = {160, 50}}).SetActive(false);
    auto& feedback = root.Add<UiFeedbackAnimation>();
    feedback._canvas = root.Add<CanvasGroup>();
    feedback._contentText = kit::Label(root, "", {}, {.size = 40});
    feedback._contentSuffix = fmt::format(" {}", icon);
    feedback._moveOffset = {0, 110, 0};
    return feedback;
}

}  // namespace

void AddBalances(RunnerScene& s) {
    s.score._moneyTexts.push_back(AddBalance(s, "Coins", kit::icon::Coin, 98, 144));
    s.diamonds._currencyTexts.push_back(AddBalance(s, "Gems", kit::icon::Gem, 250, 112));
    s.tickets._currencyTexts.push_back(AddBalance(s, "Tickets", TicketIcon, 380, 100));

    s.diamonds._uiFeedback = AddSpendFeedback(s, "GemsSpent", kit::icon::Gem);
    s.tickets._uiFeedback = AddSpendFeedback(s, "TicketsSpent", TicketIcon);
}

}  // namespace screens
