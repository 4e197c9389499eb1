/*
 * Runs the SQL that reads and changes categories, groups, collections and their links, choosing
 * the statement by level. The public methods pick a statement from the constants or from
 * Statements and mostly hand it to one of three helpers, Exec, Write or WriteFlag, which bind the
 * parameters and execute it. Each call uses a fresh query on the caller's state and keeps nothing
 * between calls. No method begins or commits a transaction itself, so joining several calls into
 * one unit is up to the caller.
 */
#include "customers/categories/CategoryDialogsFX.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// The membership rows of a group (its categories) and of a collection (its groups).
struct TMemberStatements {
    // Selects the member number first and its position second; MemberPositions reads the columns
    // by index.
    QString Positions;
    // Removes one member's row and is the only delete here that names :pMember.
    QString DeleteOne;
    // Removes the owner's rows for one customer; other customers' members of the same owner stay.
    QString DeleteAll;
    // A plain insert: it neither looks for nor replaces a row the member already has.
    QString Insert;
};

// Gives the four membership statements for a level. Both sets use the same parameter names
// (:pOwner, :pMember, :pCustomer, :pSortNumber), so Exec needs no knowledge of the table behind
// them. Level 2 takes the collection set and any other value the group set, so level 0 would act
// on group members.
const TMemberStatements& Statements(int ALevel)
{
    static const TMemberStatements group{
        QStringLiteral("/*TCategoryDialogsFX.GroupPositions*/SELECT CategoryNumber, SortNumber"
                       " FROM CategoryXTabCategoryGroup WHERE GroupNumber = :pOwner AND CustomerNumber = :pCustomer"),
        QStringLiteral("/*TCategoryDialogsFX.RemoveGroupMember*/DELETE FROM CategoryXTabCategoryGroup"
                       " WHERE GroupNumber = :pOwner AND CategoryNumber = :pMember AND CustomerNumber = :pCustomer"),
        QStringLiteral("/*TCategoryDialogsFX.ClearGroupMembers*/DELETE FROM CategoryXTabCategoryGroup"
                       " WHERE GroupNumber = :pOwner AND CustomerNumber = :pCustomer"),
        QStringLiteral("/*TCategoryDialogsFX.AddGroupMember*/INSERT INTO CategoryXTabCategoryGroup"
                       " (GroupNumber, CategoryNumber, CustomerNumber, SortNumber)"
                       " VALUES (:pOwner, :pMember, :pCustomer, :pSortNumber)")};
    static const TMemberStatements collection{
        QStringLiteral("/*TCategoryDialogsFX.CollectionPositions*/SELECT GroupNumber, SortNumber"
                       " FROM CategoryCollectionCustomerXTab"
                       " WHERE CollectionNumber = :pOwner AND CustomerNumber = :pCustomer"),
        QStringLiteral("/*TCategoryDialogsFX.RemoveCollectionMember*/DELETE FROM CategoryCollectionCustomerXTab"
                       " WHERE CollectionNumber = :pOwner AND GroupNumber = :pMember AND CustomerNumber = :pCustomer"),
        QStringLiteral("/*TCategoryDialogsFX.ClearCollectionMembers*/DELETE FROM CategoryCollectionCustomerXTab"
                       " WHERE CollectionNumber = :pOwner AND CustomerNumber = :pCustomer"),
        QStringLiteral("/*TCategoryDialogsFX.AddCollectionMember*/INSERT INTO CategoryCollectionCustomerXTab"
                       " (CollectionNumber, GroupNumber, CustomerNumber, SortNumber)"
                       " VALUES (:pOwner, :pMember, :pCustomer, :pSortNumber)")};
    return ALevel == 2 ? collection : group;
}

// Binds and runs one membership statement. Owner and customer occur in each of them; member and
// position are bound only where needed, so that a statement gets no parameter it does not name.
void Exec(TDbState* AState, const QString& AStatement, int AOwner, int ACustomer, int AMember = 0, int ASort = -1)
{
    TBaseQuery q(AState);
    q.SetCommand(AStatement);
    q.CommandParams().Set(QStringLiteral("pOwner"), AOwner);
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomer);
    // The statement text decides, not the value: a member number of 0 is still bound when the
    // statement names it.
    if (AStatement.contains(QLatin1String(":pMember")))
        q.CommandParams().Set(QStringLiteral("pMember"), AMember);
    // The default of -1 means that no position was given, as for the deletes. An insert therefore
    // needs a position of 0 or more, or its :pSortNumber stays unbound.
    if (ASort >= 0)
        q.CommandParams().Set(QStringLiteral("pSortNumber"), ASort);
    q.ExecSQL();
}

// Has no Type column, unlike the two inserts below, so Write leaves the kind out for a category.
const QString kInsertCategory = QStringLiteral(
    "/*TCategoryDialogsFX.NewCategory*/INSERT INTO Category (CategoryNumber, Text, Description, SortNumber,"
    " MarkAsDeleted) VALUES (:pNumber, :pText, :pDescription, 0, 0)");
const QString kInsertGroup = QStringLiteral(
    "/*TCategoryDialogsFX.NewGroup*/INSERT INTO CategoryGroup (GroupNumber, GText, GDescription, SortNumber, Type,"
    " MarkAsDeleted) VALUES (:pNumber, :pText, :pDescription, 0, :pType, 0)");
const QString kInsertCollection = QStringLiteral(
    "/*TCategoryDialogsFX.NewCollection*/INSERT INTO CategoryCollection (CollectionNumber, Text, Description,"
    " SortNumber, Type, MarkAsDeleted) VALUES (:pNumber, :pText, :pDescription, 0, :pType, 0)");
// Only the group table names its columns GText and GDescription. The parameter names stay the same
// as for the other levels, which lets Write serve them all.
const QString kUpdateGroup = QStringLiteral(
    "/*TCategoryDialogsFX.ModifyGroup*/UPDATE CategoryGroup SET GText = :pText, GDescription = :pDescription,"
    " Type = :pType WHERE GroupNumber = :pNumber");
const QString kUpdateCollection = QStringLiteral(
    "/*TCategoryDialogsFX.ModifyCollection*/UPDATE CategoryCollection SET Text = :pText,"
    " Description = :pDescription, Type = :pType WHERE CollectionNumber = :pNumber");

// By level from the top: collections, groups, categories.
const QString kMarkDeleted[3] = {
    QStringLiteral("/*TCategoryDialogsFX.MarkCollection*/UPDATE CategoryCollection SET MarkAsDeleted = :pDeleted"
                   " WHERE CollectionNumber = :pNumber"),
    QStringLiteral("/*TCategoryDialogsFX.MarkGroup*/UPDATE CategoryGroup SET MarkAsDeleted = :pDeleted"
                   " WHERE GroupNumber = :pNumber"),
    QStringLiteral("/*TCategoryDialogsFX.MarkCategory*/UPDATE Category SET MarkAsDeleted = :pDeleted"
                   " WHERE CategoryNumber = :pNumber")};
// These three tables also hold the customers' own rows; the condition on customer -1 keeps those
// from being deleted along with the common ones. The order is that of kMarkDeleted, indexed by 2 -
// level.
const QString kClearPositions[3] = {
    QStringLiteral("/*TCategoryDialogsFX.ClearCollectionPositions*/DELETE FROM CategoryCollectionXTabCustomer"
                   " WHERE CustomerNumber = -1"),
    QStringLiteral("/*TCategoryDialogsFX.ClearGroupPositions*/DELETE FROM CategoryGroupXTabCustomer"
                   " WHERE CustomerNumber = -1"),
    QStringLiteral("/*TCategoryDialogsFX.ClearCategoryPositions*/DELETE FROM CategoryXTabCustomer"
                   " WHERE CustomerNumber = -1")};
// Must keep the order of kClearPositions, or a level would be cleared in one table and filled in
// another.
const QString kAddPosition[3] = {
    QStringLiteral("/*TCategoryDialogsFX.AddCollectionPosition*/INSERT INTO CategoryCollectionXTabCustomer"
                   " (CollectionNumber, CustomerNumber, SortNumber) VALUES (:pNumber, -1, :pSortNumber)"),
    QStringLiteral("/*TCategoryDialogsFX.AddGroupPosition*/INSERT INTO CategoryGroupXTabCustomer"
                   " (GroupNumber, CustomerNumber, SortNumber) VALUES (:pNumber, -1, :pSortNumber)"),
    QStringLiteral("/*TCategoryDialogsFX.AddCategoryPosition*/INSERT INTO CategoryXTabCustomer"
                   " (CategoryNumber, CustomerNumber, SortNumber) VALUES (:pNumber, -1, :pSortNumber)")};

// A customer's own links, by level from the bottom: categories, groups.
const QString kCustomerPositions[2] = {
    QStringLiteral("/*TCategoryDialogsFX.CustomerCategories*/SELECT CategoryNumber, SortNumber"
                   " FROM CategoryXTabCustomer WHERE CustomerNumber = :pCustomer"),
    QStringLiteral("/*TCategoryDialogsFX.CustomerGroups*/SELECT GroupNumber, SortNumber"
                   " FROM CategoryGroupXTabCustomer WHERE CustomerNumber = :pCustomer")};
// Indexed by CustomerLevel, so categories come first here, the reverse of the three-entry arrays.
const QString kRemoveCustomerPosition[2] = {
    QStringLiteral("/*TCategoryDialogsFX.RemoveCustomerCategory*/DELETE FROM CategoryXTabCustomer"
                   " WHERE CategoryNumber = :pNumber AND CustomerNumber = :pCustomer"),
    QStringLiteral("/*TCategoryDialogsFX.RemoveCustomerGroup*/DELETE FROM CategoryGroupXTabCustomer"
                   " WHERE GroupNumber = :pNumber AND CustomerNumber = :pCustomer")};
const QString kAddCustomerPosition[2] = {
    QStringLiteral("/*TCategoryDialogsFX.AddCustomerCategory*/INSERT INTO CategoryXTabCustomer"
                   " (CategoryNumber, CustomerNumber, SortNumber) VALUES (:pNumber, :pCustomer, :pSortNumber)"),
    QStringLiteral("/*TCategoryDialogsFX.AddCustomerGroup*/INSERT INTO CategoryGroupXTabCustomer"
                   " (GroupNumber, CustomerNumber, SortNumber) VALUES (:pNumber, :pCustomer, :pSortNumber)")};

// Maps a level to an index of the two-entry customer arrays: 1 gives the groups, and anything
// else, 2 included, gives the categories. The index stays in range, but a collection level would
// silently work on categories.
int CustomerLevel(int ALevel)
{
    return ALevel == 1 ? 1 : 0;
}

// Binds and runs a statement for one item. The number is bound every time; text and kind only when
// the statement names them, so one helper covers inserts with and without a kind as well as the
// updates.
void Write(TDbState* AState, const QString& AStatement, int ANumber, const QString& AText = QString(),
           const QString& ADescription = QString(), TCategoryGroupType AType = cgtUnknown)
{
    TBaseQuery q(AState);
    q.SetCommand(AStatement);
    q.CommandParams().Set(QStringLiteral("pNumber"), ANumber);
    // Text and description go together: each statement here that names :pText also names
    // :pDescription.
    if (AStatement.contains(QLatin1String(":pText"))) {
        q.CommandParams().Set(QStringLiteral("pText"), AText);
        q.CommandParams().Set(QStringLiteral("pDescription"), ADescription);
    }
    if (AStatement.contains(QLatin1String(":pType")))
        q.CommandParams().Set(QStringLiteral("pType"), int(AType));
    q.ExecSQL();
}

// For statements with the item's number and one further integer, whose parameter name the caller
// passes without the colon. SetDeleted uses it for the mark, AddCommonPosition for the position.
void WriteFlag(TDbState* AState, const QString& AStatement, int ANumber, const QString& AName, int AValue)
{
    TBaseQuery q(AState);
    q.SetCommand(AStatement);
    q.CommandParams().Set(QStringLiteral("pNumber"), ANumber);
    q.CommandParams().Set(AName, AValue);
    q.ExecSQL();
}

} // namespace

// Reads the members of one owner for one customer. The statement has no ORDER BY, so the pairs
// come in no guaranteed order and a caller that needs them by position must sort them.
QList<QPair<int, int>> TCategoryDialogsFX::MemberPositions(TDbState* AState, int ALevel, int AOwner, int ACustomer)
{
    QList<QPair<int, int>> positions;
    TBaseQuery q(AState);
    q.SetCommand(Statements(ALevel).Positions);
    q.CommandParams().Set(QStringLiteral("pOwner"), AOwner);
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomer);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        positions << qMakePair(q.FieldValue(0).toInt(), q.FieldValue(1).toInt());
    return positions;
}

// Stores the position as given and shifts no other member. A member that is already there has to
// be removed first, because nothing here updates an existing row.
void TCategoryDialogsFX::AddMember(TDbState* AState, int ALevel, int AOwner, int ACustomer, int AMember,
                                   int ASortNumber)
{
    Exec(AState, Statements(ALevel).Insert, AOwner, ACustomer, AMember, ASortNumber);
}

void TCategoryDialogsFX::RemoveMember(TDbState* AState, int ALevel, int AOwner, int ACustomer, int AMember)
{
    Exec(AState, Statements(ALevel).DeleteOne, AOwner, ACustomer, AMember);
}

// Leaves the owner and the member items themselves in place; only the links for this customer go.
void TCategoryDialogsFX::ClearMembers(TDbState* AState, int ALevel, int AOwner, int ACustomer)
{
    Exec(AState, Statements(ALevel).DeleteAll, AOwner, ACustomer);
}

// The number is stored as passed, so the caller must choose a free one. Texts are not trimmed
// here.
void TCategoryDialogsFX::NewItem(TDbState* AState, int ALevel, int ANumber, const QString& AText,
                                 const QString& ADescription, TCategoryGroupType AType)
{
    // Any level other than 0 and 1 ends at the collection insert.
    const QString& statement = ALevel == 0 ? kInsertCategory : ALevel == 1 ? kInsertGroup : kInsertCollection;
    Write(AState, statement, ANumber, AText, ADescription, AType);
}

// Meant for levels 1 and 2: any level but 1 reaches the collection update, so a category number
// passed with level 0 would address the collection of that number. The position and the deleted
// mark stay as they are.
void TCategoryDialogsFX::ModifyOwner(TDbState* AState, int ALevel, int ANumber, const QString& AText,
                                     const QString& ADescription, TCategoryGroupType AType)
{
    Write(AState, ALevel == 1 ? kUpdateGroup : kUpdateCollection, ANumber, AText, ADescription, AType);
}

// Only sets or clears a mark; the row and its links stay, so false brings the item back with its
// members.
void TCategoryDialogsFX::SetDeleted(TDbState* AState, int ALevel, int ANumber, bool ADeleted)
{
    // The array runs from the top level down: level 1 with number 7 and true takes entry 1 and
    // sets MarkAsDeleted to 1 for group 7. A level outside 0 to 2 would read past the array.
    WriteFlag(AState, kMarkDeleted[2 - ALevel], ANumber, QStringLiteral("pDeleted"), ADeleted ? 1 : 0);
}

// Empties the common order of one level. To rewrite an order, call this first and then
// AddCommonPosition for each item, since that only inserts.
void TCategoryDialogsFX::ClearCommonPositions(TDbState* AState, int ALevel)
{
    TBaseQuery q(AState);
    q.SetCommand(kClearPositions[2 - ALevel]);
    q.ExecSQL();
}

void TCategoryDialogsFX::AddCommonPosition(TDbState* AState, int ALevel, int ANumber, int ASortNumber)
{
    WriteFlag(AState, kAddPosition[2 - ALevel], ANumber, QStringLiteral("pSortNumber"), ASortNumber);
}

// Reads the same tables as the common positions, so customer -1 would return the common rows
// instead of a customer's own. The order of the pairs is not guaranteed.
QList<QPair<int, int>> TCategoryDialogsFX::CustomerPositions(TDbState* AState, int ALevel, int ACustomer)
{
    QList<QPair<int, int>> positions;
    TBaseQuery q(AState);
    q.SetCommand(kCustomerPositions[CustomerLevel(ALevel)]);
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomer);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        positions << qMakePair(q.FieldValue(0).toInt(), q.FieldValue(1).toInt());
    return positions;
}

// Unlinks one item from one customer. The customer number must be a real one: -1 would delete the
// item's common position.
void TCategoryDialogsFX::RemoveCustomerPosition(TDbState* AState, int ALevel, int ANumber, int ACustomer)
{
    TBaseQuery q(AState);
    q.SetCommand(kRemoveCustomerPosition[CustomerLevel(ALevel)]);
    q.CommandParams().Set(QStringLiteral("pNumber"), ANumber);
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomer);
    q.ExecSQL();
}

// Inserts without checking for an existing link, so changing a position means
// RemoveCustomerPosition first, then this call.
void TCategoryDialogsFX::AddCustomerPosition(TDbState* AState, int ALevel, int ANumber, int ACustomer, int ASortNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kAddCustomerPosition[CustomerLevel(ALevel)]);
    q.CommandParams().Set(QStringLiteral("pNumber"), ANumber);
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomer);
    q.CommandParams().Set(QStringLiteral("pSortNumber"), ASortNumber);
    q.ExecSQL();
}

} // namespace vendrix
