/*
 * Feeds the stored seed inputs to each fuzz reader as an ordinary test, in which no input may make
 * a reader throw.
 */
#include <gmock/gmock.h>

#include "engine/core/App.h"
#include "engine/storage/Files.h"
#include "fuzz/Readers.h"

namespace {

TEST(FuzzSeeds, EveryReaderKeepsItsPromisesOnItsSeedsWholeAndCutShort) {
    const std::filesystem::path seeds = engine::App::AssetFolder().parent_path() / "fixtures/fuzz";
    for (const fuzz::Reader& reader : fuzz::Readers()) {
        for (const auto& seed : std::filesystem::directory_iterator(seeds / reader.name)) {
            const std::string bytes = engine::ReadFile(seed).value();
            EXPECT_NO_THROW(reader.feed(bytes)) << seed;
            // Half the bytes, rounded down, so the input breaks off midway; an empty seed is
            // simply fed twice.
            EXPECT_NO_THROW(reader.feed(bytes.substr(0, bytes.size() / 2))) << seed;
        }
    }
}

}  // namespace
