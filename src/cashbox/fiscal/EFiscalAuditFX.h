#pragma once
// The reads of the SAF-T writer (TEFiscalAudit_NO): the stored X and Z reports of
// the cash boxes, the company, employee and article rows a file names, and the
// content of a receipt as the file and the receipt's signature both read it. Each
// reads on the read-only state unless a state is given; an empty map when the row
// is missing.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <map>

namespace vendrix {

class TDbState;

// One sale line of a receipt at one VAT rate (a line of several rates gives one
// part per rate). Amounts in øre, signed as sold (a return is negative).
struct TSaftLine {
    int Gtn = 0;
    int Part = 0; // 0 for the first (or only) rate of the line
    int Ware = 0;
    int WareGroup = 0;
    QString WareGroupText;
    int Pieces = 0;
    int User = 0;
    QDateTime When;
    bool Discount = false; // a provision ware's line: the receipt's discount
    double VatPercent = 0;
    qint64 AmountIn = 0;
    qint64 Vat = 0; // the line's VAT rounded to øre, as its line shows it
    // The line's VAT as its counter-lines hold it, in ten-thousandths of a krone:
    // the receipt's VAT of a rate is their sum, rounded once.
    qint64 VatExact = 0;

    bool operator==(const TSaftLine&) const = default;
};

// One payment line of a receipt; Amount in øre (NOK), signed as the bill shows it.
struct TSaftPayment {
    int TransactionNumber = 0;
    int Type = 0; // a TPaymentType
    qint64 Amount = 0;
    // Read by ReadTenders: the tendered currency's code (empty for NOK), its rate
    // for one unit, the card's kind as the terminal named it and the terminal's
    // reference of the payment.
    QString Currency;
    double ExchangeRate = 0;
    QString Card;
    QString Reference;

    bool operator==(const TSaftPayment&) const = default;
};

struct TSaftReceipt {
    int PkInvoice = 0;
    QString BillNumber;
    int InvoiceNumber = 0;
    int ReceiptType = 0; // 0 a pre-bill, 1 a bill, 2 an invoice
    QDateTime Created;
    int User = 0;
    bool CopyPrinted = false;
    int PreBills = 0;    // the pre-bills made of its lines
    QString RelatedBill; // the bill a credit note cancels, when the store names it
    int FiscalKey = 0;   // PkReceiptFiscal; 0 without a fiscal row
    QString Marking;
    QString Signature;
    QString KeyVersion;
    bool Cancelled = false; // voided or cancelled as it stood after it was made
    QList<TSaftLine> Lines;
    QList<TSaftPayment> Payments; // tips left out: they are Tips
    qint64 Tips = 0;              // tips the payments took, positive

    bool Exists() const { return PkInvoice > 0; }
    bool operator==(const TSaftReceipt&) const = default;
    // Sales, discounts and tips.
    qint64 AmountIn() const;
    // The receipt's VAT of each rate, lines and discounts together, rounded to
    // øre once (half away from zero), as the X/Z counts it and the signature signs it.
    std::map<double, qint64> VatByRate() const;
    // AmountIn without the receipt's VAT.
    qint64 AmountEx() const;
    qint64 Paid() const;
};

class TEFiscalAuditFX {
public:
    // The documents stored for the box under the report number, oldest first (X
    // and Z reports are numbered apart, so several may share a number).
    static QStringList StoredReports(int AReportId, int ACashBox);
    // COMPANYNUMBER and LastName of the hotel's customer row.
    static QVariantMap Company(int AHotelCustomerNumber);
    // FirstName, LastName and EmploymentDate of the user.
    static QVariantMap Employee(int AUserIDNumber);
    // WareName, Entry and WareGroupNumber of the ware.
    static QVariantMap Article(int AWareNumber);
    // The provision wares (of a ware group of kind 5): a receipt's line of one is
    // its discount.
    static QSet<int> ProvisionWares();
    // CountryCode of the country, empty when unknown.
    static QString CountryCode(int ACountryNumber);
    // UserGroup of the user (a TUserGroup); 0 when unknown.
    static int UserGroup(int AUserIDNumber);
    // Address of the hotel's customer row: ADDRESS1, ADDRESS2, ZipCodeOverwrite,
    // CityOverWrite and the country's code as CountryCode.
    static QVariantMap Address(int AHotelCustomerNumber);
    // The receipt with its sale lines (by VAT rate), payments, tips and fiscal row.
    static TSaftReceipt Receipt(int APkInvoice, TDbState* AState = nullptr);
    // The receipts of the keys as Receipt reads each, by key (a key without a
    // receipt has none), read together: four statements for every 500 keys, not
    // four for each receipt. With ATenders each payment's currency and card too.
    static QHash<int, TSaftReceipt> Receipts(const QList<int>& AKeys, bool ATenders, TDbState* AState = nullptr);

    // The signatures of the fiscal rows (TReceiptSignature), on the caller's state:
    // the highest key version signed with (0: none), the last signature of the
    // register before the fiscal row (empty: none), and a row's signature stored.
    static int HighestKeyVersion(TDbState* AState);
    static QString PreviousSignature(TDbState* AState, const QString& AMarking, int AFiscalKey);
    static bool StoreSignature(TDbState* AState, int AFiscalKey, const QString& ASignature, const QString& AKeyVersion);
};

} // namespace vendrix
