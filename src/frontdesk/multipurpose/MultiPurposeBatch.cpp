/*
 * Runs one action over the rows selected in the list. A starter such as OutRoomClick or
 * PrechargeClick hands the selection to TraverseSelection, which asks, shows progress and lets the
 * walker resolve groups into record indexes; ProcessNode then sets the list's cursor to each row
 * and branches on the mode. A false from ProcessNode ends the walk, while a row that an action
 * does not concern returns true. Outside work goes through the replaceable functions in Commands
 * or through RoomInterfaces. Collecting modes put their findings into the TTraverseObject passed
 * along, which the starter reads afterwards. The field helpers read the current row, so the cursor
 * must be set before they are used.
 */
#include "frontdesk/multipurpose/MultiPurposeBatch.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "customers/followup/FollowUpMX.h"
#include "data/XState.h"
#include "data/framework/BaseNativeComponent.h"
#include "data/framework/RoomInterfaces.h"
#include "folio/store/TransactionFX.h"
#include "frontdesk/commands/AllocateRoomGUI.h"
#include "frontdesk/commands/CheckInGUI.h"
#include "reservations/manager/ReservationMX.h"
#include "reservations/model/ReservationChannel.h"
#include "reservations/ReservationTL.h"
#include "rooms/RoomFX.h"
#include "rooms/procedures/RoomFunctions.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "session/output/PrintCX.h"
#include "settings/HotelSetupTX.h"
#include "types/KeyCards.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>

namespace vendrix {

namespace {

// Has to equal the context given to QT_TRANSLATE_NOOP in this source; with a different one the
// lookup finds no translation and the English text is shown.
const char* const kContext = "vendrix::TMultiPurposeBatch";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// The pointers refer to string literals, so an entry owns nothing and needs no release.
struct TModeTexts {
    TTraverseMode Mode;
    const char* Question;
    const char* Progress;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction. They are translated when Question or
// Progress is called, so the table does not depend on the language being loaded first.
const TModeTexts kTexts[] = {
    {tmOutRoom,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Are you sure you wish out rooms for all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Out'ing rooms...")},
    {tmNewPinCode,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to make new pin codes for all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Creating new pin codes...")},
    {tmMakeKeyNew,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to make new keys for all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Making new keys...")},
    {tmMakeKeyCopy,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to make copies of keys for all selected reservation(s)?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Making new copies of keys...")},
    {tmRemoveKey,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to remove all key(s) for all selected reservation(s)?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Removing Key(s)")},
    {tmDeactivateKey,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to deactivate all key(s) for all selected reservation(s)?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Deactivating Key(s)")},
    {tmActivateKey,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to activate all key(s) for all selected reservation(s)?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Activating Key(s)")},
    {tmSendPTV,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to send Pay-TV messeges to all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Sending Pay-TV messages...")},
    {tmCopyReservation,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to make copies of all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Copying reservations...")},
    {tmOpenTelephone,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to open telephones for all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Opening telephones...")},
    {tmCloseTelephone,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to close telephones for all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Closing telephones...")},
    {tmOpenPayTV,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to open PayTVs for all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Opening PayTVs...")},
    {tmClosePayTV,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to close PayTVs for all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Closing PayTVs...")},
    {tmAdvancedInterface,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish show Advanced Interface dialog for all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Showing Interface dialog...")},
    {tmPrechargeReservation,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Are you sure you wish precharge all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Precharge...")},
    {tmPrechargeReservationGUI,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Are you sure you wish precharge all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Precharge...")},
    {tmManageCard,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to manage cards for all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Adding reservations...")},
    {tmSwipeCard,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish to manage swipe cards for all selected reservations?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Adding reservations...")},
    {tmOpenFirstSpot, QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Confirm"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Splash")},
    {tmModifyFirstSpot, QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Confirm"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Splash")},
    {tmCloseFirstSpot, QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Confirm"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Splash")},
    {tmCheckInCampingCard, QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Confirm"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Splash")},
    {tmSetLock, QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Set Lock for all selected items?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Setting locks...")},
    {tmUnsetLock, QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Remove Lock for all selected items?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Removing locks...")},
    {tmPrintCourseCertificate,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Print Course Certificate for all selected items?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Printing Course Certificate...")},
    {tmSaldoNul,
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                       "Are you sure you wish check out all selected reservations with total of zero?"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Check out rooms...")},
};

// Gives null for a mode without texts. Question and Progress turn that into an empty string, and
// TraverseSelection does not ask an empty question; tmDeallocate, for example, has no entry and
// runs without one.
const TModeTexts* TextsOf(TTraverseMode AMode)
{
    for (const TModeTexts& t : kTexts)
        if (t.Mode == AMode)
            return &t;
    return nullptr;
}

// A time column as stored ("hh:mm", with or without seconds) or as the engine gives it.
QTime TimeOf(const QVariant& AValue)
{
    if (AValue.metaType().id() == QMetaType::QTime)
        return AValue.toTime();
    if (AValue.metaType().id() == QMetaType::QDateTime)
        return AValue.toDateTime().time();
    const QString text = AValue.toString().trimmed();
    // The first five characters drop the seconds, so 14:30:00 is read as 14:30. The second attempt
    // covers a single-digit hour such as 9:05. Text that fits neither gives an invalid time, which
    // the caller has to expect.
    QTime time = QTime::fromString(text.left(5), QStringLiteral("hh:mm"));
    if (!time.isValid())
        time = QTime::fromString(text, QStringLiteral("h:mm"));
    return time;
}

QString ReservationText(int AReference, int AGuest)
{
    return QStringLiteral("%1/%2").arg(AReference).arg(AGuest);
}

} // namespace

// ------------------------------------------------------------------ collectors

// ------------------------------------------------------------------ the walker

bool TcxDBTableviewProcessSelected::ProcessSelectedRows(TTraverseMode ATraverseMode, TTraverseObject* AObject)
{
    // An empty selection counts as success. Otherwise the nodes run in order, and the first false
    // ends the walk with the later nodes untouched.
    bool result = true;
    for (const TSelectedNode& node : FSelection) {
        result = ProcessNode(node, ATraverseMode, AObject);
        if (!result)
            break;
    }
    return result;
}

bool TcxDBTableviewProcessSelected::ProcessNode(const TSelectedNode& ANode, TTraverseMode ATraverseMode,
                                                TTraverseObject* AObject)
{
    // A plain row goes to the handler, and without a handler it counts as done. A group is not
    // handed over itself: its children are visited depth first, at any nesting, and a false from
    // one of them ends the whole walk.
    if (!ANode.IsGroup())
        return OnProcessNode ? OnProcessNode(ANode.RecordIndex, ATraverseMode, AObject) : true;
    for (const TSelectedNode& child : ANode.Children)
        if (!ProcessNode(child, ATraverseMode, AObject))
            return false;
    return true;
}

// ------------------------------------------------------------------ internet access

TMultipurposeNewFirstSpotCommand::TMultipurposeNewFirstSpotCommand(const TRowSet& ADataSet,
                                                                   std::function<int(int)> ARoomNumberOf)
    : FRows(ADataSet), FRoomNumberOf(std::move(ARoomNumberOf))
{
    // Calling an empty std::function throws, so a missing lookup is replaced by the one in the
    // room list.
    if (!FRoomNumberOf)
        FRoomNumberOf = [](int ARoomId) { return TRoomFX::GetRoomNumberFromRoomID(ARoomId); };
}

int TMultipurposeNewFirstSpotCommand::Int(const char* AField) const
{
    // A column that the loaded list lacks reads as 0, so callers cannot tell it from a stored
    // zero. The value comes from whatever row is current when the method is called, since the
    // command keeps a reference to the rows.
    const QString field = QString::fromLatin1(AField);
    return FRows.FieldIndex(field) >= 0 ? FRows.FieldByName(field).toInt() : 0;
}

QString TMultipurposeNewFirstSpotCommand::Text(const char* AField) const
{
    const QString field = QString::fromLatin1(AField);
    return FRows.FieldIndex(field) >= 0 ? FRows.FieldByName(field).toString() : QString();
}

QString TMultipurposeNewFirstSpotCommand::Room() const
{
    // RoomNumber() is used as an id here and turned into the room's number. Both a row without a
    // room and an id that is not found give the text -1.
    const int room = RoomNumber() > 0 ? FRoomNumberOf(RoomNumber()) : 0;
    return room > 0 ? QString::number(room) : QStringLiteral("-1");
}

QDateTime TMultipurposeNewFirstSpotCommand::CheckOutDateTime() const
{
    const QDate date = DateOf(FRows.FieldByName(QStringLiteral("DepartureDate")));
    const QTime time = TimeOf(FRows.FieldByName(QStringLiteral("DepartureTime")));
    // A missing or unreadable departure time becomes midnight at the start of the departure day.
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

// ------------------------------------------------------------------ the program's commands

TBatchCommands TBatchCommands::Program(QObject* AOwner)
{
    // Builds the functions used by the running program; each can be replaced one by one
    // afterwards. The owner is kept as a plain pointer in several of them, so it has to outlive
    // the returned object.
    TBatchCommands c;
    c.Ask = [AOwner](const QString& AQuestion) {
        // Any answer other than Yes counts as a refusal.
        return TDialog::MessageDLGCenter(AOwner, AQuestion, mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) == mrYes;
    };
    c.Inform = [AOwner](const QString& AText) {
        TDialog::MessageDLGCenter(AOwner, AText, mtInformation, TMsgDlgButtons{mbOK});
    };
    c.Warn = [AOwner](const QString& AText) {
        TDialog::MessageDLGCenter(AOwner, AText, mtWarning, TMsgDlgButtons{mbOK});
    };
    c.RoomNumberOf = [](int ARoomId) { return ARoomId > 0 ? TRoomFX::GetRoomNumberFromRoomID(ARoomId) : 0; };
    // A row without a room gives -1 as its hotel, without a lookup.
    c.HotelOfRoom = [](int ARoomId) {
        return ARoomId > 0 ? TRoomFX::GetHotelNumber(TRoomFX::GetRoomNumberFromRoomID(ARoomId)) : -1;
    };
    c.SystemDate = [] { return THotelSetupTX::SystemDateGet(); };
    // A std::function must be copyable and a unique_ptr is not, hence the shared_ptr around it.
    // OutRoom and OutRoomNewSelection share this one wrapper, so what it remembers carries over
    // from row to row until ClearAnswers is called. The other commands below create a new
    // component for each call.
    auto outRoom = std::make_shared<std::unique_ptr<TOutRoomGUI>>(CreateOperationComponent<TOutRoomGUI>());
    (*outRoom)->CallingForm = AOwner;
    c.OutRoom = [outRoom](int AReference, int AGuest, int ALine) {
        TOutRoomGUI& wrapper = **outRoom;
        wrapper.ReferenceNumber = AReference;
        wrapper.GuestNumber = AGuest;
        wrapper.LineNumber = ALine;
        return wrapper.Execute();
    };
    c.OutRoomNewSelection = [outRoom](bool AMultiSelect) { (*outRoom)->ClearAnswers(AMultiSelect); };
    c.Deallocate = [AOwner](int AReference, int AGuest, int ALine) {
        auto wrapper = CreateOperationComponent<TDeAllocateRoomGUI>();
        wrapper->CallingForm = AOwner;
        wrapper->ReferenceNumber = AReference;
        wrapper->GuestNumber = AGuest;
        wrapper->LineNumber = ALine;
        return wrapper->Execute();
    };
    c.ChannelCheckOut = [](int AHotelNumber, int AReference, int AGuest) {
        // The report to the channel has a unit of its own, apart from the out-room itself. An
        // exception from ModifyReservation leaves before the commit.
        TXStateGuard work(QStringLiteral("TformMultiPurposeNew.ProcessNode.tmOutRoom"));
        TReservationChannel::Get()->ModifyReservation(work.State(), AHotelNumber, AReference, AGuest,
                                                      OtaResActionCheckOut);
        work.Commit();
    };
    c.MakeKey = [AOwner](int AReference, int AGuest, bool AIsCopy) {
        auto command = CreateOperationComponent<TMakeKeyGUI>();
        command->CallingForm = AOwner;
        command->ReferenceNumber = AReference;
        command->GuestNumber = AGuest;
        command->IsCopy = AIsCopy;
        return command->Execute();
    };
    c.RemakeKey = [AOwner](int AReference, int AGuest) {
        auto command = CreateOperationComponent<TRemakeKeyGUI>();
        command->CallingForm = AOwner;
        command->ReferenceNumber = AReference;
        command->GuestNumber = AGuest;
        return command->Execute();
    };
    c.GiveResNewNumber = [](int AReference, int AGuest, bool AWholeGroup, int AHotel, int& ANewReference,
                            int& ANewGuest) {
        TXStateGuard work(QStringLiteral("TformMultiPurpose.CopyReservation"));
        // The argument order differs from that of the function around it: the two new numbers come
        // before the group flag and the hotel. An empty text means success and decides between
        // commit and rollback.
        const QString error = TReservationMX::GiveResNewNumber(work.State(), AReference, AGuest, ANewReference,
                                                               ANewGuest, AWholeGroup, AHotel);
        if (error.isEmpty())
            work.Commit();
        else
            work.Rollback();
        return error;
    };
    c.NameListMissing = [](int AReference, int AGuest) { return TReservationMX::NameListMissing(AReference, AGuest); };
    c.PrechargeStay = [](int AReference, int AGuest, const QDate& AArrival, const QDate& ADeparture) {
        // The posted days and the follow-up note share one unit, so an exception in either leaves
        // without committing the other. Without a login the department is 0.
        TXStateGuard work(QStringLiteral("TformMultiPurpose.ProcessNode"));
        TLoginSMX* login = GetLoginSMX();
        TTransactionFX::PostDays(work.State(), AReference, AGuest, false, AArrival, ADeparture,
                                 TPersonnelFX::UserIdNumberByType(utAutoDay), login ? login->PK_Department() : 0, true,
                                 true, true);
        TMultiPurposeBatch::WritePrechargeFollowUp(work.State(), AReference, AGuest);
        work.Commit();
    };
    c.RogerCards = [](TTraverseMode AMode, int AReference, int AGuest) {
        IRoomInterfaces& interfaces = RoomInterfaces();
        // One interface call serves both remaining modes: its last argument is true for
        // tmActivateKey and false for tmDeactivateKey.
        return AMode == tmRemoveKey
                   ? interfaces.RemoveRogerCardsFromReservation(AReference, AGuest)
                   : interfaces.DeactivateRogerCardsFromReservation(AReference, AGuest, AMode == tmActivateKey);
    };
    c.LogWarning = [](const QString& ASource, const QString& AText, const QString& AReservation) {
        Log().Add(letWarning, ASource, AText + QStringLiteral(" Reservation=") + AReservation);
    };
    c.LoginHotelNumber = [] {
        TLoginSMX* login = GetLoginSMX();
        return login ? login->HotelNumber() : -1;
    };
    // A placeholder value, because the hotel is not known here; the constructor of
    // TMultiPurposeBatch replaces it with the setting.
    c.KeySystem = [] { return 0; };
    return c;
}

// ------------------------------------------------------------------ the batch

TMultiPurposeBatch::TMultiPurposeBatch(TMultiPurposeXX& AList, QObject* AOwner)
    : Commands(TBatchCommands::Program(AOwner)), FList(AList), FOwner(AOwner)
{
    // The setting is read at each call, so a change of the list's hotel takes effect without a new
    // batch. The function holds this object's address and must not be called after the batch is
    // gone.
    Commands.KeySystem = [this] { return THotelSetupTX::SettingInt(hsKeySystem, FList.HotelCustomerNumber); };
}

TMultiPurposeBatch::~TMultiPurposeBatch() = default;

QString TMultiPurposeBatch::Question(TTraverseMode AMode)
{
    const TModeTexts* texts = TextsOf(AMode);
    return texts ? Tr(texts->Question) : QString();
}

QString TMultiPurposeBatch::Progress(TTraverseMode AMode)
{
    const TModeTexts* texts = TextsOf(AMode);
    return texts ? Tr(texts->Progress) : QString();
}

QString TMultiPurposeBatch::OwnerHotelText()
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                                "Action not allowed! Please log on the owner hotel to proceed."));
}

int TMultiPurposeBatch::Int(const char* AField) const
{
    const QString field = QString::fromLatin1(AField);
    // A column missing from the loaded list reads as 0, which the steps below treat like no
    // number, no room or no line.
    return FList.Rows().FieldIndex(field) >= 0 ? FList.Rows().FieldByName(field).toInt() : 0;
}

QDate TMultiPurposeBatch::Date(const char* AField) const
{
    const QString field = QString::fromLatin1(AField);
    // A missing column gives an invalid date, which does not equal a valid system date; such a row
    // is therefore not taken as departing today.
    return FList.Rows().FieldIndex(field) >= 0 ? DateOf(FList.Rows().FieldByName(field)) : QDate();
}

int TMultiPurposeBatch::RoomOfRow() const
{
    // SpecRoomNumberID is an internal id, while the result is the room's number. Tests for an
    // assigned room use the number, so an id that cannot be resolved counts as no room.
    const int roomId = Int("SpecRoomNumberID");
    return roomId > 0 && Commands.RoomNumberOf ? Commands.RoomNumberOf(roomId) : 0;
}

TRogerKey TMultiPurposeBatch::RogerKeyOfRow(int ARoom) const
{
    // Reads the current row, so the caller sets the cursor first; the hotel number is left for the
    // caller to fill. The departure date is stored at midnight, with the time in a field of its
    // own that may be invalid.
    const TRowSet& rows = FList.Rows();
    TRogerKey key;
    key.ReferenceNumber = Int("ReferenceNumber");
    key.GuestNumber = Int("GuestNumber");
    key.Status = TReservationStatus(Int("Status"));
    key.RoomNumber = QString::number(ARoom);
    key.RoomID = Int("SpecRoomNumberID");
    key.LastName = rows.FieldByName(QStringLiteral("LastName")).toString();
    key.FirstName = rows.FieldByName(QStringLiteral("FirstName")).toString();
    key.Adults = Int("SpecAdults");
    key.Child1 = Int("SpecChildren1");
    key.Child2 = Int("SpecChildren2");
    key.DepartureDate = QDateTime(Date("DepartureDate"), QTime(0, 0));
    key.DepartureTime = TimeOf(rows.FieldByName(QStringLiteral("DepartureTime")));
    return key;
}

bool TMultiPurposeBatch::WritePrechargeFollowUp(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TCreateResFollowupParams params;
    // Written in the caller's unit, so the note is kept or lost together with the posting it
    // describes.
    params.AState = AState;
    params.AReferenceNumber = AReferenceNumber;
    params.AGuestNumber = AGuestNumber;
    params.AReservationAction = raChange;
    params.ANote = QStringLiteral("Precharge.");
    params.AFollowupType = futLogReservation;
    params.AFollowupSubType = fustChanged;
    params.AFollowupSubType2 = fst2Precharge;
    params.ALoginHotelNumber = -1;
    return TFollowUpMX::CreateReservationFollowUp(params);
}

bool TMultiPurposeBatch::TraverseSelection(const QList<TSelectedNode>& ASelection, const QString& AQuestion,
                                           const QString& AProgress, TTraverseObject* AObject, TTraverseMode AMode)
{
    // Each batch handles its room lines afresh.
    FHandledLines.clear();
    // With nothing selected no row is processed and no question is asked. The result is still
    // true, so ChargeAllowed also says yes to an empty selection.
    if (ASelection.isEmpty()) {
        if (MarkAll && SelectAll)
            SelectAll();
        return true;
    }
    // The question is asked only for more than one selected node, and a group counts as one. A
    // refusal returns true as well, so true does not prove that rows were handled; with no Ask
    // function set, the question counts as refused.
    if (ASelection.size() > 1 && !AQuestion.isEmpty() && !(Commands.Ask && Commands.Ask(AQuestion)))
        return true;
    TcxDBTableviewProcessSelected walker(ASelection);
    walker.OnProcessNode = [this](int ARecordIndex, TTraverseMode AMode2, TTraverseObject* AObject2) {
        return ProcessNode(ARecordIndex, AMode2, AObject2);
    };
    if (BeginProgress)
        BeginProgress(AProgress);
    bool result = true;
    try {
        result = walker.ProcessSelectedRows(AMode, AObject);
    } catch (...) {
        // Closes the progress display before the exception goes on, as it would otherwise remain
        // open.
        if (EndProgress)
            EndProgress();
        throw;
    }
    if (EndProgress)
        EndProgress();
    // The modes shown here as collecting or checking leave the rows unchanged, so a reload would
    // only cost time. Any other mode refreshes even after a walk that stopped early, because rows
    // before the stop may have been changed already.
    static const QList<TTraverseMode> kNoRefresh = {tmManageCard,    tmSwipeCard,        tmCheckoutBatch,
                                                    tmChargeAllowed, tmCollectRoomTypes, tmGetSMSData};
    if (!kNoRefresh.contains(AMode) && !(AMode == tmSaldoNul && BalanceUpdated) && Refresh)
        Refresh();
    // Selecting comes after the refresh, so that it applies to the reloaded list.
    if (result && MarkAll && SelectAll)
        SelectAll();
    return result;
}

bool TMultiPurposeBatch::ProcessNode(int ARecordIndex, TTraverseMode AMode, TTraverseObject* AObject)
{
    // Lets windows repaint between rows, and is left out when no GUI application runs. Event
    // handlers may touch the list meanwhile, so the index is checked and the cursor set after this
    // call and not before it.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QCoreApplication::processEvents();
    TRowSet& rows = FList.Rows();
    // An index outside the list returns false and so ends the whole walk, unlike in
    // MakeKeyNewClick, where such a row is skipped.
    if (ARecordIndex < 0 || ARecordIndex >= rows.RecordCount())
        return false;
    rows.SetRecNo(ARecordIndex);
    FSelectedReferenceNumber = Int("ReferenceNumber");
    FSelectedGuestNumber = Int("GuestNumber");
    const int reference = FSelectedReferenceNumber;
    const int guest = FSelectedGuestNumber;
    IRoomInterfaces& interfaces = RoomInterfaces();
    switch (AMode) {
    case tmOutRoom:
    case tmDeallocate:
        return OutRoomOrDeallocate(AMode);
    case tmNewPinCode:
        // The result is passed on: a false here stops the remaining rows.
        return Commands.RemakeKey(reference, guest);
    case tmMakeKeyNew:
    case tmMakeKeyCopy:
        // A row without a room has no key to make and is skipped; a failed key stops the batch.
        return RoomOfRow() > 0 ? Commands.MakeKey(reference, guest, AMode == tmMakeKeyCopy) : true;
    case tmRemoveKey:
    case tmDeactivateKey:
    case tmActivateKey:
        return RogerStep(AMode);
    case tmSendPTV:
        if (RoomOfRow() > 0)
            interfaces.PayTVMessageForReservation(reference, guest);
        return true;
    case tmCopyReservation:
        // The result is dropped on purpose of the return below: a refused copy has already been
        // shown as a warning, and the next row is still tried.
        CopyReservation(reference, guest, false, Int("HotelNumber"));
        return true;
    case tmOpenTelephone:
    case tmCloseTelephone:
    case tmOpenPayTV:
    case tmClosePayTV:
        // Four modes share one call. The second argument is true for opening, and the third is 0
        // for the telephone and 1 for Pay-TV; tmClosePayTV thus passes false and 1.
        if (const int room = RoomOfRow(); room > 0)
            interfaces.OpenCloseRoomInterface(room, AMode == tmOpenTelephone || AMode == tmOpenPayTV,
                                              AMode == tmOpenTelephone || AMode == tmCloseTelephone ? 0 : 1,
                                              SelectedHotel);
        return true;
    case tmAdvancedInterface:
        if (const int room = RoomOfRow(); room > 0)
            interfaces.InterfaceChoiceDialog(room);
        return true;
    case tmPrechargeReservation:
        return PrechargeStep();
    case tmChargeAllowed:
        // The first row of another hotel gives false and ends the walk, which is the answer
        // ChargeAllowed returns. Without a login the hotel is -1.
        return Int("HotelNumber") == (Commands.LoginHotelNumber ? Commands.LoginHotelNumber() : -1);
    case tmManageCard:
    case tmSwipeCard:
        // The cast gives null for a missing or different collector, and the row is then passed
        // over without an error.
        if (auto* persons = dynamic_cast<TCardPersons*>(AObject))
            persons->Persons << qMakePair(reference, guest);
        return true;
    case tmOpenFirstSpot:
    case tmModifyFirstSpot:
    case tmCloseFirstSpot:
        if (interfaces.InternetAccessExists()) {
            TMultipurposeNewFirstSpotCommand command(rows, Commands.RoomNumberOf);
            // The command reads its fields from the current row, so the cursor has to stand on
            // this person before the interface uses it. A person who cannot be found is an error
            // here and not a skipped row.
            if (!rows.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {reference, guest}))
                throw std::runtime_error("Unexpected error: TformMultiPurpose.ProcessNode");
            interfaces.FireInternetAccess(command, AMode == tmOpenFirstSpot     ? cmOpen
                                                   : AMode == tmModifyFirstSpot ? cmModify
                                                                                : cmClose);
        }
        return true;
    case tmCheckInCampingCard: {
        const int room = RoomOfRow();
        // This interface is called even without a room, and then gets -1 in its place.
        interfaces.CheckInCampingCard(room > 0 ? room : -1, reference, guest, FList.HotelNumber);
        return true;
    }
    case tmSetLock:
    case tmUnsetLock:
        // SetAllocationLock takes no target state, so it is called only when the row differs from
        // what is wanted: with tmSetLock a row already locked is left alone. The cursor is set
        // again afterwards, as later steps must not depend on where the call left it.
        if (rows.FieldIndex(QStringLiteral("AllocationLocked")) >= 0
            && rows.FieldByName(QStringLiteral("AllocationLocked")).toBool() != (AMode == tmSetLock)) {
            FList.SetAllocationLock();
            rows.SetRecNo(ARecordIndex);
        }
        return true;
    case tmOpenRoomsPriceReport:
    case tmOpenRoomsReport:
    case tmOpenLabelsReport:
    case tmOpenNameTagsReport:
    case tmOpenRegistrationCardReport:
        ReportStep();
        return true;
    case tmGetMailAddresses:
        if (auto* collector = dynamic_cast<TGetMailAddress*>(AObject)) {
            // A reference of 0 switches the filter off and takes each visited row. Otherwise both
            // numbers must match. If the list has no address column, an empty text is handed to
            // the collector.
            if (collector->ReferenceNumber == 0
                || (collector->ReferenceNumber == reference && collector->GuestNumber == guest))
                collector->Add(rows.FieldIndex(QStringLiteral("GuestEmail")) >= 0
                                   ? rows.FieldByName(QStringLiteral("GuestEmail")).toString()
                                   : QString());
        }
        return true;
    case tmGetSMSData:
        if (auto* list = dynamic_cast<TSMSResolverDataList*>(AObject)) {
            TSMSResolverData data;
            data.Clear();
            data.ReferenceNumber = reference;
            data.GuestNumber = guest;
            list->Items << data;
        }
        return true;
    default:
        return true;
    }
}

bool TMultiPurposeBatch::OutRoomOrDeallocate(TTraverseMode AMode)
{
    const int reference = Int("ReferenceNumber");
    const int guest = Int("GuestNumber");
    const int line = Int("LineNumber");
    const int roomId = Int("SpecRoomNumberID");
    // The out-room call stands last in the condition because it acts: it runs only for a stay that
    // ends on the system date, has a resolved room and is on a line not handled yet. The channel
    // is told only after it has succeeded.
    if (AMode == tmOutRoom && Date("DepartureDate") == Commands.SystemDate() && RoomOfRow() > 0
        && !FHandledLines.contains(line) && Commands.OutRoom(reference, guest, line)) {
        Commands.ChannelCheckOut(Commands.HotelOfRoom(roomId), reference, guest);
        FHandledLines.insert(line);
        return true;
    }
    // Two selected rows with the same line number lead to one deallocation. The test uses the room
    // id and not the number, so a row whose id resolves to no number is still included.
    if (roomId > 0 && !FHandledLines.contains(line)) {
        // A refusal has been shown by the wrapper; the batch goes on.
        if (reference >= 1 && line >= 1)
            Commands.Deallocate(reference, guest, line);
        // The line is marked whatever the answer was, so a refused line is not tried again within
        // the same batch.
        FHandledLines.insert(line);
    }
    return true;
}

bool TMultiPurposeBatch::RogerStep(TTraverseMode AMode)
{
    // These key modes belong to key system 1; with another system each row passes without any
    // effect.
    if (Commands.KeySystem() != 1)
        return true;
    const int reference = Int("ReferenceNumber");
    const int guest = Int("GuestNumber");
    if (RoomOfRow() <= 0) {
        // A key that cannot be removed for lack of a room is logged, while activating and
        // deactivating skip such a row silently. In all three cases the batch goes on.
        if (AMode == tmRemoveKey)
            Commands.LogWarning(
                QStringLiteral("TformMultiPurpose.ProcessNode"),
                QStringLiteral("Remove Key -> Roger. No Room assigned to reservation. Not able to remove key"),
                ReservationText(reference, guest));
        return true;
    }
    return Commands.RogerCards(AMode, reference, guest);
}

bool TMultiPurposeBatch::PrechargeStep()
{
    const int reference = Int("ReferenceNumber");
    const int guest = Int("GuestNumber");
    // Statuses beyond in house are skipped, as is guest number 0 while its name list is missing.
    // Both return true, so the rest of the selection is still charged.
    if (Int("Status") > int(rsInhouse))
        return true;
    if (guest == 0 && Commands.NameListMissing(reference, guest))
        return true;
    Commands.PrechargeStay(reference, guest, Date("ArrivalDate"), Date("DepartureDate"));
    return true;
}

void TMultiPurposeBatch::ReportStep()
{
    const int reference = Int("ReferenceNumber");
    // Keeps the references sorted and unique: after 300, 100 and 300 the list holds 100 and 300.
    // lower_bound relies on that order, so entries must not be appended elsewhere.
    const auto at = std::lower_bound(FReportReferences.begin(), FReportReferences.end(), reference);
    if (at == FReportReferences.end() || *at != reference)
        FReportReferences.insert(at, reference);
    // Guest numbers have a meaning only within one reservation. Rows 100/1 and 100/2 give "1,2,";
    // once 200/1 follows there are two references, and the text is emptied and stays empty as
    // further rows arrive.
    if (FReportReferences.size() == 1)
        FReportGuestNumbers += QString::number(Int("GuestNumber")) + QLatin1Char(',');
    else
        FReportGuestNumbers.clear();
}

// ------------------------------------------------------------------ starters

void TMultiPurposeBatch::RunMode(const QList<TSelectedNode>& ASelection, TTraverseMode AMode)
{
    // No collector is passed, so this suits modes that act on the rows. A mode missing from the
    // table runs without a question.
    TraverseSelection(ASelection, Question(AMode), Progress(AMode), nullptr, AMode);
}

void TMultiPurposeBatch::OutRoomClick(const QList<TSelectedNode>& ASelection)
{
    // The remembered answers are cleared before the walk, since the wrapper behind OutRoom lives
    // longer than one batch and would carry them into this selection.
    if (Commands.OutRoomNewSelection)
        Commands.OutRoomNewSelection(ASelection.size() > 1);
    RunMode(ASelection, tmOutRoom);
}

void TMultiPurposeBatch::MakeKeyNewClick(const QList<TSelectedNode>& ASelection)
{
    // Other key systems make their keys row by row in the normal batch. Key system 1 gathers the
    // whole selection into one form, with a walker of its own and therefore without question,
    // progress or refresh.
    if (Commands.KeySystem() != 1) {
        RunMode(ASelection, tmMakeKeyNew);
        return;
    }
    std::unique_ptr<IRogerKeyBatchForm> form = CreateRogerKeyBatchForm();
    if (!form)
        return;
    // The form writes its keys in units of its own, shown with none open.
    form->SetState(nullptr);
    const int loginHotel = Commands.LoginHotelNumber ? Commands.LoginHotelNumber() : -1;
    TcxDBTableviewProcessSelected walker(ASelection);
    TRowSet& rows = FList.Rows();
    // Capturing by reference is possible because the walk ends before this method returns. Rows
    // out of range or without a room are skipped with true, so one of them does not cost the
    // others their keys.
    walker.OnProcessNode = [&](int ARecordIndex, TTraverseMode, TTraverseObject*) {
        if (ARecordIndex < 0 || ARecordIndex >= rows.RecordCount())
            return true;
        rows.SetRecNo(ARecordIndex);
        const int room = RoomOfRow();
        if (room <= 0)
            return true;
        TRogerKey key = RogerKeyOfRow(room);
        key.HotelNumber = loginHotel;
        form->RogerKeyAdd(key);
        return true;
    };
    walker.ProcessSelectedRows(tmMakeKeyNew, nullptr);
    // If no row had a room there is nothing to show, and the form is dropped unseen.
    if (form->AnyToShow())
        form->ShowModal();
}

void TMultiPurposeBatch::CopyClick(const QList<TSelectedNode>& ASelection, int AFocusedRecord)
{
    TRowSet& rows = FList.Rows();
    // Several selected nodes go through the batch with its question. In the other case the focused
    // record is copied, not the selected one, and the selection may even be empty.
    if (ASelection.size() > 1) {
        RunMode(ASelection, tmCopyReservation);
        return;
    }
    if (AFocusedRecord < 0 || AFocusedRecord >= rows.RecordCount())
        return;
    rows.SetRecNo(AFocusedRecord);
    CopyReservation(Int("ReferenceNumber"), Int("GuestNumber"), true, Int("HotelNumber"));
    // The list is refreshed even if the copy was refused.
    if (Refresh)
        Refresh();
}

bool TMultiPurposeBatch::CopyReservation(int AReferenceNumber, int AGuestNumber, bool AFlag, int AHotelNumber)
{
    Q_UNUSED(AFlag)
    bool wholeGroup = false;
    // Guest number 0 can stand for a group, so the user decides whether the group comes along; for
    // reservation 1234 the question shows 1234/0. For any other guest only that one is copied,
    // without a question.
    if (AGuestNumber == 0)
        wholeGroup = Commands.Ask(
            Tr(QT_TRANSLATE_NOOP(
                   "vendrix::TMultiPurposeBatch",
                   "Do you wish to copy the whole group [%1] (if it is a group) to the new referencenumber?"))
                .arg(ReservationText(AReferenceNumber, 0)));
    // Filled by the call but not handed to the caller, who learns only whether the copy was made.
    int newReference = 0;
    int newGuest = 0;
    const QString error = Commands.GiveResNewNumber(AReferenceNumber, AGuestNumber, wholeGroup, AHotelNumber,
                                                    newReference, newGuest);
    if (!error.isEmpty()) {
        Commands.Warn(error);
        return false;
    }
    return true;
}

bool TMultiPurposeBatch::ChargeAllowed(const QList<TSelectedNode>& ASelection)
{
    // With empty texts the walk starts without a question, and it changes no rows. It stops at the
    // first row that belongs to another hotel.
    return TraverseSelection(ASelection, QString(), QString(), nullptr, tmChargeAllowed);
}

void TMultiPurposeBatch::PrechargeClick(const QList<TSelectedNode>& ASelection)
{
    // The check covers the whole selection before anything is posted. Tested row by row during the
    // posting, a row of another hotel would leave the ones before it already charged.
    if (!ChargeAllowed(ASelection)) {
        Commands.Inform(OwnerHotelText());
        return;
    }
    RunMode(ASelection, tmPrechargeReservation);
}

void TMultiPurposeBatch::ListKeyClick(const QList<TSelectedNode>& ASelection)
{
    if (ASelection.size() > 1) {
        Commands.Inform(Tr(
            QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                              "You have selected more than one reservation. Only select one to show list of key(s)")));
        return;
    }
    // The list of keys belongs to one reservation, so a selected group is ignored without a
    // message.
    if (ASelection.isEmpty() || ASelection.first().IsGroup())
        return;
    TRowSet& rows = FList.Rows();
    const int record = ASelection.first().RecordIndex;
    if (record >= rows.RecordCount())
        return;
    rows.SetRecNo(record);
    RoomInterfaces().ShowRogerKeyList(FOwner, Int("ReferenceNumber"), Int("GuestNumber"));
}

void TMultiPurposeBatch::PrintTicketsClick(const QList<TSelectedNode>& ASelection)
{
    for (const TSelectedNode& node : ASelection) {
        // Groups and outdated indexes are passed over until a usable row is found. The return
        // after the first ticket means that one ticket call is made however many rows are
        // selected.
        if (node.IsGroup() || node.RecordIndex >= FList.Rows().RecordCount())
            continue;
        FList.Rows().SetRecNo(node.RecordIndex);
        TPrintCX::PrintTicket(FOwner, Int("ReferenceNumber"), QDateTime(), Int("GuestNumber"));
        return;
    }
}

void TMultiPurposeBatch::FlushRogerKeyQueueClick()
{
    if (!Commands.Ask(
            Tr(QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Are you sure you wish to flush Roger Key queue?"))))
        return;
    // The failure is shown directly through TDialog because Commands offers a question, an
    // information and a warning but no error dialog.
    if (!RoomInterfaces().FlushRogerKeyQueue(FList.HotelCustomerNumber))
        TDialog::MessageDLGCenter(
            FOwner,
            Tr(QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch", "Error flush Roger Key queue. Please contact Roger for "
                                                                "support or try again later")),
            mtError, TMsgDlgButtons{mbOK});
}

void TMultiPurposeBatch::ManageCardsClick(const QList<TSelectedNode>& ASelection)
{
    if (ASelection.isEmpty())
        return;
    // Lives on the stack for the length of this method; the walk fills it through the pointer, and
    // the dialog is opened after the walk has ended.
    TCardPersons persons;
    TraverseSelection(ASelection, Question(tmManageCard), Progress(tmManageCard), &persons, tmManageCard);
    // A refused question also returns true from TraverseSelection, so the empty list and not the
    // result tells that there is nothing to show.
    if (!persons.Persons.isEmpty())
        RoomInterfaces().ShowCardManagement(FOwner, persons.Persons, FList.FunctionMode() == mpfmInhouse);
}

void TMultiPurposeBatch::SwipeCardClick(const QList<TSelectedNode>& ASelection)
{
    if (ASelection.isEmpty())
        return;
    TCardPersons persons;
    TraverseSelection(ASelection, Question(tmSwipeCard), Progress(tmSwipeCard), &persons, tmSwipeCard);
    // Opened only if the walk gathered someone, which is not the case after a refused question.
    // The reuse setting is read for hotel 0 and not for the hotel of the list.
    if (!persons.Persons.isEmpty())
        RoomInterfaces().ShowSwipeCards(FOwner, persons.Persons,
                                        THotelSetupTX::SettingBool(hsSwipeCardAllowCardReuse, 0));
}

QStringList TMultiPurposeBatch::CollectMail(const QList<TSelectedNode>& ASelection, TGetMailAddress& ACollector)
{
    // Uses its own walker instead of TraverseSelection, which would refresh the list after this
    // mode. ProcessNode still checks the index and applies the filter of the collector.
    TcxDBTableviewProcessSelected walker(ASelection);
    walker.OnProcessNode = [this](int ARecordIndex, TTraverseMode AMode, TTraverseObject* AObject) {
        return ProcessNode(ARecordIndex, AMode, AObject);
    };
    walker.ProcessSelectedRows(tmGetMailAddresses, &ACollector);
    // Rejected addresses are shown together in one message after the walk, not one by one. The
    // three texts go into a single arg call, so a percent sign within an address is not taken as a
    // place marker.
    if (!ACollector.Invalid.isEmpty())
        Commands.Inform(QStringLiteral("%1:%2%3").arg(
            Tr(QT_TRANSLATE_NOOP("vendrix::TMultiPurposeBatch",
                                 "The following email-addresses are not valid and cannot be used")),
            QStringLiteral("\n\n"), ACollector.Invalid.join(QStringLiteral(", "))));
    return ACollector.Addresses;
}

QStringList TMultiPurposeBatch::GetMailAddressesFromGrid(const QList<TSelectedNode>& ASelection)
{
    // The collector is used as constructed, with no reference or guest set here.
    TGetMailAddress collector;
    return CollectMail(ASelection, collector);
}

QStringList TMultiPurposeBatch::GetMailAddressFromGrid(const QList<TSelectedNode>& ASelection,
                                                       const QString& AReferenceNumber, const QString& AGuestNumber)
{
    TGetMailAddress collector;
    bool ok = false;
    // Text that is not a number becomes 0, and a reference of 0 switches the filter off, so the
    // addresses of the whole selection are returned. The guest number counts only beside a
    // reference other than 0: "100" and "2" take the row 100/2 alone.
    collector.ReferenceNumber = AReferenceNumber.toInt(&ok);
    if (!ok)
        collector.ReferenceNumber = 0;
    collector.GuestNumber = AGuestNumber.toInt(&ok);
    if (!ok)
        collector.GuestNumber = 0;
    return CollectMail(ASelection, collector);
}

void TMultiPurposeBatch::CollectSMSData(const QList<TSelectedNode>& ASelection, TSMSResolverDataList& ADataList)
{
    // Entries are appended to the caller's list, which is not emptied first. There is no question,
    // and tmGetSMSData is among the modes that do not refresh the list.
    TraverseSelection(ASelection, QString(), QString(), &ADataList, tmGetSMSData);
}

} // namespace vendrix
