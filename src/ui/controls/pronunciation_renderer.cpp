/*
 * Draws a transcription or only measures it: the text is normalised, then the shared row walk
 * calls back with a picture and its left edge, and the picture goes onto the target at a fixed y.
 */
#include "ui/controls/pronunciation_renderer.h"

#include "core/main_hlavni.h"
#include "platform/drawing/drawing_surface.h"

namespace vyslovnost {

namespace {

std::function<bool()>& jeUzivatelDefaultni() {
    static std::function<bool()> dotaz;
    return dotaz;
}

} // namespace

void nastavJeUzivatelDefaultni(std::function<bool()> dotaz) {
    jeUzivatelDefaultni() = std::move(dotaz);
}

} // namespace vyslovnost

namespace Main_hlavni {

double writepronunciationPublic(const QString& text, platform::drawing::DrawingSurface* target, double x,
                                double y, bool draw) {
    const auto& dotaz = vyslovnost::jeUzivatelDefaultni();
    ZapisDoLogu(QStringLiteral("main"), QStringLiteral("writepronunciationPublic"),
                dotaz && dotaz() ? QStringLiteral("frmSlovnik") : QStringLiteral("frmmain"));
    // Left empty, it makes the walk measure only. The lambda captures by reference, so it must not
    // outlive this call.
    std::function<void(const QImage&, double)> kresli;
    if (draw && target)
        kresli = [&](const QImage& glyf, double left) {
            target->paintPicture(glyf, left, y, {}, platform::drawing::RasterOp::And);
        };
    return vyslovnost::projdiRadek(text.normalized(QString::NormalizationForm_C), x, {}, kresli);
}

} // namespace Main_hlavni
