#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A mono sound that never changes. Its samples are made when first asked for, so a silent run never pays for them.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    /// Fills a span of silence with samples from -1 to 1.
    using Renderer = std::function<void(std::span<float>)>;

    AudioClip(std::string name, float seconds, Renderer render);

    const std::string& Name() const { return _name; }
    /// In seconds, at pitch 1.
    float Length() const { return _seconds; }
    /// May be called from any thread. The first call takes a while: for music, a good many frames.
    std::span<const float> Samples() const;
    /// Whether `Samples` would answer at once.
    bool IsRendered() const { return _isRendered.load(std::memory_order_acquire); }

private:
    std::string _name;
    float _seconds;
    Renderer _render;
    mutable std::once_flag _rendering;
    mutable std::atomic<bool> _isRendered = false;
    mutable std::vector<float> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
