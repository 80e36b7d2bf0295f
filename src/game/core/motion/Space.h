#pragma once

/// Whose axes a movement or a turn goes by.
enum class Space : int { World = 0, Self = 1 };
