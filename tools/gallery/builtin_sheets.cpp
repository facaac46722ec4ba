/*
 * Draws pictures that the controls carry in code onto contact sheets and writes each sheet to the
 * given folder as a PNG. Each helper builds one sheet, fills it cell by cell through small drawing
 * callbacks and returns whether the save succeeded. Glyphs and transcriptions come out at two
 * scales, the small one as on screen and the large one for looking at single pixels. The helpers
 * share no state, so their order matters only when a save fails.
 */
#include "builtin_sheets.h"

#include "contact_sheet.h"
#include "platform/drawing/drawing_surface.h"
#include "ui/builtin/control_pictures.h"
#include "ui/builtin/pronunciation_glyphs.h"
#include "ui/controls/prog.h"
#include "ui/controls/pronunciation_renderer.h"

#include <QPainter>

using platform::drawing::RasterSurface;

namespace gallery {

namespace {

bool saveGlyphs(const QString& folder, int scale) {
    ContactSheet sheet(QStringLiteral("Pronunciation glyphs: code, holder, width in px (%1x)").arg(scale),
                       1500, scale);
    for (const auto& glyph : vestavene::glyfyVyslovnosti()) {
        const QString label =
            QStringLiteral("\"%1\" %2 %3").arg(glyph.kod).arg(glyph.drzak).arg(glyph.obrazek.width());
        // Narrow glyphs get a cell 20 px wide so that the label has some room: a 4 px glyph is
        // drawn at the left edge and the other 16 px stay white.
        sheet.add(label, QSize(std::max(glyph.obrazek.width(), 20), 13),
                  [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, glyph.obrazek); });
    }
    // The tinted ground shows how far the blank reaches; on the usual white ground a white blank
    // could not be seen.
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
        // The three grounds repeat in turn: thought, father and cat take one each, and bird starts
        // again with the first.
        const QColor ground = grounds[i++ % 3];
        const QString code = QString::fromUtf8(sample.code);
        sheet.add(QStringLiteral("%1 [%2]").arg(QString::fromLatin1(sample.word), code), QSize(150, 21),
                  [&](QImage& cell) {
                      // The ground must be in the cell before the surface takes it as its picture,
                      // because the glyphs are drawn over it. The finished surface image then
                      // replaces the cell. The position 60, 60 is in twips, 15 to the pixel, so 4
                      // px from the left and the top.
                      cell.fill(ground);
                      RasterSurface s(cell.size());
                      s.setPicture(cell);
                      Main_hlavni::writepronunciationPublic(code, &s, 60, 60, true);
                      cell = s.image();
                  });
    }
    return sheet.save(folder + QStringLiteral("/transcriptions_%1x.png").arg(scale));
}

bool saveControlPictures(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Pictures of the controls themselves (3x)"), 1900, 3);
    // The callback replaces the whole cell with the face, so a face of another size would be
    // stretched to 105 by 41.
    for (char look : {'N', 'A', 'D'})
        sheet.add(QStringLiteral("button face %1").arg(QChar(look)), QSize(105, 41),
                  [&](QImage& cell) { cell = vestavene::tvarTlacitka(look); });
    sheet.add(QStringLiteral("American flag"), QSize(16, 11),
              [](QImage& cell) { cell = vestavene::vlajkaAmericka(); });
    sheet.add(QStringLiteral("British flag"), QSize(16, 11),
              [](QImage& cell) { cell = vestavene::vlajkaBritska(); });
    using vestavene::KusMeridla;
    // Starts at 1, so the piece numbered 0 gets no cell.
    for (int k = 1; k < vestavene::kPocetKusuMeridla; ++k) {
        const QImage piece = vestavene::kusMeridla(static_cast<KusMeridla>(k));
        // Pieces wider than 60 px are cut, not shrunk: the drawing starts at 0, 0 and the cell
        // ends after 60 columns. The label still gives the full width.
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
    ContactSheet meter(QStringLiteral("Progress meter (4x)"), 1100, 4);
    // The meter of the settings window, 3855 x 375 twips, at half: the blocks, the edges, the corners.
    meter.add(QStringLiteral("progress meter 3855 x 375 twips at 50%"), QSize(257, 25), [](QImage& cell) {
        // The meter's own surface is read directly, so the widget is never shown.
        Prog prog;
        prog.resize(cell.size());
        prog.setValue(QStringLiteral("50"));
        cell = prog.surface().image();
    });
    return meter.save(folder + QStringLiteral("/meter_4x.png"));
}

} // namespace

bool saveBuiltinSheets(const QString& folder) {
    // The chain stops at the first sheet that cannot be saved, and those after it are not drawn.
    return saveGlyphs(folder, 1) && saveGlyphs(folder, 6) && saveTranscriptions(folder, 1) &&
           saveTranscriptions(folder, 4) && saveControlPictures(folder) && saveMeter(folder);
}

} // namespace gallery
