/*
 * Holds a figure as a fixed grid of cells, each with a colour and an index into the list of parts,
 * or -1 if it is empty. Part claims cells, the other editing methods recolour, clear or reassign
 * them, and Save writes what ModelOf collects for each part. Whatever reorders the list of parts
 * must renumber the cells too. Order matters: a part gets only what earlier ones left, and Fill
 * and Shade go by the shape as it stands when they are called.
 */
#include "Sculpture.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/storage/Files.h"
#include "game/voxel/cubrix/data/Settings.h"

using namespace engine;
using Cubrix::IsolationOrigin;

namespace sculptor {
namespace {

// Cells are joined through these six faces only; touching at an edge or a corner is not enough.
constexpr Int3 Neighbours[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

std::string Number(size_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string Chunk(const char* id, const std::string& content, const std::string& children = {}) {
    return id + Number(content.size()) + Number(children.size()) + content + children;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    if (!WriteFileDurably(file, bytes)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

/// A part on the axes of a .vox file, where z is up and y leads away from the face.
struct Sculpture::Model {
    // They start crossed over, so that the first cell sets both.
    Int3 min = Max, max = Min;  ///< On the sculpture's axes.
    IsolationOrigin origin = IsolationOrigin::ZNeg;
    std::vector<Int3> cells;

    Int3 Corner() const { return {min.x, min.y, max.z}; }
    // Depth is turned round: with max.z at 10, a cell at z 7 gets y 3 in the file.
    Int3 InFile(Int3 at) const { return {at.x - min.x, max.z - at.z, at.y - min.y}; }
    Int3 FileSize() const { return InFile({max.x, max.y, min.z}) + 1; }

    // Tells whether a cell lies in the layer by which the model hangs. This relies on how
    // IsolationOrigin is numbered: half the value is the file's axis, and an odd value means layer
    // 0, an even one the last layer.
    bool Holds(Int3 at) const {
        const int axis = int(origin) / 2;
        return InFile(at)[axis] == (int(origin) % 2 ? 0 : FileSize()[axis] - 1);
    }
};

template <class Visit>
void Sculpture::ForCells(Visit visit) {
    for (int z = Min.z; z <= Max.z; ++z) {
        for (int y = Min.y; y <= Max.y; ++y) {
            for (int x = Min.x; x <= Max.x; ++x) visit(Int3(x, y, z));
        }
    }
}

// x runs fastest, then y, then z: the cell at 0, 0, 0 has index 24 + 49 * (45 * 20) = 44124. The
// range is not checked here.
size_t Sculpture::IndexOf(Int3 at) {
    at -= Min;
    return size_t(at.x + Size.x * (at.y + Size.y * at.z));
}

// Gives -1 beyond the grid too, so callers may step over the edge when they look at neighbours.
int Sculpture::PartAt(Int3 at) const {
    return glm::clamp(at, Min, Max) == at ? _cells[IndexOf(at)].part : -1;
}

void Sculpture::Part(std::string name, Anchor anchor, const Solid& solid, Rgb color) {
    ForCells([&](Int3 at) {
        // The index is the one that the push below will give the new part.
        if (PartAt(at) < 0 && solid.contains(at)) _cells[IndexOf(at)] = {int(_parts.size()), color};
    });
    _parts.push_back({std::move(name), anchor});
}

// The right side goes first and so gets the cells that both solids contain.
void Sculpture::Pair(const std::string& name, Anchor anchor, const Solid& solid, Rgb color) {
    Part(name + " Right", anchor, solid, color);
    Part(name + " Left", anchor, solid.Mirror(), color);
}

// Erasing parts shifts the indexes behind them, so every filled cell is looked up again by name
// through the old list. With Body, Ear Right, Ear Left and Nose, attaching Ear to Body moves Nose
// from 3 to 1. `holder` must name a part that stays.
void Sculpture::Attach(std::string_view parts, std::string_view holder) {
    const std::vector<PartInfo> before = _parts;
    const auto isAttached = [&](const PartInfo& part) { return part.name.starts_with(parts); };
    std::erase_if(_parts, isAttached);
    for (Cell& cell : _cells) {
        if (cell.part < 0) continue;
        const std::string_view name = isAttached(before[cell.part]) ? holder : before[cell.part].name;
        cell.part = int(std::ranges::find(_parts, name, &PartInfo::name) - _parts.begin());
    }
}

void Sculpture::Paint(const Solid& where, Rgb color, std::string_view part) {
    ForCells([&](Int3 at) {
        Cell& cell = _cells[IndexOf(at)];
        if (cell.part >= 0 && _parts[cell.part].name.starts_with(part) && where.contains(at)) cell.color = color;
    });
}

void Sculpture::Carve(const Solid& where) {
    ForCells([&](Int3 at) {
        if (where.contains(at)) _cells[IndexOf(at)] = {};
    });
}

void Sculpture::Stamp(int topY, const std::vector<std::string_view>& rows, const std::map<char, Ink>& inks) {
    for (int y = topY; const std::string_view row : rows) {
        for (int x = int(row.size()) - 1; const char letter : row) {
            if (letter != ' ') Press(x, y, inks.at(letter));
            // The middle column is pressed only once, or its lift would count twice.
            if (letter != ' ' && x > 0) Press(-x, y, inks.at(letter));
            --x;
        }
        --y;
    }
}

// Starts from the frontmost filled cell of the column and does nothing if there is none. With the
// front at z 10, a lift of 2 fills 10 to 12, while -2 clears 10 and 9 and colours 8.
void Sculpture::Press(int x, int y, Ink ink) {
    int front = Max.z;
    while (front >= Min.z && PartAt({x, y, front}) < 0) --front;
    if (front < Min.z) return;

    const int part = PartAt({x, y, front}), newFront = std::clamp(front + ink.lift, Min.z, Max.z);
    for (int z = front; z > newFront; --z) _cells[IndexOf({x, y, z})] = {};
    for (int z = std::min(front, newFront); z <= newFront; ++z) _cells[IndexOf({x, y, z})] = {part, ink.color};
}

void Sculpture::Fill(Rgb flesh, Rgb core) {
    constexpr int SkinDepth = 2, CoreDepth = 5;
    // Peels the figure a layer at a time; what is left after a peeling lies deeper than that.
    Sculpture left = *this;
    // Counted from outside, layers 1 and 2 keep their colours, 3 to 5 become flesh, and from 6 on
    // the last round turns flesh into core.
    for (int depth = 1; depth <= CoreDepth; ++depth) {
        // Neighbours are tested on this copy. In `left`, cells cleared earlier in the scan would
        // expose the next ones, and one pass would eat through many layers.
        const Sculpture before = left;
        ForCells([&](Int3 at) {
            if (std::ranges::any_of(Neighbours, [&](Int3 step) { return before.PartAt(at + step) < 0; }))
                left._cells[IndexOf(at)] = {};
            if (left.PartAt(at) >= 0 && depth >= SkinDepth)
                _cells[IndexOf(at)].color = depth < CoreDepth ? flesh : core;
        });
    }
}

void Sculpture::Shade() {
    constexpr int Reach = 3, Tones = 3;
    constexpr float DarkerPerTone = 0.085f;
    const Vec3 light = Normalized({0.3f, 0.5f, 1});
    ForCells([&](Int3 at) {
        if (PartAt(at) < 0 || std::ranges::all_of(Neighbours, [&](Int3 step) { return PartAt(at + step) >= 0; }))
            return;
        // The offsets to all empty cells within reach add up to a rough direction out of the
        // surface.
        Vec3 outwards;
        constexpr int Side = 2 * Reach + 1;
        for (int i = 0; i < Side * Side * Side; ++i) {
            const Int3 offset = Int3(i % Side, i / Side % Side, i / Side / Side) - Reach;
            if (Length(offset) <= Reach && PartAt(at + offset) < 0) outwards += offset;
        }
        // The tone grows as the skin turns from the light. A flat front has a dot product of about
        // 0.86 and gets 0, a flat top has 0.43 and gets 2, and an underside would get 5 but is
        // capped at 3.
        const int tone = std::min(FloorToInt((1 - glm::dot(Normalized(outwards), light)) * 4), Tones);
        Rgb& color = _cells[IndexOf(at)].color;
        const Int3 shaded(Color::Hex(color).Darker(float(tone) * DarkerPerTone).ToVec4() * 255.0f + 0.5f);
        color = Rgb(shaded.r << 16 | shaded.g << 8 | shaded.b);
    });
}

Sculpture::Model Sculpture::ModelOf(int part) const {
    Model model;
    ForCells([&](Int3 at) {
        if (PartAt(at) == part) model.min = glm::min(model.min, at), model.max = glm::max(model.max, at);
    });
    switch (_parts[part].anchor) {
        case Anchor::Bottom: model.origin = IsolationOrigin::ZNeg; break;
        case Anchor::Top: model.origin = IsolationOrigin::ZPos; break;
        case Anchor::Back: model.origin = IsolationOrigin::YPos; break;
        case Anchor::Inner:
            // A part centred on positive x hangs by its low x side, any other by its high one.
            model.origin = model.min.x + model.max.x > 0 ? IsolationOrigin::XNeg : IsolationOrigin::XPos;
    }

    // Only what is joined to the anchor is kept: the rest would drop off as soon as the boss appeared.
    std::vector<bool> reached(_cells.size());
    const auto reach = [&](Int3 at) {
        if (PartAt(at) != part || reached[IndexOf(at)]) return;
        reached[IndexOf(at)] = true;
        model.cells.push_back(at);
    };
    ForCells([&](Int3 at) {
        if (model.Holds(at)) reach(at);
    });
    // The list is both the result and the queue. It grows during the loop, so it is walked by
    // index and its size is read anew each time.
    for (size_t i = 0; i < model.cells.size(); ++i) {
        for (Int3 step : Neighbours) reach(model.cells[i] + step);
    }

    // Up to this many loose cells are left out without an error; more make the figure fail.
    constexpr long MostCrumbs = 12;
    if (const long loose = std::ranges::count(_cells, part, &Cell::part) - std::ssize(model.cells); loose > MostCrumbs)
        throw std::runtime_error(
            fmt::format("{} has {} voxels that its anchor does not hold", _parts[part].name, loose));
    return model;
}

int Sculpture::Save(const std::filesystem::path& folder, const std::string& name) const {
    std::vector<Rgb> palette;
    // Numbers start at 1, since 0 stands for no voxel in a .vox file.
    const auto numberOf = [&palette](Rgb color) {
        if (std::ranges::count(palette, color) == 0) palette.push_back(color);
        return char(std::ranges::find(palette, color) - palette.begin() + 1);
    };

    std::string chunks;
    std::vector<std::string> places;
    size_t voxels = 0;
    // Models and their .json entries are added in step, so entry n describes model n.
    for (int part = 0; part < std::ssize(_parts); ++part) {
        const Model model = ModelOf(part);
        const Int3 size = model.FileSize(), corner = model.Corner();
        std::string records = Number(model.cells.size());
        for (Int3 at : model.cells) {
            const Int3 cell = model.InFile(at);
            records += {char(cell.x), char(cell.y), char(cell.z), numberOf(_cells[IndexOf(at)].color)};
        }
        chunks += Chunk("SIZE", Number(size.x) + Number(size.y) + Number(size.z)) + Chunk("XYZI", records);
        places.push_back(fmt::format(R"(    {{"name": "{}", "corner": [{}, {}, {}], "isolationOrigin": {}}})",
                                     _parts[part].name, corner.x, corner.y, corner.z, int(model.origin)));
        voxels += model.cells.size();
    }

    std::string colors;
    palette.resize(256);
    for (Rgb color : palette) colors += {char(color >> 16), char(color >> 8), char(color), char(255)};
    Write(folder / (name + ".vox"), "VOX " + Number(150) + Chunk("MAIN", {}, chunks + Chunk("RGBA", colors)));
    Write(folder / (name + ".json"), fmt::format("[\n{}\n]\n", fmt::join(places, ",\n")));
    return int(voxels);
}

}  // namespace sculptor
