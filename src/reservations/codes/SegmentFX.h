#pragma once
// The market segments (table Segments) of reservations and customers, in sort
// order; a rate product may be limited to some of them (ProductSegmentsXTab,
// TProductSegmentsXTabFX). A retired segment has MarkAsDeleted set; NULL counts
// as in use. A new segment's number reaches the client's OnNewKey when it is
// applied.

#include "schema/fx/BaseSegmentsFX.h"

namespace vendrix {

class TSegmentFX : public TBaseSegmentsFX {
public:
    explicit TSegmentFX(TDbState* AState = nullptr);

    // Every segment, retired ones included.
    static TSegmentFX& Shared();

    void SelectAll();
    void SelectOnlyActive();
    // The segments in use by name.
    void SelectSegmentsForMIS();
    // The segments in use to offer for a booking: with AOneSegment only those
    // that every rate product of the comma list allows; else all of them.
    void SelectForDropDown(const QString& AProductNumberCSV, bool AOneSegment);

    // Whether the loaded rows hold the segment.
    bool Exists(int ASegmentNumber);
    using TBaseSegmentsFX::RecordCount;
    // The stored segments, without the retired ones unless asked.
    static int RecordCount(bool AIncludeMarkAsDeleted);
    // Whether the segment is stored and in use.
    static bool IsSegment(int ASegment);
    // "" for an unknown segment.
    static QString SegmentText(int ASegmentNumber);
    // Moves the reservations, customers and rate-product links of ABaseSegment to
    // ATargetSegment and retires ABaseSegment, on AState (its owner commits) or in
    // a unit of work of its own. A failure is raised, and an own unit of work
    // rolled back.
    static void Inactivate(TDbState* AState, int ABaseSegment, int ATargetSegment);
};

} // namespace vendrix
