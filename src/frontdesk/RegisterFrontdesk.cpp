/*
 * Wires the front desk into the program at start-up: it prepares the minor check-out errors and
 * the departure package, then installs implementations for checkout, capture and occupancy
 * recalculation. The occupancy adapter turns a recalculation request into a room command.
 */
#include "frontdesk/RegisterFrontdesk.h"

#include "frontdesk/procedures/DeparturePackage.h"

#include "frontdesk/commands/CheckInOutTypes.h"
#include "frontdesk/commands/CheckinSendCaptureNative.h"
#include "frontdesk/commands/FrontDeskService.h"
#include "frontdesk/commands/RoomOutNative.h"
#include "reservations/manager/OccupancyRecalculation.h"

#include <memory>

namespace vendrix {

namespace {

// The stored deallocation's recalculation: the room command on the caller's unit.
class TFrontDeskOccupancy : public IOccupancyRecalculation {
public:
    // Room 0 or below answers true without running the command; for room 12 the answer is the
    // command's own, computed through the caller's AState.
    bool Recalculate(TDbState* AState, int ARoomNumberID, const QDateTime& AStartDate,
                     const QDateTime& AEndDate) override
    {
        auto command = TBaseNativeComponent::Create<TOccupiedCalculatedNative>();
        command->Connection = AState;
        command->RoomNumberID = ARoomNumberID;
        command->StartDate = AStartDate;
        command->EndDate = AEndDate;
        // A line without a room leaves no family to recompute.
        return ARoomNumberID < 1 || command->Execute();
    }
};

} // namespace

void RegisterFrontdesk()
{
    MinorCheckOutErrors();
    RegisterDeparturePackage();
    TFrontDeskCheckout::Install(std::make_shared<TFrontDeskService>());
    TCheckinSendCapture::Install(std::make_shared<TFrontDeskCapture>());
    TOccupancyRecalculation::Install(std::make_shared<TFrontDeskOccupancy>());
}

} // namespace vendrix
