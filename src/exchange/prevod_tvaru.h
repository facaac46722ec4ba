// The developers' preparation of irregular verb forms: a pasted verb list (a base verb, then its two forms
// on "+" lines; "++" lines skipped) and a pasted forms list (a form's line, then two lines below it the
// recording name and three lines below the pronunciation) become rows of ntvary and the same rows as an
// INSERT text for the server's table. Lines end in "\n" or "\r\n"; the last line counts without one.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class Connection;
}

namespace Aktualizace {

// The lines of a pasted text; a line end at the very end starts no further line.
QStringList RadkyTextu(const QString& text);
// The pronunciation and the recording name of a form from the forms list: the third and the second line
// below the first line holding the form (case-sensitive, anywhere in the line). Empty when the form or
// the line is missing.
QString NajdiVyslovnost(const QString& tvary, const QString& tvar);
QString NajdiNahravku(const QString& tvary, const QString& tvar);
// Every apostrophe written as a backslash and an apostrophe, for a value pasted into the INSERT text.
QString Escapovani(const QString& text);

// The head of the INSERT text for the server's table of irregular forms.
extern const QString kHlavickaPrevodu;
// Lines read at most; reaching this many shows "error" and ends the reading.
inline constexpr int kNejvicRadku = 1000;

// Reads the verb list, stores two ntvary rows for every id of each base verb with its two forms, and
// returns the whole INSERT text, closed by ";". The rows are one transaction; the engine's error is
// thrown on after the rollback.
QString PrevedTvary(platform::db::Connection& db, const QString& slovesa, const QString& tvary);

// Cuts ".wav", then ".am", from the end of every recording name in slovnik, in one transaction.
void ZkratNazvyNahravek(platform::db::Connection& db);

} // namespace Aktualizace
