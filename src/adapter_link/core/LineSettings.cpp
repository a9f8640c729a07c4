/*
 * Maps a speed index from 0 to 3 to port settings; index 2 gives "115200,n,8,1".
 */
#include "adapter_link/core/LineSettings.h"

namespace LineSettings {

int speed(int speedIndex)
{
    static constexpr int kSpeeds[kSpeedCount] = {9600, 38400, 115200, 230400};
    return kSpeeds[speedIndex];
}

QString settingsText(int speedIndex)
{
    return QStringLiteral("%1,n,8,1").arg(speed(speedIndex));
}

}
