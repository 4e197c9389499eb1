// The dialling codes the text messages use, checked against a list of the ITU's
// country calling codes written independently of the program's catalogue
// (data/itu-calling-codes.csv), and the splits of typed numbers into a dialling
// code and the number after it.

#include "messaging/PhoneNumbers.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

struct TItuRow {
    QString ISO;
    QString Code;
};

QVector<TItuRow> ItuList()
{
    QFile file(QStringLiteral(VENDRIX_PROJECT_DIR "/tests/messaging/data/itu-calling-codes.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QVector<TItuRow> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        rows.push_back({fields.value(0).trimmed(), fields.value(1).trimmed()});
    }
    return rows;
}

} // namespace

TEST(PhoneNumbers, EveryCountryOfTheItuListGetsItsCallingCode)
{
    const TISOPhoneCodeList& list = TISOPhoneCodeList::Instance();
    const QVector<TItuRow> itu = ItuList();
    ASSERT_GT(itu.size(), 249);
    for (const TItuRow& row : itu)
        EXPECT_EQ(list.TransformCountryCode(row.ISO).toStdString(),
                  (row.Code.isEmpty() ? QString() : QLatin1Char('+') + row.Code).toStdString())
            << row.ISO.toStdString();
}

TEST(PhoneNumbers, EveryCodeOfTheCatalogueIsTheItuCodeOfItsCountry)
{
    QHash<QString, QString> itu;
    for (const TItuRow& row : ItuList())
        itu.insert(row.ISO, row.Code);
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QSet<QString> seen;
    int checked = 0;
    for (const TIBMISOPhoneCode& row : TISOPhoneCodeList::Instance().CatalogueRows()) {
        if (row.ISO.isEmpty() || !digits.match(row.Code_).hasMatch())
            continue; // the no-country row, and the row of a region without a code of its own
        ++checked;
        EXPECT_TRUE(itu.contains(row.ISO)) << row.ISO.toStdString() << " is no ISO country";
        EXPECT_EQ(row.Code_.toStdString(), itu.value(row.ISO).toStdString()) << row.Country.toStdString();
        EXPECT_FALSE(seen.contains(row.ISO + row.Code_)) << row.ISO.toStdString() << " twice";
        seen.insert(row.ISO + row.Code_);
    }
    EXPECT_GT(checked, 240);
}

TEST(PhoneNumbers, ANumberIsSplitByItsOwnPrefix)
{
    struct Case {
        const char* Number;
        const char* Country;
        const char* Phone;
    };
    const Case cases[] = {
        {"+45 12 34 56 78", "+45", "12345678"},
        {"0045 12345678", "+45", "12345678"},
        {"0046701234567", "+46", "701234567"},
        {"4512345678", "", "4512345678"}, // a code without "+" or "00" is part of the number
        {"12 34-56 78", "", "12345678"},
        {"+1 242 555 1234", "+1242", "5551234"}, // the Bahamas before the code 1
        {"+1 212 555 1234", "+1", "2125551234"},
        {"+7 495 123", "+7", "495123"},
        {"+47 79 02 12 34", "+4779", "021234"}, // Svalbard's range before Norway
        {"00999123", "+", "999123"},            // no such code: the prefix alone
        {"+999 123", "+", "999123"},
        {"+45 2B4C 5678", "+45", "245678"}, // letters are dropped
        {"phone", "", ""},
        {"", "", ""},
        {"   ", "", ""},
    };
    const TISOPhoneCodeList& list = TISOPhoneCodeList::Instance();
    for (const Case& c : cases) {
        QString country = QStringLiteral("x"), phone = QStringLiteral("x");
        list.Split(QString::fromUtf8(c.Number), country, phone);
        EXPECT_EQ(country.toStdString(), c.Country) << c.Number;
        EXPECT_EQ(phone.toStdString(), c.Phone) << c.Number;
    }
}

TEST(PhoneNumbers, ANumberIsSplitByTheISOCodeOfItsCountry)
{
    struct Case {
        const char* ISO;
        const char* Number;
        const char* Country;
        const char* Phone;
    };
    const Case cases[] = {
        {"DK", "12 34 56 78", "45", "12345678"}, // the bare code: the number carries none
        {"DK", "+4512345678", "+45", "12345678"},
        {"DK", "004512345678", "+45", "12345678"},
        {"DK", "+46 70 123", "+46", "70123"},      // another country's number keeps its own code
        {"dk", "12345678", "", "12345678"},        // letter case counts: the number decides
        {"NA", "61 123 4567", "264", "611234567"}, // Namibia, never the no-country row
        {"BB", "+1 246 555 0100", "+1246", "5550100"},
        {"BV", "+47 12", "+47", "12"}, // no code of its own: the number decides
        {"ZZ", "0046 70", "+46", "70"},
        {"SE", " 070-123 45 ", "46", "07012345"},
    };
    const TISOPhoneCodeList& list = TISOPhoneCodeList::Instance();
    for (const Case& c : cases) {
        QString country = QString::fromUtf8(c.ISO), phone = QString::fromUtf8(c.Number);
        list.SplitByISO(country, phone);
        EXPECT_EQ(country.toStdString(), c.Country) << c.ISO << " " << c.Number;
        EXPECT_EQ(phone.toStdString(), c.Phone) << c.ISO << " " << c.Number;
    }
}

TEST(PhoneNumbers, ACountryFieldBecomesItsDiallingCode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0045", "+45"}, {"45", "+45"},  {"+45", "+45"}, {"s", "+46"},   {"SE", "+46"},
        {"N", "+47"},    {"dk", "+45"},  {"NA", "+264"}, {"na", "+264"}, {"BB", "+1246"},
        {"AI", "+1264"}, {"AQ", "+672"}, {"US", "+1"},   {"RU", "+7"},   {"SJ", "+4779"},
        {"HM", ""},      {"ZZ", ""},     {"", ""},       {"  ", ""},     {"<NONE>", ""},
    };
    const TISOPhoneCodeList& list = TISOPhoneCodeList::Instance();
    for (const auto& [field, code] : cases)
        EXPECT_EQ(list.TransformCountryCode(QString::fromUtf8(field)).toStdString(), code) << field;
}

} // namespace vendrix
