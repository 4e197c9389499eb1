#pragma once
// The operations on users' mail signatures that the signature editor and the mail
// code use. A mail of a type gets the user's signature of that type in the body
// format, else his first one by type (the general signature). Writes that take a
// state join the caller's unit of work; the all-users operations run a unit of
// their own and roll it back whole on failure.

#include "messaging/SignatureFX.h"

#include <QList>
#include <QString>

namespace vendrix {

class TDbState;

namespace TPersonnelSignatureMX {

// A new signature linked to the user; its id.
int AddSignature(TDbState* AState, int AUserIDNumber, int AFormat, int AType, const QString& ATitle,
                 const QString& AValue);
// ASignatureID below 1 adds one for the user; otherwise text, type and title of
// that signature change (its text type stays). The signature's id.
int SetSignature(TDbState* AState, int ASignatureID, int AUserIDNumber, int AFormat, int AType, const QString& ATitle,
                 const QString& AValue);
// The text of the user's first signature of that text type (on AState, or on the
// default read state).
QString GetSignature(TDbState* AState, int AUserIDNumber, int AFormat);
QString GetSignature(int AUserIDNumber, int AFormat);
// The signature of a mail of that type, with the fall-back to the first one.
QString GetSignature(int AUserIDNumber, int AFormat, TMailType AMailType);
int GetSignatureID(int AUserIDNumber, int AFormat, TMailType AMailType);
QString GetSignatureWithID(int ASignatureID);
// The user's signatures of that text type (id, type, title), by type.
QList<TSignatureRow> GetSignatures(int AUserIDNumber, int AFormat);
bool HasMultipleSignatures(int AUserIDNumber, int AFormat);
bool SignatureHasMultipleUsers(TDbState* AState, int ASignatureID);
// True when no user is linked any more.
bool CanDeleteSignature(int ASignatureID);
// Unlinks the user; the signature itself goes with its last user.
void DeleteSignature(TDbState* AState, int AUserIDNumber, int ASignatureID);
void DeleteSignatureFromAllUsers(TDbState* AState, int ASignatureID);
// Links the signature to every ordinary user (user type 1); links kept.
void AssignSignatureToAllUsers(int ASignatureID);
// Gives every ordinary user but AUserIDNumber a copy of his own.
void CopySignatureToAllUserIndividually(int ASignatureID, int AUserIDNumber);

} // namespace TPersonnelSignatureMX

} // namespace vendrix
