#pragma once
// One stored reservation in memory: its head row (table ReservationMain) and its
// persons (TReservationPerson), through which its room booking lines, addresses
// and notes are reached. Made for one unit of work: the caller gives it the
// unit's state, opens it, reads and changes it, writes it back with ApplyUpdates
// inside its transaction and frees it; nothing here commits.
//
// With RowLocked (the default) the head is read under the row lock of the
// caller's unit of work (FOR UPDATE; on SQLite the unit holds the writer). A
// head the lock cannot be had for within the lock time-out stays closed, after
// OnRecordLock is told; it is never read unlocked instead, so a caller that will
// write always holds the row. Every other error of opening reaches the caller.
//
// The history compares the edited persons (or their room lines) with a second
// copy loaded as stored, and lists the product and price changes once per pair
// of old and new value. One thread uses an object.

#include "data/framework/OrvantaDatasetPITE.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/model/ReservationPerson.h"

#include <QList>
#include <functional>
#include <memory>

namespace vendrix {

class TMainReservation : public TOrvantaDatasetPITE {
public:
    explicit TMainReservation(TDbState* AState = nullptr);
    ~TMainReservation() override;
    TMainReservation(const TMainReservation&) = delete;
    TMainReservation& operator=(const TMainReservation&) = delete;

    static QString ClassName() { return QStringLiteral("TMainReservation"); }

    // Told that the head could not be locked in time; the head stays closed.
    std::function<void(TMainReservation*)> OnRecordLock;

    // ------------------------------------------------------------ the dataset protocol
    TDbState* XState() const override;
    // Ignored while open; else given to the head and the persons.
    void SetXState(TDbState* AValue) override;
    bool Modified() const override;
    bool IsBOF() const override;
    bool IsEOF() const override;
    bool Active() const override;
    // Opening loads the head (under the row lock when RowLocked and a reference is
    // searched) and then the persons. Closing writes pending person changes.
    void SetActive(bool AValue) override;
    int Count() const override;
    void First() override;
    void Prior() override;
    void Next() override;
    void Last() override;
    // A new reservation on an open object: a head row with a number of the series
    // idtReservation (drawn on the series' own connection) and empty persons.
    // Nothing on a closed object or while inserting.
    void Insert() override;
    void Edit() override;
    void Browse() override;
    void Post() override;
    void Cancel() override;
    void Delete() override;
    // The head, the room lines, the addresses, then the persons; afterwards the
    // reservation is read again (under the same lock rule).
    void ApplyUpdates() override;
    void CommitUpdates() override {}
    void CancelUpdates() override;
    bool UpdatesPending() const;
    TDataSetState DSState() const;

    // ------------------------------------------------------------ search
    int SearchReferenceNumber() const { return FSearchReferenceNumber; }
    int SearchGuestNumber() const { return FSearchGuestNumber; }
    // Taken only while closed.
    void SetSearchReferenceNumber(int AValue);
    void SetSearchGuestNumber(int AValue);
    int SearchHotelNumber() const { return FSearchHotelNumber; }
    void SetSearchHotelNumber(int AValue);
    bool RowLocked() const { return FRowLocked; }
    void SetRowLocked(bool AValue) { FRowLocked = AValue; }

    // ------------------------------------------------------------ the head's fields
    int ReferenceNumber() const;
    void SetReferenceNumber(int AValue);
    // -1 for a head without a hotel; the remembered hotel while closed.
    int HotelNumber() const;
    void SetHotelNumber(int AValue);
    int HotelCustomerNumber() const;
    int AutoConfirmed() const;
    void SetAutoConfirmed(int AValue);
    TReservationType ReservationType() const;
    void SetReservationType(TReservationType AValue);
    int AllotmentNumber() const;
    void SetAllotmentNumber(int AValue);
    int CancellationNumber() const;
    void SetCancellationNumber(int AValue);
    int StaffID() const;
    void SetStaffID(int AValue);
    int ProjectCode() const;
    void SetProjectCode(int AValue);
    QString ChannelInformation() const;
    QString PrimarySource() const;
    QString SecondarySource() const;
    int OldAllotmentNumber() const { return FOldAllotmentNumber; }

    TReservationPerson& Guest() { return *FGuest; }
    TReservationPerson& GuestHistory() { return *FGuestHistory; }
    TReservationMainFX& qMain() { return *FMain; }

    // ------------------------------------------------------------ reads over the persons
    // Whether a name-list person exists; the last answer while closed.
    bool NameListCreated();
    // The head keeps no room line and some person has one.
    bool RoomNamelistCreated();
    int GetSubResCountWithStatus(TReservationStatus AStatus);
    // No arrangement line is booked on the reservation's number.
    bool IsArrangementEmpty() const;
    // Nothing to mend: every row keeps the key it was read or numbered with.
    void FixDuplicateKeys() {}
    // Every person gets the group name; the current one is left in edit state.
    void SetGroupNameOnAllReservations(const QString& AGroupName);
    // Whether the reservation type's number is one of a comma list.
    bool IsReservationTypeInList(const QString& AResTypeCSV) const;

    // ------------------------------------------------------------ history
    // Loads the stored copy of the persons and empties the lists.
    void InitHistory();
    void UpdateHistory();
    void UpdateHistoryRoomlines();
    const QList<THistoryRecord>& ProductHistoryList() const { return FProductHistoryList; }
    const QList<THistoryRecord>& PriceHistoryList() const { return FPriceHistoryList; }

private:
    TBasicClient& Head() const;
    bool HeadOpen() const;
    bool HeadEditing() const;
    QVariant HeadValue(const QString& AField) const;
    int HeadInt(const QString& AField, int AClosed = 0) const;
    void SetHeadValue(const QString& AField, const QVariant& AValue);
    void SetHeadNullFor0(const QString& AField, int AValue);
    // Reads the head; false when its lock was not had in time.
    bool OpenHead();
    // After a write the persons' address rows and lines load on their next use.
    void LoadPersons(TReservationPerson& APersons, int AGuestNumber, bool AAfterWrite = false);
    void Reload(int AReferenceNumber);
    // A row's price change and the reasons for it.
    void CompareRow(TBaseReservationPerson& ACurrent, TBaseReservationPerson& AStored);
    static void AddHistory(QList<THistoryRecord>& AList, const THistoryRecord& ARecord);

    std::unique_ptr<TReservationMainFX> FMain;
    std::unique_ptr<TReservationPerson> FGuest;
    std::unique_ptr<TReservationPerson> FGuestHistory;
    QList<THistoryRecord> FProductHistoryList;
    QList<THistoryRecord> FPriceHistoryList;
    int FSearchReferenceNumber = 0;
    int FSearchGuestNumber = 0;
    int FHotelNumber = 0;
    int FSearchHotelNumber = -1;
    int FOldAllotmentNumber = 0;
    bool FNameListCreated = false;
    bool FRowLocked = true;
};

} // namespace vendrix
