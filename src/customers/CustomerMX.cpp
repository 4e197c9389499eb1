/*
 * Keeps an editable list of owner-settlement rooms for one customer and carries out customer
 * operations for check-out, links, loyalty rows, payment wares, attachments and follow-ups. The
 * room list is loaded on first read, narrowed by a filter and written back by ApplyData, which
 * hands the changed rows to the settlement service and then merges the change log. The static
 * operations that write use the state passed in, or open and commit a unit of work themselves. The
 * second manager ties channel accounts and per-hotel terms to one master customer and refills a
 * name list when accounts are opened or posted.
 */
#include "customers/CustomerMX.h"

#include "core/OrvantaException.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "customers/links/CustomerLinkFX.h"
#include "customers/ean/EANFX.h"
#include "customers/services/ChannelAccountService.h"
#include "customers/services/FolioStoreService.h"
#include "customers/services/AttachmentKinds.h"
#include "customers/services/MailAddressService.h"
#include "customers/services/OwnerSettlementService.h"
#include "data/sets/ClonedCursor.h"
#include "data/DbState.h"
#include "data/UnitOrSavepoint.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "schema/fx/BaseAttachmentFX.h"
#include "schema/fx/BaseCustomerAttachmentXTabFX.h"
#include "schema/fx/BaseCustomerXTABFollowUPFX.h"
#include "schema/fx/BaseFollowUpFX.h"
#include "session/output/OutputKinds.h"
#include "settings/HotelSetupTX.h"
#include "types/FollowUpTypes.h"
#include "types/PaymentType.h"
#include "types/SplitBill.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QSet>

namespace vendrix {

namespace {

// CustomerRooms defines the list's columns with these names, and the filter and ApplyData find the
// columns again by the same names, so a column is renamed in one place.
const QString fRoomNumber = QStringLiteral("RoomNumber");
const QString fCustomerNumber = QStringLiteral("CustomerNumber");
const QString fHotelNumber = QStringLiteral("HotelNumber");
const QString fSettlementType = QStringLiteral("OwnerSettlementType");
const QString fSettlementPercent = QStringLiteral("OwnerSettlementPercent");
const QString fNumber = QStringLiteral("Number");

// Tested before toInt where null needs handling of its own, because toInt alone turns null into 0.
bool IsNull(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

// ---------------------------------------------------------------- check-out check

bool Intersects(TSplitBillGuestTypeSet AA, TSplitBillGuestTypeSet AB)
{
    // One shared kind is enough; an empty set intersects nothing.
    return (AA.Bits() & AB.Bits()) != 0;
}

// Whether the payment ware's number is an item of the setting's comma list.
bool InPaymentList(TSetting ASetting, int AHotelCustomerNumber, int APaymentWare)
{
    // Whole items are compared, not parts of the text: the list "3, 12" splits into "3" and " 12",
    // which after trimming holds ware 12 but not ware 1. An empty setting splits into one empty
    // item, which equals no number.
    const QString number = QString::number(APaymentWare);
    for (const QString& item : THotelSetupTX::Setting(ASetting, AHotelCustomerNumber).split(QLatin1Char(',')))
        if (item.trimmed() == number)
            return true;
    return false;
}

// A ledger or voucher payment mails the voucher address first; every payment
// falls back to the invoice address (each kind falls back to the default one).
bool HasUsableMail(int ACustomerNumber, TPaymentType APaymentType)
{
    const auto mail = TMailAddressService::Get();
    if ((APaymentType == ptLedger || APaymentType == ptVoucher)
        && !mail->GetMailAddress(ACustomerNumber, maVoucherMail).isEmpty())
        return true;
    return !mail->GetMailAddress(ACustomerNumber, maInvoiceMail).isEmpty();
}

// The payment-ware list of a payer kind (customer type 1 to 4), on the main
// reservation or not; false for another type.
bool CheckoutPaymentSetting(int ACustomerType, bool AMain, TSetting& ASetting)
{
    // For any other type ASetting keeps the value the caller gave it, so it may be used only after
    // a true result.
    switch (ACustomerType) {
    case 1:
        ASetting = AMain ? hsPaymentSetVeskCheckoutMainGuest : hsPaymentSetVeskCheckoutGuest;
        return true;
    case 2:
        ASetting = AMain ? hsPaymentSetVeskCheckoutMainCompany : hsPaymentSetVeskCheckoutCompany;
        return true;
    case 3:
        ASetting = AMain ? hsPaymentSetVeskCheckoutMainAgency : hsPaymentSetVeskCheckoutAgency;
        return true;
    case 4:
        ASetting = AMain ? hsPaymentSetVeskCheckoutMainAgent : hsPaymentSetVeskCheckoutAgent;
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- loyalty rows

std::unique_ptr<TCustomerFX> OpenCustomerRow(TDbState* AState, int ACustomerNumber)
{
    // An unknown number is no error here: the client opens empty, and the caller has to test
    // IsEmpty before it edits.
    auto q = std::make_unique<TCustomerFX>(AState);
    q->Properties().SetCustomerNumber(ACustomerNumber);
    q->Client().Open();
    return q;
}

// Finds or makes the customer of a loyalty row and writes the address part; the
// customer row is left in edit or insert state for the caller's columns.
int SaveLoyaltyAddress(TCustomerFX& ACustomer, TbwrBaseRow& ARow, int ACustomerNumber)
{
    // The member's own customer wins over the one the caller names.
    int number = TCustomerFX::GetCustomerNumberFromBestWestern(ARow.PKBestWesternId);
    // A new customer is made only when neither source names one. If the member id belongs to 500
    // and the caller passes 700, 500 is used; with an unknown member id it is 700; with an unknown
    // id and a caller's number below 1 a new number is drawn.
    const bool insert = number < 1 && ACustomerNumber < 1;
    if (insert)
        number = TIdentityFX::GetNext(idtCustomer, 1, -1, -1, QDateTime(), nullptr);
    else if (number < 1)
        number = ACustomerNumber;
    // The criterion must be set before the client opens, since it selects the one row that is
    // edited below.
    ACustomer.Properties().SetCustomerNumber(number);
    TBasicClient& rows = ACustomer.Client();
    rows.Open();
    if (insert) {
        rows.Append();
        rows.SetFieldByName(fCustomerNumber, number);
        rows.SetFieldByName(QStringLiteral("BestWestern"), ARow.PKBestWesternId);
    } else {
        // A number that came from the caller need not exist; without this test there would be no
        // row to edit.
        if (rows.IsEmpty())
            throw EOrvantaException(QStringLiteral("TCustomerMX"), QStringLiteral("SaveBWRMember"),
                                    QStringLiteral("Customer %1 not found").arg(number));
        rows.Edit();
    }
    rows.SetFieldByName(QStringLiteral("ADDRESS1"), ARow.AddressLine1);
    rows.SetFieldByName(QStringLiteral("ADDRESS2"), ARow.AddressLine2);
    rows.SetFieldByName(QStringLiteral("ZipCodeOverwrite"), ARow.PostalCode);
    rows.SetFieldByName(QStringLiteral("CityOverWrite"), ARow.CityName);
    // A country code that gives no number above 0 leaves the customer's country column as it is.
    const int country = TCountryFX::CountryNumberFromISO3(ARow.Country);
    if (country > 0)
        rows.SetFieldByName(QStringLiteral("CountryNumber"), country);
    // The number goes into the loyalty row before that row is posted, so the post includes it.
    // Post is a callable that may be unset, hence the test.
    ARow.CustomerLink = number;
    if (ARow.Post)
        ARow.Post();
    return number;
}

} // namespace

// ================================================================ TCustomerMX

TCustomerMX::TCustomerMX(TDbState* AState) : TBaseMX(AState) {}

TCustomerMX::~TCustomerMX() = default;

// Another customer drops the list together with any room changes not yet written, so ApplyData has
// to run first if they are to be kept. Setting the same number again changes nothing.
void TCustomerMX::SetCustomerNumber(int AValue)
{
    if (AValue != FCustomerNumber)
        FreeRooms();
    FCustomerNumber = AValue;
}

void TCustomerMX::SetHotelNumber(int AValue)
{
    // The list holds the rooms of every hotel: rooms changed but not written
    // stay when another hotel is shown.
    if (AValue != FHotelNumber && !Changed())
        FreeRooms();
    FHotelNumber = AValue;
}

// The filter text must go with the list. If the old text stayed and the next list asked for the
// same one, ApplyRoomsFilter would take its refilter branch and the new list would never get a
// filter.
void TCustomerMX::FreeRooms()
{
    FRooms.reset();
    FRoomFilterText.clear();
}

// The reference is good only until the list is freed by a change of customer or hotel; fetch it
// again after either setter.
TRowSet& TCustomerMX::CustomerRooms()
{
    if (FRooms)
        return *FRooms;
    FRooms = std::make_unique<TRowSet>(QList<TFieldDef>{{fRoomNumber, ftInteger},
                                                        {fCustomerNumber, ftInteger},
                                                        {fHotelNumber, ftInteger},
                                                        {fSettlementType, ftInteger},
                                                        {fSettlementPercent, ftFloat},
                                                        {fNumber, ftInteger}});
    // Loads the rooms of all owners and hotels, because the available-rooms filter needs rooms
    // that this customer does not own. Narrowing is left to the filter.
    for (const TOwnerSettlementRoom& room :
         TOwnerSettlementService::Get()->SelectOwnerSettlement(false, QString(), QString()))
        FRooms->LoadRow({room.RoomNumber, room.CustomerNumber, room.HotelNumber, room.OwnerSettlementType,
                         room.OwnerSettlementPercent, room.Number});
    FRooms->First();
    ApplyAssignedCustomerRoomsFilter();
    return *FRooms;
}

// False while no list has been loaded; asking does not load one.
bool TCustomerMX::Changed() const
{
    return FRooms && FRooms->Active() && FRooms->ChangeCount() > 0;
}

// The text serves as the key that tells whether the filter has changed, while the rows are chosen
// by the predicate below. The two must therefore agree: a text that stayed the same for another
// customer or hotel would keep the old predicate in place.
void TCustomerMX::ApplyRoomsFilter(const QString& AText, int ACustomerNumber, bool AAvailable)
{
    const QString& text = AText;
    // Copied to a local so that the predicate keeps the hotel for which it was built; naming the
    // field inside the lambda would capture the manager's pointer and follow later changes.
    const int hotel = FHotelNumber;
    if (!FRooms || !FRooms->Active())
        return;
    if (text == FRoomFilterText) {
        // Rows edited since may have come into or gone out of the filter.
        FRooms->Refilter();
        return;
    }
    FRoomFilterText = text;
    const int customerField = FRooms->FieldIndex(fCustomerNumber);
    const int hotelField = FRooms->FieldIndex(fHotelNumber);
    FRooms->SetFiltered(false);
    // With customer 0 and AAvailable set, rooms whose owner is null or 0 pass. With customer 7 and
    // AAvailable clear, only rooms owned by 7 pass. A hotel below 0, the starting value, lets the
    // rooms of every hotel through.
    FRooms->SetFilter([=](const QVariantList& values) {
        const QVariant owner = values.at(customerField);
        const bool customerMatches = AAvailable ? (IsNull(owner) || owner.toInt() == ACustomerNumber)
                                                : (!IsNull(owner) && owner.toInt() == ACustomerNumber);
        return customerMatches && (hotel < 0 || values.at(hotelField).toInt() == hotel);
    });
    FRooms->SetFiltered(true);
}

void TCustomerMX::ApplyAssignedCustomerRoomsFilter()
{
    ApplyRoomsFilter(TCustomerFX::RoomsFilterText(false, FCustomerNumber, FHotelNumber), FCustomerNumber, false);
}

// Passes 0 as the customer, so that unowned rooms stored with 0 count as available just like those
// with a null owner.
void TCustomerMX::ApplyAvailableCustomerRoomsFilter()
{
    ApplyRoomsFilter(TCustomerFX::RoomsFilterText(true, 0, FHotelNumber), 0, true);
}

// Takes back the edits but keeps the loaded list and its filter.
void TCustomerMX::DiscardData()
{
    if (FRooms && FRooms->Active())
        FRooms->CancelUpdates();
}

bool TCustomerMX::ApplyData()
{
    if (!Changed())
        return false;
    // A row still being edited is posted before the changed rows are collected, so that its
    // current values are among them.
    if (FRooms->State() == dsEdit || FRooms->State() == dsInsert)
        FRooms->Post();
    std::vector<TOwnerSettlementRoom> changed;
    // ChangedRows gives positions in AllRows, not in the filtered view, so a changed room that the
    // filter now hides is still saved.
    for (int r : FRooms->ChangedRows()) {
        const TRowSetRow& row = FRooms->AllRows()[static_cast<size_t>(r)];
        const auto at = [&](const QString& AField) { return row.Current.at(FRooms->FieldIndex(AField)); };
        // A room without an owner is handed over with customer 0. The Number column is not passed
        // on.
        changed.push_back({at(fRoomNumber).toInt(), IsNull(at(fCustomerNumber)) ? 0 : at(fCustomerNumber).toInt(),
                           at(fHotelNumber).toInt(), at(fSettlementType).toInt(), at(fSettlementPercent).toDouble()});
    }
    // Checked before anything is written, so a missing or read-only state raises with the change
    // log untouched.
    TDbState* state = State();
    if (!state || !state->Writeable())
        throw EOrvantaException(ClassName(), QStringLiteral("ApplyData"),
                                QStringLiteral("ApplyUpdates on ReadOnly state not permited!"));
    // One transaction of its own, or a savepoint of the caller's.
    InUnitOrSavepoint(*state, [&] { TOwnerSettlementService::Get()->SaveOwnerSettlement(state, changed); });
    // Comes only after the save has returned: an exception above skips it, and the same changes
    // can be applied again.
    FRooms->MergeChangeLog();
    return true;
}

// Narrows step by step and returns cmdtNone at the first condition that makes the data optional:
// no mandatory payer kinds, an exempt customer, a payer kind not covered, or a payment ware
// missing from the setting's list. Only a bill that passes them all is tested for an e-mail
// address or EAN number.
TCustomerMissingDataType TCustomerMX::CheckForMissingDataForCheckout(const TCustomerMissingDataRecord& AParams)
{
    const QString mandatory = THotelSetupTX::Setting(hsMandatoryEmailGuestType, AParams.HotelCustomerNumber);
    if (mandatory.trimmed().isEmpty())
        return cmdtNone;
    const TSplitBillGuestTypeSet payers = TSplitbillCL::ConvertCSVToSplitBillGuestType(mandatory);
    // A split bill leaves the payer kind's check to the ware groups it does not cover.
    const auto splitBillExempt = [&] {
        return AParams.SplitBillNumber != 0 && !TFolioStoreService::Get()->WaregroupsNotIncludedInSplitbill();
    };

    if (AParams.CustomerNumber < 1) {
        // For a guest the configured kinds decide only on an exempt split bill. On the main bill
        // the check goes on even when guests are not among them.
        if (!Intersects(payers, TSplitbillCL::AddressType2GuestType(atGuest)) && splitBillExempt())
            return cmdtNone;
        const TSetting list = AParams.MainReservation ? hsPaymentSetVeskCheckoutMainGuest
                                                      : hsPaymentSetVeskCheckoutGuest;
        // All three must hold for a missing e-mail: the payment ware is listed, the reservation
        // has no address of its own, and the mail service finds none either.
        if (InPaymentList(list, AParams.HotelCustomerNumber, AParams.ReservationMethodOfPayment)
            && AParams.ReservationEmail.isEmpty()
            && !HasUsableMail(AParams.CustomerNumber, TWareFX::GetPaymentType(AParams.ReservationMethodOfPayment)))
            return cmdtEmail;
        return cmdtNone;
    }

    TCustomerFX customer;
    customer.Properties().SetCustomerNumber(AParams.CustomerNumber);
    customer.Open();
    // The customer's exemption ends the whole check, so the EAN test for e-invoices is skipped as
    // well.
    if (customer.IsEmpty() || customer.Properties().NoMandatoryEmail())
        return cmdtNone;
    const int type = customer.Properties().CustomerTypeNumber();
    // A guest, type 1, pays as the reservation says; the other types pay with the ware set on
    // their own customer row.
    const int paymentWare = type == 1 ? AParams.ReservationMethodOfPayment
                                      : customer.Properties().PaymentTypeWareNumber();
    const TPaymentType paymentType = TWareFX::GetPaymentType(paymentWare);
    // A type outside the guest to agent range gets the empty set, which matches no payer kind and
    // ends the check at the next test.
    const TSplitBillGuestTypeSet kinds = type >= atGuest && type <= atAgent
                                             ? TSplitbillCL::AddressType2GuestType(TAddressType(type))
                                             : TSplitBillGuestTypeSet();
    // A company, agency or agent whose kind is not configured stops here; a guest in that position
    // stops only on an exempt split bill.
    if (!Intersects(payers, kinds) && (type != 1 || splitBillExempt()))
        return cmdtNone;
    TSetting list{};
    if (!CheckoutPaymentSetting(type, AParams.MainReservation, list)
        || !InPaymentList(list, AParams.HotelCustomerNumber, paymentWare))
        return cmdtNone;
    // The delivery device decides what is needed: e-mail needs a usable address, an e-invoice
    // needs a default EAN number, and other devices need neither.
    switch (customer.Properties().DeviceType()) {
    case pdEmail:
        return HasUsableMail(AParams.CustomerNumber, paymentType) ? cmdtNone : cmdtEmail;
    case pdEInvoice:
        return TEANFX::GetEAN(AParams.CustomerNumber, EANDefault).isEmpty() ? cmdtEAN : cmdtNone;
    default:
        return cmdtNone;
    }
}

void TCustomerMX::DeleteLink(TDbState* AState, const QString& AUpper, const QString& ALower, const QString& AOpposite)
{
    // The numbers come from the card as text; only whole numbers reach the statements.
    bool upperOk = false;
    bool lowerOk = false;
    const int upper = AUpper.trimmed().toInt(&upperOk);
    const int lower = ALower.trimmed().toInt(&lowerOk);
    // toInt reports failure for empty text, for text such as "12a" and for a number too large for
    // int, so none of these is taken for customer 0.
    if (!upperOk || !lowerOk)
        throw EOrvantaException(QStringLiteral("TCustomerMX"), QStringLiteral("DeleteLink"),
                                QStringLiteral("Customer numbers expected: '%1', '%2'").arg(AUpper, ALower));
    try {
        TCustomerLinkFX::RemoveLinksBetween(AState, upper, lower);
    } catch (const EDbError& e) {
        // Another user holding either customer is told as before; the caller's unit
        // of work rolls back whatever ran.
        if (TBaseQuery::GetSQLErrorCode(AState, e) == secLockTimeOut)
            throw EOrvantaException(
                QString(), QString(),
                QCoreApplication::translate("TCustomerMX", "Could not remove link\r\nAnother user is working on %1")
                    .arg(AOpposite));
        // Errors other than a lock timeout go on unchanged, with their own type and text.
        throw;
    }
}

// The customer row, the loyalty link and the mail address are saved in one go; Commit is the last
// step, so an exception anywhere before it leaves the work uncommitted.
int TCustomerMX::SaveBWRMemberToCustomer(TbwrMemberRow& ABWRMember, int ACustomerNumber)
{
    TXStateGuard work(QStringLiteral("SaveBWRMember"));
    TCustomerFX customer(work.State());
    const int number = SaveLoyaltyAddress(customer, ABWRMember, ACustomerNumber);
    TBasicClient& rows = customer.Client();
    rows.SetFieldByName(QStringLiteral("CustomerTypeNumber"), 1);
    rows.SetFieldByName(QStringLiteral("FIRSTNAME"), ABWRMember.GivenName);
    rows.SetFieldByName(QStringLiteral("MiddleName"), ABWRMember.MiddleName);
    rows.SetFieldByName(QStringLiteral("LASTNAME"), ABWRMember.Surname);
    rows.SetFieldByName(QStringLiteral("GENDERTITLE"), ABWRMember.Gender);
    rows.SetFieldByName(QStringLiteral("ADDRESS3"), ABWRMember.AddressLine3);
    rows.SetFieldByName(QStringLiteral("PHONENUMBER"), ABWRMember.PhoneNumber);
    rows.Post();
    // The customer's row is applied before the mail address is saved, because for a new member the
    // address refers to a customer number that has no row until then.
    rows.ExtApplyUpdates();
    TMailAddressService::Get()->Save(work.State(), number, ABWRMember.EmailAddress, maDefaultMail);
    work.Commit();
    return number;
}

int TCustomerMX::SaveBWCorporateToCustomer(TbwrCorporateRow& ABWCorporate, int ACustomerNumber,
                                           int AHotelCustomerNumber)
{
    TXStateGuard work(QStringLiteral("SaveBWRMember"));
    TCustomerFX customer(work.State());
    const int number = SaveLoyaltyAddress(customer, ABWCorporate, ACustomerNumber);
    TBasicClient& rows = customer.Client();
    rows.SetFieldByName(QStringLiteral("CustomerTypeNumber"), 2);
    // A company has a single name, kept in LASTNAME; emptying FIRSTNAME removes a first name left
    // on an existing customer.
    rows.SetFieldByName(QStringLiteral("FIRSTNAME"), QString());
    rows.SetFieldByName(QStringLiteral("LASTNAME"), ABWCorporate.CorpName);

    // The service gives a percentage as a negative fraction, a flat discount as a
    // negative amount.
    const TCurrency value = TCurrency::FromDouble(-ABWCorporate.Discount);
    TCurrency discountAll;
    TCurrency discountFlat;
    // A discount of -0.15 becomes 0.15 and is stored as 15 percent; -25 becomes 25 and is stored
    // as a flat amount. Exactly 1 counts as flat, and 0 as zero percent.
    if (value >= TCurrency() && value < TCurrency::FromDouble(1))
        discountAll = TCurrency::FromDouble(value.ToDouble() * 100);
    else
        discountFlat = value;

    const auto channels = TChannelAccountService::Get();
    int requestor = -1;
    channels->GetPropertyId(AHotelCustomerNumber, requestor);
    // The account's own rate code is tried first; -1 means that it maps to no product. The hotel's
    // default product then steps in, but only when there is a discount above 0.
    int product = channels->OTAToOrvanta(ABWCorporate.CRSRateCode, oakRate, -1, requestor);
    if (product == -1 && value > TCurrency())
        product = channels->GetDefaultProductByCustomerNumber(AHotelCustomerNumber, ofkBestWestern);

    rows.Post();
    rows.ExtApplyUpdates();
    int hotelNumber = -1;
    // When the number belongs to no hotel, the terms are saved under hotel number -1.
    if (!TCustomerFX::GetHotelNumberFromCustomerNumber(AHotelCustomerNumber, hotelNumber))
        hotelNumber = -1;
    // Both discount columns are written on every save, so an account that changes from a
    // percentage to a flat amount does not keep its old percentage.
    TCustomerFieldsPerHotelFX::SaveFieldValue(work.State(), hotelNumber, number, QStringLiteral("DiscountAll"),
                                              discountAll);
    TCustomerFieldsPerHotelFX::SaveFieldValue(work.State(), hotelNumber, number, QStringLiteral("DiscountFlat"),
                                              discountFlat);
    TCustomerFieldsPerHotelFX::SaveFieldValue(work.State(), hotelNumber, number,
                                              QStringLiteral("OvernightProductNumber1"), product);
    work.Commit();
    return number;
}

bool TCustomerMX::SetNoCredit(TDbState* AState, int ACustomerPk, bool AValue)
{
    if (ACustomerPk < 1)
        return false;
    // Stays null when the switch is turned off, and writing that null is what clears the
    // customer's payment ware.
    QVariant ware;
    if (AValue) {
        // Searches with a cursor of its own, so the position in the shared payment list does not
        // move for its other users.
        TClonedCursor payments(TWareFX::SharedPayment().Client());
        for (payments.First(); !payments.Eof(); payments.Next())
            if (payments.FieldByName(QStringLiteral("Payment")).toInt() == ptNoCredit) {
                ware = payments.FieldByName(QStringLiteral("WareNumber"));
                break;
            }
        // Returns before the customer is opened, so a missing no-credit ware leaves the customer's
        // present payment ware alone.
        if (IsNull(ware) || ware.toInt() < 1)
            return false;
    }
    const auto customer = OpenCustomerRow(AState, ACustomerPk);
    TBasicClient& rows = customer->Client();
    if (rows.IsEmpty())
        return false;
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("PaymentTypeWareNumber"), ware);
    rows.Post();
    rows.ExtApplyUpdates();
    return true;
}

// Does nothing when the customer has no signature file, which the lookup reports as a number below
// 0.
void TCustomerMX::CustomerDeleteSignatureFile(TDbState* AState, int ACustomerNumber)
{
    const int attachment = TCustomerFX::SignatureFileAttachment(AState, ACustomerNumber, int(fgSignatureFile));
    if (attachment < 0)
        return;
    // The link row goes first because it refers to the attachment; deleting the attachment first
    // would leave the link pointing at a missing row.
    TBaseCustomerAttachmentXTabFX link(AState);
    link.Properties().SetCustomerNumber(ACustomerNumber);
    link.Properties().SetAttachmentNumber(attachment);
    link.Delete();
    link.ExecSQL();
    TBaseAttachmentFX file(AState);
    file.Properties().SetAttachmentNumber(attachment);
    file.Delete();
    file.ExecSQL();
}

// Wraps the overload below, which does the writing, and commits only after both of its rows are
// in.
void TCustomerMX::AddCustomerFollowUp(int ACustomerNumber, const QString& AMessage)
{
    TXStateGuard work(QStringLiteral("TCustomerMX.AddCustomerFollowUp"));
    AddCustomerFollowUp(work.State(), ACustomerNumber, AMessage);
    work.Commit();
}

void TCustomerMX::AddCustomerFollowUp(TDbState* AState, int ACustomerNumber, const QString& AMessage)
{
    TBaseFollowUpFX followUp(AState);
    followUp.Insert();
    // Dated with the hotel's system date at midnight, not with the computer's clock.
    followUp.Properties().SetDate(QDateTime(THotelSetupMX::SystemDate(), QTime(0, 0)));
    followUp.Properties().SetType_(futReservation);
    followUp.Properties().SetState(fusDone);
    followUp.Properties().SetPriority(fupNone);
    followUp.Properties().SetNote(AMessage);
    followUp.Properties().SetCreatedBy(THotelSetupMX::CurrentUser().UserIdNumber);
    followUp.ExecSQL();
    // The follow-up's number exists only after its insert has run, and the link row below needs
    // it. Without a number the call raises, so the caller can roll back a note that no customer
    // would show.
    qint64 number = 0;
    if (!followUp.GetIdentity(number))
        throw EOrvantaException(QStringLiteral("TCustomerMX"), QStringLiteral("AddCustomerFollowUp"),
                                QStringLiteral("The follow-up got no number"));
    TBaseCustomerXTABFollowUPFX link(AState);
    link.Insert();
    link.Properties().SetCustomerNumber(ACustomerNumber);
    link.Properties().SetFollowupNumber(int(number));
    link.ExecSQL();
}

QString TCustomerMX::GetCountryZipCodeCityFMT(const TCustomerFX& ACustomer)
{
    // Either the query itself or its client may hold the row. HasClient is asked before Client, so
    // a query without a client is not asked for one.
    if (!ACustomer.Active() && !(ACustomer.HasClient() && const_cast<TCustomerFX&>(ACustomer).Client().Active()))
        return QString();
    // With country code DK, zip code 8000 and city Aarhus the result is "DK-8000 Aarhus". The
    // three values go in with one arg call, so a percent sign within one of them is not taken for
    // a placeholder.
    return QStringLiteral("%1-%2 %3")
        .arg(TCountryFX::CountryCode(ACustomer.Properties().CountryNumber()), ACustomer.Properties().ZipCodeOverwrite(),
             ACustomer.Properties().CityOverWrite());
}

// ================================================================ TCustomer2MX

TCustomer2MX::TCustomer2MX(TDbState* AState, int ACustomerNumber)
    : TImplementedBaseMX(AState), FCustomerNumber(ACustomerNumber)
{
    // Runs in this constructor's body because virtual calls made from the base constructor would
    // not reach this class's GetMasterFXClass.
    CreateFXs();
    // Called for its side effect: it sets the customer number on the master before the detail
    // queries are linked to it.
    MasterFX();
    FCustomerOTA = static_cast<TBaseCustomerOTAFX*>(AddFX(std::make_unique<TBaseCustomerOTAFX>(AState)));
    LinkFX(TImplementedBaseMX::MasterFX(), FCustomerOTA, QStringLiteral("CustomerNumber"),
           QStringLiteral("CustomerNumber"));
    // Opened at once and not linked to the master: the lookup columns added in ClientUpdate search
    // the requestors of all accounts.
    FRequestors = static_cast<TBaseOTARequestorFX*>(AddFX(std::make_unique<TBaseOTARequestorFX>(AState)));
    FRequestors->Client().Open();
    FFieldsPerHotel = static_cast<TCustomerFieldsPerHotelFX*>(
        AddFX(std::make_unique<TCustomerFieldsPerHotelFX>(AState)));
    FFieldsPerHotel->Properties().SetCustomerNumber(FCustomerNumber);
    LinkFX(TImplementedBaseMX::MasterFX(), FFieldsPerHotel, QStringLiteral("CustomerNumber"),
           QStringLiteral("CustomerNumber"));
    // Adds smAuto to the modes already set instead of replacing them.
    TSelectModeSet mode = FCustomerOTA->SelectMode();
    mode.Include(smAuto);
    FCustomerOTA->SetSelectMode(mode);
    // The columns must exist before FillCustomerNames loads its first row.
    FCustomerNames.SetFields(
        {{QStringLiteral("CustomerNumber"), ftInteger}, {QStringLiteral("FullName"), ftString, 60}});
}

TExtQueryClass TCustomer2MX::GetMasterFXClass()
{
    return [](TDbState* AState) { return std::make_unique<TCustomerFX>(AState); };
}

// Hides the base method of the same name, which is why the base version is called with its class
// name. The criterion is set only while neither the query nor its client is open, so an open
// master is left as it is.
TCustomerFX* TCustomer2MX::MasterFX()
{
    auto* master = static_cast<TCustomerFX*>(TImplementedBaseMX::MasterFX());
    if (master && !master->Active() && !(master->HasClient() && master->Client().Active()))
        master->Properties().SetCustomerNumber(FCustomerNumber);
    return master;
}

// Rebuilds the list from all account rows, with one name row for each customer: accounts of
// customers 7, 7 and 9 give two rows. Without a CustomerID column the list stays empty.
void TCustomer2MX::FillCustomerNames()
{
    FCustomerNames.EmptyDataSet();
    TBasicClient& accounts = FCustomerOTA->Client();
    const int field = accounts.FieldIndex(QStringLiteral("CustomerID"));
    if (field < 0)
        return;
    QSet<int> done;
    for (const TRowSetRow& row : accounts.AllRows()) {
        const int customer = row.Current.at(field).toInt();
        if (done.contains(customer))
            continue;
        done.insert(customer);
        QString name;
        TCustomerFX::GetCustomerFullName(customer, name, true);
        FCustomerNames.LoadRow({customer, name});
    }
}

void TCustomer2MX::ClientUpdate(TqxObserver* ASender, int AMsg, void* AData)
{
    // The base handles every message first; below, only messages about the channel accounts'
    // client are of interest. FCustomerOTA is still null while the constructor is building the
    // queries.
    TImplementedBaseMX::ClientUpdate(ASender, AMsg, AData);
    if (!FCustomerOTA || static_cast<TDataSet*>(AData) != &FCustomerOTA->Client())
        return;
    TBasicClient& accounts = FCustomerOTA->Client();
    switch (AMsg) {
    case reAfterOpen:
        // The requestor's name and id beside each account, and the account's
        // customer by number and name.
        accounts.AddLookupField(QStringLiteral("CompanyNameLookup"), ftString, TBasicClient::kLookupResultSize,
                                QStringLiteral("RequestorID"), &FRequestors->Client(), QStringLiteral("RequestorID"),
                                QStringLiteral("CompanyName"));
        accounts.AddLookupField(QStringLiteral("IDLookup"), ftString, TBasicClient::kLookupResultSize,
                                QStringLiteral("RequestorID"), &FRequestors->Client(), QStringLiteral("RequestorID"),
                                QStringLiteral("ID"));
        // The names are filled before the lookup column that reads them is added.
        FillCustomerNames();
        accounts.AddLookupField(QStringLiteral("CustomerFullNameCalc"), ftString, 60, QStringLiteral("CustomerID"),
                                &FCustomerNames, QStringLiteral("CustomerNumber"), QStringLiteral("FullName"));
        break;
    case reAfterPost:
        // A posted account may name a customer who is not in the list yet.
        FillCustomerNames();
        break;
    default:
        break;
    }
}

// AIdx counts from 0 while the columns count from 1, so 0 to 7 read OvernightProductNumber1 to
// OvernightProductNumber8. An empty column gives 0.
int TCustomer2MX::GetProductNumber(int AIdx)
{
    const QString field = QStringLiteral("OvernightProductNumber%1").arg(AIdx + 1);
    // Reads the client's current row when the client is open, since edits are made there, and
    // otherwise the row of the query itself.
    const TDataSet& rows = FFieldsPerHotel->HasClient() && FFieldsPerHotel->Client().Active()
                               ? static_cast<const TDataSet&>(FFieldsPerHotel->Client())
                               : static_cast<const TDataSet&>(*FFieldsPerHotel);
    const QVariant value = rows.FieldByName(field);
    return IsNull(value) ? 0 : value.toInt();
}

QString TCustomer2MX::ProductNumbers()
{
    QStringList products;
    for (int i = 0; i < ProductCount(); ++i) {
        const int product = GetProductNumber(i);
        // Unset products leave no gap: 12, 0 and 15 give "12, 15".
        if (product > 0)
            products << QString::number(product);
    }
    return products.join(QStringLiteral(", "));
}

// Raises on every call, even for an empty list, so a save without a room store cannot pass for a
// success. Reached through ApplyData, the exception leaves the room list's changes unmerged.
void TNoOwnerSettlementService::SaveOwnerSettlement(TDbState*, const std::vector<TOwnerSettlementRoom>& ARooms)
{
    throw EOrvantaException(QStringLiteral("TRoomFX"), QStringLiteral("SaveOwnerSettlement"),
                            QStringLiteral("No room store is installed (%1 rooms not saved)").arg(ARooms.size()));
}

} // namespace vendrix
