// The course operations of the name-list manager: where and what a course is,
// who instructs it, what it costs, finding its participants again by customer,
// name or e-mail, and mailing a participant's certificates.

#include "conference/halls/HallMeetingListMX.h"

#include "conference/halls/CourseFX.h"
#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallTypeFX.h"
#include "core/Folders.h"
#include "core/StringTokens.h"
#include "customers/CourseCategoriesFX.h"
#include "customers/CoursePassesFX.h"
#include "customers/ReservationAddressFX.h"
#include "customers/followup/FollowUpMX.h"
#include "products/ProductExtendedFX.h"
#include "products/ProductPriceFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "schema/fx/BaseAttachmentFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "settings/MailServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace vendrix {

namespace {

const char* const kContext = "vendrix::THallMeetingListMX";

// GetCourseInstructorCustomerNumber returns this when a course has neither a signing nor a
// qualified instructor. It is negative, so a caller has to test for a value above 0 before using
// the result as a customer number.
constexpr int kNoInstructor = -9999;

// The main reservation of the course the reservation belongs to; itself when it
// is linked under none.
int MainOf(int AReferenceNumber)
{
    // A result of 0 or less means no link was found, and the number given is then taken as the
    // course itself. The lookups below can therefore be called with a participant's reservation as
    // well as with the main one.
    const int main = TReservationReservationXtabFX::GetMainReservation(AReferenceNumber);
    return main > 0 ? main : AReferenceNumber;
}

// Saves the link lookup when the caller already knows that it holds the main reservation's number.
int MainOrSelf(int AReferenceNumber, bool AIsMainRefNo)
{
    return AIsMainRefNo ? AReferenceNumber : MainOf(AReferenceNumber);
}

// The stored name's last part: no folder of it reaches the file system, and no
// "," splits the mail's list of files.
QString BaseName(const QString& AName)
{
    // Both separators are cut, whatever the platform, because the name may have been stored on
    // another one: "a/b\c,d.pdf" becomes "c_d.pdf".
    QString name = AName.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1).trimmed();
    name.replace(QLatin1Char(','), QLatin1Char('_'));
    // The cut can leave nothing, as for "docs/", or a name that means a folder rather than a file.
    // Both get a fixed name, so the path built from it always ends in a file name.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("certificate");
    return name;
}

bool SignedIn()
{
    // The login object can be null. SendCertificateEmail reads GetLoginSMX() without a test of its
    // own wherever this has answered true.
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn();
}

// The function that MailSender gives its service point at construction; it passes the mail on to
// SendReportMail unchanged.
bool SendByReportRoute(QString& AErrorMsg, const TReportMail& AMail)
{
    return SendReportMail(AErrorMsg, AMail);
}

// Writes the person's certificates into AFolder, each in a folder named by its
// attachment number; the files written.
QStringList WriteCertificates(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QDir& AFolder)
{
    QStringList files;
    // The way to a file is certificate id, then attachment number, then the attachment's content.
    // A certificate that fails at one of these steps, or whose file can't be written, is skipped
    // and the loop goes on with the next one.
    for (int id : TCourseFX::Certificates(AState, AReferenceNumber, AGuestNumber)) {
        const int number = TProductCertificateFX::GetProductCertificateAttachmentID(AState, id);
        if (number <= 0)
            continue;
        TBaseAttachmentFX attachment(AState);
        attachment.Properties().SetAttachmentNumber(number);
        attachment.Open();
        if (attachment.IsEmpty())
            continue;
        const QByteArray content = attachment.Properties().Blob();
        // Certificates often share a file name. With a folder for each number, attachments 41 and
        // 42 can both be "diploma.pdf" without one overwriting the other, and neither has to be
        // renamed for the recipient.
        const QString sub = QString::number(number);
        // QDir::mkdir returns false for a folder that already exists, so existence is asked first.
        // The permissions leave the folder to the owner alone.
        if (!AFolder.exists(sub)
            && !AFolder.mkdir(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            continue;
        const QString file = QDir(AFolder.filePath(sub)).filePath(BaseName(attachment.Properties().Name()));
        QString error;
        // A file enters the list only once it is written, so the mail never names an attachment
        // whose writing failed.
        if (WritePrivateFile(file, content, error))
            files << file;
    }
    return files;
}

} // namespace

TServicePoint<THallMeetingListMX::TMailSend>& THallMeetingListMX::MailSender()
{
    // Built on the first call and shared by all later ones. The caller gets a reference to this
    // one object, and SendCertificateEmail asks it for the function at each send.
    static TServicePoint<TMailSend> point("conference: mail", "messaging", &SendByReportRoute);
    return point;
}

void THallMeetingListMX::GetCourseArrivalDepartureDatetime(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                           QDateTime& AArrivalDatetime, QDateTime& ADepartureDatetime)
{
    // When no dates are found both outputs are made invalid, so a caller's earlier values can't be
    // taken for the course's dates.
    if (!TCourseFX::CourseDates(AState, AReferenceNumber, AGuestNumber, AArrivalDatetime, ADepartureDatetime)) {
        AArrivalDatetime = QDateTime();
        ADepartureDatetime = QDateTime();
    }
}

QString THallMeetingListMX::GetCourseCountryCode(int AReferenceNumber)
{
    QString code;
    // Guest 0 of the main reservation is read, as in the other course lookups. The success flag is
    // dropped here; GetMainReservationCountryCode makes the same read but answers "N/A" when it
    // fails.
    TCourseFX::GuestCountryCode(MainOf(AReferenceNumber), 0, code);
    return code;
}

int THallMeetingListMX::GetCourseCountryNumber(int AReferenceNumber)
{
    return TReservationAddressFX::GetCountryNumber(MainOf(AReferenceNumber), 0, atGuest);
}

int THallMeetingListMX::GetCourseCurrencyCode(int AReferenceNumber)
{
    // A negative answer is raised to 0, so callers have a single value for "no currency".
    return std::max(TReservationFX::GetCurrencyNumber(MainOf(AReferenceNumber), 0), 0);
}

QString THallMeetingListMX::GetCourseTitle(int AReferenceNumber)
{
    // The title is the last name stored for guest 0. The number is used as given, without MainOf,
    // so a participant's own reservation yields the name stored on that reservation and not the
    // course's.
    return TReservationAddressFX::GetLastNameFromReservation(AReferenceNumber, 0, atGuest);
}

int THallMeetingListMX::GetCourseInstructorCustomerNumber(int AReferenceNumber, TCategoryGroupType AInstructorType)
{
    // The instructor who signs for the course comes first. Only without one is somebody qualified
    // for the course's product looked up, and only that second search takes AInstructorType into
    // account.
    const int main = MainOf(AReferenceNumber);
    if (const int signer = TCourseFX::SigningInstructor(main); signer > 0)
        return signer;
    const int qualified = TCourseFX::QualifiedInstructor(GetMainReservationProductNumber(nullptr, main),
                                                         int(AInstructorType));
    return qualified > 0 ? qualified : kNoInstructor;
}

TCurrency THallMeetingListMX::GetCourseTotalPrice(int AReferenceNumber, int AGuestNumber, int AHotelNumber)
{
    Q_UNUSED(AGuestNumber)
    const int type = THallTypeFX::GetHallTypeNumberIDResourceType(htrtMainReservation, AHotelNumber);
    // The price is the product's price on the arrival day times the number of course days; prices
    // on later days play no part. Without a head line of the hotel's main-reservation hall type
    // there is no product to price, and an empty amount is returned.
    QDate arrival;
    QDate departure;
    int product = 0;
    if (!TCourseFX::HeadLine(MainOf(AReferenceNumber), type, arrival, departure, product))
        return TCurrency();
    // Arrival and departure day both count: from the 3rd to the 5th daysTo gives 2, and 3 days are
    // charged. A course that ends on the day it begins costs one day.
    const qint64 days = arrival.daysTo(departure) + 1;
    return TProductPriceFX::GetProductAdult1Price(nullptr, product, arrival, arrival) * days;
}

TReservationStatus THallMeetingListMX::GetMainReservationStatus(int AReferenceNumber, bool AIsMainRefNo)
{
    // Pass true only for a number known to be the main reservation's; it is then read without
    // looking for a link.
    return TReservationFX::GetStatus(MainOrSelf(AReferenceNumber, AIsMainRefNo), 0);
}

QString THallMeetingListMX::GetMainReservationCountryCode(int AReferenceNumber, bool AIsMainRefNo)
{
    QString code;
    return TCourseFX::GuestCountryCode(MainOrSelf(AReferenceNumber, AIsMainRefNo), 0, code) ? code
                                                                                            : QStringLiteral("N/A");
}

QString THallMeetingListMX::GetMainReservationLastName(int AReferenceNumber)
{
    return TReservationAddressFX::GetLastNameFromReservation(AReferenceNumber, 0, atGuest);
}

QString THallMeetingListMX::GetMainResAltResNo(int AReferenceNumber)
{
    QString altResNo;
    // The text is cleared on failure, so empty is the one sign that no alternative number was
    // found.
    if (!TReservationFX::GetAltResNoFromReferenceGuestNumber(MainOf(AReferenceNumber), 0, altResNo))
        altResNo.clear();
    return altResNo;
}

void THallMeetingListMX::GetMainReservationProductNameAndDescription(int AReferenceNumber, QString& AName,
                                                                     QString& ADescription)
{
    int product = 0;
    TCourseFX::MainProduct(MainOf(AReferenceNumber), product, AName, ADescription);
}

int THallMeetingListMX::GetMainReservationProductNumber(TDbState* AState, int AReferenceNumber)
{
    // The caller's state plays no part in this read, which is why
    // GetCourseInstructorCustomerNumber can pass nullptr. The product starts at 0 and keeps that
    // value if the read sets none.
    Q_UNUSED(AState)
    int product = 0;
    QString name;
    QString description;
    TCourseFX::MainProduct(MainOf(AReferenceNumber), product, name, description);
    return product;
}

bool THallMeetingListMX::HasMainReservationProduct(int AReferenceNumber)
{
    // Goes by the hall lines of the main-reservation resource type and not by
    // GetMainReservationProductNumber; 0 or less counts as no product.
    return THallLineFX::GetProductNumberForResourceType(MainOf(AReferenceNumber), htrtMainReservation) > 0;
}

int THallMeetingListMX::GetHallMainReservationLineNo(int AReferenceNumber, int AHotelNumber)
{
    // The hall type number that stands for a main reservation is looked up for the hotel, so the
    // hotel must be the one the line belongs to. The reference number is used as given, without
    // MainOf.
    return TCourseFX::MainLineNumber(AReferenceNumber,
                                     THallTypeFX::GetHallTypeNumberIDResourceType(htrtMainReservation, AHotelNumber));
}

QString THallMeetingListMX::GetHallTypeMainReservation(int AHotelNumber)
{
    return TCourseFX::PlenumHallType(AHotelNumber, int(htrtMainReservation));
}

int THallMeetingListMX::GetProductNumberFromHallMainReservation(const QDateTime& AArrivalDatetime,
                                                                const QDateTime& ADepartureDatetime, int AHotelNumber)
{
    return TCourseFX::ProductOfPeriod(THallTypeFX::GetHallTypeNumberIDResourceType(htrtMainReservation, AHotelNumber),
                                      AArrivalDatetime, ADepartureDatetime);
}

QString THallMeetingListMX::GetProductNameDescription(int AConferenceRoomNumber, const QDateTime& AArrivalDateTime,
                                                      const QDateTime& ADepartureDateTime)
{
    QString name;
    QString description;
    // Without a match a translated message is returned in place of the name, so the result suits
    // display and can't be tested for emptiness. With an empty description the text ends in " - ".
    if (!TCourseFX::PlenumProduct(AConferenceRoomNumber, AArrivalDateTime, ADepartureDateTime, name, description))
        return QCoreApplication::translate(kContext, "No matching products found");
    return name + QStringLiteral(" - ") + description;
}

QString THallMeetingListMX::GetHotelName(int AHotelNumber)
{
    return TCourseFX::HotelName(AHotelNumber);
}

void THallMeetingListMX::GetReferenceGuestNumberFromMainCourse(TDbState* AState, int AMainRefNumber,
                                                               int ACustomerNumber, int& AReferenceNumber,
                                                               int& AGuestNumber)
{
    TCourseFX::PersonOfCustomer(AState, AMainRefNumber, ACustomerNumber, false, AReferenceNumber, AGuestNumber);
}

void THallMeetingListMX::GetReferenceGuestNumberFromMainCourseKelvantor(TDbState* AState, int AMainRefNumber,
                                                                        int ACustomerNumber, const QString& ALastname,
                                                                        const QString& AFirstName,
                                                                        int& AReferenceNumber, int& AGuestNumber)
{
    // The search has two steps: the customer's reservation under the main course, then the person
    // of that name within it. The guest found by the first step is dropped, since a customer may
    // have several people on one reservation.
    int sub = 0;
    int guest = 0;
    // Both outputs start at 0 and the reference is set only after both steps succeed, so a
    // reference of 0 tells the caller that nobody was found.
    AReferenceNumber = 0;
    AGuestNumber = 0;
    if (TCourseFX::PersonOfCustomer(AState, AMainRefNumber, ACustomerNumber, true, sub, guest)
        && TCourseFX::PersonOfName(AState, sub, ALastname, AFirstName, AGuestNumber))
        AReferenceNumber = sub;
}

int THallMeetingListMX::GetSubReservationGuestNumber(TDbState* AState, int AReferenceNumber,
                                                     const QString& AEmailAddress)
{
    // The search starts from the main reservation, so the number of one participant is enough to
    // find another participant's address.
    return TCourseFX::GuestOfEmail(AState, MainOf(AReferenceNumber), AEmailAddress);
}

bool THallMeetingListMX::IsEmailAlreadyOnCourse(TDbState* AState, int AReferenceNumber, const QString& AEMailAddress)
{
    // A blank address answers false before the database is asked; otherwise participants stored
    // without an address could count as a match.
    if (AEMailAddress.trimmed().isEmpty())
        return false;
    return TCourseFX::EmailCount(AState, MainOf(AReferenceNumber), AReferenceNumber, AEMailAddress) > 0;
}

bool THallMeetingListMX::HasCourseGuestsWithoutEmail(TDbState* AState, int AReferenceNumber)
{
    return TCourseFX::WithoutEmailCount(AState, MainOf(AReferenceNumber)) > 0;
}

QString THallMeetingListMX::GetCustomerEmailAddress(int AReferenceNumber, int AGuestNumber)
{
    // Reads the address of type atCompany, where the title and name lookups above use atGuest.
    // SendCertificateEmail takes its recipient from here.
    return TReservationAddressFX::GetReservationEmail(AReferenceNumber, AGuestNumber, atCompany);
}

bool THallMeetingListMX::IsNewProductCertificate(int ACustomerNumber, int AProductNumber)
{
    return !TCustomerProductCatGroupXtabFX::ExistsPassedAndPrintedProduct(ACustomerNumber, AProductNumber);
}

bool THallMeetingListMX::IsProductCertificateExpired(int ACustomerNumber, int AProductNumber)
{
    // A product with a duration below one month returns true at once, before the date of passing
    // is read.
    const int months = TProductExtendedFX::GetProductMonthDuration(AProductNumber);
    if (months < 1)
        return true;
    const QDateTime passed = TCustomerProductPassedFX::GetProductPassedDate(nullptr, ACustomerNumber, AProductNumber);
    // The last day still counts as valid. Passed on 31 January 2023 with a duration of 1 month,
    // addMonths gives 28 February, so the certificate expires from 1 March. Today is the hotel's
    // system date, not the workstation's clock, and without a date of passing the answer is true.
    return !passed.isValid() || passed.date().addMonths(months) < THotelSetupTX::SystemDateGet();
}

QString THallMeetingListMX::SendCertificateEmail(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                 const QString& ASubject)
{
    // The subject comes from the hotel's settings, so ASubject has no effect.
    Q_UNUSED(ASubject)
    const QString recipient = GetCustomerEmailAddress(AReferenceNumber, 0);
    const bool signedIn = SignedIn();
    // With nobody signed in the hotel is 0; the settings below are then read for hotel 0, and the
    // mail gets neither the hotel's name as sender nor a blind copy.
    const int hotel = signedIn ? GetLoginSMX()->HotelCustomerNumber() : 0;
    QString error;
    {
        // Every file lies in this folder of the call's own, gone at the block's end.
        const QString base = PrivateTemporaryFolder(QStringLiteral("Orvantacertificates"));
        QTemporaryDir folder(base + QStringLiteral("/mail-XXXXXX"));
        if (base.isEmpty() || !folder.isValid()) {
            error = QCoreApplication::translate(kContext, "No temporary folder for the certificates: %1")
                        .arg(folder.errorString());
        } else {
            TReportMail mail;
            // The sender: the mail server's sender name, else the signed-in hotel's
            // name, and the hotel's sender address.
            mail.FromName = THotelSetupTX::GetMailServer().Gui().FromName;
            if (mail.FromName.isEmpty() && signedIn)
                mail.FromName = GetLoginSMX()->HotelName();
            mail.FromAddress = THotelSetupTX::Setting(hsEmailFrom, hotel);
            mail.ToAddress = recipient;
            if (signedIn)
                mail.BccAddress = THotelSetupTX::Setting(hsCopyCertificatesAddress, hotel).trimmed();
            mail.Subject = THotelSetupTX::Setting(hsEmailCertificateSubject, hotel);
            mail.Body = THotelSetupTX::Setting(hsEmailCertificateBodyText, hotel);
            mail.Attachments = TString::NameListText(
                WriteCertificates(AState, AReferenceNumber, AGuestNumber, QDir(folder.path())));
            mail.MailType = mltCertificate;
            mail.LoginHotelCustomerNumber = hotel;
            mail.SaveFolder = 1;
            // The files vanish with the folder at the end of this block, so the sender must be
            // done with them when it returns. From here on an empty error means success, which is
            // why a refusal without a text is given one.
            if (!MailSender().Get()(error, mail) && error.isEmpty())
                error = QCoreApplication::translate(kContext, "The mail was not sent");
        }
    }
    const QString note = error.isEmpty()
                             ? QCoreApplication::translate(kContext, "Sent certificate mail to: %1").arg(recipient)
                             : QCoreApplication::translate(kContext, "Certificate mail to %1 failed: %2")
                                   .arg(recipient, error);
    // The outcome, good or bad, is noted twice: on the participant and on guest 0 of the same
    // reservation.
    for (int guest : {AGuestNumber, 0}) {
        TCreateResFollowupParams log;
        log.AState = AState;
        log.AReferenceNumber = AReferenceNumber;
        log.AGuestNumber = guest;
        log.ANote = note;
        log.AFollowupSubType = fustChanged;
        log.AFollowupSubType2 = fst2Unknown;
        TFollowUpMX::CreateReservationFollowUp(log);
    }
    return error;
}

} // namespace vendrix
