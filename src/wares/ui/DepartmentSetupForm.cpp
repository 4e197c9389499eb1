/*
 * Lets the user add and rename departments directly in a grid over the controller's department
 * rows. ScreenBinder connects the form to its controller: it installs the handler for failed
 * checks, builds the model and lays out the columns. The controller is looked up anew at each use
 * and may be absent, so the methods that need it return early. New rows come from the controller;
 * the form then only opens the name cell.
 */
#include "wares/ui/DepartmentSetupForm.h"

#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "forms/TForm.h"
#include "wares/DepartmentXX.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {
const QString fName = QStringLiteral("Name");

} // namespace

TDepartmentSetupForm::TDepartmentSetupForm(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("DepartmentSetupForm"));
    setWindowTitle(tr("Departments"));
    lblTitle->SetTitleCaption(tr(" Departments"));
    auto* main = new QVBoxLayout(PanelMain);
    main->setContentsMargins(0, 0, 0, 0);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    FGrid->verticalHeader()->hide();
    main->addWidget(FGrid);
    // Departments are never removed (an inactive one is marked), and a name is
    // edited in its cell.
    bbDelete->hide();
    bbEdit->hide();
    PanelZoom->hide();
    connect(bbInsert, &QPushButton::clicked, this, [this] { NewDepartment(); });
    resize(420, 360);
}

TDepartmentSetupForm::~TDepartmentSetupForm()
{
    // The model is a member and goes before the child widgets do, so the grid has to let go of it
    // first.
    FGrid->setModel(nullptr);
}

// Null when the form has no controller or one of another type; callers test for it.
TDepartmentXX* TDepartmentSetupForm::DepartmentXX() const
{
    return dynamic_cast<TDepartmentXX*>(XX());
}

void TDepartmentSetupForm::ScreenBinder()
{
    TFormChild::ScreenBinder();
    TDepartmentXX* xx = DepartmentXX();
    if (!xx)
        return;
    // What the save's check found: told once the save's unit of work is over,
    // with nothing written.
    xx->SetHandleInvalidData([this](TDataSet*, TValidateDataSet*) {
        // The messages are joined now and captured as text, because the dialog opens later from
        // the event loop, when the controller may have moved on. With the form as context, the
        // queued call is dropped if the form is destroyed first.
        if (TDepartmentXX* controller = DepartmentXX())
            QMetaObject::invokeMethod(
                this,
                [this, text = controller->ValidationMessages().join(QLatin1Char('\n'))] {
                    TDialog::MessageDLGCenter(TTForm::MainWindow(), text, mtError, {mbOK});
                },
                Qt::QueuedConnection);
        // Returned at once, before the user has seen the dialog.
        return false;
    });
    // The next line destroys the model of an earlier binding, so the grid must not point to it any
    // more.
    FGrid->setModel(nullptr);
    FModel = std::make_unique<TRowSetModel>(&xx->MX()->Department());
    FGrid->setModel(FModel.get());
    SetupColumns();
}

// Runs at binding and after each save, and does nothing until both controller and model exist.
void TDepartmentSetupForm::SetupColumns()
{
    TDepartmentXX* xx = DepartmentXX();
    if (!xx || !FModel)
        return;
    TcxGridDBTableViewCL::SetupOrvantaStyleSheet(FGrid, ppHotelSetup);
    TcxGridDBTableViewCL::HideColumn(FGrid, QString(), true);
    TcxGridDBTableViewCL::ColumnSetup(FGrid, QStringLiteral("DepartmentNumber"), 0, 70, tr("Number"));
    TcxGridDBTableViewCL::ColumnSetup(FGrid, fName, 1, 220, tr("Name"));
    TcxGridDBTableViewCL::ColumnSetup(FGrid, QStringLiteral("SortNumber"), 2, 90, tr("Sort number"));
    // The character and the order are the set-up's to hand out.
    for (const char* field : {"DepartmentNumber", "SortNumber"})
        TcxGridDBTableViewCL::ShownOnlyColumn(FGrid, QString::fromLatin1(field));
}

void TDepartmentSetupForm::NewDepartment()
{
    TDepartmentXX* xx = DepartmentXX();
    if (!xx || !xx->NewDepartment())
        return;
    // The controller leaves the new department as the current record, and its record number serves
    // as the model's row.
    const int row = xx->MX()->Department().RecNo();
    const QModelIndex name = FModel->index(row, TcxGridDBTableViewCL::ColumnOfField(FGrid, fName));
    FGrid->setFocus();
    // The cell is made current before its editor opens, so that typing and the selection are in
    // the same row.
    FGrid->setCurrentIndex(name);
    FGrid->edit(name);
}

} // namespace vendrix
