#pragma once

namespace engine {

/// Measures real time from when it is made, for the instruments. Game rules go by `Time`.
class Stopwatch {
public:
    double Milliseconds() const { return WallNow() - _wallStart; }
    /// What the calling thread spent computing: waits and other programs' turns do not count.
    double ThreadMilliseconds() const { return ThreadNow() - _threadStart; }

private:
    static double WallNow();
    static double ThreadNow();

    double _wallStart = WallNow();
    double _threadStart = ThreadNow();
};

}  // namespace engine
