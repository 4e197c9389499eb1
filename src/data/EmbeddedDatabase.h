#pragma once
// The embedded SQLite database that a workstation uses when no server is set up:
// where it lives and how it is opened (WAL journal, full sync, so that a till's
// journal survives a power cut).

#include <QSqlDatabase>
#include <QString>

// The embedded database file in the data folder.
QString DefaultEmbeddedDatabasePath();

// Opens (creating when missing) the SQLite database file under connectionName.
// created tells whether the file was new. Raises EOrvantaException on failure.
QSqlDatabase OpenEmbeddedDatabase(const QString& path, const QString& connectionName, bool* created = nullptr);
