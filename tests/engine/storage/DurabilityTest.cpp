#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/Random.h"
#include "engine/storage/Stores.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Long enough to take several blocks of the disk, and every part of it tells which save it belongs to.
List<int> SaveNumbered(int number) {
    return List<int>(2000, number);
}

/// Another process, which saves again and again and tells each number once it is saved.
class Saver {
public:
    Saver(const std::filesystem::path& folder, int number) {
        _process = pipe(_pipe) == 0 ? fork() : -1;
        if (_process < 0) throw std::runtime_error("cannot start a process");
        if (_process == 0) SaveForEver(folder, number);
        close(_pipe[1]);
    }
    Saver(const Saver&) = delete;
    ~Saver() { close(_pipe[0]); }

    /// False once the process has ended and has no more to tell.
    bool AwaitSave() { return read(_pipe[0], &lastSaved, sizeof lastSaved) == sizeof lastSaved; }

    void Kill() {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        while (AwaitSave()) continue;
    }

    int lastSaved = 0;

private:
    [[noreturn]] void SaveForEver(const std::filesystem::path& folder, int number) noexcept {
        close(_pipe[0]);
        const Runtime runtime({.dataFolder = folder});
        for (;; ++number) {
            Prefs::SetInt("number", number);
            if (!SaveStore::Save("game", SaveNumbered(number)) || write(_pipe[1], &number, sizeof number) < 0) _exit(1);
        }
    }

    int _pipe[2];
    pid_t _process;
};

TEST(Durability, KilledAtAnyMomentTheGameComesBackWithTheSaveUnderWayOrTheOneBefore) {
    const ScratchFolder folder;
    Generator dice(1);
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        // However slow the disk, the blow falls somewhere within the length of one save.
        Saver saver(folder.Path(), found + 1);
        ASSERT_TRUE(saver.AwaitSave());
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(saver.AwaitSave());
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * dice.Value());
        saver.Kill();

        const Runtime runtime({.dataFolder = folder.Path()});
        const auto saved = SaveStore::Load<List<int>>("game", {0});
        found = saved.front();
        const auto isRecent = testing::AnyOf(saver.lastSaved, saver.lastSaved + 1);
        ASSERT_THAT(found, isRecent);
        ASSERT_THAT(Prefs::GetInt("number"), isRecent);
        ASSERT_TRUE(saved == SaveNumbered(found));
        ASSERT_FALSE(Log::Contains("set aside"));
    }
}

/// While it lives, a write that takes any file past this size stops part of the way, as on a disk that fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before;
};

using FullDisk = EngineTest;

TEST_F(FullDisk, LosesNothingThatWasSavedAndSavingResumesOnceThereIsRoom) {
    int number = 0;
    for (const rlim_t room : {0, 1, 4096}) {
        ASSERT_TRUE(SaveStore::Save("game", SaveNumbered(++number)));
        {
            const FileSizeLimit full(room);
            EXPECT_FALSE(SaveStore::Save("game", SaveNumbered(-1)));
            runtime->Quit();
            Relaunch();
            EXPECT_TRUE(SaveStore::Load<List<int>>("game") == SaveNumbered(number));
            EXPECT_FALSE(SaveStore::Save("game", SaveNumbered(++number)));
        }
        runtime->Quit();
        Relaunch();
        EXPECT_TRUE(SaveStore::Load<List<int>>("game") == SaveNumbered(number));
    }
}

}  // namespace
