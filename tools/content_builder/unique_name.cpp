// Numbering a name until no name taken before equals it without regard to case.
#include "content_builder/unique_name.h"

namespace content {

QString uniqueIgnoringCase(const QString& base, QSet<QString>& taken) {
    QString name = base;
    for (int n = 2; taken.contains(name.toLower()); ++n)
        name = base + QLatin1Char('_') + QString::number(n);
    taken.insert(name.toLower());
    return name;
}

} // namespace content
