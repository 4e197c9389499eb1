/*
 * Gives folio windows their common behaviour: binding to a folio controller, reporting result
 * codes, deleting and dropping lines, following card readers, showing the project band and
 * closing. ScreenBinder hooks the window to its controller, and the destructor undoes the
 * subscriptions and the handler. Result codes travel from the controller through the status-code
 * handler to ShowResultCodes, which lets ProcessResultCode decide whether the work may go on. A
 * close runs FormCloseQuery, then DoClose, and only then marks the window for deletion. The search
 * key and the line selection are objects shared between windows, so they are cleared before each
 * use here.
 */
#include "folio/screens/FolioCommonForm.h"

#include "cashbox/cards/CreditCardMX.h"
#include "cashbox/cards/KeyboardReader.h"
#include "controls/ColorCL.h"
#include "controls/ui/ClipBrdReader.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "forms/TForm.h"
#include "session/LeaseService.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/ProjectCodesFX.h"
#include "wares/PaymentData.h"
#include "wares/WareCategoryDiscountXTabFX.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <stdexcept>

namespace vendrix {

namespace {

// The lowest byte is red, then green, then blue, the reverse of the usual hexadecimal notation.
// For example 0xFF8040 gives red 64, green 128 and blue 255.
QColor ToQColor(TColor AColor)
{
    const TColor rgb = TColorCL::ToRGB(AColor);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// A missing login object counts as not signed in, so callers may use GetLoginSMX() freely after a
// true answer.
bool SignedIn()
{
    return GetLoginSMX() && GetLoginSMX()->SignedIn();
}

} // namespace

// ---- The search key ------------------------------------------------------------------

void TFolioFormId::Clear()
{
    // With Reference at 0, MatchesCriteria skips the comparison by reference and guest. The folio
    // type, which is not reset here, then has no influence.
    Reference = 0;
    Guest = -1;
    Folio = 0;
}

// One key serves all callers and is created on first use. IsLockedByOther overwrites it, so a key
// filled earlier must not be relied on after that call.
TFolioFormId& SharedFolioFormId()
{
    static TFolioFormId id;
    return id;
}

// ---- The window's status-code handler ----------------------------------------------------

TFolioChildStatusCodeHandler::TFolioChildStatusCodeHandler(TFolioCommonForm* AOwner, TFolioXX* AController)
    : TFolioStatusCodeHandler(AController, AOwner), FOwner(AOwner)
{
}

bool TFolioChildStatusCodeHandler::ReportStatusCodes()
{
    const bool inherited = TFolioStatusCodeHandler::ReportStatusCodes();
    // While collecting, the codes stay in ResultCodeSet and no message opens; they are shown by a
    // later report made outside collect mode.
    if (CollectMode())
        return inherited;
    // The copy is needed because the set is emptied before the message opens. Codes raised while
    // the message is on screen then belong to the next report.
    const TResultCodeFolioSet codes = ResultCodeSet;
    // Shown once: the next report starts a set of its own.
    ResultCodeSet.Clear();
    return TFolioCommonForm::ShowResultCodes(FOwner, codes);
}

// ---- The window ------------------------------------------------------------------------

TFolioCommonForm::TFolioCommonForm(QWidget* AOwner) : TFormChildBase(AOwner)
{
    // A spacer of height 0 that ApplyBigWareGridHeight later enlarges, which pushes the window's
    // content up to make room for the big ware grid.
    PanelBigWareGridHack = new QFrame(this);
    PanelBigWareGridHack->setObjectName(QStringLiteral("PanelBigWareGridHack"));
    PanelBigWareGridHack->setFixedHeight(0);
    // The project band and the read-only label start hidden. PaintProjectBand shows the first,
    // UpdateFolioState the second.
    ProjectBand = new QLabel(PanelMain);
    ProjectBand->setObjectName(QStringLiteral("ProjectBand"));
    ProjectBand->setAutoFillBackground(true);
    ProjectBand->setVisible(false);
    cxLabelReadOnlyFolio = new QLabel(PanelMain);
    cxLabelReadOnlyFolio->setObjectName(QStringLiteral("cxLabelReadOnlyFolio"));
    cxLabelReadOnlyFolio->setText(tr("READ ONLY"));
    cxLabelReadOnlyFolio->setAlignment(Qt::AlignCenter);
    cxLabelReadOnlyFolio->setAutoFillBackground(true);
    cxLabelReadOnlyFolio->setVisible(false);
    // The spacer joins the layout only if that is a vertical box; with another layout it stays a
    // plain child of the window.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->addWidget(PanelBigWareGridHack);
    CreateServiceMenu();
    // The line order is read once per window; ScreenBinder passes it on to the transaction.
    FLinesDescendingOrder = TFolioMX::Settings().FolioLinesInDescendingOrder;
}

TFolioCommonForm::~TFolioCommonForm()
{
    // The flag is set only after a successful subscription, so a window that never subscribed does
    // not switch off readers that others use.
    if (FSubscribed) {
        GetNotificationSMX()->Remove(this);
        if (TKeyboardReader* reader = TKeyboardReader::Instance())
            reader->SetEnabled(false, ClassName() + QStringLiteral(".Destroy"));
        // An exception leaving a destructor would end the program, so a failure of the clipboard
        // reader is swallowed here.
        try {
            if (TClipBrdReader* clip = TClipBrdReader::Create())
                clip->SetActive(false);
        } catch (...) {
        }
    }
    // The controller (owned by the base) must not report through a handler that goes first.
    if (TFolioXX* controller = FolioXX(); controller && FOwnHandler)
        controller->SetStatusCodeHandler(nullptr);
}

// Null when there is no controller or when it is of another kind. The methods below therefore look
// it up first and return early without one.
TFolioXX* TFolioCommonForm::FolioXX() const
{
    return dynamic_cast<TFolioXX*>(XX());
}

TFolioStatusCodeHandler* TFolioCommonForm::StatusCodeHandler()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return nullptr;
    // A handler is made only if the controller has none, so one assigned elsewhere is kept.
    // FOwnHandler stays empty in that case, which tells the destructor not to detach it.
    if (!controller->StatusCodeHandlerAssigned()) {
        FOwnHandler = std::make_unique<TFolioChildStatusCodeHandler>(this, controller);
        controller->SetStatusCodeHandler(FOwnHandler.get());
    }
    return &controller->StatusCodeHandler();
}

// One enabled card feature is enough: bonus, login card, charge card or gift certificate.
bool TFolioCommonForm::CardReadersEnabled()
{
    return THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0) || THotelSetupTX::SettingBool(hsLoginCardEnabled, 0)
           || THotelSetupTX::SettingBool(hsChargeCardEnabled, 0)
           || THotelSetupTX::SettingBool(hsGiftCertificateEnable, 0);
}

void TFolioCommonForm::ApplyModuleColors()
{
    TFormChildBase::ApplyModuleColors();
    TFolioXX* controller = FolioXX();
    // A skinned window keeps the colours the base gave it; the hotel's caption colour is for the
    // others.
    if (!controller || Skinned())
        return;
    if (HotelSettingBool(hsEnableHotelColor))
        SetCaptionColor(HotelColorOf(controller->FolioMX().HotelCustomerNumber()));
    else
        SetCaptionColor(HotelCaptionColor);
}

void TFolioCommonForm::ScreenBinder()
{
    TFormChildBase::ScreenBinder();
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    // These callbacks capture the window, so they must not be called after it is gone. The
    // controller belongs to the base and goes with it.
    controller->OnCardErrorEvent = [this](TFolioXX* sender) { DoCreditCardErrorEvent(sender); };
    controller->OnPrepare4Validate = [this](TFolioXX*) { Prepare4Validate(); };
    TFolioMX& manager = controller->FolioMX();
    if (manager.HasTransaction())
        manager.Transaction().SetOrderDesc(FLinesDescendingOrder);
    // Sends the manager's notice before a deletion to DoBeforeDeleteTransaction, where the
    // selected lines are gathered and traversed.
    manager.BeforeDeleteTransaction = [this](TFolioMX*) { DoBeforeDeleteTransaction(); };
    StatusCodeHandler();
    // Testing FSubscribed keeps a second binding from subscribing the window again.
    if (CardReadersEnabled() && !FSubscribed) {
        try {
            GetNotificationSMX()->Add(
                this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError, ntProjectChangeFolioOnly});
            // Set right after Add and before the reader is enabled: if enabling throws, the
            // destructor still removes the subscription.
            FSubscribed = true;
            if (TKeyboardReader* reader = TKeyboardReader::Instance())
                reader->SetEnabled(true, ClassName() + QStringLiteral(".ScreenBinder"));
        } catch (const std::exception& e) {
            // The class name is put in front of the message, so the caller can tell which window
            // failed to bind.
            throw std::runtime_error(
                (ClassName() + QStringLiteral(".ScreenBinder\r") + QString::fromUtf8(e.what())).toStdString());
        }
    }
    if (THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0)) {
        try {
            // The clipboard is emptied before its reader starts, so that text copied earlier is
            // not there to be read as a card. A failure here is ignored and the window opens
            // without the clipboard reader.
            QApplication::clipboard()->clear();
            if (TClipBrdReader* clip = TClipBrdReader::Create())
                clip->SetActive(true);
        } catch (...) {
        }
    }
    UpdateFolioState();
}

bool TFolioCommonForm::MatchesCriteria(QObject* ACriteria)
{
    TFormChildBase::MatchesCriteria(ACriteria);
    auto* id = qobject_cast<TFolioFormId*>(ACriteria);
    TFolioXX* controller = FolioXX();
    if (!id || !controller)
        return false;
    TFolioMX& manager = controller->FolioMX();
    // Rooms and halls are identified by reference and guest together: reference 512 with guest 2
    // does not match a window loaded with 512 and guest 1. Other folio types go on to the
    // comparison by folio number.
    if (id->Reference > 0 && (id->FolioType == ftRoom || id->FolioType == ftHall))
        return manager.LoadedReferenceNumber() == id->Reference && manager.LoadedGuestNumber() == id->Guest;
    if (id->Folio <= 0)
        return false;
    // The folio, or one of its split folios, is among this window's folio rows;
    // the window's current folio stays where it is.
    const TDataSet& rows = manager.Folio().ActiveDataset();
    if (!rows.Active())
        return false;
    for (int row = 0; row < rows.RecordCount(); ++row)
        if (manager.Folio().ActiveDataset().RecNo() >= 0) {
            TDataSet& data = manager.Folio().ActiveDataset();
            // The field can only be read from the current row, so the cursor moves to the row and
            // returns before the result is used. Both the early and the late exit leave the
            // current folio unchanged.
            const int keep = data.RecNo();
            data.SetRecNo(row);
            const bool found = data.FieldByName(QStringLiteral("FolioNumber")).toInt() == id->Folio;
            data.SetRecNo(keep);
            if (found)
                return true;
        }
    return false;
}

// ---- Card errors and deletions -----------------------------------------------------------

void TFolioCommonForm::DoCreditCardErrorEvent(TFolioXX* ASender)
{
    TFolioXX* controller = FolioXX();
    // An event from a controller other than this window's own is ignored.
    if (!controller || ASender != controller)
        return;
    TCreditCardMX* cards = controller->CreditCardOnFolio();
    if (!cards)
        return;
    TFolioMX& manager = controller->FolioMX();
    const CC_Types::TCreditCardError error = cards->ErrorType();
    static const char* const names[] = {"cceNone", "cceUnspecified", "cceRecNotFound"};
    // The error is logged before the message opens, so it is on record while the cashier still has
    // the dialog in front of them. The index is limited to 0 to 2 so that it stays within the name
    // table.
    Log().Add(letError, ClassName() + QStringLiteral(".DoCreditCardErrorEvent"),
              QString::fromLatin1(names[qBound(0, int(error), 2)])
                  + QStringLiteral(";%1;%2;%3")
                        .arg(manager.FolioId())
                        .arg(manager.LoadedReferenceNumber())
                        .arg(manager.LoadedGuestNumber()));
    if (error == CC_Types::cceUnspecified)
        TDialog::MessageDLGCenter(this, tr("Unable to finalize card payment."), mtInformation, {mbOK});
    else if (error == CC_Types::cceRecNotFound)
        TDialog::MessageDLGCenter(this, tr("Unable to find credit card."), mtInformation, {mbOK});
}

void TFolioCommonForm::DoBeforeDeleteTransaction()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    TSelectedProperties& selection = GetSelectedProperties(this, tmDelete);
    // The payment data must know the window before Traverse starts, as in DropSelection. Here the
    // same folio is both target and source.
    controller->FolioMX().PaymentDataFolio().FormOfTransaction = this;
    controller->Traverse(selection, &controller->FolioMX(), controller->FolioMX());
}

// ---- Operations the main window and the controller call -------------------------------------

bool TFolioCommonForm::CanCheckout()
{
    TFolioXX* controller = FolioXX();
    return controller && controller->FolioMX().CanCheckOut();
}

// Zero takes the project off the folio, 1 or more sets that project, and -1 repaints the band last
// shown.
void TFolioCommonForm::ChangeProject(int AProjectID)
{
    UpdateProjectTitle(AProjectID);
}

void TFolioCommonForm::CreateDiscountCustom()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    TWareDiscountRuleSet rules;
    TCurrency total;
    controller->FolioMX().ChargeDiscount(rules, total, 0, 0);
}

void TFolioCommonForm::BigWareGridAreaHack(int ABigWareGridHeight)
{
    if (ABigWareGridHeight < 1) {
        FBigWareGridHeight = 0;
    } else {
        const QWidget* main = TTForm::MainWindow();
        const QMdiArea* area = TTForm::MdiArea(main);
        // Without a document area the main window's height is used, and without a main window 0.
        // With 0 the fit test below cannot succeed, so the space is reserved.
        const int clientHeight = area ? area->viewport()->height() : (main ? main->height() : 0);
        const QWidget* frame = TTForm::FrameOf(this);
        // Space is reserved only if the grid would come closer than 113 pixels to the window's
        // lower edge. With an area of 900 and a grid of 200, 700 remain: a window ending at 520
        // needs 633 and gets 0, one ending at 620 needs 733 and gets 200.
        FBigWareGridHeight = clientHeight - ABigWareGridHeight >= frame->y() + frame->height() + 113
                                 ? 0
                                 : ABigWareGridHeight;
    }
    ApplyBigWareGridHeight();
}

void TFolioCommonForm::ApplyBigWareGridHeight()
{
    PanelBigWareGridHack->setFixedHeight(FBigWareGridHeight);
}

// Two questions are asked in order: whether a window of this program holds the folio, then who
// holds its lease. AResultCode is written only when the answer is true.
bool TFolioCommonForm::IsLockedByOther(const QMetaObject& AClass, int AFolioNumber, TResultCodeFolio& AResultCode)
{
    TFolioFormId& id = SharedFolioFormId();
    id.Clear();
    id.Folio = AFolioNumber;
    // A window of ours that holds the folio is no other; one that shows it read
    // only proves nothing, so the lease decides.
    auto* shown = qobject_cast<TFolioCommonForm*>(LocateMdiInstanceOf(AClass, &id, false));
    if (shown && shown->FolioXX() && !shown->FolioXX()->FolioMX().FolioLocked())
        return false;
    // Only the lease is read: a drop must not hold the folio it asks about.
    const TLeaseHolder holder = TLeaseService::Holder(TFolioFX::LockKind(), QString::number(AFolioNumber), nullptr);
    // Both host and process must match. A second instance of the program on the same machine is
    // therefore another holder.
    const bool ours = holder.HostName == TLeaseService::ThisHost()
                      && holder.ProcessId == QCoreApplication::applicationPid();
    if (!holder.Held || ours)
        return false;
    AResultCode = rcfFolioLocked;
    return true;
}

int TFolioCommonForm::TileControlHeight(const TTileMetrics& ATiles) const
{
    return TileControlHeight(ATiles, width());
}

// Estimates the height a grouped tile control needs at a given width. Example: 10 tiles in 2
// groups, w 100, h 50, horizontal indent 20 and vertical indent 30. At width 600, 1040 / 600 gives
// 1 row and the height is 80 * 3 = 240.
int TFolioCommonForm::TileControlHeight(const TTileMetrics& ATiles, int AWidth)
{
    const int n = ATiles.Tiles;
    const int g = ATiles.Groups;
    // Nothing to show means no height, and the divisions by width and by groups below are
    // protected from zero.
    if (n == 0 || g == 0 || AWidth <= 0)
        return 0;
    const int w = ATiles.ItemWidth + ATiles.ItemIndent;
    const int h = ATiles.ItemHeight + ATiles.ItemIndent;
    const int b = g * ATiles.IndentHorz;
    // The integer division drops the remainder, so 0 means that everything fits into one width;
    // the height below adds to this count.
    int rows = (n * w + b) / AWidth;
    const int f = g * w + b;
    if (rows >= 1) {
        if (f < AWidth) {
            const int r = rows == g + 1 ? 1 : n % g;
            // If an average group's share of tiles, plus leftovers, is still wider than the
            // control, one more row is needed. In the example at width 530, 5 * 100 + 40 = 540
            // does not fit, so rows becomes 2 and the height 80 * 4 = 320.
            if ((n / (rows + 1) + r) * w + b > AWidth)
                ++rows;
        } else {
            // Here even one tile per group is too wide, so rows are counted by the width f of such
            // a line. In the example at width 200, f is 240, and 1040 / 240 + 1 gives 5 rows and a
            // height of 560.
            rows = (n * w + b) / f + 1;
        }
    }
    return (h + ATiles.IndentVert) * (rows + 2);
}

void TFolioCommonForm::DropSelection(TSelectedProperties& ASelection, TFolioMX& ASource)
{
    TFolioXX* controller = FolioXX();
    TFolioStatusCodeHandler* handler = StatusCodeHandler();
    if (!controller || !handler)
        return;
    const bool collect = handler->CollectMode();
    // Codes raised during the drop are collected, so that the cashier is not interrupted in the
    // middle of it. DoCollected at the end receives the mode that was set before.
    handler->SetCollectMode(true);
    TFolioMX& manager = controller->FolioMX();
    TResultCodeFolio code = rcfNone;
    // The lease is checked before lines are touched. If another holder has the folio, only the
    // status code is set and the selection stays where it was.
    if (IsLockedByOther(*metaObject(), ASelection.SenderFolioNumber, code)) {
        manager.SetStatusCode(code);
    } else {
        manager.PaymentDataFolio().FormOfTransaction = this;
        controller->Traverse(ASelection, &manager, ASource);
    }
    // The source is refreshed separately only when it is another folio's manager; a drop within
    // one folio would otherwise refresh the same lines twice.
    if (&ASource != &manager)
        ASource.RefreshTransaction();
    manager.RefreshTransaction();
    TTForm::SetControlFocus(this, false);
    handler->DoCollected(collect);
}

void TFolioCommonForm::LoadFolioTabs(int ATabIndex, TFolioTabList& ATabs)
{
    Q_UNUSED(ATabIndex)
    ATabs.clear();
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    TFolioMX& manager = controller->FolioMX();
    TDataSet& rows = manager.Folio().ActiveDataset();
    if (!rows.Active())
        return;
    // Building the tabs moves the row cursor, and the current row is the folio being shown. It is
    // therefore put back after the loop and also when a caption throws.
    const int keep = rows.RecNo();
    try {
        for (int row = 0; row < rows.RecordCount(); ++row) {
            rows.SetRecNo(row);
            const int folio = rows.FieldByName(QStringLiteral("FolioNumber")).toInt();
            bool open = true;
            ATabs.append({manager.GetFolioTabCaption(open, folio, GetCustomerName()), folio});
        }
    } catch (...) {
        rows.SetRecNo(keep);
        throw;
    }
    rows.SetRecNo(keep);
}

// ---- Result codes ------------------------------------------------------------------------

bool TFolioCommonForm::ShowResultCodes(TFolioCommonForm* AForm, const TResultCodeFolioSet& ACodes)
{
    // Nothing to report is answered with false. FormCloseQuery calls this only when it has codes,
    // so its own answer is not replaced by that false.
    if (ACodes.IsEmpty() || !AForm || !AForm->FolioXX())
        return false;
    TFolioXX& controller = *AForm->FolioXX();
    // Texts of these codes are joined with commas into one list of fields, while the others are
    // separated by line breaks.
    static const TResultCodeFolioSet fieldCodes{
        rcfAddressEanFormat,    rcfAddressEanFormatPeriod, rcfAddressEmail,      rcfAddressLastName,
        rcfFolioLocked,         rcfPaymentLedgerAddress,   rcfPaymentLedgerCity, rcfPaymentLedgerLastName,
        rcfPaymentLedgerZipCode};
    // ProcessResultCode changes the set it is given. The loop works on a copy, so the log below
    // still gets the codes as they were reported.
    TResultCodeFolioSet working = ACodes;
    QString message;
    QString separator = QStringLiteral("\r");
    bool fieldListSuppressed = false;
    bool result = false;
    bool handled = false;
    for (int value = rcfNone; value <= rcfGeneral; ++value) {
        const auto code = static_cast<TResultCodeFolio>(value);
        if (!working.Contains(code))
            continue;
        QString text;
        controller.BuildResultCodeMsg(text, code);
        if (fieldCodes.Contains(code)) {
            separator = QStringLiteral(",");
            // A locked folio is not an empty field, so with that code present the sentence about
            // required fields is left out and the plain text is shown.
            fieldListSuppressed = working.Contains(rcfFolioLocked);
        }
        if (!text.isEmpty())
            message += text + separator;
        handled = false;
        // The answer of the last code processed becomes the result, and its handled flag decides
        // whether the message is still shown.
        result = AForm->ProcessResultCode(working, handled, code);
    }
    // The last separator is never shown.
    if (message.endsWith(separator))
        message.chop(separator.size());
    if (!message.isEmpty() && separator == QLatin1String(",") && !fieldListSuppressed)
        message = tr("Validated fields are empty:\r%1.\rThose fields are required for invoice/ledger payments.")
                      .arg(message);
    // Logged before the dialog and even without one, so codes handled silently leave a trace as
    // well.
    controller.LogStatusInfo(result, ACodes, message);
    if (!message.isEmpty() && !handled)
        TDialog::MessageDLGCenter(AForm, message, mtInformation, {mbOK});
    return result;
}

bool TFolioCommonForm::ProcessResultCode(TResultCodeFolioSet& ANewCodes, bool& AHandled, TResultCodeFolio ACode)
{
    AHandled = true;
    ANewCodes.Clear();
    // Codes other than the rollback are not handled here: their text is shown by ShowResultCodes,
    // and true lets the caller continue.
    if (ACode != rcfFolioRollback) {
        AHandled = false;
        return true;
    }
    TFolioXX* controller = FolioXX();
    if (!controller)
        return true;
    TFolioMX& manager = controller->FolioMX();
    // The question makes sense only while the folio is being closed or checked out. In another
    // action the code passes without a message, because AHandled is already true.
    if (manager.FolioAction() != faClose && manager.FolioAction() != faCheckout)
        return true;
    const QString question = tr("Do you want to remove all transactions?");
    // No is offered only if unpaid sales may be kept, and it is then the default. Otherwise Cancel
    // is the default, so neither form removes lines by default.
    const int answer = manager.CanSaveUnpaidSales
                           ? TDialog::MessageDLGCenter(this, question, mtWarning, {mbYes, mbNo, mbCancel}, mrNo, 0)
                           : TDialog::MessageDLGCenter(this, question, mtWarning, {mbYes, mbCancel}, mrCancel, 0);
    manager.StatusModalResult = answer;
    bool result = false;
    // No keeps the lines and still lets the folio close.
    if (answer == mrNo) {
        result = true;
    } else if (answer == mrYes) {
        TResultCodeFolio cardCode = rcfNone;
        // The card payments are cancelled before lines are removed. In the other order a failing
        // terminal would leave money held on a card for a sale that no longer exists.
        if (controller->CancelCC(cardCode, false)) {
            controller->DropPaymentState(ClassName() + QStringLiteral(".rcfFolioRollback"), false, false, false);
            if (manager.Rollback(rbmAll)) {
                // With the lines gone the close is tried again. It may put new codes into the set
                // that was emptied above.
                result = controller->CloseXX(this, ANewCodes);
            } else if (!manager.UnsettledFolios().isEmpty()) {
                // The rollback failed because certain folios still hold lines; their numbers are
                // named so the cashier knows where to go on.
                TDialog::MessageDLGCenter(this,
                                          tr("Nothing of the sale was removed: its folios %1 still hold lines. "
                                             "Remove or pay them on each folio.")
                                              .arg(manager.UnsettledFoliosText()),
                                          mtInformation, {mbOK});
            } else {
                TDialog::MessageDLGCenter(this,
                                          tr("Rollback folio not succeded. Remaining transactions must manually be "
                                             "outposted before folio can be closed."),
                                          mtInformation, {mbOK});
            }
        } else {
            // The terminal refused or did not answer: its cards may still be
            // held, so the sale keeps its lines until the terminal is asked again.
            TDialog::MessageDLGCenter(this,
                                      tr("Nothing was removed: the card terminal did not cancel the folio's unused "
                                         "card payments. Check the terminal and try again."),
                                      mtWarning, {mbOK});
        }
    }
    // True after No, or after a rollback whose close succeeded. Cancel and each failed step clear
    // it and keep the window open.
    manager.SaveUnpaidSales = result;
    return result;
}

// ---- State shown -----------------------------------------------------------------------------

void TFolioCommonForm::UpdateFolioState()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    if (GetRedStaticTextVisible() != controller->RedStaticTextVisible)
        SetRedStaticTextVisible(controller->RedStaticTextVisible);
    if (SignedIn()) {
        if (TFolioStatusCodeHandler* handler = StatusCodeHandler()) {
            const bool collect = handler->CollectMode();
            // Asking whether the user may post can raise status codes. Collect mode keeps them
            // from opening a message during a mere refresh.
            handler->SetCollectMode(true);
            const bool canPost = controller->FolioMX().CanPost(GetLoginSMX()->HotelCustomerNumber(), true);
            cxLabelReadOnlyFolio->setVisible(!canPost);
            // Back to the mode it had; what was collected meanwhile is forgotten.
            handler->SetCollectMode(collect);
        }
    }
    setWindowTitle(controller->FolioMX().GetFormCaption());
    // Tag 0 means the text does not yet fit the current size; resizeEvent sets it back to 0. A
    // label counts as visible only once its window is shown, so the filling waits for that.
    if (cxLabelReadOnlyFolio->isVisible() && cxLabelReadOnlyFolio->property("Tag").toInt() == 0) {
        FillRepeatedLabelText(tr("READ ONLY"), cxLabelReadOnlyFolio);
        cxLabelReadOnlyFolio->setProperty("Tag", 1);
    }
}

void TFolioCommonForm::FillRepeatedLabelText(const QString& AText, QLabel* ALabel)
{
    QPalette palette = ALabel->palette();
    palette.setColor(QPalette::Window, QColor(247, 59, 57));
    palette.setColor(QPalette::WindowText, QColor(255, 187, 187));
    ALabel->setPalette(palette);
    const QFontMetrics metrics(ALabel->font());
    // The longer side is used, whether the label lies flat or stands upright, with 5 pixels kept
    // free.
    const int room = qMax(ALabel->width(), ALabel->height()) - 5;
    QString text = AText;
    // Copies are added until the next one would not fit. If the text is 60 pixels wide, the gap 12
    // and the room 200, two copies take 132 and a third would need 204, so two remain. The first
    // copy is not measured, so a very small label still gets one.
    for (;;) {
        const QString candidate = text + QStringLiteral("    ") + AText;
        if (metrics.horizontalAdvance(candidate) > room)
            break;
        text = candidate;
    }
    ALabel->setText(text);
}

void TFolioCommonForm::UpdateFolioInfo()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    if (controller->OnUpdateBonusState)
        controller->OnUpdateBonusState(controller);
    setWindowTitle(controller->FolioMX().GetFormCaption());
    // An update is not display only: it also has the manager charge the fee for the system date.
    controller->FolioMX().ChargeEnviromentFee(THotelSetupTX::SystemDateGet(), true);
}

void TFolioCommonForm::UpdateFolioActions()
{
    if (THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0)) {
        TClipBrdReader* clip = TClipBrdReader::Create();
        // The destructor of a folio window switches the clipboard reader off, so a window that is
        // still open turns it on again here.
        if (clip && !clip->Active())
            clip->SetActive(true);
    }
    const QMdiArea* area = TTForm::MdiArea(TTForm::MainWindow());
    // The marker depends on the document area's active sub-window, so with no area or no active
    // document it is cleared.
    SetActiveFormMarker(area && area->activeSubWindow() && area->activeSubWindow()->widget() == this);
}

// The common answer is that no bill is selected. Both outputs are reset, to 0 and an invalid date,
// so no old value survives in the caller.
bool TFolioCommonForm::GetSelectedBill(int& AFkInvoice, QDate& ABillDate)
{
    AFkInvoice = 0;
    ABillDate = {};
    return false;
}

void TFolioCommonForm::DoZoomLines(QObject* ASender)
{
    Q_UNUSED(ASender)
    FLoadUserSetting = false;
}

void TFolioCommonForm::TraverseSelection(QObject* ASourceGrid, TTraverseModeTransaction ATraverseMode,
                                         TSelectedProperties& ATransactionInfo, TFolioMX* ASenderFolioMX,
                                         int ASenderFolioNumber)
{
    Q_UNUSED(ASourceGrid)
    Q_UNUSED(ATraverseMode)
    Q_UNUSED(ATransactionInfo)
    Q_UNUSED(ASenderFolioMX)
    Q_UNUSED(ASenderFolioNumber)
}

void TFolioCommonForm::TraverseSelection(QObject* ASource, TSelectedProperties& ATransactionInfo)
{
    Q_UNUSED(ASource)
    Q_UNUSED(ATransactionInfo)
}

// The reference points to one selection shared through TFolioMX. The next call clears it, so the
// caller has to finish with it first.
TSelectedProperties& TFolioCommonForm::GetSelectedProperties(QObject* ASource, TTraverseModeTransaction ATraverseMode)
{
    Q_UNUSED(ASource)
    TSelectedProperties& selection = TFolioMX::Selection();
    selection.Clear();
    selection.TraverseMode = ATraverseMode;
    return selection;
}

// ---- The project band --------------------------------------------------------------------------

void TFolioCommonForm::UpdateProjectTitle(int AProjectID)
{
    TFolioXX* controller = FolioXX();
    // The band needs an active title bar drawing, a signed-in user and the advanced project
    // system; otherwise neither the folio nor the band is changed.
    if (!controller || !FDrawTitlebarActive || !SignedIn()
        || !THotelSetupTX::SettingBool(hsProjectSystemAdvancedEnabled, 0))
        return;
    TFolioMX& manager = controller->FolioMX();
    TFolioFX& folio = manager.Folio();
    if (manager.FolioId() <= 0)
        return;
    if (AProjectID == 0) {
        folio.Edit();
        // A removed project is stored as -1, not 0. Zero means that none was set yet, and the
        // branch below would then put the login's project back on a sales or table folio.
        folio.Properties().SetFkProjectCode(-1);
        FTmpProjectColor = 0;
        FTmpProjectText.clear();
        ProjectBand->setVisible(false);
        return;
    }
    TLoginSMX* login = GetLoginSMX();
    const bool salesOrTable = manager.FolioType() == ftSales || manager.FolioType() == ftTable;
    // The login's project is given to a sales or table folio that has none yet. Once stored, the
    // code is no longer 0, so later calls go on to the other branches.
    if (login->LoggedInProjectNumberPK() > 0 && folio.Properties().FkProjectCode() == 0 && salesOrTable) {
        folio.Edit();
        folio.Properties().SetFkProjectCode(login->LoggedInProjectNumberPK());
        folio.Post();
        PaintProjectBand(TColor(login->LoggedInProjectColor()), login->LoggedInProjectNumberPK());
    } else if (AProjectID >= 1) {
        folio.Edit();
        folio.Properties().SetFkProjectCode(AProjectID);
        TProjectCodesFX& projects = TProjectCodesFX::SharedProjectCode();
        // A project that is not found still gets its band, with colour 0.
        const TColor color = projects.Find(AProjectID)
                                 ? TColor(projects.ActiveDataset().FieldByName(QStringLiteral("Color")).toInt())
                                 : 0;
        // PaintProjectBand looks up the name only when this text is empty; without clearing it the
        // band would keep the previous project's name.
        FTmpProjectText.clear();
        PaintProjectBand(color, AProjectID);
    } else if (folio.Properties().FkProjectCode() > 0 && FTmpProjectColor == 0) {
        // The folio came with a project but this window has no band colour yet, as after loading,
        // so the colour is fetched by the stored key.
        TProjectCodesFX& projects = TProjectCodesFX::SharedProjectCode();
        const int key = folio.Properties().FkProjectCode();
        const TColor color = projects.Find(key)
                                 ? TColor(projects.ActiveDataset().FieldByName(QStringLiteral("Color")).toInt())
                                 : 0;
        PaintProjectBand(color, key);
    } else if (AProjectID == -1 && FTmpProjectColor > 0) {
        // Repaints from the remembered colour and key. The text is set again, so a changed window
        // title reaches the band too.
        PaintProjectBand(FTmpProjectColor, FTmpProjectNumberPK);
    }
}

void TFolioCommonForm::PaintProjectBand(TColor AColor, int AProjectKey)
{
    FTmpProjectColor = AColor;
    FTmpProjectNumberPK = AProjectKey;
    // Name and number are looked up once and kept until UpdateProjectTitle clears them, which
    // spares repaints the search.
    if (FTmpProjectText.isEmpty()) {
        TProjectCodesFX& projects = TProjectCodesFX::SharedProjectCode();
        if (projects.Find(AProjectKey))
            FTmpProjectText = tr("       Projectname: ")
                              + projects.ActiveDataset().FieldByName(QStringLiteral("Name")).toString()
                              + tr("       ProjectNumber: ")
                              + projects.ActiveDataset().FieldByName(QStringLiteral("Number")).toString();
    }
    QPalette palette = ProjectBand->palette();
    palette.setColor(QPalette::Window, ToQColor(AColor));
    // The text colour is derived from the band's own colour, so it stays readable on light and
    // dark projects.
    palette.setColor(QPalette::WindowText, ToQColor(TColorCL::GetContrastingColor(AColor)));
    ProjectBand->setPalette(palette);
    ProjectBand->setContentsMargins(4, 2, 0, 0);
    ProjectBand->setText(windowTitle() + FTmpProjectText);
    ProjectBand->setVisible(true);
}

// ---- Notifications ---------------------------------------------------------------------------

void TFolioCommonForm::NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    Q_UNUSED(ASender)
    AStop = true;
    switch (ANotifyEvent) {
    // These three change the cursor only, and leave AStop true.
    case ntCardReadStart:
    case ntCardReadCancel:
    case ntCardReadError:
        FCardReadCursor.Follow(ANotifyEvent);
        break;
    case ntCardReadDone:
        // Only the active window takes a card, and keeps it only when it was a
        // gift certificate's; other subscribers see every other card too.
        AStop = false;
        if ((isActiveWindow() || (TTForm::MdiSubWindow(this) && TTForm::MdiSubWindow(this)->isActiveWindow()))
            && ACustomData)
            AStop = DoCardReadFinish(*static_cast<const QString*>(ACustomData)) == nrProcessed;
        // The cursor follows after the card has been processed, so it still shows the reading
        // state during that work.
        FCardReadCursor.Follow(ANotifyEvent);
        break;
    case ntProjectChangeFolioOnly:
        // The data is read as an int here but as a string for a finished card. The cast does not
        // check this, so the sender must match the event. Without data, -1 asks for a repaint.
        UpdateProjectTitle(ACustomData ? *static_cast<const int*>(ACustomData) : -1);
        break;
    default:
        AStop = false;
        break;
    }
}

// ---- Keys, moves and closing -----------------------------------------------------------------------

QString TFolioCommonForm::ClipboardNumber()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return {};
    TFolioMX& manager = controller->FolioMX();
    // Rooms and halls are known by their reference number, other folios by the folio number.
    if (manager.FolioType() == ftRoom || manager.FolioType() == ftHall)
        return QString::number(manager.LoadedReferenceNumber());
    return QString::number(manager.FolioId());
}

void TFolioCommonForm::keyPressEvent(QKeyEvent* AEvent)
{
    TFormChildBase::keyPressEvent(AEvent);
    if (AEvent->key() == Qt::Key_F12) {
        if (OnFindMakePost)
            OnFindMakePost(this);
        return;
    }
    // Control must be the only modifier, so combinations such as Ctrl+Shift+Delete do not delete
    // lines.
    if (AEvent->modifiers() != Qt::ControlModifier)
        return;
    // Pressing Control by itself puts the folio's number on the clipboard, provided some widget
    // has the focus.
    if (AEvent->key() == Qt::Key_Control) {
        if (!QApplication::focusWidget())
            return;
        const QString number = ClipboardNumber();
        QClipboard* clipboard = QApplication::clipboard();
        // The same number is not written twice, which avoids needless clipboard change signals
        // while Control repeats.
        if (!number.isEmpty() && clipboard && clipboard->text() != number)
            clipboard->setText(number);
    } else if (AEvent->key() == Qt::Key_Delete && FolioXX()) {
        DeleteLines();
    }
}

void TFolioCommonForm::DeleteLines()
{
    if (!FolioXX())
        return;
    TFolioMX& manager = FolioXX()->FolioMX();
    manager.DeleteTransaction();
    // The delete action is ended here unless another action is still under way, which must keep
    // its state.
    if (manager.FolioAction() == faDelete && manager.FolioActionOngoing() == faNone)
        manager.SetFolioAction(faNone);
}

// Pulls a frame back into the area. With a limit of 800 by 600, a frame of 300 by 200 at (700,
// -30) goes to (500, 0). The right and lower edges are tested last and win: a frame 900 wide ends
// at x -100.
QPoint TFolioCommonForm::ClampedPosition(const QRect& AFrame, const QSize& ALimit)
{
    int x = qMax(0, AFrame.x());
    int y = qMax(0, AFrame.y());
    if (x + AFrame.width() > ALimit.width())
        x = ALimit.width() - AFrame.width();
    if (y + AFrame.height() > ALimit.height())
        y = ALimit.height() - AFrame.height();
    return {x, y};
}

void TFolioCommonForm::ClampFrame()
{
    QWidget* frame = TTForm::FrameOf(this);
    const QMdiArea* area = TTForm::MdiArea(TTForm::MainWindow());
    // Moving the frame raises another move event that leads back here, and FClamping ends that
    // circle. Windows outside the document area are not clamped.
    if (FClamping || !area || !TTForm::IsMDIChild(this))
        return;
    const QPoint wanted = ClampedPosition(frame->geometry(), area->viewport()->size());
    if (wanted == frame->pos())
        return;
    FClamping = true;
    frame->move(wanted);
    FClamping = false;
}

void TFolioCommonForm::moveEvent(QMoveEvent* AEvent)
{
    TFormChildBase::moveEvent(AEvent);
    // A document window moves as its sub-window: watched from the first move on.
    if (QMdiSubWindow* sub = TTForm::MdiSubWindow(this); sub && FWatchedFrame != sub) {
        // Remembering the frame keeps the filter from being installed at each move, and a new
        // frame is picked up when the window gets one.
        FWatchedFrame = sub;
        sub->installEventFilter(this);
    }
    ClampFrame();
}

bool TFolioCommonForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // The event is passed on to the base after the clamping, so watching the frame does not
    // swallow its moves.
    if (AWatched == FWatchedFrame && AEvent->type() == QEvent::Move)
        ClampFrame();
    return TFormChildBase::eventFilter(AWatched, AEvent);
}

void TFolioCommonForm::resizeEvent(QResizeEvent* AEvent)
{
    TFormChildBase::resizeEvent(AEvent);
    // Refilled for the new size by the next update.
    cxLabelReadOnlyFolio->setProperty("Tag", 0);
}

bool TFolioCommonForm::FormCloseQuery()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return true;
    TResultCodeFolioSet reasons;
    bool canClose = controller->CloseXX(this, reasons);
    // When there are reasons, the answer from ShowResultCodes replaces that of CloseXX. It can
    // therefore allow a close that was first refused, for example after No to removing the lines.
    if (!reasons.IsEmpty())
        canClose = ShowResultCodes(this, reasons);
    // A payment, a bill (its approval window open) or a side order under way
    // keeps the window: told so, the cashier finishes it first. Closed, the
    // folio would be gone under the answer still to come.
    for (const TResultCodeFolio ongoing : {rcfPaymentOngoing, rcfReceiptOngoing, rcfSideorderOngoing})
        if (reasons.Contains(ongoing))
            canClose = false;
    TFolioMX& manager = controller->FolioMX();
    // A refused close must not leave the folio marked as closing, or the idle pass would try to
    // close it again. An action under way keeps its mark.
    if (!canClose && manager.FolioActionOngoing() == faNone)
        manager.SetFolioAction(faNone);
    return canClose;
}

void TFolioCommonForm::DoClose()
{
    if (TFolioXX* controller = FolioXX()) {
        controller->CloseFinally();
        controller->FolioMX().SetFolioAction(faNone);
    }
}

void TFolioCommonForm::closeEvent(QCloseEvent* AEvent)
{
    // A modal window, or one without a folio controller, has no folio to settle, so the base
    // handles its close.
    if (IsModal() || !FolioXX()) {
        TFormChildBase::closeEvent(AEvent);
        return;
    }
    // Closed already (the main window asks its children, then closes their
    // frames): nothing is asked again.
    if (FClosed) {
        AEvent->accept();
        return;
    }
    // A close that comes while this window's own close waits on the cashier (the
    // idle pass closes a folio whose action is to close) is that same close: a
    // second question in the first one's loop would take the sale back twice
    // and free the window under the first.
    if (FClosing) {
        AEvent->ignore();
        return;
    }
    bool canClose = false;
    {
        FClosing = true;
        // The guard clears the flag on every way out, an exception included; otherwise the window
        // would refuse all later closes.
        const auto asked = qScopeGuard([this] { FClosing = false; });
        canClose = FormCloseQuery();
    }
    if (!canClose) {
        AEvent->ignore();
        return;
    }
    DoClose();
    // Set once the controller has finished, so a repeated close event is accepted without running
    // DoClose twice.
    FClosed = true;
    AEvent->accept();
    // Frame and window are marked for deletion only after the close is accepted, so a refused
    // close does not set these marks.
    TTForm::FrameOf(this)->setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace vendrix
