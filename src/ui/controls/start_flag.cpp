/*
 * Holds one flag for the whole process, false until NastavStartDokoncen sets it.
 */
#include "ui/controls/start_flag.h"

namespace controls {

namespace {
bool g_startDokoncen = false;
}

bool StartDokoncen() {
    return g_startDokoncen;
}
void NastavStartDokoncen(bool dokoncen) {
    g_startDokoncen = dokoncen;
}

} // namespace controls
