// The word editor's pages: where each control sits (twips) and the entries of the four lists.
#include "core/windows/dialog_okna.h"
#include "vocabulary/c_slovicko.h"
#include "windows/lessons/frm_slovicko.h"
#include "windows/lessons/obrazek_vyslovnosti.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace windows {
namespace {

// Height in twips of the lists on the forms and sentences pages. The explanation page ends at 300
// + 3375 = 3675, so it stays inside the same height.
constexpr int kStrankaVyska = 3735;

// Only the top edge varies between the commands. The left edge 4080 leaves 105 twips beside a list
// 3975 wide, and callers step by 600, which leaves the same 105 between buttons 495 high.
QPushButton* prikaz(QWidget* rodic, const QString& text, int nahore) {
    auto* b = new QPushButton(text, rodic);
    b->setFont(okna::pismo(8.25));
    okna::umisti(*b, 4080, nahore, 1455, 495);
    return b;
}

// Builds one row of the catalogue page. The right-aligned caption ends at 1560 and the box starts
// at 1680, so the captions line up against the boxes with a gap of 120. The caption sits 45 lower
// than the box to come close to its middle. The entries get the indexes 0, 1, 2 and so on in the
// order of polozky.
QComboBox* seznam(QWidget* rodic, const QString& popisek, int nahore, const QStringList& polozky) {
    QLabel* l = okna::popisek(rodic, popisek, 0, nahore + 45, 1560, 240, 8.25);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* c = new QComboBox(rodic);
    c->setFont(okna::pismo(8.25));
    okna::umisti(*c, 1680, nahore, 3015, 315);
    c->addItems(polozky);
    return c;
}

} // namespace

// Sets the member pointers to the controls of the pages, so code that fills or reads the boxes has
// to run after this call.
void frmSlovicko::vytvorStranky() {
    vytvorStrankuSlovicko();
    vytvorStrankuVysvetleni();
    vytvorStrankuObrazek();
    vytvorStrankyTvaruAVet();
    vytvorStrankuKatalog();
}

// Each caption is 300 high with its box directly below: the second caption at 840 puts its box at
// 1140. The first box ends at 300 + 405 = 705, which leaves 135 between the two pairs.
void frmSlovicko::vytvorStrankuSlovicko() {
    QWidget* s = m_stranky.nova(this, QStringLiteral("slovicko"));
    okna::popisek(s, QStringLiteral("Anglicky:"), 0, 0, 5400, 300, 12);
    m_txtAnglicky = okna::policko(s, 0, 300, 5400, 405, false, 12);
    okna::popisek(s, QStringLiteral("Česky"), 0, 840, 5400, 300, 12);
    m_txtCesky = okna::policko(s, 0, 1140, 5400, 405, false, 12);
}

void frmSlovicko::vytvorStrankuVysvetleni() {
    QWidget* s = m_stranky.nova(this, QStringLiteral("vysvetleni"));
    okna::popisek(s, QStringLiteral("Vysvětlení:"), 0, 0, 5400, 300, 12);
    m_txtVysvetleni = new QPlainTextEdit(s);
    m_txtVysvetleni->setFont(okna::pismo(12));
    // Without this, Tab would be typed into the text and the keyboard could not leave the box with
    // it.
    m_txtVysvetleni->setTabChangesFocus(true);
    okna::umisti(*m_txtVysvetleni, 0, 300, 5400, 3375);
}

// The three small buttons stay local variables because the page, as their Qt parent, owns and
// deletes them. The picture, the text boxes and the drawing are kept in members so that other
// methods can reach them.
void frmSlovicko::vytvorStrankuObrazek() {
    QWidget* s = m_stranky.nova(this, QStringLiteral("obr"));
    m_image1 = new QLabel(s);
    m_image1->setAlignment(Qt::AlignCenter);
    okna::umisti(*m_image1, 0, 0, 2265, 1980);
    okna::popisek(s, QStringLiteral("Obrázek:"), 2400, 0, 3000, 240);
    m_txtObrazek = okna::policko(s, 2400, 240, 2535, 315);
    auto* cmdPicture = new QPushButton(QStringLiteral("..."), s);
    okna::umisti(*cmdPicture, 5040, 240, 375, 315);
    okna::popisek(s, QStringLiteral("Zvuk:"), 2400, 720, 3000, 240);
    m_txtZvuk = okna::policko(s, 2400, 960, 2115, 315);
    auto* cmdZvuk = new QPushButton(QStringLiteral("..."), s);
    okna::umisti(*cmdZvuk, 4620, 960, 375, 315);
    auto* cmdZvukPrehrat = new QPushButton(QStringLiteral(">"), s);
    okna::umisti(*cmdZvukPrehrat, 5040, 960, 375, 315);
    okna::popisek(s, QStringLiteral("Výslovnost"), 0, 2160, 2265, 240);
    m_txtVyslovnost = okna::policko(s, 0, 2400, 2265, 315);
    m_picVyslovnost = new ObrazekVyslovnosti(s);
    // The drawing is 375 high against 315 for the box beside it, so it starts 30 higher, at 2370
    // instead of 2400, and both share one centre line.
    okna::umisti(*m_picVyslovnost, 2400, 2370, 2175, 375);

    connect(cmdPicture, &QPushButton::clicked, this, &frmSlovicko::vyberObrazek);
    connect(cmdZvuk, &QPushButton::clicked, this, &frmSlovicko::vyberZvuk);
    // Playing goes through the word object and does not read m_txtZvuk here, so a name just typed
    // into the box counts only once it has been written to the word.
    connect(cmdZvukPrehrat, &QPushButton::clicked, this, [this] { m_slovicko.PrehrajZvuk(); });
}

void frmSlovicko::vytvorStrankyTvaruAVet() {
    // Each page: the list and its three commands beside it.
    const auto stranka = [this](const QString& Idstr, QListWidget*& seznam, QPushButton*& nove,
                                QPushButton*& upravit, QPushButton*& odstranit) {
        // The four controls come in as references to pointers, so these assignments fill the
        // members named by the caller. Passed by value, the members would stay unset and the
        // connections below would have no valid sender.
        QWidget* s = m_stranky.nova(this, Idstr);
        seznam = new QListWidget(s);
        seznam->setFont(okna::pismo(9.75));
        okna::vyberUkazujeFokus(*seznam);
        okna::umisti(*seznam, 0, 0, 3975, kStrankaVyska);
        nove = prikaz(s, QStringLiteral("Nové"), 0);
        upravit = prikaz(s, QStringLiteral("Upravit"), 600);
        odstranit = prikaz(s, QStringLiteral("Odstranit"), 1200);
    };
    // The same layout serves both pages; they differ in the page id and in the members that
    // receive the controls.
    stranka(QStringLiteral("tvary"), m_tvary, m_cmdNove, m_cmdUpravit, m_cmdDel);
    stranka(QStringLiteral("vety"), m_vety, m_cmdVetyNove, m_cmdUpravitVety, m_cmdVetyOdstranit);

    // The connections need the buttons to exist, so they come after both calls of stranka.
    connect(m_cmdNove, &QPushButton::clicked, this, &frmSlovicko::noveTvar);
    connect(m_cmdUpravit, &QPushButton::clicked, this, &frmSlovicko::upravitTvar);
    connect(m_cmdDel, &QPushButton::clicked, this, &frmSlovicko::odstranitTvar);
    connect(m_cmdVetyNove, &QPushButton::clicked, this, &frmSlovicko::noveVeta);
    connect(m_cmdUpravitVety, &QPushButton::clicked, this, &frmSlovicko::upravitVetu);
    connect(m_cmdVetyOdstranit, &QPushButton::clicked, this, &frmSlovicko::odstranitVetu);
}

// Rows follow every 480 twips: a box 315 high and a gap of 165.
void frmSlovicko::vytvorStrankuKatalog() {
    QWidget* s = m_stranky.nova(this, QStringLiteral("katalog"));
    // The position of an entry is its index, with "neurčeno" at 0 and "INTERMEDIATE" at 4. An
    // entry inserted in the middle would shift the index of those after it, so code that works
    // with the index depends on this order.
    m_cmbUroven =
        seznam(s, QStringLiteral("Úroveň:"), 0,
               {QStringLiteral("neurčeno"), QStringLiteral("STARTER"), QStringLiteral("ELEMENTARY"),
                QStringLiteral("PRE-INTERMEDIATE"), QStringLiteral("INTERMEDIATE"),
                QStringLiteral("UPPER-INTERMEDIATE"), QStringLiteral("ADVANCED"), QStringLiteral("SPECIAL")});
    // The same rule of order holds here: "podstatné jméno" has index 1 and "sloveso" index 5.
    m_cmbSlovniDruh = seznam(s, QStringLiteral("Slovní druh:"), 480,
                             {QStringLiteral("neurčeno"), QStringLiteral("podstatné jméno"),
                              QStringLiteral("přídavné jméno"), QStringLiteral("zájmeno"),
                              QStringLiteral("číslovka / determinátor"), QStringLiteral("sloveso"),
                              QStringLiteral("příslovce"), QStringLiteral("předložka"),
                              QStringLiteral("spojka"), QStringLiteral("částice")});
    // This list has no undetermined entry. Index 0 is "normální", which is also what the box shows
    // until something else is selected, because Qt selects the first entry added to an empty list
    // of this kind.
    m_cmbForma = seznam(s, QStringLiteral("Forma:"), 960,
                        {QStringLiteral("normální"), QStringLiteral("formální"), QStringLiteral("zastaralé"),
                         QStringLiteral("neformální / hovorové"), QStringLiteral("knižní / básnické"),
                         QStringLiteral("vulgární")});
    m_cmbAnglictina = seznam(s, QStringLiteral("Angličtina:"), 1440,
                             {QStringLiteral("neurčeno"), QStringLiteral("Br."), QStringLiteral("Am.")});
}

} // namespace windows
