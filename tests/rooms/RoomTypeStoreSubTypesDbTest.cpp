// The room sub-types on a database: whether a feature may be deleted, the
// feature check list of a room and the features for a letter.

#include "RoomStoreFixture.h"
#include "rooms/roomtypes/RoomSubTypeFX.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "rooms/roomtypes/RoomSubTypeXTabFX.h"
#include "schema/defs/TranslationDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks the features of rooms on the base fixture's data, where room 101 already has the sea view
// and nobody has the balcony. The tests add further pairs with GiveSubType and then read them
// through the feature list, the check list or the letter query. The check list is edited in the
// client rows first, and the table changes only when the updates are applied.
class RoomTypeStoreSubTypes : public TRoomStoreTest {};

TEST_F(RoomTypeStoreSubTypes, AFeatureMayBeDeletedOnlyWhenNoRoomHasIt)
{
    // Number 0 names no feature and is refused, although no room has it either.
    EXPECT_FALSE(TRoomSubTypeFX::CanDelete(0));
    EXPECT_TRUE(TRoomSubTypeFX::CanDelete(balcony)) << "unused";
    EXPECT_FALSE(TRoomSubTypeFX::CanDelete(seaView)) << "room 101 has it";

    TRoomSubTypeFX& pairs = TRoomSubTypeFX::SharedSubTypes();
    // One row for each pair of room and feature, carrying the room's type and the feature's text.
    // The reads below use this single row, so any other count ends the test.
    ASSERT_EQ(pairs.RecordCount(), 1);
    EXPECT_EQ(pairs.GetAsInteger(QStringLiteral("RoomNumber")), 101);
    EXPECT_EQ(pairs.GetAsInteger(QStringLiteral("RoomTypeNumber")), doubleType);
    EXPECT_EQ(pairs.GetAsString(QStringLiteral("Text")), QStringLiteral("Sea view"));
    EXPECT_EQ(TRoomSubTypeFX::Shared().RecordCount(), 2);
    EXPECT_EQ(TRoomSubTypeFX::Shared().Properties().Text(), QStringLiteral("Sea view")) << "by sort number first";
}

TEST_F(RoomTypeStoreSubTypes, UncheckedRowsAreDeletedAlsoWhenTheFilterHidesThem)
{
    GiveSubType(101, balcony);
    GiveSubType(102, seaView);
    TRoomSubTypeXTabFX closed;
    closed.DeleteUncheckedRows();
    EXPECT_FALSE(closed.Active()) << "a closed query does nothing";

    TDbState* state = TXState::Get(QStringLiteral("RoomTypeStore.Checked"));
    {
        TRoomSubTypeXTabFX list(state);
        list.SelectWithChecked(true);
        list.Client().Open();
        TBasicClient& rows = list.Client();
        ASSERT_EQ(rows.RecordCount(), 3);
        const int room = rows.FieldIndex(QStringLiteral("RoomNumber"));
        const int sub = rows.FieldIndex(QStringLiteral("SubTypeNumber"));
        // Untick room 101's balcony and room 102's sea view; the filter shows room 101 only.
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const bool untick = (rows.FieldValue(room).toInt() == 101 && rows.FieldValue(sub).toInt() == balcony)
                                || rows.FieldValue(room).toInt() == 102;
            if (untick) {
                // Unticking only edits the client row. The row itself goes in DeleteUncheckedRows,
                // and the table follows with ExtApplyUpdates.
                rows.Edit();
                rows.SetFieldByName(QStringLiteral("Checked"), 0);
                rows.Post();
            }
        }
        // The filter hides 102's unticked sea view, so a delete that walked only the visible rows
        // would miss it.
        rows.SetFilter([room](const QVariantList& AValues) { return AValues.at(room).toInt() == 101; });
        rows.SetFiltered(true);
        list.DeleteUncheckedRows();
        EXPECT_TRUE(rows.Filtered()) << "the filter is on again";
        EXPECT_TRUE(rows.ExtApplyUpdates());
    }
    TXState::Drop(state, true);
    // Room and feature are packed into one number, so a single value shows that just 101's sea
    // view is left of the three pairs.
    EXPECT_EQ(Ints("SELECT RoomNumber * 1000 + SubTypeNumber FROM RoomRoomSubTypeXTab"), QList<int>{101000 + seaView});
}

TEST_F(RoomTypeStoreSubTypes, ALettersFeaturesAreTranslatedWhereATranslationIsStored)
{
    db.CreateTable(OrvantaDef().Translation());
    GiveSubType(101, balcony);
    db.Exec("INSERT INTO Translation (CountryNumber, ObjectNumber, Type, Name, Description1)"
            " VALUES (45, :s, 3, 'Havudsigt', 'Værelse med havudsigt')",
            P({{"s", seaView}}));
    // Same country and a feature's number, but another Type. The balcony must keep its own text,
    // so object number and country alone are not enough to match a translation.
    db.Exec("INSERT INTO Translation (CountryNumber, ObjectNumber, Type, Name, Description1)"
            " VALUES (45, :s, 2, 'Not a feature', 'Another kind of object')",
            P({{"s", balcony}}));
    struct Case {
        const char* Name;
        int Country;
        QStringList Texts;
    };
    const Case cases[] = {
        {"untranslated", 0, {"Balcony|Balcony room", "Sea view|Sea view room"}},
        {"a country with a translation of one feature",
         45,
         {"Balcony|Balcony room", "Havudsigt|Værelse med havudsigt"}},
        {"a country without translations", 46, {"Balcony|Balcony room", "Sea view|Sea view room"}},
    };
    // The fallback works feature by feature: for country 45 the sea view is translated while the
    // balcony keeps its stored text and description. The texts are sorted because their order is
    // not checked here.
    for (const Case& c : cases) {
        TRoomSubTypeXTabFX letter;
        letter.SelectForLetter(101, c.Country);
        letter.Open();
        QStringList texts;
        for (letter.First(); !letter.Eof(); letter.Next())
            texts << letter.GetAsString(QStringLiteral("Text")) + QLatin1Char('|')
                         + letter.GetAsString(QStringLiteral("Description"));
        texts.sort();
        EXPECT_EQ(texts, c.Texts) << c.Name;
    }
}

} // namespace

} // namespace vendrix
