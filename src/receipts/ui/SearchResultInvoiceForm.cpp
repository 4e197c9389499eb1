#include "receipts/ui/SearchResultInvoiceForm.h"

#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "receipts/ui/SearchCriteriaInvoiceForm.h"
#include "receipts/ui/SearchInvoiceXX.h"
#include "session/LoginSMX.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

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
    connect(FGrid, &QTableView::doubleClicked, this, [this] { OpenCurrent(); });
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
}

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
    // The columns a person reads; keys and flags stay behind.
    const QList<std::pair<const char*, QString>> captions = {{"FolioNumber", tr("Folio")},
                                                             {"HotelName", tr("Hotel")},
                                                             {"LASTNAME", tr("Last name")},
                                                             {"FIRSTNAME", tr("First name")},
                                                             {"CITY", tr("City")},
                                                             {"BillNumber", tr("Bill")},
                                                             {"InvoiceNumber", tr("Invoice")},
                                                             {"DateTimeStamp", tr("Bill date")},
                                                             {"ReferenceNumber", tr("Res. no.")},
                                                             {"GuestNumber", tr("Guest")},
                                                             {"CustomerNumber", tr("Customer no.")},
                                                             {"ArrivalDate", tr("Arrival")},
                                                             {"DepartureDate", tr("Departure")},
                                                             {"Balance", tr("Balance")}};
    for (int i = 0; i < rows.FieldCount(); ++i) {
        TFieldDef& field = rows.FieldDefs(i);
        field.Visible = false;
        for (const auto& [name, caption] : captions)
            if (field.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                field.Visible = true;
                field.DisplayLabel = caption;
            }
    }
    if (!FModel || FModel->Rows() != &rows) {
        FGrid->setModel(nullptr);
        FModel = std::make_unique<TRowSetModel>(&rows);
        FGrid->setModel(FModel.get());
    } else {
        FModel->Reload();
    }
    if (FModel->rowCount() > 0)
        FGrid->selectRow(0);
}

void TformSearchResultInvoice::SetTimeSpent(qint64 AMilliseconds)
{
    QString caption = tr("Invoice search result");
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
    if (OnClosed)
        OnClosed(FSearchWindow);
    TFormOrvanta::closeEvent(AEvent);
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
