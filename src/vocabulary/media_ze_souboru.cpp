/*
 * Serves the word model's picture and sound requests by passing them to one C_fileSystem held by
 * reference. Requests about a word's recordings, spelling or loaded picture take two steps: the
 * word is set on the service, then a call without arguments acts on it, so the setting has to come
 * first. Checks by name and the choosers skip the first step. For checking many names, a separate
 * object built from the service answers instead.
 */
#include "vocabulary/media_ze_souboru.h"

#include "core/c_filesystem.h"
#include "vocabulary/c_slovicko.h"

namespace {

// Holds its own Banky, built once in the constructor, and answers each name check from it rather
// than through MediaZeSouboru.
class BankySouboru final : public SluzbaMedii::KontrolaBank {
public:
    explicit BankySouboru(const C_fileSystem& soubory) : m_banky(soubory) {}
    bool ObsahujeObrazek(const QString& nazev) override { return m_banky.ObsahujeObrazek(nazev); }
    bool ObsahujeZvuk(const QString& nazev) override { return m_banky.ObsahujeZvuk(nazev); }

private:
    C_fileSystem::Banky m_banky;
};

} // namespace

std::unique_ptr<SluzbaMedii::KontrolaBank> MediaZeSouboru::NactiBanky() {
    // Each call builds a new checker, which the caller owns.
    return std::make_unique<BankySouboru>(m_soubory);
}

bool MediaZeSouboru::ObsahujeObrazek(const QString& nazev) {
    return m_soubory.ObsahujeObrazek(nazev);
}

bool MediaZeSouboru::ObsahujeZvuk(const QString& nazev) {
    return m_soubory.ObsahujeZvuk(nazev);
}

bool MediaZeSouboru::ObsahujeSlovickoBr(const C_slovicko& slovicko) {
    m_soubory.Slovicko(slovicko);
    return m_soubory.ObsahujeSlovickoBr();
}

bool MediaZeSouboru::ObsahujeSlovickoAm(const C_slovicko& slovicko) {
    m_soubory.Slovicko(slovicko);
    return m_soubory.ObsahujeSlovickoAm();
}

QImage MediaZeSouboru::NactiObrazekSlovicka(const C_slovicko& slovicko) {
    m_soubory.Slovicko(slovicko);
    return m_soubory.NactiObrazekSlovicka();
}

void MediaZeSouboru::PrehrajZvukSlovicka(const C_slovicko& slovicko) {
    m_soubory.Slovicko(slovicko);
    m_soubory.PrehrajZvukSlovicka();
}

void MediaZeSouboru::PrehrajZvukSlovickaBr(const C_slovicko& slovicko) {
    m_soubory.Slovicko(slovicko);
    m_soubory.PrehrajZvukSlovickaBr();
}

void MediaZeSouboru::PrehrajZvukSlovickaAm(const C_slovicko& slovicko) {
    m_soubory.Slovicko(slovicko);
    m_soubory.PrehrajZvukSlovickaAm();
}

void MediaZeSouboru::PrehrajZvukTvaru(const C_slovicko_tvary& tvar) {
    // A form is set through Tvar, not Slovicko, before its sound is played.
    m_soubory.Tvar(tvar);
    m_soubory.PrehrajZvukTvaru();
}

void MediaZeSouboru::Vyhlaskuj(const C_slovicko& slovicko) {
    m_soubory.Slovicko(slovicko);
    m_soubory.Vyhlaskuj();
}

QString MediaZeSouboru::VyberObrazekSlovicka(const C_slovicko& slovicko) {
    // Only the word's picture text is passed, so this call does not set the current word.
    return m_soubory.VyberObrazekSlovicka(slovicko.ObrazekStr());
}

QString MediaZeSouboru::VyberZvukSLovicka(const C_slovicko& slovicko) {
    return m_soubory.VyberZvukSLovicka(slovicko.ZvukStr());
}

QString MediaZeSouboru::VyberCestu() {
    return m_soubory.VyberCestu();
}
