/*
 * Gives a child form a title bar with a hotel box in it and keeps the form's hotel in step with
 * that box. The constructor makes both, with the box hidden; UpdateHotelBox fills it, selects the
 * login's hotel and decides whether it shows. A user's choice and the end of UpdateHotelBox both
 * go through HotelBoxChange to SetHotel.
 */
#include "forms/FormChild.h"

#include "controls/ui/ControlCL.h"
#include "controls/ui/TitleLabel.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"

#include <QBoxLayout>
#include <QComboBox>

namespace vendrix {

TFormChild::TFormChild(QWidget* AOwner) : TFormChild(AOwner, false) {}

TFormChild::TFormChild(QWidget* AOwner, bool ASkinned) : TFormChildBase(AOwner, ASkinned)
{
    lblTitle = new TTitleLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    // Needs the base form's layout to be a QBoxLayout; the title takes its first place.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, lblTitle);
    HotelBox = new QComboBox(lblTitle);
    HotelBox->setFixedWidth(145);
    HotelBox->hide();
    // activated comes from the user's choice, not from setCurrentIndex, so code that selects a
    // hotel must set it itself.
    connect(HotelBox, &QComboBox::activated, this, [this] { HotelBoxChange(); });
    // Has to follow the creation of the title, which is skipped while lblTitle is null.
    ApplyModuleColors();
    PlaceHotelBox();
}

TFormChild_W10::TFormChild_W10(QWidget* AOwner) : TFormChild(AOwner, true)
{
    lblTitle->SetTitleCaption(QString());
}

void TFormChild::ApplyModuleColors()
{
    TFormChildBase::ApplyModuleColors();
    if (lblTitle) {
        lblTitle->SetBackGroundColor(BackgroundColor());
        lblTitle->SetTextColor(TextColor());
    }
}

void TFormChild::UpdateHotelBox(const QList<TExtQueryAsStringsType>& ATypes, bool AIgnoreUserLogin)
{
    const std::unique_ptr<TRowSet> hotels = AIgnoreUserLogin ? THotelSMX::SharedHotels() : THotelSMX::SharedHotelsLogin();
    QList<TExtQueryAsStringsType> types = ATypes;
    // Drops the whole list of extra entries, not just eqastAll.
    if (ATypes.contains(eqastAll) && !THotelSMX::ShowAllInHotelList())
        types.clear();
    TControlCL::FillHotelBox(HotelBox, hotels.get(), types);

    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login->SignedIn();
    if (signedIn) {
        const int index = HotelBox->findData(qint64(login->HotelNumber()));
        if (index >= 0)
            HotelBox->setCurrentIndex(index);
    }
    bool visible = false;
    // Counts all shared hotels, not the entries in the box: with one hotel even a supervisor does
    // not see it.
    if (signedIn && THotelSMX::SharedHotels()->RecordCount() >= 2) {
        const TUserGroup group = login->UserGroup();
        visible = group == ugLumivert || group == ugSupervisor || group == ugPowerUser;
    }
    HotelBox->setVisible(visible);
    PlaceHotelBox();
    // Applies the selected hotel even when the box stays hidden.
    HotelBoxChange();
}

void TFormChild::SetHotelNumber(int AValue)
{
    SetHotel(AValue);
    // A hotel missing from the box is still the form's hotel.
    const int index = HotelBox->findData(qint64(AValue));
    if (index >= 1)
        HotelBox->setCurrentIndex(index);
}

void TFormChild::HotelBoxChange()
{
    // An empty box has index -1 and leaves the hotel unchanged.
    if (HotelBox->currentIndex() >= 0)
        SetHotel(HotelBox->currentData().toInt());
}

void TFormChild::resizeEvent(QResizeEvent* AEvent)
{
    TFormChildBase::resizeEvent(AEvent);
    PlaceHotelBox();
}

void TFormChild::PlaceHotelBox()
{
    // The box is in no layout, so it is placed by hand, 6 pixels from the right edge: in a title
    // 600 wide it starts at 449.
    HotelBox->move(lblTitle->width() - HotelBox->width() - 6, (lblTitle->height() - HotelBox->sizeHint().height()) / 2);
    HotelBox->raise();
}

} // namespace vendrix
