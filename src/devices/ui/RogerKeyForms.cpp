/*
 * Two dialogs that act on cards swiped in the reader. Both subscribe to the card-read
 * notifications while they exist, but react only when visible and only to strings that the card
 * templates recognise as Roger cards. The batch form walks through a list of guests and assigns
 * each swiped card to the current one until that guest has enough keys. The card dialog finds the
 * reservation of a swiped card, or is given one, and lists, activates, deactivates, changes or
 * deletes its cards. Changes run in a unit of work that is committed only on success, except when
 * the batch form was given its caller's state.
 */
#include "devices/ui/RogerKeyForms.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "core/StringCompare.h"
#include "data/XState.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "devices/keys/RogerKeyMX.h"
#include "devices/ui/DeviceGrids.h"
#include "rooms/KeyCardCL.h"
#include "settings/HotelSetupTX.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vendrix {

namespace {

void SetCell(QTableWidget* AGrid, int ARow, int AColumn, const QString& AText)
{
    // The table takes ownership of the item and deletes the one it replaces, so refilling a cell
    // needs no clean-up.
    auto* item = new QTableWidgetItem(AText);
    AGrid->setItem(ARow, AColumn, item);
}

// A dialog ends with the result, modal or not.
void EndDialog(TFormOrvanta* AForm, int AResult)
{
    // AResult reaches a caller only on the modal path; a window opened with show() just closes.
    if (AForm->IsModal())
        AForm->SetModalResult(AResult);
    else
        AForm->close();
}

bool IsRoger(const QString& ACardString)
{
    // The templates may suggest several types for one string; a card counts as Roger if that is
    // among them.
    return TCardTemplateFX::SuggestCardType(ACardString, -1).Contains(ctRoger);
}

} // namespace

// ------------------------------------------------------------------ batch

TRogerKeyBatchFrm::TRogerKeyBatchFrm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("RogerKeyBatchFrm"));
    resize(620, 360);
    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setAutoFillBackground(true);
    QFont bold = lblHeader->font();
    bold.setBold(true);
    lblHeader->setFont(bold);
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    cxgRogerKeys = ReadOnlyGrid(this, QStringLiteral("cxgRogerKeys"));
    // Must agree with the header labels in Retranslate and the list of cells in Fill.
    cxgRogerKeys->setColumnCount(7);
    bbClose = new QPushButton(this);
    bbClose->setObjectName(QStringLiteral("bbClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeader);
    layout->addWidget(lblInfo);
    layout->addWidget(cxgRogerKeys, 1);
    layout->addLayout(buttons);
    connect(bbClose, &QPushButton::clicked, this, [this] { EndDialog(this, mrCancel); });
    // Read once, so a change of the setting does not affect a form that is already open.
    FPaxSetting = THotelSetupTX::SettingInt(hsMakeKeyPax, 0);
    // The start and cancel events carry no card to assign, but the cursor in NotifyHandler follows
    // the whole read.
    GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
    Retranslate();
    ApplyModuleColors();
}

TRogerKeyBatchFrm::~TRogerKeyBatchFrm()
{
    // The notification list holds a pointer to this form, which would be left dangling without
    // this.
    GetNotificationSMX()->Remove(this);
}

void TRogerKeyBatchFrm::Retranslate()
{
    setWindowTitle(tr("Roger Key Card"));
    lblHeader->setText(tr("Append cards"));
    lblInfo->setText(tr("Swipe a card in the reader to append it to the selected reservation."));
    cxgRogerKeys->setHorizontalHeaderLabels({tr("Reference"), tr("Guest"), tr("Room Number"), tr("Last name"),
                                             tr("First name"), tr("Keys"), tr("Keys created")});
    bbClose->setText(tr("&Close"));
}

void TRogerKeyBatchFrm::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
    TFormOrvanta::changeEvent(AEvent);
}

// For 2 adults, 1 child of the first group and 2 of the second, the settings give 2, 3, 4 or 5
// keys, and mkpOne gives 1 whatever the party. An unknown setting gives 0.
int TRogerKeyBatchFrm::NumberOfKeys(int APaxSetting, int AAdults, int AChild1, int AChild2)
{
    switch (APaxSetting) {
    case mkpAdults:
        return AAdults;
    case mkpAdultsChildren1:
        return AAdults + AChild1;
    case mkpAdultsChildren2:
        return AAdults + AChild2;
    case mkpAdultsChildren12:
        return AAdults + AChild1 + AChild2;
    case mkpOne:
        return 1;
    default:
        return 0;
    }
}

int TRogerKeyBatchFrm::GetNumberOfCreated(int AReferenceNumber, int AGuestNumber)
{
    // Counts the Roger cards already linked to the guest, so that a batch opened a second time
    // goes on where the first one stopped.
    return int(TReservationCardXTabFX::SelectForCardList(AReferenceNumber, AGuestNumber, {ctRoger}).size());
}

// Adds one guest, working on a copy of the record. The counts of wanted and existing keys are
// fixed here; afterwards only a successful swipe raises the second.
void TRogerKeyBatchFrm::RogerKeyAdd(const TRogerKey& ARogerKeyRecord)
{
    TRow row;
    row.Key = ARogerKeyRecord;
    // The departure is worked out again for the guest's hotel and then split: the date is stored
    // at midnight and the time in its own field.
    const QDateTime departure = TKeyCardCL::GetDepartureDate(
        ARogerKeyRecord.DepartureDate.date(), ARogerKeyRecord.DepartureTime, ARogerKeyRecord.HotelNumber);
    row.Key.DepartureDate = QDateTime(departure.date(), QTime());
    row.Key.DepartureTime = departure.time();
    row.NumberOfKeys = NumberOfKeys(FPaxSetting, row.Key.Adults, row.Key.Child1, row.Key.Child2);
    row.NumberOfKeysCreated = GetNumberOfCreated(row.Key.ReferenceNumber, row.Key.GuestNumber);
    FRows << row;
    // Compares rooms as numbers, so 9 comes before 10. A room that is no number counts as 0 and
    // goes first, and guests of the same room keep the order in which they were added.
    std::stable_sort(FRows.begin(), FRows.end(),
                     [](const TRow& A, const TRow& B) { return A.Key.RoomNumber.toInt() < B.Key.RoomNumber.toInt(); });
    Fill();
}

// Removes the guests who need nothing more: 2 wanted and 2 made goes, 2 wanted and 1 made stays.
bool TRogerKeyBatchFrm::AnyToShow()
{
    FRows.removeIf([](const TRow& ARow) { return ARow.NumberOfKeys == ARow.NumberOfKeysCreated; });
    // Removing rows shifts the positions, so the work starts again at the first remaining guest.
    FCurrent = 0;
    Fill();
    return !FRows.isEmpty();
}

void TRogerKeyBatchFrm::Fill()
{
    cxgRogerKeys->setRowCount(int(FRows.size()));
    for (int i = 0; i < FRows.size(); ++i) {
        const TRow& row = FRows.at(i);
        const QStringList cells{QString::number(row.Key.ReferenceNumber),
                                QString::number(row.Key.GuestNumber),
                                row.Key.RoomNumber,
                                row.Key.LastName,
                                row.Key.FirstName,
                                QString::number(row.NumberOfKeys),
                                QString::number(row.NumberOfKeysCreated)};
        for (int column = 0; column < cells.size(); ++column)
            SetCell(cxgRogerKeys, i, column, cells.at(column));
    }
    // The selection shows the user which guest gets the next card. After the last guest the index
    // is past the end and no row is selected.
    if (FCurrent < FRows.size())
        cxgRogerKeys->selectRow(FCurrent);
}

void TRogerKeyBatchFrm::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    // A hidden form leaves at the first test, and the cursor does not see the event either.
    if (!isVisible() || !FCardReadCursor.Follow(ANotifyEvent))
        return;
    // The custom data is read as a string only once the cursor has reported a finished read.
    const auto* card = static_cast<const QString*>(ACustomData);
    if (!card || !IsRoger(*card))
        return;
    // Claims the card even while another is being assigned; that second card is then dropped and
    // not queued.
    AStop = true;
    if (!FProcessing)
        CardSwiped(*card);
}

// Assigns the card to the current guest, then moves on or finishes. Returns false when nobody is
// left, for a card of another type and when the assignment fails; the guest's count then stays as
// it was.
bool TRogerKeyBatchFrm::CardSwiped(const QString& ACardString)
{
    if (FCurrent >= FRows.size() || !IsRoger(ACardString))
        return false;
    FProcessing = true;
    TRow& row = FRows[FCurrent];
    Log().Add(letDebug, QStringLiteral("TRogerKeyBatchFrm.NotifyHandler"),
              QStringLiteral("%1;%2;%3;%4")
                  .arg(ACardString)
                  .arg(row.Key.ReferenceNumber)
                  .arg(row.Key.GuestNumber)
                  .arg(row.Key.RoomNumber));
    bool result = false;
    try {
        // With the caller's state the change becomes part of the caller's unit of work, and
        // nothing is committed here.
        if (State) {
            TRogerKeyMX roger(State, row.Key);
            roger.SetCardString(ACardString);
            // AssignCard may return true and still report that the card belongs to another
            // reservation; that counts as a failure.
            result = roger.AssignCard() && roger.ErrorCode != TRogerKeyMX::ecOtherReservation;
        } else {
            TXStateGuard unit(QStringLiteral("TRogerKeyBatchFrm.AssignCard"));
            TRogerKeyMX roger(unit.State(), row.Key);
            roger.SetCardString(ACardString);
            result = roger.AssignCard() && roger.ErrorCode != TRogerKeyMX::ecOtherReservation;
            // Only a successful assignment is committed, one unit for each card, so an error on a
            // later card leaves the earlier ones in place.
            if (result)
                unit.Commit();
        }
    } catch (const std::exception& e) {
        // The exception ends here as an ordinary failure, so that it does not escape into the
        // notification call and the flag below is still reset.
        Log().Add(letError, QStringLiteral("TRogerKeyBatchFrm.NotifyHandler"), QString::fromUtf8(e.what()));
        result = false;
    }
    Log().Add(letDebug, QStringLiteral("TRogerKeyBatchFrm.NotifyHandler"), QStringLiteral("FResult %1").arg(result));
    // Reset after success and failure alike; left set, it would make NotifyHandler drop all later
    // cards.
    FProcessing = false;
    if (!result) {
        TDialog::MessageDLGCenter(this, tr("Error assigning card"), mtError, {mbOK});
        return false;
    }
    // A guest with 2 keys wanted and 1 made reaches 2 with this card, and the next card goes to
    // the next row. With 3 wanted the same guest stays current.
    ++row.NumberOfKeysCreated;
    if (row.NumberOfKeysCreated >= row.NumberOfKeys)
        ++FCurrent;
    Fill();
    // The last guest is complete: the dialog reports it and ends with mrOk, whereas the Close
    // button ends it with mrCancel.
    if (FCurrent >= FRows.size()) {
        TDialog::MessageDLGCenter(this, tr("Card assingment completed."), mtInformation, {mbOK});
        EndDialog(this, mrOk);
    }
    return true;
}

// ------------------------------------------------------------------ card dialog

TRogerKeyFrm::TRogerKeyFrm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("RogerKeyFrm"));
    resize(560, 400);
    rgMain = new QGroupBox(this);
    rgMain->setObjectName(QStringLiteral("rgMain"));
    FActions = new QButtonGroup(this);
    auto* actions = new QHBoxLayout(rgMain);
    // The button ids are the TKeyAction values themselves, which lets Action and SetAction convert
    // without a table. The loop needs the enum to run without gaps from kaDeactivate to kaList.
    for (int i = kaDeactivate; i <= kaList; ++i) {
        auto* button = new QRadioButton(rgMain);
        button->setObjectName(QStringLiteral("rgMain%1").arg(i));
        FActions->addButton(button, i);
        actions->addWidget(button);
    }
    FActions->button(kaList)->setChecked(true);
    lblCardCode = new QLabel(this);
    lblCardCode->setObjectName(QStringLiteral("lblCardCode"));
    edCardCode = new QLineEdit(this);
    edCardCode->setObjectName(QStringLiteral("edCardCode"));
    edCardCode->setReadOnly(true);
    cxgCardList = ReadOnlyGrid(this, QStringLiteral("cxgCardList"));
    cxgCardList->setColumnCount(6);
    // Holds the card string as stored, which bbtnOKClick reads back to find the chosen card; the
    // visible column 4 shows the other form of it.
    cxgCardList->setColumnHidden(5, true);
    bbtnOK = new QPushButton(this);
    bbtnOK->setObjectName(QStringLiteral("bbtnOK"));
    bbtnClose = new QPushButton(this);
    bbtnClose->setObjectName(QStringLiteral("bbtnClose"));
    auto* code = new QHBoxLayout;
    code->addWidget(lblCardCode);
    code->addWidget(edCardCode, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbtnOK);
    buttons->addWidget(bbtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgMain);
    layout->addLayout(code);
    layout->addWidget(cxgCardList, 1);
    layout->addLayout(buttons);
    connect(bbtnOK, &QPushButton::clicked, this, &TRogerKeyFrm::bbtnOKClick);
    connect(bbtnClose, &QPushButton::clicked, this, [this] { EndDialog(this, mrCancel); });
    // Fires on the user's clicks but not when SetAction checks a button. Outside rfmRes a list on
    // screen belongs to the previous action, so it is hidden.
    connect(FActions, &QButtonGroup::idClicked, this, [this](int) {
        if (FFunctionMode != rfmRes)
            cxgCardList->hide();
    });
    GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
    Retranslate();
    // Needs the buttons and the code field to exist, so it comes after they are built.
    SetFunctionMode(rfmMain);
    ApplyModuleColors();
}

TRogerKeyFrm::~TRogerKeyFrm()
{
    GetNotificationSMX()->Remove(this);
}

void TRogerKeyFrm::Retranslate()
{
    setWindowTitle(tr("Roger Key Card"));
    rgMain->setTitle(tr("Action"));
    for (int i = kaDeactivate; i <= kaList; ++i)
        FActions->button(i)->setText(ActionCaption(TKeyAction(i)));
    lblCardCode->setText(tr("Key Card Code"));
    cxgCardList->setHorizontalHeaderLabels(
        {tr("Reference"), tr("Guest"), tr("Room Number"), tr("Inactive"), tr("Card no."), QString()});
    bbtnOK->setText(tr("OK"));
    bbtnClose->setText(tr("&Close"));
}

void TRogerKeyFrm::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
    TFormOrvanta::changeEvent(AEvent);
}

// The same words serve as button captions and are inserted into the questions and error messages.
QString TRogerKeyFrm::ActionCaption(TKeyAction AAction) const
{
    switch (AAction) {
    case kaDeactivate:
        return tr("Deactivate");
    case kaActivate:
        return tr("Activate");
    case kaDelete:
        return tr("Delete");
    case kaChange:
        return tr("Change");
    default:
        return tr("List");
    }
}

// Sets which parts are visible. Checkout hides the choice of action and fixes it to delete, so a
// caller who wants another action must set the mode first and the action after it. Only rfmRes has
// the OK button; in the other modes a swipe starts the action.
void TRogerKeyFrm::SetFunctionMode(TFunctionMode AValue)
{
    FFunctionMode = AValue;
    rgMain->setVisible(AValue != rfmCheckout);
    if (AValue == rfmCheckout)
        SetAction(kaDelete);
    bbtnOK->setVisible(AValue == rfmRes);
    lblCardCode->setVisible(AValue != rfmCheckout);
    edCardCode->setVisible(AValue != rfmCheckout);
}

void TRogerKeyFrm::SetReferenceNumber(int AValue)
{
    // The number is kept twice because a swipe overwrites the first copy with the reservation of
    // the card; the second still tells which reservation is being checked out.
    FReferenceNumber = AValue;
    FCheckoutReference = AValue;
}

void TRogerKeyFrm::SetGuestNumber(int AValue)
{
    FGuestNumber = AValue;
    FCheckoutGuest = AValue;
}

TRogerKeyFrm::TKeyAction TRogerKeyFrm::Action() const
{
    // checkedId is -1 when no button is checked, which the lower limit turns into the first
    // action.
    return TKeyAction(std::max(0, FActions->checkedId()));
}

void TRogerKeyFrm::SetAction(TKeyAction AAction)
{
    FActions->button(AAction)->setChecked(true);
}

// Change can be chosen in rfmMain only. In rfmRes the list is loaded here before the window
// appears, so its button is disabled.
void TRogerKeyFrm::showEvent(QShowEvent* AEvent)
{
    FActions->button(kaChange)->setEnabled(FFunctionMode == rfmMain);
    FActions->button(kaList)->setEnabled(FFunctionMode != rfmRes);
    if (FFunctionMode == rfmRes)
        ListCards(false);
    TFormOrvanta::showEvent(AEvent);
}

TRogerKey TRogerKeyFrm::Guest() const
{
    // Read anew for each use, since a swipe may have changed both numbers in the meantime.
    return TRogerKeyMX::OfGuest(FReferenceNumber, FGuestNumber);
}

// Loads the Roger cards of the current guest into the grid. Without a reservation, or with no
// cards, the grid is hidden and a message is shown; AAfterSwipe only selects the wording for a
// guest without cards.
void TRogerKeyFrm::ListCards(bool AAfterSwipe)
{
    if (FReferenceNumber < 1) {
        cxgCardList->hide();
        TDialog::MessageDLGCenter(this, tr("Card not assigned to any reservation"), mtInformation, {mbOK});
        return;
    }
    const QList<TReservationCardListRow> cards = TReservationCardXTabFX::SelectForCardList(FReferenceNumber,
                                                                                           FGuestNumber, {ctRoger});
    cxgCardList->setRowCount(int(cards.size()));
    for (int i = 0; i < cards.size(); ++i) {
        const TReservationCardListRow& card = cards.at(i);
        SetCell(cxgCardList, i, 0, QString::number(card.ReferenceNumber));
        SetCell(cxgCardList, i, 1, QString::number(card.GuestNumber));
        SetCell(cxgCardList, i, 2, QString::number(card.RoomNumber));
        auto* inactive = new QTableWidgetItem;
        // Leaves out the user-checkable flag, so the box shows the state but cannot be clicked.
        inactive->setFlags(Qt::ItemIsEnabled);
        inactive->setCheckState(card.Inactive ? Qt::Checked : Qt::Unchecked);
        cxgCardList->setItem(i, 3, inactive);
        SetCell(cxgCardList, i, 4, card.CardString);
        SetCell(cxgCardList, i, 5, card.RealCardString);
    }
    cxgCardList->setVisible(!cards.isEmpty());
    if (cards.isEmpty())
        TDialog::MessageDLGCenter(
            this, AAfterSwipe ? tr("No cards on reservation") : tr("Card not assigned to any reservation"),
            mtInformation, {mbOK});
    else
        cxgCardList->selectRow(0);
}

// Runs the action on all open cards of the guest or on the one that matches ACardString, ignoring
// case. It stops at the first failure and returns false; the caller then does not commit, so cards
// handled before it are not saved either. When no card matches there is nothing to do and the
// result is true.
bool TRogerKeyFrm::RunAction(TKeyAction AAction, bool AAllCards, const QString& ACardString, TDbState* AState)
{
    TRogerKeyMX roger(AState, Guest());
    const QList<TReservationRemoveRow> open = TReservationCardXTabFX::SelectForRemove(FReferenceNumber, FGuestNumber,
                                                                                      true);
    // The cards are collected before the loop below begins to change or remove them.
    QList<TReservationRemoveRow> cards;
    for (const TReservationRemoveRow& row : open)
        if (AAllCards || row.CardString.compare(ACardString, Qt::CaseInsensitive) == 0)
            cards << row;
    for (const TReservationRemoveRow& card : cards) {
        const QString digits = TString::ExtractNumbers(card.CardString);
        switch (AAction) {
        case kaDeactivate:
        case kaActivate: {
            const bool activate = AAction == kaActivate;
            // Skips a card that is already in the wanted state: activating needs Inactive to be
            // true, deactivating needs it to be false. The others get the opposite flag and then
            // the matching key call.
            if (card.Inactive != activate)
                break;
            TCardFX::SetInactive(AState, card.PK_Card, !activate);
            if (!roger.CallMakeKey(digits, activate ? TRogerKeyMX::raCopy : TRogerKeyMX::raRemove))
                return false;
            break;
        }
        case kaDelete:
            roger.SetCardString(card.CardString);
            // The argument is false for an inactive card. For an active one it is true, except at
            // checkout, where DeleteInInterface decides.
            if (!roger.RemoveSingleCard((FFunctionMode != rfmCheckout || DeleteInInterface) && !card.Inactive))
                return false;
            break;
        case kaChange:
            if (!roger.CallMakeKey(digits, TRogerKeyMX::raNew))
                return false;
            break;
        case kaList:
            break;
        }
    }
    return true;
}

void TRogerKeyFrm::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    if (!isVisible() || !FCardReadCursor.Follow(ANotifyEvent))
        return;
    const auto* card = static_cast<const QString*>(ACustomData);
    if (!card || !IsRoger(*card))
        return;
    // Set before the card is handled, because CardSwiped may open message boxes and return much
    // later.
    AStop = true;
    CardSwiped(*card);
}

// Finds the reservation the card is linked to and runs the chosen action on it. An unassigned card
// is refused, except when listing, which then shows the guest already set.
void TRogerKeyFrm::CardSwiped(const QString& ACardString)
{
    edCardCode->setText(TString::ExtractNumbers(ACardString));
    int reference = 0;
    int guest = 0;
    int key = 0;
    const bool assigned = TRogerKeyMX::GetCardAssigned(ACardString, reference, guest, key);
    const TKeyAction action = Action();
    if (!assigned && action != kaList) {
        TDialog::MessageDLGCenter(this, tr("Card not assigned to any reservation"), mtInformation, {mbOK});
        return;
    }
    if (assigned) {
        // From here on Guest, ListCards and RunAction work on the reservation of the card, not on
        // the one the dialog was opened with.
        FReferenceNumber = reference;
        FGuestNumber = guest;
    }
    if (action == kaList) {
        ListCards(true);
        return;
    }
    // In this mode a swipe shows the code and switches to the card's guest; the action itself
    // waits for the OK button.
    if (FFunctionMode == rfmRes)
        return;
    bool allCards = false;
    // Checkout deletes only the swiped card, as allCards stays false. It asks first only if the
    // card belongs to a guest other than the one being checked out.
    if (action == kaDelete && FFunctionMode == rfmCheckout) {
        if ((reference != FCheckoutReference || guest != FCheckoutGuest)
            && TDialog::MessageDLGCenter(this,
                                         tr("The Key card does not belong to the reservation that you are checking "
                                            "out.\r\nAre you sure that you want to delete the Key Card?"),
                                         mtConfirmation, {mbYes, mbNo})
                   != mrYes)
            return;
    } else {
        const int answer = TDialog::MessageDLGCenter(
            this, tr("Do you want to %1 all cards on reservation?").arg(ActionCaption(action)), mtConfirmation,
            {mbYes, mbNo, mbCancel});
        if (answer == mrCancel)
            return;
        // Yes takes all cards of the guest, No only the swiped one, and Cancel has already left
        // without a change.
        allCards = answer == mrYes;
    }
    bool done = false;
    try {
        TXStateGuard unit(QStringLiteral("TRogerKeyFrm.DoDeactivate"), true);
        done = RunAction(action, allCards, ACardString, unit.State());
        // A false result leaves the unit uncommitted, and so does an exception, which skips this
        // line.
        if (done)
            unit.Commit();
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TRogerKeyFrm.DoDeactivate"), QString::fromUtf8(e.what()));
        done = false;
    }
    if (!done) {
        TDialog::MessageDLGCenter(this, tr("An error ocurred duing %1").arg(ActionCaption(action)), mtError, {mbOK});
        return;
    }
    // Checkout is finished after one card, while the other modes stay open for the next swipe.
    if (FFunctionMode == rfmCheckout) {
        EndDialog(this, mrOk);
    }
}

// Runs the chosen action without a swipe, on all cards of the guest or on the row selected in the
// list.
void TRogerKeyFrm::bbtnOKClick()
{
    const TKeyAction action = Action();
    if (action == kaList) {
        ListCards(false);
        return;
    }
    const int answer = TDialog::MessageDLGCenter(
        this, tr("Are you sure that you want to %1 all cards on reservation?").arg(ActionCaption(action)),
        mtConfirmation, {mbYes, mbNo, mbCancel});
    if (answer == mrCancel)
        return;
    // Stays empty when all cards are chosen, where RunAction does not look at it.
    QString card;
    if (answer != mrYes) {
        // The answer No means the selected card only; with no row selected, or an empty cell,
        // nothing is changed.
        const int row = cxgCardList->currentRow();
        if (row < 0 || !cxgCardList->item(row, 5))
            return;
        card = cxgCardList->item(row, 5)->text();
    }
    bool done = false;
    try {
        TXStateGuard unit(QStringLiteral("TRogerKeyFrm.bbtnOKClick"), true);
        done = RunAction(action, answer == mrYes, card, unit.State());
        if (done)
            unit.Commit();
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TRogerKeyFrm.bbtnOKClick"), QString::fromUtf8(e.what()));
    }
    if (!done)
        TDialog::MessageDLGCenter(this, tr("An error ocurred duing %1").arg(ActionCaption(action)), mtError, {mbOK});
    // Reloads after success and failure alike, so the grid shows what is stored. If the last card
    // was deleted, the grid is hidden and a message says so.
    ListCards(false);
}

} // namespace vendrix
