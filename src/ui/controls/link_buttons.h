// The two link-like controls of the main pages: `Button`, a coloured caption with an arrow that goes on
// or back, and `cmdShowHide`, an arrow that shows its caption only under the pointer (or while it has the
// focus). Both sit on the page's background, which the host hands them as a picture copy. Tab reaches
// them (a click leaves the focus where it was); focused, they show the focus frame and take Space or Enter.
#pragma once

#include "ui/controls/background_piece.h"
#include "ui/controls/drawn_control.h"

#include <cstdint>

namespace controls {

// What both links share: the kept background, the hovered look while the pointer is over them, Click on a
// release over them or on Space or Enter while focused, and the focus frame.
class OdkazNaPozadi : public DrawnControl {
    Q_OBJECT
public:
    // Keeps the background call and draws the normal look.
    void PaintPicture(const QImage& obrazek, double x1, double y1,
                      const platform::drawing::PictureArea& oblast);

Q_SIGNALS:
    void Click();

protected:
    explicit OdkazNaPozadi(QWidget* parent);

    // Draws the look: 0 normal, 1 hovered.
    virtual void kresli(int16_t stav) = 0;
    // What the link draws when clicked, before Click is raised.
    virtual void predKlikem() {}
    const UlozenePozadi& pozadi() const { return m_pozadi; }
    // The focus frame around the part of the link between x1 and x2 and between y1 and y2 (twips), drawn
    // only while focused.
    void ramecekFokusu(double x1, double x2, double y1, double y2);

    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void klik();

    UlozenePozadi m_pozadi;
    KlikKlavesou m_klavesa;
};

class Button : public OdkazNaPozadi {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    void setCaption(const QString& caption) { m_caption = caption; }
    // 0: caption right-aligned, arrow after it pointing right; otherwise arrow first, pointing left.
    int16_t Align() const { return m_align; }
    void setAlign(int16_t align) { m_align = align; }

    int16_t stav() const { return m_stav; }

protected:
    void kresli(int16_t stav) override;
    void predKlikem() override { kresli(0); }
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;

private:
    QString m_caption;
    int16_t m_align = 0;
    int16_t m_stav = -1;
};

class cmdShowHide : public OdkazNaPozadi {
    Q_OBJECT
public:
    explicit cmdShowHide(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool ZobrazitSipkuPravo() const { return m_sipkaVpravo; }
    void setZobrazitSipkuPravo(bool vpravo);

protected:
    void kresli(int16_t stav) override;

private:
    QString m_caption;
    bool m_sipkaVpravo = false;
};

} // namespace controls
