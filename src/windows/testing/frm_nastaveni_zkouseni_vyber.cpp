/*
 * Builds the modal chooser and turns a button press or a row started in a list into a VolbaTypu.
 * Two panels share the same top left corner, one with the test types and one with the games, and
 * the two switch buttons hide one as they show the other. Starting from either panel, or from the
 * settings dialog opened by edituj, ends in zvol. That method alone asks the engine, stores the
 * choice and closes the window, so a cancelled dialog returns m_volba as it was initialised.
 */
#include "windows/testing/frm_nastaveni_zkouseni_vyber.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "learning/c_zkouseni_kolekce.h"
#include "learning/typy_zkouseni_v_prehledu.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "ui/list/c_slepy_seznam.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <QLabel>

namespace windows {
namespace {

constexpr int kRadekTlacitek = 5040;

// One row of the games list. The icon number is looked up in the skin for both picture sizes, and
// zpusob is what zvol receives when the row is started.
struct Hra {
    const char* nazev;
    const char* popis;
    int16_t ikona;
    int32_t zpusob;
};

// The games the chooser offers beside the test types.
constexpr Hra kHry[] = {
    {"X-Word", "Křížovky pro procvičení a zopakování slovní zásoby.", 33, C_zkouseni::kKrizovka},
    {"Hangman", "Hádejte písmenka a unikněte šibenici.", 34, C_zkouseni::kObesenec},
};

QWidget* panel(QWidget* rodic, int vlevo, int nahore, int sirka, int vyska) {
    auto* p = new QWidget(rodic);
    okna::umisti(*p, vlevo, nahore, sirka, vyska);
    return p;
}

} // namespace

// The result of exec is not needed: m_volba changes only when a choice is accepted, so the
// returned value itself tells a choice from a cancel.
VolbaTypu frmNastaveniZkouseniVyber::VyberTypZkouseni(C_zkouseni& zkouseni, C_zkouseni_kolekce& typy,
                                                      int predvybrany, bool, bool ZobrazitHry) {
    frmNastaveniZkouseniVyber okno(zkouseni, typy, predvybrany, ZobrazitHry, okna::vlastnik());
    okno.exec();
    return okno.volba();
}

// The two lists get raw pointers to m_zdrojTypu and m_hry, which the dialog owns. The panels must
// be built before the lists are filled, and the games are added in the order of kHry because
// spustitHru uses the row number as an index into it.
frmNastaveniZkouseniVyber::frmNastaveniZkouseniVyber(C_zkouseni& zkouseni, C_zkouseni_kolekce& typy,
                                                     int predvybrany, bool ZobrazitHry, QWidget* parent)
    : QDialog(parent), m_zkouseni(zkouseni), m_typy(typy), m_zdrojTypu(std::make_unique<TypyZkouseniVPrehledu>(typy)),
      m_hry(std::make_unique<c_slepySeznam>()) {
    setObjectName(QStringLiteral("frmNastaveniZkouseniVyber"));
    okna::pripravDialog(*this, QStringLiteral("Vyberte typ zkoušení"), 8685, 7605, okna::Pozadi::Skin, false);
    vytvorInformace();
    vytvorPanely();
    m_cmdHry->setVisible(ZobrazitHry);

    const C_Skiny* skin = Skiny();
    for (const Hra& hra : kHry)
        m_hry->Add(QString::fromUtf8(hra.nazev), QString::fromUtf8(hra.popis), {}, {}, {}, {}, {},
                   skin ? skin->RibbonButtonObrM(hra.ikona) : QImage(),
                   skin ? skin->RibbonButtonObr(hra.ikona) : QImage());
    m_prehled2->FormatovaniSlupce().NactiVypisHer();
    m_prehled2->Seznam(m_hry.get());
    m_prehled2->ZobrazPrehled(0);

    const C_slovicko_kolekce& slovicka = zkouseni.Kolekce_slovicek();
    m_lblCelkem->setText(QString::number(slovicka.Count()));
    m_lblObrazek->setText(QString::number(slovicka.CountObrazek()));
    m_lblVysvetleni->setText(QString::number(slovicka.CountVysvetleni()));
    m_lblNahravka->setText(QString::number(slovicka.CountZvuk()));
    m_prehled1->FormatovaniSlupce().NactiVypisZkouseni();
    m_prehled1->Seznam(m_zdrojTypu.get());
    m_prehled1->ZobrazPrehled(predvybrany);
}

// Defined here because the header only forward-declares the types held by the unique pointers, and
// deleting them needs the full types.
frmNastaveniZkouseniVyber::~frmNastaveniZkouseniVyber() = default;

void frmNastaveniZkouseniVyber::vytvorInformace() {
    QWidget* info = panel(this, 120, 120, 8295, 1455);
    info->setObjectName(QStringLiteral("picVybranaSlovicka"));
    okna::popisek(info, QStringLiteral("Informace o vybraných slovíčkách"), 120, 60, 8055, 540)
        ->setFont(okna::pismo(20.25, true));
    // Makes a caption and, 1740 twips to its right, a bold value label, which it returns. A
    // caption at 240 thus has its number at 1980.
    const auto par = [info](const QString& text, int vlevo, int nahore) {
        okna::popisek(info, text, vlevo, nahore, 1695, 255);
        QLabel* hodnota = okna::popisek(info, QString(), vlevo + 1740, nahore, 1200, 255);
        hodnota->setFont(okna::pismo(9.75, true));
        return hodnota;
    };
    m_lblCelkem = par(QStringLiteral("celkem slovíček: "), 240, 780);
    m_lblVysvetleni = par(QStringLiteral("s vysvětlením:"), 4320, 780);
    m_lblObrazek = par(QStringLiteral("s obrázkem"), 240, 1080);
    m_lblNahravka = par(QStringLiteral("s nahrávkou:"), 4320, 1080);
}

void frmNastaveniZkouseniVyber::vytvorPanely() {
    m_picture2 = panel(this, 240, 1800, 8775, 6015);
    m_prehled1 = new Prehled(m_picture2);
    okna::umisti(*m_prehled1, 0, 0, 8265, 4935);
    m_cmdHry = okna::tlacitko(m_picture2, QStringLiteral("Hry"), 0, kRadekTlacitek);
    // "Spustit zkoušení" is wider than the usual 1575 twips so that its caption fits on one line; it keeps
    // its right edge, and "Nastavit" moves left with it.
    m_cmdEdituj = okna::tlacitko(m_picture2, QStringLiteral("Nastavit"), 4845, kRadekTlacitek);
    // The right edge is 6525 + 1770 = 8295, the same as that of "Spustit hru" at 6720 + 1575, so
    // the start button ends at the same place on both panels.
    m_cmdPotvrdit =
        okna::tlacitko(m_picture2, QStringLiteral("Spustit zkoušení"), 6525, kRadekTlacitek, 1770);

    m_picture1 = panel(this, 240, 1800, 8775, 6615);
    m_prehled2 = new Prehled(m_picture1);
    okna::umisti(*m_prehled2, 0, 0, 8265, 4935);
    m_cmdZkouseni = okna::tlacitko(m_picture1, QStringLiteral("Zkoušení"), 0, kRadekTlacitek);
    m_cmdHrySpustit = okna::tlacitko(m_picture1, QStringLiteral("Spustit hru"), 6720, kRadekTlacitek);
    m_picture1->hide();

    // The button and the list's own start signal share one handler, so both ways of starting meet
    // the same checks.
    connect(m_cmdPotvrdit, &controls::ButtonW::Click, this, &frmNastaveniZkouseniVyber::potvrdit);
    connect(m_prehled1, &Prehled::Spusteni, this, &frmNastaveniZkouseniVyber::potvrdit);
    connect(m_cmdEdituj, &controls::ButtonW::Click, this, &frmNastaveniZkouseniVyber::edituj);
    connect(m_cmdHrySpustit, &controls::ButtonW::Click, this, &frmNastaveniZkouseniVyber::spustitHru);
    connect(m_prehled2, &Prehled::Spusteni, this, &frmNastaveniZkouseniVyber::spustitHru);
    // The button pressed hides with its panel; the focus goes on to the list of the panel shown.
    connect(m_cmdHry, &controls::ButtonW::Click, this, [this] {
        m_picture2->hide();
        m_picture1->show();
        m_prehled2->setFocus();
    });
    connect(m_cmdZkouseni, &controls::ButtonW::Click, this, [this] {
        m_picture1->hide();
        m_picture2->show();
        m_prehled1->setFocus();
    });
}

void frmNastaveniZkouseniVyber::potvrdit() {
    zvol(C_zkouseni::kTest, m_prehled1->ListIndex());
}

// Edits the type in the current row and starts it if the settings dialog asked for that. Without a
// type in the row nothing happens.
void frmNastaveniZkouseniVyber::edituj() {
    const int index = m_prehled1->ListIndex();
    C_zkouseni* typ = m_typy.Item(index);
    if (!typ)
        return;
    const bool spustit = typ->Nastav();
    // The row is drawn again before the start is tried, because a name or description may have
    // changed and zvol may refuse and leave the chooser open.
    m_prehled1->ZobrazPrehled(index);
    if (spustit)
        zvol(C_zkouseni::kTest, index);
}

void frmNastaveniZkouseniVyber::spustitHru() {
    const int radek = m_prehled2->ListIndex();
    // The row can be -1 when nothing is selected, so both ends are checked before the table is
    // read. A game has no test type, hence the index -1.
    if (radek >= 0 && radek < static_cast<int>(std::size(kHry)))
        zvol(kHry[radek].zpusob, -1);
}

// For a test the index must lead to a type, otherwise the call does nothing. For a game typ stays
// null and the engine judges by the kind alone.
void frmNastaveniZkouseniVyber::zvol(int32_t ZpusobNalozeni, int index) {
    C_zkouseni* typ = nullptr;
    if (ZpusobNalozeni == C_zkouseni::kTest) {
        typ = m_typy.Item(index);
        if (!typ)
            return;
    }
    // An empty text means the choice is accepted. The check comes before m_volba is written, so a
    // refused choice leaves no trace in the result if the user then cancels.
    if (const QString duvod = m_zkouseni.ProcOdmitnout(ZpusobNalozeni, typ); !duvod.isEmpty()) {
        platform::inform(duvod);
        return;
    }
    m_volba = {ZpusobNalozeni, index};
    accept();
}

} // namespace windows
