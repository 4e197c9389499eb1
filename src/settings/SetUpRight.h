#pragma once
// The rights of the set-up windows. A set-up window's controller asks for its
// right when it loads and again when it saves, so a window opened by any road
// (a menu, another window, a tool) neither shows nor writes without it. Nobody
// signed in is the program's own start and its tools, as for the settings that
// need the hotel set-up right.

#include <QString>

namespace vendrix {

enum TSetUpRight {
    srHotelSetUp, // the right to work in the hotel set-up module (or the master login)
    srMasterLogin // the master login only
};

// Empty when the signed-in user holds ARight or nobody is signed in; otherwise
// what the user is told: the system's refusal and the right that is missing.
QString SetUpRefusal(TSetUpRight ARight);
// Raises the refusal (the text alone, no class or method before it).
void CheckSetUpRight(TSetUpRight ARight);

} // namespace vendrix
