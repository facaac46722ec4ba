// Printers for tests: each writes a PDF file named after it into a folder, A4 with no margins, so a page
// is about 16838 twips high.
#pragma once

#include "platform/printers.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>

namespace testsupport {

class PdfPrinters final : public platform::Printers {
public:
    PdfPrinters(QStringList names, QString def, QString folder)
        : m_names(std::move(names)), m_default(std::move(def)), m_folder(std::move(folder)) {}
    QStringList deviceNames() const override { return m_names; }
    QString defaultName() const override { return m_default; }
    std::unique_ptr<QPagedPaintDevice> printer(const QString& name) const override {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(file(name));
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setFullPage(true);
        p->setPageMargins(QMarginsF(0, 0, 0, 0));
        return p;
    }
    QString file(const QString& name) const { return QDir(m_folder).filePath(name + QStringLiteral(".pdf")); }

private:
    QStringList m_names;
    QString m_default;
    QString m_folder;
};

} // namespace testsupport
