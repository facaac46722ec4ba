// The push button of the dialogs: one of three faces (normal, hovered, pressed) with the caption printed
// over it, a dotted focus frame, and one event, Click, on a release over it or of Space or Enter. The
// pressed face lasts only while a press does: it is gone before the click's handler runs.
#pragma once

#include "ui/controls/drawn_control.h"

#include <cstdint>

namespace controls {

class ButtonW : public DrawnControl {
    Q_OBJECT
public:
    enum Stav : int16_t { Nic = -1, Normalni = 0, Aktivni = 1, Stisknuty = 2 };

    explicit ButtonW(QWidget* parent = nullptr);

    // Takes the text and shows it at once on a face already drawn.
    void setCaption(const QString& caption);
    const QString& caption() const { return m_caption; }
    // Kept for the windows that store it; it does not change the drawing.
    int16_t Align() const { return m_align; }
    void setAlign(int16_t align) { m_align = align; }

    int16_t stav() const { return m_stav; }
    bool ramecekViditelny() const { return m_ramecek; }

    // The width (twips) a face must exceed to print the caption on one line, clear of the focus frame.
    static double sirkaNaRadek(const platform::drawing::DrawingSurface& surface, const QString& caption);
    // The caption as it is laid out on a face of this width: one centred line, two lines split after the
    // first space, or the text shortened with "..." where it cannot fit.
    static QStringList radkyTitulku(const platform::drawing::DrawingSurface& surface, const QString& caption,
                                    double sirka);

Q_SIGNALS:
    void Click();

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Nakresli(int16_t stav);
    // The face without a press: hovered while the pointer is over the button, normal otherwise.
    int16_t liceBezStisku() const;
    // Draws the released face and raises Click.
    void klikni();
    void vykresli();
    void NakresliText();
    void nastavRamecek(bool viditelny);

    QString m_caption;
    int16_t m_align = 0;
    int16_t m_stav = Nic;
    KlikKlavesou m_klavesa;
    bool m_ramecek = false;
};

} // namespace controls
