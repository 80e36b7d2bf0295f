#pragma once

#include <map>

#include "engine/render/meshes/Mesh.h"

/// Of a closed mesh; negative when it is inside out.
inline float VolumeOf(const engine::Mesh& mesh) {
    float volume = 0;
    const auto corner = [&](size_t i) { return mesh.positions[mesh.indexes[i]]; };
    for (size_t i = 0; i < mesh.indexes.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
    return volume / 6;
}

/// Whether every edge is run along as often one way as the other, going by exact positions.
inline bool IsClosed(const engine::Mesh& mesh) {
    std::map<std::array<float, 6>, int> balance;
    for (size_t i = 0; i < mesh.indexes.size(); ++i) {
        const engine::Vec3 a = mesh.positions[mesh.indexes[i]],
                           b = mesh.positions[mesh.indexes[i % 3 == 2 ? i - 2 : i + 1]];
        ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
        --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}
