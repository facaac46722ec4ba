// "sibeniceScore", the score strip of a Hangman series: "Skóre: ", a flower for each solved puzzle and a
// cross for each failed one (the crosses a row lower once there is a flower), over the piece of the
// window's background that lies under the strip.
#pragma once

#include "platform/drawing/surface_widget.h"
#include "ui/controls/background_piece.h"

namespace games {

class SibeniceScore final : public platform::drawing::SurfaceWidget {
    Q_OBJECT
public:
    explicit SibeniceScore(QWidget* parent = nullptr);

    // Keeps the background piece and draws the empty strip.
    void PaintPicture(const QImage& obrazek, double x1, double y1,
                      const platform::drawing::PictureArea& oblast);
    void ZobrazSibenici(int dobre, int spatne);

private:
    controls::UlozenePozadi m_pozadi;
};

} // namespace games
