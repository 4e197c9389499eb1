#pragma once
// Asking another module of the suite for something it shows: find its running
// instance on this terminal, start it when it does not run (logged in as the same
// user, through a hand-over instead of a password), bring it to the front and hand
// it the request record. A mail is stored first and then handed to the mail
// program the same way. A progress window keeps the user informed meanwhile.

#include "core/platform/ModuleChannel.h"
#include "core/ModuleRecords.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vendrix {

// What starting another module needs of the signed-in session.
class IModuleLogin {
public:
    virtual ~IModuleLogin();
    virtual bool SignedIn() const = 0;
    virtual QString Terminal() const = 0;
    virtual int UserIDNumber() const = 0;
    // The arguments that make a started module log in as the same user (name,
    // department, hotel, terminal, project 0). They hold no secret: they are seen
    // by every user of the machine.
    virtual QStringList BuildParamList() const = 0;
    // A login token that the started module's login accepts once instead of the
    // password, and what goes with it; handed over the local socket only.
    virtual TModuleHandOver IssueHandOver() = 0;
};

// The progress window shown while modules are reached.
class IModuleProgress {
public:
    virtual ~IModuleProgress();
    virtual void Start(QObject* ACenterOver, const QString& ACaption, int AMax) = 0;
    virtual void SetCurrentItem(const QString& AText) = 0;
    virtual void Step() = 0;
    virtual void Close() = 0;
};

// What the caller describes of a mail.
struct TOrvantaMailCommunicationParams {
    QString FromAddress, FromName, ToAddress, CCAddress, BCCAddress, Subject, Body;
    QString AttachmentFilenames; // comma-separated
    QString AttachmentFilenamesOriginal;
    QString MailType, ErrorMessage;
    QString ExeFilename; // the mail program; its folder is used
    bool UseEnglishForConfirmationBody = false;
    int HotelNumber = 0;
    int DeleteAttachmentFiles = 0;
    int LoginHotelCustomerNumber = 0;
};

// What is stored of a mail.
struct TOrvantaMailParams {
    int MailXChangeID = 0;
    QString FromAddress, FromName, ToAddress, CCAddress, BCCAddress, Subject, Body;
    QByteArray BodyStream;
    QString AttachmentFilenames, MailType, ErrorMessage, ExeFilename;
    int LoginHotelCustomerNumber = 0;
    int LoginUserIDNumber = 0;
    int HotelNumber = 0;
};

namespace TModuleComCL {

// The services these calls use; each stays the caller's. Without a login nobody is
// signed in; without a progress window nothing is shown.
void SetLogin(IModuleLogin* ALogin);
void SetProgressFactory(std::function<std::unique_ptr<IModuleProgress>()> AFactory);
// Stores a mail with its attachments and returns its new id (the mail exchange).
void SetMailStore(std::function<int(const TOrvantaMailParams&)> AStore);
// The first pause of the start-up polling (200 ms; each later pause one more of it).
void SetPollStepMs(int AMs);

// Starts the module's program AProgram (run directly, never through a shell) in
// AFolder with the login's arguments; a listening module server of this program
// keeps the single-use hand-over for the new process. The process id, 0 when
// nobody's login is bound or the program could not be started.
qint64 StartModule(TProgramPart AModule, const QString& AProgram, const QString& AFolder);

// Makes sure the module runs: when it does not answer and AStart is set with a user
// signed in, its program (the module's name in the folder of AExePathFileName) is
// started with the login arguments, then polled 12 times with growing pauses.
// True when it answers.
bool StartModuleIfNeeded(bool AStart, TProgramPart AModule, const QString& AExePathFileName);

// Sends one request to AOpenModule. Always true; failures are logged and shown.
bool OpenOtherModule(TCommunicationAction AAction, int AReferenceNumber, int AGuestNumber, int ACustomerNumber,
                     const QString& AReferenceNumberStr, const QString& AGuestNumberCSV, const QDateTime& AStartDate,
                     TProgramPart AOpenModule, const QString& AExePathFileName, QObject* ACenterOverform,
                     QObject* AMainForm, const QDateTime& AEndDate);
// OpenOtherModule to this module's own kind ("Vendrix") from the running program.
void Talk2Vendrix(QObject* ACenterOverform, TCommunicationAction AAction, int AReferenceNumber, int AGuestNumber,
                  int ACustomerNumber);
// Stores the mail and hands it to the mail program. Always true; the stored mail
// stays when the mail program cannot be reached.
bool OpenOrvantaEmail(QObject* AMainform, const TOrvantaMailCommunicationParams& AOrvantaMailParams);

} // namespace TModuleComCL

} // namespace vendrix
