#include "ui/controls/word_ico.h"

#include "ui/skin/c_skiny.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int16_t kPosledniIkona = 8; // the buttons step through 0 to 8
constexpr int16_t kIkonSkinu = 10;    // the skin has pictures for 0 to 9

} // namespace

WordIco::WordIco(QWidget* parent)
    : QWidget(parent), m_imgIco(new QLabel(this)), m_cmdPrev(new QPushButton(QStringLiteral("<"), this)),
      m_cmdNext(new QPushButton(QStringLiteral(">"), this)) {
    // 1560 x 525 twips on white; the buttons lie over the image, as the image is drawn under all controls.
    setFixedSize(104, 35);
    setAutoFillBackground(true);
    QPalette bila = palette();
    bila.setColor(QPalette::Window, Qt::white);
    setPalette(bila);
    m_imgIco->setGeometry(32, 0, 41, 33);
    m_imgIco->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cmdPrev->setGeometry(8, 0, 17, 17);
    m_cmdNext->setGeometry(56, 0, 17, 17);
    connect(m_cmdNext, &QPushButton::clicked, this,
            [this] { setIco(m_ico < kPosledniIkona ? static_cast<int16_t>(m_ico + 1) : 0); });
    connect(m_cmdPrev, &QPushButton::clicked, this,
            [this] { setIco(m_ico > 1 ? static_cast<int16_t>(m_ico - 1) : kPosledniIkona); });
}

void WordIco::setIco(int16_t ico) {
    m_ico = ico;
    const C_Skiny* skiny = Skiny();
    if (skiny && ico >= 0 && ico < kIkonSkinu)
        m_imgIco->setPixmap(QPixmap::fromImage(skiny->IcoSlovicko(ico)));
    else
        m_imgIco->clear();
}
