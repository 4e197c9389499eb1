/*
 * Shows the documents attached to a customer or to a reservation guest and lets the user attach,
 * detach, save, open, print and mail them. The base form owns the row list and the grid; the
 * grid's current row is the selection, and HasCurrent carries it over to the list's cursor before
 * fields are read. TfrmAttachments adds the opening: ReviveAttachment extracts the focused
 * document to a file and passes it to the letter editor, the desktop viewer, the printer or the
 * mail. Opened spreadsheets are remembered as working copies and written back on request.
 * Attaching and detaching end in RefreshData, which rereads the rows and clears the selection.
 */
#include "documents/letters/ui/AttachmentsForm.h"

#include "core/Dialog.h"
#include "core/DomainCheck.h"
#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "customers/CustomerFX.h"
#include "customers/services/AttachmentKinds.h"
#include "data/sets/RowSetModel.h"
#include "documents/AttachmentContent.h"
#include "documents/AttachmentFX.h"
#include "documents/AttachmentMX.h"
#include "documents/letters/Letter.h"
#include "documents/letters/LetterPdf.h"
#include "messaging/MailSend.h"
#include "settings/HotelSetupTX.h"
#include "core/FileViewer.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Captions and patterns alternate, separated by "|". QtFilter passes on the captions alone, so
// each caption has to carry its pattern in parentheses.
const QString kDocumentFilter = QStringLiteral(
    "Document files (*.doc)|*.doc|Text files (*.txt)|*.txt|All files (*.*)|*.*");
const QString kMailBodyFilter = QStringLiteral("Rich text files (*.rtf)|*.rtf");
const QString kSignatureFilter = QStringLiteral(
    "JPEG files (*.jpg)|*.jpg|Bitmap files (*.bmp)|*.bmp|All files (*.*)|*.*");

// One opener for the whole process, replaceable through TfrmAttachments::SetFileOpener; without a
// replacement the file goes to TFileViewer.
TServicePoint<TfrmAttachments::TFileOpener> fileOpener("documents/letters: attachment opener",
                                                       TServicePoints::kStandInAnswers,
                                                       [](const QString& AFileName) { TFileViewer::Open(AFileName); });

// The filter as Qt's dialogs take it: "Text (*.txt);;All (*.*)".
QString QtFilter(const QString& AFilter)
{
    // Takes every second part, the captions: "A (*.a)|*.a|B (*.b)|*.b" becomes "A (*.a);;B (*.b)".
    // A last caption without a pattern is left out.
    const QStringList parts = AFilter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i];
    return entries.join(QStringLiteral(";;"));
}

// The filter entry a dialog starts on: the first one, the third of the document filter.
QString SelectedFilter(const QString& AFilter)
{
    const QStringList entries = QtFilter(AFilter).split(QStringLiteral(";;"));
    // Index 2 of the document filter is its entry for all files. The index depends on the order of
    // the entries in kDocumentFilter.
    return entries.value(AFilter == kDocumentFilter ? 2 : 0);
}

// Tells the kinds that can be saved to a file of the user's choice. Detach offers to save these
// before deletion, and GetFile refuses the others; a linked file is not among them.
bool HasContent(int AFileGroup)
{
    return AFileGroup == fgFile || AFileGroup == fgFax || AFileGroup == fgEmail || AFileGroup == fgPrinted
           || AFileGroup == fgSignatureFile || AFileGroup == fgMailBodyFile;
}

// A stored name as the save dialog proposes it: cut before its first " (".
QString ProposedName(const QString& AName)
{
    // The cut takes the extension along with the bracketed part: "Invoice (3).pdf" is handed on as
    // "Invoice", a name without " (" whole.
    const qsizetype cut = AName.indexOf(QStringLiteral(" ("));
    return TAttachmentContent::SafeBaseName(cut >= 0 ? AName.left(cut) : AName);
}

// The documents opened for editing and written back from the desk.
const QStringList kSpreadsheetTypes{"xls", "xlsx", "xlsb", "odt"};
// The documents printed from the list.
const QStringList kPrintableTypes{"doc", "docx", "rtf", "txt", "xls", "xlsx", "xlsb", "odt"};

} // namespace

// Builds the grid, the button column and the context menu. No rows are read here, because the
// numbers that say whose documents to show are set after this constructor.
TfrmBaseAttachments::TfrmBaseAttachments(QWidget* AParent) : TFormOrvanta(AParent)
{
    setObjectName(QStringLiteral("frmBaseAttachments"));
    setWindowTitle(tr("Attachments"));
    // Both file dialogs are called through function members, so AttachFiles and AskSaveFile do not
    // depend on QFileDialog themselves.
    ChooseFilesToAttach = [](QWidget* AOwner, const QString& AFilter) {
        QString selected = SelectedFilter(AFilter);
        return QFileDialog::getOpenFileNames(AOwner, tr("Select file(s) to be attached"), QString(), QtFilter(AFilter),
                                             &selected);
    };
    ChooseSaveFile = [](QWidget* AOwner, const QString& AProposed) {
        QString selected = SelectedFilter(kDocumentFilter);
        return QFileDialog::getSaveFileName(AOwner, QString(), AProposed, QtFilter(kDocumentFilter), &selected);
    };
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->verticalHeader()->hide();
    // Needed for the grid to emit customContextMenuRequested, to which the popup menu is connected
    // below.
    cxGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(cxGrid1, 1);
    auto* buttons = new QVBoxLayout;
    bbAttachFile = new QPushButton(tr("&Attach File(s)"), this);
    bbAttachFile->setObjectName(QStringLiteral("bbAttachFile"));
    bbDetach = new QPushButton(tr("&Detach File"), this);
    bbDetach->setObjectName(QStringLiteral("bbDetach"));
    bbAttachSignatureFile = new QPushButton(tr("Add &Signature"), this);
    bbAttachSignatureFile->setObjectName(QStringLiteral("bbAttachSignatureFile"));
    bbAddMailBodyFile = new QPushButton(tr("Attach MailBody"), this);
    bbAddMailBodyFile->setObjectName(QStringLiteral("bbAddMailBodyFile"));
    bbWelcomeLetter = new QPushButton(tr("Welcome Letter"), this);
    bbWelcomeLetter->setObjectName(QStringLiteral("bbWelcomeLetter"));
    for (QPushButton* button : {bbAttachFile, bbDetach, bbAttachSignatureFile, bbAddMailBodyFile, bbWelcomeLetter})
        buttons->addWidget(button);
    // The stretch has to stay the column's last item: TfrmAttachments::Build inserts its own
    // widgets just before it.
    buttons->addStretch();
    // The button column is the layout's second item, after the grid. Build fetches it by that
    // position, so an item added in between would break its cast.
    layout->addLayout(buttons);

    PopupMenu = new QMenu(this);
    mnuAttachFile = PopupMenu->addAction(tr("&Attach file(s)"));
    mnuDetachFile = PopupMenu->addAction(tr("&Detach file"));
    mnuGetFile = PopupMenu->addAction(tr("Get file from database"));
    mnuResend = PopupMenu->addAction(tr("&Resend"));
    mnuResend->setEnabled(false);
    mnuOpenWith = PopupMenu->addAction(tr("Open with (read only)"));
    connect(bbAttachFile, &QPushButton::clicked, this, [this] { AttachFiles(); });
    connect(bbAttachSignatureFile, &QPushButton::clicked, this, [this] { AttachFiles(true, false); });
    connect(bbAddMailBodyFile, &QPushButton::clicked, this, [this] { AttachFiles(false, true); });
    connect(mnuAttachFile, &QAction::triggered, this, [this] { AttachFiles(); });
    connect(bbDetach, &QPushButton::clicked, this, [this] { Detach(); });
    connect(mnuDetachFile, &QAction::triggered, this, [this] { Detach(); });
    connect(mnuGetFile, &QAction::triggered, this, [this] { GetFile(); });
    // The handler is looked up when the entry is chosen, not when it is connected, so it may be
    // set after construction.
    connect(mnuResend, &QAction::triggered, this, [this] {
        if (RightClickMailEvent)
            RightClickMailEvent();
    });
    connect(mnuOpenWith, &QAction::triggered, this, [this] {
        if (RightClickOpenEvent)
            RightClickOpenEvent();
    });
    // A scroll area reports this position in the coordinates of its viewport, hence the mapping
    // from there.
    connect(cxGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& APoint) { PopupMenu->popup(cxGrid1->viewport()->mapToGlobal(APoint)); });
}

TfrmBaseAttachments::~TfrmBaseAttachments()
{
    // The model watches the list's rows: it goes before them.
    cxGrid1->setModel(nullptr);
    // The model is a child of the form and would otherwise go in the QWidget destructor, after the
    // members and with them the rows it watches.
    delete FModel;
}

// Creates the list on first use and keeps it. A reservation goes before a customer when both
// numbers are set, and without either an exception is raised. Numbers changed after the first call
// no longer affect this list.
TAttachmentFX* TfrmBaseAttachments::Attachments()
{
    if (FAttachments)
        return FAttachments.get();
    // Reads on the shared read-only state: the owner's unit of work stays the owner's.
    if (ReferenceNumber >= 1)
        FAttachments = std::make_unique<TAttachmentFX>(nullptr, HotelCustomerNumber, ReferenceNumber, GuestNumber);
    else if (CustomerNumber >= 1)
        FAttachments = std::make_unique<TAttachmentFX>(nullptr, CustomerNumber);
    else
        throw Exception(metaObject()->className() + tr("Could not load document from database"));
    // Adds the FileGroupLookup field that RefreshData shows as the "Type" column.
    FAttachments->AddFileGroupLookupField();
    return FAttachments.get();
}

// Adapts the buttons to ViewOnly at each show but reads the rows at the first one alone; later
// shows keep what is in the grid.
void TfrmBaseAttachments::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    bbAttachFile->setVisible(!ViewOnly);
    bbDetach->setVisible(!ViewOnly);
    bbAttachSignatureFile->setVisible(!ViewOnly && SignatureAccess());
    // Both are hidden anew at each show, so an owner that wants one of them has to make it visible
    // afterwards.
    bbAddMailBodyFile->setVisible(false);
    bbWelcomeLetter->setVisible(false);
    // The numbers are tested first because Attachments raises an exception when neither is set.
    if (!FModel && (ReferenceNumber >= 1 || CustomerNumber >= 1))
        RefreshData();
}

// Rereads the rows and leaves the grid without a current row. The first call also builds the model
// and the columns; later ones reload the model, so column order and connections stay. Callers must
// take what they need from the focused row before calling it.
void TfrmBaseAttachments::RefreshData()
{
    TBasicClient& rows = Attachments()->Client();
    rows.Close();
    rows.Open();
    if (!FModel) {
        FModel = new TRowSetModel(&rows, this);
        cxGrid1->setModel(FModel);
        // The selection model comes into being with setModel, so the connection can be made just
        // after it.
        connect(cxGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
            UpdateActions();
            if (AttachmentFocusedEvent)
                AttachmentFocusedEvent();
        });
        static const struct {
            const char* Field;
            const char* Caption;
        } columns[] = {
            {"Name", QT_TRANSLATE_NOOP("vendrix::TfrmBaseAttachments", "Name")},
            {"DateStamp", QT_TRANSLATE_NOOP("vendrix::TfrmBaseAttachments", "Date")},
            {"FileGroupLookup", QT_TRANSLATE_NOOP("vendrix::TfrmBaseAttachments", "Type")},
            {"Readonly", QT_TRANSLATE_NOOP("vendrix::TfrmBaseAttachments", "Read-only")},
            {"Batch", QT_TRANSLATE_NOOP("vendrix::TfrmBaseAttachments", "Batch")},
            {"AttachmentNumber", QT_TRANSLATE_NOOP("vendrix::TfrmBaseAttachments", "Number")},
        };
        // Hides the columns first, then brings back those of the table above, in its order. A
        // field the rows do not have is skipped and takes up no position.
        for (int column = 0; column < FModel->columnCount(); ++column)
            cxGrid1->setColumnHidden(column, true);
        int position = 0;
        for (const auto& c : columns) {
            const int column = FModel->ColumnOfField(rows.FieldIndex(QLatin1String(c.Field)));
            if (column < 0)
                continue;
            cxGrid1->setColumnHidden(column, false);
            FModel->setHeaderData(column, Qt::Horizontal, tr(c.Caption));
            // A section is moved by its visual index, which changes with each move; that is why it
            // is asked for anew each time.
            cxGrid1->horizontalHeader()->moveSection(cxGrid1->horizontalHeader()->visualIndex(column), position++);
        }
    } else {
        FModel->Reload();
    }
    // The owner is told of a waiting confirmation after each refresh. Both values are 0 when there
    // is none, because PendingBatch then leaves them alone.
    if (ModifyEvent) {
        TAddressType addressType = TAddressType(0);
        int templateNumber = 0;
        PendingBatch(addressType, templateNumber);
        ModifyEvent(addressType, templateNumber);
    }
    // Without a current row the actions on a document stay disabled until the user picks one.
    // UpdateActions is called explicitly below, since no change is signalled when no row was
    // current before.
    cxGrid1->clearSelection();
    cxGrid1->setCurrentIndex(QModelIndex());
    // Set by each refresh, the first load included.
    DataChanged = true;
    UpdateActions();
}

// Looks for the first confirmation still marked as batch and returns its address type and
// template. The parameters stay untouched when none is found, so the caller has to preset them.
void TfrmBaseAttachments::PendingBatch(TAddressType& AAddressType, int& ATemplateNumber)
{
    if (!FAttachments)
        return;
    TBasicClient& rows = FAttachments->Client();
    // The search moves the list's cursor, so the position is kept and set again at the end. Record
    // numbers start at 0 here.
    const int focused = rows.RecNo();
    for (int row = 0; row < rows.RecordCount(); ++row) {
        rows.SetRecNo(row);
        if (rows.FieldByName(QStringLiteral("Batch")).toInt() == 1
            && rows.FieldByName(QStringLiteral("FileGroup")).toInt() == fgConfirmation) {
            AAddressType = TAddressType(rows.FieldByName(QStringLiteral("AddressTypeNumber")).toInt());
            ATemplateNumber = rows.FieldByName(QStringLiteral("TemplateNumber")).toInt();
            break;
        }
    }
    // With no rows, or no valid position before the search, there is nothing to go back to.
    if (focused >= 0 && focused < rows.RecordCount())
        rows.SetRecNo(focused);
}

// Not a mere query: it also sets the list's cursor to the grid's current row. Code that reads
// fields of the focused document depends on this, and the cursor may stand elsewhere before the
// call.
bool TfrmBaseAttachments::HasCurrent()
{
    const QModelIndex current = cxGrid1->currentIndex();
    if (!FAttachments || !current.isValid())
        return false;
    TBasicClient& rows = FAttachments->Client();
    // A grid index past the end of the rows, possible while they have been reopened and the model
    // has not reloaded, counts as no current row.
    if (current.row() >= rows.RecordCount())
        return false;
    rows.SetRecNo(current.row());
    return true;
}

// Without a current row the result is an invalid QVariant, which reads as 0, false or an empty
// string.
QVariant TfrmBaseAttachments::Current(const char* AField)
{
    return HasCurrent() ? FAttachments->Client().FieldByName(QLatin1String(AField)) : QVariant();
}

// Enables the actions by the kind of the current document. Faxes, e-mails and printed letters
// cannot be detached, and a signature needs SignatureAccess. Detach tests the same conditions
// again, so a change to the rule belongs in both places.
void TfrmBaseAttachments::UpdateActions()
{
    const bool current = HasCurrent();
    const int group = current ? Current("FileGroup").toInt() : fgNone;
    const bool detachable = current && !ViewOnly && group != fgFax && group != fgEmail && group != fgPrinted
                            && (group != fgSignatureFile || SignatureAccess());
    bbDetach->setEnabled(detachable);
    mnuDetachFile->setEnabled(detachable);
    mnuGetFile->setEnabled(current && !ViewOnly && HasContent(group));
    // Opening remains possible in a view-only list, provided that a handler is set.
    mnuOpenWith->setEnabled(current && RightClickOpenEvent);
}

void TfrmBaseAttachments::AttachFiles(bool ASignature, bool AMailBody)
{
    // Called for its exception: a form without a customer or reservation fails here, before the
    // file dialog appears.
    Attachments();
    const QStringList files = ChooseFilesToAttach(this, AMailBody    ? kMailBodyFilter
                                                        : ASignature ? kSignatureFilter
                                                                     : kDocumentFilter);
    // The mail body is tested before the signature, here as in the choice of the filter above.
    const int group = AMailBody ? fgMailBodyFile : ASignature ? fgSignatureFile : fgFile;
    // A signature or mail body replaces the customer's earlier one, so the old is deleted before
    // the new is stored. A cancelled dialog gives an empty list and deletes nothing.
    if (!files.isEmpty() && group != fgFile)
        TAttachmentMX::DeleteChosenAttachments(nullptr, CustomerNumber, group);
    // Of several chosen files just the first is taken for a signature or mail body; plain
    // attachments are stored one by one.
    for (const QString& file : group == fgFile ? files : files.mid(0, 1))
        TAttachmentMX::SaveToDatabase(QString(), file, atNone, dtNone, ReferenceNumber, GuestNumber, CustomerNumber,
                                      group, -1, false);
    RefreshData();
}

// Asks until the user cancels, which gives an empty name, or picks a file that can be written.
QString TfrmBaseAttachments::AskSaveFile()
{
    for (;;) {
        const QString file = ChooseSaveFile(this, ProposedName(Current("Name").toString()));
        if (file.isEmpty())
            return file;
        // Opening for reading and writing does not truncate an existing file, and exists() is
        // asked first so that the probe creates none. The probe closes when it goes out of scope,
        // before the caller writes.
        QFile probe(file);
        // A file another program holds open for writing cannot be replaced.
        if (!probe.exists() || probe.open(QIODevice::ReadWrite))
            return file;
        TDialog::MessageDLGCenter(this,
                                  tr("The specified file is currently in use\r\nPlease close the file or choose "
                                     "another filename"),
                                  mtInformation, TMsgDlgButtons{mbOK});
    }
}

// Deletes the focused document after offering to save it. The message box has a way out at each
// stage: Cancel, or a save dialog closed without a name, leaves the document in the database.
void TfrmBaseAttachments::Detach()
{
    if (!HasCurrent() || ViewOnly)
        return;
    // Number and kind are read before the dialogs open, so the deletion applies to the row the
    // user started from.
    const int number = Current("AttachmentNumber").toInt();
    const int group = Current("FileGroup").toInt();
    if (number <= 0 || group == fgFax || group == fgEmail || group == fgPrinted
        || (group == fgSignatureFile && !SignatureAccess()))
        return;
    // A document another owner links too stays.
    if (TAttachmentMX::LinksToAttachment(number) > 1)
        return RefreshData();
    if (HasContent(group)) {
        const int answer = TDialog::MessageDLGCenter(
            this, tr("Do you wish to save the attachment to hard disk before deletion?"), mtConfirmation,
            TMsgDlgButtons{mbYes, mbNo, mbCancel});
        if (answer == mrCancel)
            return;
        if (answer == mrYes) {
            const QString file = AskSaveFile();
            if (file.isEmpty())
                return;
            // Saving comes before the deletion below: if it raises an exception, the document is
            // still in the database.
            if (const std::unique_ptr<TAttachmentFX> document = FocusedDocument())
                document->SaveAttachmentToFile(file);
        }
    }
    TAttachmentMX::DeleteAttachment(nullptr, number);
    RefreshData();
}

// Saves the focused document to a file and leaves the database as it is. An empty name from
// AskSaveFile means that the user cancelled.
void TfrmBaseAttachments::GetFile()
{
    if (!HasCurrent() || !HasContent(Current("FileGroup").toInt()))
        return;
    const QString file = AskSaveFile();
    if (const std::unique_ptr<TAttachmentFX> document = FocusedDocument(); document && !file.isEmpty())
        document->SaveAttachmentToFile(file);
}

// Writes the focused document out under its stored name and returns the path. The path is empty
// when no row is current or the document can no longer be found.
QString TfrmBaseAttachments::ExtractFocusedFile()
{
    if (!HasCurrent())
        return QString();
    const std::unique_ptr<TAttachmentFX> document = FocusedDocument();
    return document ? document->ExtractFile(document->Properties().Name()) : QString();
}

// Returns a newly opened list standing on the focused document; the caller owns it. Reading on it
// does not move the cursor of the list shown in the grid. The result is null without a current
// row.
std::unique_ptr<TAttachmentFX> TfrmBaseAttachments::FocusedDocument()
{
    if (!HasCurrent())
        return nullptr;
    // The list's client rows carry no content: the document is read on a list of
    // its own, on the read-only state.
    const int number = Current("AttachmentNumber").toInt();
    auto document = ReferenceNumber >= 1
                        ? std::make_unique<TAttachmentFX>(nullptr, HotelCustomerNumber, ReferenceNumber, GuestNumber)
                        : std::make_unique<TAttachmentFX>(nullptr, CustomerNumber);
    document->Open();
    // The row may have been deleted since the grid was loaded, so a number not found is an
    // expected outcome and gives null.
    if (!document->Locate(QStringLiteral("AttachmentNumber"), {number}))
        return nullptr;
    return document;
}

// The kinds of document a desktop viewer shows; a program or a script is none of them.
const QStringList& TfrmAttachments::OpenableTypes()
{
    // Written in lower case, since MayOpen compares the lower-cased extension with these entries.
    static const QStringList types{"pdf",  "rtf", "txt",  "jpg", "jpeg", "png",  "bmp", "gif", "tif",
                                   "tiff", "doc", "docx", "xls", "xlsx", "xlsb", "odt", "ods"};
    return types;
}

// Applies to each form of this class, those already open included, because ReviveAttachment asks
// for the opener at the moment of use.
void TfrmAttachments::SetFileOpener(TFileOpener AOpener)
{
    fileOpener.Install(std::move(AOpener));
}

// For the documents of a customer. ReferenceNumber is not set here, so the base form takes the
// customer's list. The hotel number is looked up when a hotel customer number is given.
TfrmAttachments::TfrmAttachments(QWidget* AParent, bool APDFChecked, bool AViewOnly, int ACustomerNumber,
                                 int AHotelCustomerNumber)
    : TfrmBaseAttachments(AParent)
{
    ViewOnly = AViewOnly;
    CustomerNumber = ACustomerNumber;
    HotelCustomerNumber = AHotelCustomerNumber;
    if (AHotelCustomerNumber > 0)
        TCustomerFX::GetHotelNumberFromCustomerNumber(AHotelCustomerNumber, HotelNumber);
    Build(APDFChecked);
}

// For the documents of a reservation guest; the caller passes the hotel number, so no lookup is
// needed.
TfrmAttachments::TfrmAttachments(QWidget* AParent, bool APDFChecked, bool AViewOnly, TAutoConfirmed AAutoConfirmed,
                                 int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber, int AHotelNumber)
    : TfrmBaseAttachments(AParent)
{
    ViewOnly = AViewOnly;
    ReferenceNumber = AReferenceNumber;
    GuestNumber = AGuestNumber;
    HotelCustomerNumber = AHotelCustomerNumber;
    HotelNumber = AHotelNumber;
    FAutoConfirmed = AAutoConfirmed;
    Build(APDFChecked);
}

// The part both constructors share. It extends the layout and menu made by the base constructor
// and relies on their structure.
void TfrmAttachments::Build(bool APDFChecked)
{
    setObjectName(QStringLiteral("frmAttachments"));
    FPDFChecked = APDFChecked;
    cbxPDFConversion = new QCheckBox(tr("Mail as PDF"), this);
    cbxPDFConversion->setObjectName(QStringLiteral("cbxPDFConversion"));
    // Item 0 is the grid and item 1 the button column; the cast holds as long as the base
    // constructor adds them in that order.
    auto* buttons = static_cast<QVBoxLayout*>(layout()->itemAt(1)->layout());
    // count() - 1 is the position of the closing stretch, so the box lands below the buttons and
    // above the empty space.
    buttons->insertWidget(buttons->count() - 1, cbxPDFConversion);
    // The reservation's confirmation state, kept for the owner; not shown.
    rgAutoConfirmed = new QGroupBox(tr("AutoConfirmation"), this);
    rgAutoConfirmed->setObjectName(QStringLiteral("rgAutoConfirmed"));
    auto* states = new QVBoxLayout(rgAutoConfirmed);
    // The order of the texts must match the values of TAutoConfirmed, because showEvent uses
    // FAutoConfirmed as an index into the buttons made from them.
    const char* const texts[] = {QT_TR_NOOP("Not confirmed"), QT_TR_NOOP("Confirmed"),
                                 QT_TR_NOOP("Confirmation error")};
    for (int item = 0; item < 3; ++item) {
        rbAutoConfirmed[item] = new QRadioButton(tr(texts[item]), rgAutoConfirmed);
        states->addWidget(rbAutoConfirmed[item]);
    }
    buttons->insertWidget(buttons->count() - 1, rgAutoConfirmed);
    mnuReloadFromDesk = PopupMenu->addAction(tr("Get file from desk"));
    mnuReloadFromDesk->setEnabled(false);
    connect(mnuReloadFromDesk, &QAction::triggered, this, [this] { ReloadFromDesk(); });
    mnuOpenWithWPT = PopupMenu->addAction(tr("Open with WPTools"));
    connect(mnuOpenWithWPT, &QAction::triggered, this, [this] { OpenWithWPT(); });
    // Connects the base form's "Open with" entry to OpenWith; UpdateActions keeps that entry
    // disabled while no handler is set.
    RightClickOpenEvent = [this] { OpenWith(); };
    connect(cxGrid1, &QAbstractItemView::doubleClicked, this, [this] { OpenFocusedAttachment(); });
}

// The base handler runs first and may load the rows. After it the PDF box is shown if the hotel
// converts to PDF and the list is not view-only.
void TfrmAttachments::showEvent(QShowEvent* AEvent)
{
    TfrmBaseAttachments::showEvent(AEvent);
    cbxPDFConversion->setVisible(THotelSetupTX::SettingBool(hsPDFConversion, HotelCustomerNumber) && !ViewOnly);
    // Each show puts the box back to the value given to the constructor; a tick the user changed
    // before does not last beyond it.
    cbxPDFConversion->setChecked(FPDFChecked);
    rgAutoConfirmed->setVisible(false);
    rbAutoConfirmed[FAutoConfirmed]->setChecked(true);
}

// Enter on the grid does the same as a double click. Elsewhere in the form the key goes on to the
// base class.
void TfrmAttachments::keyPressEvent(QKeyEvent* AEvent)
{
    if ((AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) && cxGrid1->hasFocus()) {
        OpenFocusedAttachment();
        return;
    }
    TfrmBaseAttachments::keyPressEvent(AEvent);
}

// A hidden box counts as no, whatever its tick. isVisible is also false while the form itself is
// hidden, so the question has to be asked while it is on screen.
bool TfrmAttachments::MailAsPdf() const
{
    return cbxPDFConversion->isVisible() && cbxPDFConversion->isChecked();
}

// Reached by double click and Enter. Signatures are refused here with a message, whatever the
// user's rights.
void TfrmAttachments::OpenFocusedAttachment()
{
    if (!HasCurrent())
        return;
    if (Current("FileGroup").toInt() == fgSignatureFile) {
        TDialog::MessageDLGCenter(
            this, tr("Signatures can only be accessed from Marketing - with a read/write permission for signatures"),
            mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    ViewOnly = false;
    ReviveAttachment(gtPreview, QString(), false);
}

void TfrmAttachments::OpenWithWPT()
{
    if (!HasCurrent())
        return;
    ViewOnly = false;
    // The flag reaches the editor through PreviewLetter, which runs inside ReviveAttachment. The
    // guard resets it on each way out, so the next ordinary opening is not affected.
    FForceWPTools = true;
    const auto reset = qScopeGuard([this] { FForceWPTools = false; });
    ReviveAttachment(gtPreview, QString(), false);
}

void TfrmAttachments::OpenWith()
{
    if (!HasCurrent())
        return;
    ViewOnly = false;
    // gtOpen passes by the letter editor, so an rtf or txt file goes to the desktop viewer here,
    // whereas a double click would open it in the editor.
    ReviveAttachment(gtOpen, QString(), false);
}

// Decides by the extension whether a file may go to the desktop, and tells the user itself when
// not, so the caller just has to clean up. The last extension counts: "letter.pdf.exe" is judged
// as exe and refused.
bool TfrmAttachments::MayOpen(const QString& APath, bool ALinked)
{
    const QFileInfo file(APath);
    bool allowed = OpenableTypes().contains(file.suffix().toLower());
    // A linked file lies where anyone may have put a program under a document's name.
    if (allowed && ALinked)
        allowed = file.isFile() && !file.isExecutable() && !file.isSymLink();
    if (!allowed)
        TDialog::MessageDLGCenter(this, tr("This kind of file is not opened from the list: %1").arg(file.fileName()),
                                  mtInformation, TMsgDlgButtons{mbOK});
    return allowed;
}

// The common path for opening, printing and mailing the focused document. It extracts the content
// to a file and hands that on. The path of a linked file is the user's own file and is not
// deleted; an extracted copy is removed after mailing, printing, a refusal or an error, and stays
// while an editor or viewer has it.
void TfrmAttachments::ReviveAttachment(TGenerateLetterType ALetterType, const QString& AMailAddress, bool AConvert)
{
    if (!HasCurrent())
        return;
    // A document waiting for batch printing has no content yet, so there is nothing to extract.
    if (Current("Batch").toInt() != 0) {
        TDialog::MessageDLGCenter(this,
                                  tr("The content of this file is not yet generated\r\nIt's a batch file waiting for "
                                     "batch printing\r\nBefore batch printing you cannot access this file directly"),
                                  mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    const bool linked = Current("FileGroup").toInt() == fgFileLink;
    if (ALetterType == gtEmail && linked) {
        TDialog::MessageDLGCenter(this, tr("Linked file attachments cannot be mailed"), mtInformation,
                                  TMsgDlgButtons{mbOK});
        return;
    }
    // Declared outside the try block so that the handler can still remove the extracted copy.
    QString path;
    try {
        path = ExtractFocusedFile();
        const bool printable = kPrintableTypes.contains(QFileInfo(path).suffix().toLower());
        // Printing skips a kind that is not in kPrintableTypes without a message. An empty path
        // has no extension and ends here as well.
        if (ALetterType == gtPrint && !printable) {
            if (!linked && !path.isEmpty())
                QFile::remove(path);
            return;
        }
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            TDialog::MessageDLGCenter(this, tr("The system cannot find the file specified"), mtInformation,
                                      TMsgDlgButtons{mbOK});
            return;
        }
        if (ALetterType == gtEmail) {
            Mail(path, AMailAddress, AConvert);
            // Linked files were turned away above for mailing, so this is an extracted copy and
            // can go without asking.
            QFile::remove(path);
            RefreshData();
            return;
        }
        if (ALetterType == gtPrint) {
            Print(path);
            if (!linked)
                QFile::remove(path);
            return;
        }
        if (!MayOpen(path, linked)) {
            if (!linked)
                QFile::remove(path);
            return;
        }
        // A letter or a text opens in the letter editor and comes back when it closes.
        if (ALetterType == gtPreview && QStringList({"rtf", "txt"}).contains(QFileInfo(path).suffix().toLower())) {
            // CurrentEdited is taken now, while the row is still the focused one; the editor's
            // closing is judged by this snapshot.
            PreviewLetter(path, CurrentEdited());
            return;
        }
        // A spreadsheet is a working copy to be written back; any other document
        // a copy the viewer may read, not change.
        if (!linked && kSpreadsheetTypes.contains(QFileInfo(path).suffix().toLower()))
            KeepWorkingCopy(path);
        else if (!linked)
            QFile::setPermissions(path, QFileDevice::ReadOwner);
        if (const TFileOpener opener = fileOpener.Get())
            opener(path);
    } catch (const std::exception& e) {
        // Covers extraction, conversion, printing and mailing alike: Print and Mail raise their
        // error texts as exceptions, which are shown here.
        if (!linked && !path.isEmpty())
            QFile::remove(path);
        TDialog::MessageDLGCenter(
            this, tr("Could not revive the saved document") + QStringLiteral("\r\n") + QString::fromUtf8(e.what()),
            mtError, TMsgDlgButtons{mbOK});
    }
}

// Finds the working copy by attachment number, so it is found again after a refresh. The pointer
// goes into FWorkingCopies and holds until that list changes.
TfrmAttachments::TWorkingCopy* TfrmAttachments::WorkingCopyOfCurrent()
{
    if (!HasCurrent())
        return nullptr;
    const int number = Current("AttachmentNumber").toInt();
    for (TWorkingCopy& copy : FWorkingCopies)
        if (copy.AttachmentNumber == number)
            return &copy;
    return nullptr;
}

// Remembers a spreadsheet handed to the desktop. Opening the same attachment again reuses its
// entry with the new file, so there is one entry per attachment.
void TfrmAttachments::KeepWorkingCopy(const QString& APath)
{
    TWorkingCopy* copy = WorkingCopyOfCurrent();
    if (!copy) {
        FWorkingCopies.append({Current("AttachmentNumber").toInt(), Current("FileGroup").toInt(), QString(), {}});
        copy = &FWorkingCopies.last();
    }
    copy->WorkingFile = APath;
    // The time of extraction is the baseline: SaveSpreadSheets takes a file whose time differs
    // from it as changed.
    copy->WorkingFileStamp = QFileInfo(APath).lastModified();
    UpdateReloadFromDeskMenu();
}

void TfrmAttachments::UpdateActions()
{
    TfrmBaseAttachments::UpdateActions();
    UpdateReloadFromDeskMenu();
    mnuOpenWithWPT->setEnabled(HasCurrent());
}

// Offers the writing back when the focused document has a working copy, the list is not view-only
// and the document is no fax, e-mail or printed letter.
void TfrmAttachments::UpdateReloadFromDeskMenu()
{
    bool enabled = false;
    if (const TWorkingCopy* copy = WorkingCopyOfCurrent(); copy && !ViewOnly) {
        const int group = Current("FileGroup").toInt();
        const QString name = Current("Name").toString().toLower();
        enabled = group != fgFax && group != fgEmail && group != fgPrinted;
        // The test looks anywhere in the name, not just at its end: "plan.doc.xls" contains ".doc"
        // and leaves the entry disabled.
        for (const char* text : {".rtf", ".txt", ".doc", ".docx"})
            enabled = enabled && !name.contains(QLatin1String(text));
    }
    mnuReloadFromDesk->setEnabled(enabled);
}

// Stores the working copy's present content in its attachment. The entry stays in the list, so the
// user can go on editing and write back again.
void TfrmAttachments::ReloadFromDesk()
{
    TWorkingCopy* copy = WorkingCopyOfCurrent();
    if (!copy)
        return;
    TAttachmentMX::UpdateAttachment(copy->WorkingFile, copy->AttachmentNumber, copy->FileGroup, false);
    // Without the new stamp SaveSpreadSheets would ask about changes that are already stored.
    copy->WorkingFileStamp = QFileInfo(copy->WorkingFile).lastModified();
    RefreshData();
}

// Asks once for the working copies together. After a Yes each of them is written back, the
// unchanged ones too; after a No the stamps stay, so a further call asks again.
void TfrmAttachments::SaveSpreadSheets()
{
    bool changed = false;
    for (const TWorkingCopy& copy : std::as_const(FWorkingCopies))
        changed = changed || QFileInfo(copy.WorkingFile).lastModified() != copy.WorkingFileStamp;
    if (!changed
        || TDialog::MessageDLGCenter(this, tr("Save changes made in spreadsheet(s)?"), mtConfirmation,
                                     TMsgDlgButtons{mbYes, mbNo})
               != mrYes)
        return;
    for (TWorkingCopy& copy : FWorkingCopies) {
        TAttachmentMX::UpdateAttachment(copy.WorkingFile, copy.AttachmentNumber, copy.FileGroup, false);
        copy.WorkingFileStamp = QFileInfo(copy.WorkingFile).lastModified();
    }
}

// A copy of the values LetterClosed needs. It does not depend on the grid, whose current row may
// be another by the time the editor closes. Without a row the number is 0, which later leads to a
// new document.
TfrmAttachments::TEdited TfrmAttachments::CurrentEdited()
{
    if (!HasCurrent())
        return {};
    return {Current("AttachmentNumber").toInt(), Current("Name").toString(), Current("Readonly").toBool(),
            Current("FileGroup").toInt() == fgFileLink};
}

// Opens the file in the letter editor and arranges for LetterClosed to run when it closes. The
// snapshot is captured by value, since the parameter is gone by then.
void TfrmAttachments::PreviewLetter(const QString& APath, const TEdited& AEdited)
{
    TLetter letter(window(), nullptr, HotelNumber, HotelCustomerNumber);
    letter.ForceWPTools = FForceWPTools;
    // The form may be destroyed before the editor closes; the pointer is then null and the
    // callback does nothing.
    QPointer<TfrmAttachments> self(this);
    letter.OnClose = [self, AEdited](const QString& AFileName, bool AFileModified, bool, int AReferenceNumber,
                                     int AGuestNumber, int, TAddressType AAddressType, const QString& AFullName) {
        if (self)
            self->LetterClosed(AFileName, AFileModified, AReferenceNumber, AGuestNumber, AAddressType, AFullName,
                               AEdited);
    };
    letter.PreviewDocument(ReferenceNumber, GuestNumber, CustomerNumber, ViewOnly, APath);
    // The work file stays for the editor: the closing decides about it.
    letter.OutFile.clear();
}

// Judges the closing by the row that is current now, unlike the callback set in PreviewLetter,
// which brings the snapshot taken at opening.
void TfrmAttachments::LetterClose(const QString& AFileName, bool AFileModified, bool AInvoice, int AReferenceNumber,
                                  int AGuestNumber, int AAddressNumber, TAddressType AAddressType,
                                  const QString& AFullName)
{
    Q_UNUSED(AInvoice)
    Q_UNUSED(AAddressNumber)
    LetterClosed(AFileName, AFileModified, AReferenceNumber, AGuestNumber, AAddressType, AFullName, CurrentEdited());
}

// Decides what becomes of an edited letter. An unmodified file or a view-only list ends it at
// once, without a question.
void TfrmAttachments::LetterClosed(const QString& AFileName, bool AFileModified, int AReferenceNumber, int AGuestNumber,
                                   TAddressType AAddressType, const QString& AFullName, const TEdited& AEdited)
{
    if (!AFileModified || ViewOnly)
        return;
    // A linked file was edited where it lies.
    if (!AEdited.Linked) {
        if (TDialog::MessageDLGCenter(this, tr("Save this file as it appears?"), mtConfirmation,
                                      TMsgDlgButtons{mbYes, mbNo})
            == mrYes) {
            // Compares the names without their last extension and ignoring case, so "Offer.rtf"
            // and "offer.doc" count as the same document.
            const bool sameName = QFileInfo(AFileName).completeBaseName().compare(
                                      QFileInfo(AEdited.Name).completeBaseName(), Qt::CaseInsensitive)
                                  == 0;
            // The attachment is overwritten when it exists, is not read-only and kept its name.
            // Otherwise a new one is stored: "offer.rtf" saved as "offer2.rtf" leaves the first
            // document as it was.
            if (AEdited.AttachmentNumber > 0 && !AEdited.ReadOnly && sameName)
                TAttachmentMX::UpdateAttachment(AFileName, AEdited.AttachmentNumber, fgFile, false);
            else
                TAttachmentMX::SaveToDatabase(AFullName, AFileName, AAddressType, dtNone, AReferenceNumber,
                                              AGuestNumber, CustomerNumber, fgFile, -1, false);
        }
        // The work file goes after a Yes as well as a No, because its content is by then either
        // stored or rejected.
        QFile::remove(AFileName);
    }
    RefreshData();
}

// Raises the printing error as an exception, so that ReviveAttachment removes the extracted copy
// and shows the reason.
void TfrmAttachments::Print(const QString& APath)
{
    if (QString error; !TLetterPdf::PrintFile(APath, error))
        throw Exception(error);
}

// Sends one file as an attachment. The file at APath belongs to the caller, which removes it; a
// PDF made here is removed here.
void TfrmAttachments::Mail(const QString& APath, const QString& AMailAddress, bool AConvert)
{
    // A document the converter reads is mailed as our PDF of it; another kind as it was stored.
    QString document = APath;
    if (AConvert && TLetterPdf::Converts(APath)) {
        QString error;
        document = TLetterPdf::ConvertFile(APath, error);
        // An empty name is the converter's sign of failure; the mail is then not sent, not even
        // with the unconverted document.
        if (document.isEmpty())
            throw Exception(error);
    }
    // Runs after a failed send too. The comparison protects the caller's file when nothing was
    // converted.
    const auto removeConverted = qScopeGuard([&] {
        if (document != APath)
            QFile::remove(document);
    });
    TMailSender sender;
    sender.HotelCustomerNumber = HotelCustomerNumber;
    sender.ToAddress = AMailAddress;
    sender.BccToAddress = TDomainCheck::SecurityMail(dtConfirmation, HotelCustomerNumber);
    // Taken from the file that is really sent, so after a conversion the subject shows the PDF's
    // name.
    sender.Subject = QFileInfo(document).fileName();
    sender.AttachmentFileName = TMailSender::AttachmentListText({document});
    QString error;
    if (!sender.SendEmail(error, mltConfirmation))
        throw Exception(error);
}

} // namespace vendrix
