#include "skin_sizes.h"

#include <QRegularExpression>
#include <utility>
#include <vector>

namespace skinart {

namespace {

struct Pravidlo {
    const char* vzor; // a regular expression over the whole name
    QSize velikost;
};

// The page background covers a 2560 x 1440 screen; the dialog background is as large as the largest dialog
// that shows it (8430 x 5820 twips) and tiles beyond. The tool-bar strip is the same colour across its
// width, so a narrow piece tiles without a seam, and as tall as the statistics chart and the board that
// also lie on it; edge pieces are 92 px, the tool bar's 1380 twips.
const Pravidlo kPravidla[] = {
    {R"(pozadi\.bmp)", kVelikostPozadi},
    {R"(pozadismall\.bmp)", {562, 388}},
    {R"(but[NAD]\.jpg)", {105, 41}},
    {R"(opakovatm?\.bmp)", {16, 16}},
    {R"(sound[bma]\.jpg)", {20, 20}},
    {R"(prog(Dobre|Spatne|Nevyzkouseno)\.jpg)", {16, 7}},
    {R"(progUroven\.jpg)", {67, 7}},
    {R"(ico\\(spravne|spatne)\.gif)", {32, 32}},
    {R"(ico\\(cup\.sport|hangman1|hangman2)\.gif)", {64, 64}},
    {R"(ico\\.*)", {16, 16}},
    {R"(toolbar\\ribPoz\.bmp)", {128, 720}},
    {R"(toolbar\\rib[LP]\.bmp)", {12, 92}},
    {R"(toolbar\\rib[NAd]\.bmp)", {55, 53}},
    {R"(toolbar\\logo\.bmp)", {176, 92}},
    {R"(toolbar\\(MenuBackGround|menuactive|MenuButton|MenuButtonActive)\.bmp)", {100, 25}},
    {R"(toolico\\toolm?\d+\.bmp)", {32, 32}},
    {R"(level\\.t\.gif)", {48, 16}},
    {R"(level\\\dm?\.bmp)", {16, 16}},
    {R"(select\\[NAD][LSP][HSD]\.jpg)", {8, 8}},
    {R"(scroll\\p[nd][nad]\.bmp)", {17, 17}},
    {R"(scroll\\psn\.bmp)", {17, 17}},
    {R"(scroll\\ppp[nad]\.bmp)", {17, 16}},
    {R"(scroll\\pp[nd][nad]\.bmp)", {17, 6}},
    {R"(scroll\\pps[nad]\.bmp)", {17, 10}},
    {R"(games\\[nawrg]\.bmp)", {41, 41}},
    {R"(games\\(wb|mm|wi|hm|xw)\.bmp)", {800, 600}},
    {R"(games\\(mmg|wig|hmg|xwg)\.bmp)", {1280, 800}},
    {R"(games\\hang(cross|flower)\.bmp)", {20, 20}},
    {R"(games\\xwl\.bmp)", {249, 369}},
    {R"(woldico\\ico\d\.jpg)", {16, 16}},
};

// The rules' patterns, compiled once for all the files asked about.
const std::vector<std::pair<QRegularExpression, QSize>>& pravidla() {
    static const std::vector<std::pair<QRegularExpression, QSize>> zkompilovana = [] {
        std::vector<std::pair<QRegularExpression, QSize>> result;
        for (const auto& pravidlo : kPravidla)
            result.emplace_back(
                QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pravidlo.vzor))),
                pravidlo.velikost);
        return result;
    }();
    return zkompilovana;
}

} // namespace

QSize velikostSouboru(const QString& soubor) {
    for (const auto& [vzor, velikost] : pravidla()) {
        if (vzor.match(soubor).hasMatch())
            return velikost;
    }
    return {};
}

} // namespace skinart
