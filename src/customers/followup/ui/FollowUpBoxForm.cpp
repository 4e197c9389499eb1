#include "customers/followup/ui/FollowUpBoxForm.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/Dialog.h"
#include "core/ModuleRecords.h"
#include "core/platform/ModuleComCL.h"
#include "core/ui/FormRegistry.h"
#include "customers/notes/NoteWindow.h"
#include "customers/followup/FollowUpPicturesFX.h"
#include "customers/followup/ui/ImageViewForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace vendrix {

namespace {

QPushButton* Button(QWidget* AParent, const QString& AName, const QString& ACaption)
{
    auto* button = new QPushButton(ACaption, AParent);
    button->setObjectName(AName);
    button->setAutoDefault(false);
    return button;
}

QListWidget* List(QWidget* AParent, const QString& AName)
{
    auto* list = new QListWidget(AParent);
    list->setObjectName(AName);
    return list;
}

// A list with its "All" and "None" buttons under it.
QWidget* ListWithButtons(QWidget* AParent, QListWidget* AList, const QString& AName, std::function<void()> AAll,
                         std::function<void()> ANone)
{
    auto* box = new QWidget(AParent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(AList);
    auto* buttons = new QHBoxLayout;
    QPushButton* all = Button(box, AName + QStringLiteral("All"), TFollowUpBoxDBX::tr("All"));
    QPushButton* none = Button(box, AName + QStringLiteral("None"), TFollowUpBoxDBX::tr("None"));
    QObject::connect(all, &QPushButton::clicked, box, std::move(AAll));
    QObject::connect(none, &QPushButton::clicked, box, std::move(ANone));
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addStretch();
    layout->addLayout(buttons);
    return box;
}

QList<TFollowUpBoxDBX*>& OpenForms()
{
    static QList<TFollowUpBoxDBX*> forms;
    return forms;
}

} // namespace

TFollowUpBoxDBX::TFollowUpBoxDBX(QWidget* AOwner, TDbState* AState)
    : TFormOrvanta(AOwner), FXX(std::make_unique<TFollowUpBoxXX>(AState))
{
    OpenForms() << this;
    setObjectName(QStringLiteral("FollowUpBoxDBX"));
    setWindowTitle(tr("Task"));
    resize(640, FXX->View().CategoryPanel ? 640 : 540);
    ChoosePhotoFile = [](QWidget* AParent) {
        return QFileDialog::getOpenFileName(AParent, tr("Select Photo"), QString(), QStringLiteral("jpeg (*.jpg)"));
    };
    auto* layout = new QVBoxLayout(this);

    auto* caption = new QHBoxLayout;
    pnlCaption = new QLabel(this);
    pnlCaption->setObjectName(QStringLiteral("pnlCaption"));
    pnlCaption->setProperty(ModuleColorProperty, true);
    StatePanel = new QLabel(this);
    StatePanel->setObjectName(QStringLiteral("StatePanel"));
    StatePanel->setAlignment(Qt::AlignCenter);
    StatePanel->setMinimumWidth(90);
    caption->addWidget(pnlCaption, 1);
    caption->addWidget(StatePanel);
    layout->addLayout(caption);

    auto* fields = new QGridLayout;
    DateDataField = new QDateEdit(this);
    DateDataField->setObjectName(QStringLiteral("DateDataField"));
    DateDataField->setCalendarPopup(true);
    TypeDataField = new QComboBox(this);
    TypeDataField->setObjectName(QStringLiteral("TypeDataField"));
    PriorityDataField = new QComboBox(this);
    PriorityDataField->setObjectName(QStringLiteral("PriorityDataField"));
    for (int p = 0; p <= fupNone; ++p)
        PriorityDataField->addItem(FollowUpPriorityText(p), p);
    fields->addWidget(new QLabel(tr("Date"), this), 0, 0);
    fields->addWidget(DateDataField, 0, 1);
    fields->addWidget(new QLabel(tr("Type"), this), 0, 2);
    fields->addWidget(TypeDataField, 0, 3);
    fields->addWidget(new QLabel(tr("Priority"), this), 0, 4);
    fields->addWidget(PriorityDataField, 0, 5);
    layout->addLayout(fields);

    NamePanel = new QWidget(this);
    NamePanel->setObjectName(QStringLiteral("NamePanel"));
    auto* names = new QGridLayout(NamePanel);
    names->setContentsMargins(0, 0, 0, 0);
    rbShowGuestName = new QRadioButton(tr("Guestname"), NamePanel);
    rbShowGuestName->setObjectName(QStringLiteral("rbShowGuestName"));
    rbShowCompanyName = new QRadioButton(tr("Companyname"), NamePanel);
    rbShowCompanyName->setObjectName(QStringLiteral("rbShowCompanyName"));
    rbShowAgencyName = new QRadioButton(tr("Agencyname"), NamePanel);
    rbShowAgencyName->setObjectName(QStringLiteral("rbShowAgencyName"));
    rbShowAgentName = new QRadioButton(tr("Agentname"), NamePanel);
    rbShowAgentName->setObjectName(QStringLiteral("rbShowAgentName"));
    names->addWidget(rbShowGuestName, 0, 0);
    names->addWidget(rbShowCompanyName, 0, 1);
    names->addWidget(rbShowAgencyName, 0, 2);
    names->addWidget(rbShowAgentName, 0, 3);
    ShownName = new QLineEdit(NamePanel);
    ShownName->setObjectName(QStringLiteral("ShownName"));
    ShownName->setReadOnly(true);
    ShownPhone = new QLineEdit(NamePanel);
    ShownPhone->setObjectName(QStringLiteral("ShownPhone"));
    ShownPhone->setReadOnly(true);
    names->addWidget(ShownName, 1, 0, 1, 2);
    names->addWidget(ShownPhone, 1, 2, 1, 2);
    ReferencePanel = new QWidget(NamePanel);
    auto* reference = new QHBoxLayout(ReferencePanel);
    reference->setContentsMargins(0, 0, 0, 0);
    reference->addWidget(new QLabel(tr("Reference number:"), ReferencePanel));
    ReferenceValue = new QLabel(ReferencePanel);
    ReferenceValue->setObjectName(QStringLiteral("ReferenceValue"));
    reference->addWidget(ReferenceValue, 1);
    names->addWidget(ReferencePanel, 2, 0, 1, 2);
    DepositPanel = new QWidget(NamePanel);
    DepositPanel->setObjectName(QStringLiteral("DepositPanel"));
    auto* deposit = new QHBoxLayout(DepositPanel);
    deposit->setContentsMargins(0, 0, 0, 0);
    deposit->addWidget(new QLabel(tr("Deposit"), DepositPanel));
    CurrencyEdit1 = new QLineEdit(DepositPanel);
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setAlignment(Qt::AlignRight);
    Currency = new QLineEdit(DepositPanel);
    Currency->setObjectName(QStringLiteral("Currency"));
    Currency->setMaximumWidth(60);
    Currency->setReadOnly(true);
    deposit->addWidget(CurrencyEdit1);
    deposit->addWidget(Currency);
    names->addWidget(DepositPanel, 2, 2, 1, 2);
    layout->addWidget(NamePanel);

    auto* middle = new QHBoxLayout;
    ListTabs = new QTabWidget(this);
    ListTabs->setObjectName(QStringLiteral("ListTabs"));
    UserDataList = List(this, QStringLiteral("UserDataList"));
    DepartmentDataList = List(this, QStringLiteral("DepartmentDataList"));
    clbGroups = List(this, QStringLiteral("clbGroups"));
    TFollowUpBoxXX& xx = *FXX;
    ListTabs->addTab(
        ListWithButtons(
            this, UserDataList, QStringLiteral("bbUsers"), [&xx] { xx.UsersAll(); }, [&xx] { xx.UsersNone(); }),
        tr("Users"));
    ListTabs->addTab(ListWithButtons(
                         this, DepartmentDataList, QStringLiteral("bbDepartments"), [&xx] { xx.DepartmentsAll(); },
                         [&xx] { xx.DepartmentsNone(); }),
                     tr("Departments"));
    ListTabs->addTab(ListWithButtons(
                         this, clbGroups, QStringLiteral("BitBtnGroups"), [&xx] { xx.StaffGroupsAll(); },
                         [&xx] { xx.StaffGroupsNone(); }),
                     tr("Groups"));
    middle->addWidget(ListTabs, 1);
    CategoryPanel = new QWidget(this);
    CategoryPanel->setObjectName(QStringLiteral("CategoryPanel"));
    auto* categories = new QHBoxLayout(CategoryPanel);
    categories->setContentsMargins(0, 0, 0, 0);
    cxlbCategoryGroups = List(CategoryPanel, QStringLiteral("cxlbCategoryGroups"));
    cxlbCategory = List(CategoryPanel, QStringLiteral("cxlbCategory"));
    categories->addWidget(ListWithButtons(
        CategoryPanel, cxlbCategoryGroups, QStringLiteral("btnCategoryGroup"), [&xx] { xx.CategoryGroupsAll(); },
        [&xx] { xx.CategoryGroupsNone(); }));
    categories->addWidget(ListWithButtons(
        CategoryPanel, cxlbCategory, QStringLiteral("btnCategory"), [&xx] { xx.CategoriesAll(); },
        [&xx] { xx.CategoriesNone(); }));
    middle->addWidget(CategoryPanel, 1);
    layout->addLayout(middle, 1);

    auto* options = new QHBoxLayout;
    cbDeviation = new QCheckBox(tr("Deviation"), this);
    cbDeviation->setObjectName(QStringLiteral("cbDeviation"));
    lblRoom = new QLabel(tr("Room"), this);
    cxcbRoomNumber = new QComboBox(this);
    cxcbRoomNumber->setObjectName(QStringLiteral("cxcbRoomNumber"));
    options->addWidget(cbDeviation);
    options->addStretch();
    options->addWidget(lblRoom);
    options->addWidget(cxcbRoomNumber);
    layout->addLayout(options);

    auto* notesLabel = new QLabel(tr("  Notes:"), this);
    notesLabel->setObjectName(QStringLiteral("lblNotes"));
    notesLabel->setProperty(ModuleColorProperty, true);
    layout->addWidget(notesLabel);
    auto* notes = new QHBoxLayout;
    NoteDataField = new QPlainTextEdit(this);
    NoteDataField->setObjectName(QStringLiteral("NoteDataField"));
    NoteDataField->installEventFilter(this);
    notes->addWidget(NoteDataField, 1);
    auto* noteButtons = new QVBoxLayout;
    btnTimeStamp = Button(this, QStringLiteral("btnTimeStamp"), tr("T"));
    btnTimeStamp->setToolTip(tr("Add timestamp"));
    btnName = Button(this, QStringLiteral("btnName"), tr("N"));
    btnName->setToolTip(tr("Add name"));
    btnCategory = Button(this, QStringLiteral("btnCategory"), tr("Cat."));
    bbEnlargeNote = Button(this, QStringLiteral("bbEnlargeNote"), QStringLiteral("..."));
    bbEnlargeNote->setToolTip(tr("Enlarge"));
    bbtnShowPicture = Button(this, QStringLiteral("bbtnShowPicture"), tr("Show Photo"));
    bbtnAddPicture = Button(this, QStringLiteral("bbtnAddPicture"), tr("Add Photo"));
    bbtnDeletePicture = Button(this, QStringLiteral("bbtnDeletePicture"), tr("Delete Photo"));
    for (QPushButton* button :
         {btnTimeStamp, btnName, btnCategory, bbEnlargeNote, bbtnShowPicture, bbtnAddPicture, bbtnDeletePicture})
        noteButtons->addWidget(button);
    noteButtons->addStretch();
    notes->addLayout(noteButtons);
    layout->addLayout(notes, 1);

    auto* bottom = new QHBoxLayout;
    bbReservation = Button(this, QStringLiteral("bbReservation"), tr("Open reservation"));
    DoneButton = Button(this, QStringLiteral("DoneButton"), tr("Done"));
    SaveButton = Button(this, QStringLiteral("SaveButton"), tr("Save/Close"));
    CancelButton = Button(this, QStringLiteral("CancelButton"), tr("&Close"));
    bottom->addWidget(bbReservation);
    bottom->addStretch();
    bottom->addWidget(DoneButton);
    bottom->addWidget(SaveButton);
    bottom->addWidget(CancelButton);
    layout->addLayout(bottom);

    connect(SaveButton, &QPushButton::clicked, this, &TFollowUpBoxDBX::SaveClick);
    connect(DoneButton, &QPushButton::clicked, this, &TFollowUpBoxDBX::DoneClick);
    connect(CancelButton, &QPushButton::clicked, this, &TFollowUpBoxDBX::CancelButtonClick);
    connect(bbReservation, &QPushButton::clicked, this, &TFollowUpBoxDBX::bbReservationClick);
    connect(btnCategory, &QPushButton::clicked, this, &TFollowUpBoxDBX::btnCategoryClick);
    connect(btnTimeStamp, &QPushButton::clicked, this, &TFollowUpBoxDBX::btnTimeStampClick);
    connect(btnName, &QPushButton::clicked, this, &TFollowUpBoxDBX::btnNameClick);
    connect(bbEnlargeNote, &QPushButton::clicked, this, &TFollowUpBoxDBX::bbEnlargeNoteClick);
    connect(bbtnAddPicture, &QPushButton::clicked, this, &TFollowUpBoxDBX::bbtnAddPictureClick);
    connect(bbtnShowPicture, &QPushButton::clicked, this, &TFollowUpBoxDBX::bbtnShowPictureClick);
    connect(bbtnDeletePicture, &QPushButton::clicked, this, &TFollowUpBoxDBX::bbtnDeletePictureClick);
    connect(DateDataField, &QDateEdit::dateChanged, this, [this](const QDate& ADate) {
        if (!FRefreshing)
            FXX->EditDate(ADate);
    });
    connect(TypeDataField, &QComboBox::activated, this,
            [this](int AIndex) { FXX->EditType(static_cast<TFollowUpType>(TypeDataField->itemData(AIndex).toInt())); });
    connect(PriorityDataField, &QComboBox::activated, this,
            [this](int AIndex) { FXX->EditPriority(PriorityDataField->itemData(AIndex).toInt()); });
    connect(NoteDataField, &QPlainTextEdit::textChanged, this, [this] {
        if (!FRefreshing)
            FXX->EditNote(NoteDataField->toPlainText());
    });
    int shown = 1;
    for (QRadioButton* radio : {rbShowGuestName, rbShowCompanyName, rbShowAgencyName, rbShowAgentName}) {
        connect(radio, &QRadioButton::clicked, this, [this, shown] { FXX->EditShownName(shown); });
        ++shown;
    }
    connect(cbDeviation, &QCheckBox::clicked, this, [this](bool AValue) { FXX->EditDeviation(AValue); });
    connect(cxcbRoomNumber, &QComboBox::activated, this, [this](int AIndex) {
        if (AIndex == 0)
            FXX->CheckRoom(-1, false);
        else
            FXX->CheckRoom(AIndex - 1, true);
    });
    const auto checks = [this](QListWidget* AList, std::function<void(int, bool)> ACheck) {
        connect(AList, &QListWidget::itemChanged, this, [this, AList, ACheck](QListWidgetItem* AItem) {
            if (!FRefreshing)
                ACheck(AList->row(AItem), AItem->checkState() == Qt::Checked);
        });
    };
    checks(UserDataList, [&xx](int i, bool c) { xx.CheckUser(i, c); });
    checks(DepartmentDataList, [&xx](int i, bool c) { xx.CheckDepartment(i, c); });
    checks(clbGroups, [&xx](int i, bool c) { xx.CheckStaffGroup(i, c); });
    checks(cxlbCategoryGroups, [&xx](int i, bool c) { xx.CheckCategoryGroup(i, c); });
    checks(cxlbCategory, [&xx](int i, bool c) { xx.CheckCategory(i, c); });
    connect(CurrencyEdit1, &QLineEdit::editingFinished, this, [this] {
        if (const auto amount = TCurrency::FromString(CurrencyEdit1->text().trimmed().replace(',', '.')))
            if (*amount != FXX->ShownAmount())
                FXX->EditAmount(*amount);
        FXX->AmountExit();
    });
    CurrencyEdit1->installEventFilter(this);
    FXX->OnChanged = [this] { Refresh(); };
    FXX->OnBringToFront = [this] {
        show();
        raise();
        activateWindow();
    };
    ApplyModuleColors();
    Refresh();
}

TFollowUpBoxDBX::~TFollowUpBoxDBX()
{
    OpenForms().removeAll(this);
    FXX->OnChanged = nullptr;
    FXX->Close();
}

TFollowUpBoxDBX* TFollowUpBoxDBX::FindFollowUpBox(int AFollowUPNumber)
{
    for (TFollowUpBoxDBX* form : OpenForms())
        if (AFollowUPNumber > 0 && form->FXX->FollowUPNumber() == AFollowUPNumber)
            return form;
    return nullptr;
}

bool TFollowUpBoxDBX::SetFollowUPNumber(int ANumber)
{
    return FXX->SetFollowUPNumber(ANumber);
}

void TFollowUpBoxDBX::SetFollowUpBoxStyle(TFollowUpBoxStyles AStyle)
{
    FXX->SetFollowUpBoxStyle(AStyle);
}

void TFollowUpBoxDBX::FillList(QListWidget* AList, const TFollowUpBoxChecks& AItems)
{
    if (AList->count() != int(AItems.size())) {
        AList->clear();
        for (const TFollowUpBoxCheck& item : AItems) {
            auto* row = new QListWidgetItem(item.Text, AList);
            row->setData(Qt::UserRole, item.Id);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        }
    }
    for (int i = 0; i < AList->count(); ++i)
        AList->item(i)->setCheckState(AItems[std::size_t(i)].Checked ? Qt::Checked : Qt::Unchecked);
}

void TFollowUpBoxDBX::Refresh()
{
    FRefreshing = true;
    const TFollowUpBoxView& view = FXX->View();
    pnlCaption->setText(view.Caption);
    setWindowTitle(view.WindowTitle);
    StatePanel->setText(view.StateText);
    QPalette palette = StatePanel->palette();
    palette.setColor(QPalette::WindowText, view.StateGreen ? QColor(0, 0x80, 0) : QColor(0xFF, 0, 0));
    StatePanel->setPalette(palette);
    DateDataField->setDate(FXX->Date());
    TypeDataField->clear();
    for (TFollowUpType type : FXX->TypeItems())
        TypeDataField->addItem(FollowUpTypeText(type), int(type));
    TypeDataField->setCurrentIndex(TypeDataField->findData(int(FXX->Type())));
    PriorityDataField->setCurrentIndex(PriorityDataField->findData(FXX->Priority()));
    if (NoteDataField->toPlainText() != FXX->Note())
        NoteDataField->setPlainText(FXX->Note());
    const QList<QRadioButton*> radios = {rbShowGuestName, rbShowCompanyName, rbShowAgencyName, rbShowAgentName};
    radios.value(FXX->ShownName() - 1, rbShowGuestName)->setChecked(true);
    NamePanel->setVisible(view.NamePanel && !view.MultiChange ? true : view.NamePanel);
    rbShowGuestName->setVisible(view.NameChoice);
    for (QRadioButton* radio : {rbShowCompanyName, rbShowAgencyName, rbShowAgentName})
        radio->setVisible(view.OtherNames);
    ShownName->setVisible(view.NameEdits && !view.MultiChange);
    ShownPhone->setVisible(view.NameEdits && !view.MultiChange);
    ReferencePanel->setVisible(view.ReferencePanel);
    ReferenceValue->setText(view.ReferenceText);
    DepositPanel->setVisible(view.DepositFields);
    if (!CurrencyEdit1->hasFocus())
        CurrencyEdit1->setText(QLocale::c().toString(FXX->ShownAmount().ToDouble(), 'f', view.AmountDecimals));
    CurrencyEdit1->setReadOnly(view.AmountReadOnly || view.Locked);
    Currency->setEnabled(view.CurrencyEnabled && !view.Locked);
    FillList(UserDataList, FXX->Users());
    FillList(DepartmentDataList, FXX->Departments());
    FillList(clbGroups, FXX->StaffGroups());
    FillList(cxlbCategoryGroups, FXX->CategoryGroups());
    FillList(cxlbCategory, FXX->Categories());
    CategoryPanel->setVisible(view.CategoryPanel);
    btnCategory->setVisible(view.CategoryPanel
                            && TFormRegistry::ClassNames().contains(QStringLiteral("TfrmCategorySetup")));
    cbDeviation->setChecked(FXX->Deviation());
    if (cxcbRoomNumber->count() != int(FXX->Rooms().size()) + 1) {
        cxcbRoomNumber->clear();
        cxcbRoomNumber->addItem(QString(), 0);
        for (const TFollowUpBoxCheck& room : FXX->Rooms())
            cxcbRoomNumber->addItem(room.Text, room.Id);
    }
    int room = 0;
    for (std::size_t i = 0; i < FXX->Rooms().size(); ++i)
        if (FXX->Rooms()[i].Checked)
            room = int(i) + 1;
    cxcbRoomNumber->setCurrentIndex(room);
    const bool rooms = !FXX->Rooms().empty();
    cxcbRoomNumber->setVisible(rooms);
    lblRoom->setVisible(rooms);
    const bool editable = !view.Locked;
    for (QWidget* widget : std::initializer_list<QWidget*>{DateDataField, PriorityDataField, ListTabs, CategoryPanel,
                                                           cxcbRoomNumber, cbDeviation, rbShowGuestName,
                                                           rbShowCompanyName, rbShowAgencyName, rbShowAgentName})
        widget->setEnabled(editable);
    TypeDataField->setEnabled(editable && view.TypeEnabled);
    TypeDataField->setVisible(!view.MultiChange);
    NoteDataField->setReadOnly(!editable);
    bbReservation->setVisible(view.OpenReservationVisible && !view.MultiChange);
    bbReservation->setEnabled(view.OpenReservationEnabled);
    DoneButton->setVisible(view.DoneVisible);
    DoneButton->setEnabled(view.DoneEnabled);
    SaveButton->setEnabled(view.SaveEnabled);
    const bool numbered = FXX->FollowUPNumber() > 0;
    bbtnAddPicture->setEnabled(numbered && editable && !view.HeldElsewhere);
    bbtnShowPicture->setEnabled(FXX->ImageId() > 0);
    bbtnDeletePicture->setEnabled(FXX->ImageId() > 0 && editable && !view.HeldElsewhere);
    FRefreshing = false;
}

bool TFollowUpBoxDBX::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == NoteDataField && (AEvent->type() == QEvent::FocusIn || AEvent->type() == QEvent::FocusOut)) {
        if (TKeyboardReader* reader = TKeyboardReader::Instance()) {
            const bool in = AEvent->type() == QEvent::FocusIn;
            reader->SetOnOff(!in, in ? QStringLiteral("TFollowUpBoxDBX.NoteDataFieldEnter")
                                     : QStringLiteral("TFollowUpBoxDBX.NoteDataFieldExit"));
        }
    }
    if (AWatched == CurrencyEdit1 && AEvent->type() == QEvent::FocusIn)
        FXX->AmountEnter();
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

void TFollowUpBoxDBX::Close(int AResult)
{
    SetModalResult(AResult);
    if (!IsModal())
        close();
}

void TFollowUpBoxDBX::SaveClick()
{
    if (DepositPanel->isVisible())
        emit CurrencyEdit1->editingFinished();
    if (FXX->Save())
        Close(mrOk);
}

void TFollowUpBoxDBX::DoneClick()
{
    FXX->Done();
}

void TFollowUpBoxDBX::CancelButtonClick()
{
    Close(mrCancel);
}

void TFollowUpBoxDBX::closeEvent(QCloseEvent* AEvent)
{
    FXX->Close();
    TFormOrvanta::closeEvent(AEvent);
}

void TFollowUpBoxDBX::bbReservationClick()
{
    if (FXX->ReferenceNumber() < 1)
        return;
    TModuleComCL::OpenOtherModule(caOpenReservation, FXX->ReferenceNumber(), FXX->GuestNumber(), 0, QString(),
                                  QString(), QDateTime(), ppReception, QCoreApplication::applicationFilePath(), this,
                                  window(), QDateTime());
}

void TFollowUpBoxDBX::btnCategoryClick()
{
    static const QString kName = QStringLiteral("TfrmCategorySetup");
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->property("VendrixFollowUpCategories").toBool() && widget->isVisible()) {
            widget->raise();
            widget->activateWindow();
            return;
        }
    if (QWidget* form = TFormRegistry::Create(kName, nullptr)) {
        form->setProperty("VendrixFollowUpCategories", true);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->setWindowFlag(Qt::Window);
        form->show();
    }
}

void TFollowUpBoxDBX::btnTimeStampClick()
{
    FXX->AddTimeStamp(NoteDataField->textCursor().blockNumber());
    NoteDataField->setFocus();
}

void TFollowUpBoxDBX::btnNameClick()
{
    FXX->AddName(NoteDataField->textCursor().blockNumber());
    NoteDataField->setFocus();
}

void TFollowUpBoxDBX::bbEnlargeNoteClick()
{
    TNoteWindowCall call;
    call.Owner = this;
    call.Caption = tr("Text");
    call.Text = FXX->Note();
    if (TNoteWindows::Window.Get() && TNoteWindows::Window.Get()(call) && call.Text != FXX->Note())
        FXX->EditNote(call.Text);
}

void TFollowUpBoxDBX::bbtnAddPictureClick()
{
    if (FXX->FollowUPNumber() < 1)
        return;
    if (FXX->ImageId() > 0
        && TDialog::MessageDLGCenter(this, tr("Do you want to replace existing Photo?"), mtConfirmation, {mbYes, mbNo})
               != mrYes)
        return;
    const QString caption = windowTitle();
    setWindowTitle(tr("Select Photo"));
    const QString file = ChoosePhotoFile ? ChoosePhotoFile(this) : QString();
    setWindowTitle(caption);
    if (file.isEmpty())
        return;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        TDialog::MessageDLGCenter(this, input.errorString(), mtError, {mbOK});
        return;
    }
    FXX->SetImageId(TFollowUpPictures::StoreFromBox(FXX->FollowUPNumber(), input.readAll()));
    Refresh();
}

void TFollowUpBoxDBX::bbtnShowPictureClick()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<TFrmImageView*>(widget); viewer && viewer->isVisible()) {
            viewer->showNormal();
            viewer->raise();
            return;
        }
    auto* viewer = new TFrmImageView(nullptr);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowFlag(Qt::Window);
    viewer->ChoosePhotoFile = ChoosePhotoFile;
    viewer->SetFollowupNumber(FXX->FollowUPNumber());
    viewer->show();
}

void TFollowUpBoxDBX::bbtnDeletePictureClick()
{
    if (FXX->ImageId() < 1)
        return;
    TFollowUpPictures::Delete(FXX->FollowUPNumber(), FXX->ImageId());
    FXX->SetImageId(0);
    Refresh();
}

} // namespace vendrix
