/*
 * Queues calls with the frame they were posted in, and makes them in a later one.
 */
#include "engine/services/local/LocalService.h"

#include "engine/core/Time.h"

namespace engine {

LocalService::LocalService() {
    Join(Stage::Services);
}

void LocalService::Post(Callback<> call) {
    _queue.push_back({Time::Frame(), std::move(call)});
}

void LocalService::Run(Stage) {
    // A call posted by another bears this frame's number, so it waits and the loop ends.
    while (!_queue.empty() && _queue.front().frame < Time::Frame()) {
        const Callback<> call = std::move(_queue.front().call);
        _queue.RemoveAt(0);
        call();
    }
}

}  // namespace engine
