/*
 * Builds the reservation search window and translates its controls into reservation criteria. The
 * tables at the top describe the toggles, filters and classic edits; the constructor turns them
 * into controls kept in hashes keyed by enumeration value, and the other methods reach the
 * controls through these keys. FillCriteria has two paths: mode 2 copies the classic edits field
 * by field, the other modes hand the search text and the toggles to FillMySearch. Room and hall
 * numbers are checked when their edits are left, and the key card button borrows the classic path
 * for one search and then puts the window back. Card reader notifications go on to FCardRead from
 * the end of the constructor until the destructor.
 */
#include "search/ui/SearchCriteriaReservationForm.h"

#include "controls/ui/SlideToggle.h"
#include "core/platform/ModuleComCL.h"
#include "core/ui/FormRegistry.h"
#include "customers/geography/CountryFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "data/framework/RoomInterfaces.h"
#include "forms/FormOrvanta.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "reservations/model/HallBookings.h"
#include "rooms/RoomFX.h"
#include "search/ui/BaseSearchResultForm.h"
#include "search/framework/SearchCL.h"
#include "search/framework/SearchKL.h"
#include "session/LoginSMX.h"
#include "session/SystemConstants.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace vendrix {

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP marks below, because the captions are
// looked up under it.
constexpr const char* kContext = "vendrix::TfrmSearchCriteriaRes";

// One My Search toggle: its key in FToggles, its object name and its untranslated caption. More
// puts it on the panel of additional criteria instead of the simple one.
struct TToggleItem {
    TResSearchToggle Toggle;
    const char* Name;
    const char* Caption;
    bool More;
};

// The toggles are added in this order, so it is also their order on each panel. They are found by
// the Toggle value, not by position, so entries may be moved. The object name is also what
// DefaultSlideGroups compares, so renaming one can cost the toggle its default groups.
const TToggleItem kToggles[] = {
    {rtgSerial, "cbGroupName", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Serial no."), false},
    {rtgReference, "cbReferenceNo", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Reference no."), false},
    {rtgAltResNo, "cbAltResNo", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Alt. res.no."), false},
    {rtgArrivalDate, "cbArrivalDate", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Arr. date (calendar)"),
     false},
    {rtgRoom, "cbRoomNo", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Room number"), false},
    {rtgHall, "cbConfRoomNo", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Hall number"), false},
    {rtgCompany, "cbCompany", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Company"), false},
    {rtgAgency, "cbAgency", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Agency"), false},
    {rtgAgent, "cbAgent", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Agent"), false},
    {rtgContact, "cbContactPerson", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Contact person"), false},
    {rtgLastName, "cbLastName", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Last name/Arr."), false},
    {rtgFirstName, "cbFirstName", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "First name"), false},
    {rtgPhone, "cbPhone", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Phone"), false},
    {rtgEMail, "cbEmail", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "EMail"), false},
    {rtgAddress, "cbAddress", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Address"), true},
    {rtgCountry, "cbCountry", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Country"), true},
    {rtgZipcode, "cbZipcode", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Zipcode"), true},
    {rtgAnonymized, "cbAddressAnonymized", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Anonymized [excluded]"),
     true},
    {rtgCustomerNo, "cbCustNo", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Customer no"), true},
    {rtgCancellationNo, "cbCancellationNumber",
     QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Cancellation number"), true},
    {rtgCardNumber, "cbCardNumber", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Card number"), true},
};

// Indexed directly by status, from rsConfirmed to rsNoShow, so the order must follow the
// enumeration. A new status inside that range needs its caption at the same position.
const char* const kStatusCaptions[] = {QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Confirmed"),
                                       QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Provisional"),
                                       QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Guaranteed"),
                                       QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "WaitingList"),
                                       QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Tentativ"),
                                       QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "In-House"),
                                       QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Out of House"),
                                       QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "X-Cancelled"),
                                       QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "No-Show")};

// A reservation type's own caption and the setting that may hold the hotel's name for it.
struct TTypeItem {
    const char* Caption;
    TSetting Setting;
};
// Indexed directly by type, from rtSingle to rtOther2, so the position has to match the
// enumeration value.
const TTypeItem kTypes[] = {
    {QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Single"), hsHeaderRatesOnSingleRes},
    {QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Groups"), hsHeaderRatesOnGroupRes},
    {QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "WalkIn"), hsHeaderRatesOnWalkInRes},
    {QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Conference"), hsHeaderRatesOnConferenceRes},
    {QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Meetings"), hsHeaderRatesOnDayMeetingRes},
    {QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Dayroom"), hsHeaderRatesOnDayRoomRes},
    {QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Other 1"), hsChoseNameOfOtherProduct1},
    {QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Other 2"), hsChoseNameOfOtherProduct2}};

struct TEditItem {
    TClassicEdit Edit;
    const char* Name;
    const char* Caption; // none: beside the edit before it, on its row
};
// The order counts here: an entry without a caption joins the row opened by the last entry that
// had one. The first entry therefore needs a caption, and ceCompanyContact has to stay right
// behind ceCompany.
const TEditItem kEdits[] = {
    {ceReference, "edReferenceNo", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Reference no.")},
    {ceAltResNo, "edAltResNo", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Alt. res.no.")},
    {ceRoom, "edRoomNo", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Room number")},
    {ceHall, "edConfRoomNo", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Hall number")},
    {ceCompany, "edCompany", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Company/Contact")},
    {ceCompanyContact, "edCompanyContact", nullptr},
    {ceAgency, "edAgency", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Agency/Contact")},
    {ceAgencyContact, "edAgencyContact", nullptr},
    {ceAgent, "edAgent", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Agent/Contact")},
    {ceAgentContact, "edAgentContact", nullptr},
    {ceLastName, "edLastName", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Last name/Arr.")},
    {ceFirstName, "edFirstName", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "First name")},
    {ceAddress, "edAddress", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Address")},
    {ceFromZip, "edFromZipCode", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "From/to zipcode")},
    {ceToZip, "edToZipCode", nullptr},
    {cePhone, "edPhone", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Phone")},
    {ceEMail, "edEmail", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "EMail")},
    {ceCustomerNo, "edCustNo", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Customer no")},
    {ceCancellationNo, "edCancellationNumber", QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "C.no./Card")},
    {ceCardNumber, "edCardNumber", nullptr},
};

// The whole trimmed text must be a number that fits an int. " 42 " gives 42, while "12a", an empty
// text and a number too large all give ADefault.
int IntegerOf(const QString& AText, int ADefault)
{
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? value : ADefault;
}

// A room of the shared list with that number in the column; the side-house column
// may be missing where the hotel has none.
bool SharedRoomExists(const char* AColumn, int ANumber)
{
    TRoomFX& rooms = TRoomFX::Shared();
    const QString column = QString::fromLatin1(AColumn);
    // The column is tested first, so a list without it answers false and Locate is not asked.
    return rooms.FieldExists(column) && rooms.Locate(column, {ANumber});
}

// "Select room" over the owner; the chosen room's visible number, 0 when cancelled.
int SelectRoom(QWidget* AOwner, const QString& AMessage)
{
    // The dialog is created by its registered name, and the unique_ptr deletes it on each way out
    // even though it also has a parent.
    std::unique_ptr<QWidget> dialog(TFormRegistry::Create(QStringLiteral("TformSelectRoom"), AOwner));
    auto* form = qobject_cast<TFormOrvanta*>(dialog.get());
    // An unregistered or different dialog is treated like a cancelled one.
    if (!form)
        return 0;
    form->setWindowFlag(Qt::Dialog);
    // The method is called by name through the meta-object system, so the dialog's class need not
    // be known here; renaming the method there would not show up when compiling.
    QMetaObject::invokeMethod(form, "SetMessage", Q_ARG(QString, AMessage));
    if (form->ShowModal() != mrOk)
        return 0;
    // A property that is missing or not a number reads as 0, and a negative value is raised to 0,
    // so callers need to test only for a number above 0.
    return std::max(0, form->property("SelectedRoom").toInt());
}

// The hall picker over the owner, for the hotel (-1 every hotel); the chosen
// hall's visible number, empty when cancelled or nothing was chosen.
QString SelectHall(QWidget* AOwner, int AHotelNumber, const QString& AMessage)
{
    std::unique_ptr<QWidget> dialog(TFormRegistry::Create(QStringLiteral("TformSelectConfRoom"), AOwner));
    auto* form = qobject_cast<TFormOrvanta*>(dialog.get());
    if (!form)
        return {};
    form->setWindowFlag(Qt::Dialog);
    form->setProperty("HotelNumber", AHotelNumber);
    form->setProperty("Message", AMessage);
    // Both conditions are needed, as OK can be pressed with no hall chosen. The test goes by the
    // hall's number, while the returned text comes from a different property.
    if (form->ShowModal() != mrOk || form->property("SelectedConfRoomNumber").toInt() <= 0)
        return {};
    return form->property("SelectedConfRoom").toString();
}

// The members whose toggles are on, and the toggles shown by a set.
template <typename TEnum>
TEnumSet<TEnum> CheckedSet(const QHash<int, TSlideToggle*>& AToggles)
{
    // The hash keys are the enumeration values as int, hence the cast back. It serves the status
    // and the type toggles alike.
    TEnumSet<TEnum> set;
    for (auto it = AToggles.begin(); it != AToggles.end(); ++it)
        if (it.value()->Checked())
            set.Include(TEnum(it.key()));
    return set;
}

template <typename TEnum>
void ShowSet(const QHash<int, TSlideToggle*>& AToggles, TEnumSet<TEnum> ASet)
{
    // Toggles outside the set are switched off, so the set replaces what was shown instead of
    // adding to it.
    for (auto it = AToggles.begin(); it != AToggles.end(); ++it)
        it.value()->SetChecked(ASet.Contains(TEnum(it.key())));
}

} // namespace

// The settings name given to the base ends in the find function's number, so "Name" with function
// 3 becomes "Name.3" and each function has a name of its own. The controller gets the name without
// it.
TfrmSearchCriteriaRes::TfrmSearchCriteriaRes(QWidget* AOwner, const QString& APropSaverName,
                                             TFindFunction AFindFunction)
    : TformBaseSearchCriteria(AOwner, QStringLiteral("%1.%2").arg(APropSaverName).arg(int(AFindFunction))),
      FFindFunction(AFindFunction),
      FResXX(std::make_unique<TSearchReservationXX>(false, APropSaverName,
                                                    TSearchCL::GetObjectTypeFromFindFunction(AFindFunction))),
      FDefaultStatus(TReservationSearchCL::InitialDefaultStatus()), FDefaultType(TReservationSearchCL::AllTypes())
{
    setObjectName(QStringLiteral("TfrmSearchCriteriaRes"));

    // Filters: reservation types and statuses.
    auto* filters = FilterPanel();
    auto* typeTitle = new QLabel(filters);
    KeepText(typeTitle, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Reservation type"));
    typeTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    filters->layout()->addWidget(typeTitle);
    for (int t = rtSingle; t <= rtOther2; ++t) {
        // The hotel's own name of the kind, without its " reservation", else ours in
        // the user's language: a name left as it came is ours too.
        QString setting = THotelSetupTX::Setting(kTypes[t].Setting, 0);
        if (setting.trimmed() == TSettingsTable::Record(kTypes[t].Setting).Default.trimmed())
            setting.clear();
        // " reservation" has 12 characters with its leading space, so "Group reservation" becomes
        // "Group". Upper and lower case do not matter, and a name without that ending stays whole.
        if (setting.endsWith(QLatin1String(" reservation"), Qt::CaseInsensitive))
            setting.chop(12);
        FTypeToggles[t] = AddToggle(filters, QStringLiteral("cbType%1").arg(t), setting.trimmed());
        // KeepText is used only where the hotel has no name of its own, as it would otherwise put
        // our caption over the hotel's. A name that was empty after the ending was cut off lands
        // here too.
        if (setting.trimmed().isEmpty())
            KeepText(FTypeToggles[t], kContext, kTypes[t].Caption);
    }
    auto* statusTitle = new QLabel(filters);
    KeepText(statusTitle, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Status"));
    statusTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    filters->layout()->addWidget(statusTitle);
    // The statuses get a panel of their own so that All and None reach just them and not the
    // types, and so that SetPosibleToChangeStatus can lock them together with their buttons.
    FStatusPanel = new QWidget(filters);
    auto* statusLayout = new QVBoxLayout(FStatusPanel);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(4);
    filters->layout()->addWidget(FStatusPanel);
    for (int s = rsConfirmed; s <= rsNoShow; ++s) {
        FStatusToggles[s] = AddToggle(FStatusPanel, QStringLiteral("cbStatus%1").arg(s), QString());
        KeepText(FStatusToggles[s], kContext, kStatusCaptions[s]);
    }
    auto* statusButtons = new QWidget(FStatusPanel);
    auto* statusButtonLayout = new QHBoxLayout(statusButtons);
    statusButtonLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(statusButtons);
    auto* all = new QPushButton(statusButtons);
    KeepText(all, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "All"));
    auto* none = new QPushButton(statusButtons);
    KeepText(none, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "None"));
    FStatusDefault = new QPushButton(statusButtons);
    KeepText(FStatusDefault, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Default"));
    FStatusDefault->setObjectName(QStringLiteral("sbStatusDefault"));
    statusButtonLayout->addWidget(all);
    statusButtonLayout->addWidget(FStatusDefault);
    statusButtonLayout->addWidget(none);
    connect(all, &QPushButton::clicked, this, [this] { CheckPanelToggles(FStatusPanel, true); });
    connect(none, &QPushButton::clicked, this, [this] { CheckPanelToggles(FStatusPanel, false); });
    // Reads FDefaultStatus at the moment of the click, so defaults given later by SetDefaultStatus
    // are the ones restored.
    connect(FStatusDefault, &QPushButton::clicked, this, [this] { SetStatusSet(FDefaultStatus); });

    // My Search toggles.
    for (const TToggleItem& item : kToggles) {
        TSlideToggle* toggle = AddToggle(item.More ? CriteriaMorePanel() : CriteriaSimplePanel(),
                                         QString::fromLatin1(item.Name), QString());
        KeepText(toggle, kContext, item.Caption);
        FToggles[item.Toggle] = toggle;
    }
    // Tag -1 keeps the toggle out of "Select All", as it does for day products in the product
    // search.
    Toggle(rtgArrivalDate)->setProperty("Tag", -1);
    TSlideToggle* anonymized = Toggle(rtgAnonymized);
    // The toggle has a third, grayed state besides on and off. RetranslateTexts gives each state
    // its caption: off excludes anonymized guests, on shows only them, grayed includes them.
    anonymized->SetAllowGrayed(true);
    // The serial box is shown only where reservations are grouped in serials.
    Toggle(rtgSerial)->SetVisible(THotelSetupTX::SettingBool(hsEnableGroupingOfReservations, 0));

    // Classic edits.
    auto* classic = new QWidget(CriteriaClassicPanel());
    auto* form = new QFormLayout(classic);
    CriteriaClassicPanel()->layout()->addWidget(classic);
    // The serial box: reservations or their serials, and the serial's name.
    FSerialBox = new QWidget(classic);
    auto* serialLayout = new QHBoxLayout(FSerialBox);
    serialLayout->setContentsMargins(0, 0, 0, 0);
    auto* searchFor = new QLabel(FSerialBox);
    KeepText(searchFor, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Search for:"));
    serialLayout->addWidget(searchFor);
    FSearchFor = new QButtonGroup(FSerialBox);
    for (const char* caption : {QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Reservations"),
                                QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Serials")}) {
        auto* button = new QRadioButton(FSerialBox);
        KeepText(button, kContext, caption);
        // The id is the number of buttons already in the group, so Reservations gets 0 and Serials
        // 1. FillCriteria passes this id on as ResultMode, so the order of the two captions
        // matters.
        FSearchFor->addButton(button, FSearchFor->buttons().size());
        serialLayout->addWidget(button);
    }
    FSearchFor->button(0)->setChecked(true);
    auto* serialLabel = new QLabel(classic);
    KeepText(serialLabel, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Serial no."));
    auto* serial = new QLineEdit(classic);
    serial->setObjectName(QStringLiteral("edGroupName"));
    // The serial edit is not in kEdits, so it is added to FEdits by hand; ClearCriteria and
    // FillCriteria then treat it like the others. Its changes are not connected to
    // ClassicEditChanged.
    FEdits[ceSerial] = serial;
    form->addRow(FSerialBox);
    form->addRow(serialLabel, serial);
    // The row now being filled. It stays set across the loop so that an entry without a caption
    // can go beside the edit before it.
    QHBoxLayout* row = nullptr;
    for (const TEditItem& item : kEdits) {
        auto* edit = new QLineEdit(classic);
        edit->setObjectName(QString::fromLatin1(item.Name));
        if (item.Caption) {
            auto* label = new QLabel(classic);
            KeepText(label, kContext, item.Caption);
            row = new QHBoxLayout();
            form->addRow(label, row);
        }
        row->addWidget(edit);
        FEdits[item.Edit] = edit;
        const TClassicEdit which = item.Edit;
        // Each change of text, typed or set by code, works out anew which other edits are closed.
        connect(edit, &QLineEdit::textChanged, this, [this, which] { ClassicEditChanged(which); });
        // The country list is made in the middle of the loop because form rows appear in the order
        // they are added. FillCountries below depends on this entry having been reached.
        if (item.Edit == ceAddress) {
            // The country list below the address.
            auto* label = new QLabel(classic);
            KeepText(label, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Country"));
            FCountry = new QComboBox(classic);
            FCountry->setObjectName(QStringLiteral("cbCountryList"));
            form->addRow(label, FCountry);
        }
    }
    FillCountries();
    // The same setting as for the serial toggle, so both kinds of search offer serials or neither
    // does.
    const bool serials = THotelSetupTX::SettingBool(hsEnableGroupingOfReservations, 0);
    FSerialBox->setVisible(serials);
    serialLabel->setVisible(serials);
    serial->setVisible(serials);
    ClassicEdit(ceReference)->setToolTip(QStringLiteral("(xxxxxx/yyy)"));
    // The number is checked when the edit is left or Enter is pressed, not while typing, since
    // half a number would often name no room and bring up the picker.
    connect(ClassicEdit(ceRoom), &QLineEdit::editingFinished, this, [this] { RoomEditLeft(); });
    connect(ClassicEdit(ceHall), &QLineEdit::editingFinished, this, [this] { HallEditLeft(); });

    FKeyCard = new QPushButton(ButtonPanel());
    KeepText(FKeyCard, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaRes", "Key card"));
    FKeyCard->setObjectName(QStringLiteral("sbKeyCard"));
    ButtonPanel()->layout()->addWidget(FKeyCard);
    connect(FKeyCard, &QPushButton::clicked, this, [this] { actKeycardExecute(); });

    // RecentLabelText answers these tags: 10 is the alternative reservation number, 11 the arrival
    // date and 12 the departure date.
    AddRecentLabel(10);
    AddRecentLabel(11);
    AddRecentLabel(12);
    CriteriaExistEvent = [this] { return CriteriaExists(); };
    // Called here because a virtual call from the base constructor cannot reach this class. It
    // needs the anonymized toggle, so it follows the loop that makes the toggles.
    RetranslateTexts();
    // Default is offered once a caller gave the window its default statuses.
    FStatusDefault->setVisible(false);
    // The default layout; the user's saved settings replace it when the window is
    // first polished.
    SetFormComponents();
    // The base gets a plain pointer while FResXX keeps the ownership; the destructor takes it
    // back.
    SetXX(FResXX.get());
    if (THotelSetupTX::SettingBool(hsFindReservationAllHotelsChecked, 0))
        CheckAllHotels();

    // activeWindow is null while another application is in front, so a card read then does not
    // count as meant for this window. A form embedded in a larger window counts as active with
    // that window.
    FCardRead.IsActiveWindow = [this] {
        return isVisible() && QApplication::activeWindow() && window() == QApplication::activeWindow();
    };
    FCardRead.SetWaitCursor = [this](bool AWait) {
        if (AWait)
            setCursor(Qt::WaitCursor);
        else
            unsetCursor();
    };
    // A card that belongs to a reservation opens it in the reception program part, by reference
    // and guest number.
    FCardRead.OpenReservation = [this](int AReferenceNumber, int AGuestNumber) {
        TModuleComCL::OpenOtherModule(caOpenReservation, AReferenceNumber, AGuestNumber, 0, QString(), QString(),
                                      QDateTime(), ppReception, QCoreApplication::applicationFilePath(), this, window(),
                                      QDateTime());
    };
    FCardRead.MessageParent = this;
    // Registered last, when FCardRead has all its callbacks, because a notification goes straight
    // through to it. The four events listed are the ones asked for.
    GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
}

TfrmSearchCriteriaRes::~TfrmSearchCriteriaRes()
{
    // Comes first, so that no card event arrives while the form is being taken apart.
    GetNotificationSMX()->Remove(this);
    // The result window shows this form's controller: it goes before the controller does.
    delete TfrmBaseSearchResult::Existing(this);
    // Members go before the base class is destroyed, so the base must not be left with a pointer
    // to the deleted controller.
    SetXX(nullptr);
}

void TfrmSearchCriteriaRes::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    FCardRead.NotifyHandler(ANotifyEvent, ACustomData, AStop);
}

void TfrmSearchCriteriaRes::RetranslateTexts()
{
    TformBaseSearchCriteria::RetranslateTexts();
    setWindowTitle(tr("Find %1 - %2").arg(tr("Reservation"), TSearchKL::FindFunctionCaption(FFindFunction)));
    // The captions are written straight into the toggle's fields, so the repaint is asked for at
    // the end. They also replace the caption from kToggles, which stands for the off state alone.
    TSlideToggle* anonymized = Toggle(rtgAnonymized);
    anonymized->CaptionUnChecked = tr("Anonymized [excluded]");
    anonymized->CaptionChecked = tr("Anonymized [only]");
    anonymized->CaptionGrayed = tr("Anonymized [included]");
    anonymized->update();
}

QString TfrmSearchCriteriaRes::ObjectName() const
{
    // Read here rather than from the kinds' cached captions, so that a change of
    // language shows at once.
    return QCoreApplication::translate("TSystemConstants", "Reservations");
}

void TfrmSearchCriteriaRes::SetDefaultStatus(const QList<TReservationStatus>& AValues)
{
    // The set becomes the new default in three places at once: it is shown now, restored by the
    // Default button, and restored by ClearCriteria. An empty set clears the statuses and hides
    // the button.
    FDefaultStatus = TReservationSearchCL::DefaultStatusSet(AValues);
    SetStatusSet(FDefaultStatus);
    FStatusDefault->setVisible(!FDefaultStatus.IsEmpty());
}

TReservationStatusSet TfrmSearchCriteriaRes::StatusSet() const
{
    return CheckedSet<TReservationStatus>(FStatusToggles);
}

void TfrmSearchCriteriaRes::SetStatusSet(TReservationStatusSet AValue)
{
    ShowSet(FStatusToggles, AValue);
}

TReservationTypeSet TfrmSearchCriteriaRes::TypeSet() const
{
    return CheckedSet<TReservationType>(FTypeToggles);
}

void TfrmSearchCriteriaRes::SetTypeSet(TReservationTypeSet AValue)
{
    ShowSet(FTypeToggles, AValue);
}

void TfrmSearchCriteriaRes::SetPosibleToChangeStatus(bool AValue)
{
    // Disabling the panel also disables the toggles and the All, Default and None buttons inside
    // it. Code can still change the statuses through SetStatusSet.
    FStatusPanel->setEnabled(AValue);
}

void TfrmSearchCriteriaRes::SetSearchForGroupsOnly(bool AValue)
{
    FSearchForGroupsOnly = AValue;
    // The serial toggle is switched on with the restriction but not off again when the restriction
    // is lifted.
    if (AValue)
        Toggle(rtgSerial)->SetChecked(true);
    // NewObjectEvent is looked at during this call, so a handler set afterwards does not bring the
    // button back by itself.
    sbNew()->setVisible(!AValue && bool(NewObjectEvent));
    FKeyCard->setVisible(!AValue);
}

TSlideGroups TfrmSearchCriteriaRes::DefaultSlideGroups(const QString& AToggleName) const
{
    // The first entry with the toggle's object name decides. A toggle without an entry belongs to
    // no group.
    for (const TSlideGroupDefault& item : ReservationSlideGroupDefaults())
        if (item.ControlName == AToggleName)
            return item.Selected;
    return {};
}

bool TfrmSearchCriteriaRes::SearchWithoutCriteria() const
{
    // A ticked status or type is enough to search on, so the user may leave the text empty; only
    // with both sets empty is something else required.
    return !StatusSet().IsEmpty() || !TypeSet().IsEmpty();
}

void TfrmSearchCriteriaRes::SetFormComponents()
{
    // The base goes first and the filters are set after it, so that the default statuses and types
    // have the last word.
    TformBaseSearchCriteria::SetFormComponents();
    SetStatusSet(FDefaultStatus);
    SetTypeSet(FDefaultType);
}

void TfrmSearchCriteriaRes::FillCountries()
{
    FCountry->clear();
    // Index 0 is the empty choice with number -1. CountryNumber starts behind it, and FillCriteria
    // takes a country only from an index above 0.
    FCountry->addItem(QString(), -1);
    TCountryFX& countries = TCountryFX::Shared();
    // With the country table closed the list keeps just the empty choice.
    if (!countries.Active())
        return;
    // The table is shared, and the loop moves its current record. The position is put back
    // afterwards so that other users of the table find it unchanged; a negative number means there
    // was none.
    const int keep = countries.RecNo();
    for (countries.First(); !countries.Eof(); countries.Next())
        FCountry->addItem(countries.FieldByName(QStringLiteral("CountryName")).toString(),
                          countries.FieldByName(QStringLiteral("CountryNumber")).toInt());
    if (keep >= 0)
        countries.SetRecNo(keep);
}

int TfrmSearchCriteriaRes::CountryNumber(const QString& AName) const
{
    // Starts at 1 because an empty name would otherwise match the empty choice. Case and outer
    // blanks of AName are ignored, but the rest must match in full; an unknown name gives -1.
    for (int i = 1; i < FCountry->count(); ++i)
        if (FCountry->itemText(i).compare(AName.trimmed(), Qt::CaseInsensitive) == 0)
            return FCountry->itemData(i).toInt();
    return -1;
}

void TfrmSearchCriteriaRes::ClearCriteria()
{
    if (GetCriteriaMode() == 2) {
        // Clearing an edit can fire textChanged and so ClassicEditChanged, which closes edits by
        // the texts left at that moment. Enabling them in a second loop, once all are empty, makes
        // sure that none stays closed.
        for (QLineEdit* edit : FEdits)
            edit->clear();
        FCountry->setCurrentIndex(0);
        for (QLineEdit* edit : FEdits)
            edit->setEnabled(true);
    }
    // Between the first defaults and the end of initialising, the statuses and types are left as
    // they stand. The edits above are cleared regardless.
    if (FInitialised || !FDefaultsLoaded) {
        SetStatusSet(FDefaultStatus);
        SetTypeSet(FDefaultType);
    }
    if (GetCriteriaMode() == 2)
        FocusFirstClassicField();
}

void TfrmSearchCriteriaRes::AfterClassicSearch()
{
    FocusFirstClassicField();
}

void TfrmSearchCriteriaRes::FocusFirstClassicField()
{
    // 0 starts in the room number and 1 in the reference number; with any other value the focus
    // stays where it is.
    const int start = THotelSetupTX::SettingInt(hsSearchForResCursorStart, 0);
    if (start == 0)
        ClassicEdit(ceRoom)->setFocus();
    else if (start == 1)
        ClassicEdit(ceReference)->setFocus();
}

void TfrmSearchCriteriaRes::ClassicEditChanged(TClassicEdit AEdit)
{
    // The callback gives the rule the present text of any other edit, and an empty text for one
    // that does not exist. The answer is the full set of edits to close.
    const TClassicEdits closed = TReservationSearchCL::ClosedClassicEdits(AEdit, [this](TClassicEdit AOther) {
        QLineEdit* edit = ClassicEdit(AOther);
        return edit ? edit->text() : QString();
    });
    // Edits outside the set are opened again, so emptying an edit frees those it had closed.
    for (auto it = FEdits.begin(); it != FEdits.end(); ++it)
        it.value()->setEnabled(!closed.Contains(TClassicEdit(it.key())));
}

void TfrmSearchCriteriaRes::FillCriteria(TBaseCriteria* ACriteria)
{
    // The cast is not checked at run time, so callers have to pass a TSearchReservationCriteria.
    auto* criteria = static_cast<TSearchReservationCriteria*>(ACriteria);
    // Classic edits narrow each other, so all must match. My Search looks for one text in several
    // fields, where a match in one is enough.
    criteria->BooleanFunction = GetCriteriaMode() == 2 ? bfAND : bfOR;
    // A chain of hotels in one database searches the hotels ticked in the box.
    criteria->HotelNumbersSelected = TCentralOfficeSMX::CentralBookingType() == cotMPMS && HotelBoxShown()
                                         ? HotelNumbersSelected()
                                         : QString();
    criteria->StatusSet = StatusSet();
    criteria->TypeSet = TypeSet();
    // The classic branch writes its fields one by one, also from empty edits, so that a value from
    // the search before does not linger.
    if (GetCriteriaMode() == 2) {
        const auto text = [this](TClassicEdit AEdit) { return ClassicEdit(AEdit)->text(); };
        // isVisibleTo asks whether the box would show if this form did, so it also works while the
        // form is hidden. A checkedId of -1 becomes 0, plain reservations.
        criteria->ResultMode = FSerialBox->isVisibleTo(this) ? std::max(0, FSearchFor->checkedId()) : 0;
        // 0 stands for no room: an empty edit, "abc" and "-5" all give 0, while "12" gives 12. The
        // hall and customer numbers below follow the same pattern.
        criteria->RoomNumber = std::max(0, IntegerOf(text(ceRoom), 0));
        // Switched on by actKeycardExecute for its own search and off again when that ends.
        criteria->ExactRoomOnly = FExactRoomOnly;
        criteria->ConfRoomNumber = std::max(0, IntegerOf(text(ceHall), 0));
        criteria->SetReferenceNo(text(ceReference));
        // The classic page has no date edits, so both dates are emptied.
        criteria->ArrivalDate = QDateTime();
        criteria->ArrivalEndDate = QDateTime();
        criteria->SetAltReferenceNo(text(ceAltResNo));
        criteria->SetLastName(text(ceLastName));
        criteria->SetFirstName(text(ceFirstName));
        criteria->SetGuestPhone(text(cePhone));
        criteria->SetEMail(text(ceEMail));
        criteria->SetCompany(text(ceCompany));
        criteria->SetCompanyContact(text(ceCompanyContact));
        criteria->SetAgency(text(ceAgency));
        criteria->SetAgencyContact(text(ceAgencyContact));
        criteria->SetAgent(text(ceAgent));
        criteria->SetAgentContact(text(ceAgentContact));
        criteria->SetGroupName(text(ceSerial));
        criteria->SetAddress1(text(ceAddress));
        criteria->SetFromZipCode(text(ceFromZip));
        criteria->SetToZipCode(text(ceToZip));
        criteria->SetCardNumber(text(ceCardNumber));
        // Here -1 and not 0 stands for no number, and a typed 0 is passed on as it is.
        criteria->CancellationNumber = IntegerOf(text(ceCancellationNo), -1);
        criteria->CustomerNo = std::max(0, IntegerOf(text(ceCustomerNo), 0));
        criteria->CountryID = FCountry->currentIndex() > 0 ? FCountry->currentData().toInt() : -1;
        // The classic page has no control for anonymized guests, so they are included.
        criteria->AddressAnonymized = rorIncluded;
        return;
    }
    // My Search gathers the state of the controls in one structure and leaves it to FillMySearch
    // to decide which criteria fields the text goes to.
    TMySearchInput in;
    in.Text = edSearchValue()->text();
    in.Separator = NameSeparator();
    in.SearchOrderOnCustomer = THotelSetupTX::SettingInt(hsSearchOrderOnCustomer, 0);
    for (auto it = FToggles.begin(); it != FToggles.end(); ++it)
        if (IsOn(it.value()))
            in.On.Include(TResSearchToggle(it.key()));
    in.MoreOptions = GetCriteriaMode() == 1;
    in.SerialBoxShown = Toggle(rtgSerial)->Visible();
    in.SearchForGroupsOnly = FSearchForGroupsOnly;
    // Passed on its own because excluded, only and included are three states, which membership in
    // the On set cannot express.
    in.Anonymized = Toggle(rtgAnonymized)->OwnerState();
    // Lets FillMySearch turn a typed country name into its number through the list in this window;
    // -1 means the name is not in it.
    in.CountryNumber = [this](const QString& AName) { return CountryNumber(AName); };
    TReservationSearchCL::FillMySearch(in, *criteria);
}

QString TfrmSearchCriteriaRes::CheckRoomNumber(int ARoomNumber)
{
    // The number may be found as a room's own number or as its side-house number; each lookup is a
    // callback, so the rule itself need not know the room table.
    const auto check = TReservationSearchCL::CheckNumber(
        ARoomNumber, [](int ANumber) { return SharedRoomExists("Number", ANumber); },
        [](int ANumber) { return SharedRoomExists("SideHouseNumber", ANumber); });
    if (check == TReservationSearchCL::ncEmpty)
        return {};
    if (check == TReservationSearchCL::ncAccepted)
        return QString::number(ARoomNumber);
    // The result is the text for the edit: the chosen room, or empty when the picker was
    // cancelled, so the unknown number does not stay behind.
    const int chosen = SelectRoom(this, tr("The specified room does not exist! Please select another."));
    return chosen > 0 ? QString::number(chosen) : QString();
}

QString TfrmSearchCriteriaRes::CheckHallNumber(int AHallNumber)
{
    // Without a login the lookup uses hotel 0, but the picker at the end gets -1 so that it offers
    // the halls of every hotel.
    const int hotel = GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelNumber() : 0;
    const auto check = TReservationSearchCL::CheckNumber(
        AHallNumber,
        [hotel](int ANumber) {
            return THallBookings::Get()->FindHallByScreenNumber(QString::number(ANumber), false, hotel) > 0;
        },
        nullptr);
    // Halls have no side-house number, hence the null second lookup above. An empty result here
    // means there was nothing to check.
    if (check == TReservationSearchCL::ncEmpty)
        return {};
    if (check == TReservationSearchCL::ncAccepted)
        return QString::number(AHallNumber);
    const QString message = tr("The specified hall does not exist! Please select another.");
    TDialog::MessageDLGCenter(this, message, mtInformation, TMsgDlgButtons{mbOK});
    return SelectHall(this, GetLoginSMX()->SignedIn() ? hotel : -1, message);
}

void TfrmSearchCriteriaRes::HotelBoxChanged()
{
    // A number typed for one hotel need not exist in another, so both edits start empty after a
    // change of hotels.
    ClassicEdit(ceRoom)->clear();
    ClassicEdit(ceHall)->clear();
}

void TfrmSearchCriteriaRes::RoomEditLeft()
{
    QLineEdit* edit = ClassicEdit(ceRoom);
    // The text is normalised before it is turned into a number, and an edit left empty by that
    // brings up no picker. setText does not emit editingFinished, so writing the result back does
    // not start the check again.
    const QString text = TReservationSearchCL::NormalisedNumberText(edit->text());
    if (text != edit->text())
        edit->setText(text);
    if (!text.isEmpty())
        edit->setText(CheckRoomNumber(text.toInt()));
}

void TfrmSearchCriteriaRes::HallEditLeft()
{
    QLineEdit* edit = ClassicEdit(ceHall);
    const QString text = TReservationSearchCL::NormalisedNumberText(edit->text());
    if (text != edit->text())
        edit->setText(text);
    // The answer replaces the text in each case: the same number if the hall exists, the picked
    // hall, or nothing.
    if (!text.isEmpty())
        edit->setText(CheckHallNumber(text.toInt()));
}

void TfrmSearchCriteriaRes::actKeycardExecute()
{
    const int loginHotel = GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelNumber() : 0;
    const int room = RoomInterfaces().ReadRoomKey(std::max(0, loginHotel));
    // No room was read. Nothing in the window has been changed yet, so there is nothing to put
    // back.
    if (room <= 0)
        return;
    const int mode = GetCriteriaMode();
    const TReservationStatusSet statuses = StatusSet();
    const TReservationTypeSet types = TypeSet();
    // Puts the mode, statuses, types and exact-room flag back when the method is left, on each
    // return below and also on an exception. The mode goes first, then the filters. The room
    // number written into the classic edit stays.
    struct TRestore {
        TfrmSearchCriteriaRes* Form;
        int Mode;
        TReservationStatusSet Statuses;
        TReservationTypeSet Types;
        ~TRestore()
        {
            Form->SetCriteriaMode(Mode);
            Form->SetStatusSet(Statuses);
            Form->SetTypeSet(Types);
            Form->FExactRoomOnly = false;
        }
    } restore{this, mode, statuses, types};
    // Classic mode is needed because FillCriteria reads the room edit and the exact-room flag in
    // that mode only.
    SetCriteriaMode(2);
    FExactRoomOnly = true;
    ClassicEdit(ceRoom)->setText(QString::number(room));
    // The filters go through the toggles because FillCriteria reads them from there; they must be
    // set before it is called.
    SetStatusSet({rsInhouse});
    SetTypeSet({});
    if (!SearchEvent)
        return;
    FillCriteria(Criteria());
    // With no match the message appears while the borrowed settings are still in place; they are
    // put back as the method returns.
    if (!FResXX->ReloadData()) {
        TDialog::MessageDLGCenter(this, tr("Nothing was found matching specified criteria!"), mtInformation,
                                  TMsgDlgButtons{mbOK});
        return;
    }
    AfterKeyCardSearch();
}

QString TfrmSearchCriteriaRes::RecentLabelText(int ATag) const
{
    // The labels are read from the recent list's current record.
    TRecentlyUsedObjectFX* recent = FResXX->MX()->RecentObject();
    const auto field = [recent](const char* AName) {
        const QString name = QString::fromLatin1(AName);
        return recent->FieldExists(name) ? recent->FieldByName(name).toString() : QString();
    };
    const auto date = [](const QString& AText) {
        // Only the compact form such as "20300517" is read; any other text gives an empty label.
        const QDate d = QDate::fromString(AText, QStringLiteral("yyyyMMdd"));
        return d.isValid() ? QLocale().toString(d, QLocale::ShortFormat) : QString();
    };
    switch (ATag) {
    case 10: {
        const QString alt = field("AltResNo");
        if (alt.isEmpty())
            return {};
        // The hotel's own word for the number comes first, with "Alt.res" in its place if none is
        // set. Number 4711 is then shown as "Alt.res: 4711".
        QString caption = THotelSetupTX::Setting(hsCPRText, 0);
        if (caption.isEmpty())
            caption = tr("Alt.res");
        return QStringLiteral("%1: %2").arg(caption, alt);
    }
    case 11:
        return date(field("ArrivalDate"));
    case 12:
        return date(field("DepartureDate"));
    default:
        return TformBaseSearchCriteria::RecentLabelText(ATag);
    }
}

void TfrmSearchCriteriaRes::RecentObjectSelected()
{
    TRecentlyUsedObjectFX* recent = FResXX->MX()->RecentObject();
    const QString objectString = recent->FieldByName(QStringLiteral("ObjectString")).toString();
    // The classic page has one place for a recent reservation, the reference edit; the choice
    // below is for the toggles.
    if (GetCriteriaMode() == 2) {
        ClassicEdit(ceReference)->setText(objectString);
        return;
    }
    const QString altResNo = recent->FieldExists(QStringLiteral("AltResNo"))
                                 ? recent->FieldByName(QStringLiteral("AltResNo")).toString()
                                 : QString();
    // The text is chosen to suit the first matching toggle: reference, then alternative number,
    // then the names. If the alternative number is on but the record has none, the test falls
    // through, so with last name on as well ObjectString2 is used. With no match the reference
    // text is taken.
    if (IsOn(Toggle(rtgReference)))
        edSearchValue()->setText(objectString);
    else if (IsOn(Toggle(rtgAltResNo)) && !altResNo.isEmpty())
        edSearchValue()->setText(altResNo);
    else if (IsOn(Toggle(rtgLastName)) || IsOn(Toggle(rtgCompany)) || IsOn(Toggle(rtgAgency)) || IsOn(Toggle(rtgAgent)))
        edSearchValue()->setText(recent->FieldByName(QStringLiteral("ObjectString2")).toString());
    else
        edSearchValue()->setText(objectString);
}

void TfrmSearchCriteriaRes::RecentObjectOpened()
{
    // The object is opened before the window closes, since opening it needs the recent record this
    // form holds. Outside a search for groups only, the window stays open for the next choice.
    OpenRecentObject();
    if (FSearchForGroupsOnly)
        close();
}

} // namespace vendrix
