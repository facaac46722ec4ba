// The word items of a lesson exchange file (.LTX) as plain data: the parser that both the reader and the
// fuzz target use. It trusts nothing in the text: an item it cannot read is left out, numbers that are not
// whole numbers read 0, and a word keeps at most 11 forms and 11 sentences.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace exchange {

// The writer gives ids to shipped words only, all below 1000000.
inline constexpr int32_t kNejvyssiIdLTX = 999999;
// A word holds forms 0 to 10 and sentences 0 to 10.
inline constexpr int kNejvicTvaruLTX = 11;

struct TvarLTX {
    QString tvar;
    int16_t typ = 0;
    QString vyslovnost;
    QString zvuk;
    QString popis;
};

struct VetaLTX {
    QString veta;
    QString preklad;
};

// An item names a shipped word by its id (IdSlova above 0, nothing else read) or carries a user's word.
struct PolozkaLTX {
    int32_t IdSlova = 0;
    QString slovo, popis, vysvetleni, vyslovnost, obrazek, zvuk;
    int16_t slovniDruh = 0, uroven = 0, anglictina = 0, forma = 0;
    QList<TvarLTX> tvary;
    QList<VetaLTX> vety;
};

// The texts from each "<tag>" to the next "</tag>", in order; an opening tag without its closing one ends
// the list.
QList<QString> Bloky(const QString& text, const QString& tag);
// Every item of the file that can be imported, in the file's order.
QList<PolozkaLTX> RozeberLTX(const QString& text);
// True when an "<item>" opens after the last "</item>" (or in a file without any), or the text ends inside
// such an opening tag: the file was cut short inside that item, and the items before it are not the whole
// lesson.
bool UseknutyLTX(const QString& text);

} // namespace exchange
