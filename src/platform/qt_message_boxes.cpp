#include "platform/qt_message_boxes.h"

#include "platform/owner_window.h"

#include <QMessageBox>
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
} // namespace

MsgAnswer QtMessageBoxes::show(const Message& message) {
    QMessageBox box(ownerWindow());
    box.setWindowTitle(message.title.isEmpty() ? kProgramCaption : message.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    box.setIcon(qtIcon(message.icon));
    if (message.buttons == MsgButtons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return MsgAnswer::Ok;
}

} // namespace platform
