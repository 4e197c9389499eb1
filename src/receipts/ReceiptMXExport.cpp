// The bill export file of a voucher bill's copy, and the copy's printed mark.
#include "receipts/ReceiptMX.h"

#include "core/Currency.h"
#include "core/FileCL.h"
#include "core/Log.h"
#include "core/SaveAtomically.h"
#include "data/XState.h"
#include "folio/store/FolioFX.h"
#include "receipts/ReceiptReadersFX.h"
#include "settings/HotelSetupTX.h"

#include <QDir>
#include <QLocale>

namespace vendrix {

namespace {

// A value in quotes as comma-separated files quote it (RFC 4180): a quote inside is
// doubled, and a line break stays inside the quotes, so that a reader that follows
// the quotes reads the value back whole and no text of a bill starts a line of its own.
QString Quoted(const QString& AValue)
{
    // The value is copied first because replace works in place. The text 5" pipe comes out as "5""
    // pipe", and an empty value still gives a pair of quotes.
    return QLatin1Char('"') + QString(AValue).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Values of one line: each quoted, joined by commas.
QString Line(const QStringList& AValues)
{
    QStringList quoted;
    for (const QString& value : AValues)
        quoted << Quoted(value);
    return quoted.join(QLatin1Char(','));
}

// A null value reads as empty text, so it still takes its place in the file.
QString Field(const TDataSet& ADataset, const char* AName)
{
    return ADataset.FieldByName(QLatin1String(AName)).toString();
}

// A date with a time loses the time before it is formatted, so 23:59 stays on its own day. A null
// or invalid date gives empty text, since an invalid QDate formats to nothing.
QString DateText(const QVariant& AValue)
{
    const QDate date = AValue.metaType().id() == QMetaType::QDateTime ? AValue.toDateTime().date() : AValue.toDate();
    return date.toString(QStringLiteral("yyyyMMdd"));
}

// A value that does not convert counts as zero, so one such row cannot stop a sum.
TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

// A rounded amount as the locale writes a currency value (no trailing zeros).
QString Amount(const TCurrency& AValue)
{
    // Rounding comes before the shortest form: 12.345 gives 12.35, 12.50 gives 12.5 and 100.00
    // gives 100, with the locale's decimal mark. Where that mark is a comma, the quotes of Line
    // keep the number one value.
    return QLocale().toString(AValue.Round(2, rmHalfAwayFromZero).ToDouble(), 'f', QLocale::FloatingPointShortest);
}

// An amount as the dataset shows it: two decimals.
QString Shown(const QVariant& AValue)
{
    // The two decimals are fixed here: 12.5 is written with 12 and 50, where Amount would drop the
    // last zero. Posting lines use this form, the totals and VAT lines use Amount.
    return QLocale().toString(Money(AValue).ToDouble(), 'f', 2);
}

} // namespace

// AfterGenerate calls this for a successful receipt. All lines are collected in memory and written
// in one go at the end, so the guards and reads above the write leave no half file behind.
void TReceiptMX::ExportToFile()
{
    TBasicClient& bill = BillCD();
    // The dataset is tested for being open and having a row before its fields are read. A bill
    // that is no copy or has no voucher ends here without the setup being asked.
    if (!bill.Active() || bill.IsEmpty() || !bill.FieldByName(QStringLiteral("Copy")).toBool()
        || !bill.FieldByName(QStringLiteral("Voucher")).toBool()
        || THotelSetupTX::SettingInt(hsBillExportFormat, 0) != 1)
        return;
    // A loaded folio's reservation and guest numbers win over those of the bill row.
    const bool folio = Folio && Folio->HasFolioRow();
    const int reference = folio ? Folio->Properties().ReferenceNumber()
                                : bill.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
    const int guest = folio ? Folio->Properties().GuestNumber()
                            : bill.FieldByName(QStringLiteral("GuestNumber")).toInt();
    const int key = Receipt().CurrentPkInvoice();
    const int billNumber = bill.FieldByName(QStringLiteral("Bill")).toInt();
    const QString fullName = (Field(bill, "FirstName") + QLatin1Char(' ') + Field(bill, "LastName")).trimmed();

    // The lines of this section carry no names, so a value is known by its position alone. Adding,
    // dropping or moving a line shifts the meaning of those after it.
    QStringList lines{QStringLiteral("[ADRESSE]")};
    // Both forms give three lines, which keeps the positions below the same for either address
    // type.
    const QStringList address = bill.FieldByName(QStringLiteral("AddressType")).toInt() > 1
                                    ? QStringList{Field(bill, "Title"), fullName, Field(bill, "Address1")}
                                    : QStringList{fullName, Field(bill, "Address"), Field(bill, "Address1")};
    for (const QString& value : address)
        lines << Quoted(value);
    for (const char* name : {"Attention", "ZipCode", "City", "Bill", "CustomerNumber"})
        lines << Quoted(Field(bill, name));
    // Without a reservation number nothing is looked up, and the purpose code of an empty
    // reservation fills the line.
    const TReceiptReservation reservation = reference > 0 ? TReceiptReaders::Get()->Select4Receipt(reference, guest)
                                                          : TReceiptReservation();
    lines << Quoted(QString::number(reservation.PurposeCode));
    // The clock is read once for both lines. Two reads around midnight could pair the old date
    // with the new time.
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& value : {DateText(bill.FieldByName(QStringLiteral("ArrivalDate"))),
                                 DateText(bill.FieldByName(QStringLiteral("DepartureDate"))),
                                 now.toString(QStringLiteral("yyyyMMdd")), now.toString(QStringLiteral("hh:mm:ss"))})
        lines << Quoted(value);
    for (const char* name : {"UserIDCode", "Reference", "RoomNumber"})
        lines << Quoted(Field(bill, name));

    TBasicClient& wares = WareCD();
    // Without postings the section's header is left out too.
    if (wares.Active() && !wares.IsEmpty()) {
        lines << QStringLiteral("[POSTERINGER]");
        for (wares.First(); !wares.Eof(); wares.Next())
            lines << Line({DateText(wares.FieldByName(QStringLiteral("Date"))), Field(wares, "Note"),
                           Field(wares, "Pcs"), Field(wares, "Text"), Shown(wares.FieldByName(QStringLiteral("Price"))),
                           Shown(wares.FieldByName(QStringLiteral("Total")))});
    }
    TBasicClient& vat = VatCD();
    // The sum is built from unrounded values and rounded once in Amount: three rows of 0.004 give
    // 0.012, written as 0.01, where rounding each row first would give 0.
    TCurrency vatTotal;
    for (vat.First(); !vat.Eof(); vat.Next())
        vatTotal += Money(vat.FieldByName(QStringLiteral("VatResult")));
    lines << QStringLiteral("[TOTAL]")
          << Line({Amount(Money(bill.FieldByName(QStringLiteral("WaresResultPrice")))), Amount(vatTotal)});
    lines << QStringLiteral("[MOMS]");
    // The total stands before the VAT lines in the file, so the rows are walked twice, and First
    // brings the cursor back from the end.
    for (vat.First(); !vat.Eof(); vat.Next())
        lines << Line({Amount(Money(vat.FieldByName(QStringLiteral("VatValue")))),
                       Amount(Money(vat.FieldByName(QStringLiteral("PriceExclVat")))),
                       Amount(Money(vat.FieldByName(QStringLiteral("VatResult"))))});
    // A company's reservation head lists the guests it booked, without a header.
    if (reference > 0 && guest == 0 && bill.FieldByName(QStringLiteral("AddressType")).toInt() > 1)
        for (const TReceiptBookedGuest& booked : TReceiptReaders::Get()->BookedGuestList(reference))
            lines << Line({(booked.FirstName + QLatin1Char(' ') + booked.LastName).trimmed(),
                           QString::number(booked.RoomNumber), QString::number(booked.NumberOfDays)});

    const QString folder = ExportFolder.isEmpty() ? TFileCL::BuildFullPath(QStringLiteral("Export"), QString())
                                                  : ExportFolder;
    // Hotel customer 7, receipt key 1200 and bill 55 give 7_1200_55.kmd, so exporting the same
    // copy again arrives at the same name.
    const QString name = QStringLiteral("%1_%2_%3.kmd").arg(HotelCustomerNumber()).arg(key).arg(billNumber);
    const QString file = QDir(folder).filePath(name);
    const QByteArray text = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    // This text stands for the empty folder, where the test below stops before SaveAtomically
    // could fill in a cause of its own. A failure is logged and does not change the receipt's
    // result.
    QString cause = QStringLiteral("no export folder");
    if (folder.isEmpty() || !SaveAtomically(file, text, &cause))
        Log().Add(letError, ClassName() + QStringLiteral(".ExportToFile"), QStringLiteral("%1: %2").arg(file, cause));
}

void TReceiptMX::DoMarkCopyPrinted()
{
    TBasicClient& bill = BillCD();
    if (!bill.Active() || bill.IsEmpty() || bill.FieldByName(QStringLiteral("Bill")).toInt() <= 0
        || !bill.FieldByName(QStringLiteral("Copy")).toBool())
        return;
    // The mark is stored by the receipt's key, so a receipt without one has nothing to mark.
    const int key = Receipt().CurrentPkInvoice();
    if (key <= 0)
        return;
    // The mark gets a unit of work of its own. Commit comes last, so an exception from the update
    // leaves before it is reached.
    TXStateGuard work(ClassName() + QStringLiteral(".DoMarkCopyPrinted"));
    TReceiptFX::MarkCopyPrinted(work.State(), key);
    work.Commit();
}

} // namespace vendrix
