// Fuzz target of the earlier lesson format's parser: any bytes, with the line ends the file loader gives,
// make one row per complete record, and every recording name comes without surrounding blanks.
#include "exchange/lekce_qz3.h"
#include "platform/text_file_1250.h"

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString text = platform::decode1250(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const std::optional<exchange::SouborQZ3> soubor = exchange::RozeberQZ3(text);
    const QString hlavicka = text.section(u'\n', 0, 0);
    if (soubor.has_value() != hlavicka.contains(QStringLiteral("/inf:")))
        std::abort();
    if (!soubor)
        return 0;
    // Records start on the third line; a record counts once its sixth line is there.
    const qsizetype radku = text.count(u'\n') + 1;
    const qsizetype uplnych = std::min<qsizetype>((radku - 1) / 7, exchange::kNejvicRadkuQZ3);
    if (soubor->radky.size() != uplnych)
        std::abort();
    for (const exchange::RadekQZ3& r : soubor->radky)
        if (r.zvuk != r.zvuk.trimmed())
            std::abort();
    return 0;
}
