// PostMissingPackageTransaction (FolioNumber; output ARecordFixed): the
// departure day's package of a reservation guest's folio, posted when the folio
// lacks it. The guest's rate product (Reservations.ProductNumber) names its
// packet for the departure day: the newest ProductPricePacket row of type 2
// (departure) valid on the departure date, of a packet not deleted. Each item
// of that packet (PacketItem_New, by SortNumber) is a sale of the item's ware,
// Adults pieces (at least one) at the item's price (PriceOverwrite), its text
// the item's TextOverwrite or the ware's name, written by the posting model
// under a GTN of its own with the service day (OriginalDate) the departure day,
// the product and the packet (PackageNumber). An item whose ware already has a
// shown line of that packet and day in the folio, live or moved and deleted, is
// left alone, so nothing is posted twice and a line taken off is not put back.
// Nothing is posted before the departure day (the hotel's business date), nor
// for a folio without a reservation guest, a rate product or a departure packet.
// ARecordFixed says whether a line was posted. The lines are the system's
// (user 0).

#include "folio/procedures/CorrectionProcedures.h"

#include "folio/procedures/PostingModel.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "numbers/IdentityFX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"

#include <algorithm>
#include <vector>

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kPostMissingPackage = QStringLiteral("PostMissingPackageTransaction");

const QString kFolioGuest = QStringLiteral(
    "/*PostMissingPackageTransaction.FolioGuest*/SELECT ReferenceNumber, GuestNumber FROM Folios"
    " WHERE FolioNumber = :pFolio");
const QString kStay = QStringLiteral(
    "/*PostMissingPackageTransaction.Stay*/SELECT ProductNumber, DepartureDate, Adults FROM Reservations"
    " WHERE ReferenceNumber = :pReference AND GuestNumber = :pGuest");
const QString kDeparturePacket = QStringLiteral(
    "/*PostMissingPackageTransaction.DeparturePacket*/SELECT PP.FK_PacketNumber FROM ProductPricePacket PP"
    " JOIN Packet P ON P.PacketNumber = PP.FK_PacketNumber"
    " WHERE PP.FK_ProductNumber = :pProduct AND PP.PacketType = 2 AND PP.FK_PacketNumber > 0"
    " AND PP.StartDate <= :pDay AND PP.EndDate >= :pDay AND P.MarkAsdeleted IS NULL"
    " ORDER BY PP.Id DESC LIMIT 1");
const QString kItems = QStringLiteral(
    "/*PostMissingPackageTransaction.Items*/SELECT WareNumber, PriceOverwrite, TextOverwrite FROM PacketItem_New"
    " WHERE PacketNumber = :pPacket ORDER BY SortNumber, PacketItemNumber");
const QString kPosted = QStringLiteral(
    "/*PostMissingPackageTransaction.Posted*/SELECT COUNT(*) FROM Transactions"
    " WHERE FolioNumber = :pFolio AND WareNumber = :pWare AND PackageNumber = :pPacket AND ShowOnBillFlag = 1"
    " AND OriginalDate >= :pDay AND OriginalDate < :pNextDay");

struct TItem {
    int Ware = 0;
    TCurrency Price;
    QString Text;
};

} // namespace

int PostMissingPackageTransaction(TDbState& AState, TProcParams& AParams)
{
    AParams.ParamByName(QStringLiteral("ARecordFixed")).Value = false;
    const int folio = IntParam(AParams, QStringLiteral("FolioNumber"));
    TBaseQuery guest(&AState);
    guest.SetCommand(kFolioGuest);
    guest.CommandParams().Set(QStringLiteral("pFolio"), folio);
    guest.Open();
    if (guest.IsEmpty())
        Refuse(kPostMissingPackage, QStringLiteral("there is no folio %1").arg(folio));
    const int reference = guest.FieldValue(0).toInt();
    const int guestNumber = guest.FieldValue(1).toInt();
    if (reference <= 0 || guest.FieldValue(1).isNull())
        return 0;

    TBaseQuery stay(&AState);
    stay.SetCommand(kStay);
    stay.CommandParams().Set(QStringLiteral("pReference"), reference);
    stay.CommandParams().Set(QStringLiteral("pGuest"), guestNumber);
    stay.Open();
    if (stay.IsEmpty())
        return 0;
    const int product = stay.FieldValue(0).toInt();
    const QDate departure = QDate::fromString(stay.FieldValue(1).toString().trimmed(), QStringLiteral("yyyyMMdd"));
    const int adults = std::max(1, stay.FieldValue(2).toInt());
    if (product <= 0 || !departure.isValid() || THotelSetupTX::SystemDateGet() < departure)
        return 0;

    const TSqlDialect& dialect = AState.Dialect();
    TSqlParams packetParams = Params(QStringLiteral("pProduct"), product);
    packetParams.Set(QStringLiteral("pDay"), dialect.DateParam(departure));
    const int packet = Scalar(AState, kDeparturePacket, packetParams).toInt();
    if (packet <= 0)
        return 0;

    std::vector<TItem> missing;
    {
        TBaseQuery items(&AState);
        items.SetCommand(kItems);
        items.CommandParams().Set(QStringLiteral("pPacket"), packet);
        for (items.Open(); !items.Eof(); items.Next()) {
            TItem item{items.FieldValue(0).toInt(), TCurrency::VarToCurrencyDef(items.FieldValue(1), {}),
                       items.FieldValue(2).toString().trimmed()};
            TSqlParams posted = Params(QStringLiteral("pFolio"), folio);
            posted.Set(QStringLiteral("pWare"), item.Ware);
            posted.Set(QStringLiteral("pPacket"), packet);
            posted.Set(QStringLiteral("pDay"), dialect.DateParam(departure));
            posted.Set(QStringLiteral("pNextDay"), dialect.DateParam(departure.addDays(1)));
            if (Scalar(AState, kPosted, posted).toInt() == 0)
                missing.push_back(item);
        }
    }
    if (missing.empty())
        return 0;

    TPostingModel model(AState, kPostMissingPackage);
    const int hotel = model.FolioHotel(folio);
    const QDateTime now = QDateTime::currentDateTime();
    const int first = TIdentityFX::GetNext(idtGlobalTransaction, int(missing.size()), -1, -1, now, nullptr);
    for (int i = 0; i < int(missing.size()); ++i)
        model.CheckUnused(first + i);
    int gtn = first;
    for (const TItem& item : missing) {
        const TWare ware = model.Ware(item.Ware);
        if (ware.Payment != ptNotDefined)
            Refuse(kPostMissingPackage,
                   QStringLiteral("the ware %1 of packet %2 is a payment ware").arg(ware.Number).arg(packet));
        TCommon common;
        common.GTN = gtn++;
        common.Hotel = hotel;
        common.Guest = guestNumber;
        common.Ware = ware.Number;
        common.Currency = ware.CountryNumber;
        common.When = now;
        common.OriginalDate = departure.startOfDay();
        common.Product = product;
        common.Package = packet;
        common.PaxAdult = adults;
        model.PostLines(common, folio, ware, ware, ptNotDefined, adults, item.Price * adults, false, true, 0, false,
                        item.Text);
    }
    model.CheckBalances();
    AParams.ParamByName(QStringLiteral("ARecordFixed")).Value = true;
    return 0;
}

} // namespace vendrix
