// The checks of a printed job's log: the host slots that the module called on each of its two ways to the client's
// registry path.
#pragma once

// Each way runs from the client's GetClass to the client's SetValue of the registry path. The printer's way runs at
// the start of the document, the header's at its end; on each, every slot that a step names must be called, in the
// order of the steps, and none of the siblings that give the same answer here. Every object of the client must be
// released through slot 0 with 1, before the next one is made.
void check_policy_paths(void);
