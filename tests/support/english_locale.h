// Qt's default locale set for the life of the object, as a system set to that locale would have it; the
// locale before it comes back at the end, so the next test of the same process meets what it expects.
#pragma once

#include <QLocale>

namespace testsupport {

class ProstrediSystemu {
public:
    explicit ProstrediSystemu(const QLocale& prostredi) { QLocale::setDefault(prostredi); }
    ~ProstrediSystemu() { QLocale::setDefault(m_predtim); }
    ProstrediSystemu(const ProstrediSystemu&) = delete;
    ProstrediSystemu& operator=(const ProstrediSystemu&) = delete;

private:
    const QLocale m_predtim;
};

// A system set to American English: a text formatted in the default locale instead of the program's Czech
// one shows in English form ("3/1/26").
class AnglickeProstredi : public ProstrediSystemu {
public:
    AnglickeProstredi() : ProstrediSystemu(QLocale(QLocale::English, QLocale::UnitedStates)) {}
};

} // namespace testsupport
