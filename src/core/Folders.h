#pragma once
// Where the program keeps its own folders (logs, languages, sessions, the embedded
// database): one data folder per installation, chosen by the environment.

#include <QString>

// The program's data folder: $ORVANTA_HOME when set, else the XDG data folder
// (~/.local/share/vendrix). No trailing separator; the folder may not exist yet.
QString VendrixDataFolder();
