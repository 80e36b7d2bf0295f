#include "engine/jobs/Job.h"

#include <atomic>
#include <thread>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

using Jobs = EngineTest;

TEST_F(Jobs, RunInOrderOffTheMainThreadAndReportAtTheNextFrame) {
    std::string order;
    std::thread::id worker;
    const Job first = Job::Start([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        order += 'a';
        worker = std::this_thread::get_id();
    });
    const Job second = Job::Start([&] { order += 'b'; }, first);
    EXPECT_FALSE(second.IsDone());
    RunFrames();
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(order, "ab");
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(Jobs, AreWaitedForWhenDroppedAndHandOnWhatTheyThrow) {
    bool finished = false;
    Job::Start([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        finished = true;
    });
    EXPECT_TRUE(finished);
    EXPECT_THROW(Job::Start([] { List<int>().front(); }).Complete(), Fault);
}

TEST_F(Jobs, AreDoneByTheThreadThatCompletesThemWhenNoWorkerIsFreeButNeverBeforeWhatTheyFollow) {
    // More jobs than workers, all held up, so that nothing started after them is taken up until they are let go: once
    // the first checks are through, or after a few seconds, so that a job which is only waited for fails instead of
    // hanging.
    std::atomic<bool> checked = false, release = false;
    const auto held = [&release] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    std::vector<Job> holders;
    for (unsigned i = 0; i <= std::thread::hardware_concurrency(); ++i) holders.push_back(Job::Start(held));
    std::thread releaser([&] {
        for (int waited = 0; !checked && waited < 5000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });

    std::thread::id doneOn;
    Job::Start([&] { doneOn = std::this_thread::get_id(); }).CompleteHere();
    EXPECT_EQ(doneOn, std::this_thread::get_id());
    EXPECT_THROW(Job::Start([] { List<int>().front(); }).CompleteHere(), Fault);

    bool wasReleased = false;
    const Job follower = Job::Start([&] { wasReleased = release; }, holders.front());
    checked = true;
    follower.CompleteHere();
    EXPECT_TRUE(wasReleased);
    releaser.join();
}

TEST_F(Jobs, DoneHereLeaveNothingForTheWorkersToTripOverWhileTheProgramExits) {
    // Each job done here leaves its worker's call behind. With the workers held up, a thousand of them are still
    // waiting as the program exits and its statics go.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitBehindTheWorkers = [] {
        std::atomic<bool> release = false;
        std::vector<Job> holders;
        for (unsigned i = 0; i <= std::thread::hardware_concurrency(); ++i) {
            holders.push_back(Job::Start([&release] {
                while (!release) std::this_thread::sleep_for(std::chrono::microseconds(100));
            }));
        }
        for (int i = 0; i < 1000; ++i) Job::Start([] {}).CompleteHere();
        release = true;
        std::exit(0);
    };
    for (int run = 0; run < 5; ++run) EXPECT_EXIT(exitBehindTheWorkers(), testing::ExitedWithCode(0), "") << run;
}

}  // namespace
