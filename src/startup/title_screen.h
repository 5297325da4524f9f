// The animated title screen: background, growing title window, banner
// bands, the feature list and the walk of blinking key phrases.
#pragma once

#include "platform/machine.h"
#include "startup/feature_list.h"
#include "startup/program_state.h"

namespace portalix {

// Shows `state.ReleaseLine` and leaves the result of its last wait in
// `state.KeyCode`: Enter or Esc in any wait end it at once; only the final
// wait can give Ctrl+L or another key.
// `lines` are the feature lines, the key prompt last.
void RunTitleScreen(Machine& m, ProgramState& state, FeatureLines lines = FeatureList);

// Fills `state.ReleaseLine` with the release text and the rights notice.
void BuildReleaseLine(ProgramState& state);

}  // namespace portalix
