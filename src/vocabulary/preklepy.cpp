// The tidying steps and the one-pass count of typing differences behind SpocitejPreklepy.
#include "vocabulary/preklepy.h"

#include "platform/message_box.h"
#include "platform/services.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Preklepy {
namespace {

// The space scan stops after this many steps, which tidies any trimmed text of up to 101 characters.
constexpr int kKrokuMezer = 100;
// A position past the end of a text reads as this "empty character"; two of them are equal.
constexpr int kPrazdnyZnak = -1;

QString OrizniMezery(const QString& text) {
    qsizetype zacatek = 0;
    qsizetype konec = text.size();
    while (zacatek < konec && text.at(zacatek) == u' ')
        ++zacatek;
    while (konec > zacatek && text.at(konec - 1) == u' ')
        --konec;
    return text.mid(zacatek, konec - zacatek);
}

void UpravMezery(QString& text) {
    text = OrizniMezery(text);
    // p is 0-based here: the pair looked at is p and p + 1.
    qsizetype p = 0;
    int kroku = 0;
    while (p + 1 < text.size()) {
        if (kroku == kKrokuMezer) {
            platform::messages().show(
                {QStringLiteral("error p1"), platform::MsgIcon::None, platform::MsgButtons::Ok, QString()});
            return;
        }
        ++kroku;
        if (text.at(p) == u' ' && text.at(p + 1) == u' ')
            text.remove(p + 1, 1);
        else
            ++p;
    }
}

void NahradApostrofy(QString& text) {
    text.replace(QChar(u'\u00B4'), QChar(u'\''));
}

void OdstranClen(const QString& ocekavany, QString& odpoved) {
    static const std::array<QString, 4> kCleny = {QStringLiteral("to "), QStringLiteral("an "),
                                                  QStringLiteral("a "), QStringLiteral("the ")};
    for (const QString& clen : kCleny) {
        if (!ocekavany.startsWith(clen) && odpoved.startsWith(clen))
            odpoved.remove(0, clen.size());
    }
}

// The k-th character counted from 1, or the empty character past the end.
int Znak(const QString& text, qsizetype k) {
    return k <= text.size() ? text.at(k - 1).unicode() : kPrazdnyZnak;
}

int SpocitejRozdily(const QString& e, const QString& t) {
    qsizetype i = 1;
    int n = 0;
    qsizetype j = 1;
    do {
        if (Znak(e, j) == Znak(t, i)) {
            ++i;
        } else if (Znak(t, i + 1) == Znak(e, j) && Znak(t, i) == Znak(e, j + 1)) {
            // Two neighbouring characters swapped: the next position counts the one difference.
            ++i;
        } else if (Znak(e, j + 1) == Znak(t, i + 1)) {
            ++n;
            ++i;
        } else if (Znak(t, i + 1) == Znak(e, j)) {
            ++n;
            i += 2;
        } else {
            ++n;
        }
        ++j;
    } while (j <= e.size());
    const auto rozdilDelek = static_cast<int>(std::abs(e.size() - t.size()));
    return std::max(n, rozdilDelek);
}

} // namespace

int SpocitejPreklepy(const QString& ocekavany, QString& odpoved) {
    UpravMezery(odpoved);
    NahradApostrofy(odpoved);
    OdstranClen(ocekavany, odpoved);
    return SpocitejRozdily(ocekavany, odpoved);
}

} // namespace Preklepy
