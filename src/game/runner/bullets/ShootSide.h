#pragma once

/// The side of the row from which a bullet leaves. Whatever is not Left counts as Right.
enum class ShootSide : int { Null = 0, Left = 1, Right = 2 };
