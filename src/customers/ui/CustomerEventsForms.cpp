/*
 * Puts a customer's course rows in an editable grid and opens two modal dialogs from it, one for
 * the instructor roles of a course and one for its printed certificates. Each form's ScreenBinder
 * wraps the controller's row set in a model, gives it to the grid and calls Layout, which runs
 * again after a model reset or a language change. Cell edits go through the course model, which
 * keeps the price and its change mark in step. Button cells queue a call that opens a dialog for
 * their row, and the figure the dialog may have changed is then written back into that row.
 */
#include "customers/ui/CustomerEventsForms.h"

#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/GridCheckDelegate.h"
#include "dialogs/cxGridDBTableViewCL.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

namespace vendrix {

namespace {

// Field names are matched as text at run time. SetDelegate drops its delegate when the grid has no
// such column, so a misspelt name shows up as a missing button or check box and not as a build
// error.
const QString fProductNumber = QStringLiteral("ProductNumber");
const QString fProductName = QStringLiteral("ProductName");
const QString fPrice = QStringLiteral("ProductPrice");
const QString fPriceOriginal = QStringLiteral("ProductPriceOriginal");
const QString fPriceChanged = QStringLiteral("ProductPriceChanged");
const QString fPassed = QStringLiteral("IsProductPassed");
const QString fPassedDate = QStringLiteral("IsProductPassedDate");
const QString fCertificates = QStringLiteral("NumberOfCertificates");
const QString fSelectedItems = QStringLiteral("SelectedItems");

// The grid starts as a child of AParent, but adding it to the panel's layout makes APanel its
// parent. Call it once for a panel, since a widget holds one layout.
QTableView* NewGrid(QWidget* AParent, QFrame* APanel, const char* AName)
{
    auto* grid = new QTableView(AParent);
    grid->setObjectName(QString::fromLatin1(AName));
    grid->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(APanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

// Shows a column with its caption, never narrower than its caption needs.
void Column(QTableView* AGrid, const QString& AField, int AIndex, int AWidth, const QString& ACaption)
{
    TcxGridDBTableViewCL::ColumnSetup(AGrid, AField, AIndex, AWidth, ACaption);
    const int column = TcxGridDBTableViewCL::ColumnOfField(AGrid, AField);
    // A width of 0 therefore means as wide as the caption: the instructor role column asks for 0
    // and is then stretched as the last section. A field the grid does not have is left alone.
    if (column >= 0)
        AGrid->setColumnWidth(column, qMax(AWidth, AGrid->horizontalHeader()->sectionSizeHint(column)));
}

// Takes ownership of ADelegate in both outcomes. Views do not own their delegates, and Layout
// makes new ones on each run, so the one replaced is deleted here; otherwise they would pile up
// until their parent goes.
void SetDelegate(QTableView* AGrid, const QString& AField, QAbstractItemDelegate* ADelegate)
{
    const int column = TcxGridDBTableViewCL::ColumnOfField(AGrid, AField);
    if (column < 0) {
        delete ADelegate;
        return;
    }
    // The new delegate is set before the old one is deleted, so the column does not point at a
    // deleted object in between. A column without a delegate of its own gives null here, and
    // deleting null does nothing.
    QAbstractItemDelegate* old = AGrid->itemDelegateForColumn(column);
    AGrid->setItemDelegateForColumn(column, ADelegate);
    delete old;
}

// Gives the date in the locale's short format. An invalid value, and a date up to and including 1
// January 1900, counts as no date and gives an empty text; 2 January 1900 is the first one shown.
QString DateOnly(const QVariant& AValue)
{
    const QDateTime at = AValue.toDateTime();
    return at.isValid() && at.date() > QDate(1900, 1, 1) ? QLocale().toString(at.date(), QLocale::ShortFormat)
                                                         : QString();
}

// A date shown without its time.
class TDateOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& AValue, const QLocale&) const override { return DateOnly(AValue); }
};

// The course rows as the grid shows them: an empty pass date and the price -1
// drawn empty, dates without their time, and only the columns the rules allow
// edited.
class TCourseRowsModel : public TRowSetModel {
public:
    TCourseRowsModel(TCustomerEventsMX& AMX, bool AMayPass) : TRowSetModel(AMX.GetMasterDataset()), FMayPass(AMayPass)
    {
    }
    // The field name behind a grid column. A column without a field gives an empty name, which
    // matches none of the special cases in data, setData and flags, so such a cell gets the plain
    // treatment.
    QString Field(const QModelIndex& AIndex) const
    {
        const int field = FieldOfColumn(AIndex.column());
        return field < 0 ? QString() : Rows()->FieldDefs(field).Name;
    }
    // Only the displayed and the edited value are reshaped; the other roles pass straight through
    // from the base model.
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        const QVariant value = TRowSetModel::data(AIndex, ARole);
        if (ARole != Qt::DisplayRole && ARole != Qt::EditRole)
            return value;
        const QString field = Field(AIndex);
        if (field == fPassedDate)
            return DateOnly(value);
        if (field == fPrice) {
            // A null price is read as -1, so "no price" has one form from here on. A price of 0 is
            // a real price and shows as zero; only values below zero are drawn empty.
            const TCurrency price = TCurrency::VarToCurrencyDef(value, TCurrency::FromInt(-1));
            if (price < TCurrency())
                return QString();
            // The display follows the user's locale, while the editor gets plain digits with a
            // decimal point: 1234.5 opens as 1234.50. setData has to read both ways of writing.
            return ARole == Qt::DisplayRole ? QLocale().toString(price.ToDouble(), 'f', 2)
                                            : QString::number(price.ToDouble(), 'f', 2);
        }
        // The mark's 0 or 1 is kept from being drawn as text under the circle. TChangeMarkDelegate
        // therefore reads the number from the row set and not through this model.
        if (field == fPriceChanged)
            return QString();
        return value;
    }
    // Returns false when the edit is refused, and the row then keeps its value. A price goes
    // through three steps: read the text, store the price through the base model, then set the
    // change mark from the stored result.
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override
    {
        const QString field = Field(AIndex);
        if (field == fPassed && !FMayPass)
            return false;
        QVariant value = AValue;
        if (field == fPrice) {
            // A cleared cell is no price of the customer's own.
            const QString text = AValue.toString().trimmed();
            bool local = false;
            // The user's locale is tried first, so 12,50 is read as twelve and a half where the
            // comma is the decimal sign. Text the locale does not accept goes to
            // TCurrency::FromString.
            const double typed = QLocale().toDouble(text, &local);
            const std::optional<TCurrency> price = local ? std::optional<TCurrency>(TCurrency::FromDouble(typed))
                                                         : TCurrency::FromString(text);
            // Text that neither reading understands is refused. Empty text is let through, because
            // clearing the cell is a valid edit.
            if (!text.isEmpty() && !price)
                return false;
            // Cleared and negative input both end as -1: an empty cell or -5 is stored as -1 and
            // drawn empty, while 0 stays 0.
            value = QVariant::fromValue(price && *price >= TCurrency() ? *price : TCurrency::FromInt(-1));
        }
        if (!TRowSetModel::setData(AIndex, value, ARole))
            return false;
        if (field == fPrice) {
            TRowSet* rows = Rows();
            // FieldByName works on the current record, so the cursor has to stand on the edited
            // row before the prices are compared and the mark is posted.
            rows->SetRecNo(AIndex.row());
            // Null counts as -1 on both sides. With an original of 100, typing 90 sets the mark to
            // 1, typing 100 again sets it back to 0, and clearing the cell sets it to 1. With no
            // original price, a cleared cell is unchanged and gives 0.
            const bool changed = TCurrency::VarToCurrencyDef(rows->FieldByName(fPrice), TCurrency::FromInt(-1))
                                 != TCurrency::VarToCurrencyDef(rows->FieldByName(fPriceOriginal),
                                                                TCurrency::FromInt(-1));
            rows->Edit();
            rows->SetFieldByName(fPriceChanged, changed ? 1 : 0);
            rows->Post();
            // The mark sits in another column than the edited cell, so the view is told separately
            // that it changed.
            const int mark = ColumnOfField(rows->FieldIndex(fPriceChanged));
            if (mark >= 0)
                emit dataChanged(index(AIndex.row(), mark), index(AIndex.row(), mark));
        }
        return true;
    }
    // Editing is taken away from all cells first and given back to the price and, with the right,
    // to the passed box. The passed date is always disabled, and the passed box too when the right
    // is missing. The button columns stay enabled so that they can become the current cell and be
    // pressed from the keyboard.
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override
    {
        Qt::ItemFlags f = TRowSetModel::flags(AIndex) & ~Qt::ItemIsEditable;
        const QString field = Field(AIndex);
        if (field == fPrice || (field == fPassed && FMayPass))
            f |= Qt::ItemIsEditable;
        if (field == fPassedDate || (field == fPassed && !FMayPass))
            f &= ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        return f;
    }

private:
    // Whether the user may change the passed box; fixed when the model is built, so a change of
    // rights takes effect at the next ScreenBinder.
    bool FMayPass;
};

// The change mark: a solid red circle when the row's price was changed.
class TChangeMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        QStyledItemDelegate::paint(APainter, AOption, AIndex);
        // The cast relies on the grid showing a TRowSetModel directly. A proxy model put in
        // between would break it.
        const auto* model = static_cast<const TRowSetModel*>(AIndex.model());
        TRowSet* rows = model->Rows();
        const int field = model->FieldOfColumn(AIndex.column());
        if (field < 0 || AIndex.row() >= rows->RecordCount())
            return;
        // Reading a row moves the shared record cursor. It is put back because painting can happen
        // at any moment, also while other code is working on its current record.
        const int keep = rows->RecNo();
        rows->SetRecNo(AIndex.row());
        const bool changed = rows->FieldValue(field).toInt() > 0;
        rows->SetRecNo(keep);
        if (!changed)
            return;
        APainter->save();
        APainter->setRenderHint(QPainter::Antialiasing);
        APainter->setPen(Qt::NoPen);
        APainter->setBrush(Qt::red);
        // The two corners include both end points, so the circle is 14 pixels wide and high,
        // starting 2 pixels inside the cell. That just fits the 17 pixels Layout asks for this
        // column.
        APainter->drawEllipse(QRect(AOption.rect.topLeft() + QPoint(2, 2), AOption.rect.topLeft() + QPoint(15, 15)));
        APainter->restore();
    }
};

// A cell with its value centred and a button at its right that is always shown.
// The button is clicked, or pressed from the keyboard on the grid's current cell
// as a cell's drop-down opens: F4 or Alt+Down, or Ctrl+Enter.
class TButtonCellDelegate : public QStyledItemDelegate {
public:
    // AView is the grid whose keys are watched. AParent owns the delegate and is also the object
    // through which Press queues its calls; Layout passes the form.
    TButtonCellDelegate(QAbstractItemView* AView, QObject* AParent, std::function<void(int)> AClicked)
        : QStyledItemDelegate(AParent), FView(AView), FClicked(std::move(AClicked))
    {
        AView->installEventFilter(this);
    }
    static bool PressesTheButton(const QKeyEvent* AKey)
    {
        // Enter on the number pad carries the keypad modifier, so without this mask Ctrl with that
        // key would not match. Other extra modifiers still count: Shift+F4 does not press the
        // button.
        const Qt::KeyboardModifiers held = AKey->modifiers() & ~Qt::KeypadModifier;
        switch (AKey->key()) {
        case Qt::Key_F4:
            return held == Qt::NoModifier;
        case Qt::Key_Down:
            return held == Qt::AltModifier;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return held == Qt::ControlModifier;
        default:
            return false;
        }
    }
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        // The delegate's own filter is for its editors: the grid's events are not
        // an editor's, and would close an editor the grid does not have.
        if (AWatched != FView)
            return QStyledItemDelegate::eventFilter(AWatched, AEvent);
        const bool press = AEvent->type() == QEvent::KeyPress;
        // ShortcutOverride comes before the key press. Accepting it keeps a window shortcut from
        // taking the key, and the key press that follows then does the work; only that one calls
        // Press, so one stroke opens one dialog.
        if ((press || AEvent->type() == QEvent::ShortcutOverride)
            && PressesTheButton(static_cast<QKeyEvent*>(AEvent))) {
            const QModelIndex current = FView->currentIndex();
            // Two of these delegates filter the same grid. Each answers only when the current cell
            // lies in its own column, otherwise F4 on the certificates would open the roles as
            // well.
            if (current.isValid() && FView->itemDelegateForColumn(current.column()) == this) {
                // The key is the cell's, not a shortcut of the window's.
                AEvent->accept();
                if (press)
                    Press(current.row());
                return true;
            }
        }
        return false;
    }
    void Press(int ARow)
    {
        // Queued, because the handler opens a modal dialog: it starts from the event loop once the
        // grid has finished with the mouse or key event. Qt drops a waiting call when the parent
        // object is destroyed.
        QMetaObject::invokeMethod(
            parent(), [this, ARow] { FClicked(ARow); }, Qt::QueuedConnection);
    }
    static QRect ButtonRect(const QRect& ACell)
    {
        // For a cell from x 0 to 99 the button covers 82 to 98. paint and editorEvent both use
        // this rectangle, so the place drawn and the place clicked stay the same.
        return QRect(ACell.right() - 17, ACell.top() + 1, 17, ACell.height() - 2);
    }
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        QStyleOptionViewItem option = AOption;
        option.displayAlignment = Qt::AlignCenter;
        // The value gives up 18 pixels at the right: in a cell from 0 to 99 its text is centred in
        // 0 to 81, and the button begins at 82.
        option.rect.setRight(option.rect.right() - 18);
        QStyledItemDelegate::paint(APainter, option, AIndex);
        QStyleOptionButton button;
        button.rect = ButtonRect(AOption.rect);
        button.text = QStringLiteral("…");
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, APainter);
    }
    // Only a release over the button counts as a click; events elsewhere in the cell go to the
    // base class, so selecting the cell works as usual.
    bool editorEvent(QEvent* AEvent, QAbstractItemModel* AModel, const QStyleOptionViewItem& AOption,
                     const QModelIndex& AIndex) override
    {
        if (AEvent->type() == QEvent::MouseButtonRelease
            && ButtonRect(AOption.rect).contains(static_cast<QMouseEvent*>(AEvent)->position().toPoint())) {
            Press(AIndex.row());
            return true;
        }
        return QStyledItemDelegate::editorEvent(AEvent, AModel, AOption, AIndex);
    }
    // No editor is ever opened in a button cell. Its text changes only when the form writes the
    // row after a dialog.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

private:
    QAbstractItemView* FView;
    std::function<void(int)> FClicked;
};

// The buttons the three forms share: Save/Close and Close, the others hidden.
void OnlySaveCloseAndClose(TFormChildBase* AForm)
{
    // Used by the course rows and the instructor roles. The printed certificates choose their
    // buttons by program part in their own ScreenBinder.
    AForm->bbInsert->hide();
    AForm->bbZoom->hide();
    AForm->bbEdit->hide();
    AForm->bbDelete->hide();
    AForm->bbSave->hide();
    AForm->bbSaveClose->show();
    AForm->bbClose->show();
    AForm->PanelBasicFunctions->hide();
}

void Editable(QTableView* AGrid)
{
    // A single click on an unselected cell only selects it. Editing starts with a double click, a
    // click on the selected cell, the platform's edit key or by typing, and then only where the
    // model's flags allow it.
    AGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

} // namespace

// ================================================================ the course rows

TCustomerEventsForm::TCustomerEventsForm(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("CustomerEventsForm"));
    setWindowTitle(tr("Customer Events"));
    grdCustomerEvents = NewGrid(this, PanelMain, "grdCustomerEvents");
    OnlySaveCloseAndClose(this);
    resize(720, 320);
}

TCustomerEventsForm::~TCustomerEventsForm()
{
    // FModel is a member and is destroyed before the base class deletes the child widgets, so the
    // grid lets go of it first. The other two forms do the same.
    grdCustomerEvents->setModel(nullptr);
}

void TCustomerEventsForm::SetXX(TBaseXX* AValue)
{
    TFormChild::SetXX(AValue);
}

void TCustomerEventsForm::ScreenBinder()
{
    TFormChild::ScreenBinder();
    lblTitle->hide();
    TCustomerEventsXX* xx = EventsXX();
    if (!xx || !xx->MX().GetMasterDataset())
        return;
    TCustomerEventsMX& mx = xx->MX();
    grdCustomerEvents->setUpdatesEnabled(false);
    // The grid is detached before the assignment below destroys the former model. That also ends
    // the former model's connection to Layout.
    grdCustomerEvents->setModel(nullptr);
    // The right to delete course certificates also decides whether the passed box can be changed.
    FModel = std::make_unique<TCourseRowsModel>(mx, MayDeleteCourseCertificates());
    grdCustomerEvents->setModel(FModel.get());
    // A reset of the rows (a row posted outside the grid) lays the columns out anew.
    connect(FModel.get(), &QAbstractItemModel::modelReset, this, &TCustomerEventsForm::Layout);
    Layout();
    Editable(grdCustomerEvents);
    grdCustomerEvents->setUpdatesEnabled(true);
    // Repeated after the base class has done its binding, so that this choice of buttons has the
    // last word.
    OnlySaveCloseAndClose(this);
    PanelBottom->hide();
}

void TCustomerEventsForm::changeEvent(QEvent* AEvent)
{
    TFormChild::changeEvent(AEvent);
    // Captions are translated when Layout runs, so a new language needs a new run. The event can
    // arrive before ScreenBinder has built the model, when there are no columns to lay out.
    if (AEvent->type() == QEvent::LanguageChange && FModel)
        Layout();
}

void TCustomerEventsForm::Layout()
{
    TCustomerEventsXX* xx = EventsXX();
    if (!xx || !FModel)
        return;
    TCustomerEventsMX& mx = xx->MX();
    // These fields stay in the row set, where the product number and the original price are still
    // read. The change mark is hidden here as well and laid out again below in copy mode only.
    for (const QString& field : {fProductNumber, QStringLiteral("CategoryGroupNames"), fPriceOriginal, fPriceChanged})
        TcxGridDBTableViewCL::HideColumn(grdCustomerEvents, field, true);
    const bool copying = mx.CopyMode();
    Column(grdCustomerEvents, fProductName, 0, 124, tr("Product name"));
    Column(grdCustomerEvents, QStringLiteral("Description"), 1, copying ? 200 : 217, tr("Description"));
    if (copying)
        Column(grdCustomerEvents, fPriceChanged, 2, 17, tr("Ch"));
    // Without the mark column everything after the description moves one place to the left: the
    // price is at 3 in copy mode and at 2 otherwise, the certificates at 7 or 6.
    const int shift = copying ? 0 : -1;
    Column(grdCustomerEvents, fPrice, 3 + shift, 72, tr("Price"));
    Column(grdCustomerEvents, fSelectedItems, 4 + shift, 96, tr("Instructor role(s)"));
    Column(grdCustomerEvents, fPassed, 5 + shift, 48, tr("Passed"));
    Column(grdCustomerEvents, fPassedDate, 6 + shift, 72, tr("Passed date"));
    Column(grdCustomerEvents, fCertificates, 7 + shift, 72, tr("Certificates"));
    // Delegates are attached to column numbers looked up from the field, so this follows the
    // column set-up and is repeated in each Layout. The parent given to the button delegates is
    // the form, not the grid.
    SetDelegate(grdCustomerEvents, fPriceChanged, new TChangeMarkDelegate(grdCustomerEvents));
    SetDelegate(grdCustomerEvents, fPassed, new TGridCheckDelegate(grdCustomerEvents));
    SetDelegate(grdCustomerEvents, fSelectedItems,
                new TButtonCellDelegate(grdCustomerEvents, this, [this](int ARow) { OpenInstructorRoles(ARow); }));
    SetDelegate(grdCustomerEvents, fCertificates,
                new TButtonCellDelegate(grdCustomerEvents, this, [this](int ARow) { OpenCertificates(ARow); }));
    TcxGridDBTableViewCL::SetupOrvantaStyleSheet(grdCustomerEvents, ppVendrix);
    // Cells are selected singly, not as rows, because the keyboard press of a button depends on
    // which cell is current.
    grdCustomerEvents->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdCustomerEvents->setSelectionMode(QAbstractItemView::SingleSelection);
}

// Opens the roles of the course in ARow. The row number comes from a queued call, so it is checked
// against the present row count.
void TCustomerEventsForm::OpenInstructorRoles(int ARow)
{
    TCustomerEventsXX* xx = EventsXX();
    TRowSet* rows = FModel ? FModel->Rows() : nullptr;
    if (!xx || !rows || ARow < 0 || ARow >= rows->RecordCount())
        return;
    // One dialog at a time, shared with OpenCertificates: a further press brings the open one to
    // the front.
    if (FDialog) {
        FDialog->raise();
        return;
    }
    rows->SetRecNo(ARow);
    const int product = rows->FieldByName(fProductNumber).toInt();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* roles = new TCustomerInstructorRoleXX(xx->CustomerNumber(), product);
    roles->RefreshData();
    TCustomerInstructorRoleForm form(this);
    form.setWindowFlag(Qt::Dialog);
    form.SetXX(roles);
    FDialog = &form;
    QApplication::restoreOverrideCursor();
    const int result = form.ShowModal();
    // Only a confirmed dialog can have changed the roles. The names are then read again by
    // customer and product and not taken from the dialog.
    if (result == mrOk) {
        // The dialog ran its own event loop, and painting or editing may have moved the cursor
        // since, so the row is set again before writing.
        rows->SetRecNo(ARow);
        rows->Edit();
        rows->SetFieldByName(fSelectedItems, TCustomerProductsCategoryMX::GetSelectedCategoryNames(
                                                 nullptr, xx->CustomerNumber(), product));
        rows->Post();
    }
}

void TCustomerEventsForm::OpenCertificates(int ARow)
{
    TCustomerEventsXX* xx = EventsXX();
    TRowSet* rows = FModel ? FModel->Rows() : nullptr;
    if (!xx || !rows || ARow < 0 || ARow >= rows->RecordCount())
        return;
    if (FDialog) {
        FDialog->raise();
        return;
    }
    rows->SetRecNo(ARow);
    const int product = rows->FieldByName(fProductNumber).toInt();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* certificates = new TCustomerPrintedCertificatesXX(xx->CustomerNumber(), product,
                                                            rows->FieldByName(fProductName).toString());
    certificates->RefreshData();
    TCustomerPrintedCertificatesForm form(this, ppVendrix);
    form.setWindowFlag(Qt::Dialog);
    form.SetXX(certificates);
    FDialog = &form;
    QApplication::restoreOverrideCursor();
    // The result is not looked at: certificates are deleted at once from within the dialog, so the
    // number is counted again however it was closed.
    form.ShowModal();
    rows->SetRecNo(ARow);
    rows->Edit();
    rows->SetFieldByName(fCertificates,
                         TCustomerProductPassedProductCertificateXtabFX::CustomerNbrOfCertificatesPrinted(
                             xx->CustomerNumber(), product));
    rows->Post();
}

// ================================================================ the instructor roles

TCustomerInstructorRoleForm::TCustomerInstructorRoleForm(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("CustomerInstructorRoleForm"));
    setWindowTitle(tr("Instructor Role(s)"));
    grdInstructorRole = NewGrid(this, PanelMain, "grdInstructorRole");
    OnlySaveCloseAndClose(this);
    resize(360, 300);
}

TCustomerInstructorRoleForm::~TCustomerInstructorRoleForm()
{
    grdInstructorRole->setModel(nullptr);
}

void TCustomerInstructorRoleForm::SetXX(TBaseXX* AValue)
{
    TFormChild::SetXX(AValue);
}

void TCustomerInstructorRoleForm::ScreenBinder()
{
    TFormChild::ScreenBinder();
    auto* xx = dynamic_cast<TCustomerInstructorRoleXX*>(XX());
    if (!xx || !xx->MX().GetMasterDataset())
        return;
    lblTitle->SetTitleCaption(Title());
    grdInstructorRole->setModel(nullptr);
    // Here the plain row model is enough; the ticks are shown by the check delegate and no field
    // needs rules of its own.
    FModel = std::make_unique<TRowSetModel>(xx->MX().GetMasterDataset());
    grdInstructorRole->setModel(FModel.get());
    connect(FModel.get(), &QAbstractItemModel::modelReset, this, &TCustomerInstructorRoleForm::Layout);
    Layout();
    Editable(grdInstructorRole);
    OnlySaveCloseAndClose(this);
    PanelBottom->show();
}

QString TCustomerInstructorRoleForm::Title() const
{
    auto* xx = dynamic_cast<TCustomerInstructorRoleXX*>(XX());
    return tr("Instructor Role(s) for ")
           + (xx ? TProductsCategoryXtabFX::GetProductName(xx->ProductNumber()) : QString());
}

void TCustomerInstructorRoleForm::changeEvent(QEvent* AEvent)
{
    TFormChild::changeEvent(AEvent);
    if (AEvent->type() != QEvent::LanguageChange || !FModel)
        return;
    lblTitle->SetTitleCaption(Title());
    Layout();
}

void TCustomerInstructorRoleForm::Layout()
{
    TcxGridDBTableViewCL::HideColumn(grdInstructorRole, QStringLiteral("GroupNumber"), true);
    TcxGridDBTableViewCL::HideColumn(grdInstructorRole, QStringLiteral("CategoryNumber"), true);
    Column(grdInstructorRole, QStringLiteral("Selected"), 0, 50, tr("Selected"));
    Column(grdInstructorRole, QStringLiteral("Text"), 1, 0, tr("Instructor role"));
    SetDelegate(grdInstructorRole, QStringLiteral("Selected"), new TGridCheckDelegate(grdInstructorRole));
    grdInstructorRole->horizontalHeader()->setStretchLastSection(true);
    TcxGridDBTableViewCL::SetupOrvantaStyleSheet(grdInstructorRole, ppVendrix);
}

// ================================================================ the printed certificates

TCustomerPrintedCertificatesForm::TCustomerPrintedCertificatesForm(QWidget* AOwner, TProgramPart AProgramPart)
    : TFormChild(AOwner), FProgramPart(AProgramPart)
{
    setObjectName(QStringLiteral("CustomerPrintedCertificatesForm"));
    setWindowTitle(tr("Printed Certificates"));
    grdPrintedCertificates = NewGrid(this, PanelMain, "grdPrintedCertificates");
    grdPrintedCertificates->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPrintedCertificates->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Removes the connections the base class may have made from this button to the form, so that a
    // click runs only the handler connected next.
    disconnect(bbDelete, nullptr, this, nullptr);
    connect(bbDelete, &QPushButton::clicked, this, &TCustomerPrintedCertificatesForm::bbDeleteClick);
    resize(560, 300);
}

TCustomerPrintedCertificatesForm::~TCustomerPrintedCertificatesForm()
{
    grdPrintedCertificates->setModel(nullptr);
}

void TCustomerPrintedCertificatesForm::SetXX(TBaseXX* AValue)
{
    // The child type is set before the base class takes the controller, so it is already in place
    // for whatever the base does with it.
    SetChildType(ctSearchResult);
    TFormChild::SetXX(AValue);
}

void TCustomerPrintedCertificatesForm::ScreenBinder()
{
    TFormChild::ScreenBinder();
    TCustomerPrintedCertificatesXX* xx = CertificatesXX();
    if (!xx)
        return;
    lblTitle->SetTitleCaption(Title());
    grdPrintedCertificates->setModel(nullptr);
    FModel = std::make_unique<TRowSetModel>(xx->MX()->GetMasterDataset());
    grdPrintedCertificates->setModel(FModel.get());
    connect(FModel.get(), &QAbstractItemModel::modelReset, this, &TCustomerPrintedCertificatesForm::Layout);
    Layout();
    grdPrintedCertificates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPrintedCertificates->horizontalHeader()->setStretchLastSection(true);
    TcxGridDBTableViewCL::SetupOrvantaStyleSheet(grdPrintedCertificates, ppVendrix);
    // The program part decides which buttons remain. The dialog opened from the course rows passes
    // ppVendrix and so takes the last branch. Only the buttons depend on it; the style sheet above
    // is the same for all parts.
    if (FProgramPart == ppMarketing) {
        PanelZoom->hide();
        bbEdit->hide();
        bbInsert->hide();
        bbSave->hide();
    } else if (FProgramPart == ppReception) {
        PanelBasicFunctions->hide();
        PanelZoom->hide();
        bbSave->hide();
        bbSaveClose->hide();
    } else {
        bbEdit->hide();
        bbInsert->hide();
        bbZoom->hide();
        bbSave->hide();
    }
    // Deleting needs the right; without it the button stays, disabled.
    bbDelete->setEnabled(xx->MayDelete());
}

QString TCustomerPrintedCertificatesForm::Title() const
{
    TCustomerPrintedCertificatesXX* xx = CertificatesXX();
    return tr("Printed Certificates for ") + (xx ? xx->Fullname() : QString());
}

void TCustomerPrintedCertificatesForm::changeEvent(QEvent* AEvent)
{
    TFormChild::changeEvent(AEvent);
    if (AEvent->type() != QEvent::LanguageChange || !FModel)
        return;
    lblTitle->SetTitleCaption(Title());
    Layout();
}

void TCustomerPrintedCertificatesForm::Layout()
{
    TcxGridDBTableViewCL::HideColumn(grdPrintedCertificates, QString(), true);
    Column(grdPrintedCertificates, QStringLiteral("IsProductCertificatePrinted"), 0, 70, tr("Printed"));
    Column(grdPrintedCertificates, QStringLiteral("IsProductCertificatePrintedDate"), 1, 90, tr("Printed date"));
    Column(grdPrintedCertificates, QStringLiteral("Name"), 2, 160, tr("Certificate name"));
    Column(grdPrintedCertificates, QStringLiteral("ExpireDate"), 3, 90, tr("Expiration date"));
    SetDelegate(grdPrintedCertificates, QStringLiteral("IsProductCertificatePrinted"),
                new TGridCheckDelegate(grdPrintedCertificates));
    // Both date fields lose their time through a delegate, since the plain row model used here
    // does not reshape values as the course model does.
    for (const char* field : {"IsProductCertificatePrintedDate", "ExpireDate"})
        SetDelegate(grdPrintedCertificates, QLatin1String(field), new TDateOnlyDelegate(grdPrintedCertificates));
}

// Deletes the selected certificates after a question. The right is checked here too, so the rule
// does not rest on the disabled button alone.
void TCustomerPrintedCertificatesForm::bbDeleteClick()
{
    TCustomerPrintedCertificatesXX* xx = CertificatesXX();
    if (!xx || !FModel)
        return;
    if (!xx->MayDelete()) {
        TDialog::MessageDLGCenter(this, tr("You have no right to delete course certificates."), mtError, {mbOK});
        return;
    }
    TRowSet* rows = FModel->Rows();
    // The ids are collected before the question is asked, so what is deleted is what was selected
    // at the click, even if the record cursor moves meanwhile.
    QList<int> ids;
    // selectedRows gives a row only when it is selected as a whole, which the row selection set in
    // the constructor provides.
    for (const QModelIndex& index : grdPrintedCertificates->selectionModel()->selectedRows()) {
        rows->SetRecNo(index.row());
        ids << rows->FieldByName(QStringLiteral("PK_ProductCertificateId")).toInt();
    }
    if (ids.isEmpty())
        return;
    if (TDialog::MessageDLGCenter(this, tr("Delete the %1 selected certificate(s)?").arg(ids.size()), mtConfirmation,
                                  {mbYes, mbNo})
        != mrYes)
        return;
    try {
        grdPrintedCertificates->setUpdatesEnabled(false);
        // All ids go in one call. The message in the catch below tells the user that nothing was
        // deleted, so DeleteCertificates must be all or nothing when it throws.
        const TCertificateDeletion done = xx->DeleteCertificates(ids);
        grdPrintedCertificates->setUpdatesEnabled(true);
        if (done == cdRefused)
            TDialog::MessageDLGCenter(this, tr("You have no right to delete course certificates."), mtError, {mbOK});
        FModel->Reload();
    } catch (const std::exception& e) {
        // The exception skipped the line that turns painting back on; without this the grid would
        // stay frozen behind the message.
        grdPrintedCertificates->setUpdatesEnabled(true);
        TDialog::MessageDLGCenter(
            this, tr("The certificates could not be deleted; none was deleted.\n%1").arg(QString::fromUtf8(e.what())),
            mtError, {mbOK});
    }
}

} // namespace vendrix
