// Media for the picture choice's tests: every word has a picture, drawn from its name, so that a test can
// find where it was drawn: "wWxH.jpg" is a picture of W × H pixels in one dark grey.
#pragma once

#include "vocabulary/c_slovicko.h"
#include "vocabulary/sluzba_medii.h"

#include <QImage>
#include <QStringList>

namespace testsupport {

inline constexpr QRgb kBarvaObrazku = qRgb(40, 40, 40);

class ObrazkyMedii : public BezMedii {
public:
    bool ObsahujeObrazek(const QString&) override { return true; }
    QImage NactiObrazekSlovicka(const C_slovicko& s) override {
        const QStringList rozmer = s.ObrazekStr().section(u'.', 0, 0).mid(1).split(u'x');
        QImage obraz(rozmer[0].toInt(), rozmer[1].toInt(), QImage::Format_RGB32);
        obraz.fill(kBarvaObrazku);
        return obraz;
    }
};

} // namespace testsupport
