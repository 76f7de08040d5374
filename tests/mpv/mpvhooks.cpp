/*
 * Stands between the code under test and libmpv, so that a test can make chosen calls fail and see
 * in what order a player is taken down. The code under test calls these functions under libmpv's
 * own names; they note what the test wants to know and pass the call on, unless a switch makes
 * them refuse. The setters and the render context functions keep private flags of the current
 * state, and the two teardown functions copy those into the public record at the moment of the
 * call.
 */
#include "mpvhooks.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QThread>
#include <QOpenGLContext>

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <dlfcn.h>
#include <cstring>

// Definitions in the executable take the place of libmpv's for the code under test; each one
// reaches the real function through the next object in the lookup order.
#define REAL(name) reinterpret_cast<decltype(&name)>(dlsym(RTLD_NEXT, #name))

namespace MpvHooks {
bool failInitialize = false;
bool refuseLoadfile = false;
bool failRenderContext = false;
int renderContextsCreated = 0;
int guiThreadPropertyReads = 0;
Teardown teardown;

// Meant to run before each test. The private flags below are left alone, because they follow the
// player's calls and not the test's wishes.
void reset()
{
    failInitialize = refuseLoadfile = failRenderContext = false;
    renderContextsCreated = guiThreadPropertyReads = 0;
    teardown = Teardown();
}
} // namespace MpvHooks

namespace {
// Each flag holds what the latest call left behind, whichever player made it, so the records are
// clear only while one player is alive at a time.
bool wakeupCallbackSet = false;
bool updateCallbackSet = false;
bool renderContextAlive = false;
} // namespace

extern "C" {

mpv_handle *mpv_create(void)
{
    // The options are set before the caller gets the handle, so an option the caller sets later
    // takes precedence. A null handle is passed on untouched.
    mpv_handle *handle = REAL(mpv_create)();
    if (handle) {
        // No sound device and no hardware decoding on a test machine.
        REAL(mpv_set_option_string)(handle, "ao", "null");
        REAL(mpv_set_option_string)(handle, "hwdec", "no");
        const QByteArray level = qgetenv("VG_TEST_MPV_MSG_LEVEL"); // e.g. "all=v" when debugging
        REAL(mpv_set_option_string)(handle, "msg-level", level.isEmpty() ? "all=error" : level.constData());
    }
    return handle;
}

int mpv_initialize(mpv_handle *ctx)
{
    // The real function is not called, so the caller is left with a created but uninitialised
    // handle that it still has to destroy.
    if (MpvHooks::failInitialize)
        return MPV_ERROR_INVALID_PARAMETER;
    return REAL(mpv_initialize)(ctx);
}

int mpv_command_node(mpv_handle *ctx, mpv_node *args, mpv_node *result)
{
    // The order of the tests matters: the format tells which union member may be read, and the
    // length must be known before the first value is looked at.
    if (MpvHooks::refuseLoadfile && args->format == MPV_FORMAT_NODE_ARRAY && args->u.list->num > 0
        && args->u.list->values[0].format == MPV_FORMAT_STRING
        && std::strcmp(args->u.list->values[0].u.string, "loadfile") == 0)
        return MPV_ERROR_INVALID_PARAMETER;
    return REAL(mpv_command_node)(ctx, args, result);
}

int mpv_get_property(mpv_handle *ctx, const char *name, mpv_format format, void *data)
{
    // There may be no application object yet, hence the first test. The counter needs no lock,
    // since it is changed on the GUI thread alone.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        ++MpvHooks::guiThreadPropertyReads;
    return REAL(mpv_get_property)(ctx, name, format, data);
}

void mpv_set_wakeup_callback(mpv_handle *ctx, void (*cb)(void *d), void *d)
{
    wakeupCallbackSet = cb != nullptr;
    REAL(mpv_set_wakeup_callback)(ctx, cb, d);
}

void mpv_terminate_destroy(mpv_handle *ctx)
{
    // Recorded before the real call, after which the handle is gone.
    MpvHooks::teardown.playerDestroyed = true;
    MpvHooks::teardown.wakeupCallbackSetAtDestroy = wakeupCallbackSet;
    MpvHooks::teardown.renderContextAliveAtDestroy = renderContextAlive;
    REAL(mpv_terminate_destroy)(ctx);
}

int mpv_render_context_create(mpv_render_context **res, mpv_handle *mpv, mpv_render_param *params)
{
    // Counts attempts, refused ones included, so a test can tell that a failed set-up is not tried
    // again.
    ++MpvHooks::renderContextsCreated;
    if (MpvHooks::failRenderContext) {
        *res = nullptr;
        return MPV_ERROR_UNSUPPORTED;
    }
    const int error = REAL(mpv_render_context_create)(res, mpv, params);
    // libmpv reports errors as negative values, so zero and above mean that a context exists.
    renderContextAlive = error >= 0;
    return error;
}

void mpv_render_context_set_update_callback(mpv_render_context *ctx, mpv_render_update_fn callback,
                                            void *callback_ctx)
{
    updateCallbackSet = callback != nullptr;
    REAL(mpv_render_context_set_update_callback)(ctx, callback, callback_ctx);
}

void mpv_render_context_free(mpv_render_context *ctx)
{
    MpvHooks::teardown.renderContextFreed = true;
    // Taken before the real call, because freeing needs the right OpenGL context to be current at
    // this very moment.
    MpvHooks::teardown.currentAtFree = QOpenGLContext::currentContext();
    MpvHooks::teardown.updateCallbackSetAtFree = updateCallbackSet;
    renderContextAlive = false;
    REAL(mpv_render_context_free)(ctx);
}

} // extern "C"
