#pragma once

#include "engine/storage/Stores.h"
#include "game/runner/GateEnumType.h"
#include "game/runner/gates/Gate.h"

namespace templates {

/// One gate on the gates tab.
struct GateRow {
    std::string name, description;
    std::string kind;  ///< The road's name for it.
    std::string icon;  ///< In place of that kind's own.
    int afterLevel = 0;

    std::optional<GateEnumType> Kind() const { return GateNamed(kind); }

    void Fields(engine::Archive& archive) {
        archive("name", name)("description", description)("kind", kind)("icon", icon)("afterLevel", afterLevel);
        archive.Require(Kind().has_value(), "kind", "must name a kind of gate");
    }
};

/// How the gates that grow when shot grow, by what they pay.
struct GateGrowthTable {
    GateGrowth stat, coin, gift;

    void Fields(engine::Archive& archive) { archive("stat", stat)("coin", coin)("gift", gift); }
};

/// `gates.json`: the gates tab's rows by rarity, and how gates grow.
struct GateTable {
    static constexpr int RarityCount = 4;
    engine::List<GateRow> rows[RarityCount];
    GateGrowthTable growth;

    void Fields(engine::Archive& archive) {
        archive("common", rows[0])("rare", rows[1])("epic", rows[2])("legendary", rows[3])("growth", growth);
        archive.Require(rows[0].Count() == 3, "common", "must hold the three stat gates");
    }
};

inline const GateTable& Gates() {
    static const GateTable table = engine::LoadTable<GateTable>("gates");
    return table;
}

}  // namespace templates
