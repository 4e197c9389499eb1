/*
 * Fills a fresh test database with a small printing set-up and gives tests the means to add rules
 * and ask for an answer. A test first inserts its rules with Rule, then gets a manager bound to a
 * terminal name and lets it choose among them. The printers found at run time come from the
 * recording spooler, whose names are matched against the FullPath values stored here. Tests rely
 * on the exact numbers and names, so changing a row can alter results in several test classes.
 */
#pragma once
// A chain database with the printing set-up of two tills: printers, printer
// types (keys equal their kinds), templates with country variants, countries and
// the rules of TILL-1 and TILL-2. The hotel (customer 1) is Danish.

#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "support/ChainDatabase.h"
#include "support/RecordingPrintSpooler.h"

#include <memory>

namespace vendrix {

class TOutputRulesTest : public TChainDatabaseTest {
protected:
    static constexpr int Hotel = 1;
    enum { Denmark = 45, Sweden = 46, Norway = 47 };

    void SetUp() override
    {
        // Must run first, since the inserts below need the database it prepares.
        TChainDatabaseTest::SetUp();
        db.Exec("INSERT INTO Terminals (TerminalNumber, Name) VALUES (1, 'TILL-1'), (2, 'TILL-2')");
        // Only printers 1 and 6 have a control code, so they alone can serve as the cash-drawer
        // route. Printer 5 is stored as "Front Desk", a name the spooler knows only with a session
        // suffix.
        db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath, EscapeCode) VALUES"
                " (1, 'Receipt', 'Receipt', '[p0[25][250]'), (2, 'Office', 'Office HP', NULL),"
                " (3, 'Preview', 'Screen', NULL), (4, 'Card terminal', 'Pinpad printer', NULL),"
                " (5, 'Front desk', 'Front Desk', NULL), (6, 'Bar', 'Bar printer', '[p0[25][250]')");
        db.Exec("INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, Name, CashNoOfCopies,"
                " LedgerVoucherNoOfCopies) VALUES (3, 3, 'Card slip', 1, 0), (4, 4, 'Kitchen', 1, 0),"
                " (7, 7, 'Letter', 1, 0), (8, 8, 'Confirmation', 1, 0), (14, 14, 'Sale', 1, 0), (15, 15, 'Invoice', 1, 1),"
                " (16, 16, 'Room', 1, 0), (17, 17, 'Table', 1, 0), (18, 18, 'No sale', 1, 0),"
                " (21, 21, 'Report', 1, 0)");
        // Norway gets %1 as its master country, which is Denmark's 45, while Sweden points to
        // itself. A Norwegian rule thus ends at the Danish template and a Swedish one at its own
        // variant.
        db.Exec(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryName, CountryCode, SortNumber,"
                               " FkCountryMasterTemplateAlt, MarkAsDeleted, CountryGroupNumber) VALUES (%1, 'Denmark', 'DK', 1, %1, 0, 1),"
                               " (%2, 'Sweden', 'SE', 2, %2, 0, 1), (%3, 'Norway', 'NO', 3, %1, 0, 1)")
                    .arg(Denmark)
                    .arg(Sweden)
                    .arg(Norway));
        db.Exec(QStringLiteral("UPDATE Customer SET CountryNumber = %1 WHERE CustomerNumber = %2").arg(Denmark).arg(Hotel));
        // Output-rule templates 10 and 11 with a Swedish variant of 10, and a letter
        // template that is none of the till's.
        db.Exec("INSERT INTO Templates (TemplateNumber, Name, TemplateGroup, CountryNumber, FkTemplateMaster, Active)"
                " VALUES (10, 'Receipt A', 2, 45, NULL, 1), (11, 'Receipt B', 2, NULL, NULL, 1),"
                " (12, 'Receipt A SE', 2, 46, 10, 1), (13, 'Letter', 3, NULL, NULL, 1)");
        db.Exec("INSERT INTO PrinterTypeTemplateXtab (PrinterTypeNumber, FkCustomerHotel, TemplateNumber)"
                " VALUES (17, 1, 11), (17, 1002, 10)");
    }

    // Adds a rule: terminal, printer type, sort, printer (0 none), device (-1 NULL),
    // template (0 none), payment ware (0 none), country (0 none), name.
    void Rule(int ATerminal, int AType, int ASort, int APrinter, int ADevice, int ATemplate, int AWare = 0,
              int ACountry = 0, const QString& AName = QStringLiteral("Rule"))
    {
        // Turns the 0 that means "none" into NULL, so no rule points to a row numbered 0.
        const auto value = [](int v) { return v > 0 ? QString::number(v) : QStringLiteral("NULL"); };
        // The device is tested for being negative instead of going through the helper, so a device
        // value of 0 is stored as 0 and not as NULL.
        db.Exec(QStringLiteral("INSERT INTO PrinterSetupXTab (TerminalNumber, PrinterTypeNumber, SortNumber,"
                               " PrinterNumber, OutputDevice, FkTemplate, FkWarePayment, FkCountry, Name)"
                               " VALUES (%1, %2, %3, %4, %5, %6, %7, %8, '%9')")
                    .arg(ATerminal)
                    .arg(AType)
                    .arg(ASort)
                    .arg(value(APrinter), ADevice < 0 ? QStringLiteral("NULL") : QString::number(ADevice),
                         value(ATemplate), value(AWare), value(ACountry), AName));
    }

    // The caller owns the manager. Each call builds a new one, so nothing an earlier manager has
    // read or chosen carries over.
    std::unique_ptr<TOutputRuleClientMX> Manager(const QString& ATerminal)
    {
        auto manager = std::make_unique<TOutputRuleClientMX>();
        manager->OutputRuleCurrent().SetTerminalName4Client(ATerminal);
        return manager;
    }

    void TearDown() override
    {
        // The login object is reached through a global call and outlives the test, so a card
        // terminal switched on in one test would change the rule choice in the next.
        GetLoginSMX()->SetWifiPinpadIsAvailable(false);
        TChainDatabaseTest::TearDown();
    }

    TRecordingPrintSpooler spooler{{"Receipt", "Office HP", "Pinpad printer", "Front Desk (Session 3)",
                                    "Front Desk (Session 4) redirected", "Bar printer"}};
};

} // namespace vendrix
