/*
 * Puts custom-drawn controls into their visual states and pictures each one over the skin
 * background. Helpers create a control, show it, send it mouse or focus events and hand its grab
 * to a contact sheet. Most cells use a fresh control, while the tool bar is one object led through
 * a sequence of states. The skin must be loaded beforehand, as the background is fetched from it
 * without a check. Event positions and picture areas are in twips, 15 to the pixel, whereas widget
 * and cell sizes are in pixels.
 */
#include "button_sheets.h"

#include "contact_sheet.h"
#include "control_events.h"
#include "ui/controls/button_w.h"
#include "ui/controls/link_buttons.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/option_setting.h"
#include "ui/controls/q_menu.h"
#include "ui/controls/srol.h"
#include "ui/controls/start_flag.h"
#include "ui/controls/ttt2.h"
#include "ui/skin/c_skiny.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QToolTip>

namespace gallery {

namespace {

using controls::MyRibbon;

using testsupport::mys::pohyb;
using testsupport::mys::stisk;

// The widget with its children as the screen shows it, over the skin background, which covers the whole cell.
void naPozadi(QImage& cell, QWidget& w, QPoint kde = {8, 8}) {
    // The background goes in first and the widget on top of it. The default offset of 8 px must
    // agree with the margin in velikostBunky and the offset in vyrez.
    QPainter p(&cell);
    p.drawImage(0, 0, Skiny()->PozadiAlespon(cell.size()));
    p.drawPixmap(kde, w.grab());
}

// Leaves 8 px of background on each side: a 105 by 41 button gets a cell of 121 by 57.
QSize velikostBunky(const QWidget& w) {
    return w.size() + QSize(16, 16);
}

// Describes, in twips, the piece of background that lies under a widget placed by naPozadi. The
// offset of 120 twips is the same 8 px, so the piece painted into the control continues the
// background around it. A 220 by 32 control gives 3300 by 480.
platform::drawing::PictureArea vyrez(const QWidget& w) {
    platform::drawing::PictureArea a;
    a.width1 = w.width() * 15.0;
    a.height1 = w.height() * 15.0;
    a.x2 = 120;
    a.y2 = 120;
    a.width2 = a.width1;
    a.height2 = a.height1;
    return a;
}

// Draws four captions in four states, with a new button for each cell so that no hover, press or
// focus carries over. The start-finished switch must be set before the buttons are made, since it
// decides which faces this group shows.
void pushButtons(ContactSheet& sheet, bool poStartu) {
    controls::NastavStartDokoncen(poStartu);
    sheet.heading(poStartu ? QStringLiteral("Push button, skin faces")
                           : QStringLiteral("Push button, built-in faces"));
    const char* titulky[] = {"Ok", "Otevřít složku", "Neukládat a spustit", "Nejnepravděpodobnějšími"};
    for (const char* titulek : titulky) {
        for (const char* stav : {"normal", "hover", "pressed", "focused"}) {
            controls::ButtonW b;
            b.resize(105, 41);
            b.setCaption(QString::fromUtf8(titulek));
            b.show();
            const QString s = QString::fromLatin1(stav);
            // The point 500, 300 is about 33, 20 in pixels, which lies inside the 105 by 41
            // button.
            if (s == QLatin1String("hover"))
                pohyb(b, 500, 300);
            if (s == QLatin1String("pressed"))
                stisk(b, 500, 300);
            if (s == QLatin1String("focused")) {
                // Activation is only a request to the window system and may not have taken effect
                // yet. The FocusIn event is therefore also sent directly, so that the button
                // handles it before it is grabbed.
                b.activateWindow();
                b.setFocus();
                QFocusEvent fokus(QEvent::FocusIn);
                QApplication::sendEvent(&b, &fokus);
            }
            sheet.add(QStringLiteral("%1 %2").arg(QString::fromUtf8(titulek), s), velikostBunky(b),
                      [&](QImage& cell) { naPozadi(cell, b); });
        }
    }
    // The switch outlives this function, so it is put back for the controls drawn afterwards.
    controls::NastavStartDokoncen(false);
}

void linkButtons(ContactSheet& sheet) {
    sheet.heading(QStringLiteral("Link buttons"));
    for (int16_t align : {0, 1}) {
        for (bool hover : {false, true}) {
            controls::Button b;
            b.resize(220, 32);
            b.setAlign(align);
            b.setCaption(align == 0 ? QStringLiteral("Spustit zkoušení") : QStringLiteral("Zpět"));
            b.show();
            // The link button gets its piece of the skin before any hover, so the hovered picture
            // has the same ground as the normal one. The hover point is 100, 16 in pixels, halfway
            // down the 32 px height.
            b.PaintPicture(Skiny()->PozadiPod(vyrez(b)), 0, 0, vyrez(b));
            if (hover)
                pohyb(b, 1500, 240);
            sheet.add(QStringLiteral("Align %1 %2").arg(align).arg(hover ? "hover" : "normal"),
                      velikostBunky(b), [&](QImage& cell) { naPozadi(cell, b); });
        }
    }
    for (bool hover : {false, true}) {
        controls::cmdShowHide l;
        l.resize(220, 32);
        l.show();
        l.PaintPicture(Skiny()->PozadiPod(vyrez(l)), 0, 0, vyrez(l));
        l.setCaption(QStringLiteral("Skrýt detaily"));
        l.setZobrazitSipkuPravo(true);
        // Here the pointer is at 200, 16 in pixels, near the right end of the 220 px control.
        if (hover)
            pohyb(l, 3000, 240);
        sheet.add(QStringLiteral("show/hide %1").arg(hover ? "hover" : "normal"), velikostBunky(l),
                  [&](QImage& cell) { naPozadi(cell, l); });
    }
}

void pageMenu(ContactSheet& sheet) {
    sheet.heading(QStringLiteral("Page menu (selected 2)"));
    // With entry 2 selected, the three cells show no hover, hover on the selected entry and hover
    // on another one.
    for (int aktivni : {-1, 2, 3}) {
        controls::qMenu m;
        m.resize(790, 25);
        m.show();
        m.ZmenVybranou(2);
        // The pointer moves 1600 twips per entry: entry 2 gives 4400 (about 293 px) and entry 3
        // gives 6000 (400 px). The height of 150 twips is 10 px into the 25 px bar.
        if (aktivni >= 0)
            pohyb(m, 500 + 1600 * aktivni + 700, 150);
        sheet.add(aktivni < 0 ? QStringLiteral("no hover") : QStringLiteral("hover %1").arg(aktivni),
                  velikostBunky(m), [&](QImage& cell) { naPozadi(cell, m); });
    }
}

void optionLists(ContactSheet& sheet) {
    sheet.heading(QStringLiteral("Option-page list"));
    const C_Skiny& k = *Skiny();
    const std::pair<const char*, QImage> stranky[] = {
        {"Způsob zkoušení", k.IcoZpusobZkouseni()},
        {"Způsob odpovědi", k.IcoZpusobOdpovedi()},
        {"Před vyhodnocením", k.IcoPredVyhodnocenim()},
        {"Po vyhodnocení", k.IcoPoVyhodnoceni()},
        {"Čas", k.IcoCas()},
        {"Nápověda", k.IcoNapoveda()},
        {"Popis", k.IcoPopis()},
        {"Paměť", k.IcoPamet()},
    };
    // 8 rows that fit, hovered on the fourth; then 12 rows without pictures, scrolled by 3.
    for (int varianta : {0, 1, 2}) {
        controls::OptionSetting list;
        list.resize(160, varianta == 0 ? 289 : 201);
        list.LoadSetting();
        const int radku = varianta == 0 ? 8 : 12;
        for (int i = 0; i < radku; ++i) {
            if (varianta == 0)
                list.AddItem(QString::number(i), QString::fromUtf8(stranky[i].first), stranky[i].second);
            else
                list.AddItem(QString::number(i), QStringLiteral("Písmeno %1").arg(QChar(u'A' + i)));
        }
        list.show();
        list.Refresh();
        // The row is looked up by its caption, not by the number it was added under. Letters run
        // from A to L, so Písmeno E is the fifth row.
        list.NajdiVybranou(varianta == 0 ? QStringLiteral("způsob odpovědi") : QStringLiteral("Písmeno E"));
        // The point is about 67, 113 in pixels. Eight rows in 289 px take some 36 px each, so it
        // falls on the fourth, which the label counts from zero as row 3.
        if (varianta == 0)
            pohyb(list, 1000, 1700);
        // Scrolling comes last, once the rows exist and one is selected. With three rows scrolled
        // away, the selected fifth row should stand second from the top.
        if (varianta == 2)
            list.posuvnik().setValue(3);
        const QString popis = varianta == 0   ? QStringLiteral("8 rows, hover on row 3")
                              : varianta == 1 ? QStringLiteral("12 rows")
                                              : QStringLiteral("12 rows scrolled by 3");
        sheet.add(popis, velikostBunky(list), [&](QImage& cell) { naPozadi(cell, list); });
    }
}

// The order of the items matters to ribbons, which finds them by index from 0, with group starts
// and ends counted too: Nová is 2 and the group g1 is 13. Adding or removing an item before them
// shifts those numbers.
void lessonChooserBar(MyRibbon& bar) {
    bar.clear();
    bar.Add({}, QStringLiteral("Lekce"), MyRibbon::ZacatekSkupiny);
    bar.Add(QStringLiteral("run"), QStringLiteral("Spustit"), MyRibbon::Tlacitko, 39);
    bar.Add(QStringLiteral("nova"), QStringLiteral("Nová"), MyRibbon::Tlacitko, 5);
    bar.Add(QStringLiteral("edit"), QStringLiteral("Upravit"), MyRibbon::Tlacitko, 4);
    bar.Add(QStringLiteral("del"), QStringLiteral("Odstranit"), MyRibbon::Tlacitko, 32);
    bar.Add(QStringLiteral("import"), QStringLiteral("Importovat lekci"), MyRibbon::Tlacitko, 31);
    bar.Add({}, {}, MyRibbon::KonecSkupiny);
    bar.Add({}, QStringLiteral("Hledání"), MyRibbon::ZacatekSkupiny);
    bar.Add(QStringLiteral("hledej"), QStringLiteral("dog"), MyRibbon::TextovePole);
    bar.Add(QStringLiteral("filtr"), QStringLiteral("Filtr"), MyRibbon::Tlacitko, 1);
    bar.Add({}, {}, MyRibbon::KonecSkupiny);
    bar.Add({}, QStringLiteral("Skupiny"), MyRibbon::ZacatekSkupiny);
    bar.Add(QStringLiteral("tag"), QStringLiteral("Přidat do skupiny"), MyRibbon::Tlacitko, 3);
    bar.Add(QStringLiteral("g1"), QStringLiteral("Zvířata & lidé"), MyRibbon::Tlacitko, 2);
    bar.Add({}, {}, MyRibbon::KonecSkupiny);
    // The bar is refreshed once after the last item, and only then is the group marked as
    // selected.
    bar.Refresh();
    bar.SetSelected(QStringLiteral("g1"), true);
}

// Refills the same bar with the items of the test window. Karta has index 3 here, which ribbons
// relies on for its tip.
void testBar(MyRibbon& bar, int hodnoceni) {
    // The number is captured by value because the bar may ask for it after this function has
    // returned.
    bar.setHodnoceni([hodnoceni] { return hodnoceni; });
    bar.clear();
    bar.Add({}, QStringLiteral("Zkoušení"), MyRibbon::ZacatekSkupiny);
    bar.Add(QStringLiteral("end"), QStringLiteral("Ukončit"), MyRibbon::Tlacitko, 28);
    bar.Add(QStringLiteral("chose"), QStringLiteral("Způsob"), MyRibbon::Tlacitko, 29);
    bar.Add(QStringLiteral("card"), QStringLiteral("Karta"), MyRibbon::Tlacitko, 9);
    bar.Add({}, {}, MyRibbon::KonecSkupiny);
    bar.Add({}, QStringLiteral("Průběh zkoušení"), MyRibbon::ZacatekSkupiny);
    // The statistics item takes one text of label and number pairs, with a bar inside the pair and
    // a semicolon after it.
    bar.Add(QStringLiteral("stat"), QStringLiteral("Správně|12;Ve zkoušení|5;Nevyzkoušeno|8;"),
            MyRibbon::Statistika);
    bar.Add(QStringLiteral("prubeh"), QStringLiteral("64"), MyRibbon::Prubeh);
    bar.Add(QStringLiteral("vysledek"), QStringLiteral("86"), MyRibbon::Vysledek);
    bar.Add(QStringLiteral("cas"), QStringLiteral("3725"), MyRibbon::Cas);
    bar.Add({}, {}, MyRibbon::KonecSkupiny);
    bar.Refresh();
}

// The tip as the tooltip shows it: a label with the tooltip palette and frame.
void tip(QImage& cell, const TTT2& ttt) {
    QLabel label;
    label.setWindowFlags(Qt::ToolTip);
    label.setPalette(QToolTip::palette());
    label.setFont(QToolTip::font());
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setMargin(4);
    label.setText(ttt.html());
    // The label has no layout to size it, so it must fit itself to the text before the grab. A tip
    // larger than the cell is cut at the right and bottom.
    label.adjustSize();
    QPainter p(&cell);
    p.fillRect(cell.rect(), QColor(0xEE, 0xEE, 0xEE));
    p.drawPixmap(4, 4, label.grab());
}

// Works as a script on one bar: each step starts from the state the previous one left, so steps
// cannot be reordered freely.
void ribbons(ContactSheet& sheet) {
    sheet.heading(QStringLiteral("Tool bars"));
    MyRibbon bar;
    bar.resize(1100, 92);
    bar.NactiNastaveni();
    bar.show();
    lessonChooserBar(bar);
    sheet.add(QStringLiteral("lesson chooser, group selected"), velikostBunky(bar),
              [&](QImage& cell) { naPozadi(cell, bar); });
    // Aims 400 twips, about 27 px, to the right of the item's left edge.
    pohyb(bar, bar.levy(2) + 400, 500);
    sheet.add(QStringLiteral("hover on Nová"), velikostBunky(bar),
              [&](QImage& cell) { naPozadi(cell, bar); });
    stisk(bar, bar.levy(2) + 400, 500);
    sheet.add(QStringLiteral("pressed Nová"), velikostBunky(bar), [&](QImage& cell) { naPozadi(cell, bar); });
    // Ends the press before the pointer moves on, with the release in the corner of the bar, away
    // from Nová.
    testsupport::mys::uvolneni(bar, 0, 0);
    pohyb(bar, bar.levy(13) + 400, 500);
    sheet.add(QStringLiteral("hover on the selected group"), velikostBunky(bar),
              [&](QImage& cell) { naPozadi(cell, bar); });
    // The tip pointer can be null, in which case the sheet simply lacks this cell.
    if (bar.tip())
        sheet.add(QStringLiteral("its tip"), QSize(420, 60), [&](QImage& cell) { tip(cell, *bar.tip()); });

    for (int hodnoceni : {0, 1, 2}) {
        testBar(bar, hodnoceni);
        sheet.add(QStringLiteral("test window, setting 35 = %1").arg(hodnoceni), velikostBunky(bar),
                  [&](QImage& cell) { naPozadi(cell, bar); });
    }
    // The bar still holds the items from the last round of the loop, with the setting at 2.
    pohyb(bar, bar.levy(3) + 400, 500);
    if (bar.tip())
        sheet.add(QStringLiteral("tip of Karta"), QSize(420, 80),
                  [&](QImage& cell) { tip(cell, *bar.tip()); });
    bar.clear();
    bar.Refresh();
    sheet.add(QStringLiteral("empty bar"), velikostBunky(bar), [&](QImage& cell) { naPozadi(cell, bar); });
}

} // namespace

bool saveButtonSheets(const QString& folder) {
    ContactSheet buttons(QStringLiteral("Push and link buttons, page menu (2x)"), 2000, 2);
    pushButtons(buttons, false);
    pushButtons(buttons, true);
    linkButtons(buttons);
    pageMenu(buttons);
    optionLists(buttons);
    // A bar of 1100 px makes a cell of 1116, so a sheet of 1200 holds one bar in each row.
    ContactSheet bars(QStringLiteral("Tool bars and tips"), 1200, 1);
    ribbons(bars);
    return buttons.save(folder + QStringLiteral("/controls_buttons.png")) &&
           bars.save(folder + QStringLiteral("/controls_ribbon.png"));
}

} // namespace gallery
