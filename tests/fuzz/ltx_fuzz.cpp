// Fuzz target of the lesson exchange file parser: any bytes, read as the file loader reads them, give only
// items that the reader can write.
#include "exchange/lekce_ltx.h"
#include "platform/text_file_1250.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = platform::decode1250(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const exchange::PolozkaLTX& p : exchange::RozeberLTX(text)) {
        if (p.IdSlova > 0) {
            if (p.IdSlova > exchange::kNejvyssiIdLTX || !p.slovo.isEmpty() || !p.tvary.isEmpty() || !p.vety.isEmpty())
                std::abort();
            continue;
        }
        if (p.IdSlova != 0 || p.slovo.isEmpty())
            std::abort();
        if (p.tvary.size() > exchange::kNejvicTvaruLTX || p.vety.size() > exchange::kNejvicTvaruLTX)
            std::abort();
        for (const exchange::TvarLTX& t : p.tvary)
            if (t.tvar.isEmpty() || t.vyslovnost.isEmpty() || t.zvuk.isEmpty())
                std::abort();
        for (const exchange::VetaLTX& v : p.vety)
            if (v.veta.isEmpty() || v.preklad.isEmpty())
                std::abort();
    }
    return 0;
}
