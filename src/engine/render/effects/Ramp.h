/*
 * Interpolates between evenly spaced values, holding the ends outside 0 to 1; a single value is
 * constant, and an empty list gives a default T.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Values spread evenly from 0 to 1 and joined by straight lines: `{0, 1, 1, 0}` rises, holds and falls.
template <class T>
class Ramp {
public:
    Ramp(T constant) : _values{constant} {}
    Ramp(std::initializer_list<T> values) : _values(values) {}
    explicit Ramp(std::vector<T> values) : _values(std::move(values)) {}

    T At(float t) const {
        if (_values.size() < 2) return _values.empty() ? T{} : _values[0];
        const float place = Clamp01(t) * float(_values.size() - 1);
        // Stops one short of the last value so that before + 1 exists: four values at t = 1 give
        // place 3, before 2 and a full share.
        const size_t before = std::min(size_t(place), _values.size() - 2);
        return Lerp(_values[before], _values[before + 1], place - float(before));
    }
    T Largest() const { return _values.empty() ? T{} : std::ranges::max(_values); }

private:
    std::vector<T> _values;
};

}  // namespace engine
