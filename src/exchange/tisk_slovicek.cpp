/*
 * Draws a word list row by row onto printer pages and hands the finished job to the current
 * printer. Tiskni opens the job, and Nakresli walks the collection and breaks the pages. For a
 * row, MistoBunky first measures the cells, then ZobrazPolozku draws them, because a text is
 * shortened to the space its neighbours leave. Coordinates are twips. The font and the pen
 * position live on the shared surface, so a text's font has to be set before it is measured or
 * printed.
 */
#include "exchange/tisk_slovicek.h"

#include "core/main_hlavni.h"
#include "exchange/frm_print.h"
#include "core/windows/dialog_okna.h"
#include "platform/drawing/drawing_surface.h"
#include "platform/drawing/elided_text.h"
#include "platform/drawing/picture_units.h"
#include "platform/printers.h"
#include "platform/services.h"
#include "ui/controls/pronunciation_renderer.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <algorithm>
#include <optional>

namespace exchange {
namespace {

constexpr double kLevyOkraj = 0, kHorniOkraj = 1000, kPravyOkraj = 1000, kDolniOkraj = 1000; // twips
// The glyph row of a pronunciation, in twips.
constexpr double kVyskaVyslovnosti = 195;
// What a shortened text leaves free before the cell that prints next to it, in twips.
constexpr double kMezera = 100;

void trasuj(const char* procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("cTiskSlovicek"), QString::fromLatin1(procedura), detail);
}

// A position by its reference (0 from the start, 1 the middle, 2 from the end); another value gives
// `jinak`.
double pozice(int32_t reference, double posun, double od, double po, double jinak) {
    // From 0 to 9000 with posun 300, reference 0 gives 300, 1 gives 4500 whatever posun is, and 2
    // gives 8700, since posun then counts back from the end.
    switch (reference) {
    case 0:
        return od + posun;
    case 1:
        return od + (po - od) / 2;
    case 2:
        return po - posun;
    default:
        return jinak;
    }
}

// The anchor: 0 centred on the point, 2 ending at it, else starting at it.
double ukotvi(int32_t centrovani, double bod, double velikost) {
    // With the point 4500 and the size 1000 the start comes out at 4000 for 0, at 3500 for 2 and
    // at 4500 otherwise.
    if (centrovani == 0)
        return bod - velikost / 2;
    if (centrovani == 2)
        return bod - velikost;
    return bod;
}

} // namespace

QString AktualniTiskarna() {
    const std::optional<QString> zvolena = platform::chosenPrinter();
    return zvolena ? *zvolena : platform::printers().defaultName();
}

void NastavAktualniTiskarnu(const QString& nazev) {
    platform::choosePrinter(nazev);
}

double LimitSirky(double Width, double PW, double x) {
    // With Width -2000, PW 11000 and x 3000 the result is 6000, so the text may reach 9000.
    // ZobrazTXTSloupec does not call this for a Width of 0, which there means no limit of the
    // column's own.
    return Width > 0 ? Width : PW + Width - x;
}

cTiskSlovicek::cTiskSlovicek() = default;
cTiskSlovicek::~cTiskSlovicek() = default;

void cTiskSlovicek::DetailTisku() {
    frmPrint okno(okna::vlastnik());
    if (okno.TiskSlov(*this))
        okno.exec();
}

bool cTiskSlovicek::Tiskni() {
    const QString nazev = AktualniTiskarna();
    trasuj("Tiskni", nazev);
    const std::unique_ptr<platform::PrintJob> uloha = platform::printers().job(nazev);
    bool ok = false;
    if (uloha) {
        // The surface lives in this block alone, so it is gone before handOver is called on the
        // job.
        platform::drawing::PrinterSurface s(uloha->pages());
        ok = s.isActive() && Nakresli(s);
        // endDoc stands before ok, so an active surface has its document closed even after a
        // failed drawing, while the result stays false.
        ok = s.isActive() && s.endDoc() && ok;
    }
    // A null uloha leaves ok false and ends here, so the code below can rely on having a job.
    if (!ok) {
        platform::inform(QStringLiteral("Tisk se nezdařil."));
        return false;
    }
    // Only pages drawn whole go to the printer, which may still refuse them.
    const QString pricina = uloha->handOver();
    if (!pricina.isEmpty()) {
        trasuj("Tiskni", pricina);
        platform::inform(QStringLiteral("Tisk se nezdařil: %1.").arg(pricina));
        return false;
    }
    return true;
}

bool cTiskSlovicek::Nakresli(platform::drawing::PrinterSurface& s) {
    const double PW = s.width();
    const double PH = s.height();
    const int32_t vyskaRadku = m_vzhled.VelPolozky();
    const int32_t pocet = m_seznam ? m_seznam->Count() : 0;
    int32_t strana = 1;
    int32_t k = 0;
    for (int32_t i = 0; i < pocet; ++i) {
        // k counts the rows already on this page. With PH 16800 and rows of 1000, 14800 is free:
        // the row at k = 13 needs 14000 and fits; at k = 14 it would need 15000, so the footer is
        // printed and a new page begins.
        if ((k + 1) * vyskaRadku > PH - kHorniOkraj - kDolniOkraj) {
            TiskZapati(s, strana);
            ++strana;
            if (!s.newPage())
                return false;
            k = 0;
        }
        const double horni = kHorniOkraj + k * vyskaRadku;
        const Radek r{kLevyOkraj, horni, PW - kPravyOkraj, horni + vyskaRadku};
        // A null item still takes up its row: the line is drawn and k moves on.
        if (C_slovicko* slovo = m_seznam->Item(static_cast<int16_t>(i))) {
            std::vector<Bunka> bunky;
            // Measured in a pass of its own, since a text is also shortened by cells of later
            // columns. Columns that print nothing get an entry too, because the vector is indexed
            // by column number.
            for (int c = 0; c < m_vzhled.PocetSloupcu(); ++c)
                bunky.push_back(MistoBunky(s, *slovo, c, r));
            for (int c = 0; c < m_vzhled.PocetSloupcu(); ++c)
                ZobrazPolozku(s, *slovo, c, r, bunky);
        }
        s.setDrawWidth(2);
        s.setDrawStyle(platform::drawing::DrawStyle::Dot);
        s.line(kLevyOkraj, r.bottom, PW - kPravyOkraj, r.bottom, 0);
        s.setDrawStyle(platform::drawing::DrawStyle::Solid);
        ++k;
    }
    // The page break prints the footer of the page it leaves, so the last page gets its footer
    // here. An empty list still yields one page with a footer.
    TiskZapati(s, strana);
    return true;
}

void cTiskSlovicek::TiskZapati(platform::drawing::PrinterSurface& s, int32_t strana) {
    s.setCurrentX(s.width() - kPravyOkraj - s.textWidth(QStringLiteral("A")));
    s.setCurrentY(s.height() - kDolniOkraj);
    s.printNumber(strana);
    // Printing the number may have moved the pen, so both coordinates are set again for the text
    // on the left.
    s.setCurrentY(s.height() - kDolniOkraj);
    s.setCurrentX(kLevyOkraj);
    s.print(QStringLiteral("Vytisknuto v programu Tarvenix"));
}

cTiskSlovicek::Bunka cTiskSlovicek::MistoBunky(platform::drawing::PrinterSurface& s, C_slovicko& slovo, int c,
                                               const Radek& r) {
    const Sloupec& z = m_vzhled.Zaznam(c);
    switch (z.Typobsahu) {
    case 0: {
        NastavPismo(s, z);
        const QString t = slovo.SeznamPolozka(z.ItemPolozky);
        const QPointF bod = MistoTextu(s, t, z, r);
        return {QRectF(bod, QSizeF(s.textWidth(t), s.textHeight(t))), {}};
    }
    case 2: {
        Bunka b{{}, slovo.SeznamPolozkaObrazek(z.ItemPolozky)};
        if (!b.obrazek.isNull())
            b.misto = MistoObrazku(b.obrazek, z, r);
        return b;
    }
    case 3: {
        const QString t = slovo.SeznamPolozka(z.ItemPolozky);
        // Called without a surface and with false, this serves for the width alone; the drawing
        // call comes later, once the place is known.
        const double sirka = Main_hlavni::writepronunciationPublic(t, nullptr, r.left, r.top, false);
        const double x = ukotvi(z.Hcentrovani, pozice(z.Hpozice, z.X, r.left, r.right, 0), sirka);
        const double y = ukotvi(z.VCentrovani, pozice(z.Vpozice, z.Y, r.top, r.bottom, 0), kVyskaVyslovnosti);
        return {QRectF(x, y, sirka, kVyskaVyslovnosti), {}};
    }
    default:
        return {};
    }
}

void cTiskSlovicek::ZobrazPolozku(platform::drawing::PrinterSurface& s, C_slovicko& slovo, int c,
                                  const Radek& r, const std::vector<Bunka>& bunky) {
    const Sloupec& z = m_vzhled.Zaznam(c);
    switch (z.Typobsahu) {
    case 0:
        // The measuring pass left the font of the last text column set, so this column's font is
        // set again.
        NastavPismo(s, z);
        ZobrazTXTSloupec(s, slovo.SeznamPolozka(z.ItemPolozky), c, r, bunky);
        break;
    case 2:
        if (!bunky[static_cast<size_t>(c)].obrazek.isNull())
            ZobrazObrSloupce(s, bunky[static_cast<size_t>(c)]);
        break;
    case 3:
        ZobrazPrepisVysvnostiSloupce(s, slovo.SeznamPolozka(z.ItemPolozky),
                                     bunky[static_cast<size_t>(c)].misto);
        break;
    default:
        break;
    }
}

void cTiskSlovicek::NastavPismo(platform::drawing::PrinterSurface& s, const Sloupec& z) {
    platform::drawing::VbFont pismo = s.font();
    pismo.size = z.Velpisma;
    pismo.bold = z.Tucne;
    pismo.italic = z.Kurziva;
    pismo.underline = z.Podtrzeni;
    s.setFont(pismo);
}

// The size of t is taken in the surface's current font, so NastavPismo has to come first. An
// unknown reference falls back to the pen's position, not to 0 as for pictures and pronunciations.
QPointF cTiskSlovicek::MistoTextu(const platform::drawing::PrinterSurface& s, const QString& t,
                                  const Sloupec& z, const Radek& r) {
    return {ukotvi(z.Hcentrovani, pozice(z.Hpozice, z.X, r.left, r.right, s.currentX()), s.textWidth(t)),
            ukotvi(z.VCentrovani, pozice(z.Vpozice, z.Y, r.top, r.bottom, s.currentY()), s.textHeight(t))};
}

QRectF cTiskSlovicek::MistoObrazku(const QImage& p, const Sloupec& z, const Radek& r) {
    double w = z.MaxSirkaObrazku;
    double h = z.maxVyskaobrazku;
    // One missing limit drops both, and the picture's own size is used.
    if (w <= 0 || h <= 0) {
        w = platform::drawing::pictureWidthTwips(p);
        h = platform::drawing::pictureHeightTwips(p);
    }
    // A picture taller than its row would cover the rows below: it shrinks to the row.
    const double vyskaRadku = r.bottom - r.top;
    if (h > vyskaRadku && h > 0) {
        // The width is computed first because it needs the old height: 3000 by 2000 in a row of
        // 1000 becomes 1500 by 1000.
        w = w * vyskaRadku / h;
        h = vyskaRadku;
    }
    const double x = ukotvi(z.Hcentrovani, pozice(z.Hpozice, z.X, r.left, r.right, 0), w);
    const double y = ukotvi(z.VCentrovani, pozice(z.Vpozice, z.Y, r.top, r.bottom, 0), h);
    return {x, y, w, h};
}

void cTiskSlovicek::ZobrazTXTSloupec(platform::drawing::PrinterSurface& s, const QString& t, int c,
                                     const Radek& r, const std::vector<Bunka>& bunky) {
    const Sloupec& z = m_vzhled.Zaznam(c);
    const QPointF bod = MistoTextu(s, t, z, r);
    const QRectF pas(bod, QSizeF(0, s.textHeight(t)));
    // The text's place ends at the row's right side, within the column's width, and short of every other
    // cell printed further right on its line.
    double misto = r.right - bod.x();
    if (z.Width != 0)
        misto = std::min(misto, LimitSirky(z.Width, s.width(), bod.x()));
    for (size_t d = 0; d < bunky.size(); ++d) {
        const QRectF& jina = bunky[d].misto;
        // A cell counts when it starts right of this text and shares part of its height. For a
        // text at 500 and a neighbour at 4000, 3400 remains: 4000 - 500 - 100.
        if (static_cast<int>(d) != c && !jina.isEmpty() && jina.left() > bod.x() &&
            jina.top() < pas.bottom() && jina.bottom() > pas.top())
            misto = std::min(misto, jina.left() - bod.x() - kMezera);
    }
    s.setCurrentX(bod.x());
    s.setCurrentY(bod.y());
    s.print(platform::drawing::elidedText(s.font(), t, misto));
}

void cTiskSlovicek::ZobrazPrepisVysvnostiSloupce(platform::drawing::PrinterSurface& s, const QString& t,
                                                 const QRectF& misto) {
    Main_hlavni::writepronunciationPublic(t, &s, misto.left(), misto.top(), true);
}

void cTiskSlovicek::ZobrazObrSloupce(platform::drawing::PrinterSurface& s, const Bunka& b) {
    const double w = b.misto.width();
    const double h = b.misto.height();
    if (w > 0 && h > 0)
        s.paintPicture(b.obrazek, b.misto.left(), b.misto.top(), {.width1 = w, .height1 = h});
    else
        s.paintPicture(b.obrazek, b.misto.left(), b.misto.top());
}

} // namespace exchange
