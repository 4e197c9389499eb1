/*
 * Supplies the field lists of the letter datasets from one text resource. Definitions parses the
 * whole resource at the first call and keeps the sections in static storage; Define copies one
 * section into a caller's list and filters out the VAT fields when they are not wanted. The Create
 * routines are fixed names put in front of Define, and MergeDataSets offers the same sections as a
 * table in the order of the resource.
 */
#include "reports/engine/MergeDataSets.h"

#include "core/OrvantaException.h"

#include <QFile>
#include <QHash>

namespace vendrix {

namespace {

struct TMergeField {
    TFieldDef Def;
    bool VatOnly = false;
};

// The definitions, read once from the program's resource (fields/merge_datasets.txt).
const QHash<QString, QList<TMergeField>>& Definitions(QStringList* AOrder = nullptr)
{
    // Filled as a side effect while the initialiser of the sets below runs, so it has to be
    // declared before them and is complete as soon as they are. The hash itself keeps no order.
    static QStringList order;
    static const QHash<QString, QList<TMergeField>> sets = [] {
        static const QHash<QString, TFieldType> types = {
            {QStringLiteral("text"), ftString},       {QStringLiteral("smallint"), ftSmallint},
            {QStringLiteral("integer"), ftInteger},   {QStringLiteral("currency"), ftCurrency},
            {QStringLiteral("float"), ftFloat},       {QStringLiteral("boolean"), ftBoolean},
            {QStringLiteral("datetime"), ftDateTime}, {QStringLiteral("date"), ftDate},
            {QStringLiteral("time"), ftTime},         {QStringLiteral("memo"), ftMemo},
        };
        QHash<QString, QList<TMergeField>> result;
        QFile file(QStringLiteral(":/reports/fields/merge_datasets.txt"));
        // A throw here leaves the static uninitialised, so the next call tries to read the
        // resource again.
        if (!file.open(QIODevice::ReadOnly))
            throw EOrvantaException(QStringLiteral("MergeDataSets"), QStringLiteral("Definitions"),
                                    QStringLiteral("The merge dataset definitions are missing."));
        QString current;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // A line that does not begin with a space opens a section, and the indented lines
            // after it are that section's fields. The arrangement heading is filed under
            // QString(), the name CreateArrangementFieldDefs asks for.
            if (!line.startsWith(QLatin1Char(' '))) {
                current = line == QLatin1String("(arrangement lines)") ? QString() : line;
                order << current;
                // Inserted at once so that a section without fields is still known.
                result.insert(current, {});
                continue;
            }
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            TMergeField field;
            // The words are name, type, optional size and optional "vat". For example " Text1 text
            // 40 vat" gives size 40 and VatOnly; in " Sum1 currency vat" the third word is no
            // number, so toInt makes the size 0 while the last word still sets VatOnly.
            field.Def = TFieldDef{words[0], types.value(words[1]), words.size() > 2 ? words[2].toInt() : 0};
            field.VatOnly = words.last() == QLatin1String("vat");
            result[current].append(field);
        }
        return result;
    }();
    if (AOrder)
        *AOrder = order;
    return sets;
}

// A name without a section yields an empty list, not an error, so a misspelt name shows only as a
// dataset without fields.
void Define(const QString& AName, QList<TFieldDef>& AFieldDefs, bool AVatSpecified)
{
    AFieldDefs.clear();
    for (const TMergeField& f : Definitions().value(AName))
        if (!f.VatOnly || AVatSpecified)
            AFieldDefs.append(f.Def);
}

} // namespace

void CreateMasterFieldDefs(QList<TFieldDef>& AFieldDefs, bool AVatSpecified)
{
    Define(QStringLiteral("Master"), AFieldDefs, AVatSpecified);
}

void CreateAddressFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("Address"), AFieldDefs, false);
}

void CreateDepositFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("Deposit"), AFieldDefs, false);
}

void CreateDiscountAllFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("DiscountAll"), AFieldDefs, false);
}

void CreateSubResFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("SubRes"), AFieldDefs, false);
}

void CreateRoomFieldDefs(QList<TFieldDef>& AFieldDefs, bool AVatSpecified)
{
    Define(QStringLiteral("Room"), AFieldDefs, AVatSpecified);
}

void CreateRoomDiscountFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("RoomDiscount"), AFieldDefs, false);
}

void CreateRoomSubtotalFieldDefs(QList<TFieldDef>& AFieldDefs, bool AVatSpecified)
{
    Define(QStringLiteral("RoomSubtotal"), AFieldDefs, AVatSpecified);
}

void CreateRoomSubtypeFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("RoomSubtype"), AFieldDefs, false);
}

void CreateProductFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("Product"), AFieldDefs, false);
}

void CreateHallFieldDefs(QList<TFieldDef>& AFieldDefs, bool AVatSpecified)
{
    Define(QStringLiteral("Hall"), AFieldDefs, AVatSpecified);
}

void CreateHallDiscountFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("HallDiscount"), AFieldDefs, false);
}

void CreateHallSubtotalFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("HallSubtotal"), AFieldDefs, false);
}

void CreateNLHallsFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("NLHalls"), AFieldDefs, false);
}

void CreateMeetingFieldDefs(QList<TFieldDef>& AFieldDefs, bool AVatSpecified)
{
    Define(QStringLiteral("Meeting"), AFieldDefs, AVatSpecified);
}

void CreateMeetingDiscountFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("MeetingDiscount"), AFieldDefs, false);
}

void CreateMeetingSubtotalFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("MeetingSubtotal"), AFieldDefs, false);
}

void CreateArrangementFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    // Must stay the same key the parser uses for the arrangement heading.
    Define(QString(), AFieldDefs, false);
}

void CreateNotesFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("Notes"), AFieldDefs, false);
}

void CreatePaymentFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("Payment"), AFieldDefs, false);
}

void CreateCdRidIzavudFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("cdRidIzavud"), AFieldDefs, false);
}

void CreateVATSpecFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("VATSpec"), AFieldDefs, false);
}

void CreateBWFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("BW"), AFieldDefs, false);
}

void CreateMBFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(QStringLiteral("MB"), AFieldDefs, false);
}

const std::vector<TMergeDataSet>& MergeDataSets()
{
    // Each entry captures its name by value, because the local order is gone when the table is
    // used. The entries pass the VAT flag on for every dataset, whereas the routines without that
    // parameter always pass false.
    static const std::vector<TMergeDataSet> sets = [] {
        QStringList order;
        Definitions(&order);
        std::vector<TMergeDataSet> result;
        for (const QString& name : order)
            result.push_back(
                {name, [name](QList<TFieldDef>& AFieldDefs, bool AVat) { Define(name, AFieldDefs, AVat); }});
        return result;
    }();
    return sets;
}

} // namespace vendrix
