// A page of the main frame: a borderless child of the frame that fills it, named as the program names
// its pages, with the skin's background drawn from its top-left corner (taken again should the page
// outgrow it).
#pragma once

#include <QImage>
#include <QWidget>

namespace windows {

class Stranka : public QWidget {
    Q_OBJECT
public:
    // The name is how the frame knows the page ("frmVyberSkupiny"); the caption is the page's own.
    Stranka(const QString& jmeno, const QString& titulek);

    void NastavPozadi(const QImage& pozadi);
    const QImage& Pozadi() const { return m_pozadi; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_pozadi;
};

} // namespace windows
