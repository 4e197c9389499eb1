#pragma once
// The main window's environment numbers are the kinds of child windows, which the
// report windows below the shell also name.

#include "types/ChosenChildFormType.h"
