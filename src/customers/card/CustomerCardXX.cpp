#include "customers/card/CustomerCardXX.h"

#include "customers/card/CardAgreements.h"

#include "controls/HeaderCL.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/StringFormat.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerComponent.h"
#include "customers/CustomerFX.h"
#include "customers/online/InetCustomerMX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "data/XState.h"
#include "session/LoginSMX.h"
#include "session/ProtectedData.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <exception>

namespace vendrix {

namespace {

const char* const kContext = "TCustomerCardXX";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

void Inform(const QString& AText)
{
    TDialog::MessageDLGCenter(nullptr, AText, mtInformation, {mbOK});
}

bool IsPerson(TChosenType AType)
{
    return AType == ctGuest || AType == ctContactPerson;
}

// The stored gender title: an index into the titles, a text that is no number
// counting as 1 (an empty one as none).
int GenderTitleIndex(const QString& AStored)
{
    const QString text = AStored.trimmed();
    if (text.isEmpty())
        return -1;
    bool number = false;
    const int index = text.toInt(&number);
    if (!number)
        return 1;
    return index >= 0 && index < TCustomerCardXX::GenderTitles().size() ? index : -1;
}

QString ShortDate(const QDate& ADate)
{
    return ADate.isValid() ? ADate.toString(TFormatSettings::Current().ShortDateFormat) : QString();
}

} // namespace

TCardSettings TCardSettings::Read(int AChosenHotelCustomer, int ALoginHotelCustomer)
{
    const auto chosen = [&](TSetting ASetting) { return THotelSetupTX::SettingBool(ASetting, AChosenHotelCustomer); };
    const auto standard = [](TSetting ASetting) { return THotelSetupTX::SettingBool(ASetting, 0); };
    TCardSettings s;
    s.PDFConversion = chosen(hsPDFConversion);
    s.AllowProtection = standard(hsAllowProtection);
    s.IsBestWestern = standard(hsIsBestWestern);
    s.InternalCourseProduction = chosen(hsInternalCourseProduction);
    s.SEAlwaysVisible = standard(hsSEAlwaysVisible);
    s.BillExportOutlook = standard(hsBillExportOutlook);
    const quint8 country = THotelSetupTX::GetEInvoiceCountry();
    s.EInvoiceNorwayOrSweden = country == 1 || country == 2;
    s.EnableInetLogin = standard(hsEnableInetLogin);
    s.ShowPreferences = standard(hsShowPreferences);
    s.EventsOnCustomer = standard(hsEventsShowProductsCategoriesOnCustomer);
    s.ExternalOwners = standard(hsExternalOwners);
    s.OTAEnabled = standard(hsOTAEnabled);
    s.VeskLongStay = THotelSetupTX::SettingBool(hsVeskLongStayEnable, ALoginHotelCustomer);
    s.FiscalPrinterSweden = THotelSetupTX::SettingBool(hsFiscalPrinterSweden, ALoginHotelCustomer);
    s.SeveralHotels = THotelList::LoginHotels().size() >= 2;
    return s;
}

TCardUser TCardUser::SignedIn()
{
    TCardUser user;
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return user;
    user.UserIdNumber = login->UserIDNumber();
    user.UserName = login->UserName();
    user.Group = login->UserGroup();
    user.MasterLogin = login->IsMasterLogin();
    user.LoginHotelCustomer = login->HotelCustomerNumber();
    return user;
}

TCustomerCardXX::TCustomerCardXX() = default;

TCustomerCardXX::~TCustomerCardXX()
{
    ReleaseLock();
}

QString TCustomerCardXX::NotFoundText()
{
    return Tr("Customer not found");
}

QString TCustomerCardXX::ReadOnlyText()
{
    return Tr("Your Access to this Customer is Read-Only");
}

QString TCustomerCardXX::LockFailedText()
{
    return Tr("Locking of Customer failed\r\n");
}

QStringList TCustomerCardXX::GenderTitles()
{
    return {QStringLiteral("Hr."),  QStringLiteral("Fru"), QStringLiteral("Frk."), QStringLiteral("Mr."),
            QStringLiteral("Mrs."), QStringLiteral("Ms."), QStringLiteral("Miss")};
}

const TCardUser& TCustomerCardXX::CardUser()
{
    if (!User)
        User = TCardUser::SignedIn();
    return *User;
}

const TCardSettings& TCustomerCardXX::CardSettings()
{
    if (!Settings)
        Settings = TCardSettings::Read(0, CardUser().LoginHotelCustomer);
    return *Settings;
}

bool TCustomerCardXX::Open()
{
    FOpened = false;
    FReadOnly = false;
    FHeader = {};
    if (NewCustomer) {
        // No row before the save: the number is drawn when the customer is written.
        FCustomer.reset();
        CustomerNumber = 0;
        ApplyPresets();
    } else {
        FCustomer = std::make_unique<TCustomer>(TXState::GetDefaultState());
        FCustomer->IncludeDeleted = true;
        FCustomer->SetCustomerNumber(CustomerNumber);
        FCustomer->Open();
        if (FCustomer->RecordCount() < 1) {
            FCustomer.reset();
            Inform(NotFoundText());
            return false;
        }
        CustomerType = FCustomer->CustomerTypeNumber();
        if (!LockCustomer())
            return false;
        LoadHeader();
    }
    SetVisibilities();
    FOpened = true;
    return true;
}

bool TCustomerCardXX::LockCustomer()
{
    if (NewCustomer)
        return true;
    if (AccessLevel != alReadWrite) {
        Inform(ReadOnlyText());
        FReadOnly = true;
        return true;
    }
    const TCardUser& user = CardUser();
    if (CardSettings().FiscalPrinterSweden && CustomerType == ctSalesChannel
        && (FCustomer->HotelNumber() > 0 || FCustomer->LocalHotel()) && user.Group != ugLumivert
        && user.Group != ugSupervisor) {
        Inform(ReadOnlyText());
        AccessLevel = alReadOnly;
        FReadOnly = true;
        return true;
    }
    // A card of several customers takes each one's lease when it saves.
    if (MultiSelect)
        return true;
    try {
        bool error = false;
        if (TLockedCustomersFX::LockCustomer(TXState::GetDefaultState(), true, CustomerNumber, user.UserIdNumber,
                                             user.UserName, error)) {
            FLocked = true;
            return true;
        }
        if (error)
            return false;
    } catch (const std::exception& e) {
        // Never editable without the lease.
        Inform(LockFailedText() + QString::fromUtf8(e.what()));
    }
    AccessLevel = alReadOnly;
    FReadOnly = true;
    return true;
}

void TCustomerCardXX::ReleaseLock()
{
    if (!FLocked)
        return;
    FLocked = false;
    TLockedCustomersFX::Unlock(CustomerNumber);
}

void TCustomerCardXX::LoadHeader()
{
    const TCustomer& c = *FCustomer;
    TCardHeader& h = FHeader;
    h.LastName = c.LastName();
    if (h.LastName.startsWith(QLatin1Char('#')))
        h.LastName.remove(0, 1);
    h.FirstName = c.FirstName();
    h.MiddleName = c.MiddleName();
    h.Suffix = c.Suffix();
    h.JobTitle = c.Title();
    h.GenderTitle = GenderTitleIndex(c.GenderTitle());
    h.Address1 = c.Address1();
    h.Address2 = c.Address2();
    h.Address3 = c.Address3();
    h.ZipCode = c.ZipCodeOverwrite();
    h.City = c.CityOverwrite();
    h.CountryNumber = c.CountryNumber();
    h.Phone = c.PhoneNumber();
    h.Mobile = c.CellPhoneNumber();
    h.Fax = c.FaxNumber();
    h.Web = c.WWWAddress();
    h.PassPort = c.PassPortNumber();
    h.WindaId = c.WindaId();
    h.IsSmoker = int(c.IsSmoker());
    h.CVRSE = c.CompanyNumber();
    h.IATANumber = c.IATANumber();
    h.MemberCard = TProtectedData::ShownMemberCard(c.MemberCardNumber());
    h.NBDate = TCardAgreements::CompleteDate(c.NBDate(), THotelSetupTX::SystemDateGet()).value_or(c.NBDate());
    if (c.ExternDebitorNumber() > 0)
        h.ExternDebitor = QString::number(c.ExternDebitorNumber());
    h.NotWanted = c.NotWanted();
    FMarkAsDeleted = c.MarkAsDeleted();
    h.PDFConversion = c.PDFConversion();
    h.DoAnonymize = c.ForceAnonymization();
    h.BlockGDPRMails = c.GDPRMailBlocked();
    h.Created = ShortDate(c.EstablishDate());
    h.Updated = ShortDate(c.ArchiveDate());
    if (CustomerType == ctSalesChannel) {
        h.LocalHotel = c.LocalHotel();
        h.HotelNumber = QString::number(c.HotelNumber());
        h.DIBSHotelID = QString::number(c.DIBSHotelID());
    }
    if (THotelSetupTX::SettingBool(hsEnableInetLogin, 0)) {
        QString login;
        bool passwordSet = false;
        if (TInetCustomerMX::LoadOnlineParams(CustomerNumber, login, passwordSet)) {
            h.OnlineLogin = login;
            h.OnlinePasswordSet = passwordSet;
            FWebLoginExists = true;
        }
    }
}

void TCustomerCardXX::ApplyPresets()
{
    TCardHeader& h = FHeader;
    const TCardPresets& p = Presets;
    h.LastName = p.LastName.startsWith(QLatin1Char('#')) ? p.LastName.mid(1) : p.LastName;
    if (IsPerson(CustomerType))
        h.FirstName = p.FirstName;
    h.Address1 = p.Address1;
    h.Address2 = p.Address2;
    h.Address3 = p.Address3;
    h.ZipCode = p.ZipCode;
    h.City = p.City;
    h.Phone = p.Phone;
    h.Mobile = p.Mobile;
    h.Web = p.Web;
    h.IATANumber = p.IATANumber;
    if (CustomerType != ctGuest)
        h.CVRSE = p.CVR;
    h.MemberCard = p.MemberCard;
    if (CustomerType == ctGuest)
        h.PassPort = p.PassPort;
    h.PDFConversion = true;
    h.Created = ShortDate(THotelSetupTX::SystemDateGet());
    // The preset country (the first live one when its code is unknown), else the installation's.
    const QString code = p.CountryCode.trimmed().isEmpty() ? DefaultCountryCode() : p.CountryCode.trimmed();
    h.CountryNumber = TCountryFX::CountryNumber(code);
    if (h.CountryNumber <= 0) {
        TCountryFX& countries = TCountryFX::SharedActive();
        countries.First();
        h.CountryNumber = countries.Eof() ? 0 : countries.FieldByName(QStringLiteral("CountryNumber")).toInt();
    }
    h.Salesman = CardUser().UserIdNumber;
    h.PointOfSale = p.PointOfSale > 0 ? p.PointOfSale : THotelSetupTX::SettingInt(hsDefaultPOS, 0);
    h.Segment = p.Segment > 0 ? p.Segment : THotelSetupTX::SettingInt(hsDefaultSegment, 0);
    h.Purpose = p.Purpose > 0 ? p.Purpose : THotelSetupTX::SettingInt(hsDefaultPurpose, 0);
    h.GuestType = p.GuestType > 0 ? p.GuestType : THotelSetupTX::SettingInt(hsDefaultGuestType, 0);
}

QString TCustomerCardXX::DefaultCountryCode()
{
    const int number = THotelSetupTX::SettingInt(hsCountryCode, 0);
    const QString code = number > 0 ? TCountryFX::CountryCode(number).trimmed() : QString();
    return code.isEmpty() ? QStringLiteral("DK") : code;
}

void TCustomerCardXX::SetVisibilities()
{
    const TCardSettings& s = CardSettings();
    const TCardUser& user = CardUser();
    const TChosenType type = CustomerType;
    const bool guest = type == ctGuest;
    const bool contact = type == ctContactPerson;
    const bool channel = type == ctSalesChannel;
    const bool person = guest || contact;
    TCardVisibility& v = FVisibility;
    const auto show = [&](TCardControl AControl, bool AVisible, bool AEnabled = true) {
        v.Controls[AControl] = {AVisible, AEnabled};
    };
    show(ccoPDFConversion, s.PDFConversion);
    show(ccoProtectAddress, guest && s.AllowProtection);
    const bool anonymize = guest && !NewCustomer && !FReadOnly;
    show(ccoDoAnonymize, anonymize, anonymize);
    show(ccoBlockGDPRMails, !channel, !FReadOnly);
    show(ccoPersonNames, person);
    show(ccoMiddleNames, person && s.IsBestWestern);
    show(ccoSmoker, guest);
    show(ccoPassPort, guest);
    show(ccoEAN, !guest);
    show(ccoHotelNumber, channel, NewCustomer && user.MasterLogin);
    const bool localHotel = channel && NewCustomer && user.MasterLogin;
    show(ccoIsLocalHotel, localHotel, localHotel && TCustomerFX::AllowLocalHotelSetting(type));
    show(ccoCVRSE, !person || s.InternalCourseProduction || s.SEAlwaysVisible);
    show(ccoIATANumber, !person || s.InternalCourseProduction);
    show(ccoDIBSHotelID, channel);
    show(ccoNotWanted, !channel);
    show(ccoWindaId, guest && s.InternalCourseProduction);
    // The colour belongs to the chain's hotels that may be edited here.
    show(ccoColour, channel && !FReadOnly && FCustomer && (FCustomer->HotelNumber() > 0 || FCustomer->LocalHotel()));
    show(ccoBillDevice, s.BillExportOutlook || s.EInvoiceNorwayOrSweden);
    show(ccoHotelCombo,
         s.SeveralHotels && (user.Group == ugLumivert || user.Group == ugSupervisor || user.Group == ugPowerUser));
    show(ccoOnlineLogin, true, s.EnableInetLogin && !FReadOnly);

    v.Tabs.fill(false);
    v.Tabs[ctbAgreementsGuest] = guest;
    v.Tabs[ctbAgreements] = !person;
    v.Tabs[ctbProducts] = !contact;
    v.Tabs[ctbLinks] = !channel;
    v.Tabs[ctbContacts] = !person;
    for (TCardTab always : {ctbOrderBook, ctbVarious, ctbNotes, ctbJournal, ctbCategories, ctbOnline, ctbPicture})
        v.Tabs[always] = true;
    v.Tabs[ctbPreferences] = s.ShowPreferences;
    v.Tabs[ctbGDPR] = !channel;
    v.Tabs[ctbEvents] = s.EventsOnCustomer;
    v.Tabs[ctbRooms] = s.ExternalOwners && (guest || type == ctCompany || type == ctAgency);
    v.Tabs[ctbOTA] = s.OTAEnabled && channel;
    v.Tabs[ctbBestWestern] = s.IsBestWestern;
    v.Tabs[ctbVeskLongstay] = s.VeskLongStay;

    if (person)
        v.LastNameLabel = Tr("Last Name");
    else if (type == ctCompany)
        v.LastNameLabel = THeader::GetHeaderCompany();
    else
        v.LastNameLabel = Tr("Name");
    v.LastNameLabel = QStringLiteral("%1:").arg(v.LastNameLabel);
}

QString TCustomerCardXX::FullName() const
{
    return (FHeader.FirstName.trimmed() + QLatin1Char(' ') + FHeader.LastName.trimmed()).trimmed();
}

QString TCustomerCardXX::Caption() const
{
    // Qt's numbered pieces: a live change of language finds them in the shown text.
    QString caption = Tr("Customer %1  [%2]").arg(FullName(), TString::FormatReferenceNumber(CustomerNumber));
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString TCustomerCardXX::Caption2() const
{
    QString caption = QStringLiteral(" %1  [%2]").arg(FullName(), TString::FormatReferenceNumber(CustomerNumber));
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

TCardTab TCustomerCardXX::FirstTab() const
{
    if (CustomerType == ctGuest)
        return ctbAgreementsGuest;
    if (CustomerType == ctContactPerson)
        return ctbLinks;
    return ctbAgreements;
}

std::optional<TCardTab> TCustomerCardXX::TabForAltKey(QChar ALetter, bool& AHandled) const
{
    AHandled = true;
    const auto visibleOnly = [this](TCardTab ATab) -> std::optional<TCardTab> {
        if (FVisibility.Tab(ATab))
            return ATab;
        return std::nullopt;
    };
    switch (ALetter.toUpper().unicode()) {
    case 'C':
        return ctbVarious;
    case 'D':
        return visibleOnly(ctbProducts);
    case 'G':
        return visibleOnly(FVisibility.Tab(ctbAgreementsGuest) ? ctbAgreementsGuest : ctbAgreements);
    case 'I':
        return visibleOnly(ctbLinks);
    case 'J':
        return ctbJournal;
    case 'O':
        return ctbNotes;
    case 'P':
        return visibleOnly(ctbPreferences);
    case 'R':
        return ctbOrderBook;
    case 'T':
        return ctbCategories;
    default:
        AHandled = false;
        return std::nullopt;
    }
}

TCardTab TCustomerCardXX::NextVisibleTab(TCardTab ACurrent, bool ABackwards) const
{
    int tab = ACurrent;
    for (int step = 0; step < CardTabCount; ++step) {
        tab = (tab + (ABackwards ? CardTabCount - 1 : 1)) % CardTabCount;
        if (FVisibility.Tabs[tab])
            return TCardTab(tab);
    }
    return ACurrent;
}

void TCustomerCardXX::SetTabLoader(TCardTab ATab, TTabLoader ALoader)
{
    FLoaders[ATab] = std::move(ALoader);
}

bool TCustomerCardXX::ShowTab(TCardTab ATab)
{
    if (FTabLoaded[ATab])
        return false;
    FTabLoaded[ATab] = true;
    if (FLoaders[ATab])
        FLoaders[ATab](*this);
    return true;
}

void TCustomerCardXX::Edit(const QString& AName, const QVariant& AValue)
{
    if (!FInitialized || FReadOnly)
        return;
    FChanges.Set(AName, AValue);
    FSomethingChange = true;
}

void TCustomerCardXX::SetSomethingChange(bool AValue)
{
    if (FInitialized)
        FSomethingChange = AValue;
}

void TCustomerCardXX::Cancel()
{
    FChanges.Clear();
    FSomethingChange = false;
    ReleaseLock();
    FCustomer.reset();
    FCloseCode = cccCancelled;
}

} // namespace vendrix
