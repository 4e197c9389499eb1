#pragma once
// The card's "Online" page without its widgets (the online rate and availability
// modes, the locations a sales channel is linked to) and the loyalty page's
// member data.

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace vendrix {

class TCustomerCardXX;
class TDbState;
struct TCardSaveContext;

// The mode the card stores for a group of four buttons: -1 with "Use default
// settings" ticked, else the checked button's number 1..3, and 0 otherwise.
int OnlineModeOfButtons(bool ADefault, int ACheckedButton);

struct TCardLocation {
    int Id = 0;
    QString Name;
    QString Description;
    int ExternalId = 0;
    bool Chosen = false;
};

// The locations of the "Online" page: every location, ticked when the customer is
// linked to it. A sales channel's ticks are written by the card's save.
class TCardLocationsXX {
public:
    explicit TCardLocationsXX(TCustomerCardXX& ACard);

    void Load(TDbState* AState);
    bool Loaded() const { return FLoaded; }
    const QList<TCardLocation>& Locations() const { return FLocations; }
    // A tick marks the locations and the card changed.
    void SetChosen(int ARow, bool AValue);
    bool LocationsChanged() const { return FLocationsChanged; }

private:
    void Save(TCardSaveContext& AContext);

    TCustomerCardXX& FCard;
    QList<TCardLocation> FLocations;
    bool FLoaded = false;
    bool FLocationsChanged = false;
};

// The member data of the chain's loyalty programme, as the page shows them.
struct TCardLoyalty {
    QString CustomerId;
    QString Created;
    QString Updated;
    QString BirthDate;
    QString PointsExpiry;
    int Status = -1;
    QString Tier;
    QString Program;
    QString Points;
    QString NightsToNext;
    QString NightsToMaintain;
};

// The status texts of the page's list, each with its number (3 "<None>" to 9 "Temporary").
QList<QPair<int, QString>> LoyaltyStatusItems();
// The member row ABestWesternId (the customer's BestWestern column) on AState;
// none when there is no such row. Dates show in the short date format, and only
// when set.
std::optional<TCardLoyalty> ReadCardLoyalty(TDbState* AState, int ABestWesternId);

} // namespace vendrix
