/*
 * Scripts three replies without delay, each ending in the adapter's prompt.
 */
#include "support/ConnectReplies.h"

#include "support/FakeAdapter.h"

void ScriptConnectReplies(FakeAdapter& adapter)
{
    adapter.setReply("atz", {{0, "\r\rELM327 v1.5\r\r>"}});
    adapter.setReply("ate0", {{0, "OK\r\r>"}});
    adapter.setReply("AT SP 0", {{0, "OK\r\r>"}});
}
