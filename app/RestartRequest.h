#pragma once

// A restart asked for while the program runs (after a language change). The start-up code
// carries it out once the window is closed and the single-instance guard is released, so the
// new copy does not meet this one.
void requestRestart();
void cancelRestart();
bool restartRequested();
