/*
 * Converts between Windows-1250 bytes and text and moves whole files through that conversion. Both
 * readers share readText and differ only in the decoder they pass; it joins lines with a bare LF,
 * and writeText1250 turns them back into CR LF. Both writers encode before they touch the disk, so
 * text the code page cannot hold leaves the file alone.
 */
#include "platform/text_file_1250.h"

#include "platform/regular_file.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace platform {

std::optional<QByteArray> encode1250(const QString& text) {
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    // The encoder writes "?" for what the code page lacks without always flagging it; a round trip tells.
    if (decode1250(bytes) != text)
        return std::nullopt;
    return bytes;
}

std::optional<char32_t> firstOutside1250(const QString& text) {
    // Goes by code points, not UTF-16 units, so a character such as U+1F600, stored as two units,
    // is tested and returned as one.
    for (const char32_t znak : text.toUcs4())
        if (!encode1250(QString::fromUcs4(&znak, 1)))
            return znak;
    return std::nullopt;
}

QString decode1250(const QByteArray& bytes) {
    // Looking the code page up by name costs more than decoding a short text; a stateless decoder carries
    // nothing from one text to the next, so each thread keeps one.
    thread_local QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QString decodeUtf8Or1250(const QByteArray& bytes) {
    static const QByteArray kBom("\xEF\xBB\xBF");
    if (bytes.startsWith(kBom))
        return QString::fromUtf8(bytes.constData() + kBom.size(), bytes.size() - kBom.size());
    // Pure ASCII reads the same either way, so the UTF-8 attempt is made only when a high bit is
    // set. The bytes C4 8D are valid UTF-8 and give "č"; a lone E8 before an ASCII letter is not,
    // and becomes "č" through Windows-1250.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return decode1250(bytes);
}

namespace {

TextReadResult readText(const QString& path, QString (*decode)(const QByteArray&)) {
    RegularFile file(path, ReadFor::Reading);
    // A missing file is an empty text without error only if its folder exists; the missing flag is
    // set in both cases.
    if (file.missing())
        return {QString(),
                QFileInfo(path).absoluteDir().exists() ? TextFileError::None : TextFileError::CannotOpen,
                QString(), true};
    if (file.openFailure())
        return {QString(), TextFileError::CannotOpen, *file.openFailure()};
    QByteArray bytes;
    const FileDigest read = file.readWhole([&bytes](QByteArrayView piece) {
        bytes.append(piece);
        return std::optional<QString>();
    });
    // Pieces gathered before a failure are dropped here, so no partial text gets out.
    if (read.failure)
        return {QString(), TextFileError::CannotRead, *read.failure};
    QString text = decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return {text, TextFileError::None, QString()};
}

} // namespace

TextReadResult readText1250(const QString& path) {
    return readText(path, decode1250);
}

TextReadResult readTextUtf8Or1250(const QString& path) {
    return readText(path, decodeUtf8Or1250);
}

TextWriteResult writeText1250(const QString& path, const QString& text) {
    QString crlf = text;
    // Existing CR LF pairs are reduced to LF first; otherwise the next replacement would turn
    // "\r\n" into "\r\r\n". Mixed text such as "a\r\nb\n" ends up as "a\r\nb\r\n".
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const auto bytes = encode1250(crlf);
    if (!bytes)
        return {TextFileError::NotRepresentable, {}};
    NewFile file(path, std::nullopt, AtALink::TheName);
    if (file.openFailure())
        return {TextFileError::CannotOpen, *file.openFailure(), file.failureNumber()};
    std::optional<QString> failure = file.write(*bytes);
    // The new file takes the place of the old one only after a complete write.
    if (!failure)
        failure = file.putInPlace(ExistingTarget::Replace);
    if (failure)
        return {TextFileError::CannotWrite, *failure, file.failureNumber()};
    return {};
}

TextFileError appendLine1250(const QString& path, const QString& line) {
    const auto bytes = encode1250(line + QStringLiteral("\r\n"));
    if (!bytes)
        return TextFileError::NotRepresentable;
    // The trace log holds what the user typed: made for the user alone.
    return appendWhole(path, *bytes) ? TextFileError::CannotWrite : TextFileError::None;
}

} // namespace platform
