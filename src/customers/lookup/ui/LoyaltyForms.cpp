/*
 * Shows a modal member search and turns the member picked into a customer record. TBWRBasicForm
 * supplies the caption, buttons, required markers and warnings, while TLoyaltyListForm supplies a
 * grid bound to a row set, and the lookup and its result list build on these. In TBWRLookup the
 * checked option decides which fields are enabled, what Validate checks and which manager search
 * runs. Lookup then searches, shows the rows, fetches the chosen member's details, asks whether to
 * attach and saves, in that order, because each step needs the result of the one before. The
 * manager owns the search rows, so the result list only borrows them. A card reader can fill the
 * Rewards number in place of typing.
 */
#include "customers/lookup/ui/LoyaltyForms.h"

#include "core/Dialog.h"
#include "core/StringCompare.h"
#include "core/Validation.h"
#include "controls/ui/TitleLabel.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerMX.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "forms/ScreenCursor.h"
#include "forms/TForm.h"
#include "session/LoginSMX.h"
#include "wares/CardTemplates.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

using namespace loyalty;

namespace {

// The Rewards numbers the programme hands out: 16 characters from "600663" on.
constexpr int kMemberIdLength = 16;
// Validate compares both constants with the field's text: the six characters here leave ten more
// to reach 16.
const QString kMemberIdPrefix = QStringLiteral("600663");

// The 50 states by the order of their names.
const char* const kStates[] = {"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL",
                               "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT",
                               "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI",
                               "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY"};

QLineEdit* NewEdit(QWidget* AParent, const char* AName)
{
    auto* edit = new QLineEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    return edit;
}

} // namespace

// --- The common base

TBWRBasicForm::TBWRBasicForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setWindowTitle(QStringLiteral("BWRBasicForm"));
    FCaption = new QLabel(this);
    FCaption->setObjectName(QStringLiteral("pnlCaption"));
    FCaption->setProperty(ModuleColorProperty, true);
    // A child widget does not fill its own background by default, so a background colour in the
    // label's palette would not show without this.
    FCaption->setAutoFillBackground(true);
    FCaption->setMargin(6);
    QFont bold = FCaption->font();
    bold.setBold(true);
    FCaption->setFont(bold);
    FOk = new QPushButton(tr("&OK"), this);
    FOk->setObjectName(QStringLiteral("bbOk"));
    FOk->setDefault(true);
    // OkClick is pure virtual here. Connecting it in the constructor works because the call is
    // made at click time, when the derived form is complete.
    connect(FOk, &QPushButton::clicked, this, [this] { OkClick(); });
    FClose = new QPushButton(tr("&Close"), this);
    FClose->setObjectName(QStringLiteral("bbClose"));
    // The modal result is set before close(), the order followed wherever a window in this code
    // closes itself, so the result is already in place when the window goes.
    connect(FClose, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    FLayout = new QVBoxLayout(this);
    FLayout->addWidget(FCaption);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addWidget(FClose);
    FLayout->addLayout(buttons);
    // Comes last, when the caption panel and both buttons exist and the panel carries its module
    // colour property.
    ApplyModuleColors();
}

// Return and Enter are consumed even while OK is disabled, so they do not reach the base form.
// Both keys go through click(), which keeps the keyboard and the mouse on the same path.
void TBWRBasicForm::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        if (FOk->isEnabled())
            FOk->click();
        return;
    }
    if (AEvent->key() == Qt::Key_Escape) {
        FClose->click();
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

void TBWRBasicForm::SetCaption(const QString& ACaption)
{
    setWindowTitle(ACaption);
    FCaption->setText(ACaption);
}

void TBWRBasicForm::SetBody(QLayout* ABody)
{
    // Index 0 is the caption panel, so index 1 puts the body right under it and above the buttons.
    // Call it once per form: a second body would land above the first. The form's layout takes
    // ownership of ABody.
    FLayout->insertLayout(1, ABody);
}

// The marker starts as not required and has a fixed size, so switching it later does not shift the
// fields beside it. The layout it is added to gives it its final parent.
QLabel* TBWRBasicForm::NewMarker()
{
    auto* marker = new QLabel(this);
    marker->setFixedSize(10, 10);
    SetRequired(marker, false);
    return marker;
}

// The label keeps its place in both states: an optional field gets a dot in the palette's button
// colour instead of being hidden. The state is also stored in the "Required" property, so it can
// be read without looking at the pixmap.
void TBWRBasicForm::SetRequired(QLabel* AMarker, bool ARequired)
{
    QPixmap dot(10, 10);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = ARequired ? QColor(Qt::red) : AMarker->palette().color(QPalette::Button);
    painter.setPen(fill);
    painter.setBrush(fill);
    // The one-pixel outline adds to the size given, so 9 by 9 fills the 10 by 10 pixmap without
    // being cut off.
    painter.drawEllipse(0, 0, 9, 9);
    // Painting has to end before the pixmap is handed to the label, because a pixmap should not be
    // copied while a painter is active on it.
    painter.end();
    AMarker->setPixmap(dot);
    AMarker->setProperty("Required", ARequired);
}

// The constant false lets a check end with "return Warn(...)". Focus moves only after the message
// is closed, so the user lands in the field at fault.
bool TBWRBasicForm::Warn(const QString& AText, QWidget* AControl)
{
    TDialog::MessageDLGCenter(this, AText, mtWarning, {mbOK});
    TTForm::SetControlFocus(AControl, false);
    return false;
}

void TBWRBasicForm::AskAttach()
{
    // Without a starting customer there is nothing to attach to, so the number stays as it is and
    // no question is asked.
    if (FCustomerNumber <= 0)
        return;
    const QString question = tr("Do you want to attach the found member to the guest or replace the guest with the "
                                "found member?")
                             + QStringLiteral("\n\n") + tr("Press 'Yes' to attach.") + QLatin1Char('\n')
                             + tr("Press 'No' to replace.");
    // Only an explicit No clears the number; any other result keeps the customer. The caller must
    // therefore read CustomerNumber() after this call, not before.
    if (TDialog::MessageDLGCenter(this, question, mtConfirmation, {mbYes, mbNo}) == mrNo)
        FCustomerNumber = 0;
}

// --- The lists

TLoyaltyListForm::TLoyaltyListForm(QWidget* AOwner, const QString& AName, const QString& ATitle,
                                   const QString& AOkCaption)
    : TFormChild(AOwner)
{
    setObjectName(AName);
    setWindowTitle(ATitle);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FOk = new QPushButton(AOkCaption, this);
    FOk->setObjectName(QStringLiteral("btnOk"));
    connect(FOk, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        close();
    });
    auto* cancel = new QPushButton(tr("&Close"), this);
    connect(cancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    FButtons = new QHBoxLayout;
    FButtons->addStretch();
    FButtons->addWidget(FOk);
    FButtons->addWidget(cancel);
    PanelBottom->hide();
    // The grid and the buttons are created with the form as parent; adding them to this layout
    // moves them into PanelMain.
    auto* layout = new QVBoxLayout(PanelMain);
    layout->addWidget(FGrid);
    layout->addLayout(FButtons);
    resize(900, 420);
}

// Calls the virtual Columns(), so it must not run from this base class's constructor. FRows and
// FModel are set by then, and Columns() may use both. The row set is not owned and has to outlive
// the binding; the model belongs to the form and is replaced on each call.
void TLoyaltyListForm::BindRows(TRowSet* ARows)
{
    FRows = ARows;
    // The view lets go of the old model before it is deleted. Passing null rows stops after this
    // and leaves an empty grid.
    FGrid->setModel(nullptr);
    delete FModel;
    FModel = nullptr;
    if (!FRows)
        return;
    // The row set's record number is used directly as the grid row, counted from 0; a negative
    // value means no current row, and then nothing is selected.
    const int at = FRows->RecNo();
    FModel = new TRowSetModel(FRows, this);
    FGrid->setModel(FModel);
    TcxGridDBTableViewCL::SetupCurrentProgramPartStyleSheet(FGrid);
    Columns();
    if (at >= 0)
        FGrid->selectRow(at);
    // setModel installs a new selection model, so this connection has to be made after it and
    // again for each binding. Connecting after selectRow also means that restoring the position
    // does not write back to the row set. From here on the row set follows the grid's current row,
    // which SelectedMemberId relies on.
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& ACurrent) {
                if (FRows && ACurrent.isValid())
                    FRows->SetRecNo(ACurrent.row());
            });
}

void TLoyaltyListForm::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        FOk->click();
        return;
    }
    // The Close button is not kept as a member, so Escape repeats its two steps here.
    if (AEvent->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        close();
        return;
    }
    TFormChild::keyPressEvent(AEvent);
}

// The title is copied at show time, so a window title changed after construction still reaches the
// title label, if there is one.
void TLoyaltyListForm::showEvent(QShowEvent* AEvent)
{
    TFormChild::showEvent(AEvent);
    if (lblTitle)
        lblTitle->SetTitleCaption(windowTitle());
}

TBWRLookupResult::TBWRLookupResult(QWidget* AOwner)
    : TLoyaltyListForm(AOwner, QStringLiteral("BWRLookupResult"), tr("Search result - Zavu Vizidiv Rewards"),
                       tr("Select"))
{
    FOk->setObjectName(QStringLiteral("btnSelect"));
    // A double click would otherwise be able to open a cell editor; here it has to mean "select
    // this row". The mouse press has already made the row current when the click reaches the
    // button.
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(FGrid, &QTableView::doubleClicked, FOk, &QPushButton::click);
}

void TBWRLookupResult::Columns()
{
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The member's or the account's own fields, named; the keys and the rest of
    // the address stay hidden.
    TcxGridDBTableViewCL::HideColumn(FGrid, QString(), true);
    const std::pair<const char*, QString> shown[] = {
        {"MemberShipID", tr("Rewards number")},
        {"LoyalLevel", tr("Level")},
        {"CorpNumber", tr("Corporate ID")},
        {"CorpName", tr("Corporate name")},
        {"GivenName", tr("First Name")},
        {"Surname", tr("Last Name")},
        {"AddressLine1", tr("Address")},
        {"PostalCode", tr("Postal code")},
        {"CityName", tr("City")},
        {"Country", tr("Country")},
        {"EmailAddress", tr("Email address")},
        {"CRSRateCode", tr("Rate code")},
        {"Discount", tr("Discount")},
    };
    // The array's order is the column order, and the index grows only for fields that exist. Rows
    // without LoyalLevel, for example, get MemberShipID at 0 and CorpNumber at 1, with no gap.
    // This lets member rows and corporate accounts share one table.
    int index = 0;
    for (const auto& [field, caption] : shown)
        if (FRows->FieldExists(QString::fromLatin1(field)))
            TcxGridDBTableViewCL::ColumnSetup(FGrid, QString::fromLatin1(field), index++, 0, caption);
    // Every caption whole; the last column takes what is left.
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FGrid->horizontalHeader()->setStretchLastSection(true);
}

// Reads the row set's current record, not the grid, so it must be called while the row set is
// alive. The result is empty when nothing is bound or no row is current.
QString TBWRLookupResult::SelectedMemberId() const
{
    return FRows && FRows->RecNo() >= 0 ? FRows->FieldByName(QStringLiteral("MemberShipID")).toString() : QString();
}

// --- The member lookup

TBWRLookup::TBWRLookup(QWidget* AOwner) : TBWRBasicForm(AOwner)
{
    setObjectName(QStringLiteral("BWRLookup"));
    SetCaption(tr("Zavu Vizidiv Reward lookup"));
    auto* group = new QGroupBox(tr("Lookup Option"), this);
    auto* grid = new QGridLayout(group);
    int row = 0;
    // Adds one grid row: the caption or radio button in column 0, the marker in column 1 and the
    // field in column 2. A null marker leaves column 1 empty. The row counter is captured by
    // reference, so the order of the calls is the order on screen.
    const auto line = [&](QWidget* AFirst, QLabel* AMarker, QWidget* AEdit) {
        grid->addWidget(AFirst, row, 0);
        if (AMarker)
            grid->addWidget(AMarker, row, 1);
        grid->addWidget(AEdit, row, 2);
        ++row;
    };
    FByMember = new QRadioButton(tr("Rewards number"), group);
    FByMember->setObjectName(QStringLiteral("rbMemberID"));
    FMemberId = NewEdit(group, "edMemberID");
    // Lets eventFilter see key presses before the edit does.
    FMemberId->installEventFilter(this);
    FMemberMark = NewMarker();
    line(FByMember, FMemberMark, FMemberId);
    FByEmail = new QRadioButton(tr("Email address"), group);
    FByEmail->setObjectName(QStringLiteral("rbEmailAddress"));
    FEmail = NewEdit(group, "edEmailAddress");
    FEmailMark = NewMarker();
    line(FByEmail, FEmailMark, FEmail);
    FByName = new QRadioButton(tr("Name/City"), group);
    FByName->setObjectName(QStringLiteral("rbNameCity"));
    grid->addWidget(FByName, row++, 0);
    FFirstLabel = new QLabel(tr("First Name"), group);
    FFirstName = NewEdit(group, "edFirstName");
    FFirstMark = NewMarker();
    line(FFirstLabel, FFirstMark, FFirstName);
    FLastLabel = new QLabel(tr("Last Name"), group);
    FLastName = NewEdit(group, "edLastName");
    FLastMark = NewMarker();
    line(FLastLabel, FLastMark, FLastName);
    FCityLabel = new QLabel(tr("City"), group);
    FCity = NewEdit(group, "edCity");
    FCityMark = NewMarker();
    line(FCityLabel, FCityMark, FCity);
    FState = new QComboBox(group);
    FState->setObjectName(QStringLiteral("cbState"));
    // RunLookup sends the item data, not the visible text, so "<NONE>" reaches the search as an
    // empty state.
    FState->addItem(QStringLiteral("<NONE>"), QString());
    for (const char* state : kStates)
        FState->addItem(QString::fromLatin1(state), QString::fromLatin1(state));
    line(new QLabel(tr("State"), group), nullptr, FState);
    FPostalLabel = new QLabel(tr("Postal code"), group);
    FPostal = NewEdit(group, "edPostal");
    line(FPostalLabel, nullptr, FPostal);
    FCountry = new QComboBox(group);
    FCountry->setObjectName(QStringLiteral("cbCountry"));
    FCountry->addItem(QString(), QString());
    TCountryFX& countries = TCountryFX::Shared();
    // First() is needed because the register's position may be anywhere. The user sees
    // CountryName, while the three-letter ISO code is stored as the data that the search sends.
    for (countries.First(); !countries.Eof(); countries.Next())
        FCountry->addItem(countries.GetAsString(QStringLiteral("CountryName")),
                          countries.GetAsString(QStringLiteral("ISO_3166_A3")));
    line(new QLabel(tr("Country"), group), nullptr, FCountry);
    FClubLabel = new QLabel(tr("Club code"), group);
    FClubCode = NewEdit(group, "edClubCode");
    line(FClubLabel, nullptr, FClubCode);
    // Radio buttons exclude each other within one parent. The separate box keeps Exact and Begins
    // with independent of the three lookup options, which have the outer group as parent.
    auto* searchType = new QGroupBox(tr("Search type"), group);
    auto* types = new QHBoxLayout(searchType);
    FExact = new QRadioButton(tr("Exact"), searchType);
    FExact->setObjectName(QStringLiteral("rbExact"));
    FBegins = new QRadioButton(tr("Begins with"), searchType);
    FExact->setChecked(true);
    types->addWidget(FExact);
    types->addWidget(FBegins);
    grid->addWidget(searchType, row++, 0, 1, 3);
    auto* legend = new QHBoxLayout;
    // This marker belongs to the legend and stays red, because OptionChanged does not touch it.
    auto* required = NewMarker();
    required->setObjectName(QStringLiteral("imgRequired"));
    SetRequired(required, true);
    legend->addWidget(required);
    auto* requiredText = new QLabel(tr("= Required"), group);
    requiredText->setObjectName(QStringLiteral("lblRequired"));
    legend->addWidget(requiredText);
    legend->addStretch();
    grid->addLayout(legend, row++, 0, 1, 3);
    auto* body = new QVBoxLayout;
    body->addWidget(group);
    SetBody(body);
    for (QRadioButton* option : {FByMember, FByEmail, FByName})
        connect(option, &QRadioButton::toggled, this, [this] { OptionChanged(); });
    // No option is checked yet, so this first call disables all the criteria fields until the
    // user, a setter or a card picks an option.
    OptionChanged();
    // Subscribing comes last, when the fields a card notification writes to exist.
    GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
}

TBWRLookup::~TBWRLookup()
{
    // Unsubscribing keeps the notifier from calling a destroyed window.
    GetNotificationSMX()->Remove(this);
}

QString TBWRLookup::MemberId() const
{
    return FMemberId->text();
}

// Fills the field without choosing the Rewards number option, unlike the setters for the names,
// the city and the e-mail address.
void TBWRLookup::SetMemberId(const QString& AValue)
{
    FMemberId->setText(AValue);
}

QString TBWRLookup::FirstName() const
{
    return FFirstName->text();
}

// A non-empty value also switches to the name option; an empty one clears the field and leaves the
// option alone. SetLastName and SetCity work the same way.
void TBWRLookup::SetFirstName(const QString& AValue)
{
    FFirstName->setText(AValue);
    if (!AValue.isEmpty())
        FByName->setChecked(true);
}

QString TBWRLookup::LastName() const
{
    return FLastName->text();
}

void TBWRLookup::SetLastName(const QString& AValue)
{
    FLastName->setText(AValue);
    if (!AValue.isEmpty())
        FByName->setChecked(true);
}

QString TBWRLookup::City() const
{
    return FCity->text();
}

// The placeholder is compared in its translated form, looked up under the register's own context
// and source text. If either string here stops matching the register's, the message would be taken
// for a city name.
void TBWRLookup::SetCity(const QString& AValue)
{
    // The zip code register's answer for an unknown code is no city.
    const QString city = AValue == QCoreApplication::translate("TZipCodeFX", "No city found") ? QString() : AValue;
    FCity->setText(city);
    if (!city.isEmpty())
        FByName->setChecked(true);
}

QString TBWRLookup::EMail() const
{
    return FEmail->text().trimmed();
}

// Chooses the e-mail option whatever the value, so the order of calls matters: after
// SetFirstName("Ann") and then SetEMail, the search is by e-mail.
void TBWRLookup::SetEMail(const QString& AValue)
{
    FEmail->setText(AValue.trimmed());
    FByEmail->setChecked(true);
}

// Starts from everything disabled and unmarked, then opens what the checked option needs. Moving
// from one option to another fires toggled on both buttons, so this runs twice; working from
// scratch makes the order of the two signals irrelevant. Text in disabled fields is kept. State,
// postal code, country and club code are enabled with the names but carry no marker, because they
// are optional.
void TBWRLookup::OptionChanged()
{
    for (QWidget* field :
         {static_cast<QWidget*>(FMemberId), static_cast<QWidget*>(FEmail), static_cast<QWidget*>(FFirstName),
          static_cast<QWidget*>(FLastName), static_cast<QWidget*>(FCity), static_cast<QWidget*>(FState),
          static_cast<QWidget*>(FPostal), static_cast<QWidget*>(FCountry), static_cast<QWidget*>(FClubCode)})
        field->setEnabled(false);
    for (QLabel* marker : {FMemberMark, FEmailMark, FFirstMark, FLastMark, FCityMark})
        SetRequired(marker, false);
    if (FByMember->isChecked()) {
        FMemberId->setEnabled(true);
        SetRequired(FMemberMark, true);
    } else if (FByEmail->isChecked()) {
        FEmail->setEnabled(true);
        SetRequired(FEmailMark, true);
    } else if (FByName->isChecked()) {
        for (QWidget* field :
             {static_cast<QWidget*>(FFirstName), static_cast<QWidget*>(FLastName), static_cast<QWidget*>(FCity),
              static_cast<QWidget*>(FState), static_cast<QWidget*>(FPostal), static_cast<QWidget*>(FCountry),
              static_cast<QWidget*>(FClubCode)})
            field->setEnabled(true);
        for (QLabel* marker : {FFirstMark, FLastMark, FCityMark})
            SetRequired(marker, true);
    }
}

bool TBWRLookup::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FMemberId && AEvent->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(AEvent);
        const QString text = key->text();
        // Backspace, Delete and Tab can carry a control character as their text, which the digit
        // test would reject, so the editing keys are listed by code. Keys without text pass as
        // well.
        const bool editing = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Left
                             || key->key() == Qt::Key_Right || key->key() == Qt::Key_Tab
                             || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete
                             || key->key() == Qt::Key_Home || key->key() == Qt::Key_End || text.isEmpty();
        const bool accepted = text.size() == 1
                              && (text.at(0).isDigit() || text == QStringLiteral("-")
                                  || text == QLocale().decimalPoint());
        // Returning true swallows the key press. Only typing is filtered: text set by SetMemberId
        // or by a card goes straight in and meets its first check in Validate.
        if (!editing && !accepted)
            return true;
    }
    return TBWRBasicForm::eventFilter(AWatched, AEvent);
}

bool TBWRLookup::Validate()
{
    if (FByMember->isChecked()) {
        const QString id = FMemberId->text();
        // Length and beginning are all that is checked, on the untrimmed text. A hyphen counts as
        // a character, and a valid number followed by a blank has 17 and is refused.
        if (id.size() != kMemberIdLength || !id.startsWith(kMemberIdPrefix))
            return Warn(tr("Wrong format of Rewards number."), FMemberId);
        return true;
    }
    if (FByEmail->isChecked()) {
        if (!TString::ValidEmailAddress(EMail()))
            return Warn(tr("%1 not valid.").arg(FByEmail->text()), FEmail);
        return true;
    }
    if (!FByName->isChecked())
        return true;
    const std::pair<QLabel*, QLineEdit*> free[] = {
        {FFirstLabel, FFirstName}, {FLastLabel, FLastName}, {FCityLabel, FCity},
        {FPostalLabel, FPostal},   {FClubLabel, FClubCode},
    };
    // Wildcards are refused before the required checks, and in the optional postal code and club
    // code too. State and country need no check because they come from fixed lists.
    for (const auto& [label, edit] : free)
        if (TString::AnyWildCard(edit->text()))
            return Warn(tr("%1 not valid.").arg(label->text()), edit);
    if (FFirstName->text().isEmpty())
        return Warn(tr("%1 is required.").arg(FFirstLabel->text()), FFirstName);
    const QString last = FLastName->text().trimmed();
    if (last.isEmpty())
        return Warn(tr("%1 is required.").arg(FLastLabel->text()), FLastName);
    // Measured after trimming: " Li " counts as 2 characters and is refused, while "Lee" passes.
    if (last.size() <= 2)
        return Warn(tr("%1 must be at least 3 characters long").arg(FLastLabel->text()), FLastName);
    if (FCity->text().isEmpty())
        return Warn(tr("%1 is required.").arg(FCityLabel->text()), FCity);
    return true;
}

void TBWRLookup::OkClick()
{
    if (Validate())
        Lookup();
}

// Answers whether the manager reports a hit; the rows, the timeout flag and the error text stay in
// FManager for Lookup to read. The same criteria are read from the fields again on each repeat.
bool TBWRLookup::RunLookup()
{
    if (FByMember->isChecked())
        return FManager.MemberLookupFromID(FMemberId->text());
    if (FByEmail->isChecked())
        return FManager.MemberLookupFromEmail(EMail());
    return FManager.MemberLookupFromName(FFirstName->text(), FLastName->text(), FCity->text(),
                                         FState->currentData().toString(), FPostal->text(),
                                         FCountry->currentData().toString(), FClubCode->text(), FExact->isChecked());
}

void TBWRLookup::Lookup()
{
    // Each search replaces the detail set, so a pointer taken earlier from bwrDetail() is no
    // longer valid. If the search ends without a choice, bwrDetail() gives a set with no member
    // copied in.
    FDetail = std::make_unique<TbwrDetailDataset>();
    // Passed on at each search, since the hotel may be set at any time after construction.
    FManager.SetHotelCustomerNumber(HotelCustomerNumber());
    bool found = RunLookup();
    // Each Yes runs the whole search again. The loop ends on a hit, on a failure that is not a
    // timeout, or when the user stops waiting.
    while (!found && FManager.TimeOut()
           && TDialog::MessageDLGCenter(this, tr("Lookup not yet finish. Do you want to wait for a response?"),
                                        mtConfirmation, {mbYes, mbNo})
                  == mrYes)
        found = RunLookup();
    // Only a failure with an error code is reported here. The form stays open, so the user can
    // change the criteria and try again.
    if (!found && !FManager.TimeOut() && !FManager.ErrorCode().isEmpty()) {
        TDialog::MessageDLGCenter(this, tr("Error: %1 %2").arg(FManager.ErrorCode(), FManager.ErrorText()), mtError,
                                  {mbOK});
        return;
    }
    TbwrSearchResultDataset* rows = found ? FManager.MemberSearchResult() : nullptr;
    if (!rows || rows->RecordCount() == 0) {
        TDialog::MessageDLGCenter(this, tr("Sorry, no items meet the search criteria."), mtInformation, {mbOK});
        return;
    }
    // Keeps a second result list from opening while one is visible.
    if (AnyOpenLoyaltyWindow<TBWRLookupResult>())
        return;
    int chosen = mrNone;
    QString member;
    {
        TScreenCursor cursor;
        cursor.Show(Qt::WaitCursor);
        auto* result = new TBWRLookupResult(this);
        // The list has this form as its parent, and the dialog flag makes it a window of its own
        // instead of a widget inside the form.
        result->setWindowFlag(Qt::Dialog);
        result->SetProfiles(rows);
        result->SetChildType(ctSearchResult);
        // The wait cursor covers building the list and is taken back before the user has to choose
        // a row.
        cursor.Restore();
        chosen = result->ShowModal();
        // Has to be read before the list is deleted. It is read even after Close, but used only
        // when the list ended with OK.
        member = result->SelectedMemberId();
        delete result;
    }
    if (chosen != mrOk)
        return;
    // The search rows only supply the number; the full profile is fetched here. A failure at this
    // point closes the lookup with Abort, unlike a failed search, which leaves it open.
    if (!FManager.ProfileDetailsGet(member)) {
        TDialog::MessageDLGCenter(this, tr("Error: %1 %2").arg(FManager.ErrorCode(), FManager.ErrorText()), mtError,
                                  {mbOK});
        SetModalResult(mrAbort);
        close();
        return;
    }
    // Copied into the form's own set, so the details remain available after another request to the
    // manager.
    FDetail->CloneFrom(*FManager.MemberDetail());
    // Must come before the save, because it may reset the customer number. Starting from customer
    // 42, Yes saves into 42, while No passes 0 and so asks for a new customer.
    AskAttach();
    TbwrMemberRow row = FDetail->MemberRow();
    row.Post = FDetail->PostBack(row);
    const int customer = TCustomerMX::SaveBWRMemberToCustomer(row, CustomerNumber());
    // The link is written only when it differs. If the save answers 57 and the details already
    // point to 57, they are not edited.
    if (FDetail->CustomerLink() != customer) {
        FDetail->Edit();
        FDetail->SetCustomerLink(customer);
        FDetail->Post();
    }
    SetModalResult(mrOk);
    close();
}

// Answers true only if the card is of the loyalty type for the logged-in user's hotel, which is
// not necessarily the hotel set on this form. It fills in the number and selects its option but
// starts no search; the user still confirms with OK.
bool TBWRLookup::OnCardReadFinish(const QString& ACardCode)
{
    const int hotel = GetLoginSMX()->HotelCustomerNumber();
    if (!TCardTemplates::Get()->SuggestCardType(ACardCode, hotel).Contains(ctBestWesternReward))
        return false;
    // The card's number as its template reads it.
    TCardTypeSet matched;
    QHash<QString, QString> tags;
    TCardTemplates::Get()->GetTemplate(ACardCode, hotel, ctBestWesternReward, true, matched, tags);
    // If the template yields no "CardNumber" tag, the raw card code is used, and Validate decides
    // later whether it fits.
    FMemberId->setText(tags.value(QStringLiteral("CardNumber"), ACardCode));
    FByMember->setChecked(true);
    return true;
}

void TBWRLookup::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    // Follow stands first so that it sees every notification, even while another window is active.
    // Only the active window goes on to use the card.
    if (!FCardReadCursor.Follow(ANotifyEvent) || QApplication::activeWindow() != window())
        return;
    const auto* code = static_cast<const QString*>(ACustomData);
    // ACustomData must point to a QString at this stage. A null pointer or a card of another type
    // leaves AStop false.
    AStop = code && OnCardReadFinish(*code);
}

} // namespace vendrix
