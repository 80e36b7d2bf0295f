/*
 * Runs one of three jobs on the settings in a data folder, chosen by subcommand, two of which take
 * their input from standard input. The command line is parsed first, then a Runtime is started on
 * the folder, and the job's result becomes the exit status: 0 when done, 1 for a failure, 2 for a
 * command line that cannot be used.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "game/services/ads/ConfigImport.h"

using namespace engine;

namespace {

constexpr int FailureStatus = 1, UsageStatus = 2;

/// From standard input, since anyone on the machine can read a command line.
bool ReadAnalyticsKeys(const std::string& platform) {
    std::string gameKey, secretKey;
    if (std::cin >> gameKey >> secretKey) return ConfigImport::SetGameAnalyticsKeys(platform, gameKey, secretKey);
    Log::Error("Give the game key and the secret key on standard input.");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Fills in the settings of Korvel Run's outside services.", "korvel-config");
    RuntimeOptions options{.lockstep = false};
    std::string platform, file;
    commandLine.add_option("--data-dir", options.dataFolder, "The folder of settings.json")
        ->type_name("DIR")
        ->required();
    // Subcommands copy the fallthrough setting when they are created, so this call has to come
    // before they are added. It lets --data-dir stand after the subcommand's name as well as
    // before it.
    commandLine.require_subcommand(1)->fallthrough();
    commandLine.add_subcommand("import", "Fetch the app's ids from the configuration service");
    CLI::App* keys =
        commandLine.add_subcommand("analytics-keys", "Keep the game key and secret key from standard input");
    keys->add_option("platform", platform)->required()->check(CLI::IsMember({"android", "ios"}));
    CLI::App* put = commandLine.add_subcommand("put", "Write standard input to a file of the data folder");
    put->add_option("file", file)->required();

    try {
        commandLine.parse(argc, argv);
        // Started only once parsing has succeeded, so --help or a mistyped option never launches
        // the engine.
        const Runtime runtime(options);
        Log::SetConsoleLevel(Log::Level::Info);
        // A subcommand converts to true when it was given. One is required, so the last branch can
        // only be the import.
        const bool done = *keys ? ReadAnalyticsKeys(platform)
                          : *put
                              ? ConfigImport::CreateOrUpdateFileInAssets(file, {std::istreambuf_iterator(std::cin), {}})
                              : ConfigImport::EditorImportConfig();
        return done ? 0 : FailureStatus;
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but exit() gives 0 for it, so only real
        // mistakes become status 2.
        return commandLine.exit(error) == 0 ? 0 : UsageStatus;
    } catch (const std::exception& error) {
        std::cerr << "korvel-config: " << error.what() << '\n';
        return FailureStatus;
    }
}
