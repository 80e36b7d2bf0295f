/*
 * Reads a script of steps, starts the engine and carries out the steps in order on one Driver. The
 * script is read in full before the engine starts, so a script that cannot be read costs no run.
 * The first step that fails ends the script, and the exit status tells a failed run from a bad
 * script.
 */
#include <fstream>
#include <iostream>

#include "app/launch/Launch.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "playtest/Script.h"

using namespace engine;
using namespace playtest;

namespace {

struct Options : launch::Options {
    std::string script;
    bool draw = false;
};

void AddOptions(CLI::App& commandLine, Options& options) {
    launch::AddOptions(commandLine, options);
    // A fixed start, so that runs do not depend on the real date unless --clock says otherwise.
    options.runtime.clock = DateTime::Parse("2027-01-01T09:00:00");
    // Runs during parsing, after this function has returned, so the options must outlive the
    // parse; they live in main.
    const auto setClock = [&](const std::string& text) {
        options.runtime.clock = DateTime::Parse(text);
        if (!options.runtime.clock) throw CLI::ValidationError("--clock", "give it as 2027-01-01T09:00:00");
    };
    commandLine.add_option("--seed", options.runtime.seed, "For the game's generator; default 1")->type_name("N");
    commandLine.add_option_function<std::string>("--clock", setClock, "Where the wall clock starts")->type_name("TIME");
    commandLine.add_flag("--draw", options.draw, "Draw every frame, not only screenshots");
    commandLine.add_option("SCRIPT", options.script, "A file of steps, or - for standard input")->required();
}

std::vector<Step> LoadScript(const std::string& name) {
    if (name == "-") return ReadScript(std::cin);
    std::ifstream file(name);
    // A directory can open as a stream and then yield nothing, which would pass for an empty
    // script.
    if (!file || std::filesystem::is_directory(name)) throw ScriptError(fmt::format("cannot read the script {}", name));
    return ReadScript(file);
}

int Run(const Options& options, const std::vector<Step>& steps) {
    Runtime runtime(options.runtime);
    Log::SetConsoleLevel(Log::Level::Info);
    Driver driver(runtime, options.runtime.seed);
    // Metering is decided for the whole run, before any step: one "stats" anywhere turns it on
    // from the first frame.
    driver.meter.enabled = std::ranges::count(steps, "stats", &Step::verb) > 0;
    Use<Graphics>().mode = options.draw ? DrawMode::Full : driver.meter.enabled ? DrawMode::PlanOnly : DrawMode::Off;
    launch::OpenFirstScene(options);

    int status = 0;
    for (const Step& step : steps) try {
            step.run(driver);
            // A fault the engine has caught does not arrive here as an exception, so the count is
            // checked after each step, which pins it to that step.
            if (FaultCount() > 0) throw StepFailure("the engine caught a fault");
        } catch (const std::runtime_error& failure) {
            fmt::print(stderr, "korvel-playtest: line {}: {}: {}\n", step.line, step.verb, failure.what());
            status = launch::FailureStatus;
            break;
        }
    // Reached after a failed step too, since the break leaves only the loop.
    runtime.Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Korvel Run from a script, with no display.", "korvel-playtest");
    Options options;
    AddOptions(commandLine, options);
    return launch::Main(commandLine, argc, argv, [&] {
        try {
            const int status = Run(options, LoadScript(options.script));
            // Asked again because quitting, which comes after the last step's check, can raise
            // faults of its own.
            return FaultCount() > 0 ? launch::FailureStatus : status;
        } catch (const ScriptError& error) {
            fmt::print(stderr, "korvel-playtest: {}\n", error.what());
            return launch::UsageStatus;
        }
    });
}
