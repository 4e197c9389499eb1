/*
 * Lets the user pick a project code and announces the choice by notification; the assignment
 * itself is left to the receivers. The filter toggle refills and the field tabs sort one model,
 * which serves the combo, its drop-down table and its completer. A pick stores the key that the
 * row's cells carry. The two assign buttons broadcast that key and close the form; closing it
 * otherwise ends in hideEvent(), which leads to a cancel notification.
 */
#include "wares/ui/ChangeProjectForm.h"

#include "controls/ui/ColorCL.h"
#include "controls/ui/SlideToggle.h"
#include "core/Dialog.h"
#include "session/LoginSMX.h"
#include "session/Notification.h"
#include "wares/ProjectCodesFX.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace vendrix {

namespace {
constexpr int kKeyRole = Qt::UserRole;
} // namespace

TChangeProjectForm::TChangeProjectForm(QWidget* AOwner, bool AEnableFolioOnlyButton)
    : TFormOrvanta(AOwner), FEnableFolioOnlyButton(AEnableFolioOnlyButton)
{
    setObjectName(QStringLiteral("ChangeProjectForm"));
    setWindowTitle(tr("Change project"));
    setWindowFlags(Qt::Dialog);
    resize(413, 235);
    auto* layout = new QVBoxLayout(this);

    FFilter = new TSlideToggle(this);
    FFilter->setObjectName(QStringLiteral("stFilter"));
    FFilter->CaptionChecked = tr(" Active");
    FFilter->CaptionUnChecked = tr(" All");
    // Set before OnChange is assigned; stFilterChange() also returns early until the query object
    // exists, so the list is first filled from FormCreate().
    FFilter->SetChecked(true);
    FFilter->OnChange = [this](TSlideToggle*) { stFilterChange(); };
    FFilter->setMinimumSize(FFilter->size());
    layout->addWidget(FFilter);

    FModel = new QStandardItemModel(0, 3, this);
    FModel->setHorizontalHeaderLabels({tr("Color"), tr("Number"), tr("Name")});
    FProjectCombo = new QComboBox(this);
    FProjectCombo->setObjectName(QStringLiteral("elcbProject"));
    FProjectCombo->setEditable(true);
    // Typed text is only a search; a row inserted from it would have no project key.
    FProjectCombo->setInsertPolicy(QComboBox::NoInsert);
    FProjectCombo->setMaxVisibleItems(12);
    FProjectView = new QTableView(FProjectCombo);
    FProjectView->setObjectName(QStringLiteral("tvProject"));
    FProjectView->horizontalHeader()->setVisible(false);
    FProjectView->verticalHeader()->setVisible(false);
    FProjectView->setSelectionBehavior(QAbstractItemView::SelectRows);
    FProjectView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FProjectCombo->setModel(FModel);
    FProjectCombo->setView(FProjectView);
    FProjectView->horizontalHeader()->setStretchLastSection(true);
    FProjectView->setColumnWidth(colColor, 40);
    // Finds the typed text anywhere in the column, which Qt does with a popup but not with inline
    // completion. tcProjectFieldChange() sets the column that is searched.
    auto* completer = new QCompleter(FModel, FProjectCombo);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    FProjectCombo->setCompleter(completer);
    FProjectCombo->installEventFilter(this);
    connect(FProjectCombo, &QComboBox::activated, this, [this](int row) {
        // The key is read from the row's data and not derived from its number, because sorting
        // moves the rows. Key 0, the row for no project, is a valid value too and is stored.
        const QVariant key = FModel->item(row, colName)->data(kKeyRole);
        if (key.isValid())
            FProjectCodePk = key.toInt();
    });
    layout->addWidget(FProjectCombo);

    auto* tabs = new QHBoxLayout;
    FSearchLabel = new QLabel(tr("Search in column:"), this);
    FProjectField = new QTabBar(this);
    FProjectField->setObjectName(QStringLiteral("tcProjectField"));
    FProjectField->setShape(QTabBar::RoundedSouth);
    FProjectField->addTab(tr("Number"));
    FProjectField->addTab(tr("Name"));
    tabs->addWidget(FSearchLabel);
    tabs->addWidget(FProjectField);
    tabs->addStretch(1);
    layout->addLayout(tabs);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    FFolioOnly = new QPushButton(tr("Assign folio"), this);
    FFolioOnly->setObjectName(QStringLiteral("btnFolioOnly"));
    FApplication = new QPushButton(tr("Assign application"), this);
    FApplication->setObjectName(QStringLiteral("btnApplication"));
    FCancel = new QPushButton(tr("&Cancel"), this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(FFolioOnly);
    buttons->addWidget(FApplication);
    buttons->addStretch(1);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    connect(FFolioOnly, &QPushButton::clicked, this, &TChangeProjectForm::btnFolioOnlyClick);
    connect(FApplication, &QPushButton::clicked, this, &TChangeProjectForm::btnApplicationClick);
    connect(FCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    FormCreate();
    connect(FProjectField, &QTabBar::currentChanged, this, &TChangeProjectForm::tcProjectFieldChange);
    FProjectField->setCurrentIndex(1);
    tcProjectFieldChange(1);
    // The focus starts on the filter, because focus on the combo makes its list drop down.
    FFilter->setFocus();
}

TChangeProjectForm::~TChangeProjectForm() = default;

void TChangeProjectForm::FormCreate()
{
    // The main window hears the project notifications through this dialog.
    if (auto* subscriber = dynamic_cast<INotifySubscriber*>(parent())) {
        // Starts from what the owner already listens to, so the four types are added to that set.
        // An owner that is no subscriber is not registered.
        TNotificationSet wanted = subscriber->Notifications();
        for (TNotificationType type : {ntProjectChange, ntProjectChangeFolioOnly, ntProjectChangeEntireApplication,
                                       ntProjectChangeCancel})
            wanted.Include(type);
        GetNotificationSMX()->Add(subscriber, wanted);
    }
    // Listing needs any access; assigning writes the folio's or the login's
    // project and so needs read-write access.
    const TAccessLevel access = GetLoginSMX()->HasAccess(afExecVendrix, ProjectFunction);
    FProjectCombo->setEnabled(access != alNoAccess);
    FApplication->setEnabled(access == alReadWrite);
    FFolioOnly->setEnabled(access == alReadWrite && FEnableFolioOnlyButton);

    FProjectCodeFX = std::make_unique<TProjectCodesFX>();
    FProjectCodeFX->Select4View();
    stFilterChange();
    // From here on closing counts as a cancel, until an assign button clears the flag.
    FCancelClose = true;
}

// Reads the projects again for the state of the toggle and rebuilds the rows. The query is closed
// before its filter is changed and opened afterwards, so the new filter applies to the rows read.
void TChangeProjectForm::stFilterChange()
{
    if (!FProjectCodeFX)
        return;
    FProjectCodeFX->Close();
    FProjectCodeFX->SetActive4View(FFilter->Checked());
    FProjectCodeFX->Open();
    FModel->removeRows(0, FModel->rowCount());
    const auto addRow = [this](int AKey, int AColor, const QString& ANumber, const QString& AName) {
        auto* color = new QStandardItem;
        color->setData(TColorCL::ToQColor(TColor(AColor)), Qt::BackgroundRole);
        color->setData(AKey, kKeyRole);
        auto* number = new QStandardItem(ANumber);
        number->setData(AKey, kKeyRole);
        number->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
        auto* name = new QStandardItem(AName);
        name->setData(AKey, kKeyRole);
        FModel->appendRow({color, number, name});
    };
    for (FProjectCodeFX->First(); !FProjectCodeFX->Eof(); FProjectCodeFX->Next())
        addRow(FProjectCodeFX->Properties().PK_ProjectCode(), FProjectCodeFX->Properties().Color(),
               FProjectCodeFX->Properties().Number(), FProjectCodeFX->Properties().Name());
    // Added apart from the query's rows, so it is listed under either filter and even when the
    // query gives nothing.
    addRow(0, int(clWhite), QStringLiteral("0"), QLatin1Char('_') + QCoreApplication::translate("TProjectCodesFX", "No project"));
    // Appended rows are not sorted, so the order of the chosen field is applied again.
    tcProjectFieldChange(FProjectField->currentIndex());
    // QComboBox selects a row by itself when an empty model is filled, so the selection and its
    // text are cleared.
    FProjectCombo->setCurrentIndex(-1);
    FProjectCombo->setEditText(QString());
}

// The shown column, the completer and the sort order change together, so the text is searched in
// the column the user sees. Tab 0 is the number, sorted descending; the other is the name,
// ascending.
void TChangeProjectForm::tcProjectFieldChange(int AIndex)
{
    const int column = AIndex == 0 ? colNumber : colName;
    FProjectCombo->setModelColumn(column);
    if (FProjectCombo->completer())
        FProjectCombo->completer()->setCompletionColumn(column);
    FModel->sort(column, AIndex == 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Searches only the rows now listed, so a project the filter leaves out gives false and the choice
// stays as it was.
bool TChangeProjectForm::ChooseProject(int AKey)
{
    for (int row = 0; row < FModel->rowCount(); ++row)
        if (FModel->item(row, colName)->data(kKeyRole).toInt() == AKey) {
            FProjectCombo->setCurrentIndex(row);
            // setCurrentIndex() does not emit activated, and the handler of that signal is what
            // stores the key.
            emit FProjectCombo->activated(row);
            return true;
        }
    return false;
}

// The key travels as the pointer's value, not as an address, so a receiver must cast it back and
// never follow it. Key 0 arrives as a null pointer, just like the data of a cancel, so only the
// notification type tells the two apart.
void TChangeProjectForm::Broadcast(int ANotification, bool AWithKey)
{
    void* data = AWithKey ? reinterpret_cast<void*>(static_cast<quintptr>(ProjectCodePk())) : nullptr;
    GetNotificationSMX()->DoNotify(this, TNotificationType(ANotification), data);
}

void TChangeProjectForm::btnFolioOnlyClick()
{
    // Must be cleared before close(), because closing hides the form and that runs FormClose();
    // otherwise a cancel would follow the assignment.
    FCancelClose = false;
    Broadcast(ntProjectChangeFolioOnly, true);
    SetModalResult(mrOk);
    close();
}

void TChangeProjectForm::btnApplicationClick()
{
    // Cleared first for the same reason as in btnFolioOnlyClick(); the two differ only in the
    // notification they send.
    FCancelClose = false;
    Broadcast(ntProjectChangeEntireApplication, true);
    SetModalResult(mrOk);
    close();
}

void TChangeProjectForm::FormClose()
{
    if (FCancelClose)
        Broadcast(ntProjectChangeCancel, false);
}

void TChangeProjectForm::hideEvent(QHideEvent* AEvent)
{
    TFormOrvanta::hideEvent(AEvent);
    if (FClosed)
        return;
    // Set before FormClose(), so a second hide, even one caused by a receiver of the cancel, does
    // not send it again.
    FClosed = true;
    FormClose();
}

bool TChangeProjectForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // The list drops down as soon as the combo is entered.
    if (AWatched == FProjectCombo && AEvent->type() == QEvent::FocusIn && FProjectCombo->isEnabled())
        QTimer::singleShot(0, FProjectCombo, [combo = FProjectCombo] {
            // The timer lets the focus change finish before the list opens. By then the focus may
            // have moved on, so it is checked again.
            if (combo->hasFocus())
                combo->showPopup();
        });
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
