#pragma once

#include <QString>

// The speeds offered, in the order of their option buttons; a setting stores index + 1.
namespace LineSettings {
constexpr int kSpeedCount = 4;
int speed(int speedIndex);             // bit/s
QString settingsText(int speedIndex);  // "9600,n,8,1" ...
}
