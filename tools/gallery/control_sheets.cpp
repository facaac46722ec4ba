/*
 * Exercises single controls with chosen inputs and saves one enlarged contact sheet per control:
 * text entry, sound icons, transcriptions, progress meter and note icons. For each cell a new
 * control is made, set up and grabbed, so no state passes from one cell to the next. Input is
 * simulated with events sent straight to the control's inner areas, and only the focused sound
 * icons need a real active window. The public function makes sure a skin exists before the first
 * control is created.
 */
#include "control_sheets.h"

#include "contact_sheet.h"
#include "platform/drawing/drawing_surface.h"
#include "ui/controls/prepis_vyslovnosti.h"
#include "ui/controls/prog.h"
#include "ui/controls/pronunciation_renderer.h"
#include "ui/controls/sound_play.h"
#include "ui/controls/txt_rich.h"
#include "ui/controls/word_ico.h"
#include "ui/skin/c_skiny.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

namespace gallery {

namespace {

// Grabbing renders a widget that was never shown, so most cells need no window. RGB32 is the
// format of the sheet's own cells.
QImage grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Keys go to the inner drawing area of the entry, not to the outer widget. sendEvent returns after
// the key has been handled, so the next call already sees the new caret.
void klavesa(TxtRich& pole, Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent stisk(QEvent::KeyPress, key, mod);
    QCoreApplication::sendEvent(pole.plocha(), &stisk);
}

// Only delivers the event; the application's real focus does not change, which is why the field
// can stay hidden.
void dejFokus(TxtRich& pole) {
    QFocusEvent fokus(QEvent::FocusIn);
    QCoreApplication::sendEvent(pole.plocha(), &fokus);
}

bool saveTextEntry(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Rich text entry, 420 x 40 px, font 16 (2x)"), 1000, 2);
    const QSize size(420, 40);
    // Takes a label and a set-up step. The field gets its size first, then the step fills it, and
    // the grab comes last, all within the call to add.
    const auto pole = [&](const QString& label, const std::function<void(TxtRich&)>& nastav) {
        sheet.add(label, size, [&](QImage& cell) {
            TxtRich p;
            p.resize(size);
            nastav(p);
            cell = grab(p);
        });
    };
    sheet.heading(QStringLiteral("Answer against the mask \"h_u__\" (house)"));
    // Mask and text are compared by position: h meets h, o meets a blank, U meets u in the other
    // case, and s and e meet blanks.
    pole(QStringLiteral("typed \"hoUse\": h, u revealed; U differs in case"), [](TxtRich& p) {
        p.setNapoveda(QStringLiteral("h_u__"));
        p.setText(QStringLiteral("hoUse"));
    });
    // Two of the five mask characters are covered by the text, so the rest is u and two blanks.
    // The focus comes before the End key so that the caret is there to be seen.
    pole(QStringLiteral("typed \"ho\" with focus: caret, grey rest of the mask"), [](TxtRich& p) {
        p.setNapoveda(QStringLiteral("h_u__"));
        p.setText(QStringLiteral("ho"));
        dejFokus(p);
        klavesa(p, Qt::Key_End);
    });
    // The mask has five characters and the text nine, so the last four, work, have no counterpart.
    pole(QStringLiteral("typed \"housework\": beyond the mask black"), [](TxtRich& p) {
        p.setNapoveda(QStringLiteral("house"));
        p.setText(QStringLiteral("housework"));
    });
    // The hyphen typed at the fourth place stands where the mask has its space. The text has eight
    // characters against nine in the mask, so one blank is left over.
    pole(QStringLiteral("mask with a space: \"ice cream\""), [](TxtRich& p) {
        p.setNapoveda(QStringLiteral("i__ c__a_"));
        p.setText(QStringLiteral("ice-crea"));
    });
    sheet.heading(QStringLiteral("Selection, Czech letters, disabled"));
    pole(QStringLiteral("\"řeřicha\" with \"eřic\" selected"), [](TxtRich& p) {
        p.setText(QStringLiteral("řeřicha"));
        dejFokus(p);
        // The first step passes the leading ř without selecting it; the four with Shift then take
        // e, ř, i and c. This counts on the caret standing at the start of the text.
        klavesa(p, Qt::Key_Right);
        for (int i = 0; i < 4; ++i)
            klavesa(p, Qt::Key_Right, Qt::ShiftModifier);
    });
    // The text is one character shorter than the mask, so an enabled field would have a rest to
    // show.
    pole(QStringLiteral("disabled: grey, black text, no mask rest"), [](TxtRich& p) {
        p.setNapoveda(QStringLiteral("h_u__"));
        p.setText(QStringLiteral("hoUs"));
        p.setEnabledEntry(false);
    });
    sheet.heading(QStringLiteral("Speaker and transcription after the text"));
    // The two flag settings are left untouched, so this cell shows what the field does by default.
    pole(QStringLiteral("speaker with both flags (not set yet)"), [](TxtRich& p) {
        p.setZobrazZvuk(true);
        p.setText(QStringLiteral("thought"));
    });
    pole(QStringLiteral("speaker, British flag only, transcription"), [](TxtRich& p) {
        p.setZobrazZvuk(true);
        p.setZobrazZvukAm(false);
        p.setZobrazZvukBr(true);
        p.setVyslovnost(QStringLiteral("ťq:t"));
        p.setZobrazVyslovnost(true);
        p.setText(QStringLiteral("thought"));
    });
    pole(QStringLiteral("transcription only"), [](TxtRich& p) {
        p.setVyslovnost(QStringLiteral("pr.!n^nsi'eiš.n"));
        p.setZobrazVyslovnost(true);
        p.setText(QStringLiteral("pronunciation"));
    });
    pole(QStringLiteral("disabled with speaker and transcription (grey icons)"), [](TxtRich& p) {
        p.setZobrazZvuk(true);
        p.setVyslovnost(QStringLiteral("k@t"));
        p.setZobrazVyslovnost(true);
        p.setText(QStringLiteral("cat"));
        p.setEnabledEntry(false);
    });
    return sheet.save(folder + QStringLiteral("/controls_text_entry_2x.png"));
}

bool saveSoundIcons(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Sound icons, 630 x 390 twips (5x)"), 1100, 5);
    const auto ikony = [&](const QString& label, const std::function<void(SoundPlay&)>& nastav) {
        // 630 by 390 twips at 15 to the pixel are 42 by 26 px.
        sheet.add(label, QSize(42, 26), [&](QImage& cell) {
            SoundPlay s;
            s.resize(42, 26);
            nastav(s);
            cell = grab(s);
        });
    };
    // Settings are made first and Nakresli follows, so the drawing takes them into account.
    ikony(QStringLiteral("on white"), [](SoundPlay& s) {
        s.setBarvaPozadi(1);
        s.Nakresli(0);
    });
    // No ground is chosen here; grey is what the control uses when setBarvaPozadi is not called.
    ikony(QStringLiteral("on grey"), [](SoundPlay& s) { s.Nakresli(0); });
    ikony(QStringLiteral("hovered, white"), [](SoundPlay& s) {
        s.setBarvaPozadi(1);
        // The move goes to the speaker area itself, at 5, 5 px within it, with no button held.
        // Nakresli is not called, so the hovered look comes from the control's own handling of the
        // event.
        QMouseEvent pohyb(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(s.oblastReproduktoru(), &pohyb);
    });
    ikony(QStringLiteral("American only"), [](SoundPlay& s) {
        s.setBarvaPozadi(1);
        s.setBr(false);
        s.Nakresli(0);
    });
    ikony(QStringLiteral("British only"), [](SoundPlay& s) {
        s.setBarvaPozadi(1);
        s.setAm(false);
        s.Nakresli(0);
    });
    ikony(QStringLiteral("no flags"), [](SoundPlay& s) {
        s.setAm(false);
        s.setBr(false);
        s.Nakresli(0);
    });
    // Focused as Tab focuses them: in the shown, active window.
    const auto fokus = [](SoundPlay& s, QWidget* oblast) {
        s.setBarvaPozadi(1);
        s.Nakresli(0);
        s.show();
        s.activateWindow();
        // The wait is limited. If the window never becomes active, the focus is not set and the
        // cell shows the plain icons instead of stopping the run.
        if (QTest::qWaitForWindowActive(&s))
            oblast->setFocus(Qt::TabFocusReason);
    };
    ikony(QStringLiteral("speaker focused"), [&](SoundPlay& s) { fokus(s, s.oblastReproduktoru()); });
    ikony(QStringLiteral("American flag focused"), [&](SoundPlay& s) { fokus(s, s.oblastAm()); });
    ikony(QStringLiteral("British flag focused"), [&](SoundPlay& s) { fokus(s, s.oblastBr()); });
    ikony(QStringLiteral("on the skin background"), [](SoundPlay& s) {
        // A piece of the skin as large as the control, taken 3000, 1500 twips in, which is 200,
        // 100 px.
        const platform::drawing::PictureArea vyrez{630.0, 390.0, 3000.0, 1500.0, 630.0, 390.0};
        if (const C_Skiny* skiny = Skiny())
            s.PaintPicture(skiny->PozadiPod(vyrez), 0, 0, vyrez);
    });
    return sheet.save(folder + QStringLiteral("/controls_sound_icons_5x.png"));
}

// Shows the same words twice: first drawn by the shared renderer over coloured grounds with a
// measuring frame, then by the transcription field, which has its own glyph copy.
bool saveTranscriptions(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Transcriptions by the renderer and in the field (3x)"), 1300, 3);
    const struct {
        const char* word;
        const char* code;
    } slova[] = {{"cat", "k@t"},
                 {"thought", "ťq:t"},
                 {"father", "'fá:ď."},
                 {"measure", "'mež.,"},
                 {"vocabulary", "v.'k@bj.l.rí"},
                 {"pronunciation", "pr.!n^nsi'eiš.n"},
                 {"ice cream", "ais 'krí:m"}};
    const uint32_t podklady[] = {0xFFFFFF, 0xD6F4FF, 0xFFEEDD};
    sheet.heading(QStringLiteral("Renderer: glyphs ANDed onto the ground; the frame is the measured width"));
    int i = 0;
    for (const auto& s : slova) {
        const QString kod = QString::fromUtf8(s.code);
        // The three grounds take turns, so the fourth word is on the first ground again.
        const uint32_t podklad = podklady[i++ % 3];
        sheet.add(QStringLiteral("%1 [%2]").arg(QString::fromLatin1(s.word), kod), QSize(130, 21),
                  [&](QImage& cell) {
                      platform::drawing::RasterSurface plocha(cell.size());
                      plocha.setBackColor(podklad);
                      // Clearing after the back colour is set fills the surface with that ground,
                      // which has to be there before the glyphs are combined with it.
                      plocha.cls();
                      // A first pass without a surface draws nothing and returns where the text
                      // would end, starting from the same x of 60 as the real pass. Both must use
                      // the same start or the frame will not match the glyphs.
                      const double konec = Main_hlavni::writepronunciationPublic(kod, nullptr, 60, 0, false);
                      // The frame runs from 15 twips before the start to 15 after the measured
                      // end, so 1 px clear on either side. It is drawn before the glyphs, which
                      // start 15 twips below its top line.
                      plocha.box(45, 30, konec + 15, 30 + vyslovnost::kVyskaRadkuTwips + 30, 0xC0C0C0);
                      Main_hlavni::writepronunciationPublic(kod, &plocha, 60, 45, true);
                      cell = plocha.image();
                  });
    }
    sheet.heading(QStringLiteral("Transcription field: its own copy on yellow, a space 4 px, slashes"));
    for (const auto& s : slova) {
        const QString kod = QString::fromUtf8(s.code);
        sheet.add(QStringLiteral("/%1/").arg(kod), QSize(130, 13), [&](QImage& cell) {
            PrepisVyslovnosti pole;
            pole.resize(cell.size());
            pole.setZobrazZavorku(true);
            pole.setVyslovnost(kod);
            cell = grab(pole);
        });
    }
    return sheet.save(folder + QStringLiteral("/controls_transcriptions_3x.png"));
}

bool saveMeter(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Progress meter of the settings window, 3855 x 375 twips (3x)"), 1700,
                       3);
    // Besides empty, half and full, the pairs try a value above the maximum, one below zero, a
    // maximum of zero, a text that is no number, and numbers of which 40000 exceeds a signed
    // 16-bit integer.
    const struct {
        const char* max;
        const char* value;
    } hodnoty[] = {{"100", "0"},  {"100", "50"}, {"100", "100"}, {"100", "150"},
                   {"100", "-5"}, {"0", "5"},    {"100", "abc"}, {"40000", "30000"}};
    for (const auto& h : hodnoty)
        sheet.add(
            QStringLiteral("Max %1, Value %2").arg(QString::fromLatin1(h.max), QString::fromLatin1(h.value)),
            QSize(257, 25), [&](QImage& cell) {
                // Maximum and value are handed over as text, so the meter itself has to convert
                // them. The maximum is set first in each cell.
                Prog meridlo;
                meridlo.resize(cell.size());
                meridlo.setMax(QString::fromLatin1(h.max));
                meridlo.setValue(QString::fromLatin1(h.value));
                cell = grab(meridlo);
            });
    return sheet.save(folder + QStringLiteral("/controls_progress_meter_3x.png"));
}

bool saveNoteIcons(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Note-icon picker, 1560 x 525 twips (3x)"), 1500, 3);
    // Covers the icon numbers 0 to 10, both ends included, which makes eleven cells.
    for (int16_t ico = 0; ico <= 10; ++ico)
        sheet.add(QStringLiteral("Ico %1").arg(ico), QSize(104, 35), [&](QImage& cell) {
            // The picker is not resized here, so it is grabbed at its own size. The cell is 104 by
            // 35 px, from 1560 by 525 twips, and a picker of another size would be stretched to
            // it.
            WordIco picker;
            picker.setIco(ico);
            cell = grab(picker);
        });
    return sheet.save(folder + QStringLiteral("/controls_note_icons_3x.png"));
}

} // namespace

bool saveControlSheets(const QString& folder) {
    // A skin that is already loaded is kept, so the sheets follow the caller's choice; the basic
    // one is loaded only when there is none. It stays loaded after this function returns.
    if (!Skiny())
        NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
    // Sheets are made in this order until one cannot be saved; files written before that remain in
    // the folder.
    return saveTextEntry(folder) && saveSoundIcons(folder) && saveTranscriptions(folder) &&
           saveMeter(folder) && saveNoteIcons(folder);
}

} // namespace gallery
