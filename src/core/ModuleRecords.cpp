#include "core/ModuleRecords.h"

#include "core/Windows1252.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace vendrix {

namespace {

const QDateTime& RecordDateEpoch()
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return epoch;
}

void PutInt32(QByteArray& AOut, int AOffset, qint32 AValue)
{
    qToLittleEndian(AValue, AOut.data() + AOffset);
}

qint32 GetInt32(const QByteArray& AIn, int AOffset)
{
    return qFromLittleEndian<qint32>(AIn.constData() + AOffset);
}

void PutDouble(QByteArray& AOut, int AOffset, double AValue)
{
    quint64 bits;
    std::memcpy(&bits, &AValue, sizeof bits);
    qToLittleEndian(bits, AOut.data() + AOffset);
}

double GetDouble(const QByteArray& AIn, int AOffset)
{
    const quint64 bits = qFromLittleEndian<quint64>(AIn.constData() + AOffset);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void PutShortString(QByteArray& AOut, int AOffset, const QString& AText)
{
    const QByteArray s = ToShortString(AText);
    std::memcpy(AOut.data() + AOffset, s.constData(), static_cast<size_t>(s.size()));
}

} // namespace

QString CommunicationActionName(TCommunicationAction AAction)
{
    static const char* const names[] = {
        "caPostStay", "caPostProvision", "caOpenReservation",
        "caNewReservation", "caRefreshTablePlan", "caOpenFolio",
        "caReportRoomsPrice", "caReportRooms", "caReportLabels",
        "caReportNameTags", "caReportRegistrationCard", "caReportFirmDay",
        "caOpenFolioInvoice", "caReportArrival", "caReportInhouse",
        "caReportDeparture", "caReportGroup", "caReportBookingStatus",
        "caReportOccupancy", "caReportWareplan", "caReportHall",
        "caReportCleaningList", "caManagementProducts", "caReportCourseReport",
        "caReportWareplanMainCourseRefSearch", "caOrvantaEmail", "caManagementChannels",
        "caManagementChannel",
    };
    static_assert(std::size(names) == CommunicationActionCount);
    const int n = int(AAction);
    return n >= 0 && n < CommunicationActionCount ? QString::fromLatin1(names[n]) : QString::number(n);
}

QString ModuleName(TProgramPart APart)
{
    switch (APart) {
    case ppMarketing: return QStringLiteral("Marketing");
    case ppReception: return QStringLiteral("Reception");
    case ppVendrix: return QStringLiteral("Vendrix");
    case ppImport: return QStringLiteral("Import");
    case ppHotelSetup: return QStringLiteral("Options");
    case ppManagement: return QStringLiteral("Management");
    case ppAll: return QStringLiteral("All");
    case ppComponent: return QStringLiteral("Component");
    case ppReports: return QStringLiteral("Reports");
    case ppInterface: return QStringLiteral("Interface");
    case ppSelector: return QStringLiteral("Selector");
    case ppWebUpdate: return QStringLiteral("WebUpdate");
    case ppNightAudit: return QStringLiteral("NightAudit");
    case ppSQLMonitor: return QStringLiteral("SQLMonitor");
    case ppUnknown: return QStringLiteral("Unknown");
    case ppPDA: return QStringLiteral("PDA");
    case ppNightAuditStub: return QStringLiteral("OrvantaNALoader");
    case ppOrvantaOTA: return QStringLiteral("OrvantaOTA");
    case ppOnlineService: return QStringLiteral("OnlineService");
    case ppOrvantaMail: return QStringLiteral("OrvantaMail");
    }
    return QStringLiteral("Unknown");
}

double DateTimeToRecordDate(const QDateTime& AValue)
{
    if (!AValue.isValid())
        return 0;
    const QDateTime local(AValue.date(), AValue.time());
    return static_cast<double>(RecordDateEpoch().msecsTo(local)) / 86'400'000.0;
}

QDateTime RecordDateToDateTime(double AValue)
{
    if (AValue == 0)
        return {};
    return RecordDateEpoch().addMSecs(static_cast<qint64>(std::llround(AValue * 86'400'000.0)));
}

QByteArray ToShortString(const QString& AText)
{
    QByteArray out(256, '\0');
    const qsizetype length = std::min<qsizetype>(AText.size(), 255);
    out[0] = static_cast<char>(length);
    for (qsizetype i = 0; i < length; ++i)
        out[1 + i] = ToWindows1252(AText.at(i).unicode());
    return out;
}

QString FromShortString(const QByteArray& ABytes)
{
    if (ABytes.isEmpty())
        return {};
    const int length = std::min<int>(static_cast<unsigned char>(ABytes[0]), static_cast<int>(ABytes.size()) - 1);
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += FromWindows1252(static_cast<unsigned char>(ABytes[1 + i]));
    return text;
}

QByteArray TCommunicationRecord::Encode() const
{
    QByteArray out(Size, '\0');
    out[0] = static_cast<char>(Action);
    PutInt32(out, 1, ReferenceNumber);
    PutInt32(out, 5, GuestNumber);
    PutInt32(out, 9, CustomerNumber);
    PutDouble(out, 13, StartDate);
    PutDouble(out, 21, EndDate);
    PutShortString(out, 29, ReferenceNumberStr);
    PutShortString(out, 285, GuestNumberCSV);
    return out;
}

std::optional<TCommunicationRecord> TCommunicationRecord::Decode(const QByteArray& ABytes)
{
    if (ABytes.size() != Size)
        return std::nullopt;
    const int action = static_cast<unsigned char>(ABytes[0]);
    if (action >= CommunicationActionCount)
        return std::nullopt;
    TCommunicationRecord r;
    r.Action = static_cast<TCommunicationAction>(action);
    r.ReferenceNumber = GetInt32(ABytes, 1);
    r.GuestNumber = GetInt32(ABytes, 5);
    r.CustomerNumber = GetInt32(ABytes, 9);
    r.StartDate = GetDouble(ABytes, 13);
    r.EndDate = GetDouble(ABytes, 21);
    r.ReferenceNumberStr = FromShortString(ABytes.mid(29, 256));
    r.GuestNumberCSV = FromShortString(ABytes.mid(285, 256));
    return r;
}

QByteArray TMailCommunicationRecord::Encode() const
{
    QByteArray out(Size, '\0');
    PutInt32(out, 0, MailXchangeID);
    PutShortString(out, 4, QString::number(MailXchangeID));
    PutInt32(out, 260, LoginHotelCustomerNumber);
    PutInt32(out, 264, Value);
    return out;
}

std::optional<TMailCommunicationRecord> TMailCommunicationRecord::Decode(const QByteArray& ABytes)
{
    if (ABytes.size() != Size)
        return std::nullopt;
    TMailCommunicationRecord r;
    r.MailXchangeID = GetInt32(ABytes, 0);
    r.LoginHotelCustomerNumber = GetInt32(ABytes, 260);
    r.Value = GetInt32(ABytes, 264);
    return r;
}

} // namespace vendrix
