// A control that shows one transcription on its own yellow surface, optionally between slashes, and
// reports after each drawing how far the row reaches.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QString>

class PrepisVyslovnosti : public platform::drawing::SurfaceWidget {
    Q_OBJECT
public:
    explicit PrepisVyslovnosti(QWidget* parent = nullptr);

    // Setting the text draws it at once, also when it is the same text again.
    QString Vyslovnost() const { return m_vyslovnost; }
    void setVyslovnost(const QString& vyslovnost);
    // Takes effect at the next setting of the text.
    bool ZobrazZavorku() const { return m_zobrazZavorku; }
    void setZobrazZavorku(bool zobraz) { m_zobrazZavorku = zobraz; }
    double MinX() const { return m_minX; }

Q_SIGNALS:
    // Raised after every drawing with the control's own end x: a handler connected directly may change it.
    void Presun(double& MinX);

private:
    double nakresli();

    QString m_vyslovnost;
    bool m_zobrazZavorku = false;
    double m_minX = 0;
};
