// "Nastavení paměti": a developer window with five sliders for the memory-model constants of the running
// test. "Uložit" writes them into the running test only; nothing is saved, and closing it any other way
// changes nothing. A value outside a slider's range shows held to the range, and a slider that was not
// moved gives back the running test's own value.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class C_zkouseni;
class QLabel;

namespace windows {

class PosuvnikNastaveni;

class frmNastaveniZkouseniPamet : public QDialog {
    Q_OBJECT
public:
    explicit frmNastaveniZkouseniPamet(C_zkouseni& zkouseni, QWidget* parent = nullptr);

    // The sliders top to bottom: "míra náhody", "přírůstek pro STM", "přírůstek pro MTM", "vliv LTM",
    // "potlačení opakování: ".
    static constexpr int kPocet = 5;
    PosuvnikNastaveni& posuvnik(int i) { return *m_radky[static_cast<size_t>(i)].posuvnik; }
    QLabel& hodnota(int i) { return *m_radky[static_cast<size_t>(i)].hodnota; }

private:
    struct Radek {
        PosuvnikNastaveni* posuvnik = nullptr;
        QLabel* hodnota = nullptr;
    };

    void NacistPamet();
    void UlozitPamet();

    C_zkouseni& m_zkouseni;
    std::array<Radek, kPocet> m_radky;
};

// Shows the window modally for the running test.
void NastaveniPameti(C_zkouseni& zkouseni);

} // namespace windows
