/*
 * Answers message boxes from a list and writes each to standard error. show() writes the line
 * first, then takes the next answer from the front of m_answers, so the answers must stand in the
 * order the boxes open.
 */
#include "platform/scripted_message_boxes.h"

#include <cstdio>

namespace platform {
namespace {
const char* iconName(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return "information";
    case MsgIcon::Question: return "question";
    case MsgIcon::Warning: return "warning";
    case MsgIcon::Error: return "error";
    case MsgIcon::None: break;
    }
    return "none";
}
} // namespace

QString describeMessage(const Message& message) {
    QString text = message.text;
    text.replace(QStringLiteral("\r"), QStringLiteral("\\r")).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    // One arg() call fills all four places, so a %1 inside the title or text stays as it is.
    return QStringLiteral("MSGBOX|%1|%2|%3|%4")
        .arg(QString::fromLatin1(iconName(message.icon)),
             message.buttons == MsgButtons::YesNo ? QStringLiteral("yesno") : QStringLiteral("ok"),
             message.title.isEmpty() ? kProgramCaption : message.title, text);
}

MsgAnswer EnvScriptedMessageBoxes::show(const Message& message) {
    std::fprintf(stderr, "%s\n", describeMessage(message).toUtf8().constData());
    std::fflush(stderr);
    // An OK box uses up an answer too, so the script needs an entry for it.
    const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst().trimmed().toLower();
    if (message.buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    // An unscripted question is answered No, so a scripted run never waits for a person.
    return answer == QStringLiteral("ano") ? MsgAnswer::Yes : MsgAnswer::No;
}

} // namespace platform
