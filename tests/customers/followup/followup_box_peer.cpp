// A till in a process of its own for the follow-up box tests, opening follow-ups
// in a box as the test tells it on standard input, one command a line, one answer
// a line:
//
//   followup_box_peer <connection string>
//
//   ping           -> "ready"
//   open <number>  -> "held" when this box holds the follow-up, "refused" when not
//   close          -> "closed"
//   quit

#include "customers/followup/FollowUpBoxXX.h"
#include "data/StatePool.h"
#include "support/RecordingPrompter.h"
#include "support/Registration.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    RegisterAreasUnderTest();
    auto answer = [](const char* ALine) {
        std::printf("%s\n", ALine);
        std::fflush(stdout);
    };
    try {
        GetStateCollection()->Init(ptNormal, args[1]);
        TRecordingPrompter prompter;
        TDialog::SetPrompter(&prompter);
        std::unique_ptr<TFollowUpBoxXX> box;
        for (std::string line; std::getline(std::cin, line);) {
            const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            if (words[0] == QLatin1String("quit"))
                break;
            if (words[0] == QLatin1String("ping")) {
                answer("ready");
            } else if (words[0] == QLatin1String("open")) {
                box = std::make_unique<TFollowUpBoxXX>();
                const bool loaded = box->SetFollowUPNumber(words.value(1).toInt());
                answer(loaded && !box->View().HeldElsewhere ? "held" : "refused");
            } else if (words[0] == QLatin1String("close")) {
                if (box)
                    box->Close();
                box.reset();
                answer("closed");
            }
        }
        TDialog::SetPrompter(nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
