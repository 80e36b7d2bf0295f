/*
 * Assembles the pickup from a chassis, a cab, a bed and its loot, and builds the wheels and the
 * wreck. TruckBody leaves the wheels out, so the caller adds TruckAxle at the axle positions. The
 * wreck reuses the chassis and wheel shapes, tilted and sunk, so a change to either shows in both
 * states.
 */
#include "content/models/obstacles/Truck.h"

#include "content/kit/Palette.h"
#include "content/models/targets/Bandit.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Chrome = Color::Hex(0xDDE6F5), Soot = Color::Hex(0x3A3D5C);
constexpr float Tail = -TruckLength / 2, Side = TruckWidth / 2;

Shape Chassis() {
    // The top face lies exactly at TruckBedY. It is left unpainted for the caller.
    return Box({TruckWidth - 0.08f, 0.3f, TruckLength}, 0.07f).Move(0, TruckBedY - 0.15f, 0);
}

Shape Cab(Color paint) {
    const Color glass = Color::Hex(0xA8E4FF);
    // The glass is two crossed boxes that poke through the cab: one is 0.03 deeper and shows in
    // front and behind, the other 0.02 wider and shows at the sides. Resizing the cab needs both
    // to follow.
    return {Box({TruckWidth - 0.1f, 1, 0.85f}, 0.18f, 2).Move(0, 1.08f, 0.5f).Paint(paint),
            Box({TruckWidth - 0.14f, 0.42f, 0.6f}, 0.14f).Move(0, 0.78f, 1.08f).Paint(paint),
            (Box({1, 0.32f, 0.88f}) + Box({TruckWidth - 0.08f, 0.32f, 0.48f})).Move(0, 1.24f, 0.5f).Paint(glass),
            Box({0.2f, 0.03f, 0.52f}).Move(0.16f, 1.58f, 0.5f).Pair(),
            Sphere(0.11f, 6).Move(0.45f, 0.8f, 1.36f).Pair().Paint(palette::Gold).Glowing(),
            Rod({Side, 0.6f, 0.1f}, {Side, 1.7f, 0.1f}, 0.06f, 6).Pair().Paint(Chrome)};
}

Shape Bed(Color paint) {
    // Starts over the rear axle; the row's step of 2 * TruckAxleZ lands the second guard over the
    // front one.
    const Shape mudguard = Box({0.26f, 0.16f, 0.84f}, 0.07f).Move(Side, 0.72f, -TruckAxleZ);
    return {Box({0.1f, 0.34f, 1.45f}, 0.04f).Move(Side - 0.06f, 0.76f, Tail + 0.73f).Pair().Paint(paint),
            mudguard.Row(2, {0, 0, 2 * TruckAxleZ}).Pair().Paint(paint.Darker(0.25f)),
            Box({TruckWidth, 0.52f, 0.1f}, 0.04f).Move(0, 0.66f, Tail).Paint(paint),
            Box({0.7f, 0.44f, 0.06f}, 0.03f).Move(0, 0.66f, Tail - 0.04f).Paint(palette::Ink),
            Box({0.18f, 0.24f, 0.06f}).Move(0.57f, 0.7f, Tail - 0.04f).Pair().Paint(palette::Gold).Glowing(),
            Box({TruckWidth + 0.1f, 0.13f, 0.2f}, 0.05f).Move(0, 0.33f, Tail).Paint(Chrome)};
}

Shape Loot() {
    // The row's step equals the bar's height of 0.13, so the bars stack without gaps.
    const Shape bar = Box({0.3f, 0.13f, 0.16f}, 0.03f).Paint(palette::Gold).Glowing(0.3f);
    return {(LootSack() + LootSackTrim()).Scale(1.15f).Move(0, 1.05f, -0.2f),
            bar.Row(3, {0, 0.13f, 0}).Turn(0, 12, 0).Move(0.48f, 0.7f, -0.15f).Pair()};
}

}  // namespace

Shape TruckWheel() {
    // The hub is 0.02 thicker than the tyre, so it shows on both sides.
    return Cylinder(TruckWheelRadius, 0.28f, 0.07f, 10).Paint(palette::Ink) + Cylinder(0.16f, 0.3f, 0, 5).Paint(Chrome);
}

Shape TruckAxle() {
    // The wheel is made lying flat, so it is tipped on edge before it moves out to the side.
    return TruckWheel().Turn(0, 0, 90).Move(Side - 0.02f, 0, 0).Pair();
}

Shape TruckBody(Color paint) {
    return {Chassis().Paint(Soot), Cab(paint), Bed(paint), Loot()};
}

Shape TruckWreck() {
    return {
        Chassis().Turn(0, 0, 4).Move(0, -0.08f, 0).Paint(Soot),
        Box({TruckWidth - 0.2f, 0.5f, 0.8f}, 0.12f).Turn(8, 10, -9).Move(0, 0.72f, 0.65f).Paint(Soot.Lighter(0.12f)),
        TruckWheel().Turn(0, 0, 62).Move(Side, 0.26f, -TruckAxleZ).Row(2, {0, 0, 2 * TruckAxleZ}).Pair()};
}

}  // namespace models
