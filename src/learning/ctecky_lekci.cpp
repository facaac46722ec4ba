#include "learning/ctecky_lekci.h"

#include "platform/installed.h"

namespace {
constinit platform::Installed<CteckyLekci> g_ctecky;
}

CteckyLekci* cteckyLekci() {
    return g_ctecky.get();
}

CteckyLekci* nastavCteckyLekci(CteckyLekci* ctecky) {
    return g_ctecky.install(ctecky);
}
