// What the engine uses of the play presentation: the narrative and the showing of a play.
//
// The core calls the installed implementation. The headless one (installed at start, used by
// unseen games and tests) writes no narrative and shows nothing; the presentation installs its
// own, and a test may install a fake derived from HeadlessPresentation.
//
// To add an operation: declare it here, give HeadlessPresentation its unseen behaviour.
#pragma once

namespace zentor {

class PresentationServices {
 public:
  virtual ~PresentationServices() = default;

  // Writes the narrative of the current play into the play-text lines, with their ball spots
  // and sound kinds, and the names and marks the engine reads after it. Called only for a
  // play that is shown.
  virtual void BuildPlayText() = 0;
  // Presents the play's text lines on the game screen with their sounds, the penalty flag at
  // PenaltyTextLine. Callers set PbpReviewMode first.
  virtual void ShowPlayByPlay() = 0;
};

class HeadlessPresentation : public PresentationServices {
 public:
  void BuildPlayText() override {}
  void ShowPlayByPlay() override {}
};

// The narrative of the core: every shown play's text is built; showing it is left to the
// game screen's presentation, which derives from this one.
class NarrativePresentation : public HeadlessPresentation {
 public:
  void BuildPlayText() override;
};

// The implementation in use (the headless one until another is installed).
PresentationServices& Presentation();
// Installs an implementation that outlives its use; nullptr puts the headless one back.
void InstallPresentation(PresentationServices* services);

}  // namespace zentor
