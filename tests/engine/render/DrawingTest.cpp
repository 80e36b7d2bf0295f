/*
 * Draws small scenes and checks both the colours that come out and what the picture costs. Seen
 * gives the colour shown at a point of the world, and Cost the draw calls and triangles for the
 * scene as it stands. The tests mostly place squares with AddSquare, which uses the fixture's
 * shared mesh, and change one thing between two looks. Colours are compared at points well inside
 * or outside an edge, so that smoothing does not matter.
 */
#include "RenderTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/meshes/Portrait.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/render/surfaces/SpriteRenderer.h"

using namespace engine;

using Drawing = RenderTest;

TEST(Meshes, ThatWouldSendTheGpuAstrayAreRefused) {
    const std::vector<Vec3> three(3);
    // Each mesh breaks one rule: an index 3 among vertices 0 to 2, one uv for three positions, a
    // part that starts behind the last index, a weight on bone 1 where only bone 0 has a bind
    // pose, and a blend shape without an offset for each vertex.
    for (const Mesh& mesh : {Mesh{.positions = three, .indexes = {0, 1, 3}}, Mesh{.positions = three, .uvs = {{0, 0}}},
                             Mesh{.positions = three, .indexes = {0, 1, 2}, .subMeshes = {{3, 3}}},
                             Mesh{.positions = three, .boneWeights = {{}, {}, {{1}}}, .bindPoses = {Mat4(1)}},
                             Mesh{.positions = three, .blendShapes = {{}}}}) {
        EXPECT_THROW(Share(mesh), std::invalid_argument);
    }
}

TEST_F(Drawing, WritingAValueChangesOneRendererAndNotItsCopiesOrTheSharedMaterial) {
    const MaterialPtr shared = Flat(White);
    MeshRenderer& written = AddSquare({}, shared);
    MeshRenderer& other = AddSquare({}, shared);
    written.SetColor(Red);
    // The copy takes the value written so far, red, and keeps it when the original turns green.
    const Ref<MeshRenderer> copy = written.Object().Copy().Get<MeshRenderer>();
    written.SetColor(Green);
    written.SetFloat("_Unheard", 3);
    // This reaches the renderer that has no colour of its own, and not the one that was written
    // to.
    shared->color = Blue;

    EXPECT_EQ(written.GetColor(), Green);
    EXPECT_EQ(copy->GetColor(), Red);
    EXPECT_EQ(other.GetColor(), Blue);
    EXPECT_EQ(written.GetFloat("_Unheard"), 3);
    EXPECT_EQ(other.GetFloat("_Unheard"), 0);
}

TEST_F(Drawing, EqualMeshesShareADrawAndWhatCannotBeSeenCostsNothing) {
    for (int i = 0; i < 300; ++i) {
        // Every square has a material and colour of its own, which must not split the draw. Every
        // other one is mirrored.
        AddSquare({}, Flat(Color::Hsv(float(i) / 300, 1, 1))).Object().SetLocalScale({i % 2 ? -1 : 1, 1, 1});
    }
    // None of these five may cost anything: one far to the side, one out of view in depth, one
    // disabled, one destroyed, and one on a layer that the camera leaves out.
    AddSquare({50, 0, 0}, Flat(Red));
    AddSquare({0, 0, -20}, Flat(Red));
    AddSquare({}, Flat(Red)).SetEnabled(false);
    AddSquare({}, Flat(Red)).Object().Destroy();
    AddSquare({}, Flat(Red)).Object().SetLayer(3);
    camera->layerMask = MaskOf(0);
    RunFrames();

    EXPECT_EQ(Cost().drawCalls, 2);  // The mirrored ones wind the other way.
    EXPECT_EQ(Cost().triangles, 600);
}

TEST_F(Drawing, PastItsBudgetAPictureJoinsMeshesThatAreDrawnOnceEachAndShowsThemAsBefore) {
    // Like cut pieces: each has a mesh of its own, and a third of them are mirrored.
    constexpr int Columns = 14, Count = Columns * 13, Over = Count - DrawList::JoinDrawsPast;
    // The count is 14 * 13 = 182. This makes sure that enough pieces lie past the budget for
    // joining to happen at all.
    static_assert(Over > 10);
    // The row comes from a whole division. Pieces of 0.5 on a grid of 0.7 leave gaps, so no piece
    // hides another.
    const auto placeOf = [](int i) { return Vec3(i % Columns - 6.5f, i / Columns - 6, 0) * 0.7f; };
    const auto colorOf = [](int i) { return Color::Hsv(float(i) / Count, 1, 1); };
    std::vector<Ref<SceneObject>> pieces;
    for (int i = 0; i < Count; ++i) {
        MeshRenderer& piece = AddSquare(placeOf(i), Flat(colorOf(i)));
        // A mesh of its own for each, since equal meshes would share a draw and never reach the
        // budget.
        piece.mesh = Share(Square());
        piece.Object().SetLocalScale({i % 3 ? 0.5f : -0.5f, 0.5f, 1});
        pieces.emplace_back(piece.Object());
    }

    // Without joining there would be a draw for each of the 182 pieces.
    EXPECT_EQ(Cost().drawCalls, DrawList::JoinDrawsPast);
    // Joining saves draws, not triangles: two for each piece remain.
    EXPECT_EQ(Cost().triangles, 2 * Count);
    for (int i : {0, 1, Over, Count - 1}) EXPECT_THAT(Seen(placeOf(i)), Is(colorOf(i))) << i;

    // What the last picture joined is kept only while it is the same: a piece moved, one recoloured, and one whose
    // own mesh is rewritten in place show as they are now.
    const Vec3 below(0, -0.7f, 0);  // The first row's, where nothing else is.
    const Vec3 aside = placeOf(0) + below;
    pieces[0]->SetPosition(aside);
    pieces[1]->Get<MeshRenderer>()->SetColor(White);
    auto& rewritten = const_cast<Mesh&>(*pieces[2]->Get<MeshRenderer>()->mesh);
    // Positions are in the piece's own space, which is scaled by 0.5, so a step of 0.7 in the
    // world is 1.4 here.
    for (Vec3& position : rewritten.positions) position += below / 0.5f;
    Finish(rewritten);
    EXPECT_THAT(Seen(aside), Is(colorOf(0)));
    EXPECT_THAT(Seen(placeOf(0)), Is(Black));
    EXPECT_THAT(Seen(placeOf(1)), Is(White));
    EXPECT_THAT(Seen(placeOf(2) + below), Is(colorOf(2)));
    EXPECT_THAT(Seen(placeOf(Count - 1)), Is(colorOf(Count - 1)));

    // With ten left, the picture is within its budget again and each piece has its own draw.
    for (int i = 10; i < Count; ++i) pieces[i]->Destroy();
    RunFrames();
    EXPECT_EQ(Cost().drawCalls, 10);
    EXPECT_THAT(Seen(placeOf(1)), Is(White));
}

TEST_F(Drawing, FrontsShowWhateverTheScaleAndBacksDoNot) {
    AddSquare({-3, 3, 0}, Flat(Red));
    // Mirroring turns the winding round, but the side that faces the camera is still the front.
    AddSquare({0, 3, 0}, Flat(Green)).Object().SetLocalScale({-1, 1, 1});
    AddSquare({3, 3, 0}, Flat(Blue)).Object().SetAngles({0, 180, 0});
    // The last one is flat in z. Such a scale has no inverse, yet the light on the square must
    // come out the same as on the others.
    const Vec3 scales[] = {{1, 1, 1}, {-1, 1, 1}, {1, 1, 0}};
    for (int i = 0; i < 3; ++i) AddSquare({i * 2, 0, 0}, Flat(Red, Shading::Lit)).Object().SetLocalScale(scales[i]);

    EXPECT_THAT(Seen({-3, 3, 0}), Is(Red));
    EXPECT_THAT(Seen({0, 3, 0}), Is(Green));
    EXPECT_THAT(Seen({3, 3, 0}), Is(Black));
    EXPECT_GT(Seen({0, 0, 0}).r, 0.7f);
    EXPECT_THAT(Seen({2, 0, 0}), IsNear(Seen({0, 0, 0}), 0.05f));
    EXPECT_THAT(Seen({4, 0, 0}), IsNear(Seen({0, 0, 0}), 0.05f));
}

TEST_F(Drawing, SeeThroughThingsBlendFromFarToNearUnlessOrdered) {
    AddSquare({0, 0, -1}, Flat(Red.WithAlpha(0.5f), Shading::Transparent));
    // Made after the red one though it lies behind it, so the order of creation would blend them
    // wrongly.
    MeshRenderer& far = AddSquare({0, 0, 1}, Flat(Blue, Shading::Transparent));
    AddSquare({0, 0, -2}, Flat(Green, Shading::Additive));
    // Blue first, then half of red over it gives 0.5, 0, 0.5, and the additive green on top brings
    // 0.5, 1, 0.5.
    EXPECT_THAT(Seen({}), Is({0.5f, 1, 0.5f}));
    // A higher order draws it last despite its distance, and as its alpha is 1 it covers the rest.
    far.sortingOrder = 1;
    EXPECT_THAT(Seen({}), Is(Blue));
}

TEST_F(Drawing, SubMeshesAndLongIndexesReachTheRightVertices) {
    Mesh mesh = Square();
    // A mesh with uvs for only some of its vertices is refused, so they go before positions are
    // added.
    mesh.uvs.clear();
    // Pushes the real vertices past 65535, the most that an index of 16 bits can name.
    mesh.positions.insert(mesh.positions.begin(), 70000, Vec3(0));
    for (uint32_t& index : mesh.indexes) index += 70000;
    // One triangle for each part: the first keeps the red material, the second takes slot 1, the
    // green one.
    mesh.subMeshes = {{0, 3}, {3, 3}};
    square = Share(mesh);
    AddSquare({}, Flat(Red)).SetSharedMaterial(Flat(Green), 1);

    EXPECT_THAT(Seen({-0.3f, -0.3f, 0}), Is(Red));
    EXPECT_THAT(Seen({0.3f, 0.3f, 0}), Is(Green));
}

TEST_F(Drawing, SkinnedCopiesShareADrawAndBakeWhatIsDrawn) {
    Mesh mesh = Square();
    // Each vertex hangs half on bone 0 and half on bone 1.
    mesh.boneWeights.assign(4, {{0, 1}, {0.5f, 0.5f, 0, 0}});
    mesh.blendShapes = {{"Rise", std::vector<Vec3>(4, {0, 4, 0})}};
    auto& still = AddAt<SkinnedMeshRenderer>({-3, 0, 0});
    still.bones = {still.Object().AddChild("A", Vec3(0, 1, 0)), still.Object().AddChild("B")};
    // Has to be taken while the bones are at rest, since later movement is measured from there.
    mesh.bindPoses = SkinnedMeshRenderer::BindPoses(still.Object(), still.bones);
    still.mesh = Share(mesh);
    still.materials = {Flat(Red)};

    // Its object is far out of sight, but its bones are not.
    const auto posed = still.Object().Copy({100, 0, 0}).Get<SkinnedMeshRenderer>();
    posed->bones[0]->SetPosition({4, 1, 0});
    // Bone A has moved by 4 from its rest at 0, 1, 0 and bone B by 2, so the halves put the square
    // at x = 3.
    posed->bones[1]->SetPosition({2, 0, 0});
    EXPECT_EQ(Cost().drawCalls, 1);
    // Weights are percentages: 50 of a rise of 4 lifts the square by 2.
    posed->SetBlendShapeWeight(0, 50);

    EXPECT_THAT(Seen({-3, 0, 0}), Is(Red));
    EXPECT_THAT(Seen({3, 2, 0}), Is(Red));
    EXPECT_THAT(Seen({3, 0, 0}), Is(Black));
    // The baked pose is relative to the object, which is at 100: 3 - 100 = -97.
    EXPECT_THAT(posed->BakePose().bounds.Center(), IsNear({-97, 2, 0}));
}

TEST_F(Drawing, FiguresLoseDetailWithDistanceAndToKeepTheBudget) {
    constexpr int Detail = DrawList::TriangleBudget - 1000;
    Mesh detailed = Square();
    while (detailed.TriangleCount() < Detail) detailed.indexes.insert(detailed.indexes.end(), {0, 1, 2, 2, 1, 3});
    auto& figure = AddAt<SkinnedMeshRenderer>({});
    figure.mesh = Share(detailed);
    figure.distantMesh = square;
    figure.distantFrom = 20;
    EXPECT_EQ(Cost().triangles, Detail);

    figure.Object().Copy({1, 0, 1});
    // Two full figures would go over the budget, so the farther one takes the distant mesh with
    // its 2 triangles.
    EXPECT_EQ(Cost().triangles, Detail + 2);
    figure.Object().SetPosition({0, 0, 15});
    figure.Object().Copy({2, 0, 15});
    // The copy at z = 1 is now the nearest and is drawn in full. The two at z = 15 cost 2
    // triangles each.
    EXPECT_EQ(Cost().triangles, Detail + 4);
}

TEST_F(Drawing, SpritesKeepTheirBordersFollowEditsAndAreWipedFromTheRight) {
    const auto texture =
        Texture::Paint({4, 1}, [](Vec2 uv) { return uv.x < 0.25f ? Red : Green; }, {.smooth = false, .mipmaps = false});
    auto& bar = AddAt<SpriteRenderer>({});
    // The left pixel is a border and keeps its size, 1 metre at one pixel per metre, so red ends
    // at -3. Plain stretching to 8 metres would carry it to -2, and the look at -2.8 would find
    // red.
    bar.sprite = {.texture = texture, .borders = {.left = 1}};
    bar.size = {8, 1};
    bar.pixelsPerMetre = 1;
    // A quarter of 8 metres is wiped from the right, so the bar ends at 2.
    bar.SetFloat("_Cutoff", 0.25f);

    EXPECT_THAT(Seen({-3.2f, 0, 0}), Is(Red));
    EXPECT_THAT(Seen({-2.8f, 0, 0}), Is(Green));
    EXPECT_THAT(Seen({1.8f, 0, 0}), Is(Green));
    EXPECT_THAT(Seen({2.2f, 0, 0}), Is(Black));
    texture->SetPixel({0, 0}, Blue);
    EXPECT_THAT(Seen({-3.2f, 0, 0}), Is(Blue));
}

TEST_F(Drawing, TheSunCastsShadowsAndFogHidesTheDistance) {
    camera->shadows = true;
    // The light runs towards +x and +z alike, so a caster at -6, -4 throws its shadow 4 further
    // along both, onto -2, 0.
    AddAt<Light>({}).Object().SetAngles({0, 45, 0});
    AddSquare({}, Flat(White, Shading::Lit)).Object().SetLocalScale(10);
    MeshRenderer& caster = AddSquare({-6, 0, -4}, Flat(Red));  // Out of sight itself.
    EXPECT_LT(Seen({-2, 0, 0}).r, Seen({2, 0, 0}).r - 0.15f);
    caster.castShadows = false;
    EXPECT_THAT(Seen({-2, 0, 0}), IsNear(Seen({2, 0, 0}), 0.03f));

    // The wall is farther away than the fog's end, so nothing of its own colour is left.
    graphics.atmosphere = {.fogColor = Blue, .fogStart = 1, .fogEnd = 5};
    EXPECT_THAT(Seen({}), Is(Blue));
}

TEST_F(Drawing, LaterCamerasDrawOverEarlierOnesAndTargetsShowInTheSameFrame) {
    AddSquare({}, Flat(Red));
    const auto over = camera->Object().Copy().Get<Camera>();
    over->depth = 1;
    // Keeps the colours of the camera below but forgets its depths, so the sprite at z = 5 shows
    // in front of the square at 0.
    over->clear = ClearMode::DepthOnly;
    over->layerMask = MaskOf(1);
    camera->layerMask = MaskOf(0);

    const auto preview = camera->Object().Copy({100, 0, 0}).Get<Camera>();
    // Its depth puts it after the camera that shows its target, so the target has to be drawn
    // ahead of that order to be there in the same frame.
    preview->depth = 2;
    preview->background = Green;
    preview->target = Texture::Target({8, 8});
    auto& picture = AddAt<SpriteRenderer>({0.5f, 0, 5});
    picture.sprite = {preview->target};
    picture.Object().SetLayer(1);

    EXPECT_THAT(Seen({0.25f, 0, 0}), Is(Green));
    EXPECT_THAT(Seen({-0.25f, 0, 0}), Is(Red));
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(Drawing, APortraitIsBuiltOnceWhenFirstShownAndFillsItsPicture) {
    int built = 0;
    const auto recipe = [&](SceneObject& root) {
        ++built;
        // Far from the root, so the portrait has to find what it shows and frame it there.
        auto& renderer = root.AddChild("Far off", Vec3(30, 7, 2)).Add<MeshRenderer>();
        renderer.mesh = square;
        renderer.materials = {Flat(Red)};
    };
    auto& icon = AddAt<SpriteRenderer>({});
    icon.sprite = PortraitOf(recipe, {.size = {100, 100}, .rotation = {}, .outline = 10, .outlineColor = Blue});
    icon.size = {10, 10};
    camera->background = Green;
    // Working out the cost of a picture must not yet build the portrait.
    Cost();
    EXPECT_EQ(built, 0);

    EXPECT_THAT(Seen({3.3f, 3.3f, 0}), Is(Red));
    // The picture's 100 pixels cover 10 metres, so the outline of 10 pixels is a ring 1 metre
    // wide. Outside it the picture is clear and the camera's green shows.
    EXPECT_THAT(Seen({4.1f, 0, 0}), Is(Blue));
    EXPECT_THAT(Seen({4.9f, 0, 0}), Is(Green));
    EXPECT_EQ(built, 1);
}

TEST_F(Drawing, ALineRunsThroughItsPoints) {
    auto& line = AddAt<LineRenderer>({});
    // The doubled first point makes a stretch of no length, which has no direction and must not
    // spoil the line.
    line.points = {{-4, 2, 0}, {-4, 2, 0}, {4, 2, 0}};
    line.width = 1;
    line.SetColor(Red);
    EXPECT_THAT(Seen({3, 2.3f, 0}), Is(Red));
    EXPECT_THAT(Seen({3, 2.7f, 0}), Is(Black));
}

TEST_F(Drawing, ADissolveEatsMoreAndMoreBehindAGlowingEdge) {
    MeshRenderer& sheet = AddSquare({}, Flat(Red));
    sheet.Object().SetLocalScale(10);
    sheet.SetColor("_DissolveColor", Blue);
    float wholeBefore = 1;
    for (float amount : {0.3f, 0.6f}) {
        sheet.SetFloat("_DissolveAmount", amount);
        const Texture picture = graphics.Screenshot();
        float whole = 0, glowing = 0;
        for (int i = 0; i < 10000; ++i) {
            // Each of the 100 * 100 pixels adds 1e-4, so the sums are shares of the whole picture.
            whole += picture.Pixel({i % 100, i / 100}) == Red ? 1e-4f : 0;
            glowing += picture.Pixel({i % 100, i / 100}).b > 0.5f ? 1e-4f : 0;
        }
        // Each amount has to eat at least another tenth of the picture than the one before, and
        // still leave some of it.
        EXPECT_THAT(whole, testing::AllOf(testing::Gt(0.05f), testing::Lt(wholeBefore - 0.1f)));
        EXPECT_GT(glowing, 0.02f);
        wholeBefore = whole;
    }
}

TEST_F(Drawing, ASecondColourLayerShowsOnlyOnTheVerticesThatTheModelMarksForIt) {
    Mesh marked = Square();
    // An alpha of 0 in the vertex colours is the mark for the second layer.
    marked.colors.assign(4, White.WithAlpha(0));
    MeshRenderer& plain = AddSquare({-2, 0, 0}, Flat(Red));
    MeshRenderer& layered = AddSquare({2, 0, 0}, Flat(Red, Shading::Lit));
    layered.mesh = Share(marked);
    // Looked at before the layer's colour is written, when marks alone must not change the model.
    const Vec3 unwritten = Seen({2, 0, 0});
    EXPECT_GT(unwritten.r, 0.5f) << "until the layer is written, the marks change nothing";

    for (MeshRenderer* renderer : {&plain, &layered}) renderer->SetColor("_Layer1Color", Green);
    EXPECT_THAT(Seen({-2, 0, 0}), Is(Red)) << "a model without marks has no second layer";
    const Vec3 seen = Seen({2, 0, 0});
    EXPECT_GT(seen.g, 0.5f);
    EXPECT_LT(seen.r, 0.1f);
}

TEST_F(Drawing, EdgesAreSmoothedEitherWayAndTheScreenMayChangeSize) {
    // Turned by 10 degrees, the edges cut across pixels, and only smoothing can give those a
    // colour in between.
    AddSquare({}, Flat(Red)).Object().SetAngles({0, 0, 10}).SetLocalScale(6);
    for (bool quick : {false, true}) {
        graphics.quickEdges = quick;
        Screen::SetSize(Int2(quick ? 120 : 100));
        const Texture picture = graphics.Screenshot();
        int blended = 0;
        // Counts reds between 0.1 and 0.9, neither background nor square. On the screen of 120, a
        // corner of 100 by 100 is read, which still holds enough of the edges.
        for (int i = 0; i < 10000; ++i) blended += std::abs(picture.Pixel({i % 100, i / 100}).r - 0.5f) < 0.4f;
        EXPECT_GT(blended, 50);  // Hard edges would give none.
        EXPECT_THAT(Seen({2.5f, 0, 0}), Is(Red));
    }
}
