// Game windows that run a scripted action instead of showing anything and write down what was opened.
#pragma once

#include "games/okna_her.h"

#include <QStringList>
#include <functional>

namespace gametest {

// A test fills in the scripts it needs and then starts the game. Each call from the game runs its
// script at once and returns, as if the player had closed the window.
class SkriptovanaOknaHer final : public games::OknaHer {
public:
    std::function<void(games::C_otazkovac&)> otazkovac;
    std::function<void(games::c_hry_obesenec&)> obesenecNastaveni, obesenec;
    std::function<void(games::c_hry_Krizovka&)> krizovkaNastaveni, krizovka;
    std::function<void(games::c_hry_cojevkrabici&)> krabiceNastaveni, krabice;
    std::function<void(games::C_hry_Promeny&)> promenyNastaveni, promeny;
    // Names of the opened windows in order, so a test can also prove that a window was not opened.
    QStringList zaznam;

    void Otazkovac(games::C_otazkovac& o) override { spust("otazkovac", otazkovac, o); }
    void ObesenecNastaveni(games::c_hry_obesenec& o) override { spust("obesenec nastaveni", obesenecNastaveni, o); }
    void Obesenec(games::c_hry_obesenec& o) override { spust("obesenec", obesenec, o); }
    void KrizovkaNastaveni(games::c_hry_Krizovka& k) override { spust("krizovka nastaveni", krizovkaNastaveni, k); }
    void Krizovka(games::c_hry_Krizovka& k) override { spust("krizovka", krizovka, k); }
    // The windows of this game have no script here and are only logged.
    void ScrableNastaveni(games::C_hry_scrable&) override { zaznam << QStringLiteral("scrable nastaveni"); }
    void ScrableDeska(games::C_hry_scrable&) override { zaznam << QStringLiteral("scrable deska"); }
    void ScrableVymena(games::C_hry_scrable&) override { zaznam << QStringLiteral("scrable vymena"); }
    void ScrableStridani(games::C_hry_scrable&) override { zaznam << QStringLiteral("scrable stridani"); }
    void KrabiceNastaveni(games::c_hry_cojevkrabici& k) override { spust("krabice nastaveni", krabiceNastaveni, k); }
    void Krabice(games::c_hry_cojevkrabici& k) override { spust("krabice", krabice, k); }
    void PromenyNastaveni(games::C_hry_Promeny& p) override { spust("promeny nastaveni", promenyNastaveni, p); }
    void Promeny(games::C_hry_Promeny& p) override { spust("promeny", promeny, p); }

private:
    // Logs before it runs the script, so that windows opened from inside a script are listed after
    // their parent. An empty script leaves the game object unchanged. A script may replace the one
    // of another window, but not its own, which is still running.
    template <typename T> void spust(const char* co, const std::function<void(T&)>& akce, T& objekt) {
        zaznam << QString::fromUtf8(co);
        if (akce)
            akce(objekt);
    }
};

} // namespace gametest
