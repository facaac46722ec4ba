// The detail panel of the lesson chooser (PicTitlePage): "Vybraná lekce:", the current lesson's title
// picture (alone when it is the lesson's own, found under its whole name; else with the short title and
// description written over it where the lesson's textbook series puts them, or over "none.jpg" in place of
// another lesson's own title page), the summary line of its words, and "Zobrazit lekci". A click on the
// title page or the button asks for the lesson's word window.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QImage>
#include <cstdint>

class C_skupina;
class C_Skupina_skiny;
class QLabel;

namespace controls {
class ButtonW;
}

namespace windows {

class DetailLekce : public platform::drawing::SurfaceWidget {
    Q_OBJECT
public:
    // The panel's width in twips; the page sets its height.
    static constexpr int kSirka = 4935;

    explicit DetailLekce(QWidget* parent);

    // Shows the lesson: its title picture, the summary line and, placed by the layout row its name
    // chooses, its short title and description.
    void Zobraz(const C_skupina& lekce, C_Skupina_skiny& rozvrzeni);

    // What the panel shows, for tests.
    const QImage& titulniObrazek() const;
    QLabel& LessonName() const { return *m_lessonName; }
    QLabel& lblLessonDesc() const { return *m_lblLessonDesc; }
    QLabel& lblSkupinaInfo() const { return *m_lblSkupinaInfo; }
    controls::ButtonW& cmdZobrazit() const { return *m_cmdZobrazit; }

Q_SIGNALS:
    // A click on the title picture, its texts or "Zobrazit lekci".
    void ZobrazitLekci();

private:
    class TitulniStrana;

    TitulniStrana* m_picTitPage;
    QLabel* m_lessonName;
    QLabel* m_lblLessonDesc;
    QLabel* m_lblSkupinaInfo;
    controls::ButtonW* m_cmdZobrazit;
};

// A colour of a layout row as the screen shows it: 0xBBGGRR, or 0x80000012 for the palette's button text.
QColor barvaRozvrzeni(uint32_t barva);

} // namespace windows
