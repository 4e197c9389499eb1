/*
 * Lists gift certificates in a grid and lets the user narrow the list, prolong or cancel
 * certificates, or link a card to one. The controller behind GiftCertificateXX() holds the filters
 * and the rows: a filter handler writes its choice there, calls RefreshData and then Reload, which
 * puts a new model on the grid. Actions turn the selected grid rows into records of that list,
 * hand them to the controller and reload. ScreenBinder does the first load and sets the rights,
 * which Prolong and Cancel test through their buttons. Card reads arrive in NotifyHandler and act
 * on the topmost selected row.
 */
#include "gift/ui/GiftCertificateForm.h"

#include "cashbox/cards/KeyboardReader.h"
#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "forms/UIsetting.h"
#include "gift/GiftCertificateKL.h"
#include "gift/GiftCertificateXX.h"
#include "gift/GiftTokenTypeFX.h"
#include "uisettings/IniText.h"
#include "wares/CardTemplates.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace vendrix {

namespace {

const QString fStatus = QStringLiteral("Status");
const QString fExpireDate = QStringLiteral("ExpireDate");

// The status column shows the state's text.
class TStatusDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Changes only the text on screen; the model keeps the status number.
    QString displayText(const QVariant& AValue, const QLocale&) const override
    {
        return GiftCertificateStatusText(AValue.toInt());
    }
};

// The expiry column shows the day only.
class TDayDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A value that is no valid moment falls back to the first ten characters of its text, the
    // length of a day written as yyyy-mm-dd; an empty value stays empty.
    QString displayText(const QVariant& AValue, const QLocale& ALocale) const override
    {
        const QDateTime moment = AValue.toDateTime();
        return moment.isValid() ? ALocale.toString(moment.date(), QLocale::ShortFormat) : AValue.toString().left(10);
    }
};

// The card column shows the number the card's template reads from its string.
class TCardNumberDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Runs whenever the view paints or measures a cell of this column, not once per load.
    // Templates are looked up for the login's hotel, so without a login the raw string is shown.
    // The same happens when the lookup yields no CardNumber tag.
    QString displayText(const QVariant& AValue, const QLocale&) const override
    {
        const QString card = AValue.toString();
        if (card.isEmpty() || !GetLoginSMX()->SignedIn())
            return card;
        TCardTypeSet matched;
        QHash<QString, QString> tags;
        TCardTemplates::Get()->GetTemplate(card, GetLoginSMX()->HotelCustomerNumber(), ctGiftCertificate, true, matched,
                                           tags);
        return tags.value(QStringLiteral("CardNumber"), card);
    }
};

// SetupColumns runs again after a reload or a language change, and a view does not delete the
// column delegate it replaces. The old one is therefore fetched before the new one is set and
// deleted afterwards; otherwise the delegates would pile up as children of the grid until it is
// destroyed.
void SetDelegate(QTableView* AGrid, const QString& AField, QStyledItemDelegate* ADelegate)
{
    const int column = TcxGridDBTableViewCL::ColumnOfField(AGrid, AField);
    // With no such column the delegate would never be used, so it is freed at once.
    if (column < 0) {
        delete ADelegate;
        return;
    }
    QAbstractItemDelegate* old = AGrid->itemDelegateForColumn(column);
    AGrid->setItemDelegateForColumn(column, ADelegate);
    delete old;
}

} // namespace

TProlongGiftCertificateForm::TProlongGiftCertificateForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("ProlongGiftCertificateForm"));
    setWindowTitle(tr("Select months"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Month"), this);
    FMonth = new QSpinBox(this);
    FMonth->setObjectName(QStringLiteral("seMonth"));
    // The range has to come before the value, because a spin box clips to its current range. With
    // the default range of 0 to 99 a setting of 110 would become 99; in this order 110 stays, and
    // 150 becomes 120.
    FMonth->setRange(0, 120);
    TLoginSMX* login = GetLoginSMX();
    // Hotel number 0 is asked for when nobody is signed in.
    FMonth->setValue(
        THotelSetupTX::SettingInt(hsGiftCertificateProlongMonth, login->SignedIn() ? login->HotelCustomerNumber() : 0));
    row->addWidget(label);
    row->addWidget(FMonth, 1);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    FOk = new QPushButton(tr("OK"), this);
    FOk->setObjectName(QStringLiteral("btnOk"));
    FOk->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The dialog changes no certificate itself. TGiftCertificateForm::Prolong reads ProlongMonth
    // after mrOk and does the work; any other result drops the prolongation.
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(260, 100);
    ApplyModuleColors();
}

int TProlongGiftCertificateForm::ProlongMonth() const
{
    return FMonth->value();
}

TGiftCertificateForm::TGiftCertificateForm(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("GiftCertificateForm"));
    auto* main = new QVBoxLayout(PanelMain);
    main->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    // A button group is exclusive by default, so pressing one day button releases the others. One
    // is always pressed, and the code that asks for the mode can treat the last button as the
    // remaining case.
    auto* days = new QButtonGroup(this);
    const auto dayButton = [this, days](const char* AName) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(AName));
        button->setCheckable(true);
        days->addButton(button);
        // The date stays as it was; the call makes SetShowDate read the newly pressed button and
        // reload.
        connect(button, &QToolButton::clicked, this, [this] { SetShowDate(FShowDate); });
        return button;
    };
    FAll = dayButton("btnAll");
    FDate = dayButton("btnDate");
    FUntil = dayButton("btnUntil");
    // Until the business date, as the list opens.
    FUntil->setChecked(true);
    FTypes = new QToolButton(this);
    FTypes->setObjectName(QStringLiteral("cbTypes"));
    FTypes->setPopupMode(QToolButton::InstantPopup);
    FTypeMenu = new QMenu(FTypes);
    FTypes->setMenu(FTypeMenu);
    connect(FTypeMenu, &QMenu::aboutToHide, this, &TGiftCertificateForm::TypesChosen);
    FMarkAll = new QPushButton(this);
    FMarkAll->setObjectName(QStringLiteral("btnMarkAll"));
    FProlong = new QPushButton(this);
    FProlong->setObjectName(QStringLiteral("btnProlong"));
    connect(FMarkAll, &QPushButton::clicked, this, &TGiftCertificateForm::MarkAll);
    // The lambda keeps the signal's bool from arriving as AMonths. The default of 0 makes Prolong
    // ask for the months.
    connect(FProlong, &QPushButton::clicked, this, [this] { Prolong(); });
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(FCancel, &QPushButton::clicked, this, &TGiftCertificateForm::Cancel);
    // On the right: "Until", "Date" and "All" without gaps, 15 pixels, then
    // "&Prolong", "&Cancel" and "&Mark all" 8 pixels apart; the hotel box follows
    // in the title.
    bar->setSpacing(0);
    bar->addWidget(FTypes);
    bar->addStretch(1);
    for (QToolButton* button : {FUntil, FDate, FAll})
        bar->addWidget(button);
    bar->addSpacing(15);
    bar->addWidget(FProlong);
    bar->addSpacing(8);
    bar->addWidget(FCancel);
    bar->addSpacing(8);
    bar->addWidget(FMarkAll);
    main->addLayout(bar);

    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* prolong = new QAction(this);
    prolong->setObjectName(QStringLiteral("miProlong"));
    connect(prolong, &QAction::triggered, this, [this] { Prolong(); });
    // This action has to be added first: Retranslate and ScreenBinder find it as
    // actions().value(0).
    FGrid->addAction(prolong);
    FCancelAction = new QAction(this);
    FCancelAction->setObjectName(QStringLiteral("miCancel"));
    connect(FCancelAction, &QAction::triggered, this, &TGiftCertificateForm::Cancel);
    FGrid->addAction(FCancelAction);
    // After the title's own handler has taken the chosen hotel.
    connect(HotelBox, &QComboBox::activated, this, &TGiftCertificateForm::HotelChosen);
    main->addWidget(FGrid);
    bbZoom->hide();
    bbEdit->hide();
    bbDelete->hide();
    bbInsert->hide();
    PanelZoom->hide();
    // Needs the buttons, the grid and both menu actions to exist already, and FUntil to be
    // pressed, since ShowTitle reads it.
    Retranslate();
    resize(1000, 480);

    // The user's arrangement: which day button is pressed; "Until" by default.
    TUIsetting::TEvents events;
    // setChecked does not emit clicked, so this callback and the reading one below call
    // SetShowDate themselves. Without that the button would change but the list would not.
    events.OnSetFormComponents = [this] {
        FUntil->setChecked(true);
        SetShowDate(FShowDate);
    };
    // With "Date" pressed this writes Until false, Date true and All false.
    events.OnPropSaveMain1SaveProperties = [this](TIniText& AIni, const QString& AKey) {
        AIni.WriteBool(AKey, QStringLiteral("Until"), FUntil->isChecked());
        AIni.WriteBool(AKey, QStringLiteral("Date"), FDate->isChecked());
        AIni.WriteBool(AKey, QStringLiteral("All"), FAll->isChecked());
    };
    events.OnPropSaveMain1ReadProperties = [this](TIniText& AIni, const QString& AKey) {
        // All is asked before Date, and Until is what remains, so settings in which neither flag
        // was ever written open the list on "Until".
        QToolButton* pressed = AIni.ReadBool(AKey, QStringLiteral("All"), false)    ? FAll
                               : AIni.ReadBool(AKey, QStringLiteral("Date"), false) ? FDate
                                                                                    : FUntil;
        pressed->setChecked(true);
        SetShowDate(FShowDate);
    };
    FSetting = new TUIsetting(this, SettingsKey(), false, false, events, false);

    // With gift certificates on, a card read while the list is in front links it.
    TLoginSMX* login = GetLoginSMX();
    // Decided once for the life of the form. The destructor tests the same flag, so Add and Remove
    // stay paired even if the setting changes while the list is open.
    FReadsCards = THotelSetupTX::SettingBool(hsGiftCertificateEnable,
                                             login->SignedIn() ? login->HotelCustomerNumber() : 0);
    if (FReadsCards) {
        GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
        if (TKeyboardReader* reader = TKeyboardReader::Instance())
            reader->SetEnabled(true, QStringLiteral("TGiftCertificateForm.FormCreate"));
    }
}

// Unsubscribing comes first, so that no notification reaches a form that is being torn down. The
// grid then lets go of the model, because FModel is a member and dies before the grid, a child
// widget that lives until the base class destructor. Last, the controller, if there is one, closes
// the list's folio.
TGiftCertificateForm::~TGiftCertificateForm()
{
    // The card reader stays on for whoever reads cards next.
    if (FReadsCards)
        GetNotificationSMX()->Remove(this);
    FGrid->setModel(nullptr);
    if (TGiftCertificateXX* xx = GiftCertificateXX())
        xx->CloseFolio();
}

void TGiftCertificateForm::Retranslate()
{
    ShowTitle();
    FAll->setText(tr("All"));
    FDate->setText(tr("Date"));
    FUntil->setText(tr("Until"));
    FTypes->setText(tr("Gift Cert. Type:"));
    // A view has no selection model until its first setModel, and this method already runs in the
    // constructor, hence the test before hasSelection.
    FMarkAll->setText(FGrid->selectionModel() && FGrid->selectionModel()->hasSelection()
                              && FMarkAll->property("Marked").toBool()
                          ? tr("Un&mark all")
                          : tr("&Mark all"));
    FProlong->setText(tr("&Prolong"));
    FProlong->setToolTip(tr("Prolong selected gift certificate(s)"));
    FGrid->actions().value(0)->setText(tr("Prolong"));
    FCancel->setText(tr("&Cancel"));
    FCancel->setToolTip(tr("Cancel selected gift certificate(s) and close to open folio."));
    FCancelAction->setText(tr("Cancel"));
    // The column captions are translated texts too, so a loaded grid is set up again. Before the
    // first Reload there is no model and nothing to caption.
    if (FModel)
        SetupColumns();
}

void TGiftCertificateForm::changeEvent(QEvent* AEvent)
{
    TFormChild::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
}

// Null when no controller is bound or when it is of another class, so callers test the result
// before they use it.
TGiftCertificateXX* TGiftCertificateForm::GiftCertificateXX() const
{
    return dynamic_cast<TGiftCertificateXX*>(XX());
}

// Runs when the controller is there. The order matters: the date is taken over from the controller
// first, then the rows and types are loaded, and the user's arrangement comes last because it may
// filter and reload once more.
void TGiftCertificateForm::ScreenBinder()
{
    TFormChild::ScreenBinder();
    TGiftCertificateXX* xx = GiftCertificateXX();
    if (!xx)
        return;
    xx->SetHandleInvalidData([](TDataSet*, TValidateDataSet*) { return true; });
    FShowDate = xx->ShowDate;
    // The box starts on the login's hotel, as the list does.
    UpdateHotelBox({eqastAll}, false);
    Reload();
    FillTypes();
    TLoginSMX* login = GetLoginSMX();
    // The rights are read once, here. Prolong and Cancel do not ask the login again but return
    // when their button is disabled, so the enabled state is more than looks. The menu actions are
    // switched along with the buttons.
    const bool mayWrite = login->SignedIn() && login->HasAccess(afExecVendrix, GiftCertificateFunction) == alReadWrite;
    FProlong->setEnabled(mayWrite);
    FGrid->actions().value(0)->setEnabled(mayWrite);
    FCancel->setEnabled(mayWrite);
    FCancelAction->setEnabled(mayWrite);
    try {
        // The reading callback hands FShowDate back to SetShowDate. If this ran before FShowDate
        // was taken from the controller, an unset date would turn into the system date.
        FSetting->LoadUserSetting();
    } catch (const std::exception&) {
        // An arrangement that cannot be read leaves the built-in one.
    }
}

// Follows the box's activated signal, which comes only from a choice by the user; filling the box
// from code does not get here. The hotel has to be in the controller before RefreshData for the
// new rows to match it.
void TGiftCertificateForm::HotelChosen()
{
    TGiftCertificateXX* xx = GiftCertificateXX();
    if (!xx)
        return;
    xx->HotelCustomerNumber = HotelCustomerNumber();
    xx->RefreshData();
    Reload();
    ShowTitle();
}

void TGiftCertificateForm::ShowTitle()
{
    const QString title = FUntil->isChecked() ? tr("Gift Certificate - Expired") : tr("Gift Certificate - Open");
    setWindowTitle(title);
    lblTitle->SetTitleCaption(title);
}

// selectedRows follows the selection, not the screen. Rows clicked in the order 7, 3, 5 come back
// as 3, 5, 7, so actions run from top to bottom and the first entry is the topmost row.
QList<int> TGiftCertificateForm::ChosenRows() const
{
    QList<int> chosen;
    for (const QModelIndex& index : FGrid->selectionModel()->selectedRows())
        chosen << index.row();
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

// Needs a controller; callers have tested for one. The grid drops the old model before the
// assignment to FModel destroys it. A new model also brings a new selection model, so nothing is
// selected afterwards, and the mark-all button goes back to its first state to match.
void TGiftCertificateForm::Reload()
{
    TGiftCertificateXX* xx = GiftCertificateXX();
    FGrid->setModel(nullptr);
    FModel = std::make_unique<TRowSetModel>(xx->List());
    FGrid->setModel(FModel.get());
    SetupColumns();
    FMarkAll->setProperty("Marked", false);
    FMarkAll->setText(tr("&Mark all"));
}

void TGiftCertificateForm::SetupColumns()
{
    TcxGridDBTableViewCL::SetupCurrentProgramPartStyleSheet(FGrid);
    TcxGridDBTableViewCL::HideColumn(FGrid, QString(), true);
    const QList<std::tuple<const char*, int, QString>> columns{{"GiftTokenNumber", 170, tr("Gift Cert. number")},
                                                               {"Status", 110, tr("Status")},
                                                               {"ExpireDate", 130, tr("Expire Date")},
                                                               {"FolioNumber", 100, tr("Folio number")},
                                                               {"GiftTokenTypeText", 130, tr("Gift Cert. type")},
                                                               {"CardString", 100, tr("Card no.")},
                                                               {"FullName", 100, tr("Name")},
                                                               {"Phone", 80, tr("Phone")},
                                                               {"Balance", 80, tr("Balance")}};
    // The position in the list above is the position in the grid: GiftTokenNumber gets 0, Status
    // 1, and so on up to Balance with 8. Moving an entry moves its column.
    int index = 0;
    for (const auto& [field, width, caption] : columns)
        TcxGridDBTableViewCL::ColumnSetup(FGrid, QString::fromLatin1(field), index++, width, caption);
    // The delegates go on after the columns are set up. SetDelegate frees the ones left from the
    // previous call, so passing new objects each time is fine.
    SetDelegate(FGrid, fStatus, new TStatusDelegate(FGrid));
    SetDelegate(FGrid, fExpireDate, new TDayDelegate(FGrid));
    SetDelegate(FGrid, QStringLiteral("CardString"), new TCardNumberDelegate(FGrid));
    FGrid->horizontalHeader()->setStretchLastSection(false);
}

// Walks the shared type view with its own cursor, which is left at the end. The types all start
// ticked, and each action carries its type's Id as data, which is how TypesChosen gets from a menu
// entry back to a type.
void TGiftCertificateForm::FillTypes()
{
    FTypeMenu->clear();
    TBasicClient& types = TGiftTokenTypeFX::Shared().Client();
    for (types.First(); !types.Eof(); types.Next()) {
        QAction* type = FTypeMenu->addAction(types.FieldByName(QStringLiteral("Text")).toString());
        type->setCheckable(true);
        type->setChecked(true);
        type->setData(types.FieldByName(QStringLiteral("Id")));
    }
    FTypes->setVisible(!FTypeMenu->actions().isEmpty());
}

void TGiftCertificateForm::TypesChosen()
{
    TGiftCertificateXX* xx = GiftCertificateXX();
    if (!xx)
        return;
    // With the types 2 and 5 ticked the controller gets "2,5".
    QStringList ids;
    for (QAction* type : FTypeMenu->actions())
        if (type->isChecked())
            ids << QString::number(type->data().toInt());
    xx->GiftCertificateTypeCSV = ids.join(QLatin1Char(','));
    xx->RefreshData();
    Reload();
}

// Also the common way to reload after a day button change: callers then pass FShowDate unchanged.
// Without a controller nothing happens, not even to FShowDate.
void TGiftCertificateForm::SetShowDate(const QDate& AValue)
{
    TGiftCertificateXX* xx = GiftCertificateXX();
    if (!xx)
        return;
    FShowDate = AValue.isValid() ? AValue : THotelSetupMX::SystemDate();
    xx->ShowDate = FShowDate;
    // The mode is read from the buttons at this moment, so a caller has to press the right button
    // first. Date and mode are both stored before RefreshData, so that one refresh covers the two.
    xx->ShowDateType = FUntil->isChecked() ? dsmUntil : FDate->isChecked() ? dsmDate : dsmAll;
    xx->RefreshData();
    Reload();
}

// The "Marked" property, not the selection itself, decides which way the button goes. Reload
// clears it, since a new model starts without a selection.
void TGiftCertificateForm::MarkAll()
{
    if (!FMarkAll->property("Marked").toBool()) {
        FGrid->selectAll();
        FMarkAll->setProperty("Marked", true);
        FMarkAll->setText(tr("Un&mark all"));
    } else {
        FGrid->clearSelection();
        FMarkAll->setProperty("Marked", false);
        FMarkAll->setText(tr("&Mark all"));
    }
    FGrid->setFocus();
}

// Serves the button, the context menu and callers with a fixed number of months. Everything the
// service needs is copied out of the list first; the list's cursor only serves to read the rows.
void TGiftCertificateForm::Prolong(int AMonths)
{
    TGiftCertificateXX* xx = GiftCertificateXX();
    if (!xx || !FProlong->isEnabled())
        return;
    // A call with 3 goes straight on with 3 months; 0 or less opens the dialog, and leaving that
    // with anything but mrOk ends here with nothing changed.
    int months = AMonths;
    if (months <= 0) {
        TProlongGiftCertificateForm ask(this);
        ask.setWindowFlag(Qt::Dialog);
        if (ask.ShowModal() != mrOk)
            return;
        months = ask.ProlongMonth();
    }
    QList<TGiftCertificateXX::TProlongRow> rows;
    TBasicClient* list = xx->List();
    for (int row : ChosenRows()) {
        // A grid row number is used directly as the record number of the list, so the grid must
        // show the records in list order. Sorting the view on its own would pick the wrong
        // certificates.
        list->SetRecNo(row);
        rows.append({list->FieldByName(QStringLiteral("Id")).toInt(),
                     list->FieldByName(QStringLiteral("GiftTokenNumber")).toString(),
                     list->FieldByName(QStringLiteral("GiftTokenTypeId")).toInt()});
    }
    const QStringList refused = xx->Prolong(rows, months);
    // Reloaded before the message, so the new expiry dates already show behind it.
    Reload();
    if (!refused.isEmpty())
        TDialog::MessageDLGCenter(
            this, tr("The gift certificate service did not prolong: %1").arg(refused.join(QStringLiteral(", "))),
            mtError, {mbOK});
}

// The steps depend on each other: confirmation, then the charge event when there is no folio yet,
// then the folio, and only then the postings. The chosen rows are read after the folio step, and
// the messages wait until the postings are done and the list is reloaded.
void TGiftCertificateForm::Cancel()
{
    TGiftCertificateXX* xx = GiftCertificateXX();
    if (!xx || !FCancel->isEnabled())
        return;
    if (TDialog::MessageDLGCenter(this, tr("Are you sure you want to cancel selected Gift Certificate(s)?"),
                                  mtConfirmation, TMsgDlgButtons{mbOK, mbCancel})
        != mrOk)
        return;
    // With a folio number above 0 from an earlier cancellation the event and the signal are
    // skipped. The callback runs before the signal.
    if (xx->FolioNumber() <= 0) {
        if (OnChargeEvent)
            OnChargeEvent();
        emit ChargeRequested();
    }
    // Without a folio there is nothing to post on, so the selection stays and no certificate is
    // touched.
    if (!xx->CreateFolio())
        return;
    QList<TGiftCertificateXX::TCancelRow> rows;
    TBasicClient* list = xx->List();
    for (int row : ChosenRows()) {
        list->SetRecNo(row);
        rows.append({list->FieldByName(QStringLiteral("GiftTokenNumber")).toString(),
                     list->FieldByName(QStringLiteral("GiftTokenTypeId")).toInt()});
    }
    const QList<TGiftCertificateXX::TCancelOutcome> outcomes = xx->Cancel(rows);
    Reload();
    QStringList refused;
    // Outcomes match rows by position. For rows A, B, C with B refused and C without balance, B is
    // collected here for the closing message, and C gets its own box in the loop below.
    for (qsizetype i = 0; i < outcomes.size(); ++i)
        if (outcomes.at(i) == TGiftCertificateXX::coRefused)
            refused << rows.at(i).GiftTokenNumber;
    for (TGiftCertificateXX::TCancelOutcome outcome : outcomes)
        if (outcome == TGiftCertificateXX::coNoWare)
            TDialog::MessageDLGCenter(this, tr("No payment for cancel/redeem Gift Certificate."), mtError, {mbOK});
        else if (outcome == TGiftCertificateXX::coNoBalance)
            TDialog::MessageDLGCenter(this, tr("Balance on Gift Certificate is 0."), mtInformation, {mbOK});
    if (!refused.isEmpty())
        TDialog::MessageDLGCenter(
            this, tr("These gift certificates were not cancelled: %1").arg(refused.join(QStringLiteral(", "))), mtError,
            {mbOK});
}

// True means that the read was meant for this list and has been dealt with, even when linking
// failed; the caller then stops the notification. False leaves the read to other subscribers.
bool TGiftCertificateForm::OnCardReadFinish(const QString& ACardCode)
{
    // A link is a change of the certificate: it needs the right to change them.
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn() || login->HasAccess(afExecVendrix, GiftCertificateFunction) != alReadWrite)
        return false;
    // The login's hotel decides which templates apply, not the hotel chosen in the title's box.
    const int hotel = login->HotelCustomerNumber();
    ICardTemplates& templates = *TCardTemplates::Get();
    if (!templates.SuggestCardType(ACardCode, hotel).Contains(ctGiftCertificate))
        return false;
    const QList<int> chosen = ChosenRows();
    TBasicClient* list = GiftCertificateXX() ? GiftCertificateXX()->List() : nullptr;
    if (chosen.isEmpty() || !list)
        return false;
    // ChosenRows is sorted, so with several rows selected the topmost one gets the card.
    list->SetRecNo(chosen.first());
    const int certificate = list->FieldByName(QStringLiteral("Id")).toInt();
    QString error;
    switch (GiftCertificateXX()->LinkCard(
        ACardCode, templates.SuggestPK_CardTemplate(ACardCode, hotel, ctGiftCertificate), certificate, error)) {
    case TGiftCertificateXX::clLinked:
        // Only a successful link reloads. After an error the selection stays, and the user can
        // read another card for the same certificate.
        Reload();
        break;
    case TGiftCertificateXX::clInUse:
        TDialog::MessageDLGCenter(this, tr("Card is already in use!"), mtError, {mbOK});
        break;
    case TGiftCertificateXX::clFailed:
        TDialog::MessageDLGCenter(this, tr("The card was not linked to the gift certificate:\r\n%1").arg(error),
                                  mtError, {mbOK});
        break;
    }
    return true;
}

void TGiftCertificateForm::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    // Follow is asked first, so that the cursor sees the notifications even while another window
    // is in front. Only after that does an inactive window end the handling.
    if (!FCardReadCursor.Follow(ANotifyEvent) || QApplication::activeWindow() != window())
        return;
    const auto* code = static_cast<const QString*>(ACustomData);
    // The custom data is taken as a pointer to the card's text. A null pointer counts as not
    // handled and lets the notification go on.
    AStop = code && OnCardReadFinish(*code);
}

} // namespace vendrix
