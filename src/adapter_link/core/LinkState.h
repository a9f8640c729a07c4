#pragma once

// Whether the last connect found an adapter that answered its reset. Written only by
// the connect; the polling tick reads it to decide whether to poll.
struct LinkState {
    bool blnConnected = false;
};
