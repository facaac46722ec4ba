#include "fuzz/settings_file_check.h"

#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

namespace fuzzcheck {

namespace {

using platform::SettingsStore;
using Fronta = QList<SettingsStore::QueueEntry>;

struct Klic {
    QString aplikace;
    QString sekce;
    QString klic;
    bool operator==(const Klic&) const = default;
};

// What the store gives of a key.
struct Obsah {
    QString hodnota;
    Fronta fronta;
};

// What of a key's reading after a change does not hold; empty when all does.
using Kontrola = std::function<QString(const Obsah& po)>;

// The hand-off queue of a second start (core/hand_off_poll.cpp): the key that several processes change.
const Klic kPredani{QStringLiteral("QZ4"), QStringLiteral("set"), QStringLiteral("command")};
// The keys of a file beside it that are looked at: each read parses the whole file again.
constexpr qsizetype kNejviceKlicu = 8;

// The store's file, in one temporary folder per process, written over for every input. libFuzzer ends
// without removing the folder, so scripts/fuzz.sh gives the runs a temporary folder of their own (in memory
// where the system has one) and removes it.
QString cestaSouboru() {
    static const QTemporaryDir slozka(QDir::tempPath() + QStringLiteral("/tarvenix-fuzz-XXXXXX"));
    return slozka.isValid() ? slozka.filePath(QStringLiteral("settings.json")) : QString();
}

bool zapis(const QString& cesta, const QByteArray& bajty) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) && soubor.write(bajty) == bajty.size() &&
           soubor.flush();
}

QString text(const QJsonValue& hodnota) {
    return hodnota.isString() ? hodnota.toString() : QString();
}

// What a key's JSON value holds as a queue: a text is one entry without an id; a list holds an entry per
// item, a text without an id or an object's "id" and "value" (what is no text reads empty); anything else
// holds none.
Fronta frontaJson(const QJsonValue& hodnota) {
    if (hodnota.isString())
        return {{QString(), hodnota.toString()}};
    Fronta fronta;
    for (const QJsonValue& polozka : hodnota.toArray()) {
        if (polozka.isString())
            fronta.append({QString(), polozka.toString()});
        else
            fronta.append({text(polozka.toObject().value(QStringLiteral("id"))),
                           text(polozka.toObject().value(QStringLiteral("value")))});
    }
    return fronta;
}

Obsah vJson(const QJsonObject& koren, const Klic& k) {
    const QJsonValue hodnota = koren.value(k.aplikace).toObject().value(k.sekce).toObject().value(k.klic);
    return {text(hodnota), frontaJson(hodnota)};
}

// The hand-off queue's key first, then the first keys the file holds.
QList<Klic> klice(const QJsonObject& koren) {
    QList<Klic> vysledek{kPredani};
    for (const QString& aplikace : koren.keys()) {
        const QJsonObject sekce = koren.value(aplikace).toObject();
        for (const QString& nazevSekce : sekce.keys())
            for (const QString& klic : sekce.value(nazevSekce).toObject().keys()) {
                if (vysledek.size() > kNejviceKlicu)
                    return vysledek;
                if (const Klic k{aplikace, nazevSekce, klic}; !vysledek.contains(k))
                    vysledek.append(k);
            }
    }
    return vysledek;
}

// A key's reading for a finding's message: the first entries of a long queue tell enough.
QString popis(const Obsah& o) {
    constexpr qsizetype kVypsanychPolozek = 8;
    QStringList polozky;
    for (const SettingsStore::QueueEntry& e : o.fronta.first(std::min(o.fronta.size(), kVypsanychPolozek)))
        polozky << e.id + QLatin1Char(':') + e.value;
    if (o.fronta.size() > kVypsanychPolozek)
        polozky << QStringLiteral("... %1 entries").arg(o.fronta.size());
    return QStringLiteral("value \"%1\", queue [%2]").arg(o.hodnota, polozky.join(QLatin1Char(',')));
}

bool stejne(const Fronta& a, const Fronta& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].value != b[i].value)
            return false;
    return true;
}

Kontrola jako(const Obsah& ocekavany) {
    return [ocekavany](const Obsah& po) {
        return po.hodnota == ocekavany.hodnota && stejne(po.fronta, ocekavany.fronta)
                   ? QString()
                   : QStringLiteral("reads %1 where %2").arg(popis(po), popis(ocekavany));
    };
}

// The changes of one key, each made on a file of the input's bytes, with what the key must read after it.
// The values written are made of the file's own texts, so that the fuzzer's characters are written too.
struct Provedena {
    SettingsStore::Written zapsano;
    Kontrola kontrola;
};
using Zmena = std::function<Provedena(SettingsStore&, const Klic&, const Obsah& pred)>;

Provedena nastav(SettingsStore& store, const Klic& k, const Obsah& pred) {
    const QString nova = k.klic + pred.hodnota;
    return {store.setValue(k.aplikace, k.sekce, k.klic, nova), jako({nova, {{QString(), nova}}})};
}

Provedena smaz(SettingsStore& store, const Klic& k, const Obsah&) {
    return {store.remove(k.aplikace, k.sekce, k.klic), jako({})};
}

// What does not hold of a queue whose entries were given ids: the values stay in their order, an entry that
// had an id of its own keeps it, and each has one of its own.
QString sIdy(const Fronta& pred, const Fronta& po) {
    if (po.size() != pred.size())
        return QStringLiteral("%1 entries where %2 were").arg(po.size()).arg(pred.size());
    QSet<QString> drivePred, drivePo;
    for (qsizetype i = 0; i < po.size(); ++i) {
        const SettingsStore::QueueEntry &byl = pred[i], &je = po[i];
        if (je.value != byl.value)
            return QStringLiteral("entry %1 is \"%2\" where it was \"%3\"").arg(i).arg(je.value, byl.value);
        if (!byl.id.isEmpty() && !drivePred.contains(byl.id) && je.id != byl.id)
            return QStringLiteral("entry %1 lost its own id %2").arg(i).arg(byl.id);
        if (je.id.isEmpty() || drivePo.contains(je.id))
            return QStringLiteral("entry %1 has no id of its own: %2").arg(i).arg(je.id);
        drivePred.insert(byl.id);
        drivePo.insert(je.id);
    }
    return QString();
}

// The appended entry and each that waited have ids of their own.
Provedena pripoj(SettingsStore& store, const Klic& k, const Obsah& pred) {
    const QString nova = k.klic + (pred.fronta.isEmpty() ? QString() : pred.fronta.last().value);
    return {store.append(k.aplikace, k.sekce, k.klic, nova), [pred, nova](const Obsah& po) {
                if (!po.hodnota.isEmpty())
                    return QStringLiteral("reads the value \"%1\" where none").arg(po.hodnota);
                return sIdy(Fronta(pred.fronta) << SettingsStore::QueueEntry{QString(), nova}, po.fronta);
            }};
}

// Removes by the last entry's id: the first entry of that id goes, and the key no longer reads as a text.
Provedena odeberPolozku(SettingsStore& store, const Klic& k, const Obsah& pred) {
    const QString id = pred.fronta.isEmpty() ? QString() : pred.fronta.last().id;
    Obsah ocekavany = pred;
    for (qsizetype i = 0; i < ocekavany.fronta.size(); ++i)
        if (ocekavany.fronta[i].id == id) {
            ocekavany = {QString(), pred.fronta.mid(0, i) + pred.fronta.mid(i + 1)};
            break;
        }
    return {store.removeEntry(k.aplikace, k.sekce, k.klic, id), jako(ocekavany)};
}

// The values stay in their order; an entry that had an id of its own keeps it, the others get new ones.
// Only when every entry had its own id does nothing change. When the ids would not fit, the first entry
// without one is taken out instead, given without an id, and the others stay as they were.
Provedena dejIdy(SettingsStore& store, const Klic& k, const Obsah& pred) {
    const SettingsStore::Given dano = store.giveEachItsOwnId(k.aplikace, k.sekce, k.klic);
    if (dano.taken) {
        QSet<QString> drive;
        qsizetype prvni = 0;
        while (prvni < pred.fronta.size() && !pred.fronta[prvni].id.isEmpty() &&
               !drive.contains(pred.fronta[prvni].id))
            drive.insert(pred.fronta[prvni++].id);
        const SettingsStore::QueueEntry vzata = pred.fronta.value(prvni);
        const Kontrola zbytek = jako({QString(), pred.fronta.mid(0, prvni) + pred.fronta.mid(prvni + 1)});
        return {dano.written, [zbytek, vzata, dano](const Obsah& po) {
                    if (!dano.taken->id.isEmpty() || dano.taken->value != vzata.value)
                        return QStringLiteral("took %1:%2 where :%3")
                            .arg(dano.taken->id, dano.taken->value, vzata.value);
                    return zbytek(po);
                }};
    }
    return {dano.written, [pred](const Obsah& po) {
                if (QString chyba = sIdy(pred.fronta, po.fronta); !chyba.isEmpty())
                    return chyba;
                const QString hodnota =
                    SettingsStore::eachHasItsOwnId(pred.fronta) ? pred.hodnota : QString();
                return po.hodnota == hodnota
                           ? QString()
                           : QStringLiteral("reads the value \"%1\" where \"%2\"").arg(po.hodnota, hodnota);
            }};
}

QString nazev(const Klic& k) {
    return QStringLiteral("%1/%2/%3").arg(k.aplikace, k.sekce, k.klic);
}

// What of the keys does not read as it should: the changed one (if any) by its check, the others as before.
QString rozdil(const SettingsStore& store, const QList<Klic>& klice, const QList<Obsah>& pred,
               qsizetype zmeneny, const Kontrola& kontrola) {
    for (qsizetype i = 0; i < klice.size(); ++i) {
        const Klic& k = klice[i];
        const Obsah po{store.value(k.aplikace, k.sekce, k.klic), store.queue(k.aplikace, k.sekce, k.klic)};
        if (QString chyba = i == zmeneny ? kontrola(po) : jako(pred[i])(po); !chyba.isEmpty())
            return nazev(k) + QStringLiteral(": ") + chyba;
    }
    return QString();
}

} // namespace

QString ChybaNastaveni(const QByteArray& bajty) {
    // The store reads a larger file as damaged, never whole; the fuzzer's inputs stay far below.
    if (bajty.size() > SettingsStore::kLargestFile)
        return QString();
    const QString cesta = cestaSouboru();
    if (cesta.isEmpty() || !zapis(cesta, bajty))
        return QStringLiteral("the settings file could not be written in a temporary folder");
    QJsonParseError chyba;
    const QJsonDocument dokument = QJsonDocument::fromJson(bajty, &chyba);
    const QJsonObject koren = chyba.error == QJsonParseError::NoError ? dokument.object() : QJsonObject();
    const QList<Klic> vsechny = klice(koren);
    QList<Obsah> pred;
    for (const Klic& k : vsechny)
        pred.append(vJson(koren, k));
    SettingsStore store(cesta);
    if (QString rozdilne = rozdil(store, vsechny, pred, -1, {}); !rozdilne.isEmpty())
        return QStringLiteral("read: ") + rozdilne;

    const struct {
        const char* nazev;
        Zmena zmena;
    } zmeny[] = {{"setValue", nastav},
                 {"remove", smaz},
                 {"append", pripoj},
                 {"removeEntry", odeberPolozku},
                 {"giveEachItsOwnId", dejIdy}};
    // The hand-off queue's key and the file's first key.
    for (qsizetype i = 0; i < std::min<qsizetype>(vsechny.size(), 2); ++i)
        for (const auto& z : zmeny) {
            if (!zapis(cesta, bajty))
                return QStringLiteral("the settings file could not be written again");
            const Provedena provedena = z.zmena(store, vsechny[i], pred[i]);
            const QString rozdilne = provedena.zapsano ? rozdil(store, vsechny, pred, i, provedena.kontrola)
                                                       : rozdil(store, vsechny, pred, -1, {});
            if (!rozdilne.isEmpty())
                return QStringLiteral("%1 of %2 (%3): %4")
                    .arg(QString::fromLatin1(z.nazev), nazev(vsechny[i]),
                         provedena.zapsano ? QStringLiteral("made") : *provedena.zapsano.failure, rozdilne);
        }
    return QString();
}

} // namespace fuzzcheck
