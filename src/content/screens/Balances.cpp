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

/// How far above the finger a spent amount first shows.
constexpr float SpendRise = 260;

/// Coins, gems and tickets from the left, each after the last; energy stands fourth, placed from the right beside the
/// settings.
Text& AddBalance(RunnerScene& s, const char* name, const char* icon, float& left, float width) {
    const Vec2 at{left + width / 2, TopBarY};
    left += width + BalanceGap;
    return kit::Pill(*s.topBar, name, {kit::TopLeft, at, {width, BalanceSize.y}}, {.icon = icon}).label;
}

}  // namespace

UiFeedbackAnimation& AddSpendFeedback(SceneObject& overlay, const char* name, const char* icon) {
    SceneObject& root = kit::Group(overlay, name, {.size = {160, 50}}).SetActive(false);
    auto& feedback = root.Add<UiFeedbackAnimation>();
    feedback._canvas = root.Add<CanvasGroup>();
    // It comes up at the finger: above it, clear of what was pressed and of the row that the button stands in, such
    // as the evolution strip, and it rises from there.
    feedback._contentText = kit::Label(root, "", {kit::Center, {0, SpendRise}}, {.size = 40});
    feedback._contentSuffix = fmt::format(" {}", icon);
    feedback._moveOffset = {0, 110, 0};
    return feedback;
}

void AddBalances(RunnerScene& s) {
    float left = 14;
    s.score._moneyTexts.push_back(AddBalance(s, "Coins", kit::icon::Coin, left, CoinBalanceWidth));
    s.diamonds._currencyTexts.push_back(AddBalance(s, "Gems", kit::icon::Gem, left, BalanceSize.x));
    s.tickets._currencyTexts.push_back(AddBalance(s, "Tickets", TicketIcon, left, TicketBalanceWidth));

    s.diamonds._uiFeedback = AddSpendFeedback(*s.overlay, "GemsSpent", kit::icon::Gem);
    s.tickets._uiFeedback = AddSpendFeedback(*s.overlay, "TicketsSpent", TicketIcon);
}

}  // namespace screens
