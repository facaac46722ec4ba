// The file and media service: where pictures, recordings and skins lie (a user's own media first, then the
// delivered ones of the program folder), loading pictures with the skin's placeholder, playing and
// spelling recordings, the choosers, whole text files and the copying of an imported lesson's media. One
// program-wide instance; callers set the current word, lesson, form or user just before the call that
// uses it.
#pragma once

#include "core/dovoz_medii.h"
#include "core/media_objects.h"
#include "platform/folder_paths.h"

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

class C_User;

class C_fileSystem {
public:
    // Picture locations of ZobrazObrazek.
    enum Umisteni { PicBank = 1, UserPic = 2, Titlepage = 4, Skin = 5 };

    void aUser(const C_User& tUser) { m_user = &tUser; }
    void Tvar(const TvarMedia& aTvar) { m_tvar = &aTvar; }
    void Slovicko(const SlovickoMedia& aSlovicko) { m_slovicko = &aSlovicko; }
    void Skupina(const SkupinaMedia& aSkupina) { m_skupina = &aSkupina; }
    void FileName(const QString& aFilename) { m_fileName = aFilename; }
    QString FileName() const { return m_fileName; }
    // The chooser windows; set once the windows exist.
    void NastavVybery(VyberySouboru* vybery) { m_vybery = vybery; }

    // The picture of the location, or the placeholder Skiny/err.gif for an empty, missing or unreadable
    // one. Without the placeholder the program ends with "Kritická chyba při načítání".
    QImage ZobrazObrazek(int Umisteni, const QString& NazevSouboru) const;
    QImage NactiObrazekSlovicka() const;
    // The picture of the user set by aUser, which need not be the logged-in one.
    QImage NactiObrazekUser() const;
    QImage NactiObrazekUserCreate(const QString& aObr) const;
    // A picture of the current skin; the name may hold a subfolder ("toolbar\ribd.bmp").
    QImage NactiObrazekSkinu(const QString& Nazev) const;
    // The current lesson's title picture: the title, then the title cut before its last space, and so
    // on; "none.jpg" when none is found.
    QImage NactiObrazekSkupiny() const;
    // The title picture of a lesson without one of its own, "none.jpg".
    QImage NactiObrazekBezTitulni() const;
    bool ExistujeObrazekSkupiny() const;
    bool ExistujeObrazekSkupinySoubor(const QString& soubor) const;

    // Recordings play without waiting. A word's plain recording comes first, then the accents in the
    // order of setting 0; a form has only the accent recordings.
    void PrehrajZvukTvaru() const;
    void PrehrajZvukSlovicka() const;
    void PrehrajZvukSlovickaBr() const;
    void PrehrajZvukSlovickaAm() const;
    bool ObsahujeSlovickoBr() const;
    bool ObsahujeSlovickoAm() const;

    // Spells the current word's English text in the voice of setting 19, each character waited for.
    void Vyhlaskuj() const;

    // Whether a picture name or a recording base name names a file in PicBank or SndBank.
    bool ObsahujeObrazek(const QString& NazevSouboru) const;
    bool ObsahujeZvuk(const QString& NazevSouboru) const;

    // The same questions for many names, each bank listed at most once instead of once for every name
    // that is not found under its exact letter case: the answers are those of ObsahujeObrazek and
    // ObsahujeZvuk while the banks stay as they were at the first look-up.
    class Banky {
    public:
        explicit Banky(const C_fileSystem& soubory);
        bool ObsahujeObrazek(const QString& NazevSouboru) const;
        bool ObsahujeZvuk(const QString& NazevSouboru) const;

    private:
        const C_fileSystem& m_soubory;
        std::vector<platform::FolderIndex> m_picBank;
        std::vector<platform::FolderIndex> m_sndBank;
    };

    // The choosers: the chosen value, also left in FileName; empty when the window was closed.
    QString VyberObrazekSlovicka(const QString& MinSoubor);
    QString VyberObrazekUser(const QString& MinSoubor);
    // The recording base name of the chosen file.
    QString VyberZvukSLovicka(const QString& MinSoubor);
    QString VyberSouobor();
    // The chosen folder with a separator at its end.
    QString VyberCestu();

    // Whole text files in Windows-1250; a written file ends with one line end. Reading a missing file
    // gives the empty text and creates nothing; a file that is there is read whole or not at all. Failures
    // throw std::runtime_error.
    void SaveStrFile(const QString& str, const QString& Cesta) const;
    QString LoadStrFile(const QString& Cesta) const;

    // True when the file can be opened for reading.
    bool FileExists(const QString& FullFileName) const;

    // Copies a medium of the lesson file at Path (from the folder Path + " files") into the user's PicBank or
    // SndBank as "user_<id>_<name>", or under a name of its own where that one holds another file (see
    // DovozMedii, which keeps what the import made); "<none>" when there is nothing to copy. Whatever is
    // there but cannot be copied (also a folder, a pipe or a device) throws ChybaKopieMedia. ImportSoundFile
    // answers the base name.
    QString ImportImageFile(const QString& Path, const QString& ImageStr, DovozMedii& dovoz) const;
    QString ImportSoundFile(const QString& Path, const QString& SoundStr, DovozMedii& dovoz) const;
    // The placeholder Skiny/err.gif, which stands for any picture that is missing; when it cannot be read
    // either, "Kritická chyba při načítání" and the program ends.
    QImage zastupnyObrazek() const;

private:
    bool PlayASound(const QString& cesta, bool wait) const;
    void PrehrajHlasku(const QString& hlaska) const;
    // The path of the name in a media folder ("PicBank", "SndBank/spelling.br"): the user's own file when
    // there is one, else the delivered file's path, which may not exist.
    std::optional<QString> cestaMedia(const QString& medium, const QString& nazev) const;
    // The path of the name in the first of the folders where a readable file lies.
    std::optional<QString> existujici(const std::vector<platform::FolderIndex>& slozky,
                                      const QString& nazev) const;
    // The path of the name in a media folder when a readable file lies there.
    std::optional<QString> existujici(const QString& medium, const QString& nazev) const;
    bool obrazekVBance(const std::vector<platform::FolderIndex>& picBank, const QString& NazevSouboru) const;
    bool zvukVBance(const std::vector<platform::FolderIndex>& sndBank, const QString& NazevSouboru) const;
    std::optional<QString> cestaObrazku(int umisteni, const QString& nazev) const;
    // The current word's accent recordings, when present.
    std::optional<QString> zvukSlovickaBr() const;
    std::optional<QString> zvukSlovickaAm() const;
    std::optional<QString> nazevTitulniho() const;
    void prehrajPrvni(const QString& zaklad, bool sBezPriznaku) const;
    QString importuj(const QString& path, const QString& nazev, DovozMedii::Druh druh,
                     DovozMedii& dovoz) const;
    QString vyberMedium(int typ, const QString& medium, const QString& MinSoubor) const;
    VyberySouboru& vybery() const;

    const SlovickoMedia* m_slovicko = nullptr;
    const SkupinaMedia* m_skupina = nullptr;
    const TvarMedia* m_tvar = nullptr;
    const C_User* m_user = nullptr;
    QString m_fileName;
    VyberySouboru* m_vybery = nullptr;
};

// The program-wide service.
C_fileSystem& FileSystem();

// A recording name without its endings: a trailing ".wav", then ".am", then ".br" is cut.
QString ZakladZvuku(const QString& nazev);
