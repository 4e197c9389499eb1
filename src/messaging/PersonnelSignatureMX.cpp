/*
 * Keeps signatures and their links to users in step, and picks the signature for a mail. Texts go
 * through TSignatureFX and links through TPersonnelSignatureXtabFX, so one signature can belong to
 * several users. Functions that take a state work on it and leave the commit to the caller; the
 * two all-users operations open and commit their own. The look-ups treat an id below 1 as "none
 * found".
 */
#include "messaging/PersonnelSignatureMX.h"

#include "data/XState.h"
#include "session/PersonnelFX.h"

namespace vendrix {

namespace {

QList<int> OrdinaryUsers()
{
    return TPersonnelFX::SelectByPersonelTypeSet(TPersonelTypeSet{utOrdinary});
}

// Asks for the mail's own type first and then with type -1, which gives the user's first
// signature. Unlike the GetSignature that takes a mail type, it does not look at the text, so a
// signature of the right type with an empty text is still the answer here.
int SignatureIDForMail(TDbState* AState, int AUserIDNumber, int AFormat, TMailType AMailType)
{
    const int exact = TSignatureFX::SignatureIDOfUser(AState, AUserIDNumber, AFormat, int(AMailType));
    return exact >= 1 ? exact : TSignatureFX::SignatureIDOfUser(AState, AUserIDNumber, AFormat, -1);
}

} // namespace

namespace TPersonnelSignatureMX {

int AddSignature(TDbState* AState, int AUserIDNumber, int AFormat, int AType, const QString& ATitle,
                 const QString& AValue)
{
    // The signature comes first because the link needs its id.
    const int id = TSignatureFX::AddSignature(AState, AFormat, AType, ATitle, AValue);
    TPersonnelSignatureXtabFX::Add(AState, AUserIDNumber, id);
    return id;
}

int SetSignature(TDbState* AState, int ASignatureID, int AUserIDNumber, int AFormat, int AType, const QString& ATitle,
                 const QString& AValue)
{
    if (ASignatureID < 1)
        return AddSignature(AState, AUserIDNumber, AFormat, AType, ATitle, AValue);
    // User and format play no part in an edit. The change is made to the signature itself, so
    // every user linked to it gets the new text.
    TSignatureFX::EditSignature(AState, ASignatureID, AType, ATitle, AValue);
    return ASignatureID;
}

QString GetSignature(TDbState* AState, int AUserIDNumber, int AFormat)
{
    const int id = TSignatureFX::SignatureIDOfUser(AState, AUserIDNumber, AFormat, -1);
    return id < 1 ? QString() : TSignatureFX::SignatureText(AState, id);
}

QString GetSignature(int AUserIDNumber, int AFormat)
{
    return GetSignature(TXState::GetDefaultState(), AUserIDNumber, AFormat);
}

QString GetSignature(int AUserIDNumber, int AFormat, TMailType AMailType)
{
    TDbState* state = TXState::GetDefaultState();
    const int exact = TSignatureFX::SignatureIDOfUser(state, AUserIDNumber, AFormat, int(AMailType));
    const QString text = exact < 1 ? QString() : TSignatureFX::SignatureText(state, exact);
    // A signature of the mail's type whose text is empty also gives way to the first.
    return !text.isEmpty() ? text : GetSignature(state, AUserIDNumber, AFormat);
}

int GetSignatureID(int AUserIDNumber, int AFormat, TMailType AMailType)
{
    return SignatureIDForMail(TXState::GetDefaultState(), AUserIDNumber, AFormat, AMailType);
}

QString GetSignatureWithID(int ASignatureID)
{
    return TSignatureFX::SignatureText(TXState::GetDefaultState(), ASignatureID);
}

QList<TSignatureRow> GetSignatures(int AUserIDNumber, int AFormat)
{
    return TSignatureFX::SignaturesOfUser(AUserIDNumber, AFormat);
}

bool HasMultipleSignatures(int AUserIDNumber, int AFormat)
{
    return GetSignatures(AUserIDNumber, AFormat).size() > 1;
}

bool SignatureHasMultipleUsers(TDbState* AState, int ASignatureID)
{
    return TPersonnelSignatureXtabFX::UserCount(AState, ASignatureID) > 1;
}

bool CanDeleteSignature(int ASignatureID)
{
    // Counts on the default read state and not on a caller's unit of work, which is why
    // DeleteSignature does its own count.
    return TPersonnelSignatureXtabFX::UserCount(TXState::GetDefaultState(), ASignatureID) == 0;
}

void DeleteSignature(TDbState* AState, int AUserIDNumber, int ASignatureID)
{
    TPersonnelSignatureXtabFX::Remove(AState, AUserIDNumber, ASignatureID);
    // Counted on the caller's state, which sees its own removal.
    if (TPersonnelSignatureXtabFX::UserCount(AState, ASignatureID) == 0)
        TSignatureFX::RemoveSignature(AState, ASignatureID);
}

void DeleteSignatureFromAllUsers(TDbState* AState, int ASignatureID)
{
    // All links go before the signature, so none is left pointing to a removed one.
    TPersonnelSignatureXtabFX::RemoveAll(AState, ASignatureID);
    TSignatureFX::RemoveSignature(AState, ASignatureID);
}

void AssignSignatureToAllUsers(int ASignatureID)
{
    const QList<int> users = OrdinaryUsers();
    TXStateGuard work(QStringLiteral("TMailSignaturesMX.AssignSignatureToAllUsers"));
    // All users share the one signature afterwards, so a later edit reaches them all;
    // CopySignatureToAllUserIndividually gives separate ones instead.
    for (int user : users)
        TPersonnelSignatureXtabFX::Add(work.State(), user, ASignatureID);
    work.Commit();
}

void CopySignatureToAllUserIndividually(int ASignatureID, int AUserIDNumber)
{
    const QList<int> users = OrdinaryUsers();
    TXStateGuard work(QStringLiteral("TPersonnelSignatureMX.CopySignatureToAllUserIndividually"));
    for (int user : users) {
        // This user is passed over and gets no second copy.
        if (user == AUserIDNumber)
            continue;
        const int copy = TSignatureFX::CopySignature(work.State(), ASignatureID);
        // Without a new id there is nothing to link; the user is passed over and the others still
        // get theirs.
        if (copy >= 1)
            TPersonnelSignatureXtabFX::Add(work.State(), user, copy);
    }
    work.Commit();
}

} // namespace TPersonnelSignatureMX

} // namespace vendrix
