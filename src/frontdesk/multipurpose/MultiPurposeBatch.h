#pragma once
// The operations the front desk's working list runs on every selected row at
// once (TTraverseMode): out-room and deallocation once per room line, keys and
// pin codes, pay-TV, telephones, the interface dialog, internet access, camping
// cards, Roger keys, copies, allocation locks, the report lists, card management,
// swipe cards, pre-charges and the mail and SMS collectors.
//
// TraverseSelection asks its question before anything is touched (only with
// more than one row selected), walks the selection with
// TcxDBTableviewProcessSelected (a group row walks every record of its group,
// collapsed sub-groups too) and runs ProcessNode per record; every command runs
// its own unit of work, so no box opens while one is open. The handled room
// lines are forgotten at the start of each batch.
//
// The commands the steps call are in TBatchCommands, filled with the program's
// own (the allocation wrappers, the key commands, the reservation copy, the
// channel's check-out message, the room interfaces); the tests replace them.

#include "core/Currency.h"
#include "customers/addresses/ContactCollectors.h"
#include "data/framework/FirstSpotCommand.h"
#include "frontdesk/multipurpose/MultiPurposeXX.h"
#include "types/KeyCards.h"
#include "types/ReservationStatus.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace vendrix {

class TDbState;

enum TTraverseMode : int {
    tmAllocate,
    tmCheckIn,
    tmCheckOut,
    tmDeallocate,
    tmChangeStatus,
    tmCancel,
    tmLetter,
    tmOutRoom,
    tmSaldoNul,
    tmNewPinCode,
    tmMakeKeyNew,
    tmMakeKeyCopy,
    tmRemoveKey,
    tmDeactivateKey,
    tmActivateKey,
    tmSendPTV,
    tmCopyReservation,
    tmOpenTelephone,
    tmCloseTelephone,
    tmOpenPayTV,
    tmClosePayTV,
    tmAdvancedInterface,
    tmPrechargeReservation,
    tmManageCard,
    tmOpenRoomsPriceReport,
    tmOpenRoomsReport,
    tmOpenLabelsReport,
    tmOpenNameTagsReport,
    tmOpenRegistrationCardReport,
    tmAddReservation,
    tmOpenFirstSpot,
    tmModifyFirstSpot,
    tmCloseFirstSpot,
    tmCheckInCampingCard,
    tmSetLock,
    tmUnsetLock,
    tmManageCardCheckIn,
    tmSwipeCard,
    tmPrintCourseCertificate,
    tmCheckoutBatch,
    tmChangePeriod,
    tmMakeFollowup,
    tmGetMailAddresses,
    tmAddOnlinePax,
    tmDeleteOnlinePax,
    tmChargeAllowed,
    tmCollectRoomTypes,
    tmPrechargeReservationGUI,
    tmGetSMSData,
};

// The reservation persons of a card window.
class TCardPersons : public TTraverseObject {
public:
    QList<QPair<int, int>> Persons;
};

// A selected row of the grid: a record, or a group row with its children.
struct TSelectedNode {
    int RecordIndex = -1;
    QList<TSelectedNode> Children;
    bool IsGroup() const { return RecordIndex < 0; }
};

// The selected-rows walker.
class TcxDBTableviewProcessSelected {
public:
    using TProcessNode = std::function<bool(int ARecordIndex, TTraverseMode ATraverseMode, TTraverseObject* AObject)>;
    explicit TcxDBTableviewProcessSelected(QList<TSelectedNode> ASelection) : FSelection(std::move(ASelection)) {}
    TProcessNode OnProcessNode;
    // Each selected row in order while the last step went on: a record's step, or
    // every record of a group, depth first. True when nothing is selected.
    bool ProcessSelectedRows(TTraverseMode ATraverseMode, TTraverseObject* AObject);

private:
    bool ProcessNode(const TSelectedNode& ANode, TTraverseMode ATraverseMode, TTraverseObject* AObject);
    QList<TSelectedNode> FSelection;
};

// One list row as the internet-access interface reads it: the row current in
// the list when it is asked.
class TMultipurposeNewFirstSpotCommand : public TFirstSpotCommandOverrides {
public:
    explicit TMultipurposeNewFirstSpotCommand(const TRowSet& ADataSet, std::function<int(int)> ARoomNumberOf = {});
    int HotelNumber() const override { return Int("HotelNumber"); }
    int ReferenceNumber() const override { return Int("ReferenceNumber"); }
    int GuestNumber() const override { return Int("GuestNumber"); }
    int RoomNumber() const override { return Int("SpecRoomNumberID"); }
    QString Room() const override;
    QString FirstName() const override { return Text("FirstName"); }
    QString LastName() const override { return Text("LastName"); }
    QString Address1() const override { return Text("GuestAddress1"); }
    QString Zip() const override { return Text("GuestZipCode"); }
    QString City() const override { return Text("GuestCity"); }
    QString CountryName() const override { return Text("GuestCountryNumber"); }
    QString CountryNumber() const override { return Text("GuestCountryNumber"); }
    QString PassportNumber() const override { return Text("PassPortNumber"); }
    QString PhoneNumber() const override { return Text("GuestPhone"); }
    QDateTime CheckOutDateTime() const override;

private:
    int Int(const char* AField) const;
    QString Text(const char* AField) const;
    const TRowSet& FRows;
    std::function<int(int)> FRoomNumberOf;
};

// What the steps call; the program's own unless a test replaces them.
struct TBatchCommands {
    // The question (Yes/No); true for Yes.
    std::function<bool(const QString& AQuestion)> Ask;
    std::function<void(const QString& AText)> Inform;
    std::function<void(const QString& AText)> Warn;
    // The room's number in the shared room list; 0 or less when it is not there.
    std::function<int(int ARoomId)> RoomNumberOf;
    // The hotel of a room (its number).
    std::function<int(int ARoomId)> HotelOfRoom;
    std::function<QDate()> SystemDate;
    // The allocation wrappers (a refusal they report themselves); AClearAnswers
    // starts a new selection of the out-room wrapper.
    std::function<bool(int AReference, int AGuest, int ALine)> OutRoom;
    std::function<void(bool AMultiSelect)> OutRoomNewSelection;
    std::function<bool(int AReference, int AGuest, int ALine)> Deallocate;
    // The channel is told of a check-out, in a unit of its own.
    std::function<void(int AHotelNumber, int AReference, int AGuest)> ChannelCheckOut;
    std::function<bool(int AReference, int AGuest, bool AIsCopy)> MakeKey;
    std::function<bool(int AReference, int AGuest)> RemakeKey;
    // The copy in a unit of its own: the new numbers, or the error text.
    std::function<QString(int AReference, int AGuest, bool AWholeGroup, int AHotel, int& ANewReference, int& ANewGuest)>
        GiveResNewNumber;
    std::function<bool(int AReference, int AGuest)> NameListMissing;
    // Posts the stay and its follow-up in a unit of its own (raises on failure).
    std::function<void(int AReference, int AGuest, const QDate& AArrival, const QDate& ADeparture)> PrechargeStay;
    // Roger cards of a reservation: remove (AMode tmRemoveKey), deactivate, activate.
    std::function<bool(TTraverseMode AMode, int AReference, int AGuest)> RogerCards;
    // The warning in the program's log.
    std::function<void(const QString& ASource, const QString& AText, const QString& AReservation)> LogWarning;
    std::function<int()> LoginHotelNumber;
    std::function<int()> KeySystem;

    static TBatchCommands Program(QObject* AOwner);
};

class TMultiPurposeBatch {
public:
    TMultiPurposeBatch(TMultiPurposeXX& AList, QObject* AOwner);
    virtual ~TMultiPurposeBatch();

    TBatchCommands Commands;
    // The window's side of a batch.
    std::function<void(const QString& AText)> BeginProgress;
    std::function<void()> EndProgress;
    // UpdateScreen(true) after a batch.
    std::function<void()> Refresh;
    // Selects every row again (sbMarkAll is down).
    std::function<void()> SelectAll;
    bool MarkAll = false;
    // The hotel selected in the hotel box (-1: none).
    int SelectedHotel = -1;
    // The balance view has been filled once (Total=0 removes rows itself then).
    bool BalanceUpdated = false;

    int SelectedReferenceNumber() const { return FSelectedReferenceNumber; }
    int SelectedGuestNumber() const { return FSelectedGuestNumber; }
    // The report lists' references (sorted, once each) and guest numbers.
    const QList<int>& ReportReferences() const { return FReportReferences; }
    const QString& ReportGuestNumbers() const { return FReportGuestNumbers; }
    const QSet<int>& HandledLines() const { return FHandledLines; }

    bool TraverseSelection(const QList<TSelectedNode>& ASelection, const QString& AQuestion, const QString& AProgress,
                           TTraverseObject* AObject, TTraverseMode AMode);
    virtual bool ProcessNode(int ARecordIndex, TTraverseMode AMode, TTraverseObject* AObject);

    // ---- The menu's starters
    void OutRoomClick(const QList<TSelectedNode>& ASelection);
    // "&Make new key": the Roger batch form with the Roger system, else tmMakeKeyNew.
    void MakeKeyNewClick(const QList<TSelectedNode>& ASelection);
    void RunMode(const QList<TSelectedNode>& ASelection, TTraverseMode AMode);
    // "Cop&y": one row copied at once (the whole group asked of a head), several in a batch.
    void CopyClick(const QList<TSelectedNode>& ASelection, int AFocusedRecord);
    bool CopyReservation(int AReferenceNumber, int AGuestNumber, bool AFlag, int AHotelNumber);
    // "Precharge": stopped when a row is of another hotel than the login's.
    void PrechargeClick(const QList<TSelectedNode>& ASelection);
    // Every row of the login's hotel.
    bool ChargeAllowed(const QList<TSelectedNode>& ASelection);
    void ListKeyClick(const QList<TSelectedNode>& ASelection);
    void FlushRogerKeyQueueClick();
    // "Print tickets": the arrangement tickets of the first selected guest.
    void PrintTicketsClick(const QList<TSelectedNode>& ASelection);
    void ManageCardsClick(const QList<TSelectedNode>& ASelection);
    void SwipeCardClick(const QList<TSelectedNode>& ASelection);
    QStringList GetMailAddressesFromGrid(const QList<TSelectedNode>& ASelection);
    QStringList GetMailAddressFromGrid(const QList<TSelectedNode>& ASelection, const QString& AReferenceNumber,
                                       const QString& AGuestNumber);
    void CollectSMSData(const QList<TSelectedNode>& ASelection, TSMSResolverDataList& ADataList);

    // The question and progress text of a mode.
    static QString Question(TTraverseMode AMode);
    static QString Progress(TTraverseMode AMode);
    static QString OwnerHotelText();
    // The pre-charge's follow-up on the reservation person, in AState's unit.
    static bool WritePrechargeFollowUp(TDbState* AState, int AReferenceNumber, int AGuestNumber);

protected:
    TMultiPurposeXX& List() { return FList; }
    QObject* Owner() const { return FOwner; }
    int Int(const char* AField) const;
    QDate Date(const char* AField) const;
    // The row's room number in the shared list; 0 or less when not found.
    int RoomOfRow() const;
    // The current row as a Roger key request of its room.
    TRogerKey RogerKeyOfRow(int ARoom) const;

private:
    bool OutRoomOrDeallocate(TTraverseMode AMode);
    bool RogerStep(TTraverseMode AMode);
    bool PrechargeStep();
    void ReportStep();
    QStringList CollectMail(const QList<TSelectedNode>& ASelection, TGetMailAddress& ACollector);

    TMultiPurposeXX& FList;
    QObject* FOwner = nullptr;
    QSet<int> FHandledLines;
    int FSelectedReferenceNumber = -1;
    int FSelectedGuestNumber = -1;
    QList<int> FReportReferences;
    QString FReportGuestNumbers;
};

} // namespace vendrix
