/*
 * Places children two by two at fixed world x and height, stepping along z.
 */
#include "game/marketing/ChildSetter.h"

using namespace engine;

namespace Marketing {
namespace {

constexpr float ChildPairHeight = 1.25f;
constexpr float ChildPairHalfWidth = 1;

}  // namespace

void ChildSetter::Set() {
    const int count = Object().ChildCount();
    for (int i = 0; i < count; i += 2) {
        // The index grows by 2, so an offset of 3 from a start of 5 gives depths 5, 11 and 17.
        const float z = startOffset + offsetZ * float(i);
        Object().Child(i).SetPosition({-ChildPairHalfWidth, ChildPairHeight, z});
        if (i + 1 < count) Object().Child(i + 1).SetPosition({ChildPairHalfWidth, ChildPairHeight, z});
    }
}

}  // namespace Marketing
