#pragma once

#include "host/JobRecords.h"
#include "host/Language.h"
#include "host/Queries.h"

#include <string>

// The notice page has, from the top: a heading, a box with a title and a subtitle, a pyramid of six arrows, and a box
// with four lines of text. This is what its drawn form and its Dictaline form share.

namespace dodezo::notice {

// The numbers of the host's strings.
namespace TextId {
constexpr uint32_t Heading = 2200;
constexpr uint32_t Title = 2201;
constexpr uint32_t FirstLine = 2202;
constexpr uint32_t SubtitleUp = 2207;
constexpr uint32_t Subtitle = 2208;
constexpr uint32_t TitleUp = 2209;
} // namespace TextId

inline constexpr uint32_t LineCount = 4;

inline std::u16string LoadText(const JobRecords& job, uint32_t nId)
{
    return LoadHostString(job.settings, nId, MaxPath);
}

inline bool ArrowsPointUp(const JobRecords& job)
{
    return job.main.wBinding.edge == BindingEdge::Short;
}

// Unlike the dialogs, this page takes the fixed language only when its switch is exactly 1.
inline Language PageLanguage(const JobRecords& job)
{
    return PrimaryLanguage(job.module.bFixedUILanguage == 1 ? job.module.dwUILanguage : job.settings.GetUILanguage());
}

} // namespace dodezo::notice
