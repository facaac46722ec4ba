#include "support/page_limit.h"

#include "platform/database/connection.h"

#include <algorithm>
#include <sqlite3.h>

namespace testsupport {
namespace {

// Room for a few fresh pages of filler rows, so that the last page of the table holds no real row.
constexpr int kFreshPages = 8;
// Far above any real file.
constexpr int kNoLimit = 1073741823;

} // namespace

void fillToPageLimit(platform::db::Connection& db) {
    db.executeScript(QStringLiteral("PRAGMA synchronous = OFF"));
    const int pages = db.scalar(QStringLiteral("PRAGMA page_count")).toInt();
    db.scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + kFreshPages));
    // Rows of falling size until not even the smallest fits; the smallest (a one- or two-byte id, an
    // empty name, no value) is smaller than any row the program stores.
    // Below every user so far, fillers of an earlier fill included.
    int user = std::min(0, db.scalar(QStringLiteral("SELECT MIN(user) FROM user_set")).toInt()) - 1;
    for (int size : {2000, 200, 20, -1}) {
        for (;; --user) {
            try {
                db.insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                             {user, QString(), size < 0 ? platform::db::Value() : QString(size, u'x')});
            } catch (const platform::db::DbError& error) {
                if (error.code() != SQLITE_FULL)
                    throw;
                break;
            }
        }
    }
    db.executeScript(QStringLiteral("PRAGMA synchronous = FULL"));
}

void liftPageLimit(platform::db::Connection& db) {
    db.scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(kNoLimit));
}

} // namespace testsupport
