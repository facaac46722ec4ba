// Printers for tests: each writes a PDF file named after it into a folder, with no margins, on A4 (a page
// about 16838 twips high) unless another page size is given.
#pragma once

#include "platform/printers.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>

namespace testsupport {

class PdfPrinters final : public platform::Printers {
public:
    PdfPrinters(QStringList names, QString def, QString folder, QPageSize page = QPageSize(QPageSize::A4))
        : m_names(std::move(names)), m_default(std::move(def)), m_folder(std::move(folder)),
          m_page(std::move(page)) {}
    QStringList deviceNames() const override { return m_names; }
    QString defaultName() const override { return m_default; }
    std::unique_ptr<QPagedPaintDevice> printer(const QString& name) const override {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(file(name));
        p->setPageSize(m_page);
        p->setFullPage(true);
        p->setPageMargins(QMarginsF(0, 0, 0, 0));
        return p;
    }
    QString file(const QString& name) const { return QDir(m_folder).filePath(name + QStringLiteral(".pdf")); }

private:
    QStringList m_names;
    QString m_default;
    QString m_folder;
    QPageSize m_page;
};

} // namespace testsupport
