// The online word update and version check as the settings window runs them. The data-exchange layer
// installs the real service; while none is installed the service counts as unreachable.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class AktualizaceSlovniku {
public:
    // Where the update reports its progress: the running counter, the status line, the total, and the
    // first word of every page it stores (id, English text, part of speech, level). Without the word's
    // output the run is a silent one (the database reset's), and no word is shown.
    struct Vystupy {
        std::function<void(const QString&)> pocet;
        std::function<void(const QString&)> prubeh;
        std::function<void(const QString&)> celkem;
        std::function<void(const QString&, const QString&, int32_t, int32_t)> slovicko;
    };

    // Why the last probe, count or run failed: no server took the request; a server took it, but gave no
    // answer in time, an error status, a reply too long, too slow or cut short, or something that is no
    // count or page; the pages came not whole (one cut short where no length was declared, or fewer words
    // than the service announced); or a word, its check or the stamp could not be stored (a full disk, a
    // lock, a folder that cannot be written).
    enum class Selhani { Nepripojeno, ChybaSluzby, Neuplna, PlnyDisk, Zamceno, BezZapisu };

    virtual ~AktualizaceSlovniku() = default;
    // True when the service answers with a number.
    virtual bool JeSluzbaDostupna() = 0;
    // Announces a newer program version with its own question.
    virtual void ZkontrolujVerzi() = 0;
    // The number of words changed since setting 11 (since 0 with -1); nothing when the service could not
    // be asked or did not answer with a number.
    virtual std::optional<int32_t> PocetAktualizaci(int16_t od) = 0;
    virtual Selhani PosledniSelhani() const { return Selhani::Nepripojeno; }
    // Fetches and stores the changed words since setting 11 (since 0 with -1), then checks the media
    // flags and level weights of all words, and only then stores the new stamp; a run that failed before
    // it stored a word checks nothing. True when every page was received whole and stored, and the words
    // checked. A run that fails keeps the words stored before (each is whole, and a later run writes them
    // again) and says why in PosledniSelhani; it shows no message of its own.
    virtual bool AktualizujSlovicka(int16_t od, const Vystupy& vystupy) = 0;
};

// The installed service, null when none is.
AktualizaceSlovniku* aktualizaceSlovniku();
// Installs the service (none with nullptr) and returns the one installed before.
AktualizaceSlovniku* nastavAktualizaciSlovniku(AktualizaceSlovniku* sluzba);
