#pragma once
// The embedded SQLite database that a workstation uses when no server is set up:
// where it lives and how it is opened (WAL journal, full sync, so that a till's
// journal survives a power cut).

#include "core/OrvantaException.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace vendrix {

// The embedded database file in the data folder.
QString DefaultEmbeddedDatabasePath();

// The engine's process-wide settings, applied once before the first SQLite
// connection of the process opens (SQLite refuses them afterwards): every path
// that opens one calls it first.
void ConfigureEmbeddedEngine();

// Opens (creating when missing) the SQLite database file under connectionName.
// created tells whether the file was new. Raises EOrvantaException on failure.
QSqlDatabase OpenEmbeddedDatabase(const QString& APath, const QString& AConnectionName, bool* ACreated = nullptr);

// An embedded database file that must not be opened: empty, not a SQLite file,
// or failing SQLite's quick check. Nothing was written to it.
class EDamagedDatabase : public EOrvantaException {
public:
    using EOrvantaException::EOrvantaException;
};

// The checks of an existing embedded database file before a start opens it. A
// file that is empty or lacks SQLite's header is refused outright (SQLite would
// take an empty file for a new database and write one into it). The quick check
// (PRAGMA quick_check, reading every page) runs when AAsked, when the last
// program to use the file did not end cleanly (it left its write-ahead log, and
// no other program of ours has the file open), and at the first start of a day
// (the day of the last sound check or of the creation is kept in
// "<file>-checked"), so that a damaged page is found by a read of the program's
// own before a sale meets it. AProgress hears what is done. Raises
// EDamagedDatabase; a file that does not exist passes.
void CheckEmbeddedDatabaseFile(const QString& APath, bool AAsked, const std::function<void(const QString&)>& AProgress);
// The file's creation is done: from now on an empty file is a damaged one.
void EmbeddedDatabaseCreated(const QString& APath);

} // namespace vendrix
