/*
 * Builds small looping interface clips that show a gate being shot four times and then passed.
 * GateClip lays out the pictures and ShootAndPass moves them by name, so "Gate", "Shot", "Hand"
 * and "Value" must match in both.
 */
#include "content/kit/Interface.h"
#include "content/kit/Motions.h"
#include "content/templates/Heroes.h"
#include "content/templates/targets/Gates.h"

using namespace engine;

namespace templates {
namespace {

constexpr int Shots = 4;
constexpr float ShotShare = 0.16f;  ///< Of the clip, for each shot; the run through the gate takes the rest.

/// What the gate reads after so many hits.
std::string ValueAfter(GateEnumType kind, int hits) {
    // Hits run from 0 to Shots. Gifts read +1.0 up to +1.8, which works only while 2 * hits is a
    // single digit; countdown kinds read 4, 3, 2, 1, OPEN.
    if (IsStatGate(kind)) return fmt::format("+{}", 1 + hits);
    if (kind == GateEnumType::Coin) return fmt::format("+{}", 100 + 10 * hits);
    if (kind == GateEnumType::GiftBox) return fmt::format("+1.{}", 2 * hits);
    return hits < Shots ? std::to_string(Shots - hits) : "OPEN";
}

AnimationClip ShootAndPass(GateEnumType kind) {
    constexpr float Run = Shots * ShotShare + 0.06f;
    // Progress within the current shot: phase 0.2 gives 0.25. After the last shot it stays 0,
    // where the sine below scales the shot to nothing.
    const auto inShot = [](float phase) { return phase < Shots * ShotShare ? Repeat(phase / ShotShare, 1) : 0; };
    const auto pulse = [](float phase) {
        // Time since the latest hit. The clamp to 1 makes it negative before the first hit, hence
        // no pulse; the clamp to Shots lets the last one fade. At phase 0.2 it is 0.04, the peak,
        // and the gate is 1.1 times its size.
        const float sinceHit = phase - ShotShare * Clamp(std::floor(phase / ShotShare), 1, Shots);
        return sinceHit < 0 ? 0 : std::sin(Pi * Clamp01(sinceHit / 0.08f));
    };

    AnimationClip clip = AnimationClip::Loop(2.8f);
    clip.Move("Shot", [=](float phase) { return Vec3(0, 90 * inShot(phase), 0); })
        .Scale("Shot", [=](float phase) { return Vec3(std::sin(Pi * inShot(phase))); })
        .Scale("Gate", [=](float phase) { return Vec3(1 + 0.1f * pulse(phase)); })
        .Scale(
            "Gate",
            {{0, Vec3(0)}, {0.06f, Vec3(1)}, {Run + 0.1f, Vec3(1)}, {Run + 0.16f, Vec3(1.2f)}, {Run + 0.22f, Vec3(0)}})
        .Move("Hand", {{0, {}}, {Run, {}}, {Run + 0.22f, {0, 44, 0}}, {1, {}}});
    // Includes 0 hits, so that each new loop sets the text back to its first value.
    for (int hits = 0; hits <= Shots; ++hits) {
        clip.Call(float(hits) * ShotShare, [value = ValueAfter(kind, hits)](SceneObject& root) {
            root.FindDescendant("Value")->Get<Text>()->text = value;
        });
    }
    return clip;
}

}  // namespace

SceneObject& GateClip(GateEnumType kind) {
    return Template(fmt::format("{} Gate Clip", NameOf(kind)), [&](SceneObject& root) {
        const GateLook& look = LookOf(kind);
        SceneObject& gate =
            kit::Panel(root, "Gate", {kit::Center, {0, 34}, {180, 168}}, {look.color.Lighter(0.35f), 18}).Object();
        SceneObject& header = kit::Panel(gate, "Header", {kit::Top, {0, -18}, {192, 46}}, {look.color, 16}).Object();
        kit::Label(header, look.header, kit::Inset(12, 4, 12, 4), {.size = 28});
        kit::Icon(gate, look.icon, {kit::Center, {0, 14}, {50, 50}});
        kit::Label(gate, ValueAfter(kind, 0), {kit::Center, {0, -42}, {150, 64}}, {.size = 64, .name = "Value"});
        kit::Picture(root, "Shot", {kit::Center, {0, -84}, {44, 44}}, kit::SparkleSprite(), palette::Gold);
        kit::Picture(root, "Hand", {kit::Center, {0, -96}, {92, 92}}, HeroIcon(SuperHeroType::Weblin));
        kit::Animate(root, ShootAndPass(kind));
    });
}

}  // namespace templates
