/*
 * Keeps the addresses of a reservation and the links that tie them to guests in two client
 * datasets and presents them as one. The links lead: moving, counting and filtering work on them,
 * and FollowLink then puts the address client on the number the current link names. Loading
 * happens at once or on first use, and changes stay in the clients until they are applied, in an
 * order that depends on the apply mode. The customer and contact person of the current address are
 * loaded on demand and marked stale whenever the link may have changed.
 */
#include "customers/addresses/ReservationAddressComponent.h"

#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "customers/services/FolioStoreService.h"
#include "data/sets/BasicClient.h"
#include "data/sets/DataSetHelpers.h"
#include "data/Observer.h"
#include "numbers/IdentityFX.h"

#include <QRegularExpression>
#include <QSet>
#include <set>
#include <tuple>

namespace vendrix {

namespace {

const QString kAddressNumber = QStringLiteral("AddressNumber");
const QString kLinkAddress = QStringLiteral("ADDRESSNUMBER");
const QString kReference = QStringLiteral("REFERENCENUMBER");
const QString kGuest = QStringLiteral("GUESTNUMBER");
const QString kType = QStringLiteral("AddressTypeNumber");
const QString kLink = QStringLiteral("LINK");
const QString kContactPerson = QStringLiteral("ContactpersonCustomerNumber");

EOrvantaException Failure(const QString& AMethod, const QString& AText)
{
    return EOrvantaException(TReservationAddress::ClassName(), AMethod, AText);
}

bool IsNull(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

// One condition of a filter text: a field compared with a number or a text.
struct TFilterTerm {
    QString Field;
    QString Operator;
    QVariant Value;
};

// "GUESTNUMBER=3", "ADDRESSNUMBER = 7 AND GUESTNUMBER <> 3", "LASTNAME = 'Berg'".
std::vector<TFilterTerm> ParseFilter(const QString& AText)
{
    static const QRegularExpression term(
        QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*(<>|<=|>=|=|<|>)\s*(-?\d+|'(?:[^']|'')*')\s*$)"));
    static const QRegularExpression conjunction(QStringLiteral(R"(\s+AND\s+)"),
                                                QRegularExpression::CaseInsensitiveOption);
    std::vector<TFilterTerm> terms;
    // A part must match the pattern as a whole. One part that does not, or an empty text, refuses
    // the entire filter.
    for (const QString& part : AText.split(conjunction)) {
        const QRegularExpressionMatch m = term.match(part);
        if (!m.hasMatch())
            throw Failure(QStringLiteral("FilterSetAndEnable"), QStringLiteral("Filter not understood: %1").arg(AText));
        QString value = m.captured(3);
        QVariant v;
        // A quoted value stays a text, with 'O''Brien' becoming O'Brien, and an unquoted one
        // becomes a number. Holds picks its way of comparing from this type.
        if (value.startsWith(QLatin1Char('\'')))
            v = value.mid(1, value.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        else
            v = value.toLongLong();
        terms.push_back({m.captured(1), m.captured(2), v});
    }
    return terms;
}

bool Holds(const QVariant& AValue, const TFilterTerm& ATerm)
{
    // As in SQL, a null meets no condition, not even "<>": a link without a guest number does not
    // pass GUESTNUMBER <> 3.
    if (IsNull(AValue))
        return false;
    // The comparison is reduced to a sign, negative, zero or positive, which the operators then
    // test. A value of 2 against 3 gives -1, so "<", "<=" and "<>" hold.
    int order = 0;
    if (ATerm.Value.typeId() == QMetaType::QString)
        order = QString::compare(AValue.toString(), ATerm.Value.toString(), Qt::CaseInsensitive);
    else
        order = AValue.toLongLong() < ATerm.Value.toLongLong() ? -1 : (AValue.toLongLong() > ATerm.Value.toLongLong());
    const QString& op = ATerm.Operator;
    if (op == QLatin1String("="))
        return order == 0;
    if (op == QLatin1String("<>"))
        return order != 0;
    if (op == QLatin1String("<"))
        return order < 0;
    if (op == QLatin1String(">"))
        return order > 0;
    if (op == QLatin1String("<="))
        return order <= 0;
    // The pattern in ParseFilter lets no other operator through, so what is left here is ">=".
    return order >= 0;
}

} // namespace

TReservationAddress::TReservationAddress(TDbState* AState)
    : FAddress(std::make_unique<TReservationAddressFX>(AState)),
      FLinks(std::make_unique<TReservationAddressXTabFX>(AState)), FLinkObserver(std::make_unique<TqxObserver>())
{
    // These are the events after which another link may be current. Listening to them keeps the
    // address in step even when the link client is moved directly and not through this class.
    FLinkObserver->OnUpdate = [this](TqxObserver*, int AMsg, void*) {
        switch (AMsg) {
        case reAfterScroll:
        case reAfterPost:
        case reAfterDelete:
        case reAfterCancel:
        case reAfterOpen:
            FollowLink();
            break;
        default:
            break;
        }
    };
    FLinks->Client().EventSubject().Attach(FLinkObserver.get());
}

TReservationAddress::~TReservationAddress()
{
    // The observer goes before the clients because its handler works on both of them.
    FLinkObserver.reset();
    FCustomer.reset();
    FContactPerson.reset();
    FLinks.reset();
    FAddress.reset();
}

// ---------------------------------------------------------------- the two clients

void TReservationAddress::OpenIfDeferred() const
{
    if (!FOpenDeferred)
        return;
    FOpenDeferred = false;
    // Reading a deferred component is what loads it; none is made const.
    const_cast<TReservationAddress*>(this)->SetActive(true);
}

TBasicClient& TReservationAddress::Addresses() const
{
    OpenIfDeferred();
    return FAddress->Client();
}

TBasicClient& TReservationAddress::Links() const
{
    OpenIfDeferred();
    return FLinks->Client();
}

bool TReservationAddress::AddressOpen() const
{
    // On a deferred component that has a client, asking this loads the data, because Addresses()
    // does. Methods that must not cause a load test FOpenDeferred first.
    return FAddress->HasClient() && Addresses().Active();
}

bool TReservationAddress::LinksOpen() const
{
    return FLinks->HasClient() && Links().Active();
}

bool TReservationAddress::AddressEditing() const
{
    return AddressOpen() && (Addresses().State() == dsEdit || Addresses().State() == dsInsert);
}

void TReservationAddress::FollowLink()
{
    // Set before the early returns, so that the customer and contact person are also looked up
    // again when the links have become empty or closed.
    FReloadCustomer = true;
    FReloadContactPerson = true;
    if (!BothOpen() || Links().IsEmpty())
        return;
    const QVariant address = Links().FieldByName(kLinkAddress);
    if (IsNull(address))
        return;
    // Nothing moves when the address client already stands on the number, as when stepping between
    // two guests who share an address.
    if (!Addresses().IsEmpty() && SameValue(Addresses().FieldByName(kAddressNumber), address))
        return;
    Addresses().Locate(kAddressNumber, {address});
}

// ---------------------------------------------------------------- the dataset protocol

TDbState* TReservationAddress::XState() const
{
    return FLinks->State();
}

void TReservationAddress::SetXState(TDbState* AValue)
{
    // The state can be changed only while the component is closed and no load is waiting;
    // otherwise the call is ignored.
    if (FOpenDeferred || AddressOpen() || LinksOpen())
        return;
    FLinks->SetState(AValue);
    FAddress->SetState(AValue);
    if (FCustomer)
        FCustomer->SetState(AValue);
    if (FContactPerson)
        FContactPerson->SetState(AValue);
}

bool TReservationAddress::Modified() const
{
    // A component still waiting to load has no changes, and answering here keeps the question from
    // loading it.
    if (FOpenDeferred)
        return false;
    return (AddressOpen() && Addresses().Modified()) || (LinksOpen() && Links().Modified());
}

bool TReservationAddress::UpdatesPending() const
{
    if (FOpenDeferred)
        return false;
    return (AddressOpen() && Addresses().UpdatesPending()) || (LinksOpen() && Links().UpdatesPending());
}

bool TReservationAddress::IsBOF() const
{
    // A closed component is at both its beginning and its end, so a loop that runs until IsEOF
    // stops at once.
    return !LinksOpen() || Links().Bof();
}

bool TReservationAddress::IsEOF() const
{
    return !LinksOpen() || Links().Eof();
}

bool TReservationAddress::Active() const
{
    // A deferred component counts as active, and since the flag is tested first, asking does not
    // load it.
    return FOpenDeferred || LinksOpen();
}

void TReservationAddress::OpenOnNextUse()
{
    // SetActive clears the flag, so it has to be set afterwards. The later load uses the search
    // numbers in place now, because their setters ignore changes while the flag is set.
    SetActive(false);
    FOpenDeferred = true;
}

void TReservationAddress::SetActive(bool AValue)
{
    // Must come first: AddressOpen and LinksOpen reach the clients through OpenIfDeferred, which
    // would start another load if the flag were still set.
    FOpenDeferred = false;
    if (AddressOpen())
        Addresses().Close();
    if (LinksOpen())
        Links().Close();
    // The filter goes with the rows it was made for, so a new load starts with the links of every
    // guest it selected.
    FFilterText.clear();
    if (FLinks->HasClient())
        Links().SetFiltered(false);
    FReloadCustomer = true;
    FReloadContactPerson = true;
    if (!AValue)
        return;
    FAddress->SelectAddresses(FReferenceNumber, FGuestNumber, FAddressType);
    FLinks->SelectByReferenceNumber(FReferenceNumber, FGuestNumber, FAddressType);
    // Without a reservation number nothing is loaded: both clients stay closed, and the owner is
    // told through the event if it has set one.
    if (FReferenceNumber <= 0) {
        if (OnSearchReferenceMissing)
            OnSearchReferenceMissing(this);
        return;
    }
    Addresses().Open();
    // An address shared by several guests comes once per link; one row stands for it.
    QSet<qint64> seen;
    // Going backwards, a deletion does not shift the rows still to be visited. With the numbers 5,
    // 7, 5 the last 5 and the 7 are kept, and the first 5 is deleted.
    for (int r = Addresses().RecordCount() - 1; r >= 0; --r) {
        Addresses().SetRecNo(r);
        const qint64 number = Addresses().FieldByName(kAddressNumber).toLongLong();
        if (seen.contains(number))
            Addresses().Delete();
        else
            seen.insert(number);
    }
    // Dropping the doubles is no change by the user. Without the merge the deletions would stay
    // pending, and the next apply would delete shared addresses from the database.
    Addresses().MergeChangeLog();
    Addresses().First();
    // A guest has at most one address of a type in a reservation. The unique index makes the
    // client refuse a second one on Post, which AddLink counts on. It may remain from an earlier
    // load, hence the test.
    if (!Links().IndexExists(QStringLiteral("Unique")))
        Links().AddIndex(QStringLiteral("Unique"), QStringLiteral("REFERENCENUMBER;GUESTNUMBER;AddressTypeNumber"),
                         QString(), true);
    // The links open after the addresses, so that the FollowLink set off by their events finds the
    // address rows loaded.
    Links().Open();
    Links().SetIndexName(QStringLiteral("Unique"));
    Links().First();
    FollowLink();
}

int TReservationAddress::Count() const
{
    // Links are counted, not addresses: one address shared by two guests counts as 2.
    return LinksOpen() ? Links().RecordCount() : 0;
}

void TReservationAddress::First()
{
    if (LinksOpen()) {
        Links().First();
        FollowLink();
    }
}

void TReservationAddress::Prior()
{
    if (LinksOpen()) {
        Links().Prior();
        FollowLink();
    }
}

void TReservationAddress::Next()
{
    if (LinksOpen()) {
        Links().Next();
        FollowLink();
    }
}

void TReservationAddress::Last()
{
    if (LinksOpen()) {
        Links().Last();
        FollowLink();
    }
}

void TReservationAddress::Open(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType)
{
    FReferenceNumber = AReferenceNumber;
    FGuestNumber = AGuestNumber;
    FAddressType = AAddressType;
    SetActive(true);
}

void TReservationAddress::SetSearchReferenceNumber(int AValue)
{
    // The search number belongs to the rows loaded or about to be loaded, so a change is ignored
    // until the component is closed.
    if (!FOpenDeferred && !AddressOpen() && !LinksOpen())
        FReferenceNumber = AValue;
}

void TReservationAddress::SetHotelNumber(int AValue)
{
    if (!FOpenDeferred && !AddressOpen())
        FHotelNumber = AValue;
}

// ---------------------------------------------------------------- inserting

void TReservationAddress::Insert()
{
    // A new link needs at least a guest and a type, so the form without parameters is refused
    // outright.
    throw Failure(QStringLiteral("Insert"), QStringLiteral("New Insert routine must be called with parameters!"));
}

void TReservationAddress::AddLink(int AGuestNumber, int AAddressNumber, TAddressType AAddressType)
{
    Links().Append();
    try {
        Links().SetFieldByName(kReference, FReferenceNumber);
        Links().SetFieldByName(kGuest, AGuestNumber);
        Links().SetFieldByName(kLinkAddress, AAddressNumber);
        Links().SetFieldByName(kType, int(AAddressType));
        Links().Post();
    } catch (...) {
        // A refused link (the guest has one of the type already) leaves nothing behind.
        if (Links().State() == dsInsert)
            Links().Cancel();
        throw;
    }
    // The new link is found by its whole key, because FollowLink works from whichever link is
    // current.
    Links().Locate(QStringLiteral("REFERENCENUMBER;GUESTNUMBER;AddressTypeNumber"),
                   {FReferenceNumber, AGuestNumber, int(AAddressType)});
    FollowLink();
}

void TReservationAddress::Insert(int AGuestNumber, TAddressType AAddressType)
{
    if (!BothOpen())
        throw Failure(QStringLiteral("Insert"), QStringLiteral("Datasets not active!"));
    // The number is drawn before either client is touched, so a failure here leaves no row behind.
    const int number = TIdentityFX::GetNext(idtAddress, 1, -1, -1, QDateTime(), nullptr);
    if (number < 1)
        throw Failure(QStringLiteral("Insert"), QStringLiteral("GetNextNumber returned %1").arg(number));
    // In this mode ApplyUpdates writes the address before the link that refers to it.
    SetApplyMode(amInsert);
    // The link is posted first and the address row is appended last, since that row stays in
    // insert state for the caller to fill in. It is finished by Post or dropped by Cancel.
    AddLink(AGuestNumber, number, AAddressType);
    Addresses().Append();
    Addresses().SetFieldByName(kAddressNumber, number);
    Addresses().SetFieldByName(QStringLiteral("ADDRESSTYPE"), int(AAddressType));
    Addresses().SetFieldByName(QStringLiteral("LASTNAME"), QString());
}

void TReservationAddress::Insert(int AGuestNumber, int AAddressNumber, TAddressType AAddressType)
{
    // This form links an address that exists already, so no number is drawn, no address row is
    // made, and open links are enough.
    if (!LinksOpen())
        throw Failure(QStringLiteral("Insert"), QStringLiteral("Datasets not active!"));
    SetApplyMode(amInsert);
    AddLink(AGuestNumber, AAddressNumber, AAddressType);
}

// ---------------------------------------------------------------- editing

void TReservationAddress::Edit()
{
    // Just the address row goes into edit; the link keeps its state. Without an address row the
    // call does nothing, and the setters that need an edit then ignore their values.
    if (AddressOpen() && !Addresses().IsEmpty())
        Addresses().Edit();
}

void TReservationAddress::Browse()
{
    // Changes no state itself: it reports through the event when the address client is closed or
    // still being edited.
    if (!AddressOpen() || Addresses().State() != dsBrowse)
        if (OnIllegalState)
            OnIllegalState(this);
}

void TReservationAddress::Post()
{
    if (!BothOpen())
        return;
    auto editing = [](const TBasicClient& c) { return c.State() == dsEdit || c.State() == dsInsert; };
    // A row being inserted has values too, even if the client still counts as empty, so it is
    // included here.
    const bool numbered = !Addresses().IsEmpty() || Addresses().State() == dsInsert;
    const bool addressHasNumber = numbered && !IsNull(Addresses().FieldByName(kAddressNumber));
    const bool linkHasNumber = !Links().IsEmpty() && !IsNull(Links().FieldByName(kLinkAddress));
    // Address and link are posted together or not at all. If either lacks its address number, the
    // edits on both sides are cancelled, so that neither half is kept without the other.
    if (addressHasNumber && linkHasNumber) {
        if (editing(Addresses()))
            Addresses().Post();
        if (editing(Links()))
            Links().Post();
    } else if (editing(Addresses()) || editing(Links())) {
        if (editing(Addresses()))
            Addresses().Cancel();
        if (editing(Links()))
            Links().Cancel();
    }
}

void TReservationAddress::Cancel()
{
    if (AddressOpen() && (Addresses().State() == dsEdit || Addresses().State() == dsInsert))
        Addresses().Cancel();
    if (LinksOpen() && (Links().State() == dsEdit || Links().State() == dsInsert))
        Links().Cancel();
}

bool TReservationAddress::AddressInUse(int AAddressNumber) const
{
    // Looks in three places and stops at the first use found: the other links loaded here, the
    // links in the database, and the folios. The current link does not count, since Delete asks
    // this just before removing it.
    const int addressField = Links().FieldIndex(kLinkAddress);
    const int refField = Links().FieldIndex(kReference);
    const int guestField = Links().FieldIndex(kGuest);
    const int typeField = Links().FieldIndex(kType);
    auto keyOf = [&](const QVariantList& row) {
        return std::make_tuple(row.at(refField).toInt(), row.at(guestField).toInt(), row.at(typeField).toInt());
    };
    const auto current = std::make_tuple(Links().FieldValue(refField).toInt(), Links().FieldValue(guestField).toInt(),
                                         Links().FieldValue(typeField).toInt());
    // The links loaded here, filtered out or not: another one to the address keeps it.
    std::set<std::tuple<int, int, int>> loaded;
    for (const TRowSetRow& row : Links().AllRows()) {
        // The keys as they were loaded are remembered, so that the database pass below can tell
        // which stored rows have been judged here already. Inserted rows are not stored yet and
        // have no such key.
        if (row.Status != TRowStatus::Inserted)
            loaded.insert(keyOf(row.Original));
        if (keyOf(row.Current) != current && row.Current.at(addressField).toInt() == AAddressNumber)
            return true;
    }
    // Links deleted here may still be in the table until the updates are applied. If address 7 was
    // linked to guests 1 and 2 and the link of guest 1 is already deleted here, its stored row
    // must not keep the address when the link of guest 2 goes too.
    for (const QVariantList& row : Links().DeletedRows())
        loaded.insert(keyOf(row));
    // Links in the database that this component has not loaded (other guests,
    // other reservations).
    TReservationAddressXTabFX stored(XState());
    stored.Properties().SetADDRESSNUMBER(AAddressNumber);
    stored.Open();
    for (stored.First(); !stored.Eof(); stored.Next()) {
        const auto key = std::make_tuple(stored.Properties().REFERENCENUMBER(), stored.Properties().GUESTNUMBER(),
                                         stored.Properties().AddressTypeNumber());
        if (!loaded.count(key))
            return true;
    }
    // A folio on the address keeps it even when no link is left.
    return TFolioStoreService::Get()->FolioCount(XState(), 0, -1, AAddressNumber, false) > 0;
}

void TReservationAddress::Delete()
{
    if (!BothOpen() || Links().IsEmpty())
        return;
    // In this mode ApplyUpdates writes the links before the addresses they pointed to.
    SetApplyMode(amDelete);
    const QVariant address = Links().FieldByName(kLinkAddress);
    // The address is handled while its link is still current, because AddressInUse leaves out the
    // current link and would otherwise leave out the wrong one. An address still in use stays, and
    // just the link goes.
    if (!IsNull(address) && !AddressInUse(address.toInt()) && Addresses().Locate(kAddressNumber, {address}))
        Addresses().Delete();
    Links().Delete();
}

// ---------------------------------------------------------------- saving

void TReservationAddress::ApplyUpdates()
{
    // Nothing was changed in a component left for its next use.
    if (FOpenDeferred || (!AddressOpen() && !LinksOpen()))
        return;
    if (ApplyMode() == amInsert) {
        // A new link refers to its address, so the addresses are written first, and the links are
        // not tried when that does not succeed.
        if (!AddressOpen() || Addresses().ExtApplyUpdates())
            if (LinksOpen())
                Links().ExtApplyUpdates();
        return;
    }
    // Outside insert mode the order is reversed, so that a link is gone before the address it
    // referred to is deleted. If the links are not written, the addresses are left pending.
    if (LinksOpen() && !Links().ExtApplyUpdates())
        return;
    if (!AddressOpen())
        return;
    try {
        Addresses().ExtApplyUpdates();
    } catch (const Exception& e) {
        // The error is raised again with the filter and the links added, because the original
        // message covers the address side alone. The original text comes last.
        QString text = QStringLiteral("Error saving AddressXTab! (Filtered: %1; Filter: %2)")
                           .arg(Links().Filtered() ? 1 : 0)
                           .arg(FFilterText);
        const int keep = Links().RecNo();
        for (Links().First(); !Links().Eof(); Links().Next())
            text += QStringLiteral("\rReferenceNumber: %1; GuestNumber: %2; AddressNumber: %3; AddressTypeNumber: %4;")
                        .arg(Links().FieldByName(kReference).toInt())
                        .arg(Links().FieldByName(kGuest).toInt())
                        .arg(Links().FieldByName(kLinkAddress).toInt())
                        .arg(Links().FieldByName(kType).toInt());
        // The listing walked through the links, so the cursor goes back to where it stood.
        Links().SetRecNo(keep);
        throw Failure(QStringLiteral("ApplyUpdates"), text + QLatin1Char('\r') + e.Message());
    }
}

void TReservationAddress::ApplyUpdatesCreateNameList()
{
    // Addresses go before links here whatever the apply mode, and the links are tried whatever the
    // first call returned.
    if (AddressOpen())
        Addresses().ExtApplyUpdates();
    if (LinksOpen())
        Links().ExtApplyUpdates();
}

void TReservationAddress::CancelUpdates()
{
    if (AddressOpen())
        Addresses().CancelUpdates();
    if (LinksOpen())
        Links().CancelUpdates();
    // Cancelling can take away the current row on either side, so the two clients are brought
    // together again.
    FollowLink();
}

// ---------------------------------------------------------------- moving and filtering

bool TReservationAddress::Filtered() const
{
    return LinksOpen() && Links().Filtered();
}

void TReservationAddress::SetFiltered(bool AValue)
{
    if (!FLinks->HasClient())
        return;
    Links().SetFiltered(AValue);
    FollowLink();
}

void TReservationAddress::FilterSetAndEnable(const QString& AFilter, bool ALocateFirstRow)
{
    // The text is parsed and its fields are looked up before anything changes, so a filter that is
    // refused leaves the previous one in force.
    const std::vector<TFilterTerm> terms = ParseFilter(AFilter);
    QList<int> fields;
    for (const TFilterTerm& t : terms) {
        const int f = Links().FieldIndex(t.Field);
        if (f < 0)
            throw Failure(QStringLiteral("FilterSetAndEnable"), QStringLiteral("Field '%1' not found").arg(t.Field));
        fields << f;
    }
    FFilterText = AFilter;
    // The dataset keeps this function and runs it after the call has ended, so it holds copies of
    // the terms and field positions. A row passes when all terms hold.
    TTDataSet::FilterSetAndEnable(
        Links(),
        [terms, fields](const QVariantList& values) {
            for (size_t i = 0; i < terms.size(); ++i)
                if (!Holds(values.value(fields.at(int(i))), terms[i]))
                    return false;
            return true;
        },
        ALocateFirstRow);
    FollowLink();
}

bool TReservationAddress::GotoGuest(int AGuestNumber)
{
    if (!LinksOpen())
        return false;
    const bool found = Links().Locate(kGuest, {AGuestNumber});
    FollowLink();
    return found;
}

bool TReservationAddress::GotoFirstAddress(TAddressType AType, int AGuestNumber)
{
    const QString text = QStringLiteral("%1=%2").arg(kGuest).arg(AGuestNumber);
    if (FLinks->HasClient()) {
        // Read before the filter is switched off, since the old state decides whether the filter
        // can be reused. A repeated call for the same guest just switches it on again; another
        // guest, say 3, sets GUESTNUMBER=3 anew. The filter stays on after the call, so First and
        // Next then move within that guest's links.
        const bool wasFiltered = Links().Filtered();
        Links().SetFiltered(false);
        if (!wasFiltered || FFilterText.compare(text, Qt::CaseInsensitive) != 0) {
            if (LinksOpen())
                FilterSetAndEnable(text, false);
        } else {
            Links().SetFiltered(true);
        }
    }
    if (!BothOpen())
        return false;
    // The search below looks for the type alone. Without the filter it could stop at the link of
    // another guest.
    if (!Links().Filtered())
        throw Failure(QStringLiteral("GotoFirstAddress"),
                      QStringLiteral("No filter set which is required as we might have more than one (sub)reservation "
                                     "in our dataset (%1)!")
                          .arg(Links().RecordCount()));
    const bool found = Links().Locate(kType, {int(AType)});
    FollowLink();
    return found;
}

int TReservationAddress::GetOtherGuestWithSameAddress(int AGuestNumber, int AAddressNumber)
{
    if (!LinksOpen())
        return -1;
    // The filter is borrowed for the search, for example ADDRESSNUMBER = 7 AND GUESTNUMBER <> 3,
    // and is off afterwards even if one was on before. The cursor may have moved as well, so a
    // caller that needs a certain guest must go there again. The result is -1 when nobody else has
    // the address.
    Links().SetFiltered(false);
    FilterSetAndEnable(
        QStringLiteral("%1 = %2 AND %3 <> %4").arg(kLinkAddress).arg(AAddressNumber).arg(kGuest).arg(AGuestNumber),
        true);
    const int other = Links().IsEmpty() ? -1 : Links().FieldByName(kGuest).toInt();
    Links().SetFiltered(false);
    FollowLink();
    return other;
}

// ---------------------------------------------------------------- values of the current address

QVariant TReservationAddress::Value(const QString& AField) const
{
    // The value getters below rest on this: with no current row it gives a null, which they turn
    // into an empty text, 0 or false. A row being inserted counts as a current row.
    if (!AddressOpen() || (Addresses().IsEmpty() && Addresses().State() != dsInsert))
        return QVariant();
    return Addresses().FieldByName(AField);
}

QString TReservationAddress::Text(const QString& AField) const
{
    const QVariant v = Value(AField);
    return IsNull(v) ? QString() : v.toString();
}

int TReservationAddress::Number(const QString& AField) const
{
    const QVariant v = Value(AField);
    return IsNull(v) ? 0 : v.toInt();
}

bool TReservationAddress::Flag(const QString& AField) const
{
    const QVariant v = Value(AField);
    return !IsNull(v) && v.toBool();
}

TCurrency TReservationAddress::Money(const QString& AField) const
{
    return IsNull(Value(AField)) ? TCurrency() : FAddress->GetAsCurrency(AField);
}

QDateTime TReservationAddress::DateOfBirth() const
{
    const QVariant v = Value(QStringLiteral("DateOfBirth"));
    return IsNull(v) ? QDateTime() : v.toDateTime();
}

void TReservationAddress::SetEditing(const QString& AField, const QVariant& AValue)
{
    // A value set outside an edit or insert is dropped without notice, so Edit or Insert must come
    // first.
    if (AddressEditing())
        Addresses().SetFieldByName(AField, AValue);
}

void TReservationAddress::SetEditingMoney(const QString& AField, const TCurrency& AValue)
{
    SetEditing(AField, QVariant::fromValue(AValue));
}

void TReservationAddress::SetOpen(const QString& AField, const QVariant& AValue)
{
    // Unlike SetEditing, this asks only for an open client and leaves it to the dataset whether
    // the row can take a value.
    if (AddressOpen())
        Addresses().SetFieldByName(AField, AValue);
}

void TReservationAddress::SetOpenPositive(const QString& AField, int AValue)
{
    // Numbers below 1 mean no value and are stored as null, so 0 becomes null and 14 stays 14.
    SetOpen(AField, AValue < 1 ? QVariant() : QVariant(AValue));
}

void TReservationAddress::SetCustomerLink(int AV)
{
    SetEditing(kLink, AV < 1 ? QVariant() : QVariant(AV));
}

void TReservationAddress::SetMemberCardNumber(const QString& AV)
{
    SetOpen(QStringLiteral("MemberCardNumber"), AV.isEmpty() ? QVariant() : QVariant(AV));
}

QString TReservationAddress::AttentionName() const
{
    const QString name = Text(QStringLiteral("ATTENTIONNAME"));
    const int comma = name.indexOf(QLatin1Char(','));
    // "Berg, Anna" is given as "Anna Berg" when the switch is on. The name is split at its first
    // comma, and without one it is returned as stored.
    if (!SwitchFirstLastAttentionName || comma < 0)
        return name;
    return name.mid(comma + 1).trimmed() + QLatin1Char(' ') + name.left(comma).trimmed();
}

int TReservationAddress::AddressNumber() const
{
    return Number(kAddressNumber);
}

int TReservationAddress::ReferenceNumber() const
{
    // While closed, the number last searched for is the answer; once open, it is that of the
    // current link, or 0 without one. GuestNumber works the same way.
    if (!LinksOpen())
        return FReferenceNumber;
    return Links().IsEmpty() ? 0 : Links().FieldByName(kReference).toInt();
}

int TReservationAddress::GuestNumber() const
{
    if (!LinksOpen())
        return FGuestNumber;
    return Links().IsEmpty() ? 0 : Links().FieldByName(kGuest).toInt();
}

TAddressType TReservationAddress::AddressType() const
{
    // The type is read from the link, because one address can be linked under different types. The
    // guest type stands in when there is no current link.
    if (!AddressOpen() || !LinksOpen() || Links().IsEmpty())
        return atGuest;
    return TAddressType(Links().FieldByName(kType).toInt());
}

TDataSetState TReservationAddress::DSState() const
{
    return FAddress->HasClient() ? Addresses().State() : dsInactive;
}

QString TReservationAddress::FullName(const QString& AFormat) const
{
    return TString::FormatFullName(AFormat, FirstName(), LastName(), QString());
}

int TReservationAddress::FolioCount() const
{
    return TFolioStoreService::Get()->FolioCount(XState(), 0, -1, AddressNumber(), false);
}

// ---------------------------------------------------------------- copies

void TReservationAddress::GetAddress(TAddressInfo& AA)
{
    // Copies the fields that SetAddress writes back, so a field added to one belongs in the other
    // too. The type is the exception: it comes from the link and is not written back.
    AA.AddressType = AddressType();
    AA.Title = Title();
    AA.Initial = Initial();
    AA.FirstName = FirstName();
    AA.LastName = LastName();
    AA.Address1 = Address1();
    AA.Address2 = Address2();
    AA.Address3 = Address3();
    AA.CountryCode = CountryCode();
    AA.CountryNumber = CountryNumber();
    AA.ZipCode = ZipCode();
    AA.City = City();
    AA.Phone = Phone();
    AA.Cell = Cell();
    AA.Fax = Fax();
    AA.EMail = EMail();
    AA.AttentionName = AttentionName();
    AA.ProvisionType = ProvisionType();
    AA.ProvisionRate = ProvisionRate();
    AA.DiscountRate = AllDiscountRate();
    AA.PhoneDiscountRate = PhoneDiscountRate();
    AA.RoomDiscountRate = RoomDiscountRate();
    AA.MeetingDiscountRate = MeetingDiscountRate();
    AA.HallDiscountRate = HallDiscountRate();
    AA.PayTvDiscountRate = PayTvDiscountRate();
    AA.BuyersOrderID = BuyersOrderID();
    AA.BuyersAccount = BuyersAccount();
    AA.CustomerLink = CustomerLink();
    AA.ContactPersonNumber = ContactPersonCustomerNumber();
}

void TReservationAddress::SetAddress(const TAddressInfo& AA)
{
    if (!AddressEditing())
        return;
    SetTitle(AA.Title);
    SetInitial(AA.Initial);
    SetFirstName(AA.FirstName);
    SetLastName(AA.LastName);
    SetAddress1(AA.Address1);
    SetAddress2(AA.Address2);
    SetAddress3(AA.Address3);
    SetCountryCode(AA.CountryCode);
    SetCountryNumber(AA.CountryNumber);
    SetZipCode(AA.ZipCode);
    SetCity(AA.City);
    SetPhone(AA.Phone);
    SetCell(AA.Cell);
    SetFax(AA.Fax);
    SetEMail(AA.EMail);
    SetAttentionName(AA.AttentionName);
    SetProvisionType(AA.ProvisionType);
    SetProvisionRate(AA.ProvisionRate);
    SetAllDiscountRate(AA.DiscountRate);
    SetPhoneDiscountRate(AA.PhoneDiscountRate);
    SetRoomDiscountRate(AA.RoomDiscountRate);
    SetMeetingDiscountRate(AA.MeetingDiscountRate);
    SetHallDiscountRate(AA.HallDiscountRate);
    SetPayTvDiscountRate(AA.PayTvDiscountRate);
    SetBuyersOrderID(AA.BuyersOrderID);
    SetBuyersAccount(AA.BuyersAccount);
    SetCustomerLink(AA.CustomerLink);
    SetContactPersonCustomerNumber(AA.ContactPersonNumber);
}

TAddressInfo TReservationAddress::AddressInfo()
{
    TAddressInfo info;
    GetAddress(info);
    // Adds what GetAddress leaves out. CopyAddressToGuest uses GetAddress alone, so the payment
    // terms and the reminder setting are not carried over to the other guest.
    info.AddressNumber = AddressNumber();
    info.PaymentAfterMonth = PaymentAfterMonth();
    info.PaymentAfterDays = PaymentAfterDays();
    info.SendReminder = SendReminder();
    return info;
}

void TReservationAddress::SetAddressInfo(const TAddressInfo& AValue)
{
    // The address number in AValue is not written, so the row keeps its own identity. These fields
    // need an edit in progress, while the ones below are tried as soon as the client is open.
    SetAddress(AValue);
    if (!AddressOpen())
        return;
    SetPaymentAfterMonth(AValue.PaymentAfterMonth);
    SetPaymentAfterDays(AValue.PaymentAfterDays);
    SetSendReminder(AValue.SendReminder);
}

bool TReservationAddress::CopyAddressToGuest(int ACopyToGuestNumber)
{
    // Copying starts from a row at rest, so an unfinished edit is neither copied nor lost.
    if (!AddressOpen() || Addresses().State() != dsBrowse)
        return false;
    TAddressInfo info;
    // The values and the type are taken before Insert, which makes the new link and address row
    // the current ones.
    GetAddress(info);
    const TAddressType type = AddressType();
    // A copy that fails half-way leaves nothing pending: both clients go back to
    // where they were, so the next apply writes no half-made address.
    const TRowSet::TSnapshot addresses = Addresses().Snapshot();
    const TRowSet::TSnapshot links = LinksOpen() ? Links().Snapshot() : TRowSet::TSnapshot();
    try {
        SetApplyMode(amInsert);
        // Insert draws a new number, so the guest gets an address of its own, and later changes to
        // one do not show in the other.
        Insert(ACopyToGuestNumber, type);
        SetAddress(info);
        Post();
        return true;
    } catch (const std::exception&) {
        // The open edit is ended before the snapshots are put back. The links matter as much as
        // the addresses, because Insert has already posted the new link by the time the address is
        // filled in.
        Cancel();
        Addresses().Restore(addresses);
        if (LinksOpen())
            Links().Restore(links);
        FollowLink();
        return false;
    }
}

// ---------------------------------------------------------------- customer and contact person

TCustomerFX* TReservationAddress::LinkedCustomer(std::unique_ptr<TCustomerFX>& ACustomer, bool& AReload,
                                                 const QString& AField)
{
    if (!ACustomer)
        ACustomer = std::make_unique<TCustomerFX>(XState());
    // The object is made once and reloaded only when the flag says that the current link may have
    // changed. Without a customer number it is returned closed, not as null, so callers have to
    // test whether it is active.
    if (AReload) {
        ACustomer->Close();
        const int number = Number(AField);
        if (number > 0) {
            ACustomer->Reset();
            ACustomer->Properties().SetCustomerNumber(number);
            ACustomer->Open();
        }
        AReload = false;
    }
    return ACustomer.get();
}

TCustomerFX* TReservationAddress::Customer()
{
    return LinkedCustomer(FCustomer, FReloadCustomer, kLink);
}

TCustomerFX* TReservationAddress::ContactPerson()
{
    return LinkedCustomer(FContactPerson, FReloadContactPerson, kContactPerson);
}

void TReservationAddress::AssignCustomer(TCustomerFX* AValue, std::unique_ptr<TCustomerFX>& ACustomer,
                                         const QString& AField)
{
    const bool open = AValue && AValue->Active();
    // The number is read before the component's own object is closed below, so passing in the very
    // object that Customer() or ContactPerson() returned works too.
    const int number = open ? AValue->Properties().CustomerNumber() : 0;
    // The number reaches the address row only during an edit or insert; without a customer the
    // field becomes null.
    if (AddressEditing())
        Addresses().SetFieldByName(AField, number > 0 ? QVariant(number) : QVariant());
    if (!open)
        return;
    if (!ACustomer)
        ACustomer = std::make_unique<TCustomerFX>(XState());
    // The customer is opened again by number in the component's own object. AValue itself is not
    // kept and stays with the caller.
    ACustomer->Close();
    ACustomer->Reset();
    ACustomer->Properties().SetCustomerNumber(number);
    ACustomer->Open();
}

void TReservationAddress::SetCustomer(TCustomerFX* AValue)
{
    AssignCustomer(AValue, FCustomer, kLink);
    // Writing the field moves no link, and an open customer has just been loaded, so the next
    // Customer() call need not read it again.
    FReloadCustomer = false;
}

void TReservationAddress::SetContactPerson(TCustomerFX* AValue)
{
    AssignCustomer(AValue, FContactPerson, kContactPerson);
    FReloadContactPerson = false;
}

} // namespace vendrix
