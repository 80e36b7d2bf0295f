#pragma once

#include "engine/Core.h"

/// The parent of loose voxel fragments. Each costs a draw and a body, so past a limit the oldest go early.
class DebrisHeap : public engine::Component {
public:
    int capacity = 64;

    void Clear() const { DestroyOldest(Object().ChildCount()); }

private:
    void OnLateFrame() override { DestroyOldest(Object().ChildCount() - capacity); }

    void DestroyOldest(int count) const {
        for (int i = 0; i < count; ++i) Object().Child(i).Destroy();
    }
};
