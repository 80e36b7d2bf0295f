#pragma once

#include "engine/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "game/voxel/rubblex/VoxelObject.h"
#include "game/voxel/rubblex/pieces/VoxelFragment.h"
#include "support/EngineTest.h"

/// A test of voxel objects that are loaded from small files of its own.
class RubblexTest : public EngineTest {
protected:
    using VoxelObject = Rubblex::VoxelObject;
    using enum VoxelObject::DestructionType;

    /// A file of solid blocks of those sizes.
    static std::string VoxBytes(const std::vector<engine::Int3>& sizes) {
        const auto number = [](size_t n) { return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; };
        const auto chunk = [&](const char* id, const std::string& body) {
            return id + number(body.size()) + number(0) + body;
        };
        std::string models;
        for (const engine::Int3& size : sizes) {
            const Rubblex::VoxelData grid(size);
            std::string voxels = number(grid.Blocks.size());
            for (int i = 0; i < grid.CellCount(); ++i) {
                const engine::Int3 cell = grid.To3D(i);
                voxels += {char(cell.x), char(cell.y), char(cell.z), 1};
            }
            models += chunk("SIZE", number(size.x) + number(size.y) + number(size.z)) + chunk("XYZI", voxels);
        }
        return "VOX " + number(150) + "MAIN" + number(0) + number(models.size()) + models;
    }

    std::string Write(const std::string& name, std::string_view bytes) {
        engine::WriteFileDurably(dataFolder.Path() / name, bytes);
        return dataFolder.Path() / name;
    }

    /// It loads in the next frame. A hit of strength 1 has a budget of one voxel, or one fragment.
    VoxelObject& AddBlock(engine::Int3 size, VoxelObject::DestructionType type) {
        auto& block = engine::CreateObject("Block").Add<VoxelObject>();
        block.path = Write("block.vox", VoxBytes({size}));
        block.destructible = block.isResetable = true;
        block.destructionType = type;
        block.destructionGS->collisionStrength = 1;
        block.destructionGS->collisionForce = block.destructionGS->explosionForce = 0;
        block.destructionPFS->fragSphereRadiusMin = block.destructionPFS->fragSphereRadiusMax = 1;
        return block;
    }

    /// A loaded row of eight cells, cut as the text says.
    VoxelObject& AddCutRow(std::string_view fragments = "0,1;2,3;4,5;6,7") {
        Write("block_0.txt", fragments);
        VoxelObject& row = AddBlock({8, 1, 1}, PreCalculatedFragments);
        RunFrames(3);
        return row;
    }

    static engine::Vec3 PlaceOf(const VoxelObject& object, engine::Vec3 cell) {
        return object.meshFiler->Object().ToWorld(cell);
    }
    static void Hit(VoxelObject& object, float strength, engine::Vec3 cell = {}) {
        object.AddDestruction(strength, PlaceOf(object, cell), engine::axis::Up);
    }
    /// The grid as a line of '#' and '.'.
    static std::string Cells(const VoxelObject& object) {
        std::string cells;
        for (const Rubblex::Voxel& block : object.data.Blocks) cells += block.active ? '#' : '.';
        return cells;
    }
    static float MeshWidth(const VoxelObject& object) { return object.meshFiler->mesh->bounds.Size().x; }
    /// The loose pieces that show.
    static engine::List<engine::Ref<engine::RigidBody>> Pieces() { return engine::FindAll<engine::RigidBody>(); }
};
