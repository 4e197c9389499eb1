// The hotel picker's selection: the dataset and the check list stay in step, the
// comma lists it gives and takes, and when the picker hides itself.

#include "core/OrvantaException.h"
#include "session/HotelSelect.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class TCheckList : public IHotelCheckList {
public:
    struct TItem {
        QString Name;
        int Hotel;
        bool Checked;
    };
    void Clear() override
    {
        Items.clear();
        ++Fills;
    }
    void AddItem(const QString& AName, int AHotelNumber, bool AChecked) override
    {
        Items.push_back({AName, AHotelNumber, AChecked});
    }
    int Count() const override { return int(Items.size()); }
    int HotelNumber(int AI) const override { return Items[size_t(AI)].Hotel; }
    bool Checked(int AI) const override { return Items[size_t(AI)].Checked; }
    void SetChecked(int AI, bool AC) override { Items[size_t(AI)].Checked = AC; }
    QString CheckedHotels() const
    {
        QStringList l;
        for (const TItem& i : Items)
            if (i.Checked)
                l << QString::number(i.Hotel);
        return l.join(',');
    }
    std::vector<TItem> Items;
    int Fills = 0;
};

std::unique_ptr<TRowSet> HotelRows(const QList<int>& AHotels, const QList<int>& AChecked = {})
{
    auto rows = std::make_unique<TRowSet>(QList<TFieldDef>{TFieldDef{"HotelNumber", ftInteger},
                                                           TFieldDef{"Name", ftString, 60},
                                                           TFieldDef{"Checked", ftInteger}});
    for (int h : AHotels)
        rows->LoadRow({h, QStringLiteral("Hotel %1").arg(h), AChecked.contains(h) ? 1 : 0});
    rows->First();
    return rows;
}

TEST(HotelSelect, TheDatasetAndTheCheckListStayInStep)
{
    THotelSelect select;
    EXPECT_THROW(
        {
            try {
                select.CheckedHotels();
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "THotelSelect.GetCheckedHotels: CheckedHotels not set!");
                throw;
            }
        },
        Exception);
    EXPECT_THROW(select.CheckListBox(), Exception);
    EXPECT_EQ(select.HotelNumbersSelected(), "") << "no dataset: nothing selected, no error";

    TCheckList list;
    select.SetCheckListBox(&list);
    auto hotels = HotelRows({1, 2, 12}, {2});
    select.SetCheckedHotels(hotels.get());
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items[2].Name, "Hotel 12");
    EXPECT_EQ(list.CheckedHotels(), "2");

    // Each row: the list set, then what the dataset and the check list hold.
    const std::pair<const char*, const char*> cases[] = {
        {"1,12", "1,12"}, // 2 is not found inside 12
        {"", "1,12"},     // an empty list changes nothing
        {" 2 , 99", "2"}, // blanks, a hotel that is not shown
    };
    for (const auto& [set, expected] : cases) {
        select.SetHotelNumbersSelected(set);
        EXPECT_EQ(select.HotelNumbersSelected(), expected) << set;
        EXPECT_EQ(list.CheckedHotels(), expected) << set;
    }
    EXPECT_EQ(select.CheckedCount(), 1);
    select.SetAllHotelsChecked(true);
    EXPECT_TRUE(select.AllHotelsChecked());
    EXPECT_EQ(select.HotelNumbersSelected(), "1,2,12");

    // Another dataset of the same size keeps the list; another size fills it again.
    const int fills = list.Fills;
    auto same = HotelRows({1, 2, 12});
    select.SetCheckedHotels(same.get());
    EXPECT_EQ(list.Fills, fills);
    auto fewer = HotelRows({5});
    select.SetCheckedHotels(fewer.get());
    EXPECT_EQ(list.Fills, fills + 1);
    EXPECT_EQ(list.Count(), 1);
}

TEST(HotelSelect, ClicksMergesAndThePickersVisibility)
{
    THotelSelect select;
    TCheckList list;
    select.SetCheckListBox(&list);
    auto hotels = HotelRows({1, 2, 3}, {1});
    select.SetCheckedHotels(hotels.get());
    int changed = 0, original = 0;
    select.SelectionChanged = [&] { ++changed; };
    select.OrgChangedEvent = [&] { ++original; };

    list.SetChecked(2, true); // the user checks hotel 3
    select.InternalHotelChanged();
    EXPECT_EQ(select.HotelNumbersSelected(), "1,3");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(original, 1);
    select.InternalHotelChanged(); // nothing new: only the picker's own handler
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(original, 2);

    // Merging checks what the other dataset checks and never unchecks.
    auto other = HotelRows({2, 3});
    other->First();
    other->Edit();
    other->SetFieldByName("Checked", 1);
    other->Post();
    select.MergeCheckedHotels(other.get());
    EXPECT_EQ(select.HotelNumbersSelected(), "1,2,3");
    EXPECT_EQ(list.CheckedHotels(), "1,2,3");
    EXPECT_THROW(select.MergeCheckedHotels(nullptr), Exception);

    // Assigning copies every hotel's Checked value.
    auto source = HotelRows({1, 2, 3}, {2});
    select.Assign(*source);
    EXPECT_EQ(select.HotelNumbersSelected(), "2");

    // Visibility of the owning picker.
    auto one = HotelRows({4});
    EXPECT_TRUE(select.KeepsPickerVisible(true));
    EXPECT_FALSE(select.KeepsPickerVisible(false)) << "a hidden picker stays hidden";
    select.SetCheckedHotels(one.get());
    EXPECT_FALSE(select.KeepsPickerVisible(true)) << "one hotel: nothing to pick";

    // The local hotel found as a whole number.
    auto mine = HotelRows({3, 5, 11}, {3, 5});
    select.SetCheckedHotels(mine.get());
    THotelSelect::SetHotelNumberLocal(3);
    EXPECT_EQ(select.HotelNumbersSelectedCom(), "-1, 3,5");
    THotelSelect::SetHotelNumberLocal(1);
    EXPECT_EQ(select.HotelNumbersSelectedCom(), "3,5");
    THotelSelect::SetHotelNumberLocal(0);
}

} // namespace

} // namespace vendrix
