/*
 * Holds the state of the product charge window and turns each control's change into recalculated
 * prices and enabled buttons. ChooseKind and ChooseHotel clear the product and load the wares;
 * ChooseProduct then fixes the product number, on which pricing and the charge button depend.
 * CalcPrice writes both the shown total and the kept calculated total, and Post compares the two
 * to tell a typed price from a calculated one. Post and ChargeDayProducts each open their own unit
 * of work, write the follow-up inside it and report to the caller through onAfterCharge.
 */
#include "products/PostProductXX.h"

#include "core/OrvantaException.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "data/XState.h"
#include "folio/store/TransactionFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "products/PostProductFX.h"
#include "products/ProductFX.h"
#include "reservations/ReservationTL.h"
#include "reservations/model/ReservationFollowUps.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <cmath>
#include <memory>

namespace vendrix {

namespace {

// Takes a percentage off, so 200 less 15 percent is 200 * 85 / 100 = 170. The sum is done in
// double and turned back into TCurrency at the end. A negative value keeps its sign.
TCurrency LessPercent(TCurrency AValue, double APercent)
{
    return TCurrency::FromDouble(AValue.ToDouble() * (100.0 - APercent) / 100.0);
}

QString Tr(const char* AText)
{
    // The context must be the same as in the QT_TRANSLATE_NOOP entries of TypeLabel; Qt gives back
    // the source text when it finds no entry under the context.
    return QCoreApplication::translate("vendrix::TPostProductForm", AText);
}

} // namespace

TPostProductXX::TPostProductXX()
{
    // Both settings say "disabling", so they are negated to get the enabled flags.
    OvernightEnabled = !THotelSetupTX::SettingBool(hsRoomDisabling, 0);
    DayProductEnabled = !THotelSetupTX::SettingBool(hsHallDisabling, 0);
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login && login->SignedIn();
    TBasicClient& hotels = TCustomerFX::SharedHotelsLogin().Client();
    for (const TRowSetRow& row : hotels.AllRows())
        Hotels << qMakePair(row.Current.at(hotels.FieldIndex(QStringLiteral("LASTNAME"))).toString(),
                            row.Current.at(hotels.FieldIndex(QStringLiteral("HotelNumber"))).toInt());
    // Only the index shown is set here. FHotelNumber stays -1 until SetHotelCustomerNumber or
    // ChooseHotel gives it a value.
    if (signedIn)
        for (int i = 0; i < Hotels.size(); ++i)
            if (Hotels.at(i).second == login->HotelNumber())
                HotelIndex = i;
    // The hotel choice needs at least two hotels, a signed-in user of one of the three groups and
    // bookkeeping per hotel switched off. If one of these fails, HotelVisible keeps its default,
    // false, or is set to it.
    if (Hotels.size() >= 2 && signedIn) {
        const TUserGroup group = login->UserGroup();
        HotelVisible = (group == ugLumivert || group == ugSupervisor || group == ugPowerUser)
                       && !THotelSetupTX::SettingBool(hsBookkeepingPerHotel, login->HotelCustomerNumber());
    }
    // The kind handler runs once for "Day product".
    ChooseKind(false);
}

const char* TPostProductXX::TypeLabel() const
{
    // The macro only marks the text for translation and returns it unchanged, so the caller has to
    // translate it in the same context.
    return OvernightChecked ? QT_TRANSLATE_NOOP("vendrix::TPostProductForm", "Room type:")
                            : QT_TRANSLATE_NOOP("vendrix::TPostProductForm", "Hall type:");
}

void TPostProductXX::SetHotelCustomerNumber(int AValue)
{
    FHotelCustomerNumber = AValue;
    int hotel = -1;
    // The lookup writes to a local first, so a customer number without a hotel leaves the earlier
    // FHotelNumber in place. The wares are loaded afterwards because they can depend on that
    // number.
    if (TCustomerFX::GetHotelNumberFromCustomerNumber(AValue, hotel))
        FHotelNumber = hotel;
    LoadPostAsWares();
}

void TPostProductXX::SetDefaultDate(const QDate& AValue)
{
    FDefaultDate = AValue;
    // Setting the default also replaces the price date in use; no price is recalculated here.
    PriceDate = AValue;
}

int TPostProductXX::PostAsWareNumber() const
{
    // Gives -1 when no ware is selected, which UpdateChargeButton reads as "not chargeable".
    return PostAsIndex >= 0 && PostAsIndex < PostAsWares.size() ? PostAsWares.at(PostAsIndex).second : -1;
}

int TPostProductXX::PackageNumber(int AIndex) const
{
    // With the package boxes shown, an unticked box gives 0 even if the product has a packet of
    // that type. With them hidden, the ticks are ignored and the packet number goes out as read.
    // AIndex must be 0 to 2, as it is not checked here.
    if (PackagesVisible)
        return PackageChecked[AIndex] ? FPackets[AIndex] : 0;
    return FPackets[AIndex];
}

void TPostProductXX::ResetForShowing()
{
    ProductName.clear();
    TypeText.clear();
    BillText.clear();
    ArrivalPrice = TCurrency();
    TotalPrice = TCurrency();
    FCalcedPrice = TCurrency();
    FProductNumber = 0;
    // Counts the product as typed, so Post runs ChooseProduct first unless a product has been
    // chosen by then.
    FManuallyTypeProduct = true;
    PostAsIndex = PostAsWares.isEmpty() ? -1 : 0;
    PiecesText = QStringLiteral("1");
    AdultsText = QStringLiteral("1");
    Children1Text = QStringLiteral("0");
    Children2Text = QStringLiteral("0");
    // Has to follow the reset of FProductNumber: with 0 it switches both calculating and charging
    // off.
    NameOrTypeChanged();
}

void TPostProductXX::FormShow()
{
    // Post reads the packets again before it charges, so zeros left from here do not reach the
    // posting.
    for (int& packet : FPackets)
        packet = 0;
}

void TPostProductXX::SetSelectedProductType(TProductType AProductType)
{
    // Overnight is taken only while it is enabled; in every other case the window falls back to
    // day product.
    ChooseKind(AProductType == ptOvernight && OvernightEnabled);
}

void TPostProductXX::ChooseKind(bool AOvernight)
{
    OvernightChecked = AOvernight;
    DayProductChecked = !AOvernight;
    if (DayProductChecked) {
        // A day product has no choice of date type, so a stay or departure left over from
        // overnight must be put back to arrival, or CalcPrice would still price by it.
        FDateType = dtArrival;
        DateTypeEnabled = false;
        TypeEnabled = false;
        PackagesVisible = false;
        DateTypeVisible = true;
    } else {
        DateTypeEnabled = true;
        TypeEnabled = true;
        PackagesVisible = TPostProductFX::PostProductTakesPackages();
        // Switching to overnight starts again with only the arrival package ticked. The date type
        // and the package boxes exclude each other: the one is shown when the other is not.
        if (PackagesVisible) {
            PackageChecked[0] = true;
            PackageChecked[1] = PackageChecked[2] = false;
        }
        DateTypeVisible = !PackagesVisible;
    }
    ProductName.clear();
    TypeText.clear();
    // The product lookup filters on the kind, so a product picked under the other kind must not
    // survive the switch.
    FProductNumber = 0;
    NameOrTypeChanged();
    LoadPostAsWares();
}

void TPostProductXX::LoadPostAsWares()
{
    // Only under cotMPMS are the wares asked for by hotel; otherwise -1 is passed in place of the
    // hotel number.
    const bool mpms = TCentralOfficeSMX::CentralBookingType() == cotMPMS;
    PostAsWares = TPostProductFX::PostAsWares(DayProductChecked, mpms ? FHotelNumber : -1);
    // Reloading selects the first ware again and drops a default picked by
    // ChooseDefaultPostAsWare. The button is updated after this because it depends on the selected
    // ware.
    PostAsIndex = PostAsWares.isEmpty() ? -1 : 0;
    UpdateChargeButton();
}

void TPostProductXX::ChooseHotel(int AIndex)
{
    // An index outside the list, such as the -1 of an empty selection, changes nothing.
    if (AIndex < 0 || AIndex >= Hotels.size())
        return;
    HotelIndex = AIndex;
    FHotelNumber = Hotels.at(AIndex).second;
    int customer = -1;
    // FHotelCustomerNumber keeps its earlier value when the hotel has no customer number.
    if (TCustomerFX::GetCustomerNumberFromHotelNumber(FHotelNumber, customer))
        FHotelCustomerNumber = customer;
    TypeText.clear();
    ProductName.clear();
    FProductNumber = 0;
    ArrivalPrice = TotalPrice = FCalcedPrice = TCurrency();
    NameOrTypeChanged();
    LoadPostAsWares();
}

void TPostProductXX::ProductNameTyped(const QString& AText)
{
    ProductName = AText;
    FManuallyTypeProduct = true;
    // The old number no longer belongs to the text, so calculating and charging stay off until
    // ChooseProduct has found a product.
    FProductNumber = 0;
    NameOrTypeChanged();
    ChargeEnabled = false;
}

void TPostProductXX::ChooseProduct()
{
    TProductFX products(TXState::GetDefaultState());
    // Declared out here because the reference taken further down must outlive the block that
    // creates the query.
    std::unique_ptr<TProductFX> chosenProducts;
    bool found = false;
    const QString name = ProductName.trimmed();
    // A typed name is looked up first, limited to the hotel, the current kind and products not
    // marked as deleted. The picker is asked only if this finds nothing or the name is empty.
    if (!name.isEmpty()) {
        products.SelectAllProductsForHotels(QString::number(FHotelNumber), bfOR);
        products.Properties().SetProductName(name);
        products.Properties().SetDayProduct(DayProductChecked);
        products.Properties().SetMarkAsDeleted(false);
        products.Open();
        found = !products.Eof();
    }
    if (!found && OnPickProduct) {
        TProductPickRequest request;
        request.StartDate = PriceDate.toString(QStringLiteral("yyyyMMdd"));
        request.HotelNumber = FHotelNumber;
        request.Kind = DayProductChecked ? dfDayProduct : dfNormProduct;
        const int chosen = OnPickProduct(request);
        if (chosen > 0) {
            // A new query: the name's criteria stay out of it.
            chosenProducts = std::make_unique<TProductFX>(TXState::GetDefaultState());
            chosenProducts->SelectProductsAll();
            chosenProducts->SelectOnlyActive();
            chosenProducts->Properties().SetProductNumber(chosen);
            chosenProducts->Open();
            found = !chosenProducts->Eof();
        }
    }
    TProductFX& product = chosenProducts ? *chosenProducts : products;
    // Reached when the picker is cancelled, not set or its answer has no active row. The typed
    // name stays, and FManuallyTypeProduct is left as it was.
    if (!found) {
        FProductNumber = 0;
        NameOrTypeChanged();
        return;
    }
    // The order matters from here: CalcPrice needs the product number and the fixed price flag,
    // ChooseDefaultPostAsWare needs the VAT flag, and NameOrTypeChanged comes last because the
    // charge button looks at the ware then selected.
    FManuallyTypeProduct = false;
    FProductNumber = product.Properties().ProductNumber();
    FFixedProduct = product.Properties().FixedPrice();
    FExcludeVAT = product.Properties().ExcludeVAT();
    const QString productName = product.Properties().ProductName();
    const QString billText = product.Properties().BillTextProduct().trimmed();
    CalcPrice(false);
    ChooseDefaultPostAsWare();
    // A product whose bill text is empty or only blanks is billed under its name.
    BillText = billText.isEmpty() ? productName : billText;
    ProductName = productName;
    ReadPackets();
    NameOrTypeChanged();
}

void TPostProductXX::ReadPackets()
{
    // The types 0, 1 and 2 are the arrival, stay and departure packets, in the order PackageNumber
    // indexes them. Without a product all three become 0.
    for (int type = 0; type < 3; ++type)
        FPackets[type] = FProductNumber > 0 ? TPostProductFX::GetPacketNumberByType(FProductNumber, PriceDate, type)
                                            : 0;
}

void TPostProductXX::ChooseDefaultPostAsWare()
{
    if (PostAsWares.isEmpty())
        return;
    // Above 3 the ware goes by position: the first for a product without VAT or when there is only
    // one, otherwise the second.
    if (BookkeepingReportType > 3) {
        PostAsIndex = FExcludeVAT || PostAsWares.size() < 2 ? 0 : 1;
        return;
    }
    // The report type picks the number to look up, so 2 takes FTypeNumber and 3 takes
    // FProductNumber. A negative type uses entry 0, the segment; the branch above keeps the index
    // from passing 3.
    const int numbers[4] = {SegmentNumber, PointOfSaleNumber, FTypeNumber, FProductNumber};
    int ware = 0;
    TCurrency vat;
    TPostProductFX::GetVatValueAndAccountnumbers(DayProductChecked, numbers[std::max(0, BookkeepingReportType)],
                                                 BookkeepingReportType, ware, vat);
    // If no ware has the number found, the current selection stays.
    for (int i = 0; i < PostAsWares.size(); ++i)
        if (PostAsWares.at(i).second == ware)
            PostAsIndex = i;
}

void TPostProductXX::ChooseType()
{
    if (!OvernightChecked) {
        // Only the type's code is taken; the type number stays.
        QString text;
        if (OnSelectHallType && OnSelectHallType(FHotelNumber, text))
            TypeText = text;
        return;
    }
    if (!OnSelectRoomType)
        return;
    int type = FTypeNumber;
    QString text;
    if (OnSelectRoomType(FHotelNumber, type, text)) {
        FTypeNumber = type;
        TypeText = text;
        NameOrTypeChanged();
        // The room type is an input of Period, so an already chosen product must be priced again.
        if (FProductNumber > 0)
            CalcPrice(false);
    }
}

void TPostProductXX::SetDateType(TDateType AType)
{
    FDateType = AType;
    // CalcEnabled is true only while a product is chosen, which keeps Period from being asked
    // without one.
    if (CalcEnabled)
        CalcPrice(false);
}

void TPostProductXX::SetPackageChecked(int AIndex, bool AChecked)
{
    // Guards the three-element array against an index from outside.
    if (AIndex < 0 || AIndex > 2)
        return;
    PackageChecked[AIndex] = AChecked;
    if (CalcEnabled)
        CalcPrice(false);
}

void TPostProductXX::PersonsOrPiecesChanged()
{
    UpdateChargeButton();
    if (FProductNumber > 0)
        CalcPrice(false);
}

void TPostProductXX::NegatePieces()
{
    // Turns 3 into -3 and back again, for a charge with the opposite sign. Text that is not a
    // number reads as 0 and becomes "0", which disables charging.
    PiecesText = QString::number(-Pieces());
    PersonsOrPiecesChanged();
}

TCurrency TPostProductXX::Period(const QDate& ARa, const QDate& ARd, const QDate& ACa, const QDate& ACd,
                                 bool AOnlyAddon, bool AInclAddon) const
{
    // ARa and ARd are the arrival and departure of an imagined stay, ACa and ACd the days asked
    // for within it. AOnlyAddon asks for the add-on alone, which lets CalcPrice swap one add-on
    // for another.
    TCurrency price;
    TProductFX::CalculatePricesPeriod(ARa.startOfDay(), ARd.startOfDay(), NumberOfAdults(), NumberOfChildren1(),
                                      NumberOfChildren2(), FProductNumber, FTypeNumber, ACa.startOfDay(),
                                      ACd.startOfDay(), AOnlyAddon, -1, -1, -1, price, AInclAddon);
    return price;
}

void TPostProductXX::CalcPrice(bool)
{
    FTotalDiscount = AllDiscount;
    const QDate d = PriceDate;
    TCurrency unit;
    // A departure item is the add-on of day d asked of a stay that leaves on d.
    if (PackagesVisible) {
        // With packages the price is built up: the day's price without add-on, plus one add-on for
        // each ticked box. A price of 100 with arrival 20 and departure 10 ticked gives 130.
        unit = Period(d, d, d, d, false, false);
        if (PackageChecked[0])
            unit = unit + Period(d, d, d, d, true, true);
        if (PackageChecked[1])
            unit = unit + Period(d.addDays(-3), d.addDays(3), d, d.addDays(-1), true, true);
        if (PackageChecked[2])
            unit = unit + Period(d.addDays(-3), d, d, d, true, true);
    } else {
        // Without packages the price starts with the arrival add-on included; for a stay or
        // departure that add-on is taken off and the right one put on. With 100 including 20 for
        // arrival and a stay add-on of 15, a stay gives 100 - 20 + 15 = 95.
        unit = Period(d, d, d, d, false, true);
        if (FDateType == dtStay)
            unit = unit - Period(d, d, d, d, true, true)
                   + Period(d, d.addDays(3), d.addDays(1), d.addDays(1), true, true);
        else if (FDateType == dtDeparture)
            unit = unit - Period(d, d, d, d, true, true) + Period(d.addDays(-1), d, d, d, true, true);
    }
    const TCurrency total = unit * Pieces();
    // The general discount and one of the two others are added, not applied in turn. With
    // AllDiscount 10, HallDiscount 5 and a fixed price product, the rate is 15 percent.
    FTotalDiscount += FFixedProduct ? HallDiscount : DaymeetingDiscount;
    FUnitPrice = unit;
    // One sign: the discounted unit price, whatever the pieces.
    const TCurrency discounted = LessPercent(unit, FTotalDiscount);
    ArrivalPrice = discounted < TCurrency() ? -discounted : discounted;
    // Negative pieces make the total negative: unit 200, pieces -2 and 15 percent give -340, while
    // ArrivalPrice shows 170.
    TotalPrice = LessPercent(total, FTotalDiscount);
    // Both totals are set together, so a calculation replaces a typed total and PriceOverWritten
    // is false again.
    FCalcedPrice = TotalPrice;
}

void TPostProductXX::ArrivalPriceEdited(TCurrency AValue)
{
    ArrivalPrice = AValue;
    // Overnight and fixed price products are charged per piece, others per person too, counting
    // adults and the first child category. A price of 50 for 2 adults, 1 child and 2 pieces gives
    // 50 * 6 = 300.
    const int persons = OvernightChecked || FFixedProduct ? 1 : NumberOfAdults() + NumberOfChildren1();
    // FCalcedPrice is left alone, so a total that differs from it counts as overwritten. The
    // widening to 64 bits comes before the multiplication to avoid an int overflow.
    TotalPrice = AValue * (static_cast<std::int64_t>(persons) * Pieces());
}

void TPostProductXX::TotalPriceEdited(TCurrency AValue)
{
    TotalPrice = AValue;
}

void TPostProductXX::NameOrTypeChanged()
{
    if (FProductNumber <= 0) {
        CalcEnabled = false;
        ChargeEnabled = false;
        return;
    }
    CalcEnabled = true;
    UpdateChargeButton();
}

void TPostProductXX::UpdateChargeButton()
{
    // Negative pieces are allowed, only 0 is not. The price is not tested here; Post refuses a
    // total of 0 itself.
    ChargeEnabled = FProductNumber > 0 && Pieces() != 0
                    && (NumberOfAdults() > 0 || NumberOfChildren1() > 0 || NumberOfChildren2() > 0)
                    && PostAsWareNumber() >= 0;
}

void TPostProductXX::Message(const QString& AText, bool AInformation) const
{
    if (OnMessage)
        OnMessage(AText, AInformation);
}

void TPostProductXX::WriteFollowUp(TDbState* AState)
{
    // Without a reservation there is nothing to log the charge against.
    if (ChargeDayProductFromReservationNumber <= 0)
        return;
    TReservationFollowUpEntry entry;
    entry.ReferenceNumber = ChargeDayProductFromReservationNumber;
    entry.GuestNumber = ChargeDayProductFromReservationGuestNumber;
    entry.ReservationAction = raChange;
    entry.Note = QStringLiteral("Charge product");
    entry.Type = futLogReservation;
    entry.SubType = TFollowUpSubType(0);
    if (TLoginSMX* login = GetLoginSMX(); login && login->SignedIn()) {
        entry.LoginHotelNumber = login->HotelNumber();
        entry.LoginUserIdNumber = login->UserIDNumber();
    }
    // Uses the caller's state, so the entry is committed in the same unit of work as the charge.
    TReservationFollowUps::Get()->Create(AState, entry);
}

bool TPostProductXX::Post()
{
    // A name typed but not yet resolved is looked up now, which can open the picker and
    // recalculates the total when a product is found.
    if (FManuallyTypeProduct)
        ChooseProduct();
    TLoginSMX* login = GetLoginSMX();
    // One message covers all refusals: not signed in, total 0 or no product. No posting was
    // attempted, so onAfterCharge is not called.
    if (!login || !login->SignedIn() || ProductPrice() == TCurrency() || FProductNumber <= 0) {
        Message(Tr("Product charge with Total price = 0 not possible!"));
        return false;
    }
    const TProductType kind = OvernightChecked ? ptOvernight : ptDayProduct;
    // PriceDate is a public field and may have changed since the product was chosen, and the
    // packets depend on it.
    ReadPackets();
    TTransactionFX::TPostProductArgs a;
    a.ANote = Note;
    a.ABillText = WareText();
    a.ATurnoverDepartment = login->PK_Department();
    TCountryFX& countries = TCountryFX::Shared();
    if (countries.Active() && countries.RecordCount() > 0) {
        countries.First();
        a.ACountryNumber = countries.FieldByName(QStringLiteral("CountryNumber")).toInt();
    }
    a.ADayProduct = Dayproduct();
    a.APriceOverwritten = PriceOverWritten();
    a.AProductNumber = FProductNumber;
    a.AProductWareNumber = PostAsWareNumber();
    a.APackageNumber = PackageNumberArrival();
    a.AReferenceNumber = ChargeDayProductFromReservationNumber;
    a.AGuestNumber = ChargeDayProductFromReservationGuestNumber;
    a.AFolioNumber = FolioNumber;
    a.ADateType = FDateType;
    a.APieces = Pieces();
    a.AAdult = NumberOfAdults();
    a.AChild1 = NumberOfChildren1();
    a.AChild2 = NumberOfChildren2();
    a.ARoomTypeNumber = FTypeNumber;
    a.AUserIdNumber = UserIDNumber;
    a.AHotelCustomerNumber = FHotelCustomerNumber;
    a.AProductPriceDate = PriceDate.startOfDay();
    // The calculated charge goes as the unit price before the discount, so the
    // procedure's price x pieces less the discount is the total shown; a typed
    // total goes as it is.
    if (PriceOverWritten()) {
        // Example: unit 200, 3 pieces and 15 percent go out as 200 with rate 15, which makes 510;
        // a total typed as 500 goes out as 500 with rate 0.
        a.APrice = TotalPrice < TCurrency() ? -TotalPrice : TotalPrice;
        a.ADiscountRate = 0;
    } else {
        a.APrice = FUnitPrice < TCurrency() ? -FUnitPrice : FUnitPrice;
        a.ADiscountRate = float(FTotalDiscount);
    }
    a.APackageNumber2 = PackageNumberStay();
    a.APackageNumber3 = PackageNumberDeparture();
    a.AExtraPackageExists = PackagesVisible;
    a.ACashDesk = THotelSetupTX::SettingBool(hsFiscalPrinterSweden, login->HotelCustomerNumber()) ? login->CashBox()
                                                                                                  : -1;
    a.AChargeOnSystemDate = true;
    bool ok = false;
    try {
        TXStateGuard work(QStringLiteral("TPostProductForm.Post"));
        ok = TTransactionFX::PostProduct(work.State(), a);
        if (ok) {
            WriteFollowUp(work.State());
            work.Commit();
        } else
            work.Rollback();
    } catch (const Exception& e) {
        // The caller hears of the error before the message is shown. The first argument is true
        // for a failure, the reverse of ok.
        if (onAfterCharge)
            onAfterCharge(true, kind);
        Message(e.Message());
        return false;
    }
    if (onAfterCharge)
        onAfterCharge(!ok, kind);
    return ok;
}

bool TPostProductXX::ChargeDayProducts()
{
    const TProductType kind = OvernightChecked ? ptOvernight : ptDayProduct;
    TLoginSMX* login = GetLoginSMX();
    bool ok = false;
    if (login && login->SignedIn()) {
        try {
            TXStateGuard work(QStringLiteral("TPostProductForm.ChargeDayProducts"));
            // Charges the single system day, not PriceDate, and takes nothing from the product
            // selected in the window.
            const QDate today = THotelSetupTX::SystemDateGet();
            ok = TTransactionFX::PostDays(work.State(), ChargeDayProductFromReservationNumber,
                                          ChargeDayProductFromReservationGuestNumber, true, today, today,
                                          TPersonnelFX::FirstActiveUserOfType(utAutoDay), login->PK_Department(), true,
                                          false, false);
            if (ok) {
                WriteFollowUp(work.State());
                work.Commit();
            } else
                work.Rollback();
        } catch (const Exception& e) {
            if (onAfterCharge)
                onAfterCharge(true, kind);
            Message(e.Message());
            return false;
        }
    }
    // Also reached when nobody is signed in; ok is still false then, so the caller is told of an
    // error and no message appears.
    if (onAfterCharge)
        onAfterCharge(!ok, kind);
    if (ok)
        Message(Tr("Dayproduct(s) is now charged"), true);
    return ok;
}

} // namespace vendrix
