#include "content/scenes/LoadingScreen.h"
#include "engine/render/DrawList.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// The use that a frame's batch makes of the shaders, as the warm-up would have to copy it.
std::optional<ShaderUse> UseOf(const DrawList& list, const DrawList::Batch& batch) {
    const DrawList::Key& key = batch.key;
    if (key.painter) return ShaderUse{.kind = ShaderUse::WorldInterface};
    if (!batch.mesh) return std::nullopt;  // The effects', which are not warmed.
    const auto& weights = (*batch.mesh)->boneWeights;
    const bool seeThrough = key.features & DrawList::SeeThrough;
    return ShaderUse{.features = key.features,
                     .shadows = !list.shadowBatches.empty(),
                     .rigid = (key.features & DrawList::Skinned) &&
                              std::ranges::all_of(weights, [](const BoneWeights& skin) { return skin.weights.x == 1; }),
                     .mirrored = key.mirrored,
                     .doubleSided = key.doubleSided,
                     .depthTest = key.depthTest || !seeThrough,  // Solids are always tested.
                     .texture = key.texture ? key.texture->Options() : TextureOptions{}};
}

std::string Describe(const ShaderUse& use) {
    return fmt::format("kind {} features {} shadows {} rigid {} mirrored {} double-sided {} depth test {} repeat {}",
                       int(use.kind), use.features, use.shadows, use.rigid, use.mirrored, use.doubleSided,
                       use.depthTest, use.texture.repeat);
}

class FirstShadersTest : public GameTest {
protected:
    /// Launches the game and runs its first frames, and answers with what they draw that is not warmed.
    std::set<std::string> Unwarmed(float seconds) {
        Use<Graphics>().mode = DrawMode::PlanOnly;
        scenes::Register();
        Scenes::Open(0);
        const std::span<const ShaderUse> warmed = scenes::FirstShaders();
        const auto isWarmed = [&](const ShaderUse& use) { return std::ranges::find(warmed, use) != warmed.end(); };
        std::set<std::string> missing;
        const auto check = [&] {
            for (const DrawList& list : Use<Graphics>().Lists()) {
                if (list.staging.clear == ClearMode::Sky && !isWarmed({.kind = ShaderUse::Sky})) missing.insert("sky");
                for (const auto* batches : {&list.solidBatches, &list.seeThroughBatches}) {
                    for (const DrawList::Batch& batch : *batches) {
                        const std::optional<ShaderUse> use = UseOf(list, batch);
                        if (use && !isWarmed(*use)) missing.insert(Describe(*use));
                    }
                }
            }
            return false;
        };
        EXPECT_FALSE(RunUntil(check, seconds));
        EXPECT_TRUE(Scenes::IsLoaded(GameManager::RunnerSceneIndex));
        return missing;
    }
};

// A player who has played before has the driver's cache filled already.
TEST_F(FirstShadersTest, TheWarmUpCoversWhatTheFirstSecondsOfANewGameDraw) {
    EXPECT_THAT(Unwarmed(3), testing::IsEmpty());
}

}  // namespace
