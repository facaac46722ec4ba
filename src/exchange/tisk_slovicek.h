// The print job of a word list: one row per word in the order of the collection, laid out by the job's own
// column layout (large or one-line listing, loaded by the print dialog), page after page with a footer,
// on the program's current printer.
#pragma once

#include "ui/list/c_vzhled_prehledu.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class C_slovicko;
class C_slovicko_kolekce;

namespace platform::drawing {
class PrinterSurface;
}

namespace exchange {

// The program's current printer: the system's default until something was printed, then the printer
// printed on last.
QString AktualniTiskarna();
void NastavAktualniTiskarnu(const QString& nazev);

// The width limit of a text cell that starts at x: Width itself when above 0; below 0, up to the page's
// printable width PW less abs(Width).
double LimitSirky(double Width, double PW, double x);

class cTiskSlovicek {
public:
    cTiskSlovicek();
    ~cTiskSlovicek();
    cTiskSlovicek(const cTiskSlovicek&) = delete;
    cTiskSlovicek& operator=(const cTiskSlovicek&) = delete;

    // The words to print; the job never changes them.
    void Seznam(C_slovicko_kolekce& seznam) { m_seznam = &seznam; }
    C_slovicko_kolekce* Seznam() const { return m_seznam; }
    C_vzhledPrehledu& FormatovaniSlupce() { return m_vzhled; }
    // "Nastavení tisku" for this job, modal.
    void DetailTisku();
    // Prints every row for the current printer, ends the document and hands it to the printer. False after
    // "Tisk se nezdařil", with the printer's cause when it did not take the pages.
    bool Tiskni();

private:
    struct Radek {
        double left, top, right, bottom;
    };
    // Where a cell of a row prints, in twips (empty where it prints nothing), and a picture cell's picture.
    struct Bunka {
        QRectF misto;
        QImage obrazek;
    };
    bool Nakresli(platform::drawing::PrinterSurface& s);
    void TiskZapati(platform::drawing::PrinterSurface& s, int32_t strana);
    // A text cell is measured in its own font, which it leaves set.
    Bunka MistoBunky(platform::drawing::PrinterSurface& s, C_slovicko& slovo, int c, const Radek& r);
    void ZobrazPolozku(platform::drawing::PrinterSurface& s, C_slovicko& slovo, int c, const Radek& r,
                       const std::vector<Bunka>& bunky);
    static void NastavPismo(platform::drawing::PrinterSurface& s, const Sloupec& z);
    static QPointF MistoTextu(const platform::drawing::PrinterSurface& s, const QString& t, const Sloupec& z,
                              const Radek& r);
    static QRectF MistoObrazku(const QImage& p, const Sloupec& z, const Radek& r);
    void ZobrazTXTSloupec(platform::drawing::PrinterSurface& s, const QString& t, int c, const Radek& r,
                          const std::vector<Bunka>& bunky);
    static void ZobrazPrepisVysvnostiSloupce(platform::drawing::PrinterSurface& s, const QString& t,
                                             const QRectF& misto);
    static void ZobrazObrSloupce(platform::drawing::PrinterSurface& s, const Bunka& b);

    C_slovicko_kolekce* m_seznam = nullptr;
    C_vzhledPrehledu m_vzhled;
};

} // namespace exchange
