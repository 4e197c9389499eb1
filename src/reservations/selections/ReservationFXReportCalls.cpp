// The reservation reports computed by the database's report procedures: each
// method turns the query into one EXEC of the procedure whose arguments are all
// bound by name, lists as texts, dates as time stamps, date-times or 'yyyymmdd'
// texts as each procedure takes them, money as its exact decimal text and the
// owner rule as its ordinal. The caller opens the query and reads the rows.

#include "reservations/ReservationFX.h"

#include <QDate>

namespace vendrix {

namespace {

// The procedure's name and its bound arguments, as the EXEC statement writes them.
QString CallOf(const QString& AProcedure, const QString& AArguments)
{
    // One blank parts the name from the arguments: CallOf("ItineraryReport", ":AFromDate,
    // :AToDate") gives "ItineraryReport :AFromDate, :AToDate". No brackets are added, since EXEC
    // takes a bare argument list.
    return AProcedure + QLatin1Char(' ') + AArguments;
}

// Turns an amount into a text with four fixed decimals for binding, so 25 becomes "25.0000" and
// 0.125 becomes "0.1250". It serves the :VATFactor and :AAdditionalTO arguments.
QVariant Money(const TCurrency& AValue)
{
    // QString::number does not follow the user's locale, so the decimal sign is a point on every
    // machine. A locale-aware conversion could send "25,0000" instead.
    return QString::number(AValue.ToDouble(), 'f', 4);
}

} // namespace

// Shared first step of the methods below: it makes the EXEC the statement and builds it. The
// caller sets the parameters afterwards and has to give a value for each placeholder in its call
// text. The procedure is chosen by ACall; AMethod is only passed on beside the class name.
void TReservationFX::InstallProcedureCall(const QString& AMethod, const QString& ACall)
{
    // With ACall "InhouseAfterNation :AFromDate, :AToDate" the text becomes "EXEC
    // InhouseAfterNation :AFromDate, :AToDate". Only placeholder names enter this text; the values
    // go through Params().
    SelectSQL().Add(ClassName(), AMethod, QStringLiteral("EXEC %1").arg(ACall));
    // An EXEC takes neither a WHERE nor an ORDER BY, so conditions and sorting that an earlier
    // selection left on this object have to go before the statement is built.
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    // Comes last, when the three parts above hold their final content.
    CreateSQL();
}

// The period is given as date-times here, not as day texts as in the lead time report. The three
// lists are handed on as they come, an empty one as an empty text, so what an empty list selects
// is decided by the procedure.
void TReservationFX::SelectForItineraryReport(const QDateTime& AFromDate, const QDateTime& AToDate,
                                              const QString& AHotelNumberCSV, const QString& AReservationTypeCSV,
                                              const QString& AReservationStatusCSV, bool AIncludeAllocated)
{
    // EXEC matches these arguments to the procedure's own by position. The names only tie each
    // place to its Params().Set below, so those lines may change order freely while this text may
    // not.
    InstallProcedureCall(QStringLiteral("SelectForItineraryReport"),
                         CallOf(QStringLiteral("ItineraryReport"),
                                QStringLiteral(":AFromDate, :AToDate, :AHotelNumberCSV,"
                                               " :AReservationTypeCSV, :AReservationStatusCSV, :AIncludeAllocated")));
    // The dialect settles the form in which a date-time is bound, so the QDateTime is not given to
    // Set directly.
    Params().Set(QStringLiteral("AFromDate"), Dialect().DateTimeParam(AFromDate));
    Params().Set(QStringLiteral("AToDate"), Dialect().DateTimeParam(AToDate));
    Params().Set(QStringLiteral("AHotelNumberCSV"), AHotelNumberCSV);
    Params().Set(QStringLiteral("AReservationTypeCSV"), AReservationTypeCSV);
    Params().Set(QStringLiteral("AReservationStatusCSV"), AReservationStatusCSV);
    Params().Set(QStringLiteral("AIncludeAllocated"), AIncludeAllocated);
}

// Seven of the eight lists stand side by side with the same C++ type, so two swapped at a call
// still compile; the country list comes last, after the two numbers. ATotalPerType and
// AGroupByType are passed on as plain numbers without a range test.
void TReservationFX::SelectForLeadTimeReport(const QDate& AFromDate, const QDate& AToDate,
                                             const QString& AHotelNumberCSV, const QString& AReservationTypeCSV,
                                             const QString& AReservationStatusCSV, const QString& ASegmentNumberCSV,
                                             const QString& APurposeNumberCSV, const QString& APOSCSV,
                                             const QString& AGuestTypeCSV, bool APerArrivalDate, int ATotalPerType,
                                             int AGroupByType, const QString& ACountryCSV)
{
    InstallProcedureCall(
        QStringLiteral("SelectForLeadTimeReport"),
        CallOf(
            QStringLiteral("LeadTimeReport"),
            QStringLiteral(":AFromDate, :AToDate, :AHotelNumberCSV, :AReservationTypeCSV,"
                           " :AReservationStatusCSV, :ASegmentNumberCSV, :APurposeNumberCSV, :APOSCSV, :AGuestTypeCSV,"
                           " :APerArrivalDate, :ATotalPerType, :AGroupByType, :ACountryCSV")));
    // MM in capitals is Qt's month. An invalid QDate gives an empty text here, so it reaches the
    // procedure as an empty argument and does not fail in this method.
    Params().Set(QStringLiteral("AFromDate"), AFromDate.toString(QStringLiteral("yyyyMMdd")));
    Params().Set(QStringLiteral("AToDate"), AToDate.toString(QStringLiteral("yyyyMMdd")));
    Params().Set(QStringLiteral("AHotelNumberCSV"), AHotelNumberCSV);
    Params().Set(QStringLiteral("AReservationTypeCSV"), AReservationTypeCSV);
    Params().Set(QStringLiteral("AReservationStatusCSV"), AReservationStatusCSV);
    Params().Set(QStringLiteral("ASegmentNumberCSV"), ASegmentNumberCSV);
    Params().Set(QStringLiteral("APurposeNumberCSV"), APurposeNumberCSV);
    Params().Set(QStringLiteral("APOSCSV"), APOSCSV);
    Params().Set(QStringLiteral("AGuestTypeCSV"), AGuestTypeCSV);
    Params().Set(QStringLiteral("APerArrivalDate"), APerArrivalDate);
    Params().Set(QStringLiteral("ATotalPerType"), ATotalPerType);
    Params().Set(QStringLiteral("AGroupByType"), AGroupByType);
    Params().Set(QStringLiteral("ACountryCSV"), ACountryCSV);
}

// The dates arrive as texts and are bound unchanged, so the caller has to supply them in the form
// the procedure reads.
void TReservationFX::SelectForPersonnelSalesReport(const QString& AFromDate, const QString& AToDate,
                                                   const QString& AHotelNumberCSV, const QString& AReservationTypeCSV,
                                                   const QString& AReservationStatusCSV,
                                                   const QString& AUserIdNumberCSV, bool APerArrivalDate,
                                                   const TCurrency& AVATFactor, const QString& ACampaignCodeCSV,
                                                   const QString& AAddressTypeCSV, int AMinRooms, int AMaxRooms,
                                                   const QString& ACustomerNumberCSV)
{
    InstallProcedureCall(
        QStringLiteral("SelectForPersonnelSalesReport"),
        CallOf(QStringLiteral("PersonnelSalesReport"),
               QStringLiteral(":AFromDate, :AToDate, :AHotelNumberCSV, :AReservationTypeCSV,"
                              " :AReservationStatusCSV, :AUserIdNumberCSV, :APerArrivalDate, :VATFactor,"
                              " :ACampaignCodeCSV, :AAddressTypeCSV, :AMinRooms, :AMaxRooms, :ACustomerNumberCSV")));
    Params().Set(QStringLiteral("AFromDate"), AFromDate);
    Params().Set(QStringLiteral("AToDate"), AToDate);
    Params().Set(QStringLiteral("AHotelNumberCSV"), AHotelNumberCSV);
    Params().Set(QStringLiteral("AReservationTypeCSV"), AReservationTypeCSV);
    Params().Set(QStringLiteral("AReservationStatusCSV"), AReservationStatusCSV);
    Params().Set(QStringLiteral("AUserIdNumberCSV"), AUserIdNumberCSV);
    Params().Set(QStringLiteral("APerArrivalDate"), APerArrivalDate);
    // The key has to match the placeholder :VATFactor, not the C++ parameter, which has an A in
    // front. The same holds in SelectForReportSalesStatPro.
    Params().Set(QStringLiteral("VATFactor"), Money(AVATFactor));
    Params().Set(QStringLiteral("ACampaignCodeCSV"), ACampaignCodeCSV);
    Params().Set(QStringLiteral("AAddressTypeCSV"), AAddressTypeCSV);
    // Both bounds go over as given. A minimum of 5 with a maximum of 2 is neither swapped nor
    // refused here.
    Params().Set(QStringLiteral("AMinRooms"), AMinRooms);
    Params().Set(QStringLiteral("AMaxRooms"), AMaxRooms);
    Params().Set(QStringLiteral("ACustomerNumberCSV"), ACustomerNumberCSV);
}

// Shares many filters with SelectForPersonnelSalesReport but orders them differently: the customer
// list is the sixth argument here and the last one there. Argument text copied from one method to
// the other would therefore shift values into the wrong places.
void TReservationFX::SelectForReportSalesStatPro(
    const QString& AFromDate, const QString& AToDate, const QString& AHotelNumberCSV,
    const QString& AReservationTypeCSV, const QString& AReservationStatusCSV, const QString& ACustomerNumberCSV,
    bool APerArrivalDate, const TCurrency& AVATFactor, const QString& AArr24HoursStarts,
    const QString& ACampaignCodeCSV, const QString& ACountryCSV, const QString& AZipCodeFrom, const QString& AZipCodeTo,
    bool AShowExtra, const QString& ASegmentNumberCSV, const QString& APOSNumberCSV)
{
    InstallProcedureCall(
        QStringLiteral("SelectForReportSalesStatPro"),
        CallOf(QStringLiteral("ReportSalesStatPro"),
               QStringLiteral(":AFromDate, :AToDate, :AHotelNumberCSV, :AReservationTypeCSV,"
                              " :AReservationStatusCSV, :ACustomerNumberCSV, :APerArrivalDate, :VATFactor,"
                              " :AArr24HoursStarts, :ACampaignCodeCSV, :ACountryCSV, :AZipCodeFrom, :AZipCodeTo,"
                              " :AShowExtra, :ASegmentNumberCSV, :APOSNumberCSV")));
    Params().Set(QStringLiteral("AFromDate"), AFromDate);
    Params().Set(QStringLiteral("AToDate"), AToDate);
    Params().Set(QStringLiteral("AHotelNumberCSV"), AHotelNumberCSV);
    Params().Set(QStringLiteral("AReservationTypeCSV"), AReservationTypeCSV);
    Params().Set(QStringLiteral("AReservationStatusCSV"), AReservationStatusCSV);
    Params().Set(QStringLiteral("ACustomerNumberCSV"), ACustomerNumberCSV);
    Params().Set(QStringLiteral("APerArrivalDate"), APerArrivalDate);
    Params().Set(QStringLiteral("VATFactor"), Money(AVATFactor));
    Params().Set(QStringLiteral("AArr24HoursStarts"), AArr24HoursStarts);
    Params().Set(QStringLiteral("ACampaignCodeCSV"), ACampaignCodeCSV);
    Params().Set(QStringLiteral("ACountryCSV"), ACountryCSV);
    // The two ends of a range, each an argument of its own. An open end is sent as whatever text
    // the caller gives, never left out, because the arguments behind it must keep their places.
    Params().Set(QStringLiteral("AZipCodeFrom"), AZipCodeFrom);
    Params().Set(QStringLiteral("AZipCodeTo"), AZipCodeTo);
    Params().Set(QStringLiteral("AShowExtra"), AShowExtra);
    Params().Set(QStringLiteral("ASegmentNumberCSV"), ASegmentNumberCSV);
    Params().Set(QStringLiteral("APOSNumberCSV"), APOSNumberCSV);
}

// The procedure has another name than the method: OwnerReportReservations. Status and rooms are
// texts, but the hotel is a single number, so one call covers one hotel.
void TReservationFX::SelectOwnerReservations(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                             const QString& AReservationStatusStr, const QString& ARoomNumberStr,
                                             int AHotelNumber, bool AOnlyOwnerStay)
{
    InstallProcedureCall(
        QStringLiteral("SelectOwnerReservations"),
        CallOf(QStringLiteral("OwnerReportReservations"),
               QStringLiteral(":AStartDateTime, :AEndDateTime,"
                              " :AReservationStatusStr, :ARoomNumberStr, :AHotelNumber, :AOnlyOwnerStay")));
    Params().Set(QStringLiteral("AStartDateTime"), Dialect().DateTimeParam(AStartDateTime));
    Params().Set(QStringLiteral("AEndDateTime"), Dialect().DateTimeParam(AEndDateTime));
    Params().Set(QStringLiteral("AReservationStatusStr"), AReservationStatusStr);
    Params().Set(QStringLiteral("ARoomNumberStr"), ARoomNumberStr);
    Params().Set(QStringLiteral("AHotelNumber"), AHotelNumber);
    // This sixth argument is what sets the call apart from the time share one below, whose first
    // five arguments are the same.
    Params().Set(QStringLiteral("AOnlyOwnerStay"), AOnlyOwnerStay);
}

// Method and procedure share one name here. The binding repeats that of SelectOwnerReservations
// without AOnlyOwnerStay, so a change to how the common five arguments are bound usually concerns
// both methods.
void TReservationFX::OwnerReportReservationsTimeShare(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                                      const QString& AReservationStatusStr,
                                                      const QString& ARoomNumberStr, int AHotelNumber)
{
    InstallProcedureCall(QStringLiteral("OwnerReportReservationsTimeShare"),
                         CallOf(QStringLiteral("OwnerReportReservationsTimeShare"),
                                QStringLiteral(":AStartDateTime, :AEndDateTime,"
                                               " :AReservationStatusStr, :ARoomNumberStr, :AHotelNumber")));
    Params().Set(QStringLiteral("AStartDateTime"), Dialect().DateTimeParam(AStartDateTime));
    Params().Set(QStringLiteral("AEndDateTime"), Dialect().DateTimeParam(AEndDateTime));
    Params().Set(QStringLiteral("AReservationStatusStr"), AReservationStatusStr);
    Params().Set(QStringLiteral("ARoomNumberStr"), ARoomNumberStr);
    Params().Set(QStringLiteral("AHotelNumber"), AHotelNumber);
}

// Seven of the twelve arguments are flags of type bool, so two of them swapped at a call compile
// without a warning. Compare a new call with the parameter order, not with the look of the values.
void TReservationFX::SelectHotelManagerReservations(const QString& ARunDate, const QString& AHotelNumberStr,
                                                    bool AIncludeDaymeeting, bool AInclVat, bool AInclPackage,
                                                    TReportOwnerReservation AReportOwnerReservation, bool AInclNUL,
                                                    bool AInclEmpty, const TCurrency& AAdditionlTo, int AWorkHour,
                                                    bool APerRoomBed, bool AIncludeProvision)
{
    InstallProcedureCall(
        QStringLiteral("SelectHotelManagerReservations"),
        CallOf(QStringLiteral("HotelmanagerReservations"),
               QStringLiteral(":rundate, :HotelNumberStr, :includedaymeeting, :InclVat,"
                              " :InclPackage, :AReportOwnerReservation, :AInclNUL, :AInclEmpty, :AAdditionalTO,"
                              " :AWorkHour, :APerRoomBed, :AIncludeProvision")));
    // The placeholders of this procedure are spelled unevenly, some with a leading A and some in
    // small letters. Each key repeats the spelling used in the call text above.
    Params().Set(QStringLiteral("rundate"), ARunDate);
    Params().Set(QStringLiteral("HotelNumberStr"), AHotelNumberStr);
    Params().Set(QStringLiteral("includedaymeeting"), AIncludeDaymeeting);
    Params().Set(QStringLiteral("InclVat"), AInclVat);
    Params().Set(QStringLiteral("InclPackage"), AInclPackage);
    // The procedure receives the enum's number, so renumbering TReportOwnerReservation would
    // change which owner rule it applies without any error here.
    Params().Set(QStringLiteral("AReportOwnerReservation"), static_cast<int>(AReportOwnerReservation));
    Params().Set(QStringLiteral("AInclNUL"), AInclNUL);
    Params().Set(QStringLiteral("AInclEmpty"), AInclEmpty);
    // The key follows the placeholder :AAdditionalTO; the C++ parameter is spelled differently.
    Params().Set(QStringLiteral("AAdditionalTO"), Money(AAdditionlTo));
    Params().Set(QStringLiteral("AWorkHour"), AWorkHour);
    Params().Set(QStringLiteral("APerRoomBed"), APerRoomBed);
    Params().Set(QStringLiteral("AIncludeProvision"), AIncludeProvision);
}

// The run date, year and month are three independent texts. Nothing here derives one from another
// or tests that they agree, so the caller has to keep them consistent.
void TReservationFX::SelectHotelManagerNumberOfRooms(const QString& ARunDate, const QString& AYear,
                                                     const QString& AMonth, const QString& AHotelNumberStr,
                                                     int ARunType, bool ATotal, bool ARemaining,
                                                     TReportOwnerReservation AReportOwnerReservation, bool AInclNUL,
                                                     bool AInclEmpty)
{
    // The procedure's eighth argument is always 0; it is bound like the others.
    InstallProcedureCall(
        QStringLiteral("selectHotelManagerNumberOfRooms"),
        CallOf(QStringLiteral("HotelManagerNumberOfRooms"),
               QStringLiteral(":ARunDate, :AYear, :AMonth, :AHotelNumberStr,"
                              " :ARunType, :ATotal, :ARemaining, :AFixedZero, :AReportOwnerReservation,"
                              " :AInclNUL, :AInclEmpty")));
    Params().Set(QStringLiteral("ARunDate"), ARunDate);
    Params().Set(QStringLiteral("AYear"), AYear);
    Params().Set(QStringLiteral("AMonth"), AMonth);
    Params().Set(QStringLiteral("AHotelNumberStr"), AHotelNumberStr);
    Params().Set(QStringLiteral("ARunType"), ARunType);
    Params().Set(QStringLiteral("ATotal"), ATotal);
    Params().Set(QStringLiteral("ARemaining"), ARemaining);
    // No caller value fills this place, yet it must stay: without it the owner rule would move
    // from ninth to eighth argument, and AInclNUL and AInclEmpty would move up with it.
    Params().Set(QStringLiteral("AFixedZero"), 0);
    Params().Set(QStringLiteral("AReportOwnerReservation"), static_cast<int>(AReportOwnerReservation));
    Params().Set(QStringLiteral("AInclNUL"), AInclNUL);
    Params().Set(QStringLiteral("AInclEmpty"), AInclEmpty);
}

// All five arguments are texts, and the hotels come last, whereas the lead time and sales reports
// take them third. Swapped arguments compile, so the order at the call matters.
void TReservationFX::InhouseAfterNation(const QString& AFromDate, const QString& AToDate, const QString& AStatusString,
                                        const QString& ATypeString, const QString& AHotelNumbers)
{
    // Method and procedure have the same name, but they are separate texts: renaming the method
    // must leave the second one alone.
    InstallProcedureCall(QStringLiteral("InhouseAfterNation"),
                         CallOf(QStringLiteral("InhouseAfterNation"),
                                QStringLiteral(":AFromDate, :AToDate, :AStatusString, :ATypeString,"
                                               " :AHotelNumbers")));
    Params().Set(QStringLiteral("AFromDate"), AFromDate);
    Params().Set(QStringLiteral("AToDate"), AToDate);
    Params().Set(QStringLiteral("AStatusString"), AStatusString);
    Params().Set(QStringLiteral("ATypeString"), ATypeString);
    Params().Set(QStringLiteral("AHotelNumbers"), AHotelNumbers);
}

} // namespace vendrix
