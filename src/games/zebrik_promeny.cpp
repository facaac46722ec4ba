/*
 * Judges a word ladder from the top down, each row against the one above it and the first against
 * the start word. VyhodnotZebrik stops at the first failing row or at the target, using
 * KontrolaKroku for the single step. NovyRekordPromeny stands apart: it compares a step count with
 * the stored record before saving it.
 */
#include "games/zebrik_promeny.h"

#include "games/c_hry_promeny.h"

namespace games {

bool KontrolaKroku(const QString& predchozi, const QString& novy) {
    const QString P = predchozi.toUpper(), N = novy.toUpper();
    if (N.size() < P.size())
        return false;
    int rozdilnych = 0;
    for (qsizetype j = 0; j < P.size(); ++j)
        if (P[j] != N[j])
            ++rozdilnych;
    // CAT to COTS passes, with one difference and the S uncompared; repeating the same word passes
    // too.
    return rozdilnych < 2;
}

QString TextUspechu(int16_t pocetKroku) {
    return QStringLiteral("Správně na %1%2").arg(pocetKroku).arg(pocetKroku > 4 ? QStringLiteral(" pokusů")
                                                                                : QStringLiteral(" pokusy"));
}

HodnoceniZebriku VyhodnotZebrik(C_hry_Promeny& Promeny, const QString& start, const QStringList& radky,
                                const QString& cil, const std::function<bool(const QString&)>& ExistujeSlovo) {
    // Rows opened below the last written one and left empty are no part of the ladder.
    qsizetype posuzovane = radky.size();
    while (posuzovane > 1 && radky[posuzovane - 1].isEmpty())
        --posuzovane;
    HodnoceniZebriku h;
    h.spravne.assign(static_cast<size_t>(posuzovane), false);
    for (qsizetype i = 0; i < posuzovane; ++i) {
        const QString& nad = i == 0 ? start : radky[i - 1];
        const auto radek = static_cast<int16_t>(i + 1);
        // The step test comes first, so ExistujeSlovo is asked only about rows that passed it.
        if (!KontrolaKroku(nad, radky[i]))
            h.text = QStringLiteral("Slovo nevyhovuje");
        else if (!ExistujeSlovo(radky[i]))
            h.text = QStringLiteral("Není anglické slovo");
        if (!h.text.isEmpty()) {
            h.konec = HodnoceniZebriku::Konec::Chyba;
            h.radek = radek;
            return h;
        }
        h.spravne[static_cast<size_t>(i)] = true;
        if (radky[i].toUpper() == cil.toUpper()) {
            h.konec = HodnoceniZebriku::Konec::Uspech;
            h.radek = radek;
            // The row holding the target is not counted as a step: the target in play row 4 gives
            // 3.
            h.text = TextUspechu(static_cast<int16_t>(radek - 1));
            Promeny.UlozRekord(static_cast<int16_t>(radek - 1));
            return h;
        }
    }
    return h;
}

bool NovyRekordPromeny(C_hry_Promeny& Promeny, int16_t pocetKroku, bool vyhra) {
    // A tie is no record: with 4 stored, 4 returns false and 3 is saved.
    if (!vyhra || pocetKroku >= Promeny.Rekord())
        return false;
    Promeny.UlozRekord(pocetKroku);
    return true;
}

} // namespace games
