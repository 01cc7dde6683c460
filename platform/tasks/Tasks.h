#pragma once

// Everything a coroutine of the game needs.
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/ThreadHops.h"
#include "platform/tasks/UnobservedExceptions.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/WhenAny.h"
#include "platform/tasks/WithCancellation.h"
