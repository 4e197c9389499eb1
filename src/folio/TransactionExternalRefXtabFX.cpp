/*
 * Keeps outside identifiers of postings in two places: a link row from the posting to a root, and
 * a tree of named values under that root. The FX class handles only the link rows; the MX class
 * finds the root through it and then works on the tree with TExternalReferenceFX. Nearly every MX
 * operation therefore begins with GetExternalRefID, and a result of zero or less means that the
 * posting has no tree. The manager also owns one query object that serves its dataset methods.
 */
#include "folio/TransactionExternalRefXtabFX.h"

#include "core/NumberDate.h"
#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The order makes the choice repeatable: should a posting have several links, the lowest root id
// is taken each time.
const QString kFirstRoot = QStringLiteral(
    "/*TTransactionExternalRefXtabFX.GetExternalRefID*/SELECT FK_ExternalRefId FROM TransactionExternalRefXTab"
    " WHERE FK_TransactionNumber = :pTransaction ORDER BY FK_ExternalRefId");
const QString kPair = QStringLiteral(
    "/*TTransactionExternalRefXtabFX.Exists*/SELECT FK_ExternalRefId FROM TransactionExternalRefXTab"
    " WHERE FK_TransactionNumber = :pTransaction AND FK_ExternalRefId = :pRef");
const QString kTouch = QStringLiteral(
    "/*TTransactionExternalRefXtabFX.Add*/UPDATE TransactionExternalRefXTab SET UpdatedDateTime = :pNow"
    " WHERE FK_TransactionNumber = :pTransaction AND FK_ExternalRefId = :pRef");
const QString kRemove = QStringLiteral("/*TTransactionExternalRefXtabFX.Remove*/DELETE FROM TransactionExternalRefXTab"
                                       " WHERE FK_TransactionNumber = :pTransaction AND FK_ExternalRefId = :pRef");

// The link is joined to the parent of the value node, so a value that sits deeper, below a group
// node, does not match. Several postings may share a value; MIN picks the earliest of their days.
const QString kFirstDayWith = QStringLiteral(
    "/*TTransactionExternalRefXtabMX.FirstPostingDayWith*/SELECT MIN(T.OriginalDate) FROM ExternalReference V"
    " JOIN TransactionExternalRefXTab X ON X.FK_ExternalRefId = V.ParentID"
    " JOIN Transactions T ON T.TransactionNumber = X.FK_TransactionNumber"
    " WHERE V.Qualifier = :pQualifier AND V.Value = :pValue");

// The two parameters that kPair, kTouch and kRemove have in common, under the names used in their
// texts.
TSqlParams Pair(int ATransactionNumber, int AExternalRef)
{
    TSqlParams params;
    params.Set(QStringLiteral("pTransaction"), ATransactionNumber);
    params.Set(QStringLiteral("pRef"), AExternalRef);
    return params;
}

} // namespace

// These names are stored with the values and compared in searches, so changing one would cut off
// the values already stored under it.
QString ExternalTransactionQualifierName(TExternalTransactionQualifier AQualifier)
{
    switch (AQualifier) {
    case etqKVBBonusId:
        return QStringLiteral("KVBBonusId");
    case etqMirenfoldBonusId:
        return QStringLiteral("MirenfoldBonusId");
    case etqBankFileSha256:
        return QStringLiteral("BankFileSha256");
    }
    // Reached only with a number that is not one of the enum's values.
    return QString();
}

TTransactionExternalRefXtabFX::TTransactionExternalRefXtabFX(TDbState* AState, const QString& AClassName)
    : TBaseTransactionExternalRefXTabFX(AState, AClassName)
{
}

// Inserts the link or, when the pair is there already, renews its time only; the user who made the
// link stays. AState must not be null, because its dialect is used for the time parameter.
void TTransactionExternalRefXtabFX::Add(TDbState* AState, int ATransactionNumber, int AExternalRef, int AUserIdNumber)
{
    // Read once, so a new link gets the same created and updated time.
    const QDateTime now = THotelSetupTX::SystemDateTimeGet();
    if (Exists(ATransactionNumber, AExternalRef, AState)) {
        TBaseQuery touch(AState);
        touch.SetCommand(kTouch);
        // The assignment replaces the whole parameter set, so pNow has to be set after it.
        touch.CommandParams() = Pair(ATransactionNumber, AExternalRef);
        touch.CommandParams().Set(QStringLiteral("pNow"), AState->Dialect().DateTimeParam(now));
        touch.ExecSQL();
        return;
    }
    TTransactionExternalRefXtabFX link(AState);
    link.Insert();
    link.Properties().SetFK_TransactionNumber(ATransactionNumber);
    link.Properties().SetFK_ExternalRefId(AExternalRef);
    link.Properties().SetFK_UserId(AUserIdNumber);
    link.Properties().SetCreatedDateTime(now);
    link.Properties().SetUpdatedDateTime(now);
    link.ExecSQL();
}

bool TTransactionExternalRefXtabFX::Exists(int ATransactionNumber, int AExternalRef, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(kPair);
    q.CommandParams() = Pair(ATransactionNumber, AExternalRef);
    q.Open();
    return !q.IsEmpty();
}

int TTransactionExternalRefXtabFX::GetExternalRefID(int ATransactionNumber, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(kFirstRoot);
    q.CommandParams().Set(QStringLiteral("pTransaction"), ATransactionNumber);
    q.Open();
    // The -1 cannot be mistaken for a root, as the manager accepts only ids above zero.
    return q.IsEmpty() ? -1 : q.FieldValue(0).toInt();
}

void TTransactionExternalRefXtabFX::Remove(TDbState* AState, int ATransactionNumber, int AExternalRef)
{
    TBaseQuery q(AState);
    q.SetCommand(kRemove);
    q.CommandParams() = Pair(ATransactionNumber, AExternalRef);
    q.ExecSQL();
}

// ---------------------------------------------------------------- the manager

TTransactionExternalRefXtabMX::TTransactionExternalRefXtabMX(TDbState* AState)
    : TBaseMX(AState), FQuery(std::make_unique<TTransactionExternalRefXtabFX>(AState))
{
}

// The value goes into the tree first, because for a posting without a tree the root's id is known
// only afterwards. Example: the first value finds root -1, AddToGroup returns 40 and the posting
// is linked to 40; a second qualifier finds root 40, adds its value there and only renews the
// link.
void TTransactionExternalRefXtabMX::Add(TDbState* AState, int ATransactionNumber, TExternalRefGroup AGroup,
                                        const QString& AExternalRef, TExternalTransactionQualifier AQualifier,
                                        int AUserIdNumber)
{
    // Returns before anything is written, so neither the stored value nor the time on the link
    // changes.
    if (Exists(ATransactionNumber, AQualifier, AState))
        return;
    const int root = TTransactionExternalRefXtabFX::GetExternalRefID(ATransactionNumber, AState);
    const int newRoot = TExternalReferenceFX::AddToGroup(AState, AGroup, root,
                                                         ExternalTransactionQualifierName(AQualifier), AExternalRef);
    // An existing root wins over the returned id, which keeps the posting on one tree.
    TTransactionExternalRefXtabFX::Add(AState, ATransactionNumber, root > 0 ? root : newRoot, AUserIdNumber);
}

QString TTransactionExternalRefXtabMX::GetExternalRefID(int ATransactionNumber,
                                                        TExternalTransactionQualifier AQualifier, TDbState* AState)
{
    const int root = TTransactionExternalRefXtabFX::GetExternalRefID(ATransactionNumber, AState);
    // An empty result does not tell a posting without a tree from one whose tree lacks the
    // qualifier.
    if (root <= 0)
        return QString();
    return TExternalReferenceFX::GetRef(root, ExternalTransactionQualifierName(AQualifier), AState);
}

bool TTransactionExternalRefXtabMX::Exists(int ATransactionNumber, TExternalTransactionQualifier AQualifier,
                                           TDbState* AState)
{
    const int root = TTransactionExternalRefXtabFX::GetExternalRefID(ATransactionNumber, AState);
    // The root is tested first, so the tree is not searched with -1. Any id from zero up counts as
    // found.
    return root > 0 && TExternalReferenceFX::GetID(root, ExternalTransactionQualifierName(AQualifier), AState) >= 0;
}

// Works from the inside out: the node, then the test whether the root still has content, then the
// link and last the root. Other qualifiers in the tree keep both link and root in place.
void TTransactionExternalRefXtabMX::Remove(TDbState* AState, int ATransactionNumber,
                                           TExternalTransactionQualifier AQualifier)
{
    const int root = TTransactionExternalRefXtabFX::GetExternalRefID(ATransactionNumber, AState);
    if (root <= 0)
        return;
    TExternalReferenceFX::Remove(AState, root, ExternalTransactionQualifierName(AQualifier), true);
    if (!TExternalReferenceFX::IsParentEmpty(root, AState))
        return;
    // The link goes before the root it names, so that no link is left pointing to a removed root.
    TTransactionExternalRefXtabFX::Remove(AState, ATransactionNumber, root);
    TExternalReferenceFX nodes(AState);
    nodes.RemoveNode(root);
}

QDate TTransactionExternalRefXtabMX::FirstPostingDayWith(TDbState* AState, TExternalTransactionQualifier AQualifier,
                                                         const QString& AValue)
{
    TBaseQuery q(AState);
    q.SetCommand(kFirstDayWith);
    q.CommandParams().Set(QStringLiteral("pQualifier"), ExternalTransactionQualifierName(AQualifier));
    q.CommandParams().Set(QStringLiteral("pValue"), AValue);
    q.Open();
    // MIN gives a row with null when nothing matches; the fallback turns that into an invalid
    // date, the same result as for no row.
    return q.IsEmpty() ? QDate() : TTDateTime::VarToDateTimeDef(q.FieldValue(0), QDateTime()).date();
}

// The caller owns the returned object and must expect a null pointer for a posting without a root.
std::unique_ptr<TExternalReferenceFX>
TTransactionExternalRefXtabMX::GetTree(int ATransactionNumber, TExternalRefGroup ARootGroup, TDbState* AState)
{
    const int root = TTransactionExternalRefXtabFX::GetExternalRefID(ATransactionNumber, AState);
    if (root <= 0)
        return nullptr;
    return TExternalReferenceFX::GetTree(root, ARootGroup, false, AState);
}

// The manager and its query must work on the same state, so the override passes the new one on.
void TTransactionExternalRefXtabMX::SetState(TDbState* AValue)
{
    TBaseMX::SetState(AValue);
    FQuery->SetState(AValue);
}

// Closes the query before giving it the manager's present state, then opens it again, so the rows
// are read afresh from that state.
bool TTransactionExternalRefXtabMX::RefreshData()
{
    FQuery->Close();
    FQuery->SetState(State());
    FQuery->Open();
    return true;
}

// Saves the changes made in the query's client dataset; the class operations above write directly
// and do not need it.
bool TTransactionExternalRefXtabMX::ApplyData()
{
    return FQuery->ApplyClientUpdates();
}

TBasicClient* TTransactionExternalRefXtabMX::GetDetailDataset()
{
    // The dataset belongs to the query, so the pointer is good only as long as this manager lives.
    return &FQuery->Client();
}

} // namespace vendrix
