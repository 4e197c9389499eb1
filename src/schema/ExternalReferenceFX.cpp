/*
 * Builds and runs the SQL that searches, fills and prunes the trees of the ExternalReference
 * table. The Select methods only compose a statement, in most cases a recursive walk over the
 * parent links, and leave opening it to the caller. The static lookups create a query on the given
 * state, open it and reduce the rows to an id, a value or an id list. AddToGroup and Remove rest
 * on those lookups: they first find the node by its qualifier, then insert, update or delete
 * single rows. Node ids double as signals, with -1 for "not found" and 0 for "no parent".
 */
#include "schema/ExternalReferenceFX.h"

#include "schema/procedures/ReservationExternalReference.h"

#include <QSet>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TExternalReferenceFX");
// Must stay equal to the name of efgRoot in ExternalRefGroupName: AddToGroup creates roots with
// this text, while GetGroupID finds them by the other.
const QString kRoot = QStringLiteral("ROOT");
// Root and group nodes hold an empty value; the column takes no NULL.
const QString kNoValue = QStringLiteral("");

// A recursive walk named ExtRef over the parent links: downward from the anchor
// rows to all their descendants, or upward to all their ancestors.
QStringList Walk(const QString& AAnchor, bool ADownward)
{
    // The anchor rows belong to the result, so a node counts as part of its own tree. UNION ALL
    // keeps duplicates: two matching nodes under one root bring that root twice when walking
    // upward. It also means that the walk ends only if the parent links form no circle. Callers
    // append their own WHERE, which filters the finished walk and not the steps on the way.
    return {QStringLiteral(" WITH RECURSIVE ExtRef(ID, ParentID, Value, Qualifier) AS"),
            QStringLiteral("("),
            QStringLiteral(" SELECT ID, ParentID, Value, Qualifier"),
            QStringLiteral("FROM ExternalReference"),
            AAnchor,
            QStringLiteral("UNION ALL"),
            QStringLiteral(" SELECT E.ID, E.ParentID, E.Value, E.Qualifier"),
            QStringLiteral("FROM ExternalReference E"),
            ADownward ? QStringLiteral("INNER JOIN ExtRef ER ON E.ParentID = ER.ID")
                     : QStringLiteral("INNER JOIN ExtRef ER ON ER.ParentID = E.ID"),
            QStringLiteral(")"),
            QStringLiteral(" SELECT ID, ParentID, Value, Qualifier"),
            QStringLiteral("FROM ExtRef")};
}

QString IdList(const std::vector<int>& AIds)
{
    QStringList items;
    for (int id : AIds)
        items << QString::number(id);
    return items.join(QLatin1Char(','));
}

// A list of ids that came back from the database, written anew from the parsed
// numbers so that nothing else reaches the statement.
QString CheckedIdList(const QString& AIds)
{
    // Empty items are skipped and blanks trimmed, so "12,, 7" becomes "12,7" and an empty text
    // stays empty. A single item that is not an int, as in "12,x", rejects the whole list instead
    // of being dropped, since a shortened list would silently change the result.
    std::vector<int> numbers;
    for (const QString& item : AIds.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = item.trimmed().toInt(&ok);
        if (!ok)
            throw EOrvantaException(kClass, QStringLiteral("SelectByref"),
                                    QStringLiteral("'%1' is no list of node ids").arg(AIds));
        numbers.push_back(id);
    }
    return IdList(numbers);
}

// The distinct ids of the query's rows, in the order they came.
QString DistinctIds(TExternalReferenceFX& AQuery)
{
    // The set answers whether an id was seen, the list keeps the order. Rows with the ids 5, 9, 5
    // give "5,9".
    QStringList ids;
    QSet<int> seen;
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
        const int id = AQuery.Properties().ID();
        if (!seen.contains(id)) {
            seen.insert(id);
            ids << QString::number(id);
        }
    }
    return ids.join(QLatin1Char(','));
}

} // namespace

QString ExternalRefGroupName(TExternalRefGroup AGroup)
{
    // Indexed by the enum value, so the order here must follow TExternalRefGroup exactly and a new
    // group needs its name at the same position. The texts are also the qualifiers stored in the
    // group nodes: with a changed spelling, nodes already stored would no longer be found.
    static const char* const names[] = {"ROOT", "HOTELRESID", "UNIQUEID", "CANCELLATIONID", "POS",
                                        "COMMENT", "CCInfo", "CustomerId", "TransactionId"};
    return QString::fromLatin1(names[AGroup]);
}

TExternalReferenceFX::TExternalReferenceFX(TDbState* AState) : TBaseExternalReferenceFX(AState, kClass) {}

void TExternalReferenceFX::SetStatement(const QString& AProcName, const QStringList& ALines)
{
    // The query may still be open from an earlier statement, so it is closed before its text
    // changes. The first line is passed together with the class and method name, therefore ALines
    // must hold at least one line.
    Close();
    SelectSQL().Add(ClassName(), AProcName, ALines.first());
    for (int i = 1; i < ALines.size(); ++i)
        SelectSQL().Add(ALines[i]);
}

void TExternalReferenceFX::SelectByRef(const QString& ARef, const QString& AQualifier)
{
    // Starts at each node holding the pair and climbs; of all the nodes passed, only those without
    // a parent remain. A root appears once per matching node below it, which GetRootIDs evens out
    // through DistinctIds.
    Params().Set(QStringLiteral("pValue"), ARef);
    Params().Set(QStringLiteral("pQualifier"), AQualifier);
    SetStatement(QStringLiteral("SelectByRef"),
                 Walk(QStringLiteral("WHERE Value = :pValue AND Qualifier = :pQualifier"), false)
                     << QStringLiteral("WHERE ParentID IS NULL"));
}

void TExternalReferenceFX::SelectByref(const QString& ARef, const QString& AQualifier, const QString& ARootIDs)
{
    // Checked before anything is set, so a bad list throws and leaves the query as it was. An
    // empty list means that no root is allowed, not that all are: it becomes "AND 1=0", because an
    // empty IN () is no valid SQL in PostgreSQL.
    const QString ids = CheckedIdList(ARootIDs);
    Params().Set(QStringLiteral("pValue"), ARef);
    Params().Set(QStringLiteral("pQualifier"), AQualifier);
    SetStatement(QStringLiteral("SelectByref"),
                 Walk(QStringLiteral("WHERE Value = :pValue AND Qualifier = :pQualifier"), false)
                     << QStringLiteral("WHERE ParentID IS NULL")
                     << (ids.isEmpty() ? QStringLiteral("AND 1=0") : QStringLiteral("AND ID IN (%1)").arg(ids)));
}

void TExternalReferenceFX::SelectByRef(int ARootID, const QString& AQualifier)
{
    // Walks down from ARootID, which may be any node and not just a root. The id is an int and can
    // stand in the text directly, while the qualifier is bound.
    Params().Set(QStringLiteral("pQualifier"), AQualifier);
    SetStatement(QStringLiteral("SelectByRef"), Walk(QStringLiteral("WHERE ID = %1").arg(ARootID), true)
                                                    << QStringLiteral("WHERE Qualifier = :pQualifier"));
}

void TExternalReferenceFX::SelectByRef(int ARootID, const QString& ARef, const QString& AQualifier)
{
    Params().Set(QStringLiteral("pValue"), ARef);
    Params().Set(QStringLiteral("pQualifier"), AQualifier);
    SetStatement(QStringLiteral("SelectByRef"),
                 Walk(QStringLiteral("WHERE ID = %1").arg(ARootID), true)
                     << QStringLiteral("WHERE Value = :pValue AND Qualifier = :pQualifier"));
}

void TExternalReferenceFX::SelectAllFromNode(int ARootID, bool AExcludeNode)
{
    QStringList lines = Walk(QStringLiteral("WHERE ID = %1").arg(ARootID), true);
    if (AExcludeNode)
        lines << QStringLiteral("WHERE ID <> %1").arg(ARootID);
    SetStatement(QStringLiteral("SelectAllFromNode"), lines);
}

void TExternalReferenceFX::SelectAllFromNode(const std::vector<int>& ARootIDs, bool AExcludeNode)
{
    // Without start nodes the query still gets a complete statement that finds no rows, so callers
    // can open it like any other.
    const QString ids = IdList(ARootIDs);
    if (ids.isEmpty()) {
        SetStatement(QStringLiteral("SelectAllFromNode"),
                     {QStringLiteral("/*TExternalReferenceFX.SelectAllFromNode*/SELECT ID, ParentID, Value, Qualifier FROM ExternalReference WHERE 1=0")});
        return;
    }
    // If one start node lies below another, its sub-tree comes twice, once from each start. The
    // exclusion drops every start node, including one that was reached as a descendant of another.
    QStringList lines = Walk(QStringLiteral("WHERE ID IN (%1)").arg(ids), true);
    if (AExcludeNode)
        lines << QStringLiteral("WHERE ID NOT IN (%1)").arg(ids);
    SetStatement(QStringLiteral("SelectAllFromNode"), lines);
}

void TExternalReferenceFX::SelectForSetCRSConfLeg(int AHotelNumber, const QDateTime& AFromDate,
                                                  const QDateTime& AToDate)
{
    const TSqlDialect& d = Dialect();
    const QString slash = d.PositionSQL(QStringLiteral("'/'"), QStringLiteral("r.AltResNo"));
    // Dates are stored as "yyyymmdd" text; they leave as time stamps.
    auto asDateTime = [](const QString& column) {
        // Cuts the text by position: "20240315" becomes "2024-03-15 00:00:00".
        return QStringLiteral("substr(%1, 1, 4) || '-' || substr(%1, 5, 2) || '-' || substr(%1, 7, 2) || ' 00:00:00'")
            .arg(column);
    };
    // The bounds get the stored form, whose text order is also date order, so the statement can
    // compare them as plain text. A stay ending on the from-date is left out, one arriving on the
    // to-date is included.
    Params().Set(QStringLiteral("pFromDate"), AFromDate.toString(QStringLiteral("yyyyMMdd")));
    Params().Set(QStringLiteral("pToDate"), AToDate.toString(QStringLiteral("yyyyMMdd")));
    Params().Set(QStringLiteral("pQualifier"), QStringLiteral("CONFIRMATION"));
    // Guest number 0 takes its dates from the room line, other guests from their own row, and the
    // period test below makes the same distinction. The slash position splits the number: for
    // "ABC123/01" it is 7, so characters 1 to 6 give "ABC123" and the two from 8 on give "01";
    // without a slash both columns hold blanks. A negative hotel number leaves out the hotel
    // condition, as 0 is a hotel number too. The database function for external references must
    // exist before this runs.
    QStringList lines = {
        QStringLiteral(" SELECT r.ReferenceNumber, r.GuestNumber,"),
        QStringLiteral("CASE WHEN r.GuestNumber = 0 THEN %1 ELSE %2 END AS ArrivalDate,")
            .arg(asDateTime(QStringLiteral("rr.ArrivalDate")), asDateTime(QStringLiteral("r.ArrivalDate"))),
        QStringLiteral("CASE WHEN r.GuestNumber = 0 THEN %1 ELSE %2 END AS DepartureDate,")
            .arg(asDateTime(QStringLiteral("rr.DepartureDate")), asDateTime(QStringLiteral("r.DepartureDate"))),
        QStringLiteral("CASE WHEN COALESCE(a.FIRSTNAME, '') = '' THEN a.LASTNAME "
                       "ELSE a.LASTNAME || ', ' || a.FIRSTNAME END AS FullName,"),
        QStringLiteral("r.AltResNo,"),
        QStringLiteral("CASE WHEN %1 > 0 THEN substr(r.AltResNo, 1, %1 - 1) ELSE %2 END AS CRSConf,")
            .arg(slash, d.SpaceSQL(10)),
        QStringLiteral("CASE WHEN %1 > 0 THEN substr(r.AltResNo, %1 + 1, 2) ELSE %2 END AS CRSLeg")
            .arg(slash, d.SpaceSQL(2)),
        QStringLiteral("FROM ReservationRoomLine rr"),
        QStringLiteral("INNER JOIN ReservationRoomLineXTab rx ON rx.LINENUMBER = rr.LINENUMBER"),
        QStringLiteral("INNER JOIN ReservationMain m ON m.REFERENCENUMBER = rx.ReferenceNumber")
            + (AHotelNumber >= 0 ? QStringLiteral(" AND m.HOTELNUMBER = %1").arg(AHotelNumber) : QString()),
        QStringLiteral("INNER JOIN Reservations r ON r.ReferenceNumber = rx.ReferenceNumber "
                       "AND r.GuestNumber = rx.GuestNumber"),
        QStringLiteral("INNER JOIN ReservationAddressXTab ax ON ax.REFERENCENUMBER = r.ReferenceNumber "
                       "AND ax.GUESTNUMBER = r.GuestNumber AND ax.AddressTypeNumber = 1"),
        QStringLiteral("INNER JOIN ReservationAddress a ON a.AddressNumber = ax.ADDRESSNUMBER"),
        QStringLiteral("WHERE r.ReferenceNumber > 0 AND r.Status <= 5"),
        QStringLiteral("AND ((r.GuestNumber = 0 AND rr.DepartureDate > :pFromDate AND rr.ArrivalDate <= :pToDate)"),
        QStringLiteral("  OR (r.GuestNumber <> 0 AND r.DepartureDate > :pFromDate AND r.ArrivalDate <= :pToDate))"),
        QStringLiteral("AND %1(r.ReferenceNumber, r.GuestNumber, :pQualifier) = ''")
            .arg(GetReservationExternalReferenceFunction().Name),
    };
    SetStatement(QStringLiteral("SelectForSetCRSConfLeg"), lines);
}

int TExternalReferenceFX::AddToParent(TDbState* AState, int AParentID, const QString& AQualifier,
                                      const QString& AValue)
{
    // The search covers the whole sub-tree of the parent, the parent itself included, and not just
    // its direct children. A node of that qualifier further down is therefore updated where it is,
    // and no second one is added. A negative parent has no tree to search and leads straight to a
    // new root.
    const int existing = AParentID < 0 ? -1 : GetID(AParentID, AQualifier, AState);
    // A null QString differs from an empty one in Qt, so it is replaced by the non-null empty
    // text.
    const QString value = AValue.isNull() ? kNoValue : AValue;
    TExternalReferenceFX node(AState);
    if (existing >= 0) {
        node.Properties().SetID(existing);
        node.Edit();
        node.Properties().SetValue(value);
        node.ExecSQL();
        return -1;
    }
    node.Insert();
    // A root is left without a ParentID, since the upward walks recognise roots by NULL in that
    // column.
    if (AParentID >= 0)
        node.Properties().SetParentID(AParentID);
    node.Properties().SetQualifier(AQualifier);
    node.Properties().SetValue(value);
    node.ExecSQL();
    // The caller needs the id to hang further nodes below this one, so an insert that yields none
    // is an error and not a -1, which would read as "updated".
    qint64 id = 0;
    if (!node.GetIdentity(id))
        throw EOrvantaException(kClass, QStringLiteral("AddToParent"),
                                QStringLiteral("The new node '%1' got no id").arg(AQualifier));
    return static_cast<int>(id);
}

int TExternalReferenceFX::AddToGroup(TDbState* AState, TExternalRefGroup AGroup, int ARootID,
                                     const QString& AQualifier, const QString& AValue)
{
    int result = -1;
    int parent = -1;
    // For a new tree and efgPosID this might create root 10 ("ROOT"), group 11 ("POS") and the
    // value node 12 below it, and return 10. With efgRoot there is no group node and the value
    // hangs directly below the root.
    if (ARootID == -1) {
        ARootID = AddToParent(AState, -1, kRoot, kNoValue);
        result = ARootID;
        parent = AGroup == efgRoot ? ARootID : AddToParent(AState, ARootID, ExternalRefGroupName(AGroup), kNoValue);
    } else {
        // A missing group is created on first use. The lookup has just found no such qualifier in
        // the tree, so AddToParent inserts here and returns a real id. For efgRoot the lookup
        // finds the root itself.
        parent = GetGroupID(ARootID, AGroup, AState);
        if (parent == -1)
            parent = AddToParent(AState, ARootID, ExternalRefGroupName(AGroup), kNoValue);
    }
    AddToParent(AState, parent, AQualifier, AValue);
    return result;
}

int TExternalReferenceFX::GetID(int ARootID, const QString& AQualifier, TDbState* AState)
{
    // Passing the writer's own state matters: AddToParent decides between update and insert by
    // this result, and must see nodes added earlier in the same unit of work.
    TExternalReferenceFX query(AState);
    query.SelectByRef(ARootID, AQualifier);
    query.Open();
    return query.IsEmpty() ? -1 : query.Properties().ID();
}

int TExternalReferenceFX::GetGroupID(int ARootID, TExternalRefGroup AGroup, TDbState* AState)
{
    return GetID(ARootID, ExternalRefGroupName(AGroup), AState);
}

std::vector<int> TExternalReferenceFX::GetGroupID(int ARootID, const std::vector<TExternalRefGroup>& AGroups,
                                                  TDbState* AState)
{
    // The result runs parallel to AGroups, with -1 in the place of each group the tree does not
    // have.
    std::vector<int> ids;
    for (TExternalRefGroup group : AGroups)
        ids.push_back(GetGroupID(ARootID, group, AState));
    return ids;
}

QString TExternalReferenceFX::GetRef(int ARootID, const QString& AQualifier, TDbState* AState)
{
    TExternalReferenceFX query(AState);
    query.SelectByRef(ARootID, AQualifier);
    query.Open();
    // A missing node gives a null QString, so isEmpty() alone does not tell it from a node whose
    // value is empty.
    return query.IsEmpty() ? QString() : query.Properties().Value();
}

QString TExternalReferenceFX::GetRootIDs(const QString& AQualifier, const QString& AValue, TDbState* AState)
{
    TExternalReferenceFX query(AState);
    query.SelectByRef(AValue, AQualifier);
    query.Open();
    return DistinctIds(query);
}

QString TExternalReferenceFX::GetRootIDs(const QStringList& AQualifiers, const QStringList& AValues,
                                         TDbState* AState)
{
    // The lists are read pairwise by index, so unequal lengths are refused before any query runs.
    if (AQualifiers.size() != AValues.size())
        throw EOrvantaException(kClass, QStringLiteral("GetRootIDs"),
                                QStringLiteral("%1 qualifiers but %2 values").arg(AQualifiers.size()).arg(AValues.size()));
    if (AQualifiers.isEmpty())
        return QString();
    // The first pair gives the candidates and each further pair keeps those whose tree holds it as
    // well: "3,8,9", then "3,9", then "9". The pairs may sit in different nodes of the tree. Once
    // no candidate is left, the remaining queries are spared.
    QString ids = GetRootIDs(AQualifiers.first(), AValues.first(), AState);
    for (int i = 1; i < AQualifiers.size() && !ids.isEmpty(); ++i) {
        TExternalReferenceFX query(AState);
        query.SelectByref(AValues[i], AQualifiers[i], ids);
        query.Open();
        ids = DistinctIds(query);
    }
    return ids;
}

int TExternalReferenceFX::GetRootID(const QString& AQualifier, const QString& AValue, TDbState* AState)
{
    const QString ids = GetRootIDs(AQualifier, AValue, AState);
    // Each root is listed once, so a comma means different roots and not two hits in one tree.
    // "17" gives 17, "17,20" gives -1.
    if (ids.contains(QLatin1Char(',')))
        return -1;
    return ids.toInt(); // 0 when empty
}

std::unique_ptr<TExternalReferenceFX> TExternalReferenceFX::GetTree(int ARootID, TExternalRefGroup ARootGroup,
                                                                    bool AExcludeNode, TDbState* AState)
{
    return GetTree(ARootID, std::vector<TExternalRefGroup>{ARootGroup}, AExcludeNode, AState);
}

std::unique_ptr<TExternalReferenceFX> TExternalReferenceFX::GetTree(int ARootID,
                                                                    const std::vector<TExternalRefGroup>& ARootGroups,
                                                                    bool AExcludeNode, TDbState* AState)
{
    auto tree = std::make_unique<TExternalReferenceFX>(AState);
    // Groups the tree lacks enter the id list as -1 and simply match no node, so the others still
    // deliver their sub-trees. The caller owns the returned query, which is already open.
    tree->SelectAllFromNode(GetGroupID(ARootID, ARootGroups, AState), AExcludeNode);
    tree->Open();
    return tree;
}

bool TExternalReferenceFX::IsParentEmpty(int AParentID, TDbState* AState)
{
    TExternalReferenceFX query(AState);
    return query.IsNodeEmpty(AParentID);
}

void TExternalReferenceFX::Remove(TDbState* AState, int ARootID, const QString& AQualifier, bool ACleanupTree)
{
    const int id = GetID(ARootID, AQualifier, AState);
    if (id < 0)
        return;
    TExternalReferenceFX query(AState);
    // Read before the delete, because afterwards the row that names the parent is gone.
    const int parent = query.ParentOf(id);
    query.RemoveNode(id);
    if (ACleanupTree)
        query.RemoveEmptyNodes(parent);
}

void TExternalReferenceFX::RemoveEmptyParents(TDbState* AState, int AParentID)
{
    // The check begins with AParentID itself, which is deleted too when it has no children.
    TExternalReferenceFX query(AState);
    query.RemoveEmptyNodes(AParentID);
}

bool TExternalReferenceFX::IsNodeEmpty(int AAparentID)
{
    // Selects the rows whose parent is this node, so an id that does not exist counts as empty as
    // well. The answer is taken before Close, and the values are cleared so that the ParentID set
    // here does not carry over into the next step on the same query.
    Reset();
    Properties().SetParentID(AAparentID);
    Open();
    const bool empty = IsEmpty();
    Close();
    ClearValues(true);
    return empty;
}

int TExternalReferenceFX::ParentOf(int AID)
{
    Reset();
    Properties().SetID(AID);
    Open();
    // A root and a missing node both give 0, the value at which RemoveEmptyNodes stops climbing.
    const int parent = IsEmpty() ? 0 : Properties().ParentID();
    Close();
    ClearValues(true);
    return parent;
}

void TExternalReferenceFX::RemoveNode(int AID)
{
    Reset();
    Properties().SetID(AID);
    Delete();
    ExecSQL();
}

void TExternalReferenceFX::RemoveEmptyNodes(int AID)
{
    // Climbs from node to parent as long as the nodes have no children. With root 1 and group 2,
    // whose last value was just removed, 2 goes, then 1, and the parent 0 ends the loop; if root 1
    // had another group, it would stay. The parent is fetched before its child is deleted, and
    // each delete must be carried out before the next check, or the parent would still seem to
    // have a child.
    while (AID > 0 && IsNodeEmpty(AID)) {
        const int parent = ParentOf(AID);
        RemoveNode(AID);
        AID = parent;
    }
}

} // namespace vendrix
