// The update page of the settings window through a whole run of the real update client against a local
// server on 127.0.0.1: at rest, during a run, and after a failed and a completed run with their boxes.
#pragma once

#include <QString>

namespace gallery {

bool saveUpdatePageSheets(const QString& folder);

} // namespace gallery
