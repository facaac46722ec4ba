/*
 * Keeps rows in order and gives each one 21 text and 21 picture cells for a list view to read by
 * number. Add() fills a new row before it joins the list, and Item() hands it out by index. The
 * list owns its rows: a pointer from Item() survives later additions, but not Del() of that row or
 * clear(). A wrong cell number reads as empty and a wrong row index as null.
 */
#include "ui/list/c_slepy_seznam.h"

#include "core/main_hlavni.h"

namespace {

bool platnaBunka(int32_t index) {
    return index >= 0 && index < C_slepySeznam_polozka::kPocetBunek;
}

const QString kSeznam = QStringLiteral("slepyseznam");

} // namespace

void C_slepySeznam_polozka::Nastav(const QString& Nazev, const QString& a, const QString& b, const QString& c,
                                   const QString& d, const QString& e, const QString& f, const QImage& obr1,
                                   const QImage& obr2) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slepyseznam_item"), QStringLiteral("nastav"), Nazev);
    // Emptying both arrays first means that refilling a row also drops a picture NastavObrazek()
    // put in a cell above 1.
    m_texty = {};
    m_obrazky = {};
    m_texty[0] = Nazev;
    m_texty[1] = a;
    m_texty[2] = b;
    m_texty[3] = c;
    m_texty[4] = d;
    m_texty[5] = e;
    m_texty[6] = f;
    m_obrazky[0] = obr1;
    m_obrazky[1] = obr2;
}

QString C_slepySeznam_polozka::SeznamPolozka(int32_t Index) const {
    return platnaBunka(Index) ? m_texty[static_cast<size_t>(Index)] : QString();
}

QImage C_slepySeznam_polozka::SeznamPolozkaObrazek(int32_t Index) const {
    return platnaBunka(Index) ? m_obrazky[static_cast<size_t>(Index)] : QImage();
}

void C_slepySeznam_polozka::NastavObrazek(int32_t CisloPolozky, const QImage& NovyObrazek) {
    if (platnaBunka(CisloPolozky))
        m_obrazky[static_cast<size_t>(CisloPolozky)] = NovyObrazek;
}

c_slepySeznam::c_slepySeznam() {
    Main_hlavni::ZapisDoLogu(kSeznam, QStringLiteral("init"), QString());
}

void c_slepySeznam::clear() {
    Main_hlavni::ZapisDoLogu(kSeznam, QStringLiteral("clear"), QString());
    m_radky.clear();
}

void c_slepySeznam::Add(const QString& Nazev, const QString& a, const QString& b, const QString& c,
                        const QString& d, const QString& e, const QString& f, const QImage& obr1,
                        const QImage& obr2) {
    Main_hlavni::ZapisDoLogu(kSeznam, QStringLiteral("Add"), Nazev);
    auto radek = std::make_unique<C_slepySeznam_polozka>();
    radek->Nastav(Nazev, a, b, c, d, e, f, obr1, obr2);
    m_radky.push_back(std::move(radek));
}

bool c_slepySeznam::platnyIndex(int32_t Index) const {
    if (Index >= 0 && Index < Count())
        return true;
    // Both Item() overloads come through here, so each failed lookup leaves one trace line. Del()
    // tests the range itself and skips this line.
    Main_hlavni::ZapisDoLogu(kSeznam, QStringLiteral("Item"), QStringLiteral("CHYBA - špatný index"));
    return false;
}

C_slepySeznam_polozka* c_slepySeznam::Item(int32_t Index) {
    return platnyIndex(Index) ? m_radky[static_cast<size_t>(Index)].get() : nullptr;
}

const core::ListItem* c_slepySeznam::Item(int32_t Index) const {
    return platnyIndex(Index) ? m_radky[static_cast<size_t>(Index)].get() : nullptr;
}

void c_slepySeznam::Del(int32_t Index) {
    Main_hlavni::ZapisDoLogu(kSeznam, QStringLiteral("del"), QString::number(Index));
    // After Del(1) the old row 2 is row 1, so a loop that deletes several rows should run from the
    // end.
    if (Index >= 0 && Index < Count())
        m_radky.erase(m_radky.begin() + Index);
}
