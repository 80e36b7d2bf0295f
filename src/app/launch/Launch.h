#pragma once

#include <CLI/App.hpp>

#include "engine/Runtime.h"

/// What the window and the play driver share of starting the game.
namespace launch {

inline constexpr int FailureStatus = 1;
inline constexpr int UsageStatus = 2;

struct Options {
    engine::RuntimeOptions runtime;
    std::string scene;  ///< A showcase, or empty for the game itself.
    bool devKeys = false;
};

/// Declares the options that every program that runs the game takes.
void AddOptions(CLI::App& commandLine, Options& options);

/// Reads the command line and calls `program`. A bad option or a `StartupError` becomes one line and a status.
int Main(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program);

/// Opens the loading scene, or the showcase that was asked for, in the runtime that has just been made.
void OpenFirstScene(const Options& options);

}  // namespace launch
