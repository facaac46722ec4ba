/*
 * Serves the pictures of the installed skin by enum value or table slot. Both are turned into a
 * file name for soubor, which keeps each result in m_nactene. The page background goes its own way
 * through PozadiAlespon, where m_pozadi holds a corner that grows on demand until m_pozadiCele
 * marks it whole. The const getters write to these caches without a lock, so calls from different
 * threads must not overlap. The free functions at the end share one owning pointer, which is null
 * until NastavSkiny fills it.
 */
#include "ui/skin/c_skiny.h"

#include "core/main_hlavni.h"
#include "platform/drawing/raster_ops.h"
#include "platform/numerics.h"
#include "ui/skin/skin_picture_loader.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using skin::Tabulka;

namespace {

std::unique_ptr<C_Skiny>& aktualniSkiny() {
    static std::unique_ptr<C_Skiny> skiny;
    return skiny;
}

// The file names of the format, spelled once for the whole run: getters are called on every paint.
const std::array<QString, static_cast<size_t>(skin::Obrazek::Count)>& jmenaObrazku() {
    static const auto jmena = [] {
        std::array<QString, static_cast<size_t>(skin::Obrazek::Count)> result;
        for (const auto& obrazek : skin::kSamostatneObrazky)
            result[static_cast<size_t>(obrazek.obrazek)] = QString::fromLatin1(obrazek.soubor);
        return result;
    }();
    return jmena;
}

// A name stands at the position of its slot, so empty names must stay in the list. The Tabulka
// values serve as array positions and have to be below the size of kTabulky.
const std::array<std::vector<QString>, skin::kTabulky.size()>& jmenaTabulek() {
    static const auto jmena = [] {
        std::array<std::vector<QString>, skin::kTabulky.size()> result;
        for (Tabulka tabulka : skin::kTabulky)
            for (int i = 0; i < skin::pocetSlotu(tabulka); ++i)
                result[static_cast<size_t>(tabulka)].push_back(skin::souborSlotu(tabulka, i));
        return result;
    }();
    return jmena;
}

bool jeJpeg(const QString& soubor) {
    return soubor.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
}

// The size that covers every window, shown or not yet, in pixels (at least one); invalid without a
// graphical application.
QSize velikostOken() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    QSize velikost(1, 1);
    for (const QWindow* okno : QGuiApplication::topLevelWindows())
        velikost = velikost.expandedTo(okno->size());
    // A widget gets its QWindow only when its native window is created, so one not yet shown is
    // found only in this list.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        for (const QWidget* okno : QApplication::topLevelWidgets())
            velikost = velikost.expandedTo(okno->size());
    return velikost;
}

} // namespace

C_Skiny::C_Skiny(const QString& nazevSkinu, skin::DekoderObrazku dekoder)
    : m_nacitac(std::make_unique<skin::NacitacObrazkuSkinu>(nazevSkinu, std::move(dekoder))) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("skiny"), QStringLiteral("init"), QString());
    const QStringList soubory = skin::vsechnySouborySkinu();
    if (!std::all_of(soubory.cbegin(), soubory.cend(),
                     [this](const QString& soubor) { return m_nacitac->existuje(soubor); }))
        m_nacitac->zastupce();
}

// JPEG noise would leave grey in a mask and a tinted halo around its icon: a JPEG mask is made black and
// white, and a picture drawn over a JPEG mask black wherever the mask is white.
C_Skiny::Nacteny C_Skiny::soubor(const QString& jmeno) const {
    if (const auto it = m_nactene.constFind(jmeno); it != m_nactene.cend())
        return *it;
    Nacteny nacteny;
    nacteny.obrazek = m_nacitac->nacti(jmeno, &nacteny.zeSouboru);
    if (nacteny.zeSouboru && jeJpeg(jmeno) && skin::jeMaska(jmeno)) {
        nacteny.obrazek = platform::drawing::binaryMask(nacteny.obrazek);
    } else if (const QString jmenoMasky = skin::souborMasky(jmeno);
               nacteny.zeSouboru && !jmenoMasky.isEmpty() && jeJpeg(jmenoMasky)) {
        // The mask comes through the same cache, so it is already black and white here and is not
        // decoded again when asked for itself. If the mask did not come from its file, the picture
        // stays as decoded.
        if (const Nacteny maska = soubor(jmenoMasky); maska.zeSouboru)
            nacteny.obrazek = platform::drawing::blackUnderMask(nacteny.obrazek, maska.obrazek);
    }
    // Kept even when the picture did not come from its file, so a missing file is not tried again
    // on each paint.
    m_nactene.insert(jmeno, nacteny);
    return nacteny;
}

// An invalid size asks for the whole picture. Otherwise the loader is called only when the held
// corner is too small in some direction, and the new corner also covers the old one: holding 800 x
// 600 and asked for 600 x 900, it loads 800 x 900. Without that, two callers of different shapes
// would force a load in turn.
QImage C_Skiny::PozadiAlespon(const QSize& velikost) const {
    if (m_pozadiCele)
        return m_pozadi;
    const QString& jmeno = jmenaObrazku()[static_cast<size_t>(skin::Obrazek::Pozadi)];
    if (!velikost.isValid()) {
        m_pozadi = soubor(jmeno).obrazek;
        m_pozadiCele = true;
    } else if (m_pozadi.isNull() || velikost.width() > m_pozadi.width() ||
               velikost.height() > m_pozadi.height()) {
        m_pozadi = m_nacitac->nactiRoh(jmeno, velikost.expandedTo(m_pozadi.size()), &m_pozadiCele);
    }
    return m_pozadi;
}

// Without a width or height the end of the piece is unknown, so the whole picture is taken.
// Otherwise the corner must reach the far edge of the piece, offset included, and is widened to
// the windows so that a later Pozadi() finds it large enough.
QImage C_Skiny::PozadiPod(const platform::drawing::PictureArea& vyrez) const {
    if (!vyrez.width2 || !vyrez.height2)
        return PozadiAlespon({});
    const QSize roh(platform::twipsToPixels(vyrez.x2.value_or(0) + *vyrez.width2),
                    platform::twipsToPixels(vyrez.y2.value_or(0) + *vyrez.height2));
    return PozadiAlespon(roh.expandedTo(velikostOken()));
}

QImage C_Skiny::obrazek(skin::Obrazek obrazek) const {
    // The background must not go through soubor, which would decode the full picture and keep it.
    if (obrazek == skin::Obrazek::Pozadi)
        return PozadiAlespon(velikostOken());
    return soubor(jmenaObrazku()[static_cast<size_t>(obrazek)]).obrazek;
}

QImage C_Skiny::zTabulky(Tabulka tabulka, int index) const {
    const auto& jmena = jmenaTabulek()[static_cast<size_t>(tabulka)];
    if (index < 0 || static_cast<size_t>(index) >= jmena.size() ||
        jmena[static_cast<size_t>(index)].isEmpty())
        return {};
    return soubor(jmena[static_cast<size_t>(index)]).obrazek;
}

// zTabulky accepts index 0, so level 0 has to be stopped before the lookup.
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

// The caller's picture is its own shared value and does not grow with the skin's, hence the
// exchange here. A null picture stays null, so a caller without a background is not given one.
void ObnovPozadiPro(QImage& pozadi, const QSize& velikost) {
    const C_Skiny* skin = Skiny();
    if (skin && !pozadi.isNull() &&
        (velikost.width() > pozadi.width() || velikost.height() > pozadi.height()))
        pozadi = skin->PozadiAlespon(velikost);
}

// Ownership of the earlier skin passes to the caller. If the result is dropped, that skin is
// destroyed and pointers got from Skiny() before the call dangle.
std::unique_ptr<C_Skiny> NastavSkiny(std::unique_ptr<C_Skiny> skiny) {
    return std::exchange(aktualniSkiny(), std::move(skiny));
}
