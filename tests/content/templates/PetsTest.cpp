/*
 * Builds each pet with templates::AddPet under one stage object, both as the menu's visible model
 * and as the hidden template that a run copies. The tests then read the pet's parts straight from
 * the scene: its looks, holders, fire point, animator and colouriser. Those that need time to pass
 * step the engine with RunSeconds or RunFrames, and the others look at the objects as soon as they
 * are built. The last two tests also copy the template and switch the copy on, to check that it
 * works apart from its source.
 */
#include "content/templates/Pets.h"

#include <set>

#include "engine/animation/Animator.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/merge/display/HandRotationInMerge.h"
#include "game/pets/Pet.h"
#include "game/pets/colouring/PetColorizer.h"
#include "game/pets/items/PetItemHolder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Pets : public EngineTest {
protected:
    SceneObject& stage = CreateObject("Stage");
};

TEST_F(Pets, EveryPetIsWiredAtEveryEvolutionAsMenuModelAndAsRunTemplate) {
    // Collects the names without duplicates, so two pets that share a name leave the set smaller
    // than PetCount at the end.
    std::set<std::string, std::less<>> names;
    for (int index = 0; index < templates::PetCount; ++index) {
        names.emplace(templates::PetName(index));
        const Pet& menu = templates::AddPet(stage, index, false);
        const Pet& run = templates::AddPet(stage, index, true);
        SCOPED_TRACE(templates::PetName(index));
        EXPECT_NE(menu.Object().Name(), run.Object().Name());
        EXPECT_TRUE(menu.Object().IsActiveSelf());
        EXPECT_FALSE(run.Object().IsActiveSelf()) << "the run's template stays hidden";
        EXPECT_TRUE(menu.Object().Get<HandRotationInMerge>());
        EXPECT_FALSE(run.Object().Get<HandRotationInMerge>());

        // Both forms go through the same checks. The pointer itself tells which one is at hand, so
        // _inGamePet must be true for the run's template alone.
        for (const Pet* pet : {&menu, &run}) {
            EXPECT_EQ(pet->_petIndex, index);
            EXPECT_EQ(pet->_inGamePet, pet == &run);
            // This has to be an ASSERT: the loop below indexes _upgrades up to PetEvolutions, and
            // a shorter list would be read past its end.
            ASSERT_EQ(pet->_upgrades.Count(), templates::PetEvolutions);
            for (int evolution = 0; evolution < templates::PetEvolutions; ++evolution) {
                // Inactive objects must be included, since only evolution 0 is switched on and the
                // run's template is itself hidden.
                const Ref<SkinnedMeshRenderer> look =
                    pet->_upgrades[evolution]->GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
                ASSERT_TRUE(look);
                EXPECT_EQ(pet->_upgrades[evolution]->IsActiveSelf(), evolution == 0);
                EXPECT_EQ(look->mesh->SubMeshCount(), look->MaterialCount()) << "one material for each channel";
                EXPECT_LT(look->mesh->TriangleCount(), 6000) << "evolution " << evolution;
            }
            ASSERT_TRUE(pet->_firePoint);
            // World z can stand for "ahead" here because nothing turns the stage or the pet.
            EXPECT_GT(pet->_firePoint->Position().z, pet->Object().Position().z) << "it shoots ahead";
            EXPECT_EQ(pet->followTarget, pet->_firePoint);
            ASSERT_TRUE(pet->Animator);
            for (const char* state : {"Idle", "Move", "Attack"})
                EXPECT_NE(pet->Animator->graph->FindState(state), AnimationGraph::None) << state;

            std::set<PetItemCategory> slots;
            for (const Ref<PetItemHolder>& holder : pet->Object().GetAllInChildren<PetItemHolder>(Inactive::Include)) {
                slots.insert(holder->slot);
                EXPECT_EQ(holder->parent, Ref(holder->Object()));
            }
            // The set merges holders that serve the same slot, so this asks for four different
            // categories, however many holders there are.
            EXPECT_EQ(slots.size(), 4u);

            // Every channel of every evolution can be recoloured.
            const Ref<PetColorizer> colorizer = pet->Object().Get<PetColorizer>();
            ASSERT_TRUE(colorizer);
            // One material of each look is left out of the count, so a look with four materials
            // adds three colorables. The total runs over every evolution, including the ones
            // switched off.
            int channels = 0;
            for (const Ref<SceneObject>& evolution : pet->_upgrades)
                channels += evolution->GetInChildren<SkinnedMeshRenderer>(Inactive::Include)->MaterialCount() - 1;
            EXPECT_EQ(colorizer->colorables.Count(), channels);
            EXPECT_EQ(colorizer->_cacheMaterials.Count(), templates::PetEvolutions);
        }
    }
    EXPECT_EQ(names.size(), size_t(templates::PetCount)) << "each has a name of its own";
}

// A pet's shots can come four times as often as at first, so the shot lies early in the clip and a new attack starts
// the clip again.
TEST_F(Pets, TheAttackShootsEarlyAndStartsAgainAtEachAttack) {
    for (int index = 0; index < templates::PetCount; ++index) {
        const Pet& pet = templates::AddPet(stage, index, false);
        const AnimationGraph& graph = *pet.Animator->graph;
        const AnimationClip& attack = graph.states[size_t(graph.FindState("Attack"))].clip;
        ASSERT_EQ(attack.Cues().size(), 1u);
        // A cue's phase is a fraction of the clip, so multiplying by the length gives seconds:
        // phase 0.1 in a clip of 0.5 s is a shot after 0.05 s, within the limit of 0.08 s.
        EXPECT_LE(attack.Cues()[0].phase * attack.Length(), 0.08f);

        Animator& animator = *pet.Animator;
        animator.SetTrigger("Attack");
        RunSeconds(0.2f);
        // The clip must still be running after 0.2 s. Otherwise the phase read next would belong
        // to another state and the comparison would mean nothing.
        ASSERT_EQ(animator.State(), "Attack");
        const float before = animator.Phase();
        animator.SetTrigger("Attack");
        // One frame is enough for the trigger to take effect. Had the clip merely run on, its
        // phase would now be higher than before, so a lower one shows the restart.
        RunFrames(1);
        EXPECT_EQ(animator.State(), "Attack");
        EXPECT_LT(animator.Phase(), before);
    }
}

TEST_F(Pets, APetPutUnderATurnedAndScaledParentIsBuiltTheSameWithin) {
    // The half turn reverses x and z, and the scale of 1.8 stretches distances, so a part placed
    // in world space by mistake would land elsewhere within the pet.
    SceneObject& turned = stage.AddChild("Turned", Vec3(3, 1, -2)).SetLocalScale(1.8f).SetLocalAngles({0, 180, 0});
    for (int index = 0; index < templates::PetCount; ++index) {
        const Pet& plain = templates::AddPet(stage, index, false);
        const Pet& placed = templates::AddPet(turned, index, false);
        for (const char* part : {"Limb L", "Limb R", "Tail", "Fire Point", "Head Holder"}) {
            // Each position is taken back into its own pet's space, which cancels the parent's
            // place, turn and scale and makes the two pets comparable.
            const Vec3 expected = plain.Object().ToLocal(plain.Object().FindDescendant(part)->Position());
            const Vec3 built = placed.Object().ToLocal(placed.Object().FindDescendant(part)->Position());
            EXPECT_LT(glm::distance(built, expected), 1e-4f) << templates::PetName(index) << " " << part;
        }
    }
}

// An evolution is a step up at a glance: each stands taller than the one before, in the menu and in a run's copy of
// the template, and carries what the pet wears up with it.
TEST_F(Pets, EachEvolutionStandsTallerThanTheLastAndLiftsTheHatWithIt) {
    for (int index = 0; index < templates::PetCount; ++index) {
        const Pet& menu = templates::AddPet(stage, index, false);
        SceneObject& run = templates::AddPet(stage, index, true).Object().Copy(stage);
        run.SetActive(true);
        for (const Pet* pet : {&menu, static_cast<const Pet*>(run.Get<Pet>().Pointer())}) {
            SCOPED_TRACE(fmt::format("{}{}", templates::PetName(index), pet == &menu ? "" : " in the run"));
            // Starts at zero, so the first evolution need only have its hat above the pet's
            // origin. After that each must be more than 8% higher: from 1.0 the next has to pass
            // 1.08, and from 1.1 the one after has to pass 1.188.
            float below = 0;
            for (int evolution = 0; evolution < templates::PetEvolutions; ++evolution) {
                // Exactly one look is on at a time. No frame runs between the switch and the
                // reading below, so the holder's height has to follow the switch at once.
                for (int look = 0; look < templates::PetEvolutions; ++look)
                    pet->_upgrades[look]->SetActive(look == evolution);
                const float hat = pet->Object().ToLocal(pet->Object().FindDescendant("Head Holder")->Position()).y;
                EXPECT_GT(hat, below * 1.08f) << "evolution " << evolution;
                below = hat;
            }
        }
    }
}

// A run's pet is a copy of the hidden template: its colouriser must dress the copy, never the template.
TEST_F(Pets, ARunsCopyTakesASkinOnItsOwnMaterials) {
    const Pet& run = templates::AddPet(stage, 3, true);
    SceneObject& copy = run.Object().Copy(stage);
    copy.SetActive(true);
    const Ref<PetColorizer> colorizer = copy.Get<PetColorizer>();
    ASSERT_TRUE(colorizer);
    EXPECT_EQ(colorizer->_cacheMaterials.Count(), templates::PetEvolutions);
    // Reads the first material of evolution 0, the look that is on when a pet is built.
    const auto shown = [](const SceneObject& pet) {
        return pet.FindDescendant("Evolution 0")->GetInChildren<SkinnedMeshRenderer>()->MaterialAt(0).color;
    };
    // Taken from the template before any skin exists, as the colour that both pets are compared
    // with from here on.
    const Color own = shown(run.Object());

    // Adding the skin object is all it takes to recolour the copy; the test calls nothing on the
    // colouriser itself.
    SceneObject& skin = templates::AddGoldenPetSkin(stage);
    EXPECT_NE(shown(copy), own);
    EXPECT_EQ(shown(run.Object()), own) << "the template keeps its colours";
    // The golden skin is switched off before the default one is added, so that the copy's return
    // to its first colour is not contested by two active skins.
    skin.SetActive(false);
    templates::AddDefaultPetSkin(stage);
    EXPECT_EQ(shown(copy), own);
}

}  // namespace
