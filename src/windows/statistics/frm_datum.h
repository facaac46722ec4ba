// "Nastavení omezení na datum": the date window of the revision list, chosen as its newest day (D, days
// before today) and its length in days (N); -1 leaves either side open. "Ok" stores the window in the
// running test's collection, "Zobraz Vše" clears it, Esc leaves it as it was.
#pragma once

#include <QDialog>

class C_zkouseni;
class QLabel;
class QScrollBar;

namespace controls {
class ButtonW;
}

namespace windows {

class frmDatum : public QDialog {
    Q_OBJECT
public:
    explicit frmDatum(QWidget* parent = nullptr);

    // The running test, whose collection's date bounds the dialog shows; setting it fills the dialog.
    void Zkouseni(C_zkouseni& zkouseni);

    QScrollBar& Datum() const { return *m_datum; }
    QScrollBar& PocetDni() const { return *m_pocetDni; }
    QLabel& lblDatum() const { return *m_lblDatum; }
    QLabel& lblPocetDni() const { return *m_lblPocetDni; }
    QLabel& lblvystup() const { return *m_lblvystup; }
    controls::ButtonW& cmdZobrazVse() const { return *m_cmdZobrazVse; }
    controls::ButtonW& cmdOk() const { return *m_cmdOk; }

private:
    void ObnovPopis();
    void ok();
    void zobrazVse();

    C_zkouseni* m_zkouseni = nullptr;
    QScrollBar* m_datum;
    QScrollBar* m_pocetDni;
    QLabel* m_lblDatum;
    QLabel* m_lblPocetDni;
    QLabel* m_lblvystup;
    controls::ButtonW* m_cmdZobrazVse;
    controls::ButtonW* m_cmdOk;
};

// Shows the dialog modally on the running test; returns when it has closed, however it was closed.
void ZobrazDatum(C_zkouseni& zkouseni);

} // namespace windows
