// libFuzzer target of the update service's reply reader; scripts/fuzz.sh builds and runs it.
#include "fuzz/reply_page_check.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString chyba = fuzzcheck::ChybaOdpovedi(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!chyba.isEmpty()) {
        std::fprintf(stderr, "%s\n", chyba.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
