// The lesson list: every lesson the current user sees, with the user's figures, filtered by text, group,
// edit state and level and sorted by name or word count. At most 2000 lessons; the lesson chooser and the
// window of a group's lessons show it.
#pragma once

#include "core/list_source.h"
#include "learning/c_skupina.h"
#include "vocabulary/sloty_kolekce.h"

#include <QString>
#include <cstdint>

class CDB_skupiny;

class C_skupina_kolekce final : public core::ListSource {
public:
    static constexpr int kKapacita = 2000;

    // Loads through the program's storage object, or through the one given.
    C_skupina_kolekce();
    explicit C_skupina_kolekce(CDB_skupiny& uloziste);
    ~C_skupina_kolekce() override;

    // 1 sorts by word count (fewest first), any other value by name.
    int32_t SortBy() const { return m_sortBy; }
    void setSortBy(int32_t sortBy) { m_sortBy = sortBy; }
    // Text that the name or description must contain; "*" and "?" are wildcards, letter case is ignored.
    const QString& Filtr() const { return m_filtr; }
    void setFiltr(const QString& filtr) { m_filtr = filtr; }
    // 0 none, 1 to 6 the levels "STARTER" to "ADVANCED": the average level weight lies strictly between
    // the level - 1 and the level + 1.
    int16_t FiltrUroven() const { return m_filtrUroven; }
    void setFiltrUroven(int16_t filtrUroven) { m_filtrUroven = filtrUroven; }
    // The name of one of the user's groups that the lesson must belong to.
    const QString& KeyWord() const { return m_keyWord; }
    void setKeyWord(const QString& keyWord) { m_keyWord = keyWord; }
    // 0 all lessons, 1 lessons the user has a row of, any other the user's own lessons.
    int32_t FiltrEdit() const { return m_filtrEdit; }
    void setFiltrEdit(int32_t filtrEdit) { m_filtrEdit = filtrEdit; }

    void clear() { m_sloty.Vyprazdni(); }
    // Appends a lesson of that id and reads its row.
    void PridatSkupinu(const QString& aId);
    // Appends a new lesson object of that id; once 2000 are held it replaces the last one.
    C_skupina& Add(const QString& aId);
    // Empties the list and loads it anew by its filters.
    void NactiVse();

    int32_t Count() const override { return m_sloty.Pocet(); }
    // The lesson at an index from 0 to Count - 1; any other index writes a trace line and yields none.
    C_skupina* Item(int32_t Index) const override;

private:
    CDB_skupiny& m_uloziste;
    int32_t m_sortBy = 0;
    QString m_filtr;
    int16_t m_filtrUroven = 0;
    QString m_keyWord;
    int32_t m_filtrEdit = 0;
    SlotyKolekce<C_skupina, kKapacita> m_sloty;
};
