/*
 * Runs a dataset of customer rows on the client owned by FQuery. While the component is closed,
 * the values in FKept and the public search members serve as criteria; SetActive turns them into a
 * select, takes the customer's lock in rows-locked mode, opens the client and refreshes the links.
 * Scrolling refreshes the links again, and each link is itself a TCustomer. Changes to the row and
 * to the hotel terms live in two separate clients until ApplyUpdates writes the row first and the
 * terms second. FIdentityValue carries a freshly drawn customer number from the insert until the
 * row is posted, cancelled, applied or closed.
 */
#include "customers/CustomerComponent.h"

#include "core/OrvantaException.h"
#include "customers/profile/CustomerFieldsPerHotelFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "data/DbState.h"
#include "data/Observer.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "numbers/IdentityFX.h"
#include "session/LeaseService.h"
#include "settings/HotelSetupTX.h"

#include <QRegularExpression>

namespace vendrix {

namespace {

// Indexed by the AWhich argument of Link, SetLink and RefreshLink: 0 company, 1 agency, 2 agent.
// RefreshLinks walks the link members in this same order, so a new entry has to be added in both
// places.
const char* const kLinkColumns[] = {"CompanyLinkNumber", "AgencyLinkNumber", "AgentLinkNumber"};

EOrvantaException Failure(const QString& AMethod, const QString& AText)
{
    return EOrvantaException(TCustomer::ClassName(), AMethod, AText);
}

// Treats a criterion that was never set (an invalid QVariant) and a database null alike.
bool IsNull(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

} // namespace

TCustomer::TCustomer(TDbState* AState)
    : FQuery(std::make_unique<TCustomerRowFX>(AState)), FScrollObserver(std::make_unique<TqxObserver>())
{
    SwitchFirstLastAttentionName = THotelSetupTX::SettingInt(hsSearchOrderOnCustomer, 0) != 0;
    // The callback holds a raw this, so the observer must not outlive the component. Links nobody
    // has asked for yet are not created by scrolling.
    FScrollObserver->OnUpdate = [this](TqxObserver*, int AMsg, void*) {
        if (AMsg == reAfterScroll)
            RefreshLinks();
    };
    Client().EventSubject().Attach(FScrollObserver.get());
}

TCustomer::~TCustomer()
{
    // The observer goes first because its callback reaches into the link members that are reset
    // below.
    FScrollObserver.reset();
    // An exception leaving a destructor would end the process, so a failing unlock is swallowed
    // here.
    try {
        ReleaseOwnLock();
    } catch (const std::exception&) {
        // A lock not let go is free once this process is gone or stops renewing it.
    }
    FCompanyLink.reset();
    FAgencyLink.reset();
    FAgentLink.reset();
    FFieldsPerHotel.reset();
}

// ---------------------------------------------------------------- the dataset protocol

TBasicClient& TCustomer::Client() const
{
    return FQuery->Client();
}

bool TCustomer::Open_() const
{
    return Client().Active();
}

// Splits the work on links: SetLink writes a link column only while this is true, and RefreshLink
// leaves the links alone until it is false again.
bool TCustomer::Editing() const
{
    return Open_() && (Client().State() == dsEdit || Client().State() == dsInsert);
}

// Callers test for an open dataset first, so editing a closed component does nothing while editing
// a read-only one raises.
void TCustomer::RequireWritable(const char* AMethod) const
{
    if (FReadOnly)
        throw Failure(QLatin1String(AMethod),
                      QStringLiteral("Customer %1 is read-only: somebody else holds it").arg(CustomerNumber()));
}

TDbState* TCustomer::XState() const
{
    return FQuery->State();
}

void TCustomer::SetXState(TDbState* AValue)
{
    FQuery->SetState(AValue);
    // A pending change of the hotel terms is written on the component's state.
    if (FFieldsPerHotel)
        FFieldsPerHotel->SetState(AValue);
    // Links are switched only while this component is closed. Each is closed before it gets the
    // state, so its own SetXState passes the state on to its links as well.
    if (Open_())
        return;
    for (std::unique_ptr<TCustomer>* link : {&FCompanyLink, &FAgencyLink, &FAgentLink})
        if (*link) {
            (*link)->Close();
            (*link)->SetXState(AValue);
        }
}

// Counts the changes of the customer row only; pending hotel terms do not show here.
bool TCustomer::Modified() const
{
    return Open_() && Client().ChangeCount() > 0;
}

// A closed dataset is at its beginning and its end at once, so a loop that runs until IsEOF ends
// without a pass.
bool TCustomer::IsBOF() const
{
    return !Open_() || Client().Bof();
}

bool TCustomer::IsEOF() const
{
    return !Open_() || Client().Eof();
}

bool TCustomer::Active() const
{
    return Open_();
}

int TCustomer::Count() const
{
    return Open_() ? Client().RecordCount() : 0;
}

int TCustomer::RecordCount() const
{
    return Open_() ? Client().RecordCount() : -1;
}

// Ignored while open, because the lock is decided at the moment of opening.
void TCustomer::SetRowsLocked(bool AValue)
{
    if (!Open_())
        FRowsLocked = AValue;
}

void TCustomer::SetCustomerTableName(const QString& AValue)
{
    if (Open_())
        throw Failure(QStringLiteral("SetCustomerTableName"),
                      QStringLiteral("Error: Table is not close when attempting to change the table name"));
    // Accepts a plain identifier: "Customer2" passes, while "2Customer" and "dbo.Customer" raise.
    // The pattern is static, so it is built once.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(AValue).hasMatch())
        throw Failure(QStringLiteral("SetCustomerTableName"), QStringLiteral("Invalid table name \"%1\"").arg(AValue));
    FTableName = AValue;
    BuildSelectSQL();
}

void TCustomer::BuildSelectSQL()
{
    if (Open_())
        return;
    TCustomerRowCriteria criteria;
    criteria.TableName = FTableName;
    criteria.CustomerNumber = FKept[ccCustomerNumber].toInt();
    criteria.CustomerNumbersCSV = CustomerNumbersCSV;
    criteria.SearchType = CustomerSearchType;
    criteria.SearchCustomerLinkNumber = SearchCustomerLinkNumber;
    // A type that was never set must become ctNotDefined explicitly; toInt would turn it into 0
    // and select whatever type has that value.
    criteria.CustomerType = IsNull(FKept[ccCustomerTypeNumber]) ? ctNotDefined
                                                                : TChosenType(FKept[ccCustomerTypeNumber].toInt());
    criteria.FirstName = FKept[ccFirstName].toString();
    criteria.LastName = FKept[ccLastName].toString();
    criteria.PhoneNumber = FKept[ccPhoneNumber].toString();
    criteria.MemberCardNumber = FKept[ccMemberCardNumber].toString();
    criteria.IATANumber = FKept[ccIATANumber].toString();
    criteria.CompanyNumber = FKept[ccCompanyNumber].toString();
    criteria.CellPhoneNumber = FKept[ccCellPhoneNumber].toString();
    criteria.SelectOnlyHotels = SelectOnlyHotels;
    criteria.HotelNumber = FKept[ccHotelNumber].toInt();
    criteria.LocalHotel = SearchByLocalHotel;
    criteria.IncludeDeleted = IncludeDeleted;
    FQuery->BuildSelect(criteria);
}

void TCustomer::OpenRows()
{
    BuildSelectSQL();
    Client().Open();
}

void TCustomer::SetActive(bool AValue)
{
    if (!AValue) {
        // Of the kept criteria only the last name is dropped on closing; the others, the customer
        // number among them, apply again at the next opening.
        FKept[ccLastName] = QVariant();
        FIdentityValue = 0;
        if (Open_())
            Client().Close();
        FQuery->Close();
        // Released after the client is closed, so the lock covers the whole time the rows are
        // open.
        ReleaseOwnLock();
        return;
    }
    if (Open_())
        return;
    FReadOnly = false;
    const int number = FKept[ccCustomerNumber].toInt();
    // A search without a customer number takes no lock. If the card already holds customer 812
    // here, FOwnLock stays 0, and closing this component leaves the card's lock in place.
    if (FRowsLocked && number > 0 && !TLockedCustomersFX::HeldHere(number)) {
        const TLeaseOwner owner = TLeaseOwner::Current();
        bool error = false;
        if (TLockedCustomersFX::LockCustomer(XState() ? XState() : TXState::GetDefaultState(), true, number,
                                             owner.UserIDNumber,
                                             owner.UserName.isEmpty() ? owner.TerminalName : owner.UserName, error)) {
            FOwnLock = number;
        } else {
            // The error flag tells a failed lock attempt, which raises, from a customer held by
            // somebody else, which opens read-only.
            if (error)
                throw Failure(QStringLiteral("Open"),
                              QStringLiteral("Could not investigate or set the lock of customer %1").arg(number));
            // Closing does not restore this, so a later opening takes a lock only after
            // SetRowsLocked(true) has been called again.
            FRowsLocked = false;
            FReadOnly = true;
        }
    }
    try {
        OpenRows();
    } catch (...) {
        // Without this a failed opening would leave the customer locked by a component that is
        // closed.
        ReleaseOwnLock();
        throw;
    }
    RefreshLinks();
}

void TCustomer::ReleaseOwnLock()
{
    if (FOwnLock == 0)
        return;
    const int customer = FOwnLock;
    // Cleared before the call, so an Unlock that throws is not tried a second time by a later
    // close or the destructor.
    FOwnLock = 0;
    TLockedCustomersFX::Unlock(customer);
}

void TCustomer::First()
{
    if (Open_())
        Client().First();
}

void TCustomer::Prior()
{
    if (Open_())
        Client().Prior();
}

void TCustomer::Next()
{
    if (Open_())
        Client().Next();
}

void TCustomer::Last()
{
    if (Open_())
        Client().Last();
}

void TCustomer::InsertWithCustomerType(TChosenType ACustomerType)
{
    if (!Open_())
        return;
    RequireWritable("InsertWithCustomerType");
    Client().Insert();
    const bool ownSeries = ACustomerType == ctContactPerson
                           && THotelSetupTX::SettingBool(hsSeparateNumberSeriesOnContactPersonsEnabled, 0);
    // The number is drawn at insert rather than at post, so CustomerNumber can already answer with
    // it while the row is being filled in.
    FIdentityValue = TIdentityFX::GetNext(ownSeries ? idtContactPerson : idtCustomer, 1, -1, -1, QDateTime(), nullptr);
    SetCustomerNumber(FIdentityValue);
    if (ACustomerType != ctNotDefined)
        SetCustomerTypeNumber(ACustomerType);
}

void TCustomer::Edit()
{
    if (!Open_())
        return;
    RequireWritable("Edit");
    Client().Edit();
    // An existing row has its number in the column, so a number left from an earlier insert must
    // not hide it.
    FIdentityValue = 0;
}

void TCustomer::Post()
{
    if (Editing())
        Client().Post();
    FIdentityValue = 0;
}

void TCustomer::Cancel()
{
    if (Editing())
        Client().Cancel();
    FIdentityValue = 0;
}

void TCustomer::Delete()
{
    if (!Open_())
        return;
    RequireWritable("Delete");
    Client().Delete();
}

void TCustomer::ApplyUpdates()
{
    // Tested before RequireWritable, so a read-only component without changes passes through
    // without raising.
    if (Open_() && Client().ChangeCount() > 0) {
        RequireWritable("ApplyUpdates");
        Client().ExtApplyUpdates();
        FIdentityValue = 0;
    }
    if (FFieldsPerHotel && FFieldsPerHotel->HasClient() && FFieldsPerHotel->Client().Active()
        && FFieldsPerHotel->Client().ChangeCount() > 0) {
        FFieldsPerHotel->Client().ExtApplyUpdates();
        // The next access to the terms builds a new object and reads the row afresh.
        FFieldsPerHotel.reset();
    }
}

// Writes nothing; it only ends the use of the drawn number.
void TCustomer::CommitUpdates()
{
    if (Open_())
        FIdentityValue = 0;
}

void TCustomer::CancelUpdates()
{
    if (Open_())
        Client().CancelUpdates();
    if (FFieldsPerHotel && FFieldsPerHotel->HasClient() && FFieldsPerHotel->Client().Active())
        FFieldsPerHotel->Client().CancelUpdates();
}

bool TCustomer::Find(int ACustomerNumber)
{
    return Open_() && Client().Locate(QStringLiteral("CustomerNumber"), {ACustomerNumber});
}

// ---------------------------------------------------------------- derived properties

int TCustomer::CustomerNumber() const
{
    // The drawn number wins over the column while it is set: after an insert that drew 5012 the
    // answer is 5012 until FIdentityValue returns to 0.
    if (Open_() && FIdentityValue != 0)
        return FIdentityValue;
    return Value(ccCustomerNumber).toInt();
}

TEfMappingRuleSet TCustomer::EfMappingRule() const
{
    return StrToEfMappingRuleSet(Value(ccEfMappingRule).toString());
}

void TCustomer::SetEfMappingRule(const TEfMappingRuleSet& AV)
{
    QStringList members;
    // Walks the enumerators by value, so a rule added after efmrTransportPapper needs a new upper
    // bound here. Rules with the values 2 and 5 are stored as "2,5", and an empty set as an empty
    // text.
    for (int rule = efmrMappingBuyerIDFromAccountNotMail; rule <= efmrTransportPapper; ++rule)
        if (AV.Contains(TEfMappingRule(rule)))
            members << QString::number(rule);
    SetValue(ccEfMappingRule, members.join(QLatin1Char(',')));
}

QString TCustomer::FullName() const
{
    if (!Open_())
        return QString();
    const QString last = LastName();
    const TChosenType type = CustomerTypeNumber();
    // Other customer types, and a row without a number yet, show the last name column alone.
    if (CustomerNumber() < 1 || (type != ctGuest && type != ctContactPerson))
        return last;
    const QString first = FirstName();
    if (first.isEmpty()) {
        // Handles a whole name typed into the last name column. With the switch on, "Doe, Jane"
        // becomes "Jane Doe"; with it off, or without a comma, the text is returned as it stands.
        const int comma = last.indexOf(QLatin1Char(','));
        if (!SwitchFirstLastAttentionName || comma < 0)
            return last;
        return last.mid(comma + 1).trimmed() + QLatin1Char(' ') + last.left(comma).trimmed();
    }
    if (SwitchFirstLastAttentionName)
        return last + QStringLiteral(", ") + first;
    return first + QLatin1Char(' ') + last;
}

QString TCustomer::RoomOwner() const
{
    if (!Open_())
        return QString();
    return TCustomerRowFX::RoomNumbers(XState(), Client().FieldByName(QStringLiteral("ROwner")).toString());
}

void TCustomer::SetRoomOwner(const QString& AV)
{
    if (!Open_())
        return;
    RequireWritable("SetRoomOwner");
    Client().SetFieldByName(QStringLiteral("ROwner"), TCustomerRowFX::RoomKeys(XState(), AV.trimmed()));
}

// ---------------------------------------------------------------- the hotel terms

TCustomerFieldsPerHotelFX& TCustomer::OpenFieldsPerHotel(bool AForWriting)
{
    if (!FFieldsPerHotel)
        FFieldsPerHotel = std::make_unique<TCustomerFieldsPerHotelFX>(XState());
    TBasicClient& row = FFieldsPerHotel->Client();
    // Customer and hotel are read anew on each call, so scrolling to another customer or changing
    // ProductAllotmentHotelNumber takes effect at the next access to the terms.
    const int customer = CustomerNumber();
    const int hotel = ProductAllotmentHotelNumber;
    // IsEmpty is tested before the fields are read. An empty result also counts as another row, so
    // a customer without terms is queried again on every access.
    const bool other = !row.Active() || row.IsEmpty() || row.FieldByName(QStringLiteral("HotelNumber")).toInt() != hotel
                       || row.FieldByName(QStringLiteral("CustomerNumber")).toInt() != customer;
    // The pending changes of the row go before another hotel's (or a reload)
    // replaces it; further changes of the same row wait for ApplyUpdates.
    if ((other || ForceReload) && row.Active() && row.ChangeCount() > 0)
        row.ExtApplyUpdates();
    // Everything is closed and reset before the new keys are set, so no criterion of the previous
    // customer or hotel carries over.
    if (other || ForceReload) {
        row.Close();
        FFieldsPerHotel->Close();
        FFieldsPerHotel->Reset();
        FFieldsPerHotel->Properties().SetCustomerNumber(customer);
        FFieldsPerHotel->Properties().SetHotelNumber(hotel);
    }
    if (!row.Active())
        row.Open();
    row.First();
    if (AForWriting) {
        // A first write creates the hotel's row and must fill both keys itself; otherwise the next
        // call would not recognise the row as the same one.
        if (row.IsEmpty()) {
            row.Insert();
            row.SetFieldByName(QStringLiteral("CustomerNumber"), customer);
            row.SetFieldByName(QStringLiteral("HotelNumber"), hotel);
        } else {
            row.Edit();
        }
    }
    return *FFieldsPerHotel;
}

// The column's value; invalid when the hotel has no row for the customer.
QVariant TCustomer::PerHotel(const QString& AColumn)
{
    TBasicClient& row = OpenFieldsPerHotel(false).Client();
    if (row.IsEmpty())
        return QVariant();
    const QVariant v = row.FieldByName(AColumn);
    // A null column reads as 0 so that callers can tell it from a missing row, which is invalid:
    // HotelProduct answers 0 for the one and -1 for the other.
    return IsNull(v) ? QVariant(0) : v;
}

void TCustomer::SetPerHotel(const QString& AColumn, const QVariant& AValue)
{
    TBasicClient& row = OpenFieldsPerHotel(true).Client();
    row.SetFieldByName(AColumn, AValue);
    // Posting ends the edit in the client only; the change stays pending there until ApplyUpdates,
    // or until another hotel's or customer's row replaces this one.
    if (row.State() == dsEdit || row.State() == dsInsert)
        row.Post();
}

namespace {

// Indexed by TCustomerHotelProduct, so both must keep the same order.
const char* const kProductColumns[] = {"OvernightProductNumber", "DayProductNumber", "NextOvernightProductNumber",
                                       "NextDayProductNumber", "ProductDate"};

QString ProductColumn(TCustomerHotelProduct AColumn, TCustomerProductKind AKind)
{
    // The kind's number is the column suffix: chpNextDayProduct with cpkGroup gives
    // "NextDayProductNumber2".
    return QLatin1String(kProductColumns[AColumn]) + QString::number(int(AKind));
}

// Indexed by TCustomerHotelAmount. The texts are used verbatim as column names and differ from the
// enumerators in places: chaPhoneDiscount reads "DiscountPhone".
const char* const kAmountColumns[] = {"DiscountAll",      "DiscountFlat",       "DiscountRooms", "DiscountHalls",
                                      "DiscountMetting",  "DiscountPhone",      "DiscountPayTv", "ProvisionBill",
                                      "ProvisionAccount", "ProvisionRestaurant"};

} // namespace

int TCustomer::HotelProduct(TCustomerHotelProduct AColumn, TCustomerProductKind AKind)
{
    const QVariant v = PerHotel(ProductColumn(AColumn, AKind));
    return v.isValid() ? v.toInt() : -1;
}

void TCustomer::SetHotelProduct(TCustomerHotelProduct AColumn, TCustomerProductKind AKind, int AV)
{
    // A value below 1 is written as null, which HotelProduct then reads back as 0.
    SetPerHotel(ProductColumn(AColumn, AKind), AV < 1 ? QVariant() : QVariant(AV));
}

TCurrency TCustomer::HotelAmount(TCustomerHotelAmount AAmount)
{
    const QString column = QLatin1String(kAmountColumns[AAmount]);
    TCustomerFieldsPerHotelFX& terms = OpenFieldsPerHotel(false);
    // Covers a missing row and a null column before the conversion, so both give a default
    // TCurrency.
    if (terms.Client().IsEmpty() || IsNull(terms.Client().FieldByName(column)))
        return TCurrency();
    return terms.GetAsCurrency(column);
}

void TCustomer::SetHotelAmount(TCustomerHotelAmount AAmount, const TCurrency& AV)
{
    SetPerHotel(QLatin1String(kAmountColumns[AAmount]), QVariant::fromValue(AV));
}

bool TCustomer::ProvisionOnGuest()
{
    return PerHotel(QStringLiteral("ProvisionPostOnGuest")).toBool();
}

void TCustomer::SetProvisionOnGuest(bool AV)
{
    SetPerHotel(QStringLiteral("ProvisionPostOnGuest"), AV);
}

bool TCustomer::ProvisionNetto()
{
    return PerHotel(QStringLiteral("ProvisionNetto")).toBool();
}

void TCustomer::SetProvisionNetto(bool AV)
{
    SetPerHotel(QStringLiteral("ProvisionNetto"), AV);
}

TProvisionType TCustomer::GetProvisionType()
{
    return OpenFieldsPerHotel(false).GetProvisionType();
}

// ---------------------------------------------------------------- the linked customers

TCustomer* TCustomer::Link(std::unique_ptr<TCustomer>& ALink, int AWhich)
{
    // Created at the first request and kept; the caller gets a pointer this component still owns.
    // The returned link is closed when the row names no linked customer.
    if (!ALink)
        ALink = std::make_unique<TCustomer>(XState());
    RefreshLink(*ALink, AWhich);
    return ALink.get();
}

void TCustomer::RefreshLink(TCustomer& ALink, int AWhich)
{
    if (!Open_() || Editing())
        return;
    const QVariant number = Client().IsEmpty() ? QVariant() : Client().FieldByName(QLatin1String(kLinkColumns[AWhich]));
    if (IsNull(number)) {
        ALink.Close();
        return;
    }
    // A link already open on the right customer is left as it is, so repeated scroll messages cost
    // no new query unless ForceReload is set.
    if (ALink.Active() && (ALink.CustomerNumber() != number.toInt() || ForceReload))
        ALink.Close();
    if (!ALink.Active()) {
        ALink.SetCustomerNumber(number.toInt());
        // Clears a type criterion left in the link, so the linked customer is found whatever its
        // type.
        ALink.SetCustomerTypeNumber(ctNotDefined);
        ALink.CustomerSearchType = csCustomer;
        ALink.Open();
    }
}

void TCustomer::RefreshLinks()
{
    int which = 0;
    for (std::unique_ptr<TCustomer>* link : {&FCompanyLink, &FAgencyLink, &FAgentLink}) {
        if (*link)
            RefreshLink(**link, which);
        // Counts missing links too, which keeps the index in step with kLinkColumns.
        ++which;
    }
}

void TCustomer::SetLink(std::unique_ptr<TCustomer>& ALink, int AWhich, TCustomer* AValue)
{
    if (!ALink)
        ALink = std::make_unique<TCustomer>(XState());
    if (!Editing())
        return;
    const QString column = QLatin1String(kLinkColumns[AWhich]);
    // A null or closed customer clears the link column.
    if (!AValue || !AValue->Active()) {
        Client().SetFieldByName(column, QVariant());
        return;
    }
    const int number = AValue->CustomerNumber();
    Client().SetFieldByName(column, number);
    // A closed link is opened on the new customer, while an open one only searches the rows it
    // already has. Once editing is over, RefreshLink reopens a link whose number differs from the
    // column.
    if (!ALink->Active()) {
        ALink->SetCustomerNumber(number);
        ALink->SetCustomerTypeNumber(ctNotDefined);
        ALink->CustomerSearchType = csCustomer;
        ALink->Open();
    }
    ALink->Find(number);
}

} // namespace vendrix
