/*
 * Builds a job with one paper, PJL job control and a finisher, which tests then alter through
 * small methods that set the fields belonging together in one call.
 */
#pragma once

#include "jobheader/Job.h"

namespace dodezo::test {

// A portrait job on A4, for a device that has a finisher and takes its finishing in PJL.
struct FinishingJob : Job {
    explicit FinishingJob(uint16_t wFinisher = 1, PdlId id = PdlId::PclXl) : Job(id)
    {
        model.Set(ModelCap::PjlJobControl);
        settings.finisher.emplace().wCode = wFinisher;
        UsePaper(Paper::A4);
    }

    void UsePaper(uint16_t wPaper)
    {
        // The list is replaced, so the paper is entry 0 and may be stapled again; a test that
        // forbids stapling does so after this call.
        settings.papers = {{.wPaperCode = wPaper, .bCanStaple = 1}};
        devMode.dmPaperSize = static_cast<int16_t>(wPaper);
    }

    void Turn(Orientation orientation)
    {
        // The settings and the host's page state each hold the orientation, and the two must
        // agree.
        settings.jobOrientation = orientation;
        host.page.state.nOrientation = static_cast<uint32_t>(orientation);
    }

    void ChooseFeedEdge(uint16_t nMode, Orientation chosenIn)
    {
        model.Set(ModelCap::FeedEdge);
        // The whole field is assigned, so nPortraitEdge and nLandscapeEdge lose earlier values and
        // are set afterwards.
        main.wFeedEdge = {.nMode = nMode, .bChosen = 1, .nReferenceOrientation = static_cast<uint16_t>(chosenIn)};
    }

    void BeModel(uint32_t nClass, uint16_t wCode)
    {
        model.Set(ModelField::ModelClass, nClass);
        model.Set(ModelCap::WideModelCode);
        model.wModelCode = wCode;
    }

    void Staple(StaplePosition position)
    {
        main.wStaple = StapleBits{.position = position, .bAvailable = 1, .bWanted = 1};
    }
    void Punch(uint16_t nKind) { main.wPunch = {.nKind = nKind, .bAvailable = 1, .bWanted = 1}; }

    void Duplex(BindingEdge edge)
    {
        model.Set(ModelCap::BuiltInDuplex);
        main.wDuplex = {.bOn = 1, .bAllowed = 1};
        main.wBinding.edge = edge;
    }
};

} // namespace dodezo::test
