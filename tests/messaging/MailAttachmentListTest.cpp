// The attachment list of a mail read as CSV: a name in double quotes is one name,
// commas included, and what the program writes is read back as it was.

#include "messaging/MailSend.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(MailAttachmentList, AQuotedNameIsOneNameCommasIncluded)
{
    struct TCase {
        const char* List;
        QStringList Names;
    };
    const TCase cases[] = {
        {"/tmp/bill.pdf", {"/tmp/bill.pdf"}},
        {"/tmp/bill.pdf,/tmp/Kvittering 7.pdf", {"/tmp/bill.pdf", "/tmp/Kvittering 7.pdf"}},
        {"\"/tmp/Hansen, Lars.pdf\"", {"/tmp/Hansen, Lars.pdf"}},
        {"\"/tmp/Bekræftelse Hansen, Lars.pdf\", /tmp/bill.pdf",
         {"/tmp/Bekræftelse Hansen, Lars.pdf", "/tmp/bill.pdf"}},
        {"/tmp/bill.pdf,, ,/tmp/menu.pdf,", {"/tmp/bill.pdf", "/tmp/menu.pdf"}},
        {"\"/tmp/Say \"\"hi\"\".txt\"", {"/tmp/Say \"hi\".txt"}},
        {"", {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TMailSender::AttachmentList(QString::fromUtf8(c.List)), c.Names) << c.List;
}

TEST(MailAttachmentList, WhatIsWrittenIsReadBackNameForName)
{
    const QStringList names{"/tmp/Bekræftelse Hansen, Lars.pdf", "/tmp/Say \"hi\".txt", "/tmp/bill.pdf",
                            "/tmp/Kvittering 7.pdf"};
    EXPECT_EQ(TMailSender::AttachmentList(TMailSender::AttachmentListText(names)), names);
    EXPECT_EQ(TMailSender::AttachmentListText({"/tmp/bill.pdf", "/tmp/Kvittering 7.pdf"}),
              QStringLiteral("/tmp/bill.pdf,/tmp/Kvittering 7.pdf"));
}

} // namespace vendrix
