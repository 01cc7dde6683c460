/*
 * One flag links the signal handler to the run: the handler stores the signal's number, and the
 * queries below read it.
 */
#include "StopSignals.h"

#include <csignal>

namespace quorvex::runner {

namespace {

volatile std::sig_atomic_t runnerStopSignal = 0;

extern "C" void OnRunnerStopSignal(int signal) { runnerStopSignal = signal; }

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnRunnerStopSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores a signal's default action once it is caught, so its next delivery ends
    // the process.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Stopped() { return runnerStopSignal != 0; }

const char* StopSignalName() { return runnerStopSignal == SIGINT ? "SIGINT" : "SIGTERM"; }

int StopStatus() { return 128 + static_cast<int>(runnerStopSignal); }

}  // namespace quorvex::runner
