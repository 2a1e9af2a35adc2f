/*
 * Updates the state shared with waiting routines; neither function resumes them itself.
 */
#include "platform/engine/Signal.h"

namespace plat {

Signal::~Signal() { state_->ended = true; }

void Signal::Raise() { ++state_->raised; }

}  // namespace plat
