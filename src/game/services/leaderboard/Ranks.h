#pragma once

/// The leagues of the leaderboard, lowest first.
enum class Ranks { Bronze, Silver, Gold, Platinum, Diamond, Master, Elites, Challenger };
