#pragma once

#include "content/scenes/city/CityScene.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Inspection.h"
#include "game/city/Building.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"
#include "support/GameTest.h"

/// A test in the real city, entered from the menu with the pointer.
class CityTest : public GameTest {
protected:
    /// Beside the headquarters as the view sees it and above the open build menu, with nothing between it and the eye.
    static constexpr engine::Int3 HutCell{-6, 0, 10};

    /// A player who has unlocked the second hero, and so the city.
    static GameData Opened(int coins = 100000) {
        GameData record;
        record.Level = 6;
        record.WeaponMaxIndex = 1;
        record.Coins = coins;
        return record;
    }

    /// A city of that many squares, with its headquarters alone.
    static GameData WithSquares(int squares) {
        GameData record = Opened();
        record.SpawnedSquareCount = squares;
        record.PlacementData = {
            {scenes::HeadquarterCells(), BuildingType::Headquarter, ThemeType::NormalCity, 1, "Headquarter(Clone)"}};
        return record;
    }

    /// Off, the city's tutorial counts as seen, so that a test of the city meets the city alone.
    bool showCityTutorial = false;

    void EnterCity(const GameData& record = Opened()) {
        if (!showCityTutorial) engine::Prefs::SetInt(PreferenceKeys::IdleTutorial, 1);
        BootToMenu(record);
        ReturnToCity();
    }

    /// From the menu.
    void ReturnToCity() {
        ClearTheMenu();
        Tap("City");
        ASSERT_TRUE(RunUntil([] { return PlacementSystem::Instance && !Placement().placedObjectClass.empty(); }, 5));
        RunSeconds(0.5f);
    }

    static PlacementSystem& Placement() { return *PlacementSystem::Instance; }
    static ObjectData& Kind(BuildingType kind) { return *Placement().Database().Find(kind); }
    static Building& Placed(int index) { return *Placement().placedObjectClass[index].PlacedObject; }

    /// The middle of a cell's top, where a tap lands on the floor in that cell.
    static engine::Vec3 OnCell(engine::Int3 cell) {
        return Placement().CellToWorld(cell) + engine::Vec3(0.25f, 0.25f, 0.25f);
    }
    static engine::Vec2 ScreenOf(engine::Vec3 world) {
        const engine::Vec3 point = engine::Camera::Main()->WorldToScreenPoint(world);
        return {point.x, point.y};
    }

    void TapCell(engine::Int3 cell) { TapAt(ScreenOf(OnCell(cell))); }

    /// Opens the build menu if it is shut, chooses the kind and puts it at the cell with the ghost's controls.
    void Build(BuildingType kind, engine::Int3 cell) {
        if (!FindsReachable("Build" + Kind(kind).Name)) Tap("BuildMenu");
        Tap("Build" + Kind(kind).Name);
        TapCell(cell);
        Tap("PlaceHere");
        Tap("BuildMenu");  // Out of the way.
        RunSeconds(1);
    }

    /// A tap on the middle of a building's roof at level 1.
    void TapBuilding(const Building& building) {
        const engine::Int2 size = Kind(building.BuildingType).Size;
        TapAt(ScreenOf(building.Position() + engine::Vec3(0.25f * float(size.x), 0.6f, 0.25f * float(size.y))));
    }

    /// Holds the pointer on a building until it lifts, drags it to the cell and lets go there.
    void Move(engine::Vec3 from, engine::Int3 to) {
        engine::Input::FeedPointerButton(ScreenOf(from), true);
        RunSeconds(Placement().holdTimeThreshold + 0.1f);
        for (int step = 1; step <= 10; ++step) {
            engine::Input::FeedPointerMove(glm::mix(ScreenOf(from), ScreenOf(OnCell(to)), float(step) / 10));
            RunFrames();
        }
        engine::Input::FeedPointerButton(ScreenOf(OnCell(to)), false);
        RunFrames(3);
    }

    static bool FindsReachable(const std::string& name) {
        return engine::FindTapTarget(name).state == engine::TapTarget::State::Reachable;
    }
};
