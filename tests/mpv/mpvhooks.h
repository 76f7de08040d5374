#pragma once

class QOpenGLContext;

// Switches and records of the test's stand-ins for a few libmpv entry points (mpvhooks.cpp).
// Each stand-in forwards to libmpv unless a switch tells it to refuse.
namespace MpvHooks {
extern bool failInitialize;     // mpv_initialize refuses
extern bool refuseLoadfile;     // mpv_command_node refuses "loadfile"
extern bool failRenderContext;  // mpv_render_context_create refuses
extern int renderContextsCreated;
// mpv_get_property calls made on the GUI thread: each one waits for the player's core.
extern int guiThreadPropertyReads;

// Recorded when the render context is freed and when the player is destroyed.
struct Teardown
{
    bool renderContextFreed = false;
    QOpenGLContext *currentAtFree = nullptr;
    bool updateCallbackSetAtFree = false;
    bool playerDestroyed = false;
    bool wakeupCallbackSetAtDestroy = false;
    bool renderContextAliveAtDestroy = false;
};
extern Teardown teardown;

void reset();
} // namespace MpvHooks
