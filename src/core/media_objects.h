// What the media service reads of the objects its callers hand it: a word, a lesson and an irregular
// form. The word model and the lessons implement these, so the service depends on no more than this.
#pragma once

#include <QString>
#include <QStringList>

// A word: its picture name (a file in PicBank or "<none>"), its recording base name and its English text.
class SlovickoMedia {
public:
    virtual ~SlovickoMedia() = default;
    virtual QString ObrazekStr() const = 0;
    virtual QString ZvukStr() const = 0;
    virtual QString Anglicky() const = 0;
};

// A lesson: its title names its title picture.
class SkupinaMedia {
public:
    virtual ~SkupinaMedia() = default;
    virtual QString Nazev() const = 0;
};

// An irregular form: its recording name, possibly with its endings.
class TvarMedia {
public:
    virtual ~TvarMedia() = default;
    virtual QString Zvuk() const = 0;
};

// The chooser windows. Each is modal and answers the empty text when the user closed it without a choice.
class VyberySouboru {
public:
    virtual ~VyberySouboru() = default;
    // The media chooser of the given type on the folders of one medium (each path ends in a separator): the
    // user's own first, where the user adds files, then the delivered one when it lies elsewhere. A name
    // is preselected; the chosen file name.
    virtual QString VyberMedium(int typ, const QStringList& slozky, const QString& predvybrany) = 0;
    // The lesson-file chooser: the full path of the chosen file.
    virtual QString VyberSoubor() = 0;
    // The folder chooser: the chosen folder.
    virtual QString VyberSlozku() = 0;
};
