/*
 * Draws the tool bar's information items and holds the text and number rules behind them. The
 * drawing functions take their values as text, and the helpers turn it into labels, widths or a
 * clock string. The surface is shared, so an item that enlarges the font sets it back before
 * returning. The returned x chains the items: the caller passes it on as the next item's x.
 * Without a skin the pictures are left out, but texts and the progress marker are still drawn.
 */
#include "ui/controls/ribbon_status_items.h"

#include "core/main_hlavni.h"
#include "learning/grade_table.h"
#include "platform/numerics.h"
#include "ui/skin/c_skiny.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

namespace ribbon {

namespace {

using platform::drawing::DrawingSurface;
using platform::drawing::PictureArea;
using platform::drawing::RasterOp;

constexpr double kPravyOkrajPopisku = 1500;
constexpr double kHorniRadek = 200;
constexpr double kHorniPruhu = 900;
constexpr double kVyskaPruhu = 100;
constexpr double kLevyOkrajVysledku = 300;
constexpr double kSirkaVysledku = 1000;
constexpr double kPravyOkrajVysledku = 300;
constexpr double kSirkaCasu = 2000;
constexpr double kHorniCasu = 300;
constexpr double kNormalniPismo = 8;

// A number as the program reads one: blanks around it allowed, a decimal comma or point.
std::optional<double> cislo(const QString& text) {
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    // A text can parse as infinity or NaN; those count as no number too, so callers need not test
    // for them.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int16_t cislo16(const QString& text) {
    const double value = platform::roundHalfEven(cislo(text).value_or(0));
    // Clamped before the cast, because converting a double outside the range of int16_t is
    // undefined. "40000" gives 32767, "2,5" rounds half to even and gives 2, and a text that is no
    // number gives 0.
    return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

void normalniPismo(DrawingSurface& s) {
    s.setFontSize(kNormalniPismo);
    s.setFontBold(false);
}

PictureArea rozmer(double sirka, std::optional<double> vyska = {}) {
    PictureArea area;
    area.width1 = sirka;
    area.height1 = vyska;
    return area;
}

} // namespace

void nactiStatistiku(const QString& text, Statistika& pamet) {
    qsizetype start = 0;
    for (size_t i = 0; i < 3; ++i) {
        const qsizetype strednik = text.indexOf(u';', start);
        // An entry counts only once a ";" follows it: "A|5;B|3" fills the first row and leaves the
        // other two as they were.
        if (strednik < 0)
            return;
        // The entry runs to the next ";" after its first character; a lone ";" at the end ends it there.
        qsizetype konec = text.indexOf(u';', start + 1);
        if (konec < 0)
            konec = strednik;
        const QString polozka = text.mid(start, konec - start);
        const qsizetype svislitko = polozka.indexOf(u'|');
        // Without a "|" the whole entry is the label and its number is 0.
        pamet.popisky[i] = svislitko < 0 ? polozka : polozka.left(svislitko);
        pamet.cisla[i] = svislitko < 0 ? int16_t{0} : cislo16(polozka.mid(svislitko + 1));
        start = strednik + 1;
    }
}

std::array<double, 3> kusyPruhu(const std::array<int16_t, 3>& cisla) {
    std::array<int, 3> kladna{};
    int celkem = 0;
    for (size_t k = 0; k < 3; ++k) {
        kladna[k] = std::max<int>(0, cisla[k]);
        celkem += kladna[k];
    }
    std::array<double, 3> kusy{};
    // Returning the zero widths here also keeps the division below from dividing by 0.
    if (celkem == 0)
        return kusy;
    int soucet = 0;
    double predchozi = 0;
    for (size_t k = 0; k < 3; ++k) {
        soucet += kladna[k];
        // The running edge is rounded, not each width, so rounding errors cannot add up. For 1, 1,
        // 1 the edges are 667, 1333 and 2000, which gives widths of 667, 666 and 667.
        const double hrana = platform::roundHalfEven(kSirkaStatistiky * soucet / celkem);
        kusy[k] = hrana - predchozi;
        predchozi = hrana;
    }
    return kusy;
}

QString textVysledku(int hodnoceni, const QString& text) {
    // The percentage takes the text as it stands, without reading it as a number; only marks and
    // letters need the value.
    if (hodnoceni == static_cast<int>(znamky::Hodnoceni::Procenta))
        return text + QStringLiteral("%");
    if (hodnoceni != static_cast<int>(znamky::Hodnoceni::Znamky) &&
        hodnoceni != static_cast<int>(znamky::Hodnoceni::Pismena))
        return {};
    const std::optional<double> procent = cislo(text);
    return procent ? znamky::text(hodnoceni, *procent) : QStringLiteral("-");
}

QString textCasu(const QString& sekundy) {
    const double n = platform::roundHalfEven(std::fabs(cislo(sekundy).value_or(0)));
    // The sign was dropped above, and the cap keeps the cast within long long. 3725 seconds give
    // 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown as "1:02:05".
    const long long celkem = static_cast<long long>(std::min(n, 9.0e15));
    return QStringLiteral("%1:%2:%3")
        .arg(celkem / 3600)
        .arg(celkem / 60 % 60, 2, 10, QChar(u'0'))
        .arg(celkem % 60, 2, 10, QChar(u'0'));
}

double NakresliStat(DrawingSurface& s, const C_Skiny* skin, double x, const QString& text,
                    Statistika& pamet) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("ToolBar"), QStringLiteral("NakresliStat"), {});
    // Rows that the text does not fill keep the values read before, and these are drawn again
    // below.
    nactiStatistiku(text, pamet);
    for (size_t i = 0; i < 3; ++i) {
        const double y = kHorniRadek + static_cast<double>(i) * s.textHeight(QStringLiteral("A"));
        // Labels end and numbers start at the same x, 1500 twips into the item, so the three rows
        // line up in two columns.
        s.setCurrentX(x + kPravyOkrajPopisku - s.textWidth(pamet.popisky[i]));
        s.setCurrentY(y);
        s.printInline(pamet.popisky[i]);
        s.setCurrentX(x + kPravyOkrajPopisku);
        s.setCurrentY(y);
        s.printNumber(pamet.cisla[i]);
    }
    if (skin) {
        const std::array<QImage, 3> kusy{skin->RibbonStatProgR(), skin->RibbonStatProgW(),
                                         skin->RibbonStatProgN()};
        const std::array<double, 3> sirky = kusyPruhu(pamet.cisla);
        double bx = x;
        for (size_t k = 0; k < 3; ++k) {
            // A piece of zero width is not painted; the others still join without a gap, as bx
            // moves by the exact widths.
            if (sirky[k] > 0)
                s.paintPicture(kusy[k], bx, kHorniPruhu, rozmer(sirky[k], kVyskaPruhu));
            bx += sirky[k];
        }
    }
    return x + kSirkaStatistiky;
}

double NakresliStatProc(DrawingSurface& s, double x, double vyskaOvladace, const QString& text,
                        int hodnoceni) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("ToolBar"), QStringLiteral("NakresliStatProc"), {});
    const QString r = textVysledku(hodnoceni, text);
    s.setFontSize(24);
    s.setFontBold(true);
    s.setCurrentX(x + kLevyOkrajVysledku + kSirkaVysledku / 2 - s.textWidth(r) / 2);
    s.setCurrentY((vyskaOvladace - kPravyOkrajVysledku) / 2 - s.textHeight(QStringLiteral("A")) / 2);
    s.print(r);
    // The statistics rows take their line height from the current font, so a large font left
    // behind would spread them out.
    normalniPismo(s);
    return x + kLevyOkrajVysledku + kPravyOkrajVysledku + kSirkaVysledku;
}

double NakresliStatPrubeh(DrawingSurface& s, const C_Skiny* skin, double x, const QString& text) {
    if (skin)
        s.paintPicture(skin->RibbonStatProgL(), x + kLevyOkrajVysledku, kHorniPruhu,
                       rozmer(kSirkaVysledku, kVyskaPruhu));
    const double v = std::clamp(cislo(text).value_or(0), 0.0, 100.0);
    // Ten twips for each percent make 100 fill the 1000 twips of the scale: "65" puts the marker
    // at x + 300 + 650. Text that is no number counts as 0.
    const double lx = x + kLevyOkrajVysledku + v * 10;
    // The marker runs from 900 to 1050, so it reaches 50 twips below the scale.
    s.line(lx, kHorniPruhu, lx, 1050, 0x000000);
    return x;
}

double NakresliZvuk(DrawingSurface& s, const C_Skiny* skin, double x, double vyskaOvladace) {
    if (skin) {
        // The order matters: AND first blackens the ground where this picture is black, then OR
        // adds the second picture's colours there. The other way round, the AND would cut into the
        // colours just drawn.
        s.paintPicture(skin->IcoSoundM(), x, vyskaOvladace - 300, {}, RasterOp::And);
        s.paintPicture(skin->IcoSoundB(), x, vyskaOvladace - 300, {}, RasterOp::Or);
    }
    return x + 300;
}

double NakresliCas(DrawingSurface& s, const C_Skiny* skin, double x, const QString& text) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("ToolBar"), QStringLiteral("NakresliCas"), {});
    if (skin)
        s.paintPicture(skin->RibbonPozadi(), x, 0, rozmer(kSirkaCasu));
    const QString cas = textCasu(text);
    s.setFontSize(22);
    s.setCurrentX(x + kSirkaCasu / 2 - s.textWidth(cas) / 2);
    s.setCurrentY(kHorniCasu);
    s.print(cas);
    normalniPismo(s);
    return x + kSirkaCasu;
}

} // namespace ribbon
