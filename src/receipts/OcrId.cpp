/*
 * Builds the payment identification line of an invoice, bill or reservation from fixed-width
 * number fields. PaymentIdByType settles the form and the number to use, joins the fields of the
 * chosen kind, has the check digit added and stores the line in the record it was given. The kinds
 * with a creditor and hotel prefix share L21, and two of the reservation kinds share
 * ReferenceWithGuest. The label lists are indexed by the same kind values, so labels and cases
 * have to be kept in step.
 */
#include "receipts/OcrId.h"

#include "core/StringFormat.h"
#include "core/Validation.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

namespace {

// The short form gives the shorter line; the long form needs a creditor number
// of exactly seven characters and is never used for an electronic invoice.
struct TOcrForm {
    bool Long = false;
    // Width(6, 7) after an eight-digit field gives 14 digits in the short form and 15 in the long
    // one, so 15 or 16 with the check digit.
    int Width(int AShort, int ALong) const { return Long ? ALong : AShort; }
};

QString Z(int ANumDigit, const QString& AText) { return TString::LeadingZeros(ANumDigit, AText); }
QString Z(int ANumDigit, int ANumber) { return TString::LeadingZeros(ANumDigit, ANumber); }
// Inner blanks become zeros too: "12 4" turns into 1204, where WithoutBlanks would give 124.
QString Blanks2Zeros(QString AText) { return AText.replace(QLatin1Char(' '), QLatin1Char('0')); }
QString RightIn(const QString& AText, int AWidth) { return AText.rightJustified(AWidth, QLatin1Char(' ')); }
// Text that is too long keeps its first characters: 1234567 in a width of 6 gives 123456, while
// RightIn would return all seven.
QString RightInCut(const QString& AText, int AWidth) { return AText.rightJustified(AWidth, QLatin1Char(' '), true); }

QString WithoutBlanks(const QString& AText)
{
    QString text = AText;
    return text.remove(QLatin1Char(' '));
}

QString Luhn(QString ALine)
{
    // Modulus10 works on the string in place; ALine is a copy, so callers can pass a joined
    // expression directly.
    TString::Modulus10(ALine);
    return ALine;
}

// The 21-digit kinds: the creditor prefix of eight characters, then the two
// six-character fields. False only for a creditor number longer than eight.
bool L21(TOcrInfo& AOcrInfo, int ANumber, bool ACustomerFirst)
{
    // Without a number the identification line keeps what it held, and the answer is still true.
    if (ANumber < 1)
        return true;
    const QString creditor = AOcrInfo.HotelCreditorNumber.trimmed();
    const QString hotel = QString::number(AOcrInfo.HotelNumber);
    const qsizetype b = creditor.size();
    QString prefix;
    bool answer = true;
    // A creditor number of eight or more characters is the whole prefix and the hotel is left out.
    // A longer one still yields a line, but the answer is false.
    if (b >= 8) {
        prefix = creditor;
        answer = b == 8;
    } else if (b + hotel.size() > 8) {
        // Creditor and hotel do not fit into eight together, so the hotel is dropped: creditor
        // 1234567 with hotel 12 gives 01234567.
        prefix = RightIn(creditor, 8);
    } else {
        // The creditor takes at least six places and the hotel the rest: 12345 with hotel 7 gives
        // 01234507, and 1234567 with hotel 5 gives 12345675. The blanks in between become zeros
        // further down.
        const int width = static_cast<int>(std::max<qsizetype>(b, 6));
        prefix = RightIn(creditor, width);
        // A hotel number of three or more digits is not written; the prefix is then filled with
        // zeros on the left, so creditor 12345 with hotel 123 gives 00012345.
        if (hotel.size() <= 2)
            prefix += RightIn(hotel, 8 - width);
    }
    if (prefix.size() < 8)
        prefix = prefix.rightJustified(8, QLatin1Char('0'));
    const QString number = RightInCut(QString::number(ANumber), 6);
    const QString customer = RightInCut(AOcrInfo.CustomerNumber, 6);
    // Eight prefix places and two fields of six make 20 digits, and the check digit is the 21st.
    // Blanks must be zeros before it is computed.
    AOcrInfo.IdentificationNumber = Luhn(Blanks2Zeros(prefix + (ACustomerFirst ? customer + number : number + customer)));
    return answer;
}

// The reference and guest part of kinds 6 and 31: the reference in 8/9 and the
// guest in 3, cut to 11/12; kind 6 without a guest takes the reference alone.
QString ReferenceWithGuest(const TOcrInfo& AOcrInfo, const TOcrForm& AForm, bool AWithoutGuest)
{
    const QString reference = QString::number(AOcrInfo.ReferenceNumber);
    // In the short form reference 12345 with guest 2 gives 00012345002, and without a guest
    // 00000012345.
    const QString part = AWithoutGuest ? RightIn(reference, AForm.Width(11, 12))
                                       : (RightIn(reference, AForm.Width(8, 9))
                                          + RightIn(QString::number(AOcrInfo.GuestNumber), 3))
                                             .left(AForm.Width(11, 12));
    return Blanks2Zeros(part);
}

// Only lengthens: a line already at the width or beyond it comes back unchanged.
QString PadTo(const QString& ALine, int AWidth) { return ALine.rightJustified(AWidth, QLatin1Char('0')); }

const QStringList& Labels()
{
    // An entry's position is the value of its kind, so entries must not be moved or left out. The
    // list is shared and stays untouched; callers change their own copies.
    static const QStringList labels{
        QString(), // no kind: NoneLabel()
        QStringLiteral("01.Creditor-6, Hotel-2, Customer-6, InvoiceNumber 6 Length 21"),
        QStringLiteral("02.Creditor-6, Hotel-2, Customer-6, InvoiceNumber 6 L21"),
        QStringLiteral("03.Creditor-6, Hotel-2, Customer-6, ReferenceNumber 6 L21"),
        QStringLiteral("04.Invoice-7/10, CustomerNumber 7/10 L15/21"),
        QStringLiteral("05.Phone-8, InvoiceNumber 6/7 L15/16"),
        QStringLiteral("06.Hotel-2, Reference-&GuestNumber 11/12 L15/16"),
        QStringLiteral("07.Creditor-6, Hotel-2, Invoice-6, CustomerNumber 6 L21"),
        QStringLiteral("08.Creditor-6, Hotel-2, Invoice-6, CustomerNumber 6 L21"),
        QStringLiteral("09.Creditor-6, Hotel-2, Reference-6, CustomerNumber 6 L21"),
        QStringLiteral("10.Invoice-9, Customer-6, CreditorNumber 3 L19"),
        QStringLiteral("11.Invoice-10, CustomerNumber 10 L21"),
        QStringLiteral("12.Invoice-7 & CustomerNumber 7/8 L15/16"),
        QStringLiteral("13. 9, Creditor-4, InvoiceNumber 8, 00 L16"),
        QStringLiteral("14.InvoiceNumber 13/14, 0 L15/16"),
        QStringLiteral("15.Customer-7, InvoiceNumber 7/8. L15/16"),
        QStringLiteral("16.Reference-8, InvoiceNumber 6/7 L15/16"),
        QStringLiteral("17.Invoice-8, ReferenceNumber 6/7 L15/16"),
        QStringLiteral("18.Creditor-7, InvoiceNumber 7/8 L15/16"),
        QStringLiteral("19.Invoice-7/8, CustomerNumber 7 L15/16"),
        QStringLiteral("20.Customer-7, InvoiceNumber 7/8 L15/16"),
        QStringLiteral("21.InvoiceNumber L7/8"),
        QStringLiteral("22.InvoiceNumber L15/16"),
        QStringLiteral("23.DebtorAccount-8/9, InvoiceNumber 6 L15/16"),
        QStringLiteral("24.InvoiceNumber L7"),
        QStringLiteral("25.InvoiceNumber Length L10"),
        QStringLiteral("26.InvoiceNumber Length L13"),
        QStringLiteral("27. 000, Customer-5, InvoiceNumber 5 L14"),
        QStringLiteral("28. 0, Customer-5, InvoiceNumber 7 L14"),
        QStringLiteral("29.Customer-8, InvoiceNumber 6/7 L15/16"),
        QStringLiteral("30. 1, DebtorAccount-6, InvoiceNumber 8 L16"),
        QStringLiteral("31.Hotel-3, Reference-&GuestNumber 11/12 L15/16"),
        QStringLiteral("32.Reference-&GuestNumber 14/15 L15/16"),
        QStringLiteral("33.InvoiceNumber 5/6 L11/12"),
        QStringLiteral("34.Customer-5, Invoice-5 L11"),
    };
    return labels;
}

// The label of no kind, as every "<None>" of a list reads.
QString NoneLabel() { return QCoreApplication::translate("TTDataSet", "<None>"); }

} // namespace

QStringList TOcrId::PaymentIdentificationLabels()
{
    // The copy is labelled at each call, so the text for no kind follows the language in use at
    // that moment.
    QStringList labels = Labels();
    labels[pitNone] = NoneLabel();
    return labels;
}

QStringList TOcrId::ReferencePaymentIdentificationLabels()
{
    static const QStringList labels = [] {
        // The list has a place for each kind, so it can be indexed like the full one; kinds not
        // set here stay empty. The numbers in these texts count this short list only: the entry
        // reading 04 stands at the place of kind 31.
        QStringList list(PaymentIdentificationTypeCount);
        list[pitCustomerReferenceL21] = QStringLiteral("01.Creditor-6, Hotel-2, Customer-6, ReferenceNumber 6 L21");
        list[pitHotel2ReferenceL1516] = QStringLiteral("02.Hotel-2, 0/1, Reference-&GuestNumber 11/12 L15/16");
        list[pitReferenceCustomerL21] = QStringLiteral("03.Creditor-6, Hotel-2, Reference-6, CustomerNumber 6 L21");
        list[pitHotel3ReferenceL1516] = QStringLiteral("04.Hotel-3, Reference-&GuestNumber 11/12 L15/16");
        list[pitReferenceL1516] = QStringLiteral("05.Reference-&GuestNumber 14/15 L15/16");
        return list;
    }();
    QStringList translated = labels;
    translated[pitNone] = NoneLabel();
    return translated;
}

// True means the kind is known, not that a line was written: kinds that need a number leave the
// old line when there is none. False comes from no kind, an unlisted value or a creditor number
// too long for L21.
bool TOcrId::PaymentIdByType(TOcrInfo& AOcrInfo, TPaymentIdentificationType APaymentIdentificationType,
                             bool AEInvoice)
{
    const TOcrForm form{!AEInvoice && AOcrInfo.HotelCreditorNumber.size() == 7};
    // An invoice number goes before the bill number. The result may still be 0; some cases below
    // test for that, the others build their line regardless.
    const int n = AOcrInfo.InvoiceNumber > 0 ? AOcrInfo.InvoiceNumber : AOcrInfo.BillNumber;
    // The kinds differ in how they treat blanks in the customer number: some close the gaps, some
    // trim the ends and some take the text as it is. Changing one for another can change the
    // resulting line.
    const QString customerNoBlanks = WithoutBlanks(AOcrInfo.CustomerNumber);
    const QString customerTrimmed = AOcrInfo.CustomerNumber.trimmed();
    const QString& customer = AOcrInfo.CustomerNumber;
    // A reference into the record, so each assignment to line below is the stored result.
    QString& line = AOcrInfo.IdentificationNumber;
    switch (APaymentIdentificationType) {
    // Both kinds give the same line, since n already holds whichever of the two numbers applies.
    case pitCustomerBillL21:
    case pitCustomerInvoiceL21:
        return L21(AOcrInfo, n, true);
    case pitCustomerReferenceL21:
        return L21(AOcrInfo, AOcrInfo.ReferenceNumber, true);
    case pitBillCustomerL21:
    case pitInvoiceCustomerL21:
        return L21(AOcrInfo, n, false);
    case pitReferenceCustomerL21:
        return L21(AOcrInfo, AOcrInfo.ReferenceNumber, false);
    case pitCustomerBillL1516:
        // In the short form customer "12 34" with number 567 gives 00001234 and 000567, then the
        // check digit.
        if (n > 0)
            line = Luhn(Z(8, customerNoBlanks) + Z(form.Width(6, 7), n));
        return true;
    case pitCustomerPhoneBillL1516:
        if (n > 0)
            line = Luhn(Z(8, WithoutBlanks(AOcrInfo.PhoneNumber)) + Z(form.Width(6, 7), n));
        return true;
    case pitHotel2ReferenceL1516: {
        // Only a negative guest number means no guest; guest 0 is still written. The digit after
        // the hotel tells the two layouts apart. In the short form hotel 12, reference 12345 and
        // guest 2 give 12000012345002 before the check digit.
        const bool withoutGuest = AOcrInfo.GuestNumber < 0;
        const QString head = Z(2, RightIn(QString::number(AOcrInfo.HotelNumber), 2))
                             + (withoutGuest ? QStringLiteral("1") : QStringLiteral("0"));
        line = Luhn(PadTo(head + Z(form.Width(11, 12), ReferenceWithGuest(AOcrInfo, form, withoutGuest)),
                          form.Width(14, 15)));
        return true;
    }
    case pitCustomerInvoiceCompanyL19:
        line = Luhn(Z(9, n) + Z(6, customerTrimmed) + Z(3, AOcrInfo.HotelCreditorNumber.trimmed()));
        return true;
    case pitCustomerInvoiceNoCreditorL21:
        line = Luhn(Z(10, n) + Z(10, customerTrimmed));
        return true;
    case pitCustomerInvoiceNoCreditorL1516:
        line = Luhn(Z(7, n) + Z(7, customerTrimmed));
        return true;
    case pitCreditorInvoiceL16:
        // The 9, four creditor digits, eight number digits and the two closing zeros make 15, and
        // the check digit follows the zeros.
        line = Luhn(QStringLiteral("9") + Z(4, AOcrInfo.HotelCreditorNumber.trimmed()) + Z(8, n)
                    + QStringLiteral("00"));
        return true;
    case pitBillNumber0ControlL1516:
        line = Luhn(Z(form.Width(13, 14), n) + QStringLiteral("0"));
        return true;
    case pitCustomerBillL1516I:
        if (n > 0)
            line = Luhn(Z(7, customerNoBlanks) + Z(form.Width(7, 8), n));
        return true;
    case pitReferenceBillL1516:
        line = Luhn(Z(8, AOcrInfo.ReferenceNumber) + Z(form.Width(6, 7), n));
        return true;
    case pitBillReferenceL1516:
        line = Luhn(Z(8, n) + Z(form.Width(6, 7), AOcrInfo.ReferenceNumber));
        return true;
    case pitDebtorInvoiceL1516:
        line = Luhn(Z(7, AOcrInfo.DebitorNumber) + Z(form.Width(7, 8), n));
        return true;
    case pitInvoiceCustomerL1516:
        line = Luhn(Z(form.Width(7, 8), n) + Z(7, customerTrimmed));
        return true;
    case pitCustomerInvoiceL1516:
        line = Luhn(Z(7, customerTrimmed) + Z(form.Width(7, 8), n));
        return true;
    case pitInvoiceL0708:
        line = Luhn(Z(form.Width(7, 8), n));
        return true;
    case pitInvoiceL1516:
        line = Luhn(Z(form.Width(14, 15), n));
        return true;
    case pitDebtorAccountInvoiceL1516:
        // Here the long form widens the account, not the invoice number, which stays at six.
        line = Luhn(Z(form.Width(8, 9), AOcrInfo.DebtorAccount) + Z(6, n));
        return true;
    case pitInvoiceL7:
        // The length in the names of this kind and the next two includes the check digit, hence
        // one digit less in each: 6, 9 and 12.
        line = Luhn(Z(6, n));
        return true;
    case pitInvoiceL10:
        line = Luhn(Z(9, n));
        return true;
    case pitInvoiceL13:
        line = Luhn(Z(12, n));
        return true;
    case pit000CustomerInvoiceL14:
        // The outer width supplies the leading zeros: 5 and 5 digits in 13 leave three, while 5
        // and 7 in the next kind leave one.
        line = Luhn(Z(13, Z(5, customer) + Z(5, n)));
        return true;
    case pit00CustomerInvoiceL14:
        line = Luhn(Z(13, Z(5, customer) + Z(7, n)));
        return true;
    case pitCustomer8InvoiceL1516:
        line = Luhn(Z(8, customer) + Z(form.Width(6, 7), n));
        return true;
    case pitDebtorAccountInvoiceMod11L16: {
        // Modulus11 also changes its argument in place, so the 15 digits are completed in a local
        // string before being stored.
        QString text = QStringLiteral("1") + Z(6, AOcrInfo.DebtorAccount) + Z(8, n);
        TString::Modulus11(text);
        line = text;
        return true;
    }
    case pitHotel3ReferenceL1516:
        // Three hotel digits fill the places that the two-digit kind gives to hotel and guest
        // marker, so both come to 14 or 15 digits.
        line = Luhn(PadTo(Z(3, AOcrInfo.HotelNumber) + Z(form.Width(11, 12), ReferenceWithGuest(AOcrInfo, form, false)),
                          form.Width(14, 15)));
        return true;
    case pitReferenceL1516: {
        // In the short form reference 12345 with guest 2 gives 00000012345002; the cut keeps the
        // first 14 characters, or 15 in the long form.
        const QString part = (RightIn(QString::number(AOcrInfo.ReferenceNumber), form.Width(11, 12))
                              + RightIn(QString::number(AOcrInfo.GuestNumber), 3))
                                 .left(form.Width(14, 15));
        line = Luhn(Z(form.Width(14, 15), Blanks2Zeros(part)));
        return true;
    }
    case pitInvoiceNumber11L12:
        // The number's own length sets the width here, not the form: 12345 is filled to 10 digits
        // and 123456 to 11, giving 11 or 12 with the check digit.
        line = Luhn(QString::number(n).size() == 5 ? Z(10, n) : Z(11, n));
        return true;
    case pitCustomer5Invoice5:
        line = Luhn(Z(5, customer) + Z(5, n));
        return true;
    case pitNone:
        break;
    }
    return false;
}

} // namespace vendrix
