/*
 * Reports which arrival, stay and departure packet each product has on each day of a period. The
 * procedure reads the chosen products, then their packet links for the whole period in one query,
 * and matches links to days in memory. Links arrive newest first and keep that order, which
 * decides between overlapping ones. The result is one row per product and day, also for days
 * without a packet.
 */
#include "products/procedures/ProductReportProcedures.h"

#include "core/NumberList.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "folio/procedures/PostingModel.h"

#include <QDate>
#include <map>
#include <vector>

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kProcedure = QStringLiteral("ProductReportWithPackInfo");

// A missing MarkAsDeleted counts as not deleted and a missing DayProduct as 0. The sort order here
// is also the order of the report's products.
const QString kProducts = QStringLiteral(
    "/*ProductReportWithPackInfo.Products*/SELECT ProductNumber, ProductName FROM Products"
    " WHERE COALESCE(MarkAsDeleted, 0) = 0 AND COALESCE(DayProduct, 0) = :pDay%1"
    " ORDER BY ProductName, ProductNumber");

// Every link of the products (%1) valid on a day of the period, newest first.
const QString kLinks = QStringLiteral(
    "/*ProductReportWithPackInfo.Links*/SELECT L.FK_ProductNumber, L.PacketType, L.FK_PacketNumber, %1 AS FirstDay,"
    " %2 AS LastDay, COALESCE(P.Text, '') AS PacketName FROM ProductPricePacket L"
    " LEFT JOIN Packet P ON P.PacketNumber = L.FK_PacketNumber"
    " WHERE COALESCE(L.FK_PacketNumber, 0) > 0 AND L.PacketType IN (0, 1, 2) AND L.StartDate < :pAfter"
    " AND L.EndDate >= :pFrom%3 ORDER BY L.Id DESC");

// One packet link of a product. The first and last day are kept as text and compared with yyyyMMdd
// text, where alphabetical order is also date order; both sides must keep that form.
struct TLink {
    int Type = 0;
    int Packet = 0;
    QString FirstDay;
    QString LastDay;
    QString Name;
};

// Turns a parameter into a day, whether it holds a date, a timestamp or text. Null or unreadable
// input gives an invalid date, which makes the report empty.
QDate DayOf(const QVariant& AValue)
{
    if (AValue.isNull())
        return {};
    if (AValue.metaType().id() == QMetaType::QDate)
        return AValue.toDate();
    if (AValue.metaType().id() == QMetaType::QDateTime)
        return AValue.toDateTime().date();
    // '2024-01-31 14:00' is read from its first 10 characters; '20240131' fails that pattern and
    // is read from its first 8.
    const QString text = AValue.toString().trimmed();
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? day : QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
}

int ProductReportWithPackInfo(TDbState& AState, TProcParams& AParams)
{
    const QDate from = DayOf(AParams.ParamByName(QStringLiteral("AFromDate")).Value);
    const QDate to = DayOf(AParams.ParamByName(QStringLiteral("AToDate")).Value);
    // The list becomes part of the SQL text instead of being bound, so only what
    // CheckedNumberList() returns is used from here on.
    const QString list = CheckedNumberList(AParams.ParamByName(QStringLiteral("AProductNumberCSV")).Value.toString(),
                                           kProcedure, QStringLiteral("AProductNumberCSV"), true);
    const bool dayProducts = BoolParam(AParams, QStringLiteral("ADayProduct"));

    // The columns are set up before the first early return, so a report without rows still has its
    // fields. Their order must match the row built below: four columns, then number and name for
    // each of the three packet types.
    AParams.ResultRows = std::make_shared<TRowSet>();
    QList<TFieldDef> fields;
    for (const auto& [name, type] :
         std::initializer_list<std::pair<const char*, TFieldType>>{{"ProductNumber", ftInteger},
                                                                   {"ProductName", ftString},
                                                                   {"DayProduct", ftInteger},
                                                                   {"Date", ftString},
                                                                   {"ArrivalPacketNumber", ftInteger},
                                                                   {"ArrivalPacketName", ftString},
                                                                   {"StayPacketNumber", ftInteger},
                                                                   {"StayPacketName", ftString},
                                                                   {"DeparturePacketNumber", ftInteger},
                                                                   {"DeparturePacketName", ftString}}) {
        TFieldDef field;
        field.Name = QString::fromLatin1(name);
        field.DataType = type;
        fields << field;
    }
    AParams.ResultRows->SetFields(fields);
    // A period of one day passes, since only an end before the start is turned away.
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;

    // Stays a template because the two queries name the product column differently. An empty list
    // adds no condition, so all products of the requested kind are reported.
    const QString only = list.isEmpty() ? QString() : QStringLiteral(" AND %1 IN (%2)");
    std::vector<std::pair<int, QString>> products;
    TBaseQuery read(&AState);
    read.SetCommand(kProducts.arg(only.isEmpty() ? QString() : only.arg(QStringLiteral("ProductNumber"), list)));
    read.CommandParams().Set(QStringLiteral("pDay"), dayProducts ? 1 : 0);
    for (read.Open(); !read.Eof(); read.Next())
        products.emplace_back(read.FieldValue(0).toInt(), read.FieldValue(1).toString());
    if (products.empty())
        return 0;

    const TSqlDialect& dialect = AState.Dialect();
    std::map<int, std::vector<TLink>> links; // product -> its links, newest first
    TBaseQuery linkRead(&AState);
    linkRead.SetCommand(kLinks.arg(dialect.DayTextSQL(QStringLiteral("L.StartDate")),
                                   dialect.DayTextSQL(QStringLiteral("L.EndDate")),
                                   only.isEmpty() ? QString() : only.arg(QStringLiteral("L.FK_ProductNumber"), list)));
    linkRead.CommandParams().Set(QStringLiteral("pFrom"), dialect.DateParam(from));
    // The upper bound is the day after the period, compared with less-than: for a period ending on
    // 31 January, a link whose start is stored as 31 January 14:00 is still read.
    linkRead.CommandParams().Set(QStringLiteral("pAfter"), dialect.DateParam(to.addDays(1)));
    for (linkRead.Open(); !linkRead.Eof(); linkRead.Next())
        links[linkRead.FieldValue(0).toInt()].push_back(
            {linkRead.FieldValue(1).toInt(), linkRead.FieldValue(2).toInt(), linkRead.FieldValue(3).toString(),
             linkRead.FieldValue(4).toString(), linkRead.FieldValue(5).toString()});

    for (const auto& [number, name] : products) {
        // A product without links gets an empty list here, and its days are reported with packet
        // number 0 and no name.
        const std::vector<TLink>& own = links[number];
        for (QDate day = from; day <= to; day = day.addDays(1)) {
            const QString text = day.toString(QStringLiteral("yyyyMMdd"));
            QVariantList row{number, name, dayProducts ? 1 : 0, text};
            // Types 0, 1 and 2 fill the arrival, stay and departure columns in that order.
            for (int type = 0; type < 3; ++type) {
                const TLink* found = nullptr;
                // The first match wins, which is the link with the highest Id. If link 9 covers 10
                // to 12 January and link 5 the whole month, both of type 0, then 11 January shows
                // the packet of link 9 and 15 January that of link 5.
                for (const TLink& link : own)
                    if (link.Type == type && link.FirstDay <= text && link.LastDay >= text) {
                        found = &link;
                        break;
                    }
                row << (found ? found->Packet : 0) << (found ? found->Name : QString());
            }
            AParams.ResultRows->LoadRow(row);
        }
    }
    return 0;
}

} // namespace

void RegisterProductReportProcedures()
{
    // Registered under the same name that CheckedNumberList() is given; the parameter names must
    // stay equal to those read in ProductReportWithPackInfo().
    TStoredProcRegistry::Register(kProcedure,
                                  {{QStringLiteral("AFromDate"), ftTimeStamp, ptInput, {}},
                                   {QStringLiteral("AToDate"), ftTimeStamp, ptInput, {}},
                                   {QStringLiteral("AProductNumberCSV"), ftString, ptInput, {}},
                                   {QStringLiteral("ADayProduct"), ftBoolean, ptInput, {}}},
                                  &ProductReportWithPackInfo, true);
}

} // namespace vendrix
