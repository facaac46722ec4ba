#include "core/dovoz_medii.h"

#include "core/c_filesystem.h"
#include "platform/file_copy.h"
#include "platform/regular_file.h"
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

} // namespace

ChybaKopieMedia::ChybaKopieMedia(DovozMedii::Druh druh, const QString& zdroj, const QString& pricina)
    : ChybaKopieMedia(
          (druh == DovozMedii::Druh::Zvuk ? QStringLiteral("nahrávku %1") : QStringLiteral("obrázek %1"))
              .arg(QFileInfo(zdroj).fileName()) +
          QStringLiteral(" se nepodařilo zkopírovat (%1)").arg(pricina)) {}

ChybaKopieMedia::ChybaKopieMedia(const QString& pricina)
    : std::runtime_error(pricina.toStdString()), m_pricina(pricina) {}

// The medium's file in the lesson's media folder, read at most once for all the bank's files it is compared
// with.
class DovozMedii::Zdroj {
public:
    Zdroj(QString cesta, Druh druh) : m_cesta(std::move(cesta)), m_druh(druh) {}
    const QString& cesta() const { return m_cesta; }
    // The copy into the bank failed for the cause.
    ChybaKopieMedia chyba(const QString& pricina) const { return ChybaKopieMedia(m_druh, m_cesta, pricina); }
    // Whether the bank's file holds the medium's bytes. A medium that cannot be read whole cannot be copied
    // either: that ends the import (ChybaKopieMedia). A link is never the medium's file: what it points to
    // lies outside the bank and may change or go.
    bool stejnyJako(const QString& soubor) {
        if (QFileInfo(soubor).isSymLink())
            return false;
        if (!m_otisk) {
            platform::FileDigest precteno = platform::digestOf(m_cesta);
            if (precteno.failure)
                throw chyba(*precteno.failure);
            m_otisk = std::move(precteno);
        }
        // A file of another length is not read at all.
        if (QFileInfo(soubor).size() != m_otisk->size)
            return false;
        const platform::FileDigest vBance = platform::digestOf(soubor);
        return !vBance.failure && vBance.digest == m_otisk->digest;
    }

private:
    QString m_cesta;
    Druh m_druh;
    std::optional<platform::FileDigest> m_otisk;
};

DovozMedii::~DovozMedii() {
    Zrus();
}

QString DovozMedii::zkopiruj(const QString& zdroj, const QString& slozka, const QString& nazev, Druh druh) {
    const Cast jmeno = rozdel(nazev, druh);
    const bool zvuk = druh == Druh::Zvuk;
    const QString klic = jmeno.kmen.toCaseFolded();
    Zdroj medium(zdroj, druh);
    // Read once: of the names tried, only the last one copied to changes the folder.
    const platform::FolderIndex banka(slozka);
    if (zvuk && m_zakladyZvuku.contains(klic))
        if (const std::optional<QString> vzato =
                zkus(medium, banka, m_zakladyZvuku.value(klic) + jmeno.koncovka, false))
            return *vzato;
    // Each turn takes a name, throws, or passes over a name that a file of the bank holds (for a recording, a
    // file of its base name): a bank holds so many files only, so the turns end.
    for (int cislo = 1;; ++cislo) {
        const QString kmen = cislo == 1 ? jmeno.kmen : jmeno.kmen + u'_' + QString::number(cislo);
        const std::optional<QString> vzato = zkus(medium, banka, kmen + jmeno.koncovka, zvuk);
        if (!vzato)
            continue;
        if (zvuk && !m_zakladyZvuku.contains(klic)) {
            m_zakladyZvuku.insert(klic, rozdel(*vzato, druh).kmen);
            m_noveZaklady << klic;
        }
        return *vzato;
    }
}

// The name the file takes at cil; nothing when a file of the bank holds cil and other bytes, or when
// celyZvuk and another file of its recording lies there.
std::optional<QString> DovozMedii::zkus(Zdroj& zdroj, const platform::FolderIndex& banka, const QString& cil,
                                        bool celyZvuk) {
    const QDir slozka(banka.folder());
    if (const std::optional<QString> soubor = banka.entryLike(cil))
        return zdroj.stejnyJako(slozka.filePath(*soubor)) ? soubor : std::nullopt;
    if (celyZvuk)
        for (const QString& soubor : souboryZvuku(cil))
            if (banka.entryLike(soubor))
                return std::nullopt;
    const QString cesta = slozka.filePath(cil);
    const platform::CopyResult kopie =
        platform::copyWhole(zdroj.cesta(), cesta, platform::kUserFileMode, platform::ExistingTarget::Keep);
    if (kopie.failure)
        throw zdroj.chyba(*kopie.failure);
    // Another run of the program may have taken the name since the look above: its file stays.
    if (kopie.kept)
        return zdroj.stejnyJako(cesta) ? std::optional(cil) : std::nullopt;
    // The copy holds the bytes read twice alike from the source.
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
