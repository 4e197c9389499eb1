#include "documents/letters/RegisterLetters.h"

#include "core/OrvantaException.h"
#include "core/RtfBridge.h"
#include "documents/letters/LetterBase.h"
#include "messaging/MailBodyMerge.h"

#include <QFile>
#include <QTextDocument>

namespace vendrix {

namespace {

// The consent mail's body: the mail-body letter merged, its RTF read into a text
// document and written as HTML on the calling thread, the image marker made an image.
class TLetterMailBodyMerge : public IMailBodyMerge {
public:
    bool Merge(const TMailBodyRequest& ARequest, QString& AHtml, QString& AError) override
    {
        TLetterBase letter(ARequest.HotelCustomerNumber, ARequest.HotelNumber, nullptr);
        try {
            if (!letter.InitGDPRMailBody(ARequest.ForceEnglish, ARequest.GuestCountry, ARequest.ExtID,
                                         ARequest.Receiver, ARequest.Sender, ARequest.Link, ARequest.LinkDate)) {
                AError = letter.ErrorMsg;
                return false;
            }
            letter.MergeForMail();
        } catch (const Exception& e) {
            AError = e.Message();
            return false;
        }
        QFile merged(letter.OutFile);
        if (!merged.open(QIODevice::ReadOnly)) {
            AError = merged.errorString();
            return false;
        }
        QTextDocument document;
        const TRtfReadResult read = TRtfBridge::Read(QString::fromLatin1(merged.readAll()), document);
        if (!read.Ok) {
            AError = read.Error;
            return false;
        }
        AHtml = ReplaceImageMarker(document.toHtml());
        return true;
    }
};

} // namespace

void RegisterLetters()
{
    TMailBodyMerge::Install(std::make_shared<TLetterMailBodyMerge>());
}

} // namespace vendrix
