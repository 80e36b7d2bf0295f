#pragma once

/// Which of a hand's two colour layers is meant.
enum class ColoringType { Undecided, Color1, Color2 };
