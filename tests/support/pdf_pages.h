// The pages of a PDF file as pictures, rendered by pdftoppm (poppler-utils), so that a test can look at
// what a printer page holds, and its text as pdftotext reads it, also word by word with its place.
#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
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

// The number of pages of the file; -1 when it cannot be read.
inline int pdfPageCount(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(120000);
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The text of every page; empty when the file cannot be read.
inline QString pdfText(const QString& pdf) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    reader.waitForFinished(120000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// A word of a page and its box in twips from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF twips;
};

// The words of every page, or of page `page` (from 1) alone, in reading order, each with its box; none
// when the file cannot be read.
inline QList<PdfWord> pdfWords(const QString& pdf, int page = 0) {
    QStringList args{QStringLiteral("-bbox")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    reader.waitForFinished(120000);
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (const QRegularExpressionMatch& m :
         word.globalMatch(QString::fromUtf8(reader.readAllStandardOutput()))) {
        // Points of 20 twips.
        const auto twips = [&m](int i) { return m.captured(i).toDouble() * 20; };
        words.append({m.captured(5), QRectF(QPointF(twips(1), twips(2)), QPointF(twips(3), twips(4)))});
    }
    return words;
}

} // namespace testsupport
