#pragma once
// The identity cards of a guest on the customer card: the "CPR/Card no." field
// (a civil-registration or member-card number, checked for customers sharing it
// and looked up in the civil registry), the bonus card of the hotel's bonus-card
// system and, for a hostel, the family and loyalty cards with the member's hostel
// id; the bonus points shown and set by hand; the hostel profile sent after a save.
//
// A card typed or swiped is checked at once (held by another customer, fitting
// the hotel's card templates) but registered or removed only by the card's save,
// in its unit of work: a card closed without saving leaves the register as it was.
// The register, the civil registry and the channel's profiles are asked through
// their points; a lookup runs off the GUI thread and gives up after its time-out.

#include "core/EnumSet.h"
#include "core/ServicePoint.h"
#include "customers/card/CustomerCardTL.h"
#include "customers/services/ChannelProfiles.h"
#include "reservations/ReservationTL.h"
#include "types/CardType.h"

#include <QList>
#include <functional>
#include <QString>
#include <optional>

class QWidget;

namespace vendrix {

class TCustomerCardXX;
class TDbState;
struct TCardSaveContext;

// ------------------------------------------------------------ the card register
class ICardRegister {
public:
    virtual ~ICardRegister() = default;
    // The key of the customer's active card of the type; -1 when none.
    virtual int CardExists(int ACustomerNumber, TCardType ACardType) = 0;
    // Whether the card string of the type is held by a customer (AHolder).
    virtual bool BlockAssignment(int ACustomerNumber, int& AHolder, TCardType ACardType,
                                 const QString& ACardString) = 0;
    // Links the card string to the customer in AState; raises on a failure.
    virtual void AssignCustomerCard(TDbState* AState, const QString& ACardString, int ACustomerNumber,
                                    TCardType ACardType) = 0;
    // Takes the card from the customer in AState, its points with it when
    // AEmptyCard; raises on a failure.
    virtual void DeleteCustomerCard(TDbState* AState, int ACustomerNumber, int AFKCard, bool AEmptyCard) = 0;
    // The number of the card of key AFKCard; false when not found.
    virtual bool GetCardNumber(int AFKCard, QString& ACardNumber) = 0;
    // The card number the card templates read from a card string; empty when none fits.
    virtual QString CardNumberOf(const QString& ACardString) = 0;
    // The track string of a bonus card; empty when either part is missing.
    virtual QString CardCodeGenerate(const QString& ABonusCardHotelName, const QString& ACardNumber) = 0;
    virtual QString GetBonusCardHotelNameHS() = 0;
    // The customer's bonus points of all hotels; false when not read.
    virtual bool GetBonusPoints(int ACustomerNumber, double& APoints) = 0;
    // The card string of a hostel card.
    virtual QString HostelCardGenerate(const QString& ACardNumber) = 0;
    // The type of the customer's assigned card and its key (AFKCard); ctUnknown when none.
    virtual TCardType GetCustomerCardType(int ACustomerNumber, int& AFKCard) = 0;
};

// Without the key-card area no customer has a card and none can be registered.
class TNoCardRegister : public ICardRegister {
public:
    static constexpr const char* kServiceName = "customers card: card register";
    static constexpr const char* kServiceOwner = "devices";
    int CardExists(int, TCardType) override { return -1; }
    bool BlockAssignment(int, int& AHolder, TCardType, const QString&) override;
    void AssignCustomerCard(TDbState*, const QString&, int, TCardType) override;
    void DeleteCustomerCard(TDbState*, int, int, bool) override;
    bool GetCardNumber(int, QString&) override { return false; }
    QString CardNumberOf(const QString&) override { return {}; }
    QString CardCodeGenerate(const QString&, const QString&) override { return {}; }
    QString GetBonusCardHotelNameHS() override { return {}; }
    bool GetBonusPoints(int, double& APoints) override;
    QString HostelCardGenerate(const QString&) override { return {}; }
    TCardType GetCustomerCardType(int, int& AFKCard) override;
};
using TCardRegister = TServiceInterface<ICardRegister, TNoCardRegister>;

// ------------------------------------------------------------ the civil registry
// TPatientErrorCode and TPatientInfo: the reservations' types of a registry answer.

class ICivilRegistry {
public:
    virtual ~ICivilRegistry() = default;
    // On the user's thread before each look-up: reads what the look-up needs of
    // the database, so that the look-up itself needs nothing of it.
    virtual void Prepare() {}
    // Runs on a worker thread.
    virtual TPatientErrorCode GetPatientInfoFromCprNr(const QString& ACPR, TPatientInfo& AInfo) = 0;
};

class TNoCivilRegistry : public ICivilRegistry {
public:
    static constexpr const char* kServiceName = "customers card: civil registry";
    static constexpr const char* kServiceOwner = "customers/card";
    TPatientErrorCode GetPatientInfoFromCprNr(const QString&, TPatientInfo&) override { return pecNoService; }
};
using TCivilRegistry = TServiceInterface<ICivilRegistry, TNoCivilRegistry>;

// The channel's guest profiles: customers/services/ChannelProfiles.h.

// ------------------------------------------------------------ the card's identity fields
enum THostelCardAction { hcNoAction, hcRegisterBasic, hcUnregisterBasic, hcRegisterReward, hcUnregisterReward };
using THostelCardActions = TEnumSet<THostelCardAction>;

// How the header shows the card fields.
struct TCardIdentityFields {
    bool ExtCardVisible = false;
    QString ExtCardLabel;
    bool ExtCardEnabled = true;
    bool RewardCardVisible = false;
    QString RewardCardLabel;
    bool LanguageVisible = false;
};

// The name and address a civil-registry look-up found, as the card takes them.
using TCardPerson = TCardPresets;

// A hostel member's profile as the channel has it, one row of the list the user
// chooses from when the channel knows several.
struct THosteler {
    QString HostelID;
    QString Name;
    QString Address1;
    QString Address2;
    QString City;
    QString MailAddress;
    QString Landline;
    QString Mobile;
    QString Country;
};

// The header values a hostel guest's profile is compared with when the card loads
// (Country: the country field's code).
struct TCardHostelHeader {
    QString HostelID;
    QString FirstName;
    QString LastName;
    QString Address1;
    QString Address2;
    QString Address3;
    QString ZipCode;
    QString City;
    QString Country;
    QString Mail;
    QString Phone;
    QString Mobile;
    int Segment = -1;
};

class TCardIdentityXX {
public:
    // Registers its writer with the card (the cards step of every save).
    explicit TCardIdentityXX(TCustomerCardXX& ACard);
    TCardIdentityXX(const TCardIdentityXX&) = delete;
    TCardIdentityXX& operator=(const TCardIdentityXX&) = delete;

    // The card runs in hostel mode (read from the login hotel's setting).
    bool HostelMode = false;
    // How long a look-up may take before it is given up.
    int LookupTimeoutMs = 15000;

    // What the family/bonus card field, the reward card field and the customer's
    // hostel id show; the window reads them after every call and writes them back
    // before it.
    QString ExtCard;
    QString RewardCard;
    QString RoomsDiscount;
    QString CustomerCard() const { return FCustomerCard; }
    QString RewardCardNumber() const { return FRewardCard; }
    QString CustomerHostelID;
    // A new hostel member's site at the hostel organisation; filed with his hostel
    // id when the new customer is saved.
    QString HostelSite;
    THostelCardActions HostelCardActions;

    // Shows, labels and fills the card fields; ALanguageItems is the size of the language list.
    TCardIdentityFields SetCardControls(int ALanguageItems);
    bool IsBonusCardBlocked() const;

    // "CPR/Card no." left with AText (trimmed into it): true when the focus is to go back.
    bool MemberCardLeft(QString& AText);
    // The speed button: 10 characters are looked up; else the message.
    std::optional<TCardPerson> CPRButtonClick(const QString& AText);
    std::optional<TCardPerson> CPRLookup(const QString& ACPR);
    // Only digits stay in a field typed while the look-up button shows.
    static QString DigitsOnly(const QString& AText);

    // Leaving the family/bonus field (AReward false) or the reward field with AText:
    // false when the focus is to go back.
    bool ExtCardLeft(bool AReward, const QString& AText);
    // A card number the new customer's maker hands over (a hostel member found
    // outside), into ExtCard or RewardCard and checked as if typed; a swiped family
    // card string, when given, is registered as it is. False as ExtCardLeft.
    bool PresetCard(bool AReward, const QString& ANumber, const QString& ASwipeCard = QString());
    bool RegisterCustomerCard(TCardType ACardType, const QString& ADisplayedNumber, bool AReportHolder,
                              const QString& ACardString);
    bool UnregisterCustomerCard(TCardType ACardType);
    // A card read by the reader while the card is open; true when handled.
    bool CardSwiped(const QString& ACardString);

    // In hostel mode: the member's hostel id of an existing customer (its external
    // reference), into CustomerHostelID.
    void DisplayHostelID();
    // In hostel mode, for a guest being loaded: the channel is asked for the
    // member's profiles by the hostel id, the loyalty card, the phone (else the
    // mobile), the mail and the segment. Several are offered through ChooseHosteler
    // (its index, -1 for none). The chosen profile's values that differ from the
    // header come back (an empty value of the profile changes nothing); none when
    // the look-up failed (a message unless it found no data) or found nothing.
    std::optional<TCardHostelHeader> CheckHostelProfile(const TCardHostelHeader& AHeader);
    std::function<int(const QList<THosteler>& ARows)> ChooseHosteler;
    // The profiles the last check read; none before a check found any.
    const std::optional<QList<THosteler>>& Hostelers() const { return FHostelers; }

    // "Bonus points all hotels: " and the total.
    QString BonusPointsText() const;
    // "Set bonus": true when points were given.
    bool SetInitBonusPoints(QWidget* AOwner);

    // Deactivate was confirmed: the question of the customer's bonus card, whose
    // removal the save makes.
    void CustomerDeactivated();
    // After the save's commit of a changed guest in hostel mode (not deactivated):
    // the member's profile, AHeader as saved, goes to the channel.
    void SyncHostelProfileAfterSave(int ACustomerNumber, const TCardHostelHeader& AHeader);
    // The member's profile id found or created (0 when none): a member with a
    // hostel id has the profile changed only where the card differs from it.
    int SyncHostelProfile(int ACustomerNumber, const TCardHostelHeader& AHeader);
    // Whether the card's values differ from the profile the last check chose
    // (each compared trimmed; true when no check read one).
    bool HostelDataDiffers(const TCardHostelHeader& AHeader) const;

    // The card operations waiting for the save, in their order.
    struct TPendingCard {
        bool Assign = false;
        TCardType Type = ctUnknown;
        QString CardString;
        int FKCard = -1;
        bool EmptyCard = false;
        QString FailText;
        // Asked by Deactivate: written only when the customer is saved deactivated.
        bool FromDeactivation = false;
    };
    const QList<TPendingCard>& Pending() const { return FPending; }

    // Texts (for the translation check).
    static QStringList Texts();

private:
    int CustomerNumber() const;
    int CurrentCard(TCardType ACardType) const;
    void WriteCards(TCardSaveContext& AContext);
    bool Guest() const;
    void Info(const QString& AText) const;
    bool Ask(const QString& AText) const;

    TCustomerCardXX& FCard;
    QString FCustomerCard;
    QString FRewardCard;
    QList<TPendingCard> FPending;
    std::optional<QList<THosteler>> FHostelers;
    int FChosenHosteler = 0;
};

} // namespace vendrix
