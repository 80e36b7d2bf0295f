#pragma once

/// The places on a pet that each take one item.
enum class PetItemCategory { Weapon, Head, Skin, Accesory };
