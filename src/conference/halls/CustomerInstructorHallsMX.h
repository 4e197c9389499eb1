#pragma once
// The choice of a customer's instructor hall: the manager lists the instructor
// halls with their customer links and stores the hall the user picked as the
// customer's one (CustomerConferenceRoomXtab); its controller saves it in a
// short unit of work of its own. Nothing is saved before the user picks a row:
// the current row the list opens on (the customer's hall, else the first) is no
// choice.

#include "data/framework/BaseMX.h"
#include "data/framework/BaseXX.h"

#include <memory>

namespace vendrix {

class THallFX;

class TCustomerInstructorHallsMX : public TBaseMX {
public:
    static constexpr int kChooseAHall = 17301;

    explicit TCustomerInstructorHallsMX(TDbState* AState = nullptr);
    ~TCustomerInstructorHallsMX() override;
    QString ClassName() const override { return QStringLiteral("TCustomerInstructorHallsMX"); }

    int CustomerNumber() const { return FCustomerNumber; }
    void SetCustomerNumber(int AValue) { FCustomerNumber = AValue; }

    // The instructor halls; true when the customer's hall is the current row.
    bool RefreshData() override;
    TBasicClient* GetMasterDataset() override;
    // A hall was picked.
    bool GetModified() override { return FPickedHall > 0; }
    // The user picked this hall (the id of a listed row); 0 takes the pick back.
    void SetPickedHall(int AConferenceRoomNumber) { FPickedHall = AConferenceRoomNumber; }
    int PickedHall() const { return FPickedHall; }
    // Refuses without a pick ("Choose a hall").
    bool ValidateData() override;
    // Links the picked hall to the customer on the manager's state.
    bool ApplyData() override;
    void DiscardData() override { FPickedHall = 0; }
    std::vector<TBasicClient*> Clients() override;

private:
    int FCustomerNumber = 0;
    int FPickedHall = 0;
    std::unique_ptr<THallFX> FHalls;
};

class TCustomerInstructorHallsXX : public TBaseXX {
public:
    TCustomerInstructorHallsXX();
    ~TCustomerInstructorHallsXX() override;
    QString ClassName() const override { return QStringLiteral("TCustomerInstructorHallsXX"); }

    TCustomerInstructorHallsMX* MX() const { return FMX.get(); }
    int CustomerNumber() const { return FMX->CustomerNumber(); }
    void SetCustomerNumber(int AValue) { FMX->SetCustomerNumber(AValue); }

    void SetHandleInvalidData(THandleInvalidData AValue) override;
    bool LoadData() { return RefreshData(); }
    bool RefreshData() override;
    bool ApplyData() override;
    bool GetModified() override { return FMX->Modified(); }
    bool ValidateData() override;
    void DiscardData() override { FMX->DiscardData(); }

protected:
    std::vector<TBasicClient*> Clients() override { return FMX->Clients(); }

private:
    std::unique_ptr<TCustomerInstructorHallsMX> FMX;
};

} // namespace vendrix
