#pragma once
// The card's "Consents" and "Preferences" pages without their widgets. A click
// changes what the page shows and waits in the card's change set with the user
// and the time of the click; the card's save writes it (a consent with its log
// entry). A read-only card changes nothing. A new guest of a hotel that approves
// every consent gets them all with its save when the page was never opened.

#include "customers/profile/PreferenceFX.h"
#include "types/ChosenType.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>
#include <memory>
#include <tuple>

namespace vendrix {

class TCustomerCardXX;
struct TCardSaveContext;

struct TCardConsentRow {
    int Id = 0;
    QString Name;
    QString DescriptionShort;
    int GDPRApprovalType = 0;
    bool Consent = false;
    QString ConsentedBy;
    QString RejectedBy;
    QDateTime DateApprove;
    QDateTime DateReject;
};

class TCardConsentsXX {
public:
    explicit TCardConsentsXX(TCustomerCardXX& ACard);
    TCardConsentsXX(const TCardConsentsXX&) = delete;
    TCardConsentsXX& operator=(const TCardConsentsXX&) = delete;

    // Reads the consent kinds that apply to the customer's type, with its
    // answers and the answers waiting for the save.
    void Load();
    bool Loaded() const { return FLoaded; }
    const QVector<TCardConsentRow>& Rows() const { return FRows; }
    bool ViewOnly() const;
    // The user ticks or clears a consent: false when nothing changed.
    bool SetConsent(int ARow, bool AValue);
    // Consents to every kind not consented yet.
    void YesToAll();
    bool DataChanged() const { return FDataChanged; }
    bool NewsLetterChanged() const { return FNewsLetterChanged; }
    const QSet<int>& ChangedItems() const { return FChangedItems; }

private:
    struct TAnswer {
        bool Value = false;
        QString Name;
        int UserIdNumber = 0;
        QString UserName;
        QString UserCode;
        QDateTime When;
    };
    void Write(TCardSaveContext& AContext);

    TCustomerCardXX& FCard;
    QVector<TCardConsentRow> FRows;
    QMap<int, TAnswer> FPending;
    QSet<int> FChangedItems;
    bool FLoaded = false;
    bool FDataChanged = false;
    bool FNewsLetterChanged = false;
};

// One row of the preferences grid.
struct TCardPreferenceRow {
    QString ObjectText;
    int ObjectID = 0;
    int ObjectType = 0;
    int ObjectPriority = 100;
};

class TCardPreferencesXX {
public:
    explicit TCardPreferencesXX(TCustomerCardXX& ACard);
    ~TCardPreferencesXX();
    TCardPreferencesXX(const TCardPreferencesXX&) = delete;
    TCardPreferencesXX& operator=(const TCardPreferencesXX&) = delete;

    // The priorities offered, 103 down to 97 (100: no preference).
    static QVector<int> Priorities();

    // Made on the page's first showing for the card's hotel.
    void Load(int AHotelNumber);
    bool Loaded() const { return FXX != nullptr; }
    bool ViewOnly() const;
    TPreferenceType PreferenceType() const { return FType; }
    int WareGroupNumber() const { return FWareGroupNumber; }
    // The active ware groups (number, text).
    QVector<std::pair<int, QString>> WareGroups();
    // Rooms, room types or the wares of the ware group, with the priorities as
    // the save will leave them.
    void Choose(TPreferenceType AType, int AWareGroupNumber);
    const QVector<TCardPreferenceRow>& Rows() const { return FRows; }
    // A priority set in the grid: false when it is the value the row has.
    bool SetPriority(int ARow, int APriority);
    // Another hotel chosen on the card.
    void Reset(int AHotelNumber);
    bool DataChanged() const { return FDataChanged; }
    // The customer's key code as the card loaded it; typing it marks a change.
    QString KeyCode() const { return FKeyCode; }
    void SetKeyCode(const QString& AValue) { FKeyCode = AValue; }
    void KeyCodeTyped(const QString& AValue);

private:
    struct TKey {
        int Hotel;
        int Type;
        int Id;
        bool operator<(const TKey& AOther) const
        {
            return std::tie(Hotel, Type, Id) < std::tie(AOther.Hotel, AOther.Type, AOther.Id);
        }
    };
    void Write(TCardSaveContext& AContext);

    TCustomerCardXX& FCard;
    std::unique_ptr<TPreferenceXX> FXX;
    TPreferenceType FType = ptUndefined;
    int FHotelNumber = 0;
    int FWareGroupNumber = 0;
    QVector<TCardPreferenceRow> FRows;
    QMap<TKey, int> FPending;
    bool FDataChanged = false;
    QString FKeyCode;
    bool FKeyCodeTyped = false;
};

} // namespace vendrix
