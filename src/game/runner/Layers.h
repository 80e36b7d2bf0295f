#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The layers by which objects recognise each other on contact. Which of them meet is in content/scenes/LayerMatrix.
namespace Layers {

inline constexpr int Default = 0;     ///< Meets nothing but loose bodies.
inline constexpr int Sweeper = 1;     ///< The trigger that trails the row and pools what it leaves behind.
inline constexpr int Scenery = 2;     ///< Drawn only.
inline constexpr int SentCharge = 3;  ///< A charge block on its way to the fever gate.
inline constexpr int VoxelDebris = 4;
inline constexpr int Interface = 5;
inline constexpr int Bullet = 6;
inline constexpr int Player = 7;
inline constexpr int Gate = 8;
inline constexpr int TNT = 9;  ///< The blast, not the barrel.
inline constexpr int MoneyTank = 10;
inline constexpr int Money = 11;
inline constexpr int Gem = 12;
inline constexpr int FinishWeapon = 13;
inline constexpr int FinishLine = 14;
inline constexpr int Gap = 15;
inline constexpr int GameCube = 16;
inline constexpr int GameCubeFalling = 17;
inline constexpr int Spawner = 18;
inline constexpr int DefaultCollision = 19;  ///< Crowds, humans, obstacles: whatever stands on the road to be shot.
inline constexpr int CrystalPiece = 20;
inline constexpr int SlicedPart = 21;
inline constexpr int PoolDestroyer = 22;  ///< Ends bullets in marketing scenes.
inline constexpr int Road = 23;           ///< Solid ground for loose bodies; the row passes through it.
inline constexpr int Ragdoll = 24;        ///< Limbs and other debris, which only lie on the road.
inline constexpr int Boss = 25;
inline constexpr int MergeGrid = 26;  ///< Found by rays only.
inline constexpr int Charge = 27;     ///< A charge block that can still be shot.
inline constexpr int EnemyBullet = 28;

/// The bit mask of these layers, for casts and cameras.
template <class... Layer>
constexpr uint32_t Mask(Layer... layers) {
    return (0u | ... | (1u << layers));
}

std::optional<int> Named(std::string_view name);
/// Empty for an unused number.
std::string_view NameOf(int layer);

}  // namespace Layers

/// What a layer alone cannot tell.
namespace Tags {

inline constexpr char FeverBullet[] = "FeverBullet";
inline constexpr char PlayerWall[] = "PlayerWall";  ///< City enemies stop walking at this collider of the row.
inline constexpr char HeroGate[] = "HeroGate";      ///< The generator places these in pairs.
inline constexpr char RakkenBullet[] = "RakkenBullet";

}  // namespace Tags

namespace KorvelEngine::Scripts::Variables {

/// The names of the layers that movement and spawning deal with.
struct LayerName {
    static constexpr char GameCubeFalling[] = "GameCubeFalling";
    static constexpr char Player[] = "Player";
    static constexpr char Spawner[] = "Spawner";
    static constexpr char GameCube[] = "GameCube";
    static constexpr char Gap[] = "Gap";
};

}  // namespace KorvelEngine::Scripts::Variables

using KorvelEngine::Scripts::Variables::LayerName;
