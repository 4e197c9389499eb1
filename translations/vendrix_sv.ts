<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>TPrintWaitWindow</name>
    <message>
        <source>Printing</source>
        <translation>Skriver ut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Waiting for the printer %1 (%2 s)...</source>
        <translation>Väntar på skrivaren %1 (%2 s)...</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
</context>
<context>
    <name>CustomerKL</name>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Alla&gt;</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Bed &amp; Breakfast</source>
        <translation>Bed &amp; Breakfast</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Summer house/Cottage</source>
        <translation>Sommarstuga</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>Camping</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>e-postadress</translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation>EAN-nr</translation>
    </message>
</context>
<context>
    <name>DateTimeKL</name>
    <message>
        <source>Monday</source>
        <translation>måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>tisdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>lördag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>söndag</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>mån.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>tis.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>ons.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>tors.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>fre.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>lör.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>sön.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augusti</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>This is not a valid date<byte value="xd"/>
<byte value="xd"/>
Please enter a valid date or remove input</source>
        <translation>Detta är inte ett giltigt datum<byte value="xd"/>
<byte value="xd"/>
Ange ett giltigt datum eller ta bort inmatningen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>short month name</comment>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>short month name</comment>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>short month name</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>short month name</comment>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>short month name</comment>
        <translation>maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>short month name</comment>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>short month name</comment>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>short month name</comment>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>short month name</comment>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>short month name</comment>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>short month name</comment>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>short month name</comment>
        <translation>dec</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Administer guest address procection</source>
        <translation>Administrera skydd av gästadresser</translation>
    </message>
    <message>
        <source>You have insufficient rights to view protected addresses.</source>
        <translation>Du har inte behörighet att se skyddade adresser.</translation>
    </message>
</context>
<context>
    <name>ReportAutomationTL</name>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>RFT</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Xlsx Data File</source>
        <translation>Xlsx-datafil</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>Before NightAudit</source>
        <translation>Före nattrevision</translation>
    </message>
    <message>
        <source>After NightAudit</source>
        <translation>Efter nattrevision</translation>
    </message>
    <message>
        <source>Fire warning</source>
        <translation>Brandlarm</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Digital Report</source>
        <translation>Digital rapport</translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation>Digital export</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Kundreskontra</translation>
    </message>
    <message>
        <source>Owner balance</source>
        <translation>Ägarsaldo</translation>
    </message>
    <message>
        <source>Customer segment</source>
        <translation>Kundsegment</translation>
    </message>
    <message>
        <source>Price your room</source>
        <translation>Prissätt ditt rum</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konton</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Allotment</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Turnaway</source>
        <translation>Avvisade</translation>
    </message>
    <message>
        <source>Housekeeping - Rooms detail</source>
        <translation>Städning - rumsdetaljer</translation>
    </message>
    <message>
        <source>Total rooms</source>
        <translation>Rum totalt</translation>
    </message>
    <message>
        <source>Arrival rooms spec</source>
        <translation>Ankomst, rumsspec.</translation>
    </message>
    <message>
        <source>Inhouse rooms spec</source>
        <translation>Boende, rumsspec.</translation>
    </message>
    <message>
        <source>Departure rooms spec</source>
        <translation>Avresa, rumsspec.</translation>
    </message>
    <message>
        <source>New / Changed / Cancelled</source>
        <translation>Ny / ändrad / avbokad</translation>
    </message>
    <message>
        <source>Arrival halls spec</source>
        <translation>Ankomst, salsspec.</translation>
    </message>
    <message>
        <source>Inhouse halls spec</source>
        <translation>Pågående, salsspec.</translation>
    </message>
    <message>
        <source>Departure halls spec</source>
        <translation>Avresa, salsspec.</translation>
    </message>
    <message>
        <source>Departure Early Payout</source>
        <translation>Avresa, tidig utbetalning</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Resplan</translation>
    </message>
    <message>
        <source>Bill sum</source>
        <translation>Notasumma</translation>
    </message>
    <message>
        <source>Arr. Waregrp/Time</source>
        <translation>Ank. varugrupp/tid</translation>
    </message>
    <message>
        <source>Arr. Arr/time</source>
        <translation>Ank. ankomst/tid</translation>
    </message>
    <message>
        <source>Arr. Res/firm/time</source>
        <translation>Ank. bokn./företag/tid</translation>
    </message>
    <message>
        <source>Arr. Firm/day</source>
        <translation>Ank. företag/dag</translation>
    </message>
    <message>
        <source>Housekeeping - Status-Room</source>
        <translation>Städning - status-rum</translation>
    </message>
    <message>
        <source>Housekeeping - Simple</source>
        <translation>Städning - enkel</translation>
    </message>
    <message>
        <source>CRS Error log</source>
        <translation>CRS-fellogg</translation>
    </message>
    <message>
        <source>CRS No confirmation</source>
        <translation>CRS ingen bekräftelse</translation>
    </message>
    <message>
        <source>Housekeeping - Rooms</source>
        <translation>Städning - rum</translation>
    </message>
    <message>
        <source>Reg. Card</source>
        <translation>Reg.-kort</translation>
    </message>
    <message>
        <source>Room Service</source>
        <translation>Rumsservice</translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Beläggning</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Presentkort</translation>
    </message>
    <message>
        <source>Hotel Manager</source>
        <translation>Hotel Manager</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>Statusändring</translation>
    </message>
    <message>
        <source>Stat Pro - Turnover</source>
        <translation>Stat Pro - omsättning</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposition</translation>
    </message>
    <message>
        <source>Todo - Groups</source>
        <translation>Att göra - grupper</translation>
    </message>
    <message>
        <source>Todo - Namelist</source>
        <translation>Att göra - namnlista</translation>
    </message>
    <message>
        <source>Todo - Shared</source>
        <translation>Att göra - delade</translation>
    </message>
    <message>
        <source>Todo - Private</source>
        <translation>Att göra - privata</translation>
    </message>
    <message>
        <source>Todo - Reservation</source>
        <translation>Att göra - bokning</translation>
    </message>
    <message>
        <source>Todo - Customer</source>
        <translation>Att göra - kund</translation>
    </message>
    <message>
        <source>Todo - Schedule</source>
        <translation>Att göra - schema</translation>
    </message>
    <message>
        <source>Todo - Maintenance</source>
        <translation>Att göra - underhåll</translation>
    </message>
    <message>
        <source>Todo - All</source>
        <translation>Att göra - alla</translation>
    </message>
    <message>
        <source>Statistic - Stat</source>
        <translation>Statistik - stat</translation>
    </message>
    <message>
        <source>Occupancy - Hall</source>
        <translation>Beläggning - sal</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Intäkter</translation>
    </message>
    <message>
        <source>Sold rooms</source>
        <translation>Sålda rum</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Avräkning</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsättning</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Orderbook Company</source>
        <translation>Orderbok företag</translation>
    </message>
    <message>
        <source>Orderbook Contact</source>
        <translation>Orderbok kontakt</translation>
    </message>
    <message>
        <source>Arrival - Table spec</source>
        <translation>Ankomst - bordsspec.</translation>
    </message>
    <message>
        <source>Inhouse - Table spec</source>
        <translation>Pågående - bordsspec.</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Radera anteckning</translation>
    </message>
    <message>
        <source>Arr. Wareplan</source>
        <translation>Ank. varuplan</translation>
    </message>
    <message>
        <source>Stock Export</source>
        <translation>Lagerexport</translation>
    </message>
    <message>
        <source>Guest Review Pro</source>
        <translation>Guest Review Pro</translation>
    </message>
    <message>
        <source>Turnover per hour</source>
        <translation>Omsättning per timme</translation>
    </message>
    <message>
        <source>Turnover per Time Interval</source>
        <translation>Omsättning per tidsintervall</translation>
    </message>
    <message>
        <source>MIS per day</source>
        <translation>MIS per dag</translation>
    </message>
    <message>
        <source>MIS</source>
        <translation>MIS</translation>
    </message>
    <message>
        <source>X/Z</source>
        <translation>X/Z</translation>
    </message>
    <message>
        <source>HQ Plus</source>
        <translation>HQ Plus</translation>
    </message>
    <message>
        <source>Xelo Bookings</source>
        <translation>Xelo-bokningar</translation>
    </message>
    <message>
        <source>DK Stat. auto</source>
        <translation>DK Stat. auto</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Kunddata</translation>
    </message>
    <message>
        <source>MIS Reports</source>
        <translation>MIS-rapporter</translation>
    </message>
    <message>
        <source>Product turnover</source>
        <translation>Produktomsättning</translation>
    </message>
    <message>
        <source>Meeting manager</source>
        <translation>Mötesplanerare</translation>
    </message>
    <message>
        <source>Orderbook Sale</source>
        <translation>Orderbok försäljning</translation>
    </message>
    <message>
        <source>Key figure</source>
        <translation>Nyckeltal</translation>
    </message>
    <message>
        <source>Booking status</source>
        <translation>Bokningsstatus</translation>
    </message>
    <message>
        <source>Occupancy percent</source>
        <translation>Beläggningsprocent</translation>
    </message>
    <message>
        <source>Maintenace log</source>
        <translation>Underhållslogg</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Leads</translation>
    </message>
    <message>
        <source>Loyalty Insight</source>
        <translation>Loyalty Insight</translation>
    </message>
    <message>
        <source>Tarnix</source>
        <translation>Tarnix</translation>
    </message>
    <message>
        <source>Ware stat</source>
        <translation>Varustatistik</translation>
    </message>
    <message>
        <source>CXL Value</source>
        <translation>Avbokningsvärde</translation>
    </message>
    <message>
        <source>MIS Month</source>
        <translation>MIS månad</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Bokningstid</translation>
    </message>
    <message>
        <source>Hall/Arrangement overview</source>
        <translation>Sal/arrangemang-översikt</translation>
    </message>
    <message>
        <source>Arrangement list</source>
        <translation>Arrangemangslista</translation>
    </message>
    <message>
        <source>Cleaning Assistant</source>
        <translation>Städassistent</translation>
    </message>
    <message>
        <source>PaymentAuthorize</source>
        <translation>Betalningsgodkännande</translation>
    </message>
    <message>
        <source>F&amp;B Plan</source>
        <translation>F&amp;B-plan</translation>
    </message>
    <message>
        <source>Bill Journal</source>
        <translation>Notajournal</translation>
    </message>
    <message>
        <source>Week plan</source>
        <translation>Veckoplan</translation>
    </message>
    <message>
        <source>Tarnix ver. 2</source>
        <translation>Tarnix ver. 2</translation>
    </message>
    <message>
        <source>OTA Insight</source>
        <translation>OTA Insight</translation>
    </message>
    <message>
        <source>ArrInhDep</source>
        <translation>Ank./boende/avr.</translation>
    </message>
    <message>
        <source>Hall availability</source>
        <translation>Lediga salar</translation>
    </message>
    <message>
        <source>Arrival Hall</source>
        <translation>Ankomst sal</translation>
    </message>
    <message>
        <source>Inhouse Hall</source>
        <translation>Pågående sal</translation>
    </message>
    <message>
        <source>Dep. hall</source>
        <translation>Avr. sal</translation>
    </message>
    <message>
        <source>Arrival - Group</source>
        <translation>Ankomst - grupp</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgon</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Denna vecka</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Förra veckan</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Nästa vecka</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denna månad</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Förra månaden</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nästa månad</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Förra året</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nästa år</translation>
    </message>
    <message>
        <source>This quater</source>
        <translation>Detta kvartal</translation>
    </message>
    <message>
        <source>Last quater</source>
        <translation>Förra kvartalet</translation>
    </message>
    <message>
        <source>Next quater</source>
        <translation>Nästa kvartal</translation>
    </message>
    <message>
        <source>Previous 2 days</source>
        <translation>Föregående 2 dagar</translation>
    </message>
    <message>
        <source>Previous 3 days</source>
        <translation>Föregående 3 dagar</translation>
    </message>
    <message>
        <source>Previous 4 days</source>
        <translation>Föregående 4 dagar</translation>
    </message>
    <message>
        <source>Previous 5 days</source>
        <translation>Föregående 5 dagar</translation>
    </message>
    <message>
        <source>Previous 6 days</source>
        <translation>Föregående 6 dagar</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>Föregående 7 dagar</translation>
    </message>
    <message>
        <source>Previous 30 days</source>
        <translation>Föregående 30 dagar</translation>
    </message>
    <message>
        <source>Previous 40 days</source>
        <translation>Föregående 40 dagar</translation>
    </message>
    <message>
        <source>Previous 90 days</source>
        <translation>Föregående 90 dagar</translation>
    </message>
    <message>
        <source>Previous 180 days</source>
        <translation>Föregående 180 dagar</translation>
    </message>
    <message>
        <source>Previous 365 days</source>
        <translation>Föregående 365 dagar</translation>
    </message>
    <message>
        <source>Previous 730 days</source>
        <translation>Föregående 730 dagar</translation>
    </message>
    <message>
        <source>Next 2 days</source>
        <translation>Nästa 2 dagar</translation>
    </message>
    <message>
        <source>Next 3 days</source>
        <translation>Nästa 3 dagar</translation>
    </message>
    <message>
        <source>Next 4 days</source>
        <translation>Nästa 4 dagar</translation>
    </message>
    <message>
        <source>Next 5 days</source>
        <translation>Nästa 5 dagar</translation>
    </message>
    <message>
        <source>Next 6 days</source>
        <translation>Nästa 6 dagar</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Nästa 7 dagar</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>Nästa 30 dagar</translation>
    </message>
    <message>
        <source>Next 40 days</source>
        <translation>Nästa 40 dagar</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>Nästa 90 dagar</translation>
    </message>
    <message>
        <source>Next 180 days</source>
        <translation>Nästa 180 dagar</translation>
    </message>
    <message>
        <source>Next 365 days</source>
        <translation>Nästa 365 dagar</translation>
    </message>
    <message>
        <source>Next 730 days</source>
        <translation>Nästa 730 dagar</translation>
    </message>
    <message>
        <source>Previous 60 days</source>
        <translation>Föregående 60 dagar</translation>
    </message>
    <message>
        <source>Next 60 days</source>
        <translation>Nästa 60 dagar</translation>
    </message>
    <message>
        <source>Previous 8 days</source>
        <translation>Föregående 8 dagar</translation>
    </message>
    <message>
        <source>Next 8 days</source>
        <translation>Nästa 8 dagar</translation>
    </message>
    <message>
        <source>Previous 14 days</source>
        <translation>Föregående 14 dagar</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>Nästa 14 dagar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
</context>
<context>
    <name>vendrix::TAboutBox</name>
    <message>
        <source>About Lumivert Orvanta</source>
        <translation>Om Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Lumivert Orvanta</source>
        <translation>Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Version 3</source>
        <translation>Version 3</translation>
    </message>
    <message>
        <source>Lumivert hotel systems</source>
        <translation>Lumivert hotellsystem</translation>
    </message>
    <message>
        <source>This installation serves:</source>
        <translation>Den här installationen betjänar:</translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation>Terminal:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Användare:</translation>
    </message>
    <message>
        <source>&quot;A guest remembers the welcome
longer than the room.&quot;</source>
        <translation>&quot;En gäst minns välkomnandet
längre än rummet.&quot;</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>the till of the suite</source>
        <translation>svitens kassa</translation>
    </message>
    <message>
        <source>Made by the people of Lumivert</source>
        <translation>Gjord av människorna på Lumivert</translation>
    </message>
    <message>
        <source>for hotels, their guests</source>
        <translation>för hotell, deras gäster</translation>
    </message>
    <message>
        <source>and everyone at the counter</source>
        <translation>och alla vid disken</translation>
    </message>
    <message>
        <source>Thank you for working with us</source>
        <translation>Tack för att du arbetar med oss</translation>
    </message>
    <message>
        <source>&quot;A guest remembers the welcome</source>
        <translation>&quot;En gäst minns välkomnandet</translation>
    </message>
    <message>
        <source>longer than the room.&quot;</source>
        <translation>längre än rummet.&quot;</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TAccountKL</name>
    <message>
        <source>Notdefined</source>
        <translation>Ej definierad</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>Debitor</source>
        <translation>Kundreskontra</translation>
    </message>
    <message>
        <source>PackDeb</source>
        <translation>PaketKund</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Due deposit</source>
        <translation>Förfallen deposition</translation>
    </message>
    <message>
        <source>Wanted deposit</source>
        <translation>Önskad deposition</translation>
    </message>
    <message>
        <source>Forfait, Revenue</source>
        <translation>Forfait, intäkt</translation>
    </message>
    <message>
        <source>Forfait, Rebooked</source>
        <translation>Forfait, ombokad</translation>
    </message>
    <message>
        <source>Acc. Receivable</source>
        <translation>Kundfordringar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Övernattning</translation>
    </message>
</context>
<context>
    <name>vendrix::TBigWareWindow</name>
    <message>
        <source>Wares</source>
        <translation>Varor</translation>
    </message>
    <message>
        <source>Not Supported: Only RowCount supported.</source>
        <translation>Stöds inte: endast RowCount stöds.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Price: %2</source>
        <translation>%1<byte value="xd"/>
Pris: %2</translation>
    </message>
</context>
<context>
    <name>TBillReportItem</name>
    <message>
        <source>COPY</source>
        <translation>KOPIA</translation>
    </message>
    <message>
        <source>Org. no. %1</source>
        <translation>Org.nr %1</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Kvitto nr</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Cash register</source>
        <translation>Kassaregister</translation>
    </message>
    <message>
        <source>Cash id</source>
        <translation>Kassa-id</translation>
    </message>
    <message>
        <source>Control code</source>
        <translation>Kontrollkod</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>VAT %1 % of %2</source>
        <translation>Moms %1 % av %2</translation>
    </message>
    <message>
        <source>Giro</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Bill %1</source>
        <translation>Kvitto %1</translation>
    </message>
    <message>
        <source>%1 could not be written as a file: %2</source>
        <translation>%1 kunde inte skrivas som en fil: %2</translation>
    </message>
    <message>
        <source>Mail could not be sent. Try again using Reprint.</source>
        <translation>E-postmeddelandet kunde inte skickas. Försök igen med Skriv ut igen.</translation>
    </message>
    <message>
        <source>Template %1 not found on property %2</source>
        <translation>Mallen %1 hittades inte på anläggningen %2</translation>
    </message>
    <message>
        <source>Template or relation to property for the output kind is missing</source>
        <translation>Mallen eller dess koppling till anläggningen saknas för utskriftstypen</translation>
    </message>
    <message>
        <source>No printers were found.</source>
        <translation>Inga skrivare hittades.</translation>
    </message>
    <message>
        <source>Document could not be printed.</source>
        <translation>Dokumentet kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>Cash given</source>
        <translation>Mottaget kontant</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Växel</translation>
    </message>
    <message>
        <source>at %1 per 100 %2</source>
        <translation>till %1 per 100 %2</translation>
    </message>
    <message>
        <source>The payment terminal did not print the bill.</source>
        <translation>Betalterminalen skrev inte ut notan.</translation>
    </message>
    <message>
        <source>Pre-bill</source>
        <translation>Preliminär nota</translation>
    </message>
    <message>
        <source>This is not a bill</source>
        <translation>Detta är inte ett kvitto</translation>
    </message>
    <message>
        <source>Gift Certificate Bill %1</source>
        <translation>Presentkortskvitto %1</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Presentkort</translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation>Presentkortsnr.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Utgångsdatum</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Kedja</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
</context>
<context>
    <name>TReceiptCX</name>
    <message>
        <source>None records found! (More info in filelog)</source>
        <translation>Inga poster hittades! (Mer information i loggfilen)</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Presented %1 number is %2.</source>
        <translation>Visad %1 har nummer %2.</translation>
    </message>
    <message>
        <source>
Press Cancel to end the loop or OK to continue...</source>
        <translation>
Tryck Avbryt för att avsluta eller OK för att fortsätta...</translation>
    </message>
    <message>
        <source>Current cash Bill number %1, copy and reprint not allowed.
By Fiscal low only one copy is allowed to be printed once. Reprint is not allowed.</source>
        <translation>Kontantnota nummer %1: kopia och omutskrift är inte tillåtna.
Enligt kassaregisterlagen får endast en kopia skrivas ut en gång. Omutskrift är inte tillåten.</translation>
    </message>
    <message>
        <source>Current Gift Token Number %1.</source>
        <translation>Aktuellt presentkortsnummer %1.</translation>
    </message>
    <message>
        <source>No e-invoice can be written for the e-invoice country %1.</source>
        <translation>Ingen e-faktura kan skrivas för e-fakturalandet %1.</translation>
    </message>
    <message>
        <source>[No selected items]</source>
        <translation>[Inga valda objekt]</translation>
    </message>
    <message>
        <source>Skipped(%1): Invalid or no access rights to item.</source>
        <translation>Överhoppad(%1): Ogiltigt objekt eller ingen behörighet till det.</translation>
    </message>
    <message>
        <source>Succes (%1): %2 done.</source>
        <translation>Klart (%1): %2 utfört.</translation>
    </message>
    <message>
        <source>Skipped (%1): Unable to write %2.</source>
        <translation>Överhoppad (%1): %2 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>FCU was not ready, now recovered, you can retry action right away.
%1</source>
        <translation>Kontrollenheten var inte redo men är nu återställd; du kan försöka igen direkt.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready. Check the wired connections and restart the FCU. Retry.
%1</source>
        <translation>Kontrollenheten är inte redo. Kontrollera kablarna och starta om kontrollenheten. Försök igen.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready, please call support and report the problem.
%1</source>
        <translation>Kontrollenheten är inte redo. Ring supporten och rapportera problemet.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready.
%1</source>
        <translation>Kontrollenheten är inte redo.
%1</translation>
    </message>
    <message>
        <source>(Change User or Restart Vendrix to reactivate Fiscal system)</source>
        <translation>(Byt användare eller starta om Vendrix för att återaktivera det fiskala systemet)</translation>
    </message>
    <message>
        <source>Yes - Try to recover;
No - Deactivate the Fiscal System.</source>
        <translation>Ja - Försök att återställa;
Nej - Inaktivera det fiskala systemet.</translation>
    </message>
</context>
<context>
    <name>TeInvoice</name>
    <message>
        <source>The attachment %1 cannot be read.</source>
        <translation>Bilagan %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>The e-invoice file %1 cannot be written.</source>
        <translation>E-fakturafilen %1 kan inte skrivas.</translation>
    </message>
    <message>
        <source>The e-invoice&apos;s total %1 does not match the bill&apos;s total %2.</source>
        <translation>E-fakturans totalbelopp %1 stämmer inte med notans totalbelopp %2.</translation>
    </message>
</context>
<context>
    <name>TEInvoice2DK</name>
    <message>
        <source>The hotel&apos;s CVR number must have 8 digits.</source>
        <translation>Hotellets CVR-nummer måste ha 8 siffror.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number %1 is not valid.</source>
        <translation>Kundens EAN-nummer %1 är inte giltigt.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number is missing.</source>
        <translation>Kundens EAN-nummer saknas.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCalendarPanel</name>
    <message>
        <source>Toggle double calendar</source>
        <translation>Växla dubbelkalender</translation>
    </message>
    <message>
        <source>Back one year</source>
        <translation>Ett år bakåt</translation>
    </message>
    <message>
        <source>Back one month</source>
        <translation>En månad bakåt</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Gå till i dag</translation>
    </message>
    <message>
        <source>Forward one month</source>
        <translation>En månad framåt</translation>
    </message>
    <message>
        <source>Enter period</source>
        <translation>Ange period</translation>
    </message>
    <message>
        <source>Forward one year</source>
        <translation>Ett år framåt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Lägg till anteckning</translation>
    </message>
    <message>
        <source>Number of Todo&apos;s today / Number of todo&apos;s until today</source>
        <translation>Antal att göra i dag / antal att göra till och med i dag</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>TCashBoxMX</name>
    <message>
        <source>Needed System Cashbox not present. Please contact the system Administrator.</source>
        <translation>Den nödvändiga System-kassan saknas. Kontakta systemadministratören.</translation>
    </message>
    <message>
        <source>Login Cashbox have to be Active, Register Marking valid and on same property as receipt belongs to!
(Deleted=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4; CB.HotelId=%5; Receipt.HotelId=%6).</source>
        <translation>Inloggningskassan måste vara aktiv, ha giltig kassamärkning och höra till samma anläggning som kvittot!
(Deleted=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4; CB.HotelId=%5; Receipt.HotelId=%6).</translation>
    </message>
    <message>
        <source>Fiscal payment is not related to an Cashbox. Relation required!!! (CashPayment=%1).
Payment related to Login CashBox (Name=%2; Id=%3)</source>
        <translation>Den fiskala betalningen är inte kopplad till någon kassa. Koppling krävs! (CashPayment=%1).
Betalningen har kopplats till inloggningskassan (Name=%2; Id=%3)</translation>
    </message>
    <message>
        <source>Fiscal payment cashbox registered to different property Organisation Numbers (Name=%1; id=%2; OrgNo=%3) than receipt property (Name=%4; id=%5; OrgNo=%6)</source>
        <translation>Den fiskala betalningens kassa är registrerad på en anläggning med annat organisationsnummer (Name=%1; id=%2; OrgNo=%3) än kvittots anläggning (Name=%4; id=%5; OrgNo=%6)</translation>
    </message>
    <message>
        <source>Fiscal payment related Cashbox invalid. RegisterMarking required! (CashPaymentId=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4).
Invalid Cashbox replaced with Login CashBox (Name=%5; Id=%6)</source>
        <translation>Den fiskala betalningens kassa är ogiltig. Kassamärkning krävs! (CashPaymentId=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4).
Den ogiltiga kassan har ersatts med inloggningskassan (Name=%5; Id=%6)</translation>
    </message>
</context>
<context>
    <name>vendrix::TCashDrawer</name>
    <message>
        <source>Cashbox ConnectString is empty!</source>
        <translation>Kassans anslutningssträng är tom!</translation>
    </message>
    <message>
        <source>CashDrawerService ConnectString is empty!</source>
        <translation>Kassalådetjänstens anslutningssträng är tom!</translation>
    </message>
</context>
<context>
    <name>TCashDrawerService</name>
    <message>
        <source>TCashDrawerService.Execute: Timeout on command %1 &gt; %2 sek</source>
        <translation>Kassalådan svarade inte på %1 inom %2 sek.</translation>
    </message>
    <message>
        <source>Service Socket: %1</source>
        <translation>Anslutning till kassalådstjänsten: %1</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Upptagen</translation>
    </message>
    <message>
        <source>Socket Send failed, please retry</source>
        <translation>Sändningen misslyckades, försök igen</translation>
    </message>
    <message>
        <source>Service Connection timeout (%1:%2)</source>
        <translation>Tidsgränsen för anslutning till tjänsten överskreds (%1:%2)</translation>
    </message>
</context>
<context>
    <name>vendrix::TChangeProjectForm</name>
    <message>
        <source>Change project</source>
        <translation>Byt projekt</translation>
    </message>
    <message>
        <source> Active</source>
        <translation> Aktiva</translation>
    </message>
    <message>
        <source> All</source>
        <translation> Alla</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Search in column:</source>
        <translation>Sök i kolumn:</translation>
    </message>
    <message>
        <source>Assign folio</source>
        <translation>Tilldela folio</translation>
    </message>
    <message>
        <source>Assign application</source>
        <translation>Tilldela program</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>TCheckListBoxCL</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flera</translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckedComboBox</name>
    <message>
        <source>Select &amp;all</source>
        <translation>Markera &amp;alla</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>&amp;Avmarkera alla</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ingen&gt;</translation>
    </message>
    <message>
        <source>There is no room for Selected</source>
        <translation>Det finns inte plats för Valda</translation>
    </message>
</context>
<context>
    <name>TCreditCardMX</name>
    <message>
        <source>Attention! Credit Card Interface NOT running!</source>
        <translation>Observera! Kreditkortsgränssnittet körs INTE!</translation>
    </message>
    <message>
        <source>Credit card terminal not reachable. Connection on PC undefined, incorrect or not permited on network.</source>
        <translation>Kreditkortsterminalen kan inte nås. Anslutningen på datorn är odefinierad, felaktig eller inte tillåten i nätverket.</translation>
    </message>
    <message>
        <source>Credit Card Interface Running...</source>
        <translation>Kreditkortsgränssnittet körs...</translation>
    </message>
    <message>
        <source>The binding of payments &apos;%1&apos; to an creditcard type is not defined.<byte value="xd"/><byte value="xd"/>The Credit Card Interface can not be used before the bindings are defined in Management module.</source>
        <translation>Kopplingen av betalningarna &apos;%1&apos; till en kreditkortstyp är inte definierad.<byte value="xd"/><byte value="xd"/>Kreditkortsgränssnittet kan inte användas förrän kopplingarna är definierade i administrationsmodulen.</translation>
    </message>
    <message>
        <source>Tips not related to this department.</source>
        <translation>Dricks är inte kopplad till den här avdelningen.</translation>
    </message>
    <message>
        <source>Error: Credit Card Interfaces auto deactivated (Cause: Dll files are missing)!</source>
        <translation>Fel: Kreditkortsgränssnitten har inaktiverats automatiskt (orsak: DLL-filer saknas)!</translation>
    </message>
    <message>
        <source>Credit Card Interface</source>
        <translation>Kreditkortsgränssnitt</translation>
    </message>
    <message>
        <source>The card system reports that the transaction is no longer open. Has it been manually closed or cancelled?<byte value="xd"/><byte value="xd"/>DANGER! Pressing Yes will Close the transaction in Vendrix and<byte value="xd"/>        Cancel all not closed transactions on the reservation in credit card system.</source>
        <translation>Kortsystemet meddelar att transaktionen inte längre är öppen. Har den stängts eller makulerats manuellt?<byte value="xd"/><byte value="xd"/>FARA! Trycker du Ja stängs transaktionen i Vendrix och<byte value="xd"/>        alla ej stängda transaktioner på bokningen makuleras i kreditkortssystemet.</translation>
    </message>
    <message>
        <source>The terminal may have charged the card; check the terminal before you charge again</source>
        <translation>Terminalen kan ha debiterat kortet; kontrollera terminalen innan du debiterar igen</translation>
    </message>
    <message>
        <source>The terminal did not tell whether it charged the card of the last payment here.<byte value="xd"/><byte value="xd"/>Have you checked on the terminal that the card was not charged? Charge it now?</source>
        <translation>Terminalen meddelade inte om den debiterade kortet vid den senaste betalningen här.<byte value="xd"/><byte value="xd"/>Har du kontrollerat på terminalen att kortet inte debiterades? Debitera det nu?</translation>
    </message>
</context>
<context>
    <name>TCustomerMX</name>
    <message>
        <source>Could not remove link<byte value="xd"/>
Another user is working on %1</source>
        <translation>Länken kunde inte tas bort<byte value="xd"/>
En annan användare arbetar med %1</translation>
    </message>
</context>
<context>
    <name>TDbProcess</name>
    <message>
        <source>The folio is locked by another user.</source>
        <translation>Folion är låst av en annan användare.</translation>
    </message>
    <message>
        <source>The folio is read only. Transaction operations are not allowed before the lock is removed.</source>
        <translation>Folion är skrivskyddad. Transaktioner är inte tillåtna förrän låset har tagits bort.</translation>
    </message>
    <message>
        <source>(spid %1; hpid %2)</source>
        <translation>(spid %1; hpid %2)</translation>
    </message>
</context>
<context>
    <name>TDbState</name>
    <message>
        <source>The database %1 lowers letters by its setting %2, otherwise than Vendrix compares text (it lowers &quot;%3&quot; to &quot;%4&quot;), so searches would miss rows. Create the database with LC_CTYPE &apos;C.UTF-8&apos; (vendrix --create-database does) and move the data into it with pg_dump and pg_restore.</source>
        <translation>Databasen %1 gör bokstäver små enligt sin inställning %2, på ett annat sätt än Vendrix jämför text (den gör &quot;%3&quot; till &quot;%4&quot;), så sökningar skulle missa rader. Skapa databasen med LC_CTYPE &apos;C.UTF-8&apos; (det gör vendrix --create-database) och flytta data till den med pg_dump och pg_restore.</translation>
    </message>
</context>
<context>
    <name>vendrix::TDepartmentListForm</name>
    <message>
        <source> Department list</source>
        <translation> Avdelningslista</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Vald</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
</context>
<context>
    <name>TDialog</name>
    <message>
        <source> was deleted with a total of %s rows affected. Time spent </source>
        <translation> raderades med totalt %s berörda rader. Tidsåtgång </translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
</context>
<context>
    <name>vendrix::TDlgOpen</name>
    <message>
        <source>Open ...</source>
        <translation>Öppna ...</translation>
    </message>
    <message>
        <source> Table</source>
        <translation> Bord</translation>
    </message>
    <message>
        <source> Chair</source>
        <translation> Stol</translation>
    </message>
    <message>
        <source> Room</source>
        <translation> Rum</translation>
    </message>
</context>
<context>
    <name>TErrorLogViewCX</name>
    <message>
        <source>Received yesterday: %1   Received today: </source>
        <translation>Mottaget i går: %1   Mottaget i dag: </translation>
    </message>
    <message>
        <source>    Last message: </source>
        <translation>    Senaste meddelande: </translation>
    </message>
    <message>
        <source>No matching text found. Try to do your search from the top.</source>
        <translation>Ingen matchande text hittades. Försök söka från början.</translation>
    </message>
    <message>
        <source>Mail to support needs a mail server with authentication and the support address in the settings.</source>
        <translation>E-post till support kräver en e-postserver med autentisering och supportadressen i inställningarna.</translation>
    </message>
    <message>
        <source>Send the picture of the screen with the report? It may show guests&apos; data.</source>
        <translation>Skicka bilden av skärmen med rapporten? Den kan visa gästers uppgifter.</translation>
    </message>
    <message>
        <source>You have no access to delete error reports.</source>
        <translation>Du har inte behörighet att radera felrapporter.</translation>
    </message>
    <message>
        <source>Delete the %1 selected error reports?</source>
        <translation>Radera de %1 markerade felrapporterna?</translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <source>The mail program could not be started: %1</source>
        <translation>E-postprogrammet kunde inte startas: %1</translation>
    </message>
    <message>
        <source>The mail program ended with error %1</source>
        <translation>E-postprogrammet avslutades med fel %1</translation>
    </message>
    <message>
        <source>The mail server did not take the mail</source>
        <translation>E-postservern tog inte emot e-postmeddelandet</translation>
    </message>
    <message>
        <source>Exchange Web Services: not available on this platform</source>
        <translation>Exchange Web Services: inte tillgängligt på den här plattformen</translation>
    </message>
    <message>
        <source>Error sending mail. The attachment %1 does not exist.</source>
        <translation>Fel vid sändning av e-post. Bilagan %1 finns inte.</translation>
    </message>
    <message>
        <source>Both To and From address must be filled in</source>
        <translation>Både mottagar- och avsändaradress måste fyllas i</translation>
    </message>
    <message>
        <source>To address is </source>
        <translation>Mottagaradressen är </translation>
    </message>
    <message>
        <source>From address is: </source>
        <translation>Avsändaradressen är: </translation>
    </message>
    <message>
        <source>Error when sending e-mail:</source>
        <translation>Fel vid sändning av e-post:</translation>
    </message>
    <message>
        <source>Mails cannot be sent: the mail route %1 is not known</source>
        <translation>E-post kan inte skickas: e-postvägen %1 är okänd</translation>
    </message>
</context>
<context>
    <name>TOrvantaEmailerCL</name>
    <message>
        <source>Beginning transmission</source>
        <translation>Påbörjar överföring</translation>
    </message>
    <message>
        <source>Resolving host name</source>
        <translation>Slår upp värdnamn</translation>
    </message>
    <message>
        <source>Connecting to Sever</source>
        <translation>Ansluter till server</translation>
    </message>
    <message>
        <source>Connection successfull</source>
        <translation>Anslutning lyckades</translation>
    </message>
    <message>
        <source>Disconnecting from Server</source>
        <translation>Kopplar från server</translation>
    </message>
    <message>
        <source>Disconnection successfull</source>
        <translation>Frånkoppling lyckades</translation>
    </message>
    <message>
        <source>Transfering message</source>
        <translation>Överför meddelande</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>FTP Ready</source>
        <translation>FTP klar</translation>
    </message>
    <message>
        <source>FTP Aborted</source>
        <translation>FTP avbruten</translation>
    </message>
    <message>
        <source>Ending transmission</source>
        <translation>Avslutar överföring</translation>
    </message>
    <message>
        <source>No mail server is set up.</source>
        <translation>Ingen e-postserver är inställd.</translation>
    </message>
    <message>
        <source>The mail has no recipient.</source>
        <translation>E-postmeddelandet har ingen mottagare.</translation>
    </message>
    <message>
        <source>The mail server&apos;s login has no user name in the settings.</source>
        <translation>Inloggningen till e-postservern saknar användarnamn i inställningarna.</translation>
    </message>
    <message>
        <source>An attachment of the mail could not be read.</source>
        <translation>En bilaga till e-postmeddelandet kunde inte läsas.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>E-postservern kunde inte nås.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>E-postservern svarade inte i tid.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost.</source>
        <translation>Anslutningen till e-postservern bröts.</translation>
    </message>
    <message>
        <source>The mail server offers no encrypted connection, so nothing was sent to it.</source>
        <translation>E-postservern erbjuder ingen krypterad anslutning, så inget skickades till den.</translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be made: its certificate is not trusted or it refused the connection.</source>
        <translation>Den krypterade anslutningen till e-postservern kunde inte upprättas: dess certifikat är inte betrott eller så nekade den anslutningen.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>E-postservern nekade inloggningen.</translation>
    </message>
    <message>
        <source>The mail server refused the sender %1.</source>
        <translation>E-postservern nekade avsändaren %1.</translation>
    </message>
    <message>
        <source>The mail server refused the recipient %1.</source>
        <translation>E-postservern nekade mottagaren %1.</translation>
    </message>
    <message>
        <source>The mail server did not take the mail.</source>
        <translation>E-postservern tog inte emot e-postmeddelandet.</translation>
    </message>
</context>
<context>
    <name>TOnlineImageType</name>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>SMTP Mail</source>
        <translation>SMTP-e-post</translation>
    </message>
    <message>
        <source>SMTP Signature</source>
        <translation>SMTP-signatur</translation>
    </message>
</context>
<context>
    <name>TMailCL</name>
    <message>
        <source>No picture store is configured</source>
        <translation>Inget bildarkiv är inställt</translation>
    </message>
    <message>
        <source>The picture store&apos;s password is not stored enciphered</source>
        <translation>Bildarkivets lösenord är inte lagrat krypterat</translation>
    </message>
</context>
<context>
    <name>TFcuDLL</name>
    <message>
        <source>The fiscal control unit cannot be used. Check that its library is available and that the unit is available on the network.</source>
        <translation>Kontrollenheten kan inte användas. Kontrollera att dess bibliotek finns tillgängligt och att enheten är nåbar i nätverket.</translation>
    </message>
    <message>
        <source>The fiscal control unit has not yet answered an earlier call. Contact support.</source>
        <translation>Den fiskala kontrollenheten har ännu inte svarat på ett tidigare anrop. Kontakta support.</translation>
    </message>
    <message>
        <source>The receipt is not registered: the fiscal control unit is not active.</source>
        <translation>Kvittot är inte registrerat: kontrollenheten är inte aktiv.</translation>
    </message>
    <message>
        <source>The fiscal control unit did not answer within %1 seconds.</source>
        <translation>Den fiskala kontrollenheten svarade inte inom %1 sekunder.</translation>
    </message>
</context>
<context>
    <name>TFcuHostLibrary</name>
    <message>
        <source>The helper program of the fiscal control unit %1 cannot be started: %2</source>
        <translation>Den fiskala kontrollenhetens hjälpprogram %1 kan inte startas: %2</translation>
    </message>
    <message>
        <source>The fiscal control unit's library %1 could not be loaded: %2</source>
        <translation>Den fiskala kontrollenhetens bibliotek %1 kunde inte läsas in: %2</translation>
    </message>
    <message>
        <source>The fiscal control unit's library did not answer within %1 seconds and was stopped; the registration is refused.</source>
        <translation>Den fiskala kontrollenhetens bibliotek svarade inte inom %1 sekunder och stoppades; registreringen avvisas.</translation>
    </message>
    <message>
        <source>The fiscal control unit's library gave an answer that cannot be read; the registration is refused.</source>
        <translation>Den fiskala kontrollenhetens bibliotek gav ett svar som inte kan läsas; registreringen avvisas.</translation>
    </message>
    <message>
        <source>The fiscal control unit's library ended unexpectedly; the registration is refused.</source>
        <translation>Den fiskala kontrollenhetens bibliotek avslutades oväntat; registreringen avvisas.</translation>
    </message>
</context>
<context>
    <name>TFcuSharedLibrary</name>
    <message>
        <source>The fiscal unit library %1 is refused: %2</source>
        <translation>Den fiskala enhetens bibliotek %1 avvisas: %2</translation>
    </message>
</context>
<context>
    <name>TFolioItem</name>
    <message>
        <source>Folio: %1</source>
        <translation>Folio: %1</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referens: %1</translation>
    </message>
</context>
<context>
    <name>TFolioMX</name>
    <message>
        <source>(Limited access)</source>
        <translation>(Begränsad åtkomst)</translation>
    </message>
    <message>
        <source>(Read only)</source>
        <translation>(Skrivskyddad)</translation>
    </message>
    <message>
        <source>(Recovered)</source>
        <translation>(Återställd)</translation>
    </message>
    <message>
        <source>Invoice (Folio : %1)</source>
        <translation>Faktura (Folio : %1)</translation>
    </message>
    <message>
        <source>Invoice (Folio: %1  Bill: %2)</source>
        <translation>Faktura (Folio: %1  Nota: %2)</translation>
    </message>
    <message>
        <source>Ref : %1/%2</source>
        <translation>Ref : %1/%2</translation>
    </message>
    <message>
        <source>Room : %1</source>
        <translation>Rum : %1</translation>
    </message>
    <message>
        <source>Sales (Folio : %1)</source>
        <translation>Försäljning (Folio : %1)</translation>
    </message>
    <message>
        <source>Table: %1; %2; %3 (Tbl/Chair-Type/Name;Ref;Folio)</source>
        <translation>Bord: %1; %2; %3 (Bord/Stol-Typ/Namn;Ref;Folio)</translation>
    </message>
    <message>
        <source>to folio</source>
        <translation>till folio</translation>
    </message>
    <message>
        <source>A gift certificate is sold as one piece a line.</source>
        <translation>Ett presentkort säljs som en styck per rad.</translation>
    </message>
</context>
<context>
    <name>TFolioXX</name>
    <message>
        <source>Function have not performed. Unknown reason.</source>
        <translation>Funktionen har inte utförts. Okänd orsak.</translation>
    </message>
    <message>
        <source>Type a companyform (CF).</source>
        <translation>Ange en bolagsform (CF).</translation>
    </message>
    <message>
        <source>The Hotel and Customer EAN Number must contain %s numeric characters.</source>
        <translation>Hotellets och kundens EAN-nummer måste innehålla %s siffror.</translation>
    </message>
    <message>
        <source>The Hotel and Customer EAN Number must contain from %d to %d numeric characters. If Customer EAN invalid Org No is used, which is also empty now</source>
        <translation>Hotellets och kundens EAN-nummer måste innehålla från %d till %d siffror. Är kundens EAN ogiltigt används organisationsnumret, som också är tomt nu</translation>
    </message>
    <message>
        <source>The Email is empty</source>
        <translation>E-postadressen är tom</translation>
    </message>
    <message>
        <source>Customer (Address) update not allowed by already written bill.<byte value="xd"/>Cancel bill to update address info.</source>
        <translation>Kunden (adressen) kan inte uppdateras eftersom notan redan är skriven.<byte value="xd"/>Makulera notan för att uppdatera adressen.</translation>
    </message>
    <message>
        <source>Type a lastname.</source>
        <translation>Ange ett efternamn.</translation>
    </message>
    <message>
        <source>Payment on Customer.Address definition is missing.</source>
        <translation>Betalning på kundens adress är inte definierad.</translation>
    </message>
    <message>
        <source>The customer does not exist.</source>
        <translation>Kunden finns inte.</translation>
    </message>
    <message>
        <source>The receipt containing credit card transactions can not be cancelled.</source>
        <translation>Notan med korttransaktioner kan inte makuleras.</translation>
    </message>
    <message>
        <source>The receipt can only be cancelled at the same day as printed.</source>
        <translation>Notan kan bara makuleras samma dag som den skrevs ut.</translation>
    </message>
    <message>
        <source>Related Invoice found. Action not allowed.</source>
        <translation>Kopplad faktura hittades. Åtgärden är inte tillåten.</translation>
    </message>
    <message>
        <source>Missing &quot;Bank Creditor number&quot; (Hotelsetup/Basic/Name &amp; Address) needed for creation of &quot;ledger invoice identifikation (FI)&quot; number!<byte value="xd"/>Please contact your administrator within normal working hours.</source>
        <translation>Saknar "kreditornummer i banken" (Hotellinställningar/Grund/Namn och adress), som behövs för "fakturaidentifikation (FI)"!<byte value="xd"/>Kontakta din administratör under normal arbetstid.</translation>
    </message>
    <message>
        <source>Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)</source>
        <translation>Balans- och momskonton totalt = %f skiljer sig från resultatkonton totalt = %f (Folio=%d, Nota=%d)</translation>
    </message>
    <message>
        <source>Action not possible while receipt write is ongoing. Proceed by: Wait to finish, Approve or Cancel receipt. Reopen Folio. Restart Vendrix</source>
        <translation>Åtgärden är inte möjlig medan notan skrivs. Fortsätt genom att: vänta, godkänna eller makulera notan. Öppna folion igen. Starta om Vendrix</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Aktuell användare har begränsad behörighet till den valda funktionen</translation>
    </message>
    <message>
        <source>Debit card not allowed. Only credit posts possible</source>
        <translation>Debetkort är inte tillåtet. Endast kreditposteringar är möjliga</translation>
    </message>
    <message>
        <source>Unable to complete. Reason: there are still some charged open credit card transactions.<byte value="xd"/>Cancel or print of the bill on this reference needed before you can proceed.</source>
        <translation>Kan inte slutföras. Orsak: det finns fortfarande öppna, debiterade korttransaktioner.<byte value="xd"/>Makulera eller skriv ut notan på denna referens innan du kan fortsätta.</translation>
    </message>
    <message>
        <source>No Card to Cancel!<byte value="xd"/>(No transactions or all transactions are closed)</source>
        <translation>Inget kort att makulera!<byte value="xd"/>(Inga transaktioner, eller alla transaktioner är stängda)</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Det finns fortfarande öppna korttransaktioner.<byte value="xd"/>Försäljningsfolion kan inte stängas förrän alla kort är makulerade eller avräknade!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Kan inte skapa folio. Möjlig orsak: bokningen (adressen) är låst!</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Det är inte tillåtet att skapa en ny faktura på den valda kundtypen!</translation>
    </message>
    <message>
        <source>FCU not ready/attached. Fiscal payment require FCU to be available/present.</source>
        <translation>Kontrollenheten är inte klar/ansluten. Fiskal betalning kräver att kontrollenheten är tillgänglig.</translation>
    </message>
    <message>
        <source>The fiscal printer is locked by another user.</source>
        <translation>Den fiskala skrivaren är låst av en annan användare.</translation>
    </message>
    <message>
        <source>The fiscal printer is locked on terminal &apos;%s&apos; by program &apos;%s&apos;.<byte value="xd"/><byte value="xd"/>(spid %s; hpid %s)<byte value="xd"/>The printer is not avialible at the moment, please try later again.</source>
        <translation>Den fiskala skrivaren är låst på terminal '%s' av programmet '%s'.<byte value="xd"/><byte value="xd"/>(spid %s; hpid %s)<byte value="xd"/>Skrivaren är inte tillgänglig just nu, försök igen senare.</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Avbryt för att slutföra den fiskala betalningen genom att balansera folion och skriva notan.<byte value="xd"/>Fortsätter du att stänga tas den ofullständiga fiskala betalningen och alla efterföljande transaktioner bort.</translation>
    </message>
    <message>
        <source>Creating Fiscal Printer document aborted. Maximum of 40 lines of ware transactions exceeded.</source>
        <translation>Skapandet av dokument till fiskal skrivare avbröts. Högst 40 varurader har överskridits.</translation>
    </message>
    <message>
        <source>Cash Drawer is Open or Unavailable. Please close or connect Drawer and retry your last action.</source>
        <translation>Kassalådan är öppen eller otillgänglig. Stäng eller anslut lådan och försök med din senaste åtgärd igen.</translation>
    </message>
    <message>
        <source>Fiscal printer allows one copy only and it is already registrated printed.</source>
        <translation>Den fiskala skrivaren tillåter bara en kopia, och den är redan registrerad som utskriven.</translation>
    </message>
    <message>
        <source>Reprint on receipts containing fiscal payments not allowed</source>
        <translation>Omutskrift av notor med fiskala betalningar är inte tillåten</translation>
    </message>
    <message>
        <source>New Transactions on closed folios not possible.</source>
        <translation>Nya transaktioner på stängda folior är inte möjliga.</translation>
    </message>
    <message>
        <source>Action not allowed while folio is read only</source>
        <translation>Åtgärden är inte tillåten medan folion är skrivskyddad</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Systemet är inställt på att inte tillåta den valda kundtypen.</translation>
    </message>
    <message>
        <source>Not allowed during separate bookeeping and folio instance hotel differs from login hotel.</source>
        <translation>Inte tillåtet vid separat bokföring när folions hotell skiljer sig från inloggningshotellet.</translation>
    </message>
    <message>
        <source>The user is required to login to perform the action.</source>
        <translation>Användaren måste logga in för att utföra åtgärden.</translation>
    </message>
    <message>
        <source>Kitchen printer required.</source>
        <translation>Köksskrivare krävs.</translation>
    </message>
    <message>
        <source>Kitchen printer handler is undefined.</source>
        <translation>Köksskrivarens hantering är inte definierad.</translation>
    </message>
    <message>
        <source>The source folio/reservation belongs to hotel &apos;%s&apos;.<byte value="xd"/>The destination folio/reservation belongs to hotel &apos;%s&apos;.<byte value="xd"/>You are logged on hotel &apos;%s&apos;.<byte value="xd"/><byte value="xd"/>Please log on the folio/reservation hotel to perform the action.<byte value="xd"/>(Move between hotels is not allowed if bookkeeping per hotel is enabled)<byte value="xd"/>(Soft yellow background color indicate that the area is read only).</source>
        <translation>Källfolion/-bokningen tillhör hotellet '%s'.<byte value="xd"/>Målfolion/-bokningen tillhör hotellet '%s'.<byte value="xd"/>Du är inloggad på hotellet '%s'.<byte value="xd"/><byte value="xd"/>Logga in på folions/bokningens hotell för att utföra åtgärden.<byte value="xd"/>(Flytt mellan hotell är inte tillåten när bokföring sker per hotell)<byte value="xd"/>(En ljusgul bakgrund visar att området är skrivskyddat).</translation>
    </message>
    <message>
        <source>Moving Ledger or Voucher transactions to a non Customer related folio is not allowed.<byte value="xd"/>The operation is aborted</source>
        <translation>Det är inte tillåtet att flytta reskontra- eller voucherposteringar till en folio utan kund.<byte value="xd"/>Åtgärden avbröts</translation>
    </message>
    <message>
        <source>This is a dayroom. No charging has been done.<byte value="xd"/>Do you wish to do this now?</source>
        <translation>Detta är ett dagrum. Ingen debitering har gjorts.<byte value="xd"/>Vill du göra det nu?</translation>
    </message>
    <message>
        <source>Payment not granted</source>
        <translation>Betalningen godkändes inte</translation>
    </message>
    <message>
        <source>Cause CreditCardFee ware in Fees Waregroup is missing the creditcard fee will not be posted.<byte value="xd"/>Please setup the Fees waregroup in management or remove the fee amount from creditcard to remove this warning.</source>
        <translation>Eftersom varan för kortavgift saknas i varugruppen Avgifter bokförs inte kortavgiften.<byte value="xd"/>Ställ in varugruppen Avgifter i administrationen, eller ta bort avgiften från kortet för att ta bort denna varning.</translation>
    </message>
    <message>
        <source>Payment by credit card type not found. Credit card client auto deactivated by the system.</source>
        <translation>Betalning med korttypen hittades inte. Systemet har automatiskt inaktiverat kortklienten.</translation>
    </message>
    <message>
        <source>Debit credit card is restricted!<byte value="xd"/>(optional rule in HotelSetup)</source>
        <translation>Debetkort är begränsat!<byte value="xd"/>(valfri regel i hotellinställningarna)</translation>
    </message>
    <message>
        <source>Unable to Charge Credit Card.</source>
        <translation>Kan inte debitera kortet.</translation>
    </message>
    <message>
        <source>Unable to Checkout Card.</source>
        <translation>Kan inte avräkna kortet.</translation>
    </message>
    <message>
        <source>Credit limit reached.</source>
        <translation>Kreditgränsen är nådd.</translation>
    </message>
    <message>
        <source>Payment denied by setup</source>
        <translation>Betalningen nekades av inställningarna</translation>
    </message>
    <message>
        <source>Folio balance is greater than used payment.</source>
        <translation>Folions saldo är större än den använda betalningen.</translation>
    </message>
    <message>
        <source>Payment not allowed caused by &quot;Force customer on Invoice option&quot;</source>
        <translation>Betalning inte tillåten på grund av "Tvinga kund på faktura"</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>Old ledger balance discovered. To proceed, remove ledger payments made before today.</source>
        <translation>Gammalt reskontrasaldo hittades. Ta bort reskontrabetalningar från före idag för att fortsätta.</translation>
    </message>
    <message>
        <source>Ledger payment required.</source>
        <translation>Reskontrabetalning krävs.</translation>
    </message>
    <message>
        <source>Payment not allowed caused by &quot;Force Customer.DebtorAccount option&quot;</source>
        <translation>Betalning inte tillåten på grund av "Tvinga kundens reskontrakonto"</translation>
    </message>
    <message>
        <source>Action is not possible while charge payment is ongoing. Please wait on payment to finish.</source>
        <translation>Åtgärden är inte möjlig medan en betalning pågår. Vänta tills betalningen är klar.</translation>
    </message>
    <message>
        <source>Deposit is not allowed on a %s reservation</source>
        <translation>Deposition är inte tillåten på en %s bokning</translation>
    </message>
    <message>
        <source>A linked guest reservation could not be found.</source>
        <translation>En kopplad gästbokning hittades inte.</translation>
    </message>
    <message>
        <source>Item not found in reservation departure collection</source>
        <translation>Posten finns inte bland bokningens avresor</translation>
    </message>
    <message>
        <source>Subreservations need to be checked out first.</source>
        <translation>Underbokningar måste checkas ut först.</translation>
    </message>
    <message>
        <source>Unable to checkout the reservation.<byte value="xd"/>Please remove the remaining table reservations (cancel table reservations if not needed).</source>
        <translation>Kan inte checka ut bokningen.<byte value="xd"/>Ta bort de återstående bordsbokningarna (avboka bordsbokningar som inte behövs).</translation>
    </message>
    <message>
        <source>Transaction accounts on folio %d are not in balance.</source>
        <translation>Transaktionskontona på folio %d är inte i balans.</translation>
    </message>
    <message>
        <source>You cannot Checkout. All folios need to be in balance.</source>
        <translation>Du kan inte checka ut. Alla folior måste vara i balans.</translation>
    </message>
    <message>
        <source>EInvoice totals not in balance. Possible cause: receipt layout. Contact your System Administrator</source>
        <translation>E-fakturans totaler är inte i balans. Möjlig orsak: notans layout. Kontakta din systemadministratör</translation>
    </message>
    <message>
        <source>The folio is closed and contains unprinted transactions. The folio need to be settled.<byte value="xd"/>Do you wish to print the bill now?</source>
        <translation>Folion är stängd och innehåller ej utskrivna transaktioner. Folion måste avräknas.<byte value="xd"/>Vill du skriva ut notan nu?</translation>
    </message>
    <message>
        <source>You can not perform the action because there are still unprinted transactions on the %s.</source>
        <translation>Du kan inte utföra åtgärden eftersom det fortfarande finns ej utskrivna transaktioner på %s.</translation>
    </message>
    <message>
        <source>Action cancelled because unprinted transactions are discovered.<byte value="xd"/>(Zero price transactions can by enabling a basic setting be ignored)<byte value="xd"/>(Invoice printed required on OutOfHouse, NoShow and Cancelled reservations)</source>
        <translation>Åtgärden avbröts eftersom ej utskrivna transaktioner upptäcktes.<byte value="xd"/>(Transaktioner med nollpris kan ignoreras genom att slå på en grundinställning)<byte value="xd"/>(Utskriven faktura krävs på utcheckade, uteblivna och avbokade bokningar)</translation>
    </message>
    <message>
        <source>Selection consisting of items from several views or none, is invalid.</source>
        <translation>Ett urval med poster från flera vyer eller inga är ogiltigt.</translation>
    </message>
    <message>
        <source>Unable to create transaction in database</source>
        <translation>Kan inte skapa transaktionen i databasen</translation>
    </message>
    <message>
        <source>Unable to create transaction. Validation not passed</source>
        <translation>Kan inte skapa transaktionen. Valideringen godkändes inte</translation>
    </message>
    <message>
        <source>Consumption not charged since %s. Proceed with checkout?</source>
        <translation>Förbrukning inte debiterad sedan %s. Fortsätta med utcheckning?</translation>
    </message>
    <message>
        <source>Recieved Deposit transaction changes require the reservation to be inhouse or outofhouse</source>
        <translation>Ändringar av mottagen deposition kräver att bokningen är incheckad eller utcheckad</translation>
    </message>
    <message>
        <source>Attention person is required by eInvoice</source>
        <translation>E-faktura kräver en kontaktperson</translation>
    </message>
    <message>
        <source>Invoice Number (identifier) is required by eInvoice</source>
        <translation>E-faktura kräver ett fakturanummer (identifierare)</translation>
    </message>
    <message>
        <source>Either Hotel.KID or Customer.Debitor No. are required by E-Invoice</source>
        <translation>E-faktura kräver antingen hotellets KID eller kundens reskontranummer</translation>
    </message>
    <message>
        <source>Hotel Bank Account is required by E-Invoice. Flag A and B in SalesChannel/Hotel is used for the purpose.</source>
        <translation>E-faktura kräver hotellets bankkonto. Flagga A och B i försäljningskanal/hotell används för ändamålet.</translation>
    </message>
    <message>
        <source>Error Global Gift Certificate</source>
        <translation>Fel i globalt presentkort</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>Kan inte utföra den begärda åtgärden. Kontakta din systemadministratör (se loggen för detaljer)</translation>
    </message>
    <message>
        <source>Payment not accessible from current department. Login to an department with access rigts to (counter)post payment (setup in Managment.Ware.CD field).</source>
        <translation>Betalningen är inte tillgänglig från aktuell avdelning. Logga in på en avdelning med behörighet att (mot)postera betalningen (ställs in i administrationens vara, fältet CD).</translation>
    </message>
    <message>
        <source>Action is not possible while listed required sideorders are ongoing (%s)</source>
        <translation>Åtgärden är inte möjlig medan de listade obligatoriska tillvalen pågår (%s)</translation>
    </message>
    <message>
        <source>Unable to retrieve data</source>
        <translation>Kan inte hämta data</translation>
    </message>
    <message>
        <source>FCU is not ready/attached. Cash register deactivated, following Tax authorities requirements.</source>
        <translation>Kontrollenheten är inte klar/ansluten. Kassan är inaktiverad enligt Skatteverkets krav.</translation>
    </message>
    <message>
        <source>(Change User or Restart Vendrix to reactivate Fiscal system)</source>
        <translation>(Byt användare eller starta om Vendrix för att återaktivera det fiskala systemet)</translation>
    </message>
    <message>
        <source>Payment not granted by loyalty founds<byte value="xd"/>(Folio=%d;Card=%s;Email=%s;AmountIn=%m;ACredit=%m)<byte value="xd"/>(RCode=%d;RText=%s)<byte value="xd"/></source>
        <translation>Betalningen godkändes inte av bonusmedel<byte value="xd"/>(Folio=%d;Kort=%s;E-post=%s;Belopp=%m;Kredit=%m)<byte value="xd"/>(RKod=%d;RText=%s)<byte value="xd"/></translation>
    </message>
    <message>
        <source>The fiscal printer job result is missing. The bill is considered not written(call failed: %s)</source>
        <translation>Resultatet av den fiskala skrivarens jobb saknas. Notan anses inte skriven (anropet misslyckades: %s)</translation>
    </message>
    <message>
        <source>Fiscal file name information not availible</source>
        <translation>Information om det fiskala filnamnet är inte tillgänglig</translation>
    </message>
    <message>
        <source>folio</source>
        <translation>folion</translation>
    </message>
    <message>
        <source>reservation</source>
        <translation>bokningen</translation>
    </message>
    <message>
        <source>Recieved deposit have to be reversed (refund not supported)</source>
        <translation>Mottagen deposition måste återföras (återbetalning stöds inte)</translation>
    </message>
    <message>
        <source>%s to ref. %s, %s</source>
        <translation>%s till ref. %s, %s</translation>
    </message>
    <message>
        <source>%s to room %d, %s</source>
        <translation>%s till rum %d, %s</translation>
    </message>
    <message>
        <source>Folios not paid and billed: %s</source>
        <translation>Folior som inte är betalda och fakturerade: %s</translation>
    </message>
    <message>
        <source>The fiscal one-copy rule refuses it: a bill with a fiscal payment may be printed once more only as its one copy (Bill Copy), never reprinted.</source>
        <translation>Den fiskala regeln om en kopia avvisar det: en nota med en fiskal betalning får bara skrivas ut en gång till som sin enda kopia (Notakopia), aldrig skrivas ut på nytt.</translation>
    </message>
</context>
<context>
    <name>TFolioFX</name>
    <message>
        <source>Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)</source>
        <translation>Balans- och momskonton totalt = %f skiljer sig från resultatkonton totalt=%f (Folio=%d, Kvitto=%d)</translation>
    </message>
</context>
<context>
    <name>TFolioKL</name>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnamn</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppen</translation>
    </message>
    <message>
        <source>Refer.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Gst</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Rm</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Cust.</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Postnr</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Stol</translation>
    </message>
    <message>
        <source>Arrival Date</source>
        <translation>Ankomstdatum</translation>
    </message>
    <message>
        <source>Departure Date</source>
        <translation>Avresedatum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Owner House No</source>
        <translation>Ägarhus nr</translation>
    </message>
    <message>
        <source>Cpr. No</source>
        <translation>Personnr</translation>
    </message>
    <message>
        <source>Debtor No</source>
        <translation>Kundnr</translation>
    </message>
    <message>
        <source>EAN No</source>
        <translation>EAN-nr</translation>
    </message>
    <message>
        <source>Debtor Acc.</source>
        <translation>Kundkonto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>AltRes</source>
        <translation>Alt. bokn.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioCX</name>
    <message>
        <source>Skipped (%s): Restricted access for checkout of owner house items.</source>
        <translation>Överhoppad (%s): Begränsad behörighet för utcheckning av ägarhusposter.</translation>
    </message>
    <message>
        <source>Skipped (%s): Restricted access for checkout of ordinary items.</source>
        <translation>Överhoppad (%s): Begränsad behörighet för utcheckning av vanliga poster.</translation>
    </message>
    <message>
        <source>Succes (%s): Checkout done.</source>
        <translation>Klart (%s): Utcheckning genomförd.</translation>
    </message>
    <message>
        <source>Skipped (%s): </source>
        <translation>Överhoppad (%s): </translation>
    </message>
    <message>
        <source>Unable to checkout (%s).</source>
        <translation>Kan inte checka ut (%s).</translation>
    </message>
    <message>
        <source>Ref. No: %s. Please note that the Namelist is not created.<byte value="xd"/>
You have to create the namelist before precharge!</source>
        <translation>Ref. nr: %s. Observera att namnlistan inte är skapad.<byte value="xd"/>
Du måste skapa namnlistan före förhandsdebitering!</translation>
    </message>
    <message>
        <source>Please confirm the cancellation.</source>
        <translation>Bekräfta annulleringen.</translation>
    </message>
    <message>
        <source>You are about to Cancel Bill. How do you wish to proceed?</source>
        <translation>Du håller på att annullera notan. Hur vill du fortsätta?</translation>
    </message>
    <message>
        <source>Yes - Create Credit Nota with same payment mean. (Some payment means are not supported like Transfer, Deposit, GiftCertificate &amp; Fiscal payments)</source>
        <translation>Ja - Skapa kreditnota med samma betalningsmedel. (Vissa betalningsmedel stöds inte, som överföring, deposition, presentkort och fiskala betalningar)</translation>
    </message>
    <message>
        <source>No - Creates counter posts only. User able to modify content.</source>
        <translation>Nej - Skapar endast motposteringar. Användaren kan ändra innehållet.</translation>
    </message>
    <message>
        <source>Cancel - Cancels the action.</source>
        <translation>Avbryt - Avbryter åtgärden.</translation>
    </message>
    <message>
        <source>Ignore - Cancel Today printed Bill.</source>
        <translation>Ignorera - Annullera dagens utskrivna nota.</translation>
    </message>
    <message>
        <source>The bill was not cancelled.</source>
        <translation>Notan annullerades inte.</translation>
    </message>
    <message>
        <source>Charge is not possible. Select a room folio to charge the room expense.</source>
        <translation>Debitering är inte möjlig. Välj en rumsfolio för att debitera rumskostnaden.</translation>
    </message>
    <message>
        <source>Access to reservation is restricted!<byte value="xd"/><byte value="xd"/>Either is reservation not yet saved or access is deliberately denied.</source>
        <translation>Åtkomst till bokningen är begränsad!<byte value="xd"/><byte value="xd"/>Antingen är bokningen inte sparad ännu, eller så nekas åtkomst avsiktligt.</translation>
    </message>
    <message>
        <source>Access to reservation (Ref: %s) is restricted!<byte value="xd"/><byte value="xd"/>Either is reservation not yet saved or access is deliberately denied.</source>
        <translation>Åtkomst till bokningen (Ref: %s) är begränsad!<byte value="xd"/><byte value="xd"/>Antingen är bokningen inte sparad ännu, eller så nekas åtkomst avsiktligt.</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Det är inte tillåtet att skapa en ny faktura på den valda kundtypen!</translation>
    </message>
    <message>
        <source>Invalid reservation signature (Ref: %s)<byte value="xd"/><byte value="xd"/>No ressources (neither rooms, halls nor tables). Booking issue!</source>
        <translation>Ogiltig bokningssignatur (Ref: %s)<byte value="xd"/><byte value="xd"/>Inga resurser (varken rum, salar eller bord). Bokningsproblem!</translation>
    </message>
    <message>
        <source>Orvanta have encountered a lock.</source>
        <translation>Orvanta har stött på ett lås.</translation>
    </message>
    <message>
        <source>Could not check whether another user has the folio open: the database did not answer. The folio is opened read only.</source>
        <translation>Det gick inte att kontrollera om en annan användare har folion öppen: databasen svarade inte. Folion öppnas skrivskyddad.</translation>
    </message>
    <message>
        <source>Please cofirm Refund?<byte value="xd"/>Yes - Do refund using online payment module and create counter post in Orvanta<byte value="xd"/>No - Delete selected payment transaction in Orvanta only<byte value="xd"/>Cancel - cancel both parts of action.</source>
        <translation>Bekräfta återbetalning?<byte value="xd"/>Ja - Återbetala via onlinebetalningsmodulen och skapa en motpostering i Orvanta<byte value="xd"/>Nej - Ta bara bort den valda betalningstransaktionen i Orvanta<byte value="xd"/>Avbryt - avbryt båda delarna av åtgärden.</translation>
    </message>
    <message>
        <source>Searched receipt have been cancelled. Related folio found.<byte value="xd"/>For more information on subject, please search using the bill report.</source>
        <translation>Det sökta kvittot har makulerats. Tillhörande folio hittades.<byte value="xd"/>Sök i notarapporten för mer information.</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Systemet är inställt på att inte tillåta den valda kundtypen.</translation>
    </message>
    <message>
        <source>To open this folio type require project defined!</source>
        <translation>För att öppna denna foliotyp måste ett projekt anges!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Kan inte skapa folio. Möjlig orsak: bokningen (adressen) är låst!</translation>
    </message>
    <message>
        <source>Unable to retrieve data</source>
        <translation>Kan inte hämta data</translation>
    </message>
    <message>
        <source>N-Tree interface message: %s (%d)</source>
        <translation>Meddelande från N-Tree-gränssnittet: %s (%d)</translation>
    </message>
    <message>
        <source>TFolioCX.SellTicket N-Tree interface message:<byte value="xd"/>%s</source>
        <translation>TFolioCX.SellTicket meddelande från N-Tree-gränssnittet:<byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Cancel Card %s Response: %s (%d)<byte value="xd"/></source>
        <translation>Avbryt kort %s svar: %s (%d)<byte value="xd"/></translation>
    </message>
    <message>
        <source>N-Tree interface Cancel Card incomplete list: <byte value="xd"/></source>
        <translation>N-Tree-gränssnittet: kortannullering ofullständig, lista: <byte value="xd"/></translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>The template &apos;%s&apos; for hotel &apos;%s&apos; not found.<byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Utskriften avbröts.<byte value="xd"/><byte value="xd"/>Mallen &apos;%s&apos; för hotell &apos;%s&apos; hittades inte.<byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>The template &apos;%s&apos; or printer &apos;%s&apos; for document &apos;%s&apos; setup not found.<byte value="xd"/><byte value="xd"/>Proceed by selecting printer or <byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Inställningen för mallen &apos;%s&apos; eller skrivaren &apos;%s&apos; för dokumentet &apos;%s&apos; hittades inte.<byte value="xd"/><byte value="xd"/>Fortsätt genom att välja en skrivare eller <byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>The windows printer &apos;%s&apos; for document &apos;%s&apos; is not available.<byte value="xd"/>Printer might be not installed correctly.<byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Utskriften avbröts.<byte value="xd"/><byte value="xd"/>Windows-skrivaren &apos;%s&apos; för dokumentet &apos;%s&apos; är inte tillgänglig.<byte value="xd"/>Skrivaren är kanske inte korrekt installerad.<byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; direct printing is not setup in Orvanta. Proceed by selecting printer or <byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Direktutskrift av dokumentet &apos;%s&apos; är inte inställd i Orvanta. Fortsätt genom att välja en skrivare eller <byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Online payments are not available</source>
        <translation>Onlinebetalningar är inte tillgängliga</translation>
    </message>
    <message>
        <source>to room</source>
        <translation>till rum</translation>
    </message>
    <message>
        <source>owner folio</source>
        <translation>ägarfolio</translation>
    </message>
    <message>
        <source>to ref.</source>
        <translation>till ref.</translation>
    </message>
    <message>
        <source>Add bonuscard to the customer?</source>
        <translation>Lägg till bonuskortet på kunden?</translation>
    </message>
    <message>
        <source>Your requested amount %g. Available amount for refund: %g. Total refunded amount: %g.<byte value="xd"/>%s</source>
        <translation>Begärt belopp %g. Tillgängligt belopp för återbetalning: %g. Totalt återbetalt belopp: %g.<byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Captured availible amount %f</source>
        <translation>Draget tillgängligt belopp %f</translation>
    </message>
    <message>
        <source>Capture failed<byte value="xd"/>(%s - %s)</source>
        <translation>Dragningen misslyckades<byte value="xd"/>(%s - %s)</translation>
    </message>
    <message>
        <source>Use global gift certificate system?</source>
        <translation>Använda globalt presentkortssystem?</translation>
    </message>
    <message>
        <source>Not enough bonus points on customer.</source>
        <translation>Inte tillräckligt med bonuspoäng på kunden.</translation>
    </message>
    <message>
        <source>No bonus card registered on folio.</source>
        <translation>Inget bonuskort är registrerat på folion.</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>Det går inte att utföra den begärda åtgärden. Kontakta systemadministratören (se detaljer i loggarna)</translation>
    </message>
    <message>
        <source>Ware with barcode &apos;%s&apos; in department &apos;%s&apos; not found (Raw input barcode &apos;%s&apos;).<byte value="xd"/>Please update the ware supposed to have the barcode value on wares.advanced in management module.</source>
        <translation>Varan med streckkoden &apos;%s&apos; på avdelningen &apos;%s&apos; hittades inte (inläst streckkod &apos;%s&apos;).<byte value="xd"/>Uppdatera varan som ska ha streckkoden under wares.advanced i administrationsmodulen.</translation>
    </message>
    <message>
        <source>Room not inhouse</source>
        <translation>Rummet är inte incheckat</translation>
    </message>
    <message>
        <source>A Hall which blocks all tables is booked<byte value="xd"/>Are you sure you wish to continue?</source>
        <translation>En sal som blockerar alla bord är bokad<byte value="xd"/>Är du säker på att du vill fortsätta?</translation>
    </message>
    <message>
        <source>The Table and/or Chair is not created at %s on the hotel currently logged on.</source>
        <translation>Bordet och/eller stolen är inte skapat den %s på det hotell som är inloggat.</translation>
    </message>
    <message>
        <source>The Table and/or Chair is not created at %s</source>
        <translation>Bordet och/eller stolen är inte skapat den %s</translation>
    </message>
    <message>
        <source>Please log on to check in the table.</source>
        <translation>Logga in för att checka in bordet.</translation>
    </message>
    <message>
        <source>To open table reservations use Invoice button.</source>
        <translation>Använd knappen Faktura för att öppna bordsreservationer.</translation>
    </message>
    <message>
        <source>A new table line can not be added to reservation because of the reservation status</source>
        <translation>En ny bordsrad kan inte läggas till reservationen på grund av reservationens status</translation>
    </message>
    <message>
        <source>A new table line can not be added to reservation because the table<byte value="xd"/>is not on the same hotel as the chosen reservation</source>
        <translation>En ny bordsrad kan inte läggas till reservationen eftersom bordet<byte value="xd"/>inte finns på samma hotell som den valda reservationen</translation>
    </message>
    <message>
        <source>You are not allowed to transfer the selected amount</source>
        <translation>Du får inte överföra det valda beloppet</translation>
    </message>
    <message>
        <source>Transfer not allowed</source>
        <translation>Överföring är inte tillåten</translation>
    </message>
    <message>
        <source>You are only allowed to transfer an amount of %f</source>
        <translation>Du får endast överföra ett belopp på %f</translation>
    </message>
    <message>
        <source>No card terminal is installed here, so the card was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual card payment.</source>
        <translation>Ingen kortterminal är installerad här, så kortet debiterades inte. Debiterades det på en egen kortterminal? Ja bokför det som en manuell kortbetalning.</translation>
    </message>
    <message>
        <source>The card terminal does not charge %1: the payment is bound to no card type, so the card was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual card payment.</source>
        <translation>Kortterminalen debiterar inte %1: betalningen är inte kopplad till någon korttyp, så kortet debiterades inte. Debiterades det på en egen kortterminal? Ja bokför det som en manuell kortbetalning.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioClientHost</name>
    <message>
        <source>The folio window is not available.</source>
        <translation>Foliofönstret är inte tillgängligt.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioXX</name>
    <message>
        <source>The bill could not be written.</source>
        <translation>Notan kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Skipped (%s): Unable to create payment.</source>
        <translation>Hoppade över (%s): Det gick inte att skapa betalningen.</translation>
    </message>
    <message>
        <source>Skipped (%s): Folio not in balance.</source>
        <translation>Hoppade över (%s): Folion är inte i balans.</translation>
    </message>
    <message>
        <source>Skipped (%s): Unable to write new bill.</source>
        <translation>Hoppade över (%s): Det gick inte att skriva en ny nota.</translation>
    </message>
    <message>
        <source>Bill %1 is valid and paid, but it was not printed (%2). Print it again from the invoice list.</source>
        <translation>Nota %1 är giltig och betald, men den skrevs inte ut (%2). Skriv ut den igen från fakturalistan.</translation>
    </message>
    <message>
        <source>Reservation %s with type of %s is not setup for processing by digital service (%s)</source>
        <translation>Bokning %s av typen %s är inte inställd för behandling av den digitala tjänsten (%s)</translation>
    </message>
    <message>
        <source>Bonus card may not be registered conference bills.</source>
        <translation>Bonuskort får inte registreras på konferensnotor.</translation>
    </message>
    <message>
        <source>Do you wish to register bonus card on all folios for this reservation?</source>
        <translation>Vill du registrera bonuskortet på alla folior för denna bokning?</translation>
    </message>
    <message>
        <source>One or more folios failed to register with bonus card system.<byte value="xd"/>Please register the bonus card manually on the folio(s).</source>
        <translation>En eller flera folior kunde inte registreras i bonuskortsystemet.<byte value="xd"/>Registrera bonuskortet manuellt på folion/foliorna.</translation>
    </message>
    <message>
        <source>A Bonus card allready exist on this folio.</source>
        <translation>Det finns redan ett bonuskort på denna folio.</translation>
    </message>
    <message>
        <source>Bonus card is not assigned to customer.</source>
        <translation>Bonuskortet är inte kopplat till någon kund.</translation>
    </message>
    <message>
        <source>Total Bonus Points: %0:.2f</source>
        <translation>Totalt antal bonuspoäng: %0:.2f</translation>
    </message>
    <message>
        <source>Failed to get bonus point balance</source>
        <translation>Det gick inte att hämta bonuspoängsaldot</translation>
    </message>
    <message>
        <source>Cannot remove BonusCard when folio has status Out of house/Cancelled/NoShow</source>
        <translation>Bonuskortet kan inte tas bort när folion har status Utcheckad/Avbokad/Uteblev</translation>
    </message>
    <message>
        <source>Please confirm that you wish to remove the card from this folio</source>
        <translation>Bekräfta att du vill ta bort kortet från denna folio</translation>
    </message>
    <message>
        <source>Do you wish to remove bonus card from all folios for this reservation?</source>
        <translation>Vill du ta bort bonuskortet från alla folior för denna bokning?</translation>
    </message>
    <message>
        <source>Failed to remove bonus card!</source>
        <translation>Det gick inte att ta bort bonuskortet!</translation>
    </message>
    <message>
        <source>You already have the Reservation open elsewhere and you are %s!</source>
        <translation>Du har redan bokningen öppen på ett annat ställe och du är %s!</translation>
    </message>
    <message>
        <source>The Reservation is locked by user &apos;%s&apos; who is %s!</source>
        <translation>Bokningen är låst av användaren &apos;%s&apos;, som är %s!</translation>
    </message>
    <message>
        <source>The Reservation is locked by another user (%d).</source>
        <translation>Bokningen är låst av en annan användare (%d).</translation>
    </message>
    <message>
        <source>Unhandled error occured when trying to lock reservation! Try again in a few moments.</source>
        <translation>Ett oväntat fel uppstod när bokningen skulle låsas! Försök igen om en liten stund.</translation>
    </message>
    <message>
        <source>(Reservation and address information is read only and can not be changed on a locked reservation)</source>
        <translation>(Boknings- och adressuppgifter är skrivskyddade och kan inte ändras på en låst bokning)</translation>
    </message>
    <message>
        <source>  Reception note:</source>
        <translation>  Receptionsanteckning:</translation>
    </message>
    <message>
        <source>  Folio note: (This may be shown on the bill)</source>
        <translation>  Folioanteckning: (Kan visas på notan)</translation>
    </message>
    <message>
        <source>The reception note was changed elsewhere while it was shown. Your changes were not saved; open the folio again to see the new note.</source>
        <translation>Receptionsanteckningen ändrades på ett annat ställe medan den visades. Dina ändringar sparades inte; öppna folion igen för att se den nya anteckningen.</translation>
    </message>
    <message>
        <source>Bill %1 is valid and paid, but gift certificate %2 was not printed on printer %3 (%4). The certificate is issued and can be redeemed by its number.</source>
        <translation>Nota %1 är giltig och betald, men presentkort %2 skrevs inte ut på skrivare %3 (%4). Presentkortet är utfärdat och kan lösas in med sitt nummer.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormChange</name>
    <message>
        <source>Change</source>
        <translation>Växel</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Mottaget</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormChildBase</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Radera</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Infoga post</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>Sp&amp;ara/stäng</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>You have limited access to this data.</source>
        <translation>Du har begränsad åtkomst till dessa uppgifter.</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Spara/stäng</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Spara ändringar innan du stänger?</translation>
    </message>
    <message>
        <source>Do you wish to save data before closing?</source>
        <translation>Vill du spara uppgifterna innan du stänger?</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormExchangeConverter</name>
    <message>
        <source>Exchange Converter</source>
        <translation>Valutaomräknare</translation>
    </message>
    <message>
        <source>Click for Popup Menu</source>
        <translation>Klicka för snabbmeny</translation>
    </message>
    <message>
        <source>Alt+Down Arrow for dropdown</source>
        <translation>Alt+nedpil för listruta</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Belopp</translation>
    </message>
    <message>
        <source> From </source>
        <translation> Från </translation>
    </message>
    <message>
        <source> To</source>
        <translation> Till</translation>
    </message>
    <message>
        <source> Result</source>
        <translation> Resultat</translation>
    </message>
    <message>
        <source>&amp;Exchange</source>
        <translation>&amp;Växling</translation>
    </message>
    <message>
        <source>&amp;Settlement</source>
        <translation>&amp;Avräkning</translation>
    </message>
    <message>
        <source>&amp;Product</source>
        <translation>&amp;Produkt</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Resultat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Default Countries</source>
        <translation>Standardländer</translation>
    </message>
    <message>
        <source>Swap Countries</source>
        <translation>Byt länder</translation>
    </message>
    <message>
        <source>Oanda Converter</source>
        <translation>Oanda-omräknare</translation>
    </message>
    <message>
        <source>Valutakurser DK</source>
        <translation>Valutakurser DK</translation>
    </message>
    <message>
        <source>FX Top Converter</source>
        <translation>FX Top-omräknare</translation>
    </message>
    <message>
        <source>Search by ISO code</source>
        <translation>Sök på ISO-kod</translation>
    </message>
    <message>
        <source>Search by country</source>
        <translation>Sök på land</translation>
    </message>
    <message>
        <source>Save To currency</source>
        <translation>Spara till-valuta</translation>
    </message>
    <message>
        <source>Exchange rate is zero for </source>
        <translation>Växelkursen är noll för </translation>
    </message>
</context>
<context>
    <name>vendrix::TFormGuiOptionsVendrix</name>
    <message>
        <source>Vendrix Gui Options</source>
        <translation>Vendrix skärminställningar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Toppfält</translation>
    </message>
    <message>
        <source>Side bars</source>
        <translation>Sidofält</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Button bars</source>
        <translation>Knappfält</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kvitto</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaktion</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>  Ware &amp; Payment button height</source>
        <translation>  Höjd på vara- och betalningsknappar</translation>
    </message>
    <message>
        <source>   Ware grid button width</source>
        <translation>   Bredd på varuknappar</translation>
    </message>
    <message>
        <source>Terminal options</source>
        <translation>Terminalinställningar</translation>
    </message>
    <message>
        <source>Device is tablet</source>
        <translation>Enheten är en surfplatta</translation>
    </message>
    <message>
        <source>Show payments</source>
        <translation>Visa betalningar</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Visa kalender</translation>
    </message>
    <message>
        <source>Font options (from Staff)</source>
        <translation>Teckensnitt (från personal)</translation>
    </message>
    <message>
        <source>Edit Font</source>
        <translation>Redigera teckensnitt</translation>
    </message>
    <message>
        <source>Vendrix buttons</source>
        <translation>Vendrix-knappar</translation>
    </message>
    <message>
        <source>Payment &amp; ware btn</source>
        <translation>Betalnings- och varuknapp</translation>
    </message>
    <message>
        <source>  Folio grid zoom percent</source>
        <translation>  Zoom i foliorutnät i procent</translation>
    </message>
    <message>
        <source>Table booking</source>
        <translation>Bordsbokning</translation>
    </message>
    <message>
        <source>Folio column order</source>
        <translation>Kolumnordning i folio</translation>
    </message>
    <message>
        <source>Show pending list</source>
        <translation>Visa väntande lista</translation>
    </message>
    <message>
        <source>Group by type</source>
        <translation>Gruppera efter typ</translation>
    </message>
    <message>
        <source>Buttonbars options are about visibility of the buttons in various bars in Vendrix.</source>
        <translation>Inställningarna för knappfält handlar om vilka knappar som visas i de olika fälten i Vendrix.</translation>
    </message>
    <message>
        <source>Display options are about Ware and Payment buttons height (helps to hit the correct button) and likewise ware grid buttons width (show more text if needed)
Terminal only related options are regarding login options if the terminal is defined as tablet or not, wanted to show payment bar and use calendar or not
Last there are font options only related to the user for payment and ware bars and for all other buttons on bars in Vendrix</source>
        <translation>Visningsinställningarna handlar om höjden på vara- och betalningsknappar (gör det lättare att träffa rätt knapp) och likaså bredden på knapparna i varurutnätet (visar mer text vid behov)
Inställningar endast för terminalen gäller inloggning: om terminalen är en surfplatta, om betalningsfältet ska visas och om kalendern används
Sist finns teckensnitt som bara gäller användaren, för betalnings- och varufält och för alla andra knappar i fälten i Vendrix</translation>
    </message>
    <message>
        <source>Folio zoom percent size the content of the folio grid down/up. And then there is tablet friendly designed column order.</source>
        <translation>Foliozoom i procent gör innehållet i foliorutnätet mindre eller större. Dessutom finns en kolumnordning som är utformad för surfplattor.</translation>
    </message>
    <message>
        <source>Tables settings can decide to show or hide the pending list on tables plan, and show table list grouped.</source>
        <translation>Bordsinställningarna avgör om den väntande listan visas på bordsplanen och om bordslistan visas grupperad.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormLanguageSelect</name>
    <message>
        <source>Please select language</source>
        <translation>Välj språk</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Språkval</translation>
    </message>
    <message>
        <source>Orvanta is now available in more languages. Please select your preferred language in the box below.</source>
        <translation>Orvanta finns nu på fler språk. Välj ditt föredragna språk i rutan nedan.</translation>
    </message>
    <message>
        <source>Preferred Language:</source>
        <translation>Föredraget språk:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormLogin</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Card read failed. Please try again.</source>
        <translation>Kortläsningen misslyckades. Försök igen.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormMain</name>
    <message>
        <source>You have a different preferred language than the previous user. It is currently not possible to change this at runtime.</source>
        <translation>Du har ett annat föredraget språk än föregående användare. Det går för närvarande inte att byta medan programmet körs.</translation>
    </message>
    <message>
        <source>Please exit the module and login via the Selector.</source>
        <translation>Avsluta modulen och logga in via Selector.</translation>
    </message>
    <message>
        <source>We are sorry about this inconvenience!</source>
        <translation>Vi ber om ursäkt för besväret!</translation>
    </message>
    <message>
        <source>Cannot switch language! An unknown problem occured.</source>
        <translation>Det går inte att byta språk! Ett okänt problem uppstod.</translation>
    </message>
    <message>
        <source>No printers available.</source>
        <translation>Inga skrivare tillgängliga.</translation>
    </message>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Kontakta systemadministratören</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Exit this Orvanta module</source>
        <translation>Avsluta den här Orvanta-modulen</translation>
    </message>
    <message>
        <source>You have no access to this part of Orvanta!</source>
        <translation>Du har inte åtkomst till den här delen av Orvanta!</translation>
    </message>
    <message>
        <source>Loading other module</source>
        <translation>Läser in annan modul</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Programmet %1 kunde inte startas.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbok</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsinformation</translation>
    </message>
    <message>
        <source>About Lumivert Orvanta</source>
        <translation>Om Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Not logged in!</source>
        <translation>Inte inloggad!</translation>
    </message>
    <message>
        <source>Hotel: </source>
        <translation>Hotell: </translation>
    </message>
    <message>
        <source>Department: </source>
        <translation>Avdelning: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Användare: </translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Bokning</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marknadsföring</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Ledning</translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation>Hotellinställningar</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Night audit</source>
        <translation>Nattrevision</translation>
    </message>
    <message>
        <source>%1 is not installed on this workstation.</source>
        <translation>%1 är inte installerat på den här arbetsstationen.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Inte installerat</translation>
    </message>
    <message>
        <source>No address: the setting %1 has none for the country code %2.</source>
        <translation>Ingen adress: inställningen %1 saknar adress för landskoden %2.</translation>
    </message>
</context>
<context>
    <name>TFormMenu</name>
    <message>
        <source>Number series...</source>
        <translation>Nummerserier...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>Output rules...</source>
        <translation>Utskriftsregler...</translation>
    </message>
    <message>
        <source>Change project...</source>
        <translation>Byt projekt...</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Åtgärd</translation>
    </message>
    <message>
        <source>Departments...</source>
        <translation>Avdelningar...</translation>
    </message>
    <message>
        <source>Invoice search...</source>
        <translation>Fakturasökning...</translation>
    </message>
    <message>
        <source>X/Z report...</source>
        <translation>X/Z-rapport...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapporter</translation>
    </message>
    <message>
        <source>&amp;Hotel</source>
        <translation>&amp;Hotell</translation>
    </message>
    <message>
        <source>Room list...</source>
        <translation>Rumslista...</translation>
    </message>
    <message>
        <source>Room types...</source>
        <translation>Rumstyper...</translation>
    </message>
    <message>
        <source>Tables overview...</source>
        <translation>Bordsöversikt...</translation>
    </message>
    <message>
        <source>To-do list...</source>
        <translation>Att göra-lista...</translation>
    </message>
    <message>
        <source>Categories...</source>
        <translation>Kategorier...</translation>
    </message>
    <message>
        <source>Settlement...</source>
        <translation>Avräkning...</translation>
    </message>
    <message>
        <source>Turnover...</source>
        <translation>Omsättning...</translation>
    </message>
    <message>
        <source>Transactions...</source>
        <translation>Transaktioner...</translation>
    </message>
    <message>
        <source>Customer card...</source>
        <translation>Kundkort...</translation>
    </message>
    <message>
        <source>Gift certificate types...</source>
        <translation>Presentkortstyper...</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Presentkort</translation>
    </message>
    <message>
        <source>Bill Batch...</source>
        <translation>Notabatch...</translation>
    </message>
    <message>
        <source>Bill per Customer...</source>
        <translation>Notor per kund...</translation>
    </message>
    <message>
        <source>Bill journal...</source>
        <translation>Notajournal...</translation>
    </message>
    <message>
        <source>Bill sum...</source>
        <translation>Notasumma...</translation>
    </message>
    <message>
        <source>Gift Certificate...</source>
        <translation>Presentkort...</translation>
    </message>
    <message>
        <source>Bonus Points...</source>
        <translation>Bonuspoäng...</translation>
    </message>
    <message>
        <source>Accounts Receivable...</source>
        <translation>Kundfordringar...</translation>
    </message>
    <message>
        <source>Product online priority...</source>
        <translation>Produkt onlineprioritet...</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Ny uppgift</translation>
    </message>
    <message>
        <source>Find product</source>
        <translation>Sök produkt</translation>
    </message>
    <message>
        <source>Channel restrictions...</source>
        <translation>Kanalrestriktioner...</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Kanal</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSearchBasic</name>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormPluSearch</name>
    <message>
        <source>WARES</source>
        <translation>VAROR</translation>
    </message>
    <message>
        <source>PLU NUMBERS</source>
        <translation>PLU-NUMMER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Gr.</source>
        <translation>Gr.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSelectWaregr</name>
    <message>
        <source>Select ware group</source>
        <translation>Välj varugrupp</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source> Ware groups</source>
        <translation> Varugrupper</translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation>Varugrupp</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSpecStartTime</name>
    <message>
        <source>Create new reservation...</source>
        <translation>Skapa ny bokning...</translation>
    </message>
    <message>
        <source> Please enter a start time</source>
        <translation> Ange en starttid</translation>
    </message>
    <message>
        <source> Start time: </source>
        <translation> Starttid: </translation>
    </message>
    <message>
        <source>End time: </source>
        <translation>Sluttid: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Spara bokningen och stäng fönstret</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Cancel changes and close form</source>
        <translation>Ångra ändringarna och stäng fönstret</translation>
    </message>
</context>
<context>
    <name>TFormUserCashDesk</name>
    <message>
        <source>Register cash change in your cashbox?</source>
        <translation>Registrera växelkassa i din kassa?</translation>
    </message>
    <message>
        <source>Several CashDesks found (Register by click in amount column). </source>
        <translation>Flera kassor hittades (registrera genom att klicka i beloppskolumnen). </translation>
    </message>
    <message>
        <source>No User related Fiscal printer CashDesk found. </source>
        <translation>Ingen kassa med fiskal skrivare kopplad till användaren hittades. </translation>
    </message>
    <message>
        <source>Choose one by mouseclick or arrow keys and enter.</source>
        <translation>Välj en med musklick eller piltangenterna och Enter.</translation>
    </message>
    <message>
        <source>Setup of CashDesk relation in Staff needed.</source>
        <translation>Kassan måste kopplas till den anställda under Personal.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormUserCashDesk</name>
    <message>
        <source>Cashbox Login</source>
        <translation>Kassainloggning</translation>
    </message>
    <message>
        <source> Cashbox Login</source>
        <translation> Kassainloggning</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kassa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Register marking</source>
        <translation>Kassamärkning</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormWareXP</name>
    <message>
        <source>Wares</source>
        <translation>Varor</translation>
    </message>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Te</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kaffe</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameFormHelper</name>
    <message>
        <source>Form Helper Frame</source>
        <translation>Formulärhjälp</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPad</name>
    <message>
        <source>Enter</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>Number pad</source>
        <translation>Sifferknappsats</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaltecken</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Byt tecken</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPadContinue</name>
    <message>
        <source>Continue...</source>
        <translation>Fortsätt...</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPadDyn</name>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>vendrix::TFromPasswordWarning</name>
    <message>
        <source>Change password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Change password.</source>
        <translation>Byt lösenord.</translation>
    </message>
    <message>
        <source>Please type your new password below,<byte value="xd"/>
and repeat it for security reasons.<byte value="xd"/>
<byte value="xd"/>
Please notice you must choose a <byte value="xd"/>
NEW password</source>
        <translation>Skriv ditt nya lösenord nedan,<byte value="xd"/>
och upprepa det av säkerhetsskäl.<byte value="xd"/>
<byte value="xd"/>
Observera att du måste välja ett <byte value="xd"/>
NYTT lösenord</translation>
    </message>
    <message>
        <source> at at least %1 characters.</source>
        <translation> på minst %1 tecken.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Upprepa lösenord</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Lösenordet kunde inte ändras.</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>Första lösenordet</translation>
    </message>
    <message>
        <source>You have no password yet. Choose the password you will log in with.</source>
        <translation>Du har inget lösenord ännu. Välj det lösenord du ska logga in med.</translation>
    </message>
    <message>
        <source>Type the new password in both fields.</source>
        <translation>Skriv det nya lösenordet i båda fälten.</translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation>Upprepa det nya lösenordet.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>De två lösenorden skiljer sig åt.</translation>
    </message>
    <message>
        <source>The password needs at least %1 characters.</source>
        <translation>Lösenordet måste ha minst %1 tecken.</translation>
    </message>
    <message>
        <source>The new password must differ from the current one.</source>
        <translation>Det nya lösenordet måste skilja sig från det nuvarande.</translation>
    </message>
</context>
<context>
    <name>THeader</name>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>P.O.S.</source>
        <translation>Försäljningsställe</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Försäljningsställe</translation>
    </message>
    <message>
        <source>Points of Sale</source>
        <translation>Försäljningsställen</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Syfte</translation>
    </message>
    <message>
        <source>Purposes</source>
        <translation>Syften</translation>
    </message>
    <message>
        <source>Purpose Code</source>
        <translation>Syfteskod</translation>
    </message>
    <message>
        <source>Purpose Codes</source>
        <translation>Syfteskoder</translation>
    </message>
    <message>
        <source>Guest Type</source>
        <translation>Gästtyp</translation>
    </message>
    <message>
        <source>Guest Types</source>
        <translation>Gästtyper</translation>
    </message>
    <message>
        <source>IADC passport no.</source>
        <translation>IADC-passnr</translation>
    </message>
    <message>
        <source>SE no.</source>
        <translation>SE-nr</translation>
    </message>
    <message>
        <source>SE no.s</source>
        <translation>SE-nummer</translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation>EAN-nr</translation>
    </message>
    <message>
        <source>EAN no.s</source>
        <translation>EAN-nummer</translation>
    </message>
    <message>
        <source>IATA no.</source>
        <translation>IATA-nr</translation>
    </message>
    <message>
        <source>IATA no.s</source>
        <translation>IATA-nummer</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Passports</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Cost center</source>
        <translation>Kostnadsställe</translation>
    </message>
    <message>
        <source>Order Id.</source>
        <translation>Order-id</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Företagskoncern</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Byråkoncern</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Försäljningskanal</translation>
    </message>
</context>
<context>
    <name>TIdentitySetupForm</name>
    <message>
        <source>The value %1 is not valid. Lowest possible is %2.</source>
        <translation>Värdet %1 är ogiltigt. Lägsta möjliga är %2.</translation>
    </message>
    <message>
        <source>The value %1 is to long for PaymentIdentificationLine on Bills (is limited to 6 digits).</source>
        <translation>Värdet %1 är för långt för betalningsidentifieringsraden på notor (högst 6 siffror).</translation>
    </message>
</context>
<context>
    <name>vendrix::TIdentitySetupForm</name>
    <message>
        <source>Identity Setup</source>
        <translation>Nummerserier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Number series</source>
        <translation>Nummerserie</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Räknare</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Hotel number</source>
        <translation>Hotellnummer</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>Notanummer</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Reservation numbers</source>
        <translation>Bokningsnummer</translation>
    </message>
    <message>
        <source>Cancellation numbers</source>
        <translation>Avbokningsnummer</translation>
    </message>
    <message>
        <source>Gift certificate numbers</source>
        <translation>Presentkortsnummer</translation>
    </message>
    <message>
        <source>Cash ids of the fiscal unit</source>
        <translation>Kassa-id:n för kontrollenheten</translation>
    </message>
    <message>
        <source>Pre-bill numbers</source>
        <translation>Preliminära notanummer</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoginFrame</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Ogiltigt användarnamn eller lösenord.</translation>
    </message>
    <message>
        <source>&amp;Hotel:</source>
        <translation>&amp;Hotell:</translation>
    </message>
    <message>
        <source>&amp;Department:</source>
        <translation>&amp;Avdelning:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>A&amp;nvändare:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Lösenord:</translation>
    </message>
    <message>
        <source>P&amp;roject:</source>
        <translation>P&amp;rojekt:</translation>
    </message>
    <message>
        <source>Quick User Switch</source>
        <translation>Snabbt användarbyte</translation>
    </message>
    <message>
        <source>You do not have access to this part of Orvanta.</source>
        <translation>Du har inte åtkomst till den här delen av Orvanta.</translation>
    </message>
    <message>
        <source>Your password has expired, do you wish to change it now ?</source>
        <translation>Ditt lösenord har gått ut. Vill du byta det nu?</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Ditt lösenord har gått ut.</translation>
    </message>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Kontakta systemadministratören</translation>
    </message>
    <message>
        <source>An unknown error occurred.<byte value="xd"/>
Please try again or contact Orvanta Support.</source>
        <translation>Ett okänt fel uppstod.<byte value="xd"/>
Försök igen eller kontakta Orvanta Support.</translation>
    </message>
    <message>
        <source>Your password will expire in %1 days, do you wish to change it now ?</source>
        <translation>Ditt lösenord går ut om %1 dagar. Vill du byta det nu?</translation>
    </message>
    <message>
        <source>You don&apos;t have access to this hotel.</source>
        <translation>Du har inte åtkomst till det här hotellet.</translation>
    </message>
    <message>
        <source>You don&apos;t have access to this department.</source>
        <translation>Du har inte åtkomst till den här avdelningen.</translation>
    </message>
    <message>
        <source>%1 has no password yet: press OK and choose the first one.</source>
        <translation>%1 har inget lösenord ännu: tryck på OK och välj det första.</translation>
    </message>
    <message>
        <source>This login is locked after too many failed attempts.<byte value="xd"/>
Ask your supervisor to unlock it.</source>
        <translation>Den här inloggningen är spärrad efter för många misslyckade försök.<byte value="xd"/>
Be din supervisor att låsa upp den.</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupEditDialog</name>
    <message>
        <source>Edit item</source>
        <translation>Redigera post</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupEditPeriodDialog</name>
    <message>
        <source>Duration</source>
        <translation>Varaktighet</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Obegränsad</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupFrame</name>
    <message>
        <source>Manage items</source>
        <translation>Hantera poster</translation>
    </message>
    <message>
        <source>Clear value</source>
        <translation>Rensa värde</translation>
    </message>
    <message>
        <source>Clear value?</source>
        <translation>Rensa värdet?</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupListDialog</name>
    <message>
        <source>Manage items</source>
        <translation>Hantera poster</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Radera</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Radera posten?</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupListPeriodDialog</name>
    <message>
        <source>Show all</source>
        <translation>Visa alla</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Cash drawer is out of service. Activate Emergency mode?</source>
        <translation>Kassalådan är ur funktion. Aktivera nödläge?</translation>
    </message>
    <message>
        <source>Critical state reminder: Emergancy Mode On.<byte value="xd"/>Issue should be removed without unnecessary further delay.<byte value="xd"/>Leave Emergency mode?</source>
        <translation>Påminnelse om kritiskt läge: Nödläge är på.<byte value="xd"/>Problemet bör åtgärdas utan onödig fördröjning.<byte value="xd"/>Lämna nödläget?</translation>
    </message>
</context>
<context>
    <name>vendrix::TMainForm</name>
    <message>
        <source>Cashbox Login...</source>
        <translation>Kassainloggning...</translation>
    </message>
    <message>
        <source>Open Tray</source>
        <translation>Öppna kassalåda</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Minimera alla fönster</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Stäng alla fönster</translation>
    </message>
    <message>
        <source>Not Charged</source>
        <translation>Ej debiterad</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Switch user</source>
        <translation>&amp;Byt användare</translation>
    </message>
    <message>
        <source>This hotel does not use the to-do list.</source>
        <translation>Detta hotell använder inte att göra-listan.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Bokning</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marknadsföring</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Ledning</translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation>Hotellinställningar</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Åtgärd</translation>
    </message>
    <message>
        <source>Card read failed. Please try again</source>
        <translation>Kortläsningen misslyckades. Försök igen</translation>
    </message>
    <message>
        <source>       Projectname: </source>
        <translation>       Projektnamn: </translation>
    </message>
    <message>
        <source>       ProjectNumber: </source>
        <translation>       Projektnummer: </translation>
    </message>
    <message>
        <source>Unable to close all windows. Please remaining folios need to be closed separately.</source>
        <translation>Det gick inte att stänga alla fönster. Återstående folior måste stängas var för sig.</translation>
    </message>
    <message>
        <source>Real Delete</source>
        <translation>Radera permanent</translation>
    </message>
    <message>
        <source>Nobody is logged in. Do you want to end Vendrix?</source>
        <translation>Ingen är inloggad. Vill du avsluta Vendrix?</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Språk...</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Försäljning</translation>
    </message>
    <message>
        <source>New Sales</source>
        <translation>Ny försäljning</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturor</translation>
    </message>
    <message>
        <source>Invoice plan</source>
        <translation>Fakturaöversikt</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Find folio/bill</source>
        <translation>Sök folio/nota</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Deparature plan</source>
        <translation>Avreseöversikt</translation>
    </message>
    <message>
        <source>Res</source>
        <translation>Bok</translation>
    </message>
    <message>
        <source>Find reservation</source>
        <translation>Sök bokning</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Tab-Rm</source>
        <translation>Bord-Rum</translation>
    </message>
    <message>
        <source>Find table/chair reservation</source>
        <translation>Sök bords-/stolsbokning</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Make Bill</source>
        <translation>Skapa nota</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Utcheckning</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Kök</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Växling</translation>
    </message>
    <message>
        <source>PreCharge</source>
        <translation>Fördebitera</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Att göra</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Ware plan</source>
        <translation>Varuöversikt</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Betalningar</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Valutor</translation>
    </message>
    <message>
        <source>Create payment...Wait!</source>
        <translation>Skapar betalning...Vänta!</translation>
    </message>
    <message>
        <source>Timeout from database, amount could not be posted on folio. Try again?<byte value="xd"/>Yes: Retry to create payment<byte value="xd"/>No: payment not stored in database.</source>
        <translation>Tidsgräns från databasen, beloppet kunde inte bokföras på folion. Försöka igen?<byte value="xd"/>Ja: Försök skapa betalningen igen<byte value="xd"/>Nej: betalningen sparas inte i databasen.</translation>
    </message>
    <message>
        <source>You have to select a reson for the delete/reduction!</source>
        <translation>Du måste välja en orsak till borttagningen/minskningen!</translation>
    </message>
    <message>
        <source>Unknown error for note on delete/reduction!</source>
        <translation>Okänt fel i anteckningen till borttagningen/minskningen!</translation>
    </message>
    <message>
        <source>Register cash change in your cashbox?</source>
        <translation>Registrera växelkassa i din kassa?</translation>
    </message>
    <message>
        <source>The petty cash could not be stored in the cash box.</source>
        <translation>Växelkassan kunde inte sparas i kassan.</translation>
    </message>
    <message>
        <source>%1
Price: %2</source>
        <translation>%1
Pris: %2</translation>
    </message>
    <message>
        <source>Selected ware does not belong to current department and cannot be posted upon department change. Please try again.</source>
        <translation>Den valda varan hör inte till aktuell avdelning och kan inte bokas efter byte av avdelning. Försök igen.</translation>
    </message>
    <message>
        <source>     Bill      </source>
        <translation>     Nota      </translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Ordna</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Minimera alla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is default payment.</source>
        <translation>&quot;%1&quot; är standardbetalning.</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>OBS!</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Lägg till bild</translation>
    </message>
    <message>
        <source>Balance with payment?</source>
        <translation>Balansera med betalning?</translation>
    </message>
    <message>
        <source>Bill Copy</source>
        <translation>Notakopia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancel Cards</source>
        <translation>Avbryt kort</translation>
    </message>
    <message>
        <source>Cancel: Cancel the checkout.</source>
        <translation>Avbryt: Avbryt utcheckningen.</translation>
    </message>
    <message>
        <source>Charge Heat</source>
        <translation>Debitera värme</translation>
    </message>
    <message>
        <source>Charge Product</source>
        <translation>Debitera produkt</translation>
    </message>
    <message>
        <source>Charge power</source>
        <translation>Debitera el</translation>
    </message>
    <message>
        <source>Search for customer</source>
        <translation>Sök efter kund</translation>
    </message>
    <message>
        <source>EditCustomer</source>
        <translation>Redigera kund</translation>
    </message>
    <message>
        <source>No Power ware defined. Can not charge Power.</source>
        <translation>Ingen elvara definierad. Kan inte debitera el.</translation>
    </message>
    <message>
        <source>Checkout (Batch)</source>
        <translation>Utcheckning (samlad)</translation>
    </message>
    <message>
        <source>Clear Output Rules Cache</source>
        <translation>Töm cache för utskriftsregler</translation>
    </message>
    <message>
        <source>Credit CityTax</source>
        <translation>Kreditera turistskatt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Delete trans.</source>
        <translation>Radera trans.</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>EU required specifikation to the bill (On Invoices and reservations)</source>
        <translation>EU-krav på specifikation till notan (på fakturor och bokningar)</translation>
    </message>
    <message>
        <source>Early-Pay/Out</source>
        <translation>Förskott/ut</translation>
    </message>
    <message>
        <source>Envirmnt Fee</source>
        <translation>Miljöavgift</translation>
    </message>
    <message>
        <source>F&amp;olio</source>
        <translation>F&amp;olio</translation>
    </message>
    <message>
        <source>Function is not supported.</source>
        <translation>Funktionen stöds inte.</translation>
    </message>
    <message>
        <source>Invoice Spec</source>
        <translation>Fakturaspec.</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Mark Wares</source>
        <translation>Markera varor</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicera</translation>
    </message>
    <message>
        <source>New Folio</source>
        <translation>Ny folio</translation>
    </message>
    <message>
        <source>No:     Continue without payment = skip unbalanced folios</source>
        <translation>Nej:    Fortsätt utan betalning = hoppa över folior i obalans</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Only Hall and Room reservations can have more than one folio / up to 4 folios (1/addresstype)</source>
        <translation>Endast sal- och rumsbokningar kan ha mer än en folio / upp till 4 folior (1/adresstyp)</translation>
    </message>
    <message>
        <source>Open Res</source>
        <translation>Öppna bokn.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation>Ägarsaldo</translation>
    </message>
    <message>
        <source>Prebill</source>
        <translation>Preliminär nota</translation>
    </message>
    <message>
        <source>Print Bill On Correction Only Rule</source>
        <translation>Skriv ut nota endast vid rättelse</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kvitto</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Skriv ut igen</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Bokningar</translation>
    </message>
    <message>
        <source>Service Charge</source>
        <translation>Serviceavgift</translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation>Dela belopp</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Kontoutdrag</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaktion</translation>
    </message>
    <message>
        <source>Transaction accounts on folio %1 are not in balance.</source>
        <translation>Transaktionskonton på folio %1 är inte i balans.</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>Den begärda åtgärden kan inte utföras. Kontakta systemadministratören (se loggen för detaljer)</translation>
    </message>
    <message>
        <source>Use the default payment?</source>
        <translation>Använda standardbetalningen?</translation>
    </message>
    <message>
        <source>Yes:    Continue with payment (As next step, choose default or an payment from payment list at right)</source>
        <translation>Ja:     Fortsätt med betalning (välj sedan standard eller en betalning i betalningslistan till höger)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zooma</translation>
    </message>
    <message>
        <source>Do you want to be able to change reservation?</source>
        <translation>Vill du kunna ändra bokningen?</translation>
    </message>
    <message>
        <source>Yes - Folio will be closed, and you are able to change reservation</source>
        <translation>Ja - Folion stängs och du kan ändra bokningen</translation>
    </message>
    <message>
        <source>No - Folio will remains open and you are only able to view reservation</source>
        <translation>Nej - Folion förblir öppen och du kan bara visa bokningen</translation>
    </message>
    <message>
        <source>Vendrix Main Form</source>
        <translation>Vendrix huvudfönster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>Change project</source>
        <translation>Byt projekt</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kassa</translation>
    </message>
    <message>
        <source>Toplist</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>Economy in Balance?</source>
        <translation>Ekonomi i balans?</translation>
    </message>
    <message>
        <source>Debtor All</source>
        <translation>Kundreskontra totalt</translation>
    </message>
    <message>
        <source>Debtor Deposit</source>
        <translation>Kundreskontra deposition</translation>
    </message>
    <message>
        <source>Inhouse Balance</source>
        <translation>Inhouse saldo</translation>
    </message>
    <message>
        <source>Inhouse Difference</source>
        <translation>Inhouse differens</translation>
    </message>
    <message>
        <source>Due deposit Balance</source>
        <translation>Förfallen deposition saldo</translation>
    </message>
    <message>
        <source>Wanted deposit Balance</source>
        <translation>Önskad deposition saldo</translation>
    </message>
    <message>
        <source>Deposit Difference</source>
        <translation>Depositionsdifferens</translation>
    </message>
    <message>
        <source>Total Difference</source>
        <translation>Total differens</translation>
    </message>
    <message>
        <source>Post Dep Diff</source>
        <translation>Bokför dep.diff.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Yikes, it does not balance :-(</source>
        <translation>Aj, det balanserar inte :-(</translation>
    </message>
    <message>
        <source>Flush This CC Terminal</source>
        <translation>Töm denna kortterminal</translation>
    </message>
    <message>
        <source>Select CreditCard Terminal</source>
        <translation>Välj kortterminal</translation>
    </message>
    <message>
        <source>Flush All CC Terminals</source>
        <translation>Töm alla kortterminaler</translation>
    </message>
    <message>
        <source>Card System - Reports and Receipts</source>
        <translation>Kortsystem - rapporter och kvitton</translation>
    </message>
    <message>
        <source>Card System - Receipt Browser</source>
        <translation>Kortsystem - kvittoöversikt</translation>
    </message>
    <message>
        <source>Open Logfile</source>
        <translation>Öppna loggfil</translation>
    </message>
    <message>
        <source>Print CreditCard Receipt</source>
        <translation>Skriv ut kortkvitto</translation>
    </message>
    <message>
        <source>Find autocharge deposit logfile</source>
        <translation>Hitta loggfil för automatisk depositionsdragning</translation>
    </message>
    <message>
        <source>Open a sale before scanning a ware.</source>
        <translation>Öppna en försäljning innan du skannar en vara.</translation>
    </message>
    <message>
        <source>View not posted did not succeded.</source>
        <translation>Visningen av ej bokförda transaktioner lyckades inte.</translation>
    </message>
    <message>
        <source>No transfer payment is set up: the lines cannot be moved.</source>
        <translation>Ingen överföringsbetalning är upplagd: raderna kan inte flyttas.</translation>
    </message>
    <message>
        <source>X/Z</source>
        <translation>X/Z</translation>
    </message>
    <message>
        <source>Electronic journal</source>
        <translation>Elektronisk journal</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Avräkning</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsättning</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Turnover per hour</source>
        <translation>Omsättning per timme</translation>
    </message>
    <message>
        <source>Turnover per Time Interval</source>
        <translation>Omsättning per tidsintervall</translation>
    </message>
    <message>
        <source>Turnover per day</source>
        <translation>Omsättning per dag</translation>
    </message>
    <message>
        <source>Turnover per month</source>
        <translation>Omsättning per månad</translation>
    </message>
    <message>
        <source>Bill Batch</source>
        <translation>Notabatch</translation>
    </message>
    <message>
        <source>Bill nr.</source>
        <translation>Notanr</translation>
    </message>
    <message>
        <source>Teller report</source>
        <translation>Teller-rapport</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Presentkort</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Gäldenär</translation>
    </message>
    <message>
        <source>Inhouse Debtors</source>
        <translation>Gäldenärer incheckade</translation>
    </message>
    <message>
        <source>Transactions not posted</source>
        <translation>Transaktioner som inte är bokförda</translation>
    </message>
    <message>
        <source>Exec: %1</source>
        <translation>Utför: %1</translation>
    </message>
    <message>
        <source>List folios with diff</source>
        <translation>Visa folior med differens</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonuspoäng</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>Kundfordringar</translation>
    </message>
    <message>
        <source>Auto Deposit</source>
        <translation>Automatisk deposition</translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation>Digitala rapporter</translation>
    </message>
    <message>
        <source>A sale is still open. Do you want to end Vendrix?</source>
        <translation>En försäljning är fortfarande öppen. Vill du avsluta Vendrix?</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Stängd</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Emergency Mode</source>
        <translation>Nödläge</translation>
    </message>
</context>
<context>
    <name>vendrix::TMainStatusBar</name>
    <message>
        <source>The database server cannot be reached; the till goes on when it is back.</source>
        <translation>Databasservern kan inte nås; kassan fortsätter när den är tillbaka.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tid:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Användare:</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdelning</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>CashMR</source>
        <translation>KassaMR</translation>
    </message>
    <message>
        <source>CB: CashBox-State</source>
        <translation>KL: kassalådans status</translation>
    </message>
    <message>
        <source>StatePoolItemCount</source>
        <translation>Antal i anslutningspoolen</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Användare: </translation>
    </message>
    <message>
        <source>Dep: </source>
        <translation>Avd.: </translation>
    </message>
    <message>
        <source>PC: </source>
        <translation>PC: </translation>
    </message>
    <message>
        <source>OS user</source>
        <translation>Systemanvändare</translation>
    </message>
    <message>
        <source>CashRM: </source>
        <translation>KassaRM: </translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>KL</translation>
    </message>
    <message>
        <source>StatePool</source>
        <translation>Anslutningspool</translation>
    </message>
    <message>
        <source>Dept: </source>
        <translation>Avd.: </translation>
    </message>
    <message>
        <source>StatePool list (CSV): %1</source>
        <translation>Anslutningspool (CSV): %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TMasterPasswdDlg</name>
    <message>
        <source>Enter master password</source>
        <translation>Ange huvudlösenord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TNightAuditTimerForm</name>
    <message>
        <source>Current reservationstatus</source>
        <translation>Aktuell bokningsstatus</translation>
    </message>
    <message>
        <source>Night audit or Web Update has been started. You have #SEC# seconds to react or the program will be shut down automaticly and you will loose all unsaved data.<byte value="xd"/>
<byte value="xd"/>
Press the button and then save your work. When all your work has been saved, exit the program normally.<byte value="xd"/>
<byte value="xd"/>
This message will appear every #SEC# seconds until the program has been shut down manually or automaticly.</source>
        <translation>Nattrevision eller webbuppdatering har startats. Du har #SEC# sekunder på dig att reagera, annars stängs programmet automatiskt och alla osparade uppgifter går förlorade.<byte value="xd"/>
<byte value="xd"/>
Tryck på knappen och spara sedan ditt arbete. När allt ditt arbete har sparats avslutar du programmet på vanligt sätt.<byte value="xd"/>
<byte value="xd"/>
Det här meddelandet visas var #SEC#:e sekund tills programmet har stängts manuellt eller automatiskt.</translation>
    </message>
    <message>
        <source>Night Audit or Web Update Warning</source>
        <translation>Varning för nattrevision eller webbuppdatering</translation>
    </message>
</context>
<context>
    <name>TOrvantaLog</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Procedur</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaLog</name>
    <message>
        <source>Orvanta Log</source>
        <translation>Orvanta-logg</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-filer (*.txt)</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaSplash</name>
    <message>
        <source>Current item :</source>
        <translation>Aktuell post:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>TOutputRuleBaseMX</name>
    <message>
        <source>Value is required in %1.%2 field.</source>
        <translation>Fältet %1.%2 måste ha ett värde.</translation>
    </message>
    <message>
        <source>The terminal &quot;%1&quot; has no row in Terminals: no output rule applies to it.</source>
        <translation>Terminalen &quot;%1&quot; har ingen rad i Terminals: ingen utskriftsregel gäller för den.</translation>
    </message>
</context>
<context>
    <name>vendrix::TOutputRuleClientForm</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Skrivare</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mall</translation>
    </message>
    <message>
        <source>Invoice Layout</source>
        <translation>Fakturalayout</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Utenhet</translation>
    </message>
    <message>
        <source>Output Rule Dialog</source>
        <translation>Utskriftsregler</translation>
    </message>
    <message>
        <source> Output Rule Dialog</source>
        <translation> Utskriftsregler</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>S&amp;ave/OK</source>
        <translation>Sp&amp;ara/OK</translation>
    </message>
    <message>
        <source>%1 (Table: %2; Field: %3)</source>
        <translation>%1 (tabell: %2; fält: %3)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Created by program</source>
        <translation>Skapad av program</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sorteringsordning</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
</context>
<context>
    <name>vendrix::TPeriodSelectionForm</name>
    <message>
        <source>Period selection</source>
        <translation>Periodval</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Från:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Till:</translation>
    </message>
</context>
<context>
    <name>vendrix::TPersonnelSelectForm</name>
    <message>
        <source>Select Personnel</source>
        <translation>Välj personal</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TPrinterForm</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Skrivare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Escape code</source>
        <translation>Escape-kod</translation>
    </message>
</context>
<context>
    <name>vendrix::TProjectCodeLookupEditDialog</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
</context>
<context>
    <name>vendrix::TProjectCodeLookupListDialog</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
</context>
<context>
    <name>TProjectCodesFX</name>
    <message>
        <source>No project</source>
        <translation>Inget projekt</translation>
    </message>
</context>
<context>
    <name>vendrix::TStartScreen</name>
    <message>
        <source>Manual</source>
        <translation>Handbok</translation>
    </message>
    <message>
        <source>Video tips</source>
        <translation>Videotips</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Nyhetsbrev</translation>
    </message>
    <message>
        <source>Operation information</source>
        <translation>Driftinformation</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Bokning</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marknadsföring</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Ledning</translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation>Hotellinställningar</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The address of the video tips was copied to the clipboard:</source>
        <translation>Adressen till videotipsen har kopierats till urklipp:</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <source>Orvanta Vendrix is not able to connect to database!</source>
        <translation>Orvanta Vendrix kan inte ansluta till databasen!</translation>
    </message>
    <message>
        <source>Orvanta Vendrix module is disabled!</source>
        <translation>Orvanta Vendrix-modulen är inaktiverad!</translation>
    </message>
    <message>
        <source>Night Audit or Webupdate is running<byte value="xd"/>
Please wait until completion and try again later</source>
        <translation>Nattrevision eller webbuppdatering pågår<byte value="xd"/>
Vänta tills den är klar och försök igen senare</translation>
    </message>
    <message>
        <source>Vendrix already runs on this workstation. The running copy is brought to the front.</source>
        <translation>Vendrix körs redan på den här arbetsstationen. Den körande kopian visas.</translation>
    </message>
</context>
<context>
    <name>TString</name>
    <message>
        <source>(Empty)</source>
        <translation>(Tom)</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Invalid characters in cardnumber!</source>
        <translation>Fel kreditkortsnummer:<byte value="xd"/><byte value="xd"/>Ogiltiga tecken i kortnumret!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Unknown Card Type!</source>
        <translation>Fel kreditkortsnummer:<byte value="xd"/><byte value="xd"/>Okänd korttyp!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Length is too long!</source>
        <translation>Fel kreditkortsnummer:<byte value="xd"/><byte value="xd"/>Numret är för långt!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Length is incorrect!</source>
        <translation>Fel kreditkortsnummer:<byte value="xd"/><byte value="xd"/>Längden är felaktig!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Bad checksum!</source>
        <translation>Fel kreditkortsnummer:<byte value="xd"/><byte value="xd"/>Felaktig kontrollsiffra!</translation>
    </message>
    <message>
        <source>'%1' is not allowed</source>
        <translation>'%1' är inte tillåtet</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>för kort</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>för långt</translation>
    </message>
</context>
<context>
    <name>TSystemCL</name>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Kontakta systemadministratören</translation>
    </message>
</context>
<context>
    <name>TSystemConstants</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Bokningar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunder</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation>Allotments</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Points of Sale</source>
        <translation>Försäljningsställen</translation>
    </message>
    <message>
        <source>Guest Types</source>
        <translation>Gästtyper</translation>
    </message>
    <message>
        <source>Purpose Codes</source>
        <translation>Syfteskoder</translation>
    </message>
    <message>
        <source>Hotels</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Payment Types</source>
        <translation>Betalningstyper</translation>
    </message>
    <message>
        <source>Yield filters</source>
        <translation>Yield-filter</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturor</translation>
    </message>
    <message>
        <source>Reservations (Change)</source>
        <translation>Bokningar (ändring)</translation>
    </message>
    <message>
        <source>Reservations (Cxl./Reb.)</source>
        <translation>Bokningar (avbok./ombok.)</translation>
    </message>
    <message>
        <source>Reservations (Copy)</source>
        <translation>Bokningar (kopia)</translation>
    </message>
    <message>
        <source>Reservations (Namelist)</source>
        <translation>Bokningar (namnlista)</translation>
    </message>
    <message>
        <source>Reservations (Check-In)</source>
        <translation>Bokningar (incheckning)</translation>
    </message>
    <message>
        <source>Folios</source>
        <translation>Folior</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Markera</translation>
    </message>
    <message>
        <source>Un&amp;mark</source>
        <translation>Av&amp;markera</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuellt</translation>
    </message>
</context>
<context>
    <name>TTDataSet</name>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Alla&gt;</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
</context>
<context>
    <name>vendrix::TTformBasePlan</name>
    <message>
        <source>Search Result</source>
        <translation>Sökresultat</translation>
    </message>
</context>
<context>
    <name>vendrix::TTopBar</name>
    <message>
        <source>Scroll buttons right</source>
        <translation>Rulla knapparna åt höger</translation>
    </message>
    <message>
        <source>Scroll buttons left</source>
        <translation>Rulla knapparna åt vänster</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Toppfält</translation>
    </message>
</context>
<context>
    <name>TUIsetting</name>
    <message>
        <source>Load your settings</source>
        <translation>Läs in dina inställningar</translation>
    </message>
    <message>
        <source>Save your settings</source>
        <translation>Spara dina inställningar</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Läs in standardinställningar</translation>
    </message>
</context>
<context>
    <name>vendrix::TTransPcsRules</name>
    <message>
        <source> Ware </source>
        <translation> Vara </translation>
    </message>
    <message>
        <source> Payment </source>
        <translation> Betalning </translation>
    </message>
    <message>
        <source> Fee </source>
        <translation> Avgift </translation>
    </message>
    <message>
        <source> Provision </source>
        <translation> Provision </translation>
    </message>
    <message>
        <source> Discount </source>
        <translation> Rabatt </translation>
    </message>
    <message>
        <source> Transfer </source>
        <translation> Överföring </translation>
    </message>
    <message>
        <source> Folio No : %1</source>
        <translation> Folio nr : %1</translation>
    </message>
    <message>
        <source> Reduction</source>
        <translation> Reducering</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>No ware was found</source>
        <translation>Ingen vara hittades</translation>
    </message>
    <message>
        <source>Full amount transfer only allowed. Please try again</source>
        <translation>Endast överföring av hela beloppet är tillåten. Försök igen</translation>
    </message>
    <message>
        <source>Room not inhouse</source>
        <translation>Rummet är inte incheckat</translation>
    </message>
    <message>
        <source>The card you swiped is expired or possibly does not belong to the hotel you are logged into. 

(Keycard No: %1; HotelName: %2)</source>
        <translation>Kortet du drog har gått ut eller hör kanske inte till hotellet du är inloggad på. 

(Nyckelkort nr: %1; Hotellnamn: %2)</translation>
    </message>
    <message>
        <source>The card is not registred</source>
        <translation>Kortet är inte registrerat</translation>
    </message>
    <message>
        <source>You are not allowed to transfer the selected amount</source>
        <translation>Du får inte överföra det valda beloppet</translation>
    </message>
    <message>
        <source>Transfer not allowed</source>
        <translation>Överföring är inte tillåten</translation>
    </message>
    <message>
        <source>You are only allowed to transfer an amount of %1</source>
        <translation>Du får endast överföra ett belopp på %1</translation>
    </message>
    <message>
        <source>Nothing to transfer</source>
        <translation>Inget att överföra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Room %1 has more than one guest in house. Who gets the amount?</source>
        <translation>Rum %1 har mer än en incheckad gäst. Vem ska få beloppet?</translation>
    </message>
</context>
<context>
    <name>vendrix::TUIsettingForm</name>
    <message>
        <source>Load your settings</source>
        <translation>Läs in dina inställningar</translation>
    </message>
    <message>
        <source>Save your settings</source>
        <translation>Spara dina inställningar</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Läs in standardinställningar</translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation>Digitala rapporter</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>vendrix::TUnmaskCharsApprovalForm</name>
    <message>
        <source>Unmask characters approval</source>
        <translation>Godkännande av visning av maskerade tecken</translation>
    </message>
    <message>
        <source>Type your password to unlock masked characters.</source>
        <translation>Skriv ditt lösenord för att visa maskerade tecken.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Ta bort skydd</translation>
    </message>
    <message>
        <source>The password is incorret.</source>
        <translation>Lösenordet är fel.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TXpmsSMX</name>
    <message>
        <source>No guest of the external system has been looked up for this transfer.</source>
        <translation>Ingen gäst i det externa systemet har slagits upp för den här överföringen.</translation>
    </message>
    <message>
        <source>Reference or Room No needed by transfer to external system.</source>
        <translation>Referensnummer eller rumsnummer krävs vid överföring till externt system.</translation>
    </message>
    <message>
        <source>Unknown error reported (ErrorCode = %1).</source>
        <translation>Okänt fel rapporterat (felkod = %1).</translation>
    </message>
</context>
<context>
    <name>TZipCodeFX</name>
    <message>
        <source>No city found</source>
        <translation>Ingen ort hittades</translation>
    </message>
</context>
<context>
    <name>TTemplateFX</name>
    <message>
        <source>&lt;Template loaded to database&gt;</source>
        <translation>&lt;Mall inläst i databasen&gt;</translation>
    </message>
</context>
<context>
    <name>AttachmentTL</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Utskriven</translation>
    </message>
    <message>
        <source>File-link</source>
        <translation>Fillänk</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Mail Body</source>
        <translation>E-posttext</translation>
    </message>
</context>
<context>
    <name>TAttachmentFX</name>
    <message>
        <source>The stored content of the document &quot;%1&quot; (number %2) is damaged and cannot be read.</source>
        <translation>Det sparade innehållet i dokumentet &quot;%1&quot; (nummer %2) är skadat och kan inte läsas.</translation>
    </message>
</context>
<context>
    <name>TAttachmentMX</name>
    <message>
        <source>Could not delete confirmation</source>
        <translation>Kunde inte ta bort bekräftelsen</translation>
    </message>
    <message>
        <source>Database error. Could not detach document</source>
        <translation>Databasfel. Dokumentet kunde inte kopplas bort</translation>
    </message>
</context>
<context>
    <name>TemplateTL</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Output Rule</source>
        <translation>Utskriftsregel</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Kök</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>GiftCertificate</source>
        <translation>Presentkort</translation>
    </message>
    <message>
        <source>Confirmation Letter</source>
        <translation>Bekräftelsebrev</translation>
    </message>
    <message>
        <source>Course Certificate</source>
        <translation>Kursintyg</translation>
    </message>
    <message>
        <source>Vendrix All</source>
        <translation>Vendrix alla</translation>
    </message>
    <message>
        <source>Choose type</source>
        <translation>Välj typ</translation>
    </message>
</context>
<context>
    <name>vendrix::TVendrix</name>
    <message>
        <source>Sales</source>
        <translation>Försäljning</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturor</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Res</source>
        <translation>Res.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>TabRm</source>
        <translation>Bord/rum</translation>
    </message>
    <message>
        <source>Bowling</source>
        <translation>Bowling</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Kök</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Växling</translation>
    </message>
    <message>
        <source>Precharge</source>
        <translation>Förhandsdebitering</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Att göra</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Utcheckning</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Open reservation</source>
        <translation>Öppna bokning</translation>
    </message>
    <message>
        <source>Early payout</source>
        <translation>Tidig utbetalning</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>New folio</source>
        <translation>Ny folio</translation>
    </message>
    <message>
        <source>Split folio</source>
        <translation>Dela folio</translation>
    </message>
    <message>
        <source>Mark wares</source>
        <translation>Markera varor</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Charge heat</source>
        <translation>Debitera värme</translation>
    </message>
    <message>
        <source>Charge product</source>
        <translation>Debitera produkt</translation>
    </message>
    <message>
        <source>Charge power</source>
        <translation>Debitera el</translation>
    </message>
    <message>
        <source>Cancel cards</source>
        <translation>Makulera kort</translation>
    </message>
    <message>
        <source>Enviroment fee</source>
        <translation>Miljöavgift</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Service charge</source>
        <translation>Serviceavgift</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicera</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Credit city tax</source>
        <translation>Kreditera turistskatt</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>EU Spec</source>
        <translation>EU-spec.</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Skriv ut igen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopia</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Kontoutdrag</translation>
    </message>
    <message>
        <source>Prebill</source>
        <translation>Preliminär nota</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Makulera</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Lägg till bild</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Avräkning</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsättning</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Nota nr</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation>Bonuspoäng</translation>
    </message>
    <message>
        <source>X/Z report</source>
        <translation>X/Z-rapport</translation>
    </message>
    <message>
        <source>Change project</source>
        <translation>Byt projekt</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kassa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>vendrix::TfTransPcs</name>
    <message>
        <source>Cash</source>
        <translation>Kontant</translation>
    </message>
    <message>
        <source>Ware search dialog</source>
        <translation>Varusökning</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Key card</source>
        <translation>Nyckelkort</translation>
    </message>
    <message>
        <source> Room</source>
        <translation> Rum</translation>
    </message>
    <message>
        <source> Search</source>
        <translation> Sök</translation>
    </message>
    <message>
        <source> Ware</source>
        <translation> Vara</translation>
    </message>
    <message>
        <source> PLU</source>
        <translation> PLU</translation>
    </message>
    <message>
        <source> Pieces</source>
        <translation> Antal</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Belopp</translation>
    </message>
    <message>
        <source>Change Project</source>
        <translation>Byt projekt</translation>
    </message>
    <message>
        <source>O.House</source>
        <translation>Ägarhus</translation>
    </message>
    <message>
        <source>Given %1  Due %2
Change %3</source>
        <translation>Mottaget %1  Att betala %2
Växel %3</translation>
    </message>
    <message>
        <source>%1 %2  (rate %3)</source>
        <translation>%1 %2  (kurs %3)</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectHotel</name>
    <message>
        <source>Hotels</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectWare</name>
    <message>
        <source>Select ware</source>
        <translation>Välj vara</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Bokad</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Ledig</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Select Ware</source>
        <translation>Välj vara</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmAttachments</name>
    <message>
        <source>Mail as PDF</source>
        <translation>Skicka som PDF</translation>
    </message>
    <message>
        <source>Signatures can only be accessed from Marketing - with a read/write permission for signatures</source>
        <translation>Signaturer kan bara öppnas från Marknadsföring - med läs/skriv-behörighet för signaturer</translation>
    </message>
    <message>
        <source>This kind of file is not opened from the list: %1</source>
        <translation>Den här typen av fil öppnas inte från listan: %1</translation>
    </message>
    <message>
        <source>The content of this file is not yet generated<byte value="xd"/>
It's a batch file waiting for batch printing<byte value="xd"/>
Before batch printing you cannot access this file directly</source>
        <translation>Innehållet i den här filen har ännu inte skapats&#xd;
Det är en batchfil som väntar på batchutskrift&#xd;
Före batchutskriften kan du inte öppna filen direkt</translation>
    </message>
    <message>
        <source>Linked file attachments cannot be mailed</source>
        <translation>Länkade filbilagor kan inte skickas</translation>
    </message>
    <message>
        <source>The system cannot find the file specified</source>
        <translation>Systemet hittar inte den angivna filen</translation>
    </message>
    <message>
        <source>Could not revive the saved document</source>
        <translation>Kunde inte återskapa det sparade dokumentet</translation>
    </message>
    <message>
        <source>Get file from desk</source>
        <translation>Hämta fil från skrivbordet</translation>
    </message>
    <message>
        <source>Save changes made in spreadsheet(s)?</source>
        <translation>Spara ändringar i kalkylblad?</translation>
    </message>
    <message>
        <source>AutoConfirmation</source>
        <translation>Automatisk bekräftelse</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Inte bekräftad</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Confirmation error</source>
        <translation>Bekräftelsefel</translation>
    </message>
    <message>
        <source>Save this file as it appears?</source>
        <translation>Spara filen som den ser ut nu?</translation>
    </message>
    <message>
        <source>Open with WPTools</source>
        <translation>Öppna med WPTools</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmBaseAttachments</name>
    <message>
        <source>Attachments</source>
        <translation>Bilagor</translation>
    </message>
    <message>
        <source>Select file(s) to be attached</source>
        <translation>Välj fil(er) att bifoga</translation>
    </message>
    <message>
        <source>&amp;Attach File(s)</source>
        <translation>&amp;Bifoga fil(er)</translation>
    </message>
    <message>
        <source>&amp;Detach File</source>
        <translation>&amp;Ta bort fil</translation>
    </message>
    <message>
        <source>&amp;Attach file(s)</source>
        <translation>&amp;Bifoga fil(er)</translation>
    </message>
    <message>
        <source>&amp;Detach file</source>
        <translation>&amp;Ta bort fil</translation>
    </message>
    <message>
        <source>Get file from database</source>
        <translation>Hämta fil från databasen</translation>
    </message>
    <message>
        <source>Open with (read only)</source>
        <translation>Öppna med (skrivskyddad)</translation>
    </message>
    <message>
        <source>Could not load document from database</source>
        <translation>Kunde inte hämta dokument från databasen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivskyddad</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>The specified file is currently in use<byte value="xd"/>
Please close the file or choose another filename</source>
        <translation>Den angivna filen används&#xd;
Stäng filen eller välj ett annat filnamn</translation>
    </message>
    <message>
        <source>Do you wish to save the attachment to hard disk before deletion?</source>
        <translation>Vill du spara bilagan på hårddisken innan den tas bort?</translation>
    </message>
    <message>
        <source>Add &amp;Signature</source>
        <translation>Lägg till &amp;signatur</translation>
    </message>
    <message>
        <source>Attach MailBody</source>
        <translation>Bifoga e-posttext</translation>
    </message>
    <message>
        <source>Welcome Letter</source>
        <translation>Välkomstbrev</translation>
    </message>
    <message>
        <source>&amp;Resend</source>
        <translation>&amp;Skicka igen</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmErrorLogView</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Mailed</source>
        <translation>Mejlad</translation>
    </message>
    <message>
        <source>E Message view</source>
        <translation>Felmeddelanden</translation>
    </message>
    <message>
        <source>Recieved yesterday: -   Recieved today: -   Last message: -/-</source>
        <translation>Mottaget i går: -   Mottaget i dag: -   Senaste meddelande: -/-</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Sök</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Radera markerade</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>   Details</source>
        <translation>   Detaljer</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Tyst</translation>
    </message>
    <message>
        <source>Program part</source>
        <translation>Programdel</translation>
    </message>
    <message>
        <source>System date</source>
        <translation>Systemdatum</translation>
    </message>
    <message>
        <source>Free text search on all fields</source>
        <translation>Fritextsökning i alla fält</translation>
    </message>
    <message>
        <source>What do you want to find?</source>
        <translation>Vad vill du hitta?</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmReportError</name>
    <message>
        <source>Lumivert Orvanta</source>
        <translation>Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Lumivert Orvanta has encountered a problem and needs to close. </source>
        <translation>Lumivert Orvanta har stött på ett problem och måste stängas. </translation>
    </message>
    <message>
        <source>Please inform Lumivert Staff about the following :</source>
        <translation>Meddela Lumiverts personal följande:</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>The information you were working on might be lost.  Lumivert Orvanta can try to recover your work.</source>
        <translation>Det du arbetade med kan ha gått förlorat. Lumivert Orvanta kan försöka återställa ditt arbete.</translation>
    </message>
    <message>
        <source>Don&apos;t &amp;Recover and close Lumivert Orvanta now</source>
        <translation>Återställ &amp;inte, och stäng Lumivert Orvanta nu</translation>
    </message>
    <message>
        <source>&amp;Try to Recover my work and return to Lumivert Orvanta</source>
        <translation>&amp;Försök återställa mitt arbete och återgå till Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Please be aware that the message will be logged for support.</source>
        <translation>Observera att meddelandet loggas för support.</translation>
    </message>
    <message>
        <source>click here.</source>
        <translation>klicka här.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message Details:</source>
        <translation>Meddelandedetaljer:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>To close message details,</source>
        <translation>För att stänga meddelandedetaljerna,</translation>
    </message>
    <message>
        <source>To view message details,</source>
        <translation>För att visa meddelandedetaljerna,</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillAprovalForm</name>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>&amp;Extra</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>Please make the choice first.</source>
        <translation>Gör valet först.</translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptWCX</name>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Presented %s number is %s.</source>
        <translation>Uppvisad %s nummer är %s.</translation>
    </message>
    <message>
        <source>Please confirm and Approve...</source>
        <translation>Bekräfta och godkänn...</translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>Printer connection with printer &apos;%s&apos; could not be established. The windows printer &apos;%s&apos; is not available.<byte value="xd"/><byte value="xd"/>Contact your system administrator to install the printer correctly or change printer setup.</source>
        <translation>Utskriften avbröts.<byte value="xd"/><byte value="xd"/>Anslutningen till skrivaren &apos;%s&apos; kunde inte upprättas. Windows-skrivaren &apos;%s&apos; är inte tillgänglig.<byte value="xd"/><byte value="xd"/>Kontakta systemadministratören för att installera skrivaren korrekt eller ändra skrivarinställningen.</translation>
    </message>
    <message>
        <source>Keyboard not setup.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Tangentbordet är inte inställt.<byte value="xd"/>Kontakta systemadministratören.</translation>
    </message>
    <message>
        <source>File not found: %s<byte value="xd"/>On Terminal: %s<byte value="xd"/>Contact your system administrator to check file exists and the permissions are correct.</source>
        <translation>Filen hittades inte: %s<byte value="xd"/>På terminal: %s<byte value="xd"/>Kontakta systemadministratören för att kontrollera att filen finns och att behörigheterna är korrekta.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not started: %s<byte value="xd"/>On Terminal: %s<byte value="xd"/>Contact your system administrator.</source>
        <translation>Skärmtangentbordet %s har inte startats: %s<byte value="xd"/>På terminal: %s<byte value="xd"/>Kontakta din systemadministratör.</translation>
    </message>
    <message>
        <source>No on-screen keyboard is installed on terminal %s.<byte value="xd"/>Install one of the packages %s.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Inget skärmtangentbord är installerat på terminal %s.<byte value="xd"/>Installera ett av paketen %s.<byte value="xd"/>Kontakta din systemadministratör.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not installed on terminal %s.<byte value="xd"/>Install the package %s, or let the setting name another on-screen keyboard.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Skärmtangentbordet %s är inte installerat på terminal %s.<byte value="xd"/>Installera paketet %s, eller låt inställningen ange ett annat skärmtangentbord.<byte value="xd"/>Kontakta din systemadministratör.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not one this till knows (%s), nor the full path of a program.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Skärmtangentbordet %s är varken ett som kassan känner till (%s) eller den fullständiga sökvägen till ett program.<byte value="xd"/>Kontakta din systemadministratör.</translation>
    </message>
</context>
<context>
    <name>vendrix::TAddressMailFX</name>
    <message>
        <source>Requested: %1&#xd;Found: %2&#xd;Source: %3</source>
        <translation>Begärd: %1&#xd;Hittad: %2&#xd;Källa: %3</translation>
    </message>
    <message>
        <source>Customer Mails</source>
        <translation>Kundens e-post</translation>
    </message>
    <message>
        <source>Address Mails</source>
        <translation>Adressens e-post</translation>
    </message>
</context>
<context>
    <name>vendrix::TAddressTypeForm</name>
    <message>
        <source>Address Type Form</source>
        <translation>Adresstyp</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>FE</source>
        <translation>FE</translation>
    </message>
    <message>
        <source>Folio exist</source>
        <translation>Folio finns</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Transfer to ref. %d</source>
        <translation>Överför till ref. %d</translation>
    </message>
    <message>
        <source>Create New Folio</source>
        <translation>Skapa ny folio</translation>
    </message>
    <message>
        <source>Sub reservation</source>
        <translation>Delbokning</translation>
    </message>
    <message>
        <source>Main reservation</source>
        <translation>Huvudbokning</translation>
    </message>
</context>
<context>
    <name>vendrix::TOverrideDepositDialogForm</name>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Curr.</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Override deposit</source>
        <translation>Åsidosätt deposition</translation>
    </message>
    <message>
        <source>Orginal</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Spara/Stäng</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Spara bokningen och stäng fönstret</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source> (Orginal)</source>
        <translation> (Original)</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioPreDlg</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source> Guest count</source>
        <translation> Antal gäster</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TDeleteTransactionNoteForm</name>
    <message>
        <source>Delete note</source>
        <translation>Raderingsanteckning</translation>
    </message>
    <message>
        <source> Delete note</source>
        <translation> Raderingsanteckning</translation>
    </message>
    <message>
        <source>Please specify a reason</source>
        <translation>Ange en orsak</translation>
    </message>
    <message>
        <source>  Note:</source>
        <translation>  Anteckning:</translation>
    </message>
    <message>
        <source> Reasons </source>
        <translation> Orsaker </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Cancel and go back to Folio</source>
        <translation>Avbryt och gå tillbaka till folion</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>E/T</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceViewXX</name>
    <message>
        <source>'Out of house' status takes several minutes. Do you want to proceed ?</source>
        <translation>Status 'Utcheckad' tar flera minuter. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected reservations with total of zero?</source>
        <translation>Är du säker på att du vill checka ut alla valda bokningar med totalen noll?</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected reservations?</source>
        <translation>Är du säker på att du vill förhandsdebitera alla valda bokningar?</translation>
    </message>
    <message>
        <source>Do you want to remove House owner on folio: %1</source>
        <translation>Vill du ta bort husägaren på folio: %1</translation>
    </message>
    <message>
        <source>You can not remove House owner when a invoice has been printed!</source>
        <translation>Du kan inte ta bort husägaren när en faktura har skrivits ut!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameVeskLongstayInvoiceAutoSettings</name>
    <message>
        <source>Long stay</source>
        <translation>Långtidsvistelse</translation>
    </message>
    <message>
        <source>Invoice notification</source>
        <translation>Fakturaavisering</translation>
    </message>
    <message>
        <source>When to send invoice</source>
        <translation>När fakturan skickas</translation>
    </message>
    <message>
        <source>Days before</source>
        <translation>Dagar före</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Skicka SMS</translation>
    </message>
    <message>
        <source>Receipt Layout</source>
        <translation>Kvittolayout</translation>
    </message>
    <message>
        <source>When to create invoice</source>
        <translation>När fakturan skapas</translation>
    </message>
    <message>
        <source>Compare to Arrival date</source>
        <translation>I förhållande till ankomstdatum</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Återkommande</translation>
    </message>
    <message>
        <source>Days compare to arrival</source>
        <translation>Dagar i förhållande till ankomst</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Fakturering</translation>
    </message>
    <message>
        <source>Billing/payment in Arrears (behind)</source>
        <translation>Fakturering/betalning i efterskott</translation>
    </message>
    <message>
        <source>Pre-billing/Prepayment</source>
        <translation>Förhandsfakturering/förskottsbetalning</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceViewForm</name>
    <message>
        <source>Open invoices</source>
        <translation>Öppna fakturor</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Inv. Date</source>
        <translation>Fakt.datum</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Last/Arr. Name</source>
        <translation>Efternamn/ank.namn</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Arrival (H)</source>
        <translation>Ankomst (L)</translation>
    </message>
    <message>
        <source>Depart. (H)</source>
        <translation>Avresa (L)</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Ref. No</source>
        <translation>Ref. nr</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>DOB/ID/Card No.</source>
        <translation>Födelsedatum/ID/kortnr</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Till och med</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>T</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show/Hide Table reservations</source>
        <translation>Visa/dölj bordsbokningar</translation>
    </message>
    <message>
        <source>&amp;Upd. total</source>
        <translation>&amp;Uppd. total</translation>
    </message>
    <message>
        <source>Update total</source>
        <translation>Uppdatera total</translation>
    </message>
    <message>
        <source>&amp;New Inv.</source>
        <translation>&amp;Ny fakt.</translation>
    </message>
    <message>
        <source>Made new invoice</source>
        <translation>Skapa ny faktura</translation>
    </message>
    <message>
        <source>&amp;Total = 0</source>
        <translation>&amp;Total = 0</translation>
    </message>
    <message>
        <source>Checkout where total=0</source>
        <translation>Checka ut där total=0</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Markera alla</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Av&amp;markera alla</translation>
    </message>
    <message>
        <source>Total = 0</source>
        <translation>Total = 0</translation>
    </message>
    <message>
        <source>Remove House owner</source>
        <translation>Ta bort husägare</translation>
    </message>
    <message>
        <source>Change Res Status</source>
        <translation>Ändra bokningsstatus</translation>
    </message>
    <message>
        <source>In House</source>
        <translation>Incheckad</translation>
    </message>
    <message>
        <source>Out Of House</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Avbokad</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>N</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Visa anteckningar</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Switch between Reservation and hall dates on hall reservations</source>
        <translation>Växla mellan reservations- och lokaldatum på lokalreservationer</translation>
    </message>
    <message>
        <source>Open Reservation</source>
        <translation>Öppna reservation</translation>
    </message>
    <message>
        <source>Owner RoomNo</source>
        <translation>Ägare rumsnr</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceCX</name>
    <message>
        <source>&amp;No cust.</source>
        <translation>&amp;Ingen kund</translation>
    </message>
    <message>
        <source>The room/house does not belong to logged on property.

Please log on to the room property to perform the action.</source>
        <translation>Rummet/huset tillhör inte den anläggning du är inloggad på.

Logga in på rummets anläggning för att utföra åtgärden.</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Det är inte tillåtet att skapa en ny faktura på den valda kundtypen!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Kan inte skapa folio. Möjlig orsak: Bokningen (adressen) är låst!</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Systemet är inställt på att inte tillåta den valda kundtypen.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioCommonForm</name>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Öppna/Stäng</translation>
    </message>
    <message>
        <source>Switch foliostatus between open and close</source>
        <translation>Växla foliostatus mellan öppen och stängd</translation>
    </message>
    <message>
        <source>Edit receipts</source>
        <translation>Redigera kvitton</translation>
    </message>
    <message>
        <source>Preview eInvoice</source>
        <translation>Förhandsgranska e-faktura</translation>
    </message>
    <message>
        <source>Move Transaction to other Hotel</source>
        <translation>Flytta transaktion till annat hotell</translation>
    </message>
    <message>
        <source>Post missing Package</source>
        <translation>Bokför saknat paket</translation>
    </message>
    <message>
        <source>Post missing Transaction</source>
        <translation>Bokför saknad transaktion</translation>
    </message>
    <message>
        <source>Post missing Transaction Total</source>
        <translation>Bokför saknade transaktioner totalt</translation>
    </message>
    <message>
        <source>Post Deposit diff</source>
        <translation>Bokför depositionsdifferens</translation>
    </message>
    <message>
        <source>Only a master login may do this.</source>
        <translation>Endast en masterinloggning får göra detta.</translation>
    </message>
    <message>
        <source>Not allowed to move transaction %1: Receipt does not belong to the chosen hotel (%2)</source>
        <translation>Transaktionen %1 får inte flyttas: Kvittot tillhör inte det valda hotellet (%2)</translation>
    </message>
    <message>
        <source>READ ONLY</source>
        <translation>SKRIVSKYDDAD</translation>
    </message>
    <message>
        <source>Unable to finalize card payment.</source>
        <translation>Kortbetalningen kunde inte slutföras.</translation>
    </message>
    <message>
        <source>Unable to find credit card.</source>
        <translation>Kreditkortet hittades inte.</translation>
    </message>
    <message>
        <source>Validated fields are empty:<byte value="xd"/>%1.<byte value="xd"/>Those fields are required for invoice/ledger payments.</source>
        <translation>Kontrollerade fält är tomma:<byte value="xd"/>%1.<byte value="xd"/>Dessa fält krävs för faktura-/reskontrabetalningar.</translation>
    </message>
    <message>
        <source>Do you want to remove all transactions?</source>
        <translation>Vill du ta bort alla transaktioner?</translation>
    </message>
    <message>
        <source>Rollback folio not succeded. Remaining transactions must manually be outposted before folio can be closed.</source>
        <translation>Återföringen av folion lyckades inte. Återstående transaktioner måste bokas ut manuellt innan folion kan stängas.</translation>
    </message>
    <message>
        <source>       Projectname: </source>
        <translation>       Projektnamn: </translation>
    </message>
    <message>
        <source>       ProjectNumber: </source>
        <translation>       Projektnummer: </translation>
    </message>
    <message>
        <source>The Gift Certificate has already been redeemed.</source>
        <translation>Presentkortet är redan inlöst.</translation>
    </message>
    <message>
        <source>Gift certificate has already been redeemed. Do you wish to reuse magnetic card to issue a new one?</source>
        <translation>Presentkortet är redan inlöst. Vill du återanvända magnetkortet för att utfärda ett nytt?</translation>
    </message>
    <message>
        <source>Gift certificate is cenceled. Do you wish to reuse magnetic card to issue a new one?</source>
        <translation>Presentkortet är annullerat. Vill du återanvända magnetkortet för att utfärda ett nytt?</translation>
    </message>
    <message>
        <source>Fix MovedDeleted for Online res</source>
        <translation>Rätta MovedDeleted för onlinebokning</translation>
    </message>
    <message>
        <source>Delete bill copy audit log</source>
        <translation>Radera granskningslogg för notakopior</translation>
    </message>
    <message>
        <source>Fix MovedDeleted for OnlineRes</source>
        <translation>Rätta MovedDeleted för OnlineRes</translation>
    </message>
    <message>
        <source>Send to Relation Manager</source>
        <translation>Skicka till Relation Manager</translation>
    </message>
    <message>
        <source>Delete receipt copy Audit log</source>
        <translation>Radera granskningslogg för kvittokopior</translation>
    </message>
    <message>
        <source>The folio&apos;s state could not be saved.</source>
        <translation>Foliots status kunde inte sparas.</translation>
    </message>
    <message>
        <source>The folio is read only here; its state was not switched.</source>
        <translation>Foliot är skrivskyddat här; dess status ändrades inte.</translation>
    </message>
    <message>
        <source>You will not be able to restore this action!<byte value="xd"/>Are you sure you want to delete everything on this folio?</source>
        <translation>Denna åtgärd kan inte ångras!<byte value="xd"/>Är du säker på att du vill radera allt på detta folio?</translation>
    </message>
    <message>
        <source>Nothing was deleted: the folio&apos;s lines could not be removed.</source>
        <translation>Inget raderades: foliots rader kunde inte tas bort.</translation>
    </message>
    <message>
        <source>Nothing of the sale was removed: its folios %1 still hold lines. Remove or pay them on each folio.</source>
        <translation>Inget av försäljningen togs bort: dess folior %1 har fortfarande rader. Ta bort eller betala dem på varje folio.</translation>
    </message>
    <message>
        <source>Nothing was removed: the card terminal did not cancel the folio&apos;s unused card payments. Check the terminal and try again.</source>
        <translation>Inget togs bort: kortterminalen avbröt inte folions oanvända kortbetalningar. Kontrollera terminalen och försök igen.</translation>
    </message>
</context>
<context>
    <name>vendrix::TTransactionDecoratorCalcForm</name>
    <message>
        <source> Decorate Selected Transactions...</source>
        <translation> Behandla valda transaktioner...</translation>
    </message>
    <message>
        <source> Pieces</source>
        <translation> St.</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Belopp</translation>
    </message>
    <message>
        <source> No. bills now</source>
        <translation> Antal notor nu</translation>
    </message>
    <message>
        <source> Total bills to pay</source>
        <translation> Notor totalt att betala</translation>
    </message>
    <message>
        <source>    Move    </source>
        <translation>    Flytta    </translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Reducering</translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation>Dela belopp</translation>
    </message>
    <message>
        <source>Press Enter to proceed!</source>
        <translation>Tryck Enter för att fortsätta!</translation>
    </message>
    <message>
        <source>Possible on either Pieces or Amount</source>
        <translation>Möjligt på antingen styck eller belopp</translation>
    </message>
    <message>
        <source>Split no. now. On partial split specify Total</source>
        <translation>Antal delningar nu. Vid delvis delning anges totalt</translation>
    </message>
    <message>
        <source>Move on </source>
        <translation>Flytta på </translation>
    </message>
    <message>
        <source>Reduction on </source>
        <translation>Reducering på </translation>
    </message>
    <message>
        <source>Split on </source>
        <translation>Delning på </translation>
    </message>
    <message>
        <source> Folio No : %1</source>
        <translation> Folio nr : %1</translation>
    </message>
    <message>
        <source>: NOT APPLICABLE</source>
        <translation>: INTE MÖJLIGT</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioBaseForm</name>
    <message>
        <source>Deleted</source>
        <translation>Raderade</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Flyttade</translation>
    </message>
    <message>
        <source>Swipe Card(s)</source>
        <translation>Dra kort</translation>
    </message>
    <message>
        <source>+Expand</source>
        <translation>+Expandera</translation>
    </message>
    <message>
        <source>-Collapse</source>
        <translation>-Fäll ihop</translation>
    </message>
    <message>
        <source>All Folios</source>
        <translation>Alla folior</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Extended Info</source>
        <translation>Utökad info</translation>
    </message>
    <message>
        <source>Split/Reduction Content</source>
        <translation>Delnings-/reduceringsinnehåll</translation>
    </message>
    <message>
        <source>Product Content</source>
        <translation>Produktinnehåll</translation>
    </message>
    <message>
        <source>Transfer Content</source>
        <translation>Överföringsinnehåll</translation>
    </message>
    <message>
        <source>Menu Content</source>
        <translation>Menyinnehåll</translation>
    </message>
    <message>
        <source>Sideorders</source>
        <translation>Tillbehör</translation>
    </message>
    <message>
        <source>Day product not charged</source>
        <translation>Dagsprodukt inte debiterad</translation>
    </message>
    <message>
        <source>Split is only possible once.</source>
        <translation>Delning är bara möjlig en gång.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Stöds inte</translation>
    </message>
    <message>
        <source>TODO: Needs to be reimplemented on the new view</source>
        <translation>TODO: Måste implementeras på nytt i den nya vyn</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Avbryt för att slutföra den fiskala betalningen genom att balansera folion och skriva kvitto.<byte value="xd"/>Om stängningen fortsätter tas den ofullständiga fiskala betalningen och alla följande transaktioner bort.</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Det finns fortfarande öppna kreditkortstransaktioner.<byte value="xd"/>Försäljningsfolion kan inte stängas förrän alla kreditkort är annullerade eller avräknade!</translation>
    </message>
    <message>
        <source>Price: %0.2f</source>
        <translation>Pris: %0.2f</translation>
    </message>
    <message>
        <source>No Access in department</source>
        <translation>Ingen åtkomst i avdelningen</translation>
    </message>
    <message>
        <source>Ware %d %s of Waregroup %d %s sideorders</source>
        <translation>Vara %d %s i varugrupp %d %s tillbehör</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Grp</source>
        <translation>Grp</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>UserID</source>
        <translation>Användar-ID</translation>
    </message>
    <message>
        <source>Dep</source>
        <translation>Avd.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Folio lines</source>
        <translation>Foliorader</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioAddressPanel</name>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Customernumber:</source>
        <translation>Kundnummer:</translation>
    </message>
    <message>
        <source>Lastname:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>Firstname(s):</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Tit:</source>
        <translation>Tit:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>Country / zipcode:</source>
        <translation>Land / postnr:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Pho/Fax:</source>
        <translation>Tel/Fax:</translation>
    </message>
    <message>
        <source>Att/Acc:</source>
        <translation>Att/Kto:</translation>
    </message>
    <message>
        <source>Attentionname/BuyersAccount</source>
        <translation>Att. namn/Köparens konto</translation>
    </message>
    <message>
        <source>CF/OID:</source>
        <translation>FF/OID:</translation>
    </message>
    <message>
        <source>Company Form/Buyers Order ID</source>
        <translation>Företagsform/Köparens order-id</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Paym/Cred:</source>
        <translation>Betal/Kred:</translation>
    </message>
    <message>
        <source>Paymenttype/Credit</source>
        <translation>Betalningssätt/Kredit</translation>
    </message>
    <message>
        <source>Paym met:</source>
        <translation>Betal. vill.:</translation>
    </message>
    <message>
        <source>mdr.</source>
        <translation>mån.</translation>
    </message>
    <message>
        <source>dg.</source>
        <translation>d.</translation>
    </message>
    <message>
        <source>Vou/Pro:</source>
        <translation>Vou/Pro:</translation>
    </message>
    <message>
        <source>Voucher/Provision</source>
        <translation>Voucher/Provision</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restaurang</translation>
    </message>
    <message>
        <source>Lay-/Out:</source>
        <translation>Layout/Ut:</translation>
    </message>
    <message>
        <source>Receipt Layout / Device output</source>
        <translation>Kvittolayout / Utskriftsenhet</translation>
    </message>
    <message>
        <source>No city found</source>
        <translation>Ingen ort hittades</translation>
    </message>
    <message>
        <source>Invalid Range<byte value="xd"/>
Valid values hold between %1 and %2 ciphers</source>
        <translation>Ogiltigt intervall<byte value="xd"/>
Giltiga värden har mellan %1 och %2 siffror</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Aktuell användare har begränsade rättigheter för den valda funktionen</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioCardTiles</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Online Payment</source>
        <translation>Onlinebetalning</translation>
    </message>
    <message>
        <source>Reservation is locked by another user</source>
        <translation>Bokningen är låst av en annan användare</translation>
    </message>
</context>
<context>
    <name>vendrix::TMDIfolio</name>
    <message>
        <source>Day product not charged</source>
        <translation>Dagsprodukt inte debiterad</translation>
    </message>
    <message>
        <source>READ ONLY</source>
        <translation>SKRIVSKYDDAD</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Raderade</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Flyttade</translation>
    </message>
    <message>
        <source>Swipe Card(s)</source>
        <translation>Dra kort</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Hide Debug</source>
        <translation>Dölj felsökning</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fäll &amp;ut/ihop allt</translation>
    </message>
    <message>
        <source>Open Annex</source>
        <translation>Öppna bilaga</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Märke</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Utskriven</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Total price</source>
        <translation>Totalpris</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Grp</source>
        <translation>Grp</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kvitto</translation>
    </message>
    <message>
        <source>Kitchen Message</source>
        <translation>Köksmeddelande</translation>
    </message>
    <message>
        <source>KSM</source>
        <translation>KSM</translation>
    </message>
    <message>
        <source>Moved From Text</source>
        <translation>Flyttad från</translation>
    </message>
    <message>
        <source>Original Date</source>
        <translation>Ursprungligt datum</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>(Balance</source>
        <translation>(Saldo</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source> Reduction</source>
        <translation> Reduktion</translation>
    </message>
    <message>
        <source>FCU was not ready, now recovered, you can retry action right away.<byte value="xd"/>%1</source>
        <translation>Kontrollenheten var inte redo men är nu återställd. Du kan försöka igen direkt.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Avbryt för att slutföra den fiskala betalningen genom att balansera folion och skriva kvitto.<byte value="xd"/>Om du fortsätter stängningen tas den ofullständiga fiskala betalningen och alla följande transaktioner bort.</translation>
    </message>
    <message>
        <source>This is a dayroom. No charging has been done.<byte value="xd"/>Do you wish to do this now?</source>
        <translation>Detta är ett dagrum. Ingen debitering har gjorts.<byte value="xd"/>Vill du göra det nu?</translation>
    </message>
    <message>
        <source>The reservation is not at departure (System date: '%1' have to be equal Departure date: '%2').</source>
        <translation>Reservationen är inte vid avresa (systemdatumet '%1' måste vara lika med avresedatumet '%2').</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Det finns fortfarande öppna kreditkortstransaktioner.<byte value="xd"/>Försäljningsfolion kan inte stängas förrän alla kreditkort är annullerade eller utcheckade!</translation>
    </message>
    <message>
        <source>The folio is closed and contains unprinted transactions. The folio need to be settled.<byte value="xd"/>Do you wish to print the bill now?</source>
        <translation>Folion är stängd och innehåller transaktioner som inte skrivits ut. Folion måste regleras.<byte value="xd"/>Vill du skriva ut räkningen nu?</translation>
    </message>
    <message>
        <source>Consumption not charged since %1. Proceed with checkout?</source>
        <translation>Förbrukning inte debiterad sedan %1. Fortsätta med utcheckning?</translation>
    </message>
    <message>
        <source>&apos;Service charge&apos; ware missing. Please set it up in the Fee waregroup.</source>
        <translation>Artikeln &apos;Service charge&apos; saknas. Lägg upp den i varugruppen för avgifter.</translation>
    </message>
    <message>
        <source>Folio lines</source>
        <translation>Foliorader</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioLineDelegate</name>
    <message>
        <source>Mark</source>
        <translation>Märke</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Utskriven</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Grp</source>
        <translation>Grp</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmInvoiceNotPrinted</name>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Some ledger/voucher at folio &lt;folio&gt; has not been printed?</source>
        <translation>Några reskontra-/voucherbetalningar på folio &lt;folio&gt; har inte skrivits ut?</translation>
    </message>
    <message>
        <source>Remove &amp;Today</source>
        <translation>Ta bort &amp;idag</translation>
    </message>
    <message>
        <source>Remove today transactions</source>
        <translation>Ta bort dagens transaktioner</translation>
    </message>
    <message>
        <source>&amp;Remove &amp;Payment</source>
        <translation>&amp;Ta bort &amp;betalning</translation>
    </message>
    <message>
        <source>Remove all ledger and voucher transactions</source>
        <translation>Ta bort alla reskontra- och vouchertransaktioner</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>DefaultButton is not visible. Please select another</source>
        <translation>Standardknappen är inte synlig. Välj en annan</translation>
    </message>
</context>
<context>
    <name>vendrix::TformBill</name>
    <message>
        <source>Bills</source>
        <translation>Notor</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mall</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Receipt %1 cannot be saved: the %2 it names does not exist.</source>
        <translation>Kvitto %1 kan inte sparas: %2 finns inte.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerCreateForm</name>
    <message>
        <source>New customer</source>
        <translation>Ny kund</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Kundtyp</translation>
    </message>
    <message>
        <source>Last name / Company</source>
        <translation>Efternamn / Företag</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchForm</name>
    <message>
        <source>Customer search</source>
        <translation>Kundsökning</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Sök</translation>
    </message>
    <message>
        <source>Last name / Company</source>
        <translation>Efternamn / Företag</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Owner invoice</source>
        <translation>Ägarfaktura</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Hus</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>New c&amp;ustomer</source>
        <translation>Ny k&amp;und</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundnr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Bokning</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Tillfällig</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>Course Reservation</source>
        <translation>Kursbokning</translation>
    </message>
    <message>
        <source>Main course</source>
        <translation>Huvudkurs</translation>
    </message>
    <message>
        <source>&amp;New res.</source>
        <translation>&amp;Ny bokn.</translation>
    </message>
    <message>
        <source>Create the reservation without a customer</source>
        <translation>Skapa bokningen utan kund</translation>
    </message>
    <message>
        <source>BWR enroll</source>
        <translation>Anslut BWR</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Walk-in</source>
        <translation>Drop-in-gäst</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferens</translation>
    </message>
    <message>
        <source>Daymeeting</source>
        <translation>Dagmöte</translation>
    </message>
    <message>
        <source>Dayroom</source>
        <translation>Dagrum</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultInvoice</name>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>Notadatum</translation>
    </message>
    <message>
        <source>Res. no.</source>
        <translation>Bokn.nr.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundnr.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Invoice search result</source>
        <translation>Resultat av fakturasökning</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ppna</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaInvoiceOld</name>
    <message>
        <source>Invoice search</source>
        <translation>Fakturasökning</translation>
    </message>
    <message>
        <source>A last name, or &quot;first name, last name&quot;</source>
        <translation>Ett efternamn, eller &quot;förnamn, efternamn&quot;</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>Fakturadatum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundnr.</translation>
    </message>
    <message>
        <source>Folio no.</source>
        <translation>Folionr.</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Notanr.</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>Fakturanr.</translation>
    </message>
    <message>
        <source>Res. no.</source>
        <translation>Bokn.nr.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postnr.</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Sök</translation>
    </message>
    <message>
        <source>&amp;New Inv.</source>
        <translation>&amp;Ny fakt.</translation>
    </message>
    <message>
        <source>Made new invoice</source>
        <translation>Skapa ny faktura</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Show Calender</source>
        <translation>Visa kalender</translation>
    </message>
    <message>
        <source>Hide Calender</source>
        <translation>Dölj kalender</translation>
    </message>
    <message>
        <source>Use Calendar to chose period</source>
        <translation>Använd kalendern för att välja period</translation>
    </message>
    <message>
        <source>Choose amounts to use in search criteria</source>
        <translation>Välj belopp för sökkriterierna</translation>
    </message>
    <message>
        <source>Use Types, Min and/or Max to specify the amount</source>
        <translation>Använd typer, min och/eller max för att ange beloppet</translation>
    </message>
    <message>
        <source>Choose Payments to search  for within the amount interval</source>
        <translation>Välj betalningar att söka efter inom beloppsintervallet</translation>
    </message>
    <message>
        <source>Reference no.:</source>
        <translation>Referens nr:</translation>
    </message>
    <message>
        <source>Guest no.:</source>
        <translation>Gäst nr:</translation>
    </message>
    <message>
        <source>Folio no.:</source>
        <translation>Folio nr:</translation>
    </message>
    <message>
        <source>Bill no.:</source>
        <translation>Kvitto nr:</translation>
    </message>
    <message>
        <source>Invoice no.:</source>
        <translation>Faktura nr:</translation>
    </message>
    <message>
        <source>Alt.Res.Id:</source>
        <translation>Alt. bokn.-id:</translation>
    </message>
    <message>
        <source>Ownerhouse no:</source>
        <translation>Ägarhus nr:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Customer type:</source>
        <translation>Kundtyp:</translation>
    </message>
    <message>
        <source>Customer no.:</source>
        <translation>Kund nr:</translation>
    </message>
    <message>
        <source>Cpr no:</source>
        <translation>Personnr:</translation>
    </message>
    <message>
        <source>Zipcode/City:</source>
        <translation>Postnr/ort:</translation>
    </message>
    <message>
        <source>Total amount:</source>
        <translation>Totalt belopp:</translation>
    </message>
    <message>
        <source>Total Min/Max:</source>
        <translation>Totalt min/max:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Betalning:</translation>
    </message>
    <message>
        <source>Debtor no:</source>
        <translation>Kund nr (reskontra):</translation>
    </message>
    <message>
        <source>EAN no:</source>
        <translation>EAN-nr:</translation>
    </message>
    <message>
        <source>Debtor Acc.:</source>
        <translation>Kundreskontra:</translation>
    </message>
    <message>
        <source> Criteria </source>
        <translation> Kriterier </translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Rensa</translation>
    </message>
    <message>
        <source>Clear all entered search criteria</source>
        <translation>Rensa alla angivna sökkriterier</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>CompanyCorp</source>
        <translation>Koncern</translation>
    </message>
    <message>
        <source>Invoice (Inv)</source>
        <translation>Faktura (Fak)</translation>
    </message>
    <message>
        <source>Reservation (Res)</source>
        <translation>Bokning (Bok)</translation>
    </message>
    <message>
        <source>Arrival (Arr)</source>
        <translation>Ankomst (Ank)</translation>
    </message>
    <message>
        <source>Departure (Dep)</source>
        <translation>Avresa (Avr)</translation>
    </message>
    <message>
        <source>Transaction (Tr)</source>
        <translation>Transaktion (Tr)</translation>
    </message>
    <message>
        <source>Payment (P)</source>
        <translation>Betalning (B)</translation>
    </message>
    <message>
        <source>Folio (F)</source>
        <translation>Folio (F)</translation>
    </message>
    <message>
        <source> Recent </source>
        <translation> Senaste </translation>
    </message>
    <message>
        <source>No columns for recent objects!</source>
        <translation>Inga kolumner för senaste objekt!</translation>
    </message>
    <message>
        <source>When</source>
        <translation>När</translation>
    </message>
    <message>
        <source>LastName/Arr.</source>
        <translation>Efternamn/Ank.</translation>
    </message>
    <message>
        <source>Folio/Bill</source>
        <translation>Folio/Nota</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioActionRules</name>
    <message>
        <source> ware(s)</source>
        <translation> varor</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Markera</translation>
    </message>
    <message>
        <source>Un&amp;mark</source>
        <translation>Av&amp;markera</translation>
    </message>
</context>
<context>
    <name>vendrix::TResSelectStatusForm</name>
    <message>
        <source>Choose Reservationstatuses</source>
        <translation>Välj reservationsstatusar</translation>
    </message>
    <message>
        <source> Reservationstatuses </source>
        <translation> Reservationsstatusar </translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Incheckad</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Avbokad</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Uteblev</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alla</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Inga</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TEFiscalAudit_NO</name>
    <message>
        <source>No folder is set for the SAF-T file: set the export file location (hsExportFileLocation) first.</source>
        <translation>Ingen mapp är angiven för SAF-T-filen: ange först platsen för exportfiler (hsExportFileLocation).</translation>
    </message>
    <message>
        <source>The SAF-T file was not made: %1</source>
        <translation>SAF-T-filen skapades inte: %1</translation>
    </message>
</context>
<context>
    <name>TSetUpRight</name>
    <message>
        <source>Hotel Setup</source>
        <translation>Hotellinställningar</translation>
    </message>
    <message>
        <source>Master login</source>
        <translation>Masterinloggning</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Aktuell användare har begränsad behörighet till den valda funktionen</translation>
    </message>
    <message>
        <source>Missing right: %1</source>
        <translation>Saknad behörighet: %1</translation>
    </message>
</context>
<context>
    <name>TReportLayouts</name>
    <message>
        <source>Invoice specification</source>
        <translation>Fakturaspecifikation</translation>
    </message>
    <message>
        <source>Invoice specification of Bill No </source>
        <translation>Fakturaspecifikation för kvitto nr </translation>
    </message>
    <message>
        <source> of </source>
        <translation> av </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>St.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Price wTax</source>
        <translation>Pris inkl. moms</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Moms%</translation>
    </message>
    <message>
        <source>Total VAT:</source>
        <translation>Summa moms:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kvitto</translation>
    </message>
    <message>
        <source>Folio No</source>
        <translation>Folionr</translation>
    </message>
    <message>
        <source>Waregroup</source>
        <translation>Varugrupp</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>Totalpris</translation>
    </message>
    <message>
        <source>Tax incl.</source>
        <translation>Inkl. moms</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Serial No /</source>
        <translation>Serienr /</translation>
    </message>
    <message>
        <source>Cash Reg Mark</source>
        <translation>Kassamärkning</translation>
    </message>
    <message>
        <source>Order No</source>
        <translation>Sorteringsnr</translation>
    </message>
    <message>
        <source>Group Order No</source>
        <translation>Gruppsort.nr</translation>
    </message>
    <message>
        <source>Old Price</source>
        <translation>Gammalt pris</translation>
    </message>
    <message>
        <source>New Price</source>
        <translation>Nytt pris</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>ProductPriceDate</source>
        <translation>Produktprisdatum</translation>
    </message>
    <message>
        <source>Room Type</source>
        <translation>Rumstyp</translation>
    </message>
    <message>
        <source>CRM / FCU Se No:</source>
        <translation>CRM / FCU serienr:</translation>
    </message>
    <message>
        <source>- Receipt content</source>
        <translation>- Kvittots innehåll</translation>
    </message>
    <message>
        <source>Archive Type List &amp; Abbreviations</source>
        <translation>Arkivtyper och förkortningar</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Group Totals</source>
        <translation>Grupp totalt</translation>
    </message>
    <message>
        <source>Open table count and total amount </source>
        <translation>Antal öppna bord och totalt belopp </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source> totals......................................:</source>
        <translation> totalt......................................:</translation>
    </message>
    <message>
        <source>On: </source>
        <translation>Den: </translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Grand Total:</source>
        <translation>Totalsumma:</translation>
    </message>
    <message>
        <source>Grand total:</source>
        <translation>Totalsumma:</translation>
    </message>
    <message>
        <source>Teller Info</source>
        <translation>Teller-info</translation>
    </message>
    <message>
        <source>Orvanta Info</source>
        <translation>Orvanta-info</translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation>Kortnummer</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation>Presentkortsnr.</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Användar-id</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Utgångsdatum</translation>
    </message>
    <message>
        <source>Card No.</source>
        <translation>Kortnr.</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Utfärdat</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Inlöst</translation>
    </message>
    <message>
        <source>Prolong Date</source>
        <translation>Förlängningsdatum</translation>
    </message>
    <message>
        <source>New expire date</source>
        <translation>Nytt utgångsdatum</translation>
    </message>
    <message>
        <source>Old expire date</source>
        <translation>Gammalt utgångsdatum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Reference no.</source>
        <translation>Bokningsnr.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Payment type on res</source>
        <translation>Betalningssätt på bokn</translation>
    </message>
    <message>
        <source>Payment type on res.</source>
        <translation>Betalningssätt på bokn.</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundnr.</translation>
    </message>
    <message>
        <source>Cust. no.</source>
        <translation>Kundnr.</translation>
    </message>
    <message>
        <source>Folio no.</source>
        <translation>Folionr.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Page line count:</source>
        <translation>Rader på sidan:</translation>
    </message>
    <message>
        <source>Page balance:</source>
        <translation>Sidsaldo:</translation>
    </message>
    <message>
        <source>Acc. balance:</source>
        <translation>Ack. saldo:</translation>
    </message>
    <message>
        <source>Total line count:</source>
        <translation>Rader totalt:</translation>
    </message>
    <message>
        <source>Total balance:</source>
        <translation>Saldo totalt:</translation>
    </message>
    <message>
        <source>Inhouse debtors</source>
        <translation>Gäldenärer incheckade</translation>
    </message>
    <message>
        <source>Debtor Amount</source>
        <translation>Gäldenärsbelopp</translation>
    </message>
    <message>
        <source>Inhouse Amount</source>
        <translation>Belopp incheckade</translation>
    </message>
    <message>
        <source>Primo</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Rörelse</translation>
    </message>
    <message>
        <source>Ultimo</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Due Deposit</source>
        <translation>Förfallen deposition</translation>
    </message>
    <message>
        <source>Wanted Deposit</source>
        <translation>Önskad deposition</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Gäldenär</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Subtotal:</source>
        <translation>Delsumma:</translation>
    </message>
    <message>
        <source>Total......................................................:</source>
        <translation>Totalt......................................................:</translation>
    </message>
    <message>
        <source>Account receivable report</source>
        <translation>Kundfordringsrapport</translation>
    </message>
    <message>
        <source>Account receivable deposits report</source>
        <translation>Rapport över inbetalningar på kundfordringar</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Created Date</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Förfaller</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Betalt</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Betalningsdatum</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>CVR nr.:</source>
        <translation>Org.nr.:</translation>
    </message>
    <message>
        <source>Dato:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Rykker</source>
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>Faktura dato</source>
        <translation>Fakturadatum</translation>
    </message>
    <message>
        <source>Faktura</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Forfald</source>
        <translation>Förfaller</translation>
    </message>
    <message>
        <source>Beløb</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Vi gør venligst opmærksom på, at ovennævnte beløb er forfalden til betaling. De bedes indbetale beløbet omgående.</source>
        <translation>Vi vill vänligen påminna om att ovanstående belopp har förfallit till betalning. Vänligen betala beloppet omgående.</translation>
    </message>
    <message>
        <source>Cash Register marking</source>
        <translation>Kassaregistermärkning</translation>
    </message>
    <message>
        <source>Serial no</source>
        <translation>Serienr</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrerad</translation>
    </message>
    <message>
        <source>VAT summary:</source>
        <translation>Momsöversikt:</translation>
    </message>
    <message>
        <source>VAT %</source>
        <translation>Moms %</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Dricks</translation>
    </message>
    <message>
        <source>Credit sales</source>
        <translation>Kreditförsäljning</translation>
    </message>
    <message>
        <source>Line deletions</source>
        <translation>Raderade rader</translation>
    </message>
    <message>
        <source>Return receipts</source>
        <translation>Returkvitton</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>Kreditnotor</translation>
    </message>
    <message>
        <source>Void receipts</source>
        <translation>Makulerade kvitton</translation>
    </message>
    <message>
        <source>Bill cancellations</source>
        <translation>Annullerade notor</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Presentkort</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Kedja</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Överföring</translation>
    </message>
    <message>
        <source>Cash Box:</source>
        <translation>Kassa:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Försäljning:</translation>
    </message>
    <message>
        <source>Goods</source>
        <translation>Varor</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Tjänster</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>Returer</translation>
    </message>
    <message>
        <source>Ware Group</source>
        <translation>Varugrupp</translation>
    </message>
    <message>
        <source>Discount:</source>
        <translation>Rabatt:</translation>
    </message>
    <message>
        <source>Other Reg:</source>
        <translation>Övriga reg.:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Betalning:</translation>
    </message>
    <message>
        <source>Payment type</source>
        <translation>Betalningssätt</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Totalbelopp</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Övrigt:</translation>
    </message>
    <message>
        <source>Cash receipts</source>
        <translation>Försäljningskvitton</translation>
    </message>
    <message>
        <source>Cash box openings</source>
        <translation>Lådöppningar</translation>
    </message>
    <message>
        <source>Incomplete sales</source>
        <translation>Ofullständiga försäljningar</translation>
    </message>
    <message>
        <source>Receipt copies</source>
        <translation>Kvittokopior</translation>
    </message>
    <message>
        <source>Registrations in practice mode</source>
        <translation>Registreringar i övningsläge</translation>
    </message>
    <message>
        <source>Opening petty cash</source>
        <translation>Växelkassa vid start</translation>
    </message>
    <message>
        <source>Proforma receipts</source>
        <translation>Proformakvitton</translation>
    </message>
    <message>
        <source>Grand Total Sales</source>
        <translation>Grand total försäljning</translation>
    </message>
    <message>
        <source>Grand Total Returns</source>
        <translation>Grand total returer</translation>
    </message>
    <message>
        <source>Grand Total Netto</source>
        <translation>Grand total netto</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Sida </translation>
    </message>
</context>
<context>
    <name>TReportBuilderComponent</name>
    <message>
        <source>Error creating Report. The selected file is probably already open!<byte value="xd"/>
Please try again with a new file name.</source>
        <translation>Fel när rapporten skapades. Den valda filen är troligen redan öppen!<byte value="xd"/>
Försök igen med ett nytt filnamn.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.<byte value="xd"/>
It is in %2.</source>
        <translation>Rapporten kunde inte sparas som %1.<byte value="xd"/>
Den finns i %2.</translation>
    </message>
    <message>
        <source>Not able to email report. Directory does not exists or no access: </source>
        <translation>Rapporten kan inte skickas med e-post. Mappen finns inte eller åtkomst saknas: </translation>
    </message>
    <message>
        <source>The report cannot be saved as %1: files ending in &quot;.%2&quot; are not written.<byte value="xd"/>
Use a name ending in .pdf, .htm, .xlsx, .csv or .xml.</source>
        <translation>Rapporten kan inte sparas som %1: filer som slutar på &quot;.%2&quot; skrivs inte.<byte value="xd"/>
Använd ett namn som slutar på .pdf, .htm, .xlsx, .csv eller .xml.</translation>
    </message>
</context>
<context>
    <name>vendrix::TDepartmentSetupForm</name>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source> Departments</source>
        <translation> Avdelningar</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Sort number</source>
        <translation>Sorteringsnummer</translation>
    </message>
</context>
<context>
    <name>TDepartmentXX</name>
    <message>
        <source>The department &quot;%1&quot; has no department character: all 35 are in use.</source>
        <translation>Avdelningen &quot;%1&quot; har inget avdelningstecken: alla 35 används.</translation>
    </message>
    <message>
        <source>The department with the character &quot;%1&quot; has no name.</source>
        <translation>Avdelningen med tecknet &quot;%1&quot; har inget namn.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSalesNote</name>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>  Sales note:</source>
        <translation>  Försäljningsanteckning:</translation>
    </message>
    <message>
        <source>  Folio note:</source>
        <translation>  Folioanteckning:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>The reception note is locked by another user and can only be viewed</source>
        <translation>Receptionsanteckningen är låst av en annan användare och kan bara visas</translation>
    </message>
    <message>
        <source>Note changed, are you sure you wish to cancel?</source>
        <translation>Anteckningen har ändrats, är du säker på att du vill avbryta?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Enlarge page 1</source>
        <translation>Förstora sida 1</translation>
    </message>
    <message>
        <source>Clear color</source>
        <translation>Rensa färg</translation>
    </message>
</context>
<context>
    <name>vendrix::TrbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Automatisk sökning</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Skriv ut rapport</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Hela sidan</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Sidbredd</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Första sidan</translation>
    </message>
    <message>
        <source>Prior Page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Sista sidan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Document could not be printed.</source>
        <translation>Dokumentet kunde inte skrivas ut.</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportViewer</name>
    <message>
        <source>Generating report...</source>
        <translation>Rapporten skapas...</translation>
    </message>
    <message>
        <source>No pages.</source>
        <translation>Inga sidor.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Avbruten.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
</context>
<context>
    <name>TReportFormXX</name>
    <message>
        <source>Multible hotels</source>
        <translation>Flera hotell</translation>
    </message>
    <message>
        <source>Multiple hotels</source>
        <translation>Flera hotell</translation>
    </message>
    <message>
        <source>All hotels</source>
        <translation>Alla hotell</translation>
    </message>
    <message>
        <source>Prices corrected with the following VAT factor: %1</source>
        <translation>Priser korrigerade med följande momsfaktor: %1</translation>
    </message>
    <message>
        <source>Correct w. VAT Factor: %1</source>
        <translation>Korrigera m. momsfaktor: %1</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>Rapporten förbereds...</translation>
    </message>
    <message>
        <source>Time spent: </source>
        <translation>Tidsåtgång: </translation>
    </message>
    <message>
        <source>%0:s %1:s kl. %2:s</source>
        <translation>%0:s %1:s kl. %2:s</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.<byte value="xd"/>
Save the report as a PDF file instead?</source>
        <translation>Ingen skrivare är installerad på den här datorn.<byte value="xd"/>
Vill du spara rapporten som en PDF-fil i stället?</translation>
    </message>
    <message>
        <source>%0:s %1:s at %2:s</source>
        <translation>%0:s %1:s kl. %2:s</translation>
    </message>
</context>
<context>
    <name>vendrix::TStandardReportModulForm_W10</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortera efter</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Digital reports</source>
        <translation>Digitala rapporter</translation>
    </message>
    <message>
        <source>Excel format 1</source>
        <translation>Excel-format 1</translation>
    </message>
    <message>
        <source>Excel format 2</source>
        <translation>Excel-format 2</translation>
    </message>
    <message>
        <source>Save report as</source>
        <translation>Spara rapporten som</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>TCashBoxReportForm</name>
    <message>
        <source>X daily report for %s</source>
        <translation>X-dagsrapport för %s</translation>
    </message>
    <message>
        <source>Z daily report for %s</source>
        <translation>Z-dagsrapport för %s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Skapar %s-rapport...</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kassa</translation>
    </message>
    <message>
        <source>Print serial number: </source>
        <translation>Utskriftsnummer: </translation>
    </message>
    <message>
        <source>Report has already been printed by %s on %s&#xd;
Do you want to reprint the report?</source>
        <translation>Rapporten har redan skrivits ut av %s den %s&#xd;
Vill du skriva ut rapporten igen?</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller de valda kriterierna</translation>
    </message>
    <message>
        <source>CVR: </source>
        <translation>CVR: </translation>
    </message>
    <message>
        <source>Org. no.: </source>
        <translation>Org.nr: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCashBoxReportForm</name>
    <message>
        <source>Updating cash box grand totals</source>
        <translation>Uppdaterar kassornas totaler</translation>
    </message>
    <message>
        <source>It may take several minutes</source>
        <translation>Det kan ta flera minuter</translation>
    </message>
    <message>
        <source>X/Z report</source>
        <translation>X/Z-rapport</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Page per cash box</source>
        <translation>Sida per kassa</translation>
    </message>
    <message>
        <source>Incl. del. Cash box</source>
        <translation>Inkl. raderade kassor</translation>
    </message>
    <message>
        <source>Include Deleted Cash box</source>
        <translation>Ta med raderade kassor</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norge</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>Selected date</source>
        <translation>Valt datum</translation>
    </message>
</context>
<context>
    <name>vendrix::TJournalReportFrm</name>
    <message>
        <source>Electronic journal report</source>
        <translation>Elektronisk journalrapport</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation>Varugrupper</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Abc</source>
        <translation>Abc</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Show cancelled wares/payments</source>
        <translation>Visa annullerade varor/betalningar</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med inaktiverad/raderad personal</translation>
    </message>
    <message>
        <source>Cash Box</source>
        <translation>Kassa</translation>
    </message>
    <message>
        <source>Just Save to XML file</source>
        <translation>Spara endast som XML-fil</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valt från datum</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valt till datum</translation>
    </message>
    <message>
        <source>Save the SAF-T file in</source>
        <translation>Spara SAF-T-filen i</translation>
    </message>
</context>
<context>
    <name>TJournalReportFrm</name>
    <message>
        <source>Electronic journal on %s</source>
        <translation>Elektronisk journal för %s</translation>
    </message>
    <message>
        <source>Electronic journal on %0:s to %1:s</source>
        <translation>Elektronisk journal för %0:s till %1:s</translation>
    </message>
    <message>
        <source>Org.No: %s</source>
        <translation>Org.nr: %s</translation>
    </message>
    <message>
        <source>MfcId: %s -- CtrlC: %s</source>
        <translation>Tillverkar-id: %s -- Kontrollkod: %s</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sida %0:s av %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Skapar %s-rapport...</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller de valda kriterierna</translation>
    </message>
    <message>
        <source>The file %s could not be written.</source>
        <translation>Filen %s kunde inte skrivas.</translation>
    </message>
</context>
<context>
    <name>TRoomKL</name>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Only available</source>
        <translation>Endast lediga</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Städat</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Använt</translation>
    </message>
    <message>
        <source>Pick-up</source>
        <translation>Uppfräschning</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Brådskande</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Pågår</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Vistelse</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation>Fast belopp</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Allocation is locked on this reservation.</source>
        <translation>Allokeringen är låst på den här bokningen.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Vill du fortsätta?</translation>
    </message>
</context>
<context>
    <name>TRoomTypeKL</name>
    <message>
        <source>Not defined</source>
        <translation>Inte definierad</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Summerhouse</source>
        <translation>Sommarhus</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Lägenhet</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Virtual</source>
        <translation>Virtuell</translation>
    </message>
</context>
<context>
    <name>TReservationKL</name>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Incheckad</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Avbokad</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Uteblev</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>CPGWTIOXN</source>
        <extracomment>One capital letter for each of the statuses Confirmed, Provisional, Guaranteed, Waitinglist, Tentative, Inhouse, Out of house, X-Cancelled and Noshow, in this order, each letter once: the letters the statuses are typed by where their names begin alike.</extracomment>
        <translation>BPGVTIUXN</translation>
    </message>
    <message>
        <source>Reservation status criteria: %1</source>
        <translation>Kriterier för bokningsstatus: %1</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>St.</source>
        <translation>St.</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation>Alt.bokn.nr.</translation>
    </message>
    <message>
        <source>CRS Confirmation</source>
        <translation>CRS-bekräftelse</translation>
    </message>
    <message>
        <source>CRS Leg no.</source>
        <translation>CRS-delnr.</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>st.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Vux.</translation>
    </message>
    <message>
        <source>C1.</source>
        <translation>B1.</translation>
    </message>
    <message>
        <source>C2.</source>
        <translation>B2.</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Försäljningsställe</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Allotment</translation>
    </message>
    <message>
        <source>Cancellation no.</source>
        <translation>Avbokningsnr.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Med.</source>
        <translation>Med.</translation>
    </message>
    <message>
        <source>BWR Status</source>
        <translation>BWR-status</translation>
    </message>
    <message>
        <source>BWR Tier</source>
        <translation>BWR-nivå</translation>
    </message>
    <message>
        <source>BWR Program</source>
        <translation>BWR-program</translation>
    </message>
    <message>
        <source>BWR Points</source>
        <translation>BWR-poäng</translation>
    </message>
    <message>
        <source>BWR Member</source>
        <translation>BWR-medlem</translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Ledig</translation>
    </message>
    <message>
        <source>OutOfOrder</source>
        <translation>Ur funktion</translation>
    </message>
    <message>
        <source>OutForService</source>
        <translation>På service</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbokad</translation>
    </message>
    <message>
        <source>Moved from another hotel</source>
        <translation>Flyttad från ett annat hotell</translation>
    </message>
    <message>
        <source>Moved to another hotel</source>
        <translation>Flyttad till ett annat hotell</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Koncern</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Försäljningskanal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>No service found</source>
        <translation>Ingen tjänst hittades</translation>
    </message>
    <message>
        <source>CPR-NR. is wrong or not found</source>
        <translation>Personnumret är fel eller finns inte</translation>
    </message>
    <message>
        <source>Empty name returned</source>
        <translation>Tomt namn returnerades</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>TReservationFX</name>
    <message>
        <source>Invalid range (1-3).</source>
        <translation>Ogiltigt intervall (1-3).</translation>
    </message>
</context>
<context>
    <name>TAllotmentKL</name>
    <message>
        <source>First and last date with availability</source>
        <translation>Första och sista datum med tillgänglighet</translation>
    </message>
    <message>
        <source>Manually typed in start and end date</source>
        <translation>Manuellt inskrivet start- och slutdatum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation>Slutdatum</translation>
    </message>
    <message>
        <source>Release days</source>
        <translation>Frisläppningsdagar</translation>
    </message>
    <message>
        <source>Marked as Deleted</source>
        <translation>Markerad som raderad</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
</context>
<context>
    <name>TAvailabilityComponent</name>
    <message>
        <source>Sold</source>
        <translation>Sålt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Out-of-Order</source>
        <translation>Ur funktion</translation>
    </message>
    <message>
        <source>Out-for-Service</source>
        <translation>Under service</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Upptaget</translation>
    </message>
    <message>
        <source>Occupied %</source>
        <translation>Upptaget %</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Sold - Tentative</source>
        <translation>Sålt - tentativ</translation>
    </message>
    <message>
        <source>Occupied % - Tentative</source>
        <translation>Upptaget % - tentativ</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Sold - Provisional</source>
        <translation>Sålt - preliminär</translation>
    </message>
    <message>
        <source>Occupied % - Provisional</source>
        <translation>Upptaget % - preliminär</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Ledig</translation>
    </message>
</context>
<context>
    <name>CategoryGroupTL</name>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Försäljning</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Städning</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>1st Instructor Qualification</source>
        <translation>1:a instruktörskvalifikation</translation>
    </message>
    <message>
        <source>Student Qualification</source>
        <translation>Deltagarkvalifikation</translation>
    </message>
    <message>
        <source>New Student Qualification</source>
        <translation>Ny deltagarkvalifikation</translation>
    </message>
    <message>
        <source>Hall Specification</source>
        <translation>Salsspecifikation</translation>
    </message>
    <message>
        <source>Ware Specification</source>
        <translation>Varuspecifikation</translation>
    </message>
    <message>
        <source>2nd Instructor Qualification</source>
        <translation>2:a instruktörskvalifikation</translation>
    </message>
    <message>
        <source>3rd Instructor Qualification</source>
        <translation>3:e instruktörskvalifikation</translation>
    </message>
    <message>
        <source>1st Instructor External Qualification</source>
        <translation>1:a extern instruktörskvalifikation</translation>
    </message>
    <message>
        <source>2nd Instructor External Qualification</source>
        <translation>2:a extern instruktörskvalifikation</translation>
    </message>
    <message>
        <source>3rd Instructor External Qualification</source>
        <translation>3:e extern instruktörskvalifikation</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Godkänd</translation>
    </message>
    <message>
        <source>Online Hotel Properties</source>
        <translation>Online hotellegenskaper</translation>
    </message>
    <message>
        <source>Online ProductType Properties</source>
        <translation>Online produkttypsegenskaper</translation>
    </message>
    <message>
        <source>Online RoomType Properties</source>
        <translation>Online rumstypsegenskaper</translation>
    </message>
    <message>
        <source>Discount Membership</source>
        <translation>Rabattmedlemskap</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Underhåll</translation>
    </message>
</context>
<context>
    <name>TLockedCustomersFX</name>
    <message>
        <source>Customer number %s is locked by Username %s (Yourself) on %s at %s<byte value="xd"/>
<byte value="xd"/>
Consequently this instance is readonly</source>
        <translation>Kundnummer %s är låst av användarnamn %s (dig själv) den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Därför är denna instans skrivskyddad</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s (Yourself) on %s at %s<byte value="xd"/>
<byte value="xd"/>
The entire operation is aborted</source>
        <translation>Kundnummer %s är låst av användarnamn %s (dig själv) den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Hela åtgärden avbryts</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s on %s at %s<byte value="xd"/>
<byte value="xd"/>
Consequently this instance is readonly</source>
        <translation>Kundnummer %s är låst av användarnamn %s den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Därför är denna instans skrivskyddad</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s on %s at %s<byte value="xd"/>
<byte value="xd"/>
The entire operation is aborted</source>
        <translation>Kundnummer %s är låst av användarnamn %s den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Hela åtgärden avbryts</translation>
    </message>
</context>
<context>
    <name>TEANMX</name>
    <message>
        <source>Invalid Range<byte value="xd"/>
Valid values hold between %1 and %2 ciphers</source>
        <translation>Ogiltigt intervall<byte value="xd"/>
Giltiga värden har mellan %1 och %2 siffror</translation>
    </message>
    <message>
        <source>Do you wish to set Bill Device as E-invoice without specifying any EAN-number?</source>
        <translation>Vill du ange e-faktura som räkningsenhet utan att ange något EAN-nummer?</translation>
    </message>
</context>
<context>
    <name>TLocationFX</name>
    <message>
        <source>Place</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Bed &amp; Breakfast</source>
        <translation>Bed &amp; Breakfast</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Summer house/Cottage</source>
        <translation>Sommarhus/Stuga</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>Camping</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectRoom</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Subtypes</source>
        <translation>Undertyper</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Cleaning station</source>
        <translation>Städstation</translation>
    </message>
    <message>
        <source>Cleaning status</source>
        <translation>Städstatus</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>Key for room</source>
        <translation>Nyckel till rum</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Enter roomnumber with incremental search</source>
        <translation>Ange rumsnummer med stegvis sökning</translation>
    </message>
    <message>
        <source>NOTE! It is possible to enter the roomnumber using the keyboard</source>
        <translation>OBS! Rumsnumret kan anges med tangentbordet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Not implemented yet!</source>
        <translation>Ännu inte utvecklat!</translation>
    </message>
</context>
<context>
    <name>TRoomSelection</name>
    <message>
        <source>Select room</source>
        <translation>Välj rum</translation>
    </message>
    <message>
        <source>The hotel has no allocation profile of this kind</source>
        <translation>Hotellet har ingen fördelningsprofil av detta slag</translation>
    </message>
    <message>
        <source>Selecting room via </source>
        <translation>Väljer rum via </translation>
    </message>
    <message>
        <source>Selecting room via Equal Stay</source>
        <translation>Väljer rum via lika vistelse</translation>
    </message>
    <message>
        <source>Selecting room via Equal Day</source>
        <translation>Väljer rum via lika dagar</translation>
    </message>
    <message>
        <source>Selecting room via Room number sort</source>
        <translation>Väljer rum via rumsnummerordning</translation>
    </message>
    <message>
        <source>Selecting room via Turnover</source>
        <translation>Väljer rum via omsättning</translation>
    </message>
</context>
<context>
    <name>vendrix::TRoomTypeSelectForm</name>
    <message>
        <source>Select room type</source>
        <translation>Välj rumstyp</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Rumstyp</translation>
    </message>
    <message>
        <source>Max. pax</source>
        <translation>Max. pers.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>TChangeRateReason</name>
    <message>
        <source>CRS override</source>
        <translation>CRS-åsidosättning</translation>
    </message>
    <message>
        <source>Product changed</source>
        <translation>Produkt ändrad</translation>
    </message>
    <message>
        <source>CRS rate does not exists in PMS</source>
        <translation>CRS-pris finns inte i PMS</translation>
    </message>
    <message>
        <source>Room type changed</source>
        <translation>Rumstyp ändrad</translation>
    </message>
    <message>
        <source>Arrival or departure date changed</source>
        <translation>Ankomst- eller avresedatum ändrat</translation>
    </message>
    <message>
        <source>Number of persons changed</source>
        <translation>Antal personer ändrat</translation>
    </message>
    <message>
        <source>Changed by user</source>
        <translation>Ändrad av användare</translation>
    </message>
</context>
<context>
    <name>TfrmCategorySetup</name>
    <message>
        <source>You have only read access to this part of Orvanta</source>
        <translation>Du har endast läsbehörighet till denna del av Orvanta</translation>
    </message>
    <message>
        <source>No items are marked</source>
        <translation>Inga poster är markerade</translation>
    </message>
    <message>
        <source>The name may not be empty.</source>
        <translation>Namnet får inte vara tomt.</translation>
    </message>
</context>
<context>
    <name>TfrmCategoryMaintenance</name>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>New category group</source>
        <translation>Ny kategorigrupp</translation>
    </message>
    <message>
        <source>New category collection</source>
        <translation>Ny kategorisamling</translation>
    </message>
    <message>
        <source>Modify category</source>
        <translation>Ändra kategori</translation>
    </message>
    <message>
        <source>Modify category group</source>
        <translation>Ändra kategorigrupp</translation>
    </message>
    <message>
        <source>Modify category collection</source>
        <translation>Ändra kategorisamling</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändra</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategorySetup</name>
    <message>
        <source>Category Setup</source>
        <translation>Inställning av kategorier</translation>
    </message>
    <message>
        <source>Category Collections</source>
        <translation>Kategorisamlingar</translation>
    </message>
    <message>
        <source>Category Groups</source>
        <translation>Kategorigrupper</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>&amp;Create to do</source>
        <translation>&amp;Skapa uppgift</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Reactivate</source>
        <translation>&amp;Återaktivera</translation>
    </message>
    <message>
        <source>New &amp;category</source>
        <translation>Ny &amp;kategori</translation>
    </message>
    <message>
        <source>New &amp;group</source>
        <translation>Ny &amp;grupp</translation>
    </message>
    <message>
        <source>New &amp;collection</source>
        <translation>Ny sa&amp;mling</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Select Category groups</source>
        <translation>Välj kategorigrupper</translation>
    </message>
    <message>
        <source>Delete selected item(s)?</source>
        <translation>Ta bort valda poster?</translation>
    </message>
    <message>
        <source>Reactivate selected item(s)?</source>
        <translation>Återaktivera valda poster?</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>Grupp </translation>
    </message>
    <message>
        <source>Collection </source>
        <translation>Samling </translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategoryMaintenance</name>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Ny grupp</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Ny samling</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Max 20 characters</source>
        <translation>Max 20 tecken</translation>
    </message>
    <message>
        <source>Max 100 characters</source>
        <translation>Max 100 tecken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Försäljningsställe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategoryLinks</name>
    <message>
        <source>Group or collection</source>
        <translation>Grupp eller samling</translation>
    </message>
    <message>
        <source>Before eventual removal: Mark items to be removed</source>
        <translation>Före eventuell borttagning: Markera poster som ska tas bort</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Choose relations to be removed</source>
        <translation>Välj relationer som ska tas bort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Unmark All</source>
        <translation>Avmarkera alla</translation>
    </message>
</context>
<context>
    <name>TRoomMX</name>
    <message>
        <source>The room has bookings.</source>
        <translation>Rummet har bokningar.</translation>
    </message>
    <message>
        <source>The room is in an allocation profile.</source>
        <translation>Rummet ingår i en fördelningsprofil.</translation>
    </message>
</context>
<context>
    <name>TTSCommonChildForm</name>
    <message>
        <source>Moved</source>
        <translation>Flyttad</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Raderad</translation>
    </message>
    <message>
        <source>Account specified</source>
        <translation>Kontospecificerad</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsättning</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Avräkning</translation>
    </message>
    <message>
        <source>Settlement on open credit card transactions</source>
        <translation>Avräkning av öppna kreditkortstransaktioner</translation>
    </message>
    <message>
        <source>Turnover on %s to %s</source>
        <translation>Omsättning från %s till %s</translation>
    </message>
    <message>
        <source>Transactions on %s to %s</source>
        <translation>Transaktioner från %s till %s</translation>
    </message>
    <message>
        <source>Settlement on %s to %s</source>
        <translation>Avräkning från %s till %s</translation>
    </message>
    <message>
        <source> hr. </source>
        <translation> kl. </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Skapar %s-rapport...</translation>
    </message>
    <message>
        <source>Choose &quot;Payment&quot;, &quot;Turnover&quot; or both.</source>
        <translation>Välj &quot;Betalning&quot;, &quot;Omsättning&quot; eller båda.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller de valda kriterierna</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Typkriterier: </translation>
    </message>
    <message>
        <source>Users: </source>
        <translation>Användare: </translation>
    </message>
    <message>
        <source>Waregroups (payment): </source>
        <translation>Varugrupper (betalning): </translation>
    </message>
    <message>
        <source>Waregroups: </source>
        <translation>Varugrupper: </translation>
    </message>
    <message>
        <source>Payments: </source>
        <translation>Betalningar: </translation>
    </message>
    <message>
        <source>Wares: </source>
        <translation>Varor: </translation>
    </message>
    <message>
        <source>Departments: </source>
        <translation>Avdelningar: </translation>
    </message>
    <message>
        <source>Hall type: </source>
        <translation>Salstyp: </translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Ägare</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sida %0:s av %1:s</translation>
    </message>
</context>
<context>
    <name>vendrix::TTSCommonChildForm</name>
    <message>
        <source>Vendrix - Settlement</source>
        <translation>Vendrix - Avräkning</translation>
    </message>
    <message>
        <source>Vendrix - Turnover</source>
        <translation>Vendrix - Omsättning</translation>
    </message>
    <message>
        <source>Vendrix - Transactions</source>
        <translation>Vendrix - Transaktioner</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation>Varugrupper</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Project code</source>
        <translation>Projektkod</translation>
    </message>
    <message>
        <source>Hall type</source>
        <translation>Salstyp</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Ware group - Payment:</source>
        <translation>Varugrupp - Betalning:</translation>
    </message>
    <message>
        <source>Ware group:</source>
        <translation>Varugrupp:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Betalning:</translation>
    </message>
    <message>
        <source>Ware:</source>
        <translation>Vara:</translation>
    </message>
    <message>
        <source>Abc</source>
        <translation>Abc</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Show cancelled wares/payments</source>
        <translation>Visa annullerade varor/betalningar</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med inaktiverad/raderad personal</translation>
    </message>
    <message>
        <source>Table number</source>
        <translation>Bordsnummer</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Transfer as ware</source>
        <translation>Överföring som vara</translation>
    </message>
    <message>
        <source>Original trans. only</source>
        <translation>Endast ursprungliga trans.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsättning</translation>
    </message>
    <message>
        <source>Table trans. only</source>
        <translation>Endast bordstrans.</translation>
    </message>
    <message>
        <source>Only charged by card</source>
        <translation>Endast debiterat med kort</translation>
    </message>
    <message>
        <source>Show table totals</source>
        <translation>Visa bordstotaler</translation>
    </message>
    <message>
        <source>Show waregr + ware no</source>
        <translation>Visa varugr. + varunr.</translation>
    </message>
    <message>
        <source>Show Delete note</source>
        <translation>Visa raderingsnotering</translation>
    </message>
    <message>
        <source>Open status</source>
        <translation>Öppen status</translation>
    </message>
    <message>
        <source>Show Group Subtotals</source>
        <translation>Visa gruppdelsummor</translation>
    </message>
    <message>
        <source>Show owner room info</source>
        <translation>Visa ägarens rumsinfo</translation>
    </message>
    <message>
        <source>Incl. VAT</source>
        <translation>Inkl. moms</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdelning</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>Datum / tid</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation>Ägarens husnummer</translation>
    </message>
    <message>
        <source>Owner house type</source>
        <translation>Ägarens hustyp</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Igår</translation>
    </message>
    <message>
        <source>From Hour</source>
        <translation>Från timme</translation>
    </message>
    <message>
        <source>To Hour</source>
        <translation>Till timme</translation>
    </message>
    <message>
        <source>For all days</source>
        <translation>För alla dagar</translation>
    </message>
    <message>
        <source>Use From/To hour for all days in period</source>
        <translation>Använd från/till timme för alla dagar i perioden</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valt från datum</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valt till datum</translation>
    </message>
    <message>
        <source>Moved only</source>
        <translation>Endast flyttade</translation>
    </message>
    <message>
        <source>No moved</source>
        <translation>Inga flyttade</translation>
    </message>
    <message>
        <source>Moved included</source>
        <translation>Flyttade inkluderade</translation>
    </message>
    <message>
        <source>Deleted only</source>
        <translation>Endast raderade</translation>
    </message>
    <message>
        <source>No Deleted</source>
        <translation>Inga raderade</translation>
    </message>
    <message>
        <source>Deleted included</source>
        <translation>Raderade inkluderade</translation>
    </message>
</context>
<context>
    <name>vendrix::TKunde</name>
    <message>
        <source>Region:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Digicode:</source>
        <translation>Digikod:</translation>
    </message>
    <message>
        <source>Flag A:</source>
        <translation>Flagga A:</translation>
    </message>
    <message>
        <source>Flag B:</source>
        <translation>Flagga B:</translation>
    </message>
    <message>
        <source>Flag C:</source>
        <translation>Flagga C:</translation>
    </message>
    <message>
        <source>Flag D:</source>
        <translation>Flagga D:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Bill device</source>
        <translation>Fakturaenhet</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>Firstname(s):</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>M. name:</source>
        <translation>Mellannamn:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>Gender title:</source>
        <translation>Tilltal:</translation>
    </message>
    <message>
        <source>Job title:</source>
        <translation>Befattning:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <translation>Postnr:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Mobil:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Webb:</translation>
    </message>
    <message>
        <source>Hotelnumber:</source>
        <translation>Hotellnummer:</translation>
    </message>
    <message>
        <source>Local hotel</source>
        <translation>Lokalt hotell</translation>
    </message>
    <message>
        <source>Online login:</source>
        <translation>Online-inloggning:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Mail as PDF</source>
        <translation>E-post som PDF</translation>
    </message>
    <message>
        <source>Force Anonymization</source>
        <translation>Tvinga anonymisering</translation>
    </message>
    <message>
        <source>Block GDPR mails</source>
        <translation>Blockera GDPR-mejl</translation>
    </message>
    <message>
        <source>P.O.S.:</source>
        <translation>Försäljningsställe:</translation>
    </message>
    <message>
        <source>IATA no.:</source>
        <translation>IATA-nr:</translation>
    </message>
    <message>
        <source>CVR no.:</source>
        <translation>Org.nr:</translation>
    </message>
    <message>
        <source>Debtor no.:</source>
        <translation>Kundreskontranr:</translation>
    </message>
    <message>
        <source>CPR/Card no.</source>
        <translation>Personnr/kortnr</translation>
    </message>
    <message>
        <source>Passport:</source>
        <translation>Pass:</translation>
    </message>
    <message>
        <source>WINDA Id:</source>
        <translation>WINDA-id:</translation>
    </message>
    <message>
        <source>DIBS Hotel ID:</source>
        <translation>DIBS hotell-id:</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Ej önskvärd</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Skapad:</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Senast uppdaterad:</translation>
    </message>
    <message>
        <source>Customer []</source>
        <translation>Kund []</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Save+&amp;Exit</source>
        <translation>Spara+&amp;avsluta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>(set)</source>
        <translation>(angivet)</translation>
    </message>
    <message>
        <source>You have no Access to this Customer</source>
        <translation>Du har inte åtkomst till denna kund</translation>
    </message>
    <message>
        <source>New reservations are made in Booking, which this program does not include. Choose a customer to open the card.</source>
        <translation>Nya bokningar görs i Booking, som detta program inte innehåller. Välj en kund för att öppna kortet.</translation>
    </message>
    <message>
        <source>A&amp;greements</source>
        <translation>A&amp;vtal</translation>
    </message>
    <message>
        <source>Pro&amp;ducts</source>
        <translation>Pro&amp;dukter</translation>
    </message>
    <message>
        <source>L&amp;inks</source>
        <translation>Relat&amp;ioner</translation>
    </message>
    <message>
        <source>Contact&amp;pers.</source>
        <translation>Kontakt&amp;pers.</translation>
    </message>
    <message>
        <source>O&amp;rderbook</source>
        <translation>O&amp;rderbok</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kontakter</translation>
    </message>
    <message>
        <source>N&amp;otes</source>
        <translation>A&amp;nteckningar</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenser</translation>
    </message>
    <message>
        <source>Consents</source>
        <translation>Samtycken</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Kurser</translation>
    </message>
    <message>
        <source>Ca&amp;tegories</source>
        <translation>Ka&amp;tegorier</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Best Western</source>
        <translation>Best Western</translation>
    </message>
    <message>
        <source>Longstay</source>
        <translation>Långtidsvistelse</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Ok/&amp;Save</source>
        <translation>Ok/&amp;Spara</translation>
    </message>
    <message>
        <source>Salesman:</source>
        <translation>Säljare:</translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation>Kontingent</translation>
    </message>
    <message>
        <source>Bonus Card</source>
        <translation>Bonuskort</translation>
    </message>
    <message>
        <source>EAN accounts</source>
        <translation>EAN-konton</translation>
    </message>
    <message>
        <source>EAN no.:</source>
        <translation>EAN-nr.:</translation>
    </message>
    <message>
        <source>EMail:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Mail addresses</source>
        <translation>E-postadresser</translation>
    </message>
    <message>
        <source>No access, data is protected</source>
        <translation>Ingen åtkomst, uppgifterna är skyddade</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Skydda</translation>
    </message>
    <message>
        <source>Set bonus</source>
        <translation>Sätt bonus</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Rökare</translation>
    </message>
    <message>
        <source>All, but not online discount products</source>
        <translation>Alla, men inte onlinerabattprodukter</translation>
    </message>
    <message>
        <source>Show general and discount products</source>
        <translation>Visa allmänna produkter och rabattprodukter</translation>
    </message>
    <message>
        <source>Show only online discount products</source>
        <translation>Visa endast onlinerabattprodukter</translation>
    </message>
    <message>
        <source>Show only products from marketing</source>
        <translation>Visa endast produkter från marknadsföring</translation>
    </message>
    <message>
        <source>Use filter</source>
        <translation>Använd filter</translation>
    </message>
    <message>
        <source>Use 1. allotment</source>
        <translation>Använd 1:a allotment</translation>
    </message>
    <message>
        <source>No filter (Check only roomtype)</source>
        <translation>Inget filter (kontrollera endast rumstyp)</translation>
    </message>
    <message>
        <source>Use filter (customer filter)</source>
        <translation>Använd filter (kundfilter)</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Använd standardinställningar</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Tillgänglighet</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Priser</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Platser</translation>
    </message>
    <message>
        <source>Payment at checkin</source>
        <translation>Betalning vid incheckning</translation>
    </message>
    <message>
        <source>Owner can book online</source>
        <translation>Ägaren kan boka online</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>ExternalID</source>
        <translation>Externt ID</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>BWR CustomerID</source>
        <translation>BWR-kund-ID</translation>
    </message>
    <message>
        <source>BWR Profile Created</source>
        <translation>BWR-profil skapad</translation>
    </message>
    <message>
        <source>BWR Profile Updated</source>
        <translation>BWR-profil uppdaterad</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Points Expiry Date</source>
        <translation>Poängens utgångsdatum</translation>
    </message>
    <message>
        <source>BWR Status</source>
        <translation>BWR-status</translation>
    </message>
    <message>
        <source>BWR Tier Level</source>
        <translation>BWR-nivå</translation>
    </message>
    <message>
        <source>BWR Program</source>
        <translation>BWR-program</translation>
    </message>
    <message>
        <source>BWR Points</source>
        <translation>BWR-poäng</translation>
    </message>
    <message>
        <source>BWR Nights to Next Tier</source>
        <translation>BWR-nätter till nästa nivå</translation>
    </message>
    <message>
        <source>BWR Nights to Maintain Tier</source>
        <translation>BWR-nätter för att behålla nivå</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Väntande</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Sammanslagen</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Begränsad</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Tillfällig</translation>
    </message>
    <message>
        <source>Segment:</source>
        <translation>Marknadssegment:</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>Ändamål:</translation>
    </message>
    <message>
        <source>Guest type:</source>
        <translation>Gästtyp:</translation>
    </message>
    <message>
        <source>Welcome letter...</source>
        <translation>Välkomstbrev...</translation>
    </message>
    <message>
        <source>To add more requestors, press Insert.</source>
        <translation>Tryck Insert för att lägga till fler beställare.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Hotel code</source>
        <translation>Hotellkod</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Spara till fil</translation>
    </message>
    <message>
        <source>PayTV</source>
        <translation>Betal-tv</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Watchable</source>
        <translation>Kan ses</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Debitering</translation>
    </message>
    <message>
        <source>Images...</source>
        <translation>Bilder...</translation>
    </message>
    <message>
        <source>NB Date:</source>
        <translation>NB-datum:</translation>
    </message>
</context>
<context>
    <name>TCustomerCardXX</name>
    <message>
        <source>Customer not found</source>
        <translation>Kunden hittades inte</translation>
    </message>
    <message>
        <source>Your Access to this Customer is Read-Only</source>
        <translation>Din åtkomst till denna kund är skrivskyddad</translation>
    </message>
    <message>
        <source>Locking of Customer failed&#xd;
</source>
        <translation>Låsning av kund misslyckades&#xd;
</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Customer %1  [%2]</source>
        <translation>Kund %1  [%2]</translation>
    </message>
    <message>
        <source>Login must be specified or password removed</source>
        <translation>Inloggning måste anges eller lösenordet tas bort</translation>
    </message>
    <message>
        <source>Password must be specified or login removed</source>
        <translation>Lösenord måste anges eller inloggningen tas bort</translation>
    </message>
    <message>
        <source>Login must be a valid mail address</source>
        <translation>Inloggningen måste vara en giltig e-postadress</translation>
    </message>
    <message>
        <source>Last name must be specified</source>
        <translation>Efternamn måste anges</translation>
    </message>
    <message>
        <source>Name must be speficied</source>
        <translation>Namn måste anges</translation>
    </message>
    <message>
        <source>Debtor account must be specified</source>
        <translation>Kundnummer i reskontran måste anges</translation>
    </message>
    <message>
        <source>Only numbers between -2147483648 and 2147483647 allowed</source>
        <translation>Endast tal mellan -2147483648 och 2147483647 är tillåtna</translation>
    </message>
    <message>
        <source>Countrycode must be specified</source>
        <translation>Landskod måste anges</translation>
    </message>
    <message>
        <source>Zipcode must be specified</source>
        <translation>Postnummer måste anges</translation>
    </message>
    <message>
        <source>Sales person must be specified</source>
        <translation>Säljare måste anges</translation>
    </message>
    <message>
        <source>%1 must be specified</source>
        <translation>%1 måste anges</translation>
    </message>
    <message>
        <source>Debitor account must be specified</source>
        <translation>Kundkonto måste anges</translation>
    </message>
    <message>
        <source>Phonenumber must be specified</source>
        <translation>Telefonnummer måste anges</translation>
    </message>
    <message>
        <source>Mail address must be specified or check box checked off</source>
        <translation>E-postadress måste anges eller kryssrutan avmarkeras</translation>
    </message>
    <message>
        <source>Have you resolved the newsletter issue?</source>
        <translation>Har du klarat ut frågan om nyhetsbrev?</translation>
    </message>
    <message>
        <source>The customer is no longer locked by this card. Nothing was saved.</source>
        <translation>Kunden är inte längre låst av detta kort. Inget sparades.</translation>
    </message>
    <message>
        <source>The customer was not saved:&#xd;
%1</source>
        <translation>Kunden sparades inte:&#xd;
%1</translation>
    </message>
    <message>
        <source>Are you sure you wish to reactivate this customer?</source>
        <translation>Är du säker på att du vill återaktivera denna kund?</translation>
    </message>
    <message>
        <source>This Sales Channel cannot be marked as deleted&#xd;
There are active reservations&#xd;
&#xd;
Please contact Lumivert within office hours</source>
        <translation>Denna försäljningskanal kan inte markeras som borttagen&#xd;
Det finns aktiva bokningar&#xd;
&#xd;
Kontakta Lumivert under kontorstid</translation>
    </message>
    <message>
        <source>Are you sure you wish to deactivate this customer?</source>
        <translation>Är du säker på att du vill inaktivera denna kund?</translation>
    </message>
    <message>
        <source>&amp;Reactivate</source>
        <translation>&amp;Återaktivera</translation>
    </message>
    <message>
        <source>Reactivates the customer from a deactivated status</source>
        <translation>Återaktiverar kunden från inaktiverad status</translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation>&amp;Inaktivera</translation>
    </message>
    <message>
        <source>Deactivates the customer</source>
        <translation>Inaktiverar kunden</translation>
    </message>
    <message>
        <source>The customer has been modified. Save changes before exiting?</source>
        <translation>Kunden har ändrats. Spara ändringarna innan du stänger?</translation>
    </message>
    <message>
        <source>Only numbers between %1 and %2 are valid</source>
        <translation>Endast tal mellan %1 och %2 är giltiga</translation>
    </message>
    <message>
        <source>A Customer with that phone number already exists: </source>
        <translation>Det finns redan en kund med det telefonnumret: </translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Hotelnumber is not allowed! &#xd;
The following combination are not allowed (1,10), (2,20), (3,30), (4,40), (5,50), (6,60), (7,70), (8,80) (9,90)&#xd;
Please select another hotel number</source>
        <translation>Hotellnumret är inte tillåtet! &#xd;
Följande kombinationer är inte tillåtna (1,10), (2,20), (3,30), (4,40), (5,50), (6,60), (7,70), (8,80) (9,90)&#xd;
Välj ett annat hotellnummer</translation>
    </message>
    <message>
        <source>The entered hotel number is already in use.&#xd;
Please select another hotel number.</source>
        <translation>Det angivna hotellnumret används redan.&#xd;
Välj ett annat hotellnummer.</translation>
    </message>
    <message>
        <source>There already exist Reservations in this series (%1 - %2).&#xd;
Please select another hotel number.</source>
        <translation>Det finns redan bokningar i denna serie (%1 - %2).&#xd;
Välj ett annat hotellnummer.</translation>
    </message>
    <message>
        <source>Multichange cannot yet take place<byte value="xd"/>
Validation error on customer chosen as base for the multichange</source>
        <translation>Gemensam ändring kan ännu inte göras<byte value="xd"/>
Valideringsfel på kunden som valts som grund för den gemensamma ändringen</translation>
    </message>
    <message>
        <source>Nothing's changed</source>
        <translation>Inget har ändrats</translation>
    </message>
    <message>
        <source>Change settings for the selected customers?</source>
        <translation>Ändra inställningar för de valda kunderna?</translation>
    </message>
    <message>
        <source>These customers are open on another card and were not changed:<byte value="xd"/>
%1</source>
        <translation>Dessa kunder är öppna på ett annat kort och ändrades inte:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The selected customers were not changed:<byte value="xd"/>
%1</source>
        <translation>De valda kunderna ändrades inte:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 måste anges</translation>
    </message>
    <message>
        <source>%1 is invalid (%2)</source>
        <translation>%1 är ogiltigt (%2)</translation>
    </message>
    <message>
        <source>%1 appears to be invalid (%2).<byte value="xd"/>
<byte value="xd"/>
Click OK to confirm that the number is correct.<byte value="xd"/>
Click CANCEL to modify the number</source>
        <translation>%1 verkar vara ogiltigt (%2).<byte value="xd"/>
<byte value="xd"/>
Klicka OK för att bekräfta att numret är korrekt.<byte value="xd"/>
Klicka AVBRYT för att ändra numret</translation>
    </message>
    <message>
        <source>Do you wish to deactivate all the linked contact persons?</source>
        <translation>Vill du inaktivera alla länkade kontaktpersoner?</translation>
    </message>
    <message>
        <source>Do you wish to reactivate all the linked contact persons?</source>
        <translation>Vill du återaktivera alla länkade kontaktpersoner?</translation>
    </message>
    <message>
        <source>Do you want to delete the Requestor?</source>
        <translation>Vill du ta bort beställaren?</translation>
    </message>
    <message>
        <source>The customer has been modified<byte value="xd"/>
Save changes before generating Zavu Vizidiv Welcome Letter?</source>
        <translation>Kunden har ändrats<byte value="xd"/>
Spara ändringarna innan Zavu Vizidiv-välkomstbrevet skapas?</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Welcome Letter</source>
        <translation>Zavu Vizidiv-välkomstbrev</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
The necessary letter template is physically not available</source>
        <translation>Zavu Vizidiv-välkomstbrevet kunde inte skapas<byte value="xd"/>
Den nödvändiga brevmallen finns inte fysiskt</translation>
    </message>
    <message>
        <source>PayTV %1</source>
        <translation>Betal-tv %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerTypeSelectForm</name>
    <message>
        <source>Create new customer</source>
        <translation>Skapa ny kund</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Split: </source>
        <translation>Uppdelning: </translation>
    </message>
    <message>
        <source>&amp;New res.</source>
        <translation>&amp;Ny bokn.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateKL</name>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Utfärdat</translation>
    </message>
    <message>
        <source>Redeemed</source>
        <translation>Inlöst</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullerat</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Utgånget</translation>
    </message>
    <message>
        <source>Global Redeemed</source>
        <translation>Inlöst i kedjan</translation>
    </message>
    <message>
        <source>Partly Redeemed</source>
        <translation>Delvis inlöst</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>TGiftTokenHelper</name>
    <message>
        <source>Error issue gift certificate</source>
        <translation>Fel vid utfärdande av presentkort</translation>
    </message>
    <message>
        <source>Error redeeming gift certificate</source>
        <translation>Fel vid inlösen av presentkort</translation>
    </message>
    <message>
        <source>Error cancel gift certificate</source>
        <translation>Fel vid annullering av presentkort</translation>
    </message>
</context>
<context>
    <name>TFollowUpMX</name>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbokad</translation>
    </message>
    <message>
        <source>Moved from another hotel</source>
        <translation>Flyttad från ett annat hotell</translation>
    </message>
    <message>
        <source>Moved to another hotel</source>
        <translation>Flyttad till ett annat hotell</translation>
    </message>
</context>
<context>
    <name>vendrix::TZipCodeListForm</name>
    <message>
        <source>Zip codes</source>
        <translation>Postnummerlista</translation>
    </message>
    <message>
        <source> Zip codes</source>
        <translation> Postnummerlista</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateRedeemForm</name>
    <message>
        <source>Redeem Gift certificate</source>
        <translation>Lös in presentkort</translation>
    </message>
    <message>
        <source> Max amount</source>
        <translation> Max belopp</translation>
    </message>
    <message>
        <source> Gift Cert. Id</source>
        <translation> Presentkorts-id</translation>
    </message>
    <message>
        <source> Card Id</source>
        <translation> Kort-id</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Belopp</translation>
    </message>
    <message>
        <source>&amp;Redeem</source>
        <translation>&amp;Lös in</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>C&amp;heck Id</source>
        <translation>&amp;Kontrollera id</translation>
    </message>
    <message>
        <source>The Gift Certificate has already been redeemed.</source>
        <translation>Presentkortet är redan inlöst.</translation>
    </message>
    <message>
        <source>The Gift Certificate has been canceled and can not be redeemed.</source>
        <translation>Presentkortet är makulerat och kan inte lösas in.</translation>
    </message>
    <message>
        <source>The Gift Certificate has expired and can not be redeemed.</source>
        <translation>Presentkortet har gått ut och kan inte lösas in.</translation>
    </message>
    <message>
        <source>The Gift Certificate Id does not exists. Please retype and try again.</source>
        <translation>Presentkorts-id:t finns inte. Skriv in det igen och försök på nytt.</translation>
    </message>
    <message>
        <source>Wrong Payment used.</source>
        <translation>Fel betalning använd.</translation>
    </message>
    <message>
        <source>The Gift Certificate has expired. Do you want to redeem it anyway?</source>
        <translation>Presentkortet har gått ut. Vill du lösa in det ändå?</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateTypeFormUnit</name>
    <message>
        <source>Gift certificate</source>
        <translation>Presentkort</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global id can not be changed.<byte value="xd"/>
Gift certificates are already issued</source>
        <translation>Globalt id kan inte ändras.<byte value="xd"/>
Presentkort har redan utfärdats</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Setup template</source>
        <translation>Konfigurera mall</translation>
    </message>
    <message>
        <source>Sort number</source>
        <translation>Sorteringsnummer</translation>
    </message>
    <message>
        <source>Sort number is required!</source>
        <translation>Sorteringsnummer måste anges!</translation>
    </message>
    <message>
        <source>Template card</source>
        <translation>Mall kort</translation>
    </message>
    <message>
        <source>Template generate id</source>
        <translation>Mall generera id</translation>
    </message>
    <message>
        <source>Template issue</source>
        <translation>Mall utfärdande</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The template viewer is not installed in the program&apos;s folder.</source>
        <translation>Mallvisaren är inte installerad i programmets mapp.</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateForm</name>
    <message>
        <source>Gift Certificate - Expired</source>
        <translation>Presentkort - utgångna</translation>
    </message>
    <message>
        <source>Gift Certificate - Open</source>
        <translation>Presentkort - öppna</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Till och med</translation>
    </message>
    <message>
        <source>Gift Cert. Type:</source>
        <translation>Presentkortstyp:</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Av&amp;markera alla</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Markera alla</translation>
    </message>
    <message>
        <source>&amp;Prolong</source>
        <translation>&amp;Förläng</translation>
    </message>
    <message>
        <source>Prolong selected gift certificate(s)</source>
        <translation>Förläng valda presentkort</translation>
    </message>
    <message>
        <source>Prolong</source>
        <translation>Förläng</translation>
    </message>
    <message>
        <source>Gift Cert. number</source>
        <translation>Presentkortsnummer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Utgångsdatum</translation>
    </message>
    <message>
        <source>Folio number</source>
        <translation>Folionummer</translation>
    </message>
    <message>
        <source>Gift Cert. type</source>
        <translation>Presentkortstyp</translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation>Kortnr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>The gift certificate service did not prolong: %1</source>
        <translation>Presentkortstjänsten förlängde inte: %1</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annullera</translation>
    </message>
    <message>
        <source>Cancel selected gift certificate(s) and close to open folio.</source>
        <translation>Annullera valda presentkort och avsluta till öppen folio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullera</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel selected Gift Certificate(s)?</source>
        <translation>Är du säker på att du vill annullera valda presentkort?</translation>
    </message>
    <message>
        <source>No payment for cancel/redeem Gift Certificate.</source>
        <translation>Ingen betalning för annullering/inlösen av presentkort.</translation>
    </message>
    <message>
        <source>Balance on Gift Certificate is 0.</source>
        <translation>Saldot på presentkortet är 0.</translation>
    </message>
    <message>
        <source>These gift certificates were not cancelled: %1</source>
        <translation>Dessa presentkort annullerades inte: %1</translation>
    </message>
    <message>
        <source>Card is already in use!</source>
        <translation>Kortet används redan!</translation>
    </message>
    <message>
        <source>The card was not linked to the gift certificate:<byte value="xd"/>
%1</source>
        <translation>Kortet kopplades inte till presentkortet:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TProlongGiftCertificateForm</name>
    <message>
        <source>Select months</source>
        <translation>Välj månader</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>THallMX</name>
    <message>
        <source>There are no more available starting places.</source>
        <translation>Det finns inga fler lediga startplatser.</translation>
    </message>
    <message>
        <source>Available for starting is: %1</source>
        <translation>Lediga för start: %1</translation>
    </message>
    <message>
        <source>Hall is not available. There are %1 available places left</source>
        <translation>Salen är inte ledig. Det finns %1 lediga platser kvar</translation>
    </message>
</context>
<context>
    <name>TTurnoverPerHourFrm</name>
    <message>
        <source>Turnover on %s to %s</source>
        <translation>Omsättning från %s till %s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Skapar %s-rapport...</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsättning</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Status criteria: </source>
        <translation>Statuskriterier: </translation>
    </message>
    <message>
        <source>Users: </source>
        <translation>Användare: </translation>
    </message>
    <message>
        <source>Ware groups: </source>
        <translation>Varugrupper: </translation>
    </message>
    <message>
        <source>Ware: </source>
        <translation>Vara: </translation>
    </message>
    <message>
        <source>Departments: </source>
        <translation>Avdelningar: </translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sida %0:s av %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller de valda kriterierna</translation>
    </message>
    <message>
        <source>These time intervals overlap:</source>
        <translation>Dessa tidsintervall överlappar varandra:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Turnover report</source>
        <translation>Omsättningsrapport</translation>
    </message>
</context>
<context>
    <name>TTurnoverPerDay</name>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augusti</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>Do you want to generate text file?</source>
        <translation>Vill du skapa en textfil?</translation>
    </message>
    <message>
        <source>Turnover report</source>
        <translation>Omsättningsrapport</translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverGridForm</name>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation>Varugrupper</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Abc</source>
        <translation>Abc</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Show cancelled wares</source>
        <translation>Visa annullerade varor</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med inaktiverad/raderad personal</translation>
    </message>
    <message>
        <source>Transfer as ware</source>
        <translation>Överföring som vara</translation>
    </message>
    <message>
        <source>Page per day</source>
        <translation>Sida per dag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valt från datum</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valt till datum</translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverHourGridForm</name>
    <message>
        <source>Turnover - Hour</source>
        <translation>Omsättning - timme</translation>
    </message>
    <message>
        <source>Turnover - Time Interval</source>
        <translation>Omsättning - tidsintervall</translation>
    </message>
    <message>
        <source>From Hour</source>
        <translation>Från timme</translation>
    </message>
    <message>
        <source>To Hour</source>
        <translation>Till timme</translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverDayGridForm</name>
    <message>
        <source>Turnover - Month</source>
        <translation>Omsättning - månad</translation>
    </message>
    <message>
        <source>Turnover - Day</source>
        <translation>Omsättning - dag</translation>
    </message>
    <message>
        <source>Empty waregr and ware</source>
        <translation>Tomma varugr. och varor</translation>
    </message>
    <message>
        <source>Include empty waregroup and ware</source>
        <translation>Ta med tomma varugrupper och varor</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsättning</translation>
    </message>
    <message>
        <source>Turnover in 1.000</source>
        <translation>Omsättning i 1.000</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Ware / Point Of Sale</source>
        <translation>Vara / försäljningsställe</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
</context>
<context>
    <name>TSearchKL</name>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avboka</translation>
    </message>
    <message>
        <source>Name list</source>
        <translation>Namnlista</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Checkin</source>
        <translation>Incheckning</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Utcheckning</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Lägg till bord</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Överför</translation>
    </message>
    <message>
        <source>Transfer to invoice</source>
        <translation>Överför till faktura</translation>
    </message>
    <message>
        <source>Open reservation list</source>
        <translation>Öppna bokningslista</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Add hall</source>
        <translation>Lägg till sal</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
</context>
<context>
    <name>TBaseRoomOutNative</name>
    <message>
        <source>Setting sub rooms occupied for this room failed.
Please contact Lumivert.</source>
        <translation>Det gick inte att markera underrummen som upptagna för detta rum.
Kontakta Lumivert.</translation>
    </message>
    <message>
        <source>Setting parent room occupied for this room failed.
Please contact Lumivert.</source>
        <translation>Det gick inte att markera huvudrummet som upptaget för detta rum.
Kontakta Lumivert.</translation>
    </message>
</context>
<context>
    <name>OwnerProcedures</name>
    <message>
        <source>The room owner&apos;s folio cannot be updated automatically: what an out-room posts on it is not defined. Ask the administrator to turn off the automatic update of owners&apos; folios (in the hotel set-up, on the page &quot;Licences&quot;), or settle the owner from the owner reports.</source>
        <translation>Ägarens folio kan inte uppdateras automatiskt: vad en utflyttning bokför på den är inte fastställt. Be administratören stänga av den automatiska uppdateringen av ägarnas folior (i hotellinställningarna, på sidan &quot;Licences&quot;), eller gör upp med ägaren från ägarrapporterna.</translation>
    </message>
</context>
<context>
    <name>TLockNative</name>
    <message>
        <source>You already have Reservation %1 open elsewhere and you are %2!</source>
        <translation>Du har redan reservation %1 öppen på ett annat ställe och du är %2!</translation>
    </message>
    <message>
        <source>Reservation %1 is locked by another user!</source>
        <translation>Reservation %1 är låst av en annan användare!</translation>
    </message>
    <message>
        <source>Reservation %1 is locked by user; %2 who is %3!</source>
        <translation>Reservation %1 är låst av användare; %2 som är %3!</translation>
    </message>
    <message>
        <source>The reservation is open by somebody!</source>
        <translation>Reservationen är öppen hos någon annan!</translation>
    </message>
    <message>
        <source>The reservation could not be locked!</source>
        <translation>Reservationen kunde inte låsas!</translation>
    </message>
    <message>
        <source>Do you wish to continue loading reservation?</source>
        <translation>Vill du fortsätta att läsa in reservationen?</translation>
    </message>
</context>
<context>
    <name>TBaseNativeReservationComponent</name>
    <message>
        <source>A reservation already exists or the room is Out of order</source>
        <translation>Det finns redan en reservation eller så är rummet ur funktion</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchResultXX</name>
    <message>
        <source> hit</source>
        <translation> träff</translation>
    </message>
    <message>
        <source> hits</source>
        <translation> träffar</translation>
    </message>
    <message>
        <source>This Contact Person is already linked to Customer no. %1</source>
        <translation>Denna kontaktperson är redan kopplad till kund nr %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchForLinksXX</name>
    <message>
        <source>Searching for link</source>
        <translation>Söker efter koppling</translation>
    </message>
    <message>
        <source>Searching for Contactperson</source>
        <translation>Söker efter kontaktperson</translation>
    </message>
    <message>
        <source>Customer not found</source>
        <translation>Kunden hittades inte</translation>
    </message>
</context>
<context>
    <name>vendrix::TDirectoryQuery</name>
    <message>
        <source>No certified connection to Link Mobility or no response within 15 seconds</source>
        <translation>Ingen certifierad anslutning till Link Mobility eller inget svar inom 15 sekunder</translation>
    </message>
    <message>
        <source>The directory address is not an https address: %1</source>
        <translation>Katalogens adress är inte en https-adress: %1</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2</source>
        <translation>%1 svarade HTTP %2</translation>
    </message>
    <message>
        <source>The answer declares a document type</source>
        <translation>Svaret deklarerar en dokumenttyp</translation>
    </message>
    <message>
        <source>The answer is not XML: %1</source>
        <translation>Svaret är inte XML: %1</translation>
    </message>
    <message>
        <source>The answer is nested deeper than %1 levels</source>
        <translation>Svaret är nästlat djupare än %1 nivåer</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormEniroSearchResult</name>
    <message>
        <source>Link Mobility Search Result</source>
        <translation>Link Mobility sökresultat</translation>
    </message>
    <message>
        <source>RidIzavud Search Result</source>
        <translation>RidIzavud sökresultat</translation>
    </message>
    <message>
        <source>Customer type: </source>
        <translation>Kundtyp: </translation>
    </message>
    <message>
        <source>&lt; Not defined &gt;</source>
        <translation>&lt; Inte definierad &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>&amp;Skapa</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Aktuell användare har begränsade rättigheter att utföra vald funktion</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postnr</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalitet</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>CVR</source>
        <translation>Org.nr</translation>
    </message>
    <message>
        <source>Ridizavud Site</source>
        <translation>Ridizavud-plats</translation>
    </message>
    <message>
        <source>Ridizavud ID</source>
        <translation>Ridizavud-id</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Reward Card</source>
        <translation>Bonuskort</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Anpassa...</translation>
    </message>
    <message>
        <source>Loading data from Link Mobility</source>
        <translation>Hämtar data från Link Mobility</translation>
    </message>
    <message>
        <source>Loading data from RidIzavud</source>
        <translation>Hämtar data från RidIzavud</translation>
    </message>
</context>
<context>
    <name>vendrix::THostelSearch</name>
    <message>
        <source>The member register could not be read</source>
        <translation>Medlemsregistret kunde inte läsas</translation>
    </message>
    <message>
        <source>Ridizavud search failed</source>
        <translation>Ridizavud-sökningen misslyckades</translation>
    </message>
    <message>
        <source>Ridizavud search result could not be used</source>
        <translation>Resultatet av Ridizavud-sökningen kunde inte användas</translation>
    </message>
    <message>
        <source>Error code: </source>
        <translation>Felkod: </translation>
    </message>
    <message>
        <source>Error text: </source>
        <translation>Feltext: </translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupServices</name>
    <message>
        <source>The loyalty programme</source>
        <translation>Lojalitetsprogrammet</translation>
    </message>
    <message>
        <source>The telephone directory search</source>
        <translation>Sökning i telefonkatalogen</translation>
    </message>
    <message>
        <source>The hostel member search</source>
        <translation>Sökning efter vandrarhemsmedlemmar</translation>
    </message>
    <message>
        <source>%1 is not available.</source>
        <translation>%1 är inte tillgänglig.</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrManager</name>
    <message>
        <source>No profile ID defined</source>
        <translation>Inget profil-ID har angetts</translation>
    </message>
    <message>
        <source>Go to Marketing -&gt; Sales Channels to set a profile ID</source>
        <translation>Gå till Marknadsföring -&gt; Försäljningskanaler för att ange ett profil-ID</translation>
    </message>
    <message>
        <source>Member %1 is enrolled, but %2 failed: %3</source>
        <translation>Medlem %1 är inskriven, men %2 misslyckades: %3</translation>
    </message>
    <message>
        <source>the session token</source>
        <translation>sessionsnyckeln</translation>
    </message>
    <message>
        <source>the earning preference</source>
        <translation>intjäningsvalet</translation>
    </message>
    <message>
        <source>the communication preferences</source>
        <translation>kommunikationsvalen</translation>
    </message>
    <message>
        <source>the special offer %1</source>
        <translation>specialerbjudandet %1</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Inget svar</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerCreate</name>
    <message>
        <source>You have no Access to this Customer</source>
        <translation>Du har inte åtkomst till denna kund</translation>
    </message>
</context>
<context>
    <name>vendrix::TBaseCustomerSearchResultForm</name>
    <message>
        <source>Search result</source>
        <translation>Sökresultat</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Fullständigt namn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>SE No.</source>
        <translation>Org.nr</translation>
    </message>
    <message>
        <source>IATA no.</source>
        <translation>IATA-nr</translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation>EAN-nr</translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation>Kortnr</translation>
    </message>
    <message>
        <source>Customer No.</source>
        <translation>Kundnr</translation>
    </message>
    <message>
        <source>Customer Link No.</source>
        <translation>Kopplat kundnr</translation>
    </message>
    <message>
        <source>Owner Room No.</source>
        <translation>Ägarens rumsnr</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnamn</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Företagskoncern</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Byråkoncern</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Försäljningskanal</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Kundtyp</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postnr</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Hemsida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation>Postnr</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Hemsida</translation>
    </message>
    <message>
        <source>SE no.</source>
        <translation>SE-nr.</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundnr.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchResultForm</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Search &amp;Link Mobility</source>
        <translation>Sök i &amp;Link Mobility</translation>
    </message>
    <message>
        <source>Search &amp;Ridizavud</source>
        <translation>Sök i &amp;Ridizavud</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerSearchOptions</name>
    <message>
        <source>Search in</source>
        <translation>Sök i</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>Link Mobility</source>
        <translation>Link Mobility</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Reward</source>
        <translation>Zavu Vizidiv Reward</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Corporate</source>
        <translation>Zavu Vizidiv Corporate</translation>
    </message>
    <message>
        <source>Ridizavud</source>
        <translation>Ridizavud</translation>
    </message>
    <message>
        <source>CPR register</source>
        <translation>Folkbokföringen</translation>
    </message>
</context>
<context>
    <name>vendrix::TBaseCustomerSearchForm</name>
    <message>
        <source>C&amp;ompany:</source>
        <translation>&amp;Företag:</translation>
    </message>
    <message>
        <source>Contact &amp;person:</source>
        <translation>Kontakt&amp;person:</translation>
    </message>
    <message>
        <source>A&amp;gency:</source>
        <translation>&amp;Byrå:</translation>
    </message>
    <message>
        <source>CPR/Card no.:</source>
        <translation>Personnr/kortnr:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Ag&amp;ent:</source>
        <translation>A&amp;gent:</translation>
    </message>
    <message>
        <source>Company corp.:</source>
        <translation>Företagskoncern:</translation>
    </message>
    <message>
        <source>Phone no.:</source>
        <translation>Telefonnr:</translation>
    </message>
    <message>
        <source>Cus&amp;tomer no.:</source>
        <translation>&amp;Kundnr:</translation>
    </message>
    <message>
        <source>Mobile no.:</source>
        <translation>Mobilnr:</translation>
    </message>
    <message>
        <source>EMail:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>RidIzavud Card</source>
        <translation>RidIzavud-kort</translation>
    </message>
    <message>
        <source>Bonus Card:</source>
        <translation>Bonuskort:</translation>
    </message>
    <message>
        <source>&amp;EAN no.:</source>
        <translation>&amp;EAN-nr:</translation>
    </message>
    <message>
        <source>&amp;ALL customer types:</source>
        <translation>&amp;Alla kundtyper:</translation>
    </message>
    <message>
        <source>Owner room no.:</source>
        <translation>Ägarens rumsnr:</translation>
    </message>
    <message>
        <source>Owner invoice</source>
        <translation>Ägarfaktura</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Sök</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Customer not found</source>
        <translation>Kunden hittades inte</translation>
    </message>
    <message>
        <source>Customer search</source>
        <translation>Kundsökning</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchWithNewForm</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchForLinksForm</name>
    <message>
        <source>Searching for link</source>
        <translation>Söker efter koppling</translation>
    </message>
    <message>
        <source>Search type:</source>
        <translation>Söktyp:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Telephone no.:</source>
        <translation>Telefonnr:</translation>
    </message>
    <message>
        <source>Customer no.:</source>
        <translation>Kundnr:</translation>
    </message>
    <message>
        <source>IATA no.:</source>
        <translation>IATA-nr:</translation>
    </message>
    <message>
        <source>Se no. / Org. no.:</source>
        <translation>Org.nr:</translation>
    </message>
    <message>
        <source>Mail address:</source>
        <translation>E-postadress:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Sök</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Searchresult for Customer links</source>
        <translation>Sökresultat för kundkopplingar</translation>
    </message>
</context>
<context>
    <name>TReportNumberFilter</name>
    <message>
        <source>&quot;%1&quot; is not a valid list of numbers (n, n, n-m). Correct it or clear the field.</source>
        <translation>&quot;%1&quot; är inte en giltig lista med nummer (n, n, n-m). Rätta den eller rensa fältet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes one whole number. Correct it or clear the field.</source>
        <translation>&quot;%1&quot; ska vara ett heltal. Rätta det eller rensa fältet.</translation>
    </message>
</context>
<context>
    <name>TBillBatchReportForm</name>
    <message>
        <source>No payment</source>
        <translation>Ingen betalning</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Notanummer</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Owner House Numbers</source>
        <translation>Ägarhusnummer</translation>
    </message>
    <message>
        <source>Check at least one member of the staff.</source>
        <translation>Markera minst en i personalen.</translation>
    </message>
    <message>
        <source>Check at least one payment.</source>
        <translation>Markera minst en betalning.</translation>
    </message>
    <message>
        <source>Check at least one folio kind.</source>
        <translation>Markera minst en foliotyp.</translation>
    </message>
    <message>
        <source>Fill number of copies in Reprint or Copy options!!</source>
        <translation>Fyll i antal kopior under Skriv ut igen eller Kopior!!</translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Tyvärr uppfyller inga poster sökvillkoren</translation>
    </message>
    <message>
        <source>Bill Batch</source>
        <translation>Notabatch</translation>
    </message>
    <message>
        <source>There is no Preview method handler defined!</source>
        <translation>Det finns ingen förhandsgranskning för detta fönster!</translation>
    </message>
    <message>
        <source>There is no Email method handler defined!</source>
        <translation>Det finns ingen e-post för detta fönster!</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillBatchReportForm</name>
    <message>
        <source>Bill Batch</source>
        <translation>Notabatch</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Notanummer</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Owner House Numbers</source>
        <translation>Ägarhusnummer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>t.ex. n, n, n-m</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med inaktiverad/raderad personal</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Försäljning</translation>
    </message>
    <message>
        <source>Main Reservations</source>
        <translation>Huvudbokningar</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salar</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturor</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Owner House Only</source>
        <translation>Endast ägarhus</translation>
    </message>
    <message>
        <source>Owner House All</source>
        <translation>Alla ägarhus</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Skriv ut igen</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopior</translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation>Notanummer</translation>
    </message>
    <message>
        <source>Customer Number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation>Ägarens husnummer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valt från datum</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valt till datum</translation>
    </message>
</context>
<context>
    <name>TBillPerCustomerReportForm</name>
    <message>
        <source>No payment</source>
        <translation>Ingen betalning</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Rättelser</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referensnummer</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Typkriterier: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Detail criteria: </source>
        <translation>Detaljkriterier: </translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>Bill per Customer on %s to %s</source>
        <translation>Notor per kund från %s till %s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Skapar %s-rapport...</translation>
    </message>
    <message>
        <source>Bill per Customer</source>
        <translation>Notor per kund</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Sida </translation>
    </message>
    <message>
        <source> of </source>
        <translation> av </translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Tyvärr uppfyller inga poster sökvillkoren</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillPerCustomerReportForm</name>
    <message>
        <source>Vendrix - Bill per Customer</source>
        <translation>Vendrix - Notor per kund</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med inaktiverad/raderad personal</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>t.ex. n, n, n-m</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>Corrections only</source>
        <translation>Endast rättelser</translation>
    </message>
    <message>
        <source>No corrections</source>
        <translation>Inga rättelser</translation>
    </message>
    <message>
        <source>Corrections included</source>
        <translation>Rättelser inkluderade</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referensnummer</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Huvud</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Gäster</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valt från datum</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valt till datum</translation>
    </message>
</context>
<context>
    <name>TBillReportForm</name>
    <message>
        <source>No payment</source>
        <translation>Ingen betalning</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Rättelser</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullerad</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referensnummer</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Reglerad</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Typkriterier: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Detail criteria: </source>
        <translation>Detaljkriterier: </translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>Expedia Journal on %s to %s</source>
        <translation>Expedia-journal från %s till %s</translation>
    </message>
    <message>
        <source>Bill Journal on %s to %s</source>
        <translation>Notajournal från %s till %s</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnamn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Förfallodatum</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Skapar %s-rapport...</translation>
    </message>
    <message>
        <source>Bill Journal</source>
        <translation>Notajournal</translation>
    </message>
    <message>
        <source>Alt. Res. No.</source>
        <translation>Alt. bokn.-nr</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>Observera: </translation>
    </message>
    <message>
        <source>  The report only shows invoice/bill numbers with payments created at the bill printed day.</source>
        <translation>  Rapporten visar endast faktura-/notanummer med betalningar skapade den dag notan skrevs ut.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullerad</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Sida </translation>
    </message>
    <message>
        <source> of </source>
        <translation> av </translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Tyvärr uppfyller inga poster sökvillkoren</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillReportForm</name>
    <message>
        <source>Vendrix - Bill journal</source>
        <translation>Vendrix - Notajournal</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med inaktiverad/raderad personal</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Payment</source>
        <translation>Ta med inaktiverad/raderad betalning</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>t.ex. n, n, n-m</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Specified</source>
        <translation>Specificerad</translation>
    </message>
    <message>
        <source>Page pr Day</source>
        <translation>Sida per dag</translation>
    </message>
    <message>
        <source>Today payments</source>
        <translation>Dagens betalningar</translation>
    </message>
    <message>
        <source>Today payments only</source>
        <translation>Endast dagens betalningar</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullerad</translation>
    </message>
    <message>
        <source>Corrections only</source>
        <translation>Endast rättelser</translation>
    </message>
    <message>
        <source>No corrections</source>
        <translation>Inga rättelser</translation>
    </message>
    <message>
        <source>Corrections included</source>
        <translation>Rättelser inkluderade</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referensnummer</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Huvud</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Gäster</translation>
    </message>
    <message>
        <source>Show hotel name</source>
        <translation>Visa hotellnamn</translation>
    </message>
    <message>
        <source>Show Due date</source>
        <translation>Visa förfallodatum</translation>
    </message>
    <message>
        <source>Show owner room info</source>
        <translation>Visa ägarens rumsinfo</translation>
    </message>
    <message>
        <source>Show Alt. Res. No</source>
        <translation>Visa alt. bokn.-nr</translation>
    </message>
    <message>
        <source>Show Contact name</source>
        <translation>Visa kontaktnamn</translation>
    </message>
    <message>
        <source>Show Customer name</source>
        <translation>Visa kundnamn</translation>
    </message>
    <message>
        <source>Expedia format</source>
        <translation>Expedia-format</translation>
    </message>
    <message>
        <source>External Entity ID</source>
        <translation>Externt enhets-id</translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation>Notanummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Förfallodatum</translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation>Ägarens husnummer</translation>
    </message>
    <message>
        <source>Owner house type</source>
        <translation>Ägarens hustyp</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valt från datum</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valt till datum</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Reglerad</translation>
    </message>
</context>
<context>
    <name>TReportBillSum</name>
    <message>
        <source>Bill sum on %s</source>
        <translation>Notasumma för %s</translation>
    </message>
    <message>
        <source>Bill sum on %0:s to %1:s</source>
        <translation>Notasumma från %0:s till %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Skapar %s-rapport...</translation>
    </message>
    <message>
        <source>Bill sum</source>
        <translation>Notasumma</translation>
    </message>
    <message>
        <source>Bill sum report</source>
        <translation>Notasummerapport</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sida %0:s av %1:s</translation>
    </message>
    <message>
        <source>Check at least one payment.</source>
        <translation>Markera minst en betalning.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller valda villkor</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportBillSum</name>
    <message>
        <source>Report Bill Sum</source>
        <translation>Rapport notasumma</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Visa </translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation>Notanummer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valt från datum</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valt till datum</translation>
    </message>
</context>
<context>
    <name>TTableBookingMX</name>
    <message>
        <source>Table %1 not available from %2 to %3</source>
        <translation>Bord %1 är inte ledigt från %2 till %3</translation>
    </message>
    <message>
        <source>The table booking was not found.</source>
        <translation>Bordsbokningen hittades inte.</translation>
    </message>
    <message>
        <source>The table can not be checked in because of the reservation status.</source>
        <translation>Bordet kan inte checkas in på grund av bokningens status.</translation>
    </message>
</context>
<context>
    <name>TTellerFileImport</name>
    <message>
        <source>Selected Teller file already imported</source>
        <translation>Den valda Teller-filen är redan importerad</translation>
    </message>
    <message>
        <source>Teller import ini file not found</source>
        <translation>Ini-filen för Teller-import hittades inte</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Inget att importera</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is not closed</source>
        <translation>Rad %1: ett fält inom citattecken är inte avslutat</translation>
    </message>
    <message>
        <source>Line %1, column %2 (%3): &quot;%4&quot; is not %5</source>
        <translation>Rad %1, kolumn %2 (%3): &quot;%4&quot; är inte %5</translation>
    </message>
    <message>
        <source>a date</source>
        <translation>ett datum</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>ett heltal</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>ett belopp</translation>
    </message>
    <message>
        <source>a moment (YYMMDDhhmmss)</source>
        <translation>en tidpunkt (ÅÅMMDDttmmss)</translation>
    </message>
    <message>
        <source>A file with the same content has already been imported.</source>
        <translation>En fil med samma innehåll har redan importerats.</translation>
    </message>
    <message>
        <source>Batch %1 of the selected file has already been imported.</source>
        <translation>Batch %1 i den valda filen har redan importerats.</translation>
    </message>
</context>
<context>
    <name>TTellerReport</name>
    <message>
        <source>Teller on %s</source>
        <translation>Teller den %s</translation>
    </message>
    <message>
        <source>Teller on %0:s to %1:s</source>
        <translation>Teller från %0:s till %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Bygger %s-rapport...</translation>
    </message>
    <message>
        <source>Teller</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Teller report</source>
        <translation>Teller-rapport</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sida %0:s av %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller de valda kriterierna</translation>
    </message>
    <message>
        <source>Selected file successfully imported</source>
        <translation>Den valda filen har importerats</translation>
    </message>
    <message>
        <source>Would you still import the file? This may result in duplicates in the report?</source>
        <translation>Vill du ändå importera filen? Det kan ge dubbletter i rapporten.</translation>
    </message>
    <message>
        <source>Nothing to import from selected file. \r\nTry another file.</source>
        <translation>Inget att importera från den valda filen. \r\nFörsök med en annan fil.</translation>
    </message>
</context>
<context>
    <name>vendrix::TTellerReport</name>
    <message>
        <source>Teller report</source>
        <translation>Teller-rapport</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Import CSV file from Teller</source>
        <translation>Importera CSV-fil från Teller</translation>
    </message>
    <message>
        <source>Orvanta date</source>
        <translation>Orvanta-datum</translation>
    </message>
    <message>
        <source>Teller date</source>
        <translation>Teller-datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Kortnummer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Igår</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valt från datum</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valt till datum</translation>
    </message>
    <message>
        <source>CSVFile (*.CSV)</source>
        <translation>CSV-fil (*.CSV)</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSetInitBonusPoints</name>
    <message>
        <source>Manual Bonus Points</source>
        <translation>Manuella bonuspoäng</translation>
    </message>
    <message>
        <source>Points to add:</source>
        <translation>Poäng att lägga till:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>&amp;Save+Close</source>
        <translation>&amp;Spara+Stäng</translation>
    </message>
    <message>
        <source>Would you like to add an expressive description to these manual bonus point?</source>
        <translation>Vill du lägga till en beskrivande text för dessa manuella bonuspoäng?</translation>
    </message>
</context>
<context>
    <name>TProductMX</name>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation>Slutdatum</translation>
    </message>
    <message>
        <source>Price override</source>
        <translation>Åsidosätt pris</translation>
    </message>
    <message>
        <source>Minimum days</source>
        <translation>Minsta antal dagar</translation>
    </message>
    <message>
        <source>Maximum days</source>
        <translation>Högsta antal dagar</translation>
    </message>
    <message>
        <source>Arrival monday</source>
        <translation>Ankomst måndag</translation>
    </message>
    <message>
        <source>Arrival thuesday</source>
        <translation>Ankomst tisdag</translation>
    </message>
    <message>
        <source>Arrival wednesday</source>
        <translation>Ankomst onsdag</translation>
    </message>
    <message>
        <source>Arrival thursday</source>
        <translation>Ankomst torsdag</translation>
    </message>
    <message>
        <source>Arrival friday</source>
        <translation>Ankomst fredag</translation>
    </message>
    <message>
        <source>Arrival saturday</source>
        <translation>Ankomst lördag</translation>
    </message>
    <message>
        <source>Arrival sunday</source>
        <translation>Ankomst söndag</translation>
    </message>
    <message>
        <source>Pension</source>
        <translation>Pension</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Undertyp</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnamn</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
</context>
<context>
    <name>vendrix::TAccountSelectForm</name>
    <message>
        <source>Select Accounts</source>
        <translation>Välj konton</translation>
    </message>
    <message>
        <source> Select Account</source>
        <translation> Välj konto</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konton</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Välj alla</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
</context>
<context>
    <name>TAccountFX</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>vendrix::TformBaseSearchCriteria</name>
    <message>
        <source>My Search</source>
        <translation>Min sökning</translation>
    </message>
    <message>
        <source>Character fields</source>
        <translation>Textfält</translation>
    </message>
    <message>
        <source>Numeric fields</source>
        <translation>Numeriska fält</translation>
    </message>
    <message>
        <source>User defined fields</source>
        <translation>Användardefinierade fält</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>&amp;SEARCH</source>
        <translation>&amp;SÖK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterier</translation>
    </message>
    <message>
        <source>Classic search</source>
        <translation>Klassisk sökning</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Fler alternativ</translation>
    </message>
    <message>
        <source>Less options</source>
        <translation>Färre alternativ</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Välj &amp;alla</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>R&amp;ensa alla</translation>
    </message>
    <message>
        <source>My search</source>
        <translation>Min sökning</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Sök</translation>
    </message>
    <message>
        <source>Nothing was found matching specified criteria!</source>
        <translation>Inget hittades som matchar angivna kriterier!</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Note: When searching for names, use format: &lt;b&gt;%1 %2&lt;/b&gt;</source>
        <translation>Obs: Vid sökning på namn, använd formatet: &lt;b&gt;%1 %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Sök %1</translation>
    </message>
    <message>
        <source>Recent %1</source>
        <translation>Senaste %1</translation>
    </message>
    <message>
        <source>Get started with My Search</source>
        <translation>Kom igång med Min sökning</translation>
    </message>
    <message>
        <source>What does My Search do?</source>
        <translation>Vad gör Min sökning?</translation>
    </message>
    <message>
        <source>Click to read more</source>
        <translation>Klicka för att läsa mer</translation>
    </message>
    <message>
        <source>Watch instructional video</source>
        <translation>Se instruktionsvideo</translation>
    </message>
    <message>
        <source>Click to watch video</source>
        <translation>Klicka för att se video</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>No address of the My Search video is set up for this installation.</source>
        <translation>Ingen adress till videon om Min sökning är inställd i denna installation.</translation>
    </message>
    <message>
        <source>The address of the My Search video was copied to the clipboard. Paste it into your web browser to watch the video:</source>
        <translation>Adressen till videon om Min sökning har kopierats till urklipp. Klistra in den i din webbläsare för att se videon:</translation>
    </message>
    <message>
        <source>&lt;b&gt;What does My Search do?&lt;/b&gt;&lt;br&gt;My Search looks for the text you type in all the fields you have turned on, all at once, and it does not matter whether you type capital or small letters.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Vad gör Min sökning?&lt;/b&gt;&lt;br&gt;Min sökning letar efter texten du skriver i alla fält du har slagit på, på en gång, och det spelar ingen roll om du skriver stora eller små bokstäver.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The quick target buttons turn on a set of fields at once: &lt;b&gt;ABC&lt;/b&gt; the text fields, &lt;b&gt;123&lt;/b&gt; the number fields, &lt;b&gt;M1&lt;/b&gt; and &lt;b&gt;M2&lt;/b&gt; fields you choose yourself. The buttons &lt;b&gt;D&lt;/b&gt; (default), &lt;b&gt;S&lt;/b&gt; (save) and &lt;b&gt;L&lt;/b&gt; (load) in the window's caption reset, save and load your settings.&lt;br&gt;&lt;br&gt;</source>
        <translation>Snabbknapparna slår på en uppsättning fält på en gång: &lt;b&gt;ABC&lt;/b&gt; textfälten, &lt;b&gt;123&lt;/b&gt; sifferfälten, &lt;b&gt;M1&lt;/b&gt; och &lt;b&gt;M2&lt;/b&gt; fält du väljer själv. Knapparna &lt;b&gt;D&lt;/b&gt; (standard), &lt;b&gt;S&lt;/b&gt; (spara) och &lt;b&gt;L&lt;/b&gt; (läs in) i fönstrets namnlist återställer, sparar och läser in dina inställningar.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Special characters in the search text:&lt;br&gt;&lt;b&gt;%&lt;/b&gt; or &lt;b&gt;*&lt;/b&gt; any characters&lt;br&gt;&lt;b&gt;_&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt; one character&lt;br&gt;&lt;b&gt;[]&lt;/b&gt; one of the characters in the brackets, as in [ab]&lt;br&gt;&lt;b&gt;^&lt;/b&gt; none of them, as in [^ab]&lt;br&gt;&lt;b&gt;-&lt;/b&gt; a range, as in [a-f]</source>
        <translation>Specialtecken i söktexten:&lt;br&gt;&lt;b&gt;%&lt;/b&gt; eller &lt;b&gt;*&lt;/b&gt; godtyckliga tecken&lt;br&gt;&lt;b&gt;_&lt;/b&gt; eller &lt;b&gt;?&lt;/b&gt; ett tecken&lt;br&gt;&lt;b&gt;[]&lt;/b&gt; ett av tecknen inom hakparentesen, som i [ab]&lt;br&gt;&lt;b&gt;^&lt;/b&gt; inget av dem, som i [^ab]&lt;br&gt;&lt;b&gt;-&lt;/b&gt; ett intervall, som i [a-f]</translation>
    </message>
    <message>
        <source>&lt;b&gt;Get started with My Search&lt;/b&gt;&lt;br&gt;Type what you are looking for in the search field, turn on the fields to look in and press Search or Enter. Every field you turned on is searched at once, regardless of case.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Kom igång med Min sökning&lt;/b&gt;&lt;br&gt;Skriv det du letar efter i sökfältet, slå på fälten som ska genomsökas och tryck på Sök eller Enter. Alla fält du har slagit på genomsöks på en gång, oavsett stora eller små bokstäver.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The quick target buttons &lt;b&gt;ABC&lt;/b&gt;, &lt;b&gt;123&lt;/b&gt;, &lt;b&gt;M1&lt;/b&gt; and &lt;b&gt;M2&lt;/b&gt; each remember the fields you turn on while the button is down. When the system is set up to, a search with &lt;b&gt;ABC&lt;/b&gt; down and a number as its text runs with &lt;b&gt;123&lt;/b&gt;, and a search with &lt;b&gt;123&lt;/b&gt; down and a word runs with &lt;b&gt;ABC&lt;/b&gt;. Save your choice with the caption button &lt;b&gt;S&lt;/b&gt;, load it with &lt;b&gt;L&lt;/b&gt; and go back to the default with &lt;b&gt;D&lt;/b&gt;.</source>
        <translation>Snabbknapparna &lt;b&gt;ABC&lt;/b&gt;, &lt;b&gt;123&lt;/b&gt;, &lt;b&gt;M1&lt;/b&gt; och &lt;b&gt;M2&lt;/b&gt; minns var för sig de fält du slår på medan knappen är nedtryckt. När systemet är inställt för det söks det med &lt;b&gt;123&lt;/b&gt; när &lt;b&gt;ABC&lt;/b&gt; är nedtryckt och texten är ett tal, och med &lt;b&gt;ABC&lt;/b&gt; när &lt;b&gt;123&lt;/b&gt; är nedtryckt och texten är ett ord. Spara ditt val med namnlistknappen &lt;b&gt;S&lt;/b&gt;, läs in det med &lt;b&gt;L&lt;/b&gt; och gå tillbaka till standard med &lt;b&gt;D&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Save the fields you turned on with the caption button &lt;b&gt;S&lt;/b&gt;, load them with &lt;b&gt;L&lt;/b&gt; and go back to the default with &lt;b&gt;D&lt;/b&gt;.</source>
        <translation>Spara fälten du har slagit på med namnlistknappen &lt;b&gt;S&lt;/b&gt;, läs in dem med &lt;b&gt;L&lt;/b&gt; och gå tillbaka till standard med &lt;b&gt;D&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaRes</name>
    <message>
        <source>Serial no.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Reference no.</source>
        <translation>Referensnr.</translation>
    </message>
    <message>
        <source>Alt. res.no.</source>
        <translation>Alt. res.nr.</translation>
    </message>
    <message>
        <source>Arr. date (calendar)</source>
        <translation>Ank. datum (kalender)</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Rumsnummer</translation>
    </message>
    <message>
        <source>Hall number</source>
        <translation>Salsnummer</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Last name/Arr.</source>
        <translation>Efternamn/Ank.</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>Anonymized [excluded]</source>
        <translation>Anonymiserad [utesluten]</translation>
    </message>
    <message>
        <source>Anonymized [only]</source>
        <translation>Anonymiserad [endast]</translation>
    </message>
    <message>
        <source>Anonymized [included]</source>
        <translation>Anonymiserad [inkluderad]</translation>
    </message>
    <message>
        <source>Customer no</source>
        <translation>Kundnr</translation>
    </message>
    <message>
        <source>Cancellation number</source>
        <translation>Avbokningsnummer</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Kortnummer</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>WaitingList</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>Tentativ</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>In-House</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of House</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Avbokad</translation>
    </message>
    <message>
        <source>No-Show</source>
        <translation>Utebliven</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
    <message>
        <source>WalkIn</source>
        <translation>Drop-in-gäst</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferens</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Möten</translation>
    </message>
    <message>
        <source>Dayroom</source>
        <translation>Dagrum</translation>
    </message>
    <message>
        <source>Other 1</source>
        <translation>Annat 1</translation>
    </message>
    <message>
        <source>Other 2</source>
        <translation>Annat 2</translation>
    </message>
    <message>
        <source>Find %1 - %2</source>
        <translation>Sök %1 - %2</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Bokning</translation>
    </message>
    <message>
        <source>Reservation type</source>
        <translation>Bokningstyp</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Key card</source>
        <translation>Nyckelkort</translation>
    </message>
    <message>
        <source>The specified room does not exist! Please select another.</source>
        <translation>Det angivna rummet finns inte! Välj ett annat.</translation>
    </message>
    <message>
        <source>The specified hall does not exist! Please select another.</source>
        <translation>Den angivna salen finns inte! Välj en annan.</translation>
    </message>
    <message>
        <source>Alt.res</source>
        <translation>Alt.bok</translation>
    </message>
    <message>
        <source>Nothing was found matching specified criteria!</source>
        <translation>Inget hittades som matchar angivna kriterier!</translation>
    </message>
    <message>
        <source>Company/Contact</source>
        <translation>Företag/Kontakt</translation>
    </message>
    <message>
        <source>Agency/Contact</source>
        <translation>Byrå/Kontakt</translation>
    </message>
    <message>
        <source>Agent/Contact</source>
        <translation>Agent/Kontakt</translation>
    </message>
    <message>
        <source>From/to zipcode</source>
        <translation>Från/till postnr.</translation>
    </message>
    <message>
        <source>C.no./Card</source>
        <translation>Avb.nr./Kort</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Sök efter:</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Bokningar</translation>
    </message>
    <message>
        <source>Serials</source>
        <translation>Serier</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaResVendrix</name>
    <message>
        <source>&amp;Invoice</source>
        <translation>&amp;Faktura</translation>
    </message>
</context>
<context>
    <name>TChangeStatusNative</name>
    <message>
        <source>It was not possible to change status: %1</source>
        <translation>Det gick inte att ändra status: %1</translation>
    </message>
    <message>
        <source>You cannot change the status to Provisional

because arrivaldate is before %1</source>
        <translation>Du kan inte ändra status till Preliminär

eftersom ankomstdatumet är före %1</translation>
    </message>
    <message>
        <source>You cannot change the status to Tentative or Waitinglist

because Reservation is booked against an Allotment!</source>
        <translation>Du kan inte ändra status till Preliminärbokad eller Väntelista

eftersom bokningen är gjord mot en allotment!</translation>
    </message>
    <message>
        <source>You cannot change the status of the reservation because of it&apos;s current status!</source>
        <translation>Du kan inte ändra bokningens status på grund av dess nuvarande status!</translation>
    </message>
    <message>
        <source>This is an overbooking of the allotment! You cannot change status of the reservation!</source>
        <translation>Detta är en överbokning av allotmentet! Du kan inte ändra bokningens status!</translation>
    </message>
    <message>
        <source>Status changed from </source>
        <translation>Status ändrad från </translation>
    </message>
    <message>
        <source> to </source>
        <translation> till </translation>
    </message>
    <message>
        <source> (Created)</source>
        <translation> (Skapad)</translation>
    </message>
    <message>
        <source>It was not possible to update followup</source>
        <translation>Det gick inte att uppdatera uppföljningen</translation>
    </message>
</context>
<context>
    <name>TCheckinSendCaptureNative</name>
    <message>
        <source>Unable to redeem authorization: %1</source>
        <translation>Auktoriseringen kunde inte lösas in: %1</translation>
    </message>
    <message>
        <source>the amount to capture must be above zero</source>
        <translation>beloppet att dra måste vara över noll</translation>
    </message>
    <message>
        <source>Reservation is not paid, do you wish to redeem authorization?</source>
        <translation>Bokningen är inte betald, vill du lösa in auktoriseringen?</translation>
    </message>
    <message>
        <source>The authorization was redeemed but not posted: %1</source>
        <translation>Auktoriseringen löstes in men bokfördes inte: %1</translation>
    </message>
</context>
<context>
    <name>TCheckOutNative</name>
    <message>
        <source>There are still subreservations with rooms, which have not been checked out yet!</source>
        <translation>Det finns fortfarande underbokningar med rum som inte har checkats ut ännu!</translation>
    </message>
    <message>
        <source>The reservation has %1 lines.&#xd;&#xd;To be able to check this out, you need to create namelist for all lines or delete the ones which are not arriving.</source>
        <translation>Bokningen har %1 rader.&#xd;&#xd;För att kunna checka ut den måste du skapa namnlista för alla rader eller ta bort dem som inte anländer.</translation>
    </message>
    <message>
        <source>There are no halls departing today</source>
        <translation>Det finns inga salar som avreser i dag</translation>
    </message>
    <message>
        <source>Another reservation (Reference: %1, Arrival time today: %2) is set to arrive before now in the room&#xd;&#xd;Should Orvanta automatically modify the arrival time on the arriving room ?</source>
        <translation>En annan bokning (Referens: %1, ankomsttid i dag: %2) ska anlända till rummet före nu&#xd;&#xd;Ska Orvanta automatiskt ändra ankomsttiden för det ankommande rummet?</translation>
    </message>
    <message>
        <source>An out of order period conflicts with the new departure time for the room&#xd;&#xd;Should Orvanta automatically modify the date and time to fix the conflict on the out of order period ?</source>
        <translation>En ur funktion-period krockar med rummets nya avresetid&#xd;&#xd;Ska Orvanta automatiskt ändra datum och tid för att lösa krocken med ur funktion-perioden?</translation>
    </message>
    <message>
        <source>An occupied period conflicts with the new departure time for the room&#xd;&#xd;Should Orvanta automatically modify the date and time to fix the conflict on the out of order period ?</source>
        <translation>En upptagen period krockar med rummets nya avresetid&#xd;&#xd;Ska Orvanta automatiskt ändra datum och tid för att lösa krocken med ur funktion-perioden?</translation>
    </message>
    <message>
        <source>The arrival time on reservation %1 can not be changed because it is already locked.</source>
        <translation>Ankomsttiden för bokning %1 kan inte ändras eftersom den redan är låst.</translation>
    </message>
    <message>
        <source>The arrival time can not be changed because the period is occupied by another reservation!</source>
        <translation>Ankomsttiden kan inte ändras eftersom perioden är upptagen av en annan bokning!</translation>
    </message>
    <message>
        <source>Unhandled exception: %1</source>
        <translation>Ohanterat fel: %1</translation>
    </message>
    <message>
        <source>Other persons are departing from the same room today.&#xd;&#xd;Do you wish to check out the next person now?</source>
        <translation>Andra personer avreser från samma rum i dag.&#xd;&#xd;Vill du checka ut nästa person nu?</translation>
    </message>
    <message>
        <source>All reservations in the group has been checked out.&#xd;&#xd;Do you wish to check out the main reservation now?</source>
        <translation>Alla bokningar i gruppen har checkats ut.&#xd;&#xd;Vill du checka ut huvudbokningen nu?</translation>
    </message>
</context>
<context>
    <name>TCheckOutGUI</name>
    <message>
        <source>Do you want to remove Roger Key(s) from reservation?</source>
        <translation>Vill du ta bort Roger-nyckel(nycklar) från bokningen?</translation>
    </message>
    <message>
        <source>File %1 was not found!<byte value="xd"/><byte value="xd"/>No charging will be done.</source>
        <translation>Filen %1 hittades inte!&#xd;&#xd;Ingen debitering görs.</translation>
    </message>
</context>
<context>
    <name>TReservationPerson</name>
    <message>
        <source>It wasn&apos;t possible to update dates on reservation as it was locked by another user</source>
        <translation>Det gick inte att uppdatera datumen på bokningen eftersom den var låst av en annan användare</translation>
    </message>
    <message>
        <source>Creating namelist...</source>
        <translation>Skapar namnlista...</translation>
    </message>
    <message>
        <source>Reservation: </source>
        <translation>Bokning: </translation>
    </message>
</context>
<context>
    <name>TBaseCheckInNative</name>
    <message>
        <source>Do you wish to make keys during checkin?</source>
        <translation>Vill du skapa nycklar vid incheckning?</translation>
    </message>
    <message>
        <source>Not possible to create key: </source>
        <translation>Det går inte att skapa nyckel: </translation>
    </message>
    <message>
        <source>It&apos;s not possible to change key as the reservation is not inhouse</source>
        <translation>Nyckeln kan inte bytas eftersom bokningen inte är incheckad</translation>
    </message>
    <message>
        <source>It was not possible to read card information</source>
        <translation>Det gick inte att läsa kortinformationen</translation>
    </message>
    <message>
        <source>It was not possible to write pin code to database</source>
        <translation>Det gick inte att skriva pinkoden till databasen</translation>
    </message>
    <message>
        <source>It is not possible for Orvanta to generate pin code<byte value="xd"/><byte value="xd"/>Card type %1 has to be enabled in Hotel setup</source>
        <translation>Orvanta kan inte skapa en pinkod<byte value="xd"/><byte value="xd"/>Korttypen %1 måste vara aktiverad i hotellinställningarna</translation>
    </message>
    <message>
        <source>No key encoder is configured on this workstation</source>
        <translation>Ingen nyckelkodare är konfigurerad på den här arbetsstationen</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateReportForm</name>
    <message>
        <source>Gift Certificate on %s</source>
        <translation>Presentkort den %s</translation>
    </message>
    <message>
        <source>Gift Certificate on %0:s to %1:s</source>
        <translation>Presentkort från %0:s till %1:s</translation>
    </message>
    <message>
        <source>Prolonged Gift Certificate on %s</source>
        <translation>Förlängda presentkort den %s</translation>
    </message>
    <message>
        <source>Prolonged Gift Certificate on %0:s to %1:s</source>
        <translation>Förlängda presentkort från %0:s till %1:s</translation>
    </message>
    <message>
        <source>Showing: </source>
        <translation>Visar: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Gift Certificate Status: %0:s=%1:s, %2:s=%3:s, %4:s=%5:s, %6:s</source>
        <translation>Presentkortsstatus: %0:s=%1:s, %2:s=%3:s, %4:s=%5:s, %6:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Skapar %s-rapport...</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Presentkort</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller valda kriterier</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sida %0:s av %1:s</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateReportForm</name>
    <message>
        <source>Gift Certificate Report</source>
        <translation>Presentkortsrapport</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Gift Certificate type</source>
        <translation>Presentkortstyp</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med inaktiverad/raderad personal</translation>
    </message>
    <message>
        <source>Gift certificate number</source>
        <translation>Presentkortsnummer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Utfärdat</translation>
    </message>
    <message>
        <source>Redeemed</source>
        <translation>Inlöst</translation>
    </message>
    <message>
        <source>Partly Redeemed</source>
        <translation>Delvis inlöst</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Utgånget</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullerat</translation>
    </message>
    <message>
        <source>Global Redeemed</source>
        <translation>Globalt inlöst</translation>
    </message>
    <message>
        <source>Prolonged</source>
        <translation>Förlängt</translation>
    </message>
    <message>
        <source>Only with different hotel</source>
        <translation>Endast med annat hotell</translation>
    </message>
    <message>
        <source>Only show with different hotel</source>
        <translation>Visa endast med annat hotell</translation>
    </message>
    <message>
        <source>Only with balance</source>
        <translation>Endast med saldo</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Utfärdandedatum</translation>
    </message>
    <message>
        <source>Redeem date</source>
        <translation>Inlösendatum</translation>
    </message>
    <message>
        <source>Expire date</source>
        <translation>Utgångsdatum</translation>
    </message>
    <message>
        <source>Gift Cert. Type issue</source>
        <translation>Presentkortstyp utfärdat</translation>
    </message>
    <message>
        <source>Gift Cert Type redeem</source>
        <translation>Presentkortstyp inlöst</translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation>Presentkortsnr.</translation>
    </message>
    <message>
        <source>Prolong date</source>
        <translation>Förlängningsdatum</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Igår</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valt från datum</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valt till datum</translation>
    </message>
</context>
<context>
    <name>TDebtorReportForm</name>
    <message>
        <source>Tentativ</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Provisorisk</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>In-House</source>
        <translation>Incheckad</translation>
    </message>
    <message>
        <source>Out of House</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Avbokad</translation>
    </message>
    <message>
        <source>No-Show</source>
        <translation>Utebliven</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>Main Reservations</source>
        <translation>Huvudbokningar</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Försäljning</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salar</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturor</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Excl. turnover</source>
        <translation>Exkl. omsättning</translation>
    </message>
    <message>
        <source>Incl. turnover</source>
        <translation>Inkl. omsättning</translation>
    </message>
    <message>
        <source>Only turnover</source>
        <translation>Endast omsättning</translation>
    </message>
    <message>
        <source>Excl. deposit</source>
        <translation>Exkl. deposition</translation>
    </message>
    <message>
        <source>Incl. deposit</source>
        <translation>Inkl. deposition</translation>
    </message>
    <message>
        <source>Only deposit</source>
        <translation>Endast deposition</translation>
    </message>
    <message>
        <source>Excl. payments</source>
        <translation>Exkl. betalningar</translation>
    </message>
    <message>
        <source>Incl. payments</source>
        <translation>Inkl. betalningar</translation>
    </message>
    <message>
        <source>Only payments</source>
        <translation>Endast betalningar</translation>
    </message>
    <message>
        <source>Excl. payments from transactions</source>
        <translation>Exkl. betalningar från transaktioner</translation>
    </message>
    <message>
        <source>Incl. payments from transactions</source>
        <translation>Inkl. betalningar från transaktioner</translation>
    </message>
    <message>
        <source>Only payments from transactions</source>
        <translation>Endast betalningar från transaktioner</translation>
    </message>
    <message>
        <source>Out of house status</source>
        <translation>Utcheckad-status</translation>
    </message>
    <message>
        <source> takes several minutes. Do you want to include Out of House?</source>
        <translation> tar flera minuter. Vill du ta med Utcheckade?</translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation>Ägarsaldo</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Gäldenär</translation>
    </message>
    <message>
        <source> at </source>
        <translation> per </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> nu</translation>
    </message>
    <message>
        <source> Nightaudit</source>
        <translation> nattrevision</translation>
    </message>
    <message>
        <source>Criteria: </source>
        <translation>Kriterier: </translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Future transaction(s) included</source>
        <translation>Framtida transaktioner medtagna</translation>
    </message>
    <message>
        <source>Future transaction(s) NOT included</source>
        <translation>Framtida transaktioner INTE medtagna</translation>
    </message>
    <message>
        <source> DEBTOR</source>
        <translation> GÄLDENÄR</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sida %0:s av %1:s</translation>
    </message>
    <message>
        <source>Building debtor report...</source>
        <translation>Skapar gäldenärsrapport...</translation>
    </message>
    <message>
        <source>Please note, opening the report can take up to 2 minutes!</source>
        <translation>Observera: det kan ta upp till 2 minuter att öppna rapporten!</translation>
    </message>
    <message>
        <source>Choose turnover, deposit or payments to include.</source>
        <translation>Välj omsättning, deposition eller betalningar att ta med.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller de valda kriterierna</translation>
    </message>
    <message>
        <source>Debtor report</source>
        <translation>Gäldenärsrapport</translation>
    </message>
</context>
<context>
    <name>vendrix::TDebtorReportForm</name>
    <message>
        <source>Company/Agency/Agent</source>
        <translation>Företag/byrå/agent</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Reservation No.</source>
        <translation>Bokningsnr.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Typer</translation>
    </message>
    <message>
        <source>Folio No.</source>
        <translation>Folionr.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation>Ägarsaldo</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Gäldenär</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Total no zero</source>
        <translation>Totalt ej noll</translation>
    </message>
    <message>
        <source>Total different from zero</source>
        <translation>Totalt skilt från noll</translation>
    </message>
    <message>
        <source>Include future tran.</source>
        <translation>Ta med framtida trans.</translation>
    </message>
    <message>
        <source>Include future transaction(s)</source>
        <translation>Ta med framtida transaktioner</translation>
    </message>
    <message>
        <source>Include today</source>
        <translation>Ta med idag</translation>
    </message>
    <message>
        <source>Show only rec. dep.</source>
        <translation>Visa endast mott. dep.</translation>
    </message>
    <message>
        <source>Show only received deposit</source>
        <translation>Visa endast mottagen deposition</translation>
    </message>
    <message>
        <source>Show only owner folio</source>
        <translation>Visa endast ägarfolio</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Natt</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposition</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
</context>
<context>
    <name>TEconomyInBalanceReportForm</name>
    <message>
        <source>Inhouse debtors</source>
        <translation>Gäldenärer incheckade</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sida %0:s av %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Skapar %s-rapport...</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller de valda kriterierna</translation>
    </message>
</context>
<context>
    <name>vendrix::TEconomyInBalanceReportForm</name>
    <message>
        <source>Inhouse debtors</source>
        <translation>Gäldenärer incheckade</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Folios with diff</source>
        <translation>Folior med differens</translation>
    </message>
    <message>
        <source>Show due deposit</source>
        <translation>Visa förfallen deposition</translation>
    </message>
    <message>
        <source>Show wanted deposit</source>
        <translation>Visa önskad deposition</translation>
    </message>
    <message>
        <source>Show debtor</source>
        <translation>Visa gäldenär</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchResultKeyCardHandler</name>
    <message>
        <source>You have no right to make key cards.</source>
        <translation>Du har inte behörighet att skapa nyckelkort.</translation>
    </message>
    <message>
        <source>No key card is made for a cancelled, no-show or out-of-house reservation.</source>
        <translation>Inget nyckelkort skapas för en avbokad, utebliven eller utcheckad bokning.</translation>
    </message>
    <message>
        <source>Error assigning card</source>
        <translation>Fel vid tilldelning av kort</translation>
    </message>
    <message>
        <source>Make a key card for room %1, guest %2?</source>
        <translation>Skapa nyckelkort för rum %1, gäst %2?</translation>
    </message>
</context>
<context>
    <name>vendrix::TPostProductForm</name>
    <message>
        <source> Charge product</source>
        <translation> Debitera produkt</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Övernattning</translation>
    </message>
    <message>
        <source>Day product</source>
        <translation>Dagsprodukt</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Product: </source>
        <translation>Produkt: </translation>
    </message>
    <message>
        <source>Price date</source>
        <translation>Prisdatum</translation>
    </message>
    <message>
        <source>Date type:</source>
        <translation>Datumtyp:</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Vistelse</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Post product as:</source>
        <translation>Bokför produkt som:</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Antal:</translation>
    </message>
    <message>
        <source>Adults:</source>
        <translation>Vuxna:</translation>
    </message>
    <message>
        <source>Children 1:</source>
        <translation>Barn 1:</translation>
    </message>
    <message>
        <source>Children 2:</source>
        <translation>Barn 2:</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Arrival price:</source>
        <translation>Ankomstpris:</translation>
    </message>
    <message>
        <source>Total price:</source>
        <translation>Totalpris:</translation>
    </message>
    <message>
        <source>Bill text:</source>
        <translation>Notatext:</translation>
    </message>
    <message>
        <source>Charge d.pro. from res</source>
        <translation>Debitera d.prod. från bok</translation>
    </message>
    <message>
        <source>Charge dayprduct from reservation</source>
        <translation>Debitera dagsprodukter från bokningen</translation>
    </message>
    <message>
        <source>&amp;Charge product</source>
        <translation>&amp;Debitera produkt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Room type:</source>
        <translation>Rumstyp:</translation>
    </message>
    <message>
        <source>Hall type:</source>
        <translation>Salstyp:</translation>
    </message>
    <message>
        <source>Product charge with Total price = 0 not possible!</source>
        <translation>Produktdebitering med totalpris = 0 är inte möjlig!</translation>
    </message>
    <message>
        <source>Dayproduct(s) is now charged</source>
        <translation>Dagsprodukt(er) är nu debiterade</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectProduct</name>
    <message>
        <source>Select Product</source>
        <translation>Välj produkt</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Välj produkt</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Segment/POS</source>
        <translation>Segment/försäljningsställe</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Only with prices</source>
        <translation>Endast med priser</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation>Slutdatum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sub type</source>
        <translation>Undertyp</translation>
    </message>
    <message>
        <source>Min. days</source>
        <translation>Min. dagar</translation>
    </message>
    <message>
        <source>Max. days</source>
        <translation>Max. dagar</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
</context>
<context>
    <name>vendrix::TTablesXX</name>
    <message>
        <source>You can not book in the past!</source>
        <translation>Du kan inte boka i det förflutna!</translation>
    </message>
    <message>
        <source>Check in only allowed today!</source>
        <translation>Incheckning är bara tillåten i dag!</translation>
    </message>
    <message>
        <source>%1. Balance: %2</source>
        <translation>%1. Saldo: %2</translation>
    </message>
    <message>
        <source>%1. Pax: %2. Open: %3</source>
        <translation>%1. Kuvert: %2. Öppna: %3</translation>
    </message>
    <message>
        <source>Please choose one hotel</source>
        <translation>Välj ett hotell</translation>
    </message>
    <message>
        <source>Please use the format &lt;HH:MM&gt; (e.g 12:00)</source>
        <translation>Använd formatet &lt;TT:MM&gt; (t.ex. 12:00)</translation>
    </message>
    <message>
        <source>Source and destination table must be on the same hotel.</source>
        <translation>Käll- och målbord måste vara på samma hotell.</translation>
    </message>
    <message>
        <source>The Reservation is blocked by another user.<byte value="xd"/>Please try again later.</source>
        <translation>Bokningen är blockerad av en annan användare.<byte value="xd"/>Försök igen senare.</translation>
    </message>
    <message>
        <source>The table is not available on destination day!</source>
        <translation>Bordet är inte ledigt på måldagen!</translation>
    </message>
    <message>
        <source>The table does not exist on destination day!</source>
        <translation>Bordet finns inte på måldagen!</translation>
    </message>
    <message>
        <source>Cannot create multireservations on different Status</source>
        <translation>Kan inte skapa multibokningar med olika status</translation>
    </message>
    <message>
        <source>You should open the folio and check it out</source>
        <translation>Du bör öppna foliot och checka ut det</translation>
    </message>
    <message>
        <source>The status on table %1 has been changed.<byte value="xd"/>Do you also wish to update the status of the mainreservation?</source>
        <translation>Statusen på bord %1 har ändrats.<byte value="xd"/>Vill du även uppdatera statusen på huvudbokningen?</translation>
    </message>
    <message>
        <source>Do you wish to cancel all Deposit?</source>
        <translation>Vill du makulera alla depositioner?</translation>
    </message>
    <message>
        <source>Do you wish to charge cancellation fee?</source>
        <translation>Vill du debitera avbokningsavgift?</translation>
    </message>
    <message>
        <source>Do you wish to cancel reservation %1 ?</source>
        <translation>Vill du avboka bokning %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you wish to undo Checkin on Table %1 ?</source>
        <translation>Är du säker på att du vill ångra incheckningen på bord %1 ?</translation>
    </message>
    <message>
        <source>Transactions exist. Undo Checkin not possible!</source>
        <translation>Det finns transaktioner. Incheckningen kan inte ångras!</translation>
    </message>
    <message>
        <source>Reservation [%1] </source>
        <translation>Bokning [%1] </translation>
    </message>
    <message>
        <source>Folio [%1]</source>
        <translation>Folio [%1]</translation>
    </message>
    <message>
        <source>Are you sure you wish check in all selected reservations ?</source>
        <translation>Är du säker på att du vill checka in alla valda bokningar?</translation>
    </message>
    <message>
        <source>Checkin tables...</source>
        <translation>Checkar in bord...</translation>
    </message>
    <message>
        <source>Action not allowed! Please log on the owner hotel to proceed.</source>
        <translation>Åtgärden är inte tillåten! Logga in på ägarhotellet för att fortsätta.</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected Tables?</source>
        <translation>Är du säker på att du vill förhandsdebitera alla valda bord?</translation>
    </message>
    <message>
        <source>Precharge...</source>
        <translation>Förhandsdebitering...</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected balanced reservations?</source>
        <translation>Är du säker på att du vill checka ut alla valda avstämda bokningar?</translation>
    </message>
    <message>
        <source>Check out rooms...</source>
        <translation>Checkar ut...</translation>
    </message>
    <message>
        <source>The typed TableNumber or Chairnumber already exists.<byte value="xd"/>Please type another.</source>
        <translation>Det angivna bordsnumret eller stolsnumret finns redan.<byte value="xd"/>Ange ett annat.</translation>
    </message>
    <message>
        <source>Deleting a booked table is not allowed.</source>
        <translation>Det är inte tillåtet att ta bort ett bokat bord.</translation>
    </message>
    <message>
        <source>Only LUMIVERT user can delete tables across hotels. Please logon table owner hotel to perform the operation.</source>
        <translation>Endast LUMIVERT-användaren kan ta bort bord mellan hotell. Logga in på bordets hotell för att utföra åtgärden.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete table %1?</source>
        <translation>Är du säker på att du vill ta bort bord %1?</translation>
    </message>
    <message>
        <source>Copying Tables...</source>
        <translation>Kopierar bord...</translation>
    </message>
    <message>
        <source>Current date: %1</source>
        <translation>Aktuellt datum: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TTablesForm</name>
    <message>
        <source>Open table/chair</source>
        <translation>Öppna bord/stol</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Vu.</translation>
    </message>
    <message>
        <source>Ch1</source>
        <translation>Ba1</translation>
    </message>
    <message>
        <source>Ch2</source>
        <translation>Ba2</translation>
    </message>
    <message>
        <source>Ref.No</source>
        <translation>Ref.nr</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>GuestType</source>
        <translation>Gästtyp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Room No.</source>
        <translation>Rumsnr.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>1st Room Product</source>
        <translation>1:a rumsprodukt</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Stol</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>Bordsnamn</translation>
    </message>
    <message>
        <source>N</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Smo</source>
        <translation>Rök</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Zoom current page</source>
        <translation>Zooma aktuell sida</translation>
    </message>
    <message>
        <source>&amp;Chk. in</source>
        <translation>&amp;Checka in</translation>
    </message>
    <message>
        <source>Tot.</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Stop autorefresh</source>
        <translation>Stoppa automatisk uppdatering</translation>
    </message>
    <message>
        <source>Start autorefresh</source>
        <translation>Starta automatisk uppdatering</translation>
    </message>
    <message>
        <source>Show table note</source>
        <translation>Visa bordsanteckning</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>N3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>Show note 1</source>
        <translation>Visa anteckning 1</translation>
    </message>
    <message>
        <source>Show note 2</source>
        <translation>Visa anteckning 2</translation>
    </message>
    <message>
        <source>Show note 3</source>
        <translation>Visa anteckning 3</translation>
    </message>
    <message>
        <source>Arr</source>
        <translation>Arr</translation>
    </message>
    <message>
        <source>Show arrangementlines</source>
        <translation>Visa arrangemangsrader</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Fäll ut allt</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Fäll ihop allt</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fäll &amp;ut/ihop allt</translation>
    </message>
    <message>
        <source>NOT ALLOCATED TABLE BOOKINGS</source>
        <translation>BORDSBOKNINGAR UTAN BORD</translation>
    </message>
    <message>
        <source>New reservation...</source>
        <translation>Ny bokning...</translation>
    </message>
    <message>
        <source>Change reservation...</source>
        <translation>Ändra bokning...</translation>
    </message>
    <message>
        <source>Open folio...</source>
        <translation>Öppna folio...</translation>
    </message>
    <message>
        <source>New res/checkin..</source>
        <translation>Ny bokn./incheckning..</translation>
    </message>
    <message>
        <source>Add new table line to existing res.</source>
        <translation>Lägg till ny bordsrad på befintlig bokn.</translation>
    </message>
    <message>
        <source>Check in table</source>
        <translation>Checka in bord</translation>
    </message>
    <message>
        <source>Table note: </source>
        <translation>Bordsanteckning: </translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>På hotellet</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Uteblev</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbokad</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Markera alla</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Av&amp;markera alla</translation>
    </message>
    <message>
        <source>&amp;Tot. </source>
        <translation>&amp;Summa</translation>
    </message>
    <message>
        <source>Update saldo</source>
        <translation>Uppdatera saldo</translation>
    </message>
    <message>
        <source>&amp;Tot. = 0</source>
        <translation>&amp;Summa = 0</translation>
    </message>
    <message>
        <source>Checkout where saldo=0</source>
        <translation>Checka ut där saldo=0</translation>
    </message>
    <message>
        <source>Cancel reservation..</source>
        <translation>Avboka bokning..</translation>
    </message>
    <message>
        <source>Undo Checkin...</source>
        <translation>Ångra incheckning...</translation>
    </message>
    <message>
        <source>KN</source>
        <translation>KN</translation>
    </message>
    <message>
        <source>KTime</source>
        <translation>KTid</translation>
    </message>
    <message>
        <source>KNo</source>
        <translation>KNr</translation>
    </message>
    <message>
        <source>Pax:</source>
        <translation>Pax:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>&amp;Del.</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>New table</source>
        <translation>Nytt bord</translation>
    </message>
    <message>
        <source>Change table/chair...</source>
        <translation>Ändra bord/stol...</translation>
    </message>
    <message>
        <source>Delete table</source>
        <translation>Ta bort bord</translation>
    </message>
    <message>
        <source>Copy tables to period...</source>
        <translation>Kopiera bord till period...</translation>
    </message>
    <message>
        <source>Copy tables to other day...</source>
        <translation>Kopiera bord till annan dag...</translation>
    </message>
</context>
<context>
    <name>vendrix::TFollowUpMX</name>
    <message>
        <source>The wanted deposits of the reservation were changed meanwhile.<byte value="xd"/>
Please try again.</source>
        <translation>Bokningens önskade depositioner ändrades under tiden.<byte value="xd"/>
Försök igen.</translation>
    </message>
    <message>
        <source>Department must be assigned.<byte value="xd"/>
Please setup in Hotelsetup - Todo setup - %1.</source>
        <translation>Avdelning måste tilldelas.<byte value="xd"/>
Ställ in i Hotellinställningar - Att göra-inställningar - %1.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Deposits</source>
        <translation>Depositioner</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationList</name>
    <message>
        <source>Searchresults for Reservations</source>
        <translation>Sökresultat för reservationer</translation>
    </message>
    <message>
        <source>Searchresult for Reservations</source>
        <translation>Sökresultat för reservationer</translation>
    </message>
    <message>
        <source>Showing the first #top# reservations. Please narrow search if no match!</source>
        <translation>Visar de första #top# reservationerna. Begränsa sökningen om ingen träff!</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Provisorisk</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>Incheckad</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Utebliven</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbokad</translation>
    </message>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Ny nyckel</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>&amp;Kopia av aktuell nyckel</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-meddelanden</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Ta bort nyckel</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Contactperson</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Ref.no.</source>
        <translation>Ref.nr.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>St.</source>
        <translation>Stat.</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Firstname(s)</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Vu.</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>Arr.Date</source>
        <translation>Ank.datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Dep.Date</source>
        <translation>Avr.datum</translation>
    </message>
    <message>
        <source>Bookingno.</source>
        <translation>Bokningsnr.</translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation>Alt.res.nr.</translation>
    </message>
    <message>
        <source>Cancel.no.</source>
        <translation>Avbok.nr.</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Skriv ut biljetter</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormRoomInhouseXP</name>
    <message>
        <source>Inhouseroom plan</source>
        <translation>Rumsplan för incheckade gäster</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmBaseSearchResult</name>
    <message>
        <source>Search Result - %s</source>
        <translation>Sökresultat - %s</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Time spent: %s</source>
        <translation>Tidsåtgång: %s</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultReservation</name>
    <message>
        <source>Cance&amp;l</source>
        <translation>Avbo&amp;ka</translation>
    </message>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Ny nyckel</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>&amp;Kopia av aktuell nyckel</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-meddelanden</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Ta bort nyckel</translation>
    </message>
    <message>
        <source>Search Result - %s</source>
        <translation>Sökresultat - %s</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Reservation</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Provisorisk</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Incheckad</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Avbokad</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Utebliven</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Skriv ut biljetter</translation>
    </message>
</context>
<context>
    <name>vendrix::ReservationKL</name>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>St.</source>
        <translation>St.</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation>Alt.res.nr.</translation>
    </message>
    <message>
        <source>CRS Confirmation</source>
        <translation>CRS-bekräftelse</translation>
    </message>
    <message>
        <source>CRS Leg no.</source>
        <translation>CRS-delnr.</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>st.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Vu.</translation>
    </message>
    <message>
        <source>C1.</source>
        <translation>B1.</translation>
    </message>
    <message>
        <source>C2.</source>
        <translation>B2.</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation>Försäljningsställe</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Allotment</translation>
    </message>
    <message>
        <source>Cancellation no.</source>
        <translation>Avbokningsnr.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Company contact</source>
        <translation>Företagskontakt</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Agency contact</source>
        <translation>Byråkontakt</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Agent contact</source>
        <translation>Agentkontakt</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Med.</source>
        <translation>Med.</translation>
    </message>
    <message>
        <source>Loyalty status</source>
        <translation>Lojalitetsstatus</translation>
    </message>
    <message>
        <source>Loyalty tier</source>
        <translation>Lojalitetsnivå</translation>
    </message>
    <message>
        <source>Loyalty program</source>
        <translation>Lojalitetsprogram</translation>
    </message>
    <message>
        <source>Loyalty points</source>
        <translation>Lojalitetspoäng</translation>
    </message>
    <message>
        <source>Loyalty id</source>
        <translation>Lojalitets-id</translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Sammanslagen</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Begränsad</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Tillfällig</translation>
    </message>
</context>
<context>
    <name>vendrix::TAllocationOptions_LW10</name>
    <message>
        <source>Allocation options</source>
        <translation>Allokeringsinställningar</translation>
    </message>
    <message>
        <source>Room criteria</source>
        <translation>Rumskriterier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Room types</source>
        <translation>Rumstyper</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterier</translation>
    </message>
    <message>
        <source>Start room</source>
        <translation>Första rum</translation>
    </message>
    <message>
        <source>End room</source>
        <translation>Sista rum</translation>
    </message>
    <message>
        <source>Allocation profile</source>
        <translation>Allokeringsprofil</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>N</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Sub types</source>
        <translation>Undertyper</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>OCH</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ELLER</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektorer</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Typer</translation>
    </message>
    <message>
        <source>Allocate</source>
        <translation>Allokera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation>Bästa matchning</translation>
    </message>
    <message>
        <source>Only clean rooms</source>
        <translation>Endast rena rum</translation>
    </message>
    <message>
        <source>Campaign profile</source>
        <translation>Kampanjprofil</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
    <message>
        <source>Allocation Options</source>
        <translation>Allokeringsinställningar</translation>
    </message>
    <message>
        <source>Check-In Options</source>
        <translation>Incheckningsinställningar</translation>
    </message>
    <message>
        <source>Start - end room: Select room number interval<byte value="xd"/>
<byte value="xd"/>
Allocation profile: Use predefined profiles when finding room<byte value="xd"/>
<byte value="xd"/>
Sub types: Only room with selected sub types will be allocated<byte value="xd"/>
<byte value="xd"/>
Sectors: Only room with selected sectors will be allocated</source>
        <translation>Första - sista rum: Välj ett intervall av rumsnummer<byte value="xd"/>
<byte value="xd"/>
Allokeringsprofil: Använd fördefinierade profiler när rum söks<byte value="xd"/>
<byte value="xd"/>
Undertyper: Endast rum med de valda undertyperna allokeras<byte value="xd"/>
<byte value="xd"/>
Sektorer: Endast rum i de valda sektorerna allokeras</translation>
    </message>
    <message>
        <source>Best fit: Find room with availabilty closest to reservation number of days<byte value="xd"/>
<byte value="xd"/>
Only clean rooms: Only a clean room will be allocated<byte value="xd"/>
<byte value="xd"/>
Campaign profile: If allocation profile exists on campaign code attached to reservation, this will be used instead og selected allocation profile</source>
        <translation>Bästa matchning: Hitta rummet med tillgänglighet närmast bokningens antal dagar<byte value="xd"/>
<byte value="xd"/>
Endast rena rum: Endast ett rent rum allokeras<byte value="xd"/>
<byte value="xd"/>
Kampanjprofil: Har bokningens kampanjkod en allokeringsprofil används den i stället för den valda allokeringsprofilen</translation>
    </message>
    <message>
        <source>If any room types is marked, room of one of these types will be allocated<byte value="xd"/>
<byte value="xd"/>
If no room types is marked, room of reservation room type will be allocated<byte value="xd"/>
<byte value="xd"/>
All-button: Select all room types for this row<byte value="xd"/>
<byte value="xd"/>
None-button: Unselect all room types for this row<byte value="xd"/>
<byte value="xd"/>
Press Top-left column header for selecting all room types for all rows<byte value="xd"/>
<byte value="xd"/>
Press Room type name for selecting all rows for this room type</source>
        <translation>Är några rumstyper markerade allokeras ett rum av någon av dessa typer<byte value="xd"/>
<byte value="xd"/>
Är ingen markerad allokeras ett rum av bokningens rumstyp<byte value="xd"/>
<byte value="xd"/>
Alla-knappen: Välj alla rumstyper för denna rad<byte value="xd"/>
<byte value="xd"/>
Ingen-knappen: Avmarkera alla rumstyper för denna rad<byte value="xd"/>
<byte value="xd"/>
Tryck på kolumnrubriken längst upp till vänster för att välja alla rumstyper på alla rader<byte value="xd"/>
<byte value="xd"/>
Tryck på en rumstyps namn för att välja alla rader för denna rumstyp</translation>
    </message>
    <message>
        <source>%1: A room should contain ALL selected sub types to be allocated<byte value="xd"/>
<byte value="xd"/>
%2: A room should only contain one of the selected sub types to be allocated</source>
        <translation>%1: Ett rum måste ha ALLA valda undertyper för att allokeras<byte value="xd"/>
<byte value="xd"/>
%2: Ett rum behöver bara ha en av de valda undertyperna för att allokeras</translation>
    </message>
</context>
<context>
    <name>TReservationMX</name>
    <message>
        <source>The therapist is not available at the specified time</source>
        <translation>Terapeuten är inte tillgänglig vid den angivna tiden</translation>
    </message>
    <message>
        <source>The hall is not available at the specified time</source>
        <translation>Salen är inte tillgänglig vid den angivna tiden</translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckOutXX</name>
    <message>
        <source>The reservation is blocked by another user!</source>
        <translation>Bokningen är blockerad av en annan användare!</translation>
    </message>
    <message>
        <source>The reservation was changed by another user. Please open it again.</source>
        <translation>Bokningen ändrades av en annan användare. Öppna den igen.</translation>
    </message>
    <message>
        <source>Reservation period is not long enough according to Product restrictions!</source>
        <translation>Bokningsperioden är inte tillräckligt lång enligt produktbegränsningarna!</translation>
    </message>
    <message>
        <source>Reservation period is too long according to Product restrictions!</source>
        <translation>Bokningsperioden är för lång enligt produktbegränsningarna!</translation>
    </message>
    <message>
        <source>The color of a day does not match Product restrictions!</source>
        <translation>En dags färg stämmer inte med produktbegränsningarna!</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Ingen anteckning</translation>
    </message>
    <message>
        <source>The reservation could not be changed.</source>
        <translation>Bokningen kunde inte ändras.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckOutFormBase</name>
    <message>
        <source>Alloc.</source>
        <translation>Tilldelad</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Bokad</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagar</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Vux.</translation>
    </message>
    <message>
        <source>Ch1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>Ch2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>1st Day</source>
        <translation>1:a dag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Precharge reservation</source>
        <translation>Förhandsdebitera bokning</translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation>Utcheckning</translation>
    </message>
    <message>
        <source> Precharge reservation </source>
        <translation> Förhandsdebitera bokning </translation>
    </message>
    <message>
        <source>Check-Out []</source>
        <translation>Utcheckning []</translation>
    </message>
    <message>
        <source> Customer information </source>
        <translation> Kundinformation </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Precharge - Options</source>
        <translation>Förhandsdebitering - alternativ</translation>
    </message>
    <message>
        <source> Check-Out Options </source>
        <translation> Utcheckningsalternativ </translation>
    </message>
    <message>
        <source>Guest leaves:</source>
        <translation>Gästen reser:</translation>
    </message>
    <message>
        <source>Guest pays for the following:</source>
        <translation>Gästen betalar för följande:</translation>
    </message>
    <message>
        <source>Rooms Reservation before precharge</source>
        <translation>Rumsbokning före förhandsdebitering</translation>
    </message>
    <message>
        <source>Room Reservation before Check-out </source>
        <translation>Rumsbokning före utcheckning </translation>
    </message>
    <message>
        <source>Rooms Reservation after precharge</source>
        <translation>Rumsbokning efter förhandsdebitering</translation>
    </message>
    <message>
        <source>Room Reservation after Check-out </source>
        <translation>Rumsbokning efter utcheckning </translation>
    </message>
    <message>
        <source>  Notes:</source>
        <translation>  Anteckningar:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgon</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planerad</translation>
    </message>
    <message>
        <source>Until today</source>
        <translation>Till i dag</translation>
    </message>
    <message>
        <source>Next night</source>
        <translation>Nästa natt</translation>
    </message>
    <message>
        <source>Until date</source>
        <translation>Till datum</translation>
    </message>
    <message>
        <source>Whole stay</source>
        <translation>Hela vistelsen</translation>
    </message>
    <message>
        <source>Charge tables</source>
        <translation>Debitera bord</translation>
    </message>
    <message>
        <source>Pay for allocated type:</source>
        <translation>Betala för tilldelad typ:</translation>
    </message>
    <message>
        <source>Precharge charge room, hall, </source>
        <translation>Förhandsdebitering debiterar rum, sal, </translation>
    </message>
    <message>
        <source>daymeeting and extra.</source>
        <translation>dagmöte och extra.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsätt</translation>
    </message>
    <message>
        <source>Check-out the reservation and close form</source>
        <translation>Checka ut bokningen och stäng fönstret</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Cancel check-out and close form</source>
        <translation>Avbryt utcheckning och stäng fönstret</translation>
    </message>
    <message>
        <source>There are tables booked after new departure date<byte value="xd"/><byte value="xd"/>Do you wish to cancell these tables?</source>
        <translation>Det finns bord bokade efter det nya avresedatumet<byte value="xd"/><byte value="xd"/>Vill du avboka dessa bord?</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Sida 1</translation>
    </message>
    <message>
        <source>Enlarge the notes</source>
        <translation>Förstora anteckningarna</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormNotes</name>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Add name to note</source>
        <translation>Lägg till namn i anteckningen</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Spara anteckning</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>vendrix::TframeCustomProductColor</name>
    <message>
        <source>Match Day Color</source>
        <translation>Matchande dagsfärg</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationKeyMenu</name>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Ny nyckel</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>&amp;Kopia av aktuell nyckel</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-meddelanden</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Ta bort nyckel</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Ta bort nyckel</translation>
    </message>
</context>
<context>
    <name>vendrix::TStatisticLeadsFX</name>
    <message>
        <source>Not defined</source>
        <translation>Ej definierad</translation>
    </message>
    <message>
        <source>Early departures</source>
        <translation>Tidiga avresor</translation>
    </message>
    <message>
        <source>Prolonged reservations</source>
        <translation>Förlängda bokningar</translation>
    </message>
</context>
<context>
    <name>vendrix::TTotalOnReservationForm</name>
    <message>
        <source>Reservation totals</source>
        <translation>Bokningssummor</translation>
    </message>
    <message>
        <source>Room total</source>
        <translation>Rum totalt</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>Folio balance</source>
        <translation>Foliosaldo</translation>
    </message>
    <message>
        <source>Total ex VAT</source>
        <translation>Totalt exkl. moms</translation>
    </message>
    <message>
        <source>Dep. balance:</source>
        <translation>Depositionssaldo:</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Total per pax:</source>
        <translation>Totalt per person:</translation>
    </message>
    <message>
        <source>Res. balance:</source>
        <translation>Bokn.saldo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reservation (%1) totals</source>
        <translation>Bokning (%1) summor</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationMX</name>
    <message>
        <source>Reservation cannot be booked because of mainreservation&apos;s status!</source>
        <translation>Bokningen kan inte göras på grund av huvudbokningens status!</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectConfRoom</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hall No.</source>
        <translation>Sal nr</translation>
    </message>
    <message>
        <source>Hall Name</source>
        <translation>Salnamn</translation>
    </message>
    <message>
        <source>Tab. no</source>
        <translation>Bord nr</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Bordnamn</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Please select a member of the staff</source>
        <translation>Välj en medarbetare</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <translation>Välj ett bord</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salar</translation>
    </message>
    <message>
        <source>Please select a hall</source>
        <translation>Välj en sal</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TBonusSystemReportForm</name>
    <message>
        <source>Bonus Points</source>
        <translation>Bonuspoäng</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Inga</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>n, n, n-m</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Include all trans.</source>
        <translation>Inkl. alla trans.</translation>
    </message>
    <message>
        <source>Include all transactions (ignore period)</source>
        <translation>Inkludera alla transaktioner (ignorera perioden)</translation>
    </message>
    <message>
        <source>Incl. expired points</source>
        <translation>Inkl. utgångna poäng</translation>
    </message>
    <message>
        <source>Include expired bonus points</source>
        <translation>Inkludera utgångna bonuspoäng</translation>
    </message>
    <message>
        <source>Turnover manuel wares</source>
        <translation>Omsättning manuella varor</translation>
    </message>
    <message>
        <source>Show only turnover from manuel Bonuswares</source>
        <translation>Visa endast omsättning från manuella bonusvaror</translation>
    </message>
    <message>
        <source>Customer Number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation>Bonuspoäng</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Igår</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valt från datum</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valt till datum</translation>
    </message>
</context>
<context>
    <name>TBonusSystemReportForm</name>
    <message>
        <source>Card number</source>
        <translation>Kortnummer</translation>
    </message>
    <message>
        <source>Card not assigned to any customer</source>
        <translation>Kortet är inte kopplat till någon kund</translation>
    </message>
    <message>
        <source>Bonus points report on %s to %s</source>
        <translation>Bonuspoängrapport för %s till %s</translation>
    </message>
    <message>
        <source>Bonus points (All transactions)</source>
        <translation>Bonuspoäng (alla transaktioner)</translation>
    </message>
    <message>
        <source>Bonus points on %s to %s</source>
        <translation>Bonuspoäng för %s till %s</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Typkriterier: </translation>
    </message>
    <message>
        <source>Only turnover from manuel Bonuswares</source>
        <translation>Endast omsättning från manuella bonusvaror</translation>
    </message>
    <message>
        <source>Incl. expired points</source>
        <translation>Inkl. utgångna poäng</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Bygger %s-rapport...</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonuspoäng</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sida %0:s av %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller valda kriterier</translation>
    </message>
</context>
<context>
    <name>TAcccountsReceivableReport</name>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Förfallodatum</translation>
    </message>
    <message>
        <source>Invoice Amount</source>
        <translation>Fakturabelopp</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Betalt belopp</translation>
    </message>
    <message>
        <source>Balance Amount</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Betalningsdatum</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Notanummer</translation>
    </message>
    <message>
        <source>Invoice number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Deposits on %s</source>
        <translation>Inbetalningar den %s</translation>
    </message>
    <message>
        <source>Account Receivable on %s</source>
        <translation>Kundfordringar den %s</translation>
    </message>
    <message>
        <source>Deposits on %0:s to %1:s</source>
        <translation>Inbetalningar %0:s till %1:s</translation>
    </message>
    <message>
        <source>Account Receivable on %0:s to %1:s</source>
        <translation>Kundfordringar %0:s till %1:s</translation>
    </message>
    <message>
        <source>Account receivable deposits report</source>
        <translation>Rapport över inbetalningar på kundfordringar</translation>
    </message>
    <message>
        <source>Account receivable report</source>
        <translation>Kundfordringsrapport</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sida %0:s av %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Skapar %s rapport...</translation>
    </message>
    <message>
        <source>List Deposits</source>
        <translation>Inbetalningar</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Kundfordringar</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Inga poster uppfyller valda kriterier</translation>
    </message>
</context>
<context>
    <name>vendrix::TAcccountsReceivableReportForm</name>
    <message>
        <source>Acccounts Receivable Report</source>
        <translation>Kundfordringsrapport</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Notanummer</translation>
    </message>
    <message>
        <source>Invoice number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Alt. res. no.</source>
        <translation>Alt. bokn.nr.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Förfallna</translation>
    </message>
    <message>
        <source>Show folio note</source>
        <translation>Visa folioanteckning</translation>
    </message>
    <message>
        <source>List deposit</source>
        <translation>Visa inbetalningar</translation>
    </message>
    <message>
        <source>List the deposit that has been made on account receivable</source>
        <translation>Visa inbetalningarna som gjorts på kundfordringar</translation>
    </message>
    <message>
        <source>Incl. debt collect</source>
        <translation>Inkl. inkasso</translation>
    </message>
    <message>
        <source>Include debt collections</source>
        <translation>Ta med ärenden skickade till inkasso</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Till och med</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Selected to date </source>
        <translation>Valt till datum </translation>
    </message>
    <message>
        <source>Selected from date </source>
        <translation>Valt från datum </translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenMX</name>
    <message>
        <source>Order id %d does not exist on Reservation %s</source>
        <translation>Order-id %d finns inte på bokning %s</translation>
    </message>
    <message>
        <source>Kitchen printer not setup / defined</source>
        <translation>Köksskrivare är inte inställd / definierad</translation>
    </message>
    <message>
        <source>Order id %d content have no kitchen relation. Cause: undefined Ware kitchen relation.</source>
        <translation>Order-id %d har inget köksinnehåll. Orsak: varan saknar köksrelation.</translation>
    </message>
    <message>
        <source>The online order&apos;s items are not available here</source>
        <translation>Onlineorderns varor är inte tillgängliga här</translation>
    </message>
    <message>
        <source>Kitchen printer setup for service not accessible on host. Look in Logs for further info</source>
        <translation>Köksskrivarinställningen för tjänsten är inte tillgänglig på värden. Se loggen för mer information</translation>
    </message>
    <message>
        <source>No kitchen printer is set up: the order was not sent to the kitchen.</source>
        <translation>Ingen köksskrivare är inställd: beställningen skickades inte till köket.</translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenOrderLayout</name>
    <message>
        <source>Table %1/%2</source>
        <translation>Bord %1/%2</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Rum %1</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Beställning %1</translation>
    </message>
    <message>
        <source>Waiter: %1</source>
        <translation>Servitör: %1</translation>
    </message>
    <message>
        <source>Call: %1</source>
        <translation>Kalla: %1</translation>
    </message>
    <message>
        <source>Table no. %1</source>
        <translation>Bord nr %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptICX</name>
    <message>
        <source>The kitchen printer &apos;%s&apos; did not print the order. Its lines are sent again with the next order.</source>
        <translation>Köksskrivaren &apos;%s&apos; skrev inte ut beställningen. Raderna skickas igen med nästa beställning.</translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenForm</name>
    <message>
        <source>Kitchen content</source>
        <translation>Köksinnehåll</translation>
    </message>
    <message>
        <source>Kitchen content from folio %1</source>
        <translation>Köksinnehåll från folio %1</translation>
    </message>
    <message>
        <source>Drag to resize in vertical directions</source>
        <translation>Dra för att ändra storleken lodrätt</translation>
    </message>
    <message>
        <source>Common Note</source>
        <translation>Gemensam anteckning</translation>
    </message>
    <message>
        <source>A Common note is requried if no Table, Room or Hall is specified.</source>
        <translation>En gemensam anteckning krävs om inget bord, rum eller sal är angivet.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Radera anteckning</translation>
    </message>
    <message>
        <source>Del Ln Note</source>
        <translation>Radera radanteckning</translation>
    </message>
    <message>
        <source>Keybrd</source>
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Kitchen Note</source>
        <translation>Köksanteckning</translation>
    </message>
    <message>
        <source>No ware selected!</source>
        <translation>Ingen vara vald!</translation>
    </message>
    <message>
        <source>Kitchen printers</source>
        <translation>Köksskrivare</translation>
    </message>
</context>
<context>
    <name>vendrix::TTableRows</name>
    <message>
        <source>St.</source>
        <translation>Stat.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Arr.date</source>
        <translation>Ank.datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Dep.date</source>
        <translation>Avr.datum</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Vux.</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>c2</source>
        <translation>b2</translation>
    </message>
    <message>
        <source>Sm.</source>
        <translation>Rök.</translation>
    </message>
    <message>
        <source>You cannot book in the past!<byte value="xd"/><byte value="xd"/>Date reset to today!</source>
        <translation>Du kan inte boka bakåt i tiden!<byte value="xd"/><byte value="xd"/>Datumet är satt till i dag!</translation>
    </message>
    <message>
        <source>Line is not filled correctly!<byte value="xd"/><byte value="xd"/>Either fill it correctly or delete it!</source>
        <translation>Raden är inte korrekt ifylld!<byte value="xd"/><byte value="xd"/>Fyll i den korrekt eller ta bort den!</translation>
    </message>
    <message>
        <source>You can not delete the table line because of its status!</source>
        <translation>Du kan inte ta bort bordsraden på grund av dess status!</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>J</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>vendrix::TTableBookXX</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Reservation %0:s is locked by another user!</source>
        <translation>Bokning %0:s är låst av en annan användare!</translation>
    </message>
    <message>
        <source>You already have Reservation %0:s open elsewhere and you are %1:s!</source>
        <translation>Du har redan bokning %0:s öppen någon annanstans, där du håller på med %1:s!</translation>
    </message>
    <message>
        <source>Reservation %0:s is locked by user: %1:s who is %2:s!</source>
        <translation>Bokning %0:s är låst av användare: %1:s, som håller på med %2:s!</translation>
    </message>
    <message>
        <source>Create %s reservation [%s] - Created by </source>
        <translation>Skapa %s bokning [%s] - Skapad av </translation>
    </message>
    <message>
        <source>Reservation [</source>
        <translation>Bokning [</translation>
    </message>
    <message>
        <source>Change %s reservation [%s] - Created by </source>
        <translation>Ändra %s bokning [%s] - Skapad av </translation>
    </message>
    <message>
        <source>Error: GuestAddress not found in dataset</source>
        <translation>Fel: Gästadressen hittades inte</translation>
    </message>
    <message>
        <source>Table (%0:s) is not available on destination day!</source>
        <translation>Bord (%0:s) är inte ledigt på den valda dagen!</translation>
    </message>
    <message>
        <source>Please enter a lastname</source>
        <translation>Ange ett efternamn</translation>
    </message>
    <message>
        <source>Please enter a phone number</source>
        <translation>Ange ett telefonnummer</translation>
    </message>
    <message>
        <source>A Segment has not been selected!</source>
        <translation>Inget segment har valts!</translation>
    </message>
    <message>
        <source>A Pointofsale has not been selected!</source>
        <translation>Inget försäljningsställe har valts!</translation>
    </message>
    <message>
        <source>A GuestType has not been selected!</source>
        <translation>Ingen gästtyp har valts!</translation>
    </message>
    <message>
        <source>A Purposecode has not been selected!</source>
        <translation>Ingen ändamålskod har valts!</translation>
    </message>
    <message>
        <source>Please enter valid arrival/departure time</source>
        <translation>Ange giltig ankomst-/avresetid</translation>
    </message>
    <message>
        <source>The booking was saved but not checked in:</source>
        <translation>Bokningen är sparad men inte incheckad:</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Aktuell användare har begränsade rättigheter till den valda funktionen</translation>
    </message>
    <message>
        <source>A Hall which blocks all tables is booked</source>
        <translation>En sal som blockerar alla bord är bokad</translation>
    </message>
    <message>
        <source>Pax number of %1 exceeds max. of %2</source>
        <translation>Antal personer %1 överstiger max. %2</translation>
    </message>
    <message>
        <source>There is Arrangements on this reservation, these will NOT be moved !!<byte value="xd"/>
Arrangement must be moved manually</source>
        <translation>Det finns arrangemang på denna bokning, de flyttas INTE !!<byte value="xd"/>
Arrangemang måste flyttas manuellt</translation>
    </message>
    <message>
        <source>No project</source>
        <translation>Inget projekt</translation>
    </message>
    <message>
        <source>  Page %1:</source>
        <translation>  Sida %1:</translation>
    </message>
</context>
<context>
    <name>vendrix::TNewTableBookForm</name>
    <message>
        <source>Table booking</source>
        <translation>Bordsbokning</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Search for customer</source>
        <translation>Sök efter kund</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>Redigera kund</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Mobil:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Läge:</translation>
    </message>
    <message>
        <source>Segment:</source>
        <translation>Marknadssegment:</translation>
    </message>
    <message>
        <source>Point of sale:</source>
        <translation>Försäljningsställe:</translation>
    </message>
    <message>
        <source>Guest type:</source>
        <translation>Gästtyp:</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>Ändamål:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Betalning:</translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation>Hotell:</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Arr.</source>
        <translation>Arrangemang</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Insert Line</source>
        <translation>Infoga rad</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Ta bort rad</translation>
    </message>
    <message>
        <source>Check in</source>
        <translation>Checka in</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>The table picker is not installed.</source>
        <translation>Bordsväljaren är inte installerad.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this line?</source>
        <translation>Är du säker på att du vill ta bort raden?</translation>
    </message>
    <message>
        <source>The reservation has more than one customer... </source>
        <translation>Bokningen har mer än en kund... </translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>Välj kund</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Pcs.</source>
        <translation>St.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Gr.</source>
        <translation>Gr.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Ex.</source>
        <translation>Lev.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Visa anteckningar</translation>
    </message>
    <message>
        <source>Forstør side %1</source>
        <translation>Förstora sida %1</translation>
    </message>
    <message>
        <source>Dep</source>
        <translation>Avg</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Grp</source>
        <translation>Grp</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Ut</translation>
    </message>
    <message>
        <source>Deps</source>
        <translation>Avd</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>P.I</source>
        <translation>P.A</translation>
    </message>
    <message>
        <source>N</source>
        <translation>A</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Ny rad</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Ta bort rad</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeXX</name>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Incheckad</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Avbokad</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Uteblev</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Ej tilldelad</translation>
    </message>
    <message>
        <source>Arrivals plan</source>
        <translation>Ankomstplan</translation>
    </message>
    <message>
        <source>Arrival data...</source>
        <translation>Ankomstdata...</translation>
    </message>
    <message>
        <source>Inhouse plan</source>
        <translation>Incheckade gäster</translation>
    </message>
    <message>
        <source>Inhouse data...</source>
        <translation>Data om incheckade...</translation>
    </message>
    <message>
        <source>Departures plan</source>
        <translation>Avreseplan</translation>
    </message>
    <message>
        <source>Departure data...</source>
        <translation>Avresedata...</translation>
    </message>
    <message>
        <source>Allocation</source>
        <translation>Tilldelning</translation>
    </message>
    <message>
        <source>Welcome plan</source>
        <translation>Välkomstplan</translation>
    </message>
    <message>
        <source>Goodbye plan</source>
        <translation>Avskedsplan</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
    <message>
        <source>Unhandled arrival plan</source>
        <translation>Obehandlade ankomster</translation>
    </message>
    <message>
        <source>&quot;Out of house&quot; status takes several minutes to load!

Are you sure you wish to include it?</source>
        <translation>Status &quot;Utcheckad&quot; tar flera minuter att läsa in!

Är du säker på att du vill ta med den?</translation>
    </message>
    <message>
        <source>for all hotels. </source>
        <translation>för alla hotell. </translation>
    </message>
    <message>
        <source>for %1. </source>
        <translation>för %1. </translation>
    </message>
    <message>
        <source>| Period: %1 to %2</source>
        <translation>| Period: %1 till %2</translation>
    </message>
    <message>
        <source>| Date: %1</source>
        <translation>| Datum: %1</translation>
    </message>
    <message>
        <source> | Time spent: %1</source>
        <translation> | Tidsåtgång: %1</translation>
    </message>
    <message>
        <source> | Updated: %1%2</source>
        <translation> | Uppdaterad: %1%2</translation>
    </message>
    <message>
        <source>Reservation is locked by another user! Please try again later.</source>
        <translation>Bokningen är låst av en annan användare! Försök igen senare.</translation>
    </message>
    <message>
        <source>Unknown error occured! Key status cannot be altered!</source>
        <translation>Ett okänt fel inträffade! Nyckelstatus kan inte ändras!</translation>
    </message>
</context>
<context>
    <name>vendrix::TformMultiPurposeNew</name>
    <message>
        <source>St.</source>
        <translation>Stat.</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Lastname/Arr.name</source>
        <translation>Efternamn/Arr.namn</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Ref.No</source>
        <translation>Ref.nr</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Nyckel</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>A.</translation>
    </message>
    <message>
        <source>Arr.Date</source>
        <translation>Ank.datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Dep.Date</source>
        <translation>Avr.datum</translation>
    </message>
    <message>
        <source>Nights</source>
        <translation>Nätter</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Vux.</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>St.</translation>
    </message>
    <message>
        <source>AType</source>
        <translation>TTyp</translation>
    </message>
    <message>
        <source>BType</source>
        <translation>BTyp</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Folio bal.</source>
        <translation>Foliosaldo</translation>
    </message>
    <message>
        <source>Depos.diff.</source>
        <translation>Depos.diff.</translation>
    </message>
    <message>
        <source>Depos.diff.Sub.</source>
        <translation>Depos.diff.Under.</translation>
    </message>
    <message>
        <source>Credit Max</source>
        <translation>Kredit max</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>Split bill</source>
        <translation>Delad nota</translation>
    </message>
    <message>
        <source>Res. type</source>
        <translation>Bokn.typ</translation>
    </message>
    <message>
        <source>Res. code</source>
        <translation>Bokn.kod</translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation>Alt.bokn.nr</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Allotment</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Marknadssegm.</translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation>Försäljningsställe</translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation>Gästtyp</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Syfte</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation>Serienr</translation>
    </message>
    <message>
        <source>Grp/Arr.name</source>
        <translation>Grp/Arr.namn</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Rökare</translation>
    </message>
    <message>
        <source>Cty</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Pin code</source>
        <translation>PIN-kod</translation>
    </message>
    <message>
        <source>Hotel short name</source>
        <translation>Hotell kortnamn</translation>
    </message>
    <message>
        <source>Last stay</source>
        <translation>Senaste vistelse</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Skapad av</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>Room desc.</source>
        <translation>Rumsbeskr.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>D</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Bonus Card</source>
        <translation>Bonuskort</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Course arr. name</source>
        <translation>Kurs arr.namn</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Edit &amp;note</source>
        <translation>Redigera &amp;anteckning</translation>
    </message>
    <message>
        <source>C&amp;ustomize columns</source>
        <translation>&amp;Anpassa kolumner</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fäll &amp;ut/ihop allt</translation>
    </message>
    <message>
        <source>Reservation statuses</source>
        <translation>Bokningsstatusar</translation>
    </message>
    <message>
        <source>St.:</source>
        <translation>Stat.:</translation>
    </message>
    <message>
        <source>N</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Visa anteckningar</translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation>Anteckning 1</translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation>Anteckning 2</translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation>Anteckning 3</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Alla anteckningar</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Inga anteckningar</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Show departures</source>
        <translation>Visa avresor</translation>
    </message>
    <message>
        <source>Upd. total</source>
        <translation>Uppd. totalt</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Markera alla</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Av&amp;markera alla</translation>
    </message>
    <message>
        <source>Out Room</source>
        <translation>Ut ur rum</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>Incheckad</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Uteblev</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbokad</translation>
    </message>
    <message>
        <source>Single res.</source>
        <translation>Enkel bokn.</translation>
    </message>
    <message>
        <source>Linked res.</source>
        <translation>Länkad bokn.</translation>
    </message>
    <message>
        <source>Show only missing Departures</source>
        <translation>Visa endast saknade avresor</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Rader: %1</translation>
    </message>
    <message>
        <source>All hotels</source>
        <translation>Alla hotell</translation>
    </message>
    <message>
        <source>Reservation [%1] - Note</source>
        <translation>Bokning [%1] - Anteckning</translation>
    </message>
    <message>
        <source>Passport no.</source>
        <translation>Passnr</translation>
    </message>
    <message>
        <source>&amp;Group by this column</source>
        <translation>&amp;Gruppera efter denna kolumn</translation>
    </message>
</context>
<context>
    <name>vendrix::TformMultiPurposeVendrix</name>
    <message>
        <source>Open Reservation</source>
        <translation>Öppna bokning</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rumsöversikt</translation>
    </message>
    <message>
        <source>Total=0</source>
        <translation>Totalt=0</translation>
    </message>
</context>
<context>
    <name>vendrix::TResStatusFilterSelectForm</name>
    <message>
        <source>Filter Orderbook</source>
        <translation>Filtrera orderbok</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrering</translation>
    </message>
    <message>
        <source>Reservation status</source>
        <translation>Bokningsstatus</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Preliminär</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanterad</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Väntelista</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Incheckad</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utcheckad</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Avbokad</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Uteblev</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diverse</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Rättelser</translation>
    </message>
    <message>
        <source>Disabled segments</source>
        <translation>Inaktiverade segment</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alla</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ingen</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>vendrix::TDebtorAccounting</name>
    <message>
        <source>Payment is required</source>
        <translation>Betalning krävs</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Debt Collection</source>
        <translation>Inkasso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundnr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Förfallodatum</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>I. Amount</source>
        <translation>F. belopp</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Betalt</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Anteckningar:</translation>
    </message>
    <message>
        <source>Save the payments typed before the list is read again?</source>
        <translation>Spara de inmatade betalningarna innan listan läses om?</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Kundfordringar</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Förfallna</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Till och med</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Include debt collections</source>
        <translation>Ta med inkasso</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturor</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Betalningar</translation>
    </message>
</context>
<context>
    <name>vendrix::TAutoDepositImport</name>
    <message>
        <source>Find file to autocharge deposit</source>
        <translation>Hitta fil för automatisk inbetalning av deposition</translation>
    </message>
    <message>
        <source>The file: %1 does not exists.</source>
        <translation>Filen: %1 finns inte.</translation>
    </message>
    <message>
        <source>Autodeposit was run today - Rerun?</source>
        <translation>Automatisk deposition har körts i dag - Kör igen?</translation>
    </message>
    <message>
        <source>The file: %1 is empty.</source>
        <translation>Filen: %1 är tom.</translation>
    </message>
    <message>
        <source>The file: %1 was imported on %2.</source>
        <translation>Filen: %1 lästes in den %2.</translation>
    </message>
    <message>
        <source>Line %1 skipped: %2</source>
        <translation>Rad %1 överhoppad: %2</translation>
    </message>
    <message>
        <source>the line is too short</source>
        <translation>raden är för kort</translation>
    </message>
    <message>
        <source>the amount is no number</source>
        <translation>beloppet är inget tal</translation>
    </message>
    <message>
        <source>the reservation number is no number</source>
        <translation>bokningsnumret är inget tal</translation>
    </message>
    <message>
        <source>Autocharge deposit</source>
        <translation>Automatisk deposition</translation>
    </message>
    <message>
        <source>Could not find %1 reservation(s) - See logfile for details (%2).</source>
        <translation>Kunde inte hitta %1 bokning(ar) - Se loggfilen för detaljer (%2).</translation>
    </message>
    <message>
        <source>The rest are charged successfully</source>
        <translation>Resten är bokförda</translation>
    </message>
    <message>
        <source>Deposit autocharge has completed successfully</source>
        <translation>Automatisk bokföring av deposition är klar</translation>
    </message>
    <message>
        <source>Error in deposit charge: </source>
        <translation>Fel vid bokföring av deposition: </translation>
    </message>
    <message>
        <source>Close Vendrix and try again</source>
        <translation>Stäng Vendrix och försök igen</translation>
    </message>
    <message>
        <source>Error in charge on %1-reservation: %2 / %3</source>
        <translation>Fel vid bokföring på %1-bokning: %2 / %3</translation>
    </message>
    <message>
        <source>Charge deposit for res. %1 / %2</source>
        <translation>Bokför deposition för bokn. %1 / %2</translation>
    </message>
    <message>
        <source>The file: %1 could not be renamed.</source>
        <translation>Filen: %1 kunde inte byta namn.</translation>
    </message>
</context>
<context>
    <name>vendrix::TformProductOnlinePriority</name>
    <message>
        <source>Product Online Priority</source>
        <translation>Produkt onlineprioritet</translation>
    </message>
    <message>
        <source>Default priority</source>
        <translation>Standardprioritet</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Hög prioritet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Move to high priority</source>
        <translation>Flytta till hög prioritet</translation>
    </message>
    <message>
        <source>Move to default priority</source>
        <translation>Flytta till standardprioritet</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>S&amp;para/Stäng</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>vendrix::TFollowUpBoxDBX</name>
    <message>
        <source>Task already open by another user</source>
        <translation>Uppgiften är redan öppnad av en annan användare</translation>
    </message>
    <message>
        <source>You have not entered any text, countinue with editing?</source>
        <translation>Du har inte skrivit någon text, vill du fortsätta redigera?</translation>
    </message>
    <message>
        <source>If you press &quot;No&quot; the task will not be created</source>
        <translation>Om du trycker &quot;Nej&quot; skapas inte uppgiften</translation>
    </message>
    <message>
        <source>Task not assigned to any users</source>
        <translation>Uppgiften är inte tilldelad några användare</translation>
    </message>
    <message>
        <source>Can not create deposit without reservation!</source>
        <translation>Kan inte skapa deposition utan bokning!</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Uppgift</translation>
    </message>
    <message>
        <source>Select Photo</source>
        <translation>Välj foto</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Guestname</source>
        <translation>Gästnamn</translation>
    </message>
    <message>
        <source>Companyname</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>Agencyname</source>
        <translation>Byrånamn</translation>
    </message>
    <message>
        <source>Agentname</source>
        <translation>Agentnamn</translation>
    </message>
    <message>
        <source>Reference number:</source>
        <translation>Referensnummer:</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposition</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>  Notes:</source>
        <translation>  Anteckningar:</translation>
    </message>
    <message>
        <source>Add timestamp</source>
        <translation>Lägg till tidsstämpel</translation>
    </message>
    <message>
        <source>Add name</source>
        <translation>Lägg till namn</translation>
    </message>
    <message>
        <source>Cat.</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Förstora</translation>
    </message>
    <message>
        <source>Show Photo</source>
        <translation>Visa foto</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Lägg till foto</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Ta bort foto</translation>
    </message>
    <message>
        <source>Open reservation</source>
        <translation>Öppna bokning</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Spara/Stäng</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Do you want to replace existing Photo?</source>
        <translation>Vill du ersätta det befintliga fotot?</translation>
    </message>
    <message>
        <source> Task</source>
        <translation> Uppgift</translation>
    </message>
    <message>
        <source> New task</source>
        <translation> Ny uppgift</translation>
    </message>
    <message>
        <source> Task, Hotel : </source>
        <translation> Uppgift, hotell : </translation>
    </message>
    <message>
        <source>, Hotel : </source>
        <translation>, hotell : </translation>
    </message>
    <message>
        <source>Multi change Todo&apos;s</source>
        <translation>Ändra flera uppgifter</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>KLAR</translation>
    </message>
    <message>
        <source>TO-DO</source>
        <translation>ATT GÖRA</translation>
    </message>
    <message>
        <source>Task - </source>
        <translation>Uppgift - </translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmImageView</name>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Lägg till foto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Ta bort foto</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Spara/Stäng</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Do you want to replace existing Picture?</source>
        <translation>Vill du ersätta den befintliga bilden?</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Inget foto</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeKL</name>
    <message>
        <source>&amp;Todo</source>
        <translation>&amp;Att göra</translation>
    </message>
    <message>
        <source>&amp;Allocate</source>
        <translation>&amp;Tilldela</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ändra</translation>
    </message>
    <message>
        <source>Check-&amp;In</source>
        <translation>Check-&amp;in</translation>
    </message>
    <message>
        <source>Check-&amp;Out</source>
        <translation>Check-&amp;ut</translation>
    </message>
    <message>
        <source>C&amp;ancel/Rebook</source>
        <translation>&amp;Avboka/omboka</translation>
    </message>
    <message>
        <source>&amp;Remove allocation</source>
        <translation>&amp;Ta bort tilldelning</translation>
    </message>
    <message>
        <source>Edit &amp;note</source>
        <translation>Redigera &amp;anteckning</translation>
    </message>
    <message>
        <source>C&amp;ustomize columns</source>
        <translation>&amp;Anpassa kolumner</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fäll &amp;ut/ihop allt</translation>
    </message>
    <message>
        <source>Filterin&amp;g</source>
        <translation>Filtrerin&amp;g</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Brev</translation>
    </message>
    <message>
        <source>Send new pin code</source>
        <translation>Skicka ny PIN-kod</translation>
    </message>
    <message>
        <source>&amp;Make new key</source>
        <translation>&amp;Gör ny nyckel</translation>
    </message>
    <message>
        <source>Copy of current key</source>
        <translation>Kopia av nuvarande nyckel</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Ta bort nyckel</translation>
    </message>
    <message>
        <source>Deactivate Key</source>
        <translation>Inaktivera nyckel</translation>
    </message>
    <message>
        <source>Activate Key</source>
        <translation>Aktivera nyckel</translation>
    </message>
    <message>
        <source>Flush Roger Key queue</source>
        <translation>Töm Roger-nyckelkön</translation>
    </message>
    <message>
        <source>List Key</source>
        <translation>Visa nycklar</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-meddelanden</translation>
    </message>
    <message>
        <source>C&amp;hange mainres</source>
        <translation>Ändra &amp;huvudres.</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;iera</translation>
    </message>
    <message>
        <source>Open telephone</source>
        <translation>Öppna telefon</translation>
    </message>
    <message>
        <source>Close telephone</source>
        <translation>Stäng telefon</translation>
    </message>
    <message>
        <source>Open PayTV</source>
        <translation>Öppna PayTV</translation>
    </message>
    <message>
        <source>Close PayTV</source>
        <translation>Stäng PayTV</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Öppna/stäng</translation>
    </message>
    <message>
        <source>Undo CheckIn</source>
        <translation>Ångra incheckning</translation>
    </message>
    <message>
        <source>Book Table</source>
        <translation>Boka bord</translation>
    </message>
    <message>
        <source>Manage card(s)</source>
        <translation>Hantera kort</translation>
    </message>
    <message>
        <source>Rooms/price</source>
        <translation>Rum/pris</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Nametags</source>
        <translation>Namnbrickor</translation>
    </message>
    <message>
        <source>Registration card</source>
        <translation>Registreringskort</translation>
    </message>
    <message>
        <source>Open Reservation</source>
        <translation>Öppna bokning</translation>
    </message>
    <message>
        <source>Open Internet access</source>
        <translation>Öppna internetåtkomst</translation>
    </message>
    <message>
        <source>Modify Internet access</source>
        <translation>Ändra internetåtkomst</translation>
    </message>
    <message>
        <source>Close Internet access</source>
        <translation>Stäng internetåtkomst</translation>
    </message>
    <message>
        <source>Check-In Camping card</source>
        <translation>Checka in campingkort</translation>
    </message>
    <message>
        <source>Set lock</source>
        <translation>Sätt lås</translation>
    </message>
    <message>
        <source>Remove lock</source>
        <translation>Ta bort lås</translation>
    </message>
    <message>
        <source>Swipe card</source>
        <translation>Dragkort</translation>
    </message>
    <message>
        <source>Course Certificate</source>
        <translation>Kursintyg</translation>
    </message>
    <message>
        <source>Filter on selected Ref.</source>
        <translation>Filtrera på vald ref.</translation>
    </message>
    <message>
        <source>Open registration card on tablet</source>
        <translation>Öppna registreringskort på surfplatta</translation>
    </message>
    <message>
        <source>Precharge</source>
        <translation>Förhandsdebitera</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Skriv ut biljetter</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeBatch</name>
    <message>
        <source>Are you sure you wish out rooms for all selected reservations?</source>
        <translation>Är du säker på att du vill checka ut rummen för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Out&apos;ing rooms...</source>
        <translation>Checkar ut rum...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make new pin codes for all selected reservations?</source>
        <translation>Är du säker på att du vill göra nya PIN-koder för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Creating new pin codes...</source>
        <translation>Gör nya PIN-koder...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make new keys for all selected reservations?</source>
        <translation>Är du säker på att du vill göra nya nycklar för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Making new keys...</source>
        <translation>Gör nya nycklar...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make copies of keys for all selected reservation(s)?</source>
        <translation>Är du säker på att du vill göra kopior av nycklar för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Making new copies of keys...</source>
        <translation>Gör nya nyckelkopior...</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove all key(s) for all selected reservation(s)?</source>
        <translation>Är du säker på att du vill ta bort alla nycklar för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Removing Key(s)</source>
        <translation>Tar bort nycklar</translation>
    </message>
    <message>
        <source>Are you sure you wish to deactivate all key(s) for all selected reservation(s)?</source>
        <translation>Är du säker på att du vill inaktivera alla nycklar för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Deactivating Key(s)</source>
        <translation>Inaktiverar nycklar</translation>
    </message>
    <message>
        <source>Are you sure you wish to activate all key(s) for all selected reservation(s)?</source>
        <translation>Är du säker på att du vill aktivera alla nycklar för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Activating Key(s)</source>
        <translation>Aktiverar nycklar</translation>
    </message>
    <message>
        <source>Are you sure you wish to send Pay-TV messeges to all selected reservations?</source>
        <translation>Är du säker på att du vill skicka Pay-TV-meddelanden till alla valda bokningar?</translation>
    </message>
    <message>
        <source>Sending Pay-TV messages...</source>
        <translation>Skickar Pay-TV-meddelanden...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make copies of all selected reservations?</source>
        <translation>Är du säker på att du vill kopiera alla valda bokningar?</translation>
    </message>
    <message>
        <source>Copying reservations...</source>
        <translation>Kopierar bokningar...</translation>
    </message>
    <message>
        <source>Are you sure you wish to open telephones for all selected reservations?</source>
        <translation>Är du säker på att du vill öppna telefoner för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Opening telephones...</source>
        <translation>Öppnar telefoner...</translation>
    </message>
    <message>
        <source>Are you sure you wish to close telephones for all selected reservations?</source>
        <translation>Är du säker på att du vill stänga telefoner för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Closing telephones...</source>
        <translation>Stänger telefoner...</translation>
    </message>
    <message>
        <source>Are you sure you wish to open PayTVs for all selected reservations?</source>
        <translation>Är du säker på att du vill öppna PayTV för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Opening PayTVs...</source>
        <translation>Öppnar PayTV...</translation>
    </message>
    <message>
        <source>Are you sure you wish to close PayTVs for all selected reservations?</source>
        <translation>Är du säker på att du vill stänga PayTV för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Closing PayTVs...</source>
        <translation>Stänger PayTV...</translation>
    </message>
    <message>
        <source>Are you sure you wish show Advanced Interface dialog for all selected reservations?</source>
        <translation>Är du säker på att du vill visa den avancerade gränssnittsdialogen för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Showing Interface dialog...</source>
        <translation>Visar gränssnittsdialog...</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected reservations?</source>
        <translation>Är du säker på att du vill förhandsdebitera alla valda bokningar?</translation>
    </message>
    <message>
        <source>Precharge...</source>
        <translation>Förhandsdebiterar...</translation>
    </message>
    <message>
        <source>Are you sure you wish to manage cards for all selected reservations?</source>
        <translation>Är du säker på att du vill hantera kort för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Adding reservations...</source>
        <translation>Lägger till bokningar...</translation>
    </message>
    <message>
        <source>Are you sure you wish to manage swipe cards for all selected reservations?</source>
        <translation>Är du säker på att du vill hantera dragkort för alla valda bokningar?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Set Lock for all selected items?</source>
        <translation>Sätta lås för alla valda?</translation>
    </message>
    <message>
        <source>Setting locks...</source>
        <translation>Sätter lås...</translation>
    </message>
    <message>
        <source>Remove Lock for all selected items?</source>
        <translation>Ta bort lås för alla valda?</translation>
    </message>
    <message>
        <source>Removing locks...</source>
        <translation>Tar bort lås...</translation>
    </message>
    <message>
        <source>Print Course Certificate for all selected items?</source>
        <translation>Skriva ut kursintyg för alla valda?</translation>
    </message>
    <message>
        <source>Printing Course Certificate...</source>
        <translation>Skriver ut kursintyg...</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected reservations with total of zero?</source>
        <translation>Är du säker på att du vill checka ut alla valda bokningar med totalen noll?</translation>
    </message>
    <message>
        <source>Check out rooms...</source>
        <translation>Checkar ut rum...</translation>
    </message>
    <message>
        <source>Action not allowed! Please log on the owner hotel to proceed.</source>
        <translation>Åtgärden är inte tillåten! Logga in på ägarhotellet för att fortsätta.</translation>
    </message>
    <message>
        <source>Do you wish to copy the whole group [%1] (if it is a group) to the new referencenumber?</source>
        <translation>Vill du kopiera hela gruppen [%1] (om det är en grupp) till det nya referensnumret?</translation>
    </message>
    <message>
        <source>You have selected more than one reservation. Only select one to show list of key(s)</source>
        <translation>Du har valt mer än en bokning. Välj bara en för att visa listan över nycklar</translation>
    </message>
    <message>
        <source>Are you sure you wish to flush Roger Key queue?</source>
        <translation>Är du säker på att du vill tömma Roger-nyckelkön?</translation>
    </message>
    <message>
        <source>Error flush Roger Key queue. Please contact Roger for support or try again later</source>
        <translation>Fel vid tömning av Roger-nyckelkön. Kontakta Roger för support eller försök igen senare</translation>
    </message>
    <message>
        <source>The following email-addresses are not valid and cannot be used</source>
        <translation>Följande e-postadresser är ogiltiga och kan inte användas</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeBalances</name>
    <message>
        <source>Updating total...</source>
        <translation>Uppdaterar totalen...</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardLinks</name>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Företagskoncern</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Byråkoncern</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Försäljningskanal</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>Överordnad</translation>
    </message>
    <message>
        <source>Downlink</source>
        <translation>Underordnad</translation>
    </message>
    <message>
        <source>Family link</source>
        <translation>Familjelänk</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name/Firm</source>
        <translation>Namn/Företag</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Kundtyp</translation>
    </message>
    <message>
        <source>Link type</source>
        <translation>Länktyp</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Reception link</source>
        <translation>Receptionslänk</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>You can&apos;t edit a customer which is already open (Cyclic edit)</source>
        <translation>Du kan inte redigera en kund som redan är öppen (cyklisk redigering)</translation>
    </message>
    <message>
        <source>In order to create a link to a new customer, you´ll have to save this new customer<byte value="xd"/>
Do you wish to save the new customer now?</source>
        <translation>För att skapa en länk till en ny kund måste den nya kunden sparas först<byte value="xd"/>
Vill du spara den nya kunden nu?</translation>
    </message>
    <message>
        <source>You are linking a %1 to a %2.<byte value="xd"/>
Do you wish to copy the address of the %2 to the %1?</source>
        <translation>Du länkar en %1 till en %2.<byte value="xd"/>
Vill du kopiera adressen från %2 till %1?</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardAgreements</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
    <message>
        <source>This is not a valid date<byte value="xd"/>
<byte value="xd"/>
Please enter a valid date or remove input</source>
        <translation>Detta är inte ett giltigt datum<byte value="xd"/>
<byte value="xd"/>
Ange ett giltigt datum eller ta bort inmatningen</translation>
    </message>
    <message>
        <source>Has credit:</source>
        <translation>Har kredit:</translation>
    </message>
    <message>
        <source>Max credit:</source>
        <translation>Max kredit:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Total all segments</source>
        <translation>Totalt alla segment</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardLinksPage</name>
    <message>
        <source>New link</source>
        <translation>Ny länk</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Ta bort länk</translation>
    </message>
    <message>
        <source>Save changes made so far?</source>
        <translation>Spara ändringarna hittills?</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile All</source>
        <translation>Profil till alla</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardAgreementsPage</name>
    <message>
        <source>Yield:</source>
        <translation>Yieldfilter:</translation>
    </message>
    <message>
        <source>Payment months:</source>
        <translation>Betalning månader:</translation>
    </message>
    <message>
        <source>Payment days:</source>
        <translation>Betalning dagar:</translation>
    </message>
    <message>
        <source>Split bill:</source>
        <translation>Delad nota:</translation>
    </message>
    <message>
        <source>Payment type:</source>
        <translation>Betalningstyp:</translation>
    </message>
    <message>
        <source>Bonus payment:</source>
        <translation>Bonusbetalning:</translation>
    </message>
    <message>
        <source>Ledger type:</source>
        <translation>Reskontratyp:</translation>
    </message>
    <message>
        <source>Bill type:</source>
        <translation>Notatyp:</translation>
    </message>
    <message>
        <source>Debtor account:</source>
        <translation>Kundkonto:</translation>
    </message>
    <message>
        <source>Invoice Fee</source>
        <translation>Fakturaavgift</translation>
    </message>
    <message>
        <source>Allow 3rd party reservations</source>
        <translation>Tillåt bokningar från tredje part</translation>
    </message>
    <message>
        <source>Owner calculation incl. VAT</source>
        <translation>Ägarberäkning inkl. moms</translation>
    </message>
    <message>
        <source>Layout Bill/EHF:</source>
        <translation>Layout nota/EHF:</translation>
    </message>
    <message>
        <source>Discount on all:</source>
        <translation>Rabatt på allt:</translation>
    </message>
    <message>
        <source>Discount on rooms:</source>
        <translation>Rabatt på rum:</translation>
    </message>
    <message>
        <source>Discount on meetings:</source>
        <translation>Rabatt på möten:</translation>
    </message>
    <message>
        <source>Discount on halls:</source>
        <translation>Rabatt på salar:</translation>
    </message>
    <message>
        <source>Discount on phone:</source>
        <translation>Rabatt på telefon:</translation>
    </message>
    <message>
        <source>Discount on PayTV:</source>
        <translation>Rabatt på PayTV:</translation>
    </message>
    <message>
        <source>Single:</source>
        <translation>Enkel:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupp:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>Konferens:</translation>
    </message>
    <message>
        <source>Walk-in:</source>
        <translation>Walk-in:</translation>
    </message>
    <message>
        <source>Day meeting:</source>
        <translation>Dagsmöte:</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>Internet:</translation>
    </message>
    <message>
        <source>Room products</source>
        <translation>Rumsprodukter</translation>
    </message>
    <message>
        <source>Next room products</source>
        <translation>Nästa rumsprodukter</translation>
    </message>
    <message>
        <source>Dayproducts</source>
        <translation>Dagsprodukter</translation>
    </message>
    <message>
        <source>Next dayproducts</source>
        <translation>Nästa dagsprodukter</translation>
    </message>
    <message>
        <source>Date change </source>
        <translation>Ändringsdatum </translation>
    </message>
    <message>
        <source>Bill:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Restaurant:</source>
        <translation>Restaurang:</translation>
    </message>
    <message>
        <source>Netto:</source>
        <translation>Netto:</translation>
    </message>
    <message>
        <source>Prov. on guest:</source>
        <translation>Prov. på gäst:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Valuta:</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCustomerLink</name>
    <message>
        <source>Link action</source>
        <translation>Länkåtgärd</translation>
    </message>
    <message>
        <source>Please choose a link action:</source>
        <translation>Välj en länkåtgärd:</translation>
    </message>
    <message>
        <source>Do not link at all</source>
        <translation>Länka inte alls</translation>
    </message>
    <message>
        <source>Do link but do not copy address</source>
        <translation>Länka men kopiera inte adressen</translation>
    </message>
    <message>
        <source>Do link and copy address</source>
        <translation>Länka och kopiera adressen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> to an </source>
        <translation> till en </translation>
    </message>
    <message>
        <source> to a </source>
        <translation> till en </translation>
    </message>
    <message>
        <source>Linking </source>
        <translation>Länkar </translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerAllotments</name>
    <message>
        <source>Customer allotments</source>
        <translation>Kundens allotments</translation>
    </message>
    <message>
        <source>Customer allotments on %1</source>
        <translation>Kundens allotments på %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmConsents</name>
    <message>
        <source>Consent</source>
        <translation>Samtycke</translation>
    </message>
    <message>
        <source>Consented by</source>
        <translation>Samtyckt av</translation>
    </message>
    <message>
        <source>Consents</source>
        <translation>Samtycken</translation>
    </message>
    <message>
        <source>Date of consent</source>
        <translation>Datum för samtycke</translation>
    </message>
    <message>
        <source>Date of rejection</source>
        <translation>Datum för avvisning</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Rejected by</source>
        <translation>Avvisat av</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmEANs</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Kundtyp</translation>
    </message>
    <message>
        <source>EAN account</source>
        <translation>EAN-konto</translation>
    </message>
    <message>
        <source>EAN accounts</source>
        <translation>EAN-konton</translation>
    </message>
    <message>
        <source>EAN type</source>
        <translation>EAN-typ</translation>
    </message>
    <message>
        <source>EAN type description</source>
        <translation>Beskrivning av EAN-typ</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>S&amp;para/Stäng</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmMailAddresses</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Mail addresses</source>
        <translation>E-postadresser</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>S&amp;para/Stäng</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmPreferences</name>
    <message>
        <source>100 - no preference</source>
        <translation>100 - ingen preferens</translation>
    </message>
    <message>
        <source>101 - rather</source>
        <translation>101 - gärna</translation>
    </message>
    <message>
        <source>102 - preferred</source>
        <translation>102 - föredragen</translation>
    </message>
    <message>
        <source>103 - first choice</source>
        <translation>103 - förstahandsval</translation>
    </message>
    <message>
        <source>97 - never</source>
        <translation>97 - aldrig</translation>
    </message>
    <message>
        <source>98 - not wanted</source>
        <translation>98 - inte önskad</translation>
    </message>
    <message>
        <source>99 - rather not</source>
        <translation>99 - helst inte</translation>
    </message>
    <message>
        <source>Key code</source>
        <translation>Nyckelkod</translation>
    </message>
    <message>
        <source>Preference type</source>
        <translation>Preferenstyp</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenser</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Room Types</source>
        <translation>Rumstyper</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Värden</translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation>Varugrupp</translation>
    </message>
    <message>
        <source>Wares</source>
        <translation>Varor</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardIdentityXX</name>
    <message>
        <source>Bonus Card</source>
        <translation>Bonuskort</translation>
    </message>
    <message>
        <source>Family card:</source>
        <translation>Familjekort:</translation>
    </message>
    <message>
        <source>Loyalty card:</source>
        <translation>Lojalitetskort:</translation>
    </message>
    <message>
        <source>The birthday format has to be dd/mm/yyyy&#xd;
Please use this format or clear the field</source>
        <translation>Födelsedagen ska skrivas dd/mm/åååå&#xd;
Använd detta format eller töm fältet</translation>
    </message>
    <message>
        <source>The Customers beneath share the entered value:</source>
        <translation>Kunderna nedan har samma värde:</translation>
    </message>
    <message>
        <source>Press OK to alter the entered value</source>
        <translation>Tryck OK för att ändra värdet</translation>
    </message>
    <message>
        <source>Invalid input, a valid CPR number holds 10 ciphers</source>
        <translation>Ogiltig inmatning, ett giltigt personnummer har 10 siffror</translation>
    </message>
    <message>
        <source>Generel CPR lookup error</source>
        <translation>Allmänt fel vid uppslag av personnummer</translation>
    </message>
    <message>
        <source>A unique Card cannot be registered for multiple customers</source>
        <translation>Ett unikt kort kan inte registreras på flera kunder</translation>
    </message>
    <message>
        <source>This Card cannot be used&#xd;
It is already registered on customer &apos;%0:s&apos; (CustomerNumber: &apos;%1:d&apos;)</source>
        <translation>Kortet kan inte användas&#xd;
Det är redan registrerat på kunden &apos;%0:s&apos; (Kundnummer: &apos;%1:d&apos;)</translation>
    </message>
    <message>
        <source>This is not a valid Customer Card</source>
        <translation>Detta är inte ett giltigt kundkort</translation>
    </message>
    <message>
        <source>Registration of Hostel Card failed in Orvanta</source>
        <translation>Registrering av vandrarhemskort misslyckades i Orvanta</translation>
    </message>
    <message>
        <source>Registration of Hostel Reward Card failed in Orvanta</source>
        <translation>Registrering av vandrarhemmets lojalitetskort misslyckades i Orvanta</translation>
    </message>
    <message>
        <source>Would you like to clear the former bonus card&#xd;
 for potentional earned bonus points?</source>
        <translation>Vill du tömma det tidigare bonuskortet&#xd;
 på eventuellt intjänade bonuspoäng?</translation>
    </message>
    <message>
        <source>Registration of Bonus Card failed</source>
        <translation>Registrering av bonuskort misslyckades</translation>
    </message>
    <message>
        <source>Are you sure you want to remove bonus card?</source>
        <translation>Är du säker på att du vill ta bort bonuskortet?</translation>
    </message>
    <message>
        <source>Would you like to empty the bonus card for all potentional earned bonus points as well?</source>
        <translation>Vill du även tömma bonuskortet på alla intjänade bonuspoäng?</translation>
    </message>
    <message>
        <source>Unregistration of Bonus Card failed</source>
        <translation>Avregistrering av bonuskort misslyckades</translation>
    </message>
    <message>
        <source>Unregister Hostel Card?</source>
        <translation>Avregistrera vandrarhemskort?</translation>
    </message>
    <message>
        <source>Unregistration of Hostel Card failed in Orvanta</source>
        <translation>Avregistrering av vandrarhemskort misslyckades i Orvanta</translation>
    </message>
    <message>
        <source>Unregister Hostel Reward Card?</source>
        <translation>Avregistrera vandrarhemmets lojalitetskort?</translation>
    </message>
    <message>
        <source>Unregistration of Hostel Reward Card failed in Orvanta</source>
        <translation>Avregistrering av vandrarhemmets lojalitetskort misslyckades i Orvanta</translation>
    </message>
    <message>
        <source>Error swiping RidIzavud Card</source>
        <translation>Fel vid läsning av RidIzavud-kort</translation>
    </message>
    <message>
        <source>Bonus points all hotels: </source>
        <translation>Bonuspoäng alla hotell: </translation>
    </message>
    <message>
        <source>There is a bonus card attached to this customer and it will be removed&#xd;
Would you like to empty the bonus card for all earned bonus points as well?</source>
        <translation>Kunden har ett bonuskort som kommer att tas bort&#xd;
Vill du även tömma bonuskortet på alla intjänade bonuspoäng?</translation>
    </message>
    <message>
        <source>Look-up took too long</source>
        <translation>Uppslaget tog för lång tid</translation>
    </message>
    <message>
        <source>No card register is installed</source>
        <translation>Inget kortregister är installerat</translation>
    </message>
    <message>
        <source>No channel link is installed</source>
        <translation>Ingen kanalkoppling är installerad</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>No service found</source>
        <translation>Ingen tjänst hittades</translation>
    </message>
    <message>
        <source>CPR-NR. is wrong or not found</source>
        <translation>Personnumret är fel eller finns inte</translation>
    </message>
    <message>
        <source>Empty name returned</source>
        <translation>Ett tomt namn returnerades</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>Ridizavud search failed</source>
        <translation>Ridizavud-sökningen misslyckades</translation>
    </message>
    <message>
        <source>Ridizavud search result could not be used</source>
        <translation>Resultatet av Ridizavud-sökningen kunde inte användas</translation>
    </message>
    <message>
        <source>Error code: </source>
        <translation>Felkod: </translation>
    </message>
    <message>
        <source>Error text: </source>
        <translation>Feltext: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardMailXX</name>
    <message>
        <source>Invalid Range&#xd;
Valid values hold between %1 and %2 ciphers</source>
        <translation>Ogiltigt intervall&#xd;
Giltiga värden har mellan %1 och %2 siffror</translation>
    </message>
    <message>
        <source>Do you wish to set Bill Device as E-invoice without specifying any EAN-number?</source>
        <translation>Vill du sätta fakturaenheten till e-faktura utan att ange ett EAN-nummer?</translation>
    </message>
    <message>
        <source>Could not save mail address(es)&#xd;
There might be a locking problem</source>
        <translation>E-postadressen(erna) kunde inte sparas&#xd;
Det kan finnas ett låsningsproblem</translation>
    </message>
    <message>
        <source>Please reject active consent(s) before enforcement of anonymization</source>
        <translation>Avvisa aktiva samtycken innan anonymisering tvingas fram</translation>
    </message>
    <message>
        <source>You can not perform the action because there are still unprinted transactions on the %1.</source>
        <translation>Åtgärden kan inte utföras eftersom det fortfarande finns outskrivna transaktioner på %1.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Please checkout (or cancel) guest&apos;s reservation(s) before enforcement of anonymization</source>
        <translation>Checka ut (eller avboka) gästens bokning(ar) innan anonymisering tvingas fram</translation>
    </message>
    <message>
        <source>The GDPR mail of the new customer was not sent:&#xd;
%1</source>
        <translation>GDPR-mejlet till den nya kunden skickades inte:&#xd;
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmPictureImport</name>
    <message>
        <source>Invalid image type </source>
        <translation>Ogiltig bildtyp </translation>
    </message>
    <message>
        <source>Invalid image type</source>
        <translation>Ogiltig bildtyp</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Bilden är för stor.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Bilden kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>Bilden kunde inte skrivas: %1</translation>
    </message>
    <message>
        <source>Customer pictures are not supported by the current version of the database. Please update.</source>
        <translation>Kundbilder stöds inte av den aktuella versionen av databasen. Uppdatera.</translation>
    </message>
    <message>
        <source>Link to Orvanta Upload has not been configured.&#xd;
&#xd;
Contact Lumivert Support.</source>
        <translation>Länk till Orvanta Upload har inte konfigurerats.&#xd;
&#xd;
Kontakta Lumivert Support.</translation>
    </message>
    <message>
        <source>File location for import folder has not been set.&#xd;
&#xd;
Contact Lumivert Support.</source>
        <translation>Plats för importmappen har inte angetts.&#xd;
&#xd;
Kontakta Lumivert Support.</translation>
    </message>
    <message>
        <source>File location for import folder not found: </source>
        <translation>Importmappen hittades inte: </translation>
    </message>
    <message>
        <source>No image files found in file location: </source>
        <translation>Inga bildfiler hittades i mappen: </translation>
    </message>
    <message>
        <source>Load..</source>
        <translation>Läs in..</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Show full size</source>
        <translation>Visa i full storlek</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoadPictureFrm</name>
    <message>
        <source>Import picture</source>
        <translation>Importera bild</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Link to Orvanta Upload</source>
        <translation>Länk till Orvanta Upload</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>vendrix::TShowPictureForm</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerRooms</name>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation>Fast belopp</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Add room</source>
        <translation>Lägg till rum</translation>
    </message>
    <message>
        <source>Remove room</source>
        <translation>Ta bort rum</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Rumsnummer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmAvailableCustomerRooms</name>
    <message>
        <source>Available rooms</source>
        <translation>Lediga rum</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::THallMeetingListMX</name>
    <message>
        <source>No matching products found</source>
        <translation>Inga matchande produkter hittades</translation>
    </message>
    <message>
        <source>Sent certificate mail to: %1</source>
        <translation>Certifikatmejl skickat till: %1</translation>
    </message>
    <message>
        <source>Certificate mail to %1 failed: %2</source>
        <translation>Certifikatmejl till %1 misslyckades: %2</translation>
    </message>
    <message>
        <source>The mail was not sent</source>
        <translation>Mejlet skickades inte</translation>
    </message>
    <message>
        <source>No temporary folder for the certificates: %1</source>
        <translation>Ingen tillfällig mapp för certifikaten: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in.</source>
        <translation>Ingen är inloggad.</translation>
    </message>
    <message>
        <source>The charge date lies before the system date.</source>
        <translation>Debiteringsdatumet ligger före systemdatumet.</translation>
    </message>
    <message>
        <source>No ware carries the product&apos;s posting.</source>
        <translation>Ingen vara bär produktens kontering.</translation>
    </message>
    <message>
        <source>The posting was refused.</source>
        <translation>Konteringen avvisades.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerInstructorHallsForm</name>
    <message>
        <source>Customer Hall relation</source>
        <translation>Kund-sal-relation</translation>
    </message>
    <message>
        <source>Customer - Hall relation</source>
        <translation>Kund - sal-relation</translation>
    </message>
    <message>
        <source>Hall no.</source>
        <translation>Sal nr</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Choose a hall</source>
        <translation>Välj en sal</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCoursesPage</name>
    <message>
        <source>Select related hall for instructor (used for availability): </source>
        <translation>Välj tillhörande sal för instruktör (används för tillgänglighet): </translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerEventsForm</name>
    <message>
        <source>Customer Events</source>
        <translation>Kundens kurser</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktnamn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Än</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Instructor role(s)</source>
        <translation>Instruktörsroll(er)</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Godkänd</translation>
    </message>
    <message>
        <source>Passed date</source>
        <translation>Godkänd datum</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certifikat</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerInstructorRoleForm</name>
    <message>
        <source>Instructor Role(s)</source>
        <translation>Instruktörsroll(er)</translation>
    </message>
    <message>
        <source>Instructor Role(s) for </source>
        <translation>Instruktörsroll(er) för </translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Vald</translation>
    </message>
    <message>
        <source>Instructor role</source>
        <translation>Instruktörsroll</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerPrintedCertificatesForm</name>
    <message>
        <source>Printed Certificates</source>
        <translation>Utskrivna certifikat</translation>
    </message>
    <message>
        <source>Printed Certificates for </source>
        <translation>Utskrivna certifikat för </translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Utskriven</translation>
    </message>
    <message>
        <source>Printed date</source>
        <translation>Utskriftsdatum</translation>
    </message>
    <message>
        <source>Certificate name</source>
        <translation>Certifikatnamn</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Utgångsdatum</translation>
    </message>
    <message>
        <source>You have no right to delete course certificates.</source>
        <translation>Du har inte behörighet att ta bort kurscertifikat.</translation>
    </message>
    <message>
        <source>Delete the %1 selected certificate(s)?</source>
        <translation>Ta bort de %1 markerade certifikaten?</translation>
    </message>
    <message>
        <source>The certificates could not be deleted; none was deleted.
%1</source>
        <translation>Certifikaten kunde inte tas bort; inget togs bort.
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerPrintedCertificatesXX</name>
    <message>
        <source>Certificate %1 is not the customer&apos;s.</source>
        <translation>Certifikat %1 tillhör inte kunden.</translation>
    </message>
    <message>
        <source>Removed certificate </source>
        <translation>Borttaget certifikat </translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCalenderNoteNew</name>
    <message>
        <source>Calendar note</source>
        <translation>Kalenderanteckning</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Urklipp</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Grow Font</source>
        <translation>Större teckensnitt</translation>
    </message>
    <message>
        <source>Shrink Font</source>
        <translation>Mindre teckensnitt</translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation>Ändra skiftläge</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understruken</translation>
    </message>
    <message>
        <source>Double Underline</source>
        <translation>Dubbel understrykning</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Genomstruken</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Stycke</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Marginaljustera</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Redigering</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>The day&apos;s note cannot be read (%1). It opens empty, and the stored note is kept unless you save.</source>
        <translation>Dagens anteckning kan inte läsas (%1). Den öppnas tom, och den sparade anteckningen behålls om du inte sparar.</translation>
    </message>
    <message>
        <source>The note was not stored: %1</source>
        <translation>Anteckningen sparades inte: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TNewFollowupForm</name>
    <message>
        <source>Todo</source>
        <translation>Uppgifter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Utfört</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Makulera</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Anteckn.</translation>
    </message>
    <message>
        <source>Show the notes in the grids</source>
        <translation>Visa anteckningarna i listorna</translation>
    </message>
    <message>
        <source>T:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>Bok.:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Till och med</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alla användare</translation>
    </message>
    <message>
        <source>Show Todo&apos;s for all users</source>
        <translation>Visa uppgifter för alla användare</translation>
    </message>
    <message>
        <source>&lt;ALL&gt;</source>
        <translation>&lt;ALLA&gt;</translation>
    </message>
    <message>
        <source>Todo - [Updated: </source>
        <translation>Uppgifter - [Uppdaterad: </translation>
    </message>
    <message>
        <source>Number of Todo&apos;s</source>
        <translation>Antal uppgifter</translation>
    </message>
    <message>
        <source>Arr. Date</source>
        <translation>Ank. datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Marknadssegment</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>S</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Skapad av</translation>
    </message>
    <message>
        <source>Deposit Amount</source>
        <translation>Depositionsbelopp</translation>
    </message>
    <message>
        <source>Pic.</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Complete todo(s)?</source>
        <translation>Utför uppgift(er)?</translation>
    </message>
    <message>
        <source>Complete followup(s)?</source>
        <translation>Utför uppföljning(ar)?</translation>
    </message>
    <message>
        <source>You have not selected any todo</source>
        <translation>Du har inte valt någon uppgift</translation>
    </message>
    <message>
        <source>Cancel todo(s(?</source>
        <translation>Makulera uppgift(er)?</translation>
    </message>
    <message>
        <source>Reactivate followup(s)?</source>
        <translation>Återaktivera uppföljning(ar)?</translation>
    </message>
    <message>
        <source>Reservation General</source>
        <translation>Bokning allmänt</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delad</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Out Of Order</source>
        <translation>Ur funktion</translation>
    </message>
    <message>
        <source>Reservation X Cancelled</source>
        <translation>Bokning avbokad</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Beställning</translation>
    </message>
    <message>
        <source>Single reservation</source>
        <translation>Enkelbokning</translation>
    </message>
    <message>
        <source>Group reservation</source>
        <translation>Gruppbokning</translation>
    </message>
    <message>
        <source>Walk-in reservation</source>
        <translation>Walk-in-bokning</translation>
    </message>
    <message>
        <source>Conference reservation</source>
        <translation>Konferensbokning</translation>
    </message>
    <message>
        <source>Daymeeting reservation</source>
        <translation>Dagmötesbokning</translation>
    </message>
    <message>
        <source>Dayroom reservation</source>
        <translation>Dagrumsbokning</translation>
    </message>
    <message>
        <source>Other product name 1</source>
        <translation>Annat produktnamn 1</translation>
    </message>
    <message>
        <source>Other product name 2</source>
        <translation>Annat produktnamn 2</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Spara till fil</translation>
    </message>
    <message>
        <source>The following email-addresses are not valid and cannot be used</source>
        <translation>Följande e-postadresser är ogiltiga och kan inte användas</translation>
    </message>
</context>
<context>
    <name>vendrix::TRecurringPatternFX</name>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Varje timme</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Ware price</source>
        <translation>Varupris</translation>
    </message>
    <message>
        <source>Required Orvanta</source>
        <translation>Krävs i Orvanta</translation>
    </message>
    <message>
        <source>Required Online</source>
        <translation>Krävs online</translation>
    </message>
    <message>
        <source>Max number for sale</source>
        <translation>Max antal till försäljning</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Vistelse</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Collect on arrival</source>
        <translation>Debitera vid ankomst</translation>
    </message>
    <message>
        <source>Collect on departure</source>
        <translation>Debitera vid avresa</translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>Vuxen</translation>
    </message>
    <message>
        <source>Children1</source>
        <translation>Barn1</translation>
    </message>
    <message>
        <source>Children2</source>
        <translation>Barn2</translation>
    </message>
    <message>
        <source>Pax</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Addon per adult</source>
        <translation>Tillägg per vuxen</translation>
    </message>
    <message>
        <source>Addon per children1</source>
        <translation>Tillägg per barn1</translation>
    </message>
    <message>
        <source>Addon per children2</source>
        <translation>Tillägg per barn2</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Valfri</translation>
    </message>
    <message>
        <source>Customer Sync. Schedule</source>
        <translation>Schema för kundsynk.</translation>
    </message>
    <message>
        <source>Currency Sync. Schedule</source>
        <translation>Schema för valutasynk.</translation>
    </message>
    <message>
        <source>Multiply with pax</source>
        <translation>Multiplicera med personer</translation>
    </message>
    <message>
        <source>Owner Calculation</source>
        <translation>Ägarberäkning</translation>
    </message>
    <message>
        <source>Export Schedule 1</source>
        <translation>Exportschema 1</translation>
    </message>
    <message>
        <source>Export Schedule 2</source>
        <translation>Exportschema 2</translation>
    </message>
    <message>
        <source>Maintenance color todo</source>
        <translation>Underhållsfärg att göra</translation>
    </message>
    <message>
        <source>Digital reports Schedule</source>
        <translation>Schema för digitala rapporter</translation>
    </message>
    <message>
        <source>Owner payment</source>
        <translation>Ägarbetalning</translation>
    </message>
    <message>
        <source>Vesk Longstay</source>
        <translation>Vesk långvistelse</translation>
    </message>
    <message>
        <source>Online ware orders</source>
        <translation>Varubeställningar online</translation>
    </message>
    <message>
        <source>Marvolt task</source>
        <translation>Marvolt-uppgift</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Första</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Andra</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Tredje</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Fjärde</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Sista</translation>
    </message>
    <message>
        <source>At %0s one time</source>
        <translation>Kl. %0s en gång</translation>
    </message>
    <message>
        <source>From %0s to %1s one time</source>
        <translation>Från %0s till %1s en gång</translation>
    </message>
    <message>
        <source>At %0s daily every %2d day(s)</source>
        <translation>Kl. %0s dagligen var %2d:e dag</translation>
    </message>
    <message>
        <source>From %0s to %1s daily every %2d day(s)</source>
        <translation>Från %0s till %1s dagligen var %2d:e dag</translation>
    </message>
    <message>
        <source>At %0s every %2d week(s) on (%3s)</source>
        <translation>Kl. %0s var %2d:e vecka på (%3s)</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d week(s) on (%3s)</source>
        <translation>Från %0s till %1s var %2d:e vecka på (%3s)</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d hour(s) on (%3s)</source>
        <translation>Från %0s till %1s var %2d:e timme på (%3s)</translation>
    </message>
    <message>
        <source>At %0s on %2d. day each %3d month(s)</source>
        <translation>Kl. %0s den %2d:e var %3d:e månad</translation>
    </message>
    <message>
        <source>From %0s to %1s on %2d. day each %3d month(s)</source>
        <translation>Från %0s till %1s den %2d:e var %3d:e månad</translation>
    </message>
    <message>
        <source>At %0s on the %2s %3s each %4s month(s)</source>
        <translation>Kl. %0s den %2s %3s var %4s:e månad</translation>
    </message>
    <message>
        <source>From %0s to %1s on the %2s %3s each %4d month(s)</source>
        <translation>Från %0s till %1s den %2s %3s var %4d:e månad</translation>
    </message>
    <message>
        <source>At %0s every %2d. %3d</source>
        <translation>Kl. %0s varje %2d/%3d</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d. %3d</source>
        <translation>Från %0s till %1s varje %2d/%3d</translation>
    </message>
    <message>
        <source>At %0s on the %2s %3s in %4s</source>
        <translation>Kl. %0s den %2s %3s i %4s</translation>
    </message>
    <message>
        <source>From %0s to %1s on the %2s %3s in %4s</source>
        <translation>Från %0s till %1s den %2s %3s i %4s</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormRecurringPattern</name>
    <message>
        <source>Recurrence</source>
        <translation>Upprepning</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Compare to</source>
        <translation>Jämför med</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Sluttid:</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Återkommande</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Varje timme</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>Recur every </source>
        <translation>Upprepa var </translation>
    </message>
    <message>
        <source>minute(s) on:</source>
        <translation>minut(er) på:</translation>
    </message>
    <message>
        <source>hour(s) on:</source>
        <translation>timme/timmar på:</translation>
    </message>
    <message>
        <source>week(s) on:</source>
        <translation>vecka/veckor på:</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Var</translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation>dag(ar).</translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation>Varje vardag</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>of every</source>
        <translation>i var</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>månad(er)</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>of</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Recurring range</source>
        <translation>Upprepningsperiod</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>No end date</source>
        <translation>Inget slutdatum</translation>
    </message>
    <message>
        <source>End after:</source>
        <translation>Sluta efter:</translation>
    </message>
    <message>
        <source>occurences</source>
        <translation>upprepningar</translation>
    </message>
    <message>
        <source>End by:</source>
        <translation>Sluta den:</translation>
    </message>
    <message>
        <source>No enddate means that pattern is created for %s years</source>
        <translation>Inget slutdatum betyder att mönstret skapas för %s år</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Spara/S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ware price must be a real number</source>
        <translation>Varupris måste vara ett tal</translation>
    </message>
    <message>
        <source>Number for sale must be a real number</source>
        <translation>Antal till försäljning måste vara ett tal</translation>
    </message>
    <message>
        <source>End time before start time is not allowed</source>
        <translation>Sluttid före starttid är inte tillåten</translation>
    </message>
    <message>
        <source>Please select at least one rule</source>
        <translation>Välj minst en regel</translation>
    </message>
    <message>
        <source>Recurring per %s not allowed</source>
        <translation>Upprepning per %s är inte tillåten</translation>
    </message>
    <message>
        <source>At least one day should be selected</source>
        <translation>Minst en dag måste väljas</translation>
    </message>
    <message>
        <source>Some month have less days than %f days. In these months the pattern occur on the last day in the month</source>
        <translation>Vissa månader har färre dagar än %f dagar. I dessa månader infaller mönstret på månadens sista dag</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementAvailability</name>
    <message>
        <source>There are not enough available %s wares, available: %d between %s and %s</source>
        <translation>Det finns inte tillräckligt med lediga %s varor, lediga: %d mellan %s och %s</translation>
    </message>
    <message>
        <source>There are %d %s available between %s and %s</source>
        <translation>Det finns %d %s lediga mellan %s och %s</translation>
    </message>
    <message>
        <source>There would be %d %s available when arr.line pieces is incl in calculation between %s and %s</source>
        <translation>Det skulle finnas %d %s lediga när radens antal räknas med, mellan %s och %s</translation>
    </message>
    <message>
        <source>The stock of %1 is exceeded between %2 and %3</source>
        <translation>Lagersaldot för %1 har överskridits mellan %2 och %3</translation>
    </message>
    <message>
        <source>The maximum number of bookings of %1 is exceeded between %2 and %3</source>
        <translation>Det högsta antalet bokningar av %1 har överskridits mellan %2 och %3</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementWarePlan</name>
    <message>
        <source>Ware link group</source>
        <translation>Varulänkgrupp</translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenPreviewForm</name>
    <message>
        <source>Kitchen order</source>
        <translation>Köksbeställning</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>TCardNotes</name>
    <message>
        <source>No Headline number %d</source>
        <translation>Ingen rubrik nummer %d</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardNotesPage</name>
    <message>
        <source>Add Name page 1</source>
        <translation>Lägg till namn sida 1</translation>
    </message>
    <message>
        <source>Add Name page 2</source>
        <translation>Lägg till namn sida 2</translation>
    </message>
    <message>
        <source>Add Name page 3</source>
        <translation>Lägg till namn sida 3</translation>
    </message>
    <message>
        <source>Enlarge the page</source>
        <translation>Förstora sidan</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Sida %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrdreBookValue</name>
    <message>
        <source>TOrdreBookValue.SetActive. Error reading TableValue!</source>
        <translation>TOrdreBookValue.SetActive. Fel vid läsning av orderboken!</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameOrdreBook</name>
    <message>
        <source>Order book</source>
        <translation>Orderbok</translation>
    </message>
    <message>
        <source>Group by this column</source>
        <translation>Gruppera efter denna kolumn</translation>
    </message>
    <message>
        <source>No grouping</source>
        <translation>Ingen gruppering</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Veckonummer</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Ref. No.</source>
        <translation>Ref. nr.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>MIS Type</source>
        <translation>MIS-typ</translation>
    </message>
    <message>
        <source>TurnOv. Rooms</source>
        <translation>Oms. rum</translation>
    </message>
    <message>
        <source>No. Rooms</source>
        <translation>Antal rum</translation>
    </message>
    <message>
        <source>Pax Rooms</source>
        <translation>Pax rum</translation>
    </message>
    <message>
        <source>Stay Rooms</source>
        <translation>Vistelser rum</translation>
    </message>
    <message>
        <source>CXL Rooms</source>
        <translation>Avbok. rum</translation>
    </message>
    <message>
        <source>Nosh. Rooms</source>
        <translation>No-show rum</translation>
    </message>
    <message>
        <source>TurnO. Daym.</source>
        <translation>Oms. dagsm.</translation>
    </message>
    <message>
        <source>Pax Daym.</source>
        <translation>Pax dagsm.</translation>
    </message>
    <message>
        <source>Stay Daym.</source>
        <translation>Vistelser dagsm.</translation>
    </message>
    <message>
        <source>TurnOv. Halls</source>
        <translation>Oms. salar</translation>
    </message>
    <message>
        <source>No. Halls</source>
        <translation>Antal salar</translation>
    </message>
    <message>
        <source>Pax Halls</source>
        <translation>Pax salar</translation>
    </message>
    <message>
        <source>TurnOv. Rest.</source>
        <translation>Oms. rest.</translation>
    </message>
    <message>
        <source>TurnOv. Other</source>
        <translation>Oms. övrigt</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrigering</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salar</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Avgifter</translation>
    </message>
    <message>
        <source>Provisions</source>
        <translation>Provisioner</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Manual Rooms</source>
        <translation>Manuella rum</translation>
    </message>
    <message>
        <source>Manual Halls</source>
        <translation>Manuella salar</translation>
    </message>
    <message>
        <source>NotDefined</source>
        <translation>Ej definierad</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restaurang</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Inaktiverad)</translation>
    </message>
    <message>
        <source>Date stamp</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation>Varugrupp</translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation>Bonuspoäng</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Skrivskyddad</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardOrderBookPage</name>
    <message>
        <source>Year view</source>
        <translation>Årsvy</translation>
    </message>
    <message>
        <source>Detail view</source>
        <translation>Detaljvy</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Vy:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Turnov.</source>
        <translation>Oms.</translation>
    </message>
    <message>
        <source>AVG</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Pax</source>
        <translation>Pax</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Vistelse</translation>
    </message>
    <message>
        <source>Cxl</source>
        <translation>Avbok.</translation>
    </message>
    <message>
        <source>Nosh.</source>
        <translation>No-show</translation>
    </message>
    <message>
        <source>No/pax.</source>
        <translation>Antal/pax</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Turnover(rooms)</source>
        <translation>Omsättning (rum)</translation>
    </message>
    <message>
        <source>Turnover AVG(rooms)</source>
        <translation>Snittomsättning (rum)</translation>
    </message>
    <message>
        <source>Number of nights(rooms)</source>
        <translation>Antal nätter (rum)</translation>
    </message>
    <message>
        <source>Number of pax(rooms)</source>
        <translation>Antal pax (rum)</translation>
    </message>
    <message>
        <source>Number of stays(rooms)</source>
        <translation>Antal vistelser (rum)</translation>
    </message>
    <message>
        <source>Number of CXL(rooms)</source>
        <translation>Antal avbokningar (rum)</translation>
    </message>
    <message>
        <source>Number of no show(rooms)</source>
        <translation>Antal no-show (rum)</translation>
    </message>
    <message>
        <source>Turnover(daymeetings)</source>
        <translation>Omsättning (dagsmöten)</translation>
    </message>
    <message>
        <source>Turnover AVG(daymeetings)</source>
        <translation>Snittomsättning (dagsmöten)</translation>
    </message>
    <message>
        <source>Number of daymeetings and Pax</source>
        <translation>Antal dagsmöten och pax</translation>
    </message>
    <message>
        <source>Number of stays(daymeetings)</source>
        <translation>Antal vistelser (dagsmöten)</translation>
    </message>
    <message>
        <source>Turnover(halls)</source>
        <translation>Omsättning (salar)</translation>
    </message>
    <message>
        <source>Number of halls</source>
        <translation>Antal salar</translation>
    </message>
    <message>
        <source>Number of pax(halls)</source>
        <translation>Antal pax (salar)</translation>
    </message>
    <message>
        <source>Turnover(restaurant)</source>
        <translation>Omsättning (restaurang)</translation>
    </message>
    <message>
        <source>Turnover(other)</source>
        <translation>Omsättning (övrigt)</translation>
    </message>
    <message>
        <source>Upd. Orderbook</source>
        <translation>Uppd. orderbok</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>From one month back (%1)</source>
        <translation>Från en månad tillbaka (%1)</translation>
    </message>
    <message>
        <source>From date (%1)</source>
        <translation>Från datum (%1)</translation>
    </message>
    <message>
        <source>You have chosen to deactivate this customer<byte value="xd"/>
Do you wish to transfer the involved turnover to another customer?<byte value="xd"/>
<byte value="xd"/>
Please note that this action cannot be reverted</source>
        <translation>Du har valt att inaktivera denna kund<byte value="xd"/>
Vill du överföra den berörda omsättningen till en annan kund?<byte value="xd"/>
<byte value="xd"/>
Observera att denna åtgärd inte kan ångras</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Månadsvy</translation>
    </message>
    <message>
        <source>Total all segments</source>
        <translation>Totalt alla segment</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter Orderbook</source>
        <translation>Filtrera orderbok</translation>
    </message>
    <message>
        <source>Orderbook Help</source>
        <translation>Hjälp för orderbok</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Daymeetings</source>
        <translation>Dagsmöten</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salar</translation>
    </message>
    <message>
        <source>Rest.</source>
        <translation>Rest.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Period contains only zero-values - values will not be specified.</source>
        <translation>Perioden innehåller bara nollvärden - värdena kommer inte att specificeras.</translation>
    </message>
</context>
<context>
    <name>TRemakeKeyGUI</name>
    <message>
        <source>Error when sending SMS: </source>
        <translation>Fel vid sändning av SMS: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCategories</name>
    <message>
        <source>You have only read access to this part of Orvanta</source>
        <translation>Du har endast läsbehörighet till denna del av Orvanta</translation>
    </message>
    <message>
        <source>No items are marked</source>
        <translation>Inga poster är markerade</translation>
    </message>
    <message>
        <source>The dragged objects have various states</source>
        <translation>De dragna objekten har olika nivåer</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>Grupp </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCategoriesPage</name>
    <message>
        <source>Mark all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Before changes</source>
        <translation>Före ändringar</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Create a new category</source>
        <translation>Skapa en ny kategori</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Ny grupp</translation>
    </message>
    <message>
        <source>Create a new category group</source>
        <translation>Skapa en ny kategorigrupp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Modify existing category or category group</source>
        <translation>Ändra befintlig kategori eller kategorigrupp</translation>
    </message>
</context>
<context>
    <name>vendrix::TCopyProfileXX</name>
    <message>
        <source>There have not been selected some profile values.<byte value="xd"/>Select less one profile value.</source>
        <translation>Inga profilvärden har valts.<byte value="xd"/>Välj minst ett profilvärde.</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied to %0:d link(s)<byte value="xd"/>
%1:d link(s) are in use by another application</source>
        <translation>Profilen har kopierats till %0:d länk(ar)<byte value="xd"/>
%1:d länk(ar) används av ett annat program</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied to all link(s)</source>
        <translation>Profilen har kopierats till alla länkar</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied</source>
        <translation>Profilen har kopierats</translation>
    </message>
    <message>
        <source>You cannot multi-profile these links<byte value="xd"/>
Not all of them are DownLinks</source>
        <translation>Du kan inte kopiera profilen till alla dessa länkar<byte value="xd"/>
Alla är inte nedåtgående länkar</translation>
    </message>
</context>
<context>
    <name>vendrix::TCopyProfileForm</name>
    <message>
        <source>Copy profile</source>
        <translation>Kopiera profil</translation>
    </message>
    <message>
        <source>Copy profile from</source>
        <translation>Kopiera profil från</translation>
    </message>
    <message>
        <source>Copy profile from </source>
        <translation>Kopiera profil från </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>append</source>
        <translation>lägg till</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>ersätt</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Nextproducts and date next product</source>
        <translation>Nästa produkter och datum för nästa produkt</translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation>Allotment</translation>
    </message>
    <message>
        <source>Paymentterm, currency and creditmax</source>
        <translation>Betalningsvillkor, valuta och kreditgräns</translation>
    </message>
    <message>
        <source>Discount rates and provision terms</source>
        <translation>Rabattsatser och provisionsvillkor</translation>
    </message>
    <message>
        <source>IATA number</source>
        <translation>IATA-nummer</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>Debtor number</source>
        <translation>Kundreskontranummer</translation>
    </message>
    <message>
        <source>E-mail and homepage</source>
        <translation>E-post och webbplats</translation>
    </message>
    <message>
        <source>Company number</source>
        <translation>Företagsnummer</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Bilagor</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flaggor</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Välj alla</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source> Copy profile to </source>
        <translation> Kopiera profil till </translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Koncern</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Byråkoncern</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Split bill</source>
        <translation>Delad nota</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Marknadssegment</translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation>Försäljningsställe</translation>
    </message>
    <message>
        <source>Purpose code</source>
        <translation>Ändamålskod</translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation>Gästtyp</translation>
    </message>
</context>
<context>
    <name>vendrix::TTableChairXX</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>TableNumber or chairnumber should bee greater then 0</source>
        <translation>Bordsnummer eller stolsnummer måste vara större än 0</translation>
    </message>
    <message>
        <source>Please choose a hotel for the table </source>
        <translation>Välj ett hotell för bordet </translation>
    </message>
    <message>
        <source>Only LUMIVERT Login can create/edit tables on other hotels than the currently logged on one </source>
        <translation>Endast LUMIVERT-inloggning kan skapa/ändra bord på andra hotell än det inloggade </translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmTableChair</name>
    <message>
        <source> New Table / Chair</source>
        <translation> Nytt bord / stol</translation>
    </message>
    <message>
        <source>Table fields </source>
        <translation>Bordfält </translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation>Hotell:</translation>
    </message>
    <message>
        <source>Table type:</source>
        <translation>Bordtyp:</translation>
    </message>
    <message>
        <source>TableNumber:</source>
        <translation>Bordsnummer:</translation>
    </message>
    <message>
        <source>ChairNumber:</source>
        <translation>Stolsnummer:</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Bordsnamn:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Pax:</source>
        <translation>Personer:</translation>
    </message>
    <message>
        <source>= required</source>
        <translation>= obligatoriskt</translation>
    </message>
    <message>
        <source>Link table to other tables</source>
        <translation>Koppla bordet till andra bord</translation>
    </message>
    <message>
        <source>&lt;Linked tables&gt;</source>
        <translation>&lt;Kopplade bord&gt;</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Spara/Stäng</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Spara bokningen och stäng formuläret</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Cancel changes and close form</source>
        <translation>Avbryt ändringarna och stäng formuläret</translation>
    </message>
    <message>
        <source>Change table / chair</source>
        <translation>Ändra bord / stol</translation>
    </message>
    <message>
        <source>New table / chair</source>
        <translation>Nytt bord / stol</translation>
    </message>
    <message>
        <source>O&amp;pen tables/Chairs</source>
        <translation>Ö&amp;ppna bord/stolar</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCopyTables</name>
    <message>
        <source>Copy tables to other day</source>
        <translation>Kopiera bord till annan dag</translation>
    </message>
    <message>
        <source>Copy tables to period</source>
        <translation>Kopiera bord till period</translation>
    </message>
    <message>
        <source> Choose dates </source>
        <translation> Välj datum </translation>
    </message>
    <message>
        <source>Keep existing tables on target day:</source>
        <translation>Behåll befintliga bord på måldagen:</translation>
    </message>
    <message>
        <source>Source date:</source>
        <translation>Källdatum:</translation>
    </message>
    <message>
        <source>Target date:</source>
        <translation>Måldatum:</translation>
    </message>
    <message>
        <source> (only if the above option is not checked)</source>
        <translation> (endast om alternativet ovan inte är markerat)</translation>
    </message>
    <message>
        <source>Note: If a table on target day does not exist on source day, allocated bookings to it will be deallocated</source>
        <translation>Obs: Om ett bord på måldagen inte finns på källdagen tas bokningar på det bort från bordet</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Spara/Stäng</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchCriteriaCardRead</name>
    <message>
        <source>Key not assigned to any reservation</source>
        <translation>Nyckeln är inte tilldelad någon bokning</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaProduct</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Utgången</translation>
    </message>
    <message>
        <source>All products</source>
        <translation>Alla produkter</translation>
    </message>
    <message>
        <source>Product Kind:</source>
        <translation>Produktslag:</translation>
    </message>
    <message>
        <source>Include products:</source>
        <translation>Ta med produkter:</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktnamn</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Övernattning</translation>
    </message>
    <message>
        <source>Day product</source>
        <translation>Dagsprodukt</translation>
    </message>
    <message>
        <source>Pension Type</source>
        <translation>Pensionstyp</translation>
    </message>
    <message>
        <source>Product Type</source>
        <translation>Produkttyp</translation>
    </message>
    <message>
        <source>Product Sub Type</source>
        <translation>Produktundertyp</translation>
    </message>
    <message>
        <source>Packet name</source>
        <translation>Paketnamn</translation>
    </message>
    <message>
        <source>Include products</source>
        <translation>Ta med produkter</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Räkna om</translation>
    </message>
    <message>
        <source>Onl. Priority</source>
        <translation>Onl. prioritet</translation>
    </message>
    <message>
        <source>Edit priority (sorting) of products in online availability searches</source>
        <translation>Redigera prioritet (sortering) av produkter i tillgänglighetssökningar online</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>Sök %1</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Product info</source>
        <translation>Produktinfo</translation>
    </message>
    <message>
        <source>Do you wish to recalculate prices for all future arriving reservations?<byte value="xd"/><byte value="xd"/>You should close all active Orvanta programs before choosing Yes!</source>
        <translation>Vill du räkna om priserna för alla framtida ankommande reservationer?<byte value="xd"/><byte value="xd"/>Du bör stänga alla aktiva Orvanta-program innan du väljer Ja!</translation>
    </message>
    <message>
        <source>Recalculating prices...</source>
        <translation>Räknar om priser...</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultProduct</name>
    <message>
        <source>Search Result - %s</source>
        <translation>Sökresultat - %s</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Visa borttagna</translation>
    </message>
    <message>
        <source>Online priority</source>
        <translation>Online-prioritet</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementUtilsMX</name>
    <message>
        <source>The arrangement lines of reservation %1 were not made anew: %2</source>
        <translation>Arrangemangsraderna för bokning %1 skapades inte på nytt: %2</translation>
    </message>
    <message>
        <source>The arrangement lines of reservation %1 were not made anew: %2 at %3 is making them anew.</source>
        <translation>Arrangemangsraderna för bokning %1 skapades inte på nytt: %2 vid %3 skapar dem på nytt.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmOpenTC</name>
    <message>
        <source>Open tables/Chairs</source>
        <translation>Öppna bord/stolar</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Bordsnamn</translation>
    </message>
    <message>
        <source>Chair name</source>
        <translation>Stolsnamn</translation>
    </message>
    <message>
        <source>Start Date/Time</source>
        <translation>Startdatum/-tid</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardContactsPage</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Tilldelad</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Bokad</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salar</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Vuxna</translation>
    </message>
    <message>
        <source>Ch. 1</source>
        <translation>B. 1</translation>
    </message>
    <message>
        <source>Ch. 2</source>
        <translation>B. 2</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Log no.</source>
        <translation>Logg nr.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Zoom current page</source>
        <translation>Zooma aktuell sida</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Make new followup</source>
        <translation>Skapa ny uppföljning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Removes followup</source>
        <translation>Tar bort uppföljning</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Utförd</translation>
    </message>
    <message>
        <source>Complete selected followup</source>
        <translation>Slutför vald uppföljning</translation>
    </message>
    <message>
        <source>ToDo list</source>
        <translation>Att göra-lista</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservationer</translation>
    </message>
    <message>
        <source>Customer log</source>
        <translation>Kundlogg</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmHostelers</name>
    <message>
        <source>Hostel members</source>
        <translation>Vandrarhemsmedlemmar</translation>
    </message>
    <message>
        <source>Hostel ID</source>
        <translation>Vandrarhems-ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Adress 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Adress 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Landline</source>
        <translation>Fast telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TRichEditViewForm</name>
    <message>
        <source>Viewer</source>
        <translation>Visare</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>The file %1 was not found</source>
        <translation>Filen %1 hittades inte</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardHeaderLists</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
</context>
<context>
    <name>TMemQueryTable</name>
    <message>
        <source>%1 must be a list of whole numbers, not &quot;%2&quot;.</source>
        <translation>%1 måste vara en lista med heltal, inte &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TArrangementQuery</name>
    <message>
        <source>%1 must be a time of day (hh:mm), not &quot;%2&quot;.</source>
        <translation>%1 måste vara en tid på dygnet (tt:mm), inte &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The sum of %1 is too large: %2.</source>
        <translation>Summan av %1 är för stor: %2.</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWCorporateLookup</name>
    <message>
        <source>Zavu Vizidiv Corporate lookup</source>
        <translation>Zavu Vizidiv företagssökning</translation>
    </message>
    <message>
        <source>Corporate ID:</source>
        <translation>Företags-ID:</translation>
    </message>
    <message>
        <source>Corporate name:</source>
        <translation>Företagsnamn:</translation>
    </message>
    <message>
        <source>Either corporate ID of corporate name must be filled out.</source>
        <translation>Antingen företags-ID eller företagsnamn måste fyllas i.</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Fel: %1 %2</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRBasicForm</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Do you want to attach the found member to the guest or replace the guest with the found member?</source>
        <translation>Vill du koppla den funna medlemmen till gästen eller ersätta gästen med den funna medlemmen?</translation>
    </message>
    <message>
        <source>Press 'Yes' to attach.</source>
        <translation>Tryck 'Ja' för att koppla.</translation>
    </message>
    <message>
        <source>Press 'No' to replace.</source>
        <translation>Tryck 'Nej' för att ersätta.</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRLookup</name>
    <message>
        <source>Zavu Vizidiv Reward lookup</source>
        <translation>Zavu Vizidiv Rewards-sökning</translation>
    </message>
    <message>
        <source>Lookup Option</source>
        <translation>Sök efter</translation>
    </message>
    <message>
        <source>Rewards number</source>
        <translation>Rewards-nummer</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Name/City</source>
        <translation>Namn/ort</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Delstat</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Club code</source>
        <translation>Klubbkod</translation>
    </message>
    <message>
        <source>Search type</source>
        <translation>Söktyp</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>Börjar med</translation>
    </message>
    <message>
        <source>= Required</source>
        <translation>= Obligatoriskt</translation>
    </message>
    <message>
        <source>Wrong format of Rewards number.</source>
        <translation>Fel format på Rewards-nummer.</translation>
    </message>
    <message>
        <source>%1 not valid.</source>
        <translation>%1 är inte giltig.</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 måste fyllas i.</translation>
    </message>
    <message>
        <source>%1 must be at least 3 characters long</source>
        <translation>%1 måste vara minst 3 tecken lång</translation>
    </message>
    <message>
        <source>Lookup not yet finish. Do you want to wait for a response?</source>
        <translation>Sökningen är inte klar än. Vill du vänta på svar?</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Fel: %1 %2</translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria.</source>
        <translation>Tyvärr uppfyller inget sökkriterierna.</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoyaltyListForm</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRLookupResult</name>
    <message>
        <source>Search result - Zavu Vizidiv Rewards</source>
        <translation>Sökresultat - Zavu Vizidiv Rewards</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Rewards number</source>
        <translation>Rewards-nummer</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Corporate ID</source>
        <translation>Företags-ID</translation>
    </message>
    <message>
        <source>Corporate name</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Rate code</source>
        <translation>Priskod</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrEnrollment</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Reward enrollment</source>
        <translation>Zavu Vizidiv Rewards-anmälan</translation>
    </message>
    <message>
        <source>FDI:</source>
        <translation>Recep.-ID:</translation>
    </message>
    <message>
        <source>Name   </source>
        <translation>Namn   </translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Middle:</source>
        <translation>Mellannamn:</translation>
    </message>
    <message>
        <source>Sur:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Tillägg:</translation>
    </message>
    <message>
        <source>Email   </source>
        <translation>E-post   </translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Arbete</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annat</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Slag:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>Email offers   </source>
        <translation>Erbjudanden via e-post   </translation>
    </message>
    <message>
        <source>Mail offers   </source>
        <translation>Erbjudanden via brev   </translation>
    </message>
    <message>
        <source>Phone   </source>
        <translation>Telefon   </translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Allow text message:</source>
        <translation>Tillåt sms:</translation>
    </message>
    <message>
        <source>Address   </source>
        <translation>Adress   </translation>
    </message>
    <message>
        <source>Busi. Title</source>
        <translation>Befattning</translation>
    </message>
    <message>
        <source>Comp. Name:</source>
        <translation>Företag:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <translation>Postnr:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Delstat:</translation>
    </message>
    <message>
        <source>Enrollment type   </source>
        <translation>Intjäning   </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Flygmil</translation>
    </message>
    <message>
        <source>Affinity:</source>
        <translation>Anknytning:</translation>
    </message>
    <message>
        <source>Other   </source>
        <translation>Övrigt   </translation>
    </message>
    <message>
        <source>Show Promotions</source>
        <translation>Visa kampanjer</translation>
    </message>
    <message>
        <source>Show list of possible promotions</source>
        <translation>Visa listan över möjliga kampanjer</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 måste fyllas i.</translation>
    </message>
    <message>
        <source>%1 %2 is required.</source>
        <translation>%1 %2 måste fyllas i.</translation>
    </message>
    <message>
        <source>Email address not valid.</source>
        <translation>E-postadressen är inte giltig.</translation>
    </message>
    <message>
        <source>At least one address line is required.</source>
        <translation>Minst en adressrad måste fyllas i.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Wrong format of Miles partner account.</source>
        <translation>Fel format på flygmilspartnerns kontonummer.</translation>
    </message>
    <message>
        <source>Enrollment not yet finish. Do you want to wait for a response?</source>
        <translation>Anmälan är inte klar än. Vill du vänta på svar?</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrReservationComponent</name>
    <message>
        <source>Zavu Vizidiv Rewards</source>
        <translation>Zavu Vizidiv Rewards</translation>
    </message>
    <message>
        <source>Waiting for the loyalty service...</source>
        <translation>Väntar på lojalitetsprogrammet...</translation>
    </message>
    <message>
        <source>Enrollment successfull.
Membership ID: %1
Loyalty level: %2</source>
        <translation>Anmälan lyckades.
Medlemsnummer: %1
Lojalitetsnivå: %2</translation>
    </message>
    <message>
        <source>A BWR member whit this email address already exists</source>
        <translation>Det finns redan en BWR-medlem med denna e-postadress</translation>
    </message>
    <message>
        <source>Do you wish to perform a lookup?</source>
        <translation>Vill du göra en sökning?</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Fel: %1 %2</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrSpecialOffer</name>
    <message>
        <source>BWR Promotions</source>
        <translation>BWR-kampanjer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Vald</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Slutdatum</translation>
    </message>
    <message>
        <source>Register Date</source>
        <translation>Anmälningsdatum</translation>
    </message>
</context>
<context>
    <name>TSMSTags</name>
    <message>
        <source>Reference number</source>
        <translation>Referensnummer</translation>
    </message>
    <message>
        <source>Alt. Res. No.</source>
        <translation>Alt. res.-nr.</translation>
    </message>
    <message>
        <source>Guest First Name</source>
        <translation>Gästens förnamn</translation>
    </message>
    <message>
        <source>Guest Last Name</source>
        <translation>Gästens efternamn</translation>
    </message>
    <message>
        <source>Guest email</source>
        <translation>Gästens e-post</translation>
    </message>
    <message>
        <source>Is smoker</source>
        <translation>Är rökare</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnamn</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Rumsnummer</translation>
    </message>
    <message>
        <source>Arrival date</source>
        <translation>Ankomstdatum</translation>
    </message>
    <message>
        <source>Arrival time</source>
        <translation>Ankomsttid</translation>
    </message>
    <message>
        <source>Departure date</source>
        <translation>Avresedatum</translation>
    </message>
    <message>
        <source>Departure time</source>
        <translation>Avresetid</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>Agency name</source>
        <translation>Byrånamn</translation>
    </message>
    <message>
        <source>Agent name</source>
        <translation>Agentnamn</translation>
    </message>
    <message>
        <source>Login first name</source>
        <translation>Användarens förnamn</translation>
    </message>
    <message>
        <source>Login last name</source>
        <translation>Användarens efternamn</translation>
    </message>
    <message>
        <source>Card code</source>
        <translation>Kortkod</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Vuxna</translation>
    </message>
    <message>
        <source>Children1</source>
        <translation>Barn1</translation>
    </message>
    <message>
        <source>Children2</source>
        <translation>Barn2</translation>
    </message>
    <message>
        <source>Total price</source>
        <translation>Totalpris</translation>
    </message>
    <message>
        <source>Checkout link</source>
        <translation>Länk till utcheckning</translation>
    </message>
    <message>
        <source>Last 4 phone digits</source>
        <translation>Telefonnumrets sista 4 siffror</translation>
    </message>
    <message>
        <source>Key pin code</source>
        <translation>Nyckelns PIN-kod</translation>
    </message>
    <message>
        <source>Checkin Not Paid link</source>
        <translation>Länk till betalning vid incheckning</translation>
    </message>
    <message>
        <source>Checkout Not Paid link</source>
        <translation>Länk till betalning vid utcheckning</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>Room description</source>
        <translation>Rumsbeskrivning</translation>
    </message>
    <message>
        <source>Reservation code</source>
        <translation>Bokningskod</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Nota nr.</translation>
    </message>
    <message>
        <source>Ledger Not Paid Link.</source>
        <translation>Länk till obetald faktura.</translation>
    </message>
    <message>
        <source>Hall arrival date</source>
        <translation>Salens ankomstdatum</translation>
    </message>
    <message>
        <source>Hall departure date</source>
        <translation>Salens avresedatum</translation>
    </message>
    <message>
        <source>Hall arrival time</source>
        <translation>Salens ankomsttid</translation>
    </message>
    <message>
        <source>Hall departure time</source>
        <translation>Salens avresetid</translation>
    </message>
    <message>
        <source>Company contact person</source>
        <translation>Företagets kontaktperson</translation>
    </message>
    <message>
        <source>Hall total pax</source>
        <translation>Salens antal personer</translation>
    </message>
    <message>
        <source>Reg. Card Link</source>
        <translation>Länk till registreringskort</translation>
    </message>
    <message>
        <source>Table arrival date</source>
        <translation>Bordets ankomstdatum</translation>
    </message>
    <message>
        <source>Table departure date</source>
        <translation>Bordets avresedatum</translation>
    </message>
    <message>
        <source>Table arrival time</source>
        <translation>Bordets ankomsttid</translation>
    </message>
    <message>
        <source>Table departure time</source>
        <translation>Bordets avresetid</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Produktbeskrivning</translation>
    </message>
    <message>
        <source>&lt;Invalid tag&gt;</source>
        <translation>&lt;Ogiltig tagg&gt;</translation>
    </message>
</context>
<context>
    <name>TRtfTokenReader</name>
    <message>
        <source>The RTF groups do not balance at byte %1</source>
        <translation>RTF-grupperna går inte jämnt ut vid byte %1</translation>
    </message>
    <message>
        <source>The text is no RTF document</source>
        <translation>Texten är inte ett RTF-dokument</translation>
    </message>
</context>
<context>
    <name>TRtfMerge</name>
    <message>
        <source>%1 is no merge field</source>
        <translation>%1 är inte ett kopplingsfält</translation>
    </message>
    <message>
        <source>A merge field is not closed in the same run of text: %1</source>
        <translation>Ett kopplingsfält är inte stängt i samma textavsnitt: %1</translation>
    </message>
    <message>
        <source>&lt;&lt;endscan&gt;&gt; has no &lt;&lt;scan&gt;&gt; in the same group</source>
        <translation>&lt;&lt;endscan&gt;&gt; har ingen &lt;&lt;scan&gt;&gt; i samma grupp</translation>
    </message>
    <message>
        <source>&lt;&lt;scan %1&gt;&gt; is not closed by &lt;&lt;endscan&gt;&gt; in the same group</source>
        <translation>&lt;&lt;scan %1&gt;&gt; stängs inte av &lt;&lt;endscan&gt;&gt; i samma grupp</translation>
    </message>
    <message>
        <source>The template names the unknown dataset %1</source>
        <translation>Mallen nämner den okända datamängden %1</translation>
    </message>
    <message>
        <source>The template names the unknown field %1.%2</source>
        <translation>Mallen nämner det okända fältet %1.%2</translation>
    </message>
    <message>
        <source>The template names the unknown variable %1</source>
        <translation>Mallen nämner den okända variabeln %1</translation>
    </message>
    <message>
        <source>The template calls the unknown function %1</source>
        <translation>Mallen anropar den okända funktionen %1</translation>
    </message>
    <message>
        <source>%1 takes %2 to %3 arguments, the template gives %4</source>
        <translation>%1 tar %2 till %3 argument, mallen ger %4</translation>
    </message>
</context>
<context>
    <name>TLetterBase</name>
    <message>
        <source>Template doesn&apos;t fit Orvanta data</source>
        <translation>Mallen passar inte till Orvanta-data</translation>
    </message>
</context>
<context>
    <name>vendrix::TMailAddressCheck</name>
    <message>
        <source>No mail module is installed</source>
        <translation>Ingen e-postmodul är installerad</translation>
    </message>
    <message>
        <source>The typed in mail address is not valid&#xd;
&#xd;
Please enter a valid mail address&#xd;
 - or remove mail address</source>
        <translation>Den inskrivna e-postadressen är inte giltig&#xd;
&#xd;
Ange en giltig e-postadress&#xd;
 - eller ta bort e-postadressen</translation>
    </message>
    <message>
        <source>The typed in mail address domain&#xd;
(text following @)&#xd;
is apparently not valid&#xd;
&#xd;
Continue anyway?</source>
        <translation>Domänen i den inskrivna e-postadressen&#xd;
(texten efter @)&#xd;
är uppenbarligen inte giltig&#xd;
&#xd;
Fortsätta ändå?</translation>
    </message>
    <message>
        <source>The typed in mail address&#xd;
is already assigned to %1 %2&#xd;
&#xd;
Please enter another mail address&#xd;
 - or remove mail address</source>
        <translation>Den inskrivna e-postadressen&#xd;
är redan tilldelad %1 %2&#xd;
&#xd;
Ange en annan e-postadress&#xd;
 - eller ta bort e-postadressen</translation>
    </message>
</context>
<context>
    <name>vendrix::TUniversalSMSTagResolver</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaEmailerEditorForm</name>
    <message>
        <source>Orvanta Email Editor</source>
        <translation>Orvanta e-postredigerare</translation>
    </message>
    <message>
        <source>&amp;Attach a file</source>
        <translation>&amp;Bifoga en fil</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>Bifoga en fil</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Mail from</source>
        <translation>E-post från</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Ämne</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Bilagor</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaEmailerProgressForm</name>
    <message>
        <source>Sending email...</source>
        <translation>Skickar e-post...</translation>
    </message>
    <message>
        <source>Please wait for the transmission  to finish.</source>
        <translation>Vänta tills överföringen är klar.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
</context>
<context>
    <name>vendrix::TColumnCustomizeForm</name>
    <message>
        <source>Customize columns</source>
        <translation>Anpassa kolumner</translation>
    </message>
    <message>
        <source>Tick the columns to show:</source>
        <translation>Markera kolumnerna som ska visas:</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>Visa &amp;alla</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>TSMSService</name>
    <message>
        <source>Needs the gateway library ShortTextMessage in the folder of the program files. See www.eurobate.se.</source>
        <translation>Kräver gateway-biblioteket ShortTextMessage i mappen med programfilerna. Se www.eurobate.se.</translation>
    </message>
    <message>
        <source>Unable to load ShortTextMessage.dll</source>
        <translation>Kan inte läsa in ShortTextMessage.dll</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.linkmobility.com.</source>
        <translation>Inbyggt i systemet, kräver inget bibliotek. Se www.linkmobility.com.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.linkmobility.dk.</source>
        <translation>Inbyggt i systemet, kräver inget bibliotek. Se www.linkmobility.dk.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. The ports 80, 8080 and 8081 can be used; 80 is preferred. See www.coolsms.dk.</source>
        <translation>Inbyggt i systemet, kräver inget bibliotek. Portarna 80, 8080 och 8081 kan användas; 80 föredras. Se www.coolsms.dk.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.smsteknik.se.</source>
        <translation>Inbyggt i systemet, kräver inget bibliotek. Se www.smsteknik.se.</translation>
    </message>
    <message>
        <source>Dummy interface for internal use to test the SMS module without sending an actual SMS. No setup required for obvious reasons. No actual provider is involved.</source>
        <translation>Testgränssnitt för internt bruk som provar SMS-modulen utan att skicka ett riktigt SMS. Kräver ingen inställning av uppenbara skäl. Ingen riktig leverantör är inblandad.</translation>
    </message>
    <message>
        <source>Phone number is missing</source>
        <translation>Telefonnummer saknas</translation>
    </message>
    <message>
        <source>The receiver&apos;s number &quot;%1&quot; may hold only digits after an optional &quot;+&quot;</source>
        <translation>Mottagarens nummer &quot;%1&quot; får bara innehålla siffror efter ett valfritt &quot;+&quot;</translation>
    </message>
    <message>
        <source>The SMS gateway is refused: plain HTTP is not allowed for this hotel</source>
        <translation>SMS-gatewayen avvisas: vanlig HTTP är inte tillåten för detta hotell</translation>
    </message>
    <message>
        <source>The SMS gateway could not be reached: %1</source>
        <translation>SMS-gatewayen kunde inte nås: %1</translation>
    </message>
    <message>
        <source>No SMS Service class found</source>
        <translation>Ingen SMS-tjänsteklass hittades</translation>
    </message>
    <message>
        <source>SMS: Tel: (%1)%2. Msg: %3 Status: %4.</source>
        <translation>SMS: Tel: (%1)%2. Meddelande: %3 Status: %4.</translation>
    </message>
    <message>
        <source>Error - Was not send</source>
        <translation>Fel - Skickades inte</translation>
    </message>
    <message>
        <source>OK - Was send</source>
        <translation>OK - Skickades</translation>
    </message>
    <message>
        <source>The SMS gateway gave no answer (%1): whether it sent the message is not known</source>
        <translation>SMS-gatewayen svarade inte (%1): om den skickade meddelandet är okänt</translation>
    </message>
    <message>
        <source>Not known - check at the gateway before sending again</source>
        <translation>Okänt - kontrollera hos gatewayen innan det skickas igen</translation>
    </message>
</context>
<context>
    <name>vendrix::TOnlinePaymentModule</name>
    <message>
        <source>The payment gateway did not answer, and whether it moved the money is not known; check the payment at the gateway before trying again: %1</source>
        <translation>Betalningsgatewayen svarade inte, och det är okänt om den flyttade pengarna; kontrollera betalningen i gatewayen innan du försöker igen: %1</translation>
    </message>
    <message>
        <source>The payment gateway did not answer and shows nothing done: %1</source>
        <translation>Betalningsgatewayen svarade inte och visar inget utfört: %1</translation>
    </message>
    <message>
        <source>The payment gateway refunded %1 of %2</source>
        <translation>Betalningsgatewayen återbetalade %1 av %2</translation>
    </message>
    <message>
        <source>Whether the payment gateway moved the money is not known; check the payment at the gateway before trying again: %1</source>
        <translation>Det är okänt om betalningsgatewayen flyttade pengarna; kontrollera betalningen i gatewayen innan du försöker igen: %1</translation>
    </message>
    <message>
        <source>The payment gateway answered that it captured the payment, but its books show nothing was captured</source>
        <translation>Betalningsgatewayen svarade att den löste in betalningen, men dess böcker visar att inget löstes in</translation>
    </message>
    <message>
        <source>The payment gateway answered that it refunded the payment, but its books show nothing was refunded</source>
        <translation>Betalningsgatewayen svarade att den återbetalade betalningen, men dess böcker visar att inget återbetalades</translation>
    </message>
</context>
<context>
    <name>TOTATypeMappingMX</name>
    <message>
        <source>Alias is required</source>
        <translation>Alias krävs</translation>
    </message>
    <message>
        <source>Local code is required</source>
        <translation>Lokal kod krävs</translation>
    </message>
    <message>
        <source>The channel code &quot;%1&quot; is mapped more than once</source>
        <translation>Kanalkoden &quot;%1&quot; är mappad mer än en gång</translation>
    </message>
</context>
<context>
    <name>TSMSTemplateSendStateDialog</name>
    <message>
        <source>All of your SMS&apos;s has been sent.</source>
        <translation>Alla dina SMS har skickats.</translation>
    </message>
    <message>
        <source>None of your SMS&apos;s has been sent.</source>
        <translation>Inga av dina SMS har skickats.</translation>
    </message>
    <message>
        <source>Some of your SMS&apos;s could no be sent.</source>
        <translation>Några av dina SMS kunde inte skickas.</translation>
    </message>
    <message>
        <source>Detail status cannot be shown.</source>
        <translation>Detaljerad status kan inte visas.</translation>
    </message>
    <message>
        <source>There were no error&apos;s detected.</source>
        <translation>Inga fel upptäcktes.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s where tags were blank.</source>
        <translation>%1 SMS hade tomma taggar.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that couldn&apos;t be built.</source>
        <translation>%1 SMS kunde inte skapas.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that couldn&apos;t be sent.</source>
        <translation>%1 SMS kunde inte skickas.</translation>
    </message>
    <message>
        <source>Blank tag</source>
        <translation>Tom tagg</translation>
    </message>
    <message>
        <source>Parse error</source>
        <translation>Tolkningsfel</translation>
    </message>
    <message>
        <source>Send error</source>
        <translation>Sändningsfel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that the gateway did not answer for: check at the gateway whether they were sent before sending them again.</source>
        <translation>%1 SMS fick inget svar från gatewayen: kontrollera hos gatewayen om de skickades innan de skickas igen.</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Okänt</translation>
    </message>
    <message>
        <source>Whether all of your SMS&apos;s were sent is not known: the gateway did not answer for some of them.</source>
        <translation>Det är inte känt om alla dina SMS har skickats: gatewayen svarade inte för några av dem.</translation>
    </message>
</context>
<context>
    <name>TSMSTemplateDialog</name>
    <message>
        <source>You have no right to send text messages to a group of guests.</source>
        <translation>Du har inte rätt att skicka SMS till en grupp gäster.</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Check-out</source>
        <translation>Utcheckning</translation>
    </message>
    <message>
        <source>Table booking</source>
        <translation>Bordsbokning</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&lt;Invalid tag&gt;</source>
        <translation>&lt;Ogiltig tagg&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the standard SMS alphabet: the text is sent as Unicode.</source>
        <translation>&quot;%1&quot; finns inte i standard-SMS-alfabetet: texten skickas som Unicode.</translation>
    </message>
    <message>
        <source>Template name is missing</source>
        <translation>Mallens namn saknas</translation>
    </message>
    <message>
        <source>A template contains non-standard SMS characters!<byte value="xd"/>
<byte value="xd"/>
This will likely increase the cost of sending a SMS.<byte value="xd"/>
<byte value="xd"/>
Do you wish to save the template anyway?</source>
        <translation>En mall innehåller tecken som inte är standard-SMS-tecken!&#xd;
&#xd;
Det gör sannolikt att det kostar mer att skicka ett SMS.&#xd;
&#xd;
Vill du spara mallen ändå?</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1 SMS&apos;s?</source>
        <translation>Är du säker på att du vill skicka %1 SMS?</translation>
    </message>
</context>
<context>
    <name>vendrix::TSMSTemplateSendStateDialog</name>
    <message>
        <source>SMS Send state</source>
        <translation>SMS-sändningsstatus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation>&amp;Skriv ut rapport</translation>
    </message>
    <message>
        <source>To see SMS Details,</source>
        <translation>För att se SMS-detaljer,</translation>
    </message>
    <message>
        <source>click here.</source>
        <translation>klicka här.</translation>
    </message>
    <message>
        <source>To hide SMS details,</source>
        <translation>För att dölja SMS-detaljer,</translation>
    </message>
    <message>
        <source>Click here.</source>
        <translation>Klicka här.</translation>
    </message>
    <message>
        <source>Country#</source>
        <translation>Land#</translation>
    </message>
    <message>
        <source>Phone no.</source>
        <translation>Telefonnr.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>InterfaceRoutines</name>
    <message>
        <source>No key encoder is configured on this workstation</source>
        <translation>Ingen nyckelkodare är konfigurerad på den här arbetsstationen</translation>
    </message>
    <message>
        <source>The key encoder has no entry %1</source>
        <translation>Nyckelkodaren saknar ingångspunkten %1</translation>
    </message>
    <message>
        <source>This workstation has no key puncher</source>
        <translation>Den här arbetsstationen har ingen nyckelkortsskrivare</translation>
    </message>
    <message>
        <source>Room %1 has no key puncher</source>
        <translation>Rum %1 har ingen nyckelkortsskrivare</translation>
    </message>
    <message>
        <source>The key encoder made no key for room %1</source>
        <translation>Nyckelkodaren gjorde ingen nyckel till rum %1</translation>
    </message>
    <message>
        <source>You cannot create keys in a demo system! Change hotelsetting if you need to test.</source>
        <translation>Du kan inte skapa nycklar i ett demosystem! Ändra hotellinställningen om du behöver testa.</translation>
    </message>
    <message>
        <source>Interface is called with an expire date which is before the execute date! (%1&lt;%2)</source>
        <translation>Gränssnittet anropas med ett utgångsdatum som ligger före utförandedatumet! (%1&lt;%2)</translation>
    </message>
    <message>
        <source>Room %1 is not on the %2 key system</source>
        <translation>Rum %1 är inte anslutet till nyckelsystemet %2</translation>
    </message>
    <message>
        <source>Method 'MakeKeyWithRetMsg_Addon' doesn't exists in DLLKeycard.dll. Please update dll to latest version</source>
        <translation>Metoden 'MakeKeyWithRetMsg_Addon' finns inte i DLLKeycard.dll. Uppdatera dll-filen till den senaste versionen</translation>
    </message>
    <message>
        <source>Error code: %1. Error message: %2</source>
        <translation>Felkod: %1. Felmeddelande: %2</translation>
    </message>
    <message>
        <source>Interface errorcode: %1</source>
        <translation>Gränssnittets felkod: %1</translation>
    </message>
    <message>
        <source>No stay with a room for guest %1/%2</source>
        <translation>Ingen vistelse med rum för gäst %1/%2</translation>
    </message>
    <message>
        <source>You can only send PayTV messages to rooms where reservation is inhouse!</source>
        <translation>Du kan bara skicka PayTV-meddelanden till rum där bokningen är incheckad!</translation>
    </message>
    <message>
        <source>Problem with open/close. Interface returned false!</source>
        <translation>Problem med öppna/stäng. Gränssnittet returnerade falskt!</translation>
    </message>
    <message>
        <source>Internet Access Error</source>
        <translation>Fel vid internetåtkomst</translation>
    </message>
</context>
<context>
    <name>TKeySystemFX</name>
    <message>
        <source>Key card</source>
        <translation>Nyckelkort</translation>
    </message>
    <message>
        <source>Roger</source>
        <translation>Roger</translation>
    </message>
    <message>
        <source>Tesa</source>
        <translation>Tesa</translation>
    </message>
    <message>
        <source>TimeLox</source>
        <translation>TimeLox</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterPdf</name>
    <message>
        <source>This kind of document cannot be converted to PDF: %1</source>
        <translation>Den här typen av dokument kan inte konverteras till PDF: %1</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Ingen skrivare är installerad</translation>
    </message>
</context>
<context>
    <name>vendrix::TNewMailSender</name>
    <message>
        <source>Cannot convert document to PDF</source>
        <translation>Dokumentet kan inte konverteras till PDF</translation>
    </message>
    <message>
        <source>Documents cannot be mailed: the mail route %1 is not known</source>
        <translation>Dokument kan inte skickas med e-post: e-postvägen %1 är okänd</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetter</name>
    <message>
        <source>Template doesn&apos;t fit Orvanta data</source>
        <translation>Mallen passar inte till Orvanta-data</translation>
    </message>
    <message>
        <source>Template doesn&apos;t fit reservation data</source>
        <translation>Mallen passar inte till bokningsdata</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmRichEditLetters</name>
    <message>
        <source>Confirmation letter</source>
        <translation>Bekräftelsebrev</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Skriv &amp;ut</translation>
    </message>
    <message>
        <source>No text to print</source>
        <translation>Ingen text att skriva ut</translation>
    </message>
    <message>
        <source>The document has no file name</source>
        <translation>Dokumentet har inget filnamn</translation>
    </message>
    <message>
        <source>The letter could not be saved: %1<byte value="xd"/>
The window stays open so that the changes are not lost</source>
        <translation>Brevet kunde inte sparas: %1&#xd;
Fönstret förblir öppet så att ändringarna inte går förlorade</translation>
    </message>
    <message>
        <source>The letter editor could not open the document</source>
        <translation>Brevredigeraren kunde inte öppna dokumentet</translation>
    </message>
    <message>
        <source>The document could not be copied to the work folder</source>
        <translation>Dokumentet kunde inte kopieras till arbetsmappen</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterEditorForm</name>
    <message>
        <source>Confirmation letter</source>
        <translation>Bekräftelsebrev</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Stavningskontroll</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understruken</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Marginaljusterad</translation>
    </message>
    <message>
        <source>Inc Indent</source>
        <translation>Öka indrag</translation>
    </message>
    <message>
        <source>Dec Indent</source>
        <translation>Minska indrag</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Skapa tabell</translation>
    </message>
    <message>
        <source>Table Toolbar</source>
        <translation>Tabellverktyg</translation>
    </message>
    <message>
        <source>Show Paragraphs</source>
        <translation>Visa stycketecken</translation>
    </message>
    <message>
        <source>Insert Graphic</source>
        <translation>Infoga bild</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Sidbredd</translation>
    </message>
    <message>
        <source>Full Page</source>
        <translation>Hel sida</translation>
    </message>
    <message>
        <source>Dual View</source>
        <translation>Två sidor</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Infoga rad</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Infoga kolumn</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Ta bort rad</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Ta bort kolumn</translation>
    </message>
    <message>
        <source>SpellCheck not initialized in HotelSetup</source>
        <translation>Stavningskontroll är inte aktiverad i hotellinställningarna</translation>
    </message>
    <message>
        <source>SpellCheck Dictionaries not installed in HotelSetup: no dictionary for %1</source>
        <translation>Stavningskontrollens ordlistor är inte installerade: ingen ordlista för %1</translation>
    </message>
    <message>
        <source>Zooming %1%</source>
        <translation>Zoom %1%</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG Image File (*.jpg *.jpeg);;GIF files (*.gif);;Bitmaps (*.bmp);;PNG files (*.png);;ICO files (*.ico);;TIFF files (*.tiff)</source>
        <translation>Alla (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG-bilder (*.jpg *.jpeg);;GIF-filer (*.gif);;Bitmappar (*.bmp);;PNG-filer (*.png);;ICO-filer (*.ico);;TIFF-filer (*.tiff)</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Bilden kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlänk</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfärg</translation>
    </message>
    <message>
        <source>Highlight color</source>
        <translation>Markeringsfärg</translation>
    </message>
    <message>
        <source>Paragraph color</source>
        <translation>Styckefärg</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterExternalEditor</name>
    <message>
        <source>The document could not be copied to the work folder</source>
        <translation>Dokumentet kunde inte kopieras till arbetsmappen</translation>
    </message>
    <message>
        <source>No program of this desktop opens the document: %1</source>
        <translation>Inget program på det här skrivbordet öppnar dokumentet: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterBase</name>
    <message>
        <source>The Zavu Vizidiv Welcome Letter template does not exist<byte value="xd"/>
<byte value="xd"/>
Please contact Lumivert within office hours</source>
        <translation>Mallen för Zavu Vizidiv-välkomstbrevet finns inte&#xd;
&#xd;
Kontakta Lumivert under kontorstid</translation>
    </message>
    <message>
        <source>Error copying Zavu Vizidiv Welcome Letter template into working folder</source>
        <translation>Fel vid kopiering av mallen för Zavu Vizidiv-välkomstbrevet till arbetsmappen</translation>
    </message>
    <message>
        <source>No GDPR mail body template found in this database<byte value="xd"/>
<byte value="xd"/>
Please contact Lumivert within office hours</source>
        <translation>Ingen mall för GDPR-e-posttext finns i den här databasen&#xd;
&#xd;
Kontakta Lumivert under kontorstid</translation>
    </message>
    <message>
        <source>Generel error initializing template %1</source>
        <translation>Allmänt fel vid förberedelse av mallen %1</translation>
    </message>
    <message>
        <source>A file directory with confirmation templates does not exist</source>
        <translation>Det finns ingen filkatalog med bekräftelsemallar</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
Zavu Vizidiv data for this Customer is not stored in Orvanta</source>
        <translation>Zavu Vizidiv-välkomstbrevet kunde inte skapas&#xd;
Zavu Vizidiv-data för den här kunden finns inte i Orvanta</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
Zavu Vizidiv data for this Reservation is not stored in Orvanta</source>
        <translation>Zavu Vizidiv-välkomstbrevet kunde inte skapas&#xd;
Zavu Vizidiv-data för den här bokningen finns inte i Orvanta</translation>
    </message>
</context>
<context>
    <name>vendrix::TMailBodyMerge</name>
    <message>
        <source>no mail body</source>
        <translation>ingen e-posttext</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSelectFrm</name>
    <message>
        <source>Select Digital Report</source>
        <translation>Välj digital rapport</translation>
    </message>
    <message>
        <source>Digital Report</source>
        <translation>Digital rapport</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSetupFTPFrm</name>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remote Directory</source>
        <translation>Fjärrmapp</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Passivt läge</translation>
    </message>
    <message>
        <source>SSL/SSH Mode</source>
        <translation>SSL/SSH-läge</translation>
    </message>
    <message>
        <source>TLS Mode</source>
        <translation>TLS-läge</translation>
    </message>
    <message>
        <source>Report Automation</source>
        <translation>Rapportautomatisering</translation>
    </message>
    <message>
        <source>FTP Setup</source>
        <translation>FTP-inställning</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 måste anges</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Invalid port given. The port has to be a value from 1 to 65535.</source>
        <translation>Ogiltig port. Porten måste vara ett värde från 1 till 65535.</translation>
    </message>
    <message>
        <source>The FTP server %1 is set up without encryption</source>
        <translation>FTP-servern %1 är inställd utan kryptering</translation>
    </message>
    <message>
        <source>The login and the reports travel unencrypted.</source>
        <translation>Inloggning och rapporter skickas okrypterade.</translation>
    </message>
    <message>
        <source>Report automation sends nothing to it while unencrypted FTP is not allowed.</source>
        <translation>Rapportautomatiken skickar ingenting dit så länge okrypterad FTP inte är tillåten.</translation>
    </message>
    <message>
        <source>The FTP server %1 is set up without encryption: its login and the reports would travel unencrypted.
Save it without SSL/SSH or TLS?</source>
        <translation>FTP-servern %1 är inställd utan kryptering: inloggning och rapporter skulle skickas okrypterade.
Spara den utan SSL/SSH eller TLS?</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSetupFrm</name>
    <message>
        <source>Digital Reports Setup</source>
        <translation>Inställning av digitala rapporter</translation>
    </message>
    <message>
        <source>Based on report</source>
        <translation>Baserad på rapport</translation>
    </message>
    <message>
        <source>Send confirmation mail to this mail adress when report is generated</source>
        <translation>Skicka bekräftelsemejl till denna e-postadress när rapporten har skapats</translation>
    </message>
    <message>
        <source>Backup file location</source>
        <translation>Plats för säkerhetskopia</translation>
    </message>
    <message>
        <source>Create/edit FTP settings for report automation</source>
        <translation>Skapa/ändra FTP-inställningar för rapportautomatisering</translation>
    </message>
    <message>
        <source>Delete ftp settings for report automation</source>
        <translation>Ta bort FTP-inställningar för rapportautomatisering</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Setup schedule for report generate</source>
        <translation>Ställ in schema för rapportskapande</translation>
    </message>
    <message>
        <source>Create/edit schedule for report automation</source>
        <translation>Skapa/ändra schema för rapportautomatisering</translation>
    </message>
    <message>
        <source>Delete schedule for report automation</source>
        <translation>Ta bort schema för rapportautomatisering</translation>
    </message>
    <message>
        <source>Date type</source>
        <translation>Datumtyp</translation>
    </message>
    <message>
        <source>Days back</source>
        <translation>Dagar bakåt</translation>
    </message>
    <message>
        <source>Days forward</source>
        <translation>Dagar framåt</translation>
    </message>
    <message>
        <source>Date type (Create/Modify/Cancel)</source>
        <translation>Datumtyp (skapad/ändrad/avbokad)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Arbetslista</translation>
    </message>
    <message>
        <source>Show on worklist overview</source>
        <translation>Visa i arbetslisteöversikten</translation>
    </message>
    <message>
        <source>Allow overwrite of existing file</source>
        <translation>Tillåt överskrivning av befintlig fil</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Spara/St&amp;äng</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Select a Directory for File Location</source>
        <translation>Välj en mapp för filplats</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>&lt;NEW&gt;</source>
        <translation>&lt;NY&gt;</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 måste anges.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Confirmation main adress</source>
        <translation>E-postadress för bekräftelse</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Exporttyp</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Skrivarnamn</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappnamn</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>FTP-inställning</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Användar-id</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Filtyp</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marknadsföring</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Ledning</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation>Digital export</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Digital Report Setup - [%1]</source>
        <translation>Inställning av digital rapport - [%1]</translation>
    </message>
    <message>
        <source>Please enter a valid mail address<byte value="xd"/>
 - or remove mail address</source>
        <translation>Ange en giltig e-postadress<byte value="xd"/>
 - eller ta bort e-postadressen</translation>
    </message>
    <message>
        <source>Not possible to use File type Text when Export type is Print</source>
        <translation>Filtypen Text kan inte användas när exporttypen är Skriv ut</translation>
    </message>
    <message>
        <source>No hotels selected</source>
        <translation>Inga hotell valda</translation>
    </message>
    <message>
        <source>No access for user %1 to report: %2.</source>
        <translation>Användare %1 har inte åtkomst till rapporten: %2.</translation>
    </message>
    <message>
        <source>No access for user %1 to hotel: %2</source>
        <translation>Användare %1 har inte åtkomst till hotellet: %2</translation>
    </message>
    <message>
        <source>Not possible to use XML File type for selected Base on report</source>
        <translation>Filtypen XML kan inte användas för den valda rapporten</translation>
    </message>
    <message>
        <source>Not possible to use XLS Data File type for selected Base on report</source>
        <translation>Filtypen XLS-data kan inte användas för den valda rapporten</translation>
    </message>
    <message>
        <source>Not possible to print report for  XLS Data File type</source>
        <translation>Rapporten kan inte skrivas ut med filtypen XLS-data</translation>
    </message>
    <message>
        <source>Schedule can not be deleted. It is used for %1.</source>
        <translation>Schemat kan inte tas bort. Det används för %1.</translation>
    </message>
    <message>
        <source>FTP setting can not be deleted. It is used for %1.</source>
        <translation>FTP-inställningen kan inte tas bort. Den används för %1.</translation>
    </message>
</context>
<context>
    <name>TMailMX</name>
    <message>
        <source>Could not send GDPR mail based on reservation /, the external exception was:</source>
        <translation>Kunde inte skicka GDPR-mejl utifrån bokning /, det externa felet var:</translation>
    </message>
    <message>
        <source>Error calling TCustomerFX.GetCustomerNumberFromHotelNumber. Is there a connection to the database at all?</source>
        <translation>Fel vid anrop av TCustomerFX.GetCustomerNumberFromHotelNumber. Finns det över huvud taget någon anslutning till databasen?</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is anonymized</source>
        <translation>Kunde inte skicka GDPR-mejl till kundnummer %1, som är anonymiserad</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is locked by another Orvanta user</source>
        <translation>Kunde inte skicka GDPR-mejl till kundnummer %1, som är låst av en annan Orvanta-användare</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is not a guest or a contact persons</source>
        <translation>Kunde inte skicka GDPR-mejl till kundnummer %1, som inte är gäst eller kontaktperson</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who does not have a mail address in Orvanta</source>
        <translation>Kunde inte skicka GDPR-mejl till kundnummer %1, som inte har någon e-postadress i Orvanta</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1 due to Orvanta problems on language definitions or hotel settings</source>
        <translation>Kunde inte skicka GDPR-mejl till kundnummer %1 på grund av problem i Orvanta med språkinställningar eller hotellinställningar</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, could not create external Guid</source>
        <translation>Kunde inte skicka GDPR-mejl till kundnummer %1, kunde inte skapa extern Guid</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, unspecified mail error</source>
        <translation>Kunde inte skicka GDPR-mejl till kundnummer %1, ospecificerat e-postfel</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, the external exception was:</source>
        <translation>Kunde inte skicka GDPR-mejl till kundnummer %1, det externa felet var:</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2 due to Orvanta problems on language definitions or hotel settings</source>
        <translation>Kunde inte skicka GDPR-mejl utifrån bokning %1/%2 på grund av problem i Orvanta med språkinställningar eller hotellinställningar</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2, could not create external Guid</source>
        <translation>Kunde inte skicka GDPR-mejl utifrån bokning %1/%2, kunde inte skapa extern Guid</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2 unspecified mail error</source>
        <translation>Kunde inte skicka GDPR-mejl utifrån bokning %1/%2, ospecificerat e-postfel</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2, the external exception was:</source>
        <translation>Kunde inte skicka GDPR-mejl utifrån bokning %1/%2, det externa felet var:</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerOTADialog</name>
    <message>
        <source>OTA Requestor</source>
        <translation>OTA-beställare</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Testa anslutning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Orvanta setings</source>
        <translation>Orvanta-inställningar</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Update real time</source>
        <translation>Uppdatera i realtid</translation>
    </message>
    <message>
        <source>Dalvor</source>
        <translation>Dalvor</translation>
    </message>
    <message>
        <source>Zavu Vizidiv</source>
        <translation>Zavu Vizidiv</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Gemensam</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Båda</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Rumstyp</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Allotment</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Allow overbooking</source>
        <translation>Tillåt överbokning</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Prioriterad</translation>
    </message>
    <message>
        <source>This field can only be changed by the development department.</source>
        <translation>Detta fält kan bara ändras av utvecklingsavdelningen.</translation>
    </message>
    <message>
        <source>Hotel code</source>
        <translation>Hotellkod</translation>
    </message>
    <message>
        <source>Requestor</source>
        <translation>Beställare</translation>
    </message>
    <message>
        <source>Posting URL</source>
        <translation>Postnings-URL</translation>
    </message>
    <message>
        <source>OrvantaDirect URL</source>
        <translation>OrvantaDirect-URL</translation>
    </message>
    <message>
        <source>Alt.Res.No postfix</source>
        <translation>Alt. res.nr-suffix</translation>
    </message>
    <message>
        <source>OTA Functionality</source>
        <translation>OTA-funktionalitet</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Provision</translation>
    </message>
    <message>
        <source>Availability type</source>
        <translation>Tillgänglighetstyp</translation>
    </message>
    <message>
        <source>OTA Settings</source>
        <translation>OTA-inställningar</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnamn</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>From system ID</source>
        <translation>Från system-ID</translation>
    </message>
    <message>
        <source>To system ID</source>
        <translation>Till system-ID</translation>
    </message>
    <message>
        <source>HTNG Header</source>
        <translation>HTNG-huvud</translation>
    </message>
    <message>
        <source>Target name space</source>
        <translation>Målnamnrymd</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Att.</translation>
    </message>
    <message>
        <source>Default prod. room / day</source>
        <translation>Standardprod. rum / dag</translation>
    </message>
    <message>
        <source>Default %1</source>
        <translation>Standard %1</translation>
    </message>
    <message>
        <source>Default roomtype</source>
        <translation>Standardrumstyp</translation>
    </message>
    <message>
        <source>Room type differential</source>
        <translation>Rumstypsdifferential</translation>
    </message>
    <message>
        <source>Default Extra</source>
        <translation>Standardextra</translation>
    </message>
    <message>
        <source>Days to send</source>
        <translation>Dagar att skicka</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Number of adult prices</source>
        <translation>Antal vuxenpriser</translation>
    </message>
    <message>
        <source>Number of child1 prices</source>
        <translation>Antal barn1-priser</translation>
    </message>
    <message>
        <source>Number of child2 prices</source>
        <translation>Antal barn2-priser</translation>
    </message>
    <message>
        <source>Rate element per Pax</source>
        <translation>Priselement per person</translation>
    </message>
    <message>
        <source>Child rate relative to Adult price</source>
        <translation>Barnpris i förhållande till vuxenpris</translation>
    </message>
    <message>
        <source>Adult and Child element Synchronous</source>
        <translation>Vuxen- och barnelement synkrona</translation>
    </message>
    <message>
        <source>Adult price to send</source>
        <translation>Vuxenpris att skicka</translation>
    </message>
    <message>
        <source>Rate amount as Rate plan</source>
        <translation>Prisbelopp som prisplan</translation>
    </message>
    <message>
        <source>Include related rateplans</source>
        <translation>Ta med relaterade prisplaner</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Allokerad</translation>
    </message>
    <message>
        <source>Overbooking</source>
        <translation>Överbokning</translation>
    </message>
    <message>
        <source>Centralized</source>
        <translation>Centraliserad</translation>
    </message>
    <message>
        <source>Inventory per type</source>
        <translation>Lager per typ</translation>
    </message>
    <message>
        <source>Use SetSingleRate when avail rooms is less than</source>
        <translation>Använd SetSingleRate när lediga rum är färre än</translation>
    </message>
    <message>
        <source>Send availability per room type</source>
        <translation>Skicka tillgänglighet per rumstyp</translation>
    </message>
    <message>
        <source>Always send HotelInvCountNotif</source>
        <translation>Skicka alltid HotelInvCountNotif</translation>
    </message>
    <message>
        <source>Outbound send Overbooking allotment</source>
        <translation>Skicka överbokningsallotment utgående</translation>
    </message>
    <message>
        <source>Incl. Halls</source>
        <translation>Inkl. salar</translation>
    </message>
    <message>
        <source>Days before arrival</source>
        <translation>Dagar före ankomst</translation>
    </message>
    <message>
        <source>HotelBookingRule</source>
        <translation>HotelBookingRule</translation>
    </message>
    <message>
        <source>HotelInvAdjust</source>
        <translation>HotelInvAdjust</translation>
    </message>
    <message>
        <source>HotelGetMsg</source>
        <translation>HotelGetMsg</translation>
    </message>
    <message>
        <source>Allow sync messages</source>
        <translation>Tillåt synkroniseringsmeddelanden</translation>
    </message>
    <message>
        <source>ProfileModify (Newsletter+Cust. Sync)</source>
        <translation>ProfileModify (nyhetsbrev+kundsynk.)</translation>
    </message>
    <message>
        <source>ProfileCreate (Cust. Sync)</source>
        <translation>ProfileCreate (kundsynk.)</translation>
    </message>
    <message>
        <source>ProfileRead (Cust. search)</source>
        <translation>ProfileRead (kundsökning)</translation>
    </message>
    <message>
        <source>PurchaseItem (Folio content)</source>
        <translation>PurchaseItem (folioinnehåll)</translation>
    </message>
    <message>
        <source>HotelStatsNotif (Revenue)</source>
        <translation>HotelStatsNotif (omsättning)</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Bokningar</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Priser</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sändning</translation>
    </message>
    <message>
        <source>The service did not answer the ping</source>
        <translation>Tjänsten svarade inte på ping</translation>
    </message>
    <message>
        <source>The connection is OK.
Host: %1
User name: %2
Hotel code: %3</source>
        <translation>Anslutningen fungerar.
Värd: %1
Användarnamn: %2
Hotellkod: %3</translation>
    </message>
    <message>
        <source>The connection failed: %1
Host: %2
User name: %3
Hotel code: %4</source>
        <translation>Anslutningen misslyckades: %1
Värd: %2
Användarnamn: %3
Hotellkod: %4</translation>
    </message>
    <message>
        <source>Room Type Mapping</source>
        <translation>Rumstypsmappning</translation>
    </message>
    <message>
        <source>Room Mapping</source>
        <translation>Rumsmappning</translation>
    </message>
    <message>
        <source>Product Mapping</source>
        <translation>Produktmappning</translation>
    </message>
    <message>
        <source>Country Mapping</source>
        <translation>Landsmappning</translation>
    </message>
    <message>
        <source>Split Bill Mapping</source>
        <translation>Delnotamappning</translation>
    </message>
    <message>
        <source>Segment Mapping</source>
        <translation>Segmentmappning</translation>
    </message>
    <message>
        <source>POS Mapping</source>
        <translation>Försäljningsställemappning</translation>
    </message>
    <message>
        <source>Cancellation Code Mapping</source>
        <translation>Avbokningskodsmappning</translation>
    </message>
    <message>
        <source>Booking Channel</source>
        <translation>Bokningskanal</translation>
    </message>
    <message>
        <source>Currency mapping</source>
        <translation>Valutamappning</translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation>Gästtyp</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkort</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Nyhetsbrev</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Betalningstyp</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Korttyp</translation>
    </message>
    <message>
        <source>Hall type</source>
        <translation>Salstyp</translation>
    </message>
    <message>
        <source>Booking status</source>
        <translation>Bokningsstatus</translation>
    </message>
    <message>
        <source>Table type</source>
        <translation>Bordstyp</translation>
    </message>
    <message>
        <source>Planday</source>
        <translation>Planday</translation>
    </message>
    <message>
        <source>HotelResNotif</source>
        <translation>HotelResNotif</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>ReBook</source>
        <translation>Omboka</translation>
    </message>
    <message>
        <source>Reinstate</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>NoShow</source>
        <translation>Utebliven</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>CheckIn</source>
        <translation>Incheckning</translation>
    </message>
    <message>
        <source>CheckOut</source>
        <translation>Utcheckning</translation>
    </message>
    <message>
        <source>CheckOut Folio</source>
        <translation>Utcheckning av folio</translation>
    </message>
    <message>
        <source>Pre Checkin</source>
        <translation>Förincheckning</translation>
    </message>
    <message>
        <source>Modify inhouse</source>
        <translation>Ändra inskriven</translation>
    </message>
    <message>
        <source>Out Room</source>
        <translation>Ut ur rum</translation>
    </message>
    <message>
        <source>HotelRateAmountNotif</source>
        <translation>HotelRateAmountNotif</translation>
    </message>
    <message>
        <source>Orvanta changes</source>
        <translation>Orvanta-ändringar</translation>
    </message>
    <message>
        <source>Rev. man. changes</source>
        <translation>Intäktsstyrningsändringar</translation>
    </message>
    <message>
        <source>HotelInvCountNotif</source>
        <translation>HotelInvCountNotif</translation>
    </message>
    <message>
        <source>Multiple rate levels</source>
        <translation>Flera prisnivåer</translation>
    </message>
    <message>
        <source>One rate level</source>
        <translation>En prisnivå</translation>
    </message>
    <message>
        <source>HotelAvailNotif</source>
        <translation>HotelAvailNotif</translation>
    </message>
    <message>
        <source>Summer house portal</source>
        <translation>Sommarstugeportal</translation>
    </message>
    <message>
        <source>Accommodation</source>
        <translation>Boende</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Tillgänglighet</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Anläggning</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Tjänst</translation>
    </message>
    <message>
        <source>Send data per day</source>
        <translation>Skicka data per dag</translation>
    </message>
    <message>
        <source>Orvanta Executer</source>
        <translation>Orvanta Executer</translation>
    </message>
    <message>
        <source>Send check out SMS</source>
        <translation>Skicka utcheckning-SMS</translation>
    </message>
    <message>
        <source>Inbound payment</source>
        <translation>Inkommande betalning</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>Payment inhouse</source>
        <translation>Betalning inhouse</translation>
    </message>
    <message>
        <source>Bonus system</source>
        <translation>Bonussystem</translation>
    </message>
    <message>
        <source>Point Ratio</source>
        <translation>Poängförhållande</translation>
    </message>
    <message>
        <source>No negative amount</source>
        <translation>Inget negativt belopp</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Hämta</translation>
    </message>
    <message>
        <source>Ping of the direct service: %1</source>
        <translation>Ping av direkttjänsten: %1</translation>
    </message>
    <message>
        <source>Connection of the OTA library %1: %2</source>
        <translation>Anslutning av OTA-biblioteket %1: %2</translation>
    </message>
    <message>
        <source>The channel service is reached over https only: %1</source>
        <translation>Kanaltjänsten kan bara nås över https: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TOTATypeMappingForm</name>
    <message>
        <source>Allow rate update</source>
        <translation>Tillåt prisuppdatering</translation>
    </message>
    <message>
        <source>AltResNoPostfix</source>
        <translation>Alt. res.nr-suffix</translation>
    </message>
    <message>
        <source>Pre payment</source>
        <translation>Förskottsbetalning</translation>
    </message>
    <message>
        <source>Use Email</source>
        <translation>Använd e-post</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Splitbill</source>
        <translation>Delnota</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Leverantör</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalning</translation>
    </message>
    <message>
        <source>House type</source>
        <translation>Hustyp</translation>
    </message>
    <message>
        <source>LOS</source>
        <translation>Vistelselängd</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>SlotId</source>
        <translation>Slot-ID</translation>
    </message>
    <message>
        <source>Account No.</source>
        <translation>Kontonr</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Type mapping</source>
        <translation>Typmappning</translation>
    </message>
    <message>
        <source> Type mapping</source>
        <translation> Typmappning</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Res. Status</source>
        <translation>Bokn.status</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Rumsnummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Deposite</source>
        <translation>Deposition</translation>
    </message>
    <message>
        <source>PetFee</source>
        <translation>Djuravgift</translation>
    </message>
    <message>
        <source>TouristTax</source>
        <translation>Turistskatt</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Förbrukning</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Försäkring</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Städning</translation>
    </message>
    <message>
        <source>Calculate_Booking</source>
        <translation>Per bokning</translation>
    </message>
    <message>
        <source>Calculate_Day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source>Calculate_Week</source>
        <translation>Per vecka</translation>
    </message>
    <message>
        <source>Calculate_Person</source>
        <translation>Per person</translation>
    </message>
    <message>
        <source>Calculate_Pet</source>
        <translation>Per djur</translation>
    </message>
    <message>
        <source>Calculate_DayPerson</source>
        <translation>Per dag och person</translation>
    </message>
    <message>
        <source>Calculate_WeekPerson</source>
        <translation>Per vecka och person</translation>
    </message>
    <message>
        <source>Calculate_DayPet</source>
        <translation>Per dag och djur</translation>
    </message>
    <message>
        <source>Calculate_WeekPet</source>
        <translation>Per vecka och djur</translation>
    </message>
    <message>
        <source>Calculate_Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Selection_Unit</source>
        <translation>Vald per enhet</translation>
    </message>
    <message>
        <source>Selection_Set</source>
        <translation>Vald per set</translation>
    </message>
    <message>
        <source>Measured_M3</source>
        <translation>Uppmätt i m³</translation>
    </message>
    <message>
        <source>Measured_kWh</source>
        <translation>Uppmätt i kWh</translation>
    </message>
    <message>
        <source>Measured_Unit</source>
        <translation>Uppmätt per enhet</translation>
    </message>
    <message>
        <source>Measured_Hour</source>
        <translation>Uppmätt per timme</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Ägare</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Ospecificerad</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Hus</translation>
    </message>
    <message>
        <source>Cabin</source>
        <translation>Stuga</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Slott</translation>
    </message>
    <message>
        <source>Houseboat</source>
        <translation>Husbåt</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Lägenhet</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Gård</translation>
    </message>
    <message>
        <source>Add room type</source>
        <translation>Lägg till rumstyp</translation>
    </message>
    <message>
        <source>Remove room type</source>
        <translation>Ta bort rumstyp</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordning</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Rumstyp</translation>
    </message>
</context>
<context>
    <name>TOnlineImageFTP</name>
    <message>
        <source>Cannot connect to Image server</source>
        <translation>Kan inte ansluta till bildservern</translation>
    </message>
    <message>
        <source>No image path defined in HotelSetup</source>
        <translation>Ingen bildsökväg har angetts i hotellinställningarna</translation>
    </message>
    <message>
        <source>Change directory failed: </source>
        <translation>Byte av mapp misslyckades: </translation>
    </message>
</context>
<context>
    <name>vendrix::TVeradineSystem</name>
    <message>
        <source>File '%1' was not found!

No charging will be done.</source>
        <translation>Filen '%1' hittades inte!

Ingen debitering görs.</translation>
    </message>
    <message>
        <source>The reading &quot;%1&quot; of room %2 on line %3 cannot be read. No charging will be done.</source>
        <translation>Avläsningen &quot;%1&quot; för rum %2 på rad %3 kan inte läsas. Ingen debitering görs.</translation>
    </message>
    <message>
        <source>(Previous: %1. Current: %2. %3 enheder á %4)</source>
        <translation>(Föregående: %1. Nuvarande: %2. %3 enheter á %4)</translation>
    </message>
</context>
<context>
    <name>vendrix::THeatSystem</name>
    <message>
        <source>The roomnumber could not be found!</source>
        <translation>Rumsnumret hittades inte!</translation>
    </message>
    <message>
        <source>A roomnumber could not be located in shared dataset!</source>
        <translation>Ett rumsnummer hittades inte i den delade datamängden!</translation>
    </message>
    <message>
        <source>Heat ware is not specified!</source>
        <translation>Ingen värmeartikel är angiven!</translation>
    </message>
    <message>
        <source>File '%1' was not found!

No charging will be done.</source>
        <translation>Filen '%1' hittades inte!

Ingen debitering görs.</translation>
    </message>
    <message>
        <source>A roomnumber was not specified!</source>
        <translation>Inget rumsnummer är angivet!</translation>
    </message>
    <message>
        <source>Heat consumption could not be charged!</source>
        <translation>Värmeförbrukningen kunde inte debiteras!</translation>
    </message>
</context>
<context>
    <name>vendrix::TFlexControlMX</name>
    <message>
        <source>Failed to find consumption DLL.</source>
        <translation>Förbrukningsbiblioteket hittades inte.</translation>
    </message>
    <message>
        <source>Failed to get consumption info from FlexControl.</source>
        <translation>Förbrukningsuppgifterna kunde inte hämtas från FlexControl.</translation>
    </message>
    <message>
        <source>No electricity ware defined for this department. Can not charge electricity.</source>
        <translation>Ingen elartikel är definierad för denna avdelning. El kan inte debiteras.</translation>
    </message>
    <message>
        <source>No water ware defined for this department. Can not charge water.</source>
        <translation>Ingen vattenartikel är definierad för denna avdelning. Vatten kan inte debiteras.</translation>
    </message>
    <message>
        <source>%1 (%2 - %3 %4)</source>
        <translation>%1 (%2 - %3 %4)</translation>
    </message>
</context>
<context>
    <name>vendrix::TSMSTemplateDialog</name>
    <message>
        <source>SMS Templates</source>
        <translation>SMS-mallar</translation>
    </message>
    <message>
        <source>Send a Text message to the multiple guests</source>
        <translation>Skicka ett SMS till flera gäster</translation>
    </message>
    <message>
        <source>Please use one of the template(s) below or make your own. You can use the tags to refer to information stored in Orvanta.</source>
        <translation>Använd en av mallarna nedan eller gör en egen. Du kan använda taggar för att hänvisa till uppgifter som finns i Orvanta.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Key system</source>
        <translation>Nyckelsystem</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Mallar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Taggar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>View only active</source>
        <translation>Visa bara aktiva</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Infoga</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Spara/stäng</translation>
    </message>
    <message>
        <source>Save any changes to the templates and close this dialog.</source>
        <translation>Spara ändringarna i mallarna och stäng detta fönster.</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>S&amp;para</translation>
    </message>
    <message>
        <source>Save any changes to the templates without exiting this dialog.</source>
        <translation>Spara ändringarna i mallarna utan att stänga detta fönster.</translation>
    </message>
    <message>
        <source>&amp;Send Text Message</source>
        <translation>&amp;Skicka SMS</translation>
    </message>
    <message>
        <source>Sends the choosen template text to the selected guest(s).</source>
        <translation>Skickar den valda mallens text till de valda gästerna.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Discard any changes and close this dialog.</source>
        <translation>Förkasta ändringarna och stäng detta fönster.</translation>
    </message>
    <message>
        <source>This is where you type the text to send to the guests.</source>
        <translation>Här skriver du texten som ska skickas till gästerna.</translation>
    </message>
    <message>
        <source>Double click on a tag, use the Add button or drag&apos;n drop the tag to where you want it in the text.</source>
        <translation>Dubbelklicka på en tagg, använd knappen Lägg till eller dra taggen dit du vill ha den i texten.</translation>
    </message>
    <message>
        <source>&lt; &amp;Add</source>
        <translation>&lt; &amp;Lägg till</translation>
    </message>
    <message>
        <source>Add a tag to where the cursor is located.</source>
        <translation>Lägg till en tagg där markören står.</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutoPatternFrm</name>
    <message>
        <source>Marketing</source>
        <translation>Marknadsföring</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Ledning</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation>Digital export</translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation>Digitala rapporter</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Preview as PDF</source>
        <translation>Förhandsvisa som PDF</translation>
    </message>
    <message>
        <source>Custom Period</source>
        <translation>Valfri period</translation>
    </message>
    <message>
        <source>Select dates in calender</source>
        <translation>Välj datum i kalendern</translation>
    </message>
    <message>
        <source>Report name</source>
        <translation>Rapportnamn</translation>
    </message>
    <message>
        <source>Based on report</source>
        <translation>Baserad på rapport</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Användar-id</translation>
    </message>
    <message>
        <source>Allow overwrite</source>
        <translation>Tillåt överskrivning</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Exporttyp</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Filtyp</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Date type</source>
        <translation>Datumtyp</translation>
    </message>
    <message>
        <source>Export name</source>
        <translation>Exportnamn</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Hotels</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Digital Report?</source>
        <translation>Är du säker på att du vill ta bort den digitala rapporten?</translation>
    </message>
    <message>
        <source>Generating Digital reports ...</source>
        <translation>Skapar digitala rapporter ...</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Rapport: %1</translation>
    </message>
    <message>
        <source>Report %1 manually generated</source>
        <translation>Rapport %1 skapad manuellt</translation>
    </message>
    <message>
        <source>Error generate the following Reports: %1</source>
        <translation>Fel vid skapande av följande rapporter: %1</translation>
    </message>
    <message>
        <source>Report(s) sucessfully generated</source>
        <translation>Rapport(er) skapade</translation>
    </message>
    <message>
        <source>No Digital reports is selected.<byte value="xd"/>
Please select the reports you want to generate by mark in column Run</source>
        <translation>Inga digitala rapporter är valda.<byte value="xd"/>
Välj de rapporter du vill skapa genom att markera dem i kolumnen Kör</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Arbetslista</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormPowerMeter</name>
    <message>
        <source>Power meter charger</source>
        <translation>Elmätardebitering</translation>
    </message>
    <message>
        <source> Arrival</source>
        <translation> Ankomst</translation>
    </message>
    <message>
        <source>Power status on arrival</source>
        <translation>Elmätarställning vid ankomst</translation>
    </message>
    <message>
        <source> Departure</source>
        <translation> Avresa</translation>
    </message>
    <message>
        <source>Power status on departure</source>
        <translation>Elmätarställning vid avresa</translation>
    </message>
    <message>
        <source> Result </source>
        <translation> Resultat </translation>
    </message>
    <message>
        <source>Calculated result amount</source>
        <translation>Beräknat belopp</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Debitera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source> Room </source>
        <translation> Rum </translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardMX</name>
    <message>
        <source>Append cards to reservations</source>
        <translation>Lägg till kort på reservationer</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected reservation below.</source>
        <translation>Dra ett kort i läsaren för att lägga till det på den valda reservationen nedan.</translation>
    </message>
    <message>
        <source>Locate cards on reservations</source>
        <translation>Hitta kort på reservationer</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to locate which reservation it belongs to.</source>
        <translation>Dra ett kort i läsaren för att hitta reservationen det tillhör.</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>Referensnummer</translation>
    </message>
    <message>
        <source>Guest number</source>
        <translation>Gästnummer</translation>
    </message>
    <message>
        <source>Append cards to folios</source>
        <translation>Lägg till kort på folier</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected folio below.</source>
        <translation>Dra ett kort i läsaren för att lägga till det på den valda folien nedan.</translation>
    </message>
    <message>
        <source>Locate cards on folios</source>
        <translation>Hitta kort på folier</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to locate which folio it belongs to.</source>
        <translation>Dra ett kort i läsaren för att hitta folien det tillhör.</translation>
    </message>
    <message>
        <source>Folio number</source>
        <translation>Folienummer</translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardCustomForm</name>
    <message>
        <source>Header</source>
        <translation>Rubrik</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardManagerForm</name>
    <message>
        <source>Swipe Card Manager</source>
        <translation>Korthantering</translation>
    </message>
    <message>
        <source>Reservations:</source>
        <translation>Reservationer:</translation>
    </message>
    <message>
        <source>Locate card...</source>
        <translation>Hitta kort...</translation>
    </message>
    <message>
        <source>Delete card(s)...</source>
        <translation>Ta bort kort...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name 1</source>
        <translation>Namn 1</translation>
    </message>
    <message>
        <source>Name 2</source>
        <translation>Namn 2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Anställd</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Lägg till kort</translation>
    </message>
    <message>
        <source>Add reservation...</source>
        <translation>Lägg till reservation...</translation>
    </message>
    <message>
        <source>&amp;Append</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Error reading card! Please try again.</source>
        <translation>Fel vid läsning av kort! Försök igen.</translation>
    </message>
    <message>
        <source>Cannot append card.</source>
        <translation>Kortet kan inte läggas till.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Okänt fel.</translation>
    </message>
    <message>
        <source>Card in use.</source>
        <translation>Kortet används.</translation>
    </message>
    <message>
        <source>Reuse of old cards not allowed.</source>
        <translation>Återanvändning av gamla kort är inte tillåten.</translation>
    </message>
    <message>
        <source>Unregistered card type!</source>
        <translation>Oregistrerad korttyp!</translation>
    </message>
    <message>
        <source>Card not found.</source>
        <translation>Kortet hittades inte.</translation>
    </message>
    <message>
        <source>Card not loaded but found in the database. Reload and remove card?</source>
        <translation>Kortet är inte inläst men finns i databasen. Läs in igen och ta bort kortet?</translation>
    </message>
    <message>
        <source>Unexpected error when trying to delete a card re-loaded from the database.</source>
        <translation>Oväntat fel vid borttagning av ett kort som lästs in igen från databasen.</translation>
    </message>
    <message>
        <source>Swipe the cards you want to delete. Press OK when your are done</source>
        <translation>Dra korten du vill ta bort. Tryck OK när du är klar</translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardLocateForm</name>
    <message>
        <source>Card locater</source>
        <translation>Kortsökning</translation>
    </message>
    <message>
        <source>Locate cards</source>
        <translation>Hitta kort</translation>
    </message>
    <message>
        <source>Locate a card by swiping it in the reader.</source>
        <translation>Hitta ett kort genom att dra det i läsaren.</translation>
    </message>
    <message>
        <source>Belongs to</source>
        <translation>Tillhör</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tillagda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Card not found.</source>
        <translation>Kortet hittades inte.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCardTypeSelect</name>
    <message>
        <source>Select Cardtype</source>
        <translation>Välj korttyp</translation>
    </message>
    <message>
        <source> Unknown Cardtype</source>
        <translation> Okänd korttyp</translation>
    </message>
    <message>
        <source>Multiple possible cards</source>
        <translation>Flera möjliga kort</translation>
    </message>
    <message>
        <source>Please select a card type:</source>
        <translation>Välj en korttyp:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vendrix::TNTreeCardIssueForm</name>
    <message>
        <source>Issue N-Tree Card</source>
        <translation>Utfärda N-Tree-kort</translation>
    </message>
    <message>
        <source>Swipe Card/Bracelet to Issue</source>
        <translation>Dra kort/armband som ska utfärdas</translation>
    </message>
    <message>
        <source>Folio No:</source>
        <translation>Folienr:</translation>
    </message>
    <message>
        <source>Ware:</source>
        <translation>Vara:</translation>
    </message>
    <message>
        <source>Article Id:</source>
        <translation>Artikel-id:</translation>
    </message>
    <message>
        <source>Card Id:</source>
        <translation>Kort-id:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmImageSelector</name>
    <message>
        <source>Image selector</source>
        <translation>Bildväljare</translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation>Hotell:</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>Bild-URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Alla bilder</translation>
    </message>
    <message>
        <source>Selected images</source>
        <translation>Valda bilder</translation>
    </message>
    <message>
        <source> (Max %1)</source>
        <translation> (Max %1)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Reload images</source>
        <translation>Läs in bilderna igen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Spara/St&amp;äng</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>%1 or more images could not be read</source>
        <translation>%1 eller fler bilder kunde inte läsas</translation>
    </message>
    <message>
        <source>Error in loading images:</source>
        <translation>Fel vid inläsning av bilder:</translation>
    </message>
    <message>
        <source>Loading images from webserver...</source>
        <translation>Läser in bilder från webbservern...</translation>
    </message>
    <message>
        <source>Loading images</source>
        <translation>Läser in bilder</translation>
    </message>
    <message>
        <source>Creating subfolders...</source>
        <translation>Skapar undermappar...</translation>
    </message>
    <message>
        <source>Moving images to new folder structure...</source>
        <translation>Flyttar bilder till ny mappstruktur...</translation>
    </message>
    <message>
        <source>%1 moved to %2</source>
        <translation>%1 flyttad till %2</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCardManage</name>
    <message>
        <source>Manage Cards</source>
        <translation>Hantera kort</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Alternativ </translation>
    </message>
    <message>
        <source>Multiple cards possible</source>
        <translation>Flera kort möjliga</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Fält</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Add missing types</source>
        <translation>Lägg till saknade typer</translation>
    </message>
    <message>
        <source> Card codes </source>
        <translation> Kortkoder </translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Skapa nya</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Send as text message</source>
        <translation>Skicka som SMS</translation>
    </message>
    <message>
        <source>Remove &amp;Card</source>
        <translation>Ta bort &amp;kort</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.nr</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Select the card type of the card</source>
        <translation>Välj kortets korttyp</translation>
    </message>
    <message>
        <source>Data is locked by another user! Please re-open data before adding a card.</source>
        <translation>Data är låst av en annan användare! Öppna data igen innan du lägger till ett kort.</translation>
    </message>
    <message>
        <source>Error reading card! Please try again.</source>
        <translation>Fel vid läsning av kort! Försök igen.</translation>
    </message>
    <message>
        <source>New key codes will be generated. Press OK To continue.</source>
        <translation>Nya nyckelkoder skapas. Tryck OK för att fortsätta.</translation>
    </message>
    <message>
        <source>Close and re-open this form, to reload the new types!</source>
        <translation>Stäng och öppna detta fönster igen för att läsa in de nya typerna!</translation>
    </message>
    <message>
        <source>The cards are read only: %1 works on these reservations.</source>
        <translation>Korten är skrivskyddade: %1 arbetar med dessa bokningar.</translation>
    </message>
    <message>
        <source>Guests&apos; cards</source>
        <translation>Gästernas kort</translation>
    </message>
    <message>
        <source>Card details</source>
        <translation>Kortuppgifter</translation>
    </message>
</context>
<context>
    <name>vendrix::TRogerKeyBatchFrm</name>
    <message>
        <source>Roger Key Card</source>
        <translation>Roger-nyckelkort</translation>
    </message>
    <message>
        <source>Append cards</source>
        <translation>Lägg till kort</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected reservation.</source>
        <translation>Dra ett kort i läsaren för att lägga till det på den valda bokningen.</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Rumsnummer</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Nycklar</translation>
    </message>
    <message>
        <source>Keys created</source>
        <translation>Nycklar skapade</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Error assigning card</source>
        <translation>Fel vid tilldelning av kort</translation>
    </message>
    <message>
        <source>Card assingment completed.</source>
        <translation>Tilldelningen av kort är klar.</translation>
    </message>
</context>
<context>
    <name>vendrix::TRogerKeyFrm</name>
    <message>
        <source>Roger Key Card</source>
        <translation>Roger-nyckelkort</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Key Card Code</source>
        <translation>Nyckelkortskod</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Rumsnummer</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation>Kortnr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Card not assigned to any reservation</source>
        <translation>Kortet är inte tilldelat någon bokning</translation>
    </message>
    <message>
        <source>No cards on reservation</source>
        <translation>Inga kort på bokningen</translation>
    </message>
    <message>
        <source>The Key card does not belong to the reservation that you are checking out.<byte value="xd"/>
Are you sure that you want to delete the Key Card?</source>
        <translation>Nyckelkortet hör inte till bokningen som du checkar ut.<byte value="xd"/>
Är du säker på att du vill ta bort nyckelkortet?</translation>
    </message>
    <message>
        <source>Do you want to %1 all cards on reservation?</source>
        <translation>Vill du %1 alla kort på bokningen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to %1 all cards on reservation?</source>
        <translation>Är du säker på att du vill %1 alla kort på bokningen?</translation>
    </message>
    <message>
        <source>An error ocurred duing %1</source>
        <translation>Ett fel uppstod under %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TChannelRestrictionForm</name>
    <message>
        <source>Channel restrictions</source>
        <translation>Kanalrestriktioner</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Restriktion</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Set on the chosen days</source>
        <translation>Ange på de valda dagarna</translation>
    </message>
    <message>
        <source>Choose one or more days in the grid.</source>
        <translation>Välj en eller flera dagar i rutnätet.</translation>
    </message>
    <message>
        <source>The channel offers no restriction.</source>
        <translation>Kanalen erbjuder ingen restriktion.</translation>
    </message>
    <message>
        <source>A soft close, a minimum stay and a maximum stay need a length of at least one night.</source>
        <translation>En mjuk stängning, en minsta vistelse och en längsta vistelse kräver en längd på minst en natt.</translation>
    </message>
    <message>
        <source>The restriction could not be set: %1</source>
        <translation>Restriktionen kunde inte anges: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TTicketML</name>
    <message>
        <source>Terminal not found (&apos;%1&apos;)</source>
        <translation>Terminalen hittades inte (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>Printer set up on Terminal not accessible on process Host (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;).
Install the printer on host.</source>
        <translation>Skrivaren som är inställd på terminalen är inte åtkomlig från processens värd (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;).
Installera skrivaren på värden.</translation>
    </message>
    <message>
        <source>Print ticket require Template and Printer in Terminal setup are specified (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;)</source>
        <translation>Utskrift av biljetter kräver att mall och skrivare anges i terminalinställningen (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>Ticket &quot;%1&quot; of %2 is not printed: %3</source>
        <translation>Biljetten &quot;%1&quot; den %2 skrevs inte ut: %3</translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptMX</name>
    <message>
        <source>Folio %1 holds no line that is not on a bill already.</source>
        <translation>Folio %1 har ingen rad som inte redan står på en nota.</translation>
    </message>
</context>
<context>
    <name>vendrix::TTicketForm</name>
    <message>
        <source>Ticket</source>
        <translation>Biljett</translation>
    </message>
    <message>
        <source>Ticket Print Dialog</source>
        <translation>Utskrift av biljetter</translation>
    </message>
    <message>
        <source>Log - Arrangement</source>
        <translation>Logg - arrangemang</translation>
    </message>
    <message>
        <source>Log - Print Job</source>
        <translation>Logg - utskrift</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print Tickets</source>
        <translation>Skriv ut biljetter</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avresa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mall</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>St.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>TPeppolNational</name>
    <message>
        <source>The hotel&apos;s organisation number is missing.</source>
        <translation>Hotellets organisationsnummer saknas.</translation>
    </message>
    <message>
        <source>The hotel&apos;s organisation number %1 is not valid.</source>
        <translation>Hotellets organisationsnummer %1 är inte giltigt.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN or organisation number is missing.</source>
        <translation>Kundens EAN- eller organisationsnummer saknas.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number %1 is not valid.</source>
        <translation>Kundens EAN-nummer %1 är inte giltigt.</translation>
    </message>
    <message>
        <source>The customer&apos;s organisation number %1 is not valid.</source>
        <translation>Kundens organisationsnummer %1 är inte giltigt.</translation>
    </message>
</context>
<context>
    <name>TCashBoxComponent</name>
    <message>
        <source>Not defined</source>
        <translation>Ej angiven</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Reskontra</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Kontant</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Överföring</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Dricks</translation>
    </message>
    <message>
        <source>Check-in deposit</source>
        <translation>Deposition vid incheckning</translation>
    </message>
    <message>
        <source>Wanted deposit</source>
        <translation>Begärd deposition</translation>
    </message>
    <message>
        <source>Received deposit</source>
        <translation>Mottagen deposition</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Utgifter</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Kreditor</translation>
    </message>
    <message>
        <source>Gift certificate redeemed</source>
        <translation>Presentkort inlöst</translation>
    </message>
    <message>
        <source>Gift certificate cancelled</source>
        <translation>Presentkort annullerat</translation>
    </message>
    <message>
        <source>Gift certificate issued</source>
        <translation>Presentkort utfärdat</translation>
    </message>
    <message>
        <source>Payment card</source>
        <translation>Betalkort</translation>
    </message>
    <message>
        <source>Accounts receivable</source>
        <translation>Kundfordringar</translation>
    </message>
    <message>
        <source>No credit</source>
        <translation>Ingen kredit</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
</context>
<context>
    <name>vendrix::TFileViewer</name>
    <message>
        <source>The file was saved as<byte value="xd"/>%1<byte value="xd"/>No program on this workstation can show it.</source>
        <translation>Filen sparades som<byte value="xd"/>%1<byte value="xd"/>Inget program på den här arbetsstationen kan visa den.</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateMX</name>
    <message>
        <source>The gift certificate cannot be sold: its ware has no gift certificate type.</source>
        <translation>Presentkortet kan inte säljas: dess vara har ingen presentkortstyp.</translation>
    </message>
    <message>
        <source>The gift certificate cannot be sold: the gift certificate number series is not set up.</source>
        <translation>Presentkortet kan inte säljas: nummerserien för presentkort är inte upplagd.</translation>
    </message>
</context>
<context>
    <name>GetTransactions</name>
    <message>
        <source>Transfer from folio %1</source>
        <translation>Överfört från folio %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TOTARequestorLookupEditDialog</name>
    <message>
        <source>Company name</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>vendrix::TOTARequestorLookupListDialog</name>
    <message>
        <source>Company name</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterHyperlinkDialog</name>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlänk</translation>
    </message>
    <message>
        <source>Text to show</source>
        <translation>Text som visas</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Only web, FTP and mail addresses can be linked: %1</source>
        <translation>Endast webb-, FTP- och e-postadresser kan länkas: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterFindDialog</name>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersätt med</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Matcha gemener/VERSALER</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>Endast hela ord</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Sök efter</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Sök nästa</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Ersätt alla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1 replacements were made.</source>
        <translation>%1 ersättningar gjordes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>&quot;%1&quot; hittades inte.</translation>
    </message>
</context>
</TS>
