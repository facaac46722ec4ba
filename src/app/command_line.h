// The two forms of the command line that start-up decides by, the decisions themselves, and how a message
// names the line.
#pragma once

#include <QString>

namespace app {

// The raw form with blanks trimmed, then one leading and one trailing double quote removed, each
// independently of the other.
QString cistyPrikazovyRadek(const QString& raw);
// A lesson file: the line, trimmed, ends in ".LTX" in any letter case.
bool jeSouborLekce(const QString& radek);
// "debug" in any letter case: never handed over, never a word.
bool jeLadeni(const QString& cisty);
// The quick login (the default user at once): every non-empty line except a lesson file that this,
// the only instance, opens itself.
bool RychloPrihlaseni(const QString& cisty, bool jinaInstanceBezi);
// What a message shows of a text from the command line: up to 60 characters whole, a longer one as its
// start and its end with "…" between, at most 60 in all. A start may be given a few hundred thousand
// characters, which a message box takes seconds to lay out; and it breaks its lines only between words, so
// a longer word than fits its width (about 100 characters) is cut at its edge.
QString radekProZpravu(const QString& text);

} // namespace app
