/*
 * Hands out the installed services from one static table, whose pointers the accessors assert and
 * then dereference. Nested ScopedServices must end in reverse order, as each puts back the whole
 * table it found.
 */
#include "platform/services.h"

#include "platform/message_box.h"
#include "platform/program_end.h"

#include <cassert>

namespace platform {

Services& services() {
    static Services installed;
    return installed;
}

Clock& clock() {
    assert(services().clock);
    return *services().clock;
}

RandomSource& random() {
    assert(services().random);
    return *services().random;
}

MessageBoxes& messages() {
    assert(services().messages);
    return *services().messages;
}

void inform(const QString& text) {
    messages().show({text, MsgIcon::Information, MsgButtons::Ok, {}});
}

Shell& shell() {
    assert(services().shell);
    return *services().shell;
}

SoundPlayer& sound() {
    assert(services().sound);
    return *services().sound;
}

void endProgram(int exitCode) {
    // Ending works with no end service installed: a ProcessEnd made on the spot takes the exit
    // code instead.
    if (services().end)
        services().end->end(exitCode);
    ProcessEnd().end(exitCode);
}

ScopedServices::ScopedServices(const Services& replacement) : m_saved(services()) {
    services() = replacement;
}

ScopedServices::~ScopedServices() {
    services() = m_saved;
}

} // namespace platform
