/*
 * Builds the product search window and turns its controls into product criteria. The base form
 * drives the work through virtual methods and the two events set in the constructor: FillCriteria
 * copies the controls into the criteria, and ShowResult opens or reuses the result window.
 * Criteria mode 2 reads and writes the classic edits, the other modes the toggles, so methods that
 * touch criteria ask for the mode first. FProductXX is owned here but is also known to the base
 * and the result window, which is why the destructor takes both off it before it goes. A separate
 * path recalculates prices after a check of the right and a question.
 */
#include "search/ui/SearchCriteriaProductForm.h"

#include "controls/ui/CheckedComboBox.h"
#include "controls/ui/SlideToggle.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "forms/FormSplash.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "search/RecalcProducts.h"
#include "search/ui/SearchResultProduct.h"
#include "settings/HotelSetupTX.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace vendrix {

namespace {

// The translation context. Texts are looked up under it at run time, so it must be the same string
// as the literal in the QT_TRANSLATE_NOOP marks, which cannot use this constant because the
// translation tool reads the literals from the source.
const char* const kContext = "vendrix::TfrmSearchCriteriaProduct";

// The position is the meaning: index i is cast to TSearchCriteriaProductInclude in ProductIncludes
// and SetProductIncludes. The order here, in kIncludeNames and in the enumeration has to stay the
// same.
const char* const kIncludeCaptions[] = {
    QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Orvanta"),
    QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Online"),
    QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Expired"),
    QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "All products"),
};
const char* const kIncludeNames[] = {"cbIncludeOrvanta", "cbIncludeOnline", "cbIncludeExpired", "cbIncludeAll"};

// Asked anew on each call, so ClearCriteria goes by the setting's value at that moment, while the
// constructor uses it once for the day product toggle's Tag.
bool RoomDisabling()
{
    return THotelSetupTX::SettingBool(hsRoomDisabling, 0);
}

// Adds a bold heading at the end of the panel. The panel must already have a layout, and ASource
// is the untranslated text, which KeepText receives together with the context.
QLabel* Title(QWidget* APanel, const char* ASource)
{
    auto* label = new QLabel(APanel);
    TformBaseSearchCriteria::KeepText(label, kContext, ASource);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    APanel->layout()->addWidget(label);
    return label;
}

} // namespace

// The unnamed last parameter has no effect. The controls are all made before SetFormComponents
// near the end, because that call sets the toggles, the kind and the includes.
TfrmSearchCriteriaProduct::TfrmSearchCriteriaProduct(QWidget* AOwner, const QString& APropSaverName, bool)
    : TformBaseSearchCriteria(AOwner, APropSaverName),
      FProductXX(std::make_unique<TSearchProductXX>(false, APropSaverName, recentProducts))
{
    setObjectName(QStringLiteral("TfrmSearchCriteriaProduct"));
    // The product criteria take no hotels: a hotel box would choose nothing.
    HotelBox()->hide();
    QWidget* simple = CriteriaSimplePanel();
    Title(simple, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Product Kind:"));
    FProductName = AddToggle(simple, QStringLiteral("cbProductName"), QString());
    KeepText(FProductName, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Product Name"));
    FOvernight = AddToggle(simple, QStringLiteral("cbOvernightProduct"), QString());
    KeepText(FOvernight, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Overnight"));
    FDayProduct = AddToggle(simple, QStringLiteral("cbDayProduct"), QString());
    KeepText(FDayProduct, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Day product"));
    // Both kinds share one handler, which is told which toggle changed and works out the other one
    // itself.
    for (TSlideToggle* kind : {FOvernight, FDayProduct}) {
        kind->GroupIndex = 1;
        kind->OnChange = [this](TSlideToggle* AToggle) { KindToggled(AToggle); };
    }
    // Without day-product rooms "Select All" never turns day products on.
    if (!RoomDisabling())
        FDayProduct->setProperty("Tag", -1);
    Title(simple, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Include products:"));
    // FIncludes[i] belongs to include value i, the same index that IncludeToggle uses.
    for (int i = 0; i < 4; ++i) {
        FIncludes[i] = AddToggle(simple, QLatin1String(kIncludeNames[i]), QString());
        KeepText(FIncludes[i], kContext, kIncludeCaptions[i]);
    }
    FPensionType = AddToggle(simple, QStringLiteral("cbPensionType"), QString());
    KeepText(FPensionType, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Pension Type"));
    FProductType = AddToggle(simple, QStringLiteral("cbProductType"), QString());
    KeepText(FProductType, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Product Type"));
    FProductSubType = AddToggle(simple, QStringLiteral("cbProductSubType"), QString());
    KeepText(FProductSubType, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Product Sub Type"));
    FPacketName = AddToggle(simple, QStringLiteral("cbPacketName"), QString());
    KeepText(FPacketName, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Packet name"));
    // No toggle belongs to a named group: the group buttons have nothing to switch.
    for (TSlideGroup group : {sgCharacter, sgNumeric, sgMySearch1, sgMySearch2})
        if (QPushButton* button = GroupButton(group))
            button->setVisible(false);

    // The classic edits (the classic search itself is not offered).
    auto* classic = new QWidget(CriteriaClassicPanel());
    auto* form = new QFormLayout(classic);
    CriteriaClassicPanel()->layout()->addWidget(classic);
    FClassicName = new QLineEdit(classic);
    FClassicName->setObjectName(QStringLiteral("eProductName"));
    auto* nameLabel = new QLabel(classic);
    KeepText(nameLabel, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Product Name"));
    form->addRow(nameLabel, FClassicName);
    auto* kinds = new QWidget(classic);
    kinds->setObjectName(QStringLiteral("rgDayProduct"));
    auto* kindLayout = new QVBoxLayout(kinds);
    FClassicKind = new QButtonGroup(kinds);
    // The button ids are the kind values themselves. FillCriteria can so compare checkedId with
    // ptDayProduct, and ClearCriteria can find the radio button by its kind.
    for (int kind : {int(ptOvernight), int(ptDayProduct)}) {
        auto* radio = new QRadioButton(kinds);
        KeepText(radio, kContext,
                 kind == ptOvernight ? QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Overnight")
                                     : QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Day product"));
        FClassicKind->addButton(radio, kind);
        kindLayout->addWidget(radio);
    }
    auto* kindLabel = new QLabel(classic);
    KeepText(kindLabel, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Product Type"));
    form->addRow(kindLabel, kinds);
    FClassicIncludes = new QListWidget(classic);
    FClassicIncludes->setObjectName(QStringLiteral("clIncludeProducts"));
    // Row i of the list stands for include value i. A list item shows its check box once a check
    // state has been set, so the initial Unchecked is needed for the box to appear at all.
    for (const char* caption : kIncludeCaptions) {
        auto* item = new QListWidgetItem(QCoreApplication::translate(kContext, caption), FClassicIncludes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto* includeLabel = new QLabel(classic);
    KeepText(includeLabel, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Include products"));
    form->addRow(includeLabel, FClassicIncludes);
    // The button is looked up by its object name and may be absent, hence the test.
    if (auto* classicSearch = findChild<QPushButton*>(QStringLiteral("sbClassicSearch")))
        classicSearch->setVisible(false);

    FRecalc = new QPushButton(ButtonPanel());
    FRecalc->setObjectName(QStringLiteral("sbRecalcProducts"));
    KeepText(FRecalc, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Recalculate"));
    ButtonPanel()->layout()->addWidget(FRecalc);
    connect(FRecalc, &QPushButton::clicked, this, [this] { actRecalcProductsExecute(); });
    FOnlinePriority = new QPushButton(ButtonPanel());
    FOnlinePriority->setObjectName(QStringLiteral("sbOnlinePriority"));
    KeepText(FOnlinePriority, kContext, QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct", "Onl. Priority"));
    // A second text for the same button; the last argument directs this one to the tool tip
    // instead of the caption.
    KeepText(FOnlinePriority, kContext,
             QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaProduct",
                               "Edit priority (sorting) of products in online availability searches"),
             "toolTip");
    ButtonPanel()->layout()->addWidget(FOnlinePriority);
    // Stays hidden until SetOnlinePriorityEvent supplies a handler, since a click has no effect
    // without one.
    FOnlinePriority->setVisible(false);
    connect(FOnlinePriority, &QPushButton::clicked, this, [this] {
        if (FOnlinePriorityEvent)
            FOnlinePriorityEvent(this);
    });

    // The tags are the ones RecentLabelText answers: 10 gives the product's start date and 11 its
    // end date.
    AddRecentLabel(10);
    AddRecentLabel(11);
    CriteriaExistEvent = [this] { return CriteriaExists(); };
    SearchEvent = [this](TformBaseSearchCriteria*, const QDateTime& ATimeSpent) { ShowResult(ATimeSpent); };
    RetranslateTexts();
    SetFormComponents();
    // Hands over a plain pointer; FProductXX keeps the ownership and the destructor sets the
    // pointer back to null.
    SetXX(FProductXX.get());
    UpdateRecalcButton();
}

TfrmSearchCriteriaProduct::~TfrmSearchCriteriaProduct()
{
    // The result window shows this form's controller: it goes before the controller does.
    delete ResultForm();
    // The members are destroyed before the base class destructor runs, so the base would otherwise
    // still hold a pointer to a deleted controller.
    SetXX(nullptr);
}

// Searches the owner's whole tree of children and stops at the first match. A null owner gives
// null.
TfrmSearchCriteriaProduct* TfrmSearchCriteriaProduct::FocusExisting(QObject* AOwner)
{
    if (!AOwner)
        return nullptr;
    for (auto* form : AOwner->findChildren<TfrmSearchCriteriaProduct*>()) {
        // Inside an MDI area the form's parent is its sub window, and activating that one is the
        // area's task. A free-standing form skips this and is raised by the calls below.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            if (QMdiArea* area = sub->mdiArea())
                area->setActiveSubWindow(sub);
        form->show();
        form->raise();
        form->activateWindow();
        return form;
    }
    return nullptr;
}

void TfrmSearchCriteriaProduct::RetranslateTexts()
{
    TformBaseSearchCriteria::RetranslateTexts();
    setWindowTitle(tr("Find %1").arg(tr("Product")));
}

QString TfrmSearchCriteriaProduct::ObjectName() const
{
    return tr("Product info");
}

void TfrmSearchCriteriaProduct::SetFormComponents()
{
    // The include set is part of the defaults until the first defaults are in.
    const bool loaded = FDefaultsLoaded;
    // The flag is saved before the base call and put back after it, so ClearCriteria sees the
    // state on entry. If it was false, the includes are set even though the window has not been
    // shown; if it was true and the window has not been shown, they are left alone.
    TformBaseSearchCriteria::SetFormComponents();
    FProductName->SetChecked(true);
    FDefaultsLoaded = loaded;
    ClearCriteria();
    FDefaultsLoaded = true;
}

void TfrmSearchCriteriaProduct::showEvent(QShowEvent* AEvent)
{
    TformBaseSearchCriteria::showEvent(AEvent);
    // From the first show on, ClearCriteria resets the includes as well.
    FShown = true;
    UpdateRecalcButton();
}

void TfrmSearchCriteriaProduct::ClearCriteria()
{
    const bool day = RoomDisabling();
    // The default kind is day product where rooms can be used by day, else overnight. With the
    // toggles, the wanted kind is switched on before the other is switched off, so both are never
    // off together, which is the state KindToggled reacts to. The radio buttons need one call, as
    // their group is exclusive.
    if (GetCriteriaMode() == 2) {
        FClassicName->clear();
        FClassicKind->button(day ? ptDayProduct : ptOvernight)->setChecked(true);
    } else {
        (day ? FDayProduct : FOvernight)->SetChecked(true);
        (day ? FOvernight : FDayProduct)->SetChecked(false);
    }
    // A clear that comes after the first defaults but before the first show keeps the includes as
    // they stand.
    if (FShown || !FDefaultsLoaded)
        SetProductIncludes(TSearchCriteriaProductIncludes{scpiOrvanta, scpiOnline});
}

void TfrmSearchCriteriaProduct::KindToggled(TSlideToggle* AToggle)
{
    // One kind is always chosen: switching one off switches the other on.
    TSlideToggle* other = AToggle == FOvernight ? FDayProduct : FOvernight;
    // Acts only when both are off. Switching a kind on leaves the other toggle untouched here.
    if (!AToggle->Checked() && !other->Checked())
        other->SetChecked(true);
}

TSearchCriteriaProductIncludes TfrmSearchCriteriaProduct::ProductIncludes() const
{
    TSearchCriteriaProductIncludes includes;
    for (int i = 0; i < 4; ++i) {
        // The mode decides which set of controls is believed; the other set may show something
        // different.
        const bool on = GetCriteriaMode() == 2 ? FClassicIncludes->item(i)->checkState() == Qt::Checked
                                               : FIncludes[i]->Checked();
        if (on)
            includes.Include(TSearchCriteriaProductInclude(i));
    }
    return includes;
}

void TfrmSearchCriteriaProduct::SetProductIncludes(TSearchCriteriaProductIncludes AValue)
{
    // Writes all four values, so an include missing from AValue is switched off. The controls of
    // the other mode keep their state.
    for (int i = 0; i < 4; ++i) {
        const bool on = AValue.Contains(TSearchCriteriaProductInclude(i));
        if (GetCriteriaMode() == 2)
            FClassicIncludes->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        else
            FIncludes[i]->SetChecked(on);
    }
}

void TfrmSearchCriteriaProduct::SetOnlinePriorityEvent(std::function<void(TfrmSearchCriteriaProduct*)> AEvent)
{
    FOnlinePriorityEvent = std::move(AEvent);
    FOnlinePriority->setVisible(bool(FOnlinePriorityEvent));
}

TformSearchResultProduct* TfrmSearchCriteriaProduct::ResultForm() const
{
    // The cast away from const is needed to pass this form as a non-const pointer; the form is not
    // changed here. No window, or one of another class, gives null.
    return qobject_cast<TformSearchResultProduct*>(
        TfrmBaseSearchResult::Existing(const_cast<TfrmSearchCriteriaProduct*>(this)));
}

void TfrmSearchCriteriaProduct::FillCriteria(TBaseCriteria* ACriteria)
{
    // The cast gives null for a null pointer as well as for criteria of another kind, and both end
    // in the exception.
    auto* criteria = dynamic_cast<TCriteriaProduct*>(ACriteria);
    if (!criteria)
        throw EOrvantaException(QStringLiteral("TfrmSearchCriteriaProduct"), QStringLiteral("FillCriteria"),
                                QStringLiteral("Invalid class typecast"));
    // The open result refreshes with the criteria it was searched with.
    if (ResultForm())
        return;
    // One search text serves each field whose toggle is on. With "Suite" typed and product name
    // and packet name on, both fields get "Suite" while pension type, product type and sub-type
    // become empty.
    const QString text = edSearchValue()->text().trimmed();
    const auto byToggle = [&text](const TSlideToggle* AToggle) { return IsOn(AToggle) ? text : QString(); };
    criteria->CheckedHotels.clear();
    if (GetCriteriaMode() == 2) {
        criteria->ProductName = FClassicName->text().trimmed();
        // Anything but the day product button counts as overnight, including the -1 that checkedId
        // returns when no button is checked.
        criteria->ProductKind = FClassicKind->checkedId() == ptDayProduct ? ptDayProduct : ptOvernight;
        criteria->PensionType.clear();
        criteria->ProductType.clear();
        criteria->ProductSubType.clear();
        criteria->PacketName.clear();
    } else {
        criteria->ProductName = byToggle(FProductName);
        criteria->ProductKind = IsOn(FDayProduct) ? ptDayProduct : ptOvernight;
        criteria->PensionType = byToggle(FPensionType);
        criteria->ProductType = byToggle(FProductType);
        criteria->ProductSubType = byToggle(FProductSubType);
        criteria->PacketName = byToggle(FPacketName);
    }
    criteria->ProductIncludes = ProductIncludes();
}

QString TfrmSearchCriteriaProduct::RecentLabelText(int ATag) const
{
    TRecentlyUsedObjectFX* recent = FProductXX->MX()->RecentObject();
    // A field the recent list does not have gives an empty text, and so an empty label, instead of
    // a failed lookup.
    const auto field = [recent](const char* AName) {
        const QString name = QString::fromLatin1(AName);
        return recent->FieldExists(name) ? recent->FieldByName(name).toString() : QString();
    };
    const auto date = [](const QString& AText) {
        // Two forms are read: "20300517" by the first pattern, and "2030-05-17T00:00:00" by the
        // second, which looks at the first ten characters only. Any other text gives an empty
        // label.
        QDate d = QDate::fromString(AText, QStringLiteral("yyyyMMdd"));
        if (!d.isValid())
            d = QDate::fromString(AText.left(10), Qt::ISODate);
        return d.isValid() ? QLocale().toString(d, QLocale::ShortFormat) : QString();
    };
    switch (ATag) {
    case 3:
        return field("Description");
    case 10:
        return date(field("ProductDate"));
    case 11:
        return date(field("ProductEndDate"));
    default:
        return TformBaseSearchCriteria::RecentLabelText(ATag);
    }
}

void TfrmSearchCriteriaProduct::RecentObjectSelected()
{
    const QString text = FProductXX->MX()->RecentObject()->FieldByName(QStringLiteral("ObjectString")).toString();
    // Fills in the search text only; the search itself is not started here.
    if (GetCriteriaMode() == 2)
        FClassicName->setText(text);
    else
        edSearchValue()->setText(text);
}

void TfrmSearchCriteriaProduct::UpdateRecalcButton()
{
    FRecalc->setEnabled(TRecalcProducts::Allowed());
}

bool TfrmSearchCriteriaProduct::actRecalcProductsExecute()
{
    // The bulk price right, asked again: the button may have been pressed by keys.
    UpdateRecalcButton();
    if (!TRecalcProducts::Allowed())
        return false;
    // Any answer other than Yes, closing the box included, ends here before a price is touched.
    if (TDialog::MessageDLGCenter(this,
                                  tr("Do you wish to recalculate prices for all future arriving reservations?\r\r"
                                     "You should close all active Orvanta programs before choosing Yes!"),
                                  mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, mrNo, 0)
        != mrYes)
        return false;
    TRecalcProducts::TResult result;
    {
        // The inner block ends the splash's life before an error message can be shown, so the
        // message is not covered by it.
        TFormSplash splash(this);
        splash.SetSplashCaption(tr("Recalculating prices..."));
        splash.SetCenterOver(this);
        splash.show();
        // Lets the splash paint before the long run blocks the event loop. User input is held
        // back, so that no click can start something else in between.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        result = TRecalcProducts::Run(QDateTime::currentDateTime());
    }
    // An error is logged and shown, but the return value still comes from Done alone.
    if (!result.Error.isEmpty()) {
        Log().Add(letError, QStringLiteral("TfrmSearchCriteriaProduct.actRecalcProductsExecute"), result.Error);
        TDialog::MessageDLGCenter(this, result.Error, mtError, TMsgDlgButtons{mbOK});
    }
    return result.Done;
}

void TfrmSearchCriteriaProduct::ShowResult(const QDateTime& ATimeSpent)
{
    // An open result window is reused, so that this form has one at most. The settings below the
    // block are applied to a new window and a reused one alike.
    TformSearchResultProduct* form = ResultForm();
    if (!form) {
        form = new TformSearchResultProduct(this);
        form->setWindowFlag(Qt::Window);
        // Closing the window also deletes it. ResultForm then finds none, and FillCriteria takes
        // the criteria from the controls again.
        form->setAttribute(Qt::WA_DeleteOnClose);
        // The form's own event is looked up when the result fires, so a handler set after the
        // window was opened is still reached.
        form->OpenMultiSelEvent = [this](const QString& ANames, const QString& ANumbers) {
            if (OpenMultiSelEvent)
                OpenMultiSelEvent(ANames, ANumbers);
        };
    }
    form->SetXX(FProductXX.get());
    // An invalid time is passed on as 0; a valid one goes as milliseconds since the epoch.
    form->SetTimeSpent(ATimeSpent.isValid() ? ATimeSpent.toMSecsSinceEpoch() : 0);
    form->SetMultiSelect(true);
    form->AlwaysCloseForms = true;
    form->show();
}

} // namespace vendrix
