#pragma once
// The room allocation commands with a user: a locked allocation is asked about by
// the hotel's lock handling (moved without asking, asked, or refused with a
// notice), errors go to information boxes, and the allocation options come from
// the allocation options dialog. TOccupiedCalculatedGUI recomputes the blocks of
// a room's related rooms, and, for a whole hotel, of every parent room whose
// sub-rooms are booked without their parent being blocked.
//
//     auto deallocate = CreateOperationComponent<TDeAllocateRoomGUI>();
//     deallocate->CallingForm = list;
//     deallocate->ReferenceNumber = 500; deallocate->GuestNumber = 1; deallocate->LineNumber = 7;
//     if (!deallocate->Execute()) ... deallocate->ErrorCode()

#include "core/ServicePoint.h"
#include "data/framework/BaseGUIComponent.h"
#include "frontdesk/commands/AllocateRoomNative.h"
#include "frontdesk/commands/CheckOutGUI.h"
#include "frontdesk/commands/RoomOutNative.h"

#include <functional>

namespace vendrix {

// Shows the allocation options dialog over ACallingForm for the record, with a
// row per room type of ARoomTypesCSV; true when the user chose "Allocate".
using TAllocationOptionsDialog =
    std::function<bool(QObject* ACallingForm, TAllocationOptionRecord& AOptions, const QString& ARoomTypesCSV)>;
// The front desk's windows install the dialog; without one the options stay at
// their defaults and are taken as chosen.
TServicePoint<TAllocationOptionsDialog>& AllocationOptionsDialog();

class TBaseAllocateRoomGUI : public TBaseGUIReservation {
public:
    int LineNumber = 0;
    bool AllSubReservations = false;
    // A comma list of the room types the options dialog offers as rows.
    QString AllSelectedRoomTypes;

    TAllocationErrorCode ErrorCode() const;
    bool Execute() override;

    // The record starts from its defaults, then the dialog.
    bool GetAllocationOptions(TBaseNativeComponent* ASender, TAllocationOptionRecord& AAllocateOptions) override;
    // The hotel's lock handling (moved, asked or refused); AAnswer the button.
    bool AllocationLocked(TBaseNativeComponent* ASender, int& AAnswer);
    void CallInterface(TBaseNativeComponent* ASender, TInterfaceParams& AParams);

protected:
    void InitDefaults() override;
    void BindNativeEvents() override;
    void AssignToNative() override;

private:
    TBaseAllocateRoomNative& Command() const { return static_cast<TBaseAllocateRoomNative&>(*FNative); }
};

class TDeAllocateRoomGUI : public TBaseAllocateRoomGUI {
protected:
    std::unique_ptr<TBaseNativeComponent> CreateNative() override;
};

class TOutRoomGUI : public TBaseAllocateRoomGUI {
protected:
    std::unique_ptr<TBaseNativeComponent> CreateNative() override;
};

class TBaseRoomOutGUI : public TBaseGUIComponent {
public:
    int RoomNumberID = 0;
    QDateTime StartDate;
    QDateTime EndDate;
    QString Note;

    bool Execute() override;

protected:
    void AssignToNative() override;
};

class TOccupiedCalculatedGUI : public TBaseRoomOutGUI {
public:
    // Every parent room of the hotel (below 0: of every hotel) that has a sub-room
    // booked from today on gets its family's blocks recomputed from the bookings,
    // in AState's unit of work; progress goes out as the notifications
    // ntUpdateMaxCount (the number of rooms) and ntProgress (one per room). False
    // at the first room that could not be recomputed.
    static bool UpdateMissingOccupiedOnMainRooms(TDbState* AState, int AHotelNumber);

protected:
    std::unique_ptr<TBaseNativeComponent> CreateNative() override;
};

} // namespace vendrix
