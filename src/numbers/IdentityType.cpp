/*
 * Translates between the members of TIdentityType and the series names stored in the database, and
 * sorts the series by table and by way of drawing. The name table is the shared base: SeriesName
 * indexes it and FromSeriesName searches it. The other functions compare with fixed members or
 * names.
 */
#include "numbers/IdentityType.h"

#include <iterator>

namespace vendrix {

namespace {

// The position must equal the enum value: idtHall is 3 and finds "CONFERENCEROOMSIDENTITY". The
// assertion below compares the sizes and would not notice two swapped names. A member added at the
// end of the enum also has to replace idtCategoryCollection in IdentityTypeCount.
constexpr const char* seriesNames[] = {
    "ALLOTMENTIDENTITY",
    "BILLIDENTITY",
    "CANCELLATIONIDENTITY",
    "CONFERENCEROOMSIDENTITY",
    "CONFERENCEROOMTABLESIDENTITY",
    "CONFERENCEROOMTYPESIDENTITY",
    "CUSTOMERIDENTITY",
    "GLOBALTRANSACTIONIDENTITY",
    "INVOICEIDENTITY",
    "PACKETIDENTITY",
    "PACKETITEMIDENTITY",
    "PERSONELIDENTITY",
    "PRODUCTSIDENTITY",
    "PRODUCTWARELINKIDENTITY",
    "RESERVATIONADDRESSIDENTITY",
    "RESERVATIONIDENTITY",
    "RESERVATIONROOMLINEIDENTITY",
    "ROOMSIDENTITY",
    "SMSIMPORTIDENTITY",
    "YIELDIDENTITY",
    "SIDEHOUSEIDENTITY",
    "GIFTCERTIFICATEIDENTITY",
    "CASHBOXREPORTPRINTIDENTITY",
    "Interface.CreditCard.SeqNo",
    "COURSECERTIFICATEIDENTITY",
    "CAMPAIGNCODEIDENTITY",
    "PROJECTCODEIDENTITY",
    "TEXTMESSAGEIDENTITY",
    "OTAREQUESTORIDENTITY",
    "NOTESIDENTITY",
    "OTALOGIDENTITY",
    "OTAALIASIDENTITY",
    "HALLSTATUSTYPEIDENTITY",
    "WAREGROUPIDENTITY",
    "RATELEVELIDENTITY",
    "RATELEVELCHANNELIDENTITY",
    "CASHBOXREPORTPRINTCOPYIDENTITY",
    "CASHBOXXREPORTPRINTIDENTITY",
    "ROOMTYPEDIFFERENTIALIDENTITY",
    "ROOMTYPEDIFFEITEMIDENTITY",
    "PRODUCTPRICEBASEIDENTITY",
    "ROOMTYPEDIFUPDATELOGIDENTITY",
    "OTAECHOTOKENIDENTITY",
    "PREBILLIDENTITY",
    "CASHIDENTITY",
    "RATELEVELINVRULEIDENTITY",
    "CONTACTPERSONIDENTITY",
    "CATEGORYIDENTITY",
    "CATEGORYGROUPIDENTITY",
    "CATEGORYCOLLECTIONIDENTITY",
};
static_assert(std::size(seriesNames) == IdentityTypeCount);

bool Is(const QString& AName, const char* ASeries)
{
    return AName.compare(QLatin1String(ASeries), Qt::CaseInsensitive) == 0;
}

} // namespace

QString TIdentityTypes::SeriesName(TIdentityType AIdentityType)
{
    // The index is not checked, so the argument must be a real member.
    return QString::fromLatin1(seriesNames[AIdentityType]);
}

std::optional<TIdentityType> TIdentityTypes::FromSeriesName(const QString& ASeriesName)
{
    // The text is compared untrimmed, unlike in SeriesTable and DepartmentIsKey; a name with a
    // leading blank finds no member.
    for (int i = 0; i < IdentityTypeCount; ++i)
        if (Is(ASeriesName, seriesNames[i]))
            return static_cast<TIdentityType>(i);
    return std::nullopt;
}

bool TIdentityTypes::DrawnByProcedure(TIdentityType AIdentityType)
{
    // This group is not the same as the IdentityInvoice series: pre-bills are drawn by the
    // procedure, yet SeriesTable places them in IdentityFields.
    return AIdentityType == idtBill || AIdentityType == idtInvoice || AIdentityType == idtPrebill
           || AIdentityType == idtCash;
}

QString TIdentityTypes::SeriesTable(const QString& ASeriesName)
{
    const QString name = ASeriesName.trimmed();
    if (Is(name, "BILLIDENTITY") || Is(name, "INVOICEIDENTITY") || Is(name, "CASHIDENTITY"))
        return QStringLiteral("IdentityInvoice");
    // Names that match no known series end up here too.
    return QStringLiteral("IdentityFields");
}

bool TIdentityTypes::DepartmentIsKey(const QString& ASeriesName)
{
    return Is(ASeriesName.trimmed(), "CASHIDENTITY");
}

} // namespace vendrix
