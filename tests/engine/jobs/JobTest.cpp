#include "engine/jobs/Job.h"

#include <thread>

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

}  // namespace
