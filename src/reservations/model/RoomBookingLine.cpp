/*
 * Keeps room lines in memory as two client sets: the lines with their dates, prices and room, and
 * the links that tie a guest number to a line number. The links lead: walking them makes the lines
 * follow, and the scroll of a line marks the booked type, room and product lookups for a fresh
 * sync. Search values are set while closed, then SetActive, or the first use after OpenOnNextUse,
 * loads both sets. Most field setters take effect between Edit or Insert and Post, and
 * ApplyUpdates stores the two sets in an order that depends on the apply mode.
 */
#include "reservations/model/RoomBookingLine.h"

#include "data/DataLog.h"
#include "data/Observer.h"
#include "data/sets/BasicClient.h"
#include "numbers/IdentityFX.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationPeriods.h"
#include "reservations/codes/ReservationGroupFX.h"
#include "rooms/RoomFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/fx/BaseProductsFX.h"
#include "settings/HotelSetupTX.h"

#include <array>

namespace vendrix {

namespace {

const QString kLineNumber = QStringLiteral("LINENUMBER");
const QString kReference = QStringLiteral("ReferenceNumber");
const QString kGuest = QStringLiteral("GuestNumber");
const QString kScreenLine = QStringLiteral("ScreenLine");
const QString kLinkOrder = QStringLiteral("GuestAndLine");
const std::array<QString, 3> kGuestCounts{QStringLiteral("Adults"), QStringLiteral("Children1"),
                                          QStringLiteral("Children2")};

bool IsNullValue(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

bool Editing(const TBasicClient& AC)
{
    return AC.State() == dsEdit || AC.State() == dsInsert;
}

} // namespace

TRoomBookingLine::TRoomBookingLine(TDbState* AState)
    : FLinkSet(std::make_unique<TReservationRoomLineXTabFX>(AState)),
      FLineSet(std::make_unique<TReservationRoomLineFX>(AState)), FLinkObserver(std::make_unique<TqxObserver>()),
      FLineObserver(std::make_unique<TqxObserver>())
{
    FLinkObserver->OnUpdate = [this](TqxObserver*, int AMsg, void*) {
        if (AMsg == reAfterScroll)
            FollowLink();
    };
    FLineObserver->OnUpdate = [this](TqxObserver*, int AMsg, void*) {
        // Marking costs nothing by itself. A lookup is brought up to date when it is next asked
        // for, so a walk over many lines runs no lookup query per line.
        if (AMsg == reAfterScroll && LinesOpen()) {
            DoSyncBookedType = true;
            DoSyncProduct = true;
            DoSyncRoom = true;
        } else if (AMsg == reAfterPost) {
            // The recalculation hangs on the post and not on the single setters, so it works from
            // a complete row.
            RecalculateAfterPost();
        }
    };
    Links().EventSubject().Attach(FLinkObserver.get());
    Lines().EventSubject().Attach(FLineObserver.get());
}

TRoomBookingLine::~TRoomBookingLine()
{
    // The observers go before the sets they watch, and the lookups before the sets too. The
    // explicit order holds whatever the order in which the members are declared.
    FLinkObserver.reset();
    FLineObserver.reset();
    FBookedType.reset();
    FRoom.reset();
    FProduct.reset();
    FLineSet.reset();
    FLinkSet.reset();
}

// ---------------------------------------------------------------- the two sets

void TRoomBookingLine::OpenIfDeferred() const
{
    if (!FOpenDeferred)
        return;
    // Cleared before loading, because SetActive comes back through Lines and Links, and a flag
    // still set there would lead into this method again.
    FOpenDeferred = false;
    // Reading a deferred set is what loads it; no room booking line is made const.
    const_cast<TRoomBookingLine*>(this)->SetActive(true);
}

// Reaching the client loads a deferred set, so code that must not load has to test FOpenDeferred
// before it calls this or LinesOpen.
TBasicClient& TRoomBookingLine::Lines() const
{
    OpenIfDeferred();
    return FLineSet->Client();
}

TBasicClient& TRoomBookingLine::Links() const
{
    OpenIfDeferred();
    return FLinkSet->Client();
}

bool TRoomBookingLine::LinesOpen() const
{
    return Lines().Active();
}

bool TRoomBookingLine::LinksOpen() const
{
    return Links().Active();
}

bool TRoomBookingLine::LineEditing() const
{
    return LinesOpen() && Editing(Lines());
}

bool TRoomBookingLine::LinkEditing() const
{
    return LinksOpen() && Editing(Links());
}

// A row being inserted counts as a line although the set may still be empty, so the getters can
// read a new line before its post.
bool TRoomBookingLine::HasLine() const
{
    return LinesOpen() && (!Lines().IsEmpty() || Lines().State() == dsInsert);
}

bool TRoomBookingLine::HasLink() const
{
    return LinksOpen() && (!Links().IsEmpty() || Links().State() == dsInsert);
}

void TRoomBookingLine::FollowLink()
{
    // A line in edit is not left: the links may move on while the lines stay, and the two sets
    // then stand on different line numbers.
    if (!LinesOpen() || !LinksOpen() || Links().IsEmpty() || Editing(Lines()))
        return;
    const QVariant line = Links().FieldByName(kLineNumber);
    if (IsNullValue(line))
        return;
    if (!Lines().IsEmpty() && SameValue(Lines().FieldByName(kLineNumber), line))
        return;
    Lines().Locate(kLineNumber, {line});
}

// ---------------------------------------------------------------- the dataset protocol

TDbState* TRoomBookingLine::XState() const
{
    return FLinkSet->State();
}

void TRoomBookingLine::SetXState(TDbState* AValue)
{
    // The state is changed only while closed, so that loaded rows are not stored through another
    // state. A deferred set counts as active and keeps its state as well.
    if (Active())
        return;
    FLinkSet->SetState(AValue);
    FLineSet->SetState(AValue);
}

bool TRoomBookingLine::Modified() const
{
    // The deferred test comes first, as LinesOpen would load the rows. Changed links do not count
    // here; UpdatesPending looks at both sets.
    return !FOpenDeferred && LinesOpen() && Lines().ChangeCount() > 0;
}

bool TRoomBookingLine::UpdatesPending() const
{
    return !FOpenDeferred && ((LinesOpen() && Lines().UpdatesPending()) || (LinksOpen() && Links().UpdatesPending()));
}

bool TRoomBookingLine::IsBOF() const
{
    return !LinksOpen() || Links().Bof();
}

bool TRoomBookingLine::IsEOF() const
{
    return !LinksOpen() || Links().Eof();
}

bool TRoomBookingLine::Active() const
{
    return FOpenDeferred || (LinesOpen() && LinksOpen());
}

void TRoomBookingLine::OpenOnNextUse()
{
    // Down while the sets are closed, as Lines and Links would otherwise load the rows just to
    // close them. It goes up again last, when nothing here touches the sets any more.
    FOpenDeferred = false;
    Lines().SetFiltered(false);
    Links().SetFiltered(false);
    Lines().Close();
    Links().Close();
    FOpenDeferred = true;
}

void TRoomBookingLine::SetActive(bool AValue)
{
    FOpenDeferred = false;
    // Closing takes the lookups along, so a room meant as the search for the next load has to be
    // set after the close.
    if (!AValue) {
        if (FRoom)
            FRoom->Close();
        if (FBookedType)
            FBookedType->Close();
        if (FProduct)
            FProduct->Close();
        Lines().Close();
        Links().Close();
        return;
    }
    Lines().SetFiltered(false);
    Links().SetFiltered(false);
    Lines().Close();
    Links().Close();
    FLineSet->Reset();
    FLinkSet->Reset();
    const bool byRoom = FRoom && FRoom->Active() && !FRoom->Eof();
    if (FSearchReferenceNumber < 1 && FSearchLineNumber < 1 && !byRoom) {
        // Every line of every reservation is never what a caller means.
        DataLogWarning(ClassName() + QStringLiteral(".Open"), QStringLiteral("No reservation, line or room to load"));
        // The sets stay closed and nothing is raised; Active then tells the caller that nothing
        // was loaded.
        return;
    }
    if (FSearchReferenceNumber >= 1)
        FLineSet->SelectFromReservationNumber(FSearchReferenceNumber, FSearchGuestNumber);
    else if (FSearchLineNumber > 0)
        FLineSet->Properties().SetLINENUMBER(FSearchLineNumber);
    else
        FLineSet->Properties().SetRoomNumber(FRoom->Properties().RoomNumber());
    FLineSet->SelectBySearchHotelNumber(SearchHotelNumber());
    if (FSearchReferenceNumber > 0)
        FLinkSet->SelectByReservationNumber(FSearchReferenceNumber, FSearchGuestNumber);
    else if (FSearchLineNumber > 0)
        FLinkSet->Properties().SetLINENUMBER(FSearchLineNumber);
    FLinkSet->SelectBySearchHotelNumber(SearchHotelNumber());
    Lines().Open();
    Links().Open();
    // Without the arrival order of the set-up the links come by guest and line.
    if (THotelSetupTX::SettingInt(hsRoomLineSortOrder, 0) != 1) {
        if (!Links().IndexExists(kLinkOrder))
            Links().AddIndex(kLinkOrder, QStringLiteral("GuestNumber;LINENUMBER"));
        Links().SetIndexName(kLinkOrder);
    }
    // The lines need not open on the row the first link points at, so both sets are aligned before
    // anything is read.
    Links().First();
    FollowLink();
}

void TRoomBookingLine::First()
{
    if (LinksOpen()) {
        Links().First();
        FollowLink();
    }
}

void TRoomBookingLine::Prior()
{
    if (LinksOpen()) {
        Links().Prior();
        FollowLink();
    }
}

void TRoomBookingLine::Next()
{
    if (LinksOpen()) {
        Links().Next();
        FollowLink();
    }
}

void TRoomBookingLine::Last()
{
    if (LinksOpen()) {
        Links().Last();
        FollowLink();
    }
}

// Counts the links, so a line with two links counts twice here and once in LineRecordCount.
int TRoomBookingLine::RecordCount() const
{
    return LinksOpen() ? Links().RecordCount() : 0;
}

int TRoomBookingLine::LineRecordCount() const
{
    return LinesOpen() ? Lines().RecordCount() : 0;
}

bool TRoomBookingLine::LineBOF() const
{
    return !LinesOpen() || Lines().Bof();
}

bool TRoomBookingLine::LineEOF() const
{
    return !LinesOpen() || Lines().Eof();
}

void TRoomBookingLine::LineFirst()
{
    if (LinesOpen())
        Lines().First();
}

void TRoomBookingLine::LinePrior()
{
    if (LinesOpen())
        Lines().Prior();
}

void TRoomBookingLine::LineNext()
{
    if (LinesOpen())
        Lines().Next();
}

void TRoomBookingLine::LineLast()
{
    if (LinesOpen())
        Lines().Last();
}

TDataSetState TRoomBookingLine::DSState() const
{
    return Lines().State();
}

// Ignored while open or deferred, since the rows loaded or about to be loaded go by the value
// already set. The flag is tested first because LinesOpen would trigger the load.
void TRoomBookingLine::SetSearchReferenceNumber(int AValue)
{
    if (!FOpenDeferred && !LinesOpen())
        FSearchReferenceNumber = AValue;
}

void TRoomBookingLine::SetSearchLineNumber(int AValue)
{
    if (!FOpenDeferred && !LinesOpen())
        FSearchLineNumber = AValue;
}

// ---------------------------------------------------------------- inserting and editing

void TRoomBookingLine::Insert()
{
    if (!LinesOpen() || Lines().State() == dsInsert)
        return;
    int highest = 0;
    const int keep = Lines().RecNo();
    for (Lines().First(); !Lines().Eof(); Lines().Next())
        highest = std::max(highest, Lines().FieldByName(kScreenLine).toInt());
    if (keep >= 0)
        Lines().SetRecNo(keep);
    SetApplyMode(amInsert);
    // The number is drawn before either append, so a failure here leaves no half-made row. Link
    // and line get the same number, which is what joins them.
    const int line = TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime(), nullptr);
    Links().Append();
    Links().SetFieldByName(kReference, FSearchReferenceNumber);
    // Guest 0 is the head, so a new line belongs to the head until a guest is linked to it.
    Links().SetFieldByName(kGuest, 0);
    Links().SetFieldByName(kLineNumber, line);
    Lines().Append();
    Lines().SetFieldByName(kLineNumber, line);
    Lines().SetFieldByName(kScreenLine, highest + 1);
    if (THotelSetupTX::SettingBool(hsEnableReservationGroup, 0))
        SetLineNullFor0(QStringLiteral("FK_ReservationGroup"), TReservationGroupFX::GetDefault());
    // Comes after the line number is set, because the state list is kept by line number.
    SetSendState(rInsert);
}

void TRoomBookingLine::Edit()
{
    if (LinksOpen() && !Links().IsEmpty() && Links().State() == dsBrowse)
        Links().Edit();
    if (LinesOpen() && !Lines().IsEmpty() && Lines().State() == dsBrowse)
        Lines().Edit();
    // With no decimals in the set-up, amounts are made whole as soon as the line is opened for
    // edit. Price goes through SetPrice, so a real cut also marks the stay as changed.
    if (THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, 0) == 0) {
        const auto cut = [](const TCurrency& AV) { return TCurrency::TruncateDecimals(AV, 0); };
        // An amount the cut would leave as it stands is not set again: a whole
        // price or total that is there, a whole period amount other than a stored
        // 0 (which the cut stores as NULL).
        const auto changes = [this, &cut](const QString& AField, bool ANullFor0) {
            const QVariant held = LineValue(AField);
            const TCurrency value = TCurrency::VarToCurrencyDef(held, TCurrency());
            if (cut(value) != value)
                return true;
            // NULL is treated in two ways: a NULL Price or TotalPrice is set and becomes a stored
            // 0, while a NULL period amount stays NULL.
            return ANullFor0 ? !IsNullValue(held) && value == TCurrency() : IsNullValue(held);
        };
        if (changes(QStringLiteral("Price"), false))
            SetPrice(cut(Price()));
        for (int period = 1; period <= 4; ++period)
            if (changes(kPeriodFirstPrice(period), true))
                SetFirstPrice(period, cut(FirstPrice(period)));
        if (changes(QStringLiteral("TotalPrice"), false))
            SetTotalPrice(cut(TotalPrice()));
        for (int period = 1; period <= 4; ++period)
            if (changes(kPeriodTotalPrice(period), true))
                SetPeriodTotalPrice(period, cut(PeriodTotalPrice(period)));
    }
    // A line just inserted keeps rInsert and is not turned into an edit.
    if (SendState() == rView)
        SetSendState(rEdit);
}

void TRoomBookingLine::Post()
{
    // Missing guest counts become 0 before the line is posted, so the recalculation that follows
    // the post reads numbers and not NULL.
    if (LineEditing()) {
        for (const QString& guests : kGuestCounts)
            if (IsNullValue(Lines().FieldByName(guests)))
                Lines().SetFieldByName(guests, 0);
        Lines().Post();
    }
    if (LinkEditing())
        Links().Post();
}

void TRoomBookingLine::Cancel()
{
    if (!Active())
        return;
    if (Editing(Lines()))
        Lines().Cancel();
    if (Editing(Links()))
        Links().Cancel();
}

// ---------------------------------------------------------------- deleting

void TRoomBookingLine::Renumber(int AFromScreenLine)
{
    // The walk runs to the end, so the caller has to place the lines again. With place 2 removed
    // from 1, 2, 3 and 4, the 3 becomes 2 and the 4 becomes 3.
    for (Lines().First(); !Lines().Eof(); Lines().Next()) {
        const int screenLine = Lines().FieldByName(kScreenLine).toInt();
        if (screenLine <= AFromScreenLine)
            continue;
        Lines().Edit();
        Lines().SetFieldByName(kScreenLine, screenLine - 1);
        Lines().Post();
    }
}

void TRoomBookingLine::Delete()
{
    if (!Active() || Links().IsEmpty())
        return;
    // Place and line number are read before the deletes, as the sets stand on other rows
    // afterwards.
    const int screenLine = ScreenLine();
    const QVariant line = Links().FieldByName(kLineNumber);
    // The places are the head's: only a head line's removal moves the lines after it.
    const bool headLine = Links().FieldByName(kGuest).toInt() == 0;
    if (!IsNullValue(line) && line.toInt() > 0) {
        SetApplyMode(amDelete);
        // Each set is located by number before its delete, because the lines may not have followed
        // the link, for example during an edit.
        if (Lines().Locate(kLineNumber, {line}))
            Lines().Delete();
        if (Links().Locate(kLineNumber, {line}))
            Links().Delete();
    } else if (HasLine() && Lines().FieldByName(kLineNumber).toInt() > 0) {
        // The link has no usable number, so the line the set stands on is deleted. If that number
        // is NULL, ApplyUpdates removes the link later.
        SetApplyMode(amDelete);
        Lines().Delete();
    }
    if (headLine)
        Renumber(screenLine);
    First();
}

// ---------------------------------------------------------------- writing

void TRoomBookingLine::DeleteRowsWithoutLineNumber(TBasicClient& ARows)
{
    // The rows are read in place: walking them would have the lines follow every
    // link on the way. Only a row to delete is moved to.
    const int field = ARows.FieldIndex(kLineNumber);
    if (field < 0) {
        if (!ARows.IsEmpty())
            ARows.FieldByName(kLineNumber); // raises for the missing column
        return;
    }
    QList<int> bare;
    for (int row = 0; row < ARows.RecordCount(); ++row)
        if (IsNullValue(ARows.ValueInRow(row, field)))
            bare << row;
    if (bare.isEmpty())
        return;
    const int keep = ARows.RecNo();
    try {
        // From the bottom up, so the indexes still to come stay right: with rows 1 and 3 bare,
        // deleting 1 first would move 3 to 2.
        for (auto row = bare.crbegin(); row != bare.crend(); ++row) {
            ARows.SetRecNo(*row);
            ARows.Delete();
        }
    } catch (...) {
        if (keep >= 0 && keep < ARows.RecordCount())
            ARows.SetRecNo(keep);
        throw;
    }
    if (keep >= 0 && keep < ARows.RecordCount())
        ARows.SetRecNo(keep);
}

void TRoomBookingLine::ApplyUpdates()
{
    // Nothing was changed in lines left for their next use.
    if (FOpenDeferred || (!LinesOpen() && !LinksOpen()))
        return;
    // A row without a line number cannot be joined to the other set, so such rows are dropped
    // before anything is written.
    if (LinksOpen())
        DeleteRowsWithoutLineNumber(Links());
    if (LinesOpen())
        DeleteRowsWithoutLineNumber(Lines());
    // A line is stored before its links, and its links are removed before it.
    TBasicClient& first = ApplyMode() == amDelete ? Links() : Lines();
    TBasicClient& second = ApplyMode() == amDelete ? Lines() : Links();
    // A failure in the first set holds back the second, so no link is sent for a line that was not
    // stored, and no line is removed while its links remain.
    if (first.Active() && !first.ExtApplyUpdates())
        return;
    if (second.Active())
        second.ExtApplyUpdates();
}

void TRoomBookingLine::CancelUpdates()
{
    // Deferred sets hold no changes, and asking for them would load them for nothing.
    if (FOpenDeferred)
        return;
    if (LinesOpen())
        Lines().CancelUpdates();
    if (LinksOpen())
        Links().CancelUpdates();
}

QByteArray TRoomBookingLine::GetBookmark()
{
    return RowBookmark(Lines(), LinesOpen());
}

void TRoomBookingLine::GotoBookmark(const QByteArray& ASavePlace)
{
    GotoRowBookmark(Lines(), LinesOpen(), ASavePlace);
}

// ---------------------------------------------------------------- moving to a guest or line

bool TRoomBookingLine::GotoGuest(int AGuestNumber)
{
    // Finding the link is not enough: the lines must also stand on that link's number. A link
    // whose line was not loaded gives false, and so does another line held in edit.
    if (!LinksOpen() || !Links().Locate(kGuest, {AGuestNumber}))
        return false;
    FollowLink();
    return LinesOpen() && !Lines().IsEmpty()
           && SameValue(Lines().FieldByName(kLineNumber), Links().FieldByName(kLineNumber));
}

bool TRoomBookingLine::GotoScreenLine(int ALine)
{
    // ALine is matched with LINENUMBER, the number both sets share, and not with the ScreenLine
    // position.
    if (ALine < 1 || !LinksOpen() || !Links().Locate(kLineNumber, {ALine}))
        return false;
    FollowLink();
    return LinesOpen() && !Lines().IsEmpty() && Lines().FieldByName(kLineNumber).toInt() == ALine;
}

// Searches the lines directly, so it also finds a line whose link has been dropped. The links keep
// their place.
bool TRoomBookingLine::GotoScreenLineWhereXTabDeleted(int ALine)
{
    return LinesOpen() && Lines().Locate(kLineNumber, {ALine});
}

bool TRoomBookingLine::LookUpByReferenceNumber(int AReferenceNumber)
{
    // The close must come first, because the search number is refused while the set is open. A
    // guest number set for the search still narrows the load.
    SetActive(false);
    SetSearchReferenceNumber(AReferenceNumber);
    SetActive(true);
    return Active();
}

bool TRoomBookingLine::CreateNewLink(int AReferenceNumber, int AGuestNumber, int ALineNumber)
{
    // The links have to be in browse, so that the append does not disturb an edit or insert under
    // way.
    if (!LinksOpen() || Links().State() != dsBrowse)
        return false;
    try {
        SetApplyMode(amInsert);
        Links().SetFiltered(false);
        Links().Append();
        Links().SetFieldByName(kReference, AReferenceNumber);
        Links().SetFieldByName(kGuest, AGuestNumber);
        Links().SetFieldByName(kLineNumber, ALineNumber);
        Links().Post();
        return true;
    } catch (const Exception& e) {
        // The half-made row is taken back, which frees the links for the next call. The failure is
        // logged and answered with false instead of being raised.
        if (Editing(Links()))
            Links().Cancel();
        DataLogError(ClassName() + QStringLiteral(".CreateNewLink"),
                     QStringLiteral("Link of %1/%2 to line %3 not made: %4")
                         .arg(AReferenceNumber)
                         .arg(AGuestNumber)
                         .arg(ALineNumber)
                         .arg(e.Message()));
        return false;
    }
}

bool TRoomBookingLine::DropLink(int AReferenceNumber, int AGuestNumber, int ALineNumber)
{
    if (!LinksOpen() || Links().State() != dsBrowse)
        return false;
    // The place is kept as a row index and put back if the set still has such a row. The line
    // itself is not touched and remains for other guests linked to it.
    const int keep = Links().RecNo();
    bool dropped = false;
    if (Links().Locate(QStringLiteral("ReferenceNumber;GuestNumber;LINENUMBER"),
                       {AReferenceNumber, AGuestNumber, ALineNumber})) {
        SetApplyMode(amDelete);
        Links().Delete();
        dropped = true;
    }
    if (keep >= 0 && keep < Links().RecordCount())
        Links().SetRecNo(keep);
    return dropped;
}

// ---------------------------------------------------------------- field access

QVariant TRoomBookingLine::LineValue(const QString& AField) const
{
    return HasLine() ? Lines().FieldByName(AField) : QVariant();
}

// AClosed answers for a missing line; a NULL in an existing line gives 0. BookedTypeNumber is
// therefore -1 without a line and 0 when no type is stored.
int TRoomBookingLine::LineInt(const QString& AField, int AClosed) const
{
    return HasLine() ? Lines().FieldByName(AField).toInt() : AClosed;
}

bool TRoomBookingLine::LineFlag(const QString& AField) const
{
    return HasLine() && Lines().FieldByName(AField).toBool();
}

TCurrency TRoomBookingLine::LineMoney(const QString& AField) const
{
    return TCurrency::VarToCurrencyDef(LineValue(AField), TCurrency());
}

// Writing outside Edit or Insert is silently ignored, so a setter called too early loses its value
// without a raise.
void TRoomBookingLine::SetLineValue(const QString& AField, const QVariant& AValue)
{
    if (LineEditing())
        Lines().SetFieldByName(AField, AValue);
}

// Columns such as the product or the reservation group hold NULL for none, and callers say none
// with 0.
void TRoomBookingLine::SetLineNullFor0(const QString& AField, int AValue)
{
    SetLineValue(AField, AValue == 0 ? QVariant() : QVariant(AValue));
}

void TRoomBookingLine::SetLineMoneyNullFor0(const QString& AField, const TCurrency& AValue)
{
    SetLineValue(AField, AValue == TCurrency() ? QVariant() : QVariant::fromValue(AValue));
}

// For the fields the price depends on. The stay is marked as changed when the value differs, so
// writing the same date again marks nothing, and the comparison has to come before the write.
void TRoomBookingLine::SetLinePriceInput(const QString& AField, const QVariant& AValue)
{
    if (!LineEditing())
        return;
    if (!SameValue(Lines().FieldByName(AField), AValue))
        FRoomLineStayChanged = true;
    Lines().SetFieldByName(AField, AValue);
}

int TRoomBookingLine::ReferenceNumber() const
{
    return HasLink() ? Links().FieldByName(kReference).toInt() : 0;
}

void TRoomBookingLine::SetReferenceNumber(int AValue)
{
    // Needs a link in edit, then gives the number to all loaded links and not just to that one.
    // The walk leaves the links at their end.
    if (!LinkEditing())
        return;
    Links().Post();
    for (Links().First(); !Links().Eof(); Links().Next()) {
        if (Links().FieldByName(kReference).toInt() == AValue)
            continue;
        Links().Edit();
        Links().SetFieldByName(kReference, AValue);
        Links().Post();
    }
}

int TRoomBookingLine::GuestNumber() const
{
    return HasLink() ? Links().FieldByName(kGuest).toInt() : 0;
}

void TRoomBookingLine::SetGuestNumber(int AValue)
{
    if (LinkEditing())
        Links().SetFieldByName(kGuest, AValue);
}

int TRoomBookingLine::LineNumber() const
{
    return LineInt(kLineNumber);
}

int TRoomBookingLine::ScreenLine() const
{
    return LineInt(kScreenLine, -1);
}

void TRoomBookingLine::SetScreenLine(int AValue)
{
    SetLineValue(kScreenLine, AValue);
}

int TRoomBookingLine::BookedTypeNumber() const
{
    return LineInt(QStringLiteral("BookedTypeNumber"), -1);
}

void TRoomBookingLine::SetBookedTypeNumber(int AValue)
{
    SetLineNullFor0(QStringLiteral("BookedTypeNumber"), AValue);
}

int TRoomBookingLine::NumberOfRooms() const
{
    return LineInt(QStringLiteral("NumberOfRooms"));
}

void TRoomBookingLine::SetNumberOfRooms(int AValue)
{
    SetLineValue(QStringLiteral("NumberOfRooms"), AValue);
}

int TRoomBookingLine::InitialNumberOfRooms() const
{
    return LineInt(QStringLiteral("InitialNumberOfRooms"));
}

void TRoomBookingLine::SetInitialNumberOfRooms(int AValue)
{
    SetLineValue(QStringLiteral("InitialNumberOfRooms"), AValue);
}

int TRoomBookingLine::RoomNumber() const
{
    return LineInt(QStringLiteral("RoomNumber"));
}

void TRoomBookingLine::SetRoomNumber(int AValue)
{
    // -1 marks a room given up before the stay's end (out-room); no room is NULL.
    SetLineValue(QStringLiteral("RoomNumber"), AValue < 1 && AValue != -1 ? QVariant() : QVariant(AValue));
}

TReservationStatus TRoomBookingLine::StatusRL() const
{
    // Without a line the hotel's default status answers; an existing line with a NULL status is
    // rsNone instead.
    if (!HasLine())
        return TReservationStatus(THotelSetupTX::SettingInt(hsDefaultResStatus, HotelCustomerNumber()));
    const QVariant status = Lines().FieldByName(QStringLiteral("StatusRL"));
    return IsNullValue(status) ? rsNone : TReservationStatus(status.toInt());
}

void TRoomBookingLine::SetStatusRL(TReservationStatus AValue)
{
    SetLineValue(QStringLiteral("StatusRL"), int(AValue));
}

TNameListSetting TRoomBookingLine::NameListSetting()
{
    auto setting = TNameListSetting(LineInt(QStringLiteral("NameListSetting")));
    if (setting == nlsFollowHotelSetup) {
        // Lines with and without a product follow different hotel settings. A start day for period
        // 2 counts as having a product, even if the first period has none.
        const bool withProduct = Day(2) > 0 || ProductNumber() >= 0;
        const TSetting perPerson = withProduct ? hsNameListReservationPerPerson
                                               : hsNULLProductNameListReservationPerPerson;
        setting = THotelSetupTX::SettingBool(perPerson, 0) ? nlsNameListPerPerson : nlsNameListPerRoomHall;
    }
    // For a stay with a second period the resolved choice is kept in the line, though only during
    // an edit, as the setter ignores other calls. This getter can therefore change the row.
    if (Day(2) > 0 && Active())
        SetNameListSetting(setting);
    return setting;
}

void TRoomBookingLine::SetNameListSetting(TNameListSetting AValue)
{
    SetLineValue(QStringLiteral("NameListSetting"), int(AValue));
}

bool TRoomBookingLine::NameListCreateFlag() const
{
    return LineFlag(QStringLiteral("NameListCreateFlag"));
}

void TRoomBookingLine::SetNameListCreateFlag(bool AValue)
{
    if (HasLine())
        Lines().SetFieldByName(QStringLiteral("NameListCreateFlag"), AValue);
}

bool TRoomBookingLine::AllocationLocked() const
{
    return LineFlag(QStringLiteral("AllocationLocked"));
}

void TRoomBookingLine::SetAllocationLocked(bool AValue)
{
    SetLineValue(QStringLiteral("AllocationLocked"), AValue);
}

bool TRoomBookingLine::IsChangedManually() const
{
    return LineFlag(QStringLiteral("IsChangedManually"));
}

void TRoomBookingLine::SetIsChangedManually(bool AValue)
{
    SetLineValue(QStringLiteral("IsChangedManually"), AValue);
}

QString TRoomBookingLine::KeyPinCode() const
{
    return LineValue(QStringLiteral("KeyPinCode")).toString();
}

void TRoomBookingLine::SetKeyPinCode(const QString& AValue)
{
    SetLineValue(QStringLiteral("KeyPinCode"), AValue);
}

bool TRoomBookingLine::AutoPlusProduct() const
{
    return LineFlag(QStringLiteral("AutoPlusProduct"));
}

void TRoomBookingLine::SetAutoPlusProduct(bool AValue)
{
    SetLineValue(QStringLiteral("AutoPlusProduct"), AValue);
}

int TRoomBookingLine::ProductNumber() const
{
    // No line gives -1. A NULL product reads as -1 or 0 depending on
    // ProductNumberNullIsNulProduct, and NameListSetting takes 0 as a product but -1 as none.
    if (!HasLine())
        return -1;
    const QVariant product = Lines().FieldByName(QStringLiteral("ProductNumber"));
    if (IsNullValue(product))
        return ProductNumberNullIsNulProduct ? -1 : 0;
    return product.toInt();
}

void TRoomBookingLine::SetProductNumber(int AValue)
{
    SetLineNullFor0(QStringLiteral("ProductNumber"), AValue);
}

int TRoomBookingLine::PeriodProductNumber(int APeriod) const
{
    return APeriod == 1 ? ProductNumber() : LineInt(kPeriodProduct(APeriod));
}

void TRoomBookingLine::SetPeriodProductNumber(int APeriod, int AValue)
{
    if (APeriod == 1)
        SetProductNumber(AValue);
    else
        SetLineNullFor0(kPeriodProduct(APeriod), AValue);
}

int TRoomBookingLine::Day(int APeriod) const
{
    // Period 1 starts on day 1 by definition and has no stored start day, which is why SetDay
    // ignores it.
    return APeriod == 1 ? 1 : LineInt(kPeriodDay(APeriod));
}

void TRoomBookingLine::SetDay(int APeriod, int AValue)
{
    if (APeriod > 1)
        SetLineNullFor0(kPeriodDay(APeriod), AValue);
}

TCurrency TRoomBookingLine::FirstPrice(int APeriod) const
{
    return LineMoney(kPeriodFirstPrice(APeriod));
}

// A period amount of 0 is stored as NULL, whereas SetPrice stores 0 as it is; the cut in Edit
// takes account of that difference.
void TRoomBookingLine::SetFirstPrice(int APeriod, const TCurrency& AValue)
{
    SetLineMoneyNullFor0(kPeriodFirstPrice(APeriod), AValue);
}

TCurrency TRoomBookingLine::PeriodTotalPrice(int APeriod) const
{
    return LineMoney(kPeriodTotalPrice(APeriod));
}

void TRoomBookingLine::SetPeriodTotalPrice(int APeriod, const TCurrency& AValue)
{
    SetLineMoneyNullFor0(kPeriodTotalPrice(APeriod), AValue);
}

bool TRoomBookingLine::PeriodPriceOverwritten(int APeriod) const
{
    return LineFlag(kPeriodOverwritten(APeriod));
}

void TRoomBookingLine::SetPeriodPriceOverwritten(int APeriod, bool AValue)
{
    SetLineValue(kPeriodOverwritten(APeriod), AValue);
}

int TRoomBookingLine::SplitBillNumber(int APeriod) const
{
    return LineInt(kPeriodSplitBill(APeriod));
}

void TRoomBookingLine::SetSplitBillNumber(int APeriod, int AValue)
{
    SetLineNullFor0(kPeriodSplitBill(APeriod), AValue);
}

TCurrency TRoomBookingLine::Price() const
{
    return LineMoney(QStringLiteral("Price"));
}

void TRoomBookingLine::SetPrice(const TCurrency& AValue)
{
    SetLinePriceInput(QStringLiteral("Price"), QVariant::fromValue(AValue));
}

TCurrency TRoomBookingLine::TotalPrice() const
{
    return LineMoney(QStringLiteral("TotalPrice"));
}

void TRoomBookingLine::SetTotalPrice(const TCurrency& AValue)
{
    // Written without marking the stay as changed, as a total is a result of the pricing and not
    // one of its inputs.
    SetLineValue(QStringLiteral("TotalPrice"), QVariant::fromValue(AValue));
}

QDate TRoomBookingLine::ArrivalDate() const
{
    return StayMoment(LineValue(QStringLiteral("ArrivalDate")).toString(), QString()).date();
}

void TRoomBookingLine::SetArrivalDate(const QDate& AValue)
{
    // Stored as text of eight digits, 5 March 2024 as 20240305, and compared with the old value in
    // that form.
    SetLinePriceInput(QStringLiteral("ArrivalDate"), AValue.toString(QStringLiteral("yyyyMMdd")));
}

QTime TRoomBookingLine::ArrivalTime() const
{
    // The fixed day only fills the date part that StayMoment takes; the time alone is used.
    // Without a line the answer is midnight.
    return HasLine()
               ? StayMoment(QStringLiteral("20000101"), LineValue(QStringLiteral("ArrivalTime")).toString()).time()
               : QTime(0, 0);
}

void TRoomBookingLine::SetArrivalTime(const QTime& AValue)
{
    SetLineValue(QStringLiteral("ArrivalTime"), StayTimeText(QDateTime(QDate(2000, 1, 1), AValue)));
}

QDate TRoomBookingLine::DepartureDate() const
{
    return StayMoment(LineValue(QStringLiteral("DepartureDate")).toString(), QString()).date();
}

void TRoomBookingLine::SetDepartureDate(const QDate& AValue)
{
    SetLinePriceInput(QStringLiteral("DepartureDate"), AValue.toString(QStringLiteral("yyyyMMdd")));
}

QTime TRoomBookingLine::DepartureTime() const
{
    return HasLine()
               ? StayMoment(QStringLiteral("20000101"), LineValue(QStringLiteral("DepartureTime")).toString()).time()
               : QTime(0, 0);
}

void TRoomBookingLine::SetDepartureTime(const QTime& AValue)
{
    SetLineValue(QStringLiteral("DepartureTime"), StayTimeText(QDateTime(QDate(2000, 1, 1), AValue)));
}

int TRoomBookingLine::Adults() const
{
    return LineInt(QStringLiteral("Adults"));
}

void TRoomBookingLine::SetAdults(int AValue)
{
    SetLinePriceInput(QStringLiteral("Adults"), AValue);
}

int TRoomBookingLine::Children1() const
{
    return LineInt(QStringLiteral("Children1"));
}

void TRoomBookingLine::SetChildren1(int AValue)
{
    SetLinePriceInput(QStringLiteral("Children1"), AValue);
}

int TRoomBookingLine::Children2() const
{
    return LineInt(QStringLiteral("Children2"));
}

void TRoomBookingLine::SetChildren2(int AValue)
{
    SetLinePriceInput(QStringLiteral("Children2"), AValue);
}

int TRoomBookingLine::ReservationGroup() const
{
    return LineInt(QStringLiteral("FK_ReservationGroup"));
}

void TRoomBookingLine::SetReservationGroup(int AValue)
{
    SetLineNullFor0(QStringLiteral("FK_ReservationGroup"), AValue);
}

TReservationState TRoomBookingLine::SendState() const
{
    // Kept by line number, so several changed lines each hold their own state while the set moves
    // between them.
    return FSendStateList.GetSendState(LineNumber());
}

void TRoomBookingLine::SetSendState(TReservationState AValue)
{
    FSendStateList.Add(LineNumber(), AValue);
}

int TRoomBookingLine::HotelNumber() const
{
    // The reservation of the current link decides the hotel; without a link the number held by the
    // base class answers.
    if (HasLink())
        return TReservationFX::HotelNumberFromReferenceNumber(ReferenceNumber());
    return TBaseReservationPerson::HotelNumber();
}

void TRoomBookingLine::SetHotelNumber(int AValue)
{
    if (!FOpenDeferred && !LinesOpen())
        TBaseReservationPerson::SetHotelNumber(AValue);
}

TRowSet* TRoomBookingLine::RowDataSet()
{
    return &Lines();
}

// ---------------------------------------------------------------- lookups

TRoomTypeFX* TRoomBookingLine::BookedType()
{
    if (!FBookedType) {
        FBookedType = std::make_unique<TRoomTypeFX>(XState());
        DoSyncBookedType = true;
    }
    if (DoSyncBookedType) {
        DoSyncBookedType = false;
        // During an edit the lookup is left as it is. Callers have to check that it is open, since
        // a NULL or unknown type closes it.
        if (!LineEditing()) {
            const QVariant type = LineValue(QStringLiteral("BookedTypeNumber"));
            if (IsNullValue(type)) {
                FBookedType->Close();
            } else {
                if (!FBookedType->Active())
                    FBookedType->Open();
                if (FBookedType->Eof() || FBookedType->Properties().RoomTypeNumber() != type.toInt())
                    if (!FBookedType->Locate(QStringLiteral("RoomTypeNumber"), {type}))
                        FBookedType->Close();
            }
        }
    }
    return FBookedType.get();
}

void TRoomBookingLine::SetBookedType(TRoomTypeFX* AValue)
{
    const bool open = AValue && AValue->Active() && !AValue->Eof();
    // A missing or closed AValue leaves the booked number alone, unlike SetRoom, which clears the
    // number as well.
    if (LineEditing() && open)
        SetBookedTypeNumber(AValue->Properties().RoomTypeNumber());
    if (!FBookedType)
        return;
    if (!open) {
        FBookedType->Close();
        return;
    }
    if (!FBookedType->Active())
        FBookedType->Open();
    if (!FBookedType->Locate(QStringLiteral("RoomTypeNumber"), {AValue->Properties().RoomTypeNumber()}))
        FBookedType->Close();
}

TRoomFX* TRoomBookingLine::Room()
{
    if (!FRoom) {
        FRoom = std::make_unique<TRoomFX>(XState());
        DoSyncRoom = true;
    }
    if (DoSyncRoom) {
        DoSyncRoom = false;
        if (!LineEditing()) {
            const int room = RoomNumber();
            if (room < 1) {
                FRoom->Close();
            } else if (!FRoom->Active() || FRoom->Eof() || FRoom->Properties().RoomNumber() != room) {
                // The booked type is located in an open set, but the room is queried by its
                // number, so the old search is reset before the new one is set.
                FRoom->Close();
                FRoom->Reset();
                FRoom->Properties().SetRoomNumber(room);
                FRoom->Open();
                if (FRoom->Eof())
                    FRoom->Close();
            }
        }
    }
    return FRoom.get();
}

void TRoomBookingLine::SetRoom(TRoomFX* AValue)
{
    // The lookup is made even when no line is open, because an open room here can serve SetActive
    // as its search.
    if (!FRoom)
        FRoom = std::make_unique<TRoomFX>(XState());
    const bool open = AValue && AValue->Active() && !AValue->Eof();
    const int room = open ? AValue->Properties().RoomNumber() : 0;
    if (LineEditing())
        SetRoomNumber(room);
    FRoom->Close();
    if (!open)
        return;
    FRoom->Reset();
    FRoom->Properties().SetRoomNumber(room);
    FRoom->Open();
}

TBaseProductsFX* TRoomBookingLine::Product()
{
    if (!FProduct) {
        FProduct = std::make_unique<TBaseProductsFX>(XState());
        DoSyncProduct = true;
    }
    if (DoSyncProduct) {
        DoSyncProduct = false;
        if (!LineEditing())
            PlaceProduct(*FProduct, LineValue(QStringLiteral("ProductNumber")));
    }
    return FProduct.get();
}

void TRoomBookingLine::SetProduct(TBaseProductsFX* AValue)
{
    if (!FProduct)
        FProduct = std::make_unique<TBaseProductsFX>(XState());
    const int product = StandingProductNumber(AValue);
    if (LineEditing())
        SetProductNumber(product);
    if (product != 0)
        PlaceProduct(*FProduct, product);
}

// ---------------------------------------------------------------- other reads

int TRoomBookingLine::GetRealHotelNumber()
{
    // The assigned room decides the hotel, ahead of the booked type, and -1 says that neither is
    // known. The lookup objects are not used, so their sync does not matter here.
    if (RoomNumber() > 0)
        return TRoomFX::GetHotelNumber(RoomNumber());
    if (BookedTypeNumber() < 1)
        return -1;
    return TRoomTypeFX::GetRoomTypeNumberHotelNumber(BookedTypeNumber());
}

QString TRoomBookingLine::GetRoomNumbersAsCSV()
{
    return LinesOpen() ? Lines().GetValuesAsCSV(QStringLiteral("RoomNumber")) : QString();
}

void TRoomBookingLine::GenerateArrangement(TGenerateArrangementParams& AArrParams)
{
    if (!LinesOpen())
        return;
    // With a room its own type is used and not the booked one; a room whose record is not open
    // gives 0.
    if (RoomNumber() != 0) {
        TRoomFX* room = Room();
        AArrParams.RoomTypeNumber = room->Active() && !room->Eof() ? room->Properties().RoomTypeNumber() : 0;
    } else {
        AArrParams.RoomTypeNumber = BookedTypeNumber();
    }
    TReservationArrangements::Get()->GenerateArrangement(AArrParams);
}

} // namespace vendrix
