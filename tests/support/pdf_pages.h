// The pages of a PDF file as pictures, rendered by pdftoppm (poppler-utils), so that a test can look at
// what a printer page holds, and its text as pdftotext reads it.
#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Every page at the given resolution, in order; none when the file cannot be rendered.
inline QList<QImage> pdfPages(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    QProcess renderer;
    renderer.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
                    dir.filePath(QStringLiteral("page"))});
    if (!renderer.waitForFinished(120000) || renderer.exitStatus() != QProcess::NormalExit ||
        renderer.exitCode() != 0)
        return {};
    QList<QImage> pages;
    const QDir folder(dir.path());
    for (const QString& name : folder.entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages << QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

// The text of every page; empty when the file cannot be read.
inline QString pdfText(const QString& pdf) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    reader.waitForFinished(120000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace testsupport
