// The print datasets' field lists are a format the report layouts, the e-invoice
// builders and the fiscal send read by name: they are kept in a golden file.

#include "data/FieldTypes.h"
#include "receipts/ReceiptDatasets.h"
#include "support/GoldenFile.h"

#include <QSet>

namespace vendrix {

TEST(ReceiptStoreDatasets, TheFieldListsAreTheGoldenFormat)
{
    const std::pair<const char*, void (*)(QList<TFieldDef>&)> builders[] = {
        {"Bill", &CreateReceiptBillFieldDefs}, {"Payment", &CreateReceiptPaymentFieldDefs},
        {"Ware", &CreateReceiptWareFieldDefs}, {"Vat", &CreateReceiptVatFieldDefs},
        {"Spec", &CreateReceiptSpecFieldDefs}};
    QByteArray text;
    for (const auto& [name, build] : builders) {
        QList<TFieldDef> fields{TFieldDef{QStringLiteral("Stale"), ftInteger}};
        build(fields);
        build(fields); // twice: one copy of each field
        QSet<QString> names;
        text += "[" + QByteArray(name) + "]\n";
        for (const TFieldDef& field : fields) {
            EXPECT_FALSE(names.contains(field.Name.toLower())) << name << " " << field.Name.toStdString();
            names.insert(field.Name.toLower());
            EXPECT_FALSE(field.Required) << field.Name.toStdString();
            text += QStringLiteral("%1 %2 %3%4\n")
                        .arg(field.Name, FieldTypeName(field.DataType))
                        .arg(field.Size)
                        .arg(field.Currency ? QStringLiteral(" money") : QString())
                        .toUtf8();
        }
    }
    EXPECT_TRUE(TGoldenCase(QStringLiteral("receipts"), QString()).Matches(text, QStringLiteral("datasets.txt")));
}

} // namespace vendrix
