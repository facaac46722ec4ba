// The skin format: the file of every picture of a skin folder, relative to the folder, with a backslash between
// folders as skin authors write them. The skin loads by this table and the default skin's generator
// writes by it.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace skin {

// The pictures that stand alone, in the order they load.
enum class Obrazek {
    ButtonWN,
    ButtonWD,
    ButtonWA,
    Pozadi,
    PozadiSmall,
    Nic,
    NicMask,
    Dobre,
    DobreMask,
    Spatne,
    SpatneMask,
    DobreBM,
    SpatnebBM,
    IcoPicture,
    IcoSound,
    IcoOpakovat,
    IcoOpakovatMask,
    IcoSoundB,
    IcoSoundM,
    IcoSoundA,
    IcoCog,
    IcoEye,
    IcoPalette,
    IcoStar,
    IcoUser,
    IcoWorld,
    IcoMemory,
    IcoPredVyhodnocenim,
    IcoPoVyhodnoceni,
    IcoZpusobZkouseni,
    IcoZpusobOdpovedi,
    IcoCas,
    IcoPopis,
    IcoPamet,
    IcoNapoveda,
    OtazkovacIcoCup,
    OtazkovacIcoSibeniceVitezstvi,
    OtazkovacIcoSibeniceProhra,
    RibbonPozadi,
    RibbonLeft,
    RibbonRight,
    RibbonButtonN,
    RibbonButtonA,
    RibbonButtonD,
    RibbonLogo,
    MenuBackGround,
    MenuActive,
    MenuButton,
    MenuButtonActive,
    RibbonStatProgR,
    RibbonStatProgW,
    RibbonStatProgN,
    RibbonStatProgL,
    ScrollUpN,
    ScrollUpD,
    ScrollUpA,
    ScrollDownN,
    ScrollDownA,
    ScrollDownD,
    ScrollSliderBackgroundN,
    ScrollSliderBackgroundD,
    ScrollSliderBackgroundA,
    ScrollBackground,
    ScrollSliderCenterN,
    ScrollSliderCenterA,
    ScrollSliderCenterD,
    ScrollSliderUpN,
    ScrollSliderUpA,
    ScrollSliderUpD,
    ScrollSliderDownN,
    ScrollSliderDownA,
    ScrollSliderDownD,
    GameBN,
    GameBA,
    GameBW,
    GameBR,
    GameBE,
    GameRazeDiverer,
    GameMetamorphis,
    GameMetamorpisGame,
    GameWhatIsInTheWord,
    GameWhatIsInTheWordGame,
    GameHangMan,
    GameHangManGame,
    GameHangmanCross,
    GameHangmanFlower,
    GameXWord,
    GameXWordGame,
    GameXWordLegend,
    Count
};

struct SamostatnyObrazek {
    Obrazek obrazek;
    const char* clen; // the getter's name
    const char* soubor;
};

extern const std::array<SamostatnyObrazek, static_cast<int>(Obrazek::Count)> kSamostatneObrazky;

// The seven picture tables: how many slots each has and the file of each filled slot (empty: no file).
enum class Tabulka {
    Uroven,
    UrovenSmall,
    UrovenSmallMask,
    RibbonButtonObr,
    RibbonButtonObrM,
    PrehledObr,
    IcoSlovicko
};
inline constexpr std::array<Tabulka, 7> kTabulky = {
    Tabulka::Uroven,           Tabulka::UrovenSmall, Tabulka::UrovenSmallMask, Tabulka::RibbonButtonObr,
    Tabulka::RibbonButtonObrM, Tabulka::PrehledObr,  Tabulka::IcoSlovicko};
int pocetSlotu(Tabulka tabulka);
QString souborSlotu(Tabulka tabulka, int index);
const char* nazevTabulky(Tabulka tabulka);

// The mask of a picture file that has one, or an empty text ("soundb.jpg" -> "soundm.jpg").
QString souborMasky(const QString& soubor);
// Whether a file is the mask of a pair.
bool jeMaska(const QString& soubor);

// Every file of a skin folder: 284 names.
QStringList vsechnySouborySkinu();

} // namespace skin
