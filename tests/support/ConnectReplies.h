#pragma once

class FakeAdapter;

// What an adapter answers the connect's three requests: its identity after the reset,
// then OK to the echo switch and to the protocol search.
void ScriptConnectReplies(FakeAdapter& adapter);
