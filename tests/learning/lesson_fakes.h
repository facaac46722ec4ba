// The lesson windows and the lesson file readers as the lesson tests answer them: each records what was
// opened, and does what the test asks of it.
#pragma once

#include "learning/c_skupina.h"
#include "learning/ctecky_lekci.h"
#include "learning/okna_lekci.h"
#include "ui/list/c_slepy_seznam.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace testsupport {

class FakeOknaLekci final : public OknaLekci {
public:
    FakeOknaLekci() : m_predtim(nastavOknaLekci(this)) {}
    ~FakeOknaLekci() override { nastavOknaLekci(m_predtim); }
    FakeOknaLekci(const FakeOknaLekci&) = delete;
    FakeOknaLekci& operator=(const FakeOknaLekci&) = delete;

    void Edituj(C_skupina& skupina) override {
        otevrena << QStringLiteral("Editace lekce");
        if (edituj)
            edituj(skupina);
    }
    void UpravSlovicka(C_skupina& skupina) override {
        otevrena << QStringLiteral("Slovíčka lekce");
        skupina.NactiSlovicka(); // the word window loads the words when it opens
        if (upravSlovicka)
            upravSlovicka(skupina);
    }
    void AddForm(C_skupina&, const QString& hledane) override {
        otevrena << QStringLiteral("Přidat slovíčko do lekce: ") + hledane;
    }
    void ImportZQZ3(C_skupina& skupina, const QString&) override {
        otevrena << QStringLiteral("Import z QZ3: ") + QString::number(skupina.SeznamNaImportZQZ3().Count());
    }
    void Cekejte(bool zobrazit) override {
        otevrena << (zobrazit ? QStringLiteral("Prosím čekejte") : QStringLiteral("konec čekání"));
    }

    std::function<void(C_skupina&)> edituj;
    std::function<void(C_skupina&)> upravSlovicka;
    QStringList otevrena;

private:
    OknaLekci* m_predtim;
};

class FakeCteckyLekci final : public CteckyLekci {
public:
    FakeCteckyLekci() : m_predtim(nastavCteckyLekci(this)) {}
    ~FakeCteckyLekci() override { nastavCteckyLekci(m_predtim); }
    FakeCteckyLekci(const FakeCteckyLekci&) = delete;
    FakeCteckyLekci& operator=(const FakeCteckyLekci&) = delete;

    bool ImportujPolozky(C_skupina& skupina, const QString& Cesta, const QString& text) override {
        volani << QStringLiteral("polozky ") + skupina.ID() + QStringLiteral(" ") + Cesta;
        prectenyText = text;
        // The reader stores the lesson itself, as one save with its words.
        if (precte)
            skupina.Uloz();
        if (polozky)
            polozky(skupina);
        return precte;
    }
    bool ImportujSoubor(C_skupina& skupina, const QString& Cesta, const QString& text) override {
        volani << QStringLiteral("soubor ") + skupina.ID() + QStringLiteral(" ") + Cesta;
        prectenyText = text;
        if (soubor)
            soubor(skupina, Cesta);
        return precte;
    }

    std::function<void(C_skupina&)> polozky;
    std::function<void(C_skupina&, const QString&)> soubor;
    QStringList volani;
    QString prectenyText;
    bool precte = true; // what both readers answer

private:
    CteckyLekci* m_predtim;
};

} // namespace testsupport
