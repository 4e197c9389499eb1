/*
 * Shows guests' cards in a grid, one row per person and up to two columns per card type, and turns
 * card reads, typed credits and the card code buttons into changes of the card model behind
 * FCardXX. Reads, new codes and removals change the model first, and Fill then rebuilds the grid
 * from it, so a grid row and its model row share one number. ShowCardManagement loads the
 * controller before it creates the form and hands it over with SetXX. Card reads arrive through
 * NotifyHandler, and keys for regenerated codes are made in DoAfterSave, once nothing is left
 * unsaved.
 */
#include "devices/ui/CardManageForm.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "customers/addresses/ContactCollectors.h"
#include "data/XState.h"
#include "data/sets/DataSet.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/keys/CardMX.h"
#include "forms/TForm.h"
#include "messaging/SMSGroupSend.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPreviewer.h"
#include "reports/engine/ReportTemplates.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The grid's cell roles: the card type of a column, and whether it is its credit.
constexpr int kTypeRole = Qt::UserRole + 1;
constexpr int kCreditRole = Qt::UserRole + 2;
// The owner columns before the card columns.
enum TOwnerColumn { colReference, colGuest, colFirstCard };

// Gives 0 when nobody is signed in, so callers need no check of their own.
int LoginHotelCustomer()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

// Reads the text by the C locale whatever the user's language: "12.50" is a number, "12,50" and an
// empty text are not.
bool Numeric(const QString& AText)
{
    bool ok = false;
    AText.toDouble(&ok);
    return ok;
}

} // namespace

// Creates the widgets without their texts, which Retranslate sets at the end and again whenever
// the language changes.
TfrmCardManage::TfrmCardManage(QWidget* AOwner) : TFormChildBase(AOwner)
{
    setObjectName(QStringLiteral("frmCardManage"));
    resize(760, 460);
    lblTitle = new QLabel(PanelMain);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAutoFillBackground(true);
    // Starts with the two owner columns alone; Fill adds the card columns once the model's card
    // types are known.
    cxCardManage = new QTableWidget(0, colFirstCard, PanelMain);
    cxCardManage->setObjectName(QStringLiteral("cxCardManage"));
    cxCardManage->verticalHeader()->hide();
    cxCardManage->setSelectionMode(QAbstractItemView::SingleSelection);
    cxCardManage->setContextMenuPolicy(Qt::CustomContextMenu);
    // The handlers use a grid row number directly as an index into the model's rows, so sorting
    // the grid would make them change another guest's cards.
    cxCardManage->setSortingEnabled(false);
    cxCardManage->horizontalHeader()->setStretchLastSection(true);

    gbOptions = new QGroupBox(PanelMain);
    gbOptions->setObjectName(QStringLiteral("gbOptions"));
    imgCard = new QLabel(gbOptions);
    imgCard->setObjectName(QStringLiteral("imgCard"));
    cbMultipleCards = new QCheckBox(gbOptions);
    cbMultipleCards->setObjectName(QStringLiteral("cbMultipleCards"));
    sgCardDetails = new QTableWidget(1, 2, gbOptions);
    sgCardDetails->setObjectName(QStringLiteral("sgCardDetails"));
    sgCardDetails->verticalHeader()->hide();
    sgCardDetails->horizontalHeader()->setStretchLastSection(true);
    sgCardDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bbAddMissingTypes = new QPushButton(gbOptions);
    bbAddMissingTypes->setObjectName(QStringLiteral("bbAddMissingTypes"));
    auto* options = new QVBoxLayout(gbOptions);
    options->addWidget(imgCard);
    options->addWidget(cbMultipleCards);
    options->addWidget(sgCardDetails, 1);
    options->addWidget(bbAddMissingTypes);

    gbCardCodes = new QGroupBox(PanelMain);
    gbCardCodes->setObjectName(QStringLiteral("gbCardCodes"));
    GenerateCardCodesButton = new QPushButton(gbCardCodes);
    GenerateCardCodesButton->setObjectName(QStringLiteral("GenerateCardCodesButton"));
    PrintCardCodesButton = new QPushButton(gbCardCodes);
    PrintCardCodesButton->setObjectName(QStringLiteral("PrintCardCodesButton"));
    SMSCardCodesButton = new QPushButton(gbCardCodes);
    SMSCardCodesButton->setObjectName(QStringLiteral("SMSCardCodesButton"));
    auto* codes = new QVBoxLayout(gbCardCodes);
    codes->addWidget(GenerateCardCodesButton);
    codes->addWidget(PrintCardCodesButton);
    codes->addWidget(SMSCardCodesButton);
    codes->addStretch(1);

    auto* side = new QVBoxLayout;
    side->addWidget(gbOptions, 1);
    side->addWidget(gbCardCodes);
    auto* body = new QHBoxLayout;
    body->addWidget(cxCardManage, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(PanelMain);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lblTitle);
    layout->addLayout(body, 1);
    PanelBasicFunctions->hide();
    PanelZoom->hide();

    FPopup = new QMenu(this);
    FPopup->setObjectName(QStringLiteral("cxgpmCardPopup"));
    // Retranslate finds this action as the first one of the menu, so an entry added later has to
    // go below it.
    QAction* remove = FPopup->addAction(QString());
    remove->setObjectName(QStringLiteral("RemoveCard1"));
    connect(remove, &QAction::triggered, this, &TfrmCardManage::RemoveCard1Click);

    connect(bbAddMissingTypes, &QPushButton::clicked, this, &TfrmCardManage::bbAddMissingTypesClick);
    connect(GenerateCardCodesButton, &QPushButton::clicked, this, &TfrmCardManage::GenerateCardCodesButtonClick);
    connect(PrintCardCodesButton, &QPushButton::clicked, this, &TfrmCardManage::PrintCardCodesButtonClick);
    connect(SMSCardCodesButton, &QPushButton::clicked, this, &TfrmCardManage::SMSCardCodesButtonClick);
    // A move within the same row is ignored, which keeps FCardAddedToRow set after a card was
    // added. Going to another row clears it, so the next card read stays on the row the user has
    // picked.
    connect(cxCardManage, &QTableWidget::currentCellChanged, this, [this](int ARow, int, int APreviousRow, int) {
        if (FFilling || !FCardXX || ARow == APreviousRow)
            return;
        FCardAddedToRow = false;
        FCardXX->MX().SetCurrent(ARow);
    });
    connect(cxCardManage, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* AItem) {
        if (FFilling || !FCardXX || !AItem->data(kCreditRole).toBool())
            return;
        // SetCreditMax takes no row and works on the model's current one, so the edited row has to
        // become current first.
        FCardXX->MX().SetCurrent(AItem->row());
        FCardXX->MX().SetCreditMax(TCardType(AItem->data(kTypeRole).toInt()), AItem->text().toDouble());
    });
    connect(cxCardManage, &QWidget::customContextMenuRequested, this, [this](const QPoint& APos) {
        // A click beside the cells gives an invalid index and opens no menu. The position counts
        // from the viewport, not from the whole table, hence the viewport's mapToGlobal below.
        const QModelIndex at = cxCardManage->indexAt(APos);
        if (QMenu* menu = at.isValid() ? CardPopup(at.row(), at.column()) : nullptr)
            menu->popup(cxCardManage->viewport()->mapToGlobal(APos));
    });

    SMSCardCodesButton->setEnabled(THotelSetupTX::SettingBool(hsShortMessageServicesEnabled, LoginHotelCustomer()));
    GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
    // Hiding the details grid also switches off its filling: DetectCardType and CardReadError
    // write to it while it is visible.
    bbAddMissingTypes->setVisible(MasterLogin());
    sgCardDetails->setVisible(MasterLogin());
    // Comes after all widgets and the popup menu exist, since it sets a text on nearly each of
    // them without testing for null.
    Retranslate();
    ApplyModuleColors();
}

TfrmCardManage::~TfrmCardManage()
{
    // Takes back the registration made in the constructor, so that no card event reaches a form
    // that is already gone.
    GetNotificationSMX()->Remove(this);
}

bool TfrmCardManage::MasterLogin() const
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->IsMasterLogin();
}

void TfrmCardManage::Retranslate()
{
    setWindowTitle(tr("Manage Cards"));
    // A screen reader names the grid by this alone.
    cxCardManage->setAccessibleName(tr("Guests' cards"));
    sgCardDetails->setAccessibleName(tr("Card details"));
    lblTitle->setText(windowTitle());
    gbOptions->setTitle(tr(" Options "));
    cbMultipleCards->setText(tr("Multiple cards possible"));
    sgCardDetails->setHorizontalHeaderLabels({tr("Tag"), tr("Value")});
    // The cell is made on the first run and reused on later ones. Its text is a tag like those
    // read from a card, so it is not translated.
    if (!sgCardDetails->item(0, 0))
        sgCardDetails->setItem(0, 0, new QTableWidgetItem);
    sgCardDetails->item(0, 0)->setText(QStringLiteral("CardType"));
    bbAddMissingTypes->setText(tr("Add missing types"));
    gbCardCodes->setTitle(tr(" Card codes "));
    GenerateCardCodesButton->setText(tr("Regenerate"));
    PrintCardCodesButton->setText(tr("Print"));
    SMSCardCodesButton->setText(tr("Send as text message"));
    FPopup->actions().first()->setText(tr("Remove &Card"));
    // With a controller the headings depend on the card types, so the whole grid is filled again;
    // without one just the two owner headings exist.
    if (FCardXX)
        Fill();
    else
        cxCardManage->setHorizontalHeaderLabels({tr("Ref."), tr("Guest")});
}

void TfrmCardManage::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
    TFormChildBase::changeEvent(AEvent);
}

void TfrmCardManage::SetXX(TBaseXX* AValue)
{
    // A controller of another kind leaves FCardXX null, and the handlers that test it then do
    // nothing.
    FCardXX = dynamic_cast<TCardXX*>(AValue);
    if (FCardXX)
        FCardXX->SetHandleInvalidData([](TDataSet*, TValidateDataSet*) { return true; });
    TFormChildBase::SetXX(AValue);
}

void TfrmCardManage::ScreenBinder()
{
    TFormChildBase::ScreenBinder();
    Fill();
}

// Looks the column up by the type stored in its heading, because positions shift with the types
// that have a credit column. A credit column bears the same type as its card column, so the credit
// flag has to be tested too.
int TfrmCardManage::CardColumn(TCardType ACardType) const
{
    for (int column = colFirstCard; column < cxCardManage->columnCount(); ++column)
        if (QTableWidgetItem* head = cxCardManage->horizontalHeaderItem(column);
            head && head->data(kTypeRole).toInt() == ACardType && !head->data(kCreditRole).toBool())
            return column;
    return -1;
}

// Gives -1 for a type without a credit field, which callers must test before using the result as a
// column.
int TfrmCardManage::CreditColumn(TCardType ACardType) const
{
    for (int column = colFirstCard; column < cxCardManage->columnCount(); ++column)
        if (QTableWidgetItem* head = cxCardManage->horizontalHeaderItem(column);
            head && head->data(kTypeRole).toInt() == ACardType && head->data(kCreditRole).toBool())
            return column;
    return -1;
}

// Rebuilds headings, rows and cells from the model and sets the buttons to match. Column
// visibility is decided anew as well, so a column that ShowTypes has opened stays open just when
// the model counts its type as used.
void TfrmCardManage::Fill()
{
    if (!FCardXX)
        return;
    // The blocker silences the table's signals and FFilling makes the handlers return at once, so
    // what is written here is not taken for a credit typed by the user or for a change of row.
    const QSignalBlocker block(cxCardManage);
    FFilling = true;
    const TCardMX& mx = FCardXX->MX();
    const bool editable = FCardXX->Editable();
    QList<QTableWidgetItem*> heads{new QTableWidgetItem(tr("Ref.")), new QTableWidgetItem(tr("Guest"))};
    if (mx.CardXTab() == cxFolio)
        heads = {new QTableWidgetItem(tr("Folio")), new QTableWidgetItem(QString())};
    // The credit column stands left of its card column. With type A having credits and type B
    // none, the headings are Ref., Guest, Credits, A, B, which puts A's credits in column 2, A in
    // 3 and B in 4.
    for (TCardType type : mx.CardTypes()) {
        if (mx.CreditFieldExist(type)) {
            auto* credit = new QTableWidgetItem(tr("Credits"));
            credit->setData(kTypeRole, int(type));
            credit->setData(kCreditRole, true);
            heads << credit;
        }
        auto* card = new QTableWidgetItem(TCardTypeFX::GetCardName(type));
        card->setData(kTypeRole, int(type));
        heads << card;
    }
    cxCardManage->setColumnCount(int(heads.size()));
    // The table takes the heading items over and frees those they replace; heads goes on pointing
    // at them for the loops below.
    for (int column = 0; column < heads.size(); ++column)
        cxCardManage->setHorizontalHeaderItem(column, heads.at(column));
    // For folios the guest column is hidden rather than left out, so the card columns start at
    // colFirstCard in both cases.
    cxCardManage->setColumnHidden(colGuest, mx.CardXTab() == cxFolio);
    cxCardManage->setRowCount(int(mx.Rows().size()));
    for (int row = 0; row < mx.Rows().size(); ++row) {
        const TCardGridRow& r = mx.Rows().at(row);
        for (int column = 0; column < heads.size(); ++column) {
            const QTableWidgetItem* head = heads.at(column);
            const auto type = TCardType(head->data(kTypeRole).toInt());
            const bool credit = head->data(kCreditRole).toBool();
            QString text;
            // The owner columns are tested first because their headings hold no card type: the
            // type read from them is a plain 0 and must not be used for a lookup.
            if (column == colReference)
                text = QString::number(r.PrimaryKeyFirst);
            else if (column == colGuest)
                text = QString::number(r.PrimaryKeySecond);
            else if (credit)
                text = QString::number(r.CreditMax.value(type), 'f', 2);
            else
                text = r.Cards.value(type);
            auto* item = new QTableWidgetItem(text);
            // The cell carries its type and credit flag itself, so the itemChanged handler can
            // work from the item without looking at the heading.
            item->setData(kTypeRole, head->data(kTypeRole));
            item->setData(kCreditRole, credit);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Credits are the one thing typed into the grid; codes change by reading, regenerating
            // or removing a card.
            if (credit && editable)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (credit || column < colFirstCard)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cxCardManage->setItem(row, column, item);
        }
    }
    cxCardManage->setColumnWidth(colReference, 48);
    cxCardManage->setColumnWidth(colGuest, 56);
    for (int column = colFirstCard; column < heads.size(); ++column) {
        // A hidden state belongs to the column number and could stem from an earlier fill with
        // other types, so each column is shown while its width is set and HideUnusedTypes decides
        // afterwards.
        cxCardManage->setColumnHidden(column, false);
        if (heads.at(column)->data(kCreditRole).toBool())
            cxCardManage->setColumnWidth(column, 58);
        else
            cxCardManage->resizeColumnToContents(column);
    }
    HideUnusedTypes();
    // A negative Current means that no row is chosen, and the grid's current cell is then left
    // alone.
    if (mx.Current() >= 0)
        cxCardManage->setCurrentCell(mx.Current(), colReference);
    FFilling = false;
    const bool shown = !mx.Rows().isEmpty();
    // Regenerating changes the cards and needs an editable controller, while printing just reads
    // them and works on locked data too.
    GenerateCardCodesButton->setEnabled(editable && shown);
    PrintCardCodesButton->setEnabled(shown);
}

// Needs the headings Fill has set, as both lookups search them. The test for -1 skips the missing
// credit column of a type without credits.
void TfrmCardManage::HideUnusedTypes()
{
    const TCardTypeSet used = FCardXX->MX().CardTypeSet();
    for (TCardType type : FCardXX->MX().CardTypes())
        for (int column : {CardColumn(type), CreditColumn(type)})
            if (column >= 0)
                cxCardManage->setColumnHidden(column, !used.Contains(type));
}

// Opens the columns of ATypes. With AHide false the others stay as they are, with true they are
// hidden: for types A and B in the grid, asking for A leaves B's columns alone or closes them. The
// result holds the asked types the model knows, so an empty set tells the caller that the grid has
// no place for the card.
TCardTypeSet TfrmCardManage::ShowTypes(TCardTypeSet ATypes, bool AHide)
{
    TCardTypeSet shown;
    for (TCardType type : FCardXX->MX().CardTypes()) {
        const bool wanted = ATypes.Contains(type);
        for (int column : {CardColumn(type), CreditColumn(type)})
            if (column >= 0 && (wanted || AHide))
                cxCardManage->setColumnHidden(column, !wanted);
        if (wanted)
            shown.Include(type);
    }
    return shown;
}

// Finds the type of a read card by its template and asks the user when several fit. Gives
// ctUnknown when no template matches, when the matching types are not in this grid or when the
// user cancels. The caller must have made sure that FCardXX is set.
TCardType TfrmCardManage::DetectCardType(const QString& ACardString, int AHotelCustomerNumber)
{
    TCardTypeSet types;
    QHash<QString, QString> tags;
    if (TCardTemplates::Get()->GetTemplate(ACardString, AHotelCustomerNumber, ctUnknown, false, types, tags) == 0)
        return ctUnknown;
    QList<TCardType> found;
    // Going through the model's types drops those without a column here and keeps the choices in
    // the grid's order.
    for (TCardType type : FCardXX->MX().CardTypes())
        if (types.Contains(type))
            found << type;
    TCardType type = ctUnknown;
    if (found.size() == 1) {
        type = found.first();
    } else if (found.size() > 1) {
        QStringList captions;
        for (TCardType t : found)
            captions << TCardTypeFX::GetCardName(t);
        captions << tr("Cancel");
        const int chosen = TDialog::FeedBackMessageDialog(tr("Select the card type of the card"), mtConfirmation,
                                                          captions, 0, int(found.size()));
        // "Cancel" follows the types, so its index lies just past them: with two types the answers
        // 0 and 1 pick one, while 2 fails the range test and gives ctUnknown, as a negative answer
        // does.
        type = chosen >= 0 && chosen < found.size() ? found.at(chosen) : ctUnknown;
    }
    if (type != ctUnknown && sgCardDetails->isVisible()) {
        // Row 0 is for the card type and each tag gets a row below it, so a card with three tags
        // makes four rows.
        sgCardDetails->setRowCount(1 + int(tags.size()));
        sgCardDetails->setItem(0, 1, new QTableWidgetItem(TCardTypeFX::GetCardName(type)));
        int row = 1;
        for (auto it = tags.cbegin(); it != tags.cend(); ++it, ++row) {
            sgCardDetails->setItem(row, 0, new QTableWidgetItem(it.key()));
            auto* value = new QTableWidgetItem(it.value());
            value->setTextAlignment((Numeric(it.value()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            sgCardDetails->setItem(row, 1, value);
        }
    }
    return type;
}

// A form outside any document area has no rival for the card, so there being visible is enough.
// Inside one it must also be the active subwindow.
bool TfrmCardManage::InFront() const
{
    if (!isVisible())
        return false;
    QMdiSubWindow* sub = TTForm::MdiSubWindow(this);
    return !sub || !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub;
}

void TfrmCardManage::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    // Cards read while another window is in front are that window's.
    if (!InFront())
        return;
    if (ANotifyEvent == ntCardReadError) {
        // The cursor is told of the error too, but the message below appears whatever it answers.
        FCardReadCursor.Follow(ANotifyEvent);
        CardReadError();
        AStop = true;
        return;
    }
    if (!FCardReadCursor.Follow(ANotifyEvent))
        return;
    // AStop is set when a card text has come and was passed on; without one the notification is
    // left to go further.
    if (const auto* card = static_cast<const QString*>(ACustomData)) {
        CardReadDone(*card);
        AStop = true;
    }
}

void TfrmCardManage::CardReadDone(const QString& ACardString)
{
    if (!FCardXX)
        return;
    // Tested before the card is looked at, so a locked reservation does not first ask for the card
    // type.
    if (!FCardXX->Editable()) {
        TDialog::MessageDLGCenter(this, tr("Data is locked by another user! Please re-open data before adding a card."),
                                  mtInformation, {mbOK});
        return;
    }
    TCardMX& mx = FCardXX->MX();
    // With one card per guest each read goes on to the next row once the current one has got its
    // card. With three rows the first card goes to row 0, the second to row 1 and the third to row
    // 2; a fourth stays on row 2, as 2 + 1 is not below 3. Ticking the box keeps all reads on the
    // same row.
    if (!cbMultipleCards->isChecked() && FCardAddedToRow && mx.Current() + 1 < mx.Rows().size()) {
        // The currentCellChanged handler answers this by moving the model's current row along, so
        // the code below already works on the new guest.
        cxCardManage->setCurrentCell(mx.Current() + 1, colReference);
        FCardAddedToRow = false;
    }
    if (mx.Current() < 0)
        return;
    const TCardType type = DetectCardType(ACardString, mx.Rows().at(mx.Current()).HotelCustomerNumber);
    // The type's columns are opened before the card is added; a type the grid cannot show ends the
    // read without a change.
    if (type == ctUnknown || !ShowTypes({type}, false).Contains(type))
        return;
    if (mx.CardAdd(type, ACardString)) {
        FCardAddedToRow = true;
        const int row = mx.Current();
        Fill();
        // Fill has already put the grid on this row, so the move to the card's column stays within
        // it and the handler leaves FCardAddedToRow set for the next read.
        cxCardManage->setCurrentCell(row, CardColumn(type));
    }
}

void TfrmCardManage::CardReadError()
{
    if (sgCardDetails->isVisible()) {
        sgCardDetails->setRowCount(2);
        sgCardDetails->setItem(0, 1, new QTableWidgetItem(QStringLiteral("ERROR")));
    }
    TDialog::MessageDLGCenter(this, tr("Error reading card! Please try again."), mtWarning, {mbOK});
}

void TfrmCardManage::GenerateCardCodesButtonClick()
{
    if (!FCardXX || !FCardXX->Editable())
        return;
    if (TDialog::MessageDLGCenter(this, tr("New key codes will be generated. Press OK To continue."), mtConfirmation,
                                  {mbOK, mbCancel})
        != mrOk)
        return;
    // When generating throws, FRegenerated and the grid keep their state and the user sees the
    // reason.
    try {
        FCardXX->MX().GenerateRandomCodes(ctVIApaymentAdult);
    } catch (const std::exception& e) {
        TDialog::MessageDLGCenter(this, QString::fromUtf8(e.what()), mtError, {mbOK});
        return;
    }
    // No key is made yet: the flag tells DoAfterSave to do that once the new codes are saved.
    FRegenerated = true;
    Fill();
}

void TfrmCardManage::DoAfterSave()
{
    // A controller that is still modified has not been saved, and keys must not be made for codes
    // that were not stored.
    if (!FCardXX || FCardXX->Modified())
        return;
    // Both conditions are needed: ShowCardManagement sets the first from its AInHouse, the second
    // comes from regenerating. Clearing the flag below keeps the next save from making the same
    // keys again.
    if (GenerateSendToKeyPuncher && FRegenerated) {
        FCardXX->MX().MakeKeys();
        GetNotificationSMX()->DoNotify(this, ntKeyCreated);
    }
    FRegenerated = false;
    Fill();
}

void TfrmCardManage::DoAfterClose()
{
    // Codes regenerated but dropped on closing must not lead to keys at a later save.
    FRegenerated = false;
}

// Copies the model's rows into a row set of its own and previews that, so the report does not
// depend on the grid. Unsaved codes are printed as they stand, for nothing is saved first.
void TfrmCardManage::PrintCardCodesButtonClick()
{
    if (!FCardXX)
        return;
    TCardMX& mx = FCardXX->MX();
    QList<TFieldDef> fields;
    for (const char* name : {"ReferenceNumber", "GuestNumber", "HotelNumber", "RoomNumber"})
        fields << TFieldDef{QLatin1String(name), ftInteger, 0};
    for (const char* name : {"CardCode", "RoomName", "CardTypeText"})
        fields << TFieldDef{QLatin1String(name), ftString, 100};
    auto rows = std::make_shared<TRowSet>(fields);
    const int keep = mx.Current();
    const QString typeName = TCardTypeFX::GetCardName(ctVIApaymentAdult);
    for (int i = 0; i < mx.Rows().size(); ++i) {
        // CodeValueByType is given a type but no row and reads the current one, so the loop has to
        // move it. The user's row is put back after the loop.
        mx.SetCurrent(i);
        const TCardGridRow& r = mx.Rows().at(i);
        rows->Append();
        rows->SetFieldByName(QStringLiteral("ReferenceNumber"), r.PrimaryKeyFirst);
        rows->SetFieldByName(QStringLiteral("GuestNumber"), r.PrimaryKeySecond);
        rows->SetFieldByName(QStringLiteral("HotelNumber"), r.HotelNumber);
        rows->SetFieldByName(QStringLiteral("RoomNumber"), r.RoomNumber);
        rows->SetFieldByName(QStringLiteral("CardCode"), mx.CodeValueByType(ctVIApaymentAdult));
        rows->SetFieldByName(QStringLiteral("RoomName"), r.RoomName);
        rows->SetFieldByName(QStringLiteral("CardTypeText"), typeName);
        rows->Post();
    }
    mx.SetCurrent(keep);
    // Appending has left the row set on its last row; the report is to start at the first.
    rows->First();
    try {
        auto report = std::make_shared<TReport>(LoadReportLayout(QStringLiteral("KeyCardsTemplate")));
        report->BindPipeline(QStringLiteral("Pipeline"), rows.get());
        report->DocumentName = windowTitle();
        // The report was bound to the row set by a bare pointer, so the preview receives shared
        // ownership of both; otherwise the rows would go when this method returns.
        TReportPreviewer::Get()->Preview({report, rows, windowTitle()});
    } catch (const std::exception& e) {
        TDialog::MessageDLGCenter(this, QString::fromUtf8(e.what()), mtError, {mbOK});
    }
}

void TfrmCardManage::SMSCardCodesButtonClick()
{
    if (!FCardXX)
        return;
    // The messages tell the saved codes: what the grid holds is written first, and
    // nothing is sent when that fails.
    if (FCardXX->Modified()) {
        bbSaveClick();
        if (FCardXX->Modified())
            return;
    }
    TSMSResolverDataList receivers;
    // The receivers are named by reservation and guest number alone, without a code, which is why
    // the save has to come first.
    for (const TCardGridRow& row : FCardXX->MX().Rows()) {
        TSMSResolverData data;
        data.ReferenceNumber = row.PrimaryKeyFirst;
        data.GuestNumber = row.PrimaryKeySecond;
        receivers.Items << data;
    }
    // Without an installed dialog nothing is sent, though the save above has still been made.
    if (const TCardManageSMSDialogFunction& dialog = CardManageSMSDialogPoint().Get())
        dialog(receivers);
}

void TfrmCardManage::bbAddMissingTypesClick()
{
    bool added = false;
    {
        // The inner block ends the unit of work before the message box opens, so it is not held
        // while the user reads.
        TXStateGuard unit(QStringLiteral("TfrmCardManage.bbAddMissingTypesClick"));
        added = TCardTypeFX::AddMissingTypes(unit.State());
        unit.Commit();
    }
    if (added)
        TDialog::MessageDLGCenter(this, tr("Close and re-open this form, to reload the new types!"), mtInformation,
                                  {mbOK});
}

// Gives the menu just for a card column of an editable controller; null means that none is shown.
// It also makes the clicked row current, in the grid and in the model, as the removal works on the
// model's current row.
QMenu* TfrmCardManage::CardPopup(int ARow, int AColumn)
{
    QTableWidgetItem* head = cxCardManage->horizontalHeaderItem(AColumn);
    if (!FCardXX || !FCardXX->Editable() || !head || AColumn < colFirstCard || head->data(kCreditRole).toBool())
        return nullptr;
    // The menu action knows no card type, so the clicked one is kept here for RemoveCard1Click.
    FPopupType = TCardType(head->data(kTypeRole).toInt());
    if (FPopupType == ctUnknown)
        return nullptr;
    cxCardManage->setCurrentCell(ARow, AColumn);
    FCardXX->MX().SetCurrent(ARow);
    return FPopup;
}

void TfrmCardManage::RemoveCard1Click()
{
    if (!FCardXX || FPopupType == ctUnknown)
        return;
    // Remembered before Fill rebuilds the rows, so the selection returns to the same guest's line.
    const int row = FCardXX->MX().Current();
    FCardXX->MX().CardRemove(FPopupType);
    Fill();
    cxCardManage->setCurrentCell(row, colReference);
}

// Gives false when there are no persons or the cards cannot be loaded, in which case no form is
// created. Cards locked by somebody else still open, read only, and give true.
bool ShowCardManagement(QObject* AOwner, const QList<QPair<int, int>>& APersons, bool AInHouse)
{
    if (APersons.isEmpty())
        return false;
    auto* xx = new TCardXX;
    const int hotel = LoginHotelCustomer();
    // The persons are added before LoadData, which is told no more than the kind of owner and
    // relies on these rows.
    for (const auto& [reference, guest] : APersons)
        xx->MX().Add(true, reference, guest, hotel);
    try {
        xx->LoadData(cxReservation);
    } catch (const std::exception& e) {
        // No form has the controller yet, so it is freed here; after SetXX this function no longer
        // deletes it.
        delete xx;
        TDialog::MessageDLGCenter(TTForm::MainWindow(), QString::fromUtf8(e.what()), mtError, {mbOK});
        return false;
    }
    // The document area the list sits in, else the main window's.
    QMdiArea* area = nullptr;
    // Climbs from the caller through its parents and stops at the first document area; a null
    // AOwner goes straight to the main window's.
    for (QObject* up = AOwner; up && !area; up = up->parent())
        area = qobject_cast<QMdiArea*>(up);
    if (!area)
        area = TTForm::MdiArea(TTForm::MainWindow());
    // With an area the form starts without a parent because addSubWindow puts it into a subwindow
    // of its own.
    auto* form = new TfrmCardManage(area ? nullptr : TTForm::MainWindow());
    form->GenerateSendToKeyPuncher = AInHouse;
    form->SetXX(xx);
    if (area) {
        QMdiSubWindow* sub = area->addSubWindow(form);
        // The subwindow is what the user closes, and it takes the form inside with it; without an
        // area the form gets the attribute itself.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
        area->setActiveSubWindow(sub);
    } else {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    }
    // Told after the form is shown, so the message can stand over it and the cards are already
    // there to be seen.
    if (xx->MX().ReadOnly())
        TDialog::MessageDLGCenter(
            form,
            QCoreApplication::translate("vendrix::TfrmCardManage",
                                        "The cards are read only: %1 works on these reservations.")
                .arg(xx->MX().LockHolder()),
            mtInformation, {mbOK});
    return true;
}

} // namespace vendrix
