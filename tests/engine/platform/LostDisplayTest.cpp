#include "engine/platform/LostDisplay.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>

#include "support/EngineTest.h"

namespace {

/// An X server of the test's own, which it can take away at any moment.
class Server {
public:
    Server() {
        int number[2];
        if (pipe(number) != 0) std::abort();
        _pid = fork();
        if (_pid == 0) {
            // It goes with the test, and holds none of the test's pipes open once the test has crashed.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(number[1], 3);
            close_range(4, ~0U, 0);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "64x64x24", "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        close(number[1]);
        char digits[16] = {};
        if (read(number[0], digits, sizeof digits - 1) <= 0) std::abort();
        close(number[0]);
        name = ":" + std::to_string(std::atoi(digits));
    }
    ~Server() { Kill(); }

    /// Once it returns, every socket of the server is closed.
    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        waitpid(std::exchange(_pid, 0), nullptr, 0);
    }

    std::string name;

private:
    pid_t _pid = 0;
};

// AddressSanitizer takes faults for itself: one that the display's guard leaves alone ends with its report and its exit
// status instead of the signal.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool FaultsAreReported = true;
#elif defined(__has_feature)
constexpr bool FaultsAreReported = __has_feature(address_sanitizer);
#else
constexpr bool FaultsAreReported = false;
#endif

/// A write to nowhere, which the sanitizers' own checks must leave to fault as it would in the game.
__attribute__((no_sanitize("undefined"))) void Fault() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

bool HasServer() {
    return std::system("command -v Xvfb > /dev/null") == 0;
}

/// In the child that a death test forks: makes "the window" while the display is lost or not, faulting or not.
[[noreturn]] void Make(bool lost, bool faulted, bool faultedAfter) {
    const rlimit noCore{};
    setrlimit(RLIMIT_CORE, &noCore);
    // A server that another has just been killed beside may claim its number, and then lose it to the next one.
    std::optional<Server> server;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    for (int tries = 5; tries > 0; --tries) {
        server.emplace();
        setenv("DISPLAY", server->name.c_str(), 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) break;
        if (tries == 1) {
            fmt::print(stderr, "No video on {}: {}\n", server->name, SDL_GetError());
            std::_Exit(3);
        }
    }
    engine::LostDisplay::Making([&] {
        if (lost) server->Kill();
        if (faulted) Fault();
    });
    if (faultedAfter) {
        server->Kill();
        Fault();
    }
    std::_Exit(0);
}

TEST(LostDisplay, WhileTheWindowIsMadeALossIsOneLineAndAnyOtherFaultStillCrashes) {
    if (!HasServer()) GTEST_SKIP() << "no Xvfb";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::function<bool(int)> exitsWithOne = testing::ExitedWithCode(EXIT_FAILURE);
    const std::function<bool(int)> crashes = FaultsAreReported
                                                 ? std::function<bool(int)>(testing::ExitedWithCode(EXIT_FAILURE))
                                                 : testing::KilledBySignal(SIGSEGV);
    const char* const Crash = FaultsAreReported ? "AddressSanitizer: SEGV" : "";
    const std::function<bool(int)> exitsWell = testing::ExitedWithCode(0);
    constexpr const char* Line = "^[^\n]*: Stopped, since the display :[0-9]+ went away\\.\n$";
    const struct {
        bool lost, faulted, faultedAfter;
        std::function<bool(int)> ends;
        const char* says;
    } cases[] = {
        {true, true, false, exitsWithOne, Line},   // The driver followed the dead connection.
        {true, false, false, exitsWithOne, Line},  // It came back with nothing, and nothing must touch the window.
        {false, true, false, crashes, Crash},      // Not ours to hide.
        {false, false, true, crashes, Crash},      // Only for that stretch.
        {false, false, false, exitsWell, "^$"},
    };
    for (const auto& [lost, faulted, faultedAfter, ends, says] : cases) {
        EXPECT_EXIT(Make(lost, faulted, faultedAfter), ends, says) << lost << faulted << faultedAfter;
    }
}

}  // namespace
