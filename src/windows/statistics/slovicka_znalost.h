// The answer history line of a word: its last four answers as a zig-zag, a step up for each right answer
// ("+") and a step down for any other character, the highest level at the top edge, the lowest at the
// bottom.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QString>

namespace windows {

class SlovickaZnalost : public QWidget {
    Q_OBJECT
public:
    explicit SlovickaZnalost(QWidget* parent = nullptr);

    QString Znalost() const { return m_znalost; }
    // Stores the history (newest answer last) and redraws at once.
    void setZnalost(const QString& znalost);

    platform::drawing::SurfaceWidget* plocha() const { return m_picv; }

protected:
    // A control over 50 twips each way keeps its surface 25 twips inside its edges.
    void resizeEvent(QResizeEvent* event) override;

private:
    void Nakresli();

    platform::drawing::SurfaceWidget* m_picv;
    QString m_znalost;
};

} // namespace windows
