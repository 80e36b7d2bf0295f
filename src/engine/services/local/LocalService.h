#pragma once

#include "engine/core/Callback.h"
#include "engine/services/local/ServiceLog.h"

namespace engine {

/// What every local service has: the log, and a queue for its answers.
class LocalService : public System {
protected:
    LocalService();

    /// Makes the call at the start of a later frame, in the order of posting.
    void Post(Callback<> call);
    void Run(Stage) override;

    ServiceLog& log = Use<ServiceLog>();

private:
    struct Posted {
        int64_t frame;
        Callback<> call;
    };

    List<Posted> _queue;
};

}  // namespace engine
