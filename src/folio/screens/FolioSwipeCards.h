#pragma once
// The swipe cards of a folio window's owner: an invoice folio's cards are keyed by
// the folio, a room or hall folio's by its reservation guest. The controller
// TSwipeCardXX holds the owners' keys; the key-card area's swipe-card window
// (installed by that area) appends, removes and locates their cards over it.

#include "types/FolioType.h"
#include "wares/SwipeCardManager.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace vendrix {

// The key of one card owner: a reservation and guest, or a folio and -1.
struct TSwipeCardOwnerKey {
    int First = 0;
    int Second = -1;
    int HotelCustomerNumber = 0;
    bool operator==(const TSwipeCardOwnerKey&) const = default;
};

class TSwipeCardXX {
public:
    explicit TSwipeCardXX(TSwipeCardMember AMember);

    // The controller for a folio of the type, keyed by the folio or by its
    // reservation guest; none for a type without swipe cards.
    static std::unique_ptr<TSwipeCardXX> ForFolio(TFolioType AFolioType, int AFolioNumber, int AReferenceNumber,
                                                  int AGuestNumber, int AHotelCustomerNumber);
    // The folio types whose owners carry swipe cards.
    static bool SupportedFolio(TFolioType AFolioType);

    TSwipeCardMember MemberOf() const { return FMember; }
    // The manager class the owners belong to.
    QString ManagerClassName() const;
    bool AllowCardReuse = false;
    void AddKey(const TSwipeCardOwnerKey& AKey) { FKeys.push_back(AKey); }
    const std::vector<TSwipeCardOwnerKey>& Keys() const { return FKeys; }
    bool HasKeys() const { return !FKeys.empty(); }
    // Shows the swipe-card window over the controller (which stays the caller's),
    // modal over AParent; false when no window is installed.
    bool ShowWindow(QWidget* AParent);
    using TWindow = std::function<void(QWidget* AParent, TSwipeCardXX& AController)>;
    // Installs the key-card area's window (none removes it).
    static void InstallWindow(TWindow AWindow);

private:
    TSwipeCardMember FMember;
    std::vector<TSwipeCardOwnerKey> FKeys;
};

} // namespace vendrix
