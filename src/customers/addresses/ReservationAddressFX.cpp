// The folio side of TReservationAddressFX: the folio address list and its order,
// the address-type sets, the current-row operations (ledger check, posting texts,
// data protection, member card) and the look-ups of one reservation guest's
// addresses. Letters, reports and updates are in ReservationAddressFXSelects.cpp.

#include "customers/addresses/ReservationAddressFX.h"

#include "core/OrvantaException.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "data/sets/BasicClient.h"
#include "data/sets/CurrentRow.h"
#include "data/DataLog.h"
#include "data/DbState.h"
#include "data/DbUser.h"
#include "data/sets/SharedQuery.h"
#include "schema/defs/ReservationAddressDef.h"
#include "session/ProtectedData.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationAddressFX");
// These three names serve two purposes: they are the parameter names in the folio statement and
// the keys under which Setup4Folio stores, and Open4Folio reads back, the numbers. kGuest and
// kAddress are also result columns that the index and the Locate calls rely on, so the spelling
// here has to agree with the SQL text.
const QString kReference = QStringLiteral("REFERENCENUMBER");
const QString kGuest = QStringLiteral("GUESTNUMBER");
const QString kAddress = QStringLiteral("AddressNumber");

// An invalid variant and a typed null both count as absent. Without this test toInt() would turn
// either into 0, and guest 0 is a real value in the link rows.
bool NullValue(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

// A look-up's first row of a statement on the read-only state (or the given one).
template <typename TRead>
auto FirstRow(TDbState* AState, const std::function<void(TReservationAddressFX&)>& ASelect, TRead ARead,
              decltype(ARead(std::declval<TReservationAddressFX&>())) ADefault)
{
    // The query lives only for this call, so ARead has to return its result by value. The type of
    // ADefault follows from what ARead returns, which is why number look-ups pass 0 and text
    // look-ups pass QString().
    TReservationAddressFX q(AState);
    ASelect(q);
    q.Open();
    // No row gives ADefault. A caller therefore can't tell a missing address from one whose field
    // holds 0 or empty text.
    return q.IsEmpty() ? ADefault : ARead(q);
}

} // namespace

TReservationAddressFX::TReservationAddressFX(TDbState* AState) : TBaseReservationAddressFX(AState, kClass) {}

// Replaces the statement text and nothing else. Parameters and order from an earlier statement are
// not touched here, so the Select methods call ClearSQL or Reset before it.
void TReservationAddressFX::SetSelect(const QString& AText)
{
    SelectSQL().Clear();
    SelectSQL().Add(AText);
}

// Chooses the rows that "current" refers to: an active client wins over the query itself, because
// Open4Folio sorts and positions the client. The result is null when neither is open, and callers
// must test for that.
TDataSet* TReservationAddressFX::Cursor()
{
    if (HasClient() && Client().Active())
        return &Client();
    return Active() ? this : nullptr;
}

const TDataSet* TReservationAddressFX::Cursor() const
{
    // The cast only lets the const overload reuse the choice made above; the choice changes no
    // member, and the result is handed out as const again.
    return const_cast<TReservationAddressFX*>(this)->Cursor();
}

// Gives an invalid variant when nothing is open, when there are no rows or when the statement
// lacks the column. Callers build on this: toInt() then yields 0 and toString() yields empty text,
// so a missing row behaves like an address without customer link, name or phone.
QVariant TReservationAddressFX::Current(const QString& AFieldName) const
{
    const TDataSet* cursor = Cursor();
    if (!cursor || cursor->IsEmpty() || !cursor->FieldExists(AFieldName))
        return QVariant();
    return cursor->FieldByName(AFieldName);
}

void TReservationAddressFX::SetCurrentValue(const QString& AFieldName, const QVariant& AValue)
{
    // Without a client the change stays in the query's rows, as a query's own
    // edits do; the client writes its changes back when applied.
    SetCurrentRowValue(*this, AFieldName, AValue);
}

// ---------------------------------------------------------------- folio addresses

void TReservationAddressFX::Select4Folio()
{
    ClearSQL(true);
    // The table definition outlives a single statement, so the two extra parameters are added once
    // only. They are added as a pair, which is why testing the first is enough. The item of
    // CountryNumber is borrowed for its integer type; AddressNumber needs no entry, being a column
    // of the table itself.
    if (TableDef()->Exist(kReference) < 0) {
        // Parameters set through the typed setters, as integers.
        TableDef()->Add(TableDef()->GetItem(TReservationAddressDef::CountryNumber()), kReference);
        TableDef()->Add(TableDef()->GetItem(TReservationAddressDef::CountryNumber()), kGuest);
    }
    // Without a guest (NULL) every guest's links and folios count. The second part
    // is a folio of the reservation billing an address no guest links, the third
    // the bill-to address of an invoice without reservation (whose folio row
    // carries reservation 0, or none).
    SetSelect(QStringLiteral("/*TReservationAddressFX.Select4Folio*/SELECT RA.*, RAX.GuestNumber AS GUESTNUMBER, "
                             "F.FolioNumber AS FolioNumber"
                             " FROM ReservationAddressXTab RAX"
                             " JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
                             " LEFT JOIN Folios F ON F.ReservationAddressNumber = RA.AddressNumber"
                             " WHERE RAX.ReferenceNumber = :REFERENCENUMBER AND (CAST(:GUESTNUMBER AS INTEGER) IS NULL"
                             " OR RAX.GuestNumber = 0 OR RAX.GuestNumber = :GUESTNUMBER)"
                             " UNION SELECT RA.*, NULL, F.FolioNumber FROM Folios F"
                             " JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
                             " LEFT JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                             " WHERE F.ReferenceNumber = :REFERENCENUMBER AND (CAST(:GUESTNUMBER AS INTEGER) IS NULL"
                             " OR F.GuestNumber = 0 OR F.GuestNumber = :GUESTNUMBER) AND RAX.AddressNumber IS NULL"
                             " UNION SELECT RA.*, 0, F.FolioNumber FROM ReservationAddress RA"
                             " LEFT JOIN Folios F ON F.ReservationAddressNumber = RA.AddressNumber"
                             " WHERE RA.AddressNumber = :AddressNumber AND COALESCE(F.ReferenceNumber, 0) = 0"));
    CreateSQL();
    // Setup4Folio and Open4Folio test this flag so that the three-part statement is built once and
    // later calls change just its parameters.
    FPrepared4Folio = true;
}

void TReservationAddressFX::Setup4Folio(TFolioType AFolioType, int AAddressNumber, int AReferenceNumber,
                                        int AGuestNumber)
{
    // These two folio types leave at once, before anything is closed or cleared, so a list set up
    // earlier keeps its rows and parameters.
    if (AFolioType == ftSales || AFolioType == ftTable)
        return;
    // Client and query are both closed before the parameters change; otherwise Cursor() would go
    // on offering the rows of the previous folio.
    if (HasClient())
        Client().Close();
    Close();
    ClearValues(true);
    // Has to come before the values are set, because Select4Folio declares the parameter names
    // that SetAsInteger uses below.
    if (!FPrepared4Folio)
        Select4Folio();
    // All three start as NULL, since a comparison with NULL matches no row. That is how the parts
    // of the UNION are switched off: a NULL reference empties the first two, a NULL address
    // empties the third.
    for (const QString& name : {kReference, kGuest, kAddress})
        Params().Set(name, QVariant());
    // The reservation takes precedence over the address. With reference 500, guest 2 and address
    // 70, the reference and guest are set and the address stays NULL, so the bill-to part finds
    // nothing. With reference 0 and address 70, just that part can match. If neither is positive,
    // nothing is set and Open4Folio will not open.
    if (AReferenceNumber > 0) {
        SetAsInteger(kReference, AReferenceNumber);
        // The statement also accepts rows of guest 0, so guest 3 brings the addresses linked to
        // guest 3 and those linked to the reservation as a whole.
        SetAsInteger(kGuest, AGuestNumber);
    } else if (AAddressNumber > 0) {
        SetAsInteger(kAddress, AAddressNumber);
    }
}

void TReservationAddressFX::Open4Folio()
{
    // Reads a number back from the table definition. The Exist test covers a call made before
    // Select4Folio has declared the extra names; an absent or null value becomes the default.
    const auto param = [this](const QString& name, int ADefault) {
        const QVariant v = TableDef() && TableDef()->Exist(name) >= 0 ? TableDef()->GetValues(name) : QVariant();
        return NullValue(v) ? ADefault : v.toInt();
    };
    const int reference = param(kReference, 0);
    // The guest is used just for the error log below. The default -1 keeps "no guest given" apart
    // from guest 0 there.
    const int guest = param(kGuest, -1);
    const int address = param(kAddress, 0);
    // Without a reservation or an address there is nothing to list, so the method returns before
    // it touches the client, and rows that are already open stay as they are.
    if (reference <= 0 && address <= 0)
        return;
    if (!FPrepared4Folio)
        Select4Folio();
    TBasicClient& client = Client();
    // Closing first makes Open fetch again with the present parameters instead of keeping rows
    // from an earlier call.
    client.Close();
    client.Open();
    // The order needs the guest column. If it is missing, the client is left open in the order in
    // which the rows arrived.
    if (!client.Active() || !client.FieldExists(kGuest))
        return;
    try {
        // Not unique: an address billed by two folios is listed once per folio.
        if (!client.IndexExists(ProperFolioOrder))
            client.AddIndex(ProperFolioOrder, QStringLiteral("GUESTNUMBER;ADDRESSTYPE;AddressNumber;FolioNumber"),
                            kGuest);
        // The index is chosen before First(), so that the current row is the first in folio order
        // and not the first one fetched.
        client.SetIndexName(ProperFolioOrder);
        client.First();
    } catch (const Exception& e) {
        // The log entry records which reservation, guest and address were being listed. The
        // exception then goes on to the caller, who must not take the list as sorted.
        DataLogError(ClassName() + QStringLiteral(".RefreshData ProperAddressOrder Index"), e.Message(),
                     QStringLiteral("Ref;Guest;Address"), {reference, guest, address});
        throw;
    }
}

// Sorts the address types found in the rows into four sets, by whether the row belongs to AGuest
// and whether it has a folio. For guest 2, a row of guest 2 with a folio enters TypeSetGuest and
// TypeSetGuestFolio, while a row of guest 0 without a folio enters TypeSetMain alone.
void TReservationAddressFX::UpdateAddressTypeSet(const TDataSet& ABiDiDataset, int AGuest)
{
    // The sets are emptied before any early return, so a closed dataset or one without a type
    // column leaves four empty sets and not those of the last call.
    TypeSetGuest = {};
    TypeSetMain = {};
    TypeSetGuestFolio = {};
    TypeSetMainFolio = {};
    if (!ABiDiDataset.Active())
        return;
    // Field positions are looked up once, ahead of the loop. The type column is required; without
    // a guest column every row counts as not own unless AGuest is 0, and without a folio column
    // both folio sets stay empty.
    const int typeField = ABiDiDataset.FieldIndex(TReservationAddressDef::ADDRESSTYPE());
    const int guestField = ABiDiDataset.FieldIndex(kGuest);
    const int folioField = ABiDiDataset.FieldIndex(QStringLiteral("FolioNumber"));
    if (typeField < 0)
        return;
    // Walking the rows moves the dataset although the parameter is const, so the record number is
    // kept here and put back after the loop.
    auto& rows = const_cast<TDataSet&>(ABiDiDataset);
    const int keep = rows.RecNo();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int type = rows.FieldValue(typeField).toInt();
        // The number comes from the database, so it is checked before the cast; a value outside
        // the enum is left out of the sets.
        if (type < atNone || type > AddressTypeLast)
            continue;
        const auto addressType = static_cast<TAddressType>(type);
        // AGuest 0 means no particular guest: each row counts as own and the two Main sets remain
        // empty. A row with a NULL guest, as the second part of the folio statement yields, is
        // never own for another AGuest.
        const bool own = AGuest == 0
                         || (guestField >= 0 && !NullValue(rows.FieldValue(guestField))
                             && rows.FieldValue(guestField).toInt() == AGuest);
        (own ? TypeSetGuest : TypeSetMain).Include(addressType);
        // The folio sets are an addition to the plain ones, so a type in a folio set is also in
        // the matching plain set.
        if (folioField >= 0 && !NullValue(rows.FieldValue(folioField)))
            (own ? TypeSetGuestFolio : TypeSetMainFolio).Include(addressType);
    }
    if (keep >= 0)
        rows.SetRecNo(keep);
}

// ---------------------------------------------------------------- the current row

bool TReservationAddressFX::FindAddressByType(TAddressType AAddressType)
{
    TDataSet* cursor = Cursor();
    // Success moves the current row, so later calls such as CheckEAN or DataProtected speak about
    // the row found here. Where several rows share the type, the guest is not considered;
    // FindGuestAddressByType does that.
    return cursor && cursor->Locate(TReservationAddressDef::ADDRESSTYPE(), {int(AAddressType)});
}

bool TReservationAddressFX::FindById(int AValue)
{
    TDataSet* cursor = Cursor();
    return cursor && cursor->Locate(kAddress, {AValue});
}

// Reads both rates for one exact link of reservation, guest and type; neither guest 0 nor type 0
// widens the search here. It uses a query of its own and leaves the current row alone.
bool TReservationAddressFX::GetGuestDiscountRates(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                  TAddressType AAddressType, TCurrency& ADiscountRate,
                                                  TCurrency& ARoomDiscountRate)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationAddressFX.GetGuestDiscountRates*/SELECT RA.DISCOUNTRATE,"
                                " RA.RoomDiscountRate FROM ReservationAddress RA JOIN ReservationAddressXTab RAX ON"
                                " RAX.AddressNumber = RA.AddressNumber WHERE RAX.ReferenceNumber = :pReference AND"
                                " RAX.GuestNumber = :pGuest AND RAX.AddressTypeNumber = :pType"));
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("pType"), int(AAddressType));
    q.Open();
    // With no matching link both output parameters keep what the caller put in them, so they
    // should be used only after a true result.
    if (q.Eof())
        return false;
    // A NULL rate in a row that was found becomes zero, and the method still returns true.
    ADiscountRate = TCurrency::VarToCurrencyDef(q.FieldValue(0), {});
    ARoomDiscountRate = TCurrency::VarToCurrencyDef(q.FieldValue(1), {});
    return true;
}

bool TReservationAddressFX::FindGuestAddressByType(TAddressType AAddressType, int AGuestNumber)
{
    TDataSet* cursor = Cursor();
    // The statements that select RA.* alone carry no guest column. On such rows the search gives
    // up with false instead of locating by a field that isn't there.
    if (!cursor || !cursor->FieldExists(kGuest))
        return false;
    return cursor->Locate(kGuest + QStringLiteral(";") + TReservationAddressDef::ADDRESSTYPE(),
                          {AGuestNumber, int(AAddressType)});
}

QString TReservationAddressFX::GetLastName(TAddressType AAddressType)
{
    TDataSet* cursor = Cursor();
    if (!cursor || cursor->IsEmpty())
        return QString();
    // The type is noted before FindAddressByType moves the row, and stays a variant so that it can
    // be handed back to Locate unchanged.
    const QVariant before = cursor->FieldByName(TReservationAddressDef::ADDRESSTYPE());
    if (!FindAddressByType(AAddressType))
        return QString();
    // The name must be read before the row moves back. With two company rows and the second one
    // current, a call for the guest's name ends on the first company row.
    const QString name = cursor->FieldByName(TReservationAddressDef::LASTNAME()).toString();
    // Back to the first row of the type that was current: the folio panel
    // follows types, not rows.
    cursor->Locate(TReservationAddressDef::ADDRESSTYPE(), {before});
    return name;
}

QString TReservationAddressFX::GetAddressFullName(const TDataSet* ADataset)
{
    if (!ADataset || !ADataset->Active() || ADataset->IsEmpty())
        return QString();
    const QString first = ADataset->FieldByName(TReservationAddressDef::FIRSTNAME()).toString();
    const QString last = ADataset->FieldByName(TReservationAddressDef::LASTNAME()).toString();
    // The comma appears only with a first name: "Berg" and "Anna" give "Berg, Anna", while "Berg"
    // alone stays "Berg".
    return first.isEmpty() ? last : QStringLiteral("%1, %2").arg(last, first);
}

bool TReservationAddressFX::CheckEAN() const
{
    // True only for a company address that is linked to a customer; with no row open the link
    // reads as 0 and the answer is false.
    return Cursor() && Current(TReservationAddressDef::ADDRESSTYPE()).toInt() == atCompany
           && Current(TReservationAddressDef::LINK()).toInt() > 0;
}

void TReservationAddressFX::UpdateEanText(const QString& AValue)
{
    // An equal text is not written, so the row isn't marked as changed for nothing. A NULL field
    // and an empty AValue compare as equal here. The address type isn't checked; CheckEAN answers
    // that question for the caller.
    if (!Cursor() || Cursor()->IsEmpty() || Current(TReservationAddressDef::CompanyForm()).toString() == AValue)
        return;
    SetCurrentValue(TReservationAddressDef::CompanyForm(), AValue);
}

bool TReservationAddressFX::CanPostLedger(bool AAhsForceClientNoOnSent) const
{
    // The link matters only when the flag is set. Without it the answer is true even with no row
    // open; with it, a missing row counts as link 0 and fails.
    return !(AAhsForceClientNoOnSent && Current(TReservationAddressDef::LINK()).toInt() < 1);
}

// The fuller check also tells why posting is refused. The set is cleared first, so a true result
// comes with an empty set and a false one with at least one code.
bool TReservationAddressFX::CanPostLedger(TResultCodeFolioSet& AResultCodeSet, bool AAhsForceClientNoOnSent,
                                          bool ASkipCityZipCheck) const
{
    AResultCodeSet.Clear();
    bool directOk = false;
    // directOk stays false when there is no user, no such value or a value that isn't a number.
    // Each of these is treated like a user without the direct setting.
    const int direct = State() && State()->DbUser ? State()->DbUser->Value(QStringLiteral("Direct")).toInt(&directOk)
                                                  : 0;
    const int link = Current(TReservationAddressDef::LINK()).toInt();
    // Text made of spaces alone counts as missing.
    const auto blank = [this](const QString& field) { return Current(field).toString().trimmed().isEmpty(); };
    bool passes = false;
    // Three cases, in this order: a direct user needs just a customer link, whatever the flag
    // says; otherwise, with the flag off, everything passes; with the flag on, the link, last name
    // and first address line are needed, and city and zip code too unless ASkipCityZipCheck is
    // set.
    if (directOk && direct != 0)
        passes = link > 0;
    else if (!AAhsForceClientNoOnSent)
        passes = true;
    else
        passes = link >= 1 && !blank(TReservationAddressDef::LASTNAME()) && !blank(TReservationAddressDef::ADDRESS1())
                 && (ASkipCityZipCheck
                     || (!blank(TReservationAddressDef::CITY()) && !blank(TReservationAddressDef::ZIPCODE())));
    if (passes)
        return true;
    // Field codes are gathered only for a user without the direct setting, since for a direct user
    // the link alone decided.
    if (!(directOk && direct != 0)) {
        const struct {
            QString Field;
            TResultCodeFolio Code;
        } parts[] = {{TReservationAddressDef::LASTNAME(), rcfPaymentLedgerLastName},
                     {TReservationAddressDef::ADDRESS1(), rcfPaymentLedgerAddress},
                     {TReservationAddressDef::CITY(), rcfPaymentLedgerCity},
                     {TReservationAddressDef::ZIPCODE(), rcfPaymentLedgerZipCode}};
        for (const auto& part : parts)
            if (blank(part.Field))
                AResultCodeSet.Include(part.Code);
        // Blank fields take precedence over the general code. With link 0 and no last name the set
        // holds the last-name code and says nothing about the link.
        if (!AResultCodeSet.IsEmpty())
            return false;
    }
    // Reached when the customer link is what failed: for a direct user, or when all four fields
    // are filled but the link is 0.
    AResultCodeSet.Include(rcfPaymentLedger);
    return false;
}

namespace {

// " <phone>", " <customer>", " <customer>/<phone>" (nothing without a customer).
void AppendReference(QString& AWareText, const QString& APhone, int ALink, bool APhoneWanted, bool ACustomerWanted)
{
    const bool hasPhone = !APhone.isEmpty();
    const bool hasCustomer = ALink > 0;
    // With phone 555 and customer 42, both wanted gives " 42/555", and " 42" if the phone is
    // empty. With customer 0 this branch adds nothing, even though a phone exists; it doesn't fall
    // through to the phone-only case.
    if (APhoneWanted && ACustomerWanted) {
        if (hasCustomer)
            AWareText += QLatin1Char(' ') + QString::number(ALink) + (hasPhone ? QLatin1Char('/') + APhone : QString());
    } else if (APhoneWanted && hasPhone) {
        AWareText += QLatin1Char(' ') + APhone;
    } else if (ACustomerWanted && hasCustomer) {
        AWareText += QLatin1Char(' ') + QString::number(ALink);
    }
}

} // namespace

void TReservationAddressFX::DecorateLedger(QString& AWareText, TLedgerPaymentInfo ALedgerPaymentInfo) const
{
    if (!Cursor())
        return;
    // The setting is turned into two wishes, phone and customer. A value outside the three named
    // here sets neither, and the text stays as it was.
    AppendReference(AWareText, Current(TReservationAddressDef::PHONE()).toString(),
                    Current(TReservationAddressDef::LINK()).toInt(),
                    ALedgerPaymentInfo == lpiPhone || ALedgerPaymentInfo == lpiPhoneAndCustomer,
                    ALedgerPaymentInfo == lpiCustomer || ALedgerPaymentInfo == lpiPhoneAndCustomer);
}

void TReservationAddressFX::DecorateVoucher(QString& AWareText, TVoucherPaymentInfo AVoucherPaymentInfo) const
{
    if (!Cursor())
        return;
    AppendReference(AWareText, Current(TReservationAddressDef::PHONE()).toString(),
                    Current(TReservationAddressDef::LINK()).toInt(),
                    AVoucherPaymentInfo == vpiPhone || AVoucherPaymentInfo == vpiPhoneAndCustomer,
                    AVoucherPaymentInfo == vpiCustomer || AVoucherPaymentInfo == vpiPhoneAndCustomer);
}

// The hidden flag counts only on a guest address; on another type it is ignored even if it is set
// in the row.
bool TReservationAddressFX::DataProtected() const
{
    return Current(TReservationAddressDef::ADDRESSTYPE()).toInt() == atGuest
           && Current(TReservationAddressDef::AddressHidden()).toInt() != 0;
}

void TReservationAddressFX::SetDataProtected(bool AValue)
{
    // Applies the same guest-only rule as DataProtected and writes only when the state really
    // changes, so setting it twice causes no second edit.
    if (!Cursor() || Cursor()->IsEmpty() || Current(TReservationAddressDef::ADDRESSTYPE()).toInt() != atGuest
        || (Current(TReservationAddressDef::AddressHidden()).toInt() != 0) == AValue)
        return;
    SetCurrentValue(TReservationAddressDef::AddressHidden(), AValue ? 1 : 0);
}

// This rate and the two below give 0 when nothing is open, which a caller can't tell from a stored
// rate of 0.
double TReservationAddressFX::DiscountRate() const
{
    return Cursor() ? GetAsFloat(TReservationAddressDef::DISCOUNTRATE()) : 0;
}

double TReservationAddressFX::HallDiscountRate() const
{
    return Cursor() ? GetAsFloat(TReservationAddressDef::HallDiscountRate()) : 0;
}

double TReservationAddressFX::MeetingDiscountRate() const
{
    return Cursor() ? GetAsFloat(TReservationAddressDef::MeetingDiscountRate()) : 0;
}

// Returns what TProtectedData::ShownMemberCard makes of the number, which need not equal the
// stored field, so the result is meant for display and not for writing back.
QString TReservationAddressFX::MemberCardNumber() const
{
    return TProtectedData::ShownMemberCard(Current(TReservationAddressDef::MemberCardNumber()).toString());
}

TAddressTypeSet TReservationAddressFX::CSV2AddressTypeSet(const QString& ACSVStr)
{
    return EnumSetFromDigits(ACSVStr, atNone, atSalesChannel);
}

// ---------------------------------------------------------------- look-ups

int TReservationAddressFX::GetCount(int AReferenceNumber)
{
    // Works through the link table's class with only the reservation set, so the count concerns
    // the links of the whole reservation and not one guest.
    TReservationAddressXTabFX q;
    q.Properties().SetREFERENCENUMBER(AReferenceNumber);
    return q.GetCount();
}

int TReservationAddressFX::GetCustomerNumber(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType)
{
    return FirstRow(
        nullptr,
        [&](TReservationAddressFX& q) {
            // This statement matches the guest exactly, unlike SelectAddresses, and sets no order.
            // Type atNone would accept a link of any type, and then which row comes first is left
            // open.
            q.SelectAddressesReferenceGuestNumber(AReferenceNumber, AGuestNumber, AAddressType);
        },
        [](TReservationAddressFX& q) { return q.GetAsInteger(TReservationAddressDef::LINK()); }, 0);
}

QString TReservationAddressFX::GetLastNameFromReservation(int AReferenceNumber, int AGuestNumber,
                                                          TAddressType AAddressType)
{
    return FirstRow(
        nullptr,
        [&](TReservationAddressFX& q) {
            q.SelectAddressesReferenceGuestNumber(AReferenceNumber, AGuestNumber, AAddressType);
        },
        [](TReservationAddressFX& q) { return q.GetAsString(TReservationAddressDef::LASTNAME()); }, QString());
}

int TReservationAddressFX::GetCountryNumber(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType)
{
    return FirstRow(
        nullptr, [&](TReservationAddressFX& q) { q.SelectAddresses(AReferenceNumber, AGuestNumber, AAddressType); },
        [](TReservationAddressFX& q) { return q.GetAsInteger(TReservationAddressDef::CountryNumber()); }, 0);
}

int TReservationAddressFX::GetLanguageNumber(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType)
{
    return FirstRow(
        nullptr, [&](TReservationAddressFX& q) { q.SelectAddresses(AReferenceNumber, AGuestNumber, AAddressType); },
        [](TReservationAddressFX& q) { return q.GetAsInteger(TReservationAddressDef::ReservationLanguage()); }, 0);
}

QString TReservationAddressFX::GetLanguageCode(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType,
                                               int& ACountryNumber)
{
    TReservationAddressFX q;
    // The language chosen on the address wins over that of its country, and the address's own
    // country number over the one joined. The country join accepts a match by code or by number,
    // so one address can produce two rows; the order with LIMIT 1 then settles on one.
    q.SelectSQL().Add(QStringLiteral(
        "/*TReservationAddressFX.GetLanguageCode*/SELECT COALESCE(SL.ISO_639_1, C.LanguageCode) AS LanguageCode,"
        " COALESCE(RA.CountryNumber, C.CountryNumber) AS CountryNumber"
        " FROM ReservationAddress RA"
        " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
        " LEFT JOIN SpokenLanguage SL ON SL.ID = RA.ReservationLanguage"
        " LEFT JOIN Countries C ON (C.CountryCode = RA.COUNTRYCODE"
        " OR C.CountryNumber = RA.CountryNumber)"
        " WHERE RAX.ReferenceNumber = :pReference AND RAX.GuestNumber = :pGuest"
        " AND RAX.AddressTypeNumber = :pType"
        " ORDER BY C.CountryNumber LIMIT 1"));
    q.Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    q.Params().Set(QStringLiteral("pType"), int(AAddressType));
    q.Open();
    // Without a matching link ACountryNumber is left untouched.
    if (q.IsEmpty())
        return QString();
    // Once a row is found the number is written, as 0 if both sources are NULL. The returned code
    // can still be empty then, so an empty code alone doesn't mean that no address was found.
    ACountryNumber = q.FieldByName(QStringLiteral("CountryNumber")).toInt();
    return q.FieldByName(QStringLiteral("LanguageCode")).toString();
}

QString TReservationAddressFX::GetReservationEmail(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType)
{
    // The statement selects the Email column alone, so the reader may ask for no other field.
    // GetReservationOrderID has the same limit with BuyersOrderID.
    return FirstRow(
        nullptr,
        [&](TReservationAddressFX& q) { q.SelectForReservationEmail(AReferenceNumber, AGuestNumber, AAddressType); },
        [](TReservationAddressFX& q) { return q.GetAsString(TReservationAddressDef::EMAIL()); }, QString());
}

QString TReservationAddressFX::GetReservationOrderID(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType)
{
    return FirstRow(
        nullptr,
        [&](TReservationAddressFX& q) { q.SelectForReservationOrderID(AReferenceNumber, AGuestNumber, AAddressType); },
        [](TReservationAddressFX& q) { return q.GetAsString(TReservationAddressDef::BuyersOrderID()); }, QString());
}

QString TReservationAddressFX::GetContactpersonName(int AAddressNumber)
{
    // The key property is set in place of a statement text, so the row is identified by its
    // address number alone, without reservation or guest. The next two look-ups do likewise, on
    // the state that the caller passes.
    return FirstRow(
        nullptr, [&](TReservationAddressFX& q) { q.Properties().SetAddressNumber(AAddressNumber); },
        [](TReservationAddressFX& q) { return q.Properties().ATTENTIONNAME(); }, QString());
}

int TReservationAddressFX::GetContactpersonCustomerNumber(TDbState* AState, int AAddressNumber)
{
    return FirstRow(
        AState, [&](TReservationAddressFX& q) { q.Properties().SetAddressNumber(AAddressNumber); },
        [](TReservationAddressFX& q) { return q.Properties().ContactpersonCustomerNumber(); }, 0);
}

QString TReservationAddressFX::GetAddress1Text(TDbState* AState, int AAddressNumber)
{
    return FirstRow(
        AState, [&](TReservationAddressFX& q) { q.Properties().SetAddressNumber(AAddressNumber); },
        [](TReservationAddressFX& q) { return q.Properties().ADDRESS1(); }, QString());
}

int TReservationAddressFX::GetAddressFolioByOwnerId(int AOwnerId)
{
    using TShared = TObjectComponent<TReservationAddressFX>;
    const QString name = QStringLiteral("TReservationAddressFX_GetAddressFolioByOwnerId");
    // The query is kept in the nexus under its name. The lambda runs only when none exists yet, so
    // the statement is built once and later calls merely exchange the room number.
    TShared& shared = GetNexus().FindOrCreate<TShared>(name, [&] {
        auto query = std::make_unique<TReservationAddressFX>();
        query->SelectWithOpenOwnerFolio();
        return std::make_unique<TShared>(name, std::move(query));
    });
    TReservationAddressFX& q = *shared.Item;
    // The query is still open from the previous call, since nothing closes it after reading; it
    // has to be closed before the parameter changes so that Open runs again.
    q.Close();
    q.Params().Set(QStringLiteral("Fk_RoomNumber"), AOwnerId);
    q.Open();
    // The statement sorts by folio number downwards, so with open folios 81 and 95 the result is
    // 95. 0 means that the owner has no open folio.
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("FolioNumber")).toInt();
}

// A guest above 0 stands for every guest of its room lines; type atNone (0) for
// every type.
void TReservationAddressFX::SelectAddresses(int ARefno, int AGuestNo, TAddressType AAddressType)
{
    Reset();
    // The guests are found through IN subqueries and not joins, so a guest who shares two room
    // lines doesn't repeat an address. With a guest above 0, one who stands on no room line yields
    // no rows, even if an address is linked to that guest directly.
    SetSelect(
        QStringLiteral("/*TReservationAddressFX.SelectAddresses*/SELECT RA.* FROM ReservationAddress RA"
                       " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                       " WHERE RAX.ReferenceNumber = :pReference"
                       " AND (CAST(:pGuest AS INTEGER) <= 0 OR RAX.GuestNumber IN (SELECT L2.GuestNumber"
                       " FROM ReservationRoomLineXTab L2 WHERE L2.ReferenceNumber = :pReference AND L2.LineNumber IN"
                       " (SELECT L1.LineNumber FROM ReservationRoomLineXTab L1 WHERE L1.ReferenceNumber = :pReference"
                       " AND L1.GuestNumber = :pGuest)))"
                       " AND (CAST(:pType AS INTEGER) = 0 OR RAX.AddressTypeNumber = :pType)"));
    Params().Set(QStringLiteral("pReference"), ARefno);
    Params().Set(QStringLiteral("pGuest"), AGuestNo);
    Params().Set(QStringLiteral("pType"), int(AAddressType));
    // The order is kept apart from the statement text, which lets OrderByTypeAndNumber set a
    // different one without rebuilding the select.
    SetOrderBySQL(QStringLiteral("ORDER BY RAX.AddressTypeNumber, RA.LastName"));
}

// The guest has to match exactly, so guest 0 means links stored with 0 and not every guest as in
// SelectAddresses. Only the type has a wildcard, atNone.
void TReservationAddressFX::SelectAddressesReferenceGuestNumber(int ARefno, int AGuestNo, TAddressType AAddressType)
{
    ClearSQL(true);
    SetSelect(QStringLiteral("/*TReservationAddressFX.SelectAddressesReferenceGuestNumber*/SELECT RA.*"
                             " FROM ReservationAddress RA"
                             " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                             " WHERE RAX.ReferenceNumber = :pReference AND RAX.GuestNumber = :pGuest"
                             " AND (CAST(:pType AS INTEGER) = 0 OR RAX.AddressTypeNumber = :pType)"));
    Params().Set(QStringLiteral("pReference"), ARefno);
    Params().Set(QStringLiteral("pGuest"), AGuestNo);
    Params().Set(QStringLiteral("pType"), int(AAddressType));
}

void TReservationAddressFX::SelectAddressesReferenceGuestNumberPrepared()
{
    ClearSQL(true);
    SetSelect(QStringLiteral(
        "/*TReservationAddressFX.SelectAddressesReferenceGuestNumberPrepared*/SELECT RA.* FROM ReservationAddress RA"
        " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
        " WHERE RAX.ReferenceNumber = :ReferenceNumber AND RAX.GuestNumber = :GuestNumber"
        " AND RAX.AddressTypeNumber = :AddressType"));
    // The statement is created here but no values are set. The caller supplies ReferenceNumber,
    // GuestNumber and AddressType before opening, and can repeat that for further guests. Type 0
    // is no wildcard in this variant.
    CreateSQL();
}

// Common part of the single-column selects. AText must use exactly the parameters pReference,
// pGuest and pType, since those are the names filled in here.
void TReservationAddressFX::SelectGuestLinkColumn(const QString& AText, int AReferenceNumber, int AGuestNumber,
                                                  TAddressType AGuestType)
{
    ClearSQL(true);
    SetSelect(AText);
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    Params().Set(QStringLiteral("pType"), int(AGuestType));
}

void TReservationAddressFX::SelectForReservationEmail(int AReferenceNumber, int AGuestNumber, TAddressType AGuestType)
{
    SelectGuestLinkColumn(QStringLiteral("/*TReservationAddressFX.GetEmailAddressFromReservation*/SELECT RA.Email"
                                         " FROM ReservationAddress RA"
                                         " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                                         " WHERE RAX.ReferenceNumber = :pReference AND RAX.GuestNumber = :pGuest"
                                         " AND RAX.AddressTypeNumber = :pType"),
                          AReferenceNumber, AGuestNumber, AGuestType);
}

void TReservationAddressFX::SelectForReservationOrderID(int AReferenceNumber, int AGuestNumber, TAddressType AGuestType)
{
    SelectGuestLinkColumn(QStringLiteral("/*TReservationAddressFX.SelectForReservationOrderID*/SELECT RA.BuyersOrderID"
                                         " FROM ReservationAddress RA"
                                         " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                                         " WHERE RAX.ReferenceNumber = :pReference AND RAX.GuestNumber = :pGuest"
                                         " AND RAX.AddressTypeNumber = :pType"),
                          AReferenceNumber, AGuestNumber, AGuestType);
}

void TReservationAddressFX::SelectWithOpenOwnerFolio()
{
    ClearSQL(true);
    SetSelect(QStringLiteral("/*TReservationAddressFX.SelectWithOpenOwnerFolio*/SELECT F.FolioNumber FROM Folios F"
                             " JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
                             " WHERE RA.FK_RoomNumber = :Fk_RoomNumber AND F.OpenFolio = 1"
                             " ORDER BY F.FolioNumber DESC"));
    CreateSQL();
}

void TReservationAddressFX::OrderByTypeAndNumber()
{
    // Refers to the aliases RAX and RA, so it fits only statements that join the link table under
    // these names, such as SelectAddresses, and not SelectWithOpenOwnerFolio.
    SetOrderBySQL(QStringLiteral("ORDER BY RAX.AddressTypeNumber, RA.AddressNumber"));
}

} // namespace vendrix
