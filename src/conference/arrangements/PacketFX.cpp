/*
 * Composes the SQL for packet, hotel and report lists, looks up single values, and writes packets
 * and ware link groups. The list methods fill the select, where and order parts and the parameters
 * of their own query object without an Open call of their own, so the caller opens the query
 * afterwards. Where parts start with "AND" and are added one after another, which is why a list
 * method empties the old text before it adds its own. Hotel numbers and sort orders become part of
 * the SQL text, so they pass a check first. The writes run on the caller's state and leave the
 * re-reading of the shared lists to its commit.
 */
#include "conference/arrangements/PacketFX.h"

#include "conference/halls/HallReads.h"
#include "core/OrvantaException.h"
#include "core/NumberList.h"
#include "core/StringCompare.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/SharedQuery.h"
#include "data/sets/StoredProc.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kPacketClass = QStringLiteral("TPacketFX");

// The items' sum of a packet that counts in its price.
const QString kPacketPrice = QStringLiteral(
    "(SELECT SUM(PI.PriceOverwrite) FROM PacketItem_New PI WHERE PI.PacketNumber = Packet.PacketNumber"
    " AND COALESCE(PI.DebType, 0) NOT IN (2, 6, 9))");

// No filter on MarkAsdeleted, so the name of a packet that is marked deleted still counts as
// existing.
const QString kExists = QStringLiteral("/*TPacketFX.ExistsPacket*/SELECT COUNT(*) FROM Packet WHERE Text = :Name");
// Several packets may carry the same name; the order makes the lowest PacketNumber win, and
// packets marked deleted take part.
const QString kNumberOfName = QStringLiteral(
    "/*TPacketFX.GetPacketNumber*/SELECT PacketNumber FROM Packet WHERE Text = :Name"
    " ORDER BY PacketNumber LIMIT 1");
const QString kNameOfNumber = QStringLiteral(
    "/*TPacketFX.GetPacketNameFromPacketNumber*/SELECT Text FROM Packet WHERE PacketNumber = :Number");
const QString kItemCount = QStringLiteral(
    "/*TPacketFX.GetPacketItemCount*/SELECT COUNT(*) FROM PacketItem_New WHERE PacketNumber = :Number");
// NULL is the only value that means active to SelectOnlyActive; writing 0 here would leave the
// packet hidden.
const QString kEnable = QStringLiteral(
    "/*TPacketFX.EnablePacket*/UPDATE Packet SET MarkAsdeleted = NULL WHERE PacketNumber = :Number");
const QString kGroupRule = QStringLiteral(
    "/*TWareLinkGroupFX.HasWareLinkRule*/SELECT FK_RecurringPatternId FROM WareLinkGroup WHERE Id = :Id");
const QString kUpdateRecurring = QStringLiteral(
    "/*TWareLinkGroupFX.UpdateRecurring*/UPDATE WareLinkGroup SET FK_RecurringPatternId = :NewRecurId"
    " WHERE FK_RecurringPatternId = :OldRecurId");

// The report's columns a sort order may name.
const QStringList kReportColumns{QStringLiteral("PacketNumber"),
                                 QStringLiteral("Text"),
                                 QStringLiteral("Description"),
                                 QStringLiteral("Pris"),
                                 QStringLiteral("PriceOverwrite"),
                                 QStringLiteral("Time"),
                                 QStringLiteral("SortNumber_1"),
                                 QStringLiteral("SortNumber_2"),
                                 QStringLiteral("ResultAccountNumber"),
                                 QStringLiteral("TextOverwrite"),
                                 QStringLiteral("DebType"),
                                 QStringLiteral("Arrangement"),
                                 QStringLiteral("TextWithPacketNumber")};

// "ORDER BY" and the named columns written anew; an unknown column or word raises.
QString ReportOrder(const QString& ASortOrder, bool ASpecified)
{
    // Example: "order by Packet.Text desc, pris" becomes "ORDER BY Text DESC, Pris". An empty
    // text, or "ORDER BY" with nothing after it, gives an empty string and so no order at all.
    QString order = ASortOrder.trimmed();
    if (order.startsWith(QStringLiteral("ORDER BY"), Qt::CaseInsensitive))
        order = order.mid(8).trimmed();
    QStringList terms;
    // Empty pieces are skipped, so "Text,,Pris" passes, but a piece of blanks survives the split,
    // yields an empty column name and raises.
    for (const QString& piece : order.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList words = piece.simplified().split(QLatin1Char(' '));
        QString column = words.value(0);
        // The prefix goes because the terms are written with the report's output column names,
        // which have no table in front.
        if (column.startsWith(QStringLiteral("Packet."), Qt::CaseInsensitive))
            column = column.mid(7);
        const auto known = std::find_if(kReportColumns.begin(), kReportColumns.end(), [&](const QString& AName) {
            return AName.compare(column, Qt::CaseInsensitive) == 0;
        });
        // The position in kReportColumns carries meaning: indexes 0 to 3 (PacketNumber, Text,
        // Description, Pris) exist in both forms of the report, the later ones only in the form
        // with items. A new column must go on the right side of that border, or the sum form would
        // order by a column it doesn't select.
        const bool itemColumn = known != kReportColumns.end() && known - kReportColumns.begin() > 3;
        const QString direction = words.value(1).toUpper();
        if (known == kReportColumns.end() || (itemColumn && !ASpecified) || words.size() > 2
            || !(direction.isEmpty() || direction == QLatin1String("ASC") || direction == QLatin1String("DESC")))
            throw EOrvantaException(
                kPacketClass, QStringLiteral("SelectForPackageReport"),
                QStringLiteral("\"%1\" is no column of the report to order by").arg(piece.trimmed()));
        // Writes the list's own spelling and a direction already limited to ASC or DESC, so none
        // of the caller's text reaches the SQL.
        terms << (direction.isEmpty() ? *known : *known + QLatin1Char(' ') + direction);
    }
    return terms.isEmpty() ? QString() : QStringLiteral("ORDER BY ") + terms.join(QStringLiteral(", "));
}

// The number of hotels of AHotels (a checked list) the packet is in.
QString HotelsOfPacketIn(const QString& AHotels)
{
    // DISTINCT makes this a count of hotels and not of links: with list "3,5", a packet with three
    // departments in hotel 3 and one in hotel 5 gives 2, not 4. SelectWithHotels relies on that
    // when it asks for every hotel. AHotels is put into the text as it stands, so it must have
    // passed CheckedNumberList and must not be empty, since "IN ()" is no valid condition.
    return QStringLiteral("(SELECT COUNT(DISTINCT HD.HotelNumber) FROM PacketItem_New HI"
                          " INNER JOIN PacketItem_NewDepartmentXTab HX ON HX.PacketItemNumber = HI.PacketItemNumber"
                          " AND HX.Type = 1 INNER JOIN Departments HD ON HD.PK_Department = HX.FK_Department"
                          " WHERE HI.PacketNumber = Packet.PacketNumber AND HD.HotelNumber IN (%1))")
        .arg(AHotels);
}

// The hotel customers of the checked lists.
const QString kHotelCustomers = QStringLiteral(
    "(Customer.HotelNumber > 0 OR Customer.LocalHotel = 1) AND COALESCE(Customer.MARKASDELETED, 0) = 0");

} // namespace

TPacketFX::TPacketFX(TDbState* AState) : TBasePacketFX(AState, kPacketClass) {}

TPacketFX& TPacketFX::Shared()
{
    return SharedOpenQuery<TPacketFX>(QStringLiteral("TPacketFX.Shared"), [](TPacketFX&) {});
}

// Adds to the where part and binds its parameter, so it has to run after the where part is
// cleared.
void TPacketFX::SearchName(const QString& ASearchStr, bool AAllowWildcards)
{
    QString search = ASearchStr.trimmed();
    if (!AAllowWildcards)
        search.remove(QLatin1Char('*'));
    // With wildcards off a search of only "*" is empty by now; it then sets no condition and lists
    // every packet, like an empty search.
    if (search.isEmpty())
        return;
    const TLikeCriterion like = TString::FormatCriteria(QStringLiteral("Packet.Text"), search, false,
                                                        QStringLiteral("pName"));
    // The condition and the binding both use the parameter name FormatCriteria handed back;
    // setting a fixed name here could part the two.
    WhereSQL().Add(QStringLiteral("AND ") + like.SQL);
    Params().Set(like.ParamName, like.Pattern);
}

void TPacketFX::OpenPackets(bool AShowMarkAsDeleted, const QString& ASearchStr, bool AAllowWildcards)
{
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("OpenPackets"),
                    QStringLiteral("SELECT Packet.* FROM Packet%1").arg(GetTableHintSQL()));
    WhereSQL().Clear();
    // Must follow the Clear above, which would otherwise drop the search condition again.
    SearchName(ASearchStr, AAllowWildcards);
    if (!AShowMarkAsDeleted)
        SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY Packet.Text"));
}

void TPacketFX::SelectWithHotels(const QString& AHotelNumberList, bool AShowMarkAsDeleted,
                                 TBooleanFunction ABooleanFunction, const QString& ASearchStr,
                                 const QString& AVisibleFields, bool AAllowWildcards)
{
    // Checked before anything is cleared, so a refused list leaves the earlier query text as it
    // was.
    const QString hotels = CheckedNumberList(AHotelNumberList, ClassName(), QStringLiteral("SelectWithHotels"));
    // The semicolons on both sides keep a longer field name from matching, so the caller's list
    // needs them at its ends too: ";Text;Hotels;" asks for the column, "Text;Hotels" does not.
    const bool withHotels = AVisibleFields.isEmpty()
                            || AVisibleFields.contains(QStringLiteral(";Hotels;"), Qt::CaseInsensitive);
    SelectSQL().Clear();
    if (withHotels)
        SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotels"),
                        QStringLiteral("SELECT Packet.*, GetPacketNumberHotelsStr(Packet.PacketNumber) AS Hotels"
                                       " FROM Packet%1")
                            .arg(GetTableHintSQL()));
    else
        SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotelsPlain"),
                        QStringLiteral("SELECT Packet.* FROM Packet%1").arg(GetTableHintSQL()));
    WhereSQL().Clear();
    SearchName(ASearchStr, AAllowWildcards);
    // Without hotels there is no hotel condition, and ABooleanFunction isn't looked at, whatever
    // its value.
    if (!hotels.isEmpty()) {
        const int listed = int(hotels.split(QLatin1Char(',')).size());
        switch (ABooleanFunction) {
        case bfOR:
            WhereSQL().Add(QStringLiteral("AND %1 > 0").arg(HotelsOfPacketIn(hotels)));
            break;
        case bfAND:
            // The packet is in every listed hotel when the number of listed hotels it is in equals
            // the length of the list: for "3,5" listed is 2, and a packet in hotels 3 and 8 counts
            // 1 and drops out.
            WhereSQL().Add(QStringLiteral("AND %1 = %2").arg(HotelsOfPacketIn(hotels)).arg(listed));
            break;
        case bfNOT:
            // A count of 0 also fits packets with no items or without a department link of type 1,
            // so these are listed as well.
            WhereSQL().Add(QStringLiteral("AND %1 = 0").arg(HotelsOfPacketIn(hotels)));
            break;
        default:
            throw EOrvantaException(ClassName(), QStringLiteral("SelectWithHotels"),
                                    QStringLiteral("a packet's hotels are asked by any, every or none"));
        }
    }
    if (!AShowMarkAsDeleted)
        SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY Packet.Text"));
}

// Adds to the present where part, so call it after the method that composes the query, and only
// where Packet itself is in the FROM. The test is for NULL: a stored 0 counts as deleted here,
// unlike the customers' MARKASDELETED in kHotelCustomers, where 0 and NULL are both active.
void TPacketFX::SelectOnlyActive()
{
    WhereSQL().Add(QStringLiteral("AND Packet.MarkAsdeleted IS NULL"));
}

void TPacketFX::SelectForPackageReport(const QString& AHotelNumberCSV, bool ASpecified, const QString& ASortOrder,
                                       bool AIncludeDeleted)
{
    // Both the hotel list and the order are checked before ClearSQL, so bad input raises while the
    // earlier query is still whole.
    const QString hotels = CheckedNumberList(AHotelNumberCSV, ClassName(), QStringLiteral("SelectForPackageReport"));
    const QString order = ReportOrder(ASortOrder, ASpecified);
    ClearSQL(false);
    SetSelectMode({smCustom});
    // Pris is summed over the whole packet in both forms, so in the item form each row of a packet
    // repeats the same figure. An item without a DebType counts as type 0: prices 100 (NULL), 50
    // (type 2) and 30 (type 1) give 130. With no item left to count the sum is NULL, not 0. The
    // inner joins drop an item whose ware or ware group is absent from the rows, yet its price
    // stays in Pris.
    if (ASpecified)
        SelectSQL().Add(
            ClassName(), QStringLiteral("SelectForPackageReport"),
            QStringLiteral(
                "SELECT Packet.PacketNumber AS PacketNumber, Packet.Text AS Text, Packet.Description AS Description,"
                " I.PriceOverwrite AS PriceOverwrite, I.Time AS Time,"
                " G.SortNumber AS SortNumber_1, W.SortNumber AS SortNumber_2,"
                " W.ResultAccountNumber AS ResultAccountNumber, I.TextOverwrite AS TextOverwrite,"
                " I.DebType AS DebType, I.Arrangement AS Arrangement,"
                " I.DepartmentServiceOverwrite AS DepartmentServiceOverwrite,"
                " Packet.Text || ' ' || CAST(Packet.PacketNumber AS VARCHAR(12)) AS TextWithPacketNumber,"
                " W.Note AS WareNote, %1 AS Pris FROM Packet"
                " INNER JOIN PacketItem_New I ON I.PacketNumber = Packet.PacketNumber"
                " INNER JOIN Ware W ON W.WareNumber = I.WareNumber"
                " INNER JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber")
                .arg(kPacketPrice));
    else
        SelectSQL().Add(ClassName(), QStringLiteral("SelectForPackageReportSum"),
                        QStringLiteral("SELECT Packet.PacketNumber, Packet.Text, Packet.Description, %1 AS Pris"
                                       " FROM Packet WHERE EXISTS (SELECT 1 FROM PacketItem_New I"
                                       " WHERE I.PacketNumber = Packet.PacketNumber)")
                            .arg(kPacketPrice));
    if (!AIncludeDeleted)
        SelectOnlyActive();
    // The condition is on the packet, not the item: when one item belongs to a listed hotel, the
    // item form shows the packet's other items too, also those linked only to other hotels.
    if (!hotels.isEmpty())
        WhereSQL().Add(QStringLiteral("AND %1 > 0").arg(HotelsOfPacketIn(hotels)));
    SetOrderBySQL(order);
}

// A packet without a department link of type 1 yields no row, and several departments of one hotel
// collapse into one.
void TPacketFX::SelectHotelNumbers(int APacketNumber)
{
    ClearSQL(true);
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectHotelNumbers"),
                    QStringLiteral("SELECT DISTINCT I.PacketNumber, D.HotelNumber FROM Departments D"
                                   " INNER JOIN PacketItem_NewDepartmentXTab X ON X.FK_Department = D.PK_Department"
                                   " AND X.Type = 1"
                                   " INNER JOIN PacketItem_New I ON I.PacketItemNumber = X.PacketItemNumber"));
    // Zero or a negative number sets no condition and gives the pairs of all packets.
    if (APacketNumber > 0) {
        WhereSQL().Add(QStringLiteral("AND I.PacketNumber = :Packet"));
        Params().Set(QStringLiteral("Packet"), APacketNumber);
    }
}

void TPacketFX::SelectWithHotelsChecked(const QString& AHotelList)
{
    const QString hotels = CheckedNumberList(AHotelList, ClassName(), QStringLiteral("SelectWithHotelsChecked"));
    ClearSQL(true);
    SetSelectMode({smCustom, smNoIndex});
    // An empty list makes Checked the constant 0, since there is nothing to compare with; the
    // hotels themselves are still listed, as the list only decides the mark and never filters.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotelsChecked"),
                    QStringLiteral("SELECT Customer.HotelNumber, Customer.LASTNAME AS Name, %1 AS Checked"
                                   " FROM Customer WHERE %2")
                        .arg(hotels.isEmpty() ? QStringLiteral("0")
                                              : QStringLiteral("CASE WHEN IsHotelInHotelList(Customer.HotelNumber,"
                                                               " :pHotelList) = 1 THEN 1 ELSE 0 END"),
                             kHotelCustomers));
    // Bound only when the text above holds :pHotelList, so text and parameters stay in step.
    if (!hotels.isEmpty())
        Params().Set(QStringLiteral("pHotelList"), hotels);
    SetOrderBySQL(QStringLiteral("ORDER BY Customer.LASTNAME"));
}

void TPacketFX::SelectWithHotelsChecked(int APacketNumber)
{
    // The condition takes the packet as it is, whether or not it is marked deleted; the product
    // variant below leaves deleted packets out.
    SelectWithHotelsCheckedBasic(QStringLiteral("SelectWithHotelsCheckedOfPacket"), QStringLiteral("= :Number"),
                                 APacketNumber);
}

void TPacketFX::SelectWithHotelsCheckedFromProduct(int AProductNumber)
{
    SelectWithHotelsCheckedBasic(QStringLiteral("SelectWithHotelsCheckedFromProduct"),
                                 QStringLiteral("IN (SELECT PP.FK_PacketNumber FROM ProductPricePacket PP"
                                                " INNER JOIN Packet AP ON AP.PacketNumber = PP.FK_PacketNumber"
                                                " WHERE PP.FK_ProductNumber = :Number AND AP.MarkAsdeleted IS NULL)"),
                                 AProductNumber);
}

// Pairs each hotel customer with each type 1 department link of the chosen packets; the left join
// finds a department only when the link is of that customer's hotel. Example: links to hotels 3
// and 5 give hotels 3 and 5 a row with 1 and a row with 0 each, and hotel 7 only a row with 0. If
// the packets have no such link, the inner joins leave no rows, so not even the hotels are listed.
// APackets becomes part of the text and must use :Number, which is bound below.
void TPacketFX::SelectWithHotelsCheckedBasic(const QString& AMethod, const QString& APackets, int ANumber)
{
    ClearSQL(true);
    SetSelectMode({smCustom, smNoIndex});
    SelectSQL().Add(ClassName(), AMethod,
                    QStringLiteral("SELECT DISTINCT Customer.HotelNumber, Customer.LASTNAME AS Name,"
                                   " CASE WHEN D.PK_Department IS NULL THEN 0 ELSE 1 END AS Checked FROM Customer"
                                   " INNER JOIN PacketItem_New I ON I.PacketNumber %1"
                                   " INNER JOIN PacketItem_NewDepartmentXTab X ON X.PacketItemNumber ="
                                   " I.PacketItemNumber AND X.Type = 1"
                                   " LEFT JOIN Departments D ON D.PK_Department = X.FK_Department"
                                   " AND D.HotelNumber = Customer.HotelNumber WHERE %2")
                        .arg(APackets, kHotelCustomers));
    Params().Set(QStringLiteral("Number"), ANumber);
    // HotelNumber keeps hotels of the same name apart, and Checked puts a hotel's 0 row ahead of
    // its 1 row.
    SetOrderBySQL(QStringLiteral("ORDER BY Customer.LASTNAME, Customer.HotelNumber, Checked"));
}

void TPacketFX::SelectWithHotelsCheckedFromPacket(int APacketNumber)
{
    ClearSQL(true);
    SetSelectMode({smCustom, smNoIndex});
    // EXISTS asks once per customer instead of joining the links, so a hotel is not repeated for
    // each link, and a packet without items still lists the hotels, all with 0.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotelsCheckedFromPacket"),
                    QStringLiteral("SELECT Customer.HotelNumber, Customer.LASTNAME AS Name, CASE WHEN EXISTS"
                                   " (SELECT 1 FROM PacketItem_New HI INNER JOIN PacketItem_NewDepartmentXTab HX"
                                   " ON HX.PacketItemNumber = HI.PacketItemNumber AND HX.Type = 1"
                                   " INNER JOIN Departments HD ON HD.PK_Department = HX.FK_Department"
                                   " WHERE HI.PacketNumber = :Number AND HD.HotelNumber = Customer.HotelNumber)"
                                   " THEN 1 ELSE 0 END AS Checked FROM Customer WHERE %1")
                        .arg(kHotelCustomers));
    Params().Set(QStringLiteral("Number"), APacketNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY Customer.LASTNAME"));
}

// Needs the query open. The first match becomes the current row; without one the current row stays
// where it was, so check the result before reading fields.
bool TPacketFX::Find(const QString& APacketName)
{
    TDataSet& rows = ActiveDataset();
    const int text = rows.FieldIndex(QStringLiteral("Text"));
    const int row = FirstRowWhere(rows, [&](int ARow) {
        return rows.ValueInRow(ARow, text).toString().compare(APacketName, Qt::CaseInsensitive) == 0;
    });
    if (row >= 0)
        rows.SetRecNo(row);
    return row >= 0;
}

// Moves the current row in the same way as Find, and likewise leaves it alone when the number
// isn't among the open rows, for example because the query filtered it out.
bool TPacketFX::FindNumber(int APacketNumber)
{
    TDataSet& rows = ActiveDataset();
    const int number = rows.FieldIndex(QStringLiteral("PacketNumber"));
    const int row = FirstRowWhere(rows,
                                  [&](int ARow) { return rows.ValueInRow(ARow, number).toInt() == APacketNumber; });
    if (row >= 0)
        rows.SetRecNo(row);
    return row >= 0;
}

int TPacketFX::GetPacketItemCount()
{
    // Counts in the table and not in the loaded rows, on this query's own state, so a current row
    // is needed to supply the number.
    return RoomScalarInt(State(), kItemCount, HallParams({{QStringLiteral("Number"), Properties().PacketNumber()}}), 0);
}

bool TPacketFX::ExistsPacket(const QString& APacketName)
{
    return RoomScalarInt(nullptr, kExists, HallParams({{QStringLiteral("Name"), APacketName.trimmed()}}), 0) > 0;
}

// Binds the name as given, with no trimming, unlike ExistsPacket.
int TPacketFX::GetPacketNumber(const QString& APacketName)
{
    return RoomScalarInt(nullptr, kNumberOfName, HallParams({{QStringLiteral("Name"), APacketName}}), 0);
}

// A null result turns into an empty string, so a packet with no name and a number that isn't found
// look alike to the caller.
QString TPacketFX::GetPacketNameFromPacketNumber(int APacketNumber)
{
    return RoomScalar(nullptr, kNameOfNumber, HallParams({{QStringLiteral("Number"), APacketNumber}})).toString();
}

// The source packet is read from this query's current row, so position it first, for example with
// FindNumber. AXState must not be null, as the reload is registered on it.
void TPacketFX::CopyPacket(TDbState* AXState, int ADestPacketNumber, int APacketItemIdNumber, const QString& ANewName,
                           const QString& ANewDescription)
{
    TExtStoredProc proc(QStringLiteral("CopyPacket"), AXState);
    proc.ParamByName(QStringLiteral("OldPacketNumber")).Value = FieldByName(QStringLiteral("PacketNumber")).toInt();
    proc.ParamByName(QStringLiteral("NewPacketNumber")).Value = ADestPacketNumber;
    proc.ParamByName(QStringLiteral("NewPacketName")).Value = ANewName;
    proc.ParamByName(QStringLiteral("NewDescription")).Value = ANewDescription;
    proc.ParamByName(QStringLiteral("APacketItemId")).Value = APacketItemIdNumber;
    proc.ExecProc();
    // The reload waits for the commit because the shared list should show only stored data;
    // reading at once could miss the copy or keep one that is rolled back. The lambda captures
    // nothing, so this object may be gone by the time it runs. Any row found in the shared list
    // before must be looked up again afterwards.
    AXState->AfterCommit([] {
        TPacketFX& shared = Shared();
        shared.Close();
        shared.Open();
    });
}

// AState must not be null. A number that doesn't exist changes no row, but the shared list is
// still read again after the commit.
void TPacketFX::EnablePacket(TDbState* AState, int APacketNumber)
{
    HallExecute(AState, kEnable, HallParams({{QStringLiteral("Number"), APacketNumber}}));
    AState->AfterCommit([] {
        TPacketFX& shared = Shared();
        shared.Close();
        shared.Open();
    });
}

TWareLinkGroupFX::TWareLinkGroupFX(TDbState* AState) : TBaseWareLinkGroupFX(AState, QStringLiteral("TWareLinkGroupFX"))
{
}

TWareLinkGroupFX& TWareLinkGroupFX::Shared()
{
    return SharedOpenQuery<TWareLinkGroupFX>(QStringLiteral("TWareLinkGroupFX.Shared"), [](TWareLinkGroupFX& AQuery) {
        // Giving the SortNumber field rank 1 is what puts the shared groups in order; the packets'
        // Shared needs no such setup and passes an empty function.
        AQuery.TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
    });
}

bool TWareLinkGroupFX::HasWareLinkRule(TDbState* AState, int AWareLinkNumber)
{
    // A group that isn't found falls back to 0, and so counts as having no rule, the same as a
    // pattern of 0 or below.
    return RoomScalarInt(AState, kGroupRule, HallParams({{QStringLiteral("Id"), AWareLinkNumber}}), 0) > 0;
}

// Works by pattern and not by group: if three groups share pattern 12, a call with 12 and 20 moves
// all three. To change a single group another statement is needed.
void TWareLinkGroupFX::UpdateRecurring(TDbState* AState, int AOldRecurringId, int ANewRecurringId)
{
    HallExecute(
        AState, kUpdateRecurring,
        HallParams({{QStringLiteral("OldRecurId"), AOldRecurringId}, {QStringLiteral("NewRecurId"), ANewRecurringId}}));
    // As with the packets, the shared groups are closed and opened only once the new pattern is
    // committed; until then they still show the old one.
    AState->AfterCommit([] {
        TWareLinkGroupFX& shared = Shared();
        shared.Close();
        shared.Open();
    });
}

} // namespace vendrix
