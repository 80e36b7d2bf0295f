/*
 * Takes a small jointed figure through a whole knock-down: its hips are thrown, its joints are
 * measured on each frame of the flight, its rest is checked, and then it is shrunk where it lies.
 * The gap between a bone and its parent's position is the measure both in flight and while
 * shrinking.
 */
#include "content/kit/Bodies.h"

#include "support/EngineTest.h"

using namespace engine;

using RagdollTest = EngineTest;

TEST_F(RagdollTest, AKnockedFigureFliesLandsInOnePieceSleepsAndShrinksAway) {
    // The ragdoll is put on layer 1, so its own bones pass through one another.
    Physics::SetLayersMeet(1, 1, false);
    kit::Solid(CreateObject(), {.size = {200, 1, 200}, .center = {0, -0.5f, 0}});
    SceneObject& figure = Template("Figure", [](SceneObject& root) {
                              SceneObject& hips = root.AddChild("Hips", Vec3(0, 0.8f, 0));
                              SceneObject& chest = hips.AddChild("Chest", Vec3(0, 0.15f, 0));
                              chest.AddChild("Head", Vec3(0, 0.4f, 0));
                              chest.AddChild("Arm", Vec3(0.25f, 0.3f, 0));
                              hips.AddChild("Thigh", Vec3(0.1f, 0, 0)).AddChild("Shin", Vec3(0, -0.4f, 0));
                              kit::Ragdoll(root,
                                           {{"Hips", {0, 0.15f, 0}, 0.15f},
                                            {"Chest", {0, 0.4f, 0}, 0.16f, kit::reach::Spine},
                                            {"Head", {0, 0.3f, 0}, 0.15f, kit::reach::Neck},
                                            {"Arm", {0, -0.5f, 0}, 0.06f, kit::reach::Shoulder},
                                            {"Thigh", {0, -0.4f, 0}, 0.08f, kit::reach::Hip},
                                            {"Shin", {0, -0.4f, 0}, 0.08f, kit::reach::Knee}},
                                           {.layer = 1});
                          }).Copy({0, 0, 10}, Euler(0, 180, 0));
    const List<Ref<RigidBody>> bones = figure.GetAllInChildren<RigidBody>();
    // Skips the first bone, the hips, whose parent is the figure's root and not another bone. The
    // longest offset in the template is 0.4, so a limit of 0.6 leaves 0.2 for stretch under load.
    const auto widestJoint = [&] {
        float widest = 0;
        for (const auto& bone : std::span(bones).subspan(1))
            widest = std::max(widest, Distance(bone->Position(), bone->Object().Parent()->Position()));
        return widest;
    };

    for (const auto& bone : bones) bone->isKinematic = false;
    bones[0]->AddForce({0, 25, 18}, ForceMode::VelocityChange);
    for (int frame = 0; frame < 6 * 60; ++frame) {
        RunFrames();
        ASSERT_LT(widestJoint(), 0.6f) << frame;
    }
    // The figure starts at z = 10, so it has to travel more than 6 units.
    EXPECT_GT(bones[0]->Position().z, 16);
    for (const auto& bone : bones) {
        EXPECT_NEAR(bone->Position().y, 0.2f, 0.3f) << bone->Describe();
        EXPECT_TRUE(bone->IsSleeping()) << bone->Describe();
    }

    const Vec3 lying = bones[0]->Position();
    tween::Scale(figure, 0, 0.5f).Eased(Ease::Linear);
    RunSeconds(0.4f);
    EXPECT_THAT(bones[0]->Position(), IsNear(lying, 0.5f));
    // After 0.4 of the 0.5 seconds the linear tween has left a fifth of the size, so an offset of
    // 0.4 should measure about 0.08.
    EXPECT_LT(widestJoint(), 0.2f);
    // Runs on past the end of the tween, where a scale of zero could turn a bone's position into
    // NaN or infinity.
    RunSeconds(0.5f);
    EXPECT_TRUE(std::isfinite(Length(bones.back()->Position())));
}
