// The text a label puts on the screen: its own text, or, when the label takes that text for markup, what is
// left of it once read as markup. A user's name, a word's meaning or a lesson's name may hold "<b>" or "&".
#pragma once

#include <QLabel>
#include <QTextDocument>

namespace testsupport {

inline QString zobrazenyText(const QLabel& l) {
    const bool znacky =
        l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
    if (!znacky)
        return l.text();
    QTextDocument dokument;
    dokument.setHtml(l.text());
    return dokument.toPlainText();
}

} // namespace testsupport
