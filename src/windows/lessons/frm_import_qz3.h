// "Import z QZ3": the words read from a lesson file of the earlier format, each to be matched to a word of
// the dictionary by its English and Czech meaning (exactly when the window opens, by synonyms on
// "Synonyma", by hand through "Hledat") or added as a new word of the user ("Přidat"). Every match joins
// the lesson and leaves the list; what is left when the window closes is dropped.
#pragma once

#include "core/dovoz_medii.h"

#include <QDialog>
#include <functional>

class C_skupina;
class C_slovicko;
class Prehled;
class QLabel;

namespace controls {
class MyRibbon;
}

namespace windows {

class frmImportQZ3 : public QDialog {
    Q_OBJECT
public:
    // New words copy their media from the folder Cesta + " files".
    explicit frmImportQZ3(const QString& Cesta, QWidget* parent = nullptr);

    // What a match of one row came to: no word fits, the word joined the lesson and the row left the list,
    // or a word fits but the lesson could not store it (the user was told why; the row stays).
    enum class Shoda { Zadna, Pridana, Neulozena };

    // Shows the lesson's import list and matches it exactly, behind the wait window.
    void Skupina(C_skupina& skupina);

    Shoda NajdiShodu(int32_t i);
    Shoda NajdiSynonymum(int32_t i);
    void ribbonClick(const QString& Idstr);

    controls::MyRibbon& ribbon() const { return *m_ribbon; }
    Prehled& prehled() const { return *m_prehled; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Shoda najdi(int32_t i,
                const std::function<bool(const QString& vyznamSlova, const QString& vyznamRadku)>& shoda);
    void shodaVsech(bool synonyma);
    bool PridejAOdeber(const QString& id, int32_t i);
    void ImportujJakoNove(int32_t i);
    void hledat(int32_t i);
    void zobraz();
    int32_t pocetRadku() const;

    QString m_cesta;
    // The media of the words added so far; those of a word that could not be stored go again.
    DovozMedii m_media;
    C_skupina* m_skupina = nullptr;
    controls::MyRibbon* m_ribbon;
    QLabel* m_label1;
    Prehled* m_prehled;
};

} // namespace windows
