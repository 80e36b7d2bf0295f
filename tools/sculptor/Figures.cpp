/*
 * Builds fourteen small figures out of solids that are joined, cut and intersected. Each function
 * starts with an empty Sculpture, adds named solids in a base colour with Part or Pair, refines
 * the colours with Paint, sets two colours with Fill and returns the result by value; many also
 * draw details with Stamp. Paint runs from broad to fine, since a later coat covers an earlier one
 * where they overlap. The names given to Paint and Attach have to match those given to Part or
 * Pair. Figures share only the palette and the table of inks.
 */
#include "Figures.h"

namespace sculptor {
namespace {

using enum Anchor;

// Written as 0xRRGGBB: Red, 0xFF4D5A, is red 255, green 77 and blue 90. A figure's own shades are
// constants inside its function.
constexpr Rgb Dark = 0x1B1F4B, White = 0xFFFFFF, Cream = 0xFFF1C4, Gold = 0xFFD53E, Amber = 0xFFA51F, Red = 0xFF4D5A,
              Pink = 0xFF8FB5, Maw = 0x5A1238;

/// The letters that every face may use, and a figure's own.
std::map<char, Ink> Inks(std::map<char, Ink> own = {}) {
    // insert leaves keys that are already there alone, so a figure that passes its own 'y' would
    // get its colour and not Gold.
    own.insert({{'#', {Dark}},
                {'B', {Dark, 1}},
                {'o', {White}},
                {'y', {Gold}},
                {'r', {Red}},
                {'p', {Pink}},
                {'m', {Maw, -1}},
                {'t', {Pink, -1}},
                {'T', {White, 1}}});
    return own;
}

}  // namespace

// clang-format off

Sculpture Toad() {
    constexpr Rgb Green = 0x58CC3C, Moss = 0x2E9E48, Lime = 0xA5E84B;
    Sculpture s;
    // The cut at 18 gives the head a flat underside. The belly reaches up to 14 + 9 = 23, so the
    // two overlap and no slit shows between them.
    s.Part("Head", Bottom, (Blob({0, 24, 0}, {15.5f, 8.5f, 9.5f}, 2.6f) + Ball({8, 31, 3}, 5.4f).Pair()) & Above(18), Green);
    s.Part("Belly", Bottom, Blob({0, 14, -1}, {12.5f, 9, 8.5f}) + Limb({{7, 9, 0}, {9, 0, 2}}, 3.2f, 2.6f).Pair(), Green);
    s.Pair("Arm", Inner, Limb({{12, 15, 3}, {17, 16, 5}, {18, 21, 8}}, 2.7f, 2.1f) +
                         Limb({{15, 26, 10}, {18, 21, 8}, {18, 27, 9}}, 1.5f, 1.5f) +
                         Limb({{18, 21, 8}, {21, 25, 8}}, 1.5f, 1.5f), Lime);
    // The points start at 38, where the drum that begins at 32 and is 6 high ends. Front and back
    // points lie across the middle; only the side one needs a mirror image.
    const Solid points = (Box({-1, 38, 2}, {1, 40, 4}) + Box({3, 38, -2}, {4, 39, 1}).Pair() + Box({-1, 38, -5}, {1, 40, -3}));
    s.Part("Crown", Bottom, Drum({0, 32, -0.5f}, 4.7f, 6) + points, Gold);

    s.Paint(Spots(6, 2.1f), Moss, "Head");
    // Covers the front of the head in its base colour again, so the moss spots stay on the top and
    // back and leave the face clear. It has to come after the spots and before the lime chin.
    s.Paint(Blob({0, 24, 9}, {13, 8, 6}), Green, "Head");
    s.Paint(Below(22), Lime, "Head");
    s.Paint(Blob({0, 12, 6}, {9, 9, 6}), Cream, "Belly");
    // The same blob as the cream patch, so the stripes end exactly at its edge.
    s.Paint(Blob({0, 12, 6}, {9, 9, 6}) & Stripes(3, 1), 0xFFD98A, "Belly");
    s.Paint(Above(24), Amber, "Arm");
    s.Paint(Below(35), Amber, "Crown");
    s.Stamp(37, {" rr", " rr"}, Inks());
    // Rows run downwards from the given height, and the last column is the middle of the figure,
    // with the other half mirrored. The eye's centre is in the fifth of thirteen columns and the
    // fifth row, so at x = 8 and height 35 - 4 = 31, just where the eye's ball is. Moving the ball
    // means moving these rows too.
    s.Stamp(35, {
        "  BBB        ",
        " yyyBBB      ",
        "yyyyyyBBB    ",
        "yyy#o#yyB    ",
        "yyy###yyy    ",
        " yy###yy     ",
        "  yyyyy      ",
        "          #  ",
        "#            ",
        "##           ",
        " mmTTmmmTTmmm",
        "  mmTmmmmTmmm",
        "   mmmmmtttmt",
        "     mmtttttt",
        "        ttttt",
    }, Inks());
    s.Fill(0xFF9EC4, 0xFF5C8A);
    s.Attach("Crown", "Head");
    s.Attach("Arm", "Belly");
    return s;
}

Sculpture Crab() {
    constexpr Rgb Shell = 0xFF5A3C, Deep = 0xD9342E, Coral = 0xFF9457;
    Sculpture s;
    s.Part("Shell", Bottom, Blob({0, 18, 0}, {14.5f, 9.5f, 10.5f}, 2.5f) & Above(9), Shell);
    s.Pair("Eye", Bottom, Limb({{5, 25, 4}, {5.5f, 31, 5}}, 1.9f, 1.7f) + Blob({5, 33, 5}, {4.4f, 4.4f, 3.6f}), Coral);
    // The box cuts right through from front to back and past the top, so the claw splits into two
    // jaws above 32 and stays whole below. The tapered limb widens the opening towards the tips.
    const Solid pincer = Blob({16.5f, 31, 3}, {5.4f, 8.5f, 4.6f}, 2.1f) - Limb({{16.5f, 31, 3}, {16.5f, 41, 3}}, 0.9f, 3) -
                         Box({16, 32, -5}, {17, 44, 12});
    // The arm is added after the cut, so the notch does not reach into it.
    s.Pair("Claw", Bottom, Limb({{13, 18, 2}, {18, 20, 3}, {16.5f, 25, 3}}, 2.5f, 2.5f) + pincer, Shell);
    s.Pair("Legs", Bottom, Limb({{10, 12, 5}, {16, 12, 7}, {18, 0, 8}}, 2, 1.3f) + Limb({{10, 12, -3}, {18, 14, -4}, {21, 0, -4}}, 2, 1.3f) +
                           Limb({{6, 11, 2}, {10, 7, 5}, {11, 0, 6}}, 2, 1.3f), Deep);

    s.Paint(Above(23), Deep, "Shell");
    s.Paint(Above(21) & Spots(5, 1.5f), Coral, "Shell");
    s.Paint(Below(14), Cream, "Shell");
    s.Paint(Above(29), White, "Eye");
    s.Paint(Above(35), Deep, "Eye");
    s.Paint(Below(24), Deep, "Claw");
    s.Paint(Above(33), Coral, "Claw");
    // Last of three coats that narrow upwards: coral is left between 33 and 36, and the shell's
    // own colour between 24 and 33.
    s.Paint(Above(36), Cream, "Claw");
    s.Stamp(36, {
        " BBB      ",
        "   BBBB   ",
        "    #oBBB ",
        "    ###   ",
        "    ###   ",
    }, Inks());
    s.Stamp(22, {
        "pp          ",
        "ppp#        ",
        "   mmmmmmmmm",
        "   mTTmTTmTT",
        "    mTmmTmmm",
        "    mmmmmmmm",
        "     mmTmmTm",
        "      mTTTTm",
    }, Inks());
    s.Fill(0xFFE3CF, 0xFFB0A0);
    s.Attach("Eye", "Shell");
    return s;
}

Sculpture Mushroom() {
    constexpr Rgb Cap = 0xB14BF0, Rim = 0x7B2FD0, Spot = 0x8CFFE0, Stem = 0xFFE7BD, Tan = 0xE8B985;
    Sculpture s;
    // Keeps only the upper half of a blob centred at 29, which makes a dome with a flat underside.
    // The stem goes up to 30, a little way into it.
    s.Part("Cap", Bottom, Blob({0, 29, -1}, {19.5f, 11.5f, 11.5f}, 2) & Above(29), Cap);
    s.Part("Stem", Bottom, (Blob({0, 21, 0}, {10.5f, 13, 8.5f}, 3) & Below(30)) + Limb({{5, 10, 0}, {6, 0, 1}}, 3.2f, 2.8f).Pair(), Stem);
    s.Pair("Arm", Inner, Limb({{10, 18, 2}, {15, 15, 4}, {17, 18, 6}}, 2.3f, 2) + Blob({17, 20, 6}, Vec3(3.7f)), Tan);
    s.Pair("Sprout", Bottom, Limb({{14, 35, 2}, {16, 39, 2}}, 1.3f, 1.3f) + (Ball({16, 39, 2}, 3.6f) & Above(38)), Cream);

    s.Paint(Below(32), Rim, "Cap");
    // Leaves a band of rim colour between 30.5 and 32. Painted the other way round, the rim would
    // hide the pink altogether.
    s.Paint(Below(30.5f), Pink, "Cap");
    // Pair mirrors the whole sum. The first ball sits on the middle and falls onto itself, so five
    // balls make nine spots.
    s.Paint((Ball({0, 36, 8}, 3.4f) + Ball({9, 35, 7}, 2.9f) + Ball({16, 33, 3}, 2.4f) + Ball({5, 40, 1}, 2.6f) +
             Ball({11, 37, -5}, 3)).Pair(), Spot, "Cap");
    s.Paint(Below(12), Tan, "Stem");
    s.Paint(Above(17), Stem, "Arm");
    s.Paint(Above(38), Red, "Sprout");
    s.Stamp(29, {
        "        LL",
        "       yyy",
        "       yy#",
        " LLLLL  yy",
        " yy#yy    ",
        " yy#yy    ",
        "  yyy    N",
        "p       NN",
        "pp#      N",
        "  mm      ",
        "   mmTmmmm",
        "    mmmmmm",
        "     mmttt",
        "       ttt",
    }, Inks({{'L', {Rim, 1}}, {'N', {Tan, 2}}}));
    s.Fill(0x8CFFE0, 0x35D4B0);
    s.Attach("Sprout", "Cap");
    s.Attach("Arm", "Stem");
    return s;
}

Sculpture Octopus() {
    constexpr Rgb Skin = 0xFF5CB0, Deep = 0xD6348F, Pale = 0xFFB8DE, Navy = 0x2B3585;
    Sculpture s;
    s.Part("Head", Bottom, Blob({0, 24, 0}, {12.5f, 12.5f, 10.5f}, 2.3f) & Above(12), Skin);
    // The brim is a drum from 34 to 36 and the crown a blob that rises out of it, reaching 37 +
    // 4.6 = 41.6.
    s.Part("Hat", Bottom, Drum({0, 34, 0}, 10.5f, 2) + Blob({0, 37, 0}, {7.5f, 4.6f, 6.5f}, 3.5f), Navy);
    s.Pair("High Arm", Bottom, Limb({{10, 15, -1}, {17, 19, 0}, {19, 25, 1}, {16, 30, 2}, {17, 35, 2}, {20, 36, 2}}, 3.4f, 1.3f), Skin);
    s.Pair("Low Arm", Bottom, Limb({{7, 12, 5}, {12, 10, 8}, {17, 12, 10}, {18, 17, 11}, {15, 19, 11}}, 3.2f, 1.3f), Deep);
    s.Pair("Leg", Bottom, Limb({{4, 12, 3}, {4, 6, 6}, {7, 0, 6}}, 3.4f, 2), Deep);

    s.Paint(Above(27) & Spots(5, 1.6f), Deep, "Head");
    s.Paint(Below(15), Deep, "Head");
    s.Paint(Stripes(4, 1), Pale, "High Arm");
    s.Paint(Stripes(4, 1), Pale, "Low Arm");
    // Both corners are at height 36, so this is a band one layer thick, right above the brim. It
    // relies on a box including its corners.
    s.Paint(Box({-9, 36, -9}, {9, 36, 9}), Gold, "Hat");
    s.Stamp(40, {"  y", " yy", "  y"}, Inks());
    // The pupil runs into the last column, which the two halves share, so the mirrored drawing
    // gives a single eye in the middle rather than two.
    s.Stamp(32, {
        "   BBB     ",
        "     BBBB  ",
        "     oooBBB",
        "    ooooooo",
        "   ooooobbb",
        "   oooobb##",
        "   oooobb#o",
        "   oooobb##",
        "    oooobbb",
        "     oooooo",
        "       oooo",
        "  #        ",
        "  mm       ",
        "   mTTmmTTm",
        "    mTmmmTm",
        "     mmmttt",
        "       mttt",
    }, Inks({{'b', {0x22C7E8}}}));
    s.Fill(0x6F7BFF, 0x3A2F9E);
    s.Attach("Hat", "Head");
    return s;
}

Sculpture Owl() {
    constexpr Rgb Blue = 0x5A55E0, Night = 0x37309E, Ice = 0x7FD4FF, Down = 0xF2F4FF;
    Sculpture s;
    const Solid tufts = Limb({{7, 34, 1}, {12, 41, 1}}, 3.4f, 1.2f).Pair();
    s.Part("Head", Bottom, (Blob({0, 29, 0}, {12.5f, 8.5f, 9.5f}, 2.9f) + tufts) & Above(21), Blue);
    s.Part("Body", Bottom, Blob({0, 17, 0}, {11.5f, 9.5f, 8.5f}) + Limb({{5, 10, 1}, {5, 0, 2}}, 2.2f, 1.8f).Pair(), Blue);
    // One upper limb and four feathers. The feathers all start at the same root and lie in the
    // plane z = -1, so they open into a flat, connected fan.
    Solid wing = Limb({{10, 18, -1}, {16, 22, -1}, {20, 31, -1}}, 3.4f, 1.8f);
    for (const Vec3& tip : {Vec3(21, 24, -1), Vec3(21, 18, -1), Vec3(18, 13, -1), Vec3(14, 10, -1)})
        wing = wing + Limb({{12, 19, -1}, tip}, 2.8f, 1.6f);
    s.Pair("Wing", Inner, wing, Night);

    s.Paint(Above(36), Night, "Head");
    s.Paint(Blob({0, 15, 6}, {8.5f, 9, 6}), Down, "Body");
    s.Paint(Below(8), Amber, "Body");
    s.Paint(Above(-1) - Ball({11, 20, -1}, 6.5f).Pair(), Blue, "Wing");
    // Above(-1) takes in the whole wing, and the balls are kept out of the coat. Within 6.5 of the
    // root the base colour stays, from 6.5 to 9 the blue, and beyond 9 the ice. The tip at (21,
    // 24) is about 10.8 away and so turns ice. The balls are paired because the wings are.
    s.Paint(Above(-1) - Ball({11, 20, -1}, 9).Pair(), Ice, "Wing");
    // Kept in a variable because the face and the chest feathers both draw with it.
    const auto inks = Inks({{'A', {Amber, 2}}, {'a', {Amber, 1}}, {'i', {Ice}}});
    s.Stamp(35, {
        " BBB        ",
        "  oBBBB     ",
        " ooooBBBB   ",
        "oooyyyyBBB  ",
        "ooyy#o#yyo  ",
        "ooyy###yyo a",
        "ooyy###yyoaA",
        "oooyyyyyooaA",
        " oooooooo aA",
        "  oooooo   A",
        "           a",
    }, inks);
    s.Stamp(19, {
        "i i i i",
        " i   i ",
        "       ",
        "  i i i",
        "   i   ",
        "       ",
        "    i i",
        "     i ",
    }, inks);
    s.Fill(0xFFE58A, 0xFFB51F);
    s.Attach("Wing", "Body");
    return s;
}

Sculpture Bull() {
    constexpr Rgb Hide = 0x94505A, Coal = 0x63384F, Lava = 0xFF6A1F, Muzzle = 0xE89A8A;
    Sculpture s;
    s.Part("Head", Bottom, (Blob({0, 29, 3}, {9.5f, 7.5f, 7.5f}, 3) + Blob({0, 24, 9}, {7.5f, 4.4f, 4.5f}, 3)) & Above(20), Hide);
    s.Part("Chest", Bottom, Blob({0, 18, -2}, {12.5f, 10, 8.5f}, 2.7f) + Limb({{5, 10, -1}, {6, 0, 0}}, 3.4f, 2.8f).Pair(), Hide);
    s.Pair("Horn", Inner, Limb({{8, 32, 3}, {14, 33, 4}, {17, 37, 5}, {16, 42, 6}}, 3, 1.1f), Cream);
    // Shoulder, forearm and fist are one solid, so the coats below divide the arm by height alone.
    s.Pair("Arm", Inner, Ball({13, 23, -1}, 4.8f) + Limb({{15, 21, 0}, {17, 16, 3}}, 3.2f, 3) + Blob({16.5f, 14, 7}, Vec3(4.6f), 3.2f), Coal);
    s.Part("Mane", Bottom, Limb({{0, 36, 4}, {0, 41, 2}}, 3.2f, 1.2f) + Limb({{2, 36, 4}, {5, 40, 3}}, 2.2f, 1).Pair(), Lava);

    // Slightly larger than the muzzle's own blob and set further forward, so that the colour
    // reaches all round it.
    s.Paint(Blob({0, 24, 10}, {8.5f, 4.6f, 5}, 3), Muzzle, "Head");
    s.Paint(Above(38), Lava, "Horn");
    s.Paint(Above(38), Gold, "Mane");
    s.Paint(Below(17), Lava, "Arm");
    // A cuff just above the lava-coloured fist. The box covers one side only and is mirrored for
    // the other arm, while the belt below spans both sides by itself.
    s.Paint(Box({0, 17, -9}, {24, 18, 24}).Pair(), Gold, "Arm");
    s.Paint(Box({-13, 10, -12}, {13, 11, 12}), Gold, "Chest");
    const auto inks = Inks({{'l', {Lava}}, {'G', {Gold, 1}}});
    s.Stamp(34, {
        "BBB      ",
        " yBBB    ",
        " yyyBBB  ",
        " yyrryB  ",
        "  yrry   ",
        "         ",
        "         ",
        "         ",
        "    ##   ",
        "    ##G  ",
        "  T   G  ",
        "  TmmmmGG",
        "   mmmmmm",
    }, inks);
    s.Stamp(19, {
        " l        ",
        "  ll     l",
        "    l   ly",
        "     lllyy",
        "   ll   ly",
        "  l     ll",
        "       l  ",
    }, inks);
    s.Fill(Lava, Gold);
    s.Attach("Horn", "Head");
    s.Attach("Mane", "Head");
    return s;
}

Sculpture Lighthouse() {
    Sculpture s;
    // The two radii taper the tower from 7.5 at the foot to 4.6 at the top. The cut takes off the
    // limb's rounded end, so that the gallery rests on a flat top.
    const Solid tower = Limb({{0, 0, 0}, {0, 26, 0}}, 7.5f, 4.6f) & Below(26);
    const Solid roof = Limb({{0, 32, 0}, {0, 37, 0}}, 5.4f, 1) & Above(31);
    // The levels are stacked by their numbers: the gallery goes from 26 to 28 and the lamp room
    // from 28 to 32, overlapping the roof. Raising one means shifting those above it.
    s.Part("Lighthouse", Bottom, tower + Drum({0, 26, 0}, 6.8f, 2) + Drum({0, 28, 0}, 3.8f, 4) + roof, White);
    s.Paint(Stripes(10, 5) + Above(31), Red);
    // Drawn wider than the gallery, 9 against 6.8, to reach its whole rim. It must follow the
    // stripes, which run over the full height.
    s.Paint(Drum({0, 26, 0}, 9, 2), 0x3D4BB8);
    s.Paint(Drum({0, 28, 0}, 9, 4), Gold);
    s.Stamp(18, {" #", " #", " #"}, Inks());
    // Six rows from height 5 end at 0, so the door stands on the ground. Three columns mirrored
    // about the last make it five wide.
    s.Stamp(5, {" ##", "###", "###", "###", "###", "###"}, Inks());
    s.Fill(Cream, Amber);
    return s;
}

Sculpture AppleTree() {
    Sculpture s;
    // The trunk ends inside the crown, and the branches end at (9, 20), inside the side clumps
    // centred at (9, 21), so the tree holds together.
    const Solid trunk = Limb({{0, 0, 0}, {0, 6, 0}, {0, 26, 0}}, 3.6f, 1.4f) + Limb({{0, 10, 0}, {7, 15, 0}, {9, 20, 0}}, 1.7f, 1.4f).Pair();
    const Solid leaves = Blob({0, 31, 0}, {7.5f, 6, 6}) + Blob({9, 21, 0}, {5, 4, 4.6f}).Pair();
    s.Part("Tree", Bottom, trunk + leaves, 0xA9683C);
    s.Paint(leaves, 0x35C463);
    // Restricted to the leaves; without the intersection there would be spots on the trunk as
    // well. Using `leaves` for both shape and colour keeps the two in step.
    s.Paint(leaves & Spots(5, 1.6f), Red);
    s.Fill(0xB8F06A, Cream);
    return s;
}

Sculpture Cake() {
    constexpr Rgb Berry = 0xFF7FB0, Sky = 0x5EC8FF, Sponge = 0xFFD98A, Cocoa = 0x8A5030;
    Sculpture s;
    const Solid tiers = Drum({0, 1, 0}, 13.4f, 10) + Drum({0, 11, 0}, 9.4f, 9) + Drum({0, 20, 0}, 5.4f, 7);
    // The lower ring lies about 11.5 from the axis, between the radii 9.4 and 13.4 of the first
    // two tiers, so the cherries sit on the ledge. The upper pair is about 7.4 out, on the ledge
    // between 5.4 and 9.4.
    const Solid cherries = (Ball({8, 12, 8}, 1.8f) + Ball({11.5f, 12, 0}, 1.8f) + Ball({8, 12, -8}, 1.8f) + Ball({5, 21, 5.5f}, 1.6f)).Pair() + Ball({0, 12, 11.5f}, 1.8f);
    const Solid candle = Drum({0, 27, 0}, 1.5f, 6), flame = Blob({0, 35, 0}, {1.9f, 2.9f, 1.9f}, 2);
    s.Part("Cake", Bottom, Drum({0, 0, 0}, 15.4f, 1) + tiers + cherries + candle + flame, Berry);
    s.Paint(Drum({0, 11, 0}, 9.4f, 9), Sky);
    s.Paint(Drum({0, 20, 0}, 5.4f, 7), Gold);
    // Each band covers the top 2 of a tier and is 0.6 wider than it: the first tier ends at 11, so
    // its icing runs from 9 to 11.
    const Solid icing = Drum({0, 9, 0}, 14, 2) + Drum({0, 18, 0}, 10, 2) + Drum({0, 25, 0}, 6, 2);
    // The cosine peaks twelve times round the cake, once every 30 degrees, and stays above 0.3 for
    // about 12 of them, which gives twelve drips with gaps between. They end where the icing
    // starts, at 9 and 18.
    const Solid drips = (Drum({0, 6, 0}, 14, 3) + Drum({0, 16, 0}, 10, 2)) & Solid{[](Vec3 p) { return std::cos(12 * std::atan2(p.x, p.z)) > 0.3f; }};
    s.Paint(icing + drips + Below(1) + candle, White);
    // Comes after the white coat, which covers the whole candle; the red stripes are laid over it.
    s.Paint(cherries + (candle & Stripes(2, 1)), Red);
    s.Paint(flame, Amber);
    s.Fill(Sponge, Cocoa);
    return s;
}

Sculpture Rocket() {
    Sculpture s;
    const Solid hull = Blob({0, 18, 0}, {5.4f, 17, 5.4f}, 2.2f) & Above(3);
    // Three fins: a mirrored pair at the sides and one in front. Each bends outwards and then
    // drops to the ground at height 0.
    const Solid fins = Limb({{3, 10, 0}, {5.5f, 5, 0}, {5.5f, 0, 0}}, 1.9f, 1.1f).Pair() + Limb({{0, 10, 3}, {0, 5, 5.5f}, {0, 0, 5.5f}}, 1.9f, 1.1f);
    s.Part("Rocket", Bottom, hull + fins + Drum({0, 2, 0}, 2.4f, 2), White);
    // Taking the hull away from the fins keeps the red off the hull where the fins run into it.
    s.Paint(Above(27) + (fins - hull), Red);
    s.Paint(Drum({0, 12, 0}, 9, 2), 0x3D4BB8);
    s.Paint(Drum({0, 2, 0}, 2.4f, 2), Amber);
    // Seven rows, and four columns that share the last one with their mirror image, give a window
    // seven by seven.
    s.Stamp(24, {"  ##", " #ww", "#wow", "#www", "#www", " #ww", "  ##"}, Inks({{'w', {0x5EC8FF}}}));
    s.Fill(Gold, Amber);
    return s;
}

Sculpture PiggyBank() {
    constexpr Rgb Rose = 0xFF6FA0, Blush = 0xFFB3CE;
    Sculpture s;
    const Solid legs = (Drum({7, 0, 6}, 3.3f, 8) + Drum({7, 0, -6}, 3.3f, 8)).Pair();
    const Solid ears = Limb({{8, 23, 4}, {11, 29, 5}}, 3.8f, 1.3f).Pair(), snout = Blob({0, 13, 12}, {5.6f, 4.2f, 4}, 4);
    // The coin spans about 24.8 to 35.2 while the body's top is near 26.8, so it looks half
    // dropped in. The gold starts at 26 to cover the part that shows.
    const Solid coin = Blob({0, 30, 0}, {5.2f, 5.2f, 1.2f}, 2);
    s.Part("Piggy Bank", Bottom, Blob({0, 15, 0}, {14, 11.8f, 12.5f}, 2.3f) + legs + ears + snout + coin, Blush);
    s.Paint(snout + (ears & Above(25)) + Below(2), Rose);
    s.Paint(coin & Above(26), Gold);
    s.Paint(Box({0, 28, -2}, {0, 33, 2}), Amber);
    // The nostrils are in the last three rows, at heights 14 to 12, around the snout's centre at
    // 13.
    s.Stamp(22, {
        "     ##    ",
        "    #o##   ",
        "    ####   ",
        "     ##    ",
        "           ",
        "ppp        ",
        "ppp        ",
        "           ",
        "       mm  ",
        "       mm  ",
        "       mm  ",
    }, Inks());
    s.Fill(Gold, Amber);
    return s;
}

Sculpture Cactus() {
    constexpr Rgb Green = 0x45C85A, Clay = 0xF07A45;
    Sculpture s;
    // The pot widens from 6.4 to 8, is cut level at 7, and gets a broader rim from 7 to 9.
    const Solid pot = (Limb({{0, 0, 0}, {0, 8, 0}}, 6.4f, 8) & Below(7)) + Drum({0, 7, 0}, 9.2f, 2);
    const Solid trunk = Limb({{0, 8, 0}, {0, 18, 0}}, 2.9f, 2.9f) + Blob({0, 28, 0}, {5.8f, 7.5f, 4.4f}) + Drum({0, 18, 0}, 3.4f, 5);
    // Written out side by side instead of with Pair, because the left arm sits 4 higher than the
    // right one. Both thicken towards their tips.
    const Solid arms = Limb({{0, 14, 0}, {10, 15, 0}, {12, 18, 0}, {12, 26, 0}}, 1.8f, 3) + Limb({{0, 18, 0}, {-10, 19, 0}, {-12, 22, 0}, {-12, 30, 0}}, 1.8f, 3);
    const Solid flower = Blob({2, 36, 0}, {3.6f, 1.6f, 3.6f}, 2);
    s.Part("Cactus", Bottom, pot + trunk + arms + flower, Green);
    // Darkens the columns where the whole part of |x| is 1, 4, 7 and so on, the same on both
    // sides. The coats for pot and flower follow, so the ribs remain only on the plant.
    s.Paint(Solid{[](Vec3 p) { return int(std::abs(p.x)) % 3 == 1; }}, 0x2FAE4E);
    s.Paint(Spots(4, 0.9f), Cream);
    s.Paint(pot, Clay);
    s.Paint(Drum({0, 3, 0}, 9, 2), Cream);
    // One layer within the rim and narrower than it, 7.4 against 9.2, so a ring of clay stays
    // visible around the soil. It must come after the pot's coat.
    s.Paint(Drum({0, 8, 0}, 7.4f, 1), 0x6B4030);
    s.Paint(flower, Pink);
    s.Paint(Ball({2, 37, 0}, 1.5f), Gold);
    s.Stamp(31, {" #o  ", " ##  ", " ##  ", "p    ", "  #  ", "   ##"}, Inks());
    s.Fill(0xB8F06A, Cream);
    return s;
}

Sculpture Radio() {
    Sculpture s;
    // Half a handle that ends on the middle, x = 0, where its mirror image joins it. The aerial
    // and its knob are left unpaired, so they stand on one side only.
    const Solid handle = Limb({{9, 20, 0}, {9, 26, 0}, {0, 26, 0}}, 1.4f, 1.4f).Pair();
    const Solid aerial = Limb({{-12, 20, -2}, {-14, 33, -2}}, 1.2f, 1.2f), knob = Ball({-14, 34, -2}, 2.2f);
    s.Part("Radio", Bottom, Blob({0, 11.5f, 0}, {16.5f, 10.5f, 6}, 6) + Box({9, 0, -3}, {12, 2, 3}).Pair() + handle + aerial + knob, Red);
    s.Paint(Above(21) + Below(2), 0x3D4BB8);
    // The knob lies above 21 and has just been painted blue with the handle, so its gold has to
    // come second.
    s.Paint(knob, Gold);
    s.Stamp(19, {
        "   ooooooooooo",
        "   o#o#o#o#oor",
        "   ooooooooooo",
        "              ",
        "   CCCCC      ",
        "  CC###CC   GG",
        " CC#####CC  GG",
        " C##www##C    ",
        " C##wow##C    ",
        " C##www##C  CC",
        " CC#####CC    ",
        "  CC###CC   CC",
        "   CCCCC      ",
    }, Inks({{'C', {Cream, 1}}, {'G', {Gold, 1}}, {'w', {0x5EC8FF}}}));
    s.Fill(0x35C463, Gold);
    return s;
}

Sculpture Robot() {
    constexpr Rgb Steel = 0x8E7BFF, Deep = 0x3D4BB8, Glow = 0x7DF6FF;
    Sculpture s;
    const Solid aerial = Box({0, 33, 0}, {0, 36, 0}) + Ball({0, 37, 0}, 1.8f), ears = Blob({9, 27, 0}, {2.4f, 2.8f, 2.8f}, 3).Pair();
    s.Part("Head", Bottom, (Blob({0, 27, 0}, {9, 6.6f, 6}, 5) + aerial + ears) & Above(20), Steel);
    s.Part("Chest", Bottom, Blob({0, 13.5f, 0}, {8, 7.2f, 5.4f}, 5) + Box({2, 0, -2}, {6, 8, 2}).Pair() + Box({2, 0, -2}, {7, 2, 5}).Pair(), Steel);
    s.Pair("Arm", Inner, Limb({{8, 17, 0}, {12, 15, 0}, {13, 10, 2}}, 2.4f, 2) + Ball({13, 8, 3}, 3.2f), Deep);
    s.Paint(Below(11), Amber, "Arm");
    s.Paint(Below(7), Deep, "Chest");
    // No part is named, so this reaches the feet on the chest and the ears on the head together.
    // The hands stay above 4.8 and are not touched by it.
    s.Paint(Below(3) + ears, Amber);
    s.Paint(Above(35), Red);
    s.Stamp(31, {
        "BBB    ",
        " gBBB  ",
        " gggB  ",
        " g##g  ",
        " gggg  ",
        "       ",
        " ######",
        " #o#o#o",
        " ######",
    }, Inks({{'g', {Glow}}}));
    // Half a heart: the 'o' that ends the first row is the notch, and the lone 'r' that ends the
    // sixth is the point, both on the middle line.
    s.Stamp(18, {"ooooo", "orrro", "orrrr", "oorrr", "ooorr", "oooor", "ooooo"}, Inks());
    s.Fill(Gold, Red);
    return s;
}

// clang-format on

}  // namespace sculptor
