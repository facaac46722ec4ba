// The drive, folder and file lists of the lesson-file and folder choosers. On this desktop the "drives"
// are the mounted volumes with "/" and the home folder; every listing is sorted by name, so it is always
// the same. The folder list shows the open folder under its parents, with its subfolders below it; a
// double click or Enter opens the highlighted folder, and Enter on the open folder presses the dialog's
// OK. The folder and file lists show their selection strongly only while they have the focus.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

namespace okna {

class SeznamJednotek : public QComboBox {
    Q_OBJECT
public:
    explicit SeznamJednotek(QWidget* parent = nullptr);
    // The chosen drive's folder.
    QString Drive() const;
    // Chooses the drive that holds the path (the deepest one); false when the path does not exist.
    bool setDrive(const QString& cesta);
    // "/", the home folder and the mounted volumes that can be read, sorted, each once.
    static QStringList jednotky();

Q_SIGNALS:
    void Change(const QString& drive);
};

class SeznamSlozek : public QListWidget {
    Q_OBJECT
public:
    explicit SeznamSlozek(QWidget* parent = nullptr);
    // The open folder.
    QString Path() const { return m_cesta; }
    // Opens the folder; false, leaving the list as it is, when it does not exist.
    bool setPath(const QString& cesta);

Q_SIGNALS:
    void Change(const QString& cesta);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void otevriVybranou();

    QString m_cesta;
};

// What a chooser's folder is for: reading a file from it, or writing one into it.
enum class Ucel { Cteni, Zapis };

// The folder a chooser opens in: the stored one while the user can use it for that (it exists and can be
// read, and written for Ucel::Zapis), else the user's home folder. The folder of a program whose users keep
// their data apart (an installed one) is none of theirs: it counts as unusable too.
QString pocatecniSlozka(const QString& ulozena, Ucel ucel);
// Opens the start folder of the stored one in the drive and folder lists.
void otevri(SeznamJednotek& jednotky, SeznamSlozek& slozky, const QString& ulozena, Ucel ucel);

class SeznamSouboru : public QListWidget {
    Q_OBJECT
public:
    // The pattern: names separated by ";", "*" for any run of characters, letter case aside.
    explicit SeznamSouboru(const QString& vzor, QWidget* parent = nullptr);
    QString Path() const { return m_cesta; }
    void setPath(const QString& cesta);
    // Every file of the folder, or only those of the pattern again; the list is read anew.
    void zobrazVse(bool vse);
    // The selected file's name; empty with none selected.
    QString FileName() const;

protected:
    // The row the list shows as current when Tab brings the focus is the one chosen, so Enter and "OK"
    // take it without an arrow or Space first.
    void focusInEvent(QFocusEvent* event) override;

private:
    QStringList m_vzory;
    QString m_cesta;
    bool m_vse = false;
};

} // namespace okna
