/*
 * Looks up building kinds by a linear search and moves their remaining counts to and from a plain
 * list for the save. That list carries no kinds, so a count belongs to a record by position alone,
 * and the records must keep their order between saves.
 */
#include "game/city/ObjectsDatabaseSO.h"

void ObjectsDatabaseSO::Reset() {
    for (const auto& [kind, count] : {std::pair{BuildingType::Headquarter, 0},
                                      {BuildingType::BuildersHut, 1},
                                      {BuildingType::GoldMine, 0},
                                      {BuildingType::Science, 0}}) {
        // A kind that the database lacks is skipped.
        if (ObjectData* record = Find(kind)) record->Count = count;
    }
}

ObjectData* ObjectsDatabaseSO::Find(::BuildingType kind) {
    return objectsData.Find([kind](const ObjectData& record) { return record.BuildingType == kind; });
}

const ObjectData* ObjectsDatabaseSO::Find(::BuildingType kind) const {
    // Casting const away is sound here, as the other overload only searches.
    return const_cast<ObjectsDatabaseSO*>(this)->Find(kind);
}

int ObjectsDatabaseSO::IndexOf(::BuildingType kind) const {
    for (int i = 0; i < objectsData.Count(); ++i) {
        if (objectsData[i].BuildingType == kind) return i;
    }
    return -1;
}

engine::List<int> ObjectsDatabaseSO::Counts() const {
    engine::List<int> counts;
    for (const ObjectData& record : objectsData) counts.push_back(record.Count);
    return counts;
}

void ObjectsDatabaseSO::SetCounts(const engine::List<int>& counts) {
    for (int i = 0; i < std::min(counts.Count(), objectsData.Count()); ++i) objectsData[i].Count = counts[i];
}
