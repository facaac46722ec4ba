/*
 * Collects the word and the time limit for one game and writes them into the controller it was
 * given. Typing, the random word and the challenge all end in the text box, whose changes run
 * ZmenaSlova to look up the record for that word. Ok checks the word once more before it accepts,
 * so the controller may already hold a word while the dialog is still open.
 */
#include "games/windows/frm_hry_krabice_nastaveni.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "games/c_hry_cojevkrabici.h"
#include "games/windows/herni_dialog.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "ui/skin/c_skiny.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace games {

namespace {

constexpr int kSirka = 6810, kVyska = 6480;
constexpr int kVlevo = 1560, kSirkaPole = 3015;
constexpr int kVpravo = 5040;
// The list is built with this number and Ok stores the chosen index under it, so both uses must
// keep the same one.
constexpr int kNastaveniLimitu = 49;

} // namespace

frmHryKrabiceNastaveni::frmHryKrabiceNastaveni(c_hry_cojevkrabici& krabice, QWidget* parent)
    : QDialog(parent), m_krabice(krabice) {
    const C_Skiny* skin = Skiny();
    pripravHerniOkno(*this, QStringLiteral("Zuvu'd er o Rizo? - nastavení"), kSirka, kVyska,
                     skin ? skin->GameWhatIsInTheWord() : QImage());
    m_krabice.setSlovo({});

    okna::popisek(this, QStringLiteral("Slovo"), kVlevo, 2280, kSirkaPole, 375, 14.25);
    m_txtSlovo = okna::policko(this, kVlevo, 2700, kSirkaPole, 495, false, 15.75);
    m_cmdNahodne = okna::tlacitko(this, QStringLiteral("Náhodně"), kVpravo, 2640);

    okna::popisek(this, QStringLiteral("Časový limit:"), kVlevo, 3540, 1500, 255);
    m_cmbCas = seznamNastaveni(this,
                               {QStringLiteral("žádný"), QStringLiteral("1 minuta"), QStringLiteral("2 minuty"),
                                QStringLiteral("5 minut")},
                               kNastaveniLimitu, kVlevo + 1500, 3480, kSirkaPole - 1500);

    okna::popisek(this, QStringLiteral("Nejvyšší skóre: "), kVlevo, 4260, 1500, 255);
    m_lblStatus = okna::popisek(this, QStringLiteral("0"), kVlevo + 1500, 4200, 1500, 375, 12);
    m_cmdVyzva = okna::tlacitko(this, QStringLiteral("Výzva"), kVpravo, 4920);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), kVpravo, 5760);

    connect(m_txtSlovo, &QLineEdit::textChanged, this, &frmHryKrabiceNastaveni::ZmenaSlova);
    okna::enterProchazi({m_txtSlovo, m_cmdOk});
    connect(m_cmdNahodne, &controls::ButtonW::Click, this, &frmHryKrabiceNastaveni::Nahodne);
    connect(m_cmdVyzva, &controls::ButtonW::Click, this, &frmHryKrabiceNastaveni::Vyzva);
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmHryKrabiceNastaveni::Ok);
}

// Puts the word into the controller first, since NactiRekord works on the controller's word. A
// text that is too short only clears the score: after one letter is deleted from a word of the
// shortest length, the controller still holds that word.
void frmHryKrabiceNastaveni::ZmenaSlova(const QString& text) {
    if (text.size() < c_hry_cojevkrabici::kNejkratsi) {
        m_lblStatus->clear();
        return;
    }
    m_krabice.setSlovo(text);
    m_krabice.NactiRekord();
    m_lblStatus->setText(QString::number(m_krabice.RekordPocet()));
}

void frmHryKrabiceNastaveni::Nahodne() {
    const QString slovo = c_hry_cojevkrabici::NahodneSlovo();
    // An empty result leaves what the player has typed.
    if (!slovo.isEmpty())
        m_txtSlovo->setText(slovo);
}

void frmHryKrabiceNastaveni::Vyzva() {
    if (!m_krabice.PripravVyzvu())
        return;
    const QString slovo = m_krabice.Slovo();
    m_txtSlovo->setText(slovo);
    // Called directly because setText emits nothing when the box already held this very word, and
    // the record would then not be looked up.
    ZmenaSlova(slovo);
}

void frmHryKrabiceNastaveni::Ok() {
    const int index = m_cmbCas->currentIndex();
    m_krabice.setPocetSekund(c_hry_cojevkrabici::SekundyLimitu(index));
    // The limit is stored before the word is checked, so it is remembered even when the word is
    // refused.
    Uzivatel().SetVlastnost(kNastaveniLimitu, 1, index, true);
    const QString slovo = m_txtSlovo->text();
    // The check returns the reason for a refusal; an empty text means the word is accepted. After
    // a refusal the dialog stays open.
    const QString proc = c_hry_cojevkrabici::KontrolaSlova(slovo);
    if (!proc.isEmpty()) {
        platform::inform(proc);
        return;
    }
    m_krabice.setSlovo(slovo);
    accept();
}

void frmHryKrabiceNastaveni::closeEvent(QCloseEvent* event) {
    // Only the close box and the window menu get here: no game starts.
    m_krabice.setSlovo({});
    QDialog::closeEvent(event);
}

} // namespace games
