/*
 * Decides what the address type dialog shows and carries a chosen row into the folio's payment
 * entry. Bind comes first: it fills the view and takes over the folio's click action, which
 * ChooseGuest, ChooseMain and EnterKey later run. All three go through TakeType, so the entry
 * holds the new type before the action sees it; they differ in whether the folio is saved
 * afterwards.
 */
#include "folio/client/AddressTypeChooser.h"

#include "core/Format.h"
#include "customers/addresses/AddressML.h"
#include "data/sets/DataSet.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/SplitBillFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Text(const char* AText)
{
    return QCoreApplication::translate("vendrix::TAddressTypeForm", AText);
}

QString SplitText(int AReferenceNumber, int AGuestNumber)
{
    QString text;
    // Cleared in case the failed call wrote to it, so the result is then an empty string.
    if (!TSplitBillFX::GetSplitFormatted(text, TSplitBillFX::GetSplitBillNumber(AReferenceNumber, AGuestNumber)))
        text.clear();
    return text;
}

} // namespace

TAddressTypeChooser::TAddressTypeChooser(TFolioXX& AFolio) : FFolio(AFolio) {}

TRowSet& TAddressTypeChooser::GuestList()
{
    return FFolio.FolioMX().GetAddressType();
}

TRowSet& TAddressTypeChooser::MainList()
{
    return FFolio.FolioMX().GetAddressTypeMain();
}

TAddressTypeView TAddressTypeChooser::Bind()
{
    TFolioMX& manager = FFolio.FolioMX();
    // Both lists are made anew for the dialog.
    const bool headRows = !manager.GetAddressTypeMain().IsEmpty();
    manager.GetAddressType();

    TAddressTypeView view;
    view.Editable = FFolio.Editable();
    view.Caption = manager.PaymentDataFolio().PaymentType == ptTransfer
                       ? FormatText(Text("Transfer to ref. %d"), {manager.LoadedReferenceNumber()})
                       : Text("Create New Folio");
    const TFolioReservation& reservation = manager.Reservation();
    // Without a reservation the labels of both sides stay empty; which sides show is decided
    // separately below.
    if (reservation.Exists) {
        view.SubSplit = SplitText(reservation.ReferenceNumber, reservation.GuestNumber);
        view.SubLabel = Text("Sub reservation");
        view.SubHint = view.SubLabel + QStringLiteral(": ") + view.SubSplit;
        if (headRows) {
            view.MainSplit = SplitText(reservation.ReferenceNumber, 0);
            view.MainLabel = Text("Main reservation");
            view.MainHint = view.MainLabel + view.MainSplit;
        }
    }
    // The head side is offered on a transfer only where the hotel asks for it; the
    // guest side alone needs the folio's address to stand for.
    const bool bothSides = headRows && THotelSetupTX::SettingBool(hsMainResAddressTypesOnTransfer, 0);
    // Without head rows but with an active address set, ShowMain is false and the width 315; with
    // an inactive set, ShowMain stays true and the width 0.
    const bool guestAlone = !bothSides && FFolio.AddressML().Address().ActiveDataset().Active();
    view.ShowMain = !guestAlone;
    view.Width = guestAlone ? GuestAloneWidth : 0;
    FView = view;
    FOnClick = FFolio.OnAddressTypeClick;
    return view;
}

bool TAddressTypeChooser::TakeType(TRowSet& AList, int ARow)
{
    // Rows count from 0, so a list of 3 takes 0 to 2; anything else is refused before the cursor
    // or the entry changes.
    if (ARow < 0 || ARow >= AList.RecordCount())
        return false;
    AList.SetRecNo(ARow);
    FFolio.FolioMX().PaymentDataFolio().AddressType = static_cast<TAddressType>(
        AList.FieldByName(QStringLiteral("Type")).toInt());
    return true;
}

bool TAddressTypeChooser::ChooseGuest(int ARow)
{
    if (!TakeType(GuestList(), ARow))
        return false;
    if (FOnClick) {
        FOnClick(&FFolio);
        SaveFolio();
    }
    return true;
}

bool TAddressTypeChooser::ChooseMain(int ARow)
{
    if (!TakeType(MainList(), ARow))
        return false;
    TPaymentData& entry = FFolio.FolioMX().PaymentDataFolio();
    // Set before the action runs, so it sees the reservation head and not the guest the entry
    // named before.
    entry.GuestNumber = 0;
    entry.RoomNumber = 0;
    if (FOnClick)
        FOnClick(&FFolio);
    SaveFolio();
    return true;
}

void TAddressTypeChooser::SaveFolio()
{
    FFolio.SaveData(true);
}

bool TAddressTypeChooser::EnterKey(int ARow)
{
    // Before Bind the view still has ShowMain true, so Enter is refused then too.
    if (FView.ShowMain || !TakeType(GuestList(), ARow))
        return false;
    if (FOnClick)
        FOnClick(&FFolio);
    return true;
}

} // namespace vendrix
