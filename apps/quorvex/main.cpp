/*
 * Passes the process arguments to the runner and returns its status.
 */
#include "Runner.h"

int main(int argc, char** argv) { return quorvex::runner::Main(argc, argv); }
