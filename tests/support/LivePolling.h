#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class AppRig;
class DataSettingsPage;

// Steps of the live data tests, through the window.

// Toggles the list items as clicks with Ctrl held would.
void ChooseSensors(DataSettingsPage& page, std::initializer_list<int> rows);
// Start-up as on a machine that has run before, connected to the fake adapter.
void StartConnected(AppRig& rig);
// Logging into `folder`, the given sensors applied and Start chosen; the timer is held so
// that the test runs each tick itself.
void StartPolling(AppRig& rig, const QString& folder, std::initializer_list<int> sensors);
// The lines of the one log file in the folder, without their CR LF.
QStringList LogLines(const QString& folder);
