// The storage object of words: turns a word collection's filter and sort into a query, fills the collection,
// and saves words with their notes, sentences, forms, answers and memory values. One instance, made at
// start-up; callers set the current collection or word just before each call.
#pragma once

#include "platform/database/db_failure.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class C_slovicko;
class C_slovicko_kolekce;
class C_User;

namespace platform::db {
class Connection;
}

class CDB_Slovicko {
public:
    static constexpr int kPocetUrovni = 8;

    // Works on the program's connection and logged-in user.
    CDB_Slovicko();
    CDB_Slovicko(platform::db::Connection& databaze, C_User& uzivatel);

    C_slovicko_kolekce* Kolekce() const { return m_kolekce; }
    void SetKolekce(C_slovicko_kolekce* v) { m_kolekce = v; }
    C_slovicko* Slovicko() const { return m_slovicko; }
    void SetSlovicko(C_slovicko* v) { m_slovicko = v; }

    // Loads: every word that passes the collection's filters, or those of the listed lessons, appended.
    void NactiKolekci();
    void NactiKolekciSkupina(const QString& Skupiny);
    // The next part of the collection's words, in its order: at most pocet words after those it holds,
    // appended. The number of words added.
    int32_t NactiDalsiCastKolekce(int32_t pocet);

    // Saving the current word, each one transaction; false when it was not stored (the database layer has
    // told the user why).
    bool Uloz();
    bool SaveNote();
    void NacistVety();
    bool NepraVidelneTvarySave();

    // Answers and memory values of the current word, each one transaction; false when not stored.
    bool UlozStatistiku(bool Spravne, int32_t IDZkouseni, const QString& Odpoved = QString());
    bool UlozLTM(bool Spravne, int32_t Pamet);
    void NacistStatistiku();
    void NacistPreklepy();
    int32_t IdNovehoZkouseni();
    void VypocitejPrumerSlovicka(const QString& IDw);
    void VypocitejPrumerVsech();

    // Maintenance and the per-level summary. The media pass reports every 50 rows done. The two passes
    // show no message when they cannot be stored: they give back the fault, for the caller's message.
    std::optional<platform::db::DbFault> SpravceSlovicek(const std::function<void(int32_t)>& postup);
    std::optional<platform::db::DbFault> NormalizovatUrovenALL();
    int32_t SlovicekCelkem();
    void NactiStatistikuUrovne();
    QString StatistikaPodleUrovnePrumer(int16_t aUroven) const;
    QString StatistikaPodleUrovnePocet(int16_t aUroven) const;

private:
    platform::db::Connection& db() const;
    C_User& uzivatel() const;
    int16_t u() const;
    C_slovicko& slovicko() const;
    // Appends at most pocet words (0: as many as the collection has room for) after the first preskocit of
    // the order; the number added.
    int32_t nactiSlovicka(const QString& skupiny, int32_t preskocit = 0, int32_t pocet = 0);

    platform::db::Connection* m_db = nullptr;
    C_User* m_uzivatel = nullptr;
    C_slovicko_kolekce* m_kolekce = nullptr;
    C_slovicko* m_slovicko = nullptr;
    std::array<QString, kPocetUrovni> m_prumerUrovne{};
    std::array<QString, kPocetUrovni> m_pocetUrovne{};
};
