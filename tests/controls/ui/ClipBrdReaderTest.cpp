// The clipboard card reader: one card read per new text, none for an empty text,
// and one listener however often it is switched on.

#include "controls/ui/ClipBrdReader.h"
#include "session/Notification.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
class TRecorder : public TNotifySubscriberBase {
public:
    QString ClassName() const override { return QStringLiteral("TClipRecorder"); }
    void NotifyHandler(void*, TNotificationType AE, void* AData, bool&) override
    {
        Seen << AE;
        if (AE == ntCardReadDone)
            Texts << *static_cast<QString*>(AData);
    }
    QList<TNotificationType> Seen;
    QStringList Texts;
};
} // namespace

TEST(ClipBrdReader, EachNewClipboardTextIsOneCardRead)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("already there"));
    TRecorder recorder;
    GetNotificationSMX()->Add(&recorder, {ntCardReadStart, ntCardReadDone, ntCardReadCancel});
    TClipBrdReader* reader = TClipBrdReader::Create();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(TClipBrdReader::Create(), reader);
    EXPECT_EQ(reader->objectName(), QStringLiteral("TClipBrdReader_Instance"));

    const int listeners = reader->Listeners();
    reader->SetActive(true);
    reader->SetActive(true);
    EXPECT_EQ(reader->Listeners(), listeners + 1);
    EXPECT_EQ(recorder.Texts, QStringList{QStringLiteral("already there")}) << "read at once";

    clipboard->setText(QStringLiteral(";1234567890?"));
    clipboard->setText(QStringLiteral(";1234567890?"));
    QApplication::processEvents();
    clipboard->setText(QString());
    QApplication::processEvents();
    EXPECT_EQ(recorder.Texts, (QStringList{QStringLiteral("already there"), QStringLiteral(";1234567890?")}));
    EXPECT_EQ(recorder.Seen.count(ntCardReadStart), 2);

    reader->SetActive(false);
    clipboard->setText(QStringLiteral("while off"));
    QApplication::processEvents();
    EXPECT_EQ(recorder.Texts.size(), 2);
    reader->SetActive(true);
    EXPECT_EQ(reader->Listeners(), listeners + 2);
    EXPECT_EQ(recorder.Texts.last(), QStringLiteral("while off"));
    reader->SetActive(false);
    GetNotificationSMX()->Remove(&recorder);
}

} // namespace vendrix
