#pragma once
// Where the program keeps its own folders (logs, languages, sessions, the embedded
// database): one data folder per installation, chosen by the environment.

#include <QString>

// The program's data folder: $ORVANTA_HOME when set, else the XDG data folder
// (~/.local/share/vendrix; without HOME the home of the user's account entry, and
// an error when there is none). No trailing separator; the folder may not exist yet.
QString VendrixDataFolder();

// Creates Path and every missing folder above it readable by their owner only
// (0700); folders that exist keep their modes. False when it could not.
bool MakePrivateFolder(const QString& Path);
// Creates an empty file readable by its owner only (0600) unless one exists, so a
// program that creates it later (an embedded database) keeps that mode. False when
// it could not.
bool MakePrivateFile(const QString& FileName);
