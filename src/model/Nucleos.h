// How many threads of work the process may run at once: the one platform
// question the batch command and the design search both ask.
#pragma once

namespace korva {

// The processors this process may run on (its CPU affinity, which taskset
// or a container narrows), not all the machine has; at least 1.
int NucleosDisponiveis();

} // namespace korva
