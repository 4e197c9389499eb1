/*
 * Shows the products found by a search in the grid of the base form and adds a check box for
 * expired products and a button for online priority. SetXX connects the form to a product search
 * controller, and the data set and the criteria are reached through it. Without such a controller
 * the grid has no data set and the check box changes nothing. Column set and default visibility
 * both depend on whether the central booking type is cotMPMS.
 */
#include "search/ui/SearchResultProduct.h"

#include "controls/ui/TitleLabel.h"
#include "numbers/CentralOfficeSMX.h"
#include "core/ui/FormRegistry.h"
#include "forms/FormOrvanta.h"

#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QPushButton>

namespace vendrix {

namespace {

bool MultiProperty()
{
    return TCentralOfficeSMX::CentralBookingType() == cotMPMS;
}

} // namespace

TformSearchResultProduct::TformSearchResultProduct(QWidget* AOwner) : TfrmBaseSearchResult(AOwner)
{
    setObjectName(QStringLiteral("TformSearchResultProduct"));
    FShowDeleted = new QCheckBox(PanelMain);
    FShowDeleted->setObjectName(QStringLiteral("cxShowDeleted"));
    FOnlinePriority = new QPushButton(PanelBasicFunctions);
    FOnlinePriority->setObjectName(QStringLiteral("cxButtonOnlinePriority"));
    if (QLayout* layout = PanelMain->layout())
        layout->addWidget(FShowDeleted);
    if (QLayout* layout = PanelBasicFunctions->layout())
        layout->addWidget(FOnlinePriority);
    // Only the criteria change: the next refresh shows the expired products.
    connect(FShowDeleted, &QCheckBox::toggled, this, [this](bool AChecked) {
        // The controller is looked up at each toggle, as SetXX may have replaced it since the form
        // was built.
        if (TSearchProductXX* controller = ProductXX())
            controller->MX()->Criteria()->ProductInclude(scpiExpired, AChecked);
    });
    connect(FOnlinePriority, &QPushButton::clicked, this, [this] {
        // The products' own dialog, through the registry.
        QWidget* dialog = TFormRegistry::Create(QStringLiteral("TformProductOnlinePriority"), this);
        // The cast gives null if the registry returned nothing or another kind of widget; then no
        // dialog is shown, and the delete below still frees whatever was created.
        if (auto* form = qobject_cast<TFormOrvanta*>(dialog))
            form->ShowModal();
        delete dialog;
    });
    // Comes last because ScreenBinder writes the texts of both controls created above.
    ScreenBinder();
}

TSearchProductXX* TformSearchResultProduct::ProductXX() const
{
    // The base stores a general controller; one of another type gives null here, and the callers
    // check for that.
    return dynamic_cast<TSearchProductXX*>(SearchXX());
}

TDataSet* TformSearchResultProduct::ResultDataSet() const
{
    TSearchProductXX* controller = ProductXX();
    return controller ? controller->MX()->Products() : nullptr;
}

void TformSearchResultProduct::SetXX(TBaseXX* AValue)
{
    TfrmBaseSearchResult::SetXX(AValue);
    if (TSearchProductXX* controller = ProductXX()) {
        // The box is set from the criteria. With its signals blocked, the toggled handler does not
        // write the value back into them.
        const QSignalBlocker quiet(FShowDeleted);
        FShowDeleted->setChecked(controller->MX()->Criteria()->ProductIncludes.Contains(scpiExpired));
    }
}

void TformSearchResultProduct::ScreenBinder()
{
    const QString caption = tr("Search Result - %s").replace(QLatin1String("%s"), tr("Product"));
    setWindowTitle(caption);
    if (lblTitle)
        lblTitle->SetTitleCaption(QStringLiteral(" ") + caption);
    FShowDeleted->setText(tr("Show deleted"));
    FOnlinePriority->setText(tr("Online priority"));
}

void TformSearchResultProduct::changeEvent(QEvent* AEvent)
{
    TfrmBaseSearchResult::changeEvent(AEvent);
    // The form's own work is done only for a language change, and only once the constructor has
    // created the check box.
    if (AEvent->type() != QEvent::LanguageChange || !FShowDeleted)
        return;
    ScreenBinder();
    const std::vector<TColumnProperty> rows = TProductMX::SearchColumns(MultiProperty());
    // Only the captions are replaced, matched by field name, so the user's order and visibility of
    // the columns stay. The position cannot be used for matching because the columns may have been
    // moved.
    for (const TColumnProperty& row : rows)
        for (TResultColumn& column : Columns())
            if (column.Property.FieldName == row.FieldName)
                column.Property.Caption = row.Caption;
    ColumnsChanged();
}

void TformSearchResultProduct::SetupColumns(bool AKeepLayout)
{
    const bool multi = MultiProperty();
    const QString shown = TProductMX::DefaultVisibleFields(multi);
    const std::vector<TColumnProperty> rows = TProductMX::SearchColumns(multi);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The name is looked up with its semicolons, so a field whose name is part of a longer one
        // is not matched: ";Name;" is not found in ";ProductName;". The list therefore needs a
        // semicolon before its first and after its last name.
        const bool visible = shown.contains(QLatin1Char(';') + rows[i].FieldName + QLatin1Char(';'));
        FormatColumn(rows[i], visible, false, int(i), AKeepLayout);
    }
}

void TformSearchResultProduct::SelectedLists(QString& ANames, QString& ANumbers) const
{
    QStringList names;
    QStringList numbers;
    TDataSet* products = ResultDataSet();
    if (products)
        for (int row : SelectedRows()) {
            // Reading a row moves the data set's current record to it, and the position is not put
            // back. Names and numbers are added in step, so the same place in both lists means the
            // same product.
            products->SetRecNo(row);
            names << products->FieldByName(QStringLiteral("ProductName")).toString();
            numbers << products->FieldByName(QStringLiteral("ProductNumber")).toString();
        }
    ANames = names.join(QLatin1Char(','));
    ANumbers = numbers.join(QLatin1Char(','));
}

void TformSearchResultProduct::OpenFocusedObject()
{
    // The event is an addition: the base's own opening of the focused row follows in either case.
    if (OpenMultiSelEvent) {
        QString names;
        QString numbers;
        SelectedLists(names, numbers);
        OpenMultiSelEvent(names, numbers);
    }
    TfrmBaseSearchResult::OpenFocusedObject();
}

} // namespace vendrix
