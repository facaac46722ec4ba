// The word card's pages: where each control sits (twips) and its font.
#include "core/windows/dialog_okna.h"
#include "ui/controls/button_w.h"
#include "ui/controls/kolac.h"
#include "ui/controls/stat_text.h"
#include "ui/controls/word_ico.h"
#include "windows/lessons/frm_slovicko_karta.h"
#include "windows/testing/answer.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace windows {
namespace {

// The same size as m_stranky is given in the header (5955 by 3900); the two have to change
// together.
constexpr int kStrankaSirka = 5955, kStrankaVyska = 3900;

// The word's own texts may hold "<" or "&": they are shown as they are, never read as markup.
QLabel* text(QWidget* rodic, int vlevo, int nahore, int sirka, int vyska, const QFont& pismo) {
    // The label belongs to rodic, which deletes it, so callers may drop the pointer when the text
    // is fixed.
    auto* l = new QLabel(rodic);
    l->setTextFormat(Qt::PlainText);
    l->setFont(pismo);
    l->setAttribute(Qt::WA_TranslucentBackground);
    okna::umisti(*l, vlevo, nahore, sirka, vyska);
    return l;
}

} // namespace

QLabel* frmSlovickoKarta::nadpis(QWidget* stranka, const QString& obsah) {
    // The heading keeps a margin of 120 at both sides (5955 - 240 = 5715 wide) and ends at 400,
    // above the contents that start at 600 or 480.
    QLabel* l = text(stranka, 120, 0, kStrankaSirka - 240, 400, okna::pismo(14.25, true));
    l->setText(obsah);
    return l;
}

// Makes every page, whether or not the word has anything for it; naplnRadky later decides which
// ones the list offers.
void frmSlovickoKarta::vytvorStranky() {
    vytvorStrankuSlovicko();

    // Every form gets a row; rows past the page's height scroll.
    auto* tvary = new QScrollArea(this);
    tvary->setFrameShape(QFrame::NoFrame);
    // The scroll area must not resize its contents: naplnTvary sets their height from the number
    // of forms, and that height is what makes the page scroll.
    tvary->setWidgetResizable(false);
    // Made without a parent because setWidget hands it to the scroll area, which then owns it. The
    // rows are added to it by naplnTvary.
    m_tvaryPlocha = new QWidget;
    tvary->setWidget(m_tvaryPlocha);
    m_stranky.pridej(tvary, QStringLiteral("tvary"));

    QWidget* vety = m_stranky.nova(this, QStringLiteral("vety"));
    m_vety = new QListWidget(vety);
    m_vety->setFont(okna::pismo(9.75));
    okna::vyberUkazujeFokus(*m_vety);
    // Fills the page except for a margin of 120 on each side: 5715 by 3660 twips.
    okna::umisti(*m_vety, 120, 120, kStrankaSirka - 240, kStrankaVyska - 240);

    vytvorStrankuStatistika();

    QWidget* pameti = m_stranky.nova(this, QStringLiteral("pameti"));
    nadpis(pameti, QStringLiteral("Různé typy paměti"));
    m_lstPameti = new controls::StatText(pameti);
    okna::umisti(*m_lstPameti, 120, 600, kStrankaSirka - 360, 2400);

    QWidget* preklepy = m_stranky.nova(this, QStringLiteral("preklepy"));
    nadpis(preklepy, QStringLiteral("Špatné tvary"));
    m_lstPreklepy = new controls::StatText(preklepy);
    okna::umisti(*m_lstPreklepy, 120, 600, kStrankaSirka - 360, 2400);

    vytvorStrankuPoznamka();
}

// The right edges are meant to line up: the picture ends at 3720 + 1935 = 5655 and the level mark
// at 5280 + 375 = 5655. The explanation ends at 3600, which leaves 120 before the picture.
void frmSlovickoKarta::vytvorStrankuSlovicko() {
    QWidget* s = m_stranky.nova(this, QStringLiteral("info"));
    m_lblAnglicky = new Answer(s);
    okna::umisti(*m_lblAnglicky, 120, 120, 5055, 615);
    m_lblZvukVyslovnost = new Answer(s);
    okna::umisti(*m_lblZvukVyslovnost, 120, 780, 5055, 495);
    m_lblCesky = text(s, 120, 1320, 5055, 495, okna::pismo(14.25));
    platform::drawing::VbFont sansSerif;
    sansSerif.name = QStringLiteral("MS Sans Serif");
    sansSerif.size = 9.75;
    m_lblVysvetleni = text(s, 120, 1920, 3480, 1815, platform::drawing::toQFont(sansSerif));
    m_lblVysvetleni->setWordWrap(true);
    // A QLabel centres its text vertically by default, which would let a short explanation float
    // in the middle of its tall box.
    m_lblVysvetleni->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture and the level mark are plain labels that Napln gives an image, so their font
    // hardly matters.
    m_img = text(s, 3720, 1920, 1935, 1815, okna::pismo(8.25));
    m_img->setAlignment(Qt::AlignCenter);
    m_imgUroven = text(s, 5280, 120, 375, 1095, okna::pismo(8.25));
}

void frmSlovickoKarta::vytvorStrankuStatistika() {
    QWidget* s = m_stranky.nova(this, QStringLiteral("stat"));
    nadpis(s, QStringLiteral("Statistika slovíčka"));
    m_kolac = new controls::Kolac(s);
    m_kolac->setDobre(QStringLiteral("0"));
    okna::umisti(*m_kolac, 360, 840, 1815, 1695);
    // Fixed captions are written at once and not kept. Only the two value labels have members, as
    // naplnStatistiku fills them. The count starts where its caption ends, at 2520 + 1455 = 3975.
    text(s, 2520, 840, 1455, 255, okna::pismo(8.25, true))->setText(QStringLiteral("Počet použití: "));
    m_lblStatPocet = text(s, 3975, 840, 1455, 255, okna::pismo(8.25));
    text(s, 2520, 1320, 3000, 400, okna::pismo(14.25, true))->setText(QStringLiteral("Úspěšnost: "));
    m_lblStatUspesnost = text(s, 2520, 1800, 2400, 735, okna::pismo(27.75, true));
    m_lblStatUspesnost->setAlignment(Qt::AlignCenter);
}

void frmSlovickoKarta::vytvorStrankuPoznamka() {
    QWidget* s = m_stranky.nova(this, QStringLiteral("note"));
    nadpis(s, QStringLiteral("Poznámka"));
    m_txtPoznamka = new QPlainTextEdit(s);
    m_txtPoznamka->setFont(okna::pismo(12));
    // Tab moves on to the next control instead of putting a tab character into the note.
    m_txtPoznamka->setTabChangesFocus(true);
    // The note ends at 480 + 2295 = 2775, which leaves 225 above the row with the icon and the
    // button.
    okna::umisti(*m_txtPoznamka, 120, 480, 5415, 2415 - 120);
    m_wordIco = new WordIco(s);
    okna::umisti(*m_wordIco, 120, 3000, 1560, 525);
    // Wider than the usual 1575 twips so that its caption fits on one line; it ends where the note does.
    m_cmdPoznamkaSave = okna::tlacitko(s, QStringLiteral("Uložit poznámku"), 3780, 3000, 1755);
}

} // namespace windows
