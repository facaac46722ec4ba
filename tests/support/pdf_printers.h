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
    std::unique_ptr<platform::PrintJob> job(const QString& name) const override {
        return std::make_unique<Job>(file(name), m_page);
    }
    QString file(const QString& name) const { return QDir(m_folder).filePath(name + QStringLiteral(".pdf")); }

private:
    // The file is the paper: what the painter ended there is printed.
    class Job final : public platform::PrintJob {
    public:
        Job(const QString& file, const QPageSize& page) : m_printer(QPrinter::HighResolution) {
            m_printer.setOutputFormat(QPrinter::PdfFormat);
            m_printer.setOutputFileName(file);
            m_printer.setPageSize(page);
            m_printer.setFullPage(true);
            m_printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        }
        QPagedPaintDevice& pages() override { return m_printer; }
        QString handOver() override { return {}; }

    private:
        QPrinter m_printer;
    };

    QStringList m_names;
    QString m_default;
    QString m_folder;
    QPageSize m_page;
};

} // namespace testsupport
