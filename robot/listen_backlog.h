// The queue of connections the kernel holds for the site before it accepts
// them. The HTTP library listens with room for five, so fifty senders
// arriving at once overflow it: the kernel drops their handshakes, the
// senders wait a second to try again, and some get no answer at all.
#pragma once

// Gives the listening socket on `port` the system's largest queue; false
// when no such socket is found or the system refuses.
bool WidenListenBacklog(int port);
