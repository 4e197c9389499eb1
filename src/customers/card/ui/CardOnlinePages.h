#pragma once
// The card window's "Online" page (the online rate and availability modes, payment
// at check-in, online booking by the owner and the linked locations), the "OTA"
// page (the channel accounts), the loyalty page (the chain's member data,
// read-only, and the member's welcome letter) and the long-stay page (the
// receipts' registered frame of the automatic invoice terms).

#include "customers/card/CardChannel.h"
#include "customers/card/CardOnline.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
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
    // The channel accounts as listed, the focused one selected again.
    void FillRequestors();
    void OTARequestorInsertButtonClick();
    void OTARequestorEditButtonClick();
    void OTARequestorDeleteButtonClick();
    void BestWesternWelcomeLetter();
    // The hotel images of the channel's image selector, for the hotel chosen on the card.
    void btnImageClick();

    TCardLocationsXX& Locations() { return FLocations; }
    TCardChannelAccountsXX& Requestors() { return FRequestors; }
    TCardLongStayXX& LongStay() { return FLongStay; }

    QRadioButton* rbOnlineRates[4];
    QCheckBox* cbxOnlineRatesDefault;
    QRadioButton* rbOnlineAvailability[4];
    QCheckBox* cbxOnlineAvailabilityDefault;
    QCheckBox* cbxPaymentAtCheckin;
    QCheckBox* cbxOnlineBookingAllowed;
    QTableWidget* grdLocations;
    QWidget* pnlLocations;
    QPushButton* btnImage;

    QLineEdit* edtBWRCustomerID;
    QLineEdit* edtBWRProfileCreated;
    QLineEdit* edtBWRProfileUpdated;
    QLineEdit* edtDateOfBirth;
    QLineEdit* edtBWRPointsExpiryDate;
    QComboBox* cbxBWRStatus;
    QPushButton* btnWelcomeLetter;

    QLabel* lblOTAHint;
    QPushButton* OTARequestorInsertButton;
    QPushButton* OTARequestorEditButton;
    QPushButton* OTARequestorDeleteButton;
    QTableWidget* OTACustomerGrid;
    QWidget* FrameVeskLongstayInvoiceAutoSettings1 = nullptr;
    QLineEdit* edtBWRTierLevel;
    QLineEdit* edtBWRProgram;
    QLineEdit* edtBWRPoints;
    QLineEdit* edtBWRNightsToNext;
    QLineEdit* edtBWRNightsToMaintain;

private:
    void BuildOnline();
    void BuildLoyalty();
    void BuildRequestors();
    void ShowLongStay();
    void Changed();
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    TKunde& FCard;
    TCardLocationsXX FLocations;
    TCardChannelAccountsXX FRequestors;
    TCardHotelImagesXX FImages;
    TCardLongStayXX FLongStay;
    bool FLoyaltyRead = false;
    bool FFilling = false;
};

} // namespace vendrix
