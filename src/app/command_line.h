// The two forms of the command line that start-up decides by, and the decisions themselves.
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

} // namespace app
