#pragma once
// The swipe cards of a folio window's owner: an invoice folio's cards are keyed by
// the folio, a room or hall folio's by its reservation guest. The controller
// TSwipeCardXX holds the owners' keys and the cards linked to them; the cards
// themselves are read by the key-card area's reader, installed when that area
// comes (until then an owner shows no cards). TSwipeCardManagerForm lists them.

#include "types/FolioType.h"
#include "wares/SwipeCardManager.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QListWidget;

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
    // Reads the cards of the keys again.
    void ReloadData();
    const QStringList& Cards() const { return FCards; }

    using TCardReader = std::function<QStringList(const TSwipeCardXX& AController)>;
    // Installs the key-card area's reader (none removes it).
    static void InstallCardReader(TCardReader AReader);

private:
    TSwipeCardMember FMember;
    std::vector<TSwipeCardOwnerKey> FKeys;
    QStringList FCards;
};

class TSwipeCardManagerForm : public QDialog {
    Q_OBJECT
public:
    explicit TSwipeCardManagerForm(QWidget* AParent = nullptr);
    // Shows the controller's cards; the controller stays the caller's.
    void Bind(TSwipeCardXX* AController);
    TSwipeCardXX* Controller() const { return FController; }

    QListWidget* lvCards;

private:
    TSwipeCardXX* FController = nullptr;
};

} // namespace vendrix
