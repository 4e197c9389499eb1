/*
 * Takes over each posted message and stores it in order of arrival beside its kind, so that a test
 * can check it by index, by concrete type or as one joined text.
 */
#pragma once
// A log for tests: keeps the entries it is handed instead of writing them.

#include "core/Log.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vendrix {

class TRecordingLog : public TLogBase {
public:
    int GetUserNumber() const override { return 0; }
    void SetUserNumber(int) override {}
    QString GetFilePath() const override { return {}; }
    void SetFilePath(const QString&) override {}
    void DeleteOldLogFiles(int) override {}

    std::vector<std::unique_ptr<TLogMessage>> Posted;
    // Runs parallel to Posted: Kinds[2] is the kind of Posted[2].
    std::vector<TLogMessageKind> Kinds;

    // An index past the end throws std::out_of_range and an entry of another type std::bad_cast,
    // so a wrong expectation ends the test with an exception.
    const TStringListLog& Lines(size_t AI) const { return dynamic_cast<const TStringListLog&>(*Posted.at(AI)); }
    const TParameterList& Values(size_t AI) const { return dynamic_cast<const TParameterList&>(*Posted.at(AI)); }
    // Every text handed over: the sources, the lines and the parameters' values, one a line.
    QString Text() const
    {
        QStringList text;
        for (const auto& entry : Posted) {
            text << entry->MethodName;
            if (const auto* lines = dynamic_cast<const TStringListLog*>(entry.get()))
                text << lines->StringList;
            if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
                text << values->Text << values->ParseConstArray();
        }
        return text.join(QLatin1Char('\n'));
    }

protected:
    void PostLogMessage(TLogEntryType AEntryType, TLogMessageKind AMessageType,
                        std::unique_ptr<TLogMessage> AEntry) override
    {
        std::lock_guard lock(FLock);
        // The entry type is stored in the message itself, while the kind has no place there and
        // goes to Kinds.
        AEntry->EntryType = AEntryType;
        Kinds.push_back(AMessageType);
        Posted.push_back(std::move(AEntry));
    }

private:
    std::mutex FLock;
};

} // namespace vendrix
