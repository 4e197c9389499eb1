#include "products/procedures/PostProductProcedures.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "folio/procedures/PostingModel.h"
#include "numbers/IdentityFX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"
#include "wares/WareTL.h"

#include <algorithm>
#include <vector>

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kPostProduct = QStringLiteral("PostProduct");
const QString kGetVat = QStringLiteral("GetVatValueAndAccountnumbers");

const QString kItems = QStringLiteral(
    "/*PostProduct.Items*/SELECT WareNumber, PriceOverwrite, TextOverwrite FROM PacketItem_New"
    " WHERE PacketNumber = :pPacket ORDER BY SortNumber, PacketItemNumber");

const QString kProductWare = QStringLiteral(
    "/*GetVatValueAndAccountnumbers.ProductWare*/SELECT WareNumber FROM ProductWareXtab"
    " WHERE ProductNumber = :pNumber ORDER BY ProductWareXtabID LIMIT 1");
const QString kRoomTypeWare = QStringLiteral(
    "/*GetVatValueAndAccountnumbers.RoomTypeWare*/SELECT FK_Owner_WareNumber FROM RoomTypes"
    " WHERE RoomTypeNumber = :pNumber");
const QString kManualWare = QStringLiteral(
    "/*GetVatValueAndAccountnumbers.ManualWare*/SELECT MIN(W.WareNumber) FROM Ware W"
    " JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber WHERE G.Payment = :pNumber");

const QString kCityTaxLines = QStringLiteral(
    "/*CityTaxGetAmount.Lines*/SELECT T.WareNumber, T.Debit, T.PriceOverwrite FROM Transactions T"
    " JOIN Ware W ON W.WareNumber = T.WareNumber WHERE T.ProductWareLinkNumber = :pLink AND T.ShowOnBillFlag = 1"
    " AND COALESCE(T.MovedDeleted, 0) = 0 AND W.Type = :pType ORDER BY T.TransactionNumber");

struct TLineToPost {
    int Ware = 0;
    int Package = 0;
    int Pieces = 0;
    TCurrency Gross;
    QString Text;
};

int PostProduct(TDbState& AState, TProcParams& AParams)
{
    const int pieces = IntParam(AParams, QStringLiteral("Pieces"));
    const TCurrency price = MoneyParam(AParams, QStringLiteral("Price"));
    const TCurrency discount = MoneyParam(AParams, QStringLiteral("DiscountRate"));
    if (pieces == 0)
        Refuse(kPostProduct, QStringLiteral("no pieces were given"));
    if (price < TCurrency())
        Refuse(kPostProduct,
               QStringLiteral("the price %1 is negative; the pieces carry the sign").arg(price.ToString()));
    if (discount < TCurrency() || discount > TCurrency::FromInt(100))
        Refuse(kPostProduct, QStringLiteral("%1 is no discount percentage").arg(discount.ToString()));

    TPostingModel model(AState, kPostProduct);
    const TWare productWare = model.Ware(IntParam(AParams, QStringLiteral("ProductWareNumber")));
    if (productWare.Payment != ptNotDefined)
        Refuse(kPostProduct, QStringLiteral("the ware %1 is a payment ware").arg(productWare.Number));

    const int reference = IntParam(AParams, QStringLiteral("ReferenceNumber"));
    const int guest = IntParam(AParams, QStringLiteral("GuestNumber"));
    int hotel = IntParam(AParams, QStringLiteral("HotelCustomerNumber"));
    int folio = IntParam(AParams, QStringLiteral("FolioNumber"));
    if (folio < 1) {
        if (reference <= 0 || guest < 0)
            Refuse(kPostProduct, QStringLiteral("a product without a folio needs a reservation and guest"));
        folio = model.GuestFolio(reference, guest, productWare.Number, hotel, 0);
    }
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
    const int persons = std::max(1, adults + child1 + child2);

    std::vector<int> packages{IntParam(AParams, QStringLiteral("PackageNumber"))};
    for (const char* name : {"PackageNumber2", "PackageNumber3"})
        if (const TProcParam* given = AParams.FindParam(QString::fromLatin1(name)))
            packages.push_back(given->IsNull() ? 0 : given->AsInteger());

    std::vector<TLineToPost> lines;
    TCurrency items;
    for (int package : packages) {
        if (package <= 0)
            continue;
        auto rows = model.Read(kItems, QStringLiteral("pPacket"), package);
        for (; !rows->Eof(); rows->Next()) {
            TLineToPost line;
            line.Ware = rows->FieldValue(0).toInt();
            line.Package = package;
            line.Pieces = pieces * persons;
            line.Gross = TCurrency::VarToCurrencyDef(rows->FieldValue(1), {}) * line.Pieces;
            line.Text = rows->FieldValue(2).toString().trimmed();
            items = items + line.Gross;
            lines.push_back(line);
        }
    }
    const TCurrency rest = charge - items;
    if (rest != TCurrency() && Sign(rest.Units()) != Sign(pieces))
        Refuse(kPostProduct, QStringLiteral("the packages are worth %1, more than the charge of %2")
                                 .arg(items.ToString(), charge.ToString()));
    if (rest != TCurrency() || lines.empty())
        lines.insert(lines.begin(),
                     TLineToPost{productWare.Number, packages.front() > 0 ? packages.front() : 0, pieces, rest,
                                 AParams.ParamByName(QStringLiteral("BillText")).AsString().trimmed()});

    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime serviceDay = BoolParam(AParams, QStringLiteral("AChargeOnSystemDate"))
                                     ? THotelSetupTX::SystemDateGet().startOfDay()
                                     : TimeParam(AParams, QStringLiteral("ProductPriceDate"));
    const int link = TIdentityFX::GetNext(idtProductWareLink, 1, -1, -1, now, nullptr);
    const int first = TIdentityFX::GetNext(idtGlobalTransaction, int(lines.size()), -1, -1, now, nullptr);
    for (int i = 0; i < int(lines.size()); ++i)
        model.CheckUnused(first + i);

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
        const TWare ware = line.Ware == productWare.Number ? productWare : model.Ware(line.Ware);
        if (ware.Payment != ptNotDefined)
            Refuse(kPostProduct,
                   QStringLiteral("the ware %1 of packet %2 is a payment ware").arg(ware.Number).arg(line.Package));
        common.GTN = gtn++;
        common.Ware = ware.Number;
        common.Currency = ware.CountryNumber;
        common.Package = line.Package;
        const int shown = model.PostLines(common, folio, ware, ware, ptNotDefined, line.Pieces, line.Gross,
                                          ware.GroupKind == wgtProvision, true, 0, false, line.Text);
        if (cashDesk > 0)
            model.TieToCashDesk(cashDesk, shown);
    }
    model.CheckBalances();
    AParams.ParamByName(QStringLiteral("ProductWareLinkNumber")).Value = link;
    return 0;
}

int GetVatValueAndAccountnumbers(TDbState& AState, TProcParams& AParams)
{
    const bool dayProduct = BoolParam(AParams, QStringLiteral("DayProduct"));
    const int number = IntParam(AParams, QStringLiteral("GetVatFromNumber"));
    const int type = IntParam(AParams, QStringLiteral("TypeNumber"));
    QVariant found;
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
    int wareNumber = found.isNull() ? 0 : found.toInt();
    TCurrency vat;
    if (wareNumber > 0) {
        TPostingModel model(AState, kGetVat);
        const TWare ware = model.Ware(wareNumber);
        vat = SaleVatRate(model.Account(ware.ResultAccount, ware), 0);
    } else
        wareNumber = 0;
    AParams.ParamByName(QStringLiteral("WareNumber")).Value = wareNumber;
    AParams.ParamByName(QStringLiteral("VatValue")).Value = QVariant::fromValue(vat);
    return 0;
}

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
            if (ware == 0)
                ware = lines.FieldValue(0).toInt();
            const TCurrency line = TCurrency::VarToCurrencyDef(lines.FieldValue(2), {});
            amount = lines.FieldValue(1).toInt() ? amount + line : amount - line;
        }
    }
    AParams.ParamByName(QStringLiteral("ACityTaxWareNumber")).Value = ware;
    AParams.ParamByName(QStringLiteral("ACityTaxAmount")).Value = QVariant::fromValue(amount);
    return 0;
}

} // namespace

void RegisterPostProductProcedures()
{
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
}

} // namespace vendrix
