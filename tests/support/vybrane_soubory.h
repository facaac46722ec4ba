// The chooser windows as a script, installed into the program's file service for the life of the object:
// the lesson-file chooser hands over one path and the folder chooser one folder; the media chooser is
// closed without a choice.
#pragma once

#include "core/c_filesystem.h"
#include "core/media_objects.h"

#include <QString>

namespace testsupport {

struct VybraneSoubory final : VyberySouboru {
    explicit VybraneSoubory(QString soubor, QString slozka = QString())
        : soubor(std::move(soubor)), slozka(std::move(slozka)) {
        FileSystem().NastavVybery(this);
    }
    ~VybraneSoubory() override { FileSystem().NastavVybery(nullptr); }
    VybraneSoubory(const VybraneSoubory&) = delete;
    VybraneSoubory& operator=(const VybraneSoubory&) = delete;

    QString VyberMedium(int, const QStringList&, const QString&) override { return {}; }
    QString VyberSoubor() override { return soubor; }
    QString VyberSlozku() override { return slozka; }

    QString soubor;
    QString slozka;
};

} // namespace testsupport
