/*
 * Puts the local advertising and consent services on screen as a full-screen card, a banner and a
 * consent form. The services own the state: the card and the banner poll LocalAdvertising in each
 * late frame, while the form opens on LocalConsent's formOpened event. Taps travel the other way,
 * as Click and Close or as Answer and Dismiss. The polling components sit on the canvas and not on
 * the objects they hide, so they keep running while those are switched off.
 */
#include "content/screens/Advertisements.h"

#include "content/kit/Interface.h"
#include "content/screens/PrivacyPage.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/services/local/LocalConsent.h"
#include "engine/tween/Tween.h"
#include "game/services/ads/LinkOpener.h"

using namespace engine;

namespace screens {
namespace {

/// Something that cannot be bought anywhere.
struct Product {
    const char* icon;
    const char* brand;
    const char* slogan;
    Color top, bottom;
};

// The card shows the products in this order, and the first one also fills the banner.
constexpr Product Products[] = {
    {"🧤", "SNUG & SONS", "Warm hands win more.", Color::Hex(0x3FD6C6), Color::Hex(0x1479B8)},
    {"🥤", "CRYSTAL FIZZ", "Two small sips merge into one big one!", Color::Hex(0xFF8FC8), Color::Hex(0x9A3BE0)},
    {"🧼", "KNUCKLE SUDS", "Long run? Wash all eleven hands.", Color::Hex(0xFFC94D), Color::Hex(0xF2653A)},
};

LocalAdvertising& Service() {
    return Use<LocalAdvertising>();
}

/// Where the card's close button stands.
const kit::Place ClosePlace{kit::TopRight, {-56, -52}, {60, 64}};

/// Keeps the card in step with the advertisement that the service is showing. Time stands still meanwhile.
class AdvertisementCard : public Component {
public:
    /// After an advertisement goes by itself, the spot of its close button takes taps for this long: a finger on its
    /// way to the button would otherwise land on whatever lies under it.
    static constexpr float CatchSeconds = 0.4f;

    Ref<SceneObject> _card, _closeCatch;
    bool _closedByTap = false;        ///< The player closed the one showing, so no finger is still on its way.
    List<Ref<SceneObject>> _posters;  ///< Shown in turn. Each has a child named "Product".
    Ref<Image> _ring, _bar;
    Ref<Text> _countdown, _status, _hint;

private:
    void OnLateFrame() override {
        const auto& ad = Service().Showing();
        // The card's active flag still holds the previous frame's state here, so comparing it with
        // the service's answer reveals the start or end of an advertisement. Were SetActive called
        // any earlier, both changes would be missed.
        if (ad && !_card->IsActiveSelf()) NextPoster();
        if (!ad && _card->IsActiveSelf() && !_closedByTap) _catchLeft = CatchSeconds;
        // Unscaled time is needed because the countdown must run even when game time stands still.
        // At 60 frames a second the catch lasts about 24 frames.
        _catchLeft = std::max(0.0f, _catchLeft - Time::UnscaledDelta());
        _closeCatch->SetActive(_catchLeft > 0);
        _card->SetActive(ad.has_value());
        if (ad) Show(*ad);
    }

    void NextPoster() {
        // Lowered for each new advertisement, or one early close would disarm the catch for all
        // later ones.
        _closedByTap = false;
        SetActive(_posters, false);
        // Posters repeat in a cycle: with three of them, the fourth showing has a count of 3, and
        // 3 % 3 brings back the first. The list must not be empty. Show animates the product found
        // here, so this has to run before it.
        _product = _posters[_shownCount++ % _posters.Count()]->SetActive(true).FindChild("Product");
    }

    void Show(const LocalAdvertising::FullScreenAd& ad) {
        const float t = ad.elapsed;
        // The motion follows the advertisement's own elapsed time and so does not depend on game
        // time. The product swings 9 degrees either way and its scale moves between 0.95 and 1.05.
        _product->SetLocalAngles({0, 0, 9 * std::sin(3 * t)}).SetLocalScale(1 + 0.05f * std::sin(6 * t));
        // The bar fills while the ring empties. For a length of 15 with 6.2 elapsed, the bar is at
        // about 0.41, the ring at 0.59, and the countdown rounds 8.8 up to 9.
        _bar->fill = std::min(t / ad.length, 1.0f);
        _ring->fill = 1 - _bar->fill;
        _countdown->text = ad.watchedOut ? kit::icon::Check : std::to_string(int(std::ceil(ad.length - t)));

        // Every format other than an interstitial is treated as rewarded. The wording then follows
        // watchedOut and not the clock, so the reward is announced only when the service says it
        // is earned.
        const bool rewarded = ad.info.format != AdFormat::Interstitial;
        _status->text = rewarded ? (ad.watchedOut ? "🎁 Reward earned!" : "🎁 Watch to the end") : "Back in a moment";
        _hint->text = rewarded && !ad.watchedOut ? "Closing early gives up the reward" : "Thanks for watching";
    }

    Ref<SceneObject> _product;
    int _shownCount = 0;
    float _catchLeft = 0;
};

/// Shows the banner while the service says so.
class BannerSwitch : public Component {
public:
    Ref<SceneObject> _banner;

private:
    void OnLateFrame() override { _banner->SetActive(Service().IsBannerShown()); }
};

void ReportTaps(SceneObject& advertisement) {
    Button& button = kit::Tappable(advertisement);
    // Without a sink depth the whole advertisement stays put when pressed.
    button.sinkDepth = 0;
    button.onClick.Wire([] { Service().Click(); });
}

void AddTag(SceneObject& parent, const kit::Place& place, float textSize) {
    SceneObject& tag = kit::Panel(parent, "Tag", place, {palette::Gold, 8, kit::Finish::Flat}).Object();
    kit::Label(tag, "AD", {}, {.size = textSize, .color = palette::Ink, .outlined = false});
}

SceneObject& AddPoster(SceneObject& frame, const Product& product) {
    SceneObject& poster = kit::Group(frame, "Poster").SetActive(false);
    kit::Backdrop(poster, product.top, product.bottom);
    kit::Rays(poster, {kit::Center, {0, 80}, {1100, 1100}}, palette::White.WithAlpha(0.45f));
    kit::Picture(poster, "Glow", {kit::Center, {0, 80}, {520, 520}}, kit::GlowSprite(), palette::White.WithAlpha(0.8f));
    // NextPoster finds the icon by this name, so the two must change together.
    kit::Icon(poster, product.icon, {kit::Center, {0, 84}, {220, 220}}).Object().SetName("Product");
    // Each vector packs a position in x and y and a size in z: the first is a 52 unit square at
    // (-160, 220).
    for (const Vec3& sparkle : {Vec3(-160, 220, 52), Vec3(170, 170, 40), Vec3(-150, -10, 32), Vec3(130, 270, 26)})
        kit::Picture(poster, "Sparkle", {kit::Center, Vec2(sparkle), Vec2(sparkle.z)}, kit::SparkleSprite());
    kit::Title(poster, product.brand, {kit::Center, {0, -120}, {440, 72}}, 62);
    kit::Label(poster, product.slogan, {kit::Center, {0, -204}, {400, 84}}, {.size = 32, .wrap = true});
    return poster;
}

// Builds on card._card, which must already be set.
void AddCountdown(AdvertisementCard& card) {
    const kit::Place place{kit::TopLeft, {56, -52}, {64, 64}};
    SceneObject& dial = kit::Panel(*card._card, "Countdown", place, {palette::Well, 32, kit::Finish::Flat}).Object();
    // The negative inset lets the ring stand out 2 units beyond the dial on each side.
    card._ring = kit::Stretched(dial, "Ring", kit::Inset(-2), kit::RingSprite(), palette::Gold);
    card._ring->fillMode = FillMode::Radial;
    card._countdown = kit::Label(dial, "", {}, {.size = 34});
}

/// Where the form takes the place of the settings' privacy button, it leads on to the policy.
void AddPolicyLink(SceneObject& canvas, SceneObject& form) {
    const auto read = kit::Button(form, "ReadPolicy", {kit::Bottom, {0, 150}, {280, 56}},
                                  {.text = "PRIVACY POLICY", .color = palette::Card, .textSize = 24});
    LinkOpener& opener = read.root.Add<LinkOpener>();
    read.onClick.Wire(opener, &LinkOpener::OpenPolicy);

    const PrivacyPage page = AddPrivacyPage(canvas);
    opener.showOwnPage.Wire(page.root, [root = Ref(page.root)] {
        root->SetActive(true);
        // Child(1) is the part that grows from nothing, so changing the order of the page's
        // children would animate another one. Unscaled time lets it open even while the game is
        // paused.
        tween::Scale(root->Child(1).SetLocalScale(0), 1.0f, 0.3f).Eased(Ease::OutBack).Unscaled();
    });
    for (const Ref<Button>& way : page.waysOut) way->onClick.Wire(page.root, &SceneObject::SetActive, false);
}

}  // namespace

void AddBanner(SceneObject& canvas) {
    const Product& product = Products[0];
    // Lifting the centre by half the height sets the strip's lower edge on the bottom of the
    // canvas.
    SceneObject& banner =
        kit::Group(canvas, "Banner", {kit::AlongBottom, {0, BannerHeight / 2}, {0, BannerHeight}}).SetActive(false);
    kit::Backdrop(banner, product.top, product.bottom);
    kit::Stretched(banner, "Edge", {kit::AlongTop, {0, -1.5f}, {0, 3}}, {}, palette::Ink);
    kit::Icon(banner, product.icon, {kit::Center, {-220, -1}, {46, 46}});
    kit::Title(banner, product.brand, {kit::Center, {-94, -1}, {190, 40}}, 30);
    kit::Label(banner, product.slogan, {kit::Center, {112, -1}, {200, 40}}, {.size = 20});
    AddTag(banner, {kit::Right, {-26, -1}, {34, 22}}, 16);
    ReportTaps(banner);
    canvas.Add<BannerSwitch>()._banner = banner;
}

void AddAdvertisementCard(SceneObject& canvas) {
    auto& card = canvas.Add<AdvertisementCard>();
    SceneObject& root = kit::Group(canvas, "Advertisement").SetActive(false);
    card._card = root;
    kit::Backdrop(root, palette::Ink, palette::Ink.Darker(0.35f));

    SceneObject& frame = kit::Group(root, "Posters", kit::Inset(24, 150, 24, 104));
    frame.Add<Mask>().cornerRadius = 30;
    for (const Product& product : Products) card._posters.push_back(AddPoster(frame, product));
    AddTag(frame, {kit::TopLeft, {46, -36}, {48, 30}}, 22);
    // Only the frame reports taps. The close button is a child of the root outside it, so closing
    // does not count as a click on the advertisement.
    ReportTaps(frame);

    AddCountdown(card);
    kit::Label(root, "ADVERTISEMENT", {kit::Top, {0, -52}}, {.size = 26, .color = palette::Pale});
    kit::Button(root, "Close", ClosePlace, {.color = palette::Bad, .icon = kit::icon::Close}).onClick.Wire([&card] {
        // The flag must be up before the next late frame sees the advertisement gone, or the catch
        // would block taps for no reason.
        card._closedByTap = true;
        Service().Close();
    });
    card._status = kit::Label(root, "", {kit::Bottom, {0, 112}, {480, 40}}, {.size = 32});
    card._bar = kit::ProgressBar(root, "Progress", {kit::Bottom, {0, 72}, {400, 22}}).fill;
    card._hint = kit::Label(root, "", {kit::Bottom, {0, 36}, {480, 28}}, {.size = 22, .color = palette::Pale});
    // Unseen, a little larger than the button, over all that the card covered.
    Image& spot = kit::Stretched(canvas, "CloseCatch", {ClosePlace.anchor, ClosePlace.at, ClosePlace.size + 24.0f});
    // It hangs on the canvas and not on the card, so it can outlast the card. The extra 24 turns
    // 60 by 64 into 84 by 88, a margin of 12 on each side.
    spot.blocksPointer = true;
    card._closeCatch = spot.Object().SetActive(false);
}

void AddConsentForm(SceneObject& canvas) {
    const auto popup =
        kit::Popup(canvas, "ConsentForm", {.title = "YOUR CHOICE", .size = {464, 620}, .titleColor = palette::Sky});
    kit::Icon(popup.panel, "🛡", {kit::Top, {0, -122}, {104, 104}});
    kit::Label(popup.panel, "May advertisements be picked to suit you?", {kit::Top, {0, -222}, {400, 80}},
               {.size = 32, .wrap = true});
    kit::Label(popup.panel, "The game plays the same either way, and you can change your mind here at any time.",
               {kit::Top, {0, -316}, {400, 90}}, {.size = 22, .color = palette::Pale, .wrap = true});
    const Ref<Text> current =
        kit::Label(popup.panel, "", {kit::Bottom, {0, 210}, {400, 32}}, {.size = 24, .color = palette::Gold});
    AddPolicyLink(canvas, popup.panel);

    // An empty answer means that the form was dismissed without a choice. The wired handler
    // outlives this function, so it holds its own copies of the form reference and the answer.
    const auto closeOn = [&](Event<>& click, std::optional<bool> answer) {
        click.Wire(popup.root, [form = Ref(popup.root), answer] {
            answer ? Use<LocalConsent>().Answer(*answer) : Use<LocalConsent>().Dismiss();
            form->SetActive(false);
        });
    };
    const auto addAnswer = [&](const char* name, const char* text, float x, bool answer) {
        closeOn(kit::Button(popup.panel, name, {kit::Bottom, {x, 78}, {196, 80}}, {.text = text, .color = palette::Sky})
                    .onClick,
                answer);
    };
    // With a width of 196, centres at -106 and 106 leave a gap of 16 between the buttons.
    addAnswer("Decline", "NO", -106, false);
    addAnswer("Accept", "YES", 106, true);
    closeOn(popup.close->onClick, std::nullopt);

    // The current choice is read again at each opening, because an earlier visit to the form may
    // have changed it.
    Use<LocalConsent>().formOpened.Join(popup.root, [form = Ref(popup.root), panel = Ref(popup.panel), current] {
        current->text = Use<LocalConsent>().IsGiven() ? "At the moment: yes" : "At the moment: no";
        form->SetActive(true);
        tween::Scale(panel->SetLocalScale(0), 1.0f, 0.3f).Eased(Ease::OutBack).Unscaled();
    });
}

}  // namespace screens
