// The main window's caption after a check-out: the folio's number goes between the
// first parentheses, the rest of the caption stays. The access text of a refused
// folio names the reservation in its short form.

#include "folio/client/FolioCX.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(FolioCX, TheCheckedOutFolioNumberReplacesTheFirstParenthesesOfTheCaption)
{
    // The last row puts a closing parenthesis ahead of the first opening one: the number replaced
    // is the one after the "(", so "12" gives way to 3. A caption without a pair, or with one that
    // is not closed, comes back unchanged.
    const struct {
        const char* Caption;
        int Folio;
        const char* Expected;
    } cases[] = {
        {"Vendrix (123)", 456, "Vendrix (456)"},
        {"Bar (123) - Anna (Shift 2)", 456, "Bar (456) - Anna (Shift 2)"},
        {"()", 7, "(7)"},
        {"Vendrix", 456, "Vendrix"},
        {"Vendrix (open", 456, "Vendrix (open"},
        {") odd (12)", 3, ") odd (3)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFolioCX::CaptionWithFolio(QString::fromUtf8(c.Caption), c.Folio), QString::fromUtf8(c.Expected))
            << c.Caption;
    // The input is 303 characters, "(1)" plus 300 x, and swapping one digit for another keeps that
    // length, so 255 comes from the cut alone.
    EXPECT_EQ(TFolioCX::CaptionWithFolio(QStringLiteral("(1)") + QString(300, QLatin1Char('x')), 2).size(), 255)
        << "the caption keeps at most 255 characters";
}

TEST(FolioCX, AFolioRefusedByItsReservationNamesTheReservation)
{
    // Guest 1 is appended as /001, guest 0 leaves the guest part out, and reference 0 drops the
    // whole "(Ref: ...)". The first and third rows share a type: without a reference it falls back
    // to the general refusal.
    const struct {
        TFolioType Type;
        int Reference;
        int Guest;
        const char* Text;
    } cases[] = {
        {ftInvalidReservation, 12, 1,
         "Invalid reservation signature (Ref: 000012/001)\r\rNo ressources (neither rooms, halls nor tables). Booking "
         "issue!"},
        {ftRoom, 12, 0,
         "Access to reservation (Ref: 000012) is restricted!\r\rEither is reservation not yet saved or access is "
         "deliberately denied."},
        {ftInvalidReservation, 0, -1,
         "Access to reservation is restricted!\r\rEither is reservation not yet saved or access is deliberately "
         "denied."},
    };
    for (const auto& c : cases) {
        TFolioItem item;
        item.FolioType = c.Type;
        item.ReferenceNumber = c.Reference;
        item.GuestNumber = c.Guest;
        EXPECT_EQ(TFolioCX::AccessDeniedText(item).toStdString(), c.Text);
    }
}

} // namespace vendrix
