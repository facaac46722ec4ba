/*
 * Draws the skin's pictures three ways: every file by itself, every masked picture over three
 * grounds, and the pieces assembled into mock controls. Files are looked up by name in the skin's
 * tables, and masked pictures are combined with the ground by raster operations. The mock controls
 * are painted on a RasterSurface, whose coordinates are twips, 15 to a pixel, and the finished
 * image is then copied into the sheet's cell. The three stages share nothing but the skin they
 * read.
 */
#include "skin_sheets.h"

#include "contact_sheet.h"
#include "platform/drawing/drawing_surface.h"
#include "skin_sizes.h"
#include "ui/controls/my_ribbon.h"
#include "ui/skin/c_skiny.h"
#include "ui/skin/skin_names.h"

#include <QPainter>

using platform::drawing::PictureArea;
using platform::drawing::RasterOp;
using platform::drawing::RasterSurface;

namespace gallery {

namespace {

// A picture with the mask that cuts it out, named after the picture's file.
struct Pair {
    QString name;
    QImage picture;
    QImage mask;
};

// Finds the loaded picture for a skin file name. The single pictures are searched first, then
// every slot of every table, and the first match wins. A name found in neither gives a null image.
QImage fileOf(const C_Skiny& skin, const QString& file) {
    for (const auto& single : skin::kSamostatneObrazky)
        if (QString::fromLatin1(single.soubor) == file)
            // The whole background, not only the corner that the screens show.
            return single.obrazek == skin::Obrazek::Pozadi
                       ? skin.PozadiAlespon(skinart::velikostSouboru(file))
                       : skin.obrazek(single.obrazek);
    for (skin::Tabulka table : skin::kTabulky)
        for (int i = 0; i < skin::pocetSlotu(table); ++i)
            if (skin::souborSlotu(table, i) == file)
                return skin.zTabulky(table, i);
    return {};
}

// Keeps just the files that have a mask; an empty mask name drops the file. The mask is itself a
// skin file, so it is looked up the same way as the picture.
QList<Pair> pairs(const C_Skiny& skin) {
    QList<Pair> result;
    for (const QString& file : skin::vsechnySouborySkinu())
        if (const QString mask = skin::souborMasky(file); !mask.isEmpty())
            result.append({file, fileOf(skin, file), fileOf(skin, mask)});
    return result;
}

// Draws a picture through its mask as the controls do, with AND then OR.
void drawPairOn(RasterSurface& s, const QImage& picture, const QImage& mask, double x, double y) {
    // White mask pixels keep the ground and black ones clear it to 0, where the picture is then
    // added. With ground C0, mask 00 and picture 3A the result is 3A; with mask FF and picture 00
    // it stays C0. In the opposite order a black mask would wipe out the picture just drawn.
    s.paintPicture(mask, x, y, {}, RasterOp::And);
    s.paintPicture(picture, x, y, {}, RasterOp::Or);
}

// The same over a ground already in `cell`.
void drawPair(QImage& cell, const Pair& pair, QPoint at) {
    // The cell is loaded into a surface because the raster operations need the ground's pixels.
    // The result has to be copied back, or the cell would stay unchanged. The position comes in
    // pixels, so {4, 4} becomes 60 twips each way.
    RasterSurface surface(cell.size());
    surface.setPicture(cell);
    drawPairOn(surface, pair.picture, pair.mask, at.x() * 15.0, at.y() * 15.0);
    cell = surface.image();
}

// A brush made from an image repeats it, so a small ground picture covers a cell of any size.
void fillWith(QImage& cell, const QImage& ground) {
    QPainter p(&cell);
    p.fillRect(cell.rect(), QBrush(ground));
}

// A list item frame of the nine pieces of one look, as the list view lays them out.
void drawFrame(RasterSurface& s, const C_Skiny& skin, int look, QRect r) {
    // Each look takes nine slots in a row, numbered from the top left corner to the bottom right:
    // look 1 uses 9 to 17, with its centre at 13.
    const int base = 9 * look;
    auto piece = [&](int k) { return skin.PrehledObr(static_cast<int16_t>(base + k)); };
    // QRect::right() and bottom() name the last pixel inside, hence the added 1. A frame at x = 4
    // and 306 wide has right() = 309 and ends at 310 * 15 = 4650 twips.
    const double L = r.left() * 15.0, T = r.top() * 15.0, R = (r.right() + 1) * 15.0,
                 B = (r.bottom() + 1) * 15.0;
    auto w = [&](int k) { return piece(k).width() * 15.0; };
    auto h = [&](int k) { return piece(k).height() * 15.0; };
    // The centre and the four sides are stretched over whatever room the corners leave. The
    // corners come last, at their own size, so they cover the ends of the sides.
    s.paintPicture(piece(4), L + w(0), T + h(0), PictureArea{R - L - w(0) - w(2), B - T - h(0) - h(6)});
    s.paintPicture(piece(1), L + w(0), T, PictureArea{R - L - w(0) - w(2), h(1)});
    s.paintPicture(piece(7), L + w(6), B - h(7), PictureArea{R - L - w(6) - w(8), h(7)});
    s.paintPicture(piece(3), L, T + h(0), PictureArea{w(3), B - T - h(0) - h(6)});
    // The right side is measured against its own corners, 2 and 8, so the corners on the left and
    // right may differ in height.
    s.paintPicture(piece(5), R - w(5), T + h(2), PictureArea{w(5), B - T - h(2) - h(8)});
    s.paintPicture(piece(0), L, T);
    s.paintPicture(piece(6), L, B - h(6));
    s.paintPicture(piece(2), R - w(2), T);
    s.paintPicture(piece(8), R - w(8), B - h(8));
}

bool savePictures(const C_Skiny& skin, const QString& folder) {
    ContactSheet sheet(QStringLiteral("Skin \"zakladni\": every file (large ones scaled down)"), 1500);
    // Files directly in the skin folder have an empty group name. The starting value must differ
    // from that, or they would get no heading when they come first.
    QString lastFolder = QStringLiteral("-");
    for (const QString& file : skin::vsechnySouborySkinu()) {
        // The group is the part before the first backslash. A heading is added whenever it
        // changes, so a folder whose files were not listed together would get more than one.
        const QString group = file.contains(u'\\') ? file.section(u'\\', 0, 0) : QString();
        if (group != lastFolder) {
            sheet.heading(group.isEmpty() ? QStringLiteral("(skin folder)") : group + u'\\');
            lastFolder = group;
        }
        const QImage picture = fileOf(skin, file);
        QSize shown = picture.size();
        // Large pictures shrink to fit 320 by 180 with their proportions kept: 640 by 480 is shown
        // as 240 by 180. The label still gives the true size.
        if (shown.width() > 320 || shown.height() > 180)
            shown = shown.scaled(320, 180, Qt::KeepAspectRatio);
        const QString label = QStringLiteral("%1 %2x%3")
                                  .arg(file.section(u'\\', -1))
                                  .arg(picture.width())
                                  .arg(picture.height());
        sheet.add(label, shown,
                  [&](QImage& cell) { QPainter(&cell).drawImage(cell.rect(), picture, picture.rect()); });
    }
    return sheet.save(folder + QStringLiteral("/skin_files.png"));
}

bool savePairs(const C_Skiny& skin, const QString& folder, int scale) {
    ContactSheet sheet(
        QStringLiteral("Mask pairs over white, a frame centre and the tool-bar strip (%1x)").arg(scale),
        scale == 1 ? 1500 : 1900, scale);
    const QImage frameCentre = skin.PrehledObr(4);
    const QImage ribbon = skin.RibbonPozadi().copy(0, 6, 64, 64);
    for (const Pair& pair : pairs(skin)) {
        // Eight extra pixels leave a margin of 4 on each side, so the ground shows all round the
        // picture: 16 by 16 gets a cell of 24 by 24.
        const QSize size = pair.picture.size() + QSize(8, 8);
        const QString name = pair.name.section(u'\\', -1);
        sheet.add(name + QStringLiteral(" white"), size, [&](QImage& cell) { drawPair(cell, pair, {4, 4}); });
        // The ground must be in the cell before the pair is drawn, because the AND and OR steps
        // work on the pixels they find there.
        sheet.add(QStringLiteral("frame"), size, [&](QImage& cell) {
            fillWith(cell, frameCentre);
            drawPair(cell, pair, {4, 4});
        });
        sheet.add(QStringLiteral("ribbon"), size, [&](QImage& cell) {
            // The part taken from the strip has the size asked for the cell, so the strip is not
            // stretched.
            QPainter(&cell).drawImage(cell.rect(), ribbon, QRect(QPoint(0, 0), size));
            drawPair(cell, pair, {4, 4});
        });
    }
    return sheet.save(folder + QStringLiteral("/skin_pairs_%1x.png").arg(scale));
}

// The pieces put together: a tool bar, list frames, a scroll bar, push buttons, a menu and tiles.
bool saveAssembled(const C_Skiny& skin, const QString& folder, int scale) {
    // Every cell below is laid out by hand in twips, and its surface is copied into the cell as
    // the last step. The scale goes to the sheet alone, so the same coordinates serve both sizes.
    ContactSheet sheet(QStringLiteral("Pieces put together (%1x)").arg(scale), scale == 1 ? 1500 : 1900,
                       scale);

    sheet.add(
        QStringLiteral("tool bar: group, buttons N A D, icons, logo"), QSize(760, 92), [&](QImage& cell) {
            RasterSurface s(cell.size());
            controls::NakresliPas(s, skin.RibbonPozadi());
            // x is the running left edge. It moves on by the width of each piece drawn, so the
            // pieces have to be painted from left to right.
            double x = 0;
            s.paintPicture(skin.RibbonLeft(), x, 0);
            x += skin.RibbonLeft().width() * 15.0 + 50;
            const int tools[] = {39, 4, 32, 9, 10};
            const QImage faces[] = {skin.RibbonButtonN(), skin.RibbonButtonA(), skin.RibbonButtonD(),
                                    skin.RibbonButtonN(), skin.RibbonButtonN()};
            const char* captions[] = {"Spustit", "Upravit", "Smazat", "Karta", "Tisk"};
            s.setFontSize(8.25);
            for (int i = 0; i < 5; ++i) {
                // A button is 825 twips wide and the next starts 925 further on, which leaves a
                // gap of 100.
                s.paintPicture(faces[i], x, 90, PictureArea{825});
                const QImage icon = skin.RibbonButtonObr(static_cast<int16_t>(tools[i]));
                // Half the button is 412.5, and 7.5 twips per pixel is half the icon's width. An
                // icon 32 pixels wide starts at 412.5 - 240 = 172.5 from the button's edge.
                drawPairOn(s, icon, skin.RibbonButtonObrM(static_cast<int16_t>(tools[i])),
                           x + 412.5 - icon.width() * 7.5, 90);
                const QString c = QString::fromLatin1(captions[i]);
                // The caption is centred on the button and its bottom edge rests at 890, whatever
                // its height.
                s.setCurrentX(x + 412.5 - s.textWidth(c) / 2);
                s.setCurrentY(890 - s.textHeight(c));
                s.print(c);
                x += 925;
            }
            s.paintPicture(skin.RibbonRight(), x, 0);
            // The group's name is centred between the end of the left piece and the start of the
            // right one, so x must not have moved past the right piece yet. With a left piece of
            // 75 twips, x is 75 + 50 + 5 * 925 = 4750 and the centre 2412.5.
            s.setCurrentX(skin.RibbonLeft().width() * 15.0 / 2 + x / 2 -
                          s.textWidth(QStringLiteral("Lekce")) / 2);
            s.setCurrentY(1100);
            s.print(QStringLiteral("Lekce"));
            x += skin.RibbonRight().width() * 15.0;
            drawPairOn(s, skin.IcoSoundB(), skin.IcoSoundM(), x + 200, 1380 - 300 - 300);
            // The three parts join end to end: 700 + 600 = 1300, and 1300 + 300 = 1600. Changing
            // one width means moving the parts after it.
            s.paintPicture(skin.RibbonStatProgR(), x + 700, 900, PictureArea{600, 100});
            s.paintPicture(skin.RibbonStatProgW(), x + 1300, 900, PictureArea{300, 100});
            s.paintPicture(skin.RibbonStatProgN(), x + 1600, 900, PictureArea{500, 100});
            s.paintPicture(skin.RibbonStatProgL(), x + 700, 600, PictureArea{1000, 100});
            // Taking the logo's width from the cell's places it flush with the right edge.
            s.paintPicture(skin.RibbonLogo(), cell.width() * 15.0 - skin.RibbonLogo().width() * 15.0, 0);
            cell = s.image();
        });

    sheet.add(QStringLiteral("list frames N, A, D with marks, icons and levels"), QSize(330, 130),
              [&](QImage& cell) {
                  RasterSurface s(cell.size());
                  s.setFontSize(10);
                  const char* words[] = {"apple - jablko", "bridge - most", "courage - odvaha"};
                  const QImage marks[][2] = {{skin.Dobre(), skin.DobreMask()},
                                             {skin.Spatne(), skin.SpatneMask()},
                                             {skin.Nic(), skin.NicMask()}};
                  for (int look = 0; look < 3; ++look) {
                      // Rows are 38 pixels high and 42 apart, so 4 stay free between them. The
                      // last runs from 88 to 126 and fits the cell's 130.
                      const QRect r(4, 4 + look * 42, 306, 38);
                      drawFrame(s, skin, look, r);
                      const double top = r.top() * 15.0;
                      drawPairOn(s, marks[look][0], marks[look][1], 150, top + 165);
                      drawPairOn(s, skin.IcoSoundB(), skin.IcoSoundM(), 480, top + 135);
                      s.paintPicture(skin.IcoSlovicko(static_cast<int16_t>(look + 1)), 840, top + 165);
                      s.setCurrentX(1180);
                      // 285 twips is half of the row's 38 pixels, which centres the word
                      // vertically.
                      s.setCurrentY(top + 285 - s.textHeight() / 2);
                      s.print(QString::fromUtf8(words[look]));
                      // The large level pictures take the even numbers 2, 4 and 6, and the small
                      // ones below take 1, 3 and 5, so the three rows show six different levels.
                      s.paintPicture(skin.Uroven(static_cast<int16_t>(look * 2 + 2)), 3450, top + 165);
                      drawPairOn(s, skin.UrovenSmall(static_cast<int16_t>(look * 2 + 1)),
                                 skin.UrovenSmallMask(static_cast<int16_t>(look * 2 + 1)), 4250, top + 165);
                  }
                  cell = s.image();
              });

    sheet.add(QStringLiteral("scroll bars: N, A, D"), QSize(70, 160), [&](QImage& cell) {
        RasterSurface s(cell.size());
        s.setBackColor(0xFFFFFF);
        s.cls();
        const QImage ups[] = {skin.ScrollUpN(), skin.ScrollUpA(), skin.ScrollUpD()};
        const QImage downs[] = {skin.ScrollDownN(), skin.ScrollDownA(), skin.ScrollDownD()};
        const QImage bodies[] = {skin.ScrollSliderBackgroundN(), skin.ScrollSliderBackgroundA(),
                                 skin.ScrollSliderBackgroundD()};
        const QImage tops[] = {skin.ScrollSliderUpN(), skin.ScrollSliderUpA(), skin.ScrollSliderUpD()};
        const QImage ends[] = {skin.ScrollSliderDownN(), skin.ScrollSliderDownA(), skin.ScrollSliderDownD()};
        const QImage grips[] = {skin.ScrollSliderCenterN(), skin.ScrollSliderCenterA(),
                                skin.ScrollSliderCenterD()};
        for (int look = 0; look < 3; ++look) {
            // Each bar is 255 twips, or 17 pixels, wide and they stand 23 apart, at 2, 25 and 48.
            // The last ends at 65 of the cell's 70.
            const double x = (2 + look * 23) * 15.0;
            const double h = 156 * 15.0;
            s.paintPicture(ups[look], x, 0);
            // The track fills what the two arrows of 255 twips leave: 2340 - 510 = 1830.
            s.paintPicture(skin.ScrollBackground(), x, 255, PictureArea{255, h - 510});
            s.paintPicture(downs[look], x, h - 255);
            // The thumb sits lower in each bar, at 555, 805 and 1055. Even the lowest ends at
            // 1955, above the lower arrow, which starts at 2085.
            const double t = 255 + 300 + look * 250;
            const double len = 900;
            // The body is stretched to the thumb's full length first; the two ends and the grip
            // are then painted over it at their own size.
            s.paintPicture(bodies[look], x, t, PictureArea{255, len});
            s.paintPicture(tops[look], x, t);
            s.paintPicture(ends[look], x, t + len - ends[look].height() * 15.0);
            s.paintPicture(grips[look], x, t + len / 2 - grips[look].height() * 7.5);
        }
        cell = s.image();
    });

    sheet.add(QStringLiteral("push buttons N, A, D with captions"), QSize(340, 50), [&](QImage& cell) {
        RasterSurface s(cell.size());
        s.setPicture(skin.PozadiSmall());
        const QImage faces[] = {skin.ButtonWN(), skin.ButtonWA(), skin.ButtonWD()};
        const char* captions[] = {"OK", "Otevřít složku", "Zpět"};
        s.setFontSize(8.25);
        for (int i = 0; i < 3; ++i) {
            const double x = (5 + i * 112) * 15.0;
            s.paintPicture(faces[i], x, 60);
            const QString c = QString::fromUtf8(captions[i]);
            // The middle button takes the A colour for its caption; the other two, the D face
            // included, take the N colour.
            s.setForeColor(i == 1 ? skin.ButtonBarvaA().toUInt() : skin.ButtonBarvaN().toUInt());
            // The offsets 787.5 and 307.5 are the middle of a face of 105 by 41 pixels. Faces of
            // another size would leave the captions off centre.
            s.setCurrentX(x + 787.5 - s.textWidth(c) / 2);
            s.setCurrentY(60 + 307.5 - s.textHeight(c) / 2);
            s.print(c);
        }
        cell = s.image();
    });

    sheet.add(QStringLiteral("page menu: plain, hovered, current, current hovered"), QSize(460, 25),
              [&](QImage& cell) {
                  RasterSurface s(cell.size());
                  s.paintPicture(skin.MenuBackGround(), 0, 0, PictureArea{cell.width() * 15.0});
                  // The first entry is a null picture on purpose: a plain entry has no picture of
                  // its own and shows the bare menu background, so the loop skips painting it.
                  const QImage entries[] = {QImage(), skin.MenuActive(), skin.MenuButton(),
                                            skin.MenuButtonActive()};
                  const char* names[] = {"Lekce", "Revize", "Statistika", "Hry"};
                  s.setFontSize(8.25);
                  for (int i = 0; i < 4; ++i) {
                      // Entries are 1500 twips wide and 1600 apart. The fourth ends at 500 + 4800
                      // + 1500 = 6800, inside the cell's 6900.
                      const double x = 500 + 1600 * i;
                      if (!entries[i].isNull())
                          s.paintPicture(entries[i], x, 0, PictureArea{1500});
                      const QString c = QString::fromLatin1(names[i]);
                      s.setCurrentX(x + 750 - s.textWidth(c) / 2);
                      // 187.5 twips is half of the 25-pixel cell, so the names sit in the middle
                      // of its height.
                      s.setCurrentY(187.5 - s.textHeight() / 2);
                      s.print(c);
                  }
                  cell = s.image();
              });

    sheet.add(QStringLiteral("letter tiles: normal, hovered, selected, right, empty"), QSize(230, 45),
              [&](QImage& cell) {
                  RasterSurface s(cell.size());
                  const QImage tiles[] = {skin.GameBN(), skin.GameBA(), skin.GameBW(), skin.GameBR(),
                                          skin.GameBE()};
                  const char* letters[] = {"A", "B", "C", "D", "_"};
                  s.setFontSize(18);
                  s.setFontBold(true);
                  for (int i = 0; i < 5; ++i) {
                      // Tiles are 45 pixels apart, and the letter is centred for a tile of 41
                      // pixels, whose half is 307.5 twips. The fifth starts at 182 and so ends at
                      // 223 of 230.
                      const double x = (2 + i * 45) * 15.0;
                      s.paintPicture(tiles[i], x, 30);
                      const QString c = QString::fromLatin1(letters[i]);
                      s.setCurrentX(x + 307.5 - s.textWidth(c) / 2);
                      s.setCurrentY(30 + 307.5 - s.textHeight(c) / 2);
                      s.print(c);
                  }
                  cell = s.image();
              });

    sheet.add(QStringLiteral("hangman score: flowers and crosses"), QSize(140, 45), [&](QImage& cell) {
        RasterSurface s(cell.size());
        // Both rows step by 300 twips, or 20 pixels, from the same left edge, so the crosses line
        // up under the flowers.
        for (int i = 0; i < 4; ++i)
            s.paintPicture(skin.GameHangmanFlower(), 60 + i * 300, 0);
        for (int i = 0; i < 3; ++i)
            s.paintPicture(skin.GameHangmanCross(), 60 + i * 300, 400);
        cell = s.image();
    });
    return sheet.save(folder + QStringLiteral("/skin_assembled_%1x.png").arg(scale));
}

} // namespace

// The sheets are written in order and the first that cannot be saved stops the rest. Pairs and
// assembled pieces come at normal size and enlarged, 4 and 3 times.
bool saveSkinSheets(const C_Skiny& skin, const QString& folder) {
    return savePictures(skin, folder) && savePairs(skin, folder, 1) && savePairs(skin, folder, 4) &&
           saveAssembled(skin, folder, 1) && saveAssembled(skin, folder, 3);
}

} // namespace gallery
