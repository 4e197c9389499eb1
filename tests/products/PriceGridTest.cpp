// The money columns of the price grid as pricing names them.

#include "products/PriceColumns.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/ProductPriceDef.h"

#include <QSet>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The count of 108 fits the kinds used below: four price kinds times three person kinds times nine
// persons. Equal sizes of list and set rule out a name given twice.
TEST(PriceGrid, EveryMoneyColumnIsAColumnOfTheRowOnce)
{
    const QStringList columns = PriceColumns();
    EXPECT_EQ(columns.size(), 108);
    EXPECT_EQ(QSet<QString>(columns.begin(), columns.end()).size(), 108) << "each named once";
    for (const QString& column : columns)
        EXPECT_GE(OrvantaDef().ProductPrice().Exist(column), 0) << column.toStdString();
    struct Case {
        TPriceColumnKind Kind;
        TPricePersonKind Person;
        int Persons;
        const char* Column;
    };
    // The first person's price is numbered but the add-on is not: AdultPrice1, yet
    // AdultArrivalAddon. Persons run from 1 to 9; 0 and 10 get an empty name instead of an error.
    for (const Case& c :
         {Case{pckPrice, ppkAdult, 1, "AdultPrice1"}, Case{pckArrivalAddon, ppkAdult, 1, "AdultArrivalAddon"},
          Case{pckStayAddon, ppkChild2, 9, "Children2StayAddon9"}, Case{pckPrice, ppkChild1, 0, ""},
          Case{pckDepartureAddon, ppkAdult, 10, ""}})
        EXPECT_EQ(PriceColumn(c.Kind, c.Person, c.Persons), QLatin1String(c.Column)) << c.Persons;
}

} // namespace

} // namespace vendrix
