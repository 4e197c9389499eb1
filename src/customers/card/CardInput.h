#pragma once
// What the card's controls hold when a save starts (TCardInput), and the values
// the checks take from them (TCardValues) before anything is written. The card
// window fills the input from its controls; a control the window does not show
// keeps the value the customer was loaded with.

#include "core/CodeTexts.h"
#include "core/Currency.h"

#include <QString>

namespace vendrix {

// -1 in a list's selection: nothing is selected.
struct TCardInput {
    QString OnlineLogin;
    QString OnlinePassword;
    QString LastName;
    bool LastNameEnabled = true;
    QString FirstName;
    QString MiddleName;
    QString Suffix;
    QString JobTitle;
    int GenderTitle = -1;
    QString Address1;
    QString Address2;
    QString Address3;
    QString ZipCode;
    QString City;
    // The country list: its text, the number of the selected country (-1 none).
    QString CountryText;
    int CountryNumber = -1;
    bool CountryEnabled = true;
    int Region = -1;
    QString ExternDebitor;
    QString DebtorAccount;
    QString PassPort;
    QString CVRSE;
    QString IATANumber;
    QString NBDate;
    QString MemberCard;
    QString WindaId;
    int Salesman = -1;
    int Segment = -1;
    int PointOfSale = -1;
    int Purpose = -1;
    int GuestType = -1;
    // The agreements of the page shown for the customer's type.
    QString PaymentMonth;
    QString PaymentDays;
    int LedgerType = -1;
    // The selected item's number of the split bill, payment type, bonus payment
    // and bill type lists (0: "None").
    int SplitBill = 0;
    int PaymentType = 0;
    int BonusPayment = 0;
    int BillType = 0;
    bool InvoiceFee = false;
    // The yield filter's number (0: "None"; -1: nothing selected, the stored one stays).
    int Yield = -1;
    // The e-invoice layout items checked (a guest keeps the stored ones).
    TEfMappingRuleSet EfMappingRule;
    // The owner's boxes: another party may book, the owner's figures include VAT.
    bool Allow3rdPartyReservations = false;
    bool OwnerCalcInclVAT = false;
    TCurrency CreditMax;
    // The currency's country number (-1: none selected).
    int Currency = -1;
    QString HotelNumber;
    bool LocalHotel = false;
    QString DIBSHotelID;
    QString Phone;
    QString Mobile;
    // The captions the phone checks name the fields with.
    QString PhoneCaption;
    QString MobileCaption;
    QString Fax;
    QString Web;
    QString Mail;
    // "Mail" ticked: the customer is to have a mail address.
    bool MailWanted = false;
    bool PDFConversion = false;
    bool DoAnonymize = false;
    bool BlockGDPRMails = false;
    bool PaymentAtCheckin = false;
    bool OnlineBookingAllowed = false;
    // The online rate and availability modes (-1: the default settings).
    int OnlineRates = -1;
    int OnlineAvailability = -1;
    bool NotWanted = false;
    // The consents page changed the newsletter consent.
    bool NewsletterConsentChanged = false;
    int BillDevice = -1;
    // The language's number (-1: "<None>" or nothing chosen) and whether its list is usable.
    int Language = -1;
    bool LanguageEnabled = true;
    // The four flag fields, A to D, as typed.
    QString Flags[4];
    // A sales channel's digicode; kept as stored where the card has no such field.
    QString Digicode;
    bool DigicodeShown = false;
    // The smoker icon's status (a TSmokerStatus).
    int IsSmoker = 0;
};

// The values the checks assigned, read by the field write.
struct TCardValues {
    QString InetLogin;
    QString InetPassWord;
    int Region = 0;
    int ExternDebitor = 0;
    QString DebtorAccount;
    QString PassportNumber;
    QString CountryCodeStr;
    QString ZipCode;
    QString City;
    QString GenderTitle;
    QString CompanyNumber;
    QString IATANumber;
    QString NBDate;
    QString NBDateCard;
    QString PaymentMethodMonth;
    QString PaymentMethodDays;
    int LedgerTypeNumber = 0;
    int AggrementLedgerTypeWareNumber = 0;
    int SplitBillNumber = 0;
    int BillTypeNumber = 0;
    int ComboBoxPaymentTypeWareNumber = 0;
    int BonusPaymentWareNumber = 0;
    int InvoiceFee = 0;
    QString WindaId;
    int HotelNumber = -1;
    QString CustomerPhoneNumber;
    QString CustomerCellPhoneNumber;
    QString CustomerFaxNumber;
    QString CustomerWeb;
    bool PDFConversion = false;
    bool ForceAnonymization = false;
    bool GDPRMailBlocked = false;
    bool PaymentAtCheckin = false;
    bool OnlineBookingAllowed = false;
    int DeviceType = -1;
    // No mail address while none is required to be typed: the save logs it.
    bool LogNoMail = false;
};

} // namespace vendrix
