// The dictionary check as one lookup on the word list's index. The column's Czech order makes "=" ignore
// letter case; the word is bound, so an apostrophe or any other character is looked up as itself.
#include "vocabulary/mdb_existence.h"

#include "core/db_init.h"
#include "platform/database/connection.h"

namespace MDB_Existence {

bool ExistujeSlovo(const QString& slovo) {
    return !DB_Init::Databaze()
                .query(QStringLiteral("SELECT 1 FROM anglSLova WHERE slovo = ? LIMIT 1"), {slovo})
                .eof();
}

} // namespace MDB_Existence
