#pragma once
// The serial line on the sweep's own clock. The simulator sends every answer at once and tells,
// for each request frame, how many bytes its answer has and how late it is meant to come (its
// timing file). The plug-in's waits on the line (its select and poll, its reads and its flush)
// are answered from that: an answer comes when its delay has passed on the line's clock, and a
// wait that meets none ends at once with the clock moved by the wait's time-out. Whether an
// answer came in time, was discarded by the plug-in's quiet wait or was taken for the next
// request's is then decided by the delays the seed gave, not by the machine's speed. The serial
// plug-in's own steady clock and sleeps are the line's too while it is on: what it measures of
// the line (how soon a unit answers, whether the line carries bytes at its baud rate, how long
// it holds a frame) is what the delays made, however long the machine took to run the steps.
#include <string>

namespace sweep::line {

// The pty end the plug-in opens (a link to it is fine) and the simulator's timing file, which
// is made empty here. Before the plug-in opens the line.
void start(const std::string &hostEnd, const std::string &timingFile);
// Back to the system's waits; the line's clock and the answers under way are forgotten.
void stop();
// Waits until the simulator has taken every request sent (each has its timing line), so that
// a command to the simulator meets the device as the requests left it.
void settle();

} // namespace sweep::line
