/*
 * Draws weighted indexes and vectors from the game's generator, and gives worker threads
 * generators of their own so that they leave the shared one alone.
 */
#include "game/core/random/RandomExtension.h"

#include <chrono>
#include <numeric>
#include <thread>

using namespace engine;

namespace RandomExtension {
namespace {

const std::thread::id MainThread = std::this_thread::get_id();

}  // namespace

int GetRandomIndex(const List<double>& weights) {
    constexpr double Outcomes = 4294967296.0;  // Of one raw draw, so that the share stays below 1.
    const double mark = std::accumulate(weights.begin(), weights.end(), 0.0) * (Random::Stream().Next() / Outcomes);
    double sum = 0;
    for (int i = 0; i < weights.Count(); ++i) {
        sum += weights[i];
        // With weights 1, 0, 3 and a draw of one half, the mark is 2 and the sums run 1, 1, 4,
        // giving index 2. The strict comparison keeps a zero weight from being picked.
        if (sum > mark) return i;
    }
    return -1;
}

Vec3 Between(Vec3 low, Vec3 high) {
    return {Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z)};
}

Generator& ThisThreadsRandom() {
    const std::thread::id thread = std::this_thread::get_id();
    if (thread == MainThread) return Random::Stream();
    thread_local Generator local(31 * uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) +
                                 std::hash<std::thread::id>()(thread));
    return local;
}

}  // namespace RandomExtension
