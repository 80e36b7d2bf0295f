/*
 * Turns the `petItems` table into the contents of the pet item economy, and builds the chests with
 * their pictures. The row types check their own values as an archive passes through `Fields`, and
 * the table then checks what concerns several rows at once, so the filling code copies rows
 * without testing them again. Each item's name ties together its model, its icon and its fragment
 * entries. The chests take nothing from the table: the one on the stage and the one in the picture
 * are put together from the same models.
 */
#include "content/templates/pets/items/PetItemTemplates.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Palette.h"
#include "content/models/pets/items/ItemModels.h"
#include "engine/animation/Springs.h"
#include "engine/render/meshes/Portrait.h"
#include "engine/storage/Stores.h"
#include "game/core/NameTable.h"
#include "game/pets/items/PetChest.h"
#include "game/pets/items/PetItemEconomy.h"

using namespace engine;

namespace templates {
namespace {

// These strings are what the data must contain for a stat, so changing one means changing the
// table too.
constexpr Named<PetStatType> Stats[] = {{PetStatType::Damage, "Damage"},
                                        {PetStatType::FireRate, "FireRate"},
                                        {PetStatType::Range, "Range"},
                                        {PetStatType::Income, "Income"}};

// Joins the `NameOf` overloads among which `NamedField` chooses by the type of its value.
std::string_view NameOf(PetStatType stat) {
    return FindName(Stats, stat);
}

/// As many as there are chests.
constexpr int ChestCount = 2;

/// An enumeration's member, written by its name.
template <class T, int Count>
void NamedField(Archive& archive, const char* key, T& value) {
    // Starts as the current member's name, so that the same code can write a value, and a read
    // that leaves the name alone ends at the member it began with.
    std::string name(NameOf(value));
    archive(key, name);
    // Tries the members numbered 0 to `Count` - 1. The enumeration must therefore count up from 0
    // without gaps, and `Count` must grow with it, or the names of its last members are refused.
    for (int member = 0; member < Count; ++member) {
        if (NameOf(T(member)) == name) {
            value = T(member);
            return;
        }
    }
    archive.Require(false, key, fmt::format("must name a member, such as \"{}\"", NameOf(T(0))));
}

struct StatRow {
    PetStatType stat = PetStatType::Damage;
    // False sorts before true, which the order check on an item's stats relies on: active, active,
    // passive passes, and passive, active fails.
    bool passive = false;
    int openLevel = 1;
    float base = 0, perLevel = 0;

    void Fields(Archive& archive) {
        NamedField<PetStatType, 4>(archive, "stat", stat);
        archive("passive", passive)("openLevel", openLevel)("base", base)("perLevel", perLevel);
        // The message spells the limits out, so it must change along with the two constants.
        archive.Require(openLevel >= FirstItemLevel && openLevel <= MaxItemLevel, "openLevel", "must be from 1 to 6");
    }
};

struct ItemRow {
    std::string name, shownAs;
    PetItemQuality quality = PetItemQuality::Common;
    PetItemCategory category = PetItemCategory::Weapon;
    List<StatRow> stats;

    void Fields(Archive& archive) {
        archive("name", name)("shownAs", shownAs);
        NamedField<PetItemQuality, 4>(archive, "quality", quality);
        NamedField<PetItemCategory, CategoryCount>(archive, "category", category);
        archive("stats", stats);
        // `ItemTemplate` dereferences this pointer without a test, so a name that has no model has
        // to be stopped here.
        archive.Require(models::PetItemModel(name) != nullptr, "name", "must have a model in ItemModels.cpp");
        // The popup heads the passives once, before the first of them.
        archive.Require(std::ranges::is_sorted(stats, {}, &StatRow::passive), "stats", "must list active ones first");
    }
};

struct QualityRow {
    PetItemQuality quality = PetItemQuality::Common;
    Color text, background;
    List<float> chestWeights;

    void Fields(Archive& archive) {
        NamedField<PetItemQuality, 4>(archive, "quality", quality);
        archive("text", text)("background", background)("chestWeights", chestWeights);
        archive.Require(chestWeights.Count() == ChestCount, "chestWeights", "must have one weight for each chest");
    }
};

struct CategoryRow {
    PetItemCategory category = PetItemCategory::Weapon;
    std::string single, plural;

    void Fields(Archive& archive) {
        NamedField<PetItemCategory, CategoryCount>(archive, "category", category);
        archive("single", single)("plural", plural);
    }
};

struct PetItemTable {
    List<int> chestPrices;
    std::string tutorialItem;
    List<QualityRow> qualities;
    List<CategoryRow> categories;
    List<ItemRow> items;

    void Fields(Archive& archive) {
        archive("chestPrices", chestPrices)("tutorialItem", tutorialItem)("qualities", qualities);
        archive("categories", categories)("items", items);
        archive.Require(chestPrices.Count() == ChestCount, "chestPrices", "must have one price for each chest");
        // A wrong count skips the loop and goes straight to the failure below. With exactly four
        // rows, each matching its own position, no quality can be missing or listed twice.
        bool inOrder = qualities.Count() == 4;
        for (int q = 0; inOrder && q < qualities.Count(); ++q) inOrder = qualities[q].quality == PetItemQuality(q);
        archive.Require(inOrder, "qualities", "must list Common, Rare, Epic and Legendary in that order");
        for (const CategoryRow& row : categories) {
            // The 8 in the message is written by hand and must follow `ItemsPerCategory`.
            const auto count = std::ranges::count(items, row.category, &ItemRow::category);
            archive.Require(count == ItemsPerCategory, "items", "must hold 8 items of each category");
        }
        // Name and category must match on the same item, so a hat with the right name does not
        // pass. An empty catalogue fails as well.
        archive.Require(std::ranges::any_of(items,
                                            [&](const ItemRow& item) {
                                                return item.name == tutorialItem &&
                                                       item.category == PetItemCategory::Weapon;
                                            }),
                        "tutorialItem", "must name a weapon of the catalogue");
    }
};

Ref<SceneObject> ItemTemplate(const std::string& name) {
    return Template(name, [&name](SceneObject& root) {
        kit::Mesh(root, *models::PetItemModel(name), {.material = kit::Vivid(), .castShadows = false});
    });
}

Sprite ItemIcon(Ref<SceneObject> model, PetItemCategory category) {
    // Weapons point forward, so they are seen from the side and held up across the picture, which they then fill.
    const Vec3 turn = category == PetItemCategory::Weapon ? Vec3{-10, 90, 40} : Vec3{-15, 160, 0};
    return PortraitOf(model, {.size = {192, 192}, .rotation = turn, .zoom = 0.9f, .outline = 3});
}

}  // namespace

// Prices and the tutorial item are replaced, but everything else is appended, so call this once
// for each economy: a second call would list every item twice.
void FillPetItemEconomy(PetItemEconomy& economy) {
    const auto table = LoadTable<PetItemTable>("petItems");
    economy.chestPrices = table.chestPrices;
    economy.tutorialItem = table.tutorialItem;
    for (const QualityRow& row : table.qualities) {
        // The table holds floats and the economy is given doubles, so the weights are copied one
        // by one.
        List<double> weights;
        for (const float weight : row.chestWeights) weights.push_back(weight);
        // Keeps the table's order, which has been checked to be that of the enumeration.
        economy._petQualityData.push_back({row.quality, row.text, row.background, weights});
    }
    for (const CategoryRow& row : table.categories) {
        // Filled by position, with the category last, unlike in `CategoryRow`.
        economy.categoryNames.push_back({row.single, row.plural, row.category});
    }
    for (const ItemRow& row : table.items) {
        // The item is filled in place through this reference, which is not used again after the
        // list next grows.
        PetItemData& item = economy._items.emplace_back();
        item.itemName = row.name;
        item.quality = row.quality;
        item.inGameName = row.shownAs;
        item.category = row.category;
        for (const StatRow& stat : row.stats) {
            // Also filled by position: base and growth are both floats, so swapping them would
            // still compile.
            item.stats.push_back({stat.stat, stat.passive, stat.openLevel, stat.base, stat.perLevel});
        }
        item.model = ItemTemplate(row.name);
        // The icon is a portrait of the model, so the model has to be set first.
        item.itemIcon = ItemIcon(item.model, row.category);
        economy._fragmentTypes.push_back({row.name, 0});
        economy.allFragments.push_back(row.name);
    }
    // An empty holder shows nothing on the pet: the slot's button beside it says that it is empty, and any mark at
    // the holder floats by the pet as a stray speck.
    economy._emptyUpgrade = Template("EmptyItemSlot", [](SceneObject&) {});
    // Takes the pet back to its own colours. The colouring joins it here once pets can be coloured.
    economy._defaultColor = Template("DefaultColor", [](SceneObject&) {});
}

// Returns the chest still inactive; whoever opens it must switch its object on.
PetChest& AddPetChest(SceneObject& stage, bool large) {
    SceneObject& root = stage.AddChild(large ? "LargeChest" : "Chest").SetActive(false);
    auto& chest = root.Add<PetChest>();
    // The spring sits on the body, and the lid, glow and twinkles hang from it, so they all move
    // with the chest as it bounces.
    SceneObject& body = root.AddChild("Body");
    chest.mainSpring = body.Add<TransformSpring>();
    chest.mainSpring->scale = {.stiffness = 160, .damping = 9};
    chest.mainSpring->rotation = {.stiffness = 120, .damping = 6};
    kit::Mesh(body, models::ChestBody(large), {.material = kit::Vivid()});
    // The lid's origin is put at the hinge, so that turning `head` swings the lid open about its
    // edge.
    chest.head = body.AddChild("Lid").SetLocalPosition(models::ChestHinge(large));
    kit::Mesh(*chest.head, models::ChestLid(large), {.material = kit::Vivid()});
    chest.vfx =
        kit::Mesh(body, models::ChestGlow(), {.name = "Glow", .position = {0, 0.7f, 0}, .material = kit::Unlit()})
            .Object();
    chest.unboxVfx =
        kit::Twinkles(body, {.position = {0, 0.8f, 0}, .color = palette::Gold, .rate = 14, .scale = 1.5f}).Object();
    return chest;
}

Sprite PetChestIcon(bool large) {
    return PortraitOf(
        [large](SceneObject& root) {
            kit::Mesh(root, models::ChestBody(large));
            // Placed at the hinge as on the stage, but left unturned, which shows the chest
            // closed.
            kit::Mesh(root.AddChild("Lid").SetLocalPosition(models::ChestHinge(large)), models::ChestLid(large));
        },
        {.size = {192, 192}, .rotation = {-20, 20, 0}, .outline = 3});
}

}  // namespace templates
