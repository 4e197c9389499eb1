// What the card of the guest the cashier looked up last holds besides her stay,
// as the front desk keeps it: her link to the company that books her, a welcome
// letter in her journal (the attachment store's) and her picture on the card (the
// customer pictures'); and the hotel's wine tasting, a course of a limited number
// of guests that the customer cards list. All in one unit of work.

#include "support/SampleHotel.h"

#include "core/OrvantaException.h"
#include "customers/card/PictureCodec.h"
#include "customers/links/CustomerLinkFX.h"
#include "customers/profile/CustomerPictureFX.h"
#include "customers/services/AttachmentKinds.h"
#include "data/XState.h"
#include "documents/AttachmentMX.h"
#include "schema/fx/BaseProductsFX.h"
#include "support/SampleHotelRows.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TSampleHotel");

[[noreturn]] void Fail(const QString& AWhat)
{
    throw EOrvantaException(kClass, QStringLiteral("WriteGuestRecords"), AWhat);
}

// The letter the hotel sends a guest before her stay, as the letter editor saves
// it.
QByteArray WelcomeLetter()
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs22 Dear guest,\\par\\par "
                          "Welcome to our hotel. Your room is ready from 14:00 on the day of your arrival, and "
                          "breakfast is served in the restaurant from 06:30 to 10:00.\\par\\par "
                          "Kind regards,\\par The front desk\\par}")
        .toUtf8();
}

// A plain portrait: a face on a blue ground, as the picture page's import cuts it.
QImage Portrait()
{
    constexpr int side = 160;
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(QColor(70, 110, 160));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int dx = x - side / 2;
            const int head = y - side * 2 / 5;
            const int body = y - side;
            if (dx * dx + head * head < 36 * 36)
                picture.setPixel(x, y, QColor(230, 190, 160).rgb());
            else if (dx * dx + body * body < 64 * 64)
                picture.setPixel(x, y, QColor(60, 60, 70).rgb());
        }
    return picture;
}

} // namespace

void TSampleHotel::WriteGuestRecords(TStaysWritten& AWritten)
{
    if (AWritten.Guests.isEmpty() || AWritten.Company < 1)
        Fail(QStringLiteral("There is no guest to keep records of"));
    const int guest = AWritten.Guests.last();
    QTemporaryDir folder;
    if (!folder.isValid())
        Fail(QStringLiteral("No folder for the welcome letter"));
    const QString letter = folder.filePath(WelcomeLetterName());
    QFile file(letter);
    if (!file.open(QIODevice::WriteOnly) || file.write(WelcomeLetter()) < 0)
        Fail(QStringLiteral("The welcome letter was not written"));
    file.close();

    TXStateGuard work(QStringLiteral("TSampleHotel.GuestRecords"));
    TDbState* state = work.State();
    if (!TCustomerLinkFX::AddLink(state, AWritten.Company, guest, clCustomerLink))
        Fail(QStringLiteral("The guest was not linked to the company"));
    AWritten.LinkedGuest = guest;
    AWritten.Letter = TAttachmentMX::SaveToDatabase(WelcomeLetterName(), letter, atNone, dtLetter, 0, 0, guest, fgFile,
                                                    -1, false, state);
    TCustomerPictureFX::Save(state, guest, QStringLiteral("JPEG"),
                             CardPictureToBytes(Portrait(), QStringLiteral("JPEG")));

    AWritten.Course = sample::NextNumber<TBaseProductsFX>(state, QStringLiteral("ProductNumber"), 1);
    TBaseProductsFX course(state);
    course.Insert();
    course.Properties().SetProductNumber(AWritten.Course);
    course.Properties().SetProductName(CourseName());
    course.Properties().SetDescription(QStringLiteral("Six wines of the season with the sommelier, in the bar"));
    course.Properties().SetDayProduct(true);
    course.Properties().SetFixedPrice(true);
    course.Properties().SetPriceOverWrite(false);
    course.Properties().SetPricePerType(false);
    course.Properties().SetMarkAsDeleted(false);
    course.Properties().SetUseMaxPax(true);
    course.Properties().SetMaxPax(12);
    course.Properties().SetDefaultPax(1);
    course.Properties().SetDefaultNumberOfDays(1);
    course.ExecSQL();
    work.Commit();
}

} // namespace vendrix
