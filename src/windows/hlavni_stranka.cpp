/*
 * Opens the frame's main pages by number and switches between them. The menu, the Ctrl+PgUp and
 * Ctrl+PgDn shortcuts and the Alt digits all end in menuClick, which closes the page left and has
 * OtevriStranku make the next one. OtevriStranku hands the new page the running test and only then
 * calls Zobraz, which loads and shows it. A page without a test stays where it is, because
 * menuClick has nothing to hand on.
 */
#include "windows/hlavni_stranka.h"

#include "core/c_user.h"
#include "platform/digit_keys.h"
#include "ui/skin/c_skiny.h"
#include "windows/aktivace_formulare.h"
#include "windows/frm_hry.h"
#include "windows/lessons/frm_slovnicek.h"
#include "windows/lessons/frm_vyber_skupiny.h"
#include "windows/statistics/frm_generator.h"
#include "windows/statistics/frm_statistka.h"
#include "windows/statistics/frm_statistka_souhrn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <array>
#include <functional>

namespace windows {
namespace {

struct Popis {
    const char* jmeno;
    const char* titulek;
};

// The index is the page number, so the order has to agree with the cases in OtevriStranku: entry
// 3, "Revize", belongs to frmStatistka.
constexpr std::array<Popis, kPocetHlavnichStranek> kStranky{{
    {"frmVyberSkupiny", "Výběr lekce"},
    {"frmGenerator", "Generování lekce"},
    {"frmStatistkaSouhrn", "Statistika"},
    {"frmStatistka", "Revize"},
    {"frmSlovnicek", "Slovníček"},
    {"frmHry", "Hry"},
}};

// The menu is as high as the skin's menu picture; without a skin, or with a picture of no height,
// it is 30 pixels high, so it never collapses to nothing.
int vyskaMenu() {
    const C_Skiny* skin = Skiny();
    const int vyska = skin ? skin->MenuBackGround().height() : 0;
    return vyska > 0 ? vyska : 30;
}

bool jeCisloStranky(int cislo) {
    return cislo >= 0 && cislo < kPocetHlavnichStranek;
}

void klavesa(QWidget& stranka, QKeySequence klavesy, std::function<void()> akce) {
    auto* zkratka = new QShortcut(klavesy, &stranka);
    // The shortcut answers only while the focus is in this page, so another page or window with
    // the same keys does not compete for them.
    zkratka->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(zkratka, &QShortcut::activated, &stranka, std::move(akce));
}

// Alt with a key of the main row's digits 1 to 7 picks the menu's entry, on the same keys whatever the
// layout: a shortcut would miss Alt+ž, the key of 6 on the Czech layout. It takes the key before the
// control with the focus, which would type "ž" into a text box.
class AltCislice final : public QObject {
public:
    AltCislice(QWidget& stranka, std::function<void(int)> akce)
        : QObject(&stranka), m_stranka(stranka), m_akce(std::move(akce)) {
        // The filter sits on the whole application to see a key before the focused control does.
        // Qt drops it when this object goes with its parent, the page.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Key presses also pass through objects that are not widgets, such as the native window,
        // and those must not reach the cast below.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // isAncestorOf is false for a widget in another window, so a dialog opened over the page
        // keeps its Alt digits.
        if (widget != &m_stranka && !m_stranka.isAncestorOf(widget))
            return false;
        const auto* klavesa = static_cast<QKeyEvent*>(event);
        // Alt has to be the only one of these three held. AltGr, which Windows reports as
        // Ctrl+Alt, therefore still types its character.
        if ((klavesa->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) !=
            Qt::AltModifier)
            return false;
        const int cislice = platform::digitOfKey(*klavesa);
        if (cislice < 1 || cislice > kPolozkaNastaveni + 1)
            return false;
        // Digits count from 1 and menu entries from 0: Alt+1 gives entry 0, Alt+7 gives entry 6,
        // the settings.
        m_akce(cislice - 1);
        return true;
    }

private:
    QWidget& m_stranka;
    std::function<void(int)> m_akce;
};

} // namespace

QString jmenoStranky(int cislo) {
    return jeCisloStranky(cislo) ? QString::fromUtf8(kStranky[static_cast<size_t>(cislo)].jmeno) : QString();
}

QString titulekStranky(int cislo) {
    return jeCisloStranky(cislo) ? QString::fromUtf8(kStranky[static_cast<size_t>(cislo)].titulek)
                                 : QString();
}

HlavniStranka::HlavniStranka(int cislo)
    : Stranka(jmenoStranky(cislo), titulekStranky(cislo)), m_cislo(cislo), m_menu(this) {
    m_menu.setObjectName(QStringLiteral("Menu1"));
    connect(&m_menu, &controls::qMenu::Click, this, &HlavniStranka::menuClick);
    klavesa(*this, QKeySequence(Qt::CTRL | Qt::Key_PageDown),
            [this] { menuClick((m_cislo + 1) % kPocetHlavnichStranek); });
    // Adding the page count first keeps the dividend from going negative: page 0 gives (0 + 6 - 1)
    // % 6 = 5, the last page, where -1 % 6 would be -1.
    klavesa(*this, QKeySequence(Qt::CTRL | Qt::Key_PageUp),
            [this] { menuClick((m_cislo + kPocetHlavnichStranek - 1) % kPocetHlavnichStranek); });
    new AltCislice(*this, [this](int polozka) { menuClick(polozka); });
}

void HlavniStranka::Zobraz() {
    Main_hlavni::AktivujFormular(*this);
    Nacti();
    Uzivatel().SetVlastnost(10, 1, m_cislo, true);
    m_menu.ZmenVybranou(static_cast<int16_t>(m_cislo));
    show();
    // Without this the frame would give the focus to the first control that takes it, whatever the page.
    if (QWidget* prvni = prvniPrvek())
        prvni->setFocus(Qt::OtherFocusReason);
}

void HlavniStranka::resizeEvent(QResizeEvent*) {
    m_menu.setGeometry(0, 0, width(), vyskaMenu());
    m_menu.Refresh();
}

void HlavniStranka::menuClick(int index) {
    if (index == m_cislo)
        return;
    if (index == kPolozkaNastaveni) {
        Uzivatel().Nastaveni();
        return;
    }
    if (!jeCisloStranky(index) || !m_zkouseni)
        return;
    // Taken before close(), so that opening the next page reads nothing from the page being
    // closed.
    C_zkouseni& zkouseni = *m_zkouseni;
    // The page left and the page loaded store their settings together: one wait for the disk per switch.
    Uzivatel().UlozNastaveniAkce([&] {
        close();
        OtevriStranku(index, zkouseni);
    });
}

HlavniStranka* OtevriStranku(int cislo, C_zkouseni& zkouseni) {
    if (!jeCisloStranky(cislo))
        return nullptr;
    HlavniStranka* stranka = nullptr;
    switch (cislo) {
    case 0:
        stranka = new frmVyberSkupiny;
        break;
    case 1:
        stranka = new frmGenerator;
        break;
    case 2:
        stranka = new frmStatistkaSouhrn;
        break;
    case 3:
        stranka = new frmStatistka;
        break;
    case 4:
        stranka = new frmSlovnicek;
        break;
    case 5:
        stranka = new frmHry;
        break;
    // Not reached while pages 0 to 5 have their cases; a page added to the count without a case
    // here would get the plain page.
    default:
        stranka = new HlavniStranka(cislo);
        break;
    }
    // Has to come before Zobraz, whose call of Nacti may already need the test.
    stranka->Zkouseni(zkouseni);
    stranka->Zobraz();
    return stranka;
}

} // namespace windows
