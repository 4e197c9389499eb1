// The constant lists indexed by the system's enumerations.

#include "session/SystemConstants.h"

#include <gtest/gtest.h>

namespace vendrix {

// Pins entries of the constant lists to the enumeration values or numbers that index them, so that
// an entry added or moved in only one of the two shows up as a wrong text. The second test covers
// the version text and the selected hotels, which are process-wide values set through static
// methods.
TEST(SystemConstants, ListsFollowTheirEnumerations)
{
    EXPECT_EQ(TSystemConstants::ProgramPartName(ppMarketing), "Marketing");
    EXPECT_EQ(TSystemConstants::ProgramPartName(ppHotelSetup), "Options");
    EXPECT_EQ(TSystemConstants::ProgramPartName(ppNightAuditStub), "OrvantaNALoader");
    EXPECT_EQ(TSystemConstants::ProgramPartName(ppOrvantaMail), "OrvantaMail");
    EXPECT_EQ(TSystemConstants::CommunicationActionCaption(0), "Post Stay");
    EXPECT_EQ(TSystemConstants::CommunicationActionCaption(12), "Open Folio");
    EXPECT_EQ(TSystemConstants::CommunicationActionCaption(27), "Open Channel");
    // 27 is the last action with a caption; the number after it gives an empty text.
    EXPECT_EQ(TSystemConstants::CommunicationActionCaption(28), "");
    EXPECT_EQ(TSystemConstants::LockedByFunctionText(lbfChangeFolio), "changing it's folio");
    EXPECT_EQ(TSystemConstants::ObjectImageCaption(oiCustomerData), "guest-data");
    EXPECT_EQ(TSystemConstants::GDPRApproveTypeName(TGDPRCheckinOut), "Reservation Checkin/out");
    EXPECT_EQ(TSystemConstants::GDPRApproveTypeName(TGDPRpubQ), "pubQ");
    EXPECT_EQ(TSystemConstants::RecentlyUsedObjectTypeCaption(RecentReservationCancel), "Reservations (Cxl./Reb.)");
    EXPECT_EQ(TSystemConstants::RecentlyUsedObjectTypeCaption(recentFolio), "Folios");
    EXPECT_EQ(TSystemConstants::MarkCaption(false), "Un&mark");
    EXPECT_EQ(TSystemConstants::GuestTypeCaptions().value(1), "K (Kursus/konferencegæster)");
    // Adding or removing a job or a parameter changes these sizes, so the counts must be kept in
    // step.
    EXPECT_EQ(TSystemConstants::ScheduledJobNames().size(), 18);
    EXPECT_EQ(TSystemConstants::ScheduledJobParameterNames().size(), 14);
}

TEST(SystemConstants, VersionNumberPrefersAGivenVersion)
{
    TSystemConstants::SetVersionText("6.2.0.14");
    EXPECT_EQ(TSystemConstants::GetVersionNumber("7.0 SE"), "7.0 SE");
    // A version of nothing but white space counts as not given.
    EXPECT_EQ(TSystemConstants::GetVersionNumber(" \t"), "6.2.0.14");
    // Clears the shared text for later tests, and leaves the next check with neither version,
    // which gives an empty one.
    TSystemConstants::SetVersionText(QString());
    EXPECT_EQ(TSystemConstants::GetVersionNumber(""), "");
    TSystemConstants::SetSelectedHotels("1,12");
    EXPECT_EQ(TSystemConstants::SelectedHotels(), "1,12");
}

} // namespace vendrix
