#include "ui/controls/button_w.h"

#include "core/main_hlavni.h"
#include "ui/builtin/control_pictures.h"
#include "ui/controls/start_flag.h"
#include "ui/controls/text_fit.h"
#include "ui/skin/c_skiny.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace controls {

namespace {

using platform::drawing::DrawingSurface;

constexpr double kOdsazeniRamecku = 100;
// A caption keeps clear of the focus frame on both sides, so the frame never runs through its letters.
constexpr double kMezeraUvnitrRamecku = 45;
constexpr double kRezervaTitulku = 2 * (kOdsazeniRamecku + kMezeraUvnitrRamecku);

// The face for a button of another size than the picture: its corners as they are, its edges and middle
// stretched, so a small or a wide button still shows its whole rounded frame.
QImage liceNaVelikost(const QImage& lice, QSize velikost) {
    constexpr int kRoh = 6;
    if (lice.isNull() || velikost.isEmpty() || lice.size() == velikost)
        return lice;
    const int r =
        std::min({kRoh, lice.width() / 2, lice.height() / 2, velikost.width() / 2, velikost.height() / 2});
    const int zdrojX[] = {0, r, lice.width() - r, lice.width()};
    const int zdrojY[] = {0, r, lice.height() - r, lice.height()};
    const int cilX[] = {0, r, velikost.width() - r, velikost.width()};
    const int cilY[] = {0, r, velikost.height() - r, velikost.height()};
    QImage vysledek(velikost, QImage::Format_RGB32);
    QPainter p(&vysledek);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.drawImage(QRect(cilX[i], cilY[j], cilX[i + 1] - cilX[i], cilY[j + 1] - cilY[j]), lice,
                        QRect(zdrojX[i], zdrojY[j], zdrojX[i + 1] - zdrojX[i], zdrojY[j + 1] - zdrojY[j]));
    return vysledek;
}

} // namespace

ButtonW::ButtonW(QWidget* parent) : DrawnControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    surface().setFont({QStringLiteral("Arial"), 10});
}

void ButtonW::setCaption(const QString& caption) {
    m_caption = caption;
    if (m_stav != Nic)
        vykresli();
}

double ButtonW::sirkaNaRadek(const DrawingSurface& surface, const QString& caption) {
    return surface.textWidth(caption) + kRezervaTitulku;
}

QStringList ButtonW::radkyTitulku(const DrawingSurface& surface, const QString& caption, double sirka) {
    const auto vejdeSe = [sirka](double w) { return w + kRezervaTitulku < sirka; };
    if (sirkaNaRadek(surface, caption) < sirka)
        return {caption};
    const qsizetype mezera = caption.indexOf(u' ');
    if (mezera < 0)
        return {zkratSTeckami(surface, caption, vejdeSe)};
    return {zkratSTeckami(surface, caption.left(mezera + 1), vejdeSe),
            zkratSTeckami(surface, caption.mid(mezera + 1), vejdeSe)};
}

void ButtonW::Nakresli(int16_t stav) {
    if (stav == m_stav)
        return;
    m_stav = stav;
    vykresli();
}

void ButtonW::vykresli() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("ButtonW"), QStringLiteral("Nakresli"), {});
    auto& s = surface();
    const C_Skiny* skin = StartDokoncen() ? Skiny() : nullptr;
    QImage tvar;
    uint32_t barva = 0;
    if (skin) {
        tvar = m_stav == Aktivni     ? skin->ButtonWA()
               : m_stav == Stisknuty ? skin->ButtonWD()
                                     : skin->ButtonWN();
        barva = barvaZTextu(m_stav == Aktivni ? skin->ButtonBarvaA() : skin->ButtonBarvaN());
    } else {
        tvar = vestavene::tvarTlacitka(m_stav == Aktivni ? 'A' : m_stav == Stisknuty ? 'D' : 'N');
    }
    s.setPicture(liceNaVelikost(tvar, size()));
    s.cls();
    s.setForeColor(barva);
    NakresliText();
    if (m_ramecek)
        nakresliRamecekFokusu(kOdsazeniRamecku, kOdsazeniRamecku, sirka() - kOdsazeniRamecku - 15,
                              vyska() - kOdsazeniRamecku - 15);
    ukaz();
}

void ButtonW::NakresliText() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("ButtonW"), QStringLiteral("NakresliText"), {});
    auto& s = surface();
    s.setFont({QStringLiteral("Arial"), 10});
    const QStringList radky = radkyTitulku(s, m_caption, sirka());
    if (radky.size() == 1) {
        s.setCurrentX(sirka() / 2 - s.textWidth(radky[0]) / 2);
        s.setCurrentY(vyska() / 2 - s.textHeight(radky[0]) / 2);
        s.print(radky[0]);
        return;
    }
    s.setCurrentX(sirka() / 2 - s.textWidth(radky[0]) / 2);
    s.setCurrentY(vyska() / 2 - s.textHeight(radky[0]));
    s.print(radky[0]);
    s.setCurrentX(sirka() / 2 - s.textWidth(radky[1]) / 2);
    s.setCurrentY(vyska() / 2);
    s.print(radky[1]);
}

void ButtonW::nastavRamecek(bool viditelny) {
    if (viditelny == m_ramecek)
        return;
    m_ramecek = viditelny;
    if (m_stav != Nic)
        vykresli();
}

void ButtonW::pohyb(double x, double y, Qt::MouseButtons tlacitka) {
    if (!jeUvnitr(x, y)) {
        odchod();
        return;
    }
    if (tlacitka == Qt::NoButton)
        Nakresli(Aktivni);
    else if (tlacitka == Qt::LeftButton)
        Nakresli(Stisknuty);
}

void ButtonW::odchod() {
    if (m_stav != Nic)
        Nakresli(Normalni);
}

void ButtonW::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Nakresli(Stisknuty);
}

void ButtonW::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A release after the pointer left the button finds it no longer tracking: no click.
    if (!jeUvnitr(*event))
        return;
    klikni();
}

int16_t ButtonW::liceBezStisku() const {
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos())) ? Aktivni : Normalni;
}

// The press is over before the click: a modal window the click opens shows the button behind it released.
// Once that window closed the pointer may be anywhere, so the face then follows where it is now.
void ButtonW::klikni() {
    Nakresli(liceBezStisku());
    QPointer<ButtonW> self(this);
    Q_EMIT Click();
    if (self)
        Nakresli(liceBezStisku());
}

void ButtonW::keyPressEvent(QKeyEvent* event) {
    if (m_klavesa.stisk(*event))
        Nakresli(Stisknuty);
    else
        DrawnControl::keyPressEvent(event);
}

void ButtonW::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat())
        return;
    if (m_klavesa.uvolneni(*event))
        klikni();
    else
        DrawnControl::keyReleaseEvent(event);
}

void ButtonW::focusInEvent(QFocusEvent* event) {
    DrawnControl::focusInEvent(event);
    nastavRamecek(true);
}

void ButtonW::focusOutEvent(QFocusEvent* event) {
    DrawnControl::focusOutEvent(event);
    // The release of a key pressed here goes elsewhere now, so the press it began is over.
    m_klavesa.zrus();
    if (m_stav == Stisknuty)
        Nakresli(liceBezStisku());
    nastavRamecek(false);
}

void ButtonW::showEvent(QShowEvent* event) {
    DrawnControl::showEvent(event);
    m_ramecek = false;
    if (m_stav == Normalni)
        vykresli();
    else
        Nakresli(Normalni);
}

void ButtonW::resizeEvent(QResizeEvent* event) {
    DrawnControl::resizeEvent(event);
    if (m_stav != Nic)
        vykresli();
}

} // namespace controls
