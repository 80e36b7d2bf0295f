#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/interface/UiFeedbackAnimation.h"

using namespace engine;

namespace screens {
namespace {

/// Coins, gems and tickets from the left; energy stands fourth, placed from the right beside the settings.
Text& AddBalance(RunnerScene& s, const char* name, const char* icon, int place) {
    constexpr float FirstX = 75;
    const Vec2 at{FirstX + float(place) * BalanceSpacing, TopBarY};
    return kit::Pill(*s.topBar, name, {kit::TopLeft, at, BalanceSize}, {.icon = icon}).label;
}

}  // namespace

UiFeedbackAnimation& AddSpendFeedback(SceneObject& overlay, const char* name, const char* icon) {
    SceneObject& root = kit::Group(overlay, name, {.size = {160, 50}}).SetActive(false);
    auto& feedback = root.Add<UiFeedbackAnimation>();
    feedback._canvas = root.Add<CanvasGroup>();
    feedback._contentText = kit::Label(root, "", {}, {.size = 40});
    feedback._contentSuffix = fmt::format(" {}", icon);
    feedback._moveOffset = {0, 110, 0};
    return feedback;
}

void AddBalances(RunnerScene& s) {
    s.score._moneyTexts.push_back(AddBalance(s, "Coins", kit::icon::Coin, 0));
    s.diamonds._currencyTexts.push_back(AddBalance(s, "Gems", kit::icon::Gem, 1));
    s.tickets._currencyTexts.push_back(AddBalance(s, "Tickets", TicketIcon, 2));

    s.diamonds._uiFeedback = AddSpendFeedback(*s.overlay, "GemsSpent", kit::icon::Gem);
    s.tickets._uiFeedback = AddSpendFeedback(*s.overlay, "TicketsSpent", TicketIcon);
}

}  // namespace screens
