/*
 * Drives the test window in a running program: each named step becomes mouse clicks, key events or
 * a tool bar signal on the real widgets, and the results go to standard output as lines split by
 * "|". runTestStep picks the step and asks for the open test window anew at each call, since an
 * answer or an end dialog can close it. The end dialog is handled apart, by a timer that
 * watchEndDialog starts, because it opens in the middle of another step. The two share no state
 * except the program's own windows.
 */
#include "driven_test_steps.h"

#include "core/db_init.h"
#include "learning/c_zkouseni.h"
#include "platform/database/connection.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/txt_rich.h"
#include "vocabulary/c_slovicko.h"
#include "windows/aktivace_formulare.h"
#include "windows/hlavni_stranka.h"
#include "windows/testing/answer.h"
#include "windows/testing/frm_zkouseni.h"
#include "windows/testing/frm_zkouseni_konec.h"
#include "windows/testing/okna_testovani.h"
#include "windows/testing/vyber_obrazku.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace driven {
namespace {

// Flushed after each line, so that a reader on a pipe sees it at once and nothing is lost if the
// program ends abruptly.
void print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void click(controls::ButtonW& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
}

void typeInto(windows::Answer& box, const QString& text) {
    // The keys go to the inner widget that takes the input, not to the Answer control around it.
    QWidget* entry = box.entry()->plocha();
    // Letter by letter with its text, so that Czech letters type as well.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    QTest::keyClick(entry, Qt::Key_Return);
}

// Needs a main page with a test as the current form. The cast also gives null when there is no
// current form, so that case prints "no page" as well.
void startTest(const QString& lessons) {
    auto* page = qobject_cast<windows::HlavniStranka*>(Main_hlavni::AktualniFormular());
    if (!page || !page->zkouseni()) {
        print(QStringLiteral("START|no page"));
        return;
    }
    C_zkouseni& test = *page->zkouseni();
    // Emptied and reset before the lessons are added, so that neither words nor filters of an
    // earlier test reach the new one.
    test.clear();
    test.RestoreSet();
    test.PridatSkupinu(lessons);
    print(QStringLiteral("START|%1").arg(static_cast<int>(test.SpustZkouseni(false))));
}

void printQuestion() {
    windows::frmzkouseni* window = windows::testoveOkno();
    C_slovicko* word = window ? window->AktualniSlovicko() : nullptr;
    if (!word) {
        print(QStringLiteral("QUESTION|none"));
        return;
    }
    print(QStringList{QStringLiteral("QUESTION"), word->Anglicky(), word->Cesky(),
                      QString::number(window->Zkouseni().Nastaveni().ZpusobZkouseni),
                      window->Vyhodnoceno() ? QStringLiteral("evaluated") : QStringLiteral("open")}
              .join(u'|'));
}

// The grid has four cells in a row and two rows. In a grid of 400 x 200, cell 5 is column 1 of row
// 1, and its centre is (100 + 50, 100 + 50) = (150, 150).
void pick(windows::frmzkouseni& window, int cell) {
    windows::VyberObrazku& grid = window.vyberObrazku();
    const QPoint centre((cell % 4) * grid.width() / 4 + grid.width() / 8,
                        (cell / 4) * grid.height() / 2 + grid.height() / 4);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre);
}

void answerRight(windows::frmzkouseni& window) {
    C_slovicko* word = window.AktualniSlovicko();
    // A question already evaluated is left as it is, so a repeated "right" does not answer twice.
    if (!word || window.Vyhodnoceno())
        return;
    const NastaveniZkouseni& settings = window.Zkouseni().Nastaveni();
    if (settings.ZpusobZkouseni == 1) {
        click(window.cmdOk());
        click(window.cmdSebeHodSparvne());
        return;
    }
    if (settings.ZpusobZkouseni == 2) {
        pick(window, window.Zkouseni().SlovickoVyberuSpravne());
        return;
    }
    // The form rows count only when they are shown: the number of forms alone does not say that
    // this question asks for them.
    if (window.PocetTvaru() > 0 && window.txtNeprav(0).isVisible()) {
        for (int i = 0; i < window.PocetTvaru(); ++i) {
            // Each row carries the type of its form in the "Tag" property. Type 0 stands for the
            // word itself, and a form the word lacks falls back to the English word too, so a null
            // form is not read.
            const int16_t type = static_cast<int16_t>(window.txtNeprav(i).property("Tag").toInt());
            const C_slovicko_tvary* form = type == 0 ? nullptr : word->NepravidelnyTvarPodleTypu(type);
            typeInto(window.txtNeprav(i), form ? form->Tvar() : word->Anglicky());
        }
        return;
    }
    // The expected language decides which side of the word is typed, the opposite of the side
    // being asked.
    typeInto(window.txtSecond(), settings.OcekavanaAnglicky ? word->Anglicky() : word->Cesky());
}

// The limit ends the loop when the window never closes. Every pass counts, also one whose question
// was already evaluated; an argument that is no number arrives as 0 and prints ANSWERED|0.
void answerAll(int most) {
    int answered = 0;
    while (answered < most) {
        windows::frmzkouseni* window = windows::testoveOkno();
        if (!window)
            break;
        answerRight(*window);
        ++answered;
        // The window is looked up again because the answer may have closed it, and the old pointer
        // could then be invalid. The button is clicked only when it is shown.
        if ((window = windows::testoveOkno()) && window->cmdPokracovat().isVisible())
            click(window->cmdPokracovat());
        QApplication::processEvents();
    }
    print(QStringLiteral("ANSWERED|%1").arg(answered));
}

} // namespace

// The steps that need no window come first. Without a window the other known steps do nothing but
// still return true, so the caller does not take them for unknown names; only a name missing from
// both lists gives false.
bool runTestStep(const QString& name, const QString& argument) {
    windows::frmzkouseni* window = windows::testoveOkno();
    if (name == QStringLiteral("starttest"))
        startTest(argument);
    else if (name == QStringLiteral("question"))
        printQuestion();
    else if (name == QStringLiteral("answerall"))
        answerAll(argument.toInt());
    else if (!window)
        return name == QStringLiteral("type") || name == QStringLiteral("right") ||
               name == QStringLiteral("pick") || name == QStringLiteral("continue") ||
               name == QStringLiteral("toolbar") || name == QStringLiteral("answerbox");
    else if (name == QStringLiteral("type"))
        typeInto(window->txtSecond(), argument);
    else if (name == QStringLiteral("right"))
        answerRight(*window);
    else if (name == QStringLiteral("pick"))
        pick(*window, argument.toInt());
    else if (name == QStringLiteral("continue"))
        click(window->cmdPokracovat());
    else if (name == QStringLiteral("toolbar"))
        Q_EMIT window->ribbon().Click(argument);
    else if (name == QStringLiteral("answerbox"))
        print(QStringLiteral("ANSWERBOX|") + window->txtSecond().Text());
    else
        return false;
    return true;
}

// Needs the application object, which owns the timer. An unset variable gives an empty list, and
// every dialog is then closed by reject.
void watchEndDialog() {
    auto* timer = new QTimer(qApp);
    // Shared with the timer's handler, which outlives this function and takes one action off the
    // list for each dialog.
    auto actions = std::make_shared<QStringList>(
        qEnvironmentVariable("TARVENIX_DRIVE_END").split(u',', Qt::SkipEmptyParts));
    QObject::connect(timer, &QTimer::timeout, [actions] {
        // Answered once it is the active window: the release of a key that opened it then reaches the
        // program, in the window behind or in the dialog, and is not lost with a dialog already gone.
        auto* dialog = qobject_cast<windows::frmZkouseniKonec*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow())
            return;
        const QString title =
            dialog->dokonceno()->isVisible() ? dialog->dokonceno()->text() : dialog->predcasne()->text();
        // Both lines are printed before the action, which may close the dialog or change the
        // stored rows and the question.
        print(QStringLiteral("ENDDIALOG|%1|%2").arg(title, dialog->znamka()->text()));
        const QString rows =
            DB_Init::Databaze().scalar(QStringLiteral("SELECT count(*) FROM slovnik_statistika")).toString();
        const windows::frmzkouseni* window = windows::testoveOkno();
        const bool evaluated = window && window->Vyhodnoceno();
        print(QStringLiteral("ENDSTATE|%1|%2")
                  .arg(rows, evaluated ? QStringLiteral("evaluated") : QStringLiteral("open")));
        // An empty list gives an empty action, which ends in reject like any word not known here.
        const QString action = actions->isEmpty() ? QString() : actions->takeFirst();
        if (action == QStringLiteral("continue"))
            click(*dialog->pokracovat());
        else if (action == QStringLiteral("restart"))
            click(*dialog->restartovat());
        else if (action == QStringLiteral("finish"))
            click(*dialog->ukoncit());
        else
            dialog->reject();
    });
    // Polled every 20 ms, because the dialog runs its own event loop while the step that opened it
    // has not returned.
    timer->start(20);
}

} // namespace driven
