// The answer box: one side of a word in the test window and on the word card. A rich text entry on top
// (hidden on display-only boxes) and below it the answer area, which shows a text on one or two lines
// followed by the speaker and the transcription. The box plays nothing: it passes the entry's keys and
// every click on a speaker or flag to its window, which plays the word.
#pragma once

#include "platform/drawing/drawing_surface.h"
#include "platform/drawing/surface_widget.h"
#include "ui/controls/background_piece.h"

#include <QString>
#include <cstdint>

class QLabel;
class SoundPlay;
class TxtRich;

namespace windows {

class Answer : public QWidget {
    Q_OBJECT
public:
    explicit Answer(QWidget* parent = nullptr);
    ~Answer() override;

    // The typed text and the hint mask are the entry's own.
    QString Text() const;
    void setText(const QString& text);
    QString Napoveda() const;
    void setNapoveda(const QString& napoveda);
    // The transcription: drawn inside the entry or after the answer text (see ZobrazVyslovnost).
    QString Vyslovnost() const;
    void setVyslovnost(const QString& vyslovnost);
    // The speaker and the flags; the entry's flags change at once, the answer area's at the next layout.
    bool ZobrazZvuk() const { return m_zobrazZvuk; }
    void setZobrazZvuk(bool zobraz);
    bool ZobrazZvukBr() const { return m_zobrazZvukBr; }
    void setZobrazZvukBr(bool zobraz);
    bool ZobrazZvukAm() const { return m_zobrazZvukAm; }
    void setZobrazZvukAm(bool zobraz);
    // True draws the transcription in the entry while the entry shows and the answer does not, and after
    // the answer text otherwise; false draws it nowhere.
    bool ZobrazVyslovnost() const;
    void setZobrazVyslovnost(bool zobraz);
    // The answer text; one too wide for the box is split at its first "," or before its first "(".
    QString Odpoved() const { return m_odpoved; }
    void setOdpoved(const QString& odpoved);
    // Shows the first answer line; showing it moves the transcription out of the entry.
    bool ZobrazOdpoved() const;
    void setZobrazOdpoved(bool zobraz);
    // Whether the entry is part of the box; display-only boxes hide it.
    bool ZobrazText() const;
    void setZobrazText(bool zobraz);
    // The entry's own switch for taking input.
    bool Enabled() const;
    void setEnabledEntry(bool enabled);
    // Point size of the entry and of the first answer line; the second line keeps its size.
    int16_t FontSize() const;
    void setFontSize(int16_t size);

    // The piece of the window's background under the box, in the picture-copy call's shape; X2 and Y2
    // are the box's place on that background. Kept and repainted under the answer area at every layout.
    void PaintPicture(const QImage& picture, double X1, double Y1,
                      const platform::drawing::PictureArea& area = {},
                      platform::drawing::RasterOp Opcode = platform::drawing::RasterOp::Copy);

    // The parts, for the window's focus and for tests.
    TxtRich* entry() const { return m_txtRich1; }
    platform::drawing::SurfaceWidget* plocha() const { return m_picv; }
    QLabel* radek1() const { return m_lblOdpoved; }
    QLabel* radek2() const { return m_lblOdpoved2; }
    ::SoundPlay* zvuk() const { return m_soundPlay; }

Q_SIGNALS:
    // Enter (13) or F1 (112) in the entry; the host may change the code.
    void KeyPress(int16_t& KeyAscii);
    void PlaySound();
    void PlaySoundBr();
    void PlaySoundAm();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rozvrzeni();
    double sirka() const;
    double vyska() const;

    TxtRich* m_txtRich1;
    platform::drawing::SurfaceWidget* m_picv;
    ::SoundPlay* m_soundPlay;
    QLabel* m_lblOdpoved;
    QLabel* m_lblOdpoved2;
    bool m_zobrazTextFlag = false;
    bool m_zobrazOdpovedFlag = false;
    bool m_vyslovnostVOdpovedi = false;
    bool m_zobrazZvuk = false;
    bool m_zobrazZvukBr = false;
    bool m_zobrazZvukAm = false;
    QString m_vyslovnost;
    QString m_odpoved;
    controls::UlozenePozadi m_pozadi;
};

} // namespace windows
