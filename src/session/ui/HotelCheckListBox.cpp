/*
 * Joins a list widget to a hotel selection in both directions. The selection fills and ticks the
 * list through TItems, which raises FUpdating meanwhile; a user's click arrives as itemChanged
 * with the flag down and is passed on to the selection. The selection is made and attached by the
 * first call of Controller().
 */
#include "session/ui/HotelCheckListBox.h"

#include "session/HotelSelect.h"

#include <QListWidgetItem>

namespace vendrix {

namespace {
constexpr int kHotelNumberRole = Qt::UserRole;
} // namespace

// The box as the selection sees it. The selection's own changes are marked, so
// that they do not come back to it as clicks.
class THotelCheckListBox::TItems : public IHotelCheckList {
public:
    explicit TItems(THotelCheckListBox* ABox) : FBox(ABox) {}
    void Clear() override
    {
        const Quiet quiet(FBox);
        FBox->clear();
    }
    void AddItem(const QString& AName, int AHotelNumber, bool AChecked) override
    {
        const Quiet quiet(FBox);
        QListWidgetItem* item = FBox->TOrvantaCheckListBox::AddItem(AName);
        // The item is already in the list, so setting its number and its tick can each raise
        // itemChanged; the flag keeps both from passing as clicks.
        item->setData(kHotelNumberRole, AHotelNumber);
        item->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
    }
    int Count() const override { return FBox->count(); }
    int HotelNumber(int AIndex) const override { return FBox->HotelNumber(AIndex); }
    bool Checked(int AIndex) const override { return FBox->Checked(AIndex); }
    void SetChecked(int AIndex, bool AChecked) override
    {
        const Quiet quiet(FBox);
        FBox->SetChecked(AIndex, AChecked);
    }

private:
    // Puts back the earlier value rather than false, so a nested use leaves the flag raised until
    // the outermost one ends.
    struct Quiet {
        explicit Quiet(THotelCheckListBox* ABox) : Box(ABox), Was(ABox->FUpdating) { Box->FUpdating = true; }
        ~Quiet() { Box->FUpdating = Was; }
        THotelCheckListBox* Box;
        bool Was;
    };
    THotelCheckListBox* FBox;
};

THotelCheckListBox::THotelCheckListBox(QWidget* AParent)
    : TOrvantaCheckListBox(AParent), FItems(std::make_unique<TItems>(this))
{
    connect(this, &QListWidget::itemChanged, this, &THotelCheckListBox::ItemChanged);
}

// Members are destroyed in reverse order of declaration: FController first, then the FItems it
// points to. Keep that order in the class.
THotelCheckListBox::~THotelCheckListBox()
{
    // The items go with the box; the selection must not hear of it.
    FUpdating = true;
}

THotelSelect& THotelCheckListBox::Controller()
{
    if (!FController) {
        FController = std::make_unique<THotelSelect>(QStringLiteral("THotelSelect"));
        FController->SetCheckListBox(FItems.get());
    }
    return *FController;
}

int THotelCheckListBox::HotelNumber(int AIndex) const
{
    const QListWidgetItem* it = item(AIndex);
    // A row outside the list has no item and gives -1, which also covers ClickedItem() before any
    // click.
    return it ? it->data(kHotelNumberRole).toInt() : -1;
}

void THotelCheckListBox::ItemChanged(QListWidgetItem* AItem)
{
    // Until Controller() has been called there is nobody to tell, and ClickedItem() does not
    // change either.
    if (FUpdating || !FController)
        return;
    // Stored before the selection is told, because a handler run from that call may ask for
    // ClickedItem().
    FClickedItem = row(AItem);
    FController->InternalHotelChanged();
}

} // namespace vendrix
