/*
 * Lists the in-house reservations of one room number in a read-only grid and lets the user pick
 * one. InitSearch runs the query and copies each record into FGuests and into the grid row of the
 * same index, then focuses a starting row. FocusedGuest turns the focused row back into a guest
 * through that shared index, so the grid and FGuests must keep the same order. The constructor
 * hides the base form's title and function panel and reuses its save-and-close button as OK.
 */
#include "search/ui/RoomInhouseXP.h"

#include "core/Dialog.h"
#include "controls/ui/TitleLabel.h"
#include "numbers/CentralOfficeSMX.h"
#include "reservations/ReservationFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The header labels in WriteTexts and the cells in InitSearch follow this order by position, so a
// new column goes into all three, before colCount.
enum { colRoom, colReference, colGuest, colLastName, colFirstName, colHotel, colCount };

} // namespace

TFormRoomInhouseXP::TFormRoomInhouseXP(QWidget* AOwner) : TFormSearchBasic(AOwner)
{
    setObjectName(QStringLiteral("TFormRoomInhouseXP"));
    resize(640, 400);
    FGrid = new QTableWidget(0, colCount, PanelMain);
    FGrid->setObjectName(QStringLiteral("dxgRoomInhouseXP"));
    WriteTexts();
    FGrid->verticalHeader()->setVisible(false);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    // The header in the plan's purple with white text.
    FGrid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: #C00079; color: white; padding: 2px; }"));
    // The hotel column, right-aligned, 80 wide.
    FGrid->setColumnWidth(colHotel, 80);
    // Qt refuses a second layout on a widget that has one, so an existing layout is used and a new
    // one made only where there is none.
    if (auto* layout = PanelMain->layout())
        layout->addWidget(FGrid);
    else
        (new QVBoxLayout(PanelMain))->addWidget(FGrid);
    if (lblTitle)
        lblTitle->setVisible(false);
    PanelBasicFunctions->setVisible(false);
    bbSave->setVisible(false);
    // Drops what is already connected to the button's signals, so that a click does nothing but
    // end the dialog with mrOk.
    disconnect(bbSaveClose, nullptr, nullptr, nullptr);
    connect(bbSaveClose, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { SetModalResult(mrOk); });
}

// Defined here because the header only forward-declares TReservationFX, and unique_ptr needs the
// full type to delete it.
TFormRoomInhouseXP::~TFormRoomInhouseXP() = default;

void TFormRoomInhouseXP::WriteTexts()
{
    setWindowTitle(tr("Inhouseroom plan"));
    FGrid->setHorizontalHeaderLabels(
        {tr("Room"), tr("Reference"), tr("Guest"), tr("Lastname"), tr("Firstname"), tr("Hotel")});
    bbSaveClose->setText(tr("OK"));
}

void TFormRoomInhouseXP::changeEvent(QEvent* AEvent)
{
    TFormSearchBasic::changeEvent(AEvent);
    // WriteTexts writes to the grid, so a language change that arrives while FGrid is still null
    // is passed over.
    if (AEvent->type() == QEvent::LanguageChange && FGrid)
        WriteTexts();
}

bool TFormRoomInhouseXP::HotelColumnShown() const
{
    return !FGrid->isColumnHidden(colHotel);
}

void TFormRoomInhouseXP::InitSearch()
{
    // A repeated search reuses the query object, so a pointer taken from ReservationFXComp stays
    // valid.
    if (FQuery)
        FQuery->Close();
    else
        FQuery = std::make_unique<TReservationFX>();
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login->SignedIn();
    const int customer = signedIn ? login->HotelCustomerNumber() : -1;
    // The search keeps to the login hotel when bookkeeping is per hotel or the setting demands it.
    // Otherwise -1 goes to the query and the hotel column stays visible to tell the rows apart.
    const bool oneHotel = signedIn
                          && (TCentralOfficeSMX::BookkeepingPerHotel(customer)
                              || THotelSetupTX::SettingBool(hsTransferRestricted2LoginHotel, customer));
    FGrid->setColumnHidden(colHotel, oneHotel);
    FQuery->SelectByStatusAndRoomNumber(int(rsInhouse), SearchRoomNumber, oneHotel ? customer : -1);
    FQuery->Open();
    FNumberofReservations = FQuery->RecordCount();
    FGuests.clear();
    FGrid->setRowCount(FNumberofReservations);
    // Becomes the first row of the login hotel. For customer 7 and rows of hotels 3, 7, 7 it ends
    // as 1; without a match it stays -1 and row 0 is focused.
    int start = -1;
    for (int i = 0; i < FNumberofReservations; ++i) {
        FQuery->SetRecNo(i);
        const auto text = [this](const char* AName) {
            return FQuery->FieldByName(QString::fromLatin1(AName)).toString().trimmed();
        };
        TInhouseGuest guest;
        guest.ReferenceNumber = FQuery->FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        guest.GuestNumber = FQuery->FieldByName(QStringLiteral("GuestNumber")).toInt();
        FGuests << guest;
        const QStringList cells{text("Number"),
                                QString::number(guest.ReferenceNumber),
                                QString::number(guest.GuestNumber),
                                text("LastName"),
                                text("FirstName"),
                                text("HotelName")};
        for (int c = 0; c < colCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == colHotel || c == colReference || c == colGuest || c == colRoom)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FGrid->setItem(i, c, item);
        }
        // The login hotel's row first.
        if (!oneHotel && start < 0 && signedIn
            && FQuery->FieldByName(QStringLiteral("CustomerNumber")).toInt() == customer)
            start = i;
    }
    if (FNumberofReservations > 0)
        SetFocusedRow(std::max(0, start));
}

QList<TInhouseGuest> TFormRoomInhouseXP::Guests() const
{
    return FGuests;
}

void TFormRoomInhouseXP::SetFocusedRow(int ARow)
{
    if (ARow >= 0 && ARow < FGrid->rowCount())
        FGrid->setCurrentCell(ARow, 0);
}

bool TFormRoomInhouseXP::FocusedGuest(TInhouseGuest& AGuest) const
{
    const int row = FGrid->currentRow();
    // currentRow is -1 when no cell is current; AGuest is then left untouched.
    if (row < 0 || row >= FGuests.size())
        return false;
    AGuest = FGuests[row];
    return true;
}

} // namespace vendrix
