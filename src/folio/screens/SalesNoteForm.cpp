#include "folio/screens/SalesNoteForm.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/Dialog.h"
#include "customers/NoteWindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

constexpr int kWidth = 440;
constexpr int kOneNoteHeight = 211;
constexpr int kTwoNotesHeight = 379;

QString LinesText(const QStringList& ALines)
{
    return ALines.join(QLatin1Char('\n'));
}

QStringList TextLines(const QString& AText)
{
    QStringList lines = AText.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

TfrmSalesNote::TfrmSalesNote(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmSalesNote"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Note"));
    FSalesLabel = new QLabel(tr("  Sales note:"), this);
    FSalesLabel->setObjectName(QStringLiteral("lblSalesNote"));
    FSalesLabel->setProperty(ModuleColorProperty, true);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("Memo"));
    FFolioPanel = new QWidget(this);
    FFolioPanel->setObjectName(QStringLiteral("pnlFolio"));
    FFolioLabel = new QLabel(tr("  Folio note:"), FFolioPanel);
    FFolioLabel->setObjectName(QStringLiteral("lblFolioNote"));
    FFolioLabel->setProperty(ModuleColorProperty, true);
    FFolioMemo = new QPlainTextEdit(FFolioPanel);
    FFolioMemo->setObjectName(QStringLiteral("mFolio"));
    auto* folio = new QVBoxLayout(FFolioPanel);
    folio->setContentsMargins(0, 0, 0, 0);
    folio->addWidget(FFolioLabel);
    folio->addWidget(FFolioMemo, 1);
    for (QPlainTextEdit* memo : {FMemo, FFolioMemo}) {
        // Tab leaves the note for the buttons, so the dialog is answered by keys alone.
        memo->setTabChangesFocus(true);
        memo->installEventFilter(this);
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { FTextChanged = true; });
    }

    FOk = new QPushButton(tr("&OK"), this);
    FOk->setObjectName(QStringLiteral("bbOk"));
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
    FClose = new QPushButton(tr("&Close"), this);
    FClose->setObjectName(QStringLiteral("bbClose"));
    connect(FClose, &QPushButton::clicked, this, [this] { bbCloseClick(); });
    FAll = new QPushButton(tr("All"), this);
    FAll->setObjectName(QStringLiteral("bbAll"));
    FAll->hide();
    connect(FAll, &QPushButton::clicked, this, [this] { bbAllClick(); });
    FEnlarge = new QPushButton(QStringLiteral("..."), this);
    FEnlarge->setObjectName(QStringLiteral("bbEnlarge"));
    FEnlarge->setToolTip(tr("Enlarge page 1"));
    FEnlarge->setAutoDefault(false);
    connect(FEnlarge, &QPushButton::clicked, this, [this] { bbEnlargeClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FEnlarge);
    buttons->addStretch();
    buttons->addWidget(FAll);
    buttons->addWidget(FOk);
    buttons->addWidget(FClose);
    auto* notes = new QVBoxLayout;
    notes->addWidget(FSalesLabel);
    notes->addWidget(FMemo, 1);
    notes->addWidget(FFolioPanel, 1);
    notes->addLayout(buttons);
    FProductPanel = new QWidget(this);
    FProductPanel->setObjectName(QStringLiteral("pnlProducts"));
    FProductPanel->setFixedWidth(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(notes, 1);
    layout->addWidget(FProductPanel);
    FFolioPanel->hide();
    resize(kWidth, kOneNoteHeight);
    ApplyModuleColors();
}

void TfrmSalesNote::SetNote(TFolioNotes* ANotes)
{
    FNotes = ANotes;
    const qsizetype count = ANotes ? ANotes->Sections.size() : 0;
    if (count > 0) {
        FSalesLabel->setText(ANotes->Sections[0].Caption);
        FMemo->setPlainText(LinesText(ANotes->Sections[0].Lines));
    }
    FFolioPanel->setVisible(count > 1);
    if (count > 1) {
        FFolioLabel->setText(ANotes->Sections[1].Caption);
        FFolioMemo->setPlainText(LinesText(ANotes->Sections[1].Lines));
    }
    resize(width(), count > 1 ? kTwoNotesHeight : kOneNoteHeight);
    const bool locked = ANotes && ANotes->Delimiter == QLatin1Char('.');
    FMemo->setReadOnly(locked);
    FFolioMemo->setReadOnly(locked);
    FTextChanged = false;
    if (locked)
        TDialog::MessageDLGCenter(this, tr("The reception note is locked by another user and can only be viewed"),
                                  mtInformation, TMsgDlgButtons{mbOK});
}

void TfrmSalesNote::WriteBack()
{
    if (FNotes && !FNotes->Sections.isEmpty()) {
        FNotes->Sections[0].Lines = TextLines(FMemo->toPlainText());
        if (FNotes->Sections.size() > 1)
            FNotes->Sections[1].Lines = TextLines(FFolioMemo->toPlainText());
    }
    FTextChanged = false;
}

void TfrmSalesNote::bbOkClick()
{
    WriteBack();
    Close(mrOk);
}

void TfrmSalesNote::bbAllClick()
{
    WriteBack();
    Close(mrAll);
}

void TfrmSalesNote::bbEnlargeClick()
{
    TNoteWindowCall call;
    call.Owner = this;
    call.Caption = FSalesLabel->text().trimmed();
    call.Text = FMemo->toPlainText();
    if (TNoteWindows::Window.Get() && TNoteWindows::Window.Get()(call) && call.Text != FMemo->toPlainText())
        FMemo->setPlainText(call.Text);
}

TSalesNoteProductGrid TfrmSalesNote::ProductGrid(int ACount, int APanelHeight, int AButtonWidth)
{
    TSalesNoteProductGrid grid;
    if (ACount < 1)
        return grid;
    grid.ButtonWidth = AButtonWidth;
    grid.PanelWidth = AButtonWidth + 3;
    grid.RowsPerColumn = APanelHeight / kProductButtonHeight;
    if (grid.RowsPerColumn < 1)
        return grid;
    grid.Columns = (ACount + grid.RowsPerColumn - 1) / grid.RowsPerColumn;
    grid.PanelWidth *= grid.Columns;
    if (grid.PanelWidth > kMaxProductPanelWidth) {
        grid.ButtonWidth = kMaxProductPanelWidth / grid.Columns;
        grid.PanelWidth = kMaxProductPanelWidth;
    }
    return grid;
}

void TfrmSalesNote::BuildProducts()
{
    qDeleteAll(FProductPanel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly));
    delete FProductPanel->layout();
    FProducts.clear();
    const auto source = TSalesNotePoints::Products.Get();
    if (FIncludeProducts && source)
        FProducts = source(FHotelNumberList);
    if (FProducts.isEmpty()) {
        FGrid = {};
        FProductPanel->setFixedWidth(1);
        return;
    }
    int widest = 0;
    const QFontMetrics metrics(font());
    for (const TSalesNoteProduct& product : FProducts)
        widest = std::max(widest, metrics.horizontalAdvance(product.ProductName));
    FGrid = ProductGrid(int(FProducts.size()), height(), widest + 8);
    auto* grid = new QGridLayout(FProductPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    const int rows = std::max(1, FGrid.RowsPerColumn);
    for (int i = 0; i < FProducts.size(); ++i) {
        auto* button = new QPushButton(FProducts[i].ProductName, FProductPanel);
        button->setFixedSize(FGrid.ButtonWidth, kProductButtonHeight);
        button->setProperty("Tag", FProducts[i].ProductNumber);
        connect(button, &QPushButton::clicked, this, [this, number = FProducts[i].ProductNumber] {
            if (ShowProduct)
                ShowProduct(number);
        });
        grid->addWidget(button, i % rows, i / rows, Qt::AlignTop | Qt::AlignLeft);
    }
    FProductPanel->setFixedWidth(FGrid.PanelWidth);
}

void TfrmSalesNote::SetShowAllButton(bool AValue)
{
    FAll->setVisible(AValue);
}

void TfrmSalesNote::SetShowOnlyOKButton(bool AValue)
{
    if (!AValue || FClose->isHidden())
        return;
    FAll->setVisible(true);
    FClose->hide();
}

void TfrmSalesNote::HideNote()
{
    const int shrink = FMemo->height();
    FMemo->hide();
    FFolioPanel->hide();
    FEnlarge->hide();
    resize(width(), std::max(minimumHeight(), height() - shrink));
}

void TfrmSalesNote::bbCloseClick()
{
    if (MayClose(mrCancel))
        Close(mrCancel);
}

bool TfrmSalesNote::MayClose(int AResult)
{
    return AResult != mrCancel || !FTextChanged
           || TDialog::MessageDLGCenter(this, tr("Note changed, are you sure you wish to cancel?"), mtConfirmation,
                                        TMsgDlgButtons{mbYes, mbNo})
                  == mrYes;
}

void TfrmSalesNote::Close(int AResult)
{
    if (OnSalesNoteEnd)
        OnSalesNoteEnd(AResult);
    if (IsModal())
        SetModalResult(AResult);
    else
        close();
}

void TfrmSalesNote::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    BuildProducts();
    FTextChanged = false;
    if (FMemo->isEnabled())
        FMemo->setFocus();
}

void TfrmSalesNote::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        bbCloseClick();
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

bool TfrmSalesNote::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FMemo || AWatched == FFolioMemo) {
        // The card reader would take the typed note for a card.
        TKeyboardReader* reader = TKeyboardReader::Instance();
        if (AEvent->type() == QEvent::FocusIn && reader)
            reader->SetOnOff(false, QStringLiteral("TfrmSalesNote.MemoEnter"));
        else if (AEvent->type() == QEvent::FocusOut && reader)
            reader->SetOnOff(true, QStringLiteral("TfrmSalesNote.MemoExit"));
        else if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Escape) {
            bbCloseClick();
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
