// The white picture box of the word windows that shows a pronunciation code as its glyphs from the left
// edge; each new code clears it first.
#pragma once

#include "platform/drawing/surface_widget.h"

namespace windows {

class ObrazekVyslovnosti : public platform::drawing::SurfaceWidget {
    Q_OBJECT
public:
    explicit ObrazekVyslovnosti(QWidget* parent = nullptr);

    void setVyslovnost(const QString& kod);
    QString vyslovnost() const { return m_kod; }

private:
    QString m_kod;
};

} // namespace windows
