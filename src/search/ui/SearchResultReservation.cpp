/*
 * Shows the reservations found in a grid and lets the user act on the focused row: make or remove
 * a room key, send a pay TV message, print tickets or mark a guest's address as anonymized. The
 * rows come from the search controller's data set, and RowValue is the common way to read a cell.
 * Result mode 1, a serial search, changes the grouping, the sorting and the name the layout is
 * stored under. Card reader notifications pass through NotifyHandler to the card handler, which
 * asks this form for the focused reservation.
 */
#include "search/ui/SearchResultReservation.h"

#include "controls/ui/TitleLabel.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/addresses/ReservationAddressMX.h"
#include "customers/followup/FollowUpMX.h"
#include "data/XState.h"
#include "data/framework/BaseNativeComponent.h"
#include "data/framework/RoomInterfaces.h"
#include "forms/DMStyleRepository.h"
#include "reservations/ReservationTL.h"
#include "search/ReservationKL.h"
#include "session/LoginSMX.h"
#include "session/output/PrintCX.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLabel>
#include <QLayout>
#include <QTableView>

namespace vendrix {

namespace {

// Gives 0 when nobody is signed in, so the hotel settings below can be read without a login.
int LoginCustomerNumber()
{
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

} // namespace

TformSearchResultReservation::TformSearchResultReservation(QWidget* AOwner) : TfrmBaseSearchResult(AOwner)
{
    setObjectName(QStringLiteral("TformSearchResultReservation"));
    bbDelete->setText(tr("Cance&l"));
    FRowCount = new QLabel(PanelMain);
    FRowCount->setObjectName(QStringLiteral("lblRowCount"));
    if (QLayout* layout = PanelMain->layout())
        layout->addWidget(FRowCount);
    // Sets the window title and caption only; the texts of the key menu and the ticket action are
    // set where they are created.
    ScreenBinder();
    FKeyMenu = new TReservationKeyMenu(
        this, QT_TRANSLATE_NOOP("vendrix::TReservationKeyMenu", "Remove Key"),
        {[this](int AKeyType) { MakeRowKey(AKeyType); }, [this] { PayTVMessage(); }, [this] { RemoveKey(); }});
    // Swiped cards: only a Roger key card is kept, and only while this window is active.
    FCardHandler.SelectedRow = [this] { return FocusedRogerKey(); };
    FCardHandler.IsActiveWindow = [this] {
        // A form embedded in another window also counts as active, provided that window is the
        // active one and the form is visible.
        return isActiveWindow()
               || (QApplication::activeWindow() && window() == QApplication::activeWindow() && isVisible());
    };
    FCardHandler.SetWaitCursor = [this](bool AWait) {
        if (AWait)
            setCursor(Qt::WaitCursor);
        else
            unsetCursor();
    };
    FCardHandler.MessageParent = this;
    // Registered after the card handler has its callbacks, since a notification may use them. The
    // destructor takes the registration back.
    GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
    const int keySystem = THotelSetupTX::SettingInt(hsKeySystem, LoginCustomerNumber());
    // The key system set for the hotel of the login decides what the key menu offers; it is read
    // once, when the form is built.
    FKeyMenu->ShowFor(keySystem);
    FKeyMenu->AttachTo(cxGridResult());
    FPrintTickets = pmKeyPTV()->addAction(tr("Print tickets"));
    FPrintTickets->setObjectName(QStringLiteral("PrintTickets1"));
    connect(FPrintTickets, &QAction::triggered, this, &TformSearchResultReservation::PrintTickets);
}

TSearchReservationXX* TformSearchResultReservation::ResXX() const
{
    return dynamic_cast<TSearchReservationXX*>(SearchXX());
}

TDataSet* TformSearchResultReservation::ResultDataSet() const
{
    TSearchReservationXX* controller = ResXX();
    return controller ? controller->MX()->ReservationDataSet() : nullptr;
}

int TformSearchResultReservation::ResultMode() const
{
    TSearchReservationXX* controller = ResXX();
    // Without a reservation controller the mode is 0, so the form behaves as for a plain search.
    return controller ? controller->MX()->Criteria()->ResultMode : 0;
}

void TformSearchResultReservation::ScreenBinder()
{
    const QString caption = tr("Search Result - %s").replace(QLatin1String("%s"), tr("Reservation"));
    setWindowTitle(caption);
    if (lblTitle)
        lblTitle->SetTitleCaption(QStringLiteral(" ") + caption);
}

void TformSearchResultReservation::changeEvent(QEvent* AEvent)
{
    TfrmBaseSearchResult::changeEvent(AEvent);
    // The key menu is created late in the constructor, so a null pointer means the form is not
    // complete yet and there is nothing to translate.
    if (AEvent->type() != QEvent::LanguageChange || !FKeyMenu)
        return;
    ScreenBinder();
    bbDelete->setText(tr("Cance&l"));
    FKeyMenu->Retranslate();
    FPrintTickets->setText(tr("Print tickets"));
    // The captions in the new language.
    for (int i = 0; i < ReservationKL::kReservationResultColumnCount; ++i) {
        const TColumnProperty row = ReservationKL::ReservationResultColumn(i);
        // Columns are matched by field name, as the user may have changed their order; only the
        // caption is replaced.
        for (TResultColumn& column : Columns())
            if (column.Property.FieldName == row.FieldName)
                column.Property.Caption = row.Caption;
    }
    ColumnsChanged();
}

// Decides two things for each column: hidden, whether it is withheld, and visible, whether it is
// shown by default. A loyalty-only column in a hotel without the Best Western setting gets hidden
// true and visible false; with the setting it is offered and follows its default.
void TformSearchResultReservation::SetupColumns(bool AKeepLayout)
{
    const bool course = GetLoginSMX()->SignedIn()
                        && THotelSetupTX::SettingBool(hsInternalCourseProduction, LoginCustomerNumber());
    const bool bestWestern = THotelSetupTX::SettingBool(hsIsBestWestern, 0);
    for (int i = 0; i < ReservationKL::kReservationResultColumnCount; ++i) {
        bool hidden = true;
        // A column that is not offered keeps hidden at true. Column 31 is an extra case: it also
        // needs internal course production to be switched on for the signed-in hotel. The number
        // is a position in the column table, so it has to follow if that table is reordered.
        if (ReservationKL::ResultColumnOffered(i) && (course || i != 31))
            hidden = bestWestern ? false : ReservationKL::ResultColumnLoyaltyOnly(i);
        const bool visible = ReservationKL::ResultColumnShownByDefault(i)
                             && (!ReservationKL::ResultColumnLoyaltyOnly(i) || bestWestern);
        FormatColumn(ReservationKL::ReservationResultColumn(i), visible, hidden, i, AKeepLayout);
    }
}

void TformSearchResultReservation::AfterLoadSettings()
{
    // A serial search groups its rows by the serial, whose column is not shown.
    if (ResultMode() == 1)
        for (TResultColumn& column : Columns())
            if (column.Property.FieldName == QLatin1String("GroupName")) {
                // Runs after the saved layout is loaded and overrides it, so GroupName is out of
                // sight and sorted in a serial search whatever was stored. The ascending sort
                // brings the rows of one serial together.
                column.Visible = false;
                column.Property.SortOrder = sortAscending;
            }
}

bool TformSearchResultReservation::GroupedBySerial() const
{
    return ResultMode() == 1;
}

QString TformSearchResultReservation::GroupFieldName() const
{
    return GroupedBySerial() ? QStringLiteral("GroupName") : QString();
}

QString TformSearchResultReservation::LayoutSection(const QString& AKey) const
{
    const QString name = LayoutName(AKey);
    // Serial searches get a section of their own, for example "Grid" becomes "Gridgroup", so that
    // the two layouts are kept apart.
    return ResultMode() == 1 ? name + QStringLiteral("group") : name;
}

QString TformSearchResultReservation::DisplayText(const TResultColumn& AColumn, const QVariant& AValue) const
{
    const QString& field = AColumn.Property.FieldName;
    if (field == QLatin1String("BWR_Status"))
        return ReservationKL::BWRStatusText(AValue.toString());
    if (field == QLatin1String("Status")) {
        // The position in this array is the status number, so the order of the entries must not
        // change. A 5 reads "Inhouse"; a 12 or a value that is not a number gives an empty text.
        static const char* const kNames[] = {
            QT_TR_NOOP("Confirmed"), QT_TR_NOOP("Provisional"), QT_TR_NOOP("Guaranteed"),   QT_TR_NOOP("Waitinglist"),
            QT_TR_NOOP("Tentative"), QT_TR_NOOP("Inhouse"),     QT_TR_NOOP("Out of house"), QT_TR_NOOP("X-Cancelled"),
            QT_TR_NOOP("Noshow"),    QT_TR_NOOP("No status"),
        };
        bool ok = false;
        const int status = AValue.toInt(&ok);
        // The names above are only marked for translation; tr looks them up at each call, so the
        // text follows a change of language.
        return ok && status >= 0 && status <= 9 ? tr(kNames[status]) : QString();
    }
    return TfrmBaseSearchResult::DisplayText(AColumn, AValue);
}

QVariant TformSearchResultReservation::CellImage(int ARow, const TResultColumn& AColumn) const
{
    if (AColumn.Property.FieldName != QLatin1String("Status"))
        return {};
    bool ok = false;
    const int status = RowValue(ARow, QStringLiteral("Status")).toInt(&ok);
    // The range is checked before the cast, so a missing or unknown status gives an empty cell
    // image, not an icon for a value the enumeration lacks.
    if (!ok || status < rsConfirmed || status > rsNone)
        return {};
    return DMStyleRepository().GetStatusIcon(TReservationStatus(status));
}

void TformSearchResultReservation::RowsShown()
{
    // The count stands under the reference number column.
    const int column = GridColumnOf(QStringLiteral("ReferenceNumber"));
    // The position is negative when the column is scrolled out to the left, and GridColumnOf gives
    // a negative number when the column is not in the grid. Both end as 0, because QLabel takes a
    // negative indent as a request to choose its own.
    FRowCount->setIndent(column < 0 ? 0 : std::max(0, cxGridResult()->columnViewportPosition(column)));
    FRowCount->setText(QString::number(ResultRowCount()));
}

// Returns an empty variant for a missing data set, a row out of range or an unknown field, so
// callers can convert the result without checks and get 0, false or an empty text. Each successful
// read moves the data set's current record to ARow, so a caller must not count on the record
// staying where it was.
QVariant TformSearchResultReservation::RowValue(int ARow, const QString& AFieldName) const
{
    TDataSet* rows = ResultDataSet();
    if (!rows || ARow < 0 || ARow >= rows->RecordCount() || !rows->FieldExists(AFieldName))
        return {};
    rows->SetRecNo(ARow);
    return rows->FieldByName(AFieldName);
}

QColor TformSearchResultReservation::CellTextColor(int ARow, const TResultColumn& AColumn) const
{
    // Tested before the lock, so the room stays in full red in a locked row too, while the other
    // cells of that row turn light red. An invalid colour means the row is not locked.
    if (AColumn.Property.FieldName == QLatin1String("Room"))
        return QColor(0xFF, 0, 0);
    if (RowValue(ARow, QStringLiteral("Locked")).toInt() > 0)
        return QColor(0xFF, 0xBB, 0xBB);
    return {};
}

// Sets or resets the anonymize mark of the row's guest address and records the change as a
// follow-up. Returns false, with nothing written, when the address, customer, present mark and
// status do not allow it.
bool TformSearchResultReservation::AnonymizeChanged(int ARow, bool AChecked)
{
    const bool anonymized = RowValue(ARow, QStringLiteral("AddressAnonymized")).toBool();
    const int statusValue = RowValue(ARow, QStringLiteral("Status")).toInt();
    const TReservationStatus status = statusValue >= rsConfirmed && statusValue <= rsNone
                                          ? TReservationStatus(statusValue)
                                          : rsNone;
    const int customer = RowValue(ARow, QStringLiteral("GuestCustomerNumber")).toInt();
    const int address = RowValue(ARow, QStringLiteral("GuestAddressNumber")).toInt();
    if (!TReservationAddressMX::ReservationAddressAnonymizeAllowed(address, customer, anonymized, status))
        return false;
    const QString firstName = RowValue(ARow, QStringLiteral("FIRSTNAME")).toString();
    const QString lastName = RowValue(ARow, QStringLiteral("LASTNAME")).toString();
    // The address update and the follow-up use the same state and are committed together at the
    // end, so the change and its record belong to one unit of work.
    TXStateGuard unit(QStringLiteral("DoAnonymize"));
    TReservationAddressFX::UpdateDoAnynomize(unit.State(), address, AChecked);
    TCreateResFollowupParams params;
    params.Clear();
    params.AState = unit.State();
    params.AReferenceNumber = RowValue(ARow, QStringLiteral("ReferenceNumber")).toInt();
    params.AGuestNumber = RowValue(ARow, QStringLiteral("GuestNumber")).toInt();
    params.AReservationAction = raChange;
    // Both names go into a single arg call, which fills the places in one pass; a name that itself
    // contains "%2" is therefore not filled in again. A checked box for Anna Berg gives
    // "Anonymization set for guest Anna Berg".
    params.ANote = QString(AChecked ? QStringLiteral("Anonymization set for guest %1 %2")
                                    : QStringLiteral("Anonymization reset for guest %1 %2"))
                       .arg(firstName, lastName);
    params.AAddDetailedLog = true;
    params.AAllLinked = true;
    TFollowUpMX::CreateReservationFollowUp(params);
    unit.Commit();
    return true;
}

void TformSearchResultReservation::MakeRowKey(int AKeyType)
{
    int reference = 0;
    int guest = 0;
    // Without a focused reservation there are no numbers to make a key for, and the method ends
    // without a message.
    if (!FocusedKeys(reference, guest))
        return;
    const int row = FocusedRow();
    TMakeKeyParams params;
    // Cleared first, so the members not set below have defined values; clearing later would lose
    // the ones already set.
    params.Clear();
    params.KeyType = AKeyType;
    params.ReferenceNumber = reference;
    params.GuestNumber = guest;
    // Read as text, so a room name with letters or leading zeros reaches the key system unchanged.
    params.RoomNumber = RowValue(row, QStringLiteral("Room")).toString();
    params.PaxSetting = TMakeKeyPax(THotelSetupTX::SettingInt(hsMakeKeyPax, LoginCustomerNumber()));
    RoomInterfaces().MakeKeyFromParams(params);
}

TformSearchResultReservation::~TformSearchResultReservation()
{
    // Without this the notification service would keep a pointer to a form that no longer exists.
    GetNotificationSMX()->Remove(this);
}

// Collects what the card handler needs about the focused row. An empty result means that no
// reservation is focused, so there is nothing to tie a swiped card to.
std::optional<TRogerKey> TformSearchResultReservation::FocusedRogerKey() const
{
    int reference = 0;
    int guest = 0;
    if (!FocusedKeys(reference, guest))
        return std::nullopt;
    const int row = FocusedRow();
    TRogerKey key;
    key.ReferenceNumber = reference;
    key.GuestNumber = guest;
    const QVariant status = RowValue(row, QStringLiteral("Status"));
    // A missing status becomes rsNone. Converting the empty variant directly would give 0, which
    // DisplayText shows as "Confirmed".
    key.Status = status.isValid() ? TReservationStatus(status.toInt()) : rsNone;
    key.RoomNumber = RowValue(row, QStringLiteral("Room")).toString();
    key.RoomID = RowValue(row, QStringLiteral("RoomNumberID")).toInt();
    key.LastName = RowValue(row, QStringLiteral("LASTNAME")).toString();
    key.FirstName = RowValue(row, QStringLiteral("FIRSTNAME")).toString();
    key.Adults = RowValue(row, QStringLiteral("Adults")).toInt();
    key.Child1 = RowValue(row, QStringLiteral("Children1")).toInt();
    key.Child2 = RowValue(row, QStringLiteral("Children2")).toInt();
    const QVariant departure = RowValue(row, QStringLiteral("Departure"));
    // A value that does not convert to a date and time is read as text: its first eight characters
    // are taken as year, month and day, with midnight as the time. "20250314" gives 14 March 2025,
    // 00:00. Text that does not fit leaves the date invalid.
    key.DepartureDate = departure.toDateTime().isValid()
                            ? departure.toDateTime()
                            : QDateTime(QDate::fromString(departure.toString().left(8), QStringLiteral("yyyyMMdd")),
                                        QTime(0, 0));
    // Taken from the date just worked out, so it is 00:00 when the departure came as plain date
    // text.
    key.DepartureTime = key.DepartureDate.time();
    return key;
}

void TformSearchResultReservation::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    // AStop is passed by reference, so the card handler's decision to stop gets back to the
    // sender.
    FCardHandler.NotifyHandler(ANotifyEvent, ACustomData, AStop);
}

void TformSearchResultReservation::PayTVMessage()
{
    int reference = 0;
    int guest = 0;
    if (FocusedKeys(reference, guest))
        RoomInterfaces().PayTVMessageForReservation(reference, guest);
}

void TformSearchResultReservation::PrintTickets()
{
    int reference = 0;
    int guest = 0;
    // Passes the reference and guest numbers of the focused row with a null date and time, so no
    // point in time is given for the tickets.
    if (FocusedKeys(reference, guest))
        TPrintCX::PrintTicket(this, reference, QDateTime(), guest);
}

void TformSearchResultReservation::RemoveKey()
{
    int reference = 0;
    int guest = 0;
    if (!FocusedKeys(reference, guest))
        return;
    // An empty room reads as 0 and counts as not assigned. The attempt is then only logged as a
    // warning, with the complete reservation number, and the room interface is not called.
    if (RowValue(FocusedRow(), QStringLiteral("Room")).toInt() < 1) {
        Log().Add(letWarning, QStringLiteral("TformSearchResultReservation.RemoveKey1Click"),
                  QStringLiteral("Remove Key -> Roger. No Room assigned to reservation. Not able to remove key"),
                  QStringLiteral("Reservation"), TConstArray{TString::FormatCompleteNumber(reference, guest, false)},
                  ppsBasic);
        return;
    }
    RoomInterfaces().RemoveRogerCardsFromReservation(reference, guest);
}

} // namespace vendrix
