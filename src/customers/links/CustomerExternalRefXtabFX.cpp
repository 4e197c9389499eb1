/*
 * Ties a customer to the identifiers outside systems use for it, in two layers. The FX class
 * handles the link rows between a customer and the root of a reference tree; the MX class finds
 * that root first and then works on the tree's nodes by qualifier name. A root number of 0 or less
 * means the customer has no tree. Writes run on the caller's state and are not committed here. The
 * instance part of the MX class loads, validates and applies the link rows as an editable data
 * set.
 */
#include "customers/links/CustomerExternalRefXtabFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Builds the parameter pair that the statements on one link row share. Assigning it replaces the
// whole parameter set of a query, so further parameters have to be set after it.
TSqlParams Link(int ACustomerNumber, int AExternalRef)
{
    TSqlParams params;
    params.Set(QStringLiteral("pCustomer"), ACustomerNumber);
    params.Set(QStringLiteral("pRef"), AExternalRef);
    return params;
}

} // namespace

// These texts are the keys under which nodes are filed and looked up, so changing one would make
// the existing nodes unreachable. A value outside the enum gives a null string.
QString ExternalCustQualifierName(TExternalCustQualifier AQualifier)
{
    switch (AQualifier) {
    case ecqRidizavudCustId:
        return QStringLiteral("RidizavudCustId");
    case ecqMirenfoldCustId:
        return QStringLiteral("MirenfoldCustId");
    case ecqRidizavudSiteId:
        return QStringLiteral("RidizavudSiteId");
    case ecqNewsLetterCustId:
        return QStringLiteral("NewsLetterCustId");
    }
    return QString();
}

TCustomerExternalRefXtabFX::TCustomerExternalRefXtabFX(TDbState* AState)
    : TBaseCustomerExternalRefXtabFX(AState, QStringLiteral("TCustomerExternalRefXtabFX"))
{
}

bool TCustomerExternalRefXtabFX::Exists(int ACustomerNumber, int AExternalRef, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCustomerExternalRefXtabFX.Exists*/SELECT 1 FROM CustomerExternalRefXtab"
                                " WHERE FK_CustomerNumber = :pCustomer AND FK_ExternalRefId = :pRef"));
    q.CommandParams() = Link(ACustomerNumber, AExternalRef);
    q.Open();
    return !q.IsEmpty();
}

// Takes the lowest root number when a customer has several links, so repeated calls agree on the
// same tree: links to 40 and 57 give 40.
int TCustomerExternalRefXtabFX::GetExternalRefID(int ACustomerNumber, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCustomerExternalRefXtabFX.GetExternalRefID*/SELECT FK_ExternalRefId"
                                " FROM CustomerExternalRefXtab WHERE FK_CustomerNumber = :pCustomer"
                                " ORDER BY FK_ExternalRefId"));
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldValue(0).toInt();
}

void TCustomerExternalRefXtabFX::Add(TDbState* AState, int ACustomerNumber, int AExternalRef)
{
    // Taken once, so a new row gets the same created and updated time.
    const QVariant now = AState->Dialect().DateTimeParam(THotelSetupTX::SystemDateTimeGet());
    TBaseQuery q(AState);
    // Checked on the caller's state, so a link written earlier in the same unit of work is found
    // and updated rather than inserted twice.
    if (Exists(ACustomerNumber, AExternalRef, AState)) {
        q.SetCommand(QStringLiteral("/*TCustomerExternalRefXtabFX.Add*/UPDATE CustomerExternalRefXtab"
                                    " SET UpdatedDateTime = :pNow"
                                    " WHERE FK_CustomerNumber = :pCustomer AND FK_ExternalRefId = :pRef"));
    } else {
        q.SetCommand(QStringLiteral("/*TCustomerExternalRefXtabFX.Add*/INSERT INTO CustomerExternalRefXtab"
                                    " (FK_CustomerNumber, FK_ExternalRefId, CreatedDateTime, UpdatedDateTime)"
                                    " VALUES (:pCustomer, :pRef, :pNow, :pNow)"));
    }
    q.CommandParams() = Link(ACustomerNumber, AExternalRef);
    // Has to follow the assignment above, which would otherwise discard pNow.
    q.CommandParams().Set(QStringLiteral("pNow"), now);
    q.ExecSQL();
}

void TCustomerExternalRefXtabFX::Remove(TDbState* AState, int ACustomerNumber, int AExternalRef)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCustomerExternalRefXtabFX.Remove*/DELETE FROM CustomerExternalRefXtab"
                                " WHERE FK_CustomerNumber = :pCustomer AND FK_ExternalRefId = :pRef"));
    q.CommandParams() = Link(ACustomerNumber, AExternalRef);
    q.ExecSQL();
}

// ---------------------------------------------------------------- the manager

TCustomerExternalRefXtabMX::TCustomerExternalRefXtabMX(TDbState* AState) : TBaseMX(AState) {}

TCustomerExternalRefXtabMX::~TCustomerExternalRefXtabMX() = default;

QString TCustomerExternalRefXtabMX::GetExternalRefID(int ACustomerNumber, TExternalCustQualifier AQualifier,
                                                     TDbState* AState)
{
    const int root = TCustomerExternalRefXtabFX::GetExternalRefID(ACustomerNumber, AState);
    // Without a root the tree is not queried at all, and the caller gets a null string.
    return root > 0 ? TExternalReferenceFX::GetRef(root, ExternalCustQualifierName(AQualifier), AState) : QString();
}

bool TCustomerExternalRefXtabMX::Exists(int ACustomerNumber, TExternalCustQualifier AQualifier, TDbState* AState)
{
    const int root = TCustomerExternalRefXtabFX::GetExternalRefID(ACustomerNumber, AState);
    // Needs both a tree and a node under the qualifier; a customer linked to a tree that lacks
    // this qualifier counts as not having it.
    return root > 0 && TExternalReferenceFX::GetID(root, ExternalCustQualifierName(AQualifier), AState) >= 0;
}

void TCustomerExternalRefXtabMX::Add(TDbState* AState, int ACustomerNumber, TExternalRefGroup AGroup,
                                     const QString& AExternalRef, TExternalCustQualifier AQualifier)
{
    // An existing value is not overwritten. To change one, the caller has to remove the qualifier
    // first and then add the new value.
    if (Exists(ACustomerNumber, AQualifier, AState))
        return;
    // This is -1 for a customer without a tree, which AddToGroup receives as the sign to make a
    // root.
    const int root = TCustomerExternalRefXtabFX::GetExternalRefID(ACustomerNumber, AState);
    const int made = TExternalReferenceFX::AddToGroup(AState, AGroup, root, ExternalCustQualifierName(AQualifier),
                                                      AExternalRef);
    // With root 40 the link to 40 just gets a new update time; with root -1 and 57 returned by
    // AddToGroup, a link to 57 is inserted.
    TCustomerExternalRefXtabFX::Add(AState, ACustomerNumber, root > 0 ? root : made);
}

void TCustomerExternalRefXtabMX::Remove(TDbState* AState, int ACustomerNumber, TExternalCustQualifier AQualifier)
{
    const int root = TCustomerExternalRefXtabFX::GetExternalRefID(ACustomerNumber, AState);
    if (root <= 0)
        return;
    // The node goes before the emptiness test, because otherwise the tree would still contain it
    // and would not be cleared away.
    TExternalReferenceFX::Remove(AState, root, ExternalCustQualifierName(AQualifier), true);
    if (!TExternalReferenceFX::IsParentEmpty(root, AState))
        return;
    // The link row refers to the root, so it is deleted before the root node itself.
    TCustomerExternalRefXtabFX::Remove(AState, ACustomerNumber, root);
    TExternalReferenceFX(AState).RemoveNode(root);
}

int TCustomerExternalRefXtabMX::GetCustomerNumberByExternalRefID(const QString& AExternalRefID,
                                                                 TExternalCustQualifier AQualifier, TDbState* AState)
{
    // The search runs the other way round here: from the value to its root, then from the root to
    // the customer.
    const int root = TExternalReferenceFX::GetRootID(ExternalCustQualifierName(AQualifier), AExternalRefID, AState);
    if (root <= 0)
        return -1;
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCustomerExternalRefXtabMX.GetCustomerNumberByExternalRefID*/SELECT"
                                " FK_CustomerNumber FROM CustomerExternalRefXtab WHERE FK_ExternalRefId = :pRef"
                                " ORDER BY FK_CustomerNumber"));
    q.CommandParams().Set(QStringLiteral("pRef"), root);
    q.Open();
    // 0 tells the caller that the value is known but its root is linked to no customer, unlike the
    // -1 above. If several customers share the root, the lowest number wins.
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

std::unique_ptr<TExternalReferenceFX>
TCustomerExternalRefXtabMX::GetTree(int ACustomerNumber, TExternalRefGroup ARootGroup, TDbState* AState)
{
    const int root = TCustomerExternalRefXtabFX::GetExternalRefID(ACustomerNumber, AState);
    // A null result means there is no root, so callers have to test the pointer before using it.
    return root > 0 ? TExternalReferenceFX::GetTree(root, ARootGroup, true, AState) : nullptr;
}

bool TCustomerExternalRefXtabMX::RefreshData(TDbState* AState)
{
    if (!FQuery) {
        FQuery = std::make_unique<TCustomerExternalRefXtabFX>(AState);
    } else {
        // An existing query object is kept and reused. It is closed and reset before it moves to
        // the new state, and then opened again below.
        FQuery->Close();
        FQuery->Reset();
        FQuery->SetState(AState);
    }
    FQuery->Client().Open();
    return true;
}

bool TCustomerExternalRefXtabMX::ApplyData()
{
    // False here also covers the case of nothing to write: data never loaded, a closed client or
    // no pending changes. It therefore does not by itself mean a failure.
    if (!FQuery || !FQuery->HasClient() || !FQuery->Client().Active() || FQuery->Client().ChangeCount() == 0)
        return false;
    return FQuery->Client().ExtApplyUpdates();
}

bool TCustomerExternalRefXtabMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    // Clears the errors of the previous run, so the result reflects this one. The first entry
    // names the data set and record to delete, until the list is empty.
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    // Rows are checked only when there are pending changes, but then all loaded rows are, not just
    // the changed ones. Record numbers start at 0, so three rows are visited as 2, 1, 0. The
    // client is left on its first row.
    if (FQuery && FQuery->HasClient() && FQuery->Client().Active() && FQuery->Client().ChangeCount() > 0)
        for (int row = FQuery->Client().RecordCount() - 1; row >= 0; --row) {
            FQuery->Client().SetRecNo(row);
            ValidateRowData(&FQuery->Client());
        }
    return errors.Count() == 0;
}

TBasicClient* TCustomerExternalRefXtabMX::GetDetailDataset()
{
    // Null until RefreshData has created the query and its client.
    return FQuery && FQuery->HasClient() ? &FQuery->Client() : nullptr;
}

} // namespace vendrix
