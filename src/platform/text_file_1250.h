// Whole text files in Windows-1250 with CR LF line ends: lesson files, game.dat and the trace log. Files
// that come from elsewhere (lesson files, game.dat) may also be UTF-8, which is recognised on reading.
#pragma once

#include <QString>
#include <optional>

namespace platform {

enum class TextFileError { None, CannotOpen, CannotRead, CannotWrite, NotRepresentable };

struct TextReadResult {
    QString text; // lines joined by "\n"
    TextFileError error = TextFileError::None;
    QString cause;        // the Czech cause why a file that is there could not be read whole, empty otherwise
    bool missing = false; // nothing at the path: the text is empty
};

struct TextWriteResult {
    TextFileError error = TextFileError::None;
    QString cause;       // the Czech cause of a failed open or write (os_error.h), empty otherwise
    int errorNumber = 0; // the system's error number of that failure, for the advice that fits it

    bool operator==(TextFileError other) const { return error == other; }
};

// Reads a whole file. A missing file reads as the empty text and creates nothing; a missing folder is an
// error. A file that is there is read whole or not at all (regular_file.h): CannotOpen when it cannot be
// opened or is no regular file, CannotRead when a read fails or it changes meanwhile, both with the cause
// and no text, so a read that fails part-way never passes for a shorter file. CR LF and lone LF both end a
// line.
TextReadResult readText1250(const QString& path);
// The same, but a file that starts with the UTF-8 byte-order mark, or is valid UTF-8 and holds a
// character outside ASCII, is read as UTF-8 (without the mark).
TextReadResult readTextUtf8Or1250(const QString& path);

// Writes a whole file or nothing (whole_file.h): "\n" becomes CR LF. A character that Windows-1250 cannot
// hold is reported and nothing is written. CannotOpen when the new file could not be made, CannotWrite when
// it could not be written whole; an earlier file of that name stays as it was in both.
TextWriteResult writeText1250(const QString& path, const QString& text);

// Appends one line ended by CR LF, opening and closing the file for the line; a new file is 0600. A line
// that cannot be written whole is taken back, so the file never ends in a cut line.
TextFileError appendLine1250(const QString& path, const QString& line);

// The text as Windows-1250 bytes, or nothing when a character has no place in that code page.
std::optional<QByteArray> encode1250(const QString& text);
// The first character of the text that has no place in Windows-1250, as a code point, or nothing.
std::optional<char32_t> firstOutside1250(const QString& text);
QString decode1250(const QByteArray& bytes);
// UTF-8 by the rule of readTextUtf8Or1250, otherwise Windows-1250. Windows-1250 text with Czech letters
// is never valid UTF-8 in practice (a letter is a lone byte above 127, where UTF-8 needs a sequence).
QString decodeUtf8Or1250(const QByteArray& bytes);

} // namespace platform
