/*
 * Backs the restaurant's table list for one day: it loads rows for the ticked hotels, table types
 * and seatings, gathers them into groups by type, and turns clicks on a row into bookings,
 * check-ins and folios. LoadData is the centre: it saves focus and scroll position, refills the
 * lists, rebuilds the groups and restores the position. Actions read the row through Value and
 * IntValue, then hand over to the booking form, the booking manager or the folio through
 * callbacks. FSelection carries the chosen row to the folio callback, and FRefreshDataNeeded asks
 * ActionUpdate for a later reload.
 */
#include "restaurant/TablesXX.h"

#include "conference/halls/HallTypeFX.h"
#include "core/Dialog.h"
#include "core/StringFormat.h"
#include "customers/CustomerFX.h"
#include "customers/followup/FollowUpMX.h"
#include "data/XState.h"
#include "data/sets/DataSet.h"
#include "numbers/IdentityFX.h"
#include "reservations/ReservationKL.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/ReservationTL.h"
#include "restaurant/HallTypeDepartmentXTabFX.h"
#include "restaurant/KitchenStatementFX.h"
#include "restaurant/RestaurantDay.h"
#include "restaurant/SeatingFX.h"
#include "restaurant/Table.h"
#include "restaurant/TableBookingMX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/ReservationStatusName.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

#include <algorithm>

namespace vendrix {

namespace {

// Looks the text up at run time under the same context that the QT_TRANSLATE_NOOP marks name. If
// the two contexts differ, the lookup finds no translation and the source text is shown.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TTablesXX", AText);
}

QString PastText()
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "You can not book in the past!"));
}

QString TodayOnlyText()
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Check in only allowed today!"));
}

bool SignedIn()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn();
}

// Lists the ticked numbers in list order, so ticks on 3 and 7 give "3,7" and no ticks give an
// empty text.
QString Joined(const QList<TTablesChoice>& AChoices)
{
    QStringList numbers;
    for (const TTablesChoice& choice : AChoices)
        if (choice.Checked)
            numbers << QString::number(choice.Number);
    return numbers.join(QLatin1Char(','));
}

int CheckedCount(const QList<TTablesChoice>& AChoices)
{
    return static_cast<int>(
        std::count_if(AChoices.begin(), AChoices.end(), [](const TTablesChoice& AChoice) { return AChoice.Checked; }));
}

// A null value and a text that is no number both give ADefault, so "12" gives 12 while "abc" with
// default -1 gives -1.
int ToInt(const QVariant& AValue, int ADefault)
{
    bool number = false;
    const int value = AValue.toInt(&number);
    return AValue.isNull() || !number ? ADefault : value;
}

} // namespace

TTablesXX::TTablesXX() : FTimer(std::make_unique<QTimer>())
{
    // The booked statuses, in the letters of the language.
    const QString letters = StatusLetters();
    // The text is built from the current language's letters and then parsed back, so FStatusText
    // and FStatusSet start out describing the same statuses.
    for (TReservationStatus status : {rsConfirmed, rsGuaranteed, rsProvisional, rsTentative, rsWaitinglist})
        FStatusText += letters.at(status);
    FStatusSet = ParseStatusLetters(FStatusText);
    // The lambda holds a bare this. That works because the timer belongs to this object, and
    // destroying the timer ends the connection.
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] { TimerRefreshTimer(); });
}

TTablesXX::~TTablesXX() = default;

// ---------------------------------------------------------------- status letters

QString TTablesXX::StatusLetters()
{
    QStringList names;
    // The other methods use a status value as a position in this string and the reverse. That
    // holds only while rsConfirmed is 0, the values run without gaps up to rsNone, and each
    // caption yields one letter.
    for (int status = rsConfirmed; status <= rsNone; ++status)
        names << TReservationKL::ReservationStatusCaption(TReservationStatus(status));
    return ReservationStatusLetters(names);
}

// Upper and lower case count alike, blanks and unknown letters are skipped, and a repeated letter
// changes nothing. Where two statuses share a letter, indexOf finds the first, so the lower status
// wins.
TReservationStatusSet TTablesXX::ParseStatusLetters(const QString& AText)
{
    const QString letters = StatusLetters();
    TReservationStatusSet statuses;
    for (const QChar letter : AText) {
        if (letter.isSpace())
            continue;
        const qsizetype position = letters.indexOf(letter.toUpper());
        if (position >= 0)
            statuses.Include(TReservationStatus(position));
    }
    return statuses;
}

// Filters one typed key for the status field: the result is the character to insert, or a null
// QChar to refuse it. With "ab" already in the field, a typed "B" is refused because the check for
// repeats ignores case.
QChar TTablesXX::StatusKey(const QString& AText, QChar AKey)
{
    // Control characters such as backspace pass unchanged, otherwise the field could not be
    // edited.
    if (AKey.category() == QChar::Other_Control)
        return AKey;
    const QChar key = AKey.toUpper();
    // Only the letters of the first nine statuses can be typed.
    const QString accepted = StatusLetters().left(9);
    if (!key.isLetter() || !accepted.contains(key) || AText.contains(key, Qt::CaseInsensitive))
        return QChar();
    return key;
}

QString TTablesXX::LettersOf(TReservationStatusSet AStatuses)
{
    const QString letters = StatusLetters();
    // "No status" is left out where its letter is a typed status's: it would read
    // back as that status.
    const int last = letters.left(rsNone).contains(letters.at(rsNone)) ? rsNoShow : rsNone;
    QString text;
    // The letters come out in status order, whatever order the statuses were added in.
    for (int status = rsConfirmed; status <= last; ++status)
        if (AStatuses.Contains(TReservationStatus(status)))
            text += letters.at(status);
    return text;
}

// Text and set change together here. Assigning one of them alone would let the field show other
// statuses than the ones LoadStatuses uses.
void TTablesXX::SetStatusText(const QString& AText)
{
    FStatusText = AText;
    FStatusSet = ParseStatusLetters(AText);
}

// Only widens the status text: letters already there stay, and missing ones are appended. A text
// of "ABC" with search letters "BD" becomes "ABCD".
void TTablesXX::SetSearchStatus(TReservationStatusSet AStatuses)
{
    FSearchStatus = AStatuses;
    QString text = FStatusText;
    for (const QChar letter : LettersOf(AStatuses))
        if (!text.contains(letter))
            text += letter;
    SetStatusText(text);
}

// A past day also takes in rsOutOfHouse, so tables that have been checked out show up when looking
// back. The addition is made on a copy, so FStatusSet and the visible text stay as the user left
// them.
TReservationStatusSet TTablesXX::LoadStatuses(const QDate& ADay) const
{
    TReservationStatusSet statuses = FStatusSet;
    if (ADay.isValid() && ADay < TodayDate())
        statuses.Include(rsOutOfHouse);
    return statuses;
}

// ---------------------------------------------------------------- choices

void TTablesXX::MoveDay(int ADays)
{
    // A negative count goes back. The reload passes false for the available-table search, so
    // moving to another day shows the plain list again.
    FDay = FDay.addDays(ADays);
    LoadData(false, false);
}

// Empties all three lists before looking at the login, so that a signed-out session is left with
// no choices instead of stale ones. Earlier ticks are lost, because each list is rebuilt with its
// starting ticks.
void TTablesXX::LoadChoices()
{
    Hotels.clear();
    TableTypes.clear();
    Seatings.clear();
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return;
    TCustomerFX hotels;
    hotels.SelectWithHotelsChecked(QString::number(login->HotelNumber()), login->UserIDNumber(),
                                   THotelSetupTX::SettingInt(hsSortHotelList, 0) == 1 ? hsoName : hsoNumber);
    hotels.Open();
    for (hotels.First(); !hotels.Eof(); hotels.Next())
        Hotels << TTablesChoice{hotels.FieldByName(QStringLiteral("Name")).toString(),
                                hotels.FieldByName(QStringLiteral("HotelNumber")).toInt(),
                                hotels.FieldByName(QStringLiteral("Checked")).toInt() == 1};
    THallTypeFX types;
    types.Open();
    const int department = login->PK_Department();
    for (types.First(); !types.Eof(); types.Next()) {
        const int number = types.FieldByName(QStringLiteral("ConferenceRoomTypeNumber")).toInt();
        // A type starts out ticked when the cross table links it to the department of the login.
        TableTypes << TTablesChoice{types.FieldByName(QStringLiteral("Type")).toString(), number,
                                    THallTypeDepartmentXTabFX::Exists(nullptr, number, QString(), department)};
    }
    TSeatingFX seatings;
    seatings.SelectForSeatingSetup();
    seatings.Open();
    const QString format = TFormatSettings::Current().ShortTimeFormat;
    // The text joins name, start and end, such as "Lunch 12:00 14:00" with a 24-hour format. No
    // seating starts ticked, which SeatingCSV reports as an empty text.
    for (seatings.First(); !seatings.Eof(); seatings.Next())
        Seatings << TTablesChoice{
            seatings.FieldByName(QStringLiteral("SeatingName")).toString() + QLatin1Char(' ')
                + seatings.FieldByName(QStringLiteral("SeatingStartTime")).toDateTime().time().toString(format)
                + QLatin1Char(' ')
                + seatings.FieldByName(QStringLiteral("SeatingEndTime")).toDateTime().time().toString(format),
            seatings.FieldByName(QStringLiteral("SeatingNumber")).toInt(), false};
}

// With no hotel ticked the text is "-1", never empty. Callers that turn it into one number must
// have exactly one hotel ticked: "3" gives 3, but toInt on "3,5" fails and gives 0.
QString TTablesXX::HotelNumberCSV() const
{
    const QString numbers = Joined(Hotels);
    return numbers.isEmpty() ? QStringLiteral("-1") : numbers;
}

int TTablesXX::CheckedHotelCount() const
{
    return CheckedCount(Hotels);
}

// Empty when no type is ticked, unlike HotelNumberCSV, which falls back to "-1".
QString TTablesXX::TypeNumbersCSV() const
{
    return Joined(TableTypes);
}

// No ticks and all ticks both give an empty text. Of seatings 1, 2 and 3, ticking 1 and 3 gives
// "1,3", while ticking all three gives the same result as ticking none.
QString TTablesXX::SeatingCSV() const
{
    const int checked = CheckedCount(Seatings);
    if (checked == 0 || checked == Seatings.size())
        return QString();
    return Joined(Seatings);
}

// With no type ticked, every number matches; otherwise only the ticked ones do.
bool TTablesXX::TypeMatch(int ANumber) const
{
    if (CheckedCount(TableTypes) == 0)
        return true;
    return std::any_of(TableTypes.begin(), TableTypes.end(), [ANumber](const TTablesChoice& AChoice) {
        return AChoice.Checked && AChoice.Number == ANumber;
    });
}

int TTablesXX::GetHotelNumber(const QString& AHotelName) const
{
    for (qsizetype i = 1; i < Hotels.size(); ++i)
        if (Hotels[i].Text == AHotelName)
            return Hotels[i].Number;
    return -1;
}

// ---------------------------------------------------------------- the lists

TRowSet* TTablesXX::List() const
{
    // Null as long as there is no FTable. The row set belongs to FTable, so the caller must test
    // the pointer and must not delete it.
    return FTable ? &FTable->List() : nullptr;
}

TRowSet* TTablesXX::ListNotAllocated() const
{
    return FTable ? &FTable->ListNotAllocated() : nullptr;
}

// Does nothing without FTable or a signed-in user, and in that case the save and restore callbacks
// do not run either.
void TTablesXX::LoadData(bool ALoadAvailableTables, bool /*ALoadUserSettings*/)
{
    if (!FTable || !SignedIn())
        return;
    // The position must be saved before FGroups is cleared, since SaveGridState finds the focused
    // node through the old groups and rows.
    if (OnSaveGridState)
        OnSaveGridState();
    SaveGridState();
    // The destructor runs on each way out from here on, an exception included, so a save is always
    // paired with a restore. This class restores its own state first, so the callback sees the new
    // top node and expanded groups.
    struct TRestore {
        TTablesXX& XX;
        ~TRestore()
        {
            XX.RestoreGridState();
            if (XX.OnRestoreGridState)
                XX.OnRestoreGridState();
        }
    } restore{*this};
    // The groups hold row positions of the old list, which mean nothing once the list is refilled.
    FGroups.clear();
    TAvailableTableSearch search;
    if (ALoadAvailableTables && SearchFromTime.isValid() && SearchToTime.isValid()) {
        search.Active = true;
        const QString dayStart = RestaurantDayStart();
        search.Start = RestaurantMoment(FDay, SearchFromTime, dayStart, false);
        search.End = RestaurantMoment(FDay, SearchToTime, dayStart, true);
        // A window that does not end after its start runs into the next day. If both moments fall
        // on one date, 22:00 to 01:00 becomes three hours, and two equal times become a full 24
        // hours.
        if (search.End <= search.Start)
            search.End = search.End.addDays(1);
        search.Pax = SearchPax;
    }
    FTable->LoadData(HotelNumberCSV(), LoadStatuses(FDay), FDay, ShowRoomNumber, ShowRoomName, TypeNumbersCSV(),
                     SeatingCSV(), search);
    // The kitchen note query is set up on the first load and reused by later ones.
    if (!FKitchenNote) {
        FKitchenNote = std::make_unique<TKitchenNoteFX>();
        FKitchenNote->SelectForTableChair();
    }
    FTable->LoadKitchenData(*FKitchenNote);
    FActiveKitchenNotes = FTable->ActiveKitchenNotesExists();
    // The balances have to be updated before BuildGroups, which adds up the Balance field of the
    // rows.
    if (SaldoUpdateStatus)
        FTable->UpdateSaldo();
    BuildGroups();
    ++FLoadCount;
    FTableNote.clear();
    // A note belongs to one hotel and one day, so it is read only when a single hotel is ticked;
    // then HotelNumberCSV holds just that number. Otherwise the note stays empty.
    if (CheckedHotelCount() == 1)
        FTableNote = TTable::GetTableNote(FDay, HotelNumberCSV().toInt());
}

// The text is stored for the day only when one hotel is ticked. Otherwise it lives in FTableNote
// alone, and the next LoadData clears it.
void TTablesXX::SetTableNote(const QString& ANote)
{
    FTableNote = ANote;
    if (CheckedHotelCount() == 1)
        TTable::SetTableNote(FDay, HotelNumberCSV().toInt(), ANote);
}

// Makes one pass over the list, appending each row to the group with the same Type text and adding
// to its totals. Rows keep their list order within a group. If there is no Type field, all rows
// land in one group with an empty name.
void TTablesXX::BuildGroups()
{
    FGroups.clear();
    TRowSet* list = List();
    if (!list || !list->Active())
        return;
    const int type = list->FieldIndex(QStringLiteral("Type"));
    for (int row = 0; row < list->RecordCount(); ++row) {
        const QString text = type >= 0 ? list->ValueInRow(row, type).toString() : QString();
        auto group = std::find_if(FGroups.begin(), FGroups.end(),
                                  [&text](const TTablesGroup& AGroup) { return AGroup.Type == text; });
        if (group == FGroups.end()) {
            FGroups << TTablesGroup{text, {}, {}, 0, 0, 0, 0};
            // Appending may move the list's storage, so the iterator is taken afresh.
            group = FGroups.end() - 1;
        }
        group->Rows << row;
        group->Balance = group->Balance + TCurrency::VarToCurrencyDef(Value(row, "Balance"), TCurrency());
        group->Adults += IntValue(row, "Adults");
        group->Children1 += IntValue(row, "Children1");
        group->Children2 += IntValue(row, "Children2");
        group->Open += IntValue(row, "IsOpenTable");
    }
    // The order follows a plain QString comparison by character code, not the sorting rules of the
    // language.
    std::stable_sort(FGroups.begin(), FGroups.end(),
                     [](const TTablesGroup& A, const TTablesGroup& B) { return A.Type < B.Type; });
}

// Leaves out the totals that the grid is already grouped by. With balance 120, no decimals, 4
// adults, 1 and 2 children and 3 open tables, a group "Hall" reads "Hall. Balance: 120. Pax: 7.
// Open: 3". A group number out of range gives an empty text.
QString TTablesXX::GroupCaption(int AGroup, bool AGroupedByBalance, bool AGroupedByAdults) const
{
    if (AGroup < 0 || AGroup >= FGroups.size())
        return QString();
    const TTablesGroup& group = FGroups[AGroup];
    QString text = group.Type.trimmed();
    if (!AGroupedByBalance) {
        const int decimals = TCurrency::VarDec(group.Balance, THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, 0));
        text = Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "%1. Balance: %2"))
                   .arg(text, QLocale().toString(group.Balance.ToDouble(), 'f', decimals));
    }
    if (!AGroupedByAdults)
        text = Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "%1. Pax: %2. Open: %3"))
                   .arg(text.trimmed())
                   .arg(group.Adults + group.Children1 + group.Children2)
                   .arg(group.Open);
    return text;
}

// Flattens the tree into the order shown on screen, where Row -1 marks a group header. With two
// groups, the first expanded and holding rows 0 and 2, the nodes are {0,-1}, {0,0}, {0,2}, {1,-1}.
QList<TTablesNode> TTablesXX::VisibleNodes() const
{
    QList<TTablesNode> nodes;
    for (int group = 0; group < FGroups.size(); ++group) {
        nodes << TTablesNode{group, -1};
        if (IsExpanded(group))
            for (int row : FGroups[group].Rows)
                nodes << TTablesNode{group, row};
    }
    return nodes;
}

// Expansion is remembered by Type text, not by group number, because the numbers can shift with
// each load.
bool TTablesXX::IsExpanded(int AGroup) const
{
    return AGroup >= 0 && AGroup < FGroups.size() && FExpanded.contains(FGroups[AGroup].Type);
}

void TTablesXX::SetExpanded(int AGroup, bool AExpanded)
{
    if (AGroup < 0 || AGroup >= FGroups.size())
        return;
    if (AExpanded)
        FExpanded.insert(FGroups[AGroup].Type);
    else
        FExpanded.remove(FGroups[AGroup].Type);
}

// Collapses only when every group is open. If even one is closed, all are opened first, so a
// second call is needed to close them.
void TTablesXX::FullExpandCollapse()
{
    bool all = true;
    for (int group = 0; group < FGroups.size(); ++group)
        all = all && IsExpanded(group);
    for (int group = 0; group < FGroups.size(); ++group)
        SetExpanded(group, !all);
}

// One preview is active at a time, and 0 means none. Releasing a button clears the preview only if
// its tag is still the active one, so a late release cannot switch off a preview opened by another
// button. A tag without a field also gives 0.
void TTablesXX::SetPreview(int ATag, bool ADown)
{
    if (ADown)
        FPreviewTag = PreviewFieldOf(ATag).isEmpty() ? 0 : ATag;
    else if (ATag == FPreviewTag)
        FPreviewTag = 0;
}

QString TTablesXX::PreviewFieldOf(int ATag)
{
    switch (ATag) {
    case 1:
    case 2:
    case 3:
        return QStringLiteral("Note%1").arg(ATag);
    case kPreviewArrangementLines:
        return QStringLiteral("ArrangementLineText");
    default:
        return QString();
    }
}

// Finds the remembered focus in the current groups: FFocusId is a Type text at level 0 and the
// row's Index value at level 1. If it is no longer present, a default node is returned, and
// RestoreGridState tests for this with Group < 0.
TTablesNode TTablesXX::FocusedNode() const
{
    if (FFocusLevel == 0) {
        for (int group = 0; group < FGroups.size(); ++group)
            if (FGroups[group].Type == FFocusId.toString())
                return {group, -1};
        return {};
    }
    const int row = RowOfIndex(FFocusId);
    for (int group = 0; row >= 0 && group < FGroups.size(); ++group)
        if (FGroups[group].Rows.contains(row))
            return {group, row};
    return {};
}

// Keeps what identifies the node instead of its position, since a reload can move both groups and
// rows. Id -1 with level 0 stands for no focus.
void TTablesXX::SetFocusedNode(const TTablesNode& ANode)
{
    if (ANode.Group < 0 || ANode.Group >= FGroups.size()) {
        FFocusId = -1;
        FFocusLevel = 0;
        return;
    }
    FFocusLevel = ANode.Row < 0 ? 0 : 1;
    FFocusId = ANode.Row < 0 ? QVariant(FGroups[ANode.Group].Type) : Value(ANode.Row, "Index");
}

// Gives the position among the visible nodes, or -1 for a node that is not shown, such as a row in
// a collapsed group.
int TTablesXX::NodeIndex(const TTablesNode& ANode) const
{
    const QList<TTablesNode> nodes = VisibleNodes();
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (nodes[i].Group == ANode.Group && nodes[i].Row == ANode.Row)
            return static_cast<int>(i);
    return -1;
}

// Maps a row's Index value to its present position in the list. A null value gives -1 at once, as
// toInt would otherwise turn it into 0 and could match a real row.
int TTablesXX::RowOfIndex(const QVariant& AIndex) const
{
    TRowSet* list = List();
    if (!list || !list->Active() || AIndex.isNull())
        return -1;
    const int field = list->FieldIndex(QStringLiteral("Index"));
    for (int row = 0; field >= 0 && row < list->RecordCount(); ++row)
        if (list->ValueInRow(row, field).toInt() == AIndex.toInt())
            return row;
    return -1;
}

void TTablesXX::SaveGridState()
{
    const TTablesNode focused = FocusedNode();
    const int index = NodeIndex(focused);
    // A focus that is not visible is forgotten, since there is no screen distance to keep for it.
    if (FGroups.isEmpty() || index < 0) {
        FFocusId = -1;
        FFocusLevel = 0;
        FFocusDistance = 0;
        return;
    }
    // Remembers how far below the top the focus sits. With the focus at 12 and the top at 8 the
    // distance is 4; if the focus comes back at 15, RestoreGridState sets the top to 11.
    FFocusDistance = index - FTopNode;
}

void TTablesXX::RestoreGridState()
{
    QSet<QString> present;
    for (const TTablesGroup& group : FGroups)
        present.insert(group.Type);
    // Types that are missing from this load lose their expanded state, so they come back collapsed
    // if a later load brings them again.
    FExpanded.intersect(present);
    // Without a remembered focus the top node is left as it is.
    if (FFocusLevel == 0 && FFocusId.toString() == QLatin1String("-1"))
        return;
    const TTablesNode focused = FocusedNode();
    if (focused.Group < 0) {
        FTopNode = 0;
        return;
    }
    // The row may have returned under a collapsed group. Its group must be opened before NodeIndex
    // is asked, which would otherwise answer -1.
    if (focused.Row >= 0)
        SetExpanded(focused.Group, true);
    // When the focus is now nearer the start than the saved distance, the result would be
    // negative, so it stops at 0.
    FTopNode = std::max(0, NodeIndex(focused) - FFocusDistance);
}

// ---------------------------------------------------------------- refresh

void TTablesXX::SetTimerRefreshInterval(int AMinutes)
{
    // The interval is given in minutes and QTimer counts in milliseconds, so 5 becomes 300000.
    // Zero or less switches the refresh off.
    FTimerRefreshInterval = AMinutes;
    if (AMinutes > 0) {
        FTimer->setInterval(AMinutes * 60000);
        FTimer->start();
    } else {
        FTimer->stop();
    }
}

// Carries out a reload that an action asked for by setting FRefreshDataNeeded. Several requests
// before one call lead to a single load.
void TTablesXX::ActionUpdate()
{
    if (!FRefreshDataNeeded)
        return;
    // Cleared before loading, so that a request raised during the load is kept for the next call.
    FRefreshDataNeeded = false;
    const bool running = FTimer->isActive();
    FTimer->stop();
    // The timer stays stopped while data loads, so a timed refresh cannot fall into it. It
    // restarts on the way out even after an exception, with a full interval ahead. It also starts
    // if it was stopped but an interval is set.
    struct TStart {
        QTimer& Timer;
        bool Running;
        ~TStart()
        {
            if (Running)
                Timer.start();
        }
    } start{*FTimer, running || FTimerRefreshInterval > 0};
    LoadData(false, false);
}

void TTablesXX::HandleTimers(bool AEnable)
{
    if (FTimerRefreshInterval < 1)
        return;
    if (AEnable)
        FTimer->start();
    else
        FTimer->stop();
    // The timer's handler is called at once for both values of AEnable, not only after the first
    // interval.
    TimerRefreshTimer();
}

void TTablesXX::ToggleTimer()
{
    if (FTimer->isActive())
        FTimer->stop();
    else
        FTimer->start();
}

// ---------------------------------------------------------------- rows

QDate TTablesXX::TodayDate() const
{
    // The Today hook takes precedence when set; without it the date comes from the hotel's system
    // date, not from the computer's clock.
    return Today ? Today() : THotelSetupMX::SystemDate();
}

// Gives an invalid QVariant for a missing or closed list, a row out of range or an unknown field.
// Callers may therefore pass row -1 and rely on their default.
QVariant TTablesXX::Value(int ARow, const char* AField) const
{
    TRowSet* list = List();
    if (!list || !list->Active() || ARow < 0 || ARow >= list->RecordCount())
        return {};
    const int field = list->FieldIndex(QLatin1String(AField));
    return field < 0 ? QVariant() : list->ValueInRow(ARow, field);
}

int TTablesXX::IntValue(int ARow, const char* AField, int ADefault) const
{
    return ToInt(Value(ARow, AField), ADefault);
}

void TTablesXX::Inform(const QString& AText) const
{
    TDialog::MessageDLGCenter(MessageOwner, AText, mtInformation, TMsgDlgButtons{mbOK});
}

// Fills FSelection, which has to happen before OnOpenFolio is called, because that callback gets
// no arguments. The last two arguments are the numbers to use when the row has no folio or guest.
void TTablesXX::SelectRow(int ARow, int AMissingFolio, int AMissingGuest)
{
    FSelection.ReservationNumber = IntValue(ARow, "ReferenceNumber");
    FSelection.TableLineNumber = IntValue(ARow, "ReservationConfLineNumber");
    FSelection.TableNumber = IntValue(ARow, "ConferenceRoomNumber");
    FSelection.ScrTableNumber = IntValue(ARow, "Number");
    FSelection.ChairNumber = IntValue(ARow, "ChairNumber");
    FSelection.FolioNumber = IntValue(ARow, "FolioNumber", AMissingFolio);
    FSelection.GuestNumber = IntValue(ARow, "GuestNo", AMissingGuest);
}

// The first type with the given text wins, and ADefault is returned when there is none.
int TTablesXX::TypeNumberOf(const QString& AType, int ADefault) const
{
    for (const TTablesChoice& type : TableTypes)
        if (type.Text == AType)
            return type.Number;
    return ADefault;
}

// ---------------------------------------------------------------- the booking form

void TTablesXX::ShowReservation(int AGrid, int ARow, int ARefNo, int AGuestNo, bool ANewRes,
                                bool AAddNewTableLineToExistingRes, bool AMultipleReservation,
                                const QDateTime& ADefaultStartTime, const QDateTime& ADefaultEndTime,
                                TReservationStatus AStatus)
{
    // Gathers all that the booking form needs into one request and hands it to OnShowReservation.
    // There are three cases: a new booking, a further table line on an existing booking, and
    // opening an existing booking.
    TTableReservationRequest request;
    request.Grid = AGrid;
    request.Row = ARow;
    request.NewRes = ANewRes;
    request.AddNewTableLineToExistingRes = AAddNewTableLineToExistingRes;
    request.MultipleReservation = AMultipleReservation;
    request.Status = AStatus;
    request.StartDate = FDay;
    TRowSet* lower = ListNotAllocated();
    const auto rowValue = [&](const char* AField) { return GridValue(AGrid, ARow, AField); };
    // A brand new booking takes its hotel from the row if it names one, else from the single
    // ticked hotel. The lower grid uses the ticked hotel directly, so its caller must first make
    // sure that exactly one is ticked.
    if (ANewRes && !AAddNewTableLineToExistingRes) {
        if (AGrid == kNotAllocatedGrid) {
            request.HotelNumber = HotelNumberCSV().toInt();
        } else {
            request.HotelNumber = ToInt(rowValue("HotelNumber"), -1);
            if (request.HotelNumber == -1 && CheckedHotelCount() == 1)
                request.HotelNumber = HotelNumberCSV().toInt();
        }
    }
    if (ANewRes) {
        // The hotel is passed along when the number is drawn, so it must be settled before this
        // point.
        request.ReferenceNumber = TIdentityFX::GetNext(idtReservation, 1, request.HotelNumber, -1, QDateTime(),
                                                       nullptr);
        request.DefaultStartTime = ADefaultStartTime;
        request.DefaultEndTime = ADefaultEndTime;
        if (AMultipleReservation)
            request.TableNumbers = FTableNumbers;
    } else {
        // For a further table line the caller supplies booking and guest; otherwise both are read
        // from the row.
        if (AAddNewTableLineToExistingRes) {
            request.ReferenceNumber = ARefNo;
            request.GuestNumber = AGuestNo;
        } else {
            request.ReferenceNumber = ToInt(rowValue("ReferenceNumber"), 0);
            request.GuestNumber = ToInt(rowValue("GuestNo"), 0);
        }
        request.AddNewTableLineToExistingRes = AAddNewTableLineToExistingRes;
        // An existing booking keeps its own hotel, whatever hotels are ticked at the moment.
        request.HotelNumber = TReservationMainFX::GetHotelNumberFromReferenceNumber(request.ReferenceNumber);
    }
    request.TableTypeNumber = TypeNumberOf(rowValue("Type").toString(), -1);
    // An empty lower grid has no row to take a type from, so the department's default type is
    // used. The setting steps in only when that gives 0 and no hotel is known.
    if (AGrid == kNotAllocatedGrid && (!lower || lower->RecordCount() == 0)) {
        TLoginSMX* login = GetLoginSMX();
        request.TableTypeNumber = login ? THallTypeDepartmentXTabFX::GetDefaultTableTypeNumber(login->PK_Department())
                                        : 0;
        if (request.TableTypeNumber == 0 && request.HotelNumber == -1)
            request.TableTypeNumber = THotelSetupTX::SettingInt(hsDefaultTypeTable, 0);
    }
    if (AGrid == kAllocatedGrid) {
        request.TableNumber = ToInt(rowValue("ConferenceRoomNumber"), 0);
        request.ScrTableNumber = ToInt(rowValue("Number"), 0);
    }
    // Times are suggested only if the user narrowed several seatings down to one; otherwise
    // SeatingStart and SeatingEnd are left unset.
    if (Seatings.size() > 1 && CheckedCount(Seatings) == 1)
        for (const TTablesChoice& seating : Seatings)
            if (seating.Checked)
                for (const TSeatingSpan& span : TSeatingFX::Spans(QString::number(seating.Number))) {
                    request.SeatingStart = RestaurantTimeText(span.Start);
                    request.SeatingEnd = RestaurantTimeText(span.End);
                }
    if (OnShowReservation)
        OnShowReservation(request);
}

// ---------------------------------------------------------------- actions

void TTablesXX::DblClick(int ARow, TReservationStatus ANewStatus)
{
    TRowSet* list = List();
    if (!OnOpenFolio || !list || ARow < 0 || ARow >= list->RecordCount() || Value(ARow, "ChairNumber").isNull())
        return;
    const QDate today = TodayDate();
    const int chair = IntValue(ARow, "ChairNumber");
    const QVariant statusValue = Value(ARow, "TableStatus");
    const int line = IntValue(ARow, "ReservationConfLineNumber");
    if (line != 0) {
        // A ChairNumber below 1 stands for the table itself. A booked table whose guests have not
        // arrived opens in the booking form instead of being checked in.
        if (chair < 1 && !statusValue.isNull() && statusValue.toInt() < rsInhouse) {
            ShowReservation(kAllocatedGrid, ARow, 0, 0, false, false);
            return;
        }
    } else if (FDay >= today) {
        // A free table today or later starts a new booking with the status chosen by the caller.
        if (chair <= 0) {
            ShowReservation(kAllocatedGrid, ARow, 0, 0, true, false, false, {}, {}, ANewStatus);
            return;
        }
    } else {
        Inform(PastText());
    }
    if (statusValue.isNull() || statusValue.toInt() < rsInhouse) {
        if (FDay > today) {
            Inform(TodayOnlyText());
            return;
        }
        CheckIn(ARow, false, 1);
    }
    // Read again on purpose: a successful CheckIn has just set the row to rsInhouse, so the folio
    // opens with the same double click. If the check-in did not go through, the earlier status
    // remains and no folio opens.
    const int status = IntValue(ARow, "TableStatus", -1);
    if (status == rsInhouse || status == rsOutOfHouse) {
        SelectRow(ARow, 0, 0);
        OnOpenFolio();
    }
}

void TTablesXX::DblClickNotAllocated(int ARow)
{
    TRowSet* lower = ListNotAllocated();
    if (!lower || ARow < 0 || ARow >= lower->RecordCount())
        return;
    ChangeReservation(kNotAllocatedGrid, ARow);
}

void TTablesXX::ChangeReservation(int AGrid, int ARow)
{
    TRowSet* rows = AGrid == kNotAllocatedGrid ? ListNotAllocated() : List();
    if (!rows || !rows->Active() || ARow < 0 || ARow >= rows->RecordCount())
        return;
    const int field = rows->FieldIndex(QStringLiteral("ReservationConfLineNumber"));
    // A row with line number 0 or none carries no booking, so there is nothing to change.
    if (field < 0 || ToInt(rows->ValueInRow(ARow, field), 0) == 0)
        return;
    ShowReservation(AGrid, ARow, 0, 0, false, false);
}

void TTablesXX::NewReservation(int ARow, bool AGroupFocused, const QList<int>& ASelectedRows)
{
    TRowSet* list = List();
    if (!list || list->RecordCount() == 0)
        return;
    // Several selected rows or a focused group lead to one booking for many tables. The default
    // status comes from a setting, and a value outside rsConfirmed to rsNone falls back to
    // rsConfirmed.
    if (ASelectedRows.size() > 1 || AGroupFocused) {
        const int status = THotelSetupTX::SettingInt(hsDefaultResStatusTables, 0);
        MultipleBooking(status >= rsConfirmed && status <= rsNone ? TReservationStatus(status) : rsConfirmed,
                        ASelectedRows);
        return;
    }
    // Only the table row itself can start a booking, not one of its chairs.
    if (ARow >= 0 && IntValue(ARow, "ChairNumber") < 1)
        ShowReservation(kAllocatedGrid, ARow, 0, 0, true, false, false, {}, {}, rsConfirmed);
}

void TTablesXX::NewReservationNotAllocated(int ARow)
{
    // The new booking's hotel is the one ticked hotel; with none or several
    // ticked there is no hotel to book in.
    if (CheckedHotelCount() != 1) {
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Please choose one hotel")));
        return;
    }
    ShowReservation(kNotAllocatedGrid, ARow, 0, 0, true, false, false, {}, {}, rsConfirmed);
}

// Asks for one pair of times and opens the form once for all the selected rows. FTableNumbers is
// emptied first so that tables from an earlier call cannot slip in, even if this call ends early.
void TTablesXX::MultipleBooking(TReservationStatus AStatus, const QList<int>& ASelectedRows)
{
    FTableNumbers.clear();
    TRowSet* list = List();
    if (!list || list->RecordCount() == 0)
        return;
    QString start = THotelSetupTX::Setting(hsTimeOfArrivalForTables, 0).trimmed();
    QString end = THotelSetupTX::Setting(hsTimeOfDepartureForTables, 0).trimmed();
    if (start.isEmpty())
        start = QStringLiteral("18:00");
    if (end.isEmpty())
        end = QStringLiteral("19:00");
    // Without a handler, or when it returns false, no booking is started.
    if (!OnAskTimes || !OnAskTimes(start, end))
        return;
    const QTime from = TString::ToTime(TString::QualifyTime(start));
    const QTime to = TString::ToTime(TString::QualifyTime(end));
    if (!from.isValid() || !to.isValid()) {
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Please use the format <HH:MM> (e.g 12:00)")));
        return;
    }
    // The rows are gone through before ShowReservation, which puts FTableNumbers into the request.
    for (int row : ASelectedRows)
        ProcessNode(row, pmCollect);
    // Both times are placed on FDay. The first selected row supplies hotel and type; with an empty
    // selection the row is -1 and the defaults in ShowReservation apply.
    ShowReservation(kAllocatedGrid, ASelectedRows.isEmpty() ? -1 : ASelectedRows.first(), 0, 0, true, false, true,
                    QDateTime(FDay, from), QDateTime(FDay, to), AStatus);
}

// On a row with a booking, the new table line joins that booking and keeps its guest. On a row
// without one, the user is asked to find a booking through OnFindTableReservation.
void TTablesXX::AddTableLine(int ARow)
{
    TRowSet* list = List();
    if (!list || list->RecordCount() == 0 || ARow < 0 || IntValue(ARow, "ChairNumber") >= 1)
        return;
    const int reference = IntValue(ARow, "ReferenceNumber");
    if (reference != 0) {
        ShowReservation(kAllocatedGrid, ARow, reference, IntValue(ARow, "GuestNo"), false, true);
        return;
    }
    if (OnFindTableReservation)
        OnFindTableReservation();
}

void TTablesXX::CheckIn(int ARow, bool AGroupFocused, int ASelectedCount)
{
    TRowSet* list = List();
    if (!list || list->RecordCount() == 0)
        return;
    if (FDay > TodayDate()) {
        Inform(TodayOnlyText());
        return;
    }
    // Several rows are checked in by the batch.
    if (ASelectedCount > 1 || AGroupFocused || ARow < 0 || ARow >= list->RecordCount())
        return;
    // Statuses after rsTentative are not checked in here. A row without a status counts as -1 and
    // passes, which lets an unbooked chair through.
    if (IntValue(ARow, "TableStatus", -1) > rsTentative)
        return;
    const int chair = IntValue(ARow, "ChairNumber");
    // A table without a booking has nothing to check in.
    if (chair == 0 && IntValue(ARow, "ReferenceNumber") == 0)
        return;
    CheckInRow(ARow);
}

// Checks in within one unit of work and touches the list only after the commit, so the list never
// shows a check-in that was rolled back. It does not test the list or the row, so the caller must
// have done so.
bool TTablesXX::CheckInRow(int ARow)
{
    TRowSet* list = List();
    const int chair = IntValue(ARow, "ChairNumber");
    int reference = IntValue(ARow, "ReferenceNumber", -1);
    const int line = IntValue(ARow, "ReservationConfLineNumber");
    const QDateTime now(FDay, Now ? Now() : QTime::currentTime());
    bool done = false;
    {
        TXStateGuard unit(QStringLiteral("TTablesForm.CheckIn"));
        QString reason;
        done = TTableBookingMX::CheckInTable(unit.State(), reference, line, reason);
        if (done) {
            // The log entry uses the same state as the check-in, so both are committed together.
            // Chairs write no entry here.
            if (chair <= 0)
                LogChange(unit.State(), reference, 0,
                          QStringLiteral("Checkin (Table ") + QString::number(IntValue(ARow, "Number"))
                              + QLatin1Char(')'),
                          fst2CheckinTable);
            unit.Commit();
        } else {
            unit.Rollback();
        }
    }
    if (!done)
        return false;
    list->SetRecNo(ARow);
    list->Edit();
    list->SetFieldByName(QStringLiteral("TableStatus"), int(rsInhouse));
    // A chair row also gets its reference and times, and both times start out as the moment of
    // check-in.
    if (chair > 0) {
        const QString format = TFormatSettings::Current().ShortTimeFormat;
        list->SetFieldByName(QStringLiteral("ReferenceNumber"), reference);
        list->SetFieldByName(QStringLiteral("ArrivalTime"), now.time().toString(format));
        list->SetFieldByName(QStringLiteral("DepartureTime"), now.time().toString(format));
    }
    list->Post();
    return true;
}

void TTablesXX::NewResCheckin(int ARow)
{
    if (FDay > TodayDate()) {
        Inform(TodayOnlyText());
        return;
    }
    if (ARow < 0)
        return;
    // Passes 0 for booking and table line, so a new booking is made even if the row already has
    // one.
    QuickCheckin(true, 0, GetHotelNumber(Value(ARow, "HotelName").toString()), false, false,
                 IntValue(ARow, "ChairNumber"), TypeNumberOf(Value(ARow, "Type").toString(), 0),
                 IntValue(ARow, "ConferenceRoomNumber"), 0, ARow);
    // The list is not reloaded here; ActionUpdate does that when it next runs.
    FRefreshDataNeeded = true;
}

void TTablesXX::OpenFolio(int ARow)
{
    TRowSet* list = List();
    if (!OnOpenFolio || !list || ARow < 0 || ARow >= list->RecordCount())
        return;
    const int chair = IntValue(ARow, "ChairNumber");
    // The table itself opens its folio only when it has a booking line. A chair goes through
    // QuickCheckin, which creates a booking when the reference is 0 and then opens the folio.
    if (chair < 1) {
        if (IntValue(ARow, "ReservationConfLineNumber") > 0) {
            SelectRow(ARow, 0, -1);
            OnOpenFolio();
        }
        return;
    }
    const int reference = IntValue(ARow, "ReferenceNumber");
    QuickCheckin(reference == 0, reference, GetHotelNumber(Value(ARow, "HotelName").toString()), true,
                 IntValue(ARow, "TableStatus", -1) == rsInhouse, chair, TypeNumberOf(Value(ARow, "Type").toString(), 0),
                 IntValue(ARow, "ConferenceRoomNumber"), IntValue(ARow, "ReservationConfLineNumber"), ARow);
}

// Works only when the shown day is today, and does nothing once the status has reached
// rsOutOfHouse. A missing status counts as 0.
void TTablesXX::StatusCellClick(int ARow, bool AFolio)
{
    TRowSet* list = List();
    if (!list || ARow < 0 || ARow >= list->RecordCount())
        return;
    const QDate today = TodayDate();
    if (FDay > today) {
        Inform(TodayOnlyText());
        return;
    }
    if (FDay < today) {
        Inform(PastText());
        return;
    }
    const int status = IntValue(ARow, "TableStatus", 0);
    if (status >= rsOutOfHouse)
        return;
    const int line = IntValue(ARow, "ReservationConfLineNumber");
    QuickCheckin(line == 0, IntValue(ARow, "ReferenceNumber"), IntValue(ARow, "HotelNumber", -1), AFolio,
                 status == rsInhouse, IntValue(ARow, "ChairNumber"), TypeNumberOf(Value(ARow, "Type").toString(), 0),
                 IntValue(ARow, "ConferenceRoomNumber"), line, ARow);
    FRefreshDataNeeded = true;
}

bool TTablesXX::QuickCheckin(bool ANewRes, int ARefNumber, int AHotelNumber, bool ADoOpenFolio, bool AAlreadyCheckedIn,
                             int AChairNumber, int ATableTypeNumber, int ATableNumber, int ATableLineId, int ARow)
{
    if (!SignedIn())
        return false;
    TTableBookingMX manager;
    manager.CurrentTime = Now;
    // The handler gets 1 for status code 1 and 2 for any other. It can answer by changing code:
    // setting it to 0 while the manager is at 1 resets the manager's status code to 0.
    manager.OnStatusCodeChange = [this](TTableBookingMX& ASender) {
        if (!OnStatusCodeChange)
            return;
        int code = ASender.StatusCode() == 1 ? 1 : 2;
        OnStatusCodeChange(code, ASender.StatusText());
        if (ASender.StatusCode() == 1 && code == 0)
            ASender.SetStatusCode(0);
    };
    const int folio = IntValue(ARow, "FolioNumber", 0);
    const bool done = manager.CreateReservationAndCheckin(ANewRes, ARefNumber, ATableLineId, ATableNumber,
                                                          ATableTypeNumber, AChairNumber, AAlreadyCheckedIn,
                                                          ADoOpenFolio, AHotelNumber);
    // The selection is filled before OnOpenFolio runs, since the callback reads the chosen table
    // and chair from here. A row below 0 gives table number 0.
    FSelection.ReservationNumber = ARefNumber;
    FSelection.TableLineNumber = ATableLineId;
    FSelection.TableNumber = ATableNumber;
    FSelection.ScrTableNumber = ARow >= 0 ? IntValue(ARow, "Number") : 0;
    FSelection.ChairNumber = AChairNumber;
    FSelection.FolioNumber = folio;
    FSelection.GuestNumber = 0;
    // With no folio handler, a reload is requested instead, so the result still reaches the list.
    if (ADoOpenFolio) {
        if (OnOpenFolio)
            OnOpenFolio();
        else
            FRefreshDataNeeded = true;
    }
    return done;
}

} // namespace vendrix
