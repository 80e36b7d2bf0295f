/*
 * Walks through the showcases as a user would: each is opened in a relaunched game, its page
 * titles are read from the index, and each page is opened by tapping its title. A fault count of
 * zero after every page is what the test is really after.
 */
#include "support/GameTest.h"

using namespace engine;

namespace {

class ShowcasesTest : public GameTest {
protected:
    void Open(const scenes::Showcase& showcase) {
        EngineTest::Relaunch();  // The showcase is the whole game here.
        scenes::Register();
        Scenes::Open(showcase.build);
        RunSeconds(0.5f);
    }

    /// None for a showcase that has no pager.
    static std::vector<std::string> PageTitles() {
        std::vector<std::string> titles;
        // Inactive objects are included, so the index is found even while it is switched off.
        if (const Ref<SceneObject> index = FindObject("Tiles", Inactive::Include)) {
            for (const Ref<SceneObject>& tile : index->Children()) titles.emplace_back(tile->Name());
        }
        return titles;
    }
};

TEST_F(ShowcasesTest, EveryPageOfEveryShowcaseOpensFromItsIndexAndRunsWithoutAFault) {
    for (const scenes::Showcase& showcase : scenes::Showcases()) {
        Open(showcase);
        const std::vector<std::string> titles = PageTitles();
        for (size_t page = 0; page < titles.size(); ++page) {
            SCOPED_TRACE(fmt::format("{}: {}", showcase.name, titles[page]));
            Tap("Index");
            Tap(titles[page]);
            RunSeconds(0.5f);
            // Pages are counted from 1 on screen, so index 0 of four pages reads "1 / 4".
            EXPECT_TRUE(Shows(fmt::format("{} / {}", page + 1, titles.size())));
            ASSERT_EQ(FaultCount(), 0);
        }
        if (titles.empty()) continue;

        // The arrows go round.
        Tap("Next");
        // The loop above ends on the last page, so one step forward must reach the first, and one
        // step back the last again.
        EXPECT_TRUE(Shows(titles.front()));
        Tap("Previous");
        EXPECT_TRUE(Shows(titles.back()));
    }
}

}  // namespace
