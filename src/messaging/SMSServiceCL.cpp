/*
 * Sends one templated text message to one reservation guest and reports the outcome as a bool.
 * SendTextMessage checks the setting for automatic messages, FindSMSTemplate picks the template
 * row, and SendTemplate fills in the tags, applies the schedule and the check on the last send,
 * hands the message to the gateway and then logs it. The template is copied out of the shared set
 * into TFoundTemplate, and the hotel customer number read at the start serves both the setting and
 * the gateway. The remaining functions only convert arguments and pass the call on.
 */
#include "messaging/SMSServiceCL.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/TemplateTexts.h"
#include "customers/ContactCollectors.h"
#include "customers/ReservationAddressFX.h"
#include "documents/TemplateFX.h"
#include "messaging/SMSCL.h"
#include "messaging/SMSLogFX.h"
#include "messaging/SMSService.h"
#include "messaging/SMSTagResolver.h"
#include "messaging/LetterTemplates.h"
#include "messaging/SendScheduleFX.h"
#include "messaging/TextMessageHooks.h"
#include "reservations/manager/ReservationMX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "rooms/RoomFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kSource = QStringLiteral("TSMSServiceCL.SendTextMessage");

// The template found for the guest: its number and text.
struct TFoundTemplate {
    // Stays 0, with an empty text, until FindSMSTemplate succeeds; a false return leaves both
    // untouched.
    int TemplateNumber = 0;
    QString Text;
};

// The key system of the guest's room: -1 for a room without key puncher, 0 without a room.
int GuestKeySystem(int AReferenceNumber, int AGuestNumber)
{
    const int keySystem = TReservationRoomLineFX::GetKeySystemFromRoom(AReferenceNumber, AGuestNumber);
    // A key system other than 0 wins outright. With 0 the room decides: room 12 without a key
    // puncher gives -1, the same room with one gives 0.
    if (keySystem != 0)
        return keySystem;
    const int room = TReservationRoomLineFX::GetRoomNumber(AReferenceNumber, AGuestNumber);
    return room > 0 && !TRoomFX::HasKeyPuncher(room) ? -1 : 0;
}

bool FindSMSTemplate(TSMSType AType, int AReferenceNumber, int AGuestNumber, TAddressType AAddressType,
                     TFoundTemplate& AFound)
{
    TTemplateFX& templates = TTemplateFX::SharedSMS();
    const bool found = templates.LocateSMSTemplate(
        AType, TReservationMX::GetHotelNumber(AReferenceNumber, AGuestNumber),
        GuestKeySystem(AReferenceNumber, AGuestNumber),
        TReservationAddressFX::GetCountryNumber(AReferenceNumber, AGuestNumber, AAddressType));
    TDataSet& rows = templates.OpenRows();
    // The found flag is tested first, so the Active field is never read from a row that Locate did
    // not choose.
    if (!found || rows.FieldByName(QStringLiteral("Active")).toInt() != 1) {
        Log().Add(letError, kSource, QStringLiteral("SMS Template type %1 not found or not active").arg(int(AType)));
        return false;
    }
    // Both values are copied out because the template set is shared and another lookup may move
    // its cursor. The text is read as UTF-8 bytes.
    AFound.TemplateNumber = rows.FieldByName(QStringLiteral("TemplateNumber")).toInt();
    AFound.Text = QString::fromUtf8(rows.FieldByName(QStringLiteral("Blob")).toByteArray());
    return true;
}

bool SendTemplate(const TFoundTemplate& ATemplate, int AReferenceNumber, int AGuestNumber, bool AForceSend,
                  TAddressType AAddressType, int AHotelCustomerNumber, int AFolioNumber, int APkInvoice)
{
    const TMultiPurposeSMSTags tags;
    TUniversalSMSTagResolver resolver(tags);
    TSMSResolverDataList receivers;
    receivers.Items << TSMSResolverData{AReferenceNumber, AGuestNumber, int(AAddressType), AFolioNumber, APkInvoice};
    // The resolver gets a bare pointer, so the list has to stay alive until GenerateSMS has
    // returned.
    resolver.DataList = &receivers;
    TCustomSMSTagResolverResults messages;
    resolver.GenerateSMS(ATemplate.Text, messages);
    if (messages.Count() == 0)
        return false; // the guest could not be read
    // Has a value only after GenerateSMS, which sets both parts for each receiver it loads. With a
    // single receiver in the list they belong to this guest.
    const QString receiver = resolver.CountryCode() + QLatin1Char(' ') + resolver.PhoneNumber();
    // A message held back by the schedule counts as success: the caller gets true although nothing
    // was sent and no log entry was written.
    if (!AForceSend
        && !TTemplateSendScheduleMX::SendAllowed(AReferenceNumber, AGuestNumber, ATemplate.TemplateNumber, receiver,
                                                 sltSMS))
        return true;
    // The gateway did not answer the last time: it may have sent the message, so it
    // goes again only when someone who checked at the gateway forces it.
    if (!AForceSend
        && TSMSLogFX::LastSendState(AReferenceNumber, AGuestNumber, messages.Items(0).Text) == slsOutcomeUnknown) {
        Log().Add(letError, kSource,
                  QStringLiteral("Not sent again: the gateway did not answer the last send of this text to"
                                 " reservation %1, guest %2, and whether it sent it is not known")
                      .arg(AReferenceNumber)
                      .arg(AGuestNumber));
        return false;
    }
    // The service is a reference obtained from the factory, so it is used only inside this block.
    // An Exception raised while making the gateway or sending is logged and becomes false, like an
    // ordinary failed send.
    try {
        TSMSServiceFactory factory(AHotelCustomerNumber);
        TCustomSMSServiceMX& service = factory.Service();
        service.AllowChainedSMS = true;
        service.ReferenceNumber = AReferenceNumber;
        service.GuestNumber = AGuestNumber;
        if (service.Send(messages) != smssAllOK)
            return false;
    } catch (const Exception& e) {
        Log().Add(letError, kSource, e.Message());
        return false;
    }
    // Reached only after smssAllOK, so a send that failed wholly or partly leaves no entry here.
    TReservationSendLogFX::NewLogEntry(AReferenceNumber, AGuestNumber, ATemplate.TemplateNumber, receiver, sltSMS);
    return true;
}

} // namespace

bool TSMSServiceCL::SendTextMessage(TSMSType AType, int AReferenceNumber, int AGuestNumber, TAddressType AAddressType,
                                    bool AForceSend, int APkInvoice, int AFolioNumber)
{
    const int hotelCustomer = TReservationMX::GetHotelCustomerNumber(AReferenceNumber, AGuestNumber);
    // Other kinds pass even while the setting is off. AForceSend does not lift this check; it only
    // affects those in SendTemplate.
    if (kSMSTypesAutomatic.Contains(AType) && !THotelSetupTX::SettingBool(hsSystemSMSActivated, hotelCustomer)) {
        Log().Add(letError, kSource, QStringLiteral("System SMS not activated"));
        return false;
    }
    TFoundTemplate found;
    if (!FindSMSTemplate(AType, AReferenceNumber, AGuestNumber, AAddressType, found))
        return false;
    return SendTemplate(found, AReferenceNumber, AGuestNumber, AForceSend, AAddressType, hotelCustomer, AFolioNumber,
                        APkInvoice);
}

QString TSMSServiceCL::SMSLengthText(const QString& AText)
{
    return TSMSCL::SMSLengthText(AText);
}

// The kind is cast without a check, so AType must be a valid TSMSType value. Invoice and folio
// keep their default of -1, which leaves the invoice number and unpaid invoice link tags empty.
bool SendGuestTextMessage(int AType, int AReferenceNumber, int AGuestNumber, bool AForceSend)
{
    return TSMSServiceCL::SendTextMessage(TSMSType(AType), AReferenceNumber, AGuestNumber, atGuest, AForceSend);
}

// Works on the caller's AState, unlike SendTextMessage, which takes none. ATemplateMode is cast
// without a check.
bool QueueGuestLetter(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ATemplateMode, bool AForceSend)
{
    return TReservationSendLetterMX::SetDoSend(AState, AReferenceNumber, AGuestNumber, TTemplateMode(ATemplateMode),
                                               AForceSend);
}

} // namespace vendrix
