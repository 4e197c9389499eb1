#include "diagnostics/ui/FormErrorLogView.h"

#include "core/SystemCL.h"
#include "data/sets/RowSetModel.h"
#include "diagnostics/ui/CaptionModel.h"
#include "diagnostics/ui/OrvantaEmailerForms.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextBlock>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Dates without time, times as hours and minutes, flags as ticks.
class TReportCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& AValue, const QLocale& ALocale) const override
    {
        switch (AValue.typeId()) {
        case QMetaType::QDate:
            return ALocale.toString(AValue.toDate(), QLocale::ShortFormat);
        case QMetaType::QTime:
            return AValue.toTime().toString(QStringLiteral("hh:mm"));
        case QMetaType::Bool:
            return AValue.toBool() ? QStringLiteral("\u2713") : QString();
        default:
            return QStyledItemDelegate::displayText(AValue, ALocale);
        }
    }
};

} // namespace

TfrmErrorLogView::TfrmErrorLogView(QWidget* AParent) : QWidget(AParent)
{
    setWindowTitle(tr("E Message view"));
    resize(928, 551);

    auto* left = new QWidget(this);
    FBar = new QLabel(tr("Recieved yesterday: -   Recieved today: -   Last message: -/-"), left);
    FBar->setObjectName(QStringLiteral("pnlOlderMessages"));
    FBar->setAutoFillBackground(true);
    FBar->setStyleSheet(QStringLiteral("background-color: grey; color: white; font-weight: bold; padding: 4px;"));
    FSearch = new QPushButton(tr("&Search"), left);
    FSearch->setObjectName(QStringLiteral("SearchButton"));
    FDelete = new QPushButton(tr("&Delete Selection"), left);
    FDelete->setObjectName(QStringLiteral("Button1"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(FBar, 1);
    bar->addWidget(FSearch);
    bar->addWidget(FDelete);

    FGrid = new QTableView(left);
    FGrid->setObjectName(QStringLiteral("cxGrid1"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    FGrid->setItemDelegate(new TReportCellDelegate(FGrid));
    FGrid->verticalHeader()->hide();
    FModel = std::make_unique<TRowSetModel>(&FCX.Rows());
    FCaptions = std::make_unique<TCaptionModel>();
    FCaptions->setSourceModel(FModel.get());
    FGrid->setModel(FCaptions.get());
    FGrid->installEventFilter(this);
    FPopup = new QMenu(this);
    FPopup->addAction(tr("Email"), this, &TfrmErrorLogView::MailCurrent);

    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(bar);
    leftLayout->addWidget(FGrid, 1);

    auto* right = new QWidget(this);
    FHeading = new QLabel(tr("   Details"), right);
    FHeading->setObjectName(QStringLiteral("Panel5"));
    QFont bold = FHeading->font();
    bold.setBold(true);
    FHeading->setFont(bold);
    FHeading->installEventFilter(this);
    FErrors = new QPlainTextEdit(right);
    FErrors->setObjectName(QStringLiteral("memErrors"));
    FErrors->setReadOnly(true);
    FErrors->setLineWrapMode(QPlainTextEdit::NoWrap);
    FErrors->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FErrors->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FErrors->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(FHeading);
    rightLayout->addWidget(FErrors, 1);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(right);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(FSearch, &QPushButton::clicked, this, &TfrmErrorLogView::SearchButtonClick);
    connect(FDelete, &QPushButton::clicked, this, &TfrmErrorLogView::DeleteSelection);
    connect(FGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { OpenScreenDump(index.row()); });
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { FPopup->popup(FGrid->viewport()->mapToGlobal(pos)); });

    connect(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (current.isValid()) {
            FCX.Rows().SetRecNo(current.row());
            ShowCurrent();
        }
    });

    UpdateView();
}

TfrmErrorLogView::~TfrmErrorLogView()
{
    FGrid->setModel(nullptr);
    FCaptions.reset();
}

void TfrmErrorLogView::UpdateView()
{
    FGrid->setUpdatesEnabled(false);
    FCX.UpdateView();
    FModel->Reload();
    // Columns as the list shows them: Date, Time, Silent, Program part, User,
    // Description, System date, Mailed.
    QHeaderView* header = FGrid->horizontalHeader();
    const std::pair<const char*, QString> order[] = {{"Date", tr("Date")},
                                                     {"Time", tr("Time")},
                                                     {"Silently", tr("Silent")},
                                                     {"ProgramPart", tr("Program part")},
                                                     {"User", tr("User")},
                                                     {"Description", tr("Description")},
                                                     {"SystemDate", tr("System date")},
                                                     {"Mailed", tr("Mailed")}};
    int visual = 0;
    for (const auto& [field, caption] : order) {
        for (int column = 0; column < FModel->columnCount(); ++column)
            if (FCX.Rows().FieldDefs(FModel->FieldOfColumn(column)).Name == QLatin1String(field)) {
                header->moveSection(header->visualIndex(column), visual);
                FCaptions->SetCaption(column, caption);
            }
        ++visual;
    }
    FGrid->setUpdatesEnabled(true);
    FBar->setText(FCX.BarText());
    if (FModel->rowCount() > 0)
        SelectRow(0);
    else
        FErrors->clear();
}

void TfrmErrorLogView::changeEvent(QEvent* AEvent)
{
    QWidget::changeEvent(AEvent);
    // The bar's counts in the new language, without reading them again.
    if (AEvent->type() == QEvent::LanguageChange)
        FBar->setText(FCX.BarText());
}

void TfrmErrorLogView::SetColor(const QColor& AColor)
{
    FGrid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: white; }").arg(AColor.name()));
    QPalette palette = FHeading->palette();
    palette.setColor(QPalette::WindowText, AColor);
    FHeading->setPalette(palette);
}

void TfrmErrorLogView::SelectRow(int ARow)
{
    FGrid->selectionModel()->setCurrentIndex(FCaptions->index(ARow, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FCX.Rows().SetRecNo(ARow);
    ShowCurrent();
}

void TfrmErrorLogView::ShowCurrent()
{
    if (FCX.Rows().IsEmpty()) {
        FErrors->clear();
        return;
    }
    const QString text = FCX.Rows().FieldValue(TErrorLogViewCX::fHTMLText).toString();
    FErrors->setPlainText(text);
    QTextCursor cursor(FErrors->document()->findBlockByNumber(TErrorLogViewCX::DetailLine(text)));
    FErrors->setTextCursor(cursor);
    FErrors->ensureCursorVisible();
}

void TfrmErrorLogView::showEvent(QShowEvent* AEvent)
{
    QWidget::showEvent(AEvent);
    FGrid->setFocus();
    ShowCurrent();
}

bool TfrmErrorLogView::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::Enter && (AWatched == FGrid || AWatched == FHeading))
        FGrid->setFocus();
    return QWidget::eventFilter(AWatched, AEvent);
}

void TfrmErrorLogView::SearchButtonClick()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("Free text search on all fields"),
                                               tr("What do you want to find?"), QLineEdit::Normal, QString(), &ok);
    if (ok)
        SearchFor(text);
}

void TfrmErrorLogView::SearchFor(const QString& AText)
{
    FGrid->setUpdatesEnabled(false);
    if (FCX.Search(AText))
        SelectRow(FCX.Rows().RecNo());
    FGrid->setUpdatesEnabled(true);
}

void TfrmErrorLogView::DeleteSelection()
{
    QList<int> numbers;
    for (const QModelIndex& index : FGrid->selectionModel()->selectedRows()) {
        bool ok = false;
        const int number =
            FCX.Rows().AllRows().at(size_t(index.row())).Current.value(TErrorLogViewCX::fFollowUpNumber).toInt(&ok);
        numbers << (ok ? number : 0);
    }
    if (FCX.DeleteSelection(numbers)) {
        FModel->Reload();
        FBar->setText(FCX.BarText());
        if (FModel->rowCount() > 0)
            SelectRow(0);
        else
            FErrors->clear();
    }
}

void TfrmErrorLogView::MailCurrent()
{
    const QModelIndex current = FGrid->currentIndex();
    if (current.isValid())
        FCX.Rows().SetRecNo(current.row());
    FCX.MailToSupport([this](TOrvantaEmailerCL& AMail) { return SendWithForms(AMail, this); });
}

void TfrmErrorLogView::OpenScreenDump(int ARow)
{
    if (ARow < 0 || ARow >= FCX.Rows().RecordCount())
        return;
    const int number = FCX.Rows().AllRows().at(size_t(ARow)).Current.value(TErrorLogViewCX::fFollowUpNumber).toInt();
    const QString file = FCX.SaveScreenDump(number);
    if (!file.isEmpty())
        TSystemCL::QXExecuteFile(file, {}, {});
}

} // namespace vendrix
