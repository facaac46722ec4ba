// The two link-like controls of the main pages: `Button`, a coloured caption with an arrow that goes on
// or back, and `cmdShowHide`, an arrow that shows its caption only under the pointer. Both sit on the
// page's background, which the host hands them as a picture copy.
#pragma once

#include "ui/controls/background_piece.h"
#include "ui/controls/drawn_control.h"

#include <cstdint>

namespace controls {

class Button : public DrawnControl {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    // Keeps the background call and draws the normal look.
    void PaintPicture(const QImage& obrazek, double x1, double y1, const platform::drawing::PictureArea& oblast);
    void setCaption(const QString& caption) { m_caption = caption; }
    // 0: caption right-aligned, arrow after it pointing right; otherwise arrow first, pointing left.
    int16_t Align() const { return m_align; }
    void setAlign(int16_t align) { m_align = align; }

    int16_t stav() const { return m_stav; }

Q_SIGNALS:
    void Click();

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Nakresli(int16_t stav);

    UlozenePozadi m_pozadi;
    QString m_caption;
    int16_t m_align = 0;
    int16_t m_stav = -1;
};

class cmdShowHide : public DrawnControl {
    Q_OBJECT
public:
    explicit cmdShowHide(QWidget* parent = nullptr);

    void PaintPicture(const QImage& obrazek, double x1, double y1, const platform::drawing::PictureArea& oblast);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool ZobrazitSipkuPravo() const { return m_sipkaVpravo; }
    void setZobrazitSipkuPravo(bool vpravo);

Q_SIGNALS:
    void Click();

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void nakresli(int16_t stav);

    UlozenePozadi m_pozadi;
    QString m_caption;
    bool m_sipkaVpravo = false;
};

} // namespace controls
