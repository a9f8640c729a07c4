#pragma once

#include <QDir>
#include <QString>

// The path of the entry of `folder` whose name equals `name` without regard to case, the
// way names match on the system the description files come from; empty when there is none.
// `kind` is QDir::Files or QDir::Dirs. When several entries differ only in case, the one
// spelt exactly like `name` wins, else the first in name order. A name holding a path
// separator or ".." names no entry, so a text typed by the user cannot leave the folder.
QString FindEntryIgnoringCase(const QString& folder, const QString& name, QDir::Filters kind);
