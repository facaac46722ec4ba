#include "core/main_hlavni.h"

#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/text_file_1250.h"

#include <QDir>

namespace Main_hlavni {

bool ZapisovatLog = false;

QString CestaLogu() { return QDir(platform::programFolder()).filePath(QStringLiteral("log.txt")); }

void ZapisDoLogu(const QString& objekt, const QString& procedura, const QString& detail) {
    if (!ZapisovatLog)
        return;
    // The date as the Czech short date with the time, whatever the machine's locale.
    const QDateTime now = platform::services().clock ? platform::clock().now() : QDateTime::currentDateTime();
    const QString line = now.toString(QStringLiteral("d.M.yyyy HH:mm:ss")) + QStringLiteral(": ") + objekt +
                         QStringLiteral(" : ") + procedura + QStringLiteral(" : ") + detail;
    // A line that cannot be written is dropped: the trace never stops the operation that called it.
    // Characters that the code page lacks are written as "?" so the rest of the line survives.
    if (platform::appendLine1250(CestaLogu(), line) == platform::TextFileError::NotRepresentable) {
        QString plain;
        for (const QChar c : line)
            plain += platform::encode1250(QString(c)) ? c : QChar(u'?');
        platform::appendLine1250(CestaLogu(), plain);
    }
}

} // namespace Main_hlavni
