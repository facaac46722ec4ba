#include "ui/controls/sound_play.h"

#include "platform/numerics.h"
#include "ui/builtin/control_pictures.h"
#include "ui/controls/icon_area.h"
#include "ui/skin/c_skiny.h"

using platform::drawing::RasterOp;

namespace {

// The flag holders: 255 x 165 twips.
constexpr int kSirkaVlajky = 17;
constexpr int kVyskaVlajky = 11;

} // namespace

SoundPlay::SoundPlay(QWidget* parent)
    : SurfaceWidget(parent), m_reproduktor(new OblastIkony(this)), m_imgAm(new OblastIkony(this)),
      m_imgBr(new OblastIkony(this)) {
    m_imgAm->resize(kSirkaVlajky, kVyskaVlajky);
    m_imgBr->resize(kSirkaVlajky, kVyskaVlajky);
    // The area reports every move over it; the face changes only when the pointer comes or goes.
    connect(m_reproduktor, &OblastIkony::najeti, this, [this](bool uvnitr) {
        if (uvnitr != m_najeto)
            Nakresli(uvnitr ? 1 : 0);
    });
    connect(m_reproduktor, &OblastIkony::klik, this, &SoundPlay::SoundPlayClick);
    connect(m_imgBr, &OblastIkony::klik, this, &SoundPlay::SoundPlayBr);
    connect(m_imgAm, &OblastIkony::klik, this, &SoundPlay::SoundPlayAm);
    for (OblastIkony* oblast : {m_reproduktor, m_imgAm, m_imgBr})
        connect(oblast, &OblastIkony::zmenaFokusu, this, [this] { Nakresli(m_najeto ? 1 : 0); });
    Nakresli(0);
}

// The areas are hidden as the widget goes (a focused one losing its focus); by then nothing may repaint.
SoundPlay::~SoundPlay() {
    for (OblastIkony* oblast : {m_reproduktor, m_imgAm, m_imgBr})
        oblast->disconnect(this);
}

QWidget* SoundPlay::oblastReproduktoru() const {
    return m_reproduktor;
}
QWidget* SoundPlay::oblastAm() const {
    return m_imgAm;
}
QWidget* SoundPlay::oblastBr() const {
    return m_imgBr;
}

void SoundPlay::setAm(bool am) {
    m_am = am;
    m_imgAm->setVisible(am);
}

void SoundPlay::setBr(bool br) {
    m_br = br;
    m_imgBr->setVisible(br);
}

void SoundPlay::resizeEvent(QResizeEvent* event) {
    SurfaceWidget::resizeEvent(event);
    rozvrzeni();
}

void SoundPlay::rozvrzeni() {
    const double w = platform::pixelsToTwips(width());
    m_reproduktor->setGeometry(0, 0, platform::twipsToPixels(w / 2), height());
    m_imgAm->move(width() - m_imgAm->width(), 0);
    m_imgBr->move(m_imgAm->x(), m_imgAm->height());
}

void SoundPlay::PaintPicture(const QImage& picture, double X1, double Y1,
                             const platform::drawing::PictureArea& area, RasterOp) {
    m_pozadi = {picture, X1, Y1, area};
    Nakresli(0);
}

void SoundPlay::Nakresli(int Jak) {
    const uint32_t barva = m_barvaPozadi == 1 ? 0xFFFFFF : 0xE0E0E0;
    m_najeto = Jak != 0;
    rozvrzeni(); // a hidden control gets its resize event only when shown
    auto& reproduktor = m_reproduktor->surface();
    auto& vlastni = surface();
    for (auto* s : {&reproduktor, &vlastni}) {
        s->setBackColor(barva);
        s->cls();
        m_pozadi.nakresli(*s);
    }
    if (const C_Skiny* skiny = Skiny()) {
        reproduktor.paintPicture(skiny->IcoSoundM(), 0, 0, {}, RasterOp::And);
        reproduktor.paintPicture(Jak != 0 ? skiny->IcoSoundA() : skiny->IcoSoundB(), 0, 0, {}, RasterOp::Or);
    }
    m_reproduktor->dokresliRamecekFokusu();
    nakresliVlajku(*m_imgAm, vestavene::vlajkaAmericka(), barva);
    nakresliVlajku(*m_imgBr, vestavene::vlajkaBritska(), barva);
    m_reproduktor->update();
    update();
}

void SoundPlay::nakresliVlajku(OblastIkony& oblast, const QImage& vlajka, uint32_t barva) {
    auto& s = oblast.surface();
    s.setBackColor(barva);
    s.cls();
    s.paintPicture(vlajka, 0, 0);
    // The dots would vanish in the flag's colours: the focused flag gives up its edge to the ground.
    if (oblast.hasFocus())
        s.box(0, 0, oblast.sirka() - 15, oblast.vyska() - 15, barva);
    oblast.dokresliRamecekFokusu();
    oblast.update();
}
