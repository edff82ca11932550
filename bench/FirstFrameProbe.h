#pragma once

// Watches for the first widget paint of the process. Once that paint and the flush of the
// frame it belongs to are done, prints the monotonic clock, the peak resident memory and the
// processor time used for the harness that spawned this process, then ends the process at once.
void InstallFirstFrameProbe();
