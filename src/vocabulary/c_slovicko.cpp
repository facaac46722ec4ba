// The word's fields, texts, list row, media, windows and storing.
#include "vocabulary/c_slovicko.h"

#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/cdb_slovicko.h"
#include "vocabulary/okna_slovicka.h"
#include "vocabulary/sluzba_medii.h"

#include <cmath>

namespace {

// Stands for "no file" in the picture and sound names; the setters store it in place of an empty
// text.
const QString kZadny = QStringLiteral("<none>");

void stopa(const QString& procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicko"), procedura, detail);
}

// The name alone is not enough: the caller's flag must also say that the file exists. The disk is
// not touched here.
bool maSoubor(const QString& nazev, bool existuje) {
    return !nazev.isEmpty() && nazev != kZadny && existuje;
}

} // namespace

C_slovicko::C_slovicko() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovnik"), QStringLiteral("init"), QString());
}

C_slovicko::~C_slovicko() = default;

// Clearing the flag makes the next ZobrazObrazek() load the picture again instead of returning the
// one kept for the old name.
void C_slovicko::SetObrazekStr(const QString& v) {
    m_obrazekStr = v.isEmpty() ? kZadny : v;
    m_obrazekAktualni = false;
}

void C_slovicko::SetZvukStr(const QString& v) {
    m_zvukStr = v.isEmpty() ? kZadny : v;
}

// Numbers without a name, 0 and 9 among them, give an empty text, which VysvetleniRich() takes as
// a sign to leave out the bracketed prefix.
QString C_slovicko::SlovniDruhStr() const {
    switch (m_slovniDruh) {
    case 1:
        return QStringLiteral("noun");
    case 2:
        return QStringLiteral("adjective");
    case 3:
        return QStringLiteral("pronoun");
    case 4:
        return QStringLiteral("determiner");
    case 5:
        return QStringLiteral("verb");
    case 6:
        return QStringLiteral("adverb");
    case 7:
        return QStringLiteral("preposition");
    case 8:
        return QStringLiteral("conjunction");
    case 10:
        return QStringLiteral("interjection");
    default:
        return QString();
    }
}

QString C_slovicko::VysvetleniRich() const {
    const QString druh = SlovniDruhStr();
    return druh.isEmpty() ? m_vysvetleni : QStringLiteral("(") + druh + QStringLiteral(") ") + m_vysvetleni;
}

namespace {

// Both numbers count from 1, and a number outside its range simply adds nothing. With the Czech
// labels, 2 and 3 give " (Am.) (neformální)". Each label starts with a blank so that the result
// can be appended directly to a word. The array references fix the lengths at 2 and 5, matching
// the range tests.
QString popisky(int16_t anglictina, int16_t forma, const char* const (&varianty)[2],
                const char* const (&formy)[5]) {
    QString text;
    if (anglictina >= 1 && anglictina <= 2)
        text += QString::fromUtf8(varianty[anglictina - 1]);
    if (forma >= 1 && forma <= 5)
        text += QString::fromUtf8(formy[forma - 1]);
    return text;
}

} // namespace

QString C_slovicko::FormaAnglictinaCZ() const {
    static const char* const varianty[2] = {" (Br.)", " (Am.)"};
    static const char* const formy[5] = {" (formální)", " (zastaralé)", " (neformální)", " (knižní)",
                                         " (vulgární)"};
    return popisky(m_anglictina, m_forma, varianty, formy);
}

QString C_slovicko::FormaAnglictinaEN() const {
    static const char* const varianty[2] = {" (br.)", " (am.)"};
    static const char* const formy[5] = {" (formal)", " (archaic)", " (informal)", " (literary)",
                                         " (vulgar)"};
    return popisky(m_anglictina, m_forma, varianty, formy);
}

// Doubles with each level: level 1 gives 1, level 3 gives 4 and level 6 gives 32.
double C_slovicko::UrovenNormalizovana() const {
    return std::pow(2.0, m_uroven - 1);
}

// The average must exceed the user's setting 18; a word exactly at the threshold does not count as
// known yet.
bool C_slovicko::JeZname() const {
    return m_prumerPoslednichX > Uzivatel().GetVlastnost(18).toInt();
}

// The index selects the text of one list column; an unknown index gives an empty text.
QString C_slovicko::SeznamPolozka(int16_t Index) {
    switch (Index) {
    case 0:
        return m_anglicky;
    case 1:
        return m_cesky + FormaAnglictinaCZ();
    case 2:
        return m_vysvetleni;
    case 3:
        return m_obrazekStr;
    case 4:
        return QString::number(LTM(0));
    case 5:
        // An unused word gets a plain sentence, so no average is shown for zero uses.
        if (CountUsage(0) == 0)
            return QStringLiteral("Slovíčko ještě nebylo použito");
        return QStringLiteral("Celkem použito: ") + QString::number(CountUsage(0)) +
               QStringLiteral("x s průměrnou úspěšností: ") + QString::number(AVGUsage(0)) +
               QStringLiteral("%, průměrná úspěšnost posledních ") +
               QString::number(Uzivatel().GetVlastnost(17).toInt()) + QStringLiteral(" použití: ") +
               QString::number(static_cast<int>(m_prumerPoslednichX)) + QStringLiteral("%");
    case 6:
        return m_vyslovnost;
    case 7:
        return m_poznamka;
    case 8: {
        // Tested first so that a word without a summary does not show an empty pair of brackets.
        const QString souhrn = NepravidelnyTvarSouhrn();
        return souhrn.isEmpty() ? QString() : QStringLiteral("(") + souhrn + QStringLiteral(")");
    }
    default:
        return QString();
    }
}

// Several indexes form pairs of picture and mask: 1 with 7, 3 with 8, 4 with 9 and 12 with 11. The
// two halves of a pair test the same condition, and a change to one has to be made in the other,
// or a picture would be drawn with the wrong mask or none.
QImage C_slovicko::SeznamPolozkaObrazek(int16_t Index) {
    const C_Skiny* skin = Skiny();
    // Index 0 is the word's own picture and needs no skin; the other cases dereference the
    // pointer, so they must not be reached without one.
    if (!skin && Index != 0)
        return {};
    const bool pouzito = CountUsage(0) != 0;
    const bool zname = JeZname();
    // A known word is due for repeating once more days have passed since m_minPouziti than LTM(0).
    // With day 1000 today, 990 stored and LTM(0) of 7, 10 > 7 holds; with LTM(0) of 10 it does
    // not.
    const bool opakovat = zname && (Main_hlavni::DnesniCisloDne() - m_minPouziti) > LTM(0);
    switch (Index) {
    case 0:
        return ObsahujeObrazek() ? ZobrazObrazek() : QImage();
    case 1:
        // Use is tested before knowledge, so a word never used gets the neutral picture whatever
        // its average is.
        return !pouzito ? skin->Nic() : zname ? skin->Dobre() : skin->Spatne();
    case 2:
        return ObsahujeObrazek() ? skin->IcoPicture() : QImage();
    case 3:
        return ObsahujeZvuk() ? skin->IcoSoundB() : QImage();
    case 4:
        return m_vyrazeno ? skin->Spatne() : QImage();
    case 5:
    case 10:
        // Icon numbers start at 1 here; 0 or less means that the note has no icon.
        return m_poznamkaIco >= 1 ? skin->IcoSlovicko(m_poznamkaIco) : QImage();
    case 6:
        return skin->Uroven(m_uroven);
    case 7:
        return !pouzito ? skin->NicMask() : zname ? skin->DobreMask() : skin->SpatneMask();
    case 8:
        return ObsahujeZvuk() ? skin->IcoSoundM() : QImage();
    case 9:
        return m_vyrazeno ? skin->SpatneMask() : QImage();
    case 11:
        return opakovat ? skin->IcoOpakovatMask() : QImage();
    case 12:
        return opakovat ? skin->IcoOpakovat() : QImage();
    default:
        return {};
    }
}

// Words with an id below kPrvniUzivatelske are written as the id alone, while the others carry
// their fields and no id. An id that is not a number reads as 0 in this comparison.
QString C_slovicko::Export() const {
    const QString konec = QStringLiteral("\r\n");
    if (m_id.toLongLong() < kPrvniUzivatelske)
        return QStringLiteral("<item>") + konec + QStringLiteral("     <id>") + m_id +
               QStringLiteral("</id>") + konec + QStringLiteral("</item>") + konec;
    // Builds one field line: "uroven" with "3" gives "<uroven>3</uroven>", indented by four blanks
    // and ended with CR LF.
    auto radek = [&](const char* znacka, const QString& hodnota) {
        const QString z = QString::fromLatin1(znacka);
        return QStringLiteral("    <") + z + QStringLiteral(">") + hodnota + QStringLiteral("</") + z +
               QStringLiteral(">") + konec;
    };
    return QStringLiteral("<item>") + konec + radek("slovo", m_anglicky) + radek("popis", m_cesky) +
           radek("vysvetleni", m_vysvetleni) + radek("vyslovnost", m_vyslovnost) +
           radek("obrazek", m_obrazekStr) + radek("zvuk", m_zvukStr) +
           radek("slovnidruh", QString::number(m_slovniDruh)) + radek("uroven", QString::number(m_uroven)) +
           radek("anglictina", QString::number(m_anglictina)) + radek("forma", QString::number(m_forma)) +
           QStringLiteral("</item>") + konec;
}

bool C_slovicko::ObsahujeObrazek() const {
    return maSoubor(m_obrazekStr, m_obrazekExistuje);
}

// Loads the picture at the first request and keeps it until SetObrazekStr() clears the flag. For a
// word without a picture it returns m_obrazek as it stands, so callers should ask
// ObsahujeObrazek() first, as case 0 of SeznamPolozkaObrazek() does.
QImage C_slovicko::ZobrazObrazek() {
    if (!m_obrazekAktualni && ObsahujeObrazek()) {
        m_obrazek = Media().NactiObrazekSlovicka(*this);
        m_obrazekAktualni = true;
    }
    return m_obrazek;
}

bool C_slovicko::ObsahujeZvuk() const {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicka"), QStringLiteral("ObsahujeZvuk"), QString());
    return maSoubor(m_zvukStr, m_zvukExistuje);
}

// Unlike ObsahujeZvuk(), which uses the word's own sound name and flag, the British and American
// checks ask the media service at each call.
bool C_slovicko::ObsahujeZvukBr() const {
    return Media().ObsahujeSlovickoBr(*this);
}

bool C_slovicko::ObsahujeZvukAm() const {
    return Media().ObsahujeSlovickoAm(*this);
}

void C_slovicko::PrehrajZvuk() const {
    stopa(QStringLiteral("prehrajzvuk"));
    if (ObsahujeZvuk())
        Media().PrehrajZvukSlovicka(*this);
}

void C_slovicko::PrehrajZvukBr() const {
    if (ObsahujeZvukBr())
        Media().PrehrajZvukSlovickaBr(*this);
}

void C_slovicko::PrehrajZvukAm() const {
    if (ObsahujeZvukAm())
        Media().PrehrajZvukSlovickaAm(*this);
}

void C_slovicko::Vyhlaskovat() const {
    stopa(QStringLiteral("vyhlaskovat"));
    Media().Vyhlaskuj(*this);
}

// Only returns the chosen name; the word is not changed, so the caller has to store the result.
// VyberZvuk() works the same way.
QString C_slovicko::VyberObrazek() const {
    stopa(QStringLiteral("vyberobrazek"));
    return Media().VyberObrazekSlovicka(*this);
}

QString C_slovicko::VyberZvuk() const {
    stopa(QStringLiteral("vyberzvuk"));
    return Media().VyberZvukSLovicka(*this);
}

// A save that failed (the user was told why) opens the window again on what the user typed; closing it
// then leaves the word as it is stored.
void C_slovicko::Edituj() {
    stopa(QStringLiteral("edituj"));
    // The copy must be taken before the window opens, because the window gets the word itself to
    // work on.
    const C_slovicko::Pole puvodni = pole();
    // The loop ends in two ways: a successful save returns at once and keeps the new values, while
    // a closed window leaves it and restores the old ones.
    while (Okna().Edituj(*this)) {
        if (Uloz())
            return;
    }
    nastavPole(puvodni);
}

void C_slovicko::ZobrazPoznamku() {
    stopa(QStringLiteral("zobrazpoznamku"));
    // Same pattern as Edituj(), but only the note and its icon are kept and put back, so the
    // window must not change any other field.
    const QString poznamka = m_poznamka;
    const int16_t ikona = m_poznamkaIco;
    while (Okna().ZobrazPoznamku(*this)) {
        if (UlozNote())
            return;
    }
    m_poznamka = poznamka;
    m_poznamkaIco = ikona;
}

// The values are matched to the members of Pole by position. Neighbours of the same type could be
// swapped without an error, so the order here must follow the declaration.
C_slovicko::Pole C_slovicko::pole() const {
    return {m_anglicky, m_cesky,  m_vysvetleni, m_vyslovnost, m_obrazekStr, m_zvukStr,
            m_poznamka, m_uroven, m_slovniDruh, m_forma,      m_anglictina, m_poznamkaIco};
}

// Counterpart of pole(): a field added to one must be added to the other, or cancelling an edit
// would not restore it.
void C_slovicko::nastavPole(const Pole& p) {
    m_anglicky = p.anglicky;
    m_cesky = p.cesky;
    m_vysvetleni = p.vysvetleni;
    m_vyslovnost = p.vyslovnost;
    // Goes through the setter so that a picture loaded during the edit is not shown for the
    // restored name. The sound has no such cached copy and is assigned directly.
    SetObrazekStr(p.obrazekStr);
    m_zvukStr = p.zvukStr;
    m_poznamka = p.poznamka;
    m_uroven = p.uroven;
    m_slovniDruh = p.slovniDruh;
    m_forma = p.forma;
    m_anglictina = p.anglictina;
    m_poznamkaIco = p.poznamkaIco;
}

void C_slovicko::Karta() {
    stopa(QStringLiteral("karta"));
    Okna().Karta(*this);
}

// The database object is told which word to work on before it saves, since its Uloz() takes no
// argument. The result decides whether Edituj() opens the window again.
bool C_slovicko::Uloz() {
    stopa(QStringLiteral("uloz"));
    CDB_Slovicko& db = DB_Init::Slovicko();
    db.SetSlovicko(this);
    return db.Uloz();
}

// Saves through SaveNote() instead of Uloz(), with the same need to set the word first.
bool C_slovicko::UlozNote() {
    stopa(QStringLiteral("ulozNote"));
    CDB_Slovicko& db = DB_Init::Slovicko();
    db.SetSlovicko(this);
    return db.SaveNote();
}

// The id is reset before the window opens, so a save from Edituj() already sees "0". The fields
// are not cleared, so the window starts with what the object holds. pole() does not include the
// id, so closing the window without saving leaves it at "0".
void C_slovicko::Nove() {
    stopa(QStringLiteral("nove"));
    m_id = QStringLiteral("0");
    Edituj();
}
