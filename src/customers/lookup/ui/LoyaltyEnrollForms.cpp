/*
 * Implements three windows of a loyalty programme: the enrolment, the list of promotions it can
 * open and the corporate lookup. On OK the enrolment checks its fields, packs them into one
 * parameter object and sends that through a manager, again after a time-out if the user agrees. If
 * promotions are wanted, the manager gets a callback into the form, which shows the list and
 * answers the ticked ids. The corporate lookup searches by id or name, lets the user choose in a
 * result window and saves the choice to a customer. Both leave their outcome in the form for the
 * caller to read after closing.
 */
#include "customers/lookup/ui/LoyaltyForms.h"

#include "core/Dialog.h"
#include "core/Validation.h"
#include "controls/ui/TitleLabel.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerMX.h"
#include "customers/geography/ZipCodeFX.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "forms/ScreenCursor.h"
#include "forms/TForm.h"
#include "session/LoginSMX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

using namespace loyalty;

namespace {

// An airline partner and the exact length of its members' account numbers.
struct TMilesPartnerItem {
    // Display text only; Params sends Code, so rewording this leaves the request as it is.
    const char* Shown;
    const char* Code;
    int AccountLength;
};
// Also the order of the partner box, whose first entry is preselected.
const TMilesPartnerItem kMilesPartners[] = {
    {"AA American Airlines", "AA", 7},
    {"AB Air Berlin", "AB", 9},
    {"AC Aeroplan/Air Canada", "AC", 9},
    {"AK Alaska Airlines", "AK", 12},
    {"AM AIR MILES (Canada)", "AM", 11},
    {"AS Asiana Airlines", "AS", 9},
    {"AW US Airways", "AW", 11},
    {"AZ Alitalia Airlines", "AZ", 10},
    {"CO United Mileage Plus", "CO", 8},
    {"CZ China Southern Airlines", "CZ", 16},
    {"DE Delta Air Lines", "DE", 12},
    {"FB KLM/Air France Airlines", "FB", 12},
    {"HA Hainan Airlines", "HA", 10},
    {"LA LanChile", "LA", 12},
    {"LH Miles and More (Lufthansa)", "LH", 15},
    {"OK Czech Airlines", "OK", 8},
    {"PB Payback", "PB", 16},
    {"SK Scandanavian Airlines (SAS)", "SK", 9},
    {"SW Southwest Airlines", "SW", 14},
    {"TC TACA Airlines", "TC", 25},
    {"VA Virgin Atlantic Airlines", "VA", 11},
    {"TK Turkish Airlines Miles & Smiles", "TK", 11},
    {"AAA/CAA CAA Dollars", "AAA/CAA", 16},
};

// The front-desk incentive id the programme knows a clerk by.
constexpr int kFdiLength = 3;

// The parent owns the edit, so callers never delete it.
QLineEdit* NewEdit(QWidget* AParent, const char* AName)
{
    auto* edit = new QLineEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    return edit;
}

// The number of an item is kept as its data, and the form reads and selects by it, so texts can be
// translated or reordered freely. The first item starts out selected: the phone type begins at 6,
// Home.
QComboBox* NewList(QWidget* AParent, const char* AName, std::initializer_list<std::pair<QString, int>> AItems)
{
    auto* list = new QComboBox(AParent);
    list->setObjectName(QString::fromLatin1(AName));
    for (const auto& [shown, value] : AItems)
        list->addItem(shown, value);
    return list;
}

// A value the list does not hold leaves the selection alone. For the phone type, 10 selects Fax,
// while 9 is not in the list and changes nothing.
void SelectValue(QComboBox* AList, int AValue)
{
    const int at = AList->findData(AValue);
    if (at >= 0)
        AList->setCurrentIndex(at);
}

// A "Yes"/"No" pair in a group of its own; the Yes button is answered.
QRadioButton* YesNo(QWidget* AParent, const QString& ACaption, const char* AName)
{
    // Qt makes radio buttons with the same parent exclude one another, so each question needs a
    // box of its own. In a shared one, answering the mail question would clear the answer about
    // email.
    auto* group = new QGroupBox(ACaption, AParent);
    group->setObjectName(QString::fromLatin1(AName));
    auto* layout = new QHBoxLayout(group);
    auto* yes = new QRadioButton(TbwrEnrollment::tr("Yes"), group);
    auto* no = new QRadioButton(TbwrEnrollment::tr("No"), group);
    // Preset, so a form left untouched says yes to the offers.
    yes->setChecked(true);
    layout->addWidget(yes);
    layout->addWidget(no);
    return yes;
}

} // namespace

// --- The special offers

TbwrSpecialOffer::TbwrSpecialOffer(QWidget* AOwner)
    : TLoyaltyListForm(AOwner, QStringLiteral("bwrPromotions"), tr("BWR Promotions"), tr("&OK"))
{
    FGrid->setWordWrap(false);
    FZoom = new QPushButton(tr("Zoom"), this);
    FZoom->setObjectName(QStringLiteral("btnZoom"));
    FZoom->setCheckable(true);
    // Zooming also switches word wrap, so the rows are measured again both ways: taller when it
    // goes on, back to one line when it goes off.
    connect(FZoom, &QPushButton::toggled, this, [this](bool AOn) {
        SetZoomed(AOn);
        FGrid->setWordWrap(AOn);
        FGrid->resizeRowsToContents();
    });
    FButtons->insertWidget(0, FZoom);
    // A click on the tick column ticks or clears the offer.
    connect(FGrid, &QTableView::clicked, this, [this](const QModelIndex& AIndex) {
        // The tick column is found by its field name on each click, so its place in the grid can
        // change. Without a model there is nothing to tick.
        if (FModel && AIndex.column() == TcxGridDBTableViewCL::ColumnOfField(FGrid, QStringLiteral("Selected")))
            Tick(AIndex.row(), !FModel->data(AIndex, Qt::EditRole).toBool());
    });
}

void TbwrSpecialOffer::Columns()
{
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const struct {
        const char* Field;
        QString Caption;
        int Width;
    } shown[] = {
        {"Selected", tr("Selected"), 60},          {"PromoTitle", tr("Title"), 0},      {"PromoCode", tr("Code"), 0},
        {"PromoDesc", tr("Description"), 0},       {"StartDate", tr("Start Date"), 80}, {"EndDate", tr("End Date"), 80},
        {"RegisterDate", tr("Register Date"), 80},
    };
    for (const auto& column : shown)
        TcxGridDBTableViewCL::FormatColumn(FGrid, QString::fromLatin1(column.Field), column.Caption, column.Width);
    // Hidden in the view only; the row set keeps these fields.
    for (const char* hidden : {"PromoID", "RegistrationRequired", "RegisterCategory", "EarnCategory", "TermsConditions",
                               "ProcessThroughDate"})
        TcxGridDBTableViewCL::HideColumn(FGrid, QString::fromLatin1(hidden), true);
}

// Writes the tick into the row set, where SelectedPromotionIdCSV looks for it, and not into the
// view. Rows count from 0: with 3 records 0 to 2 are accepted, while -1 and 3 are ignored.
void TbwrSpecialOffer::Tick(int ARow, bool AValue)
{
    if (!FRows || ARow < 0 || ARow >= FRows->RecordCount())
        return;
    // Edit, SetFieldByName and Post take no row and work on the current record, so the record has
    // to be made current first.
    FRows->SetRecNo(ARow);
    FRows->Edit();
    FRows->SetFieldByName(QStringLiteral("Selected"), AValue);
    FRows->Post();
}

QString TbwrSpecialOffer::SelectedPromotionIdCSV() const
{
    return FRows ? SelectedPromotionIds(*FRows) : QString();
}

// --- The enrolment

TbwrEnrollment::TbwrEnrollment(QWidget* AOwner) : TBWRBasicForm(AOwner)
{
    setObjectName(QStringLiteral("bwrEnroll"));
    SetCaption(tr("Zavu Vizidiv Reward enrollment"));
    // Exists from the start, so there is a dataset to read even when no enrolment succeeded;
    // OkClick fills it on success.
    FResult = std::make_unique<TbwrDetailDataset>();
    auto* body = new QGridLayout;
    // Puts a titled box into a cell of the body and answers the grid inside it. The address box
    // starts at row 1 of column 2 and spans 3 rows, so it stands beside the boxes in rows 1 to 3.
    const auto group = [&](const QString& ACaption, int ARow, int AColumn, int ARows = 1) {
        auto* box = new QGroupBox(ACaption, this);
        body->addWidget(box, ARow, AColumn, ARows, 1, Qt::AlignTop);
        return new QGridLayout(box);
    };
    // Lays out label, marker and edit in columns 0, 1 and 2 of a box. ARequired only sets the
    // marker; the checks themselves are listed in Validate, so a field that becomes required needs
    // a change in both places.
    const auto field = [this](QGridLayout* AGrid, int ARow, const QString& ALabel, QWidget* AEdit,
                              bool ARequired = false) {
        auto* label = new QLabel(ALabel, this);
        label->setBuddy(AEdit);
        AGrid->addWidget(label, ARow, 0);
        QLabel* marker = NewMarker();
        SetRequired(marker, ARequired);
        AGrid->addWidget(marker, ARow, 1);
        AGrid->addWidget(AEdit, ARow, 2);
    };

    auto* fdi = new QHBoxLayout;
    fdi->addStretch();
    auto* fdiLabel = new QLabel(tr("FDI:"), this);
    fdi->addWidget(fdiLabel);
    FFDI = NewEdit(this, "edFDI");
    fdiLabel->setBuddy(FFDI);
    FFDI->setMaximumWidth(60);
    fdi->addWidget(FFDI);
    body->addLayout(fdi, 0, 0, 1, 3);

    QGridLayout* name = group(tr("Name   "), 1, 0);
    FPrefix = NewEdit(this, "edNamePrefix");
    FGiven = NewEdit(this, "edNameGiven");
    FMiddle = NewEdit(this, "edNameMiddle");
    FSur = NewEdit(this, "edNameSur");
    FSuffix = NewEdit(this, "edNameSuffix");
    field(name, 0, tr("Prefix:"), FPrefix);
    field(name, 1, tr("Given:"), FGiven, true);
    field(name, 2, tr("Middle:"), FMiddle);
    field(name, 3, tr("Sur:"), FSur, true);
    field(name, 4, tr("Suffix:"), FSuffix);

    QGridLayout* email = group(tr("Email   "), 1, 1);
    FEmailType = NewList(this, "cbEmailType", {{tr("Home"), 1}, {tr("Business"), 2}, {tr("Other"), 9}});
    FEmailAddress = NewEdit(this, "edEmailAddress");
    field(email, 0, tr("Type:"), FEmailType);
    field(email, 1, tr("Address:"), FEmailAddress, true);
    FEmailOffersYes = YesNo(this, tr("Email offers   "), "rgEmail");
    FMailOffersYes = YesNo(this, tr("Mail offers   "), "rgMail");
    auto* offers = new QHBoxLayout;
    // YesNo answers just the Yes button, so its box is reached through the button's parent.
    offers->addWidget(FEmailOffersYes->parentWidget());
    offers->addWidget(FMailOffersYes->parentWidget());
    email->addLayout(offers, 2, 0, 1, 3);

    QGridLayout* phone = group(tr("Phone   "), 2, 0);
    FPhoneType = NewList(this, "cbPhoneType",
                         {{tr("Home"), 6}, {tr("Business"), 7}, {tr("Mobile"), 8}, {tr("Fax"), 10}, {tr("Other"), 11}});
    FPhoneNumber = NewEdit(this, "edPhoneNumber");
    FAllowText = new QCheckBox(this);
    FAllowText->setObjectName(QStringLiteral("cbPhoneAllowTextMessage"));
    field(phone, 0, tr("Type:"), FPhoneType);
    field(phone, 1, tr("Number:"), FPhoneNumber, true);
    field(phone, 2, tr("Allow text message:"), FAllowText);

    QGridLayout* address = group(tr("Address   "), 1, 2, 3);
    FAddressType = NewList(this, "cbAddressType", {{tr("Home"), 1}, {tr("Business"), 2}, {tr("Other"), 3}});
    FBusinessTitle = NewEdit(this, "edAddressBusinessTitle");
    FCompanyName = NewEdit(this, "edAddressCompanyName");
    field(address, 0, tr("Type:"), FAddressType);
    field(address, 1, tr("Busi. Title"), FBusinessTitle);
    field(address, 2, tr("Comp. Name:"), FCompanyName);
    const char* const lineNames[] = {"edAddressLine1", "edAddressLine2", "edAddressLine3", "edAddressLine4"};
    // The four lines fill grid rows 3 to 6, which is why the country follows at row 7. The first
    // line alone is marked as required, and Validate asks for that one.
    for (int line = 0; line < 4; ++line) {
        FLines[line] = NewEdit(this, lineNames[line]);
        field(address, 3 + line, line == 0 ? tr("Address:") : QString(), FLines[line], line == 0);
    }
    FCountry = new QComboBox(this);
    FCountry->setObjectName(QStringLiteral("cbCountryName"));
    // The blank item at index 0 stands for no country. CityFromZipCode and Validate test for it
    // with an index of 0 or less, and as it has no data, CountryNumber answers 0 for it.
    FCountry->addItem(QString());
    TCountryFX& countries = TCountryFX::Shared();
    // This walk moves the cursor of the shared country set and leaves it at the end.
    for (countries.First(); !countries.Eof(); countries.Next()) {
        const QString iso = countries.GetAsString(QStringLiteral("ISO_3166_A3"));
        const QString shown = countries.GetAsString(QStringLiteral("CountryName"));
        // Left out are deleted countries, those without the three-letter code that Params sends,
        // and a name already listed, so the first of two equal names stays.
        if (countries.GetAsInteger(QStringLiteral("MarkAsDeleted")) != 0 || iso.isEmpty()
            || FCountry->findText(shown) >= 0)
            continue;
        // Position 0 holds the code for Params, position 1 the number for CountryNumber and
        // SetCountryNumber; the order must stay the same in all of them.
        FCountry->addItem(shown, QVariantList{iso, countries.GetAsInteger(QStringLiteral("CountryNumber"))});
    }
    field(address, 7, tr("Country:"), FCountry, true);
    FZip = NewEdit(this, "edZipCode");
    FCityEdit = NewEdit(this, "edCity");
    // The zip code's label names both fields: the city says it in its own.
    FCityEdit->setPlaceholderText(tr("City"));
    FCityEdit->setAccessibleName(tr("City"));
    auto* zipCity = new QHBoxLayout;
    zipCity->addWidget(FZip);
    zipCity->addWidget(FCityEdit, 2);
    auto* zipLabel = new QLabel(tr("Zip code:"), this);
    zipLabel->setBuddy(FZip);
    address->addWidget(zipLabel, 8, 0);
    address->addLayout(zipCity, 8, 2);
    FState = NewEdit(this, "edAddressState");
    field(address, 9, tr("State:"), FState);
    // editingFinished comes when the user presses Enter in the field or leaves it, and activated
    // when the user picks an item. Neither comes from a change made by code, so SetZipCode looks
    // the city up itself and SetCountryNumber looks up none.
    connect(FZip, &QLineEdit::editingFinished, this, [this] { CityFromZipCode(); });
    connect(FCountry, &QComboBox::activated, this, [this] { CityFromZipCode(); });

    QGridLayout* earning = group(tr("Enrollment type   "), 2, 1);
    FPoints = new QRadioButton(tr("Points"), this);
    FPoints->setObjectName(QStringLiteral("rbPoints"));
    FMiles = new QRadioButton(tr("Miles"), this);
    FMiles->setObjectName(QStringLiteral("rbMiles"));
    FPartner = new QComboBox(this);
    FPartner->setObjectName(QStringLiteral("cbMilesPartner"));
    // The item data is a pair again: the code at 0 for Params, the account length at 1 for
    // Validate.
    for (const TMilesPartnerItem& partner : kMilesPartners)
        FPartner->addItem(QString::fromLatin1(partner.Shown),
                          QVariantList{QString::fromLatin1(partner.Code), partner.AccountLength});
    FPartnerAccount = NewEdit(this, "edPartnerCodes");
    FAffinity = new QComboBox(this);
    FAffinity->setObjectName(QStringLiteral("cbAffinityProgram"));
    FAffinity->addItems({QStringLiteral("TWPOS"), QStringLiteral("AAATW"), QStringLiteral("CAATW"),
                         QStringLiteral("HARTW"), QStringLiteral("NAZTW")});
    earning->addWidget(FPoints, 0, 0);
    earning->addWidget(FMiles, 1, 0);
    earning->addWidget(FPartner, 1, 1);
    earning->addWidget(FPartnerAccount, 2, 1);
    earning->addWidget(new QLabel(tr("Affinity:"), this), 3, 0);
    earning->addWidget(FAffinity, 3, 1);
    FPoints->setChecked(true);
    // Points alone is connected, which is enough: the two buttons exclude one another, so choosing
    // Miles toggles Points as well. Checking Points before the connection runs no handler; the
    // call at the end of the constructor sets the first state.
    connect(FPoints, &QRadioButton::toggled, this, [this] { EarningTypeChanged(); });

    QGridLayout* other = group(tr("Other   "), 3, 0, 1);
    FPassword = NewEdit(this, "edOtherPassword");
    FPassword->setEchoMode(QLineEdit::Password);
    FBirthDate = new QDateEdit(this);
    FBirthDate->setObjectName(QStringLiteral("dtpOtherBirthDate"));
    FBirthDate->setCalendarPopup(true);
    FBirthDate->setDate(QDate::currentDate());
    FPromotions = new QCheckBox(tr("Show Promotions"), this);
    FPromotions->setObjectName(QStringLiteral("cbPromotions"));
    FPromotions->setToolTip(tr("Show list of possible promotions"));
    field(other, 0, tr("Password:"), FPassword);
    field(other, 1, tr("Birth Date"), FBirthDate);
    other->addWidget(FPromotions, 2, 2);
    SetBody(body);

    // The id of a signed-in clerk is filled in and locked if it has exactly 3 characters. "123"
    // locks the field, while "12" or an empty text leaves it open for typing. Validate demands 3
    // characters in either case.
    const QString fdiText = GetLoginSMX()->SignedIn() ? GetLoginSMX()->FDI() : QString();
    FFDI->setText(fdiText);
    FFDI->setEnabled(fdiText.size() != kFdiLength);
    EarningTypeChanged();
}

TbwrEnrollment::~TbwrEnrollment() = default;

QString TbwrEnrollment::Firstname() const
{
    return FGiven->text();
}
void TbwrEnrollment::SetFirstname(const QString& AValue)
{
    FGiven->setText(AValue);
}
QString TbwrEnrollment::Lastname() const
{
    return FSur->text();
}
void TbwrEnrollment::SetLastname(const QString& AValue)
{
    FSur->setText(AValue);
}
QString TbwrEnrollment::Address(int ALine) const
{
    return ALine >= 1 && ALine <= 4 ? FLines[ALine - 1]->text() : QString();
}
void TbwrEnrollment::SetAddress(int ALine, const QString& AValue)
{
    if (ALine >= 1 && ALine <= 4)
        FLines[ALine - 1]->setText(AValue);
}
QString TbwrEnrollment::ZipCode() const
{
    return FZip->text();
}
void TbwrEnrollment::SetZipCode(const QString& AValue)
{
    FZip->setText(AValue);
    // A city that is already there is not overwritten. The lookup needs a country, so
    // SetCountryNumber has to be called before this for a city to be found.
    if (FCityEdit->text().isEmpty())
        CityFromZipCode();
}
QString TbwrEnrollment::City() const
{
    return FCityEdit->text();
}
void TbwrEnrollment::SetCity(const QString& AValue)
{
    FCityEdit->setText(AValue);
}
// Trimmed here and in SetEmail. Validate and Params both read the address through this method, so
// what is checked is what is sent.
QString TbwrEnrollment::Email() const
{
    return FEmailAddress->text().trimmed();
}
void TbwrEnrollment::SetEmail(const QString& AValue)
{
    FEmailAddress->setText(AValue.trimmed());
}
QString TbwrEnrollment::Phone() const
{
    return FPhoneNumber->text();
}
void TbwrEnrollment::SetPhone(const QString& AValue)
{
    FPhoneNumber->setText(AValue);
}
int TbwrEnrollment::AddressType() const
{
    return FAddressType->currentData().toInt();
}
void TbwrEnrollment::SetAddressType(int AValue)
{
    SelectValue(FAddressType, AValue);
}
int TbwrEnrollment::EmailType() const
{
    return FEmailType->currentData().toInt();
}
void TbwrEnrollment::SetEmailType(int AValue)
{
    SelectValue(FEmailType, AValue);
}
int TbwrEnrollment::PhoneType() const
{
    return FPhoneType->currentData().toInt();
}
void TbwrEnrollment::SetPhoneType(int AValue)
{
    SelectValue(FPhoneType, AValue);
}
int TbwrEnrollment::CountryNumber() const
{
    const QVariantList item = FCountry->currentData().toList();
    // The blank item has no pair as its data, so its list is empty and the answer is 0.
    return item.size() == 2 ? item.at(1).toInt() : 0;
}
void TbwrEnrollment::SetCountryNumber(int AValue)
{
    // Back to the blank item first, so an unknown number leaves no country chosen instead of the
    // previous one. The loop starts behind that item and does not stop at a match: of two items
    // with the same number the last stays selected.
    FCountry->setCurrentIndex(0);
    for (int at = 1; at < FCountry->count(); ++at)
        if (FCountry->itemData(at).toList().value(1).toInt() == AValue)
            FCountry->setCurrentIndex(at);
}

// The fields are only disabled, not emptied, so switching to Points and back to Miles keeps the
// partner and the account entered.
void TbwrEnrollment::EarningTypeChanged()
{
    FPartner->setEnabled(FMiles->isChecked());
    FPartnerAccount->setEnabled(FMiles->isChecked());
}

// Fills the city from zip code and country. Without a country the city is cleared, an empty zip
// code leaves it as it is, and a zip code that is not found empties it.
void TbwrEnrollment::CityFromZipCode()
{
    if (FCountry->currentIndex() <= 0) {
        FCityEdit->clear();
        return;
    }
    QString zip = FZip->text();
    // Taken out for the lookup only: "123 45" is looked up as "12345", and the field keeps the
    // text as typed.
    zip.remove(QLatin1Char(' '));
    if (zip.isEmpty())
        return;
    bool duplicates = false;
    const QString city = TZipCodeFX::GetCity(zip, CountryNumber(), duplicates);
    // GetCity reports a miss with a translated text instead of an empty one, so the comparison has
    // to use the same text in the same translation context. Otherwise the message would land in
    // the city field.
    FCityEdit->setText(city == QCoreApplication::translate("TZipCodeFX", "No city found") ? QString() : city);
}

// Stops at the first check that fails, so the user gets one message at a time, along with the
// field it is about. OkClick sends nothing unless this answers true.
bool TbwrEnrollment::Validate()
{
    // The blanks at the end belong to the key of the translation, so they are passed to tr as they
    // are and trimmed from the result. An empty given name is reported as "Given: Name is
    // required." in the untranslated form.
    const QString name = tr("Name   ").trimmed();
    if (FFDI->text().size() != kFdiLength)
        return Warn(tr("%1 is required.").arg(tr("FDI:")), FFDI);
    if (FGiven->text().isEmpty())
        return Warn(tr("%1 %2 is required.").arg(tr("Given:"), name), FGiven);
    if (FSur->text().isEmpty())
        return Warn(tr("%1 %2 is required.").arg(tr("Sur:"), name), FSur);
    if (!TString::ValidEmailAddress(Email()))
        return Warn(tr("Email address not valid."), FEmailAddress);
    if (FPhoneNumber->text().isEmpty())
        return Warn(tr("%1 %2 is required.").arg(tr("Number:"), tr("Phone   ").trimmed()), FPhoneNumber);
    if (FLines[0]->text().isEmpty())
        return Warn(tr("At least one address line is required."), FLines[0]);
    if (FCountry->currentIndex() <= 0)
        return Warn(tr("%1 is required.").arg(tr("Country:")), FCountry);
    if (FCityEdit->text().isEmpty())
        return Warn(tr("%1 is required.").arg(tr("City")), FCityEdit);
    // With Points chosen the account is not looked at. With Miles its length must match exactly:
    // the partner with code "DE" takes 12 characters, so 11 or 13 are refused.
    if (FMiles->isChecked() && FPartnerAccount->text().size() != FPartner->currentData().toList().value(1).toInt())
        return Warn(tr("Wrong format of Miles partner account."), FPartnerAccount);
    return true;
}

// Copies the fields as they stand without checking them, so OkClick calls it only after Validate
// has passed.
TbwrEnrollParams TbwrEnrollment::Params() const
{
    TbwrEnrollParams params;
    params.NamePrefix = FPrefix->text();
    params.GivenName = FGiven->text();
    params.MiddleName = FMiddle->text();
    params.SurName = FSur->text();
    params.NameSuffix = FSuffix->text();
    params.EmailType = EmailType();
    params.EmailAddress = Email();
    params.Password = FPassword->text();
    params.PhoneLocationType = PhoneType();
    params.PhoneNumber = FPhoneNumber->text();
    params.Address_Type = AddressType();
    params.BusinessTitle = FBusinessTitle->text();
    params.CompanyName = FCompanyName->text();
    params.AddressLine1 = FLines[0]->text();
    params.AddressLine2 = FLines[1]->text();
    params.AddressLine3 = FLines[2]->text();
    params.AddressLine4 = FLines[3]->text();
    // value(0) on the empty list of the blank item gives an invalid variant, and so an empty text,
    // where at(0) would read out of range.
    params.CountryName_Code = FCountry->currentData().toList().value(0).toString();
    params.CityName = FCityEdit->text();
    params.StateCode = FState->text();
    params.PostalCode = FZip->text();
    params.BirthDate = FBirthDate->date().startOfDay();
    params.FrontDeskIncentiveId = FFDI->text();
    // Fixed, whatever language the program itself runs in.
    params.Language = QStringLiteral("ENGLISH");
    params.Email = FEmailOffersYes->isChecked();
    params.Mail = FMailOffersYes->isChecked();
    // False stands for Miles, the only other choice. The partner's code and account are filled in
    // either way.
    params.Point = FPoints->isChecked();
    params.AffinityProgram = FAffinity->currentText();
    // The partner's code, never the text the list shows.
    params.PartnerCode = FPartner->currentData().toList().value(0).toString();
    params.PartnerAccountNumber = FPartnerAccount->text();
    return params;
}

// The callback OkClick gives to its manager; it answers the ids of the ticked promotions. The
// answer is empty when there are no offers, when a promotion window is already open, or when the
// list is closed with anything but OK.
QString TbwrEnrollment::ChoosePromotions(const QString& ASessionToken)
{
    std::unique_ptr<TRowSet> offers;
    {
        // A second manager fetches the list, which keeps this request apart from the one in
        // OkClick that is calling back. The row set is owned by offers and outlives it.
        TbwrManager manager;
        manager.SetHotelCustomerNumber(HotelCustomerNumber());
        offers = manager.GetListOfPromotion(ASessionToken);
    }
    if (!offers || offers->RecordCount() == 0 || AnyOpenLoyaltyWindow<TbwrSpecialOffer>())
        return QString();
    TbwrSpecialOffer form(this);
    form.setWindowFlag(Qt::Dialog);
    // The form gets a plain pointer. offers was declared before the form and is destroyed after
    // it, so the rows last as long as the window needs them.
    form.SetPromotions(offers.get());
    if (QWidget* main = TTForm::MainWindow())
        form.setGeometry(main->geometry());
    return form.ShowModal() == mrOk ? form.SelectedPromotionIdCSV() : QString();
}

// Sends the enrolment and closes with mrOk or mrAbort. Fields that fail the check are the one case
// that leaves the form open.
void TbwrEnrollment::OkClick()
{
    bbOk()->setEnabled(false);
    TScreenCursor cursor;
    cursor.Show(Qt::WaitCursor);
    // Undoes both on any way out, the early return after Validate and an exception included;
    // otherwise OK would stay disabled in a form that is still open.
    const auto restore = qScopeGuard([&] {
        bbOk()->setEnabled(true);
        cursor.Restore();
    });
    if (!Validate())
        return;
    TbwrManager manager;
    manager.SetHotelCustomerNumber(HotelCustomerNumber());
    // The callback holds a pointer to this form. The manager is local to this method, so it cannot
    // outlive the form.
    if (FPromotions->isChecked())
        manager.OnPromotion = [this](const QString& AToken) { return ChoosePromotions(AToken); };
    // Taken once, so a repeated try sends the same values as the first.
    const TbwrEnrollParams params = Params();
    bool enrolled = manager.Enroll(params);
    // Only a time-out is tried again; any other failure has TimeOut() false and ends the loop
    // without a question. Two time-outs answered with Yes and then a success make three calls of
    // Enroll. A No ends the loop with the time-out still standing.
    while (!enrolled && manager.TimeOut()
           && TDialog::MessageDLGCenter(this, tr("Enrollment not yet finish. Do you want to wait for a response?"),
                                        mtConfirmation, {mbYes, mbNo})
                  == mrYes)
        enrolled = manager.Enroll(params);
    if (enrolled) {
        // The manager ends with this method, so its result is copied into the form, where it can
        // be read after closing.
        FResult->CloneFrom(*manager.EnrollResult());
        SetModalResult(mrOk);
    } else {
        // After a time-out the error code keeps its earlier value and only the text is taken over.
        if (!manager.TimeOut())
            FErrorCode = manager.ErrorCode();
        FErrorText = manager.ErrorText();
        SetModalResult(mrAbort);
    }
    close();
}

// --- The corporate lookup

TBWCorporateLookup::TBWCorporateLookup(QWidget* AOwner) : TBWRBasicForm(AOwner)
{
    setObjectName(QStringLiteral("BWCorporateLookup"));
    SetCaption(tr("Zavu Vizidiv Corporate lookup"));
    FId = NewEdit(this, "edCorpID");
    // Empty input passes, since the search may go by name alone. A letter or a ninth digit cannot
    // be typed.
    FId->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), FId));
    FName = NewEdit(this, "edCorpName");
    FName->setMaxLength(20);
    auto* body = new QGridLayout;
    body->addWidget(new QLabel(tr("Corporate ID:"), this), 0, 0);
    body->addWidget(FId, 0, 1);
    body->addWidget(new QLabel(tr("Corporate name:"), this), 1, 0);
    body->addWidget(FName, 1, 1);
    SetBody(body);
}

TBWCorporateLookup::~TBWCorporateLookup() = default;

QString TBWCorporateLookup::CorporateID() const
{
    return FId->text();
}
void TBWCorporateLookup::SetCorporateID(const QString& AValue)
{
    FId->setText(AValue);
}
QString TBWCorporateLookup::CorporateName() const
{
    return FName->text();
}
void TBWCorporateLookup::SetCorporateName(const QString& AValue)
{
    // The same limit as the edit's maximum length in the constructor; the two have to change
    // together.
    FName->setText(AValue.left(20));
}

void TBWCorporateLookup::showEvent(QShowEvent* AEvent)
{
    // The base form handles the event first, then the focus goes to the id. The constructor is too
    // early for that, as the form is not yet on screen.
    TBWRBasicForm::showEvent(AEvent);
    TTForm::SetControlFocus(FId, true);
}

// Searches, lets the user choose a row and saves it to a customer. The early returns leave the
// form open with what was typed, so the user can correct it and search again; only a saved choice
// closes it.
void TBWCorporateLookup::OkClick()
{
    if (FId->text().isEmpty() && FName->text().isEmpty()) {
        TDialog::MessageDLGCenter(this, tr("Either corporate ID of corporate name must be filled out."), mtInformation,
                                  {mbOK});
        return;
    }
    // Made on the first search and used again when a later one follows a cancelled choice.
    if (!FCorporate)
        FCorporate = std::make_unique<TbwrCorporateDataset>();
    FManager.SetHotelCustomerNumber(HotelCustomerNumber());
    if (!FManager.CorporateIdLookup(FId->text(), FName->text())) {
        TDialog::MessageDLGCenter(this, tr("Error: %1 %2").arg(FManager.ErrorCode(), FManager.ErrorText()), mtError,
                                  {mbOK});
        return;
    }
    // A plain pointer to the manager's result, which the window below works on directly.
    // FCorporate gets its copy only once a row has been chosen.
    TbwrCorporateDataset* rows = FManager.CorporateLookResult();
    if (!rows || AnyOpenLoyaltyWindow<TBWRLookupResult>())
        return;
    int chosen = mrNone;
    {
        TScreenCursor cursor;
        cursor.Show(Qt::WaitCursor);
        TBWRLookupResult result;
        result.setWindowFlag(Qt::Dialog);
        result.SetProfiles(rows);
        result.SetChildType(ctSearchResult);
        // The wait cursor covers the filling of the window only. It has to go before ShowModal, or
        // the user would be choosing under a busy cursor.
        cursor.Restore();
        chosen = result.ShowModal();
    }
    if (chosen != mrOk)
        return;
    // Called before the copy is taken, so that anything it changes in the rows reaches FCorporate
    // too.
    FManager.UpdateBestWesternCorp();
    FCorporate->CloneFrom(*rows);
    // CustomerNumber() is read for the save after this question, so an answer that changes it
    // still counts.
    AskAttach();
    TbwrCorporateRow row = FCorporate->CorporateRow();
    row.Post = FCorporate->PostBack(row);
    const int customer = TCustomerMX::SaveBWCorporateToCustomer(row, CustomerNumber(), HotelCustomerNumber());
    // The link is written back only when it differs: with a link of 0 and a saved customer 57 it
    // becomes 57, and with 57 already there the record is not touched.
    if (FCorporate->CustomerLink() != customer) {
        FCorporate->Edit();
        FCorporate->SetCustomerLink(customer);
        FCorporate->Post();
    }
    SetModalResult(mrOk);
    close();
}

} // namespace vendrix
