// The one-line entry for typed answers. It paints every character itself, so that it can colour the typed
// letters against a hint mask, show the rest of the mask in grey, and put a transcription and the sound
// icons on the same line. It keeps its own caret and selection; it has no clipboard, undo or line break.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QString>
#include <cstdint>

class SoundPlay;

class TxtRich : public QWidget {
    Q_OBJECT
public:
    explicit TxtRich(QWidget* parent = nullptr);
    ~TxtRich() override;

    // Setting the text puts the caret and the selection's other end at the start.
    QString Text() const { return m_text; }
    void setText(const QString& text);
    // The hint mask: one character per character of the expected answer, "_" where it is still hidden.
    QString Napoveda() const { return m_napoveda; }
    void setNapoveda(const QString& napoveda);
    QString Vyslovnost() const { return m_vyslovnost; }
    void setVyslovnost(const QString& vyslovnost);
    bool ZobrazVyslovnost() const { return m_zobrazVyslovnost; }
    void setZobrazVyslovnost(bool zobraz);
    // Takes effect at the next repaint.
    bool ZobrazZvuk() const { return m_zobrazZvuk; }
    void setZobrazZvuk(bool zobraz) { m_zobrazZvuk = zobraz; }
    // Show or hide the flags of the embedded sound icons at once, without a repaint.
    bool ZobrazZvukBr() const { return m_zobrazZvukBr; }
    void setZobrazZvukBr(bool zobraz);
    bool ZobrazZvukAm() const { return m_zobrazZvukAm; }
    void setZobrazZvukAm(bool zobraz);
    // Whether the entry takes input; a disabled entry is grey and draws the typed text black. This is the
    // entry's own switch: the widget stays enabled so that its keys still reach the trace.
    bool Enabled() const { return m_enabled; }
    void setEnabledEntry(bool enabled);
    // Point size of the text and the mask; takes effect at the next repaint.
    int16_t FontSize() const { return m_fontSize; }
    void setFontSize(int16_t size) { m_fontSize = size; }
    // Where the text and the mask ended at the last paint, in twips.
    double MinX() const { return m_minX; }

    // How a typed character that is not selected looks at its position (from 1) against the mask: green
    // where a revealed character equals it exactly, dark red and struck through where it differs, black at
    // hidden positions, beyond the mask and in a disabled entry.
    struct VzhledZnaku {
        uint32_t barva; // 0xBBGGRR
        bool preskrtnuto;
        bool operator==(const VzhledZnaku&) const = default;
    };
    static VzhledZnaku vzhledZnaku(QChar znak, int pozice, const QString& napoveda, bool enabled);

    // The caret and the other end of the selection, as counts of characters before them.
    int kurzor() const { return m_kurzor; }
    int kotva() const { return m_kotva; }
    // The drawing surface and the embedded icons.
    platform::drawing::SurfaceWidget* plocha() const { return m_picv; }
    ::SoundPlay* zvuk() const { return m_zvuk; }

Q_SIGNALS:
    // Enter (13) or F1 (112) was pressed.
    void KeyPress(int16_t& KeyAscii);
    void SoundPlay();
    void SoundPlayBr();
    void SoundPlayAm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawText();
    void OdstranVybrany();
    int NajdiPozici(double x);
    bool klavesa(QKeyEvent* event);
    void znak(QChar c);
    void vlozZnaky(const QString& text);
    void mys(QEvent* event);
    bool vyvolejKeyPress(int16_t kod);
    void predejUdalost(void (TxtRich::*udalost)());

    platform::drawing::SurfaceWidget* m_picv;
    ::SoundPlay* m_zvuk;
    QString m_text;
    QString m_napoveda;
    QString m_vyslovnost;
    bool m_zobrazVyslovnost = false;
    bool m_zobrazZvuk = false;
    bool m_zobrazZvukBr = false;
    bool m_zobrazZvukAm = false;
    bool m_enabled = true;
    int16_t m_fontSize = 16;
    double m_minX = 0;
    int m_kurzor = 0;
    int m_kotva = 0;
    bool m_maFokus = false;
};
