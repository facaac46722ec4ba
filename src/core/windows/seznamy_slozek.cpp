/*
 * Fills the drive, folder and file lists and picks the folder a chooser starts in. The drive and
 * folder lists bring paths to one clean absolute form, so that they can be compared as plain text.
 * Each of these two reports a move through its Change signal, which lets a dialog pass the path on
 * to the next list. otevri sets the starting state: first the drive, then the folder.
 */
#include "core/windows/seznamy_slozek.h"

#include "core/windows/dialog_okna.h"
#include "platform/program_folder.h"
#include "platform/user_data.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>

namespace okna {

namespace {

// The row text is only an indented folder name, so each row of the folder list keeps its full path
// under this role.
constexpr int kRoleCesty = Qt::UserRole;

// Makes the path absolute and drops "..", doubled slashes and a trailing slash, as in
// "/home/x/../u/" to "/home/u". Symbolic links are not resolved.
QString cistaCesta(const QString& cesta) {
    return QDir::cleanPath(QFileInfo(cesta).absoluteFilePath());
}

// The added slash keeps "/media/usb2" from counting as inside "/media/usb". The root is tested
// apart, because "/" with another slash would match no clean path.
bool jeVCeste(const QString& cesta, const QString& koren) {
    return koren == QLatin1String("/") || cesta == koren || cesta.startsWith(koren + u'/');
}

} // namespace

SeznamJednotek::SeznamJednotek(QWidget* parent) : QComboBox(parent) {
    setFont(pismo(8.25));
    addItems(jednotky());
    // Connected after the items are added, so the automatic choice of the first row emits no
    // Change.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT Change(Drive()); });
}

QStringList SeznamJednotek::jednotky() {
    QStringList seznam = {QStringLiteral("/"), cistaCesta(QDir::homePath())};
    for (const QStorageInfo& svazek : QStorageInfo::mountedVolumes())
        if (svazek.isValid() && svazek.isReady() && QFileInfo(svazek.rootPath()).isReadable())
            seznam.append(cistaCesta(svazek.rootPath()));
    // The root and the home folder are put in by hand and may be mounted volumes as well.
    seznam.removeDuplicates();
    seznam.sort();
    return seznam;
}

QString SeznamJednotek::Drive() const {
    return currentText();
}

bool SeznamJednotek::setDrive(const QString& cesta) {
    if (cesta.isEmpty() || !QFileInfo(cesta).isDir())
        return false;
    const QString cista = cistaCesta(cesta);
    int nejlepsi = -1;
    // The longest matching entry wins: with "/", "/home" and "/home/u" in the list,
    // "/home/u/lekce" selects "/home/u".
    for (int i = 0; i < count(); ++i)
        if (jeVCeste(cista, itemText(i)) && (nejlepsi < 0 || itemText(i).size() > itemText(nejlepsi).size()))
            nejlepsi = i;
    if (nejlepsi < 0)
        return false;
    // Change follows only if the index really moves; choosing the drive already shown emits
    // nothing.
    setCurrentIndex(nejlepsi);
    return true;
}

SeznamSlozek::SeznamSlozek(QWidget* parent) : QListWidget(parent) {
    setFont(pismo(8.25));
    setIconSize(QSize(16, 16));
    vyberUkazujeFokus(*this);
    connect(this, &QListWidget::itemDoubleClicked, this, &SeznamSlozek::otevriVybranou);
}

bool SeznamSlozek::setPath(const QString& cesta) {
    if (cesta.isEmpty() || !QFileInfo(cesta).isDir())
        return false;
    m_cesta = cistaCesta(cesta);
    clear();
    QStringList rodice;
    // Climbs from the open folder until cdUp() fails, as it does at the root. Prepending puts the
    // root first: "/home/u" gives "/", "/home", "/home/u", indented by 0, 2 and 4 spaces, and the
    // subfolders then get 6.
    for (QDir d(m_cesta);;) {
        rodice.prepend(d.absolutePath());
        if (!d.cdUp())
            break;
    }
    int odsazeni = 0;
    for (const QString& rodic : rodice) {
        // fileName() of the root is empty, so the root is shown by its path.
        const QString nazev = rodic == QLatin1String("/") ? rodic : QFileInfo(rodic).fileName();
        auto* polozka = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                            QString(odsazeni * 2, u' ') + nazev, this);
        polozka->setData(kRoleCesty, rodic);
        ++odsazeni;
    }
    // The open folder is the last row only until the subfolders are added, so it is made current
    // here.
    setCurrentRow(count() - 1);
    const QStringList podslozky = QDir(m_cesta).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable,
                                                          QDir::Name | QDir::IgnoreCase);
    for (const QString& nazev : podslozky) {
        auto* polozka = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon),
                                            QString(odsazeni * 2, u' ') + nazev, this);
        polozka->setData(kRoleCesty, QDir(m_cesta).filePath(nazev));
    }
    // Emitted last, when the path and the rows already agree, so a handler can read both.
    Q_EMIT Change(m_cesta);
    return true;
}

void SeznamSlozek::otevriVybranou() {
    // setPath clears the list and deletes this item; toString() gives the path a string of its own
    // that survives that.
    if (QListWidgetItem* polozka = currentItem())
        setPath(polozka->data(kRoleCesty).toString());
}

void SeznamSlozek::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QListWidgetItem* polozka = currentItem();
        // On the open folder there is nothing to open: the dialog's OK takes the key.
        if (!polozka || polozka->data(kRoleCesty).toString() == m_cesta) {
            event->ignore();
            return;
        }
        otevriVybranou();
        return;
    }
    QListWidget::keyPressEvent(event);
}

QString pocatecniSlozka(const QString& ulozena, Ucel ucel) {
    const QFileInfo slozka(ulozena);
    const bool pouzitelna =
        !ulozena.isEmpty() && slozka.isDir() && slozka.isReadable() &&
        (ucel == Ucel::Cteni || slozka.isWritable()) &&
        !(platform::userDataApart() && cistaCesta(ulozena) == cistaCesta(platform::programFolder()));
    // A usable path is returned just as it was stored; the lists clean it when they open it.
    return pouzitelna ? ulozena : QDir::homePath();
}

void otevri(SeznamJednotek& jednotky, SeznamSlozek& slozky, const QString& ulozena, Ucel ucel) {
    const QString cesta = pocatecniSlozka(ulozena, ucel);
    // The drive goes first because a handler of its Change may open the drive's top folder; the
    // setPath after it then has the last word.
    jednotky.setDrive(cesta);
    // The drive's folder is a fallback only when the wanted folder fails to open and the list has
    // none open yet.
    if (!slozky.setPath(cesta) && slozky.Path().isEmpty())
        slozky.setPath(jednotky.Drive());
}

// Empty parts are skipped, so a doubled or trailing ";" adds no pattern.
SeznamSouboru::SeznamSouboru(const QString& vzor, QWidget* parent)
    : QListWidget(parent), m_vzory(vzor.split(u';', Qt::SkipEmptyParts)) {
    setFont(pismo(8.25));
    vyberUkazujeFokus(*this);
}

void SeznamSouboru::setPath(const QString& cesta) {
    m_cesta = cesta;
    // Clearing also drops the selection, so FileName() is empty until a file is selected again.
    clear();
    QDir slozka(cesta);
    if (!m_vse)
        slozka.setNameFilters(m_vzory);
    slozka.setFilter(QDir::Files | QDir::Readable);
    slozka.setSorting(QDir::Name | QDir::IgnoreCase);
    addItems(slozka.entryList());
}

void SeznamSouboru::zobrazVse(bool vse) {
    m_vse = vse;
    setPath(m_cesta);
}

void SeznamSouboru::focusInEvent(QFocusEvent* event) {
    // The base class goes first, since it may make a row current without selecting it; the check
    // below then selects that row.
    QListWidget::focusInEvent(event);
    if (QListWidgetItem* polozka = currentItem(); polozka && selectedItems().isEmpty())
        polozka->setSelected(true);
}

QString SeznamSouboru::FileName() const {
    const QListWidgetItem* polozka = currentItem();
    // A row can be current without being selected, so both are required before its name counts as
    // chosen.
    return polozka && polozka->isSelected() ? polozka->text() : QString();
}

} // namespace okna
