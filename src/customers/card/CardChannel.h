#pragma once
// The card's "OTA" page without its widgets: the channel accounts (requestors)
// that book on behalf of a sales channel, and the loyalty chain's welcome letter.
//
// The accounts are read once, when the page is first shown, through TCustomer2MX
// on the card's reading state. The channel's requestor dialog edits them through
// the point "customers card: channel accounts"; without the channel area the
// accounts are shown and no dialog opens. An account deleted on the page leaves
// the list at once; the card's save removes it with its send actions, in the
// save's unit of work, and writes what the dialogs confirmed; once it committed,
// the channel area hears of it.

#include "core/ServicePoint.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace vendrix {

class TCustomer2MX;
class TCustomerCardXX;
class IVeskLongstaySettingsView;
class TDbState;
struct TCardSaveContext;

// The channel's online image selector of one image kind and hotel.
class ICardImageSelector {
public:
    virtual ~ICardImageSelector() = default;
    // Shows the images of the object (the card passes the sales channel's
    // customer number) for the hotel.
    virtual void Execute(int AObjectNumber, int AHotelNumber) = 0;
};

// What a confirmed requestor dialog leaves for the card's save to write in its
// unit of work, after the accounts (none: nothing).
using TCardAccountWrite = std::function<void(TDbState* AState)>;

class ICardChannelAccounts {
public:
    virtual ~ICardChannelAccounts() = default;
    // Whether the channel's requestor dialog and image selector are there.
    virtual bool Available() const = 0;
    // The requestor dialog over the accounts of AMX (ANew: on a new account
    // inserted first). True when it closed with OK; its edits of the account wait
    // in AMX, the rest in AWrite.
    virtual bool OTARequestorDialog(TCustomer2MX& AMX, bool ANew, TCardAccountWrite& AWrite) = 0;
    // The card's save of changed accounts committed.
    virtual void AccountsSaved() {}
    // The image selector of the hotel images (AOwner its owner) for the hotel;
    // none without the channel area.
    virtual std::unique_ptr<ICardImageSelector> HotelImageSelector(QWidget* AOwner, int AHotelNumber) = 0;
};

class TNoCardChannelAccounts : public ICardChannelAccounts {
public:
    static constexpr const char* kServiceName = "customers card: channel accounts";
    static constexpr const char* kServiceOwner = "channel";
    bool Available() const override { return false; }
    bool OTARequestorDialog(TCustomer2MX&, bool, TCardAccountWrite&) override { return false; }
    std::unique_ptr<ICardImageSelector> HotelImageSelector(QWidget*, int) override { return nullptr; }
};
using TCardChannelAccounts = TServiceInterface<ICardChannelAccounts, TNoCardChannelAccounts>;

// One account as the page's grid shows it.
struct TCardChannelAccount {
    int CustomerNumber = 0;
    int CustomerId = 0;
    int RequestorId = 0;
    QString HotelCode;
    QString CustomerFullName;
    QString Id;
    QString CompanyName;
};

class TCardChannelAccountsXX {
public:
    explicit TCardChannelAccountsXX(TCustomerCardXX& ACard);
    ~TCardChannelAccountsXX();

    void Load(TDbState* AState);
    bool Loaded() const { return FMX2 != nullptr; }
    // The accounts still listed.
    QList<TCardChannelAccount> Accounts() const;
    // Insert and Settings... open the channel's dialog: only with the channel
    // area there and on a card that may change the customer.
    bool CanEdit() const;
    bool CanDelete() const;
    // The channel's dialog (ANew: for a new account); true on OK.
    bool OTARequestorDialog(bool ANew, int ARow = -1);
    // Asks "Do you want to delete the Requestor?"; Yes takes the account at
    // ARow off the list and marks the card changed.
    bool OTARequestorDelete(int ARow);
    const QList<TCardChannelAccount>& Deleted() const { return FDeleted; }

private:
    void Save(TCardSaveContext& AContext);
    bool Seek(int ARow) const;

    TCustomerCardXX& FCard;
    std::unique_ptr<TCustomer2MX> FMX2;
    QList<TCardChannelAccount> FDeleted;
    QList<TCardAccountWrite> FWrites;
    bool FEdited = false;
};

// The hotel images of a sales channel (the online page's image button): the
// channel's selector is made on the first click, for the hotel chosen then, and
// kept until the card closes; every click shows it for the customer and the
// hotel chosen at that moment. Only for a stored sales channel with the channel
// area there.
class TCardHotelImagesXX {
public:
    explicit TCardHotelImagesXX(TCustomerCardXX& ACard);
    ~TCardHotelImagesXX();
    bool CanShow() const;
    // False when no selector was there to show.
    bool ShowImages(QWidget* AOwner, int AHotelNumber);

private:
    TCustomerCardXX& FCard;
    std::unique_ptr<ICardImageSelector> FSelector;
};

// The loyalty member's welcome letter: the letters area prepares and previews
// it from the installation's template; without the letters area there is no
// letter.
class ICardLetters {
public:
    virtual ~ICardLetters() = default;
    virtual bool Available() const = 0;
    // Prepares the customer's welcome letter for the hotel and previews it; false
    // when it could not be prepared.
    virtual bool WelcomeLetter(int AHotelNumber, int AHotelCustomerNumber, int ACustomerNumber,
                               const QString& ATitle) = 0;
};

class TNoCardLetters : public ICardLetters {
public:
    static constexpr const char* kServiceName = "customers card: letters";
    static constexpr const char* kServiceOwner = "documents/letters";
    bool Available() const override { return false; }
    bool WelcomeLetter(int, int, int, const QString&) override { return false; }
};
using TCardLetters = TServiceInterface<ICardLetters, TNoCardLetters>;

// The template the welcome letter needs, under the current folder.
QString WelcomeLetterTemplatePath();

// The long-stay page: the frame shows the customer's automatic invoice terms
// (a new customer's defaults) of the login hotel; the card's save writes them
// and keeps their id with the customer.
class TCardLongStayXX {
public:
    explicit TCardLongStayXX(TCustomerCardXX& ACard);
    // The page was shown with its frame.
    void Show(IVeskLongstaySettingsView* AView);
    bool Shown() const { return FView != nullptr; }

private:
    void Save(TCardSaveContext& AContext);

    TCustomerCardXX& FCard;
    IVeskLongstaySettingsView* FView = nullptr;
};

// The welcome letter of the card's customer. A changed card whose Save+Exit is
// enabled first asks whether to save; Yes runs ASaveAndExit, and a save that
// fails makes no letter. Without the template or the letters area the
// template-missing message is shown. The values needed are taken before the
// save, which may end the card (the card object itself stays until the
// event loop deletes it).
void BestWesternWelcomeLetter(TCustomerCardXX& ACard, bool ASaveAndExitEnabled,
                              const std::function<bool()>& ASaveAndExit);

} // namespace vendrix
