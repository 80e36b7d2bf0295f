#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Solid.h"

namespace sculptor {

/// 0xRRGGBB.
using Rgb = uint32_t;

/// The side by which a part hangs on. In the game, whatever is cut off from that side falls.
enum class Anchor { Bottom, Top, Inner, Back };

/// What one letter of a picture does to the surface that it lands on.
struct Ink {
    Rgb color;
    int lift = 0;  ///< Cells by which it stands out; below 0 it is dug in.
};

/// A voxel figure in parts, each of which becomes a model of its .vox file.
class Sculpture {
public:
    /// Each gives the cells that are still empty to a new part, or to one on each side.
    void Part(std::string name, Anchor anchor, const Solid& solid, Rgb color);
    void Pair(const std::string& name, Anchor anchor, const Solid& solid, Rgb color);

    /// Makes the parts whose name begins so one with `holder`, so that they fall when it is shot from under them.
    void Attach(std::string_view parts, std::string_view holder);

    /// Recolours what is there, in every part or only in those whose name begins so.
    void Paint(const Solid& where, Rgb color, std::string_view part = {});
    void Carve(const Solid& where);
    /// Presses a picture onto the front, mirrored: each row runs from one side in to x 0. Blanks leave it alone.
    void Stamp(int topY, const std::vector<std::string_view>& rows, const std::map<char, Ink>& inks);
    /// Colours what shots will lay bare: `flesh` under the skin, and `core` deep inside.
    void Fill(Rgb flesh, Rgb core);

    /// Darkens the skin in a few tones where it curves away from the light. Seen head on, all faces would look alike.
    void Shade();

    /// Writes NAME.vox, and NAME.json with the place and the anchor of each model. Gives the number of voxels.
    int Save(const std::filesystem::path& folder, const std::string& name) const;

private:
    struct Cell {
        int part = -1;
        Rgb color = 0;
    };
    struct PartInfo {
        std::string name;
        Anchor anchor;
    };
    struct Model;

    static constexpr engine::Int3 Min{-24, 0, -20}, Max{24, 44, 24}, Size = Max - Min + 1;

    template <class Visit>
    static void ForCells(Visit visit);
    static size_t IndexOf(engine::Int3 at);
    int PartAt(engine::Int3 at) const;
    void Press(int x, int y, Ink ink);
    Model ModelOf(int part) const;

    std::vector<Cell> _cells = std::vector<Cell>(Size.x * Size.y * Size.z);
    std::vector<PartInfo> _parts;
};

}  // namespace sculptor
