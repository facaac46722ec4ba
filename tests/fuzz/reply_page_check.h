// What must hold of any reply the update service may send, whatever its bytes: the reader neither
// crashes nor invents. Shared by the libFuzzer target and the ordinary test that replays its corpus.
#pragma once

#include <QByteArray>
#include <QString>

namespace fuzzcheck {

// The empty text when the reply reads soundly, else what went wrong.
QString ChybaOdpovedi(const QByteArray& bajty);

} // namespace fuzzcheck
