/*
 * Turns tool numbers, picture names and levels into finished icons, and paints the backgrounds,
 * logo and program icon. Most icons follow one path: a table or a name test picks a glyph and a
 * colour, and kresliGlyf fits the glyph into a box, so the icon font must be loaded first.
 * artNastroje and artPary return transparent art meant for a mask pair and ikonaProgramu keeps its
 * own alpha, while the other pictures are opaque. File names are compared exactly, with their
 * backslash and letter case.
 */
#include "art_icons.h"

#include "art_common.h"
#include "art_frames.h"
#include "palette.h"

#include <QHash>
#include <QLinearGradient>
#include <QRadialGradient>

namespace skinart {

namespace {

// Icon-font code points (the font keeps its own names: filter, tag, pencil-square-o, ...).
constexpr char16_t kNeutral = 0xF10C; // circle-o

// One row of the table below, found by its number and not by its position, so the numbers may have
// gaps: 6, 18, 30 and 36 have no row.
struct Nastroj {
    int cislo;
    char16_t glyf;
    int barva; // 0 accent, 1 wrong, 2 right, 3 ink
};

// One icon for each tool by the meaning its tooltip gives.
const Nastroj kNastroje[] = {
    {1, 0xF0B0, 0},  {2, 0xF02B, 0},  {3, 0xF02C, 0},  {4, 0xF044, 0},  {5, 0xF0FE, 0},  {7, 0xF1DE, 0},
    {8, 0xF021, 0},  {9, 0xF2C2, 0},  {10, 0xF02F, 3}, {11, 0xF15D, 0}, {12, 0xF080, 0}, {13, 0xF071, 1},
    {14, 0xF017, 0}, {15, 0xF073, 0}, {16, 0xF067, 2}, {17, 0xF040, 0}, {19, 0xF056, 1}, {20, 0xF044, 0},
    {21, 0xF093, 0}, {22, 0xF0AC, 0}, {23, 0xF015, 0}, {24, 0xF055, 2}, {25, 0xF0F6, 0}, {26, 0xF060, 3},
    {27, 0xF00D, 1}, {28, 0xF11E, 3}, {29, 0xF0EC, 0}, {31, 0xF019, 0}, {32, 0xF1F8, 1}, {33, 0xF00A, 0},
    {34, 0xF183, 3}, {35, 0xF028, 0}, {37, 0xF11C, 0}, {38, 0xF04B, 2}, {39, 0xF04B, 2}, {40, 0xF04B, 2},
    {41, 0xF04B, 2}, {42, 0xF0AC, 0}, {43, 0xF002, 0}, {44, 0xF0EC, 0}, {45, 0xF009, 0}, {46, 0xF08B, 3},
    {47, 0xF074, 0}, {48, 0xF0C1, 0}, {49, 0xF02D, 0}, {50, 0xF056, 1}, {51, 0xF055, 2}, {52, 0xF002, 0},
    {53, 0xF06E, 0}, {54, 0xF055, 2}, {55, 0xF046, 0}, {56, 0xF0E8, 0}, {57, 0xF040, 0}, {58, 0xF07C, 0},
    {59, 0xF1F8, 1},
};

// Resolves the colour index of a table row; 0 and any number not listed give the dark accent.
QColor barvaNastroje(int barva) {
    switch (barva) {
    case 1:
        return kBad;
    case 2:
        return kGood;
    case 3:
        return kInk;
    default:
        return kAccentDark;
    }
}

const QHash<QString, char16_t>& glyfyStranek() {
    // Built once, on the first call. A name that is missing here is no error, because the caller
    // supplies the neutral circle as the default.
    static const QHash<QString, char16_t> glyfy = {
        {QStringLiteral("ico\\cog.bmp"), 0xF013},
        {QStringLiteral("ico\\eye.bmp"), 0xF06E},
        {QStringLiteral("ico\\palette.bmp"), 0xF1FC},
        {QStringLiteral("ico\\star.bmp"), 0xF005},
        {QStringLiteral("ico\\user.bmp"), 0xF007},
        {QStringLiteral("ico\\world.bmp"), 0xF0AC},
        {QStringLiteral("ico\\accept.bmp"), 0xF2DB},
        {QStringLiteral("ico\\predvyhodnocenim.bmp"), 0xF0AE},
        {QStringLiteral("ico\\povyhodnoceni.bmp"), 0xF080},
        {QStringLiteral("ico\\zpusobzkouseni.bmp"), 0xF19D},
        {QStringLiteral("ico\\zpusobodpovedi.bmp"), 0xF11C},
        {QStringLiteral("ico\\cas.bmp"), 0xF017},
        {QStringLiteral("ico\\popis.bmp"), 0xF15C},
        {QStringLiteral("ico\\pamet.bmp"), 0xF1DA},
        {QStringLiteral("ico\\napoveda.bmp"), 0xF059},
        {QStringLiteral("ico\\pic.jpg"), 0xF03E},
        {QStringLiteral("ico\\sound.jpg"), 0xF028},
    };
    return glyfy;
}

// Word levels 1 to 6 in a calm ramp from green through blue to violet.
QColor barvaUrovne(int uroven) {
    static const QColor barvy[] = {QColor(0x5D, 0xB4, 0x8A), QColor(0x3F, 0xA3, 0xA0),
                                   QColor(0x3E, 0x8F, 0xC4), QColor(0x3E, 0x6E, 0xB2),
                                   QColor(0x5B, 0x64, 0xB8), QColor(0x7A, 0x55, 0xA8)};
    // The clamp keeps the index inside the six colours: level 0 takes the first and level 9 the
    // last.
    return barvy[std::clamp(uroven, 1, 6) - 1];
}

// A filled circle with a white glyph on it: the marks of right, wrong and due.
QImage odznak(QSize velikost, const QColor& barva, char16_t glyf, qreal podil) {
    QImage art = pruhledne(velikost);
    QPainter p(&art);
    vyhlad(p);
    p.setPen(Qt::NoPen);
    p.setBrush(barva);
    // The half pixel on each side keeps the smoothed rim of the circle inside the picture.
    const QRectF kruh(0.5, 0.5, velikost.width() - 1, velikost.height() - 1);
    p.drawEllipse(kruh);
    // podil is the share of the width left to the glyph. At 20 px and 0.62 the margin is 3.8 px,
    // which leaves a box of 11.4 px inside the 19 px circle. The same margin serves all sides, so
    // the pictures are expected to be about square.
    const qreal okraj = velikost.width() * (1 - podil) / 2;
    kresliGlyf(p, glyf, kruh.adjusted(okraj, okraj, -okraj, -okraj), Qt::white);
    return art;
}

// okraj is a margin in pixels on every side: 16 x 16 with a margin of 1 gives the glyph a box of
// 14 x 14. The picture has to be larger than twice the margin.
QImage glyfNaBile(char16_t glyf, QSize velikost, const QColor& barva, qreal okraj) {
    QImage image = platno(velikost, kFrameCentre);
    QPainter p(&image);
    kresliGlyf(p, glyf, QRectF(okraj, okraj, velikost.width() - 2 * okraj, velikost.height() - 2 * okraj),
               barva);
    return image;
}

void kresliKvet(QPainter& p, QSize velikost) {
    vyhlad(p);
    const QPointF stred(velikost.width() / 2.0, velikost.height() / 2.0);
    const qreal r = velikost.width() / 4.2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0x7E, 0xA1));
    for (int i = 0; i < 5; ++i) {
        // Five petals stand 72 degrees apart; the quarter turn taken off puts the first one
        // straight up, as y grows downwards. In a picture 42 px wide the petals have a radius of
        // 10 and centres 11.5 px from the middle, so neighbours overlap.
        const qreal uhel = i * 2 * M_PI / 5 - M_PI / 2;
        p.drawEllipse(stred + QPointF(std::cos(uhel), std::sin(uhel)) * r * 1.15, r, r);
    }
    // The centre is drawn last because it has to cover the inner ends of the petals.
    p.setBrush(kDue);
    p.drawEllipse(stred, r * 0.8, r * 0.8);
}

} // namespace

QImage artNastroje(int cislo, QSize velikost) {
    QImage art = pruhledne(velikost);
    QPainter p(&art);
    for (const auto& nastroj : kNastroje)
        if (nastroj.cislo == cislo) {
            kresliGlyf(p, nastroj.glyf, QRectF(3, 3, velikost.width() - 6, velikost.height() - 6),
                       barvaNastroje(nastroj.barva));
            return art;
        }
    // A number without a row still gets a picture: a small soft circle with margins of 10 px
    // instead of 3, so it is clearly smaller than a real tool icon.
    kresliGlyf(p, kNeutral, QRectF(10, 10, velikost.width() - 20, velikost.height() - 20), kInkSoft);
    return art;
}

QImage artPary(const QString& soubor, QSize velikost) {
    // The ring has no fill, so its inside stays transparent and becomes white in the mask, like
    // the area outside it. The 2 px pen on a path 2 px from the edge covers the band from 1 to 3
    // px.
    if (soubor == QLatin1String("ico\\tady.bmp")) {
        QImage art = pruhledne(velikost);
        QPainter p(&art);
        vyhlad(p);
        p.setPen(QPen(kInkSoft, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, velikost.width() - 4, velikost.height() - 4));
        return art;
    }
    if (soubor == QLatin1String("ico\\spravne.bmp"))
        return odznak(velikost, kGood, 0xF00C, 0.62);
    if (soubor == QLatin1String("ico\\spatne.bmp"))
        return odznak(velikost, kBad, 0xF00D, 0.55);
    if (soubor == QLatin1String("opakovat.bmp"))
        return odznak(velikost, kDue, 0xF021, 0.66);
    if (soubor == QLatin1String("soundb.jpg") || soubor == QLatin1String("sounda.jpg")) {
        QImage art = pruhledne(velikost);
        QPainter p(&art);
        kresliGlyf(p, 0xF028, QRectF(1, 2, velikost.width() - 2, velikost.height() - 4),
                   soubor == QLatin1String("sounda.jpg") ? kAccent : kInk);
        return art;
    }
    // The small level pictures: a rounded square in the level's colour with its number.
    const int uroven = soubor.mid(6, 1).toInt();
    QImage art = pruhledne(velikost);
    QPainter p(&art);
    vyhlad(p);
    p.setPen(Qt::NoPen);
    p.setBrush(barvaUrovne(uroven));
    p.drawRoundedRect(QRectF(0.5, 0.5, velikost.width() - 1, velikost.height() - 1), 4, 4);
    QFont pismo(QStringLiteral("Liberation Sans"));
    // The digit has a fixed height and does not follow velikost, so it suits small pictures only.
    pismo.setPixelSize(12);
    pismo.setBold(true);
    p.setFont(pismo);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, velikost.width(), velikost.height()), Qt::AlignCenter, QString::number(uroven));
    return art;
}

QImage ikonaStranky(const QString& soubor, QSize velikost) {
    // Unknown names fall back to the neutral circle, so a new page picture needs a row in
    // glyfyStranek to get its own sign.
    const char16_t glyf = glyfyStranek().value(soubor, kNeutral);
    const QColor barva = soubor == QLatin1String("ico\\sound.jpg") ? kInkSoft : kAccentDark;
    return glyfNaBile(glyf, velikost, barva, 1);
}

QImage ikonaPoznamky(int cislo, QSize velikost) {
    struct Poznamka {
        char16_t glyf;
        QColor barva;
    };
    // The position in this list is the note's number, so reordering rows changes which icon a
    // number gets, and a new row also needs the upper limit of the clamp below raised.
    const Poznamka poznamky[] = {
        {0xF249, kInkSoft},
        {0xF005, kDue},
        {0xF071, kBad},
        {0xF059, kAccent},
        {0xF004, QColor(0xD9, 0x5C, 0x86)},
        {0xF024, kGood},
        {0xF0EB, kDue},
        {0xF02E, kAccentDark},
        {0xF164, kGood},
        {0xF075, kInkSoft},
    };
    // Numbers outside 0 to 9 take the nearest end of the list: -1 shows the first icon and 12 the
    // last.
    const Poznamka& poznamka = poznamky[std::clamp(cislo, 0, 9)];
    return glyfNaBile(poznamka.glyf, velikost, poznamka.barva, 1);
}

QImage odznakUrovne(int uroven, QSize velikost) {
    // Six rising bars; as many are filled as the level's number.
    QImage image = platno(velikost, kFrameCentre);
    QPainter p(&image);
    vyhlad(p);
    p.setPen(Qt::NoPen);
    // Each bar has a sixth of the width with 1 px free on both sides: 24 px gives steps of 4 and
    // bars 2 px wide. A width of 12 or less leaves nothing to draw.
    const qreal krok = velikost.width() / 6.0;
    for (int i = 0; i < 6; ++i) {
        // Heights rise evenly to one pixel below the full height: at 17 px the first bar gets 6
        // and the last 16.
        const qreal vyska = 4 + (velikost.height() - 5) * (i + 1) / 6.0;
        // All filled bars share the colour of the level itself, not one colour each. Level 0 fills
        // none, and a level above 6 fills all six in the last colour.
        p.setBrush(i < uroven ? barvaUrovne(uroven) : QColor(0xDD, 0xE3, 0xEA));
        p.drawRoundedRect(QRectF(i * krok + 1, velikost.height() - vyska, krok - 2, vyska - 0.5), 1.5, 1.5);
    }
    return image;
}

QImage obrazekHry(const QString& soubor, QSize velikost) {
    // Whole names are tested first; whatever is left is read as a game background by its letters
    // further down, so a new single picture has to be handled before that point. The badges have
    // transparent corners and are therefore laid on the frame colour.
    if (soubor == QLatin1String("ico\\spravne.gif"))
        return naPodklad(odznak(velikost, kGood, 0xF00C, 0.6), kFrameCentre);
    if (soubor == QLatin1String("ico\\spatne.gif"))
        return naPodklad(odznak(velikost, kBad, 0xF00D, 0.52), kFrameCentre);
    if (soubor == QLatin1String("ico\\cup.sport.gif"))
        return glyfNaBile(0xF091, velikost, kDue, 6);
    if (soubor == QLatin1String("ico\\hangman2.gif"))
        return glyfNaBile(0xF118, velikost, kGood, 6);
    if (soubor == QLatin1String("ico\\hangman1.gif"))
        return glyfNaBile(0xF119, velikost, kBad, 6);
    if (soubor == QLatin1String("games\\hangcross.bmp"))
        return glyfNaBile(0xF00D, velikost, kBad, 3);
    if (soubor == QLatin1String("games\\hangflower.bmp")) {
        QImage image = platno(velikost, kFrameCentre);
        QPainter p(&image);
        kresliKvet(p, velikost);
        return image;
    }
    if (soubor == QLatin1String("games\\xwl.bmp")) {
        QImage image = pozadi(velikost, true);
        QPainter p(&image);
        kresliRamecek(p, QRectF(4, 4, velikost.width() - 8, velikost.height() - 8), 10, kLine, 1,
                      kFrameCentre);
        return image;
    }
    // Settings and window backgrounds of the games: the ground with the game's sign, large and faint. A game
    // window is smaller than its picture and would show only a fragment of the sign at its corner, so a
    // window's picture (whose name ends in "g") has none.
    struct Hra {
        // The name is kept as UTF-8 bytes and decoded only when it is drawn.
        char16_t znak;
        const char* nazev;
    };
    static const QHash<QString, Hra> hry = {
        {QStringLiteral("wb"), {0xF009, "RazeDiverer"}},
        {QStringLiteral("mm"), {0xF0EC, "Metamorphosis"}},
        {QStringLiteral("wi"), {0xF002, "Zuvu'd er o Rizo?"}},
        {QStringLiteral("hm"), {0xF183, "Hangman"}},
        {QStringLiteral("xw"), {0xF00A, "X-Word"}},
    };
    QImage image = pozadi(velikost, true);
    QPainter p(&image);
    // The folder part "games\" is 6 characters long, so the key is the two letters after it:
    // games\wb.bmp gives "wb" and has its dot at index 8, while games\wbg.bmp has the "g" there
    // and skips the sign and title.
    const QString klic = soubor.mid(6, 2);
    // An unknown key still yields a background, with the neutral circle as its sign and an empty
    // title.
    const Hra hra = hry.value(klic, {kNeutral, ""});
    // A settings picture (not a game window's) is also the dialog's title: the sign and the game's name
    // in the band above the dialog's controls.
    if (soubor.mid(8, 1) == QLatin1String(".")) {
        // The faint sign is sized by the height alone: at 300 px its box is 126 wide and 113.4
        // high, starts at half the height and ends 24 px from the right edge. Alpha 22 of 255
        // keeps it barely visible.
        const qreal strana = velikost.height() * 0.42;
        QColor znak = kAccent;
        znak.setAlpha(22);
        kresliGlyf(p, hra.znak,
                   QRectF(velikost.width() - strana - velikost.height() * 0.08, velikost.height() * 0.5,
                          strana, strana * 0.9),
                   znak);
        vyhlad(p);
        // The title badge has a fixed place and size, whatever the picture's size; the inset of 11
        // leaves the glyph 30 px. Within this block the name hides the function odznak.
        const QRectF odznak(20, 22, 52, 52);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(odznak, 12, 12);
        kresliGlyf(p, hra.znak, odznak.adjusted(11, 11, -11, -11), Qt::white);
        QFont pismo(QStringLiteral("Liberation Sans"));
        pismo.setBold(true);
        pismo.setPixelSize(26);
        p.setFont(pismo);
        p.setPen(kInk);
        // The title starts at x = 86, 14 px after the badge. Its box is as wide as the whole
        // picture and runs past the right edge, so a long name is cut only by the picture itself.
        p.drawText(QRectF(odznak.right() + 14, odznak.top(), velikost.width(), odznak.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(hra.nazev));
    }
    return image;
}

QImage pozadi(QSize velikost, bool male) {
    QImage image = platno(velikost, kGroundLight);
    QPainter p(&image);
    vyhlad(p);
    // The gradient's axis leans: it ends at the bottom but only 30 % of the width across, so the
    // shading runs slightly diagonally. The small variant uses paler colours and weaker light.
    QLinearGradient prechod(0, 0, velikost.width() * 0.3, velikost.height());
    prechod.setColorAt(0, male ? QColor(0xF8, 0xFA, 0xFD) : kGroundLight);
    prechod.setColorAt(1, male ? QColor(0xEC, 0xF1, 0xF7) : kGroundDeep);
    p.fillRect(image.rect(), prechod);
    // Two wide, faint light pools keep large windows from looking flat.
    const QPointF stredy[] = {{velikost.width() * 0.85, velikost.height() * 0.15},
                              {velikost.width() * 0.1, velikost.height() * 0.95}};
    for (const QPointF& stred : stredy) {
        // The light fades from translucent to fully transparent white, so its rim leaves no edge.
        // At 800 x 600 the pools are centred on (680, 90) and (80, 570) with a radius of 420.
        QRadialGradient svetlo(stred, velikost.height() * 0.7);
        svetlo.setColorAt(0, QColor(255, 255, 255, male ? 70 : 110));
        svetlo.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(image.rect(), svetlo);
    }
    return image;
}

namespace {

// The program's mark: a white "T" on a rounded square of the accent colours, scaled to the square.
void kresliZnak(QPainter& p, const QRectF& znak) {
    QLinearGradient prechod(znak.topLeft(), znak.bottomRight());
    prechod.setColorAt(0, kAccent);
    prechod.setColorAt(1, kAccentDark);
    p.setPen(Qt::NoPen);
    p.setBrush(prechod);
    // Corners and letter are proportions of the square, so the mark keeps its shape at any size:
    // 36 px gives a corner radius of 9 and a letter of 24 px. The lower limit of 1 is needed
    // because Qt accepts only positive pixel sizes.
    p.drawRoundedRect(znak, znak.width() / 4, znak.height() / 4);
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setBold(true);
    pismo.setPixelSize(qMax(1, qRound(znak.height() * 2 / 3)));
    p.setFont(pismo);
    p.setPen(Qt::white);
    p.drawText(znak, Qt::AlignCenter, QStringLiteral("T"));
}

} // namespace

QImage logo(QSize velikost) {
    // The ground is the tool-bar strip itself, so the logo joins the bar without an edge if it
    // sits at the strip's top.
    QImage image = pasNastroju(velikost);
    QPainter p(&image);
    vyhlad(p);
    // The mark keeps its 36 px and is centred in height: at 60 px it starts at y = 12. The name
    // follows 10 px after it, at x = 56, and gets the rest of the width.
    const QRectF znak(10, (velikost.height() - 36) / 2.0, 36, 36);
    kresliZnak(p, znak);
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setBold(true);
    pismo.setPixelSize(20);
    p.setFont(pismo);
    p.setPen(kInk);
    p.drawText(QRectF(znak.right() + 10, 0, velikost.width() - znak.right() - 10, velikost.height()),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tarvenix"));
    return image;
}

QImage ikonaProgramu(int strana) {
    QImage image(strana, strana, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    vyhlad(p);
    // The theme's icons leave a narrow margin round their shape.
    const double okraj = strana / 16.0;
    kresliZnak(p, QRectF(okraj, okraj, strana - 2 * okraj, strana - 2 * okraj));
    return image;
}

QImage zastupce(QSize velikost) {
    QImage image = platno(velikost, kBadLight);
    QPainter p(&image);
    p.setPen(kBad);
    // A one-pixel outline covers one column and row more than the size passed to drawRect, so the
    // 1 taken off keeps the right and bottom lines inside the picture.
    p.drawRect(0, 0, velikost.width() - 1, velikost.height() - 1);
    kresliGlyf(p, 0xF128, QRectF(4, 3, velikost.width() - 8, velikost.height() - 6), kBad);
    return image;
}

} // namespace skinart
