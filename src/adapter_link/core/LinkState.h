#pragma once

// Whether the link has an adapter that answered its reset. Set by a connect; cleared by
// a failed connect, by a port that fails under a request and by a change of port or
// speed. The polling tick reads it to decide whether to poll.
struct LinkState {
    bool blnConnected = false;
};
