// What must hold of the settings file whatever its bytes, as the store reads and changes it: a value or a
// queue entry read is what the file's JSON holds, and a change reported as made reads back as made.
#pragma once

#include <QByteArray>
#include <QString>

namespace fuzzcheck {

// The empty text when the store reads and changes a file of these bytes soundly, else what went wrong.
// For the keys the JSON holds and the hand-off queue's key: value() is the key's text, queue() its text as
// one entry without an id or its list's entries; append and giveEachItsOwnId keep the values and their order
// and leave each entry an id of its own, or giveEachItsOwnId takes out the first entry without one; after a
// change that reports success (setValue, remove, append, removeEntry, giveEachItsOwnId) the changed key
// reads as written and every other key as before, and after one that fails every key reads as before.
QString ChybaNastaveni(const QByteArray& bajty);

} // namespace fuzzcheck
