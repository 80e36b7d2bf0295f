/*
 * Splits the children into lines and sets them out in two passes. The first adds the lines up to a
 * block, from which the group's own size may follow; the second places each item by that size and
 * `align`. Both passes cut the lines with LineFrom, so they agree on them.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

/// The children from `first` up to `end`, of which the active ones with a rectangle stand side by side.
struct Line {
    int first = 0, end = 0;
    Vec2 size;
    int count = 0;
};

// Null for a child that is inactive or has no rectangle; it takes up neither room nor a column.
Ref<UiRect> ItemAt(const SceneObject& group, int index) {
    const SceneObject& child = group.Child(index);
    return child.IsActiveSelf() ? child.Get<UiRect>() : nullptr;
}

/// The room that an item takes, in its own space.
Rect RoomOf(const LayoutGroup& group, const UiRect& item) {
    const Ref<Text> text = item.Get<Text>();
    return text && (group.hugsTexts || item.Size() == Vec2()) ? text->Extent() : item.LocalRect();
}

Line LineFrom(const LayoutGroup& group, int first) {
    Line line{first, first};
    for (; line.end < group.Object().ChildCount() && (group.columns <= 0 || line.count < group.columns); ++line.end) {
        if (const Ref<UiRect> item = ItemAt(group.Object(), line.end)) {
            const Vec2 size = RoomOf(group, *item).Size();
            line.size = {line.size.x + (line.count++ ? group.spacing.x : 0) + size.x, std::max(line.size.y, size.y)};
        }
    }
    return line;
}

}  // namespace

void LayoutGroup::Arrange() {
    const Ref<UiRect> own = Get<UiRect>();
    if (!own) return;

    Vec2 block;
    for (Line line = LineFrom(*this, 0); line.count > 0; line = LineFrom(*this, line.end))
        block = {std::max(block.x, line.size.x), block.y + (line.first > 0 ? spacing.y : 0) + line.size.y};

    // The part of the size that comes from the anchors. `size` is only what is added to it: a
    // block of 200 with padding 10 and a span of 50 needs 170.
    const Vec2 anchorSpan = own->Size() - own->size;
    if (fitWidth) own->size.x = block.x + 2 * padding.x - anchorSpan.x;
    if (fitHeight) own->size.y = block.y + 2 * padding.y - anchorSpan.y;

    const Rect room = own->LocalRect();
    // `align` shares out the spare room: 300 wide less padding of 10 a side and a block of 200
    // leaves 80, of which 0.5 puts 40 on the left.
    const Vec2 corner = room.min + padding + (room.Size() - 2.0f * padding - block) * align;
    float top = corner.y + block.y;
    for (Line line = LineFrom(*this, 0); line.count > 0; line = LineFrom(*this, line.end)) {
        // A grid's last line keeps to the columns above it.
        float left = corner.x + (columns > 1 ? 0 : (block.x - line.size.x) * align.x);
        for (int i = line.first; i < line.end; ++i) {
            const Ref<UiRect> item = ItemAt(Object(), i);
            if (!item) continue;
            const Rect taken = RoomOf(*this, *item);
            const Vec2 size = taken.Size();
            const Vec2 bottomLeft(left, top - line.size.y + (line.size.y - size.y) * align.y);
            // An item's origin need not be its bottom left corner, so the corner's own offset is
            // taken off.
            const Vec3 position(bottomLeft - taken.min, item->Object().LocalPosition().z);
            // Comes before the comparison, so that the position worked out here has the last word.
            item->FollowAnchor();
            if (item->Object().LocalPosition() != position) item->Object().SetLocalPosition(position);
            left += size.x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

}  // namespace engine
