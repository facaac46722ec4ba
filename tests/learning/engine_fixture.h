// What the tests of the running test share: the word fixture (database, Petr logged in, a set clock),
// a fixed random sequence of the test's own, test types added as presets, words put straight into the
// running test, and scripted windows and games that record what the engine opened.
#pragma once

#include "core/c_user.h"
#include "learning/c_zkouseni.h"
#include "learning/c_zkouseni_kolekce.h"
#include "learning/hry_zkouseni.h"
#include "learning/okna_zkouseni.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/word_fixture.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace enginetest {

// Windows that answer from a script and write down what they were asked to show.
class SkriptovanaOkna final : public OknaZkouseni {
public:
    std::deque<VolbaTypu> volby;                // the chooser's answers; closed without a choice after
    std::function<void(C_zkouseni&)> nastaveni; // what the settings dialog does
    std::function<void(C_zkouseni&)> priKonci;  // what the end dialog does
    std::function<void(C_zkouseni_kolekce&)> priVyberu; // what the user does in the chooser first
    QStringList zaznam; // "vyber", "nastaveni", "pamet", "prehled", "test", "konec", "stranka N"
    std::vector<QStringList> nabidky; // the names of the types each chooser showed
    std::vector<int> predvybrane;
    std::vector<std::vector<int>> pocty; // CountMuzeOdstraneno of each listed type

    VolbaTypu VyberTypZkouseni(C_zkouseni&, C_zkouseni_kolekce& typy, int predvybrany, bool, bool) override {
        zaznam << QStringLiteral("vyber");
        QStringList nazvy;
        std::vector<int> n;
        for (int i = 0; i < typy.Count(); ++i) {
            nazvy << typy.Item(i)->Nazev();
            n.push_back(typy.Item(i)->CountMuzeOdstraneno());
        }
        nabidky.push_back(nazvy);
        pocty.push_back(n);
        predvybrane.push_back(predvybrany);
        if (priVyberu)
            priVyberu(typy);
        if (volby.empty())
            return {};
        VolbaTypu v = volby.front();
        volby.pop_front();
        return v;
    }
    void NastaveniZkouseni(C_zkouseni& z) override {
        zaznam << QStringLiteral("nastaveni");
        if (nastaveni)
            nastaveni(z);
    }
    void NastaveniPameti(C_zkouseni&) override { zaznam << QStringLiteral("pamet"); }
    void PrehledZkouseni(C_zkouseni&) override { zaznam << QStringLiteral("prehled"); }
    void ZobrazTest(C_zkouseni&) override { zaznam << QStringLiteral("test"); }
    void KonecZkouseni(C_zkouseni& z) override {
        zaznam << QStringLiteral("konec");
        if (priKonci)
            priKonci(z);
    }
    void ZobrazStranku(int stranka, C_zkouseni&) override {
        zaznam << QStringLiteral("stranka %1").arg(stranka);
    }
};

// Games that write down each call; the settings dialogs answer as set.
class SkriptovaneHry final : public HryZkouseni {
public:
    bool potvrdit = true;
    int16_t pismen = 0;
    QStringList zaznam;

    bool KrizovkaNastaveni(C_zkouseni&) override { return zapis("krizovka nastaveni"), potvrdit; }
    void KrizovkaNekonecne(C_zkouseni&) override { zapis("krizovka"); }
    void KrizovkaTajenka(C_zkouseni&, C_slovicko& t) override { zapis("tajenka " + t.Anglicky()); }
    bool ObesenecNastaveni(C_slovicko_kolekce&, bool zHer) override {
        return zapis(zHer ? "obesenec nastaveni z her" : "obesenec nastaveni"), potvrdit;
    }
    void ObesenecNekonecne(C_slovicko_kolekce&, bool) override { zapis("obesenec"); }
    void ObesenecSlovicko(C_slovicko& s) override { zapis("obesenec " + s.Anglicky()); }
    void Krabice() override { zapis("krabice"); }
    void Promeny() override { zapis("promeny"); }
    int16_t ScrableNastaveni(C_zkouseni&) override { return zapis("scrable nastaveni"), pismen; }
    void ScrableSpustit(C_zkouseni&, int16_t p) override { zapis(QStringLiteral("scrable %1").arg(p)); }

private:
    void zapis(const QString& s) { zaznam << s; }
};

// One preset test type: the columns to set besides its name, which stay 0 when not given.
struct Typ {
    QString nazev;
    std::map<QString, platform::db::Value> sloupce;
};

class EngineFixture : public wordtest::WordFixture {
protected:
    void SetUp() override {
        WordFixture::SetUp();
        Uzivatel().SetVlastnost(2, 0, false);
        Uzivatel().SetVlastnost(5, 1, 0);
    }

    // Adds a preset type and returns its id.
    int pridejTyp(const Typ& typ) {
        QStringList sloupce{QStringLiteral("idz_puvodni"), QStringLiteral("user"), QStringLiteral("nazev")};
        platform::db::Params hodnoty{0, 0, typ.nazev};
        for (const auto& [sloupec, hodnota] : typ.sloupce) {
            sloupce << sloupec;
            hodnoty.push_back(hodnota);
        }
        return static_cast<int>(db().insertRow(QStringLiteral("zkouseni"), sloupce, hodnoty));
    }
    // Removes every test type, the fixture's included.
    void smazTypy() { db().execute(QStringLiteral("DELETE FROM zkouseni")); }

    // Puts a word straight into the running test (no database row needed unless it is looked up).
    C_slovicko* pridej(int64_t id, const QString& anglicky, const QString& cesky = QStringLiteral("x")) {
        C_slovicko* s = zk.Kolekce_slovicek().Add(id);
        s->SetAnglicky(anglicky);
        s->SetCesky(cesky);
        return s;
    }
    // Replaces the random sequence for the rest of the test.
    void nahoda(std::vector<double> hodnoty) {
        m_vlastniNahoda.emplace(std::move(hodnoty));
        m_vlastniSluzby.emplace(
            platform::Services{.clock = &m_hodiny, .random = &*m_vlastniNahoda, .messages = &m_zpravy});
    }

    SkriptovanaOkna okna;
    SkriptovaneHry hry;
    ScopedOknaZkouseni m_okna{okna};
    ScopedHryZkouseni m_hry{hry};
    C_zkouseni zk;

private:
    std::optional<platform::FixedRandom> m_vlastniNahoda;
    std::optional<platform::ScopedServices> m_vlastniSluzby;
};

} // namespace enginetest
