#pragma once

#include "engine/core/List.h"
#include "engine/core/Random.h"

/// Draws that take more than one number. They use the game's generator, so that a seeded run repeats exactly.
namespace RandomExtension {

/// Each index as likely as its weight; -1 when all weights are zero.
int GetRandomIndex(const engine::List<double>& weights);

/// A draw of its own for each axis.
engine::Vec3 Between(engine::Vec3 low, engine::Vec3 high);

/// The game's generator on the main thread; on a worker, one of that thread's own.
engine::Generator& ThisThreadsRandom();

/// Every order is equally likely.
template <class T>
void Shuffle(engine::List<T>& list) {
    for (int n = list.Count(); n > 1; --n) std::swap(list[ThisThreadsRandom().Range(0, n)], list[n - 1]);
}

}  // namespace RandomExtension
