// The search framework without a database: the recently used kind of each
// purpose, the captions, and the visible columns of a saved grid layout.

#include "search/framework/SearchCL.h"
#include "customers/search/CustomerSearchFX.h"
#include "search/framework/SearchKL.h"
#include "uisettings/ColumnLayout.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks lookups, captions and layout texts through static calls, with no fixture, session or
// database. The two layout tests meet in the ini text: one writes columns and reads them back from
// the resulting text, the other starts from text typed out by hand, so a key renamed in both
// writer and reader would still be noticed.
TEST(SearchFramework, EachPurposeListsItsRecentlyUsedKind)
{
    // Five purposes have a recent kind of their own; check-out, close and group share the general
    // reservation kind.
    const struct {
        TFindFunction Function;
        TRecentlyUsedObjectTypes Kind;
    } cases[] = {
        {ffChange, RecentReservationFind},       {ffCancel, RecentReservationCancel},
        {ffNameList, RecentReservationNamelist}, {ffCopy, RecentReservationCopy},
        {ffCheckIn, RecentReservationCheckin},   {ffCheckOut, recentReservations},
        {ffClose, recentReservations},           {ffGroup, recentReservations},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSearchCL::GetObjectTypeFromFindFunction(c.Function), c.Kind) << int(c.Function);
}

TEST(SearchFramework, CaptionsOfPurposesAndMySearchChoices)
{
    EXPECT_EQ(TSearchKL::FindFunctionCaption(ffChange), "Change");
    EXPECT_EQ(TSearchKL::FindFunctionCaption(ffTransfer2Invoice), "Transfer to invoice");
    EXPECT_EQ(TSearchKL::FindFunctionCaption(ffReservationListOpen), "Open reservation list");
    EXPECT_EQ(TSearchKL::FindFunctionCaption(ffGroup), "Group");
    // Walks the enumeration by number, so a purpose added between these two needs a caption; one
    // added after ffGroup is not covered until the end of the loop moves.
    for (int f = ffChange; f <= ffGroup; ++f)
        EXPECT_FALSE(TSearchKL::FindFunctionCaption(static_cast<TFindFunction>(f)).isEmpty()) << f;

    EXPECT_EQ(TSearchKL::SlideGroupCaption(sgNone), "[None]");
    EXPECT_EQ(TSearchKL::SlideGroupCaption(sgNumeric), "123");
    EXPECT_EQ(TSearchKL::SlideGroupCaption(sgMySearch2), "M2");
    EXPECT_EQ(TSearchKL::AutoGroupSelectionCaption(3), "ABC <-> 123");
    // A number without a caption gives an empty text, not an error.
    EXPECT_EQ(TSearchKL::AutoGroupSelectionCaption(4), "");
}

TEST(SearchFramework, CustomerCriteriaTextsLeaveOutAFirstNameThatRepeatsTheLastName)
{
    TCustomerSearchCriteria criteria;
    criteria.LastName = QStringLiteral("Hansen");
    criteria.FirstName = QStringLiteral("Hansen");
    criteria.Phone = QStringLiteral("555");
    criteria.Mobile = QStringLiteral("777");
    // The first name equals the last name here, so it is dropped while the last name stays. With
    // "Jens" below both differ and the first name comes through.
    EXPECT_EQ(TSearchKL::CustomerFirstName(criteria), "");
    EXPECT_EQ(TSearchKL::CustomerLastName(criteria), "Hansen");
    EXPECT_EQ(TSearchKL::CustomerPhone(criteria), "555");
    EXPECT_EQ(TSearchKL::CustomerCellPhone(criteria), "777");
    criteria.FirstName = QStringLiteral("Jens");
    EXPECT_EQ(TSearchKL::CustomerFirstName(criteria), "Jens");
}

TEST(SearchFramework, AGridLayoutReadsBackTheColumnsItWasWrittenWith)
{
    const QString grid = QStringLiteral("TformSearchResultReservation");
    const struct {
        const char* Name;
        QStringList Columns;
        QString List;
    } cases[] = {
        {"no visible column", {}, ""},
        {"two columns", {"ArrivalDate", "Status"}, ";ArrivalDate;Status;"},
        {"one column", {"Hotel"}, ";Hotel;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TIniText ini;
        // This key shares its section with the column count, and rewriting the columns must leave
        // it alone.
        ini.WriteString(grid, QStringLiteral("Other"), QStringLiteral("kept"));
        // A longer layout first: writing again leaves none of its columns.
        TColumnLayout::WriteVisibleColumns(ini, grid, {"A", "B", "C", "D"});
        TColumnLayout::WriteVisibleColumns(ini, grid, c.Columns);
        // Parsed again from the text, so the checks cover what would be stored and not the object
        // in memory.
        const TIniText read(ini.Text());
        EXPECT_EQ(TColumnLayout::ReadVisibleColumns(read, grid), c.Columns);
        EXPECT_EQ(TColumnLayout::VisibleFieldList(read, grid), c.List);
        // Column sections count from 0, so the number of columns names the first section that must
        // be gone. After A to D filled 0 to 3, writing two columns has to remove VisibleColumn2.
        EXPECT_FALSE(read.SectionExists(QStringLiteral("VisibleColumn%1").arg(c.Columns.size())));
        EXPECT_EQ(read.ReadString(grid, QStringLiteral("Other")), "kept");
    }
}

TEST(SearchFramework, ASavedLayoutIsReadByItsKeys)
{
    // As the result grid stores it.
    const TIniText ini(QStringLiteral("[TformSearchResultInvoice]\nVisibleColumns=2\n"
                                      "[VisibleColumn0]\nColumnName=colProduct\nDataBinding.FieldName=ProductName\n"
                                      "[VisibleColumn1]\nColumnName=colDescription\n"
                                      "DataBinding.FieldName=Description\n"));
    // The list is made from the field names, not from the ColumnName entries beside them.
    EXPECT_EQ(TColumnLayout::VisibleFieldList(ini, QStringLiteral("TformSearchResultInvoice")),
              ";ProductName;Description;");
    EXPECT_EQ(TColumnLayout::VisibleFieldList(ini, QStringLiteral("TformOther")), "");
    // The count decides: a column section left in the text is ignored when VisibleColumns is 0.
    const TIniText none(QStringLiteral("[TformSearchResultInvoice]\nVisibleColumns=0\n"
                                       "[VisibleColumn0]\nDataBinding.FieldName=ProductName\n"));
    EXPECT_EQ(TColumnLayout::VisibleFieldList(none, QStringLiteral("TformSearchResultInvoice")), "");
}

} // namespace

} // namespace vendrix
