/*
 * Shows a crossword as a drawn grid with a legend beside it and leads the player from filling in,
 * through evaluation and solution, to the next puzzle. Krizovka must be called first, since it
 * sets the controller that the other steps read. The grid's state, with its caret and the
 * evaluated flag, lives in m_mrizka; the legend follows the caret's row and gives the English word
 * only when that flag is set. PripravKrizovku adapts the window to the number of rows, so it runs
 * again for each puzzle of a series.
 */
#include "games/windows/frm_hry_krizovka.h"

#include "core/windows/dialog_okna.h"
#include "games/c_hry_krizovka.h"
#include "games/windows/dialogy_her.h"
#include "games/windows/herni_dialog.h"
#include "platform/drawing/surface_widget.h"
#include "platform/held_keys.h"
#include "platform/numerics.h"
#include "platform/services.h"
#include "ui/controls/background_piece.h"
#include "ui/controls/button_w.h"
#include "ui/controls/icon_area.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"

#include <QLabel>
#include <algorithm>

namespace games {
namespace {

// All these measures are in twips and are converted to pixels only when a widget is placed.
constexpr int kSirka = 14730, kVyska = 6600;
constexpr int kBunka = 375;
// The grid box is as wide as the columns left of the secret button's place, twice over.
constexpr int kSirkaMrizky = 10680;
constexpr int kSirkaLegendy = 3735, kVyskaLegendy = 5535, kVlevoLegendy = kSirka - kSirkaLegendy;
// The legend's lines keep clear of the panel's frame; a caption's column is as wide as "Vysvětlení:  ".
constexpr int kOkrajLegendy = 120;
// What the frame margin, the caption and a gap of 120 leave for the value: 3735 - 120 - 1320 - 120
// = 2175.
constexpr int kPopis = 1320, kHodnota = kSirkaLegendy - kOkrajLegendy - kPopis - 120;
constexpr double kVyskaTajenky = 562.5;
constexpr int kIkonaTajenky = 60;

QLabel* popisRadku(QWidget* panel, const QString& text) {
    QLabel* l = okna::popisek(panel, text, kOkrajLegendy, 0, kPopis, 300);
    l->setFont(okna::pismo(9.75, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return l;
}

// A wrapped value of so many whole lines: a longer text loses its last lines, never half a line.
QLabel* hodnotaRadku(QWidget* panel, int radku) {
    QLabel* l = okna::popisek(panel, QString(), kOkrajLegendy + kPopis, 0, kHodnota, 0, 9);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height comes from the label's own font, so it has to be set after the font; the 0 given
    // above is only a placeholder.
    l->setFixedHeight(radku * l->fontMetrics().lineSpacing());
    return l;
}

// Puts a line of the legend at y and gives the y of the next one.
int polozRadek(QLabel& popis, QLabel& hodnota, int y) {
    popis.move(platform::twipsToPixels(kOkrajLegendy), platform::twipsToPixels(y));
    hodnota.move(popis.x() + popis.width(), popis.y());
    // The next y is derived from the real pixel height of the value, converted back to twips, plus
    // a gap of 100.
    return platform::pixelsToTwips(hodnota.y() + hodnota.height()) + 100;
}

// The inner height that keeps every row and the secret word's button inside the window.
int vyskaOkna(int radku) {
    // Up to 14 rows the usual height is enough (5250 + 1124 + 75 = 6449); 15 rows need 5625 + 1124
    // + 75 = 6824 and make the window taller.
    return std::max(kVyska, kBunka * radku + 2 * static_cast<int>(kVyskaTajenky) + 75);
}

} // namespace

frmHryKrizovka::frmHryKrizovka(QWidget* parent) : QDialog(parent) {
    // Each crossword sets the background picture, stretched to the window's height.
    pripravHerniOkno(*this, QStringLiteral("X-Word"), kSirka, kVyska, QImage());

    m_picv = new platform::drawing::SurfaceWidget(this);
    // The grid is a plain drawing surface, so it needs a focus policy to receive keys and tracking
    // to report mouse moves with no button pressed. The event filter lets the dialog see its
    // events first.
    m_picv->setFocusPolicy(Qt::StrongFocus);
    m_picv->setMouseTracking(true);
    m_picv->installEventFilter(this);
    platform::typesText(*m_picv);
    m_cmdTajenka = new OblastIkony(this);
    m_cmdTajenka->setCursor(Qt::PointingHandCursor);
    connect(m_cmdTajenka, &OblastIkony::klik, this, &frmHryKrizovka::ZobrazTajenku);
    // The focus frame is part of the drawn picture, so a change of focus means drawing the whole
    // icon again.
    connect(m_cmdTajenka, &OblastIkony::zmenaFokusu, this, &frmHryKrizovka::NakresliTlacitkoTajenky);

    m_picAslovicko = new QLabel(this);
    okna::umisti(*m_picAslovicko, kVlevoLegendy, 120, kSirkaLegendy, kVyskaLegendy);
    if (Skiny())
        m_picAslovicko->setPixmap(QPixmap::fromImage(Skiny()->GameXWordLegend()));
    m_lblLegenda =
        okna::popisek(m_picAslovicko, QStringLiteral("Legenda:"), 0, 240, kSirkaLegendy, 420, 15.75);
    m_lblLegenda->setAlignment(Qt::AlignCenter);
    m_lblCeskyPopis = popisRadku(m_picAslovicko, QStringLiteral("Česky: "));
    m_lblCesky = hodnotaRadku(m_picAslovicko, 2);
    m_lblVysvetleniPopis = popisRadku(m_picAslovicko, QStringLiteral("Vysvětlení:  "));
    m_lblVysvetleni = hodnotaRadku(m_picAslovicko, 5);
    m_lblAnglickyPopis = popisRadku(m_picAslovicko, QStringLiteral("Anglicky: "));
    m_lblAnglicky = hodnotaRadku(m_picAslovicko, 1);
    m_imgObrazek = new QLabel(m_picAslovicko);
    m_imgObrazek->resize(platform::twipsToPixels(2775), platform::twipsToPixels(2535));
    m_imgObrazek->setAlignment(Qt::AlignCenter);

    // The three buttons are created at 0, 0 and get their common place in PripravKrizovku, so only
    // one of them may be visible at a time.
    m_cmdVyhodnotit = okna::tlacitko(this, QStringLiteral("Vyhodnotit"), 0, 0);
    m_cmdZobrazit = okna::tlacitko(this, QStringLiteral("Zobrazit řešení"), 0, 0);
    m_cmdPokracovat = okna::tlacitko(this, QStringLiteral("Pokračovat >"), 0, 0);
    connect(m_cmdVyhodnotit, &controls::ButtonW::Click, this, &frmHryKrizovka::Vyhodnotit);
    connect(m_cmdZobrazit, &controls::ButtonW::Click, this, &frmHryKrizovka::ZobrazitReseni);
    connect(m_cmdPokracovat, &controls::ButtonW::Click, this, &frmHryKrizovka::Pokracovat);
    m_cmdZobrazit->hide();
    m_cmdPokracovat->hide();
}

// Keeps a pointer to the caller's controller, which must outlive its use here. The order counts:
// the grid is prepared before the caret is adjusted, and the legend reads the caret's row. The
// legend's layout depends only on the controller's options, so it is done here and not again in
// Pokracovat.
void frmHryKrizovka::Krizovka(c_hry_Krizovka& krizovka) {
    m_krizovka = &krizovka;
    PripravKrizovku();
    RozmistiLegendu();
    m_mrizka.UpravKurzor();
    ZobrazLegendu();
    VykresliKrizovku();
    m_picv->setFocus();
}

// Gives the middle of a cell in pixels, counted from the grid's corner: row 2, column 4 lies at x
// 1687.5 and y 937.5 twips before conversion.
QPoint frmHryKrizovka::stredBunky(int radek, int sloupec) const {
    return {platform::twipsToPixels(kBunka * sloupec + kBunka / 2.0),
            platform::twipsToPixels(kBunka * radek + kBunka / 2.0)};
}

void frmHryKrizovka::PripravKrizovku() {
    m_mrizka.Priprav(*m_krizovka);
    // A row without a word leaves the legend as it was, which must not show an English line before this
    // crossword is evaluated.
    ukazAnglicky(nullptr);
    const int n = m_mrizka.Radku();
    const int vyska = vyskaOkna(n);
    setFixedHeight(platform::twipsToPixels(vyska));
    // A taller window stretches its picture, whose bottom belongs under the buttons.
    const QImage skin = Skiny() ? Skiny()->GameXWordGame() : QImage();
    // Scaling starts from the skin's own picture each time, so the stretching of one puzzle does
    // not add to that of the one before.
    m_pozadi = vyska == kVyska || skin.isNull()
                   ? skin
                   : skin.scaled(skin.width(), skin.height() * vyska / kVyska, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    nastavPozadi(*this, m_pozadi);
    // Centres the rows in the window: 15 rows in a height of 6824 start at 3412 - 2812 = 600,
    // which leaves room for the 562.5 of the button above them.
    const int nahore = vyska / 2 - kBunka * n / 2;
    okna::umisti(*m_picv, 0, nahore, kSirkaMrizky, kBunka * (n + 1));
    // The buttons keep their place at the window's bottom right, a little wider than the usual 1575 twips
    // so that "Zobrazit řešení" fits on one line.
    constexpr int kSirkaTlacitka = 1605;
    for (controls::ButtonW* b : {m_cmdVyhodnotit, m_cmdZobrazit, m_cmdPokracovat})
        okna::umisti(*b, kSirka - 200 - kSirkaTlacitka, vyska - 200 - 615, kSirkaTlacitka, 615);
    // The button stands directly on top of the grid. Its left edge is 5340 - 187.5 + 100 = 5252.5,
    // practically the left edge of column 14 (14 * 375 = 5250).
    m_cmdTajenka->setGeometry(platform::twipsToPixels(kSirkaMrizky / 2.0 - kBunka / 2.0 + 100),
                              platform::twipsToPixels(nahore - kVyskaTajenky),
                              platform::twipsToPixels(kBunka), platform::twipsToPixels(kVyskaTajenky));
    // Only now are both the background and the button's position known, and the drawing needs
    // both.
    NakresliTlacitkoTajenky();
}

// Builds the icon in layers: the piece of background under the button, the icon, then the focus
// frame, which has to come last so that nothing covers it.
void frmHryKrizovka::NakresliTlacitkoTajenky() {
    platform::drawing::RasterSurface& s = m_cmdTajenka->surface();
    s.cls();
    s.paintPicture(m_pozadi, 0, 0,
                   controls::vyrezPozadi(platform::pixelsToTwips(m_cmdTajenka->x()),
                                         platform::pixelsToTwips(m_cmdTajenka->y()), kBunka, kVyskaTajenky));
    if (const C_Skiny* skin = Skiny()) {
        // The And pass with the mask clears the icon's shape in the background and the Or pass
        // puts the colours into the cleared place, so the two cannot change order.
        s.paintPicture(skin->RibbonButtonObrM(kIkonaTajenky), 0, 0, {}, platform::drawing::RasterOp::And);
        s.paintPicture(skin->RibbonButtonObr(kIkonaTajenky), 0, 0, {}, platform::drawing::RasterOp::Or);
    }
    m_cmdTajenka->dokresliRamecekFokusu();
    m_cmdTajenka->update();
}

void frmHryKrizovka::RozmistiLegendu() {
    int y = platform::pixelsToTwips(m_lblLegenda->y() + m_lblLegenda->height()) + 100;
    // A line that is switched off does not move y, so the lines below close up and leave no gap.
    const auto radek = [&y](QLabel& popis, QLabel& hodnota, bool zobrazit) {
        if (zobrazit)
            y = polozRadek(popis, hodnota, y);
        popis.setVisible(zobrazit);
        hodnota.setVisible(zobrazit);
    };
    radek(*m_lblCeskyPopis, *m_lblCesky, m_krizovka->LegendaCesky());
    radek(*m_lblVysvetleniPopis, *m_lblVysvetleni, m_krizovka->LegendaVysvetleni());
    // The English line shows once the crossword is evaluated (ukazAnglicky).
    polozRadek(*m_lblAnglickyPopis, *m_lblAnglicky, y);
    m_imgObrazek->setVisible(m_krizovka->LegendaObrazek());
    // Only the height is settled here; ZobrazLegendu centres the picture across the panel.
    m_imgObrazek->move(m_imgObrazek->x(),
                       m_lblAnglicky->y() + m_lblAnglicky->height() + platform::twipsToPixels(100));
}

void frmHryKrizovka::ZobrazLegendu() {
    const int radek = m_mrizka.KurzorRadek();
    m_lblLegenda->setText(QStringLiteral("Legenda pro %1. řádek").arg(radek + 1));
    C_slovicko* slovo = m_krizovka->SlovoVKrizovce(radek);
    // A row without a word changes just the heading; the values of the last word shown stay.
    if (!slovo)
        return;
    ukazSlovo(*slovo);
    // Centred after ukazSlovo, so that the width counted is the one the label has with the new
    // picture.
    m_imgObrazek->move((m_picAslovicko->width() - m_imgObrazek->width()) / 2, m_imgObrazek->y());
    ukazAnglicky(slovo);
}

void frmHryKrizovka::ukazAnglicky(const C_slovicko* slovo) {
    // Null counts as not evaluated, which lets PripravKrizovku hide the line by passing nullptr.
    // The text is emptied as well as hidden.
    const bool vyhodnoceno = slovo && m_mrizka.Vyhodnoceno();
    m_lblAnglicky->setText(vyhodnoceno ? slovo->Anglicky() : QString());
    m_lblAnglicky->setVisible(vyhodnoceno);
    m_lblAnglickyPopis->setVisible(vyhodnoceno);
}

void frmHryKrizovka::ukazSlovo(C_slovicko& slovo) {
    if (m_krizovka->LegendaObrazek())
        okna::ukazObrazek(*m_imgObrazek, slovo.ZobrazObrazek());
    if (m_krizovka->LegendaCesky())
        m_lblCesky->setText(slovo.Cesky());
    if (m_krizovka->LegendaVysvetleni())
        m_lblVysvetleni->setText(slovo.Vysvetleni());
}

// Puts the secret word into the legend in place of the row's word. Before the evaluation a click
// does nothing, since the English text would give the answer away.
void frmHryKrizovka::ZobrazTajenku() {
    if (!m_mrizka.Vyhodnoceno())
        return;
    ukazSlovo(*m_krizovka->Tajenka());
    m_lblAnglicky->setText(m_krizovka->Tajenka()->Anglicky());
}

void frmHryKrizovka::Vyhodnotit() {
    // Has to come first: the legend and the drawing below depend on the evaluated state it sets.
    m_mrizka.Vyhodnot();
    // The caret's row shows its English at once.
    ZobrazLegendu();
    VykresliKrizovku();
    // The buttons follow one another: evaluate, show the solution, continue. Each step shows the
    // next and hides the others.
    m_cmdZobrazit->show();
    m_cmdPokracovat->hide();
    m_cmdVyhodnotit->hide();
}

void frmHryKrizovka::ZobrazitReseni() {
    m_mrizka.ZobrazReseni();
    m_cmdPokracovat->show();
    m_cmdZobrazit->hide();
    m_cmdVyhodnotit->hide();
    VykresliKrizovku();
}

// Closes the dialog after a single puzzle, or after a message when no further one can be made.
// Otherwise NovaKrizovka has renewed the same controller, and the window is prepared again in the
// order used by Krizovka.
void frmHryKrizovka::Pokracovat() {
    if (!m_krizovka->NekonecneZkouseni()) {
        accept();
        return;
    }
    if (!m_krizovka->NovaKrizovka()) {
        platform::inform(c_hry_Krizovka::kNelze);
        accept();
        return;
    }
    PripravKrizovku();
    m_mrizka.UpravKurzor();
    ZobrazLegendu();
    VykresliKrizovku();
    m_cmdPokracovat->hide();
    m_cmdVyhodnotit->show();
    m_picv->setFocus();
}

} // namespace games
