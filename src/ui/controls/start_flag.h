// Whether start-up has finished: until then the skin may not be there yet, so the push button draws the
// faces it carries itself. Start-up sets it once the main window is ready; the dictionary run leaves it off.
#pragma once

namespace controls {

bool StartDokoncen();
void NastavStartDokoncen(bool dokoncen);

} // namespace controls
