// The typed-pronunciation conversion of the word editor and the new word dialog: what the user types as a
// pronunciation ("thaenk") becomes the code string that the pronunciation renderer draws ("ť@ňk").
#pragma once

#include <QString>

QString PrevedVyslovnost(const QString& typed);
