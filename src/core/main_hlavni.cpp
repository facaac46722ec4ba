#include "core/main_hlavni.h"

#include "core/registry.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/text_file_1250.h"
#include "platform/user_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace Main_hlavni {

bool ZapisovatLog = false;
bool RezimVyvojare = false;

QString CestaLogu() {
    return QDir(platform::userDataFolder()).filePath(QStringLiteral("log.txt"));
}

void ZapisDoLogu(const QString& objekt, const QString& procedura, const QString& detail) {
    if (!ZapisovatLog)
        return;
    // The Czech short date and time ("5.1.2027 8:04:09"), whatever the machine's locale.
    const QDateTime now = platform::services().clock ? platform::clock().now() : QDateTime::currentDateTime();
    const QString line = now.toString(QStringLiteral("d.M.yyyy H:mm:ss")) + QStringLiteral(": ") + objekt +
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

int32_t CisloDne(const QDate& datum) {
    return 12 * (31 * datum.year()) + 31 * datum.month() + datum.day();
}

int32_t DnesniCisloDne() {
    return CisloDne(platform::clock().now().date());
}

QDate DatumZCislaDne(int32_t cislo) {
    const QDate dnes = platform::clock().now().date();
    // January 1st of year y is 372 y + 32, so n - 32 counts 372 days a year and 31 a month from year 0.
    const int64_t odZacatku = static_cast<int64_t>(cislo) - 32;
    if (cislo <= 0 || odZacatku < 372)
        return dnes;
    const int rok = static_cast<int>(odZacatku / 372);
    const int mesic = static_cast<int>(odZacatku % 372 / 31) + 1;
    const int den = static_cast<int>(odZacatku % 31) + 1;
    const QDate prvni(rok, mesic, 1);
    return prvni.addDays(std::min(den, prvni.daysInMonth()) - 1);
}

namespace {
bool NeobsahujeZnaky(const QString& text, const QString& znaky) {
    ZapisDoLogu(QStringLiteral("main"), QStringLiteral("NeobsahujeNepovolene"), text);
    for (const QChar c : znaky)
        if (text.contains(c))
            return false;
    return true;
}
} // namespace

bool NeobsahujeNepovolene(const QString& text) {
    return NeobsahujeZnaky(text, QStringLiteral(" -,'."));
}

bool NeobsahujeNepovoleneBezMezer(const QString& text) {
    return NeobsahujeZnaky(text, QStringLiteral("-,'."));
}

bool ShellSpust(const QString& sloveso, const QVariant& soubor, const QVariant& parametry,
                const QVariant& slozka, int32_t zobrazeni) {
    return platform::shell().execute(
        {sloveso, soubor.toString(), parametry.toString(), slozka.toString(), zobrazeni});
}

void OtevriOdkaz(const QString& adresa) {
    ShellSpust(QStringLiteral("open"), adresa, 0, 0, 1);
}

void UlozCestuProgramu() {
    // The executable's real path, links resolved; on this platform a program has no ".exe" to add.
    const QString cesta = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    registry hodnota;
    hodnota.Appname(QStringLiteral("TX"));
    hodnota.Section(QStringLiteral("set"));
    hodnota.Key(QStringLiteral("path"));
    hodnota.Setting(cesta);
    hodnota.RegSave();
}

} // namespace Main_hlavni
