// A tab-separated text table with a header line, as the content sources in data/ are written: cells are
// reached by column name, and every fault names the file and the line.
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace content {

// A fault in a content source or in building from it; the message says where.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class TsvTable {
public:
    // Reads a UTF-8 file; every row must have as many cells as the header.
    static TsvTable read(const QString& path);
    // The same for an optional source: a missing file reads as a table without rows.
    static TsvTable readIfPresent(const QString& path);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    bool hasColumn(const QString& name) const { return m_header.contains(name); }
    // The cell of a row in the named column; a missing column is a fault of the file.
    QString text(int row, const QString& column) const;
    // The cell read as a whole number; anything else is a fault of the file.
    int number(int row, const QString& column) const;
    // "file:line" of a row, for messages.
    QString where(int row) const;

private:
    int columnIndex(const QString& name) const;

    QString m_path;
    QStringList m_header;
    std::vector<QStringList> m_rows;
    std::vector<int> m_lines;
};

} // namespace content
