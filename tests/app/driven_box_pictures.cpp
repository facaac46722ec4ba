#include "driven_box_pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace driven {
namespace {

// Long enough for a loaded machine; reached only when the screen never shows the box as it draws itself.
constexpr int kDeadlineMs = 30000;

void print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// The screen where the box's window lies, as the X server composes it from the windows stacked there.
QImage onScreen(QWidget& box) {
    QScreen* screen = box.screen();
    return screen ? screen->grabWindow(box.winId()).toImage().convertToFormat(QImage::Format_RGB32)
                  : QImage();
}

bool oneColour(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return false;
    return true;
}

// Something is drawn in the picture where the control of the box lies: its text, its button's caption.
bool showsControl(const QImage& picture, QMessageBox& box, const QWidget* control) {
    return control && !oneColour(picture.copy(QRect(control->mapTo(&box, QPoint()), control->size())));
}

QString verdict(QMessageBox& box) {
    const QImage shown = onScreen(box);
    if (shown.isNull() || oneColour(shown))
        return QStringLiteral("one colour");
    const QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown != drawn)
        return QStringLiteral("not as drawn");
    if (!showsControl(shown, box, box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))))
        return QStringLiteral("no text");
    for (const QAbstractButton* button : box.buttons())
        if (!showsControl(shown, box, button))
            return QStringLiteral("no button");
    return QStringLiteral("drawn");
}

struct Watched {
    QPointer<QMessageBox> box;
    QElapsedTimer since;
    QPointer<QMessageBox> reported;
};

} // namespace

void watchBoxPictures() {
    auto* timer = new QTimer(qApp);
    auto watched = std::make_shared<Watched>();
    QObject::connect(timer, &QTimer::timeout, [watched] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == watched->reported)
            return;
        if (box != watched->box) {
            watched->box = box;
            watched->since.start();
        }
        const QString seen = verdict(*box);
        if (seen != QStringLiteral("drawn") && watched->since.elapsed() < kDeadlineMs)
            return;
        watched->reported = box;
        print(QStringList{QStringLiteral("BOXPICTURE"), box->text(), seen}.join(u'|'));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && box->isAncestorOf(focused) ? focused : box, Qt::Key_Return);
    });
    timer->start(50);
}

} // namespace driven
