/*
 * Keeps a head dataset, its persons and a second copy of the persons in step behind one dataset
 * protocol. Opening reads the head first, because its hotel number is then handed to the persons;
 * ApplyUpdates writes the parts in a fixed order and reads everything again. Field getters and
 * setters go through HeadValue and SetHeadValue, which turn a closed or unedited head into a
 * default or a no-op instead of an error. For the history, InitHistory must run before the Update
 * methods, which compare the edited rows with the copy.
 */
#include "reservations/model/MainReservation.h"

#include "core/StringTokens.h"
#include "data/DataLog.h"
#include "data/DbError.h"
#include "data/sets/BasicClient.h"
#include "numbers/IdentityFX.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/model/ChangeRateReason.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QLocale>
#include <algorithm>

namespace vendrix {

namespace {

const QString kReference = QStringLiteral("REFERENCENUMBER");
const QString kHotel = QStringLiteral("HOTELNUMBER");

// HeadValue returns an invalid variant for a closed or empty head, so this test treats that case
// and a database null alike.
bool IsNullValue(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

// Gives the shortest text that reads back as the same double, so 12.50 becomes "12.5". AddHistory
// compares these texts, so equal amounts must always be written the same way.
QString AmountText(const TCurrency& AValue)
{
    return QString::number(AValue.ToDouble(), 'g', QLocale::FloatingPointShortest);
}

} // namespace

TMainReservation::TMainReservation(TDbState* AState)
    : FMain(std::make_unique<TReservationMainFX>(AState)), FGuest(std::make_unique<TReservationPerson>(AState)),
      FGuestHistory(std::make_unique<TReservationPerson>(AState))
{
    SetSearchHotelNumber(-1);
}

TMainReservation::~TMainReservation()
{
    FGuestHistory.reset();
    FGuest.reset();
    FMain.reset();
}

// ---------------------------------------------------------------- the head

TBasicClient& TMainReservation::Head() const
{
    return FMain->Client();
}

bool TMainReservation::HeadOpen() const
{
    return Head().Active();
}

bool TMainReservation::HeadEditing() const
{
    return HeadOpen() && (Head().State() == dsEdit || Head().State() == dsInsert);
}

// A row being inserted is readable too, even if the dataset still reports itself empty. Without a
// row the result is an invalid variant, which converts to 0 or an empty string.
QVariant TMainReservation::HeadValue(const QString& AField) const
{
    return HeadOpen() && (!Head().IsEmpty() || Head().State() == dsInsert) ? Head().FieldByName(AField) : QVariant();
}

// AClosed answers only for a closed head. An open head whose field is null, or which has no row,
// gives 0 instead, whatever AClosed is.
int TMainReservation::HeadInt(const QString& AField, int AClosed) const
{
    const QVariant value = HeadValue(AField);
    return HeadOpen() ? value.toInt() : AClosed;
}

// A value set outside edit or insert state is dropped silently, so callers must call Edit or
// Insert first.
void TMainReservation::SetHeadValue(const QString& AField, const QVariant& AValue)
{
    if (HeadEditing())
        Head().SetFieldByName(AField, AValue);
}

// Stores 0 as null, so that a link field holds no number that refers to nothing; HeadInt turns the
// null back into 0 on reading.
void TMainReservation::SetHeadNullFor0(const QString& AField, int AValue)
{
    SetHeadValue(AField, AValue == 0 ? QVariant() : QVariant(AValue));
}

// ---------------------------------------------------------------- the dataset protocol

TDbState* TMainReservation::XState() const
{
    return FMain->State();
}

void TMainReservation::SetXState(TDbState* AValue)
{
    if (HeadOpen())
        return;
    // Head, persons and history copy must share one state, or the row lock and the later writes
    // would belong to different units of work.
    FMain->SetState(AValue);
    FGuest->SetXState(AValue);
    FGuestHistory->SetXState(AValue);
}

bool TMainReservation::Modified() const
{
    return HeadOpen() && Head().ChangeCount() > 0;
}

bool TMainReservation::IsBOF() const
{
    return !HeadOpen() || Head().Bof();
}

bool TMainReservation::IsEOF() const
{
    return !HeadOpen() || Head().Eof();
}

bool TMainReservation::Active() const
{
    return HeadOpen();
}

int TMainReservation::Count() const
{
    return HeadOpen() ? Head().RecordCount() : 0;
}

void TMainReservation::First()
{
    if (HeadOpen())
        Head().First();
}

void TMainReservation::Prior()
{
    if (HeadOpen())
        Head().Prior();
}

void TMainReservation::Next()
{
    if (HeadOpen())
        Head().Next();
}

void TMainReservation::Last()
{
    if (HeadOpen())
        Head().Last();
}

TDataSetState TMainReservation::DSState() const
{
    return Head().State();
}

bool TMainReservation::OpenHead()
{
    Head().Close();
    FMain->Reset();
    // Without a positive reference there is no row to lock, as when the object is opened just to
    // insert a new reservation; that read goes without a lock.
    const bool locked = FRowLocked && FSearchReferenceNumber > 0;
    FMain->SetTableHintSet(locked ? TSQLTableHintSet{sthRowLock} : TSQLTableHintSet{sthNoLock});
    // A read that waited in vain for the lock leaves the unit of work usable.
    FMain->Recoverable = locked;
    FMain->Properties().SetREFERENCENUMBER(FSearchReferenceNumber);
    try {
        Head().Open();
    } catch (const EDbError& e) {
        // Only a lock time-out on a locked read becomes a false result. Every other error, and any
        // error of an unlocked read, is thrown on.
        if (!locked || TBaseQuery::GetSQLErrorCode(XState(), e) != secLockTimeOut)
            throw;
        Head().Close();
        DataLogWarning(ClassName() + QStringLiteral(".Open"),
                       QStringLiteral("Reservation %1 is locked by another user").arg(FSearchReferenceNumber));
        return false;
    }
    // The row's hotel replaces the remembered one, and LoadPersons passes it on. With no row
    // found, the remembered hotel stays and Insert uses it for the new reservation.
    if (!Head().IsEmpty()) {
        const QVariant hotel = Head().FieldByName(kHotel);
        FHotelNumber = IsNullValue(hotel) ? -1 : hotel.toInt();
    }
    return true;
}

// Must follow OpenHead, which settles FHotelNumber. Pending changes of the given persons are
// written before the set is closed for the new search. A negative AGuestNumber leaves the set's
// guest search as it was.
void TMainReservation::LoadPersons(TReservationPerson& APersons, int AGuestNumber, bool AAfterWrite)
{
    if (APersons.UpdatesPending())
        APersons.ApplyUpdates();
    APersons.Close();
    APersons.SetHotelNumber(FHotelNumber);
    APersons.SetSearchReferenceNumber(FSearchReferenceNumber);
    if (AGuestNumber >= 0)
        APersons.SetSearchGuestNumber(AGuestNumber);
    if (AAfterWrite)
        APersons.OpenAfterWrite();
    else
        APersons.Open();
}

void TMainReservation::SetActive(bool AValue)
{
    if (!AValue) {
        if (!HeadOpen())
            return;
        Head().Close();
        if (FGuest->UpdatesPending())
            FGuest->ApplyUpdates();
        FGuest->Close();
        return;
    }
    if (HeadOpen())
        return;
    // On a lock time-out the persons aren't loaded and no exception is thrown. A caller has to
    // check Active() or set OnRecordLock to notice it.
    if (!OpenHead()) {
        if (OnRecordLock)
            OnRecordLock(this);
        return;
    }
    LoadPersons(*FGuest, FSearchGuestNumber);
}

void TMainReservation::Insert()
{
    if (!HeadOpen() || Head().State() == dsInsert)
        return;
    Head().Append();
    // The number is put into the head row and the persons' search, but not into
    // FSearchReferenceNumber. That follows only when ApplyUpdates reads the reference from the row
    // and passes it to Reload.
    const int reference = TIdentityFX::GetNext(idtReservation, 1, FHotelNumber, -1, QDateTime(), nullptr);
    Head().SetFieldByName(kReference, reference);
    Head().SetFieldByName(kHotel, FHotelNumber);
    // The persons are closed before their search values change, then opened on the new reference,
    // so persons of the reservation shown before don't stay in the set.
    FGuest->Close();
    FGuest->SetHotelNumber(FHotelNumber);
    FGuest->SetSearchReferenceNumber(reference);
    FGuest->Open();
}

void TMainReservation::Edit()
{
    if (HeadOpen() && !Head().IsEmpty() && Head().State() == dsBrowse)
        Head().Edit();
}

void TMainReservation::Browse()
{
    if (HeadOpen())
        FGuest->Browse();
}

void TMainReservation::Post()
{
    FGuest->Post();
    if (HeadEditing())
        Head().Post();
}

void TMainReservation::Cancel()
{
    // A reservation still being inserted has no earlier person row to go back to, so the person is
    // removed; otherwise only its edit is undone. This has to be decided before the head's Cancel
    // below, which ends the insert state being tested.
    if (HeadOpen() && Head().State() == dsInsert)
        FGuest->Delete();
    else
        FGuest->Cancel();
    if (HeadEditing())
        Head().Cancel();
}

void TMainReservation::Delete()
{
    // The loop has no step of its own: it relies on each Delete taking a row off until Count is 0.
    // The persons go before the head they belong to.
    for (FGuest->First(); FGuest->Count() > 0;)
        FGuest->Delete();
    if (HeadOpen() && !Head().IsEmpty())
        Head().Delete();
}

bool TMainReservation::UpdatesPending() const
{
    return HeadOpen() && Head().UpdatesPending();
}

// Ends with the object searching for AReferenceNumber, so a newly inserted reservation is found by
// its own number. If the lock isn't had, the head stays closed and the persons aren't loaded
// again.
void TMainReservation::Reload(int AReferenceNumber)
{
    Head().Close();
    // The field is set directly, without SetSearchReferenceNumber, because the head is already
    // closed and OpenHead reads the field next.
    FSearchReferenceNumber = AReferenceNumber;
    if (OpenHead())
        LoadPersons(*FGuest, FSearchGuestNumber, true);
    else if (OnRecordLock)
        OnRecordLock(this);
}

void TMainReservation::ApplyUpdates()
{
    // Taken before any write, because the Reload at the end needs it to find the same reservation
    // again.
    const int reference = HeadOpen() && !Head().IsEmpty() ? Head().FieldByName(kReference).toInt() : 0;
    if (UpdatesPending()) {
        // Checked before the first write, so a head without a number stops the call with nothing
        // written by it.
        if (reference == 0)
            throw Exception(ClassName() + QStringLiteral(".ApplyUpdates: No ReferenceNumber was given!"));
        Head().ExtApplyUpdates();
    }
    if (FGuest->HasRoomLine() && FGuest->RoomLine().UpdatesPending())
        FGuest->RoomLine().ApplyUpdates();
    // Hall lines are written also when they are only Modified, not just when updates are pending,
    // unlike the room lines above.
    for (TConfRoomBookingLine* halls : FGuest->ConfRoomLinesMade())
        if (halls->UpdatesPending() || halls->Modified())
            halls->ApplyUpdates();
    if (FGuest->Address().UpdatesPending())
        FGuest->Address().ApplyUpdates();
    if (FGuest->UpdatesPending())
        FGuest->ApplyUpdates();
    // Values the database set are read back, and the head under its lock again.
    if (HeadOpen())
        Reload(reference);
}

void TMainReservation::CancelUpdates()
{
    FGuest->CancelUpdates();
    if (HeadOpen() && Head().UpdatesPending())
        Head().CancelUpdates();
}

// ---------------------------------------------------------------- search

void TMainReservation::SetSearchReferenceNumber(int AValue)
{
    if (!HeadOpen())
        FSearchReferenceNumber = AValue;
}

void TMainReservation::SetSearchGuestNumber(int AValue)
{
    if (!HeadOpen())
        FSearchGuestNumber = AValue;
}

void TMainReservation::SetSearchHotelNumber(int AValue)
{
    // Unlike the reference and guest searches, this is taken while open as well, and goes to both
    // person sets at once so that they keep the same hotel search.
    FSearchHotelNumber = AValue;
    FGuest->SetSearchHotelNumber(AValue);
    FGuestHistory->SetSearchHotelNumber(AValue);
}

// ---------------------------------------------------------------- the head's fields

int TMainReservation::ReferenceNumber() const
{
    return HeadInt(kReference);
}

void TMainReservation::SetReferenceNumber(int AValue)
{
    // The persons get the new number only together with the head; changing one alone would part
    // them from their reservation.
    if (!HeadEditing())
        return;
    Head().SetFieldByName(kReference, AValue);
    FGuest->SetReferenceNumber(AValue);
}

int TMainReservation::HotelNumber() const
{
    if (!HeadOpen())
        return FHotelNumber;
    const QVariant hotel = HeadValue(kHotel);
    return IsNullValue(hotel) ? -1 : hotel.toInt();
}

// What happens depends on the head. While editing, the value goes into the row, a negative one as
// null, and FHotelNumber stays. While open but not editing, it is only remembered. While closed,
// the persons are also closed and given the hotel, ready for the next opening.
void TMainReservation::SetHotelNumber(int AValue)
{
    if (HeadEditing()) {
        Head().SetFieldByName(kHotel, AValue < 0 ? QVariant() : QVariant(AValue));
        return;
    }
    FHotelNumber = AValue;
    if (HeadOpen())
        return;
    FGuest->Close();
    FGuest->SetHotelNumber(AValue);
}

int TMainReservation::HotelCustomerNumber() const
{
    if (IsNullValue(HeadValue(kHotel)))
        return 0;
    return HeadInt(QStringLiteral("FkCustomerHotel"));
}

int TMainReservation::AutoConfirmed() const
{
    // A closed head answers with the default from the hotel settings, as 1 or 0, for the hotel
    // customer of the signed-in user, or for 0 when nobody is signed in.
    if (!HeadOpen()) {
        TLoginSMX* login = GetLoginSMX();
        const int hotel = login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
        return THotelSetupTX::SettingBool(hsAutoConfirmationDefaultValue, hotel) ? 1 : 0;
    }
    return HeadInt(QStringLiteral("AutoConfirmed"));
}

void TMainReservation::SetAutoConfirmed(int AValue)
{
    SetHeadValue(QStringLiteral("AutoConfirmed"), AValue);
}

TReservationType TMainReservation::ReservationType() const
{
    // rtNone stands for a closed head only; an open head with a null type gives the type whose
    // number is 0.
    return TReservationType(HeadInt(QStringLiteral("ReservationType"), int(rtNone)));
}

void TMainReservation::SetReservationType(TReservationType AValue)
{
    SetHeadValue(QStringLiteral("ReservationType"), int(AValue));
}

int TMainReservation::AllotmentNumber() const
{
    return HeadInt(QStringLiteral("AllotmentNumber"));
}

void TMainReservation::SetAllotmentNumber(int AValue)
{
    SetHeadNullFor0(QStringLiteral("AllotmentNumber"), AValue);
}

int TMainReservation::CancellationNumber() const
{
    return HeadInt(QStringLiteral("CancellationNumber"));
}

void TMainReservation::SetCancellationNumber(int AValue)
{
    SetHeadNullFor0(QStringLiteral("CancellationNumber"), AValue);
}

int TMainReservation::StaffID() const
{
    return HeadInt(QStringLiteral("StaffID"));
}

void TMainReservation::SetStaffID(int AValue)
{
    SetHeadNullFor0(QStringLiteral("StaffID"), AValue);
}

int TMainReservation::ProjectCode() const
{
    return HeadInt(QStringLiteral("FK_ProjectCode"));
}

void TMainReservation::SetProjectCode(int AValue)
{
    SetHeadNullFor0(QStringLiteral("FK_ProjectCode"), AValue);
}

QString TMainReservation::ChannelInformation() const
{
    return HeadValue(QStringLiteral("ChannelInformation")).toString();
}

QString TMainReservation::PrimarySource() const
{
    return HeadValue(QStringLiteral("PrimarySource")).toString();
}

QString TMainReservation::SecondarySource() const
{
    return HeadValue(QStringLiteral("SecondarySource")).toString();
}

// ---------------------------------------------------------------- reads over the persons

bool TMainReservation::NameListCreated()
{
    if (!HeadOpen())
        return FNameListCreated;
    // Rows with guest number 0 are skipped, and the first other row settles the answer. Numbers 0,
    // 0, 3 stop at 3 and give true; a single 0 runs to the end and gives false. The walk moves the
    // current person, so the guest number is kept and gone back to.
    const int keep = FGuest->GuestNumber();
    FGuest->First();
    while (!FGuest->IsEOF() && FGuest->GuestNumber() == 0)
        FGuest->Next();
    FNameListCreated = !FGuest->IsEOF();
    FGuest->GotoGuest(keep);
    return FNameListCreated;
}

bool TMainReservation::RoomNamelistCreated()
{
    if (!FGuest->Active())
        return false;
    TRoomBookingLine& lines = FGuest->RoomLine();
    // The room lines are opened here if nobody has done so yet, and they stay open afterwards.
    if (!lines.Active()) {
        lines.SetSearchReferenceNumber(FSearchReferenceNumber);
        lines.SetSearchGuestNumber(-1);
        lines.Open();
    }
    if (!lines.Active())
        return false;
    TBasicClient& links = lines.qLineCrossTable().Client();
    bool head = false;
    bool persons = false;
    // A link with guest number 0 belongs to the head, any other to a person. Links 1 and 2 give
    // true, 0 and 2 give false, and no links at all give false.
    for (links.First(); !links.Eof(); links.Next())
        (links.FieldByName(QStringLiteral("GuestNumber")).toInt() == 0 ? head : persons) = true;
    // The lines are left on their first row; a caller that needs its earlier position must keep it
    // itself.
    lines.First();
    return !head && persons;
}

bool TMainReservation::IsArrangementEmpty() const
{
    return TReservationArrangements::Get()->CountForReservation(ReferenceNumber()) == 0;
}

int TMainReservation::GetSubResCountWithStatus(TReservationStatus AStatus)
{
    const int keep = FGuest->GuestNumber();
    int count = 0;
    // The row with guest number 0 isn't counted, so with three rows numbered 0, 1 and 2, all in
    // the status asked for, the result is 2.
    for (FGuest->First(); !FGuest->IsEOF(); FGuest->Next())
        count += FGuest->GuestNumber() > 0 && FGuest->Status() == AStatus ? 1 : 0;
    FGuest->GotoGuest(keep);
    return count;
}

void TMainReservation::SetGroupNameOnAllReservations(const QString& AGroupName)
{
    if (!FGuest->Active())
        return;
    // The place is kept as a bookmark, because the walk edits and posts every row and ends past
    // the last one.
    const QByteArray place = FGuest->GetBookmark();
    for (FGuest->First(); !FGuest->IsEOF(); FGuest->Next()) {
        FGuest->Edit();
        FGuest->SetGroupName(AGroupName);
        FGuest->SetSendState(rView);
        FGuest->Post();
    }
    FGuest->GotoBookmark(place);
    FGuest->Edit();
}

bool TMainReservation::IsReservationTypeInList(const QString& AResTypeCSV) const
{
    return TString::IsElementInCommalist(QString::number(int(ReservationType())), AResTypeCSV);
}

// ---------------------------------------------------------------- history

void TMainReservation::InitHistory()
{
    if (!FGuest->Active())
        return;
    // Call this before the changes are written: the copy is read at this moment and is what later
    // comparisons take as the old values. The allotment number is remembered for the same reason.
    LoadPersons(*FGuestHistory, FSearchGuestNumber);
    FProductHistoryList.clear();
    FPriceHistoryList.clear();
    FOldAllotmentNumber = AllotmentNumber();
}

// Only the values decide whether a record is a duplicate. If two rows both go from "100" to "120"
// for different reasons, the first record and its reasons stay and the second is dropped.
void TMainReservation::AddHistory(QList<THistoryRecord>& AList, const THistoryRecord& ARecord)
{
    const auto samePair = [&](const THistoryRecord& AR) {
        return AR.OldValue == ARecord.OldValue && AR.NewValue == ARecord.NewValue;
    };
    if (std::any_of(AList.begin(), AList.end(), samePair))
        return;
    AList.append(ARecord);
    // The values are sorted as text, not as numbers, so "100" comes before "90".
    std::stable_sort(AList.begin(), AList.end(), [](const THistoryRecord& AL, const THistoryRecord& AR) {
        return AL.OldValue != AR.OldValue ? AL.OldValue < AR.OldValue : AL.NewValue < AR.NewValue;
    });
}

// Product and price are judged separately. If product 3 at 100 becomes product 5 at 120 with the
// same stay and guests, the product list gets "3" to "5" and the price list "100" to "120" with
// the change-rate reason.
void TMainReservation::CompareRow(TBaseReservationPerson& ACurrent, TBaseReservationPerson& AStored)
{
    const int product = ACurrent.ProductNumber();
    const TCurrency total = ACurrent.TotalPrice();
    const int storedProduct = AStored.ProductNumber();
    if (product != storedProduct && product > 0)
        AddHistory(FProductHistoryList, {QString::number(storedProduct), QString::number(product), QString()});
    // An unchanged total, or a new one that isn't above an empty amount, adds no price record,
    // even when the product changed.
    if (total == AStored.TotalPrice() || total <= TCurrency())
        return;
    QStringList reasons;
    if (product != storedProduct)
        reasons << ChangeRateReasonText(crrPMSChangeRate);
    if (ACurrent.Arrival() != AStored.Arrival() || ACurrent.Departure() != AStored.Departure())
        reasons << ChangeRateReasonText(crrStayChange);
    // Only the sum counts: two adults and one child becoming one adult and two children is 3 both
    // times and gives no guest reason.
    const auto guests = [](const TBaseReservationPerson& AP) { return AP.Adults() + AP.Children1() + AP.Children2(); };
    if (guests(ACurrent) != guests(AStored))
        reasons << ChangeRateReasonText(crrPaxChange);
    // The user reason is the fallback for a price that moved while product, stay and guest count
    // all stayed the same.
    if (reasons.isEmpty())
        reasons << ChangeRateReasonText(crrUserChange);
    AddHistory(FPriceHistoryList,
               {AmountText(AStored.TotalPrice()), AmountText(total), reasons.join(QStringLiteral("; "))});
}

// Rows are matched by guest number, not by position. The lists aren't emptied here, so a second
// call adds to them: 100 to 120 and later 100 to 130 leaves both pairs until InitHistory runs
// again.
void TMainReservation::UpdateHistory()
{
    if (!FGuest->Active())
        return;
    const QByteArray place = FGuest->GetBookmark();
    try {
        for (FGuest->First(); !FGuest->IsEOF(); FGuest->Next()) {
            // A person without a stored row counts as a change from product "0" and gets no price
            // record. Persons that were removed don't show up, since the walk covers the current
            // rows.
            if (FGuestHistory->GotoGuest(FGuest->GuestNumber()))
                CompareRow(*FGuest, *FGuestHistory);
            else if (FGuest->ProductNumber() > 0)
                AddHistory(FProductHistoryList, {QStringLiteral("0"), QString::number(FGuest->ProductNumber()), {}});
        }
    } catch (...) {
        // The current person is put back before the error goes on, so a failed comparison doesn't
        // leave the caller on another row.
        FGuest->GotoBookmark(place);
        throw;
    }
    FGuest->GotoBookmark(place);
}

// Does for room lines what UpdateHistory does for persons, into the same two lists. It does
// nothing unless the room lines are open and InitHistory has loaded the copy.
void TMainReservation::UpdateHistoryRoomlines()
{
    if (!FGuest->HasRoomLine() || !FGuest->RoomLine().Active() || !FGuestHistory->Active())
        return;
    TRoomBookingLine& lines = FGuest->RoomLine();
    TRoomBookingLine& stored = FGuestHistory->RoomLine();
    // The stored lines are read at the first comparison, not by InitHistory. That comparison must
    // come before changed lines are written, or the new values would be compared with themselves.
    if (!stored.Active()) {
        stored.SetSearchReferenceNumber(FSearchReferenceNumber);
        stored.SetSearchGuestNumber(-1);
        stored.Open();
    }
    const QByteArray place = lines.GetBookmark();
    try {
        for (lines.LineFirst(); !lines.LineEOF(); lines.LineNext()) {
            // Lines are matched by line number; one with no stored match is listed as a change
            // from product "0", if it has a product.
            if (stored.GotoScreenLineWhereXTabDeleted(lines.LineNumber()))
                CompareRow(lines, stored);
            else if (lines.ProductNumber() > 0)
                AddHistory(FProductHistoryList, {QStringLiteral("0"), QString::number(lines.ProductNumber()), {}});
        }
    } catch (...) {
        lines.GotoBookmark(place);
        throw;
    }
    lines.GotoBookmark(place);
}

} // namespace vendrix
