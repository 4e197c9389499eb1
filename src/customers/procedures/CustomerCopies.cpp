/*
 * Copies settings between two customers through three handlers that are registered under procedure
 * names and run on the caller's database state. The simpler two add missing allotment links or
 * attachment links. The profile handler first decides whether the target may be written at all,
 * then turns a string of position flags into column lists for two UPDATE statements and into
 * separate steps for links and notes. Its fixed tables map a flag position to columns, so a new
 * copied column usually belongs there. Handlers return 0 on each path that returns; the profile
 * handler reports its outcome through two output parameters.
 */
#include "customers/procedures/CustomerCopies.h"

#include "customers/locks/LockedCustomersFX.h"
#include "customers/notes/NoteStoresFX.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "schema/fx/BaseCustomerAttachmentXTabFX.h"
#include "types/ChosenType.h"

#include <QList>
#include <QStringList>

namespace vendrix {

namespace {

// NOT EXISTS compares hotel and allotment together, so a second run with the same parameters adds
// nothing. The hotel is matched exactly here: -1 does not stand for every hotel, as it does in
// kCopyAllotments.
int CopyAllotments(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral(
        "/*CopyAllotments*/INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber)"
        " SELECT X.AllotmentNumber, :pTarget, X.HotelNumber FROM CustomerAllotmentsXTab X"
        " WHERE X.CustomerNumber = :pBase AND X.HotelNumber = :pHotel"
        " AND NOT EXISTS (SELECT 1 FROM CustomerAllotmentsXTab T WHERE T.CustomerNumber = :pTarget"
        " AND T.HotelNumber = X.HotelNumber AND T.AllotmentNumber = X.AllotmentNumber)"));
    q.CommandParams().Set(QStringLiteral("pBase"), AParams.ParamByName(QStringLiteral("BaseCustomer")).AsInteger());
    q.CommandParams().Set(QStringLiteral("pTarget"), AParams.ParamByName(QStringLiteral("TargetCustomer")).AsInteger());
    q.CommandParams().Set(QStringLiteral("pHotel"), AParams.ParamByName(QStringLiteral("HotelNumber")).AsInteger());
    q.ExecSQL();
    return 0;
}

// Collects the numbers into a list of its own, so the query is gone before the caller starts to
// insert links. A customer without attachments gives an empty list.
QList<int> AttachmentsOf(TDbState& AState, int ACustomerNumber)
{
    TBaseCustomerAttachmentXTabFX q(&AState);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    QList<int> numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers << q.Properties().AttachmentNumber();
    return numbers;
}

// The attachment table belongs to the documents; its links are written through
// its generated business object.
void CopyAttachments(TDbState& AState, int AFrom, int ATo)
{
    // The target's links are read once, before the first insert, and are not extended in the loop;
    // this relies on the source listing an attachment once. With source 4, 7 and target 7, only 4
    // is inserted. If both numbers name the same customer, nothing is written.
    const QList<int> present = AttachmentsOf(AState, ATo);
    for (int attachment : AttachmentsOf(AState, AFrom)) {
        if (present.contains(attachment))
            continue;
        TBaseCustomerAttachmentXTabFX q(&AState);
        q.Insert();
        q.Properties().SetAttachmentNumber(attachment);
        q.Properties().SetCustomerNumber(ATo);
        q.ExecSQL();
    }
}

int CopyCustomerAttachments(TDbState& AState, TProcParams& AParams)
{
    CopyAttachments(AState, AParams.ParamByName(QStringLiteral("FromCustomerNumber")).AsInteger(),
                    AParams.ParamByName(QStringLiteral("ToCustomerNumber")).AsInteger());
    return 0;
}

// Profile positions count from 1 to this length, while string indexes count from 0; position 10 is
// index 9.
constexpr int kProfileLength = 18;
constexpr int kNotesPosition = 10;
constexpr int kNotePages = 3;

// The Customer columns of a profile position.
struct TRowValues {
    int Position;
    QStringList Columns;
};
// Built on the first call and then shared by reference. Positions missing here are handled
// elsewhere: 2 and 3 in HotelColumns, 1, 10, 12 and 16 as steps of CopyCustomerProfile. Position 5
// has columns in both tables, so one flag updates the Customer row and the per-hotel rows.
const QList<TRowValues>& RowValues()
{
    static const QList<TRowValues> values{
        {4, {"PaymentAfterDays", "PaymentAfterMonth", "CurrencyNumber", "CREDITMAX"}},
        {5, {"ProvisionAccount", "ProvisionBill", "ProvisionPostOnGuest"}},
        {6, {"SegmentNumber"}},
        {7, {"PointOfSaleNumber"}},
        {8, {"PurposeCodeNumber"}},
        {9, {"GuestTypeNumber"}},
        {11, {"IATANumber"}},
        {13, {"DebtorAccount", "ExternDebitorNumber"}},
        {14, {"WWWADDRESS"}},
        {15, {"COMPANYNUMBER"}},
        {17, {"FLAGA", "FLAGB", "FLAGC", "FLAGD"}},
        {18, {"SplitBillNumber"}},
    };
    return values;
}

// Numbers start at 1: the stem ProductDate with a count of 8 gives ProductDate1 to ProductDate8.
QStringList Numbered(const char* AStem, int ACount)
{
    QStringList columns;
    for (int i = 1; i <= ACount; ++i)
        columns << QStringLiteral("%1%2").arg(QLatin1String(AStem)).arg(i);
    return columns;
}

// The CustomerFieldsPerHotel columns of a profile position.
QStringList HotelColumns(int APosition)
{
    switch (APosition) {
    case 2:
        return Numbered("DayProductNumber", 8) + Numbered("OvernightProductNumber", 8);
    case 3:
        return Numbered("NextDayProductNumber", 8) + Numbered("NextOvernightProductNumber", 8)
               + Numbered("ProductDate", 8);
    case 5:
        return {"DiscountAll",   "DiscountFlat",   "DiscountHalls",        "DiscountMetting",
                "DiscountPayTv", "DiscountPhone",  "DiscountRooms",        "ProvisionAccount",
                "ProvisionBill", "ProvisionNetto", "ProvisionPostOnGuest", "ProvisionRestaurant"};
    default:
        return {};
    }
}

// Each statement passed in must name :pFrom and :pTo, since both are bound unconditionally. The
// hotel is bound only where the text contains :pHotel; the row and category statements have no
// such parameter and leave AHotel at its default.
void Run(TDbState& AState, const QString& AStatement, int AFrom, int ATo, int AHotel = -1)
{
    TBaseQuery q(&AState);
    q.SetCommand(AStatement);
    q.CommandParams().Set(QStringLiteral("pFrom"), AFrom);
    q.CommandParams().Set(QStringLiteral("pTo"), ATo);
    if (AStatement.contains(QLatin1String(":pHotel")))
        q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    q.ExecSQL();
}

// The column names come from the tables above, never from outside.
void CopyRowColumns(TDbState& AState, const QStringList& AColumns, int AFrom, int ATo)
{
    // Each column becomes its own subselect on the source row, e.g. SegmentNumber = (SELECT
    // S.SegmentNumber ...). AColumns must not be empty, or SET would have no assignment. The
    // source customer has to exist, because a subselect without a row yields NULL and that would
    // be written to the target.
    QStringList sets;
    for (const QString& column : AColumns)
        sets << QStringLiteral("%1 = (SELECT S.%1 FROM Customer S WHERE S.CustomerNumber = :pFrom)").arg(column);
    Run(AState,
        QStringLiteral("/*CopyCustomerProfile.Row*/UPDATE Customer SET %1 WHERE CustomerNumber = :pTo")
            .arg(sets.join(QStringLiteral(", "))),
        AFrom, ATo);
}

void CopyHotelColumns(TDbState& AState, const QStringList& AColumns, int AFrom, int ATo, int AHotel)
{
    // The same fragment feeds the value subselects and the EXISTS test, so both look at the same
    // source row: the one for the hotel of the target row being updated. Without EXISTS, target
    // rows of hotels the source lacks would be set to NULL. With source hotels 1 and 2, target
    // hotels 2 and 3 and AHotel -1, only the row of hotel 2 changes; no row is inserted.
    const QString source = QStringLiteral("FROM CustomerFieldsPerHotel S WHERE S.CustomerNumber = :pFrom"
                                          " AND S.HotelNumber = CustomerFieldsPerHotel.HotelNumber");
    QStringList sets;
    for (const QString& column : AColumns)
        sets << QStringLiteral("%1 = (SELECT S.%1 %2)").arg(column, source);
    Run(AState,
        QStringLiteral("/*CopyCustomerProfile.PerHotel*/UPDATE CustomerFieldsPerHotel SET %1"
                       " WHERE CustomerNumber = :pTo AND (:pHotel = -1 OR HotelNumber = :pHotel)"
                       " AND EXISTS (SELECT 1 %2)")
            .arg(sets.join(QStringLiteral(", ")), source),
        AFrom, ATo, AHotel);
}

const QString kCopyAllotments = QStringLiteral(
    "/*CopyCustomerProfile.Allotments*/INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber,"
    " HotelNumber) SELECT X.AllotmentNumber, :pTo, X.HotelNumber FROM CustomerAllotmentsXTab X"
    " WHERE X.CustomerNumber = :pFrom AND (:pHotel = -1 OR X.HotelNumber = :pHotel)"
    " AND NOT EXISTS (SELECT 1 FROM CustomerAllotmentsXTab T WHERE T.CustomerNumber = :pTo"
    " AND T.HotelNumber = X.HotelNumber AND T.AllotmentNumber = X.AllotmentNumber)");
// The sort number comes along with a new link; a category the target already has keeps its own.
const QString kCopyCategories = QStringLiteral(
    "/*CopyCustomerProfile.Categories*/INSERT INTO CategoryXTabCustomer (CategoryNumber, CustomerNumber,"
    " SortNumber) SELECT X.CategoryNumber, :pTo, X.SortNumber FROM CategoryXTabCustomer X"
    " WHERE X.CustomerNumber = :pFrom AND NOT EXISTS (SELECT 1 FROM CategoryXTabCustomer T"
    " WHERE T.CustomerNumber = :pTo AND T.CategoryNumber = X.CategoryNumber)");
const QString kTargetType = QStringLiteral(
    "/*CopyCustomerProfile.TargetType*/SELECT CustomerTypeNumber FROM Customer WHERE CustomerNumber = :pTo");

// An empty source page is skipped in both modes, so replacing never blanks a target page. With
// source "A" and target "B", appending stores B, a line break, then A; replacing stores A. An
// empty target page takes the source text without a leading line break.
void CopyNotes(TDbState& AState, int AFrom, int ATo, bool AAppend)
{
    for (int page = 1; page <= kNotePages; ++page) {
        const QString from = TNoteContentsFX::Get(AFrom, page);
        if (from.isEmpty())
            continue;
        const QString to = AAppend ? TNoteContentsFX::Get(ATo, page) : QString();
        TNoteContentsFX::Add(&AState, ATo, page, to.isEmpty() ? from : to + QStringLiteral("\r\n") + from);
    }
}

// A missing target row gives 0, which lies below the valid types and so ends the copy in the
// caller.
int TargetType(TDbState& AState, int ATo)
{
    TBaseQuery q(&AState);
    q.SetCommand(kTargetType);
    q.CommandParams().Set(QStringLiteral("pTo"), ATo);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

int CopyCustomerProfile(TDbState& AState, TProcParams& AParams)
{
    const int from = AParams.ParamByName(QStringLiteral("CustomerNumberFrom")).AsInteger();
    const int to = AParams.ParamByName(QStringLiteral("CustomerNumberTo")).AsInteger();
    const int hotel = AParams.ParamByName(QStringLiteral("HotelNumber")).AsInteger();
    // Padding with "0" and cutting to the full length makes every position readable: "101" selects
    // 1 and 3 and leaves the rest off.
    const QString profile = AParams.ParamByName(QStringLiteral("CustomerProfile"))
                                .Value.toString()
                                .leftJustified(kProfileLength, QLatin1Char('0'), true);
    const QString mask = AParams.ParamByName(QStringLiteral("CopyDownTo")).Value.toString();
    // Both outputs are set before the first early return, so a rejected call reports 0 and 0.
    AParams.ParamByName(QStringLiteral("NumberOfLinks")).Value = 0;
    AParams.ParamByName(QStringLiteral("NumberOfLocks")).Value = 0;
    if (from < 1 || to < 1 || from == to)
        return 0;
    // Guest .. agent are the types 1 .. 6, in the mask's order.
    const int type = TargetType(AState, to);
    // The tests run in this order because at(type - 1) needs a type of at least 1 and a mask long
    // enough; unlike the profile, the mask is not padded. Type 3 with mask "001000" passes, while
    // type 3 with mask "11" is refused.
    if (type < ctGuest || type > ctAgent || mask.size() < type || mask.at(type - 1) != QLatin1Char('1'))
        return 0;
    // Counted before the lock test, so a locked target reports one link and one lock, and none of
    // its values are touched.
    AParams.ParamByName(QStringLiteral("NumberOfLinks")).Value = 1;
    if (TLockedCustomersFX::Exists(to)) {
        AParams.ParamByName(QStringLiteral("NumberOfLocks")).Value = 1;
        return 0;
    }
    const auto chosen = [&profile](int APosition) { return profile.at(APosition - 1) == QLatin1Char('1'); };
    QStringList rowColumns;
    for (const TRowValues& values : RowValues())
        if (chosen(values.Position))
            rowColumns += values.Columns;
    // Columns of all chosen positions go into a single UPDATE; with none chosen the statement
    // would be invalid, hence the test.
    if (!rowColumns.isEmpty())
        CopyRowColumns(AState, rowColumns, from, to);
    QStringList hotelColumns;
    for (int position : {2, 3, 5})
        if (chosen(position))
            hotelColumns += HotelColumns(position);
    if (!hotelColumns.isEmpty())
        CopyHotelColumns(AState, hotelColumns, from, to, hotel);
    if (chosen(1))
        Run(AState, kCopyAllotments, from, to, hotel);
    if (chosen(12))
        Run(AState, kCopyCategories, from, to);
    if (chosen(16))
        CopyAttachments(AState, from, to);
    // Read directly rather than through chosen(), which knows only "1" and would miss "2". Any
    // other character leaves the notes alone.
    const QChar notes = profile.at(kNotesPosition - 1);
    if (notes == QLatin1Char('1') || notes == QLatin1Char('2'))
        CopyNotes(AState, from, to, notes == QLatin1Char('1'));
    return 0;
}

} // namespace

// The parameter names must match the strings the handlers pass to ParamByName; a rename has to be
// made in both places. The handlers look values up by name, so they do not depend on the order of
// the lists, in which the target precedes the source for CopyCustomerProfile.
void RegisterCustomerCopies()
{
    TStoredProcRegistry::Register(QStringLiteral("CopyAllotments"),
                                  {{QStringLiteral("BaseCustomer"), ftInteger, ptInput, {}},
                                   {QStringLiteral("TargetCustomer"), ftInteger, ptInput, {}},
                                   {QStringLiteral("HotelNumber"), ftInteger, ptInput, {}}},
                                  &CopyAllotments, true);
    TStoredProcRegistry::Register(QStringLiteral("CopyCustomerAttachments"),
                                  {{QStringLiteral("FromCustomerNumber"), ftInteger, ptInput, {}},
                                   {QStringLiteral("ToCustomerNumber"), ftInteger, ptInput, {}}},
                                  &CopyCustomerAttachments);
    TStoredProcRegistry::Register(QStringLiteral("CopyCustomerProfile"),
                                  {{QStringLiteral("CustomerTypeNumber"), ftSmallint, ptInput, {}},
                                   {QStringLiteral("CustomerNumberTo"), ftInteger, ptInput, {}},
                                   {QStringLiteral("CustomerNumberFrom"), ftInteger, ptInput, {}},
                                   {QStringLiteral("HotelNumber"), ftInteger, ptInput, {}},
                                   {QStringLiteral("CustomerProfile"), ftString, ptInput, {}},
                                   {QStringLiteral("CopyDownTo"), ftString, ptInput, {}},
                                   {QStringLiteral("UserID"), ftString, ptInput, {}},
                                   {QStringLiteral("Date"), ftString, ptInput, {}},
                                   {QStringLiteral("FullName"), ftString, ptInput, {}},
                                   {QStringLiteral("NumberOfLocks"), ftInteger, ptOutput, {}},
                                   {QStringLiteral("NumberOfLinks"), ftInteger, ptOutput, {}}},
                                  &CopyCustomerProfile);
}

} // namespace vendrix
