/*
 * Builds a popup page that shows a fixed list of privacy statements as a column of cards. The
 * wording lives in one constant table, and each entry becomes one card, in table order. The caller
 * gets back the page's root with the buttons that dismiss it, since no click is wired here.
 */
#include "content/screens/PrivacyPage.h"

using namespace engine;

namespace screens {
namespace {

// Holds bare pointers, so its strings must outlive it; literals do, and they let the table be
// constexpr.
struct Promise {
    const char* icon;
    const char* heading;
    const char* text;
};

// What the game keeps and sends as it is shipped. Whoever names a server in the settings is to name a policy that
// says so, which then opens instead.
constexpr Promise Promises[] = {
    {"📱", "KEPT ON THIS DEVICE", "Your progress, settings, name and flag are saved here, and nowhere else."},
    {"📡", "NOTHING IS SENT",
     "The game talks to no server. Its ads, analytics and reminders are stand-ins that stay inside it."},
    {"🏆", "A MADE-UP LEADERBOARD", "The other players are invented on your device, and your name is never shared."},
    {"🗑", "GONE WHEN YOU SAY", "Delete the game and its folder, and everything it kept goes with it."},
};

// Four cards of 128 with three gaps of 10 take 542 of the well's 772 - 118 - 66 - 20 = 568, so a
// fifth needs a taller page or shorter cards.
constexpr Vec2 PageSize{476, 772};
constexpr float PageMargin = 18, CardHeight = 128, TextLeft = 80, TextWidth = 316;

void AddPromise(SceneObject& list, const Promise& promise, float width) {
    SceneObject& card =
        kit::Panel(list, "Promise", {.size = {width, CardHeight}}, {palette::Card, 18, kit::Finish::Card}).Object();
    // Labels are placed by their middle: 80 + 316 / 2 = 238 puts the text's left edge at 80, clear
    // of the icon, which ends at 42 + 27 = 69.
    const float x = TextLeft + TextWidth / 2;
    kit::Icon(card, promise.icon, {kit::Left, {42, 0}, {54, 54}});
    kit::Label(card, promise.heading, {kit::TopLeft, {x, -26}, {TextWidth, 32}},
               {.size = 24, .color = palette::Gold, .align = TextAlign::Left});
    kit::Label(card, promise.text, {kit::BottomLeft, {x, 48}, {TextWidth, 80}},
               {.size = 20, .align = TextAlign::Left, .wrap = true});
}

}  // namespace

PrivacyPage AddPrivacyPage(SceneObject& parent) {
    const auto popup =
        kit::Popup(parent, "PrivacyPage", {.title = "PRIVACY POLICY", .size = PageSize, .closesOnBackdrop = true});
    // The 118 keeps the well above the button, whose top edge stands at 62 + 41 = 103.
    const kit::Place wellPlace = kit::Inset(PageMargin, 118, PageMargin, 66);
    SceneObject& well = kit::Panel(popup.panel, "Well", wellPlace, {palette::Well, 20, kit::Finish::Sunken}).Object();
    SceneObject& list = kit::Column(well, "Promises", kit::Inset(10), 10);
    // Page width less both margins and the list's inset of 10 a side: 476 - 36 - 20 = 420.
    for (const Promise& promise : Promises) AddPromise(list, promise, PageSize.x - 2 * PageMargin - 20);

    const auto gotIt = kit::Button(popup.panel, "GotIt", {kit::Bottom, {0, 62}, {260, 82}},
                                   {.text = "GOT IT", .color = palette::Good});
    return {popup.root, {popup.close, gotIt.button}};
}

}  // namespace screens
