// What must hold of any reply the update service may send, whatever its bytes: the reader neither
// crashes nor invents. The check of the fuzz target reply.
#pragma once

#include <QByteArray>
#include <QString>

namespace fuzzcheck {

// The empty text when the reply reads soundly, else what went wrong.
QString ChybaOdpovedi(const QByteArray& bajty);

} // namespace fuzzcheck
