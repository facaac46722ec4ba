#include "builtin_sheets.h"

#include "contact_sheet.h"
#include "platform/drawing/drawing_surface.h"
#include "ui/builtin/control_pictures.h"
#include "ui/builtin/pronunciation_glyphs.h"

#include <QPainter>

using platform::drawing::PictureArea;
using platform::drawing::RasterOp;
using platform::drawing::RasterSurface;

namespace gallery {

namespace {

// Lays a transcription on a surface as the notation is drawn: each glyph ANDed onto the ground, a space
// one secondary-stress width.
void drawTranscription(RasterSurface& s, const QString& code, double x, double y) {
    for (QChar c : code) {
        if (c == u' ') {
            x += vestavene::glyfVyslovnosti(u'!')->sirkaTwips();
            continue;
        }
        if (const auto* glyph = vestavene::glyfVyslovnosti(c)) {
            s.paintPicture(glyph->obrazek, x, y, {}, RasterOp::And);
            x += glyph->sirkaTwips();
        }
    }
}

bool saveGlyphs(const QString& folder, int scale) {
    ContactSheet sheet(QStringLiteral("Pronunciation glyphs: code, holder, width in px (%1x)").arg(scale),
                       1500, scale);
    for (const auto& glyph : vestavene::glyfyVyslovnosti()) {
        const QString label =
            QStringLiteral("\"%1\" %2 %3").arg(glyph.kod).arg(glyph.drzak).arg(glyph.obrazek.width());
        sheet.add(label, QSize(std::max(glyph.obrazek.width(), 20), 13),
                  [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, glyph.obrazek); });
    }
    sheet.add(QStringLiteral("blank 4"), QSize(20, 13), [](QImage& cell) {
        cell.fill(QColor(0xDD, 0xE6, 0xF0));
        QPainter(&cell).drawImage(0, 0, vestavene::mezeraVyslovnosti());
    });
    sheet.add(QStringLiteral("slash 9"), QSize(20, 13),
              [](QImage& cell) { QPainter(&cell).drawImage(0, 0, vestavene::lomitkoVyslovnosti()); });
    return sheet.save(folder + QStringLiteral("/glyphs_%1x.png").arg(scale));
}

bool saveTranscriptions(const QString& folder, int scale) {
    ContactSheet sheet(QStringLiteral("Sample transcriptions over coloured grounds (%1x)").arg(scale), 1500,
                       scale);
    const struct {
        const char* word;
        const char* code;
    } samples[] = {
        {"thought", "ťq:t"},
        {"father", "'fá:ď."},
        {"cat", "k@t"},
        {"bird", "b3:d"},
        {"sing", "siň"},
        {"ship", "šip"},
        {"measure", "'mež.,"},
        {"good", "gud"},
        {"food", "fú:d"},
        {"hot", "hot"},
        {"go", "g.u"},
        {"cup", "k^p"},
        {"pronunciation", "pr.!n^nsi'eiš.n"},
        {"vocabulary", "v.'k@bj.l.rí"},
        {"whatever", "wot'ev.ř"},
    };
    const QColor grounds[] = {QColor(0xFF, 0xF4, 0xD6), QColor(0xDD, 0xEE, 0xFF), QColor(0xE2, 0xF5, 0xE8)};
    int i = 0;
    for (const auto& sample : samples) {
        const QColor ground = grounds[i++ % 3];
        const QString code = QString::fromUtf8(sample.code);
        sheet.add(QStringLiteral("%1 [%2]").arg(QString::fromLatin1(sample.word), code), QSize(150, 21),
                  [&](QImage& cell) {
                      cell.fill(ground);
                      RasterSurface s(cell.size());
                      s.setPicture(cell);
                      drawTranscription(s, code, 60, 60);
                      cell = s.image();
                  });
    }
    return sheet.save(folder + QStringLiteral("/transcriptions_%1x.png").arg(scale));
}

bool saveControlPictures(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Pictures of the controls themselves (3x)"), 1900, 3);
    for (char look : {'N', 'A', 'D'})
        sheet.add(QStringLiteral("button face %1").arg(QChar(look)), QSize(105, 41),
                  [&](QImage& cell) { cell = vestavene::tvarTlacitka(look); });
    sheet.add(QStringLiteral("American flag"), QSize(16, 11),
              [](QImage& cell) { cell = vestavene::vlajkaAmericka(); });
    sheet.add(QStringLiteral("British flag"), QSize(16, 11),
              [](QImage& cell) { cell = vestavene::vlajkaBritska(); });
    using vestavene::KusMeridla;
    for (int k = 1; k < vestavene::kPocetKusuMeridla; ++k) {
        const QImage piece = vestavene::kusMeridla(static_cast<KusMeridla>(k));
        const QSize shown = piece.width() > 60 ? QSize(60, piece.height()) : piece.size();
        sheet.add(QStringLiteral("%1 %2x%3")
                      .arg(QString::fromLatin1(vestavene::nazevKusuMeridla(static_cast<KusMeridla>(k))))
                      .arg(piece.width())
                      .arg(piece.height()),
                  shown, [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, piece); });
    }
    return sheet.save(folder + QStringLiteral("/control_pictures_3x.png"));
}

bool saveMeter(const QString& folder) {
    using vestavene::KusMeridla;
    ContactSheet meter(QStringLiteral("Progress meter (4x)"), 1100, 4);
    // The meter of the settings window, 3855 x 375 twips, at half: the blocks, the edges, the corners.
    meter.add(QStringLiteral("progress meter 3855 x 375 twips at 50%"), QSize(257, 25), [](QImage& cell) {
        RasterSurface s(cell.size());
        const auto pic = [](KusMeridla k) { return vestavene::kusMeridla(k); };
        const double W = 3855, H = 375;
        const double hH = pic(KusMeridla::HranaH).height() * 15.0,
                     hd = pic(KusMeridla::hranad).height() * 15.0;
        const double pH = pic(KusMeridla::progH).height() * 15.0, pD = pic(KusMeridla::progD).height() * 15.0;
        const double bw = pic(KusMeridla::progS).width() * 15.0, lw = pic(KusMeridla::hranaL).width() * 15.0;
        s.paintPicture(pic(KusMeridla::plocha), 0, 0, PictureArea{W, H});
        const int n = static_cast<int>(std::nearbyint((W - 2 * lw) / bw * 0.5));
        for (int k = 0; k < n; ++k) {
            const double x = k * bw;
            s.paintPicture(pic(KusMeridla::progH), x, hH);
            s.paintPicture(pic(KusMeridla::progS), x, hH + pH,
                           PictureArea{bw, std::abs(H - hH - hd - pD - pH)});
            s.paintPicture(pic(KusMeridla::progD), x, std::abs(H - hd - pD));
        }
        s.paintPicture(pic(KusMeridla::hranaL), 0, 0, PictureArea{lw, H});
        s.paintPicture(pic(KusMeridla::hranap), W - lw, 0, PictureArea{lw, H});
        s.paintPicture(pic(KusMeridla::HranaH), 0, 0, PictureArea{W, hH});
        s.paintPicture(pic(KusMeridla::hranad), 0, H - hd, PictureArea{W, hd});
        s.paintPicture(pic(KusMeridla::rohlh), 0, 0);
        s.paintPicture(pic(KusMeridla::rohld), 0, H - pic(KusMeridla::rohld).height() * 15.0);
        s.paintPicture(pic(KusMeridla::rohph), W - pic(KusMeridla::rohph).width() * 15.0, 0);
        s.paintPicture(pic(KusMeridla::rohpd), W - pic(KusMeridla::rohpd).width() * 15.0,
                       H - pic(KusMeridla::rohpd).height() * 15.0);
        cell = s.image();
    });
    return meter.save(folder + QStringLiteral("/meter_4x.png"));
}

} // namespace

bool saveBuiltinSheets(const QString& folder) {
    return saveGlyphs(folder, 1) && saveGlyphs(folder, 6) && saveTranscriptions(folder, 1) &&
           saveTranscriptions(folder, 4) && saveControlPictures(folder) && saveMeter(folder);
}

} // namespace gallery
