#pragma once

#include <exception>
#include <stdexcept>

namespace engine {

class Entity;

/// A slip in a rule, such as following an empty reference. It ends the callback it happens in, and nothing more.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The program cannot run. The message is one line that says what is wrong and what to do; it is never contained.
struct StartupError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Logs and counts a fault that happened in a callback of `culprit`, which may be none.
void ReportFault(const Entity* culprit, const char* what);

/// How many faults have been caught since the runtime started.
int FaultCount();
void ResetFaultCount();

/// Runs a callback of `culprit` so that a fault in it goes no further. False when there was one.
template <class F>
bool Contain(const Entity* culprit, F&& callback) {
    try {
        callback();
        return true;
    } catch (const StartupError&) {
        throw;
    } catch (const std::exception& fault) {
        ReportFault(culprit, fault.what());
        return false;
    }
}

}  // namespace engine
