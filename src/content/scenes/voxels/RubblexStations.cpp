/*
 * Builds seven pages of breakable voxel toys, each from a table that pairs a caption with a
 * builder function. A builder stands its figures through ToyExhibit::AddToy, which writes a full
 * set of defaults and hooks the toy up to the exhibit, so tuning has to come after that call. The
 * radio and the robot need behaviour of their own and derive from ToyExhibit: one ties sound,
 * notes and caption together every frame, the other rebuilds a boss against the record held by
 * DataManager. The public functions at the end join tables, exhibits and buttons into stations.
 */
#include "content/kit/Effects.h"
#include "content/scenes/voxels/Stations.h"
#include "content/scenes/voxels/ToyExhibit.h"
#include "content/sounds/Rubble.h"
#include "game/core/data/DataManager.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/voxel/rubblex/SoundManager.h"
#include "game/voxel/rubblex/VoxelCompleteDestroy.h"

using namespace engine;
using Rubblex::VoxelObject;

namespace scenes {
namespace {

using enum VoxelObject::DestructionType;

constexpr auto AddToy = ToyExhibit::AddToy;

// MEND works for whichever variant is on show, because ToyExhibit fills its list of toys anew with
// each build.
void AddToyStation(SceneObject& stage, std::span<const Exhibit::Variant> variants) {
    Station<ToyExhibit>(stage, variants).Button("MEND", palette::Good, &ToyExhibit::Mend);
}

// The four ways to break

template <VoxelObject::DestructionType Type>
void BuildCake(SceneObject& exhibit) {
    VoxelObject& cake = AddToy(exhibit, "cake", Type);
    // AddToy gives this type 150, which is lowered to 60 here. The other three cakes keep what
    // AddToy chose: 18 for the pre-cut one and 150 for the rest.
    if (Type == ActiveVoxelRemoval) cake.destructionGS->collisionStrength = 60;
}

// The three builders

/// Passes a hit on one rocket on to the others, so that all three mesh the same grid.
class Mimic : public Component {
public:
    // Holds all three rockets, the struck one included; Repeat skips that one by comparing
    // addresses.
    List<Ref<VoxelObject>> rockets;

    void Repeat(const VoxelObject& struck, Vec3 point, float strength) {
        // AddDestruction on another rocket raises that rocket's onDestruction, which leads back
        // here. The first call reads false and goes on, while a nested one reads true and leaves.
        // Without this the rockets would go on hitting one another.
        if (std::exchange(_isRepeating, true)) return;
        for (const Ref<VoxelObject>& rocket : rockets) {
            // Going through the struck rocket's local space puts the dent at the same spot of each
            // grid. With stands 1.7 apart in an unturned exhibit, a hit at x = -1.5 on the first
            // rocket lands at 0.2 on the second and 1.9 on the third.
            const Vec3 twin = rocket->Object().ToWorld(struck.Object().ToLocal(point));
            if (rocket.Pointer() != &struck) rocket->AddDestruction(strength, twin, axis::Back);
        }
        // Cleared only after the last rocket is hit, so the echoes must arrive within the loop; a
        // delayed one would pass the guard and start a new round.
        _isRepeating = false;
    }

private:
    bool _isRepeating = false;
};

template <bool Parallel>
void BuildRockets(SceneObject& exhibit) {
    using enum VoxelObject::GenerationType;
    constexpr std::pair<VoxelObject::GenerationType, const char*> Builders[] = {
        {Normal, "NORMAL"}, {Safe, "SAFE"}, {Fast, "FAST"}};

    Mimic& mimic = exhibit.Add<Mimic>();
    // std::exchange hands out the old x and stores the next, so the stands are at -1.7, 0 and 1.7.
    for (float x = -1.7f; const auto& [builder, name] : Builders) {
        SceneObject& stand = exhibit.AddChild(name, Vec3(std::exchange(x, x + 1.7f), 0, 0));
        kit::WorldLabel(stand, name, {.position = {0, 0.2f, -1.3f}, .size = 0.3f, .faceCamera = true});
        VoxelObject& rocket = AddToy(stand, "rocket", PassiveVoxelRemoval);
        rocket.generationType = builder;
        rocket.scheduleParallel = Parallel;
        rocket.delayRecalculation = false;  // So that a repeated hit is over before `Repeat` is.
        rocket.destructionGS->collisionStrength = 80;
        // This handler joins the one that AddToy has already wired for sound and debris. Capturing
        // by reference is sound after the function returns, since both names are references to
        // components and not to locals.
        rocket.onDestruction->Wire(&mimic, [&](Vec3 point, float strength) { mimic.Repeat(rocket, point, strength); });
        mimic.rockets.push_back(rocket);
    }
}

// Fragments cut beforehand

VoxelObject& AddPiggyBank(SceneObject& exhibit) {
    // The common base of three variants. The clip set here is played by ToyExhibit::Answer on a
    // hit.
    VoxelObject& bank = AddToy(exhibit, "piggy-bank", PreCalculatedFragments);
    bank.destructionSS->collisionClip = {sounds::rubble::Clink};
    return bank;
}

void BuildPiggyBank(SceneObject& exhibit) {
    AddPiggyBank(exhibit);
}

void BuildPaintedPiggyBank(SceneObject& exhibit) {
    AddPiggyBank(exhibit).debug = true;
}

void BuildLitteringPiggyBank(SceneObject& exhibit) {
    VoxelObject& bank = AddPiggyBank(exhibit);
    bank.destructionPFS->useJobFragmentation = false;
    // Replaces the 18 that AddToy gives to pre-cut toys.
    bank.destructionGS->collisionStrength = 300;
}

void BuildFreshlyCutRocket(SceneObject& exhibit) {
    // Left untuned, so the defaults of AddToy for pre-cut toys apply as they are.
    AddToy(exhibit, "rocket", PreCalculatedFragments);
}

// Collapse

VoxelObject& AddCactus(SceneObject& exhibit) {
    VoxelObject& cactus = AddToy(exhibit, "cactus", PassiveVoxelRemoval);
    cactus.collapse = true;
    cactus.destructionGS->collisionStrength = 170;
    return cactus;
}

void BuildCactus(SceneObject& exhibit) {
    AddCactus(exhibit);
}

void BuildHoveringCactus(SceneObject& exhibit) {
    // The setters move the exhibit itself and hand it on, so the cactus below it starts 0.55 up
    // and leans by 8 degrees.
    VoxelObject& cactus = AddCactus(exhibit.SetLocalPosition({0, 0.55f, 0.6f}).SetLocalAngles({0, 0, 8}));
    cactus.physicsOnCollapse = true;
    cactus.collapsePhysicsLimit = 50;
}

void BuildTeeteringCactus(SceneObject& exhibit) {
    VoxelObject& cactus = AddCactus(exhibit.SetLocalPosition({1, 0.4f, 0}).SetLocalAngles({18, 0, 16}));
    cactus.destructionGS->physicsOnCollision = true;
}

// One toy against another

void BuildCrash(SceneObject& exhibit) {
    VoxelObject& cake = AddToy(exhibit, "cake", FragmentationRemoval);
    cake.Object().SetLayer(Layers::Road);  // Toys pass through each other, but not through the ground.

    SceneObject& sky = exhibit.AddChild("Sky", Vec3(0.5f, 5, -0.4f)).SetLocalAngles({0, 0, 25});
    VoxelObject& radio = AddToy(sky, "radio", PassiveVoxelRemoval);
    sky.SetLocalScale(0.5f);
    // The radio needs both: physics to fall without a tap, and a voxel collider to dent the cake
    // it lands on.
    radio.startWithPhysics = radio.addVoxelCollider = true;
    radio.collisionScale = 0.6f;
}

// Sounds

/// A radio that plays until too much of it is gone.
class RadioExhibit : public ToyExhibit {
public:
    // Set by BuildRadioStation once the station exists. OnLateFrame uses it unchecked, so it must
    // be there before the first frame ends.
    Ref<ParticleSystem> notes;

    void Toggle() {
        if (Sounds().IsPlaying(sounds::rubble::Tune)) return Sounds().Stop(sounds::rubble::Tune, Tag);
        // A radio still at or above BrokenShare would have its tune stopped again by the next
        // OnLateFrame, so it is mended before the tune starts.
        if (IsBroken()) Mend();
        Sounds().Play(sounds::rubble::Tune, Tag, false);
    }
    void Chime() { Sounds().Play(sounds::rubble::Chime, Tag, false); }

private:
    static constexpr char Tag[] = "Radio";
    // Compared with destructionPercentage: at 0.11 the radio still plays, at 0.12 it counts as
    // broken.
    static constexpr float BrokenShare = 0.12f;

    static Rubblex::SoundManager& Sounds() { return *Rubblex::SoundManager::instance; }
    // Looks at the first toy only, and needs the list to be filled, so it must not be called
    // before a build has added the radio.
    bool IsBroken() const { return _toys.front()->destructionPercentage >= BrokenShare; }

    void OnLateFrame() override {
        if (IsBroken()) Sounds().Stop(sounds::rubble::Tune);
        // The chime counts too, so even a broken radio throws notes and bounces while it rings,
        // although its caption still says that it is broken.
        const bool isSounding = Sounds().IsPlayingArray(_ownSounds);
        notes->settings.rate = isSounding ? 14 : 0;
        // Stretches the height by up to 3 percent, 2.5 times a second. At 0.2 s the sine is 1 and
        // the scale 1.03; at 0.4 s it is back to 1.
        Shown().SetLocalScale({1, isSounding ? 1 + 0.03f * std::abs(std::sin(Time::Now() * 2.5f * Pi)) : 1, 1});
        _caption->text = IsBroken()   ? "The radio is broken. TUNE mends it"
                         : isSounding ? "On air! Tap the radio until it gives up"
                                      : Current().caption;
    }

    void Sweep() override {
        ToyExhibit::Sweep();
        // The tune is not part of the model and would play on after the radio is put away. The
        // test lets this run when there is no SoundManager, which Sounds() would dereference
        // blindly.
        if (Rubblex::SoundManager::instance) Sounds().Stop(sounds::rubble::Tune);
    }

    std::vector<std::string> _ownSounds{sounds::rubble::Tune, sounds::rubble::Chime};
};

void BuildRadio(SceneObject& exhibit) {
    VoxelObject& radio = AddToy(exhibit, "radio", FragmentationRemoval);
    radio.destroyDestructionPercentage = true;
    radio.relativeSize = true;
    radio.destructionFRS->relativeFragmentScale = 24;
    radio.destructionGS->collisionStrength = 260;
}

// The boss's save

/// A small boss that is loaded anew for each "level", and gets its holes back from the saved record.
class RobotExhibit : public ToyExhibit {
public:
    void NewBoss() {
        // The record has to be emptied before the rebuild, or the new boss would take over the old
        // one's holes. RELOAD calls Rebuild alone and so keeps them.
        DataManager::Instance().ResetVoxelObjects();
        Rebuild();
    }

private:
    void Build(SceneObject& exhibit) override {
        // Comes first because it fills _toys, which SetParts takes on the next line.
        ToyExhibit::Build(exhibit);
        exhibit.Add<VoxelBoss>().SetParts({}, _toys);
        DataManager::Instance().VoxelObject.resize(DataManager::BossPartCount);
        // No sum can equal -1, so the next OnLateFrame writes the caption even if the count is the
        // same as before the rebuild.
        _shownCount = -1;
        // Ends a Replay left over from an earlier build, which would otherwise act on the new boss
        // before its own wait is over.
        StopSequences();
        Run(Replay());
    }

    // A coroutine that StopSequences can cut off at the wait. It shows the robot whole for a
    // moment, and then lets its parts take their holes from the record.
    Sequence Replay() {
        co_await Seconds(0.4f);                       // Long enough to see it whole.
        Shown().Get<VoxelBoss>()->CancelScheduled();  // Or it would park itself out of sight.
        for (const Ref<VoxelObject>& part : _toys) part->Dispose();
    }

    void OnLateFrame() override {
        int count = 0;
        for (const VoxelChildndex& part : DataManager::Instance().VoxelObject) count += part.VoxelIndexes.Count();
        // Stores the new sum and compares the old one in a single step, so the text is formatted
        // only when the number of lost pieces changes.
        if (std::exchange(_shownCount, count) == count) return;
        _caption->text = count == 0
                             ? Current().caption
                             : fmt::format("{} lost pieces are in the save. RELOAD brings the holes back", count);
    }

    int _shownCount = -1;
};

void BuildRobot(SceneObject& exhibit) {
    AddToy(exhibit, "robot", PreCalculatedFragments);
    // AddToy gives back only the last part, so the tuning walks over every part below the exhibit,
    // inactive ones included.
    for (const Ref<VoxelObject>& part : exhibit.GetAllInChildren<VoxelObject>(Inactive::Include)) {
        part->destructionSS->collisionClip = {sounds::rubble::Clank};
        part->destructionGS->collisionStrength = 11;
        part->destructionGS->maxVoxelDistance = 1.5f;
        part->Object().Add<Rubblex::VoxelCompleteDestroy>()._voxelList = part;
    }
}

}  // namespace

void BuildCakeStation(SceneObject& stage) {
    // Static, because the station receives only a span of this table and calls its builders after
    // this function may have returned.
    static constexpr Exhibit::Variant Variants[] = {
        {"Tap the cake: bites vanish in a puff", BuildCake<PassiveVoxelRemoval>},
        {"Tap the cake: it crumbles into cubes", BuildCake<ActiveVoxelRemoval>},
        {"Tap the cake: ragged clumps tear off", BuildCake<FragmentationRemoval>},
        {"Tap the cake: ready-cut slices break away", BuildCake<PreCalculatedFragments>},
    };
    AddToyStation(stage, Variants);
}

void BuildRocketStation(SceneObject& stage) {
    static constexpr Exhibit::Variant Variants[] = {
        {"Tap a rocket: three mesh builders make the same dent, on one worker each", BuildRockets<false>},
        {"Tap a rocket: NORMAL and FAST now share the work among all workers", BuildRockets<true>},
    };
    AddToyStation(stage, Variants);
}

void BuildPiggyBankStation(SceneObject& stage) {
    static constexpr Exhibit::Variant Variants[] = {
        {"Tap the piggy bank: it breaks along the cracks in its fragment file", BuildPiggyBank},
        {"Each fragment in a colour of its own", BuildPaintedPiggyBank},
        {"Now the shards stay on the floor until you mend it", BuildLitteringPiggyBank},
        {"The rocket has no fragment file, so it is cut as it loads", BuildFreshlyCutRocket},
    };
    AddToyStation(stage, Variants);
}

void BuildCactusStation(SceneObject& stage) {
    static constexpr Exhibit::Variant Variants[] = {
        {"Cut through the cactus: all but the biggest part falls", BuildCactus},
        {"It floats until a large part falls off, then it drops too", BuildHoveringCactus},
        {"It teeters until the first hit, then it topples", BuildTeeteringCactus},
    };
    AddToyStation(stage, Variants);
}

void BuildCrashStation(SceneObject& stage) {
    static constexpr Exhibit::Variant Variants[] = {
        {"The radio falls as soon as it is built, and dents the cake", BuildCrash}};
    // The crash happens only as the variant is built, so the button here rebuilds it instead of
    // mending the toys.
    Station<ToyExhibit>(stage, Variants).Button("AGAIN", palette::Action, &Exhibit::Rebuild);
}

void BuildRadioStation(SceneObject& stage) {
    static constexpr Exhibit::Variant Variants[] = {{"Switch the TUNE on, or ring the CHIME", BuildRadio}};
    const Station<RadioExhibit> station(stage, Variants);
    // The rate given here does not last: RadioExhibit::OnLateFrame sets it to 14 or 0 every frame.
    station.exhibit.notes = kit::Stars(stage, {.position = {0, 2.6f, 0}, .rate = 1, .scale = 1.6f});
    station.Button("TUNE", palette::Action, &RadioExhibit::Toggle)
        .Button("CHIME", palette::Sky, &RadioExhibit::Chime)
        .Button("MEND", palette::Good, &ToyExhibit::Mend);
}

void BuildRobotStation(SceneObject& stage) {
    static constexpr Exhibit::Variant Variants[] = {
        {"Tap the robot: a boss keeps its damage from level to level", BuildRobot}};
    Station<RobotExhibit>(stage, Variants)
        .Button("RELOAD", palette::Action, &Exhibit::Rebuild)
        .Button("NEW BOSS", palette::Good, &RobotExhibit::NewBoss);
}

}  // namespace scenes
