// The body of every fuzz target: the input goes to its check, and a finding is the check's message on
// standard error and an abort, which libFuzzer keeps as a crash and the replay of the seeds fails on.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzcheck {

inline int Proved(QString (*kontrola)(const QByteArray&), const uint8_t* data, size_t size) {
    const QString chyba =
        kontrola(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!chyba.isEmpty()) {
        std::fprintf(stderr, "%s\n", chyba.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}

} // namespace fuzzcheck
