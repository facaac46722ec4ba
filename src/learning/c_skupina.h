// One lesson: its stored fields, the figures the lesson list computes, its cells in the lesson list, its
// title picture, its groups, its word list with adding and removing words, and the lesson exchange file
// (export, and the import that hands a file to one of the two readers). A lesson is an item of the lesson
// list and also the source of its own words in the lesson's word window.
#pragma once

#include "core/list_source.h"
#include "core/media_objects.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class CDB_skupiny;
class C_Stitky;
class C_slovicko;
class C_slovicko_kolekce;
class c_slepySeznam;

class C_skupina final : public core::ListItem, public SkupinaMedia {
public:
    // Lessons that users create get ids from here upwards.
    static constexpr int64_t kPrvniUzivatelska = 2050000000;

    // Works through the program's storage object, or through the one given.
    C_skupina();
    explicit C_skupina(CDB_skupiny& uloziste);
    ~C_skupina() override;
    C_skupina(const C_skupina&) = delete;
    C_skupina& operator=(const C_skupina&) = delete;

    // The lesson id in decimal; "0" for a lesson not yet stored.
    QString ID() const override { return m_id; }
    void setID(const QString& id) { m_id = id; }
    // The id as a number; 0 for a new lesson or a text that is no number.
    int64_t IdCislo() const;
    QString Nazev() const override { return m_nazev; }
    void setNazev(const QString& nazev) { m_nazev = nazev; }
    const QString& Popis() const { return m_popis; }
    void setPopis(const QString& popis) { m_popis = popis; }
    const QString& KeyWords() const { return m_keyWords; }
    void setKeyWords(const QString& keyWords) { m_keyWords = keyWords; }
    // Deleted for this user: set only by OdstranSkupinu.
    bool Odstraneno() const { return m_odstraneno; }
    // The entry of the hand-off queue that this new lesson is imported from, or empty: the save that first
    // stores the lesson marks that entry done too (core/hand_off_done.h).
    const QString& Predani() const { return m_predani; }
    void setPredani(const QString& predani) { m_predani = predani; }

    // Figures of the lesson list: words, words the user has practised, average knowledge in percent and
    // the average level weight. Kept in 32 bits, so large lessons do not overflow.
    int32_t Count() const { return m_count; }
    void setCount(int32_t count) { m_count = count; }
    int32_t CountUsage() const { return m_countUsage; }
    void setCountUsage(int32_t countUsage) { m_countUsage = countUsage; }
    int32_t AVG() const { return m_avg; }
    void setAVG(int32_t avg) { m_avg = avg; }
    int32_t PrumerUroven() const { return m_prumerUroven; }
    void setPrumerUroven(int32_t prumerUroven) { m_prumerUroven = prumerUroven; }

    // Lesson list cells: 0 name, 1 description, 2 words, 3 knowledge, 4 the summary line, 5 keywords.
    QString SeznamPolozka(int32_t Index) const override;
    // 0 and 2 the state mark and its mask, 1 the title picture, 3 and 4 the level band and its mask.
    QImage SeznamPolozkaObrazek(int32_t Index) const override;
    // The level band 1 to 6 of PrumerUroven, 0 when it lies outside every band.
    int16_t UrovenSkupiny() const;

    // The title picture, loaded once; whether a title-picture file exists (asked every time).
    QImage ZobrazObrazek() const;
    bool ObsahujeObrazek() const;

    // Reads the lesson's row by its id.
    void Nacti();
    // Saves the lesson as the user's row; a new lesson gets its id. The saves here are false when the
    // database could not store them (the user was told why); the lesson is then as it was.
    bool Uloz();
    // Deletes the lesson for this user and takes it out of all the user's groups, in one transaction.
    bool OdstranSkupinu();

    // The groups that hold the lesson, loaded on first use.
    C_Stitky& Stitky();
    // Puts the lesson into the named group and stores its groups. False when they could not be stored
    // (the user was told why): the lesson's groups are then as they were.
    bool AddKeyWord(const QString& aKeyWord);

    // The word list: loaded by NactiSlovicka (and reloaded after every change made here).
    void NactiSlovicka();
    // The i-th loaded word; a bad index writes a trace line and yields none.
    C_slovicko* Item(int32_t Index) const;
    // Adds a word that is not yet in the lesson, then reloads the words; never removes one.
    bool PridatSlovicko(const QString& Slovicko);
    // Adds many words as one save, each as PridatSlovicko would, and reloads the words once.
    bool PridatSlovicka(const QStringList& Slovicka);
    // Removes a word from the lesson for this user, then reloads the words.
    bool OdstranSlovickoID(const QString& Index);
    C_slovicko_kolekce* Slovicka() const { return m_slovicka.get(); }

    // The windows: the properties, the word window (then Count and PrumerUroven follow the loaded words),
    // the add-word window with a search text, and printing the word list.
    void Edituj();
    void UpravSlovicka();
    void PridatSlovickoForm(const QString& HledaneSlovicko = QString());
    void Tisk();

    // The lesson exchange file: written with the name and description as its header, and read into this
    // new lesson by the reader of its format. Import is true when the file was read; otherwise the user
    // has been told why. A file over kNejvetsiSouborLekce bytes, as it is when opened, is refused before it
    // is read, and one that grows while it is read is refused as changed; one that is there but cannot be
    // opened or read whole is refused with the cause, and only one that is not there is not found.
    void Export();
    bool Import(const QString& Cesta);
    // The name an imported lesson takes: the file's, made distinct from the lessons the user has already.
    QString NazevImportu(const QString& nazev) const;
    static constexpr qint64 kNejvetsiSouborLekce = 20 * 1024 * 1024;
    // The words of an earlier-format file, each a row of seven texts, and the window that matches them.
    void AddWordQZ3(const QString& Anglicky, const QString& Cesky, const QString& Vysvetleni,
                    const QString& Zvuk, const QString& Obrazek, const QString& Vyslovnost);
    c_slepySeznam& SeznamNaImportZQZ3();
    // The matching window for the words read from the file at Cesta, whose media folder it copies from.
    void SpusteniImportu(const QString& Cesta);

private:
    C_slovicko_kolekce& slovicka();

    CDB_skupiny& m_uloziste;
    QString m_id = QStringLiteral("0");
    QString m_nazev;
    QString m_popis;
    QString m_keyWords;
    bool m_odstraneno = false;
    QString m_predani;
    int32_t m_count = 0;
    int32_t m_countUsage = 0;
    int32_t m_avg = 0;
    int32_t m_prumerUroven = 0;

    mutable QImage m_obrazek;
    mutable bool m_obrazekNacten = false;
    std::unique_ptr<C_Stitky> m_stitky;
    std::unique_ptr<C_slovicko_kolekce> m_slovicka;
    std::unique_ptr<c_slepySeznam> m_importList;
};
