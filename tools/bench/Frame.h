#pragma once

/// The frame that every benchmark steps the engine by.
inline constexpr float FrameSeconds = 1.0f / 60;
