/*
 * Shows the chain's hotels as a tick list and returns the one chosen. The constructor builds the
 * widgets, attaches the click handler and loads the hotels into FHotels, which the list's
 * selection then works on. Each click is narrowed to a single hotel, and OK looks up the ticked
 * hotel's customer number in FHotels. The modal result tells OK from every other way of closing,
 * so it has to be set before the window closes.
 */
#include "session/ui/SelectHotelForm.h"

#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "data/sets/DataSet.h"
#include "session/HotelSelect.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "session/SystemConstants.h"
#include "session/ui/HotelCheckListBox.h"
#include "settings/HotelSetupTX.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vendrix {

namespace {

const QString kHotelNumber = QStringLiteral("HotelNumber");
const QString kCustomerNumber = QStringLiteral("CustomerNumber");

// The hotels last chosen in a picker; the first picker after a login starts
// with the login hotel.
QString CurrentlySelectedHotelNumbers(int ALoginHotelNumber)
{
    // Writes as well as reads: with nothing stored and login hotel 12, "12" is stored and
    // returned, and the next picker finds it there.
    if (TSystemConstants::SelectedHotels().isEmpty())
        TSystemConstants::SetSelectedHotels(QString::number(ALoginHotelNumber));
    return TSystemConstants::SelectedHotels();
}

} // namespace

TformSelectHotel::TformSelectHotel(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("formSelectHotel"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(tr("Hotels"));
    pnlTitle = new TTitleLabel(this);
    pnlTitle->setObjectName(QStringLiteral("pnlTitle"));
    pnlTitle->SetTitleCaption(tr("Hotels"));
    rzclHotel = new THotelCheckListBox(this);
    rzclHotel->setObjectName(QStringLiteral("rzclHotel"));
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(pnlTitle);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 0);
    body->addWidget(rzclHotel, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    resize(300, 320);

    // The first call of Controller() makes the selection, so from here on clicks in the list reach
    // this form.
    rzclHotel->Controller().OrgChangedEvent = [this] { rzclHotelClickCheck(); };
    LoadHotels();
    ApplyModuleColors();
}

// FHotels is a member and would be destroyed before the base class deletes the child widgets, so
// the list cannot be left to that.
TformSelectHotel::~TformSelectHotel()
{
    // The list's selection points at the hotels; it goes first.
    delete rzclHotel;
}

void TformSelectHotel::LoadHotels()
{
    // The hotel list is read as it is; no transaction is taken, so nothing is
    // held open while the user looks at the dialog.
    QList<THotelRow> hotels = THotelSMX::Hotels();
    // Only the value 1 sorts by name, in the user's locale; any other value, the default 0
    // included, sorts by hotel number.
    if (THotelSetupTX::SettingInt(hsSortHotelList, 0) == 1)
        std::stable_sort(hotels.begin(), hotels.end(),
                         [](const THotelRow& A, const THotelRow& B) { return A.Name.localeAwareCompare(B.Name) < 0; });
    else
        std::stable_sort(hotels.begin(), hotels.end(),
                         [](const THotelRow& A, const THotelRow& B) { return A.HotelNumber < B.HotelNumber; });
    TLoginSMX* login = GetLoginSMX();
    // Without a signed-in user the stored choice is neither read nor filled in.
    const QString selected = login && login->SignedIn() ? CurrentlySelectedHotelNumbers(login->HotelNumber())
                                                        : QString();
    FHotels = std::make_unique<TRowSet>(QList<TFieldDef>{
        TFieldDef{kHotelNumber, ftInteger}, TFieldDef{kCustomerNumber, ftInteger},
        TFieldDef{QStringLiteral("Name"), ftString, 60}, TFieldDef{QStringLiteral("Checked"), ftInteger}});
    QList<int> seen;
    for (const THotelRow& hotel : hotels) {
        // A hotel number is listed once, and the first row in sorted order wins. Sorted by number,
        // two rows for hotel 3 keep the order they were read in, so the earlier one supplies the
        // name and customer number.
        if (seen.contains(hotel.HotelNumber))
            continue;
        seen << hotel.HotelNumber;
        // The values go by position and must follow the field order given above.
        FHotels->LoadRow({hotel.HotelNumber, hotel.CustomerNumber, hotel.Name,
                          THotelSelect::ListContainsHotel(selected, hotel.HotelNumber) ? 1 : 0});
    }
    FHotels->First();
    rzclHotel->Controller().SetCheckedHotels(FHotels.get());
}

void TformSelectHotel::rzclHotelClickCheck()
{
    // One hotel at a time: the clicked one, whether the click ticked or cleared it.
    const int hotel = rzclHotel->HotelNumber(rzclHotel->ClickedItem());
    // There is no hotel when no item has been clicked yet; the ticks then stay as they are.
    if (hotel < 0)
        return;
    // With 5 ticked, a click on 7 passes "7". Another click on 7 clears its tick and passes "7"
    // again, so the user cannot untick the chosen hotel.
    rzclHotel->Controller().SetHotelNumbersSelected(QString::number(hotel));
}

void TformSelectHotel::btnOKClick()
{
    FSelectedHotelNumber = -1;
    FSelectedHotelCustomerNumber = -1;
    // Several hotels can still be ticked if the stored choice named several and nothing was
    // clicked. With 3 and 5 ticked and sorted by number, 3 is taken.
    for (int i = 0; i < rzclHotel->count(); ++i)
        if (rzclHotel->Checked(i)) {
            FSelectedHotelNumber = rzclHotel->HotelNumber(i);
            break;
        }
    // With nothing ticked both results stay -1, though the dialog still ends with mrOk.
    if (FSelectedHotelNumber >= 0)
        for (FHotels->First(); !FHotels->Eof(); FHotels->Next())
            if (FHotels->FieldByName(kHotelNumber).toInt() == FSelectedHotelNumber) {
                FSelectedHotelCustomerNumber = FHotels->FieldByName(kCustomerNumber).toInt();
                break;
            }
    // Set before close(), because closeEvent turns a result that is still mrNone into mrCancel.
    SetModalResult(mrOk);
    close();
}

void TformSelectHotel::closeEvent(QCloseEvent* AEvent)
{
    // The Cancel button only closes the window, so it gets its result here, as the window's own
    // close button does. A result already set by OK is kept.
    if (ModalResult() == mrNone)
        SetModalResult(mrCancel);
    TFormOrvanta::closeEvent(AEvent);
}

int TformSelectHotel::ChooseHotelCustomerNumber(QWidget* AParent)
{
    TformSelectHotel form(AParent);
    // A return of -1 can mean a cancelled dialog or OK with no hotel ticked; callers cannot tell
    // the two apart.
    return form.ShowModal() == mrOk ? form.SelectedHotelCustomerNumber() : -1;
}

} // namespace vendrix
