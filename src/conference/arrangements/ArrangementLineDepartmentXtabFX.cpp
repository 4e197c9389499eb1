/*
 * Maintains and reads the links between arrangement lines and the departments that deliver them.
 * The static methods run their own SQL at once, while the instance methods either prepare this
 * query's select or edit the client rows it has already opened. SaveDepartments and
 * UpdateByDepartmentList both bring the links in line with a wanted set and touch just the
 * difference, the first in the table, the second in the client rows. Links hold the department's
 * key; DepartmentNumber comes from a join and serves for output and sorting.
 */
#include "conference/arrangements/ArrangementLineDepartmentXtabFX.h"

#include "conference/halls/HallReads.h"
#include "data/sets/BasicClient.h"

#include <QSet>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TArrangementLineDepartmentXtabFX");

const QString kInsert = QStringLiteral(
    "/*TArrangementLineDepartmentXtabFX.Add*/INSERT INTO ArrangementLineDepartmentXTab (FK_ArrangementLineNumber,"
    " FK_DepartmentNumber) VALUES (:Line, :Department)");
const QString kExists = QStringLiteral(
    "/*TArrangementLineDepartmentXtabFX.Exists*/SELECT COUNT(*) FROM ArrangementLineDepartmentXTab"
    " WHERE FK_ArrangementLineNumber = :Line AND FK_DepartmentNumber = :Department");
const QString kRemove = QStringLiteral(
    "/*TArrangementLineDepartmentXtabFX.Remove*/DELETE FROM ArrangementLineDepartmentXTab"
    " WHERE FK_ArrangementLineNumber = :Line AND FK_DepartmentNumber = :Department");
const QString kDeleteRecords = QStringLiteral(
    "/*TArrangementLineDepartmentXtabFX.DeleteRecords*/DELETE FROM ArrangementLineDepartmentXTab"
    " WHERE FK_ArrangementLineNumber = :Line");
// The inner join leaves a link out of both strings when its department row is gone. The key as
// second sort field keeps the order fixed when two departments share a number.
const QString kDepartments = QStringLiteral(
    "/*TArrangementLineDepartmentXtabFX.GetDepartments*/SELECT D.DepartmentNumber, X.FK_DepartmentNumber"
    " FROM ArrangementLineDepartmentXTab X INNER JOIN Departments D ON D.PK_Department = X.FK_DepartmentNumber"
    " WHERE X.FK_ArrangementLineNumber = :Line ORDER BY D.DepartmentNumber, X.FK_DepartmentNumber");
// Reads the link table alone, without Departments, so that a link to a department that no longer
// exists is also seen and can be removed.
const QString kLinks = QStringLiteral(
    "/*TArrangementLineDepartmentXtabFX.SaveDepartments*/SELECT FK_DepartmentNumber FROM ArrangementLineDepartmentXTab"
    " WHERE FK_ArrangementLineNumber = :Line ORDER BY FK_DepartmentNumber");

// The names must match the :Line and :Department placeholders of the insert, exists and remove
// statements, which all bind this pair.
TSqlParams LinkParams(int ALine, int ADepartment)
{
    return HallParams({{QStringLiteral("Line"), ALine}, {QStringLiteral("Department"), ADepartment}});
}

} // namespace

TArrangementLineDepartmentXtabFX::TArrangementLineDepartmentXtabFX(TDbState* AState)
    : TBaseArrangementLineDepartmentXTabFX(AState, kClass)
{
}

void TArrangementLineDepartmentXtabFX::Add(TDbState* AState, int AArrangementLineNumber, int APK_DepartmentNumber)
{
    HallExecute(AState, kInsert, LinkParams(AArrangementLineNumber, APK_DepartmentNumber));
}

bool TArrangementLineDepartmentXtabFX::Exists(TDbState* AState, int AArrangementLineNumber, int APK_DepartmentNumber)
{
    return RoomScalarInt(AState, kExists, LinkParams(AArrangementLineNumber, APK_DepartmentNumber), 0) > 0;
}

void TArrangementLineDepartmentXtabFX::Remove(TDbState* AState, int AArrangementlineNumber, int APK_DepartmentNumber,
                                              const TDataSet* ADataset)
{
    // The dataset acts purely as a switch; none of its rows or fields are read.
    if (ADataset)
        HallExecute(AState, kRemove, LinkParams(AArrangementlineNumber, APK_DepartmentNumber));
}

void TArrangementLineDepartmentXtabFX::DeleteRecords(TDbState* AXState, int ALineNumber)
{
    HallExecute(AXState, kDeleteRecords, HallParams({{QStringLiteral("Line"), ALineNumber}}));
}

void TArrangementLineDepartmentXtabFX::GetDepartments(int AArrangementLineNumber, QString& ADepartmentString,
                                                      QString& APKDepartmentString)
{
    // Cleared first, so a line without links returns two empty strings and not what the caller's
    // variables held before.
    ADepartmentString.clear();
    APKDepartmentString.clear();
    TBaseQuery q;
    q.SetCommand(kDepartments);
    q.CommandParams() = HallParams({{QStringLiteral("Line"), AArrangementLineNumber}});
    q.Open();
    QStringList keys;
    for (; !q.Eof(); q.Next()) {
        // Numbers are joined without a separator: departments 3 and 12 with keys 5 and 9 give
        // "312" and "5,9". Just the key string can be split again.
        ADepartmentString += q.FieldValue(0).toString();
        keys << QString::number(q.FieldValue(1).toInt());
    }
    APKDepartmentString = keys.join(QLatin1Char(','));
}

// An empty list is a valid request: it yields no wanted key, and all links of the line are
// removed.
void TArrangementLineDepartmentXtabFX::SaveDepartments(TDbState* AXState, int AId, const QString& APKDepartmentString)
{
    // The text "5, 7,x,0,5" gives the keys 5 and 7: blanks are trimmed, "x" is no number, 0 is
    // below 1 and the second 5 is already there.
    QList<int> wanted;
    for (const QString& piece : APKDepartmentString.split(QLatin1Char(','))) {
        bool ok = false;
        const int key = piece.trimmed().toInt(&ok);
        if (ok && key >= 1 && !wanted.contains(key))
            wanted << key;
    }
    TBaseQuery q(AXState);
    q.SetCommand(kLinks);
    q.CommandParams() = HallParams({{QStringLiteral("Line"), AId}});
    q.Open();
    QSet<int> have;
    for (; !q.Eof(); q.Next())
        have.insert(q.FieldValue(0).toInt());
    // Links that stay are not rewritten. With 5 and 9 stored and 5 and 7 wanted, 9 is deleted
    // here, 7 is added below and 5 is left alone.
    for (int key : have)
        if (!wanted.contains(key))
            HallExecute(AXState, kRemove, LinkParams(AId, key));
    for (int key : wanted)
        if (!have.contains(key))
            Add(AXState, AId, key);
}

// Walks the department rows once; the returned text follows their order and includes departments
// that were linked before as well as new ones.
QString TArrangementLineDepartmentXtabFX::UpdateByDepartmentList(TDataSet& ADepartmentDS,
                                                                 const QString& ABoolOptionFieldName,
                                                                 const QString& APK_FieldName,
                                                                 const QString& AResultFieldName, int AFKFieldValue)
{
    QString result;
    TBasicClient& links = Client();
    const QString department = QStringLiteral("FK_DepartmentNumber");
    for (ADepartmentDS.First(); !ADepartmentDS.Eof(); ADepartmentDS.Next()) {
        const QVariant key = ADepartmentDS.FieldByName(APK_FieldName);
        // The search goes by department alone, so the open rows must belong to one arrangement
        // line; another line's link would otherwise count as this one's. A hit also places the
        // client on the row found, which the delete below depends on.
        const bool linked = links.Locate(department, {key});
        if (ADepartmentDS.FieldByName(ABoolOptionFieldName).toBool()) {
            if (!linked) {
                links.Append();
                links.SetFieldByName(QStringLiteral("FK_ArrangementLineNumber"), AFKFieldValue);
                links.SetFieldByName(department, key);
                links.Post();
            }
            result += ADepartmentDS.FieldByName(AResultFieldName).toString();
        } else if (linked) {
            // Deletes the row Locate has just stopped on, so nothing may move the client in
            // between.
            links.Delete();
        }
    }
    return result;
}

void TArrangementLineDepartmentXtabFX::SelectArrangementLineDepartments(TDbState* AState, int AArrangementLineNumber)
{
    Q_UNUSED(AState) // the caller made the query on its state
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectArrangementLineDepartments"),
                    QStringLiteral("SELECT * FROM ArrangementLineDepartmentXTab WHERE FK_ArrangementLineNumber = %1")
                        .arg(AArrangementLineNumber));
}

void TArrangementLineDepartmentXtabFX::SelectForRecreateArrangement(TDbState* AState, int AReferenceNumber,
                                                                    int AGuestNumber)
{
    // Every person of the reservation, whatever the guest asked for.
    Q_UNUSED(AState)
    Q_UNUSED(AGuestNumber)
    SetSelectMode(TSelectModeSet{smCustom});
    // A line shared by several persons joins once for each of them, and DISTINCT folds these rows
    // into one. The left join keeps a link whose department is missing, with a NULL
    // DepartmentNumber. The test on PacketItemNumber drops extras, whether theirs is 0 or NULL.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForRecreateArrangement"),
        QStringLiteral("SELECT DISTINCT L.FK_ArrangementLineNumber, L.FK_DepartmentNumber,"
                       " D.DepartmentNumber, A.* FROM ArrangementLineDepartmentXTab L"
                       " INNER JOIN ArrangementLines A ON A.ArrangementLineNumber = L.FK_ArrangementLineNumber"
                       " INNER JOIN ArrangementReservationsXtab X"
                       " ON X.ArrangementLineNumber = A.ArrangementLineNumber"
                       " LEFT JOIN Departments D ON D.PK_Department = L.FK_DepartmentNumber"
                       " WHERE X.ReferenceNumber = %1 AND A.PacketItemNumber > 0")
            .arg(AReferenceNumber));
    SetOrderBySQL(QStringLiteral("ORDER BY L.FK_ArrangementLineNumber"));
}

// Lists each link once for the whole reservation, even when several of its persons share the line.
void TArrangementLineDepartmentXtabFX::SelectForReservation(int AReferenceNumber)
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForReservation"),
        QStringLiteral("SELECT DISTINCT L.FK_ArrangementLineNumber, L.FK_DepartmentNumber, D.DepartmentNumber"
                       " FROM ArrangementLineDepartmentXTab L"
                       " INNER JOIN ArrangementLines A ON A.ArrangementLineNumber = L.FK_ArrangementLineNumber"
                       " INNER JOIN ArrangementReservationsXtab ARX"
                       " ON ARX.ArrangementLineNumber = A.ArrangementLineNumber"
                       " LEFT JOIN Departments D ON D.PK_Department = L.FK_DepartmentNumber"));
    // Conditions set on this query earlier are dropped; the reservation number is the sole filter.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND ARX.ReferenceNumber = :ReferenceNumber"));
    SetOrderBySQL(QStringLiteral("ORDER BY D.DepartmentNumber"));
    Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    // Comes last, once the select, condition, order and parameter are in place.
    CreateSQL();
}

void TArrangementLineDepartmentXtabFX::SelectWithDepartmentSortNumber()
{
    // Adds the custom mode to those already chosen, where the other selects replace the set, so
    // criteria the caller has set stay in force.
    SetSelectMode(SelectMode().Include(smCustom));
    // The inner join leaves out links without a department row, unlike the two reservation
    // selects, which keep them.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithDepartmentSortNumber"),
        QStringLiteral("SELECT ArrangementLineDepartmentXTab.*, Departments.DepartmentNumber"
                       " FROM ArrangementLineDepartmentXTab INNER JOIN Departments"
                       " ON Departments.PK_Department = ArrangementLineDepartmentXTab.FK_DepartmentNumber"));
    SetOrderBySQL(QStringLiteral("ORDER BY Departments.DepartmentNumber"));
}

} // namespace vendrix
