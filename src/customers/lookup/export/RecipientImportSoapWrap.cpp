#include "customers/lookup/export/RecipientImportSoapWrap.h"

#include "core/Log.h"
#include "core/StringFormat.h"
#include "data/XState.h"
#include "reservations/ReservationFX.h"
#include "schema/fx/BaseDKStatSubmitLogFX.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>
#include <QTimeZone>
#include <array>

namespace vendrix {

namespace {

// A row's date text ('yyyymmdd', or a date-time) as "DD/MM/YYYY" whatever the
// workstation's settings; empty when it holds no date.
QString DayText(const QVariant& AValue)
{
    QDate day;
    if (AValue.typeId() == QMetaType::QDateTime)
        day = AValue.toDateTime().date();
    else if (AValue.typeId() == QMetaType::QDate)
        day = AValue.toDate();
    else {
        const QString text = AValue.toString().trimmed();
        day = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
        if (!day.isValid())
            day = QDateTime::fromString(text, Qt::ISODate).date();
    }
    return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QVariant Value(TReservationFX& ARow, const char* AName)
{
    return ARow.FieldByName(QString::fromLatin1(AName));
}

QString Text(TReservationFX& ARow, const char* AName)
{
    return Value(ARow, AName).toString().trimmed();
}

const std::array<const char*, 9> kReservationTypeNames{"Single",  "Group",  "Walkin", "Conference", "Meeting",
                                                       "Dayroom", "Other1", "Other2", "None"};

} // namespace

TRecipientImportSoapWrapper::TRecipientImportSoapWrapper(bool ATest, int AReferenceNumber, int AGuestNumber,
                                                         int AHotelCustomerNumber,
                                                         const TRelationManagerOrigin& AOrigin, TDbState* AState)
    : FReferenceNumber(AReferenceNumber), FGuestNumber(AGuestNumber), FHotelCustomerNumber(AHotelCustomerNumber),
      FOrigin(AOrigin), FState(AState)
{
    FCircularId = THotelSetupTX::Setting(ATest ? hsRecipientImportTestCircularId : hsRecipientImportCircularId, 0)
                      .trimmed();
}

QString TRecipientImportSoapWrapper::ExternalReservationType(int AReservationType, int AHotel)
{
    static const TSetting kSettings[] = {hsRelManSingleExtType, hsRelManGroupExtType,      hsRelManWalkinExtType,
                                         hsRelManConfExtType,   hsRelManDaymeetingExtType, hsRelManDayRoomExtType,
                                         hsRelManOther1ExtType, hsRelManOther2ExtType,     hsRelManSingleExtType};
    if (AReservationType < 0 || AReservationType > 8)
        return {};
    static const QString kLetters = QStringLiteral("BKLMSE");
    const int letter = THotelSetupTX::SettingInt(kSettings[AReservationType], AHotel);
    return letter >= 0 && letter < kLetters.size() ? QString(kLetters.at(letter)) : QString();
}

TRecipient2 TRecipientImportSoapWrapper::RecipientOf(TReservationFX& ARow, int AReferenceNumber, int AGuestNumber,
                                                     int AHotel)
{
    TRecipient2 recipient;
    const auto member = [&](const char* AMember, const char* AField) {
        const QString value = Text(ARow, AField);
        if (!value.isEmpty())
            recipient.Set(QString::fromLatin1(AMember), value);
    };
    member("City", "CityOverwrite");
    member("Company", "CompanyName");
    member("Country", "CountryName");
    member("CustomerNumber", "Link");
    member("Email", "Email");
    member("FirstName", "FirstName");
    member("HomePhone", "Phone");
    member("LastName", "LastName");
    member("MobilePhone", "Cell");
    member("PostCode", "ZipCode");
    // The address lines joined into one street, each line readable on its own.
    QStringList street;
    for (const char* line : {"Address1", "Address2", "Address3"})
        if (const QString text = Text(ARow, line); !text.isEmpty())
            street << text;
    if (!street.isEmpty())
        recipient.Set(QStringLiteral("Street"), street.join(QStringLiteral(", ")));

    const QVariant typeValue = Value(ARow, "ReservationType");
    const int reservationType = typeValue.isNull() ? 0 : typeValue.toInt();
    const auto extra = [&recipient](int AKey, const QString& AValue) {
        if (!AValue.isEmpty())
            recipient.ExtraValues.append({AKey, AValue});
    };
    extra(8, THotelSetupTX::Setting(hsRelationManagerHotelId, AHotel).trimmed());
    extra(2, TString::FormatCompleteNumber(AReferenceNumber, AGuestNumber, false, QLatin1Char('/')));
    extra(6, DayText(Value(ARow, "ArrivalDate")));
    extra(7, DayText(Value(ARow, "DepartureDate")));
    extra(13, Text(ARow, "CampaignCodeText"));
    extra(14, Text(ARow, "Pax"));
    extra(36, Text(ARow, "GuestType"));
    extra(35, DayText(Value(ARow, "CreatedDate")));
    extra(5, Text(ARow, "RoomType"));
    extra(37, QStringLiteral("DK"));
    extra(9, Text(ARow, "VisualRoomNumber"));
    extra(34, Text(ARow, "POSName"));
    extra(39, Text(ARow, "SegmentName"));
    extra(42, Text(ARow, "ReceptionNote").left(255));
    extra(43, ExternalReservationType(reservationType, AHotel));
    extra(23, Text(ARow, "PurposeCodeName"));
    extra(24, Text(ARow, "VisualRoomNumber"));
    extra(25, reservationType >= 0 && reservationType <= 8
                  ? QString::fromLatin1(kReservationTypeNames[size_t(reservationType)])
                  : QString());
    extra(26, Text(ARow, "GuestCompanyName"));
    extra(27, Text(ARow, "Email"));
    extra(51, Text(ARow, "Address1"));
    extra(52, Text(ARow, "ZipCode"));
    extra(53, Text(ARow, "CityOverwrite"));
    extra(54, Text(ARow, "CountryName"));
    return recipient;
}

bool TRecipientImportSoapWrapper::Doit(TRelationManagerInfoType AInfoType, TChosenType AAddressType)
{
    FErrorMsg.clear();
    if (FReferenceNumber <= 0)
        return true;
    TReservationFX row(FState);
    row.SelectForKVBRelationManager(FReferenceNumber, FGuestNumber, int(AAddressType), int(AInfoType));
    row.Open();
    if (!FOrigin.LoggedIn || row.Eof() || Text(row, "Email").isEmpty()) {
        FErrorMsg = QStringLiteral("No email adress on reservation");
        return false;
    }
    TImportSaveRequest2 request;
    request.CircularId = FCircularId;
    request.CompanyId = THotelSetupTX::Setting(hsRecipientImportCompanyId, 0).trimmed();
    // The hotel's date and time, carried as it stands with the UTC mark.
    const QDateTime now = THotelSetupTX::SystemDateTimeGet();
    request.SendDate = QDateTime(now.date(), now.time(), QTimeZone::utc());
    request.Recipients.append(RecipientOf(row, FReferenceNumber, FGuestNumber, FHotelCustomerNumber));
    row.Close();

    const bool allowPlain = THotelSetupTX::SettingBool(hsRelationManagerAllowPlain, 0);
    const QString address = THotelSetupTX::Setting(hsRecipientImportAddress, 0).trimmed();
    if (allowPlain && address.startsWith(QLatin1String("http:"), Qt::CaseInsensitive))
        Log().Add(letWarning, QStringLiteral("TRecipientImportSoapWrapper.DoIt"),
                  QStringLiteral("Guests' names and e-mail addresses are sent unencrypted to %1").arg(address));
    const auto answer = GetIRecipientImportService(false, address, !allowPlain)->Save(request);
    const int count = answer ? answer->Saved() : 0;
    WriteSubmitLog(request, count);
    return count == 1;
}

void TRecipientImportSoapWrapper::WriteSubmitLog(const TImportSaveRequest2& ARequest, int ACount)
{
    const QString name = QStringLiteral("TRecipientImportSoapWrapper.DoIt");
    try {
        // A unit of its own on this thread's pool; a failure rolls it back.
        TXStateGuard work(name);
        TBaseDKStatSubmitLogFX row(work.State());
        row.Insert();
        row.Properties().SetFK_UserIdNumber(FOrigin.UserIdNumber);
        row.Properties().SetFK_HotelCustomerNumber(FHotelCustomerNumber);
        row.Properties().SetDateStamp(QDateTime::currentDateTime());
        row.Properties().SetLogType(2);
        row.Properties().SetMonth(-1);
        row.Properties().SetYear(-1);
        row.Properties().SetResultErrorCode(ACount);
        row.Properties().SetResultErrorDescription(QString());
        // The company's account is never kept.
        row.Properties().SetXML(QString::fromUtf8(RecipientImportRequestXml(ARequest, false)));
        row.ExecSQL();
        work.Commit();
    } catch (const std::exception& e) {
        Log().Add(letWarning, name,
                  QStringLiteral("The submit log row was not written: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace vendrix
