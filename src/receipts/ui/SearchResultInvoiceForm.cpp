/*
 * Shows the rows of the last invoice search in a grid, lets the user choose its columns and passes
 * the row to open back to the search window. The rows stay with that window's controller; the grid
 * reads them through a model laid over them. FVisible holds the chosen columns, and an empty list
 * stands for the default ones. A change of the choice goes through SelectFields, which searches
 * again if a field is missing, and ends in ShowResults, which lays out the columns anew.
 */
#include "receipts/ui/SearchResultInvoiceForm.h"

#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "folio/store/FolioKL.h"
#include "uisettings/IniText.h"
#include "forms/DMStyleRepository.h"
#include "forms/UIsetting.h"
#include "receipts/ui/SearchCriteriaInvoiceForm.h"
#include "receipts/ui/SearchInvoiceXX.h"
#include "session/LoginSMX.h"
#include "uisettings/ColumnLayout.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {

const QString kLayoutSection = QStringLiteral("TformSearchResultInvoice");

// The reservation status as its dot, the balance in red.
class TResultDelegate : public QStyledItemDelegate {
public:
    explicit TResultDelegate(TformSearchResultInvoice* AForm) : QStyledItemDelegate(AForm), FForm(AForm) {}
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        if (AIndex.column() == FForm->StatusColumn()) {
            QStyleOptionViewItem option = AOption;
            initStyleOption(&option, AIndex);
            // Without its text the cell still gets its background and selection from the style,
            // and the number does not show beneath the dot.
            option.text.clear();
            option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &option, APainter, option.widget);
            bool ok = false;
            const int status = AIndex.data(Qt::EditRole).toInt(&ok);
            QPixmap dot;
            // Only whole numbers from 0 to 9 are cast to a status; an empty cell or a 12 keeps the
            // bare background.
            if (ok && status >= 0 && status <= 9
                && DMStyleRepository().GetStatusBitmap(TReservationStatus(status), dot))
                APainter->drawPixmap(AOption.rect.topLeft() + QPoint(1, 1), dot);
            return;
        }
        if (AIndex.column() == FForm->BalanceColumn()) {
            QStyleOptionViewItem option = AOption;
            option.palette.setColor(QPalette::Text, Qt::red);
            // The second colour role keeps the balance red in the selected row too.
            option.palette.setColor(QPalette::HighlightedText, Qt::red);
            QStyledItemDelegate::paint(APainter, option, AIndex);
            return;
        }
        QStyledItemDelegate::paint(APainter, AOption, AIndex);
    }

private:
    TformSearchResultInvoice* FForm;
};

} // namespace

TformSearchResultInvoice::TformSearchResultInvoice(TfrmSearchCriteriaInvoiceOld* ASearchWindow, QWidget* AOwner)
    : TFormOrvanta(AOwner), FSearchWindow(ASearchWindow)
{
    setObjectName(QStringLiteral("formSearchResultInvoice"));
    setWindowTitle(tr("Invoice search result"));
    IsMasterLogin = [] {
        TLoginSMX* login = GetLoginSMX();
        return login && login->IsMasterLogin();
    };
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The view does not take ownership of a delegate; this one is deleted as a child of the form.
    FGrid->setItemDelegate(new TResultDelegate(this));
    connect(FGrid, &QTableView::doubleClicked, this, [this] { OpenCurrent(); });
    FGrid->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid->horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& AAt) {
        QMenu chooser(this);
        FillColumnChooser(chooser);
        if (!chooser.isEmpty())
            chooser.exec(FGrid->horizontalHeader()->mapToGlobal(AAt));
    });
    FOpen = new QPushButton(tr("&Open"), this);
    FOpen->setObjectName(QStringLiteral("btnOpen"));
    connect(FOpen, &QPushButton::clicked, this, [this] { OpenCurrent(); });
    auto* close = new QPushButton(tr("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOpen);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    layout->addLayout(buttons);
    resize(900, 400);
    ApplyModuleColors();
    TUIsetting::TEvents events;
    events.OnSetFormComponents = [this] { FVisible.clear(); };
    events.OnPropSaveMain1ReadProperties = [this](TIniText& AIni, const QString&) { ReadLayout(AIni); };
    events.OnPropSaveMain1SaveProperties = [this](TIniText& AIni, const QString&) { SaveLayout(AIni); };
    events.ComponentFilter = [](QWidget*) { return false; };
    FSetting = new TUIsetting(this, kLayoutSection, false, false, events, false);
    // No model exists yet, so a layout read here only fills FVisible and starts no search.
    FSetting->LoadUserSetting();
}

// FModel is destroyed with the members, before the base class deletes the grid, so the grid has to
// let go of it first.
TformSearchResultInvoice::~TformSearchResultInvoice()
{
    // The model watches rows the search window's controller owns.
    FGrid->setModel(nullptr);
}

void TformSearchResultInvoice::ShowResults()
{
    TSearchInvoiceXX* xx = FSearchWindow ? FSearchWindow->GetXX() : nullptr;
    if (!xx)
        return;
    TBasicClient& rows = xx->MX().Result();
    const std::vector<TColumnProperty>& columns = TFolioKL::SearchColumns();
    // The first columns of the list are shown at first, or those the user
    // chose; the others wait in the row set (keys and flags stay behind).
    QList<int> order;
    QStringList captions;
    // Everything is hidden first; otherwise columns of an earlier choice would stay visible beside
    // the new ones.
    for (int i = 0; i < rows.FieldCount(); ++i)
        rows.FieldDefs(i).Visible = false;
    const auto caption = [&columns](const QString& AField) {
        for (const TColumnProperty& column : columns)
            if (column.FieldName.compare(AField, Qt::CaseInsensitive) == 0)
                return column.Caption;
        return AField;
    };
    QStringList shown;
    if (FVisible.isEmpty())
        for (size_t at = 0; at < columns.size() && int(at) < kShownColumns; ++at)
            shown << columns[at].FieldName;
    else
        shown = FVisible;
    for (const QString& name : std::as_const(shown)) {
        const int field = rows.FieldIndex(name);
        // Names the result lacks are passed over, and a field listed twice is taken once.
        if (field < 0 || order.contains(field))
            continue;
        rows.FieldDefs(field).Visible = true;
        // Field and caption are added together, so one position serves both lists below.
        order << field;
        captions << caption(name);
    }
    if (!FModel || FModel->Rows() != &rows) {
        // The grid drops the old model before the assignment deletes it.
        FGrid->setModel(nullptr);
        FModel = std::make_unique<TRowSetModel>(&rows);
        FGrid->setModel(FModel.get());
    } else {
        FModel->Reload();
    }
    // The columns in the list's order.
    QHeaderView* header = FGrid->horizontalHeader();
    for (int position = 0; position < order.size(); ++position) {
        const int column = FModel->ColumnOfField(order.at(position));
        if (column < 0)
            continue;
        FModel->setHeaderData(column, Qt::Horizontal, captions.at(position));
        // Places are filled from the left, and each move comes from further right, so those
        // already set stay put. With A B C on screen and C A B wanted, C moves to 0 and A and B
        // already stand right. The visual index is asked for anew because every move shifts
        // others.
        header->moveSection(header->visualIndex(column), position);
    }
    // The delegate compares against these two while painting, so they are looked up again after
    // each new layout.
    FStatusColumn = FModel->ColumnOfField(rows.FieldIndex(QStringLiteral("Status")));
    FBalanceColumn = FModel->ColumnOfField(rows.FieldIndex(QStringLiteral("Balance")));
    if (FModel->rowCount() > 0)
        FGrid->selectRow(0);
}

QStringList TformSearchResultInvoice::VisibleColumns() const
{
    QStringList fields;
    // Before the first result the loaded choice is returned, so closing the window early saves it
    // unchanged.
    if (!FModel)
        return FVisible;
    QHeaderView* header = FGrid->horizontalHeader();
    // Walks the header by screen position, which makes the returned order the one the user sees.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (header->isSectionHidden(column))
            continue;
        const int field = FModel->FieldOfColumn(column);
        if (field < 0)
            continue;
        // Named as the list names them, whatever the engine's spelling.
        QString name = FModel->Rows()->FieldDefs(field).Name;
        for (const TColumnProperty& listed : TFolioKL::SearchColumns())
            if (listed.FieldName.compare(name, Qt::CaseInsensitive) == 0)
                name = listed.FieldName;
        fields << name;
    }
    return fields;
}

void TformSearchResultInvoice::SetColumnVisible(const QString& AFieldName, bool AVisible)
{
    // Starts from what is on screen, so the first change turns the defaults into an explicit list:
    // hiding B of A, B, C stores A and C. A column added goes last.
    QStringList fields = VisibleColumns();
    const bool shown = fields.contains(AFieldName, Qt::CaseInsensitive);
    if (AVisible == shown)
        return;
    if (AVisible)
        fields << AFieldName;
    else
        fields.removeIf(
            [&AFieldName](const QString& AField) { return AField.compare(AFieldName, Qt::CaseInsensitive) == 0; });
    FVisible = fields;
    // SelectFields shows the rows itself when it had to search again.
    if (!SelectFields())
        ShowResults();
}

bool TformSearchResultInvoice::SelectFields()
{
    TSearchInvoiceXX* xx = FSearchWindow ? FSearchWindow->GetXX() : nullptr;
    if (!xx)
        return false;
    TBasicClient& rows = xx->MX().Result();
    QStringList missing;
    // A field already asked for but still absent from the result does not count as missing, or
    // each later change would run the search again in vain.
    for (const QString& field : std::as_const(FVisible))
        if (rows.FieldIndex(field) < 0 && !xx->MX().VisibleFieldNames.split(u';').contains(field, Qt::CaseInsensitive))
            missing << field;
    if (missing.isEmpty())
        return false;
    // A shown column whose field the search did not select runs it again with it.
    xx->MX().VisibleFieldNames += QLatin1Char(';') + missing.join(u';');
    qint64 spent = 0;
    // Runs on the criteria the controller holds, not on what was typed in the search window since.
    xx->Search(spent);
    SetTimeSpent(spent);
    ShowResults();
    return true;
}

void TformSearchResultInvoice::FillColumnChooser(QMenu& AMenu)
{
    const QStringList shown = VisibleColumns();
    for (const TColumnProperty& column : TFolioKL::SearchColumns()) {
        const QString field = column.FieldName;
        QAction* action = AMenu.addAction(column.Caption.isEmpty() ? field : column.Caption);
        action->setCheckable(true);
        // Set before the connect below, so that filling the menu does not count as a click by the
        // user.
        action->setChecked(shown.contains(field, Qt::CaseInsensitive));
        connect(action, &QAction::toggled, this, [this, field](bool AOn) { SetColumnVisible(field, AOn); });
    }
}

void TformSearchResultInvoice::SaveLayout(TIniText& AIni) const
{
    TColumnLayout::WriteVisibleColumns(AIni, kLayoutSection, VisibleColumns());
}

void TformSearchResultInvoice::ReadLayout(const TIniText& AIni)
{
    // Without a stored section the list stays empty and the default columns apply.
    FVisible = AIni.SectionExists(kLayoutSection) ? TColumnLayout::ReadVisibleColumns(AIni, kLayoutSection)
                                                  : QStringList();
    if (FModel && !SelectFields())
        ShowResults();
}

void TformSearchResultInvoice::SetTimeSpent(qint64 AMilliseconds)
{
    QString caption = tr("Invoice search result");
    // The title is built afresh each time, and only a master login sees the milliseconds.
    if (IsMasterLogin && IsMasterLogin())
        caption += QLatin1String(" - ") + tr("%1 ms").arg(AMilliseconds);
    setWindowTitle(caption);
}

int TformSearchResultInvoice::HallLineNumber() const
{
    TSearchInvoiceXX* xx = FSearchWindow ? FSearchWindow->GetXX() : nullptr;
    const QModelIndex at = FGrid->currentIndex();
    int folio = 0;
    int pk = 0;
    int hall = 0;
    // Returns 0 without a controller or a current row; a row lacking the field also gives 0.
    if (!xx || !at.isValid() || !xx->ResultRow(at.row(), folio, pk, hall))
        return 0;
    return hall;
}

void TformSearchResultInvoice::OpenCurrent()
{
    const QModelIndex at = FGrid->currentIndex();
    if (FSearchWindow && at.isValid())
        FSearchWindow->OpenResultRow(at.row());
}

void TformSearchResultInvoice::closeEvent(QCloseEvent* AEvent)
{
    // Saved ahead of OnClosed, so the columns are stored whatever the handler then does.
    FSetting->SaveUserSetting();
    if (OnClosed)
        OnClosed(FSearchWindow);
    TFormOrvanta::closeEvent(AEvent);
}

void TformSearchResultInvoice::changeEvent(QEvent* AEvent)
{
    // The captions follow a change of language.
    if (AEvent->type() == QEvent::LanguageChange && FModel) {
        // Has to come first, since ShowResults takes its captions from these texts.
        TFolioKL::ReloadTexts();
        ShowResults();
    }
    TFormOrvanta::changeEvent(AEvent);
}

void TformSearchResultInvoice::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        OpenCurrent();
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

} // namespace vendrix
