// The driver's steps of a test, as the lesson chooser's start and a user at the test window take them:
//   starttest:IDS   empties the running test, resets its filters, adds the lessons IDS ("5" or "5,7") and
//                   starts it; prints START|result
//   question        prints QUESTION|English|Czech|answer mode|evaluated, or QUESTION|none
//   type:TEXT       types TEXT into the answer box and presses Enter
//   right           answers the question right: types the expected answer (each form row in turn), says
//                   "Správně" to itself, or picks the right picture
//   pick:N          clicks the picture cell N
//   continue        clicks "Pokračovat >"
//   toolbar:ID      the tool bar's command ID, as a click on its button raises it
//   answerbox       prints ANSWERBOX|the text in the answer box
//   answerall:N     "right" and "continue" until the test window is gone, at most N times; prints ANSWERED|n
// TARVENIX_DRIVE_END lists what the user does in each end dialog that opens, in order: "continue",
// "restart" or "finish" (closing it with Esc once the list is used up); each dialog first prints
// ENDDIALOG|title|grade and ENDSTATE|answer rows stored|the question evaluated or open, as it opened.
#pragma once

#include <QString>

namespace driven {

// True when the step was one of these.
bool runTestStep(const QString& name, const QString& argument);
// Watches for the end dialog and answers it from TARVENIX_DRIVE_END.
void watchEndDialog();

} // namespace driven
