/*
 * Checks that a model's dissolve effect collects its renderers and, on hiding, fades the skinned
 * ones alone before it switches the model off.
 */
#include "game/runner/hands/HandDissolve.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr char DissolveAmount[] = "_DissolveAmount";

/// A model whose bent mesh is on its root and whose plain one is on a child that is switched off for now.
struct DissolvingModel {
    // Members are initialised in the order of declaration, so the root has to stay first: the
    // others are built on it.
    SceneObject& root = CreateObject("DissolvingModel");
    SkinnedMeshRenderer& skin = root.Add<SkinnedMeshRenderer>();
    MeshRenderer& plain = root.AddChild("Plain").SetActive(false).Add<MeshRenderer>();
    HandDissolve& dissolve = root.Add<HandDissolve>();
};

class HandDissolveTest : public EngineTest {};

TEST_F(HandDissolveTest, ItFindsEveryRendererOnceAndDissolvesTheBentOnesAlone) {
    DissolvingModel model;
    model.dissolve.GetRenderersWithChild();
    // The second call must not add anything twice. The plain renderer is found although its object
    // is inactive.
    model.dissolve.GetRenderersWithChild();
    EXPECT_EQ(model.dissolve.matSkinnedMesh.Count(), 1);
    EXPECT_EQ(model.dissolve.matNormalMesh.Count(), 1);

    // A value that neither hiding nor resetting would leave behind, so a stray write shows.
    model.plain.SetFloat(DissolveAmount, 0.5f);
    model.dissolve.Hide();
    RunSeconds(0.6f);
    EXPECT_EQ(model.skin.GetFloat(DissolveAmount), 1);
    EXPECT_EQ(model.plain.GetFloat(DissolveAmount), 0.5f);
    EXPECT_FALSE(model.root.IsActiveSelf());

    // The reset, unlike hiding, reaches both kinds of mesh.
    model.dissolve.DefaultDissolve();
    EXPECT_EQ(model.skin.GetFloat(DissolveAmount), 0);
    EXPECT_EQ(model.plain.GetFloat(DissolveAmount), 0);
}

}  // namespace
