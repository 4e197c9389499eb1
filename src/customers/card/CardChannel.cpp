/*
 * Backs three card pages and the welcome letter. The account and long-stay classes register a
 * writer in their constructors, which is how their private Save methods are reached; until then
 * account edits sit in the client data set, FDeleted and FWrites. Load comes first for the
 * accounts: FMX2 is null before it, and the public methods that use it test for that, directly or
 * through CanEdit and CanDelete. A row number passed in is a record position in the client data
 * set, in the order Accounts lists them.
 */
#include "customers/card/CardChannel.h"

#include "core/Dialog.h"
#include "customers/CustomerMX.h"
#include "session/CardReadCursor.h"
#include "customers/card/CustomerCardXX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "schema/fx/BaseCustomerOTAActionFX.h"
#include "customers/CustomerComponent.h"
#include "receipts/VeskLongstaySettingsXX.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace vendrix {

namespace {

const char* const kContext = "TCustomerCardXX";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

const QString kCustomerNumber = QStringLiteral("CustomerNumber");
const QString kCustomerId = QStringLiteral("CustomerID");
const QString kRequestorId = QStringLiteral("RequestorID");

} // namespace

TCardChannelAccountsXX::TCardChannelAccountsXX(TCustomerCardXX& ACard) : FCard(ACard)
{
    FCard.SetSaveWriter(cwsChannelAccounts, [this](TCardSaveContext& AContext) { Save(AContext); });
}

TCardChannelAccountsXX::~TCardChannelAccountsXX() = default;

// Builds a new manager, with customer number 0 for an unsaved customer. The pending deletions and
// writes belong to the manager being replaced, so they are dropped with it.
void TCardChannelAccountsXX::Load(TDbState* AState)
{
    FMX2 = std::make_unique<TCustomer2MX>(AState, FCard.NewCustomer ? 0 : FCard.CustomerNumber);
    FMX2->RefreshData();
    FDeleted.clear();
    FWrites.clear();
    FEdited = false;
}

QList<TCardChannelAccount> TCardChannelAccountsXX::Accounts() const
{
    QList<TCardChannelAccount> rows;
    if (!FMX2)
        return rows;
    TBasicClient& accounts = FMX2->CustomerOTA()->Client();
    if (!accounts.Active())
        return rows;
    // The walk below moves the data set's cursor, so the current record is remembered and put
    // back.
    const int at = accounts.RecNo();
    for (accounts.First(); !accounts.Eof(); accounts.Next())
        rows.push_back({accounts.FieldByName(kCustomerNumber).toInt(), accounts.FieldByName(kCustomerId).toInt(),
                        accounts.FieldByName(kRequestorId).toInt(),
                        accounts.FieldByName(QStringLiteral("HotelCode")).toString(),
                        accounts.FieldByName(QStringLiteral("CustomerFullNameCalc")).toString(),
                        accounts.FieldByName(QStringLiteral("IDLookup")).toString(),
                        accounts.FieldByName(QStringLiteral("CompanyNameLookup")).toString()});
    // Positions count from 0: with three records 0 to 2 can be restored, and an empty set has none
    // to return to.
    if (at >= 0 && at < accounts.RecordCount())
        accounts.SetRecNo(at);
    return rows;
}

bool TCardChannelAccountsXX::CanEdit() const
{
    return FMX2 && !FCard.ReadOnly() && !FCard.NewCustomer && TCardChannelAccounts::Get()->Available();
}

// Looser than CanEdit: a deletion opens no channel dialog, so it needs neither the channel area
// nor a stored customer.
bool TCardChannelAccountsXX::CanDelete() const
{
    return FMX2 && !FCard.ReadOnly();
}

TCardHotelImagesXX::TCardHotelImagesXX(TCustomerCardXX& ACard) : FCard(ACard) {}

TCardHotelImagesXX::~TCardHotelImagesXX() = default;

bool TCardHotelImagesXX::CanShow() const
{
    return FCard.CustomerType == ctSalesChannel && !FCard.NewCustomer && FCard.CustomerNumber > 0
           && TCardChannelAccounts::Get()->Available();
}

bool TCardHotelImagesXX::ShowImages(QWidget* AOwner, int AHotelNumber)
{
    if (!CanShow())
        return false;
    if (!FSelector)
        FSelector = TCardChannelAccounts::Get()->HotelImageSelector(AOwner, AHotelNumber);
    // When the service gives no selector the pointer stays null, so the next click asks the
    // service again.
    if (!FSelector)
        return false;
    FSelector->Execute(FCard.CustomerNumber, AHotelNumber);
    return true;
}

// Makes ARow the current record, which the dialog or the deletion then works on. FMX2 is used
// unchecked, so callers test CanEdit or CanDelete first.
bool TCardChannelAccountsXX::Seek(int ARow) const
{
    TBasicClient& accounts = FMX2->CustomerOTA()->Client();
    if (ARow < 0 || ARow >= accounts.RecordCount())
        return false;
    accounts.SetRecNo(ARow);
    return true;
}

bool TCardChannelAccountsXX::OTARequestorDialog(bool ANew, int ARow)
{
    // A new account has no row yet (ARow defaults to -1, which Seek refuses), so Seek is tried
    // only for an existing one, and only after CanEdit has shown that FMX2 is there.
    if (!CanEdit() || (!ANew && !Seek(ARow)))
        return false;
    TCardAccountWrite write;
    const bool ok = TCardChannelAccounts::Get()->OTARequestorDialog(*FMX2, ANew, write);
    if (ok) {
        // Save calls each kept function without testing it, and calling an empty std::function
        // throws, so only a filled one is kept.
        if (write)
            FWrites.push_back(std::move(write));
        FMX2->OTARequestorLookup()->Client().Refresh();
        FEdited = true;
        FCard.SetSomethingChange(true);
    }
    return ok;
}

bool TCardChannelAccountsXX::OTARequestorDelete(int ARow)
{
    if (!CanDelete() || !Seek(ARow))
        return false;
    if (TDialog::MessageDLGCenter(nullptr, Tr("Do you want to delete the Requestor?"), mtConfirmation, {mbYes, mbNo},
                                  mrNo, 0)
        != mrYes)
        return false;
    // The key is copied before Delete, while the record is still current. Save needs just the
    // three numbers, so the texts stay empty.
    TBasicClient& accounts = FMX2->CustomerOTA()->Client();
    FDeleted.push_back({accounts.FieldByName(kCustomerNumber).toInt(), accounts.FieldByName(kCustomerId).toInt(),
                        accounts.FieldByName(kRequestorId).toInt(), QString(), QString(), QString(), QString()});
    accounts.Delete();
    FEdited = true;
    FCard.SetSomethingChange(true);
    return true;
}

void TCardChannelAccountsXX::Save(TCardSaveContext& AContext)
{
    // A page that was merely looked at has FEdited false and writes nothing.
    if (!FMX2 || !FEdited || FCard.ReadOnly())
        return;
    // The send actions of a deleted account go with it.
    for (const TCardChannelAccount& account : FDeleted) {
        TBaseCustomerOTAActionFX actions(AContext.State);
        actions.Properties().SetFKCustomerNumber(account.CustomerNumber);
        actions.Properties().SetFKCustomerId(account.CustomerId);
        actions.Properties().SetFKRequestorId(account.RequestorId);
        actions.Delete();
        actions.ExecSQL();
    }
    // The save's unit of work is the manager's only while it writes.
    TDbState* reading = FMX2->State();
    FMX2->SetState(AContext.State);
    // The destructor gives the reading state back on every way out, also when a write below
    // throws; otherwise the manager would go on using the save's state after the save.
    struct TBack {
        TCustomer2MX& MX;
        TDbState* State;
        ~TBack() { MX.SetState(State); }
    } back{*FMX2, reading};
    // The account rows go first, so the dialogs' own writes find them already applied within the
    // same state.
    FMX2->CustomerOTA()->Client().ApplyUpdates(0);
    for (const TCardAccountWrite& write : std::as_const(FWrites))
        write(AContext.State);
    // The callback captures nothing, so it does not depend on this page still existing when the
    // commit comes.
    AContext.State->AfterCommit([] { TCardChannelAccounts::Get()->AccountsSaved(); });
}

QString WelcomeLetterTemplatePath()
{
    return QDir::current().filePath(QStringLiteral("Templates/bwr_WelcomeLetter.rtf"));
}

void BestWesternWelcomeLetter(TCustomerCardXX& ACard, bool ASaveAndExitEnabled,
                              const std::function<bool()>& ASaveAndExit)
{
    // No goes on to the letter without saving. Yes stops here only when ASaveAndExit is given and
    // returns false; an unchanged card or a disabled Save+Exit is not asked about at all.
    if (ACard.SomethingChange() && ASaveAndExitEnabled
        && TDialog::MessageDLGCenter(nullptr,
                                     Tr("The customer has been modified\r\nSave changes before generating Zavu "
                                        "Vizidiv Welcome Letter?"),
                                     mtConfirmation, {mbYes, mbNo}, mrNo, 0)
               == mrYes
        && ASaveAndExit && !ASaveAndExit())
        return;
    // A new customer has its number once saved.
    const int customer = ACard.CustomerNumber;
    TCardWaitCursor wait;
    TLoginSMX* login = GetLoginSMX();
    // Without a login both hotel numbers are passed as 0.
    const int hotel = login ? login->HotelNumber() : 0;
    const int hotelCustomer = login ? login->HotelCustomerNumber() : 0;
    const std::shared_ptr<ICardLetters> letters = TCardLetters::Get();
    if (QFile::exists(WelcomeLetterTemplatePath()) && letters->Available()) {
        letters->WelcomeLetter(hotel, hotelCustomer, customer, Tr("Zavu Vizidiv Welcome Letter"));
        return;
    }
    TDialog::MessageDLGCenter(nullptr,
                              Tr("Could not generate Zavu Vizidiv Welcome Letter\r\nThe necessary letter template "
                                 "is physically not available"),
                              mtInformation, {mbOK});
}

TCardLongStayXX::TCardLongStayXX(TCustomerCardXX& ACard) : FCard(ACard)
{
    FCard.SetSaveWriter(cwsLongStay, [this](TCardSaveContext& AContext) { Save(AContext); });
}

// A null view is ignored and an earlier one kept. The view is not owned here, and Save calls it
// again, so the frame must live until the card's save is over.
void TCardLongStayXX::Show(IVeskLongstaySettingsView* AView)
{
    if (!AView)
        return;
    FView = AView;
    const TCustomer* customer = FCard.Customer();
    TLoginSMX* login = GetLoginSMX();
    // The id is 0 for a new customer and when the card has no customer record.
    FView->Load(TXState::GetDefaultState(), customer && !FCard.NewCustomer ? customer->InvoiceAutoSettingId() : 0,
                login ? login->HotelCustomerNumber() : 0, FCard.NewCustomer);
}

void TCardLongStayXX::Save(TCardSaveContext& AContext)
{
    if (!FView || FCard.ReadOnly())
        return;
    const int id = FView->Save(AContext.State, AContext.NewCustomer);
    // The customer row is touched only for a new valid id: with 12 stored, a returned 12 or 0
    // changes nothing, while 15 is written.
    if (id <= 0 || id == AContext.Row->InvoiceAutoSettingId())
        return;
    AContext.Row->Edit();
    AContext.Row->SetInvoiceAutoSettingId(id);
    AContext.Row->Post();
    AContext.Row->ApplyUpdates();
}

} // namespace vendrix
