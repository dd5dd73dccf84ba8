#pragma once
// The start-up instances of the 83 window classes.

namespace app {

// Enters the pickers between areas: the patient, price-list and drug pickers, then what
// each caller area's tags fill (families/pickertargets.h).
void registerPickers();

// Enters the pickers (registerPickers), then creates one instance of every window class in
// the fixed order, the login window first; none becomes visible, and no file is read or
// written.
void createStartupWindows();

// The program's start: every start-up instance created, then the login window shown.
void startUp();

// How many window classes the program has.
constexpr int kWindowClasses = 83;

}  // namespace app
