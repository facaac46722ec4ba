// The pictures and recordings that one lesson import copies into PicBank and SndBank. A copy never replaces
// a file of a bank, so no other lesson's word ever shows or plays what this import brings, and the files the
// import made go again when its words could not be stored, so a failed import leaves the banks as they were.
#pragma once

#include "platform/folder_paths.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

class DovozMedii {
public:
    enum class Druh { Obrazek, Zvuk };

    DovozMedii() = default;
    // What was made and not kept goes: the import ended without storing the words that name it.
    ~DovozMedii();
    DovozMedii(const DovozMedii&) = delete;
    DovozMedii& operator=(const DovozMedii&) = delete;

    // Copies the file into the bank folder as nazev, whole or not at all; the name it took. A name that holds
    // the same bytes is shared; a link there never is, nor is anything written through it. Where the name
    // holds another file or a link, or for a recording any file of the name's base name does, the copy takes
    // the first free name with "_2", "_3" ... before its ending (the extension; a recording's endings, as
    // ".br.wav"). The other files of a recording that this import brings keep the base name the first one
    // took, so they stay together. Names are compared without regard to letter case. A copy that fails throws
    // ChybaKopieMedia, also for a source that is no regular file or reads other bytes each time
    // (file_copy.h): such a medium never takes a name, so it leaves no file.
    QString zkopiruj(const QString& zdroj, const QString& slozka, const QString& nazev, Druh druh);

    // The words that name the files made so far are stored: the files stay.
    void Ponech();
    // The words could not be stored: the files made since the last Ponech are removed. Files that were there
    // before, also those this import shared, stay.
    void Zrus();

private:
    class Zdroj;
    std::optional<QString> zkus(Zdroj& zdroj, const platform::FolderIndex& banka, const QString& cil,
                                bool celyZvuk);

    // The base name that each recording's base name (folded case) took in this import.
    QHash<QString, QString> m_zakladyZvuku;
    // What was made since the last Ponech: the files' paths and the base names taken.
    QStringList m_noveSoubory;
    QStringList m_noveZaklady;
};

// A medium that lies in the lesson's media folder but could not be copied into its bank. It is never taken
// for a missing one: the import that needs it stores nothing and tells the user why.
class ChybaKopieMedia : public std::runtime_error {
public:
    // zdroj: the medium's file in the lesson's media folder; pricina: the system's cause in Czech
    // (os_error.h).
    ChybaKopieMedia(DovozMedii::Druh druh, const QString& zdroj, const QString& pricina);
    // To follow a colon: "obrázek kocka.gif se nepodařilo zkopírovat (na disku není dost místa)".
    const QString& Pricina() const { return m_pricina; }

private:
    explicit ChybaKopieMedia(const QString& pricina);
    QString m_pricina;
};
