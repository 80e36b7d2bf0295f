#pragma once

/// The stats that pets and their items raise.
enum class PetStatType { Damage, FireRate, Range, Income };
