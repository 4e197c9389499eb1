/*
 * Runs the customer search dialog in three layers: a base form with the search fields and the last
 * used customers, a layer adding search modes, card swipes and a New button, and one adding the
 * type and status of a reservation. Typed text goes through Changed into FXX. OKButtonClick starts
 * the search, and the virtual ShowResultForm and HandleSearchResult let a derived form show the
 * hits and treat the answer its own way. A chosen customer is stored with Select before Finish
 * closes the dialog, because Finish wipes the selection unless the result is mrOk or mrYes.
 */
#include "customers/lookup/ui/CustomerSearchForms.h"

#include "controls/HeaderCL.h"
#include "core/CodeTexts.h"
#include "core/Dialog.h"
#include "customers/lookup/CustomerSearchResultXX.h"
#include "customers/lookup/LookupServices.h"
#include "customers/lookup/ui/CustomerSearchResultForm.h"
#include "forms/TForm.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The hotel whose settings apply: that of the signed-in user, or 0 when there is no login object
// or nobody is signed in. The settings are then asked for hotel 0, so the dialog can still be
// built without a login.
int LoginHotel()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

bool Setting(TSetting ASetting)
{
    return THotelSetupTX::SettingBool(ASetting, LoginHotel());
}

// One country's setting is enough to switch the directory on; which of the three it was makes no
// difference to the callers.
bool DirectoryEnabled()
{
    return Setting(hsEniroDenmark) || Setting(hsEniroSweden) || Setting(hsEniroNorway);
}

// The hotel's own text for a label, or ABuiltIn when that text is empty. Trimming comes first, so
// a header of blanks only also falls back to the built-in caption instead of leaving the field
// without a label.
QString HeaderOr(TSetting ASetting, const QString& ABuiltIn)
{
    const QString text = THotelSetupTX::Setting(ASetting, LoginHotel()).trimmed();
    return text.isEmpty() ? ABuiltIn : text;
}

// Object names by the number of the search field. The constructor casts the loop index to
// TSearchField and uses it here and in its captions array, so both lists must keep the order of
// the enum; a name put in the wrong place still compiles but lands on another edit.
const char* const kFieldNames[kSearchFieldCount] = {
    "CompanyName",  "ContactPerson",       "AgencyName",   "edtCard",       "GuestLastName", "GuestFirstName",
    "AgentName",    "EditCompanyCorpName", "PhoneNumber",  "edtCustomerNo", "edtIATAno",     "edtSEno",
    "MobileNumber", "EditEmail",           "edtBonusCard", "edtEANno",      "edtAll",        "edtMisc",
    "edtOwnerRoom"};

// The main window readies itself for a found customer (its PrepareForSearch,
// asked by name: the window's area is built above this one).
void PrepareMainWindowForSearch()
{
    // The method is looked up first, so a main window without it is passed over and Qt logs no
    // failed call. The direct connection makes the window finish its work before the search result
    // is handled further.
    QWidget* main = TTForm::MainWindow();
    if (main && main->metaObject()->indexOfMethod("PrepareForSearch()") >= 0)
        QMetaObject::invokeMethod(main, "PrepareForSearch", Qt::DirectConnection);
}

} // namespace

// --- The mode frame

TfrmCustomerSearchOptions::TfrmCustomerSearchOptions(QWidget* AOwner) : QFrame(AOwner)
{
    setObjectName(QStringLiteral("frmCustomerSearchOptions"));
    FGroup = new QGroupBox(tr("Search in"), this);
    FGroup->setObjectName(QStringLiteral("rgSearchOptions"));
    new QVBoxLayout(FGroup);
    FButtons = new QButtonGroup(this);
    // idClicked comes from a click, not from setChecked, so choosing a mode in code through
    // SetItemIndex or Build does not call OnChange.
    connect(FButtons, &QButtonGroup::idClicked, this, [this] {
        if (OnChange)
            OnChange();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FGroup);
    // This builds the radio buttons, so it must come before SetItemIndex: the start index is
    // worked out from ItemCount, and there is no button to check until Build has run.
    SetBestWesternEnabled(true);
    SetItemIndex(TCustomerSearchXX::StartModeIndex(ItemCount()));
}

void TfrmCustomerSearchOptions::SetBestWesternEnabled(bool AValue)
{
    FBestWesternEnabled = AValue;
    Build(FButtons->checkedId());
}

// Replaces the radio buttons with the modes offered now and checks the one at position ASelected.
// It is the position that is carried over: with four modes left, a former index of 4 is out of
// range and the first button is checked.
void TfrmCustomerSearchOptions::Build(int ASelected)
{
    // buttons() returns a list of its own, so taking buttons out of the group inside the loop does
    // not disturb the iteration. Deleting a button also takes it out of the layout of the group
    // box.
    for (QAbstractButton* button : FButtons->buttons()) {
        FButtons->removeButton(button);
        delete button;
    }
    FModes = TCustomerSearchXX::OfferedModes(FBestWesternEnabled);
    // Both lists are indexed by the value of the mode, while the id of a button is its position in
    // FModes. If FModes held the modes 0 and 4, the second button would get id 1 but the caption
    // at index 4, "Ridizavud". The captions are only marked here and translated by tr when a
    // button is made.
    static const char* const kCaptions[] = {QT_TR_NOOP("Orvanta"),
                                            QT_TR_NOOP("Link Mobility"),
                                            QT_TR_NOOP("Zavu Vizidiv Reward"),
                                            QT_TR_NOOP("Zavu Vizidiv Corporate"),
                                            QT_TR_NOOP("Ridizavud"),
                                            QT_TR_NOOP("CPR register")};
    static const char* const kNames[] = {"rbOrvanta",          "rbDirectory", "rbLoyaltyReward",
                                         "rbLoyaltyCorporate", "rbHostel",    "rbCprRegister"};
    for (int i = 0; i < ItemCount(); ++i) {
        const TCustomerSearchMode mode = FModes[static_cast<size_t>(i)];
        auto* button = new QRadioButton(tr(kCaptions[mode]), FGroup);
        button->setObjectName(QString::fromLatin1(kNames[mode]));
        FGroup->layout()->addWidget(button);
        FButtons->addButton(button, i);
    }
    SetItemIndex(ASelected);
    // One place to search needs no choice.
    setVisible(ItemCount() > 1);
}

// An index out of range, such as the -1 that checkedId gives before a button is checked, selects
// the first mode. With no buttons at all nothing happens.
void TfrmCustomerSearchOptions::SetItemIndex(int AIndex)
{
    QAbstractButton* button = FButtons->button(AIndex >= 0 && AIndex < ItemCount() ? AIndex : 0);
    if (button)
        button->setChecked(true);
}

// Translates the id of the checked button back to its mode through FModes. Without a checked
// button the id is -1 and the answer is csmOrvanta, so callers get a usable mode in that case too.
TCustomerSearchMode TfrmCustomerSearchOptions::SearchMode() const
{
    const int index = FButtons->checkedId();
    return index >= 0 && index < ItemCount() ? FModes[static_cast<size_t>(index)] : csmOrvanta;
}

// --- The base dialog

TBaseCustomerSearchForm::TBaseCustomerSearchForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("CustomerSearchForm"));
    setWindowTitle(tr("Customer search"));
    // In the order of TSearchField, like kFieldNames. The empty entry keeps the place of a field
    // without a caption; leaving it out would move the last caption up to the wrong field.
    const QString captions[kSearchFieldCount] = {HeaderOr(hsHeaderCompany, tr("C&ompany:")),
                                                 tr("Contact &person:"),
                                                 HeaderOr(hsHeaderAgency, tr("A&gency:")),
                                                 HeaderOr(hsCPRText, tr("CPR/Card no.:")),
                                                 tr("Last name:"),
                                                 tr("First name:"),
                                                 HeaderOr(hsHeaderAgent, tr("Ag&ent:")),
                                                 tr("Company corp.:"),
                                                 tr("Phone no.:"),
                                                 tr("Cus&tomer no.:"),
                                                 THeader::GetIATAHeader(true) + QLatin1Char(':'),
                                                 THeader::GetCVRSEHeader(true) + QLatin1Char(':'),
                                                 tr("Mobile no.:"),
                                                 tr("EMail:"),
                                                 Setting(hsIsRidIzavud) ? tr("RidIzavud Card") : tr("Bonus Card:"),
                                                 tr("&EAN no.:"),
                                                 tr("&ALL customer types:"),
                                                 QString(),
                                                 tr("Owner room no.:")};
    auto* grid = new QGridLayout;
    const auto digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d+")), this);
    for (int i = 0; i < kSearchFieldCount; ++i) {
        const auto field = static_cast<TSearchField>(i);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(kFieldNames[i]));
        // Room for a phone number with its country code: the panel beside the
        // fields gives way first.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);
        if (TCustomerSearchXX::DigitsOnly(field))
            edit->setValidator(digits);
        edit->installEventFilter(this);
        // The field is captured by value, so each edit reports its own number to Changed.
        connect(edit, &QLineEdit::textChanged, this, [this, field] { Changed(field); });
        // Return searches when there is something to search for; with Search disabled it takes the
        // customer marked in the last used list instead. Up and Down followed by Return therefore
        // opens a recent customer without typing.
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (FSearch->isEnabled())
                OKButtonClick();
            else
                PickLastUsed();
        });
        auto* label = new QLabel(captions[i], this);
        label->setBuddy(edit);
        FFields[field] = edit;
        FLabels[field] = label;
        // Ten fields to a column pair, label then edit. Field 13 goes to row 3 with its label in
        // column 2 and its edit in column 3. The nineteen fields end at row 8 of the second pair,
        // which leaves row 9, column 3 free for the owner invoice box.
        const int row = i % 10;
        const int column = (i / 10) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
    }
    FOwnerInvoice = new QCheckBox(tr("Owner invoice"), this);
    FOwnerInvoice->setObjectName(QStringLiteral("cbOwnerInvoice"));
    grid->addWidget(FOwnerInvoice, 9, 3);

    FLastUsed = new QTableWidget(this);
    FLastUsed->setObjectName(QStringLiteral("StringGrid1"));
    FLastUsed->setSelectionBehavior(QAbstractItemView::SelectRows);
    FLastUsed->setSelectionMode(QAbstractItemView::SingleSelection);
    FLastUsed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLastUsed->verticalHeader()->hide();
    // Reached by Tab as by a click; Return opens the row as a double click does.
    FLastUsed->setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the table for the next control instead of walking through its cells.
    FLastUsed->setTabKeyNavigation(false);
    FLastUsed->installEventFilter(this);
    // A single click only copies the customer number into its field, where the change runs through
    // Changed like typed text. The dialog stays open until a search is started or the row is
    // double-clicked.
    connect(FLastUsed, &QTableWidget::cellClicked, this, [this](int ARow) {
        FXX.SetLastUsedIndex(ARow);
        const auto& used = FXX.LastUsed();
        if (ARow >= 0 && ARow < static_cast<int>(used.size()))
            FFields[sfCustomerNo]->setText(QString::number(used[static_cast<size_t>(ARow)].CustomerNumber));
    });
    connect(FLastUsed, &QTableWidget::cellDoubleClicked, this, [this](int ARow) {
        FXX.SetLastUsedIndex(ARow);
        PickLastUsed();
    });

    FSearchStatus = new QLabel(this);
    FSearchStatus->setObjectName(QStringLiteral("lblSearchStatus"));
    FSearchStatus->hide();
    FExtra = new QWidget(this);
    new QVBoxLayout(FExtra);
    FExtra->layout()->setContentsMargins(0, 0, 0, 0);
    FSearch = new QPushButton(tr("&Search"), this);
    FSearch->setObjectName(QStringLiteral("OKButton"));
    FSearch->setDefault(true);
    connect(FSearch, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    FClose = new QPushButton(tr("C&lose"), this);
    FClose->setObjectName(QStringLiteral("CloseButton"));
    connect(FClose, &QPushButton::clicked, this, [this] { Finish(mrCancel); });
    FButtonPanel = new QWidget(this);
    auto* buttons = new QHBoxLayout(FButtonPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(FSearchStatus);
    buttons->addStretch();
    buttons->addWidget(FSearch);
    buttons->addWidget(FClose);

    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addWidget(FExtra);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FLastUsed, 1);
    layout->addWidget(FButtonPanel);
    resize(820, 560);
    SetshowCompanyCorp(false);
    ApplyModuleColors();
}

TBaseCustomerSearchForm::~TBaseCustomerSearchForm() = default;

// Values below 1 count as no customer: 0 and -5 both store 0 and empty the field. A change of the
// field's text runs Changed, so the search criteria follow the number set here.
void TBaseCustomerSearchForm::SetCustomerNumberSelected(int AValue)
{
    FCustomerNumberSelected = AValue < 1 ? 0 : AValue;
    FFields[sfCustomerNo]->setText(AValue < 1 ? QString() : QString::number(AValue));
}

bool TBaseCustomerSearchForm::OwnerInvoice() const
{
    return FOwnerInvoice->isChecked();
}

// The wish is kept in FShowCompanyCorp as well, because showEvent applies it again each time the
// dialog is shown.
void TBaseCustomerSearchForm::SetshowCompanyCorp(bool AValue)
{
    FShowCompanyCorp = AValue;
    FFields[sfCompanyCorpName]->setVisible(AValue);
    FLabels[sfCompanyCorpName]->setVisible(AValue);
}

void TBaseCustomerSearchForm::showEvent(QShowEvent* AEvent)
{
    // Comes before the fields are gone through below, since a hidden company corp. field must not
    // be counted among those that can take the focus.
    SetshowCompanyCorp(FShowCompanyCorp);
    FillLastUsed();
    if (!UsedByFolieForm) {
        // With FFilling set, Changed ignores the clearing of the edits, so each text is also
        // emptied in FXX by hand; otherwise FXX would keep criteria that no longer show on the
        // screen.
        FFilling = true;
        std::vector<TSearchField> shown;
        for (int i = 0; i < kSearchFieldCount; ++i) {
            const auto field = static_cast<TSearchField>(i);
            // Digits-only fields keep their contents, so a number put in before the dialog opens
            // is still there.
            if (TCustomerSearchXX::DigitsOnly(field))
                continue;
            FFields[field]->clear();
            FXX.SetText(field, QString());
            // isVisibleTo asks whether the field itself would show inside this dialog, whether or
            // not the dialog is on the screen yet.
            if (FFields[field]->isVisibleTo(this))
                shown.push_back(field);
        }
        FFilling = false;
        FFields[TCustomerSearchXX::StartFocus(THotelSetupTX::SettingInt(hsSearchForCustCursorStart, LoginHotel()),
                                              shown)]
            ->setFocus();
    } else if (!focusWidget()) {
        FFields[sfCompanyName]->setFocus();
    }
    UpdateSearchButton();
    TFormOrvanta::showEvent(AEvent);
}

// Loads the recent customers of the signed-in user and rebuilds the table from them. Without a
// login nothing is loaded and the table shows what FXX already holds. Rows stand in the order of
// LastUsed, which lets a row number serve directly as an index into it.
void TBaseCustomerSearchForm::FillLastUsed()
{
    TLoginSMX* login = GetLoginSMX();
    if (login && login->SignedIn())
        FXX.LoadLastUsed(login->UserIDNumber(), IncludeDeletedCustomers);
    const auto& used = FXX.LastUsed();
    // clear also removes the header texts, so they have to be set again on each fill.
    FLastUsed->clear();
    FLastUsed->setColumnCount(4);
    FLastUsed->setHorizontalHeaderLabels({tr("Customer"), tr("Name"), tr("Date"), tr("Time")});
    FLastUsed->setRowCount(static_cast<int>(used.size()));
    for (int r = 0; r < static_cast<int>(used.size()); ++r) {
        const TLastUsedCustomer& one = used[static_cast<size_t>(r)];
        FLastUsed->setItem(r, 0, new QTableWidgetItem(one.Number));
        FLastUsed->setItem(r, 1, new QTableWidgetItem(one.Name));
        FLastUsed->setItem(r, 2, new QTableWidgetItem(QLocale().toString(one.TimeStamp.date(), QLocale::ShortFormat)));
        FLastUsed->setItem(r, 3, new QTableWidgetItem(one.TimeStamp.toString(QStringLiteral("hh:mm"))));
    }
    FLastUsed->resizeColumnsToContents();
    // The name column takes the spare width; this comes after the columns have been fitted to
    // their contents.
    FLastUsed->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    if (FXX.LastUsedIndex() >= 0)
        FLastUsed->selectRow(FXX.LastUsedIndex());
}

// Passes the text of one field to FXX and clears the edits of the fields that SetText reports as
// emptied.
void TBaseCustomerSearchForm::Changed(TSearchField AField)
{
    if (FFilling)
        return;
    // Clearing an edit emits textChanged and leads back into this method. The flag ends those
    // nested calls at once, so they neither feed the empty texts back to FXX nor set off further
    // clearing.
    FFilling = true;
    for (TSearchField emptied : FXX.SetText(AField, FFields[AField]->text()))
        FFields[emptied]->clear();
    FFilling = false;
    UpdateSearchButton();
}

// Works out the state while the dialog is still hidden or the button is in view. If the button has
// been hidden in an open dialog, its state is left alone. The form with modes replaces this rule
// with one that also looks at the chosen mode.
void TBaseCustomerSearchForm::UpdateSearchButton()
{
    if (FSearch->isVisible() || !isVisible())
        FSearch->setEnabled(FXX.AnyCriterion());
}

// Gives the keyboard its shortcuts into the last used list: Return in the table opens the current
// row, and Up and Down in a search field move the marked row without taking the focus from the
// field.
bool TBaseCustomerSearchForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FLastUsed && AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The row under the cursor, not the dialog's default button.
            if (FLastUsed->currentRow() >= 0) {
                FXX.SetLastUsedIndex(FLastUsed->currentRow());
                PickLastUsed();
            }
            // Return is consumed even when no row is current, so that it cannot go on to the
            // default button and start a search.
            return true;
        }
    }
    if (AEvent->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(AWatched)) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Up moves by -1 and Down by +1. Selecting the row from code does not emit
            // cellClicked, so the customer number field and the typed criteria stay as they are
            // while the user steps through the list.
            FXX.MoveLastUsed(key == Qt::Key_Up ? -1 : +1);
            if (FXX.LastUsedIndex() >= 0) {
                FLastUsed->selectRow(FXX.LastUsedIndex());
                FLastUsed->scrollToItem(FLastUsed->item(FXX.LastUsedIndex(), 0), QAbstractItemView::PositionAtTop);
            }
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

// Ends the dialog with the marked recent customer. The index is checked first, as it is negative
// when no row is marked. A customer with a not-wanted warning is refused and the dialog stays open
// for another choice.
void TBaseCustomerSearchForm::PickLastUsed()
{
    const int index = FXX.LastUsedIndex();
    const auto& used = FXX.LastUsed();
    if (index < 0 || index >= static_cast<int>(used.size()))
        return;
    const TLastUsedCustomer& one = used[static_cast<size_t>(index)];
    if (CheckNotWanted(one.CustomerNumber))
        return;
    Select(one.CustomerNumber, one.Name, -1);
    Finish(mrOk);
}

void TBaseCustomerSearchForm::OKButtonClick()
{
    // The lambda hands the result list to the virtual ShowResultForm, so a derived form shows its
    // own window. HandleSearchResult is virtual too, which is how the same click can lead to an
    // outside search in the form with modes.
    HandleSearchResult(
        FXX.Search([this](TCustomerSearchResultXX& AResult) { return ShowResultForm(AResult); }, AutomaticLinkNumber));
}

int TBaseCustomerSearchForm::ShowResultForm(TCustomerSearchResultXX& AResult)
{
    // The window is a local object shown modally: ShowModal returns when the user is done, and the
    // value it returns goes back to the search. It has to be filled before it is shown.
    TBaseCustomerSearchResultForm form(this, QStringLiteral("BaseCustomerSearch"), AResult);
    form.setWindowFlag(Qt::Dialog);
    form.Fill();
    return form.ShowModal();
}

// Turns the answer into the end of the dialog. Not found leaves it open with a message, mrOk takes
// the customer and mrCancel closes. Other results, such as mrNone, do nothing, so the user can
// change the criteria and search again.
void TBaseCustomerSearchForm::HandleSearchResult(const TCustomerSearchAnswer& AAnswer)
{
    if (AAnswer.NotFound) {
        FSearchStatus->setText(tr("Customer not found"));
        FSearchStatus->show();
        return;
    }
    if (AAnswer.ModalResult == mrOk) {
        Select(AAnswer.CustomerNumber, AAnswer.CustomerName, AAnswer.OwnerHouseNumber);
        Finish(mrOk);
    } else if (AAnswer.ModalResult == mrCancel) {
        Finish(mrCancel);
    }
}

// True means the customer must not be taken: the warning has been shown and the caller has to
// stop. An empty warning text means there is no objection.
bool TBaseCustomerSearchForm::CheckNotWanted(int ACustomerNumber)
{
    const QString warning = TCustomerSearchXX::NotWantedText(ACustomerNumber);
    if (warning.isEmpty())
        return false;
    TDialog::MessageDLGCenter(this, warning, mtWarning, {mbOK});
    return true;
}

// Stores the choice for the caller to read and does not close the dialog. Places that know no
// owner house pass -1.
void TBaseCustomerSearchForm::Select(int ACustomerNumber, const QString& AName, int AOwnerHouse)
{
    FCustomerNumberSelected = ACustomerNumber;
    FCustomerNameSelected = AName;
    FOwnerHouseNumberSelected = AOwnerHouse;
}

// The common way out for the buttons and the searches. With mrCancel or mrAbort the selection is
// emptied first, so the caller cannot pick up a customer left from an earlier choice; mrOk and
// mrYes keep what Select stored.
void TBaseCustomerSearchForm::Finish(int AModalResult)
{
    if (AModalResult != mrOk && AModalResult != mrYes)
        Select(0, QString(), -1);
    // The result must be set before close: closeEvent turns a result that is still mrNone into
    // mrCancel.
    SetModalResult(AModalResult);
    close();
}

void TBaseCustomerSearchForm::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() != QEvent::LanguageChange)
        return;
    // The parent class has handled the change by now, so these two captions, put together from
    // THeader and a colon, are written last.
    FLabels[sfIATAno]->setText(THeader::GetIATAHeader(true) + QLatin1Char(':'));
    FLabels[sfSEno]->setText(THeader::GetCVRSEHeader(true) + QLatin1Char(':'));
}

void TBaseCustomerSearchForm::closeEvent(QCloseEvent* AEvent)
{
    // Closing the window by its frame leaves the result at mrNone, which becomes mrCancel here so
    // a modal caller gets a definite answer. A result set by Finish is kept.
    if (IsModal() && ModalResult() == mrNone)
        SetModalResult(mrCancel);
    TFormOrvanta::closeEvent(AEvent);
}

// --- With a new customer, modes and card swipes

TCustomerSearchWithNewForm::TCustomerSearchWithNewForm(QWidget* AOwner) : TBaseCustomerSearchForm(AOwner)
{
    FOptions = new TfrmCustomerSearchOptions(this);
    FOptions->OnChange = [this] { UpdateSearchButton(); };
    ExtraPanel()->layout()->addWidget(FOptions);
    FNew = new QPushButton(tr("&New"), this);
    FNew->setObjectName(QStringLiteral("NewButton"));
    connect(FNew, &QPushButton::clicked, this, [this] { NewButtonClick(); });
    // The panel holds the status label, the stretch, Search and Close at positions 0 to 3, so
    // position 2 puts New just before Search.
    static_cast<QHBoxLayout*>(ButtonPanel()->layout())->insertWidget(2, FNew);
    GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
}

TCustomerSearchWithNewForm::~TCustomerSearchWithNewForm()
{
    // The form registered itself in the constructor; without this the notification list would keep
    // a pointer to a destroyed form and call it at the next card event.
    GetNotificationSMX()->Remove(this);
}

// Whether Search is offered depends on the chosen mode as well as on the typed text, so this runs
// both on typing and when another mode is clicked.
void TCustomerSearchWithNewForm::UpdateSearchButton()
{
    OKButton()->setEnabled(XX().SearchEnabled(FOptions->SearchMode(), DirectoryEnabled(), Setting(hsIsRidIzavud)));
}

// Chooses the search by mode. The two loyalty lookups return a customer number and end the dialog
// with mrYes; 0 or less leaves it open. The hostel mode searches in its own way, and the other
// modes use the base search, whose answer comes back through HandleSearchResult.
void TCustomerSearchWithNewForm::OKButtonClick()
{
    switch (FOptions->SearchMode()) {
    case csmBWR: {
        // The e-mail address goes before the name: when it is filled, both name arguments are
        // passed empty, so a name typed beside it has no part in the lookup.
        const QString email = XX().Text(sfEmail).trimmed();
        const int customer = TLoyaltyLookup::Get()->LookupMember(
            this, email, email.isEmpty() ? XX().Text(sfGuestFirstName) : QString(),
            email.isEmpty() ? XX().Text(sfGuestLastName) : QString(), LoginHotel());
        if (customer > 0) {
            Select(customer, QString(), -1);
            Finish(mrYes);
        }
        return;
    }
    case csmBWCorp: {
        const int customer = TLoyaltyLookup::Get()->LookupCorporate(this, XX().Text(sfCompanyName), LoginHotel());
        if (customer > 0) {
            Select(customer, QString(), -1);
            Finish(mrYes);
        }
        return;
    }
    case csmRidIzavud:
        SearchHostel();
        return;
    default:
        TBaseCustomerSearchForm::OKButtonClick();
    }
}

// Steps in before the base handling. In the directory mode a customer not found here is looked for
// in the directory when CanSearchDirectory allows it. For other answers the main window is
// prepared first, and a not-wanted customer stops the handling with the dialog still open.
void TCustomerSearchWithNewForm::HandleSearchResult(const TCustomerSearchAnswer& AAnswer)
{
    if (AAnswer.NotFound) {
        if (FOptions->SearchMode() == csmEniro && XX().CanSearchDirectory(DirectoryEnabled())) {
            SearchDirectory();
            return;
        }
        TBaseCustomerSearchForm::HandleSearchResult(AAnswer);
        return;
    }
    PrepareMainWindowForSearch();
    if (AAnswer.ModalResult == mrOk && CheckNotWanted(AAnswer.CustomerNumber))
        return;
    TBaseCustomerSearchForm::HandleSearchResult(AAnswer);
}

// Ends the dialog according to an outside search. mrNone keeps it open, mrCancel and mrAbort both
// become mrCancel, and other results take the customer with mrOk unless the not-wanted check
// refuses it.
void TCustomerSearchWithNewForm::TakeOutside(int AModalResult, int ACustomerNumber)
{
    if (AModalResult == mrNone)
        return;
    if (AModalResult == mrCancel || AModalResult == mrAbort) {
        Finish(mrCancel);
        return;
    }
    if (CheckNotWanted(ACustomerNumber))
        return;
    Select(ACustomerNumber, QString(), -1);
    Finish(mrOk);
}

void TCustomerSearchWithNewForm::SearchDirectory()
{
    const TCustomerSearchXX& typed = XX();
    TOutsideSearchRequest request;
    request.Type = typed.CriteriaCustomerType();
    // The first filled field in this order becomes the last name of the request and the rest are
    // ignored. With both a company and a guest's last name typed, the company is sent. The guest's
    // first name is used only when all of these are empty.
    for (TSearchField field :
         {sfCompanyName, sfContactPerson, sfAgencyName, sfAgentName, sfCompanyCorpName, sfAll, sfMisc, sfGuestLastName})
        if (!typed.Text(field).isEmpty()) {
            request.LastName = typed.Text(field);
            break;
        }
    if (request.LastName.isEmpty())
        request.FirstName = typed.Text(sfGuestFirstName);
    request.Phone = typed.Text(sfPhoneNumber);
    // The mobile number is sent only when no phone number was typed.
    if (request.Phone.isEmpty())
        request.Mobile = typed.Text(sfMobileNumber);
    request.Owner = this;
    const TOutsideSearchAnswer answer = TLookupServices::DirectorySearch.Get()(request);
    TakeOutside(answer.ModalResult, answer.CustomerNumber);
}

// Searches the own register first and goes to the outside search only if that did not end the
// dialog. The outside request carries the typed fields together with the card details kept by
// OnCardReadFinish.
void TCustomerSearchWithNewForm::SearchHostel()
{
    TBaseCustomerSearchForm::OKButtonClick();
    // A result other than mrNone means the base search has already chosen a customer or cancelled,
    // and the dialog is closing.
    if (ModalResult() != mrNone)
        return;
    const TCustomerSearchXX& typed = XX();
    TOutsideSearchRequest request;
    request.Type = ctGuest;
    request.FirstName = typed.Text(sfGuestFirstName).trimmed();
    QString last = typed.Text(sfGuestLastName).trimmed();
    // The texts are appended with nothing between them. When just one of the fields is filled, the
    // sum is that field's text.
    for (TSearchField field :
         {sfCompanyName, sfContactPerson, sfAgencyName, sfAgentName, sfAll, sfMisc, sfCompanyCorpName})
        last += typed.Text(field).trimmed();
    request.LastName = last;
    // The outer trim removes the joining blank when one part is missing: no first name and the
    // last name "Olsen" give "Olsen", not " Olsen".
    request.Name = (request.FirstName + QLatin1Char(' ') + last).trimmed();
    request.Phone = typed.Text(sfPhoneNumber);
    request.Mobile = typed.Text(sfMobileNumber);
    request.Email = typed.Text(sfEmail);
    request.BonusCard = typed.Text(sfBonusCard).trimmed();
    request.SwipeCard = FSwipeCard;
    request.SwipeCardType = FSwipeCardType;
    request.CardTypes = FCardSet;
    request.DirectoryFallBack = typed.CanSearchDirectory(DirectoryEnabled());
    request.Owner = this;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TOutsideSearchAnswer answer = TLookupServices::HostelSearch.Get()(request);
    // The wait cursor is taken off before the answer is handled, because TakeOutside may show a
    // warning that the user has to click away.
    QApplication::restoreOverrideCursor();
    TakeOutside(answer.ModalResult, answer.CustomerNumber);
}

// Hands the typed texts to OnNewCustomer, which does the creating and answers through number and
// result. Without a handler the button does nothing.
void TCustomerSearchWithNewForm::NewButtonClick()
{
    if (!OnNewCustomer)
        return;
    const TCustomerSearchXX& typed = XX();
    TSearchDialogNewCustomer request;
    request.NewCustomer = NewCustomer;
    request.CompanyName = typed.Text(sfCompanyName);
    request.ContactPerson = typed.Text(sfContactPerson);
    request.AgencyName = typed.Text(sfAgencyName);
    request.AgentName = typed.Text(sfAgentName);
    request.GuestFirstName = typed.Text(sfGuestFirstName).trimmed();
    request.GuestLastName = typed.Text(sfGuestLastName);
    request.PhoneNumber = typed.Text(sfPhoneNumber);
    request.SENo = typed.Text(sfSEno);
    request.IATANo = typed.Text(sfIATAno);
    request.EANNo = typed.Text(sfEANno);
    request.MemberCardNumber = typed.Text(sfCard).trimmed();
    request.Email = typed.Text(sfEmail);
    request.AutomaticLinkNumber = AutomaticLinkNumber;
    request.ParentForm = this;
    int number = 0;
    int result = mrNone;
    OnNewCustomer(request, number, result);
    // A number left at 0 clears the selection and the number field. With a result of mrNone the
    // dialog stays open; with one other than mrOk or mrYes, Finish drops the number again.
    SetCustomerNumberSelected(number);
    if (result != mrNone)
        Finish(result);
}

// Returns true when the card is one of the two Ridizavud kinds, which tells the notifier that the
// swipe has been taken. That holds even with the hotel's setting off; the swipe is then taken
// without a search.
bool TCustomerSearchWithNewForm::OnCardReadFinish(const QString& ACardCode)
{
    FCardSet = TCardTemplates::Get()->SuggestCardType(ACardCode, LoginHotel());
    if (!FCardSet.Contains(ctRidizavud) && !FCardSet.Contains(ctRidizavudReward))
        return false;
    if (Setting(hsIsRidIzavud)) {
        FSwipeCard = ACardCode;
        // Setting the field runs Changed, so the criteria already hold the card number when
        // OKButtonClick starts the search below. That search follows the mode chosen at the
        // moment.
        Field(sfBonusCard)->setText(TCustomerSearchXX::SwipedBonusCard(ACardCode));
        FSwipeCardType = FCardSet.Contains(ctRidizavud) ? ctRidizavud : ctRidizavudReward;
        OKButtonClick();
    }
    return true;
}

void TCustomerSearchWithNewForm::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    // Events for which Follow returns false end here with AStop untouched, so other receivers
    // still get them.
    if (!FCardReadCursor.Follow(ANotifyEvent))
        return;
    // The sender must pass a pointer to a QString with the finished read, as the cast cannot check
    // it. A null pointer counts as a swipe not taken.
    const auto* code = static_cast<const QString*>(ACustomData);
    AStop = code && OnCardReadFinish(*code);
}

// --- With the new reservation's type and status

TCustomerSearchForm::TCustomerSearchForm(QWidget* AOwner) : TCustomerSearchWithNewForm(AOwner)
{
    FPanel = new QGroupBox(tr("Reservation"), this);
    FPanel->setObjectName(QStringLiteral("pnlReservation"));
    auto* types = new QVBoxLayout(FPanel);
    // CaptionTypes pairs its captions with these radio buttons by position, so a type added or
    // moved here has to be added or moved there as well.
    const std::pair<const char*, TReservationType> kTypes[] = {
        {"rbSingle", rtSingle},      {"rbGroup", rtGroup},     {"rbWalkIn", rtWalkIn}, {"rbConference", rtConference},
        {"rbDaymeeting", rtMeeting}, {"rbDayRoom", rtDayRoom}, {"rbOther1", rtOther1}, {"rbOther2", rtOther2}};
    for (const auto& [name, type] : kTypes) {
        auto* radio = new QRadioButton(FPanel);
        radio->setObjectName(QLatin1String(name));
        types->addWidget(radio);
        // A structured binding cannot be captured by a lambda in C++17, so the type is copied to a
        // plain variable first.
        const int kind = type;
        // toggled fires for the button going off as well as for the one going on; only the latter
        // stores its type. It also fires on setChecked, so choosing a type in code keeps
        // FReservationType in step.
        connect(radio, &QRadioButton::toggled, this, [this, kind](bool AOn) {
            if (AOn)
                FReservationType = kind;
        });
        FTypes.emplace_back(radio, type);
    }
    FStatusGroup = new QGroupBox(tr("Status"), this);
    auto* statuses = new QHBoxLayout(FStatusGroup);
    // Tool buttons do not exclude one another by themselves as radio buttons with one parent do;
    // the group makes sure that at most one status is down.
    auto* exclusive = new QButtonGroup(this);
    const std::tuple<const char*, const char*, TReservationStatus> kStatuses[] = {
        {"sbTentative", QT_TR_NOOP("Tentative"), rsTentative},
        {"sbProvisional", QT_TR_NOOP("Provisional"), rsProvisional},
        {"sbConfirmed", QT_TR_NOOP("Confirmed"), rsConfirmed},
        {"sbGuaranteed", QT_TR_NOOP("Guaranteed"), rsGuaranteed},
        {"sbWaitinglist", QT_TR_NOOP("Waitinglist"), rsWaitinglist}};
    for (const auto& [name, caption, status] : kStatuses) {
        auto* button = new QToolButton(FStatusGroup);
        button->setObjectName(QLatin1String(name));
        button->setText(tr(caption));
        button->setCheckable(true);
        exclusive->addButton(button);
        statuses->addWidget(button);
        FStatuses.emplace_back(button, status);
    }
    types->addWidget(FStatusGroup);
    FCourseGroup = new QGroupBox(tr("Course Reservation"), this);
    auto* course = new QHBoxLayout(FCourseGroup);
    FCourse = new QToolButton(FCourseGroup);
    FCourse->setObjectName(QStringLiteral("sbCreateMainCourseReservation"));
    FCourse->setText(tr("Main course"));
    FCourse->setCheckable(true);
    course->addWidget(FCourse);
    types->addWidget(FCourseGroup);
    ExtraPanel()->layout()->addWidget(FPanel);

    FCancelSearch = new QPushButton(tr("&New res."), this);
    FCancelSearch->setObjectName(QStringLiteral("ButtonCancelSearch"));
    FCancelSearch->setToolTip(tr("Create the reservation without a customer"));
    // Ends with mrAbort, for which Finish empties the selection: the caller learns that the
    // reservation is wanted without a customer.
    connect(FCancelSearch, &QPushButton::clicked, this, [this] { Finish(mrAbort); });
    FEnroll = new QPushButton(tr("BWR enroll"), this);
    FEnroll->setObjectName(QStringLiteral("btnBWREnroll"));
    FEnroll->hide();
    connect(FEnroll, &QPushButton::clicked, this, [this] {
        const int customer = TLoyaltyLookup::Get()->Enroll(this, LoginHotel());
        if (customer > 0) {
            Select(customer, QString(), -1);
            Finish(mrOk);
        }
    });
    auto* buttons = static_cast<QHBoxLayout*>(ButtonPanel()->layout());
    // After the status label and the stretch, the order becomes BWR enroll, New, Search, New res.,
    // Close. Once the enroll button is in, the layout has six items, so count() - 1 is 5 and the
    // next button goes right before Close.
    buttons->insertWidget(2, FEnroll);
    buttons->insertWidget(buttons->count() - 1, FCancelSearch);

    CaptionTypes();
    SetShowReservationStatus(true);
    FDefaultResType = THotelSetupTX::SettingInt(hsDefaultResType, LoginHotel());
    // A setting outside the known types falls back to the single reservation; rtNone itself is
    // outside, as it stands for no type.
    if (FDefaultResType < rtSingle || FDefaultResType >= rtNone)
        FDefaultResType = rtSingle;
    SetReservationType(FDefaultResType);
    // SetReservationType marks the type as asked for by a caller. This one is only the hotel's
    // default, so the mark is taken back; otherwise showEvent would never return to the default
    // type.
    FReservationTypeSetFromOutSide = false;
    SetBestWesternEnabled(true);
}

void TCustomerSearchForm::SetBestWesternEnabled(bool AValue)
{
    FOptionsBestWestern = AValue;
    CustomerSearchOptions()->SetBestWesternEnabled(AValue);
}

// Checks the radio button of the type and notes that it was set from outside, which keeps
// showEvent from replacing it with the default. rtNone removes only that mark and leaves the
// current type standing.
void TCustomerSearchForm::SetReservationType(int AValue)
{
    if (AValue == rtNone) {
        FReservationTypeSetFromOutSide = false;
        return;
    }
    FReservationType = AValue;
    FReservationTypeSetFromOutSide = true;
    for (const auto& [radio, type] : FTypes)
        if (type == AValue) {
            // The day room is offered when it is the type asked for.
            if (type == rtDayRoom)
                radio->setVisible(true);
            radio->setChecked(true);
        }
}

void TCustomerSearchForm::SetShowReservationStatus(bool AValue)
{
    // The flag alone is not enough to skip the work: the panel's actual state must agree too, so
    // the first call from the constructor takes effect whatever the flag started with.
    if (FShowReservationStatus == AValue && FPanel->isVisibleTo(this) == AValue)
        return;
    FShowReservationStatus = AValue;
    FPanel->setVisible(AValue);
    FCancelSearch->setVisible(AValue);
}

// The status of the pressed button, or rsConfirmed when none is pressed.
int TCustomerSearchForm::ReservationStatus() const
{
    for (const auto& [button, status] : FStatuses)
        if (button->isChecked())
            return status;
    return rsConfirmed;
}

// Null when no button has this status, as the list does not cover every number a caller or a
// setting may hold; showEvent tests for that.
QToolButton* TCustomerSearchForm::StatusButton(int AStatus) const
{
    for (const auto& [button, status] : FStatuses)
        if (status == AStatus)
            return button;
    return nullptr;
}

void TCustomerSearchForm::CaptionTypes()
{
    // A header the hotel left as it came is shown in the user's language.
    const std::pair<TSetting, const char*> kCaptions[] = {{hsHeaderRatesOnSingleRes, QT_TR_NOOP("Single")},
                                                          {hsHeaderRatesOnGroupRes, QT_TR_NOOP("Group")},
                                                          {hsHeaderRatesOnWalkInRes, QT_TR_NOOP("Walk-in")},
                                                          {hsHeaderRatesOnConferenceRes, QT_TR_NOOP("Conference")},
                                                          {hsHeaderRatesOnDayMeetingRes, QT_TR_NOOP("Daymeeting")},
                                                          {hsHeaderRatesOnDayRoomRes, QT_TR_NOOP("Dayroom")},
                                                          {hsChoseNameOfOtherProduct1, QT_TR_NOOP("Other")},
                                                          {hsChoseNameOfOtherProduct2, QT_TR_NOOP("Other")}};
    // A text equal to the setting's default gets the translated built-in word; a text of the
    // hotel's own is cut at its first blank, so "Small groups" becomes "Small". The two Other
    // types are hidden when the caption comes out empty and shown again when it does not.
    for (size_t i = 0; i < FTypes.size(); ++i) {
        const auto& [setting, builtIn] = kCaptions[i];
        const QString text = THotelSetupTX::Setting(setting, LoginHotel()).trimmed();
        const QString caption = text == TSettingsTable::Record(setting).Default.trimmed()
                                    ? tr(builtIn)
                                    : text.section(QLatin1Char(' '), 0, 0);
        FTypes[i].first->setText(caption);
        if (FTypes[i].second == rtOther1 || FTypes[i].second == rtOther2)
            FTypes[i].first->setVisible(!caption.isEmpty());
    }
}

// Opens the status buttons and disables the types the hotel has switched off: conference and day
// meeting with the hall setting, single, group and walk-in with the room setting. The day room and
// the two Other types belong to neither group and stay enabled. The captions are then read afresh.
void TCustomerSearchForm::EnableReservationPanel()
{
    FStatusGroup->setEnabled(true);
    for (const auto& [radio, type] : FTypes) {
        const bool hall = type == rtConference || type == rtMeeting;
        const bool room = type == rtSingle || type == rtGroup || type == rtWalkIn;
        radio->setEnabled(!(hall && Setting(hsHallDisabling)) && !(room && Setting(hsRoomDisabling)));
    }
    CaptionTypes();
}

// Replaces the base result window with one that can also create a customer; its request is passed
// on to TCustomerCreate unchanged, and the new number and result come back through the reference
// arguments.
int TCustomerSearchForm::ShowResultForm(TCustomerSearchResultXX& AResult)
{
    TCustomerSearchResultForm form(this, QStringLiteral("CustomerSearch"), AResult);
    form.setWindowFlag(Qt::Dialog);
    form.OnNewCustomer = [](TChosenType AType, QObject* AParent, int ALink, const QString& APhone, const QString& ACell,
                            const QString& AFirst, const QString& ALast, int& ANumber, int& AResult) {
        TCustomerCreate::CreateCustomer(AType, AParent, ALink, APhone, ACell, AFirst, ALast, ANumber, AResult);
    };
    form.Fill();
    return form.ShowModal();
}

void TCustomerSearchForm::showEvent(QShowEvent* AEvent)
{
    // The hotel's default status is read only when Status is -1, that is, when the caller set
    // none; otherwise 0 is passed in its place.
    const int status = TCustomerSearchXX::InitialStatus(
        Status, Status == -1 ? THotelSetupTX::SettingInt(hsDefaultResStatus, LoginHotel()) : 0);
    if (QToolButton* button = StatusButton(status))
        button->setChecked(true);
    // The day room is offered only when asked for.
    for (const auto& [radio, type] : FTypes)
        if (type == rtDayRoom && FReservationType != rtDayRoom)
            radio->hide();
    if (NewReservation) {
        EnableReservationPanel();
        // The type goes back to the hotel's default on each showing unless the hotel wants the
        // last one remembered or a caller asked for a type. If the default is the day room,
        // SetReservationType brings back the radio button hidden by the loop above.
        if (!Setting(hsRememberTypeAndStatus) && !FReservationTypeSetFromOutSide) {
            SetReservationType(FDefaultResType);
            FReservationTypeSetFromOutSide = false;
        }
    } else {
        FStatusGroup->setEnabled(false);
    }
    // The parent clears the fields, fills the list and sets the focus; it runs after the type and
    // status are in place and before the button states below are set.
    TCustomerSearchWithNewForm::showEvent(AEvent);
    NewButton()->setEnabled(TCustomerSearchXX::MayWrite(29));
    FEnroll->setVisible(Setting(hsIsBestWestern) && FOptionsBestWestern);
    const bool courses = Setting(hsInternalCourseProduction);
    FCourseGroup->setVisible(courses);
    // A button already pressed is left pressed, so the user's choice survives another showing.
    // Otherwise it is preset for a day meeting when both course settings are on; FReservationType
    // has its final value by now.
    if (!FCourse->isChecked())
        FCourse->setChecked(courses && Setting(hsEventsEnableCreateMainCourseReservation)
                            && FReservationType == rtMeeting);
}

} // namespace vendrix
