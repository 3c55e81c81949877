#pragma once

#include "host/JobRecords.h"

// The edge of the paper that the user wants to go into the device first. Where the staples and holes end up, and which
// way round the page must be printed for that, follows from it.

namespace dodezo {

// Stored settings may hold any other value, too.
enum class FeedEdge : uint16_t {
    FirstLong = 0,
    SecondLong = 1,
    FirstShort = 2,
    SecondShort = 3,
};

constexpr bool IsLong(FeedEdge edge)
{
    return edge == FeedEdge::FirstLong || edge == FeedEdge::SecondLong;
}

constexpr bool IsShort(FeedEdge edge)
{
    return edge == FeedEdge::FirstShort || edge == FeedEdge::SecondShort;
}

// Here, whatever is not portrait counts as landscape.
constexpr FeedEdge FeedEdgeFor(FeedEdgeBits feed, Orientation orientation)
{
    if (feed.nMode != FeedEdgeBits::ByOrientation)
        return static_cast<FeedEdge>(feed.nMode);
    return static_cast<FeedEdge>(orientation == Orientation::Portrait ? feed.nPortraitEdge : feed.nLandscapeEdge);
}

// The orientation of the pages that the user had in view when choosing the edge.
constexpr Orientation ReferenceOrientation(FeedEdgeBits feed)
{
    return static_cast<Orientation>(feed.nReferenceOrientation);
}

// Under the newer finishing rules, a job that is stapled or punched is turned to suit the finisher.
inline bool FinishingDecidesEdge(const JobRecords& job)
{
    return job.settings.QueryFlag242() && (job.main.wStaple.bWanted || job.main.wPunch.bWanted);
}

} // namespace dodezo
