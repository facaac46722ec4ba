/*
 * Builds a modal window that lists the words of a test in a fixed-width font and lets three scroll
 * bars drive a slider. The constructor creates and places the controls and fills the list once;
 * nothing refills it while the window is open. PrehledZkouseni keeps the window on the stack and
 * blocks in exec, so the test object, held by reference, has to outlive that call.
 */
#include "windows/testing/frm_zkouseni_prehled.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "platform/drawing/vb_font.h"
#include "platform/numerics.h"
#include "ui/controls/slider.h"
#include "vocabulary/c_slovicko.h"

#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

namespace windows {
namespace {

// Read as blue, green, red: C0, FF, FF, which is a pale yellow.
constexpr uint32_t kPozadi = 0xC0FFFF;
constexpr int kXPosuvniku = 8760;

QString mezery(int n) {
    return QString(n, u' ');
}

// The gaps are fixed runs of spaces rather than padding to a column, so a longer value pushes the
// rest of its line to the right.
QString radekSlovicka(int i, const C_slovicko& slovicko) {
    return QString::number(i) + u')' + mezery(26) + QString::number(slovicko.PouzitoVKole()) + mezery(27) +
           QString::number(slovicko.AktualniZnalost()) + mezery(22) +
           (slovicko.VyrazenoZeZkouseni() ? QStringLiteral("True") : QStringLiteral("False")) + mezery(14) +
           slovicko.Anglicky() + mezery(26);
}

QScrollBar* posuvnik(QWidget* rodic, int nahore, int maximum, int hodnota) {
    auto* p = new QScrollBar(Qt::Horizontal, rodic);
    // The range has to come before the value, because Qt clamps a value to the current range. With
    // the default maximum of 99, the start value 100 would become 99.
    p->setRange(0, maximum);
    p->setValue(hodnota);
    okna::klavesyPosuvniku(*p);
    okna::umisti(*p, kXPosuvniku, nahore, 4815, 255);
    return p;
}

QPushButton* tlacitko(QWidget* rodic, const QString& titulek, int vlevo, int nahore) {
    auto* b = new QPushButton(titulek, rodic);
    b->setFont(okna::pismo(8.25));
    okna::umisti(*b, vlevo, nahore, 1455, 495);
    return b;
}

} // namespace

frmZkouseniPrehled::frmZkouseniPrehled(C_zkouseni& zkouseni, QWidget* parent)
    : QDialog(parent), m_zkouseni(zkouseni), m_list1(new QListWidget(this)), m_max(posuvnik(this, 6480, 100, 100)),
      // A plain scroll bar's own range, 0 to 32767.
      m_min(posuvnik(this, 6960, 32767, 0)), m_value(posuvnik(this, 7440, 100, 50)),
      m_slider1(new slider(this)) {
    setObjectName(QStringLiteral("frmZkouseniPrehled"));
    okna::pripravDialog(*this, QStringLiteral("Form1"), 14565, 8910, okna::Pozadi::Bile);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, platform::colorFromBgr(kPozadi));
    setPalette(paleta);
    m_list1->setFont(platform::drawing::toQFont({QStringLiteral("Courier New"), 8.25}));
    okna::umisti(*m_list1, 120, 240, 13935, 5940);
    okna::umisti(*m_slider1, 3960, 7200, 3375, 375);
    connect(tlacitko(this, QStringLiteral("Command2"), 720, 7200), &QPushButton::clicked, this,
            &frmZkouseniPrehled::Command2_Click);
    tlacitko(this, QStringLiteral("Command1"), 720, 6480);
    VypisPrehledu();
}

void frmZkouseniPrehled::VypisPrehledu() {
    m_list1->clear();
    m_list1->addItem(QStringLiteral("pořadí prvku") + mezery(9) + QStringLiteral("použito v kole") +
                     mezery(12) + QStringLiteral("aktuální znalost") + mezery(10) +
                     QStringLiteral("vyřazeno ze zkoušení") + mezery(12) + QStringLiteral("anglicky") +
                     mezery(10));
    // The number shown is the engine's index, counted from 0. A null item is skipped without
    // renumbering the others.
    for (int i = 0; i < m_zkouseni.Count(); ++i)
        if (const C_slovicko* slovicko = m_zkouseni.Item(i))
            m_list1->addItem(radekSlovicka(i, *slovicko));
}

// Hands the three positions to the slider, range first and value last. Untouched bars give a range
// of 0 to 100 and the value 50.
void frmZkouseniPrehled::Command2_Click() {
    m_slider1->setMax(static_cast<float>(m_max->value()));
    m_slider1->setMin(static_cast<float>(m_min->value()));
    m_slider1->setValue(static_cast<float>(m_value->value()));
    m_slider1->Refresh();
}

void PrehledZkouseni(C_zkouseni& zkouseni) {
    frmZkouseniPrehled okno(zkouseni, okna::vlastnik());
    okno.exec();
}

} // namespace windows
