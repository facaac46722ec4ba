// The two curves of a running test, one column per usable word sorted from the lowest value to the
// highest: SlovickaGraf the words' current knowledge on a 0 to 100 % scale under a green-to-red gradient,
// SlovickaGrafChyb their wrong answers in dark red, scaled to the largest count. Setting the test draws at
// once. The plot lies on its own white surface inside the control, whose margin carries the labels.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QImage>
#include <cstdint>
#include <vector>

class C_slovicko;
class C_zkouseni;

namespace windows {

class SlovickaGrafZaklad : public platform::drawing::SurfaceWidget {
    Q_OBJECT
public:
    C_zkouseni* Zkouseni() const { return m_zkouseni; }
    // Stores the test and draws at once.
    void setZkouseni(C_zkouseni& zkouseni);
    // Draws from the stored test; expects one to be set.
    void Nakresli();

    platform::drawing::SurfaceWidget& picv() const { return *m_picv; }
    // The values of the last drawing, ascending: one per column.
    const std::vector<int32_t>& hodnoty() const { return m_hodnoty; }
    // The plot's y, twips within the drawing surface, of a value in the last drawing's scale.
    double yHodnoty(int32_t hodnota) const;

protected:
    // `vlevo` is the drawing surface's left margin; the right margin is the rest of `vodorovnyOkraj`.
    SlovickaGrafZaklad(QWidget* parent, int vlevo, int vodorovnyOkraj, QSize navrh);

    virtual int32_t hodnota(const C_slovicko& slovicko) const = 0;
    // The value drawn at the top edge of the plot; 0 draws nothing past the cleared plot.
    virtual int32_t vrchol() const = 0;
    virtual uint32_t barva() const = 0;
    // One column's outline, from the previous top g to this one.
    virtual void obrys(double x1, double g, double x2, double y) = 0;
    // What is laid over the filled curve before the grid.
    virtual void dokresli() {}
    // The labels on the control's own surface; TH is the height of "A".
    virtual void popisky(double TH) = 0;

    // Prints "slovíčka" under the plot's bottom right corner.
    void popisekSlovicka();
    // Prints at x = 0, centred on the plot's y; a label of the top edge stands above the plot.
    void popisekVlevo(const QString& text, double y, double TH);

    void resizeEvent(QResizeEvent* event) override;

private:
    void NakresliMrizku();
    // Moves and sizes the drawing surface to the control's size.
    void rozmisti();

    C_zkouseni* m_zkouseni = nullptr;
    platform::drawing::SurfaceWidget* m_picv;
    int m_vlevo;
    int m_vodorovnyOkraj;
    std::vector<int32_t> m_hodnoty;
    double m_meritko = 0; // twips per unit of value
};

class SlovickaGraf : public SlovickaGrafZaklad {
    Q_OBJECT
public:
    explicit SlovickaGraf(QWidget* parent = nullptr);

protected:
    int32_t hodnota(const C_slovicko& slovicko) const override;
    int32_t vrchol() const override { return 100; }
    uint32_t barva() const override { return 0x000000; }
    void obrys(double x1, double g, double x2, double y) override;
    void dokresli() override;
    void popisky(double TH) override;

private:
    QImage m_image1; // the gradient laid over the black curve
};

class SlovickaGrafChyb : public SlovickaGrafZaklad {
    Q_OBJECT
public:
    explicit SlovickaGrafChyb(QWidget* parent = nullptr);

protected:
    int32_t hodnota(const C_slovicko& slovicko) const override;
    int32_t vrchol() const override;
    uint32_t barva() const override { return 0x0000C0; }
    void obrys(double x1, double g, double x2, double y) override;
    void popisky(double TH) override;
};

} // namespace windows
