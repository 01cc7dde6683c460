#pragma once

namespace quorvex::runner {

// SIGINT or SIGTERM, once caught: the run ends at the next frame as a close of the app does (the
// profile and preferences written, a throwaway profile removed). A second one ends it at once.
void CatchStopSignals();

bool Stopped();

const char* StopSignalName();

// The shell's status for a run ended by a signal.
int StopStatus();

}  // namespace quorvex::runner
