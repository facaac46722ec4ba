// The login flow, the password check and the user's picture of C_User; the windows they open are
// reached through OknaUzivatele.
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/cdb_user_vypis.h"
#include "core/main_hlavni.h"
#include "core/okna_uzivatele.h"
#include "platform/message_box.h"
#include "platform/services.h"

namespace {

void stopa(const QString& procedura) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("user"), procedura, QString());
}

} // namespace

void C_User::Prihlaseni(bool RychloPrihlaseni) {
    stopa(QStringLiteral("Prihlaseni"));
    m_id = kNikdo;
    cDB_User_vypis uzivatele(m_db);
    if (!RychloPrihlaseni && uzivatele.Count() == 1) {
        C_User& jediny = *uzivatele.Item(0);
        if (jediny.GetVlastnost(27).toBool() && jediny.KontrolaHesla())
            Login(jediny.GetId());
    }
    if (m_id != kNikdo)
        return;
    if (RychloPrihlaseni) {
        Login(kVychoziUzivatel);
        return;
    }
    oknaUzivatele().Prihlaseni(*this);
}

bool C_User::JeHeslo(const QString& heslo) const {
    return GetVlastnost(20).toString() == heslo;
}

bool C_User::KontrolaHesla() {
    stopa(QStringLiteral("KontrolaHesla"));
    if (GetVlastnost(20).toString().isEmpty())
        return true;
    m_vkladaneHeslo.clear();
    oknaUzivatele().ZadejHeslo(*this);
    if (JeHeslo(m_vkladaneHeslo))
        return true;
    platform::messages().show(
        {QStringLiteral("Nesprávné heslo"), platform::MsgIcon::Warning, platform::MsgButtons::Ok, {}});
    return false;
}

void C_User::ZmenaHesla() {
    stopa(QStringLiteral("ZmenaHesla"));
    oknaUzivatele().ZmenaHesla(*this);
}

void C_User::ZmenaObrazku() {
    stopa(QStringLiteral("ZmenaObrazku"));
    FileSystem().aUser(*this);
    QString vybrany = FileSystem().VyberObrazekUser(GetVlastnost(22).toString());
    // A choice that could not be stored (the user was told why) opens the chooser again on it, until it
    // is stored or the chooser is closed; the setting keeps the stored picture meanwhile.
    while (!vybrany.isEmpty() && !SetVlastnost(22, 2, vybrany, true))
        vybrany = FileSystem().VyberObrazekUser(vybrany);
    m_obrazek = QImage();
    m_obrazekNacten = false;
}

QImage C_User::ZobrazObrazek() const {
    stopa(QStringLiteral("ZobrazObrazek"));
    if (GetVlastnost(22).toString().isEmpty())
        return {};
    if (!m_obrazekNacten) {
        FileSystem().aUser(*this);
        m_obrazek = FileSystem().NactiObrazekUser();
        m_obrazekNacten = true;
    }
    return m_obrazek;
}

QImage C_User::SeznamPolozkaObrazek(int16_t) const {
    return ZobrazObrazek();
}

void C_User::Nastaveni() {
    oknaUzivatele().Nastaveni(*this);
}
