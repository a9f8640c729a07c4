#pragma once

#include <QString>
#include <functional>

// Every box the program shows carries the application's title; what differs is
// the icon with its buttons, and that is fixed by the kind of box.
enum class MsgKind {
    Notice,   // OK, information icon
    Warning,  // OK, exclamation icon
    Question  // Yes and No, question icon
};

enum class MsgAnswer { Ok, Yes, No };

// The one way the program talks to the user. Tests put a recorder in its place.
using MessageBoxFn = std::function<MsgAnswer(MsgKind kind, const QString& text)>;

inline const QString kApplicationTitle = QStringLiteral("Vantorq");
