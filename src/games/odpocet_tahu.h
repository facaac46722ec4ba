// The countdown of a timed game. It counts the ticks it is given, once a second, and never reads the time.
// A "RazeDiverer" turn shows the share before each second is taken: with a limit of n seconds the first
// tick shows 100 %, the n-th the last share, and the tick after it ends the turn. "Zuvu'd er o Rizo?"
// shows the share after it: the first tick shows (n - 1) / n, the n-th 0 %, and the tick after it ends.
#pragma once

#include <cstdint>

namespace games {

class OdpocetTahu {
public:
    enum class Krok { Nic, Procenta, KonecTahu };
    enum class Podil { PredKrokem, PoKroku };

    explicit OdpocetTahu(Podil podil = Podil::PredKrokem) : m_podil(podil) {}

    // Starts a turn of the given seconds; 0 or less runs no countdown.
    void Spust(int16_t limit);
    void Zastav() { m_bezi = false; }
    bool bezi() const { return m_bezi; }
    // The share of the time left that the last tick showed, 0 to 100.
    int16_t Procenta() const { return m_procenta; }
    int32_t zbyva() const { return m_zbyva; }

    // One second: Procenta with the new share, KonecTahu when the time is up (the countdown then stops),
    // Nic while it is not running.
    Krok Tick();

private:
    Podil m_podil;
    bool m_bezi = false;
    int32_t m_limit = 0;
    int32_t m_zbyva = 0;
    int16_t m_procenta = 0;
};

} // namespace games
