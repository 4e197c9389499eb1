/*
 * Puts a user interface in front of the native room commands: the classes create the native, copy
 * their fields into it and answer what it asks while running. Allocation asks for options, asks
 * what to do about a locked allocation and hands on device calls, through events bound in
 * BindNativeEvents. The room-out side carries just a room, a period and a note.
 * UpdateMissingOccupiedOnMainRooms drives the occupancy command over a hotel's lines.
 */
#include "frontdesk/commands/AllocateRoomGUI.h"

#include "data/framework/RoomInterfaces.h"
#include "data/sets/ExtQuery.h"
#include "frontdesk/commands/AllocationOptions.h"
#include "reservations/ReservationPeriods.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "rooms/RoomCL.h"
#include "session/Notification.h"

namespace vendrix {

// The static is built on the first call, so it does not depend on the start-up order of other
// source files. The default handler accepts the options as they stand.
TServicePoint<TAllocationOptionsDialog>& AllocationOptionsDialog()
{
    static TServicePoint<TAllocationOptionsDialog> point(
        "frontdesk: allocation options dialog", "frontdesk",
        [](QObject*, TAllocationOptionRecord&, const QString&) { return true; });
    return point;
}

namespace {
// Listed when the program starts, before anything asks.
[[maybe_unused]] const bool listed = (AllocationOptionsDialog(), true);
} // namespace

void TBaseAllocateRoomGUI::InitDefaults()
{
    TBaseGUIReservation::InitDefaults();
    AllSelectedRoomTypes.clear();
}

void TBaseAllocateRoomGUI::BindNativeEvents()
{
    TBaseGUIReservation::BindNativeEvents();
    // The handlers capture a bare this, so the native must not raise these events after this
    // object is gone.
    FNative->OnAllocateOptions = [this](TBaseNativeComponent* sender, TAllocationOptionRecord& options) {
        return GetAllocationOptions(sender, options);
    };
    Command().OnAllocateLocked = [this](TBaseNativeComponent* sender, int& answer) {
        return AllocationLocked(sender, answer);
    };
    Command().OnCallInterface = [this](TBaseNativeComponent* sender, TInterfaceParams& params) {
        CallInterface(sender, params);
    };
}

void TBaseAllocateRoomGUI::AssignToNative()
{
    TBaseGUIReservation::AssignToNative();
    Command().LineNumber = LineNumber;
    Command().AllSubReservations = AllSubReservations;
}

TAllocationErrorCode TBaseAllocateRoomGUI::ErrorCode() const
{
    return Command().ErrorCode();
}

bool TBaseAllocateRoomGUI::Execute()
{
    TBaseGUIReservation::Execute();
    return FNative->Execute();
}

bool TBaseAllocateRoomGUI::GetAllocationOptions(TBaseNativeComponent*, TAllocationOptionRecord& AAllocateOptions)
{
    // Cleared first, so the dialog starts from empty options; its false answer goes straight back
    // to the native.
    AAllocateOptions.Clear();
    return AllocationOptionsDialog().Get()(CallingForm, AAllocateOptions, AllSelectedRoomTypes);
}

bool TBaseAllocateRoomGUI::AllocationLocked(TBaseNativeComponent*, int& AAnswer)
{
    return TRoomCL::DoMoveRoomWhenLocked(CallingForm, MultiSelect(), AAnswer);
}

void TBaseAllocateRoomGUI::CallInterface(TBaseNativeComponent* ASender, TInterfaceParams& AParams)
{
    AParams.Form = CallingForm;
    try {
        RoomInterfaces().SetInterface(AParams);
    } catch (const std::exception& e) {
        // The stay stands as committed; the room device that failed is told.
        NativeError(ASender, 0, QString::fromUtf8(e.what()));
    }
}

std::unique_ptr<TBaseNativeComponent> TDeAllocateRoomGUI::CreateNative()
{
    return TBaseNativeComponent::Create<TDeallocateRoomNative>();
}

std::unique_ptr<TBaseNativeComponent> TOutRoomGUI::CreateNative()
{
    return TBaseNativeComponent::Create<TOutRoomNative>();
}

void TBaseRoomOutGUI::AssignToNative()
{
    TBaseGUIComponent::AssignToNative();
    // The cast is unchecked: a derived class must return a TBaseRoomOutNative from CreateNative.
    auto& command = static_cast<TBaseRoomOutNative&>(*FNative);
    command.RoomNumberID = RoomNumberID;
    command.StartDate = StartDate;
    command.EndDate = EndDate;
    command.Note = Note;
}

bool TBaseRoomOutGUI::Execute()
{
    TBaseGUIComponent::Execute();
    return FNative->Execute();
}

std::unique_ptr<TBaseNativeComponent> TOccupiedCalculatedGUI::CreateNative()
{
    return TBaseNativeComponent::Create<TOccupiedCalculatedNative>();
}

// Recomputes the lines chosen by SelectMissingOccupied one by one and stops at the first failure.
// With three lines of which the second fails, progress is reported twice, the third line is not
// reached and the answer is false. An empty list answers true.
bool TOccupiedCalculatedGUI::UpdateMissingOccupiedOnMainRooms(TDbState* AState, int AHotelNumber)
{
    TReservationRoomLineFX lines(AState);
    lines.SelectMissingOccupied(AHotelNumber);
    lines.Open();
    int count = lines.RecordCount();
    GetNotificationSMX()->DoNotify(nullptr, ntUpdateMaxCount, &count);
    // One component serves the whole list; room, start and end are overwritten on each pass before
    // Execute.
    auto occupied = CreateOperationComponent<TOccupiedCalculatedGUI>();
    occupied->SetConnection(AState);
    bool result = true;
    for (lines.First(); result && !lines.Eof(); lines.Next()) {
        occupied->RoomNumberID = lines.FieldByName(QStringLiteral("RoomNumber")).toInt();
        occupied->StartDate = StayMoment(lines.FieldByName(QStringLiteral("ArrivalDate")).toString(),
                                         lines.FieldByName(QStringLiteral("ArrivalTime")).toString());
        occupied->EndDate = StayMoment(lines.FieldByName(QStringLiteral("DepartureDate")).toString(),
                                       lines.FieldByName(QStringLiteral("DepartureTime")).toString());
        result = occupied->Execute();
        GetNotificationSMX()->DoNotify(nullptr, ntProgress);
    }
    return result;
}

} // namespace vendrix
