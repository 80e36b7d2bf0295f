#include "content/scenes/marketing/AdStudio.h"

#include "content/kit/Model.h"
#include "content/models/heroes/HeroModels.h"
#include "content/models/merge/Crystals.h"
#include "content/scenes/Showroom.h"
#include "content/screens/Screens.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/behaviours/CanvasGroupTweener.h"
#include "game/behaviours/Rotate.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/ActionBinderMarketing.h"
#include "game/marketing/ButtonEventMarketing.h"
#include "game/marketing/CheatMenu.h"
#include "game/marketing/ChildSetter.h"
#include "game/marketing/ColorBinderMarketing.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/HandSwitchMarketing.h"
#include "game/marketing/MarketingCanvasController.h"
#include "game/marketing/SceneGizmo.h"
#include "game/marketing/TextureBinderMarketing.h"
#include "game/marketing/UpgradeBinderMarketing.h"
#include "game/marketing/WasdController.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;
using namespace Marketing::DIY;

namespace scenes {
namespace {

constexpr std::array StudioHeroes{SuperHeroType::Weblin, SuperHeroType::Rakken};
constexpr std::array MainColors{palette::Bad, palette::Good, palette::Sky, palette::Gem, palette::Gold};
constexpr std::array StripeColors{palette::White, palette::Action, palette::Ink};
constexpr float StudioHandScale = 0.5f;
constexpr float FadeToBlackSeconds = 1.5f;
/// A take opens on black: the screen stays black that long, then the hand comes back into view.
constexpr float StudioBlackHoldSeconds = 0.4f;
constexpr float StudioFadeBackSeconds = 0.8f;
constexpr float StudioTurnPerPixel = 0.6f;  ///< Degrees a hand turns for a pixel of drag.
constexpr float KeysLegendTop = 170;
/// A vertex of this alpha is drawn in its material's "_Layer1Color", once that has been written.
constexpr Color SecondLayer = palette::White.WithAlpha(0);

/// A cuff of white and pale stripes round the forearm. The white ones are its second colour layer, which the cuff's
/// buttons paint; the pale ones take the glove's colour.
kit::Shape Stripes() {
    return kit::Cylinder(0.58f, 0.6f, 0.08f, 20).Turn(90, 0, 0).PaintFaces([](Vec3 at) {
        return std::fmod(at.z + 4, 0.2f) < 0.1f ? SecondLayer : palette::Muted;
    });
}

// The gadgets sit on the back of the hand, in palm widths from the wrist.
kit::Shape Badge() {
    return kit::Star(0.42f, 0.18f).Turn(-90, 0, 0).Move(0, 0.7f, 1.05f);
}
kit::Shape SpikedBand() {
    const kit::Shape spikes = kit::Spike({0, 0.5f, 0}, {0, 0.8f, 0}, 0.09f).Around(8, axis::Forward);
    return (kit::Torus(0.52f, 0.1f, 20).Turn(90, 0, 0) + spikes).Move(0, 0, -0.2f);
}
kit::Shape Jewel() {
    return kit::Gem(0.26f, 0.3f).Move(0, 0.3f, 0.45f) + kit::Torus(0.3f, 0.06f).Move(0, 0.28f, 0.45f);
}

/// A model whose own renderer takes the main colour.
ColorBinderMarketing& Painted(MeshRenderer& renderer) {
    auto& binder = renderer.Object().Add<ColorBinderMarketing>();
    binder.recolorables.push_back({.targetRenderer = renderer, .materialIndexes = {0}});
    return binder;
}

/// The hero's glove in light greys that keep its shading and its details, so that the colour a button picks is the
/// colour it reads in: a red pick gives a red glove, not a dark one with red fingers.
kit::Shape Whitened(kit::Shape glove) {
    for (kit::Shape::Vertex& vertex : glove.vertices) {
        const Color c = vertex.color;
        const float light = 0.6f + 0.4f * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
        vertex.color = Color{light, light, light, c.a};
    }
    return glove;
}

/// A hand held up to the camera, with its cuff and its gadgets.
SceneObject& AddStudioHand(SceneObject& stage, SuperHeroType hero) {
    SceneObject& hand = stage.AddChild(fmt::format("{} Hand", NameOf(hero)), {0, 0.9f, 0});
    hand.SetLocalAngles({-70, 0, 0}).SetLocalScale(StudioHandScale);
    Painted(kit::Mesh(hand, Whitened(models::Hero(hero).Dressed(0, 0)), {.name = "Glove", .material = kit::Vivid()}));

    MeshRenderer& cuff = kit::Mesh(hand, Stripes(), {.name = "Cuff", .position = {0, 0, -0.75f}});
    Painted(cuff);
    auto& stripes = cuff.Object().Add<TextureBinderMarketing>();
    stripes.bindToLayer = true;
    stripes.recolorables.push_back({.targetRenderer = cuff, .materialIndexes = {0}});

    auto& gadgets = hand.Add<UpgradeBinderMarketing>();
    gadgets.upgradesFollowMainColor = true;
    for (const auto& [name, shape] : {std::pair("Badge", Badge()), {"Spiked Band", SpikedBand()}, {"Jewel", Jewel()}}) {
        MeshRenderer& gadget = kit::Mesh(hand, shape.Paint(palette::White), {.name = name, .material = kit::Glossy()});
        Painted(gadget);
        gadget.Object().SetActive(false);
        gadgets.upgrades.push_back(gadget.Object());
    }
    return hand;
}

/// A drag across the floor turns the hand that shows about the upright, to show it from any side.
class DragTurnsHand : public Component {
public:
    Ref<HandSwitchMarketing> switcher;

private:
    void OnFrame() override {
        if (!switcher || !Input::PointerHeld()) return;
        const float turn = -Input::PointerDelta().x * StudioTurnPerPixel;
        if (turn == 0) return;
        for (const Ref<SceneObject>& hand : switcher->hands)
            if (hand->IsActiveSelf()) hand->SetRotation(AngleAxis(turn, axis::Up) * hand->Rotation());
    }
};

/// A click for each pick of a colour and a clink for each gadget, heard as the buttons speak to the models.
class PickSounds : public Component {
    void OnEnable() override {
        ButtonEventMarketing::OnSelectColorButton.Join(this, &PickSounds::Colour);
        ButtonEventMarketing::OnSelectGadget.Join(this, &PickSounds::Gadget);
    }
    void OnDisable() override {
        ButtonEventMarketing::OnSelectColorButton.Leave(this);
        ButtonEventMarketing::OnSelectGadget.Leave(this);
    }
    void Colour(int, int, Color) { SoundManager::Play(&SoundManager::CrystalPlace); }
    void Gadget(int) { SoundManager::Play(&SoundManager::CrystalSlot); }
};

/// A dressing: the hand on show, and the places of its colours and its gadget on their rows.
struct StudioLook {
    int hand = 0;
    int glove = 2;
    int stripes = 1;
    int gadget = 3;  ///< None.
};

/// The dressing on show, kept while the other pages show, so that coming back finds the hand as it was left. Whenever
/// another hand comes into view it is given the same dressing, and a roll moves on to the next one.
class DressingMemory : public Component {
public:
    /// Outlives the page: the studio starts it afresh.
    static inline StudioLook look;

    Ref<HandSwitchMarketing> switcher;

    /// Shows the hand that was last chosen, at once, as the page opens.
    void ShowChosenHand() {
        for (int i = 0; i < switcher->hands.Count(); ++i) switcher->hands[i]->SetActive(i == look.hand);
    }

    void OpenHand(int index) {
        look.hand = index;
        switcher->OpenHand(index);
    }

    /// The next colours, the next gadget and the other hand.
    void Roll() {
        look.glove = (look.glove + 1) % int(MainColors.size());
        look.stripes = (look.stripes + 1) % int(StripeColors.size());
        look.gadget = (look.gadget + 1) % (GadgetCount + 1);
        _dressed = -1;
        OpenHand((look.hand + 1) % switcher->hands.Count());
    }

    static constexpr int GadgetCount = 3;

private:
    void OnEnable() override {
        ButtonEventMarketing::OnSelectColorButton.Join(this, &DressingMemory::Colour);
        ButtonEventMarketing::OnSelectGadget.Join(this, &DressingMemory::Gadget);
        _dressed = -1;
    }
    void OnDisable() override {
        ButtonEventMarketing::OnSelectColorButton.Leave(this);
        ButtonEventMarketing::OnSelectGadget.Leave(this);
    }
    void OnFrame() override {
        // Only a hand in view listens to the buttons, so each one is dressed as it comes into view.
        if (!switcher || _dressed == look.hand || !switcher->hands[look.hand]->IsActiveSelf()) return;
        _dressed = look.hand;
        const StudioLook wanted = look;
        ButtonEventMarketing::OnSelectColorButton.Raise(MainColorButton, wanted.glove, MainColors[wanted.glove]);
        ButtonEventMarketing::OnSelectColorButton.Raise(TextureColorButton, wanted.stripes,
                                                        StripeColors[wanted.stripes]);
        ButtonEventMarketing::OnSelectGadget.Raise(wanted.gadget);
    }
    void Colour(int type, int index, Color) {
        if (type == MainColorButton) look.glove = index;
        if (type == TextureColorButton) look.stripes = index;
    }
    void Gadget(int index) { look.gadget = index; }

    int _dressed = -1;  ///< The hand that has been given the look.
};

/// A round button that says one thing to the models, in the colour it picks.
void AddSwatch(SceneObject& row, std::string name, Color color, int type, int index) {
    kit::ButtonParts button = kit::Button(row, std::move(name), {.size = {64, 64}}, {.color = color});
    auto& binder = button.root.Add<ActionBinderMarketing>();
    binder.buttonIndex = type;
    binder.selectionIndex = index;
    binder.ButtonColor = color;
    binder._button = button.button;
}

CanvasGroupTweener& AddStudioPanel(SceneObject& screen, std::string name, bool open) {
    SceneObject& panel = kit::Panel(screen, std::move(name), {kit::Bottom, {0, 252}, {520, 148}}).Object();
    auto& fader = panel.Add<CanvasGroupTweener>();
    fader.canvasGroup = panel.Add<CanvasGroup>();
    fader.startOpen = open;
    if (!open) fader.canvasGroup->alpha = 0;
    return fader;
}

void BuildDressingPage(SceneObject& stage) {
    const Bench bench(stage, "Pick a hand, its colours and a gadget, then roll.");
    auto& hands = stage.Add<HandSwitchMarketing>();
    for (const SuperHeroType hero : StudioHeroes) hands.hands.push_back(AddStudioHand(stage, hero));
    auto& memory = stage.Add<DressingMemory>();
    memory.switcher = hands;
    memory.ShowChosenHand();
    stage.Add<DragTurnsHand>().switcher = hands;
    stage.Add<PickSounds>();

    auto& canvas = stage.Add<MarketingCanvasController>();
    CanvasGroupTweener& colours = AddStudioPanel(bench.screen, "Colours", true);
    CanvasGroupTweener& gadgets = AddStudioPanel(bench.screen, "Gadgets", false);
    canvas.canvasGroupTweeners = {colours, gadgets};

    kit::Label(colours.Object(), "GLOVE", {kit::TopLeft, {62, -40}, {100, 40}}, {.size = 22});
    kit::Label(colours.Object(), "CUFF", {kit::BottomLeft, {62, 40}, {100, 40}}, {.size = 22});
    SceneObject& mains = kit::Row(colours.Object(), "Main Colours", {kit::Top, {52, -40}, {400, 64}});
    for (int i = 0; i < int(MainColors.size()); ++i)
        AddSwatch(mains, fmt::format("Colour {}", i + 1), MainColors[i], MainColorButton, i);
    SceneObject& stripes = kit::Row(colours.Object(), "Stripe Colours", {kit::Bottom, {52, 40}, {400, 64}});
    for (int i = 0; i < int(StripeColors.size()); ++i)
        AddSwatch(stripes, fmt::format("Stripes {}", i + 1), StripeColors[i], TextureColorButton, i);

    SceneObject& picks = kit::Row(gadgets.Object(), "Gadget Buttons", kit::Inset(12));
    for (const auto& [index, text] : {std::pair(0, "STAR"), {1, "SPIKES"}, {2, "GEM"}, {3, "NONE"}}) {
        kit::ButtonParts button = kit::Button(picks, text, {.size = {112, 72}}, {.text = text, .color = palette::Sky});
        auto& binder = button.root.Add<ActionBinderMarketing>();
        binder.isGadgetButton = true;
        binder.selectionIndex = index;
    }

    SceneObject& tabs = kit::Row(bench.screen, "Tabs", {kit::Bottom, {0, 360}, {520, 56}});
    kit::Button(tabs, "COLOURS", {.size = {180, 56}}, {.text = "COLOURS", .color = palette::Good})
        .onClick.Wire([&canvas, &colours] { canvas.Open(colours); });
    kit::Button(tabs, "GADGETS", {.size = {180, 56}}, {.text = "GADGETS", .color = palette::Good})
        .onClick.Wire([&canvas, &gadgets] { canvas.Open(gadgets); });

    bench.AddButton("HAND 1").Wire([&memory] { memory.OpenHand(0); });
    bench.AddButton("HAND 2").Wire([&memory] { memory.OpenHand(1); });

    Image& fade = kit::Stretched(bench.screen, "Fade", kit::Inset(), {}, palette::Black.WithAlpha(0));
    fade.Object().SetActive(false);
    canvas.fadeScreenImage = fade;
    canvas.blackScreenFadeTime = FadeToBlackSeconds;
    bench.AddButton("ROLL", palette::Action).Wire([&canvas, &fade, &memory] {
        tween::Kill(fade);
        canvas.OnClickStart();
        SoundManager::Play(&SoundManager::Rewarded);
        // Out of the black onto the next dressing, on the other hand, which pops in; the screen is the studio's
        // again for the next take.
        tween::Wait(fade, FadeToBlackSeconds + StudioBlackHoldSeconds).OnComplete([&fade, &memory] {
            memory.Roll();
            tween::Fade(fade, 0, StudioFadeBackSeconds).OnComplete([&fade] { fade.Object().SetActive(false); });
        });
    });
}

/// Gifts and crystals for the line-up, each standing on its own.
void BuildLineUpPage(SceneObject& stage) {
    const Bench bench(stage, "Seven prizes line up in pairs; the odd one out stands on the left.");
    SceneObject& lineUp = stage.AddChild("Line-up");
    auto& setter = lineUp.Add<Marketing::ChildSetter>();
    setter.startOffset = -1.5f;
    setter.offsetZ = 0.55f;
    for (int i = 0; i < 7; ++i) {
        SceneObject& prize = lineUp.AddChild(fmt::format("Prize {}", i + 1), {-2 + 0.6f * float(i), 0.4f, 3});
        kit::Mesh(prize, models::Crystal(2 + i).shape, {.scale = 0.55f});
        prize.Add<Rotate>().eulerAngles = {0, 90, 0};
    }
    // They open standing as the caption says; SCATTER breaks the pairs for LINE UP to make again.
    setter.Set();
    bench.AddButton("LINE UP", palette::Action).Wire(setter, &Marketing::ChildSetter::Set);
    bench.AddButton("SCATTER").Wire([&lineUp] {
        for (int i = 0; i < lineUp.ChildCount(); ++i)
            lineUp.Child(i).SetPosition({Random::Range(-2.0f, 2.0f), 0.4f, Random::Range(-2.0f, 4.0f)});
    });
}

/// Boards with things on them, flown about with the keys, and a grid to frame them by.
void BuildShelfPage(SceneObject& stage) {
    const Bench bench(stage, "W A S D or the arrows slide the shelf; the grid helps to frame it.");
    SceneObject& shelf = stage.AddChild("Shelf", {0, 0, 1});
    shelf.Add<WasdController>();
    const Color wood = Color::Hex(0xC8844A);
    for (const float y : {0.2f, 1.1f, 2.0f})
        kit::Mesh(shelf, kit::Box({3, 0.12f, 0.8f}, 0.04f).Paint(wood).Move(0, y, 0));
    for (const float x : {-1.45f, 1.45f})
        kit::Mesh(shelf, kit::Box({0.12f, 2.0f, 0.8f}, 0.04f).Paint(Color::Hex(0xB06F3A)).Move(x, 1.1f, 0));
    for (int i = 0; i < 6; ++i) {
        const Vec3 at{-0.9f + 0.9f * float(i % 3), i < 3 ? 0.5f : 1.4f, 0};
        kit::Mesh(shelf, models::Crystal(3 + 2 * i).shape, {.position = at, .scale = 0.4f});
    }

    SceneObject& frame = stage.AddChild("Frame", {0, 1.3f, -0.5f});
    auto& grid = frame.Add<SceneGizmo>();
    grid.gridSizeX = 4;
    grid.gridSizeY = 3;
    grid.cellSize = 1;
    grid.gridColor = palette::Gold;
    bench.AddButton("GRID", palette::Action).Wire([&grid] { grid.overlay = !grid.overlay; });
}

/// The row fires on the spot, and the legend says which keys give it gates.
void BuildCheatPage(SceneObject& stage) {
    AddFiringRow(stage);
    const Bench bench(stage, "");
    auto& cheats = stage.Add<CheatMenu>();
    cheats.EnableHeroButtons = true;
    cheats._showHints = true;
    screens::AddCheatLegend(bench.screen, cheats, KeysLegendTop);
    const auto step = [&cheats](int by) { cheats.SwitchHand(WeaponManager::Instance().CurrentWeaponIndex() + by); };
    bench.AddButton("HERO -").Wire([step] { step(-1); });
    bench.AddButton("HERO +", palette::Action).Wire([step] { step(1); });
}

const Page StudioPages[] = {
    {"DRESSING", "🎨", BuildDressingPage, {0, 1.2f, -4.6f}, {0, 0.79f, 0}},
    {"LINE-UP", "🎁", BuildLineUpPage},
    {"SHELF", "🗄", BuildShelfPage, {0, 2.4f, -6.5f}, {0, 1.3f, 1}},
    {"KEYS", "🎮", BuildCheatPage, {0, 4.6f, -8.6f}, {0, 0.2f, 1.5f}},
};

}  // namespace

void BuildAdStudio(Scene& scene) {
    CpiManager& marketing = scene.Add("CpiManager").Add<CpiManager>();
    marketing.CpiModeActive = true;
    marketing.BackgroundSkin = CpiManager::BackgroundTheme::Custom;
    marketing.BulletsMoveX = false;  // The row's shots fly ahead, past the legend, as in a run.
    DressingMemory::look = StudioLook{};
    BuildShowroom(scene, StudioPages);
}

}  // namespace scenes
