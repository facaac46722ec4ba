// Reading of the tab-separated content sources.
#include "content_builder/tsv_table.h"

#include "content_builder/whole_file.h"

#include <QFile>

namespace content {

// Turns a file into a header and rows of equal width, with the file line of each row kept beside
// it. The first line that is not empty becomes the header. Cell access goes by row index and
// column name, and the faults raised on the way are ContentErrors built from the stored path and
// line numbers.
TsvTable TsvTable::read(const QString& path) {
    TsvTable table;
    table.m_path = path;
    const QStringList lines = QString::fromUtf8(readWhole(path)).split(QLatin1Char('\n'));
    int lineNumber = 0;
    for (QString line : lines) {
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Empty cells are kept, so a trailing tab counts as one more cell.
        QStringList cells = line.split(QLatin1Char('\t'));
        if (table.m_header.isEmpty()) {
            table.m_header = cells;
            continue;
        }
        if (cells.size() != table.m_header.size())
            throw ContentError(QStringLiteral("%1:%2: řádek má %3 buněk, záhlaví %4")
                                   .arg(path)
                                   .arg(lineNumber)
                                   .arg(cells.size())
                                   .arg(table.m_header.size()));
        table.m_rows.push_back(std::move(cells));
        // Must grow in step with m_rows, because where() uses the same index in both.
        table.m_lines.push_back(lineNumber);
    }
    if (table.m_header.isEmpty())
        throw ContentError(QStringLiteral("%1: soubor nemá záhlaví").arg(path));
    return table;
}

TsvTable TsvTable::readIfPresent(const QString& path) {
    if (!QFile::exists(path)) {
        TsvTable empty;
        empty.m_path = path;
        return empty;
    }
    return read(path);
}

int TsvTable::columnIndex(const QString& name) const {
    const int index = static_cast<int>(m_header.indexOf(name));
    // The match is exact, including case; of two columns with the same name the first is used.
    if (index < 0)
        throw ContentError(QStringLiteral("%1: chybí sloupec %2").arg(m_path, name));
    return index;
}

QString TsvTable::text(int row, const QString& column) const {
    return m_rows.at(static_cast<size_t>(row)).at(columnIndex(column));
}

int TsvTable::number(int row, const QString& column) const {
    bool ok = false;
    const int value = text(row, column).toInt(&ok);
    if (!ok)
        throw ContentError(QStringLiteral("%1: %2 není celé číslo").arg(where(row), column));
    return value;
}

QString TsvTable::where(int row) const {
    return QStringLiteral("%1:%2").arg(m_path).arg(m_lines.at(static_cast<size_t>(row)));
}

} // namespace content
