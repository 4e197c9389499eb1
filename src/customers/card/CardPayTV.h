#pragma once
// The PayTV group of a guest's agreements page without its widgets: which PayTV
// types (1 to 3) the guest may watch and whether watching is charged, and the VIP
// mark (a row of type 0). Read once when the page is first shown (with
// hsPayTVAdvancedEnabled); every type shows, the missing ones unticked. The card's
// save stores the VIP mark and the ticked types and removes the rest.

#include <QList>
#include <QString>

namespace vendrix {

class TCustomerCardXX;
class TDbState;
struct TCardSaveContext;

struct TCardPayTVType {
    int Type = 0;
    bool Watchable = false;
    bool Charge = false;
};

class TCardPayTVXX {
public:
    explicit TCardPayTVXX(TCustomerCardXX& ACard);

    // The group applies: a guest, with hsPayTVAdvancedEnabled.
    bool Applies() const;
    void Load(TDbState* AState);
    bool Loaded() const { return FLoaded; }
    // Types 1 to 3, in order.
    const QList<TCardPayTVType>& Types() const { return FTypes; }
    bool VIP() const { return FVIP; }
    // Edits of the user (nothing on a read-only card); each marks the card changed.
    void SetVIP(bool AValue);
    void SetWatchable(int ARow, bool AValue);
    void SetCharge(int ARow, bool AValue);
    // The text of a type in the grid's "Type" column.
    static QString TypeText(int AType);

private:
    void Save(TCardSaveContext& AContext);
    bool Editable() const;

    TCustomerCardXX& FCard;
    QList<TCardPayTVType> FTypes;
    bool FVIP = false;
    bool FLoaded = false;
    bool FChanged = false;
};

} // namespace vendrix
