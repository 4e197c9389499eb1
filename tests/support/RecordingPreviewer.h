#pragma once
// A preview window for tests: keeps the reports it is asked to show.

#include "reports/engine/ReportPreviewer.h"

#include <vector>

namespace vendrix {

class TRecordingPreviewer : public IReportPreviewer {
public:
    bool Preview(TReportPreviewRequest ARequest) override
    {
        Requests.push_back(std::move(ARequest));
        return true;
    }
    void Close(const void* AOwner) override { Closed.push_back(AOwner); }
    std::vector<TReportPreviewRequest> Requests;
    // The owners whose windows were closed, in order.
    std::vector<const void*> Closed;
};

} // namespace vendrix
