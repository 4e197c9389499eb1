#include "frontdesk/commands/ChangeStatusNative.h"

#include "core/FormatSettings.h"
#include "customers/followup/DepositDialog.h"
#include "customers/followup/FollowUpMX.h"
#include "data/DbState.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationKL.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "reservations/ReservationTL.h"
#include "reservations/model/ConfRoomBookingLine.h"
#include "reservations/model/ReservationPerson.h"
#include "reservations/model/RoomBookingLine.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomTL.h"
#include "rooms/allotments/AllotmentFX.h"
#include "session/CurrentModuleCL.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/FollowUpTypes.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TChangeStatusNative", AText);
}

// The statuses a guest keeps once it arrived or dropped out.
bool IsFinal(TReservationStatus AStatus)
{
    return AStatus == rsInhouse || AStatus == rsOutOfHouse || AStatus == rsCancelled || AStatus == rsNoShow;
}

bool IsOnHold(TReservationStatus AStatus)
{
    return AStatus == rsWaitinglist || AStatus == rsTentative;
}

} // namespace

void TChangeStatusNative::InitFields()
{
    TBaseNativeReservationComponent::InitFields();
    FLockedByFunction = lbfCheckIn;
    NewStatus = rsNone;
    OnUpdateStatusInFollowup = nullptr;
}

bool TChangeStatusNative::Fail(TCheckInOutErrorCode ACode, const QString& AMessage)
{
    FErrorCode = ACode;
    SetErrorMessage(AMessage);
    return false;
}

bool TChangeStatusNative::Execute()
{
    bool result = BeginExecute();
    FErrorCode = cioecUnknown;
    FOldStatus = rsNone;
    bool opened = false;
    try {
        opened = OpenReservation();
        if (opened)
            result = PerformOperation();
    } catch (const std::exception& e) {
        // Nothing of a broken run is kept in a unit of the command's own.
        EndWork(false);
        UnlockReservation(GuestNumber);
        Step(QStringLiteral("Execute"));
        WriteLog(letError, FMethodName, QString::fromUtf8(e.what()));
        Fail(cioecChangeStatusFailed, Tr("It was not possible to change status: %1").arg(QString::fromUtf8(e.what())));
        Error(FErrorCode, ErrorMessage());
        return false;
    }
    const bool committed = EndWork(result);
    UnlockReservation(GuestNumber);
    if (!opened)
        return false;
    if (!result) {
        Step(QStringLiteral("Execute"));
        WriteLog(letError, FMethodName, ErrorMessage().isEmpty() ? NoErrorMessageText(FErrorCode) : ErrorMessage());
        Error(FErrorCode, ErrorMessage());
        return false;
    }
    FErrorCode = cioecSucces;
    if (committed)
        AfterCommit();
    return true;
}

bool TChangeStatusNative::PerformOperation()
{
    GotoGuest(GuestNumber);
    FOldStatus = MainReservation().Guest().Status();
    return CheckStatusChange() && ChangeStatus() && CheckAllotmentOverbooking() && UpdateStatusInFollowup()
           && WriteStatusFollowup();
}

bool TChangeStatusNative::CheckStatusChange()
{
    Step(QStringLiteral("CheckStatusChange"));
    GotoGuest(GuestNumber);
    TReservationPerson& guest = MainReservation().Guest();
    if (NewStatus == rsNone || NewStatus == guest.Status())
        return Fail(cioecUnknown, QString());
    if (NewStatus == rsProvisional) {
        const QDate latest = THotelSetupMX::SystemDate().addDays(THotelSetupTX::SettingInt(hsDepositOverdueDays, 0));
        if (latest > guest.ArrivalDate())
            return Fail(cioecChangeStatusProvisional,
                        Tr("You cannot change the status to Provisional\r\rbecause arrivaldate is before %1")
                            .arg(latest.toString(TFormatSettings::Current().ShortDateFormat)));
    }
    if (IsOnHold(NewStatus) && MainReservation().AllotmentNumber() > 0)
        return Fail(cioecChangeStatusWaitinglistTentative,
                    Tr("You cannot change the status to Tentative or Waitinglist\r\rbecause Reservation is booked "
                       "against an Allotment!"));
    if (IsFinal(guest.Status()))
        return Fail(cioecChangeStatusInhouse,
                    Tr("You cannot change the status of the reservation because of it's current status!"));
    return true;
}

bool TChangeStatusNative::ChangeStatus()
{
    Step(QStringLiteral("ChangeStatus"));
    GotoGuest(GuestNumber);
    QString failure;
    try {
        if (SetStatusInMemory() && CancelCourseHead() && SetTableStatuses()) {
            MainReservation().Guest().ApplyUpdates();
            GotoGuest(GuestNumber);
            return true;
        }
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    return Fail(cioecChangeStatusFailed, Tr("It was not possible to change status: %1").arg(failure));
}

bool TChangeStatusNative::SetStatusInMemory()
{
    TReservationPerson& guest = MainReservation().Guest();
    guest.Edit();
    guest.SetStatus(NewStatus);
    guest.Post();
    if (!guest.RoomlinesExists())
        return true;
    TRoomBookingLine& lines = guest.RoomLine();
    for (lines.First(); !lines.IsEOF(); lines.Next()) {
        if (lines.GuestNumber() != GuestNumber)
            continue;
        lines.Edit();
        lines.SetStatusRL(NewStatus);
        lines.Post();
    }
    GotoGuest(GuestNumber);
    return true;
}

bool TChangeStatusNative::CancelCourseHead()
{
    if (NewStatus != rsCancelled || GuestNumber <= 0
        || !THotelSetupTX::SettingBool(hsInternalCourseProduction, MainReservation().HotelCustomerNumber())
        || TReservationReservationXtabFX::IsMainReservation(ReferenceNumber))
        return true;
    if (TReservationFX::GetGuestCount(Connection, ReferenceNumber) <= 1)
        TReservationFX::ChangeStatus(Connection, ReferenceNumber, 0, rsCancelled);
    return true;
}

bool TChangeStatusNative::SetTableStatuses()
{
    SetTableStatuses(Connection, ReferenceNumber, GuestNumber, NewStatus);
    return true;
}

void TChangeStatusNative::SetTableStatuses(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                           TReservationStatus AStatus)
{
    if (AStatus >= rsInhouse)
        return;
    TConfRoomBookingLine halls(AState);
    halls.SetIsTableReservation(true);
    halls.SetReferenceNumber(AReferenceNumber);
    halls.SetGuestNumber(AGuestNumber);
    halls.SetActive(true);
    if (!halls.Active())
        return;
    for (halls.First(); !halls.IsEOF(); halls.Next()) {
        const TReservationStatus status = halls.TableStatus();
        if (status < rsInhouse && status != AStatus) {
            halls.Edit();
            halls.SetTableStatus(AStatus);
            halls.Post();
        }
    }
    halls.ApplyUpdates();
}

bool TChangeStatusNative::CheckAllotmentOverbooking()
{
    Step(QStringLiteral("CheckAllotmentOverbooking"));
    const int allotment = MainReservation().AllotmentNumber();
    if (allotment <= 0 || !IsOnHold(FOldStatus)
        || (NewStatus != rsConfirmed && NewStatus != rsProvisional && NewStatus != rsGuaranteed))
        return true;
    GotoGuest(GuestNumber);
    TReservationPerson& guest = MainReservation().Guest();
    if (!guest.RoomlinesExists())
        return true;
    TRoomBookingLine& lines = guest.RoomLine();
    const auto check = [&](const QDate& AStart, const QDate& AEnd) {
        const int room = lines.RoomNumber();
        const int type = room > 0 ? TRoomFX::GetRoomTypeNumber(room) : lines.BookedTypeNumber();
        return TAllotmentFX::CheckForOverbookingOnAllotment(allotment, type, AStart, AEnd, 0);
    };
    // The walk goes on while the allotment holds no line for the stay; the value
    // it stops at decides: only free rooms of the type (obType) let it through.
    TOverBookType answer = obNone;
    if (GuestNumber > 0) {
        answer = check(guest.ArrivalDate(), guest.DepartureDate());
    } else {
        for (lines.First(); !lines.IsEOF() && answer == obNone; lines.Next())
            if (lines.GuestNumber() == GuestNumber)
                answer = check(lines.ArrivalDate(), lines.DepartureDate());
        GotoGuest(GuestNumber);
    }
    if (answer == obType)
        return true;
    return Fail(cioecChangeStatusAllotmentOverbook,
                Tr("This is an overbooking of the allotment! You cannot change status of the reservation!"));
}

void TChangeStatusNative::CollectAnswers()
{
    FDepositProposal.reset();
    // The till itself leaves the follow-ups of a status change alone.
    if (OnUpdateStatusInFollowup || TCurrentModuleCL::ProgramPart() == ppVendrix || ReferenceNumber < 1
        || NewStatus == rsNone)
        return;
    FDepositProposal = std::make_shared<TDepositProposal>(
        TFollowUpMX::PrepareStatusChange(ReferenceNumber, GuestNumber, NewStatus, 0));
    AskDepositProposal(*FDepositProposal);
}

bool TChangeStatusNative::UpdateStatusInFollowup()
{
    if (!OnUpdateStatusInFollowup) {
        if (TCurrentModuleCL::ProgramPart() == ppVendrix)
            return true;
        GotoGuest(GuestNumber);
        TReservationPerson& guest = MainReservation().Guest();
        // Asked before the unit, or nothing new is posted: no dialog waits inside it.
        const TDepositProposal proposal = FDepositProposal ? *FDepositProposal
                                                           : TFollowUpMX::PrepareStatusChange(
                                                               ReferenceNumber, GuestNumber, NewStatus, 0);
        FDepositProposal.reset();
        QString error;
        if (TFollowUpMX::ChangeReservationStatus(Connection, ReferenceNumber, GuestNumber, FOldStatus, NewStatus, error,
                                                 QDateTime(guest.ArrivalDate(), guest.ArrivalTime()),
                                                 QDateTime(guest.DepartureDate(), guest.DepartureTime()),
                                                 guest.CurrencyNumber(), proposal))
            return true;
        return Fail(cioecChangeStatusInFollowup, error);
    }
    GotoGuest(GuestNumber);
    TReservationPerson& guest = MainReservation().Guest();
    TUpdateStatusInFollowupParams params;
    params.Connection = Connection;
    params.ReferenceNumber = ReferenceNumber;
    params.GuestNumber = GuestNumber;
    params.OldStatus = FOldStatus;
    params.NewStatus = NewStatus;
    params.ArrivalDate = QDateTime(guest.ArrivalDate(), guest.ArrivalTime());
    params.DepartureDate = QDateTime(guest.DepartureDate(), guest.DepartureTime());
    params.CurrencyNumber = guest.CurrencyNumber();
    if (OnUpdateStatusInFollowup(this, params))
        return true;
    return Fail(cioecChangeStatusInFollowup, params.ErrorMessage);
}

bool TChangeStatusNative::WriteStatusFollowup()
{
    Step(QStringLiteral("WriteStatusFollowup"));
    QString note = Tr("Status changed from ") + TReservationKL::ReservationStatusCaption(FOldStatus) + Tr(" to ")
                   + TReservationKL::ReservationStatusCaption(NewStatus);
    TFollowUpSubType subType = fustChanged;
    const bool notYetCreated = (FOldStatus == rsTentative
                                && !THotelSetupTX::SettingBool(hsMarkTentativeReservationsAsCreated, 0))
                               || (FOldStatus == rsWaitinglist
                                   && !THotelSetupTX::SettingBool(hsMarkWaitingListReservationsAsCreated, 0));
    if (notYetCreated && !IsOnHold(NewStatus) && NewStatus != rsCancelled && NewStatus != rsNoShow) {
        note += Tr(" (Created)");
        subType = fustCreated;
    }
    TCreateResFollowupParams params;
    params.AState = Connection;
    params.AReferenceNumber = ReferenceNumber;
    params.AGuestNumber = GuestNumber;
    params.AReservationAction = raChange;
    params.ANote = note;
    params.AFollowupType = futLogReservation;
    params.AFollowupSubType = subType;
    bool written = false;
    try {
        written = TFollowUpMX::CreateReservationFollowUp(params);
    } catch (const std::exception& e) {
        WriteLog(letError, FMethodName, QString::fromUtf8(e.what()));
    }
    return written || Fail(cioecChangeStatusUpdateFollowup, Tr("It was not possible to update followup"));
}

} // namespace vendrix
