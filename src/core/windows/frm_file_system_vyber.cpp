/*
 * Merges the files of several folders into one sorted list and hands back the name of the row the
 * user confirms. The caller sets the name to preselect and the type first, because Umisteni fills
 * the list at once and NactiSoubory reads both. The preview, the play button and "Ok" all ask
 * aktualniSoubor for the current row's name and do nothing when it is empty. m_soubory holds the
 * rows, and the list view is given its address.
 */
#include "core/windows/frm_file_system_vyber.h"

#include "core/c_filesystem.h"
#include "core/main_hlavni.h"
#include "core/media_objects.h"
#include "core/windows/dialog_okna.h"
#include "ui/controls/button_w.h"
#include "ui/list/prehled.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

namespace {

// The word whose recording the play button plays: only its recording name counts.
class DocasneSlovicko final : public SlovickoMedia {
public:
    explicit DocasneSlovicko(QString zvuk) : m_zvuk(std::move(zvuk)) {}
    QString ObrazekStr() const override { return QStringLiteral("<none>"); }
    QString ZvukStr() const override { return m_zvuk; }
    QString Anglicky() const override { return {}; }

private:
    QString m_zvuk;
};

} // namespace

FrmFileSystemVyber::FrmFileSystemVyber(QWidget* parent) : QDialog(parent) {
    okna::pripravDialog(*this, QStringLiteral("Výběr souboru"), 5595, 6660, okna::Pozadi::Bile, false);
    auto* hledat = okna::popisek(this, QStringLiteral("Hledat:"), 2040, 150, 1335, 255);
    hledat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_hledat = okna::policko(this, 3480, 120, 2055, 315);
    m_prehled = new Prehled(this);
    okna::umisti(*m_prehled, 120, 480, 5415, 3975);
    m_nahled = new QLabel(this);
    m_nahled->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    okna::umisti(*m_nahled, 120, 4560, 2535, 975);
    m_prehrat = new QPushButton(QStringLiteral(">"), this);
    okna::umisti(*m_prehrat, 5040, 4560, 375, 375);
    m_cmdOpen = okna::tlacitko(this, QStringLiteral("Otevřít složku"), 600, 6000);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 2280, 6000);
    m_cmdStorno = okna::tlacitko(this, QStringLiteral("Storno"), 3960, 6000);
    m_prehled->FormatovaniSlupce().NactiVypisZkouseni();

    connect(m_hledat, &QLineEdit::textChanged, this, &FrmFileSystemVyber::hledej);
    connect(m_prehled, &Prehled::ZmenaOznaceni, this, &FrmFileSystemVyber::nahled);
    connect(m_prehrat, &QPushButton::clicked, this, &FrmFileSystemVyber::prehraj);
    connect(m_cmdOpen, &controls::ButtonW::Click, this, &FrmFileSystemVyber::otevriSlozku);
    connect(m_cmdOk, &controls::ButtonW::Click, this, &FrmFileSystemVyber::potvrd);
    connect(m_cmdStorno, &controls::ButtonW::Click, this, &QDialog::reject);
    // Comes last because it shows and hides the preview and the buttons, which must exist by then.
    TypVyberu(ObrazekSlovicka);
}

// Changes the caption and the visible controls but does not filter the list again; a new type
// reaches the files with the next Umisteni. A value without a case of its own counts as a word
// picture.
void FrmFileSystemVyber::TypVyberu(int aTypVyberu) {
    m_typ = aTypVyberu;
    switch (m_typ) {
    case ZvukSlovicka:
        setWindowTitle(QStringLiteral("Vyberte zvuk slovíčka"));
        break;
    case ObrazekUzivatele:
        setWindowTitle(QStringLiteral("Vyberte obrázek uživatele"));
        break;
    default:
        setWindowTitle(QStringLiteral("Vyberte obrázek slovíčka"));
        break;
    }
    m_nahled->setVisible(m_typ != ZvukSlovicka);
    m_prehrat->setVisible(m_typ == ZvukSlovicka);
    m_cmdOpen->setVisible(m_typ == ObrazekUzivatele);
}

// Judges by the ending alone, in either letter case: "Dog.JPG" is a picture and "dog.am.wav" a
// recording, while "dog.jpeg" is neither.
bool FrmFileSystemVyber::JeSouborTypu(int typ, const QString& nazev) {
    if (typ == ZvukSlovicka)
        return nazev.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
    for (const char* koncovka : {".bmp", ".gif", ".jpg"})
        if (nazev.endsWith(QLatin1String(koncovka), Qt::CaseInsensitive))
            return true;
    return false;
}

void FrmFileSystemVyber::Umisteni(const QStringList& aUmisteni) {
    m_umisteni = aUmisteni;
    NactiSoubory();
}

void FrmFileSystemVyber::NactiSoubory() {
    m_soubory.clear();
    QMap<QString, QString> podleJmena;
    // Walks the folders from last to first, since inserting an existing key replaces its value and
    // the first folder has to win. With "Pes.jpg" in the first folder and "pes.jpg" in the second,
    // both have the key "pes.jpg" and "Pes.jpg" is listed. The map also gives the order of the
    // list, by lower-case name.
    for (auto slozka = m_umisteni.crbegin(); slozka != m_umisteni.crend(); ++slozka)
        for (const QString& nazev : QDir(*slozka).entryList(QDir::Files))
            podleJmena.insert(nazev.toLower(), nazev);
    const QStringList vsechny = podleJmena.values();
    // The name to preselect may be a whole file name or a recording's name without its ending.
    // When several variants are listed the last one wins: for "dog" the order is dog.am.wav,
    // dog.br.wav, dog.wav, so dog.wav is selected. With no match the first row is.
    const QStringList shody = {m_minSoubor, m_minSoubor + QStringLiteral(".wav"),
                               m_minSoubor + QStringLiteral(".am.wav"),
                               m_minSoubor + QStringLiteral(".br.wav")};
    int32_t vybrany = 0;
    for (const QString& nazev : vsechny) {
        if (!JeSouborTypu(m_typ, nazev))
            continue;
        // Taken before Add, so the count is the index this name is about to get; files skipped by
        // type do not shift it.
        if (shody.contains(nazev))
            vybrany = m_soubory.Count();
        m_soubory.Add(nazev);
    }
    m_prehled->Seznam(&m_soubory);
    m_prehled->ZobrazPrehled(vybrany);
    // Called directly, so that the preview fits the new list even if selecting the row reports no
    // change.
    nahled();
}

QString FrmFileSystemVyber::aktualniSoubor() const {
    const core::ListItem* radek = m_soubory.Item(m_prehled->ListIndex());
    return radek ? radek->SeznamPolozka(0) : QString();
}

void FrmFileSystemVyber::nahled() {
    const QString soubor = aktualniSoubor();
    if (soubor.isEmpty())
        return;
    // User pictures come from a place of their own; the other types look in the picture bank.
    const int umisteni = m_typ == ObrazekUzivatele ? C_fileSystem::UserPic : C_fileSystem::PicBank;
    okna::ukazObrazek(*m_nahled, FileSystem().ZobrazObrazek(umisteni, soubor));
}

// Runs at each change of the text and goes to the first row whose name begins with it, in either
// letter case. With bad.jpg, cat.jpg and cow.jpg, "c" selects row 1 and "co" row 2; a cleared box
// matches row 0, and text without a match leaves the selection alone.
void FrmFileSystemVyber::hledej(const QString& text) {
    for (int32_t i = 0; i < m_soubory.Count(); ++i) {
        if (m_soubory.Item(i)->SeznamPolozka(0).startsWith(text, Qt::CaseInsensitive)) {
            m_prehled->ZobrazPrehled(i);
            return;
        }
    }
}

void FrmFileSystemVyber::prehraj() {
    const QString soubor = aktualniSoubor();
    if (soubor.isEmpty())
        return;
    const DocasneSlovicko slovicko(ZakladZvuku(soubor));
    // The word has to be handed over first, as the call that plays takes no argument.
    FileSystem().Slovicko(slovicko);
    FileSystem().PrehrajZvukSlovicka();
}

void FrmFileSystemVyber::otevriSlozku() {
    if (!m_umisteni.isEmpty())
        Main_hlavni::ShellSpust(QStringLiteral("open"), m_umisteni.constFirst(), QString(), QString(), 1);
}

// Without a current file "Ok" leaves the window open. The answer is set nowhere else, so it stays
// empty after Storno.
void FrmFileSystemVyber::potvrd() {
    const QString soubor = aktualniSoubor();
    if (soubor.isEmpty())
        return;
    m_odpoved = soubor;
    accept();
}
