/*
 * Holds the filters of a to-do list in two select records, one for the open rows and one for the
 * done rows, and carries out the list's actions. The select methods pass a record with the type
 * and reservation type sets to TFollowUPFX. Complete, CompleteByDrag, Cancel and Reactivate check
 * the rows, ask where needed and then write the new state through InOneUnit, so one action
 * succeeds or fails as a whole. The filters can be stored as ini text and read back. Apart from
 * the instances, one list object can be registered for the process, and UpdateFollowupScreen sends
 * it a refresh event.
 */
#include "customers/followup/NewFollowupXX.h"

#include "customers/addresses/ReservationAddressMX.h"
#include "customers/followup/FollowUpBoxXX.h"
#include "customers/followup/FollowUpMX.h"
#include "data/XState.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QPointer>

namespace vendrix {

namespace {

// Has to equal the context written in each QT_TRANSLATE_NOOP below. The macro only marks a text
// for the translation files; Tr looks it up under this context, and a mismatch would show the
// untranslated text.
const char* const kContext = "vendrix::TNewFollowupForm";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// Shared by the whole process. The QPointer turns null by itself when the list is destroyed, so a
// closed list need not sign off.
QPointer<QObject>& OpenList()
{
    static QPointer<QObject> list;
    return list;
}

// A row in the state fusCanceledDeposits counts as a deposit whatever its type.
bool IsDeposit(const TTodoRow& ARow)
{
    return ARow.Type == futDeposit || ARow.State == fusCanceledDeposits;
}

bool Ask(const char* AQuestion)
{
    return TDialog::MessageDLGCenter(nullptr, Tr(AQuestion), mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) == mrYes;
}

// Keeps what is switched off, not what is on: of 1, 2 and 3 with 2 unchecked, only "2" is stored.
// A tag that joins the list later is then absent from old settings and comes up checked.
QStringList UncheckedTags(const QList<int>& AAll, const std::function<bool(int)>& AChecked)
{
    QStringList tags;
    for (int tag : AAll)
        if (!AChecked(tag))
            tags << QString::number(tag);
    return tags;
}

// Lenient on purpose of reading stored text: "3, x,,5" gives 3 and 5, since empty parts are
// skipped and parts that are no number are dropped.
QList<int> Tags(const QString& ACsv)
{
    QList<int> tags;
    for (const QString& part : ACsv.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int tag = part.trimmed().toInt(&ok);
        if (ok)
            tags << tag;
    }
    return tags;
}

// A stored moment: a date-time or date as such, else the texts the engines give
// ("yyyy-MM-dd hh:mm:ss.zzz", ISO, or a booking's "yyyyMMdd"); invalid for none.
QDateTime StoredMoment(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime();
    if (AValue.typeId() == QMetaType::QDate)
        return AValue.toDate().startOfDay();
    const QString text = AValue.toString().trimmed();
    // Eight characters can only be the compact day, "20240315" for 15 March 2024; the longer forms
    // are handled below.
    if (text.size() == 8)
        return QDate::fromString(text, QStringLiteral("yyyyMMdd")).startOfDay();
    // The first 19 characters drop the milliseconds, and the T makes the text ISO: "2024-03-15
    // 14:30:00.123" is read as "2024-03-15T14:30:00".
    const QDateTime at = QDateTime::fromString(text.left(19).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
    // Text that is no full moment gets a second try as a day from its first ten characters. If
    // that fails too, the result is invalid, which callers have to check.
    return at.isValid() ? at : QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")).startOfDay();
}

QList<int> ReservationTypeTags()
{
    QList<int> tags;
    // Walks the enum by value, so it relies on the reservation types lying without gaps between
    // rtSingle and rtOther2.
    for (int type = rtSingle; type <= rtOther2; ++type)
        tags << type;
    return tags;
}

} // namespace

// SetRowState starts out as the regular state update but is a replaceable function, through which
// InOneUnit makes its writes. Both records get the same user, dates and hotel; they differ in
// state, date field and whose completed rows they take.
TNewFollowupXX::TNewFollowupXX(int ALoginHotel)
    : SetRowState(&TFollowUpMX::UpdateFollowupState), FTypes(DefaultTypes()), FReservationTypes(AllReservationTypes())
{
    const int user = THotelSetupMX::CurrentUser().UserIdNumber;
    const QDate systemDate = THotelSetupTX::SystemDateGet();
    for (TFollowUpSelectRec* rec : {&FTodo, &FDone}) {
        rec->UserIDNumber = user;
        rec->SystemDate = systemDate;
        rec->ShowDate = systemDate;
        rec->ExtendedData = true;
        rec->HotelNumber = ALoginHotel;
        rec->CentralBookingType = TCentralOfficeSMX::CentralBookingType();
    }
    FTodo.FXName = QStringLiteral("UnDone");
    FTodo.FollowUpState = fusNone;
    FTodo.ShowState = fussUntil;
    FTodo.ExcludeDone = true;
    FTodo.DateField = QStringLiteral("Date");
    FTodo.MustByCompletedBy = 0;
    FDone.FXName = QStringLiteral("Done");
    FDone.FollowUpState = fusDone;
    FDone.ShowState = fussDate;
    FDone.ExcludeDone = false;
    FDone.DateField = QStringLiteral("CompletedDate");
    // The done record is tied to the logged-in user as the one who completed the row, whereas the
    // to-do record has 0 here.
    FDone.MustByCompletedBy = user;
}

// Both records move together, so the two grids show the same day. SetHotelNumber does the same for
// the hotel.
void TNewFollowupXX::SetShowDate(const QDate& AValue)
{
    FTodo.ShowDate = AValue;
    FDone.ShowDate = AValue;
}

void TNewFollowupXX::SetHotelNumber(int AValue)
{
    FTodo.HotelNumber = AValue;
    FDone.HotelNumber = AValue;
}

// These are the types a user can switch on and off. Saving and reading the settings both go by
// this list, so a type missing here is not kept.
QList<TFollowUpType> TNewFollowupXX::TypeItems()
{
    return {futReservation, futInternal, futPersonal, futOutOfOrder, futReservationXChancelled, futCallSlip};
}

TFollowUpTypeSet TNewFollowupXX::DefaultTypes()
{
    return {futReservation, futInternal, futPersonal, futCallSlip};
}

TReservationTypeSet TNewFollowupXX::AllReservationTypes()
{
    return {rtSingle, rtGroup, rtWalkIn, rtConference, rtMeeting, rtDayRoom, rtOther1, rtOther2};
}

// An empty set stands for no limit, so unchecking everything shows all reservation types and not
// an empty list. The stored set itself stays empty.
TReservationTypeSet TNewFollowupXX::EffectiveReservationTypes() const
{
    return FReservationTypes.IsEmpty() ? AllReservationTypes() : FReservationTypes;
}

// Turns a raw database value into what the grid shows. Null stays null, a date that can't be read
// becomes an empty cell, and fields not named here pass unchanged.
QVariant TNewFollowupXX::CellValue(const QString& AField, const QVariant& AValue)
{
    if (AValue.isNull())
        return AValue;
    if (AField == QLatin1String("Type"))
        // The type filter's names, in the list's own words.
        return Tr(FollowUpTypeText(AValue.toInt()).toLatin1().constData());
    if (AField == QLatin1String("Priority"))
        return FollowUpPriorityText(AValue.toInt());
    // A booking's arrival is a day; the follow-up's own moments have their time.
    if (AField == QLatin1String("ArrivalDate")) {
        const QDateTime at = StoredMoment(AValue);
        return at.isValid() ? QVariant(at.date()) : QVariant();
    }
    if (AField == QLatin1String("Date") || AField == QLatin1String("CompletedDate")
        || AField == QLatin1String("CreatedDate")) {
        const QDateTime at = StoredMoment(AValue);
        return at.isValid() ? QVariant(at) : QVariant();
    }
    return AValue;
}

void TNewFollowupXX::SelectTodo(TBaseQuery& AQuery) const
{
    TFollowUPFX::SelectByRecord(AQuery, FTodo, FTypes, false, false, EffectiveReservationTypes());
}

void TNewFollowupXX::SelectDone(TBaseQuery& AQuery) const
{
    // The done grid follows the to-do grid's "All users".
    TFollowUpSelectRec done = FDone;
    // Works on a copy, as the method is const and FDone's own flag is not to be changed.
    done.ShowAllUsers = FTodo.ShowAllUsers;
    TFollowUPFX::SelectByRecord(AQuery, done, FTypes, false, false, EffectiveReservationTypes());
}

// A single deposit among the rows refuses the whole drag, and so does an empty selection. Complete
// differs: it leaves the deposits out and writes the rest.
bool TNewFollowupXX::MayDragToDone(const QList<TTodoRow>& ARows)
{
    return !ARows.isEmpty() && std::none_of(ARows.begin(), ARows.end(), IsDeposit);
}

void TNewFollowupXX::CollectMailAddresses(const QList<TTodoRow>& ARows, TGetMailAddress& ACollector)
{
    for (const TTodoRow& row : ARows)
        ACollector.Add(
            TReservationAddressMX::GetEmailAddressFromReservation(row.ReferenceNumber, row.GuestNumber, atGuest));
}

void TNewFollowupXX::CollectSMSData(const QList<TTodoRow>& ARows, TSMSResolverDataList& ADataList)
{
    for (const TTodoRow& row : ARows) {
        TSMSResolverData data;
        data.ReferenceNumber = row.ReferenceNumber;
        data.GuestNumber = row.GuestNumber;
        ADataList.Items << data;
    }
}

// Deposits, cancelled deposits and faxes are left out without notice, so the list can be shorter
// than the selection or empty.
QList<int> TNewFollowupXX::MultiChangeNumbers(const QList<TTodoRow>& ARows)
{
    QList<int> numbers;
    for (const TTodoRow& row : ARows)
        if (row.Type != futDeposit && row.Type != futDepositXChancelled && row.Type != futFAX)
            numbers << row.FollowUpNumber;
    return numbers;
}

// A day shown in the future is proposed as it is. Otherwise the setting's days are added to the
// system date: with 10 June as system date and 2 days, a list showing 10 June or earlier proposes
// 12 June.
QDate TNewFollowupXX::NewTodoDate() const
{
    if (FTodo.ShowDate > FTodo.SystemDate)
        return FTodo.ShowDate;
    return FTodo.SystemDate.addDays(THotelSetupTX::SettingInt(hsMiscFollowupDays, 0));
}

// Writes AState to each row that AWrite accepts, all in one unit. Returns true when the unit was
// committed, even if no row was accepted, and false after an error has been shown.
bool TNewFollowupXX::InOneUnit(const QString& AStateName, const QList<TTodoRow>& ARows,
                               const std::function<bool(const TTodoRow&)>& AWrite, TFollowUpState AState,
                               bool AProgress)
{
    try {
        // The guard rolls every row back when one of them raises.
        TXStateGuard work(AStateName);
        int done = 0;
        for (const TTodoRow& row : ARows) {
            if (AWrite(row))
                SetRowState(work.State(), row.FollowUpNumber, AState);
            // Rows that were skipped count too, so the progress reaches the full number. It is
            // reported before the commit, and an exception from the handler undoes the writes as
            // well.
            if (AProgress && OnProgress)
                OnProgress(++done, int(ARows.size()));
        }
        work.Commit();
    } catch (const std::exception& e) {
        // The guard has already gone out of scope when this runs, so the unit isn't held open
        // while the message waits for the user.
        TDialog::MessageDLGCenter(nullptr, QString::fromUtf8(e.what()), mtError, TMsgDlgButtons{mbOK});
        return false;
    }
    return true;
}

// Asks first only if the setting wants it. Deposits in the selection are passed over silently, and
// a selection of deposits alone still returns true.
bool TNewFollowupXX::Complete(const QList<TTodoRow>& ARows)
{
    if (ARows.isEmpty())
        return false;
    if (THotelSetupTX::SettingBool(hsFollowUpShowBoxAtComplete, 0)
        && !Ask(QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Complete todo(s)?")))
        return false;
    return InOneUnit(
        QStringLiteral("TNewFollowupForm.bbCompleteClick"), ARows,
        [](const TTodoRow& ARow) { return !IsDeposit(ARow); }, fusDone, false);
}

bool TNewFollowupXX::CompleteByDrag(const QList<TTodoRow>& ARows, const std::function<void(const TTodoRow&)>& AShowBox)
{
    if (!MayDragToDone(ARows))
        return false;
    if (THotelSetupTX::SettingBool(hsFollowUpShowConfirmBoxAtComplete, 0)
        && !Ask(QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Complete followup(s)?")))
        return false;
    QList<TTodoRow> direct = ARows;
    // The box takes the first row only. Of three dragged rows, the first goes to the box and the
    // other two are written together afterwards, so an error in that unit does not undo what the
    // box did.
    if (THotelSetupTX::SettingBool(hsFollowUpShowBoxAtComplete, 0) && AShowBox) {
        // The box writes its row itself; no unit of this list is open meanwhile.
        AShowBox(direct.takeFirst());
        if (direct.isEmpty())
            return true;
    }
    // Every row may be written without a test, because MayDragToDone has already refused a
    // selection with deposits.
    return InOneUnit(
        QStringLiteral("TNewFollowupForm.ProcessFollowUpNode"), direct, [](const TTodoRow&) { return true; }, fusDone,
        false);
}

// Always asks, and says so when nothing is selected. Only customer, internal, personal and
// schedule to-dos are cancelled; others stay as they are without a message. Progress is reported
// from two rows up.
bool TNewFollowupXX::Cancel(const QList<TTodoRow>& ARows)
{
    if (ARows.isEmpty()) {
        TDialog::MessageDLGCenter(nullptr,
                                  Tr(QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "You have not selected any todo")),
                                  mtInformation, TMsgDlgButtons{mbOK});
        return false;
    }
    if (!Ask(QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Cancel todo(s(?")))
        return false;
    return InOneUnit(
        QStringLiteral("TNewFollowupForm.bbDeleteClick"), ARows,
        [](const TTodoRow& ARow) {
            return ARow.Type == futCustomer || ARow.Type == futInternal || ARow.Type == futPersonal
                   || ARow.Type == futSchedule;
        },
        fusCanclled, ARows.size() >= 2);
}

// Rows go back to fusChanged, not to fusNew. No type is left out here.
bool TNewFollowupXX::Reactivate(const QList<TTodoRow>& ARows)
{
    if (ARows.isEmpty())
        return false;
    if (THotelSetupTX::SettingBool(hsFollowUpShowConfirmBoxAtComplete, 0)
        && !Ask(QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Reactivate followup(s)?")))
        return false;
    return InOneUnit(
        QStringLiteral("TNewFollowupForm.FollowUpGridDBTableView1DragDrop"), ARows,
        [](const TTodoRow&) { return true; }, fusChanged, false);
}

// The show state is spread over three flags, of which at most one is true. For both type filters
// the unchecked tags are stored, as ReadSettings expects.
void TNewFollowupXX::WriteSettings(TIniText& AIni, const QString& AKey) const
{
    AIni.WriteBool(AKey, QStringLiteral("Until"), FTodo.ShowState == fussUntil);
    AIni.WriteBool(AKey, QStringLiteral("Date"), FTodo.ShowState == fussDate);
    AIni.WriteBool(AKey, QStringLiteral("All"), FTodo.ShowState == fussAll);
    AIni.WriteBool(AKey, QStringLiteral("Notes"), FNotes);
    AIni.WriteBool(AKey, QStringLiteral("ShowAllUsers"), FTodo.ShowAllUsers);
    AIni.WriteString(AKey, QStringLiteral("ReservationType"),
                     UncheckedTags(ReservationTypeTags(), [this](int ATag) {
                         return FReservationTypes.Contains(TReservationType(ATag));
                     }).join(QLatin1Char(',')));
    QList<int> types;
    for (TFollowUpType type : TypeItems())
        types << int(type);
    AIni.WriteString(AKey, QStringLiteral("TypesNew"), UncheckedTags(types, [this](int ATag) {
                                                           return FTypes.Contains(TFollowUpType(ATag));
                                                       }).join(QLatin1Char(',')));
}

// Without the section nothing changes and the caller gets false.
bool TNewFollowupXX::ReadSettings(const TIniText& AIni, const QString& AKey)
{
    if (!AIni.SectionExists(AKey))
        return false;
    // No flag set leaves the show state as it was; if several are set, the last one read wins, so
    // All goes before Date and Date before Until.
    if (AIni.ReadBool(AKey, QStringLiteral("Until"), false))
        FTodo.ShowState = fussUntil;
    if (AIni.ReadBool(AKey, QStringLiteral("Date"), false))
        FTodo.ShowState = fussDate;
    if (AIni.ReadBool(AKey, QStringLiteral("All"), false))
        FTodo.ShowState = fussAll;
    FNotes = AIni.ReadBool(AKey, QStringLiteral("Notes"), FNotes);
    FReservationTypes = AllReservationTypes();
    // Starts from all types and takes the stored tags out. The range test comes before the cast,
    // so a stray number in the text never becomes an enum value.
    for (int tag : Tags(AIni.ReadString(AKey, QStringLiteral("ReservationType"))))
        if (tag >= rtSingle && tag <= rtOther2)
            FReservationTypes.Exclude(TReservationType(tag));
    const QString types = AIni.ReadString(AKey, QStringLiteral("TypesNew"));
    if (!types.isEmpty()) {
        FTypes = {};
        for (TFollowUpType type : TypeItems())
            FTypes.Include(type);
        for (int tag : Tags(types))
            FTypes.Exclude(TFollowUpType(tag));
    }
    FTodo.ShowAllUsers = AIni.ReadBool(AKey, QStringLiteral("ShowAllUsers"), FTodo.ShowAllUsers);
    return true;
}

// Resets only what the settings hold. The shown date and hotel stay, and the stored text is not
// touched until WriteSettings runs.
void TNewFollowupXX::ResetSettings()
{
    FTypes = DefaultTypes();
    FReservationTypes = AllReservationTypes();
    FTodo.ShowState = fussUntil;
    FNotes = false;
    FTodo.ShowAllUsers = false;
}

// sendEvent runs the list's handler before it returns and doesn't take the event over, so the
// event can live on the stack. The call has to come from the list's own thread. With no list open
// it does nothing and still returns true.
bool TNewFollowupXX::UpdateFollowupScreen()
{
    if (QObject* list = OpenList()) {
        QEvent refresh(RefreshEventType());
        QCoreApplication::sendEvent(list, &refresh);
    }
    return true;
}

// Registering a new list replaces the former one, and null signs it off.
void TNewFollowupXX::SetOpenList(QObject* AList)
{
    OpenList() = AList;
}

QEvent::Type TNewFollowupXX::RefreshEventType()
{
    // Static, because registerEventType reserves another number on each call; the sender and the
    // list's handler have to compare the same one.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool TNewFollowupXX::ListOpen()
{
    return !OpenList().isNull();
}

} // namespace vendrix
