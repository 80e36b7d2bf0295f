#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiRect.h"
#include "game/city/CityBattle.h"
#include "game/city/IdleCanvas.h"
#include "game/city/IdleHandSocket.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/city/Square.h"
#include "game/city/ViewFraming.h"
#include "game/core/flow/CameraManager.h"
#include "game/merge/board/Slot.h"
#include "game/merge/cards/CardManager.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/enemies/EnemySpawner.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "support/CityTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The special mission of the real city, manned and fought with the pointer.
class MissionTest : public CityTest {
protected:
    static SpecialMissionPanel& Panel() { return *SpecialMissionPanel::Instance; }
    static Player& Row() { return *GameManager::Instance().Player; }
    static IdleHandSocket& Socket(int hero) { return *Panel().IdleHandSocketList[hero]; }

    void OpenMission() {
        TapAt(ScreenOf(PrefabSpawner::Instance->gridNewAreaObject->Position() + Vec3(0, 0.5f, 0)));
        ASSERT_TRUE(Panel().Object().IsActive());
        RunFrames(2);
    }

    /// On the inner edge of the stand's plinth, beside whatever hand stands on it.
    void TapStand(int index) {
        const Vec3 place = Panel().StandPoints()[index]->Position();
        TapAt(ScreenOf(place + Vec3(place.x < 0 ? 0.36f : -0.36f, -0.1f, 0)));
        RunFrames(2);
    }

    void Seat(int hero, int stand) {
        Tap(fmt::format("Seat{}", NameOf(SuperHeroType(hero))));
        TapStand(stand);
    }

    /// The first hero alone on the first stand wins the city's first mission; true once its result shows.
    bool WinFirstMission() {
        EnterCity();
        OpenMission();
        Seat(0, 0);
        Tap("Ok");
        if (!RunUntilState(GameStateName::Win, 90)) return false;
        RunSeconds(1);
        return true;
    }

    static int SeatedOn(int stand) {
        const SceneObject& place = *Panel().StandPoints()[stand];
        return place.ChildCount() == 0 ? -1 : int(place.Child(0).Get<Hand>()->SuperHeroType);
    }

    static GameData WithHeroes(int heroes, int squares = 4) {
        GameData record = WithSquares(squares);
        record.WeaponMaxIndex = heroes - 1;
        return record;
    }
};

TEST_F(MissionTest, TheTileOpensThePanelOnTheUnlockedHeroesAndThreeOpenStands) {
    EnterCity();
    OpenMission();
    const IdleCanvas& hud = *IdleCanvas::Instance;
    for (const Ref<SceneObject>& hidden : {Ref<SceneObject>(hud.BuildingButton->Object()),
                                           Ref<SceneObject>(hud.HomeButton->Object()), hud.CantPlaceNotificationObject})
        EXPECT_FALSE(hidden->IsActive()) << hidden->Name();
    EXPECT_FALSE(Panel().OkButton->Object().IsActive());
    EXPECT_TRUE(Shows("LEVEL 1: 3 enemies in 2 waves"));

    ASSERT_EQ(Panel().IdleHandSocketList.Count(), UnlockableHeroCount);
    for (int hero = 0; hero < UnlockableHeroCount; ++hero) {
        const bool unlocked = hero <= 1;
        EXPECT_EQ(Socket(hero).Button->interactable, unlocked) << hero;
        EXPECT_EQ(Socket(hero).LockObj->IsActive(), !unlocked) << hero;
        EXPECT_EQ(Socket(hero).heroIndex, hero);
    }
    ASSERT_EQ(Row().IdleStandColliders.Count(), 6);
    for (int stand = 0; stand < 6; ++stand) {
        const bool open = stand < 3;
        EXPECT_EQ(Row().IdleStandColliders[stand]->IsEnabled(), open) << stand;
        EXPECT_EQ(Panel().StandIcons[stand]->sprite.texture, (open ? Panel().PlusIcon : Panel().LockIcon).texture);
        EXPECT_FLOAT_EQ(Panel().StandIcons[stand]->Object().LocalScale().x, open ? 1 : 0.5f) << stand;
    }
}

TEST_F(MissionTest, ArrowsAtTheHeroRowsEndsShowWhichWayMoreHeroesLie) {
    EnterCity();
    OpenMission();
    const auto shown = [](std::string_view arrow) { return Panel().Object().FindDescendant(arrow)->IsActive(); };
    EXPECT_FALSE(shown("MoreHeroesBefore"));
    EXPECT_TRUE(shown("MoreHeroesAfter"));
    for (const float to : {0.5f, 1.0f}) {
        Panel().ScrollRect->ScrollTo(Vec2(to, 0));
        RunFrames(2);
        EXPECT_TRUE(shown("MoreHeroesBefore")) << to;
        EXPECT_EQ(shown("MoreHeroesAfter"), to < 1) << to;
    }

    // A tap on an arrow turns the row that way, a few heroes at a time, until its end.
    const auto progress = [] { return Panel().ScrollRect->Progress().x; };
    Panel().ScrollRect->ScrollTo(Vec2(0, 0));
    RunFrames(2);
    List<float> seen;
    while (shown("MoreHeroesAfter") && seen.Count() < UnlockableHeroCount) {
        Tap("MoreHeroesAfter");
        RunFrames(2);
        seen.push_back(progress());
    }
    ASSERT_GE(seen.Count(), 2);  // Not in one jump from one end to the other.
    EXPECT_FLOAT_EQ(seen.back(), 1);
    EXPECT_GT(seen[0], 0);
    EXPECT_LT(seen[0], 1);
    EXPECT_EQ(Panel().lastHeroIndex, -1);  // Neither tap chose the hero under an arrow.
    Tap("MoreHeroesBefore");
    RunFrames(2);
    EXPECT_LT(progress(), 1);
}

TEST_F(MissionTest, SlotCardsOpenMoreStandsButNeverMoreThanThereArePlaces) {
    GameData record = WithHeroes(2);
    CardProperties slot = CardProperties::Drawn(CardTierType::Epic, CardEffectType::Slot);
    slot.CardLevel = 3;  // Two stands.
    record.CardProperties = {slot};
    EnterCity(record);
    ASSERT_EQ(CardManager::Instance->SlotCount(), 2);
    OpenMission();
    EXPECT_EQ(Panel().OpenStands(), 5);
    for (int stand = 0; stand < 6; ++stand) EXPECT_EQ(Row().IdleStandColliders[stand]->IsEnabled(), stand < 5);

    Row().IdleHandFormationList.resize(4);
    EXPECT_EQ(Panel().OpenStands(), 4);
    Row().IdleHandFormationList.resize(2);
    EXPECT_EQ(Panel().OpenStands(), 2);
}

TEST_F(MissionTest, AHeroIsSeatedOnceOnAFreeOpenStandAndTheChoiceEndsWithEveryTap) {
    EnterCity(WithHeroes(3));
    OpenMission();
    TapStand(0);  // Nobody chosen.
    EXPECT_EQ(SeatedOn(0), -1);

    Tap("SeatWeblin");
    EXPECT_EQ(Socket(0).BgImageOutline->color, Color(0, 1, 0, 1));
    EXPECT_EQ(Panel().lastHeroIndex, 0);
    TapStand(0);
    EXPECT_EQ(SeatedOn(0), 0);
    // The stand's "+" makes way for its hero; the free ones keep theirs.
    EXPECT_FALSE(Panel().StandIcons[0]->Object().IsActive());
    EXPECT_TRUE(Panel().StandIcons[1]->Object().IsActive());
    EXPECT_FALSE(Socket(0).Button->interactable);
    // White again, and dimmed with the picture as a hero who cannot be chosen.
    EXPECT_EQ(Socket(0).BgImageOutline->color, Color(1, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(Socket(0).HeroImage->color.a, 0.5f);
    EXPECT_EQ(Panel().lastHeroIndex, -1);
    EXPECT_TRUE(Panel().OkButton->Object().IsActive());

    Seat(1, 0);  // Taken: nobody is seated, and the choice is gone.
    EXPECT_EQ(SeatedOn(0), 0);
    EXPECT_EQ(Panel().lastHeroIndex, -1);
    EXPECT_TRUE(Socket(1).Button->interactable);
    Seat(1, 4);  // Locked: its collider is off, and the tap goes to the ground, so the choice stands.
    EXPECT_EQ(SeatedOn(4), -1);
    EXPECT_EQ(Panel().lastHeroIndex, 1);
    TapStand(2);
    EXPECT_EQ(SeatedOn(2), 1);

    Seat(2, 1);
    EXPECT_EQ(SeatedOn(1), 2);
    EXPECT_THAT(Panel().CurrentHeroIndexes, ElementsAre(0, 1, 2));
    for (const Ref<Hand>& hand : Panel().CurrentHands) EXPECT_TRUE(hand->standHand());
}

TEST_F(MissionTest, ClosingSendsTheHeroesHomeAndGivesTheCityItsControlsBack) {
    EnterCity();
    OpenMission();
    Seat(0, 0);
    const Ref<Hand> seated = Panel().CurrentHands[0];
    Tap("Close");
    RunFrames(2);
    const IdleCanvas& hud = *IdleCanvas::Instance;
    EXPECT_FALSE(Panel().Object().IsActive());
    EXPECT_TRUE(Panel().CurrentHands.empty());
    EXPECT_FALSE(seated->Object().IsActive());
    // Kept as the rules have it: the next choice appends to the old one, and the battle reads the hands alone.
    EXPECT_THAT(Panel().CurrentHeroIndexes, ElementsAre(0));
    EXPECT_TRUE(hud.BuildingButton->Object().IsActive() && hud.HomeButton->Object().IsActive());
    // Nothing asked for another building, so the builders'-limit notice stays hidden.
    EXPECT_FALSE(hud.CantPlaceNotificationObject->IsActive());
    EXPECT_FALSE(hud.BuildingStatsPanel->IsActive() || hud.BuildingLevelsPanel->IsActive());

    RunSeconds(1);  // The view glides back to the city.
    OpenMission();
    EXPECT_TRUE(Socket(0).Button->interactable);
    EXPECT_EQ(SeatedOn(0), -1);
}

TEST_F(MissionTest, ADraggedHeroSwapsStandsAndTheBattleRowFollowsTheStands) {
    EnterCity();
    OpenMission();
    Seat(0, 0);
    Seat(1, 1);
    const Vec2 from = ScreenOf(Panel().StandPoints()[0]->Position() + Vec3(0, 0.6f, 0));
    const Vec2 to = ScreenOf(Panel().StandPoints()[1]->Position() + Vec3(0, 0.6f, 0));
    Input::FeedPointerButton(from, true);
    for (int step = 1; step <= 10; ++step) {
        RunFrames();
        Input::FeedPointerMove(Lerp(from, to, float(step) / 10));
    }
    RunFrames();
    Input::FeedPointerButton(to, false);
    RunFrames(2);
    EXPECT_EQ(SeatedOn(0), 1);
    EXPECT_EQ(SeatedOn(1), 0);
    EXPECT_THAT(Panel().CurrentHeroIndexes, ElementsAre(1, 0));

    Tap("Ok");
    ASSERT_EQ(State(), GameStateName::GameInProgress);
    ASSERT_EQ(Row().WeaponCount(), 2);
    for (int place = 0; place < 2; ++place) {
        const Hand& hand = *Row().Weapons()[place];
        EXPECT_EQ(int(hand.SuperHeroType), 1 - place);
        EXPECT_EQ(hand.listRowIndex, place);
        EXPECT_EQ(hand.Object().Parent(), Row().IdleHandFormationList[place]);
        EXPECT_TRUE(hand.HasHealth());
    }
    EXPECT_FALSE(Panel().StandPoints()[0]->IsActive() || Panel().StandPlusIconObj->IsActive());
    // The run's level bar has no road to measure here.
    const Ref<SceneObject> bar = Game().FindState(GameStateName::GameInProgress)->Object().FindDescendant("Progress");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->IsActive());
}

TEST_F(MissionTest, TheViewsFrameTheStandsOverThePanelAndTheHandsLowWithTheirBarsSquareToTheScreen) {
    EnterCity();
    OpenMission();
    const Ref<Camera> camera = Camera::Main();
    const float height = float(camera->PixelSize().y);
    const auto heightOf = [&](const Ref<VirtualCamera>& view) {
        for (const Ref<ViewFraming>& framing : FindAll<ViewFraming>(Inactive::Include)) {
            if (framing->view == view) return camera->WorldToScreenPoint(framing->subject->Position()).y / height;
        }
        return -1.0f;
    };
    const CameraManager& cameras = CameraManager::Instance();
    const Ref<UiRect> sheet = Panel().Get<UiRect>();
    const float panelTop = sheet->LocalToScreen({0, sheet->LocalRect().max.y}).y / height;
    EXPECT_NEAR(heightOf(cameras.IdleHeroPlacementCam), panelTop + 0.03f, 0.01f);

    Seat(0, 0);
    Seat(1, 1);
    Tap("Ok");
    // Through the shots, as each hand swings with its recoil, its bar keeps square to the screen.
    float squarest = 1;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        RunFrames();
        for (const Ref<Hand>& hand : Row().Weapons()) {
            if (hand->WorldCanvas && hand->WorldCanvas->IsActive())
                squarest = std::min(squarest, glm::dot(hand->WorldCanvas->Forward(), camera->Object().Forward()));
        }
    }
    EXPECT_GT(squarest, 0.999f);
    EXPECT_NEAR(heightOf(cameras.IdleGameVirtucalCam), 0.06f, 0.01f);
    ASSERT_EQ(Row().WeaponCount(), 2);
}

TEST_F(MissionTest, AWonMissionRevealsASquareThatTheSaveKeeps) {
    ASSERT_TRUE(WinFirstMission());
    EXPECT_TRUE(Shows("SPECIAL MISSION COMPLETED"));
    Tap("Continue");
    ASSERT_TRUE(RunUntil([] { return PrefabSpawner::Instance && Data().SpawnedSquareCount == 5; }, 10));
    RunSeconds(1);
    EXPECT_EQ(PrefabSpawner::Instance->spawnedPrefabs.Count(), 5);
    EXPECT_EQ(SaveStore::Load<GameData>(DataManager::RecordKey)->SpawnedSquareCount, 5);
}

TEST_F(MissionTest, AWinLeftOnItsResultScreenIsRevealedByTheNextCityAndOnlyOnce) {
    ASSERT_TRUE(WinFirstMission());
    ASSERT_TRUE(Shows("Your city grows!"));
    Reboot();  // The game is ended on the result screen, CONTINUE never tapped.
    EXPECT_EQ(Data().SpawnedSquareCount, 4);
    ReturnToCity();
    ASSERT_TRUE(RunUntil([] { return PrefabSpawner::Instance && Data().SpawnedSquareCount == 5; }, 10));
    RunSeconds(1);
    EXPECT_EQ(PrefabSpawner::Instance->spawnedPrefabs.Count(), 5);
    const std::optional<GameData> kept = SaveStore::Load<GameData>(DataManager::RecordKey);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->SpawnedSquareCount, 5);
    EXPECT_FALSE(kept->NewAreaWon);

    Reboot();
    ReturnToCity();
    RunSeconds(4);  // Longer than a reveal takes.
    EXPECT_EQ(Data().SpawnedSquareCount, 5);
    EXPECT_EQ(PrefabSpawner::Instance->spawnedPrefabs.Count(), 5);
}

TEST_F(MissionTest, EachSeatedHandFightsWithItsOwnHerosSlotsNotTheMenusHero) {
    EnterCity(WithHeroes(2));  // The menu's hero is Weblin, whose slots hold nothing.
    for (const Ref<Slot>& slot : WeaponManager::Instance().Weapons()[1].Slots)
        Data().GridData.push_back({slot->UniqueID(), slot->MaxLevel, 0, slot->MaxLevel});
    OpenMission();
    Seat(0, 0);
    Seat(1, 1);
    Tap("Ok");
    RunFrames(2);
    ASSERT_EQ(Row().WeaponCount(), 2);
    const auto hand = [](SuperHeroType hero) {
        return *Row().Weapons().Find([hero](const Ref<Hand>& hand) { return hand->SuperHeroType == hero; });
    };
    const Ref<Hand> weblin = hand(SuperHeroType::Weblin), gauntor = hand(SuperHeroType::Gauntor);
    EXPECT_EQ(weblin->SlotDamageSum(), 0);
    EXPECT_GT(gauntor->SlotDamageSum(), 0);
    EXPECT_GT(gauntor->SlotRangeSum(), 0);
    EXPECT_GT(gauntor->Damage(), weblin->Damage());
    EXPECT_GT(gauntor->Range(), weblin->Range());
}

TEST_F(MissionTest, AFallenEnemyStaysDownAndTheFallOfTheLastWinsTheBattle) {
    EnterCity(WithSquares(8));  // Seven enemies in two waves.
    OpenMission();
    Seat(0, 0);
    Seat(1, 1);
    Tap("Ok");
    Row().SetDamageCount(100);
    int most = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            most = std::max(most, EnemyManager::Instance->CurrentEnemies.Count());
            return State() != GameStateName::GameInProgress;
        },
        90));
    EXPECT_EQ(State(), GameStateName::Win);
    EXPECT_LE(most, 7);
}

TEST_F(MissionTest, ALostMissionEndsOnTheWholeMenuWithTheCityAsItWas) {
    EnterCity(WithSquares(14));
    OpenMission();
    Seat(0, 0);
    Tap("Ok");
    ASSERT_TRUE(RunUntilState(GameStateName::GameOver, 90));
    EXPECT_TRUE(Shows("The enemies broke through!"));
    // The screen names the mission lost, as the win screen names the one won, and not the road's level 6.
    EXPECT_TRUE(Shows("LEVEL 11"));
    EXPECT_TRUE(Shows("MISSION FAILED!"));
    EXPECT_FALSE(Shows("LEVEL 6"));
    Tap("Restart");
    ASSERT_TRUE(RunUntilState(GameStateName::Loadout, 5));
    RunSeconds(1);
    EXPECT_FALSE(Game().IsIdleScene);
    EXPECT_TRUE(FindsReachable("Play") && FindsReachable("City"));
    EXPECT_EQ(Row().WeaponCount(), 1);
    Reboot();
    EXPECT_EQ(Data().SpawnedSquareCount, 14);
}

/// A city in which a mission of fourteen squares is lost, and what the loss screen should advise there.
struct Defeat {
    const char* city;
    int seated;       ///< Of the two unlocked heroes.
    bool hut;         ///< A Builder's Hut stands.
    int lab;          ///< The Science Lab's level; 0 when none stands.
    bool labToBuild;  ///< The Main Hall has granted one that is not placed.
    int science;      ///< Each stat's level.
    bool cards;       ///< A damage card.
    const char* advice;
};

class LossAdviceTest : public MissionTest, public testing::WithParamInterface<Defeat> {};

TEST_P(LossAdviceTest, TheLossScreenAdvisesWhatThisCityCanDoNext) {
    const Defeat defeat = GetParam();
    GameData record = WithHeroes(2, 14);
    if (defeat.cards) record.CardProperties = {CardProperties::Drawn(CardTierType::Common, CardEffectType::Damage)};
    record.IdleDamageLevel = record.IdleFireRateLevel = record.IdleRangeLevel = defeat.science;
    EnterCity(record);
    // What stands is read from the save, so the buildings need no squares of their own here.
    if (defeat.hut) Data().PlacementData.push_back({{}, BuildingType::BuildersHut, ThemeType::NormalCity, 1, "Hut"});
    if (defeat.lab > 0)
        Data().PlacementData.push_back({{}, BuildingType::Science, ThemeType::NormalCity, defeat.lab, "Lab"});
    Data().IdleDataBase->Find(BuildingType::Science)->Count = defeat.labToBuild ? 1 : 0;
    OpenMission();
    for (int hero = 0; hero < defeat.seated; ++hero) Seat(hero, hero);
    Tap("Ok");
    ASSERT_TRUE(RunUntilState(GameStateName::GameOver, 90));
    EXPECT_TRUE(Shows(std::string("The enemies broke through!\n") + defeat.advice)) << defeat.city;
}

INSTANTIATE_TEST_SUITE_P(
    Cities, LossAdviceTest,
    testing::Values(
        Defeat{"A hero sat out, and nothing to build with", 1, false, 0, false, 0, false,
               "Seat 1 more hero on the stands.\nBuild a Builder's Hut and raise the Main Hall for a Science Lab."},
        Defeat{"A builder, and the Main Hall still low", 2, true, 0, false, 0, true,
               "Raise the Main Hall to build a Science Lab.\nWin levels to unlock more heroes."},
        Defeat{"A lab granted, not built", 2, true, 0, true, 0, false,
               "Build a Science Lab in the city.\nSummon cards on the CARDS tab."},
        Defeat{"A lab with research to do", 2, true, 1, false, 1, true,
               "Research in the Science Lab.\nWin levels to unlock more heroes."},
        Defeat{"A lab whose research is done", 2, true, 1, false, 2, true,
               "Raise the Science Lab for more research.\nWin levels to unlock more heroes."}),
    [](const testing::TestParamInfo<Defeat>& info) { return fmt::format("City{}", info.index); });

TEST_F(MissionTest, EachStepOfTheCityBringsAtLeastAsManyEnemies) {
    EnterCity();
    const CityBattle& battle = *FindAll<CityBattle>(Inactive::Include).front();
    const auto enemies = [&](int squares) {
        int count = 0;
        for (const Waves& wave : battle.MissionFor(squares)->Waves)
            for (const IndividualWave& squad : wave.IndividualWave) count += squad.EnemyCount;
        return count;
    };
    EXPECT_GE(enemies(4), 3);  // A fight, not a single target.
    for (int squares = 5; squares < 2 * PrefabSpawner::SquaresPerCity; ++squares)
        EXPECT_GE(enemies(squares), enemies(squares - 1)) << squares;
    EXPECT_GT(enemies(2 * PrefabSpawner::SquaresPerCity - 1), enemies(PrefabSpawner::SquaresPerCity - 1));
}

/// One special mission fought to its end by bare heroes on the first stands, with the city's three sciences at one
/// level and, with `cards`, a common card of damage and one of fire rate.
struct Fight {
    int squares, heroes, science;
    bool cards, wins;
};

class MissionBalanceTest : public MissionTest, public testing::WithParamInterface<Fight> {};

TEST_P(MissionBalanceTest, StandsCardsAndScienceDecideTheFight) {
    const Fight fight = GetParam();
    GameData record = WithHeroes(std::max(fight.heroes, 2), fight.squares);  // The city opens with the second.
    record.IdleDamageLevel = record.IdleFireRateLevel = record.IdleRangeLevel = fight.science;
    if (fight.cards) {
        record.CardProperties = {CardProperties::Drawn(CardTierType::Common, CardEffectType::Damage),
                                 CardProperties::Drawn(CardTierType::Common, CardEffectType::FireRate)};
    }
    if (fight.heroes > 3) {
        for (const CardTierType tier : {CardTierType::Epic, CardTierType::Legendary}) {
            CardProperties slot = CardProperties::Drawn(tier, CardEffectType::Slot);
            slot.CardLevel = 3;  // Two stands each.
            record.CardProperties.push_back(slot);
        }
    }
    EnterCity(record);
    OpenMission();
    ASSERT_GE(Panel().OpenStands(), fight.heroes);
    for (int hero = 0; hero < fight.heroes; ++hero) {
        Panel().ScrollRect->ScrollTo(Vec2(float(hero) / float(UnlockableHeroCount - 1), 0));  // Its card in sight.
        RunFrames(2);
        Seat(hero, hero);
    }
    ASSERT_EQ(Panel().CurrentHands.Count(), fight.heroes);
    Tap("Ok");
    RunFrames(2);
    const Hand& first = *Row().Weapons()[0];
    const float damage = first.Damage(), every = Row().IdleFireRate(first);
    const float start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return State() != GameStateName::GameInProgress; }, 240));
    const float seconds = Time::Now() - start;
    RecordProperty("seconds", fmt::format("{:.0f}", seconds));
    std::printf("mission from %d squares, %d heroes, science %d, cards %d (%.2f a shot every %.2f s): %s in %.0f s\n",
                fight.squares, fight.heroes, fight.science, int(fight.cards), double(damage), double(every),
                State() == GameStateName::Win ? "won" : "lost", double(seconds));
    EXPECT_EQ(State(), fight.wins ? GameStateName::Win : GameStateName::GameOver);
    // However strong the row, a mission won is a fight of half a minute or more, and not a drawn-out one.
    if (State() == GameStateName::Win) {
        EXPECT_GE(seconds, 30);
        EXPECT_LE(seconds, 90);
    }
}

// A new player's one hero wins the first missions; after that the stands filled, the cards and the science decide it.
INSTANTIATE_TEST_SUITE_P(
    Missions, MissionBalanceTest,
    testing::Values(Fight{4, 1, 0, false, true}, Fight{4, 3, 0, false, true}, Fight{4, 6, 4, true, true},
                    Fight{5, 1, 0, false, true}, Fight{5, 6, 4, true, true}, Fight{6, 6, 4, true, true},
                    Fight{7, 6, 4, true, true}, Fight{8, 1, 0, false, false}, Fight{8, 3, 0, false, true},
                    Fight{8, 6, 4, true, true}, Fight{10, 6, 4, true, true}, Fight{12, 6, 4, true, true},
                    Fight{14, 3, 0, false, false}, Fight{14, 3, 2, true, true}, Fight{14, 5, 0, false, true},
                    Fight{14, 6, 4, true, true}, Fight{17, 6, 4, true, true}, Fight{29, 5, 0, false, false},
                    Fight{29, 6, 4, true, true}),
    [](const testing::TestParamInfo<Fight>& info) {
        const Fight& fight = info.param;
        return fmt::format("Squares{}Heroes{}Science{}{}", fight.squares, fight.heroes, fight.science,
                           fight.cards ? "Cards" : "");
    });

}  // namespace
