/*
 * Checks how marked-up text becomes placed glyphs, and how the font shapes flags, emoji and
 * characters it has no picture for. The layout tests arrange a string in a given format and read
 * back glyphs, lines, size and shrinkage. The default font size of 28 underlies their numbers.
 */
#include "engine/ui/Drawing.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

TextLayout Arranged(std::string_view text, const TextFormat& format = {}) {
    TextLayout layout;
    layout.Arrange(text, format);
    return layout;
}

TEST(TextLayout, TagsChangeWhatFollowsThemEvenWhenLeftOpen) {
    const TextLayout layout =
        Arranged("A<size=50><color=#FF000080>B</color>C</size></size>D<br><size=50%><color=white>E");
    const std::vector<PlacedGlyph>& glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(layout.LineCount(), 2);

    // One entry for each glyph, and the line break counts as one, the fifth. The second closing
    // size tag has nothing to close and changes nothing. E is at 50% of 28, which is 14.
    const std::pair<float, std::optional<Color>> expected[] = {
        {28, {}}, {50, Color{1, 0, 0, 128 / 255.0f}}, {50, {}}, {28, {}}, {28, {}}, {14, Color{}}};
    for (size_t i = 0; i < glyphs.size(); ++i) EXPECT_EQ(std::pair(glyphs[i].size, glyphs[i].color), expected[i]) << i;
}

TEST(TextLayout, WhatIsNoTagOfOursIsShownAsWritten) {
    for (const char* text : {"1 < 2 > 0", "<size=big>", "<color=#12>", "<size=25", "<"})
        EXPECT_EQ(WithoutTags(text), text);
    EXPECT_EQ(WithoutTags("<size=9>a</size><br><color=green>b"), "a\nb");
    EXPECT_EQ(Arranged("<br>", {.tags = false}).Glyphs().size(), 4u);
}

TEST(TextLayout, WrapsBetweenWordsAndShrinksUntilItFits) {
    const char* text = "merge two crystals to make a stronger one";
    const TextLayout wrapped = Arranged(text, {.box = {200, Infinity}, .wrap = true});
    EXPECT_GE(wrapped.LineCount(), 3);
    EXPECT_LE(wrapped.Size().x, 200);
    EXPECT_EQ(wrapped.Shrinkage(), 1);

    const TextLayout fitted = Arranged(text, {.minFontSize = 5, .box = {200, 40}, .wrap = true});
    EXPECT_LE(fitted.Size().x, 200);
    EXPECT_LE(fitted.Size().y, 40);
    EXPECT_GT(fitted.Shrinkage(), 0.6f);

    // The word cannot fit a box 10 wide at any allowed size, so shrinking stops at the smallest:
    // 14 / 28 = 0.5.
    EXPECT_EQ(Arranged("UNBREAKABLE", {.minFontSize = 14, .box = {10, 10}, .wrap = true}).Shrinkage(), 0.5f);
}

TEST(Font, JoinsFlagsAndSkipsWhatItCannotShow) {
    // A flag is two code points joined into one glyph, in either letter case. The stray byte and
    // the Chinese character are dropped, which leaves the a.
    const std::pair<std::string, size_t> cases[] = {
        {FlagEmoji("pt") + FlagEmoji("JP"), 2}, {"⚙️", 1}, {"a💰b", 3}, {"a\xFF\u4E2D", 1}, {FlagEmoji("1?"), 0}};
    for (const auto& [text, glyphs] : cases) EXPECT_EQ(Font::Shared().Shape(text).size(), glyphs) << text;

    EXPECT_NE(EmojiSprite(FlagEmoji("PT")), EmojiSprite(FlagEmoji("PL")));
    EXPECT_FALSE(EmojiSprite("A"));
}

TEST(Font, AMissingFileSaysWhichPackageToInstall) {
    EXPECT_THAT([] { Font("nowhere.otf", "nowhere.ttf"); },
                testing::ThrowsMessage<StartupError>(HasSubstr("fonts-league-spartan")));
}

}  // namespace
