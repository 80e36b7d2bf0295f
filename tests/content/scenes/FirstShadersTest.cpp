#include "content/scenes/LoadingScreen.h"
#include "engine/render/DrawList.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// The first level's run as a player who never steers sees it, to the end and a little after.
constexpr float FirstLevelSeconds = 40;

/// A texture's size as the warm-up copies it.
Int2 SizeLike(const Texture* texture) {
    const Int2 size = texture ? texture->Size() : Int2(1);
    return {std::has_single_bit(unsigned(size.x)) ? 16 : 15, std::has_single_bit(unsigned(size.y)) ? 16 : 15};
}

/// The use that a frame's batch makes of the shaders, as the warm-up would have to copy it.
std::optional<ShaderUse> UseOf(const DrawList& list, const DrawList::Batch& batch) {
    const DrawList::Key& key = batch.key;
    if (key.painter) return ShaderUse{.kind = ShaderUse::WorldInterface};
    if (key.joined) return std::nullopt;  // Only a picture over its budget joins meshes.
    if (!batch.mesh) {
        return ShaderUse{.kind = ShaderUse::Effect,
                         .depthTest = key.depthTest,
                         .texture = key.texture ? key.texture->Options() : TextureOptions{.mipmaps = false},
                         .textureSize = SizeLike(key.texture)};
    }
    const auto& weights = (*batch.mesh)->boneWeights;
    const bool seeThrough = key.features & DrawList::SeeThrough;
    return ShaderUse{.features = key.features,
                     .shadows = !list.shadowBatches.empty(),
                     .rigid = (key.features & DrawList::Skinned) &&
                              std::ranges::all_of(weights, [](const BoneWeights& skin) { return skin.weights.x == 1; }),
                     .mirrored = key.mirrored,
                     .doubleSided = key.doubleSided,
                     .depthTest = key.depthTest || !seeThrough,  // Solids are always tested.
                     .texture = key.texture ? key.texture->Options() : TextureOptions{},
                     .textureSize = SizeLike(key.texture)};
}

std::string Describe(const ShaderUse& use) {
    const TextureOptions& texture = use.texture;
    return fmt::format(
        "kind {} features {} shadows {} rigid {} mirrored {} double-sided {} depth test {} texture {}x{} {}{}{}{}",
        int(use.kind), use.features, use.shadows, use.rigid, use.mirrored, use.doubleSided, use.depthTest,
        use.textureSize.x, use.textureSize.y, texture.repeat ? "repeat " : "", texture.smooth ? "smooth " : "",
        texture.mipmaps ? "mipmaps " : "", texture.alphaOnly ? "alpha" : "");
}

class FirstShadersTest : public GameTest {
protected:
    /// Runs frames, and notes what they draw that is not among the first `count` uses warmed.
    void RunNoting(float seconds, size_t count) {
        const std::span<const ShaderUse> warmed = scenes::FirstShaders().first(count);
        const auto isWarmed = [&](const ShaderUse& use) { return std::ranges::find(warmed, use) != warmed.end(); };
        const auto note = [&] {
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
        EXPECT_FALSE(RunUntil(note, seconds));
    }

    std::set<std::string> missing;
};

// A player who has played before has the driver's cache filled already. The menu waits for what is drawn before the
// first tap; the rest is warmed while the first level waits for it.
TEST_F(FirstShadersTest, TheWarmUpCoversWhatTheFirstLevelOfANewGameDraws) {
    Use<Graphics>().mode = DrawMode::PlanOnly;
    scenes::Register();
    Scenes::Open(0);
    RunNoting(3, scenes::MenuShaders);
    EXPECT_THAT(missing, testing::IsEmpty()) << "before the first tap";
    ASSERT_EQ(GameManager::Instance().CurrentState->GetName(), GameStateName::GameInProgress);

    TapAt(Screen::Size() / 2.0f);
    RunNoting(FirstLevelSeconds, scenes::FirstShaders().size());
    EXPECT_THAT(missing, testing::IsEmpty()) << "in the first level";
    EXPECT_EQ(GameManager::Instance().CurrentState->GetName(), GameStateName::Win);
}

}  // namespace
