// The settings window as the user object opens it: the window layer installs it, and it is shown modally
// for one user, whose settings it reads and writes.
#pragma once

class C_User;

class OknoNastaveni {
public:
    virtual ~OknoNastaveni() = default;
    virtual void Zobraz(C_User& uzivatel) = 0;
};
