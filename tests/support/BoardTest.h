#pragma once

#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "support/GameTest.h"

/// A test of the home tab. Cells go by their ids, which are also the names of their objects.
class BoardTest : public GameTest {
protected:
    using Crystals = std::vector<std::pair<std::string, int>>;

    static MergeManager& Board() { return MergeManager::Instance(); }
    static GridPart& Cell(std::string_view id) { return *Board().FindGrid(id); }
    static int LevelOn(std::string_view id) { return Cell(id).IsEmpty() ? 0 : Cell(id).Chest()->Level(); }

    static GameData WithCrystals(const Crystals& crystals, int coins = 0) {
        GameData record = AtLevel(4);
        record.Coins = coins;
        for (const auto& [id, level] : crystals) record.GridData.push_back({id, level});
        return record;
    }

    /// What the record says lies where, in the order of the ids.
    static Crystals Saved() {
        Crystals crystals;
        for (const GridData& cell : Data().GridData) crystals.emplace_back(cell.ID, cell.Level);
        std::ranges::sort(crystals);
        return crystals;
    }

    /// Picks a crystal up and holds it over the object of that name.
    void Carry(std::string_view from, std::string_view to) {
        const engine::Vec2 goal = engine::FindTapTarget(to).screenPoint;
        engine::Input::FeedPointerButton(engine::FindTapTarget(from).screenPoint, true);
        RunFrames();
        engine::Input::FeedPointerMove(goal);
        RunFrames(2);
    }

    void Drop() {
        engine::Input::FeedPointerButton(engine::Input::PointerPosition(), false);
        RunFrames(2);
    }

    void Drag(std::string_view from, std::string_view to) {
        Carry(from, to);
        Drop();
    }
};
