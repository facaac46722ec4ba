// One walk over a transcription in the code notation, shared by the renderer and the transcription field:
// which picture each character gets, where it goes and how far the row then reaches. The two differ only in
// what a space, "!" and "/" do.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace vyslovnost {

// Every glyph is this high; callers centre a row on a line by subtracting half of it.
inline constexpr double kVyskaRadkuTwips = 195;

struct PravidlaRadku {
    bool vykricnikMaGlyf = true; // "!" draws the secondary stress, or is skipped like an unknown character
    QImage mezera;               // drawn for a space; null draws nothing
    double posunMezery = 90;     // twips a space advances
    QImage lomitko;              // drawn for "/"; null skips "/" like an unknown character
};

// Walks `text` (already in NFC) from `x` and hands each picture with its left edge to `kresli`, which may be
// empty when only the width is wanted. Returns the x after the last character.
double projdiRadek(const QString& text, double x, const PravidlaRadku& pravidla,
                   const std::function<void(const QImage&, double)>& kresli);

} // namespace vyslovnost
