/*
 * Collects the fields of a new word, creates it and passes its ID to the callback given by the
 * caller. Check boxes enable the optional entries and also decide where Enter goes next, which the
 * event filter on the entries handles. The last Enter or "Vytvořit" leads to vytvorit, which
 * builds a fresh C_slovicko from what the controls show and closes the dialog only if the word was
 * stored. Whichever way the dialog ends, done saves the state of the boxes as user settings for
 * the next time.
 */
#include "windows/lessons/frm_slovicko_pridat.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "platform/held_keys.h"
#include "ui/controls/button_w.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/preved_vyslovnost.h"
#include "windows/lessons/obrazek_vyslovnosti.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace windows {
namespace {

// The constructor reads these settings and done writes them under the same numbers; changing one
// would cut the user off from the choice already saved.
constexpr int kNastaveniCesky = 31, kNastaveniVyslovnost = 32, kNastaveniVysvetleni = 33,
              kNastaveniPridatDalsi = 34;
// Stands in the picture and recording boxes while no file is chosen. vytvorit passes the box's
// text on unchanged, so the word receives this text and not an empty string.
const QString kZadny = QStringLiteral("<none>");

QPushButton* male(QWidget* rodic, const QString& text, int vlevo, int nahore) {
    auto* b = new QPushButton(text, rodic);
    okna::umisti(*b, vlevo, nahore, 375, 375);
    return b;
}

} // namespace

frmSlovickoPridat::frmSlovickoPridat(PoVytvoreni poVytvoreni, QWidget* parent)
    : QDialog(parent), m_poVytvoreni(std::move(poVytvoreni)) {
    okna::pripravDialog(*this, QStringLiteral("Vytvořit nové slovíčko"), 5805, 7485, okna::Pozadi::Bile);
    okna::popisek(this, QStringLiteral("anglicky:"), 840, 360, 1620, 405, 14.25);
    okna::popisek(this, QStringLiteral("výslovnost:"), 840, 960, 1620, 405, 14.25);
    okna::popisek(this, QStringLiteral("česky:"), 840, 1920, 1620, 405, 14.25);
    okna::popisek(this, QStringLiteral("vysvětlení:"), 840, 2520, 1620, 405, 14.25);
    okna::popisek(this, QStringLiteral("obrázek:"), 840, 5040, 1620, 405, 14.25);
    okna::popisek(this, QStringLiteral("zvuk"), 840, 5640, 1620, 405, 14.25);
    // Made row by row, so Tab goes as the rows read: each box before its entry, then the picture's and the
    // recording's buttons, then "Vytvořit" and "Konec".
    m_check1 = zaskrtavatko(360);
    // The English box is fixed as checked because a word needs its English text: vytvorit creates
    // nothing without it.
    m_check1->setChecked(true);
    m_check1->setEnabled(false);
    m_txtAnglicky = pole(360);
    m_chcVyslovnost = zaskrtavatko(960);
    m_txtVyslovnost = pole(960);
    // Holds the converted pronunciation. vytvorit takes the code from this label, not from what
    // was typed.
    m_lblVyslovnost = okna::popisek(this, QString(), 2520, 1440, 975, 375, 12);
    m_picVyslovnost = new ObrazekVyslovnosti(this);
    okna::umisti(*m_picVyslovnost, 3720, 1440, 1695, 375);
    m_chcCesky = zaskrtavatko(1920);
    m_txtCesky = pole(1920);
    m_chcVysvetleni = zaskrtavatko(2520);
    m_txtVysvetleni = new QPlainTextEdit(this);
    m_txtVysvetleni->setFont(okna::pismo(12));
    m_txtVysvetleni->setTabChangesFocus(true);
    m_txtVysvetleni->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    okna::umisti(*m_txtVysvetleni, 2520, 2520, 3135, 2325);
    // This entry is not made by pole, so it needs the filter of its own. Without it Enter would
    // start a new line here instead of creating the word.
    m_txtVysvetleni->installEventFilter(this);
    platform::enterActs(*m_txtVysvetleni);
    m_txtObrazek = okna::policko(this, 2520, 5040, 2175, 375, false, 12);
    // The name cannot be typed; it changes only through the two buttons beside it.
    m_txtObrazek->setEnabled(false);
    m_txtObrazek->setText(kZadny);
    QPushButton* cmdObrazekAdd = male(this, QStringLiteral("..."), 4800, 5040);
    QPushButton* cmdObrazekDel = male(this, QStringLiteral("X"), 5280, 5040);
    m_txtZvuk = okna::policko(this, 2520, 5640, 2175, 375, false, 12);
    m_txtZvuk->setEnabled(false);
    m_txtZvuk->setText(kZadny);
    QPushButton* cmdZvukAdd = male(this, QStringLiteral("..."), 4800, 5640);
    QPushButton* cmdZvukDel = male(this, QStringLiteral("X"), 5280, 5640);
    m_chcPridatDalsi = zaskrtavatko(6360, QStringLiteral("Po vložení přidat další"));
    // Hidden but still loaded below and saved in done, so the user's stored choice survives.
    // Without the loading, each closing would overwrite it with false.
    m_chcPridatDalsi->hide();
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Vytvořit"), 2400, 6720);
    m_cmdKonec = okna::tlacitko(this, QStringLiteral("Konec"), 4080, 6720);
    // An Enter that no entry walks on (on a check box) creates the word, as the dialog's "Ok" would.
    okna::potvrzujeEnter(*m_cmdOk);

    const auto povol = [](QCheckBox* box, QWidget* pole) {
        connect(box, &QCheckBox::toggled, pole, &QWidget::setEnabled);
    };
    povol(m_chcCesky, m_txtCesky);
    povol(m_chcVyslovnost, m_txtVyslovnost);
    povol(m_chcVysvetleni, m_txtVysvetleni);
    const C_User& u = Uzivatel();
    m_chcCesky->setChecked(u.GetVlastnost(kNastaveniCesky).toBool());
    m_chcVyslovnost->setChecked(u.GetVlastnost(kNastaveniVyslovnost).toBool());
    m_chcVysvetleni->setChecked(u.GetVlastnost(kNastaveniVysvetleni).toBool());
    m_chcPridatDalsi->setChecked(u.GetVlastnost(kNastaveniPridatDalsi).toBool());
    // Set directly as well, because toggled is emitted only on a change. A box starts unchecked,
    // so a setting of false emits nothing and its entry would stay enabled.
    m_txtCesky->setEnabled(m_chcCesky->isChecked());
    m_txtVyslovnost->setEnabled(m_chcVyslovnost->isChecked());
    m_txtVysvetleni->setEnabled(m_chcVysvetleni->isChecked());

    // textChanged also fires when the program sets the text, so the label and the picture always
    // follow the entry.
    connect(m_txtVyslovnost, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_lblVyslovnost->setText(PrevedVyslovnost(text));
        m_picVyslovnost->setVyslovnost(m_lblVyslovnost->text());
    });
    connect(cmdObrazekAdd, &QPushButton::clicked, this, [this] {
        const QString nazev = slovicko().VyberObrazek();
        m_txtObrazek->setText(nazev.isEmpty() ? kZadny : nazev);
    });
    connect(cmdObrazekDel, &QPushButton::clicked, this, [this] { m_txtObrazek->setText(kZadny); });
    connect(cmdZvukAdd, &QPushButton::clicked, this, [this] {
        const QString nazev = slovicko().VyberZvuk();
        m_txtZvuk->setText(nazev.isEmpty() ? kZadny : nazev);
    });
    connect(cmdZvukDel, &QPushButton::clicked, this, [this] { m_txtZvuk->setText(kZadny); });
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmSlovickoPridat::vytvorit);
    connect(m_cmdKonec, &controls::ButtonW::Click, this, &QDialog::reject);
    // The dialog is for the English word: the user types it at once, after the text it was given.
    okna::prvniFokusZaTextem(*m_txtAnglicky);
}

// Defined here, where C_slovicko is a complete type, which destroying the owned word requires.
frmSlovickoPridat::~frmSlovickoPridat() = default;

QCheckBox* frmSlovickoPridat::zaskrtavatko(int nahore, const QString& text) {
    auto* box = new QCheckBox(text, this);
    box->setFont(okna::pismo(9.75));
    // The box sits 60 below the top of its row, roughly in the middle of a 405 high entry: row 960
    // puts it at 1020. Without a caption it is 300 wide and ends at 780, before the row's label at
    // 840.
    okna::umisti(*box, 480, nahore + 60, text.isEmpty() ? 300 : 3000, 300);
    return box;
}

QLineEdit* frmSlovickoPridat::pole(int nahore) {
    QLineEdit* e = okna::policko(this, 2520, nahore, 3135, 405, false, 12);
    // Each entry made here reports its keys to eventFilter; without this Enter would not walk on
    // from it.
    e->installEventFilter(this);
    return e;
}

// Makes the word on first use. The reference is good only until vytvorit replaces the object, so
// it must not be kept.
C_slovicko& frmSlovickoPridat::slovicko() {
    if (!m_slovicko)
        m_slovicko = std::make_unique<C_slovicko>();
    return *m_slovicko;
}

void frmSlovickoPridat::Anglicky(const QString& text) {
    m_txtAnglicky->setText(text);
}

// Works with the Czech box unchecked too: a disabled entry still takes text set by the program.
void frmSlovickoPridat::Cesky(const QString& text) {
    m_txtCesky->setText(text);
}

bool frmSlovickoPridat::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(event)->key();
        // Covers the main Enter and the one on the keypad. Returning true ends the event here, so
        // the dialog does not also press its default button and the explanation gets no line
        // break.
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            enter(watched);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Enter goes on to the next entry its box allows; where none is left it creates the word. From the English
// entry with no box checked it goes nowhere and creates the word as well.
void frmSlovickoPridat::enter(QObject* odkud) {
    // Lists the entries that follow the current one, in the order of the rows. It stays empty for
    // the explanation, the last entry, so Enter there creates the word.
    QList<QPair<QCheckBox*, QWidget*>> dalsi;
    if (odkud == m_txtAnglicky)
        dalsi = {
            {m_chcVyslovnost, m_txtVyslovnost}, {m_chcCesky, m_txtCesky}, {m_chcVysvetleni, m_txtVysvetleni}};
    else if (odkud == m_txtVyslovnost)
        dalsi = {{m_chcCesky, m_txtCesky}, {m_chcVysvetleni, m_txtVysvetleni}};
    else if (odkud == m_txtCesky)
        dalsi = {{m_chcVysvetleni, m_txtVysvetleni}};
    for (const auto& [box, pole] : dalsi) {
        // The first checked box wins: from the English entry with the pronunciation off and Czech
        // on, the focus goes to the Czech entry.
        if (box->isChecked()) {
            pole->setFocus();
            return;
        }
    }
    vytvorit();
}

void frmSlovickoPridat::vytvorit() {
    // Each attempt starts with a new object, so nothing is left in it from choosing files or from
    // a store that failed. The chosen names are not lost, as they are read from the boxes below.
    m_slovicko = std::make_unique<C_slovicko>();
    if (m_txtAnglicky->text().isEmpty())
        return;
    C_slovicko& s = *m_slovicko;
    s.SetAnglicky(m_txtAnglicky->text());
    s.SetVyslovnost(m_lblVyslovnost->text());
    s.SetCesky(m_txtCesky->text());
    s.SetVysvetleni(m_txtVysvetleni->toPlainText());
    s.SetObrazekStr(m_txtObrazek->text());
    s.SetZvukStr(m_txtZvuk->text());
    // A word that could not be stored leaves the dialog open with what the user typed.
    if (!s.Uloz())
        return;
    // The ID is read after the store has succeeded. The callback runs before accept(), so the
    // dialog is still open while it works.
    m_poVytvoreni(s.ID());
    accept();
}

// QDialog leads both accept() and reject() through here, so the boxes are remembered after "Konec"
// or Esc too. The base call comes last, as it is what closes the dialog and reports the result.
void frmSlovickoPridat::done(int vysledek) {
    C_User& u = Uzivatel();
    u.SetVlastnost(kNastaveniCesky, 0, m_chcCesky->isChecked(), true);
    u.SetVlastnost(kNastaveniVyslovnost, 0, m_chcVyslovnost->isChecked(), true);
    u.SetVlastnost(kNastaveniVysvetleni, 0, m_chcVysvetleni->isChecked(), true);
    u.SetVlastnost(kNastaveniPridatDalsi, 0, m_chcPridatDalsi->isChecked(), true);
    QDialog::done(vysledek);
}

} // namespace windows
