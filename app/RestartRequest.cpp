/*
 * Holds one process-wide flag, initially false and without locking.
 */
#include "app/RestartRequest.h"

namespace {
bool requested = false;
}

void requestRestart()
{
    requested = true;
}

void cancelRestart()
{
    requested = false;
}

bool restartRequested()
{
    return requested;
}
