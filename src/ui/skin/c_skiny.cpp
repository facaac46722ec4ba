#include "ui/skin/c_skiny.h"

#include "core/main_hlavni.h"
#include "platform/drawing/raster_ops.h"
#include "ui/skin/skin_picture_loader.h"

#include <QHash>
#include <QSet>

using skin::Tabulka;

namespace {

std::unique_ptr<C_Skiny>& aktualniSkiny() {
    static std::unique_ptr<C_Skiny> skiny;
    return skiny;
}

bool jeJpeg(const QString& soubor) {
    return soubor.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
}

// JPEG noise would leave grey in a mask and a tinted halo around its icon: a JPEG mask is made black and
// white, and the pictures drawn over it black wherever it is white.
void vycistiJpegMasky(QHash<QString, QImage>& obrazky, const QSet<QString>& zeSouboru) {
    for (auto it = obrazky.begin(); it != obrazky.end(); ++it) {
        const QString maska = skin::souborMasky(it.key());
        if (maska.isEmpty() || !jeJpeg(maska) || !zeSouboru.contains(maska) || !zeSouboru.contains(it.key()))
            continue;
        it.value() = platform::drawing::blackUnderMask(it.value(), obrazky.value(maska));
    }
    for (auto it = obrazky.begin(); it != obrazky.end(); ++it)
        if (skin::jeMaska(it.key()) && jeJpeg(it.key()) && zeSouboru.contains(it.key()))
            it.value() = platform::drawing::binaryMask(it.value());
}

} // namespace

C_Skiny::C_Skiny(const QString& nazevSkinu) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("skiny"), QStringLiteral("init"), QString());
    skin::NacitacObrazkuSkinu nacitac(nazevSkinu);
    QHash<QString, QImage> obrazky;
    QSet<QString> zeSouboru;
    for (const QString& soubor : skin::vsechnySouborySkinu()) {
        bool ok = false;
        obrazky.insert(soubor, nacitac.nacti(soubor, &ok));
        if (ok)
            zeSouboru.insert(soubor);
    }
    vycistiJpegMasky(obrazky, zeSouboru);

    for (const auto& obrazek : skin::kSamostatneObrazky)
        m_obrazky[static_cast<size_t>(obrazek.obrazek)] = obrazky.value(QString::fromLatin1(obrazek.soubor));
    for (size_t t = 0; t < skin::kTabulky.size(); ++t) {
        const Tabulka tabulka = skin::kTabulky[t];
        m_tabulky[t].resize(static_cast<size_t>(skin::pocetSlotu(tabulka)));
        for (int i = 0; i < skin::pocetSlotu(tabulka); ++i)
            if (const QString soubor = skin::souborSlotu(tabulka, i); !soubor.isEmpty())
                m_tabulky[t][static_cast<size_t>(i)] = obrazky.value(soubor);
    }
}

QImage C_Skiny::zTabulky(Tabulka tabulka, int index) const {
    const auto& slots = m_tabulky[static_cast<size_t>(tabulka)];
    if (index < 0 || static_cast<size_t>(index) >= slots.size())
        return {};
    return slots[static_cast<size_t>(index)];
}

QImage C_Skiny::Uroven(int16_t aUroven) const {
    return aUroven <= 0 ? QImage() : zTabulky(Tabulka::Uroven, aUroven);
}

QImage C_Skiny::UrovenSmall(int16_t aUroven) const {
    return aUroven <= 0 ? QImage() : zTabulky(Tabulka::UrovenSmall, aUroven);
}

QImage C_Skiny::UrovenSmallMask(int16_t aUroven) const {
    return aUroven <= 0 ? QImage() : zTabulky(Tabulka::UrovenSmallMask, aUroven);
}

C_Skiny* Skiny() {
    return aktualniSkiny().get();
}

int16_t OkrajSkinu() {
    const C_Skiny* skin = Skiny();
    return skin ? skin->Okraj() : C_Skiny::kVychoziOkraj;
}

void NastavSkiny(std::unique_ptr<C_Skiny> skiny) {
    aktualniSkiny() = std::move(skiny);
}
