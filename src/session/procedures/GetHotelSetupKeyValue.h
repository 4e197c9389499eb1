#pragma once
// The database function GetHotelSetupKeyValue(SearchKey, CustomerNumber): the
// value a hotel sees for a setting, that is the hotel's own value, else the global
// value, else NULL (no HotelSetup row, or neither value stored). A customer number
// below 1 asks for the global value. Search keys compare without regard to case.
// PostgreSQL keeps the function in the database; SQLite gets it on every connection
// that opens once RegisterGetHotelSetupKeyValueHook has run.

#include <QSqlDatabase>
#include <QString>

class TDbState;

// Registers the function with SQLite connections opened from now on (once per
// process; later calls do nothing).
void RegisterGetHotelSetupKeyValueHook();
// Registers the function on one open SQLite connection; raises when it cannot.
void RegisterGetHotelSetupKeyValue(QSqlDatabase& ADatabase);
// Registers the function on an open SQLite connection unless it is there already
// (a connection opened before the hook was registered); nothing on PostgreSQL.
void EnsureGetHotelSetupKeyValue(QSqlDatabase& ADatabase);
// Makes the function available on the state's database: created (or replaced) in
// PostgreSQL, registered on the state's connection in SQLite.
void InstallGetHotelSetupKeyValue(TDbState& AState);
// The PostgreSQL definition.
QString GetHotelSetupKeyValuePostgresSQL();
