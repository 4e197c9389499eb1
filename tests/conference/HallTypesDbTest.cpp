// The hall types on a database: their kinds, codes looked up without regard to
// case, the numbers of a list of codes per hotel, and the set-up selections.

#include "HallsFixture.h"
#include "conference/halls/HallTypeFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class HallTypes : public THallsTest {
protected:
    // Gives the type numbers in the query's own order. It closes the query afterwards, so that one
    // passed in, the shared one included, is not left open for its next user.
    static QList<int> Numbers(TBaseConferenceRoomTypesFX& AQuery)
    {
        AQuery.Open();
        QList<int> out;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            out << AQuery.Properties().ConferenceRoomTypeNumber();
        AQuery.Close();
        return out;
    }
};

// With no rows there is no highest sort number to add one to, so the first type gets 0, and the
// list of numbers is an empty text.
TEST_F(HallTypes, AnEmptyTableHasNoTypesAndSortsFromZero)
{
    EXPECT_EQ(THallTypeFX::GetNextSortNumber(), 0);
    EXPECT_EQ(THallTypeFX::GetNumberOfResourceType(), 0);
    EXPECT_EQ(THallTypeFX::CreateHallTypeNumberList(QStringLiteral("a"), -1), QString());
}

TEST_F(HallTypes, TheListOfCodesGivesTheNumbersOfTheHotelAsked)
{
    // A of hotel 3 and b of hotel 1; a list "a,B".
    AddType(1, QStringLiteral("A"), 3, int(htrtHall), 2);
    // The sort numbers run against the type numbers, b before A, so a list in sort order can be
    // told from the others.
    AddType(2, QStringLiteral("b"), 1, int(htrtTable), 1);
    struct Case {
        int Hotel;
        QString Numbers;
    };
    // Both codes match whatever their case, and the hotel then decides: 3 leaves type 1, 1 leaves
    // type 2, -1 takes every hotel and -2, which no type has, leaves an empty text.
    for (const Case& c : {Case{3, "1"}, Case{1, "2"}, Case{-1, "1,2"}, Case{-2, ""}})
        EXPECT_EQ(THallTypeFX::CreateHallTypeNumberList(QStringLiteral("a,B"), c.Hotel), c.Numbers) << c.Hotel;
    EXPECT_EQ(THallTypeFX::CreateHallTypeNumberList(QString(), -1), QString());
    // The numbers follow the order of the codes asked, B then a, and the unknown x is left out
    // without a gap or an error.
    EXPECT_EQ(TConferenceRoomTypeFX::TypeToConferenceRoomTypeNumber(QStringLiteral("B,x,a")), "2,1");
    EXPECT_EQ(TConferenceRoomTypeFX::TypeToConferenceRoomTypeNumber(QString()), QString());
    EXPECT_EQ(Numbers(THallTypeFX::Shared()), (QList<int>{2, 1})) << "by sort number";
}

// Three types cover the outcomes: two complete ones and a third whose hotel and kind are NULL. A
// lookup that finds nothing answers with a value of its own instead of failing, and callers have
// to know which: htrtUndefined for a kind, 0 for an id or a count of people, an empty text for a
// code, -1 for a hotel number.
TEST_F(HallTypes, LookupsAnswerTheTypeOrTheirNotFoundValue)
{
    AddType(1, QStringLiteral("Inst"), 3, int(htrtInstructor), 4);
    AddType(2, QStringLiteral("MAIN"), 1, int(htrtMainReservation), 7);
    AddType(3, QStringLiteral("Pl"), QVariant(), QVariant(), 2);
    // Sets the columns that AddType has no argument for.
    db.Exec("UPDATE ConferenceRoomTypes SET MaxPax = 40, FK_ChargeDepartment = 5, IsPlenum = 1"
            " WHERE ConferenceRoomTypeNumber = 3");
    EXPECT_EQ(THallTypeFX::GetResourceType(1), htrtInstructor);
    EXPECT_EQ(THallTypeFX::GetResourceType(3), htrtUndefined) << "NULL";
    EXPECT_EQ(THallTypeFX::GetResourceType(9), htrtUndefined) << "missing";
    EXPECT_EQ(THallTypeFX::GetResourceType(0), htrtUndefined);
    EXPECT_EQ(THallTypeFX::GetHallTypeResourceTypeFromHallTypeText(QStringLiteral("main")), htrtMainReservation);
    EXPECT_EQ(THallTypeFX::GetHallTypeID(QStringLiteral("inst")), 1);
    EXPECT_EQ(THallTypeFX::GetHallTypeID(QStringLiteral("none")), 0);
    EXPECT_EQ(THallTypeFX::GetHalltypeText(2), "MAIN");
    EXPECT_EQ(THallTypeFX::GetHalltypeText(9), QString());
    EXPECT_EQ(THallTypeFX::GetHallTypeHotelNumber(QStringLiteral("INST")), 3);
    // Kind and hotel must both fit: hotel 3 has a type, but an instructor one, so the next line
    // gets 0.
    EXPECT_EQ(THallTypeFX::GetHallTypeNumberIDResourceType(htrtMainReservation, 1), 2);
    EXPECT_EQ(THallTypeFX::GetHallTypeNumberIDResourceType(htrtMainReservation, 3), 0);
    EXPECT_EQ(THallTypeFX::GetMaxPax(3), 40);
    EXPECT_EQ(THallTypeFX::GetMaxPax(9), 0);
    EXPECT_EQ(THallTypeFX::GetChargeDepartmentFK(3), 5);
    // One above the highest sort number, 7, and not the count of three types.
    EXPECT_EQ(THallTypeFX::GetNextSortNumber(), 8);
    EXPECT_EQ(THallTypeFX::GetNumberOfResourceType(), 2) << "NULL is no kind";
    EXPECT_TRUE(THallTypeFX::Exists(3));
    EXPECT_FALSE(THallTypeFX::Exists(9));
    // The plenum question can be put by number or by code; the code is matched without regard to
    // case, as in the lookups above.
    EXPECT_TRUE(THallTypeFX::IsHallTypePlenum(3));
    EXPECT_TRUE(THallTypeFX::IsHallTypePlenum(QStringLiteral("pl")));
    EXPECT_FALSE(THallTypeFX::IsHallTypePlenum(1));
    EXPECT_TRUE(THallTypeFX::IsHallInstructor(QStringLiteral("INST")));
    EXPECT_FALSE(THallTypeFX::IsHallInstructor(QStringLiteral("Main")));
    EXPECT_TRUE(THallTypeFX::IsHallMainReservation(QStringLiteral("Main")));
    EXPECT_EQ(TConferenceRoomTypeFX::GetHotelNumber(1), 3);
    EXPECT_EQ(TConferenceRoomTypeFX::GetHotelNumber(9), -1);
}

// Two codes that differ only in case, in different hotels, so the code alone is not enough to pick
// the second.
TEST_F(HallTypes, FindMovesToTheCodeOfAnyCaseAndHotel)
{
    AddType(1, QStringLiteral("Hall"), 1, int(htrtHall), 1);
    AddType(2, QStringLiteral("HALL"), 2, int(htrtHall), 2);
    THallTypeFX types;
    types.Open();
    // Without a hotel the search stops at type 1. With hotel 2 it moves on to type 2, and with
    // hotel 3 it fails although the code exists elsewhere.
    EXPECT_TRUE(types.Find(QStringLiteral("hall")));
    EXPECT_EQ(types.Properties().ConferenceRoomTypeNumber(), 1);
    EXPECT_TRUE(types.Find(QStringLiteral("hall"), true, 2));
    EXPECT_EQ(types.Properties().ConferenceRoomTypeNumber(), 2);
    EXPECT_FALSE(types.Find(QStringLiteral("hall"), true, 3));
    EXPECT_TRUE(types.FindNumber(1));
    EXPECT_EQ(types.Properties().HotelNumber(), 1);
    EXPECT_FALSE(types.FindNumber(5));
    // This type is added while the query is already open, so the rows are read anew with Refresh
    // before it is looked for.
    AddType(3, QStringLiteral("New"), 1, int(htrtHall), 3);
    types.Refresh();
    EXPECT_TRUE(types.FindNumber(3));
}

TEST_F(HallTypes, SelectionsNarrowTheTypes)
{
    AddType(1, QStringLiteral("M"), 1, int(htrtHall), 1);
    AddType(2, QStringLiteral("T"), 2, int(htrtTable), 2);
    AddType(3, QStringLiteral("TS"), QVariant(), int(htrtTableSchedule), 3);
    AddType(4, QStringLiteral("B"), 1, int(htrtBowling), 4);
    // Type 2 becomes the only one with a hall, which the "with halls" case depends on.
    AddHall(1, 1, 2);
    struct Case {
        const char* Name;
        std::function<void(THallTypeFX&)> Select;
        QList<int> Types;
    };
    // An empty list of kinds or hotels sets no limit rather than matching nothing. The table
    // mapping keeps the two table kinds, types 2 and 3, the latter even without a hotel. The
    // vector is named in full so that each brace becomes a Case and each lambda its std::function.
    for (const Case& c : std::vector<Case>{
             {"every type", [](THallTypeFX&) {}, {1, 2, 3, 4}},
             {"no kinds asked", [](THallTypeFX& q) { q.SelectWithResourceTypes({}); }, {1, 2, 3, 4}},
             {"kinds",
              [](THallTypeFX& q) {
                  q.SelectWithResourceTypes({htrtHall, htrtBowling});
              },
              {1, 4}},
             {"hotels", [](THallTypeFX& q) { q.SelectWithHotelNumberCSV("2"); }, {2}},
             {"no hotels asked", [](THallTypeFX& q) { q.SelectWithHotelNumberCSV(""); }, {1, 2, 3, 4}},
             {"with halls", [](THallTypeFX& q) { q.SelectOnlyTypesWithHalls(); }, {2}},
             {"channel table mapping", [](THallTypeFX& q) { q.SelectForOTATablemapping(); }, {2, 3}},
             {"set-up", [](THallTypeFX& q) { q.SelectForHallTypeSetup(); }, {1, 2, 3, 4}},
             {"opening hours", [](THallTypeFX& q) { q.SelectWithOpenCloseTimeFields(); }, {1, 2, 3, 4}},
         }) {
        // A new query for each case, so that no selection carries over into the next.
        THallTypeFX query;
        query.SetOrderBySQL(QStringLiteral("ORDER BY ConferenceRoomTypeNumber"));
        c.Select(query);
        EXPECT_EQ(Numbers(query), c.Types) << c.Name;
    }
    TConferenceRoomTypeFX byHotel;
    // In this list -1 does not mean every hotel, as it does for CreateHallTypeNumberList: it adds
    // type 3, whose hotel is NULL, while types 1 and 4 of hotel 1 stay out.
    byHotel.SelectHotelNumberList(QStringLiteral("-1,2"));
    byHotel.SetOrderBySQL(QStringLiteral("ORDER BY ConferenceRoomTypeNumber"));
    EXPECT_EQ(Numbers(byHotel), (QList<int>{2, 3})) << "a type without a hotel counts as -1";
}

} // namespace

} // namespace vendrix
