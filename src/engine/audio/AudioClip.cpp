/*
 * Makes a clip's samples once, on first request, and hands out the same buffer from then on.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float seconds, Renderer render)
    : _name(std::move(name)), _seconds(std::max(seconds, 0.0f)), _render(std::move(render)) {}

std::span<const float> AudioClip::Samples() const {
    std::call_once(_rendering, [this] {
        _samples.resize(size_t(std::lround(_seconds * SampleRate)));
        if (_render) _render(_samples);
        // Set last, so that a thread that reads true also sees the finished samples.
        _isRendered.store(true, std::memory_order_release);
    });
    return _samples;
}

}  // namespace engine
