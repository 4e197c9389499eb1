#pragma once
// The card window's "Online" page (the online rate and availability modes, payment
// at check-in, online booking by the owner and the linked locations) and the
// loyalty page (the chain's member data, read-only).

#include "customers/card/CardOnline.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace vendrix {

class TKunde;
struct TCardInput;

class TCardOnlinePages : public QObject {
    Q_OBJECT
public:
    explicit TCardOnlinePages(TKunde& ACard);

    // The card was opened: the modes and ticks as loaded.
    void Shown();
    void IntoInput(TCardInput& AInput) const;

    void SetOnlineRateMode(int AMode);
    void SetOnlineAvailabilityMode(int AMode);
    int GetOnlineRateMode() const;
    int GetOnlineAvailabilityMode() const;
    // The default box ticked: the buttons disabled, the default mode checked.
    void SetDefaultOnlineRates();
    void SetDefaultOnlineAvailability();
    void SetupLocationsGrid();
    void DisplayBestWestern();

    TCardLocationsXX& Locations() { return FLocations; }

    QRadioButton* rbOnlineRates[4];
    QCheckBox* cbxOnlineRatesDefault;
    QRadioButton* rbOnlineAvailability[4];
    QCheckBox* cbxOnlineAvailabilityDefault;
    QCheckBox* cbxPaymentAtCheckin;
    QCheckBox* cbxOnlineBookingAllowed;
    QTableWidget* grdLocations;

    QLineEdit* edtBWRCustomerID;
    QLineEdit* edtBWRProfileCreated;
    QLineEdit* edtBWRProfileUpdated;
    QLineEdit* edtDateOfBirth;
    QLineEdit* edtBWRPointsExpiryDate;
    QComboBox* cbxBWRStatus;
    QLineEdit* edtBWRTierLevel;
    QLineEdit* edtBWRProgram;
    QLineEdit* edtBWRPoints;
    QLineEdit* edtBWRNightsToNext;
    QLineEdit* edtBWRNightsToMaintain;

private:
    void BuildOnline();
    void BuildLoyalty();
    void Changed();

    TKunde& FCard;
    TCardLocationsXX FLocations;
    bool FLoyaltyRead = false;
    bool FFilling = false;
};

} // namespace vendrix
