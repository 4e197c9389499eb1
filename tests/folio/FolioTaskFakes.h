#pragma once
// Stand-ins for the areas the folio tasks (zero-total close, pre-charge) call
// before those areas exist: a front desk whose check-out writes the guest's
// status on the caller's state, room meters, a check-out form in pre-charge use
// whose answers a test scripts, and the reservations' name lists. Each keeps the
// calls it got.

#include "data/sets/BaseQuery.h"
#include "folio/controller/FrontDeskCheckout.h"
#include "folio/controller/PreChargeForm.h"
#include "folio/controller/ReservationNameList.h"
#include "folio/controller/RoomMeters.h"

#include <QList>
#include <QStringList>
#include <map>
#include <memory>
#include <utility>

namespace vendrix {

// Checks the guest out by setting its status to out of house (6) on the caller's
// state, so a rolled-back unit leaves the guest in house.
class TFakeFrontDeskCheckout : public IFrontDeskCheckout {
public:
    bool CheckOut(TDbState* AState, int AReferenceNumber, int AGuestNumber) override
    {
        Calls << std::pair{AReferenceNumber, AGuestNumber};
        if (!Answer)
            return false;
        TBaseQuery q(AState);
        q.SetCommand(QStringLiteral("/*TFakeFrontDeskCheckout.CheckOut*/ UPDATE Reservations SET Status = 6"
                                    " WHERE ReferenceNumber = :pReference AND GuestNumber = :pGuest"));
        q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
        q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
        q.ExecSQL();
        return true;
    }
    bool Answer = true;
    QList<std::pair<int, int>> Calls;
};

class TFakeRoomMeters : public IRoomMeters {
public:
    bool EnergyEnabled() override { return Energy; }
    TEnergyCharge EnergyCharge(int, int) override { return {EnergyProduct, 0}; }
    bool PostEnergy(TDbState*, int ARoomNumber, int AFolioNumber, int) override
    {
        Calls << QStringLiteral("energy %1 folio %2").arg(ARoomNumber).arg(AFolioNumber);
        return EnergyPosts;
    }
    bool HeatEnabled() override { return Heat; }
    double ReadHeatMeter(int) override { return HeatReading; }
    bool PostHeatAndZero(TDbState*, int ARoomNumber, int, int, int AGuestNumber) override
    {
        Calls << QStringLiteral("heat %1 guest %2").arg(ARoomNumber).arg(AGuestNumber);
        return HeatPosts;
    }
    void CreateNulFile(int ARoomNumber) override { NulFiles << ARoomNumber; }

    bool Energy = false;
    int EnergyProduct = 0;
    bool EnergyPosts = true;
    bool Heat = false;
    double HeatReading = 0;
    bool HeatPosts = true;
    QStringList Calls;
    QList<int> NulFiles;
};

// What the scripted check-out forms were asked, one line per form run:
// "show 5/1 leave 4 pay 4" or "silent 5/0 leave 2 pay 1".
struct TPreChargeScript {
    bool Found = true;       // InitSearch
    bool ShownAnswer = true; // the user's OK on a shown form
    // What the user picks on a shown form (coNotDefined: keeps the preset).
    TCheckoutOptions PickLeave = coNotDefined;
    TCheckoutOptions PickPay = coNotDefined;
    int Pax = 2;
    QStringList Runs;
    QList<QObject*> CenteredOver;
    QObject* MainForm = nullptr;
};

class TFakePreChargeForm : public IPreChargeForm {
public:
    TFakePreChargeForm(std::shared_ptr<TPreChargeScript> AScript, TDbState* AState)
        : FScript(std::move(AScript)), FState(AState)
    {
    }
    void SetReferenceNumber(int AValue) override { FReference = AValue; }
    void SetGuestNumber(int AValue) override { FGuest = AValue; }
    void SetUseFormAs(TUseCheckoutFormAs) override {}
    void SetUsedBy(TProgramPart) override {}
    bool InitSearch() override { return FScript->Found; }
    TCheckoutOptions GuestLeave() override { return FLeave; }
    void SetGuestLeave(TCheckoutOptions AValue) override { FLeave = AValue; }
    TCheckoutOptions GuestPay() override { return FPay; }
    void SetGuestPay(TCheckoutOptions AValue) override { FPay = AValue; }
    int Pax() override { return FScript->Pax; }
    void CenterOverMDIArea(QObject* AForm) override { FScript->CenteredOver << AForm; }
    bool ShowModal() override
    {
        if (FScript->PickLeave != coNotDefined)
            FLeave = FScript->PickLeave;
        if (FScript->PickPay != coNotDefined)
            FPay = FScript->PickPay;
        Record(QStringLiteral("show"));
        return FResult = FScript->ShownAnswer && Written();
    }
    void InitPreChargeData() override { FPrepared = true; }
    void Continue() override
    {
        Record(FPrepared ? QStringLiteral("silent") : QStringLiteral("unprepared"));
        FResult = Written();
    }
    bool ModalResultOk() override { return FResult; }
    void SetOnWritten(std::function<bool(TDbState*)> AOnWritten) override { FOnWritten = std::move(AOnWritten); }

private:
    void Record(const QString& AHow)
    {
        FScript->Runs << QStringLiteral("%1 %2/%3 leave %4 pay %5")
                             .arg(AHow)
                             .arg(FReference)
                             .arg(FGuest)
                             .arg(int(FLeave))
                             .arg(int(FPay));
    }
    // The caller's rows, as the real form writes them after its charge.
    bool Written() { return !FOnWritten || FOnWritten(FState); }

    std::shared_ptr<TPreChargeScript> FScript;
    TDbState* FState;
    std::function<bool(TDbState*)> FOnWritten;
    int FReference = 0;
    int FGuest = 0;
    TCheckoutOptions FLeave = coNotDefined;
    TCheckoutOptions FPay = coNotDefined;
    bool FPrepared = false;
    bool FResult = false;
};

class TFakePreChargeForms : public IPreChargeForms {
public:
    explicit TFakePreChargeForms(std::shared_ptr<TPreChargeScript> AScript) : FScript(std::move(AScript)) {}
    std::unique_ptr<IPreChargeForm> Create(TDbState* AState) override
    {
        return std::make_unique<TFakePreChargeForm>(FScript, AState);
    }
    QObject* MainForm() override { return FScript->MainForm; }

private:
    std::shared_ptr<TPreChargeScript> FScript;
};

class TFakeReservationNameList : public IReservationNameList {
public:
    bool NameListMissing(int AReferenceNumber) override { return Missing.contains(AReferenceNumber); }
    QList<int> Missing;
};

} // namespace vendrix
