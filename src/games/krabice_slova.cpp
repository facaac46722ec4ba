/*
 * Collects the words built from the given word and scores them. Pridej lets a text into the list
 * only after LzeSestavit and NeniVSeznamu have passed it, and Vyhodnot later walks the same list,
 * asks the caller's dictionary function about each word and puts the result pictures into its row.
 */
#include "games/krabice_slova.h"

#include "ui/skin/c_skiny.h"

#include <vector>

namespace games {

// Each letter of the given word can be used once: from "les" the text "sel" can be built, but
// "sell" fails because its second L finds no free letter.
bool KrabiceSlova::LzeSestavit(const QString& text) const {
    if (text.isEmpty())
        return false;
    const QString zadane = m_zadane.toUpper();
    // Sized from the upper-case text, because upper-casing can change the length, as with "ß" and
    // "SS".
    std::vector<bool> obsazeno(static_cast<size_t>(zadane.size()), false);
    for (const QChar znak : text.toUpper()) {
        bool nalezeno = false;
        for (qsizetype i = 0; i < zadane.size() && !nalezeno; ++i) {
            if (!obsazeno[static_cast<size_t>(i)] && zadane[i] == znak) {
                obsazeno[static_cast<size_t>(i)] = true;
                nalezeno = true;
            }
        }
        if (!nalezeno)
            return false;
    }
    return true;
}

bool KrabiceSlova::NeniVSeznamu(const QString& text) const {
    for (int32_t i = 0; i < m_seznam.Count(); ++i)
        if (m_seznam.Item(i)->SeznamPolozka(0) == text)
            return false;
    return true;
}

KrabiceSlova::Pridani KrabiceSlova::Pridej(const QString& text, QString& zprava) {
    if (!LzeSestavit(text)) {
        zprava = QStringLiteral("Slovíčko '%1' nemůže být sestaveno z daných písmen").arg(text);
        return Pridani::Odmitnuto;
    }
    if (!NeniVSeznamu(text)) {
        zprava = QStringLiteral("Slovíčko '%1' již bylo přidáno").arg(text);
        return Pridani::Odmitnuto;
    }
    // The given word passes the letter check, so it needs its own test before the list grows.
    // `zprava` keeps its old content in this case.
    if (text == m_zadane)
        return Pridani::Zadane;
    m_seznam.Add(text);
    zprava.clear();
    return Pridani::Pridano;
}

// The total starts from 0 on each call and can be negative: one known and three unknown words give
// -2. Without a skin the rows get no pictures, but the score is still counted.
int16_t KrabiceSlova::Vyhodnot(const std::function<bool(const QString&)>& ExistujeSlovo) {
    const C_Skiny* skin = Skiny();
    int16_t skore = 0;
    for (int32_t i = 0; i < m_seznam.Count(); ++i) {
        C_slepySeznam_polozka& radek = *m_seznam.Item(i);
        const bool dobre = ExistujeSlovo(radek.SeznamPolozka(0));
        if (skin) {
            radek.NastavObrazek(0, dobre ? skin->Dobre() : skin->Spatne());
            radek.NastavObrazek(1, dobre ? skin->DobreMask() : skin->SpatneMask());
        }
        skore = static_cast<int16_t>(skore + (dobre ? 1 : -1));
    }
    return skore;
}

} // namespace games
