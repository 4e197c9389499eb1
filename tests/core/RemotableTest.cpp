/*
 * Sends a QObject through XML and back by way of its declared properties, and checks which
 * documents the reader turns down. The two classes stand in for service data: one nests the other,
 * and together they use the property types the converter must handle. A root that is not found
 * gives false, while a malformed or refused document throws, so callers have two kinds of failure
 * to handle. The moc file is included at the end because the classes with Q_OBJECT are declared in
 * this source file.
 */
#include "core/RemotableCL.h"
#include "core/OrvantaException.h"

#include "support/QtPrinters.h"

#include <QDateTime>
#include <QDomDocument>
#include <gtest/gtest.h>

namespace vendrix {

// Data objects as a web service sends them.
class TRecipientAddress : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString City MEMBER City)
    Q_PROPERTY(QString Zip MEMBER Zip)
public:
    QString City, Zip;
};

// The class info supplies the XML namespace of the element, and each Q_PROPERTY becomes a child
// element. A field without a property would be invisible to the converter.
class TRecipient : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Namespace", "urn:Recipients")
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(double Balance MEMBER Balance)
    Q_PROPERTY(bool Active MEMBER Active)
    Q_PROPERTY(QDateTime Created MEMBER Created)
    Q_PROPERTY(TRecipientAddress* Address READ GetAddress)
public:
    // The property has no WRITE, so the reader has to fill this object in place. The address is a
    // member of the recipient and must not be deleted through the pointer.
    TRecipientAddress* GetAddress() { return &Address; }
    int Id = 0;
    QString Name;
    double Balance = 0;
    bool Active = false;
    QDateTime Created;
    TRecipientAddress Address;
};

TEST(RemotableTest, AnObjectIsWrittenBelowTheRootAndReadBackWhole)
{
    TRecipient sent;
    sent.Id = 4711;
    // Covers markup characters that must be escaped as well as letters outside ASCII.
    sent.Name = QStringLiteral("Åse <&> Ørsted");
    sent.Balance = 1234.5678;
    sent.Active = true;
    // The 250 milliseconds and the UTC mark must both survive, or the comparison after reading
    // fails.
    sent.Created = QDateTime(QDate(2024, 5, 17), QTime(14, 5, 30, 250), Qt::UTC);
    sent.Address.City = QStringLiteral("Aarhus");
    sent.Address.Zip = QStringLiteral("8000");

    const QString xml = TRemotableCL::ObjToXML(&sent);
    QDomDocument doc;
    // The true turns on namespace processing; without it localName() and namespaceURI() would be
    // empty.
    ASSERT_TRUE(doc.setContent(xml, true));
    EXPECT_EQ(doc.documentElement().localName(), QStringLiteral("Root"));
    EXPECT_EQ(doc.documentElement().namespaceURI(), QStringLiteral("urn:TestNamespace"));
    const QDomElement object = doc.documentElement().firstChildElement();
    // The element has the bare class name, although Qt's meta object reports it with the vendrix::
    // prefix.
    EXPECT_EQ(object.localName(), QStringLiteral("TRecipient"));
    EXPECT_EQ(object.namespaceURI(), QStringLiteral("urn:Recipients"));
    EXPECT_TRUE(xml.contains(QStringLiteral("\n  <")) && xml.contains(QStringLiteral("\n    <")))
        << "one element a line, indented";
    EXPECT_TRUE(xml.contains(QStringLiteral(">1234.5678<"))) << "invariant numbers";

    TRecipient received;
    // An empty root name selects the default, Root in urn:TestNamespace, which is what ObjToXML
    // wrote.
    ASSERT_TRUE(TRemotableCL::XMLToObj(xml, QString(), &received));
    EXPECT_EQ(received.Id, 4711);
    EXPECT_EQ(received.Name, sent.Name);
    EXPECT_EQ(received.Balance, 1234.5678);
    EXPECT_TRUE(received.Active);
    EXPECT_EQ(received.Created, sent.Created);
    EXPECT_EQ(received.Address.City, QStringLiteral("Aarhus"));
    EXPECT_EQ(received.Address.Zip, QStringLiteral("8000"));
}

TEST(RemotableTest, TheRootIsFoundByNameOrNotAtAll)
{
    TRecipient target;
    const QString named = QStringLiteral("<Envelope><TRecipient><Id>5</Id></TRecipient></Envelope>");
    // A root asked for by name is found here without a namespace, unlike the default Root below.
    EXPECT_TRUE(TRemotableCL::XMLToObj(named, QStringLiteral("Envelope"), &target));
    EXPECT_EQ(target.Id, 5);
    EXPECT_FALSE(TRemotableCL::XMLToObj(named, QStringLiteral("Other"), &target));
    EXPECT_FALSE(TRemotableCL::XMLToObj(QStringLiteral("<Root><TRecipient/></Root>"), QString(), &target))
        << "a Root outside its namespace is not the root";
    EXPECT_THROW(TRemotableCL::XMLToObj(QStringLiteral("<Root><unclosed></Root>"), QString(), &target), Exception);
}

TEST(RemotableTest, ADocumentTypeOrANestingWithoutBoundIsRefusedBeforeAnyTreeIsMade)
{
    TRecipient target;
    // The nesting is well formed, so depth is the only reason to refuse it. Building or freeing
    // such a tree recursively could exhaust the stack.
    const QString deep = QStringLiteral("<Envelope>") + QStringLiteral("<a>").repeated(100000)
                         + QStringLiteral("</a>").repeated(100000) + QStringLiteral("</Envelope>");
    const QString entity = QStringLiteral("<!DOCTYPE Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                          "<Envelope><TRecipient><Name>&x;</Name></TRecipient></Envelope>");
    // The root name fits both documents, so the exception cannot come from a missing root, which
    // would only return false.
    for (const QString& xml : {deep, entity})
        EXPECT_THROW(TRemotableCL::XMLToObj(xml, QStringLiteral("Envelope"), &target), Exception);
    EXPECT_TRUE(target.Name.isEmpty());
}

} // namespace vendrix

#include "RemotableTest.moc"
