#include "platform/qt_message_boxes.h"

#include "platform/owner_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace platform {
namespace {
QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Where the user was before a box opened: the control with the focus, or, right after a window closed
// and before the window behind it is active again, the control that window will give the focus to.
QWidget* fokusPredSchrankou(QWidget* vlastnik) {
    if (QWidget* fokus = QApplication::focusWidget())
        return fokus;
    return vlastnik ? vlastnik->focusWidget() : nullptr;
}

// Once a box closed, the window behind it is active again only when the window manager makes it so (or
// never, with none), and Qt then gives the focus to whatever control that window remembers. The control
// the user was at becomes the one remembered, and its window asks to be active.
void vratFokus(QWidget* fokus) {
    if (!fokus || !fokus->isVisible() || !fokus->isEnabled())
        return;
    fokus->activateWindow();
    fokus->setFocus(Qt::ActiveWindowFocusReason);
}
} // namespace

MsgAnswer QtMessageBoxes::show(const Message& message) {
    QWidget* vlastnik = ownerWindow();
    const QPointer<QWidget> fokus = fokusPredSchrankou(vlastnik);
    QMessageBox box(vlastnik);
    box.setWindowTitle(message.title.isEmpty() ? kProgramCaption : message.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    box.setIcon(qtIcon(message.icon));
    QPushButton* yes = nullptr;
    if (message.buttons == MsgButtons::YesNo) {
        yes = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
    } else {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    box.exec();
    vratFokus(fokus);
    if (message.buttons == MsgButtons::YesNo)
        return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
    return MsgAnswer::Ok;
}

} // namespace platform
