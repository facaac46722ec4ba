#include "content_sheets.h"

#include "contact_sheet.h"

#include <QDir>
#include <QPainter>

namespace gallery {

namespace {

// Adds every picture of the folder whose name matches, each in a cell of its own size.
void addPictures(ContactSheet& sheet, const QDir& folder, const QString& pattern) {
    for (const QString& name : folder.entryList({pattern}, QDir::Files, QDir::Name)) {
        const QImage picture(folder.filePath(name));
        sheet.add(QFileInfo(name).completeBaseName(), picture.size(),
                  [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, picture); });
    }
}

} // namespace

bool saveContentSheets(const QString& programFolder, const QString& folder) {
    const QDir program(programFolder);
    ContactSheet sheet(QStringLiteral("Delivered pictures: words, users, title page"), 2200);
    sheet.heading(QStringLiteral("PicBank"));
    addPictures(sheet, program.filePath(QStringLiteral("PicBank")), QStringLiteral("*.jpg"));
    sheet.heading(QStringLiteral("user_pic"));
    addPictures(sheet, program.filePath(QStringLiteral("user_pic")), QStringLiteral("*.gif"));
    sheet.heading(QStringLiteral("Titlepage"));
    addPictures(sheet, program.filePath(QStringLiteral("Titlepage")), QStringLiteral("*.jpg"));
    // Every lesson's title page side by side, to see that each reads clearly and that they look alike.
    ContactSheet titles(QStringLiteral("Title pages of the delivered lessons"), 2100);
    addPictures(titles, program.filePath(QStringLiteral("Titlepage")), QStringLiteral("*.gif"));
    return sheet.save(folder + QStringLiteral("/content_pictures.png")) &&
           titles.save(folder + QStringLiteral("/content_title_pages.png"));
}

} // namespace gallery
