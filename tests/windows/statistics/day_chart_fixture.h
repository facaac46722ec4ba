// The day chart alone on a 600 × 400 control, for the tests of its drawing and its hover panel, with the
// pointer's moves delivered as Qt delivers them.
#pragma once

#include "statistics_fixture.h"
#include "windows/statistics/graf_statistika_souhrn.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>

namespace statisticstest {

class DayChart : public StatisticsPages {
protected:
    void SetUp() override {
        StatisticsPages::SetUp();
        graf.resize(600, 400);
        graf.show();
    }
    double sirka() const { return graf.picv().surface().width(); }
    // The pointer moved to a point of the chart (pixels): the move goes to the widget under it, the plot
    // box, the panel or the chart itself, and on through Qt's delivery as the pointer's own move goes.
    void pohyb(QPoint bod) {
        QWidget* pod = graf.childAt(bod);
        QWidget& cil = pod ? *pod : graf;
        const QPointF kde = cil.mapFrom(&graf, QPointF(bod));
        QMouseEvent e(QEvent::MouseMove, kde, cil.mapToGlobal(kde), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&cil, &e);
    }
    // The pointer over the plot box at this share of its width, at this height in it (pixels).
    void pohybNadGrafem(double podil, int y = 2) {
        const QRect p = graf.picv().geometry();
        pohyb({p.left() + std::min(p.width() - 1, static_cast<int>(p.width() * podil)), p.top() + y});
    }
    windows::GrafStatistikaSouhrn graf;
};

} // namespace statisticstest
