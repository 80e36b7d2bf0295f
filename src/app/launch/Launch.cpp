/*
 * Fills an Options from the command line, runs the program and turns the way it ends into an exit
 * status, then opens the first scene. AddOptions has to come before Main, because Main does the
 * parsing and the callbacks declared by AddOptions write into the Options during it.
 * OpenFirstScene reads the same Options afterwards, once there is a runtime.
 */
#include "app/launch/Launch.h"

#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "content/scenes/Scenes.h"
#include "engine/Core.h"
#include "engine/input/Input.h"

using namespace engine;

namespace launch {
namespace {

constexpr int SmallestSide = 160, LargestSide = 4096;

const scenes::Showcase& ShowcaseNamed(std::string_view name) {
    for (const scenes::Showcase& showcase : scenes::Showcases()) {
        if (showcase.name == name) return showcase;
    }
    throw CLI::ValidationError("--scene", fmt::format("there is no scene \"{}\"", name));
}

Int2 ParseSize(std::string_view text) {
    const size_t x = text.find('x');
    // Text that is not a number counts as 0, which the range check refuses, so one error covers
    // bad text and bad sizes. Without an x, `x + 1` would wrap to 0 and "540" would pass as
    // 540x540; the height is therefore set to 0.
    const Int2 size(ParseInt(text.substr(0, x)).value_or(0),
                    x == text.npos ? 0 : ParseInt(text.substr(x + 1)).value_or(0));
    if (size == glm::clamp(size, SmallestSide, LargestSide)) return size;
    throw CLI::ValidationError("--size",
                               fmt::format("give it as 540x960, each side from {} to {}", SmallestSide, LargestSide));
}

}  // namespace

// The callbacks keep a reference to `options`, so it must outlive the parsing.
void AddOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--data-dir", options.runtime.dataFolder, "Where progress is kept")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.runtime.screenSize = ParseSize(text); }, "Default 540x960")
        ->type_name("WxH");
    commandLine.add_flag_callback(
        "--offline", [&] { options.runtime.online = false; }, "No network");
    commandLine
        .add_option_function<std::string>(
            "--scene", [&](const std::string& name) { options.scene = ShowcaseNamed(name).name; },
            "Start in a showcase scene, on a scratch save")
        ->type_name("NAME");
    commandLine.add_flag("--dev-keys", options.devKeys, "Let letter keys through");
    // This runs once all options are read, so a showcase drops the data folder even if --data-dir
    // comes after --scene.
    commandLine.final_callback([&] {
        if (!options.scene.empty()) options.runtime.dataFolder.clear();
    });

    std::string footer = "Scenes:";
    for (const scenes::Showcase& showcase : scenes::Showcases())
        footer += fmt::format("\n  {:<28}{}", showcase.name, showcase.description);
    commandLine.footer(footer);
}

int Main(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program) {
    try {
        commandLine.parse(argc, argv);
        return program();
    } catch (const CLI::Success& request) {
        // CLI::Success is itself a ParseError, so it must be caught first, or --help would end
        // with UsageStatus.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}; see --help.\n", commandLine.get_name(), error.what());
        return UsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return FailureStatus;
    }
}

void OpenFirstScene(const Options& options) {
    // A showcase turns the dev keys on even without --dev-keys.
    Input::SetDevKeys(options.devKeys || !options.scene.empty());
    scenes::Register();
    if (options.scene.empty()) return Scenes::Open(0);
    Scenes::Open(ShowcaseNamed(options.scene).build);
}

}  // namespace launch
