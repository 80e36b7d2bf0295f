/*
 * Counts each reported fault in a file-wide counter, even when the log level hides its line, and
 * logs it as an error.
 */
#include "engine/core/Fault.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {
int faults = 0;
}

void ReportFault(const Entity* culprit, const char* what) {
    ++faults;
    Log::Error("Fault in {}: {}", culprit ? culprit->Describe() : "a callback", what);
}

int FaultCount() {
    return faults;
}
void ResetFaultCount() {
    faults = 0;
}

}  // namespace engine
