// What a repeat of a key held down does, by key and by the widget it reaches through its window, as the X
// server delivers it: only moving and typing repeat; anything that answers, confirms, removes or opens acts
// on the first press alone, a shortcut too.
#include "platform/held_keys.h"
#include "support/held_key.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Prijemce {
    const char* nazev;
    std::function<std::unique_ptr<QWidget>()> udelej;
};

std::unique_ptr<QWidget> pouzeProCteni() {
    auto box = std::make_unique<QLineEdit>();
    box->setReadOnly(true);
    return box;
}

std::unique_ptr<QWidget> hesla() {
    auto box = std::make_unique<QLineEdit>();
    box->setEchoMode(QLineEdit::Password);
    return box;
}

std::unique_ptr<QWidget> radkyPouzeProCteni() {
    auto box = std::make_unique<QPlainTextEdit>();
    box->setReadOnly(true);
    return box;
}

std::unique_ptr<QWidget> kresleneSPsanim() {
    auto w = std::make_unique<QWidget>();
    platform::typesText(*w);
    return w;
}

std::unique_ptr<QWidget> radkyKdeEnterJedna() {
    auto box = std::make_unique<QPlainTextEdit>();
    platform::enterActs(*box);
    return box;
}

const Prijemce kPrijemci[] = {
    {"a box", [] { return std::make_unique<QLineEdit>(); }},
    {"a read-only box", pouzeProCteni},
    {"a password box", hesla},
    {"a number box", [] { return std::make_unique<QSpinBox>(); }},
    {"a multi-line box", [] { return std::make_unique<QPlainTextEdit>(); }},
    {"a read-only multi-line box", radkyPouzeProCteni},
    {"a rich text box", [] { return std::make_unique<QTextEdit>(); }},
    {"a multi-line box whose Enter walks on", radkyKdeEnterJedna},
    {"a drawn entry that types", kresleneSPsanim},
    {"a button", [] { return std::make_unique<QPushButton>(); }},
    {"a drawn control", [] { return std::make_unique<QWidget>(); }},
};

// Whether a key's repeat keeps its effect on each receiver, in the order of kPrijemci.
using Opakuje = std::array<bool, std::size(kPrijemci)>;
constexpr Opakuje kVsude{true, true, true, true, true, true, true, true, true, true, true};
constexpr Opakuje kKdePise{true, false, true, true, true, false, true, true, true, false, false};
constexpr Opakuje kKdeZalamujeRadek{false, false, false, false, true, false,
                                    true,  false, false, false, false};
constexpr Opakuje kNikde{};

struct Pripad {
    const char* nazev;
    Qt::Key klavesa;
    Qt::KeyboardModifiers modifikatory;
    QString text;
    Opakuje opakuje;
};

const Pripad kPripady[] = {
    {"Left", Qt::Key_Left, Qt::NoModifier, "", kVsude},
    {"Right", Qt::Key_Right, Qt::NoModifier, "", kVsude},
    {"Up", Qt::Key_Up, Qt::NoModifier, "", kVsude},
    {"Down", Qt::Key_Down, Qt::NoModifier, "", kVsude},
    {"Home", Qt::Key_Home, Qt::NoModifier, "", kVsude},
    {"End", Qt::Key_End, Qt::NoModifier, "", kVsude},
    {"Page Up", Qt::Key_PageUp, Qt::NoModifier, "", kVsude},
    {"Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier, "", kVsude},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", kVsude},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", kVsude},
    {"a letter", Qt::Key_Z, Qt::NoModifier, "z", kKdePise},
    {"a Czech letter", Qt::Key_unknown, Qt::NoModifier, "ř", kKdePise},
    {"Shift and a digit", Qt::Key_1, Qt::ShiftModifier, "1", kKdePise},
    {"Space", Qt::Key_Space, Qt::NoModifier, " ", kKdePise},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", kKdePise},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", kKdePise},
    {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", kKdeZalamujeRadek},
    {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", kKdeZalamujeRadek},
    {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", kNikde},
    {"F2", Qt::Key_F2, Qt::NoModifier, "", kNikde},
    {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, "\x06", kNikde},
    {"Alt+letter", Qt::Key_A, Qt::AltModifier, "a", kNikde},
};

TEST(HeldKeys, ARepeatKeepsItsEffectOnlyWhereItMovesOrTypes) {
    for (size_t i = 0; i < std::size(kPrijemci); ++i) {
        SCOPED_TRACE(kPrijemci[i].nazev);
        const std::unique_ptr<QWidget> prijemce = kPrijemci[i].udelej();
        for (const Pripad& p : kPripady) {
            SCOPED_TRACE(p.nazev);
            const QKeyEvent opakovani(QEvent::KeyPress, p.klavesa, p.modifikatory, p.text, true);
            EXPECT_EQ(platform::repeatOnlyMovesOrTypes(opakovani, prijemce.get()), p.opakuje[i]);
        }
    }
    const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    EXPECT_FALSE(platform::repeatOnlyMovesOrTypes(enter, nullptr));
}

// A repeat that Qt did not mark comes as a release and a press with the same time, once the key has been
// held as long as a repeat waits. Of the releases only the first after a press that counted is a real one;
// a key let go and pressed again a moment later, or at once after a click that a program made, or another
// key at that time, is a press of its own. Events without a time count by their marks alone.
TEST(HeldKeys, APressAtTheTimeItsKeyWasLetGoIsARepeatAndSoIsEachFurtherRelease) {
    struct Udalost {
        QEvent::Type typ;
        Qt::Key klavesa;
        quint64 cas;
        bool oznaceno;
        bool opakovani;
    };
    const auto stisk = [](Qt::Key k, quint64 cas, bool oznaceno, bool opakovani) {
        return Udalost{QEvent::KeyPress, k, cas, oznaceno, opakovani};
    };
    const auto pusteni = [](Qt::Key k, quint64 cas, bool oznaceno, bool opakovani) {
        return Udalost{QEvent::KeyRelease, k, cas, oznaceno, opakovani};
    };
    const std::pair<const char*, std::vector<Udalost>> prubehy[] = {
        {"repeats Qt did not mark",
         {stisk(Qt::Key_Return, 100, false, false), pusteni(Qt::Key_Return, 760, false, false),
          stisk(Qt::Key_Return, 760, false, true), pusteni(Qt::Key_Return, 800, false, true),
          stisk(Qt::Key_Return, 800, false, true), pusteni(Qt::Key_Return, 830, false, true)}},
        {"repeats Qt marked, then the key let go",
         {stisk(Qt::Key_Return, 100, false, false), pusteni(Qt::Key_Return, 760, true, true),
          stisk(Qt::Key_Return, 760, true, true), pusteni(Qt::Key_Return, 830, false, false)}},
        {"marked and unmarked repeats",
         {stisk(Qt::Key_Delete, 100, false, false), pusteni(Qt::Key_Delete, 760, true, true),
          stisk(Qt::Key_Delete, 760, true, true), pusteni(Qt::Key_Delete, 800, false, false),
          stisk(Qt::Key_Delete, 800, false, true), pusteni(Qt::Key_Delete, 840, true, true),
          stisk(Qt::Key_Delete, 840, true, true), pusteni(Qt::Key_Delete, 870, false, true)}},
        {"a shortcut override at the time its key was let go",
         {stisk(Qt::Key_Escape, 100, false, false),
          pusteni(Qt::Key_Escape, 760, false, false),
          {QEvent::ShortcutOverride, Qt::Key_Escape, 760, false, true}}},
        {"the key pressed again a moment later",
         {stisk(Qt::Key_Return, 100, false, false), pusteni(Qt::Key_Return, 180, false, false),
          stisk(Qt::Key_Return, 181, false, false), pusteni(Qt::Key_Return, 260, false, false)}},
        {"another key at the time one was let go",
         {stisk(Qt::Key_A, 100, false, false), pusteni(Qt::Key_A, 500, false, false),
          stisk(Qt::Key_Return, 500, false, false)}},
        {"clicks a program makes within one millisecond",
         {stisk(Qt::Key_Q, 500, false, false), pusteni(Qt::Key_Q, 500, false, false),
          stisk(Qt::Key_Q, 500, false, false), pusteni(Qt::Key_Q, 500, false, false)}},
        {"a key let go a moment before a repeat could come, and pressed at once",
         {stisk(Qt::Key_Q, 500, false, false), pusteni(Qt::Key_Q, 549, false, false),
          stisk(Qt::Key_Q, 549, false, false)}},
        {"a key held as long as a repeat waits, and a press at the time it was let go",
         {stisk(Qt::Key_Q, 500, false, false), pusteni(Qt::Key_Q, 550, false, false),
          stisk(Qt::Key_Q, 550, false, true)}},
        {"the release of a key pressed before the program had it",
         {pusteni(Qt::Key_Return, 500, false, true)}},
        {"events a program makes, without a time",
         {pusteni(Qt::Key_Return, 0, false, false), stisk(Qt::Key_Return, 0, false, false),
          pusteni(Qt::Key_Return, 0, false, false), stisk(Qt::Key_Return, 0, true, true),
          pusteni(Qt::Key_Return, 0, true, true)}},
    };
    for (const auto& [nazev, udalosti] : prubehy) {
        SCOPED_TRACE(nazev);
        platform::KeyRepeats opakovani;
        for (size_t i = 0; i < udalosti.size(); ++i) {
            const Udalost& u = udalosti[i];
            QKeyEvent udalost(u.typ, u.klavesa, Qt::NoModifier, QString(), u.oznaceno);
            udalost.setTimestamp(u.cas);
            EXPECT_EQ(opakovani.isRepeat(udalost), u.opakovani) << "event " << i;
        }
    }
}

// A drawn entry as the program draws its own: it types the characters, Space, Backspace and Delete it is
// given, at its cursor, which Home moves to the start.
class KreslenePole final : public QWidget {
public:
    explicit KreslenePole(QWidget* rodic) : QWidget(rodic) {
        setFocusPolicy(Qt::StrongFocus);
        platform::typesText(*this);
    }
    QString text;

protected:
    void keyPressEvent(QKeyEvent* udalost) override {
        switch (udalost->key()) {
        case Qt::Key_Backspace:
            if (m_kurzor > 0)
                text.remove(--m_kurzor, 1);
            break;
        case Qt::Key_Delete:
            text.remove(m_kurzor, 1);
            break;
        case Qt::Key_Home:
            m_kurzor = 0;
            break;
        default:
            text.insert(m_kurzor, udalost->text());
            m_kurzor += static_cast<int>(udalost->text().size());
        }
    }

private:
    int m_kurzor = 0;
};

// As the X server delivers a key, through the window to the box with the focus: every repeat of a letter,
// Space, Backspace and Delete types in each kind of box.
TEST(HeldKeys, EachRepeatThatComesThroughTheWindowTypesInEveryKindOfTextBox) {
    QWidget okno;
    auto* box = new QLineEdit(&okno);
    auto* heslo = new QLineEdit(&okno);
    heslo->setEchoMode(QLineEdit::Password);
    auto* radky = new QPlainTextEdit(&okno);
    auto* formatovany = new QTextEdit(&okno);
    auto* kreslene = new KreslenePole(&okno);
    const std::pair<QWidget*, std::function<QString()>> boxy[] = {
        {box, [box] { return box->text(); }},
        {heslo, [heslo] { return heslo->text(); }},
        {radky, [radky] { return radky->toPlainText(); }},
        {formatovany, [formatovany] { return formatovany->toPlainText(); }},
        {kreslene, [kreslene] { return kreslene->text; }},
    };
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    for (const auto& [pole, text] : boxy) {
        SCOPED_TRACE(pole->metaObject()->className());
        pole->setFocus();
        testsupport::drzKlavesu(Qt::Key_X, 6);
        EXPECT_EQ(text(), QStringLiteral("xxxxxxx"));
        testsupport::drzKlavesu(Qt::Key_Space, 1);
        EXPECT_EQ(text(), QStringLiteral("xxxxxxx  "));
        testsupport::drzKlavesu(Qt::Key_Backspace, 3);
        EXPECT_EQ(text(), QStringLiteral("xxxxx"));
        testsupport::drzKlavesu(Qt::Key_Home, 0);
        testsupport::drzKlavesu(Qt::Key_Delete, 2);
        EXPECT_EQ(text(), QStringLiteral("xx"));
    }
}

// Through the application's delivery: the first press acts as ever, its repeats only where they type. A
// button pressed by Space acts as the key goes up, once: on the first release of a held key.
TEST(HeldKeys, TheFirstPressActsAndItsRepeatsTypeButConfirmNothing) {
    QWidget okno;
    auto* box = new QLineEdit(&okno);
    auto* radky = new QPlainTextEdit(&okno);
    auto* tlacitko = new QPushButton(&okno);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &okno);
    esc->setContext(Qt::WindowShortcut);
    QSignalSpy potvrzeni(box, &QLineEdit::returnPressed);
    QSignalSpy zkratka(esc, &QShortcut::activated);
    QSignalSpy kliknuti(tlacitko, &QPushButton::clicked);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));

    box->setFocus();
    testsupport::drzKlavesu(Qt::Key_X, 4);
    EXPECT_EQ(box->text(), QStringLiteral("xxxxx"));
    testsupport::drzKlavesu(Qt::Key_Return);
    EXPECT_EQ(potvrzeni.count(), 1);
    testsupport::drzKlavesu(Qt::Key_Escape);
    EXPECT_EQ(zkratka.count(), 1);
    testsupport::drzKlavesu(Qt::Key_Return);
    EXPECT_EQ(potvrzeni.count(), 2) << "a new press acts again";

    radky->setFocus();
    testsupport::drzKlavesu(Qt::Key_Return, 2);
    EXPECT_EQ(radky->toPlainText(), QStringLiteral("\n\n\n"));

    tlacitko->setFocus();
    testsupport::drzKlavesu(Qt::Key_Space);
    EXPECT_EQ(kliknuti.count(), 1);
}

} // namespace
