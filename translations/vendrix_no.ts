<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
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
        <translation>Venter på skriveren %1 (%2 s)...</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>the disk is full</source>
        <translation>disken er full</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Lagre alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja til &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ei til alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Gjenopprett standardverdier</translation>
    </message>
</context>
<context>
    <name>CustomerKL</name>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Alle&gt;</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Sted</translation>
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
        <translation>Hytte/sommerhus</translation>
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
        <translation>e-postadresse</translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation>EAN-nr.</translation>
    </message>
</context>
<context>
    <name>DateTimeKL</name>
    <message>
        <source>Monday</source>
        <translation>mandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>tirsdag</translation>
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
        <translation>lørdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>søndag</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>man.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>tir.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>ons.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>tor.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>fre.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>lør.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>søn.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februar</translation>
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
        <translation>mai</translation>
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
        <translation>august</translation>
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
        <translation>desember</translation>
    </message>
    <message>
        <source>This is not a valid date<byte value="xd"/>
<byte value="xd"/>
Please enter a valid date or remove input</source>
        <translation>Dette er ikke en gyldig dato<byte value="xd"/>
<byte value="xd"/>
Skriv inn en gyldig dato eller fjern teksten</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Uke</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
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
        <translation>mai</translation>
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
        <translation>des</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Administer guest address procection</source>
        <translation>Administrer beskyttelse av gjesteadresser</translation>
    </message>
    <message>
        <source>You have insufficient rights to view protected addresses.</source>
        <translation>Du har ikke rettigheter til å se beskyttede adresser.</translation>
    </message>
</context>
<context>
    <name>ReportAutomationTL</name>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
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
        <translation>Tekst</translation>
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
        <translation>Mønster</translation>
    </message>
    <message>
        <source>Before NightAudit</source>
        <translation>Før nattrevisjon</translation>
    </message>
    <message>
        <source>After NightAudit</source>
        <translation>Etter nattrevisjon</translation>
    </message>
    <message>
        <source>Fire warning</source>
        <translation>Brannvarsel</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>Digital Report</source>
        <translation>Digital rapport</translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation>Digital eksport</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Debitor</translation>
    </message>
    <message>
        <source>Owner balance</source>
        <translation>Eiersaldo</translation>
    </message>
    <message>
        <source>Customer segment</source>
        <translation>Kundesegment</translation>
    </message>
    <message>
        <source>Price your room</source>
        <translation>Prissett rommet ditt</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Kontoer</translation>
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
        <translation>Avviste</translation>
    </message>
    <message>
        <source>Housekeeping - Rooms detail</source>
        <translation>Renhold - romdetaljer</translation>
    </message>
    <message>
        <source>Total rooms</source>
        <translation>Rom totalt</translation>
    </message>
    <message>
        <source>Arrival rooms spec</source>
        <translation>Ankomst, romspes.</translation>
    </message>
    <message>
        <source>Inhouse rooms spec</source>
        <translation>Innlosjerte, romspes.</translation>
    </message>
    <message>
        <source>Departure rooms spec</source>
        <translation>Avreise, romspes.</translation>
    </message>
    <message>
        <source>New / Changed / Cancelled</source>
        <translation>Ny / endret / kansellert</translation>
    </message>
    <message>
        <source>Arrival halls spec</source>
        <translation>Ankomst, salspes.</translation>
    </message>
    <message>
        <source>Inhouse halls spec</source>
        <translation>Pågående, salspes.</translation>
    </message>
    <message>
        <source>Departure halls spec</source>
        <translation>Avreise, salspes.</translation>
    </message>
    <message>
        <source>Departure Early Payout</source>
        <translation>Avreise, tidlig utbetaling</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Reiserute</translation>
    </message>
    <message>
        <source>Bill sum</source>
        <translation>Regningssum</translation>
    </message>
    <message>
        <source>Arr. Waregrp/Time</source>
        <translation>Ank. varegruppe/tid</translation>
    </message>
    <message>
        <source>Arr. Arr/time</source>
        <translation>Ank. ankomst/tid</translation>
    </message>
    <message>
        <source>Arr. Res/firm/time</source>
        <translation>Ank. res./firma/tid</translation>
    </message>
    <message>
        <source>Arr. Firm/day</source>
        <translation>Ank. firma/dag</translation>
    </message>
    <message>
        <source>Housekeeping - Status-Room</source>
        <translation>Renhold - status-rom</translation>
    </message>
    <message>
        <source>Housekeeping - Simple</source>
        <translation>Renhold - enkel</translation>
    </message>
    <message>
        <source>CRS Error log</source>
        <translation>CRS-feillogg</translation>
    </message>
    <message>
        <source>CRS No confirmation</source>
        <translation>CRS ingen bekreftelse</translation>
    </message>
    <message>
        <source>Housekeeping - Rooms</source>
        <translation>Renhold - rom</translation>
    </message>
    <message>
        <source>Reg. Card</source>
        <translation>Reg.-kort</translation>
    </message>
    <message>
        <source>Room Service</source>
        <translation>Romservice</translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Belegg</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Gavekort</translation>
    </message>
    <message>
        <source>Hotel Manager</source>
        <translation>Hotel Manager</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budsjett</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>Statusendring</translation>
    </message>
    <message>
        <source>Stat Pro - Turnover</source>
        <translation>Stat Pro - omsetning</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depositum</translation>
    </message>
    <message>
        <source>Todo - Groups</source>
        <translation>Gjøremål - grupper</translation>
    </message>
    <message>
        <source>Todo - Namelist</source>
        <translation>Gjøremål - navneliste</translation>
    </message>
    <message>
        <source>Todo - Shared</source>
        <translation>Gjøremål - felles</translation>
    </message>
    <message>
        <source>Todo - Private</source>
        <translation>Gjøremål - privat</translation>
    </message>
    <message>
        <source>Todo - Reservation</source>
        <translation>Gjøremål - reservasjon</translation>
    </message>
    <message>
        <source>Todo - Customer</source>
        <translation>Gjøremål - kunde</translation>
    </message>
    <message>
        <source>Todo - Schedule</source>
        <translation>Gjøremål - planlegging</translation>
    </message>
    <message>
        <source>Todo - Maintenance</source>
        <translation>Gjøremål - vedlikehold</translation>
    </message>
    <message>
        <source>Todo - All</source>
        <translation>Gjøremål - alle</translation>
    </message>
    <message>
        <source>Statistic - Stat</source>
        <translation>Statistikk - stat</translation>
    </message>
    <message>
        <source>Occupancy - Hall</source>
        <translation>Belegg - sal</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Inntekt</translation>
    </message>
    <message>
        <source>Sold rooms</source>
        <translation>Solgte rom</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Oppgjør</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsetning</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaksjoner</translation>
    </message>
    <message>
        <source>Orderbook Company</source>
        <translation>Ordrebok firma</translation>
    </message>
    <message>
        <source>Orderbook Contact</source>
        <translation>Ordrebok kontakt</translation>
    </message>
    <message>
        <source>Arrival - Table spec</source>
        <translation>Ankomst - bordspes.</translation>
    </message>
    <message>
        <source>Inhouse - Table spec</source>
        <translation>Pågående - bordspes.</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Slett notat</translation>
    </message>
    <message>
        <source>Arr. Wareplan</source>
        <translation>Ank. vareplan</translation>
    </message>
    <message>
        <source>Stock Export</source>
        <translation>Lagereksport</translation>
    </message>
    <message>
        <source>Guest Review Pro</source>
        <translation>Guest Review Pro</translation>
    </message>
    <message>
        <source>Turnover per hour</source>
        <translation>Omsetning per time</translation>
    </message>
    <message>
        <source>Turnover per Time Interval</source>
        <translation>Omsetning per tidsintervall</translation>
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
        <translation>Xelo-bestillinger</translation>
    </message>
    <message>
        <source>DK Stat. auto</source>
        <translation>DK Stat. auto</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Kundedata</translation>
    </message>
    <message>
        <source>MIS Reports</source>
        <translation>MIS-rapporter</translation>
    </message>
    <message>
        <source>Product turnover</source>
        <translation>Produktomsetning</translation>
    </message>
    <message>
        <source>Meeting manager</source>
        <translation>Møteplanlegger</translation>
    </message>
    <message>
        <source>Orderbook Sale</source>
        <translation>Ordrebok salg</translation>
    </message>
    <message>
        <source>Key figure</source>
        <translation>Nøkkeltall</translation>
    </message>
    <message>
        <source>Booking status</source>
        <translation>Bestillingsstatus</translation>
    </message>
    <message>
        <source>Occupancy percent</source>
        <translation>Beleggsprosent</translation>
    </message>
    <message>
        <source>Maintenace log</source>
        <translation>Vedlikeholdslogg</translation>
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
        <translation>Varestatistikk</translation>
    </message>
    <message>
        <source>CXL Value</source>
        <translation>Kanselleringsverdi</translation>
    </message>
    <message>
        <source>MIS Month</source>
        <translation>MIS måned</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Bestillingstid</translation>
    </message>
    <message>
        <source>Hall/Arrangement overview</source>
        <translation>Sal/arrangement-oversikt</translation>
    </message>
    <message>
        <source>Arrangement list</source>
        <translation>Arrangementsliste</translation>
    </message>
    <message>
        <source>Cleaning Assistant</source>
        <translation>Renholdsassistent</translation>
    </message>
    <message>
        <source>PaymentAuthorize</source>
        <translation>Betalingsgodkjenning</translation>
    </message>
    <message>
        <source>F&amp;B Plan</source>
        <translation>F&amp;B-plan</translation>
    </message>
    <message>
        <source>Bill Journal</source>
        <translation>Regningsjournal</translation>
    </message>
    <message>
        <source>Week plan</source>
        <translation>Ukeplan</translation>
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
        <translation>Ank./innl./avr.</translation>
    </message>
    <message>
        <source>Hall availability</source>
        <translation>Ledige saler</translation>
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
        <translation>Ankomst - gruppe</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>I morgen</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Denne uken</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Forrige uke</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Neste uke</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denne måneden</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Forrige måned</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Neste måned</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>I fjor</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Neste år</translation>
    </message>
    <message>
        <source>This quater</source>
        <translation>Dette kvartalet</translation>
    </message>
    <message>
        <source>Last quater</source>
        <translation>Forrige kvartal</translation>
    </message>
    <message>
        <source>Next quater</source>
        <translation>Neste kvartal</translation>
    </message>
    <message>
        <source>Previous 2 days</source>
        <translation>Forrige 2 dager</translation>
    </message>
    <message>
        <source>Previous 3 days</source>
        <translation>Forrige 3 dager</translation>
    </message>
    <message>
        <source>Previous 4 days</source>
        <translation>Forrige 4 dager</translation>
    </message>
    <message>
        <source>Previous 5 days</source>
        <translation>Forrige 5 dager</translation>
    </message>
    <message>
        <source>Previous 6 days</source>
        <translation>Forrige 6 dager</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>Forrige 7 dager</translation>
    </message>
    <message>
        <source>Previous 30 days</source>
        <translation>Forrige 30 dager</translation>
    </message>
    <message>
        <source>Previous 40 days</source>
        <translation>Forrige 40 dager</translation>
    </message>
    <message>
        <source>Previous 90 days</source>
        <translation>Forrige 90 dager</translation>
    </message>
    <message>
        <source>Previous 180 days</source>
        <translation>Forrige 180 dager</translation>
    </message>
    <message>
        <source>Previous 365 days</source>
        <translation>Forrige 365 dager</translation>
    </message>
    <message>
        <source>Previous 730 days</source>
        <translation>Forrige 730 dager</translation>
    </message>
    <message>
        <source>Next 2 days</source>
        <translation>Neste 2 dager</translation>
    </message>
    <message>
        <source>Next 3 days</source>
        <translation>Neste 3 dager</translation>
    </message>
    <message>
        <source>Next 4 days</source>
        <translation>Neste 4 dager</translation>
    </message>
    <message>
        <source>Next 5 days</source>
        <translation>Neste 5 dager</translation>
    </message>
    <message>
        <source>Next 6 days</source>
        <translation>Neste 6 dager</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Neste 7 dager</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>Neste 30 dager</translation>
    </message>
    <message>
        <source>Next 40 days</source>
        <translation>Neste 40 dager</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>Neste 90 dager</translation>
    </message>
    <message>
        <source>Next 180 days</source>
        <translation>Neste 180 dager</translation>
    </message>
    <message>
        <source>Next 365 days</source>
        <translation>Neste 365 dager</translation>
    </message>
    <message>
        <source>Next 730 days</source>
        <translation>Neste 730 dager</translation>
    </message>
    <message>
        <source>Previous 60 days</source>
        <translation>Forrige 60 dager</translation>
    </message>
    <message>
        <source>Next 60 days</source>
        <translation>Neste 60 dager</translation>
    </message>
    <message>
        <source>Previous 8 days</source>
        <translation>Forrige 8 dager</translation>
    </message>
    <message>
        <source>Next 8 days</source>
        <translation>Neste 8 dager</translation>
    </message>
    <message>
        <source>Previous 14 days</source>
        <translation>Forrige 14 dager</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>Neste 14 dager</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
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
        <translation>Versjon 3</translation>
    </message>
    <message>
        <source>Lumivert hotel systems</source>
        <translation>Lumivert hotellsystemer</translation>
    </message>
    <message>
        <source>This installation serves:</source>
        <translation>Denne installasjonen betjener:</translation>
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
        <translation>Bruker:</translation>
    </message>
    <message>
        <source>&quot;A guest remembers the welcome
longer than the room.&quot;</source>
        <translation>&quot;En gjest husker velkomsten
lenger enn rommet.&quot;</translation>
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
        <translation>suitens kasse</translation>
    </message>
    <message>
        <source>Made by the people of Lumivert</source>
        <translation>Laget av folkene i Lumivert</translation>
    </message>
    <message>
        <source>for hotels, their guests</source>
        <translation>for hoteller, gjestene deres</translation>
    </message>
    <message>
        <source>and everyone at the counter</source>
        <translation>og alle ved disken</translation>
    </message>
    <message>
        <source>Thank you for working with us</source>
        <translation>Takk for at du jobber med oss</translation>
    </message>
    <message>
        <source>&quot;A guest remembers the welcome</source>
        <translation>&quot;En gjest husker velkomsten</translation>
    </message>
    <message>
        <source>longer than the room.&quot;</source>
        <translation>lenger enn rommet.&quot;</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
</context>
<context>
    <name>TAccountKL</name>
    <message>
        <source>Notdefined</source>
        <translation>Ikke definert</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>MVA</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Debitor</source>
        <translation>Debitor</translation>
    </message>
    <message>
        <source>PackDeb</source>
        <translation>PakkeDeb</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Due deposit</source>
        <translation>Forfalt depositum</translation>
    </message>
    <message>
        <source>Wanted deposit</source>
        <translation>Ønsket depositum</translation>
    </message>
    <message>
        <source>Forfait, Revenue</source>
        <translation>Forfait, inntekt</translation>
    </message>
    <message>
        <source>Forfait, Rebooked</source>
        <translation>Forfait, ombooket</translation>
    </message>
    <message>
        <source>Acc. Receivable</source>
        <translation>Kundefordringer</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balanse</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Overnatting</translation>
    </message>
</context>
<context>
    <name>vendrix::TBigWareWindow</name>
    <message>
        <source>Wares</source>
        <translation>Varer</translation>
    </message>
    <message>
        <source>Not Supported: Only RowCount supported.</source>
        <translation>Støttes ikke: bare RowCount støttes.</translation>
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
        <translation>KOPI</translation>
    </message>
    <message>
        <source>Org. no. %1</source>
        <translation>Org.nr. %1</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Kvittering nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Cash register</source>
        <translation>Kasseapparat</translation>
    </message>
    <message>
        <source>Cash id</source>
        <translation>Kasse-id</translation>
    </message>
    <message>
        <source>Control code</source>
        <translation>Kontrollkode</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>VAT %1 % of %2</source>
        <translation>MVA %1 % av %2</translation>
    </message>
    <message>
        <source>Giro</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Bill %1</source>
        <translation>Kvittering %1</translation>
    </message>
    <message>
        <source>%1 could not be written as a file: %2</source>
        <translation>%1 kunne ikke skrives som en fil: %2</translation>
    </message>
    <message>
        <source>Mail could not be sent. Try again using Reprint.</source>
        <translation>E-posten kunne ikke sendes. Prøv igjen med Skriv ut på nytt.</translation>
    </message>
    <message>
        <source>Template %1 not found on property %2</source>
        <translation>Malen %1 ble ikke funnet på eiendommen %2</translation>
    </message>
    <message>
        <source>Template or relation to property for the output kind is missing</source>
        <translation>Malen eller dens tilknytning til eiendommen mangler for utskriftstypen</translation>
    </message>
    <message>
        <source>No printers were found.</source>
        <translation>Fant ingen skrivere.</translation>
    </message>
    <message>
        <source>Document could not be printed.</source>
        <translation>Dokumentet kunne ikke skrives ut.</translation>
    </message>
    <message>
        <source>Cash given</source>
        <translation>Mottatt kontant</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Vekslepenger</translation>
    </message>
    <message>
        <source>at %1 per 100 %2</source>
        <translation>til %1 per 100 %2</translation>
    </message>
    <message>
        <source>The payment terminal did not print the bill.</source>
        <translation>Betalingsterminalen skrev ikke ut regningen.</translation>
    </message>
    <message>
        <source>Pre-bill</source>
        <translation>Proforma</translation>
    </message>
    <message>
        <source>This is not a bill</source>
        <translation>Dette er ikke en kvittering</translation>
    </message>
    <message>
        <source>Gift Certificate Bill %1</source>
        <translation>Gavekortkvittering %1</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Gavekort</translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation>Gavekortnr.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Utløpsdato</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Kjede</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
</context>
<context>
    <name>TReceiptCX</name>
    <message>
        <source>None records found! (More info in filelog)</source>
        <translation>Ingen poster funnet! (Mer informasjon i loggfilen)</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Presented %1 number is %2.</source>
        <translation>Vist %1 har nummer %2.</translation>
    </message>
    <message>
        <source>
Press Cancel to end the loop or OK to continue...</source>
        <translation>
Trykk Avbryt for å avslutte eller OK for å fortsette...</translation>
    </message>
    <message>
        <source>Current cash Bill number %1, copy and reprint not allowed.
By Fiscal low only one copy is allowed to be printed once. Reprint is not allowed.</source>
        <translation>Kontantregning nummer %1: kopi og ny utskrift er ikke tillatt.
Etter kassaloven kan bare én kopi skrives ut én gang. Ny utskrift er ikke tillatt.</translation>
    </message>
    <message>
        <source>Current Gift Token Number %1.</source>
        <translation>Gjeldende gavekortnummer %1.</translation>
    </message>
    <message>
        <source>No e-invoice can be written for the e-invoice country %1.</source>
        <translation>Det kan ikke skrives en e-faktura for e-fakturalandet %1.</translation>
    </message>
    <message>
        <source>[No selected items]</source>
        <translation>[Ingen valgte elementer]</translation>
    </message>
    <message>
        <source>Skipped(%1): Invalid or no access rights to item.</source>
        <translation>Hoppet over(%1): Ugyldig element eller ingen tilgang til det.</translation>
    </message>
    <message>
        <source>Succes (%1): %2 done.</source>
        <translation>Utført (%1): %2 ferdig.</translation>
    </message>
    <message>
        <source>Skipped (%1): Unable to write %2.</source>
        <translation>Hoppet over (%1): %2 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>FCU was not ready, now recovered, you can retry action right away.
%1</source>
        <translation>Kontrollenheten var ikke klar, men er nå gjenopprettet; du kan prøve handlingen igjen med en gang.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready. Check the wired connections and restart the FCU. Retry.
%1</source>
        <translation>Kontrollenheten er ikke klar. Kontroller kablene og start kontrollenheten på nytt. Prøv igjen.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready, please call support and report the problem.
%1</source>
        <translation>Kontrollenheten er ikke klar. Ring support og meld fra om problemet.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready.
%1</source>
        <translation>Kontrollenheten er ikke klar.
%1</translation>
    </message>
    <message>
        <source>(Change User or Restart Vendrix to reactivate Fiscal system)</source>
        <translation>(Bytt bruker eller start Vendrix på nytt for å aktivere det fiskale systemet igjen)</translation>
    </message>
    <message>
        <source>Yes - Try to recover;
No - Deactivate the Fiscal System.</source>
        <translation>Ja - Prøv å gjenopprette;
Nei - Deaktiver det fiskale systemet.</translation>
    </message>
</context>
<context>
    <name>TeInvoice</name>
    <message>
        <source>The attachment %1 cannot be read.</source>
        <translation>Vedlegget %1 kan ikke leses.</translation>
    </message>
    <message>
        <source>The e-invoice file %1 cannot be written.</source>
        <translation>E-fakturafilen %1 kan ikke skrives.</translation>
    </message>
    <message>
        <source>The e-invoice&apos;s total %1 does not match the bill&apos;s total %2.</source>
        <translation>E-fakturaens totalbeløp %1 stemmer ikke med regningens totalbeløp %2.</translation>
    </message>
</context>
<context>
    <name>TEInvoice2DK</name>
    <message>
        <source>The hotel&apos;s CVR number must have 8 digits.</source>
        <translation>Hotellets CVR-nummer må ha 8 sifre.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number %1 is not valid.</source>
        <translation>Kundens EAN-nummer %1 er ikke gyldig.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number is missing.</source>
        <translation>Kundens EAN-nummer mangler.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCalendarPanel</name>
    <message>
        <source>Toggle double calendar</source>
        <translation>Veksle dobbel kalender</translation>
    </message>
    <message>
        <source>Back one year</source>
        <translation>Ett år tilbake</translation>
    </message>
    <message>
        <source>Back one month</source>
        <translation>En måned tilbake</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Gå til i dag</translation>
    </message>
    <message>
        <source>Forward one month</source>
        <translation>En måned fram</translation>
    </message>
    <message>
        <source>Enter period</source>
        <translation>Angi periode</translation>
    </message>
    <message>
        <source>Forward one year</source>
        <translation>Ett år fram</translation>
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
        <translation>Fra:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Legg til notat</translation>
    </message>
    <message>
        <source>Number of Todo&apos;s today / Number of todo&apos;s until today</source>
        <translation>Antall gjøremål i dag / antall gjøremål til og med i dag</translation>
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
        <translation>Den nødvendige System-kassen finnes ikke. Kontakt systemadministratoren.</translation>
    </message>
    <message>
        <source>Login Cashbox have to be Active, Register Marking valid and on same property as receipt belongs to!
(Deleted=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4; CB.HotelId=%5; Receipt.HotelId=%6).</source>
        <translation>Innloggingskassen må være aktiv, ha gyldig kassemerking og tilhøre samme eiendom som kvitteringen!
(Deleted=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4; CB.HotelId=%5; Receipt.HotelId=%6).</translation>
    </message>
    <message>
        <source>Fiscal payment is not related to an Cashbox. Relation required!!! (CashPayment=%1).
Payment related to Login CashBox (Name=%2; Id=%3)</source>
        <translation>Den fiskale betalingen er ikke knyttet til en kasse. Tilknytning kreves! (CashPayment=%1).
Betalingen er knyttet til innloggingskassen (Name=%2; Id=%3)</translation>
    </message>
    <message>
        <source>Fiscal payment cashbox registered to different property Organisation Numbers (Name=%1; id=%2; OrgNo=%3) than receipt property (Name=%4; id=%5; OrgNo=%6)</source>
        <translation>Kassen til den fiskale betalingen er registrert på en eiendom med annet organisasjonsnummer (Name=%1; id=%2; OrgNo=%3) enn kvitteringens eiendom (Name=%4; id=%5; OrgNo=%6)</translation>
    </message>
    <message>
        <source>Fiscal payment related Cashbox invalid. RegisterMarking required! (CashPaymentId=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4).
Invalid Cashbox replaced with Login CashBox (Name=%5; Id=%6)</source>
        <translation>Kassen til den fiskale betalingen er ugyldig. Kassemerking kreves! (CashPaymentId=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4).
Den ugyldige kassen er erstattet med innloggingskassen (Name=%5; Id=%6)</translation>
    </message>
</context>
<context>
    <name>vendrix::TCashDrawer</name>
    <message>
        <source>Cashbox ConnectString is empty!</source>
        <translation>Kassens tilkoblingsstreng er tom!</translation>
    </message>
    <message>
        <source>CashDrawerService ConnectString is empty!</source>
        <translation>Kasseskufftjenestens tilkoblingsstreng er tom!</translation>
    </message>
</context>
<context>
    <name>TCashDrawerService</name>
    <message>
        <source>TCashDrawerService.Execute: Timeout on command %1 &gt; %2 sek</source>
        <translation>Kasseskuffen svarte ikke på %1 innen %2 sek.</translation>
    </message>
    <message>
        <source>Service Socket: %1</source>
        <translation>Forbindelse til kasseskufftjenesten: %1</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Opptatt</translation>
    </message>
    <message>
        <source>Socket Send failed, please retry</source>
        <translation>Sending mislyktes, prøv igjen</translation>
    </message>
    <message>
        <source>Service Connection timeout (%1:%2)</source>
        <translation>Tidsavbrudd ved tilkobling til tjenesten (%1:%2)</translation>
    </message>
</context>
<context>
    <name>vendrix::TChangeProjectForm</name>
    <message>
        <source>Change project</source>
        <translation>Bytt prosjekt</translation>
    </message>
    <message>
        <source> Active</source>
        <translation> Aktive</translation>
    </message>
    <message>
        <source> All</source>
        <translation> Alle</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Search in column:</source>
        <translation>Søk i kolonne:</translation>
    </message>
    <message>
        <source>Assign folio</source>
        <translation>Tildel folio</translation>
    </message>
    <message>
        <source>Assign application</source>
        <translation>Tildel program</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flere</translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckedComboBox</name>
    <message>
        <source>Select &amp;all</source>
        <translation>Velg &amp;alle</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>&amp;Fjern alle valg</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ingen&gt;</translation>
    </message>
    <message>
        <source>There is no room for Selected</source>
        <translation>Det er ikke plass til Valgte</translation>
    </message>
</context>
<context>
    <name>TCreditCardMX</name>
    <message>
        <source>Attention! Credit Card Interface NOT running!</source>
        <translation>Obs! Kredittkortgrensesnittet kjører IKKE!</translation>
    </message>
    <message>
        <source>Credit card terminal not reachable. Connection on PC undefined, incorrect or not permited on network.</source>
        <translation>Kredittkortterminalen kan ikke nås. Tilkoblingen på PC-en er udefinert, feil eller ikke tillatt på nettverket.</translation>
    </message>
    <message>
        <source>Credit Card Interface Running...</source>
        <translation>Kredittkortgrensesnittet kjører...</translation>
    </message>
    <message>
        <source>The binding of payments &apos;%1&apos; to an creditcard type is not defined.<byte value="xd"/><byte value="xd"/>The Credit Card Interface can not be used before the bindings are defined in Management module.</source>
        <translation>Koblingen av betalingene &apos;%1&apos; til en kredittkorttype er ikke definert.<byte value="xd"/><byte value="xd"/>Kredittkortgrensesnittet kan ikke brukes før koblingene er definert i administrasjonsmodulen.</translation>
    </message>
    <message>
        <source>Tips not related to this department.</source>
        <translation>Driks er ikke knyttet til denne avdelingen.</translation>
    </message>
    <message>
        <source>Error: Credit Card Interfaces auto deactivated (Cause: Dll files are missing)!</source>
        <translation>Feil: Kredittkortgrensesnitt er automatisk deaktivert (årsak: DLL-filer mangler)!</translation>
    </message>
    <message>
        <source>Credit Card Interface</source>
        <translation>Kredittkortgrensesnitt</translation>
    </message>
    <message>
        <source>The card system reports that the transaction is no longer open. Has it been manually closed or cancelled?<byte value="xd"/><byte value="xd"/>DANGER! Pressing Yes will Close the transaction in Vendrix and<byte value="xd"/>        Cancel all not closed transactions on the reservation in credit card system.</source>
        <translation>Kortsystemet melder at transaksjonen ikke lenger er åpen. Er den lukket eller kansellert manuelt?<byte value="xd"/><byte value="xd"/>FARE! Trykker du Ja, lukkes transaksjonen i Vendrix og<byte value="xd"/>        alle ikke-lukkede transaksjoner på reservasjonen kanselleres i kredittkortsystemet.</translation>
    </message>
    <message>
        <source>The terminal may have charged the card; check the terminal before you charge again</source>
        <translation>Terminalen kan ha belastet kortet; sjekk terminalen før du belaster på nytt</translation>
    </message>
    <message>
        <source>The terminal did not tell whether it charged the card of the last payment here.<byte value="xd"/><byte value="xd"/>Have you checked on the terminal that the card was not charged? Charge it now?</source>
        <translation>Terminalen sa ikke om den belastet kortet ved den siste betalingen her.<byte value="xd"/><byte value="xd"/>Har du sjekket på terminalen at kortet ikke ble belastet? Belaste det nå?</translation>
    </message>
</context>
<context>
    <name>TCustomerMX</name>
    <message>
        <source>Could not remove link<byte value="xd"/>
Another user is working on %1</source>
        <translation>Koblingen kunne ikke fjernes<byte value="xd"/>
En annen bruker arbeider med %1</translation>
    </message>
</context>
<context>
    <name>TDbProcess</name>
    <message>
        <source>The folio is locked by another user.</source>
        <translation>Folioen er låst av en annen bruker.</translation>
    </message>
    <message>
        <source>The folio is read only. Transaction operations are not allowed before the lock is removed.</source>
        <translation>Folioen er skrivebeskyttet. Transaksjoner er ikke tillatt før låsen er fjernet.</translation>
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
        <translation>Databasen %1 gjør bokstaver små etter innstillingen %2, annerledes enn Vendrix sammenligner tekst (den gjør &quot;%3&quot; til &quot;%4&quot;), så søk ville gå glipp av rader. Opprett databasen med LC_CTYPE &apos;C.UTF-8&apos; (det gjør vendrix --create-database) og flytt dataene inn i den med pg_dump og pg_restore.</translation>
    </message>
</context>
<context>
    <name>vendrix::TDepartmentListForm</name>
    <message>
        <source> Department list</source>
        <translation> Avdelingsliste</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Fjern alle valg</translation>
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
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation> ble slettet med totalt %s berørte rader. Tidsbruk </translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
</context>
<context>
    <name>vendrix::TDlgOpen</name>
    <message>
        <source>Open ...</source>
        <translation>Åpne ...</translation>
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
        <translation> Rom</translation>
    </message>
</context>
<context>
    <name>TErrorLogViewCX</name>
    <message>
        <source>Received yesterday: %1   Received today: </source>
        <translation>Mottatt i går: %1   Mottatt i dag: </translation>
    </message>
    <message>
        <source>    Last message: </source>
        <translation>    Siste melding: </translation>
    </message>
    <message>
        <source>No matching text found. Try to do your search from the top.</source>
        <translation>Fant ingen samsvarende tekst. Prøv å søke fra toppen.</translation>
    </message>
    <message>
        <source>Mail to support needs a mail server with authentication and the support address in the settings.</source>
        <translation>E-post til support krever en e-postserver med autentisering og supportadressen i innstillingene.</translation>
    </message>
    <message>
        <source>Send the picture of the screen with the report? It may show guests&apos; data.</source>
        <translation>Sende bildet av skjermen med rapporten? Det kan vise gjesters data.</translation>
    </message>
    <message>
        <source>You have no access to delete error reports.</source>
        <translation>Du har ikke tilgang til å slette feilrapporter.</translation>
    </message>
    <message>
        <source>Delete the %1 selected error reports?</source>
        <translation>Slette de %1 valgte feilrapportene?</translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <source>The mail program could not be started: %1</source>
        <translation>E-postprogrammet kunne ikke startes: %1</translation>
    </message>
    <message>
        <source>The mail program ended with error %1</source>
        <translation>E-postprogrammet avsluttet med feil %1</translation>
    </message>
    <message>
        <source>The mail server did not take the mail</source>
        <translation>E-postserveren tok ikke imot e-posten</translation>
    </message>
    <message>
        <source>Exchange Web Services: not available on this platform</source>
        <translation>Exchange Web Services: ikke tilgjengelig på denne plattformen</translation>
    </message>
    <message>
        <source>Error sending mail. The attachment %1 does not exist.</source>
        <translation>Feil ved sending av e-post. Vedlegget %1 finnes ikke.</translation>
    </message>
    <message>
        <source>Both To and From address must be filled in</source>
        <translation>Både mottaker- og avsenderadresse må fylles ut</translation>
    </message>
    <message>
        <source>To address is </source>
        <translation>Mottakeradressen er </translation>
    </message>
    <message>
        <source>From address is: </source>
        <translation>Avsenderadressen er: </translation>
    </message>
    <message>
        <source>Error when sending e-mail:</source>
        <translation>Feil ved sending av e-post:</translation>
    </message>
    <message>
        <source>Mails cannot be sent: the mail route %1 is not known</source>
        <translation>E-post kan ikke sendes: e-postveien %1 er ukjent</translation>
    </message>
</context>
<context>
    <name>TOrvantaEmailerCL</name>
    <message>
        <source>Beginning transmission</source>
        <translation>Starter overføring</translation>
    </message>
    <message>
        <source>Resolving host name</source>
        <translation>Slår opp vertsnavn</translation>
    </message>
    <message>
        <source>Connecting to Sever</source>
        <translation>Kobler til server</translation>
    </message>
    <message>
        <source>Connection successfull</source>
        <translation>Tilkobling vellykket</translation>
    </message>
    <message>
        <source>Disconnecting from Server</source>
        <translation>Kobler fra server</translation>
    </message>
    <message>
        <source>Disconnection successfull</source>
        <translation>Frakobling vellykket</translation>
    </message>
    <message>
        <source>Transfering message</source>
        <translation>Overfører melding</translation>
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
        <translation>FTP avbrutt</translation>
    </message>
    <message>
        <source>Ending transmission</source>
        <translation>Avslutter overføring</translation>
    </message>
    <message>
        <source>No mail server is set up.</source>
        <translation>Ingen e-postserver er satt opp.</translation>
    </message>
    <message>
        <source>The mail has no recipient.</source>
        <translation>E-posten har ingen mottaker.</translation>
    </message>
    <message>
        <source>The mail server&apos;s login has no user name in the settings.</source>
        <translation>Innloggingen til e-postserveren har ikke noe brukernavn i innstillingene.</translation>
    </message>
    <message>
        <source>An attachment of the mail could not be read.</source>
        <translation>Et vedlegg til e-posten kunne ikke leses.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>E-postserveren kunne ikke nås.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>E-postserveren svarte ikke i tide.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost.</source>
        <translation>Forbindelsen til e-postserveren ble brutt.</translation>
    </message>
    <message>
        <source>The mail server offers no encrypted connection, so nothing was sent to it.</source>
        <translation>E-postserveren tilbyr ingen kryptert forbindelse, så ingenting ble sendt til den.</translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be made: its certificate is not trusted or it refused the connection.</source>
        <translation>Den krypterte forbindelsen til e-postserveren kunne ikke opprettes: sertifikatet er ikke klarert, eller serveren avviste forbindelsen.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>E-postserveren avviste innloggingen.</translation>
    </message>
    <message>
        <source>The mail server refused the sender %1.</source>
        <translation>E-postserveren avviste avsenderen %1.</translation>
    </message>
    <message>
        <source>The mail server refused the recipient %1.</source>
        <translation>E-postserveren avviste mottakeren %1.</translation>
    </message>
    <message>
        <source>The mail server did not take the mail.</source>
        <translation>E-postserveren tok ikke imot e-posten.</translation>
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
        <translation>Rom</translation>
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
        <translation>Vare</translation>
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
        <translation>Det er ikke satt opp noe bildearkiv</translation>
    </message>
    <message>
        <source>The picture store&apos;s password is not stored enciphered</source>
        <translation>Bildearkivets passord er ikke lagret kryptert</translation>
    </message>
</context>
<context>
    <name>TFcuDLL</name>
    <message>
        <source>The fiscal control unit cannot be used. Check that its library is available and that the unit is available on the network.</source>
        <translation>Den fiskale kontrollenheten kan ikke brukes. Kontroller at biblioteket er tilgjengelig og at enheten er tilgjengelig på nettverket.</translation>
    </message>
    <message>
        <source>The fiscal control unit has not yet answered an earlier call. Contact support.</source>
        <translation>Den fiskale kontrollenheten har ennå ikke svart på et tidligere kall. Kontakt support.</translation>
    </message>
    <message>
        <source>The receipt is not registered: the fiscal control unit is not active.</source>
        <translation>Kvitteringen er ikke registrert: kontrollenheten er ikke aktiv.</translation>
    </message>
    <message>
        <source>The fiscal control unit did not answer within %1 seconds.</source>
        <translation>Den fiskale kontrollenheten svarte ikke innen %1 sekunder.</translation>
    </message>
</context>
<context>
    <name>TFcuHostLibrary</name>
    <message>
        <source>The helper program of the fiscal control unit %1 cannot be started: %2</source>
        <translation>Hjelpeprogrammet %1 for den fiskale kontrollenheten kan ikke startes: %2</translation>
    </message>
    <message>
        <source>The fiscal control unit's library %1 could not be loaded: %2</source>
        <translation>Biblioteket %1 for den fiskale kontrollenheten kunne ikke lastes: %2</translation>
    </message>
    <message>
        <source>The fiscal control unit's library did not answer within %1 seconds and was stopped; the registration is refused.</source>
        <translation>Biblioteket for den fiskale kontrollenheten svarte ikke innen %1 sekunder og ble stoppet; registreringen avvises.</translation>
    </message>
    <message>
        <source>The fiscal control unit's library gave an answer that cannot be read; the registration is refused.</source>
        <translation>Biblioteket for den fiskale kontrollenheten ga et svar som ikke kan leses; registreringen avvises.</translation>
    </message>
    <message>
        <source>The fiscal control unit's library ended unexpectedly; the registration is refused.</source>
        <translation>Biblioteket for den fiskale kontrollenheten stoppet uventet; registreringen avvises.</translation>
    </message>
</context>
<context>
    <name>TFcuSharedLibrary</name>
    <message>
        <source>The fiscal unit library %1 is refused: %2</source>
        <translation>Biblioteket %1 for den fiskale enheten avvises: %2</translation>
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
        <translation>Referanse: %1</translation>
    </message>
</context>
<context>
    <name>TFolioMX</name>
    <message>
        <source>(Limited access)</source>
        <translation>(Begrenset tilgang)</translation>
    </message>
    <message>
        <source>(Read only)</source>
        <translation>(Skrivebeskyttet)</translation>
    </message>
    <message>
        <source>(Recovered)</source>
        <translation>(Gjenopprettet)</translation>
    </message>
    <message>
        <source>Invoice (Folio : %1)</source>
        <translation>Faktura (Folio : %1)</translation>
    </message>
    <message>
        <source>Invoice (Folio: %1  Bill: %2)</source>
        <translation>Faktura (Folio: %1  Regning: %2)</translation>
    </message>
    <message>
        <source>Ref : %1/%2</source>
        <translation>Ref : %1/%2</translation>
    </message>
    <message>
        <source>Room : %1</source>
        <translation>Rom : %1</translation>
    </message>
    <message>
        <source>Sales (Folio : %1)</source>
        <translation>Salg (Folio : %1)</translation>
    </message>
    <message>
        <source>Table: %1; %2; %3 (Tbl/Chair-Type/Name;Ref;Folio)</source>
        <translation>Bord: %1; %2; %3 (Bord/Stol-Type/Navn;Ref;Folio)</translation>
    </message>
    <message>
        <source>to folio</source>
        <translation>til folio</translation>
    </message>
    <message>
        <source>A gift certificate is sold as one piece a line.</source>
        <translation>Et gavekort selges som ett stykk per linje.</translation>
    </message>
</context>
<context>
    <name>TFolioXX</name>
    <message>
        <source>Function have not performed. Unknown reason.</source>
        <translation>Funksjonen er ikke utført. Ukjent årsak.</translation>
    </message>
    <message>
        <source>Type a companyform (CF).</source>
        <translation>Angi en selskapsform (CF).</translation>
    </message>
    <message>
        <source>The Hotel and Customer EAN Number must contain %s numeric characters.</source>
        <translation>Hotellets og kundens EAN-nummer må inneholde %s sifre.</translation>
    </message>
    <message>
        <source>The Hotel and Customer EAN Number must contain from %d to %d numeric characters. If Customer EAN invalid Org No is used, which is also empty now</source>
        <translation>Hotellets og kundens EAN-nummer må inneholde fra %d til %d sifre. Er kundens EAN ugyldig, brukes organisasjonsnummeret, som også er tomt nå</translation>
    </message>
    <message>
        <source>The Email is empty</source>
        <translation>E-postadressen er tom</translation>
    </message>
    <message>
        <source>Customer (Address) update not allowed by already written bill.<byte value="xd"/>Cancel bill to update address info.</source>
        <translation>Kunden (adressen) kan ikke oppdateres fordi regningen allerede er skrevet.<byte value="xd"/>Annuller regningen for å oppdatere adressen.</translation>
    </message>
    <message>
        <source>Type a lastname.</source>
        <translation>Angi et etternavn.</translation>
    </message>
    <message>
        <source>Payment on Customer.Address definition is missing.</source>
        <translation>Betaling på kundens adresse er ikke definert.</translation>
    </message>
    <message>
        <source>The customer does not exist.</source>
        <translation>Kunden finnes ikke.</translation>
    </message>
    <message>
        <source>The receipt containing credit card transactions can not be cancelled.</source>
        <translation>Regningen med betalingskorttransaksjoner kan ikke annulleres.</translation>
    </message>
    <message>
        <source>The receipt can only be cancelled at the same day as printed.</source>
        <translation>Regningen kan bare annulleres samme dag som den ble skrevet ut.</translation>
    </message>
    <message>
        <source>Related Invoice found. Action not allowed.</source>
        <translation>Tilknyttet faktura funnet. Handlingen er ikke tillatt.</translation>
    </message>
    <message>
        <source>Missing &quot;Bank Creditor number&quot; (Hotelsetup/Basic/Name &amp; Address) needed for creation of &quot;ledger invoice identifikation (FI)&quot; number!<byte value="xd"/>Please contact your administrator within normal working hours.</source>
        <translation>Mangler "kreditornummer i banken" (Hotelloppsett/Basis/Navn og adresse), som trengs for "faktura-identifikasjon (FI)"!<byte value="xd"/>Kontakt administratoren i vanlig arbeidstid.</translation>
    </message>
    <message>
        <source>Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)</source>
        <translation>Balanse- og mva-kontoer totalt = %f avviker fra resultatkontoer totalt = %f (Folio=%d, Regning=%d)</translation>
    </message>
    <message>
        <source>Action not possible while receipt write is ongoing. Proceed by: Wait to finish, Approve or Cancel receipt. Reopen Folio. Restart Vendrix</source>
        <translation>Handlingen er ikke mulig mens regningen skrives. Fortsett ved å: vente, godkjenne eller annullere regningen. Åpne folioen igjen. Starte Vendrix på nytt</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Gjeldende bruker har begrensede rettigheter til den valgte funksjonen</translation>
    </message>
    <message>
        <source>Debit card not allowed. Only credit posts possible</source>
        <translation>Debetkort er ikke tillatt. Bare kreditposteringer er mulig</translation>
    </message>
    <message>
        <source>Unable to complete. Reason: there are still some charged open credit card transactions.<byte value="xd"/>Cancel or print of the bill on this reference needed before you can proceed.</source>
        <translation>Kan ikke fullføres. Årsak: det finnes fortsatt åpne, belastede korttransaksjoner.<byte value="xd"/>Annuller eller skriv ut regningen på denne referansen før du kan fortsette.</translation>
    </message>
    <message>
        <source>No Card to Cancel!<byte value="xd"/>(No transactions or all transactions are closed)</source>
        <translation>Ingen kort å annullere!<byte value="xd"/>(Ingen transaksjoner, eller alle transaksjoner er lukket)</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Det finnes fortsatt åpne korttransaksjoner.<byte value="xd"/>Salgsfolioen kan ikke lukkes før alle kort er annullert eller oppgjort!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Kan ikke opprette folio. Mulig årsak: reservasjonen (adressen) er låst!</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Det er ikke tillatt å opprette en ny faktura på den valgte kundetypen!</translation>
    </message>
    <message>
        <source>FCU not ready/attached. Fiscal payment require FCU to be available/present.</source>
        <translation>Kontrollenheten er ikke klar/tilkoblet. Fiskal betaling krever at kontrollenheten er tilgjengelig.</translation>
    </message>
    <message>
        <source>The fiscal printer is locked by another user.</source>
        <translation>Den fiskale skriveren er låst av en annen bruker.</translation>
    </message>
    <message>
        <source>The fiscal printer is locked on terminal &apos;%s&apos; by program &apos;%s&apos;.<byte value="xd"/><byte value="xd"/>(spid %s; hpid %s)<byte value="xd"/>The printer is not avialible at the moment, please try later again.</source>
        <translation>Den fiskale skriveren er låst på terminal '%s' av programmet '%s'.<byte value="xd"/><byte value="xd"/>(spid %s; hpid %s)<byte value="xd"/>Skriveren er ikke tilgjengelig nå, prøv igjen senere.</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Avbryt for å fullføre den fiskale betalingen ved å balansere folioen og skrive regningen.<byte value="xd"/>Fortsetter du å lukke, fjernes den ufullstendige fiskale betalingen og alle etterfølgende transaksjoner.</translation>
    </message>
    <message>
        <source>Creating Fiscal Printer document aborted. Maximum of 40 lines of ware transactions exceeded.</source>
        <translation>Oppretting av dokument til fiskal skriver avbrutt. Maksimalt 40 varelinjer er overskredet.</translation>
    </message>
    <message>
        <source>Cash Drawer is Open or Unavailable. Please close or connect Drawer and retry your last action.</source>
        <translation>Kasseskuffen er åpen eller utilgjengelig. Lukk eller koble til skuffen og prøv siste handling på nytt.</translation>
    </message>
    <message>
        <source>Fiscal printer allows one copy only and it is already registrated printed.</source>
        <translation>Den fiskale skriveren tillater bare én kopi, og den er allerede registrert som utskrevet.</translation>
    </message>
    <message>
        <source>Reprint on receipts containing fiscal payments not allowed</source>
        <translation>Ny utskrift av regninger med fiskale betalinger er ikke tillatt</translation>
    </message>
    <message>
        <source>New Transactions on closed folios not possible.</source>
        <translation>Nye transaksjoner på lukkede folioer er ikke mulig.</translation>
    </message>
    <message>
        <source>Action not allowed while folio is read only</source>
        <translation>Handlingen er ikke tillatt mens folioen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Systemet er satt opp til ikke å tillate den valgte kundetypen.</translation>
    </message>
    <message>
        <source>Not allowed during separate bookeeping and folio instance hotel differs from login hotel.</source>
        <translation>Ikke tillatt ved separat bokføring når folioens hotell er et annet enn innloggingshotellet.</translation>
    </message>
    <message>
        <source>The user is required to login to perform the action.</source>
        <translation>Brukeren må logge inn for å utføre handlingen.</translation>
    </message>
    <message>
        <source>Kitchen printer required.</source>
        <translation>Kjøkkenskriver påkrevd.</translation>
    </message>
    <message>
        <source>Kitchen printer handler is undefined.</source>
        <translation>Kjøkkenskriverens håndtering er ikke definert.</translation>
    </message>
    <message>
        <source>The source folio/reservation belongs to hotel &apos;%s&apos;.<byte value="xd"/>The destination folio/reservation belongs to hotel &apos;%s&apos;.<byte value="xd"/>You are logged on hotel &apos;%s&apos;.<byte value="xd"/><byte value="xd"/>Please log on the folio/reservation hotel to perform the action.<byte value="xd"/>(Move between hotels is not allowed if bookkeeping per hotel is enabled)<byte value="xd"/>(Soft yellow background color indicate that the area is read only).</source>
        <translation>Kildefolioen/-reservasjonen tilhører hotellet '%s'.<byte value="xd"/>Målfolioen/-reservasjonen tilhører hotellet '%s'.<byte value="xd"/>Du er logget inn på hotellet '%s'.<byte value="xd"/><byte value="xd"/>Logg inn på folioens/reservasjonens hotell for å utføre handlingen.<byte value="xd"/>(Flytting mellom hoteller er ikke tillatt når det bokføres per hotell)<byte value="xd"/>(En lys gul bakgrunn viser at området er skrivebeskyttet).</translation>
    </message>
    <message>
        <source>Moving Ledger or Voucher transactions to a non Customer related folio is not allowed.<byte value="xd"/>The operation is aborted</source>
        <translation>Det er ikke tillatt å flytte reskontro- eller voucherposteringer til en folio uten kunde.<byte value="xd"/>Handlingen er avbrutt</translation>
    </message>
    <message>
        <source>This is a dayroom. No charging has been done.<byte value="xd"/>Do you wish to do this now?</source>
        <translation>Dette er et dagrom. Det er ikke belastet noe.<byte value="xd"/>Vil du gjøre det nå?</translation>
    </message>
    <message>
        <source>Payment not granted</source>
        <translation>Betaling ikke godkjent</translation>
    </message>
    <message>
        <source>Cause CreditCardFee ware in Fees Waregroup is missing the creditcard fee will not be posted.<byte value="xd"/>Please setup the Fees waregroup in management or remove the fee amount from creditcard to remove this warning.</source>
        <translation>Siden varen for kortgebyr mangler i varegruppen Gebyrer, posteres ikke kortgebyret.<byte value="xd"/>Sett opp varegruppen Gebyrer i administrasjonen, eller fjern gebyret fra kortet for å fjerne denne advarselen.</translation>
    </message>
    <message>
        <source>Payment by credit card type not found. Credit card client auto deactivated by the system.</source>
        <translation>Betaling med korttypen ble ikke funnet. Systemet har automatisk deaktivert kortklienten.</translation>
    </message>
    <message>
        <source>Debit credit card is restricted!<byte value="xd"/>(optional rule in HotelSetup)</source>
        <translation>Debetkort er begrenset!<byte value="xd"/>(valgfri regel i hotelloppsettet)</translation>
    </message>
    <message>
        <source>Unable to Charge Credit Card.</source>
        <translation>Kan ikke belaste kortet.</translation>
    </message>
    <message>
        <source>Unable to Checkout Card.</source>
        <translation>Kan ikke gjøre opp kortet.</translation>
    </message>
    <message>
        <source>Credit limit reached.</source>
        <translation>Kredittgrensen er nådd.</translation>
    </message>
    <message>
        <source>Payment denied by setup</source>
        <translation>Betaling avvist av oppsettet</translation>
    </message>
    <message>
        <source>Folio balance is greater than used payment.</source>
        <translation>Folioens saldo er større enn betalingen som ble brukt.</translation>
    </message>
    <message>
        <source>Payment not allowed caused by &quot;Force customer on Invoice option&quot;</source>
        <translation>Betaling ikke tillatt på grunn av "Tving kunde på faktura"</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Sted</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>Old ledger balance discovered. To proceed, remove ledger payments made before today.</source>
        <translation>Gammel reskontrosaldo funnet. Fjern reskontrobetalinger fra før i dag for å fortsette.</translation>
    </message>
    <message>
        <source>Ledger payment required.</source>
        <translation>Reskontrobetaling påkrevd.</translation>
    </message>
    <message>
        <source>Payment not allowed caused by &quot;Force Customer.DebtorAccount option&quot;</source>
        <translation>Betaling ikke tillatt på grunn av "Tving kundens reskontrokonto"</translation>
    </message>
    <message>
        <source>Action is not possible while charge payment is ongoing. Please wait on payment to finish.</source>
        <translation>Handlingen er ikke mulig mens en betaling pågår. Vent til betalingen er ferdig.</translation>
    </message>
    <message>
        <source>Deposit is not allowed on a %s reservation</source>
        <translation>Depositum er ikke tillatt på en %s reservasjon</translation>
    </message>
    <message>
        <source>A linked guest reservation could not be found.</source>
        <translation>En tilknyttet gjestereservasjon ble ikke funnet.</translation>
    </message>
    <message>
        <source>Item not found in reservation departure collection</source>
        <translation>Elementet finnes ikke blant reservasjonens avreiser</translation>
    </message>
    <message>
        <source>Subreservations need to be checked out first.</source>
        <translation>Underreservasjoner må sjekkes ut først.</translation>
    </message>
    <message>
        <source>Unable to checkout the reservation.<byte value="xd"/>Please remove the remaining table reservations (cancel table reservations if not needed).</source>
        <translation>Kan ikke sjekke ut reservasjonen.<byte value="xd"/>Fjern de gjenværende bordreservasjonene (annuller bordreservasjoner som ikke trengs).</translation>
    </message>
    <message>
        <source>Transaction accounts on folio %d are not in balance.</source>
        <translation>Transaksjonskontoene på folio %d er ikke i balanse.</translation>
    </message>
    <message>
        <source>You cannot Checkout. All folios need to be in balance.</source>
        <translation>Du kan ikke sjekke ut. Alle folioer må være i balanse.</translation>
    </message>
    <message>
        <source>EInvoice totals not in balance. Possible cause: receipt layout. Contact your System Administrator</source>
        <translation>E-fakturaens totaler er ikke i balanse. Mulig årsak: regningens layout. Kontakt systemadministratoren</translation>
    </message>
    <message>
        <source>The folio is closed and contains unprinted transactions. The folio need to be settled.<byte value="xd"/>Do you wish to print the bill now?</source>
        <translation>Folioen er lukket og inneholder transaksjoner som ikke er skrevet ut. Folioen må gjøres opp.<byte value="xd"/>Vil du skrive ut regningen nå?</translation>
    </message>
    <message>
        <source>You can not perform the action because there are still unprinted transactions on the %s.</source>
        <translation>Du kan ikke utføre handlingen fordi det fortsatt er transaksjoner som ikke er skrevet ut på %s.</translation>
    </message>
    <message>
        <source>Action cancelled because unprinted transactions are discovered.<byte value="xd"/>(Zero price transactions can by enabling a basic setting be ignored)<byte value="xd"/>(Invoice printed required on OutOfHouse, NoShow and Cancelled reservations)</source>
        <translation>Handlingen er avbrutt fordi det er funnet transaksjoner som ikke er skrevet ut.<byte value="xd"/>(Transaksjoner med nullpris kan ignoreres ved å slå på en grunninnstilling)<byte value="xd"/>(Utskrevet faktura kreves på utsjekkede, uteblitte og kansellerte reservasjoner)</translation>
    </message>
    <message>
        <source>Selection consisting of items from several views or none, is invalid.</source>
        <translation>Et utvalg med elementer fra flere visninger eller ingen er ugyldig.</translation>
    </message>
    <message>
        <source>Unable to create transaction in database</source>
        <translation>Kan ikke opprette transaksjonen i databasen</translation>
    </message>
    <message>
        <source>Unable to create transaction. Validation not passed</source>
        <translation>Kan ikke opprette transaksjonen. Valideringen ble ikke bestått</translation>
    </message>
    <message>
        <source>Consumption not charged since %s. Proceed with checkout?</source>
        <translation>Forbruk ikke belastet siden %s. Fortsette med utsjekking?</translation>
    </message>
    <message>
        <source>Recieved Deposit transaction changes require the reservation to be inhouse or outofhouse</source>
        <translation>Endringer av mottatt depositum krever at reservasjonen er innsjekket eller utsjekket</translation>
    </message>
    <message>
        <source>Attention person is required by eInvoice</source>
        <translation>E-faktura krever en kontaktperson</translation>
    </message>
    <message>
        <source>Invoice Number (identifier) is required by eInvoice</source>
        <translation>E-faktura krever et fakturanummer (identifikator)</translation>
    </message>
    <message>
        <source>Either Hotel.KID or Customer.Debitor No. are required by E-Invoice</source>
        <translation>E-faktura krever enten hotellets KID eller kundens kundenummer i reskontro</translation>
    </message>
    <message>
        <source>Hotel Bank Account is required by E-Invoice. Flag A and B in SalesChannel/Hotel is used for the purpose.</source>
        <translation>E-faktura krever hotellets bankkonto. Merke A og B i salgskanal/hotell brukes til formålet.</translation>
    </message>
    <message>
        <source>Error Global Gift Certificate</source>
        <translation>Feil i globalt gavekort</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>Kan ikke utføre den ønskede handlingen. Kontakt systemadministratoren (se loggen for detaljer)</translation>
    </message>
    <message>
        <source>Payment not accessible from current department. Login to an department with access rigts to (counter)post payment (setup in Managment.Ware.CD field).</source>
        <translation>Betalingen er ikke tilgjengelig fra gjeldende avdeling. Logg inn i en avdeling med rett til å (mot)postere betalingen (settes opp i administrasjonens vare, feltet CD).</translation>
    </message>
    <message>
        <source>Action is not possible while listed required sideorders are ongoing (%s)</source>
        <translation>Handlingen er ikke mulig mens de viste påkrevde tilleggsbestillingene pågår (%s)</translation>
    </message>
    <message>
        <source>Unable to retrieve data</source>
        <translation>Kan ikke hente data</translation>
    </message>
    <message>
        <source>FCU is not ready/attached. Cash register deactivated, following Tax authorities requirements.</source>
        <translation>Kontrollenheten er ikke klar/tilkoblet. Kassen er deaktivert etter skattemyndighetenes krav.</translation>
    </message>
    <message>
        <source>(Change User or Restart Vendrix to reactivate Fiscal system)</source>
        <translation>(Bytt bruker eller start Vendrix på nytt for å aktivere det fiskale systemet igjen)</translation>
    </message>
    <message>
        <source>Payment not granted by loyalty founds<byte value="xd"/>(Folio=%d;Card=%s;Email=%s;AmountIn=%m;ACredit=%m)<byte value="xd"/>(RCode=%d;RText=%s)<byte value="xd"/></source>
        <translation>Betaling ikke godkjent av bonusmidler<byte value="xd"/>(Folio=%d;Kort=%s;E-post=%s;Beløp=%m;Kreditt=%m)<byte value="xd"/>(RKode=%d;RTekst=%s)<byte value="xd"/></translation>
    </message>
    <message>
        <source>The fiscal printer job result is missing. The bill is considered not written(call failed: %s)</source>
        <translation>Resultatet av den fiskale skriverens jobb mangler. Regningen regnes som ikke skrevet (kallet mislyktes: %s)</translation>
    </message>
    <message>
        <source>Fiscal file name information not availible</source>
        <translation>Informasjon om det fiskale filnavnet er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>folio</source>
        <translation>folioen</translation>
    </message>
    <message>
        <source>reservation</source>
        <translation>reservasjonen</translation>
    </message>
    <message>
        <source>Recieved deposit have to be reversed (refund not supported)</source>
        <translation>Mottatt depositum må tilbakeføres (refusjon støttes ikke)</translation>
    </message>
    <message>
        <source>%s to ref. %s, %s</source>
        <translation>%s til ref. %s, %s</translation>
    </message>
    <message>
        <source>%s to room %d, %s</source>
        <translation>%s til rom %d, %s</translation>
    </message>
    <message>
        <source>Folios not paid and billed: %s</source>
        <translation>Folioer som ikke er betalt og fakturert: %s</translation>
    </message>
    <message>
        <source>The fiscal one-copy rule refuses it: a bill with a fiscal payment may be printed once more only as its one copy (Bill Copy), never reprinted.</source>
        <translation>Den fiskale regelen om én kopi avviser det: en regning med en fiskal betaling kan bare skrives ut én gang til som sin ene kopi (Regningskopi), aldri skrives ut på nytt.</translation>
    </message>
</context>
<context>
    <name>TFolioFX</name>
    <message>
        <source>Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)</source>
        <translation>Balanse- og mva-kontoer totalt = %f avviker fra resultatkontoer totalt=%f (Folio=%d, Kvittering=%d)</translation>
    </message>
</context>
<context>
    <name>TFolioKL</name>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnavn</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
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
        <translation>Åpen</translation>
    </message>
    <message>
        <source>Refer.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Gst</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Rm</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Cust.</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Postnr.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Sted</translation>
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
        <translation>Ankomstdato</translation>
    </message>
    <message>
        <source>Departure Date</source>
        <translation>Avreisedato</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Owner House No</source>
        <translation>Eierhus nr.</translation>
    </message>
    <message>
        <source>Cpr. No</source>
        <translation>Personnr.</translation>
    </message>
    <message>
        <source>Debtor No</source>
        <translation>Debitornr.</translation>
    </message>
    <message>
        <source>EAN No</source>
        <translation>EAN-nr.</translation>
    </message>
    <message>
        <source>Debtor Acc.</source>
        <translation>Debitorkonto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balanse</translation>
    </message>
    <message>
        <source>AltRes</source>
        <translation>Alt. res.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioCX</name>
    <message>
        <source>Skipped (%s): Restricted access for checkout of owner house items.</source>
        <translation>Hoppet over (%s): Begrenset tilgang til utsjekking av eierhusposter.</translation>
    </message>
    <message>
        <source>Skipped (%s): Restricted access for checkout of ordinary items.</source>
        <translation>Hoppet over (%s): Begrenset tilgang til utsjekking av vanlige poster.</translation>
    </message>
    <message>
        <source>Succes (%s): Checkout done.</source>
        <translation>Utført (%s): Utsjekking fullført.</translation>
    </message>
    <message>
        <source>Skipped (%s): </source>
        <translation>Hoppet over (%s): </translation>
    </message>
    <message>
        <source>Unable to checkout (%s).</source>
        <translation>Kan ikke sjekke ut (%s).</translation>
    </message>
    <message>
        <source>Ref. No: %s. Please note that the Namelist is not created.<byte value="xd"/>
You have to create the namelist before precharge!</source>
        <translation>Ref. nr.: %s. Merk at navnelisten ikke er opprettet.<byte value="xd"/>
Du må opprette navnelisten før forhåndsbelastning!</translation>
    </message>
    <message>
        <source>Please confirm the cancellation.</source>
        <translation>Bekreft kanselleringen.</translation>
    </message>
    <message>
        <source>You are about to Cancel Bill. How do you wish to proceed?</source>
        <translation>Du er i ferd med å kansellere regningen. Hvordan vil du fortsette?</translation>
    </message>
    <message>
        <source>Yes - Create Credit Nota with same payment mean. (Some payment means are not supported like Transfer, Deposit, GiftCertificate &amp; Fiscal payments)</source>
        <translation>Ja - Opprett kreditnota med samme betalingsmiddel. (Noen betalingsmidler støttes ikke, som overføring, depositum, gavekort og fiskale betalinger)</translation>
    </message>
    <message>
        <source>No - Creates counter posts only. User able to modify content.</source>
        <translation>Nei - Oppretter kun motposteringer. Brukeren kan endre innholdet.</translation>
    </message>
    <message>
        <source>Cancel - Cancels the action.</source>
        <translation>Avbryt - Avbryter handlingen.</translation>
    </message>
    <message>
        <source>Ignore - Cancel Today printed Bill.</source>
        <translation>Ignorer - Kanseller dagens utskrevne regning.</translation>
    </message>
    <message>
        <source>The bill was not cancelled.</source>
        <translation>Regningen ble ikke kansellert.</translation>
    </message>
    <message>
        <source>Charge is not possible. Select a room folio to charge the room expense.</source>
        <translation>Belastning er ikke mulig. Velg en romfolio for å belaste romkostnaden.</translation>
    </message>
    <message>
        <source>Access to reservation is restricted!<byte value="xd"/><byte value="xd"/>Either is reservation not yet saved or access is deliberately denied.</source>
        <translation>Tilgang til reservasjonen er begrenset!<byte value="xd"/><byte value="xd"/>Enten er reservasjonen ikke lagret ennå, eller tilgangen er bevisst nektet.</translation>
    </message>
    <message>
        <source>Access to reservation (Ref: %s) is restricted!<byte value="xd"/><byte value="xd"/>Either is reservation not yet saved or access is deliberately denied.</source>
        <translation>Tilgang til reservasjonen (Ref: %s) er begrenset!<byte value="xd"/><byte value="xd"/>Enten er reservasjonen ikke lagret ennå, eller tilgangen er bevisst nektet.</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Det er ikke tillatt å opprette en ny faktura på den valgte kundetypen!</translation>
    </message>
    <message>
        <source>Invalid reservation signature (Ref: %s)<byte value="xd"/><byte value="xd"/>No ressources (neither rooms, halls nor tables). Booking issue!</source>
        <translation>Ugyldig reservasjonssignatur (Ref: %s)<byte value="xd"/><byte value="xd"/>Ingen ressurser (verken rom, saler eller bord). Bookingproblem!</translation>
    </message>
    <message>
        <source>Orvanta have encountered a lock.</source>
        <translation>Orvanta har støtt på en lås.</translation>
    </message>
    <message>
        <source>Could not check whether another user has the folio open: the database did not answer. The folio is opened read only.</source>
        <translation>Kunne ikke kontrollere om en annen bruker har folioen åpen: databasen svarte ikke. Folioen åpnes skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Please cofirm Refund?<byte value="xd"/>Yes - Do refund using online payment module and create counter post in Orvanta<byte value="xd"/>No - Delete selected payment transaction in Orvanta only<byte value="xd"/>Cancel - cancel both parts of action.</source>
        <translation>Vennligst bekreft tilbakebetaling?<byte value="xd"/>Ja - Tilbakebetal via nettbetalingsmodulen og opprett en motpostering i Orvanta<byte value="xd"/>Nei - Slett bare den valgte betalingstransaksjonen i Orvanta<byte value="xd"/>Avbryt - avbryt begge deler av handlingen.</translation>
    </message>
    <message>
        <source>Searched receipt have been cancelled. Related folio found.<byte value="xd"/>For more information on subject, please search using the bill report.</source>
        <translation>Den søkte kvitteringen er kansellert. Tilhørende folio funnet.<byte value="xd"/>Søk i regningsrapporten for mer informasjon.</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Systemet er satt opp til ikke å tillate den valgte kundetypen.</translation>
    </message>
    <message>
        <source>To open this folio type require project defined!</source>
        <translation>For å åpne denne foliotypen må et prosjekt være angitt!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Kan ikke opprette folio. Mulig årsak: reservasjonen (adressen) er låst!</translation>
    </message>
    <message>
        <source>Unable to retrieve data</source>
        <translation>Kan ikke hente data</translation>
    </message>
    <message>
        <source>N-Tree interface message: %s (%d)</source>
        <translation>Melding fra N-Tree-grensesnittet: %s (%d)</translation>
    </message>
    <message>
        <source>TFolioCX.SellTicket N-Tree interface message:<byte value="xd"/>%s</source>
        <translation>TFolioCX.SellTicket melding fra N-Tree-grensesnittet:<byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Cancel Card %s Response: %s (%d)<byte value="xd"/></source>
        <translation>Annuller kort %s svar: %s (%d)<byte value="xd"/></translation>
    </message>
    <message>
        <source>N-Tree interface Cancel Card incomplete list: <byte value="xd"/></source>
        <translation>N-Tree-grensesnittet: kortannullering ufullstendig, liste: <byte value="xd"/></translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>The template &apos;%s&apos; for hotel &apos;%s&apos; not found.<byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Utskriften ble avbrutt.<byte value="xd"/><byte value="xd"/>Malen &apos;%s&apos; for hotell &apos;%s&apos; ble ikke funnet.<byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>The template &apos;%s&apos; or printer &apos;%s&apos; for document &apos;%s&apos; setup not found.<byte value="xd"/><byte value="xd"/>Proceed by selecting printer or <byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Oppsettet av malen &apos;%s&apos; eller skriveren &apos;%s&apos; for dokumentet &apos;%s&apos; ble ikke funnet.<byte value="xd"/><byte value="xd"/>Fortsett ved å velge en skriver eller <byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>The windows printer &apos;%s&apos; for document &apos;%s&apos; is not available.<byte value="xd"/>Printer might be not installed correctly.<byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Utskriften ble avbrutt.<byte value="xd"/><byte value="xd"/>Windows-skriveren &apos;%s&apos; for dokumentet &apos;%s&apos; er ikke tilgjengelig.<byte value="xd"/>Skriveren er kanskje ikke riktig installert.<byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; direct printing is not setup in Orvanta. Proceed by selecting printer or <byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Direkte utskrift av dokumentet &apos;%s&apos; er ikke satt opp i Orvanta. Fortsett ved å velge en skriver eller <byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Online payments are not available</source>
        <translation>Nettbetalinger er ikke tilgjengelige</translation>
    </message>
    <message>
        <source>to room</source>
        <translation>til rom</translation>
    </message>
    <message>
        <source>owner folio</source>
        <translation>eierfolio</translation>
    </message>
    <message>
        <source>to ref.</source>
        <translation>til ref.</translation>
    </message>
    <message>
        <source>Add bonuscard to the customer?</source>
        <translation>Legge bonuskortet til kunden?</translation>
    </message>
    <message>
        <source>Your requested amount %g. Available amount for refund: %g. Total refunded amount: %g.<byte value="xd"/>%s</source>
        <translation>Ønsket beløp %g. Tilgjengelig beløp for refusjon: %g. Totalt refundert beløp: %g.<byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Captured availible amount %f</source>
        <translation>Trukket tilgjengelig beløp %f</translation>
    </message>
    <message>
        <source>Capture failed<byte value="xd"/>(%s - %s)</source>
        <translation>Trekk mislyktes<byte value="xd"/>(%s - %s)</translation>
    </message>
    <message>
        <source>Use global gift certificate system?</source>
        <translation>Bruke globalt gavekortsystem?</translation>
    </message>
    <message>
        <source>Not enough bonus points on customer.</source>
        <translation>Ikke nok bonuspoeng på kunden.</translation>
    </message>
    <message>
        <source>No bonus card registered on folio.</source>
        <translation>Det er ikke registrert noe bonuskort på folioen.</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>Kan ikke utføre den ønskede handlingen. Kontakt systemadministratoren (se detaljer i loggene)</translation>
    </message>
    <message>
        <source>Ware with barcode &apos;%s&apos; in department &apos;%s&apos; not found (Raw input barcode &apos;%s&apos;).<byte value="xd"/>Please update the ware supposed to have the barcode value on wares.advanced in management module.</source>
        <translation>Fant ikke varen med strekkoden &apos;%s&apos; i avdelingen &apos;%s&apos; (innlest strekkode &apos;%s&apos;).<byte value="xd"/>Oppdater varen som skal ha strekkoden, under wares.advanced i administrasjonsmodulen.</translation>
    </message>
    <message>
        <source>Room not inhouse</source>
        <translation>Rommet er ikke innsjekket</translation>
    </message>
    <message>
        <source>A Hall which blocks all tables is booked<byte value="xd"/>Are you sure you wish to continue?</source>
        <translation>Det er booket en sal som blokkerer alle bord<byte value="xd"/>Er du sikker på at du vil fortsette?</translation>
    </message>
    <message>
        <source>The Table and/or Chair is not created at %s on the hotel currently logged on.</source>
        <translation>Bordet og/eller stolen er ikke opprettet %s på hotellet som er pålogget.</translation>
    </message>
    <message>
        <source>The Table and/or Chair is not created at %s</source>
        <translation>Bordet og/eller stolen er ikke opprettet %s</translation>
    </message>
    <message>
        <source>Please log on to check in the table.</source>
        <translation>Logg på for å sjekke inn bordet.</translation>
    </message>
    <message>
        <source>To open table reservations use Invoice button.</source>
        <translation>Bruk Faktura-knappen for å åpne bordreservasjoner.</translation>
    </message>
    <message>
        <source>A new table line can not be added to reservation because of the reservation status</source>
        <translation>En ny bordlinje kan ikke legges til reservasjonen på grunn av reservasjonens status</translation>
    </message>
    <message>
        <source>A new table line can not be added to reservation because the table<byte value="xd"/>is not on the same hotel as the chosen reservation</source>
        <translation>En ny bordlinje kan ikke legges til reservasjonen fordi bordet<byte value="xd"/>ikke er på samme hotell som den valgte reservasjonen</translation>
    </message>
    <message>
        <source>You are not allowed to transfer the selected amount</source>
        <translation>Du har ikke lov til å overføre det valgte beløpet</translation>
    </message>
    <message>
        <source>Transfer not allowed</source>
        <translation>Overføring er ikke tillatt</translation>
    </message>
    <message>
        <source>You are only allowed to transfer an amount of %f</source>
        <translation>Du kan bare overføre et beløp på %f</translation>
    </message>
    <message>
        <source>No card terminal is installed here, so the card was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual card payment.</source>
        <translation>Ingen kortterminal er installert her, så kortet ble ikke belastet. Ble det belastet på en egen kortterminal? Ja bokfører det som en manuell kortbetaling.</translation>
    </message>
    <message>
        <source>The card terminal does not charge %1: the payment is bound to no card type, so the card was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual card payment.</source>
        <translation>Kortterminalen belaster ikke %1: betalingen er ikke knyttet til noen korttype, så kortet ble ikke belastet. Ble det belastet på en egen kortterminal? Ja bokfører det som en manuell kortbetaling.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioClientHost</name>
    <message>
        <source>The folio window is not available.</source>
        <translation>Foliovinduet er ikke tilgjengelig.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioXX</name>
    <message>
        <source>The bill could not be written.</source>
        <translation>Regningen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Skipped (%s): Unable to create payment.</source>
        <translation>Hoppet over (%s): Kunne ikke opprette betaling.</translation>
    </message>
    <message>
        <source>Skipped (%s): Folio not in balance.</source>
        <translation>Hoppet over (%s): Folioen er ikke i balanse.</translation>
    </message>
    <message>
        <source>Skipped (%s): Unable to write new bill.</source>
        <translation>Hoppet over (%s): Kunne ikke skrive ny regning.</translation>
    </message>
    <message>
        <source>Bill %1 is valid and paid, but it was not printed (%2). Print it again from the invoice list.</source>
        <translation>Regning %1 er gyldig og betalt, men den ble ikke skrevet ut (%2). Skriv den ut på nytt fra fakturalisten.</translation>
    </message>
    <message>
        <source>Reservation %s with type of %s is not setup for processing by digital service (%s)</source>
        <translation>Reservasjon %s av typen %s er ikke satt opp for behandling av den digitale tjenesten (%s)</translation>
    </message>
    <message>
        <source>Bonus card may not be registered conference bills.</source>
        <translation>Bonuskort kan ikke registreres på konferanseregninger.</translation>
    </message>
    <message>
        <source>Do you wish to register bonus card on all folios for this reservation?</source>
        <translation>Vil du registrere bonuskortet på alle folioer for denne reservasjonen?</translation>
    </message>
    <message>
        <source>One or more folios failed to register with bonus card system.<byte value="xd"/>Please register the bonus card manually on the folio(s).</source>
        <translation>Én eller flere folioer kunne ikke registreres i bonuskortsystemet.<byte value="xd"/>Registrer bonuskortet manuelt på folioen(e).</translation>
    </message>
    <message>
        <source>A Bonus card allready exist on this folio.</source>
        <translation>Det finnes allerede et bonuskort på denne folioen.</translation>
    </message>
    <message>
        <source>Bonus card is not assigned to customer.</source>
        <translation>Bonuskortet er ikke knyttet til en kunde.</translation>
    </message>
    <message>
        <source>Total Bonus Points: %0:.2f</source>
        <translation>Bonuspoeng totalt: %0:.2f</translation>
    </message>
    <message>
        <source>Failed to get bonus point balance</source>
        <translation>Kunne ikke hente bonuspoengsaldoen</translation>
    </message>
    <message>
        <source>Cannot remove BonusCard when folio has status Out of house/Cancelled/NoShow</source>
        <translation>Kan ikke fjerne bonuskortet når folioen har status Utsjekket/Kansellert/Ikke møtt</translation>
    </message>
    <message>
        <source>Please confirm that you wish to remove the card from this folio</source>
        <translation>Bekreft at du vil fjerne kortet fra denne folioen</translation>
    </message>
    <message>
        <source>Do you wish to remove bonus card from all folios for this reservation?</source>
        <translation>Vil du fjerne bonuskortet fra alle folioer for denne reservasjonen?</translation>
    </message>
    <message>
        <source>Failed to remove bonus card!</source>
        <translation>Kunne ikke fjerne bonuskortet!</translation>
    </message>
    <message>
        <source>You already have the Reservation open elsewhere and you are %s!</source>
        <translation>Du har allerede reservasjonen åpen et annet sted, og du er %s!</translation>
    </message>
    <message>
        <source>The Reservation is locked by user &apos;%s&apos; who is %s!</source>
        <translation>Reservasjonen er låst av brukeren &apos;%s&apos;, som er %s!</translation>
    </message>
    <message>
        <source>The Reservation is locked by another user (%d).</source>
        <translation>Reservasjonen er låst av en annen bruker (%d).</translation>
    </message>
    <message>
        <source>Unhandled error occured when trying to lock reservation! Try again in a few moments.</source>
        <translation>Det oppstod en uventet feil ved låsing av reservasjonen! Prøv igjen om et øyeblikk.</translation>
    </message>
    <message>
        <source>(Reservation and address information is read only and can not be changed on a locked reservation)</source>
        <translation>(Reservasjons- og adresseopplysninger er skrivebeskyttet og kan ikke endres på en låst reservasjon)</translation>
    </message>
    <message>
        <source>  Reception note:</source>
        <translation>  Resepsjonsnotat:</translation>
    </message>
    <message>
        <source>  Folio note: (This may be shown on the bill)</source>
        <translation>  Folionotat: (Kan bli vist på regningen)</translation>
    </message>
    <message>
        <source>The reception note was changed elsewhere while it was shown. Your changes were not saved; open the folio again to see the new note.</source>
        <translation>Resepsjonsnotatet ble endret et annet sted mens det ble vist. Endringene dine ble ikke lagret; åpne folioen på nytt for å se det nye notatet.</translation>
    </message>
    <message>
        <source>Bill %1 is valid and paid, but gift certificate %2 was not printed on printer %3 (%4). The certificate is issued and can be redeemed by its number.</source>
        <translation>Regning %1 er gyldig og betalt, men gavekort %2 ble ikke skrevet ut på skriver %3 (%4). Gavekortet er utstedt og kan løses inn med nummeret sitt.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormChange</name>
    <message>
        <source>Change</source>
        <translation>Vekslepenger</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Mottatt</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormChildBase</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Sett inn post</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>L&amp;agre/lukk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>You have limited access to this data.</source>
        <translation>Du har begrenset tilgang til disse dataene.</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Lagre/lukk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Lagre endringer før lukking?</translation>
    </message>
    <message>
        <source>Do you wish to save data before closing?</source>
        <translation>Vil du lagre data før lukking?</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormExchangeConverter</name>
    <message>
        <source>Exchange Converter</source>
        <translation>Valutakalkulator</translation>
    </message>
    <message>
        <source>Click for Popup Menu</source>
        <translation>Klikk for hurtigmeny</translation>
    </message>
    <message>
        <source>Alt+Down Arrow for dropdown</source>
        <translation>Alt+pil ned for nedtrekksliste</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Beløp</translation>
    </message>
    <message>
        <source> From </source>
        <translation> Fra </translation>
    </message>
    <message>
        <source> To</source>
        <translation> Til</translation>
    </message>
    <message>
        <source> Result</source>
        <translation> Resultat</translation>
    </message>
    <message>
        <source>&amp;Exchange</source>
        <translation>&amp;Veksling</translation>
    </message>
    <message>
        <source>&amp;Settlement</source>
        <translation>&amp;Oppgjør</translation>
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
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Default Countries</source>
        <translation>Standardland</translation>
    </message>
    <message>
        <source>Swap Countries</source>
        <translation>Bytt land</translation>
    </message>
    <message>
        <source>Oanda Converter</source>
        <translation>Oanda-kalkulator</translation>
    </message>
    <message>
        <source>Valutakurser DK</source>
        <translation>Valutakurser DK</translation>
    </message>
    <message>
        <source>FX Top Converter</source>
        <translation>FX Top-kalkulator</translation>
    </message>
    <message>
        <source>Search by ISO code</source>
        <translation>Søk på ISO-kode</translation>
    </message>
    <message>
        <source>Search by country</source>
        <translation>Søk på land</translation>
    </message>
    <message>
        <source>Save To currency</source>
        <translation>Lagre til-valuta</translation>
    </message>
    <message>
        <source>Exchange rate is zero for </source>
        <translation>Vekslingskursen er null for </translation>
    </message>
</context>
<context>
    <name>vendrix::TFormGuiOptionsVendrix</name>
    <message>
        <source>Vendrix Gui Options</source>
        <translation>Vendrix skjerminnstillinger</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Topplinje</translation>
    </message>
    <message>
        <source>Side bars</source>
        <translation>Sidelinjer</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Button bars</source>
        <translation>Knappelinjer</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kvittering</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Postering</translation>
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
        <translation>  Høyde på vare- og betalingsknapper</translation>
    </message>
    <message>
        <source>   Ware grid button width</source>
        <translation>   Bredde på vareknapper</translation>
    </message>
    <message>
        <source>Terminal options</source>
        <translation>Terminalinnstillinger</translation>
    </message>
    <message>
        <source>Device is tablet</source>
        <translation>Enheten er et nettbrett</translation>
    </message>
    <message>
        <source>Show payments</source>
        <translation>Vis betalinger</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Vis kalender</translation>
    </message>
    <message>
        <source>Font options (from Staff)</source>
        <translation>Skrifttyper (fra personale)</translation>
    </message>
    <message>
        <source>Edit Font</source>
        <translation>Rediger skrifttype</translation>
    </message>
    <message>
        <source>Vendrix buttons</source>
        <translation>Vendrix-knapper</translation>
    </message>
    <message>
        <source>Payment &amp; ware btn</source>
        <translation>Betalings- og vareknapp</translation>
    </message>
    <message>
        <source>  Folio grid zoom percent</source>
        <translation>  Zoom i foliorutenett i prosent</translation>
    </message>
    <message>
        <source>Table booking</source>
        <translation>Bordbestilling</translation>
    </message>
    <message>
        <source>Folio column order</source>
        <translation>Kolonnerekkefølge i folio</translation>
    </message>
    <message>
        <source>Show pending list</source>
        <translation>Vis venteliste</translation>
    </message>
    <message>
        <source>Group by type</source>
        <translation>Grupper etter type</translation>
    </message>
    <message>
        <source>Buttonbars options are about visibility of the buttons in various bars in Vendrix.</source>
        <translation>Innstillingene for knappelinjer handler om hvilke knapper som vises i de ulike linjene i Vendrix.</translation>
    </message>
    <message>
        <source>Display options are about Ware and Payment buttons height (helps to hit the correct button) and likewise ware grid buttons width (show more text if needed)
Terminal only related options are regarding login options if the terminal is defined as tablet or not, wanted to show payment bar and use calendar or not
Last there are font options only related to the user for payment and ware bars and for all other buttons on bars in Vendrix</source>
        <translation>Visningsinnstillingene handler om høyden på vare- og betalingsknapper (gjør det lettere å treffe riktig knapp) og likeledes bredden på knappene i vareruten (viser mer tekst ved behov)
Innstillinger bare for terminalen gjelder innlogging: om terminalen er et nettbrett, om betalingslinjen skal vises og om kalenderen brukes
Til slutt er det skrifttyper som bare gjelder brukeren, for betalings- og varelinjer og for alle andre knapper på linjene i Vendrix</translation>
    </message>
    <message>
        <source>Folio zoom percent size the content of the folio grid down/up. And then there is tablet friendly designed column order.</source>
        <translation>Foliozoom i prosent gjør innholdet i foliorutenettet mindre eller større. I tillegg finnes en kolonnerekkefølge som er laget for nettbrett.</translation>
    </message>
    <message>
        <source>Tables settings can decide to show or hide the pending list on tables plan, and show table list grouped.</source>
        <translation>Bordinnstillingene bestemmer om ventelisten vises på bordplanen, og om bordlisten vises gruppert.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormLanguageSelect</name>
    <message>
        <source>Please select language</source>
        <translation>Vennligst velg språk</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Valg av språk</translation>
    </message>
    <message>
        <source>Orvanta is now available in more languages. Please select your preferred language in the box below.</source>
        <translation>Orvanta er nå tilgjengelig på flere språk. Vennligst velg ditt foretrukne språk i feltet nedenfor.</translation>
    </message>
    <message>
        <source>Preferred Language:</source>
        <translation>Foretrukket språk:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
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
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkisk</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormLogin</name>
    <message>
        <source>Login</source>
        <translation>Logg inn</translation>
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
        <translation>Kortlesing mislyktes. Prøv igjen.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormMain</name>
    <message>
        <source>You have a different preferred language than the previous user. It is currently not possible to change this at runtime.</source>
        <translation>Du har et annet foretrukket språk enn forrige bruker. Det er foreløpig ikke mulig å bytte mens programmet kjører.</translation>
    </message>
    <message>
        <source>Please exit the module and login via the Selector.</source>
        <translation>Avslutt modulen og logg inn via Selector.</translation>
    </message>
    <message>
        <source>We are sorry about this inconvenience!</source>
        <translation>Vi beklager ulempen!</translation>
    </message>
    <message>
        <source>Cannot switch language! An unknown problem occured.</source>
        <translation>Kan ikke bytte språk! Det oppstod et ukjent problem.</translation>
    </message>
    <message>
        <source>No printers available.</source>
        <translation>Ingen skrivere tilgjengelig.</translation>
    </message>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Kontakt systemadministratoren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Exit this Orvanta module</source>
        <translation>Avslutt denne Orvanta-modulen</translation>
    </message>
    <message>
        <source>You have no access to this part of Orvanta!</source>
        <translation>Du har ikke tilgang til denne delen av Orvanta!</translation>
    </message>
    <message>
        <source>Loading other module</source>
        <translation>Laster annen modul</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Programmet %1 kunne ikke startes.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Brukerhåndbok</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versjonsmerknader</translation>
    </message>
    <message>
        <source>About Lumivert Orvanta</source>
        <translation>Om Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Not logged in!</source>
        <translation>Ikke logget inn!</translation>
    </message>
    <message>
        <source>Hotel: </source>
        <translation>Hotell: </translation>
    </message>
    <message>
        <source>Department: </source>
        <translation>Avdeling: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Bruker: </translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Reservasjon</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Markedsføring</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Ledelse</translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation>Hotelloppsett</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Night audit</source>
        <translation>Nattrevisjon</translation>
    </message>
    <message>
        <source>%1 is not installed on this workstation.</source>
        <translation>%1 er ikke installert på denne arbeidsstasjonen.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ikke installert</translation>
    </message>
    <message>
        <source>No address: the setting %1 has none for the country code %2.</source>
        <translation>Ingen adresse: innstillingen %1 har ingen for landkoden %2.</translation>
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
        <translation>&amp;Oppsett</translation>
    </message>
    <message>
        <source>Output rules...</source>
        <translation>Utskriftsregler...</translation>
    </message>
    <message>
        <source>Change project...</source>
        <translation>Bytt prosjekt...</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Handling</translation>
    </message>
    <message>
        <source>Departments...</source>
        <translation>Avdelinger...</translation>
    </message>
    <message>
        <source>Invoice search...</source>
        <translation>Fakturasøk...</translation>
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
        <translation>Romliste...</translation>
    </message>
    <message>
        <source>Room types...</source>
        <translation>Romtyper...</translation>
    </message>
    <message>
        <source>Tables overview...</source>
        <translation>Bordoversikt...</translation>
    </message>
    <message>
        <source>To-do list...</source>
        <translation>Oppgaveliste...</translation>
    </message>
    <message>
        <source>Categories...</source>
        <translation>Kategorier...</translation>
    </message>
    <message>
        <source>Settlement...</source>
        <translation>Oppgjør...</translation>
    </message>
    <message>
        <source>Turnover...</source>
        <translation>Omsetning...</translation>
    </message>
    <message>
        <source>Transactions...</source>
        <translation>Transaksjoner...</translation>
    </message>
    <message>
        <source>Customer card...</source>
        <translation>Kundekort...</translation>
    </message>
    <message>
        <source>Gift certificate types...</source>
        <translation>Gavekorttyper...</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Gavekort</translation>
    </message>
    <message>
        <source>Bill Batch...</source>
        <translation>Regningsbunke...</translation>
    </message>
    <message>
        <source>Bill per Customer...</source>
        <translation>Regninger per kunde...</translation>
    </message>
    <message>
        <source>Bill journal...</source>
        <translation>Regningsjournal...</translation>
    </message>
    <message>
        <source>Bill sum...</source>
        <translation>Regningssum...</translation>
    </message>
    <message>
        <source>Gift Certificate...</source>
        <translation>Gavekort...</translation>
    </message>
    <message>
        <source>Bonus Points...</source>
        <translation>Bonuspoeng...</translation>
    </message>
    <message>
        <source>Accounts Receivable...</source>
        <translation>Kundefordringer...</translation>
    </message>
    <message>
        <source>Product online priority...</source>
        <translation>Produkt online-prioritet...</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Ny oppgave</translation>
    </message>
    <message>
        <source>Find product</source>
        <translation>Finn produkt</translation>
    </message>
    <message>
        <source>Channel restrictions...</source>
        <translation>Kanalrestriksjoner...</translation>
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
        <translation>Søk</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormPluSearch</name>
    <message>
        <source>WARES</source>
        <translation>VARER</translation>
    </message>
    <message>
        <source>PLU NUMBERS</source>
        <translation>PLU-NUMRE</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutter</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSelectWaregr</name>
    <message>
        <source>Select ware group</source>
        <translation>Velg varegruppe</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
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
        <translation> Varegrupper</translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation>Varegruppe</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSpecStartTime</name>
    <message>
        <source>Create new reservation...</source>
        <translation>Opprett ny reservasjon...</translation>
    </message>
    <message>
        <source> Please enter a start time</source>
        <translation> Angi et starttidspunkt</translation>
    </message>
    <message>
        <source> Start time: </source>
        <translation> Starttidspunkt: </translation>
    </message>
    <message>
        <source>End time: </source>
        <translation>Sluttidspunkt: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Lagre reservasjonen og lukk vinduet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Cancel changes and close form</source>
        <translation>Forkast endringene og lukk vinduet</translation>
    </message>
</context>
<context>
    <name>TFormUserCashDesk</name>
    <message>
        <source>Register cash change in your cashbox?</source>
        <translation>Registrere vekslepenger i kassen din?</translation>
    </message>
    <message>
        <source>Several CashDesks found (Register by click in amount column). </source>
        <translation>Flere kasser funnet (registrer ved klikk i beløpskolonnen). </translation>
    </message>
    <message>
        <source>No User related Fiscal printer CashDesk found. </source>
        <translation>Ingen kasse med fiskal skriver knyttet til brukeren funnet. </translation>
    </message>
    <message>
        <source>Choose one by mouseclick or arrow keys and enter.</source>
        <translation>Velg en med museklikk eller piltastene og Enter.</translation>
    </message>
    <message>
        <source>Setup of CashDesk relation in Staff needed.</source>
        <translation>Kassen må knyttes til den ansatte under Personale.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormUserCashDesk</name>
    <message>
        <source>Cashbox Login</source>
        <translation>Kassepålogging</translation>
    </message>
    <message>
        <source> Cashbox Login</source>
        <translation> Kassepålogging</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Register marking</source>
        <translation>Kassemerking</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormWareXP</name>
    <message>
        <source>Wares</source>
        <translation>Varer</translation>
    </message>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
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
        <translation>Alle</translation>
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
        <translation>Skjemahjelper</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topp</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPad</name>
    <message>
        <source>Enter</source>
        <translation>Godkjenn</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>Number pad</source>
        <translation>Talltastatur</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Desimaltegn</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Bytt fortegn</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPadContinue</name>
    <message>
        <source>Continue...</source>
        <translation>Fortsett...</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPadDyn</name>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
</context>
<context>
    <name>vendrix::TFromPasswordWarning</name>
    <message>
        <source>Change password</source>
        <translation>Endre passord</translation>
    </message>
    <message>
        <source>Change password.</source>
        <translation>Endre passord.</translation>
    </message>
    <message>
        <source>Please type your new password below,<byte value="xd"/>
and repeat it for security reasons.<byte value="xd"/>
<byte value="xd"/>
Please notice you must choose a <byte value="xd"/>
NEW password</source>
        <translation>Skriv inn det nye passordet nedenfor,<byte value="xd"/>
og gjenta det av sikkerhetshensyn.<byte value="xd"/>
<byte value="xd"/>
Merk at du må velge et <byte value="xd"/>
NYTT passord</translation>
    </message>
    <message>
        <source> at at least %1 characters.</source>
        <translation> på minst %1 tegn.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nytt passord</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Gjenta passord</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Passordet kunne ikke endres.</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>Første passord</translation>
    </message>
    <message>
        <source>You have no password yet. Choose the password you will log in with.</source>
        <translation>Du har ikke noe passord ennå. Velg passordet du skal logge inn med.</translation>
    </message>
    <message>
        <source>Type the new password in both fields.</source>
        <translation>Skriv inn det nye passordet i begge feltene.</translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation>Gjenta det nye passordet.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>De to passordene er ulike.</translation>
    </message>
    <message>
        <source>The password needs at least %1 characters.</source>
        <translation>Passordet må ha minst %1 tegn.</translation>
    </message>
    <message>
        <source>The new password must differ from the current one.</source>
        <translation>Det nye passordet må være forskjellig fra det nåværende.</translation>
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
        <translation>Segmenter</translation>
    </message>
    <message>
        <source>P.O.S.</source>
        <translation>Salgssted</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Salgssted</translation>
    </message>
    <message>
        <source>Points of Sale</source>
        <translation>Salgssteder</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Formål</translation>
    </message>
    <message>
        <source>Purposes</source>
        <translation>Formål</translation>
    </message>
    <message>
        <source>Purpose Code</source>
        <translation>Formålskode</translation>
    </message>
    <message>
        <source>Purpose Codes</source>
        <translation>Formålskoder</translation>
    </message>
    <message>
        <source>Guest Type</source>
        <translation>Gjestetype</translation>
    </message>
    <message>
        <source>Guest Types</source>
        <translation>Gjestetyper</translation>
    </message>
    <message>
        <source>IADC passport no.</source>
        <translation>IADC-passnr.</translation>
    </message>
    <message>
        <source>SE no.</source>
        <translation>SE-nr.</translation>
    </message>
    <message>
        <source>SE no.s</source>
        <translation>SE-numre</translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation>EAN-nr.</translation>
    </message>
    <message>
        <source>EAN no.s</source>
        <translation>EAN-numre</translation>
    </message>
    <message>
        <source>IATA no.</source>
        <translation>IATA-nr.</translation>
    </message>
    <message>
        <source>IATA no.s</source>
        <translation>IATA-numre</translation>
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
        <translation>Kostnadssted</translation>
    </message>
    <message>
        <source>Order Id.</source>
        <translation>Ordre-ID</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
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
        <translation>Firmakonsern</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Byråkonsern</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Salgskanal</translation>
    </message>
</context>
<context>
    <name>TIdentitySetupForm</name>
    <message>
        <source>The value %1 is not valid. Lowest possible is %2.</source>
        <translation>Verdien %1 er ikke gyldig. Laveste mulige er %2.</translation>
    </message>
    <message>
        <source>The value %1 is to long for PaymentIdentificationLine on Bills (is limited to 6 digits).</source>
        <translation>Verdien %1 er for lang for betalingsidentifikasjonslinjen på regninger (høyst 6 sifre).</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Number series</source>
        <translation>Nummerserie</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Teller</translation>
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
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>Regningsnumre</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>Fakturanumre</translation>
    </message>
    <message>
        <source>Reservation numbers</source>
        <translation>Reservasjonsnumre</translation>
    </message>
    <message>
        <source>Cancellation numbers</source>
        <translation>Kanselleringsnumre</translation>
    </message>
    <message>
        <source>Gift certificate numbers</source>
        <translation>Gavekortnumre</translation>
    </message>
    <message>
        <source>Cash ids of the fiscal unit</source>
        <translation>Kasse-ID-er for kontrollenheten</translation>
    </message>
    <message>
        <source>Pre-bill numbers</source>
        <translation>Foreløpige regningsnumre</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoginFrame</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Ugyldig brukernavn eller passord.</translation>
    </message>
    <message>
        <source>&amp;Hotel:</source>
        <translation>&amp;Hotell:</translation>
    </message>
    <message>
        <source>&amp;Department:</source>
        <translation>&amp;Avdeling:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Bruker:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passord:</translation>
    </message>
    <message>
        <source>P&amp;roject:</source>
        <translation>P&amp;rosjekt:</translation>
    </message>
    <message>
        <source>Quick User Switch</source>
        <translation>Hurtig brukerbytte</translation>
    </message>
    <message>
        <source>You do not have access to this part of Orvanta.</source>
        <translation>Du har ikke tilgang til denne delen av Orvanta.</translation>
    </message>
    <message>
        <source>Your password has expired, do you wish to change it now ?</source>
        <translation>Passordet ditt er utløpt. Vil du endre det nå?</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Passordet ditt er utløpt.</translation>
    </message>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Kontakt systemadministratoren</translation>
    </message>
    <message>
        <source>An unknown error occurred.<byte value="xd"/>
Please try again or contact Orvanta Support.</source>
        <translation>Det oppstod en ukjent feil.<byte value="xd"/>
Prøv igjen, eller kontakt Orvanta Support.</translation>
    </message>
    <message>
        <source>Your password will expire in %1 days, do you wish to change it now ?</source>
        <translation>Passordet ditt utløper om %1 dager. Vil du endre det nå?</translation>
    </message>
    <message>
        <source>You don&apos;t have access to this hotel.</source>
        <translation>Du har ikke tilgang til dette hotellet.</translation>
    </message>
    <message>
        <source>You don&apos;t have access to this department.</source>
        <translation>Du har ikke tilgang til denne avdelingen.</translation>
    </message>
    <message>
        <source>%1 has no password yet: press OK and choose the first one.</source>
        <translation>%1 har ikke noe passord ennå: trykk OK og velg det første.</translation>
    </message>
    <message>
        <source>This login is locked after too many failed attempts.<byte value="xd"/>
Ask your supervisor to unlock it.</source>
        <translation>Denne påloggingen er sperret etter for mange mislykkede forsøk.<byte value="xd"/>
Be din supervisor om å låse den opp.</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupEditDialog</name>
    <message>
        <source>Edit item</source>
        <translation>Rediger element</translation>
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
        <translation>Varighet</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Uendelig</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupFrame</name>
    <message>
        <source>Manage items</source>
        <translation>Administrer elementer</translation>
    </message>
    <message>
        <source>Clear value</source>
        <translation>Tøm verdi</translation>
    </message>
    <message>
        <source>Clear value?</source>
        <translation>Tømme verdien?</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupListDialog</name>
    <message>
        <source>Manage items</source>
        <translation>Administrer elementer</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Legg til</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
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
        <translation>Slette posten?</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupListPeriodDialog</name>
    <message>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Cash drawer is out of service. Activate Emergency mode?</source>
        <translation>Kasseskuffen er ute av drift. Aktivere nødmodus?</translation>
    </message>
    <message>
        <source>Critical state reminder: Emergancy Mode On.<byte value="xd"/>Issue should be removed without unnecessary further delay.<byte value="xd"/>Leave Emergency mode?</source>
        <translation>Påminnelse om kritisk tilstand: Nødmodus er på.<byte value="xd"/>Problemet bør løses uten unødig forsinkelse.<byte value="xd"/>Forlate nødmodus?</translation>
    </message>
</context>
<context>
    <name>vendrix::TMainForm</name>
    <message>
        <source>Cashbox Login...</source>
        <translation>Kassepålogging...</translation>
    </message>
    <message>
        <source>Open Tray</source>
        <translation>Åpne skuff</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Minimer alle vinduer</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Lukk alle vinduer</translation>
    </message>
    <message>
        <source>Not Charged</source>
        <translation>Ikke belastet</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Switch user</source>
        <translation>&amp;Bytt bruker</translation>
    </message>
    <message>
        <source>This hotel does not use the to-do list.</source>
        <translation>Dette hotellet bruker ikke oppgavelisten.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logg ut</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Reservasjon</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Markedsføring</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Ledelse</translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation>Hotelloppsett</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Handling</translation>
    </message>
    <message>
        <source>Card read failed. Please try again</source>
        <translation>Kortlesing mislyktes. Prøv igjen</translation>
    </message>
    <message>
        <source>       Projectname: </source>
        <translation>       Prosjektnavn: </translation>
    </message>
    <message>
        <source>       ProjectNumber: </source>
        <translation>       Prosjektnummer: </translation>
    </message>
    <message>
        <source>Unable to close all windows. Please remaining folios need to be closed separately.</source>
        <translation>Ikke alle vinduer kunne lukkes. De gjenværende folioene må lukkes hver for seg.</translation>
    </message>
    <message>
        <source>Real Delete</source>
        <translation>Slett permanent</translation>
    </message>
    <message>
        <source>Nobody is logged in. Do you want to end Vendrix?</source>
        <translation>Ingen er logget inn. Vil du avslutte Vendrix?</translation>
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
        <translation>Salg</translation>
    </message>
    <message>
        <source>New Sales</source>
        <translation>Nytt salg</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturaer</translation>
    </message>
    <message>
        <source>Invoice plan</source>
        <translation>Fakturaoversikt</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Find folio/bill</source>
        <translation>Finn folio/regning</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Deparature plan</source>
        <translation>Avreiseoversikt</translation>
    </message>
    <message>
        <source>Res</source>
        <translation>Reserv.</translation>
    </message>
    <message>
        <source>Find reservation</source>
        <translation>Finn reservasjon</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Tab-Rm</source>
        <translation>Bord-Rom</translation>
    </message>
    <message>
        <source>Find table/chair reservation</source>
        <translation>Finn bord-/stolreservasjon</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
    </message>
    <message>
        <source>Make Bill</source>
        <translation>Lag regning</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Utsjekk</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Kjøkken</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Veksling</translation>
    </message>
    <message>
        <source>PreCharge</source>
        <translation>Forhåndsbelast</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Oppgaver</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Ware plan</source>
        <translation>Vareoversikt</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Betalinger</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Valutaer</translation>
    </message>
    <message>
        <source>Create payment...Wait!</source>
        <translation>Oppretter betaling...Vent!</translation>
    </message>
    <message>
        <source>Timeout from database, amount could not be posted on folio. Try again?<byte value="xd"/>Yes: Retry to create payment<byte value="xd"/>No: payment not stored in database.</source>
        <translation>Tidsavbrudd fra databasen, beløpet kunne ikke posteres på folioen. Prøve igjen?<byte value="xd"/>Ja: Prøv å opprette betalingen igjen<byte value="xd"/>Nei: betalingen lagres ikke i databasen.</translation>
    </message>
    <message>
        <source>You have to select a reson for the delete/reduction!</source>
        <translation>Du må velge en årsak til slettingen/reduksjonen!</translation>
    </message>
    <message>
        <source>Unknown error for note on delete/reduction!</source>
        <translation>Ukjent feil ved notatet til slettingen/reduksjonen!</translation>
    </message>
    <message>
        <source>Register cash change in your cashbox?</source>
        <translation>Registrere vekslepenger i kassen din?</translation>
    </message>
    <message>
        <source>The petty cash could not be stored in the cash box.</source>
        <translation>Vekslepengene kunne ikke lagres i kassen.</translation>
    </message>
    <message>
        <source>%1
Price: %2</source>
        <translation>%1
Pris: %2</translation>
    </message>
    <message>
        <source>Selected ware does not belong to current department and cannot be posted upon department change. Please try again.</source>
        <translation>Den valgte varen hører ikke til gjeldende avdeling og kan ikke posteres etter bytte av avdeling. Prøv igjen.</translation>
    </message>
    <message>
        <source>     Bill      </source>
        <translation>     Regning      </translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Ordne</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Minimer alle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is default payment.</source>
        <translation>&quot;%1&quot; er standard betaling.</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>OBS!</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Legg til bilde</translation>
    </message>
    <message>
        <source>Balance with payment?</source>
        <translation>Utlign med betaling?</translation>
    </message>
    <message>
        <source>Bill Copy</source>
        <translation>Regningskopi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cancel Cards</source>
        <translation>Annuller kort</translation>
    </message>
    <message>
        <source>Cancel: Cancel the checkout.</source>
        <translation>Avbryt: Avbryt utsjekkingen.</translation>
    </message>
    <message>
        <source>Charge Heat</source>
        <translation>Belast varme</translation>
    </message>
    <message>
        <source>Charge Product</source>
        <translation>Belast produkt</translation>
    </message>
    <message>
        <source>Charge power</source>
        <translation>Belast strøm</translation>
    </message>
    <message>
        <source>Search for customer</source>
        <translation>Søk etter kunde</translation>
    </message>
    <message>
        <source>EditCustomer</source>
        <translation>Rediger kunde</translation>
    </message>
    <message>
        <source>No Power ware defined. Can not charge Power.</source>
        <translation>Ingen strømvare definert. Kan ikke belaste strøm.</translation>
    </message>
    <message>
        <source>Checkout (Batch)</source>
        <translation>Utsjekking (samlet)</translation>
    </message>
    <message>
        <source>Clear Output Rules Cache</source>
        <translation>Tøm hurtigbuffer for utskriftsregler</translation>
    </message>
    <message>
        <source>Credit CityTax</source>
        <translation>Krediter turistskatt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Delete trans.</source>
        <translation>Slett trans.</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>EU required specifikation to the bill (On Invoices and reservations)</source>
        <translation>EU-påkrevd spesifikasjon til regningen (på fakturaer og reservasjoner)</translation>
    </message>
    <message>
        <source>Early-Pay/Out</source>
        <translation>Forskudd/ut</translation>
    </message>
    <message>
        <source>Envirmnt Fee</source>
        <translation>Miljøgebyr</translation>
    </message>
    <message>
        <source>F&amp;olio</source>
        <translation>F&amp;olio</translation>
    </message>
    <message>
        <source>Function is not supported.</source>
        <translation>Funksjonen støttes ikke.</translation>
    </message>
    <message>
        <source>Invoice Spec</source>
        <translation>Fakturaspes.</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>Mark Wares</source>
        <translation>Merk varer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytt</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Gange</translation>
    </message>
    <message>
        <source>New Folio</source>
        <translation>Ny folio</translation>
    </message>
    <message>
        <source>No:     Continue without payment = skip unbalanced folios</source>
        <translation>Nei:    Fortsett uten betaling = hopp over folioer i ubalanse</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>Only Hall and Room reservations can have more than one folio / up to 4 folios (1/addresstype)</source>
        <translation>Bare sal- og romreservasjoner kan ha mer enn én folio / opptil 4 folioer (1/adressetype)</translation>
    </message>
    <message>
        <source>Open Res</source>
        <translation>Åpne res.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation>Eiersaldo</translation>
    </message>
    <message>
        <source>Prebill</source>
        <translation>Proforma</translation>
    </message>
    <message>
        <source>Print Bill On Correction Only Rule</source>
        <translation>Skriv ut regning bare ved retting</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kvittering</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Skriv ut på nytt</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservasjoner</translation>
    </message>
    <message>
        <source>Service Charge</source>
        <translation>Servicegebyr</translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation>Del beløp</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Kontoutskrift</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaksjon</translation>
    </message>
    <message>
        <source>Transaction accounts on folio %1 are not in balance.</source>
        <translation>Transaksjonskontoer på folio %1 er ikke i balanse.</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>Den ønskede handlingen kan ikke utføres. Kontakt systemadministratoren (se loggen for detaljer)</translation>
    </message>
    <message>
        <source>Use the default payment?</source>
        <translation>Bruke standard betaling?</translation>
    </message>
    <message>
        <source>Yes:    Continue with payment (As next step, choose default or an payment from payment list at right)</source>
        <translation>Ja:     Fortsett med betaling (velg deretter standard eller en betaling fra betalingslisten til høyre)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Do you want to be able to change reservation?</source>
        <translation>Vil du kunne endre reservasjonen?</translation>
    </message>
    <message>
        <source>Yes - Folio will be closed, and you are able to change reservation</source>
        <translation>Ja - Folioen lukkes, og du kan endre reservasjonen</translation>
    </message>
    <message>
        <source>No - Folio will remains open and you are only able to view reservation</source>
        <translation>Nei - Folioen forblir åpen, og du kan bare se reservasjonen</translation>
    </message>
    <message>
        <source>Vendrix Main Form</source>
        <translation>Vendrix hovedvindu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vis utskrift</translation>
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
        <translation>Godkjenn</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Change project</source>
        <translation>Bytt prosjekt</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Toplist</source>
        <translation>Toppliste</translation>
    </message>
    <message>
        <source>Economy in Balance?</source>
        <translation>Økonomi i balanse?</translation>
    </message>
    <message>
        <source>Debtor All</source>
        <translation>Debitor totalt</translation>
    </message>
    <message>
        <source>Debtor Deposit</source>
        <translation>Debitor depositum</translation>
    </message>
    <message>
        <source>Inhouse Balance</source>
        <translation>Inhouse saldo</translation>
    </message>
    <message>
        <source>Inhouse Difference</source>
        <translation>Inhouse differanse</translation>
    </message>
    <message>
        <source>Due deposit Balance</source>
        <translation>Forfalt depositum saldo</translation>
    </message>
    <message>
        <source>Wanted deposit Balance</source>
        <translation>Ønsket depositum saldo</translation>
    </message>
    <message>
        <source>Deposit Difference</source>
        <translation>Depositum differanse</translation>
    </message>
    <message>
        <source>Total Difference</source>
        <translation>Differanse totalt</translation>
    </message>
    <message>
        <source>Post Dep Diff</source>
        <translation>Bokfør dep.diff.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Yikes, it does not balance :-(</source>
        <translation>Au, det balanserer ikke :-(</translation>
    </message>
    <message>
        <source>Flush This CC Terminal</source>
        <translation>Tøm denne kortterminalen</translation>
    </message>
    <message>
        <source>Select CreditCard Terminal</source>
        <translation>Velg kortterminal</translation>
    </message>
    <message>
        <source>Flush All CC Terminals</source>
        <translation>Tøm alle kortterminaler</translation>
    </message>
    <message>
        <source>Card System - Reports and Receipts</source>
        <translation>Kortsystem - rapporter og kvitteringer</translation>
    </message>
    <message>
        <source>Card System - Receipt Browser</source>
        <translation>Kortsystem - kvitteringsoversikt</translation>
    </message>
    <message>
        <source>Open Logfile</source>
        <translation>Åpne loggfil</translation>
    </message>
    <message>
        <source>Print CreditCard Receipt</source>
        <translation>Skriv ut kortkvittering</translation>
    </message>
    <message>
        <source>Find autocharge deposit logfile</source>
        <translation>Finn loggfil for automatisk depositumstrekk</translation>
    </message>
    <message>
        <source>Open a sale before scanning a ware.</source>
        <translation>Åpne et salg før du skanner en vare.</translation>
    </message>
    <message>
        <source>View not posted did not succeded.</source>
        <translation>Visning av ikke-posterte transaksjoner lyktes ikke.</translation>
    </message>
    <message>
        <source>No transfer payment is set up: the lines cannot be moved.</source>
        <translation>Det er ikke satt opp en overføringsbetaling: linjene kan ikke flyttes.</translation>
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
        <translation>Oppgjør</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsetning</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaksjoner</translation>
    </message>
    <message>
        <source>Turnover per hour</source>
        <translation>Omsetning per time</translation>
    </message>
    <message>
        <source>Turnover per Time Interval</source>
        <translation>Omsetning per tidsintervall</translation>
    </message>
    <message>
        <source>Turnover per day</source>
        <translation>Omsetning per dag</translation>
    </message>
    <message>
        <source>Turnover per month</source>
        <translation>Omsetning per måned</translation>
    </message>
    <message>
        <source>Bill Batch</source>
        <translation>Regningsbunke</translation>
    </message>
    <message>
        <source>Bill nr.</source>
        <translation>Regningsnr.</translation>
    </message>
    <message>
        <source>Teller report</source>
        <translation>Teller-rapport</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Gavekort</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Debitor</translation>
    </message>
    <message>
        <source>Inhouse Debtors</source>
        <translation>Debitorer i huset</translation>
    </message>
    <message>
        <source>Transactions not posted</source>
        <translation>Transaksjoner som ikke er postert</translation>
    </message>
    <message>
        <source>Exec: %1</source>
        <translation>Utfører: %1</translation>
    </message>
    <message>
        <source>List folios with diff</source>
        <translation>Vis folioer med differanse</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonuspoeng</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>Kundefordringer</translation>
    </message>
    <message>
        <source>Auto Deposit</source>
        <translation>Automatisk depositum</translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation>Digitale rapporter</translation>
    </message>
    <message>
        <source>A sale is still open. Do you want to end Vendrix?</source>
        <translation>Et salg er fortsatt åpent. Vil du avslutte Vendrix?</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Lukket</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Emergency Mode</source>
        <translation>Nødmodus</translation>
    </message>
</context>
<context>
    <name>vendrix::TMainStatusBar</name>
    <message>
        <source>The database server cannot be reached; the till goes on when it is back.</source>
        <translation>Databaseserveren kan ikke nås; kassen fortsetter når den er tilbake.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tid:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versjon:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bruker:</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdeling</translation>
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
        <translation>Økt</translation>
    </message>
    <message>
        <source>CashMR</source>
        <translation>KasseMR</translation>
    </message>
    <message>
        <source>CB: CashBox-State</source>
        <translation>KB: kasseskuffstatus</translation>
    </message>
    <message>
        <source>StatePoolItemCount</source>
        <translation>Antall i tilkoblingsgruppen</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Bruker: </translation>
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
        <translation>Systembruker</translation>
    </message>
    <message>
        <source>CashRM: </source>
        <translation>KasseRM: </translation>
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
        <translation>KB</translation>
    </message>
    <message>
        <source>StatePool</source>
        <translation>Tilkoblingsgruppe</translation>
    </message>
    <message>
        <source>Dept: </source>
        <translation>Avd.: </translation>
    </message>
    <message>
        <source>StatePool list (CSV): %1</source>
        <translation>Tilkoblingsgruppe (CSV): %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TMasterPasswdDlg</name>
    <message>
        <source>Enter master password</source>
        <translation>Angi masterpassord</translation>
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
        <translation>Gjeldende reservasjonsstatus</translation>
    </message>
    <message>
        <source>Night audit or Web Update has been started. You have #SEC# seconds to react or the program will be shut down automaticly and you will loose all unsaved data.<byte value="xd"/>
<byte value="xd"/>
Press the button and then save your work. When all your work has been saved, exit the program normally.<byte value="xd"/>
<byte value="xd"/>
This message will appear every #SEC# seconds until the program has been shut down manually or automaticly.</source>
        <translation>Nattrevisjon eller nettoppdatering er startet. Du har #SEC# sekunder på å reagere, ellers avsluttes programmet automatisk, og alle ulagrede data går tapt.<byte value="xd"/>
<byte value="xd"/>
Trykk på knappen, og lagre deretter arbeidet ditt. Når alt arbeidet er lagret, avslutter du programmet på vanlig måte.<byte value="xd"/>
<byte value="xd"/>
Denne meldingen vises hvert #SEC#. sekund til programmet er avsluttet manuelt eller automatisk.</translation>
    </message>
    <message>
        <source>Night Audit or Web Update Warning</source>
        <translation>Varsel om nattrevisjon eller nettoppdatering</translation>
    </message>
</context>
<context>
    <name>TOrvantaLog</name>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Prosedyre</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Økt</translation>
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
        <translation>Eksporter</translation>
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
        <translation>Gjeldende element:</translation>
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
        <translation>Feltet %1.%2 må ha en verdi.</translation>
    </message>
    <message>
        <source>The terminal &quot;%1&quot; has no row in Terminals: no output rule applies to it.</source>
        <translation>Terminalen &quot;%1&quot; har ingen rad i Terminals: ingen utskriftsregel gjelder for den.</translation>
    </message>
</context>
<context>
    <name>vendrix::TOutputRuleClientForm</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Skriver</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Invoice Layout</source>
        <translation>Fakturaoppsett</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Utdataenhet</translation>
    </message>
    <message>
        <source>Output Rule Dialog</source>
        <translation>Utdataregler</translation>
    </message>
    <message>
        <source> Output Rule Dialog</source>
        <translation> Utdataregler</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>S&amp;ave/OK</source>
        <translation>L&amp;agre/OK</translation>
    </message>
    <message>
        <source>%1 (Table: %2; Field: %3)</source>
        <translation>%1 (tabell: %2; felt: %3)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Created by program</source>
        <translation>Opprettet av program</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sorteringsrekkefølge</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
</context>
<context>
    <name>vendrix::TPeriodSelectionForm</name>
    <message>
        <source>Period selection</source>
        <translation>Periodevalg</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Fra:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Til:</translation>
    </message>
</context>
<context>
    <name>vendrix::TPersonnelSelectForm</name>
    <message>
        <source>Select Personnel</source>
        <translation>Velg personale</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personale</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Skrivere</translation>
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
        <translation>Sti</translation>
    </message>
    <message>
        <source>Escape code</source>
        <translation>Escape-kode</translation>
    </message>
</context>
<context>
    <name>vendrix::TProjectCodeLookupEditDialog</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
</context>
<context>
    <name>vendrix::TProjectCodeLookupListDialog</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
</context>
<context>
    <name>TProjectCodesFX</name>
    <message>
        <source>No project</source>
        <translation>Ingen prosjekt</translation>
    </message>
</context>
<context>
    <name>vendrix::TStartScreen</name>
    <message>
        <source>Manual</source>
        <translation>Brukerhåndbok</translation>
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
        <translation>Driftsinformasjon</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Reservasjon</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Markedsføring</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Ledelse</translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation>Hotelloppsett</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>The address of the video tips was copied to the clipboard:</source>
        <translation>Adressen til videotipsene er kopiert til utklippstavlen:</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <source>Orvanta Vendrix is not able to connect to database!</source>
        <translation>Orvanta Vendrix får ikke koblet til databasen!</translation>
    </message>
    <message>
        <source>Orvanta Vendrix module is disabled!</source>
        <translation>Orvanta Vendrix-modulen er deaktivert!</translation>
    </message>
    <message>
        <source>Night Audit or Webupdate is running<byte value="xd"/>
Please wait until completion and try again later</source>
        <translation>Nattrevisjon eller nettoppdatering pågår<byte value="xd"/>
Vent til den er ferdig, og prøv igjen senere</translation>
    </message>
    <message>
        <source>Vendrix already runs on this workstation. The running copy is brought to the front.</source>
        <translation>Vendrix kjører allerede på denne arbeidsstasjonen. Den kjørende kopien hentes fram.</translation>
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
        <translation>Feil kredittkortnummer:<byte value="xd"/><byte value="xd"/>Ugyldige tegn i kortnummeret!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Unknown Card Type!</source>
        <translation>Feil kredittkortnummer:<byte value="xd"/><byte value="xd"/>Ukjent korttype!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Length is too long!</source>
        <translation>Feil kredittkortnummer:<byte value="xd"/><byte value="xd"/>Nummeret er for langt!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Length is incorrect!</source>
        <translation>Feil kredittkortnummer:<byte value="xd"/><byte value="xd"/>Lengden er feil!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Bad checksum!</source>
        <translation>Feil kredittkortnummer:<byte value="xd"/><byte value="xd"/>Feil kontrollsiffer!</translation>
    </message>
    <message>
        <source>'%1' is not allowed</source>
        <translation>'%1' er ikke tillatt</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>for kort</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>for langt</translation>
    </message>
</context>
<context>
    <name>TSystemCL</name>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Kontakt systemadministratoren</translation>
    </message>
</context>
<context>
    <name>TSystemConstants</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservasjoner</translation>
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
        <translation>Pakker</translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation>Allotments</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmenter</translation>
    </message>
    <message>
        <source>Points of Sale</source>
        <translation>Salgssteder</translation>
    </message>
    <message>
        <source>Guest Types</source>
        <translation>Gjestetyper</translation>
    </message>
    <message>
        <source>Purpose Codes</source>
        <translation>Formålskoder</translation>
    </message>
    <message>
        <source>Hotels</source>
        <translation>Hoteller</translation>
    </message>
    <message>
        <source>Payment Types</source>
        <translation>Betalingstyper</translation>
    </message>
    <message>
        <source>Yield filters</source>
        <translation>Yield-filtre</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturaer</translation>
    </message>
    <message>
        <source>Reservations (Change)</source>
        <translation>Reservasjoner (endring)</translation>
    </message>
    <message>
        <source>Reservations (Cxl./Reb.)</source>
        <translation>Reservasjoner (kans./ombook.)</translation>
    </message>
    <message>
        <source>Reservations (Copy)</source>
        <translation>Reservasjoner (kopi)</translation>
    </message>
    <message>
        <source>Reservations (Namelist)</source>
        <translation>Reservasjoner (navneliste)</translation>
    </message>
    <message>
        <source>Reservations (Check-In)</source>
        <translation>Reservasjoner (innsjekking)</translation>
    </message>
    <message>
        <source>Folios</source>
        <translation>Folioer</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Merk</translation>
    </message>
    <message>
        <source>Un&amp;mark</source>
        <translation>Fjern &amp;merking</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuelt</translation>
    </message>
</context>
<context>
    <name>TTDataSet</name>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Alle&gt;</translation>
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
        <translation>Søkeresultat</translation>
    </message>
</context>
<context>
    <name>vendrix::TTopBar</name>
    <message>
        <source>Scroll buttons right</source>
        <translation>Rull knappene til høyre</translation>
    </message>
    <message>
        <source>Scroll buttons left</source>
        <translation>Rull knappene til venstre</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Topplinje</translation>
    </message>
</context>
<context>
    <name>TUIsetting</name>
    <message>
        <source>Load your settings</source>
        <translation>Last inn innstillingene dine</translation>
    </message>
    <message>
        <source>Save your settings</source>
        <translation>Lagre innstillingene dine</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Last inn standardinnstillinger</translation>
    </message>
</context>
<context>
    <name>vendrix::TTransPcsRules</name>
    <message>
        <source> Ware </source>
        <translation> Vare </translation>
    </message>
    <message>
        <source> Payment </source>
        <translation> Betaling </translation>
    </message>
    <message>
        <source> Fee </source>
        <translation> Gebyr </translation>
    </message>
    <message>
        <source> Provision </source>
        <translation> Provisjon </translation>
    </message>
    <message>
        <source> Discount </source>
        <translation> Rabatt </translation>
    </message>
    <message>
        <source> Transfer </source>
        <translation> Overføring </translation>
    </message>
    <message>
        <source> Folio No : %1</source>
        <translation> Folio nr. : %1</translation>
    </message>
    <message>
        <source> Reduction</source>
        <translation> Reduksjon</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>No ware was found</source>
        <translation>Ingen vare ble funnet</translation>
    </message>
    <message>
        <source>Full amount transfer only allowed. Please try again</source>
        <translation>Bare overføring av hele beløpet er tillatt. Prøv igjen</translation>
    </message>
    <message>
        <source>Room not inhouse</source>
        <translation>Rommet er ikke i huset</translation>
    </message>
    <message>
        <source>The card you swiped is expired or possibly does not belong to the hotel you are logged into. 

(Keycard No: %1; HotelName: %2)</source>
        <translation>Kortet du dro er utløpt eller hører kanskje ikke til hotellet du er logget inn på. 

(Nøkkelkort nr.: %1; Hotellnavn: %2)</translation>
    </message>
    <message>
        <source>The card is not registred</source>
        <translation>Kortet er ikke registrert</translation>
    </message>
    <message>
        <source>You are not allowed to transfer the selected amount</source>
        <translation>Du har ikke lov til å overføre det valgte beløpet</translation>
    </message>
    <message>
        <source>Transfer not allowed</source>
        <translation>Overføring er ikke tillatt</translation>
    </message>
    <message>
        <source>You are only allowed to transfer an amount of %1</source>
        <translation>Du kan bare overføre et beløp på %1</translation>
    </message>
    <message>
        <source>Nothing to transfer</source>
        <translation>Ingenting å overføre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Room %1 has more than one guest in house. Who gets the amount?</source>
        <translation>Rom %1 har mer enn én gjest i huset. Hvem skal ha beløpet?</translation>
    </message>
</context>
<context>
    <name>vendrix::TUIsettingForm</name>
    <message>
        <source>Load your settings</source>
        <translation>Last inn innstillingene dine</translation>
    </message>
    <message>
        <source>Save your settings</source>
        <translation>Lagre innstillingene dine</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Last inn standardinnstillinger</translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation>Digitale rapporter</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last inn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
</context>
<context>
    <name>vendrix::TUnmaskCharsApprovalForm</name>
    <message>
        <source>Unmask characters approval</source>
        <translation>Godkjenning av visning av maskerte tegn</translation>
    </message>
    <message>
        <source>Type your password to unlock masked characters.</source>
        <translation>Skriv inn passordet ditt for å vise maskerte tegn.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Fjern beskyttelse</translation>
    </message>
    <message>
        <source>The password is incorret.</source>
        <translation>Passordet er feil.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås opp</translation>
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
        <translation>Ingen gjest i det eksterne systemet er slått opp for denne overføringen.</translation>
    </message>
    <message>
        <source>Reference or Room No needed by transfer to external system.</source>
        <translation>Referansenummer eller romnummer kreves ved overføring til eksternt system.</translation>
    </message>
    <message>
        <source>Unknown error reported (ErrorCode = %1).</source>
        <translation>Ukjent feil rapportert (feilkode = %1).</translation>
    </message>
</context>
<context>
    <name>TZipCodeFX</name>
    <message>
        <source>No city found</source>
        <translation>Fant ikke noe sted</translation>
    </message>
</context>
<context>
    <name>TTemplateFX</name>
    <message>
        <source>&lt;Template loaded to database&gt;</source>
        <translation>&lt;Mal lastet inn i databasen&gt;</translation>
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
        <translation>Bekreftelse</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Skrevet ut</translation>
    </message>
    <message>
        <source>File-link</source>
        <translation>Fil-lenke</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Mail Body</source>
        <translation>E-posttekst</translation>
    </message>
</context>
<context>
    <name>TAttachmentFX</name>
    <message>
        <source>The stored content of the document &quot;%1&quot; (number %2) is damaged and cannot be read.</source>
        <translation>Det lagrede innholdet i dokumentet &quot;%1&quot; (nummer %2) er skadet og kan ikke leses.</translation>
    </message>
</context>
<context>
    <name>TAttachmentMX</name>
    <message>
        <source>Could not delete confirmation</source>
        <translation>Kunne ikke slette bekreftelse</translation>
    </message>
    <message>
        <source>Database error. Could not detach document</source>
        <translation>Databasefeil. Dokumentet kunne ikke kobles fra</translation>
    </message>
</context>
<context>
    <name>TemplateTL</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Output Rule</source>
        <translation>Utdataregel</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Kjøkken</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>GiftCertificate</source>
        <translation>Gavekort</translation>
    </message>
    <message>
        <source>Confirmation Letter</source>
        <translation>Bekreftelsesbrev</translation>
    </message>
    <message>
        <source>Course Certificate</source>
        <translation>Kursbevis</translation>
    </message>
    <message>
        <source>Vendrix All</source>
        <translation>Vendrix alle</translation>
    </message>
    <message>
        <source>Choose type</source>
        <translation>Velg type</translation>
    </message>
</context>
<context>
    <name>vendrix::TVendrix</name>
    <message>
        <source>Sales</source>
        <translation>Salg</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturaer</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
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
        <translation>Bord/rom</translation>
    </message>
    <message>
        <source>Bowling</source>
        <translation>Bowling</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Kjøkken</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Veksling</translation>
    </message>
    <message>
        <source>Precharge</source>
        <translation>Forhåndsbelastning</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Oppgaver</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Utsjekk</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Open reservation</source>
        <translation>Åpne reservasjon</translation>
    </message>
    <message>
        <source>Early payout</source>
        <translation>Tidlig utbetaling</translation>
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
        <translation>Del folio</translation>
    </message>
    <message>
        <source>Mark wares</source>
        <translation>Merk varer</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>Charge heat</source>
        <translation>Belast varme</translation>
    </message>
    <message>
        <source>Charge product</source>
        <translation>Belast produkt</translation>
    </message>
    <message>
        <source>Charge power</source>
        <translation>Belast strøm</translation>
    </message>
    <message>
        <source>Cancel cards</source>
        <translation>Annuller kort</translation>
    </message>
    <message>
        <source>Enviroment fee</source>
        <translation>Miljøgebyr</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Service charge</source>
        <translation>Servicegebyr</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multipliser</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytt</translation>
    </message>
    <message>
        <source>Credit city tax</source>
        <translation>Krediter turistskatt</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>EU Spec</source>
        <translation>EU-spes.</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Skriv ut på nytt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopi</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Kontoutskrift</translation>
    </message>
    <message>
        <source>Prebill</source>
        <translation>Proforma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Legg til bilde</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Oppgjør</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsetning</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Regning nr.</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Posteringer</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Debitor</translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation>Bonuspoeng</translation>
    </message>
    <message>
        <source>X/Z report</source>
        <translation>X/Z-rapport</translation>
    </message>
    <message>
        <source>Change project</source>
        <translation>Bytt prosjekt</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Godkjenn</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vis utskrift</translation>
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
        <translation>Lukk</translation>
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
        <translation>Varesøk</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Key card</source>
        <translation>Nøkkelkort</translation>
    </message>
    <message>
        <source> Room</source>
        <translation> Rom</translation>
    </message>
    <message>
        <source> Search</source>
        <translation> Søk</translation>
    </message>
    <message>
        <source> Ware</source>
        <translation> Vare</translation>
    </message>
    <message>
        <source> PLU</source>
        <translation> PLU</translation>
    </message>
    <message>
        <source> Pieces</source>
        <translation> Antall</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Beløp</translation>
    </message>
    <message>
        <source>Change Project</source>
        <translation>Bytt prosjekt</translation>
    </message>
    <message>
        <source>O.House</source>
        <translation>Eierhus</translation>
    </message>
    <message>
        <source>Given %1  Due %2
Change %3</source>
        <translation>Mottatt %1  Skyldig %2
Vekslepenger %3</translation>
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
        <translation>Hoteller</translation>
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
        <translation>Velg vare</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Booket</translation>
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
        <translation>Velg vare</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmAttachments</name>
    <message>
        <source>Mail as PDF</source>
        <translation>Send som PDF</translation>
    </message>
    <message>
        <source>Signatures can only be accessed from Marketing - with a read/write permission for signatures</source>
        <translation>Signaturer kan bare åpnes fra Markedsføring - med lese/skrive-rett til signaturer</translation>
    </message>
    <message>
        <source>This kind of file is not opened from the list: %1</source>
        <translation>Denne typen fil åpnes ikke fra listen: %1</translation>
    </message>
    <message>
        <source>The content of this file is not yet generated<byte value="xd"/>
It's a batch file waiting for batch printing<byte value="xd"/>
Before batch printing you cannot access this file directly</source>
        <translation>Innholdet i denne filen er ennå ikke laget&#xd;
Det er en batchfil som venter på batchutskrift&#xd;
Før batchutskriften kan du ikke åpne filen direkte</translation>
    </message>
    <message>
        <source>Linked file attachments cannot be mailed</source>
        <translation>Koblede filvedlegg kan ikke sendes</translation>
    </message>
    <message>
        <source>The system cannot find the file specified</source>
        <translation>Systemet finner ikke den angitte filen</translation>
    </message>
    <message>
        <source>Could not revive the saved document</source>
        <translation>Kunne ikke gjenopprette det lagrede dokumentet</translation>
    </message>
    <message>
        <source>Get file from desk</source>
        <translation>Hent fil fra skrivebordet</translation>
    </message>
    <message>
        <source>Save changes made in spreadsheet(s)?</source>
        <translation>Lagre endringer i regneark?</translation>
    </message>
    <message>
        <source>AutoConfirmation</source>
        <translation>Automatisk bekreftelse</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Ikke bekreftet</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Confirmation error</source>
        <translation>Bekreftelsesfeil</translation>
    </message>
    <message>
        <source>Save this file as it appears?</source>
        <translation>Lagre denne filen slik den ser ut nå?</translation>
    </message>
    <message>
        <source>Open with WPTools</source>
        <translation>Åpne med WPTools</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmBaseAttachments</name>
    <message>
        <source>Attachments</source>
        <translation>Vedlegg</translation>
    </message>
    <message>
        <source>Select file(s) to be attached</source>
        <translation>Velg fil(er) som skal legges ved</translation>
    </message>
    <message>
        <source>&amp;Attach File(s)</source>
        <translation>&amp;Legg ved fil(er)</translation>
    </message>
    <message>
        <source>&amp;Detach File</source>
        <translation>&amp;Fjern fil</translation>
    </message>
    <message>
        <source>&amp;Attach file(s)</source>
        <translation>&amp;Legg ved fil(er)</translation>
    </message>
    <message>
        <source>&amp;Detach file</source>
        <translation>&amp;Fjern fil</translation>
    </message>
    <message>
        <source>Get file from database</source>
        <translation>Hent fil fra databasen</translation>
    </message>
    <message>
        <source>Open with (read only)</source>
        <translation>Åpne med (skrivebeskyttet)</translation>
    </message>
    <message>
        <source>Could not load document from database</source>
        <translation>Kunne ikke hente dokument fra databasen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivebeskyttet</translation>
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
        <translation>Den angitte filen er i bruk&#xd;
Lukk filen eller velg et annet filnavn</translation>
    </message>
    <message>
        <source>Do you wish to save the attachment to hard disk before deletion?</source>
        <translation>Vil du lagre vedlegget på harddisken før det slettes?</translation>
    </message>
    <message>
        <source>Add &amp;Signature</source>
        <translation>Legg til &amp;signatur</translation>
    </message>
    <message>
        <source>Attach MailBody</source>
        <translation>Legg ved e-posttekst</translation>
    </message>
    <message>
        <source>Welcome Letter</source>
        <translation>Velkomstbrev</translation>
    </message>
    <message>
        <source>&amp;Resend</source>
        <translation>&amp;Send på nytt</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmErrorLogView</name>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Mailed</source>
        <translation>Sendt</translation>
    </message>
    <message>
        <source>E Message view</source>
        <translation>Feilmeldinger</translation>
    </message>
    <message>
        <source>Recieved yesterday: -   Recieved today: -   Last message: -/-</source>
        <translation>Mottatt i går: -   Mottatt i dag: -   Siste melding: -/-</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søk</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Slett merkede</translation>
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
        <translation>Stille</translation>
    </message>
    <message>
        <source>Program part</source>
        <translation>Programdel</translation>
    </message>
    <message>
        <source>System date</source>
        <translation>Systemdato</translation>
    </message>
    <message>
        <source>Free text search on all fields</source>
        <translation>Fritekstsøk i alle felt</translation>
    </message>
    <message>
        <source>What do you want to find?</source>
        <translation>Hva vil du finne?</translation>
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
        <translation>Lumivert Orvanta har støtt på et problem og må avsluttes. </translation>
    </message>
    <message>
        <source>Please inform Lumivert Staff about the following :</source>
        <translation>Gi beskjed til Lumivert-medarbeiderne om følgende:</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopier til utklippstavlen</translation>
    </message>
    <message>
        <source>The information you were working on might be lost.  Lumivert Orvanta can try to recover your work.</source>
        <translation>Det du arbeidet med, kan ha gått tapt. Lumivert Orvanta kan prøve å gjenopprette arbeidet ditt.</translation>
    </message>
    <message>
        <source>Don&apos;t &amp;Recover and close Lumivert Orvanta now</source>
        <translation>&amp;Ikke gjenopprett, og lukk Lumivert Orvanta nå</translation>
    </message>
    <message>
        <source>&amp;Try to Recover my work and return to Lumivert Orvanta</source>
        <translation>&amp;Prøv å gjenopprette arbeidet mitt og gå tilbake til Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Please be aware that the message will be logged for support.</source>
        <translation>Vær oppmerksom på at meldingen blir logget for support.</translation>
    </message>
    <message>
        <source>click here.</source>
        <translation>klikk her.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message Details:</source>
        <translation>Meldingsdetaljer:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>To close message details,</source>
        <translation>For å lukke meldingsdetaljene,</translation>
    </message>
    <message>
        <source>To view message details,</source>
        <translation>For å se meldingsdetaljene,</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillAprovalForm</name>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>&amp;Extra</source>
        <translation>&amp;Ekstra</translation>
    </message>
    <message>
        <source>Please make the choice first.</source>
        <translation>Vennligst gjør valget først.</translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptWCX</name>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Presented %s number is %s.</source>
        <translation>Fremlagt %s nummer er %s.</translation>
    </message>
    <message>
        <source>Please confirm and Approve...</source>
        <translation>Bekreft og godkjenn...</translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>Printer connection with printer &apos;%s&apos; could not be established. The windows printer &apos;%s&apos; is not available.<byte value="xd"/><byte value="xd"/>Contact your system administrator to install the printer correctly or change printer setup.</source>
        <translation>Utskriften er avbrutt.<byte value="xd"/><byte value="xd"/>Forbindelsen til skriveren &apos;%s&apos; kunne ikke opprettes. Windows-skriveren &apos;%s&apos; er ikke tilgjengelig.<byte value="xd"/><byte value="xd"/>Kontakt systemadministratoren for å installere skriveren riktig eller endre skriveroppsettet.</translation>
    </message>
    <message>
        <source>Keyboard not setup.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Tastaturet er ikke satt opp.<byte value="xd"/>Kontakt systemadministratoren.</translation>
    </message>
    <message>
        <source>File not found: %s<byte value="xd"/>On Terminal: %s<byte value="xd"/>Contact your system administrator to check file exists and the permissions are correct.</source>
        <translation>Filen ble ikke funnet: %s<byte value="xd"/>På terminal: %s<byte value="xd"/>Kontakt systemadministratoren for å kontrollere at filen finnes og at rettighetene er riktige.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not started: %s<byte value="xd"/>On Terminal: %s<byte value="xd"/>Contact your system administrator.</source>
        <translation>Skjermtastaturet %s er ikke startet: %s<byte value="xd"/>På terminal: %s<byte value="xd"/>Kontakt systemadministratoren.</translation>
    </message>
    <message>
        <source>No on-screen keyboard is installed on terminal %s.<byte value="xd"/>Install one of the packages %s.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Det er ikke installert noe skjermtastatur på terminal %s.<byte value="xd"/>Installer en av pakkene %s.<byte value="xd"/>Kontakt systemadministratoren din.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not installed on terminal %s.<byte value="xd"/>Install the package %s, or let the setting name another on-screen keyboard.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Skjermtastaturet %s er ikke installert på terminal %s.<byte value="xd"/>Installer pakken %s, eller la innstillingen angi et annet skjermtastatur.<byte value="xd"/>Kontakt systemadministratoren din.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not one this till knows (%s), nor the full path of a program.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Skjermtastaturet %s er verken et kassen kjenner (%s), eller den fulle stien til et program.<byte value="xd"/>Kontakt systemadministratoren din.</translation>
    </message>
</context>
<context>
    <name>vendrix::TAddressMailFX</name>
    <message>
        <source>Requested: %1&#xd;Found: %2&#xd;Source: %3</source>
        <translation>Ønsket: %1&#xd;Funnet: %2&#xd;Kilde: %3</translation>
    </message>
    <message>
        <source>Customer Mails</source>
        <translation>Kundens e-poster</translation>
    </message>
    <message>
        <source>Address Mails</source>
        <translation>Adressens e-poster</translation>
    </message>
</context>
<context>
    <name>vendrix::TAddressTypeForm</name>
    <message>
        <source>Address Type Form</source>
        <translation>Adressetype</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>FE</source>
        <translation>FE</translation>
    </message>
    <message>
        <source>Folio exist</source>
        <translation>Folio finnes</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Transfer to ref. %d</source>
        <translation>Overfør til ref. %d</translation>
    </message>
    <message>
        <source>Create New Folio</source>
        <translation>Opprett ny folio</translation>
    </message>
    <message>
        <source>Sub reservation</source>
        <translation>Delreservasjon</translation>
    </message>
    <message>
        <source>Main reservation</source>
        <translation>Hovedreservasjon</translation>
    </message>
</context>
<context>
    <name>vendrix::TOverrideDepositDialogForm</name>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Curr.</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Override deposit</source>
        <translation>Overstyr depositum</translation>
    </message>
    <message>
        <source>Orginal</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Lagre/Lukk</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Lagre reservasjonen og lukk vinduet</translation>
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
        <translation>Logg på</translation>
    </message>
    <message>
        <source> Guest count</source>
        <translation> Antall gjester</translation>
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
        <translation>Slettenotat</translation>
    </message>
    <message>
        <source> Delete note</source>
        <translation> Slettenotat</translation>
    </message>
    <message>
        <source>Please specify a reason</source>
        <translation>Vennligst oppgi en årsak</translation>
    </message>
    <message>
        <source>  Note:</source>
        <translation>  Notat:</translation>
    </message>
    <message>
        <source> Reasons </source>
        <translation> Årsaker </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Cancel and go back to Folio</source>
        <translation>Avbryt og gå tilbake til folioen</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>I/A</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceViewXX</name>
    <message>
        <source>'Out of house' status takes several minutes. Do you want to proceed ?</source>
        <translation>Status 'Utsjekket' tar flere minutter. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected reservations with total of zero?</source>
        <translation>Er du sikker på at du vil sjekke ut alle valgte reservasjoner med total null?</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected reservations?</source>
        <translation>Er du sikker på at du vil forhåndsbelaste alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Do you want to remove House owner on folio: %1</source>
        <translation>Vil du fjerne huseieren på folio: %1</translation>
    </message>
    <message>
        <source>You can not remove House owner when a invoice has been printed!</source>
        <translation>Du kan ikke fjerne huseieren når en faktura er skrevet ut!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameVeskLongstayInvoiceAutoSettings</name>
    <message>
        <source>Long stay</source>
        <translation>Langtidsopphold</translation>
    </message>
    <message>
        <source>Invoice notification</source>
        <translation>Fakturavarsel</translation>
    </message>
    <message>
        <source>When to send invoice</source>
        <translation>Når fakturaen sendes</translation>
    </message>
    <message>
        <source>Days before</source>
        <translation>Dager før</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <source>Receipt Layout</source>
        <translation>Kvitteringsoppsett</translation>
    </message>
    <message>
        <source>When to create invoice</source>
        <translation>Når fakturaen opprettes</translation>
    </message>
    <message>
        <source>Compare to Arrival date</source>
        <translation>I forhold til ankomstdato</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Gjentakende</translation>
    </message>
    <message>
        <source>Days compare to arrival</source>
        <translation>Dager i forhold til ankomst</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mønster</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Fakturering</translation>
    </message>
    <message>
        <source>Billing/payment in Arrears (behind)</source>
        <translation>Fakturering/betaling etterskuddsvis</translation>
    </message>
    <message>
        <source>Pre-billing/Prepayment</source>
        <translation>Forhåndsfakturering/forskuddsbetaling</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceViewForm</name>
    <message>
        <source>Open invoices</source>
        <translation>Åpne fakturaer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Inv. Date</source>
        <translation>Fakt.dato</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Last/Arr. Name</source>
        <translation>Etternavn/ank.navn</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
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
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Arrival (H)</source>
        <translation>Ankomst (S)</translation>
    </message>
    <message>
        <source>Depart. (H)</source>
        <translation>Avreise (S)</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Ref. No</source>
        <translation>Ref. nr.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>DOB/ID/Card No.</source>
        <translation>Fødselsdato/ID/kortnr.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Til og med</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>T</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show/Hide Table reservations</source>
        <translation>Vis/skjul bordreservasjoner</translation>
    </message>
    <message>
        <source>&amp;Upd. total</source>
        <translation>&amp;Oppd. total</translation>
    </message>
    <message>
        <source>Update total</source>
        <translation>Oppdater total</translation>
    </message>
    <message>
        <source>&amp;New Inv.</source>
        <translation>&amp;Ny fakt.</translation>
    </message>
    <message>
        <source>Made new invoice</source>
        <translation>Opprett ny faktura</translation>
    </message>
    <message>
        <source>&amp;Total = 0</source>
        <translation>&amp;Total = 0</translation>
    </message>
    <message>
        <source>Checkout where total=0</source>
        <translation>Sjekk ut der total=0</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Merk alle</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Fjern &amp;merking</translation>
    </message>
    <message>
        <source>Total = 0</source>
        <translation>Total = 0</translation>
    </message>
    <message>
        <source>Remove House owner</source>
        <translation>Fjern huseier</translation>
    </message>
    <message>
        <source>Change Res Status</source>
        <translation>Endre res.status</translation>
    </message>
    <message>
        <source>In House</source>
        <translation>Innsjekket</translation>
    </message>
    <message>
        <source>Out Of House</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Kansellert</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Vis notater</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Switch between Reservation and hall dates on hall reservations</source>
        <translation>Bytt mellom reservasjons- og saldatoer på salreservasjoner</translation>
    </message>
    <message>
        <source>Open Reservation</source>
        <translation>Åpne reservasjon</translation>
    </message>
    <message>
        <source>Owner RoomNo</source>
        <translation>Eier romnr.</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceCX</name>
    <message>
        <source>&amp;No cust.</source>
        <translation>&amp;Ingen kunde</translation>
    </message>
    <message>
        <source>The room/house does not belong to logged on property.

Please log on to the room property to perform the action.</source>
        <translation>Rommet/huset tilhører ikke eiendommen du er logget på.

Logg på rommets eiendom for å utføre handlingen.</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Det er ikke tillatt å opprette ny faktura på den valgte kundetypen!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Kan ikke opprette folio. Mulig årsak: Reservasjonen (adressen) er låst!</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Systemet er satt opp til ikke å tillate den valgte kundetypen.</translation>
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
        <translation>Åpne/Lukk</translation>
    </message>
    <message>
        <source>Switch foliostatus between open and close</source>
        <translation>Bytt foliostatus mellom åpen og lukket</translation>
    </message>
    <message>
        <source>Edit receipts</source>
        <translation>Rediger kvitteringer</translation>
    </message>
    <message>
        <source>Preview eInvoice</source>
        <translation>Forhåndsvis eFaktura</translation>
    </message>
    <message>
        <source>Move Transaction to other Hotel</source>
        <translation>Flytt postering til annet hotell</translation>
    </message>
    <message>
        <source>Post missing Package</source>
        <translation>Poster manglende pakke</translation>
    </message>
    <message>
        <source>Post missing Transaction</source>
        <translation>Poster manglende postering</translation>
    </message>
    <message>
        <source>Post missing Transaction Total</source>
        <translation>Poster manglende posteringer totalt</translation>
    </message>
    <message>
        <source>Post Deposit diff</source>
        <translation>Poster depositumsdifferanse</translation>
    </message>
    <message>
        <source>Only a master login may do this.</source>
        <translation>Bare en masterinnlogging kan gjøre dette.</translation>
    </message>
    <message>
        <source>Not allowed to move transaction %1: Receipt does not belong to the chosen hotel (%2)</source>
        <translation>Posteringen %1 kan ikke flyttes: Kvitteringen tilhører ikke det valgte hotellet (%2)</translation>
    </message>
    <message>
        <source>READ ONLY</source>
        <translation>SKRIVEBESKYTTET</translation>
    </message>
    <message>
        <source>Unable to finalize card payment.</source>
        <translation>Kortbetalingen kunne ikke fullføres.</translation>
    </message>
    <message>
        <source>Unable to find credit card.</source>
        <translation>Fant ikke kredittkortet.</translation>
    </message>
    <message>
        <source>Validated fields are empty:<byte value="xd"/>%1.<byte value="xd"/>Those fields are required for invoice/ledger payments.</source>
        <translation>Kontrollerte felt er tomme:<byte value="xd"/>%1.<byte value="xd"/>Disse feltene kreves for faktura-/reskontrobetalinger.</translation>
    </message>
    <message>
        <source>Do you want to remove all transactions?</source>
        <translation>Vil du fjerne alle posteringer?</translation>
    </message>
    <message>
        <source>Rollback folio not succeded. Remaining transactions must manually be outposted before folio can be closed.</source>
        <translation>Tilbakeføringen av folioen lyktes ikke. De gjenværende posteringene må utposteres manuelt før folioen kan lukkes.</translation>
    </message>
    <message>
        <source>       Projectname: </source>
        <translation>       Prosjektnavn: </translation>
    </message>
    <message>
        <source>       ProjectNumber: </source>
        <translation>       Prosjektnummer: </translation>
    </message>
    <message>
        <source>The Gift Certificate has already been redeemed.</source>
        <translation>Gavekortet er allerede innløst.</translation>
    </message>
    <message>
        <source>Gift certificate has already been redeemed. Do you wish to reuse magnetic card to issue a new one?</source>
        <translation>Gavekortet er allerede innløst. Vil du gjenbruke magnetkortet til å utstede et nytt?</translation>
    </message>
    <message>
        <source>Gift certificate is cenceled. Do you wish to reuse magnetic card to issue a new one?</source>
        <translation>Gavekortet er annullert. Vil du gjenbruke magnetkortet til å utstede et nytt?</translation>
    </message>
    <message>
        <source>Fix MovedDeleted for Online res</source>
        <translation>Rett MovedDeleted for onlinereservasjon</translation>
    </message>
    <message>
        <source>Delete bill copy audit log</source>
        <translation>Slett revisjonslogg for regningskopier</translation>
    </message>
    <message>
        <source>Fix MovedDeleted for OnlineRes</source>
        <translation>Rett MovedDeleted for OnlineRes</translation>
    </message>
    <message>
        <source>Send to Relation Manager</source>
        <translation>Send til Relation Manager</translation>
    </message>
    <message>
        <source>Delete receipt copy Audit log</source>
        <translation>Slett revisjonslogg for kvitteringskopier</translation>
    </message>
    <message>
        <source>The folio&apos;s state could not be saved.</source>
        <translation>Folioens status kunne ikke lagres.</translation>
    </message>
    <message>
        <source>The folio is read only here; its state was not switched.</source>
        <translation>Folioen er skrivebeskyttet her; statusen ble ikke endret.</translation>
    </message>
    <message>
        <source>You will not be able to restore this action!<byte value="xd"/>Are you sure you want to delete everything on this folio?</source>
        <translation>Denne handlingen kan ikke angres!<byte value="xd"/>Er du sikker på at du vil slette alt på denne folioen?</translation>
    </message>
    <message>
        <source>Nothing was deleted: the folio&apos;s lines could not be removed.</source>
        <translation>Ingenting ble slettet: folioens linjer kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Nothing of the sale was removed: its folios %1 still hold lines. Remove or pay them on each folio.</source>
        <translation>Ingenting av salget ble fjernet: folioene %1 har fortsatt linjer. Fjern eller betal dem på hver folio.</translation>
    </message>
    <message>
        <source>Nothing was removed: the card terminal did not cancel the folio&apos;s unused card payments. Check the terminal and try again.</source>
        <translation>Ingenting ble fjernet: kortterminalen annullerte ikke folioens ubrukte kortbetalinger. Kontroller terminalen og prøv igjen.</translation>
    </message>
</context>
<context>
    <name>vendrix::TTransactionDecoratorCalcForm</name>
    <message>
        <source> Decorate Selected Transactions...</source>
        <translation> Behandle valgte transaksjoner...</translation>
    </message>
    <message>
        <source> Pieces</source>
        <translation> Stk.</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Beløp</translation>
    </message>
    <message>
        <source> No. bills now</source>
        <translation> Antall regninger nå</translation>
    </message>
    <message>
        <source> Total bills to pay</source>
        <translation> Regninger totalt å betale</translation>
    </message>
    <message>
        <source>    Move    </source>
        <translation>    Flytt    </translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Reduksjon</translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation>Del beløp</translation>
    </message>
    <message>
        <source>Press Enter to proceed!</source>
        <translation>Trykk Enter for å fortsette!</translation>
    </message>
    <message>
        <source>Possible on either Pieces or Amount</source>
        <translation>Mulig på enten stk. eller beløp</translation>
    </message>
    <message>
        <source>Split no. now. On partial split specify Total</source>
        <translation>Antall delinger nå. Ved delvis deling angis totalt</translation>
    </message>
    <message>
        <source>Move on </source>
        <translation>Flytt på </translation>
    </message>
    <message>
        <source>Reduction on </source>
        <translation>Reduksjon på </translation>
    </message>
    <message>
        <source>Split on </source>
        <translation>Deling på </translation>
    </message>
    <message>
        <source> Folio No : %1</source>
        <translation> Folio nr. : %1</translation>
    </message>
    <message>
        <source>: NOT APPLICABLE</source>
        <translation>: IKKE MULIG</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioBaseForm</name>
    <message>
        <source>Deleted</source>
        <translation>Slettede</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Flyttede</translation>
    </message>
    <message>
        <source>Swipe Card(s)</source>
        <translation>Dra kort</translation>
    </message>
    <message>
        <source>+Expand</source>
        <translation>+Utvid</translation>
    </message>
    <message>
        <source>-Collapse</source>
        <translation>-Slå sammen</translation>
    </message>
    <message>
        <source>All Folios</source>
        <translation>Alle folioer</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Extended Info</source>
        <translation>Utvidet info</translation>
    </message>
    <message>
        <source>Split/Reduction Content</source>
        <translation>Delings-/reduksjonsinnhold</translation>
    </message>
    <message>
        <source>Product Content</source>
        <translation>Produktinnhold</translation>
    </message>
    <message>
        <source>Transfer Content</source>
        <translation>Overføringsinnhold</translation>
    </message>
    <message>
        <source>Menu Content</source>
        <translation>Menyinnhold</translation>
    </message>
    <message>
        <source>Sideorders</source>
        <translation>Tilbehør</translation>
    </message>
    <message>
        <source>Day product not charged</source>
        <translation>Dagsprodukt ikke belastet</translation>
    </message>
    <message>
        <source>Split is only possible once.</source>
        <translation>Deling er bare mulig én gang.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Ikke støttet</translation>
    </message>
    <message>
        <source>TODO: Needs to be reimplemented on the new view</source>
        <translation>TODO: Må implementeres på nytt i den nye visningen</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Avbryt for å fullføre den fiskale betalingen ved å utligne folioen og skrive kvittering.<byte value="xd"/>Fortsetter du lukkingen, fjernes den ufullstendige fiskale betalingen og alle etterfølgende transaksjoner.</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Det finnes fortsatt åpne kredittkorttransaksjoner.<byte value="xd"/>Salgsfolioen kan ikke lukkes før alle kredittkort er kansellert eller avregnet!</translation>
    </message>
    <message>
        <source>Price: %0.2f</source>
        <translation>Pris: %0.2f</translation>
    </message>
    <message>
        <source>No Access in department</source>
        <translation>Ingen tilgang i avdelingen</translation>
    </message>
    <message>
        <source>Ware %d %s of Waregroup %d %s sideorders</source>
        <translation>Vare %d %s i varegruppe %d %s tilbehør</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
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
        <translation>Notat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Stk</translation>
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
        <translation>Tekst</translation>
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
        <translation>Regning</translation>
    </message>
    <message>
        <source>UserID</source>
        <translation>Bruker-ID</translation>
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
        <translation>Foliolinjer</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioAddressPanel</name>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Customernumber:</source>
        <translation>Kundenummer:</translation>
    </message>
    <message>
        <source>Lastname:</source>
        <translation>Etternavn:</translation>
    </message>
    <message>
        <source>Firstname(s):</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>Tit:</source>
        <translation>Tit:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Country / zipcode:</source>
        <translation>Land / postnr.:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Sted:</translation>
    </message>
    <message>
        <source>Pho/Fax:</source>
        <translation>Tlf/Faks:</translation>
    </message>
    <message>
        <source>Att/Acc:</source>
        <translation>Att/Kto:</translation>
    </message>
    <message>
        <source>Attentionname/BuyersAccount</source>
        <translation>Att. navn/Kjøpers konto</translation>
    </message>
    <message>
        <source>CF/OID:</source>
        <translation>SF/OID:</translation>
    </message>
    <message>
        <source>Company Form/Buyers Order ID</source>
        <translation>Selskapsform/Kjøpers ordre-ID</translation>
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
        <translation>Betalingstype/Kreditt</translation>
    </message>
    <message>
        <source>Paym met:</source>
        <translation>Betal. bet.:</translation>
    </message>
    <message>
        <source>mdr.</source>
        <translation>mnd.</translation>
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
        <translation>Voucher/Provisjon</translation>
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
        <translation>Regning</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restaurant</translation>
    </message>
    <message>
        <source>Lay-/Out:</source>
        <translation>Layout/Ut:</translation>
    </message>
    <message>
        <source>Receipt Layout / Device output</source>
        <translation>Kvitteringsoppsett / Utskriftsenhet</translation>
    </message>
    <message>
        <source>No city found</source>
        <translation>Ingen sted funnet</translation>
    </message>
    <message>
        <source>Invalid Range<byte value="xd"/>
Valid values hold between %1 and %2 ciphers</source>
        <translation>Ugyldig område<byte value="xd"/>
Gyldige verdier har mellom %1 og %2 sifre</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Gjeldende bruker har begrensede rettigheter til den valgte funksjonen</translation>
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
        <translation>Nettbetaling</translation>
    </message>
    <message>
        <source>Reservation is locked by another user</source>
        <translation>Reservasjonen er låst av en annen bruker</translation>
    </message>
</context>
<context>
    <name>vendrix::TMDIfolio</name>
    <message>
        <source>Day product not charged</source>
        <translation>Dagsprodukt ikke belastet</translation>
    </message>
    <message>
        <source>READ ONLY</source>
        <translation>SKRIVEBESKYTTET</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Pakke</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettede</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Flyttede</translation>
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
        <translation>Skjul feilsøking</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fold &amp;alt ut/sammen</translation>
    </message>
    <message>
        <source>Open Annex</source>
        <translation>Åpne vedlegg</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Merke</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Skrevet ut</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Stk</translation>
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
        <translation>Kvittering</translation>
    </message>
    <message>
        <source>Kitchen Message</source>
        <translation>Kjøkkenbeskjed</translation>
    </message>
    <message>
        <source>KSM</source>
        <translation>KSM</translation>
    </message>
    <message>
        <source>Moved From Text</source>
        <translation>Flyttet fra</translation>
    </message>
    <message>
        <source>Original Date</source>
        <translation>Opprinnelig dato</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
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
        <translation>Avreise</translation>
    </message>
    <message>
        <source> Reduction</source>
        <translation> Reduksjon</translation>
    </message>
    <message>
        <source>FCU was not ready, now recovered, you can retry action right away.<byte value="xd"/>%1</source>
        <translation>Kontrollenheten var ikke klar, men er nå gjenopprettet. Du kan prøve handlingen igjen med en gang.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Avbryt for å fullføre den fiskale betalingen ved å utligne folioen og skrive kvittering.<byte value="xd"/>Fortsetter du lukkingen, fjernes den ufullstendige fiskale betalingen og alle etterfølgende posteringer.</translation>
    </message>
    <message>
        <source>This is a dayroom. No charging has been done.<byte value="xd"/>Do you wish to do this now?</source>
        <translation>Dette er et dagrom. Ingenting er belastet.<byte value="xd"/>Vil du gjøre det nå?</translation>
    </message>
    <message>
        <source>The reservation is not at departure (System date: '%1' have to be equal Departure date: '%2').</source>
        <translation>Reservasjonen er ikke ved avreise (systemdatoen '%1' må være lik avreisedatoen '%2').</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Det finnes fortsatt åpne kredittkorttransaksjoner.<byte value="xd"/>Salgsfolioen kan ikke lukkes før alle kredittkort er kansellert eller avregnet!</translation>
    </message>
    <message>
        <source>The folio is closed and contains unprinted transactions. The folio need to be settled.<byte value="xd"/>Do you wish to print the bill now?</source>
        <translation>Folioen er lukket og inneholder posteringer som ikke er skrevet ut. Folioen må gjøres opp.<byte value="xd"/>Vil du skrive ut regningen nå?</translation>
    </message>
    <message>
        <source>Consumption not charged since %1. Proceed with checkout?</source>
        <translation>Forbruk ikke belastet siden %1. Fortsette med utsjekking?</translation>
    </message>
    <message>
        <source>&apos;Service charge&apos; ware missing. Please set it up in the Fee waregroup.</source>
        <translation>Varen &apos;Service charge&apos; mangler. Opprett den i varegruppen for gebyrer.</translation>
    </message>
    <message>
        <source>Folio lines</source>
        <translation>Foliolinjer</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioLineDelegate</name>
    <message>
        <source>Mark</source>
        <translation>Merke</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Skrevet ut</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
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
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Some ledger/voucher at folio &lt;folio&gt; has not been printed?</source>
        <translation>Noen reskontro-/voucherbetalinger på folio &lt;folio&gt; er ikke skrevet ut?</translation>
    </message>
    <message>
        <source>Remove &amp;Today</source>
        <translation>Fjern &amp;i dag</translation>
    </message>
    <message>
        <source>Remove today transactions</source>
        <translation>Fjern dagens posteringer</translation>
    </message>
    <message>
        <source>&amp;Remove &amp;Payment</source>
        <translation>&amp;Fjern &amp;betaling</translation>
    </message>
    <message>
        <source>Remove all ledger and voucher transactions</source>
        <translation>Fjern alle reskontro- og voucherposteringer</translation>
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
        <translation>Standardknappen er ikke synlig. Velg en annen</translation>
    </message>
</context>
<context>
    <name>vendrix::TformBill</name>
    <message>
        <source>Bills</source>
        <translation>Regninger</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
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
        <translation>Mal</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Receipt %1 cannot be saved: the %2 it names does not exist.</source>
        <translation>Kvittering %1 kan ikke lagres: %2 finnes ikke.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerCreateForm</name>
    <message>
        <source>New customer</source>
        <translation>Ny kunde</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Kundetype</translation>
    </message>
    <message>
        <source>Last name / Company</source>
        <translation>Etternavn / Firma</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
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
        <translation>Kundesøk</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søk</translation>
    </message>
    <message>
        <source>Last name / Company</source>
        <translation>Etternavn / Firma</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Owner invoice</source>
        <translation>Eierfaktura</translation>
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
        <translation>Ny k&amp;unde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundenr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Sted</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Reservasjon</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Midlertidig</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Course Reservation</source>
        <translation>Kursreservasjon</translation>
    </message>
    <message>
        <source>Main course</source>
        <translation>Hovedkurs</translation>
    </message>
    <message>
        <source>&amp;New res.</source>
        <translation>&amp;Ny res.</translation>
    </message>
    <message>
        <source>Create the reservation without a customer</source>
        <translation>Opprett reservasjonen uten kunde</translation>
    </message>
    <message>
        <source>BWR enroll</source>
        <translation>Meld inn BWR</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkelt</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Walk-in</source>
        <translation>Uanmeldt</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferanse</translation>
    </message>
    <message>
        <source>Daymeeting</source>
        <translation>Dagsmøte</translation>
    </message>
    <message>
        <source>Dayroom</source>
        <translation>Dagrom</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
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
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Sted</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>Regningsdato</translation>
    </message>
    <message>
        <source>Res. no.</source>
        <translation>Res.nr.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundenr.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Invoice search result</source>
        <translation>Resultat av fakturasøk</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Å&amp;pne</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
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
        <translation>Fakturasøk</translation>
    </message>
    <message>
        <source>A last name, or &quot;first name, last name&quot;</source>
        <translation>Et etternavn, eller &quot;fornavn, etternavn&quot;</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>Fakturadato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundenr.</translation>
    </message>
    <message>
        <source>Folio no.</source>
        <translation>Folionr.</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Regningsnr.</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>Fakturanr.</translation>
    </message>
    <message>
        <source>Res. no.</source>
        <translation>Res.nr.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Sted</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postnr.</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søk</translation>
    </message>
    <message>
        <source>&amp;New Inv.</source>
        <translation>&amp;Ny fakt.</translation>
    </message>
    <message>
        <source>Made new invoice</source>
        <translation>Opprett ny faktura</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Show Calender</source>
        <translation>Vis kalender</translation>
    </message>
    <message>
        <source>Hide Calender</source>
        <translation>Skjul kalender</translation>
    </message>
    <message>
        <source>Use Calendar to chose period</source>
        <translation>Bruk kalenderen til å velge periode</translation>
    </message>
    <message>
        <source>Choose amounts to use in search criteria</source>
        <translation>Velg beløp til søkekriteriene</translation>
    </message>
    <message>
        <source>Use Types, Min and/or Max to specify the amount</source>
        <translation>Bruk typer, min. og/eller maks. for å angi beløpet</translation>
    </message>
    <message>
        <source>Choose Payments to search  for within the amount interval</source>
        <translation>Velg betalinger det søkes etter innenfor beløpsintervallet</translation>
    </message>
    <message>
        <source>Reference no.:</source>
        <translation>Referanse nr.:</translation>
    </message>
    <message>
        <source>Guest no.:</source>
        <translation>Gjest nr.:</translation>
    </message>
    <message>
        <source>Folio no.:</source>
        <translation>Folio nr.:</translation>
    </message>
    <message>
        <source>Bill no.:</source>
        <translation>Bong nr.:</translation>
    </message>
    <message>
        <source>Invoice no.:</source>
        <translation>Faktura nr.:</translation>
    </message>
    <message>
        <source>Alt.Res.Id:</source>
        <translation>Alt. res.-id:</translation>
    </message>
    <message>
        <source>Ownerhouse no:</source>
        <translation>Eierhus nr.:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <translation>Datoer:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Etternavn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Customer type:</source>
        <translation>Kundetype:</translation>
    </message>
    <message>
        <source>Customer no.:</source>
        <translation>Kunde nr.:</translation>
    </message>
    <message>
        <source>Cpr no:</source>
        <translation>Fødselsnr.:</translation>
    </message>
    <message>
        <source>Zipcode/City:</source>
        <translation>Postnr./sted:</translation>
    </message>
    <message>
        <source>Total amount:</source>
        <translation>Samlet beløp:</translation>
    </message>
    <message>
        <source>Total Min/Max:</source>
        <translation>Samlet min./maks.:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Betaling:</translation>
    </message>
    <message>
        <source>Debtor no:</source>
        <translation>Debitor nr.:</translation>
    </message>
    <message>
        <source>EAN no:</source>
        <translation>EAN-nr.:</translation>
    </message>
    <message>
        <source>Debtor Acc.:</source>
        <translation>Debitorkonto:</translation>
    </message>
    <message>
        <source> Criteria </source>
        <translation> Kriterier </translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Tøm</translation>
    </message>
    <message>
        <source>Clear all entered search criteria</source>
        <translation>Tøm alle innskrevne søkekriterier</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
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
        <translation>Konsern</translation>
    </message>
    <message>
        <source>Invoice (Inv)</source>
        <translation>Faktura (Fak)</translation>
    </message>
    <message>
        <source>Reservation (Res)</source>
        <translation>Reservasjon (Res)</translation>
    </message>
    <message>
        <source>Arrival (Arr)</source>
        <translation>Ankomst (Ank)</translation>
    </message>
    <message>
        <source>Departure (Dep)</source>
        <translation>Avreise (Avr)</translation>
    </message>
    <message>
        <source>Transaction (Tr)</source>
        <translation>Transaksjon (Tr)</translation>
    </message>
    <message>
        <source>Payment (P)</source>
        <translation>Betaling (B)</translation>
    </message>
    <message>
        <source>Folio (F)</source>
        <translation>Folio (F)</translation>
    </message>
    <message>
        <source> Recent </source>
        <translation> Siste </translation>
    </message>
    <message>
        <source>No columns for recent objects!</source>
        <translation>Ingen kolonner for siste objekter!</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Når</translation>
    </message>
    <message>
        <source>LastName/Arr.</source>
        <translation>Etternavn/Ank.</translation>
    </message>
    <message>
        <source>Folio/Bill</source>
        <translation>Folio/Regning</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioActionRules</name>
    <message>
        <source> ware(s)</source>
        <translation> vare(r)</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Merk</translation>
    </message>
    <message>
        <source>Un&amp;mark</source>
        <translation>Av&amp;merk</translation>
    </message>
</context>
<context>
    <name>vendrix::TResSelectStatusForm</name>
    <message>
        <source>Choose Reservationstatuses</source>
        <translation>Velg reservasjonsstatuser</translation>
    </message>
    <message>
        <source> Reservationstatuses </source>
        <translation> Reservasjonsstatuser </translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Innsjekket</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Kansellert</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Ikke møtt</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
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
        <translation>&amp;Lukk</translation>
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
        <translation>Det er ikke angitt en mappe for SAF-T-filen: angi først plasseringen for eksportfiler (hsExportFileLocation).</translation>
    </message>
    <message>
        <source>The SAF-T file was not made: %1</source>
        <translation>SAF-T-filen ble ikke laget: %1</translation>
    </message>
</context>
<context>
    <name>TSetUpRight</name>
    <message>
        <source>Hotel Setup</source>
        <translation>Hotelloppsett</translation>
    </message>
    <message>
        <source>Master login</source>
        <translation>Master-pålogging</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Gjeldende bruker har begrensede rettigheter til den valgte funksjonen</translation>
    </message>
    <message>
        <source>Missing right: %1</source>
        <translation>Manglende rettighet: %1</translation>
    </message>
</context>
<context>
    <name>TReportLayouts</name>
    <message>
        <source>Invoice specification</source>
        <translation>Fakturaspesifikasjon</translation>
    </message>
    <message>
        <source>Invoice specification of Bill No </source>
        <translation>Fakturaspesifikasjon for kvittering nr. </translation>
    </message>
    <message>
        <source> of </source>
        <translation> av </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Price wTax</source>
        <translation>Pris m/mva</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Mva%</translation>
    </message>
    <message>
        <source>Total VAT:</source>
        <translation>Sum mva:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kvittering</translation>
    </message>
    <message>
        <source>Folio No</source>
        <translation>Folionr.</translation>
    </message>
    <message>
        <source>Waregroup</source>
        <translation>Varegruppe</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>Totalpris</translation>
    </message>
    <message>
        <source>Tax incl.</source>
        <translation>Inkl. mva</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Mva</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Serial No /</source>
        <translation>Serienr. /</translation>
    </message>
    <message>
        <source>Cash Reg Mark</source>
        <translation>Kassemerke</translation>
    </message>
    <message>
        <source>Order No</source>
        <translation>Sorteringsnr.</translation>
    </message>
    <message>
        <source>Group Order No</source>
        <translation>Gruppesort.nr.</translation>
    </message>
    <message>
        <source>Old Price</source>
        <translation>Gammel pris</translation>
    </message>
    <message>
        <source>New Price</source>
        <translation>Ny pris</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>ProductPriceDate</source>
        <translation>Produktprisdato</translation>
    </message>
    <message>
        <source>Room Type</source>
        <translation>Romtype</translation>
    </message>
    <message>
        <source>CRM / FCU Se No:</source>
        <translation>CRM / FCU serienr.:</translation>
    </message>
    <message>
        <source>- Receipt content</source>
        <translation>- Kvitteringens innhold</translation>
    </message>
    <message>
        <source>Archive Type List &amp; Abbreviations</source>
        <translation>Arkivtyper og forkortelser</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Group Totals</source>
        <translation>Gruppe totalt</translation>
    </message>
    <message>
        <source>Open table count and total amount </source>
        <translation>Antall åpne bord og totalbeløp </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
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
        <translation>Totalsum:</translation>
    </message>
    <message>
        <source>Grand total:</source>
        <translation>Totalsum:</translation>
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
        <translation>Gavekortnr.</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Bruker-ID</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Utløpsdato</translation>
    </message>
    <message>
        <source>Card No.</source>
        <translation>Kortnr.</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Utstedt</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Innløst</translation>
    </message>
    <message>
        <source>Prolong Date</source>
        <translation>Forlengelsesdato</translation>
    </message>
    <message>
        <source>New expire date</source>
        <translation>Ny utløpsdato</translation>
    </message>
    <message>
        <source>Old expire date</source>
        <translation>Gammel utløpsdato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Reference no.</source>
        <translation>Reservasjonsnr.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Payment type on res</source>
        <translation>Betalingstype på res</translation>
    </message>
    <message>
        <source>Payment type on res.</source>
        <translation>Betalingstype på res.</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundenr.</translation>
    </message>
    <message>
        <source>Cust. no.</source>
        <translation>Kundenr.</translation>
    </message>
    <message>
        <source>Folio no.</source>
        <translation>Folionr.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Page line count:</source>
        <translation>Linjer på siden:</translation>
    </message>
    <message>
        <source>Page balance:</source>
        <translation>Sidesaldo:</translation>
    </message>
    <message>
        <source>Acc. balance:</source>
        <translation>Akk. saldo:</translation>
    </message>
    <message>
        <source>Total line count:</source>
        <translation>Linjer totalt:</translation>
    </message>
    <message>
        <source>Total balance:</source>
        <translation>Saldo totalt:</translation>
    </message>
    <message>
        <source>Inhouse debtors</source>
        <translation>Debitorer i huset</translation>
    </message>
    <message>
        <source>Debtor Amount</source>
        <translation>Debitorbeløp</translation>
    </message>
    <message>
        <source>Inhouse Amount</source>
        <translation>Beløp i huset</translation>
    </message>
    <message>
        <source>Primo</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Bevegelse</translation>
    </message>
    <message>
        <source>Ultimo</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Due Deposit</source>
        <translation>Forfalt depositum</translation>
    </message>
    <message>
        <source>Wanted Deposit</source>
        <translation>Ønsket depositum</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Debitor</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Subtotal:</source>
        <translation>Delsum:</translation>
    </message>
    <message>
        <source>Total......................................................:</source>
        <translation>Totalt......................................................:</translation>
    </message>
    <message>
        <source>Account receivable report</source>
        <translation>Kundefordringsrapport</translation>
    </message>
    <message>
        <source>Account receivable deposits report</source>
        <translation>Rapport over innbetalinger på kundefordringer</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Created Date</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Forfall</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Betalt</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Betalingsdato</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Prosjekt</translation>
    </message>
    <message>
        <source>CVR nr.:</source>
        <translation>Org.nr.:</translation>
    </message>
    <message>
        <source>Dato:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Rykker</source>
        <translation>Purring</translation>
    </message>
    <message>
        <source>Faktura dato</source>
        <translation>Fakturadato</translation>
    </message>
    <message>
        <source>Faktura</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Forfald</source>
        <translation>Forfall</translation>
    </message>
    <message>
        <source>Beløb</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Vi gør venligst opmærksom på, at ovennævnte beløb er forfalden til betaling. De bedes indbetale beløbet omgående.</source>
        <translation>Vi gjør vennligst oppmerksom på at ovennevnte beløp er forfalt til betaling. Vennligst innbetal beløpet omgående.</translation>
    </message>
    <message>
        <source>Cash Register marking</source>
        <translation>Kasseapparatmerking</translation>
    </message>
    <message>
        <source>Serial no</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrert</translation>
    </message>
    <message>
        <source>VAT summary:</source>
        <translation>Mva-oversikt:</translation>
    </message>
    <message>
        <source>VAT %</source>
        <translation>Mva %</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>Mva</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Credit sales</source>
        <translation>Kredittsalg</translation>
    </message>
    <message>
        <source>Line deletions</source>
        <translation>Slettede linjer</translation>
    </message>
    <message>
        <source>Return receipts</source>
        <translation>Returkvitteringer</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>Kreditnotaer</translation>
    </message>
    <message>
        <source>Void receipts</source>
        <translation>Annullerte kvitteringer</translation>
    </message>
    <message>
        <source>Bill cancellations</source>
        <translation>Annullerte regninger</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Gavekort</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Kjede</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overføring</translation>
    </message>
    <message>
        <source>Cash Box:</source>
        <translation>Kasse:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Salg:</translation>
    </message>
    <message>
        <source>Goods</source>
        <translation>Varer</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Tjenester</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>Retur</translation>
    </message>
    <message>
        <source>Ware Group</source>
        <translation>Varegruppe</translation>
    </message>
    <message>
        <source>Discount:</source>
        <translation>Rabatt:</translation>
    </message>
    <message>
        <source>Other Reg:</source>
        <translation>Andre reg.:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Betaling:</translation>
    </message>
    <message>
        <source>Payment type</source>
        <translation>Betalingstype</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Totalbeløp</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Annet:</translation>
    </message>
    <message>
        <source>Cash receipts</source>
        <translation>Salgskvitteringer</translation>
    </message>
    <message>
        <source>Cash box openings</source>
        <translation>Skuffeåpninger</translation>
    </message>
    <message>
        <source>Incomplete sales</source>
        <translation>Ufullstendige salg</translation>
    </message>
    <message>
        <source>Receipt copies</source>
        <translation>Kvitteringskopier</translation>
    </message>
    <message>
        <source>Registrations in practice mode</source>
        <translation>Registreringer i øvingsmodus</translation>
    </message>
    <message>
        <source>Opening petty cash</source>
        <translation>Vekselkasse ved start</translation>
    </message>
    <message>
        <source>Proforma receipts</source>
        <translation>Proformakvitteringer</translation>
    </message>
    <message>
        <source>Grand Total Sales</source>
        <translation>Grand total salg</translation>
    </message>
    <message>
        <source>Grand Total Returns</source>
        <translation>Grand total retur</translation>
    </message>
    <message>
        <source>Grand Total Netto</source>
        <translation>Grand total netto</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Side </translation>
    </message>
</context>
<context>
    <name>TReportBuilderComponent</name>
    <message>
        <source>Error creating Report. The selected file is probably already open!<byte value="xd"/>
Please try again with a new file name.</source>
        <translation>Feil ved oppretting av rapporten. Den valgte filen er sannsynligvis allerede åpen!<byte value="xd"/>
Prøv igjen med et nytt filnavn.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.<byte value="xd"/>
It is in %2.</source>
        <translation>Rapporten kunne ikke lagres som %1.<byte value="xd"/>
Den ligger i %2.</translation>
    </message>
    <message>
        <source>Not able to email report. Directory does not exists or no access: </source>
        <translation>Rapporten kan ikke sendes med e-post. Mappen finnes ikke, eller du har ikke tilgang: </translation>
    </message>
    <message>
        <source>The report cannot be saved as %1: files ending in &quot;.%2&quot; are not written.<byte value="xd"/>
Use a name ending in .pdf, .htm, .xlsx, .csv or .xml.</source>
        <translation>Rapporten kan ikke lagres som %1: filer som slutter på &quot;.%2&quot;, skrives ikke.<byte value="xd"/>
Bruk et navn som slutter på .pdf, .htm, .xlsx, .csv eller .xml.</translation>
    </message>
</context>
<context>
    <name>vendrix::TDepartmentSetupForm</name>
    <message>
        <source>Departments</source>
        <translation>Avdelinger</translation>
    </message>
    <message>
        <source> Departments</source>
        <translation> Avdelinger</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>Avdelingen &quot;%1&quot; har ikke noe avdelingstegn: alle 35 er i bruk.</translation>
    </message>
    <message>
        <source>The department with the character &quot;%1&quot; has no name.</source>
        <translation>Avdelingen med tegnet &quot;%1&quot; har ikke noe navn.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSalesNote</name>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>  Sales note:</source>
        <translation>  Salgsnotat:</translation>
    </message>
    <message>
        <source>  Folio note:</source>
        <translation>  Folionotat:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>The reception note is locked by another user and can only be viewed</source>
        <translation>Resepsjonsnotatet er låst av en annen bruker og kan bare vises</translation>
    </message>
    <message>
        <source>Note changed, are you sure you wish to cancel?</source>
        <translation>Notatet er endret, er du sikker på at du vil avbryte?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Enlarge page 1</source>
        <translation>Forstørr side 1</translation>
    </message>
    <message>
        <source>Clear color</source>
        <translation>Fjern farge</translation>
    </message>
</context>
<context>
    <name>vendrix::TrbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Automatisk søk</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Skriv ut rapport</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Hel side</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Sidebredde</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Første side</translation>
    </message>
    <message>
        <source>Prior Page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Neste side</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Siste side</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Document could not be printed.</source>
        <translation>Dokumentet kunne ikke skrives ut.</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportViewer</name>
    <message>
        <source>Generating report...</source>
        <translation>Rapporten lages...</translation>
    </message>
    <message>
        <source>No pages.</source>
        <translation>Ingen sider.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Avbrutt.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Side %1 av %2</translation>
    </message>
</context>
<context>
    <name>TReportFormXX</name>
    <message>
        <source>Multible hotels</source>
        <translation>Flere hoteller</translation>
    </message>
    <message>
        <source>Multiple hotels</source>
        <translation>Flere hoteller</translation>
    </message>
    <message>
        <source>All hotels</source>
        <translation>Alle hoteller</translation>
    </message>
    <message>
        <source>Prices corrected with the following VAT factor: %1</source>
        <translation>Priser korrigert med følgende mva-faktor: %1</translation>
    </message>
    <message>
        <source>Correct w. VAT Factor: %1</source>
        <translation>Korriger m. mva-faktor: %1</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>Rapporten klargjøres...</translation>
    </message>
    <message>
        <source>Time spent: </source>
        <translation>Tidsbruk: </translation>
    </message>
    <message>
        <source>%0:s %1:s kl. %2:s</source>
        <translation>%0:s %1:s kl. %2:s</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.<byte value="xd"/>
Save the report as a PDF file instead?</source>
        <translation>Det er ikke satt opp noen skriver på denne datamaskinen.<byte value="xd"/>
Vil du lagre rapporten som en PDF-fil i stedet?</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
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
        <translation>Sorter etter</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Digital reports</source>
        <translation>Digitale rapporter</translation>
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
        <translation>Lagre rapporten som</translation>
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
        <translation>X-dagsrapport for %s</translation>
    </message>
    <message>
        <source>Z daily report for %s</source>
        <translation>Z-dagsrapport for %s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Lager %s-rapport...</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Print serial number: </source>
        <translation>Utskriftsnummer: </translation>
    </message>
    <message>
        <source>Report has already been printed by %s on %s&#xd;
Do you want to reprint the report?</source>
        <translation>Rapporten er allerede skrevet ut av %s den %s&#xd;
Vil du skrive ut rapporten på nytt?</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
    <message>
        <source>CVR: </source>
        <translation>CVR: </translation>
    </message>
    <message>
        <source>Org. no.: </source>
        <translation>Org.nr.: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCashBoxReportForm</name>
    <message>
        <source>Updating cash box grand totals</source>
        <translation>Oppdaterer kassenes totaler</translation>
    </message>
    <message>
        <source>It may take several minutes</source>
        <translation>Det kan ta flere minutter</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Page per cash box</source>
        <translation>Side per kasse</translation>
    </message>
    <message>
        <source>Incl. del. Cash box</source>
        <translation>Inkl. slettede kasser</translation>
    </message>
    <message>
        <source>Include Deleted Cash box</source>
        <translation>Ta med slettede kasser</translation>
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
        <translation>Valgt dato</translation>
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
        <translation>Avdelinger</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation>Varegrupper</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Show cancelled wares/payments</source>
        <translation>Vis annullerte varer/betalinger</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med deaktivert/slettet personale</translation>
    </message>
    <message>
        <source>Cash Box</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Just Save to XML file</source>
        <translation>Bare lagre som XML-fil</translation>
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
        <translation>Valgt fra dato</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valgt til dato</translation>
    </message>
    <message>
        <source>Save the SAF-T file in</source>
        <translation>Lagre SAF-T-filen i</translation>
    </message>
</context>
<context>
    <name>TJournalReportFrm</name>
    <message>
        <source>Electronic journal on %s</source>
        <translation>Elektronisk journal for %s</translation>
    </message>
    <message>
        <source>Electronic journal on %0:s to %1:s</source>
        <translation>Elektronisk journal for %0:s til %1:s</translation>
    </message>
    <message>
        <source>Org.No: %s</source>
        <translation>Org.nr.: %s</translation>
    </message>
    <message>
        <source>MfcId: %s -- CtrlC: %s</source>
        <translation>Produsent-id: %s -- Kontrollkode: %s</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s av %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Lager %s-rapport...</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
    <message>
        <source>The file %s could not be written.</source>
        <translation>Filen %s kunne ikke skrives.</translation>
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
        <translation>Uke</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Only available</source>
        <translation>Kun ledige</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Ren</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Pick-up</source>
        <translation>Oppretting</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Haster</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Pågår</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Opphold</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation>Fast beløp</translation>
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
        <translation>Allokeringen er låst på denne reservasjonen.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Vil du fortsette?</translation>
    </message>
</context>
<context>
    <name>TRoomTypeKL</name>
    <message>
        <source>Not defined</source>
        <translation>Ikke definert</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Summerhouse</source>
        <translation>Sommerhus</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Leilighet</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Ekstern</translation>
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
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Innsjekket</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Kansellert</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Ikke møtt</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>CPGWTIOXN</source>
        <extracomment>One capital letter for each of the statuses Confirmed, Provisional, Guaranteed, Waitinglist, Tentative, Inhouse, Out of house, X-Cancelled and Noshow, in this order, each letter once: the letters the statuses are typed by where their names begin alike.</extracomment>
        <translation>BFGVTIUXN</translation>
    </message>
    <message>
        <source>Reservation status criteria: %1</source>
        <translation>Kriterier for reservasjonsstatus: %1</translation>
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
        <translation>Nr.</translation>
    </message>
    <message>
        <source>St.</source>
        <translation>St.</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Fornavn</translation>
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
        <translation>CRS-bekreftelse</translation>
    </message>
    <message>
        <source>CRS Leg no.</source>
        <translation>CRS-delnr.</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>stk.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Voks.</translation>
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
        <translation>Salgssted</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Allotment</translation>
    </message>
    <message>
        <source>Cancellation no.</source>
        <translation>Kanselleringsnr.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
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
        <translation>Opprettet</translation>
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
        <translation>BWR-poeng</translation>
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
        <translation>Ute av drift</translation>
    </message>
    <message>
        <source>OutForService</source>
        <translation>Til service</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Kansellert</translation>
    </message>
    <message>
        <source>Moved from another hotel</source>
        <translation>Flyttet fra et annet hotell</translation>
    </message>
    <message>
        <source>Moved to another hotel</source>
        <translation>Flyttet til et annet hotell</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Konsern</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Salgskanal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>No service found</source>
        <translation>Ingen tjeneste funnet</translation>
    </message>
    <message>
        <source>CPR-NR. is wrong or not found</source>
        <translation>Personnummeret er feil eller finnes ikke</translation>
    </message>
    <message>
        <source>Empty name returned</source>
        <translation>Tomt navn returnert</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
    </message>
</context>
<context>
    <name>TReservationFX</name>
    <message>
        <source>Invalid range (1-3).</source>
        <translation>Ugyldig område (1-3).</translation>
    </message>
</context>
<context>
    <name>TAllotmentKL</name>
    <message>
        <source>First and last date with availability</source>
        <translation>Første og siste dato med ledighet</translation>
    </message>
    <message>
        <source>Manually typed in start and end date</source>
        <translation>Manuelt inntastet start- og sluttdato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation>Startdato</translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation>Sluttdato</translation>
    </message>
    <message>
        <source>Release days</source>
        <translation>Frigivelsesdager</translation>
    </message>
    <message>
        <source>Marked as Deleted</source>
        <translation>Merket som slettet</translation>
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
        <translation>Solgt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Out-of-Order</source>
        <translation>Ute av drift</translation>
    </message>
    <message>
        <source>Out-for-Service</source>
        <translation>Under service</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Opptatt</translation>
    </message>
    <message>
        <source>Occupied %</source>
        <translation>Opptatt %</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Sold - Tentative</source>
        <translation>Solgt - tentativ</translation>
    </message>
    <message>
        <source>Occupied % - Tentative</source>
        <translation>Opptatt % - tentativ</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Sold - Provisional</source>
        <translation>Solgt - foreløpig</translation>
    </message>
    <message>
        <source>Occupied % - Provisional</source>
        <translation>Opptatt % - foreløpig</translation>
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
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Salg</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengjøring</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>1st Instructor Qualification</source>
        <translation>1. instruktørkvalifikasjon</translation>
    </message>
    <message>
        <source>Student Qualification</source>
        <translation>Kursdeltakerkvalifikasjon</translation>
    </message>
    <message>
        <source>New Student Qualification</source>
        <translation>Ny kursdeltakerkvalifikasjon</translation>
    </message>
    <message>
        <source>Hall Specification</source>
        <translation>Salspesifikasjon</translation>
    </message>
    <message>
        <source>Ware Specification</source>
        <translation>Varespesifikasjon</translation>
    </message>
    <message>
        <source>2nd Instructor Qualification</source>
        <translation>2. instruktørkvalifikasjon</translation>
    </message>
    <message>
        <source>3rd Instructor Qualification</source>
        <translation>3. instruktørkvalifikasjon</translation>
    </message>
    <message>
        <source>1st Instructor External Qualification</source>
        <translation>1. ekstern instruktørkvalifikasjon</translation>
    </message>
    <message>
        <source>2nd Instructor External Qualification</source>
        <translation>2. ekstern instruktørkvalifikasjon</translation>
    </message>
    <message>
        <source>3rd Instructor External Qualification</source>
        <translation>3. ekstern instruktørkvalifikasjon</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Godkjent</translation>
    </message>
    <message>
        <source>Online Hotel Properties</source>
        <translation>Online hotellegenskaper</translation>
    </message>
    <message>
        <source>Online ProductType Properties</source>
        <translation>Online produkttypeegenskaper</translation>
    </message>
    <message>
        <source>Online RoomType Properties</source>
        <translation>Online romtypeegenskaper</translation>
    </message>
    <message>
        <source>Discount Membership</source>
        <translation>Rabattmedlemskap</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Vedlikehold</translation>
    </message>
</context>
<context>
    <name>TLockedCustomersFX</name>
    <message>
        <source>Customer number %s is locked by Username %s (Yourself) on %s at %s<byte value="xd"/>
<byte value="xd"/>
Consequently this instance is readonly</source>
        <translation>Kundenummer %s er låst av brukernavn %s (deg selv) den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Derfor er denne instansen skrivebeskyttet</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s (Yourself) on %s at %s<byte value="xd"/>
<byte value="xd"/>
The entire operation is aborted</source>
        <translation>Kundenummer %s er låst av brukernavn %s (deg selv) den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Hele operasjonen avbrytes</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s on %s at %s<byte value="xd"/>
<byte value="xd"/>
Consequently this instance is readonly</source>
        <translation>Kundenummer %s er låst av brukernavn %s den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Derfor er denne instansen skrivebeskyttet</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s on %s at %s<byte value="xd"/>
<byte value="xd"/>
The entire operation is aborted</source>
        <translation>Kundenummer %s er låst av brukernavn %s den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Hele operasjonen avbrytes</translation>
    </message>
</context>
<context>
    <name>TEANMX</name>
    <message>
        <source>Invalid Range<byte value="xd"/>
Valid values hold between %1 and %2 ciphers</source>
        <translation>Ugyldig område<byte value="xd"/>
Gyldige verdier har mellom %1 og %2 sifre</translation>
    </message>
    <message>
        <source>Do you wish to set Bill Device as E-invoice without specifying any EAN-number?</source>
        <translation>Vil du angi e-faktura som regningsenhet uten å angi et EAN-nummer?</translation>
    </message>
</context>
<context>
    <name>TLocationFX</name>
    <message>
        <source>Place</source>
        <translation>Sted</translation>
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
        <translation>Sommerhus/Hytte</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Subtypes</source>
        <translation>Undertyper</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Cleaning station</source>
        <translation>Rengjøringsstasjon</translation>
    </message>
    <message>
        <source>Cleaning status</source>
        <translation>Rengjøringsstatus</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relasjon</translation>
    </message>
    <message>
        <source>Key for room</source>
        <translation>Nøkkel til rom</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Enter roomnumber with incremental search</source>
        <translation>Skriv romnummer med trinnvis søk</translation>
    </message>
    <message>
        <source>NOTE! It is possible to enter the roomnumber using the keyboard</source>
        <translation>MERK! Romnummeret kan skrives inn med tastaturet</translation>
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
        <translation>Velg</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Not implemented yet!</source>
        <translation>Ikke utviklet ennå!</translation>
    </message>
</context>
<context>
    <name>TRoomSelection</name>
    <message>
        <source>Select room</source>
        <translation>Velg rom</translation>
    </message>
    <message>
        <source>The hotel has no allocation profile of this kind</source>
        <translation>Hotellet har ingen fordelingsprofil av denne typen</translation>
    </message>
    <message>
        <source>Selecting room via </source>
        <translation>Velger rom via </translation>
    </message>
    <message>
        <source>Selecting room via Equal Stay</source>
        <translation>Velger rom via like opphold</translation>
    </message>
    <message>
        <source>Selecting room via Equal Day</source>
        <translation>Velger rom via like dager</translation>
    </message>
    <message>
        <source>Selecting room via Room number sort</source>
        <translation>Velger rom via romnummerrekkefølge</translation>
    </message>
    <message>
        <source>Selecting room via Turnover</source>
        <translation>Velger rom via omsetning</translation>
    </message>
</context>
<context>
    <name>vendrix::TRoomTypeSelectForm</name>
    <message>
        <source>Select room type</source>
        <translation>Velg romtype</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Romtype</translation>
    </message>
    <message>
        <source>Max. pax</source>
        <translation>Maks. pers.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>TChangeRateReason</name>
    <message>
        <source>CRS override</source>
        <translation>CRS-overstyring</translation>
    </message>
    <message>
        <source>Product changed</source>
        <translation>Produkt endret</translation>
    </message>
    <message>
        <source>CRS rate does not exists in PMS</source>
        <translation>CRS-pris finnes ikke i PMS</translation>
    </message>
    <message>
        <source>Room type changed</source>
        <translation>Romtype endret</translation>
    </message>
    <message>
        <source>Arrival or departure date changed</source>
        <translation>Ankomst- eller avreisedato endret</translation>
    </message>
    <message>
        <source>Number of persons changed</source>
        <translation>Antall personer endret</translation>
    </message>
    <message>
        <source>Changed by user</source>
        <translation>Endret av bruker</translation>
    </message>
</context>
<context>
    <name>TfrmCategorySetup</name>
    <message>
        <source>You have only read access to this part of Orvanta</source>
        <translation>Du har kun lesetilgang til denne delen av Orvanta</translation>
    </message>
    <message>
        <source>No items are marked</source>
        <translation>Ingen elementer er merket</translation>
    </message>
    <message>
        <source>The name may not be empty.</source>
        <translation>Navnet kan ikke være tomt.</translation>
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
        <translation>Ny kategorigruppe</translation>
    </message>
    <message>
        <source>New category collection</source>
        <translation>Ny kategorisamling</translation>
    </message>
    <message>
        <source>Modify category</source>
        <translation>Endre kategori</translation>
    </message>
    <message>
        <source>Modify category group</source>
        <translation>Endre kategorigruppe</translation>
    </message>
    <message>
        <source>Modify category collection</source>
        <translation>Endre kategorisamling</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Endre</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategorySetup</name>
    <message>
        <source>Category Setup</source>
        <translation>Oppsett av kategorier</translation>
    </message>
    <message>
        <source>Category Collections</source>
        <translation>Kategorisamlinger</translation>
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
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>&amp;Create to do</source>
        <translation>&amp;Opprett oppgave</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;Reactivate</source>
        <translation>&amp;Reaktiver</translation>
    </message>
    <message>
        <source>New &amp;category</source>
        <translation>Ny &amp;kategori</translation>
    </message>
    <message>
        <source>New &amp;group</source>
        <translation>Ny &amp;gruppe</translation>
    </message>
    <message>
        <source>New &amp;collection</source>
        <translation>Ny sa&amp;mling</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Select Category groups</source>
        <translation>Velg kategorigrupper</translation>
    </message>
    <message>
        <source>Delete selected item(s)?</source>
        <translation>Slette valgte element(er)?</translation>
    </message>
    <message>
        <source>Reactivate selected item(s)?</source>
        <translation>Reaktivere valgte element(er)?</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>Gruppe </translation>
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
        <translation>Ny gruppe</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Ny samling</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Max 20 characters</source>
        <translation>Maks. 20 tegn</translation>
    </message>
    <message>
        <source>Max 100 characters</source>
        <translation>Maks. 100 tegn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Salgssted</translation>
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
        <translation>Gruppe eller samling</translation>
    </message>
    <message>
        <source>Before eventual removal: Mark items to be removed</source>
        <translation>Før eventuell fjerning: Merk elementene som skal fjernes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Choose relations to be removed</source>
        <translation>Velg relasjonene som skal fjernes</translation>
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
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>Unmark All</source>
        <translation>Fjern alle merker</translation>
    </message>
</context>
<context>
    <name>TRoomMX</name>
    <message>
        <source>The room has bookings.</source>
        <translation>Rommet har bestillinger.</translation>
    </message>
    <message>
        <source>The room is in an allocation profile.</source>
        <translation>Rommet inngår i en fordelingsprofil.</translation>
    </message>
</context>
<context>
    <name>TTSCommonChildForm</name>
    <message>
        <source>Moved</source>
        <translation>Flyttet</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>Account specified</source>
        <translation>Kontospesifisert</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsetning</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaksjoner</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Oppgjør</translation>
    </message>
    <message>
        <source>Settlement on open credit card transactions</source>
        <translation>Oppgjør av åpne kredittkorttransaksjoner</translation>
    </message>
    <message>
        <source>Turnover on %s to %s</source>
        <translation>Omsetning fra %s til %s</translation>
    </message>
    <message>
        <source>Transactions on %s to %s</source>
        <translation>Transaksjoner fra %s til %s</translation>
    </message>
    <message>
        <source>Settlement on %s to %s</source>
        <translation>Oppgjør fra %s til %s</translation>
    </message>
    <message>
        <source> hr. </source>
        <translation> kl. </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Bygger %s-rapport...</translation>
    </message>
    <message>
        <source>Choose &quot;Payment&quot;, &quot;Turnover&quot; or both.</source>
        <translation>Velg &quot;Betaling&quot;, &quot;Omsetning&quot; eller begge.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Typekriterier: </translation>
    </message>
    <message>
        <source>Users: </source>
        <translation>Brukere: </translation>
    </message>
    <message>
        <source>Waregroups (payment): </source>
        <translation>Varegrupper (betaling): </translation>
    </message>
    <message>
        <source>Waregroups: </source>
        <translation>Varegrupper: </translation>
    </message>
    <message>
        <source>Payments: </source>
        <translation>Betalinger: </translation>
    </message>
    <message>
        <source>Wares: </source>
        <translation>Varer: </translation>
    </message>
    <message>
        <source>Departments: </source>
        <translation>Avdelinger: </translation>
    </message>
    <message>
        <source>Hall type: </source>
        <translation>Saltype: </translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eier</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s av %1:s</translation>
    </message>
</context>
<context>
    <name>vendrix::TTSCommonChildForm</name>
    <message>
        <source>Vendrix - Settlement</source>
        <translation>Vendrix - Oppgjør</translation>
    </message>
    <message>
        <source>Vendrix - Turnover</source>
        <translation>Vendrix - Omsetning</translation>
    </message>
    <message>
        <source>Vendrix - Transactions</source>
        <translation>Vendrix - Transaksjoner</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelinger</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation>Varegrupper</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Project code</source>
        <translation>Prosjektkode</translation>
    </message>
    <message>
        <source>Hall type</source>
        <translation>Saltype</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Ware group - Payment:</source>
        <translation>Varegruppe - Betaling:</translation>
    </message>
    <message>
        <source>Ware group:</source>
        <translation>Varegruppe:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Betaling:</translation>
    </message>
    <message>
        <source>Ware:</source>
        <translation>Vare:</translation>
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
        <translation>Slett</translation>
    </message>
    <message>
        <source>Show cancelled wares/payments</source>
        <translation>Vis kansellerte varer/betalinger</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med deaktivert/slettet personale</translation>
    </message>
    <message>
        <source>Table number</source>
        <translation>Bordnummer</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Transfer as ware</source>
        <translation>Overføring som vare</translation>
    </message>
    <message>
        <source>Original trans. only</source>
        <translation>Kun opprinnelige trans.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsetning</translation>
    </message>
    <message>
        <source>Table trans. only</source>
        <translation>Kun bordtrans.</translation>
    </message>
    <message>
        <source>Only charged by card</source>
        <translation>Kun belastet med kort</translation>
    </message>
    <message>
        <source>Show table totals</source>
        <translation>Vis bordtotaler</translation>
    </message>
    <message>
        <source>Show waregr + ware no</source>
        <translation>Vis varegr. + varenr.</translation>
    </message>
    <message>
        <source>Show Delete note</source>
        <translation>Vis slettenotat</translation>
    </message>
    <message>
        <source>Open status</source>
        <translation>Åpen status</translation>
    </message>
    <message>
        <source>Show Group Subtotals</source>
        <translation>Vis gruppesubtotaler</translation>
    </message>
    <message>
        <source>Show owner room info</source>
        <translation>Vis eiers rominfo</translation>
    </message>
    <message>
        <source>Incl. VAT</source>
        <translation>Inkl. mva</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdeling</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>Dato / tid</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dato og tid</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation>Eiers husnummer</translation>
    </message>
    <message>
        <source>Owner house type</source>
        <translation>Eiers hustype</translation>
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
        <source>From Hour</source>
        <translation>Fra time</translation>
    </message>
    <message>
        <source>To Hour</source>
        <translation>Til time</translation>
    </message>
    <message>
        <source>For all days</source>
        <translation>For alle dager</translation>
    </message>
    <message>
        <source>Use From/To hour for all days in period</source>
        <translation>Bruk fra/til time for alle dager i perioden</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Valgt fra dato</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valgt til dato</translation>
    </message>
    <message>
        <source>Moved only</source>
        <translation>Kun flyttede</translation>
    </message>
    <message>
        <source>No moved</source>
        <translation>Ingen flyttede</translation>
    </message>
    <message>
        <source>Moved included</source>
        <translation>Flyttede inkludert</translation>
    </message>
    <message>
        <source>Deleted only</source>
        <translation>Kun slettede</translation>
    </message>
    <message>
        <source>No Deleted</source>
        <translation>Ingen slettede</translation>
    </message>
    <message>
        <source>Deleted included</source>
        <translation>Slettede inkludert</translation>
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
        <translation>Digikode:</translation>
    </message>
    <message>
        <source>Flag A:</source>
        <translation>Flagg A:</translation>
    </message>
    <message>
        <source>Flag B:</source>
        <translation>Flagg B:</translation>
    </message>
    <message>
        <source>Flag C:</source>
        <translation>Flagg C:</translation>
    </message>
    <message>
        <source>Flag D:</source>
        <translation>Flagg D:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Bill device</source>
        <translation>Regningsenhet</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Etternavn:</translation>
    </message>
    <message>
        <source>Firstname(s):</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>M. name:</source>
        <translation>Mellomnavn:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffiks:</translation>
    </message>
    <message>
        <source>Gender title:</source>
        <translation>Tiltale:</translation>
    </message>
    <message>
        <source>Job title:</source>
        <translation>Stilling:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <translation>Postnr.:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Sted:</translation>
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
        <translation>Faks:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Nett:</translation>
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
        <translation>Online-pålogging:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Mail as PDF</source>
        <translation>E-post som PDF</translation>
    </message>
    <message>
        <source>Force Anonymization</source>
        <translation>Tving anonymisering</translation>
    </message>
    <message>
        <source>Block GDPR mails</source>
        <translation>Blokker GDPR-e-post</translation>
    </message>
    <message>
        <source>P.O.S.:</source>
        <translation>Salgssted:</translation>
    </message>
    <message>
        <source>IATA no.:</source>
        <translation>IATA-nr.:</translation>
    </message>
    <message>
        <source>CVR no.:</source>
        <translation>Org.nr.:</translation>
    </message>
    <message>
        <source>Debtor no.:</source>
        <translation>Debitornr.:</translation>
    </message>
    <message>
        <source>CPR/Card no.</source>
        <translation>Personnr./kortnr.</translation>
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
        <translation>Uønsket</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Opprettet:</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Sist oppdatert:</translation>
    </message>
    <message>
        <source>Customer []</source>
        <translation>Kunde []</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Save+&amp;Exit</source>
        <translation>Lagre+&amp;avslutt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>(set)</source>
        <translation>(angitt)</translation>
    </message>
    <message>
        <source>You have no Access to this Customer</source>
        <translation>Du har ikke tilgang til denne kunden</translation>
    </message>
    <message>
        <source>New reservations are made in Booking, which this program does not include. Choose a customer to open the card.</source>
        <translation>Nye reservasjoner lages i Booking, som dette programmet ikke inneholder. Velg en kunde for å åpne kortet.</translation>
    </message>
    <message>
        <source>A&amp;greements</source>
        <translation>A&amp;vtaler</translation>
    </message>
    <message>
        <source>Pro&amp;ducts</source>
        <translation>Pro&amp;dukter</translation>
    </message>
    <message>
        <source>L&amp;inks</source>
        <translation>&amp;Koblinger</translation>
    </message>
    <message>
        <source>Contact&amp;pers.</source>
        <translation>Kontakt&amp;pers.</translation>
    </message>
    <message>
        <source>O&amp;rderbook</source>
        <translation>O&amp;rdrebok</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kontakter</translation>
    </message>
    <message>
        <source>N&amp;otes</source>
        <translation>N&amp;otater</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferanser</translation>
    </message>
    <message>
        <source>Consents</source>
        <translation>Samtykker</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Ca&amp;tegories</source>
        <translation>Ka&amp;tegorier</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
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
        <translation>Langtidsopphold</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Ok/&amp;Save</source>
        <translation>Ok/&amp;Lagre</translation>
    </message>
    <message>
        <source>Salesman:</source>
        <translation>Selger:</translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation>Kontingenter</translation>
    </message>
    <message>
        <source>Bonus Card</source>
        <translation>Bonuskort</translation>
    </message>
    <message>
        <source>EAN accounts</source>
        <translation>EAN-kontoer</translation>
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
        <translation>Ingen tilgang, dataene er beskyttet</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Beskytt</translation>
    </message>
    <message>
        <source>Set bonus</source>
        <translation>Sett bonus</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Røyker</translation>
    </message>
    <message>
        <source>All, but not online discount products</source>
        <translation>Alle, men ikke online rabattprodukter</translation>
    </message>
    <message>
        <source>Show general and discount products</source>
        <translation>Vis generelle produkter og rabattprodukter</translation>
    </message>
    <message>
        <source>Show only online discount products</source>
        <translation>Vis kun online rabattprodukter</translation>
    </message>
    <message>
        <source>Show only products from marketing</source>
        <translation>Vis kun produkter fra markedsføring</translation>
    </message>
    <message>
        <source>Use filter</source>
        <translation>Bruk filter</translation>
    </message>
    <message>
        <source>Use 1. allotment</source>
        <translation>Bruk 1. allotment</translation>
    </message>
    <message>
        <source>No filter (Check only roomtype)</source>
        <translation>Ingen filter (kontroller kun romtype)</translation>
    </message>
    <message>
        <source>Use filter (customer filter)</source>
        <translation>Bruk filter (kundefilter)</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Bruk standardinnstillinger</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Tilgjengelighet</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Priser</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lokasjoner</translation>
    </message>
    <message>
        <source>Payment at checkin</source>
        <translation>Betaling ved innsjekking</translation>
    </message>
    <message>
        <source>Owner can book online</source>
        <translation>Eier kan booke på nett</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>ExternalID</source>
        <translation>Ekstern ID</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>BWR CustomerID</source>
        <translation>BWR kunde-ID</translation>
    </message>
    <message>
        <source>BWR Profile Created</source>
        <translation>BWR-profil opprettet</translation>
    </message>
    <message>
        <source>BWR Profile Updated</source>
        <translation>BWR-profil oppdatert</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fødselsdato</translation>
    </message>
    <message>
        <source>Points Expiry Date</source>
        <translation>Utløpsdato for poeng</translation>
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
        <translation>BWR-poeng</translation>
    </message>
    <message>
        <source>BWR Nights to Next Tier</source>
        <translation>BWR-netter til neste nivå</translation>
    </message>
    <message>
        <source>BWR Nights to Maintain Tier</source>
        <translation>BWR-netter for å beholde nivå</translation>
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
        <translation>Venter</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Slått sammen</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Begrenset</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Midlertidig</translation>
    </message>
    <message>
        <source>Segment:</source>
        <translation>Markedssegment:</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>Formål:</translation>
    </message>
    <message>
        <source>Guest type:</source>
        <translation>Gjestetype:</translation>
    </message>
    <message>
        <source>Welcome letter...</source>
        <translation>Velkomstbrev...</translation>
    </message>
    <message>
        <source>To add more requestors, press Insert.</source>
        <translation>Trykk Insert for å legge til flere forespørrere.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Sett inn</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Innstillinger...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Hotel code</source>
        <translation>Hotellkode</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Lagre til fil</translation>
    </message>
    <message>
        <source>PayTV</source>
        <translation>Betal-TV</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Watchable</source>
        <translation>Kan ses</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Images...</source>
        <translation>Bilder...</translation>
    </message>
    <message>
        <source>NB Date:</source>
        <translation>NB-dato:</translation>
    </message>
</context>
<context>
    <name>TCustomerCardXX</name>
    <message>
        <source>Customer not found</source>
        <translation>Kunde ikke funnet</translation>
    </message>
    <message>
        <source>Your Access to this Customer is Read-Only</source>
        <translation>Din tilgang til denne kunden er skrivebeskyttet</translation>
    </message>
    <message>
        <source>Locking of Customer failed&#xd;
</source>
        <translation>Låsing av kunde mislyktes&#xd;
</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Customer %1  [%2]</source>
        <translation>Kunde %1  [%2]</translation>
    </message>
    <message>
        <source>Login must be specified or password removed</source>
        <translation>Pålogging må angis, eller passordet fjernes</translation>
    </message>
    <message>
        <source>Password must be specified or login removed</source>
        <translation>Passord må angis, eller påloggingen fjernes</translation>
    </message>
    <message>
        <source>Login must be a valid mail address</source>
        <translation>Påloggingen må være en gyldig e-postadresse</translation>
    </message>
    <message>
        <source>Last name must be specified</source>
        <translation>Etternavn må angis</translation>
    </message>
    <message>
        <source>Name must be speficied</source>
        <translation>Navn må angis</translation>
    </message>
    <message>
        <source>Debtor account must be specified</source>
        <translation>Debitornummer må angis</translation>
    </message>
    <message>
        <source>Only numbers between -2147483648 and 2147483647 allowed</source>
        <translation>Bare tall mellom -2147483648 og 2147483647 er tillatt</translation>
    </message>
    <message>
        <source>Countrycode must be specified</source>
        <translation>Landkode må angis</translation>
    </message>
    <message>
        <source>Zipcode must be specified</source>
        <translation>Postnummer må angis</translation>
    </message>
    <message>
        <source>Sales person must be specified</source>
        <translation>Selger må angis</translation>
    </message>
    <message>
        <source>%1 must be specified</source>
        <translation>%1 må angis</translation>
    </message>
    <message>
        <source>Debitor account must be specified</source>
        <translation>Debitorkonto må angis</translation>
    </message>
    <message>
        <source>Phonenumber must be specified</source>
        <translation>Telefonnummer må angis</translation>
    </message>
    <message>
        <source>Mail address must be specified or check box checked off</source>
        <translation>E-postadresse må angis, eller avkrysningen fjernes</translation>
    </message>
    <message>
        <source>Have you resolved the newsletter issue?</source>
        <translation>Har du avklart spørsmålet om nyhetsbrev?</translation>
    </message>
    <message>
        <source>The customer is no longer locked by this card. Nothing was saved.</source>
        <translation>Kunden er ikke lenger låst av dette kortet. Ingenting ble lagret.</translation>
    </message>
    <message>
        <source>The customer was not saved:&#xd;
%1</source>
        <translation>Kunden ble ikke lagret:&#xd;
%1</translation>
    </message>
    <message>
        <source>Are you sure you wish to reactivate this customer?</source>
        <translation>Er du sikker på at du vil reaktivere denne kunden?</translation>
    </message>
    <message>
        <source>This Sales Channel cannot be marked as deleted&#xd;
There are active reservations&#xd;
&#xd;
Please contact Lumivert within office hours</source>
        <translation>Denne salgskanalen kan ikke merkes som slettet&#xd;
Det finnes aktive reservasjoner&#xd;
&#xd;
Kontakt Lumivert i kontortiden</translation>
    </message>
    <message>
        <source>Are you sure you wish to deactivate this customer?</source>
        <translation>Er du sikker på at du vil deaktivere denne kunden?</translation>
    </message>
    <message>
        <source>&amp;Reactivate</source>
        <translation>&amp;Reaktiver</translation>
    </message>
    <message>
        <source>Reactivates the customer from a deactivated status</source>
        <translation>Reaktiverer kunden fra deaktivert status</translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation>&amp;Deaktiver</translation>
    </message>
    <message>
        <source>Deactivates the customer</source>
        <translation>Deaktiverer kunden</translation>
    </message>
    <message>
        <source>The customer has been modified. Save changes before exiting?</source>
        <translation>Kunden er endret. Lagre endringene før lukking?</translation>
    </message>
    <message>
        <source>Only numbers between %1 and %2 are valid</source>
        <translation>Bare tall mellom %1 og %2 er gyldige</translation>
    </message>
    <message>
        <source>A Customer with that phone number already exists: </source>
        <translation>Det finnes allerede en kunde med det telefonnummeret: </translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Hotelnumber is not allowed! &#xd;
The following combination are not allowed (1,10), (2,20), (3,30), (4,40), (5,50), (6,60), (7,70), (8,80) (9,90)&#xd;
Please select another hotel number</source>
        <translation>Hotellnummeret er ikke tillatt! &#xd;
Følgende kombinasjoner er ikke tillatt (1,10), (2,20), (3,30), (4,40), (5,50), (6,60), (7,70), (8,80) (9,90)&#xd;
Velg et annet hotellnummer</translation>
    </message>
    <message>
        <source>The entered hotel number is already in use.&#xd;
Please select another hotel number.</source>
        <translation>Det angitte hotellnummeret er allerede i bruk.&#xd;
Velg et annet hotellnummer.</translation>
    </message>
    <message>
        <source>There already exist Reservations in this series (%1 - %2).&#xd;
Please select another hotel number.</source>
        <translation>Det finnes allerede reservasjoner i denne serien (%1 - %2).&#xd;
Velg et annet hotellnummer.</translation>
    </message>
    <message>
        <source>Multichange cannot yet take place<byte value="xd"/>
Validation error on customer chosen as base for the multichange</source>
        <translation>Samlet endring kan ennå ikke utføres<byte value="xd"/>
Valideringsfeil på kunden valgt som grunnlag for den samlede endringen</translation>
    </message>
    <message>
        <source>Nothing's changed</source>
        <translation>Ingenting er endret</translation>
    </message>
    <message>
        <source>Change settings for the selected customers?</source>
        <translation>Endre innstillinger for de valgte kundene?</translation>
    </message>
    <message>
        <source>These customers are open on another card and were not changed:<byte value="xd"/>
%1</source>
        <translation>Disse kundene er åpne på et annet kort og ble ikke endret:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The selected customers were not changed:<byte value="xd"/>
%1</source>
        <translation>De valgte kundene ble ikke endret:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 må angis</translation>
    </message>
    <message>
        <source>%1 is invalid (%2)</source>
        <translation>%1 er ugyldig (%2)</translation>
    </message>
    <message>
        <source>%1 appears to be invalid (%2).<byte value="xd"/>
<byte value="xd"/>
Click OK to confirm that the number is correct.<byte value="xd"/>
Click CANCEL to modify the number</source>
        <translation>%1 ser ut til å være ugyldig (%2).<byte value="xd"/>
<byte value="xd"/>
Klikk OK for å bekrefte at nummeret er riktig.<byte value="xd"/>
Klikk AVBRYT for å endre nummeret</translation>
    </message>
    <message>
        <source>Do you wish to deactivate all the linked contact persons?</source>
        <translation>Vil du deaktivere alle de tilknyttede kontaktpersonene?</translation>
    </message>
    <message>
        <source>Do you wish to reactivate all the linked contact persons?</source>
        <translation>Vil du reaktivere alle de tilknyttede kontaktpersonene?</translation>
    </message>
    <message>
        <source>Do you want to delete the Requestor?</source>
        <translation>Vil du slette forespørreren?</translation>
    </message>
    <message>
        <source>The customer has been modified<byte value="xd"/>
Save changes before generating Zavu Vizidiv Welcome Letter?</source>
        <translation>Kunden er endret<byte value="xd"/>
Lagre endringene før Zavu Vizidiv-velkomstbrevet lages?</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Welcome Letter</source>
        <translation>Zavu Vizidiv-velkomstbrev</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
The necessary letter template is physically not available</source>
        <translation>Zavu Vizidiv-velkomstbrevet kunne ikke lages<byte value="xd"/>
Den nødvendige brevmalen finnes ikke fysisk</translation>
    </message>
    <message>
        <source>PayTV %1</source>
        <translation>Betal-TV %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerTypeSelectForm</name>
    <message>
        <source>Create new customer</source>
        <translation>Opprett ny kunde</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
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
        <translation>Oppdeling: </translation>
    </message>
    <message>
        <source>&amp;New res.</source>
        <translation>&amp;Ny res.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateKL</name>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Utstedt</translation>
    </message>
    <message>
        <source>Redeemed</source>
        <translation>Innløst</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullert</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Utløpt</translation>
    </message>
    <message>
        <source>Global Redeemed</source>
        <translation>Innløst i kjeden</translation>
    </message>
    <message>
        <source>Partly Redeemed</source>
        <translation>Delvis innløst</translation>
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
        <translation>Feil ved utstedelse av gavekort</translation>
    </message>
    <message>
        <source>Error redeeming gift certificate</source>
        <translation>Feil ved innløsning av gavekort</translation>
    </message>
    <message>
        <source>Error cancel gift certificate</source>
        <translation>Feil ved annullering av gavekort</translation>
    </message>
</context>
<context>
    <name>TFollowUpMX</name>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Kansellert</translation>
    </message>
    <message>
        <source>Moved from another hotel</source>
        <translation>Flyttet fra et annet hotell</translation>
    </message>
    <message>
        <source>Moved to another hotel</source>
        <translation>Flyttet til et annet hotell</translation>
    </message>
</context>
<context>
    <name>vendrix::TZipCodeListForm</name>
    <message>
        <source>Zip codes</source>
        <translation>Postnumre</translation>
    </message>
    <message>
        <source> Zip codes</source>
        <translation> Postnumre</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Sted</translation>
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
        <translation>Løs inn gavekort</translation>
    </message>
    <message>
        <source> Max amount</source>
        <translation> Maks. beløp</translation>
    </message>
    <message>
        <source> Gift Cert. Id</source>
        <translation> Gavekort-id</translation>
    </message>
    <message>
        <source> Card Id</source>
        <translation> Kort-id</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Beløp</translation>
    </message>
    <message>
        <source>&amp;Redeem</source>
        <translation>&amp;Løs inn</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>C&amp;heck Id</source>
        <translation>&amp;Kontroller id</translation>
    </message>
    <message>
        <source>The Gift Certificate has already been redeemed.</source>
        <translation>Gavekortet er allerede løst inn.</translation>
    </message>
    <message>
        <source>The Gift Certificate has been canceled and can not be redeemed.</source>
        <translation>Gavekortet er annullert og kan ikke løses inn.</translation>
    </message>
    <message>
        <source>The Gift Certificate has expired and can not be redeemed.</source>
        <translation>Gavekortet er utløpt og kan ikke løses inn.</translation>
    </message>
    <message>
        <source>The Gift Certificate Id does not exists. Please retype and try again.</source>
        <translation>Gavekort-id-en finnes ikke. Skriv den inn på nytt og prøv igjen.</translation>
    </message>
    <message>
        <source>Wrong Payment used.</source>
        <translation>Feil betaling brukt.</translation>
    </message>
    <message>
        <source>The Gift Certificate has expired. Do you want to redeem it anyway?</source>
        <translation>Gavekortet er utløpt. Vil du løse det inn likevel?</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateTypeFormUnit</name>
    <message>
        <source>Gift certificate</source>
        <translation>Gavekort</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global id can not be changed.<byte value="xd"/>
Gift certificates are already issued</source>
        <translation>Global id kan ikke endres.<byte value="xd"/>
Det er allerede utstedt gavekort</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Setup template</source>
        <translation>Sett opp mal</translation>
    </message>
    <message>
        <source>Sort number</source>
        <translation>Sorteringsnummer</translation>
    </message>
    <message>
        <source>Sort number is required!</source>
        <translation>Sorteringsnummer må angis!</translation>
    </message>
    <message>
        <source>Template card</source>
        <translation>Mal kort</translation>
    </message>
    <message>
        <source>Template generate id</source>
        <translation>Mal generer id</translation>
    </message>
    <message>
        <source>Template issue</source>
        <translation>Mal utstedelse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>The template viewer is not installed in the program&apos;s folder.</source>
        <translation>Malviseren er ikke installert i programmets mappe.</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateForm</name>
    <message>
        <source>Gift Certificate - Expired</source>
        <translation>Gavekort - utløpt</translation>
    </message>
    <message>
        <source>Gift Certificate - Open</source>
        <translation>Gavekort - åpne</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Inntil</translation>
    </message>
    <message>
        <source>Gift Cert. Type:</source>
        <translation>Gavekorttype:</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Fjern &amp;markering</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Merk alle</translation>
    </message>
    <message>
        <source>&amp;Prolong</source>
        <translation>&amp;Forleng</translation>
    </message>
    <message>
        <source>Prolong selected gift certificate(s)</source>
        <translation>Forleng valgte gavekort</translation>
    </message>
    <message>
        <source>Prolong</source>
        <translation>Forleng</translation>
    </message>
    <message>
        <source>Gift Cert. number</source>
        <translation>Gavekortnummer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Utløpsdato</translation>
    </message>
    <message>
        <source>Folio number</source>
        <translation>Folionummer</translation>
    </message>
    <message>
        <source>Gift Cert. type</source>
        <translation>Gavekorttype</translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation>Kortnr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>Gavekorttjenesten forlenget ikke: %1</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Cancel selected gift certificate(s) and close to open folio.</source>
        <translation>Annuller valgte gavekort og avslutt til åpen folio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel selected Gift Certificate(s)?</source>
        <translation>Er du sikker på at du vil annullere valgte gavekort?</translation>
    </message>
    <message>
        <source>No payment for cancel/redeem Gift Certificate.</source>
        <translation>Ingen betaling for annullering/innløsning av gavekort.</translation>
    </message>
    <message>
        <source>Balance on Gift Certificate is 0.</source>
        <translation>Saldoen på gavekortet er 0.</translation>
    </message>
    <message>
        <source>These gift certificates were not cancelled: %1</source>
        <translation>Disse gavekortene ble ikke annullert: %1</translation>
    </message>
    <message>
        <source>Card is already in use!</source>
        <translation>Kortet er allerede i bruk!</translation>
    </message>
    <message>
        <source>The card was not linked to the gift certificate:<byte value="xd"/>
%1</source>
        <translation>Kortet ble ikke knyttet til gavekortet:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TProlongGiftCertificateForm</name>
    <message>
        <source>Select months</source>
        <translation>Velg måneder</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Måned</translation>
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
        <translation>Det er ingen flere ledige startplasser.</translation>
    </message>
    <message>
        <source>Available for starting is: %1</source>
        <translation>Ledige for start: %1</translation>
    </message>
    <message>
        <source>Hall is not available. There are %1 available places left</source>
        <translation>Salen er ikke ledig. Det er %1 ledige plasser igjen</translation>
    </message>
</context>
<context>
    <name>TTurnoverPerHourFrm</name>
    <message>
        <source>Turnover on %s to %s</source>
        <translation>Omsetning fra %s til %s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Lager %s-rapport...</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsetning</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Status criteria: </source>
        <translation>Statuskriterier: </translation>
    </message>
    <message>
        <source>Users: </source>
        <translation>Brukere: </translation>
    </message>
    <message>
        <source>Ware groups: </source>
        <translation>Varegrupper: </translation>
    </message>
    <message>
        <source>Ware: </source>
        <translation>Vare: </translation>
    </message>
    <message>
        <source>Departments: </source>
        <translation>Avdelinger: </translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s av %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
    <message>
        <source>These time intervals overlap:</source>
        <translation>Disse tidsintervallene overlapper hverandre:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Turnover report</source>
        <translation>Omsetningsrapport</translation>
    </message>
</context>
<context>
    <name>TTurnoverPerDay</name>
    <message>
        <source>January</source>
        <translation>januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februar</translation>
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
        <translation>mai</translation>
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
        <translation>august</translation>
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
        <translation>desember</translation>
    </message>
    <message>
        <source>Do you want to generate text file?</source>
        <translation>Vil du lage en tekstfil?</translation>
    </message>
    <message>
        <source>Turnover report</source>
        <translation>Omsetningsrapport</translation>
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
        <translation>Avdelinger</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation>Varegrupper</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Show cancelled wares</source>
        <translation>Vis annullerte varer</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med deaktivert/slettet personale</translation>
    </message>
    <message>
        <source>Transfer as ware</source>
        <translation>Overføring som vare</translation>
    </message>
    <message>
        <source>Page per day</source>
        <translation>Side per dag</translation>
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
        <translation>Valgt fra dato</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valgt til dato</translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverHourGridForm</name>
    <message>
        <source>Turnover - Hour</source>
        <translation>Omsetning - time</translation>
    </message>
    <message>
        <source>Turnover - Time Interval</source>
        <translation>Omsetning - tidsintervall</translation>
    </message>
    <message>
        <source>From Hour</source>
        <translation>Fra time</translation>
    </message>
    <message>
        <source>To Hour</source>
        <translation>Til time</translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverDayGridForm</name>
    <message>
        <source>Turnover - Month</source>
        <translation>Omsetning - måned</translation>
    </message>
    <message>
        <source>Turnover - Day</source>
        <translation>Omsetning - dag</translation>
    </message>
    <message>
        <source>Empty waregr and ware</source>
        <translation>Tomme varegr. og varer</translation>
    </message>
    <message>
        <source>Include empty waregroup and ware</source>
        <translation>Ta med tomme varegrupper og varer</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsetning</translation>
    </message>
    <message>
        <source>Turnover in 1.000</source>
        <translation>Omsetning i 1.000</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Ware / Point Of Sale</source>
        <translation>Vare / salgssted</translation>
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
        <translation>Endre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbestill</translation>
    </message>
    <message>
        <source>Name list</source>
        <translation>Navneliste</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Checkin</source>
        <translation>Innsjekk</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Utsjekk</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Legg til bord</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overfør</translation>
    </message>
    <message>
        <source>Transfer to invoice</source>
        <translation>Overfør til faktura</translation>
    </message>
    <message>
        <source>Open reservation list</source>
        <translation>Åpne reservasjonsliste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Add hall</source>
        <translation>Legg til sal</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>TBaseRoomOutNative</name>
    <message>
        <source>Setting sub rooms occupied for this room failed.
Please contact Lumivert.</source>
        <translation>Det mislyktes å sette underrommene som opptatt for dette rommet.
Vennligst kontakt Lumivert.</translation>
    </message>
    <message>
        <source>Setting parent room occupied for this room failed.
Please contact Lumivert.</source>
        <translation>Det mislyktes å sette hovedrommet som opptatt for dette rommet.
Vennligst kontakt Lumivert.</translation>
    </message>
</context>
<context>
    <name>OwnerProcedures</name>
    <message>
        <source>The room owner&apos;s folio cannot be updated automatically: what an out-room posts on it is not defined. Ask the administrator to turn off the automatic update of owners&apos; folios (in the hotel set-up, on the page &quot;Licences&quot;), or settle the owner from the owner reports.</source>
        <translation>Eierens folio kan ikke oppdateres automatisk: hva en utflytting posterer på den, er ikke fastsatt. Be administratoren slå av den automatiske oppdateringen av eiernes folioer (i hotelloppsettet, på siden &quot;Licences&quot;), eller gjør opp med eieren fra eierrapportene.</translation>
    </message>
</context>
<context>
    <name>TLockNative</name>
    <message>
        <source>You already have Reservation %1 open elsewhere and you are %2!</source>
        <translation>Du har allerede reservasjon %1 åpen et annet sted, og du er %2!</translation>
    </message>
    <message>
        <source>Reservation %1 is locked by another user!</source>
        <translation>Reservasjon %1 er låst av en annen bruker!</translation>
    </message>
    <message>
        <source>Reservation %1 is locked by user; %2 who is %3!</source>
        <translation>Reservasjon %1 er låst av bruker; %2 som er %3!</translation>
    </message>
    <message>
        <source>The reservation is open by somebody!</source>
        <translation>Reservasjonen er åpen hos noen andre!</translation>
    </message>
    <message>
        <source>The reservation could not be locked!</source>
        <translation>Reservasjonen kunne ikke låses!</translation>
    </message>
    <message>
        <source>Do you wish to continue loading reservation?</source>
        <translation>Vil du fortsette å laste inn reservasjonen?</translation>
    </message>
</context>
<context>
    <name>TBaseNativeReservationComponent</name>
    <message>
        <source>A reservation already exists or the room is Out of order</source>
        <translation>Det finnes allerede en reservasjon, eller rommet er ute av drift</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchResultXX</name>
    <message>
        <source> hit</source>
        <translation> treff</translation>
    </message>
    <message>
        <source> hits</source>
        <translation> treff</translation>
    </message>
    <message>
        <source>This Contact Person is already linked to Customer no. %1</source>
        <translation>Denne kontaktpersonen er allerede knyttet til kunde nr. %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchForLinksXX</name>
    <message>
        <source>Searching for link</source>
        <translation>Søker etter kobling</translation>
    </message>
    <message>
        <source>Searching for Contactperson</source>
        <translation>Søker etter kontaktperson</translation>
    </message>
    <message>
        <source>Customer not found</source>
        <translation>Kunden ble ikke funnet</translation>
    </message>
</context>
<context>
    <name>vendrix::TDirectoryQuery</name>
    <message>
        <source>No certified connection to Link Mobility or no response within 15 seconds</source>
        <translation>Ingen sertifisert tilkobling til Link Mobility eller ikke noe svar innen 15 sekunder</translation>
    </message>
    <message>
        <source>The directory address is not an https address: %1</source>
        <translation>Katalogadressen er ikke en https-adresse: %1</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2</source>
        <translation>%1 svarte HTTP %2</translation>
    </message>
    <message>
        <source>The answer declares a document type</source>
        <translation>Svaret deklarerer en dokumenttype</translation>
    </message>
    <message>
        <source>The answer is not XML: %1</source>
        <translation>Svaret er ikke XML: %1</translation>
    </message>
    <message>
        <source>The answer is nested deeper than %1 levels</source>
        <translation>Svaret er nestet dypere enn %1 nivåer</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormEniroSearchResult</name>
    <message>
        <source>Link Mobility Search Result</source>
        <translation>Link Mobility søkeresultat</translation>
    </message>
    <message>
        <source>RidIzavud Search Result</source>
        <translation>RidIzavud søkeresultat</translation>
    </message>
    <message>
        <source>Customer type: </source>
        <translation>Kundetype: </translation>
    </message>
    <message>
        <source>&lt; Not defined &gt;</source>
        <translation>&lt; Ikke definert &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>&amp;Opprett</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Gjeldende bruker har begrensede rettigheter til å utføre valgt funksjon</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postnr.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Poststed</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nasjonalitet</translation>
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
        <translation>Nettside</translation>
    </message>
    <message>
        <source>CVR</source>
        <translation>Org.nr.</translation>
    </message>
    <message>
        <source>Ridizavud Site</source>
        <translation>Ridizavud-sted</translation>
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
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Tilpass...</translation>
    </message>
    <message>
        <source>Loading data from Link Mobility</source>
        <translation>Henter data fra Link Mobility</translation>
    </message>
    <message>
        <source>Loading data from RidIzavud</source>
        <translation>Henter data fra RidIzavud</translation>
    </message>
</context>
<context>
    <name>vendrix::THostelSearch</name>
    <message>
        <source>The member register could not be read</source>
        <translation>Medlemsregisteret kunne ikke leses</translation>
    </message>
    <message>
        <source>Ridizavud search failed</source>
        <translation>Ridizavud-søket mislyktes</translation>
    </message>
    <message>
        <source>Ridizavud search result could not be used</source>
        <translation>Resultatet av Ridizavud-søket kunne ikke brukes</translation>
    </message>
    <message>
        <source>Error code: </source>
        <translation>Feilkode: </translation>
    </message>
    <message>
        <source>Error text: </source>
        <translation>Feiltekst: </translation>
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
        <translation>Søk i telefonkatalogen</translation>
    </message>
    <message>
        <source>The hostel member search</source>
        <translation>Søk etter vandrerhjemsmedlemmer</translation>
    </message>
    <message>
        <source>%1 is not available.</source>
        <translation>%1 er ikke tilgjengelig.</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrManager</name>
    <message>
        <source>No profile ID defined</source>
        <translation>Ingen profil-ID er angitt</translation>
    </message>
    <message>
        <source>Go to Marketing -&gt; Sales Channels to set a profile ID</source>
        <translation>Gå til Markedsføring -&gt; Salgskanaler for å angi en profil-ID</translation>
    </message>
    <message>
        <source>Member %1 is enrolled, but %2 failed: %3</source>
        <translation>Medlem %1 er innmeldt, men %2 mislyktes: %3</translation>
    </message>
    <message>
        <source>the session token</source>
        <translation>sesjonsnøkkelen</translation>
    </message>
    <message>
        <source>the earning preference</source>
        <translation>opptjeningsvalget</translation>
    </message>
    <message>
        <source>the communication preferences</source>
        <translation>kommunikasjonsvalgene</translation>
    </message>
    <message>
        <source>the special offer %1</source>
        <translation>spesialtilbudet %1</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Ikke noe svar</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerCreate</name>
    <message>
        <source>You have no Access to this Customer</source>
        <translation>Du har ikke tilgang til denne kunden</translation>
    </message>
</context>
<context>
    <name>vendrix::TBaseCustomerSearchResultForm</name>
    <message>
        <source>Search result</source>
        <translation>Søkeresultat</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Fullt navn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Sted</translation>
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
        <translation>Org.nr.</translation>
    </message>
    <message>
        <source>IATA no.</source>
        <translation>IATA-nr.</translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation>EAN-nr.</translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation>Kortnr.</translation>
    </message>
    <message>
        <source>Customer No.</source>
        <translation>Kundenr.</translation>
    </message>
    <message>
        <source>Customer Link No.</source>
        <translation>Koblet kundenr.</translation>
    </message>
    <message>
        <source>Owner Room No.</source>
        <translation>Eiers romnr.</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnavn</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Firmakonsern</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Byråkonsern</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Salgskanal</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Kundetype</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postnr.</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Hjemmeside</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation>Postnr.</translation>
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
        <translation>Hjemmeside</translation>
    </message>
    <message>
        <source>SE no.</source>
        <translation>SE-nr.</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundenr.</translation>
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
        <translation>Søk i &amp;Link Mobility</translation>
    </message>
    <message>
        <source>Search &amp;Ridizavud</source>
        <translation>Søk i &amp;Ridizavud</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerSearchOptions</name>
    <message>
        <source>Search in</source>
        <translation>Søk i</translation>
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
        <translation>Folkeregisteret</translation>
    </message>
</context>
<context>
    <name>vendrix::TBaseCustomerSearchForm</name>
    <message>
        <source>C&amp;ompany:</source>
        <translation>&amp;Firma:</translation>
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
        <translation>Personnr./kortnr.:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Etternavn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Ag&amp;ent:</source>
        <translation>A&amp;gent:</translation>
    </message>
    <message>
        <source>Company corp.:</source>
        <translation>Firmakonsern:</translation>
    </message>
    <message>
        <source>Phone no.:</source>
        <translation>Telefonnr.:</translation>
    </message>
    <message>
        <source>Cus&amp;tomer no.:</source>
        <translation>&amp;Kundenr.:</translation>
    </message>
    <message>
        <source>Mobile no.:</source>
        <translation>Mobilnr.:</translation>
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
        <translation>&amp;EAN-nr.:</translation>
    </message>
    <message>
        <source>&amp;ALL customer types:</source>
        <translation>&amp;Alle kundetyper:</translation>
    </message>
    <message>
        <source>Owner room no.:</source>
        <translation>Eiers romnr.:</translation>
    </message>
    <message>
        <source>Owner invoice</source>
        <translation>Eierfaktura</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søk</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Customer not found</source>
        <translation>Kunden ble ikke funnet</translation>
    </message>
    <message>
        <source>Customer search</source>
        <translation>Kundesøk</translation>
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
        <translation>Søker etter kobling</translation>
    </message>
    <message>
        <source>Search type:</source>
        <translation>Søketype:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Etternavn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Telephone no.:</source>
        <translation>Telefonnr.:</translation>
    </message>
    <message>
        <source>Customer no.:</source>
        <translation>Kundenr.:</translation>
    </message>
    <message>
        <source>IATA no.:</source>
        <translation>IATA-nr.:</translation>
    </message>
    <message>
        <source>Se no. / Org. no.:</source>
        <translation>Org.nr.:</translation>
    </message>
    <message>
        <source>Mail address:</source>
        <translation>E-postadresse:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søk</translation>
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
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Searchresult for Customer links</source>
        <translation>Søkeresultat for kundekoblinger</translation>
    </message>
</context>
<context>
    <name>TReportNumberFilter</name>
    <message>
        <source>&quot;%1&quot; is not a valid list of numbers (n, n, n-m). Correct it or clear the field.</source>
        <translation>&quot;%1&quot; er ikke en gyldig liste med numre (n, n, n-m). Rett den, eller tøm feltet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes one whole number. Correct it or clear the field.</source>
        <translation>&quot;%1&quot; skal være ett heltall. Rett det, eller tøm feltet.</translation>
    </message>
</context>
<context>
    <name>TBillBatchReportForm</name>
    <message>
        <source>No payment</source>
        <translation>Ingen betaling</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Regningsnummer</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Owner House Numbers</source>
        <translation>Eierhusnumre</translation>
    </message>
    <message>
        <source>Check at least one member of the staff.</source>
        <translation>Merk minst én fra personalet.</translation>
    </message>
    <message>
        <source>Check at least one payment.</source>
        <translation>Merk minst én betaling.</translation>
    </message>
    <message>
        <source>Check at least one folio kind.</source>
        <translation>Merk minst én foliotype.</translation>
    </message>
    <message>
        <source>Fill number of copies in Reprint or Copy options!!</source>
        <translation>Fyll inn antall kopier under Skriv ut på nytt eller Kopier!!</translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Beklager, ingen poster oppfyller søkekriteriene</translation>
    </message>
    <message>
        <source>Bill Batch</source>
        <translation>Regningsbunke</translation>
    </message>
    <message>
        <source>There is no Preview method handler defined!</source>
        <translation>Det finnes ingen forhåndsvisning for dette vinduet!</translation>
    </message>
    <message>
        <source>There is no Email method handler defined!</source>
        <translation>Det finnes ingen e-post for dette vinduet!</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillBatchReportForm</name>
    <message>
        <source>Bill Batch</source>
        <translation>Regningsbunke</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Regningsnummer</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Owner House Numbers</source>
        <translation>Eierhusnumre</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>f.eks. n, n, n-m</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med deaktivert/slettet personale</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Salg</translation>
    </message>
    <message>
        <source>Main Reservations</source>
        <translation>Hovedreservasjoner</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Saler</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturaer</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Owner House Only</source>
        <translation>Kun eierhus</translation>
    </message>
    <message>
        <source>Owner House All</source>
        <translation>Alle eierhus</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Skriv ut på nytt</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation>Regningsnummer</translation>
    </message>
    <message>
        <source>Customer Number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation>Eiers husnummer</translation>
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
        <translation>Valgt fra dato</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valgt til dato</translation>
    </message>
</context>
<context>
    <name>TBillPerCustomerReportForm</name>
    <message>
        <source>No payment</source>
        <translation>Ingen betaling</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Korreksjoner</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referansenummer</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Typekriterier: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Detail criteria: </source>
        <translation>Detaljkriterier: </translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Bill per Customer on %s to %s</source>
        <translation>Regninger per kunde fra %s til %s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Lager %s-rapport...</translation>
    </message>
    <message>
        <source>Bill per Customer</source>
        <translation>Regninger per kunde</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Side </translation>
    </message>
    <message>
        <source> of </source>
        <translation> av </translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Beklager, ingen poster oppfyller søkekriteriene</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillPerCustomerReportForm</name>
    <message>
        <source>Vendrix - Bill per Customer</source>
        <translation>Vendrix - Regninger per kunde</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med deaktivert/slettet personale</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>f.eks. n, n, n-m</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>Corrections only</source>
        <translation>Kun korreksjoner</translation>
    </message>
    <message>
        <source>No corrections</source>
        <translation>Ingen korreksjoner</translation>
    </message>
    <message>
        <source>Corrections included</source>
        <translation>Korreksjoner inkludert</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referansenummer</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoved</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Gjester</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Antall</translation>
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
        <translation>Valgt fra dato</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valgt til dato</translation>
    </message>
</context>
<context>
    <name>TBillReportForm</name>
    <message>
        <source>No payment</source>
        <translation>Ingen betaling</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Korreksjoner</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullert</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referansenummer</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Avregnet</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Typekriterier: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Detail criteria: </source>
        <translation>Detaljkriterier: </translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Expedia Journal on %s to %s</source>
        <translation>Expedia-journal fra %s til %s</translation>
    </message>
    <message>
        <source>Bill Journal on %s to %s</source>
        <translation>Regningsjournal fra %s til %s</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnavn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Forfallsdato</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Lager %s-rapport...</translation>
    </message>
    <message>
        <source>Bill Journal</source>
        <translation>Regningsjournal</translation>
    </message>
    <message>
        <source>Alt. Res. No.</source>
        <translation>Alt. res.-nr.</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>Merk: </translation>
    </message>
    <message>
        <source>  The report only shows invoice/bill numbers with payments created at the bill printed day.</source>
        <translation>  Rapporten viser bare faktura-/regningsnumre med betalinger opprettet den dagen regningen ble skrevet ut.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullert</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Side </translation>
    </message>
    <message>
        <source> of </source>
        <translation> av </translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Beklager, ingen poster oppfyller søkekriteriene</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillReportForm</name>
    <message>
        <source>Vendrix - Bill journal</source>
        <translation>Vendrix - Regningsjournal</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med deaktivert/slettet personale</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Payment</source>
        <translation>Ta med deaktivert/slettet betaling</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>f.eks. n, n, n-m</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Specified</source>
        <translation>Spesifisert</translation>
    </message>
    <message>
        <source>Page pr Day</source>
        <translation>Side per dag</translation>
    </message>
    <message>
        <source>Today payments</source>
        <translation>Dagens betalinger</translation>
    </message>
    <message>
        <source>Today payments only</source>
        <translation>Kun dagens betalinger</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullert</translation>
    </message>
    <message>
        <source>Corrections only</source>
        <translation>Kun korreksjoner</translation>
    </message>
    <message>
        <source>No corrections</source>
        <translation>Ingen korreksjoner</translation>
    </message>
    <message>
        <source>Corrections included</source>
        <translation>Korreksjoner inkludert</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referansenummer</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoved</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Gjester</translation>
    </message>
    <message>
        <source>Show hotel name</source>
        <translation>Vis hotellnavn</translation>
    </message>
    <message>
        <source>Show Due date</source>
        <translation>Vis forfallsdato</translation>
    </message>
    <message>
        <source>Show owner room info</source>
        <translation>Vis eiers rominfo</translation>
    </message>
    <message>
        <source>Show Alt. Res. No</source>
        <translation>Vis alt. res.-nr.</translation>
    </message>
    <message>
        <source>Show Contact name</source>
        <translation>Vis kontaktnavn</translation>
    </message>
    <message>
        <source>Show Customer name</source>
        <translation>Vis kundenavn</translation>
    </message>
    <message>
        <source>Expedia format</source>
        <translation>Expedia-format</translation>
    </message>
    <message>
        <source>External Entity ID</source>
        <translation>Eksternt enhets-id</translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation>Regningsnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Forfallsdato</translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation>Eiers husnummer</translation>
    </message>
    <message>
        <source>Owner house type</source>
        <translation>Eiers hustype</translation>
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
        <translation>Valgt fra dato</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valgt til dato</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Avregnet</translation>
    </message>
</context>
<context>
    <name>TReportBillSum</name>
    <message>
        <source>Bill sum on %s</source>
        <translation>Regningssum for %s</translation>
    </message>
    <message>
        <source>Bill sum on %0:s to %1:s</source>
        <translation>Regningssum fra %0:s til %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Lager %s-rapport...</translation>
    </message>
    <message>
        <source>Bill sum</source>
        <translation>Regningssum</translation>
    </message>
    <message>
        <source>Bill sum report</source>
        <translation>Regningssumrapport</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s av %1:s</translation>
    </message>
    <message>
        <source>Check at least one payment.</source>
        <translation>Merk minst én betaling.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportBillSum</name>
    <message>
        <source>Report Bill Sum</source>
        <translation>Rapport regningssum</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Vis </translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation>Regningsnummer</translation>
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
        <translation>Valgt fra dato</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valgt til dato</translation>
    </message>
</context>
<context>
    <name>TTableBookingMX</name>
    <message>
        <source>Table %1 not available from %2 to %3</source>
        <translation>Bord %1 er ikke ledig fra %2 til %3</translation>
    </message>
    <message>
        <source>The table booking was not found.</source>
        <translation>Bordbestillingen ble ikke funnet.</translation>
    </message>
    <message>
        <source>The table can not be checked in because of the reservation status.</source>
        <translation>Bordet kan ikke sjekkes inn på grunn av reservasjonens status.</translation>
    </message>
</context>
<context>
    <name>TTellerFileImport</name>
    <message>
        <source>Selected Teller file already imported</source>
        <translation>Den valgte Teller-filen er allerede importert</translation>
    </message>
    <message>
        <source>Teller import ini file not found</source>
        <translation>Ini-filen for Teller-import ble ikke funnet</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Ingenting å importere</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is not closed</source>
        <translation>Linje %1: et felt i anførselstegn er ikke avsluttet</translation>
    </message>
    <message>
        <source>Line %1, column %2 (%3): &quot;%4&quot; is not %5</source>
        <translation>Linje %1, kolonne %2 (%3): &quot;%4&quot; er ikke %5</translation>
    </message>
    <message>
        <source>a date</source>
        <translation>en dato</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>et heltall</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>et beløp</translation>
    </message>
    <message>
        <source>a moment (YYMMDDhhmmss)</source>
        <translation>et tidspunkt (ÅÅMMDDttmmss)</translation>
    </message>
    <message>
        <source>A file with the same content has already been imported.</source>
        <translation>En fil med samme innhold er allerede importert.</translation>
    </message>
    <message>
        <source>Batch %1 of the selected file has already been imported.</source>
        <translation>Batch %1 i den valgte filen er allerede importert.</translation>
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
        <translation>Teller fra %0:s til %1:s</translation>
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
        <translation>Side %0:s av %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
    <message>
        <source>Selected file successfully imported</source>
        <translation>Den valgte filen er importert</translation>
    </message>
    <message>
        <source>Would you still import the file? This may result in duplicates in the report?</source>
        <translation>Vil du fortsatt importere filen? Det kan gi duplikater i rapporten.</translation>
    </message>
    <message>
        <source>Nothing to import from selected file. \r\nTry another file.</source>
        <translation>Ingenting å importere fra den valgte filen. \r\nPrøv en annen fil.</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import CSV file from Teller</source>
        <translation>Importer CSV-fil fra Teller</translation>
    </message>
    <message>
        <source>Orvanta date</source>
        <translation>Orvanta-dato</translation>
    </message>
    <message>
        <source>Teller date</source>
        <translation>Teller-dato</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Kortnummer</translation>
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
        <translation>Valgt fra dato</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valgt til dato</translation>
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
        <translation>Manuelle bonuspoeng</translation>
    </message>
    <message>
        <source>Points to add:</source>
        <translation>Poeng å legge til:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;Save+Close</source>
        <translation>&amp;Lagre+Lukk</translation>
    </message>
    <message>
        <source>Would you like to add an expressive description to these manual bonus point?</source>
        <translation>Vil du legge til en beskrivende tekst for disse manuelle bonuspoengene?</translation>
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
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation>Startdato</translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation>Sluttdato</translation>
    </message>
    <message>
        <source>Price override</source>
        <translation>Overstyr pris</translation>
    </message>
    <message>
        <source>Minimum days</source>
        <translation>Minimum dager</translation>
    </message>
    <message>
        <source>Maximum days</source>
        <translation>Maksimum dager</translation>
    </message>
    <message>
        <source>Arrival monday</source>
        <translation>Ankomst mandag</translation>
    </message>
    <message>
        <source>Arrival thuesday</source>
        <translation>Ankomst tirsdag</translation>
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
        <translation>Ankomst lørdag</translation>
    </message>
    <message>
        <source>Arrival sunday</source>
        <translation>Ankomst søndag</translation>
    </message>
    <message>
        <source>Pension</source>
        <translation>Pensjon</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Undertype</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnavn</translation>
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
        <translation>Velg kontoer</translation>
    </message>
    <message>
        <source> Select Account</source>
        <translation> Velg konto</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Kontoer</translation>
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
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Fjern alle valg</translation>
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
        <translation>Mitt søk</translation>
    </message>
    <message>
        <source>Character fields</source>
        <translation>Tekstfelt</translation>
    </message>
    <message>
        <source>Numeric fields</source>
        <translation>Tallfelt</translation>
    </message>
    <message>
        <source>User defined fields</source>
        <translation>Brukerdefinerte felt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>&amp;SEARCH</source>
        <translation>&amp;SØK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterier</translation>
    </message>
    <message>
        <source>Classic search</source>
        <translation>Klassisk søk</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Flere valg</translation>
    </message>
    <message>
        <source>Less options</source>
        <translation>Færre valg</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Velg &amp;alle</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>T&amp;øm alle</translation>
    </message>
    <message>
        <source>My search</source>
        <translation>Mitt søk</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søk</translation>
    </message>
    <message>
        <source>Nothing was found matching specified criteria!</source>
        <translation>Ingenting ble funnet som samsvarer med angitte kriterier!</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Note: When searching for names, use format: &lt;b&gt;%1 %2&lt;/b&gt;</source>
        <translation>Merk: Ved søk etter navn, bruk formatet: &lt;b&gt;%1 %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Søk %1</translation>
    </message>
    <message>
        <source>Recent %1</source>
        <translation>Siste %1</translation>
    </message>
    <message>
        <source>Get started with My Search</source>
        <translation>Kom i gang med Mitt søk</translation>
    </message>
    <message>
        <source>What does My Search do?</source>
        <translation>Hva gjør Mitt søk?</translation>
    </message>
    <message>
        <source>Click to read more</source>
        <translation>Klikk for å lese mer</translation>
    </message>
    <message>
        <source>Watch instructional video</source>
        <translation>Se instruksjonsvideo</translation>
    </message>
    <message>
        <source>Click to watch video</source>
        <translation>Klikk for å se video</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>No address of the My Search video is set up for this installation.</source>
        <translation>Det er ikke satt opp noen adresse til videoen om Mitt søk i denne installasjonen.</translation>
    </message>
    <message>
        <source>The address of the My Search video was copied to the clipboard. Paste it into your web browser to watch the video:</source>
        <translation>Adressen til videoen om Mitt søk er kopiert til utklippstavlen. Lim den inn i nettleseren for å se videoen:</translation>
    </message>
    <message>
        <source>&lt;b&gt;What does My Search do?&lt;/b&gt;&lt;br&gt;My Search looks for the text you type in all the fields you have turned on, all at once, and it does not matter whether you type capital or small letters.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Hva gjør Mitt søk?&lt;/b&gt;&lt;br&gt;Mitt søk leter etter teksten du skriver i alle feltene du har slått på, på én gang, og det spiller ingen rolle om du skriver store eller små bokstaver.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The quick target buttons turn on a set of fields at once: &lt;b&gt;ABC&lt;/b&gt; the text fields, &lt;b&gt;123&lt;/b&gt; the number fields, &lt;b&gt;M1&lt;/b&gt; and &lt;b&gt;M2&lt;/b&gt; fields you choose yourself. The buttons &lt;b&gt;D&lt;/b&gt; (default), &lt;b&gt;S&lt;/b&gt; (save) and &lt;b&gt;L&lt;/b&gt; (load) in the window's caption reset, save and load your settings.&lt;br&gt;&lt;br&gt;</source>
        <translation>Hurtigknappene slår på en rekke felter på én gang: &lt;b&gt;ABC&lt;/b&gt; tekstfeltene, &lt;b&gt;123&lt;/b&gt; tallfeltene, &lt;b&gt;M1&lt;/b&gt; og &lt;b&gt;M2&lt;/b&gt; felter du velger selv. Knappene &lt;b&gt;D&lt;/b&gt; (standard), &lt;b&gt;S&lt;/b&gt; (lagre) og &lt;b&gt;L&lt;/b&gt; (last inn) i vinduets tittellinje tilbakestiller, lagrer og laster inn innstillingene dine.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Special characters in the search text:&lt;br&gt;&lt;b&gt;%&lt;/b&gt; or &lt;b&gt;*&lt;/b&gt; any characters&lt;br&gt;&lt;b&gt;_&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt; one character&lt;br&gt;&lt;b&gt;[]&lt;/b&gt; one of the characters in the brackets, as in [ab]&lt;br&gt;&lt;b&gt;^&lt;/b&gt; none of them, as in [^ab]&lt;br&gt;&lt;b&gt;-&lt;/b&gt; a range, as in [a-f]</source>
        <translation>Spesialtegn i søketeksten:&lt;br&gt;&lt;b&gt;%&lt;/b&gt; eller &lt;b&gt;*&lt;/b&gt; vilkårlige tegn&lt;br&gt;&lt;b&gt;_&lt;/b&gt; eller &lt;b&gt;?&lt;/b&gt; ett tegn&lt;br&gt;&lt;b&gt;[]&lt;/b&gt; ett av tegnene i parentesen, som i [ab]&lt;br&gt;&lt;b&gt;^&lt;/b&gt; ingen av dem, som i [^ab]&lt;br&gt;&lt;b&gt;-&lt;/b&gt; et intervall, som i [a-f]</translation>
    </message>
    <message>
        <source>&lt;b&gt;Get started with My Search&lt;/b&gt;&lt;br&gt;Type what you are looking for in the search field, turn on the fields to look in and press Search or Enter. Every field you turned on is searched at once, regardless of case.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Kom i gang med Mitt søk&lt;/b&gt;&lt;br&gt;Skriv det du leter etter i søkefeltet, slå på feltene det skal søkes i, og trykk Søk eller Enter. Alle feltene du har slått på, gjennomsøkes på én gang, uavhengig av store og små bokstaver.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The quick target buttons &lt;b&gt;ABC&lt;/b&gt;, &lt;b&gt;123&lt;/b&gt;, &lt;b&gt;M1&lt;/b&gt; and &lt;b&gt;M2&lt;/b&gt; each remember the fields you turn on while the button is down. When the system is set up to, a search with &lt;b&gt;ABC&lt;/b&gt; down and a number as its text runs with &lt;b&gt;123&lt;/b&gt;, and a search with &lt;b&gt;123&lt;/b&gt; down and a word runs with &lt;b&gt;ABC&lt;/b&gt;. Save your choice with the caption button &lt;b&gt;S&lt;/b&gt;, load it with &lt;b&gt;L&lt;/b&gt; and go back to the default with &lt;b&gt;D&lt;/b&gt;.</source>
        <translation>Hurtigknappene &lt;b&gt;ABC&lt;/b&gt;, &lt;b&gt;123&lt;/b&gt;, &lt;b&gt;M1&lt;/b&gt; og &lt;b&gt;M2&lt;/b&gt; husker hver for seg feltene du slår på mens knappen er trykket ned. Når systemet er satt opp til det, søkes det med &lt;b&gt;123&lt;/b&gt; når &lt;b&gt;ABC&lt;/b&gt; er trykket ned og teksten er et tall, og med &lt;b&gt;ABC&lt;/b&gt; når &lt;b&gt;123&lt;/b&gt; er trykket ned og teksten er et ord. Lagre valget med tittellinjeknappen &lt;b&gt;S&lt;/b&gt;, last det inn med &lt;b&gt;L&lt;/b&gt; og gå tilbake til standarden med &lt;b&gt;D&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Save the fields you turned on with the caption button &lt;b&gt;S&lt;/b&gt;, load them with &lt;b&gt;L&lt;/b&gt; and go back to the default with &lt;b&gt;D&lt;/b&gt;.</source>
        <translation>Lagre feltene du har slått på, med tittellinjeknappen &lt;b&gt;S&lt;/b&gt;, last dem inn med &lt;b&gt;L&lt;/b&gt; og gå tilbake til standarden med &lt;b&gt;D&lt;/b&gt;.</translation>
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
        <translation>Referansenr.</translation>
    </message>
    <message>
        <source>Alt. res.no.</source>
        <translation>Alt. res.nr.</translation>
    </message>
    <message>
        <source>Arr. date (calendar)</source>
        <translation>Ank. dato (kalender)</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Romnummer</translation>
    </message>
    <message>
        <source>Hall number</source>
        <translation>Salnummer</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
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
        <translation>Etternavn/Ank.</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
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
        <translation>Adresse</translation>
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
        <translation>Anonymisert [utelatt]</translation>
    </message>
    <message>
        <source>Anonymized [only]</source>
        <translation>Anonymisert [bare]</translation>
    </message>
    <message>
        <source>Anonymized [included]</source>
        <translation>Anonymisert [inkludert]</translation>
    </message>
    <message>
        <source>Customer no</source>
        <translation>Kundenr</translation>
    </message>
    <message>
        <source>Cancellation number</source>
        <translation>Kanselleringsnummer</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Kortnummer</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>WaitingList</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Tentativ</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>In-House</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of House</source>
        <translation>Ute av huset</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Kansellert</translation>
    </message>
    <message>
        <source>No-Show</source>
        <translation>Uteblitt</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkelt</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
    <message>
        <source>WalkIn</source>
        <translation>Uanmeldt</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferanse</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Møter</translation>
    </message>
    <message>
        <source>Dayroom</source>
        <translation>Dagrom</translation>
    </message>
    <message>
        <source>Other 1</source>
        <translation>Annet 1</translation>
    </message>
    <message>
        <source>Other 2</source>
        <translation>Annet 2</translation>
    </message>
    <message>
        <source>Find %1 - %2</source>
        <translation>Finn %1 - %2</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Reservasjon</translation>
    </message>
    <message>
        <source>Reservation type</source>
        <translation>Reservasjonstype</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>Nøkkelkort</translation>
    </message>
    <message>
        <source>The specified room does not exist! Please select another.</source>
        <translation>Det angitte rommet finnes ikke! Velg et annet.</translation>
    </message>
    <message>
        <source>The specified hall does not exist! Please select another.</source>
        <translation>Den angitte salen finnes ikke! Velg en annen.</translation>
    </message>
    <message>
        <source>Alt.res</source>
        <translation>Alt.res</translation>
    </message>
    <message>
        <source>Nothing was found matching specified criteria!</source>
        <translation>Ingenting ble funnet som samsvarer med angitte kriterier!</translation>
    </message>
    <message>
        <source>Company/Contact</source>
        <translation>Firma/Kontakt</translation>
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
        <translation>Fra/til postnr.</translation>
    </message>
    <message>
        <source>C.no./Card</source>
        <translation>Kans.nr./Kort</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Søk etter:</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservasjoner</translation>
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
        <translation>Det var ikke mulig å endre status: %1</translation>
    </message>
    <message>
        <source>You cannot change the status to Provisional

because arrivaldate is before %1</source>
        <translation>Du kan ikke endre status til Foreløpig

fordi ankomstdatoen er før %1</translation>
    </message>
    <message>
        <source>You cannot change the status to Tentative or Waitinglist

because Reservation is booked against an Allotment!</source>
        <translation>Du kan ikke endre status til Tentativ eller Venteliste

fordi reservasjonen er booket mot en allotment!</translation>
    </message>
    <message>
        <source>You cannot change the status of the reservation because of it&apos;s current status!</source>
        <translation>Du kan ikke endre reservasjonens status på grunn av dens nåværende status!</translation>
    </message>
    <message>
        <source>This is an overbooking of the allotment! You cannot change status of the reservation!</source>
        <translation>Dette er en overbooking av allotmentet! Du kan ikke endre reservasjonens status!</translation>
    </message>
    <message>
        <source>Status changed from </source>
        <translation>Status endret fra </translation>
    </message>
    <message>
        <source> to </source>
        <translation> til </translation>
    </message>
    <message>
        <source> (Created)</source>
        <translation> (Opprettet)</translation>
    </message>
    <message>
        <source>It was not possible to update followup</source>
        <translation>Det var ikke mulig å oppdatere oppfølgingen</translation>
    </message>
</context>
<context>
    <name>TCheckinSendCaptureNative</name>
    <message>
        <source>Unable to redeem authorization: %1</source>
        <translation>Autorisasjonen kunne ikke innløses: %1</translation>
    </message>
    <message>
        <source>the amount to capture must be above zero</source>
        <translation>beløpet som skal trekkes, må være over null</translation>
    </message>
    <message>
        <source>Reservation is not paid, do you wish to redeem authorization?</source>
        <translation>Reservasjonen er ikke betalt, vil du innløse autorisasjonen?</translation>
    </message>
    <message>
        <source>The authorization was redeemed but not posted: %1</source>
        <translation>Autorisasjonen ble innløst, men ikke postert: %1</translation>
    </message>
</context>
<context>
    <name>TCheckOutNative</name>
    <message>
        <source>There are still subreservations with rooms, which have not been checked out yet!</source>
        <translation>Det er fortsatt underreservasjoner med rom som ikke er sjekket ut ennå!</translation>
    </message>
    <message>
        <source>The reservation has %1 lines.&#xd;&#xd;To be able to check this out, you need to create namelist for all lines or delete the ones which are not arriving.</source>
        <translation>Reservasjonen har %1 linjer.&#xd;&#xd;For å kunne sjekke den ut må du opprette navneliste for alle linjer eller slette dem som ikke ankommer.</translation>
    </message>
    <message>
        <source>There are no halls departing today</source>
        <translation>Det er ingen saler som avreiser i dag</translation>
    </message>
    <message>
        <source>Another reservation (Reference: %1, Arrival time today: %2) is set to arrive before now in the room&#xd;&#xd;Should Orvanta automatically modify the arrival time on the arriving room ?</source>
        <translation>En annen reservasjon (Referanse: %1, ankomsttid i dag: %2) skal ankomme til rommet før nå&#xd;&#xd;Skal Orvanta automatisk endre ankomsttiden på det ankommende rommet?</translation>
    </message>
    <message>
        <source>An out of order period conflicts with the new departure time for the room&#xd;&#xd;Should Orvanta automatically modify the date and time to fix the conflict on the out of order period ?</source>
        <translation>En ute av drift-periode er i konflikt med rommets nye avreisetid&#xd;&#xd;Skal Orvanta automatisk endre dato og tid for å løse konflikten på ute av drift-perioden?</translation>
    </message>
    <message>
        <source>An occupied period conflicts with the new departure time for the room&#xd;&#xd;Should Orvanta automatically modify the date and time to fix the conflict on the out of order period ?</source>
        <translation>En opptatt periode er i konflikt med rommets nye avreisetid&#xd;&#xd;Skal Orvanta automatisk endre dato og tid for å løse konflikten på ute av drift-perioden?</translation>
    </message>
    <message>
        <source>The arrival time on reservation %1 can not be changed because it is already locked.</source>
        <translation>Ankomsttiden på reservasjon %1 kan ikke endres fordi den allerede er låst.</translation>
    </message>
    <message>
        <source>The arrival time can not be changed because the period is occupied by another reservation!</source>
        <translation>Ankomsttiden kan ikke endres fordi perioden er opptatt av en annen reservasjon!</translation>
    </message>
    <message>
        <source>Unhandled exception: %1</source>
        <translation>Ubehandlet feil: %1</translation>
    </message>
    <message>
        <source>Other persons are departing from the same room today.&#xd;&#xd;Do you wish to check out the next person now?</source>
        <translation>Andre personer reiser fra samme rom i dag.&#xd;&#xd;Vil du sjekke ut neste person nå?</translation>
    </message>
    <message>
        <source>All reservations in the group has been checked out.&#xd;&#xd;Do you wish to check out the main reservation now?</source>
        <translation>Alle reservasjoner i gruppen er sjekket ut.&#xd;&#xd;Vil du sjekke ut hovedreservasjonen nå?</translation>
    </message>
</context>
<context>
    <name>TCheckOutGUI</name>
    <message>
        <source>Do you want to remove Roger Key(s) from reservation?</source>
        <translation>Vil du fjerne Roger-nøkkel(er) fra reservasjonen?</translation>
    </message>
    <message>
        <source>File %1 was not found!<byte value="xd"/><byte value="xd"/>No charging will be done.</source>
        <translation>Filen %1 ble ikke funnet!&#xd;&#xd;Det blir ikke belastet noe.</translation>
    </message>
</context>
<context>
    <name>TReservationPerson</name>
    <message>
        <source>It wasn&apos;t possible to update dates on reservation as it was locked by another user</source>
        <translation>Det var ikke mulig å oppdatere datoene på reservasjonen da den var låst av en annen bruker</translation>
    </message>
    <message>
        <source>Creating namelist...</source>
        <translation>Oppretter navneliste...</translation>
    </message>
    <message>
        <source>Reservation: </source>
        <translation>Reservasjon: </translation>
    </message>
</context>
<context>
    <name>TBaseCheckInNative</name>
    <message>
        <source>Do you wish to make keys during checkin?</source>
        <translation>Vil du lage nøkler ved innsjekking?</translation>
    </message>
    <message>
        <source>Not possible to create key: </source>
        <translation>Det er ikke mulig å lage nøkkel: </translation>
    </message>
    <message>
        <source>It&apos;s not possible to change key as the reservation is not inhouse</source>
        <translation>Nøkkelen kan ikke byttes fordi reservasjonen ikke er innsjekket</translation>
    </message>
    <message>
        <source>It was not possible to read card information</source>
        <translation>Det var ikke mulig å lese kortinformasjonen</translation>
    </message>
    <message>
        <source>It was not possible to write pin code to database</source>
        <translation>Det var ikke mulig å skrive PIN-koden til databasen</translation>
    </message>
    <message>
        <source>It is not possible for Orvanta to generate pin code<byte value="xd"/><byte value="xd"/>Card type %1 has to be enabled in Hotel setup</source>
        <translation>Orvanta kan ikke lage en PIN-kode<byte value="xd"/><byte value="xd"/>Korttypen %1 må være slått på i hotelloppsettet</translation>
    </message>
    <message>
        <source>No key encoder is configured on this workstation</source>
        <translation>Det er ikke satt opp en nøkkelkoder på denne arbeidsstasjonen</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateReportForm</name>
    <message>
        <source>Gift Certificate on %s</source>
        <translation>Gavekort den %s</translation>
    </message>
    <message>
        <source>Gift Certificate on %0:s to %1:s</source>
        <translation>Gavekort fra %0:s til %1:s</translation>
    </message>
    <message>
        <source>Prolonged Gift Certificate on %s</source>
        <translation>Forlengede gavekort den %s</translation>
    </message>
    <message>
        <source>Prolonged Gift Certificate on %0:s to %1:s</source>
        <translation>Forlengede gavekort fra %0:s til %1:s</translation>
    </message>
    <message>
        <source>Showing: </source>
        <translation>Viser: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Gift Certificate Status: %0:s=%1:s, %2:s=%3:s, %4:s=%5:s, %6:s</source>
        <translation>Gavekortstatus: %0:s=%1:s, %2:s=%3:s, %4:s=%5:s, %6:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Lager %s-rapport...</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Gavekort</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s av %1:s</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateReportForm</name>
    <message>
        <source>Gift Certificate Report</source>
        <translation>Gavekortrapport</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Gift Certificate type</source>
        <translation>Gavekorttype</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Ta med deaktivert/slettet personale</translation>
    </message>
    <message>
        <source>Gift certificate number</source>
        <translation>Gavekortnummer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Utstedt</translation>
    </message>
    <message>
        <source>Redeemed</source>
        <translation>Innløst</translation>
    </message>
    <message>
        <source>Partly Redeemed</source>
        <translation>Delvis innløst</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Utløpt</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullert</translation>
    </message>
    <message>
        <source>Global Redeemed</source>
        <translation>Globalt innløst</translation>
    </message>
    <message>
        <source>Prolonged</source>
        <translation>Forlenget</translation>
    </message>
    <message>
        <source>Only with different hotel</source>
        <translation>Kun med annet hotell</translation>
    </message>
    <message>
        <source>Only show with different hotel</source>
        <translation>Vis kun med annet hotell</translation>
    </message>
    <message>
        <source>Only with balance</source>
        <translation>Kun med saldo</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Utstedelsesdato</translation>
    </message>
    <message>
        <source>Redeem date</source>
        <translation>Innløsningsdato</translation>
    </message>
    <message>
        <source>Expire date</source>
        <translation>Utløpsdato</translation>
    </message>
    <message>
        <source>Gift Cert. Type issue</source>
        <translation>Gavekorttype utstedt</translation>
    </message>
    <message>
        <source>Gift Cert Type redeem</source>
        <translation>Gavekorttype innløst</translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation>Gavekortnr.</translation>
    </message>
    <message>
        <source>Prolong date</source>
        <translation>Forlengelsesdato</translation>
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
        <translation>Valgt fra dato</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valgt til dato</translation>
    </message>
</context>
<context>
    <name>TDebtorReportForm</name>
    <message>
        <source>Tentativ</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Provisorisk</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>In-House</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of House</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Kansellert</translation>
    </message>
    <message>
        <source>No-Show</source>
        <translation>Uteblitt</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Main Reservations</source>
        <translation>Hovedreservasjoner</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Salg</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Saler</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturaer</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Excl. turnover</source>
        <translation>Ekskl. omsetning</translation>
    </message>
    <message>
        <source>Incl. turnover</source>
        <translation>Inkl. omsetning</translation>
    </message>
    <message>
        <source>Only turnover</source>
        <translation>Kun omsetning</translation>
    </message>
    <message>
        <source>Excl. deposit</source>
        <translation>Ekskl. depositum</translation>
    </message>
    <message>
        <source>Incl. deposit</source>
        <translation>Inkl. depositum</translation>
    </message>
    <message>
        <source>Only deposit</source>
        <translation>Kun depositum</translation>
    </message>
    <message>
        <source>Excl. payments</source>
        <translation>Ekskl. betalinger</translation>
    </message>
    <message>
        <source>Incl. payments</source>
        <translation>Inkl. betalinger</translation>
    </message>
    <message>
        <source>Only payments</source>
        <translation>Kun betalinger</translation>
    </message>
    <message>
        <source>Excl. payments from transactions</source>
        <translation>Ekskl. betalinger fra posteringer</translation>
    </message>
    <message>
        <source>Incl. payments from transactions</source>
        <translation>Inkl. betalinger fra posteringer</translation>
    </message>
    <message>
        <source>Only payments from transactions</source>
        <translation>Kun betalinger fra posteringer</translation>
    </message>
    <message>
        <source>Out of house status</source>
        <translation>Utsjekket-status</translation>
    </message>
    <message>
        <source> takes several minutes. Do you want to include Out of House?</source>
        <translation> tar flere minutter. Vil du ta med Utsjekket?</translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation>Eiersaldo</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Debitor</translation>
    </message>
    <message>
        <source> at </source>
        <translation> pr. </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> nå</translation>
    </message>
    <message>
        <source> Nightaudit</source>
        <translation> nattrevisjon</translation>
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
        <translation>Fremtidige posteringer tatt med</translation>
    </message>
    <message>
        <source>Future transaction(s) NOT included</source>
        <translation>Fremtidige posteringer IKKE tatt med</translation>
    </message>
    <message>
        <source> DEBTOR</source>
        <translation> DEBITOR</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s av %1:s</translation>
    </message>
    <message>
        <source>Building debtor report...</source>
        <translation>Bygger debitorrapport...</translation>
    </message>
    <message>
        <source>Please note, opening the report can take up to 2 minutes!</source>
        <translation>Merk: det kan ta opptil 2 minutter å åpne rapporten!</translation>
    </message>
    <message>
        <source>Choose turnover, deposit or payments to include.</source>
        <translation>Velg omsetning, depositum eller betalinger som skal tas med.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
    <message>
        <source>Debtor report</source>
        <translation>Debitorrapport</translation>
    </message>
</context>
<context>
    <name>vendrix::TDebtorReportForm</name>
    <message>
        <source>Company/Agency/Agent</source>
        <translation>Firma/byrå/agent</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Reservation No.</source>
        <translation>Reservasjonsnr.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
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
        <translation>Eiersaldo</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Debitor</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>Total ikke null</translation>
    </message>
    <message>
        <source>Total different from zero</source>
        <translation>Total forskjellig fra null</translation>
    </message>
    <message>
        <source>Include future tran.</source>
        <translation>Ta med fremtidige post.</translation>
    </message>
    <message>
        <source>Include future transaction(s)</source>
        <translation>Ta med fremtidige posteringer</translation>
    </message>
    <message>
        <source>Include today</source>
        <translation>Ta med i dag</translation>
    </message>
    <message>
        <source>Show only rec. dep.</source>
        <translation>Vis kun mott. dep.</translation>
    </message>
    <message>
        <source>Show only received deposit</source>
        <translation>Vis kun mottatt depositum</translation>
    </message>
    <message>
        <source>Show only owner folio</source>
        <translation>Vis kun eierfolio</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Natt</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depositum</translation>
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
        <translation>Debitorer i huset</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s av %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Bygger %s-rapport...</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
</context>
<context>
    <name>vendrix::TEconomyInBalanceReportForm</name>
    <message>
        <source>Inhouse debtors</source>
        <translation>Debitorer i huset</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Folios with diff</source>
        <translation>Folioer med differanse</translation>
    </message>
    <message>
        <source>Show due deposit</source>
        <translation>Vis forfalt depositum</translation>
    </message>
    <message>
        <source>Show wanted deposit</source>
        <translation>Vis ønsket depositum</translation>
    </message>
    <message>
        <source>Show debtor</source>
        <translation>Vis debitor</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Etternavn</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchResultKeyCardHandler</name>
    <message>
        <source>You have no right to make key cards.</source>
        <translation>Du har ikke rettighet til å lage nøkkelkort.</translation>
    </message>
    <message>
        <source>No key card is made for a cancelled, no-show or out-of-house reservation.</source>
        <translation>Det lages ikke nøkkelkort for en kansellert, ikke-møtt eller utsjekket reservasjon.</translation>
    </message>
    <message>
        <source>Error assigning card</source>
        <translation>Feil ved tildeling av kort</translation>
    </message>
    <message>
        <source>Make a key card for room %1, guest %2?</source>
        <translation>Lage nøkkelkort for rom %1, gjest %2?</translation>
    </message>
</context>
<context>
    <name>vendrix::TPostProductForm</name>
    <message>
        <source> Charge product</source>
        <translation> Belast produkt</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Overnatting</translation>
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
        <translation>Prisdato</translation>
    </message>
    <message>
        <source>Date type:</source>
        <translation>Datotype:</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Opphold</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Post product as:</source>
        <translation>Bokfør produkt som:</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Antall:</translation>
    </message>
    <message>
        <source>Adults:</source>
        <translation>Voksne:</translation>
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
        <translation>Beregn</translation>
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
        <translation>Regningstekst:</translation>
    </message>
    <message>
        <source>Charge d.pro. from res</source>
        <translation>Belast d.pro. fra res</translation>
    </message>
    <message>
        <source>Charge dayprduct from reservation</source>
        <translation>Belast dagsprodukter fra reservasjonen</translation>
    </message>
    <message>
        <source>&amp;Charge product</source>
        <translation>&amp;Belast produkt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Room type:</source>
        <translation>Romtype:</translation>
    </message>
    <message>
        <source>Hall type:</source>
        <translation>Saltype:</translation>
    </message>
    <message>
        <source>Product charge with Total price = 0 not possible!</source>
        <translation>Produktbelastning med totalpris = 0 er ikke mulig!</translation>
    </message>
    <message>
        <source>Dayproduct(s) is now charged</source>
        <translation>Dagsprodukt(er) er nå belastet</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectProduct</name>
    <message>
        <source>Select Product</source>
        <translation>Velg produkt</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Velg produkt</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Segment/POS</source>
        <translation>Segment/salgssted</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Only with prices</source>
        <translation>Kun med priser</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>Farge</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation>Startdato</translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation>Sluttdato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Sub type</source>
        <translation>Undertype</translation>
    </message>
    <message>
        <source>Min. days</source>
        <translation>Min. dager</translation>
    </message>
    <message>
        <source>Max. days</source>
        <translation>Maks. dager</translation>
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
        <translation>Du kan ikke booke i fortiden!</translation>
    </message>
    <message>
        <source>Check in only allowed today!</source>
        <translation>Innsjekking er bare tillatt i dag!</translation>
    </message>
    <message>
        <source>%1. Balance: %2</source>
        <translation>%1. Saldo: %2</translation>
    </message>
    <message>
        <source>%1. Pax: %2. Open: %3</source>
        <translation>%1. Kuverter: %2. Åpne: %3</translation>
    </message>
    <message>
        <source>Please choose one hotel</source>
        <translation>Velg ett hotell</translation>
    </message>
    <message>
        <source>Please use the format &lt;HH:MM&gt; (e.g 12:00)</source>
        <translation>Bruk formatet &lt;TT:MM&gt; (f.eks. 12:00)</translation>
    </message>
    <message>
        <source>Source and destination table must be on the same hotel.</source>
        <translation>Kilde- og målbord må være på samme hotell.</translation>
    </message>
    <message>
        <source>The Reservation is blocked by another user.<byte value="xd"/>Please try again later.</source>
        <translation>Reservasjonen er blokkert av en annen bruker.<byte value="xd"/>Prøv igjen senere.</translation>
    </message>
    <message>
        <source>The table is not available on destination day!</source>
        <translation>Bordet er ikke ledig på måldagen!</translation>
    </message>
    <message>
        <source>The table does not exist on destination day!</source>
        <translation>Bordet finnes ikke på måldagen!</translation>
    </message>
    <message>
        <source>Cannot create multireservations on different Status</source>
        <translation>Kan ikke opprette multireservasjoner med ulik status</translation>
    </message>
    <message>
        <source>You should open the folio and check it out</source>
        <translation>Du må åpne folioen og sjekke den ut</translation>
    </message>
    <message>
        <source>The status on table %1 has been changed.<byte value="xd"/>Do you also wish to update the status of the mainreservation?</source>
        <translation>Statusen på bord %1 er endret.<byte value="xd"/>Vil du også oppdatere statusen på hovedreservasjonen?</translation>
    </message>
    <message>
        <source>Do you wish to cancel all Deposit?</source>
        <translation>Vil du kansellere alle depositum?</translation>
    </message>
    <message>
        <source>Do you wish to charge cancellation fee?</source>
        <translation>Vil du belaste avbestillingsgebyr?</translation>
    </message>
    <message>
        <source>Do you wish to cancel reservation %1 ?</source>
        <translation>Vil du kansellere reservasjon %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you wish to undo Checkin on Table %1 ?</source>
        <translation>Er du sikker på at du vil angre innsjekkingen på bord %1 ?</translation>
    </message>
    <message>
        <source>Transactions exist. Undo Checkin not possible!</source>
        <translation>Det finnes posteringer. Innsjekkingen kan ikke angres!</translation>
    </message>
    <message>
        <source>Reservation [%1] </source>
        <translation>Reservasjon [%1] </translation>
    </message>
    <message>
        <source>Folio [%1]</source>
        <translation>Folio [%1]</translation>
    </message>
    <message>
        <source>Are you sure you wish check in all selected reservations ?</source>
        <translation>Er du sikker på at du vil sjekke inn alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Checkin tables...</source>
        <translation>Sjekker inn bord...</translation>
    </message>
    <message>
        <source>Action not allowed! Please log on the owner hotel to proceed.</source>
        <translation>Handlingen er ikke tillatt! Logg på eierhotellet for å fortsette.</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected Tables?</source>
        <translation>Er du sikker på at du vil forhåndsbelaste alle valgte bord?</translation>
    </message>
    <message>
        <source>Precharge...</source>
        <translation>Forhåndsbelastning...</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected balanced reservations?</source>
        <translation>Er du sikker på at du vil sjekke ut alle valgte avstemte reservasjoner?</translation>
    </message>
    <message>
        <source>Check out rooms...</source>
        <translation>Sjekker ut...</translation>
    </message>
    <message>
        <source>The typed TableNumber or Chairnumber already exists.<byte value="xd"/>Please type another.</source>
        <translation>Det innskrevne bordnummeret eller stolnummeret finnes allerede.<byte value="xd"/>Skriv inn et annet.</translation>
    </message>
    <message>
        <source>Deleting a booked table is not allowed.</source>
        <translation>Det er ikke tillatt å slette et booket bord.</translation>
    </message>
    <message>
        <source>Only LUMIVERT user can delete tables across hotels. Please logon table owner hotel to perform the operation.</source>
        <translation>Bare LUMIVERT-brukeren kan slette bord på tvers av hoteller. Logg på bordets hotell for å utføre handlingen.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete table %1?</source>
        <translation>Er du sikker på at du vil slette bord %1?</translation>
    </message>
    <message>
        <source>Copying Tables...</source>
        <translation>Kopierer bord...</translation>
    </message>
    <message>
        <source>Current date: %1</source>
        <translation>Gjeldende dato: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TTablesForm</name>
    <message>
        <source>Open table/chair</source>
        <translation>Åpne bord/stol</translation>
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
        <translation>Vo.</translation>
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
        <translation>Ref.nr.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>GuestType</source>
        <translation>Gjestetype</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Room No.</source>
        <translation>Romnr.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Romnavn</translation>
    </message>
    <message>
        <source>1st Room Product</source>
        <translation>1. romprodukt</translation>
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
        <translation>Bordnavn</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Smo</source>
        <translation>Røyk</translation>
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
        <translation>Zoom gjeldende side</translation>
    </message>
    <message>
        <source>&amp;Chk. in</source>
        <translation>&amp;Sjekk inn</translation>
    </message>
    <message>
        <source>Tot.</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Stop autorefresh</source>
        <translation>Stopp automatisk oppdatering</translation>
    </message>
    <message>
        <source>Start autorefresh</source>
        <translation>Start automatisk oppdatering</translation>
    </message>
    <message>
        <source>Show table note</source>
        <translation>Vis bordnotat</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>N1</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>N3</source>
        <translation>N3</translation>
    </message>
    <message>
        <source>Show note 1</source>
        <translation>Vis notat 1</translation>
    </message>
    <message>
        <source>Show note 2</source>
        <translation>Vis notat 2</translation>
    </message>
    <message>
        <source>Show note 3</source>
        <translation>Vis notat 3</translation>
    </message>
    <message>
        <source>Arr</source>
        <translation>Arr</translation>
    </message>
    <message>
        <source>Show arrangementlines</source>
        <translation>Vis arrangementslinjer</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Fold alt ut</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Fold alt sammen</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fold &amp;alt ut/sammen</translation>
    </message>
    <message>
        <source>NOT ALLOCATED TABLE BOOKINGS</source>
        <translation>BORDBESTILLINGER UTEN BORD</translation>
    </message>
    <message>
        <source>New reservation...</source>
        <translation>Ny reservasjon...</translation>
    </message>
    <message>
        <source>Change reservation...</source>
        <translation>Endre reservasjon...</translation>
    </message>
    <message>
        <source>Open folio...</source>
        <translation>Åpne folio...</translation>
    </message>
    <message>
        <source>New res/checkin..</source>
        <translation>Ny res./innsjekk..</translation>
    </message>
    <message>
        <source>Add new table line to existing res.</source>
        <translation>Legg til ny bordlinje på eksisterende res.</translation>
    </message>
    <message>
        <source>Check in table</source>
        <translation>Sjekk inn bord</translation>
    </message>
    <message>
        <source>Table note: </source>
        <translation>Bordnotat: </translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Uteblitt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Kansellert</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Merk alle</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Fjern &amp;merking</translation>
    </message>
    <message>
        <source>&amp;Tot. </source>
        <translation>&amp;Sum</translation>
    </message>
    <message>
        <source>Update saldo</source>
        <translation>Oppdater saldo</translation>
    </message>
    <message>
        <source>&amp;Tot. = 0</source>
        <translation>&amp;Sum = 0</translation>
    </message>
    <message>
        <source>Checkout where saldo=0</source>
        <translation>Sjekk ut der saldo=0</translation>
    </message>
    <message>
        <source>Cancel reservation..</source>
        <translation>Kanseller reservasjon..</translation>
    </message>
    <message>
        <source>Undo Checkin...</source>
        <translation>Angre innsjekking...</translation>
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
        <translation>Søk</translation>
    </message>
    <message>
        <source>&amp;Del.</source>
        <translation>&amp;Slett</translation>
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
        <translation>Endre bord/stol...</translation>
    </message>
    <message>
        <source>Delete table</source>
        <translation>Slett bord</translation>
    </message>
    <message>
        <source>Copy tables to period...</source>
        <translation>Kopier bord til periode...</translation>
    </message>
    <message>
        <source>Copy tables to other day...</source>
        <translation>Kopier bord til annen dag...</translation>
    </message>
</context>
<context>
    <name>vendrix::TFollowUpMX</name>
    <message>
        <source>The wanted deposits of the reservation were changed meanwhile.<byte value="xd"/>
Please try again.</source>
        <translation>Reservasjonens ønskede depositum ble endret i mellomtiden.<byte value="xd"/>
Vennligst prøv igjen.</translation>
    </message>
    <message>
        <source>Department must be assigned.<byte value="xd"/>
Please setup in Hotelsetup - Todo setup - %1.</source>
        <translation>Avdeling må tildeles.<byte value="xd"/>
Sett opp i Hotelloppsett - Oppgaveoppsett - %1.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Deposits</source>
        <translation>Depositum</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationList</name>
    <message>
        <source>Searchresults for Reservations</source>
        <translation>Søkeresultater for reservasjoner</translation>
    </message>
    <message>
        <source>Searchresult for Reservations</source>
        <translation>Søkeresultat for reservasjoner</translation>
    </message>
    <message>
        <source>Showing the first #top# reservations. Please narrow search if no match!</source>
        <translation>Viser de første #top# reservasjonene. Begrens søket hvis ingen treff!</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Provisorisk</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Ikke møtt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Kansellert</translation>
    </message>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Ny nøkkel</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>&amp;Kopi av gjeldende nøkkel</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-meldinger</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Fjern nøkkel</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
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
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Firstname(s)</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Stk</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Vo.</translation>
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
        <translation>Ank.dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Dep.Date</source>
        <translation>Avr.dato</translation>
    </message>
    <message>
        <source>Bookingno.</source>
        <translation>Bookingnr.</translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation>Alt.res.nr.</translation>
    </message>
    <message>
        <source>Cancel.no.</source>
        <translation>Kansell.nr.</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Skriv ut billetter</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormRoomInhouseXP</name>
    <message>
        <source>Inhouseroom plan</source>
        <translation>Romplan for gjester i huset</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Fornavn</translation>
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
        <translation>Søkeresultat - %s</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>Time spent: %s</source>
        <translation>Tidsbruk: %s</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultReservation</name>
    <message>
        <source>Cance&amp;l</source>
        <translation>Kanse&amp;ller</translation>
    </message>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Ny nøkkel</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>&amp;Kopi av gjeldende nøkkel</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-meldinger</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Fjern nøkkel</translation>
    </message>
    <message>
        <source>Search Result - %s</source>
        <translation>Søkeresultat - %s</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Reservasjon</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Provisorisk</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Kansellert</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Ikke møtt</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Skriv ut billetter</translation>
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
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Fornavn</translation>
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
        <translation>CRS-bekreftelse</translation>
    </message>
    <message>
        <source>CRS Leg no.</source>
        <translation>CRS-delnr.</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>stk.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Vo.</translation>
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
        <translation>Salgssted</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Allotment</translation>
    </message>
    <message>
        <source>Cancellation no.</source>
        <translation>Kanselleringsnr.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Company contact</source>
        <translation>Firmakontakt</translation>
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
        <translation>Opprettet</translation>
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
        <translation>Lojalitetspoeng</translation>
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
        <translation>Venter</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Slått sammen</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Begrenset</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Midlertidig</translation>
    </message>
</context>
<context>
    <name>vendrix::TAllocationOptions_LW10</name>
    <message>
        <source>Allocation options</source>
        <translation>Allokeringsinnstillinger</translation>
    </message>
    <message>
        <source>Room criteria</source>
        <translation>Romkriterier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Room types</source>
        <translation>Romtyper</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterier</translation>
    </message>
    <message>
        <source>Start room</source>
        <translation>Første rom</translation>
    </message>
    <message>
        <source>End room</source>
        <translation>Siste rom</translation>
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
        <translation>OG</translation>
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
        <translation>Alloker</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation>Beste treff</translation>
    </message>
    <message>
        <source>Only clean rooms</source>
        <translation>Kun rene rom</translation>
    </message>
    <message>
        <source>Campaign profile</source>
        <translation>Kampanjeprofil</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>Allokeringsinnstillinger</translation>
    </message>
    <message>
        <source>Check-In Options</source>
        <translation>Innsjekkingsinnstillinger</translation>
    </message>
    <message>
        <source>Start - end room: Select room number interval<byte value="xd"/>
<byte value="xd"/>
Allocation profile: Use predefined profiles when finding room<byte value="xd"/>
<byte value="xd"/>
Sub types: Only room with selected sub types will be allocated<byte value="xd"/>
<byte value="xd"/>
Sectors: Only room with selected sectors will be allocated</source>
        <translation>Første - siste rom: Velg et intervall av romnumre<byte value="xd"/>
<byte value="xd"/>
Allokeringsprofil: Bruk forhåndsdefinerte profiler når rom skal finnes<byte value="xd"/>
<byte value="xd"/>
Undertyper: Bare rom med de valgte undertypene allokeres<byte value="xd"/>
<byte value="xd"/>
Sektorer: Bare rom i de valgte sektorene allokeres</translation>
    </message>
    <message>
        <source>Best fit: Find room with availabilty closest to reservation number of days<byte value="xd"/>
<byte value="xd"/>
Only clean rooms: Only a clean room will be allocated<byte value="xd"/>
<byte value="xd"/>
Campaign profile: If allocation profile exists on campaign code attached to reservation, this will be used instead og selected allocation profile</source>
        <translation>Beste treff: Finn rommet med ledighet nærmest reservasjonens antall dager<byte value="xd"/>
<byte value="xd"/>
Kun rene rom: Bare et rent rom allokeres<byte value="xd"/>
<byte value="xd"/>
Kampanjeprofil: Har reservasjonens kampanjekode en allokeringsprofil, brukes den i stedet for den valgte allokeringsprofilen</translation>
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
        <translation>Er noen romtyper merket, allokeres et rom av en av disse typene<byte value="xd"/>
<byte value="xd"/>
Er ingen merket, allokeres et rom av reservasjonens romtype<byte value="xd"/>
<byte value="xd"/>
Alle-knappen: Velg alle romtyper for denne raden<byte value="xd"/>
<byte value="xd"/>
Ingen-knappen: Fjern valget av alle romtyper for denne raden<byte value="xd"/>
<byte value="xd"/>
Trykk på kolonneoverskriften øverst til venstre for å velge alle romtyper i alle rader<byte value="xd"/>
<byte value="xd"/>
Trykk på navnet til en romtype for å velge alle rader for denne romtypen</translation>
    </message>
    <message>
        <source>%1: A room should contain ALL selected sub types to be allocated<byte value="xd"/>
<byte value="xd"/>
%2: A room should only contain one of the selected sub types to be allocated</source>
        <translation>%1: Et rom må ha ALLE de valgte undertypene for å bli allokert<byte value="xd"/>
<byte value="xd"/>
%2: Et rom trenger bare en av de valgte undertypene for å bli allokert</translation>
    </message>
</context>
<context>
    <name>TReservationMX</name>
    <message>
        <source>The therapist is not available at the specified time</source>
        <translation>Terapeuten er ikke ledig på det angitte tidspunktet</translation>
    </message>
    <message>
        <source>The hall is not available at the specified time</source>
        <translation>Salen er ikke ledig på det angitte tidspunktet</translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckOutXX</name>
    <message>
        <source>The reservation is blocked by another user!</source>
        <translation>Reservasjonen er blokkert av en annen bruker!</translation>
    </message>
    <message>
        <source>The reservation was changed by another user. Please open it again.</source>
        <translation>Reservasjonen ble endret av en annen bruker. Vennligst åpne den på nytt.</translation>
    </message>
    <message>
        <source>Reservation period is not long enough according to Product restrictions!</source>
        <translation>Reservasjonsperioden er ikke lang nok i henhold til produktbegrensningene!</translation>
    </message>
    <message>
        <source>Reservation period is too long according to Product restrictions!</source>
        <translation>Reservasjonsperioden er for lang i henhold til produktbegrensningene!</translation>
    </message>
    <message>
        <source>The color of a day does not match Product restrictions!</source>
        <translation>Fargen på en dag samsvarer ikke med produktbegrensningene!</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Ingen notat</translation>
    </message>
    <message>
        <source>The reservation could not be changed.</source>
        <translation>Reservasjonen kunne ikke endres.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckOutFormBase</name>
    <message>
        <source>Alloc.</source>
        <translation>Tildelt</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Bestilt</translation>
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
        <translation>Dager</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Voks.</translation>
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
        <translation>1. dag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Precharge reservation</source>
        <translation>Forhåndsbelast reservasjon</translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation>Utsjekk</translation>
    </message>
    <message>
        <source> Precharge reservation </source>
        <translation> Forhåndsbelast reservasjon </translation>
    </message>
    <message>
        <source>Check-Out []</source>
        <translation>Utsjekk []</translation>
    </message>
    <message>
        <source> Customer information </source>
        <translation> Kundeinformasjon </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Precharge - Options</source>
        <translation>Forhåndsbelastning - valg</translation>
    </message>
    <message>
        <source> Check-Out Options </source>
        <translation> Utsjekkvalg </translation>
    </message>
    <message>
        <source>Guest leaves:</source>
        <translation>Gjesten reiser:</translation>
    </message>
    <message>
        <source>Guest pays for the following:</source>
        <translation>Gjesten betaler for følgende:</translation>
    </message>
    <message>
        <source>Rooms Reservation before precharge</source>
        <translation>Romreservasjon før forhåndsbelastning</translation>
    </message>
    <message>
        <source>Room Reservation before Check-out </source>
        <translation>Romreservasjon før utsjekk </translation>
    </message>
    <message>
        <source>Rooms Reservation after precharge</source>
        <translation>Romreservasjon etter forhåndsbelastning</translation>
    </message>
    <message>
        <source>Room Reservation after Check-out </source>
        <translation>Romreservasjon etter utsjekk </translation>
    </message>
    <message>
        <source>  Notes:</source>
        <translation>  Notater:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planlagt</translation>
    </message>
    <message>
        <source>Until today</source>
        <translation>Til i dag</translation>
    </message>
    <message>
        <source>Next night</source>
        <translation>Neste natt</translation>
    </message>
    <message>
        <source>Until date</source>
        <translation>Til dato</translation>
    </message>
    <message>
        <source>Whole stay</source>
        <translation>Hele oppholdet</translation>
    </message>
    <message>
        <source>Charge tables</source>
        <translation>Belast bord</translation>
    </message>
    <message>
        <source>Pay for allocated type:</source>
        <translation>Betal for tildelt type:</translation>
    </message>
    <message>
        <source>Precharge charge room, hall, </source>
        <translation>Forhåndsbelastning belaster rom, sal, </translation>
    </message>
    <message>
        <source>daymeeting and extra.</source>
        <translation>dagsmøte og ekstra.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsett</translation>
    </message>
    <message>
        <source>Check-out the reservation and close form</source>
        <translation>Sjekk ut reservasjonen og lukk vinduet</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Cancel check-out and close form</source>
        <translation>Avbryt utsjekk og lukk vinduet</translation>
    </message>
    <message>
        <source>There are tables booked after new departure date<byte value="xd"/><byte value="xd"/>Do you wish to cancell these tables?</source>
        <translation>Det er bord bestilt etter ny avreisedato<byte value="xd"/><byte value="xd"/>Vil du avbestille disse bordene?</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Side 1</translation>
    </message>
    <message>
        <source>Enlarge the notes</source>
        <translation>Forstørr notatene</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormNotes</name>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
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
        <translation>Legg til navn i notatet</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Lagre notat</translation>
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
        <translation>Samsvarende dagsfarge</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationKeyMenu</name>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Ny nøkkel</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>&amp;Kopi av gjeldende nøkkel</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-meldinger</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Fjern nøkkel</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Fjern nøkkel</translation>
    </message>
</context>
<context>
    <name>vendrix::TStatisticLeadsFX</name>
    <message>
        <source>Not defined</source>
        <translation>Ikke definert</translation>
    </message>
    <message>
        <source>Early departures</source>
        <translation>Tidlige avreiser</translation>
    </message>
    <message>
        <source>Prolonged reservations</source>
        <translation>Forlengede reservasjoner</translation>
    </message>
</context>
<context>
    <name>vendrix::TTotalOnReservationForm</name>
    <message>
        <source>Reservation totals</source>
        <translation>Reservasjonstotaler</translation>
    </message>
    <message>
        <source>Room total</source>
        <translation>Rom totalt</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>Folio balance</source>
        <translation>Foliosaldo</translation>
    </message>
    <message>
        <source>Total ex VAT</source>
        <translation>Totalt eks. mva.</translation>
    </message>
    <message>
        <source>Dep. balance:</source>
        <translation>Depositumsaldo:</translation>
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
        <translation>Res.saldo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reservation (%1) totals</source>
        <translation>Reservasjon (%1) totaler</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationMX</name>
    <message>
        <source>Reservation cannot be booked because of mainreservation&apos;s status!</source>
        <translation>Reservasjonen kan ikke bookes på grunn av hovedreservasjonens status!</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectConfRoom</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hall No.</source>
        <translation>Sal nr.</translation>
    </message>
    <message>
        <source>Hall Name</source>
        <translation>Salnavn</translation>
    </message>
    <message>
        <source>Tab. no</source>
        <translation>Bord nr.</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Bordnavn</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Please select a member of the staff</source>
        <translation>Velg en medarbeider</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <translation>Velg et bord</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Saler</translation>
    </message>
    <message>
        <source>Please select a hall</source>
        <translation>Velg en sal</translation>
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
        <translation>Bonuspoeng</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>n, n, n-m</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Include all trans.</source>
        <translation>Ta med alle trans.</translation>
    </message>
    <message>
        <source>Include all transactions (ignore period)</source>
        <translation>Ta med alle transaksjoner (se bort fra perioden)</translation>
    </message>
    <message>
        <source>Incl. expired points</source>
        <translation>Inkl. utløpte poeng</translation>
    </message>
    <message>
        <source>Include expired bonus points</source>
        <translation>Ta med utløpte bonuspoeng</translation>
    </message>
    <message>
        <source>Turnover manuel wares</source>
        <translation>Omsetning manuelle varer</translation>
    </message>
    <message>
        <source>Show only turnover from manuel Bonuswares</source>
        <translation>Vis bare omsetning fra manuelle bonusvarer</translation>
    </message>
    <message>
        <source>Customer Number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation>Bonuspoeng</translation>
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
        <translation>Valgt fra dato</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Valgt til dato</translation>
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
        <translation>Kortet er ikke tildelt noen kunde</translation>
    </message>
    <message>
        <source>Bonus points report on %s to %s</source>
        <translation>Bonuspoengrapport for %s til %s</translation>
    </message>
    <message>
        <source>Bonus points (All transactions)</source>
        <translation>Bonuspoeng (alle transaksjoner)</translation>
    </message>
    <message>
        <source>Bonus points on %s to %s</source>
        <translation>Bonuspoeng for %s til %s</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Typekriterier: </translation>
    </message>
    <message>
        <source>Only turnover from manuel Bonuswares</source>
        <translation>Bare omsetning fra manuelle bonusvarer</translation>
    </message>
    <message>
        <source>Incl. expired points</source>
        <translation>Inkl. utløpte poeng</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Bygger %s-rapport...</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonuspoeng</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s av %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
</context>
<context>
    <name>TAcccountsReceivableReport</name>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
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
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Forfallsdato</translation>
    </message>
    <message>
        <source>Invoice Amount</source>
        <translation>Fakturabeløp</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Betalt beløp</translation>
    </message>
    <message>
        <source>Balance Amount</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Betalingsdato</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Regningsnummer</translation>
    </message>
    <message>
        <source>Invoice number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Deposits on %s</source>
        <translation>Innbetalinger den %s</translation>
    </message>
    <message>
        <source>Account Receivable on %s</source>
        <translation>Kundefordringer den %s</translation>
    </message>
    <message>
        <source>Deposits on %0:s to %1:s</source>
        <translation>Innbetalinger %0:s til %1:s</translation>
    </message>
    <message>
        <source>Account Receivable on %0:s to %1:s</source>
        <translation>Kundefordringer %0:s til %1:s</translation>
    </message>
    <message>
        <source>Account receivable deposits report</source>
        <translation>Rapport over innbetalinger på kundefordringer</translation>
    </message>
    <message>
        <source>Account receivable report</source>
        <translation>Kundefordringsrapport</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s av %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Lager %s rapport...</translation>
    </message>
    <message>
        <source>List Deposits</source>
        <translation>Innbetalinger</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Kundefordringer</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster oppfyller de valgte kriteriene</translation>
    </message>
</context>
<context>
    <name>vendrix::TAcccountsReceivableReportForm</name>
    <message>
        <source>Acccounts Receivable Report</source>
        <translation>Kundefordringsrapport</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Regningsnummer</translation>
    </message>
    <message>
        <source>Invoice number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Alt. res. no.</source>
        <translation>Alt. res.nr.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Forfalte</translation>
    </message>
    <message>
        <source>Show folio note</source>
        <translation>Vis folionotat</translation>
    </message>
    <message>
        <source>List deposit</source>
        <translation>Vis innbetalinger</translation>
    </message>
    <message>
        <source>List the deposit that has been made on account receivable</source>
        <translation>Vis innbetalingene som er gjort på kundefordringer</translation>
    </message>
    <message>
        <source>Incl. debt collect</source>
        <translation>Inkl. inkasso</translation>
    </message>
    <message>
        <source>Include debt collections</source>
        <translation>Ta med saker sendt til inkasso</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Til og med</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Selected to date </source>
        <translation>Valgt til dato </translation>
    </message>
    <message>
        <source>Selected from date </source>
        <translation>Valgt fra dato </translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenMX</name>
    <message>
        <source>Order id %d does not exist on Reservation %s</source>
        <translation>Ordre-id %d finnes ikke på reservasjon %s</translation>
    </message>
    <message>
        <source>Kitchen printer not setup / defined</source>
        <translation>Kjøkkenskriver er ikke satt opp / definert</translation>
    </message>
    <message>
        <source>Order id %d content have no kitchen relation. Cause: undefined Ware kitchen relation.</source>
        <translation>Ordre-id %d har ikke noe kjøkkeninnhold. Årsak: varen har ingen kjøkkenrelasjon.</translation>
    </message>
    <message>
        <source>The online order&apos;s items are not available here</source>
        <translation>Nettordrens varer er ikke tilgjengelige her</translation>
    </message>
    <message>
        <source>Kitchen printer setup for service not accessible on host. Look in Logs for further info</source>
        <translation>Kjøkkenskriveroppsettet for tjenesten er ikke tilgjengelig på verten. Se loggen for mer informasjon</translation>
    </message>
    <message>
        <source>No kitchen printer is set up: the order was not sent to the kitchen.</source>
        <translation>Det er ikke satt opp noen kjøkkenskriver: bestillingen ble ikke sendt til kjøkkenet.</translation>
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
        <translation>Rom %1</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Bestilling %1</translation>
    </message>
    <message>
        <source>Waiter: %1</source>
        <translation>Servitør: %1</translation>
    </message>
    <message>
        <source>Call: %1</source>
        <translation>Kall: %1</translation>
    </message>
    <message>
        <source>Table no. %1</source>
        <translation>Bord nr. %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptICX</name>
    <message>
        <source>The kitchen printer &apos;%s&apos; did not print the order. Its lines are sent again with the next order.</source>
        <translation>Kjøkkenskriveren &apos;%s&apos; skrev ikke ut bestillingen. Linjene sendes igjen med neste bestilling.</translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenForm</name>
    <message>
        <source>Kitchen content</source>
        <translation>Kjøkkeninnhold</translation>
    </message>
    <message>
        <source>Kitchen content from folio %1</source>
        <translation>Kjøkkeninnhold fra folio %1</translation>
    </message>
    <message>
        <source>Drag to resize in vertical directions</source>
        <translation>Dra for å endre størrelsen loddrett</translation>
    </message>
    <message>
        <source>Common Note</source>
        <translation>Felles notat</translation>
    </message>
    <message>
        <source>A Common note is requried if no Table, Room or Hall is specified.</source>
        <translation>Et felles notat kreves hvis bord, rom eller sal ikke er angitt.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Slett notat</translation>
    </message>
    <message>
        <source>Del Ln Note</source>
        <translation>Slett linjenotat</translation>
    </message>
    <message>
        <source>Keybrd</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Stk</translation>
    </message>
    <message>
        <source>Kitchen Note</source>
        <translation>Kjøkkennotat</translation>
    </message>
    <message>
        <source>No ware selected!</source>
        <translation>Ingen vare valgt!</translation>
    </message>
    <message>
        <source>Kitchen printers</source>
        <translation>Kjøkkenskrivere</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Arr.date</source>
        <translation>Ank.dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Dep.date</source>
        <translation>Avr.dato</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Voks.</translation>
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
        <translation>Røyk.</translation>
    </message>
    <message>
        <source>You cannot book in the past!<byte value="xd"/><byte value="xd"/>Date reset to today!</source>
        <translation>Du kan ikke booke i fortiden!<byte value="xd"/><byte value="xd"/>Datoen er satt til i dag!</translation>
    </message>
    <message>
        <source>Line is not filled correctly!<byte value="xd"/><byte value="xd"/>Either fill it correctly or delete it!</source>
        <translation>Linjen er ikke fylt ut riktig!<byte value="xd"/><byte value="xd"/>Fyll den ut riktig eller slett den!</translation>
    </message>
    <message>
        <source>You can not delete the table line because of its status!</source>
        <translation>Du kan ikke slette bordlinjen på grunn av statusen!</translation>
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
        <translation>Reservasjon %0:s er låst av en annen bruker!</translation>
    </message>
    <message>
        <source>You already have Reservation %0:s open elsewhere and you are %1:s!</source>
        <translation>Du har allerede reservasjon %0:s åpen et annet sted, der du holder på med %1:s!</translation>
    </message>
    <message>
        <source>Reservation %0:s is locked by user: %1:s who is %2:s!</source>
        <translation>Reservasjon %0:s er låst av bruker: %1:s, som holder på med %2:s!</translation>
    </message>
    <message>
        <source>Create %s reservation [%s] - Created by </source>
        <translation>Opprett %s reservasjon [%s] - Opprettet av </translation>
    </message>
    <message>
        <source>Reservation [</source>
        <translation>Reservasjon [</translation>
    </message>
    <message>
        <source>Change %s reservation [%s] - Created by </source>
        <translation>Endre %s reservasjon [%s] - Opprettet av </translation>
    </message>
    <message>
        <source>Error: GuestAddress not found in dataset</source>
        <translation>Feil: Gjesteadressen ble ikke funnet</translation>
    </message>
    <message>
        <source>Table (%0:s) is not available on destination day!</source>
        <translation>Bord (%0:s) er ikke ledig på den valgte dagen!</translation>
    </message>
    <message>
        <source>Please enter a lastname</source>
        <translation>Skriv inn et etternavn</translation>
    </message>
    <message>
        <source>Please enter a phone number</source>
        <translation>Skriv inn et telefonnummer</translation>
    </message>
    <message>
        <source>A Segment has not been selected!</source>
        <translation>Det er ikke valgt et segment!</translation>
    </message>
    <message>
        <source>A Pointofsale has not been selected!</source>
        <translation>Det er ikke valgt et salgssted!</translation>
    </message>
    <message>
        <source>A GuestType has not been selected!</source>
        <translation>Det er ikke valgt en gjestetype!</translation>
    </message>
    <message>
        <source>A Purposecode has not been selected!</source>
        <translation>Det er ikke valgt en formålskode!</translation>
    </message>
    <message>
        <source>Please enter valid arrival/departure time</source>
        <translation>Skriv inn gyldig ankomst-/avreisetid</translation>
    </message>
    <message>
        <source>The booking was saved but not checked in:</source>
        <translation>Bestillingen er lagret, men ikke sjekket inn:</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Gjeldende bruker har begrensede rettigheter til den valgte funksjonen</translation>
    </message>
    <message>
        <source>A Hall which blocks all tables is booked</source>
        <translation>Det er booket en sal som blokkerer alle bord</translation>
    </message>
    <message>
        <source>Pax number of %1 exceeds max. of %2</source>
        <translation>Antall personer %1 overstiger maks. %2</translation>
    </message>
    <message>
        <source>There is Arrangements on this reservation, these will NOT be moved !!<byte value="xd"/>
Arrangement must be moved manually</source>
        <translation>Det er arrangementer på denne reservasjonen, de blir IKKE flyttet !!<byte value="xd"/>
Arrangementer må flyttes manuelt</translation>
    </message>
    <message>
        <source>No project</source>
        <translation>Ingen prosjekt</translation>
    </message>
    <message>
        <source>  Page %1:</source>
        <translation>  Side %1:</translation>
    </message>
</context>
<context>
    <name>vendrix::TNewTableBookForm</name>
    <message>
        <source>Table booking</source>
        <translation>Bordbestilling</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Search for customer</source>
        <translation>Søk etter kunde</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>Endre kunde</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Etternavn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Fornavn:</translation>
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
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Slag:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Tilstand:</translation>
    </message>
    <message>
        <source>Segment:</source>
        <translation>Markedssegment:</translation>
    </message>
    <message>
        <source>Point of sale:</source>
        <translation>Salgssted:</translation>
    </message>
    <message>
        <source>Guest type:</source>
        <translation>Gjestetype:</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>Formål:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Betaling:</translation>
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
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
    </message>
    <message>
        <source>Insert Line</source>
        <translation>Sett inn linje</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Slett linje</translation>
    </message>
    <message>
        <source>Check in</source>
        <translation>Sjekk inn</translation>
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
        <translation>Bordvelgeren er ikke installert.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this line?</source>
        <translation>Er du sikker på at du vil slette denne linjen?</translation>
    </message>
    <message>
        <source>The reservation has more than one customer... </source>
        <translation>Reservasjonen har mer enn én kunde... </translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>Velg kunde</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Prosjekt:</translation>
    </message>
    <message>
        <source>Pcs.</source>
        <translation>Stk.</translation>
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
        <translation>Innhold</translation>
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
        <translation>Notat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Vis notater</translation>
    </message>
    <message>
        <source>Forstør side %1</source>
        <translation>Forstørr side %1</translation>
    </message>
    <message>
        <source>Dep</source>
        <translation>Avg</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Stk</translation>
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
        <translation>Sted</translation>
    </message>
    <message>
        <source>P.I</source>
        <translation>P.E</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Ny linje</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Slett linje</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeXX</name>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Innsjekket</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Kansellert</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Ikke møtt</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Ikke tildelt</translation>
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
        <translation>Innsjekkede gjester</translation>
    </message>
    <message>
        <source>Inhouse data...</source>
        <translation>Data om innsjekkede...</translation>
    </message>
    <message>
        <source>Departures plan</source>
        <translation>Avreiseplan</translation>
    </message>
    <message>
        <source>Departure data...</source>
        <translation>Avreisedata...</translation>
    </message>
    <message>
        <source>Allocation</source>
        <translation>Tildeling</translation>
    </message>
    <message>
        <source>Welcome plan</source>
        <translation>Velkomstplan</translation>
    </message>
    <message>
        <source>Goodbye plan</source>
        <translation>Avskjedsplan</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
    <message>
        <source>Unhandled arrival plan</source>
        <translation>Ubehandlede ankomster</translation>
    </message>
    <message>
        <source>&quot;Out of house&quot; status takes several minutes to load!

Are you sure you wish to include it?</source>
        <translation>Status &quot;Utsjekket&quot; tar flere minutter å laste!

Er du sikker på at du vil ta den med?</translation>
    </message>
    <message>
        <source>for all hotels. </source>
        <translation>for alle hoteller. </translation>
    </message>
    <message>
        <source>for %1. </source>
        <translation>for %1. </translation>
    </message>
    <message>
        <source>| Period: %1 to %2</source>
        <translation>| Periode: %1 til %2</translation>
    </message>
    <message>
        <source>| Date: %1</source>
        <translation>| Dato: %1</translation>
    </message>
    <message>
        <source> | Time spent: %1</source>
        <translation> | Tidsbruk: %1</translation>
    </message>
    <message>
        <source> | Updated: %1%2</source>
        <translation> | Oppdatert: %1%2</translation>
    </message>
    <message>
        <source>Reservation is locked by another user! Please try again later.</source>
        <translation>Reservasjonen er låst av en annen bruker! Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Unknown error occured! Key status cannot be altered!</source>
        <translation>Det oppstod en ukjent feil! Nøkkelstatus kan ikke endres!</translation>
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
        <translation>Rom</translation>
    </message>
    <message>
        <source>Lastname/Arr.name</source>
        <translation>Etternavn/Arr.navn</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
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
        <translation>Ref.nr.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Nøkkel</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>Nt.</translation>
    </message>
    <message>
        <source>Arr.Date</source>
        <translation>Ank.dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Dep.Date</source>
        <translation>Avr.dato</translation>
    </message>
    <message>
        <source>Nights</source>
        <translation>Netter</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Voks.</translation>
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
        <translation>Stk.</translation>
    </message>
    <message>
        <source>AType</source>
        <translation>TType</translation>
    </message>
    <message>
        <source>BType</source>
        <translation>BTyp</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>RS</translation>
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
        <translation>Kreditt maks.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Split bill</source>
        <translation>Delt regning</translation>
    </message>
    <message>
        <source>Res. type</source>
        <translation>Res.type</translation>
    </message>
    <message>
        <source>Res. code</source>
        <translation>Res.kode</translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation>Alt.res.nr.</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Allotment</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Markedssegm.</translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation>Salgssted</translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation>Gjestetype</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Formål</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Prosjekt</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Kjønn</translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Grp/Arr.name</source>
        <translation>Grp/Arr.navn</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-postadresse</translation>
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
        <translation>Røyker</translation>
    </message>
    <message>
        <source>Cty</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Pin code</source>
        <translation>PIN-kode</translation>
    </message>
    <message>
        <source>Hotel short name</source>
        <translation>Hotell kortnavn</translation>
    </message>
    <message>
        <source>Last stay</source>
        <translation>Siste opphold</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Opprettet av</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Romnavn</translation>
    </message>
    <message>
        <source>Room desc.</source>
        <translation>Rombeskr.</translation>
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
        <translation>Kurs arr.navn</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>Edit &amp;note</source>
        <translation>Rediger &amp;notat</translation>
    </message>
    <message>
        <source>C&amp;ustomize columns</source>
        <translation>&amp;Tilpass kolonner</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Vis/skjul &amp;alt</translation>
    </message>
    <message>
        <source>Reservation statuses</source>
        <translation>Reservasjonsstatuser</translation>
    </message>
    <message>
        <source>St.:</source>
        <translation>Stat.:</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Vis notater</translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation>Notat 1</translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation>Notat 2</translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation>Notat 3</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Alle notater</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Ingen notater</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Show departures</source>
        <translation>Vis avreiser</translation>
    </message>
    <message>
        <source>Upd. total</source>
        <translation>Oppd. total</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Merk alle</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Fjern &amp;merking</translation>
    </message>
    <message>
        <source>Out Room</source>
        <translation>Ut av rom</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>Innsjekket</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Ikke møtt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Kansellert</translation>
    </message>
    <message>
        <source>Single res.</source>
        <translation>Enkelt res.</translation>
    </message>
    <message>
        <source>Linked res.</source>
        <translation>Koblet res.</translation>
    </message>
    <message>
        <source>Show only missing Departures</source>
        <translation>Vis bare manglende avreiser</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Rader: %1</translation>
    </message>
    <message>
        <source>All hotels</source>
        <translation>Alle hoteller</translation>
    </message>
    <message>
        <source>Reservation [%1] - Note</source>
        <translation>Reservasjon [%1] - Notat</translation>
    </message>
    <message>
        <source>Passport no.</source>
        <translation>Passnr.</translation>
    </message>
    <message>
        <source>&amp;Group by this column</source>
        <translation>&amp;Grupper etter denne kolonnen</translation>
    </message>
</context>
<context>
    <name>vendrix::TformMultiPurposeVendrix</name>
    <message>
        <source>Open Reservation</source>
        <translation>Åpne reservasjon</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Romoversikt</translation>
    </message>
    <message>
        <source>Total=0</source>
        <translation>Sum=0</translation>
    </message>
</context>
<context>
    <name>vendrix::TResStatusFilterSelectForm</name>
    <message>
        <source>Filter Orderbook</source>
        <translation>Filtrer ordrebok</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrering</translation>
    </message>
    <message>
        <source>Reservation status</source>
        <translation>Reservasjonsstatus</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløpig</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantert</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Innsjekket</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Utsjekket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Kansellert</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Ikke møtt</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diverse</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Rettelser</translation>
    </message>
    <message>
        <source>Disabled segments</source>
        <translation>Deaktiverte segmenter</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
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
        <translation>&amp;Lukk</translation>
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
        <translation>Betaling er påkrevd</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Debt Collection</source>
        <translation>Inkasso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundenr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Forfallsdato</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>I. Amount</source>
        <translation>F. beløp</translation>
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
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notater:</translation>
    </message>
    <message>
        <source>Save the payments typed before the list is read again?</source>
        <translation>Lagre de inntastede betalingene før listen leses på nytt?</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Purring</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Kundefordringer</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Forfalte</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Inntil</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Include debt collections</source>
        <translation>Ta med inkasso</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturaer</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Betalinger</translation>
    </message>
</context>
<context>
    <name>vendrix::TAutoDepositImport</name>
    <message>
        <source>Find file to autocharge deposit</source>
        <translation>Finn fil for automatisk innbetaling av depositum</translation>
    </message>
    <message>
        <source>The file: %1 does not exists.</source>
        <translation>Filen: %1 finnes ikke.</translation>
    </message>
    <message>
        <source>Autodeposit was run today - Rerun?</source>
        <translation>Automatisk depositum er kjørt i dag - Kjør igjen?</translation>
    </message>
    <message>
        <source>The file: %1 is empty.</source>
        <translation>Filen: %1 er tom.</translation>
    </message>
    <message>
        <source>The file: %1 was imported on %2.</source>
        <translation>Filen: %1 ble lest inn %2.</translation>
    </message>
    <message>
        <source>Line %1 skipped: %2</source>
        <translation>Linje %1 hoppet over: %2</translation>
    </message>
    <message>
        <source>the line is too short</source>
        <translation>linjen er for kort</translation>
    </message>
    <message>
        <source>the amount is no number</source>
        <translation>beløpet er ikke et tall</translation>
    </message>
    <message>
        <source>the reservation number is no number</source>
        <translation>reservasjonsnummeret er ikke et tall</translation>
    </message>
    <message>
        <source>Autocharge deposit</source>
        <translation>Automatisk depositum</translation>
    </message>
    <message>
        <source>Could not find %1 reservation(s) - See logfile for details (%2).</source>
        <translation>Kunne ikke finne %1 reservasjon(er) - Se loggfilen for detaljer (%2).</translation>
    </message>
    <message>
        <source>The rest are charged successfully</source>
        <translation>Resten er bokført</translation>
    </message>
    <message>
        <source>Deposit autocharge has completed successfully</source>
        <translation>Automatisk bokføring av depositum er fullført</translation>
    </message>
    <message>
        <source>Error in deposit charge: </source>
        <translation>Feil ved bokføring av depositum: </translation>
    </message>
    <message>
        <source>Close Vendrix and try again</source>
        <translation>Lukk Vendrix og prøv igjen</translation>
    </message>
    <message>
        <source>Error in charge on %1-reservation: %2 / %3</source>
        <translation>Feil ved bokføring på %1-reservasjon: %2 / %3</translation>
    </message>
    <message>
        <source>Charge deposit for res. %1 / %2</source>
        <translation>Bokfører depositum for res. %1 / %2</translation>
    </message>
    <message>
        <source>The file: %1 could not be renamed.</source>
        <translation>Filen: %1 kunne ikke gis nytt navn.</translation>
    </message>
</context>
<context>
    <name>vendrix::TformProductOnlinePriority</name>
    <message>
        <source>Product Online Priority</source>
        <translation>Produkt online-prioritet</translation>
    </message>
    <message>
        <source>Default priority</source>
        <translation>Standardprioritet</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Høy prioritet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Move to high priority</source>
        <translation>Flytt til høy prioritet</translation>
    </message>
    <message>
        <source>Move to default priority</source>
        <translation>Flytt til standardprioritet</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>&amp;Lagre/Lukk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
</context>
<context>
    <name>vendrix::TFollowUpBoxDBX</name>
    <message>
        <source>Task already open by another user</source>
        <translation>Oppgaven er allerede åpnet av en annen bruker</translation>
    </message>
    <message>
        <source>You have not entered any text, countinue with editing?</source>
        <translation>Du har ikke skrevet noen tekst, vil du fortsette redigeringen?</translation>
    </message>
    <message>
        <source>If you press &quot;No&quot; the task will not be created</source>
        <translation>Hvis du trykker &quot;Nei&quot;, blir oppgaven ikke opprettet</translation>
    </message>
    <message>
        <source>Task not assigned to any users</source>
        <translation>Oppgaven er ikke tildelt noen brukere</translation>
    </message>
    <message>
        <source>Can not create deposit without reservation!</source>
        <translation>Kan ikke opprette depositum uten reservasjon!</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Oppgave</translation>
    </message>
    <message>
        <source>Select Photo</source>
        <translation>Velg bilde</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Guestname</source>
        <translation>Gjestenavn</translation>
    </message>
    <message>
        <source>Companyname</source>
        <translation>Firmanavn</translation>
    </message>
    <message>
        <source>Agencyname</source>
        <translation>Byrånavn</translation>
    </message>
    <message>
        <source>Agentname</source>
        <translation>Agentnavn</translation>
    </message>
    <message>
        <source>Reference number:</source>
        <translation>Referansenummer:</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depositum</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelinger</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvik</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>  Notes:</source>
        <translation>  Notater:</translation>
    </message>
    <message>
        <source>Add timestamp</source>
        <translation>Legg til tidsstempel</translation>
    </message>
    <message>
        <source>Add name</source>
        <translation>Legg til navn</translation>
    </message>
    <message>
        <source>Cat.</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Forstørr</translation>
    </message>
    <message>
        <source>Show Photo</source>
        <translation>Vis bilde</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Legg til bilde</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Slett bilde</translation>
    </message>
    <message>
        <source>Open reservation</source>
        <translation>Åpne reservasjon</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Utført</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Lagre/Lukk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Do you want to replace existing Photo?</source>
        <translation>Vil du erstatte det eksisterende bildet?</translation>
    </message>
    <message>
        <source> Task</source>
        <translation> Oppgave</translation>
    </message>
    <message>
        <source> New task</source>
        <translation> Ny oppgave</translation>
    </message>
    <message>
        <source> Task, Hotel : </source>
        <translation> Oppgave, hotell : </translation>
    </message>
    <message>
        <source>, Hotel : </source>
        <translation>, hotell : </translation>
    </message>
    <message>
        <source>Multi change Todo&apos;s</source>
        <translation>Endre flere oppgaver</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>UTFØRT</translation>
    </message>
    <message>
        <source>TO-DO</source>
        <translation>GJENSTÅR</translation>
    </message>
    <message>
        <source>Task - </source>
        <translation>Oppgave - </translation>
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
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Åpne bilde</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Legg til bilde</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Fjern bilde</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Lagre/Lukk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Do you want to replace existing Picture?</source>
        <translation>Vil du erstatte det eksisterende bildet?</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Ingen bilde</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeKL</name>
    <message>
        <source>&amp;Todo</source>
        <translation>&amp;Oppgaver</translation>
    </message>
    <message>
        <source>&amp;Allocate</source>
        <translation>&amp;Tildel</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Endre</translation>
    </message>
    <message>
        <source>Check-&amp;In</source>
        <translation>Sjekk-&amp;inn</translation>
    </message>
    <message>
        <source>Check-&amp;Out</source>
        <translation>Sjekk-&amp;ut</translation>
    </message>
    <message>
        <source>C&amp;ancel/Rebook</source>
        <translation>&amp;Avbestill/ombook</translation>
    </message>
    <message>
        <source>&amp;Remove allocation</source>
        <translation>&amp;Fjern tildeling</translation>
    </message>
    <message>
        <source>Edit &amp;note</source>
        <translation>Rediger &amp;notat</translation>
    </message>
    <message>
        <source>C&amp;ustomize columns</source>
        <translation>&amp;Tilpass kolonner</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fell alt &amp;ut/inn</translation>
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
        <translation>Send ny PIN-kode</translation>
    </message>
    <message>
        <source>&amp;Make new key</source>
        <translation>&amp;Lag ny nøkkel</translation>
    </message>
    <message>
        <source>Copy of current key</source>
        <translation>Kopi av nåværende nøkkel</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Fjern nøkkel</translation>
    </message>
    <message>
        <source>Deactivate Key</source>
        <translation>Deaktiver nøkkel</translation>
    </message>
    <message>
        <source>Activate Key</source>
        <translation>Aktiver nøkkel</translation>
    </message>
    <message>
        <source>Flush Roger Key queue</source>
        <translation>Tøm Roger-nøkkelkøen</translation>
    </message>
    <message>
        <source>List Key</source>
        <translation>Vis nøkler</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-meldinger</translation>
    </message>
    <message>
        <source>C&amp;hange mainres</source>
        <translation>Endre &amp;hovedres.</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;ier</translation>
    </message>
    <message>
        <source>Open telephone</source>
        <translation>Åpne telefon</translation>
    </message>
    <message>
        <source>Close telephone</source>
        <translation>Steng telefon</translation>
    </message>
    <message>
        <source>Open PayTV</source>
        <translation>Åpne PayTV</translation>
    </message>
    <message>
        <source>Close PayTV</source>
        <translation>Steng PayTV</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Åpne/steng</translation>
    </message>
    <message>
        <source>Undo CheckIn</source>
        <translation>Angre innsjekking</translation>
    </message>
    <message>
        <source>Book Table</source>
        <translation>Bestill bord</translation>
    </message>
    <message>
        <source>Manage card(s)</source>
        <translation>Administrer kort</translation>
    </message>
    <message>
        <source>Rooms/price</source>
        <translation>Rom/pris</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Nametags</source>
        <translation>Navneskilt</translation>
    </message>
    <message>
        <source>Registration card</source>
        <translation>Registreringskort</translation>
    </message>
    <message>
        <source>Open Reservation</source>
        <translation>Åpne reservasjon</translation>
    </message>
    <message>
        <source>Open Internet access</source>
        <translation>Åpne internettilgang</translation>
    </message>
    <message>
        <source>Modify Internet access</source>
        <translation>Endre internettilgang</translation>
    </message>
    <message>
        <source>Close Internet access</source>
        <translation>Steng internettilgang</translation>
    </message>
    <message>
        <source>Check-In Camping card</source>
        <translation>Sjekk inn campingkort</translation>
    </message>
    <message>
        <source>Set lock</source>
        <translation>Sett lås</translation>
    </message>
    <message>
        <source>Remove lock</source>
        <translation>Fjern lås</translation>
    </message>
    <message>
        <source>Swipe card</source>
        <translation>Sveipekort</translation>
    </message>
    <message>
        <source>Course Certificate</source>
        <translation>Kursbevis</translation>
    </message>
    <message>
        <source>Filter on selected Ref.</source>
        <translation>Filtrer på valgt ref.</translation>
    </message>
    <message>
        <source>Open registration card on tablet</source>
        <translation>Åpne registreringskort på nettbrett</translation>
    </message>
    <message>
        <source>Precharge</source>
        <translation>Forhåndsbelast</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Skriv ut billetter</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeBatch</name>
    <message>
        <source>Are you sure you wish out rooms for all selected reservations?</source>
        <translation>Er du sikker på at du vil melde ut rommene for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Out&apos;ing rooms...</source>
        <translation>Melder ut rom...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make new pin codes for all selected reservations?</source>
        <translation>Er du sikker på at du vil lage nye PIN-koder for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Creating new pin codes...</source>
        <translation>Lager nye PIN-koder...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make new keys for all selected reservations?</source>
        <translation>Er du sikker på at du vil lage nye nøkler for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Making new keys...</source>
        <translation>Lager nye nøkler...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make copies of keys for all selected reservation(s)?</source>
        <translation>Er du sikker på at du vil lage kopier av nøkler for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Making new copies of keys...</source>
        <translation>Lager nye nøkkelkopier...</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove all key(s) for all selected reservation(s)?</source>
        <translation>Er du sikker på at du vil fjerne alle nøkler for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Removing Key(s)</source>
        <translation>Fjerner nøkler</translation>
    </message>
    <message>
        <source>Are you sure you wish to deactivate all key(s) for all selected reservation(s)?</source>
        <translation>Er du sikker på at du vil deaktivere alle nøkler for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Deactivating Key(s)</source>
        <translation>Deaktiverer nøkler</translation>
    </message>
    <message>
        <source>Are you sure you wish to activate all key(s) for all selected reservation(s)?</source>
        <translation>Er du sikker på at du vil aktivere alle nøkler for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Activating Key(s)</source>
        <translation>Aktiverer nøkler</translation>
    </message>
    <message>
        <source>Are you sure you wish to send Pay-TV messeges to all selected reservations?</source>
        <translation>Er du sikker på at du vil sende Pay-TV-meldinger til alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Sending Pay-TV messages...</source>
        <translation>Sender Pay-TV-meldinger...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make copies of all selected reservations?</source>
        <translation>Er du sikker på at du vil kopiere alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Copying reservations...</source>
        <translation>Kopierer reservasjoner...</translation>
    </message>
    <message>
        <source>Are you sure you wish to open telephones for all selected reservations?</source>
        <translation>Er du sikker på at du vil åpne telefoner for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Opening telephones...</source>
        <translation>Åpner telefoner...</translation>
    </message>
    <message>
        <source>Are you sure you wish to close telephones for all selected reservations?</source>
        <translation>Er du sikker på at du vil stenge telefoner for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Closing telephones...</source>
        <translation>Stenger telefoner...</translation>
    </message>
    <message>
        <source>Are you sure you wish to open PayTVs for all selected reservations?</source>
        <translation>Er du sikker på at du vil åpne PayTV for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Opening PayTVs...</source>
        <translation>Åpner PayTV...</translation>
    </message>
    <message>
        <source>Are you sure you wish to close PayTVs for all selected reservations?</source>
        <translation>Er du sikker på at du vil stenge PayTV for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Closing PayTVs...</source>
        <translation>Stenger PayTV...</translation>
    </message>
    <message>
        <source>Are you sure you wish show Advanced Interface dialog for all selected reservations?</source>
        <translation>Er du sikker på at du vil vise den avanserte grensesnittdialogen for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Showing Interface dialog...</source>
        <translation>Viser grensesnittdialog...</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected reservations?</source>
        <translation>Er du sikker på at du vil forhåndsbelaste alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Precharge...</source>
        <translation>Forhåndsbelaster...</translation>
    </message>
    <message>
        <source>Are you sure you wish to manage cards for all selected reservations?</source>
        <translation>Er du sikker på at du vil administrere kort for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Adding reservations...</source>
        <translation>Legger til reservasjoner...</translation>
    </message>
    <message>
        <source>Are you sure you wish to manage swipe cards for all selected reservations?</source>
        <translation>Er du sikker på at du vil administrere sveipekort for alle valgte reservasjoner?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Vent litt</translation>
    </message>
    <message>
        <source>Set Lock for all selected items?</source>
        <translation>Sette lås for alle valgte?</translation>
    </message>
    <message>
        <source>Setting locks...</source>
        <translation>Setter lås...</translation>
    </message>
    <message>
        <source>Remove Lock for all selected items?</source>
        <translation>Fjerne lås for alle valgte?</translation>
    </message>
    <message>
        <source>Removing locks...</source>
        <translation>Fjerner lås...</translation>
    </message>
    <message>
        <source>Print Course Certificate for all selected items?</source>
        <translation>Skrive ut kursbevis for alle valgte?</translation>
    </message>
    <message>
        <source>Printing Course Certificate...</source>
        <translation>Skriver ut kursbevis...</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected reservations with total of zero?</source>
        <translation>Er du sikker på at du vil sjekke ut alle valgte reservasjoner med total null?</translation>
    </message>
    <message>
        <source>Check out rooms...</source>
        <translation>Sjekker ut rom...</translation>
    </message>
    <message>
        <source>Action not allowed! Please log on the owner hotel to proceed.</source>
        <translation>Handlingen er ikke tillatt! Logg på eierhotellet for å fortsette.</translation>
    </message>
    <message>
        <source>Do you wish to copy the whole group [%1] (if it is a group) to the new referencenumber?</source>
        <translation>Vil du kopiere hele gruppen [%1] (hvis det er en gruppe) til det nye referansenummeret?</translation>
    </message>
    <message>
        <source>You have selected more than one reservation. Only select one to show list of key(s)</source>
        <translation>Du har valgt mer enn én reservasjon. Velg bare én for å se listen over nøkler</translation>
    </message>
    <message>
        <source>Are you sure you wish to flush Roger Key queue?</source>
        <translation>Er du sikker på at du vil tømme Roger-nøkkelkøen?</translation>
    </message>
    <message>
        <source>Error flush Roger Key queue. Please contact Roger for support or try again later</source>
        <translation>Feil ved tømming av Roger-nøkkelkøen. Kontakt Roger for støtte eller prøv igjen senere</translation>
    </message>
    <message>
        <source>The following email-addresses are not valid and cannot be used</source>
        <translation>Følgende e-postadresser er ugyldige og kan ikke brukes</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeBalances</name>
    <message>
        <source>Updating total...</source>
        <translation>Oppdaterer total...</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardLinks</name>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Firmakonsern</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Byråkonsern</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Salgskanal</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>Overordnet</translation>
    </message>
    <message>
        <source>Downlink</source>
        <translation>Underordnet</translation>
    </message>
    <message>
        <source>Family link</source>
        <translation>Familielenke</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name/Firm</source>
        <translation>Navn/Firma</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Kundetype</translation>
    </message>
    <message>
        <source>Link type</source>
        <translation>Lenketype</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Reception link</source>
        <translation>Resepsjonslenke</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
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
        <translation>Du kan ikke redigere en kunde som allerede er åpen (syklisk redigering)</translation>
    </message>
    <message>
        <source>In order to create a link to a new customer, you´ll have to save this new customer<byte value="xd"/>
Do you wish to save the new customer now?</source>
        <translation>For å opprette en lenke til en ny kunde må denne nye kunden lagres først<byte value="xd"/>
Vil du lagre den nye kunden nå?</translation>
    </message>
    <message>
        <source>You are linking a %1 to a %2.<byte value="xd"/>
Do you wish to copy the address of the %2 to the %1?</source>
        <translation>Du lenker en %1 til en %2.<byte value="xd"/>
Vil du kopiere adressen fra %2 til %1?</translation>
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
        <translation>Dette er ikke en gyldig dato<byte value="xd"/>
<byte value="xd"/>
Skriv inn en gyldig dato eller fjern inndata</translation>
    </message>
    <message>
        <source>Has credit:</source>
        <translation>Har kreditt:</translation>
    </message>
    <message>
        <source>Max credit:</source>
        <translation>Maks. kreditt:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Total all segments</source>
        <translation>Totalt alle segmenter</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardLinksPage</name>
    <message>
        <source>New link</source>
        <translation>Ny lenke</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Fjern lenke</translation>
    </message>
    <message>
        <source>Save changes made so far?</source>
        <translation>Lagre endringene så langt?</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile All</source>
        <translation>Profil til alle</translation>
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
        <translation>Betaling måneder:</translation>
    </message>
    <message>
        <source>Payment days:</source>
        <translation>Betaling dager:</translation>
    </message>
    <message>
        <source>Split bill:</source>
        <translation>Delt regning:</translation>
    </message>
    <message>
        <source>Payment type:</source>
        <translation>Betalingstype:</translation>
    </message>
    <message>
        <source>Bonus payment:</source>
        <translation>Bonusbetaling:</translation>
    </message>
    <message>
        <source>Ledger type:</source>
        <translation>Reskontrotype:</translation>
    </message>
    <message>
        <source>Bill type:</source>
        <translation>Regningstype:</translation>
    </message>
    <message>
        <source>Debtor account:</source>
        <translation>Kundekonto:</translation>
    </message>
    <message>
        <source>Invoice Fee</source>
        <translation>Fakturagebyr</translation>
    </message>
    <message>
        <source>Allow 3rd party reservations</source>
        <translation>Tillat reservasjoner fra tredjepart</translation>
    </message>
    <message>
        <source>Owner calculation incl. VAT</source>
        <translation>Eierberegning inkl. mva</translation>
    </message>
    <message>
        <source>Layout Bill/EHF:</source>
        <translation>Layout regning/EHF:</translation>
    </message>
    <message>
        <source>Discount on all:</source>
        <translation>Rabatt på alt:</translation>
    </message>
    <message>
        <source>Discount on rooms:</source>
        <translation>Rabatt på rom:</translation>
    </message>
    <message>
        <source>Discount on meetings:</source>
        <translation>Rabatt på møter:</translation>
    </message>
    <message>
        <source>Discount on halls:</source>
        <translation>Rabatt på saler:</translation>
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
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>Konferanse:</translation>
    </message>
    <message>
        <source>Walk-in:</source>
        <translation>Walk-in:</translation>
    </message>
    <message>
        <source>Day meeting:</source>
        <translation>Dagsmøte:</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>Internett:</translation>
    </message>
    <message>
        <source>Room products</source>
        <translation>Romprodukter</translation>
    </message>
    <message>
        <source>Next room products</source>
        <translation>Neste romprodukter</translation>
    </message>
    <message>
        <source>Dayproducts</source>
        <translation>Dagsprodukter</translation>
    </message>
    <message>
        <source>Next dayproducts</source>
        <translation>Neste dagsprodukter</translation>
    </message>
    <message>
        <source>Date change </source>
        <translation>Endringsdato </translation>
    </message>
    <message>
        <source>Bill:</source>
        <translation>Regning:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Restaurant:</source>
        <translation>Restaurant:</translation>
    </message>
    <message>
        <source>Netto:</source>
        <translation>Netto:</translation>
    </message>
    <message>
        <source>Prov. on guest:</source>
        <translation>Prov. på gjest:</translation>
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
        <translation>Lenkehandling</translation>
    </message>
    <message>
        <source>Please choose a link action:</source>
        <translation>Velg en lenkehandling:</translation>
    </message>
    <message>
        <source>Do not link at all</source>
        <translation>Ikke lenk i det hele tatt</translation>
    </message>
    <message>
        <source>Do link but do not copy address</source>
        <translation>Lenk, men ikke kopier adressen</translation>
    </message>
    <message>
        <source>Do link and copy address</source>
        <translation>Lenk og kopier adressen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> to an </source>
        <translation> til en </translation>
    </message>
    <message>
        <source> to a </source>
        <translation> til en </translation>
    </message>
    <message>
        <source>Linking </source>
        <translation>Lenker </translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slutt</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmConsents</name>
    <message>
        <source>Consent</source>
        <translation>Samtykke</translation>
    </message>
    <message>
        <source>Consented by</source>
        <translation>Samtykket av</translation>
    </message>
    <message>
        <source>Consents</source>
        <translation>Samtykker</translation>
    </message>
    <message>
        <source>Date of consent</source>
        <translation>Dato for samtykke</translation>
    </message>
    <message>
        <source>Date of rejection</source>
        <translation>Dato for avvisning</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Rejected by</source>
        <translation>Avvist av</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmEANs</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Kundetype</translation>
    </message>
    <message>
        <source>EAN account</source>
        <translation>EAN-konto</translation>
    </message>
    <message>
        <source>EAN accounts</source>
        <translation>EAN-kontoer</translation>
    </message>
    <message>
        <source>EAN type</source>
        <translation>EAN-type</translation>
    </message>
    <message>
        <source>EAN type description</source>
        <translation>Beskrivelse av EAN-type</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>&amp;Lagre/Lukk</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmMailAddresses</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Mail addresses</source>
        <translation>E-postadresser</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>&amp;Lagre/Lukk</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmPreferences</name>
    <message>
        <source>100 - no preference</source>
        <translation>100 - ingen preferanse</translation>
    </message>
    <message>
        <source>101 - rather</source>
        <translation>101 - gjerne</translation>
    </message>
    <message>
        <source>102 - preferred</source>
        <translation>102 - foretrukket</translation>
    </message>
    <message>
        <source>103 - first choice</source>
        <translation>103 - førstevalg</translation>
    </message>
    <message>
        <source>97 - never</source>
        <translation>97 - aldri</translation>
    </message>
    <message>
        <source>98 - not wanted</source>
        <translation>98 - ikke ønsket</translation>
    </message>
    <message>
        <source>99 - rather not</source>
        <translation>99 - helst ikke</translation>
    </message>
    <message>
        <source>Key code</source>
        <translation>Nøkkelkode</translation>
    </message>
    <message>
        <source>Preference type</source>
        <translation>Preferansetype</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferanser</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Room Types</source>
        <translation>Romtyper</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Verdier</translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation>Varegruppe</translation>
    </message>
    <message>
        <source>Wares</source>
        <translation>Varer</translation>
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
        <translation>Familiekort:</translation>
    </message>
    <message>
        <source>Loyalty card:</source>
        <translation>Lojalitetskort:</translation>
    </message>
    <message>
        <source>The birthday format has to be dd/mm/yyyy&#xd;
Please use this format or clear the field</source>
        <translation>Fødselsdatoen må skrives dd/mm/åååå&#xd;
Bruk dette formatet eller tøm feltet</translation>
    </message>
    <message>
        <source>The Customers beneath share the entered value:</source>
        <translation>Kundene nedenfor har samme verdi:</translation>
    </message>
    <message>
        <source>Press OK to alter the entered value</source>
        <translation>Trykk OK for å endre verdien</translation>
    </message>
    <message>
        <source>Invalid input, a valid CPR number holds 10 ciphers</source>
        <translation>Ugyldig inndata, et gyldig personnummer har 10 sifre</translation>
    </message>
    <message>
        <source>Generel CPR lookup error</source>
        <translation>Generell feil ved oppslag av personnummer</translation>
    </message>
    <message>
        <source>A unique Card cannot be registered for multiple customers</source>
        <translation>Et unikt kort kan ikke registreres på flere kunder</translation>
    </message>
    <message>
        <source>This Card cannot be used&#xd;
It is already registered on customer &apos;%0:s&apos; (CustomerNumber: &apos;%1:d&apos;)</source>
        <translation>Kortet kan ikke brukes&#xd;
Det er allerede registrert på kunden &apos;%0:s&apos; (Kundenummer: &apos;%1:d&apos;)</translation>
    </message>
    <message>
        <source>This is not a valid Customer Card</source>
        <translation>Dette er ikke et gyldig kundekort</translation>
    </message>
    <message>
        <source>Registration of Hostel Card failed in Orvanta</source>
        <translation>Registrering av vandrerhjemskort mislyktes i Orvanta</translation>
    </message>
    <message>
        <source>Registration of Hostel Reward Card failed in Orvanta</source>
        <translation>Registrering av vandrerhjemmets lojalitetskort mislyktes i Orvanta</translation>
    </message>
    <message>
        <source>Would you like to clear the former bonus card&#xd;
 for potentional earned bonus points?</source>
        <translation>Vil du tømme det tidligere bonuskortet&#xd;
 for eventuelle opptjente bonuspoeng?</translation>
    </message>
    <message>
        <source>Registration of Bonus Card failed</source>
        <translation>Registrering av bonuskort mislyktes</translation>
    </message>
    <message>
        <source>Are you sure you want to remove bonus card?</source>
        <translation>Er du sikker på at du vil fjerne bonuskortet?</translation>
    </message>
    <message>
        <source>Would you like to empty the bonus card for all potentional earned bonus points as well?</source>
        <translation>Vil du også tømme bonuskortet for alle opptjente bonuspoeng?</translation>
    </message>
    <message>
        <source>Unregistration of Bonus Card failed</source>
        <translation>Avregistrering av bonuskort mislyktes</translation>
    </message>
    <message>
        <source>Unregister Hostel Card?</source>
        <translation>Avregistrer vandrerhjemskort?</translation>
    </message>
    <message>
        <source>Unregistration of Hostel Card failed in Orvanta</source>
        <translation>Avregistrering av vandrerhjemskort mislyktes i Orvanta</translation>
    </message>
    <message>
        <source>Unregister Hostel Reward Card?</source>
        <translation>Avregistrer vandrerhjemmets lojalitetskort?</translation>
    </message>
    <message>
        <source>Unregistration of Hostel Reward Card failed in Orvanta</source>
        <translation>Avregistrering av vandrerhjemmets lojalitetskort mislyktes i Orvanta</translation>
    </message>
    <message>
        <source>Error swiping RidIzavud Card</source>
        <translation>Feil ved lesing av RidIzavud-kort</translation>
    </message>
    <message>
        <source>Bonus points all hotels: </source>
        <translation>Bonuspoeng alle hoteller: </translation>
    </message>
    <message>
        <source>There is a bonus card attached to this customer and it will be removed&#xd;
Would you like to empty the bonus card for all earned bonus points as well?</source>
        <translation>Kunden har et bonuskort som vil bli fjernet&#xd;
Vil du også tømme bonuskortet for alle opptjente bonuspoeng?</translation>
    </message>
    <message>
        <source>Look-up took too long</source>
        <translation>Oppslaget tok for lang tid</translation>
    </message>
    <message>
        <source>No card register is installed</source>
        <translation>Det er ikke installert noe kortregister</translation>
    </message>
    <message>
        <source>No channel link is installed</source>
        <translation>Det er ikke installert noen kanalkobling</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>No service found</source>
        <translation>Ingen tjeneste funnet</translation>
    </message>
    <message>
        <source>CPR-NR. is wrong or not found</source>
        <translation>Personnummeret er feil eller finnes ikke</translation>
    </message>
    <message>
        <source>Empty name returned</source>
        <translation>Det ble returnert et tomt navn</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
    </message>
    <message>
        <source>Ridizavud search failed</source>
        <translation>Ridizavud-søket mislyktes</translation>
    </message>
    <message>
        <source>Ridizavud search result could not be used</source>
        <translation>Resultatet av Ridizavud-søket kunne ikke brukes</translation>
    </message>
    <message>
        <source>Error code: </source>
        <translation>Feilkode: </translation>
    </message>
    <message>
        <source>Error text: </source>
        <translation>Feiltekst: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardMailXX</name>
    <message>
        <source>Invalid Range&#xd;
Valid values hold between %1 and %2 ciphers</source>
        <translation>Ugyldig område&#xd;
Gyldige verdier har mellom %1 og %2 sifre</translation>
    </message>
    <message>
        <source>Do you wish to set Bill Device as E-invoice without specifying any EAN-number?</source>
        <translation>Vil du sette fakturaenheten til e-faktura uten å angi et EAN-nummer?</translation>
    </message>
    <message>
        <source>Could not save mail address(es)&#xd;
There might be a locking problem</source>
        <translation>E-postadressen(e) kunne ikke lagres&#xd;
Det kan være et låseproblem</translation>
    </message>
    <message>
        <source>Please reject active consent(s) before enforcement of anonymization</source>
        <translation>Avvis aktive samtykker før anonymisering tvinges gjennom</translation>
    </message>
    <message>
        <source>You can not perform the action because there are still unprinted transactions on the %1.</source>
        <translation>Handlingen kan ikke utføres fordi det fortsatt er ikke-utskrevne posteringer på %1.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Please checkout (or cancel) guest&apos;s reservation(s) before enforcement of anonymization</source>
        <translation>Sjekk ut (eller avbestill) gjestens reservasjon(er) før anonymisering tvinges gjennom</translation>
    </message>
    <message>
        <source>The GDPR mail of the new customer was not sent:&#xd;
%1</source>
        <translation>GDPR-e-posten til den nye kunden ble ikke sendt:&#xd;
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmPictureImport</name>
    <message>
        <source>Invalid image type </source>
        <translation>Ugyldig bildetype </translation>
    </message>
    <message>
        <source>Invalid image type</source>
        <translation>Ugyldig bildetype</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Bildet er for stort.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Bildet kunne ikke leses: %1</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>Bildet kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>Customer pictures are not supported by the current version of the database. Please update.</source>
        <translation>Kundebilder støttes ikke av den gjeldende versjonen av databasen. Vennligst oppdater.</translation>
    </message>
    <message>
        <source>Link to Orvanta Upload has not been configured.&#xd;
&#xd;
Contact Lumivert Support.</source>
        <translation>Lenke til Orvanta Upload er ikke satt opp.&#xd;
&#xd;
Kontakt Lumivert Support.</translation>
    </message>
    <message>
        <source>File location for import folder has not been set.&#xd;
&#xd;
Contact Lumivert Support.</source>
        <translation>Plassering for importmappen er ikke angitt.&#xd;
&#xd;
Kontakt Lumivert Support.</translation>
    </message>
    <message>
        <source>File location for import folder not found: </source>
        <translation>Importmappen ble ikke funnet: </translation>
    </message>
    <message>
        <source>No image files found in file location: </source>
        <translation>Ingen bildefiler funnet i mappen: </translation>
    </message>
    <message>
        <source>Load..</source>
        <translation>Last inn..</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Show full size</source>
        <translation>Vis i full størrelse</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bilde</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoadPictureFrm</name>
    <message>
        <source>Import picture</source>
        <translation>Importer bilde</translation>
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
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Link to Orvanta Upload</source>
        <translation>Lenke til Orvanta Upload</translation>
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
        <translation>Bilde</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerRooms</name>
    <message>
        <source>Percentage</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation>Fast beløp</translation>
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
        <translation>Legg til rom</translation>
    </message>
    <message>
        <source>Remove room</source>
        <translation>Fjern rom</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Romnummer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmAvailableCustomerRooms</name>
    <message>
        <source>Available rooms</source>
        <translation>Ledige rom</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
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
        <translation>Ingen samsvarende produkter funnet</translation>
    </message>
    <message>
        <source>Sent certificate mail to: %1</source>
        <translation>Sertifikatpost sendt til: %1</translation>
    </message>
    <message>
        <source>Certificate mail to %1 failed: %2</source>
        <translation>Sertifikatpost til %1 mislyktes: %2</translation>
    </message>
    <message>
        <source>The mail was not sent</source>
        <translation>E-posten ble ikke sendt</translation>
    </message>
    <message>
        <source>No temporary folder for the certificates: %1</source>
        <translation>Ingen midlertidig mappe for sertifikatene: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in.</source>
        <translation>Ingen er logget inn.</translation>
    </message>
    <message>
        <source>The charge date lies before the system date.</source>
        <translation>Belastningsdatoen ligger før systemdatoen.</translation>
    </message>
    <message>
        <source>No ware carries the product&apos;s posting.</source>
        <translation>Ingen vare bærer produktets postering.</translation>
    </message>
    <message>
        <source>The posting was refused.</source>
        <translation>Posteringen ble avvist.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerInstructorHallsForm</name>
    <message>
        <source>Customer Hall relation</source>
        <translation>Kunde-sal-relasjon</translation>
    </message>
    <message>
        <source>Customer - Hall relation</source>
        <translation>Kunde - sal-relasjon</translation>
    </message>
    <message>
        <source>Hall no.</source>
        <translation>Sal nr.</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Choose a hall</source>
        <translation>Velg en sal</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCoursesPage</name>
    <message>
        <source>Select related hall for instructor (used for availability): </source>
        <translation>Velg tilknyttet sal for instruktør (brukes til ledighet): </translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerEventsForm</name>
    <message>
        <source>Customer Events</source>
        <translation>Kundens kurs</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktnavn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>En</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Instructor role(s)</source>
        <translation>Instruktørrolle(r)</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestått</translation>
    </message>
    <message>
        <source>Passed date</source>
        <translation>Bestått dato</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Sertifikater</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerInstructorRoleForm</name>
    <message>
        <source>Instructor Role(s)</source>
        <translation>Instruktørrolle(r)</translation>
    </message>
    <message>
        <source>Instructor Role(s) for </source>
        <translation>Instruktørrolle(r) for </translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Instructor role</source>
        <translation>Instruktørrolle</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerPrintedCertificatesForm</name>
    <message>
        <source>Printed Certificates</source>
        <translation>Utskrevne sertifikater</translation>
    </message>
    <message>
        <source>Printed Certificates for </source>
        <translation>Utskrevne sertifikater for </translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Skrevet ut</translation>
    </message>
    <message>
        <source>Printed date</source>
        <translation>Utskriftsdato</translation>
    </message>
    <message>
        <source>Certificate name</source>
        <translation>Sertifikatnavn</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Utløpsdato</translation>
    </message>
    <message>
        <source>You have no right to delete course certificates.</source>
        <translation>Du har ikke rett til å slette kurssertifikater.</translation>
    </message>
    <message>
        <source>Delete the %1 selected certificate(s)?</source>
        <translation>Slette de %1 valgte sertifikatene?</translation>
    </message>
    <message>
        <source>The certificates could not be deleted; none was deleted.
%1</source>
        <translation>Sertifikatene kunne ikke slettes; ingen ble slettet.
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerPrintedCertificatesXX</name>
    <message>
        <source>Certificate %1 is not the customer&apos;s.</source>
        <translation>Sertifikat %1 tilhører ikke kunden.</translation>
    </message>
    <message>
        <source>Removed certificate </source>
        <translation>Fjernet sertifikat </translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCalenderNoteNew</name>
    <message>
        <source>Calendar note</source>
        <translation>Kalendernotat</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Utklippstavle</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrift</translation>
    </message>
    <message>
        <source>Grow Font</source>
        <translation>Større skrift</translation>
    </message>
    <message>
        <source>Shrink Font</source>
        <translation>Mindre skrift</translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation>Endre store/små bokstaver</translation>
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
        <translation>Understreket</translation>
    </message>
    <message>
        <source>Double Underline</source>
        <translation>Dobbelt understreket</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Gjennomstreket</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Avsnitt</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Venstrejuster</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midtstill</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Høyrejuster</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blokkjuster</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Redigering</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
    <message>
        <source>The day&apos;s note cannot be read (%1). It opens empty, and the stored note is kept unless you save.</source>
        <translation>Dagens notat kan ikke leses (%1). Det åpnes tomt, og det lagrede notatet beholdes med mindre du lagrer.</translation>
    </message>
    <message>
        <source>The note was not stored: %1</source>
        <translation>Notatet ble ikke lagret: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TNewFollowupForm</name>
    <message>
        <source>Todo</source>
        <translation>Oppgaver</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Utført</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Notater</translation>
    </message>
    <message>
        <source>Show the notes in the grids</source>
        <translation>Vis notatene i listene</translation>
    </message>
    <message>
        <source>T:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>Res.:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Inntil</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle brukere</translation>
    </message>
    <message>
        <source>Show Todo&apos;s for all users</source>
        <translation>Vis oppgaver for alle brukere</translation>
    </message>
    <message>
        <source>&lt;ALL&gt;</source>
        <translation>&lt;ALLE&gt;</translation>
    </message>
    <message>
        <source>Todo - [Updated: </source>
        <translation>Oppgaver - [Oppdatert: </translation>
    </message>
    <message>
        <source>Number of Todo&apos;s</source>
        <translation>Antall oppgaver</translation>
    </message>
    <message>
        <source>Arr. Date</source>
        <translation>Ank. dato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Markedssegment</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>Opprettet av</translation>
    </message>
    <message>
        <source>Deposit Amount</source>
        <translation>Depositum</translation>
    </message>
    <message>
        <source>Pic.</source>
        <translation>Bil.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Complete todo(s)?</source>
        <translation>Utfør oppgave(r)?</translation>
    </message>
    <message>
        <source>Complete followup(s)?</source>
        <translation>Utfør oppfølging(er)?</translation>
    </message>
    <message>
        <source>You have not selected any todo</source>
        <translation>Du har ikke valgt noen oppgave</translation>
    </message>
    <message>
        <source>Cancel todo(s(?</source>
        <translation>Annuller oppgave(r)?</translation>
    </message>
    <message>
        <source>Reactivate followup(s)?</source>
        <translation>Gjenåpne oppfølging(er)?</translation>
    </message>
    <message>
        <source>Reservation General</source>
        <translation>Reservasjon generelt</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delt</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Out Of Order</source>
        <translation>Ute av drift</translation>
    </message>
    <message>
        <source>Reservation X Cancelled</source>
        <translation>Reservasjon kansellert</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Bestilling</translation>
    </message>
    <message>
        <source>Single reservation</source>
        <translation>Enkeltreservasjon</translation>
    </message>
    <message>
        <source>Group reservation</source>
        <translation>Gruppereservasjon</translation>
    </message>
    <message>
        <source>Walk-in reservation</source>
        <translation>Walk-in-reservasjon</translation>
    </message>
    <message>
        <source>Conference reservation</source>
        <translation>Konferansereservasjon</translation>
    </message>
    <message>
        <source>Daymeeting reservation</source>
        <translation>Dagsmøtereservasjon</translation>
    </message>
    <message>
        <source>Dayroom reservation</source>
        <translation>Dagromreservasjon</translation>
    </message>
    <message>
        <source>Other product name 1</source>
        <translation>Annet produktnavn 1</translation>
    </message>
    <message>
        <source>Other product name 2</source>
        <translation>Annet produktnavn 2</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Lagre til fil</translation>
    </message>
    <message>
        <source>The following email-addresses are not valid and cannot be used</source>
        <translation>Følgende e-postadresser er ugyldige og kan ikke brukes</translation>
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
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Hver time</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Ware price</source>
        <translation>Varepris</translation>
    </message>
    <message>
        <source>Required Orvanta</source>
        <translation>Påkrevd i Orvanta</translation>
    </message>
    <message>
        <source>Required Online</source>
        <translation>Påkrevd på nett</translation>
    </message>
    <message>
        <source>Max number for sale</source>
        <translation>Maks. antall til salgs</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Opphold</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Collect on arrival</source>
        <translation>Krev inn ved ankomst</translation>
    </message>
    <message>
        <source>Collect on departure</source>
        <translation>Krev inn ved avreise</translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>Voksen</translation>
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
        <translation>Tillegg per voksen</translation>
    </message>
    <message>
        <source>Addon per children1</source>
        <translation>Tillegg per barn1</translation>
    </message>
    <message>
        <source>Addon per children2</source>
        <translation>Tillegg per barn2</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Valgfri</translation>
    </message>
    <message>
        <source>Customer Sync. Schedule</source>
        <translation>Tidsplan for kundesynk.</translation>
    </message>
    <message>
        <source>Currency Sync. Schedule</source>
        <translation>Tidsplan for valutasynk.</translation>
    </message>
    <message>
        <source>Multiply with pax</source>
        <translation>Gang med personer</translation>
    </message>
    <message>
        <source>Owner Calculation</source>
        <translation>Eierberegning</translation>
    </message>
    <message>
        <source>Export Schedule 1</source>
        <translation>Eksportplan 1</translation>
    </message>
    <message>
        <source>Export Schedule 2</source>
        <translation>Eksportplan 2</translation>
    </message>
    <message>
        <source>Maintenance color todo</source>
        <translation>Vedlikeholdsfarge oppgave</translation>
    </message>
    <message>
        <source>Digital reports Schedule</source>
        <translation>Tidsplan for digitale rapporter</translation>
    </message>
    <message>
        <source>Owner payment</source>
        <translation>Eierbetaling</translation>
    </message>
    <message>
        <source>Vesk Longstay</source>
        <translation>Vesk langtidsopphold</translation>
    </message>
    <message>
        <source>Online ware orders</source>
        <translation>Varebestillinger på nett</translation>
    </message>
    <message>
        <source>Marvolt task</source>
        <translation>Marvolt-oppgave</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Første</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Andre</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Tredje</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Fjerde</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Siste</translation>
    </message>
    <message>
        <source>At %0s one time</source>
        <translation>Kl. %0s én gang</translation>
    </message>
    <message>
        <source>From %0s to %1s one time</source>
        <translation>Fra %0s til %1s én gang</translation>
    </message>
    <message>
        <source>At %0s daily every %2d day(s)</source>
        <translation>Kl. %0s daglig hver %2d. dag</translation>
    </message>
    <message>
        <source>From %0s to %1s daily every %2d day(s)</source>
        <translation>Fra %0s til %1s daglig hver %2d. dag</translation>
    </message>
    <message>
        <source>At %0s every %2d week(s) on (%3s)</source>
        <translation>Kl. %0s hver %2d. uke på (%3s)</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d week(s) on (%3s)</source>
        <translation>Fra %0s til %1s hver %2d. uke på (%3s)</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d hour(s) on (%3s)</source>
        <translation>Fra %0s til %1s hver %2d. time på (%3s)</translation>
    </message>
    <message>
        <source>At %0s on %2d. day each %3d month(s)</source>
        <translation>Kl. %0s den %2d. hver %3d. måned</translation>
    </message>
    <message>
        <source>From %0s to %1s on %2d. day each %3d month(s)</source>
        <translation>Fra %0s til %1s den %2d. hver %3d. måned</translation>
    </message>
    <message>
        <source>At %0s on the %2s %3s each %4s month(s)</source>
        <translation>Kl. %0s den %2s %3s hver %4s. måned</translation>
    </message>
    <message>
        <source>From %0s to %1s on the %2s %3s each %4d month(s)</source>
        <translation>Fra %0s til %1s den %2s %3s hver %4d. måned</translation>
    </message>
    <message>
        <source>At %0s every %2d. %3d</source>
        <translation>Kl. %0s hver %2d.%3d.</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d. %3d</source>
        <translation>Fra %0s til %1s hver %2d.%3d.</translation>
    </message>
    <message>
        <source>At %0s on the %2s %3s in %4s</source>
        <translation>Kl. %0s den %2s %3s i %4s</translation>
    </message>
    <message>
        <source>From %0s to %1s on the %2s %3s in %4s</source>
        <translation>Fra %0s til %1s den %2s %3s i %4s</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormRecurringPattern</name>
    <message>
        <source>Recurrence</source>
        <translation>Gjentakelse</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Compare to</source>
        <translation>Sammenlign med</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>Gjentakende</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutter</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Hver time</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>Recur every </source>
        <translation>Gjenta hver </translation>
    </message>
    <message>
        <source>minute(s) on:</source>
        <translation>minutt(er) på:</translation>
    </message>
    <message>
        <source>hour(s) on:</source>
        <translation>time(r) på:</translation>
    </message>
    <message>
        <source>week(s) on:</source>
        <translation>uke(r) på:</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Hver</translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation>dag(er).</translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation>Hver ukedag</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>of every</source>
        <translation>i hver</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>måned(er)</translation>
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
        <translation>Gjentakelsesperiode</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Fra:</translation>
    </message>
    <message>
        <source>No end date</source>
        <translation>Ingen sluttdato</translation>
    </message>
    <message>
        <source>End after:</source>
        <translation>Slutt etter:</translation>
    </message>
    <message>
        <source>occurences</source>
        <translation>gjentakelser</translation>
    </message>
    <message>
        <source>End by:</source>
        <translation>Slutt den:</translation>
    </message>
    <message>
        <source>No enddate means that pattern is created for %s years</source>
        <translation>Ingen sluttdato betyr at mønsteret opprettes for %s år</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Lagre/L&amp;ukk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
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
        <translation>Varepris må være et tall</translation>
    </message>
    <message>
        <source>Number for sale must be a real number</source>
        <translation>Antall til salgs må være et tall</translation>
    </message>
    <message>
        <source>End time before start time is not allowed</source>
        <translation>Sluttid før starttid er ikke tillatt</translation>
    </message>
    <message>
        <source>Please select at least one rule</source>
        <translation>Velg minst én regel</translation>
    </message>
    <message>
        <source>Recurring per %s not allowed</source>
        <translation>Gjentakelse per %s er ikke tillatt</translation>
    </message>
    <message>
        <source>At least one day should be selected</source>
        <translation>Minst én dag må velges</translation>
    </message>
    <message>
        <source>Some month have less days than %f days. In these months the pattern occur on the last day in the month</source>
        <translation>Noen måneder har færre dager enn %f dager. I disse månedene faller mønsteret på månedens siste dag</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementAvailability</name>
    <message>
        <source>There are not enough available %s wares, available: %d between %s and %s</source>
        <translation>Det er ikke nok ledige %s varer, ledige: %d mellom %s og %s</translation>
    </message>
    <message>
        <source>There are %d %s available between %s and %s</source>
        <translation>Det er %d %s ledige mellom %s og %s</translation>
    </message>
    <message>
        <source>There would be %d %s available when arr.line pieces is incl in calculation between %s and %s</source>
        <translation>Det ville vært %d %s ledige når linjens antall regnes med, mellom %s og %s</translation>
    </message>
    <message>
        <source>The stock of %1 is exceeded between %2 and %3</source>
        <translation>Lagerbeholdningen av %1 er overskredet mellom %2 og %3</translation>
    </message>
    <message>
        <source>The maximum number of bookings of %1 is exceeded between %2 and %3</source>
        <translation>Maksimalt antall bestillinger av %1 er overskredet mellom %2 og %3</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementWarePlan</name>
    <message>
        <source>Ware link group</source>
        <translation>Varelenkegruppe</translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenPreviewForm</name>
    <message>
        <source>Kitchen order</source>
        <translation>Kjøkkenbestilling</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
</context>
<context>
    <name>TCardNotes</name>
    <message>
        <source>No Headline number %d</source>
        <translation>Ingen overskrift nummer %d</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardNotesPage</name>
    <message>
        <source>Add Name page 1</source>
        <translation>Legg til navn side 1</translation>
    </message>
    <message>
        <source>Add Name page 2</source>
        <translation>Legg til navn side 2</translation>
    </message>
    <message>
        <source>Add Name page 3</source>
        <translation>Legg til navn side 3</translation>
    </message>
    <message>
        <source>Enlarge the page</source>
        <translation>Forstørr siden</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Side %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrdreBookValue</name>
    <message>
        <source>TOrdreBookValue.SetActive. Error reading TableValue!</source>
        <translation>TOrdreBookValue.SetActive. Feil ved lesing av ordreboken!</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameOrdreBook</name>
    <message>
        <source>Order book</source>
        <translation>Ordrebok</translation>
    </message>
    <message>
        <source>Group by this column</source>
        <translation>Grupper etter denne kolonnen</translation>
    </message>
    <message>
        <source>No grouping</source>
        <translation>Ingen gruppering</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Uke</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Ukenummer</translation>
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
        <translation>Gjest</translation>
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
        <translation>MIS-type</translation>
    </message>
    <message>
        <source>TurnOv. Rooms</source>
        <translation>Oms. rom</translation>
    </message>
    <message>
        <source>No. Rooms</source>
        <translation>Antall rom</translation>
    </message>
    <message>
        <source>Pax Rooms</source>
        <translation>Pax rom</translation>
    </message>
    <message>
        <source>Stay Rooms</source>
        <translation>Opphold rom</translation>
    </message>
    <message>
        <source>CXL Rooms</source>
        <translation>Kansell. rom</translation>
    </message>
    <message>
        <source>Nosh. Rooms</source>
        <translation>No-show rom</translation>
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
        <translation>Opphold dagsm.</translation>
    </message>
    <message>
        <source>TurnOv. Halls</source>
        <translation>Oms. saler</translation>
    </message>
    <message>
        <source>No. Halls</source>
        <translation>Antall saler</translation>
    </message>
    <message>
        <source>Pax Halls</source>
        <translation>Pax saler</translation>
    </message>
    <message>
        <source>TurnOv. Rest.</source>
        <translation>Oms. rest.</translation>
    </message>
    <message>
        <source>TurnOv. Other</source>
        <translation>Oms. annet</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korreksjon</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Saler</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Gebyrer</translation>
    </message>
    <message>
        <source>Provisions</source>
        <translation>Provisjoner</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Manual Rooms</source>
        <translation>Manuelle rom</translation>
    </message>
    <message>
        <source>Manual Halls</source>
        <translation>Manuelle saler</translation>
    </message>
    <message>
        <source>NotDefined</source>
        <translation>Ikke definert</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restaurant</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Deaktivert)</translation>
    </message>
    <message>
        <source>Date stamp</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation>Varegruppe</translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation>Bonuspoeng</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Skrivebeskyttet</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardOrderBookPage</name>
    <message>
        <source>Year view</source>
        <translation>Årsvisning</translation>
    </message>
    <message>
        <source>Detail view</source>
        <translation>Detaljvisning</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Visning:</translation>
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
        <translation>Antall</translation>
    </message>
    <message>
        <source>Pax</source>
        <translation>Pax</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Opphold</translation>
    </message>
    <message>
        <source>Cxl</source>
        <translation>Kansell.</translation>
    </message>
    <message>
        <source>Nosh.</source>
        <translation>No-show</translation>
    </message>
    <message>
        <source>No/pax.</source>
        <translation>Antall/pax</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Turnover(rooms)</source>
        <translation>Omsetning (rom)</translation>
    </message>
    <message>
        <source>Turnover AVG(rooms)</source>
        <translation>Snittomsetning (rom)</translation>
    </message>
    <message>
        <source>Number of nights(rooms)</source>
        <translation>Antall netter (rom)</translation>
    </message>
    <message>
        <source>Number of pax(rooms)</source>
        <translation>Antall pax (rom)</translation>
    </message>
    <message>
        <source>Number of stays(rooms)</source>
        <translation>Antall opphold (rom)</translation>
    </message>
    <message>
        <source>Number of CXL(rooms)</source>
        <translation>Antall kanselleringer (rom)</translation>
    </message>
    <message>
        <source>Number of no show(rooms)</source>
        <translation>Antall no-show (rom)</translation>
    </message>
    <message>
        <source>Turnover(daymeetings)</source>
        <translation>Omsetning (dagsmøter)</translation>
    </message>
    <message>
        <source>Turnover AVG(daymeetings)</source>
        <translation>Snittomsetning (dagsmøter)</translation>
    </message>
    <message>
        <source>Number of daymeetings and Pax</source>
        <translation>Antall dagsmøter og pax</translation>
    </message>
    <message>
        <source>Number of stays(daymeetings)</source>
        <translation>Antall opphold (dagsmøter)</translation>
    </message>
    <message>
        <source>Turnover(halls)</source>
        <translation>Omsetning (saler)</translation>
    </message>
    <message>
        <source>Number of halls</source>
        <translation>Antall saler</translation>
    </message>
    <message>
        <source>Number of pax(halls)</source>
        <translation>Antall pax (saler)</translation>
    </message>
    <message>
        <source>Turnover(restaurant)</source>
        <translation>Omsetning (restaurant)</translation>
    </message>
    <message>
        <source>Turnover(other)</source>
        <translation>Omsetning (annet)</translation>
    </message>
    <message>
        <source>Upd. Orderbook</source>
        <translation>Oppd. ordrebok</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>From one month back (%1)</source>
        <translation>Fra en måned tilbake (%1)</translation>
    </message>
    <message>
        <source>From date (%1)</source>
        <translation>Fra dato (%1)</translation>
    </message>
    <message>
        <source>You have chosen to deactivate this customer<byte value="xd"/>
Do you wish to transfer the involved turnover to another customer?<byte value="xd"/>
<byte value="xd"/>
Please note that this action cannot be reverted</source>
        <translation>Du har valgt å deaktivere denne kunden<byte value="xd"/>
Vil du overføre den tilknyttede omsetningen til en annen kunde?<byte value="xd"/>
<byte value="xd"/>
Merk at denne handlingen ikke kan angres</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Månedsvisning</translation>
    </message>
    <message>
        <source>Total all segments</source>
        <translation>Totalt alle segmenter</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter Orderbook</source>
        <translation>Filtrer ordrebok</translation>
    </message>
    <message>
        <source>Orderbook Help</source>
        <translation>Hjelp til ordrebok</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Daymeetings</source>
        <translation>Dagsmøter</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Saler</translation>
    </message>
    <message>
        <source>Rest.</source>
        <translation>Rest.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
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
        <translation>Perioden inneholder bare nullverdier - verdiene vil ikke bli spesifisert.</translation>
    </message>
</context>
<context>
    <name>TRemakeKeyGUI</name>
    <message>
        <source>Error when sending SMS: </source>
        <translation>Feil ved sending av SMS: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCategories</name>
    <message>
        <source>You have only read access to this part of Orvanta</source>
        <translation>Du har kun lesetilgang til denne delen av Orvanta</translation>
    </message>
    <message>
        <source>No items are marked</source>
        <translation>Ingen elementer er merket</translation>
    </message>
    <message>
        <source>The dragged objects have various states</source>
        <translation>De dratte elementene har ulike nivåer</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>Gruppe </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCategoriesPage</name>
    <message>
        <source>Mark all</source>
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation>Fjern alle merker</translation>
    </message>
    <message>
        <source>Before changes</source>
        <translation>Før endringer</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Create a new category</source>
        <translation>Opprett en ny kategori</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Ny gruppe</translation>
    </message>
    <message>
        <source>Create a new category group</source>
        <translation>Opprett en ny kategorigruppe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Modify existing category or category group</source>
        <translation>Endre eksisterende kategori eller kategorigruppe</translation>
    </message>
</context>
<context>
    <name>vendrix::TCopyProfileXX</name>
    <message>
        <source>There have not been selected some profile values.<byte value="xd"/>Select less one profile value.</source>
        <translation>Det er ikke valgt noen profilverdier.<byte value="xd"/>Velg minst én profilverdi.</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied to %0:d link(s)<byte value="xd"/>
%1:d link(s) are in use by another application</source>
        <translation>Profilen er kopiert til %0:d kobling(er)<byte value="xd"/>
%1:d kobling(er) er i bruk i et annet program</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied to all link(s)</source>
        <translation>Profilen er kopiert til alle koblinger</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied</source>
        <translation>Profilen er kopiert</translation>
    </message>
    <message>
        <source>You cannot multi-profile these links<byte value="xd"/>
Not all of them are DownLinks</source>
        <translation>Du kan ikke kopiere profilen til alle disse koblingene<byte value="xd"/>
Ikke alle er nedadgående koblinger</translation>
    </message>
</context>
<context>
    <name>vendrix::TCopyProfileForm</name>
    <message>
        <source>Copy profile</source>
        <translation>Kopier profil</translation>
    </message>
    <message>
        <source>Copy profile from</source>
        <translation>Kopier profil fra</translation>
    </message>
    <message>
        <source>Copy profile from </source>
        <translation>Kopier profil fra </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
    </message>
    <message>
        <source>append</source>
        <translation>legg til</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>erstatt</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Nextproducts and date next product</source>
        <translation>Neste produkter og dato for neste produkt</translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation>Kvoter</translation>
    </message>
    <message>
        <source>Paymentterm, currency and creditmax</source>
        <translation>Betalingsbetingelse, valuta og kredittmaks</translation>
    </message>
    <message>
        <source>Discount rates and provision terms</source>
        <translation>Rabattsatser og provisjonsbetingelser</translation>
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
        <translation>Debitornummer</translation>
    </message>
    <message>
        <source>E-mail and homepage</source>
        <translation>E-post og hjemmeside</translation>
    </message>
    <message>
        <source>Company number</source>
        <translation>Firmanummer</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Vedlegg</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flagg</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Fjern alle</translation>
    </message>
    <message>
        <source> Copy profile to </source>
        <translation> Kopier profil til </translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Konsern</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Byrå</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Byråkonsern</translation>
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
        <translation>Delt regning</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Markedssegment</translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation>Salgssted</translation>
    </message>
    <message>
        <source>Purpose code</source>
        <translation>Formålskode</translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation>Gjestetype</translation>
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
        <translation>Bordnummer eller stolnummer må være større enn 0</translation>
    </message>
    <message>
        <source>Please choose a hotel for the table </source>
        <translation>Velg et hotell for bordet </translation>
    </message>
    <message>
        <source>Only LUMIVERT Login can create/edit tables on other hotels than the currently logged on one </source>
        <translation>Bare LUMIVERT-pålogging kan opprette/endre bord på andre hoteller enn det som er pålogget </translation>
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
        <translation>Bordfelt </translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation>Hotell:</translation>
    </message>
    <message>
        <source>Table type:</source>
        <translation>Bordtype:</translation>
    </message>
    <message>
        <source>TableNumber:</source>
        <translation>Bordnummer:</translation>
    </message>
    <message>
        <source>ChairNumber:</source>
        <translation>Stolnummer:</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Bordnavn:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farge:</translation>
    </message>
    <message>
        <source>Pax:</source>
        <translation>Personer:</translation>
    </message>
    <message>
        <source>= required</source>
        <translation>= påkrevd</translation>
    </message>
    <message>
        <source>Link table to other tables</source>
        <translation>Knytt bordet til andre bord</translation>
    </message>
    <message>
        <source>&lt;Linked tables&gt;</source>
        <translation>&lt;Tilknyttede bord&gt;</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Lagre/Lukk</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Lagre reservasjonen og lukk skjemaet</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Cancel changes and close form</source>
        <translation>Avbryt endringene og lukk skjemaet</translation>
    </message>
    <message>
        <source>Change table / chair</source>
        <translation>Endre bord / stol</translation>
    </message>
    <message>
        <source>New table / chair</source>
        <translation>Nytt bord / stol</translation>
    </message>
    <message>
        <source>O&amp;pen tables/Chairs</source>
        <translation>Å&amp;pne bord/stoler</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCopyTables</name>
    <message>
        <source>Copy tables to other day</source>
        <translation>Kopier bord til annen dag</translation>
    </message>
    <message>
        <source>Copy tables to period</source>
        <translation>Kopier bord til periode</translation>
    </message>
    <message>
        <source> Choose dates </source>
        <translation> Velg datoer </translation>
    </message>
    <message>
        <source>Keep existing tables on target day:</source>
        <translation>Behold eksisterende bord på måldagen:</translation>
    </message>
    <message>
        <source>Source date:</source>
        <translation>Kildedato:</translation>
    </message>
    <message>
        <source>Target date:</source>
        <translation>Måldato:</translation>
    </message>
    <message>
        <source> (only if the above option is not checked)</source>
        <translation> (bare hvis valget over ikke er krysset av)</translation>
    </message>
    <message>
        <source>Note: If a table on target day does not exist on source day, allocated bookings to it will be deallocated</source>
        <translation>Merk: Hvis et bord på måldagen ikke finnes på kildedagen, fjernes bookinger på det fra bordet</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Lagre/Lukk</translation>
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
        <translation>Nøkkelen er ikke tildelt noen reservasjon</translation>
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
        <translation>Utløpt</translation>
    </message>
    <message>
        <source>All products</source>
        <translation>Alle produkter</translation>
    </message>
    <message>
        <source>Product Kind:</source>
        <translation>Produkttype:</translation>
    </message>
    <message>
        <source>Include products:</source>
        <translation>Ta med produkter:</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktnavn</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Overnatting</translation>
    </message>
    <message>
        <source>Day product</source>
        <translation>Dagsprodukt</translation>
    </message>
    <message>
        <source>Pension Type</source>
        <translation>Pensjonstype</translation>
    </message>
    <message>
        <source>Product Type</source>
        <translation>Produkttype</translation>
    </message>
    <message>
        <source>Product Sub Type</source>
        <translation>Produktundertype</translation>
    </message>
    <message>
        <source>Packet name</source>
        <translation>Pakkenavn</translation>
    </message>
    <message>
        <source>Include products</source>
        <translation>Ta med produkter</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Beregn på nytt</translation>
    </message>
    <message>
        <source>Onl. Priority</source>
        <translation>Onl. prioritet</translation>
    </message>
    <message>
        <source>Edit priority (sorting) of products in online availability searches</source>
        <translation>Rediger prioritet (sortering) av produkter i søk etter ledighet på nett</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>Finn %1</translation>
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
        <translation>Vil du beregne prisene på nytt for alle fremtidige ankommende reservasjoner?<byte value="xd"/><byte value="xd"/>Du bør lukke alle aktive Orvanta-programmer før du velger Ja!</translation>
    </message>
    <message>
        <source>Recalculating prices...</source>
        <translation>Beregner priser på nytt...</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultProduct</name>
    <message>
        <source>Search Result - %s</source>
        <translation>Søkeresultat - %s</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Vis slettede</translation>
    </message>
    <message>
        <source>Online priority</source>
        <translation>Online prioritet</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementUtilsMX</name>
    <message>
        <source>The arrangement lines of reservation %1 were not made anew: %2</source>
        <translation>Arrangementslinjene for reservasjon %1 ble ikke laget på nytt: %2</translation>
    </message>
    <message>
        <source>The arrangement lines of reservation %1 were not made anew: %2 at %3 is making them anew.</source>
        <translation>Arrangementslinjene for reservasjon %1 ble ikke laget på nytt: %2 ved %3 lager dem på nytt.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmOpenTC</name>
    <message>
        <source>Open tables/Chairs</source>
        <translation>Åpne bord/stoler</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Bordnavn</translation>
    </message>
    <message>
        <source>Chair name</source>
        <translation>Stolnavn</translation>
    </message>
    <message>
        <source>Start Date/Time</source>
        <translation>Startdato/-tid</translation>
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
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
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
        <translation>Beskrivelse</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Tildelt</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Booket</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Saler</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Voksne</translation>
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
        <translation>Handling</translation>
    </message>
    <message>
        <source>Zoom current page</source>
        <translation>Zoom gjeldende side</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Make new followup</source>
        <translation>Opprett ny oppfølging</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Removes followup</source>
        <translation>Fjerner oppfølging</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Utført</translation>
    </message>
    <message>
        <source>Complete selected followup</source>
        <translation>Fullfør valgt oppfølging</translation>
    </message>
    <message>
        <source>ToDo list</source>
        <translation>Huskeliste</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservasjoner</translation>
    </message>
    <message>
        <source>Customer log</source>
        <translation>Kundelogg</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmHostelers</name>
    <message>
        <source>Hostel members</source>
        <translation>Vandrerhjemsmedlemmer</translation>
    </message>
    <message>
        <source>Hostel ID</source>
        <translation>Vandrerhjems-ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Adresse 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Adresse 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Sted</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Landline</source>
        <translation>Fasttelefon</translation>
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
        <translation>Visning</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>The file %1 was not found</source>
        <translation>Filen %1 ble ikke funnet</translation>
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
        <translation>%1 må være en liste med hele tall, ikke &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TArrangementQuery</name>
    <message>
        <source>%1 must be a time of day (hh:mm), not &quot;%2&quot;.</source>
        <translation>%1 må være et klokkeslett (tt:mm), ikke &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The sum of %1 is too large: %2.</source>
        <translation>Summen av %1 er for stor: %2.</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWCorporateLookup</name>
    <message>
        <source>Zavu Vizidiv Corporate lookup</source>
        <translation>Zavu Vizidiv firmaoppslag</translation>
    </message>
    <message>
        <source>Corporate ID:</source>
        <translation>Firma-ID:</translation>
    </message>
    <message>
        <source>Corporate name:</source>
        <translation>Firmanavn:</translation>
    </message>
    <message>
        <source>Either corporate ID of corporate name must be filled out.</source>
        <translation>Enten firma-ID eller firmanavn må fylles ut.</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Feil: %1 %2</translation>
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
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Do you want to attach the found member to the guest or replace the guest with the found member?</source>
        <translation>Vil du knytte det funne medlemmet til gjesten eller erstatte gjesten med det funne medlemmet?</translation>
    </message>
    <message>
        <source>Press 'Yes' to attach.</source>
        <translation>Trykk 'Ja' for å knytte.</translation>
    </message>
    <message>
        <source>Press 'No' to replace.</source>
        <translation>Trykk 'Nei' for å erstatte.</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRLookup</name>
    <message>
        <source>Zavu Vizidiv Reward lookup</source>
        <translation>Zavu Vizidiv Rewards-oppslag</translation>
    </message>
    <message>
        <source>Lookup Option</source>
        <translation>Oppslag etter</translation>
    </message>
    <message>
        <source>Rewards number</source>
        <translation>Rewards-nummer</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Name/City</source>
        <translation>Navn/by</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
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
        <translation>Klubbkode</translation>
    </message>
    <message>
        <source>Search type</source>
        <translation>Søketype</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Nøyaktig</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>Begynner med</translation>
    </message>
    <message>
        <source>= Required</source>
        <translation>= Må fylles ut</translation>
    </message>
    <message>
        <source>Wrong format of Rewards number.</source>
        <translation>Feil format på Rewards-nummer.</translation>
    </message>
    <message>
        <source>%1 not valid.</source>
        <translation>%1 er ikke gyldig.</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 må fylles ut.</translation>
    </message>
    <message>
        <source>%1 must be at least 3 characters long</source>
        <translation>%1 må være minst 3 tegn lang</translation>
    </message>
    <message>
        <source>Lookup not yet finish. Do you want to wait for a response?</source>
        <translation>Oppslaget er ikke ferdig ennå. Vil du vente på svar?</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Feil: %1 %2</translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria.</source>
        <translation>Beklager, ingenting oppfyller søkekriteriene.</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoyaltyListForm</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRLookupResult</name>
    <message>
        <source>Search result - Zavu Vizidiv Rewards</source>
        <translation>Søkeresultat - Zavu Vizidiv Rewards</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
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
        <translation>Firma-ID</translation>
    </message>
    <message>
        <source>Corporate name</source>
        <translation>Firmanavn</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Rate code</source>
        <translation>Priskode</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Reward enrollment</source>
        <translation>Zavu Vizidiv Rewards-innmelding</translation>
    </message>
    <message>
        <source>FDI:</source>
        <translation>Resepsj.-ID:</translation>
    </message>
    <message>
        <source>Name   </source>
        <translation>Navn   </translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Tittel:</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Middle:</source>
        <translation>Mellomnavn:</translation>
    </message>
    <message>
        <source>Sur:</source>
        <translation>Etternavn:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Tillegg:</translation>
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
        <translation>Arbeid</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Email offers   </source>
        <translation>Tilbud på e-post   </translation>
    </message>
    <message>
        <source>Mail offers   </source>
        <translation>Tilbud i posten   </translation>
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
        <translation>Faks</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Allow text message:</source>
        <translation>Tillat SMS:</translation>
    </message>
    <message>
        <source>Address   </source>
        <translation>Adresse   </translation>
    </message>
    <message>
        <source>Busi. Title</source>
        <translation>Stilling</translation>
    </message>
    <message>
        <source>Comp. Name:</source>
        <translation>Firmanavn:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <translation>Postnr.:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Delstat:</translation>
    </message>
    <message>
        <source>Enrollment type   </source>
        <translation>Opptjening   </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Flymil</translation>
    </message>
    <message>
        <source>Affinity:</source>
        <translation>Tilknytning:</translation>
    </message>
    <message>
        <source>Other   </source>
        <translation>Annet   </translation>
    </message>
    <message>
        <source>Show Promotions</source>
        <translation>Vis kampanjer</translation>
    </message>
    <message>
        <source>Show list of possible promotions</source>
        <translation>Vis listen over mulige kampanjer</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Fødselsdato</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 må fylles ut.</translation>
    </message>
    <message>
        <source>%1 %2 is required.</source>
        <translation>%1 %2 må fylles ut.</translation>
    </message>
    <message>
        <source>Email address not valid.</source>
        <translation>E-postadressen er ikke gyldig.</translation>
    </message>
    <message>
        <source>At least one address line is required.</source>
        <translation>Minst én adresselinje må fylles ut.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Wrong format of Miles partner account.</source>
        <translation>Feil format på flymilpartnerens kontonummer.</translation>
    </message>
    <message>
        <source>Enrollment not yet finish. Do you want to wait for a response?</source>
        <translation>Innmeldingen er ikke ferdig ennå. Vil du vente på svar?</translation>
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
        <translation>Venter på lojalitetsprogrammet...</translation>
    </message>
    <message>
        <source>Enrollment successfull.
Membership ID: %1
Loyalty level: %2</source>
        <translation>Innmeldingen lyktes.
Medlemsnummer: %1
Lojalitetsnivå: %2</translation>
    </message>
    <message>
        <source>A BWR member whit this email address already exists</source>
        <translation>Det finnes allerede et BWR-medlem med denne e-postadressen</translation>
    </message>
    <message>
        <source>Do you wish to perform a lookup?</source>
        <translation>Vil du gjøre et oppslag?</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Feil: %1 %2</translation>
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
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdato</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Sluttdato</translation>
    </message>
    <message>
        <source>Register Date</source>
        <translation>Påmeldingsdato</translation>
    </message>
</context>
<context>
    <name>TSMSTags</name>
    <message>
        <source>Reference number</source>
        <translation>Referansenummer</translation>
    </message>
    <message>
        <source>Alt. Res. No.</source>
        <translation>Alt. res.nr.</translation>
    </message>
    <message>
        <source>Guest First Name</source>
        <translation>Gjestens fornavn</translation>
    </message>
    <message>
        <source>Guest Last Name</source>
        <translation>Gjestens etternavn</translation>
    </message>
    <message>
        <source>Guest email</source>
        <translation>Gjestens e-post</translation>
    </message>
    <message>
        <source>Is smoker</source>
        <translation>Er røyker</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnavn</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Romnummer</translation>
    </message>
    <message>
        <source>Arrival date</source>
        <translation>Ankomstdato</translation>
    </message>
    <message>
        <source>Arrival time</source>
        <translation>Ankomsttid</translation>
    </message>
    <message>
        <source>Departure date</source>
        <translation>Avreisedato</translation>
    </message>
    <message>
        <source>Departure time</source>
        <translation>Avreisetid</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Firmanavn</translation>
    </message>
    <message>
        <source>Agency name</source>
        <translation>Byrånavn</translation>
    </message>
    <message>
        <source>Agent name</source>
        <translation>Agentnavn</translation>
    </message>
    <message>
        <source>Login first name</source>
        <translation>Brukerens fornavn</translation>
    </message>
    <message>
        <source>Login last name</source>
        <translation>Brukerens etternavn</translation>
    </message>
    <message>
        <source>Card code</source>
        <translation>Kortkode</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Voksne</translation>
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
        <translation>Lenke til utsjekking</translation>
    </message>
    <message>
        <source>Last 4 phone digits</source>
        <translation>Telefonnummerets siste 4 sifre</translation>
    </message>
    <message>
        <source>Key pin code</source>
        <translation>Nøkkelens PIN-kode</translation>
    </message>
    <message>
        <source>Checkin Not Paid link</source>
        <translation>Lenke til betaling ved innsjekking</translation>
    </message>
    <message>
        <source>Checkout Not Paid link</source>
        <translation>Lenke til betaling ved utsjekking</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Romnavn</translation>
    </message>
    <message>
        <source>Room description</source>
        <translation>Rombeskrivelse</translation>
    </message>
    <message>
        <source>Reservation code</source>
        <translation>Reservasjonskode</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Regning nr.</translation>
    </message>
    <message>
        <source>Ledger Not Paid Link.</source>
        <translation>Lenke til ubetalt faktura.</translation>
    </message>
    <message>
        <source>Hall arrival date</source>
        <translation>Salens ankomstdato</translation>
    </message>
    <message>
        <source>Hall departure date</source>
        <translation>Salens avreisedato</translation>
    </message>
    <message>
        <source>Hall arrival time</source>
        <translation>Salens ankomsttid</translation>
    </message>
    <message>
        <source>Hall departure time</source>
        <translation>Salens avreisetid</translation>
    </message>
    <message>
        <source>Company contact person</source>
        <translation>Firmaets kontaktperson</translation>
    </message>
    <message>
        <source>Hall total pax</source>
        <translation>Salens antall personer</translation>
    </message>
    <message>
        <source>Reg. Card Link</source>
        <translation>Lenke til registreringskort</translation>
    </message>
    <message>
        <source>Table arrival date</source>
        <translation>Bordets ankomstdato</translation>
    </message>
    <message>
        <source>Table departure date</source>
        <translation>Bordets avreisedato</translation>
    </message>
    <message>
        <source>Table arrival time</source>
        <translation>Bordets ankomsttid</translation>
    </message>
    <message>
        <source>Table departure time</source>
        <translation>Bordets avreisetid</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Produktbeskrivelse</translation>
    </message>
    <message>
        <source>&lt;Invalid tag&gt;</source>
        <translation>&lt;Ugyldig tagg&gt;</translation>
    </message>
</context>
<context>
    <name>TRtfTokenReader</name>
    <message>
        <source>The RTF groups do not balance at byte %1</source>
        <translation>RTF-gruppene går ikke opp ved byte %1</translation>
    </message>
    <message>
        <source>The text is no RTF document</source>
        <translation>Teksten er ikke et RTF-dokument</translation>
    </message>
</context>
<context>
    <name>TRtfMerge</name>
    <message>
        <source>%1 is no merge field</source>
        <translation>%1 er ikke et flettefelt</translation>
    </message>
    <message>
        <source>A merge field is not closed in the same run of text: %1</source>
        <translation>Et flettefelt er ikke lukket i samme tekstavsnitt: %1</translation>
    </message>
    <message>
        <source>&lt;&lt;endscan&gt;&gt; has no &lt;&lt;scan&gt;&gt; in the same group</source>
        <translation>&lt;&lt;endscan&gt;&gt; har ingen &lt;&lt;scan&gt;&gt; i samme gruppe</translation>
    </message>
    <message>
        <source>&lt;&lt;scan %1&gt;&gt; is not closed by &lt;&lt;endscan&gt;&gt; in the same group</source>
        <translation>&lt;&lt;scan %1&gt;&gt; lukkes ikke av &lt;&lt;endscan&gt;&gt; i samme gruppe</translation>
    </message>
    <message>
        <source>The template names the unknown dataset %1</source>
        <translation>Malen nevner det ukjente datasettet %1</translation>
    </message>
    <message>
        <source>The template names the unknown field %1.%2</source>
        <translation>Malen nevner det ukjente feltet %1.%2</translation>
    </message>
    <message>
        <source>The template names the unknown variable %1</source>
        <translation>Malen nevner den ukjente variabelen %1</translation>
    </message>
    <message>
        <source>The template calls the unknown function %1</source>
        <translation>Malen kaller den ukjente funksjonen %1</translation>
    </message>
    <message>
        <source>%1 takes %2 to %3 arguments, the template gives %4</source>
        <translation>%1 tar %2 til %3 argumenter, malen gir %4</translation>
    </message>
</context>
<context>
    <name>TLetterBase</name>
    <message>
        <source>Template doesn&apos;t fit Orvanta data</source>
        <translation>Malen passer ikke til Orvanta-data</translation>
    </message>
</context>
<context>
    <name>vendrix::TMailAddressCheck</name>
    <message>
        <source>No mail module is installed</source>
        <translation>Det er ikke installert noen e-postmodul</translation>
    </message>
    <message>
        <source>The typed in mail address is not valid&#xd;
&#xd;
Please enter a valid mail address&#xd;
 - or remove mail address</source>
        <translation>Den innskrevne e-postadressen er ikke gyldig&#xd;
&#xd;
Skriv inn en gyldig e-postadresse&#xd;
 - eller fjern e-postadressen</translation>
    </message>
    <message>
        <source>The typed in mail address domain&#xd;
(text following @)&#xd;
is apparently not valid&#xd;
&#xd;
Continue anyway?</source>
        <translation>Domenet i den innskrevne e-postadressen&#xd;
(teksten etter @)&#xd;
er tilsynelatende ikke gyldig&#xd;
&#xd;
Fortsette likevel?</translation>
    </message>
    <message>
        <source>The typed in mail address&#xd;
is already assigned to %1 %2&#xd;
&#xd;
Please enter another mail address&#xd;
 - or remove mail address</source>
        <translation>Den innskrevne e-postadressen&#xd;
er allerede tildelt %1 %2&#xd;
&#xd;
Skriv inn en annen e-postadresse&#xd;
 - eller fjern e-postadressen</translation>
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
        <translation>Nei</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaEmailerEditorForm</name>
    <message>
        <source>Orvanta Email Editor</source>
        <translation>Orvanta e-postredigering</translation>
    </message>
    <message>
        <source>&amp;Attach a file</source>
        <translation>&amp;Legg ved en fil</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>Legg ved en fil</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Mail from</source>
        <translation>E-post fra</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Mottakere</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Vedlegg</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaEmailerProgressForm</name>
    <message>
        <source>Sending email...</source>
        <translation>Sender e-post...</translation>
    </message>
    <message>
        <source>Please wait for the transmission  to finish.</source>
        <translation>Vent til overføringen er ferdig.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fremdrift</translation>
    </message>
</context>
<context>
    <name>vendrix::TColumnCustomizeForm</name>
    <message>
        <source>Customize columns</source>
        <translation>Tilpass kolonner</translation>
    </message>
    <message>
        <source>Tick the columns to show:</source>
        <translation>Kryss av kolonnene som skal vises:</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>Vis &amp;alle</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
</context>
<context>
    <name>TSMSService</name>
    <message>
        <source>Needs the gateway library ShortTextMessage in the folder of the program files. See www.eurobate.se.</source>
        <translation>Krever gateway-biblioteket ShortTextMessage i mappen med programfilene. Se www.eurobate.se.</translation>
    </message>
    <message>
        <source>Unable to load ShortTextMessage.dll</source>
        <translation>Kan ikke laste ShortTextMessage.dll</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.linkmobility.com.</source>
        <translation>Innebygd i systemet, krever ikke noe bibliotek. Se www.linkmobility.com.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.linkmobility.dk.</source>
        <translation>Innebygd i systemet, krever ikke noe bibliotek. Se www.linkmobility.dk.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. The ports 80, 8080 and 8081 can be used; 80 is preferred. See www.coolsms.dk.</source>
        <translation>Innebygd i systemet, krever ikke noe bibliotek. Portene 80, 8080 og 8081 kan brukes; 80 foretrekkes. Se www.coolsms.dk.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.smsteknik.se.</source>
        <translation>Innebygd i systemet, krever ikke noe bibliotek. Se www.smsteknik.se.</translation>
    </message>
    <message>
        <source>Dummy interface for internal use to test the SMS module without sending an actual SMS. No setup required for obvious reasons. No actual provider is involved.</source>
        <translation>Testgrensesnitt til intern bruk som prøver SMS-modulen uten å sende en ekte SMS. Krever ikke noe oppsett av åpenbare grunner. Ingen ekte leverandør er involvert.</translation>
    </message>
    <message>
        <source>Phone number is missing</source>
        <translation>Telefonnummer mangler</translation>
    </message>
    <message>
        <source>The receiver&apos;s number &quot;%1&quot; may hold only digits after an optional &quot;+&quot;</source>
        <translation>Mottakerens nummer &quot;%1&quot; kan bare inneholde sifre etter et valgfritt &quot;+&quot;</translation>
    </message>
    <message>
        <source>The SMS gateway is refused: plain HTTP is not allowed for this hotel</source>
        <translation>SMS-gatewayen avvises: vanlig HTTP er ikke tillatt for dette hotellet</translation>
    </message>
    <message>
        <source>The SMS gateway could not be reached: %1</source>
        <translation>SMS-gatewayen kunne ikke nås: %1</translation>
    </message>
    <message>
        <source>No SMS Service class found</source>
        <translation>Ingen SMS-tjenesteklasse funnet</translation>
    </message>
    <message>
        <source>SMS: Tel: (%1)%2. Msg: %3 Status: %4.</source>
        <translation>SMS: Tlf: (%1)%2. Melding: %3 Status: %4.</translation>
    </message>
    <message>
        <source>Error - Was not send</source>
        <translation>Feil - Ble ikke sendt</translation>
    </message>
    <message>
        <source>OK - Was send</source>
        <translation>OK - Ble sendt</translation>
    </message>
    <message>
        <source>The SMS gateway gave no answer (%1): whether it sent the message is not known</source>
        <translation>SMS-gatewayen svarte ikke (%1): om den sendte meldingen, er ukjent</translation>
    </message>
    <message>
        <source>Not known - check at the gateway before sending again</source>
        <translation>Ukjent - sjekk hos gatewayen før det sendes på nytt</translation>
    </message>
</context>
<context>
    <name>vendrix::TOnlinePaymentModule</name>
    <message>
        <source>The payment gateway did not answer, and whether it moved the money is not known; check the payment at the gateway before trying again: %1</source>
        <translation>Betalingsgatewayen svarte ikke, og det er ikke kjent om den flyttet pengene; kontroller betalingen i gatewayen før du prøver igjen: %1</translation>
    </message>
    <message>
        <source>The payment gateway did not answer and shows nothing done: %1</source>
        <translation>Betalingsgatewayen svarte ikke og viser ingenting utført: %1</translation>
    </message>
    <message>
        <source>The payment gateway refunded %1 of %2</source>
        <translation>Betalingsgatewayen refunderte %1 av %2</translation>
    </message>
    <message>
        <source>Whether the payment gateway moved the money is not known; check the payment at the gateway before trying again: %1</source>
        <translation>Det er ikke kjent om betalingsgatewayen flyttet pengene; kontroller betalingen i gatewayen før du prøver igjen: %1</translation>
    </message>
    <message>
        <source>The payment gateway answered that it captured the payment, but its books show nothing was captured</source>
        <translation>Betalingsgatewayen svarte at den innløste betalingen, men dens bøker viser at ingenting ble innløst</translation>
    </message>
    <message>
        <source>The payment gateway answered that it refunded the payment, but its books show nothing was refunded</source>
        <translation>Betalingsgatewayen svarte at den refunderte betalingen, men dens bøker viser at ingenting ble refundert</translation>
    </message>
</context>
<context>
    <name>TOTATypeMappingMX</name>
    <message>
        <source>Alias is required</source>
        <translation>Alias er påkrevd</translation>
    </message>
    <message>
        <source>Local code is required</source>
        <translation>Lokal kode er påkrevd</translation>
    </message>
    <message>
        <source>The channel code &quot;%1&quot; is mapped more than once</source>
        <translation>Kanalkoden &quot;%1&quot; er tilordnet mer enn én gang</translation>
    </message>
</context>
<context>
    <name>TSMSTemplateSendStateDialog</name>
    <message>
        <source>All of your SMS&apos;s has been sent.</source>
        <translation>Alle dine SMS-er er sendt.</translation>
    </message>
    <message>
        <source>None of your SMS&apos;s has been sent.</source>
        <translation>Ingen av dine SMS-er er sendt.</translation>
    </message>
    <message>
        <source>Some of your SMS&apos;s could no be sent.</source>
        <translation>Noen av dine SMS-er kunne ikke sendes.</translation>
    </message>
    <message>
        <source>Detail status cannot be shown.</source>
        <translation>Detaljert status kan ikke vises.</translation>
    </message>
    <message>
        <source>There were no error&apos;s detected.</source>
        <translation>Ingen feil ble funnet.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s where tags were blank.</source>
        <translation>%1 SMS-er hadde tomme tagger.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that couldn&apos;t be built.</source>
        <translation>%1 SMS-er kunne ikke lages.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that couldn&apos;t be sent.</source>
        <translation>%1 SMS-er kunne ikke sendes.</translation>
    </message>
    <message>
        <source>Blank tag</source>
        <translation>Tom tagg</translation>
    </message>
    <message>
        <source>Parse error</source>
        <translation>Tolkningsfeil</translation>
    </message>
    <message>
        <source>Send error</source>
        <translation>Sendefeil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that the gateway did not answer for: check at the gateway whether they were sent before sending them again.</source>
        <translation>%1 SMS-er fikk ikke svar fra gatewayen: sjekk hos gatewayen om de ble sendt, før de sendes på nytt.</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Whether all of your SMS&apos;s were sent is not known: the gateway did not answer for some of them.</source>
        <translation>Det er ikke kjent om alle SMS-ene dine er sendt: gatewayen svarte ikke for noen av dem.</translation>
    </message>
</context>
<context>
    <name>TSMSTemplateDialog</name>
    <message>
        <source>You have no right to send text messages to a group of guests.</source>
        <translation>Du har ikke rett til å sende SMS-er til en gruppe gjester.</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Check-out</source>
        <translation>Utsjekk</translation>
    </message>
    <message>
        <source>Table booking</source>
        <translation>Bordbestilling</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&lt;Invalid tag&gt;</source>
        <translation>&lt;Ugyldig tagg&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the standard SMS alphabet: the text is sent as Unicode.</source>
        <translation>&quot;%1&quot; er ikke i standard-SMS-alfabetet: teksten sendes som Unicode.</translation>
    </message>
    <message>
        <source>Template name is missing</source>
        <translation>Malens navn mangler</translation>
    </message>
    <message>
        <source>A template contains non-standard SMS characters!<byte value="xd"/>
<byte value="xd"/>
This will likely increase the cost of sending a SMS.<byte value="xd"/>
<byte value="xd"/>
Do you wish to save the template anyway?</source>
        <translation>En mal inneholder tegn som ikke er standard SMS-tegn!&#xd;
&#xd;
Dette vil trolig gjøre det dyrere å sende en SMS.&#xd;
&#xd;
Vil du lagre malen likevel?</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1 SMS&apos;s?</source>
        <translation>Er du sikker på at du vil sende %1 SMS-er?</translation>
    </message>
</context>
<context>
    <name>vendrix::TSMSTemplateSendStateDialog</name>
    <message>
        <source>SMS Send state</source>
        <translation>SMS-sendestatus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation>&amp;Skriv ut rapport</translation>
    </message>
    <message>
        <source>To see SMS Details,</source>
        <translation>For å se SMS-detaljer,</translation>
    </message>
    <message>
        <source>click here.</source>
        <translation>klikk her.</translation>
    </message>
    <message>
        <source>To hide SMS details,</source>
        <translation>For å skjule SMS-detaljer,</translation>
    </message>
    <message>
        <source>Click here.</source>
        <translation>Klikk her.</translation>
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
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>InterfaceRoutines</name>
    <message>
        <source>No key encoder is configured on this workstation</source>
        <translation>Det er ikke satt opp en nøkkelkoder på denne arbeidsstasjonen</translation>
    </message>
    <message>
        <source>The key encoder has no entry %1</source>
        <translation>Nøkkelkoderen har ikke inngangspunktet %1</translation>
    </message>
    <message>
        <source>This workstation has no key puncher</source>
        <translation>Denne arbeidsstasjonen har ingen nøkkelkortskriver</translation>
    </message>
    <message>
        <source>Room %1 has no key puncher</source>
        <translation>Rom %1 har ingen nøkkelkortskriver</translation>
    </message>
    <message>
        <source>The key encoder made no key for room %1</source>
        <translation>Nøkkelkoderen laget ingen nøkkel til rom %1</translation>
    </message>
    <message>
        <source>You cannot create keys in a demo system! Change hotelsetting if you need to test.</source>
        <translation>Du kan ikke lage nøkler i et demosystem! Endre hotelloppsettet hvis du trenger å teste.</translation>
    </message>
    <message>
        <source>Interface is called with an expire date which is before the execute date! (%1&lt;%2)</source>
        <translation>Grensesnittet kalles med en utløpsdato som er før utførelsesdatoen! (%1&lt;%2)</translation>
    </message>
    <message>
        <source>Room %1 is not on the %2 key system</source>
        <translation>Rom %1 er ikke på nøkkelsystemet %2</translation>
    </message>
    <message>
        <source>Method 'MakeKeyWithRetMsg_Addon' doesn't exists in DLLKeycard.dll. Please update dll to latest version</source>
        <translation>Metoden 'MakeKeyWithRetMsg_Addon' finnes ikke i DLLKeycard.dll. Oppdater dll-en til nyeste versjon</translation>
    </message>
    <message>
        <source>Error code: %1. Error message: %2</source>
        <translation>Feilkode: %1. Feilmelding: %2</translation>
    </message>
    <message>
        <source>Interface errorcode: %1</source>
        <translation>Grensesnittets feilkode: %1</translation>
    </message>
    <message>
        <source>No stay with a room for guest %1/%2</source>
        <translation>Ingen opphold med rom for gjest %1/%2</translation>
    </message>
    <message>
        <source>You can only send PayTV messages to rooms where reservation is inhouse!</source>
        <translation>Du kan bare sende PayTV-meldinger til rom der reservasjonen er innsjekket!</translation>
    </message>
    <message>
        <source>Problem with open/close. Interface returned false!</source>
        <translation>Problem med åpne/lukke. Grensesnittet returnerte usann!</translation>
    </message>
    <message>
        <source>Internet Access Error</source>
        <translation>Feil ved Internett-tilgang</translation>
    </message>
</context>
<context>
    <name>TKeySystemFX</name>
    <message>
        <source>Key card</source>
        <translation>Nøkkelkort</translation>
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
        <translation>Denne typen dokument kan ikke konverteres til PDF: %1</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Ingen skriver er installert</translation>
    </message>
</context>
<context>
    <name>vendrix::TNewMailSender</name>
    <message>
        <source>Cannot convert document to PDF</source>
        <translation>Dokumentet kan ikke konverteres til PDF</translation>
    </message>
    <message>
        <source>Documents cannot be mailed: the mail route %1 is not known</source>
        <translation>Dokumenter kan ikke sendes som e-post: e-postveien %1 er ukjent</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetter</name>
    <message>
        <source>Template doesn&apos;t fit Orvanta data</source>
        <translation>Malen passer ikke til Orvanta-data</translation>
    </message>
    <message>
        <source>Template doesn&apos;t fit reservation data</source>
        <translation>Malen passer ikke til reservasjonsdata</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmRichEditLetters</name>
    <message>
        <source>Confirmation letter</source>
        <translation>Bekreftelsesbrev</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>No text to print</source>
        <translation>Ingen tekst å skrive ut</translation>
    </message>
    <message>
        <source>The document has no file name</source>
        <translation>Dokumentet har ikke noe filnavn</translation>
    </message>
    <message>
        <source>The letter could not be saved: %1<byte value="xd"/>
The window stays open so that the changes are not lost</source>
        <translation>Brevet kunne ikke lagres: %1&#xd;
Vinduet forblir åpent slik at endringene ikke går tapt</translation>
    </message>
    <message>
        <source>The letter editor could not open the document</source>
        <translation>Brevredigeringen kunne ikke åpne dokumentet</translation>
    </message>
    <message>
        <source>The document could not be copied to the work folder</source>
        <translation>Dokumentet kunne ikke kopieres til arbeidsmappen</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterEditorForm</name>
    <message>
        <source>Confirmation letter</source>
        <translation>Bekreftelsesbrev</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Stavekontroll</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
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
        <translation>Understreket</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midtstill</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Blokkjustert</translation>
    </message>
    <message>
        <source>Inc Indent</source>
        <translation>Øk innrykk</translation>
    </message>
    <message>
        <source>Dec Indent</source>
        <translation>Reduser innrykk</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Opprett tabell</translation>
    </message>
    <message>
        <source>Table Toolbar</source>
        <translation>Tabellverktøy</translation>
    </message>
    <message>
        <source>Show Paragraphs</source>
        <translation>Vis avsnittsmerker</translation>
    </message>
    <message>
        <source>Insert Graphic</source>
        <translation>Sett inn bilde</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Sidebredde</translation>
    </message>
    <message>
        <source>Full Page</source>
        <translation>Hel side</translation>
    </message>
    <message>
        <source>Dual View</source>
        <translation>To sider</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Sett inn rad</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Sett inn kolonne</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Slett rad</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Slett kolonne</translation>
    </message>
    <message>
        <source>SpellCheck not initialized in HotelSetup</source>
        <translation>Stavekontroll er ikke slått på i hotelloppsettet</translation>
    </message>
    <message>
        <source>SpellCheck Dictionaries not installed in HotelSetup: no dictionary for %1</source>
        <translation>Stavekontrollens ordbøker er ikke installert: ingen ordbok for %1</translation>
    </message>
    <message>
        <source>Zooming %1%</source>
        <translation>Zoom %1%</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG Image File (*.jpg *.jpeg);;GIF files (*.gif);;Bitmaps (*.bmp);;PNG files (*.png);;ICO files (*.ico);;TIFF files (*.tiff)</source>
        <translation>Alle (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG-bilder (*.jpg *.jpeg);;GIF-filer (*.gif);;Punktgrafikk (*.bmp);;PNG-filer (*.png);;ICO-filer (*.ico);;TIFF-filer (*.tiff)</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Bildet kunne ikke leses: %1</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperkobling</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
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
        <translation>Tekstfarge</translation>
    </message>
    <message>
        <source>Highlight color</source>
        <translation>Uthevingsfarge</translation>
    </message>
    <message>
        <source>Paragraph color</source>
        <translation>Avsnittsfarge</translation>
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
        <translation>Rød</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oransje</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grønn</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrønn</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvit</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterExternalEditor</name>
    <message>
        <source>The document could not be copied to the work folder</source>
        <translation>Dokumentet kunne ikke kopieres til arbeidsmappen</translation>
    </message>
    <message>
        <source>No program of this desktop opens the document: %1</source>
        <translation>Ingen program på dette skrivebordet åpner dokumentet: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterBase</name>
    <message>
        <source>The Zavu Vizidiv Welcome Letter template does not exist<byte value="xd"/>
<byte value="xd"/>
Please contact Lumivert within office hours</source>
        <translation>Malen for Zavu Vizidiv-velkomstbrevet finnes ikke&#xd;
&#xd;
Kontakt Lumivert i kontortiden</translation>
    </message>
    <message>
        <source>Error copying Zavu Vizidiv Welcome Letter template into working folder</source>
        <translation>Feil ved kopiering av malen for Zavu Vizidiv-velkomstbrevet til arbeidsmappen</translation>
    </message>
    <message>
        <source>No GDPR mail body template found in this database<byte value="xd"/>
<byte value="xd"/>
Please contact Lumivert within office hours</source>
        <translation>Ingen mal for GDPR-e-posttekst finnes i denne databasen&#xd;
&#xd;
Kontakt Lumivert innenfor kontortid</translation>
    </message>
    <message>
        <source>Generel error initializing template %1</source>
        <translation>Generell feil ved klargjøring av malen %1</translation>
    </message>
    <message>
        <source>A file directory with confirmation templates does not exist</source>
        <translation>Det finnes ingen filmappe med bekreftelsesmaler</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
Zavu Vizidiv data for this Customer is not stored in Orvanta</source>
        <translation>Zavu Vizidiv-velkomstbrevet kunne ikke lages&#xd;
Zavu Vizidiv-data for denne kunden er ikke lagret i Orvanta</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
Zavu Vizidiv data for this Reservation is not stored in Orvanta</source>
        <translation>Zavu Vizidiv-velkomstbrevet kunne ikke lages&#xd;
Zavu Vizidiv-data for denne reservasjonen er ikke lagret i Orvanta</translation>
    </message>
</context>
<context>
    <name>vendrix::TMailBodyMerge</name>
    <message>
        <source>no mail body</source>
        <translation>ingen e-posttekst</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSelectFrm</name>
    <message>
        <source>Select Digital Report</source>
        <translation>Velg digital rapport</translation>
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
        <translation>Passord</translation>
    </message>
    <message>
        <source>Remote Directory</source>
        <translation>Ekstern mappe</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Passiv modus</translation>
    </message>
    <message>
        <source>SSL/SSH Mode</source>
        <translation>SSL/SSH-modus</translation>
    </message>
    <message>
        <source>TLS Mode</source>
        <translation>TLS-modus</translation>
    </message>
    <message>
        <source>Report Automation</source>
        <translation>Rapportautomatisering</translation>
    </message>
    <message>
        <source>FTP Setup</source>
        <translation>FTP-oppsett</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 må fylles ut</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Invalid port given. The port has to be a value from 1 to 65535.</source>
        <translation>Ugyldig port. Porten må være en verdi fra 1 til 65535.</translation>
    </message>
    <message>
        <source>The FTP server %1 is set up without encryption</source>
        <translation>FTP-serveren %1 er satt opp uten kryptering</translation>
    </message>
    <message>
        <source>The login and the reports travel unencrypted.</source>
        <translation>Pålogging og rapporter sendes ukryptert.</translation>
    </message>
    <message>
        <source>Report automation sends nothing to it while unencrypted FTP is not allowed.</source>
        <translation>Rapportautomatikken sender ingenting dit så lenge ukryptert FTP ikke er tillatt.</translation>
    </message>
    <message>
        <source>The FTP server %1 is set up without encryption: its login and the reports would travel unencrypted.
Save it without SSL/SSH or TLS?</source>
        <translation>FTP-serveren %1 er satt opp uten kryptering: pålogging og rapporter ville bli sendt ukryptert.
Lagre den uten SSL/SSH eller TLS?</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSetupFrm</name>
    <message>
        <source>Digital Reports Setup</source>
        <translation>Oppsett av digitale rapporter</translation>
    </message>
    <message>
        <source>Based on report</source>
        <translation>Basert på rapport</translation>
    </message>
    <message>
        <source>Send confirmation mail to this mail adress when report is generated</source>
        <translation>Send bekreftelsesmail til denne e-postadressen når rapporten er laget</translation>
    </message>
    <message>
        <source>Backup file location</source>
        <translation>Plassering av sikkerhetskopi</translation>
    </message>
    <message>
        <source>Create/edit FTP settings for report automation</source>
        <translation>Opprett/endre FTP-innstillinger for rapportautomatisering</translation>
    </message>
    <message>
        <source>Delete ftp settings for report automation</source>
        <translation>Slett FTP-innstillinger for rapportautomatisering</translation>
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
        <translation>Sett opp tidsplan for rapportlaging</translation>
    </message>
    <message>
        <source>Create/edit schedule for report automation</source>
        <translation>Opprett/endre tidsplan for rapportautomatisering</translation>
    </message>
    <message>
        <source>Delete schedule for report automation</source>
        <translation>Slett tidsplan for rapportautomatisering</translation>
    </message>
    <message>
        <source>Date type</source>
        <translation>Datotype</translation>
    </message>
    <message>
        <source>Days back</source>
        <translation>Dager tilbake</translation>
    </message>
    <message>
        <source>Days forward</source>
        <translation>Dager fram</translation>
    </message>
    <message>
        <source>Date type (Create/Modify/Cancel)</source>
        <translation>Datotype (opprettet/endret/kansellert)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Arbeidsliste</translation>
    </message>
    <message>
        <source>Show on worklist overview</source>
        <translation>Vis i arbeidslisteoversikten</translation>
    </message>
    <message>
        <source>Allow overwrite of existing file</source>
        <translation>Tillat overskriving av eksisterende fil</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Lagre/L&amp;ukk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Select a Directory for File Location</source>
        <translation>Velg en mappe for filplassering</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tidsplan</translation>
    </message>
    <message>
        <source>&lt;NEW&gt;</source>
        <translation>&lt;NY&gt;</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 må fylles ut.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Confirmation main adress</source>
        <translation>E-postadresse for bekreftelse</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mønster</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Eksporttype</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Skrivernavn</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappenavn</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>FTP-innstilling</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotell</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Bruker-ID</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Filtype</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Markedsføring</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Ledelse</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation>Digital eksport</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Digital Report Setup - [%1]</source>
        <translation>Oppsett av digital rapport - [%1]</translation>
    </message>
    <message>
        <source>Please enter a valid mail address<byte value="xd"/>
 - or remove mail address</source>
        <translation>Skriv inn en gyldig e-postadresse<byte value="xd"/>
 - eller fjern e-postadressen</translation>
    </message>
    <message>
        <source>Not possible to use File type Text when Export type is Print</source>
        <translation>Filtypen Tekst kan ikke brukes når eksporttypen er Skriv ut</translation>
    </message>
    <message>
        <source>No hotels selected</source>
        <translation>Ingen hoteller valgt</translation>
    </message>
    <message>
        <source>No access for user %1 to report: %2.</source>
        <translation>Bruker %1 har ikke tilgang til rapporten: %2.</translation>
    </message>
    <message>
        <source>No access for user %1 to hotel: %2</source>
        <translation>Bruker %1 har ikke tilgang til hotellet: %2</translation>
    </message>
    <message>
        <source>Not possible to use XML File type for selected Base on report</source>
        <translation>Filtypen XML kan ikke brukes for den valgte rapporten</translation>
    </message>
    <message>
        <source>Not possible to use XLS Data File type for selected Base on report</source>
        <translation>Filtypen XLS-data kan ikke brukes for den valgte rapporten</translation>
    </message>
    <message>
        <source>Not possible to print report for  XLS Data File type</source>
        <translation>Rapporten kan ikke skrives ut med filtypen XLS-data</translation>
    </message>
    <message>
        <source>Schedule can not be deleted. It is used for %1.</source>
        <translation>Tidsplanen kan ikke slettes. Den brukes for %1.</translation>
    </message>
    <message>
        <source>FTP setting can not be deleted. It is used for %1.</source>
        <translation>FTP-innstillingen kan ikke slettes. Den brukes for %1.</translation>
    </message>
</context>
<context>
    <name>TMailMX</name>
    <message>
        <source>Could not send GDPR mail based on reservation /, the external exception was:</source>
        <translation>Kunne ikke sende GDPR-e-post ut fra reservasjon /, den eksterne feilen var:</translation>
    </message>
    <message>
        <source>Error calling TCustomerFX.GetCustomerNumberFromHotelNumber. Is there a connection to the database at all?</source>
        <translation>Feil ved kall av TCustomerFX.GetCustomerNumberFromHotelNumber. Er det i det hele tatt forbindelse til databasen?</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is anonymized</source>
        <translation>Kunne ikke sende GDPR-e-post til kundenummer %1, som er anonymisert</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is locked by another Orvanta user</source>
        <translation>Kunne ikke sende GDPR-e-post til kundenummer %1, som er låst av en annen Orvanta-bruker</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is not a guest or a contact persons</source>
        <translation>Kunne ikke sende GDPR-e-post til kundenummer %1, som ikke er gjest eller kontaktperson</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who does not have a mail address in Orvanta</source>
        <translation>Kunne ikke sende GDPR-e-post til kundenummer %1, som ikke har en e-postadresse i Orvanta</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1 due to Orvanta problems on language definitions or hotel settings</source>
        <translation>Kunne ikke sende GDPR-e-post til kundenummer %1 på grunn av problemer i Orvanta med språkoppsett eller hotellinnstillinger</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, could not create external Guid</source>
        <translation>Kunne ikke sende GDPR-e-post til kundenummer %1, kunne ikke lage ekstern Guid</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, unspecified mail error</source>
        <translation>Kunne ikke sende GDPR-e-post til kundenummer %1, uspesifisert e-postfeil</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, the external exception was:</source>
        <translation>Kunne ikke sende GDPR-e-post til kundenummer %1, den eksterne feilen var:</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2 due to Orvanta problems on language definitions or hotel settings</source>
        <translation>Kunne ikke sende GDPR-e-post ut fra reservasjon %1/%2 på grunn av problemer i Orvanta med språkoppsett eller hotellinnstillinger</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2, could not create external Guid</source>
        <translation>Kunne ikke sende GDPR-e-post ut fra reservasjon %1/%2, kunne ikke lage ekstern Guid</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2 unspecified mail error</source>
        <translation>Kunne ikke sende GDPR-e-post ut fra reservasjon %1/%2, uspesifisert e-postfeil</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2, the external exception was:</source>
        <translation>Kunne ikke sende GDPR-e-post ut fra reservasjon %1/%2, den eksterne feilen var:</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerOTADialog</name>
    <message>
        <source>OTA Requestor</source>
        <translation>OTA-forespørrer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test tilkobling</translation>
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
        <translation>Orvanta-innstillinger</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Update real time</source>
        <translation>Oppdater i sanntid</translation>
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
        <translation>Felles</translation>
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
        <translation>Begge</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Romtype</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Kontingent</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Allow overbooking</source>
        <translation>Tillat overbooking</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Prioritert</translation>
    </message>
    <message>
        <source>This field can only be changed by the development department.</source>
        <translation>Dette feltet kan bare endres av utviklingsavdelingen.</translation>
    </message>
    <message>
        <source>Hotel code</source>
        <translation>Hotellkode</translation>
    </message>
    <message>
        <source>Requestor</source>
        <translation>Forespørrer</translation>
    </message>
    <message>
        <source>Posting URL</source>
        <translation>Posterings-URL</translation>
    </message>
    <message>
        <source>OrvantaDirect URL</source>
        <translation>OrvantaDirect-URL</translation>
    </message>
    <message>
        <source>Alt.Res.No postfix</source>
        <translation>Alt. res.nr.-endelse</translation>
    </message>
    <message>
        <source>OTA Functionality</source>
        <translation>OTA-funksjonalitet</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Provisjon</translation>
    </message>
    <message>
        <source>Availability type</source>
        <translation>Tilgjengelighetstype</translation>
    </message>
    <message>
        <source>OTA Settings</source>
        <translation>OTA-innstillinger</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotellnavn</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>From system ID</source>
        <translation>Fra system-ID</translation>
    </message>
    <message>
        <source>To system ID</source>
        <translation>Til system-ID</translation>
    </message>
    <message>
        <source>HTNG Header</source>
        <translation>HTNG-hode</translation>
    </message>
    <message>
        <source>Target name space</source>
        <translation>Målnavnerom</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Att.</translation>
    </message>
    <message>
        <source>Default prod. room / day</source>
        <translation>Standardprod. rom / dag</translation>
    </message>
    <message>
        <source>Default %1</source>
        <translation>Standard %1</translation>
    </message>
    <message>
        <source>Default roomtype</source>
        <translation>Standard romtype</translation>
    </message>
    <message>
        <source>Room type differential</source>
        <translation>Romtypedifferensial</translation>
    </message>
    <message>
        <source>Default Extra</source>
        <translation>Standard ekstra</translation>
    </message>
    <message>
        <source>Days to send</source>
        <translation>Dager å sende</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Number of adult prices</source>
        <translation>Antall voksenpriser</translation>
    </message>
    <message>
        <source>Number of child1 prices</source>
        <translation>Antall barn1-priser</translation>
    </message>
    <message>
        <source>Number of child2 prices</source>
        <translation>Antall barn2-priser</translation>
    </message>
    <message>
        <source>Rate element per Pax</source>
        <translation>Priselement per person</translation>
    </message>
    <message>
        <source>Child rate relative to Adult price</source>
        <translation>Barnepris i forhold til voksenpris</translation>
    </message>
    <message>
        <source>Adult and Child element Synchronous</source>
        <translation>Voksen- og barneelement synkrone</translation>
    </message>
    <message>
        <source>Adult price to send</source>
        <translation>Voksenpris å sende</translation>
    </message>
    <message>
        <source>Rate amount as Rate plan</source>
        <translation>Prisbeløp som prisplan</translation>
    </message>
    <message>
        <source>Include related rateplans</source>
        <translation>Ta med relaterte prisplaner</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Beholdning</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Allokert</translation>
    </message>
    <message>
        <source>Overbooking</source>
        <translation>Overbooking</translation>
    </message>
    <message>
        <source>Centralized</source>
        <translation>Sentralisert</translation>
    </message>
    <message>
        <source>Inventory per type</source>
        <translation>Beholdning per type</translation>
    </message>
    <message>
        <source>Use SetSingleRate when avail rooms is less than</source>
        <translation>Bruk SetSingleRate når ledige rom er færre enn</translation>
    </message>
    <message>
        <source>Send availability per room type</source>
        <translation>Send tilgjengelighet per romtype</translation>
    </message>
    <message>
        <source>Always send HotelInvCountNotif</source>
        <translation>Send alltid HotelInvCountNotif</translation>
    </message>
    <message>
        <source>Outbound send Overbooking allotment</source>
        <translation>Send overbooking-kontingent utgående</translation>
    </message>
    <message>
        <source>Incl. Halls</source>
        <translation>Inkl. saler</translation>
    </message>
    <message>
        <source>Days before arrival</source>
        <translation>Dager før ankomst</translation>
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
        <translation>Tillat synkroniseringsmeldinger</translation>
    </message>
    <message>
        <source>ProfileModify (Newsletter+Cust. Sync)</source>
        <translation>ProfileModify (nyhetsbrev+kundesynk.)</translation>
    </message>
    <message>
        <source>ProfileCreate (Cust. Sync)</source>
        <translation>ProfileCreate (kundesynk.)</translation>
    </message>
    <message>
        <source>ProfileRead (Cust. search)</source>
        <translation>ProfileRead (kundesøk)</translation>
    </message>
    <message>
        <source>PurchaseItem (Folio content)</source>
        <translation>PurchaseItem (folioinnhold)</translation>
    </message>
    <message>
        <source>HotelStatsNotif (Revenue)</source>
        <translation>HotelStatsNotif (omsetning)</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservasjoner</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Priser</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>The service did not answer the ping</source>
        <translation>Tjenesten svarte ikke på ping</translation>
    </message>
    <message>
        <source>The connection is OK.
Host: %1
User name: %2
Hotel code: %3</source>
        <translation>Tilkoblingen er i orden.
Vert: %1
Brukernavn: %2
Hotellkode: %3</translation>
    </message>
    <message>
        <source>The connection failed: %1
Host: %2
User name: %3
Hotel code: %4</source>
        <translation>Tilkoblingen mislyktes: %1
Vert: %2
Brukernavn: %3
Hotellkode: %4</translation>
    </message>
    <message>
        <source>Room Type Mapping</source>
        <translation>Romtypetilknytning</translation>
    </message>
    <message>
        <source>Room Mapping</source>
        <translation>Romtilknytning</translation>
    </message>
    <message>
        <source>Product Mapping</source>
        <translation>Produkttilknytning</translation>
    </message>
    <message>
        <source>Country Mapping</source>
        <translation>Landtilknytning</translation>
    </message>
    <message>
        <source>Split Bill Mapping</source>
        <translation>Delregningstilknytning</translation>
    </message>
    <message>
        <source>Segment Mapping</source>
        <translation>Segmenttilknytning</translation>
    </message>
    <message>
        <source>POS Mapping</source>
        <translation>Salgsstedtilknytning</translation>
    </message>
    <message>
        <source>Cancellation Code Mapping</source>
        <translation>Avbestillingskodetilknytning</translation>
    </message>
    <message>
        <source>Booking Channel</source>
        <translation>Bookingkanal</translation>
    </message>
    <message>
        <source>Currency mapping</source>
        <translation>Valutatilknytning</translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation>Gjestetype</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kredittkort</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Nyhetsbrev</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Betalingstype</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Korttype</translation>
    </message>
    <message>
        <source>Hall type</source>
        <translation>Saltype</translation>
    </message>
    <message>
        <source>Booking status</source>
        <translation>Bookingstatus</translation>
    </message>
    <message>
        <source>Table type</source>
        <translation>Bordtype</translation>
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
        <translation>Opprett</translation>
    </message>
    <message>
        <source>ReBook</source>
        <translation>Ombook</translation>
    </message>
    <message>
        <source>Reinstate</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>NoShow</source>
        <translation>Ikke møtt</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>CheckIn</source>
        <translation>Innsjekking</translation>
    </message>
    <message>
        <source>CheckOut</source>
        <translation>Utsjekking</translation>
    </message>
    <message>
        <source>CheckOut Folio</source>
        <translation>Utsjekking av folio</translation>
    </message>
    <message>
        <source>Pre Checkin</source>
        <translation>Forhåndsinnsjekking</translation>
    </message>
    <message>
        <source>Modify inhouse</source>
        <translation>Endre innlosjert</translation>
    </message>
    <message>
        <source>Out Room</source>
        <translation>Ut av rom</translation>
    </message>
    <message>
        <source>HotelRateAmountNotif</source>
        <translation>HotelRateAmountNotif</translation>
    </message>
    <message>
        <source>Orvanta changes</source>
        <translation>Orvanta-endringer</translation>
    </message>
    <message>
        <source>Rev. man. changes</source>
        <translation>Rev.-styringsendringer</translation>
    </message>
    <message>
        <source>HotelInvCountNotif</source>
        <translation>HotelInvCountNotif</translation>
    </message>
    <message>
        <source>Multiple rate levels</source>
        <translation>Flere prisnivåer</translation>
    </message>
    <message>
        <source>One rate level</source>
        <translation>Ett prisnivå</translation>
    </message>
    <message>
        <source>HotelAvailNotif</source>
        <translation>HotelAvailNotif</translation>
    </message>
    <message>
        <source>Summer house portal</source>
        <translation>Hytteportal</translation>
    </message>
    <message>
        <source>Accommodation</source>
        <translation>Overnatting</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Tilgjengelighet</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Fasilitet</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Tjeneste</translation>
    </message>
    <message>
        <source>Send data per day</source>
        <translation>Send data per dag</translation>
    </message>
    <message>
        <source>Orvanta Executer</source>
        <translation>Orvanta Executer</translation>
    </message>
    <message>
        <source>Send check out SMS</source>
        <translation>Send utsjekkings-SMS</translation>
    </message>
    <message>
        <source>Inbound payment</source>
        <translation>Innkommende betaling</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Payment inhouse</source>
        <translation>Betaling inhouse</translation>
    </message>
    <message>
        <source>Bonus system</source>
        <translation>Bonussystem</translation>
    </message>
    <message>
        <source>Point Ratio</source>
        <translation>Poengforhold</translation>
    </message>
    <message>
        <source>No negative amount</source>
        <translation>Ingen negativt beløp</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Ping of the direct service: %1</source>
        <translation>Ping av direktetjenesten: %1</translation>
    </message>
    <message>
        <source>Connection of the OTA library %1: %2</source>
        <translation>Tilkobling av OTA-biblioteket %1: %2</translation>
    </message>
    <message>
        <source>The channel service is reached over https only: %1</source>
        <translation>Kanaltjenesten kan bare nås over https: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TOTATypeMappingForm</name>
    <message>
        <source>Allow rate update</source>
        <translation>Tillat prisoppdatering</translation>
    </message>
    <message>
        <source>AltResNoPostfix</source>
        <translation>Alt. res.nr.-endelse</translation>
    </message>
    <message>
        <source>Pre payment</source>
        <translation>Forhåndsbetaling</translation>
    </message>
    <message>
        <source>Use Email</source>
        <translation>Bruk e-post</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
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
        <translation>Delregning</translation>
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
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>House type</source>
        <translation>Hustype</translation>
    </message>
    <message>
        <source>LOS</source>
        <translation>Oppholdslengde</translation>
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
        <translation>Kontonr.</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelinger</translation>
    </message>
    <message>
        <source>Type mapping</source>
        <translation>Typetilknytning</translation>
    </message>
    <message>
        <source> Type mapping</source>
        <translation> Typetilknytning</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Res. Status</source>
        <translation>Res.-status</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Romnummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Deposite</source>
        <translation>Depositum</translation>
    </message>
    <message>
        <source>PetFee</source>
        <translation>Dyregebyr</translation>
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
        <translation>Forbruk</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Forsikring</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengjøring</translation>
    </message>
    <message>
        <source>Calculate_Booking</source>
        <translation>Per bestilling</translation>
    </message>
    <message>
        <source>Calculate_Day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source>Calculate_Week</source>
        <translation>Per uke</translation>
    </message>
    <message>
        <source>Calculate_Person</source>
        <translation>Per person</translation>
    </message>
    <message>
        <source>Calculate_Pet</source>
        <translation>Per dyr</translation>
    </message>
    <message>
        <source>Calculate_DayPerson</source>
        <translation>Per dag og person</translation>
    </message>
    <message>
        <source>Calculate_WeekPerson</source>
        <translation>Per uke og person</translation>
    </message>
    <message>
        <source>Calculate_DayPet</source>
        <translation>Per dag og dyr</translation>
    </message>
    <message>
        <source>Calculate_WeekPet</source>
        <translation>Per uke og dyr</translation>
    </message>
    <message>
        <source>Calculate_Percent</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Selection_Unit</source>
        <translation>Valgt per enhet</translation>
    </message>
    <message>
        <source>Selection_Set</source>
        <translation>Valgt per sett</translation>
    </message>
    <message>
        <source>Measured_M3</source>
        <translation>Målt i m³</translation>
    </message>
    <message>
        <source>Measured_kWh</source>
        <translation>Målt i kWh</translation>
    </message>
    <message>
        <source>Measured_Unit</source>
        <translation>Målt per enhet</translation>
    </message>
    <message>
        <source>Measured_Hour</source>
        <translation>Målt per time</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eier</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Uspesifisert</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Hus</translation>
    </message>
    <message>
        <source>Cabin</source>
        <translation>Hytte</translation>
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
        <translation>Leilighet</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Gård</translation>
    </message>
    <message>
        <source>Add room type</source>
        <translation>Legg til romtype</translation>
    </message>
    <message>
        <source>Remove room type</source>
        <translation>Fjern romtype</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Rekkefølge</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Romtype</translation>
    </message>
</context>
<context>
    <name>TOnlineImageFTP</name>
    <message>
        <source>Cannot connect to Image server</source>
        <translation>Kan ikke koble til bildeserveren</translation>
    </message>
    <message>
        <source>No image path defined in HotelSetup</source>
        <translation>Ingen bildebane er angitt i hotelloppsettet</translation>
    </message>
    <message>
        <source>Change directory failed: </source>
        <translation>Bytte av mappe mislyktes: </translation>
    </message>
</context>
<context>
    <name>vendrix::TVeradineSystem</name>
    <message>
        <source>File '%1' was not found!

No charging will be done.</source>
        <translation>Filen '%1' ble ikke funnet!

Det blir ikke belastet noe.</translation>
    </message>
    <message>
        <source>The reading &quot;%1&quot; of room %2 on line %3 cannot be read. No charging will be done.</source>
        <translation>Avlesningen &quot;%1&quot; for rom %2 på linje %3 kan ikke leses. Det blir ikke belastet noe.</translation>
    </message>
    <message>
        <source>(Previous: %1. Current: %2. %3 enheder á %4)</source>
        <translation>(Forrige: %1. Nåværende: %2. %3 enheter á %4)</translation>
    </message>
</context>
<context>
    <name>vendrix::THeatSystem</name>
    <message>
        <source>The roomnumber could not be found!</source>
        <translation>Romnummeret ble ikke funnet!</translation>
    </message>
    <message>
        <source>A roomnumber could not be located in shared dataset!</source>
        <translation>Et romnummer ble ikke funnet i det felles datasettet!</translation>
    </message>
    <message>
        <source>Heat ware is not specified!</source>
        <translation>Det er ikke angitt en varmevare!</translation>
    </message>
    <message>
        <source>File '%1' was not found!

No charging will be done.</source>
        <translation>Filen '%1' ble ikke funnet!

Det blir ikke belastet noe.</translation>
    </message>
    <message>
        <source>A roomnumber was not specified!</source>
        <translation>Det er ikke angitt et romnummer!</translation>
    </message>
    <message>
        <source>Heat consumption could not be charged!</source>
        <translation>Varmeforbruket kunne ikke belastes!</translation>
    </message>
</context>
<context>
    <name>vendrix::TFlexControlMX</name>
    <message>
        <source>Failed to find consumption DLL.</source>
        <translation>Forbruksbiblioteket ble ikke funnet.</translation>
    </message>
    <message>
        <source>Failed to get consumption info from FlexControl.</source>
        <translation>Forbruksopplysningene kunne ikke hentes fra FlexControl.</translation>
    </message>
    <message>
        <source>No electricity ware defined for this department. Can not charge electricity.</source>
        <translation>Det er ikke definert en strømvare for denne avdelingen. Strøm kan ikke belastes.</translation>
    </message>
    <message>
        <source>No water ware defined for this department. Can not charge water.</source>
        <translation>Det er ikke definert en vannvare for denne avdelingen. Vann kan ikke belastes.</translation>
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
        <translation>SMS-maler</translation>
    </message>
    <message>
        <source>Send a Text message to the multiple guests</source>
        <translation>Send en SMS til flere gjester</translation>
    </message>
    <message>
        <source>Please use one of the template(s) below or make your own. You can use the tags to refer to information stored in Orvanta.</source>
        <translation>Bruk en av malene nedenfor, eller lag din egen. Du kan bruke tagger for å vise til opplysninger som er lagret i Orvanta.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>Nøkkelsystem</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Maler</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagger</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>View only active</source>
        <translation>Vis bare aktive</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>Sett &amp;inn</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Lagre/lukk</translation>
    </message>
    <message>
        <source>Save any changes to the templates and close this dialog.</source>
        <translation>Lagre endringene i malene, og lukk dette vinduet.</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>Save any changes to the templates without exiting this dialog.</source>
        <translation>Lagre endringene i malene uten å lukke dette vinduet.</translation>
    </message>
    <message>
        <source>&amp;Send Text Message</source>
        <translation>&amp;Send SMS</translation>
    </message>
    <message>
        <source>Sends the choosen template text to the selected guest(s).</source>
        <translation>Sender den valgte malens tekst til de valgte gjestene.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Discard any changes and close this dialog.</source>
        <translation>Forkast endringene, og lukk dette vinduet.</translation>
    </message>
    <message>
        <source>This is where you type the text to send to the guests.</source>
        <translation>Her skriver du teksten som skal sendes til gjestene.</translation>
    </message>
    <message>
        <source>Double click on a tag, use the Add button or drag&apos;n drop the tag to where you want it in the text.</source>
        <translation>Dobbeltklikk på en tagg, bruk Legg til-knappen, eller dra taggen dit du vil ha den i teksten.</translation>
    </message>
    <message>
        <source>&lt; &amp;Add</source>
        <translation>&lt; &amp;Legg til</translation>
    </message>
    <message>
        <source>Add a tag to where the cursor is located.</source>
        <translation>Legg til en tagg der markøren står.</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutoPatternFrm</name>
    <message>
        <source>Marketing</source>
        <translation>Markedsføring</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Ledelse</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation>Digital eksport</translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation>Digitale rapporter</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kjør</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vis utskrift</translation>
    </message>
    <message>
        <source>Preview as PDF</source>
        <translation>Vis som PDF</translation>
    </message>
    <message>
        <source>Custom Period</source>
        <translation>Valgfri periode</translation>
    </message>
    <message>
        <source>Select dates in calender</source>
        <translation>Velg datoer i kalenderen</translation>
    </message>
    <message>
        <source>Report name</source>
        <translation>Rapportnavn</translation>
    </message>
    <message>
        <source>Based on report</source>
        <translation>Basert på rapport</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Bruker-ID</translation>
    </message>
    <message>
        <source>Allow overwrite</source>
        <translation>Tillat overskriving</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Eksporttype</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Filtype</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tidsplan</translation>
    </message>
    <message>
        <source>Date type</source>
        <translation>Datotype</translation>
    </message>
    <message>
        <source>Export name</source>
        <translation>Eksportnavn</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Hotels</source>
        <translation>Hoteller</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Digital Report?</source>
        <translation>Er du sikker på at du vil slette den digitale rapporten?</translation>
    </message>
    <message>
        <source>Generating Digital reports ...</source>
        <translation>Lager digitale rapporter ...</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Rapport: %1</translation>
    </message>
    <message>
        <source>Report %1 manually generated</source>
        <translation>Rapport %1 laget manuelt</translation>
    </message>
    <message>
        <source>Error generate the following Reports: %1</source>
        <translation>Feil ved laging av følgende rapporter: %1</translation>
    </message>
    <message>
        <source>Report(s) sucessfully generated</source>
        <translation>Rapport(er) laget</translation>
    </message>
    <message>
        <source>No Digital reports is selected.<byte value="xd"/>
Please select the reports you want to generate by mark in column Run</source>
        <translation>Ingen digitale rapporter er valgt.<byte value="xd"/>
Velg rapportene du vil lage, ved å merke dem i kolonnen Kjør</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Arbeidsliste</translation>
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
        <translation>Strømmåler-belastning</translation>
    </message>
    <message>
        <source> Arrival</source>
        <translation> Ankomst</translation>
    </message>
    <message>
        <source>Power status on arrival</source>
        <translation>Strømstatus ved ankomst</translation>
    </message>
    <message>
        <source> Departure</source>
        <translation> Avreise</translation>
    </message>
    <message>
        <source>Power status on departure</source>
        <translation>Strømstatus ved avreise</translation>
    </message>
    <message>
        <source> Result </source>
        <translation> Resultat </translation>
    </message>
    <message>
        <source>Calculated result amount</source>
        <translation>Beregnet beløp</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Belast</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source> Room </source>
        <translation> Rom </translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardMX</name>
    <message>
        <source>Append cards to reservations</source>
        <translation>Legg kort til reservasjoner</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected reservation below.</source>
        <translation>Dra et kort i leseren for å legge det til den valgte reservasjonen nedenfor.</translation>
    </message>
    <message>
        <source>Locate cards on reservations</source>
        <translation>Finn kort på reservasjoner</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to locate which reservation it belongs to.</source>
        <translation>Dra et kort i leseren for å finne reservasjonen det tilhører.</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>Referansenummer</translation>
    </message>
    <message>
        <source>Guest number</source>
        <translation>Gjestenummer</translation>
    </message>
    <message>
        <source>Append cards to folios</source>
        <translation>Legg kort til folioer</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected folio below.</source>
        <translation>Dra et kort i leseren for å legge det til den valgte folioen nedenfor.</translation>
    </message>
    <message>
        <source>Locate cards on folios</source>
        <translation>Finn kort på folioer</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to locate which folio it belongs to.</source>
        <translation>Dra et kort i leseren for å finne folioen det tilhører.</translation>
    </message>
    <message>
        <source>Folio number</source>
        <translation>Folionummer</translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardCustomForm</name>
    <message>
        <source>Header</source>
        <translation>Overskrift</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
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
        <translation>Korthåndtering</translation>
    </message>
    <message>
        <source>Reservations:</source>
        <translation>Reservasjoner:</translation>
    </message>
    <message>
        <source>Locate card...</source>
        <translation>Finn kort...</translation>
    </message>
    <message>
        <source>Delete card(s)...</source>
        <translation>Slett kort...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name 1</source>
        <translation>Navn 1</translation>
    </message>
    <message>
        <source>Name 2</source>
        <translation>Navn 2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Ansatt</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Legg til kort</translation>
    </message>
    <message>
        <source>Add reservation...</source>
        <translation>Legg til reservasjon...</translation>
    </message>
    <message>
        <source>&amp;Append</source>
        <translation>&amp;Legg til</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>Error reading card! Please try again.</source>
        <translation>Feil ved lesing av kort! Prøv igjen.</translation>
    </message>
    <message>
        <source>Cannot append card.</source>
        <translation>Kortet kan ikke legges til.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Ukjent feil.</translation>
    </message>
    <message>
        <source>Card in use.</source>
        <translation>Kortet er i bruk.</translation>
    </message>
    <message>
        <source>Reuse of old cards not allowed.</source>
        <translation>Gjenbruk av gamle kort er ikke tillatt.</translation>
    </message>
    <message>
        <source>Unregistered card type!</source>
        <translation>Uregistrert korttype!</translation>
    </message>
    <message>
        <source>Card not found.</source>
        <translation>Kortet ble ikke funnet.</translation>
    </message>
    <message>
        <source>Card not loaded but found in the database. Reload and remove card?</source>
        <translation>Kortet er ikke lastet, men finnes i databasen. Last på nytt og fjern kortet?</translation>
    </message>
    <message>
        <source>Unexpected error when trying to delete a card re-loaded from the database.</source>
        <translation>Uventet feil ved sletting av et kort som ble lastet på nytt fra databasen.</translation>
    </message>
    <message>
        <source>Swipe the cards you want to delete. Press OK when your are done</source>
        <translation>Dra kortene du vil slette. Trykk OK når du er ferdig</translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardLocateForm</name>
    <message>
        <source>Card locater</source>
        <translation>Kortsøk</translation>
    </message>
    <message>
        <source>Locate cards</source>
        <translation>Finn kort</translation>
    </message>
    <message>
        <source>Locate a card by swiping it in the reader.</source>
        <translation>Finn et kort ved å dra det i leseren.</translation>
    </message>
    <message>
        <source>Belongs to</source>
        <translation>Tilhører</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Lagt til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Card not found.</source>
        <translation>Kortet ble ikke funnet.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCardTypeSelect</name>
    <message>
        <source>Select Cardtype</source>
        <translation>Velg korttype</translation>
    </message>
    <message>
        <source> Unknown Cardtype</source>
        <translation> Ukjent korttype</translation>
    </message>
    <message>
        <source>Multiple possible cards</source>
        <translation>Flere mulige kort</translation>
    </message>
    <message>
        <source>Please select a card type:</source>
        <translation>Velg en korttype:</translation>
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
        <translation>Utsted N-Tree-kort</translation>
    </message>
    <message>
        <source>Swipe Card/Bracelet to Issue</source>
        <translation>Dra kort/armbånd som skal utstedes</translation>
    </message>
    <message>
        <source>Folio No:</source>
        <translation>Folionr.:</translation>
    </message>
    <message>
        <source>Ware:</source>
        <translation>Vare:</translation>
    </message>
    <message>
        <source>Article Id:</source>
        <translation>Artikkel-id:</translation>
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
        <translation>Bildevelger</translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation>Hotell:</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Bildetype</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>Bilde-URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Alle bilder</translation>
    </message>
    <message>
        <source>Selected images</source>
        <translation>Valgte bilder</translation>
    </message>
    <message>
        <source> (Max %1)</source>
        <translation> (Maks. %1)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Reload images</source>
        <translation>Last inn bildene på nytt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>La&amp;gre</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Lagre/Lu&amp;kk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>%1 or more images could not be read</source>
        <translation>%1 eller flere bilder kunne ikke leses</translation>
    </message>
    <message>
        <source>Error in loading images:</source>
        <translation>Feil ved innlasting av bilder:</translation>
    </message>
    <message>
        <source>Loading images from webserver...</source>
        <translation>Laster inn bilder fra webserveren...</translation>
    </message>
    <message>
        <source>Loading images</source>
        <translation>Laster inn bilder</translation>
    </message>
    <message>
        <source>Creating subfolders...</source>
        <translation>Oppretter undermapper...</translation>
    </message>
    <message>
        <source>Moving images to new folder structure...</source>
        <translation>Flytter bilder til ny mappestruktur...</translation>
    </message>
    <message>
        <source>%1 moved to %2</source>
        <translation>%1 flyttet til %2</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCardManage</name>
    <message>
        <source>Manage Cards</source>
        <translation>Administrer kort</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Innstillinger </translation>
    </message>
    <message>
        <source>Multiple cards possible</source>
        <translation>Flere kort mulig</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Felt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Add missing types</source>
        <translation>Legg til manglende typer</translation>
    </message>
    <message>
        <source> Card codes </source>
        <translation> Kortkoder </translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Lag nye</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Send as text message</source>
        <translation>Send som SMS</translation>
    </message>
    <message>
        <source>Remove &amp;Card</source>
        <translation>Fjern &amp;kort</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.nr.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Kreditt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Select the card type of the card</source>
        <translation>Velg kortets korttype</translation>
    </message>
    <message>
        <source>Data is locked by another user! Please re-open data before adding a card.</source>
        <translation>Data er låst av en annen bruker! Åpne data på nytt før du legger til et kort.</translation>
    </message>
    <message>
        <source>Error reading card! Please try again.</source>
        <translation>Feil ved lesing av kort! Prøv igjen.</translation>
    </message>
    <message>
        <source>New key codes will be generated. Press OK To continue.</source>
        <translation>Det lages nye nøkkelkoder. Trykk OK for å fortsette.</translation>
    </message>
    <message>
        <source>Close and re-open this form, to reload the new types!</source>
        <translation>Lukk og åpne dette vinduet igjen for å laste inn de nye typene!</translation>
    </message>
    <message>
        <source>The cards are read only: %1 works on these reservations.</source>
        <translation>Kortene er skrivebeskyttet: %1 arbeider med disse reservasjonene.</translation>
    </message>
    <message>
        <source>Guests&apos; cards</source>
        <translation>Gjestenes kort</translation>
    </message>
    <message>
        <source>Card details</source>
        <translation>Kortopplysninger</translation>
    </message>
</context>
<context>
    <name>vendrix::TRogerKeyBatchFrm</name>
    <message>
        <source>Roger Key Card</source>
        <translation>Roger-nøkkelkort</translation>
    </message>
    <message>
        <source>Append cards</source>
        <translation>Legg til kort</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected reservation.</source>
        <translation>Dra et kort gjennom leseren for å legge det til den valgte reservasjonen.</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Romnummer</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Nøkler</translation>
    </message>
    <message>
        <source>Keys created</source>
        <translation>Nøkler laget</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Error assigning card</source>
        <translation>Feil ved tildeling av kort</translation>
    </message>
    <message>
        <source>Card assingment completed.</source>
        <translation>Tildeling av kort er fullført.</translation>
    </message>
</context>
<context>
    <name>vendrix::TRogerKeyFrm</name>
    <message>
        <source>Roger Key Card</source>
        <translation>Roger-nøkkelkort</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Key Card Code</source>
        <translation>Nøkkelkortkode</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Romnummer</translation>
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
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktiver</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Card not assigned to any reservation</source>
        <translation>Kortet er ikke tildelt noen reservasjon</translation>
    </message>
    <message>
        <source>No cards on reservation</source>
        <translation>Ingen kort på reservasjonen</translation>
    </message>
    <message>
        <source>The Key card does not belong to the reservation that you are checking out.<byte value="xd"/>
Are you sure that you want to delete the Key Card?</source>
        <translation>Nøkkelkortet hører ikke til reservasjonen du sjekker ut.<byte value="xd"/>
Er du sikker på at du vil slette nøkkelkortet?</translation>
    </message>
    <message>
        <source>Do you want to %1 all cards on reservation?</source>
        <translation>Vil du %1 alle kort på reservasjonen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to %1 all cards on reservation?</source>
        <translation>Er du sikker på at du vil %1 alle kort på reservasjonen?</translation>
    </message>
    <message>
        <source>An error ocurred duing %1</source>
        <translation>Det oppstod en feil under %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TChannelRestrictionForm</name>
    <message>
        <source>Channel restrictions</source>
        <translation>Kanalrestriksjoner</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Restriksjon</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Set on the chosen days</source>
        <translation>Sett på de valgte dagene</translation>
    </message>
    <message>
        <source>Choose one or more days in the grid.</source>
        <translation>Velg én eller flere dager i rutenettet.</translation>
    </message>
    <message>
        <source>The channel offers no restriction.</source>
        <translation>Kanalen tilbyr ingen restriksjon.</translation>
    </message>
    <message>
        <source>A soft close, a minimum stay and a maximum stay need a length of at least one night.</source>
        <translation>En myk stenging, et minimumsopphold og et maksimumsopphold krever en lengde på minst én natt.</translation>
    </message>
    <message>
        <source>The restriction could not be set: %1</source>
        <translation>Restriksjonen kunne ikke settes: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TTicketML</name>
    <message>
        <source>Terminal not found (&apos;%1&apos;)</source>
        <translation>Terminal ikke funnet (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>Printer set up on Terminal not accessible on process Host (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;).
Install the printer on host.</source>
        <translation>Skriveren som er satt opp på terminalen, er ikke tilgjengelig fra prosessens vert (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;).
Installer skriveren på verten.</translation>
    </message>
    <message>
        <source>Print ticket require Template and Printer in Terminal setup are specified (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;)</source>
        <translation>Utskrift av billetter krever at mal og skriver er angitt i terminaloppsettet (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>Ticket &quot;%1&quot; of %2 is not printed: %3</source>
        <translation>Billetten «%1» den %2 er ikke skrevet ut: %3</translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptMX</name>
    <message>
        <source>Folio %1 holds no line that is not on a bill already.</source>
        <translation>Folio %1 har ingen linje som ikke allerede står på en regning.</translation>
    </message>
</context>
<context>
    <name>vendrix::TTicketForm</name>
    <message>
        <source>Ticket</source>
        <translation>Billett</translation>
    </message>
    <message>
        <source>Ticket Print Dialog</source>
        <translation>Utskrift av billetter</translation>
    </message>
    <message>
        <source>Log - Arrangement</source>
        <translation>Logg - arrangement</translation>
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
        <translation>Skriv ut billetter</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avreise</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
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
        <translation>Hotellets organisasjonsnummer mangler.</translation>
    </message>
    <message>
        <source>The hotel&apos;s organisation number %1 is not valid.</source>
        <translation>Hotellets organisasjonsnummer %1 er ikke gyldig.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN or organisation number is missing.</source>
        <translation>Kundens EAN- eller organisasjonsnummer mangler.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number %1 is not valid.</source>
        <translation>Kundens EAN-nummer %1 er ikke gyldig.</translation>
    </message>
    <message>
        <source>The customer&apos;s organisation number %1 is not valid.</source>
        <translation>Kundens organisasjonsnummer %1 er ikke gyldig.</translation>
    </message>
</context>
<context>
    <name>TCashBoxComponent</name>
    <message>
        <source>Not defined</source>
        <translation>Ikke angitt</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Reskontro</translation>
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
        <translation>Overføring</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Check-in deposit</source>
        <translation>Depositum ved innsjekking</translation>
    </message>
    <message>
        <source>Wanted deposit</source>
        <translation>Ønsket depositum</translation>
    </message>
    <message>
        <source>Received deposit</source>
        <translation>Mottatt depositum</translation>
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
        <translation>Gavekort innløst</translation>
    </message>
    <message>
        <source>Gift certificate cancelled</source>
        <translation>Gavekort annullert</translation>
    </message>
    <message>
        <source>Gift certificate issued</source>
        <translation>Gavekort utstedt</translation>
    </message>
    <message>
        <source>Payment card</source>
        <translation>Betalingskort</translation>
    </message>
    <message>
        <source>Accounts receivable</source>
        <translation>Kundefordringer</translation>
    </message>
    <message>
        <source>No credit</source>
        <translation>Ingen kreditt</translation>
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
        <translation>Filen ble lagret som<byte value="xd"/>%1<byte value="xd"/>Ingen program på denne arbeidsstasjonen kan vise den.</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateMX</name>
    <message>
        <source>The gift certificate cannot be sold: its ware has no gift certificate type.</source>
        <translation>Gavekortet kan ikke selges: varen har ingen gavekorttype.</translation>
    </message>
    <message>
        <source>The gift certificate cannot be sold: the gift certificate number series is not set up.</source>
        <translation>Gavekortet kan ikke selges: nummerserien for gavekort er ikke satt opp.</translation>
    </message>
</context>
<context>
    <name>GetTransactions</name>
    <message>
        <source>Transfer from folio %1</source>
        <translation>Overført fra folio %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TOTARequestorLookupEditDialog</name>
    <message>
        <source>Company name</source>
        <translation>Firmanavn</translation>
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
        <translation>Firmanavn</translation>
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
        <translation>Hyperkobling</translation>
    </message>
    <message>
        <source>Text to show</source>
        <translation>Tekst som vises</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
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
        <translation>Bare nett-, FTP- og e-postadresser kan kobles: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterFindDialog</name>
    <message>
        <source>Find</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Erstatt med</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Skill mellom store og små bokstaver</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>Bare hele ord</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Søk etter</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Finn neste</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Erstatt alle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>%1 replacements were made.</source>
        <translation>Det ble gjort %1 erstatninger.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>&quot;%1&quot; ble ikke funnet.</translation>
    </message>
</context>
</TS>
