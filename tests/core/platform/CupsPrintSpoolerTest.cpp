// The CUPS spooler against the workstation's CUPS server; skipped, with the
// reason, where no server answers. VENDRIX_TEST_CUPS_PRINTER names a raw queue the
// test may print to.

#include "core/platform/CupsPrintSpooler.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(CupsPrintSpooler, ListsTheDestinationsAndRefusesAnUnknownPrinter)
{
    QString reason;
    if (!TCupsPrintSpooler::ServerReachable(&reason))
        GTEST_SKIP() << reason.toStdString();
    TCupsPrintSpooler spooler;
    const QStringList printers = spooler.Printers();
    EXPECT_TRUE(spooler.LastError().isEmpty()) << spooler.LastError().toStdString();
    EXPECT_FALSE(printers.contains(QStringLiteral("vendrix-no-such-printer")));
    EXPECT_FALSE(spooler.PrintRaw(QStringLiteral("vendrix-no-such-printer"), QStringLiteral("Bell"), "\x1bp"));
    EXPECT_FALSE(spooler.LastError().isEmpty());

    const QString raw = qEnvironmentVariable("VENDRIX_TEST_CUPS_PRINTER");
    if (raw.isEmpty())
        GTEST_SKIP() << "no raw queue named in VENDRIX_TEST_CUPS_PRINTER";
    EXPECT_TRUE(printers.contains(raw));
    EXPECT_TRUE(spooler.PrintRaw(raw, QStringLiteral("Bell"), QByteArray("\x1bp0\x19\xfa\x1b" "d\x08", 8)))
        << spooler.LastError().toStdString();
}

TEST(CupsPrintSpooler, TextPagesNeedAGuiApplication)
{
    QString error;
    EXPECT_TRUE(RenderTextPages(QStringLiteral("Slip"), {QStringLiteral("line")}, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

} // namespace vendrix
