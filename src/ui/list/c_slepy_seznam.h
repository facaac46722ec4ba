// Generic rows: a list that a window fills itself (files, games, words of a file being imported, game
// scores) and hands to a list view, each row with seven texts and two pictures. Rows have no id.
#pragma once

#include "core/list_source.h"

#include <QImage>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class C_slepySeznam_polozka final : public core::ListItem {
public:
    static constexpr int kPocetBunek = 21;

    // Texts 0 to 6 and pictures 0 and 1; the other cells stay empty.
    void Nastav(const QString& Nazev, const QString& a = {}, const QString& b = {}, const QString& c = {},
                const QString& d = {}, const QString& e = {}, const QString& f = {}, const QImage& obr1 = {},
                const QImage& obr2 = {});
    // Cells outside 0 to 20 are empty.
    QString SeznamPolozka(int32_t Index) const override;
    QImage SeznamPolozkaObrazek(int32_t Index) const override;
    // Replaces one picture, for example a game's mark after a move.
    void NastavObrazek(int32_t CisloPolozky, const QImage& NovyObrazek);

private:
    std::array<QString, kPocetBunek> m_texty;
    std::array<QImage, kPocetBunek> m_obrazky;
};

class c_slepySeznam final : public core::ListSource {
public:
    c_slepySeznam();

    void clear();
    void Add(const QString& Nazev, const QString& a = {}, const QString& b = {}, const QString& c = {},
             const QString& d = {}, const QString& e = {}, const QString& f = {}, const QImage& obr1 = {},
             const QImage& obr2 = {});
    // The list's own row at Index; null (with a trace line) outside 0 to Count - 1.
    C_slepySeznam_polozka* Item(int32_t Index);
    const core::ListItem* Item(int32_t Index) const override;
    // Removes the row at Index; the rows after it move down. An index outside the list removes nothing.
    void Del(int32_t Index);
    int32_t Count() const override { return static_cast<int32_t>(m_radky.size()); }

private:
    bool platnyIndex(int32_t Index) const;

    std::vector<std::unique_ptr<C_slepySeznam_polozka>> m_radky;
};
