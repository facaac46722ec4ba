#include "learning/ctecky_lekci.h"

namespace {
CteckyLekci* g_ctecky = nullptr;
}

CteckyLekci* cteckyLekci() {
    return g_ctecky;
}

CteckyLekci* nastavCteckyLekci(CteckyLekci* ctecky) {
    CteckyLekci* predtim = g_ctecky;
    g_ctecky = ctecky;
    return predtim;
}
