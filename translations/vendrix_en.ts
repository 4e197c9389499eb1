<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TPrintWaitWindow</name>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the printer %1 (%2 s)...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomerKL</name>
    <message>
        <source>&lt;All&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bed &amp; Breakfast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer house/Cottage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimeKL</name>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid date<byte value="xd"/>
<byte value="xd"/>
Please enter a valid date or remove input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>short month name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Administer guest address procection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have insufficient rights to view protected addresses.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportAutomationTL</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xlsx Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before NightAudit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After NightAudit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price your room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnaway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Housekeeping - Rooms detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival rooms spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse rooms spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure rooms spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New / Changed / Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival halls spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse halls spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure halls spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure Early Payout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr. Waregrp/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr. Arr/time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr. Res/firm/time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr. Firm/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Housekeeping - Status-Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Housekeeping - Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRS Error log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRS No confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Housekeeping - Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reg. Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stat Pro - Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo - Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo - Namelist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo - Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo - Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo - Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo - Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo - Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo - Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo - All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic - Stat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupancy - Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sold rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orderbook Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orderbook Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival - Table spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse - Table spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr. Wareplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Review Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover per Time Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIS per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X/Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HQ Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xelo Bookings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DK Stat. auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIS Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orderbook Sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booking status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupancy percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenace log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loyalty Insight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware stat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CXL Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIS Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall/Arrangement overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaymentAuthorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;B Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnix ver. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA Insight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArrInhDep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall availability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep. hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival - Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last quater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next quater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 2 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 4 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 5 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 6 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 40 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 90 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 180 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 365 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 730 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 2 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 4 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 5 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 6 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 40 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 180 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 365 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 730 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 60 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 60 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 8 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 8 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 14 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TAboutBox</name>
    <message>
        <source>About Lumivert Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivert Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivert hotel systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This installation serves:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;A guest remembers the welcome
longer than the room.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the till of the suite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the people of Lumivert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for hotels, their guests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and everyone at the counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for working with us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;A guest remembers the welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than the room.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAccountKL</name>
    <message>
        <source>Notdefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PackDeb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanted deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forfait, Revenue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forfait, Rebooked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc. Receivable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBigWareWindow</name>
    <message>
        <source>Wares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Supported: Only RowCount supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Price: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBillReportItem</name>
    <message>
        <source>COPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Org. no. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT %1 % of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written as a file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail could not be sent. Try again using Reprint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template %1 not found on property %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template or relation to property for the output kind is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printers were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1 per 100 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment terminal did not print the bill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate Bill %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReceiptCX</name>
    <message>
        <source>None records found! (More info in filelog)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presented %1 number is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Press Cancel to end the loop or OK to continue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current cash Bill number %1, copy and reprint not allowed.
By Fiscal low only one copy is allowed to be printed once. Reprint is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Gift Token Number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No e-invoice can be written for the e-invoice country %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[No selected items]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped(%1): Invalid or no access rights to item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succes (%1): %2 done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped (%1): Unable to write %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FCU was not ready, now recovered, you can retry action right away.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FCU is not ready. Check the wired connections and restart the FCU. Retry.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FCU is not ready, please call support and report the problem.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FCU is not ready.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Change User or Restart Vendrix to reactivate Fiscal system)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes - Try to recover;
No - Deactivate the Fiscal System.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeInvoice</name>
    <message>
        <source>The attachment %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-invoice file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-invoice&apos;s total %1 does not match the bill&apos;s total %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEInvoice2DK</name>
    <message>
        <source>The hotel&apos;s CVR number must have 8 digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number %1 is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number is missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCalendarPanel</name>
    <message>
        <source>Toggle double calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back one year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back one month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward one month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward one year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Todo&apos;s today / Number of todo&apos;s until today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCashBoxMX</name>
    <message>
        <source>Needed System Cashbox not present. Please contact the system Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Cashbox have to be Active, Register Marking valid and on same property as receipt belongs to!
(Deleted=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4; CB.HotelId=%5; Receipt.HotelId=%6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal payment is not related to an Cashbox. Relation required!!! (CashPayment=%1).
Payment related to Login CashBox (Name=%2; Id=%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal payment cashbox registered to different property Organisation Numbers (Name=%1; id=%2; OrgNo=%3) than receipt property (Name=%4; id=%5; OrgNo=%6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal payment related Cashbox invalid. RegisterMarking required! (CashPaymentId=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4).
Invalid Cashbox replaced with Login CashBox (Name=%5; Id=%6)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCashDrawer</name>
    <message>
        <source>Cashbox ConnectString is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CashDrawerService ConnectString is empty!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCashDrawerService</name>
    <message>
        <source>TCashDrawerService.Execute: Timeout on command %1 &gt; %2 sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Socket: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Send failed, please retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Connection timeout (%1:%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TChangeProjectForm</name>
    <message>
        <source>Change project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCheckListBoxCL</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckedComboBox</name>
    <message>
        <source>Select &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no room for Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCreditCardMX</name>
    <message>
        <source>Attention! Credit Card Interface NOT running!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit card terminal not reachable. Connection on PC undefined, incorrect or not permited on network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Card Interface Running...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The binding of payments &apos;%1&apos; to an creditcard type is not defined.<byte value="xd"/><byte value="xd"/>The Credit Card Interface can not be used before the bindings are defined in Management module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips not related to this department.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Credit Card Interfaces auto deactivated (Cause: Dll files are missing)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Card Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card system reports that the transaction is no longer open. Has it been manually closed or cancelled?<byte value="xd"/><byte value="xd"/>DANGER! Pressing Yes will Close the transaction in Vendrix and<byte value="xd"/>        Cancel all not closed transactions on the reservation in credit card system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The terminal may have charged the card; check the terminal before you charge again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The terminal did not tell whether it charged the card of the last payment here.<byte value="xd"/><byte value="xd"/>Have you checked on the terminal that the card was not charged? Charge it now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCustomerMX</name>
    <message>
        <source>Could not remove link<byte value="xd"/>
Another user is working on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDbProcess</name>
    <message>
        <source>The folio is locked by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folio is read only. Transaction operations are not allowed before the lock is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(spid %1; hpid %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDbState</name>
    <message>
        <source>The database %1 lowers letters by its setting %2, otherwise than Vendrix compares text (it lowers &quot;%3&quot; to &quot;%4&quot;), so searches would miss rows. Create the database with LC_CTYPE &apos;C.UTF-8&apos; (vendrix --create-database does) and move the data into it with pg_dump and pg_restore.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TDepartmentListForm</name>
    <message>
        <source> Department list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDialog</name>
    <message>
        <source> was deleted with a total of %s rows affected. Time spent </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TDlgOpen</name>
    <message>
        <source>Open ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Chair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Room</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TErrorLogViewCX</name>
    <message>
        <source>Received yesterday: %1   Received today: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Last message: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching text found. Try to do your search from the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail to support needs a mail server with authentication and the support address in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the picture of the screen with the report? It may show guests&apos; data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no access to delete error reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the %1 selected error reports?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <source>The mail program could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail program ended with error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server did not take the mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange Web Services: not available on this platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error sending mail. The attachment %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both To and From address must be filled in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To address is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From address is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when sending e-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mails cannot be sent: the mail route %1 is not known</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOrvantaEmailerCL</name>
    <message>
        <source>Beginning transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolving host name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to Sever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection successfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnection successfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfering message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail server is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail has no recipient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server&apos;s login has no user name in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An attachment of the mail could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the mail server was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server offers no encrypted connection, so nothing was sent to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be made: its certificate is not trusted or it refused the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server refused the sender %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server refused the recipient %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server did not take the mail.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOnlineImageType</name>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Signature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMailCL</name>
    <message>
        <source>No picture store is configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture store&apos;s password is not stored enciphered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFcuDLL</name>
    <message>
        <source>The fiscal control unit cannot be used. Check that its library is available and that the unit is available on the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal control unit has not yet answered an earlier call. Contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receipt is not registered: the fiscal control unit is not active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal control unit did not answer within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFcuHostLibrary</name>
    <message>
        <source>The helper program of the fiscal control unit %1 cannot be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal control unit's library %1 could not be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal control unit's library did not answer within %1 seconds and was stopped; the registration is refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal control unit's library gave an answer that cannot be read; the registration is refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal control unit's library ended unexpectedly; the registration is refused.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFcuSharedLibrary</name>
    <message>
        <source>The fiscal unit library %1 is refused: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFolioItem</name>
    <message>
        <source>Folio: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFolioMX</name>
    <message>
        <source>(Limited access)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Read only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Recovered)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice (Folio : %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice (Folio: %1  Bill: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref : %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales (Folio : %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table: %1; %2; %3 (Tbl/Chair-Type/Name;Ref;Folio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gift certificate is sold as one piece a line.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFolioXX</name>
    <message>
        <source>Function have not performed. Unknown reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a companyform (CF).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hotel and Customer EAN Number must contain %s numeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hotel and Customer EAN Number must contain from %d to %d numeric characters. If Customer EAN invalid Org No is used, which is also empty now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Email is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer (Address) update not allowed by already written bill.<byte value="xd"/>Cancel bill to update address info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a lastname.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment on Customer.Address definition is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receipt containing credit card transactions can not be cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receipt can only be cancelled at the same day as printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related Invoice found. Action not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing &quot;Bank Creditor number&quot; (Hotelsetup/Basic/Name &amp; Address) needed for creation of &quot;ledger invoice identifikation (FI)&quot; number!<byte value="xd"/>Please contact your administrator within normal working hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action not possible while receipt write is ongoing. Proceed by: Wait to finish, Approve or Cancel receipt. Reopen Folio. Restart Vendrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debit card not allowed. Only credit posts possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to complete. Reason: there are still some charged open credit card transactions.<byte value="xd"/>Cancel or print of the bill on this reference needed before you can proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Card to Cancel!<byte value="xd"/>(No transactions or all transactions are closed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FCU not ready/attached. Fiscal payment require FCU to be available/present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal printer is locked by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal printer is locked on terminal &apos;%s&apos; by program &apos;%s&apos;.<byte value="xd"/><byte value="xd"/>(spid %s; hpid %s)<byte value="xd"/>The printer is not avialible at the moment, please try later again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Fiscal Printer document aborted. Maximum of 40 lines of ware transactions exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash Drawer is Open or Unavailable. Please close or connect Drawer and retry your last action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal printer allows one copy only and it is already registrated printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprint on receipts containing fiscal payments not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Transactions on closed folios not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action not allowed while folio is read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not allowed during separate bookeeping and folio instance hotel differs from login hotel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user is required to login to perform the action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen printer required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen printer handler is undefined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source folio/reservation belongs to hotel &apos;%s&apos;.<byte value="xd"/>The destination folio/reservation belongs to hotel &apos;%s&apos;.<byte value="xd"/>You are logged on hotel &apos;%s&apos;.<byte value="xd"/><byte value="xd"/>Please log on the folio/reservation hotel to perform the action.<byte value="xd"/>(Move between hotels is not allowed if bookkeeping per hotel is enabled)<byte value="xd"/>(Soft yellow background color indicate that the area is read only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Ledger or Voucher transactions to a non Customer related folio is not allowed.<byte value="xd"/>The operation is aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a dayroom. No charging has been done.<byte value="xd"/>Do you wish to do this now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment not granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause CreditCardFee ware in Fees Waregroup is missing the creditcard fee will not be posted.<byte value="xd"/>Please setup the Fees waregroup in management or remove the fee amount from creditcard to remove this warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment by credit card type not found. Credit card client auto deactivated by the system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debit credit card is restricted!<byte value="xd"/>(optional rule in HotelSetup)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Charge Credit Card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Checkout Card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit limit reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment denied by setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio balance is greater than used payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment not allowed caused by &quot;Force customer on Invoice option&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old ledger balance discovered. To proceed, remove ledger payments made before today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger payment required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment not allowed caused by &quot;Force Customer.DebtorAccount option&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action is not possible while charge payment is ongoing. Please wait on payment to finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit is not allowed on a %s reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A linked guest reservation could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item not found in reservation departure collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subreservations need to be checked out first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to checkout the reservation.<byte value="xd"/>Please remove the remaining table reservations (cancel table reservations if not needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction accounts on folio %d are not in balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot Checkout. All folios need to be in balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EInvoice totals not in balance. Possible cause: receipt layout. Contact your System Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folio is closed and contains unprinted transactions. The folio need to be settled.<byte value="xd"/>Do you wish to print the bill now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not perform the action because there are still unprinted transactions on the %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action cancelled because unprinted transactions are discovered.<byte value="xd"/>(Zero price transactions can by enabling a basic setting be ignored)<byte value="xd"/>(Invoice printed required on OutOfHouse, NoShow and Cancelled reservations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection consisting of items from several views or none, is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create transaction in database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create transaction. Validation not passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption not charged since %s. Proceed with checkout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recieved Deposit transaction changes require the reservation to be inhouse or outofhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention person is required by eInvoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Number (identifier) is required by eInvoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either Hotel.KID or Customer.Debitor No. are required by E-Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel Bank Account is required by E-Invoice. Flag A and B in SalesChannel/Hotel is used for the purpose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Global Gift Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment not accessible from current department. Login to an department with access rigts to (counter)post payment (setup in Managment.Ware.CD field).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action is not possible while listed required sideorders are ongoing (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to retrieve data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FCU is not ready/attached. Cash register deactivated, following Tax authorities requirements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Change User or Restart Vendrix to reactivate Fiscal system)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment not granted by loyalty founds<byte value="xd"/>(Folio=%d;Card=%s;Email=%s;AmountIn=%m;ACredit=%m)<byte value="xd"/>(RCode=%d;RText=%s)<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal printer job result is missing. The bill is considered not written(call failed: %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal file name information not availible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recieved deposit have to be reversed (refund not supported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s to ref. %s, %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s to room %d, %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folios not paid and billed: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal one-copy rule refuses it: a bill with a fiscal payment may be printed once more only as its one copy (Bill Copy), never reprinted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFolioFX</name>
    <message>
        <source>Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFolioKL</name>
    <message>
        <source>Hotel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner House No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cpr. No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor Acc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AltRes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioCX</name>
    <message>
        <source>Online payments are not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owner folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add bonuscard to the customer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your requested amount %g. Available amount for refund: %g. Total refunded amount: %g.<byte value="xd"/>%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured availible amount %f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture failed<byte value="xd"/>(%s - %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use global gift certificate system?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to reservation is restricted!<byte value="xd"/><byte value="xd"/>Either is reservation not yet saved or access is deliberately denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to reservation (Ref: %s) is restricted!<byte value="xd"/><byte value="xd"/>Either is reservation not yet saved or access is deliberately denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid reservation signature (Ref: %s)<byte value="xd"/><byte value="xd"/>No ressources (neither rooms, halls nor tables). Booking issue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta have encountered a lock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check whether another user has the folio open: the database did not answer. The folio is opened read only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please cofirm Refund?<byte value="xd"/>Yes - Do refund using online payment module and create counter post in Orvanta<byte value="xd"/>No - Delete selected payment transaction in Orvanta only<byte value="xd"/>Cancel - cancel both parts of action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searched receipt have been cancelled. Related folio found.<byte value="xd"/>For more information on subject, please search using the bill report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To open this folio type require project defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to retrieve data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-Tree interface message: %s (%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFolioCX.SellTicket N-Tree interface message:<byte value="xd"/>%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Card %s Response: %s (%d)<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-Tree interface Cancel Card incomplete list: <byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>The template &apos;%s&apos; for hotel &apos;%s&apos; not found.<byte value="xd"/><byte value="xd"/>%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template &apos;%s&apos; or printer &apos;%s&apos; for document &apos;%s&apos; setup not found.<byte value="xd"/><byte value="xd"/>Proceed by selecting printer or <byte value="xd"/><byte value="xd"/>%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>The windows printer &apos;%s&apos; for document &apos;%s&apos; is not available.<byte value="xd"/>Printer might be not installed correctly.<byte value="xd"/><byte value="xd"/>%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; direct printing is not setup in Orvanta. Proceed by selecting printer or <byte value="xd"/><byte value="xd"/>%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room not inhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Hall which blocks all tables is booked<byte value="xd"/>Are you sure you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Table and/or Chair is not created at %s on the hotel currently logged on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Table and/or Chair is not created at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please log on to check in the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To open table reservations use Invoice button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new table line can not be added to reservation because of the reservation status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new table line can not be added to reservation because the table<byte value="xd"/>is not on the same hotel as the chosen reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to transfer the selected amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are only allowed to transfer an amount of %f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped (%s): Restricted access for checkout of owner house items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped (%s): Restricted access for checkout of ordinary items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succes (%s): Checkout done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped (%s): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to checkout (%s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. No: %s. Please note that the Namelist is not created.<byte value="xd"/>
You have to create the namelist before precharge!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm the cancellation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to Cancel Bill. How do you wish to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes - Create Credit Nota with same payment mean. (Some payment means are not supported like Transfer, Deposit, GiftCertificate &amp; Fiscal payments)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No - Creates counter posts only. User able to modify content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel - Cancels the action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore - Cancel Today printed Bill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bill was not cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge is not possible. Select a room folio to charge the room expense.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough bonus points on customer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No bonus card registered on folio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware with barcode &apos;%s&apos; in department &apos;%s&apos; not found (Raw input barcode &apos;%s&apos;).<byte value="xd"/>Please update the ware supposed to have the barcode value on wares.advanced in management module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card terminal is installed here, so the card was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual card payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card terminal does not charge %1: the payment is bound to no card type, so the card was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual card payment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioClientHost</name>
    <message>
        <source>The folio window is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioXX</name>
    <message>
        <source>The bill could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped (%s): Unable to create payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped (%s): Folio not in balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped (%s): Unable to write new bill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill %1 is valid and paid, but it was not printed (%2). Print it again from the invoice list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation %s with type of %s is not setup for processing by digital service (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus card may not be registered conference bills.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to register bonus card on all folios for this reservation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more folios failed to register with bonus card system.<byte value="xd"/>Please register the bonus card manually on the folio(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Bonus card allready exist on this folio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus card is not assigned to customer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Bonus Points: %0:.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get bonus point balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove BonusCard when folio has status Out of house/Cancelled/NoShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm that you wish to remove the card from this folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to remove bonus card from all folios for this reservation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove bonus card!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have the Reservation open elsewhere and you are %s!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Reservation is locked by user &apos;%s&apos; who is %s!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Reservation is locked by another user (%d).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhandled error occured when trying to lock reservation! Try again in a few moments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Reservation and address information is read only and can not be changed on a locked reservation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Reception note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Folio note: (This may be shown on the bill)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reception note was changed elsewhere while it was shown. Your changes were not saved; open the folio again to see the new note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill %1 is valid and paid, but gift certificate %2 was not printed on printer %3 (%4). The certificate is issued and can be redeemed by its number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormChange</name>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormChildBase</name>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have limited access to this data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to save data before closing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormExchangeConverter</name>
    <message>
        <source>Exchange Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for Popup Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Down Arrow for dropdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> From </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settlement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oanda Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valutakurser DK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX Top Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by ISO code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate is zero for </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormGuiOptionsVendrix</name>
    <message>
        <source>Vendrix Gui Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ware &amp; Payment button height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Ware grid button width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is tablet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font options (from Staff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment &amp; ware btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Folio grid zoom percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table booking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio column order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show pending list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttonbars options are about visibility of the buttons in various bars in Vendrix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display options are about Ware and Payment buttons height (helps to hit the correct button) and likewise ware grid buttons width (show more text if needed)
Terminal only related options are regarding login options if the terminal is defined as tablet or not, wanted to show payment bar and use calendar or not
Last there are font options only related to the user for payment and ware bars and for all other buttons on bars in Vendrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio zoom percent size the content of the folio grid down/up. And then there is tablet friendly designed column order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables settings can decide to show or hide the pending list on tables plan, and show table list grouped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormLanguageSelect</name>
    <message>
        <source>Please select language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta is now available in more languages. Please select your preferred language in the box below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormLogin</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card read failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormMain</name>
    <message>
        <source>You have a different preferred language than the previous user. It is currently not possible to change this at runtime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please exit the module and login via the Selector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are sorry about this inconvenience!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot switch language! An unknown problem occured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printers available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact your System Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit this Orvanta module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no access to this part of Orvanta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading other module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Lumivert Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not logged in!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night audit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not installed on this workstation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No address: the setting %1 has none for the country code %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormMenu</name>
    <message>
        <source>Number series...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output rules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X/Z report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room types...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables overview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-do list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift certificate types...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill Batch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill per Customer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill journal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill sum...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Points...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts Receivable...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product online priority...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel restrictions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSearchBasic</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormPluSearch</name>
    <message>
        <source>WARES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU NUMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSelectWaregr</name>
    <message>
        <source>Select ware group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ware groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSpecStartTime</name>
    <message>
        <source>Create new reservation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Please enter a start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Start time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel changes and close form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormUserCashDesk</name>
    <message>
        <source>Register cash change in your cashbox?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several CashDesks found (Register by click in amount column). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No User related Fiscal printer CashDesk found. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose one by mouseclick or arrow keys and enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup of CashDesk relation in Staff needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormUserCashDesk</name>
    <message>
        <source>Cashbox Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cashbox Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register marking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormWareXP</name>
    <message>
        <source>Wares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameFormHelper</name>
    <message>
        <source>Form Helper Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPad</name>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPadContinue</name>
    <message>
        <source>Continue...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPadDyn</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFromPasswordWarning</name>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type your new password below,<byte value="xd"/>
and repeat it for security reasons.<byte value="xd"/>
<byte value="xd"/>
Please notice you must choose a <byte value="xd"/>
NEW password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at at least %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no password yet. Choose the password you will log in with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the new password in both fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password needs at least %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new password must differ from the current one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THeader</name>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.O.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points of Sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purposes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IADC passport no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SE no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SE no.s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN no.s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IATA no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IATA no.s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order Id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TIdentitySetupForm</name>
    <message>
        <source>The value %1 is not valid. Lowest possible is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value %1 is to long for PaymentIdentificationLine on Bills (is limited to 6 digits).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TIdentitySetupForm</name>
    <message>
        <source>Identity Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancellation numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift certificate numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash ids of the fiscal unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-bill numbers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLoginFrame</name>
    <message>
        <source>Invalid username or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hotel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Department:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;roject:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick User Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have access to this part of Orvanta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has expired, do you wish to change it now ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact your System Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred.<byte value="xd"/>
Please try again or contact Orvanta Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password will expire in %1 days, do you wish to change it now ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have access to this hotel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have access to this department.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no password yet: press OK and choose the first one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This login is locked after too many failed attempts.<byte value="xd"/>
Ask your supervisor to unlock it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupEditDialog</name>
    <message>
        <source>Edit item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupEditPeriodDialog</name>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupFrame</name>
    <message>
        <source>Manage items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear value?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupListDialog</name>
    <message>
        <source>Manage items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupListPeriodDialog</name>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Cash drawer is out of service. Activate Emergency mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical state reminder: Emergancy Mode On.<byte value="xd"/>Issue should be removed without unnecessary further delay.<byte value="xd"/>Leave Emergency mode?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TMainForm</name>
    <message>
        <source>Cashbox Login...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Charged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Switch user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hotel does not use the to-do list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card read failed. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Projectname: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       ProjectNumber: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to close all windows. Please remaining folios need to be closed separately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody is logged in. Do you want to end Vendrix?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find folio/bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deparature plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab-Rm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find table/chair reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreCharge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create payment...Wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout from database, amount could not be posted on folio. Try again?<byte value="xd"/>Yes: Retry to create payment<byte value="xd"/>No: payment not stored in database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to select a reson for the delete/reduction!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error for note on delete/reduction!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register cash change in your cashbox?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The petty cash could not be stored in the cash box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Price: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected ware does not belong to current department and cannot be posted upon department change. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Bill      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is default payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance with payment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: Cancel the checkout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EditCustomer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Power ware defined. Can not charge Power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkout (Batch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Output Rules Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit CityTax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete trans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EU required specifikation to the bill (On Invoices and reservations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early-Pay/Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envirmnt Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;olio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Wares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No:     Continue without payment = skip unbalanced folios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Hall and Room reservations can have more than one folio / up to 4 folios (1/addresstype)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prebill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Bill On Correction Only Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction accounts on folio %1 are not in balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the default payment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes:    Continue with payment (As next step, choose default or an payment from payment list at right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to be able to change reservation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes - Folio will be closed, and you are able to change reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No - Folio will remains open and you are only able to view reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix Main Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toplist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy in Balance?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due deposit Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanted deposit Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Dep Diff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yikes, it does not balance :-(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush This CC Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select CreditCard Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush All CC Terminals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card System - Reports and Receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card System - Receipt Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Logfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print CreditCard Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find autocharge deposit logfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a sale before scanning a ware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View not posted did not succeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transfer payment is set up: the lines cannot be moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X/Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover per Time Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover per month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teller report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse Debtors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions not posted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exec: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List folios with diff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sale is still open. Do you want to end Vendrix?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TMainStatusBar</name>
    <message>
        <source>The database server cannot be reached; the till goes on when it is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CashMR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB: CashBox-State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatePoolItemCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CashRM: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatePool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatePool list (CSV): %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TMasterPasswdDlg</name>
    <message>
        <source>Enter master password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TNightAuditTimerForm</name>
    <message>
        <source>Current reservationstatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night audit or Web Update has been started. You have #SEC# seconds to react or the program will be shut down automaticly and you will loose all unsaved data.<byte value="xd"/>
<byte value="xd"/>
Press the button and then save your work. When all your work has been saved, exit the program normally.<byte value="xd"/>
<byte value="xd"/>
This message will appear every #SEC# seconds until the program has been shut down manually or automaticly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Audit or Web Update Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOrvantaLog</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaLog</name>
    <message>
        <source>Orvanta Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaSplash</name>
    <message>
        <source>Current item :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOutputRuleBaseMX</name>
    <message>
        <source>Value is required in %1.%2 field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The terminal &quot;%1&quot; has no row in Terminals: no output rule applies to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOutputRuleClientForm</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Rule Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Output Rule Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave/OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Table: %2; Field: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created by program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TPeriodSelectionForm</name>
    <message>
        <source>Period selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TPersonnelSelectForm</name>
    <message>
        <source>Select Personnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TPrinterForm</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TProjectCodeLookupEditDialog</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TProjectCodeLookupListDialog</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProjectCodesFX</name>
    <message>
        <source>No project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TStartScreen</name>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of the video tips was copied to the clipboard:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <source>Orvanta Vendrix is not able to connect to database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta Vendrix module is disabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Audit or Webupdate is running<byte value="xd"/>
Please wait until completion and try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix already runs on this workstation. The running copy is brought to the front.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TString</name>
    <message>
        <source>(Empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Invalid characters in cardnumber!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Unknown Card Type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Length is too long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Length is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Bad checksum!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSystemCL</name>
    <message>
        <source>Contact your System Administrator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSystemConstants</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points of Sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yield filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations (Change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations (Cxl./Reb.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations (Copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations (Namelist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations (Check-In)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTDataSet</name>
    <message>
        <source>&lt;All&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTformBasePlan</name>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTopBar</name>
    <message>
        <source>Scroll buttons right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll buttons left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUIsetting</name>
    <message>
        <source>Load your settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTransPcsRules</name>
    <message>
        <source> Ware </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Payment </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Fee </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Provision </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Discount </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Transfer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Folio No : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ware was found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full amount transfer only allowed. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room not inhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card you swiped is expired or possibly does not belong to the hotel you are logged into. 

(Keycard No: %1; HotelName: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card is not registred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to transfer the selected amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are only allowed to transfer an amount of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room %1 has more than one guest in house. Who gets the amount?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TUIsettingForm</name>
    <message>
        <source>Load your settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TUnmaskCharsApprovalForm</name>
    <message>
        <source>Unmask characters approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your password to unlock masked characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is incorret.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TXpmsSMX</name>
    <message>
        <source>No guest of the external system has been looked up for this transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference or Room No needed by transfer to external system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error reported (ErrorCode = %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TZipCodeFX</name>
    <message>
        <source>No city found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTemplateFX</name>
    <message>
        <source>&lt;Template loaded to database&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentTL</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File-link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail Body</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAttachmentFX</name>
    <message>
        <source>The stored content of the document &quot;%1&quot; (number %2) is damaged and cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAttachmentMX</name>
    <message>
        <source>Could not delete confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database error. Could not detach document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateTL</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GiftCertificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TVendrix</name>
    <message>
        <source>Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TabRm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bowling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precharge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early payout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark wares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviroment fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit city tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EU Spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prebill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X/Z report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfTransPcs</name>
    <message>
        <source>Cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware search dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given %1  Due %2
Change %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2  (rate %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectHotel</name>
    <message>
        <source>Hotels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectWare</name>
    <message>
        <source>Select ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Ware</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmAttachments</name>
    <message>
        <source>Mail as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signatures can only be accessed from Marketing - with a read/write permission for signatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This kind of file is not opened from the list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content of this file is not yet generated<byte value="xd"/>
It's a batch file waiting for batch printing<byte value="xd"/>
Before batch printing you cannot access this file directly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked file attachments cannot be mailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system cannot find the file specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not revive the saved document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get file from desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes made in spreadsheet(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoConfirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this file as it appears?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open with WPTools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmBaseAttachments</name>
    <message>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file(s) to be attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attach File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detach File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attach file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detach file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get file from database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open with (read only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load document from database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file is currently in use<byte value="xd"/>
Please close the file or choose another filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to save the attachment to hard disk before deletion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach MailBody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmErrorLogView</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E Message view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recieved yesterday: -   Recieved today: -   Last message: -/-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free text search on all fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to find?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmReportError</name>
    <message>
        <source>Lumivert Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivert Orvanta has encountered a problem and needs to close. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please inform Lumivert Staff about the following :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information you were working on might be lost.  Lumivert Orvanta can try to recover your work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t &amp;Recover and close Lumivert Orvanta now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Try to Recover my work and return to Lumivert Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please be aware that the message will be logged for support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Details:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To close message details,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To view message details,</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBillAprovalForm</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make the choice first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptWCX</name>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presented %s number is %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm and Approve...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>Printer connection with printer &apos;%s&apos; could not be established. The windows printer &apos;%s&apos; is not available.<byte value="xd"/><byte value="xd"/>Contact your system administrator to install the printer correctly or change printer setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard not setup.<byte value="xd"/>Contact your system administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %s<byte value="xd"/>On Terminal: %s<byte value="xd"/>Contact your system administrator to check file exists and the permissions are correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not started: %s<byte value="xd"/>On Terminal: %s<byte value="xd"/>Contact your system administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No on-screen keyboard is installed on terminal %s.<byte value="xd"/>Install one of the packages %s.<byte value="xd"/>Contact your system administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not installed on terminal %s.<byte value="xd"/>Install the package %s, or let the setting name another on-screen keyboard.<byte value="xd"/>Contact your system administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not one this till knows (%s), nor the full path of a program.<byte value="xd"/>Contact your system administrator.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TAddressMailFX</name>
    <message>
        <source>Requested: %1&#xd;Found: %2&#xd;Source: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Mails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Mails</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TAddressTypeForm</name>
    <message>
        <source>Address Type Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer to ref. %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main reservation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOverrideDepositDialogForm</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orginal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Orginal)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioPreDlg</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Guest count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TDeleteTransactionNoteForm</name>
    <message>
        <source>Delete note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Delete note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reasons </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel and go back to Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceViewXX</name>
    <message>
        <source>'Out of house' status takes several minutes. Do you want to proceed ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected reservations with total of zero?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove House owner on folio: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not remove House owner when a invoice has been printed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameVeskLongstayInvoiceAutoSettings</name>
    <message>
        <source>Long stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When to send invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When to create invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare to Arrival date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days compare to arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billing/payment in Arrears (behind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-billing/Prepayment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceViewForm</name>
    <message>
        <source>Open invoices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inv. Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last/Arr. Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depart. (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOB/ID/Card No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Table reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upd. total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Inv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made new invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Total = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkout where total=0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove House owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Res Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out Of House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between Reservation and hall dates on hall reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner RoomNo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceCX</name>
    <message>
        <source>&amp;No cust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room/house does not belong to logged on property.

Please log on to the room property to perform the action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTransactionDecoratorCalcForm</name>
    <message>
        <source> Decorate Selected Transactions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No. bills now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Total bills to pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Move    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter to proceed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible on either Pieces or Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split no. now. On partial split specify Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduction on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Folio No : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: NOT APPLICABLE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioBaseForm</name>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe Card(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Folios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split/Reduction Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideorders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day product not charged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split is only possible once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TODO: Needs to be reimplemented on the new view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price: %0.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Access in department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware %d %s of Waregroup %d %s sideorders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioCommonForm</name>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch foliostatus between open and close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview eInvoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Transaction to other Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post missing Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post missing Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post missing Transaction Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Deposit diff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a master login may do this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not allowed to move transaction %1: Receipt does not belong to the chosen hotel (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READ ONLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to finalize card payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find credit card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validated fields are empty:<byte value="xd"/>%1.<byte value="xd"/>Those fields are required for invoice/ledger payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove all transactions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollback folio not succeded. Remaining transactions must manually be outposted before folio can be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Projectname: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       ProjectNumber: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gift Certificate has already been redeemed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift certificate has already been redeemed. Do you wish to reuse magnetic card to issue a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift certificate is cenceled. Do you wish to reuse magnetic card to issue a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix MovedDeleted for Online res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete bill copy audit log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix MovedDeleted for OnlineRes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Relation Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete receipt copy Audit log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folio&apos;s state could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folio is read only here; its state was not switched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will not be able to restore this action!<byte value="xd"/>Are you sure you want to delete everything on this folio?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was deleted: the folio&apos;s lines could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of the sale was removed: its folios %1 still hold lines. Remove or pay them on each folio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was removed: the card terminal did not cancel the folio&apos;s unused card payments. Check the terminal and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioAddressPanel</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customernumber:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lastname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firstname(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country / zipcode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pho/Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Att/Acc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attentionname/BuyersAccount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CF/OID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Form/Buyers Order ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paym/Cred:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paymenttype/Credit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paym met:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mdr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vou/Pro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voucher/Provision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay-/Out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt Layout / Device output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No city found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Range<byte value="xd"/>
Valid values hold between %1 and %2 ciphers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioCardTiles</name>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation is locked by another user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TMDIfolio</name>
    <message>
        <source>Day product not charged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READ ONLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe Card(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Annex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved From Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FCU was not ready, now recovered, you can retry action right away.<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a dayroom. No charging has been done.<byte value="xd"/>Do you wish to do this now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reservation is not at departure (System date: '%1' have to be equal Departure date: '%2').</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folio is closed and contains unprinted transactions. The folio need to be settled.<byte value="xd"/>Do you wish to print the bill now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption not charged since %1. Proceed with checkout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Service charge&apos; ware missing. Please set it up in the Fee waregroup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioLineDelegate</name>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmInvoiceNotPrinted</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some ledger/voucher at folio &lt;folio&gt; has not been printed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove today transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove &amp;Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all ledger and voucher transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DefaultButton is not visible. Please select another</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformBill</name>
    <message>
        <source>Bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt %1 cannot be saved: the %2 it names does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerCreateForm</name>
    <message>
        <source>New customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name / Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchForm</name>
    <message>
        <source>Customer search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name / Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New c&amp;ustomer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create the reservation without a customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR enroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daymeeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dayroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultInvoice</name>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res. no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice search result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaInvoiceOld</name>
    <message>
        <source>Invoice search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A last name, or &quot;first name, last name&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res. no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Inv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made new invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Calender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Calender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Calendar to chose period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose amounts to use in search criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Types, Min and/or Max to specify the amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Payments to search  for within the amount interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt.Res.Id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ownerhouse no:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cpr no:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zipcode/City:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Min/Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor no:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN no:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor Acc.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Criteria </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all entered search criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyCorp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice (Inv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation (Res)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival (Arr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure (Dep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction (Tr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio (F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Recent </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No columns for recent objects!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LastName/Arr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio/Bill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioActionRules</name>
    <message>
        <source> ware(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;mark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TResSelectStatusForm</name>
    <message>
        <source>Choose Reservationstatuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reservationstatuses </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEFiscalAudit_NO</name>
    <message>
        <source>No folder is set for the SAF-T file: set the export file location (hsExportFileLocation) first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SAF-T file was not made: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetUpRight</name>
    <message>
        <source>Hotel Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing right: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportLayouts</name>
    <message>
        <source>Invoice specification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice specification of Bill No </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price wTax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total VAT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waregroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax incl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash Reg Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Order No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProductPriceDate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRM / FCU Se No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Receipt content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Type List &amp; Abbreviations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open table count and total amount </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> totals......................................:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teller Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolong Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New expire date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old expire date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment type on res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment type on res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cust. no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page line count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc. balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total line count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse debtors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanted Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtotal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total......................................................:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account receivable report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account receivable deposits report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CVR nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dato:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rykker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktura dato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forfald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beløb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vi gør venligst opmærksom på, at ovennævnte beløb er forfalden til betaling. De bedes indbetale beløbet omgående.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash Register marking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT summary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line deletions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Void receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill cancellations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash Box:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Reg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash box openings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrations in practice mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening petty cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proforma receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Total Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Total Returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Total Netto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportBuilderComponent</name>
    <message>
        <source>Error creating Report. The selected file is probably already open!<byte value="xd"/>
Please try again with a new file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved as %1.<byte value="xd"/>
It is in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not able to email report. Directory does not exists or no access: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report cannot be saved as %1: files ending in &quot;.%2&quot; are not written.<byte value="xd"/>
Use a name ending in .pdf, .htm, .xlsx, .csv or .xml.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TrbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prior Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TDepartmentSetupForm</name>
    <message>
        <source>Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDepartmentXX</name>
    <message>
        <source>The department &quot;%1&quot; has no department character: all 35 are in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The department with the character &quot;%1&quot; has no name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSalesNote</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Sales note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Folio note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reception note is locked by another user and can only be viewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note changed, are you sure you wish to cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReportViewer</name>
    <message>
        <source>Generating report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportFormXX</name>
    <message>
        <source>Multible hotels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple hotels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All hotels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices corrected with the following VAT factor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct w. VAT Factor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spent: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0:s %1:s kl. %2:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up on this computer.<byte value="xd"/>
Save the report as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0:s %1:s at %2:s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TStandardReportModulForm_W10</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel format 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel format 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCashBoxReportForm</name>
    <message>
        <source>X daily report for %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z daily report for %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print serial number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report has already been printed by %s on %s&#xd;
Do you want to reprint the report?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CVR: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Org. no.: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCashBoxReportForm</name>
    <message>
        <source>Updating cash box grand totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may take several minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X/Z report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page per cash box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. del. Cash box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Deleted Cash box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TJournalReportFrm</name>
    <message>
        <source>Electronic journal report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cancelled wares/payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just Save to XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the SAF-T file in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TJournalReportFrm</name>
    <message>
        <source>Electronic journal on %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic journal on %0:s to %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Org.No: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MfcId: %s -- CtrlC: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %s could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRoomKL</name>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocation is locked on this reservation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRoomTypeKL</name>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summerhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReservationKL</name>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPGWTIOXN</source>
        <extracomment>One capital letter for each of the statuses Confirmed, Provisional, Guaranteed, Waitinglist, Tentative, Inhouse, Out of house, X-Cancelled and Noshow, in this order, each letter once: the letters the statuses are typed by where their names begin alike.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation status criteria: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRS Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRS Leg no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancellation no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Med.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutOfOrder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutForService</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved from another hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to another hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No service found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPR-NR. is wrong or not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty name returned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReservationFX</name>
    <message>
        <source>Invalid range (1-3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAllotmentKL</name>
    <message>
        <source>First and last date with availability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually typed in start and end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked as Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAvailabilityComponent</name>
    <message>
        <source>Sold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out-of-Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out-for-Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupied %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sold - Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupied % - Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sold - Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupied % - Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryGroupTL</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Instructor Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Student Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall Specification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware Specification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Instructor Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Instructor Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Instructor External Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Instructor External Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Instructor External Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Hotel Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online ProductType Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online RoomType Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount Membership</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLockedCustomersFX</name>
    <message>
        <source>Customer number %s is locked by Username %s (Yourself) on %s at %s<byte value="xd"/>
<byte value="xd"/>
Consequently this instance is readonly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s (Yourself) on %s at %s<byte value="xd"/>
<byte value="xd"/>
The entire operation is aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s on %s at %s<byte value="xd"/>
<byte value="xd"/>
Consequently this instance is readonly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s on %s at %s<byte value="xd"/>
<byte value="xd"/>
The entire operation is aborted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEANMX</name>
    <message>
        <source>Invalid Range<byte value="xd"/>
Valid values hold between %1 and %2 ciphers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to set Bill Device as E-invoice without specifying any EAN-number?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLocationFX</name>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bed &amp; Breakfast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer house/Cottage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectRoom</name>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key for room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter roomnumber with incremental search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE! It is possible to enter the roomnumber using the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not implemented yet!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRoomSelection</name>
    <message>
        <source>Select room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotel has no allocation profile of this kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting room via </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting room via Equal Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting room via Equal Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting room via Room number sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting room via Turnover</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TRoomTypeSelectForm</name>
    <message>
        <source>Select room type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. pax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChangeRateReason</name>
    <message>
        <source>CRS override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRS rate does not exists in PMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room type changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival or departure date changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of persons changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed by user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCategorySetup</name>
    <message>
        <source>You have only read access to this part of Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items are marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name may not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCategoryMaintenance</name>
    <message>
        <source>New category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New category group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New category collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify category group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify category collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategorySetup</name>
    <message>
        <source>Category Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Category groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected item(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactivate selected item(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategoryMaintenance</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max 20 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max 100 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategoryLinks</name>
    <message>
        <source>Group or collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before eventual removal: Mark items to be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose relations to be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRoomMX</name>
    <message>
        <source>The room has bookings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room is in an allocation profile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTSCommonChildForm</name>
    <message>
        <source>Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlement on open credit card transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover on %s to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions on %s to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlement on %s to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hr. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &quot;Payment&quot;, &quot;Turnover&quot; or both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waregroups (payment): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waregroups: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wares: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTSCommonChildForm</name>
    <message>
        <source>Vendrix - Settlement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix - Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix - Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware group - Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cancelled wares/payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer as ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original trans. only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table trans. only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only charged by card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show table totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show waregr + ware no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Delete note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Group Subtotals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show owner room info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner house type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For all days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use From/To hour for all days in period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted included</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TKunde</name>
    <message>
        <source>Region:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digicode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag A:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag C:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag D:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firstname(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M. name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelnumber:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force Anonymization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block GDPR mails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.O.S.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IATA no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CVR no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPR/Card no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WINDA Id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIBS Hotel ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer []</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save+&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no Access to this Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New reservations are made in Booking, which this program does not include. Choose a customer to open the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;greements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro&amp;ducts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;inks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact&amp;pers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;rderbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;otes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;tegories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Western</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longstay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok/&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salesman:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access, data is protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All, but not online discount products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show general and discount products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only online discount products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only products from marketing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use 1. allotment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No filter (Check only roomtype)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use filter (customer filter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Availability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment at checkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner can book online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExternalID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR CustomerID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Profile Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Profile Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points Expiry Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Tier Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Nights to Next Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BWR Nights to Maintain Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome letter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add more requestors, press Insert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PayTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NB Date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCustomerCardXX</name>
    <message>
        <source>Customer not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Access to this Customer is Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locking of Customer failed&#xd;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer %1  [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login must be specified or password removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be specified or login removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login must be a valid mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name must be specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name must be speficied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor account must be specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only numbers between -2147483648 and 2147483647 allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countrycode must be specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zipcode must be specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales person must be specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debitor account must be specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phonenumber must be specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail address must be specified or check box checked off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you resolved the newsletter issue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer is no longer locked by this card. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer was not saved:&#xd;
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to reactivate this customer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Sales Channel cannot be marked as deleted&#xd;
There are active reservations&#xd;
&#xd;
Please contact Lumivert within office hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to deactivate this customer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactivates the customer from a deactivated status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivates the customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer has been modified. Save changes before exiting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only numbers between %1 and %2 are valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Customer with that phone number already exists: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelnumber is not allowed! &#xd;
The following combination are not allowed (1,10), (2,20), (3,30), (4,40), (5,50), (6,60), (7,70), (8,80) (9,90)&#xd;
Please select another hotel number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered hotel number is already in use.&#xd;
Please select another hotel number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There already exist Reservations in this series (%1 - %2).&#xd;
Please select another hotel number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multichange cannot yet take place<byte value="xd"/>
Validation error on customer chosen as base for the multichange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing's changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change settings for the selected customers?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These customers are open on another card and were not changed:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected customers were not changed:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is invalid (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 appears to be invalid (%2).<byte value="xd"/>
<byte value="xd"/>
Click OK to confirm that the number is correct.<byte value="xd"/>
Click CANCEL to modify the number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to deactivate all the linked contact persons?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to reactivate all the linked contact persons?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the Requestor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer has been modified<byte value="xd"/>
Save changes before generating Zavu Vizidiv Welcome Letter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavu Vizidiv Welcome Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
The necessary letter template is physically not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PayTV %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerTypeSelectForm</name>
    <message>
        <source>Create new customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGiftCertificateKL</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redeemed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Redeemed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly Redeemed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGiftTokenHelper</name>
    <message>
        <source>Error issue gift certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error redeeming gift certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error cancel gift certificate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFollowUpMX</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved from another hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to another hotel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TZipCodeListForm</name>
    <message>
        <source>Zip codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zip codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateRedeemForm</name>
    <message>
        <source>Redeem Gift certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Max amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Gift Cert. Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Card Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redeem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;heck Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gift Certificate has already been redeemed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gift Certificate has been canceled and can not be redeemed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gift Certificate has expired and can not be redeemed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gift Certificate Id does not exists. Please retype and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Payment used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gift Certificate has expired. Do you want to redeem it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateTypeFormUnit</name>
    <message>
        <source>Gift certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global id can not be changed.<byte value="xd"/>
Gift certificates are already issued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort number is required!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template generate id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template viewer is not installed in the program&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateForm</name>
    <message>
        <source>Gift Certificate - Expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate - Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Cert. Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prolong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolong selected gift certificate(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Cert. number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Cert. type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gift certificate service did not prolong: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel selected gift certificate(s) and close to open folio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel selected Gift Certificate(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No payment for cancel/redeem Gift Certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance on Gift Certificate is 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These gift certificates were not cancelled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card is already in use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card was not linked to the gift certificate:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TProlongGiftCertificateForm</name>
    <message>
        <source>Select months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THallMX</name>
    <message>
        <source>There are no more available starting places.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available for starting is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall is not available. There are %1 available places left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTurnoverPerHourFrm</name>
    <message>
        <source>Turnover on %s to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status criteria: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware groups: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These time intervals overlap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTurnoverPerDay</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to generate text file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverGridForm</name>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cancelled wares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer as ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverHourGridForm</name>
    <message>
        <source>Turnover - Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover - Time Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Hour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverDayGridForm</name>
    <message>
        <source>Turnover - Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover - Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty waregr and ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include empty waregroup and ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover in 1.000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware / Point Of Sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSearchKL</name>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer to invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open reservation list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBaseRoomOutNative</name>
    <message>
        <source>Setting sub rooms occupied for this room failed.
Please contact Lumivert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting parent room occupied for this room failed.
Please contact Lumivert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnerProcedures</name>
    <message>
        <source>The room owner&apos;s folio cannot be updated automatically: what an out-room posts on it is not defined. Ask the administrator to turn off the automatic update of owners&apos; folios (in the hotel set-up, on the page &quot;Licences&quot;), or settle the owner from the owner reports.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLockNative</name>
    <message>
        <source>You already have Reservation %1 open elsewhere and you are %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation %1 is locked by another user!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation %1 is locked by user; %2 who is %3!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reservation is open by somebody!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reservation could not be locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to continue loading reservation?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBaseNativeReservationComponent</name>
    <message>
        <source>A reservation already exists or the room is Out of order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchResultXX</name>
    <message>
        <source> hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Contact Person is already linked to Customer no. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchForLinksXX</name>
    <message>
        <source>Searching for link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for Contactperson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TDirectoryQuery</name>
    <message>
        <source>No certified connection to Link Mobility or no response within 15 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory address is not an https address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered HTTP %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer declares a document type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is not XML: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is nested deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormEniroSearchResult</name>
    <message>
        <source>Link Mobility Search Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RidIzavud Search Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Not defined &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridizavud Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridizavud ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading data from Link Mobility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading data from RidIzavud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::THostelSearch</name>
    <message>
        <source>The member register could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridizavud search failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridizavud search result could not be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error text: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupServices</name>
    <message>
        <source>The loyalty programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The telephone directory search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hostel member search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrManager</name>
    <message>
        <source>No profile ID defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Marketing -&gt; Sales Channels to set a profile ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member %1 is enrolled, but %2 failed: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the earning preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the communication preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the special offer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerCreate</name>
    <message>
        <source>You have no Access to this Customer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBaseCustomerSearchResultForm</name>
    <message>
        <source>Search result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SE No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IATA no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Link No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner Room No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SE no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchResultForm</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;Link Mobility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;Ridizavud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerSearchOptions</name>
    <message>
        <source>Search in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Mobility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavu Vizidiv Reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavu Vizidiv Corporate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridizavud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPR register</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBaseCustomerSearchForm</name>
    <message>
        <source>C&amp;ompany:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact &amp;person:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;gency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPR/Card no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ag&amp;ent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company corp.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cus&amp;tomer no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RidIzavud Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;EAN no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ALL customer types:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner room no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchWithNewForm</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchForLinksForm</name>
    <message>
        <source>Searching for link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IATA no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se no. / Org. no.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searchresult for Customer links</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportNumberFilter</name>
    <message>
        <source>&quot;%1&quot; is not a valid list of numbers (n, n, n-m). Correct it or clear the field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes one whole number. Correct it or clear the field.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBillBatchReportForm</name>
    <message>
        <source>No payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner House Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check at least one member of the staff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check at least one payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check at least one folio kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill number of copies in Reprint or Copy options!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Preview method handler defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Email method handler defined!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBillBatchReportForm</name>
    <message>
        <source>Bill Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner House Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner House Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner House All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBillPerCustomerReportForm</name>
    <message>
        <source>No payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail criteria: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill per Customer on %s to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill per Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBillPerCustomerReportForm</name>
    <message>
        <source>Vendrix - Bill per Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrections only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrections included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBillReportForm</name>
    <message>
        <source>No payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail criteria: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expedia Journal on %s to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill Journal on %s to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt. Res. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  The report only shows invoice/bill numbers with payments created at the bill printed day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBillReportForm</name>
    <message>
        <source>Vendrix - Bill journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include deactivated/deleted Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page pr Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today payments only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrections only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrections included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show hotel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show owner room info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Alt. Res. No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Contact name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Customer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expedia format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Entity ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner house type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportBillSum</name>
    <message>
        <source>Bill sum on %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill sum on %0:s to %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill sum report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check at least one payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReportBillSum</name>
    <message>
        <source>Report Bill Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTableBookingMX</name>
    <message>
        <source>Table %1 not available from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table booking was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table can not be checked in because of the reservation status.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTellerFileImport</name>
    <message>
        <source>Selected Teller file already imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teller import ini file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: a quoted field is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, column %2 (%3): &quot;%4&quot; is not %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a moment (YYMMDDhhmmss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file with the same content has already been imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch %1 of the selected file has already been imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTellerReport</name>
    <message>
        <source>Teller on %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teller on %0:s to %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teller report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected file successfully imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you still import the file? This may result in duplicates in the report?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to import from selected file. \r\nTry another file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTellerReport</name>
    <message>
        <source>Teller report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV file from Teller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teller date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSVFile (*.CSV)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSetInitBonusPoints</name>
    <message>
        <source>Manual Bonus Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points to add:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save+Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to add an expressive description to these manual bonus point?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProductMX</name>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival thuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TAccountSelectForm</name>
    <message>
        <source>Select Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Select Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAccountFX</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformBaseSearchCriteria</name>
    <message>
        <source>My Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SEARCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was found matching specified criteria!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: When searching for names, use format: &lt;b&gt;%1 %2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get started with My Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does My Search do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to read more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch instructional video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to watch video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No address of the My Search video is set up for this installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of the My Search video was copied to the clipboard. Paste it into your web browser to watch the video:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;What does My Search do?&lt;/b&gt;&lt;br&gt;My Search looks for the text you type in all the fields you have turned on, all at once, and it does not matter whether you type capital or small letters.&lt;br&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quick target buttons turn on a set of fields at once: &lt;b&gt;ABC&lt;/b&gt; the text fields, &lt;b&gt;123&lt;/b&gt; the number fields, &lt;b&gt;M1&lt;/b&gt; and &lt;b&gt;M2&lt;/b&gt; fields you choose yourself. The buttons &lt;b&gt;D&lt;/b&gt; (default), &lt;b&gt;S&lt;/b&gt; (save) and &lt;b&gt;L&lt;/b&gt; (load) in the window's caption reset, save and load your settings.&lt;br&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters in the search text:&lt;br&gt;&lt;b&gt;%&lt;/b&gt; or &lt;b&gt;*&lt;/b&gt; any characters&lt;br&gt;&lt;b&gt;_&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt; one character&lt;br&gt;&lt;b&gt;[]&lt;/b&gt; one of the characters in the brackets, as in [ab]&lt;br&gt;&lt;b&gt;^&lt;/b&gt; none of them, as in [^ab]&lt;br&gt;&lt;b&gt;-&lt;/b&gt; a range, as in [a-f]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Get started with My Search&lt;/b&gt;&lt;br&gt;Type what you are looking for in the search field, turn on the fields to look in and press Search or Enter. Every field you turned on is searched at once, regardless of case.&lt;br&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quick target buttons &lt;b&gt;ABC&lt;/b&gt;, &lt;b&gt;123&lt;/b&gt;, &lt;b&gt;M1&lt;/b&gt; and &lt;b&gt;M2&lt;/b&gt; each remember the fields you turn on while the button is down. When the system is set up to, a search with &lt;b&gt;ABC&lt;/b&gt; down and a number as its text runs with &lt;b&gt;123&lt;/b&gt;, and a search with &lt;b&gt;123&lt;/b&gt; down and a word runs with &lt;b&gt;ABC&lt;/b&gt;. Save your choice with the caption button &lt;b&gt;S&lt;/b&gt;, load it with &lt;b&gt;L&lt;/b&gt; and go back to the default with &lt;b&gt;D&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the fields you turned on with the caption button &lt;b&gt;S&lt;/b&gt;, load them with &lt;b&gt;L&lt;/b&gt; and go back to the default with &lt;b&gt;D&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaRes</name>
    <message>
        <source>Serial no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt. res.no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr. date (calendar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name/Arr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymized [excluded]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymized [only]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymized [included]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancellation number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WaitingList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No-Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WalkIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dayroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified room does not exist! Please select another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified hall does not exist! Please select another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt.res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was found matching specified criteria!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company/Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency/Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent/Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From/to zipcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.no./Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serials</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaResVendrix</name>
    <message>
        <source>&amp;Invoice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChangeStatusNative</name>
    <message>
        <source>It was not possible to change status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change the status to Provisional

because arrivaldate is before %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change the status to Tentative or Waitinglist

because Reservation is booked against an Allotment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change the status of the reservation because of it&apos;s current status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an overbooking of the allotment! You cannot change status of the reservation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status changed from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Created)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was not possible to update followup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCheckinSendCaptureNative</name>
    <message>
        <source>Unable to redeem authorization: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount to capture must be above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation is not paid, do you wish to redeem authorization?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The authorization was redeemed but not posted: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCheckOutNative</name>
    <message>
        <source>There are still subreservations with rooms, which have not been checked out yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reservation has %1 lines.&#xd;&#xd;To be able to check this out, you need to create namelist for all lines or delete the ones which are not arriving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no halls departing today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another reservation (Reference: %1, Arrival time today: %2) is set to arrive before now in the room&#xd;&#xd;Should Orvanta automatically modify the arrival time on the arriving room ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An out of order period conflicts with the new departure time for the room&#xd;&#xd;Should Orvanta automatically modify the date and time to fix the conflict on the out of order period ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An occupied period conflicts with the new departure time for the room&#xd;&#xd;Should Orvanta automatically modify the date and time to fix the conflict on the out of order period ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrival time on reservation %1 can not be changed because it is already locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrival time can not be changed because the period is occupied by another reservation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhandled exception: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other persons are departing from the same room today.&#xd;&#xd;Do you wish to check out the next person now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All reservations in the group has been checked out.&#xd;&#xd;Do you wish to check out the main reservation now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCheckOutGUI</name>
    <message>
        <source>Do you want to remove Roger Key(s) from reservation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 was not found!<byte value="xd"/><byte value="xd"/>No charging will be done.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReservationPerson</name>
    <message>
        <source>It wasn&apos;t possible to update dates on reservation as it was locked by another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating namelist...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBaseCheckInNative</name>
    <message>
        <source>Do you wish to make keys during checkin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not possible to create key: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s not possible to change key as the reservation is not inhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was not possible to read card information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was not possible to write pin code to database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible for Orvanta to generate pin code<byte value="xd"/><byte value="xd"/>Card type %1 has to be enabled in Hotel setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key encoder is configured on this workstation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGiftCertificateReportForm</name>
    <message>
        <source>Gift Certificate on %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate on %0:s to %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolonged Gift Certificate on %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolonged Gift Certificate on %0:s to %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate Status: %0:s=%1:s, %2:s=%3:s, %4:s=%5:s, %6:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateReportForm</name>
    <message>
        <source>Gift Certificate Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Certificate type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift certificate number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redeemed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly Redeemed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Redeemed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolonged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only with different hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show with different hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only with balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redeem date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Cert. Type issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Cert Type redeem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolong date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDebtorReportForm</name>
    <message>
        <source>Tentativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No-Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excl. turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excl. deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excl. payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excl. payments from transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. payments from transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only payments from transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> takes several minutes. Do you want to include Out of House?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nightaudit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future transaction(s) included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future transaction(s) NOT included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> DEBTOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building debtor report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note, opening the report can take up to 2 minutes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose turnover, deposit or payments to include.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TDebtorReportForm</name>
    <message>
        <source>Company/Agency/Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total no zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total different from zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include future tran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include future transaction(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only rec. dep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only received deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only owner folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEconomyInBalanceReportForm</name>
    <message>
        <source>Inhouse debtors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TEconomyInBalanceReportForm</name>
    <message>
        <source>Inhouse debtors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folios with diff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show due deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show wanted deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show debtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchResultKeyCardHandler</name>
    <message>
        <source>You have no right to make key cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key card is made for a cancelled, no-show or out-of-house reservation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error assigning card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a key card for room %1, guest %2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TPostProductForm</name>
    <message>
        <source> Charge product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post product as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adults:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge d.pro. from res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge dayprduct from reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Charge product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product charge with Total price = 0 not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dayproduct(s) is now charged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectProduct</name>
    <message>
        <source>Select Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment/POS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only with prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTablesXX</name>
    <message>
        <source>You can not book in the past!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in only allowed today!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Balance: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Pax: %2. Open: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose one hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use the format &lt;HH:MM&gt; (e.g 12:00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source and destination table must be on the same hotel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Reservation is blocked by another user.<byte value="xd"/>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table is not available on destination day!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table does not exist on destination day!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create multireservations on different Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should open the folio and check it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The status on table %1 has been changed.<byte value="xd"/>Do you also wish to update the status of the mainreservation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to cancel all Deposit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to charge cancellation fee?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to cancel reservation %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to undo Checkin on Table %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions exist. Undo Checkin not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation [%1] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish check in all selected reservations ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkin tables...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action not allowed! Please log on the owner hotel to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected Tables?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precharge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected balanced reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check out rooms...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The typed TableNumber or Chairnumber already exists.<byte value="xd"/>Please type another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting a booked table is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only LUMIVERT user can delete tables across hotels. Please logon table owner hotel to perform the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to delete table %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying Tables...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTablesForm</name>
    <message>
        <source>Open table/chair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GuestType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Room Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chk. in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop autorefresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start autorefresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show table note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show note 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show note 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show note 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show arrangementlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT ALLOCATED TABLE BOOKINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New reservation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change reservation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New res/checkin..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new table line to existing res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tot. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tot. = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkout where saldo=0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel reservation..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Checkin...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Del.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change table/chair...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy tables to period...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy tables to other day...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFollowUpMX</name>
    <message>
        <source>The wanted deposits of the reservation were changed meanwhile.<byte value="xd"/>
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department must be assigned.<byte value="xd"/>
Please setup in Hotelsetup - Todo setup - %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationList</name>
    <message>
        <source>Searchresults for Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searchresult for Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the first #top# reservations. Please narrow search if no match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contactperson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firstname(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr.Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep.Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookingno.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel.no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormRoomInhouseXP</name>
    <message>
        <source>Inhouseroom plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmBaseSearchResult</name>
    <message>
        <source>Search Result - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spent: %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultReservation</name>
    <message>
        <source>Cance&amp;l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Result - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::ReservationKL</name>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRS Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRS Leg no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancellation no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Med.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loyalty status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loyalty tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loyalty program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loyalty points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loyalty id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TAllocationOptions_LW10</name>
    <message>
        <source>Allocation options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocation profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only clean rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campaign profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocation Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-In Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start - end room: Select room number interval<byte value="xd"/>
<byte value="xd"/>
Allocation profile: Use predefined profiles when finding room<byte value="xd"/>
<byte value="xd"/>
Sub types: Only room with selected sub types will be allocated<byte value="xd"/>
<byte value="xd"/>
Sectors: Only room with selected sectors will be allocated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best fit: Find room with availabilty closest to reservation number of days<byte value="xd"/>
<byte value="xd"/>
Only clean rooms: Only a clean room will be allocated<byte value="xd"/>
<byte value="xd"/>
Campaign profile: If allocation profile exists on campaign code attached to reservation, this will be used instead og selected allocation profile</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: A room should contain ALL selected sub types to be allocated<byte value="xd"/>
<byte value="xd"/>
%2: A room should only contain one of the selected sub types to be allocated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReservationMX</name>
    <message>
        <source>The therapist is not available at the specified time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hall is not available at the specified time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckOutXX</name>
    <message>
        <source>The reservation is blocked by another user!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reservation was changed by another user. Please open it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation period is not long enough according to Product restrictions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation period is too long according to Product restrictions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of a day does not match Product restrictions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reservation could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckOutFormBase</name>
    <message>
        <source>Alloc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precharge reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Precharge reservation </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-Out []</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Customer information </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precharge - Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Check-Out Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest leaves:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest pays for the following:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms Reservation before precharge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Reservation before Check-out </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms Reservation after precharge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Reservation after Check-out </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay for allocated type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precharge charge room, hall, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>daymeeting and extra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-out the reservation and close form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel check-out and close form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are tables booked after new departure date<byte value="xd"/><byte value="xd"/>Do you wish to cancell these tables?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge the notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormNotes</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add name to note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TframeCustomProductColor</name>
    <message>
        <source>Match Day Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationKeyMenu</name>
    <message>
        <source>&amp;New key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TStatisticLeadsFX</name>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early departures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolonged reservations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTotalOnReservationForm</name>
    <message>
        <source>Reservation totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total ex VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep. balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total per pax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res. balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation (%1) totals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationMX</name>
    <message>
        <source>Reservation cannot be booked because of mainreservation&apos;s status!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectConfRoom</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab. no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a member of the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBonusSystemReportForm</name>
    <message>
        <source>Bonus Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include all trans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include all transactions (ignore period)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. expired points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include expired bonus points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover manuel wares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only turnover from manuel Bonuswares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBonusSystemReportForm</name>
    <message>
        <source>Card number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card not assigned to any customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus points report on %s to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus points (All transactions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus points on %s to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only turnover from manuel Bonuswares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. expired points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAcccountsReceivableReport</name>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposits on %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Receivable on %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposits on %0:s to %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Receivable on %0:s to %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account receivable deposits report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account receivable report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Deposits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TAcccountsReceivableReportForm</name>
    <message>
        <source>Acccounts Receivable Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt. res. no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show folio note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the deposit that has been made on account receivable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. debt collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include debt collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected to date </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected from date </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenMX</name>
    <message>
        <source>Order id %d does not exist on Reservation %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen printer not setup / defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order id %d content have no kitchen relation. Cause: undefined Ware kitchen relation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The online order&apos;s items are not available here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen printer setup for service not accessible on host. Look in Logs for further info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No kitchen printer is set up: the order was not sent to the kitchen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenOrderLayout</name>
    <message>
        <source>Table %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiter: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table no. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptICX</name>
    <message>
        <source>The kitchen printer &apos;%s&apos; did not print the order. Its lines are sent again with the next order.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenForm</name>
    <message>
        <source>Kitchen content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen content from folio %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to resize in vertical directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Common note is requried if no Table, Room or Hall is specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del Ln Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keybrd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ware selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitchen printers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTableRows</name>
    <message>
        <source>St.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr.date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep.date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot book in the past!<byte value="xd"/><byte value="xd"/>Date reset to today!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line is not filled correctly!<byte value="xd"/><byte value="xd"/>Either fill it correctly or delete it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not delete the table line because of its status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTableBookXX</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation %0:s is locked by another user!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have Reservation %0:s open elsewhere and you are %1:s!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation %0:s is locked by user: %1:s who is %2:s!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create %s reservation [%s] - Created by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %s reservation [%s] - Created by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: GuestAddress not found in dataset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table (%0:s) is not available on destination day!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a lastname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Segment has not been selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Pointofsale has not been selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A GuestType has not been selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Purposecode has not been selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter valid arrival/departure time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The booking was saved but not checked in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Hall which blocks all tables is booked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pax number of %1 exceeds max. of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is Arrangements on this reservation, these will NOT be moved !!<byte value="xd"/>
Arrangement must be moved manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Page %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TNewTableBookForm</name>
    <message>
        <source>Table booking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point of sale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table picker is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this line?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reservation has more than one customer... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pcs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forstør side %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeXX</name>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrivals plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departures plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goodbye plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhandled arrival plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Out of house&quot; status takes several minutes to load!

Are you sure you wish to include it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for all hotels. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| Period: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | Time spent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | Updated: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation is locked by another user! Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error occured! Key status cannot be altered!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformMultiPurposeNew</name>
    <message>
        <source>St.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lastname/Arr.name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr.Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep.Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio bal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depos.diff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depos.diff.Sub.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res. type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res. code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grp/Arr.name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel short name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room desc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course arr. name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ustomize columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation statuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show departures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upd. total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only missing Departures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All hotels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation [%1] - Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group by this column</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformMultiPurposeVendrix</name>
    <message>
        <source>Open Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total=0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TResStatusFilterSelectForm</name>
    <message>
        <source>Filter Orderbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TDebtorAccounting</name>
    <message>
        <source>Payment is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I. Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the payments typed before the list is read again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include debt collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TAutoDepositImport</name>
    <message>
        <source>Find file to autocharge deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file: %1 does not exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autodeposit was run today - Rerun?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file: %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file: %1 was imported on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 skipped: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount is no number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reservation number is no number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autocharge deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find %1 reservation(s) - See logfile for details (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest are charged successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit autocharge has completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in deposit charge: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Vendrix and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in charge on %1-reservation: %2 / %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge deposit for res. %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file: %1 could not be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformProductOnlinePriority</name>
    <message>
        <source>Product Online Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to high priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to default priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFollowUpBoxDBX</name>
    <message>
        <source>Task already open by another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not entered any text, countinue with editing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you press &quot;No&quot; the task will not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task not assigned to any users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not create deposit without reservation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guestname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Companyname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agencyname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agentname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to replace existing Photo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> New task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Task, Hotel : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Hotel : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi change Todo&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO-DO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmImageView</name>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to replace existing Picture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeKL</name>
    <message>
        <source>&amp;Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Allocate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-&amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-&amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ancel/Rebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ustomize columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filterin&amp;g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send new pin code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make new key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy of current key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush Roger Key queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange mainres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PayTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close PayTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo CheckIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage card(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms/price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nametags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Internet access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Internet access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Internet access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-In Camping card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter on selected Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open registration card on tablet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precharge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeBatch</name>
    <message>
        <source>Are you sure you wish out rooms for all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out&apos;ing rooms...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to make new pin codes for all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new pin codes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to make new keys for all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making new keys...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to make copies of keys for all selected reservation(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making new copies of keys...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to remove all key(s) for all selected reservation(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing Key(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to deactivate all key(s) for all selected reservation(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivating Key(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to activate all key(s) for all selected reservation(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activating Key(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to send Pay-TV messeges to all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Pay-TV messages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to make copies of all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying reservations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to open telephones for all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening telephones...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to close telephones for all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing telephones...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to open PayTVs for all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening PayTVs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to close PayTVs for all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing PayTVs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish show Advanced Interface dialog for all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing Interface dialog...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precharge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to manage cards for all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding reservations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to manage swipe cards for all selected reservations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Lock for all selected items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting locks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Lock for all selected items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing locks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Course Certificate for all selected items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Course Certificate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected reservations with total of zero?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check out rooms...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action not allowed! Please log on the owner hotel to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to copy the whole group [%1] (if it is a group) to the new referencenumber?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected more than one reservation. Only select one to show list of key(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to flush Roger Key queue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error flush Roger Key queue. Please contact Roger for support or try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following email-addresses are not valid and cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeBalances</name>
    <message>
        <source>Updating total...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardLinks</name>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name/Firm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reception link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t edit a customer which is already open (Cyclic edit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to create a link to a new customer, you´ll have to save this new customer<byte value="xd"/>
Do you wish to save the new customer now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are linking a %1 to a %2.<byte value="xd"/>
Do you wish to copy the address of the %2 to the %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardAgreements</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid date<byte value="xd"/>
<byte value="xd"/>
Please enter a valid date or remove input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has credit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max credit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total all segments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardLinksPage</name>
    <message>
        <source>New link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes made so far?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardAgreementsPage</name>
    <message>
        <source>Yield:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment months:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split bill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow 3rd party reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner calculation incl. VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Bill/EHF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount on all:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount on rooms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount on meetings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount on halls:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount on phone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount on PayTV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk-in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day meeting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next room products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dayproducts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next dayproducts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date change </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prov. on guest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCustomerLink</name>
    <message>
        <source>Link action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a link action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not link at all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do link but do not copy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do link and copy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to an </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linking </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerAllotments</name>
    <message>
        <source>Customer allotments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer allotments on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmConsents</name>
    <message>
        <source>Consent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consented by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of consent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of rejection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmEANs</name>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN type description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmMailAddresses</name>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmPreferences</name>
    <message>
        <source>100 - no preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>101 - rather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>102 - preferred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>103 - first choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>97 - never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>98 - not wanted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99 - rather not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preference type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wares</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardIdentityXX</name>
    <message>
        <source>Bonus Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loyalty card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The birthday format has to be dd/mm/yyyy&#xd;
Please use this format or clear the field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Customers beneath share the entered value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to alter the entered value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input, a valid CPR number holds 10 ciphers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generel CPR lookup error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A unique Card cannot be registered for multiple customers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Card cannot be used&#xd;
It is already registered on customer &apos;%0:s&apos; (CustomerNumber: &apos;%1:d&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid Customer Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration of Hostel Card failed in Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration of Hostel Reward Card failed in Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to clear the former bonus card&#xd;
 for potentional earned bonus points?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration of Bonus Card failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove bonus card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to empty the bonus card for all potentional earned bonus points as well?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistration of Bonus Card failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregister Hostel Card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistration of Hostel Card failed in Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregister Hostel Reward Card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistration of Hostel Reward Card failed in Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error swiping RidIzavud Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus points all hotels: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a bonus card attached to this customer and it will be removed&#xd;
Would you like to empty the bonus card for all earned bonus points as well?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look-up took too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card register is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channel link is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No service found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPR-NR. is wrong or not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty name returned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridizavud search failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridizavud search result could not be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error text: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardMailXX</name>
    <message>
        <source>Invalid Range&#xd;
Valid values hold between %1 and %2 ciphers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to set Bill Device as E-invoice without specifying any EAN-number?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save mail address(es)&#xd;
There might be a locking problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reject active consent(s) before enforcement of anonymization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not perform the action because there are still unprinted transactions on the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please checkout (or cancel) guest&apos;s reservation(s) before enforcement of anonymization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GDPR mail of the new customer was not sent:&#xd;
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmPictureImport</name>
    <message>
        <source>Invalid image type </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid image type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer pictures are not supported by the current version of the database. Please update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to Orvanta Upload has not been configured.&#xd;
&#xd;
Contact Lumivert Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File location for import folder has not been set.&#xd;
&#xd;
Contact Lumivert Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File location for import folder not found: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image files found in file location: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show full size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLoadPictureFrm</name>
    <message>
        <source>Import picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to Orvanta Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TShowPictureForm</name>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerRooms</name>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmAvailableCustomerRooms</name>
    <message>
        <source>Available rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::THallMeetingListMX</name>
    <message>
        <source>No matching products found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent certificate mail to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate mail to %1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail was not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No temporary folder for the certificates: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody is signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charge date lies before the system date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ware carries the product&apos;s posting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The posting was refused.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerInstructorHallsForm</name>
    <message>
        <source>Customer Hall relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer - Hall relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a hall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCoursesPage</name>
    <message>
        <source>Select related hall for instructor (used for availability): </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerEventsForm</name>
    <message>
        <source>Customer Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructor role(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerInstructorRoleForm</name>
    <message>
        <source>Instructor Role(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructor Role(s) for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructor role</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerPrintedCertificatesForm</name>
    <message>
        <source>Printed Certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed Certificates for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no right to delete course certificates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the %1 selected certificate(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificates could not be deleted; none was deleted.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerPrintedCertificatesXX</name>
    <message>
        <source>Certificate %1 is not the customer&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed certificate </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCalenderNoteNew</name>
    <message>
        <source>Calendar note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day&apos;s note cannot be read (%1). It opens empty, and the stored note is kept unless you save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note was not stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TNewFollowupForm</name>
    <message>
        <source>Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the notes in the grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Todo&apos;s for all users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;ALL&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo - [Updated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Todo&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arr. Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete todo(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete followup(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not selected any todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel todo(s(?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactivate followup(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out Of Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation X Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk-in reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daymeeting reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dayroom reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other product name 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other product name 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following email-addresses are not valid and cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TRecurringPatternFX</name>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max number for sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect on arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect on departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon per adult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon per children1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon per children2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Sync. Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Sync. Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply with pax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Schedule 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Schedule 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance color todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital reports Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vesk Longstay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online ware orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marvolt task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %0s one time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %0s to %1s one time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %0s daily every %2d day(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %0s to %1s daily every %2d day(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %0s every %2d week(s) on (%3s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d week(s) on (%3s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d hour(s) on (%3s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %0s on %2d. day each %3d month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %0s to %1s on %2d. day each %3d month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %0s on the %2s %3s each %4s month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %0s to %1s on the %2s %3s each %4d month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %0s every %2d. %3d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d. %3d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %0s on the %2s %3s in %4s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %0s to %1s on the %2s %3s in %4s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormRecurringPattern</name>
    <message>
        <source>Recurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recur every </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute(s) on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour(s) on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week(s) on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End after:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>occurences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enddate means that pattern is created for %s years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware price must be a real number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number for sale must be a real number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time before start time is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring per %s not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one day should be selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some month have less days than %f days. In these months the pattern occur on the last day in the month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementAvailability</name>
    <message>
        <source>There are not enough available %s wares, available: %d between %s and %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %d %s available between %s and %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There would be %d %s available when arr.line pieces is incl in calculation between %s and %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stock of %1 is exceeded between %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of bookings of %1 is exceeded between %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementWarePlan</name>
    <message>
        <source>Ware link group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenPreviewForm</name>
    <message>
        <source>Kitchen order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCardNotes</name>
    <message>
        <source>No Headline number %d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardNotesPage</name>
    <message>
        <source>Add Name page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Name page 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Name page 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOrdreBookValue</name>
    <message>
        <source>TOrdreBookValue.SetActive. Error reading TableValue!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameOrdreBook</name>
    <message>
        <source>Order book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIS Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TurnOv. Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pax Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CXL Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nosh. Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TurnO. Daym.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pax Daym.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay Daym.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TurnOv. Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pax Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TurnOv. Rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TurnOv. Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotDefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardOrderBookPage</name>
    <message>
        <source>Year view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cxl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nosh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No/pax.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover(rooms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover AVG(rooms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of nights(rooms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of pax(rooms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of stays(rooms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of CXL(rooms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of no show(rooms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover(daymeetings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover AVG(daymeetings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of daymeetings and Pax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of stays(daymeetings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover(halls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of pax(halls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover(restaurant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover(other)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upd. Orderbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From one month back (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From date (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have chosen to deactivate this customer<byte value="xd"/>
Do you wish to transfer the involved turnover to another customer?<byte value="xd"/>
<byte value="xd"/>
Please note that this action cannot be reverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total all segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Orderbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orderbook Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daymeetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period contains only zero-values - values will not be specified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRemakeKeyGUI</name>
    <message>
        <source>Error when sending SMS: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCategories</name>
    <message>
        <source>You have only read access to this part of Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items are marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dragged objects have various states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCategoriesPage</name>
    <message>
        <source>Mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new category group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify existing category or category group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCopyProfileXX</name>
    <message>
        <source>There have not been selected some profile values.<byte value="xd"/>Select less one profile value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile has been succesfully copied to %0:d link(s)<byte value="xd"/>
%1:d link(s) are in use by another application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile has been succesfully copied to all link(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile has been succesfully copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot multi-profile these links<byte value="xd"/>
Not all of them are DownLinks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCopyProfileForm</name>
    <message>
        <source>Copy profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy profile from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy profile from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>append</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nextproducts and date next product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paymentterm, currency and creditmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount rates and provision terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IATA number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debtor number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail and homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Copy profile to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTableChairXX</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TableNumber or chairnumber should bee greater then 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a hotel for the table </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only LUMIVERT Login can create/edit tables on other hotels than the currently logged on one </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmTableChair</name>
    <message>
        <source> New Table / Chair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table fields </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TableNumber:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChairNumber:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link table to other tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Linked tables&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel changes and close form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change table / chair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New table / chair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;pen tables/Chairs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCopyTables</name>
    <message>
        <source>Copy tables to other day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy tables to period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Choose dates </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep existing tables on target day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (only if the above option is not checked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: If a table on target day does not exist on source day, allocated bookings to it will be deallocated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchCriteriaCardRead</name>
    <message>
        <source>Key not assigned to any reservation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaProduct</name>
    <message>
        <source>Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include products:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pension Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Sub Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onl. Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit priority (sorting) of products in online availability searches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to recalculate prices for all future arriving reservations?<byte value="xd"/><byte value="xd"/>You should close all active Orvanta programs before choosing Yes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculating prices...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultProduct</name>
    <message>
        <source>Search Result - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online priority</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementUtilsMX</name>
    <message>
        <source>The arrangement lines of reservation %1 were not made anew: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrangement lines of reservation %1 were not made anew: %2 at %3 is making them anew.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmOpenTC</name>
    <message>
        <source>Open tables/Chairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chair name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardContactsPage</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make new followup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes followup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete selected followup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToDo list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmHostelers</name>
    <message>
        <source>Hostel members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hostel ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TRichEditViewForm</name>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCardHeaderLists</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMemQueryTable</name>
    <message>
        <source>%1 must be a list of whole numbers, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TArrangementQuery</name>
    <message>
        <source>%1 must be a time of day (hh:mm), not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of %1 is too large: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBWCorporateLookup</name>
    <message>
        <source>Zavu Vizidiv Corporate lookup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corporate ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corporate name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either corporate ID of corporate name must be filled out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRBasicForm</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to attach the found member to the guest or replace the guest with the found member?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press 'Yes' to attach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press 'No' to replace.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRLookup</name>
    <message>
        <source>Zavu Vizidiv Reward lookup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewards number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name/City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong format of Rewards number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be at least 3 characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup not yet finish. Do you want to wait for a response?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLoyaltyListForm</name>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRLookupResult</name>
    <message>
        <source>Search result - Zavu Vizidiv Rewards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewards number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corporate ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corporate name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrEnrollment</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavu Vizidiv Reward enrollment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FDI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email offers   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail offers   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow text message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busi. Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comp. Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enrollment type   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affinity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Promotions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show list of possible promotions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one address line is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong format of Miles partner account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enrollment not yet finish. Do you want to wait for a response?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrReservationComponent</name>
    <message>
        <source>Zavu Vizidiv Rewards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the loyalty service...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enrollment successfull.
Membership ID: %1
Loyalty level: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A BWR member whit this email address already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to perform a lookup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrSpecialOffer</name>
    <message>
        <source>BWR Promotions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSMSTags</name>
    <message>
        <source>Reference number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt. Res. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is smoker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login first name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkout link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 4 phone digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key pin code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkin Not Paid link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkout Not Paid link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger Not Paid Link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall arrival date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall departure date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall arrival time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall departure time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company contact person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall total pax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reg. Card Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table arrival date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table departure date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table arrival time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table departure time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Invalid tag&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRtfTokenReader</name>
    <message>
        <source>The RTF groups do not balance at byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is no RTF document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRtfMerge</name>
    <message>
        <source>%1 is no merge field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A merge field is not closed in the same run of text: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;endscan&gt;&gt; has no &lt;&lt;scan&gt;&gt; in the same group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;scan %1&gt;&gt; is not closed by &lt;&lt;endscan&gt;&gt; in the same group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template names the unknown dataset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template names the unknown field %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template names the unknown variable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template calls the unknown function %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 to %3 arguments, the template gives %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLetterBase</name>
    <message>
        <source>Template doesn&apos;t fit Orvanta data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TMailAddressCheck</name>
    <message>
        <source>No mail module is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The typed in mail address is not valid&#xd;
&#xd;
Please enter a valid mail address&#xd;
 - or remove mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The typed in mail address domain&#xd;
(text following @)&#xd;
is apparently not valid&#xd;
&#xd;
Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The typed in mail address&#xd;
is already assigned to %1 %2&#xd;
&#xd;
Please enter another mail address&#xd;
 - or remove mail address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TUniversalSMSTagResolver</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaEmailerEditorForm</name>
    <message>
        <source>Orvanta Email Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attach a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaEmailerProgressForm</name>
    <message>
        <source>Sending email...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for the transmission  to finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TColumnCustomizeForm</name>
    <message>
        <source>Customize columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the columns to show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSMSService</name>
    <message>
        <source>Needs the gateway library ShortTextMessage in the folder of the program files. See www.eurobate.se.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load ShortTextMessage.dll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.linkmobility.com.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.linkmobility.dk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built into the system, needs no library. The ports 80, 8080 and 8081 can be used; 80 is preferred. See www.coolsms.dk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.smsteknik.se.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dummy interface for internal use to test the SMS module without sending an actual SMS. No setup required for obvious reasons. No actual provider is involved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver&apos;s number &quot;%1&quot; may hold only digits after an optional &quot;+&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMS gateway is refused: plain HTTP is not allowed for this hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMS gateway could not be reached: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SMS Service class found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS: Tel: (%1)%2. Msg: %3 Status: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Was not send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK - Was send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMS gateway gave no answer (%1): whether it sent the message is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not known - check at the gateway before sending again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOnlinePaymentModule</name>
    <message>
        <source>The payment gateway did not answer, and whether it moved the money is not known; check the payment at the gateway before trying again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment gateway did not answer and shows nothing done: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment gateway refunded %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the payment gateway moved the money is not known; check the payment at the gateway before trying again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment gateway answered that it captured the payment, but its books show nothing was captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment gateway answered that it refunded the payment, but its books show nothing was refunded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOTATypeMappingMX</name>
    <message>
        <source>Alias is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local code is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel code &quot;%1&quot; is mapped more than once</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSMSTemplateSendStateDialog</name>
    <message>
        <source>All of your SMS&apos;s has been sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of your SMS&apos;s has been sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of your SMS&apos;s could no be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail status cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no error&apos;s detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s where tags were blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that couldn&apos;t be built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that couldn&apos;t be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that the gateway did not answer for: check at the gateway whether they were sent before sending them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether all of your SMS&apos;s were sent is not known: the gateway did not answer for some of them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSMSTemplateDialog</name>
    <message>
        <source>You have no right to send text messages to a group of guests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informational</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table booking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Invalid tag&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the standard SMS alphabet: the text is sent as Unicode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A template contains non-standard SMS characters!<byte value="xd"/>
<byte value="xd"/>
This will likely increase the cost of sending a SMS.<byte value="xd"/>
<byte value="xd"/>
Do you wish to save the template anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to send %1 SMS&apos;s?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TSMSTemplateSendStateDialog</name>
    <message>
        <source>SMS Send state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see SMS Details,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To hide SMS details,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfaceRoutines</name>
    <message>
        <source>No key encoder is configured on this workstation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key encoder has no entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This workstation has no key puncher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room %1 has no key puncher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key encoder made no key for room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot create keys in a demo system! Change hotelsetting if you need to test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface is called with an expire date which is before the execute date! (%1&lt;%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room %1 is not on the %2 key system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method 'MakeKeyWithRetMsg_Addon' doesn't exists in DLLKeycard.dll. Please update dll to latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code: %1. Error message: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface errorcode: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stay with a room for guest %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only send PayTV messages to rooms where reservation is inhouse!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem with open/close. Interface returned false!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Access Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKeySystemFX</name>
    <message>
        <source>Key card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeLox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterPdf</name>
    <message>
        <source>This kind of document cannot be converted to PDF: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TNewMailSender</name>
    <message>
        <source>Cannot convert document to PDF</source>
        <translation>Cannot convert document to PDF</translation>
    </message>
    <message>
        <source>Documents cannot be mailed: the mail route %1 is not known</source>
        <translation>Documents cannot be mailed: the mail route %1 is not known</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetter</name>
    <message>
        <source>Template doesn&apos;t fit Orvanta data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template doesn&apos;t fit reservation data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmRichEditLetters</name>
    <message>
        <source>Confirmation letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The letter could not be saved: %1<byte value="xd"/>
The window stays open so that the changes are not lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The letter editor could not open the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be copied to the work folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterEditorForm</name>
    <message>
        <source>Confirmation letter</source>
        <translation>Confirmation letter</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>SpellCheck</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Justified</translation>
    </message>
    <message>
        <source>Inc Indent</source>
        <translation>Inc Indent</translation>
    </message>
    <message>
        <source>Dec Indent</source>
        <translation>Dec Indent</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Create Table</translation>
    </message>
    <message>
        <source>Table Toolbar</source>
        <translation>Table Toolbar</translation>
    </message>
    <message>
        <source>Show Paragraphs</source>
        <translation>Show Paragraphs</translation>
    </message>
    <message>
        <source>Insert Graphic</source>
        <translation>Insert Graphic</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Full Page</source>
        <translation>Full Page</translation>
    </message>
    <message>
        <source>Dual View</source>
        <translation>Dual View</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Insert Row</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Insert Column</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Delete Row</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Delete Column</translation>
    </message>
    <message>
        <source>SpellCheck not initialized in HotelSetup</source>
        <translation>SpellCheck not initialized in HotelSetup</translation>
    </message>
    <message>
        <source>SpellCheck Dictionaries not installed in HotelSetup: no dictionary for %1</source>
        <translation>SpellCheck Dictionaries not installed in HotelSetup: no dictionary for %1</translation>
    </message>
    <message>
        <source>Zooming %1%</source>
        <translation>Zooming %1%</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG Image File (*.jpg *.jpeg);;GIF files (*.gif);;Bitmaps (*.bmp);;PNG files (*.png);;ICO files (*.ico);;TIFF files (*.tiff)</source>
        <translation>All (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG Image File (*.jpg *.jpeg);;GIF files (*.gif);;Bitmaps (*.bmp);;PNG files (*.png);;ICO files (*.ico);;TIFF files (*.tiff)</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>The picture could not be read: %1</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterExternalEditor</name>
    <message>
        <source>The document could not be copied to the work folder</source>
        <translation>The document could not be copied to the work folder</translation>
    </message>
    <message>
        <source>No program of this desktop opens the document: %1</source>
        <translation>No program of this desktop opens the document: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterBase</name>
    <message>
        <source>The Zavu Vizidiv Welcome Letter template does not exist<byte value="xd"/>
<byte value="xd"/>
Please contact Lumivert within office hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error copying Zavu Vizidiv Welcome Letter template into working folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No GDPR mail body template found in this database<byte value="xd"/>
<byte value="xd"/>
Please contact Lumivert within office hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generel error initializing template %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file directory with confirmation templates does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
Zavu Vizidiv data for this Customer is not stored in Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
Zavu Vizidiv data for this Reservation is not stored in Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TMailBodyMerge</name>
    <message>
        <source>no mail body</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSelectFrm</name>
    <message>
        <source>Select Digital Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSetupFTPFrm</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL/SSH Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLS Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Automation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid port given. The port has to be a value from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The FTP server %1 is set up without encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login and the reports travel unencrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report automation sends nothing to it while unencrypted FTP is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The FTP server %1 is set up without encryption: its login and the reports would travel unencrypted.
Save it without SSL/SSH or TLS?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSetupFrm</name>
    <message>
        <source>Digital Reports Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send confirmation mail to this mail adress when report is generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup file location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create/edit FTP settings for report automation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete ftp settings for report automation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup schedule for report generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create/edit schedule for report automation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete schedule for report automation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date type (Create/Modify/Cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show on worklist overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow overwrite of existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Directory for File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;NEW&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation main adress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Report Setup - [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid mail address<byte value="xd"/>
 - or remove mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not possible to use File type Text when Export type is Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hotels selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access for user %1 to report: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access for user %1 to hotel: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not possible to use XML File type for selected Base on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not possible to use XLS Data File type for selected Base on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not possible to print report for  XLS Data File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule can not be deleted. It is used for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP setting can not be deleted. It is used for %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMailMX</name>
    <message>
        <source>Could not send GDPR mail based on reservation /, the external exception was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calling TCustomerFX.GetCustomerNumberFromHotelNumber. Is there a connection to the database at all?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is anonymized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is locked by another Orvanta user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is not a guest or a contact persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who does not have a mail address in Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1 due to Orvanta problems on language definitions or hotel settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, could not create external Guid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, unspecified mail error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, the external exception was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2 due to Orvanta problems on language definitions or hotel settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2, could not create external Guid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2 unspecified mail error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2, the external exception was:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerOTADialog</name>
    <message>
        <source>OTA Requestor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta setings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update real time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalvor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavu Vizidiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow overbooking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This field can only be changed by the development department.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requestor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posting URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrvantaDirect URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt.Res.No postfix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA Functionality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Availability type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From system ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To system ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTNG Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target name space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default prod. room / day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default roomtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room type differential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of adult prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of child1 prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of child2 prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate element per Pax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child rate relative to Adult price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adult and Child element Synchronous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adult price to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate amount as Rate plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include related rateplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbooking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centralized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory per type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SetSingleRate when avail rooms is less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send availability per room type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always send HotelInvCountNotif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outbound send Overbooking allotment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. Halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days before arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotelBookingRule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotelInvAdjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotelGetMsg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow sync messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProfileModify (Newsletter+Cust. Sync)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProfileCreate (Cust. Sync)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProfileRead (Cust. search)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurchaseItem (Folio content)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotelStatsNotif (Revenue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service did not answer the ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection is OK.
Host: %1
User name: %2
Hotel code: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection failed: %1
Host: %2
User name: %3
Hotel code: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Type Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Bill Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POS Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancellation Code Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booking Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booking status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotelResNotif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReBook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CheckIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CheckOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CheckOut Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Checkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify inhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotelRateAmountNotif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rev. man. changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotelInvCountNotif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple rate levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One rate level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotelAvailNotif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer house portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accommodation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Availability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send data per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta Executer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send check out SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbound payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment inhouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No negative amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping of the direct service: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection of the OTA library %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel service is reached over https only: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOTATypeMappingForm</name>
    <message>
        <source>Allow rate update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AltResNoPostfix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitbill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SlotId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Type mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res. Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PetFee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TouristTax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate_Booking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate_Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate_Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate_Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate_Pet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate_DayPerson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate_WeekPerson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate_DayPet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate_WeekPet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate_Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection_Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection_Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured_M3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured_kWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured_Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured_Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houseboat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add room type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove room type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOnlineImageFTP</name>
    <message>
        <source>Cannot connect to Image server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image path defined in HotelSetup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change directory failed: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TVeradineSystem</name>
    <message>
        <source>File '%1' was not found!

No charging will be done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading &quot;%1&quot; of room %2 on line %3 cannot be read. No charging will be done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Previous: %1. Current: %2. %3 enheder á %4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::THeatSystem</name>
    <message>
        <source>The roomnumber could not be found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A roomnumber could not be located in shared dataset!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat ware is not specified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File '%1' was not found!

No charging will be done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A roomnumber was not specified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat consumption could not be charged!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFlexControlMX</name>
    <message>
        <source>Failed to find consumption DLL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get consumption info from FlexControl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No electricity ware defined for this department. Can not charge electricity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No water ware defined for this department. Can not charge water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 - %3 %4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TSMSTemplateDialog</name>
    <message>
        <source>SMS Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a Text message to the multiple guests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use one of the template(s) below or make your own. You can use the tags to refer to information stored in Orvanta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View only active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save any changes to the templates and close this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save any changes to the templates without exiting this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Text Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the choosen template text to the selected guest(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard any changes and close this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is where you type the text to send to the guests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click on a tag, use the Add button or drag&apos;n drop the tag to where you want it in the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a tag to where the cursor is located.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutoPatternFrm</name>
    <message>
        <source>Marketing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select dates in calender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Digital Report?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating Digital reports ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report %1 manually generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error generate the following Reports: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report(s) sucessfully generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Digital reports is selected.<byte value="xd"/>
Please select the reports you want to generate by mark in column Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFormPowerMeter</name>
    <message>
        <source>Power meter charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power status on arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power status on departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Result </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated result amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Room </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardMX</name>
    <message>
        <source>Append cards to reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected reservation below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate cards on reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe a card in the reader to locate which reservation it belongs to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append cards to folios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected folio below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate cards on folios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe a card in the reader to locate which folio it belongs to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardCustomForm</name>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardManagerForm</name>
    <message>
        <source>Swipe Card Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete card(s)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add reservation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Append</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading card! Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot append card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reuse of old cards not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistered card type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card not loaded but found in the database. Reload and remove card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error when trying to delete a card re-loaded from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe the cards you want to delete. Press OK when your are done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardLocateForm</name>
    <message>
        <source>Card locater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate a card by swiping it in the reader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belongs to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCardTypeSelect</name>
    <message>
        <source>Select Cardtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Unknown Cardtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple possible cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a card type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TNTreeCardIssueForm</name>
    <message>
        <source>Issue N-Tree Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe Card/Bracelet to Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ware:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article Id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmImageSelector</name>
    <message>
        <source>Image selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Max %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or more images could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in loading images:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading images from webserver...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating subfolders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving images to new folder structure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCardManage</name>
    <message>
        <source>Manage Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple cards possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add missing types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Card codes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send as text message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the card type of the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is locked by another user! Please re-open data before adding a card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading card! Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New key codes will be generated. Press OK To continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close and re-open this form, to reload the new types!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cards are read only: %1 works on these reservations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guests&apos; cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TRogerKeyBatchFrm</name>
    <message>
        <source>Roger Key Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected reservation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error assigning card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card assingment completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TRogerKeyFrm</name>
    <message>
        <source>Roger Key Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Card Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card not assigned to any reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cards on reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Key card does not belong to the reservation that you are checking out.<byte value="xd"/>
Are you sure that you want to delete the Key Card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to %1 all cards on reservation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to %1 all cards on reservation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error ocurred duing %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TChannelRestrictionForm</name>
    <message>
        <source>Channel restrictions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set on the chosen days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose one or more days in the grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel offers no restriction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A soft close, a minimum stay and a maximum stay need a length of at least one night.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restriction could not be set: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTicketML</name>
    <message>
        <source>Terminal not found (&apos;%1&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer set up on Terminal not accessible on process Host (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;).
Install the printer on host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print ticket require Template and Printer in Terminal setup are specified (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticket &quot;%1&quot; of %2 is not printed: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptMX</name>
    <message>
        <source>Folio %1 holds no line that is not on a bill already.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TTicketForm</name>
    <message>
        <source>Ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticket Print Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log - Arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log - Print Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPeppolNational</name>
    <message>
        <source>The hotel&apos;s organisation number is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotel&apos;s organisation number %1 is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer&apos;s EAN or organisation number is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number %1 is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer&apos;s organisation number %1 is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCashBoxComponent</name>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-in deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanted deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift certificate redeemed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift certificate cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift certificate issued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts receivable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No credit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TFileViewer</name>
    <message>
        <source>The file was saved as<byte value="xd"/>%1<byte value="xd"/>No program on this workstation can show it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGiftCertificateMX</name>
    <message>
        <source>The gift certificate cannot be sold: its ware has no gift certificate type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gift certificate cannot be sold: the gift certificate number series is not set up.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GetTransactions</name>
    <message>
        <source>Transfer from folio %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOTARequestorLookupEditDialog</name>
    <message>
        <source>Company name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TOTARequestorLookupListDialog</name>
    <message>
        <source>Company name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterHyperlinkDialog</name>
    <message>
        <source>Hyperlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only web, FTP and mail addresses can be linked: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterFindDialog</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replacements were made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
