/*
 * Turns the media names of words, groups, users and skins into paths, and the paths into pictures,
 * sounds or imported copies. A name passes through vSlozce, which refuses one that leads out of
 * its folder; the user's media folder is tried before the delivered one. Pictures then go through
 * ZobrazObrazek with its placeholder, sounds through PlayASound with its mute setting. The methods
 * that take no name read the current word, form, group or user, which must be set before the call.
 * The choosers share m_fileName, which holds the latest choice.
 */
#include "core/c_filesystem.h"

#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "platform/folder_paths.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/sound_player.h"
#include "platform/step_events.h"
#include "platform/text_file_1250.h"
#include "platform/user_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

const QString kObjekt = QStringLiteral("filesystem");
// The answer of an import that found no medium. Its angle brackets are among the signs
// obsahujeZakazane refuses, so ObsahujeObrazek and ObsahujeZvuk say no to it.
const QString kZadny = QStringLiteral("<none>");

// The exit code when not even the placeholder picture can be loaded.
constexpr int kExitChybaNacitani = 1;

void trace(const QString& procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(kObjekt, procedura, detail);
}

// A folder of the program folder, as it lies on disk.
QString slozkaProgramu(const QString& nazev) {
    // The result is dereferenced at once, so this takes names fixed in the code, such as
    // "Skiny/err.gif"; names from data go through vSlozce.
    return *platform::resolveInFolder(platform::programFolder(), nazev);
}

// A media folder where it lies on disk: the user's own first, then the delivered one of the program folder
// when the user's data lie apart from it.
QStringList slozkyMedia(const QString& medium) {
    QStringList slozky{*platform::resolveInFolder(platform::userDataFolder(), medium)};
    if (platform::userDataApart())
        slozky << slozkaProgramu(medium);
    return slozky;
}

// The user's own media folder, where what the user adds is written.
QString slozkaUzivatele(const QString& medium) {
    // slozkyMedia puts the user's folder in under every condition, so the list has a first entry.
    return slozkyMedia(medium).constFirst();
}

// The path of a name inside a folder. Names from data are plain file names: one with a folder part, "..",
// a drive or a root counts as missing, so nothing outside the folder is ever read or written.
std::optional<QString> vSlozce(const platform::FolderIndex& slozka, const QString& nazev,
                               bool smiPodslozky = false) {
    // With smiPodslozky a separator is allowed, but the name must still pass isNameInsideFolder
    // below.
    const bool prosty = smiPodslozky || !(nazev.contains(u'/') || nazev.contains(u'\\'));
    if (nazev.isEmpty())
        return std::nullopt;
    if (!prosty || !platform::isNameInsideFolder(nazev)) {
        trace(QStringLiteral("vSlozce"), QStringLiteral("CHYBA - název mimo složku: ") + nazev);
        return std::nullopt;
    }
    if (smiPodslozky)
        return platform::resolveInFolder(slozka.folder(), nazev);
    // When the listing has no entry like the name, the name itself is used. A returned path
    // therefore does not mean that the file exists; callers ask FileExists for that.
    return QDir(slozka.folder()).filePath(slozka.entryLike(nazev).value_or(nazev));
}

std::optional<QString> vSlozce(const QString& slozka, const QString& nazev, bool smiPodslozky = false) {
    return vSlozce(platform::FolderIndex(slozka), nazev, smiPodslozky);
}

// The listings of a medium's folders, the user's first: a pass over many names lists each folder once.
std::vector<platform::FolderIndex> indexyMedia(const QString& medium) {
    std::vector<platform::FolderIndex> indexy;
    for (const QString& slozka : slozkyMedia(medium))
        indexy.emplace_back(slozka);
    return indexy;
}

// The spelling voice of setting 19: 0 American male, 1 American female, anything else British male.
QString slozkaHlasu() {
    // A setting that is no number converts to 0 and so selects the American male voice.
    switch (Uzivatel().GetVlastnost(19).toInt()) {
    case 0:
        return QStringLiteral("spelling.am");
    case 1:
        return QStringLiteral("spelling.am.female");
    default:
        return QStringLiteral("spelling.br");
    }
}

// Blank and apostrophe have recordings under words of their own, and "pauza" is the mark Vyhlaskuj
// passes for a gap; other text is the file name itself, so "a" gives "a.wav".
QString souborHlasky(const QString& hlaska) {
    if (hlaska == QLatin1String(" "))
        return QStringLiteral("space.wav");
    if (hlaska == QLatin1String("'"))
        return QStringLiteral("apostrophe.wav");
    if (hlaska == QLatin1String("pauza"))
        return QStringLiteral("pause.wav");
    return hlaska + QStringLiteral(".wav");
}

// The accent recordings in the order of setting 0 (prefer American).
QStringList koncovkyPrizvuku() {
    const QString am = QStringLiteral(".am.wav"), br = QStringLiteral(".br.wav");
    return Uzivatel().GetVlastnost(0).toBool() ? QStringList{am, br} : QStringList{br, am};
}

bool obsahujeZakazane(const QString& nazev) {
    static const QString zakazane = QStringLiteral("\\/:*?<>");
    for (QChar c : nazev)
        if (zakazane.contains(c))
            return true;
    return false;
}

QString sLomitkem(const QString& slozka) {
    return slozka.endsWith(u'/') || slozka.endsWith(u'\\') ? slozka : slozka + u'/';
}

} // namespace

// The endings are taken off in one pass, ".wav" first, so that an accent mark before it comes to
// the end: "dog.am.wav" becomes "dog.am" and then "dog". A name without these endings stays as it
// is.
QString ZakladZvuku(const QString& nazev) {
    QString zaklad = nazev;
    for (const QString& koncovka : {QStringLiteral(".wav"), QStringLiteral(".am"), QStringLiteral(".br")})
        if (zaklad.endsWith(koncovka, Qt::CaseInsensitive))
            zaklad.chop(koncovka.size());
    return zaklad;
}

C_fileSystem& FileSystem() {
    static C_fileSystem fileSystem;
    return fileSystem;
}

bool C_fileSystem::FileExists(const QString& FullFileName) const {
    trace(QStringLiteral("FileExists"), FullFileName);
    QFile soubor(FullFileName);
    // A folder, or a file that cannot be opened for reading, counts as missing. isFile is asked
    // first, so a pipe is never opened, which could block.
    return QFileInfo(FullFileName).isFile() && soubor.open(QIODevice::ReadOnly);
}

std::optional<QString> C_fileSystem::cestaMedia(const QString& medium, const QString& nazev) const {
    const QStringList slozky = slozkyMedia(medium);
    for (qsizetype i = 0; i < slozky.size(); ++i) {
        std::optional<QString> cesta = vSlozce(slozky[i], nazev);
        // The last folder's path is returned without a look at the disk, so a file present in
        // neither folder still yields a path. Nothing comes back only for a name vSlozce refuses.
        if (!cesta || i + 1 == slozky.size() || FileExists(*cesta))
            return cesta;
    }
    return std::nullopt;
}

// Unlike cestaMedia, this returns a path only when the file can be read. A refused name ends the
// search at the first folder, since the next one would refuse it too and write a second trace
// line.
std::optional<QString> C_fileSystem::existujici(const std::vector<platform::FolderIndex>& slozky,
                                                const QString& nazev) const {
    for (const platform::FolderIndex& slozka : slozky) {
        const std::optional<QString> cesta = vSlozce(slozka, nazev);
        if (!cesta)
            return std::nullopt;
        if (FileExists(*cesta))
            return cesta;
    }
    return std::nullopt;
}

std::optional<QString> C_fileSystem::existujici(const QString& medium, const QString& nazev) const {
    return existujici(indexyMedia(medium), nazev);
}

std::optional<QString> C_fileSystem::cestaObrazku(int umisteni, const QString& nazev) const {
    switch (umisteni) {
    case PicBank:
        return cestaMedia(QStringLiteral("PicBank"), nazev);
    case UserPic:
        return cestaMedia(QStringLiteral("user_pic"), nazev);
    case Titlepage:
        return cestaMedia(QStringLiteral("Titlepage"), nazev);
    case Skin: {
        // The skin's name comes from a setting, so it must be a plain folder name directly under
        // "Skiny". Only the picture inside the skin may have a subfolder in its name.
        const std::optional<QString> skin =
            vSlozce(slozkaProgramu(QStringLiteral("Skiny")), Uzivatel().GetVlastnost(24).toString());
        if (!skin)
            return std::nullopt;
        return vSlozce(*skin, nazev, true);
    }
    default:
        return std::nullopt;
    }
}

// The last resort of ZobrazObrazek. If err.gif is missing or cannot be decoded, the user sees a
// message and the program is ended with code 1.
QImage C_fileSystem::zastupnyObrazek() const {
    const QString cesta = slozkaProgramu(QStringLiteral("Skiny/err.gif"));
    const QImage obrazek = FileExists(cesta) ? QImage(cesta) : QImage();
    if (obrazek.isNull()) {
        platform::messages().show({QStringLiteral("Kritická chyba při načítání"), platform::MsgIcon::Error,
                                   platform::MsgButtons::Ok, QString()});
        platform::endProgram(kExitChybaNacitani);
    }
    return obrazek;
}

// A refused name, a missing file and a file that does not decode all end in the same placeholder,
// so callers cannot tell them apart from the result.
QImage C_fileSystem::ZobrazObrazek(int Umisteni, const QString& NazevSouboru) const {
    trace(QStringLiteral("zobrazobrazek"), NazevSouboru);
    const std::optional<QString> cesta = cestaObrazku(Umisteni, NazevSouboru);
    if (cesta && FileExists(*cesta)) {
        QImage obrazek(*cesta);
        if (!obrazek.isNull())
            return obrazek;
    }
    return zastupnyObrazek();
}

QImage C_fileSystem::NactiObrazekSlovicka() const {
    return ZobrazObrazek(PicBank, m_slovicko->ObrazekStr());
}

QImage C_fileSystem::NactiObrazekUser() const {
    return ZobrazObrazek(UserPic, m_user->GetVlastnost(22).toString());
}

QImage C_fileSystem::NactiObrazekUserCreate(const QString& aObr) const {
    return ZobrazObrazek(UserPic, aObr);
}

QImage C_fileSystem::NactiObrazekSkinu(const QString& Nazev) const {
    trace(QStringLiteral("NactiObrazekSkinu"));
    return ZobrazObrazek(Skin, Nazev);
}

bool C_fileSystem::ExistujeObrazekSkupinySoubor(const QString& soubor) const {
    trace(QStringLiteral("ExistujeObrazekSkupiny"), soubor);
    return existujici(QStringLiteral("Titlepage"), soubor + QStringLiteral(".gif")).has_value();
}

// Shortens the group's name by its last word until a picture fits: "Food and Drink" tries "Food
// and Drink.gif", "Food and.gif" and "Food.gif". Each round removes at least the blank, so the
// loop ends; a single word without a picture gives nothing.
std::optional<QString> C_fileSystem::nazevTitulniho() const {
    QString titulek = m_skupina->Nazev();
    while (!ExistujeObrazekSkupinySoubor(titulek)) {
        const qsizetype mezera = titulek.lastIndexOf(u' ');
        if (mezera < 0)
            return std::nullopt;
        titulek.truncate(mezera);
    }
    return titulek + QStringLiteral(".gif");
}

QImage C_fileSystem::NactiObrazekSkupiny() const {
    trace(QStringLiteral("NactiObrazekSkupiny"));
    const std::optional<QString> titulni = nazevTitulniho();
    return titulni ? ZobrazObrazek(Titlepage, *titulni) : NactiObrazekBezTitulni();
}

QImage C_fileSystem::NactiObrazekBezTitulni() const {
    return ZobrazObrazek(Titlepage, QStringLiteral("none.jpg"));
}

bool C_fileSystem::ExistujeObrazekSkupiny() const {
    return nazevTitulniho().has_value();
}

// False also stands for sound switched off by setting 25. The waiting events have been run by
// then, so they are handled even when nothing is played.
bool C_fileSystem::PlayASound(const QString& cesta, bool wait) const {
    trace(QStringLiteral("PlayASound"), cesta);
    platform::runPendingEvents();
    if (Uzivatel().GetVlastnost(25).toBool())
        return false;
    return platform::sound().play(cesta, wait);
}

// Plays the first recording of the base name that is present, without waiting.
void C_fileSystem::prehrajPrvni(const QString& zaklad, bool sBezPriznaku) const {
    QStringList koncovky = koncovkyPrizvuku();
    // The recording without an accent mark goes ahead of both accents. With setting 0 on, "dog"
    // tries dog.wav, dog.am.wav, dog.br.wav; if none is there, nothing is played and nobody is
    // told.
    if (sBezPriznaku)
        koncovky.prepend(QStringLiteral(".wav"));
    for (const QString& koncovka : koncovky) {
        if (const std::optional<QString> cesta = existujici(QStringLiteral("SndBank"), zaklad + koncovka)) {
            PlayASound(*cesta, false);
            return;
        }
    }
}

void C_fileSystem::PrehrajZvukTvaru() const {
    trace(QStringLiteral("prehrajzvuktvaru"));
    // The stored sound may carry an accent and an ending. Reducing "went.am.wav" to "went" lets
    // setting 0 choose the accent, and a plain "went.wav" is not tried.
    prehrajPrvni(ZakladZvuku(m_tvar->Zvuk()), false);
}

void C_fileSystem::PrehrajZvukSlovicka() const {
    trace(QStringLiteral("prehrajzvukslovicka"));
    prehrajPrvni(m_slovicko->ZvukStr(), true);
}

// Serves both playing and the mere question of ObsahujeSlovickoBr, so its trace line also appears
// when no sound follows.
std::optional<QString> C_fileSystem::zvukSlovickaBr() const {
    trace(QStringLiteral("prehrajzvukslovickaBR"));
    return existujici(QStringLiteral("SndBank"), m_slovicko->ZvukStr() + ".br.wav");
}

std::optional<QString> C_fileSystem::zvukSlovickaAm() const {
    trace(QStringLiteral("prehrajzvukslovickaAm"));
    return existujici(QStringLiteral("SndBank"), m_slovicko->ZvukStr() + ".am.wav");
}

void C_fileSystem::PrehrajZvukSlovickaBr() const {
    if (const std::optional<QString> cesta = zvukSlovickaBr())
        PlayASound(*cesta, false);
}

void C_fileSystem::PrehrajZvukSlovickaAm() const {
    if (const std::optional<QString> cesta = zvukSlovickaAm())
        PlayASound(*cesta, false);
}

bool C_fileSystem::ObsahujeSlovickoBr() const {
    return zvukSlovickaBr().has_value();
}

bool C_fileSystem::ObsahujeSlovickoAm() const {
    return zvukSlovickaAm().has_value();
}

// Waits for the end of each recording, so that the signs of a spelled word follow one another. A
// sign vSlozce refuses, such as "/", is skipped; one that merely has no recording still goes to
// the player with its path.
void C_fileSystem::PrehrajHlasku(const QString& hlaska) const {
    trace(QStringLiteral("PrehrajHlasku"), hlaska);
    if (const std::optional<QString> cesta =
            cestaMedia(QStringLiteral("SndBank/") + slozkaHlasu(), souborHlasky(hlaska)))
        PlayASound(*cesta, true);
}

void C_fileSystem::Vyhlaskuj() const {
    trace(QStringLiteral("Vyhlaskuj"));
    const QString text = m_slovicko->Anglicky();
    const qsizetype delka = text.size();
    for (qsizetype i = 1; i <= delka; ++i) {
        PrehrajHlasku(text.mid(i - 1, 1));
        // A pause follows each third sign unless the word ends there or just one sign is left,
        // which would then stand alone. Seven signs are spelled 3 and 4, eight are spelled 3, 3
        // and 2.
        if (i % 3 == 0 && i != delka && i != delka - 1)
            PrehrajHlasku(QStringLiteral("pauza"));
    }
}

bool C_fileSystem::obrazekVBance(const std::vector<platform::FolderIndex>& picBank,
                                 const QString& NazevSouboru) const {
    // Answers no quietly, before vSlozce would write an error line for a name with a separator.
    if (NazevSouboru.isEmpty() || obsahujeZakazane(NazevSouboru))
        return false;
    return existujici(picBank, NazevSouboru).has_value();
}

bool C_fileSystem::zvukVBance(const std::vector<platform::FolderIndex>& sndBank,
                              const QString& NazevSouboru) const {
    // The empty name must be stopped here, since adding an ending would turn it into the valid
    // file name ".wav".
    if (NazevSouboru.isEmpty() || obsahujeZakazane(NazevSouboru))
        return false;
    // Expects a base name: "dog" finds dog.br.wav, while "dog.wav" would look for dog.wav.wav.
    for (const QString& koncovka :
         {QStringLiteral(".wav"), QStringLiteral(".am.wav"), QStringLiteral(".br.wav")})
        if (existujici(sndBank, NazevSouboru + koncovka))
            return true;
    return false;
}

bool C_fileSystem::ObsahujeObrazek(const QString& NazevSouboru) const {
    trace(QStringLiteral("ObsahujeObrazek"), NazevSouboru);
    return obrazekVBance(indexyMedia(QStringLiteral("PicBank")), NazevSouboru);
}

bool C_fileSystem::ObsahujeZvuk(const QString& NazevSouboru) const {
    trace(QStringLiteral("ObsahujeZvuk"), NazevSouboru);
    return zvukVBance(indexyMedia(QStringLiteral("SndBank")), NazevSouboru);
}

// Takes the listings once for a pass over many names, where the methods of C_fileSystem build them
// anew at each call. They only supply the spelling of a name; FileExists still asks the disk, so a
// file deleted meanwhile counts as missing.
C_fileSystem::Banky::Banky(const C_fileSystem& soubory)
    : m_soubory(soubory), m_picBank(indexyMedia(QStringLiteral("PicBank"))),
      m_sndBank(indexyMedia(QStringLiteral("SndBank"))) {}

bool C_fileSystem::Banky::ObsahujeObrazek(const QString& NazevSouboru) const {
    return m_soubory.obrazekVBance(m_picBank, NazevSouboru);
}

bool C_fileSystem::Banky::ObsahujeZvuk(const QString& NazevSouboru) const {
    return m_soubory.zvukVBance(m_sndBank, NazevSouboru);
}

// The chooser windows must be installed before the first Vyber call; a missing installation is a
// programming error and throws.
VyberySouboru& C_fileSystem::vybery() const {
    if (!m_vybery)
        throw std::logic_error("the chooser windows are not set");
    return *m_vybery;
}

// The chooser lists the user's files and the delivered ones; "Otevřít složku" opens the user's folder.
QString C_fileSystem::vyberMedium(int typ, const QString& medium, const QString& MinSoubor) const {
    QStringList slozky;
    for (const QString& slozka : slozkyMedia(medium))
        slozky << sLomitkem(slozka);
    return vybery().VyberMedium(typ, slozky, MinSoubor);
}

QString C_fileSystem::VyberObrazekSlovicka(const QString& MinSoubor) {
    trace(QStringLiteral("vyberobrazekslovicka"));
    m_fileName = vyberMedium(0, QStringLiteral("PicBank"), MinSoubor);
    return m_fileName;
}

QString C_fileSystem::VyberObrazekUser(const QString& MinSoubor) {
    trace(QStringLiteral("VyberObrazekUser"));
    // The user puts new pictures into this folder through the chooser's "Otevřít složku".
    platform::makeUserFolder(slozkaUzivatele(QStringLiteral("user_pic")));
    m_fileName = vyberMedium(3, QStringLiteral("user_pic"), MinSoubor);
    return m_fileName;
}

QString C_fileSystem::VyberZvukSLovicka(const QString& MinSoubor) {
    trace(QStringLiteral("VyberZvukSLovicka"));
    // Keeps the base name without accent or ending, the form prehrajPrvni and zvukVBance add their
    // endings to.
    m_fileName = ZakladZvuku(vyberMedium(1, QStringLiteral("SndBank"), MinSoubor));
    return m_fileName;
}

QString C_fileSystem::VyberSouobor() {
    trace(QStringLiteral("VyberSouobor"));
    m_fileName = vybery().VyberSoubor();
    return m_fileName;
}

QString C_fileSystem::VyberCestu() {
    trace(QStringLiteral("VyberCestu"));
    const QString slozka = vybery().VyberSlozku();
    // An empty answer stays empty: with a separator added it would become "/", the root folder.
    m_fileName = slozka.isEmpty() ? slozka : sLomitkem(slozka);
    return m_fileName;
}

// Adds a line feed at each save, whatever the text ends with. A failed write throws with its
// cause, so a normal return means the write was reported as done.
void C_fileSystem::SaveStrFile(const QString& str, const QString& Cesta) const {
    trace(QStringLiteral("SaveStrFile"));
    const platform::TextWriteResult zapis = platform::writeText1250(Cesta, str + u'\n');
    if (zapis != platform::TextFileError::None)
        throw std::runtime_error("cannot write the text file " + Cesta.toStdString() + ": " +
                                 zapis.cause.toStdString());
}

// An unreadable file throws with its cause instead of passing for an empty text.
QString C_fileSystem::LoadStrFile(const QString& Cesta) const {
    trace(QStringLiteral("LoadStrFile"));
    platform::TextReadResult precteno = platform::readTextUtf8Or1250(Cesta);
    if (precteno.error != platform::TextFileError::None)
        throw std::runtime_error("cannot read the text file " + Cesta.toStdString() + ": " +
                                 precteno.cause.toStdString());
    return precteno.text;
}

// Copies the medium as "user_<id>_<name>", or a name of its own, into the user's own media folder, with the
// program's mode for that folder rather than the source file's.
QString C_fileSystem::importuj(const QString& path, const QString& nazev, DovozMedii::Druh druh,
                               DovozMedii& dovoz) const {
    // The media of a lesson lie beside it in a folder named after the path: "animals" has its
    // files in "animals files".
    const std::optional<QString> zdroj = vSlozce(path + QStringLiteral(" files"), nazev);
    if (!zdroj)
        return kZadny;
    // What lies there and is no file (a folder, a pipe, a device) is no missing medium: its copy fails.
    const QFileInfo soubor(*zdroj);
    if (!soubor.exists() || (soubor.isFile() && !FileExists(*zdroj)))
        return kZadny;
    // The user's number keeps imports of the same name apart: "dog.gif" becomes "user_3_dog.gif"
    // for user 3 and "user_4_dog.gif" for user 4.
    const QString cil = QStringLiteral("user_") + QString::number(Uzivatel().GetId()) + u'_' + nazev;
    const QString slozka = slozkaUzivatele(druh == DovozMedii::Druh::Zvuk ? QStringLiteral("SndBank")
                                                                          : QStringLiteral("PicBank"));
    // A missing medium is an ordinary answer, but a folder that cannot be made is thrown as a copy
    // error, before anything is copied.
    if (const std::optional<QString> chyba = platform::makeUserFolder(slozka))
        throw ChybaKopieMedia(druh, *zdroj, *chyba);
    // Callers must store the name returned here, not the one proposed in cil, as the copy may have
    // received another.
    return dovoz.zkopiruj(*zdroj, slozka, cil, druh);
}

QString C_fileSystem::ImportImageFile(const QString& Path, const QString& ImageStr, DovozMedii& dovoz) const {
    return importuj(Path, ImageStr, DovozMedii::Druh::Obrazek, dovoz);
}

QString C_fileSystem::ImportSoundFile(const QString& Path, const QString& SoundStr, DovozMedii& dovoz) const {
    const QString cil = importuj(Path, SoundStr, DovozMedii::Druh::Zvuk, dovoz);
    // A sound is stored by its base name, so a copy named "user_3_dog.am.wav" is returned as
    // "user_3_dog".
    return cil == kZadny ? cil : ZakladZvuku(cil);
}
