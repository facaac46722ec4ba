// Game windows that run a scripted action instead of showing anything and write down what was opened;
// for "RazeDiverer" they also count the boards and note whose turn each player change announced.
#pragma once

#include "games/c_hry_cojevkrabici.h"
#include "games/c_hry_promeny.h"
#include "games/c_hry_scrable.h"
#include "games/okna_her.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace testsupport {

// Each window call goes into zaznam, and most then run the action of the matching std::function
// member with the game object. A test sets these members beforehand to play the user's part, for
// instance to fill in settings.
class ScriptedOknaHer final : public games::OknaHer {
public:
    std::function<void(games::C_otazkovac&)> otazkovac;
    std::function<void(games::c_hry_obesenec&)> obesenecNastaveni, obesenec;
    std::function<void(games::c_hry_Krizovka&)> krizovkaNastaveni, krizovka;
    std::function<void(games::C_hry_scrable&)> scrableNastaveni, scrableVymena;
    std::function<void(games::c_hry_cojevkrabici&)> krabiceNastaveni, krabice;
    std::function<void(games::C_hry_Promeny&)> promenyNastaveni, promeny;
    QStringList zaznam;
    int desek = 0;
    int stridani = 0;
    QStringList naTahu;
    // Whether the countdown was running at each announced change of player; the entries match
    // those of naTahu by index.
    QList<bool> odpocetBehemStridani;

    void Otazkovac(games::C_otazkovac& o) override { spust("otazkovac", otazkovac, o); }
    void ObesenecNastaveni(games::c_hry_obesenec& o) override {
        spust("obesenec nastaveni", obesenecNastaveni, o);
    }
    void Obesenec(games::c_hry_obesenec& o) override { spust("obesenec", obesenec, o); }
    void KrizovkaNastaveni(games::c_hry_Krizovka& k) override {
        spust("krizovka nastaveni", krizovkaNastaveni, k);
    }
    void Krizovka(games::c_hry_Krizovka& k) override { spust("krizovka", krizovka, k); }
    void ScrableNastaveni(games::C_hry_scrable& h) override {
        spust("scrable nastaveni", scrableNastaveni, h);
    }
    // The board has no action to script; it is only recorded and counted.
    void ScrableDeska(games::C_hry_scrable&) override {
        zaznam << QStringLiteral("scrable deska");
        ++desek;
    }
    void ScrableVymena(games::C_hry_scrable& h) override { spust("scrable vymena", scrableVymena, h); }
    void ScrableStridani(games::C_hry_scrable& h) override {
        zaznam << QStringLiteral("scrable stridani");
        ++stridani;
        // The name and the countdown are read during the call, because the game moves on
        // afterwards and the test could no longer see them.
        naTahu.push_back(h.ZobrazJmenoAktualnihoHrace());
        odpocetBehemStridani.push_back(h.odpocet().bezi());
    }
    void KrabiceNastaveni(games::c_hry_cojevkrabici& k) override { spust("krabice nastaveni", krabiceNastaveni, k); }
    void Krabice(games::c_hry_cojevkrabici& k) override { spust("krabice", krabice, k); }
    void PromenyNastaveni(games::C_hry_Promeny& p) override { spust("promeny nastaveni", promenyNastaveni, p); }
    void Promeny(games::C_hry_Promeny& p) override { spust("promeny", promeny, p); }

private:
    // T is deduced from both the action and the object, so an action for another game does not
    // compile.
    template <typename T> void spust(const char* co, const std::function<void(T&)>& akce, T& objekt) {
        // Recorded before the action runs, so windows that the action itself opens follow this one
        // in zaznam.
        zaznam << QString::fromUtf8(co);
        // A window without an action returns at once; calling an empty std::function would throw.
        if (akce)
            akce(objekt);
    }
};

} // namespace testsupport
