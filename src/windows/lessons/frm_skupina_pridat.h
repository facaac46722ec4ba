// "Přidat slovíčko do lekce": the user looks words up in English or in Czech through the tool bar's
// search box and adds the current one to the lesson ("Přidat", a double click or Enter), or creates a new
// word for it in "Vytvořit nové slovíčko" ("Vytvořit", or Enter in an empty result). Opened with a start
// text it closes after one added word; opened from the lesson words window it stays, empties its search
// for the next word and has that window show the added word as current.
#pragma once

#include "windows/lessons/okno_seznamu_slovicek.h"

#include <functional>
#include <memory>

class C_skupina;
class C_slovicko_kolekce;

namespace windows {

class frmSkupinaPridat : public OknoSeznamuSlovicek {
    Q_OBJECT
public:
    // The position of an added word in the lesson, for the window that opened this one.
    using PoPridani = std::function<void(int pozice)>;

    frmSkupinaPridat(C_skupina& skupina, PoPridani ukazPridane, QWidget* parent = nullptr);
    ~frmSkupinaPridat() override;

    C_skupina& Skupina() const { return m_skupina; }
    // Puts the text into the search box, which searches; a text that is not empty closes the window after
    // one added word, an empty one keeps it open.
    void SlovickoNaZacatku(const QString& text);
    // Adds the word of that id to the lesson and goes on as the window was opened.
    void PridatDoSkupiny(const QString& tmpID);

    C_slovicko_kolekce& Vysledky() const { return *m_vysledky; }
    bool ZavritPoPridani() const { return m_zavritPoPridani; }

private:
    void hledej(const QString& text);
    void ZobrazVysledky();
    void smer(bool cesky);
    void ribbonClick(const QString& Idstr);
    void textEnter();
    void dalsiKlavesa(int klavesa) override;
    void poUprave() override;
    void PridejVybrane();
    void VytvorSlovicko(const QString& text);
    void PripravDalsi();

    C_skupina& m_skupina;
    PoPridani m_ukazPridane;
    std::unique_ptr<C_slovicko_kolekce> m_vysledky;
    QString m_hledanyText;
    bool m_zavritPoPridani = false;
};

} // namespace windows
