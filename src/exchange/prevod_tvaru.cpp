/*
 * Holds two database jobs for developers. PrevedTvary reads a verb list line by line, gathers a
 * verb with its two forms, and for each matching word inserts rows into ntvary while building the
 * same rows as INSERT text; recordings and pronunciations are looked up in the second text by line
 * distance. ZkratNazvyNahravek strips file endings from the recording names in slovnik. Each job
 * works in one transaction, committed at its end.
 */
#include "exchange/prevod_tvaru.h"

#include "platform/database/connection.h"
#include "platform/database/cursor.h"
#include "platform/database/transaction.h"
#include "platform/services.h"

#include <vector>

namespace Aktualizace {
namespace {

// The line `kroku` lines below the first line holding the form.
QString radekPod(const QString& tvary, const QString& tvar, int kroku) {
    // indexOf finds an empty string at position 0, so without this test an empty form would pick
    // up lines from the top of the text.
    if (tvar.isEmpty())
        return QString();
    qsizetype pozice = tvary.indexOf(tvar);
    if (pozice < 0)
        return QString();
    // Each step moves to the start of the next line. In "went", "x", "went.wav", "went2", two
    // steps give "went.wav" and three give "went2"; running out of lines gives an empty text.
    for (int i = 0; i < kroku; ++i) {
        const qsizetype konec = tvary.indexOf(u'\n', pozice);
        if (konec < 0)
            return QString();
        pozice = konec + 1;
    }
    const qsizetype konec = tvary.indexOf(u'\n', pozice);
    // A length of -1 takes the rest, for a last line without a line end.
    QString radek = tvary.mid(pozice, konec < 0 ? -1 : konec - pozice);
    if (radek.endsWith(u'\r'))
        radek.chop(1);
    return radek;
}

struct Trojice {
    QString sloveso;
    QString prvni;
    QString druhy;
};

class Prevod {
public:
    // The forms text is kept as a reference and must outlive the converter.
    Prevod(platform::db::Connection& db, const QString& tvary) : m_db(db), m_tvary(tvary) {}

    void preved(const Trojice& t) {
        // The ids are collected first, so the cursor is gone before the inserts begin. One
        // spelling may belong to several words, and each gets both forms; an unknown verb adds
        // nothing.
        std::vector<int32_t> idw;
        for (auto r = m_db.query(QStringLiteral("select idw from slovnik where slovo=? group by idw"),
                                 {t.sloveso});
             !r.eof(); r.moveNext())
            idw.push_back(r.field(0).toInt());
        for (const int32_t id : idw) {
            tvar(id, t.prvni, 1, QStringLiteral(" "));
            tvar(id, t.druhy, 2, QStringLiteral("  "));
        }
    }

    QString text() const { return kHlavickaPrevodu + m_radky.join(u',') + u';'; }

private:
    void tvar(int32_t id, const QString& tvar, int typ, const QString& odsazeni) {
        const QString vyslovnost = NajdiVyslovnost(m_tvary, tvar);
        const QString nahravka = NajdiNahravku(m_tvary, tvar);
        // The database takes the raw values as parameters; only the text below needs quotes
        // escaped.
        m_db.insertRow(QStringLiteral("ntvary"), {"idw", "tvar", "typ", "vyslovnost", "zvuk"},
                       {id, tvar, typ, vyslovnost, nahravka});
        // All values go into a single arg() call, which fills the places in one pass, so a "%1"
        // inside a value is not replaced in turn.
        m_radky << QStringLiteral("%1(NULL , %2, '%3', %4 ,'%5' , '%6' , NULL)")
                       .arg(odsazeni, QString::number(id), Escapovani(tvar), QString::number(typ),
                            Escapovani(vyslovnost), Escapovani(nahravka));
    }

    platform::db::Connection& m_db;
    const QString& m_tvary;
    QStringList m_radky;
};

} // namespace

const QString kHlavickaPrevodu = QStringLiteral(
    "INSERT INTO `rs_slovnik_ntvary` (`idt` ,`idw` ,`tvar` ,`typ` ,`vyslovnost` ,`zvuk` ,`popis`) VALUES ");

QStringList RadkyTextu(const QString& text) {
    QStringList radky = text.split(u'\n');
    // A closing line end leaves one empty piece, which is removed; empty lines elsewhere stay:
    // "a\n\nb\n" gives "a", "", "b".
    if (radky.last().isEmpty())
        radky.removeLast();
    for (QString& radek : radky)
        if (radek.endsWith(u'\r'))
            radek.chop(1);
    return radky;
}

QString NajdiVyslovnost(const QString& tvary, const QString& tvar) {
    return radekPod(tvary, tvar, 3);
}

QString NajdiNahravku(const QString& tvary, const QString& tvar) {
    return radekPod(tvary, tvar, 2);
}

QString Escapovani(const QString& text) {
    QString vysledek = text;
    return vysledek.replace(u'\'', QStringLiteral("\\'"));
}

QString PrevedTvary(platform::db::Connection& db, const QString& slovesa, const QString& tvary) {
    platform::db::Transaction transakce(db);
    Prevod prevod(db, tvary);
    Trojice t;
    bool prvniCeka = false;
    int precteno = 0;
    for (const QString& radek : RadkyTextu(slovesa)) {
        // "go", "+went", "+gone" make one group: the second plus line triggers the conversion.
        // Lines starting with "++" are passed over, though they count towards the line limit.
        if (!radek.startsWith(u'+')) {
            t.sloveso = radek;
        } else if (!radek.startsWith(QStringLiteral("++"))) {
            if (!prvniCeka) {
                t.prvni = radek.mid(1);
                prvniCeka = true;
            } else {
                t.druhy = radek.mid(1);
                prevod.preved(t);
                t = Trojice{};
                prvniCeka = false;
            }
        }
        // Reaching the limit stops the reading only: groups converted so far are still committed
        // and returned.
        if (++precteno == kNejvicRadku) {
            platform::inform(QStringLiteral("error"));
            break;
        }
    }
    transakce.commit();
    return prevod.text();
}

void ZkratNazvyNahravek(platform::db::Connection& db) {
    platform::db::Transaction transakce(db);
    // Changes are gathered first and written after the loop, so the table is not updated while the
    // cursor is reading it.
    std::vector<std::pair<int64_t, QString>> zmeny;
    for (auto r = db.query(QStringLiteral("select rowid, zvuk from slovnik")); !r.eof(); r.moveNext()) {
        const QString puvodni = r.field(1).toString();
        QString s = puvodni;
        // The order matters: "dog.am.wav" loses ".wav", then ".am", and becomes "dog", while
        // "dog.wav.am" ends as "dog.wav". The match is case-sensitive, so "dog.WAV" stays.
        if (s.endsWith(QStringLiteral(".wav")))
            s.chop(4);
        if (s.endsWith(QStringLiteral(".am")))
            s.chop(3);
        if (s != puvodni)
            zmeny.emplace_back(r.field(0).toInt64(), s);
    }
    for (const auto& [rowid, zvuk] : zmeny)
        db.execute(QStringLiteral("update slovnik set zvuk=? where rowid=?"), {zvuk, rowid});
    transakce.commit();
}

} // namespace Aktualizace
