/*
 * Builds the modal dialog that closes a test, fills it from the running test and carries out the
 * chosen way on. The constructor lays out fixed controls with placeholder texts; setZkouseni then
 * replaces the texts and decides which title and panel show. The buttons only record a choice and
 * close the dialog. ZobrazKonecZkouseni runs the sequence of fill, show and act, and it alone
 * changes the test or calls the test window, after the modal loop has ended.
 */
#include "windows/testing/frm_zkouseni_konec.h"

#include "core/c_user.h"
#include "core/db_init.h"
#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "platform/numerics.h"
#include "ui/controls/button_w.h"
#include "windows/statistics/slovicka_graf.h"

#include <QLabel>

namespace windows {

namespace {

// Sizes and positions share one layout unit, while font sizes are passed separately. The panels
// get 6165 - 2 * 120 = 5925 units of width.
constexpr int kSirka = 6165;
constexpr int kVyska = 6735;
constexpr int kOkraj = 120;
constexpr int kSirkaPanelu = kSirka - 2 * kOkraj;
constexpr int kSirkaTextuPanelu = 3960;
// Colours are written blue, green, red from the high byte down: 0x0040C0 is blue 00, green 40, red
// C0, which gives orange.
constexpr uint32_t kZelena = 0x00C000;
constexpr uint32_t kOranzova = 0x0040C0;

// Edits a copy of the label's palette so that its other roles stay as they were. Without a colour
// the text is set to black explicitly, so a colour from an earlier fill can't remain.
void obarvi(QLabel& l, std::optional<uint32_t> bgr) {
    QPalette paleta = l.palette();
    paleta.setColor(QPalette::WindowText, bgr ? platform::colorFromBgr(*bgr) : QColor(Qt::black));
    l.setPalette(paleta);
}

// Both titles are created in the same rectangle and start hidden; setZkouseni must show exactly
// one, or they would overlap.
QLabel* nadpis(QWidget* rodic, const QString& text, uint32_t barva) {
    QLabel* l = okna::popisek(rodic, text, 0, 240, kSirka, 600, 20.25);
    l->setFont(okna::pismo(20.25, true));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    obarvi(*l, barva);
    l->hide();
    return l;
}

// A caption at the right and its value beside it, one row of the counts.
QLabel* pocitadlo(QWidget* rodic, const QString& popisek, int radek) {
    // Rows are 360 apart and 330 high: row 4 starts at 960 + 4 * 360 = 2400 and ends at 2730,
    // above the first panel at 3360.
    const int nahore = 960 + radek * 360;
    QLabel* l = okna::popisek(rodic, popisek, 2760, nahore, 2280, 330, 12);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* hodnota = okna::popisek(rodic, QStringLiteral("?"), 5100, nahore, 960, 330, 12);
    hodnota->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return hodnota;
}

// A panel of the lower half: a bold title, a short text and the push button at the right.
controls::ButtonW* panel(QWidget* panel, const QString& titulek, const QString& text,
                         const QString& tlacitko) {
    QLabel* t = okna::popisek(panel, titulek, 0, 0, kSirkaTextuPanelu + 480, 360, 14.25);
    t->setFont(okna::pismo(14.25, true));
    QLabel* popis = okna::popisek(panel, text, 0, 390, kSirkaTextuPanelu, 600, 8.25);
    popis->setWordWrap(true);
    popis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The button starts at 5925 - 1575 = 4350, which leaves 390 units between it and the wrapped
    // text ending at 3960.
    return okna::tlacitko(panel, tlacitko, kSirkaPanelu - 1575, 240);
}

QWidget* novyPanel(QWidget* rodic, int nahore, int vyska) {
    auto* p = new QWidget(rodic);
    okna::umisti(*p, kOkraj, nahore, kSirkaPanelu, vyska);
    return p;
}

} // namespace

frmZkouseniKonec::frmZkouseniKonec(QWidget* parent) : QDialog(parent) {
    okna::pripravDialog(*this, QStringLiteral("Ukončení zkoušení..."), kSirka, kVyska, okna::Pozadi::Bile);
    setObjectName(QStringLiteral("frmZkouseniKonec"));
    m_lblDokonceno = nadpis(this, QStringLiteral("Zkoušení je dokončeno"), kZelena);
    m_lblPredcasne = nadpis(this, QStringLiteral("Zkoušení NENÍ dokončeno"), kOranzova);

    m_lblZnamka = okna::popisek(this, QStringLiteral("100%"), 120, 960, 2535, 1695, 48);
    m_lblZnamka->setFont(okna::pismo(48, true));
    m_lblZnamka->setAlignment(Qt::AlignCenter);

    m_lblCelkem = pocitadlo(this, QStringLiteral("celkem:"), 0);
    m_lblVyrazeno = pocitadlo(this, QStringLiteral("vyřazeno:"), 1);
    m_lblNevyzkouseno = pocitadlo(this, QStringLiteral("nevyzkoušeno:"), 2);
    m_lblSpravne = pocitadlo(this, QStringLiteral("správně:"), 3);
    m_lblBezChyby = pocitadlo(this, QStringLiteral("správně a bez chyby:"), 4);

    // Only this panel is kept in a member, because only it is hidden later. The panels have fixed
    // tops, so hiding it leaves its space empty and moves nothing: it ends at 4560 and the next
    // begins at 4680.
    m_picPokracovat = novyPanel(this, 3360, 1200);
    m_cmdPokracovat = panel(m_picPokracovat, QStringLiteral("Pokračovat ve zkoušení:"),
                            QStringLiteral("program bude pokračovat ve zkoušení bez jakékoliv změny"),
                            QStringLiteral("Pokračovat >"));
    m_cmdRestartovat =
        panel(novyPanel(this, 4680, 1020), QStringLiteral("Restart zkoušení"),
              QStringLiteral("restartuje zkoušení, umožní vybraná slovíčka začít zkoušet znovu "
                             "s jiným nastavením zkoušení"),
              QStringLiteral("Restartovat >"));
    m_cmdUkoncit = panel(novyPanel(this, 5760, 915), QStringLiteral("Ukončit zkoušení"),
                         QStringLiteral("zobrazí dialog pro výběr slovíček a umožní zkoušet jiná slovíčka od "
                                        "začátku"),
                         QStringLiteral("Ukončit >"));
    m_slovickaGraf = new SlovickaGraf(this);
    m_slovickaGraf->hide();
    m_slovickaGrafChyb = new SlovickaGrafChyb(this);
    m_slovickaGrafChyb->hide();
    connect(m_cmdPokracovat, &controls::ButtonW::Click, this, [this] { zvol(Akce::Pokracovat); });
    connect(m_cmdRestartovat, &controls::ButtonW::Click, this, [this] { zvol(Akce::Restartovat); });
    connect(m_cmdUkoncit, &controls::ButtonW::Click, this, [this] { zvol(Akce::Ukoncit); });
}

// Keeps a pointer without taking ownership, so the test must outlive its use here. The figures are
// read once; a later change in the test shows only after another call.
void frmZkouseniKonec::setZkouseni(C_zkouseni& zkouseni) {
    m_zkouseni = &zkouseni;
    const bool konec = zkouseni.JeKonec();
    m_lblDokonceno->setVisible(konec);
    m_lblPredcasne->setVisible(!konec);
    // A finished test has no word to continue with, so only restart and finish are offered.
    // Closing by Esc still leaves the choice at Pokracovat.
    m_picPokracovat->setVisible(!konec);

    m_lblCelkem->setText(QString::number(zkouseni.CountMuze()));
    m_lblNevyzkouseno->setText(QString::number(zkouseni.CountNevyzkouseno()));
    m_lblSpravne->setText(QString::number(zkouseni.CountSpravne()));
    m_lblBezChyby->setText(QString::number(zkouseni.CountSpravneBezChyb()));
    m_lblVyrazeno->setText(QString::number(zkouseni.CountVyrazeno()));

    m_lblZnamka->setText(zkouseni.TextZnamky());
    obarvi(*m_lblZnamka, zkouseni.BarvaZnamky());
}

// Stores the choice before accept() ends the modal loop, since the caller reads akce() and ignores
// the result of exec().
void frmZkouseniKonec::zvol(Akce akce) {
    m_akce = akce;
    accept();
}

// The dialog lives on the stack until this function returns, so it still exists, though closed,
// while the action runs. A restart that finds no word can therefore open a second dialog from
// inside this call.
void ZobrazKonecZkouseni(C_zkouseni& zkouseni, TestoveOkno* okno) {
    frmZkouseniKonec dialog(okna::vlastnik());
    dialog.setZkouseni(zkouseni);
    dialog.exec();
    switch (dialog.akce()) {
    case frmZkouseniKonec::Akce::Pokracovat:
        if (okno)
            okno->ZapniHodiny();
        break;
    case frmZkouseniKonec::Akce::Restartovat:
        if (okno)
            okno->ZapniHodiny();
        zkouseni.SpustZkouseni(false);
        // Must follow SpustZkouseni, so that the word asked comes from the restarted test.
        if (okno)
            okno->ZobrazSlovicko();
        break;
    case frmZkouseniKonec::Akce::Ukoncit:
        // The widget is deleted later, not here, so a window handler that opened this dialog can
        // still return through a living object.
        if (okno)
            okno->Uvolni();
        zkouseni.clear();
        zkouseni.KonecZkouseni();
        break;
    }
}

} // namespace windows
