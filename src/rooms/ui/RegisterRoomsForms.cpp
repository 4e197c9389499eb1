#include "rooms/ui/RegisterRoomsForms.h"

#include "core/ui/FormRegistry.h"
#include "rooms/ui/FormSelectRoom.h"
#include "rooms/ui/RoomTypeSelectForm.h"
#include "session/LoginSMX.h"

namespace vendrix {

namespace {

// The login hotel; every hotel while nobody is signed in (the menu offers the
// pickers only after a login).
int LoginHotel()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelNumber() : -1;
}

} // namespace

void RegisterRoomsForms()
{
    // Every room of the login hotel, occupied or not.
    TFormRegistry::Register({QStringLiteral("TformSelectRoom"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Room list..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Hotel"),
                             {},
                             [](QWidget* parent) {
                                 auto* form = new TformSelectRoom(parent);
                                 if (const int hotel = LoginHotel(); hotel >= 0)
                                     form->Criteria().HotelNumberAsString = QString::number(hotel);
                                 form->Criteria().IncludeAllRooms = true;
                                 return form;
                             }});
    // The room types of the login hotel, for any number of persons.
    TFormRegistry::Register({QStringLiteral("TRoomTypeSelectForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Room types..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Hotel"),
                             {},
                             [](QWidget* parent) {
                                 auto* form = new TRoomTypeSelectForm(parent);
                                 form->SetHotelNumber(LoginHotel());
                                 return form;
                             }});
}

} // namespace vendrix
