#pragma once
// A statement whose byte arrays reach the server as they are, for statements
// that store large blobs: on PostgreSQL through libpq, the byte arrays as binary
// values and the others as text, where Qt's driver writes a byte array into the
// statement's text as escaped hex in a UTF-16 string, several times its size in
// memory; elsewhere bound through the driver.

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace vendrix {

class TDbState;
class TSqlParams;

// Runs ASql once on AState with the named values AParams (":name"). AFirst, when
// given, receives the first column of the first row (a RETURNING) or stays
// invalid. Returns the rows touched; a failure raises EDbError with the engine's
// code.
int ExecWithBytes(TDbState* AState, const QString& ASql, const TSqlParams& AParams, QVariant* AFirst = nullptr);

// A value as PostgreSQL reads its text form; a null text for NULL.
QByteArray PostgresText(const QVariant& AValue);

} // namespace vendrix
