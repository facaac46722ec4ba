/*
 * Checks the three ways a message box gets its answer: from a test's script, from a list of words,
 * and from a real Qt box closed by a key. The scripted tests reach their boxes through
 * platform::messages(), which ScopedServices points at the test's own object until the scope ends.
 * The Qt tests show real boxes over a window and look at where the keyboard focus ends up
 * afterwards.
 */
#include "platform/qt_message_boxes.h"
#include "platform/scripted_message_boxes.h"
#include "platform/services.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ScriptedMessages, AnUnscriptedBoxFailsTheTestWithItsText) {
    testsupport::ScriptedMessages boxes;
    platform::ScopedServices installed({.messages = &boxes});
    // The macro passes only if the statement inside causes exactly one non-fatal failure whose
    // message contains the given text, so the failure expected here does not fail this test.
    EXPECT_NONFATAL_FAILURE(platform::messages().show({QStringLiteral("Opravdu chcete program ukončit?"),
                                                       platform::MsgIcon::Question,
                                                       platform::MsgButtons::YesNo,
                                                       {}}),
                            "Opravdu chcete program ukon");
    // A box without an answer is still recorded.
    ASSERT_EQ(boxes.shown().size(), 1u);
}

TEST(ScriptedMessages, ATestThatInstalledNoBoxesFailsOnItsFirstBoxWithItsText) {
    // No ScopedServices here: the boxes in place by default must report the failure themselves.
    EXPECT_NONFATAL_FAILURE(
        platform::messages().show(
            {QStringLiteral("Nesprávné heslo"), platform::MsgIcon::Error, platform::MsgButtons::Ok, {}}),
        "Nesprávné heslo");
}

TEST(ScriptedMessages, ScriptedAnswersComeInOrderAndEveryBoxIsRecorded) {
    testsupport::ScriptedMessages boxes;
    boxes.answer(platform::MsgAnswer::Yes).answer(platform::MsgAnswer::No);
    platform::ScopedServices installed({.messages = &boxes});
    const platform::Message question{
        QStringLiteral("Smazat?"), platform::MsgIcon::Question, platform::MsgButtons::YesNo, {}};
    EXPECT_EQ(platform::messages().show(question), platform::MsgAnswer::Yes);
    EXPECT_EQ(platform::messages().show(question), platform::MsgAnswer::No);
    // Two answers for two boxes leave nothing over in the script.
    EXPECT_TRUE(boxes.allAnswersUsed());
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST(EnvScriptedMessageBoxes, DescribesEachBoxOnOneLine) {
    // The line break inside the text is written out as the characters \r\n, which keeps the
    // description on one line.
    EXPECT_EQ(
        platform::describeMessage(
            {QStringLiteral("Řádek\r\ndruhý"), platform::MsgIcon::Information, platform::MsgButtons::Ok, {}}),
        QStringLiteral("MSGBOX|information|ok|Tarvenix|Řádek\\r\\ndruhý"));
    platform::EnvScriptedMessageBoxes boxes({QStringLiteral("ano")});
    EXPECT_EQ(boxes.show({QStringLiteral("?"), platform::MsgIcon::Question, platform::MsgButtons::YesNo, {}}),
              platform::MsgAnswer::Yes);
    // The single word "ano" was used up by the box above, so this same question is answered No.
    EXPECT_EQ(boxes.show({QStringLiteral("?"), platform::MsgIcon::Question, platform::MsgButtons::YesNo, {}}),
              platform::MsgAnswer::No);
}

// The boxes on screen, over a window of two boxes where the user typed in the second one. Each box is
// closed by a key pressed on it, as Qt delivers it.
class QtMessageBoxesFocus : public ::testing::Test {
protected:
    void SetUp() override {
        okno.resize(300, 120);
        prvni = new QLineEdit(&okno);
        druhe = new QLineEdit(&okno);
        druhe->move(0, 40);
        okno.show();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        // The second box takes the focus so that a focus falling back to the window's first
        // control would be noticed.
        druhe->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), druhe);
    }

    // Shows the box; once it is up, `behem` runs and the key closes it.
    platform::MsgAnswer ukaz(platform::MsgButtons tlacitka, Qt::Key klavesa,
                             Qt::KeyboardModifiers modifikatory, std::function<void()> behem = {}) {
        // show() returns only once the box is closed, so the key has to be queued beforehand; the
        // timer fires inside the box's own event loop.
        QTimer::singleShot(0, [=] {
            QWidget* schranka = QApplication::activeModalWidget();
            if (!qobject_cast<QMessageBox*>(schranka)) {
                ADD_FAILURE() << "no box came up";
                return;
            }
            if (behem)
                behem();
            // The key goes to the control that has the focus within the box, or to the box itself
            // if none has.
            QTest::keyClick(schranka->focusWidget() ? schranka->focusWidget() : schranka, klavesa,
                            modifikatory);
        });
        return platform::QtMessageBoxes().show(
            {QStringLiteral("Import neproběhl v pořádku"), platform::MsgIcon::Information, tlacitka, {}});
    }

    QWidget okno;
    // Both line edits are children of okno, which deletes them; a test that deletes one earlier
    // must clear its pointer.
    QLineEdit* prvni = nullptr;
    QLineEdit* druhe = nullptr;
};

// Covers both Enter keys as well as Escape, which on a Yes/No box answers No. The window has to be
// active again before the focus is compared, since focusWidget() looks at the whole application.
TEST_F(QtMessageBoxesFocus, TheFocusComesBackWhereItWasWhicheverEnterClosedTheBox) {
    const struct {
        platform::MsgButtons tlacitka;
        Qt::Key klavesa;
        Qt::KeyboardModifiers modifikatory;
        platform::MsgAnswer odpoved;
    } pripady[] = {{platform::MsgButtons::Ok, Qt::Key_Return, Qt::NoModifier, platform::MsgAnswer::Ok},
                   {platform::MsgButtons::Ok, Qt::Key_Enter, Qt::KeypadModifier, platform::MsgAnswer::Ok},
                   {platform::MsgButtons::YesNo, Qt::Key_Return, Qt::NoModifier, platform::MsgAnswer::Yes},
                   {platform::MsgButtons::YesNo, Qt::Key_Escape, Qt::NoModifier, platform::MsgAnswer::No}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.klavesa);
        EXPECT_EQ(ukaz(p.tlacitka, p.klavesa, p.modifikatory), p.odpoved);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        EXPECT_EQ(QApplication::focusWidget(), druhe);
    }
}

// A box that opens right after a dialog closed, before its window is active again (a failed import after
// the file chooser): the focus goes to the control that window had.
TEST_F(QtMessageBoxesFocus, ABoxRightAfterADialogGivesTheFocusBackToTheWindowBehindIt) {
    QDialog dialog(&okno);
    // Queued before exec(), which blocks, so the dialog accepts itself as soon as its loop runs.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    dialog.exec();
    // Opened with no wait in between, so the window need not be active again when the box looks
    // for the focus to remember.
    EXPECT_EQ(ukaz(platform::MsgButtons::Ok, Qt::Key_Return, Qt::NoModifier), platform::MsgAnswer::Ok);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
    EXPECT_EQ(QApplication::focusWidget(), druhe);
}

// A control hidden or gone while the box was open is not given the focus.
TEST_F(QtMessageBoxesFocus, AControlHiddenOrGoneMeanwhileIsLeftAlone) {
    // The control is hidden while the box is still open, so it is already invisible when the focus
    // would be given back.
    ukaz(platform::MsgButtons::Ok, Qt::Key_Return, Qt::NoModifier, [this] { druhe->hide(); });
    EXPECT_NE(QApplication::focusWidget(), druhe);
    EXPECT_FALSE(druhe->hasFocus());
    // Puts back the starting state of SetUp, so the second half again opens its box with the focus
    // in druhe.
    druhe->show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    druhe->setFocus(Qt::TabFocusReason);
    ukaz(platform::MsgButtons::Ok, Qt::Key_Return, Qt::NoModifier, [this] {
        // Frees the very control that had the focus when the box opened; giving the focus back
        // must notice that it is gone and not touch it.
        delete druhe;
        druhe = nullptr;
    });
    EXPECT_TRUE(okno.isVisible());
}

} // namespace
