#include "core/c_user.h"

#include "core/ceske_formaty.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"
#include "platform/numerics.h"
#include "platform/program_folder.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

const QString kObjekt = QStringLiteral("user");

// The highest stored number that still loads as an integer: larger ones are kept as text (change stamps).
constexpr int kNejvetsiCislo = 31999;

// The slot of the password, kept as typed: the trace names the slot and never writes its value, as the
// trace is a plain file beside the encrypted database.
constexpr int kSlotHesla = 20;

QString stopaSlotu(int slot, const QString& hodnota) {
    return QString::number(slot) + QStringLiteral(" - ") +
           (slot == kSlotHesla ? QStringLiteral("***") : hodnota);
}

void overSlot(int n) {
    if (n < 0 || n >= C_User::kPocetVlastnosti)
        throw std::out_of_range("user setting number out of range");
}

// The slot number of a row, or nothing for a row the program never writes.
std::optional<int> cisloSlotu(const QString& promena) {
    static const QRegularExpression cislo(QStringLiteral("^(0|[1-9][0-9]?)$"));
    if (!cislo.match(promena).hasMatch())
        return std::nullopt;
    const int n = promena.toInt();
    if (n >= C_User::kPocetVlastnosti)
        return std::nullopt;
    return n;
}

// A value as a number, for a conversion to a 16-bit integer; a text that holds none cannot be converted.
double jakoCislo(const QVariant& hodnota) {
    if (hodnota.typeId() == QMetaType::Bool)
        return hodnota.toBool() ? -1 : 0;
    bool ok = false;
    const double cislo = hodnota.typeId() == QMetaType::QString ? hodnota.toString().trimmed().toDouble(&ok)
                                                                : hodnota.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("a user setting of type 1 needs a number");
    return cislo;
}

bool jakoBoolean(const QVariant& hodnota) {
    if (hodnota.typeId() == QMetaType::QString) {
        const QString text = hodnota.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return jakoCislo(hodnota) != 0;
}

// The defaults of the slots that have one; the slots not listed (11, 55, 64, 77 to 90) keep their value.
struct Vychozi {
    int slot;
    HodnotaVlastnosti hodnota;
};

std::vector<Vychozi> vychoziHodnoty() {
    const auto b = HodnotaVlastnosti::boolean;
    const auto i = [](int16_t v) { return HodnotaVlastnosti::cislo(v); };
    const auto t = [](const QString& v) { return HodnotaVlastnosti::text(v); };
    const QString prazdny;
    std::vector<Vychozi> v = {
        {0, b(true)},
        {1, b(true)},
        {2, b(true)},
        {3, b(true)},
        {4, t(prazdny)},
        {5, i(3)},
        {6, i(3)},
        {7, i(20)},
        {8, i(-1)},
        {9, i(-1)},
        {10, i(0)},
        {12, i(20)},
        {13, i(0)},
        {14, i(0)},
        {15, i(0)},
        {16, b(true)},
        {17, i(4)},
        {18, i(74)},
        {19, i(1)},
        {20, t(prazdny)},
        {21, t(prazdny)},
        {22, t(prazdny)},
        {23, t(QStringLiteral("0"))},
        {24, t(QStringLiteral("zakladni"))},
        {25, b(false)},
        {26, i(0)},
        {27, b(false)},
        {28, t(prazdny)},
        {29, i(0)},
        {30, i(0)},
        {31, b(true)},
        {32, b(true)},
        {33, b(true)},
        {34, b(true)},
        {35, i(0)},
        {36, b(false)},
        {37, b(false)},
        {38, i(9)},
        {39, b(true)},
        {40, i(13000)},
        {41, i(10000)},
        {42, b(true)},
        {43, b(true)},
        {44, b(true)},
        {45, t(platform::programFolder())},
        {46, i(0)},
        {47, i(0)},
        {48, i(0)},
        {49, i(0)},
        {50, i(0)},
        {51, i(1)},
        {52, i(0)},
        {53, i(0)},
        {54, t(QStringLiteral("NoName"))},
        {76, b(true)},
    };
    // The "RazeDiverer" records: score, holder, words, holder for rack sizes 5, 6, 8 and 9; for size 7
    // the score is slot 46 and 64 is unused, so 65 to 67 are holder, words, holder.
    for (int zacatek : {56, 60, 68, 72}) {
        v.push_back({zacatek, i(0)});
        v.push_back({zacatek + 1, t(prazdny)});
        v.push_back({zacatek + 2, i(0)});
        v.push_back({zacatek + 3, t(prazdny)});
    }
    v.push_back({65, t(prazdny)});
    v.push_back({66, i(0)});
    v.push_back({67, t(prazdny)});
    return v;
}

// The slots of the rows an action did not store get back the values they had before it.
template <typename Radky, typename Vlastnosti>
void vratPredchozi(const Radky& radky, Vlastnosti& vlastnosti) {
    for (auto r = radky.rbegin(); r != radky.rend(); ++r)
        vlastnosti[static_cast<size_t>(r->slot)] = r->predtim;
}

} // namespace

HodnotaVlastnosti HodnotaZRadku(const QString& hodnota) {
    static const QRegularExpression cislo(QStringLiteral("^-?(0|[1-9][0-9]{0,5})$"));
    if (cislo.match(hodnota).hasMatch() && hodnota != QLatin1String("-0")) {
        const int n = hodnota.toInt();
        if (n >= std::numeric_limits<int16_t>::min() && n <= kNejvetsiCislo)
            return HodnotaVlastnosti::cislo(static_cast<int16_t>(n));
    }
    if (hodnota == QLatin1String("True") || hodnota == QLatin1String("False"))
        return HodnotaVlastnosti::boolean(hodnota == QLatin1String("True"));
    return HodnotaVlastnosti::text(hodnota);
}

C_User::C_User() : C_User(DB_Init::Databaze()) {}

C_User::C_User(platform::db::Connection& databaze) : m_db(databaze) {}

bool C_User::SetVlastnost(int VybranaVlastnost, int TypVlastnosti, const QVariant& Hodnota, bool AutoSave,
                          bool aForAllUsers) {
    overSlot(VybranaVlastnost);
    const QString text = textHodnoty(Hodnota);
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("SetVlastnost"), stopaSlotu(VybranaVlastnost, text));
    HodnotaVlastnosti nova;
    switch (TypVlastnosti) {
    case 0:
        nova = HodnotaVlastnosti::boolean(jakoBoolean(Hodnota));
        break;
    case 1: {
        const double cislo = jakoCislo(Hodnota);
        const double zaokrouhleno = platform::roundHalfEven(cislo);
        const bool celeMimo16Bitu =
            cislo == zaokrouhleno && std::abs(cislo) <= std::numeric_limits<int32_t>::max() &&
            (cislo < std::numeric_limits<int16_t>::min() || cislo > std::numeric_limits<int16_t>::max());
        nova = celeMimo16Bitu ? HodnotaVlastnosti::text(text)
                              : HodnotaVlastnosti::cislo(platform::toInt16Checked(cislo));
        break;
    }
    case 2:
        nova = HodnotaVlastnosti::text(text);
        break;
    default:
        throw std::invalid_argument("unknown type of a user setting");
    }
    if (AutoSave) {
        const bool ulozeno = TypVlastnosti == 0 ? SavePartBool(VybranaVlastnost, nova.toBool())
                                                : SavePartStr(VybranaVlastnost, text, aForAllUsers);
        if (!ulozeno)
            return false;
    }
    m_vlastnosti[VybranaVlastnost] = nova;
    return true;
}

HodnotaVlastnosti C_User::GetVlastnost(int VybranaVlastnost) const {
    overSlot(VybranaVlastnost);
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("GetVlastnost"), QString());
    return m_vlastnosti[VybranaVlastnost];
}

HodnotaVlastnosti C_User::SeznamPolozka(int16_t Index) const {
    switch (Index) {
    case 0:
        return GetVlastnost(21);
    case 1: {
        // A user who never logged in still has the default "0" there: no day to tell.
        const QString den = GetVlastnost(23).toString();
        if (den.isEmpty() || den == QStringLiteral("0"))
            return HodnotaVlastnosti::text(QString());
        return HodnotaVlastnosti::text(QStringLiteral("Poslední přihlášení dne: ") +
                                       Main_hlavni::UlozeneDatum(den));
    }
    default:
        return HodnotaVlastnosti::text(QString());
    }
}

bool C_User::SavePartStr(int VybranaVlastnost, const QString& Hodnota, bool aForAllUsers) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("SavePartStr"), stopaSlotu(VybranaVlastnost, Hodnota));
    return ulozRadek(aForAllUsers ? 0 : m_id, VybranaVlastnost, Hodnota);
}

bool C_User::SavePartBool(int VybranaVlastnost, bool Hodnota) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("SavePartBool"), QString());
    return ulozRadek(m_id, VybranaVlastnost, Hodnota ? QStringLiteral("True") : QStringLiteral("False"));
}

// Replaces the row in one transaction, so a failed save keeps the old value. A row that already holds the
// value is left alone: an unchanged setting writes nothing, so its commit never waits for the disk (and a
// damaged file is found inside the save, which handles it). Inside a user action
// (UlozNastaveniAkce) the row waits for the action's one transaction.
bool C_User::ulozRadek(int user, int VybranaVlastnost, const QString& hodnota) {
    if (m_davky > 0) {
        const auto stejny = std::find_if(m_odlozene.begin(), m_odlozene.end(), [&](const OdlozenyRadek& r) {
            return r.user == user && r.slot == VybranaVlastnost;
        });
        if (stejny != m_odlozene.end())
            stejny->hodnota = hodnota;
        else
            m_odlozene.push_back({user, VybranaVlastnost, hodnota, m_vlastnosti[VybranaVlastnost]});
        return true;
    }
    return platform::db::save(m_db, [&] {
        if (!jeUlozeno(user, VybranaVlastnost, hodnota))
            zapisRadek(user, VybranaVlastnost, hodnota);
    });
}

// Compared as the program wrote it: the column's own order ignores letter case, a setting does not.
bool C_User::jeUlozeno(int user, int VybranaVlastnost, const QString& hodnota) const {
    const platform::db::Value ulozena =
        m_db.scalar(QStringLiteral("SELECT hodnota FROM user_set WHERE user = ? AND promena = ?"),
                    {user, QString::number(VybranaVlastnost)});
    return !ulozena.isNull() && ulozena.toString() == hodnota;
}

void C_User::zapisRadek(int user, int VybranaVlastnost, const QString& hodnota) {
    const QString promena = QString::number(VybranaVlastnost);
    m_db.execute(QStringLiteral("DELETE FROM user_set WHERE user = ? AND promena = ?"), {user, promena});
    m_db.insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"}, {user, promena, hodnota});
}

bool C_User::ulozDavku() {
    const std::vector<OdlozenyRadek> radky = std::exchange(m_odlozene, {});
    if (radky.empty())
        return true;
    if (platform::db::save(m_db, [&] {
            for (const OdlozenyRadek& r : radky)
                if (!jeUlozeno(r.user, r.slot, r.hodnota))
                    zapisRadek(r.user, r.slot, r.hodnota);
        }))
        return true;
    // As a single save that failed: the slots keep the values they had before the action.
    vratPredchozi(radky, m_vlastnosti);
    return false;
}

bool C_User::UlozNastaveniAkce(const std::function<void()>& akce) {
    if (m_davky > 0) {
        akce();
        return true;
    }
    ++m_davky;
    try {
        akce();
    } catch (...) {
        --m_davky;
        // An action cut short stores nothing, as a rolled-back transaction.
        vratPredchozi(std::exchange(m_odlozene, {}), m_vlastnosti);
        throw;
    }
    --m_davky;
    return ulozDavku();
}

void C_User::nastavVychozi() {
    for (const Vychozi& v : vychoziHodnoty())
        m_vlastnosti[v.slot] = v.hodnota;
}

void C_User::Login(int16_t aId) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("Login"), QString());
    m_id = aId;
    nastavVychozi();
    // The shared rows first, so that a user's own row of a slot wins over a shared one.
    platform::db::Cursor radky =
        m_db.query(QStringLiteral("SELECT promena, hodnota FROM user_set WHERE user = ? OR user = 0 "
                                  "ORDER BY user = 0 DESC, CAST(promena AS INTEGER)"),
                   {static_cast<int>(m_id)});
    for (; !radky.eof(); radky.moveNext()) {
        const std::optional<int> slot = cisloSlotu(radky.field(0).toString());
        if (!slot)
            continue;
        const HodnotaVlastnosti hodnota = HodnotaZRadku(radky.field(1).toString());
        Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("SetVlastnost"),
                                 stopaSlotu(*slot, hodnota.toString()));
        m_vlastnosti[*slot] = hodnota;
    }
}

C_User& Uzivatel() {
    static C_User uzivatel;
    return uzivatel;
}
