/*
 * Posts a product with its packages to a guest's folio and answers related questions: the ware and
 * VAT rate behind a number, the city tax of a posting, a stay's price by account group, and
 * whether a day product's departure charge is still due. The posting works out all its lines and
 * their sum first, reserves their numbers, and only then writes them through one TPostingModel.
 * The lines share a product ware link number, which is returned and by which CityTaxGetAmount
 * finds them again. The departure charge is a SQL function with one body for each engine, the
 * others are stored procedures; all are registered at the end.
 */
#include "products/procedures/PostProductProcedures.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/SqlFunctions.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "folio/procedures/PostingModel.h"
#include "numbers/IdentityFX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"
#include "wares/WareTL.h"
#include "wares/procedures/SQLiteRows.h"

#include <QByteArray>
#include <QDate>
#include <algorithm>
#include <map>
#include <vector>

namespace vendrix {

using namespace PostingModel;

namespace {

// This name and the next serve for registering, and also for the posting model and the refusals,
// so messages carry the name the caller used.
const QString kPostProduct = QStringLiteral("PostProduct");
const QString kGetVat = QStringLiteral("GetVatValueAndAccountnumbers");

// The item number settles equal sort numbers, so the lines are posted in the same order each time.
const QString kItems = QStringLiteral(
    "/*PostProduct.Items*/SELECT WareNumber, PriceOverwrite, TextOverwrite FROM PacketItem_New"
    " WHERE PacketNumber = :pPacket ORDER BY SortNumber, PacketItemNumber");

// A product may be linked to several wares; the link with the lowest id decides. kProductGroup
// below chooses by the same rule, so the two should stay in step.
const QString kProductWare = QStringLiteral(
    "/*GetVatValueAndAccountnumbers.ProductWare*/SELECT WareNumber FROM ProductWareXtab"
    " WHERE ProductNumber = :pNumber ORDER BY ProductWareXtabID LIMIT 1");
const QString kRoomTypeWare = QStringLiteral(
    "/*GetVatValueAndAccountnumbers.RoomTypeWare*/SELECT FK_Owner_WareNumber FROM RoomTypes"
    " WHERE RoomTypeNumber = :pNumber");
// MIN gives one row even when no ware matches, and its value is then null, which the caller turns
// into ware 0.
const QString kManualWare = QStringLiteral(
    "/*GetVatValueAndAccountnumbers.ManualWare*/SELECT MIN(W.WareNumber) FROM Ware W"
    " JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber WHERE G.Payment = :pNumber");

// The order by transaction number matters to the reader of these rows: the first one names the
// ware that is reported.
const QString kCityTaxLines = QStringLiteral(
    "/*CityTaxGetAmount.Lines*/SELECT T.WareNumber, T.Debit, T.PriceOverwrite FROM Transactions T"
    " JOIN Ware W ON W.WareNumber = T.WareNumber WHERE T.ProductWareLinkNumber = :pLink AND T.ShowOnBillFlag = 1"
    " AND COALESCE(T.MovedDeleted, 0) = 0 AND W.Type = :pType ORDER BY T.TransactionNumber");

// The priced periods of a stay: the four products of the guest's row (of the
// booking lines for the head, guest 0) and the guest's hall lines.
const QString kStayPeriods = QStringLiteral(
    "/*GetPriceByAccountGroup4Reservation.Periods*/SELECT R.ProductNumber, R.ProductNumber2, R.ProductNumber3,"
    " R.ProductNumber4, R.TotalPrice1, R.TotalPrice2, R.TotalPrice3, R.TotalPrice4, R.TotalPrice FROM Reservations R"
    " WHERE R.ReferenceNumber = :pReference AND R.GuestNumber = :pGuest AND R.GuestNumber > 0"
    " UNION ALL SELECT RL.ProductNumber, RL.ProductNumber2, RL.ProductNumber3, RL.ProductNumber4, RL.TotalPrice1,"
    " RL.TotalPrice2, RL.TotalPrice3, RL.TotalPrice4, RL.TotalPrice FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = RL.LINENUMBER"
    " WHERE X.ReferenceNumber = :pReference AND X.GuestNumber = :pGuest AND X.GuestNumber = 0"
    " UNION ALL SELECT CL.ProductNumber, 0, 0, 0, CL.TotalPrice, 0, 0, 0, CL.TotalPrice"
    " FROM ReservationConferenceLine CL"
    " WHERE CL.ReferenceNumber = :pReference AND COALESCE(CL.GuestNo, 0) = :pGuest");
// The inner joins give no row for a product without a ware or without a result account. The left
// join keeps an account that belongs to no group, as group 0 with an empty name.
const QString kProductGroup = QStringLiteral(
    "/*GetPriceByAccountGroup4Reservation.Group*/SELECT A.AccountNumber, A.VatAccountNumber, A.VATValueNumber,"
    " COALESCE(AG.AccountGroupNumber, 0), COALESCE(AG.GroupNumber, 0), COALESCE(AG.GroupName, ''), A.AccountText"
    " FROM ProductWareXtab X INNER JOIN Ware W ON W.WareNumber = X.WareNumber"
    " INNER JOIN Accounts A ON A.AccountNumber = W.ResultAccountNumber"
    " LEFT JOIN AccountGroups AG ON AG.AccountGroupNumber = A.AccountGroupNumber"
    " WHERE X.ProductNumber = :pNumber ORDER BY X.ProductWareXtabID LIMIT 1");
const QString kReservationHotel = QStringLiteral(
    "/*GetPriceByAccountGroup4Reservation.Hotel*/SELECT FkCustomerHotel FROM ReservationMain"
    " WHERE REFERENCENUMBER = :pNumber");

// SQLite's body of NeedDayProductDepartureCharge: ?1 reference, ?2 guest, ?3 the
// day as yyyyMMdd, ?4 and ?5 the day and the next as SQLite keeps time stamps.
const QByteArray kDepartureCharge =
    "/*NeedDayProductDepartureCharge.Select*/SELECT 1 FROM Reservations R"
    " WHERE R.ReferenceNumber = ?1 AND R.GuestNumber = ?2 AND R.DepartureDate = ?3 AND R.ProductNumber > 0"
    " AND EXISTS (SELECT 1 FROM ProductPrice P WHERE P.ProductNumber = R.ProductNumber AND P.DateStamp = ?3"
    " AND (COALESCE(P.AdultDepartureAddon, 0) <> 0 OR COALESCE(P.Children1DepartureAddon, 0) <> 0"
    " OR COALESCE(P.Children2DepartureAddon, 0) <> 0))"
    " AND NOT EXISTS (SELECT 1 FROM Transactions T INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
    " WHERE F.ReferenceNumber = R.ReferenceNumber AND F.GuestNumber = R.GuestNumber"
    " AND T.ProductNumber = R.ProductNumber AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
    " AND T.OriginalDate >= ?4 AND T.OriginalDate < ?5)";

// Argument order is reference, guest, day as yyyyMMdd. The answer is 1 when the guest departs that
// day with a product that has a departure addon for the day and nothing of that product is yet
// billed for it, otherwise 0.
void SQLiteNeedDayProductDepartureCharge(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    // The bytes are copied into a QByteArray, so the text does not depend on how long SQLite keeps
    // the argument's buffer.
    const QByteArray text = AArgc == 3 && sqlite3_value_type(AArgv[2]) != SQLITE_NULL
                                ? QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(AArgv[2])))
                                : QByteArray();
    // Text that is not exactly such a day, for instance one with a time behind it, gives an
    // invalid date and ends in the answer 0 below.
    const QDate day = QDate::fromString(QString::fromLatin1(text.trimmed()), QStringLiteral("yyyyMMdd"));
    // An unusable argument means no charge instead of an error, so the function can be applied to
    // rows with empty columns.
    if (!day.isValid() || sqlite3_value_type(AArgv[0]) == SQLITE_NULL || sqlite3_value_type(AArgv[1]) == SQLITE_NULL) {
        sqlite3_result_int(AContext, 0);
        return;
    }
    // The two texts enclose the day whatever the time: '2024-02-29 14:30:00' is not below
    // '2024-02-29' and sorts before '2024-03-01'. The upper bound is exclusive, so midnight of the
    // next day is out.
    const QByteArray from = day.toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    const QByteArray to = day.addDays(1).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    const QByteArray dayText = text.trimmed();
    bool needed = false;
    const bool read = SQLiteEachRowBound(
        AContext, kDepartureCharge,
        [&](sqlite3_stmt* AStatement) {
            // The parameters are numbered, because the statement uses ?3 twice and takes it from
            // this single binding.
            sqlite3_bind_int64(AStatement, 1, sqlite3_value_int64(AArgv[0]));
            sqlite3_bind_int64(AStatement, 2, sqlite3_value_int64(AArgv[1]));
            // SQLITE_STATIC tells SQLite not to copy the bytes, so dayText, from and to are locals
            // that outlive the whole read. Binding a temporary here would leave SQLite with a
            // dangling pointer.
            sqlite3_bind_text(AStatement, 3, dayText.constData(), int(dayText.size()), SQLITE_STATIC);
            sqlite3_bind_text(AStatement, 4, from.constData(), int(from.size()), SQLITE_STATIC);
            sqlite3_bind_text(AStatement, 5, to.constData(), int(to.size()), SQLITE_STATIC);
        },
        [&](sqlite3_stmt*) { needed = true; });
    // Answered only after a read that succeeded, so that a failed one does not pass for 0, no
    // charge needed.
    if (read)
        sqlite3_result_int(AContext, needed ? 1 : 0);
}

// The second body must keep the conditions of kDepartureCharge, or the engines would answer
// differently. Here to_date plus 1 is the next day, giving the same span with an exclusive end.
// The 3 is the argument count, which the SQLite body relies on when it reads its values.
const TSqlFunction kNeedDayProductDepartureCharge{
    QStringLiteral("NeedDayProductDepartureCharge"), 3, &SQLiteNeedDayProductDepartureCharge,
    QStringLiteral(
        "/*NeedDayProductDepartureCharge.Create*/CREATE OR REPLACE FUNCTION NeedDayProductDepartureCharge("
        "AReferenceNumber INTEGER, AGuestNumber INTEGER, ASystemDate VARCHAR) RETURNS INTEGER LANGUAGE sql STABLE AS"
        " $body$ SELECT CASE WHEN EXISTS (SELECT 1 FROM Reservations R"
        " WHERE R.ReferenceNumber = AReferenceNumber AND R.GuestNumber = AGuestNumber"
        " AND R.DepartureDate = ASystemDate AND R.ProductNumber > 0"
        " AND EXISTS (SELECT 1 FROM ProductPrice P WHERE P.ProductNumber = R.ProductNumber"
        " AND P.DateStamp = ASystemDate AND (COALESCE(P.AdultDepartureAddon, 0) <> 0"
        " OR COALESCE(P.Children1DepartureAddon, 0) <> 0 OR COALESCE(P.Children2DepartureAddon, 0) <> 0))"
        " AND NOT EXISTS (SELECT 1 FROM Transactions T INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
        " WHERE F.ReferenceNumber = R.ReferenceNumber AND F.GuestNumber = R.GuestNumber"
        " AND T.ProductNumber = R.ProductNumber AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
        " AND T.OriginalDate >= to_date(ASystemDate, 'YYYYMMDD')"
        " AND T.OriginalDate < to_date(ASystemDate, 'YYYYMMDD') + 1)) THEN 1 ELSE 0 END $body$")};

// One line worked out but not yet posted; lines are gathered first because the remainder for the
// product's own ware is known only after the packages are summed.
struct TLineToPost {
    int Ware = 0;
    int Package = 0;
    int Pieces = 0;
    // The amount of all pieces together, signed like them, not the price of one.
    TCurrency Gross;
    QString Text;
};

} // namespace

// Gives a packet's items in their sort order, or an empty list for a packet that has none. Prices
// are per piece, with zero as the fallback for a price that cannot be read.
std::vector<TPacketItem> PacketItemsOf(TDbState& AState, int APacket)
{
    std::vector<TPacketItem> items;
    TBaseQuery rows(&AState);
    rows.SetCommand(kItems);
    rows.CommandParams().Set(QStringLiteral("pPacket"), APacket);
    for (rows.Open(); !rows.Eof(); rows.Next())
        items.push_back({rows.FieldValue(0).toInt(), TCurrency::VarToCurrencyDef(rows.FieldValue(1), {}),
                         rows.FieldValue(2).toString().trimmed()});
    return items;
}

namespace {

// The charge is split between the package items and the product's ware, which takes the rest. Take
// price 50, 2 pieces, 10 percent discount, 2 adults and a package item of 10. The charge is 100 x
// 90 / 100 = 90, the item gets 2 x 2 = 4 pieces worth 40, and the product ware is posted first
// with 2 pieces and 50. With -2 pieces, all these amounts turn negative.
int PostProduct(TDbState& AState, TProcParams& AParams)
{
    const int pieces = IntParam(AParams, QStringLiteral("Pieces"));
    const TCurrency price = MoneyParam(AParams, QStringLiteral("Price"));
    const TCurrency discount = MoneyParam(AParams, QStringLiteral("DiscountRate"));
    // The sign of the pieces decides between a charge and its reversal, and the check of the
    // remainder compares against it; zero would give it no direction.
    if (pieces == 0)
        Refuse(kPostProduct, QStringLiteral("no pieces were given"));
    // A negative price with negative pieces would turn a reversal back into a charge.
    if (price < TCurrency())
        Refuse(kPostProduct,
               QStringLiteral("the price %1 is negative; the pieces carry the sign").arg(price.ToString()));
    if (discount < TCurrency() || discount > TCurrency::FromInt(100))
        Refuse(kPostProduct, QStringLiteral("%1 is no discount percentage").arg(discount.ToString()));

    TPostingModel model(AState, kPostProduct);
    const TWare productWare = model.Ware(IntParam(AParams, QStringLiteral("ProductWareNumber")));
    // The ware of a product must be a sale. The wares of the packages get the same test later,
    // when their lines come up.
    if (productWare.Payment != ptNotDefined)
        Refuse(kPostProduct, QStringLiteral("the ware %1 is a payment ware").arg(productWare.Number));

    const int reference = IntParam(AParams, QStringLiteral("ReferenceNumber"));
    const int guest = IntParam(AParams, QStringLiteral("GuestNumber"));
    int hotel = IntParam(AParams, QStringLiteral("HotelCustomerNumber"));
    int folio = IntParam(AParams, QStringLiteral("FolioNumber"));
    // A folio number below 1 means the folio has to be found from the reservation and guest. Guest
    // 0 is accepted, only a negative guest is refused.
    if (folio < 1) {
        if (reference <= 0 || guest < 0)
            Refuse(kPostProduct, QStringLiteral("a product without a folio needs a reservation and guest"));
        folio = model.GuestFolio(reference, guest, productWare.Number, hotel, 0);
    }
    // The folio's hotel stands in when the caller named none. GuestFolio above still receives the
    // hotel as it was given.
    const int folioHotel = model.FolioHotel(folio);
    if (hotel <= 0)
        hotel = folioHotel;

    // Price x pieces less the discount, rounded once; an overwritten price is the
    // charge of all pieces.
    const TCurrency charge = BoolParam(AParams, QStringLiteral("PriceOverWritten"))
                                 ? (pieces < 0 ? -price : price)
                                 : TCurrency::FromUnits(Scaled(price.Units() * pieces,
                                                               TCurrency::FromInt(100).Units() - discount.Units(),
                                                               TCurrency::FromInt(100).Units()));

    const int adults = IntParam(AParams, QStringLiteral("Adults"));
    const int child1 = IntParam(AParams, QStringLiteral("Child1"));
    const int child2 = IntParam(AParams, QStringLiteral("Child2"));
    // At least one, so that a product booked without any persons still posts its package items
    // once for each piece.
    const int persons = std::max(1, adults + child1 + child2);

    // The first entry is always there, even as 0, which is what makes packages.front() below
    // valid. The other two are looked up with FindParam, so a parameter set without them still
    // works.
    std::vector<int> packages{IntParam(AParams, QStringLiteral("PackageNumber"))};
    for (const char* name : {"PackageNumber2", "PackageNumber3"})
        if (const TProcParam* given = AParams.FindParam(QString::fromLatin1(name)))
            packages.push_back(given->IsNull() ? 0 : given->AsInteger());

    std::vector<TLineToPost> lines;
    TCurrency items;
    for (int package : packages) {
        if (package <= 0)
            continue;
        for (const TPacketItem& item : PacketItemsOf(AState, package)) {
            TLineToPost line;
            line.Ware = item.Ware;
            line.Package = package;
            // Package items are used up by each person, so 2 pieces for 3 persons make 6. The
            // product's own line keeps the plain piece count.
            line.Pieces = pieces * persons;
            line.Gross = item.Price * line.Pieces;
            line.Text = item.Text;
            // Kept as a running sum over all packages, because the remainder is taken from them
            // together.
            items = items + line.Gross;
            lines.push_back(line);
        }
    }
    // The remainder must have the sign of the pieces. A charge of 30 with items of 40 leaves -10
    // for 1 piece and is refused; a reversal of -90 with items of -40 leaves -50 for -1 piece and
    // passes. A remainder of zero is also fine: the packages then make up the whole charge.
    const TCurrency rest = charge - items;
    if (rest != TCurrency() && Sign(rest.Units()) != Sign(pieces))
        Refuse(kPostProduct, QStringLiteral("the packages are worth %1, more than the charge of %2")
                                 .arg(items.ToString(), charge.ToString()));
    // The product ware gets a line when something is left, and also when there are no package
    // lines at all, so even a price of zero posts one line. That keeps the list filled for the
    // number reservation below. It goes to the front and so takes the first transaction number;
    // its package is the first one given, or 0.
    if (rest != TCurrency() || lines.empty())
        lines.insert(lines.begin(),
                     TLineToPost{productWare.Number, packages.front() > 0 ? packages.front() : 0, pieces, rest,
                                 AParams.ParamByName(QStringLiteral("BillText")).AsString().trimmed()});

    // Read once, so that the reserved numbers and all the lines carry the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    // The day the service belongs to, kept apart from the time of posting: the hotel's system date
    // from its midnight on, or the price day the caller gave.
    const QDateTime serviceDay = BoolParam(AParams, QStringLiteral("AChargeOnSystemDate"))
                                     ? THotelSetupTX::SystemDateGet().startOfDay()
                                     : TimeParam(AParams, QStringLiteral("ProductPriceDate"));
    // One link number for the whole posting, whatever the number of lines.
    const int link = TIdentityFX::GetNext(idtProductWareLink, 1, -1, -1, now, nullptr);
    // Reserves as many numbers in a row as there are lines: with 3 lines and a first number of
    // 500, they take 500, 501 and 502. This is why the list must be complete before this point.
    const int first = TIdentityFX::GetNext(idtGlobalTransaction, int(lines.size()), -1, -1, now, nullptr);
    // The whole block is checked before the first line is written, so a number already in use is
    // met before anything is posted.
    for (int i = 0; i < int(lines.size()); ++i)
        model.CheckUnused(first + i);

    // Filled once with what the lines share. The loop below sets only the number, ware, currency
    // and package anew, so a further field that differs by line has to be set there too.
    TCommon common;
    common.Hotel = hotel;
    common.Guest = guest;
    common.User = IntParam(AParams, QStringLiteral("UserIdNumber"));
    common.Department = IntParam(AParams, QStringLiteral("FK_TurnoverDepartment"));
    common.When = now;
    common.OriginalDate = serviceDay;
    common.Note = AParams.ParamByName(QStringLiteral("Note")).AsString();
    common.Product = IntParam(AParams, QStringLiteral("ProductNumber"));
    common.PaxAdult = adults;
    common.PaxChild1 = child1;
    common.PaxChild2 = child2;
    common.ProductWareLink = link;
    const int cashDesk = IntParam(AParams, QStringLiteral("ACashDesk"));
    int gtn = first;
    for (const TLineToPost& line : lines) {
        // The product's ware was read and tested above, so it is used again instead of being read
        // a second time.
        const TWare ware = line.Ware == productWare.Number ? productWare : model.Ware(line.Ware);
        if (ware.Payment != ptNotDefined)
            Refuse(kPostProduct,
                   QStringLiteral("the ware %1 of packet %2 is a payment ware").arg(ware.Number).arg(line.Package));
        // Numbers are given in the order of the list, which uses up exactly the block reserved
        // above.
        common.GTN = gtn++;
        common.Ware = ware.Number;
        common.Currency = ware.CountryNumber;
        common.Package = line.Package;
        // The ware's own group decides the provision flag, so a package item can differ in this
        // from the product it came with. The returned value is what gets tied to the cash desk.
        const int shown = model.PostLines(common, folio, ware, ware, ptNotDefined, line.Pieces, line.Gross,
                                          ware.GroupKind == wgtProvision, true, 0, false, line.Text);
        if (cashDesk > 0)
            model.TieToCashDesk(cashDesk, shown);
    }
    // Runs once after the last line, when the posting is complete, and before the link number is
    // handed out.
    model.CheckBalances();
    AParams.ParamByName(QStringLiteral("ProductWareLinkNumber")).Value = link;
    return 0;
}

// Finds a ware by the kind of number given, then reads the VAT rate from that ware's result
// account. With no ware found, both answers are zero.
int GetVatValueAndAccountnumbers(TDbState& AState, TProcParams& AParams)
{
    const bool dayProduct = BoolParam(AParams, QStringLiteral("DayProduct"));
    const int number = IntParam(AParams, QStringLiteral("GetVatFromNumber"));
    const int type = IntParam(AParams, QStringLiteral("TypeNumber"));
    QVariant found;
    // Type 3 takes the number as a product and type 2 as a room type. Types 0 and 1 ignore the
    // number and take the lowest ware of the manual group for halls or rooms, chosen by
    // DayProduct. Any other type finds nothing.
    switch (type) {
    case 3:
        found = Scalar(AState, kProductWare, Params(QStringLiteral("pNumber"), number));
        break;
    case 2:
        found = Scalar(AState, kRoomTypeWare, Params(QStringLiteral("pNumber"), number));
        break;
    case 0:
    case 1:
        found = Scalar(AState, kManualWare,
                       Params(QStringLiteral("pNumber"), int(dayProduct ? wgtManualHalls : wgtManualRooms)));
        break;
    default:
        break;
    }
    // No row and an empty column both end as 0; a negative number is brought to 0 further down.
    int wareNumber = found.isNull() ? 0 : found.toInt();
    TCurrency vat;
    if (wareNumber > 0) {
        TPostingModel model(AState, kGetVat);
        const TWare ware = model.Ware(wareNumber);
        // The second argument is the hotel, as in the account group sums below; 0 asks for the
        // rate without naming one.
        vat = SaleVatRate(model.Account(ware.ResultAccount, ware), 0);
    } else
        wareNumber = 0;
    AParams.ParamByName(QStringLiteral("WareNumber")).Value = wareNumber;
    AParams.ParamByName(QStringLiteral("VatValue")).Value = QVariant::fromValue(vat);
    return 0;
}

// Adds up the city tax of one posting, found by the link number that PostProduct returns. A link
// below 1 is answered with ware 0 and amount 0 without a read.
int CityTaxGetAmount(TDbState& AState, TProcParams& AParams)
{
    const int link = IntParam(AParams, QStringLiteral("AProductWareLinkNumber"));
    int ware = 0;
    TCurrency amount;
    if (link > 0) {
        TBaseQuery lines(&AState);
        lines.SetCommand(kCityTaxLines);
        lines.CommandParams().Set(QStringLiteral("pLink"), link);
        lines.CommandParams().Set(QStringLiteral("pType"), int(wtCityTax));
        for (lines.Open(); !lines.Eof(); lines.Next()) {
            // The first line names the ware; lines of further city tax wares still count in the
            // amount.
            if (ware == 0)
                ware = lines.FieldValue(0).toInt();
            const TCurrency line = TCurrency::VarToCurrencyDef(lines.FieldValue(2), {});
            // Debits add and credits take away, so a tax of 5.00 debited and later credited ends
            // at 0.00, with its ware still reported.
            amount = lines.FieldValue(1).toInt() ? amount + line : amount - line;
        }
    }
    AParams.ParamByName(QStringLiteral("ACityTaxWareNumber")).Value = ware;
    AParams.ParamByName(QStringLiteral("ACityTaxAmount")).Value = QVariant::fromValue(amount);
    return 0;
}

// One row of the answer. Price is after the discount and includes the VAT; Tax is the part of it
// that is VAT.
struct TAccountGroupSum {
    int OrderNumber = 0;
    QString Name;
    QString Description;
    TCurrency Price;
    TCurrency Tax;
};

// Works in three steps: the discount and hotel are fetched, the stay's periods become a list of
// product and amount, and that list is summed into account groups. No amount is dropped for want
// of an account, so the Price column adds up to the whole stay less the discount.
int GetPriceByAccountGroup4Reservation(TDbState& AState, TProcParams& AParams)
{
    const int reference = IntParam(AParams, QStringLiteral("ReferenceNumber"));
    const int guest = IntParam(AParams, QStringLiteral("GuestNumber"));
    int discount = 0;
    if (BoolParam(AParams, QStringLiteral("DiscountInc"))) {
        // The rate comes from another registered procedure, run on the same state so that it sees
        // the caller's uncommitted changes.
        TExtStoredProc rate(QStringLiteral("GetRoomDiscountRate"), &AState);
        rate.ParamByName(QStringLiteral("AReferenceNumber")).Value = reference;
        rate.ParamByName(QStringLiteral("AGuestNumber")).Value = guest;
        rate.ParamByName(QStringLiteral("ASplitBillNumber")).Value = 0;
        rate.ExecProc();
        // Kept within 0 to 100, so the factor 100 - discount used below can neither raise a price
        // nor change its sign.
        discount = std::clamp(rate.ParamByName(QStringLiteral("ARoomDiscountRate")).AsInteger(), 0, 100);
    }
    // The hotel is needed for the VAT rate; a reservation without one counts as hotel 0.
    const QVariant hotelValue = Scalar(AState, kReservationHotel, Params(QStringLiteral("pNumber"), reference));
    const int hotel = hotelValue.isNull() ? 0 : hotelValue.toInt();

    // The amount of each product, in the order met.
    std::vector<std::pair<int, TCurrency>> amounts;
    // The statement names these two parameters several times, in each part of the union, yet each
    // is set once.
    TSqlParams stay = Params(QStringLiteral("pReference"), reference);
    stay.Set(QStringLiteral("pGuest"), guest);
    TBaseQuery periods(&AState);
    periods.SetCommand(kStayPeriods);
    periods.CommandParams() = stay;
    for (periods.Open(); !periods.Eof(); periods.Next()) {
        TCurrency parts;
        // Columns 0 to 3 hold the products and 4 to 7 their prices, so price 4 + i belongs to
        // product i. Prices 300, 0, 150 and 0 give two entries, for the first and third product.
        // The SELECT lists of the union must keep this order.
        for (int i = 0; i < 4; ++i) {
            const TCurrency price = TCurrency::VarToCurrencyDef(periods.FieldValue(4 + i), {});
            if (price == TCurrency())
                continue;
            amounts.emplace_back(periods.FieldValue(i).toInt(), price);
            parts += price;
        }
        // A row priced only as a whole is the first product's.
        const TCurrency whole = TCurrency::VarToCurrencyDef(periods.FieldValue(8), {});
        // With the four prices at 0 and a total of 450, the first product gets the 450. When parts
        // were found, the total is not added, as it would count them twice.
        if (parts == TCurrency() && whole != TCurrency())
            amounts.emplace_back(periods.FieldValue(0).toInt(), whole);
    }

    // The map finds a group's row quickly, while the vector keeps the order in which groups were
    // met, which the sort below relies on for ties.
    std::map<int, size_t> groupOf; // account group -> index in groups
    std::vector<TAccountGroupSum> groups;
    for (const auto& [product, gross] : amounts) {
        TBaseQuery group(&AState);
        group.SetCommand(kProductGroup);
        group.CommandParams() = Params(QStringLiteral("pNumber"), product);
        group.Open();
        // These starting values stay when the product has no account: rate zero, group 0 and empty
        // texts. The amount is then summed under group 0 with no VAT.
        TCurrency rate;
        int key = 0;
        TAccountGroupSum found;
        if (!group.IsEmpty()) {
            // The three columns fill the account's fields by position, so their order in
            // kProductGroup must not change.
            rate = SaleVatRate({group.FieldValue(0).toInt(), group.FieldValue(1).toInt(), group.FieldValue(2).toInt()},
                               hotel);
            key = group.FieldValue(3).toInt();
            found.OrderNumber = group.FieldValue(4).toInt();
            found.Name = group.FieldValue(5).toString();
            // This is the text of the account, not of the group. As only a group's first entry is
            // kept, the row shows the first account met.
            found.Description = group.FieldValue(6).toString();
        }
        const TCurrency price = TCurrency::FromUnits(Scaled(gross.Units(), 100 - discount, 100));
        // The price holds its VAT: the net is rounded once, the VAT is the rest.
        const TCurrency net = TCurrency::FromUnits(Scaled(price.Units(), 1000000, 1000000 + rate.Units()));
        // The index is taken before the row is pushed, so for a new key it is the place the row is
        // about to get. For a known key emplace changes nothing and returns the row's existing
        // index.
        auto [at, added] = groupOf.emplace(key, groups.size());
        if (added)
            groups.push_back(found);
        groups[at->second].Price += price;
        // The VAT is taken as the remainder, so net and VAT add up to the price without a rounding
        // gap. In the rate's units 1000000 is 100 percent: at 19 percent a price of 119 has a net
        // of 119 x 1000000 / 1190000 = 100 and a tax of 19. A rate of zero gives no tax.
        groups[at->second].Tax += price - net;
    }
    // Stable, so groups with the same order number stay in the order they were met.
    std::stable_sort(groups.begin(), groups.end(), [](const TAccountGroupSum& A, const TAccountGroupSum& B) {
        return A.OrderNumber < B.OrderNumber;
    });

    // Created even when there are no amounts, so the caller gets an empty set with its fields
    // instead of no set.
    AParams.ResultRows = std::make_shared<TRowSet>();
    QList<TFieldDef> fields;
    for (const auto& [name, type] :
         std::initializer_list<std::pair<const char*, TFieldType>>{{"OrderNumber", ftInteger},
                                                                   {"Name", ftString},
                                                                   {"Description", ftString},
                                                                   {"Price", ftBCD},
                                                                   {"Tax", ftBCD}}) {
        TFieldDef field;
        field.Name = QString::fromLatin1(name);
        field.DataType = type;
        fields << field;
    }
    AParams.ResultRows->SetFields(fields);
    // The values must follow the order of the field list above.
    for (const TAccountGroupSum& g : groups)
        AParams.ResultRows->LoadRow(
            {g.OrderNumber, g.Name, g.Description, QVariant::fromValue(g.Price), QVariant::fromValue(g.Tax)});
    return 0;
}

} // namespace

// Hands out the same definition that is registered below, so that other code uses it without a
// second copy of the SQL.
const TSqlFunction& NeedDayProductDepartureChargeFunction()
{
    return kNeedDayProductDepartureCharge;
}

// The parameter names here are the ones the bodies look up by text, so a renamed parameter has to
// be changed in both places.
void RegisterPostProductProcedures()
{
    // Both helpers leave the value empty; they differ only in the direction of the parameter.
    auto in = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptInput, {}};
    };
    auto out = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptOutput, {}};
    };
    TStoredProcRegistry::Register(kPostProduct,
                                  {in("Note", ftString),
                                   in("DayProduct", ftBoolean),
                                   in("ProductNumber", ftInteger),
                                   in("ProductWareNumber", ftInteger),
                                   in("PackageNumber", ftInteger),
                                   in("ReferenceNumber", ftInteger),
                                   in("GuestNumber", ftInteger),
                                   in("FolioNumber", ftInteger),
                                   in("ProductPriceDate", ftTimeStamp),
                                   in("DateType", ftInteger),
                                   in("Pieces", ftInteger),
                                   in("PriceOverWritten", ftBoolean),
                                   in("Price", ftBCD),
                                   in("Adults", ftInteger),
                                   in("Child1", ftInteger),
                                   in("Child2", ftInteger),
                                   in("RoomTypeNumber", ftInteger),
                                   in("BillText", ftString),
                                   in("UserIdNumber", ftInteger),
                                   in("FK_TurnoverDepartment", ftInteger),
                                   in("CountryNumber", ftInteger),
                                   in("HotelCustomerNumber", ftInteger),
                                   in("DiscountRate", ftBCD),
                                   in("ACashDesk", ftInteger),
                                   in("AChargeOnSystemDate", ftBoolean),
                                   in("PackageNumber2", ftInteger),
                                   in("PackageNumber3", ftInteger),
                                   out("ProductWareLinkNumber", ftInteger)},
                                  &PostProduct);
    TStoredProcRegistry::Register(kGetVat,
                                  {in("DayProduct", ftBoolean), in("GetVatFromNumber", ftInteger),
                                   in("TypeNumber", ftInteger), out("WareNumber", ftInteger), out("VatValue", ftBCD)},
                                  &GetVatValueAndAccountnumbers);
    // The products' answer in place of the folio's least one.
    TStoredProcRegistry::Register(
        QStringLiteral("CityTaxGetAmount"),
        {in("AProductWareLinkNumber", ftInteger), out("ACityTaxWareNumber", ftInteger), out("ACityTaxAmount", ftBCD)},
        &CityTaxGetAmount);
    // Answers with rows in ResultRows, hence the closing true and no output parameters.
    TStoredProcRegistry::Register(
        QStringLiteral("GetPriceByAccountGroup4Reservation"),
        {in("ReferenceNumber", ftInteger), in("GuestNumber", ftInteger), in("DiscountInc", ftBoolean)},
        &GetPriceByAccountGroup4Reservation, true);
    // The products' answer in place of the reservations' neutral one.
    TSqlFunctionRegistry::Register(kNeedDayProductDepartureCharge);
}

} // namespace vendrix
