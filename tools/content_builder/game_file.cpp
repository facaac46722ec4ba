// Writing game.dat through the program's own Windows-1250 text files.
#include "content_builder/game_file.h"

#include "content_builder/tsv_table.h"
#include "platform/text_file_1250.h"

#include <QDir>
#include <QStringList>

namespace content {

void writeGameFile(const Sources& sources, const QString& folder) {
    QString text;
    for (const GameGroup& group : sources.gameGroups) {
        QStringList ids;
        for (const int id : group.wordIds)
            ids << QString::number(id);
        text += group.name + u'@' + ids.join(u',') + u'\n';
    }
    const QString path = QDir(folder).filePath(QStringLiteral("game.dat"));
    if (platform::writeText1250(path, text) != platform::TextFileError::None)
        throw ContentError(QStringLiteral("nelze zapsat %1 v kódování Windows-1250").arg(path));
}

} // namespace content
