#pragma once

#include <QString>

// Whether the link has an adapter that answered its reset. Set by a connect; cleared by
// a failed connect, by a port that fails under a request and by a change of port or
// speed. Polling and the trouble-code read go to the adapter only while it is set.
struct LinkState {
    bool blnConnected = false;

    // What the user is told of a link that failed or is not there.
    static QString failedNotice() { return QStringLiteral("通信に失敗しました。設定を確認してください。"); }
};
