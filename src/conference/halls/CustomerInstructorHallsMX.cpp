/*
 * Lists the halls with their customer links, holds the user's pick in memory and writes it as the
 * customer's link when applied. The controller hands its state to the manager on each refresh and
 * passes validation and saving on only while it is editable. The order is customer, refresh, pick,
 * validate, apply, since a refresh drops the pick.
 */
#include "conference/halls/CustomerInstructorHallsMX.h"

#include "conference/halls/CustomerConferenceRoomXtabFX.h"
#include "conference/halls/HallFX.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

namespace {

const QString kDataSetName = QStringLiteral("InstructorHall");
const QString fHall = QStringLiteral("ConferenceRoomNumber");
const QString fCustomer = QStringLiteral("FK_CustomerNumber");

} // namespace

TCustomerInstructorHallsMX::TCustomerInstructorHallsMX(TDbState* AState) : TBaseMX(AState) {}

TCustomerInstructorHallsMX::~TCustomerInstructorHallsMX() = default;

bool TCustomerInstructorHallsMX::RefreshData()
{
    // Made once, on the first refresh; until then GetMasterDataset answers null and Clients an
    // empty list.
    if (!FHalls)
        FHalls = std::make_unique<THallFX>(State());
    TBasicClient& rows = FHalls->Client();
    rows.Close();
    FHalls->Close();
    FHalls->SelectForCustomerInstructorHall();
    rows.Open();
    FPickedHall = 0;
    // A hall has one row per linked customer, so the search goes by customer. Without the test for
    // > 0, customer 0 would match an unlinked hall, whose null link reads as 0.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (FCustomerNumber > 0 && rows.FieldByName(fCustomer).toInt() == FCustomerNumber)
            return true;
    rows.First();
    return false;
}

TBasicClient* TCustomerInstructorHallsMX::GetMasterDataset()
{
    return FHalls ? &FHalls->Client() : nullptr;
}

std::vector<TBasicClient*> TCustomerInstructorHallsMX::Clients()
{
    if (!FHalls)
        return {};
    return {&FHalls->Client()};
}

bool TCustomerInstructorHallsMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    // Errors of an earlier attempt go first, so the final count speaks for this call alone.
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    if (FPickedHall <= 0)
        errors.ErrorAdd(kDataSetName, 0, kChooseAHall, fHall);
    return errors.Count() == 0;
}

bool TCustomerInstructorHallsMX::ApplyData()
{
    // ValidateData looks at the pick only; a missing customer is stopped here, before anything is
    // written.
    if (FPickedHall <= 0 || FCustomerNumber <= 0)
        return false;
    TCustomerConferenceRoomXtabFX::Add(State(), FCustomerNumber, FPickedHall);
    // GetModified now answers false, and a second call writes nothing.
    FPickedHall = 0;
    return true;
}

// ---------------------------------------------------------------- controller

TCustomerInstructorHallsXX::TCustomerInstructorHallsXX()
    : TBaseXX(false, QStringLiteral("TCustomerInstructorHallsXX")),
      FMX(std::make_unique<TCustomerInstructorHallsMX>(State()))
{
}

TCustomerInstructorHallsXX::~TCustomerInstructorHallsXX() = default;

void TCustomerInstructorHallsXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    // The manager takes its copy first, because the next line moves AValue away.
    FMX->HandleInvalidData = AValue;
    TBaseXX::SetHandleInvalidData(std::move(AValue));
}

bool TCustomerInstructorHallsXX::RefreshData()
{
    FMX->SetState(State());
    return FMX->RefreshData();
}

bool TCustomerInstructorHallsXX::ApplyData()
{
    return Editable() && FMX->ApplyData();
}

bool TCustomerInstructorHallsXX::ValidateData()
{
    return Editable() && FMX->ValidateData();
}

} // namespace vendrix
