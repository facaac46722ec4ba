#include "ui/controls/option_setting.h"

#include "core/main_hlavni.h"
#include "platform/numerics.h"
#include "ui/controls/srol.h"

#include <QPointer>
#include <cmath>

namespace controls {

namespace {

constexpr uint32_t kBarvaVybrane = 0xE4AF67;
constexpr uint32_t kBarvaAktivni = 0xEECC9D;
constexpr int kSirkaPosuvniku = 17; // pixels

const QString kObjekt = QStringLiteral("OptSetting");

} // namespace

OptionSetting::OptionSetting(QWidget* parent) : DrawnControl(parent), m_srol(new srol(this)) {
    surface().setFont({QStringLiteral("Arial"), 8.25});
    m_srol->resize(kSirkaPosuvniku, qMax(height(), 1));
    m_srol->hide();
    connect(m_srol, &srol::Change, this, &OptionSetting::Draw);
    connect(m_srol, &srol::Scroll, this, &OptionSetting::Draw);
}

void OptionSetting::clear() {
    m_count = 0;
}

void OptionSetting::AddItem(const QString& Idstr, const QString& Text, const QImage& aPicture) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("Add"), {});
    if (m_count >= kMaxRadku)
        return;
    m_radky[static_cast<size_t>(m_count)] = {Idstr, Text, aPicture};
    ++m_count;
}

void OptionSetting::LoadSetting() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("LoadSetting"), {});
    m_vyskaRadku = 400;
    m_mezera = 100;
    m_okraj = 100;
    m_vnitrniSirka =
        platform::roundHalfEven(sirka() - 2 * m_okraj - platform::pixelsToTwips(m_srol->width()));
}

void OptionSetting::SchovatAktualni() {
    m_vybrana = -1;
    Draw();
}

void OptionSetting::NajdiVybranou(const QString& aHledej) {
    for (int16_t i = 0; i < m_count; ++i) {
        if (m_radky[static_cast<size_t>(i)].Text.compare(aHledej, Qt::CaseInsensitive) == 0) {
            m_vybrana = i;
            break;
        }
    }
    Draw();
}

void OptionSetting::Refresh() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("Refresh"), {});
    Draw();
}

int16_t OptionSetting::prvni() const {
    return m_sPosuvnikem ? static_cast<int16_t>(m_srol->Value()) : int16_t{0};
}

int16_t OptionSetting::FindAktualni(double y) const {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("FindAktualni"), QString::number(y));
    const double krok = m_mezera + m_vyskaRadku;
    if (krok == 0 || m_count == 0)
        return -1;
    const double radek = platform::roundHalfEven((y - 2 * m_mezera) / krok) + prvni();
    return static_cast<int16_t>(std::min<double>(radek, m_count - 1));
}

void OptionSetting::PripravPosuvnik() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("PripravPosuvnik"), {});
    const double krok = m_vyskaRadku + m_mezera;
    if (krok == 0)
        return;
    if (vyska() / krok >= m_count) {
        m_sPosuvnikem = false;
        m_srol->hide();
        return;
    }
    const auto v = static_cast<int32_t>(platform::roundHalfEven(vyska() / 500));
    m_sPosuvnikem = true;
    m_srol->setMin(0);
    m_srol->setMax(m_count - v);
    m_srol->setLargeChange(v);
    m_srol->show();
}

void OptionSetting::Draw() {
    // Setting the scroll bar's range may move its value, which asks for a drawing again: one is enough.
    if (m_kresli)
        return;
    m_kresli = true;
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("Draw"), {});
    PripravPosuvnik();
    auto& s = surface();
    s.setBackColor(0xFFFFFF);
    s.setPicture({});
    s.cls();
    const int16_t prvniRadek = prvni();
    for (int i = 0; prvniRadek + i < m_count; ++i) {
        const int16_t index = static_cast<int16_t>(prvniRadek + i);
        const Radek& r = m_radky[static_cast<size_t>(index)];
        const double horni = i * (m_vyskaRadku + m_mezera);
        const double dolni = horni + m_vyskaRadku;
        if (index == m_vybrana)
            s.box(0, horni, m_vnitrniSirka + m_okraj, dolni, kBarvaVybrane);
        if (index == m_aktivni)
            s.box(0, horni, m_vnitrniSirka + m_okraj, dolni, kBarvaAktivni);
        if (!r.obrazek.isNull())
            s.paintPicture(r.obrazek, m_okraj, horni + m_vyskaRadku / 2 - 100);
        s.setFontBold(index == m_vybrana);
        s.setForeColor(0);
        s.setCurrentX(r.obrazek.isNull() ? m_okraj : m_okraj + 400);
        s.setCurrentY(horni + m_vyskaRadku / 2 - s.textHeight(QStringLiteral("A")) / 2);
        s.print(r.Text);
        s.setFontBold(false);
        if (horni > vyska())
            break;
    }
    ukaz();
    m_kresli = false;
}

void OptionSetting::pohyb(double x, double y, Qt::MouseButtons) {
    if (!jeUvnitr(x, y)) {
        odchod();
        return;
    }
    const int16_t radek = FindAktualni(y);
    if (radek == m_aktivni)
        return;
    m_aktivni = radek;
    Draw();
}

void OptionSetting::odchod() {
    m_aktivni = -1;
    Draw();
}

void OptionSetting::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void OptionSetting::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const double y = twipsY(*event);
    const int16_t radek = FindAktualni(y);
    m_aktivni = radek;
    // Only a row in use clicks: not an empty list, nor a release above the first row.
    if (radek >= 0 && radek < m_count && y >= 0) {
        m_vybrana = radek;
        QPointer<OptionSetting> self(this);
        Q_EMIT Click(m_radky[static_cast<size_t>(radek)].Idstr);
        if (!self)
            return;
    }
    Draw();
}

void OptionSetting::resizeEvent(QResizeEvent* event) {
    DrawnControl::resizeEvent(event);
    m_srol->setGeometry(width() - m_srol->width(), 0, m_srol->width(), height());
}

} // namespace controls
