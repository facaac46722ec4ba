// The media chooser: the pictures or recordings of one of the program's media folders in the list view (the
// user's own files and the delivered ones), with a search box, a picture preview or a play button, and for
// user pictures a button that opens the user's folder in the file manager. "Ok" answers the current file's
// name; Storno and Esc answer nothing.
#pragma once

#include "ui/list/c_slepy_seznam.h"

#include <QDialog>

class Prehled;
class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class ButtonW;
}

class FrmFileSystemVyber : public QDialog {
    Q_OBJECT
public:
    enum Typ { ObrazekSlovicka = 0, ZvukSlovicka = 1, ObrazekUzivatele = 3 };

    explicit FrmFileSystemVyber(QWidget* parent = nullptr);

    // Set in this order, before the window is shown: the name to preselect, the type, then the folders
    // (each path ends in a separator; the first is the user's own, which "Otevřít složku" opens; a name in
    // it hides the same name in a later one), which fill the list.
    void MinSoubor(const QString& aSoubor) { m_minSoubor = aSoubor; }
    int TypVyberu() const { return m_typ; }
    void TypVyberu(int aTypVyberu);
    void Umisteni(const QStringList& aUmisteni);

    QString odpoved() const { return m_odpoved; }
    // The listed files, and the name of the current one (empty with none).
    const c_slepySeznam& soubory() const { return m_soubory; }
    QString aktualniSoubor() const;
    // Whether the file name is of the kind this chooser lists.
    static bool JeSouborTypu(int typ, const QString& nazev);

    Prehled& Prehled1() { return *m_prehled; }
    QLineEdit& txtHledat() { return *m_hledat; }
    QLabel& imgVybrana() { return *m_nahled; }
    QPushButton& cmdPrehratZvuk() { return *m_prehrat; }
    controls::ButtonW& cmdOpen() { return *m_cmdOpen; }
    controls::ButtonW& cmdOk() { return *m_cmdOk; }
    controls::ButtonW& cmdStorno() { return *m_cmdStorno; }

private:
    void NactiSoubory();
    void nahled();
    void hledej(const QString& text);
    void prehraj();
    void otevriSlozku();
    void potvrd();

    QStringList m_umisteni;
    QString m_minSoubor;
    int m_typ = ObrazekSlovicka;
    c_slepySeznam m_soubory;
    QString m_odpoved;

    QLineEdit* m_hledat;
    Prehled* m_prehled;
    QLabel* m_nahled;
    QPushButton* m_prehrat;
    controls::ButtonW* m_cmdOpen;
    controls::ButtonW* m_cmdOk;
    controls::ButtonW* m_cmdStorno;
};
