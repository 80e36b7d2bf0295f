#include "content/scenes/workshop/Stations.h"
#include "game/city/PlacementData.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/data/DataManager.h"

using namespace engine;

namespace scenes {
namespace {

/// Reads out what the saved record holds of the gems and the city, which the keys below change.
class Ledger : public Component {
public:
    Ref<Text> lines;

private:
    void OnFrame() override {
        const DataManager& data = DataManager::Instance();
        lines->text = fmt::format("Gems: {}\nCity squares: {}\nBuildings: {}", data.Diamonds, data.SpawnedSquareCount,
                                  data.PlacementData.Count());
    }
};

/// A gold mine on the next free cell of a row, as the city's grid would place it.
void PutUpBuilding() {
    DataManager& data = DataManager::Instance();
    const Int3 cell{data.PlacementData.Count(), 0, 4};
    data.SavePlacementData({{cell}, BuildingType::GoldMine, ThemeType::NormalCity, 1, "GoldMine(Clone)"});
}

}  // namespace

void BuildRecordStation(SceneObject& stage) {
    const Bench bench(stage,
                      "The saved record: a gem that counts when it lands, and a city that grows or starts over.");
    stage.Add<Ledger>().lines = kit::Label(bench.screen, "", {kit::Center, {0, 60}, {480, 160}}, {.size = 34});
    bench.AddButton("GEM", palette::Gem).Wire([] { DiamondManager::Instance().GeneratDiamond({0, 0.5f, 2}); });
    bench.AddButton("BUILD").Wire(PutUpBuilding);
    bench.AddButton("RESET", palette::Bad).Wire([] { DataManager::Instance().ClearPrefabData(); });
}

}  // namespace scenes
