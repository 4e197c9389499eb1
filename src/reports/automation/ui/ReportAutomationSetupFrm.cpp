/*
 * Edits one report automation: what it is based on, where its output goes, when it runs, which
 * dates it covers and for which hotels. The controller holds the state and the rules, and the
 * window mirrors it: Collect copies the inputs into the controller, Show refills the inputs from
 * it. Handle joins the two around a controller step, so that a change in one input can alter the
 * choices and enabled states of others. SetReportAutomationId must run before the window is of
 * use, as Build only creates the widgets. The schedule and FTP buttons open windows of their own
 * and follow the same collect, change, show order.
 */
#include "reports/automation/ui/ReportAutomationSetupFrm.h"

#include "conference/recurrence/RecurringPatternDialog.h"
#include "controls/ui/TitleLabel.h"
#include "reports/automation/ui/FormParts.h"
#include "core/Dialog.h"
#include "core/platform/PrintSpooler.h"
#include "core/ui/FormRegistry.h"
#include "reports/automation/ui/ReportAutomationSetupFTPFrm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStorageInfo>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace vendrix {

namespace {

using X = TReportAutomationSetupXX;

// Puts the widgets side by side in a container without margins. The container becomes their
// parent, so widgets created without one are owned from here on.
QWidget* Row(QWidget* AParent, std::initializer_list<QWidget*> AWidgets)
{
    auto* row = new QWidget(AParent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : AWidgets) {
        widget->setParent(row);
        layout->addWidget(widget);
    }
    return row;
}

// The button has no parent yet; the caller must place it in a row or a layout, which then owns it.
QToolButton* Button(const QString& AName, const QString& AText, const QString& AHint)
{
    auto* button = new QToolButton;
    button->setObjectName(AName);
    button->setText(AText);
    button->setToolTip(AHint);
    return button;
}

// Refills the box and selects the entry with the given id, which is stored as the item's data. An
// unknown id falls back to the first entry, and an empty list leaves nothing selected. With the
// ids 3 and 5 and a wanted 9, the box shows 3, and the next Collect reads 3 into the controller.
void Fill(QComboBox* ABox, const QList<X::TChoice>& AChoices, int ASelected)
{
    ABox->clear();
    for (const X::TChoice& c : AChoices)
        ABox->addItem(c.Text, c.Id);
    const int index = ABox->findData(ASelected);
    ABox->setCurrentIndex(index >= 0 ? index : (ABox->count() > 0 ? 0 : -1));
}

// The counterpart of Fill: returns the id behind the current entry, or ANone when nothing is
// selected.
int Selected(const QComboBox* ABox, int ANone = -1)
{
    return ABox->currentIndex() < 0 ? ANone : ABox->currentData().toInt();
}

} // namespace

// Leaves the lists empty; they are filled when SetReportAutomationId prepares and loads the
// controller.
TReportAutomationSetupFrm::TReportAutomationSetupFrm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setWindowFlags(Qt::Dialog);
    setObjectName(QStringLiteral("ReportAutomationSetupFrm"));
    setWindowTitle(tr("Digital Reports Setup"));
    Build();
    ApplyModuleColors();
}

// The child widgets are destroyed by the base class, after this class's members, the controller
// among them, are gone. A signal sent by a child in that phase, such as editingFinished on losing
// the focus, would still run a handler that uses those members, so the connections to this window
// are cut first.
TReportAutomationSetupFrm::~TReportAutomationSetupFrm()
{
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

// Creates the widgets and connects them. The rows of the grid are numbered by a running counter,
// so moving a block of code moves its row on screen.
void TReportAutomationSetupFrm::Build()
{
    auto* layout = new QVBoxLayout(this);
    FTitle = TReportAutomationFormParts::AddTitle(this, layout, tr("Digital Reports Setup"));

    auto* body = new QGridLayout;
    body->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(body);
    int row = 0;
    const auto addRow = [&](const QString& ACaption, QWidget* AWidget) {
        body->addWidget(new QLabel(ACaption, this), row, 0);
        body->addWidget(AWidget, row++, 1);
    };
    cmbBasedOnReport = new QComboBox(this);
    cmbBasedOnReport->setObjectName(QStringLiteral("cmbBasedOnReport"));
    addRow(tr("Based on report"), cmbBasedOnReport);
    cbUserIdCode = new QComboBox(this);
    cbUserIdCode->setObjectName(QStringLiteral("cbUserIdCode"));
    addRow(X::Caption(X::sfUser), cbUserIdCode);
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(50);
    addRow(X::Caption(X::sfName), edName);
    edConfMailAddress = new QLineEdit(this);
    edConfMailAddress->setObjectName(QStringLiteral("edConfMailAddress"));
    edConfMailAddress->setMaxLength(100);
    edConfMailAddress->setToolTip(tr("Send confirmation mail to this mail adress when report is generated"));
    addRow(X::Caption(X::sfConfMail), edConfMailAddress);

    // Export type: each choice with its own input beside it.
    rgExportType = new QGroupBox(X::Caption(X::sfExportType), this);
    rgExportType->setObjectName(QStringLiteral("rgExportType"));
    auto* exports = new QGridLayout(rgExportType);
    FExportTypes = new QButtonGroup(this);
    // The export inputs are created without a parent, since Row takes them over when the panels
    // are put together below.
    cbPrinterName = new QComboBox;
    cbPrinterName->setObjectName(QStringLiteral("cbPrinterName"));
    // Editable, so that a stored printer name still shows when that printer is not in the list of
    // this computer.
    cbPrinterName->setEditable(true);
    cbPrinterName->setToolTip(X::Caption(X::sfPrinter));
    edEmailAddress = new QLineEdit;
    edEmailAddress->setObjectName(QStringLiteral("edEmailAddress"));
    edEmailAddress->setMaxLength(500);
    edEmailAddress->setToolTip(X::Caption(X::sfEmail));
    edFolderName = new QLineEdit;
    edFolderName->setObjectName(QStringLiteral("edFolderName"));
    edFolderName->setMaxLength(500);
    edFolderName->setToolTip(X::Caption(X::sfFolder));
    spbtnFileBackupPath = Button(QStringLiteral("spbtnFileBackupPath"), QStringLiteral("..."),
                                 tr("Backup file location"));
    cbFTPSetting = new QComboBox;
    cbFTPSetting->setObjectName(QStringLiteral("cbFTPSetting"));
    cbFTPSetting->setToolTip(X::Caption(X::sfFTP));
    spbtnFTP = Button(QStringLiteral("spbtnFTP"), QStringLiteral("..."),
                      tr("Create/edit FTP settings for report automation"));
    spbtnFTPDelete = Button(QStringLiteral("spbtnFTPDelete"), QStringLiteral("X"),
                            tr("Delete ftp settings for report automation"));
    const QString exportCaptions[] = {tr("Print"), tr("Mail"), tr("File"), tr("FTP")};
    // The panel of export type n is at index n - 1. The main input must come first in each row,
    // because a click on the type puts the focus on the panel's first child widget.
    FExportPanels[0] = Row(rgExportType, {cbPrinterName});
    FExportPanels[1] = Row(rgExportType, {edEmailAddress});
    FExportPanels[2] = Row(rgExportType, {edFolderName, spbtnFileBackupPath});
    FExportPanels[3] = Row(rgExportType, {cbFTPSetting, spbtnFTP, spbtnFTPDelete});
    for (int i = 0; i < 4; ++i) {
        auto* item = new QRadioButton(exportCaptions[i], rgExportType);
        item->setObjectName(QStringLiteral("rbExportType%1").arg(i + 1));
        // The id is what Collect stores as the export type: Print is 1, Mail 2, File 3 and FTP 4.
        // The order of the captions and panels is therefore tied to these numbers.
        FExportTypes->addButton(item, i + 1);
        exports->addWidget(item, i, 0);
        exports->addWidget(FExportPanels[i], i, 1);
    }
    body->addWidget(rgExportType, row++, 0, 1, 2);
    cbFileFormat = new QComboBox(this);
    cbFileFormat->setObjectName(QStringLiteral("cbFileFormat"));
    addRow(X::Caption(X::sfFileFormat), cbFileFormat);

    rgSchedule = new QGroupBox(X::Caption(X::sfSchedule), this);
    rgSchedule->setObjectName(QStringLiteral("rgSchedule"));
    rgSchedule->setToolTip(tr("Setup schedule for report generate"));
    auto* schedules = new QGridLayout(rgSchedule);
    FSchedules = new QButtonGroup(this);
    const QStringList scheduleNames = ReportAutomationRecurringTypeNames();
    // The loop index is at once the button id, the stored schedule type and the index of the name,
    // so the list of names must keep the order of the types. The buttons stand three to a row:
    // type 4 lands in row 1, column 1, counted from 0.
    for (int i = 0; i <= rarptSecurity; ++i) {
        auto* item = new QRadioButton(scheduleNames.value(i), rgSchedule);
        item->setObjectName(QStringLiteral("rbSchedule%1").arg(i));
        FSchedules->addButton(item, i);
        schedules->addWidget(item, i / 3, i % 3);
    }
    body->addWidget(rgSchedule, row++, 0, 1, 2);
    gbPattern = new QGroupBox(X::Caption(X::sfPattern), this);
    gbPattern->setObjectName(QStringLiteral("gbPattern"));
    auto* pattern = new QHBoxLayout(gbPattern);
    cbSchedule = new QComboBox(gbPattern);
    cbSchedule->setObjectName(QStringLiteral("cbSchedule"));
    spbtnSchedule = Button(QStringLiteral("spbtnSchedule"), QStringLiteral("..."),
                           tr("Create/edit schedule for report automation"));
    spbtnDeleteSchedule = Button(QStringLiteral("spbtnDeleteSchedule"), QStringLiteral("X"),
                                 tr("Delete schedule for report automation"));
    pattern->addWidget(cbSchedule, 1);
    pattern->addWidget(spbtnSchedule);
    pattern->addWidget(spbtnDeleteSchedule);
    body->addWidget(gbPattern, row++, 0, 1, 2);

    const auto spin = [this](const QString& AName) {
        auto* box = new QSpinBox(this);
        box->setObjectName(AName);
        // The spin box clamps to this range, so a stored number of days outside 0 to 9999 shows as
        // the nearest limit, and Collect reads that limit back.
        box->setRange(0, 9999);
        return box;
    };
    cbDateType = new QComboBox(this);
    cbDateType->setObjectName(QStringLiteral("cbDateType"));
    spedDaysBackward = spin(QStringLiteral("spedDaysBackward"));
    spedDaysForward = spin(QStringLiteral("spedDaysForward"));
    cbDateType2 = new QComboBox(this);
    cbDateType2->setObjectName(QStringLiteral("cbDateType2"));
    spedDaysBackward2 = spin(QStringLiteral("spedDaysBackward2"));
    spedDaysForward2 = spin(QStringLiteral("spedDaysForward2"));
    addRow(tr("Date type"), cbDateType);
    addRow(tr("Days back"), spedDaysBackward);
    addRow(tr("Days forward"), spedDaysForward);
    addRow(tr("Date type (Create/Modify/Cancel)"), cbDateType2);
    addRow(tr("Days back"), spedDaysBackward2);
    addRow(tr("Days forward"), spedDaysForward2);

    cbActive = new QCheckBox(tr("Active"), this);
    cbActive->setObjectName(QStringLiteral("cbActive"));
    cbWorklist = new QCheckBox(tr("Worklist"), this);
    cbWorklist->setObjectName(QStringLiteral("cbWorklist"));
    cbWorklist->setToolTip(tr("Show on worklist overview"));
    cbAllowOverwriteExistingFile = new QCheckBox(tr("Allow overwrite of existing file"), this);
    cbAllowOverwriteExistingFile->setObjectName(QStringLiteral("cbAllowOverwriteExistingFile"));
    body->addWidget(Row(this, {cbActive, cbWorklist, cbAllowOverwriteExistingFile}), row++, 0, 1, 2);

    gbHotel = new QGroupBox(X::Caption(X::sfHotels), this);
    gbHotel->setObjectName(QStringLiteral("gbHotel"));
    auto* hotels = new QVBoxLayout(gbHotel);
    clbHotel = new QListWidget(gbHotel);
    clbHotel->setObjectName(QStringLiteral("clbHotel"));
    btnHotelsAll = new QPushButton(tr("All"));
    btnHotelsAll->setObjectName(QStringLiteral("btnHotelsAll"));
    btnHotelsNone = new QPushButton(tr("None"));
    btnHotelsNone->setObjectName(QStringLiteral("btnHotelsNone"));
    hotels->addWidget(clbHotel);
    hotels->addWidget(Row(gbHotel, {btnHotelsAll, btnHotelsNone}));
    // The hotel list stands beside all the rows. Its height is the row counter, so it has to be
    // added after the last row.
    body->addWidget(gbHotel, 0, 2, row, 1);

    TReportAutomationFormParts::AddButtons(this, layout, btnSaveClose, btnClose);

    // These boxes decide which other inputs apply, so each change goes through Handle. Only
    // another report type needs a step of the controller; for the date types the empty function
    // means just collecting and showing again.
    for (QComboBox* box : {cmbBasedOnReport, cbDateType, cbDateType2})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            Handle(box == cmbBasedOnReport ? std::function<void()>([this] { FController.ReportTypeChanged(); })
                                           : std::function<void()>());
        });
    connect(FExportTypes, &QButtonGroup::idClicked, this, [this](int AId) {
        // Handle comes first because it enables the panel of the chosen type; a disabled input
        // would not take the focus.
        Handle({});
        if (QWidget* input = FExportPanels[AId - 1]->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            input->setFocus();
    });
    connect(FSchedules, &QButtonGroup::idClicked, this, [this] { Handle({}); });
    // The texts are handled when editing ends and not for each key, because Show sets the text
    // again and would move the cursor to the end while the user types.
    connect(edName, &QLineEdit::editingFinished, this, [this] { Handle({}); });
    connect(edConfMailAddress, &QLineEdit::editingFinished, this, [this] { Handle({}); });
    connect(btnHotelsAll, &QPushButton::clicked, this, [this] { Handle([this] { FController.CheckAllHotels(); }); });
    // "None" does not ask for an empty selection: the controller is told to keep the login's hotel
    // only.
    connect(btnHotelsNone, &QPushButton::clicked, this,
            [this] { Handle([this] { FController.CheckLoginHotelOnly(); }); });
    connect(spbtnFileBackupPath, &QToolButton::clicked, this, [this] {
        const QString typed = edFolderName->text();
        // The dialog starts in the typed folder if it exists. If the field is empty or names no
        // existing folder, it starts at the root of the first mounted volume that is ready.
        QString start = QDir(typed).exists() ? typed : QString();
        if (start.isEmpty())
            for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
                if (volume.isValid() && volume.isReady()) {
                    start = volume.rootPath();
                    break;
                }
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Select a Directory for File Location"),
                                                                 start);
        // A cancelled dialog returns an empty string, and the typed folder then stays.
        if (!chosen.isEmpty())
            edFolderName->setText(QDir::toNativeSeparators(chosen));
    });
    connect(spbtnSchedule, &QToolButton::clicked, this, [this] { spbtnScheduleClick(); });
    connect(spbtnDeleteSchedule, &QToolButton::clicked, this, [this] { spbtnDeleteScheduleClick(); });
    connect(spbtnFTP, &QToolButton::clicked, this, [this] { spbtnFTPClick(); });
    connect(spbtnFTPDelete, &QToolButton::clicked, this, [this] { spbtnFTPDeleteClick(); });
    connect(btnSaveClose, &QPushButton::clicked, this, [this] { btnSaveCloseClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
}

void TReportAutomationSetupFrm::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange && FTitle) {
        // Run through Handle so that unsaved input is collected before the controller renews its
        // texts, and is shown again with the new ones.
        Handle([this] { FController.LanguageChanged(); });
        TReportAutomationFormParts::TranslateButtons(btnSaveClose, btnClose);
    }
}

// Only hands the set to the controller. The inputs are not refreshed here, so call it before
// SetReportAutomationId.
void TReportAutomationSetupFrm::SetReportAutomationTypeSet(const TReportAutomationReportTypeSet& ASet)
{
    FController.SetReportAutomationTypeSet(ASet);
}

// Opens the window on one automation: the controller first gets the printers of this computer,
// then loads the record, and then the inputs are filled.
void TReportAutomationSetupFrm::SetReportAutomationId(int AId)
{
    FController.Prepare(GetPrintSpooler().Printers());
    FController.Load(AId);
    Show();
    // Decided once for each load; Show does not touch this button, and btnSaveCloseClick relies on
    // its state.
    btnSaveClose->setEnabled(FController.SaveAllowed());
}

// Runs one change: input into the controller, the optional step, then everything back into the
// inputs. Collecting first matters, as Show would otherwise overwrite what was typed since the
// last change.
void TReportAutomationSetupFrm::Handle(const std::function<void()>& AStep)
{
    // Show fills boxes whose change signals end up here. Without this guard the first entry added
    // to an empty box would start a Collect from half-filled inputs and overwrite the record that
    // is being shown.
    if (FShowing)
        return;
    Collect();
    if (AStep)
        AStep();
    Show();
}

// Refills the inputs from the controller. It reads the controller's state and leaves it unchanged,
// so it may be called after any step.
void TReportAutomationSetupFrm::Show()
{
    FShowing = true;
    const TReportAutomationRecord& r = FController.Record;
    cmbBasedOnReport->clear();
    for (const X::TOfferedType& t : FController.OfferedTypes)
        cmbBasedOnReport->addItem(t.Module + QStringLiteral(" - ") + t.Name, t.Id);
    // Unlike Fill, a report type that is not offered leaves the box without a selection instead of
    // taking the first one. Collect then keeps the record's type.
    cmbBasedOnReport->setCurrentIndex(cmbBasedOnReport->findData(r.BasedOnReport));
    Fill(cbUserIdCode, FController.Users, r.UserIdNumber);
    edName->setText(r.Name);
    edConfMailAddress->setText(r.ConfirmationMail);
    const QString title = FController.Title();
    FTitle->SetTitleCaption(title);
    setWindowTitle(title);

    for (QAbstractButton* item : FExportTypes->buttons()) {
        const int id = FExportTypes->id(item);
        item->setChecked(id == FController.ExportType);
        // Only the input of the chosen export type can be used; the others stay visible with their
        // contents.
        FExportPanels[id - 1]->setEnabled(id == FController.ExportType);
    }
    FExportTypes->button(raetPrint)->setEnabled(FController.PrintAllowed());
    cbPrinterName->clear();
    cbPrinterName->addItems(FController.Printers);
    // An empty name leaves the first printer selected, which the next Collect takes over as the
    // printer name.
    if (!FController.PrinterName.isEmpty())
        cbPrinterName->setCurrentText(FController.PrinterName);
    edEmailAddress->setText(FController.EmailAddress);
    edFolderName->setText(FController.FolderName);
    Fill(cbFTPSetting, FController.FTPSettings, r.FTPSettingId);
    Fill(cbFileFormat, FController.FileFormats, r.MailType);

    for (QAbstractButton* item : FSchedules->buttons())
        item->setChecked(FSchedules->id(item) == r.ScheduleType);
    // Which inputs are enabled is asked of the controller on each Show, since it depends on values
    // that the last Collect may have changed.
    gbPattern->setEnabled(FController.PatternEnabled());
    Fill(cbSchedule, FController.Patterns, r.RecurringPatternId);

    Fill(cbDateType, FController.DateTypes, r.DateType);
    Fill(cbDateType2, FController.DateTypes, r.DateType2);
    cbDateType->setEnabled(FController.DateTypeEditable());
    cbDateType2->setEnabled(FController.DateType2Editable());
    spedDaysBackward->setValue(r.DaysBackward);
    spedDaysForward->setValue(r.DaysForward);
    spedDaysBackward2->setValue(r.DaysBackward2);
    spedDaysForward2->setValue(r.DaysForward2);
    spedDaysBackward->setEnabled(FController.DaysEditable());
    spedDaysForward->setEnabled(FController.DaysEditable());
    spedDaysBackward2->setEnabled(FController.Days2Editable());
    spedDaysForward2->setEnabled(FController.Days2Editable());
    cbActive->setChecked(r.Active);
    cbWorklist->setChecked(r.IsWorkList);
    cbAllowOverwriteExistingFile->setChecked(r.AllowOverwriteExisting);

    clbHotel->clear();
    // The items follow the order of the controller's hotels, and Collect matches them by position.
    // Sorting the list widget would give the check marks to the wrong hotels.
    for (const X::THotel& hotel : FController.Hotels) {
        auto* item = new QListWidgetItem(hotel.Name, clbHotel);
        item->setData(Qt::UserRole, hotel.CustomerNumber);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(hotel.Checked ? Qt::Checked : Qt::Unchecked);
    }
    gbHotel->setVisible(FController.HotelsShown());
    FShowing = false;
}

// Copies the inputs into the controller without judging them; the checks come with Save. Disabled
// inputs are read too, so the values of an export type that is not chosen are kept while the user
// switches between types.
void TReportAutomationSetupFrm::Collect()
{
    TReportAutomationRecord& r = FController.Record;
    // With nothing selected the record keeps its own report type, the case that Show leaves for a
    // type not offered.
    r.BasedOnReport = Selected(cmbBasedOnReport, r.BasedOnReport);
    r.UserIdNumber = Selected(cbUserIdCode, 0);
    r.Name = edName->text();
    r.ConfirmationMail = edConfMailAddress->text();
    // The group answers -1 when no type is checked, which becomes raetUnknown.
    FController.ExportType = FExportTypes->checkedId() > 0 ? FExportTypes->checkedId() : raetUnknown;
    FController.PrinterName = cbPrinterName->currentText();
    FController.EmailAddress = edEmailAddress->text();
    FController.FolderName = edFolderName->text();
    r.FTPSettingId = Selected(cbFTPSetting);
    r.MailType = Selected(cbFileFormat, ramtUnknown);
    r.ScheduleType = FSchedules->checkedId();
    r.RecurringPatternId = Selected(cbSchedule);
    r.DateType = Selected(cbDateType, radtToday);
    r.DateType2 = Selected(cbDateType2, radtToday);
    r.DaysBackward = spedDaysBackward->value();
    r.DaysForward = spedDaysForward->value();
    r.DaysBackward2 = spedDaysBackward2->value();
    r.DaysForward2 = spedDaysForward2->value();
    r.Active = cbActive->isChecked();
    r.IsWorkList = cbWorklist->isChecked();
    r.AllowOverwriteExisting = cbAllowOverwriteExistingFile->isChecked();
    // Both bounds are tested because the list widget and the controller's hotels are separate
    // lists; with different lengths only the common part is read.
    for (int i = 0; i < clbHotel->count() && i < FController.Hotels.size(); ++i)
        FController.Hotels[i].Checked = clbHotel->item(i)->checkState() == Qt::Checked;
}

// Reports why saving was refused and leads to the input concerned. The focus is set after the
// message closes, as the message box takes it while open. Fields without a case here, the printer
// for instance, leave the focus where it is.
void TReportAutomationSetupFrm::Refuse(const QString& AMessage, X::TField AFocus)
{
    TDialog::MessageDLGCenter(parentWidget() ? parentWidget() : this, AMessage, mtError, TMsgDlgButtons{mbOK});
    QWidget* focus = nullptr;
    switch (AFocus) {
    case X::sfName:
        focus = edName;
        break;
    case X::sfConfMail:
        focus = edConfMailAddress;
        break;
    case X::sfEmail:
        focus = edEmailAddress;
        break;
    case X::sfFolder:
        focus = edFolderName;
        break;
    case X::sfFTP:
        focus = cbFTPSetting;
        break;
    case X::sfPattern:
        focus = cbSchedule;
        break;
    case X::sfFileFormat:
        focus = cbFileFormat;
        break;
    case X::sfUser:
        focus = cbUserIdCode;
        break;
    default:
        break;
    }
    if (focus)
        focus->setFocus();
}

void TReportAutomationSetupFrm::btnSaveCloseClick()
{
    // Keeps the handler from saving when it is called directly and not by a click, which a
    // disabled button does not pass on.
    if (!btnSaveClose->isEnabled())
        return;
    Collect();
    // On a refusal the window stays open with its input, so the user can correct it and try again.
    if (const auto refusal = FController.Save()) {
        Refuse(refusal->Message, refusal->Focus);
        return;
    }
    SetModalResult(mrOk);
    close();
}

void TReportAutomationSetupFrm::spbtnScheduleClick()
{
    Collect();
    // The window is created by its registered name and has this one as parent, but the pointer
    // owns it and destroys it on leaving this method.
    std::unique_ptr<QWidget> window(TFormRegistry::Create(QStringLiteral("TFormRecurringPattern"), this));
    auto* form = qobject_cast<TFormOrvanta*>(window.get());
    auto* dialog = dynamic_cast<IRecurringPatternDialog*>(window.get());
    // Both views of the same window are needed: the form to show it modally and the interface to
    // pass the pattern in and out. If either is lacking, nothing opens.
    if (!form || !dialog)
        return;
    form->setWindowFlag(Qt::Dialog);
    // The two night audit schedules pass a set of five periods, one bit for each; with other
    // schedule types the set stays 0.
    TRecurringPeriodSet periods = 0;
    if (FController.Record.ScheduleType == rarptBeforeNightAudit
        || FController.Record.ScheduleType == rarptAfterNightAudit)
        for (TRecurringPeriod p : {rpNone, rpDaily, rpWeekly, rpMonthly, rpYearly})
            periods |= RecurringPeriodBit(p);
    dialog->SetupPattern(tr("Schedule"), FController.Record.RecurringPatternId, -1,
                         TRecurringRuleSet{rtReportAutomationSchedule}, periods);
    if (form->ShowModal() != mrOk)
        return;
    // The pattern is read from the dialog while it still exists. Show follows so that the box
    // lists the patterns as they are after saving.
    FController.SaveSchedule(dialog->PatternRecord(), dialog->PatternRuleValues());
    Show();
}

void TReportAutomationSetupFrm::spbtnDeleteScheduleClick()
{
    Collect();
    // A returned text is the reason why the schedule was not deleted. The inputs are shown again
    // in either case.
    if (const auto refusal = FController.DeleteSchedule())
        TDialog::MessageDLGCenter(this, *refusal, mtError, TMsgDlgButtons{mbOK});
    Show();
}

// Opens the selected FTP setting for editing; an id of 0 or below, such as the -1 that Collect
// stores for an empty box, starts a new one.
void TReportAutomationSetupFrm::spbtnFTPClick()
{
    Collect();
    TReportAutomationSetupFTPFrm ftp(this);
    ftp.SetPK_ReportAutomationFTPSettingId(FController.Record.FTPSettingId);
    // After a cancel the inputs still hold what Collect read, so there is nothing to show again.
    if (ftp.ShowModal() != mrOk)
        return;
    // The list is reloaded and the saved id is put in the record before Show. With the old list,
    // Fill would not find a newly created setting and would select the first one instead.
    FController.ReloadFTPSettings();
    FController.Record.FTPSettingId = ftp.PK_ReportAutomationFTPSettingId();
    Show();
}

// Works like the deletion of a schedule: the input is collected first, so the controller deletes
// the setting selected at this moment and other unsaved changes survive the Show.
void TReportAutomationSetupFrm::spbtnFTPDeleteClick()
{
    Collect();
    if (const auto refusal = FController.DeleteFTPSetting())
        TDialog::MessageDLGCenter(this, *refusal, mtError, TMsgDlgButtons{mbOK});
    Show();
}

} // namespace vendrix
