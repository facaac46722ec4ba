// The program-wide services that model and engine code reach the outside world through. The program
// installs the real ones at start-up; a test installs fakes with ScopedServices.
#pragma once

class QString;

namespace platform {

class Clock;
class RandomSource;
class MessageBoxes;
class ProgramEnd;
class Shell;
class SoundPlayer;

struct Services {
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    MessageBoxes* messages = nullptr;
    ProgramEnd* end = nullptr;
    Shell* shell = nullptr;
    SoundPlayer* sound = nullptr;
};

// The installed services. Each member is set before it is used; the real program sets all of them first.
Services& services();

Clock& clock();
RandomSource& random();
MessageBoxes& messages();
// Shows the text with the information icon and an OK button.
void inform(const QString& text);
Shell& shell();
SoundPlayer& sound();
[[noreturn]] void endProgram(int exitCode = 0);

// Installs other services for the life of the object and puts the earlier ones back afterwards.
class ScopedServices {
public:
    explicit ScopedServices(const Services& replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services m_saved;
};

} // namespace platform
