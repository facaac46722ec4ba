#include "learning/ctecky_lekci.h"

#include <stdexcept>

namespace {
CteckyLekci* g_ctecky = nullptr;
}

CteckyLekci& cteckyLekci() {
    if (!g_ctecky)
        throw std::logic_error("no lesson file readers are installed");
    return *g_ctecky;
}

CteckyLekci* nastavCteckyLekci(CteckyLekci* ctecky) {
    CteckyLekci* predtim = g_ctecky;
    g_ctecky = ctecky;
    return predtim;
}
