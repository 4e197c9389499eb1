/*
 * Shows a hotel's report automations in a grid beside the run log of the current one, and lets the
 * user add, edit, delete and run them. The controller's master dataset feeds the list and its
 * detail dataset the log; the automation id kept in the name cell joins the two. ScreenBinder
 * refreshes the controller and rebuilds both grids, and it runs after a saved set-up, a delete and
 * a run. With OnlyWorklist set, the same window prints or previews the reports, optionally for a
 * period the user picks.
 */
#include "reports/automation/ui/ReportAutoPatternFrm.h"

#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "reports/automation/ReportAutomationCustomerXTabFX.h"
#include "reports/automation/ReportAutomationXX.h"
#include "reports/automation/ui/ReportAutomationSetupFrm.h"
#include "forms/OrvantaSplash.h"
#include "session/LoginSMX.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vendrix {

namespace {

// The module filter's items: the right that enables each, and its report types.
struct TModuleItem {
    const char* Text;
    int Tag;
    TSelectorAreaFunctions Area;
    // Below 0 the item needs no right and is enabled for everyone, as Digital Export is with -1.
    int Right;
    // A function and not a set, so the set is fetched when asked for and not while this table is
    // initialised.
    const TReportAutomationReportTypeSet& (*Types)();
};

// The order is also the menu's: CheckedReportTypes pairs action i with entry i, so the second
// action, Vendrix, gives kModules[1]. The texts are just marked for translation here; the
// constructor passes them to tr().
const TModuleItem kModules[] = {
    {QT_TRANSLATE_NOOP("vendrix::TReportAutoPatternFrm", "Marketing"), 0, afExecMarketing, 33,
     &ReportAutomationMarketingReportTypes},
    {QT_TRANSLATE_NOOP("vendrix::TReportAutoPatternFrm", "Vendrix"), 2, afExecVendrix, 34,
     &ReportAutomationVendrixReportTypes},
    {QT_TRANSLATE_NOOP("vendrix::TReportAutoPatternFrm", "Management"), 5, afExecManagement, 24,
     &ReportAutomationManagementReportTypes},
    {QT_TRANSLATE_NOOP("vendrix::TReportAutoPatternFrm", "Reports"), 8, afExecReports, 14,
     &ReportAutomationReportsReportTypes},
    {QT_TRANSLATE_NOOP("vendrix::TReportAutoPatternFrm", "Digital Export"), 99, afExecDummy, -1,
     &ReportAutomationDigitalExportReportTypes},
};

QTableWidget* MakeGrid(QWidget* AParent, const char* AName, const QStringList& AHeaders)
{
    auto* grid = new QTableWidget(0, int(AHeaders.size()), AParent);
    grid->setObjectName(QLatin1String(AName));
    grid->setHorizontalHeaderLabels(AHeaders);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setStyleSheet(QStringLiteral("QTableWidget { background: #E8E8E8; }"));
    return grid;
}

// An ordinal outside the list gives an empty cell, since QStringList::value returns an empty
// string instead of failing; a null field counts as 0 and shows the first name.
QString NameOf(const QStringList& ANames, const QVariant& AOrdinal)
{
    return ANames.value(AOrdinal.toInt());
}

} // namespace

TReportAutoPatternFrm::TReportAutoPatternFrm(QWidget* AOwner) : TFormChild_W10(AOwner)
{
    setObjectName(QStringLiteral("ReportAutoPatternFrm"));
    setWindowTitle(tr("Digital Reports"));
    resize(1000, 600);
    TLoginSMX* login = GetLoginSMX();
    // Editing takes a master login or read-write access on right 34, the right that also enables
    // the Vendrix item in kModules. Without a login it is refused.
    FMayEdit = login && (login->IsMasterLogin() || login->HasAccess(afExecVendrix, 34) == alReadWrite);

    cxccbProgramPart = new QToolButton(PanelMain);
    cxccbProgramPart->setObjectName(QStringLiteral("cxccbProgramPart"));
    cxccbProgramPart->setText(tr("Modules"));
    cxccbProgramPart->setPopupMode(QToolButton::InstantPopup);
    auto* modules = new QMenu(cxccbProgramPart);
    for (const TModuleItem& item : kModules) {
        QAction* action = modules->addAction(tr(item.Text));
        action->setCheckable(true);
        action->setData(item.Tag);
        action->setEnabled(item.Right < 0 || (login && login->HasAccess(item.Area, item.Right) != alNoAccess));
        // The window starts with tag 2, Vendrix, checked alone; a user whose Vendrix item is
        // disabled starts with nothing checked.
        action->setChecked(item.Tag == 2 && action->isEnabled());
    }
    connect(modules, &QMenu::aboutToHide, this, [this] {
        if (FController) {
            FController->RepAutSet = CheckedReportTypes();
            FController->RefreshData();
            ShowList();
        }
    });
    cxccbProgramPart->setMenu(modules);

    btnRun = new QPushButton(tr("Run"), PanelMain);
    btnRun->setObjectName(QStringLiteral("btnRun"));
    btnPreview = new QPushButton(tr("Preview"), PanelMain);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnPreview->setToolTip(tr("Preview as PDF"));
    btnPreview->hide();
    chkCustomPeriod = new QCheckBox(tr("Custom Period"), PanelMain);
    chkCustomPeriod->setObjectName(QStringLiteral("chkCustomPeriod"));
    chkCustomPeriod->setToolTip(tr("Select dates in calender"));
    chkCustomPeriod->hide();

    grdList = MakeGrid(PanelMain, "grdList",
                       {tr("Report name"), tr("Based on report"), tr("User ID"), tr("Allow overwrite"),
                        tr("Export type"), tr("File type"), tr("Schedule"), tr("Date type"), tr("Export name"),
                        tr("Active"), tr("Hotels"), tr("Run")});
    grdLog = MakeGrid(PanelMain, "grdLog", {tr("Date"), tr("Text")});

    auto* bar = new QHBoxLayout;
    bar->addWidget(cxccbProgramPart);
    bar->addStretch(1);
    bar->addWidget(chkCustomPeriod);
    bar->addWidget(btnPreview);
    bar->addWidget(btnRun);
    auto* grids = new QHBoxLayout;
    grids->addWidget(grdList, 3);
    grids->addWidget(grdLog, 1);
    auto* layout = new QVBoxLayout(PanelMain);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addLayout(grids, 1);

    PanelZoom->hide();
    PanelSaveClose->hide();
    // Drops the connections the base class may have made from these buttons to this form, so that
    // a click runs just the handlers below. It must come before those connects, which it would
    // otherwise undo as well.
    disconnect(bbInsert, nullptr, this, nullptr);
    disconnect(bbEdit, nullptr, this, nullptr);
    disconnect(bbDelete, nullptr, this, nullptr);
    connect(bbInsert, &QPushButton::clicked, this, [this] { NewClick(); });
    connect(bbEdit, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(bbDelete, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(btnRun, &QPushButton::clicked, this, [this] { btnRunClick(); });
    connect(btnPreview, &QPushButton::clicked, this, [this] { btnPreviewClick(); });
    // This can also fire while ShowList empties the grid, so ShowLog has to cope with there being
    // no current row.
    connect(grdList, &QTableWidget::currentCellChanged, this, [this] { ShowLog(); });
    connect(grdList, &QTableWidget::cellDoubleClicked, this, [this] { EditClick(); });
    // The column "Run" is the only one the user edits.
    connect(grdList, &QTableWidget::cellClicked, this, [this](int ARow, int AColumn) {
        if (AColumn != colRun)
            return;
        QTableWidgetItem* item = grdList->item(ARow, colRun);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    ApplyModuleColors();
}

TReportAutoPatternFrm::~TReportAutoPatternFrm() = default;

TReportAutomationReportTypeSet TReportAutoPatternFrm::CheckedReportTypes() const
{
    TReportAutomationReportTypeSet set;
    const QList<QAction*> actions = cxccbProgramPart->menu()->actions();
    // Position is the only link between the two lists: a separator or an extra action in the menu
    // would shift the pairs or run past the end of kModules. With nothing checked the set stays
    // empty.
    for (int i = 0; i < actions.size(); ++i)
        if (actions.at(i)->isChecked())
            set = set + kModules[i].Types();
    return set;
}

// AValue must not be null, as it is used at once. FController has to be set before ScreenBinder,
// which reads the mode and the list from it.
void TReportAutoPatternFrm::SetReportAutomationXX(TReportAutomationXX* AValue)
{
    FController = AValue;
    SetXX(AValue);
    FController->SetHandleInvalidData([](TDataSet*, TValidateDataSet*) { return true; });
    ScreenBinder();
}

bool TReportAutoPatternFrm::WorkListMode() const
{
    return FController && FController->OnlyWorklist;
}

void TReportAutoPatternFrm::ScreenBinder()
{
    TFormChild_W10::ScreenBinder();
    for (QPushButton* button : {bbInsert, bbEdit, bbDelete}) {
        // The base class has already run, so this has the last word on the buttons: they are shown
        // to everyone but enabled just for those who may edit.
        button->show();
        button->setEnabled(FMayEdit);
    }
    const bool workList = WorkListMode();
    setWindowTitle(workList ? tr("Worklist") : tr("Digital Reports"));
    btnRun->setText(workList ? tr("Print") : tr("Run"));
    btnPreview->setVisible(workList);
    chkCustomPeriod->setVisible(workList);
    PanelBottom->setVisible(!workList);
    // Without a controller the window can still get its captions, those of the normal mode, but
    // there is no list to load.
    if (!FController)
        return;
    FController->RepAutSet = CheckedReportTypes();
    FController->RefreshData();
    ShowList();
}

void TReportAutoPatternFrm::ShowList()
{
    // Emptied before the check, so that an inactive dataset leaves an empty grid and not the rows
    // of the last load.
    grdList->setRowCount(0);
    TBasicClient* rows = FController->MX()->GetMasterDataset();
    if (!rows || !rows->Active())
        return;
    const QStringList exportTypes = ReportAutomationExportTypeNames();
    const QStringList fileTypes = ReportAutomationMailTypeNames();
    const QStringList schedules = ReportAutomationRecurringTypeNames();
    const QStringList dateTypes = ReportAutomationDateTypeNames();
    const auto field = [rows](const char* AName) { return rows->FieldByName(QLatin1String(AName)); };
    // Without Qt::ItemIsUserCheckable the tick just displays a value, which keeps the overwrite
    // and active columns read-only.
    const auto check = [](bool AChecked) {
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
        return item;
    };
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int row = grdList->rowCount();
        const int id = field("PK_ReportAutomationId").toInt();
        grdList->insertRow(row);
        auto* name = new QTableWidgetItem(field("Name").toString());
        // The id travels with the row in the name cell; CurrentId, EditClick and Run read it back
        // from there, so this cell must exist in each row.
        name->setData(Qt::UserRole, id);
        grdList->setItem(row, colName, name);
        grdList->setItem(row, colBasedOn, new QTableWidgetItem(field("BasedOnReport").toString()));
        grdList->setItem(row, colUser, new QTableWidgetItem(field("FK_DSLUserIdNumber").toString()));
        grdList->setItem(row, colOverwrite, check(field("AllowOverwriteExisting").toBool()));
        grdList->setItem(row, colExportType, new QTableWidgetItem(NameOf(exportTypes, field("ExportType"))));
        grdList->setItem(row, colFileType, new QTableWidgetItem(NameOf(fileTypes, field("MailType"))));
        grdList->setItem(row, colSchedule, new QTableWidgetItem(NameOf(schedules, field("ScheduleType"))));
        grdList->setItem(row, colDateType, new QTableWidgetItem(NameOf(dateTypes, field("DateType"))));
        grdList->setItem(row, colExportName, new QTableWidgetItem(field("ExportName").toString()));
        grdList->setItem(row, colActive, check(field("Active").toBool()));
        QStringList hotels;
        const QString numbers = TCustomerFX::GetHotelNumbersFromCustomerNumbers(
            TReportAutomationCustomerXTabFX::GetHotelCustomerNumberCSV(nullptr, id));
        // Empty parts are skipped because an empty string would otherwise split into one part, and
        // its toInt would look up hotel 0. An automation without hotels gets a blank cell.
        for (const QString& number : numbers.split(QLatin1Char(','), Qt::SkipEmptyParts))
            hotels << TCustomerFX::GetHotelNameFromHotelNumber(number.toInt());
        grdList->setItem(row, colHotels, new QTableWidgetItem(hotels.join(QStringLiteral(", "))));
        auto* run = check(false);
        run->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        grdList->setItem(row, colRun, run);
    }
    // Done after the loop and not within it: the change of cell fires ShowLog, whose Locate moves
    // the cursor of the same master dataset the loop is walking.
    if (grdList->rowCount() > 0)
        grdList->setCurrentCell(0, colName);
    // The call covers the empty list, where no cell becomes current and no signal would clear the
    // log.
    ShowLog();
}

int TReportAutoPatternFrm::CurrentId() const
{
    QTableWidgetItem* item = grdList->item(grdList->currentRow(), colName);
    // With no current row the item is null and -1 is returned, which DeleteClick and ShowLog treat
    // as no automation.
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TReportAutoPatternFrm::ShowLog()
{
    grdLog->setRowCount(0);
    TBasicClient* list = FController ? FController->MX()->GetMasterDataset() : nullptr;
    TBasicClient* log = FController ? FController->MX()->GetDetailDataset() : nullptr;
    if (!list || !log || !list->Active() || !log->Active())
        return;
    const int id = CurrentId();
    // Locate puts the list on the current automation before FilterLog, which is given no id of its
    // own. When nothing is found the log stays empty, as it was cleared above.
    if (!list->Locate(QStringLiteral("PK_ReportAutomationId"), {id}))
        return;
    FController->MX()->FilterLog();
    QList<QPair<QDateTime, QString>> rows;
    for (log->First(); !log->Eof(); log->Next())
        rows.push_back({log->FieldByName(QStringLiteral("DateStamp")).toDateTime(),
                        log->FieldByName(QStringLiteral("Text")).toString()});
    // Newest first; the stable sort keeps rows with the same stamp in dataset order. Stamps 08:00,
    // 09:30, 09:30 come out as the two 09:30 rows in their old order, then 08:00.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
    for (const auto& [stamp, text] : rows) {
        const int row = grdLog->rowCount();
        grdLog->insertRow(row);
        grdLog->setItem(row, 0, new QTableWidgetItem(QLocale().toString(stamp, QLocale::ShortFormat)));
        grdLog->setItem(row, 1, new QTableWidgetItem(text));
    }
}

void TReportAutoPatternFrm::OpenSetup(int AId)
{
    TReportAutomationSetupFrm setup(this);
    setup.SetReportAutomationTypeSet(CheckedReportTypes());
    setup.SetReportAutomationId(AId);
    // A cancelled set-up leaves the list, its current row and the ticks in Run as they are; after
    // OK the list is rebuilt.
    if (setup.ShowModal() == mrOk)
        ScreenBinder();
}

void TReportAutoPatternFrm::NewClick()
{
    if (FMayEdit)
        OpenSetup(-1);
}

void TReportAutoPatternFrm::EditClick()
{
    if (!FMayEdit)
        return;
    // The ids are collected before the first dialog opens, because a set-up closed with OK
    // rebuilds the grid and destroys its items and selection. With two rows selected, the second
    // id would otherwise be lost after the first save.
    QList<int> ids;
    for (const QModelIndex& index : grdList->selectionModel()->selectedRows())
        ids << grdList->item(index.row(), colName)->data(Qt::UserRole).toInt();
    for (int id : ids)
        OpenSetup(id);
}

void TReportAutoPatternFrm::DeleteClick()
{
    const int id = CurrentId();
    // Works on the current row, whereas EditClick takes the selected rows. The id check covers an
    // empty list, where CurrentId gives -1.
    if (!FMayEdit || id < 1)
        return;
    if (TDialog::MessageDLGCenter(this, tr("Are you sure you want to delete the Digital Report?"), mtInformation,
                                  TMsgDlgButtons{mbYes, mbNo})
        != mrYes)
        return;
    {
        // The block ends the guard's life after the commit and before ScreenBinder reads the list
        // again.
        TXStateGuard work(QStringLiteral("TReportAutoPatternFrm.Delete"));
        TReportAutomationMX::DeleteReportAutomation(work.State(), id);
        work.Commit();
    }
    ScreenBinder();
}

void TReportAutoPatternFrm::btnRunClick()
{
    Run(WorkListMode() ? drtWorkListPrint : drtNormal);
}

void TReportAutoPatternFrm::btnPreviewClick()
{
    if (WorkListMode())
        Run(drtWorkListPreview);
}

// Runs the ticked rows one by one in grid order. A failed report is noted by name and the rest
// still run; one message at the end sums up. With three ticked and the second failing, ran is 3
// and the message names just the second.
void TReportAutoPatternFrm::Run(TDigitalReportType AType)
{
    QString errors;
    int ran = 0;
    {
        // The splash lives in this block so that it is gone before a message box opens.
        TOrvantaSplash splash(this);
        splash.SetCenterOver(this);
        splash.SetShowGauge(false);
        splash.SetCaption(tr("Generating Digital reports ..."));
        splash.show();
        for (int row = 0; row < grdList->rowCount(); ++row) {
            if (grdList->item(row, colRun)->checkState() != Qt::Checked)
                continue;
            const int id = grdList->item(row, colName)->data(Qt::UserRole).toInt();
            const QString name = grdList->item(row, colName)->text();
            splash.SetCurrentItem(tr("Report: %1").arg(name));
            const QString customers = TReportAutomationCustomerXTabFX::GetHotelCustomerNumberCSV(nullptr, id);
            // The generator takes the first customer number as the hotel of its run, so the order
            // of this list matters.
            TReportGenerator generator(id, TCustomerFX::GetHotelNumbersFromCustomerNumbers(customers), customers);
            generator.SetDigitalReportType(AType);
            // The type is tested as well as the box, because the box is hidden outside the work
            // list. A valid FromDate set here makes CalcPeriod keep these dates instead of
            // applying the automation's own rule.
            if (AType != drtNormal && chkCustomPeriod->isChecked()) {
                generator.SetFromDate(FromDate);
                generator.SetToDate(ToDate);
            }
            ++ran;
            if (!generator.GenerateTheReport()) {
                // Each name brings its own line break in front, so failures of A and B read as two
                // lines below the message's first line.
                errors += QStringLiteral("\r\n") + name;
                continue;
            }
            try {
                // Reached just after a successful run, by when the generator has read the
                // automation and FK_DSLUserIdNumber gives its user. The row is committed per
                // report, so a later failure does not take it back.
                TXStateGuard work(QStringLiteral("TfrmMain.GenerateReports"));
                TReportAutomationMX::CreateReportAutomationLog(work.State(), id, generator.FK_DSLUserIdNumber(),
                                                               tr("Report %1 manually generated").arg(name),
                                                               QDateTime::currentDateTime(), -1);
                work.Commit();
            } catch (const std::exception&) {
                // The report was delivered; a log row that cannot be written is left out.
            }
        }
        splash.close();
    }
    // Errors are tested first because ran counts failed reports too. The last branch is reached
    // when no row was ticked.
    if (!errors.isEmpty())
        TDialog::MessageDLGCenter(this, tr("Error generate the following Reports: %1").arg(errors), mtError,
                                  TMsgDlgButtons{mbOK});
    else if (ran > 0)
        TDialog::MessageDLGCenter(this, tr("Report(s) sucessfully generated"), mtInformation, TMsgDlgButtons{mbOK});
    else
        TDialog::MessageDLGCenter(this,
                                  tr("No Digital reports is selected.\r\nPlease select the reports you want to "
                                     "generate by mark in column Run"),
                                  mtInformation, TMsgDlgButtons{mbOK});
    // Rebuilding the list brings in the new log rows and clears the ticks in Run, so the same
    // reports are not run again by a second click.
    ScreenBinder();
}

} // namespace vendrix
