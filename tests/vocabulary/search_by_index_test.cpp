// The dictionary's searches read their rows by index (words length by length, the stored words of the
// meanings) yet give exactly the rows and order of their plain definition: a meaning that begins with the
// text or holds it after a space; a word that begins with it, is its base form, or has an irregular form
// that begins with it; shortest word first, then level weight, then key. Compared on a varied vocabulary:
// letter case, accents, "ch" at every place, wildcards, meanings with leading, double and trailing spaces,
// words longer than the table of lengths, the user's own copies; at once, by parts and down both roads of
// the Czech search; and on a file that the upgrade has not reached yet.
#include "core/database_upgrade.h"
#include "core/slova_popisu.h"
#include "exchange/vymazani_dat.h"
#include "exchange/zapis_aktualizace.h"
#include "platform/database/transaction.h"
#include "support/slova_popisu_check.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/dotaz_slovicek.h"
#include "word_fixture.h"

#include <algorithm>
#include <random>

namespace {
using namespace testsupport::fixture;
using platform::db::Value;
using wordtest::WordFixture;

// The plain definition: every row of the user's view tested by the search functions, then sorted. The
// user leaves out vulgar words (setting 3).
const QString kDefinice = QStringLiteral(
    "SELECT s1.idw FROM slovnik AS s1 WHERE (s1.user = ?1 OR (s1.user = 0 AND s1.idw NOT IN (SELECT "
    "idw_puvodni FROM slovnik WHERE user = ?1 AND idw_puvodni > 0))) AND s1.forma < 5 AND (%1) ORDER BY "
    "length(s1.slovo), s1.ureven_norm, s1.idw, s1.user");
const QString kAnglicky = QStringLiteral(
    "tx_starts(s1.slovo, ?2) OR tx_like(s1.slovo, ?3) OR tx_like(s1.slovo, ?4) OR s1.idw IN (SELECT idw "
    "FROM ntvary WHERE tx_starts(tvar, ?2))");
const QString kCesky = QStringLiteral("tx_starts(s1.popis, ?2) OR tx_contains(s1.popis, ' ' || ?2)");

class SearchByIndex : public WordFixture {
protected:
    void SetUp() override {
        WordFixture::SetUp();
        std::mt19937 nahoda(7);
        auto vyber = [&](const auto& z) {
            return z[std::uniform_int_distribution<size_t>(0, z.size() - 1)(nahoda)];
        };
        const std::vector<QString> slabiky{"s", "st", "ster", "c", "ch", "Ch", "CH", "cH",  "h",  "a",
                                           "e", "č",  "Č",    "ř", "í",  "Š",  "ů",  "ing", "er", "o"};
        const std::vector<QString> ceska{"pes",   "Pes",   "PES",  "pesimista", "velký", "hafan", "chata",
                                         "Chata", "CHATA", "hrad", "čaj",       "Čaj",   "šálek", "p?s",
                                         "cizí",  "c",     "h",    "s",         "ch"};
        const std::vector<QString> oddelovace{" ", ", ", "  ", ","};
        const std::vector<Value> vahy{Value(), 1.0, 2.0, 4.0, 99.0};
        platform::db::Transaction t(db());
        int64_t idw = 7000;
        auto slovo = [&](int64_t id, int user, const QString& anglicky, const QString& cesky) {
            db().insertRow(QStringLiteral("slovnik"),
                           {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "uroven",
                            "ureven_norm", "druh", "forma", "anglictina"},
                           {id, user ? id : 0, user, anglicky, cesky, QStringLiteral("<none>"),
                            QStringLiteral("<none>"), 1, vyber(vahy), 1, 0, 0});
        };
        for (int i = 0; i < 400; ++i) {
            QString anglicky;
            const int slabik = std::uniform_int_distribution<int>(1, 4)(nahoda);
            for (int k = 0; k < slabik; ++k)
                anglicky += vyber(slabiky);
            QString cesky = i % 23 == 0 ? QStringLiteral(" ") : QString();
            const int slov = std::uniform_int_distribution<int>(1, 3)(nahoda);
            for (int k = 0; k < slov; ++k)
                cesky += (k ? vyber(oddelovace) : QString()) + vyber(ceska);
            if (i % 29 == 0)
                cesky += u' ';
            slovo(++idw, 0, anglicky, cesky);
            if (i % 11 == 0)
                db().insertRow(QStringLiteral("ntvary"), {"idw", "tvar", "typ", "vyslovnost", "zvuk"},
                               {idw, vyber(slabiky) + vyber(slabiky), 1, QString(), QString()});
            if (i % 17 == 0)
                slovo(idw, kPetr, anglicky + QStringLiteral("s"), QStringLiteral("vlastní ") + cesky);
        }
        // Longer than the table of lengths lists, and words with English endings and their base forms.
        slovo(++idw, 0, QStringLiteral("s") + QString(70, u'a'), QStringLiteral("dlouhý pes"));
        slovo(++idw, 0, QStringLiteral("ch") + QString(80, u'e'), QStringLiteral("chata"));
        for (const char* w : {"stop", "stopping", "hope", "hoping", "study", "studies", "chase"})
            slovo(++idw, 0, QString::fromLatin1(w), QStringLiteral("sloveso"));
        core::obnovSlovaPopisu(db());
        t.commit();
    }

    std::vector<int64_t> definice(const QString& text, bool cesky) {
        const QString zaklad = dotaz_slovicek::ZakladniTvar(text);
        // The base forms only count where the text has an ending; a row never equals the Null.
        const Value b = zaklad != text ? Value(zaklad) : Value();
        const Value be = zaklad != text ? Value(zaklad + QStringLiteral("e")) : Value();
        std::vector<int64_t> ids;
        for (auto r = db().query(kDefinice.arg(cesky ? kCesky : kAnglicky),
                                 cesky ? platform::db::Params{kPetr, text}
                                       : platform::db::Params{kPetr, text, b, be});
             !r.eof(); r.moveNext())
            ids.push_back(r.field(0).toInt64());
        return ids;
    }

    static C_slovicko_kolekce* hledani(C_slovicko_kolekce& k, const QString& text, bool cesky) {
        k.SetFiltr(text);
        k.SetFiltrCesky(cesky);
        k.SetRaditPodle(7);
        return &k;
    }

    static std::vector<int64_t> idcka(const C_slovicko_kolekce& k) {
        std::vector<int64_t> ids;
        for (int16_t i = 0; i < k.Count(); ++i)
            ids.push_back(k.Item(i)->ID().toLongLong());
        return ids;
    }

    // The statement of the search as built for the user, down the road of the Czech search given.
    std::vector<int64_t> dotazem(const QString& text, bool cesky, bool ridke) {
        C_slovicko_kolekce k;
        dotaz_slovicek::Okolnosti o;
        o.uzivatel = kPetr;
        o.dnes = QDate(2026, 12, 12);
        o.nejvyse = C_slovicko_kolekce::kKapacita;
        o.bezVulgarnich = true;
        o.ridkeCeskeHledani = ridke;
        const dotaz_slovicek::Dotaz d = dotaz_slovicek::sestav(*hledani(k, text, cesky), o);
        std::vector<int64_t> ids;
        for (auto r = db().query(d.sql, d.parametry); !r.eof(); r.moveNext())
            ids.push_back(r.field(dotaz_slovicek::Idw).toInt64());
        return ids;
    }
};

TEST_F(SearchByIndex, EverySearchGivesTheRowsAndOrderOfItsPlainDefinition) {
    const QStringList texty{"s",        "S",        "st",
                            "ster",     "STER",     "c",
                            "C",        "ch",       "CH",
                            "cH",       "h",        "č",
                            "Č",        "ř",        "Š",
                            "stopping", "hoping",   "studies",
                            "chases",   "ing",      "pes",
                            "Pes",      "PES",      "p",
                            "velký p",  "pes,",     "pes ",
                            " pes",     "hafan, p", "chat",
                            "CHAT",     "š",        "a*",
                            "*es",      "s?e",      "?",
                            "*",        "p?s",      "saaaaaaaaaaaaaaaaaaaa",
                            "chee",     "vlastní",  "x"};
    for (const QString& text : texty)
        for (const bool cesky : {false, true}) {
            SCOPED_TRACE((cesky ? "cz '" : "en '") + text.toStdString() + "'");
            const std::vector<int64_t> ocekavane = definice(text, cesky);
            C_slovicko_kolekce naraz;
            hledani(naraz, text, cesky)->NactiVse();
            EXPECT_EQ(idcka(naraz), ocekavane);
            C_slovicko_kolekce castmi;
            hledani(castmi, text, cesky)->NactiZacatek(7);
            while (castmi.NactiDalsi(7)) {
            }
            EXPECT_EQ(idcka(castmi), ocekavane) << "by parts";
            if (!cesky)
                continue;
            for (const bool ridke : {false, true})
                EXPECT_EQ(dotazem(text, cesky, ridke), ocekavane) << (ridke ? "rare" : "common");
        }
}

// The definition itself finds something for most texts, so the comparison above compares rows.
TEST_F(SearchByIndex, TheVocabularyHoldsWordsForEveryKindOfText) {
    for (const char* text : {"ch", "CH", "č", "stopping", "hafan, p", " pes", "saaaaaaaaaaaaaaaaaaaa"})
        EXPECT_FALSE(definice(QString::fromUtf8(text), false).empty() &&
                     definice(QString::fromUtf8(text), true).empty())
            << text;
    EXPECT_GT(definice(QStringLiteral("c"), false).size(), 40u);
    EXPECT_GT(definice(QStringLiteral("pes"), true).size(), 40u);
}

// A file that another program held at the start stays at version 2, without the search tables, until a
// later start: its searches read the meanings themselves and give the same rows, a save, an update's write
// and the reset store no words, and the upgrade then stores the words of every meaning.
TEST_F(SearchByIndex, AFileTheUpgradeHasNotReachedSearchesAndWritesWithoutTheSearchTables) {
    db().executeScript(QStringLiteral("DROP TABLE popis_slova; DROP TABLE slovnik_delky; DROP INDEX "
                                      "slovnik_delka_slovo; PRAGMA user_version = 2"));
    C_slovicko vlastni;
    vlastni.SetAnglicky(QStringLiteral("kettle"));
    vlastni.SetCesky(QStringLiteral("konvice na čaj"));
    ASSERT_TRUE(vlastni.Uloz());
    Aktualizace::PolozkaAktualizace dodane;
    dodane.id = 6999;
    dodane.slovo = QStringLiteral("chalet");
    dodane.popis = QStringLiteral("horská chata");
    ASSERT_EQ(Aktualizace::ZapisPolozku(db(), dodane), std::nullopt);
    for (const char* text : {"s", "ch", "c", "stopping", "pes", "velký p", "konv", "chat"})
        for (const bool cesky : {false, true}) {
            SCOPED_TRACE((cesky ? "cz '" : "en '") + std::string(text) + "'");
            C_slovicko_kolekce k;
            hledani(k, QString::fromUtf8(text), cesky)->NactiVse();
            EXPECT_EQ(idcka(k), definice(QString::fromUtf8(text), cesky));
        }

    Aktualizace::VratVychoziStav(db());

    ASSERT_TRUE(core::upgradeDatabase(db()));
    EXPECT_EQ(testsupport::rozdilySlovPopisu(db()), QStringList());
    C_slovicko_kolekce chata;
    hledani(chata, QStringLiteral("chat"), true)->NactiVse();
    const std::vector<int64_t> nalezena = idcka(chata);
    EXPECT_EQ(nalezena, definice(QStringLiteral("chat"), true));
    EXPECT_NE(std::find(nalezena.begin(), nalezena.end(), 6999), nalezena.end());
}

} // namespace
