#include "core/dovoz_medii.h"

#include "core/c_filesystem.h"
#include "platform/file_copy.h"
#include "platform/user_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A name cut before the ending that a name of its own keeps.
struct Cast {
    QString kmen, koncovka;
};

Cast rozdel(const QString& nazev, DovozMedii::Druh druh) {
    qsizetype konec = druh == DovozMedii::Druh::Zvuk ? ZakladZvuku(nazev).size() : nazev.size();
    if (konec == nazev.size() && nazev.contains(u'.'))
        konec = nazev.lastIndexOf(u'.');
    return {nazev.left(konec), nazev.mid(konec)};
}

// The files a word plays for the recording that this name belongs to.
QStringList souboryZvuku(const QString& nazev) {
    const QString zaklad = ZakladZvuku(nazev);
    return {zaklad + QStringLiteral(".wav"), zaklad + QStringLiteral(".am.wav"),
            zaklad + QStringLiteral(".br.wav")};
}

// Whether the two files hold the same bytes; not when either cannot be read.
bool stejnaData(const QString& a, const QString& b) {
    QFile prvni(a), druhy(b);
    if (!prvni.open(QIODevice::ReadOnly) || !druhy.open(QIODevice::ReadOnly) || prvni.size() != druhy.size())
        return false;
    constexpr qint64 kKus = 1 << 16;
    while (!prvni.atEnd()) {
        const QByteArray kus = prvni.read(kKus);
        if (kus.isEmpty() || kus != druhy.read(kKus))
            return false;
    }
    return true;
}

} // namespace

ChybaKopieMedia::ChybaKopieMedia(DovozMedii::Druh druh, const QString& zdroj, const QString& pricina)
    : ChybaKopieMedia(
          (druh == DovozMedii::Druh::Zvuk ? QStringLiteral("nahrávku %1") : QStringLiteral("obrázek %1"))
              .arg(QFileInfo(zdroj).fileName()) +
          QStringLiteral(" se nepodařilo zkopírovat (%1)").arg(pricina)) {}

ChybaKopieMedia::ChybaKopieMedia(const QString& pricina)
    : std::runtime_error(pricina.toStdString()), m_pricina(pricina) {}

DovozMedii::~DovozMedii() {
    Zrus();
}

QString DovozMedii::zkopiruj(const QString& zdroj, const QString& slozka, const QString& nazev, Druh druh) {
    const Cast jmeno = rozdel(nazev, druh);
    const bool zvuk = druh == Druh::Zvuk;
    const QString klic = jmeno.kmen.toCaseFolded();
    // Read once: of the names tried, only the last one copied to changes the folder.
    const platform::FolderIndex banka(slozka);
    if (zvuk && m_zakladyZvuku.contains(klic))
        if (const std::optional<QString> vzato =
                zkus(zdroj, banka, m_zakladyZvuku.value(klic) + jmeno.koncovka, druh, false))
            return *vzato;
    for (int cislo = 1;; ++cislo) {
        const QString kmen = cislo == 1 ? jmeno.kmen : jmeno.kmen + u'_' + QString::number(cislo);
        const std::optional<QString> vzato = zkus(zdroj, banka, kmen + jmeno.koncovka, druh, zvuk);
        if (!vzato)
            continue;
        if (zvuk && !m_zakladyZvuku.contains(klic)) {
            m_zakladyZvuku.insert(klic, rozdel(*vzato, druh).kmen);
            m_noveZaklady << klic;
        }
        return *vzato;
    }
}

// The name the file takes at cil; nothing when cil holds another file, or when celyZvuk and another file of
// its recording lies there.
std::optional<QString> DovozMedii::zkus(const QString& zdroj, const platform::FolderIndex& banka,
                                        const QString& cil, Druh druh, bool celyZvuk) {
    const QDir slozka(banka.folder());
    if (const std::optional<QString> soubor = banka.entryLike(cil))
        return stejnaData(zdroj, slozka.filePath(*soubor)) ? soubor : std::nullopt;
    if (celyZvuk)
        for (const QString& soubor : souboryZvuku(cil))
            if (banka.entryLike(soubor))
                return std::nullopt;
    const QString cesta = slozka.filePath(cil);
    if (const std::optional<QString> chyba =
            platform::copyWhole(zdroj, cesta, platform::kUserFileMode, platform::ExistingTarget::Keep))
        throw ChybaKopieMedia(druh, zdroj, *chyba);
    // Another run of the program may have taken the name since the look above: its file stays.
    if (!stejnaData(zdroj, cesta))
        return std::nullopt;
    m_noveSoubory << cesta;
    return cil;
}

void DovozMedii::Ponech() {
    m_noveSoubory.clear();
    m_noveZaklady.clear();
}

void DovozMedii::Zrus() {
    for (const QString& cesta : std::as_const(m_noveSoubory))
        QFile::remove(cesta);
    for (const QString& klic : std::as_const(m_noveZaklady))
        m_zakladyZvuku.remove(klic);
    Ponech();
}
