<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>TPrintWaitWindow</name>
    <message>
        <source>Printing</source>
        <translation>Udskriver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Waiting for the printer %1 (%2 s)...</source>
        <translation>Venter på printeren %1 (%2 s)...</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>the disk is full</source>
        <translation>disken er fuld</translation>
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
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Gem alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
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
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ne&amp;j til alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Kassér</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Gendan standarder</translation>
    </message>
</context>
<context>
    <name>CustomerKL</name>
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
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Summer house/Cottage</source>
        <translation>Sommerhus</translation>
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
        <translation>e-mailadresse</translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation>EAN-nr.</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Alle&gt;</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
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
        <translation>marts</translation>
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
        <translation>december</translation>
    </message>
    <message>
        <source>This is not a valid date<byte value="xd"/>
<byte value="xd"/>
Please enter a valid date or remove input</source>
        <translation>Dette er ikke en gyldig dato<byte value="xd"/>
<byte value="xd"/>
Indtast en gyldig dato, eller fjern indtastningen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Uge</translation>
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
        <translation>Administrer beskyttelse af gæsteadresser</translation>
    </message>
    <message>
        <source>You have insufficient rights to view protected addresses.</source>
        <translation>Du har ikke rettigheder til at se beskyttede adresser.</translation>
    </message>
</context>
<context>
    <name>ReportAutomationTL</name>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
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
        <translation>Før dagsafslutning</translation>
    </message>
    <message>
        <source>After NightAudit</source>
        <translation>Efter dagsafslutning</translation>
    </message>
    <message>
        <source>Fire warning</source>
        <translation>Brandalarm</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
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
        <translation>Ejersaldo</translation>
    </message>
    <message>
        <source>Customer segment</source>
        <translation>Kundesegment</translation>
    </message>
    <message>
        <source>Price your room</source>
        <translation>Prissæt dit værelse</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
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
        <translation>Afviste</translation>
    </message>
    <message>
        <source>Housekeeping - Rooms detail</source>
        <translation>Rengøring - værelsesdetaljer</translation>
    </message>
    <message>
        <source>Total rooms</source>
        <translation>Værelser i alt</translation>
    </message>
    <message>
        <source>Arrival rooms spec</source>
        <translation>Ankomst, værelsesspec.</translation>
    </message>
    <message>
        <source>Inhouse rooms spec</source>
        <translation>Indlogerede, værelsesspec.</translation>
    </message>
    <message>
        <source>Departure rooms spec</source>
        <translation>Afrejse, værelsesspec.</translation>
    </message>
    <message>
        <source>New / Changed / Cancelled</source>
        <translation>Ny / ændret / annulleret</translation>
    </message>
    <message>
        <source>Arrival halls spec</source>
        <translation>Ankomst, salsspec.</translation>
    </message>
    <message>
        <source>Inhouse halls spec</source>
        <translation>Igangværende, salsspec.</translation>
    </message>
    <message>
        <source>Departure halls spec</source>
        <translation>Afrejse, salsspec.</translation>
    </message>
    <message>
        <source>Departure Early Payout</source>
        <translation>Afrejse, tidlig udbetaling</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Rejseplan</translation>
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
        <translation>Rengøring - status-værelse</translation>
    </message>
    <message>
        <source>Housekeeping - Simple</source>
        <translation>Rengøring - enkel</translation>
    </message>
    <message>
        <source>CRS Error log</source>
        <translation>CRS-fejllog</translation>
    </message>
    <message>
        <source>CRS No confirmation</source>
        <translation>CRS ingen bekræftelse</translation>
    </message>
    <message>
        <source>Housekeeping - Rooms</source>
        <translation>Rengøring - værelser</translation>
    </message>
    <message>
        <source>Reg. Card</source>
        <translation>Reg.-kort</translation>
    </message>
    <message>
        <source>Room Service</source>
        <translation>Roomservice</translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Belægning</translation>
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
        <translation>Budget</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>Statusændring</translation>
    </message>
    <message>
        <source>Stat Pro - Turnover</source>
        <translation>Stat Pro - omsætning</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depositum</translation>
    </message>
    <message>
        <source>Todo - Groups</source>
        <translation>Todo - grupper</translation>
    </message>
    <message>
        <source>Todo - Namelist</source>
        <translation>Todo - navneliste</translation>
    </message>
    <message>
        <source>Todo - Shared</source>
        <translation>Todo - fælles</translation>
    </message>
    <message>
        <source>Todo - Private</source>
        <translation>Todo - privat</translation>
    </message>
    <message>
        <source>Todo - Reservation</source>
        <translation>Todo - reservation</translation>
    </message>
    <message>
        <source>Todo - Customer</source>
        <translation>Todo - kunde</translation>
    </message>
    <message>
        <source>Todo - Schedule</source>
        <translation>Todo - planlægning</translation>
    </message>
    <message>
        <source>Todo - Maintenance</source>
        <translation>Todo - vedligeholdelse</translation>
    </message>
    <message>
        <source>Todo - All</source>
        <translation>Todo - alle</translation>
    </message>
    <message>
        <source>Statistic - Stat</source>
        <translation>Statistik - stat</translation>
    </message>
    <message>
        <source>Occupancy - Hall</source>
        <translation>Belægning - sal</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Omsætning</translation>
    </message>
    <message>
        <source>Sold rooms</source>
        <translation>Solgte værelser</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Afregning</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsætning</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Orderbook Company</source>
        <translation>Ordrebog firma</translation>
    </message>
    <message>
        <source>Orderbook Contact</source>
        <translation>Ordrebog kontakt</translation>
    </message>
    <message>
        <source>Arrival - Table spec</source>
        <translation>Ankomst - bordspec.</translation>
    </message>
    <message>
        <source>Inhouse - Table spec</source>
        <translation>Igangværende - bordspec.</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Slet note</translation>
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
        <translation>Omsætning pr. time</translation>
    </message>
    <message>
        <source>Turnover per Time Interval</source>
        <translation>Omsætning pr. tidsinterval</translation>
    </message>
    <message>
        <source>MIS per day</source>
        <translation>MIS pr. dag</translation>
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
        <translation>Xelo-bookinger</translation>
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
        <translation>Produktomsætning</translation>
    </message>
    <message>
        <source>Meeting manager</source>
        <translation>Mødeplanlægger</translation>
    </message>
    <message>
        <source>Orderbook Sale</source>
        <translation>Ordrebog salg</translation>
    </message>
    <message>
        <source>Key figure</source>
        <translation>Nøgletal</translation>
    </message>
    <message>
        <source>Booking status</source>
        <translation>Bookingstatus</translation>
    </message>
    <message>
        <source>Occupancy percent</source>
        <translation>Belægningsprocent</translation>
    </message>
    <message>
        <source>Maintenace log</source>
        <translation>Vedligeholdelseslog</translation>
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
        <translation>Varestatistik</translation>
    </message>
    <message>
        <source>CXL Value</source>
        <translation>Annulleringsværdi</translation>
    </message>
    <message>
        <source>MIS Month</source>
        <translation>MIS måned</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Bookingtid</translation>
    </message>
    <message>
        <source>Hall/Arrangement overview</source>
        <translation>Sal/arrangement-oversigt</translation>
    </message>
    <message>
        <source>Arrangement list</source>
        <translation>Arrangementsliste</translation>
    </message>
    <message>
        <source>Cleaning Assistant</source>
        <translation>Rengøringsassistent</translation>
    </message>
    <message>
        <source>PaymentAuthorize</source>
        <translation>Betalingsgodkendelse</translation>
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
        <translation>Ugeplan</translation>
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
        <translation>Ank./indl./afr.</translation>
    </message>
    <message>
        <source>Hall availability</source>
        <translation>Ledige sale</translation>
    </message>
    <message>
        <source>Arrival Hall</source>
        <translation>Ankomst sal</translation>
    </message>
    <message>
        <source>Inhouse Hall</source>
        <translation>Igangværende sal</translation>
    </message>
    <message>
        <source>Dep. hall</source>
        <translation>Afr. sal</translation>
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
        <translation>Denne uge</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Sidste uge</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Næste uge</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denne måned</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Sidste måned</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Næste måned</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Sidste år</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Næste år</translation>
    </message>
    <message>
        <source>This quater</source>
        <translation>Dette kvartal</translation>
    </message>
    <message>
        <source>Last quater</source>
        <translation>Sidste kvartal</translation>
    </message>
    <message>
        <source>Next quater</source>
        <translation>Næste kvartal</translation>
    </message>
    <message>
        <source>Previous 2 days</source>
        <translation>Forrige 2 dage</translation>
    </message>
    <message>
        <source>Previous 3 days</source>
        <translation>Forrige 3 dage</translation>
    </message>
    <message>
        <source>Previous 4 days</source>
        <translation>Forrige 4 dage</translation>
    </message>
    <message>
        <source>Previous 5 days</source>
        <translation>Forrige 5 dage</translation>
    </message>
    <message>
        <source>Previous 6 days</source>
        <translation>Forrige 6 dage</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>Forrige 7 dage</translation>
    </message>
    <message>
        <source>Previous 30 days</source>
        <translation>Forrige 30 dage</translation>
    </message>
    <message>
        <source>Previous 40 days</source>
        <translation>Forrige 40 dage</translation>
    </message>
    <message>
        <source>Previous 90 days</source>
        <translation>Forrige 90 dage</translation>
    </message>
    <message>
        <source>Previous 180 days</source>
        <translation>Forrige 180 dage</translation>
    </message>
    <message>
        <source>Previous 365 days</source>
        <translation>Forrige 365 dage</translation>
    </message>
    <message>
        <source>Previous 730 days</source>
        <translation>Forrige 730 dage</translation>
    </message>
    <message>
        <source>Next 2 days</source>
        <translation>Næste 2 dage</translation>
    </message>
    <message>
        <source>Next 3 days</source>
        <translation>Næste 3 dage</translation>
    </message>
    <message>
        <source>Next 4 days</source>
        <translation>Næste 4 dage</translation>
    </message>
    <message>
        <source>Next 5 days</source>
        <translation>Næste 5 dage</translation>
    </message>
    <message>
        <source>Next 6 days</source>
        <translation>Næste 6 dage</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Næste 7 dage</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>Næste 30 dage</translation>
    </message>
    <message>
        <source>Next 40 days</source>
        <translation>Næste 40 dage</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>Næste 90 dage</translation>
    </message>
    <message>
        <source>Next 180 days</source>
        <translation>Næste 180 dage</translation>
    </message>
    <message>
        <source>Next 365 days</source>
        <translation>Næste 365 dage</translation>
    </message>
    <message>
        <source>Next 730 days</source>
        <translation>Næste 730 dage</translation>
    </message>
    <message>
        <source>Previous 60 days</source>
        <translation>Forrige 60 dage</translation>
    </message>
    <message>
        <source>Next 60 days</source>
        <translation>Næste 60 dage</translation>
    </message>
    <message>
        <source>Previous 8 days</source>
        <translation>Forrige 8 dage</translation>
    </message>
    <message>
        <source>Next 8 days</source>
        <translation>Næste 8 dage</translation>
    </message>
    <message>
        <source>Previous 14 days</source>
        <translation>Forrige 14 dage</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>Næste 14 dage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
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
        <translation>Lumivert hotelsystemer</translation>
    </message>
    <message>
        <source>This installation serves:</source>
        <translation>Denne installation betjener:</translation>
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
        <translation>Bruger:</translation>
    </message>
    <message>
        <source>&quot;A guest remembers the welcome
longer than the room.&quot;</source>
        <translation>&quot;En gæst husker velkomsten
længere end værelset.&quot;</translation>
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
        <translation>Lavet af folkene hos Lumivert</translation>
    </message>
    <message>
        <source>for hotels, their guests</source>
        <translation>til hoteller, deres gæster</translation>
    </message>
    <message>
        <source>and everyone at the counter</source>
        <translation>og alle ved skranken</translation>
    </message>
    <message>
        <source>Thank you for working with us</source>
        <translation>Tak fordi du arbejder med os</translation>
    </message>
    <message>
        <source>&quot;A guest remembers the welcome</source>
        <translation>&quot;En gæst husker velkomsten</translation>
    </message>
    <message>
        <source>longer than the room.&quot;</source>
        <translation>længere end værelset.&quot;</translation>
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
        <translation>Ikke defineret</translation>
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
        <translation>Forfaldent depositum</translation>
    </message>
    <message>
        <source>Wanted deposit</source>
        <translation>Ønsket depositum</translation>
    </message>
    <message>
        <source>Forfait, Revenue</source>
        <translation>Forfait, omsætning</translation>
    </message>
    <message>
        <source>Forfait, Rebooked</source>
        <translation>Forfait, ombooket</translation>
    </message>
    <message>
        <source>Acc. Receivable</source>
        <translation>Tilgodehavender</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Overnatning</translation>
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
        <translation>Ikke understøttet: kun RowCount understøttes.</translation>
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
        <translation>CVR-nr. %1</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Bon nr.</translation>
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
        <translation>Kontrolkode</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>VAT %1 % of %2</source>
        <translation>Moms %1 % af %2</translation>
    </message>
    <message>
        <source>Giro</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Bill %1</source>
        <translation>Bon %1</translation>
    </message>
    <message>
        <source>%1 could not be written as a file: %2</source>
        <translation>%1 kunne ikke skrives som en fil: %2</translation>
    </message>
    <message>
        <source>Mail could not be sent. Try again using Reprint.</source>
        <translation>Mailen kunne ikke sendes. Prøv igen med Genudskriv.</translation>
    </message>
    <message>
        <source>Template %1 not found on property %2</source>
        <translation>Skabelonen %1 blev ikke fundet på ejendommen %2</translation>
    </message>
    <message>
        <source>Template or relation to property for the output kind is missing</source>
        <translation>Skabelonen eller dens tilknytning til ejendommen mangler for udskriftstypen</translation>
    </message>
    <message>
        <source>No printers were found.</source>
        <translation>Der blev ikke fundet nogen printere.</translation>
    </message>
    <message>
        <source>Document could not be printed.</source>
        <translation>Dokumentet kunne ikke udskrives.</translation>
    </message>
    <message>
        <source>Cash given</source>
        <translation>Modtaget kontant</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Byttepenge</translation>
    </message>
    <message>
        <source>at %1 per 100 %2</source>
        <translation>til %1 pr. 100 %2</translation>
    </message>
    <message>
        <source>The payment terminal did not print the bill.</source>
        <translation>Betalingsterminalen udskrev ikke regningen.</translation>
    </message>
    <message>
        <source>Pre-bill</source>
        <translation>Proforma</translation>
    </message>
    <message>
        <source>This is not a bill</source>
        <translation>Dette er ikke en bon</translation>
    </message>
    <message>
        <source>Gift Certificate Bill %1</source>
        <translation>Gavekortbon %1</translation>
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
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Udløbsdato</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Kæde</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Værelse</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Afrejse</translation>
    </message>
</context>
<context>
    <name>TReceiptCX</name>
    <message>
        <source>None records found! (More info in filelog)</source>
        <translation>Ingen poster fundet! (Flere oplysninger i logfilen)</translation>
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
Tryk Annuller for at afslutte eller OK for at fortsætte...</translation>
    </message>
    <message>
        <source>Current cash Bill number %1, copy and reprint not allowed.
By Fiscal low only one copy is allowed to be printed once. Reprint is not allowed.</source>
        <translation>Kontantregning nummer %1: kopi og genudskrivning er ikke tilladt.
Efter kasseloven må der kun udskrives én kopi én gang. Genudskrivning er ikke tilladt.</translation>
    </message>
    <message>
        <source>Current Gift Token Number %1.</source>
        <translation>Aktuelt gavekortnummer %1.</translation>
    </message>
    <message>
        <source>No e-invoice can be written for the e-invoice country %1.</source>
        <translation>Der kan ikke skrives en e-faktura for e-fakturalandet %1.</translation>
    </message>
    <message>
        <source>[No selected items]</source>
        <translation>[Ingen valgte elementer]</translation>
    </message>
    <message>
        <source>Skipped(%1): Invalid or no access rights to item.</source>
        <translation>Sprunget over(%1): Ugyldigt element eller ingen adgang til det.</translation>
    </message>
    <message>
        <source>Succes (%1): %2 done.</source>
        <translation>Udført (%1): %2 færdig.</translation>
    </message>
    <message>
        <source>Skipped (%1): Unable to write %2.</source>
        <translation>Sprunget over (%1): %2 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>FCU was not ready, now recovered, you can retry action right away.
%1</source>
        <translation>Kontrolenheden var ikke klar, men er nu genoprettet; du kan prøve handlingen igen med det samme.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready. Check the wired connections and restart the FCU. Retry.
%1</source>
        <translation>Kontrolenheden er ikke klar. Kontrollér kablerne, og genstart kontrolenheden. Prøv igen.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready, please call support and report the problem.
%1</source>
        <translation>Kontrolenheden er ikke klar. Ring til support, og meld problemet.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready.
%1</source>
        <translation>Kontrolenheden er ikke klar.
%1</translation>
    </message>
    <message>
        <source>(Change User or Restart Vendrix to reactivate Fiscal system)</source>
        <translation>(Skift bruger, eller genstart Vendrix for at genaktivere det fiskale system)</translation>
    </message>
    <message>
        <source>Yes - Try to recover;
No - Deactivate the Fiscal System.</source>
        <translation>Ja - Prøv at genoprette;
Nej - Deaktivér det fiskale system.</translation>
    </message>
</context>
<context>
    <name>TeInvoice</name>
    <message>
        <source>The attachment %1 cannot be read.</source>
        <translation>Bilaget %1 kan ikke læses.</translation>
    </message>
    <message>
        <source>The e-invoice file %1 cannot be written.</source>
        <translation>E-fakturafilen %1 kan ikke skrives.</translation>
    </message>
    <message>
        <source>The e-invoice&apos;s total %1 does not match the bill&apos;s total %2.</source>
        <translation>E-fakturaens total %1 stemmer ikke med regningens total %2.</translation>
    </message>
</context>
<context>
    <name>TEInvoice2DK</name>
    <message>
        <source>The hotel&apos;s CVR number must have 8 digits.</source>
        <translation>Hotellets CVR-nummer skal have 8 cifre.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number %1 is not valid.</source>
        <translation>Kundens EAN-nummer %1 er ikke gyldigt.</translation>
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
        <translation>Skift dobbeltkalender</translation>
    </message>
    <message>
        <source>Back one year</source>
        <translation>Et år tilbage</translation>
    </message>
    <message>
        <source>Back one month</source>
        <translation>En måned tilbage</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Gå til i dag</translation>
    </message>
    <message>
        <source>Forward one month</source>
        <translation>En måned frem</translation>
    </message>
    <message>
        <source>Enter period</source>
        <translation>Angiv periode</translation>
    </message>
    <message>
        <source>Forward one year</source>
        <translation>Et år frem</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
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
        <translation>Tilføj note</translation>
    </message>
    <message>
        <source>Number of Todo&apos;s today / Number of todo&apos;s until today</source>
        <translation>Antal todo&apos;s i dag / antal todo&apos;s til og med i dag</translation>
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
        <translation>Den nødvendige System-kasse findes ikke. Kontakt systemadministratoren.</translation>
    </message>
    <message>
        <source>Login Cashbox have to be Active, Register Marking valid and on same property as receipt belongs to!
(Deleted=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4; CB.HotelId=%5; Receipt.HotelId=%6).</source>
        <translation>Login-kassen skal være aktiv, have en gyldig registermærkning og høre til samme ejendom som bonen!
(Deleted=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4; CB.HotelId=%5; Receipt.HotelId=%6).</translation>
    </message>
    <message>
        <source>Fiscal payment is not related to an Cashbox. Relation required!!! (CashPayment=%1).
Payment related to Login CashBox (Name=%2; Id=%3)</source>
        <translation>Den fiskale betaling er ikke knyttet til en kasse. Tilknytning påkrævet! (CashPayment=%1).
Betalingen er knyttet til login-kassen (Name=%2; Id=%3)</translation>
    </message>
    <message>
        <source>Fiscal payment cashbox registered to different property Organisation Numbers (Name=%1; id=%2; OrgNo=%3) than receipt property (Name=%4; id=%5; OrgNo=%6)</source>
        <translation>Den fiskale betalings kasse er registreret til en ejendom med andet organisationsnummer (Name=%1; id=%2; OrgNo=%3) end bonens ejendom (Name=%4; id=%5; OrgNo=%6)</translation>
    </message>
    <message>
        <source>Fiscal payment related Cashbox invalid. RegisterMarking required! (CashPaymentId=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4).
Invalid Cashbox replaced with Login CashBox (Name=%5; Id=%6)</source>
        <translation>Den fiskale betalings kasse er ugyldig. Registermærkning påkrævet! (CashPaymentId=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4).
Den ugyldige kasse er erstattet af login-kassen (Name=%5; Id=%6)</translation>
    </message>
</context>
<context>
    <name>vendrix::TCashDrawer</name>
    <message>
        <source>Cashbox ConnectString is empty!</source>
        <translation>Kassens forbindelsesstreng er tom!</translation>
    </message>
    <message>
        <source>CashDrawerService ConnectString is empty!</source>
        <translation>Kasseskuffetjenestens forbindelsesstreng er tom!</translation>
    </message>
</context>
<context>
    <name>TCashDrawerService</name>
    <message>
        <source>TCashDrawerService.Execute: Timeout on command %1 &gt; %2 sek</source>
        <translation>Kasseskuffen svarede ikke på %1 inden for %2 sek.</translation>
    </message>
    <message>
        <source>Service Socket: %1</source>
        <translation>Forbindelse til kasseskuffetjenesten: %1</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Optaget</translation>
    </message>
    <message>
        <source>Socket Send failed, please retry</source>
        <translation>Afsendelse mislykkedes, prøv igen</translation>
    </message>
    <message>
        <source>Service Connection timeout (%1:%2)</source>
        <translation>Tidsudløb ved forbindelse til tjenesten (%1:%2)</translation>
    </message>
</context>
<context>
    <name>vendrix::TChangeProjectForm</name>
    <message>
        <source>Change project</source>
        <translation>Skift projekt</translation>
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
        <translation>Farve</translation>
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
        <translation>Søg i kolonne:</translation>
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
        <translation>&amp;Annuller</translation>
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
        <translation>Vælg &amp;alle</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>&amp;Fravælg alle</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ingen&gt;</translation>
    </message>
    <message>
        <source>There is no room for Selected</source>
        <translation>Der er ikke plads til Valgte</translation>
    </message>
</context>
<context>
    <name>TCreditCardMX</name>
    <message>
        <source>Attention! Credit Card Interface NOT running!</source>
        <translation>Bemærk! Kreditkortinterfacet kører IKKE!</translation>
    </message>
    <message>
        <source>Credit card terminal not reachable. Connection on PC undefined, incorrect or not permited on network.</source>
        <translation>Kreditkortterminalen kan ikke nås. Forbindelsen på pc'en er udefineret, forkert eller ikke tilladt på netværket.</translation>
    </message>
    <message>
        <source>Credit Card Interface Running...</source>
        <translation>Kreditkortinterfacet kører...</translation>
    </message>
    <message>
        <source>The binding of payments &apos;%1&apos; to an creditcard type is not defined.<byte value="xd"/><byte value="xd"/>The Credit Card Interface can not be used before the bindings are defined in Management module.</source>
        <translation>Bindingen af betalingerne &apos;%1&apos; til en kreditkorttype er ikke defineret.<byte value="xd"/><byte value="xd"/>Kreditkortinterfacet kan ikke bruges, før bindingerne er defineret i administrationsmodulet.</translation>
    </message>
    <message>
        <source>Tips not related to this department.</source>
        <translation>Drikkepenge er ikke knyttet til denne afdeling.</translation>
    </message>
    <message>
        <source>Error: Credit Card Interfaces auto deactivated (Cause: Dll files are missing)!</source>
        <translation>Fejl: Kreditkortinterfaces er automatisk deaktiveret (årsag: DLL-filer mangler)!</translation>
    </message>
    <message>
        <source>Credit Card Interface</source>
        <translation>Kreditkortinterface</translation>
    </message>
    <message>
        <source>The card system reports that the transaction is no longer open. Has it been manually closed or cancelled?<byte value="xd"/><byte value="xd"/>DANGER! Pressing Yes will Close the transaction in Vendrix and<byte value="xd"/>        Cancel all not closed transactions on the reservation in credit card system.</source>
        <translation>Kortsystemet melder, at transaktionen ikke længere er åben. Er den lukket eller annulleret manuelt?<byte value="xd"/><byte value="xd"/>FARE! Tryk på Ja lukker transaktionen i Vendrix og<byte value="xd"/>        annullerer alle ikke-lukkede transaktioner på reservationen i kreditkortsystemet.</translation>
    </message>
    <message>
        <source>The terminal may have charged the card; check the terminal before you charge again</source>
        <translation>Terminalen kan have trukket beløbet på kortet; kontrollér terminalen, før du trækker igen</translation>
    </message>
    <message>
        <source>The terminal did not tell whether it charged the card of the last payment here.<byte value="xd"/><byte value="xd"/>Have you checked on the terminal that the card was not charged? Charge it now?</source>
        <translation>Terminalen oplyste ikke, om den trak beløbet på kortet ved den seneste betaling her.<byte value="xd"/><byte value="xd"/>Har du kontrolleret på terminalen, at kortet ikke blev belastet? Træk beløbet nu?</translation>
    </message>
</context>
<context>
    <name>TCustomerMX</name>
    <message>
        <source>Could not remove link<byte value="xd"/>
Another user is working on %1</source>
        <translation>Linket kunne ikke fjernes<byte value="xd"/>
En anden bruger arbejder på %1</translation>
    </message>
</context>
<context>
    <name>TDbProcess</name>
    <message>
        <source>The folio is locked by another user.</source>
        <translation>Folioen er låst af en anden bruger.</translation>
    </message>
    <message>
        <source>The folio is read only. Transaction operations are not allowed before the lock is removed.</source>
        <translation>Folioen er skrivebeskyttet. Transaktioner er ikke tilladt, før låsen er fjernet.</translation>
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
        <translation>Databasen %1 gør bogstaver små efter sin indstilling %2, anderledes end Vendrix sammenligner tekst (den gør &quot;%3&quot; til &quot;%4&quot;), så søgninger ville overse rækker. Opret databasen med LC_CTYPE &apos;C.UTF-8&apos; (det gør vendrix --create-database) og flyt dataene over i den med pg_dump og pg_restore.</translation>
    </message>
</context>
<context>
    <name>vendrix::TDepartmentListForm</name>
    <message>
        <source> Department list</source>
        <translation> Afdelingsliste</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Fravælg alle</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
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
        <translation>Hotel</translation>
    </message>
</context>
<context>
    <name>TDialog</name>
    <message>
        <source> was deleted with a total of %s rows affected. Time spent </source>
        <translation> blev slettet med i alt %s berørte rækker. Tidsforbrug </translation>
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
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
</context>
<context>
    <name>vendrix::TDlgOpen</name>
    <message>
        <source>Open ...</source>
        <translation>Åbn ...</translation>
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
        <translation> Værelse</translation>
    </message>
</context>
<context>
    <name>TErrorLogViewCX</name>
    <message>
        <source>Received yesterday: %1   Received today: </source>
        <translation>Modtaget i går: %1   Modtaget i dag: </translation>
    </message>
    <message>
        <source>    Last message: </source>
        <translation>    Seneste meddelelse: </translation>
    </message>
    <message>
        <source>No matching text found. Try to do your search from the top.</source>
        <translation>Ingen matchende tekst fundet. Prøv at søge fra toppen.</translation>
    </message>
    <message>
        <source>Mail to support needs a mail server with authentication and the support address in the settings.</source>
        <translation>Mail til support kræver en mailserver med godkendelse og supportadressen i indstillingerne.</translation>
    </message>
    <message>
        <source>Send the picture of the screen with the report? It may show guests&apos; data.</source>
        <translation>Send billedet af skærmen med rapporten? Det kan vise gæsters data.</translation>
    </message>
    <message>
        <source>You have no access to delete error reports.</source>
        <translation>Du har ikke adgang til at slette fejlrapporter.</translation>
    </message>
    <message>
        <source>Delete the %1 selected error reports?</source>
        <translation>Slet de %1 valgte fejlrapporter?</translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <source>The mail program could not be started: %1</source>
        <translation>Mailprogrammet kunne ikke startes: %1</translation>
    </message>
    <message>
        <source>The mail program ended with error %1</source>
        <translation>Mailprogrammet sluttede med fejl %1</translation>
    </message>
    <message>
        <source>The mail server did not take the mail</source>
        <translation>Mailserveren modtog ikke mailen</translation>
    </message>
    <message>
        <source>Exchange Web Services: not available on this platform</source>
        <translation>Exchange Web Services: ikke tilgængelig på denne platform</translation>
    </message>
    <message>
        <source>Error sending mail. The attachment %1 does not exist.</source>
        <translation>Fejl ved afsendelse af mail. Den vedhæftede fil %1 findes ikke.</translation>
    </message>
    <message>
        <source>Both To and From address must be filled in</source>
        <translation>Både modtager- og afsenderadresse skal udfyldes</translation>
    </message>
    <message>
        <source>To address is </source>
        <translation>Modtageradressen er </translation>
    </message>
    <message>
        <source>From address is: </source>
        <translation>Afsenderadressen er: </translation>
    </message>
    <message>
        <source>Error when sending e-mail:</source>
        <translation>Fejl ved afsendelse af e-mail:</translation>
    </message>
    <message>
        <source>Mails cannot be sent: the mail route %1 is not known</source>
        <translation>Mails kan ikke sendes: mailvejen %1 er ukendt</translation>
    </message>
</context>
<context>
    <name>TOrvantaEmailerCL</name>
    <message>
        <source>Beginning transmission</source>
        <translation>Starter overførsel</translation>
    </message>
    <message>
        <source>Resolving host name</source>
        <translation>Slår værtsnavn op</translation>
    </message>
    <message>
        <source>Connecting to Sever</source>
        <translation>Forbinder til server</translation>
    </message>
    <message>
        <source>Connection successfull</source>
        <translation>Forbindelse oprettet</translation>
    </message>
    <message>
        <source>Disconnecting from Server</source>
        <translation>Afbryder forbindelsen til server</translation>
    </message>
    <message>
        <source>Disconnection successfull</source>
        <translation>Forbindelsen afbrudt</translation>
    </message>
    <message>
        <source>Transfering message</source>
        <translation>Overfører besked</translation>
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
        <translation>FTP afbrudt</translation>
    </message>
    <message>
        <source>Ending transmission</source>
        <translation>Afslutter overførsel</translation>
    </message>
    <message>
        <source>No mail server is set up.</source>
        <translation>Der er ikke sat nogen mailserver op.</translation>
    </message>
    <message>
        <source>The mail has no recipient.</source>
        <translation>Mailen har ingen modtager.</translation>
    </message>
    <message>
        <source>The mail server&apos;s login has no user name in the settings.</source>
        <translation>Mailserverens login har intet brugernavn i indstillingerne.</translation>
    </message>
    <message>
        <source>An attachment of the mail could not be read.</source>
        <translation>En vedhæftet fil i mailen kunne ikke læses.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>Mailserveren kunne ikke nås.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Mailserveren svarede ikke i tide.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost.</source>
        <translation>Forbindelsen til mailserveren blev afbrudt.</translation>
    </message>
    <message>
        <source>The mail server offers no encrypted connection, so nothing was sent to it.</source>
        <translation>Mailserveren tilbyder ingen krypteret forbindelse, så intet blev sendt til den.</translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be made: its certificate is not trusted or it refused the connection.</source>
        <translation>Den krypterede forbindelse til mailserveren kunne ikke oprettes: dens certifikat er ikke betroet, eller den afviste forbindelsen.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Mailserveren afviste login.</translation>
    </message>
    <message>
        <source>The mail server refused the sender %1.</source>
        <translation>Mailserveren afviste afsenderen %1.</translation>
    </message>
    <message>
        <source>The mail server refused the recipient %1.</source>
        <translation>Mailserveren afviste modtageren %1.</translation>
    </message>
    <message>
        <source>The mail server did not take the mail.</source>
        <translation>Mailserveren modtog ikke mailen.</translation>
    </message>
</context>
<context>
    <name>TOnlineImageType</name>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Værelse</translation>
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
        <translation>SMTP-mail</translation>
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
        <translation>Der er ikke sat noget billedarkiv op</translation>
    </message>
    <message>
        <source>The picture store&apos;s password is not stored enciphered</source>
        <translation>Billedarkivets adgangskode er ikke gemt krypteret</translation>
    </message>
</context>
<context>
    <name>TFcuDLL</name>
    <message>
        <source>The fiscal control unit cannot be used. Check that its library is available and that the unit is available on the network.</source>
        <translation>Den fiskale kontrolenhed kan ikke bruges. Kontrollér, at dens bibliotek er tilgængeligt, og at enheden er tilgængelig på netværket.</translation>
    </message>
    <message>
        <source>The fiscal control unit has not yet answered an earlier call. Contact support.</source>
        <translation>Den fiskale kontrolenhed har endnu ikke svaret på et tidligere kald. Kontakt support.</translation>
    </message>
    <message>
        <source>The receipt is not registered: the fiscal control unit is not active.</source>
        <translation>Kvitteringen er ikke registreret: kontrolenheden er ikke aktiv.</translation>
    </message>
    <message>
        <source>The fiscal control unit did not answer within %1 seconds.</source>
        <translation>Den fiskale kontrolenhed svarede ikke inden for %1 sekunder.</translation>
    </message>
</context>
<context>
    <name>TFcuHostLibrary</name>
    <message>
        <source>The helper program of the fiscal control unit %1 cannot be started: %2</source>
        <translation>Den fiskale kontrolenheds hjælpeprogram %1 kan ikke startes: %2</translation>
    </message>
    <message>
        <source>The fiscal control unit's library %1 could not be loaded: %2</source>
        <translation>Den fiskale kontrolenheds bibliotek %1 kunne ikke indlæses: %2</translation>
    </message>
    <message>
        <source>The fiscal control unit's library did not answer within %1 seconds and was stopped; the registration is refused.</source>
        <translation>Den fiskale kontrolenheds bibliotek svarede ikke inden for %1 sekunder og blev stoppet; registreringen afvises.</translation>
    </message>
    <message>
        <source>The fiscal control unit's library gave an answer that cannot be read; the registration is refused.</source>
        <translation>Den fiskale kontrolenheds bibliotek gav et svar, der ikke kan læses; registreringen afvises.</translation>
    </message>
    <message>
        <source>The fiscal control unit's library ended unexpectedly; the registration is refused.</source>
        <translation>Den fiskale kontrolenheds bibliotek stoppede uventet; registreringen afvises.</translation>
    </message>
</context>
<context>
    <name>TFcuSharedLibrary</name>
    <message>
        <source>The fiscal unit library %1 is refused: %2</source>
        <translation>Den fiskale enheds bibliotek %1 afvises: %2</translation>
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
        <translation>Reference: %1</translation>
    </message>
</context>
<context>
    <name>TFolioMX</name>
    <message>
        <source>(Limited access)</source>
        <translation>(Begrænset adgang)</translation>
    </message>
    <message>
        <source>(Read only)</source>
        <translation>(Skrivebeskyttet)</translation>
    </message>
    <message>
        <source>(Recovered)</source>
        <translation>(Gendannet)</translation>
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
        <translation>Værelse : %1</translation>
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
        <translation>Et gavekort sælges som ét stk. pr. linje.</translation>
    </message>
</context>
<context>
    <name>TFolioXX</name>
    <message>
        <source>Function have not performed. Unknown reason.</source>
        <translation>Funktionen er ikke udført. Ukendt årsag.</translation>
    </message>
    <message>
        <source>Type a companyform (CF).</source>
        <translation>Angiv en selskabsform (CF).</translation>
    </message>
    <message>
        <source>The Hotel and Customer EAN Number must contain %s numeric characters.</source>
        <translation>Hotellets og kundens EAN-nummer skal indeholde %s cifre.</translation>
    </message>
    <message>
        <source>The Hotel and Customer EAN Number must contain from %d to %d numeric characters. If Customer EAN invalid Org No is used, which is also empty now</source>
        <translation>Hotellets og kundens EAN-nummer skal indeholde fra %d til %d cifre. Er kundens EAN ugyldigt, bruges CVR-nummeret, som også er tomt nu</translation>
    </message>
    <message>
        <source>The Email is empty</source>
        <translation>E-mailadressen er tom</translation>
    </message>
    <message>
        <source>Customer (Address) update not allowed by already written bill.<byte value="xd"/>Cancel bill to update address info.</source>
        <translation>Kunden (adressen) kan ikke opdateres, da regningen allerede er skrevet.<byte value="xd"/>Annuller regningen for at opdatere adressen.</translation>
    </message>
    <message>
        <source>Type a lastname.</source>
        <translation>Angiv et efternavn.</translation>
    </message>
    <message>
        <source>Payment on Customer.Address definition is missing.</source>
        <translation>Betaling på kundens adresse er ikke defineret.</translation>
    </message>
    <message>
        <source>The customer does not exist.</source>
        <translation>Kunden findes ikke.</translation>
    </message>
    <message>
        <source>The receipt containing credit card transactions can not be cancelled.</source>
        <translation>Regningen med betalingskorttransaktioner kan ikke annulleres.</translation>
    </message>
    <message>
        <source>The receipt can only be cancelled at the same day as printed.</source>
        <translation>Regningen kan kun annulleres samme dag, som den er udskrevet.</translation>
    </message>
    <message>
        <source>Related Invoice found. Action not allowed.</source>
        <translation>Tilknyttet faktura fundet. Handlingen er ikke tilladt.</translation>
    </message>
    <message>
        <source>Missing &quot;Bank Creditor number&quot; (Hotelsetup/Basic/Name &amp; Address) needed for creation of &quot;ledger invoice identifikation (FI)&quot; number!<byte value="xd"/>Please contact your administrator within normal working hours.</source>
        <translation>Mangler "kreditornummer i banken" (Hotelopsætning/Basis/Navn og adresse), som skal bruges til "faktura-identifikation (FI)"!<byte value="xd"/>Kontakt din administrator inden for normal arbejdstid.</translation>
    </message>
    <message>
        <source>Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)</source>
        <translation>Balance- og momskonti i alt = %f afviger fra resultatkonti i alt = %f (Folio=%d, Regning=%d)</translation>
    </message>
    <message>
        <source>Action not possible while receipt write is ongoing. Proceed by: Wait to finish, Approve or Cancel receipt. Reopen Folio. Restart Vendrix</source>
        <translation>Handlingen er ikke mulig, mens regningen skrives. Fortsæt ved at: vente, godkende eller annullere regningen. Åbne folioen igen. Genstarte Vendrix</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Den aktuelle bruger har begrænsede rettigheder til den valgte funktion</translation>
    </message>
    <message>
        <source>Debit card not allowed. Only credit posts possible</source>
        <translation>Debetkort er ikke tilladt. Kun kreditposteringer er mulige</translation>
    </message>
    <message>
        <source>Unable to complete. Reason: there are still some charged open credit card transactions.<byte value="xd"/>Cancel or print of the bill on this reference needed before you can proceed.</source>
        <translation>Kan ikke fuldføres. Årsag: der er stadig åbne, belastede korttransaktioner.<byte value="xd"/>Annuller eller udskriv regningen på denne reference, før du kan fortsætte.</translation>
    </message>
    <message>
        <source>No Card to Cancel!<byte value="xd"/>(No transactions or all transactions are closed)</source>
        <translation>Intet kort at annullere!<byte value="xd"/>(Ingen transaktioner, eller alle transaktioner er lukket)</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Der findes stadig åbne korttransaktioner.<byte value="xd"/>Salgsfolioen kan ikke lukkes, før alle kort er annulleret eller afregnet!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Kan ikke oprette folio. Mulig årsag: reservationen (adressen) er låst!</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Det er ikke tilladt at oprette en ny faktura på den valgte kundetype!</translation>
    </message>
    <message>
        <source>FCU not ready/attached. Fiscal payment require FCU to be available/present.</source>
        <translation>Kontrolenheden er ikke klar/tilsluttet. Fiskal betaling kræver, at kontrolenheden er tilgængelig.</translation>
    </message>
    <message>
        <source>The fiscal printer is locked by another user.</source>
        <translation>Den fiskale printer er låst af en anden bruger.</translation>
    </message>
    <message>
        <source>The fiscal printer is locked on terminal &apos;%s&apos; by program &apos;%s&apos;.<byte value="xd"/><byte value="xd"/>(spid %s; hpid %s)<byte value="xd"/>The printer is not avialible at the moment, please try later again.</source>
        <translation>Den fiskale printer er låst på terminal '%s' af programmet '%s'.<byte value="xd"/><byte value="xd"/>(spid %s; hpid %s)<byte value="xd"/>Printeren er ikke tilgængelig lige nu, prøv igen senere.</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Annuller for at fuldføre den fiskale betaling ved at udligne folioen og skrive regningen.<byte value="xd"/>Fortsætter du med at lukke, fjernes den ufuldstændige fiskale betaling og alle efterfølgende transaktioner.</translation>
    </message>
    <message>
        <source>Creating Fiscal Printer document aborted. Maximum of 40 lines of ware transactions exceeded.</source>
        <translation>Oprettelse af dokument til fiskal printer afbrudt. Højst 40 varelinjer er overskredet.</translation>
    </message>
    <message>
        <source>Cash Drawer is Open or Unavailable. Please close or connect Drawer and retry your last action.</source>
        <translation>Kasseskuffen er åben eller utilgængelig. Luk eller tilslut skuffen, og prøv din sidste handling igen.</translation>
    </message>
    <message>
        <source>Fiscal printer allows one copy only and it is already registrated printed.</source>
        <translation>Den fiskale printer tillader kun én kopi, og den er allerede registreret som udskrevet.</translation>
    </message>
    <message>
        <source>Reprint on receipts containing fiscal payments not allowed</source>
        <translation>Genudskrivning af regninger med fiskale betalinger er ikke tilladt</translation>
    </message>
    <message>
        <source>New Transactions on closed folios not possible.</source>
        <translation>Nye transaktioner på lukkede folioer er ikke mulige.</translation>
    </message>
    <message>
        <source>Action not allowed while folio is read only</source>
        <translation>Handlingen er ikke tilladt, mens folioen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Systemet er sat op til ikke at tillade den valgte kundetype.</translation>
    </message>
    <message>
        <source>Not allowed during separate bookeeping and folio instance hotel differs from login hotel.</source>
        <translation>Ikke tilladt ved separat bogføring, når folioens hotel er et andet end login-hotellet.</translation>
    </message>
    <message>
        <source>The user is required to login to perform the action.</source>
        <translation>Brugeren skal logge ind for at udføre handlingen.</translation>
    </message>
    <message>
        <source>Kitchen printer required.</source>
        <translation>Køkkenprinter påkrævet.</translation>
    </message>
    <message>
        <source>Kitchen printer handler is undefined.</source>
        <translation>Køkkenprinterens håndtering er ikke defineret.</translation>
    </message>
    <message>
        <source>The source folio/reservation belongs to hotel &apos;%s&apos;.<byte value="xd"/>The destination folio/reservation belongs to hotel &apos;%s&apos;.<byte value="xd"/>You are logged on hotel &apos;%s&apos;.<byte value="xd"/><byte value="xd"/>Please log on the folio/reservation hotel to perform the action.<byte value="xd"/>(Move between hotels is not allowed if bookkeeping per hotel is enabled)<byte value="xd"/>(Soft yellow background color indicate that the area is read only).</source>
        <translation>Kildefolioen/-reservationen tilhører hotellet '%s'.<byte value="xd"/>Målfolioen/-reservationen tilhører hotellet '%s'.<byte value="xd"/>Du er logget ind på hotellet '%s'.<byte value="xd"/><byte value="xd"/>Log ind på folioens/reservationens hotel for at udføre handlingen.<byte value="xd"/>(Flytning mellem hoteller er ikke tilladt, når der bogføres pr. hotel)<byte value="xd"/>(En lysegul baggrund viser, at området er skrivebeskyttet).</translation>
    </message>
    <message>
        <source>Moving Ledger or Voucher transactions to a non Customer related folio is not allowed.<byte value="xd"/>The operation is aborted</source>
        <translation>Det er ikke tilladt at flytte debitor- eller voucherposteringer til en folio uden kunde.<byte value="xd"/>Handlingen er afbrudt</translation>
    </message>
    <message>
        <source>This is a dayroom. No charging has been done.<byte value="xd"/>Do you wish to do this now?</source>
        <translation>Dette er et dagværelse. Der er ikke debiteret noget.<byte value="xd"/>Vil du gøre det nu?</translation>
    </message>
    <message>
        <source>Payment not granted</source>
        <translation>Betaling ikke godkendt</translation>
    </message>
    <message>
        <source>Cause CreditCardFee ware in Fees Waregroup is missing the creditcard fee will not be posted.<byte value="xd"/>Please setup the Fees waregroup in management or remove the fee amount from creditcard to remove this warning.</source>
        <translation>Da varen for kortgebyr mangler i varegruppen Gebyrer, bogføres kortgebyret ikke.<byte value="xd"/>Opsæt varegruppen Gebyrer i administrationen, eller fjern gebyret fra kortet for at fjerne denne advarsel.</translation>
    </message>
    <message>
        <source>Payment by credit card type not found. Credit card client auto deactivated by the system.</source>
        <translation>Betaling med korttypen blev ikke fundet. Systemet har automatisk deaktiveret kortklienten.</translation>
    </message>
    <message>
        <source>Debit credit card is restricted!<byte value="xd"/>(optional rule in HotelSetup)</source>
        <translation>Debetkort er begrænset!<byte value="xd"/>(valgfri regel i hotelopsætningen)</translation>
    </message>
    <message>
        <source>Unable to Charge Credit Card.</source>
        <translation>Kan ikke debitere kortet.</translation>
    </message>
    <message>
        <source>Unable to Checkout Card.</source>
        <translation>Kan ikke afregne kortet.</translation>
    </message>
    <message>
        <source>Credit limit reached.</source>
        <translation>Kreditgrænsen er nået.</translation>
    </message>
    <message>
        <source>Payment denied by setup</source>
        <translation>Betaling afvist af opsætningen</translation>
    </message>
    <message>
        <source>Folio balance is greater than used payment.</source>
        <translation>Folioens saldo er større end den anvendte betaling.</translation>
    </message>
    <message>
        <source>Payment not allowed caused by &quot;Force customer on Invoice option&quot;</source>
        <translation>Betaling ikke tilladt på grund af "Tving kunde på faktura"</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>Old ledger balance discovered. To proceed, remove ledger payments made before today.</source>
        <translation>Gammel debitorsaldo fundet. Fjern debitorbetalinger fra før i dag for at fortsætte.</translation>
    </message>
    <message>
        <source>Ledger payment required.</source>
        <translation>Debitorbetaling påkrævet.</translation>
    </message>
    <message>
        <source>Payment not allowed caused by &quot;Force Customer.DebtorAccount option&quot;</source>
        <translation>Betaling ikke tilladt på grund af "Tving kundens debitorkonto"</translation>
    </message>
    <message>
        <source>Action is not possible while charge payment is ongoing. Please wait on payment to finish.</source>
        <translation>Handlingen er ikke mulig, mens en betaling udføres. Vent, til betalingen er færdig.</translation>
    </message>
    <message>
        <source>Deposit is not allowed on a %s reservation</source>
        <translation>Depositum er ikke tilladt på en %s reservation</translation>
    </message>
    <message>
        <source>A linked guest reservation could not be found.</source>
        <translation>En tilknyttet gæstereservation blev ikke fundet.</translation>
    </message>
    <message>
        <source>Item not found in reservation departure collection</source>
        <translation>Elementet findes ikke blandt reservationens afrejser</translation>
    </message>
    <message>
        <source>Subreservations need to be checked out first.</source>
        <translation>Underreservationer skal checkes ud først.</translation>
    </message>
    <message>
        <source>Unable to checkout the reservation.<byte value="xd"/>Please remove the remaining table reservations (cancel table reservations if not needed).</source>
        <translation>Kan ikke checke reservationen ud.<byte value="xd"/>Fjern de resterende bordreservationer (annuller bordreservationer, der ikke skal bruges).</translation>
    </message>
    <message>
        <source>Transaction accounts on folio %d are not in balance.</source>
        <translation>Transaktionskontiene på folio %d stemmer ikke.</translation>
    </message>
    <message>
        <source>You cannot Checkout. All folios need to be in balance.</source>
        <translation>Du kan ikke checke ud. Alle folioer skal være udlignet.</translation>
    </message>
    <message>
        <source>EInvoice totals not in balance. Possible cause: receipt layout. Contact your System Administrator</source>
        <translation>E-fakturaens totaler stemmer ikke. Mulig årsag: regningens layout. Kontakt din systemadministrator</translation>
    </message>
    <message>
        <source>The folio is closed and contains unprinted transactions. The folio need to be settled.<byte value="xd"/>Do you wish to print the bill now?</source>
        <translation>Folioen er lukket og indeholder ikke-udskrevne transaktioner. Folioen skal afregnes.<byte value="xd"/>Vil du udskrive regningen nu?</translation>
    </message>
    <message>
        <source>You can not perform the action because there are still unprinted transactions on the %s.</source>
        <translation>Du kan ikke udføre handlingen, fordi der stadig er ikke-udskrevne transaktioner på %s.</translation>
    </message>
    <message>
        <source>Action cancelled because unprinted transactions are discovered.<byte value="xd"/>(Zero price transactions can by enabling a basic setting be ignored)<byte value="xd"/>(Invoice printed required on OutOfHouse, NoShow and Cancelled reservations)</source>
        <translation>Handlingen er annulleret, fordi der er fundet ikke-udskrevne transaktioner.<byte value="xd"/>(Transaktioner med nulpris kan ignoreres ved at slå en basisindstilling til)<byte value="xd"/>(Udskrevet faktura kræves på udcheckede, udeblevne og annullerede reservationer)</translation>
    </message>
    <message>
        <source>Selection consisting of items from several views or none, is invalid.</source>
        <translation>En markering med elementer fra flere visninger eller ingen er ugyldig.</translation>
    </message>
    <message>
        <source>Unable to create transaction in database</source>
        <translation>Kan ikke oprette transaktionen i databasen</translation>
    </message>
    <message>
        <source>Unable to create transaction. Validation not passed</source>
        <translation>Kan ikke oprette transaktionen. Valideringen blev ikke bestået</translation>
    </message>
    <message>
        <source>Consumption not charged since %s. Proceed with checkout?</source>
        <translation>Forbrug ikke debiteret siden %s. Fortsæt med udcheckning?</translation>
    </message>
    <message>
        <source>Recieved Deposit transaction changes require the reservation to be inhouse or outofhouse</source>
        <translation>Ændringer af modtaget depositum kræver, at reservationen er indchecket eller udchecket</translation>
    </message>
    <message>
        <source>Attention person is required by eInvoice</source>
        <translation>E-faktura kræver en kontaktperson</translation>
    </message>
    <message>
        <source>Invoice Number (identifier) is required by eInvoice</source>
        <translation>E-faktura kræver et fakturanummer (identifikator)</translation>
    </message>
    <message>
        <source>Either Hotel.KID or Customer.Debitor No. are required by E-Invoice</source>
        <translation>E-faktura kræver enten hotellets KID eller kundens debitornummer</translation>
    </message>
    <message>
        <source>Hotel Bank Account is required by E-Invoice. Flag A and B in SalesChannel/Hotel is used for the purpose.</source>
        <translation>E-faktura kræver hotellets bankkonto. Markering A og B i salgskanal/hotel bruges til formålet.</translation>
    </message>
    <message>
        <source>Error Global Gift Certificate</source>
        <translation>Fejl i globalt gavekort</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>Kan ikke udføre den ønskede handling. Kontakt din systemadministrator (se loggen for detaljer)</translation>
    </message>
    <message>
        <source>Payment not accessible from current department. Login to an department with access rigts to (counter)post payment (setup in Managment.Ware.CD field).</source>
        <translation>Betalingen er ikke tilgængelig fra den aktuelle afdeling. Log ind i en afdeling med ret til at (mod)postere betalingen (opsættes i administrationens vare, feltet CD).</translation>
    </message>
    <message>
        <source>Action is not possible while listed required sideorders are ongoing (%s)</source>
        <translation>Handlingen er ikke mulig, mens de viste påkrævede tilvalg er i gang (%s)</translation>
    </message>
    <message>
        <source>Unable to retrieve data</source>
        <translation>Kan ikke hente data</translation>
    </message>
    <message>
        <source>FCU is not ready/attached. Cash register deactivated, following Tax authorities requirements.</source>
        <translation>Kontrolenheden er ikke klar/tilsluttet. Kasseapparatet er deaktiveret efter skattemyndighedernes krav.</translation>
    </message>
    <message>
        <source>(Change User or Restart Vendrix to reactivate Fiscal system)</source>
        <translation>(Skift bruger, eller genstart Vendrix for at genaktivere det fiskale system)</translation>
    </message>
    <message>
        <source>Payment not granted by loyalty founds<byte value="xd"/>(Folio=%d;Card=%s;Email=%s;AmountIn=%m;ACredit=%m)<byte value="xd"/>(RCode=%d;RText=%s)<byte value="xd"/></source>
        <translation>Betaling ikke godkendt af bonusmidler<byte value="xd"/>(Folio=%d;Kort=%s;E-mail=%s;Beløb=%m;Kredit=%m)<byte value="xd"/>(RKode=%d;RTekst=%s)<byte value="xd"/></translation>
    </message>
    <message>
        <source>The fiscal printer job result is missing. The bill is considered not written(call failed: %s)</source>
        <translation>Resultatet af den fiskale printers job mangler. Regningen anses for ikke skrevet (kaldet mislykkedes: %s)</translation>
    </message>
    <message>
        <source>Fiscal file name information not availible</source>
        <translation>Oplysning om det fiskale filnavn er ikke tilgængelig</translation>
    </message>
    <message>
        <source>folio</source>
        <translation>folioen</translation>
    </message>
    <message>
        <source>reservation</source>
        <translation>reservationen</translation>
    </message>
    <message>
        <source>Recieved deposit have to be reversed (refund not supported)</source>
        <translation>Modtaget depositum skal tilbageføres (refundering understøttes ikke)</translation>
    </message>
    <message>
        <source>%s to ref. %s, %s</source>
        <translation>%s til ref. %s, %s</translation>
    </message>
    <message>
        <source>%s to room %d, %s</source>
        <translation>%s til værelse %d, %s</translation>
    </message>
    <message>
        <source>Folios not paid and billed: %s</source>
        <translation>Folioer, der ikke er betalt og faktureret: %s</translation>
    </message>
    <message>
        <source>The fiscal one-copy rule refuses it: a bill with a fiscal payment may be printed once more only as its one copy (Bill Copy), never reprinted.</source>
        <translation>Den fiskale regel om én kopi afviser det: en regning med en fiskal betaling må kun udskrives én gang til som sin ene kopi (Regningskopi), aldrig genudskrives.</translation>
    </message>
</context>
<context>
    <name>TFolioFX</name>
    <message>
        <source>Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)</source>
        <translation>Saldo- og momskonti i alt = %f afviger fra resultatkonti i alt=%f (Folio=%d, Kvittering=%d)</translation>
    </message>
</context>
<context>
    <name>TFolioKL</name>
    <message>
        <source>Hotel name</source>
        <translation>Hotelnavn</translation>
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
        <translation>Åben</translation>
    </message>
    <message>
        <source>Refer.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Gst</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Rm</source>
        <translation>Vær.</translation>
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
        <translation>Efternavn</translation>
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
        <translation>By</translation>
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
        <translation>Afrejsedato</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Owner House No</source>
        <translation>Ejerhus nr.</translation>
    </message>
    <message>
        <source>Cpr. No</source>
        <translation>CPR-nr.</translation>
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
        <translation>Balance</translation>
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
        <translation>Sprunget over (%s): Begrænset adgang til check-ud af ejerhusposter.</translation>
    </message>
    <message>
        <source>Skipped (%s): Restricted access for checkout of ordinary items.</source>
        <translation>Sprunget over (%s): Begrænset adgang til check-ud af almindelige poster.</translation>
    </message>
    <message>
        <source>Succes (%s): Checkout done.</source>
        <translation>Udført (%s): Check-ud gennemført.</translation>
    </message>
    <message>
        <source>Skipped (%s): </source>
        <translation>Sprunget over (%s): </translation>
    </message>
    <message>
        <source>Unable to checkout (%s).</source>
        <translation>Kan ikke checke ud (%s).</translation>
    </message>
    <message>
        <source>Ref. No: %s. Please note that the Namelist is not created.<byte value="xd"/>
You have to create the namelist before precharge!</source>
        <translation>Ref. nr.: %s. Bemærk, at navnelisten ikke er oprettet.<byte value="xd"/>
Du skal oprette navnelisten før forudbetaling!</translation>
    </message>
    <message>
        <source>Please confirm the cancellation.</source>
        <translation>Bekræft venligst annulleringen.</translation>
    </message>
    <message>
        <source>You are about to Cancel Bill. How do you wish to proceed?</source>
        <translation>Du er ved at annullere regningen. Hvordan vil du fortsætte?</translation>
    </message>
    <message>
        <source>Yes - Create Credit Nota with same payment mean. (Some payment means are not supported like Transfer, Deposit, GiftCertificate &amp; Fiscal payments)</source>
        <translation>Ja - Opret kreditnota med samme betalingsmiddel. (Nogle betalingsmidler understøttes ikke, f.eks. overførsel, depositum, gavekort og fiskale betalinger)</translation>
    </message>
    <message>
        <source>No - Creates counter posts only. User able to modify content.</source>
        <translation>Nej - Opretter kun modposteringer. Brugeren kan ændre indholdet.</translation>
    </message>
    <message>
        <source>Cancel - Cancels the action.</source>
        <translation>Annuller - Annullerer handlingen.</translation>
    </message>
    <message>
        <source>Ignore - Cancel Today printed Bill.</source>
        <translation>Ignorer - Annuller dagens udskrevne regning.</translation>
    </message>
    <message>
        <source>The bill was not cancelled.</source>
        <translation>Regningen blev ikke annulleret.</translation>
    </message>
    <message>
        <source>Charge is not possible. Select a room folio to charge the room expense.</source>
        <translation>Debitering er ikke mulig. Vælg en værelsesfolio for at debitere værelsesudgiften.</translation>
    </message>
    <message>
        <source>Access to reservation is restricted!<byte value="xd"/><byte value="xd"/>Either is reservation not yet saved or access is deliberately denied.</source>
        <translation>Adgang til reservationen er begrænset!<byte value="xd"/><byte value="xd"/>Enten er reservationen ikke gemt endnu, eller adgangen er bevidst nægtet.</translation>
    </message>
    <message>
        <source>Access to reservation (Ref: %s) is restricted!<byte value="xd"/><byte value="xd"/>Either is reservation not yet saved or access is deliberately denied.</source>
        <translation>Adgang til reservationen (Ref: %s) er begrænset!<byte value="xd"/><byte value="xd"/>Enten er reservationen ikke gemt endnu, eller adgangen er bevidst nægtet.</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Det er ikke tilladt at oprette en ny faktura på den valgte kundetype!</translation>
    </message>
    <message>
        <source>Invalid reservation signature (Ref: %s)<byte value="xd"/><byte value="xd"/>No ressources (neither rooms, halls nor tables). Booking issue!</source>
        <translation>Ugyldig reservationssignatur (Ref: %s)<byte value="xd"/><byte value="xd"/>Ingen ressourcer (hverken værelser, sale eller borde). Bookingproblem!</translation>
    </message>
    <message>
        <source>Orvanta have encountered a lock.</source>
        <translation>Orvanta er stødt på en lås.</translation>
    </message>
    <message>
        <source>Could not check whether another user has the folio open: the database did not answer. The folio is opened read only.</source>
        <translation>Det kunne ikke kontrolleres, om en anden bruger har folioen åben: databasen svarede ikke. Folioen åbnes skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Please cofirm Refund?<byte value="xd"/>Yes - Do refund using online payment module and create counter post in Orvanta<byte value="xd"/>No - Delete selected payment transaction in Orvanta only<byte value="xd"/>Cancel - cancel both parts of action.</source>
        <translation>Bekræft venligst tilbagebetaling?<byte value="xd"/>Ja - Tilbagebetal via onlinebetalingsmodulet og opret en modpostering i Orvanta<byte value="xd"/>Nej - Slet kun den valgte betalingstransaktion i Orvanta<byte value="xd"/>Annuller - annuller begge dele af handlingen.</translation>
    </message>
    <message>
        <source>Searched receipt have been cancelled. Related folio found.<byte value="xd"/>For more information on subject, please search using the bill report.</source>
        <translation>Den søgte kvittering er annulleret. Tilhørende folio fundet.<byte value="xd"/>Søg i regningsrapporten for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Systemet er sat op til ikke at tillade den valgte kundetype.</translation>
    </message>
    <message>
        <source>To open this folio type require project defined!</source>
        <translation>For at åbne denne foliotype skal der være angivet et projekt!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Kan ikke oprette folio. Mulig årsag: reservationen (adressen) er låst!</translation>
    </message>
    <message>
        <source>Unable to retrieve data</source>
        <translation>Kan ikke hente data</translation>
    </message>
    <message>
        <source>N-Tree interface message: %s (%d)</source>
        <translation>N-Tree-grænseflademeddelelse: %s (%d)</translation>
    </message>
    <message>
        <source>TFolioCX.SellTicket N-Tree interface message:<byte value="xd"/>%s</source>
        <translation>TFolioCX.SellTicket N-Tree-grænseflademeddelelse:<byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Cancel Card %s Response: %s (%d)<byte value="xd"/></source>
        <translation>Annuller kort %s svar: %s (%d)<byte value="xd"/></translation>
    </message>
    <message>
        <source>N-Tree interface Cancel Card incomplete list: <byte value="xd"/></source>
        <translation>N-Tree-grænseflade: annullering af kort ufuldstændig, liste: <byte value="xd"/></translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>The template &apos;%s&apos; for hotel &apos;%s&apos; not found.<byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Udskrivningen blev afbrudt.<byte value="xd"/><byte value="xd"/>Skabelonen &apos;%s&apos; for hotel &apos;%s&apos; blev ikke fundet.<byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>The template &apos;%s&apos; or printer &apos;%s&apos; for document &apos;%s&apos; setup not found.<byte value="xd"/><byte value="xd"/>Proceed by selecting printer or <byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Opsætningen af skabelonen &apos;%s&apos; eller printeren &apos;%s&apos; for dokumentet &apos;%s&apos; blev ikke fundet.<byte value="xd"/><byte value="xd"/>Fortsæt ved at vælge en printer eller <byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>The windows printer &apos;%s&apos; for document &apos;%s&apos; is not available.<byte value="xd"/>Printer might be not installed correctly.<byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Udskrivningen blev afbrudt.<byte value="xd"/><byte value="xd"/>Windows-printeren &apos;%s&apos; for dokumentet &apos;%s&apos; er ikke tilgængelig.<byte value="xd"/>Printeren er muligvis ikke installeret korrekt.<byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; direct printing is not setup in Orvanta. Proceed by selecting printer or <byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Direkte udskrivning af dokumentet &apos;%s&apos; er ikke sat op i Orvanta. Fortsæt ved at vælge en printer eller <byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Online payments are not available</source>
        <translation>Onlinebetalinger er ikke tilgængelige</translation>
    </message>
    <message>
        <source>to room</source>
        <translation>til værelse</translation>
    </message>
    <message>
        <source>owner folio</source>
        <translation>ejerfolio</translation>
    </message>
    <message>
        <source>to ref.</source>
        <translation>til ref.</translation>
    </message>
    <message>
        <source>Add bonuscard to the customer?</source>
        <translation>Tilføj bonuskortet til kunden?</translation>
    </message>
    <message>
        <source>Your requested amount %g. Available amount for refund: %g. Total refunded amount: %g.<byte value="xd"/>%s</source>
        <translation>Dit ønskede beløb %g. Beløb til rådighed for refusion: %g. Samlet refunderet beløb: %g.<byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Captured availible amount %f</source>
        <translation>Hævet tilgængeligt beløb %f</translation>
    </message>
    <message>
        <source>Capture failed<byte value="xd"/>(%s - %s)</source>
        <translation>Hævning mislykkedes<byte value="xd"/>(%s - %s)</translation>
    </message>
    <message>
        <source>Use global gift certificate system?</source>
        <translation>Brug globalt gavekortsystem?</translation>
    </message>
    <message>
        <source>Not enough bonus points on customer.</source>
        <translation>Ikke nok bonuspoint på kunden.</translation>
    </message>
    <message>
        <source>No bonus card registered on folio.</source>
        <translation>Der er ikke registreret noget bonuskort på folioen.</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>Den ønskede handling kan ikke udføres. Kontakt din systemadministrator (se detaljer i loggene)</translation>
    </message>
    <message>
        <source>Ware with barcode &apos;%s&apos; in department &apos;%s&apos; not found (Raw input barcode &apos;%s&apos;).<byte value="xd"/>Please update the ware supposed to have the barcode value on wares.advanced in management module.</source>
        <translation>Varen med stregkoden &apos;%s&apos; i afdelingen &apos;%s&apos; blev ikke fundet (indlæst stregkode &apos;%s&apos;).<byte value="xd"/>Opdater den vare, der skal have stregkoden, under wares.advanced i administrationsmodulet.</translation>
    </message>
    <message>
        <source>Room not inhouse</source>
        <translation>Værelset er ikke indlogeret</translation>
    </message>
    <message>
        <source>A Hall which blocks all tables is booked<byte value="xd"/>Are you sure you wish to continue?</source>
        <translation>Der er booket en sal, som blokerer alle borde<byte value="xd"/>Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>The Table and/or Chair is not created at %s on the hotel currently logged on.</source>
        <translation>Bordet og/eller stolen er ikke oprettet den %s på det hotel, der er logget på.</translation>
    </message>
    <message>
        <source>The Table and/or Chair is not created at %s</source>
        <translation>Bordet og/eller stolen er ikke oprettet den %s</translation>
    </message>
    <message>
        <source>Please log on to check in the table.</source>
        <translation>Log venligst på for at checke bordet ind.</translation>
    </message>
    <message>
        <source>To open table reservations use Invoice button.</source>
        <translation>Brug knappen Faktura for at åbne bordreservationer.</translation>
    </message>
    <message>
        <source>A new table line can not be added to reservation because of the reservation status</source>
        <translation>En ny bordlinje kan ikke tilføjes reservationen på grund af reservationens status</translation>
    </message>
    <message>
        <source>A new table line can not be added to reservation because the table<byte value="xd"/>is not on the same hotel as the chosen reservation</source>
        <translation>En ny bordlinje kan ikke tilføjes reservationen, fordi bordet<byte value="xd"/>ikke er på samme hotel som den valgte reservation</translation>
    </message>
    <message>
        <source>You are not allowed to transfer the selected amount</source>
        <translation>Du må ikke overføre det valgte beløb</translation>
    </message>
    <message>
        <source>Transfer not allowed</source>
        <translation>Overførsel er ikke tilladt</translation>
    </message>
    <message>
        <source>You are only allowed to transfer an amount of %f</source>
        <translation>Du må kun overføre et beløb på %f</translation>
    </message>
    <message>
        <source>No card terminal is installed here, so the card was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual card payment.</source>
        <translation>Der er ingen kortterminal installeret her, så kortet blev ikke trukket. Blev det trukket på en separat kortterminal? Ja bogfører det som en manuel kortbetaling.</translation>
    </message>
    <message>
        <source>The card terminal does not charge %1: the payment is bound to no card type, so the card was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual card payment.</source>
        <translation>Kortterminalen trækker ikke %1: betalingen er ikke knyttet til nogen korttype, så kortet blev ikke trukket. Blev det trukket på en selvstændig kortterminal? Ja bogfører det som en manuel kortbetaling.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioClientHost</name>
    <message>
        <source>The folio window is not available.</source>
        <translation>Foliovinduet er ikke tilgængeligt.</translation>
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
        <translation>Sprunget over (%s): Betalingen kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>Skipped (%s): Folio not in balance.</source>
        <translation>Sprunget over (%s): Folioen er ikke i balance.</translation>
    </message>
    <message>
        <source>Skipped (%s): Unable to write new bill.</source>
        <translation>Sprunget over (%s): Ny regning kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Bill %1 is valid and paid, but it was not printed (%2). Print it again from the invoice list.</source>
        <translation>Regning %1 er gyldig og betalt, men den blev ikke udskrevet (%2). Udskriv den igen fra fakturalisten.</translation>
    </message>
    <message>
        <source>Reservation %s with type of %s is not setup for processing by digital service (%s)</source>
        <translation>Reservation %s af typen %s er ikke sat op til behandling af den digitale tjeneste (%s)</translation>
    </message>
    <message>
        <source>Bonus card may not be registered conference bills.</source>
        <translation>Bonuskort må ikke registreres på konferenceregninger.</translation>
    </message>
    <message>
        <source>Do you wish to register bonus card on all folios for this reservation?</source>
        <translation>Vil du registrere bonuskortet på alle folioer for denne reservation?</translation>
    </message>
    <message>
        <source>One or more folios failed to register with bonus card system.<byte value="xd"/>Please register the bonus card manually on the folio(s).</source>
        <translation>En eller flere folioer kunne ikke registreres i bonuskortsystemet.<byte value="xd"/>Registrer bonuskortet manuelt på folioen/folioerne.</translation>
    </message>
    <message>
        <source>A Bonus card allready exist on this folio.</source>
        <translation>Der findes allerede et bonuskort på denne folio.</translation>
    </message>
    <message>
        <source>Bonus card is not assigned to customer.</source>
        <translation>Bonuskortet er ikke tilknyttet en kunde.</translation>
    </message>
    <message>
        <source>Total Bonus Points: %0:.2f</source>
        <translation>Bonuspoint i alt: %0:.2f</translation>
    </message>
    <message>
        <source>Failed to get bonus point balance</source>
        <translation>Kunne ikke hente bonuspointsaldoen</translation>
    </message>
    <message>
        <source>Cannot remove BonusCard when folio has status Out of house/Cancelled/NoShow</source>
        <translation>Bonuskortet kan ikke fjernes, når folioen har status Udtjekket/Annulleret/Udeblevet</translation>
    </message>
    <message>
        <source>Please confirm that you wish to remove the card from this folio</source>
        <translation>Bekræft, at du vil fjerne kortet fra denne folio</translation>
    </message>
    <message>
        <source>Do you wish to remove bonus card from all folios for this reservation?</source>
        <translation>Vil du fjerne bonuskortet fra alle folioer for denne reservation?</translation>
    </message>
    <message>
        <source>Failed to remove bonus card!</source>
        <translation>Bonuskortet kunne ikke fjernes!</translation>
    </message>
    <message>
        <source>You already have the Reservation open elsewhere and you are %s!</source>
        <translation>Du har allerede reservationen åben et andet sted, og du er %s!</translation>
    </message>
    <message>
        <source>The Reservation is locked by user &apos;%s&apos; who is %s!</source>
        <translation>Reservationen er låst af brugeren &apos;%s&apos;, som er %s!</translation>
    </message>
    <message>
        <source>The Reservation is locked by another user (%d).</source>
        <translation>Reservationen er låst af en anden bruger (%d).</translation>
    </message>
    <message>
        <source>Unhandled error occured when trying to lock reservation! Try again in a few moments.</source>
        <translation>Der opstod en uventet fejl under låsning af reservationen! Prøv igen om et øjeblik.</translation>
    </message>
    <message>
        <source>(Reservation and address information is read only and can not be changed on a locked reservation)</source>
        <translation>(Reservations- og adresseoplysninger er skrivebeskyttede og kan ikke ændres på en låst reservation)</translation>
    </message>
    <message>
        <source>  Reception note:</source>
        <translation>  Receptionsnotat:</translation>
    </message>
    <message>
        <source>  Folio note: (This may be shown on the bill)</source>
        <translation>  Folionotat: (Kan blive vist på regningen)</translation>
    </message>
    <message>
        <source>The reception note was changed elsewhere while it was shown. Your changes were not saved; open the folio again to see the new note.</source>
        <translation>Receptionsnotatet blev ændret et andet sted, mens det blev vist. Dine ændringer blev ikke gemt; åbn folioen igen for at se det nye notat.</translation>
    </message>
    <message>
        <source>Bill %1 is valid and paid, but gift certificate %2 was not printed on printer %3 (%4). The certificate is issued and can be redeemed by its number.</source>
        <translation>Regning %1 er gyldig og betalt, men gavekort %2 blev ikke udskrevet på printer %3 (%4). Gavekortet er udstedt og kan indløses med sit nummer.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormChange</name>
    <message>
        <source>Change</source>
        <translation>Byttepenge</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Modtaget</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormChildBase</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Indsæt post</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>G&amp;em/luk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>You have limited access to this data.</source>
        <translation>Du har begrænset adgang til disse data.</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Gem/luk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Gem ændringer før lukning?</translation>
    </message>
    <message>
        <source>Do you wish to save data before closing?</source>
        <translation>Vil du gemme data før lukning?</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormExchangeConverter</name>
    <message>
        <source>Exchange Converter</source>
        <translation>Valutaomregner</translation>
    </message>
    <message>
        <source>Click for Popup Menu</source>
        <translation>Klik for genvejsmenu</translation>
    </message>
    <message>
        <source>Alt+Down Arrow for dropdown</source>
        <translation>Alt+pil ned for rulleliste</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Beløb</translation>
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
        <translation>&amp;Afregning</translation>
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
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Default Countries</source>
        <translation>Standardlande</translation>
    </message>
    <message>
        <source>Swap Countries</source>
        <translation>Byt lande</translation>
    </message>
    <message>
        <source>Oanda Converter</source>
        <translation>Oanda-omregner</translation>
    </message>
    <message>
        <source>Valutakurser DK</source>
        <translation>Valutakurser DK</translation>
    </message>
    <message>
        <source>FX Top Converter</source>
        <translation>FX Top-omregner</translation>
    </message>
    <message>
        <source>Search by ISO code</source>
        <translation>Søg på ISO-kode</translation>
    </message>
    <message>
        <source>Search by country</source>
        <translation>Søg på land</translation>
    </message>
    <message>
        <source>Save To currency</source>
        <translation>Gem til-valuta</translation>
    </message>
    <message>
        <source>Exchange rate is zero for </source>
        <translation>Vekselkursen er nul for </translation>
    </message>
</context>
<context>
    <name>vendrix::TFormGuiOptionsVendrix</name>
    <message>
        <source>Vendrix Gui Options</source>
        <translation>Vendrix skærmindstillinger</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Topbjælke</translation>
    </message>
    <message>
        <source>Side bars</source>
        <translation>Sidebjælker</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Button bars</source>
        <translation>Knapbjælker</translation>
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
        <translation>  Højde på vare- og betalingsknapper</translation>
    </message>
    <message>
        <source>   Ware grid button width</source>
        <translation>   Bredde på vareknapper</translation>
    </message>
    <message>
        <source>Terminal options</source>
        <translation>Terminalindstillinger</translation>
    </message>
    <message>
        <source>Device is tablet</source>
        <translation>Enheden er en tablet</translation>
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
        <translation>Redigér skrifttype</translation>
    </message>
    <message>
        <source>Vendrix buttons</source>
        <translation>Vendrix-knapper</translation>
    </message>
    <message>
        <source>Payment &amp; ware btn</source>
        <translation>Betalings- og vareknap</translation>
    </message>
    <message>
        <source>  Folio grid zoom percent</source>
        <translation>  Zoom i folio-gitter i procent</translation>
    </message>
    <message>
        <source>Table booking</source>
        <translation>Bordbestilling</translation>
    </message>
    <message>
        <source>Folio column order</source>
        <translation>Kolonnerækkefølge i folio</translation>
    </message>
    <message>
        <source>Show pending list</source>
        <translation>Vis ventende liste</translation>
    </message>
    <message>
        <source>Group by type</source>
        <translation>Gruppér efter type</translation>
    </message>
    <message>
        <source>Buttonbars options are about visibility of the buttons in various bars in Vendrix.</source>
        <translation>Indstillingerne for knapbjælker handler om, hvilke knapper der vises i de forskellige bjælker i Vendrix.</translation>
    </message>
    <message>
        <source>Display options are about Ware and Payment buttons height (helps to hit the correct button) and likewise ware grid buttons width (show more text if needed)
Terminal only related options are regarding login options if the terminal is defined as tablet or not, wanted to show payment bar and use calendar or not
Last there are font options only related to the user for payment and ware bars and for all other buttons on bars in Vendrix</source>
        <translation>Visningsindstillingerne handler om højden på vare- og betalingsknapper (gør det lettere at ramme den rigtige knap) og ligeledes bredden på knapperne i varegitteret (viser mere tekst om nødvendigt)
Indstillinger kun for terminalen gælder login: om terminalen er en tablet, om betalingsbjælken skal vises, og om kalenderen bruges
Til sidst er der skrifttyper, som kun gælder brugeren, for betalings- og varebjælker og for alle andre knapper i bjælkerne i Vendrix</translation>
    </message>
    <message>
        <source>Folio zoom percent size the content of the folio grid down/up. And then there is tablet friendly designed column order.</source>
        <translation>Folio-zoom i procent gør indholdet af folio-gitteret mindre eller større. Derudover findes en kolonnerækkefølge, der er designet til tablets.</translation>
    </message>
    <message>
        <source>Tables settings can decide to show or hide the pending list on tables plan, and show table list grouped.</source>
        <translation>Bordindstillingerne bestemmer, om den ventende liste vises på bordplanen, og om bordlisten vises grupperet.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormLanguageSelect</name>
    <message>
        <source>Please select language</source>
        <translation>Vælg venligst sprog</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Valg af sprog</translation>
    </message>
    <message>
        <source>Orvanta is now available in more languages. Please select your preferred language in the box below.</source>
        <translation>Orvanta findes nu på flere sprog. Vælg venligst dit foretrukne sprog i feltet nedenfor.</translation>
    </message>
    <message>
        <source>Preferred Language:</source>
        <translation>Foretrukket sprog:</translation>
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
        <translation>&amp;Annuller</translation>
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
        <translation>Log ind</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Card read failed. Please try again.</source>
        <translation>Kortlæsning mislykkedes. Prøv igen.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormMain</name>
    <message>
        <source>You have a different preferred language than the previous user. It is currently not possible to change this at runtime.</source>
        <translation>Du har et andet foretrukket sprog end den forrige bruger. Det er i øjeblikket ikke muligt at skifte under kørslen.</translation>
    </message>
    <message>
        <source>Please exit the module and login via the Selector.</source>
        <translation>Afslut modulet, og log ind via Selector.</translation>
    </message>
    <message>
        <source>We are sorry about this inconvenience!</source>
        <translation>Vi beklager ulejligheden!</translation>
    </message>
    <message>
        <source>Cannot switch language! An unknown problem occured.</source>
        <translation>Kan ikke skifte sprog! Der opstod et ukendt problem.</translation>
    </message>
    <message>
        <source>No printers available.</source>
        <translation>Ingen printere tilgængelige.</translation>
    </message>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Kontakt din systemadministrator</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Exit this Orvanta module</source>
        <translation>Afslut dette Orvanta-modul</translation>
    </message>
    <message>
        <source>You have no access to this part of Orvanta!</source>
        <translation>Du har ikke adgang til denne del af Orvanta!</translation>
    </message>
    <message>
        <source>Loading other module</source>
        <translation>Indlæser andet modul</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Programmet %1 kunne ikke startes.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsnoter</translation>
    </message>
    <message>
        <source>About Lumivert Orvanta</source>
        <translation>Om Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Not logged in!</source>
        <translation>Ikke logget ind!</translation>
    </message>
    <message>
        <source>Hotel: </source>
        <translation>Hotel: </translation>
    </message>
    <message>
        <source>Department: </source>
        <translation>Afdeling: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Bruger: </translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Reservation</translation>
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
        <translation>Hotelopsætning</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Night audit</source>
        <translation>Dagsafslutning</translation>
    </message>
    <message>
        <source>%1 is not installed on this workstation.</source>
        <translation>%1 er ikke installeret på denne arbejdsstation.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ikke installeret</translation>
    </message>
    <message>
        <source>No address: the setting %1 has none for the country code %2.</source>
        <translation>Ingen adresse: indstillingen %1 har ingen til landekoden %2.</translation>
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
        <translation>&amp;Opsætning</translation>
    </message>
    <message>
        <source>Output rules...</source>
        <translation>Udskriftsregler...</translation>
    </message>
    <message>
        <source>Change project...</source>
        <translation>Skift projekt...</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Handling</translation>
    </message>
    <message>
        <source>Departments...</source>
        <translation>Afdelinger...</translation>
    </message>
    <message>
        <source>Invoice search...</source>
        <translation>Fakturasøgning...</translation>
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
        <translation>&amp;Hotel</translation>
    </message>
    <message>
        <source>Room list...</source>
        <translation>Værelsesliste...</translation>
    </message>
    <message>
        <source>Room types...</source>
        <translation>Værelsestyper...</translation>
    </message>
    <message>
        <source>Tables overview...</source>
        <translation>Bordoversigt...</translation>
    </message>
    <message>
        <source>To-do list...</source>
        <translation>Opgaveliste...</translation>
    </message>
    <message>
        <source>Categories...</source>
        <translation>Kategorier...</translation>
    </message>
    <message>
        <source>Settlement...</source>
        <translation>Afregning...</translation>
    </message>
    <message>
        <source>Turnover...</source>
        <translation>Omsætning...</translation>
    </message>
    <message>
        <source>Transactions...</source>
        <translation>Transaktioner...</translation>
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
        <translation>Regningsbatch...</translation>
    </message>
    <message>
        <source>Bill per Customer...</source>
        <translation>Regninger pr. kunde...</translation>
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
        <translation>Bonuspoint...</translation>
    </message>
    <message>
        <source>Accounts Receivable...</source>
        <translation>Debitorer...</translation>
    </message>
    <message>
        <source>Product online priority...</source>
        <translation>Produkt online-prioritet...</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Ny opgave</translation>
    </message>
    <message>
        <source>Find product</source>
        <translation>Find produkt</translation>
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
        <translation>Søg</translation>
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
        <translation>&amp;Annuller</translation>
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
        <translation>Vælg varegruppe</translation>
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
        <translation>&amp;Annuller</translation>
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
        <translation>Opret ny reservation...</translation>
    </message>
    <message>
        <source> Please enter a start time</source>
        <translation> Angiv et starttidspunkt</translation>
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
        <translation>Gem reservation og luk vinduet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Cancel changes and close form</source>
        <translation>Annuller ændringer og luk vinduet</translation>
    </message>
</context>
<context>
    <name>TFormUserCashDesk</name>
    <message>
        <source>Register cash change in your cashbox?</source>
        <translation>Registrér byttepenge i din kasse?</translation>
    </message>
    <message>
        <source>Several CashDesks found (Register by click in amount column). </source>
        <translation>Flere kasser fundet (registrér ved klik i beløbskolonnen). </translation>
    </message>
    <message>
        <source>No User related Fiscal printer CashDesk found. </source>
        <translation>Ingen kasse med fiskalprinter knyttet til brugeren fundet. </translation>
    </message>
    <message>
        <source>Choose one by mouseclick or arrow keys and enter.</source>
        <translation>Vælg en med museklik eller piletasterne og Enter.</translation>
    </message>
    <message>
        <source>Setup of CashDesk relation in Staff needed.</source>
        <translation>Kassen skal knyttes til medarbejderen under Personale.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormUserCashDesk</name>
    <message>
        <source>Cashbox Login</source>
        <translation>Kasselogin</translation>
    </message>
    <message>
        <source> Cashbox Login</source>
        <translation> Kasselogin</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Register marking</source>
        <translation>Kasseregistrering</translation>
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
        <translation>Annullér</translation>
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
        <translation>Formularhjælper</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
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
        <translation>Højde</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPad</name>
    <message>
        <source>Enter</source>
        <translation>Godkend</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLER</translation>
    </message>
    <message>
        <source>Number pad</source>
        <translation>Taltastatur</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaltegn</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Skift fortegn</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPadContinue</name>
    <message>
        <source>Continue...</source>
        <translation>Fortsæt...</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPadDyn</name>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
</context>
<context>
    <name>vendrix::TFromPasswordWarning</name>
    <message>
        <source>Change password</source>
        <translation>Skift adgangskode</translation>
    </message>
    <message>
        <source>Change password.</source>
        <translation>Skift adgangskode.</translation>
    </message>
    <message>
        <source>Please type your new password below,<byte value="xd"/>
and repeat it for security reasons.<byte value="xd"/>
<byte value="xd"/>
Please notice you must choose a <byte value="xd"/>
NEW password</source>
        <translation>Skriv din nye adgangskode herunder,<byte value="xd"/>
og gentag den af sikkerhedshensyn.<byte value="xd"/>
<byte value="xd"/>
Bemærk, at du skal vælge en <byte value="xd"/>
NY adgangskode</translation>
    </message>
    <message>
        <source> at at least %1 characters.</source>
        <translation> på mindst %1 tegn.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Ny adgangskode</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Gentag adgangskode</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Adgangskoden kunne ikke ændres.</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>Første adgangskode</translation>
    </message>
    <message>
        <source>You have no password yet. Choose the password you will log in with.</source>
        <translation>Du har endnu ingen adgangskode. Vælg den adgangskode, du vil logge ind med.</translation>
    </message>
    <message>
        <source>Type the new password in both fields.</source>
        <translation>Skriv den nye adgangskode i begge felter.</translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation>Gentag den nye adgangskode.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>De to adgangskoder er forskellige.</translation>
    </message>
    <message>
        <source>The password needs at least %1 characters.</source>
        <translation>Adgangskoden skal have mindst %1 tegn.</translation>
    </message>
    <message>
        <source>The new password must differ from the current one.</source>
        <translation>Den nye adgangskode skal være forskellig fra den nuværende.</translation>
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
        <translation>Gæstetype</translation>
    </message>
    <message>
        <source>Guest Types</source>
        <translation>Gæstetyper</translation>
    </message>
    <message>
        <source>IADC passport no.</source>
        <translation>IADC-pasnr.</translation>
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
        <translation>Pas</translation>
    </message>
    <message>
        <source>Passports</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Cost center</source>
        <translation>Omkostningssted</translation>
    </message>
    <message>
        <source>Order Id.</source>
        <translation>Ordre-id</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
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
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Firmakoncern</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Bureaukoncern</translation>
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
        <translation>Værdien %1 er ikke gyldig. Laveste mulige er %2.</translation>
    </message>
    <message>
        <source>The value %1 is to long for PaymentIdentificationLine on Bills (is limited to 6 digits).</source>
        <translation>Værdien %1 er for lang til betalingsidentifikationslinjen på regninger (højst 6 cifre).</translation>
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
        <translation>Gem</translation>
    </message>
    <message>
        <source>Number series</source>
        <translation>Nummerserie</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Tæller</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Hotel number</source>
        <translation>Hotelnummer</translation>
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
        <translation>Reservationsnumre</translation>
    </message>
    <message>
        <source>Cancellation numbers</source>
        <translation>Annulleringsnumre</translation>
    </message>
    <message>
        <source>Gift certificate numbers</source>
        <translation>Gavekortnumre</translation>
    </message>
    <message>
        <source>Cash ids of the fiscal unit</source>
        <translation>Kasse-id&apos;er til kontrolenheden</translation>
    </message>
    <message>
        <source>Pre-bill numbers</source>
        <translation>Foreløbige regningsnumre</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoginFrame</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Ugyldigt brugernavn eller adgangskode.</translation>
    </message>
    <message>
        <source>&amp;Hotel:</source>
        <translation>&amp;Hotel:</translation>
    </message>
    <message>
        <source>&amp;Department:</source>
        <translation>&amp;Afdeling:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Bruger:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Adgangs&amp;kode:</translation>
    </message>
    <message>
        <source>P&amp;roject:</source>
        <translation>P&amp;rojekt:</translation>
    </message>
    <message>
        <source>Quick User Switch</source>
        <translation>Hurtigt brugerskift</translation>
    </message>
    <message>
        <source>You do not have access to this part of Orvanta.</source>
        <translation>Du har ikke adgang til denne del af Orvanta.</translation>
    </message>
    <message>
        <source>Your password has expired, do you wish to change it now ?</source>
        <translation>Din adgangskode er udløbet. Vil du ændre den nu?</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Din adgangskode er udløbet.</translation>
    </message>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Kontakt din systemadministrator</translation>
    </message>
    <message>
        <source>An unknown error occurred.<byte value="xd"/>
Please try again or contact Orvanta Support.</source>
        <translation>Der opstod en ukendt fejl.<byte value="xd"/>
Prøv igen, eller kontakt Orvanta Support.</translation>
    </message>
    <message>
        <source>Your password will expire in %1 days, do you wish to change it now ?</source>
        <translation>Din adgangskode udløber om %1 dage. Vil du ændre den nu?</translation>
    </message>
    <message>
        <source>You don&apos;t have access to this hotel.</source>
        <translation>Du har ikke adgang til dette hotel.</translation>
    </message>
    <message>
        <source>You don&apos;t have access to this department.</source>
        <translation>Du har ikke adgang til denne afdeling.</translation>
    </message>
    <message>
        <source>%1 has no password yet: press OK and choose the first one.</source>
        <translation>%1 har endnu ingen adgangskode: tryk på OK, og vælg den første.</translation>
    </message>
    <message>
        <source>This login is locked after too many failed attempts.<byte value="xd"/>
Ask your supervisor to unlock it.</source>
        <translation>Denne login er spærret efter for mange mislykkede forsøg.<byte value="xd"/>
Bed din supervisor om at låse den op.</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupEditPeriodDialog</name>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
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
        <translation>Ryd værdi</translation>
    </message>
    <message>
        <source>Clear value?</source>
        <translation>Ryd værdi?</translation>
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
        <translation>&amp;Tilføj</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Slet post?</translation>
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
        <translation>Kasseskuffen er ude af drift. Aktivér nødtilstand?</translation>
    </message>
    <message>
        <source>Critical state reminder: Emergancy Mode On.<byte value="xd"/>Issue should be removed without unnecessary further delay.<byte value="xd"/>Leave Emergency mode?</source>
        <translation>Påmindelse om kritisk tilstand: Nødtilstand er slået til.<byte value="xd"/>Problemet bør løses uden unødig forsinkelse.<byte value="xd"/>Forlad nødtilstand?</translation>
    </message>
</context>
<context>
    <name>vendrix::TMainForm</name>
    <message>
        <source>Cashbox Login...</source>
        <translation>Kasselogin...</translation>
    </message>
    <message>
        <source>Open Tray</source>
        <translation>Åbn skuffe</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Minimer alle vinduer</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Luk alle vinduer</translation>
    </message>
    <message>
        <source>Not Charged</source>
        <translation>Ikke debiteret</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Switch user</source>
        <translation>&amp;Skift bruger</translation>
    </message>
    <message>
        <source>This hotel does not use the to-do list.</source>
        <translation>Dette hotel bruger ikke opgavelisten.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Reservation</translation>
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
        <translation>Hotelopsætning</translation>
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
        <translation>Kortlæsning mislykkedes. Prøv igen</translation>
    </message>
    <message>
        <source>       Projectname: </source>
        <translation>       Projektnavn: </translation>
    </message>
    <message>
        <source>       ProjectNumber: </source>
        <translation>       Projektnummer: </translation>
    </message>
    <message>
        <source>Unable to close all windows. Please remaining folios need to be closed separately.</source>
        <translation>Ikke alle vinduer kunne lukkes. De resterende folioer skal lukkes hver for sig.</translation>
    </message>
    <message>
        <source>Real Delete</source>
        <translation>Slet permanent</translation>
    </message>
    <message>
        <source>Nobody is logged in. Do you want to end Vendrix?</source>
        <translation>Ingen er logget ind. Vil du afslutte Vendrix?</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Spr&amp;og...</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Salg</translation>
    </message>
    <message>
        <source>New Sales</source>
        <translation>Nyt salg</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturaer</translation>
    </message>
    <message>
        <source>Invoice plan</source>
        <translation>Fakturaoversigt</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Find folio/bill</source>
        <translation>Find folio/regning</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Værelser</translation>
    </message>
    <message>
        <source>Deparature plan</source>
        <translation>Afrejseoversigt</translation>
    </message>
    <message>
        <source>Res</source>
        <translation>Reserv.</translation>
    </message>
    <message>
        <source>Find reservation</source>
        <translation>Find reservation</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Tab-Rm</source>
        <translation>Bord-Vær</translation>
    </message>
    <message>
        <source>Find table/chair reservation</source>
        <translation>Find bord-/stolereservation</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
    </message>
    <message>
        <source>Make Bill</source>
        <translation>Lav regning</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Check ud</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Køkken</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Veksling</translation>
    </message>
    <message>
        <source>PreCharge</source>
        <translation>Fordebiter</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Ware plan</source>
        <translation>Vareoversigt</translation>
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
        <translation>Opretter betaling...Vent!</translation>
    </message>
    <message>
        <source>Timeout from database, amount could not be posted on folio. Try again?<byte value="xd"/>Yes: Retry to create payment<byte value="xd"/>No: payment not stored in database.</source>
        <translation>Timeout fra databasen, beløbet kunne ikke posteres på folioen. Prøv igen?<byte value="xd"/>Ja: Prøv at oprette betalingen igen<byte value="xd"/>Nej: betalingen gemmes ikke i databasen.</translation>
    </message>
    <message>
        <source>You have to select a reson for the delete/reduction!</source>
        <translation>Du skal vælge en årsag til sletningen/reduktionen!</translation>
    </message>
    <message>
        <source>Unknown error for note on delete/reduction!</source>
        <translation>Ukendt fejl ved notatet til sletningen/reduktionen!</translation>
    </message>
    <message>
        <source>Register cash change in your cashbox?</source>
        <translation>Registrér byttepenge i din kasse?</translation>
    </message>
    <message>
        <source>The petty cash could not be stored in the cash box.</source>
        <translation>Byttepengene kunne ikke gemmes i kassen.</translation>
    </message>
    <message>
        <source>%1
Price: %2</source>
        <translation>%1
Pris: %2</translation>
    </message>
    <message>
        <source>Selected ware does not belong to current department and cannot be posted upon department change. Please try again.</source>
        <translation>Den valgte vare hører ikke til den aktuelle afdeling og kan ikke posteres efter skift af afdeling. Prøv igen.</translation>
    </message>
    <message>
        <source>     Bill      </source>
        <translation>     Regning      </translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Arrangér</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Minimér alle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is default payment.</source>
        <translation>&quot;%1&quot; er standardbetaling.</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>BEMÆRK!</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Tilføj billede</translation>
    </message>
    <message>
        <source>Balance with payment?</source>
        <translation>Udlign med betaling?</translation>
    </message>
    <message>
        <source>Bill Copy</source>
        <translation>Regningskopi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Cancel Cards</source>
        <translation>Annullér kort</translation>
    </message>
    <message>
        <source>Cancel: Cancel the checkout.</source>
        <translation>Annullér: Annullér check-ud.</translation>
    </message>
    <message>
        <source>Charge Heat</source>
        <translation>Debitér varme</translation>
    </message>
    <message>
        <source>Charge Product</source>
        <translation>Debitér produkt</translation>
    </message>
    <message>
        <source>Charge power</source>
        <translation>Debitér strøm</translation>
    </message>
    <message>
        <source>Search for customer</source>
        <translation>Søg efter kunde</translation>
    </message>
    <message>
        <source>EditCustomer</source>
        <translation>Redigér kunde</translation>
    </message>
    <message>
        <source>No Power ware defined. Can not charge Power.</source>
        <translation>Ingen strømvare defineret. Kan ikke debitere strøm.</translation>
    </message>
    <message>
        <source>Checkout (Batch)</source>
        <translation>Check-ud (samlet)</translation>
    </message>
    <message>
        <source>Clear Output Rules Cache</source>
        <translation>Ryd cache for udskriftsregler</translation>
    </message>
    <message>
        <source>Credit CityTax</source>
        <translation>Kreditér turistskat</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Delete trans.</source>
        <translation>Slet trans.</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabat</translation>
    </message>
    <message>
        <source>EU required specifikation to the bill (On Invoices and reservations)</source>
        <translation>EU-krævet specifikation til regningen (på fakturaer og reservationer)</translation>
    </message>
    <message>
        <source>Early-Pay/Out</source>
        <translation>Forudbetal/ud</translation>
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
        <translation>Funktionen understøttes ikke.</translation>
    </message>
    <message>
        <source>Invoice Spec</source>
        <translation>Fakturaspec.</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>Markér alle</translation>
    </message>
    <message>
        <source>Mark Wares</source>
        <translation>Markér varer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flyt</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>New Folio</source>
        <translation>Ny folio</translation>
    </message>
    <message>
        <source>No:     Continue without payment = skip unbalanced folios</source>
        <translation>Nej:    Fortsæt uden betaling = spring folioer i ubalance over</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Only Hall and Room reservations can have more than one folio / up to 4 folios (1/addresstype)</source>
        <translation>Kun sal- og værelsesreservationer kan have mere end én folio / op til 4 folioer (1/adressetype)</translation>
    </message>
    <message>
        <source>Open Res</source>
        <translation>Åbn res.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation>Ejersaldo</translation>
    </message>
    <message>
        <source>Prebill</source>
        <translation>Proforma</translation>
    </message>
    <message>
        <source>Print Bill On Correction Only Rule</source>
        <translation>Udskriv kun regning ved rettelse</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kvittering</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Genudskriv</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservationer</translation>
    </message>
    <message>
        <source>Service Charge</source>
        <translation>Servicegebyr</translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation>Del beløb</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Kontoudtog</translation>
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
        <translation>Transaktionskonti på folio %1 er ikke i balance.</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>Den ønskede handling kan ikke udføres. Kontakt din systemadministrator (se loggen for detaljer)</translation>
    </message>
    <message>
        <source>Use the default payment?</source>
        <translation>Brug standardbetalingen?</translation>
    </message>
    <message>
        <source>Yes:    Continue with payment (As next step, choose default or an payment from payment list at right)</source>
        <translation>Ja:     Fortsæt med betaling (vælg derefter standard eller en betaling fra betalingslisten til højre)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Do you want to be able to change reservation?</source>
        <translation>Vil du kunne ændre reservationen?</translation>
    </message>
    <message>
        <source>Yes - Folio will be closed, and you are able to change reservation</source>
        <translation>Ja - Folioen lukkes, og du kan ændre reservationen</translation>
    </message>
    <message>
        <source>No - Folio will remains open and you are only able to view reservation</source>
        <translation>Nej - Folioen forbliver åben, og du kan kun se reservationen</translation>
    </message>
    <message>
        <source>Vendrix Main Form</source>
        <translation>Vendrix hovedvindue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vis udskrift</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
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
        <translation>Godkend</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Change project</source>
        <translation>Skift projekt</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Toplist</source>
        <translation>Topliste</translation>
    </message>
    <message>
        <source>Economy in Balance?</source>
        <translation>Økonomi i balance?</translation>
    </message>
    <message>
        <source>Debtor All</source>
        <translation>Debitor i alt</translation>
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
        <translation>Inhouse difference</translation>
    </message>
    <message>
        <source>Due deposit Balance</source>
        <translation>Forfaldent depositum saldo</translation>
    </message>
    <message>
        <source>Wanted deposit Balance</source>
        <translation>Ønsket depositum saldo</translation>
    </message>
    <message>
        <source>Deposit Difference</source>
        <translation>Depositum difference</translation>
    </message>
    <message>
        <source>Total Difference</source>
        <translation>Difference i alt</translation>
    </message>
    <message>
        <source>Post Dep Diff</source>
        <translation>Bogfør dep.diff.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Yikes, it does not balance :-(</source>
        <translation>Av, det balancerer ikke :-(</translation>
    </message>
    <message>
        <source>Flush This CC Terminal</source>
        <translation>Tøm denne kortterminal</translation>
    </message>
    <message>
        <source>Select CreditCard Terminal</source>
        <translation>Vælg kortterminal</translation>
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
        <translation>Kortsystem - kvitteringsoversigt</translation>
    </message>
    <message>
        <source>Open Logfile</source>
        <translation>Åbn logfil</translation>
    </message>
    <message>
        <source>Print CreditCard Receipt</source>
        <translation>Udskriv kortkvittering</translation>
    </message>
    <message>
        <source>Find autocharge deposit logfile</source>
        <translation>Find logfil for automatisk depositumstræk</translation>
    </message>
    <message>
        <source>Open a sale before scanning a ware.</source>
        <translation>Åbn et salg, før du scanner en vare.</translation>
    </message>
    <message>
        <source>View not posted did not succeded.</source>
        <translation>Visning af ikke-bogførte posteringer lykkedes ikke.</translation>
    </message>
    <message>
        <source>No transfer payment is set up: the lines cannot be moved.</source>
        <translation>Der er ikke oprettet en overførselsbetaling: linjerne kan ikke flyttes.</translation>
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
        <translation>Afregning</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsætning</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Turnover per hour</source>
        <translation>Omsætning pr. time</translation>
    </message>
    <message>
        <source>Turnover per Time Interval</source>
        <translation>Omsætning pr. tidsinterval</translation>
    </message>
    <message>
        <source>Turnover per day</source>
        <translation>Omsætning pr. dag</translation>
    </message>
    <message>
        <source>Turnover per month</source>
        <translation>Omsætning pr. måned</translation>
    </message>
    <message>
        <source>Bill Batch</source>
        <translation>Regningsbatch</translation>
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
        <translation>Transaktioner der ikke er bogført</translation>
    </message>
    <message>
        <source>Exec: %1</source>
        <translation>Udfør: %1</translation>
    </message>
    <message>
        <source>List folios with diff</source>
        <translation>Vis folioer med difference</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonuspoint</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>Debitorer</translation>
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
        <translation>Et salg er stadig åbent. Vil du afslutte Vendrix?</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Lukket</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åben</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Emergency Mode</source>
        <translation>Nødtilstand</translation>
    </message>
</context>
<context>
    <name>vendrix::TMainStatusBar</name>
    <message>
        <source>The database server cannot be reached; the till goes on when it is back.</source>
        <translation>Databaseserveren kan ikke nås; kassen fortsætter, når den er tilbage.</translation>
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
        <translation>Version:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bruger:</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>KasseMR</translation>
    </message>
    <message>
        <source>CB: CashBox-State</source>
        <translation>KB: kasseboksstatus</translation>
    </message>
    <message>
        <source>StatePoolItemCount</source>
        <translation>Antal i forbindelsespulje</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Bruger: </translation>
    </message>
    <message>
        <source>Dep: </source>
        <translation>Afd.: </translation>
    </message>
    <message>
        <source>PC: </source>
        <translation>PC: </translation>
    </message>
    <message>
        <source>OS user</source>
        <translation>Systembruger</translation>
    </message>
    <message>
        <source>CashRM: </source>
        <translation>KasseRM: </translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>StatePool</source>
        <translation>Forbindelsespulje</translation>
    </message>
    <message>
        <source>Dept: </source>
        <translation>Afd.: </translation>
    </message>
    <message>
        <source>StatePool list (CSV): %1</source>
        <translation>Forbindelsespulje (CSV): %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TMasterPasswdDlg</name>
    <message>
        <source>Enter master password</source>
        <translation>Angiv masteradgangskode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::TNightAuditTimerForm</name>
    <message>
        <source>Current reservationstatus</source>
        <translation>Aktuel reservationsstatus</translation>
    </message>
    <message>
        <source>Night audit or Web Update has been started. You have #SEC# seconds to react or the program will be shut down automaticly and you will loose all unsaved data.<byte value="xd"/>
<byte value="xd"/>
Press the button and then save your work. When all your work has been saved, exit the program normally.<byte value="xd"/>
<byte value="xd"/>
This message will appear every #SEC# seconds until the program has been shut down manually or automaticly.</source>
        <translation>Dagsafslutning eller webopdatering er startet. Du har #SEC# sekunder til at reagere, ellers lukkes programmet automatisk, og alle ikke-gemte data går tabt.<byte value="xd"/>
<byte value="xd"/>
Tryk på knappen, og gem derefter dit arbejde. Når alt dit arbejde er gemt, skal du afslutte programmet på normal vis.<byte value="xd"/>
<byte value="xd"/>
Denne meddelelse vises hvert #SEC#. sekund, indtil programmet er lukket manuelt eller automatisk.</translation>
    </message>
    <message>
        <source>Night Audit or Web Update Warning</source>
        <translation>Advarsel om dagsafslutning eller webopdatering</translation>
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
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Procedure</translation>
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
        <translation>Orvanta-log</translation>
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
        <translation>Aktuelt element:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>TOutputRuleBaseMX</name>
    <message>
        <source>Value is required in %1.%2 field.</source>
        <translation>Der skal være en værdi i feltet %1.%2.</translation>
    </message>
    <message>
        <source>The terminal &quot;%1&quot; has no row in Terminals: no output rule applies to it.</source>
        <translation>Terminalen &quot;%1&quot; har ingen række i Terminals: ingen udskriftsregel gælder for den.</translation>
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
        <translation>Printer</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Skabelon</translation>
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
        <translation>Outputenhed</translation>
    </message>
    <message>
        <source>Output Rule Dialog</source>
        <translation>Outputregler</translation>
    </message>
    <message>
        <source> Output Rule Dialog</source>
        <translation> Outputregler</translation>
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
        <translation>G&amp;em/OK</translation>
    </message>
    <message>
        <source>%1 (Table: %2; Field: %3)</source>
        <translation>%1 (tabel: %2; felt: %3)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Created by program</source>
        <translation>Oprettet af program</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sorteringsorden</translation>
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
        <translation>Vælg personale</translation>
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
        <translation>&amp;Annuller</translation>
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
        <translation>Printere</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Farve</translation>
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
        <translation>Intet projekt</translation>
    </message>
</context>
<context>
    <name>vendrix::TStartScreen</name>
    <message>
        <source>Manual</source>
        <translation>Brugervejledning</translation>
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
        <translation>Nyhedsbrev</translation>
    </message>
    <message>
        <source>Operation information</source>
        <translation>Driftsinformation</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Reservation</translation>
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
        <translation>Hotelopsætning</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>The address of the video tips was copied to the clipboard:</source>
        <translation>Adressen på videotips er kopieret til udklipsholderen:</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <source>Orvanta Vendrix is not able to connect to database!</source>
        <translation>Orvanta Vendrix kan ikke oprette forbindelse til databasen!</translation>
    </message>
    <message>
        <source>Orvanta Vendrix module is disabled!</source>
        <translation>Orvanta Vendrix-modulet er deaktiveret!</translation>
    </message>
    <message>
        <source>Night Audit or Webupdate is running<byte value="xd"/>
Please wait until completion and try again later</source>
        <translation>Dagsafslutning eller webopdatering kører<byte value="xd"/>
Vent, til den er færdig, og prøv igen senere</translation>
    </message>
    <message>
        <source>Vendrix already runs on this workstation. The running copy is brought to the front.</source>
        <translation>Vendrix kører allerede på denne arbejdsstation. Den kørende kopi hentes frem.</translation>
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
        <translation>Forkert kreditkortnummer:<byte value="xd"/><byte value="xd"/>Ugyldige tegn i kortnummeret!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Unknown Card Type!</source>
        <translation>Forkert kreditkortnummer:<byte value="xd"/><byte value="xd"/>Ukendt korttype!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Length is too long!</source>
        <translation>Forkert kreditkortnummer:<byte value="xd"/><byte value="xd"/>Nummeret er for langt!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Length is incorrect!</source>
        <translation>Forkert kreditkortnummer:<byte value="xd"/><byte value="xd"/>Længden er forkert!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Bad checksum!</source>
        <translation>Forkert kreditkortnummer:<byte value="xd"/><byte value="xd"/>Forkert kontrolciffer!</translation>
    </message>
    <message>
        <source>'%1' is not allowed</source>
        <translation>'%1' er ikke tilladt</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>for kort</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>for lang</translation>
    </message>
</context>
<context>
    <name>TSystemCL</name>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Kontakt din systemadministrator</translation>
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
        <translation>Reservationer</translation>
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
        <translation>Gæstetyper</translation>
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
        <translation>Reservationer (ændring)</translation>
    </message>
    <message>
        <source>Reservations (Cxl./Reb.)</source>
        <translation>Reservationer (annull./ombook.)</translation>
    </message>
    <message>
        <source>Reservations (Copy)</source>
        <translation>Reservationer (kopi)</translation>
    </message>
    <message>
        <source>Reservations (Namelist)</source>
        <translation>Reservationer (navneliste)</translation>
    </message>
    <message>
        <source>Reservations (Check-In)</source>
        <translation>Reservationer (check-in)</translation>
    </message>
    <message>
        <source>Folios</source>
        <translation>Folioer</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Marker</translation>
    </message>
    <message>
        <source>Un&amp;mark</source>
        <translation>Fjern &amp;markering</translation>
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
        <translation>Søgeresultat</translation>
    </message>
</context>
<context>
    <name>vendrix::TTopBar</name>
    <message>
        <source>Scroll buttons right</source>
        <translation>Rul knapperne til højre</translation>
    </message>
    <message>
        <source>Scroll buttons left</source>
        <translation>Rul knapperne til venstre</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Topbjælke</translation>
    </message>
</context>
<context>
    <name>TUIsetting</name>
    <message>
        <source>Load your settings</source>
        <translation>Indlæs dine indstillinger</translation>
    </message>
    <message>
        <source>Save your settings</source>
        <translation>Gem dine indstillinger</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Indlæs standardindstillinger</translation>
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
        <translation> Provision </translation>
    </message>
    <message>
        <source> Discount </source>
        <translation> Rabat </translation>
    </message>
    <message>
        <source> Transfer </source>
        <translation> Overførsel </translation>
    </message>
    <message>
        <source> Folio No : %1</source>
        <translation> Folio nr. : %1</translation>
    </message>
    <message>
        <source> Reduction</source>
        <translation> Reduktion</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>No ware was found</source>
        <translation>Ingen vare blev fundet</translation>
    </message>
    <message>
        <source>Full amount transfer only allowed. Please try again</source>
        <translation>Kun overførsel af hele beløbet er tilladt. Prøv igen</translation>
    </message>
    <message>
        <source>Room not inhouse</source>
        <translation>Værelset er ikke i huset</translation>
    </message>
    <message>
        <source>The card you swiped is expired or possibly does not belong to the hotel you are logged into. 

(Keycard No: %1; HotelName: %2)</source>
        <translation>Det kort, du har trukket, er udløbet eller hører muligvis ikke til det hotel, du er logget ind på. 

(Nøglekort nr.: %1; Hotelnavn: %2)</translation>
    </message>
    <message>
        <source>The card is not registred</source>
        <translation>Kortet er ikke registreret</translation>
    </message>
    <message>
        <source>You are not allowed to transfer the selected amount</source>
        <translation>Du må ikke overføre det valgte beløb</translation>
    </message>
    <message>
        <source>Transfer not allowed</source>
        <translation>Overførsel er ikke tilladt</translation>
    </message>
    <message>
        <source>You are only allowed to transfer an amount of %1</source>
        <translation>Du må kun overføre et beløb på %1</translation>
    </message>
    <message>
        <source>Nothing to transfer</source>
        <translation>Intet at overføre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Room %1 has more than one guest in house. Who gets the amount?</source>
        <translation>Værelse %1 har mere end én gæst i huset. Hvem skal have beløbet?</translation>
    </message>
</context>
<context>
    <name>vendrix::TUIsettingForm</name>
    <message>
        <source>Load your settings</source>
        <translation>Indlæs dine indstillinger</translation>
    </message>
    <message>
        <source>Save your settings</source>
        <translation>Gem dine indstillinger</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Indlæs standardindstillinger</translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation>Digitale rapporter</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Indlæs</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
</context>
<context>
    <name>vendrix::TUnmaskCharsApprovalForm</name>
    <message>
        <source>Unmask characters approval</source>
        <translation>Godkendelse af visning af maskerede tegn</translation>
    </message>
    <message>
        <source>Type your password to unlock masked characters.</source>
        <translation>Skriv din adgangskode for at vise maskerede tegn.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Fjern beskyttelse</translation>
    </message>
    <message>
        <source>The password is incorret.</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>TXpmsSMX</name>
    <message>
        <source>No guest of the external system has been looked up for this transfer.</source>
        <translation>Der er ikke slået nogen gæst op i det eksterne system til denne overførsel.</translation>
    </message>
    <message>
        <source>Reference or Room No needed by transfer to external system.</source>
        <translation>Referencenummer eller værelsesnummer kræves ved overførsel til eksternt system.</translation>
    </message>
    <message>
        <source>Unknown error reported (ErrorCode = %1).</source>
        <translation>Ukendt fejl rapporteret (fejlkode = %1).</translation>
    </message>
</context>
<context>
    <name>TZipCodeFX</name>
    <message>
        <source>No city found</source>
        <translation>Ingen by fundet</translation>
    </message>
</context>
<context>
    <name>TTemplateFX</name>
    <message>
        <source>&lt;Template loaded to database&gt;</source>
        <translation>&lt;Skabelon indlæst i databasen&gt;</translation>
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
        <translation>Bekræftelse</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Udskrevet</translation>
    </message>
    <message>
        <source>File-link</source>
        <translation>Fil-link</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Underskrift</translation>
    </message>
    <message>
        <source>Mail Body</source>
        <translation>Mailtekst</translation>
    </message>
</context>
<context>
    <name>TAttachmentFX</name>
    <message>
        <source>The stored content of the document &quot;%1&quot; (number %2) is damaged and cannot be read.</source>
        <translation>Det gemte indhold af dokumentet &quot;%1&quot; (nummer %2) er beskadiget og kan ikke læses.</translation>
    </message>
</context>
<context>
    <name>TAttachmentMX</name>
    <message>
        <source>Could not delete confirmation</source>
        <translation>Kunne ikke slette bekræftelse</translation>
    </message>
    <message>
        <source>Database error. Could not detach document</source>
        <translation>Databasefejl. Dokumentet kunne ikke frakobles</translation>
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
        <translation>Outputregel</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Køkken</translation>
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
        <translation>Bekræftelsesbrev</translation>
    </message>
    <message>
        <source>Course Certificate</source>
        <translation>Kursusbevis</translation>
    </message>
    <message>
        <source>Vendrix All</source>
        <translation>Vendrix alle</translation>
    </message>
    <message>
        <source>Choose type</source>
        <translation>Vælg type</translation>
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
        <translation>Værelser</translation>
    </message>
    <message>
        <source>Res</source>
        <translation>Res.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>TabRm</source>
        <translation>Bord/vær.</translation>
    </message>
    <message>
        <source>Bowling</source>
        <translation>Bowling</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Køkken</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Veksling</translation>
    </message>
    <message>
        <source>Precharge</source>
        <translation>Forudbetaling</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Udtjek</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Open reservation</source>
        <translation>Åbn reservation</translation>
    </message>
    <message>
        <source>Early payout</source>
        <translation>Tidlig udbetaling</translation>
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
        <translation>Markér varer</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Markér alle</translation>
    </message>
    <message>
        <source>Charge heat</source>
        <translation>Debitér varme</translation>
    </message>
    <message>
        <source>Charge product</source>
        <translation>Debitér produkt</translation>
    </message>
    <message>
        <source>Charge power</source>
        <translation>Debitér strøm</translation>
    </message>
    <message>
        <source>Cancel cards</source>
        <translation>Annullér kort</translation>
    </message>
    <message>
        <source>Enviroment fee</source>
        <translation>Miljøgebyr</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabat</translation>
    </message>
    <message>
        <source>Service charge</source>
        <translation>Servicegebyr</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flyt</translation>
    </message>
    <message>
        <source>Credit city tax</source>
        <translation>Krediter opholdsskat</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>EU Spec</source>
        <translation>EU-spec.</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Genudskriv</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopi</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Kontoudtog</translation>
    </message>
    <message>
        <source>Prebill</source>
        <translation>Proforma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Tilføj billede</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Afregning</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsætning</translation>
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
        <translation>Bonuspoint</translation>
    </message>
    <message>
        <source>X/Z report</source>
        <translation>X/Z-rapport</translation>
    </message>
    <message>
        <source>Change project</source>
        <translation>Skift projekt</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Godkend</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vis udskrift</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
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
        <translation>Varesøgning</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Værelse</translation>
    </message>
    <message>
        <source>Key card</source>
        <translation>Nøglekort</translation>
    </message>
    <message>
        <source> Room</source>
        <translation> Værelse</translation>
    </message>
    <message>
        <source> Search</source>
        <translation> Søg</translation>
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
        <translation> Antal</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Beløb</translation>
    </message>
    <message>
        <source>Change Project</source>
        <translation>Skift projekt</translation>
    </message>
    <message>
        <source>O.House</source>
        <translation>Ejerhus</translation>
    </message>
    <message>
        <source>Given %1  Due %2
Change %3</source>
        <translation>Modtaget %1  Skyldig %2
Byttepenge %3</translation>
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
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectWare</name>
    <message>
        <source>Select ware</source>
        <translation>Vælg vare</translation>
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
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Select Ware</source>
        <translation>Vælg vare</translation>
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
        <translation>Underskrifter kan kun åbnes fra Marketing - med læse/skrive-ret til underskrifter</translation>
    </message>
    <message>
        <source>This kind of file is not opened from the list: %1</source>
        <translation>Denne type fil åbnes ikke fra listen: %1</translation>
    </message>
    <message>
        <source>The content of this file is not yet generated<byte value="xd"/>
It's a batch file waiting for batch printing<byte value="xd"/>
Before batch printing you cannot access this file directly</source>
        <translation>Indholdet af denne fil er endnu ikke dannet&#xd;
Det er en batchfil, der venter på batchudskrivning&#xd;
Før batchudskrivningen kan du ikke åbne filen direkte</translation>
    </message>
    <message>
        <source>Linked file attachments cannot be mailed</source>
        <translation>Linkede filbilag kan ikke sendes</translation>
    </message>
    <message>
        <source>The system cannot find the file specified</source>
        <translation>Systemet kan ikke finde den angivne fil</translation>
    </message>
    <message>
        <source>Could not revive the saved document</source>
        <translation>Kunne ikke genskabe det gemte dokument</translation>
    </message>
    <message>
        <source>Get file from desk</source>
        <translation>Hent fil fra skrivebordet</translation>
    </message>
    <message>
        <source>Save changes made in spreadsheet(s)?</source>
        <translation>Gem ændringer i regneark?</translation>
    </message>
    <message>
        <source>AutoConfirmation</source>
        <translation>Automatisk bekræftelse</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Ikke bekræftet</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Confirmation error</source>
        <translation>Bekræftelsesfejl</translation>
    </message>
    <message>
        <source>Save this file as it appears?</source>
        <translation>Gem denne fil, som den ser ud nu?</translation>
    </message>
    <message>
        <source>Open with WPTools</source>
        <translation>Åbn med WPTools</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmBaseAttachments</name>
    <message>
        <source>Attachments</source>
        <translation>Bilag</translation>
    </message>
    <message>
        <source>Select file(s) to be attached</source>
        <translation>Vælg fil(er), der skal vedhæftes</translation>
    </message>
    <message>
        <source>&amp;Attach File(s)</source>
        <translation>&amp;Vedhæft fil(er)</translation>
    </message>
    <message>
        <source>&amp;Detach File</source>
        <translation>&amp;Fjern fil</translation>
    </message>
    <message>
        <source>&amp;Attach file(s)</source>
        <translation>&amp;Vedhæft fil(er)</translation>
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
        <translation>Åbn med (skrivebeskyttet)</translation>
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
        <translation>Den angivne fil er i brug&#xd;
Luk filen, eller vælg et andet filnavn</translation>
    </message>
    <message>
        <source>Do you wish to save the attachment to hard disk before deletion?</source>
        <translation>Vil du gemme bilaget på harddisken, før det slettes?</translation>
    </message>
    <message>
        <source>Add &amp;Signature</source>
        <translation>Tilføj &amp;signatur</translation>
    </message>
    <message>
        <source>Attach MailBody</source>
        <translation>Vedhæft mailtekst</translation>
    </message>
    <message>
        <source>Welcome Letter</source>
        <translation>Velkomstbrev</translation>
    </message>
    <message>
        <source>&amp;Resend</source>
        <translation>&amp;Send igen</translation>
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
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Mailed</source>
        <translation>Mailet</translation>
    </message>
    <message>
        <source>E Message view</source>
        <translation>Fejlmeddelelser</translation>
    </message>
    <message>
        <source>Recieved yesterday: -   Recieved today: -   Last message: -/-</source>
        <translation>Modtaget i går: -   Modtaget i dag: -   Seneste meddelelse: -/-</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søg</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Slet markerede</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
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
        <translation>Fritekstsøgning i alle felter</translation>
    </message>
    <message>
        <source>What do you want to find?</source>
        <translation>Hvad vil du finde?</translation>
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
        <translation>Lumivert Orvanta er stødt på et problem og skal lukke. </translation>
    </message>
    <message>
        <source>Please inform Lumivert Staff about the following :</source>
        <translation>Giv Lumivert-medarbejderne besked om følgende:</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopier til udklipsholder</translation>
    </message>
    <message>
        <source>The information you were working on might be lost.  Lumivert Orvanta can try to recover your work.</source>
        <translation>Det, du arbejdede på, kan være gået tabt. Lumivert Orvanta kan prøve at gendanne dit arbejde.</translation>
    </message>
    <message>
        <source>Don&apos;t &amp;Recover and close Lumivert Orvanta now</source>
        <translation>&amp;Gendan ikke, og luk Lumivert Orvanta nu</translation>
    </message>
    <message>
        <source>&amp;Try to Recover my work and return to Lumivert Orvanta</source>
        <translation>&amp;Prøv at gendanne mit arbejde, og vend tilbage til Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Please be aware that the message will be logged for support.</source>
        <translation>Bemærk, at meddelelsen bliver logget til support.</translation>
    </message>
    <message>
        <source>click here.</source>
        <translation>klik her.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message Details:</source>
        <translation>Meddelelsesdetaljer:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>To close message details,</source>
        <translation>For at lukke meddelelsesdetaljer,</translation>
    </message>
    <message>
        <source>To view message details,</source>
        <translation>For at se meddelelsesdetaljer,</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillAprovalForm</name>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelelse</translation>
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
        <translation>&amp;Ekstra</translation>
    </message>
    <message>
        <source>Please make the choice first.</source>
        <translation>Foretag venligst valget først.</translation>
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
        <translation>Bekræft og godkend venligst...</translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>Printer connection with printer &apos;%s&apos; could not be established. The windows printer &apos;%s&apos; is not available.<byte value="xd"/><byte value="xd"/>Contact your system administrator to install the printer correctly or change printer setup.</source>
        <translation>Udskrivningen er afbrudt.<byte value="xd"/><byte value="xd"/>Forbindelsen til printeren &apos;%s&apos; kunne ikke oprettes. Windows-printeren &apos;%s&apos; er ikke tilgængelig.<byte value="xd"/><byte value="xd"/>Kontakt din systemadministrator for at installere printeren korrekt eller ændre printeropsætningen.</translation>
    </message>
    <message>
        <source>Keyboard not setup.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Tastaturet er ikke opsat.<byte value="xd"/>Kontakt din systemadministrator.</translation>
    </message>
    <message>
        <source>File not found: %s<byte value="xd"/>On Terminal: %s<byte value="xd"/>Contact your system administrator to check file exists and the permissions are correct.</source>
        <translation>Filen blev ikke fundet: %s<byte value="xd"/>På terminal: %s<byte value="xd"/>Kontakt din systemadministrator for at kontrollere, at filen findes, og at rettighederne er korrekte.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not started: %s<byte value="xd"/>On Terminal: %s<byte value="xd"/>Contact your system administrator.</source>
        <translation>Skærmtastaturet %s er ikke startet: %s<byte value="xd"/>På terminal: %s<byte value="xd"/>Kontakt din systemadministrator.</translation>
    </message>
    <message>
        <source>No on-screen keyboard is installed on terminal %s.<byte value="xd"/>Install one of the packages %s.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Der er intet skærmtastatur installeret på terminal %s.<byte value="xd"/>Installér en af pakkerne %s.<byte value="xd"/>Kontakt din systemadministrator.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not installed on terminal %s.<byte value="xd"/>Install the package %s, or let the setting name another on-screen keyboard.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Skærmtastaturet %s er ikke installeret på terminal %s.<byte value="xd"/>Installér pakken %s, eller lad indstillingen angive et andet skærmtastatur.<byte value="xd"/>Kontakt din systemadministrator.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not one this till knows (%s), nor the full path of a program.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Skærmtastaturet %s er hverken et, kassen kender (%s), eller den fulde sti til et program.<byte value="xd"/>Kontakt din systemadministrator.</translation>
    </message>
</context>
<context>
    <name>vendrix::TAddressMailFX</name>
    <message>
        <source>Requested: %1&#xd;Found: %2&#xd;Source: %3</source>
        <translation>Ønsket: %1&#xd;Fundet: %2&#xd;Kilde: %3</translation>
    </message>
    <message>
        <source>Customer Mails</source>
        <translation>Kundemails</translation>
    </message>
    <message>
        <source>Address Mails</source>
        <translation>Adressemails</translation>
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
        <translation>Folio findes</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Transfer to ref. %d</source>
        <translation>Overfør til ref. %d</translation>
    </message>
    <message>
        <source>Create New Folio</source>
        <translation>Opret ny folio</translation>
    </message>
    <message>
        <source>Sub reservation</source>
        <translation>Delreservation</translation>
    </message>
    <message>
        <source>Main reservation</source>
        <translation>Hovedreservation</translation>
    </message>
</context>
<context>
    <name>vendrix::TOverrideDepositDialogForm</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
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
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Override deposit</source>
        <translation>Tilsidesæt depositum</translation>
    </message>
    <message>
        <source>Orginal</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Gem/Luk</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Gem reservationen og luk vinduet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Log på</translation>
    </message>
    <message>
        <source> Guest count</source>
        <translation> Antal gæster</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::TDeleteTransactionNoteForm</name>
    <message>
        <source>Delete note</source>
        <translation>Sletningsnote</translation>
    </message>
    <message>
        <source> Delete note</source>
        <translation> Sletningsnote</translation>
    </message>
    <message>
        <source>Please specify a reason</source>
        <translation>Angiv venligst en årsag</translation>
    </message>
    <message>
        <source>  Note:</source>
        <translation>  Note:</translation>
    </message>
    <message>
        <source> Reasons </source>
        <translation> Årsager </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Cancel and go back to Folio</source>
        <translation>Annuller og gå tilbage til folioen</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>I/T</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceViewXX</name>
    <message>
        <source>'Out of house' status takes several minutes. Do you want to proceed ?</source>
        <translation>Status 'Udcheckket' tager flere minutter. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected reservations with total of zero?</source>
        <translation>Er du sikker på, at du vil checke alle valgte reservationer med total nul ud?</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected reservations?</source>
        <translation>Er du sikker på, at du vil forudbelaste alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Do you want to remove House owner on folio: %1</source>
        <translation>Vil du fjerne husejeren på folio: %1</translation>
    </message>
    <message>
        <source>You can not remove House owner when a invoice has been printed!</source>
        <translation>Du kan ikke fjerne husejeren, når en faktura er udskrevet!</translation>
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
        <translation>Langtidsophold</translation>
    </message>
    <message>
        <source>Invoice notification</source>
        <translation>Fakturavarsel</translation>
    </message>
    <message>
        <source>When to send invoice</source>
        <translation>Hvornår fakturaen sendes</translation>
    </message>
    <message>
        <source>Days before</source>
        <translation>Dage før</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <source>Receipt Layout</source>
        <translation>Bonlayout</translation>
    </message>
    <message>
        <source>When to create invoice</source>
        <translation>Hvornår fakturaen oprettes</translation>
    </message>
    <message>
        <source>Compare to Arrival date</source>
        <translation>I forhold til ankomstdato</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Tilbagevendende</translation>
    </message>
    <message>
        <source>Days compare to arrival</source>
        <translation>Dage i forhold til ankomst</translation>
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
        <translation>Fakturering/betaling bagud</translation>
    </message>
    <message>
        <source>Pre-billing/Prepayment</source>
        <translation>Forudfakturering/forudbetaling</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceViewForm</name>
    <message>
        <source>Open invoices</source>
        <translation>Åbne fakturaer</translation>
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
        <translation>Efternavn/ank.navn</translation>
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
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Arrival (H)</source>
        <translation>Ankomst (S)</translation>
    </message>
    <message>
        <source>Depart. (H)</source>
        <translation>Afrejse (S)</translation>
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
        <translation>Gæst</translation>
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
        <translation>Indtil</translation>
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
        <translation>Vis/skjul bordreservationer</translation>
    </message>
    <message>
        <source>&amp;Upd. total</source>
        <translation>&amp;Opd. total</translation>
    </message>
    <message>
        <source>Update total</source>
        <translation>Opdater total</translation>
    </message>
    <message>
        <source>&amp;New Inv.</source>
        <translation>&amp;Ny fakt.</translation>
    </message>
    <message>
        <source>Made new invoice</source>
        <translation>Opret ny faktura</translation>
    </message>
    <message>
        <source>&amp;Total = 0</source>
        <translation>&amp;Total = 0</translation>
    </message>
    <message>
        <source>Checkout where total=0</source>
        <translation>Check ud hvor total=0</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Markér alle</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Fjern &amp;markering</translation>
    </message>
    <message>
        <source>Total = 0</source>
        <translation>Total = 0</translation>
    </message>
    <message>
        <source>Remove House owner</source>
        <translation>Fjern husejer</translation>
    </message>
    <message>
        <source>Change Res Status</source>
        <translation>Skift res.status</translation>
    </message>
    <message>
        <source>In House</source>
        <translation>Indchecket</translation>
    </message>
    <message>
        <source>Out Of House</source>
        <translation>Udchecket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Annulleret</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Vis noter</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Switch between Reservation and hall dates on hall reservations</source>
        <translation>Skift mellem reservations- og saldatoer på salreservationer</translation>
    </message>
    <message>
        <source>Open Reservation</source>
        <translation>Åbn reservation</translation>
    </message>
    <message>
        <source>Owner RoomNo</source>
        <translation>Ejer værelsesnr.</translation>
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
        <translation>Værelset/huset hører ikke til den ejendom, du er logget på.

Log på værelsets ejendom for at udføre handlingen.</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Det er ikke tilladt at oprette en ny faktura på den valgte kundetype!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Kan ikke oprette folio. Mulig årsag: Reservationen (adressen) er låst!</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Systemet er sat op til ikke at tillade den valgte kundetype.</translation>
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
        <translation>Åbn/Luk</translation>
    </message>
    <message>
        <source>Switch foliostatus between open and close</source>
        <translation>Skift foliostatus mellem åben og lukket</translation>
    </message>
    <message>
        <source>Edit receipts</source>
        <translation>Rediger kvitteringer</translation>
    </message>
    <message>
        <source>Preview eInvoice</source>
        <translation>Vis eFaktura</translation>
    </message>
    <message>
        <source>Move Transaction to other Hotel</source>
        <translation>Flyt postering til andet hotel</translation>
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
        <translation>Poster manglende posteringer i alt</translation>
    </message>
    <message>
        <source>Post Deposit diff</source>
        <translation>Poster depositumdifference</translation>
    </message>
    <message>
        <source>Only a master login may do this.</source>
        <translation>Kun et masterlogin må gøre dette.</translation>
    </message>
    <message>
        <source>Not allowed to move transaction %1: Receipt does not belong to the chosen hotel (%2)</source>
        <translation>Posteringen %1 må ikke flyttes: Kvitteringen tilhører ikke det valgte hotel (%2)</translation>
    </message>
    <message>
        <source>READ ONLY</source>
        <translation>SKRIVEBESKYTTET</translation>
    </message>
    <message>
        <source>Unable to finalize card payment.</source>
        <translation>Kortbetalingen kunne ikke afsluttes.</translation>
    </message>
    <message>
        <source>Unable to find credit card.</source>
        <translation>Kreditkortet blev ikke fundet.</translation>
    </message>
    <message>
        <source>Validated fields are empty:<byte value="xd"/>%1.<byte value="xd"/>Those fields are required for invoice/ledger payments.</source>
        <translation>Kontrollerede felter er tomme:<byte value="xd"/>%1.<byte value="xd"/>Disse felter er påkrævet ved faktura-/debitorbetalinger.</translation>
    </message>
    <message>
        <source>Do you want to remove all transactions?</source>
        <translation>Vil du fjerne alle posteringer?</translation>
    </message>
    <message>
        <source>Rollback folio not succeded. Remaining transactions must manually be outposted before folio can be closed.</source>
        <translation>Tilbageføringen af folioen lykkedes ikke. De resterende posteringer skal udposteres manuelt, før folioen kan lukkes.</translation>
    </message>
    <message>
        <source>       Projectname: </source>
        <translation>       Projektnavn: </translation>
    </message>
    <message>
        <source>       ProjectNumber: </source>
        <translation>       Projektnummer: </translation>
    </message>
    <message>
        <source>The Gift Certificate has already been redeemed.</source>
        <translation>Gavekortet er allerede indløst.</translation>
    </message>
    <message>
        <source>Gift certificate has already been redeemed. Do you wish to reuse magnetic card to issue a new one?</source>
        <translation>Gavekortet er allerede indløst. Vil du genbruge magnetkortet til at udstede et nyt?</translation>
    </message>
    <message>
        <source>Gift certificate is cenceled. Do you wish to reuse magnetic card to issue a new one?</source>
        <translation>Gavekortet er annulleret. Vil du genbruge magnetkortet til at udstede et nyt?</translation>
    </message>
    <message>
        <source>Fix MovedDeleted for Online res</source>
        <translation>Ret MovedDeleted for onlinereservation</translation>
    </message>
    <message>
        <source>Delete bill copy audit log</source>
        <translation>Slet revisionslog for regningskopier</translation>
    </message>
    <message>
        <source>Fix MovedDeleted for OnlineRes</source>
        <translation>Ret MovedDeleted for OnlineRes</translation>
    </message>
    <message>
        <source>Send to Relation Manager</source>
        <translation>Send til Relation Manager</translation>
    </message>
    <message>
        <source>Delete receipt copy Audit log</source>
        <translation>Slet revisionslog for kvitteringskopier</translation>
    </message>
    <message>
        <source>The folio&apos;s state could not be saved.</source>
        <translation>Folioens status kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The folio is read only here; its state was not switched.</source>
        <translation>Folioen er skrivebeskyttet her; dens status blev ikke skiftet.</translation>
    </message>
    <message>
        <source>You will not be able to restore this action!<byte value="xd"/>Are you sure you want to delete everything on this folio?</source>
        <translation>Denne handling kan ikke fortrydes!<byte value="xd"/>Er du sikker på, at du vil slette alt på denne folio?</translation>
    </message>
    <message>
        <source>Nothing was deleted: the folio&apos;s lines could not be removed.</source>
        <translation>Intet blev slettet: folioens linjer kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Nothing of the sale was removed: its folios %1 still hold lines. Remove or pay them on each folio.</source>
        <translation>Intet af salget blev fjernet: dets folioer %1 har stadig linjer. Fjern eller betal dem på hver folio.</translation>
    </message>
    <message>
        <source>Nothing was removed: the card terminal did not cancel the folio&apos;s unused card payments. Check the terminal and try again.</source>
        <translation>Intet blev fjernet: kortterminalen annullerede ikke folioens ubrugte kortbetalinger. Kontrollér terminalen, og prøv igen.</translation>
    </message>
</context>
<context>
    <name>vendrix::TTransactionDecoratorCalcForm</name>
    <message>
        <source> Decorate Selected Transactions...</source>
        <translation> Behandl valgte transaktioner...</translation>
    </message>
    <message>
        <source> Pieces</source>
        <translation> Stk.</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Beløb</translation>
    </message>
    <message>
        <source> No. bills now</source>
        <translation> Antal regninger nu</translation>
    </message>
    <message>
        <source> Total bills to pay</source>
        <translation> Regninger i alt at betale</translation>
    </message>
    <message>
        <source>    Move    </source>
        <translation>    Flyt    </translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Reduktion</translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation>Del beløb</translation>
    </message>
    <message>
        <source>Press Enter to proceed!</source>
        <translation>Tryk Enter for at fortsætte!</translation>
    </message>
    <message>
        <source>Possible on either Pieces or Amount</source>
        <translation>Mulig på enten stk. eller beløb</translation>
    </message>
    <message>
        <source>Split no. now. On partial split specify Total</source>
        <translation>Antal delinger nu. Ved delvis deling angives i alt</translation>
    </message>
    <message>
        <source>Move on </source>
        <translation>Flyt på </translation>
    </message>
    <message>
        <source>Reduction on </source>
        <translation>Reduktion på </translation>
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
        <translation>: IKKE MULIGT</translation>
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
        <translation>Træk kort</translation>
    </message>
    <message>
        <source>+Expand</source>
        <translation>+Udvid</translation>
    </message>
    <message>
        <source>-Collapse</source>
        <translation>-Fold sammen</translation>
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
        <translation>Udvidet info</translation>
    </message>
    <message>
        <source>Split/Reduction Content</source>
        <translation>Delings-/reduktionsindhold</translation>
    </message>
    <message>
        <source>Product Content</source>
        <translation>Produktindhold</translation>
    </message>
    <message>
        <source>Transfer Content</source>
        <translation>Overførselsindhold</translation>
    </message>
    <message>
        <source>Menu Content</source>
        <translation>Menuindhold</translation>
    </message>
    <message>
        <source>Sideorders</source>
        <translation>Tilbehør</translation>
    </message>
    <message>
        <source>Day product not charged</source>
        <translation>Dagsprodukt ikke debiteret</translation>
    </message>
    <message>
        <source>Split is only possible once.</source>
        <translation>Deling er kun mulig én gang.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Ikke understøttet</translation>
    </message>
    <message>
        <source>TODO: Needs to be reimplemented on the new view</source>
        <translation>TODO: Skal genimplementeres i den nye visning</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Annuller for at fuldføre den fiskale betaling ved at udligne folioen og skrive kvittering.<byte value="xd"/>Fortsættes lukningen, fjernes den ufuldstændige fiskale betaling og alle efterfølgende transaktioner.</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Der findes stadig åbne kreditkorttransaktioner.<byte value="xd"/>Salgsfolioen kan ikke lukkes, før alle kreditkort er annulleret eller afregnet!</translation>
    </message>
    <message>
        <source>Price: %0.2f</source>
        <translation>Pris: %0.2f</translation>
    </message>
    <message>
        <source>No Access in department</source>
        <translation>Ingen adgang i afdelingen</translation>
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
        <translation>Note</translation>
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
        <translation>I alt</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Regning</translation>
    </message>
    <message>
        <source>UserID</source>
        <translation>Bruger-id</translation>
    </message>
    <message>
        <source>Dep</source>
        <translation>Afd.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>Efternavn:</translation>
    </message>
    <message>
        <source>Firstname(s):</source>
        <translation>Fornavn:</translation>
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
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Country / zipcode:</source>
        <translation>Land / postnr.:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>By:</translation>
    </message>
    <message>
        <source>Pho/Fax:</source>
        <translation>Tlf/Fax:</translation>
    </message>
    <message>
        <source>Att/Acc:</source>
        <translation>Att/Kto:</translation>
    </message>
    <message>
        <source>Attentionname/BuyersAccount</source>
        <translation>Att. navn/Købers konto</translation>
    </message>
    <message>
        <source>CF/OID:</source>
        <translation>VF/OID:</translation>
    </message>
    <message>
        <source>Company Form/Buyers Order ID</source>
        <translation>Virksomhedsform/Købers ordre-id</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Paym/Cred:</source>
        <translation>Betal/Kred:</translation>
    </message>
    <message>
        <source>Paymenttype/Credit</source>
        <translation>Betalingstype/Kredit</translation>
    </message>
    <message>
        <source>Paym met:</source>
        <translation>Betal. bet.:</translation>
    </message>
    <message>
        <source>mdr.</source>
        <translation>mdr.</translation>
    </message>
    <message>
        <source>dg.</source>
        <translation>dg.</translation>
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
        <translation>Layout/Ud:</translation>
    </message>
    <message>
        <source>Receipt Layout / Device output</source>
        <translation>Bonlayout / Udskriftsenhed</translation>
    </message>
    <message>
        <source>No city found</source>
        <translation>Ingen by fundet</translation>
    </message>
    <message>
        <source>Invalid Range<byte value="xd"/>
Valid values hold between %1 and %2 ciphers</source>
        <translation>Ugyldigt interval<byte value="xd"/>
Gyldige værdier har mellem %1 og %2 cifre</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Den aktuelle bruger har begrænsede rettigheder til den valgte funktion</translation>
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
        <translation>Onlinebetaling</translation>
    </message>
    <message>
        <source>Reservation is locked by another user</source>
        <translation>Reservationen er låst af en anden bruger</translation>
    </message>
</context>
<context>
    <name>vendrix::TMDIfolio</name>
    <message>
        <source>Day product not charged</source>
        <translation>Dagsprodukt ikke debiteret</translation>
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
        <translation>Stryg kort</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Hide Debug</source>
        <translation>Skjul fejlsøgning</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fold &amp;alt ud/sammen</translation>
    </message>
    <message>
        <source>Open Annex</source>
        <translation>Åbn bilag</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mærke</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Udskrevet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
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
        <translation>Køkkenbesked</translation>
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
        <translation>Oprindelig dato</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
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
        <translation>Afrejse</translation>
    </message>
    <message>
        <source> Reduction</source>
        <translation> Reduktion</translation>
    </message>
    <message>
        <source>FCU was not ready, now recovered, you can retry action right away.<byte value="xd"/>%1</source>
        <translation>Kontrolenheden var ikke klar, men er nu genoprettet. Du kan prøve handlingen igen med det samme.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Annuller for at fuldføre den fiskale betaling ved at udligne folioen og skrive kvittering.<byte value="xd"/>Fortsætter du lukningen, fjernes den ufuldstændige fiskale betaling og alle efterfølgende posteringer.</translation>
    </message>
    <message>
        <source>This is a dayroom. No charging has been done.<byte value="xd"/>Do you wish to do this now?</source>
        <translation>Dette er et dagsværelse. Der er ikke debiteret noget.<byte value="xd"/>Vil du gøre det nu?</translation>
    </message>
    <message>
        <source>The reservation is not at departure (System date: '%1' have to be equal Departure date: '%2').</source>
        <translation>Reservationen er ikke ved afrejse (systemdatoen '%1' skal være lig med afrejsedatoen '%2').</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Der findes stadig åbne kreditkorttransaktioner.<byte value="xd"/>Salgsfolioen kan ikke lukkes, før alle kreditkort er annulleret eller afregnet!</translation>
    </message>
    <message>
        <source>The folio is closed and contains unprinted transactions. The folio need to be settled.<byte value="xd"/>Do you wish to print the bill now?</source>
        <translation>Folioen er lukket og indeholder posteringer, der ikke er udskrevet. Folioen skal afregnes.<byte value="xd"/>Vil du udskrive regningen nu?</translation>
    </message>
    <message>
        <source>Consumption not charged since %1. Proceed with checkout?</source>
        <translation>Forbrug ikke debiteret siden %1. Fortsæt med udtjekning?</translation>
    </message>
    <message>
        <source>&apos;Service charge&apos; ware missing. Please set it up in the Fee waregroup.</source>
        <translation>Varen &apos;Service charge&apos; mangler. Opret den i varegruppen for gebyrer.</translation>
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
        <translation>Mærke</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Udskrevet</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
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
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Some ledger/voucher at folio &lt;folio&gt; has not been printed?</source>
        <translation>Nogle debitor-/voucherbetalinger på folio &lt;folio&gt; er ikke udskrevet?</translation>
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
        <translation>Fjern alle debitor- og voucherposteringer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>DefaultButton is not visible. Please select another</source>
        <translation>Standardknappen er ikke synlig. Vælg en anden</translation>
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
        <translation>Skabelon</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Receipt %1 cannot be saved: the %2 it names does not exist.</source>
        <translation>Kvittering %1 kan ikke gemmes: %2 findes ikke.</translation>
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
        <translation>Gæst</translation>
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
        <translation>Efternavn / Firma</translation>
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
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchForm</name>
    <message>
        <source>Customer search</source>
        <translation>Kundesøgning</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søg</translation>
    </message>
    <message>
        <source>Last name / Company</source>
        <translation>Efternavn / Firma</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Owner invoice</source>
        <translation>Ejerfaktura</translation>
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
        <translation>Annuller</translation>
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
        <translation>By</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Bestilling</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Midlertidig</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Course Reservation</source>
        <translation>Kursusreservation</translation>
    </message>
    <message>
        <source>Main course</source>
        <translation>Hovedkursus</translation>
    </message>
    <message>
        <source>&amp;New res.</source>
        <translation>&amp;Ny res.</translation>
    </message>
    <message>
        <source>Create the reservation without a customer</source>
        <translation>Opret reservationen uden kunde</translation>
    </message>
    <message>
        <source>BWR enroll</source>
        <translation>Tilmeld BWR</translation>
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
        <translation>Konference</translation>
    </message>
    <message>
        <source>Daymeeting</source>
        <translation>Dagmøde</translation>
    </message>
    <message>
        <source>Dayroom</source>
        <translation>Dagværelse</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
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
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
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
        <translation>Gæst</translation>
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
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Invoice search result</source>
        <translation>Resultat af fakturasøgning</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Å&amp;bn</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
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
        <translation>Fakturasøgning</translation>
    </message>
    <message>
        <source>A last name, or &quot;first name, last name&quot;</source>
        <translation>Et efternavn, eller &quot;fornavn, efternavn&quot;</translation>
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
        <translation>By</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postnr.</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søg</translation>
    </message>
    <message>
        <source>&amp;New Inv.</source>
        <translation>&amp;Ny fakt.</translation>
    </message>
    <message>
        <source>Made new invoice</source>
        <translation>Opret ny faktura</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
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
        <translation>Brug kalenderen til at vælge periode</translation>
    </message>
    <message>
        <source>Choose amounts to use in search criteria</source>
        <translation>Vælg beløb til søgekriterierne</translation>
    </message>
    <message>
        <source>Use Types, Min and/or Max to specify the amount</source>
        <translation>Brug typer, min. og/eller maks. til at angive beløbet</translation>
    </message>
    <message>
        <source>Choose Payments to search  for within the amount interval</source>
        <translation>Vælg betalinger der søges efter inden for beløbsintervallet</translation>
    </message>
    <message>
        <source>Reference no.:</source>
        <translation>Reference nr.:</translation>
    </message>
    <message>
        <source>Guest no.:</source>
        <translation>Gæst nr.:</translation>
    </message>
    <message>
        <source>Folio no.:</source>
        <translation>Folio nr.:</translation>
    </message>
    <message>
        <source>Bill no.:</source>
        <translation>Bon nr.:</translation>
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
        <translation>Ejerhus nr.:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <translation>Datoer:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternavn:</translation>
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
        <translation>CPR-nr.:</translation>
    </message>
    <message>
        <source>Zipcode/City:</source>
        <translation>Postnr./by:</translation>
    </message>
    <message>
        <source>Total amount:</source>
        <translation>Samlet beløb:</translation>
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
        <translation>&amp;Ryd</translation>
    </message>
    <message>
        <source>Clear all entered search criteria</source>
        <translation>Ryd alle indtastede søgekriterier</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Bureau</translation>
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
        <translation>Reservation (Res)</translation>
    </message>
    <message>
        <source>Arrival (Arr)</source>
        <translation>Ankomst (Ank)</translation>
    </message>
    <message>
        <source>Departure (Dep)</source>
        <translation>Afrejse (Afr)</translation>
    </message>
    <message>
        <source>Transaction (Tr)</source>
        <translation>Transaktion (Tr)</translation>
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
        <translation> Seneste </translation>
    </message>
    <message>
        <source>No columns for recent objects!</source>
        <translation>Ingen kolonner til seneste objekter!</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Hvornår</translation>
    </message>
    <message>
        <source>LastName/Arr.</source>
        <translation>Efternavn/Ank.</translation>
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
        <translation>&amp;Markér</translation>
    </message>
    <message>
        <source>Un&amp;mark</source>
        <translation>Af&amp;markér</translation>
    </message>
</context>
<context>
    <name>vendrix::TResSelectStatusForm</name>
    <message>
        <source>Choose Reservationstatuses</source>
        <translation>Vælg reservationsstatusser</translation>
    </message>
    <message>
        <source> Reservationstatuses </source>
        <translation> Reservationsstatusser </translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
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
        <translation>Indchecket</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Udchecket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Annulleret</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Udeblevet</translation>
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
        <translation>&amp;Luk</translation>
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
        <translation>Der er ikke angivet en mappe til SAF-T-filen: angiv først placeringen af eksportfiler (hsExportFileLocation).</translation>
    </message>
    <message>
        <source>The SAF-T file was not made: %1</source>
        <translation>SAF-T-filen blev ikke dannet: %1</translation>
    </message>
</context>
<context>
    <name>TSetUpRight</name>
    <message>
        <source>Hotel Setup</source>
        <translation>Hotelopsætning</translation>
    </message>
    <message>
        <source>Master login</source>
        <translation>Master-login</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Den aktuelle bruger har begrænsede rettigheder til den valgte funktion</translation>
    </message>
    <message>
        <source>Missing right: %1</source>
        <translation>Manglende rettighed: %1</translation>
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
        <translation>Fakturaspecifikation for bon nr. </translation>
    </message>
    <message>
        <source> of </source>
        <translation> af </translation>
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
        <translation>Pris m. moms</translation>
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
        <translation>Moms i alt:</translation>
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
        <translation>Samlet pris</translation>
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
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Serial No /</source>
        <translation>Serienr. /</translation>
    </message>
    <message>
        <source>Cash Reg Mark</source>
        <translation>Kassemærke</translation>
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
        <translation>Værelsestype</translation>
    </message>
    <message>
        <source>CRM / FCU Se No:</source>
        <translation>CRM / FCU serienr.:</translation>
    </message>
    <message>
        <source>- Receipt content</source>
        <translation>- Kvitteringens indhold</translation>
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
        <translation>Reference</translation>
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
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Group Totals</source>
        <translation>Gruppe i alt</translation>
    </message>
    <message>
        <source>Open table count and total amount </source>
        <translation>Antal åbne borde og samlet beløb </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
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
        <translation> i alt......................................:</translation>
    </message>
    <message>
        <source>On: </source>
        <translation>Den: </translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>I alt:</translation>
    </message>
    <message>
        <source>Grand Total:</source>
        <translation>Samlet total:</translation>
    </message>
    <message>
        <source>Grand total:</source>
        <translation>Samlet total:</translation>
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
        <translation>Bruger-id</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Udløbsdato</translation>
    </message>
    <message>
        <source>Card No.</source>
        <translation>Kortnr.</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Udstedt</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Indløst</translation>
    </message>
    <message>
        <source>Prolong Date</source>
        <translation>Forlængelsesdato</translation>
    </message>
    <message>
        <source>New expire date</source>
        <translation>Ny udløbsdato</translation>
    </message>
    <message>
        <source>Old expire date</source>
        <translation>Gammel udløbsdato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Reference no.</source>
        <translation>Reservationsnr.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Afrejse</translation>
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
        <translation>Linjer i alt:</translation>
    </message>
    <message>
        <source>Total balance:</source>
        <translation>Saldo i alt:</translation>
    </message>
    <message>
        <source>Inhouse debtors</source>
        <translation>Debitorer i huset</translation>
    </message>
    <message>
        <source>Debtor Amount</source>
        <translation>Debitorbeløb</translation>
    </message>
    <message>
        <source>Inhouse Amount</source>
        <translation>Beløb i huset</translation>
    </message>
    <message>
        <source>Primo</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Bevægelse</translation>
    </message>
    <message>
        <source>Ultimo</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Due Deposit</source>
        <translation>Forfaldent depositum</translation>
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
        <translation>Antal</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Subtotal:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>Total......................................................:</source>
        <translation>Total......................................................:</translation>
    </message>
    <message>
        <source>Account receivable report</source>
        <translation>Debitorrapport</translation>
    </message>
    <message>
        <source>Account receivable deposits report</source>
        <translation>Rapport over debitorindbetalinger</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Created Date</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Forfald</translation>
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
        <translation>Projekt</translation>
    </message>
    <message>
        <source>CVR nr.:</source>
        <translation>CVR nr.:</translation>
    </message>
    <message>
        <source>Dato:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Rykker</source>
        <translation>Rykker</translation>
    </message>
    <message>
        <source>Faktura dato</source>
        <translation>Faktura dato</translation>
    </message>
    <message>
        <source>Faktura</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Forfald</source>
        <translation>Forfald</translation>
    </message>
    <message>
        <source>Beløb</source>
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Vi gør venligst opmærksom på, at ovennævnte beløb er forfalden til betaling. De bedes indbetale beløbet omgående.</source>
        <translation>Vi gør venligst opmærksom på, at ovennævnte beløb er forfalden til betaling. De bedes indbetale beløbet omgående.</translation>
    </message>
    <message>
        <source>Cash Register marking</source>
        <translation>Kasseapparatmærkning</translation>
    </message>
    <message>
        <source>Serial no</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registreret</translation>
    </message>
    <message>
        <source>VAT summary:</source>
        <translation>Momsoversigt:</translation>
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
        <translation>Drikkepenge</translation>
    </message>
    <message>
        <source>Credit sales</source>
        <translation>Kreditsalg</translation>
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
        <translation>Annullerede kvitteringer</translation>
    </message>
    <message>
        <source>Bill cancellations</source>
        <translation>Annullerede regninger</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Gavekort</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Kæde</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overførsel</translation>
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
        <translation>Tjenesteydelser</translation>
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
        <translation>Rabat:</translation>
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
        <translation>Samlet beløb</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Andet:</translation>
    </message>
    <message>
        <source>Cash receipts</source>
        <translation>Salgskvitteringer</translation>
    </message>
    <message>
        <source>Cash box openings</source>
        <translation>Skuffeåbninger</translation>
    </message>
    <message>
        <source>Incomplete sales</source>
        <translation>Ufuldstændige salg</translation>
    </message>
    <message>
        <source>Receipt copies</source>
        <translation>Kvitteringskopier</translation>
    </message>
    <message>
        <source>Registrations in practice mode</source>
        <translation>Registreringer i øvelsestilstand</translation>
    </message>
    <message>
        <source>Opening petty cash</source>
        <translation>Byttepenge ved start</translation>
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
        <translation>Fejl ved oprettelse af rapporten. Den valgte fil er sandsynligvis allerede åben!<byte value="xd"/>
Prøv igen med et nyt filnavn.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.<byte value="xd"/>
It is in %2.</source>
        <translation>Rapporten kunne ikke gemmes som %1.<byte value="xd"/>
Den ligger i %2.</translation>
    </message>
    <message>
        <source>Not able to email report. Directory does not exists or no access: </source>
        <translation>Rapporten kan ikke sendes med e-mail. Mappen findes ikke, eller der er ingen adgang: </translation>
    </message>
    <message>
        <source>The report cannot be saved as %1: files ending in &quot;.%2&quot; are not written.<byte value="xd"/>
Use a name ending in .pdf, .htm, .xlsx, .csv or .xml.</source>
        <translation>Rapporten kan ikke gemmes som %1: filer, der ender på &quot;.%2&quot;, skrives ikke.<byte value="xd"/>
Brug et navn, der ender på .pdf, .htm, .xlsx, .csv eller .xml.</translation>
    </message>
</context>
<context>
    <name>vendrix::TDepartmentSetupForm</name>
    <message>
        <source>Departments</source>
        <translation>Afdelinger</translation>
    </message>
    <message>
        <source> Departments</source>
        <translation> Afdelinger</translation>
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
        <translation>Afdelingen &quot;%1&quot; har intet afdelingstegn: alle 35 er i brug.</translation>
    </message>
    <message>
        <source>The department with the character &quot;%1&quot; has no name.</source>
        <translation>Afdelingen med tegnet &quot;%1&quot; har intet navn.</translation>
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
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>The reception note is locked by another user and can only be viewed</source>
        <translation>Receptionsnotatet er låst af en anden bruger og kan kun vises</translation>
    </message>
    <message>
        <source>Note changed, are you sure you wish to cancel?</source>
        <translation>Notatet er ændret, er du sikker på, at du vil annullere?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Enlarge page 1</source>
        <translation>Forstør side 1</translation>
    </message>
    <message>
        <source>Clear color</source>
        <translation>Ryd farve</translation>
    </message>
</context>
<context>
    <name>vendrix::TrbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Vis udskrift</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Automatisk søgning</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Udskriv rapport</translation>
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
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Sidste side</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Document could not be printed.</source>
        <translation>Dokumentet kunne ikke udskrives.</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportViewer</name>
    <message>
        <source>Generating report...</source>
        <translation>Rapporten dannes...</translation>
    </message>
    <message>
        <source>No pages.</source>
        <translation>Ingen sider.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulleret.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Side %1 af %2</translation>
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
        <translation>Priser korrigeret med følgende momsfaktor: %1</translation>
    </message>
    <message>
        <source>Correct w. VAT Factor: %1</source>
        <translation>Korriger m. momsfaktor: %1</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>Rapporten forberedes...</translation>
    </message>
    <message>
        <source>Time spent: </source>
        <translation>Tidsforbrug: </translation>
    </message>
    <message>
        <source>%0:s %1:s kl. %2:s</source>
        <translation>%0:s %1:s kl. %2:s</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.<byte value="xd"/>
Save the report as a PDF file instead?</source>
        <translation>Der er ikke opsat nogen printer på denne computer.<byte value="xd"/>
Vil du gemme rapporten som en PDF-fil i stedet?</translation>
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
        <translation>Sortér efter</translation>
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
        <translation>Gem rapporten som</translation>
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
        <translation>Danner %s-rapport...</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Print serial number: </source>
        <translation>Udskriftsnummer: </translation>
    </message>
    <message>
        <source>Report has already been printed by %s on %s&#xd;
Do you want to reprint the report?</source>
        <translation>Rapporten er allerede udskrevet af %s den %s&#xd;
Vil du udskrive rapporten igen?</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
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
        <translation>Opdaterer kassernes totaler</translation>
    </message>
    <message>
        <source>It may take several minutes</source>
        <translation>Det kan tage flere minutter</translation>
    </message>
    <message>
        <source>X/Z report</source>
        <translation>X/Z-rapport</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>Side pr. kasse</translation>
    </message>
    <message>
        <source>Incl. del. Cash box</source>
        <translation>Inkl. slettede kasser</translation>
    </message>
    <message>
        <source>Include Deleted Cash box</source>
        <translation>Medtag slettede kasser</translation>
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
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Afdelinger</translation>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>Show cancelled wares/payments</source>
        <translation>Vis annullerede varer/betalinger</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Medtag deaktiveret/slettet personale</translation>
    </message>
    <message>
        <source>Cash Box</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Just Save to XML file</source>
        <translation>Gem kun som XML-fil</translation>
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
        <translation>Gem SAF-T-filen i</translation>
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
        <translation>CVR-nr.: %s</translation>
    </message>
    <message>
        <source>MfcId: %s -- CtrlC: %s</source>
        <translation>Producent-id: %s -- Kontrolkode: %s</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s af %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Danner %s-rapport...</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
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
        <translation>Uge</translation>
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
        <translation>Brugt</translation>
    </message>
    <message>
        <source>Pick-up</source>
        <translation>Opretning</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Haster</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>I gang</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ophold</translation>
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
        <translation>Fast beløb</translation>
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
        <translation>Allokeringen er låst på denne reservation.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Vil du fortsætte?</translation>
    </message>
</context>
<context>
    <name>TRoomTypeKL</name>
    <message>
        <source>Not defined</source>
        <translation>Ikke defineret</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Værelse</translation>
    </message>
    <message>
        <source>Summerhouse</source>
        <translation>Sommerhus</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Lejlighed</translation>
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
        <translation>Virtuel</translation>
    </message>
</context>
<context>
    <name>TReservationKL</name>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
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
        <translation>Indchecket</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Udchecket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Annulleret</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Udeblevet</translation>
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
        <translation>Kriterier for reservationsstatus: %1</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>Efternavn</translation>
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
        <translation>CRS-bekræftelse</translation>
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
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Værelse</translation>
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
        <translation>Annulleringsnr.</translation>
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
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oprettet</translation>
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
        <translation>BWR-niveau</translation>
    </message>
    <message>
        <source>BWR Program</source>
        <translation>BWR-program</translation>
    </message>
    <message>
        <source>BWR Points</source>
        <translation>BWR-point</translation>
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
        <translation>Ude af drift</translation>
    </message>
    <message>
        <source>OutForService</source>
        <translation>Til service</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Moved from another hotel</source>
        <translation>Flyttet fra et andet hotel</translation>
    </message>
    <message>
        <source>Moved to another hotel</source>
        <translation>Flyttet til et andet hotel</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Koncern</translation>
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
        <translation>Ingen tjeneste fundet</translation>
    </message>
    <message>
        <source>CPR-NR. is wrong or not found</source>
        <translation>CPR-NR. er forkert eller findes ikke</translation>
    </message>
    <message>
        <source>Empty name returned</source>
        <translation>Tomt navn returneret</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
    </message>
</context>
<context>
    <name>TReservationFX</name>
    <message>
        <source>Invalid range (1-3).</source>
        <translation>Ugyldigt interval (1-3).</translation>
    </message>
</context>
<context>
    <name>TAllotmentKL</name>
    <message>
        <source>First and last date with availability</source>
        <translation>Første og sidste dato med ledighed</translation>
    </message>
    <message>
        <source>Manually typed in start and end date</source>
        <translation>Manuelt indtastet start- og slutdato</translation>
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
        <translation>Slutdato</translation>
    </message>
    <message>
        <source>Release days</source>
        <translation>Frigivelsesdage</translation>
    </message>
    <message>
        <source>Marked as Deleted</source>
        <translation>Markeret som slettet</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>I alt</translation>
    </message>
    <message>
        <source>Out-of-Order</source>
        <translation>Ude af drift</translation>
    </message>
    <message>
        <source>Out-for-Service</source>
        <translation>Under service</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Optaget</translation>
    </message>
    <message>
        <source>Occupied %</source>
        <translation>Optaget %</translation>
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
        <translation>Optaget % - tentativ</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Sold - Provisional</source>
        <translation>Solgt - foreløbig</translation>
    </message>
    <message>
        <source>Occupied % - Provisional</source>
        <translation>Optaget % - foreløbig</translation>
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
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Salg</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengøring</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>1st Instructor Qualification</source>
        <translation>1. instruktørkvalifikation</translation>
    </message>
    <message>
        <source>Student Qualification</source>
        <translation>Kursistkvalifikation</translation>
    </message>
    <message>
        <source>New Student Qualification</source>
        <translation>Ny kursistkvalifikation</translation>
    </message>
    <message>
        <source>Hall Specification</source>
        <translation>Salspecifikation</translation>
    </message>
    <message>
        <source>Ware Specification</source>
        <translation>Varespecifikation</translation>
    </message>
    <message>
        <source>2nd Instructor Qualification</source>
        <translation>2. instruktørkvalifikation</translation>
    </message>
    <message>
        <source>3rd Instructor Qualification</source>
        <translation>3. instruktørkvalifikation</translation>
    </message>
    <message>
        <source>1st Instructor External Qualification</source>
        <translation>1. ekstern instruktørkvalifikation</translation>
    </message>
    <message>
        <source>2nd Instructor External Qualification</source>
        <translation>2. ekstern instruktørkvalifikation</translation>
    </message>
    <message>
        <source>3rd Instructor External Qualification</source>
        <translation>3. ekstern instruktørkvalifikation</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Godkendt</translation>
    </message>
    <message>
        <source>Online Hotel Properties</source>
        <translation>Online hotelegenskaber</translation>
    </message>
    <message>
        <source>Online ProductType Properties</source>
        <translation>Online produkttypeegenskaber</translation>
    </message>
    <message>
        <source>Online RoomType Properties</source>
        <translation>Online værelsestypeegenskaber</translation>
    </message>
    <message>
        <source>Discount Membership</source>
        <translation>Rabatmedlemskab</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Vedligeholdelse</translation>
    </message>
</context>
<context>
    <name>TLockedCustomersFX</name>
    <message>
        <source>Customer number %s is locked by Username %s (Yourself) on %s at %s<byte value="xd"/>
<byte value="xd"/>
Consequently this instance is readonly</source>
        <translation>Kundenummer %s er låst af brugernavn %s (dig selv) den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Derfor er denne instans skrivebeskyttet</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s (Yourself) on %s at %s<byte value="xd"/>
<byte value="xd"/>
The entire operation is aborted</source>
        <translation>Kundenummer %s er låst af brugernavn %s (dig selv) den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Hele handlingen afbrydes</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s on %s at %s<byte value="xd"/>
<byte value="xd"/>
Consequently this instance is readonly</source>
        <translation>Kundenummer %s er låst af brugernavn %s den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Derfor er denne instans skrivebeskyttet</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s on %s at %s<byte value="xd"/>
<byte value="xd"/>
The entire operation is aborted</source>
        <translation>Kundenummer %s er låst af brugernavn %s den %s kl. %s<byte value="xd"/>
<byte value="xd"/>
Hele handlingen afbrydes</translation>
    </message>
</context>
<context>
    <name>TEANMX</name>
    <message>
        <source>Invalid Range<byte value="xd"/>
Valid values hold between %1 and %2 ciphers</source>
        <translation>Ugyldigt interval<byte value="xd"/>
Gyldige værdier har mellem %1 og %2 cifre</translation>
    </message>
    <message>
        <source>Do you wish to set Bill Device as E-invoice without specifying any EAN-number?</source>
        <translation>Vil du angive e-faktura som regningsenhed uden at angive et EAN-nummer?</translation>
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
        <translation>Hotel</translation>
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
        <translation>Rengøringsstation</translation>
    </message>
    <message>
        <source>Cleaning status</source>
        <translation>Rengøringsstatus</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>Key for room</source>
        <translation>Nøgle til værelse</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Enter roomnumber with incremental search</source>
        <translation>Indtast værelsesnummer med trinvis søgning</translation>
    </message>
    <message>
        <source>NOTE! It is possible to enter the roomnumber using the keyboard</source>
        <translation>BEMÆRK! Værelsesnummeret kan indtastes med tastaturet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Not implemented yet!</source>
        <translation>Endnu ikke udviklet!</translation>
    </message>
</context>
<context>
    <name>TRoomSelection</name>
    <message>
        <source>Select room</source>
        <translation>Vælg værelse</translation>
    </message>
    <message>
        <source>The hotel has no allocation profile of this kind</source>
        <translation>Hotellet har ingen fordelingsprofil af denne art</translation>
    </message>
    <message>
        <source>Selecting room via </source>
        <translation>Vælger værelse via </translation>
    </message>
    <message>
        <source>Selecting room via Equal Stay</source>
        <translation>Vælger værelse via lige ophold</translation>
    </message>
    <message>
        <source>Selecting room via Equal Day</source>
        <translation>Vælger værelse via lige dage</translation>
    </message>
    <message>
        <source>Selecting room via Room number sort</source>
        <translation>Vælger værelse via værelsesnummerorden</translation>
    </message>
    <message>
        <source>Selecting room via Turnover</source>
        <translation>Vælger værelse via omsætning</translation>
    </message>
</context>
<context>
    <name>vendrix::TRoomTypeSelectForm</name>
    <message>
        <source>Select room type</source>
        <translation>Vælg værelsestype</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Værelsestype</translation>
    </message>
    <message>
        <source>Max. pax</source>
        <translation>Maks. pers.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>TChangeRateReason</name>
    <message>
        <source>CRS override</source>
        <translation>CRS-tilsidesættelse</translation>
    </message>
    <message>
        <source>Product changed</source>
        <translation>Produkt ændret</translation>
    </message>
    <message>
        <source>CRS rate does not exists in PMS</source>
        <translation>CRS-pris findes ikke i PMS</translation>
    </message>
    <message>
        <source>Room type changed</source>
        <translation>Værelsestype ændret</translation>
    </message>
    <message>
        <source>Arrival or departure date changed</source>
        <translation>Ankomst- eller afrejsedato ændret</translation>
    </message>
    <message>
        <source>Number of persons changed</source>
        <translation>Antal personer ændret</translation>
    </message>
    <message>
        <source>Changed by user</source>
        <translation>Ændret af bruger</translation>
    </message>
</context>
<context>
    <name>TfrmCategorySetup</name>
    <message>
        <source>You have only read access to this part of Orvanta</source>
        <translation>Du har kun læseadgang til denne del af Orvanta</translation>
    </message>
    <message>
        <source>No items are marked</source>
        <translation>Ingen elementer er markeret</translation>
    </message>
    <message>
        <source>The name may not be empty.</source>
        <translation>Navnet må ikke være tomt.</translation>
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
        <translation>Ret kategori</translation>
    </message>
    <message>
        <source>Modify category group</source>
        <translation>Ret kategorigruppe</translation>
    </message>
    <message>
        <source>Modify category collection</source>
        <translation>Ret kategorisamling</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ret</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategorySetup</name>
    <message>
        <source>Category Setup</source>
        <translation>Opsætning af kategorier</translation>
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
        <translation>&amp;Opret opgave</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>&amp;Reactivate</source>
        <translation>&amp;Genaktiver</translation>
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
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Select Category groups</source>
        <translation>Vælg kategorigrupper</translation>
    </message>
    <message>
        <source>Delete selected item(s)?</source>
        <translation>Slet valgte element(er)?</translation>
    </message>
    <message>
        <source>Reactivate selected item(s)?</source>
        <translation>Genaktiver valgte element(er)?</translation>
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
        <translation>Ret</translation>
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
        <translation>Annuller</translation>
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
        <translation>Før en eventuel fjernelse: Markér de elementer, der skal fjernes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Choose relations to be removed</source>
        <translation>Vælg de relationer, der skal fjernes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>Markér alle</translation>
    </message>
    <message>
        <source>Unmark All</source>
        <translation>Fjern alle markeringer</translation>
    </message>
</context>
<context>
    <name>TRoomMX</name>
    <message>
        <source>The room has bookings.</source>
        <translation>Værelset har bookinger.</translation>
    </message>
    <message>
        <source>The room is in an allocation profile.</source>
        <translation>Værelset indgår i en fordelingsprofil.</translation>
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
        <translation>Kontospecificeret</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsætning</translation>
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
        <translation>Afregning</translation>
    </message>
    <message>
        <source>Settlement on open credit card transactions</source>
        <translation>Afregning af åbne kreditkorttransaktioner</translation>
    </message>
    <message>
        <source>Turnover on %s to %s</source>
        <translation>Omsætning fra %s til %s</translation>
    </message>
    <message>
        <source>Transactions on %s to %s</source>
        <translation>Transaktioner fra %s til %s</translation>
    </message>
    <message>
        <source>Settlement on %s to %s</source>
        <translation>Afregning fra %s til %s</translation>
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
        <translation>Vælg &quot;Betaling&quot;, &quot;Omsætning&quot; eller begge.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Typekriterier: </translation>
    </message>
    <message>
        <source>Users: </source>
        <translation>Brugere: </translation>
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
        <translation>Afdelinger: </translation>
    </message>
    <message>
        <source>Hall type: </source>
        <translation>Saltype: </translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Ejer</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Værelse</translation>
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
        <translation>Side %0:s af %1:s</translation>
    </message>
</context>
<context>
    <name>vendrix::TTSCommonChildForm</name>
    <message>
        <source>Vendrix - Settlement</source>
        <translation>Vendrix - Afregning</translation>
    </message>
    <message>
        <source>Vendrix - Turnover</source>
        <translation>Vendrix - Omsætning</translation>
    </message>
    <message>
        <source>Vendrix - Transactions</source>
        <translation>Vendrix - Transaktioner</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Afdelinger</translation>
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
        <translation>Projektkode</translation>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>Show cancelled wares/payments</source>
        <translation>Vis annullerede varer/betalinger</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Medtag deaktiveret/slettet personale</translation>
    </message>
    <message>
        <source>Table number</source>
        <translation>Bordnummer</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Transfer as ware</source>
        <translation>Overførsel som vare</translation>
    </message>
    <message>
        <source>Original trans. only</source>
        <translation>Kun oprindelige trans.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsætning</translation>
    </message>
    <message>
        <source>Table trans. only</source>
        <translation>Kun bordtrans.</translation>
    </message>
    <message>
        <source>Only charged by card</source>
        <translation>Kun debiteret med kort</translation>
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
        <translation>Vis sletnote</translation>
    </message>
    <message>
        <source>Open status</source>
        <translation>Åben status</translation>
    </message>
    <message>
        <source>Show Group Subtotals</source>
        <translation>Vis gruppesubtotaler</translation>
    </message>
    <message>
        <source>Show owner room info</source>
        <translation>Vis ejers værelsesinfo</translation>
    </message>
    <message>
        <source>Incl. VAT</source>
        <translation>Inkl. moms</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Afdeling</translation>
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
        <translation>Ejers husnummer</translation>
    </message>
    <message>
        <source>Owner house type</source>
        <translation>Ejers hustype</translation>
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
        <translation>For alle dage</translation>
    </message>
    <message>
        <source>Use From/To hour for all days in period</source>
        <translation>Brug fra/til time for alle dage i perioden</translation>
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
        <translation>Flyttede medtaget</translation>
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
        <translation>Slettede medtaget</translation>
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
        <translation>Flagfelt A:</translation>
    </message>
    <message>
        <source>Flag B:</source>
        <translation>Flagfelt B:</translation>
    </message>
    <message>
        <source>Flag C:</source>
        <translation>Flagfelt C:</translation>
    </message>
    <message>
        <source>Flag D:</source>
        <translation>Flagfelt D:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>Bill device</source>
        <translation>Regningsenhed</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <source>Firstname(s):</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>M. name:</source>
        <translation>Mellemnavn:</translation>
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
        <translation>By:</translation>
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
        <translation>Web:</translation>
    </message>
    <message>
        <source>Hotelnumber:</source>
        <translation>Hotelnummer:</translation>
    </message>
    <message>
        <source>Local hotel</source>
        <translation>Lokalt hotel</translation>
    </message>
    <message>
        <source>Online login:</source>
        <translation>Online-login:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Mail as PDF</source>
        <translation>Mail som PDF</translation>
    </message>
    <message>
        <source>Force Anonymization</source>
        <translation>Tving anonymisering</translation>
    </message>
    <message>
        <source>Block GDPR mails</source>
        <translation>Bloker GDPR-mails</translation>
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
        <translation>CVR-nr.:</translation>
    </message>
    <message>
        <source>Debtor no.:</source>
        <translation>Debitornr.:</translation>
    </message>
    <message>
        <source>CPR/Card no.</source>
        <translation>CPR/kortnr.</translation>
    </message>
    <message>
        <source>Passport:</source>
        <translation>Pas:</translation>
    </message>
    <message>
        <source>WINDA Id:</source>
        <translation>WINDA-id:</translation>
    </message>
    <message>
        <source>DIBS Hotel ID:</source>
        <translation>DIBS hotel-id:</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Uønsket</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Oprettet:</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Sidst opdateret:</translation>
    </message>
    <message>
        <source>Customer []</source>
        <translation>Kunde []</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Save+&amp;Exit</source>
        <translation>Gem+&amp;afslut</translation>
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
        <translation>Du har ikke adgang til denne kunde</translation>
    </message>
    <message>
        <source>New reservations are made in Booking, which this program does not include. Choose a customer to open the card.</source>
        <translation>Nye reservationer laves i Booking, som dette program ikke indeholder. Vælg en kunde for at åbne kortet.</translation>
    </message>
    <message>
        <source>A&amp;greements</source>
        <translation>A&amp;ftaler</translation>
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
        <translation>O&amp;rdrebog</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kontakter</translation>
    </message>
    <message>
        <source>N&amp;otes</source>
        <translation>N&amp;oter</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Præferencer</translation>
    </message>
    <message>
        <source>Consents</source>
        <translation>Samtykker</translation>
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
        <translation>Værelser</translation>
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
        <translation>Langtidsophold</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Ok/&amp;Save</source>
        <translation>Ok/&amp;Gem</translation>
    </message>
    <message>
        <source>Salesman:</source>
        <translation>Sælger:</translation>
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
        <translation>EAN-konti</translation>
    </message>
    <message>
        <source>EAN no.:</source>
        <translation>EAN-nr.:</translation>
    </message>
    <message>
        <source>EMail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Mail addresses</source>
        <translation>Mailadresser</translation>
    </message>
    <message>
        <source>No access, data is protected</source>
        <translation>Ingen adgang, data er beskyttet</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Beskyt</translation>
    </message>
    <message>
        <source>Set bonus</source>
        <translation>Sæt bonus</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Ryger</translation>
    </message>
    <message>
        <source>All, but not online discount products</source>
        <translation>Alle, men ikke online-rabatprodukter</translation>
    </message>
    <message>
        <source>Show general and discount products</source>
        <translation>Vis generelle produkter og rabatprodukter</translation>
    </message>
    <message>
        <source>Show only online discount products</source>
        <translation>Vis kun online-rabatprodukter</translation>
    </message>
    <message>
        <source>Show only products from marketing</source>
        <translation>Vis kun produkter fra marketing</translation>
    </message>
    <message>
        <source>Use filter</source>
        <translation>Brug filter</translation>
    </message>
    <message>
        <source>Use 1. allotment</source>
        <translation>Brug 1. allotment</translation>
    </message>
    <message>
        <source>No filter (Check only roomtype)</source>
        <translation>Intet filter (kontrollér kun værelsestype)</translation>
    </message>
    <message>
        <source>Use filter (customer filter)</source>
        <translation>Brug filter (kundefilter)</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Brug standardindstillinger</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Tilgængelighed</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Priser</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lokationer</translation>
    </message>
    <message>
        <source>Payment at checkin</source>
        <translation>Betaling ved indtjekning</translation>
    </message>
    <message>
        <source>Owner can book online</source>
        <translation>Ejer kan booke online</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>ExternalID</source>
        <translation>Eksternt ID</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>BWR CustomerID</source>
        <translation>BWR-kunde-ID</translation>
    </message>
    <message>
        <source>BWR Profile Created</source>
        <translation>BWR-profil oprettet</translation>
    </message>
    <message>
        <source>BWR Profile Updated</source>
        <translation>BWR-profil opdateret</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fødselsdato</translation>
    </message>
    <message>
        <source>Points Expiry Date</source>
        <translation>Udløbsdato for point</translation>
    </message>
    <message>
        <source>BWR Status</source>
        <translation>BWR-status</translation>
    </message>
    <message>
        <source>BWR Tier Level</source>
        <translation>BWR-niveau</translation>
    </message>
    <message>
        <source>BWR Program</source>
        <translation>BWR-program</translation>
    </message>
    <message>
        <source>BWR Points</source>
        <translation>BWR-point</translation>
    </message>
    <message>
        <source>BWR Nights to Next Tier</source>
        <translation>BWR-nætter til næste niveau</translation>
    </message>
    <message>
        <source>BWR Nights to Maintain Tier</source>
        <translation>BWR-nætter for at bevare niveau</translation>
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
        <translation>Afventer</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Sammenlagt</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Begrænset</translation>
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
        <translation>Gæstetype:</translation>
    </message>
    <message>
        <source>Welcome letter...</source>
        <translation>Velkomstbrev...</translation>
    </message>
    <message>
        <source>To add more requestors, press Insert.</source>
        <translation>Tryk Insert for at tilføje flere forespørgere.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Hotel code</source>
        <translation>Hotelkode</translation>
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
        <translation>Gem til fil</translation>
    </message>
    <message>
        <source>PayTV</source>
        <translation>Betalings-tv</translation>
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
        <translation>Billeder...</translation>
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
        <translation>Kunde ikke fundet</translation>
    </message>
    <message>
        <source>Your Access to this Customer is Read-Only</source>
        <translation>Din adgang til denne kunde er skrivebeskyttet</translation>
    </message>
    <message>
        <source>Locking of Customer failed&#xd;
</source>
        <translation>Låsning af kunde mislykkedes&#xd;
</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternavn</translation>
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
        <translation>Login skal angives, eller adgangskoden fjernes</translation>
    </message>
    <message>
        <source>Password must be specified or login removed</source>
        <translation>Adgangskode skal angives, eller login fjernes</translation>
    </message>
    <message>
        <source>Login must be a valid mail address</source>
        <translation>Login skal være en gyldig mailadresse</translation>
    </message>
    <message>
        <source>Last name must be specified</source>
        <translation>Efternavn skal angives</translation>
    </message>
    <message>
        <source>Name must be speficied</source>
        <translation>Navn skal angives</translation>
    </message>
    <message>
        <source>Debtor account must be specified</source>
        <translation>Debitornummer skal angives</translation>
    </message>
    <message>
        <source>Only numbers between -2147483648 and 2147483647 allowed</source>
        <translation>Kun tal mellem -2147483648 og 2147483647 er tilladt</translation>
    </message>
    <message>
        <source>Countrycode must be specified</source>
        <translation>Landekode skal angives</translation>
    </message>
    <message>
        <source>Zipcode must be specified</source>
        <translation>Postnummer skal angives</translation>
    </message>
    <message>
        <source>Sales person must be specified</source>
        <translation>Sælger skal angives</translation>
    </message>
    <message>
        <source>%1 must be specified</source>
        <translation>%1 skal angives</translation>
    </message>
    <message>
        <source>Debitor account must be specified</source>
        <translation>Debitorkonto skal angives</translation>
    </message>
    <message>
        <source>Phonenumber must be specified</source>
        <translation>Telefonnummer skal angives</translation>
    </message>
    <message>
        <source>Mail address must be specified or check box checked off</source>
        <translation>Mailadresse skal angives, eller afkrydsningen fjernes</translation>
    </message>
    <message>
        <source>Have you resolved the newsletter issue?</source>
        <translation>Har du afklaret spørgsmålet om nyhedsbrev?</translation>
    </message>
    <message>
        <source>The customer is no longer locked by this card. Nothing was saved.</source>
        <translation>Kunden er ikke længere låst af dette kort. Intet blev gemt.</translation>
    </message>
    <message>
        <source>The customer was not saved:&#xd;
%1</source>
        <translation>Kunden blev ikke gemt:&#xd;
%1</translation>
    </message>
    <message>
        <source>Are you sure you wish to reactivate this customer?</source>
        <translation>Er du sikker på, at du vil genaktivere denne kunde?</translation>
    </message>
    <message>
        <source>This Sales Channel cannot be marked as deleted&#xd;
There are active reservations&#xd;
&#xd;
Please contact Lumivert within office hours</source>
        <translation>Denne salgskanal kan ikke markeres som slettet&#xd;
Der er aktive reservationer&#xd;
&#xd;
Kontakt venligst Lumivert inden for kontortid</translation>
    </message>
    <message>
        <source>Are you sure you wish to deactivate this customer?</source>
        <translation>Er du sikker på, at du vil deaktivere denne kunde?</translation>
    </message>
    <message>
        <source>&amp;Reactivate</source>
        <translation>&amp;Genaktiver</translation>
    </message>
    <message>
        <source>Reactivates the customer from a deactivated status</source>
        <translation>Genaktiverer kunden fra deaktiveret status</translation>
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
        <translation>Kunden er ændret. Gem ændringerne før lukning?</translation>
    </message>
    <message>
        <source>Only numbers between %1 and %2 are valid</source>
        <translation>Kun tal mellem %1 og %2 er gyldige</translation>
    </message>
    <message>
        <source>A Customer with that phone number already exists: </source>
        <translation>Der findes allerede en kunde med det telefonnummer: </translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Hotelnumber is not allowed! &#xd;
The following combination are not allowed (1,10), (2,20), (3,30), (4,40), (5,50), (6,60), (7,70), (8,80) (9,90)&#xd;
Please select another hotel number</source>
        <translation>Hotelnummeret er ikke tilladt! &#xd;
Følgende kombinationer er ikke tilladt (1,10), (2,20), (3,30), (4,40), (5,50), (6,60), (7,70), (8,80) (9,90)&#xd;
Vælg venligst et andet hotelnummer</translation>
    </message>
    <message>
        <source>The entered hotel number is already in use.&#xd;
Please select another hotel number.</source>
        <translation>Det indtastede hotelnummer er allerede i brug.&#xd;
Vælg venligst et andet hotelnummer.</translation>
    </message>
    <message>
        <source>There already exist Reservations in this series (%1 - %2).&#xd;
Please select another hotel number.</source>
        <translation>Der findes allerede reservationer i denne serie (%1 - %2).&#xd;
Vælg venligst et andet hotelnummer.</translation>
    </message>
    <message>
        <source>Multichange cannot yet take place<byte value="xd"/>
Validation error on customer chosen as base for the multichange</source>
        <translation>Samlet ændring kan endnu ikke foretages<byte value="xd"/>
Valideringsfejl på kunden valgt som grundlag for den samlede ændring</translation>
    </message>
    <message>
        <source>Nothing's changed</source>
        <translation>Intet er ændret</translation>
    </message>
    <message>
        <source>Change settings for the selected customers?</source>
        <translation>Ændre indstillinger for de valgte kunder?</translation>
    </message>
    <message>
        <source>These customers are open on another card and were not changed:<byte value="xd"/>
%1</source>
        <translation>Disse kunder er åbne på et andet kort og blev ikke ændret:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The selected customers were not changed:<byte value="xd"/>
%1</source>
        <translation>De valgte kunder blev ikke ændret:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 skal angives</translation>
    </message>
    <message>
        <source>%1 is invalid (%2)</source>
        <translation>%1 er ugyldigt (%2)</translation>
    </message>
    <message>
        <source>%1 appears to be invalid (%2).<byte value="xd"/>
<byte value="xd"/>
Click OK to confirm that the number is correct.<byte value="xd"/>
Click CANCEL to modify the number</source>
        <translation>%1 ser ud til at være ugyldigt (%2).<byte value="xd"/>
<byte value="xd"/>
Klik OK for at bekræfte at nummeret er korrekt.<byte value="xd"/>
Klik ANNULLER for at rette nummeret</translation>
    </message>
    <message>
        <source>Do you wish to deactivate all the linked contact persons?</source>
        <translation>Vil du deaktivere alle de tilknyttede kontaktpersoner?</translation>
    </message>
    <message>
        <source>Do you wish to reactivate all the linked contact persons?</source>
        <translation>Vil du genaktivere alle de tilknyttede kontaktpersoner?</translation>
    </message>
    <message>
        <source>Do you want to delete the Requestor?</source>
        <translation>Vil du slette forespørgeren?</translation>
    </message>
    <message>
        <source>The customer has been modified<byte value="xd"/>
Save changes before generating Zavu Vizidiv Welcome Letter?</source>
        <translation>Kunden er ændret<byte value="xd"/>
Gem ændringerne, før Zavu Vizidiv-velkomstbrevet dannes?</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Welcome Letter</source>
        <translation>Zavu Vizidiv-velkomstbrev</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
The necessary letter template is physically not available</source>
        <translation>Zavu Vizidiv-velkomstbrevet kunne ikke dannes<byte value="xd"/>
Den nødvendige brevskabelon findes ikke fysisk</translation>
    </message>
    <message>
        <source>PayTV %1</source>
        <translation>Betalings-tv %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerTypeSelectForm</name>
    <message>
        <source>Create new customer</source>
        <translation>Opret ny kunde</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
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
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Split: </source>
        <translation>Opdeling: </translation>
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
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateKL</name>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Udstedt</translation>
    </message>
    <message>
        <source>Redeemed</source>
        <translation>Indløst</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Udløbet</translation>
    </message>
    <message>
        <source>Global Redeemed</source>
        <translation>Indløst i kæden</translation>
    </message>
    <message>
        <source>Partly Redeemed</source>
        <translation>Delvist indløst</translation>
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
        <translation>Fejl ved udstedelse af gavekort</translation>
    </message>
    <message>
        <source>Error redeeming gift certificate</source>
        <translation>Fejl ved indløsning af gavekort</translation>
    </message>
    <message>
        <source>Error cancel gift certificate</source>
        <translation>Fejl ved annullering af gavekort</translation>
    </message>
</context>
<context>
    <name>TFollowUpMX</name>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Moved from another hotel</source>
        <translation>Flyttet fra et andet hotel</translation>
    </message>
    <message>
        <source>Moved to another hotel</source>
        <translation>Flyttet til et andet hotel</translation>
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
        <translation>By</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateRedeemForm</name>
    <message>
        <source>Redeem Gift certificate</source>
        <translation>Indløs gavekort</translation>
    </message>
    <message>
        <source> Max amount</source>
        <translation> Maks. beløb</translation>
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
        <translation> Beløb</translation>
    </message>
    <message>
        <source>&amp;Redeem</source>
        <translation>&amp;Indløs</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>C&amp;heck Id</source>
        <translation>&amp;Kontrollér id</translation>
    </message>
    <message>
        <source>The Gift Certificate has already been redeemed.</source>
        <translation>Gavekortet er allerede indløst.</translation>
    </message>
    <message>
        <source>The Gift Certificate has been canceled and can not be redeemed.</source>
        <translation>Gavekortet er annulleret og kan ikke indløses.</translation>
    </message>
    <message>
        <source>The Gift Certificate has expired and can not be redeemed.</source>
        <translation>Gavekortet er udløbet og kan ikke indløses.</translation>
    </message>
    <message>
        <source>The Gift Certificate Id does not exists. Please retype and try again.</source>
        <translation>Gavekort-id&apos;et findes ikke. Indtast det igen, og prøv igen.</translation>
    </message>
    <message>
        <source>Wrong Payment used.</source>
        <translation>Forkert betaling anvendt.</translation>
    </message>
    <message>
        <source>The Gift Certificate has expired. Do you want to redeem it anyway?</source>
        <translation>Gavekortet er udløbet. Vil du indløse det alligevel?</translation>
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
        <translation>Global id kan ikke ændres.<byte value="xd"/>
Der er allerede udstedt gavekort</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Setup template</source>
        <translation>Opsæt skabelon</translation>
    </message>
    <message>
        <source>Sort number</source>
        <translation>Sorteringsnummer</translation>
    </message>
    <message>
        <source>Sort number is required!</source>
        <translation>Sorteringsnummer skal angives!</translation>
    </message>
    <message>
        <source>Template card</source>
        <translation>Skabelon kort</translation>
    </message>
    <message>
        <source>Template generate id</source>
        <translation>Skabelon generér id</translation>
    </message>
    <message>
        <source>Template issue</source>
        <translation>Skabelon udstedelse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>The template viewer is not installed in the program&apos;s folder.</source>
        <translation>Skabelonfremviseren er ikke installeret i programmets mappe.</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateForm</name>
    <message>
        <source>Gift Certificate - Expired</source>
        <translation>Gavekort - udløbet</translation>
    </message>
    <message>
        <source>Gift Certificate - Open</source>
        <translation>Gavekort - åbne</translation>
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
        <translation>Indtil</translation>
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
        <translation>&amp;Markér alle</translation>
    </message>
    <message>
        <source>&amp;Prolong</source>
        <translation>&amp;Forlæng</translation>
    </message>
    <message>
        <source>Prolong selected gift certificate(s)</source>
        <translation>Forlæng valgte gavekort</translation>
    </message>
    <message>
        <source>Prolong</source>
        <translation>Forlæng</translation>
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
        <translation>Udløbsdato</translation>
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
        <translation>Gavekorttjenesten forlængede ikke: %1</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Cancel selected gift certificate(s) and close to open folio.</source>
        <translation>Annuller valgte gavekort og afslut til åben folio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel selected Gift Certificate(s)?</source>
        <translation>Er du sikker på, at du vil annullere valgte gavekort?</translation>
    </message>
    <message>
        <source>No payment for cancel/redeem Gift Certificate.</source>
        <translation>Ingen betaling til annullering/indløsning af gavekort.</translation>
    </message>
    <message>
        <source>Balance on Gift Certificate is 0.</source>
        <translation>Saldoen på gavekortet er 0.</translation>
    </message>
    <message>
        <source>These gift certificates were not cancelled: %1</source>
        <translation>Disse gavekort blev ikke annulleret: %1</translation>
    </message>
    <message>
        <source>Card is already in use!</source>
        <translation>Kortet er allerede i brug!</translation>
    </message>
    <message>
        <source>The card was not linked to the gift certificate:<byte value="xd"/>
%1</source>
        <translation>Kortet blev ikke knyttet til gavekortet:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TProlongGiftCertificateForm</name>
    <message>
        <source>Select months</source>
        <translation>Vælg måneder</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>THallMX</name>
    <message>
        <source>There are no more available starting places.</source>
        <translation>Der er ikke flere ledige startpladser.</translation>
    </message>
    <message>
        <source>Available for starting is: %1</source>
        <translation>Ledige til start: %1</translation>
    </message>
    <message>
        <source>Hall is not available. There are %1 available places left</source>
        <translation>Salen er ikke ledig. Der er %1 ledige pladser tilbage</translation>
    </message>
</context>
<context>
    <name>TTurnoverPerHourFrm</name>
    <message>
        <source>Turnover on %s to %s</source>
        <translation>Omsætning fra %s til %s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Danner %s-rapport...</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsætning</translation>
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
        <translation>Brugere: </translation>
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
        <translation>Afdelinger: </translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s af %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
    </message>
    <message>
        <source>These time intervals overlap:</source>
        <translation>Disse tidsintervaller overlapper hinanden:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Turnover report</source>
        <translation>Omsætningsrapport</translation>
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
        <translation>marts</translation>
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
        <translation>december</translation>
    </message>
    <message>
        <source>Do you want to generate text file?</source>
        <translation>Vil du danne en tekstfil?</translation>
    </message>
    <message>
        <source>Turnover report</source>
        <translation>Omsætningsrapport</translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverGridForm</name>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Afdelinger</translation>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>Show cancelled wares</source>
        <translation>Vis annullerede varer</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Medtag deaktiveret/slettet personale</translation>
    </message>
    <message>
        <source>Transfer as ware</source>
        <translation>Overførsel som vare</translation>
    </message>
    <message>
        <source>Page per day</source>
        <translation>Side pr. dag</translation>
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
        <translation>Omsætning - time</translation>
    </message>
    <message>
        <source>Turnover - Time Interval</source>
        <translation>Omsætning - tidsinterval</translation>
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
        <translation>Omsætning - måned</translation>
    </message>
    <message>
        <source>Turnover - Day</source>
        <translation>Omsætning - dag</translation>
    </message>
    <message>
        <source>Empty waregr and ware</source>
        <translation>Tomme varegr. og varer</translation>
    </message>
    <message>
        <source>Include empty waregroup and ware</source>
        <translation>Medtag tomme varegrupper og varer</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Omsætning</translation>
    </message>
    <message>
        <source>Turnover in 1.000</source>
        <translation>Omsætning i 1.000</translation>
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
        <translation>Ændre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Check ind</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Check ud</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Tilføj bord</translation>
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
        <translation>Åbn reservationsliste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Add hall</source>
        <translation>Tilføj sal</translation>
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
        <translation>Det mislykkedes at sætte underværelserne til optaget for dette værelse.
Kontakt venligst Lumivert.</translation>
    </message>
    <message>
        <source>Setting parent room occupied for this room failed.
Please contact Lumivert.</source>
        <translation>Det mislykkedes at sætte hovedværelset til optaget for dette værelse.
Kontakt venligst Lumivert.</translation>
    </message>
</context>
<context>
    <name>OwnerProcedures</name>
    <message>
        <source>The room owner&apos;s folio cannot be updated automatically: what an out-room posts on it is not defined. Ask the administrator to turn off the automatic update of owners&apos; folios (in the hotel set-up, on the page &quot;Licences&quot;), or settle the owner from the owner reports.</source>
        <translation>Ejerens folio kan ikke opdateres automatisk: hvad en udflytning bogfører på den, er ikke fastlagt. Bed administratoren slå den automatiske opdatering af ejernes folioer fra (i hotelopsætningen, på siden &quot;Licences&quot;), eller afregn ejeren fra ejerrapporterne.</translation>
    </message>
</context>
<context>
    <name>TLockNative</name>
    <message>
        <source>You already have Reservation %1 open elsewhere and you are %2!</source>
        <translation>Du har allerede reservation %1 åben et andet sted, og du er %2!</translation>
    </message>
    <message>
        <source>Reservation %1 is locked by another user!</source>
        <translation>Reservation %1 er låst af en anden bruger!</translation>
    </message>
    <message>
        <source>Reservation %1 is locked by user; %2 who is %3!</source>
        <translation>Reservation %1 er låst af bruger; %2 som er %3!</translation>
    </message>
    <message>
        <source>The reservation is open by somebody!</source>
        <translation>Reservationen er åben hos en anden!</translation>
    </message>
    <message>
        <source>The reservation could not be locked!</source>
        <translation>Reservationen kunne ikke låses!</translation>
    </message>
    <message>
        <source>Do you wish to continue loading reservation?</source>
        <translation>Vil du fortsætte med at indlæse reservationen?</translation>
    </message>
</context>
<context>
    <name>TBaseNativeReservationComponent</name>
    <message>
        <source>A reservation already exists or the room is Out of order</source>
        <translation>Der findes allerede en reservation, eller værelset er ude af drift</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchResultXX</name>
    <message>
        <source> hit</source>
        <translation> resultat</translation>
    </message>
    <message>
        <source> hits</source>
        <translation> resultater</translation>
    </message>
    <message>
        <source>This Contact Person is already linked to Customer no. %1</source>
        <translation>Denne kontaktperson er allerede knyttet til kunde nr. %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchForLinksXX</name>
    <message>
        <source>Searching for link</source>
        <translation>Søger efter forbindelse</translation>
    </message>
    <message>
        <source>Searching for Contactperson</source>
        <translation>Søger efter kontaktperson</translation>
    </message>
    <message>
        <source>Customer not found</source>
        <translation>Kunden blev ikke fundet</translation>
    </message>
</context>
<context>
    <name>vendrix::TDirectoryQuery</name>
    <message>
        <source>No certified connection to Link Mobility or no response within 15 seconds</source>
        <translation>Ingen certificeret forbindelse til Link Mobility eller intet svar inden for 15 sekunder</translation>
    </message>
    <message>
        <source>The directory address is not an https address: %1</source>
        <translation>Telefonbogens adresse er ikke en https-adresse: %1</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2</source>
        <translation>%1 svarede HTTP %2</translation>
    </message>
    <message>
        <source>The answer declares a document type</source>
        <translation>Svaret erklærer en dokumenttype</translation>
    </message>
    <message>
        <source>The answer is not XML: %1</source>
        <translation>Svaret er ikke XML: %1</translation>
    </message>
    <message>
        <source>The answer is nested deeper than %1 levels</source>
        <translation>Svaret er indlejret dybere end %1 niveauer</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormEniroSearchResult</name>
    <message>
        <source>Link Mobility Search Result</source>
        <translation>Link Mobility søgeresultat</translation>
    </message>
    <message>
        <source>RidIzavud Search Result</source>
        <translation>RidIzavud søgeresultat</translation>
    </message>
    <message>
        <source>Customer type: </source>
        <translation>Kundetype: </translation>
    </message>
    <message>
        <source>&lt; Not defined &gt;</source>
        <translation>&lt; Ikke defineret &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>&amp;Opret</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Den aktuelle bruger har begrænsede rettigheder til at udføre den valgte funktion</translation>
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
        <translation>By</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Hjemmeside</translation>
    </message>
    <message>
        <source>CVR</source>
        <translation>CVR-nr.</translation>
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
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Tilpas...</translation>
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
        <translation>Medlemsregistret kunne ikke læses</translation>
    </message>
    <message>
        <source>Ridizavud search failed</source>
        <translation>Ridizavud-søgningen mislykkedes</translation>
    </message>
    <message>
        <source>Ridizavud search result could not be used</source>
        <translation>Resultatet af Ridizavud-søgningen kunne ikke bruges</translation>
    </message>
    <message>
        <source>Error code: </source>
        <translation>Fejlkode: </translation>
    </message>
    <message>
        <source>Error text: </source>
        <translation>Fejltekst: </translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupServices</name>
    <message>
        <source>The loyalty programme</source>
        <translation>Loyalitetsprogrammet</translation>
    </message>
    <message>
        <source>The telephone directory search</source>
        <translation>Søgning i telefonbogen</translation>
    </message>
    <message>
        <source>The hostel member search</source>
        <translation>Søgning efter vandrerhjemsmedlemmer</translation>
    </message>
    <message>
        <source>%1 is not available.</source>
        <translation>%1 er ikke tilgængelig.</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrManager</name>
    <message>
        <source>No profile ID defined</source>
        <translation>Intet profil-id er angivet</translation>
    </message>
    <message>
        <source>Go to Marketing -&gt; Sales Channels to set a profile ID</source>
        <translation>Gå til Marketing -&gt; Salgskanaler for at angive et profil-id</translation>
    </message>
    <message>
        <source>Member %1 is enrolled, but %2 failed: %3</source>
        <translation>Medlem %1 er indmeldt, men %2 mislykkedes: %3</translation>
    </message>
    <message>
        <source>the session token</source>
        <translation>sessionsnøglen</translation>
    </message>
    <message>
        <source>the earning preference</source>
        <translation>optjeningsvalget</translation>
    </message>
    <message>
        <source>the communication preferences</source>
        <translation>kommunikationsvalgene</translation>
    </message>
    <message>
        <source>the special offer %1</source>
        <translation>specialtilbuddet %1</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Intet svar</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerCreate</name>
    <message>
        <source>You have no Access to this Customer</source>
        <translation>Du har ikke adgang til denne kunde</translation>
    </message>
</context>
<context>
    <name>vendrix::TBaseCustomerSearchResultForm</name>
    <message>
        <source>Search result</source>
        <translation>Søgeresultat</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Fulde navn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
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
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>SE No.</source>
        <translation>SE-nr.</translation>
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
        <translation>Forbundet kundenr.</translation>
    </message>
    <message>
        <source>Owner Room No.</source>
        <translation>Ejers værelsesnr.</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotelnavn</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Firmakoncern</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Bureaukoncern</translation>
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
        <translation>Mailadresse</translation>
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
        <translation>E-mail</translation>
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
        <translation>Søg i &amp;Link Mobility</translation>
    </message>
    <message>
        <source>Search &amp;Ridizavud</source>
        <translation>Søg i &amp;Ridizavud</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerSearchOptions</name>
    <message>
        <source>Search in</source>
        <translation>Søg i</translation>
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
        <translation>CPR-registret</translation>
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
        <translation>&amp;Bureau:</translation>
    </message>
    <message>
        <source>CPR/Card no.:</source>
        <translation>CPR-/kortnr.:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternavn:</translation>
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
        <translation>Firmakoncern:</translation>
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
        <translation>E-mail:</translation>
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
        <translation>Ejers værelsesnr.:</translation>
    </message>
    <message>
        <source>Owner invoice</source>
        <translation>Ejerfaktura</translation>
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
        <translation>&amp;Søg</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Customer not found</source>
        <translation>Kunden blev ikke fundet</translation>
    </message>
    <message>
        <source>Customer search</source>
        <translation>Kundesøgning</translation>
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
        <translation>Søger efter forbindelse</translation>
    </message>
    <message>
        <source>Search type:</source>
        <translation>Søgetype:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternavn:</translation>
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
        <translation>SE-nr. / CVR-nr.:</translation>
    </message>
    <message>
        <source>Mail address:</source>
        <translation>Mailadresse:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søg</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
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
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Searchresult for Customer links</source>
        <translation>Søgeresultat for kundeforbindelser</translation>
    </message>
</context>
<context>
    <name>TReportNumberFilter</name>
    <message>
        <source>&quot;%1&quot; is not a valid list of numbers (n, n, n-m). Correct it or clear the field.</source>
        <translation>&quot;%1&quot; er ikke en gyldig liste af numre (n, n, n-m). Ret den, eller ryd feltet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes one whole number. Correct it or clear the field.</source>
        <translation>&quot;%1&quot; skal være ét helt tal. Ret det, eller ryd feltet.</translation>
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
        <translation>Ejerhusnumre</translation>
    </message>
    <message>
        <source>Check at least one member of the staff.</source>
        <translation>Markér mindst én fra personalet.</translation>
    </message>
    <message>
        <source>Check at least one payment.</source>
        <translation>Markér mindst én betaling.</translation>
    </message>
    <message>
        <source>Check at least one folio kind.</source>
        <translation>Markér mindst én foliotype.</translation>
    </message>
    <message>
        <source>Fill number of copies in Reprint or Copy options!!</source>
        <translation>Udfyld antal kopier under Genudskriv eller Kopier!!</translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Beklager, ingen poster opfylder søgekriterierne</translation>
    </message>
    <message>
        <source>Bill Batch</source>
        <translation>Regningsbatch</translation>
    </message>
    <message>
        <source>There is no Preview method handler defined!</source>
        <translation>Der er ingen visning for dette vindue!</translation>
    </message>
    <message>
        <source>There is no Email method handler defined!</source>
        <translation>Der er ingen e-mail for dette vindue!</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillBatchReportForm</name>
    <message>
        <source>Bill Batch</source>
        <translation>Regningsbatch</translation>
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
        <translation>Ejerhusnumre</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>fx n, n, n-m</translation>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Medtag deaktiveret/slettet personale</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Salg</translation>
    </message>
    <message>
        <source>Main Reservations</source>
        <translation>Hovedreservationer</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturaer</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Værelser</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Owner House Only</source>
        <translation>Kun ejerhuse</translation>
    </message>
    <message>
        <source>Owner House All</source>
        <translation>Alle ejerhuse</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Genudskriv</translation>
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
        <translation>Ejers husnummer</translation>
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
        <translation>Rettelser</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Udchecket</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referencenummer</translation>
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
        <translation>Detaljekriterier: </translation>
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
        <translation>Regninger pr. kunde fra %s til %s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Danner %s-rapport...</translation>
    </message>
    <message>
        <source>Bill per Customer</source>
        <translation>Regninger pr. kunde</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Side </translation>
    </message>
    <message>
        <source> of </source>
        <translation> af </translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Beklager, ingen poster opfylder søgekriterierne</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillPerCustomerReportForm</name>
    <message>
        <source>Vendrix - Bill per Customer</source>
        <translation>Vendrix - Regninger pr. kunde</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Medtag deaktiveret/slettet personale</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>fx n, n, n-m</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Udchecket</translation>
    </message>
    <message>
        <source>Corrections only</source>
        <translation>Kun rettelser</translation>
    </message>
    <message>
        <source>No corrections</source>
        <translation>Ingen rettelser</translation>
    </message>
    <message>
        <source>Corrections included</source>
        <translation>Rettelser medtaget</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referencenummer</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoved</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Gæster</translation>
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
        <translation>Beløb</translation>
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
        <translation>Rettelser</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Udchecket</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referencenummer</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fakturanummer</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Afregnet</translation>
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
        <translation>Detaljekriterier: </translation>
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
        <translation>Hotelnavn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Forfaldsdato</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Danner %s-rapport...</translation>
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
        <translation>Bemærk: </translation>
    </message>
    <message>
        <source>  The report only shows invoice/bill numbers with payments created at the bill printed day.</source>
        <translation>  Rapporten viser kun faktura-/regningsnumre med betalinger oprettet den dag, regningen blev udskrevet.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Side </translation>
    </message>
    <message>
        <source> of </source>
        <translation> af </translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Beklager, ingen poster opfylder søgekriterierne</translation>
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
        <translation>Hotel</translation>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Medtag deaktiveret/slettet personale</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Payment</source>
        <translation>Medtag deaktiveret/slettet betaling</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>fx n, n, n-m</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Specified</source>
        <translation>Specificeret</translation>
    </message>
    <message>
        <source>Page pr Day</source>
        <translation>Side pr. dag</translation>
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
        <translation>Udchecket</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Corrections only</source>
        <translation>Kun rettelser</translation>
    </message>
    <message>
        <source>No corrections</source>
        <translation>Ingen rettelser</translation>
    </message>
    <message>
        <source>Corrections included</source>
        <translation>Rettelser medtaget</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referencenummer</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoved</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Gæster</translation>
    </message>
    <message>
        <source>Show hotel name</source>
        <translation>Vis hotelnavn</translation>
    </message>
    <message>
        <source>Show Due date</source>
        <translation>Vis forfaldsdato</translation>
    </message>
    <message>
        <source>Show owner room info</source>
        <translation>Vis ejers værelsesinfo</translation>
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
        <translation>Eksternt enheds-id</translation>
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
        <translation>Forfaldsdato</translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation>Ejers husnummer</translation>
    </message>
    <message>
        <source>Owner house type</source>
        <translation>Ejers hustype</translation>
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
        <translation>Afregnet</translation>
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
        <translation>Danner %s-rapport...</translation>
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
        <translation>Side %0:s af %1:s</translation>
    </message>
    <message>
        <source>Check at least one payment.</source>
        <translation>Markér mindst én betaling.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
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
        <translation>Hotel</translation>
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
        <translation>Bord %1 er ikke ledigt fra %2 til %3</translation>
    </message>
    <message>
        <source>The table booking was not found.</source>
        <translation>Bordbestillingen blev ikke fundet.</translation>
    </message>
    <message>
        <source>The table can not be checked in because of the reservation status.</source>
        <translation>Bordet kan ikke checkes ind på grund af reservationens status.</translation>
    </message>
</context>
<context>
    <name>TTellerFileImport</name>
    <message>
        <source>Selected Teller file already imported</source>
        <translation>Den valgte Teller-fil er allerede indlæst</translation>
    </message>
    <message>
        <source>Teller import ini file not found</source>
        <translation>Teller-importens ini-fil blev ikke fundet</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Intet at indlæse</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is not closed</source>
        <translation>Linje %1: et felt i anførselstegn er ikke afsluttet</translation>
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
        <translation>et heltal</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>et beløb</translation>
    </message>
    <message>
        <source>a moment (YYMMDDhhmmss)</source>
        <translation>et tidspunkt (ÅÅMMDDttmmss)</translation>
    </message>
    <message>
        <source>A file with the same content has already been imported.</source>
        <translation>En fil med samme indhold er allerede indlæst.</translation>
    </message>
    <message>
        <source>Batch %1 of the selected file has already been imported.</source>
        <translation>Batch %1 i den valgte fil er allerede indlæst.</translation>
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
        <translation>Side %0:s af %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
    </message>
    <message>
        <source>Selected file successfully imported</source>
        <translation>Den valgte fil er indlæst</translation>
    </message>
    <message>
        <source>Would you still import the file? This may result in duplicates in the report?</source>
        <translation>Vil du stadig indlæse filen? Det kan give dubletter i rapporten.</translation>
    </message>
    <message>
        <source>Nothing to import from selected file. \r\nTry another file.</source>
        <translation>Intet at indlæse fra den valgte fil. \r\nPrøv en anden fil.</translation>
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
        <translation>Hotel</translation>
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
        <translation>Indlæs</translation>
    </message>
    <message>
        <source>Import CSV file from Teller</source>
        <translation>Indlæs CSV-fil fra Teller</translation>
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
        <translation>Beløb</translation>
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
        <translation>Manuelle bonuspoint</translation>
    </message>
    <message>
        <source>Points to add:</source>
        <translation>Point at tilføje:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;Save+Close</source>
        <translation>&amp;Gem+Luk</translation>
    </message>
    <message>
        <source>Would you like to add an expressive description to these manual bonus point?</source>
        <translation>Vil du tilføje en sigende beskrivelse til disse manuelle bonuspoint?</translation>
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
        <translation>Slutdato</translation>
    </message>
    <message>
        <source>Price override</source>
        <translation>Tilsidesæt pris</translation>
    </message>
    <message>
        <source>Minimum days</source>
        <translation>Minimum dage</translation>
    </message>
    <message>
        <source>Maximum days</source>
        <translation>Maksimum dage</translation>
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
        <translation>Pension</translation>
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
        <translation>Hotelnavn</translation>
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
        <translation>Vælg konti</translation>
    </message>
    <message>
        <source> Select Account</source>
        <translation> Vælg konto</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Fravælg alle</translation>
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
        <translation>Min søgning</translation>
    </message>
    <message>
        <source>Character fields</source>
        <translation>Tekstfelter</translation>
    </message>
    <message>
        <source>Numeric fields</source>
        <translation>Talfelter</translation>
    </message>
    <message>
        <source>User defined fields</source>
        <translation>Brugerdefinerede felter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>&amp;SEARCH</source>
        <translation>&amp;SØG</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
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
        <translation>Klassisk søgning</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Flere muligheder</translation>
    </message>
    <message>
        <source>Less options</source>
        <translation>Færre muligheder</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vælg &amp;alle</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>R&amp;yd alle</translation>
    </message>
    <message>
        <source>My search</source>
        <translation>Min søgning</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søg</translation>
    </message>
    <message>
        <source>Nothing was found matching specified criteria!</source>
        <translation>Intet fundet der matcher de angivne kriterier!</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Note: When searching for names, use format: &lt;b&gt;%1 %2&lt;/b&gt;</source>
        <translation>Bemærk: Ved søgning på navne, brug formatet: &lt;b&gt;%1 %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Søg %1</translation>
    </message>
    <message>
        <source>Recent %1</source>
        <translation>Seneste %1</translation>
    </message>
    <message>
        <source>Get started with My Search</source>
        <translation>Kom i gang med Min søgning</translation>
    </message>
    <message>
        <source>What does My Search do?</source>
        <translation>Hvad gør Min søgning?</translation>
    </message>
    <message>
        <source>Click to read more</source>
        <translation>Klik for at læse mere</translation>
    </message>
    <message>
        <source>Watch instructional video</source>
        <translation>Se instruktionsvideo</translation>
    </message>
    <message>
        <source>Click to watch video</source>
        <translation>Klik for at se video</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>No address of the My Search video is set up for this installation.</source>
        <translation>Der er ikke opsat nogen adresse til videoen om Min søgning i denne installation.</translation>
    </message>
    <message>
        <source>The address of the My Search video was copied to the clipboard. Paste it into your web browser to watch the video:</source>
        <translation>Adressen til videoen om Min søgning er kopieret til udklipsholderen. Indsæt den i din webbrowser for at se videoen:</translation>
    </message>
    <message>
        <source>&lt;b&gt;What does My Search do?&lt;/b&gt;&lt;br&gt;My Search looks for the text you type in all the fields you have turned on, all at once, and it does not matter whether you type capital or small letters.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Hvad gør Min søgning?&lt;/b&gt;&lt;br&gt;Min søgning leder efter den tekst, du skriver, i alle de felter, du har slået til, på én gang, og det er ligegyldigt, om du skriver store eller små bogstaver.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The quick target buttons turn on a set of fields at once: &lt;b&gt;ABC&lt;/b&gt; the text fields, &lt;b&gt;123&lt;/b&gt; the number fields, &lt;b&gt;M1&lt;/b&gt; and &lt;b&gt;M2&lt;/b&gt; fields you choose yourself. The buttons &lt;b&gt;D&lt;/b&gt; (default), &lt;b&gt;S&lt;/b&gt; (save) and &lt;b&gt;L&lt;/b&gt; (load) in the window's caption reset, save and load your settings.&lt;br&gt;&lt;br&gt;</source>
        <translation>Hurtigknapperne slår en række felter til på én gang: &lt;b&gt;ABC&lt;/b&gt; tekstfelterne, &lt;b&gt;123&lt;/b&gt; talfelterne, &lt;b&gt;M1&lt;/b&gt; og &lt;b&gt;M2&lt;/b&gt; felter, du selv vælger. Knapperne &lt;b&gt;D&lt;/b&gt; (standard), &lt;b&gt;S&lt;/b&gt; (gem) og &lt;b&gt;L&lt;/b&gt; (indlæs) i vinduets titellinje nulstiller, gemmer og indlæser dine indstillinger.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Special characters in the search text:&lt;br&gt;&lt;b&gt;%&lt;/b&gt; or &lt;b&gt;*&lt;/b&gt; any characters&lt;br&gt;&lt;b&gt;_&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt; one character&lt;br&gt;&lt;b&gt;[]&lt;/b&gt; one of the characters in the brackets, as in [ab]&lt;br&gt;&lt;b&gt;^&lt;/b&gt; none of them, as in [^ab]&lt;br&gt;&lt;b&gt;-&lt;/b&gt; a range, as in [a-f]</source>
        <translation>Specialtegn i søgeteksten:&lt;br&gt;&lt;b&gt;%&lt;/b&gt; eller &lt;b&gt;*&lt;/b&gt; vilkårlige tegn&lt;br&gt;&lt;b&gt;_&lt;/b&gt; eller &lt;b&gt;?&lt;/b&gt; ét tegn&lt;br&gt;&lt;b&gt;[]&lt;/b&gt; ét af tegnene i parentesen, som i [ab]&lt;br&gt;&lt;b&gt;^&lt;/b&gt; ingen af dem, som i [^ab]&lt;br&gt;&lt;b&gt;-&lt;/b&gt; et interval, som i [a-f]</translation>
    </message>
    <message>
        <source>&lt;b&gt;Get started with My Search&lt;/b&gt;&lt;br&gt;Type what you are looking for in the search field, turn on the fields to look in and press Search or Enter. Every field you turned on is searched at once, regardless of case.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Kom i gang med Min søgning&lt;/b&gt;&lt;br&gt;Skriv det, du leder efter, i søgefeltet, slå de felter til, der skal søges i, og tryk på Søg eller Enter. Alle de felter, du har slået til, gennemsøges på én gang, uanset store og små bogstaver.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The quick target buttons &lt;b&gt;ABC&lt;/b&gt;, &lt;b&gt;123&lt;/b&gt;, &lt;b&gt;M1&lt;/b&gt; and &lt;b&gt;M2&lt;/b&gt; each remember the fields you turn on while the button is down. When the system is set up to, a search with &lt;b&gt;ABC&lt;/b&gt; down and a number as its text runs with &lt;b&gt;123&lt;/b&gt;, and a search with &lt;b&gt;123&lt;/b&gt; down and a word runs with &lt;b&gt;ABC&lt;/b&gt;. Save your choice with the caption button &lt;b&gt;S&lt;/b&gt;, load it with &lt;b&gt;L&lt;/b&gt; and go back to the default with &lt;b&gt;D&lt;/b&gt;.</source>
        <translation>Hurtigknapperne &lt;b&gt;ABC&lt;/b&gt;, &lt;b&gt;123&lt;/b&gt;, &lt;b&gt;M1&lt;/b&gt; og &lt;b&gt;M2&lt;/b&gt; husker hver især de felter, du slår til, mens knappen er trykket ned. Når systemet er sat op til det, søges der med &lt;b&gt;123&lt;/b&gt;, når &lt;b&gt;ABC&lt;/b&gt; er trykket ned og teksten er et tal, og med &lt;b&gt;ABC&lt;/b&gt;, når &lt;b&gt;123&lt;/b&gt; er trykket ned og teksten er et ord. Gem dit valg med titellinjeknappen &lt;b&gt;S&lt;/b&gt;, indlæs det med &lt;b&gt;L&lt;/b&gt; og gå tilbage til standarden med &lt;b&gt;D&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Save the fields you turned on with the caption button &lt;b&gt;S&lt;/b&gt;, load them with &lt;b&gt;L&lt;/b&gt; and go back to the default with &lt;b&gt;D&lt;/b&gt;.</source>
        <translation>Gem de felter, du har slået til, med titellinjeknappen &lt;b&gt;S&lt;/b&gt;, indlæs dem med &lt;b&gt;L&lt;/b&gt; og gå tilbage til standarden med &lt;b&gt;D&lt;/b&gt;.</translation>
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
        <translation>Referencenr.</translation>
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
        <translation>Værelsesnummer</translation>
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
        <translation>Bureau</translation>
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
        <translation>Efternavn/Ank.</translation>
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
        <translation>E-mail</translation>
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
        <translation>Anonymiseret [udeladt]</translation>
    </message>
    <message>
        <source>Anonymized [only]</source>
        <translation>Anonymiseret [kun]</translation>
    </message>
    <message>
        <source>Anonymized [included]</source>
        <translation>Anonymiseret [medtaget]</translation>
    </message>
    <message>
        <source>Customer no</source>
        <translation>Kundenr</translation>
    </message>
    <message>
        <source>Cancellation number</source>
        <translation>Annulleringsnummer</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Kortnummer</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
    </message>
    <message>
        <source>WaitingList</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Tentativ</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>In-House</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of House</source>
        <translation>Ude af huset</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Annulleret</translation>
    </message>
    <message>
        <source>No-Show</source>
        <translation>Udeblevet</translation>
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
        <translation>Konference</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Møder</translation>
    </message>
    <message>
        <source>Dayroom</source>
        <translation>Dagværelse</translation>
    </message>
    <message>
        <source>Other 1</source>
        <translation>Andet 1</translation>
    </message>
    <message>
        <source>Other 2</source>
        <translation>Andet 2</translation>
    </message>
    <message>
        <source>Find %1 - %2</source>
        <translation>Søg %1 - %2</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Reservation</translation>
    </message>
    <message>
        <source>Reservation type</source>
        <translation>Reservationstype</translation>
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
        <translation>Nøglekort</translation>
    </message>
    <message>
        <source>The specified room does not exist! Please select another.</source>
        <translation>Det angivne værelse findes ikke! Vælg venligst et andet.</translation>
    </message>
    <message>
        <source>The specified hall does not exist! Please select another.</source>
        <translation>Den angivne sal findes ikke! Vælg venligst en anden.</translation>
    </message>
    <message>
        <source>Alt.res</source>
        <translation>Alt.res</translation>
    </message>
    <message>
        <source>Nothing was found matching specified criteria!</source>
        <translation>Intet fundet der matcher de angivne kriterier!</translation>
    </message>
    <message>
        <source>Company/Contact</source>
        <translation>Firma/Kontakt</translation>
    </message>
    <message>
        <source>Agency/Contact</source>
        <translation>Bureau/Kontakt</translation>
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
        <translation>Ann.nr./Kort</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Søg efter:</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservationer</translation>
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
        <translation>Det var ikke muligt at ændre status: %1</translation>
    </message>
    <message>
        <source>You cannot change the status to Provisional

because arrivaldate is before %1</source>
        <translation>Du kan ikke ændre status til Foreløbig

fordi ankomstdatoen er før %1</translation>
    </message>
    <message>
        <source>You cannot change the status to Tentative or Waitinglist

because Reservation is booked against an Allotment!</source>
        <translation>Du kan ikke ændre status til Tentativ eller Venteliste

fordi reservationen er booket på en allotment!</translation>
    </message>
    <message>
        <source>You cannot change the status of the reservation because of it&apos;s current status!</source>
        <translation>Du kan ikke ændre reservationens status på grund af dens nuværende status!</translation>
    </message>
    <message>
        <source>This is an overbooking of the allotment! You cannot change status of the reservation!</source>
        <translation>Dette er en overbooking af allotmentet! Du kan ikke ændre reservationens status!</translation>
    </message>
    <message>
        <source>Status changed from </source>
        <translation>Status ændret fra </translation>
    </message>
    <message>
        <source> to </source>
        <translation> til </translation>
    </message>
    <message>
        <source> (Created)</source>
        <translation> (Oprettet)</translation>
    </message>
    <message>
        <source>It was not possible to update followup</source>
        <translation>Det var ikke muligt at opdatere opfølgningen</translation>
    </message>
</context>
<context>
    <name>TCheckinSendCaptureNative</name>
    <message>
        <source>Unable to redeem authorization: %1</source>
        <translation>Autorisationen kunne ikke indløses: %1</translation>
    </message>
    <message>
        <source>the amount to capture must be above zero</source>
        <translation>beløbet, der skal hæves, skal være over nul</translation>
    </message>
    <message>
        <source>Reservation is not paid, do you wish to redeem authorization?</source>
        <translation>Reservationen er ikke betalt, vil du indløse autorisationen?</translation>
    </message>
    <message>
        <source>The authorization was redeemed but not posted: %1</source>
        <translation>Autorisationen blev indløst, men ikke bogført: %1</translation>
    </message>
</context>
<context>
    <name>TCheckOutNative</name>
    <message>
        <source>There are still subreservations with rooms, which have not been checked out yet!</source>
        <translation>Der er stadig underreservationer med værelser, som ikke er tjekket ud endnu!</translation>
    </message>
    <message>
        <source>The reservation has %1 lines.&#xd;&#xd;To be able to check this out, you need to create namelist for all lines or delete the ones which are not arriving.</source>
        <translation>Reservationen har %1 linjer.&#xd;&#xd;For at kunne tjekke den ud skal du oprette navneliste for alle linjer eller slette dem, der ikke ankommer.</translation>
    </message>
    <message>
        <source>There are no halls departing today</source>
        <translation>Der er ingen sale, der afrejser i dag</translation>
    </message>
    <message>
        <source>Another reservation (Reference: %1, Arrival time today: %2) is set to arrive before now in the room&#xd;&#xd;Should Orvanta automatically modify the arrival time on the arriving room ?</source>
        <translation>En anden reservation (Reference: %1, ankomsttid i dag: %2) skal ankomme i værelset før nu&#xd;&#xd;Skal Orvanta automatisk ændre ankomsttiden på det ankommende værelse?</translation>
    </message>
    <message>
        <source>An out of order period conflicts with the new departure time for the room&#xd;&#xd;Should Orvanta automatically modify the date and time to fix the conflict on the out of order period ?</source>
        <translation>En ude af drift-periode er i konflikt med værelsets nye afrejsetid&#xd;&#xd;Skal Orvanta automatisk ændre dato og tid for at løse konflikten på ude af drift-perioden?</translation>
    </message>
    <message>
        <source>An occupied period conflicts with the new departure time for the room&#xd;&#xd;Should Orvanta automatically modify the date and time to fix the conflict on the out of order period ?</source>
        <translation>En optaget periode er i konflikt med værelsets nye afrejsetid&#xd;&#xd;Skal Orvanta automatisk ændre dato og tid for at løse konflikten på ude af drift-perioden?</translation>
    </message>
    <message>
        <source>The arrival time on reservation %1 can not be changed because it is already locked.</source>
        <translation>Ankomsttiden på reservation %1 kan ikke ændres, fordi den allerede er låst.</translation>
    </message>
    <message>
        <source>The arrival time can not be changed because the period is occupied by another reservation!</source>
        <translation>Ankomsttiden kan ikke ændres, fordi perioden er optaget af en anden reservation!</translation>
    </message>
    <message>
        <source>Unhandled exception: %1</source>
        <translation>Ubehandlet fejl: %1</translation>
    </message>
    <message>
        <source>Other persons are departing from the same room today.&#xd;&#xd;Do you wish to check out the next person now?</source>
        <translation>Andre personer rejser fra samme værelse i dag.&#xd;&#xd;Vil du tjekke den næste person ud nu?</translation>
    </message>
    <message>
        <source>All reservations in the group has been checked out.&#xd;&#xd;Do you wish to check out the main reservation now?</source>
        <translation>Alle reservationer i gruppen er tjekket ud.&#xd;&#xd;Vil du tjekke hovedreservationen ud nu?</translation>
    </message>
</context>
<context>
    <name>TCheckOutGUI</name>
    <message>
        <source>Do you want to remove Roger Key(s) from reservation?</source>
        <translation>Vil du fjerne Roger-nøgle(r) fra reservationen?</translation>
    </message>
    <message>
        <source>File %1 was not found!<byte value="xd"/><byte value="xd"/>No charging will be done.</source>
        <translation>Filen %1 blev ikke fundet!&#xd;&#xd;Der bliver ikke opkrævet noget.</translation>
    </message>
</context>
<context>
    <name>TReservationPerson</name>
    <message>
        <source>It wasn&apos;t possible to update dates on reservation as it was locked by another user</source>
        <translation>Det var ikke muligt at opdatere datoerne på reservationen, da den var låst af en anden bruger</translation>
    </message>
    <message>
        <source>Creating namelist...</source>
        <translation>Opretter navneliste...</translation>
    </message>
    <message>
        <source>Reservation: </source>
        <translation>Reservation: </translation>
    </message>
</context>
<context>
    <name>TBaseCheckInNative</name>
    <message>
        <source>Do you wish to make keys during checkin?</source>
        <translation>Vil du lave nøgler ved check-in?</translation>
    </message>
    <message>
        <source>Not possible to create key: </source>
        <translation>Det er ikke muligt at lave nøgle: </translation>
    </message>
    <message>
        <source>It&apos;s not possible to change key as the reservation is not inhouse</source>
        <translation>Nøglen kan ikke skiftes, da reservationen ikke er indlogeret</translation>
    </message>
    <message>
        <source>It was not possible to read card information</source>
        <translation>Det var ikke muligt at læse kortoplysningerne</translation>
    </message>
    <message>
        <source>It was not possible to write pin code to database</source>
        <translation>Det var ikke muligt at skrive pinkoden til databasen</translation>
    </message>
    <message>
        <source>It is not possible for Orvanta to generate pin code<byte value="xd"/><byte value="xd"/>Card type %1 has to be enabled in Hotel setup</source>
        <translation>Orvanta kan ikke danne en pinkode<byte value="xd"/><byte value="xd"/>Korttypen %1 skal være slået til i hotelopsætningen</translation>
    </message>
    <message>
        <source>No key encoder is configured on this workstation</source>
        <translation>Der er ikke opsat en nøglekoder på denne arbejdsstation</translation>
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
        <translation>Forlængede gavekort den %s</translation>
    </message>
    <message>
        <source>Prolonged Gift Certificate on %0:s to %1:s</source>
        <translation>Forlængede gavekort fra %0:s til %1:s</translation>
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
        <translation>Danner %s-rapport...</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Gavekort</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s af %1:s</translation>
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
        <translation>Hotel</translation>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Medtag deaktiveret/slettet personale</translation>
    </message>
    <message>
        <source>Gift certificate number</source>
        <translation>Gavekortnummer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Udstedt</translation>
    </message>
    <message>
        <source>Redeemed</source>
        <translation>Indløst</translation>
    </message>
    <message>
        <source>Partly Redeemed</source>
        <translation>Delvist indløst</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Udløbet</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Global Redeemed</source>
        <translation>Globalt indløst</translation>
    </message>
    <message>
        <source>Prolonged</source>
        <translation>Forlænget</translation>
    </message>
    <message>
        <source>Only with different hotel</source>
        <translation>Kun med andet hotel</translation>
    </message>
    <message>
        <source>Only show with different hotel</source>
        <translation>Vis kun med andet hotel</translation>
    </message>
    <message>
        <source>Only with balance</source>
        <translation>Kun med saldo</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Udstedelsesdato</translation>
    </message>
    <message>
        <source>Redeem date</source>
        <translation>Indløsningsdato</translation>
    </message>
    <message>
        <source>Expire date</source>
        <translation>Udløbsdato</translation>
    </message>
    <message>
        <source>Gift Cert. Type issue</source>
        <translation>Gavekorttype udstedt</translation>
    </message>
    <message>
        <source>Gift Cert Type redeem</source>
        <translation>Gavekorttype indløst</translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation>Gavekortnr.</translation>
    </message>
    <message>
        <source>Prolong date</source>
        <translation>Forlængelsesdato</translation>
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
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Provisorisk</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
    </message>
    <message>
        <source>In-House</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of House</source>
        <translation>Ude af huset</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Annulleret</translation>
    </message>
    <message>
        <source>No-Show</source>
        <translation>Udeblevet</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Main Reservations</source>
        <translation>Hovedreservationer</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Salg</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturaer</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Værelser</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Excl. turnover</source>
        <translation>Ekskl. omsætning</translation>
    </message>
    <message>
        <source>Incl. turnover</source>
        <translation>Inkl. omsætning</translation>
    </message>
    <message>
        <source>Only turnover</source>
        <translation>Kun omsætning</translation>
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
        <translation>Ude af huset-status</translation>
    </message>
    <message>
        <source> takes several minutes. Do you want to include Out of House?</source>
        <translation> tager flere minutter. Vil du medtage Ude af huset?</translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation>Ejersaldo</translation>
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
        <translation> nu</translation>
    </message>
    <message>
        <source> Nightaudit</source>
        <translation> natrevision</translation>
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
        <translation>Fremtidige posteringer medtaget</translation>
    </message>
    <message>
        <source>Future transaction(s) NOT included</source>
        <translation>Fremtidige posteringer IKKE medtaget</translation>
    </message>
    <message>
        <source> DEBTOR</source>
        <translation> DEBITOR</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s af %1:s</translation>
    </message>
    <message>
        <source>Building debtor report...</source>
        <translation>Bygger debitorrapport...</translation>
    </message>
    <message>
        <source>Please note, opening the report can take up to 2 minutes!</source>
        <translation>Bemærk: det kan tage op til 2 minutter at åbne rapporten!</translation>
    </message>
    <message>
        <source>Choose turnover, deposit or payments to include.</source>
        <translation>Vælg omsætning, depositum eller betalinger, der skal medtages.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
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
        <translation>Firma/bureau/agent</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Reservation No.</source>
        <translation>Reservationsnr.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Afrejse</translation>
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
        <translation>Ejersaldo</translation>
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
        <translation>Total ikke nul</translation>
    </message>
    <message>
        <source>Total different from zero</source>
        <translation>Total forskellig fra nul</translation>
    </message>
    <message>
        <source>Include future tran.</source>
        <translation>Medtag fremtidige post.</translation>
    </message>
    <message>
        <source>Include future transaction(s)</source>
        <translation>Medtag fremtidige posteringer</translation>
    </message>
    <message>
        <source>Include today</source>
        <translation>Medtag i dag</translation>
    </message>
    <message>
        <source>Show only rec. dep.</source>
        <translation>Vis kun modt. dep.</translation>
    </message>
    <message>
        <source>Show only received deposit</source>
        <translation>Vis kun modtaget depositum</translation>
    </message>
    <message>
        <source>Show only owner folio</source>
        <translation>Vis kun ejerfolio</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nat</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depositum</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>Side %0:s af %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Bygger %s-rapport...</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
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
        <translation>Hotel</translation>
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
        <translation>Folioer med difference</translation>
    </message>
    <message>
        <source>Show due deposit</source>
        <translation>Vis forfaldent depositum</translation>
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
        <translation>Efternavn</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchResultKeyCardHandler</name>
    <message>
        <source>You have no right to make key cards.</source>
        <translation>Du har ikke ret til at lave nøglekort.</translation>
    </message>
    <message>
        <source>No key card is made for a cancelled, no-show or out-of-house reservation.</source>
        <translation>Der laves ikke nøglekort til en annulleret, udeblevet eller udtjekket reservation.</translation>
    </message>
    <message>
        <source>Error assigning card</source>
        <translation>Fejl ved tildeling af kort</translation>
    </message>
    <message>
        <source>Make a key card for room %1, guest %2?</source>
        <translation>Lav nøglekort til værelse %1, gæst %2?</translation>
    </message>
</context>
<context>
    <name>vendrix::TPostProductForm</name>
    <message>
        <source> Charge product</source>
        <translation> Debitér produkt</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Overnatning</translation>
    </message>
    <message>
        <source>Day product</source>
        <translation>Dagprodukt</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>Ophold</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Post product as:</source>
        <translation>Bogfør produkt som:</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Antal:</translation>
    </message>
    <message>
        <source>Adults:</source>
        <translation>Voksne:</translation>
    </message>
    <message>
        <source>Children 1:</source>
        <translation>Børn 1:</translation>
    </message>
    <message>
        <source>Children 2:</source>
        <translation>Børn 2:</translation>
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
        <translation>Total pris:</translation>
    </message>
    <message>
        <source>Bill text:</source>
        <translation>Regningstekst:</translation>
    </message>
    <message>
        <source>Charge d.pro. from res</source>
        <translation>Debitér d.pro. fra res</translation>
    </message>
    <message>
        <source>Charge dayprduct from reservation</source>
        <translation>Debitér dagprodukter fra reservationen</translation>
    </message>
    <message>
        <source>&amp;Charge product</source>
        <translation>&amp;Debitér produkt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Room type:</source>
        <translation>Værelsestype:</translation>
    </message>
    <message>
        <source>Hall type:</source>
        <translation>Saltype:</translation>
    </message>
    <message>
        <source>Product charge with Total price = 0 not possible!</source>
        <translation>Produktdebitering med totalpris = 0 er ikke mulig!</translation>
    </message>
    <message>
        <source>Dayproduct(s) is now charged</source>
        <translation>Dagprodukt(er) er nu debiteret</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectProduct</name>
    <message>
        <source>Select Product</source>
        <translation>Vælg produkt</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Vælg produkt</translation>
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
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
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
        <translation>Slutdato</translation>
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
        <translation>Min. dage</translation>
    </message>
    <message>
        <source>Max. days</source>
        <translation>Maks. dage</translation>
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
        <translation>Check-in er kun tilladt i dag!</translation>
    </message>
    <message>
        <source>%1. Balance: %2</source>
        <translation>%1. Saldo: %2</translation>
    </message>
    <message>
        <source>%1. Pax: %2. Open: %3</source>
        <translation>%1. Kuverter: %2. Åbne: %3</translation>
    </message>
    <message>
        <source>Please choose one hotel</source>
        <translation>Vælg ét hotel</translation>
    </message>
    <message>
        <source>Please use the format &lt;HH:MM&gt; (e.g 12:00)</source>
        <translation>Brug formatet &lt;TT:MM&gt; (f.eks. 12:00)</translation>
    </message>
    <message>
        <source>Source and destination table must be on the same hotel.</source>
        <translation>Kilde- og destinationsbord skal være på samme hotel.</translation>
    </message>
    <message>
        <source>The Reservation is blocked by another user.<byte value="xd"/>Please try again later.</source>
        <translation>Reservationen er blokeret af en anden bruger.<byte value="xd"/>Prøv igen senere.</translation>
    </message>
    <message>
        <source>The table is not available on destination day!</source>
        <translation>Bordet er ikke ledigt på destinationsdagen!</translation>
    </message>
    <message>
        <source>The table does not exist on destination day!</source>
        <translation>Bordet findes ikke på destinationsdagen!</translation>
    </message>
    <message>
        <source>Cannot create multireservations on different Status</source>
        <translation>Kan ikke oprette multireservationer med forskellig status</translation>
    </message>
    <message>
        <source>You should open the folio and check it out</source>
        <translation>Du skal åbne folioen og tjekke den ud</translation>
    </message>
    <message>
        <source>The status on table %1 has been changed.<byte value="xd"/>Do you also wish to update the status of the mainreservation?</source>
        <translation>Status på bord %1 er ændret.<byte value="xd"/>Vil du også opdatere status på hovedreservationen?</translation>
    </message>
    <message>
        <source>Do you wish to cancel all Deposit?</source>
        <translation>Vil du annullere alle depositum?</translation>
    </message>
    <message>
        <source>Do you wish to charge cancellation fee?</source>
        <translation>Vil du opkræve afbestillingsgebyr?</translation>
    </message>
    <message>
        <source>Do you wish to cancel reservation %1 ?</source>
        <translation>Vil du annullere reservation %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you wish to undo Checkin on Table %1 ?</source>
        <translation>Er du sikker på, at du vil fortryde indtjekningen på bord %1 ?</translation>
    </message>
    <message>
        <source>Transactions exist. Undo Checkin not possible!</source>
        <translation>Der findes posteringer. Indtjekningen kan ikke fortrydes!</translation>
    </message>
    <message>
        <source>Reservation [%1] </source>
        <translation>Reservation [%1] </translation>
    </message>
    <message>
        <source>Folio [%1]</source>
        <translation>Folio [%1]</translation>
    </message>
    <message>
        <source>Are you sure you wish check in all selected reservations ?</source>
        <translation>Er du sikker på, at du vil tjekke alle valgte reservationer ind?</translation>
    </message>
    <message>
        <source>Checkin tables...</source>
        <translation>Tjekker borde ind...</translation>
    </message>
    <message>
        <source>Action not allowed! Please log on the owner hotel to proceed.</source>
        <translation>Handlingen er ikke tilladt! Log på det ejende hotel for at fortsætte.</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected Tables?</source>
        <translation>Er du sikker på, at du vil forudbetale alle valgte borde?</translation>
    </message>
    <message>
        <source>Precharge...</source>
        <translation>Forudbetaling...</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected balanced reservations?</source>
        <translation>Er du sikker på, at du vil tjekke alle valgte afstemte reservationer ud?</translation>
    </message>
    <message>
        <source>Check out rooms...</source>
        <translation>Tjekker ud...</translation>
    </message>
    <message>
        <source>The typed TableNumber or Chairnumber already exists.<byte value="xd"/>Please type another.</source>
        <translation>Det indtastede bordnummer eller stolnummer findes allerede.<byte value="xd"/>Indtast venligst et andet.</translation>
    </message>
    <message>
        <source>Deleting a booked table is not allowed.</source>
        <translation>Det er ikke tilladt at slette et booket bord.</translation>
    </message>
    <message>
        <source>Only LUMIVERT user can delete tables across hotels. Please logon table owner hotel to perform the operation.</source>
        <translation>Kun LUMIVERT-brugeren kan slette borde på tværs af hoteller. Log venligst på bordets hotel for at udføre handlingen.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete table %1?</source>
        <translation>Er du sikker på, at du vil slette bord %1?</translation>
    </message>
    <message>
        <source>Copying Tables...</source>
        <translation>Kopierer borde...</translation>
    </message>
    <message>
        <source>Current date: %1</source>
        <translation>Aktuel dato: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TTablesForm</name>
    <message>
        <source>Open table/chair</source>
        <translation>Åbn bord/stol</translation>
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
        <translation>Gæst</translation>
    </message>
    <message>
        <source>GuestType</source>
        <translation>Gæstetype</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Room No.</source>
        <translation>Værelsesnr.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Værelsesnavn</translation>
    </message>
    <message>
        <source>1st Room Product</source>
        <translation>1. værelsesprodukt</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>Ryg</translation>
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
        <translation>Zoom aktuel side</translation>
    </message>
    <message>
        <source>&amp;Chk. in</source>
        <translation>&amp;Chk. ind</translation>
    </message>
    <message>
        <source>Tot.</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Stop autorefresh</source>
        <translation>Stop automatisk opdatering</translation>
    </message>
    <message>
        <source>Start autorefresh</source>
        <translation>Start automatisk opdatering</translation>
    </message>
    <message>
        <source>Show table note</source>
        <translation>Vis bordnote</translation>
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
        <translation>Vis note 1</translation>
    </message>
    <message>
        <source>Show note 2</source>
        <translation>Vis note 2</translation>
    </message>
    <message>
        <source>Show note 3</source>
        <translation>Vis note 3</translation>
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
        <translation>Fold alt ud</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Fold alt sammen</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fold &amp;alt ud/sammen</translation>
    </message>
    <message>
        <source>NOT ALLOCATED TABLE BOOKINGS</source>
        <translation>BORDBOOKINGER UDEN BORD</translation>
    </message>
    <message>
        <source>New reservation...</source>
        <translation>Ny reservation...</translation>
    </message>
    <message>
        <source>Change reservation...</source>
        <translation>Ret reservation...</translation>
    </message>
    <message>
        <source>Open folio...</source>
        <translation>Åbn folio...</translation>
    </message>
    <message>
        <source>New res/checkin..</source>
        <translation>Ny res./check-in..</translation>
    </message>
    <message>
        <source>Add new table line to existing res.</source>
        <translation>Tilføj ny bordlinje til eksisterende res.</translation>
    </message>
    <message>
        <source>Check in table</source>
        <translation>Check bord ind</translation>
    </message>
    <message>
        <source>Table note: </source>
        <translation>Bordnote: </translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ude af huset</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Udeblevet</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Markér alle</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Fjern &amp;markering</translation>
    </message>
    <message>
        <source>&amp;Tot. </source>
        <translation>&amp;I alt</translation>
    </message>
    <message>
        <source>Update saldo</source>
        <translation>Opdatér saldo</translation>
    </message>
    <message>
        <source>&amp;Tot. = 0</source>
        <translation>&amp;I alt = 0</translation>
    </message>
    <message>
        <source>Checkout where saldo=0</source>
        <translation>Tjek ud hvor saldo=0</translation>
    </message>
    <message>
        <source>Cancel reservation..</source>
        <translation>Annullér reservation..</translation>
    </message>
    <message>
        <source>Undo Checkin...</source>
        <translation>Fortryd indtjekning...</translation>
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
        <translation>Søg</translation>
    </message>
    <message>
        <source>&amp;Del.</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>New table</source>
        <translation>Nyt bord</translation>
    </message>
    <message>
        <source>Change table/chair...</source>
        <translation>Ret bord/stol...</translation>
    </message>
    <message>
        <source>Delete table</source>
        <translation>Slet bord</translation>
    </message>
    <message>
        <source>Copy tables to period...</source>
        <translation>Kopiér borde til periode...</translation>
    </message>
    <message>
        <source>Copy tables to other day...</source>
        <translation>Kopiér borde til anden dag...</translation>
    </message>
</context>
<context>
    <name>vendrix::TFollowUpMX</name>
    <message>
        <source>The wanted deposits of the reservation were changed meanwhile.<byte value="xd"/>
Please try again.</source>
        <translation>Reservationens ønskede depositummer blev ændret i mellemtiden.<byte value="xd"/>
Prøv venligst igen.</translation>
    </message>
    <message>
        <source>Department must be assigned.<byte value="xd"/>
Please setup in Hotelsetup - Todo setup - %1.</source>
        <translation>Afdeling skal tildeles.<byte value="xd"/>
Opsæt venligst i Hotelopsætning - Opgaveopsætning - %1.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Deposits</source>
        <translation>Depositummer</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationList</name>
    <message>
        <source>Searchresults for Reservations</source>
        <translation>Søgeresultater for reservationer</translation>
    </message>
    <message>
        <source>Searchresult for Reservations</source>
        <translation>Søgeresultat for reservationer</translation>
    </message>
    <message>
        <source>Showing the first #top# reservations. Please narrow search if no match!</source>
        <translation>Viser de første #top# reservationer. Indsnævr søgningen, hvis der ikke er noget match!</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Provisorisk</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Udtjekket</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Udeblevet</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Ny nøgle</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>&amp;Kopi af aktuel nøgle</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-beskeder</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Fjern nøgle</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Bureau</translation>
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
        <translation>Hotel</translation>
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
        <translation>Efternavn</translation>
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
        <translation>Værelse</translation>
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
        <translation>Afr.dato</translation>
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
        <translation>Annull.nr.</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Udskriv billetter</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormRoomInhouseXP</name>
    <message>
        <source>Inhouseroom plan</source>
        <translation>Værelsesplan for gæster i huset</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Værelse</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencenr.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>Søgeresultat - %s</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Time spent: %s</source>
        <translation>Tidsforbrug: %s</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultReservation</name>
    <message>
        <source>Cance&amp;l</source>
        <translation>Annul&amp;ler</translation>
    </message>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Ny nøgle</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>&amp;Kopi af aktuel nøgle</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-beskeder</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Fjern nøgle</translation>
    </message>
    <message>
        <source>Search Result - %s</source>
        <translation>Søgeresultat - %s</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Reservation</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Provisorisk</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>I huset</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Udtjekket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Annulleret</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Udeblevet</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Udskriv billetter</translation>
    </message>
</context>
<context>
    <name>vendrix::ReservationKL</name>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>Efternavn</translation>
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
        <translation>CRS-bekræftelse</translation>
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
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Værelse</translation>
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
        <translation>Annulleringsnr.</translation>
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
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Agency contact</source>
        <translation>Bureaukontakt</translation>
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
        <translation>Oprettet</translation>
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
        <translation>Loyalitetsstatus</translation>
    </message>
    <message>
        <source>Loyalty tier</source>
        <translation>Loyalitetsniveau</translation>
    </message>
    <message>
        <source>Loyalty program</source>
        <translation>Loyalitetsprogram</translation>
    </message>
    <message>
        <source>Loyalty points</source>
        <translation>Loyalitetspoint</translation>
    </message>
    <message>
        <source>Loyalty id</source>
        <translation>Loyalitets-id</translation>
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
        <translation>Afventer</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Sammenlagt</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Begrænset</translation>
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
        <translation>Allokeringsindstillinger</translation>
    </message>
    <message>
        <source>Room criteria</source>
        <translation>Værelseskriterier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Room types</source>
        <translation>Værelsestyper</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterier</translation>
    </message>
    <message>
        <source>Start room</source>
        <translation>Første værelse</translation>
    </message>
    <message>
        <source>End room</source>
        <translation>Sidste værelse</translation>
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
        <translation>Allokér</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation>Bedste match</translation>
    </message>
    <message>
        <source>Only clean rooms</source>
        <translation>Kun rene værelser</translation>
    </message>
    <message>
        <source>Campaign profile</source>
        <translation>Kampagneprofil</translation>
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
        <translation>Allokeringsindstillinger</translation>
    </message>
    <message>
        <source>Check-In Options</source>
        <translation>Indtjekningsindstillinger</translation>
    </message>
    <message>
        <source>Start - end room: Select room number interval<byte value="xd"/>
<byte value="xd"/>
Allocation profile: Use predefined profiles when finding room<byte value="xd"/>
<byte value="xd"/>
Sub types: Only room with selected sub types will be allocated<byte value="xd"/>
<byte value="xd"/>
Sectors: Only room with selected sectors will be allocated</source>
        <translation>Første - sidste værelse: Vælg et interval af værelsesnumre<byte value="xd"/>
<byte value="xd"/>
Allokeringsprofil: Brug foruddefinerede profiler, når der findes værelse<byte value="xd"/>
<byte value="xd"/>
Undertyper: Kun værelser med de valgte undertyper allokeres<byte value="xd"/>
<byte value="xd"/>
Sektorer: Kun værelser i de valgte sektorer allokeres</translation>
    </message>
    <message>
        <source>Best fit: Find room with availabilty closest to reservation number of days<byte value="xd"/>
<byte value="xd"/>
Only clean rooms: Only a clean room will be allocated<byte value="xd"/>
<byte value="xd"/>
Campaign profile: If allocation profile exists on campaign code attached to reservation, this will be used instead og selected allocation profile</source>
        <translation>Bedste match: Find det værelse, hvis ledighed ligger tættest på reservationens antal dage<byte value="xd"/>
<byte value="xd"/>
Kun rene værelser: Kun et rent værelse allokeres<byte value="xd"/>
<byte value="xd"/>
Kampagneprofil: Har reservationens kampagnekode en allokeringsprofil, bruges den i stedet for den valgte allokeringsprofil</translation>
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
        <translation>Er der markeret værelsestyper, allokeres et værelse af en af disse typer<byte value="xd"/>
<byte value="xd"/>
Er der ingen markeret, allokeres et værelse af reservationens værelsestype<byte value="xd"/>
<byte value="xd"/>
Alle-knappen: Vælg alle værelsestyper for denne række<byte value="xd"/>
<byte value="xd"/>
Ingen-knappen: Fravælg alle værelsestyper for denne række<byte value="xd"/>
<byte value="xd"/>
Tryk på kolonneoverskriften øverst til venstre for at vælge alle værelsestyper i alle rækker<byte value="xd"/>
<byte value="xd"/>
Tryk på en værelsestypes navn for at vælge alle rækker for denne værelsestype</translation>
    </message>
    <message>
        <source>%1: A room should contain ALL selected sub types to be allocated<byte value="xd"/>
<byte value="xd"/>
%2: A room should only contain one of the selected sub types to be allocated</source>
        <translation>%1: Et værelse skal have ALLE de valgte undertyper for at blive allokeret<byte value="xd"/>
<byte value="xd"/>
%2: Et værelse skal kun have en af de valgte undertyper for at blive allokeret</translation>
    </message>
</context>
<context>
    <name>TReservationMX</name>
    <message>
        <source>The therapist is not available at the specified time</source>
        <translation>Terapeuten er ikke ledig på det angivne tidspunkt</translation>
    </message>
    <message>
        <source>The hall is not available at the specified time</source>
        <translation>Salen er ikke ledig på det angivne tidspunkt</translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckOutXX</name>
    <message>
        <source>The reservation is blocked by another user!</source>
        <translation>Reservationen er blokeret af en anden bruger!</translation>
    </message>
    <message>
        <source>The reservation was changed by another user. Please open it again.</source>
        <translation>Reservationen blev ændret af en anden bruger. Åbn den venligst igen.</translation>
    </message>
    <message>
        <source>Reservation period is not long enough according to Product restrictions!</source>
        <translation>Reservationsperioden er ikke lang nok i henhold til produktbegrænsningerne!</translation>
    </message>
    <message>
        <source>Reservation period is too long according to Product restrictions!</source>
        <translation>Reservationsperioden er for lang i henhold til produktbegrænsningerne!</translation>
    </message>
    <message>
        <source>The color of a day does not match Product restrictions!</source>
        <translation>En dags farve passer ikke til produktbegrænsningerne!</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Ingen note</translation>
    </message>
    <message>
        <source>The reservation could not be changed.</source>
        <translation>Reservationen kunne ikke ændres.</translation>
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
        <translation>Dage</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Værelse</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Precharge reservation</source>
        <translation>Forudbetal reservation</translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation>Check-ud</translation>
    </message>
    <message>
        <source> Precharge reservation </source>
        <translation> Forudbetal reservation </translation>
    </message>
    <message>
        <source>Check-Out []</source>
        <translation>Check-ud []</translation>
    </message>
    <message>
        <source> Customer information </source>
        <translation> Kundeoplysninger </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Precharge - Options</source>
        <translation>Forudbetaling - valg</translation>
    </message>
    <message>
        <source> Check-Out Options </source>
        <translation> Check-ud-valg </translation>
    </message>
    <message>
        <source>Guest leaves:</source>
        <translation>Gæsten rejser:</translation>
    </message>
    <message>
        <source>Guest pays for the following:</source>
        <translation>Gæsten betaler for følgende:</translation>
    </message>
    <message>
        <source>Rooms Reservation before precharge</source>
        <translation>Værelsesreservation før forudbetaling</translation>
    </message>
    <message>
        <source>Room Reservation before Check-out </source>
        <translation>Værelsesreservation før check-ud </translation>
    </message>
    <message>
        <source>Rooms Reservation after precharge</source>
        <translation>Værelsesreservation efter forudbetaling</translation>
    </message>
    <message>
        <source>Room Reservation after Check-out </source>
        <translation>Værelsesreservation efter check-ud </translation>
    </message>
    <message>
        <source>  Notes:</source>
        <translation>  Noter:</translation>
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
        <translation>Næste nat</translation>
    </message>
    <message>
        <source>Until date</source>
        <translation>Til dato</translation>
    </message>
    <message>
        <source>Whole stay</source>
        <translation>Hele opholdet</translation>
    </message>
    <message>
        <source>Charge tables</source>
        <translation>Debitér borde</translation>
    </message>
    <message>
        <source>Pay for allocated type:</source>
        <translation>Betal for tildelt type:</translation>
    </message>
    <message>
        <source>Precharge charge room, hall, </source>
        <translation>Forudbetaling debiterer værelse, sal, </translation>
    </message>
    <message>
        <source>daymeeting and extra.</source>
        <translation>dagmøde og ekstra.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsæt</translation>
    </message>
    <message>
        <source>Check-out the reservation and close form</source>
        <translation>Check reservationen ud og luk vinduet</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annullér</translation>
    </message>
    <message>
        <source>Cancel check-out and close form</source>
        <translation>Annullér check-ud og luk vinduet</translation>
    </message>
    <message>
        <source>There are tables booked after new departure date<byte value="xd"/><byte value="xd"/>Do you wish to cancell these tables?</source>
        <translation>Der er borde bestilt efter den nye afrejsedato<byte value="xd"/><byte value="xd"/>Ønsker du at annullere disse borde?</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Side 1</translation>
    </message>
    <message>
        <source>Enlarge the notes</source>
        <translation>Forstør noterne</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormNotes</name>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annullér</translation>
    </message>
    <message>
        <source>Add name to note</source>
        <translation>Tilføj navn til note</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Gem note</translation>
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
        <translation>Matchende dagsfarve</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationKeyMenu</name>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Ny nøgle</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>&amp;Kopi af aktuel nøgle</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-beskeder</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Fjern nøgle</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Fjern nøgle</translation>
    </message>
</context>
<context>
    <name>vendrix::TStatisticLeadsFX</name>
    <message>
        <source>Not defined</source>
        <translation>Ikke defineret</translation>
    </message>
    <message>
        <source>Early departures</source>
        <translation>Tidlige afrejser</translation>
    </message>
    <message>
        <source>Prolonged reservations</source>
        <translation>Forlængede reservationer</translation>
    </message>
</context>
<context>
    <name>vendrix::TTotalOnReservationForm</name>
    <message>
        <source>Reservation totals</source>
        <translation>Reservationstotaler</translation>
    </message>
    <message>
        <source>Room total</source>
        <translation>Værelse i alt</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tilkøb</translation>
    </message>
    <message>
        <source>Folio balance</source>
        <translation>Foliosaldo</translation>
    </message>
    <message>
        <source>Total ex VAT</source>
        <translation>I alt ekskl. moms</translation>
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
        <translation>I alt pr. person:</translation>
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
        <translation>Reservation (%1) totaler</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationMX</name>
    <message>
        <source>Reservation cannot be booked because of mainreservation&apos;s status!</source>
        <translation>Reservationen kan ikke bookes på grund af hovedreservationens status!</translation>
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
        <translation>Vælg en medarbejder</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <translation>Vælg et bord</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Please select a hall</source>
        <translation>Vælg en sal</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::TBonusSystemReportForm</name>
    <message>
        <source>Bonus Points</source>
        <translation>Bonuspoint</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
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
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Include all trans.</source>
        <translation>Medtag alle trans.</translation>
    </message>
    <message>
        <source>Include all transactions (ignore period)</source>
        <translation>Medtag alle transaktioner (ignorer perioden)</translation>
    </message>
    <message>
        <source>Incl. expired points</source>
        <translation>Inkl. udløbne point</translation>
    </message>
    <message>
        <source>Include expired bonus points</source>
        <translation>Medtag udløbne bonuspoint</translation>
    </message>
    <message>
        <source>Turnover manuel wares</source>
        <translation>Omsætning manuelle varer</translation>
    </message>
    <message>
        <source>Show only turnover from manuel Bonuswares</source>
        <translation>Vis kun omsætning fra manuelle bonusvarer</translation>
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
        <translation>Bonuspoint</translation>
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
        <translation>Kortet er ikke tildelt nogen kunde</translation>
    </message>
    <message>
        <source>Bonus points report on %s to %s</source>
        <translation>Bonuspointrapport for %s til %s</translation>
    </message>
    <message>
        <source>Bonus points (All transactions)</source>
        <translation>Bonuspoint (alle transaktioner)</translation>
    </message>
    <message>
        <source>Bonus points on %s to %s</source>
        <translation>Bonuspoint for %s til %s</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Typekriterier: </translation>
    </message>
    <message>
        <source>Only turnover from manuel Bonuswares</source>
        <translation>Kun omsætning fra manuelle bonusvarer</translation>
    </message>
    <message>
        <source>Incl. expired points</source>
        <translation>Inkl. udløbne point</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Bygger %s-rapport...</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonuspoint</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s af %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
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
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Forfaldsdato</translation>
    </message>
    <message>
        <source>Invoice Amount</source>
        <translation>Fakturabeløb</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Betalt beløb</translation>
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
        <translation>Indbetalinger den %s</translation>
    </message>
    <message>
        <source>Account Receivable on %s</source>
        <translation>Debitorer den %s</translation>
    </message>
    <message>
        <source>Deposits on %0:s to %1:s</source>
        <translation>Indbetalinger %0:s til %1:s</translation>
    </message>
    <message>
        <source>Account Receivable on %0:s to %1:s</source>
        <translation>Debitorer %0:s til %1:s</translation>
    </message>
    <message>
        <source>Account receivable deposits report</source>
        <translation>Rapport over debitorindbetalinger</translation>
    </message>
    <message>
        <source>Account receivable report</source>
        <translation>Debitorrapport</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Side %0:s af %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>Danner %s rapport...</translation>
    </message>
    <message>
        <source>List Deposits</source>
        <translation>Indbetalinger</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Debitorer</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Ingen poster opfylder de valgte kriterier</translation>
    </message>
</context>
<context>
    <name>vendrix::TAcccountsReceivableReportForm</name>
    <message>
        <source>Acccounts Receivable Report</source>
        <translation>Debitorrapport</translation>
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
        <translation>Hotel</translation>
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
        <translation>Forfaldne</translation>
    </message>
    <message>
        <source>Show folio note</source>
        <translation>Vis folionote</translation>
    </message>
    <message>
        <source>List deposit</source>
        <translation>Vis indbetalinger</translation>
    </message>
    <message>
        <source>List the deposit that has been made on account receivable</source>
        <translation>Vis de indbetalinger, der er foretaget på debitorer</translation>
    </message>
    <message>
        <source>Incl. debt collect</source>
        <translation>Inkl. inkasso</translation>
    </message>
    <message>
        <source>Include debt collections</source>
        <translation>Medtag sager sendt til inkasso</translation>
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
        <translation>Ordre-id %d findes ikke på reservation %s</translation>
    </message>
    <message>
        <source>Kitchen printer not setup / defined</source>
        <translation>Køkkenprinter er ikke opsat / defineret</translation>
    </message>
    <message>
        <source>Order id %d content have no kitchen relation. Cause: undefined Ware kitchen relation.</source>
        <translation>Ordre-id %d har intet køkkenindhold. Årsag: varen har ingen køkkenrelation.</translation>
    </message>
    <message>
        <source>The online order&apos;s items are not available here</source>
        <translation>Onlineordrens varer er ikke tilgængelige her</translation>
    </message>
    <message>
        <source>Kitchen printer setup for service not accessible on host. Look in Logs for further info</source>
        <translation>Køkkenprinteropsætningen for tjenesten er ikke tilgængelig på værten. Se loggen for flere oplysninger</translation>
    </message>
    <message>
        <source>No kitchen printer is set up: the order was not sent to the kitchen.</source>
        <translation>Der er ikke opsat nogen køkkenprinter: bestillingen blev ikke sendt til køkkenet.</translation>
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
        <translation>Værelse %1</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Bestilling %1</translation>
    </message>
    <message>
        <source>Waiter: %1</source>
        <translation>Tjener: %1</translation>
    </message>
    <message>
        <source>Call: %1</source>
        <translation>Kald: %1</translation>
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
        <translation>Køkkenprinteren &apos;%s&apos; udskrev ikke bestillingen. Dens linjer sendes igen med næste bestilling.</translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenForm</name>
    <message>
        <source>Kitchen content</source>
        <translation>Køkkenindhold</translation>
    </message>
    <message>
        <source>Kitchen content from folio %1</source>
        <translation>Køkkenindhold fra folio %1</translation>
    </message>
    <message>
        <source>Drag to resize in vertical directions</source>
        <translation>Træk for at ændre størrelsen lodret</translation>
    </message>
    <message>
        <source>Common Note</source>
        <translation>Fælles note</translation>
    </message>
    <message>
        <source>A Common note is requried if no Table, Room or Hall is specified.</source>
        <translation>En fælles note er påkrævet, hvis der ikke er angivet bord, værelse eller sal.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Slet note</translation>
    </message>
    <message>
        <source>Del Ln Note</source>
        <translation>Slet linjenote</translation>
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
        <translation>Køkkennote</translation>
    </message>
    <message>
        <source>No ware selected!</source>
        <translation>Ingen vare valgt!</translation>
    </message>
    <message>
        <source>Kitchen printers</source>
        <translation>Køkkenprintere</translation>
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
        <translation>Afr.dato</translation>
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
        <translation>Ryg.</translation>
    </message>
    <message>
        <source>You cannot book in the past!<byte value="xd"/><byte value="xd"/>Date reset to today!</source>
        <translation>Du kan ikke booke i fortiden!<byte value="xd"/><byte value="xd"/>Datoen er sat til i dag!</translation>
    </message>
    <message>
        <source>Line is not filled correctly!<byte value="xd"/><byte value="xd"/>Either fill it correctly or delete it!</source>
        <translation>Linjen er ikke udfyldt korrekt!<byte value="xd"/><byte value="xd"/>Udfyld den korrekt eller slet den!</translation>
    </message>
    <message>
        <source>You can not delete the table line because of its status!</source>
        <translation>Du kan ikke slette bordlinjen på grund af dens status!</translation>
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
        <translation>Reservation %0:s er låst af en anden bruger!</translation>
    </message>
    <message>
        <source>You already have Reservation %0:s open elsewhere and you are %1:s!</source>
        <translation>Du har allerede reservation %0:s åben et andet sted, hvor du er i gang med %1:s!</translation>
    </message>
    <message>
        <source>Reservation %0:s is locked by user: %1:s who is %2:s!</source>
        <translation>Reservation %0:s er låst af bruger: %1:s, som er i gang med %2:s!</translation>
    </message>
    <message>
        <source>Create %s reservation [%s] - Created by </source>
        <translation>Opret %s reservation [%s] - Oprettet af </translation>
    </message>
    <message>
        <source>Reservation [</source>
        <translation>Reservation [</translation>
    </message>
    <message>
        <source>Change %s reservation [%s] - Created by </source>
        <translation>Ret %s reservation [%s] - Oprettet af </translation>
    </message>
    <message>
        <source>Error: GuestAddress not found in dataset</source>
        <translation>Fejl: Gæsteadressen blev ikke fundet</translation>
    </message>
    <message>
        <source>Table (%0:s) is not available on destination day!</source>
        <translation>Bord (%0:s) er ikke ledigt på den valgte dag!</translation>
    </message>
    <message>
        <source>Please enter a lastname</source>
        <translation>Indtast venligst et efternavn</translation>
    </message>
    <message>
        <source>Please enter a phone number</source>
        <translation>Indtast venligst et telefonnummer</translation>
    </message>
    <message>
        <source>A Segment has not been selected!</source>
        <translation>Der er ikke valgt et segment!</translation>
    </message>
    <message>
        <source>A Pointofsale has not been selected!</source>
        <translation>Der er ikke valgt et salgssted!</translation>
    </message>
    <message>
        <source>A GuestType has not been selected!</source>
        <translation>Der er ikke valgt en gæstetype!</translation>
    </message>
    <message>
        <source>A Purposecode has not been selected!</source>
        <translation>Der er ikke valgt en formålskode!</translation>
    </message>
    <message>
        <source>Please enter valid arrival/departure time</source>
        <translation>Indtast venligst gyldig ankomst-/afrejsetid</translation>
    </message>
    <message>
        <source>The booking was saved but not checked in:</source>
        <translation>Bookingen er gemt, men ikke checket ind:</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Den aktuelle bruger har begrænsede rettigheder til den valgte funktion</translation>
    </message>
    <message>
        <source>A Hall which blocks all tables is booked</source>
        <translation>Der er booket en sal, som blokerer alle borde</translation>
    </message>
    <message>
        <source>Pax number of %1 exceeds max. of %2</source>
        <translation>Antal personer %1 overstiger maks. %2</translation>
    </message>
    <message>
        <source>There is Arrangements on this reservation, these will NOT be moved !!<byte value="xd"/>
Arrangement must be moved manually</source>
        <translation>Der er arrangementer på denne reservation, de bliver IKKE flyttet !!<byte value="xd"/>
Arrangementer skal flyttes manuelt</translation>
    </message>
    <message>
        <source>No project</source>
        <translation>Intet projekt</translation>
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
        <translation>Søg efter kunde</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>Ret kunde</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternavn:</translation>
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
        <translation>Mail:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Slags:</translation>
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
        <translation>Gæstetype:</translation>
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
        <translation>Hotel:</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Borde</translation>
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
        <translation>Noter</translation>
    </message>
    <message>
        <source>Insert Line</source>
        <translation>Indsæt linje</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Slet linje</translation>
    </message>
    <message>
        <source>Check in</source>
        <translation>Check ind</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>The table picker is not installed.</source>
        <translation>Bordvælgeren er ikke installeret.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this line?</source>
        <translation>Er du sikker på, at du vil slette denne linje?</translation>
    </message>
    <message>
        <source>The reservation has more than one customer... </source>
        <translation>Reservationen har mere end én kunde... </translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>Vælg kunde</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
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
        <translation>Indhold</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Ex.</source>
        <translation>Lev.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Vis noter</translation>
    </message>
    <message>
        <source>Forstør side %1</source>
        <translation>Forstør side %1</translation>
    </message>
    <message>
        <source>Dep</source>
        <translation>Afg</translation>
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
        <translation>Ud</translation>
    </message>
    <message>
        <source>Deps</source>
        <translation>Afd</translation>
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
        <translation>Slet linje</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeXX</name>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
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
        <translation>Indchecket</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Udchecket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Annulleret</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Udeblevet</translation>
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
        <translation>Indcheckede gæster</translation>
    </message>
    <message>
        <source>Inhouse data...</source>
        <translation>Data om indcheckede...</translation>
    </message>
    <message>
        <source>Departures plan</source>
        <translation>Afrejseplan</translation>
    </message>
    <message>
        <source>Departure data...</source>
        <translation>Afrejsedata...</translation>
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
        <translation>Farvelplan</translation>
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
        <translation>Status &quot;Udchecket&quot; tager flere minutter at indlæse!

Er du sikker på, at du vil tage den med?</translation>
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
        <translation> | Tidsforbrug: %1</translation>
    </message>
    <message>
        <source> | Updated: %1%2</source>
        <translation> | Opdateret: %1%2</translation>
    </message>
    <message>
        <source>Reservation is locked by another user! Please try again later.</source>
        <translation>Reservationen er låst af en anden bruger! Prøv igen senere.</translation>
    </message>
    <message>
        <source>Unknown error occured! Key status cannot be altered!</source>
        <translation>Der opstod en ukendt fejl! Nøglestatus kan ikke ændres!</translation>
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
        <translation>Værelse</translation>
    </message>
    <message>
        <source>Lastname/Arr.name</source>
        <translation>Efternavn/Arr.navn</translation>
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
        <translation>Bureau</translation>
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
        <translation>Nøgle</translation>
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
        <translation>Afr.dato</translation>
    </message>
    <message>
        <source>Nights</source>
        <translation>Nætter</translation>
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
        <translation>Folio saldo</translation>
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
        <translation>Kredit maks.</translation>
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
        <translation>Gæstetype</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Formål</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Køn</translation>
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
        <translation>Mailadresse</translation>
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
        <translation>Ryger</translation>
    </message>
    <message>
        <source>Cty</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Pin code</source>
        <translation>Pinkode</translation>
    </message>
    <message>
        <source>Hotel short name</source>
        <translation>Hotel kortnavn</translation>
    </message>
    <message>
        <source>Last stay</source>
        <translation>Sidste ophold</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Oprettet af</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Værelsesnavn</translation>
    </message>
    <message>
        <source>Room desc.</source>
        <translation>Værelsesbeskr.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>M</translation>
    </message>
    <message>
        <source>L</source>
        <translation>F</translation>
    </message>
    <message>
        <source>D</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Bonus Card</source>
        <translation>Bonuskort</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kursus</translation>
    </message>
    <message>
        <source>Course arr. name</source>
        <translation>Kursus arr.navn</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Edit &amp;note</source>
        <translation>Rediger &amp;note</translation>
    </message>
    <message>
        <source>C&amp;ustomize columns</source>
        <translation>&amp;Tilpas kolonner</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fold alt &amp;ud/sammen</translation>
    </message>
    <message>
        <source>Reservation statuses</source>
        <translation>Reservationsstatusser</translation>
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
        <translation>Vis noter</translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation>Note 1</translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation>Note 2</translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation>Note 3</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Alle noter</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Ingen noter</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Indtil</translation>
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
        <translation>Vis afrejser</translation>
    </message>
    <message>
        <source>Upd. total</source>
        <translation>Opd. total</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Marker alle</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Fjern &amp;markering</translation>
    </message>
    <message>
        <source>Out Room</source>
        <translation>Ud af værelse</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativ</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>Indchecket</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Udchecket</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Venteliste</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Udeblevet</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Single res.</source>
        <translation>Enkelt res.</translation>
    </message>
    <message>
        <source>Linked res.</source>
        <translation>Sammenkædet res.</translation>
    </message>
    <message>
        <source>Show only missing Departures</source>
        <translation>Vis kun manglende afrejser</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Rækker: %1</translation>
    </message>
    <message>
        <source>All hotels</source>
        <translation>Alle hoteller</translation>
    </message>
    <message>
        <source>Reservation [%1] - Note</source>
        <translation>Reservation [%1] - Note</translation>
    </message>
    <message>
        <source>Passport no.</source>
        <translation>Pasnr.</translation>
    </message>
    <message>
        <source>&amp;Group by this column</source>
        <translation>&amp;Gruppér efter denne kolonne</translation>
    </message>
</context>
<context>
    <name>vendrix::TformMultiPurposeVendrix</name>
    <message>
        <source>Open Reservation</source>
        <translation>Åbn reservation</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Værelser</translation>
    </message>
    <message>
        <source>Total=0</source>
        <translation>I alt=0</translation>
    </message>
</context>
<context>
    <name>vendrix::TResStatusFilterSelectForm</name>
    <message>
        <source>Filter Orderbook</source>
        <translation>Filtrer ordrebog</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrering</translation>
    </message>
    <message>
        <source>Reservation status</source>
        <translation>Reservationsstatus</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Ingen status</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garanteret</translation>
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
        <translation>Indchecket</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Udchecket</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-Annulleret</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Udeblevet</translation>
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
        <translation>Deaktiverede segmenter</translation>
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
        <translation>&amp;Luk</translation>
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
        <translation>Betaling er påkrævet</translation>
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
        <translation>Referencenr.</translation>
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
        <translation>Forfaldsdato</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>I. Amount</source>
        <translation>F. beløb</translation>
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
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Noter:</translation>
    </message>
    <message>
        <source>Save the payments typed before the list is read again?</source>
        <translation>Gem de indtastede betalinger, før listen læses igen?</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rykker</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Debitorer</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Forfaldne</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Indtil</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Include debt collections</source>
        <translation>Medtag inkasso</translation>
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
        <translation>Find fil til automatisk indbetaling af depositum</translation>
    </message>
    <message>
        <source>The file: %1 does not exists.</source>
        <translation>Filen: %1 findes ikke.</translation>
    </message>
    <message>
        <source>Autodeposit was run today - Rerun?</source>
        <translation>Automatisk depositum er kørt i dag - Kør igen?</translation>
    </message>
    <message>
        <source>The file: %1 is empty.</source>
        <translation>Filen: %1 er tom.</translation>
    </message>
    <message>
        <source>The file: %1 was imported on %2.</source>
        <translation>Filen: %1 blev indlæst den %2.</translation>
    </message>
    <message>
        <source>Line %1 skipped: %2</source>
        <translation>Linje %1 sprunget over: %2</translation>
    </message>
    <message>
        <source>the line is too short</source>
        <translation>linjen er for kort</translation>
    </message>
    <message>
        <source>the amount is no number</source>
        <translation>beløbet er ikke et tal</translation>
    </message>
    <message>
        <source>the reservation number is no number</source>
        <translation>reservationsnummeret er ikke et tal</translation>
    </message>
    <message>
        <source>Autocharge deposit</source>
        <translation>Automatisk depositum</translation>
    </message>
    <message>
        <source>Could not find %1 reservation(s) - See logfile for details (%2).</source>
        <translation>Kunne ikke finde %1 reservation(er) - Se logfilen for detaljer (%2).</translation>
    </message>
    <message>
        <source>The rest are charged successfully</source>
        <translation>Resten er bogført</translation>
    </message>
    <message>
        <source>Deposit autocharge has completed successfully</source>
        <translation>Automatisk bogføring af depositum er gennemført</translation>
    </message>
    <message>
        <source>Error in deposit charge: </source>
        <translation>Fejl ved bogføring af depositum: </translation>
    </message>
    <message>
        <source>Close Vendrix and try again</source>
        <translation>Luk Vendrix og prøv igen</translation>
    </message>
    <message>
        <source>Error in charge on %1-reservation: %2 / %3</source>
        <translation>Fejl ved bogføring på %1-reservation: %2 / %3</translation>
    </message>
    <message>
        <source>Charge deposit for res. %1 / %2</source>
        <translation>Bogfører depositum for res. %1 / %2</translation>
    </message>
    <message>
        <source>The file: %1 could not be renamed.</source>
        <translation>Filen: %1 kunne ikke omdøbes.</translation>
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
        <translation>Høj prioritet</translation>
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
        <translation>Flyt til høj prioritet</translation>
    </message>
    <message>
        <source>Move to default priority</source>
        <translation>Flyt til standardprioritet</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>&amp;Gem/Luk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>vendrix::TFollowUpBoxDBX</name>
    <message>
        <source>Task already open by another user</source>
        <translation>Opgaven er allerede åbnet af en anden bruger</translation>
    </message>
    <message>
        <source>You have not entered any text, countinue with editing?</source>
        <translation>Du har ikke skrevet nogen tekst, vil du fortsætte redigeringen?</translation>
    </message>
    <message>
        <source>If you press &quot;No&quot; the task will not be created</source>
        <translation>Hvis du trykker &quot;Nej&quot;, bliver opgaven ikke oprettet</translation>
    </message>
    <message>
        <source>Task not assigned to any users</source>
        <translation>Opgaven er ikke tildelt nogen brugere</translation>
    </message>
    <message>
        <source>Can not create deposit without reservation!</source>
        <translation>Kan ikke oprette depositum uden reservation!</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>Select Photo</source>
        <translation>Vælg foto</translation>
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
        <translation>Gæstenavn</translation>
    </message>
    <message>
        <source>Companyname</source>
        <translation>Firmanavn</translation>
    </message>
    <message>
        <source>Agencyname</source>
        <translation>Bureaunavn</translation>
    </message>
    <message>
        <source>Agentname</source>
        <translation>Agentnavn</translation>
    </message>
    <message>
        <source>Reference number:</source>
        <translation>Referencenummer:</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depositum</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Afdelinger</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afvigelse</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Værelse</translation>
    </message>
    <message>
        <source>  Notes:</source>
        <translation>  Noter:</translation>
    </message>
    <message>
        <source>Add timestamp</source>
        <translation>Tilføj tidsstempel</translation>
    </message>
    <message>
        <source>Add name</source>
        <translation>Tilføj navn</translation>
    </message>
    <message>
        <source>Cat.</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Forstør</translation>
    </message>
    <message>
        <source>Show Photo</source>
        <translation>Vis foto</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Tilføj foto</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Slet foto</translation>
    </message>
    <message>
        <source>Open reservation</source>
        <translation>Åbn reservation</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Udført</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Gem/Luk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Do you want to replace existing Photo?</source>
        <translation>Vil du erstatte det eksisterende foto?</translation>
    </message>
    <message>
        <source> Task</source>
        <translation> Opgave</translation>
    </message>
    <message>
        <source> New task</source>
        <translation> Ny opgave</translation>
    </message>
    <message>
        <source> Task, Hotel : </source>
        <translation> Opgave, hotel : </translation>
    </message>
    <message>
        <source>, Hotel : </source>
        <translation>, hotel : </translation>
    </message>
    <message>
        <source>Multi change Todo&apos;s</source>
        <translation>Ret flere opgaver</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>UDFØRT</translation>
    </message>
    <message>
        <source>TO-DO</source>
        <translation>UDESTÅR</translation>
    </message>
    <message>
        <source>Task - </source>
        <translation>Opgave - </translation>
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
        <translation>Åbn billede</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Tilføj foto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Fjern foto</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Gem/Luk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Do you want to replace existing Picture?</source>
        <translation>Vil du erstatte det eksisterende billede?</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Intet foto</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeKL</name>
    <message>
        <source>&amp;Todo</source>
        <translation>&amp;Opgaver</translation>
    </message>
    <message>
        <source>&amp;Allocate</source>
        <translation>&amp;Tildel</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ret</translation>
    </message>
    <message>
        <source>Check-&amp;In</source>
        <translation>Check-&amp;in</translation>
    </message>
    <message>
        <source>Check-&amp;Out</source>
        <translation>Check-&amp;ud</translation>
    </message>
    <message>
        <source>C&amp;ancel/Rebook</source>
        <translation>&amp;Annuller/ombook</translation>
    </message>
    <message>
        <source>&amp;Remove allocation</source>
        <translation>&amp;Fjern tildeling</translation>
    </message>
    <message>
        <source>Edit &amp;note</source>
        <translation>Ret &amp;note</translation>
    </message>
    <message>
        <source>C&amp;ustomize columns</source>
        <translation>&amp;Tilpas kolonner</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Fold alt &amp;ud/ind</translation>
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
        <translation>Send ny pinkode</translation>
    </message>
    <message>
        <source>&amp;Make new key</source>
        <translation>&amp;Lav ny nøgle</translation>
    </message>
    <message>
        <source>Copy of current key</source>
        <translation>Kopi af nuværende nøgle</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Fjern nøgle</translation>
    </message>
    <message>
        <source>Deactivate Key</source>
        <translation>Deaktiver nøgle</translation>
    </message>
    <message>
        <source>Activate Key</source>
        <translation>Aktiver nøgle</translation>
    </message>
    <message>
        <source>Flush Roger Key queue</source>
        <translation>Tøm Roger-nøglekøen</translation>
    </message>
    <message>
        <source>List Key</source>
        <translation>Vis nøgler</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV-beskeder</translation>
    </message>
    <message>
        <source>C&amp;hange mainres</source>
        <translation>Ret &amp;hovedres.</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;ier</translation>
    </message>
    <message>
        <source>Open telephone</source>
        <translation>Åbn telefon</translation>
    </message>
    <message>
        <source>Close telephone</source>
        <translation>Luk telefon</translation>
    </message>
    <message>
        <source>Open PayTV</source>
        <translation>Åbn PayTV</translation>
    </message>
    <message>
        <source>Close PayTV</source>
        <translation>Luk PayTV</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Åbn/luk</translation>
    </message>
    <message>
        <source>Undo CheckIn</source>
        <translation>Fortryd check-in</translation>
    </message>
    <message>
        <source>Book Table</source>
        <translation>Book bord</translation>
    </message>
    <message>
        <source>Manage card(s)</source>
        <translation>Administrer kort</translation>
    </message>
    <message>
        <source>Rooms/price</source>
        <translation>Værelser/pris</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Værelser</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Nametags</source>
        <translation>Navneskilte</translation>
    </message>
    <message>
        <source>Registration card</source>
        <translation>Registreringskort</translation>
    </message>
    <message>
        <source>Open Reservation</source>
        <translation>Åbn reservation</translation>
    </message>
    <message>
        <source>Open Internet access</source>
        <translation>Åbn internetadgang</translation>
    </message>
    <message>
        <source>Modify Internet access</source>
        <translation>Ret internetadgang</translation>
    </message>
    <message>
        <source>Close Internet access</source>
        <translation>Luk internetadgang</translation>
    </message>
    <message>
        <source>Check-In Camping card</source>
        <translation>Check campingkort ind</translation>
    </message>
    <message>
        <source>Set lock</source>
        <translation>Sæt lås</translation>
    </message>
    <message>
        <source>Remove lock</source>
        <translation>Fjern lås</translation>
    </message>
    <message>
        <source>Swipe card</source>
        <translation>Swipe-kort</translation>
    </message>
    <message>
        <source>Course Certificate</source>
        <translation>Kursusbevis</translation>
    </message>
    <message>
        <source>Filter on selected Ref.</source>
        <translation>Filtrer på valgt ref.</translation>
    </message>
    <message>
        <source>Open registration card on tablet</source>
        <translation>Åbn registreringskort på tablet</translation>
    </message>
    <message>
        <source>Precharge</source>
        <translation>Forudbetal</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Udskriv billetter</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeBatch</name>
    <message>
        <source>Are you sure you wish out rooms for all selected reservations?</source>
        <translation>Er du sikker på, at du vil melde værelserne ud for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Out&apos;ing rooms...</source>
        <translation>Melder værelser ud...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make new pin codes for all selected reservations?</source>
        <translation>Er du sikker på, at du vil lave nye pinkoder for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Creating new pin codes...</source>
        <translation>Laver nye pinkoder...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make new keys for all selected reservations?</source>
        <translation>Er du sikker på, at du vil lave nye nøgler for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Making new keys...</source>
        <translation>Laver nye nøgler...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make copies of keys for all selected reservation(s)?</source>
        <translation>Er du sikker på, at du vil lave kopier af nøgler for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Making new copies of keys...</source>
        <translation>Laver nye nøglekopier...</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove all key(s) for all selected reservation(s)?</source>
        <translation>Er du sikker på, at du vil fjerne alle nøgler for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Removing Key(s)</source>
        <translation>Fjerner nøgler</translation>
    </message>
    <message>
        <source>Are you sure you wish to deactivate all key(s) for all selected reservation(s)?</source>
        <translation>Er du sikker på, at du vil deaktivere alle nøgler for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Deactivating Key(s)</source>
        <translation>Deaktiverer nøgler</translation>
    </message>
    <message>
        <source>Are you sure you wish to activate all key(s) for all selected reservation(s)?</source>
        <translation>Er du sikker på, at du vil aktivere alle nøgler for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Activating Key(s)</source>
        <translation>Aktiverer nøgler</translation>
    </message>
    <message>
        <source>Are you sure you wish to send Pay-TV messeges to all selected reservations?</source>
        <translation>Er du sikker på, at du vil sende Pay-TV-beskeder til alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Sending Pay-TV messages...</source>
        <translation>Sender Pay-TV-beskeder...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make copies of all selected reservations?</source>
        <translation>Er du sikker på, at du vil kopiere alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Copying reservations...</source>
        <translation>Kopierer reservationer...</translation>
    </message>
    <message>
        <source>Are you sure you wish to open telephones for all selected reservations?</source>
        <translation>Er du sikker på, at du vil åbne telefoner for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Opening telephones...</source>
        <translation>Åbner telefoner...</translation>
    </message>
    <message>
        <source>Are you sure you wish to close telephones for all selected reservations?</source>
        <translation>Er du sikker på, at du vil lukke telefoner for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Closing telephones...</source>
        <translation>Lukker telefoner...</translation>
    </message>
    <message>
        <source>Are you sure you wish to open PayTVs for all selected reservations?</source>
        <translation>Er du sikker på, at du vil åbne PayTV for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Opening PayTVs...</source>
        <translation>Åbner PayTV...</translation>
    </message>
    <message>
        <source>Are you sure you wish to close PayTVs for all selected reservations?</source>
        <translation>Er du sikker på, at du vil lukke PayTV for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Closing PayTVs...</source>
        <translation>Lukker PayTV...</translation>
    </message>
    <message>
        <source>Are you sure you wish show Advanced Interface dialog for all selected reservations?</source>
        <translation>Er du sikker på, at du vil vise den avancerede interfacedialog for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Showing Interface dialog...</source>
        <translation>Viser interfacedialog...</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected reservations?</source>
        <translation>Er du sikker på, at du vil forudbetale alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Precharge...</source>
        <translation>Forudbetaler...</translation>
    </message>
    <message>
        <source>Are you sure you wish to manage cards for all selected reservations?</source>
        <translation>Er du sikker på, at du vil administrere kort for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Adding reservations...</source>
        <translation>Tilføjer reservationer...</translation>
    </message>
    <message>
        <source>Are you sure you wish to manage swipe cards for all selected reservations?</source>
        <translation>Er du sikker på, at du vil administrere swipe-kort for alle valgte reservationer?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Vent venligst</translation>
    </message>
    <message>
        <source>Set Lock for all selected items?</source>
        <translation>Sæt lås for alle valgte?</translation>
    </message>
    <message>
        <source>Setting locks...</source>
        <translation>Sætter låse...</translation>
    </message>
    <message>
        <source>Remove Lock for all selected items?</source>
        <translation>Fjern lås for alle valgte?</translation>
    </message>
    <message>
        <source>Removing locks...</source>
        <translation>Fjerner låse...</translation>
    </message>
    <message>
        <source>Print Course Certificate for all selected items?</source>
        <translation>Udskriv kursusbevis for alle valgte?</translation>
    </message>
    <message>
        <source>Printing Course Certificate...</source>
        <translation>Udskriver kursusbevis...</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected reservations with total of zero?</source>
        <translation>Er du sikker på, at du vil checke alle valgte reservationer med total nul ud?</translation>
    </message>
    <message>
        <source>Check out rooms...</source>
        <translation>Checker værelser ud...</translation>
    </message>
    <message>
        <source>Action not allowed! Please log on the owner hotel to proceed.</source>
        <translation>Handlingen er ikke tilladt! Log på ejerhotellet for at fortsætte.</translation>
    </message>
    <message>
        <source>Do you wish to copy the whole group [%1] (if it is a group) to the new referencenumber?</source>
        <translation>Vil du kopiere hele gruppen [%1] (hvis det er en gruppe) til det nye referencenummer?</translation>
    </message>
    <message>
        <source>You have selected more than one reservation. Only select one to show list of key(s)</source>
        <translation>Du har valgt mere end én reservation. Vælg kun én for at se listen over nøgler</translation>
    </message>
    <message>
        <source>Are you sure you wish to flush Roger Key queue?</source>
        <translation>Er du sikker på, at du vil tømme Roger-nøglekøen?</translation>
    </message>
    <message>
        <source>Error flush Roger Key queue. Please contact Roger for support or try again later</source>
        <translation>Fejl ved tømning af Roger-nøglekøen. Kontakt Roger for support eller prøv igen senere</translation>
    </message>
    <message>
        <source>The following email-addresses are not valid and cannot be used</source>
        <translation>Følgende e-mailadresser er ugyldige og kan ikke bruges</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeBalances</name>
    <message>
        <source>Updating total...</source>
        <translation>Opdaterer total...</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardLinks</name>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Firmakoncern</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Bureaukoncern</translation>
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
        <translation>Familielink</translation>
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
        <translation>Linktype</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Reception link</source>
        <translation>Receptionslink</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>You can&apos;t edit a customer which is already open (Cyclic edit)</source>
        <translation>Du kan ikke redigere en kunde, som allerede er åben (cyklisk redigering)</translation>
    </message>
    <message>
        <source>In order to create a link to a new customer, you´ll have to save this new customer<byte value="xd"/>
Do you wish to save the new customer now?</source>
        <translation>For at oprette et link til en ny kunde skal denne nye kunde først gemmes<byte value="xd"/>
Vil du gemme den nye kunde nu?</translation>
    </message>
    <message>
        <source>You are linking a %1 to a %2.<byte value="xd"/>
Do you wish to copy the address of the %2 to the %1?</source>
        <translation>Du linker en %1 til en %2.<byte value="xd"/>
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
Indtast en gyldig dato eller fjern indtastningen</translation>
    </message>
    <message>
        <source>Has credit:</source>
        <translation>Har kredit:</translation>
    </message>
    <message>
        <source>Max credit:</source>
        <translation>Maks. kredit:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total all segments</source>
        <translation>Total alle segmenter</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardLinksPage</name>
    <message>
        <source>New link</source>
        <translation>Nyt link</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Fjern link</translation>
    </message>
    <message>
        <source>Save changes made so far?</source>
        <translation>Gem de hidtidige ændringer?</translation>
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
        <translation>Betaling dage:</translation>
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
        <translation>Debitortype:</translation>
    </message>
    <message>
        <source>Bill type:</source>
        <translation>Regningstype:</translation>
    </message>
    <message>
        <source>Debtor account:</source>
        <translation>Debitorkontonummer:</translation>
    </message>
    <message>
        <source>Invoice Fee</source>
        <translation>Fakturagebyr</translation>
    </message>
    <message>
        <source>Allow 3rd party reservations</source>
        <translation>Tillad reservationer fra tredjepart</translation>
    </message>
    <message>
        <source>Owner calculation incl. VAT</source>
        <translation>Ejerberegning inkl. moms</translation>
    </message>
    <message>
        <source>Layout Bill/EHF:</source>
        <translation>Layout regning/EHF:</translation>
    </message>
    <message>
        <source>Discount on all:</source>
        <translation>Rabat på alt:</translation>
    </message>
    <message>
        <source>Discount on rooms:</source>
        <translation>Rabat på værelser:</translation>
    </message>
    <message>
        <source>Discount on meetings:</source>
        <translation>Rabat på møder:</translation>
    </message>
    <message>
        <source>Discount on halls:</source>
        <translation>Rabat på sale:</translation>
    </message>
    <message>
        <source>Discount on phone:</source>
        <translation>Rabat på telefon:</translation>
    </message>
    <message>
        <source>Discount on PayTV:</source>
        <translation>Rabat på PayTV:</translation>
    </message>
    <message>
        <source>Single:</source>
        <translation>Enkelt:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>Konference:</translation>
    </message>
    <message>
        <source>Walk-in:</source>
        <translation>Walk-in:</translation>
    </message>
    <message>
        <source>Day meeting:</source>
        <translation>Dagsmøde:</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>Internet:</translation>
    </message>
    <message>
        <source>Room products</source>
        <translation>Værelsesprodukter</translation>
    </message>
    <message>
        <source>Next room products</source>
        <translation>Næste værelsesprodukter</translation>
    </message>
    <message>
        <source>Dayproducts</source>
        <translation>Dagsprodukter</translation>
    </message>
    <message>
        <source>Next dayproducts</source>
        <translation>Næste dagsprodukter</translation>
    </message>
    <message>
        <source>Date change </source>
        <translation>Ændringsdato </translation>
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
        <translation>Prov. på gæst:</translation>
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
        <translation>Linkhandling</translation>
    </message>
    <message>
        <source>Please choose a link action:</source>
        <translation>Vælg en linkhandling:</translation>
    </message>
    <message>
        <source>Do not link at all</source>
        <translation>Link slet ikke</translation>
    </message>
    <message>
        <source>Do link but do not copy address</source>
        <translation>Link, men kopiér ikke adressen</translation>
    </message>
    <message>
        <source>Do link and copy address</source>
        <translation>Link og kopiér adressen</translation>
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
        <translation>Linker </translation>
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
        <translation>Slut</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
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
        <translation>Samtykket af</translation>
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
        <translation>Dato for afvisning</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Rejected by</source>
        <translation>Afvist af</translation>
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
        <translation>&amp;Luk</translation>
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
        <translation>EAN-konti</translation>
    </message>
    <message>
        <source>EAN type</source>
        <translation>EAN-type</translation>
    </message>
    <message>
        <source>EAN type description</source>
        <translation>Beskrivelse af EAN-type</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>&amp;Gem/Luk</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmMailAddresses</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>Mailadresse</translation>
    </message>
    <message>
        <source>Mail addresses</source>
        <translation>Mailadresser</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>&amp;Gem/Luk</translation>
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
        <translation>100 - ingen præference</translation>
    </message>
    <message>
        <source>101 - rather</source>
        <translation>101 - gerne</translation>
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
        <translation>97 - aldrig</translation>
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
        <translation>Nøglekode</translation>
    </message>
    <message>
        <source>Preference type</source>
        <translation>Præferencetype</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Præferencer</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Room Types</source>
        <translation>Værelsestyper</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Værelser</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Værdier</translation>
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
        <translation>Loyalitetskort:</translation>
    </message>
    <message>
        <source>The birthday format has to be dd/mm/yyyy&#xd;
Please use this format or clear the field</source>
        <translation>Fødselsdatoen skal skrives dd/mm/åååå&#xd;
Brug dette format eller tøm feltet</translation>
    </message>
    <message>
        <source>The Customers beneath share the entered value:</source>
        <translation>Kunderne nedenfor har samme værdi:</translation>
    </message>
    <message>
        <source>Press OK to alter the entered value</source>
        <translation>Tryk OK for at rette værdien</translation>
    </message>
    <message>
        <source>Invalid input, a valid CPR number holds 10 ciphers</source>
        <translation>Ugyldig indtastning, et gyldigt CPR-nummer har 10 cifre</translation>
    </message>
    <message>
        <source>Generel CPR lookup error</source>
        <translation>Generel fejl ved CPR-opslag</translation>
    </message>
    <message>
        <source>A unique Card cannot be registered for multiple customers</source>
        <translation>Et unikt kort kan ikke registreres på flere kunder</translation>
    </message>
    <message>
        <source>This Card cannot be used&#xd;
It is already registered on customer &apos;%0:s&apos; (CustomerNumber: &apos;%1:d&apos;)</source>
        <translation>Kortet kan ikke bruges&#xd;
Det er allerede registreret på kunden &apos;%0:s&apos; (Kundenummer: &apos;%1:d&apos;)</translation>
    </message>
    <message>
        <source>This is not a valid Customer Card</source>
        <translation>Dette er ikke et gyldigt kundekort</translation>
    </message>
    <message>
        <source>Registration of Hostel Card failed in Orvanta</source>
        <translation>Registrering af vandrerhjemskort mislykkedes i Orvanta</translation>
    </message>
    <message>
        <source>Registration of Hostel Reward Card failed in Orvanta</source>
        <translation>Registrering af vandrerhjemmets loyalitetskort mislykkedes i Orvanta</translation>
    </message>
    <message>
        <source>Would you like to clear the former bonus card&#xd;
 for potentional earned bonus points?</source>
        <translation>Vil du tømme det tidligere bonuskort&#xd;
 for eventuelle optjente bonuspoint?</translation>
    </message>
    <message>
        <source>Registration of Bonus Card failed</source>
        <translation>Registrering af bonuskort mislykkedes</translation>
    </message>
    <message>
        <source>Are you sure you want to remove bonus card?</source>
        <translation>Er du sikker på, at du vil fjerne bonuskortet?</translation>
    </message>
    <message>
        <source>Would you like to empty the bonus card for all potentional earned bonus points as well?</source>
        <translation>Vil du også tømme bonuskortet for alle optjente bonuspoint?</translation>
    </message>
    <message>
        <source>Unregistration of Bonus Card failed</source>
        <translation>Afregistrering af bonuskort mislykkedes</translation>
    </message>
    <message>
        <source>Unregister Hostel Card?</source>
        <translation>Afregistrer vandrerhjemskort?</translation>
    </message>
    <message>
        <source>Unregistration of Hostel Card failed in Orvanta</source>
        <translation>Afregistrering af vandrerhjemskort mislykkedes i Orvanta</translation>
    </message>
    <message>
        <source>Unregister Hostel Reward Card?</source>
        <translation>Afregistrer vandrerhjemmets loyalitetskort?</translation>
    </message>
    <message>
        <source>Unregistration of Hostel Reward Card failed in Orvanta</source>
        <translation>Afregistrering af vandrerhjemmets loyalitetskort mislykkedes i Orvanta</translation>
    </message>
    <message>
        <source>Error swiping RidIzavud Card</source>
        <translation>Fejl ved aflæsning af RidIzavud-kort</translation>
    </message>
    <message>
        <source>Bonus points all hotels: </source>
        <translation>Bonuspoint alle hoteller: </translation>
    </message>
    <message>
        <source>There is a bonus card attached to this customer and it will be removed&#xd;
Would you like to empty the bonus card for all earned bonus points as well?</source>
        <translation>Kunden har et bonuskort, som vil blive fjernet&#xd;
Vil du også tømme bonuskortet for alle optjente bonuspoint?</translation>
    </message>
    <message>
        <source>Look-up took too long</source>
        <translation>Opslaget tog for lang tid</translation>
    </message>
    <message>
        <source>No card register is installed</source>
        <translation>Der er intet kortregister installeret</translation>
    </message>
    <message>
        <source>No channel link is installed</source>
        <translation>Der er ingen kanalforbindelse installeret</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>No service found</source>
        <translation>Ingen tjeneste fundet</translation>
    </message>
    <message>
        <source>CPR-NR. is wrong or not found</source>
        <translation>CPR-nr. er forkert eller findes ikke</translation>
    </message>
    <message>
        <source>Empty name returned</source>
        <translation>Der blev returneret et tomt navn</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
    </message>
    <message>
        <source>Ridizavud search failed</source>
        <translation>Ridizavud-søgningen mislykkedes</translation>
    </message>
    <message>
        <source>Ridizavud search result could not be used</source>
        <translation>Resultatet af Ridizavud-søgningen kunne ikke bruges</translation>
    </message>
    <message>
        <source>Error code: </source>
        <translation>Fejlkode: </translation>
    </message>
    <message>
        <source>Error text: </source>
        <translation>Fejltekst: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardMailXX</name>
    <message>
        <source>Invalid Range&#xd;
Valid values hold between %1 and %2 ciphers</source>
        <translation>Ugyldigt interval&#xd;
Gyldige værdier har mellem %1 og %2 cifre</translation>
    </message>
    <message>
        <source>Do you wish to set Bill Device as E-invoice without specifying any EAN-number?</source>
        <translation>Vil du sætte regningsenheden til e-faktura uden at angive et EAN-nummer?</translation>
    </message>
    <message>
        <source>Could not save mail address(es)&#xd;
There might be a locking problem</source>
        <translation>Mailadressen(e) kunne ikke gemmes&#xd;
Der kan være et låseproblem</translation>
    </message>
    <message>
        <source>Please reject active consent(s) before enforcement of anonymization</source>
        <translation>Afvis aktive samtykker, før anonymisering gennemtvinges</translation>
    </message>
    <message>
        <source>You can not perform the action because there are still unprinted transactions on the %1.</source>
        <translation>Handlingen kan ikke udføres, fordi der stadig er ikke-udskrevne posteringer på %1.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Please checkout (or cancel) guest&apos;s reservation(s) before enforcement of anonymization</source>
        <translation>Tjek gæstens reservation(er) ud (eller annuller dem), før anonymisering gennemtvinges</translation>
    </message>
    <message>
        <source>The GDPR mail of the new customer was not sent:&#xd;
%1</source>
        <translation>GDPR-mailen til den nye kunde blev ikke sendt:&#xd;
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmPictureImport</name>
    <message>
        <source>Invalid image type </source>
        <translation>Ugyldig billedtype </translation>
    </message>
    <message>
        <source>Invalid image type</source>
        <translation>Ugyldig billedtype</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Billedet er for stort.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Billedet kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>Billedet kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>Customer pictures are not supported by the current version of the database. Please update.</source>
        <translation>Kundebilleder understøttes ikke af den aktuelle version af databasen. Opdater venligst.</translation>
    </message>
    <message>
        <source>Link to Orvanta Upload has not been configured.&#xd;
&#xd;
Contact Lumivert Support.</source>
        <translation>Link til Orvanta Upload er ikke sat op.&#xd;
&#xd;
Kontakt Lumivert Support.</translation>
    </message>
    <message>
        <source>File location for import folder has not been set.&#xd;
&#xd;
Contact Lumivert Support.</source>
        <translation>Placering af importmappen er ikke angivet.&#xd;
&#xd;
Kontakt Lumivert Support.</translation>
    </message>
    <message>
        <source>File location for import folder not found: </source>
        <translation>Importmappen blev ikke fundet: </translation>
    </message>
    <message>
        <source>No image files found in file location: </source>
        <translation>Ingen billedfiler fundet i mappen: </translation>
    </message>
    <message>
        <source>Load..</source>
        <translation>Indlæs..</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Show full size</source>
        <translation>Vis i fuld størrelse</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoadPictureFrm</name>
    <message>
        <source>Import picture</source>
        <translation>Importér billede</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Link to Orvanta Upload</source>
        <translation>Link til Orvanta Upload</translation>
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
        <translation>Billede</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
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
        <translation>Fast beløb</translation>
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
        <translation>Tilføj værelse</translation>
    </message>
    <message>
        <source>Remove room</source>
        <translation>Fjern værelse</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Værelsesnummer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Værelser</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmAvailableCustomerRooms</name>
    <message>
        <source>Available rooms</source>
        <translation>Ledige værelser</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Værelser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::THallMeetingListMX</name>
    <message>
        <source>No matching products found</source>
        <translation>Ingen matchende produkter fundet</translation>
    </message>
    <message>
        <source>Sent certificate mail to: %1</source>
        <translation>Certifikatmail sendt til: %1</translation>
    </message>
    <message>
        <source>Certificate mail to %1 failed: %2</source>
        <translation>Certifikatmail til %1 mislykkedes: %2</translation>
    </message>
    <message>
        <source>The mail was not sent</source>
        <translation>Mailen blev ikke sendt</translation>
    </message>
    <message>
        <source>No temporary folder for the certificates: %1</source>
        <translation>Ingen midlertidig mappe til certifikaterne: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in.</source>
        <translation>Ingen er logget ind.</translation>
    </message>
    <message>
        <source>The charge date lies before the system date.</source>
        <translation>Debiteringsdatoen ligger før systemdatoen.</translation>
    </message>
    <message>
        <source>No ware carries the product&apos;s posting.</source>
        <translation>Ingen vare bærer produktets postering.</translation>
    </message>
    <message>
        <source>The posting was refused.</source>
        <translation>Posteringen blev afvist.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerInstructorHallsForm</name>
    <message>
        <source>Customer Hall relation</source>
        <translation>Kunde-sal-relation</translation>
    </message>
    <message>
        <source>Customer - Hall relation</source>
        <translation>Kunde - sal-relation</translation>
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
        <translation>Vælg en sal</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCoursesPage</name>
    <message>
        <source>Select related hall for instructor (used for availability): </source>
        <translation>Vælg tilknyttet sal for instruktør (bruges til ledighed): </translation>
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
        <translation>Produktnavn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Æn</translation>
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
        <translation>Bestået</translation>
    </message>
    <message>
        <source>Passed date</source>
        <translation>Bestået dato</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certifikater</translation>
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
        <translation>Udskrevne certifikater</translation>
    </message>
    <message>
        <source>Printed Certificates for </source>
        <translation>Udskrevne certifikater for </translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Udskrevet</translation>
    </message>
    <message>
        <source>Printed date</source>
        <translation>Udskrevet dato</translation>
    </message>
    <message>
        <source>Certificate name</source>
        <translation>Certifikatnavn</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Udløbsdato</translation>
    </message>
    <message>
        <source>You have no right to delete course certificates.</source>
        <translation>Du har ikke ret til at slette kursuscertifikater.</translation>
    </message>
    <message>
        <source>Delete the %1 selected certificate(s)?</source>
        <translation>Slet de %1 valgte certifikat(er)?</translation>
    </message>
    <message>
        <source>The certificates could not be deleted; none was deleted.
%1</source>
        <translation>Certifikaterne kunne ikke slettes; intet blev slettet.
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerPrintedCertificatesXX</name>
    <message>
        <source>Certificate %1 is not the customer&apos;s.</source>
        <translation>Certifikat %1 tilhører ikke kunden.</translation>
    </message>
    <message>
        <source>Removed certificate </source>
        <translation>Fjernet certifikat </translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCalenderNoteNew</name>
    <message>
        <source>Calendar note</source>
        <translation>Kalendernote</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Udklipsholder</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrifttype</translation>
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
        <translation>Skift store/små bogstaver</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message>
        <source>Double Underline</source>
        <translation>Dobbelt understreget</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Gennemstreget</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Afsnit</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Venstrejustér</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrér</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Højrejustér</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Lige margener</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Redigering</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>The day&apos;s note cannot be read (%1). It opens empty, and the stored note is kept unless you save.</source>
        <translation>Dagens note kan ikke læses (%1). Den åbnes tom, og den gemte note bevares, medmindre du gemmer.</translation>
    </message>
    <message>
        <source>The note was not stored: %1</source>
        <translation>Noten blev ikke gemt: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TNewFollowupForm</name>
    <message>
        <source>Todo</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Udført</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ret</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Show the notes in the grids</source>
        <translation>Vis noterne i listerne</translation>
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
        <translation>Indtil</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle brugere</translation>
    </message>
    <message>
        <source>Show Todo&apos;s for all users</source>
        <translation>Vis opgaver for alle brugere</translation>
    </message>
    <message>
        <source>&lt;ALL&gt;</source>
        <translation>&lt;ALLE&gt;</translation>
    </message>
    <message>
        <source>Todo - [Updated: </source>
        <translation>Opgaver - [Opdateret: </translation>
    </message>
    <message>
        <source>Number of Todo&apos;s</source>
        <translation>Antal opgaver</translation>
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
        <translation>Gæst</translation>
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
        <translation>Oprettet af</translation>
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
        <translation>Udfør opgave(r)?</translation>
    </message>
    <message>
        <source>Complete followup(s)?</source>
        <translation>Udfør opfølgning(er)?</translation>
    </message>
    <message>
        <source>You have not selected any todo</source>
        <translation>Du har ikke valgt nogen opgave</translation>
    </message>
    <message>
        <source>Cancel todo(s(?</source>
        <translation>Annullér opgave(r)?</translation>
    </message>
    <message>
        <source>Reactivate followup(s)?</source>
        <translation>Genåbn opfølgning(er)?</translation>
    </message>
    <message>
        <source>Reservation General</source>
        <translation>Reservation generelt</translation>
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
        <translation>Ude af drift</translation>
    </message>
    <message>
        <source>Reservation X Cancelled</source>
        <translation>Reservation annulleret</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Bestilling</translation>
    </message>
    <message>
        <source>Single reservation</source>
        <translation>Enkeltreservation</translation>
    </message>
    <message>
        <source>Group reservation</source>
        <translation>Gruppereservation</translation>
    </message>
    <message>
        <source>Walk-in reservation</source>
        <translation>Walk-in-reservation</translation>
    </message>
    <message>
        <source>Conference reservation</source>
        <translation>Konferencereservation</translation>
    </message>
    <message>
        <source>Daymeeting reservation</source>
        <translation>Dagsmødereservation</translation>
    </message>
    <message>
        <source>Dayroom reservation</source>
        <translation>Dagværelsesreservation</translation>
    </message>
    <message>
        <source>Other product name 1</source>
        <translation>Andet produktnavn 1</translation>
    </message>
    <message>
        <source>Other product name 2</source>
        <translation>Andet produktnavn 2</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Gem til fil</translation>
    </message>
    <message>
        <source>The following email-addresses are not valid and cannot be used</source>
        <translation>Følgende e-mailadresser er ugyldige og kan ikke bruges</translation>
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
        <translation>Ugentlig</translation>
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
        <translation>Minut</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Ware price</source>
        <translation>Varepris</translation>
    </message>
    <message>
        <source>Required Orvanta</source>
        <translation>Påkrævet i Orvanta</translation>
    </message>
    <message>
        <source>Required Online</source>
        <translation>Påkrævet online</translation>
    </message>
    <message>
        <source>Max number for sale</source>
        <translation>Maks. antal til salg</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ophold</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Collect on arrival</source>
        <translation>Opkræv ved ankomst</translation>
    </message>
    <message>
        <source>Collect on departure</source>
        <translation>Opkræv ved afrejse</translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>Voksen</translation>
    </message>
    <message>
        <source>Children1</source>
        <translation>Børn1</translation>
    </message>
    <message>
        <source>Children2</source>
        <translation>Børn2</translation>
    </message>
    <message>
        <source>Pax</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Addon per adult</source>
        <translation>Tillæg pr. voksen</translation>
    </message>
    <message>
        <source>Addon per children1</source>
        <translation>Tillæg pr. barn1</translation>
    </message>
    <message>
        <source>Addon per children2</source>
        <translation>Tillæg pr. barn2</translation>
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
        <translation>Ejerberegning</translation>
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
        <translation>Vedligeholdelsesfarve opgave</translation>
    </message>
    <message>
        <source>Digital reports Schedule</source>
        <translation>Tidsplan for digitale rapporter</translation>
    </message>
    <message>
        <source>Owner payment</source>
        <translation>Ejerbetaling</translation>
    </message>
    <message>
        <source>Vesk Longstay</source>
        <translation>Vesk langtidsophold</translation>
    </message>
    <message>
        <source>Online ware orders</source>
        <translation>Onlinevarebestillinger</translation>
    </message>
    <message>
        <source>Marvolt task</source>
        <translation>Marvolt-opgave</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Første</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Anden</translation>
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
        <translation>Sidste</translation>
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
        <translation>Kl. %0s dagligt hver %2d. dag</translation>
    </message>
    <message>
        <source>From %0s to %1s daily every %2d day(s)</source>
        <translation>Fra %0s til %1s dagligt hver %2d. dag</translation>
    </message>
    <message>
        <source>At %0s every %2d week(s) on (%3s)</source>
        <translation>Kl. %0s hver %2d. uge om (%3s)</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d week(s) on (%3s)</source>
        <translation>Fra %0s til %1s hver %2d. uge om (%3s)</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d hour(s) on (%3s)</source>
        <translation>Fra %0s til %1s hver %2d. time om (%3s)</translation>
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
        <translation>Gentagelse</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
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
        <translation>Gentagende</translation>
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
        <translation>Ugentlig</translation>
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
        <translation>Gentag hver </translation>
    </message>
    <message>
        <source>minute(s) on:</source>
        <translation>minut(ter) på:</translation>
    </message>
    <message>
        <source>hour(s) on:</source>
        <translation>time(r) på:</translation>
    </message>
    <message>
        <source>week(s) on:</source>
        <translation>uge(r) på:</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Hver</translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation>dag(e).</translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation>Hver hverdag</translation>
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
        <translation>Gentagelsesperiode</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Fra:</translation>
    </message>
    <message>
        <source>No end date</source>
        <translation>Ingen slutdato</translation>
    </message>
    <message>
        <source>End after:</source>
        <translation>Slut efter:</translation>
    </message>
    <message>
        <source>occurences</source>
        <translation>gentagelser</translation>
    </message>
    <message>
        <source>End by:</source>
        <translation>Slut den:</translation>
    </message>
    <message>
        <source>No enddate means that pattern is created for %s years</source>
        <translation>Ingen slutdato betyder, at mønsteret oprettes for %s år</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Gem/L&amp;uk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Ware price must be a real number</source>
        <translation>Varepris skal være et tal</translation>
    </message>
    <message>
        <source>Number for sale must be a real number</source>
        <translation>Antal til salg skal være et tal</translation>
    </message>
    <message>
        <source>End time before start time is not allowed</source>
        <translation>Sluttid før starttid er ikke tilladt</translation>
    </message>
    <message>
        <source>Please select at least one rule</source>
        <translation>Vælg mindst én regel</translation>
    </message>
    <message>
        <source>Recurring per %s not allowed</source>
        <translation>Gentagelse pr. %s er ikke tilladt</translation>
    </message>
    <message>
        <source>At least one day should be selected</source>
        <translation>Mindst én dag skal vælges</translation>
    </message>
    <message>
        <source>Some month have less days than %f days. In these months the pattern occur on the last day in the month</source>
        <translation>Nogle måneder har færre dage end %f dage. I disse måneder falder mønsteret på månedens sidste dag</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementAvailability</name>
    <message>
        <source>There are not enough available %s wares, available: %d between %s and %s</source>
        <translation>Der er ikke nok ledige %s varer, ledige: %d mellem %s og %s</translation>
    </message>
    <message>
        <source>There are %d %s available between %s and %s</source>
        <translation>Der er %d %s ledige mellem %s og %s</translation>
    </message>
    <message>
        <source>There would be %d %s available when arr.line pieces is incl in calculation between %s and %s</source>
        <translation>Der ville være %d %s ledige, når linjens antal medregnes, mellem %s og %s</translation>
    </message>
    <message>
        <source>The stock of %1 is exceeded between %2 and %3</source>
        <translation>Lagerbeholdningen af %1 er overskredet mellem %2 og %3</translation>
    </message>
    <message>
        <source>The maximum number of bookings of %1 is exceeded between %2 and %3</source>
        <translation>Det maksimale antal bookinger af %1 er overskredet mellem %2 og %3</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementWarePlan</name>
    <message>
        <source>Ware link group</source>
        <translation>Varelinkgruppe</translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenPreviewForm</name>
    <message>
        <source>Kitchen order</source>
        <translation>Køkkenbestilling</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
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
        <translation>Tilføj navn side 1</translation>
    </message>
    <message>
        <source>Add Name page 2</source>
        <translation>Tilføj navn side 2</translation>
    </message>
    <message>
        <source>Add Name page 3</source>
        <translation>Tilføj navn side 3</translation>
    </message>
    <message>
        <source>Enlarge the page</source>
        <translation>Forstør siden</translation>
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
        <translation>TOrdreBookValue.SetActive. Fejl ved læsning af ordrebogen!</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameOrdreBook</name>
    <message>
        <source>Order book</source>
        <translation>Ordrebog</translation>
    </message>
    <message>
        <source>Group by this column</source>
        <translation>Gruppér efter denne kolonne</translation>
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
        <translation>Uge</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Ugenummer</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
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
        <translation>Oms. værelser</translation>
    </message>
    <message>
        <source>No. Rooms</source>
        <translation>Antal værelser</translation>
    </message>
    <message>
        <source>Pax Rooms</source>
        <translation>Pax værelser</translation>
    </message>
    <message>
        <source>Stay Rooms</source>
        <translation>Ophold værelser</translation>
    </message>
    <message>
        <source>CXL Rooms</source>
        <translation>Annull. værelser</translation>
    </message>
    <message>
        <source>Nosh. Rooms</source>
        <translation>No-show værelser</translation>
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
        <translation>Ophold dagsm.</translation>
    </message>
    <message>
        <source>TurnOv. Halls</source>
        <translation>Oms. sale</translation>
    </message>
    <message>
        <source>No. Halls</source>
        <translation>Antal sale</translation>
    </message>
    <message>
        <source>Pax Halls</source>
        <translation>Pax sale</translation>
    </message>
    <message>
        <source>TurnOv. Rest.</source>
        <translation>Oms. rest.</translation>
    </message>
    <message>
        <source>TurnOv. Other</source>
        <translation>Oms. andet</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektion</translation>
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
        <translation>Værelser</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Gebyrer</translation>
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
        <translation>Manuelle værelser</translation>
    </message>
    <message>
        <source>Manual Halls</source>
        <translation>Manuelle sale</translation>
    </message>
    <message>
        <source>NotDefined</source>
        <translation>Ikke defineret</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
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
        <translation> (Deaktiveret)</translation>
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
        <translation>Bonuspoint</translation>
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
        <translation>Detaljevisning</translation>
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
        <translation>Gns.</translation>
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
        <translation>Ophold</translation>
    </message>
    <message>
        <source>Cxl</source>
        <translation>Annull.</translation>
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
        <translation>Point</translation>
    </message>
    <message>
        <source>Turnover(rooms)</source>
        <translation>Omsætning (værelser)</translation>
    </message>
    <message>
        <source>Turnover AVG(rooms)</source>
        <translation>Gns. omsætning (værelser)</translation>
    </message>
    <message>
        <source>Number of nights(rooms)</source>
        <translation>Antal nætter (værelser)</translation>
    </message>
    <message>
        <source>Number of pax(rooms)</source>
        <translation>Antal pax (værelser)</translation>
    </message>
    <message>
        <source>Number of stays(rooms)</source>
        <translation>Antal ophold (værelser)</translation>
    </message>
    <message>
        <source>Number of CXL(rooms)</source>
        <translation>Antal annulleringer (værelser)</translation>
    </message>
    <message>
        <source>Number of no show(rooms)</source>
        <translation>Antal no-show (værelser)</translation>
    </message>
    <message>
        <source>Turnover(daymeetings)</source>
        <translation>Omsætning (dagsmøder)</translation>
    </message>
    <message>
        <source>Turnover AVG(daymeetings)</source>
        <translation>Gns. omsætning (dagsmøder)</translation>
    </message>
    <message>
        <source>Number of daymeetings and Pax</source>
        <translation>Antal dagsmøder og pax</translation>
    </message>
    <message>
        <source>Number of stays(daymeetings)</source>
        <translation>Antal ophold (dagsmøder)</translation>
    </message>
    <message>
        <source>Turnover(halls)</source>
        <translation>Omsætning (sale)</translation>
    </message>
    <message>
        <source>Number of halls</source>
        <translation>Antal sale</translation>
    </message>
    <message>
        <source>Number of pax(halls)</source>
        <translation>Antal pax (sale)</translation>
    </message>
    <message>
        <source>Turnover(restaurant)</source>
        <translation>Omsætning (restaurant)</translation>
    </message>
    <message>
        <source>Turnover(other)</source>
        <translation>Omsætning (andet)</translation>
    </message>
    <message>
        <source>Upd. Orderbook</source>
        <translation>Opd. ordrebog</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>From one month back (%1)</source>
        <translation>Fra en måned tilbage (%1)</translation>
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
        <translation>Du har valgt at deaktivere denne kunde<byte value="xd"/>
Vil du overføre den tilknyttede omsætning til en anden kunde?<byte value="xd"/>
<byte value="xd"/>
Bemærk at denne handling ikke kan fortrydes</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Månedsvisning</translation>
    </message>
    <message>
        <source>Total all segments</source>
        <translation>Total alle segmenter</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter Orderbook</source>
        <translation>Filtrer ordrebog</translation>
    </message>
    <message>
        <source>Orderbook Help</source>
        <translation>Hjælp til ordrebog</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Værelser</translation>
    </message>
    <message>
        <source>Daymeetings</source>
        <translation>Dagmøder</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Rest.</source>
        <translation>Rest.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Period contains only zero-values - values will not be specified.</source>
        <translation>Perioden indeholder kun nulværdier - værdierne vil ikke blive specificeret.</translation>
    </message>
</context>
<context>
    <name>TRemakeKeyGUI</name>
    <message>
        <source>Error when sending SMS: </source>
        <translation>Fejl ved afsendelse af SMS: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCategories</name>
    <message>
        <source>You have only read access to this part of Orvanta</source>
        <translation>Du har kun læseadgang til denne del af Orvanta</translation>
    </message>
    <message>
        <source>No items are marked</source>
        <translation>Ingen elementer er markeret</translation>
    </message>
    <message>
        <source>The dragged objects have various states</source>
        <translation>De trukne elementer har forskellige niveauer</translation>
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
        <translation>Markér alle</translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation>Fjern alle markeringer</translation>
    </message>
    <message>
        <source>Before changes</source>
        <translation>Før ændringer</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Create a new category</source>
        <translation>Opret en ny kategori</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Ny gruppe</translation>
    </message>
    <message>
        <source>Create a new category group</source>
        <translation>Opret en ny kategorigruppe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Modify existing category or category group</source>
        <translation>Ret eksisterende kategori eller kategorigruppe</translation>
    </message>
</context>
<context>
    <name>vendrix::TCopyProfileXX</name>
    <message>
        <source>There have not been selected some profile values.<byte value="xd"/>Select less one profile value.</source>
        <translation>Der er ikke valgt nogen profilværdier.<byte value="xd"/>Vælg mindst én profilværdi.</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied to %0:d link(s)<byte value="xd"/>
%1:d link(s) are in use by another application</source>
        <translation>Profilen er kopieret til %0:d link(s)<byte value="xd"/>
%1:d link(s) er i brug i et andet program</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied to all link(s)</source>
        <translation>Profilen er kopieret til alle links</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied</source>
        <translation>Profilen er kopieret</translation>
    </message>
    <message>
        <source>You cannot multi-profile these links<byte value="xd"/>
Not all of them are DownLinks</source>
        <translation>Du kan ikke kopiere profilen til alle disse links<byte value="xd"/>
Ikke alle er nedadgående links</translation>
    </message>
</context>
<context>
    <name>vendrix::TCopyProfileForm</name>
    <message>
        <source>Copy profile</source>
        <translation>Kopiér profil</translation>
    </message>
    <message>
        <source>Copy profile from</source>
        <translation>Kopiér profil fra</translation>
    </message>
    <message>
        <source>Copy profile from </source>
        <translation>Kopiér profil fra </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>append</source>
        <translation>tilføj</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>erstat</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Nextproducts and date next product</source>
        <translation>Næste produkter og dato for næste produkt</translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation>Kontingenter</translation>
    </message>
    <message>
        <source>Paymentterm, currency and creditmax</source>
        <translation>Betalingsbetingelse, valuta og kreditmaks</translation>
    </message>
    <message>
        <source>Discount rates and provision terms</source>
        <translation>Rabatsatser og provisionsbetingelser</translation>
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
        <translation>E-mail og hjemmeside</translation>
    </message>
    <message>
        <source>Company number</source>
        <translation>Firmanummer</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Bilag</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Ryd alle</translation>
    </message>
    <message>
        <source> Copy profile to </source>
        <translation> Kopiér profil til </translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Koncern</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Bureaukoncern</translation>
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
        <translation>Annuller</translation>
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
        <translation>Gæstetype</translation>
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
        <translation>Bordnummer eller stolnummer skal være større end 0</translation>
    </message>
    <message>
        <source>Please choose a hotel for the table </source>
        <translation>Vælg venligst et hotel til bordet </translation>
    </message>
    <message>
        <source>Only LUMIVERT Login can create/edit tables on other hotels than the currently logged on one </source>
        <translation>Kun LUMIVERT-login kan oprette/rette borde på andre hoteller end det, der er logget på </translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmTableChair</name>
    <message>
        <source> New Table / Chair</source>
        <translation> Nyt bord / stol</translation>
    </message>
    <message>
        <source>Table fields </source>
        <translation>Bordfelter </translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation>Hotel:</translation>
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
        <translation>Farve:</translation>
    </message>
    <message>
        <source>Pax:</source>
        <translation>Personer:</translation>
    </message>
    <message>
        <source>= required</source>
        <translation>= påkrævet</translation>
    </message>
    <message>
        <source>Link table to other tables</source>
        <translation>Knyt bordet til andre borde</translation>
    </message>
    <message>
        <source>&lt;Linked tables&gt;</source>
        <translation>&lt;Tilknyttede borde&gt;</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Gem/Luk</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Gem reservation og luk formularen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annullér</translation>
    </message>
    <message>
        <source>Cancel changes and close form</source>
        <translation>Annullér ændringer og luk formularen</translation>
    </message>
    <message>
        <source>Change table / chair</source>
        <translation>Ret bord / stol</translation>
    </message>
    <message>
        <source>New table / chair</source>
        <translation>Nyt bord / stol</translation>
    </message>
    <message>
        <source>O&amp;pen tables/Chairs</source>
        <translation>Å&amp;bne borde/stole</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCopyTables</name>
    <message>
        <source>Copy tables to other day</source>
        <translation>Kopiér borde til anden dag</translation>
    </message>
    <message>
        <source>Copy tables to period</source>
        <translation>Kopiér borde til periode</translation>
    </message>
    <message>
        <source> Choose dates </source>
        <translation> Vælg datoer </translation>
    </message>
    <message>
        <source>Keep existing tables on target day:</source>
        <translation>Behold eksisterende borde på måldagen:</translation>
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
        <translation> (kun hvis ovenstående ikke er valgt)</translation>
    </message>
    <message>
        <source>Note: If a table on target day does not exist on source day, allocated bookings to it will be deallocated</source>
        <translation>Bemærk: Hvis et bord på måldagen ikke findes på kildedagen, fjernes bookinger på det fra bordet</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Gem/Luk</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annullér</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchCriteriaCardRead</name>
    <message>
        <source>Key not assigned to any reservation</source>
        <translation>Nøglen er ikke tildelt nogen reservation</translation>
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
        <translation>Udløbet</translation>
    </message>
    <message>
        <source>All products</source>
        <translation>Alle produkter</translation>
    </message>
    <message>
        <source>Product Kind:</source>
        <translation>Produktart:</translation>
    </message>
    <message>
        <source>Include products:</source>
        <translation>Medtag produkter:</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktnavn</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Overnatning</translation>
    </message>
    <message>
        <source>Day product</source>
        <translation>Dagsprodukt</translation>
    </message>
    <message>
        <source>Pension Type</source>
        <translation>Pensionstype</translation>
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
        <translation>Medtag produkter</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Genberegn</translation>
    </message>
    <message>
        <source>Onl. Priority</source>
        <translation>Onl. prioritet</translation>
    </message>
    <message>
        <source>Edit priority (sorting) of products in online availability searches</source>
        <translation>Rediger prioritet (sortering) af produkter i online tilgængelighedssøgninger</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>Find %1</translation>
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
        <translation>Vil du genberegne priserne for alle fremtidige ankommende reservationer?<byte value="xd"/><byte value="xd"/>Du bør lukke alle aktive Orvanta-programmer, før du vælger Ja!</translation>
    </message>
    <message>
        <source>Recalculating prices...</source>
        <translation>Genberegner priser...</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultProduct</name>
    <message>
        <source>Search Result - %s</source>
        <translation>Søgeresultat - %s</translation>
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
        <translation>Arrangementslinjerne for reservation %1 blev ikke dannet på ny: %2</translation>
    </message>
    <message>
        <source>The arrangement lines of reservation %1 were not made anew: %2 at %3 is making them anew.</source>
        <translation>Arrangementslinjerne for reservation %1 blev ikke dannet på ny: %2 ved %3 danner dem på ny.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmOpenTC</name>
    <message>
        <source>Open tables/Chairs</source>
        <translation>Åbne borde/stole</translation>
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
        <translation>&amp;Annuller</translation>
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
        <translation>Bruger</translation>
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
        <translation>Hotel</translation>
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
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Værelser</translation>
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
        <translation>Log nr.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Zoom current page</source>
        <translation>Zoom aktuel side</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Make new followup</source>
        <translation>Opret ny opfølgning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Removes followup</source>
        <translation>Fjerner opfølgning</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Udført</translation>
    </message>
    <message>
        <source>Complete selected followup</source>
        <translation>Udfør valgte opfølgning</translation>
    </message>
    <message>
        <source>ToDo list</source>
        <translation>Huskeliste</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservationer</translation>
    </message>
    <message>
        <source>Customer log</source>
        <translation>Kundelog</translation>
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
        <translation>Vandrerhjems-id</translation>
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
        <translation>By</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Landline</source>
        <translation>Fastnet</translation>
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
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::TRichEditViewForm</name>
    <message>
        <source>Viewer</source>
        <translation>Fremviser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>The file %1 was not found</source>
        <translation>Filen %1 blev ikke fundet</translation>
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
        <translation>%1 skal være en liste af hele tal, ikke &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TArrangementQuery</name>
    <message>
        <source>%1 must be a time of day (hh:mm), not &quot;%2&quot;.</source>
        <translation>%1 skal være et klokkeslæt (tt:mm), ikke &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The sum of %1 is too large: %2.</source>
        <translation>Summen af %1 er for stor: %2.</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWCorporateLookup</name>
    <message>
        <source>Zavu Vizidiv Corporate lookup</source>
        <translation>Zavu Vizidiv firmaopslag</translation>
    </message>
    <message>
        <source>Corporate ID:</source>
        <translation>Firma-id:</translation>
    </message>
    <message>
        <source>Corporate name:</source>
        <translation>Firmanavn:</translation>
    </message>
    <message>
        <source>Either corporate ID of corporate name must be filled out.</source>
        <translation>Enten firma-id eller firmanavn skal udfyldes.</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Fejl: %1 %2</translation>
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
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Do you want to attach the found member to the guest or replace the guest with the found member?</source>
        <translation>Vil du knytte det fundne medlem til gæsten eller erstatte gæsten med det fundne medlem?</translation>
    </message>
    <message>
        <source>Press 'Yes' to attach.</source>
        <translation>Tryk 'Ja' for at knytte.</translation>
    </message>
    <message>
        <source>Press 'No' to replace.</source>
        <translation>Tryk 'Nej' for at erstatte.</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRLookup</name>
    <message>
        <source>Zavu Vizidiv Reward lookup</source>
        <translation>Zavu Vizidiv Rewards-opslag</translation>
    </message>
    <message>
        <source>Lookup Option</source>
        <translation>Opslag efter</translation>
    </message>
    <message>
        <source>Rewards number</source>
        <translation>Rewards-nummer</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-mailadresse</translation>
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
        <translation>Efternavn</translation>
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
        <translation>Klubkode</translation>
    </message>
    <message>
        <source>Search type</source>
        <translation>Søgetype</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Præcis</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>Begynder med</translation>
    </message>
    <message>
        <source>= Required</source>
        <translation>= Skal udfyldes</translation>
    </message>
    <message>
        <source>Wrong format of Rewards number.</source>
        <translation>Forkert format af Rewards-nummer.</translation>
    </message>
    <message>
        <source>%1 not valid.</source>
        <translation>%1 er ikke gyldig.</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 skal udfyldes.</translation>
    </message>
    <message>
        <source>%1 must be at least 3 characters long</source>
        <translation>%1 skal være mindst 3 tegn lang</translation>
    </message>
    <message>
        <source>Lookup not yet finish. Do you want to wait for a response?</source>
        <translation>Opslaget er ikke færdigt endnu. Vil du vente på svar?</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Fejl: %1 %2</translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria.</source>
        <translation>Beklager, intet opfylder søgekriterierne.</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoyaltyListForm</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRLookupResult</name>
    <message>
        <source>Search result - Zavu Vizidiv Rewards</source>
        <translation>Søgeresultat - Zavu Vizidiv Rewards</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Rewards number</source>
        <translation>Rewards-nummer</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Corporate ID</source>
        <translation>Firma-id</translation>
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
        <translation>Efternavn</translation>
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
        <translation>E-mailadresse</translation>
    </message>
    <message>
        <source>Rate code</source>
        <translation>Priskode</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabat</translation>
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
        <translation>Zavu Vizidiv Rewards-indmeldelse</translation>
    </message>
    <message>
        <source>FDI:</source>
        <translation>Resepti.-id:</translation>
    </message>
    <message>
        <source>Name   </source>
        <translation>Navn   </translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Middle:</source>
        <translation>Mellemnavn:</translation>
    </message>
    <message>
        <source>Sur:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Tilføjelse:</translation>
    </message>
    <message>
        <source>Email   </source>
        <translation>E-mail   </translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Arbejde</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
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
        <translation>Tilbud pr. e-mail   </translation>
    </message>
    <message>
        <source>Mail offers   </source>
        <translation>Tilbud pr. brev   </translation>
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
        <translation>Tillad sms:</translation>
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
        <translation>Optjening   </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Point</translation>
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
        <translation>Andet   </translation>
    </message>
    <message>
        <source>Show Promotions</source>
        <translation>Vis kampagner</translation>
    </message>
    <message>
        <source>Show list of possible promotions</source>
        <translation>Vis listen over mulige kampagner</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Fødselsdato</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 skal udfyldes.</translation>
    </message>
    <message>
        <source>%1 %2 is required.</source>
        <translation>%1 %2 skal udfyldes.</translation>
    </message>
    <message>
        <source>Email address not valid.</source>
        <translation>E-mailadressen er ikke gyldig.</translation>
    </message>
    <message>
        <source>At least one address line is required.</source>
        <translation>Mindst én adresselinje skal udfyldes.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Wrong format of Miles partner account.</source>
        <translation>Forkert format af flymilepartnerens kontonummer.</translation>
    </message>
    <message>
        <source>Enrollment not yet finish. Do you want to wait for a response?</source>
        <translation>Indmeldelsen er ikke færdig endnu. Vil du vente på svar?</translation>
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
        <translation>Venter på loyalitetsprogrammet...</translation>
    </message>
    <message>
        <source>Enrollment successfull.
Membership ID: %1
Loyalty level: %2</source>
        <translation>Indmeldelsen lykkedes.
Medlemsnummer: %1
Loyalitetsniveau: %2</translation>
    </message>
    <message>
        <source>A BWR member whit this email address already exists</source>
        <translation>Der findes allerede et BWR-medlem med denne e-mailadresse</translation>
    </message>
    <message>
        <source>Do you wish to perform a lookup?</source>
        <translation>Vil du foretage et opslag?</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Fejl: %1 %2</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrSpecialOffer</name>
    <message>
        <source>BWR Promotions</source>
        <translation>BWR-kampagner</translation>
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
        <translation>Titel</translation>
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
        <translation>Slutdato</translation>
    </message>
    <message>
        <source>Register Date</source>
        <translation>Tilmeldingsdato</translation>
    </message>
</context>
<context>
    <name>TSMSTags</name>
    <message>
        <source>Reference number</source>
        <translation>Referencenummer</translation>
    </message>
    <message>
        <source>Alt. Res. No.</source>
        <translation>Alt. res.-nr.</translation>
    </message>
    <message>
        <source>Guest First Name</source>
        <translation>Gæstens fornavn</translation>
    </message>
    <message>
        <source>Guest Last Name</source>
        <translation>Gæstens efternavn</translation>
    </message>
    <message>
        <source>Guest email</source>
        <translation>Gæstens e-mail</translation>
    </message>
    <message>
        <source>Is smoker</source>
        <translation>Er ryger</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotelnavn</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Værelsesnummer</translation>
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
        <translation>Afrejsedato</translation>
    </message>
    <message>
        <source>Departure time</source>
        <translation>Afrejsetid</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Firmanavn</translation>
    </message>
    <message>
        <source>Agency name</source>
        <translation>Bureaunavn</translation>
    </message>
    <message>
        <source>Agent name</source>
        <translation>Agentnavn</translation>
    </message>
    <message>
        <source>Login first name</source>
        <translation>Brugerens fornavn</translation>
    </message>
    <message>
        <source>Login last name</source>
        <translation>Brugerens efternavn</translation>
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
        <translation>Børn1</translation>
    </message>
    <message>
        <source>Children2</source>
        <translation>Børn2</translation>
    </message>
    <message>
        <source>Total price</source>
        <translation>Samlet pris</translation>
    </message>
    <message>
        <source>Checkout link</source>
        <translation>Link til udtjekning</translation>
    </message>
    <message>
        <source>Last 4 phone digits</source>
        <translation>Telefonnummerets sidste 4 cifre</translation>
    </message>
    <message>
        <source>Key pin code</source>
        <translation>Nøglens pinkode</translation>
    </message>
    <message>
        <source>Checkin Not Paid link</source>
        <translation>Link til betaling ved indtjekning</translation>
    </message>
    <message>
        <source>Checkout Not Paid link</source>
        <translation>Link til betaling ved udtjekning</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Værelsesnavn</translation>
    </message>
    <message>
        <source>Room description</source>
        <translation>Værelsesbeskrivelse</translation>
    </message>
    <message>
        <source>Reservation code</source>
        <translation>Reservationskode</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Regning nr.</translation>
    </message>
    <message>
        <source>Ledger Not Paid Link.</source>
        <translation>Link til ubetalt faktura.</translation>
    </message>
    <message>
        <source>Hall arrival date</source>
        <translation>Salens ankomstdato</translation>
    </message>
    <message>
        <source>Hall departure date</source>
        <translation>Salens afrejsedato</translation>
    </message>
    <message>
        <source>Hall arrival time</source>
        <translation>Salens ankomsttid</translation>
    </message>
    <message>
        <source>Hall departure time</source>
        <translation>Salens afrejsetid</translation>
    </message>
    <message>
        <source>Company contact person</source>
        <translation>Firmaets kontaktperson</translation>
    </message>
    <message>
        <source>Hall total pax</source>
        <translation>Salens antal personer</translation>
    </message>
    <message>
        <source>Reg. Card Link</source>
        <translation>Link til registreringskort</translation>
    </message>
    <message>
        <source>Table arrival date</source>
        <translation>Bordets ankomstdato</translation>
    </message>
    <message>
        <source>Table departure date</source>
        <translation>Bordets afrejsedato</translation>
    </message>
    <message>
        <source>Table arrival time</source>
        <translation>Bordets ankomsttid</translation>
    </message>
    <message>
        <source>Table departure time</source>
        <translation>Bordets afrejsetid</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Produktbeskrivelse</translation>
    </message>
    <message>
        <source>&lt;Invalid tag&gt;</source>
        <translation>&lt;Ugyldigt tag&gt;</translation>
    </message>
</context>
<context>
    <name>TRtfTokenReader</name>
    <message>
        <source>The RTF groups do not balance at byte %1</source>
        <translation>RTF-grupperne går ikke op ved byte %1</translation>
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
        <translation>Et flettefelt er ikke lukket i samme tekstafsnit: %1</translation>
    </message>
    <message>
        <source>&lt;&lt;endscan&gt;&gt; has no &lt;&lt;scan&gt;&gt; in the same group</source>
        <translation>&lt;&lt;endscan&gt;&gt; har ingen &lt;&lt;scan&gt;&gt; i samme gruppe</translation>
    </message>
    <message>
        <source>&lt;&lt;scan %1&gt;&gt; is not closed by &lt;&lt;endscan&gt;&gt; in the same group</source>
        <translation>&lt;&lt;scan %1&gt;&gt; lukkes ikke af &lt;&lt;endscan&gt;&gt; i samme gruppe</translation>
    </message>
    <message>
        <source>The template names the unknown dataset %1</source>
        <translation>Skabelonen nævner det ukendte datasæt %1</translation>
    </message>
    <message>
        <source>The template names the unknown field %1.%2</source>
        <translation>Skabelonen nævner det ukendte felt %1.%2</translation>
    </message>
    <message>
        <source>The template names the unknown variable %1</source>
        <translation>Skabelonen nævner den ukendte variabel %1</translation>
    </message>
    <message>
        <source>The template calls the unknown function %1</source>
        <translation>Skabelonen kalder den ukendte funktion %1</translation>
    </message>
    <message>
        <source>%1 takes %2 to %3 arguments, the template gives %4</source>
        <translation>%1 tager %2 til %3 argumenter, skabelonen giver %4</translation>
    </message>
</context>
<context>
    <name>TLetterBase</name>
    <message>
        <source>Template doesn&apos;t fit Orvanta data</source>
        <translation>Skabelonen passer ikke til Orvanta-data</translation>
    </message>
</context>
<context>
    <name>vendrix::TMailAddressCheck</name>
    <message>
        <source>No mail module is installed</source>
        <translation>Der er intet mailmodul installeret</translation>
    </message>
    <message>
        <source>The typed in mail address is not valid&#xd;
&#xd;
Please enter a valid mail address&#xd;
 - or remove mail address</source>
        <translation>Den indtastede mailadresse er ikke gyldig&#xd;
&#xd;
Indtast en gyldig mailadresse&#xd;
 - eller fjern mailadressen</translation>
    </message>
    <message>
        <source>The typed in mail address domain&#xd;
(text following @)&#xd;
is apparently not valid&#xd;
&#xd;
Continue anyway?</source>
        <translation>Domænet i den indtastede mailadresse&#xd;
(teksten efter @)&#xd;
er tilsyneladende ikke gyldigt&#xd;
&#xd;
Fortsæt alligevel?</translation>
    </message>
    <message>
        <source>The typed in mail address&#xd;
is already assigned to %1 %2&#xd;
&#xd;
Please enter another mail address&#xd;
 - or remove mail address</source>
        <translation>Den indtastede mailadresse&#xd;
er allerede tildelt %1 %2&#xd;
&#xd;
Indtast en anden mailadresse&#xd;
 - eller fjern mailadressen</translation>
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
        <translation>Orvanta e-mail-editor</translation>
    </message>
    <message>
        <source>&amp;Attach a file</source>
        <translation>&amp;Vedhæft en fil</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>Vedhæft en fil</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Mail from</source>
        <translation>Mail fra</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Modtagere</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Besked</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Vedhæftede filer</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaEmailerProgressForm</name>
    <message>
        <source>Sending email...</source>
        <translation>Sender e-mail...</translation>
    </message>
    <message>
        <source>Please wait for the transmission  to finish.</source>
        <translation>Vent venligst, til overførslen er færdig.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Forløb</translation>
    </message>
</context>
<context>
    <name>vendrix::TColumnCustomizeForm</name>
    <message>
        <source>Customize columns</source>
        <translation>Tilpas kolonner</translation>
    </message>
    <message>
        <source>Tick the columns to show:</source>
        <translation>Markér de kolonner, der skal vises:</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>Vis &amp;alle</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>TSMSService</name>
    <message>
        <source>Needs the gateway library ShortTextMessage in the folder of the program files. See www.eurobate.se.</source>
        <translation>Kræver gateway-biblioteket ShortTextMessage i mappen med programfilerne. Se www.eurobate.se.</translation>
    </message>
    <message>
        <source>Unable to load ShortTextMessage.dll</source>
        <translation>Kan ikke indlæse ShortTextMessage.dll</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.linkmobility.com.</source>
        <translation>Indbygget i systemet, kræver intet bibliotek. Se www.linkmobility.com.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.linkmobility.dk.</source>
        <translation>Indbygget i systemet, kræver intet bibliotek. Se www.linkmobility.dk.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. The ports 80, 8080 and 8081 can be used; 80 is preferred. See www.coolsms.dk.</source>
        <translation>Indbygget i systemet, kræver intet bibliotek. Portene 80, 8080 og 8081 kan bruges; 80 foretrækkes. Se www.coolsms.dk.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.smsteknik.se.</source>
        <translation>Indbygget i systemet, kræver intet bibliotek. Se www.smsteknik.se.</translation>
    </message>
    <message>
        <source>Dummy interface for internal use to test the SMS module without sending an actual SMS. No setup required for obvious reasons. No actual provider is involved.</source>
        <translation>Testgrænseflade til intern brug, som afprøver SMS-modulet uden at sende en rigtig SMS. Kræver ingen opsætning af indlysende grunde. Ingen rigtig udbyder er involveret.</translation>
    </message>
    <message>
        <source>Phone number is missing</source>
        <translation>Telefonnummer mangler</translation>
    </message>
    <message>
        <source>The receiver&apos;s number &quot;%1&quot; may hold only digits after an optional &quot;+&quot;</source>
        <translation>Modtagerens nummer &quot;%1&quot; må kun indeholde cifre efter et valgfrit &quot;+&quot;</translation>
    </message>
    <message>
        <source>The SMS gateway is refused: plain HTTP is not allowed for this hotel</source>
        <translation>SMS-gatewayen afvises: almindelig HTTP er ikke tilladt for dette hotel</translation>
    </message>
    <message>
        <source>The SMS gateway could not be reached: %1</source>
        <translation>SMS-gatewayen kunne ikke nås: %1</translation>
    </message>
    <message>
        <source>No SMS Service class found</source>
        <translation>Ingen SMS-tjenesteklasse fundet</translation>
    </message>
    <message>
        <source>SMS: Tel: (%1)%2. Msg: %3 Status: %4.</source>
        <translation>SMS: Tlf: (%1)%2. Besked: %3 Status: %4.</translation>
    </message>
    <message>
        <source>Error - Was not send</source>
        <translation>Fejl - Blev ikke sendt</translation>
    </message>
    <message>
        <source>OK - Was send</source>
        <translation>OK - Blev sendt</translation>
    </message>
    <message>
        <source>The SMS gateway gave no answer (%1): whether it sent the message is not known</source>
        <translation>SMS-gatewayen svarede ikke (%1): om den sendte beskeden, vides ikke</translation>
    </message>
    <message>
        <source>Not known - check at the gateway before sending again</source>
        <translation>Ukendt - tjek hos gatewayen, før der sendes igen</translation>
    </message>
</context>
<context>
    <name>vendrix::TOnlinePaymentModule</name>
    <message>
        <source>The payment gateway did not answer, and whether it moved the money is not known; check the payment at the gateway before trying again: %1</source>
        <translation>Betalingsgatewayen svarede ikke, og det vides ikke, om den flyttede pengene; kontrollér betalingen i gatewayen, før du prøver igen: %1</translation>
    </message>
    <message>
        <source>The payment gateway did not answer and shows nothing done: %1</source>
        <translation>Betalingsgatewayen svarede ikke og viser intet udført: %1</translation>
    </message>
    <message>
        <source>The payment gateway refunded %1 of %2</source>
        <translation>Betalingsgatewayen refunderede %1 af %2</translation>
    </message>
    <message>
        <source>Whether the payment gateway moved the money is not known; check the payment at the gateway before trying again: %1</source>
        <translation>Det vides ikke, om betalingsgatewayen flyttede pengene; kontrollér betalingen i gatewayen, før du prøver igen: %1</translation>
    </message>
    <message>
        <source>The payment gateway answered that it captured the payment, but its books show nothing was captured</source>
        <translation>Betalingsgatewayen svarede, at den indløste betalingen, men dens bøger viser, at intet blev indløst</translation>
    </message>
    <message>
        <source>The payment gateway answered that it refunded the payment, but its books show nothing was refunded</source>
        <translation>Betalingsgatewayen svarede, at den refunderede betalingen, men dens bøger viser, at intet blev refunderet</translation>
    </message>
</context>
<context>
    <name>TOTATypeMappingMX</name>
    <message>
        <source>Alias is required</source>
        <translation>Alias er påkrævet</translation>
    </message>
    <message>
        <source>Local code is required</source>
        <translation>Lokal kode er påkrævet</translation>
    </message>
    <message>
        <source>The channel code &quot;%1&quot; is mapped more than once</source>
        <translation>Kanalkoden &quot;%1&quot; er tilknyttet mere end én gang</translation>
    </message>
</context>
<context>
    <name>TSMSTemplateSendStateDialog</name>
    <message>
        <source>All of your SMS&apos;s has been sent.</source>
        <translation>Alle dine SMS&apos;er er sendt.</translation>
    </message>
    <message>
        <source>None of your SMS&apos;s has been sent.</source>
        <translation>Ingen af dine SMS&apos;er er sendt.</translation>
    </message>
    <message>
        <source>Some of your SMS&apos;s could no be sent.</source>
        <translation>Nogle af dine SMS&apos;er kunne ikke sendes.</translation>
    </message>
    <message>
        <source>Detail status cannot be shown.</source>
        <translation>Detaljeret status kan ikke vises.</translation>
    </message>
    <message>
        <source>There were no error&apos;s detected.</source>
        <translation>Der blev ikke fundet fejl.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s where tags were blank.</source>
        <translation>%1 SMS&apos;er havde tomme tags.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that couldn&apos;t be built.</source>
        <translation>%1 SMS&apos;er kunne ikke dannes.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that couldn&apos;t be sent.</source>
        <translation>%1 SMS&apos;er kunne ikke sendes.</translation>
    </message>
    <message>
        <source>Blank tag</source>
        <translation>Tomt tag</translation>
    </message>
    <message>
        <source>Parse error</source>
        <translation>Fortolkningsfejl</translation>
    </message>
    <message>
        <source>Send error</source>
        <translation>Afsendelsesfejl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that the gateway did not answer for: check at the gateway whether they were sent before sending them again.</source>
        <translation>%1 SMS&apos;er fik intet svar fra gatewayen: tjek hos gatewayen, om de blev sendt, før de sendes igen.</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Whether all of your SMS&apos;s were sent is not known: the gateway did not answer for some of them.</source>
        <translation>Det vides ikke, om alle dine SMS&apos;er er sendt: gatewayen svarede ikke for nogle af dem.</translation>
    </message>
</context>
<context>
    <name>TSMSTemplateDialog</name>
    <message>
        <source>You have no right to send text messages to a group of guests.</source>
        <translation>Du har ikke ret til at sende SMS&apos;er til en gruppe af gæster.</translation>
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
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Check-out</source>
        <translation>Check-ud</translation>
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
        <translation>&lt;Ugyldigt tag&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the standard SMS alphabet: the text is sent as Unicode.</source>
        <translation>&quot;%1&quot; er ikke i standard-SMS-alfabetet: teksten sendes som Unicode.</translation>
    </message>
    <message>
        <source>Template name is missing</source>
        <translation>Skabelonens navn mangler</translation>
    </message>
    <message>
        <source>A template contains non-standard SMS characters!<byte value="xd"/>
<byte value="xd"/>
This will likely increase the cost of sending a SMS.<byte value="xd"/>
<byte value="xd"/>
Do you wish to save the template anyway?</source>
        <translation>En skabelon indeholder tegn, der ikke er standard-SMS-tegn!&#xd;
&#xd;
Det vil sandsynligvis gøre det dyrere at sende en SMS.&#xd;
&#xd;
Vil du gemme skabelonen alligevel?</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1 SMS&apos;s?</source>
        <translation>Er du sikker på, at du vil sende %1 SMS&apos;er?</translation>
    </message>
</context>
<context>
    <name>vendrix::TSMSTemplateSendStateDialog</name>
    <message>
        <source>SMS Send state</source>
        <translation>SMS-afsendelsesstatus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation>&amp;Udskriv rapport</translation>
    </message>
    <message>
        <source>To see SMS Details,</source>
        <translation>For at se SMS-detaljer,</translation>
    </message>
    <message>
        <source>click here.</source>
        <translation>klik her.</translation>
    </message>
    <message>
        <source>To hide SMS details,</source>
        <translation>For at skjule SMS-detaljer,</translation>
    </message>
    <message>
        <source>Click here.</source>
        <translation>Klik her.</translation>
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
        <translation>Der er ikke opsat en nøglekoder på denne arbejdsstation</translation>
    </message>
    <message>
        <source>The key encoder has no entry %1</source>
        <translation>Nøglekoderen har intet indgangspunkt %1</translation>
    </message>
    <message>
        <source>This workstation has no key puncher</source>
        <translation>Denne arbejdsstation har ingen nøglekortskriver</translation>
    </message>
    <message>
        <source>Room %1 has no key puncher</source>
        <translation>Værelse %1 har ingen nøglekortskriver</translation>
    </message>
    <message>
        <source>The key encoder made no key for room %1</source>
        <translation>Nøglekoderen lavede ingen nøgle til værelse %1</translation>
    </message>
    <message>
        <source>You cannot create keys in a demo system! Change hotelsetting if you need to test.</source>
        <translation>Du kan ikke lave nøgler i et demosystem! Ret hotelopsætningen, hvis du skal teste.</translation>
    </message>
    <message>
        <source>Interface is called with an expire date which is before the execute date! (%1&lt;%2)</source>
        <translation>Grænsefladen kaldes med en udløbsdato, der ligger før udførelsesdatoen! (%1&lt;%2)</translation>
    </message>
    <message>
        <source>Room %1 is not on the %2 key system</source>
        <translation>Værelse %1 er ikke på nøglesystemet %2</translation>
    </message>
    <message>
        <source>Method 'MakeKeyWithRetMsg_Addon' doesn't exists in DLLKeycard.dll. Please update dll to latest version</source>
        <translation>Metoden 'MakeKeyWithRetMsg_Addon' findes ikke i DLLKeycard.dll. Opdater dll'en til den nyeste version</translation>
    </message>
    <message>
        <source>Error code: %1. Error message: %2</source>
        <translation>Fejlkode: %1. Fejlmeddelelse: %2</translation>
    </message>
    <message>
        <source>Interface errorcode: %1</source>
        <translation>Grænsefladens fejlkode: %1</translation>
    </message>
    <message>
        <source>No stay with a room for guest %1/%2</source>
        <translation>Intet ophold med værelse for gæst %1/%2</translation>
    </message>
    <message>
        <source>You can only send PayTV messages to rooms where reservation is inhouse!</source>
        <translation>Du kan kun sende PayTV-beskeder til værelser, hvor reservationen er indlogeret!</translation>
    </message>
    <message>
        <source>Problem with open/close. Interface returned false!</source>
        <translation>Problem med åbn/luk. Grænsefladen returnerede falsk!</translation>
    </message>
    <message>
        <source>Internet Access Error</source>
        <translation>Fejl ved internetadgang</translation>
    </message>
</context>
<context>
    <name>TKeySystemFX</name>
    <message>
        <source>Key card</source>
        <translation>Nøglekort</translation>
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
        <translation>Denne slags dokument kan ikke konverteres til PDF: %1</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Der er ingen printer installeret</translation>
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
        <translation>Dokumenter kan ikke sendes som mail: mailvejen %1 er ukendt</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetter</name>
    <message>
        <source>Template doesn&apos;t fit Orvanta data</source>
        <translation>Skabelonen passer ikke til Orvanta-data</translation>
    </message>
    <message>
        <source>Template doesn&apos;t fit reservation data</source>
        <translation>Skabelonen passer ikke til reservationsdata</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmRichEditLetters</name>
    <message>
        <source>Confirmation letter</source>
        <translation>Bekræftelsesbrev</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>No text to print</source>
        <translation>Ingen tekst at udskrive</translation>
    </message>
    <message>
        <source>The document has no file name</source>
        <translation>Dokumentet har intet filnavn</translation>
    </message>
    <message>
        <source>The letter could not be saved: %1<byte value="xd"/>
The window stays open so that the changes are not lost</source>
        <translation>Brevet kunne ikke gemmes: %1&#xd;
Vinduet forbliver åbent, så ændringerne ikke går tabt</translation>
    </message>
    <message>
        <source>The letter editor could not open the document</source>
        <translation>Brevredigeringen kunne ikke åbne dokumentet</translation>
    </message>
    <message>
        <source>The document could not be copied to the work folder</source>
        <translation>Dokumentet kunne ikke kopieres til arbejdsmappen</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterEditorForm</name>
    <message>
        <source>Confirmation letter</source>
        <translation>Bekræftelsesbrev</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Stavekontrol</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Lige margener</translation>
    </message>
    <message>
        <source>Inc Indent</source>
        <translation>Øg indrykning</translation>
    </message>
    <message>
        <source>Dec Indent</source>
        <translation>Formindsk indrykning</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Opret tabel</translation>
    </message>
    <message>
        <source>Table Toolbar</source>
        <translation>Tabelværktøjer</translation>
    </message>
    <message>
        <source>Show Paragraphs</source>
        <translation>Vis afsnitsmærker</translation>
    </message>
    <message>
        <source>Insert Graphic</source>
        <translation>Indsæt billede</translation>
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
        <translation>Indsæt række</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Indsæt kolonne</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Slet række</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Slet kolonne</translation>
    </message>
    <message>
        <source>SpellCheck not initialized in HotelSetup</source>
        <translation>Stavekontrol er ikke slået til i hotelopsætningen</translation>
    </message>
    <message>
        <source>SpellCheck Dictionaries not installed in HotelSetup: no dictionary for %1</source>
        <translation>Stavekontrollens ordbøger er ikke installeret: ingen ordbog for %1</translation>
    </message>
    <message>
        <source>Zooming %1%</source>
        <translation>Zoom %1%</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG Image File (*.jpg *.jpeg);;GIF files (*.gif);;Bitmaps (*.bmp);;PNG files (*.png);;ICO files (*.ico);;TIFF files (*.tiff)</source>
        <translation>Alle (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG-billeder (*.jpg *.jpeg);;GIF-filer (*.gif);;Bitmaps (*.bmp);;PNG-filer (*.png);;ICO-filer (*.ico);;TIFF-filer (*.tiff)</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Billedet kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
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
        <translation>Tekstfarve</translation>
    </message>
    <message>
        <source>Highlight color</source>
        <translation>Fremhævningsfarve</translation>
    </message>
    <message>
        <source>Paragraph color</source>
        <translation>Afsnitsfarve</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Sort</translation>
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
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrøn</translation>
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
        <translation>Hvid</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterExternalEditor</name>
    <message>
        <source>The document could not be copied to the work folder</source>
        <translation>Dokumentet kunne ikke kopieres til arbejdsmappen</translation>
    </message>
    <message>
        <source>No program of this desktop opens the document: %1</source>
        <translation>Intet program på dette skrivebord åbner dokumentet: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterBase</name>
    <message>
        <source>The Zavu Vizidiv Welcome Letter template does not exist<byte value="xd"/>
<byte value="xd"/>
Please contact Lumivert within office hours</source>
        <translation>Skabelonen til Zavu Vizidiv-velkomstbrevet findes ikke&#xd;
&#xd;
Kontakt Lumivert inden for kontortid</translation>
    </message>
    <message>
        <source>Error copying Zavu Vizidiv Welcome Letter template into working folder</source>
        <translation>Fejl ved kopiering af skabelonen til Zavu Vizidiv-velkomstbrevet til arbejdsmappen</translation>
    </message>
    <message>
        <source>No GDPR mail body template found in this database<byte value="xd"/>
<byte value="xd"/>
Please contact Lumivert within office hours</source>
        <translation>Der findes ingen skabelon til GDPR-mailtekst i denne database&#xd;
&#xd;
Kontakt Lumivert inden for kontortid</translation>
    </message>
    <message>
        <source>Generel error initializing template %1</source>
        <translation>Generel fejl ved klargøring af skabelonen %1</translation>
    </message>
    <message>
        <source>A file directory with confirmation templates does not exist</source>
        <translation>Der findes ingen filmappe med bekræftelsesskabeloner</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
Zavu Vizidiv data for this Customer is not stored in Orvanta</source>
        <translation>Zavu Vizidiv-velkomstbrevet kunne ikke dannes&#xd;
Zavu Vizidiv-data for denne kunde er ikke gemt i Orvanta</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
Zavu Vizidiv data for this Reservation is not stored in Orvanta</source>
        <translation>Zavu Vizidiv-velkomstbrevet kunne ikke dannes&#xd;
Zavu Vizidiv-data for denne reservation er ikke gemt i Orvanta</translation>
    </message>
</context>
<context>
    <name>vendrix::TMailBodyMerge</name>
    <message>
        <source>no mail body</source>
        <translation>ingen mailtekst</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSelectFrm</name>
    <message>
        <source>Select Digital Report</source>
        <translation>Vælg digital rapport</translation>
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
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSetupFTPFrm</name>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Remote Directory</source>
        <translation>Fjernmappe</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Passiv tilstand</translation>
    </message>
    <message>
        <source>SSL/SSH Mode</source>
        <translation>SSL/SSH-tilstand</translation>
    </message>
    <message>
        <source>TLS Mode</source>
        <translation>TLS-tilstand</translation>
    </message>
    <message>
        <source>Report Automation</source>
        <translation>Rapportautomatik</translation>
    </message>
    <message>
        <source>FTP Setup</source>
        <translation>FTP-opsætning</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 skal udfyldes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Vært</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Invalid port given. The port has to be a value from 1 to 65535.</source>
        <translation>Ugyldig port. Porten skal være en værdi fra 1 til 65535.</translation>
    </message>
    <message>
        <source>The FTP server %1 is set up without encryption</source>
        <translation>FTP-serveren %1 er sat op uden kryptering</translation>
    </message>
    <message>
        <source>The login and the reports travel unencrypted.</source>
        <translation>Login og rapporter sendes ukrypteret.</translation>
    </message>
    <message>
        <source>Report automation sends nothing to it while unencrypted FTP is not allowed.</source>
        <translation>Rapportautomatikken sender intet dertil, så længe ukrypteret FTP ikke er tilladt.</translation>
    </message>
    <message>
        <source>The FTP server %1 is set up without encryption: its login and the reports would travel unencrypted.
Save it without SSL/SSH or TLS?</source>
        <translation>FTP-serveren %1 er sat op uden kryptering: login og rapporter ville blive sendt ukrypteret.
Gem den uden SSL/SSH eller TLS?</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSetupFrm</name>
    <message>
        <source>Digital Reports Setup</source>
        <translation>Opsætning af digitale rapporter</translation>
    </message>
    <message>
        <source>Based on report</source>
        <translation>Baseret på rapport</translation>
    </message>
    <message>
        <source>Send confirmation mail to this mail adress when report is generated</source>
        <translation>Send bekræftelsesmail til denne mailadresse, når rapporten er dannet</translation>
    </message>
    <message>
        <source>Backup file location</source>
        <translation>Placering af backupfil</translation>
    </message>
    <message>
        <source>Create/edit FTP settings for report automation</source>
        <translation>Opret/ret FTP-indstillinger til rapportautomatik</translation>
    </message>
    <message>
        <source>Delete ftp settings for report automation</source>
        <translation>Slet FTP-indstillinger til rapportautomatik</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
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
        <translation>Opsæt tidsplan for dannelse af rapport</translation>
    </message>
    <message>
        <source>Create/edit schedule for report automation</source>
        <translation>Opret/ret tidsplan til rapportautomatik</translation>
    </message>
    <message>
        <source>Delete schedule for report automation</source>
        <translation>Slet tidsplan til rapportautomatik</translation>
    </message>
    <message>
        <source>Date type</source>
        <translation>Datotype</translation>
    </message>
    <message>
        <source>Days back</source>
        <translation>Dage tilbage</translation>
    </message>
    <message>
        <source>Days forward</source>
        <translation>Dage frem</translation>
    </message>
    <message>
        <source>Date type (Create/Modify/Cancel)</source>
        <translation>Datotype (oprettet/ændret/annulleret)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Arbejdsliste</translation>
    </message>
    <message>
        <source>Show on worklist overview</source>
        <translation>Vis i arbejdslisteoversigten</translation>
    </message>
    <message>
        <source>Allow overwrite of existing file</source>
        <translation>Tillad overskrivning af eksisterende fil</translation>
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
        <translation>Gem/L&amp;uk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Select a Directory for File Location</source>
        <translation>Vælg en mappe til filplacering</translation>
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
        <translation>%1 skal udfyldes.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Confirmation main adress</source>
        <translation>Mailadresse til bekræftelse</translation>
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
        <translation>Printernavn</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Mailadresse</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappenavn</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>FTP-indstilling</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Bruger-id</translation>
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
        <translation>Marketing</translation>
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
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Digital Report Setup - [%1]</source>
        <translation>Opsætning af digital rapport - [%1]</translation>
    </message>
    <message>
        <source>Please enter a valid mail address<byte value="xd"/>
 - or remove mail address</source>
        <translation>Indtast en gyldig mailadresse<byte value="xd"/>
 - eller fjern mailadressen</translation>
    </message>
    <message>
        <source>Not possible to use File type Text when Export type is Print</source>
        <translation>Filtypen Tekst kan ikke bruges, når eksporttypen er Udskriv</translation>
    </message>
    <message>
        <source>No hotels selected</source>
        <translation>Ingen hoteller valgt</translation>
    </message>
    <message>
        <source>No access for user %1 to report: %2.</source>
        <translation>Bruger %1 har ikke adgang til rapporten: %2.</translation>
    </message>
    <message>
        <source>No access for user %1 to hotel: %2</source>
        <translation>Bruger %1 har ikke adgang til hotellet: %2</translation>
    </message>
    <message>
        <source>Not possible to use XML File type for selected Base on report</source>
        <translation>Filtypen XML kan ikke bruges til den valgte rapport</translation>
    </message>
    <message>
        <source>Not possible to use XLS Data File type for selected Base on report</source>
        <translation>Filtypen XLS-data kan ikke bruges til den valgte rapport</translation>
    </message>
    <message>
        <source>Not possible to print report for  XLS Data File type</source>
        <translation>Rapporten kan ikke udskrives med filtypen XLS-data</translation>
    </message>
    <message>
        <source>Schedule can not be deleted. It is used for %1.</source>
        <translation>Tidsplanen kan ikke slettes. Den bruges til %1.</translation>
    </message>
    <message>
        <source>FTP setting can not be deleted. It is used for %1.</source>
        <translation>FTP-indstillingen kan ikke slettes. Den bruges til %1.</translation>
    </message>
</context>
<context>
    <name>TMailMX</name>
    <message>
        <source>Could not send GDPR mail based on reservation /, the external exception was:</source>
        <translation>Kunne ikke sende GDPR-mail ud fra reservation /, den eksterne fejl var:</translation>
    </message>
    <message>
        <source>Error calling TCustomerFX.GetCustomerNumberFromHotelNumber. Is there a connection to the database at all?</source>
        <translation>Fejl ved kald af TCustomerFX.GetCustomerNumberFromHotelNumber. Er der overhovedet forbindelse til databasen?</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is anonymized</source>
        <translation>Kunne ikke sende GDPR-mail til kundenummer %1, som er anonymiseret</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is locked by another Orvanta user</source>
        <translation>Kunne ikke sende GDPR-mail til kundenummer %1, som er låst af en anden Orvanta-bruger</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is not a guest or a contact persons</source>
        <translation>Kunne ikke sende GDPR-mail til kundenummer %1, som ikke er gæst eller kontaktperson</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who does not have a mail address in Orvanta</source>
        <translation>Kunne ikke sende GDPR-mail til kundenummer %1, som ikke har en mailadresse i Orvanta</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1 due to Orvanta problems on language definitions or hotel settings</source>
        <translation>Kunne ikke sende GDPR-mail til kundenummer %1 på grund af problemer i Orvanta med sprogopsætning eller hotelindstillinger</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, could not create external Guid</source>
        <translation>Kunne ikke sende GDPR-mail til kundenummer %1, kunne ikke danne ekstern Guid</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, unspecified mail error</source>
        <translation>Kunne ikke sende GDPR-mail til kundenummer %1, uspecificeret mailfejl</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, the external exception was:</source>
        <translation>Kunne ikke sende GDPR-mail til kundenummer %1, den eksterne fejl var:</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2 due to Orvanta problems on language definitions or hotel settings</source>
        <translation>Kunne ikke sende GDPR-mail ud fra reservation %1/%2 på grund af problemer i Orvanta med sprogopsætning eller hotelindstillinger</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2, could not create external Guid</source>
        <translation>Kunne ikke sende GDPR-mail ud fra reservation %1/%2, kunne ikke danne ekstern Guid</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2 unspecified mail error</source>
        <translation>Kunne ikke sende GDPR-mail ud fra reservation %1/%2, uspecificeret mailfejl</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2, the external exception was:</source>
        <translation>Kunne ikke sende GDPR-mail ud fra reservation %1/%2, den eksterne fejl var:</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerOTADialog</name>
    <message>
        <source>OTA Requestor</source>
        <translation>OTA-anmoder</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test forbindelse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Orvanta setings</source>
        <translation>Orvanta-indstillinger</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Update real time</source>
        <translation>Opdater i realtid</translation>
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
        <translation>Fælles</translation>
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
        <translation>Værelsestype</translation>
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
        <translation>Tillad overbooking</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Prioriteret</translation>
    </message>
    <message>
        <source>This field can only be changed by the development department.</source>
        <translation>Dette felt kan kun ændres af udviklingsafdelingen.</translation>
    </message>
    <message>
        <source>Hotel code</source>
        <translation>Hotelkode</translation>
    </message>
    <message>
        <source>Requestor</source>
        <translation>Anmoder</translation>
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
        <translation>OTA-funktionalitet</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Provision</translation>
    </message>
    <message>
        <source>Availability type</source>
        <translation>Tilgængelighedstype</translation>
    </message>
    <message>
        <source>OTA Settings</source>
        <translation>OTA-indstillinger</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Hotelnavn</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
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
        <translation>HTNG-hoved</translation>
    </message>
    <message>
        <source>Target name space</source>
        <translation>Målnavnerum</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Att.</translation>
    </message>
    <message>
        <source>Default prod. room / day</source>
        <translation>Standardprod. værelse / dag</translation>
    </message>
    <message>
        <source>Default %1</source>
        <translation>Standard %1</translation>
    </message>
    <message>
        <source>Default roomtype</source>
        <translation>Standardværelsestype</translation>
    </message>
    <message>
        <source>Room type differential</source>
        <translation>Værelsestypedifferentiale</translation>
    </message>
    <message>
        <source>Default Extra</source>
        <translation>Standardekstra</translation>
    </message>
    <message>
        <source>Days to send</source>
        <translation>Dage at sende</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Number of adult prices</source>
        <translation>Antal voksenpriser</translation>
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
        <translation>Priselement pr. person</translation>
    </message>
    <message>
        <source>Child rate relative to Adult price</source>
        <translation>Børnepris i forhold til voksenpris</translation>
    </message>
    <message>
        <source>Adult and Child element Synchronous</source>
        <translation>Voksen- og børneelement synkrone</translation>
    </message>
    <message>
        <source>Adult price to send</source>
        <translation>Voksenpris at sende</translation>
    </message>
    <message>
        <source>Rate amount as Rate plan</source>
        <translation>Prisbeløb som prisplan</translation>
    </message>
    <message>
        <source>Include related rateplans</source>
        <translation>Medtag relaterede prisplaner</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Beholdning</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Allokeret</translation>
    </message>
    <message>
        <source>Overbooking</source>
        <translation>Overbooking</translation>
    </message>
    <message>
        <source>Centralized</source>
        <translation>Centraliseret</translation>
    </message>
    <message>
        <source>Inventory per type</source>
        <translation>Beholdning pr. type</translation>
    </message>
    <message>
        <source>Use SetSingleRate when avail rooms is less than</source>
        <translation>Brug SetSingleRate når ledige værelser er færre end</translation>
    </message>
    <message>
        <source>Send availability per room type</source>
        <translation>Send tilgængelighed pr. værelsestype</translation>
    </message>
    <message>
        <source>Always send HotelInvCountNotif</source>
        <translation>Send altid HotelInvCountNotif</translation>
    </message>
    <message>
        <source>Outbound send Overbooking allotment</source>
        <translation>Send overbooking-allotment udgående</translation>
    </message>
    <message>
        <source>Incl. Halls</source>
        <translation>Inkl. sale</translation>
    </message>
    <message>
        <source>Days before arrival</source>
        <translation>Dage før ankomst</translation>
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
        <translation>Tillad synkroniseringsbeskeder</translation>
    </message>
    <message>
        <source>ProfileModify (Newsletter+Cust. Sync)</source>
        <translation>ProfileModify (nyhedsbrev+kundesynk.)</translation>
    </message>
    <message>
        <source>ProfileCreate (Cust. Sync)</source>
        <translation>ProfileCreate (kundesynk.)</translation>
    </message>
    <message>
        <source>ProfileRead (Cust. search)</source>
        <translation>ProfileRead (kundesøgning)</translation>
    </message>
    <message>
        <source>PurchaseItem (Folio content)</source>
        <translation>PurchaseItem (folioindhold)</translation>
    </message>
    <message>
        <source>HotelStatsNotif (Revenue)</source>
        <translation>HotelStatsNotif (omsætning)</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservationer</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Priser</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Afsendelse</translation>
    </message>
    <message>
        <source>The service did not answer the ping</source>
        <translation>Tjenesten svarede ikke på ping</translation>
    </message>
    <message>
        <source>The connection is OK.
Host: %1
User name: %2
Hotel code: %3</source>
        <translation>Forbindelsen er i orden.
Vært: %1
Brugernavn: %2
Hotelkode: %3</translation>
    </message>
    <message>
        <source>The connection failed: %1
Host: %2
User name: %3
Hotel code: %4</source>
        <translation>Forbindelsen mislykkedes: %1
Vært: %2
Brugernavn: %3
Hotelkode: %4</translation>
    </message>
    <message>
        <source>Room Type Mapping</source>
        <translation>Værelsestype-tilknytning</translation>
    </message>
    <message>
        <source>Room Mapping</source>
        <translation>Værelsestilknytning</translation>
    </message>
    <message>
        <source>Product Mapping</source>
        <translation>Produkttilknytning</translation>
    </message>
    <message>
        <source>Country Mapping</source>
        <translation>Landetilknytning</translation>
    </message>
    <message>
        <source>Split Bill Mapping</source>
        <translation>Delregning-tilknytning</translation>
    </message>
    <message>
        <source>Segment Mapping</source>
        <translation>Segmenttilknytning</translation>
    </message>
    <message>
        <source>POS Mapping</source>
        <translation>Salgsstedstilknytning</translation>
    </message>
    <message>
        <source>Cancellation Code Mapping</source>
        <translation>Afbestillingskode-tilknytning</translation>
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
        <translation>Gæstetype</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkort</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Nyhedsbrev</translation>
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
        <translation>Opret</translation>
    </message>
    <message>
        <source>ReBook</source>
        <translation>Ombook</translation>
    </message>
    <message>
        <source>Reinstate</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>NoShow</source>
        <translation>Udeblevet</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ændr</translation>
    </message>
    <message>
        <source>CheckIn</source>
        <translation>Indtjekning</translation>
    </message>
    <message>
        <source>CheckOut</source>
        <translation>Udtjekning</translation>
    </message>
    <message>
        <source>CheckOut Folio</source>
        <translation>Udtjekning af folio</translation>
    </message>
    <message>
        <source>Pre Checkin</source>
        <translation>Forhåndsindtjekning</translation>
    </message>
    <message>
        <source>Modify inhouse</source>
        <translation>Ændr indlogeret</translation>
    </message>
    <message>
        <source>Out Room</source>
        <translation>Ud af værelse</translation>
    </message>
    <message>
        <source>HotelRateAmountNotif</source>
        <translation>HotelRateAmountNotif</translation>
    </message>
    <message>
        <source>Orvanta changes</source>
        <translation>Orvanta-ændringer</translation>
    </message>
    <message>
        <source>Rev. man. changes</source>
        <translation>Rev.-styringsændringer</translation>
    </message>
    <message>
        <source>HotelInvCountNotif</source>
        <translation>HotelInvCountNotif</translation>
    </message>
    <message>
        <source>Multiple rate levels</source>
        <translation>Flere prisniveauer</translation>
    </message>
    <message>
        <source>One rate level</source>
        <translation>Ét prisniveau</translation>
    </message>
    <message>
        <source>HotelAvailNotif</source>
        <translation>HotelAvailNotif</translation>
    </message>
    <message>
        <source>Summer house portal</source>
        <translation>Sommerhusportal</translation>
    </message>
    <message>
        <source>Accommodation</source>
        <translation>Indkvartering</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Tilgængelighed</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilitet</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Send data per day</source>
        <translation>Send data pr. dag</translation>
    </message>
    <message>
        <source>Orvanta Executer</source>
        <translation>Orvanta Executer</translation>
    </message>
    <message>
        <source>Send check out SMS</source>
        <translation>Send check ud-SMS</translation>
    </message>
    <message>
        <source>Inbound payment</source>
        <translation>Indgående betaling</translation>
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
        <translation>Pointforhold</translation>
    </message>
    <message>
        <source>No negative amount</source>
        <translation>Intet negativt beløb</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Ping of the direct service: %1</source>
        <translation>Ping af den direkte tjeneste: %1</translation>
    </message>
    <message>
        <source>Connection of the OTA library %1: %2</source>
        <translation>Forbindelse med OTA-biblioteket %1: %2</translation>
    </message>
    <message>
        <source>The channel service is reached over https only: %1</source>
        <translation>Kanaltjenesten kan kun nås over https: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TOTATypeMappingForm</name>
    <message>
        <source>Allow rate update</source>
        <translation>Tillad prisopdatering</translation>
    </message>
    <message>
        <source>AltResNoPostfix</source>
        <translation>Alt. res.nr.-endelse</translation>
    </message>
    <message>
        <source>Pre payment</source>
        <translation>Forudbetaling</translation>
    </message>
    <message>
        <source>Use Email</source>
        <translation>Brug e-mail</translation>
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
        <translation>Bureau</translation>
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
        <translation>Enhed</translation>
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
        <translation>Opholdslængde</translation>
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
        <translation>Afdelinger</translation>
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
        <translation>Efternavn</translation>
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
        <translation>Værelsesnummer</translation>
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
        <translation>Turistskat</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Forbrug</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Forsikring</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengøring</translation>
    </message>
    <message>
        <source>Calculate_Booking</source>
        <translation>Pr. booking</translation>
    </message>
    <message>
        <source>Calculate_Day</source>
        <translation>Pr. dag</translation>
    </message>
    <message>
        <source>Calculate_Week</source>
        <translation>Pr. uge</translation>
    </message>
    <message>
        <source>Calculate_Person</source>
        <translation>Pr. person</translation>
    </message>
    <message>
        <source>Calculate_Pet</source>
        <translation>Pr. dyr</translation>
    </message>
    <message>
        <source>Calculate_DayPerson</source>
        <translation>Pr. dag og person</translation>
    </message>
    <message>
        <source>Calculate_WeekPerson</source>
        <translation>Pr. uge og person</translation>
    </message>
    <message>
        <source>Calculate_DayPet</source>
        <translation>Pr. dag og dyr</translation>
    </message>
    <message>
        <source>Calculate_WeekPet</source>
        <translation>Pr. uge og dyr</translation>
    </message>
    <message>
        <source>Calculate_Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Selection_Unit</source>
        <translation>Valgt pr. enhed</translation>
    </message>
    <message>
        <source>Selection_Set</source>
        <translation>Valgt pr. sæt</translation>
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
        <translation>Målt pr. enhed</translation>
    </message>
    <message>
        <source>Measured_Hour</source>
        <translation>Målt pr. time</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Ejer</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Uoplyst</translation>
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
        <translation>Slot</translation>
    </message>
    <message>
        <source>Houseboat</source>
        <translation>Husbåd</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Lejlighed</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Gård</translation>
    </message>
    <message>
        <source>Add room type</source>
        <translation>Tilføj værelsestype</translation>
    </message>
    <message>
        <source>Remove room type</source>
        <translation>Fjern værelsestype</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Rækkefølge</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Værelsestype</translation>
    </message>
</context>
<context>
    <name>TOnlineImageFTP</name>
    <message>
        <source>Cannot connect to Image server</source>
        <translation>Kan ikke forbinde til billedserveren</translation>
    </message>
    <message>
        <source>No image path defined in HotelSetup</source>
        <translation>Der er ikke angivet nogen billedsti i hotelopsætningen</translation>
    </message>
    <message>
        <source>Change directory failed: </source>
        <translation>Skift af mappe mislykkedes: </translation>
    </message>
</context>
<context>
    <name>vendrix::TVeradineSystem</name>
    <message>
        <source>File '%1' was not found!

No charging will be done.</source>
        <translation>Filen '%1' blev ikke fundet!

Der bliver ikke opkrævet noget.</translation>
    </message>
    <message>
        <source>The reading &quot;%1&quot; of room %2 on line %3 cannot be read. No charging will be done.</source>
        <translation>Aflæsningen &quot;%1&quot; for værelse %2 på linje %3 kan ikke læses. Der bliver ikke opkrævet noget.</translation>
    </message>
    <message>
        <source>(Previous: %1. Current: %2. %3 enheder á %4)</source>
        <translation>(Forrige: %1. Nuværende: %2. %3 enheder á %4)</translation>
    </message>
</context>
<context>
    <name>vendrix::THeatSystem</name>
    <message>
        <source>The roomnumber could not be found!</source>
        <translation>Værelsesnummeret blev ikke fundet!</translation>
    </message>
    <message>
        <source>A roomnumber could not be located in shared dataset!</source>
        <translation>Et værelsesnummer blev ikke fundet i det fælles datasæt!</translation>
    </message>
    <message>
        <source>Heat ware is not specified!</source>
        <translation>Der er ikke angivet en varmevare!</translation>
    </message>
    <message>
        <source>File '%1' was not found!

No charging will be done.</source>
        <translation>Filen '%1' blev ikke fundet!

Der bliver ikke opkrævet noget.</translation>
    </message>
    <message>
        <source>A roomnumber was not specified!</source>
        <translation>Der er ikke angivet et værelsesnummer!</translation>
    </message>
    <message>
        <source>Heat consumption could not be charged!</source>
        <translation>Varmeforbruget kunne ikke opkræves!</translation>
    </message>
</context>
<context>
    <name>vendrix::TFlexControlMX</name>
    <message>
        <source>Failed to find consumption DLL.</source>
        <translation>Forbrugsbiblioteket blev ikke fundet.</translation>
    </message>
    <message>
        <source>Failed to get consumption info from FlexControl.</source>
        <translation>Forbrugsoplysningerne kunne ikke hentes fra FlexControl.</translation>
    </message>
    <message>
        <source>No electricity ware defined for this department. Can not charge electricity.</source>
        <translation>Der er ikke defineret en elvare for denne afdeling. El kan ikke opkræves.</translation>
    </message>
    <message>
        <source>No water ware defined for this department. Can not charge water.</source>
        <translation>Der er ikke defineret en vandvare for denne afdeling. Vand kan ikke opkræves.</translation>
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
        <translation>SMS-skabeloner</translation>
    </message>
    <message>
        <source>Send a Text message to the multiple guests</source>
        <translation>Send en SMS til flere gæster</translation>
    </message>
    <message>
        <source>Please use one of the template(s) below or make your own. You can use the tags to refer to information stored in Orvanta.</source>
        <translation>Brug en af skabelonerne nedenfor, eller lav din egen. Du kan bruge tags til at henvise til oplysninger, der er gemt i Orvanta.</translation>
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
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Key system</source>
        <translation>Nøglesystem</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Skabeloner</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Flettekoder</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>View only active</source>
        <translation>Vis kun aktive</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Indsæt</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Gem/luk</translation>
    </message>
    <message>
        <source>Save any changes to the templates and close this dialog.</source>
        <translation>Gem ændringerne af skabelonerne, og luk dette vindue.</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Save any changes to the templates without exiting this dialog.</source>
        <translation>Gem ændringerne af skabelonerne uden at lukke dette vindue.</translation>
    </message>
    <message>
        <source>&amp;Send Text Message</source>
        <translation>&amp;Send SMS</translation>
    </message>
    <message>
        <source>Sends the choosen template text to the selected guest(s).</source>
        <translation>Sender den valgte skabelons tekst til de valgte gæster.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Discard any changes and close this dialog.</source>
        <translation>Kassér ændringerne, og luk dette vindue.</translation>
    </message>
    <message>
        <source>This is where you type the text to send to the guests.</source>
        <translation>Her skriver du teksten, der skal sendes til gæsterne.</translation>
    </message>
    <message>
        <source>Double click on a tag, use the Add button or drag&apos;n drop the tag to where you want it in the text.</source>
        <translation>Dobbeltklik på et tag, brug knappen Tilføj, eller træk tagget hen, hvor du vil have det i teksten.</translation>
    </message>
    <message>
        <source>&lt; &amp;Add</source>
        <translation>&lt; &amp;Tilføj</translation>
    </message>
    <message>
        <source>Add a tag to where the cursor is located.</source>
        <translation>Tilføj et tag, hvor markøren står.</translation>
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
        <translation>Kør</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vis udskrift</translation>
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
        <translation>Vælg datoer i kalenderen</translation>
    </message>
    <message>
        <source>Report name</source>
        <translation>Rapportnavn</translation>
    </message>
    <message>
        <source>Based on report</source>
        <translation>Baseret på rapport</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Bruger-id</translation>
    </message>
    <message>
        <source>Allow overwrite</source>
        <translation>Tillad overskrivning</translation>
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
        <translation>Er du sikker på, at du vil slette den digitale rapport?</translation>
    </message>
    <message>
        <source>Generating Digital reports ...</source>
        <translation>Danner digitale rapporter ...</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Rapport: %1</translation>
    </message>
    <message>
        <source>Report %1 manually generated</source>
        <translation>Rapport %1 dannet manuelt</translation>
    </message>
    <message>
        <source>Error generate the following Reports: %1</source>
        <translation>Fejl ved dannelse af følgende rapporter: %1</translation>
    </message>
    <message>
        <source>Report(s) sucessfully generated</source>
        <translation>Rapport(er) dannet</translation>
    </message>
    <message>
        <source>No Digital reports is selected.<byte value="xd"/>
Please select the reports you want to generate by mark in column Run</source>
        <translation>Ingen digitale rapporter er valgt.<byte value="xd"/>
Vælg de rapporter, du vil danne, ved at markere dem i kolonnen Kør</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Arbejdsliste</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormPowerMeter</name>
    <message>
        <source>Power meter charger</source>
        <translation>Elmåler-afregning</translation>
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
        <translation> Afrejse</translation>
    </message>
    <message>
        <source>Power status on departure</source>
        <translation>Strømstatus ved afrejse</translation>
    </message>
    <message>
        <source> Result </source>
        <translation> Resultat </translation>
    </message>
    <message>
        <source>Calculated result amount</source>
        <translation>Beregnet beløb</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Debitér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source> Room </source>
        <translation> Værelse </translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardMX</name>
    <message>
        <source>Append cards to reservations</source>
        <translation>Tilføj kort til reservationer</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected reservation below.</source>
        <translation>Træk et kort i læseren for at tilføje det til den valgte reservation herunder.</translation>
    </message>
    <message>
        <source>Locate cards on reservations</source>
        <translation>Find kort på reservationer</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to locate which reservation it belongs to.</source>
        <translation>Træk et kort i læseren for at finde den reservation, det tilhører.</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>Referencenummer</translation>
    </message>
    <message>
        <source>Guest number</source>
        <translation>Gæstenummer</translation>
    </message>
    <message>
        <source>Append cards to folios</source>
        <translation>Tilføj kort til folier</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected folio below.</source>
        <translation>Træk et kort i læseren for at tilføje det til den valgte folie herunder.</translation>
    </message>
    <message>
        <source>Locate cards on folios</source>
        <translation>Find kort på folier</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to locate which folio it belongs to.</source>
        <translation>Træk et kort i læseren for at finde den folie, det tilhører.</translation>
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
        <translation>Annuller</translation>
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
        <translation>Reservationer:</translation>
    </message>
    <message>
        <source>Locate card...</source>
        <translation>Find kort...</translation>
    </message>
    <message>
        <source>Delete card(s)...</source>
        <translation>Slet kort...</translation>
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
        <translation>Note</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Medarbejder</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Tilføj kort</translation>
    </message>
    <message>
        <source>Add reservation...</source>
        <translation>Tilføj reservation...</translation>
    </message>
    <message>
        <source>&amp;Append</source>
        <translation>&amp;Tilføj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Error reading card! Please try again.</source>
        <translation>Fejl ved læsning af kort! Prøv venligst igen.</translation>
    </message>
    <message>
        <source>Cannot append card.</source>
        <translation>Kortet kan ikke tilføjes.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Ukendt fejl.</translation>
    </message>
    <message>
        <source>Card in use.</source>
        <translation>Kortet er i brug.</translation>
    </message>
    <message>
        <source>Reuse of old cards not allowed.</source>
        <translation>Genbrug af gamle kort er ikke tilladt.</translation>
    </message>
    <message>
        <source>Unregistered card type!</source>
        <translation>Uregistreret korttype!</translation>
    </message>
    <message>
        <source>Card not found.</source>
        <translation>Kortet blev ikke fundet.</translation>
    </message>
    <message>
        <source>Card not loaded but found in the database. Reload and remove card?</source>
        <translation>Kortet er ikke indlæst, men findes i databasen. Indlæs igen og fjern kortet?</translation>
    </message>
    <message>
        <source>Unexpected error when trying to delete a card re-loaded from the database.</source>
        <translation>Uventet fejl ved sletning af et kort, der blev indlæst igen fra databasen.</translation>
    </message>
    <message>
        <source>Swipe the cards you want to delete. Press OK when your are done</source>
        <translation>Træk de kort, du vil slette. Tryk OK, når du er færdig</translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardLocateForm</name>
    <message>
        <source>Card locater</source>
        <translation>Kortsøgning</translation>
    </message>
    <message>
        <source>Locate cards</source>
        <translation>Find kort</translation>
    </message>
    <message>
        <source>Locate a card by swiping it in the reader.</source>
        <translation>Find et kort ved at trække det i læseren.</translation>
    </message>
    <message>
        <source>Belongs to</source>
        <translation>Tilhører</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tilføjet</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Card not found.</source>
        <translation>Kortet blev ikke fundet.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCardTypeSelect</name>
    <message>
        <source>Select Cardtype</source>
        <translation>Vælg korttype</translation>
    </message>
    <message>
        <source> Unknown Cardtype</source>
        <translation> Ukendt korttype</translation>
    </message>
    <message>
        <source>Multiple possible cards</source>
        <translation>Flere mulige kort</translation>
    </message>
    <message>
        <source>Please select a card type:</source>
        <translation>Vælg venligst en korttype:</translation>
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
        <translation>Udsted N-Tree-kort</translation>
    </message>
    <message>
        <source>Swipe Card/Bracelet to Issue</source>
        <translation>Træk kort/armbånd, der skal udstedes</translation>
    </message>
    <message>
        <source>Folio No:</source>
        <translation>Folienr.:</translation>
    </message>
    <message>
        <source>Ware:</source>
        <translation>Vare:</translation>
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
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmImageSelector</name>
    <message>
        <source>Image selector</source>
        <translation>Billedvælger</translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation>Hotel:</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Billedtype</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>Billed-URL</translation>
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
        <translation>Alle billeder</translation>
    </message>
    <message>
        <source>Selected images</source>
        <translation>Valgte billeder</translation>
    </message>
    <message>
        <source> (Max %1)</source>
        <translation> (Maks. %1)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Reload images</source>
        <translation>Genindlæs billeder</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Gem/Lu&amp;k</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>%1 or more images could not be read</source>
        <translation>%1 eller flere billeder kunne ikke læses</translation>
    </message>
    <message>
        <source>Error in loading images:</source>
        <translation>Fejl ved indlæsning af billeder:</translation>
    </message>
    <message>
        <source>Loading images from webserver...</source>
        <translation>Indlæser billeder fra webserveren...</translation>
    </message>
    <message>
        <source>Loading images</source>
        <translation>Indlæser billeder</translation>
    </message>
    <message>
        <source>Creating subfolders...</source>
        <translation>Opretter undermapper...</translation>
    </message>
    <message>
        <source>Moving images to new folder structure...</source>
        <translation>Flytter billeder til ny mappestruktur...</translation>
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
        <translation> Indstillinger </translation>
    </message>
    <message>
        <source>Multiple cards possible</source>
        <translation>Flere kort mulige</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Felt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Add missing types</source>
        <translation>Tilføj manglende typer</translation>
    </message>
    <message>
        <source> Card codes </source>
        <translation> Kortkoder </translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Dan nye</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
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
        <translation>Gæst</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Select the card type of the card</source>
        <translation>Vælg kortets korttype</translation>
    </message>
    <message>
        <source>Data is locked by another user! Please re-open data before adding a card.</source>
        <translation>Data er låst af en anden bruger! Åbn data igen, før der tilføjes et kort.</translation>
    </message>
    <message>
        <source>Error reading card! Please try again.</source>
        <translation>Fejl ved læsning af kort! Prøv igen.</translation>
    </message>
    <message>
        <source>New key codes will be generated. Press OK To continue.</source>
        <translation>Der dannes nye nøglekoder. Tryk OK for at fortsætte.</translation>
    </message>
    <message>
        <source>Close and re-open this form, to reload the new types!</source>
        <translation>Luk og åbn dette vindue igen for at indlæse de nye typer!</translation>
    </message>
    <message>
        <source>The cards are read only: %1 works on these reservations.</source>
        <translation>Kortene er skrivebeskyttede: %1 arbejder med disse reservationer.</translation>
    </message>
    <message>
        <source>Guests&apos; cards</source>
        <translation>Gæsternes kort</translation>
    </message>
    <message>
        <source>Card details</source>
        <translation>Kortoplysninger</translation>
    </message>
</context>
<context>
    <name>vendrix::TRogerKeyBatchFrm</name>
    <message>
        <source>Roger Key Card</source>
        <translation>Roger-nøglekort</translation>
    </message>
    <message>
        <source>Append cards</source>
        <translation>Tilføj kort</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected reservation.</source>
        <translation>Før et kort gennem læseren for at tilføje det til den valgte reservation.</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencenr.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Værelsesnummer</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Nøgler</translation>
    </message>
    <message>
        <source>Keys created</source>
        <translation>Nøgler lavet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Error assigning card</source>
        <translation>Fejl ved tildeling af kort</translation>
    </message>
    <message>
        <source>Card assingment completed.</source>
        <translation>Tildeling af kort er fuldført.</translation>
    </message>
</context>
<context>
    <name>vendrix::TRogerKeyFrm</name>
    <message>
        <source>Roger Key Card</source>
        <translation>Roger-nøglekort</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Key Card Code</source>
        <translation>Nøglekortkode</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencenr.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gæst</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Værelsesnummer</translation>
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
        <translation>&amp;Luk</translation>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ændr</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Card not assigned to any reservation</source>
        <translation>Kortet er ikke tildelt nogen reservation</translation>
    </message>
    <message>
        <source>No cards on reservation</source>
        <translation>Ingen kort på reservationen</translation>
    </message>
    <message>
        <source>The Key card does not belong to the reservation that you are checking out.<byte value="xd"/>
Are you sure that you want to delete the Key Card?</source>
        <translation>Nøglekortet hører ikke til den reservation, du tjekker ud.<byte value="xd"/>
Er du sikker på, at du vil slette nøglekortet?</translation>
    </message>
    <message>
        <source>Do you want to %1 all cards on reservation?</source>
        <translation>Vil du %1 alle kort på reservationen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to %1 all cards on reservation?</source>
        <translation>Er du sikker på, at du vil %1 alle kort på reservationen?</translation>
    </message>
    <message>
        <source>An error ocurred duing %1</source>
        <translation>Der opstod en fejl under %1</translation>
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
        <translation>Restriktion</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Set on the chosen days</source>
        <translation>Sæt på de valgte dage</translation>
    </message>
    <message>
        <source>Choose one or more days in the grid.</source>
        <translation>Vælg en eller flere dage i oversigten.</translation>
    </message>
    <message>
        <source>The channel offers no restriction.</source>
        <translation>Kanalen tilbyder ingen restriktion.</translation>
    </message>
    <message>
        <source>A soft close, a minimum stay and a maximum stay need a length of at least one night.</source>
        <translation>En blød lukning, et minimumsophold og et maksimumsophold kræver en længde på mindst én nat.</translation>
    </message>
    <message>
        <source>The restriction could not be set: %1</source>
        <translation>Restriktionen kunne ikke sættes: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TTicketML</name>
    <message>
        <source>Terminal not found (&apos;%1&apos;)</source>
        <translation>Terminal ikke fundet (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>Printer set up on Terminal not accessible on process Host (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;).
Install the printer on host.</source>
        <translation>Printeren, der er sat op på terminalen, kan ikke nås fra processens vært (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;).
Installér printeren på værten.</translation>
    </message>
    <message>
        <source>Print ticket require Template and Printer in Terminal setup are specified (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;)</source>
        <translation>Udskrivning af billetter kræver, at skabelon og printer er angivet i terminalopsætningen (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>Ticket &quot;%1&quot; of %2 is not printed: %3</source>
        <translation>Billetten &quot;%1&quot; den %2 er ikke udskrevet: %3</translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptMX</name>
    <message>
        <source>Folio %1 holds no line that is not on a bill already.</source>
        <translation>Folio %1 har ingen linje, der ikke allerede står på en regning.</translation>
    </message>
</context>
<context>
    <name>vendrix::TTicketForm</name>
    <message>
        <source>Ticket</source>
        <translation>Billet</translation>
    </message>
    <message>
        <source>Ticket Print Dialog</source>
        <translation>Udskrivning af billetter</translation>
    </message>
    <message>
        <source>Log - Arrangement</source>
        <translation>Logbog - arrangement</translation>
    </message>
    <message>
        <source>Log - Print Job</source>
        <translation>Logbog - udskrift</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Print Tickets</source>
        <translation>Udskriv billetter</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankomst</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Afrejse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemærkning</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Skabelon</translation>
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
        <translation>Bruger</translation>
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
        <translation>Hotellets organisationsnummer mangler.</translation>
    </message>
    <message>
        <source>The hotel&apos;s organisation number %1 is not valid.</source>
        <translation>Hotellets organisationsnummer %1 er ikke gyldigt.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN or organisation number is missing.</source>
        <translation>Kundens EAN- eller organisationsnummer mangler.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number %1 is not valid.</source>
        <translation>Kundens EAN-nummer %1 er ikke gyldigt.</translation>
    </message>
    <message>
        <source>The customer&apos;s organisation number %1 is not valid.</source>
        <translation>Kundens organisationsnummer %1 er ikke gyldigt.</translation>
    </message>
</context>
<context>
    <name>TCashBoxComponent</name>
    <message>
        <source>Not defined</source>
        <translation>Ikke angivet</translation>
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
        <translation>Overførsel</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Drikkepenge</translation>
    </message>
    <message>
        <source>Check-in deposit</source>
        <translation>Depositum ved indtjekning</translation>
    </message>
    <message>
        <source>Wanted deposit</source>
        <translation>Ønsket depositum</translation>
    </message>
    <message>
        <source>Received deposit</source>
        <translation>Modtaget depositum</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Udgifter</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Kreditor</translation>
    </message>
    <message>
        <source>Gift certificate redeemed</source>
        <translation>Gavekort indløst</translation>
    </message>
    <message>
        <source>Gift certificate cancelled</source>
        <translation>Gavekort annulleret</translation>
    </message>
    <message>
        <source>Gift certificate issued</source>
        <translation>Gavekort udstedt</translation>
    </message>
    <message>
        <source>Payment card</source>
        <translation>Betalingskort</translation>
    </message>
    <message>
        <source>Accounts receivable</source>
        <translation>Debitorer</translation>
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
        <translation>Filen blev gemt som<byte value="xd"/>%1<byte value="xd"/>Intet program på denne arbejdsstation kan vise den.</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateMX</name>
    <message>
        <source>The gift certificate cannot be sold: its ware has no gift certificate type.</source>
        <translation>Gavekortet kan ikke sælges: dets vare har ingen gavekorttype.</translation>
    </message>
    <message>
        <source>The gift certificate cannot be sold: the gift certificate number series is not set up.</source>
        <translation>Gavekortet kan ikke sælges: nummerserien for gavekort er ikke oprettet.</translation>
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
        <translation>Link</translation>
    </message>
    <message>
        <source>Text to show</source>
        <translation>Vist tekst</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Only web, FTP and mail addresses can be linked: %1</source>
        <translation>Kun web-, FTP- og mailadresser kan linkes: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterFindDialog</name>
    <message>
        <source>Find</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Erstat med</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Forskel på store og små bogstaver</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>Kun hele ord</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Søg efter</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Find næste</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Erstat alle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>%1 replacements were made.</source>
        <translation>Der blev foretaget %1 erstatninger.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>&quot;%1&quot; blev ikke fundet.</translation>
    </message>
</context>
</TS>
