/*
 * Keeps the table of slots through which handles find living entities. An entity takes a slot when
 * constructed and gives it back when destroyed, with a raised generation that makes older handles
 * read as none. For a copy, `ReserveCopy` comes before the copy constructor and `ForgetCopy` after
 * it, so that references can be redirected to a slot whose tenant is not built yet.
 */
#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/List.h"

namespace engine {
namespace detail {
namespace {

EntitySlot emptySlot;

/// Outlives every runtime, so that a static reference left from one reads as none in the next.
struct EntityTable {
    // Slot 0 is never handed out: the all-zero handle resolves to its null entity, and a `copy` of
    // 0 means none.
    std::vector<EntitySlot> slots{1};
    std::vector<uint32_t> free;

    uint32_t Take() {
        if (free.empty()) {
            slots.push_back({.generation = 1});
            // Growing may move the slots, so the shared pointer is refreshed.
            entitySlots = slots.data();
            return uint32_t(slots.size() - 1);
        }
        const uint32_t index = free.back();
        free.pop_back();
        return index;
    }

    Handle Seat(uint32_t index, Entity* entity) {
        slots[index].entity = entity;
        return {index, slots[index].generation};
    }
};

EntityTable& Table() {
    static auto* table = new EntityTable;
    return *table;
}

}  // namespace

EntitySlot* entitySlots = &emptySlot;
bool copying = false;

void ReserveCopy(const Entity& source) {
    const uint32_t reserved = Table().Take();
    entitySlots[source.Id().index].copy = reserved;
    copying = true;
}

void ForgetCopy(const Entity& source) {
    entitySlots[source.Id().index].copy = 0;
    copying = false;
}

Handle Redirect(Handle id) {
    const EntitySlot& slot = entitySlots[id.index];
    // The generation test leaves a stale reference to an earlier tenant as it is.
    return slot.copy && slot.generation == id.generation ? Handle{slot.copy, entitySlots[slot.copy].generation} : id;
}

void ThrowEmptyRef(const char* signature) {
    std::string_view type = signature;
    // "[T = Door]" becomes "Door": four characters skip "T = " and a fifth drops the bracket.
    if (const size_t start = type.rfind("T = "); start != type.npos)
        type = type.substr(start + 4, type.size() - start - 5);
    throw Fault(fmt::format("followed an empty reference to {}", type));
}

void ThrowOutOfRange(long index, long count) {
    throw Fault(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace detail

Entity::Entity() : _id(detail::Table().Seat(detail::Table().Take(), this)) {}

Entity::Entity(const Entity& source) {
    const uint32_t reserved = detail::entitySlots[source._id.index].copy;
    _id = detail::Table().Seat(reserved ? reserved : detail::Table().Take(), this);
}

Entity::~Entity() {
    detail::entitySlots[_id.index] = {.generation = _id.generation + 1};
    detail::Table().free.push_back(_id.index);
}

}  // namespace engine
