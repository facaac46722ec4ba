/*
 * Draws a transcription as a row of glyph pictures, left to right from x = 0. Setting the text
 * redraws the row, stores its end x and then raises Presun.
 */
#include "ui/controls/prepis_vyslovnosti.h"

#include "platform/numerics.h"
#include "ui/builtin/pronunciation_glyphs.h"
#include "ui/controls/pronunciation_row.h"

namespace {

constexpr uint32_t kZluta = 0x00FFFF;

} // namespace

PrepisVyslovnosti::PrepisVyslovnosti(QWidget* parent) : SurfaceWidget(parent) {
    surface().setBackColor(kZluta);
    surface().cls();
}

void PrepisVyslovnosti::setVyslovnost(const QString& vyslovnost) {
    m_vyslovnost = vyslovnost;
    m_minX = nakresli();
    // The handler gets a reference to the member itself, so a value it writes is what MinX returns
    // afterwards.
    Q_EMIT Presun(m_minX);
}

double PrepisVyslovnosti::nakresli() {
    auto& s = surface();
    s.cls();
    const QString slash = QStringLiteral("/");
    // Composing joins a letter and its combining mark into one character where Unicode has one.
    const QString text = (m_zobrazZavorku ? slash + m_vyslovnost + slash : m_vyslovnost)
                             .normalized(QString::NormalizationForm_C);
    vyslovnost::PravidlaRadku pravidla;
    pravidla.vykricnikMaGlyf = false;
    pravidla.mezera = vestavene::mezeraVyslovnosti();
    pravidla.posunMezery = platform::pixelsToTwips(pravidla.mezera.width());
    pravidla.lomitko = vestavene::lomitkoVyslovnosti();
    const double konec = vyslovnost::projdiRadek(
        text, 0, pravidla, [&](const QImage& obrazek, double x) { s.paintPicture(obrazek, x, 0); });
    update();
    return konec;
}
