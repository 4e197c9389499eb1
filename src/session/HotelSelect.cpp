/*
 * Keeps a dataset of hotels and a check list in step and turns the selection into comma lists of
 * hotel or customer numbers. Changes made in code go to the dataset and mostly on to the list,
 * while a click comes back through InternalHotelChanged, which copies the list into the dataset.
 * Rows and items are matched by hotel number through ItemOf. Neither object is owned here, so both
 * must outlive their use. The check list has to be set before the dataset, because it is filled
 * only when a dataset is set.
 */
#include "session/HotelSelect.h"

#include "core/OrvantaException.h"
#include "session/Hotels.h"
#include "settings/HotelSetupTX.h"

#include <QStringList>
#include <atomic>

namespace vendrix {

namespace {
// One value for the whole process, shared by all THotelSelect objects; it is 0 until
// SetHotelNumberLocal is called.
std::atomic<int> localHotel{0};

const QString kHotelNumber = QStringLiteral("HotelNumber");
const QString kChecked = QStringLiteral("Checked");
const QString kName = QStringLiteral("Name");
} // namespace

THotelSelect::THotelSelect(QString AClassName) : FClassName(std::move(AClassName)) {}

TRowSet& THotelSelect::CheckedHotels() const
{
    if (!FCheckedHotels)
        throw Exception(FClassName + QStringLiteral(".GetCheckedHotels: CheckedHotels not set!"));
    return *FCheckedHotels;
}

void THotelSelect::SetCheckedHotels(TRowSet* AValue)
{
    // Only the row counts are compared: replacing 3 hotels by another 3 leaves the items and their
    // ticks as they are, while 3 by 4, or a null dataset, rebuilds the list.
    const bool refill = !FCheckedHotels || !AValue || FCheckedHotels->RecordCount() != AValue->RecordCount();
    FCheckedHotels = AValue;
    if (refill)
        FillCheckList();
}

IHotelCheckList& THotelSelect::CheckListBox() const
{
    if (!FCheckListBox)
        throw Exception(FClassName + QStringLiteral(".GetCheckListBox: CheckListBox not set!"));
    return *FCheckListBox;
}

bool THotelSelect::KeepsPickerVisible(bool AWasVisible) const
{
    return AWasVisible && FCheckedHotels && FCheckedHotels->RecordCount() > 1;
}

void THotelSelect::FillCheckList()
{
    if (!FCheckListBox)
        return;
    // Cleared before the dataset is tested, so that taking the dataset away also empties the list.
    FCheckListBox->Clear();
    if (!FCheckedHotels)
        return;
    TRowSet& hotels = *FCheckedHotels;
    for (hotels.First(); !hotels.Eof(); hotels.Next())
        FCheckListBox->AddItem(hotels.FieldByName(kName).toString(), hotels.FieldByName(kHotelNumber).toInt(),
                               hotels.FieldByName(kChecked).toInt() > 0);
    hotels.First();
}

// Gives -1 without a check list too, so callers that test for an item of 0 or more need no null
// test of FCheckListBox.
int THotelSelect::ItemOf(int AHotelNumber) const
{
    if (FCheckListBox)
        for (int i = 0; i < FCheckListBox->Count(); ++i)
            if (FCheckListBox->HotelNumber(i) == AHotelNumber)
                return i;
    return -1;
}

// Works on the current row, so the dataset must be set and positioned on a hotel.
bool THotelSelect::SetRowChecked(bool AChecked)
{
    TRowSet& hotels = *FCheckedHotels;
    // A null Checked reads as 0 but still counts as a change, so unchecking such a row stores a
    // real 0.
    if ((hotels.FieldByName(kChecked).toInt() > 0) == AChecked && !hotels.FieldByName(kChecked).isNull())
        return false;
    hotels.Edit();
    hotels.SetFieldByName(kChecked, AChecked ? 1 : 0);
    hotels.Post();
    return true;
}

// Counts the ticks in the check list, not the dataset rows, and raises through CheckListBox when
// no list is set.
int THotelSelect::CheckedCount() const
{
    int n = 0;
    for (int i = 0; i < CheckListBox().Count(); ++i)
        n += CheckListBox().Checked(i) ? 1 : 0;
    return n;
}

bool THotelSelect::AllHotelsChecked() const
{
    // An empty list counts as all checked, since 0 equals 0.
    return CheckedCount() == CheckListBox().Count();
}

// Dataset and check list are each updated when present, and SelectionChanged is not called.
void THotelSelect::SetAllHotelsChecked(bool AValue)
{
    if (FCheckedHotels) {
        TRowSet& hotels = *FCheckedHotels;
        for (hotels.First(); !hotels.Eof(); hotels.Next())
            SetRowChecked(AValue);
        hotels.First();
    }
    if (FCheckListBox)
        for (int i = 0; i < FCheckListBox->Count(); ++i)
            FCheckListBox->SetChecked(i, AValue);
}

QString THotelSelect::HotelNumbersSelected() const
{
    if (!FCheckedHotels)
        return {};
    QStringList numbers;
    TRowSet& hotels = *FCheckedHotels;
    // The walk moves the dataset's cursor, so the row is remembered and restored for whoever is
    // using the dataset.
    const int at = hotels.RecNo();
    for (hotels.First(); !hotels.Eof(); hotels.Next())
        if (hotels.FieldByName(kChecked).toInt() == 1)
            numbers << QString::number(hotels.FieldByName(kHotelNumber).toInt());
    if (at >= 0)
        hotels.SetRecNo(at);
    return numbers.join(QLatin1Char(','));
}

void THotelSelect::SetHotelNumbersSelected(const QString& AValue)
{
    if (AValue.trimmed().isEmpty() || !FCheckedHotels)
        return;
    TRowSet& hotels = *FCheckedHotels;
    for (hotels.First(); !hotels.Eof(); hotels.Next()) {
        const int hotel = hotels.FieldByName(kHotelNumber).toInt();
        // With hotels 1, 5 and 12, of which only 5 is checked, the list "1,12" checks 1 and 12 and
        // unchecks 5. An item in the check list is touched only when its row changed.
        const bool checked = ListContainsHotel(AValue, hotel);
        if (SetRowChecked(checked))
            if (const int item = ItemOf(hotel); item >= 0)
                FCheckListBox->SetChecked(item, checked);
    }
    hotels.First();
}

QString THotelSelect::HotelCustomerNumbersSelected() const
{
    QStringList customers;
    for (const QString& hotel : HotelNumbersSelected().split(QLatin1Char(','), Qt::SkipEmptyParts))
        customers << QString::number(THotelSMX::CustomerNumberFromHotelNumber(hotel.toInt()));
    return customers.join(QLatin1Char(','));
}

QString THotelSelect::HotelNumbersSelectedCom() const
{
    return HotelNumbersSelectedCom(HotelNumbersSelected(), HotelNumberLocal());
}

bool THotelSelect::RoomInRoomEnabled()
{
    // Reset first, so that a false result does not leave the customer of an earlier call behind.
    RoomInRoomHoteCustomerNumber = 0;
    for (const QString& customer : HotelCustomerNumbersSelected().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (THotelSetupTX::SettingBool(hsEnableRoomInRoom, customer.toInt())) {
            RoomInRoomHoteCustomerNumber = customer.toInt();
            return true;
        }
    return false;
}

void THotelSelect::MergeCheckedHotels(TDataSet* ADataSet)
{
    if (!ADataSet || !FCheckedHotels)
        throw Exception(FClassName + QStringLiteral(".MergeCheckedHotels: CheckedHotels not set!"));
    TRowSet& hotels = *FCheckedHotels;
    for (ADataSet->First(); !ADataSet->Eof(); ADataSet->Next()) {
        const int checked = ADataSet->FieldByName(kChecked).toInt();
        // Unchecked source rows are skipped, which makes the merge purely additive: with 1 checked
        // here and only 5 checked in ADataSet, both end up checked. Hotels that this dataset does
        // not hold are ignored.
        if (checked <= 0)
            continue;
        const int hotel = ADataSet->FieldByName(kHotelNumber).toInt();
        for (hotels.First(); !hotels.Eof(); hotels.Next())
            if (hotels.FieldByName(kHotelNumber).toInt() == hotel) {
                if (hotels.FieldByName(kChecked).toInt() != checked) {
                    hotels.Edit();
                    hotels.SetFieldByName(kChecked, checked);
                    hotels.Post();
                }
                if (const int item = ItemOf(hotel); item >= 0)
                    FCheckListBox->SetChecked(item, true);
                break;
            }
    }
    hotels.First();
}

// Raises through CheckedHotels when no dataset is set. Hotels absent from the source keep their
// value, and the first source row with the same number decides. Only the dataset is written, not
// the check list.
void THotelSelect::Assign(TDataSet& ASource)
{
    // The source's current row is kept.
    TDataSet& source = ASource;
    const int sourceAt = source.RecNo();
    TRowSet& hotels = CheckedHotels();
    for (hotels.First(); !hotels.Eof(); hotels.Next()) {
        const int hotel = hotels.FieldByName(kHotelNumber).toInt();
        for (source.First(); !source.Eof(); source.Next())
            if (source.FieldByName(kHotelNumber).toInt() == hotel) {
                const QVariant checked = source.FieldByName(kChecked);
                if (hotels.FieldByName(kChecked) != checked) {
                    hotels.Edit();
                    hotels.SetFieldByName(kChecked, checked);
                    hotels.Post();
                }
                break;
            }
    }
    hotels.First();
    if (sourceAt >= 0)
        source.SetRecNo(sourceAt);
}

void THotelSelect::InternalHotelChanged()
{
    // Counts the rows that really changed, because a click can leave the dataset as it was and
    // SelectionChanged should then stay quiet.
    int changed = 0;
    if (FCheckedHotels && FCheckListBox) {
        TRowSet& hotels = *FCheckedHotels;
        for (int i = 0; i < FCheckListBox->Count(); ++i)
            for (hotels.First(); !hotels.Eof(); hotels.Next())
                if (hotels.FieldByName(kHotelNumber).toInt() == FCheckListBox->HotelNumber(i)) {
                    changed += SetRowChecked(FCheckListBox->Checked(i)) ? 1 : 0;
                    break;
                }
        hotels.First();
    }
    if (changed > 0 && SelectionChanged)
        SelectionChanged();
    if (OrgChangedEvent)
        OrgChangedEvent();
}

void THotelSelect::SetHotelNumberLocal(int AHotelNumber)
{
    localHotel.store(AHotelNumber);
}

int THotelSelect::HotelNumberLocal()
{
    return localHotel.load();
}

bool THotelSelect::ListContainsHotel(const QString& AHotelNumbers, int AHotelNumber)
{
    for (const QString& part : AHotelNumbers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // A part that is no number converts to 0, so without the ok flag a text such as "x" would
        // match hotel 0. Trimming lets lists with blanks after the commas work.
        if (part.trimmed().toInt(&ok) == AHotelNumber && ok)
            return true;
    }
    return false;
}

QString THotelSelect::HotelNumbersSelectedCom(const QString& AHotelNumbersSelected, int ALocalHotelNumber)
{
    // With "1,12" selected, local hotel 12 gives "-1, 1,12" and local hotel 5 gives "1,12"
    // unchanged.
    return ListContainsHotel(AHotelNumbersSelected, ALocalHotelNumber) ? QStringLiteral("-1, ") + AHotelNumbersSelected
                                                                       : AHotelNumbersSelected;
}

} // namespace vendrix
