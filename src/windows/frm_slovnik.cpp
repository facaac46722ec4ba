#include "windows/frm_slovnik.h"

#include "platform/services.h"

#include <memory>

namespace windows {
namespace {
std::unique_ptr<frmSlovnik> g_slovnik;
}

frmSlovnik::frmSlovnik() {
    setObjectName(QStringLiteral("frmSlovnik"));
    setWindowTitle(QStringLiteral("Slovník - Tarvenix"));
    setStyleSheet(QStringLiteral("frmSlovnik { background: white; }"));
    resize(640, 480);
}

void frmSlovnik::Slovo(const QString& slovo) {
    const qsizetype strednik = slovo.indexOf(u';');
    m_slovo = strednik < 0 ? slovo : slovo.left(strednik);
    m_nazev = strednik < 0 ? QStringLiteral("My search") : slovo.mid(strednik + 1);
}

void frmSlovnik::ZobrazSamostatne() {
    m_samostatne = true;
    setModal(false);
    show();
}

void frmSlovnik::ZobrazModalne() {
    m_samostatne = false;
    exec();
}

void frmSlovnik::done(int vysledek) {
    if (m_samostatne)
        platform::endProgram(0);
    QDialog::done(vysledek);
}

frmSlovnik& slovnik() {
    if (!g_slovnik)
        g_slovnik = std::make_unique<frmSlovnik>();
    return *g_slovnik;
}

void uvolniSlovnik() {
    g_slovnik.reset();
}

} // namespace windows
