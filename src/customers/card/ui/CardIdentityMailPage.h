#pragma once
// The customer card window's identity cards, mail address, EAN number and data
// protection in its header, the "Set bonus" button with the bonus points, and its
// "Preferences" and "Consents" pages: the controls it adds to the card and how
// they reach the card's identity, mail and consent controllers.

#include "customers/card/CardConsents.h"
#include "customers/card/CardIdentity.h"
#include "customers/card/CardMail.h"

#include <QObject>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vendrix {

class TCharMasker;
class TKunde;
class TfrmConsents;
class TfrmPreferences;
struct TCardInput;

class TCardIdentityMailPage : public QObject {
    Q_OBJECT
public:
    explicit TCardIdentityMailPage(TKunde& ACard);
    ~TCardIdentityMailPage() override;

    TCardIdentityXX& Identity() { return FIdentity; }
    TCardMailXX& Mail() { return FMail; }
    TCardConsentsXX& Consents() { return FConsents; }
    TCardPreferencesXX& Preferences() { return FPreferences; }

    // The card was opened: the fields are filled.
    void Shown();
    // A new customer's hostel member values handed over by its maker: the hostel
    // id and site, the family and reward card numbers (checked as typed; a failed
    // one keeps the focus) and the swiped family card string.
    void PresetHostel(const QString& AHostelID, const QString& AHostelSite, const QString& ACard,
                      const QString& ARewardCard, const QString& ASwipeCard);
    // A hostel guest being loaded: what the channel's profile holds otherwise
    // goes into the header (several profiles: the user picks one).
    void CheckHostelProfile();
    // What the save takes from these controls.
    void IntoInput(TCardInput& AInput) const;
    // The mail and EAN fields checked before a save; false with the focus set.
    bool ValidateBeforeSave();
    // The card was saved: the fields show what was written.
    void Saved();

    QLabel* lblExtCard;
    QLineEdit* edtExtCard;
    QLabel* lblExtCardReward;
    QLineEdit* edtExtCardReward;
    QToolButton* btnCPRCard;
    QLineEdit* cxBtnMailAddresses;
    QLineEdit* cxBtnEANs;
    QToolButton* ProtectAddressButton;
    QLabel* lblBonusPoints;
    QPushButton* btnSetInitBonusPoints;
    TfrmPreferences* frmPreferences = nullptr;
    TfrmConsents* frmConsents = nullptr;

    // A card read by the reader while the card is open; true when handled.
    bool CardSwiped(const QString& ACardString);
    // The buttons of the mail and EAN fields.
    void MailButtonClick();
    void EANButtonClick();

private:
    void Build();
    void Wire();
    void ExtCardExit(bool AReward);
    void FromIdentity();
    void ToIdentity();
    // The header as the hostel member's profile is compared with.
    TCardHostelHeader HostelHeader() const;

    TKunde& FCard;
    TCardIdentityXX FIdentity;
    TCardMailXX FMail;
    TCardConsentsXX FConsents;
    TCardPreferencesXX FPreferences;
    std::unique_ptr<TCharMasker> FMasker;
    bool FAddressHidden = false;
};

} // namespace vendrix
