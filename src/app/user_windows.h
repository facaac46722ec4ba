// The user windows that start-up and the page menu open: the login and the settings window. They live
// with the users' code; the program installs them before start-up, and a test installs its own.
#pragma once

namespace app {

struct UserWindows {
    virtual ~UserWindows() = default;
    // The login of a start without a quick login: the automatic login of the one user, else the login
    // window, modal. True when a user is logged into the program-wide user.
    virtual bool ShowLogin() = 0;
    // The settings window, modal, over the current page.
    virtual void ShowSettings() = 0;
};

// Installs the user windows; nullptr removes them. Without them nobody can log in, and the settings
// item of the page menu does nothing.
void setUserWindows(UserWindows* windows);
UserWindows* userWindows();

} // namespace app
