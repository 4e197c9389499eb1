#pragma once
// What the output rules add to the program: a terminal row merged into another
// takes its output rules along.

namespace vendrix {

void RegisterOutput();

} // namespace vendrix
