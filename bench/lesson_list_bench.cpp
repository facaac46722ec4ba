// The lesson list at full size: 150,000 words (every hundredth with the user's copy), 3,000 shipped
// lessons of 20 words and 300 of the user's own, 30,000 practised words. Each figure is one load of the
// whole list with its statistics through the lesson store on the encrypted file: without filters, with a
// text filter, a group filter and a level filter, and sorted by word count.
// Goal: at this size, some forty times the delivered lessons, every load under 400 ms in a build without
// optimisation.
#include "core/c_user.h"
#include "core/database_schema.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/cdb_skupiny.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace {
using platform::db::Connection;
using platform::db::Value;

constexpr int kSlov = 150000;
constexpr int kLekci = 3000;
constexpr int kVlastnichLekci = 300;
constexpr int kSlovVLekci = 20;
constexpr int kUzivatel = 1;
const QString kZadne = QStringLiteral("<none>");

struct Soubor {
    QTemporaryDir dir;
    QString cesta = QDir(dir.path()).filePath(QStringLiteral("data.dat"));

    Soubor() {
        Connection db;
        core::createDatabase(db, cesta);
        platform::db::Transaction t(db);
        auto slovo = [&](int idw, int user, const QString& popis, Value vaha) {
            db.insertRow(QStringLiteral("slovnik"),
                         {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "uroven",
                          "ureven_norm", "forma", "anglictina"},
                         {idw, user ? idw : 0, user, QStringLiteral("w%1").arg(idw), popis, kZadne, kZadne,
                          1 + idw % 6, vaha, 0, 0});
        };
        for (int idw = 1; idw <= kSlov; ++idw)
            slovo(idw, 0, QStringLiteral("s%1").arg(idw), double(1 << (idw % 6)));
        // The user's own copies of every hundredth word, without a level weight yet.
        for (int idw = 100; idw <= kSlov; idw += 100)
            slovo(idw, kUzivatel, QStringLiteral("vlastni"), Value());
        for (int idw = 1; idw <= kSlov / 5; ++idw)
            db.insertRow(
                QStringLiteral("slovnik_ltm"),
                {"idw", "user", "pamettyp", "ltm", "minp", "prvnip", "pocet", "spravne", "prumerposlednich"},
                {idw, kUzivatel, 0, 7, 753300, 753000, 3, 2, double(idw % 101)});
        auto lekce = [&](int link, int user, const QString& titulek) {
            db.insertRow(QStringLiteral("clanky"),
                         {"link", "link_puvodni", "user", "titulek", "uvod", "keywords", "odstraneno"},
                         {link, link, user, titulek, QStringLiteral("Popis ") + titulek, QString(),
                          Value::boolean(false)});
        };
        for (int l = 1; l <= kLekci; ++l) {
            lekce(l, 0, QStringLiteral("Lekce %1").arg(l));
            for (int i = 0; i < kSlovVLekci; ++i)
                db.insertRow(QStringLiteral("slovnik_spojeni"), {"idc", "idw", "user", "odebrat"},
                             {l, 1 + (l * 37 + i * 1009) % kSlov, 0, Value::boolean(false)});
            if (l % 10 == 0)
                db.insertRow(QStringLiteral("stitky"), {"user", "ids", "name"},
                             {kUzivatel, l, QStringLiteral("Desítky")});
        }
        for (int l = 0; l < kVlastnichLekci; ++l) {
            const int link = 2050000000 + l;
            lekce(link, kUzivatel, QStringLiteral("Moje %1").arg(l));
            for (int i = 0; i < kSlovVLekci; ++i)
                db.insertRow(QStringLiteral("slovnik_spojeni"), {"idc", "idw", "user", "odebrat"},
                             {link, 1 + (l * 53 + i * 2003) % kSlov, kUzivatel, Value::boolean(false)});
        }
        t.commit();
    }
};

Soubor& soubor() {
    static Soubor s;
    return s;
}

struct Sklad {
    Connection db;
    C_User uzivatel{db};
    CDB_skupiny store{db, uzivatel};
    Sklad() {
        platform::setProgramFolder(soubor().dir.path());
        db.open(soubor().cesta, core::kConnectString);
        uzivatel.Login(kUzivatel);
    }
};

void nacti(benchmark::State& s, const std::function<void(C_skupina_kolekce&)>& nastav) {
    Sklad sklad;
    C_skupina_kolekce kolekce(sklad.store);
    nastav(kolekce);
    for (auto _ : s) {
        kolekce.NactiVse();
        benchmark::DoNotOptimize(kolekce.Count());
    }
    s.counters["lessons"] = kolekce.Count();
}

void AllLessons(benchmark::State& s) {
    nacti(s, [](C_skupina_kolekce&) {});
}
void TextFilter(benchmark::State& s) {
    nacti(s, [](C_skupina_kolekce& k) { k.setFiltr(QStringLiteral("ce 12")); });
}
void GroupFilter(benchmark::State& s) {
    nacti(s, [](C_skupina_kolekce& k) { k.setKeyWord(QStringLiteral("desítky")); });
}
void LevelFilter(benchmark::State& s) {
    nacti(s, [](C_skupina_kolekce& k) { k.setFiltrUroven(5); });
}
void ByWordCount(benchmark::State& s) {
    nacti(s, [](C_skupina_kolekce& k) { k.setSortBy(1); });
}

} // namespace

BENCHMARK(AllLessons)->Unit(benchmark::kMillisecond);
BENCHMARK(TextFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(ByWordCount)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
