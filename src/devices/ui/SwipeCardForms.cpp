#include "devices/ui/SwipeCardForms.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "core/ui/TitleFit.h"
#include "data/XState.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "devices/cards/SwipeCardMX.h"
#include "folio/screens/FolioSwipeCards.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

constexpr int kKey1Column = 0;
constexpr int kKey2Column = 1;
constexpr int kFirstTypeColumn = 2;

int TypeColumn(TCardType AType)
{
    return kFirstTypeColumn + int(AType);
}

QLabel* Image(QWidget* AParent, QStyle::StandardPixmap APixmap, const char* AName)
{
    auto* image = new QLabel(AParent);
    image->setObjectName(QString::fromLatin1(AName));
    image->setPixmap(AParent->style()->standardIcon(APixmap).pixmap(16, 16));
    return image;
}

// A manager for the controller's kind of owner, with its owners.
std::unique_ptr<TSwipeCardMX> ManagerOf(const TSwipeCardXX& AController)
{
    std::unique_ptr<TSwipeCardMX> manager;
    if (AController.MemberOf() == scmFolio)
        manager = std::make_unique<TSwipeCardFolioMX>();
    else
        manager = std::make_unique<TSwipeCardReservationMX>();
    for (const TSwipeCardOwnerKey& key : AController.Keys())
        manager->AddPrimaryKey(key.First, key.Second, key.HotelCustomerNumber);
    manager->AllowReuse = AController.AllowCardReuse;
    return manager;
}

} // namespace

TSwipeCardHeaderColours SwipeCardHeaderColours(TSwipeCardFormType AType)
{
    switch (AType) {
    case scftNotification:
        return {QColor(23, 120, 21), QColor(63, 174, 59)};
    case scftWarning:
        return {QColor(242, 177, 0), QColor(254, 205, 72)};
    case scftInformation:
        return {QColor(254, 254, 171), QApplication::palette().color(QPalette::ToolTipBase)};
    case scftConfirmation:
    case scftError:
        break;
    }
    return {};
}

// ------------------------------------------------------------ the link labels

TSwipeCardLinkLabel::TSwipeCardLinkLabel(const QIcon& AImage, const QString& AText, QWidget* AParent)
    : QPushButton(AImage, AText, AParent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("text-align: left; border: none; padding: 2px;"));
}

void TSwipeCardLinkLabel::enterEvent(QEnterEvent* AEvent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPushButton::enterEvent(AEvent);
}

void TSwipeCardLinkLabel::leaveEvent(QEvent* AEvent)
{
    QFont plain = font();
    plain.setUnderline(false);
    setFont(plain);
    QPushButton::leaveEvent(AEvent);
}

// ------------------------------------------------------------ the frame

TSwipeCardCustomForm::TSwipeCardCustomForm(QWidget* AOwner) : QDialog(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    HeaderPanel = new QFrame(this);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    auto* header = new QHBoxLayout(HeaderPanel);
    HeaderImage = Image(HeaderPanel, QStyle::SP_MessageBoxInformation, "HeaderImage");
    header->addWidget(HeaderImage, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    HeaderLabel = new QLabel(tr("Header"), HeaderPanel);
    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    QFont bold = HeaderLabel->font();
    bold.setBold(true);
    HeaderLabel->setFont(bold);
    HeaderInfoLabel = new QLabel(tr("Description"), HeaderPanel);
    HeaderInfoLabel->setObjectName(QStringLiteral("HeaderInfoLabel"));
    HeaderInfoLabel->setWordWrap(true);
    texts->addWidget(HeaderLabel);
    texts->addWidget(HeaderInfoLabel);
    header->addLayout(texts, 1);
    layout->addWidget(HeaderPanel);
    FormGroup = new QSplitter(Qt::Vertical, this);
    FormGroup->setObjectName(QStringLiteral("FormGroup"));
    FormGroup->setChildrenCollapsible(false);
    layout->addWidget(FormGroup, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 4, 8, 8);
    buttons->addStretch(1);
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    SetFormType(scftNotification);
}

void TSwipeCardCustomForm::SetFormType(TSwipeCardFormType AValue)
{
    FFormType = AValue;
    const TSwipeCardHeaderColours colours = SwipeCardHeaderColours(AValue);
    if (!colours.Start.isValid()) {
        HeaderPanel->setStyleSheet(QString());
        return;
    }
    HeaderPanel->setStyleSheet(
        QStringLiteral("#HeaderPanel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }")
            .arg(colours.Start.name(), colours.End.name()));
}

void TSwipeCardCustomForm::SetHeader(const QString& AHeader, const QString& AInfo)
{
    HeaderLabel->setText(AHeader);
    HeaderInfoLabel->setText(AInfo);
}

// ------------------------------------------------------------ the manager form

TSwipeCardManagerForm::TSwipeCardManagerForm(QWidget* AOwner) : TSwipeCardCustomForm(AOwner)
{
    setObjectName(QStringLiteral("SwipeCardManagerForm"));
    setWindowTitle(tr("Swipe Card Manager"));
    FitTitle(this);
    SetFormType(scftInformation);
    OwnerGroup = new QGroupBox(tr("Reservations:"), FormGroup);
    OwnerGroup->setObjectName(QStringLiteral("OwnerGroup"));
    auto* owners = new QVBoxLayout(OwnerGroup);
    DetailsData = new QStandardItemModel(this);
    DetailsGrid = new QTableView(OwnerGroup);
    DetailsGrid->setObjectName(QStringLiteral("DetailsGrid"));
    DetailsGrid->setModel(DetailsData);
    DetailsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DetailsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DetailsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DetailsGrid->verticalHeader()->hide();
    owners->addWidget(DetailsGrid, 1);
    // A link with its image.
    const auto linkRow = [&](QStyle::StandardPixmap APixmap, const QString& AText, const char* AName,
                             void (TSwipeCardManagerForm::*AAction)()) {
        auto* link = new TSwipeCardLinkLabel(style()->standardIcon(APixmap), AText, OwnerGroup);
        link->setObjectName(QString::fromLatin1(AName));
        connect(link, &TSwipeCardLinkLabel::clicked, this, AAction);
        owners->addWidget(link);
        return link;
    };
    LocateLabel = linkRow(QStyle::SP_FileDialogContentsView, tr("Locate card..."), "LocateLabel",
                          &TSwipeCardManagerForm::LocateCards);
    DeleteLabel = linkRow(QStyle::SP_TrashIcon, tr("Delete card(s)..."), "DeleteLabel",
                          &TSwipeCardManagerForm::DeleteCards);

    // The cards of the selected owner, kept hidden.
    CardGroup = new QGroupBox(FormGroup);
    CardGroup->setObjectName(QStringLiteral("CardGroup"));
    auto* cards = new QVBoxLayout(CardGroup);
    CardGrid = new QTableWidget(0, 8, CardGroup);
    CardGrid->setObjectName(QStringLiteral("CardGrid"));
    CardGrid->setHorizontalHeaderLabels(
        {tr("Date"), tr("Status"), tr("Name 1"), tr("Name 2"), tr("Type"), tr("Serial"), tr("Note"), tr("Employee")});
    cards->addWidget(CardGrid);
    auto* cardButtons = new QHBoxLayout;
    for (const QString& text : {tr("Add card"), tr("Add reservation..."), tr("&Append"), tr("&Delete")}) {
        auto* button = new QPushButton(text, CardGroup);
        button->setEnabled(false);
        cardButtons->addWidget(button);
    }
    cards->addLayout(cardButtons);
    CardGroup->setEnabled(false);
    CardGroup->hide();
    FormGroup->handle(1)->setEnabled(false);

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    OKButton->setEnabled(false);
    resize(302, 360);
    GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
}

TSwipeCardManagerForm::~TSwipeCardManagerForm()
{
    GetNotificationSMX()->Remove(this);
}

void TSwipeCardManagerForm::SetXX(TSwipeCardXX* AController)
{
    FController = AController;
    FManager = AController ? ManagerOf(*AController) : nullptr;
    BuildDetails();
    if (FManager) {
        FManager->RefreshData();
        SetHeader(FManager->Texts(sctManagerHeader), FManager->Texts(sctManagerHeaderInfo));
    }
    LoadDetails();
}

void TSwipeCardManagerForm::changeEvent(QEvent* AEvent)
{
    // The manager's texts are its own: read again in the new language.
    if (AEvent->type() == QEvent::LanguageChange && FManager) {
        DetailsData->setHeaderData(kKey1Column, Qt::Horizontal, FManager->Texts(sctPrimaryKey1));
        DetailsData->setHeaderData(kKey2Column, Qt::Horizontal, FManager->Texts(sctPrimaryKey2));
        for (int column : {kKey1Column, kKey2Column})
            DetailsGrid->setColumnWidth(column, std::max(DetailsGrid->horizontalHeader()->sectionSizeHint(column),
                                                         DetailsGrid->horizontalHeader()->defaultSectionSize()));
        SetHeader(FManager->Texts(sctManagerHeader), FManager->Texts(sctManagerHeaderInfo));
    }
    TSwipeCardCustomForm::changeEvent(AEvent);
}

void TSwipeCardManagerForm::BuildDetails()
{
    DetailsData->clear();
    DetailsData->setColumnCount(kFirstTypeColumn + kCardTypeCount);
    const QString key1 = FManager ? FManager->Texts(sctPrimaryKey1) : QString();
    const QString key2 = FManager ? FManager->Texts(sctPrimaryKey2) : QString();
    DetailsData->setHorizontalHeaderItem(kKey1Column, new QStandardItem(key1));
    DetailsData->setHorizontalHeaderItem(kKey2Column, new QStandardItem(key2));
    DetailsGrid->setColumnHidden(kKey1Column, key1.isEmpty());
    DetailsGrid->setColumnHidden(kKey2Column, key2.isEmpty());
    for (int type = 0; type < kCardTypeCount; ++type) {
        auto* item = new QStandardItem(QString::fromUtf8(CardTypeNames[type]));
        item->setData(QStringLiteral("CardType%1").arg(type), Qt::UserRole);
        DetailsData->setHorizontalHeaderItem(kFirstTypeColumn + type, item);
        DetailsGrid->setColumnHidden(kFirstTypeColumn + type, true);
    }
    // Each caption whole, also in a longer language.
    for (int column = 0; column < DetailsData->columnCount(); ++column)
        DetailsGrid->setColumnWidth(column, std::max(DetailsGrid->horizontalHeader()->sectionSizeHint(column),
                                                     DetailsGrid->horizontalHeader()->defaultSectionSize()));
}

void TSwipeCardManagerForm::LoadDetails()
{
    DetailsData->setRowCount(0);
    if (!FManager)
        return;
    for (const TCardXTabPrimaryKey& owner : FManager->AddedPrimaryKeys())
        CountCard(owner.PrimaryKey1, owner.PrimaryKey2, 0, ctUnknown);
    for (const TSwipeCardLink& link : FManager->Links())
        CountCard(link.Owner.PrimaryKey1, link.Owner.PrimaryKey2, 1, link.Type);
    if (DetailsData->rowCount() > 0)
        DetailsGrid->selectRow(0);
    UpdateButtons();
}

int TSwipeCardManagerForm::DetailsRow(int APrimaryKey1, int APrimaryKey2) const
{
    for (int row = 0; row < DetailsData->rowCount(); ++row)
        if (DetailsData->item(row, kKey1Column)->data(Qt::EditRole).toInt() == APrimaryKey1
            && DetailsData->item(row, kKey2Column)->data(Qt::EditRole).toInt() == APrimaryKey2)
            return row;
    return -1;
}

int TSwipeCardManagerForm::CardCount(int APrimaryKey1, int APrimaryKey2, TCardType AType) const
{
    const int row = DetailsRow(APrimaryKey1, FManager && FManager->MemberOf() == scmFolio ? -1 : APrimaryKey2);
    return row < 0 ? 0 : DetailsData->item(row, TypeColumn(AType))->data(Qt::EditRole).toInt();
}

void TSwipeCardManagerForm::CountCard(int APrimaryKey1, int APrimaryKey2, int ADelta, TCardType AType)
{
    if (FManager && FManager->MemberOf() == scmFolio)
        APrimaryKey2 = -1;
    int row = DetailsRow(APrimaryKey1, APrimaryKey2);
    if (row < 0) {
        row = DetailsData->rowCount();
        QList<QStandardItem*> items;
        for (int column = 0; column < DetailsData->columnCount(); ++column) {
            auto* item = new QStandardItem;
            item->setData(column == kKey1Column   ? APrimaryKey1
                          : column == kKey2Column ? APrimaryKey2
                                                  : 0,
                          Qt::EditRole);
            items << item;
        }
        DetailsData->appendRow(items);
    }
    if (ADelta != 0) {
        QStandardItem* count = DetailsData->item(row, TypeColumn(AType));
        count->setData(count->data(Qt::EditRole).toInt() + ADelta, Qt::EditRole);
        DetailsGrid->setColumnHidden(TypeColumn(AType), false);
    }
    UpdateButtons();
}

void TSwipeCardManagerForm::UpdateButtons()
{
    OKButton->setEnabled(FManager && FManager->Modified());
}

void TSwipeCardManagerForm::showEvent(QShowEvent* AEvent)
{
    UpdateButtons();
    TSwipeCardCustomForm::showEvent(AEvent);
}

void TSwipeCardManagerForm::keyPressEvent(QKeyEvent* AEvent)
{
    if ((AEvent->modifiers() & Qt::ControlModifier) && (AEvent->modifiers() & Qt::ShiftModifier))
        FDebug = true;
    TSwipeCardCustomForm::keyPressEvent(AEvent);
}

TCardType TSwipeCardManagerForm::CardTypeOfString(const QString& ACardString)
{
    const TCardTypeSet types = TCardTemplateFX::SuggestCardType(ACardString, -1);
    int count = 0;
    TCardType only = ctUnknown;
    for (int type = 0; type < kCardTypeCount; ++type)
        if (types.Contains(static_cast<TCardType>(type))) {
            ++count;
            only = static_cast<TCardType>(type);
        }
    if (count <= 1)
        return only;
    return TfrmCardTypeSelect::GetCardType(this, types);
}

void TSwipeCardManagerForm::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    if (!FCursor.Follow(ANotifyEvent)) {
        if (ANotifyEvent == ntCardReadError) {
            AStop = true;
            TDialog::MessageDLGCenter(this, tr("Error reading card! Please try again."), mtWarning, {mbOK});
        }
        return;
    }
    AStop = true;
    if (const auto* card = static_cast<const QString*>(ACustomData))
        CardReadDone(*card);
}

void TSwipeCardManagerForm::Error(const QString& AText)
{
    TDialog::MessageDLGCenter(this, AText, mtError, {mbOK});
}

void TSwipeCardManagerForm::CardReadDone(const QString& ACardString)
{
    if (FDebug) {
        FDebug = false;
        TDialog::MessageDLGCenter(this, ACardString, mtInformation, {mbOK});
        return;
    }
    if (!FManager) {
        Error(tr("Cannot append card."));
        return;
    }
    const TCardType type = CardTypeOfString(ACardString);
    const QModelIndex current = DetailsGrid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    if (row < DetailsData->rowCount()) {
        FManager->SetPrimaryKey(pkFirst, DetailsData->item(row, kKey1Column)->data(Qt::EditRole).toInt());
        if (FManager->MemberOf() == scmReservation)
            FManager->SetPrimaryKey(pkSecond, DetailsData->item(row, kKey2Column)->data(Qt::EditRole).toInt());
    }
    FManager->CardType = type;
    FManager->CardString = ACardString;
    try {
        switch (FFormState) {
        case fsNormal:
            if (!FManager->HasPrimaryKeys())
                Error(tr("Cannot append card."));
            else
                AppendCard(type);
            break;
        case fsDeleting:
            DeleteCard(ACardString, type);
            break;
        case fsLocating: {
            int key1 = -1;
            int key2 = -1;
            FManager->FindByCardString(ACardString, key1, key2);
            if (FLocateForm)
                FLocateForm->Inform(key1, key2, ACardString);
            break;
        }
        }
    } catch (const std::exception& e) {
        // Not the card's fault: the database refused. Nothing was written.
        Log().Add(letError, QStringLiteral("TSwipeCardManagerForm.CardReadDone"), QString::fromUtf8(e.what()));
        Error(QString::fromUtf8(e.what()));
    }
}

void TSwipeCardManagerForm::AppendCard(TCardType AType)
{
    TSwipeCardStatus status = scsSuccess;
    {
        TXStateGuard unit(QStringLiteral("SwipeCardAppend"));
        status = FManager->Append(unit.State(), false);
        if (status == scsSuccess)
            unit.Commit();
    }
    switch (status) {
    case scsSuccess:
        CountCard(FManager->GetPrimaryKey(pkFirst), FManager->GetPrimaryKey(pkSecond), 1, AType);
        break;
    case scsException:
        Error(tr("Unknown error."));
        break;
    case scsUsed:
        Error(tr("Card in use."));
        break;
    case scsReuse:
        Error(tr("Reuse of old cards not allowed."));
        break;
    case scsUnknownType:
        Error(tr("Unregistered card type!"));
        break;
    }
}

void TSwipeCardManagerForm::DeleteCard(const QString& ACardString, TCardType AType)
{
    // The located link closed; its owner's count goes down.
    const auto removeCurrent = [&] {
        const int key1 = FManager->GetPrimaryKey(pkFirst);
        const int key2 = FManager->GetPrimaryKey(pkSecond);
        const TCardType linked = FManager->CardType;
        {
            TXStateGuard unit(QStringLiteral("SwipeCardDelete"));
            FManager->Delete(unit.State());
            unit.Commit();
        }
        CountCard(key1, key2, -1, linked);
    };
    if (FManager->Locate()) {
        removeCurrent();
        return;
    }
    int key1 = -1;
    int key2 = -1;
    if (!FManager->FindByCardString(ACardString, key1, key2)) {
        Error(tr("Card not found."));
        return;
    }
    if (TDialog::MessageDLGCenter(this, tr("Card not loaded but found in the database. Reload and remove card?"),
                                  mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    FManager->AddPrimaryKey(key1, key2, -1);
    FManager->RefreshData();
    LoadDetails();
    FManager->SetPrimaryKey(pkFirst, key1);
    FManager->SetPrimaryKey(pkSecond, key2);
    FManager->CardType = AType;
    FManager->CardString = ACardString;
    if (!FManager->Locate())
        throw EOrvantaException(QString(), QString(),
                                tr("Unexpected error when trying to delete a card re-loaded from the database."));
    removeCurrent();
}

void TSwipeCardManagerForm::DeleteCards()
{
    FFormState = fsDeleting;
    TDialog::MessageDLGCenter(this, tr("Swipe the cards you want to delete. Press OK when your are done"),
                              mtInformation, {mbOK});
    FFormState = fsNormal;
}

void TSwipeCardManagerForm::LocateCards()
{
    if (!FManager)
        return;
    TSwipeCardLocateForm locate(this);
    locate.SetSwipeCard(FManager.get());
    FLocateForm = &locate;
    FFormState = fsLocating;
    locate.exec();
    FFormState = fsNormal;
    FLocateForm = nullptr;
    if (locate.IsChanged()) {
        FManager->RefreshData();
        LoadDetails();
    }
}

// ------------------------------------------------------------ the card locater

TSwipeCardLocateForm::TSwipeCardLocateForm(QWidget* AOwner) : TSwipeCardCustomForm(AOwner)
{
    setObjectName(QStringLiteral("SwipeCardLocateForm"));
    setWindowTitle(tr("Card locater"));
    FitTitle(this);
    SetFormType(scftInformation);
    SetHeader(tr("Locate cards"), tr("Locate a card by swiping it in the reader."));
    auto* body = new QWidget(FormGroup);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(new QLabel(tr("Belongs to"), body));
    auto* found = new QHBoxLayout;
    BelongsToEdit = new QLineEdit(body);
    BelongsToEdit->setObjectName(QStringLiteral("BelongsToEdit"));
    BelongsToEdit->setReadOnly(true);
    AddButton = new QPushButton(tr("Add"), body);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    found->addWidget(BelongsToEdit, 1);
    found->addWidget(AddButton);
    layout->addLayout(found);
    layout->addWidget(new QLabel(tr("Added"), body));
    AddedList = new QListWidget(body);
    AddedList->setObjectName(QStringLiteral("AddedList"));
    layout->addWidget(AddedList, 1);
    RemoveButton = new QPushButton(tr("Remove"), body);
    RemoveButton->setObjectName(QStringLiteral("RemoveButton"));
    layout->addWidget(RemoveButton, 0, Qt::AlignRight);
    connect(AddButton, &QPushButton::clicked, this, &TSwipeCardLocateForm::Add);
    connect(RemoveButton, &QPushButton::clicked, this, &TSwipeCardLocateForm::Remove);
    connect(OKButton, &QPushButton::clicked, this, &TSwipeCardLocateForm::Confirm);
    resize(302, 320);
    UpdateButtons();
}

void TSwipeCardLocateForm::SetSwipeCard(TSwipeCardMX* AManager)
{
    FManager = AManager;
    if (AManager)
        SetHeader(AManager->Texts(sctLocateHeader), AManager->Texts(sctLocateHeaderInfo));
}

void TSwipeCardLocateForm::Inform(int APrimaryKey1, int APrimaryKey2, const QString&)
{
    FShown = APrimaryKey1 >= 0;
    FShownOwner = {APrimaryKey1, APrimaryKey2};
    if (!FShown)
        BelongsToEdit->setText(tr("Card not found."));
    else if (APrimaryKey2 < 0)
        BelongsToEdit->setText(QString::number(APrimaryKey1));
    else
        BelongsToEdit->setText(QString::asprintf("%d/%d", APrimaryKey1, APrimaryKey2));
    UpdateButtons();
}

void TSwipeCardLocateForm::Add()
{
    if (!FShown)
        return;
    FAdded << FShownOwner;
    AddedList->addItem(BelongsToEdit->text());
    FShown = false;
    BelongsToEdit->clear();
    UpdateButtons();
}

void TSwipeCardLocateForm::Remove()
{
    const int row = AddedList->currentRow();
    if (row < 0 || row >= FAdded.size())
        return;
    FAdded.removeAt(row);
    delete AddedList->takeItem(row);
    UpdateButtons();
}

void TSwipeCardLocateForm::UpdateButtons()
{
    AddButton->setEnabled(FShown);
    OKButton->setEnabled(!FAdded.isEmpty());
    RemoveButton->setEnabled(!FAdded.isEmpty());
}

void TSwipeCardLocateForm::Confirm()
{
    if (FManager)
        for (const QPair<int, int>& owner : FAdded)
            FManager->AddPrimaryKey(owner.first, owner.second, -1);
    FIsChanged = !FAdded.isEmpty();
    accept();
}

// ------------------------------------------------------------ the card type chooser

TfrmCardTypeSelect::TfrmCardTypeSelect(QWidget* AOwner, TCardTypeSet APossibleCardTypes)
    : QDialog(AOwner), FPossible(APossibleCardTypes)
{
    setObjectName(QStringLiteral("frmCardTypeSelect"));
    setWindowTitle(tr("Select Cardtype"));
    auto* layout = new QVBoxLayout(this);
    TitleLabel = new QLabel(APossibleCardTypes.IsEmpty() ? tr(" Unknown Cardtype") : tr("Multiple possible cards"),
                            this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    QFont bold = TitleLabel->font();
    bold.setBold(true);
    TitleLabel->setFont(bold);
    layout->addWidget(TitleLabel);
    layout->addWidget(new QLabel(tr("Please select a card type:"), this));
    CardTypes = new QComboBox(this);
    CardTypes->setObjectName(QStringLiteral("CardTypes"));
    for (const auto& [type, name] : TCardTypeFX::EnabledTypes())
        if (FPossible.IsEmpty() || FPossible.Contains(type))
            CardTypes->addItem(name, int(type));
    CardTypes->setCurrentIndex(CardTypes->count() > 0 ? 0 : -1);
    layout->addWidget(CardTypes);
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    layout->addWidget(OKButton, 0, Qt::AlignRight);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Room for the title in every language.
    FitTitle(this);
}

TCardType TfrmCardTypeSelect::SelectedCardType() const
{
    return CardTypes->currentIndex() < 0 ? ctUnknown : static_cast<TCardType>(CardTypes->currentData().toInt());
}

TCardType TfrmCardTypeSelect::GetCardType(QWidget* AOwner)
{
    return GetCardType(AOwner, {});
}

TCardType TfrmCardTypeSelect::GetCardType(QWidget* AOwner, TCardTypeSet APossibleCardTypes)
{
    TfrmCardTypeSelect chooser(AOwner, APossibleCardTypes);
    chooser.exec();
    return chooser.SelectedCardType();
}

// ------------------------------------------------------------ the entries

void ShowSwipeCardManager(QWidget* AParent, TSwipeCardXX& AController)
{
    TSwipeCardManagerForm form(AParent);
    form.SetXX(&AController);
    form.exec();
}

bool ShowSwipeCards(QObject* AOwner, const QList<QPair<int, int>>& APersons, bool AAllowCardReuse)
{
    TSwipeCardXX controller(scmReservation);
    for (const QPair<int, int>& person : APersons)
        controller.AddKey({person.first, person.second, 0});
    controller.AllowCardReuse = AAllowCardReuse;
    auto* parent = qobject_cast<QWidget*>(AOwner);
    ShowSwipeCardManager(parent ? parent : QApplication::activeWindow(), controller);
    return true;
}

} // namespace vendrix
