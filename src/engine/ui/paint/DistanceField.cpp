#include "engine/ui/paint/DistanceField.h"

namespace engine {
namespace {

constexpr float Far = 1e9f;

/// Working space for one line of pixels.
struct Envelope {
    explicit Envelope(int length) : heights(length), starts(length), apexes(length) {}

    std::vector<float> heights, starts;
    std::vector<int> apexes;
};

/// Replaces each of `count` squared distances by the least of (its distance to another)² plus the other's value:
/// the lower envelope of one parabola for each sample.
void SpreadAlongLine(float* values, int stride, int count, Envelope& envelope) {
    std::vector<float>& heights = envelope.heights;
    std::vector<float>& starts = envelope.starts;
    std::vector<int>& apexes = envelope.apexes;
    for (int i = 0; i < count; ++i) heights[i] = values[i * stride];

    const auto crossing = [&](int a, int b) {
        return (heights[b] - heights[a] + float(b * b - a * a)) / float(2 * (b - a));
    };
    int last = 0;
    starts[0] = -Infinity;
    for (int i = 1; i < count; ++i) {
        while (crossing(apexes[last], i) <= starts[last]) --last;
        starts[last + 1] = crossing(apexes[last], i);
        apexes[++last] = i;
    }
    for (int i = 0, piece = 0; i < count; ++i) {
        while (piece < last && starts[piece + 1] < float(i)) ++piece;
        const int apex = apexes[piece];
        values[i * stride] = heights[apex] + float((i - apex) * (i - apex));
    }
}

void Spread(std::vector<float>& squared, Int2 size) {
    Envelope envelope(std::max(size.x, size.y));
    for (int x = 0; x < size.x; ++x) SpreadAlongLine(&squared[x], size.x, size.y, envelope);
    for (int y = 0; y < size.y; ++y) SpreadAlongLine(&squared[y * size.x], 1, size.x, envelope);
}

}  // namespace

std::vector<float> DistanceField(std::span<const float> coverage, Int2 size) {
    std::vector<float> outside(coverage.size()), inside(coverage.size());
    for (size_t i = 0; i < coverage.size(); ++i) {
        // A partly covered pixel knows how far its centre is from the edge.
        const float toEdge = 0.5f - coverage[i], squared = toEdge * toEdge;
        outside[i] = coverage[i] <= 0 ? Far : toEdge > 0 ? squared : 0;
        inside[i] = coverage[i] >= 1 ? Far : toEdge < 0 ? squared : 0;
    }
    Spread(outside, size);
    Spread(inside, size);
    for (size_t i = 0; i < coverage.size(); ++i) outside[i] = std::sqrt(outside[i]) - std::sqrt(inside[i]);
    return outside;
}

}  // namespace engine
